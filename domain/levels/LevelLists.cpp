#include "domain/levels/LevelLists.h"

#include "domain/core/BulkPooled.h"
#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/core/RowBinding.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/Rooms.h"
#include "domain/core/TableCells.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/HashMap.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <span>
#include <thread>
#include <unordered_map>
#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TLevelList, TBaseList, KV_FACTORY(TLevelList))

KV_BULK_POOLED(TLevelList)

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kNoText; // what a column the mapper did not select reads as

QString joinOnLevels(const char *Table)
{
    return QStringLiteral("Inner Join \"Levels\"") + CRLF + QStringLiteral("On \"%1\".OwnerIDX = \"Levels\".IDX").arg(QLatin1String(Table));
}

// The columns of table 1 that are not one published property of the level each: keys, record and
// reference links and the bit set, in the order of kLevelColumnNames.
enum TLevelColumn : int {
    lcIDX, lcLevelType, lcPrevious, lcBasisModelID, lcParameterInfoIDX, lcISOInfoIDX, lcUsedTrimInfoIDX,
    lcDoStdTrimInfoIDX, lcWPParameterInfoIDX, lcWPBasisModelID, lcAttentionStates, lcInspector, lcNIRProfilePrimary,
    lcNIRProfileSecondary, lcNIRProfileTertiary,
};

const char *const kLevelColumnNames[] = {
    "IDX", "LevelType", "Previous", "BasisModelID", "ParameterInfoIDX", "ISOInfoIDX", "UsedTrimInfoIDX",
    "DoStdTrimInfoIDX", "WPParameterInfoIDX", "WPBasisModelID", "AttentionStates", "Inspector", "NIRProfilePrimary",
    "NIRProfileSecondary", "NIRProfileTertiary",
};
static_assert(std::size(kLevelColumnNames) == lcNIRProfileTertiary + 1);

// The positions in Levels of those columns, by name (once per load).
[[gnu::cold, gnu::noinline]] void findLevelColumns(const TDataBaseTable &Levels, std::vector<int> &Columns)
{
    for (const char *name : kLevelColumnNames)
        Columns.push_back(Levels.FieldIndexByName(QLatin1String(name)));
}

// The status line of a level that could not be loaded; called from the handler, whose exception
// gives the text.
[[gnu::cold, gnu::noinline]] void reportLevelFailure(std::int32_t IDX)
{
    SendStatusText(QStringLiteral("Level %1 could not be loaded: %2").arg(IDX).arg(HandledFailureMessage()), StatusPanelLoading);
}

// Kinds stored in rows: an ordinal outside the enumeration is no kind.
TLevelType levelTypeOf(int Value)
{
    return InEnumRange<TLevelType>(Value) ? EnumValue<TLevelType>(Value) : TLevelType::ltNone;
}

// Whether the hygiene profiles have their mapper (their placeholders need it).
bool nirProfileMapper()
{
    TProxyListBase *mappers = ProcessProxyList();
    return mappers && mappers->GetProxy(&TNIRHygieneProfile::StaticClassInfo());
}

// How the table's search compares a key cell with an integer key: Int and LongLong cells as
// integers, an empty cell equal to none; cells of any other kind by rules an index does not copy.
enum class TKeyCell { Key, None, Other };

TKeyCell integerKey(const QVariant &Value, std::int32_t &Key)
{
    switch (Value.typeId()) {
    case QMetaType::Int:
        Key = *static_cast<const int *>(Value.constData());
        return TKeyCell::Key;
    case QMetaType::LongLong: {
        const qlonglong v = *static_cast<const qlonglong *>(Value.constData());
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return TKeyCell::None;
        Key = std::int32_t(v);
        return TKeyCell::Key;
    }
    default:
        return Value.isValid() ? TKeyCell::Other : TKeyCell::None;
    }
}

} // namespace

// The load asks each level for its child rows and for what the parents table says of it: tens of
// thousands of searches on a whole tree, each made here by one pass over the table. Tables with key
// cells that are not plain integers keep the table's own search.
struct TLevelListDBTables::TKeyIndex {
    enum class TState { Unbuilt, Built, Unusable };
    // Where the rows of one parent key lie in ChildOrder: [First, End).
    struct TRun {
        int First = -1, End = 0; // First -1: not placed yet
    };
    TState ChildState = TState::Unbuilt;
    // Built: the rows of table 1 by parent key, each key's rows together and in table order, and
    // where each key's rows lie (the rows of a load mostly come ordered by parent already, so a key
    // is looked up once per run of rows rather than once per row).
    std::vector<int> ChildOrder;
    THashMap<std::int32_t, TRun> ChildRuns;
    // Unusable: the keys searched so far.
    std::unordered_map<std::int32_t, std::vector<int>> Searched;
    TState ParentState = TState::Unbuilt;
    const TDataBaseTable *Parents = nullptr; // the table ParentFlags describes
    THashMap<std::int32_t, std::uint8_t> ParentFlags; // bit 0 a child, bit 1 a room or room part

    static constexpr std::uint8_t kChild = 1, kRoom = 2;

