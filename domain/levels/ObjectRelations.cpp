#include "domain/levels/ObjectRelations.h"
#include "platform/typinfo/FieldType.h"

#include "domain/core/ClassCast.h"
#include "domain/core/LookupScope.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/RowBinding.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/core/TextOrder.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/core/BulkPooled.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectTimes.h"
#include "domain/levels/Relations.h"
#include "domain/core/TableCells.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "domain/vocabulary/EnumDecl.h"
#include "platform/rtl/HashMap.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace kv {

using B = TBaseRelation;
using namespace cells;

KV_IMPLEMENT_CLASS(TBaseRelation, TBaseObject, KV_FACTORY(TBaseRelation),
                   kv::Published<B, QString, const QString &>("UserID", &B::GetUserID, &B::SetUserID),
                   kv::PublishedReadOnly("Text", &B::GetText),
                   kv::Published<B, TBaseObject *, TBaseObject *>("Relation", &B::relationForStream, &B::SetRelation),
                   // The stored fields: a load stores each through its stored form, an enumeration's
                   // ordinal outside it (rows of older versions) as its default.
                   kv::Published("Amount", &B::GetAmount, &B::SetAmount)
                       .StoredThrough(&B::GetAmount, &B::m_amount)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(4),
                   kv::Published("ParameterType", &B::GetParameterType, &B::SetParameterType)
                       .StoredThrough(&B::GetParameterType, &B::loadParameterType)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(6),
                   kv::Published("ParameterType2", &B::GetParameterType2, &B::SetParameterType2)
                       .StoredThrough(&B::GetParameterType2, &B::m_parameterType2)
                       .OutOfRangeAs(TParameterType::ptAmount)
                       .StoredIn(TFieldType::ftInteger),
                   kv::Published("LockedAmountFactor", &B::GetLockedAmountFactor, &B::SetLockedAmountFactor)
                       .StoredThrough(&B::GetLockedAmountFactor, &B::m_lockedAmountFactor)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(5),
                   kv::Published("RoundType", &B::GetRoundType, &B::SetRoundType)
                       .StoredThrough(&B::GetRoundType, &B::m_roundType)
                       .OutOfRangeAs(TRoundType::rtNotRounded)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(7),
                   kv::Published("PlanType", &B::GetPlanType, &B::SetPlanType)
                       .StoredThrough(&B::GetPlanType, &B::m_planType)
                       .OutOfRangeAs(TPlanType::ptAllPlanTypes)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(1),
                   kv::Published("UseLocalFreq", &B::GetUseLocalFreq, &B::SetUseLocalFreq)
                       .StoredThrough(&B::GetUseLocalFreq, &B::m_useLocalFreq)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(8),
                   kv::Published("LocalFreqPeriodConnection", &B::GetLocalFreqPeriodConnection,
                                 &B::SetLocalFreqPeriodConnection)
                       .StoredThrough(&B::GetLocalFreqPeriodConnection,
                                      &B::m_localFreqPeriodConnection)
                       .OutOfRangeAs(TPeriodType::ptNone)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(11),
                   kv::Published("Formula", &B::GetFormula, &B::SetFormula)
                       .StoredThrough(&B::GetFormula, &B::loadSeldom<&B::TSeldomFields::Formula>)
                       .StoredIn(TFieldType::ftMemo, 1),
                   kv::Published("Tagging", &B::GetTagging, &B::SetTagging)
                       .StoredThrough(&B::GetTagging, &B::loadSeldom<&B::TSeldomFields::Tagging>)
                       .StoredIn(TFieldType::ftMemo, 1),
                   kv::Published("DefaultTagged", &B::GetDefaultTagged, &B::SetDefaultTagged)
                       .StoredThrough(&B::GetDefaultTagged, &B::m_defaultTagged)
                       .StoredIn(TFieldType::ftBoolean),
                   kv::Published("Grouped1", &B::GetGrouped1, &B::SetGrouped1)
                       .StoredThrough(&B::GetGrouped1, &B::loadSeldom<&B::TSeldomFields::Grouped1>)
                       .StoredIn(TFieldType::ftMemo, 1),
                   kv::Published("Grouped2", &B::GetGrouped2, &B::SetGrouped2)
                       .StoredThrough(&B::GetGrouped2, &B::loadSeldom<&B::TSeldomFields::Grouped2>)
                       .StoredIn(TFieldType::ftMemo, 1),
                   kv::Published("NoConfirmation", &B::GetNoConfirmation, &B::SetNoConfirmation)
                       .StoredThrough(&B::GetNoConfirmation, &B::m_noConfirmation)
                       .StoredIn(TFieldType::ftBoolean),
                   kv::Published("Priority", &B::GetPriority, &B::SetPriority)
                       .StoredThrough(&B::GetPriority, &B::m_priority)
                       .OutOfRangeAs(TPriority::priorityNone)
                       .StoredIn(TFieldType::ftSmallint, 1),
                   kv::Published("ItemType", &B::GetItemType, &B::SetItemType)
                       .StoredThrough(&B::GetItemType, &B::m_itemType)
                       .OutOfRangeAs(TItemType::itNone)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(2),
                   kv::Published("MultiplyDivide", &B::GetMultiplyDivide, &B::SetMultiplyDivide)
                       .StoredThrough(&B::GetMultiplyDivide, &B::m_multiplyDivide)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(9),
                   kv::Published("FreqPeriodType", &B::GetFreqPeriodType, &B::SetFreqPeriodType)
                       .StoredThrough(&B::GetFreqPeriodType, &B::m_freqPeriodType)
                       .OutOfRangeAs(TFreqPeriodType::fptNoPeriodType)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(10),
                   kv::PublishedReadOnly("RelationList", &B::relationListForStream),
                   kv::PublishedReadOnly("Frequency", &B::frequencyText<TFreqTextType::ftChar>),
                   kv::PublishedReadOnly("FreqShortID", &B::frequencyText<TFreqTextType::ftShort>),
                   kv::PublishedReadOnly("FreqLongID", &B::frequencyText<TFreqTextType::ftLong>),
                   kv::PublishedReadOnly("Time", &B::timeForStream),
                   kv::PublishedReadOnly("UnitText", &B::unitTextForStream))

#define KV_RELATION_KIND_IMPL(Class, Type, ObjectClass, GroupClass, ListClass)                     \
    KV_IMPLEMENT_CLASS(Class, TBaseRelation, KV_FACTORY(Class))                                    \
    TObjectType Class::GetObjectType() const { return TObjectType::Type; }                         \
    const TClassInfo *Class::GetObjectClass() const { return &ObjectClass::StaticClassInfo(); }    \
    const TClassInfo *Class::GetGrpObjClass() const { return &GroupClass::StaticClassInfo(); }     \
    TRelationList *Class::CreateRelationList() { return new ListClass(this); }

KV_RELATION_KIND_IMPL(TInventoryRelation, otInventory, TInventoryObject, TInventoryGroup, TInventoryRelationList)
KV_RELATION_KIND_IMPL(TWallRelation, otWall, TWallObject, TWallGroup, TWallRelationList)
KV_RELATION_KIND_IMPL(TCeilingRelation, otCeiling, TCeilingObject, TCeilingGroup, TCeilingRelationList)
KV_RELATION_KIND_IMPL(TSuppTimeRelation, otSuppTime, TSuppTimeObject, TSuppTimeGroup, TSuppTimeRelationList)
KV_RELATION_KIND_IMPL(TWindowRelation, otWindow, TWindowObject, TWindowGroup, TWindowRelationList)
KV_RELATION_KIND_IMPL(TOutdoorRelation, otOutdoor, TOutdoorObject, TOutDoorGroup, TOutdoorRelationList)
#undef KV_RELATION_KIND_IMPL

KV_IMPLEMENT_CLASS(TRelationList, TBaseList, KV_FACTORY(TRelationList))
KV_IMPLEMENT_CLASS(TWrapperRelationList, TRelationList, KV_FACTORY(TWrapperRelationList))
KV_IMPLEMENT_CLASS(TInventoryRelationList, TWrapperRelationList, KV_FACTORY(TInventoryRelationList))
KV_IMPLEMENT_CLASS(TWallRelationList, TWrapperRelationList, KV_FACTORY(TWallRelationList))
KV_IMPLEMENT_CLASS(TCeilingRelationList, TWrapperRelationList, KV_FACTORY(TCeilingRelationList))
KV_IMPLEMENT_CLASS(TSuppTimeRelationList, TRelationList, KV_FACTORY(TSuppTimeRelationList))
KV_IMPLEMENT_CLASS(TWindowRelationList, TWrapperRelationList, KV_FACTORY(TWindowRelationList))
KV_IMPLEMENT_CLASS(TOutdoorRelationList, TWrapperRelationList, KV_FACTORY(TOutdoorRelationList))

KV_IMPLEMENT_CLASS(TObjectRelation, TGridObject, KV_FACTORY(TObjectRelation))