    void buildChildren(TDataBaseTable &Levels)
    {
        ChildState = TState::Built;
        const int col = Levels.FieldIndexByName(QStringLiteral("Previous"));
        if (col < 0)
            return; // no row has a parent key
        const int n = Levels.RowCount();
        // The runs of rows of one key in table order (key, rows), and each row's run (-1: a row
        // without a parent key); the table is keyed once all runs are known.
        std::vector<std::pair<std::int32_t, int>> runs;
        std::vector<int> runOf(std::size_t(n), -1);
        for (int r = 0; r < n; ++r) {
            std::int32_t key = 0;
            switch (integerKey(Levels.Row(r).Values[std::size_t(col)].Value, key)) {
            case TKeyCell::Key:
                if (runs.empty() || key != runs.back().first)
                    runs.emplace_back(key, 0);
                ++runs.back().second;
                runOf[std::size_t(r)] = int(runs.size()) - 1;
                break;
            case TKeyCell::None: break;
            case TKeyCell::Other: ChildState = TState::Unusable; return;
            }
        }
        ChildRuns.Reserve(runs.size());
        for (const auto &[key, rows] : runs)
            ChildRuns[key].End += rows; // counted here, placed below
        // No key is added from here on, so the entries stay where they are. The keys' rows are
        // placed in the order the keys first come, so that children asked for in table order lie
        // one after the other.
        std::vector<TRun *> runAt(runs.size());
        int next = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            TRun *keyRun = runAt[i] = ChildRuns.Find(runs[i].first);
            if (keyRun->First < 0) {
                keyRun->First = next;
                next += std::exchange(keyRun->End, next);
            }
        }
        ChildOrder.resize(std::size_t(next));
        for (int r = 0; r < n; ++r)
            if (const int run = runOf[std::size_t(r)]; run >= 0)
                ChildOrder[std::size_t(runAt[std::size_t(run)]->End++)] = r;
    }

    // Worth a pass over Parents when the load builds a good share of its levels: a floor's rooms
    // search a whole tree's parents table a few times only.
    bool useParentIndex(TDataBaseTable &Parents, int LoadRows)
    {
        if (Parents.RowCount() > 8 * LoadRows)
            return false;
        if (ParentState != TState::Unbuilt && this->Parents == &Parents)
            return ParentState == TState::Built;
        this->Parents = &Parents;
        ParentFlags.Clear();
        ParentState = TState::Built;
        const int col = Parents.FieldIndexByName(QStringLiteral("Previous"));
        const int kind = Parents.FieldIndexByName(QStringLiteral("LevelType"));
        if (col < 0)
            return true;
        for (int r = 0, n = Parents.RowCount(); r < n; ++r) {
            std::int32_t key = 0;
            switch (integerKey(Parents.Row(r).Values[std::size_t(col)].Value, key)) {
            case TKeyCell::Key:
                ParentFlags[key] |= std::uint8_t(kChild | (kind >= 0 && Parents.GetFieldAsInteger(r, kind) >= Ord(TLevelType::ltRoom) ? kRoom : 0));
                break;
            case TKeyCell::None: break;
            case TKeyCell::Other: ParentFlags.Clear(); ParentState = TState::Unusable; return false;
            }
        }
        return true;
    }

    std::uint8_t parentFlags(std::int32_t OID) const
    {
        const std::uint8_t *flags = ParentFlags.Find(OID);
        return flags ? *flags : 0;
    }
};

TLevelListDBTables::TLevelListDBTables() : m_index(std::make_unique<TKeyIndex>())
{
    for (int i = 1; i <= 22; ++i)
        if (i != 10 && i != 11)
            m_owned[std::size_t(i)] = std::make_unique<TDataBaseTable>();
}

TLevelListDBTables::~TLevelListDBTables() = default;

std::span<const int> TLevelListDBTables::ChildRows(std::int32_t Parent)
{
    TKeyIndex &index = *m_index;
    TDataBaseTable &levels = Table(1);
    if (index.ChildState == TKeyIndex::TState::Unbuilt)
        index.buildChildren(levels);
    if (index.ChildState == TKeyIndex::TState::Built) {
        const TKeyIndex::TRun *run = index.ChildRuns.Find(Parent);
        if (!run)
            return {};
        return std::span<const int>(index.ChildOrder).subspan(std::size_t(run->First), std::size_t(run->End - run->First));
    }
    if (const auto it = index.Searched.find(Parent); it != index.Searched.end())
        return it->second;
    // Map entries keep their place while others are added, so a caller may go on iterating.
    std::vector<int> &rows = index.Searched[Parent];
    const QString previous = QStringLiteral("Previous");
    for (int r = levels.FindFirstRow(Parent, {}, {}, previous); r >= 0; r = levels.FindNextRow(r, Parent, {}, {}, previous))
        rows.push_back(r);
    return rows;
}

bool TLevelListDBTables::HasChildren(TDataBaseTable &Parents, std::int32_t OID)
{
    if (m_index->useParentIndex(Parents, Table(1).RowCount()))
        return m_index->parentFlags(OID) & TKeyIndex::kChild;
    return Parents.FindRow(OID, QStringLiteral("Previous")) >= 0;
}

bool TLevelListDBTables::HasRoomsBelow(TDataBaseTable &Parents, std::int32_t OID)
{
    if (m_index->useParentIndex(Parents, Table(1).RowCount()))
        return m_index->parentFlags(OID) & TKeyIndex::kRoom;
    // A table without the children's kinds tells nothing of them.
    const int kind = Parents.FieldIndexByName(QStringLiteral("LevelType"));
    if (kind < 0)
        return false;
    const QString previous = QStringLiteral("Previous");
    for (int r = Parents.FindFirstRow(OID, {}, {}, previous); r >= 0; r = Parents.FindNextRow(r, OID, {}, {}, previous))
        if (Parents.GetFieldAsInteger(r, kind) >= Ord(TLevelType::ltRoom))
            return true;
    return false;
}

TProxyBase &TLevelListDBTables::Proxy(const TClassInfo &Class)
{
    for (auto &[cls, proxy] : m_proxies) {
        if (cls == &Class)
            return *proxy;
        if (!cls) {
            TProxyBase &found = TBaseObject::GetProxy(Class);
            cls = &Class;
            proxy = &found;
            return found;
        }
    }
    return TBaseObject::GetProxy(Class);
}

TDataBaseTable &TLevelListDBTables::Table(int Number)
{
    if (TDataBaseTable *shared = m_shared[std::size_t(Number)])
        return *shared;
    return *m_owned[std::size_t(Number)];
}

TLevel *TLevelList::GetItems(int Index) { return static_cast<TLevel *>(GetItem(Index)); }

// --- Making levels ---------------------------------------------------------------------------------

TBaseObject *TLevelList::Add()
{
    const bool hadLevels = GetCount() > 0;
    const TLevelType first = hadLevels ? GetItems(0)->GetLevelType() : TLevelType::ltNone;
    auto *level = static_cast<TLevel *>(TBaseList::Add());
    auto *owner = dynamic_cast<TLevel *>(OwnerRef());
    TLevelType type = TLevelType::ltCountry;
    if (hadLevels)
        type = first;
    else if (owner && owner->GetOID() >= 0 && InEnumRange<TLevelType>(Ord(owner->GetLevelType()) + 1))
        type = EnumValue<TLevelType>(Ord(owner->GetLevelType()) + 1);
    level->SetLevelType(type);
    return level;
}

TLevel *TLevelList::Add(TLevelType Type)
{
    const TClassInfo &cls = Type == TLevelType::ltCustomer ? TCustomer::StaticClassInfo()
                            : Type == TLevelType::ltRoom   ? TRoom::StaticClassInfo()
                                                           : TLevel::StaticClassInfo();
    auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(cls, nullptr, 0));
    level->LoadLevelType(Type);
    // A new level has nothing stored below it: its lists never read.
    for (TBaseList *list : {static_cast<TBaseList *>(level->GetLevelList()),
                            static_cast<TBaseList *>(level->GetInstructionInfoList()),
                            static_cast<TBaseList *>(level->GetLevelImageList()),
                            static_cast<TBaseList *>(level->GetLevelGraphicsList()),
                            static_cast<TBaseList *>(level->GetAdressList()),
                            static_cast<TBaseList *>(level->GetContactList())})
        list->SetLoaded(true);
    TBaseList::Add(level, true);
    return level;
}

TLevelType TLevelList::GetLevelType(const QString &ClassName)
{
    if (ClassName == QLatin1String("TCustomer"))
        return TLevelType::ltCustomer;
    if (ClassName == QLatin1String("TRoom"))
        return TLevelType::ltRoom;
    return TLevelType::ltNone;
}

// --- Searching -------------------------------------------------------------------------------------

TBaseObject *TLevelList::GetItemByID(std::int32_t AOID, bool ANoInit)
{
    if (AOID < 0 || GetCount() == 0)
        return nullptr;
    if (TBaseObject *found = TBaseList::GetItemByID(AOID, ANoInit))
        return found;
    for (TBaseObject *item : m_items)
        if (TLevelList *children = static_cast<TLevel *>(item)->LevelListRef())
            if (TBaseObject *found = children->GetItemByID(AOID, ANoInit))
                return found;
    return nullptr;
}

TLevel *TLevelList::GetLevel(std::int32_t AOID)
{
    if (AOID <= 0 || GetCount() == 0)
        return nullptr;
    if (auto *found = static_cast<TLevel *>(TBaseList::GetItemByID(AOID, false)))
        return found;
    if (auto *known = dynamic_cast<TLevel *>(TBaseObject::GetProxy(TLevel::StaticClassInfo()).FindSubject(AOID)))
        return known;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TLevel *level = GetItems(i);
        if (level->GetOID() == AOID)
            return level;
        if (TLevelList *children = level->LevelListRef())
            if (TLevel *found = children->GetLevel(AOID))
                return found;
    }
    return nullptr;
}

TLevel *TLevelList::GetLevel(const TLevel *Level)
{
    if (!Level)
        return nullptr;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TLevel *level = GetItems(i);
        if (level->GetUserID().compare(Level->GetUserID(), Qt::CaseInsensitive) == 0 &&
            level->ClassName() == Level->ClassName())
            return level;
        if (TLevel *found = level->GetLevelList()->GetLevel(Level))
            return found;
    }
    return nullptr;
}