namespace {

// An ordinal from a row or an import line as an enumeration; Default when it is out of range.
template <typename E> E checkedEnum(int Ordinal, E Default)
{
    return InEnumRange<E>(Ordinal) ? E(Ordinal) : Default;
}

bool validObjectType(int Ordinal)
{
    return Ordinal >= int(TObjectType::otInventory) && Ordinal <= int(TObjectType::otOutdoor);
}

// The columns of the relation rows that are not one property each, looked up once per load: the
// key, the user ID (its setter re-points the line's reference), the object type that chooses the
// line's class and list, and the floor line's slot, whose load derives the line's period and
// frequency kind from the values before it. The rest move through the row binding.
struct TLineKeys {
    explicit TLineKeys(const TDataBaseTable &T)
        : IDX(T.FieldIndexByName(QStringLiteral("IDX"))), IDTxt(T.FieldIndexByName(QStringLiteral("IDTxt"))),
          ObjectType(T.FieldIndexByName(QStringLiteral("ObjectType"))),
          FloorRelatedType(T.FieldIndexByName(QStringLiteral("FloorRelatedType")))
    {
    }
    int IDX, IDTxt, ObjectType, FloorRelatedType;
};

// The rows of one owner in a table of lines: [First, End), empty when it has none.
struct TRowRange {
    int First = 0, End = 0;
    bool empty() const { return First >= End; }
};

// A table of lines as the bulk loads read it: its column positions and where each owner's rows
// lie. Every owner of a bulk load searches the same scratch table, and every line the sub-line
// table: rather than one binary search with value comparisons per owner and per line, the table is
// sorted by owner once (by the first search, as every search does), its runs of owners are found
// in one pass, and both are kept while the table stands as it was (its layout: no row or column
// added, dropped or moved since). Each answer is checked against the rows around it, which proves it in a table sorted
// by owner; a failed check indexes the table anew. Small tables, and tables whose owner keys are
// not plain ascending integers, are searched as before.
class TLineTable {
public:
    // The kept state of T, made anew when T is not the table it was kept for. Two tables are
    // kept, the lines and their sub-lines, which a load reads by turns.
    static TLineTable &Of(TDataBaseTable &T)
    {
        thread_local TLineTable kept[2];
        thread_local unsigned use = 0;
        TLineTable *hit = kept[0].matches(T) ? &kept[0] : kept[1].matches(T) ? &kept[1] : nullptr;
        if (!hit) {
            hit = kept[0].m_used <= kept[1].m_used ? &kept[0] : &kept[1];
            hit->reset(T);
        }
        hit->m_used = ++use;
        return *hit;
    }

    const TLineKeys &Keys() const { return *m_keys; }
    int OwnerCol() const { return m_ownerCol; }

    TRowRange RowsOf(TDataBaseTable &T, std::int32_t Owner)
    {
        if (T.RowCount() == 0 || m_ownerCol < 0)
            return {};
        if (m_runsKept)
            if (const std::optional<TRowRange> rows = lookup(T, Owner))
                return *rows;
        if (T.RowCount() >= kIndexFrom && !m_unindexed) {
            m_runsKept = index(T, Owner);
            m_unindexed = !m_runsKept;
            if (m_runsKept)
                if (const std::optional<TRowRange> rows = lookup(T, Owner))
                    return *rows;
            m_runsKept = false;
            m_unindexed = true;
        }
        return search(T, Owner);
    }

    // Asks for the cells of the run after the one last found, which the next owner of a load in
    // row order reads: they arrive while the lines of this one are made.
    void PrefetchNext(const TDataBaseTable &T) const
    {
        if (!m_runsKept || m_hint >= m_runs.size())
            return;
        const int first = m_runs[m_hint].First;
        const int end = std::min(m_hint + 1 < m_runs.size() ? m_runs[m_hint + 1].First : T.RowCount(), first + kPrefetchRows);
        for (int r = first; r < end; ++r)
            prefetchRow(T, r);
    }

private:
    static constexpr int kPrefetchRows = 32, kScanAhead = 16;
    // Below this many rows a search is as quick as keeping the runs.
    static constexpr int kIndexFrom = 64;
    struct TRun {
        std::int32_t Owner;
        int First;
    };

    bool matches(const TDataBaseTable &T) const { return m_table == &T && m_layout == T.Layout() && m_keys; }
    // The rows as they stand now (a sort moves them).
    void keepRows(const TDataBaseTable &T) { m_layout = T.Layout(); }
    void reset(const TDataBaseTable &T)
    {
        m_table = &T;
        keepRows(T);
        m_keys.emplace(T);
        m_ownerCol = T.FieldIndexByName(QStringLiteral("OwnerIDX"));
        m_runs.clear();
        m_runsKept = m_unindexed = false;
        m_hint = 0;
    }

    const std::int32_t *ownerAt(const TDataBaseTable &T, int Row) const { return plainCell<int>(T, Row, m_ownerCol); }

    // The run of Owner, checked against the rows: its first and last rows hold Owner, the rows
    // just outside it lower and higher owners; for an owner without rows, the rows where it would
    // stand. nullopt when a check fails.
    std::optional<TRowRange> lookup(const TDataBaseTable &T, std::int32_t Owner)
    {
        const int n = T.RowCount();
        std::size_t i = m_hint;
        if (i >= m_runs.size() || m_runs[i].Owner != Owner)
            i = std::size_t(std::lower_bound(m_runs.begin(), m_runs.end(), Owner,
                                             [](const TRun &R, std::int32_t O) { return R.Owner < O; }) -
                            m_runs.begin());
        const auto below = [&](int Row) {
            const std::int32_t *o = ownerAt(T, Row);
            return o && *o < Owner;
        };
        const auto above = [&](int Row) {
            const std::int32_t *o = ownerAt(T, Row);
            return o && *o > Owner;
        };
        if (i < m_runs.size() && m_runs[i].Owner == Owner) {
            const TRowRange rows{m_runs[i].First, i + 1 < m_runs.size() ? m_runs[i + 1].First : n};
            const std::int32_t *first = ownerAt(T, rows.First), *last = ownerAt(T, rows.End - 1);
            if (!first || *first != Owner || !last || *last != Owner || (rows.First > 0 && !below(rows.First - 1)) ||
                (rows.End < n && !above(rows.End)))
                return std::nullopt;
            m_hint = i + 1;
            return rows;
        }
        const int at = i < m_runs.size() ? m_runs[i].First : n;
        if ((at > 0 && !below(at - 1)) || (at < n && !above(at)))
            return std::nullopt;
        return TRowRange{};
    }

    // Finds the runs in one pass; false when the owner keys are not plain integers. Rows out of
    // order are sorted by owner first, as the first search would sort them (rows in order stay
    // as they are, a search's sort would not move them either).
    bool index(TDataBaseTable &T, std::int32_t Owner)
    {
        enum { Done, NotPlain, OutOfOrder };
        const auto runs = [&] {
            m_runs.clear();
            m_hint = 0;
            // The column and the last run's owner are held here: the runs' appends would have
            // them read again for every row.
            const int col = m_ownerCol;
            std::int32_t last = 0;
            for (int r = 0, n = T.RowCount(); r < n; ++r) {
                if (r + kScanAhead < n) // the rows' cells lie apart; the pass waits for each otherwise
                    __builtin_prefetch(T.Row(r + kScanAhead).Values.begin() + col);
                const std::int32_t *o = TRowCells(T, r).Plain<int>(col);
                if (!o)
                    return NotPlain;
                if (r > 0 && *o <= last) {
                    if (*o < last)
                        return OutOfOrder;
                    continue;
                }
                m_runs.push_back({*o, r});
                last = *o;
            }
            return Done;
        };
        int found = runs();
        if (found == OutOfOrder) {
            T.FindFirstRow(QVariant(Owner), {}, {}, QStringLiteral("OwnerIDX"));
            keepRows(T);
            found = runs();
        }
        return found == Done;
    }

    // The table's own search, then the run onwards from the row found.
    TRowRange search(TDataBaseTable &T, std::int32_t Owner)
    {
        const QVariant owner(Owner);
        const int first = T.FindFirstRow(owner, {}, {}, QStringLiteral("OwnerIDX"));
        keepRows(T);
        if (first < 0)
            return {};
        int end = first + 1;
        while (end < T.RowCount() && TDataBaseTable::CompareValues(T.Row(end).Values[std::size_t(m_ownerCol)].Value, owner) == 0)
            ++end;
        return {first, end};
    }

    const TDataBaseTable *m_table = nullptr;
    TDataBaseTable::TLayout m_layout; // of the rows and columns the state was kept for
    std::optional<TLineKeys> m_keys;
    int m_ownerCol = -1;
    std::vector<TRun> m_runs; // in row order, so by owner
    bool m_runsKept = false, m_unindexed = false;
    std::size_t m_hint = 0; // the run after the one last found: owners are mostly read in order
    unsigned m_used = 0;
};

} // namespace

void TRelationKindMappers::Bind()
{
    if (TProxyListBase *list = ProcessProxyList(); list != m_list) {
        m_slots.fill(TSlot{});
        m_list = list;
    }
}

TRelationKindMappers::TSlot &TRelationKindMappers::slotOf(const TClassInfo &Class)
{
    if (m_slots[m_last].Class == &Class)
        return m_slots[m_last];
    // An owner's lines come by kind: the next kind mostly stands in the slot after the last one.
    if (const std::size_t next = m_last + 1 < m_slots.size() ? m_last + 1 : 0; m_slots[next].Class == &Class) {
        m_last = next;
        return m_slots[next];
    }
    m_last = 0;
    while (m_last + 1 < m_slots.size() && m_slots[m_last].Class && m_slots[m_last].Class != &Class)
        ++m_last;
    TSlot &slot = m_slots[m_last];
    if (slot.Class != &Class) // a free slot, or the last one taken over
        slot = TSlot{&Class};
    return slot;
}

TRelationKindMappers::TSlot &TRelationKindMappers::learnKind(const TClassInfo &Class, std::size_t Kind)
{
    TSlot &found = slotOf(Class);
    m_byKind[Kind] = std::uint8_t(&found - m_slots.data());
    return found;
}

// Inline, as the loaders ask it for every line.
inline TRelationKindMappers::TSlot &TRelationKindMappers::slotOf(const TClassInfo &Class, std::size_t Kind)
{
    // A class holds one slot at most, so the slot that holds it is the one slotOf would find.
    if (TSlot &hinted = m_slots[m_byKind[Kind]]; hinted.Class == &Class)
        return hinted;
    return learnKind(Class, Kind);
}