TLevel *TLevelList::GetItemByID(const QString &UserID, TLevelType Type, bool Recursive)
{
    if (FindFirst(UserID))
        for (TBaseObject *item = GetActiveItem(); item; Next(), item = GetActiveItem()) {
            auto *level = static_cast<TLevel *>(item);
            if (Type == TLevelType::ltNone || level->GetLevelType() == Type)
                return level;
        }
    if (Recursive)
        for (int i = 0, n = GetCount(); i < n; ++i)
            if (TLevel *found = GetItems(i)->GetLevelList()->GetItemByID(UserID, Type, true))
                return found;
    return nullptr;
}

TLevel *TLevelList::Find(const QString &UserID)
{
    return FindFirst(UserID) ? static_cast<TLevel *>(GetActiveItem()) : nullptr;
}

TLevel *TLevelList::FindUserOfBasisModel(const TBaseObject *Model)
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TLevel *level = GetItems(i);
        if (level->GetBasisModel() == Model)
            return level;
        if (TLevel *found = level->GetLevelList()->FindUserOfBasisModel(Model))
            return found;
    }
    return nullptr;
}

TLevel *TLevelList::GetFirstCustomerFromList(int Start)
{
    for (int i = std::max(Start, 0), n = GetCount(); i < n; ++i) {
        TLevel *level = GetItems(i);
        const int type = Ord(level->GetLevelType());
        if (type == Ord(TLevelType::ltCustomer))
            return level;
        if (type < Ord(TLevelType::ltCustomer))
            if (TLevel *found = level->GetLevelList()->GetFirstCustomerFromList(0))
                return found;
    }
    return nullptr;
}

QString TLevelList::FindNextFreeUserNumber(int Step)
{
    if (GetCount() == 0)
        return QStringLiteral("??");
    const int saved = GetSortType();
    SetSortType(stUserNumber);
    const QString last = GetItems(GetCount() - 1)->GetUserNumber();
    SetSortType(saved);
    bool ok = false;
    const qlonglong value = last.toLongLong(&ok);
    if (ok && QString::number(value) == last)
        return QString::number(value + Step);
    QString id = last;
    for (int i = 0; i < Step; ++i)
        if (!IncreseID(id))
            break;
    return id;
}

QString TLevelList::FindNextFreeUserNumberFromID(const QString &UserID, int Step)
{
    QString candidate = UserID;
    for (int i = 0; i < Step; ++i)
        if (!IncreseID(candidate))
            break;
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItems(i)->GetUserID() == candidate) {
            candidate = GetItems(n - 1)->GetUserNumber();
            for (int s = 0; s < Step; ++s)
                if (!IncreseID(candidate))
                    break;
            break;
        }
    return candidate;
}

TBaseObject *TLevelList::FindUniqID(const QString &Text)
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TLevel *level = GetItems(i);
        if (level->UniqUserID() == Text)
            return level;
        if (TBaseObject *found = level->GetLevelList()->FindUniqID(Text))
            return found;
    }
    return nullptr;
}

namespace {

void collectAll(TBaseList *List, std::vector<TLevel *> &All)
{
    if (!List)
        return;
    for (int i = 0, n = List->GetCount(); i < n; ++i) {
        auto *level = static_cast<TLevel *>(List->GetItem(i));
        All.push_back(level);
        collectAll(level->GetLevelList(), All);
    }
}

} // namespace

void TLevelList::FindAllObjectsByUniqueID(const TBaseObject *Item, bool All, std::vector<TBaseObject *> &List)
{
    std::vector<TLevel *> levels;
    collectAll(TPDList::GetInstance()->GetLevelList(), levels);
    auto add = [&](TBaseObject *o) {
        if (std::find(List.begin(), List.end(), o) == List.end())
            List.push_back(o);
    };
    if (All) {
        for (TLevel *a : levels)
            for (TLevel *b : levels)
                if (a != b && a->GetOID() != b->GetOID() && a->GetUniqueID() == b->GetUniqueID())
                    add(a);
        return;
    }
    if (!Item)
        return;
    bool any = false;
    for (TLevel *level : levels)
        if (level->GetUniqueID() == Item->GetUniqueID() && level->GetOID() != Item->GetOID()) {
            add(level);
            any = true;
        }
    if (any)
        add(const_cast<TBaseObject *>(Item));
}

TBaseObject *TLevelList::GetImportObject(TImportModifyer &Modifyer)
{
    const QString userID = Modifyer.GetValue(GetProxyBase().GetUserIDName());
    if (!userID.isEmpty() && FindFirst(userID))
        return GetActiveItem();
    BeginInit();
    TLevel *level = Add(levelTypeOf(Modifyer.GetValue(QStringLiteral("LevelType")).toInt()));
    EndInit();
    return level;
}

int TLevelList::UserNumberCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 ? 1 : (Item2 ? -1 : 0);
    return CompareTextEx(static_cast<TLevel *>(Item1)->GetUserNumber().toUpper(),
                         static_cast<TLevel *>(Item2)->GetUserNumber().toUpper());
}

int TLevelList::UniqueIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 ? 1 : (Item2 ? -1 : 0);
    return CompareTextEx(Item1->GetUniqueID().toUpper(), Item2->GetUniqueID().toUpper());
}

bool TLevelList::ContainClassName(const QString &Text) const
{
    for (const char *name : {"\"TRoom\"", "\"TLevel\"", "\"TCustomer\""})
        if (Text.contains(QLatin1String(name)))
            return true;
    return false;
}