TProxyBase &TRelationKindMappers::mapperOf(TSlot &Slot)
{
    if (!Slot.Mapper)
        Slot.Mapper = &TBaseObject::GetProxy(*Slot.Class);
    return *Slot.Mapper;
}

void TRelationKindMappers::learnMade(TSlot &Slot, const std::type_info &Type, TBaseRelation *Relation)
{
    Slot.MadeType = &Type;
    if (const TClassInfo *made = Relation->ClassType(); made != Slot.Made) {
        Slot.Made = made;
        Slot.Floor = ClassCast<TFloorRelation>(Relation) != nullptr;
    }
}

inline TFloorRelation *TRelationKindMappers::asFloor(TSlot &Slot, TBaseRelation *Relation)
{
    // The line's dynamic type fixes its class: the class is asked for (a virtual call, whose target
    // changes with the kind from line to line) only when the type is not the slot's last one.
    if (const std::type_info &type = typeid(*Relation); &type != Slot.MadeType)
        learnMade(Slot, type, Relation);
    return Slot.Floor ? static_cast<TFloorRelation *>(Relation) : nullptr;
}

TProxyBase &TRelationKindMappers::MapperOf(const TClassInfo &Class)
{
    return mapperOf(slotOf(Class));
}

TFloorRelation *TRelationKindMappers::AsFloor(const TClassInfo &Class, TBaseRelation *Relation)
{
    return asFloor(slotOf(Class), Relation);
}

namespace {
thread_local TRelationLoadScope *t_loadScope = nullptr;
} // namespace

TRelationLoadScope::TRelationLoadScope() : m_outer(t_loadScope)
{
    t_loadScope = this;
}

TRelationLoadScope::~TRelationLoadScope()
{
    t_loadScope = m_outer;
}

TRelationKindMappers *TRelationLoadScope::Current()
{
    return t_loadScope ? &t_loadScope->m_mappers : nullptr;
}

// Reads rows of a table of lines into new relations, each inside its init bracket so that nothing
// is written. The mappers are those of the load scope that stands, else the loader's own.
class TRelationRowLoader {
public:
    TRelationRowLoader(const TDataBaseTable &T, const TLineKeys &Keys)
        : m_table(T), m_keys(Keys), m_binding(T.Binding(TBaseRelation::StaticClassInfo())),
          m_mappers(mappersFor(TRelationLoadScope::Current()))
    {
        m_mappers.Bind();
    }

    // The relation of Class (of object type Kind, 0 for none of the seven) for Owner in List read
    // from Row. SubLines, when given, fills the relation's own sub-list.
    TBaseRelation *Read(int Row, const TClassInfo &Class, std::size_t Kind, TBaseObject *Owner, TRelationList *List,
                        TDataBaseTable *SubLines, TLineTable *SubIndex);

private:
    // As TBaseObject::CreateInstance, with the mapper kept.
    TBaseRelation *create(TRelationKindMappers::TSlot &Kind, TBaseObject *Owner, std::int32_t OID)
    {
        auto *relation = static_cast<TBaseRelation *>(TRelationKindMappers::mapperOf(Kind).CreateInstance(OID));
        if (relation)
            relation->linkOwner(Owner);
        return relation;
    }

    // The scope's mappers, else the loader's own, made only then: a tree load makes a loader for
    // every owner, each under the load's scope.
    TRelationKindMappers &mappersFor(TRelationKindMappers *Scope) { return Scope ? *Scope : m_own.emplace(); }

    const TDataBaseTable &m_table;
    const TLineKeys &m_keys;
    // The stored fields every kind of line shares; the floor line's slot is read after them.
    const TRowBinding &m_binding;
    std::optional<TRelationKindMappers> m_own;
    TRelationKindMappers &m_mappers;
};

TBaseRelation *TRelationRowLoader::Read(int Row, const TClassInfo &Class, std::size_t Kind, TBaseObject *Owner,
                                        TRelationList *List, TDataBaseTable *SubLines, TLineTable *SubIndex)
{
    const TDataBaseTable &T = m_table;
    const TLineKeys &C = m_keys;
    TRelationKindMappers::TSlot &kind = m_mappers.slotOf(Class, Kind);
    const TRowCells cells(T, Row);
    TBaseRelation *relation = create(kind, Owner, cells.Int(C.IDX));
    relation->BeginInit();
    {
        const auto finish = OnScopeExit([relation] { relation->EndInit(); });
        relation->SetOwnerList(List);
        if (relation->OwnerRef() != List->OwnerRef())
            relation->SetOwner(List->OwnerRef());
        // The cell's text is shared as it stands rather than through a copy.
        if (const QString *id = C.IDTxt >= 0 ? cells.Plain<QString>(C.IDTxt) : nullptr)
            relation->SetUserIDEx(*id);
        else
            relation->SetUserIDEx(cells.Text(C.IDTxt));
        // A new line holds its defaults, which a column the table lacks leaves; a line read
        // again takes them first.
        if (relation->GetLoaded())
            relation->loadNewValues();
        m_binding.Load(cells, T, Row, *relation);
        if (TFloorRelation *floor = TRelationKindMappers::asFloor(kind, relation))
            floor->LoadFloorRelatedType(checkedEnum(cells.Int(C.FloorRelatedType), TModelFloorType::mftNo));
        // Most lines have no sub-lines: their list is made only when there are some (or it is
        // there already), else on first use, empty and loaded.
        const bool hasSubLines = SubLines && !SubIndex->RowsOf(*SubLines, relation->GetOID()).empty();
        TRelationList *sub = relation->RelationListRef();
        if (!sub && hasSubLines)
            sub = relation->GetRelationList();
        if (sub) {
            sub->BeginInit();
            sub->Clear();
            sub->EndInit();
            if (hasSubLines)
                sub->AddRelationFromDBTable(relation->GetOID(), relation->GetObjectType(), *SubLines);
            sub->SetLoaded(true);
        } else {
            relation->MarkSubLinesLoaded();
        }
        relation->SetLoaded(true);
    }
    List->AppendLoaded(relation);
    return relation;
}

namespace {

// The relation and list classes of the object types 1 … 7 (TRelationList::RelationClassOf and
// ListClassOf), found once: a bulk load asks for them at every owner's lines of every kind.
struct TKindClasses {
    std::array<const TClassInfo *, 7> Relation{}, List{};
};
const TKindClasses &kindClasses()
{
    static const TKindClasses classes = [] {
        TKindClasses found;
        for (int t = int(TObjectType::otInventory); t <= int(TObjectType::otOutdoor); ++t) {
            found.Relation[std::size_t(t) - 1] = &TRelationList::RelationClassOf(TObjectType(t));
            found.List[std::size_t(t) - 1] = TRelationList::ListClassOf(TObjectType(t));
        }
        return found;
    }();
    return classes;
}

TCustomer *customerOf(TBaseObject *Obj)
{
    auto *grid = ClassCast<TGridObject>(Obj);
    return grid ? ClassCast<TCustomer>(grid->GetCustomer()) : nullptr;
}

// What the lines of a lookup scope look up alike: the lines of one owner share its object set and
// its service profile, and the lines of a library share its objects, their object methods and
// their frequencies. A look-up made for one line serves the next until the outermost scope closes;
// outside a scope there are none, and every look-up is made afresh.
class TSharedLookups {
public:
    // The look-ups of the scope that stands on this thread (emptied when another opened); nullptr
    // outside a scope.
    static TSharedLookups *Current()
    {
        const std::uint64_t scope = TLookupScope::Current();
        if (scope == 0)
            return nullptr;
        thread_local TSharedLookups kept;
        if (kept.m_scope != scope)
            kept = TSharedLookups(scope);
        return &kept;
    }

    // The object set or the frequency profile of the lines of Owner and Type, as Find finds it.
    template <typename Find> static TObjectBaseSet *ObjectSet(TBaseObject *Owner, TObjectType Type, Find &&find)
    {
        TSharedLookups *kept = Current();
        return kept ? kept->byOwner(kept->m_set, Owner, Type, find) : find();
    }
    template <typename Find> static TFreqProfile *FreqProfile(TBaseObject *Owner, TObjectType Type, Find &&find)
    {
        TSharedLookups *kept = Current();
        return kept ? kept->byOwner(kept->m_profile, Owner, Type, find) : find();
    }

    // The item of UserID in List as List->GetItemByID finds it. A kept answer stands while the list
    // is ordered by user ID with its own comparison, as that search leaves it, and the item found
    // is where it was: the search then takes the same steps.
    static TBaseObject *ItemByID(TBaseList *List, const QString &UserID)
    {
        TSharedLookups *kept = List && !UserID.isEmpty() ? Current() : nullptr;
        if (!kept)
            return List ? List->GetItemByID(UserID) : nullptr;
        const TBaseList::TItems &items = List->RawItems();
        const TItemKey key{List, UserID};
        if (const TItemAnswer *answer = kept->m_items.Find(key); answer && orderedByUserID(*List) &&
            (!answer->Item || (answer->At < items.size() && items[answer->At] == answer->Item)))
            return answer->Item;
        TBaseObject *item = List->GetItemByID(UserID);
        if (orderedByUserID(*List)) {
            const auto at = std::find(items.begin(), items.end(), item);
            if (!item || at != items.end())
                kept->m_items.Insert(key, {item, std::size_t(at - items.begin())});
        }
        return item;
    }

    // The object method of Related as Find finds it; Find tells whether its answer serves every
    // line that names Related.
    template <typename Find> static TObjectMethod *ObjectMethod(TBaseObject *Related, Find &&find)
    {
        TSharedLookups *kept = Current();
        bool shared = false;
        if (!kept)
            return find(shared);
        if (TObjectMethod *const *method = kept->m_methods.Find(Related))
            return *method;
        TObjectMethod *method = find(shared);
        if (shared)
            kept->m_methods.Insert(Related, method);
        return method;
    }

    // The frequency of Profile in Method's list as Find finds it (the first of the profile's ID).
    // Only an ID that no frequency or just one carries is kept, so that the list's order is no
    // part of the answer.
    template <typename Find> static TObjectFreq *Freq(TObjectMethod *Method, TFreqProfile *Profile, Find &&find)
    {
        TSharedLookups *kept = Current();
        TObjectFreqList *list = Method->GetTObjectFreqList();
        int matches = 0;
        if (!kept)
            return find(list, matches);
        const TPair key{Method, Profile};
        if (TObjectFreq *const *freq = kept->m_freqs.Find(key); freq && !list->GetNeedSort())
            return *freq;
        TObjectFreq *freq = find(list, matches);
        if (matches <= 1)
            kept->m_freqs.Insert(key, freq);
        return freq;
    }

private:
    explicit TSharedLookups(std::uint64_t Scope = 0) : m_scope(Scope) {}

    struct TItemKey {
        TBaseList *List = nullptr;
        QString UserID;
    };
    struct TItemKeys {
        static std::size_t Hash(const TItemKey &Key) noexcept
        {
            return std::size_t(qHash(Key.UserID)) ^ THashKey<TBaseList *>::Hash(Key.List);
        }
        // QString's equality, exact as GetItemByID's search is for the list's own comparison.
        static bool Same(const TItemKey &A, const TItemKey &B) { return A.List == B.List && A.UserID == B.UserID; }
    };
    struct TItemAnswer {
        TBaseObject *Item = nullptr;
        std::size_t At = 0; // where Item stood in the list
    };
    struct TPair {
        const void *First = nullptr, *Second = nullptr;
        bool operator==(const TPair &) const = default;
    };
    struct TPairKeys {
        static std::size_t Hash(const TPair &Key) noexcept
        {
            return THashKey<const void *>::Hash(Key.First) * 31 ^ THashKey<const void *>::Hash(Key.Second);
        }
        static bool Same(const TPair &A, const TPair &B) { return A == B; }
    };
    template <typename T> struct TByOwner {
        TBaseObject *Owner = nullptr;
        TObjectType Type = TObjectType::otAllObjects;
        T *Answer = nullptr;
        bool Kept = false;
    };

    template <typename T, typename Find> T *byOwner(TByOwner<T> &Last, TBaseObject *Owner, TObjectType Type, Find &find)
    {
        if (!Last.Kept || Last.Owner != Owner || Last.Type != Type)
            Last = {Owner, Type, find(), true};
        return Last.Answer;
    }
    static bool orderedByUserID(TBaseList &List)
    {
        return List.GetSortType() == TBaseList::stUserID && !List.GetNeedSort() && !List.HasComparison();
    }

    std::uint64_t m_scope = 0; // the scope the look-ups were made in
    TByOwner<TObjectBaseSet> m_set;
    TByOwner<TFreqProfile> m_profile;
    THashMap<TItemKey, TItemAnswer, TItemKeys> m_items;
    THashMap<const TBaseObject *, TObjectMethod *> m_methods;
    THashMap<TPair, TObjectFreq *, TPairKeys> m_freqs;
};

} // namespace

// --- TBaseRelation -------------------------------------------------------------------------------


KV_BULK_POOLED(TBaseRelation)

KV_BULK_POOLED(TRelationList)