void TLevelList::DoChange(TListNotification Action, TBaseObject *Item)
{
    TBaseList::DoChange(Action, Item);
    if (!GetInitializing() && Action == TListNotification::lnAdded && Item && Item->GetRegisteret())
        if (auto *level = dynamic_cast<TLevel *>(Item))
            level->AddTotalsToOwner();
}

void TLevelList::Remove(TBaseObject *Item)
{
    if (TBaseObject *owner = OwnerRef(); owner && owner->GetOID() >= 0)
        if (auto *level = dynamic_cast<TLevel *>(Item))
            level->SubtractTotalsFromOwner();
    TBaseList::Remove(Item);
}

// --- Bulk load -------------------------------------------------------------------------------------

void TLevelList::DisplayMess(const QString &Text, int Percent, TLevelListLoadType LoadType)
{
    if (Text.isEmpty()) {
        SendStatusText(QString(), StatusPanelLoading);
        return;
    }
    QString message;
    if (LoadType == TLevelListLoadType::ltProblemDomainLoad) {
        message = QStringLiteral("Loading tables ... ") + Text + QString::number(Percent) + QLatin1Char('%');
    } else {
        QString owner;
        if (TBaseObject *o = OwnerRef()) {
            if (TBaseObject *oo = o->OwnerRef())
                owner = oo->GetText() + QStringLiteral(", ");
            owner += o->GetText();
        }
        message = QStringLiteral("Loading: ") + owner + QStringLiteral(" ... ") + QString::number(Percent) + QLatin1Char('%');
    }
    SendStatusText(message, StatusPanelLoading);
}