TBaseRelation::TBaseRelation(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

struct TBaseRelation::TLookups {
    std::uint64_t Scope = 0; // the lookup scope the answers were found in
    bool Bound = false;      // the line was bound
    bool HasObjectSet = false, HasFreqProfile = false, HasObjectMethod = false, HasFreq = false;
    TObjectBaseSet *ObjectSet = nullptr;
    TFreqProfile *FreqProfile = nullptr;
    TBaseObject *ObjectMethodRelation = nullptr; // the reference the object method was found for
    TObjectMethod *ObjectMethod = nullptr;
    TObjectMethod *FreqMethod = nullptr; // the object method the frequency was found in
    TObjectFreq *Freq = nullptr;
};

void TBaseRelation::TLookupsDeleter::operator()(TLookups *Lookups) const noexcept
{
    delete Lookups;
}

TBaseRelation::TLookups *TBaseRelation::lookups()
{
    const std::uint64_t scope = TLookupScope::Current();
    if (scope == 0)
        return nullptr;
    if (!m_lookups)
        m_lookups.reset(new TLookups);
    if (m_lookups->Scope != scope)
        *m_lookups = TLookups{scope};
    return m_lookups.get();
}

TBaseRelation::~TBaseRelation()
{
    m_relationList.reset();
    m_time.reset();
    FreeObject(m_relation);
}

void TBaseRelation::BeforeDestruction()
{
    m_relationList.reset();
    TBaseObject::BeforeDestruction();
}

const TClassInfo *TBaseRelation::bindingClass() const
{
    switch (m_itemType) {
    case TItemType::itObject: return GetObjectClass();
    case TItemType::itMethod: return &TMethod::StaticClassInfo();
    case TItemType::itGroup:
    case TItemType::itGrpObj: return GetGrpObjClass();
    default: return nullptr;
    }
}

TBaseObject *TBaseRelation::searchOwner() const
{
    TBaseObject *owner = GetOwner();
    while (owner && !ClassCast<TLevel>(owner) && !ClassCast<TBasisModel>(owner) && owner->GetOID() >= 0)
        owner = owner->GetOwner();
    return owner;
}

TObjectBaseSet *TBaseRelation::ExtractObjectSet(TBaseObject *Source) const
{
    auto *set = ClassCast<TBasisSet>(Source);
    return set ? set->ObjectSet(GetObjectType()) : nullptr;
}

TObjectBaseSet *TBaseRelation::GetObjectSet()
{
    // The walk to the set passes several links: inside a lookup scope it is walked once.
    if (const TLookups *kept = lookups(); kept && kept->HasObjectSet)
        return kept->ObjectSet;
    TObjectBaseSet *set = TSharedLookups::ObjectSet(GetOwner(), GetObjectType(), [this] { return findObjectSet(); });
    if (TLookups *kept = lookups()) {
        kept->ObjectSet = set;
        kept->HasObjectSet = true;
    }
    return set;
}

TObjectBaseSet *TBaseRelation::findObjectSet()
{
    TBaseObject *owner = searchOwner();
    if (ClassCast<TLevel>(owner)) {
        TCustomer *customer = customerOf(owner);
        return customer ? ExtractObjectSet(customer->GetBasisSet()) : nullptr;
    }
    if (ClassCast<TBasisModel>(owner))
        return ExtractObjectSet(owner->GetOwner());
    return nullptr;
}

void TBaseRelation::InitRelation()
{
    // Inside a lookup scope nothing the binding reads changes: a line bound there stays bound.
    if (const TLookups *kept = lookups(); kept && kept->Bound && !GetState().Empty())
        return;
    bind();
    if (TLookups *kept = lookups())
        kept->Bound = true;
}

void TBaseRelation::bind()
{
    Init();
    TObjectBaseSet *set = GetObjectSet();
    const TClassInfo *cls = bindingClass();
    if (set && set->GetOID() >= 0 && cls) {
        // An unbound line, or one bound into another set, looks its object up in the set's sorted
        // lists before it would need a placeholder for the mapper to resolve.
        if (!m_relation || (m_relation->GetOID() == -1 && !m_relation->GetEmptyInstance()) ||
            m_relation->OwnerRef() != set) {
            TBaseObject *found = FindRelatedObject();
            if (found && found->InheritsFrom(*cls)) {
                FreeObject(m_relation);
                m_relation = found;
            }
        }
        if (!m_relation && !GetUserIDEx().isEmpty())
            m_relation = CreateEmptyObject(cls, GetUserIDEx());
        CreateAssociation(*cls, m_relation, set);
    } else if (!m_relation) {
        m_relation = CreateEmptyObject(m_itemType == TItemType::itMethod ? &TMethod::StaticClassInfo() : nullptr,
                                       GetUserIDEx());
    }
    if (m_relation && m_relation->GetOID() == -1 && !m_relation->GetEmptyInstance() &&
        m_relation->GetUserIDEx() != GetUserIDEx()) {
        BeginInit();
        m_relation->SetUserIDEx(GetUserIDEx());
        EndInit();
    }
}

TBaseObject *TBaseRelation::GetRelation()
{
    InitRelation();
    return m_relation;
}

TBaseObject *TBaseRelation::relationForStream() const
{
    return const_cast<TBaseRelation *>(this)->GetRelation();
}

void TBaseRelation::SetRelation(TBaseObject *Value)
{
    Init();
    SetUserIDEx(Value ? Value->GetUserID() : QString());
    if (!SetAssociation(m_relation, Value))
        Update();
    DoChangeRelation();
}

TBaseObject *TBaseRelation::FindRelatedObject()
{
    TObjectBaseSet *set = GetObjectSet();
    if (!set || set->GetOID() < 0)
        return nullptr;
    // The user ID where it stands, as GetUserID (which the relation kinds keep) answers it: every
    // line's first binding asks, and a copy cost as much as the kept answer.
    switch (GetItemType()) {
    case TItemType::itObject:
    case TItemType::itGroup:
    case TItemType::itGrpObj: return TSharedLookups::ItemByID(set->GetObjectList(), LoadedUserID());
    case TItemType::itMethod: return TSharedLookups::ItemByID(set->GetMethodList(), LoadedUserID());
    default: return nullptr;
    }
}

TRelationList *TBaseRelation::CreateRelationList()
{
    return nullptr;
}

TRelationList *TBaseRelation::GetRelationList()
{
    if (!m_relationList) {
        m_relationList.reset(CreateRelationList());
        if (m_relationList && m_subLinesLoaded)
            m_relationList->SetLoaded(true);
    }
    return m_relationList.get();
}

TRelationList *TBaseRelation::relationListForStream() const
{
    return const_cast<TBaseRelation *>(this)->GetRelationList();
}

TObjectTime *TBaseRelation::GetTime()
{
    if (!m_time)
        m_time = std::make_unique<TObjectTime>(this);
    return m_time.get();
}

TObjectTime *TBaseRelation::timeForStream() const
{
    return const_cast<TBaseRelation *>(this)->GetTime();
}

TCustomObject *TBaseRelation::GetObject()
{
    TBaseRelation *current = this;
    while (current) {
        if (auto *object = ClassCast<TCustomObject>(current->GetRelation()))
            return object;
        current = ClassCast<TBaseRelation>(current->GetOwner());
    }
    return nullptr;
}

TObjectMethod *TBaseRelation::GetObjectMethod()
{
    TBaseObject *related = GetRelation();
    if (const TLookups *kept = lookups(); kept && kept->HasObjectMethod && kept->ObjectMethodRelation == related)
        return kept->ObjectMethod;
    TObjectMethod *method = findObjectMethod(related);
    if (TLookups *kept = lookups()) {
        kept->ObjectMethod = method;
        kept->ObjectMethodRelation = related;
        kept->HasObjectMethod = true;
    }
    return method;
}

TObjectMethod *TBaseRelation::findObjectMethod(TBaseObject *Related)
{
    // A library object's base method serves every line that names it; a method's object method
    // is found through the line's own chain of parent lines.
    return TSharedLookups::ObjectMethod(Related, [this, Related](bool &Shared) -> TObjectMethod * {
        if (auto *method = ClassCast<TMethod>(Related)) {
            TCustomObject *object = GetObject();
            return object ? object->GetObjectMethodList()->FindItem(method) : nullptr;
        }
        if (auto *object = ClassCast<TCustomObject>(Related)) {
            Shared = true;
            return object->GetBaseMethod();
        }
        return nullptr;
    });
}

TServiceInfo *TBaseRelation::GetServiceInfo()
{
    for (TBaseObject *owner = GetOwner(); owner; owner = owner->GetOwner()) {
        if (auto *level = ClassCast<TLevel>(owner))
            return level->GetServiceInfo();
        if (auto *relation = ClassCast<TRelation>(owner))
            return relation->GetServiceInfo();
    }
    return nullptr;
}

TFreqProfile *TBaseRelation::freqProfile()
{
    // As the object set: walked once inside a lookup scope.
    const auto find = [this] {
        TServiceInfo *info = GetServiceInfo();
        return info ? info->GetFreqProfile(GetObjectType()) : nullptr;
    };
    if (const TLookups *kept = lookups(); kept && kept->HasFreqProfile)
        return kept->FreqProfile;
    TFreqProfile *profile = TSharedLookups::FreqProfile(GetOwner(), GetObjectType(), find);
    if (TLookups *kept = lookups()) {
        kept->FreqProfile = profile;
        kept->HasFreqProfile = true;
    }
    return profile;
}

QString TBaseRelation::GetFreqID()
{
    TFreqProfile *profile = freqProfile();
    return profile ? profile->GetUserID() : QString();
}

TObjectFreq *TBaseRelation::GetFreq()
{
    // Inside a lookup scope a bound line whose object method and frequency were found hands them
    // out again (what the three steps below would each confirm).
    if (const TLookups *kept = m_lookups.get(); kept && kept->Scope != 0 && kept->Scope == TLookupScope::Current() &&
        kept->HasFreq && kept->Bound && !GetState().Empty() && kept->ObjectMethodRelation == m_relation &&
        kept->FreqMethod == kept->ObjectMethod)
        return kept->Freq;
    TObjectMethod *method = GetObjectMethod();
    if (const TLookups *kept = lookups(); kept && kept->HasFreq && kept->FreqMethod == method)
        return kept->Freq;
    TObjectFreq *freq = method ? findFreq(method) : nullptr;
    if (TLookups *kept = lookups()) {
        kept->Freq = freq;
        kept->FreqMethod = method;
        kept->HasFreq = true;
    }
    return freq;
}

TObjectFreq *TBaseRelation::findFreq(TObjectMethod *Method)
{
    TFreqProfile *profile = freqProfile();
    if (!profile)
        return nullptr;
    // The profile's ID is read only when the frequency is looked up: inside a lookup scope it
    // does not change.
    return TSharedLookups::Freq(Method, profile, [profile](TObjectFreqList *List, int &Matches) -> TObjectFreq * {
        const QString ID = profile->GetUserID();
        if (ID.isEmpty())
            return nullptr;
        for (int i = 0, n = List->GetCount(); i < n; ++i)
            if (auto *freq = static_cast<TObjectFreq *>(List->GetItem(i)); freq && freq->GetUserID() == ID) {
                Matches = 1;
                // Whether another carries the ID too, from the items as they stand: one that
                // would load to tell leaves the answer unkept rather than being loaded.
                const TBaseList::TItems &items = List->RawItems();
                for (std::size_t j = std::size_t(i) + 1; j < items.size() && Matches == 1; ++j)
                    if (TBaseObject *other = items[j];
                        other && ((other->GetState().Empty() && other->GetOID() > 0) || other->GetUserID() == ID))
                        Matches = 2;
                return freq;
            }
        return static_cast<TObjectFreq *>(nullptr);
    });
}

TBaseRelation::TActiveFreq TBaseRelation::GetActiveFreq()
{
    if (GetUseLocalFreq())
        return {m_freqPeriodType, m_multiplyDivide, m_localFreqPeriodConnection};
    if (TObjectFreq *freq = GetFreq())
        return {freq->GetFrequencyType(), freq->GetMultiplyDivide(), freq->GetPeriodType()};
    return {};
}

TFreqPeriodType TBaseRelation::GetActiveFreqPeriod()
{
    if (GetUseLocalFreq())
        return m_freqPeriodType;
    TObjectFreq *freq = GetFreq();
    return freq ? freq->GetFrequencyType() : TFreqPeriodType::fptNoPeriodType;
}

std::int32_t TBaseRelation::GetActiveMultiplyDivide()
{
    if (GetUseLocalFreq())
        return m_multiplyDivide;
    TObjectFreq *freq = GetFreq();
    return freq ? freq->GetMultiplyDivide() : 0;
}

TPeriodType TBaseRelation::GetActivePeriod()
{
    if (GetUseLocalFreq())
        return m_localFreqPeriodConnection;
    TObjectFreq *freq = GetFreq();
    return freq ? freq->GetPeriodType() : TPeriodType::ptNone;
}

TParameterType TBaseRelation::GetActiveParameter()
{
    if (auto *parent = ClassCast<TBaseRelation>(GetOwner()))
        return parent->GetParameterType();
    return GetParameterType();
}

QString TBaseRelation::GetFreqText(TFreqTextType Kind)
{
    // Each user chooses the symbols and words of the frequency texts; without a user there are none.
    TUserList *users = TUserList::GlobalList();
    TUser *user = users ? users->GetUser() : nullptr;
    const TUserSettings *settings = user ? user->GetSettings() : nullptr;
    if (!settings)
        return {};
    const int frequency = GetActiveMultiplyDivide();
    const TFreqPeriodType period = GetActiveFreqPeriod();
    switch (Kind) {
    case TFreqTextType::ftChar: return settings->DecodeFreq(frequency, period);
    case TFreqTextType::ftShort: return settings->DecodeFreqShortID(frequency, period);
    case TFreqTextType::ftLong: return settings->DecodeFreqLongID(frequency, period);
    }
    return {};
}

TBaseObject *TBaseRelation::GetCustomer()
{
    for (TBaseObject *owner = GetOwner(); owner; owner = owner->GetOwner()) {
        if (ClassCast<TCustomer>(owner))
            return owner;
        if (ClassCast<TBasisModel>(owner))
            return nullptr;
        if (auto *level = ClassCast<TLevel>(owner))
            return level->GetCustomer();
    }
    return nullptr;
}

bool TBaseRelation::SpaceRelatedItem()
{
    using P = TParameterType;
    auto spaceRelated = [](P t) {
        switch (t) {
        case P::ptAreaBased: case P::ptCircumBased:
        case P::ptLevelAmount: case P::ptLevelAmountWTime: case P::ptLevelAreaWTime: case P::ptLevelCircumWTime:
        case P::ptHeightBased: case P::ptVolumeBased: case P::ptWallSpaceBased:
        case P::ptHeightBasedWTime: case P::ptVolumeBasedWTime: case P::ptWallSpaceBasedWTime:
        case P::ptBuildingAmount: case P::ptBuildingShifts: case P::ptBuildingShiftsPlus:
        case P::ptBuildingFloorAmount: case P::ptBuildingFloorShifts: case P::ptBuildingFloorShiftsPlus: return true;
        default: return false;
        }
    };
    return spaceRelated(GetParameterType()) || spaceRelated(GetParameterType2());
}
static_assert(int(TParameterType::ptLevelAmount) == 13 && int(TParameterType::ptHeightBased) == 33 &&
              int(TParameterType::ptHeightBasedWTime) == 66 && int(TParameterType::ptBuildingAmount) == 72 &&
              int(TParameterType::ptBuildingFloorShiftsPlus) == 77);

QString TBaseRelation::GetUnitText()
{
    auto *object = ClassCast<TCustomObject>(GetRelation());
    return object ? object->GetUnitText() : QString();
}

QString TBaseRelation::unitTextForStream() const
{
    return const_cast<TBaseRelation *>(this)->GetUnitText();
}

QString TBaseRelation::GetText() const
{
    TBaseObject *related = const_cast<TBaseRelation *>(this)->GetRelation();
    return related ? related->GetText() : QString();
}

void TBaseRelation::SetUserID(const QString &Value)
{
    if (!GetInitializing() && m_relation && Value.toUpper() != GetUserIDEx().toUpper()) {
        if (m_relation->GetOID() < 0 && !m_relation->GetEmptyInstance()) {
            m_relation->SetUserIDEx(Value);
        } else {
            const TClassInfo *cls = m_relation->ClassType();
            FreeObject(m_relation);
            m_relation = CreateEmptyObject(cls, Value);
        }
    }
    TBaseObject::SetUserID(Value);
}

// Stored fields ------------------------------------------------------------------------------------

void B::SetItemType(TItemType Value) { setField(m_itemType, Value); }
void B::SetAmount(double Value) { setField(m_amount, Value); }
void B::SetParameterType(TParameterType Value) { setField(m_parameterType, Value); }
void B::SetParameterType2(TParameterType Value) { setField(m_parameterType2, Value); }
void B::SetLockedAmountFactor(bool Value) { setField(m_lockedAmountFactor, Value); }
void B::SetRoundType(TRoundType Value) { setField(m_roundType, Value); }
void B::SetPlanType(TPlanType Value) { setField(m_planType, Value); }
void B::SetUseLocalFreq(bool Value) { setField(m_useLocalFreq, Value); }
void B::SetFreqPeriodType(TFreqPeriodType Value) { setField(m_freqPeriodType, Value); }
void B::SetMultiplyDivide(std::int32_t Value) { setField(m_multiplyDivide, Value); }
void B::SetLocalFreqPeriodConnection(TPeriodType Value) { setField(m_localFreqPeriodConnection, Value); }
B::TSeldomFields &B::seldom()
{
    if (!m_seldom)
        m_seldom = std::make_unique<TSeldomFields>();
    return *m_seldom;
}
QString B::seldomText(QString TSeldomFields::*Field) const
{
    EnsureInit();
    return m_seldom ? (*m_seldom).*Field : QString();
}
void B::storeSeldom(QString TSeldomFields::*Field, const QString &Value)
{
    if (m_seldom || !Value.isEmpty())
        seldom().*Field = Value;
}
void B::setSeldom(QString TSeldomFields::*Field, const QString &Value)
{
    Init();
    if ((m_seldom ? (*m_seldom).*Field : QString()) == Value)
        return;
    seldom().*Field = Value;
    Update();
}
const TRelationChangeEvent &B::GetOnChangeRelation() const
{
    static const TRelationChangeEvent none;
    return m_seldom ? m_seldom->OnChangeRelation : none;
}
void B::SetOnChangeRelation(TRelationChangeEvent Value)
{
    if (m_seldom || Value)
        seldom().OnChangeRelation = std::move(Value);
}

QString B::GetFormula() const { return seldomText(&TSeldomFields::Formula); }
void B::SetFormula(const QString &Value) { setSeldom(&TSeldomFields::Formula, Value); }
QString B::GetTagging() const { return seldomText(&TSeldomFields::Tagging); }
void B::SetTagging(const QString &Value) { setSeldom(&TSeldomFields::Tagging, Value); }
bool B::GetDefaultTagged() const { EnsureInit(); return m_defaultTagged; }
void B::SetDefaultTagged(bool Value) { setField(m_defaultTagged, Value); }
QString B::GetGrouped1() const { return seldomText(&TSeldomFields::Grouped1); }
void B::SetGrouped1(const QString &Value) { setSeldom(&TSeldomFields::Grouped1, Value); }
QString B::GetGrouped2() const { return seldomText(&TSeldomFields::Grouped2); }
void B::SetGrouped2(const QString &Value) { setSeldom(&TSeldomFields::Grouped2, Value); }
bool B::GetNoConfirmation() const { EnsureInit(); return m_noConfirmation; }
void B::SetNoConfirmation(bool Value) { setField(m_noConfirmation, Value); }
TPriority B::GetPriority() const { EnsureInit(); return m_priority; }
void B::SetPriority(TPriority Value) { setField(m_priority, Value); }

void TBaseRelation::loadParameterType(TParameterType Value)
{
    if (InEnumRange<TParameterType>(int(Value)))
        m_parameterType = Value;
}

void TBaseRelation::loadNewValues()
{
    m_planType = TPlanType::ptAllPlanTypes;
    m_itemType = TItemType::itNone;
    m_amount = 0;
    m_lockedAmountFactor = false;
    m_roundType = TRoundType::rtNotRounded;
    m_useLocalFreq = false;
    m_multiplyDivide = 0;
    m_freqPeriodType = TFreqPeriodType::fptNoPeriodType;
    m_localFreqPeriodConnection = TPeriodType::ptNone;
    m_parameterType2 = TParameterType::ptAmount;
    if (m_seldom)
        m_seldom->Formula = m_seldom->Tagging = m_seldom->Grouped1 = m_seldom->Grouped2 = QString();
    m_defaultTagged = true;
    m_noConfirmation = false;
    m_priority = TPriority::priorityNone;
}

// Copies, notifications, walks -----------------------------------------------------------------------

void TBaseRelation::AssignTo(TBaseObject *Source)
{
    if (auto *src = ClassCast<TBaseRelation>(Source)) {
        Init();
        // A copy takes the plan type of the list it lands in; the grouping, confirmation and
        // priority stay the target's own, and a floor line copies its slot itself.
        CopyStoredProperties(*src, *this,
                             {"PlanType", "Grouped1", "Grouped2", "NoConfirmation", "Priority", "FloorRelatedType"});
        TRelationList *own = GetRelationList();
        m_planType = own ? own->GetActivePlanType() : TPlanType::ptNoPlanType;
        m_relationIndex = src->GetRelationIndex();
        TBaseObject *related = src->GetRelation();
        if (related && related->GetOID() >= 0 && related != m_relation) {
            FreeObject(m_relation);
            m_relation = related;
            FreeNotification(related);
        }
    }
    TBaseObject::AssignTo(Source);
}

void TBaseRelation::Assign(TBaseObject *Source)
{
    TBaseObject::Assign(Source);
    auto *src = ClassCast<TBaseRelation>(Source);
    TRelationList *own = GetRelationList();
    TRelationList *theirs = src ? src->GetRelationList() : nullptr;
    if (own && theirs)
        own->Assign(theirs);
}

void TBaseRelation::Notification(TBaseObject *Partner, TOperation Operation)
{
    // Only a removal or a placeholder that received data changes the association: the link made
    // by every binding (opInsert) needs no object set.
    if (Partner && Partner == m_relation && (Operation == TOperation::opRemove || Operation == TOperation::opAccChange)) {
        m_lookups.reset(); // what the line found through its related object
        ChangeAssociation(m_relation, Partner, Operation, GetObjectSet());
    }
    TBaseObject::Notification(Partner, Operation);
}

void TBaseRelation::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (Partner == m_relation) {
        m_relation = nullptr;
        m_lookups.reset();
    }
}

void TBaseRelation::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    m_lookups.reset();
    FreeObject(m_relation);
}

void TBaseRelation::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    if (TRelationList *sub = GetRelationList())
        sub->Modify(Modifyer);
}

void TBaseRelation::DoChangeRelation()
{
    if (m_seldom && m_seldom->OnChangeRelation)
        m_seldom->OnChangeRelation(this);
}

// --- TRelationList -------------------------------------------------------------------------------

TObjectType TRelationList::GetObjectType() const
{
    for (int t = int(TObjectType::otInventory); t <= int(TObjectType::otOutdoor); ++t)
        if (ListClassOf(TObjectType(t)) == ClassType())
            return TObjectType(t);
    return TObjectType::otAllObjects;
}

const TClassInfo &TRelationList::RelationClassOf(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otInventory: return TInventoryRelation::StaticClassInfo();
    case TObjectType::otFloor: return TFloorRelation::StaticClassInfo();
    case TObjectType::otWall: return TWallRelation::StaticClassInfo();
    case TObjectType::otCeiling: return TCeilingRelation::StaticClassInfo();
    case TObjectType::otSuppTime: return TSuppTimeRelation::StaticClassInfo();
    case TObjectType::otWindow: return TWindowRelation::StaticClassInfo();
    case TObjectType::otOutdoor: return TOutdoorRelation::StaticClassInfo();
    default: return TBaseRelation::StaticClassInfo();
    }
}

const TClassInfo *TRelationList::ListClassOf(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otInventory: return &TInventoryRelationList::StaticClassInfo();
    case TObjectType::otFloor: return &TFloorRelationList::StaticClassInfo();
    case TObjectType::otWall: return &TWallRelationList::StaticClassInfo();
    case TObjectType::otCeiling: return &TCeilingRelationList::StaticClassInfo();
    case TObjectType::otSuppTime: return &TSuppTimeRelationList::StaticClassInfo();
    case TObjectType::otWindow: return &TWindowRelationList::StaticClassInfo();
    case TObjectType::otOutdoor: return &TOutdoorRelationList::StaticClassInfo();
    default: return nullptr;
    }
}

namespace {
template <typename Match> TBaseRelation *findRelation(TRelationList &List, const QString &UserID, Match &&match)
{
    const QString wanted = UserID.toUpper();
    for (int i = 0, n = List.GetCount(); i < n; ++i) {
        TBaseRelation *r = List.GetItems(i);
        if (r && r->GetUserID().toUpper() == wanted && match(r))
            return r;
    }
    return nullptr;
}
} // namespace