void TLevelList::LoadLevelsFromDbTable(TLevelListLoadType LoadType)
{
    TBusyCursor busy;
    TLoadingFlagsGuard flags; // the earlier values come back on every exit
    dbLoadingListFromDbTable = true;
    auto tables = std::make_unique<TLevelListDBTables>();
    m_tables = tables.get();
    auto done = OnScopeExit([this] {
        DisplayMess(QString(), 0, TLevelListLoadType::ltProblemDomainLoad);
        m_tables = nullptr;
    });
    TPDList &facade = *TPDList::GetInstance();
    tables->SetShared(10, &facade.GetDataBaseTable(TScratchTable::sctLevelRelations));
    tables->SetShared(11, &facade.GetDataBaseTable(TScratchTable::sctLevelSubRelations));

    const std::int32_t ownerOID = OwnerRef() ? OwnerRef()->GetOID() : 0;
    QString C;
    std::int32_t P = 0;
    switch (LoadType) {
    case TLevelListLoadType::ltProblemDomainLoad:
        C = QStringLiteral("(\"Levels\".LevelType < 14)");
        break;
    case TLevelListLoadType::ltCustomerLoad:
        C = QStringLiteral("(\"Levels\".CustomerIDX = %1)").arg(ownerOID);
        P = OwnerRef() && OwnerRef()->OwnerRef() ? OwnerRef()->OwnerRef()->GetOID() : 0;
        break;
    case TLevelListLoadType::ltLevelListLoad:
        C = QStringLiteral("(\"Levels\".Previous = %1)").arg(ownerOID);
        P = ownerOID;
        break;
    }
    C += CRLF;
    const QString loading = QStringLiteral("Loading ...");
    DisplayMess(loading, 0, LoadType);

    auto select = [&](const TClassInfo &Class, const QString &Join, const QString &Where, int Number) {
        TBaseObject::SelectAllWhere(Class, Join, Where, tables->Table(Number));
    };
    const QString byOwner = QStringLiteral("Order by OwnerIDX");
    TDataBaseTable &levels = tables->Table(1);
    select(TLevel::StaticClassInfo(), QString(), C + QStringLiteral("Order by Previous, IDX"), 1);
    if (levels.RowCount() == 0)
        return;

    DisplayMess(loading, 12, LoadType);
    const QString customers = levels.MakeIDXListStr(QStringLiteral("IDX"), QStringLiteral("LevelType"), Ord(TLevelType::ltCustomer));
    if (LoadType == TLevelListLoadType::ltProblemDomainLoad && !customers.isEmpty()) {
        const QString in = QStringLiteral("OwnerIDX in (") + customers + QLatin1Char(')') + CRLF;
        select(TCustomer::StaticClassInfo(), QString(), in + byOwner, 3);
        select(TCustomerPlan::StaticClassInfo(), QString(), in + QStringLiteral("Order by OwnerIDX, Plantype"), 4);
    }
    select(TPlan::StaticClassInfo(), joinOnLevels("Plan"), C + byOwner, 5);
    if (tables->Table(5).RowCount() > 0) {
        DisplayMess(loading, 25, LoadType);
        const QString planToLevels = CRLF + QStringLiteral("Inner Join \"Levels\"") + CRLF + QStringLiteral("On \"Plan\".OwnerIDX = \"Levels\".IDX");
        auto viaPlan = [&](const char *Table, const char *Key) {
            return QStringLiteral("Inner Join \"Plan\"") + CRLF +
                   QStringLiteral("On \"%1\".IDX = \"Plan\".%2").arg(QLatin1String(Table), QLatin1String(Key)) + planToLevels;
        };
        const QString byIDX = C + QStringLiteral("Order by IDX");
        select(TServiceInfo::StaticClassInfo(), viaPlan("ServiceInfo", "ServiceInfoIDX"), byIDX, 6);
        select(TProgramInfo::StaticClassInfo(), viaPlan("PgmInfo", "ProgramInfoIDX"), byIDX, 7);
        select(TFactorInfo::StaticClassInfo(), viaPlan("FactorInfo", "FactorInfoIDX"), byIDX, 8);
        select(TCleaningDays::StaticClassInfo(), viaPlan("CleaningDays", "CleaningDaysIDX"), byIDX, 9);
    }

    DisplayMess(loading, 37, LoadType);
    TDataBaseTable &relations = tables->Table(10);
    TDataBaseTable &subRelations = tables->Table(11);
    relations.Clear();
    select(TFloorRelation::StaticClassInfo(), joinOnLevels("ObjectRelations"),
           QStringLiteral("(\"ObjectRelations\".DBType = %1) and ").arg(Ord(TDBType::dbLevel)) + CRLF + C +
               QStringLiteral("Order by OwnerIDX, ObjectType, IDX"), 10);
    subRelations.Clear();
    if (relations.RowCount() > 0)
        select(TFloorRelation::StaticClassInfo(),
               QStringLiteral("Inner Join \"ObjectRelations\" ObjRelTable2") + CRLF +
                   QStringLiteral("On \"ObjectRelations\".OwnerIDX = \"ObjRelTable2\".IDX") + CRLF +
                   QStringLiteral("Inner Join \"Levels\"") + CRLF + QStringLiteral("On \"ObjRelTable2\".OwnerIDX = \"Levels\".IDX"),
               QStringLiteral("(\"ObjectRelations\".DBType = %1) and ").arg(Ord(TDBType::dbRelation)) + C +
                   QStringLiteral("Order by \"ObjectRelations\".OwnerIDX, \"ObjectRelations\".ObjectType, \"ObjectRelations\".IDX"),
               11);

    DisplayMess(loading, 50, LoadType);
    const std::pair<const char *, const TClassInfo *> records[] = {
        {"ParameterInfoIDX", &TParameterInfo::StaticClassInfo()}, {"WPParameterInfoIDX", &TWPParameterInfo::StaticClassInfo()},
        {"ISOInfoIDX", &TISOInfo::StaticClassInfo()}, {"UsedTrimInfoIDX", &TTrimInfo::StaticClassInfo()},
        {"DoStdTrimInfoIDX", &TTrimInfo2::StaticClassInfo()}};
    for (int i = 0; i < 5; ++i) {
        const QString list = levels.MakeIDXListStr(QLatin1String(records[i].first));
        if (!list.isEmpty())
            select(*records[i].second, QString(), QStringLiteral("IDX in (") + list + QLatin1Char(')') + CRLF + QStringLiteral("Order by IDX"), 12 + i);
    }
    select(TInstructionInfo::StaticClassInfo(), joinOnLevels("InstructionInfo"), C + byOwner, 17);
    // The address and contact rows go to the facade's scratch tables, which the lists read.
    for (const auto &[cls, name, scratch] : {std::tuple{&TAdress::StaticClassInfo(), "Adresses", TScratchTable::sctAddresses},
                                             std::tuple{&TContact::StaticClassInfo(), "Contacts", TScratchTable::sctContacts}}) {
        TDataBaseTable &table = facade.GetDataBaseTable(scratch);
        table.Clear();
        TBaseObject::SelectAllWhere(*cls, joinOnLevels(name), C + byOwner, table);
    }

    DisplayMess(loading, 62, LoadType);
    select(TLevelTotalSum::StaticClassInfo(), joinOnLevels("LevelTotalSum"), C + byOwner, 18);
    select(TLevelSum::StaticClassInfo(), joinOnLevels("LevelSum"), C + byOwner, 19);
    select(TWeekPlanning::StaticClassInfo(),
           QStringLiteral("Inner Join \"LevelSum\"") + CRLF + QStringLiteral("On \"WeekPlanning\".OwnerIDX = \"LevelSum\".IDX") + CRLF +
               QStringLiteral("Inner Join \"Levels\"") + CRLF + QStringLiteral("On \"LevelSum\".OwnerIDX = \"Levels\".IDX"),
           C + byOwner, 20);
    select(TDepartmentsLevels::StaticClassInfo(), joinOnLevels("LevelDepartment"),
           QStringLiteral("(\"LevelDepartment\".DepartmentIDX > -1) and ") + CRLF + C + QStringLiteral("Order by OwnerIDX, DepartmentType"), 21);
    select(TLevelDrawing::StaticClassInfo(), QString(),
           QStringLiteral("(\"Levels\".DrawingDataExist <> %1) and ").arg(Ord(TDataExistState::deFalse)) + CRLF + C +
               QStringLiteral("Order by IDX"), 22);

    dbDoNotInitList = true;
    dbDoNotUpdate = true;
    DisplayMess(loading, 75, LoadType);
    const TRelationLoadScope lines; // every level's lines, of every kind, through the same mappers
    AddLevelToLevelList(*tables, P, LoadType);
    DisplayMess(loading, 100, LoadType);
    // The status window shows the last step for 10 ms; the result tables, which nothing reads once
    // the tree is built, are freed within that time rather than after it.
    const auto shown = std::chrono::steady_clock::now();
    m_tables = nullptr;
    tables.reset();
    std::this_thread::sleep_until(shown + std::chrono::milliseconds(10));
}