TBaseRelation *TRelationList::FindItem(const QString &UserID, TPlanType PlanType, TPeriodType Period)
{
    return findRelation(*this, UserID, [&](TBaseRelation *r) {
        return r->GetPlanType() == PlanType && r->GetLocalFreqPeriodConnection() == Period;
    });
}

TBaseRelation *TRelationList::FindItem(const QString &UserID, TPeriodType Period)
{
    return findRelation(*this, UserID, [&](TBaseRelation *r) { return r->GetLocalFreqPeriodConnection() == Period; });
}

TBaseRelation *TRelationList::FindItem(const QString &UserID, TPlanType PlanType)
{
    return findRelation(*this, UserID, [&](TBaseRelation *r) { return r->GetPlanType() == PlanType; });
}

TBaseRelation *TRelationList::FindItem(const QString &UserID, TItemType ItemType, TPlanType PlanType)
{
    return findRelation(*this, UserID, [&](TBaseRelation *r) {
        return r->GetItemType() == ItemType && r->GetPlanType() == PlanType;
    });
}

TBaseRelation *TInventoryRelationList::FindItem(const QString &UserID)
{
    return findRelation(*this, UserID, [](TBaseRelation *) { return true; });
}

bool TRelationList::AnySpaceRelatedItemsPresent()
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TBaseRelation *r = GetItems(i); r && r->SpaceRelatedItem())
            return true;
    return false;
}

TBaseObject *TRelationList::GetItemByItem(const TBaseObject *Item)
{
    return Item && ItemExists(Item) ? const_cast<TBaseObject *>(Item) : nullptr;
}

int TRelationList::compareRelationKeys(TBaseRelation *A, TBaseRelation *B)
{
    // ASCII user IDs (nearly all) keep their case-blind order when upper-cased: they are compared
    // in one pass, without two upper-case copies per comparison. They are read where they stand,
    // as GetUserID (which the relation kinds keep) answers them.
    const QString &idA = A->LoadedUserID();
    const QString &idB = B->LoadedUserID();
    int byID = 0;
    if (!AsciiTextOrder(idA, idB, byID))
        byID = CompareTextEx(idA.toUpper(), idB.toUpper());
    if (byID)
        return byID;
    auto cmp = [](auto a, auto b) { return int(a) < int(b) ? -1 : int(a) > int(b) ? 1 : 0; };
    if (int c = cmp(A->GetLocalFreqPeriodConnection(), B->GetLocalFreqPeriodConnection()))
        return c;
    if (int c = cmp(A->GetFreqPeriodType(), B->GetFreqPeriodType()))
        return c;
    if (int c = cmp(A->GetPlanType(), B->GetPlanType()))
        return c;
    if (int c = cmp(A->GetParameterType(), B->GetParameterType()))
        return c;
    return cmp(A->GetParameterType2(), B->GetParameterType2());
}

int TRelationList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 ? 1 : Item2 ? -1 : 0;
    return compareRelationKeys(static_cast<TBaseRelation *>(Item1), static_cast<TBaseRelation *>(Item2));
}

TPlanType TRelationList::GetActivePlanType()
{
    TBaseObject *owner = OwnerRef();
    while (owner && !ClassCast<TObjectRelation>(owner) && owner->GetOID() >= 0)
        owner = owner->GetOwner();
    if (!owner || !ClassCast<TObjectRelation>(owner) || ClassCast<TBasisModel>(owner))
        return TPlanType::ptNoPlanType;
    TCustomer *customer = customerOf(owner);
    return customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
}

void TRelationList::Import(TImportModifyer &Modifyer)
{
    DeleteAll();
    TBaseList::Import(Modifyer);
}

TBaseObject *TRelationList::GetImportObject(TImportModifyer &)
{
    return Add();
}

void TRelationList::AddRelationFromDBTable(std::int32_t OwnerIDX, TObjectType ObjectType, TDataBaseTable &Table)
{
    BeginInit();
    const auto finish = OnScopeExit([this] { EndInit(); });
    if (Table.RowCount() > 0) {
        TLineTable &lines = TLineTable::Of(Table);
        const TRowRange rows = lines.RowsOf(Table, OwnerIDX);
        const TClassInfo &cls = RelationClassOf(ObjectType);
        const std::size_t kind = validObjectType(int(ObjectType)) ? std::size_t(ObjectType) : 0;
        TRelationRowLoader loader(Table, lines.Keys());
        ReserveLoaded(rows.End - rows.First);
        for (int row = rows.First; row < rows.End; ++row)
            loader.Read(row, cls, kind, OwnerRef(), this, nullptr, nullptr);
    }
    SetLoaded(true);
}

void TRelationList::ReserveLoaded(int Count)
{
    if (Count > 0)
        m_items.reserve(m_items.size() + std::size_t(Count));
}

void TRelationList::AppendLoaded(TBaseObject *Item)
{
    m_items.push_back(Item);
    if (!m_freshLoad)
        Notify(Item, TListNotification::lnAdded);
    m_oidIndexBehind = true;
}

TBaseObject *TRelationList::GetItemByID(std::int32_t AOID, bool ANoInit)
{
    if (m_oidIndexBehind) {
        m_oidIndexBehind = false;
        for (TBaseObject *item : m_items)
            if (item)
                AddToBTree(item);
    }
    return TBaseList::GetItemByID(AOID, ANoInit);
}

void TWrapperRelationList::DoInit()
{
    TRelationList::DoInit();
    InitWrapper();
}

// --- TObjectRelation -----------------------------------------------------------------------------

TObjectRelation::TObjectRelation(TBaseObject *AOwner, std::int32_t AOID) : TGridObject(AOwner, AOID) {}

TObjectRelation::~TObjectRelation() = default;

void TObjectRelation::BeforeDestruction()
{
    try {
        for (TOwned<TRelationList> &l : m_lists)
            l.reset();
        m_sums.reset();
        m_totalSums.reset();
        TGridObject::BeforeDestruction();
    } catch (const EZVRException &) {
        throw;
    } catch (...) {
        throw EZVRException(QStringLiteral("Error while destroying ObjectRelation object. ") + ClassName());
    }
}

TRelationList *TObjectRelation::RelationListRef(TObjectType Type) const
{
    return validObjectType(int(Type)) ? m_lists[std::size_t(Type) - 1].get() : nullptr;
}

TRelationList *TObjectRelation::list(TObjectType Type)
{
    if (!validObjectType(int(Type)))
        return nullptr;
    if (m_loading)
        return nullptr;
    TOwned<TRelationList> &slot = m_lists[std::size_t(Type) - 1];
    if (!slot)
        return CreateRelationList(Type);
    return slot.get();
}

TRelationList *TObjectRelation::makeList(TObjectType Type)
{
    TOwned<TRelationList> &slot = m_lists[std::size_t(Type) - 1];
    slot.reset(static_cast<TRelationList *>(kindClasses().List[std::size_t(Type) - 1]->Factory()));
    slot->SetOwner(this);
    m_emptyLoaded &= std::uint8_t(~(1u << (int(Type) - 1)));
    return slot.get();
}

TRelationList *TObjectRelation::CreateRelationList(TObjectType Type)
{
    if (!validObjectType(int(Type)))
        return nullptr;
    TOwned<TRelationList> &slot = m_lists[std::size_t(Type) - 1];
    const bool server = CurrConnectionType == TConnectionType::ctSQLServer;
    if (server && m_loading)
        return nullptr;
    const unsigned bit = 1u << (int(Type) - 1);
    if (server && !slot && !(m_emptyLoaded & bit))
        AddObjectRelationsFromDBTable();
    // A kind the bulk load found no lines of.
    if (!slot && (m_emptyLoaded & bit)) {
        makeList(Type)->SetLoaded(true);
        return slot.get();
    }
    if (server)
        return slot.get();
    if (!slot)
        slot.reset(static_cast<TRelationList *>(TRelationList::ListClassOf(Type)->Factory()));
    slot->SetOwner(this);
    return slot.get();
}

TInventoryRelationList *TObjectRelation::GetInventoryRelationList()
{
    return static_cast<TInventoryRelationList *>(list(TObjectType::otInventory));
}
TFloorRelationList *TObjectRelation::GetFloorRelationList()
{
    return static_cast<TFloorRelationList *>(list(TObjectType::otFloor));
}
TWallRelationList *TObjectRelation::GetWallRelationList()
{
    return static_cast<TWallRelationList *>(list(TObjectType::otWall));
}
TCeilingRelationList *TObjectRelation::GetCeilingRelationList()
{
    return static_cast<TCeilingRelationList *>(list(TObjectType::otCeiling));
}
TSuppTimeRelationList *TObjectRelation::GetSuppTimeRelationList()
{
    return static_cast<TSuppTimeRelationList *>(list(TObjectType::otSuppTime));
}
TWindowRelationList *TObjectRelation::GetWindowRelationList()
{
    return static_cast<TWindowRelationList *>(list(TObjectType::otWindow));
}
TOutdoorRelationList *TObjectRelation::GetOutdoorRelationList()
{
    return static_cast<TOutdoorRelationList *>(list(TObjectType::otOutdoor));
}

TRelationList *TObjectRelation::ObjectRelationList(TObjectType Type)
{
    return list(Type);
}

TFloorRelation *TObjectRelation::GetFloorRelation()
{
    TFloorRelationList *floor = GetFloorRelationList();
    return floor ? floor->GetFloorRelation() : nullptr;
}

TTimeCostList *TObjectRelation::makeSums() const
{
    m_sums = const_cast<TObjectRelation *>(this)->InitSums();
    return m_sums.get();
}

TTimeCostList *TObjectRelation::makeTotalSums() const
{
    m_totalSums = const_cast<TObjectRelation *>(this)->InitTotalSums();
    return m_totalSums.get();
}

TTimeCostList *TObjectRelation::GetTotalSums() const
{
    return TotalSumsRef();
}

TOwned<TTimeCostList> TObjectRelation::InitSums()
{
    return nullptr;
}

TOwned<TTimeCostList> TObjectRelation::InitTotalSums()
{
    return nullptr;
}

std::int8_t TObjectRelation::GetFurnishLevel() const
{
    EnsureInit();
    return m_furnishLevel;
}

void TObjectRelation::SetFurnishLevel(std::int8_t Value)
{
    Init();
    if (Value == m_furnishLevel)
        return;
    m_furnishLevel = Value;
    Update();
}

namespace {
// The lists a bulk load makes take TBaseList's own notice of an added line, which a fresh list
// answers by nothing but marking its order stale (so their loads leave it out).
template <typename List> constexpr bool kBaseNotices =
    std::is_same_v<decltype(&List::Notify), void (TBaseList::*)(TBaseObject *, TListNotification)> &&
    std::is_same_v<decltype(&List::DoChange), void (TBaseList::*)(TListNotification, TBaseObject *)>;
static_assert(kBaseNotices<TInventoryRelationList> && kBaseNotices<TFloorRelationList> && kBaseNotices<TWallRelationList> &&
              kBaseNotices<TCeilingRelationList> && kBaseNotices<TSuppTimeRelationList> &&
              kBaseNotices<TWindowRelationList> && kBaseNotices<TOutdoorRelationList>);
// Their order check calls the comparison of the kind's list class by name: the floor list's own,
// the relation list's for the others.
template <typename List, typename Owner> constexpr bool kComparesAs =
    std::is_same_v<decltype(&List::UserIDCompare), int (Owner::*)(TBaseObject *, TBaseObject *)>;
static_assert(kComparesAs<TFloorRelationList, TFloorRelationList> && kComparesAs<TInventoryRelationList, TRelationList> &&
              kComparesAs<TWallRelationList, TRelationList> && kComparesAs<TCeilingRelationList, TRelationList> &&
              kComparesAs<TSuppTimeRelationList, TRelationList> && kComparesAs<TWindowRelationList, TRelationList> &&
              kComparesAs<TOutdoorRelationList, TRelationList>);
} // namespace

void TObjectRelation::loadFrom(TDataBaseTable &Lines, TDataBaseTable &SubLines)
{
    if (Lines.RowCount() == 0)
        return;
    TLineTable &lines = TLineTable::Of(Lines);
    const TRowRange rows = lines.RowsOf(Lines, GetOID());
    lines.PrefetchNext(Lines);
    const TLineKeys &columns = lines.Keys();
    TLineTable *subIndex = SubLines.RowCount() > 0 ? &TLineTable::Of(SubLines) : nullptr;
    // The lines of each kind are counted first, so that each list takes room for them at once.
    // The object types of an owner's first rows are kept for the second pass (0 for an unknown
    // one), which then reads no cell of its own for them.
    std::array<int, 7> kinds{};
    constexpr int kTypesKept = 32;
    std::array<std::int8_t, kTypesKept> typesKept;
    const auto typeAt = [&](const TRowCells &Cells) {
        const int type = Cells.Int(columns.ObjectType);
        return validObjectType(type) ? type : 0;
    };
    // The lines made share the user ID texts, whose counts change: each text's header, which holds
    // its count, is asked for meanwhile (its characters may begin on the line after it).
    for (int row = rows.First; row < rows.End; ++row) {
        const TRowCells cells(Lines, row);
        const int type = typeAt(cells);
        if (type)
            ++kinds[std::size_t(type) - 1];
        if (row - rows.First < kTypesKept)
            typesKept[std::size_t(row - rows.First)] = std::int8_t(type);
        if (const QString *id = columns.IDTxt >= 0 ? cells.Plain<QString>(columns.IDTxt) : nullptr)
            __builtin_prefetch(id->data_ptr().d, 1);
    }
    for (TOwned<TRelationList> &l : m_lists)
        if (l)
            l->BeginInit();
    const auto finish = OnScopeExit([this] {
        for (TOwned<TRelationList> &l : m_lists)
            if (l) {
                l->m_freshLoad = false;
                l->EndInit();
            }
    });
    TRelationRowLoader loader(Lines, columns);
    const TKindClasses &classes = kindClasses();
    unsigned filled = 0; // the kinds read, one bit each
    for (int row = rows.First; row < rows.End; ++row) {
        const int type = row - rows.First < kTypesKept ? typesKept[std::size_t(row - rows.First)] : typeAt(TRowCells(Lines, row));
        // A row of an unknown object type belongs to no list.
        if (!type)
            continue;
        TRelationList *target = m_lists[std::size_t(type) - 1].get();
        if (!target) {
            target = makeList(TObjectType(type));
            target->m_freshLoad = target->GetNeedSort() && !target->GetOnChange();
            target->BeginInit();
            target->ReserveLoaded(kinds[std::size_t(type) - 1]);
        }
        loader.Read(row, *classes.Relation[std::size_t(type) - 1], std::size_t(type), this, target,
                    subIndex ? &SubLines : nullptr, subIndex);
        filled |= 1u << (type - 1);
    }
    // The rows come by kind and key, and a kind's few lines mostly stand in user-ID order already:
    // one pass of the list's own comparison tells, as the sort's first check would, and the list
    // is then left unsorted rather than handed to the sort.
    for (int type = 1; type <= 7; ++type) {
        TRelationList *list = m_lists[std::size_t(type) - 1].get();
        if (!(filled & (1u << (type - 1))) || list->GetSortType() != TBaseList::stUserID || list->HasComparison())
            continue;
        const TBaseList::TItems &items = list->RawItems();
        // The list's class is the kind's own, so its comparison is called as such (no dispatch
        // per pair).
        auto *floor = type == int(TObjectType::otFloor) ? static_cast<TFloorRelationList *>(list) : nullptr;
        bool inOrder = true;
        for (std::size_t i = 1; i < items.size() && inOrder; ++i)
            inOrder = (floor ? floor->TFloorRelationList::UserIDCompare(items[i - 1], items[i])
                             : list->TRelationList::UserIDCompare(items[i - 1], items[i])) <= 0;
        if (inOrder)
            list->SetNeedSort(false);
    }
}

void TObjectRelation::AddObjectRelationsFromDBTable()
{
    m_loading = true;
    // The lists of the kinds found are made as their first line is read; the others are made
    // empty and loaded on first use.
    const auto finish = OnScopeExit([this] {
        m_loading = false;
        for (int t = int(TObjectType::otInventory); t <= int(TObjectType::otOutdoor); ++t)
            if (TOwned<TRelationList> &l = m_lists[std::size_t(t) - 1])
                l->SetLoaded(true);
            else
                m_emptyLoaded |= std::uint8_t(1u << (t - 1));
    });
    const TDBType kind = GetRelationOwnerKind();
    if (kind == TDBType::dbBasisModel) {
        TLoadingFlagsGuard flags;
        dbDoNotInitList = true;
        dbDoNotUpdate = true;
        TDataBaseTable lines;
        TDataBaseTable subLines;
        if (GetOID() >= 0) {
            const QString order = QStringLiteral("\r\nOrder by OwnerIDX, ObjectType, IDX");
            const TClassInfo &mapperClass = TFloorRelation::StaticClassInfo();
            TBaseObject::SelectAllWhere(mapperClass, QString(),
                                        QStringLiteral("(DBType = %1) and (OwnerIDX = %2)").arg(int(TDBType::dbBasisModel)).arg(GetOID()) + order,
                                        lines);
            const QString idx = lines.MakeIDXListStr(QStringLiteral("IDX"));
            if (!idx.isEmpty())
                TBaseObject::SelectAllWhere(mapperClass, QString(),
                                            QStringLiteral("(DBType = %1) and (OwnerIDX in (%2))").arg(int(TDBType::dbRelation)).arg(idx) + order,
                                            subLines);
        }
        loadFrom(lines, subLines);
        return;
    }
    TPDInterface *facade = TPDList::GetInstance();
    const bool workPlan = kind == TDBType::dbWorkPlan;
    TDataBaseTable &lines =
        facade->GetDataBaseTable(workPlan ? TScratchTable::sctWorkPlanRelations : TScratchTable::sctLevelRelations);
    TDataBaseTable &subLines =
        facade->GetDataBaseTable(workPlan ? TScratchTable::sctWorkPlanSubRelations : TScratchTable::sctLevelSubRelations);
    loadFrom(lines, subLines);
}

void TObjectRelation::AddChild(TBaseObject *Child)
{
    auto *relation = ClassCast<TBaseRelation>(Child);
    TRelationList *target = relation ? ObjectRelationList(relation->GetObjectType()) : nullptr;
    if (target)
        target->Add(Child, true);
    else
        TGridObject::AddChild(Child);
}

void TObjectRelation::AssignTo(TBaseObject *Source)
{
    if (auto *src = ClassCast<TObjectRelation>(Source)) {
        for (TObjectType t : {TObjectType::otCeiling, TObjectType::otFloor, TObjectType::otInventory,
                              TObjectType::otOutdoor, TObjectType::otSuppTime, TObjectType::otWall,
                              TObjectType::otWindow}) {
            TRelationList *own = ObjectRelationList(t);
            TRelationList *theirs = src->ObjectRelationList(t);
            if (own && theirs)
                own->Assign(theirs);
        }
        SetFurnishLevel(src->GetFurnishLevel());
    }
    TGridObject::AssignTo(Source);
}

} // namespace kv