void TLevelList::ReadLevelParents(TProxyBase &Levels, TDataBaseTable &Parents)
{
    Parents.Clear();
    Parents.SelectFields = QStringList{QStringLiteral("Previous"), QStringLiteral("LevelType")};
    Parents.Distinct = true;
    Levels.SelectAllWhere(QString(), QStringLiteral("Previous >= 0\r\nOrder by Previous"), Parents);
}

bool TLevelList::AddLevelToLevelList(TLevelListDBTables &Tables, std::int32_t ParentOID, TLevelListLoadType LoadType)
{
    return addChildLevels(Tables, ParentOID, Tables.ChildRows(ParentOID), LoadType);
}

bool TLevelList::addChildLevels(TLevelListDBTables &Tables, std::int32_t ParentOID, std::span<const int> Rows,
                                TLevelListLoadType LoadType)
{
    BeginInit();
    auto endInit = OnScopeExit([this] { EndInit(); });
    // The list's items and its OID index take the rows at once rather than growing as they come
    // (the top of a tree holds thousands of customers).
    Reserve(Rows.size());
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // The rows of siblings lie apart in the table: the next one's cells are asked for while
        // this level and its lines are built.
        if (i + 1 < Rows.size())
            cells::prefetchRow(Tables.Table(1), Rows[i + 1]);
        const int r = Rows[i];
        TLevel *level = CreateLevelFromDbTable(Tables, r, LoadType);
        if (!level)
            continue;
        // The child rows found for the test are those the children's build walks: the index
        // stands through the load, so they are looked up once.
        if (const std::span<const int> below = Tables.ChildRows(level->GetOID()); !below.empty()) {
            TLevelList *children = level->GetLevelList();
            children->m_tables = &Tables;
            auto clear = OnScopeExit([children] { children->m_tables = nullptr; });
            children->addChildLevels(Tables, level->GetOID(), below, LoadType);
        }
    }
    // A level with floor parts and rooms side by side got only its parts from the whole-tree load
    // (which leaves rooms and room parts out): its list stays unloaded, so that its first read
    // brings the rooms too.
    if (LoadType != TLevelListLoadType::ltProblemDomainLoad || !OwnerRef() ||
        !Tables.HasRoomsBelow(TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelParents), ParentOID))
        SetLoaded(true);
    return true;
}

TLevel *TLevelList::CreateLevelFromDbTable(TLevelListDBTables &Tables, int Row, TLevelListLoadType LoadType)
{
    TDataBaseTable &t = Tables.Table(1);
    std::vector<int> &columns = Tables.LevelColumns();
    if (columns.empty()) [[unlikely]] // by name once per load, not once per level and column
        findLevelColumns(t, columns);
    // The columns of the level's published properties, found once per column layout of the table.
    const TRowBinding &properties = t.Binding(TLevel::StaticClassInfo());
    // A column the mapper did not select reads as the empty value, without asking the table. The
    // row's cells are found once for all of them.
    const cells::TRowCells row(t, Row);
    auto col = [&](TLevelColumn Column) { return columns[std::size_t(Column)]; };
    auto integer = [&](TLevelColumn Column) { return row.Int(col(Column)); };
    // A text for a setter that copies it: the cell's own when it holds one, rather than a copy
    // made and dropped around the setter's (each a count changed on the text's header).
    QString scratch;
    auto textRef = [&](TLevelColumn Column) -> const QString & {
        const int c = col(Column);
        if (c < 0)
            return kNoText;
        if (const QString *cell = row.Plain<QString>(c))
            return *cell;
        return scratch = t.GetFieldAsString(Row, c);
    };

    const std::int32_t idx = integer(lcIDX);
    const TLevelType type = levelTypeOf(integer(lcLevelType));
    const std::int32_t previous = integer(lcPrevious);
    TBaseObject *newOwner = previous >= 1 ? OwnerRef() : nullptr;
    const TClassInfo &cls = type == TLevelType::ltCustomer ? TCustomer::StaticClassInfo()
                            : type == TLevelType::ltRoom   ? TRoom::StaticClassInfo()
                                                           : TLevel::StaticClassInfo();
    TProxyBase &proxy = Tables.Proxy(cls);
    TPDList &facade = *TPDList::GetInstance();
    auto *level = ClassCast<TLevel>(proxy.FindSubject(idx));
    // A level this list already holds, built and loaded (the whole-tree load built it beside rooms
    // it left out), stays as it is: building it again would add its plans and records twice.
    if (level && level->GetLoaded() && level->GetOwnerList() == this && ItemExists(level))
        return level;
    const bool isNew = !level;
    if (!level)
        level = static_cast<TLevel *>(proxy.CreateInstance(idx));
    // The record of table Number keyed by the row's Key column; a key up to 0 names none, which
    // the record's table is not asked for.
    auto record = [&](auto Add, int Number, TLevelColumn Key) -> TBaseObject * {
        const std::int32_t key = integer(Key);
        return key > 0 ? Add(Tables.Table(Number), key, level) : nullptr;
    };

    level->BeginInit();
    bool hasChildren = false;
    bool filled = false;
    try {
        level->SetOwner(newOwner);
        level->SetOwnerList(this);
        // The level initializes: its setters only store (no write, no roll-up, no icons) and none
        // of them reads the kind, so the columns move in the table's order.
        properties.Load(t, Row, *level);
        hasChildren = Tables.HasChildren(facade.GetDataBaseTable(TScratchTable::sctLevelParents), idx);
        TCustomer *customer = TLevel::CustomerOf(level);
        if (customer && LoadType == TLevelListLoadType::ltProblemDomainLoad)
            TCustomer::AssignCustomerInfoFromDbTable(*customer, Tables.Table(3), idx);

        TCustomer *owningCustomer = level->GetCustomerLevel();
        if (owningCustomer) {
            level->LoadBasisModelID(textRef(lcBasisModelID), false);
            level->SetCustomerIDX(owningCustomer->GetOID());
        }
        level->loadRecord(level->m_parameterInfo, record(&TParameterInfo::AddParameterInfoFromDBTable, 12, lcParameterInfoIDX));
        level->loadRecord(level->m_isoInfo, record(&TISOInfo::AddISOInfoFromDBTable, 14, lcISOInfoIDX));
        level->loadRecord(level->m_usedTrimRounds, record(&TTrimInfo::AddTrimInfoFromDBTable, 15, lcUsedTrimInfoIDX));
        level->loadRecord(level->m_doStdOnTrimRounds, record(&TTrimInfo2::AddTrimInfoFromDBTable, 16, lcDoStdTrimInfoIDX));
        level->loadRecord(level->m_wpParameterInfo, record(&TWPParameterInfo::AddWPParameterInfoFromDBTable, 13, lcWPParameterInfoIDX));
        if (owningCustomer)
            level->LoadBasisModelID(textRef(lcWPBasisModelID), true);
        level->SetAttentionStates(TAttentionStates::FromBits(std::uint64_t(integer(lcAttentionStates))));
        // Placeholders by user ID, as the level's mapper reads them: a level read without them
        // would write them empty at its next save.
        if (const QString &inits = textRef(lcInspector); !inits.isEmpty())
            level->LoadInspectorID(inits);
        for (int rank = 0; rank < 3; ++rank)
            if (const QString &id = textRef(TLevelColumn(lcNIRProfilePrimary + rank)); !id.isEmpty() && nirProfileMapper())
                level->LoadNIRProfileID(rank, id);

        // Lists that would stay empty are made on first use (most levels have none of these).
        auto nothingStored = [&](TDataExistState Exist, TScratchTable Rows) {
            return Exist == TDataExistState::deFalse || facade.GetDataBaseTable(Rows).RowCount() == 0;
        };
        if (!level->m_adressList && nothingStored(level->m_adressDataExist, TScratchTable::sctAddresses))
            level->m_madeOnUse |= TLevel::muAdresses;
        else
            level->GetAdressList()->AddAdressesFromDBTable();
        if (!level->m_contactList && nothingStored(level->m_contactDataExist, TScratchTable::sctContacts))
            level->m_madeOnUse |= TLevel::muContacts;
        else
            level->GetContactList()->AddContactsFromDBTable();
        if (!level->m_levelImageList && nothingStored(TDataExistState::deUnknown, TScratchTable::sctLevelImages))
            level->m_madeOnUse |= TLevel::muLevelImages;
        else
            level->GetLevelImageList()->AddLevelImagesFromDBTable();
        if (level->m_extDrawingDataExist == TDataExistState::deFalse) {
            if (level->m_externalDrawings)
                level->m_externalDrawings->SetLoaded(true);
            else
                level->m_madeOnUse |= TLevel::muExternalDrawings;
        }
        // The first read of a relation list loads all seven from tables 10 and 11; each is put in
        // order now, as the lines are visited and freed later.
        for (int type = 1; type <= 7; ++type)
            if (TRelationList *lines = level->ObjectRelationList(EnumValue<TObjectType>(type)))
                lines->GetCount();
        level->AssignDepRelationsFromDBTable(Tables.Table(21));
        level->AssignDrawingFromDBTable(Tables.Table(22));
        // A level without plan rows gets its empty plan list on first use.
        TDataBaseTable &plans = Tables.Table(5);
        if (!level->m_planList && (plans.RowCount() == 0 || plans.FindFirstRow(idx, {}, {}, QStringLiteral("OwnerIDX")) < 0))
            level->m_madeOnUse |= TLevel::muPlans;
        else
            level->GetPlanList()->AddPlansFromDBTable(plans, Tables.Table(6), Tables.Table(7), Tables.Table(8), Tables.Table(9));
        if (customer && LoadType == TLevelListLoadType::ltProblemDomainLoad)
            customer->GetCustomerPlanList()->AddPlansFromDbTable(Tables.Table(4));
        filled = true;
    } catch (const std::exception &) {
        // One bad level must not stop the tree: it stays unloaded, so its first access reads it.
        reportLevelFailure(idx);
    }
    if (filled)
        level->SetLoaded(true);
    if (isNew || !ItemExists(level))
        TBaseList::Add(level, false);
    level->EndInit();
    if (!hasChildren) {
        if (level->m_levelList)
            level->m_levelList->SetLoaded(true);
        else
            level->m_madeOnUse |= TLevel::muLevels; // a leaf: its empty list is made on first use
    }
    return level;
}

} // namespace kv
