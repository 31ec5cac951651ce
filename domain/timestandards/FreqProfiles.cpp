/*
 * Registers the frequency profile classes with their lists, and the frequency record that ties an
 * object to one profile, and fills both from table rows. The object type of the owning set decides
 * which profile class is used, on loading as well as when a frequency resolves its profile.
 * Profiles have to be in the set's list before frequencies are loaded, because each frequency row
 * is matched to a profile by user ID and skipped when none is found. Those matches go through one
 * lookup per thread, which remembers earlier answers for as long as the profile list keeps its
 * items, order and IDs. Property setters report a change through Update, while the load methods
 * write the fields directly.
 */
#include "domain/timestandards/FreqProfiles.h"
#include "domain/core/AssignChanged.h"
#include "domain/core/BulkPooled.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/Proxies.h"
#include "domain/core/RowBinding.h"
#include "domain/timestandards/ObjectFreqRows.h"
#include "domain/timestandards/ObjectSet.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>

namespace kv {

// Every kind's profiles are rows of one table, whose lists load every column with the keys.
#define KV_FREQ_PROPS(C)                                                                           \
    kv::Published("UserID", &C::GetUserID, &C::SetUserID).StoredAs("ID"),                             \
    kv::Published("Text", &C::GetText, &C::SetText).StoredAs("Name")                               \
        .StoredIn(TFieldType::ftString, 50).LoadedDirectly().ColumnAt(2),                          \
    kv::Published("Comment", &C::GetComment, &C::SetComment)                                       \
        .StoredIn(TFieldType::ftMemo, 120).LoadedDirectly().ColumnAt(3)

KV_IMPLEMENT_CLASS(TFreqProfile, TGridObject, KV_FACTORY(TFreqProfile), KV_FREQ_PROPS(TFreqProfile))
#undef KV_FREQ_PROPS
KV_IMPLEMENT_CLASS(TInventoryFreq, TFreqProfile, KV_FACTORY(TInventoryFreq))
KV_IMPLEMENT_CLASS(TFloorFreq, TFreqProfile, KV_FACTORY(TFloorFreq))
KV_IMPLEMENT_CLASS(TWallFreq, TFreqProfile, KV_FACTORY(TWallFreq))
KV_IMPLEMENT_CLASS(TCeilingFreq, TFreqProfile, KV_FACTORY(TCeilingFreq))
KV_IMPLEMENT_CLASS(TWindowFreq, TFreqProfile, KV_FACTORY(TWindowFreq))
KV_IMPLEMENT_CLASS(TSuppTimeFreq, TFreqProfile, KV_FACTORY(TSuppTimeFreq))
KV_IMPLEMENT_CLASS(TOutDoorFreq, TFreqProfile, KV_FACTORY(TOutDoorFreq))
KV_IMPLEMENT_CLASS(TFreqProfileList, TBaseList, KV_FACTORY(TFreqProfileList))
KV_IMPLEMENT_CLASS(TInventoryFreqList, TFreqProfileList, KV_FACTORY(TInventoryFreqList))
KV_IMPLEMENT_CLASS(TFloorFreqList, TFreqProfileList, KV_FACTORY(TFloorFreqList))
KV_IMPLEMENT_CLASS(TWallFreqList, TFreqProfileList, KV_FACTORY(TWallFreqList))
KV_IMPLEMENT_CLASS(TCeilingFreqList, TFreqProfileList, KV_FACTORY(TCeilingFreqList))
KV_IMPLEMENT_CLASS(TWindowFreqList, TFreqProfileList, KV_FACTORY(TWindowFreqList))
KV_IMPLEMENT_CLASS(TSuppTimeFreqList, TFreqProfileList, KV_FACTORY(TSuppTimeFreqList))
KV_IMPLEMENT_CLASS(TOutDoorFreqList, TFreqProfileList, KV_FACTORY(TOutDoorFreqList))
// The columns besides the keys, at their places in the table.
KV_IMPLEMENT_CLASS(TObjectFreq, TObjectsetRef, KV_FACTORY(TObjectFreq),
                   kv::Published<TObjectFreq, QString, const QString &>("UserID", &TObjectFreq::GetUserID, &TObjectFreq::SetUserID)
                       .StoredAs("FreqProfileID"),
                   kv::Published("FreqProfile", &TObjectFreq::GetFreqProfile, &TObjectFreq::SetFreqProfile),
                   kv::Published("FrequencyType", &TObjectFreq::GetFrequencyType, &TObjectFreq::SetFrequencyType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(4),
                   kv::Published("Locked", &TObjectFreq::GetLocked, &TObjectFreq::SetLocked)
                       .StoredAs("LockedFrequencyType").StoredIn(TFieldType::ftBoolean).ColumnAt(1),
                   kv::Published("MultiplyDivide", &TObjectFreq::GetMultiplyDivide, &TObjectFreq::SetMultiplyDivide)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(2),
                   kv::Published("PeriodType", &TObjectFreq::GetPeriodType, &TObjectFreq::SetPeriodType)
                       .StoredAs("FreqPeriodType").StoredIn(TFieldType::ftSmallint).ColumnAt(5))
KV_IMPLEMENT_CLASS(TObjectFreqList, TBaseList, KV_FACTORY(TObjectFreqList))

const TClassInfo &FreqProfileClassOf(TObjectType Type)
{
    // Any type without a case gets the inventory class, the same one callers receive when they
    // have no set and pass otInventory.
    switch (Type) {
    case TObjectType::otFloor: return TFloorFreq::StaticClassInfo();
    case TObjectType::otWall: return TWallFreq::StaticClassInfo();
    case TObjectType::otCeiling: return TCeilingFreq::StaticClassInfo();
    case TObjectType::otWindow: return TWindowFreq::StaticClassInfo();
    case TObjectType::otSuppTime: return TSuppTimeFreq::StaticClassInfo();
    case TObjectType::otOutdoor: return TOutDoorFreq::StaticClassInfo();
    default: return TInventoryFreq::StaticClassInfo();
    }
}

namespace {

// CheckObject compares these names as text with an import line. A new profile kind needs its name
// here as well as a case in FreqProfileClassOf; otherwise lists of the other kinds refuse its
// lines.
const char *const kProfileClasses[] = {"TInventoryFreq", "TFloorFreq", "TWallFreq", "TCeilingFreq",
                                       "TWindowFreq", "TSuppTimeFreq", "TOutDoorFreq"};

// The quotes make the match cover a whole name: "TFloorFreq" in quotes is not found in a line that
// holds "TFloorFreqList" in quotes.
QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

} // namespace

// --- TFreqProfileList ----------------------------------------------------------------------------

bool TFreqProfileList::CheckObject(TImportModifyer &Modifyer)
{
    // A line naming the list's own class takes the normal base check. A line naming another
    // profile kind is converted instead of refused: "TWallFreq" arriving at a list of TFloorFreq
    // has its class exchanged for TFloorFreq and is accepted without the base check. A line that
    // names no profile class is refused.
    const TClassInfo *own = GetProxyBase().GetObjectClass();
    const QString line = Modifyer.GetSelected();
    if (own && line.contains(quoted(own->ClassName)))
        return TBaseList::CheckObject(Modifyer);
    for (const char *name : kProfileClasses)
        if (line.contains(quoted(QLatin1String(name)))) {
            // Without an item class there is nothing to convert the line to.
            if (!own)
                return false;
            Modifyer.ExchangeClass(own->ClassName);
            return true;
        }
    return false;
}

// Reads one row into the profile with the same IDX, refreshing it in place so that frequencies
// pointing at it keep their pointer. The list parameter is ignored; the profile goes into this
// list.
void TFreqProfileList::AddFreqProfileFromDbTable(TDataBaseTable &Table, TBaseList *, int Row)
{
    const std::int32_t idx = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("IDX")));
    auto *set = dynamic_cast<TObjectBaseSet *>(OwnerRef());
    const TClassInfo &cls = FreqProfileClassOf(set ? set->GetObjectType() : TObjectType::otInventory);
    auto *profile = dynamic_cast<TFreqProfile *>(TBaseList::GetItemByID(idx, true));
    // The class has to match exactly. A profile found under this IDX but of another kind is not
    // reused, and a new instance of the set's kind is created.
    const bool isNew = !profile || profile->ClassType() != &cls;
    if (isNew)
        profile = static_cast<TFreqProfile *>(TBaseObject::CreateInstance(cls, nullptr, idx));
    // The bracket stays open until all columns are in, so that loading does not count as editing;
    // the loaded mark follows once it is closed.
    profile->BeginInit();
    profile->SetOwner(OwnerRef());
    profile->SetOwnerList(this);
    profile->SetUserIDEx(Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("ID"))));
    profile->SetTextEx(Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("Name"))));
    profile->SetComment(Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("Comment"))));
    profile->EndInit();
    profile->SetLoaded(true);
    // A refreshed profile is already a member, so only a new one is added, inside an init bracket
    // of the list itself.
    if (isNew && !ItemExists(profile)) {
        BeginInit();
        Add(profile, false);
        EndInit();
    }
}

// --- TObjectFreq ---------------------------------------------------------------------------------

KV_BULK_POOLED(TObjectFreq)

TObjectFreq::~TObjectFreq()
{
    FreeObject(m_freqProfile);
}

const TClassInfo &TObjectFreq::GetFreqClass() const
{
    // A frequency outside any set is treated as an inventory frequency.
    const TObjectBaseSet *set = GetObjectSet();
    return FreqProfileClassOf(set ? set->GetObjectType() : TObjectType::otInventory);
}

// Resolves the profile on demand, so a read can fill m_freqProfile; hence the const_cast. The
// class and the set are passed along because they determine which profile is meant.
TFreqProfile *TObjectFreq::GetFreqProfile() const
{
    auto *self = const_cast<TObjectFreq *>(this);
    self->CreateAssociation(GetFreqClass(), m_freqProfile, GetObjectSet());
    // A profile with OID -1 that is not an empty instance takes over this record's user ID, which
    // keeps the two in step.
    if (m_freqProfile && m_freqProfile->GetOID() == -1 && !m_freqProfile->GetEmptyInstance()) {
        self->BeginInit();
        m_freqProfile->SetUserIDEx(GetUserIDEx());
        self->EndInit();
    }
    return static_cast<TFreqProfile *>(m_freqProfile);
}

void TObjectFreq::SetFreqProfile(TFreqProfile *Value)
{
    // The user ID and the profile are changed together; a null Value empties the ID and clears the
    // association.
    Init();
    SetUserIDEx(Value ? Value->GetUserID() : QString());
    SetAssociation(m_freqProfile, Value);
}

// The loading counterpart of SetFreqProfile: it calls neither Init nor Update, so the caller
// supplies the init bracket, as LoadObjectFreqRows does.
void TObjectFreq::LoadFreqProfile(TFreqProfile *Value)
{
    SetUserIDEx(Value ? Value->GetUserID() : QString());
    FreeObject(m_freqProfile);
    m_freqProfile = Value;
    // The field is a plain pointer, so this record asks to be told when the profile goes away;
    // Notification and DropReference then deal with the field.
    if (Value)
        FreeNotification(Value);
}

// Bypasses the setters below, so neither Init nor Update runs and the record is not reported as
// changed.
void TObjectFreq::LoadFields(bool Locked, std::int32_t MultiplyDivide, TFreqPeriodType FrequencyType, TPeriodType PeriodType)
{
    m_locked = Locked;
    m_multiplyDivide = MultiplyDivide;
    m_frequencyType = FrequencyType;
    m_periodType = PeriodType;
}

// In these four setters Init comes before the comparison, so that the old value is in place when
// it is compared. Assigning an equal value does not reach Update.
void TObjectFreq::SetFrequencyType(TFreqPeriodType Value) { Init(); if (assignChanged(m_frequencyType, Value)) Update(); }
void TObjectFreq::SetLocked(bool Value) { Init(); if (assignChanged(m_locked, Value)) Update(); }
void TObjectFreq::SetMultiplyDivide(std::int32_t Value) { Init(); if (assignChanged(m_multiplyDivide, Value)) Update(); }
void TObjectFreq::SetPeriodType(TPeriodType Value) { Init(); if (assignChanged(m_periodType, Value)) Update(); }

// Copies from Source into this record, despite the name. A source of another class only gets the
// base treatment.
void TObjectFreq::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TObjectFreq *>(Source)) {
        // The lock, factor and both kinds.
        CopyStoredProperties(*src, *this);
        // A profile of another set is resolved within this frequency's set on the next read.
        TFreqProfile *profile = src->GetFreqProfile();
        // An empty instance merely stands in for a profile, so it is passed on as null rather than
        // linked.
        SetFreqProfile(profile && !profile->GetEmptyInstance() ? profile : nullptr);
    }
    TObjectsetRef::AssignTo(Source);
}

void TObjectFreq::Notification(TBaseObject *Partner, TOperation Operation)
{
    // Only a removal or a swap changes the field; the set is looked up for those alone.
    if (Partner && Partner == m_freqProfile &&
        (Operation == TOperation::opRemove || Operation == TOperation::opAccChange))
        ChangeAssociation(m_freqProfile, Partner, Operation, GetObjectSet());
    // The base is told about every partner, whether or not it was the profile.
    TObjectsetRef::Notification(Partner, Operation);
}

void TObjectFreq::DropReference(TBaseObject *Partner)
{
    TObjectsetRef::DropReference(Partner);
    // Only forgets the pointer; unlike ClearAssociations, it does not call FreeObject on the
    // partner.
    if (Partner == m_freqProfile)
        m_freqProfile = nullptr;
}

void TObjectFreq::SetUserID(const QString &Value)
{
    // Acts only on a real change outside loading: going from "a1" to "A1" leaves the profile
    // alone. A profile with a negative OID that is not an empty instance is renamed in place. Any
    // other is replaced by an empty object carrying the new ID, because a stored profile can be
    // shared by several frequencies and renaming it would affect them all.
    if (!GetInitializing() && Value.compare(GetUserIDEx(), Qt::CaseInsensitive) != 0 && m_freqProfile) {
        if (m_freqProfile->GetOID() < 0 && !m_freqProfile->GetEmptyInstance()) {
            m_freqProfile->SetUserIDEx(Value);
        } else {
            FreeObject(m_freqProfile);
            m_freqProfile = CreateEmptyObject(&GetFreqClass(), Value);
        }
    }
    // Comes last because the test above needs the old ID; the new spelling is stored even when
    // only the case differs.
    TObjectsetRef::SetUserID(Value);
}

void TObjectFreq::ClearAssociations()
{
    TObjectsetRef::ClearAssociations();
    FreeObject(m_freqProfile);
}

// --- TObjectFreqList -----------------------------------------------------------------------------

KV_BULK_POOLED(TObjectFreqList)

TObjectFreq *TObjectFreqList::FindItem(const TFreqProfile *Profile)
{
    if (!Profile)
        return nullptr;
    // The comparison is exact, including case, and the first match wins.
    const QString id = Profile->GetUserID();
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItems(i)->GetUserID() == id)
            return GetItems(i);
    return nullptr;
}

void TObjectFreqList::DeleteFreqProfile(TFreqProfile *Profile)
{
    // Runs backwards so that an item leaving the list on Delete does not shift the ones still to
    // be visited. Unlike FindItem, this compares the resolved profile object, not its ID.
    for (int i = GetCount() - 1; i >= 0; --i) {
        TObjectFreq *freq = GetItems(i);
        if (freq->GetFreqProfile() == Profile)
            freq->Delete();
    }
}

// Column positions are looked up by name once, so the row loop can use indexes.
TObjectFreqColumns::TObjectFreqColumns(const TDataBaseTable &Table)
    : IDX(Table.FieldIndexByName(QStringLiteral("IDX"))), Profile(Table.FieldIndexByName(QStringLiteral("FreqProfileID"))),
      SetID(Table.FieldIndexByName(QStringLiteral("SetID"))), ObjectID(Table.FieldIndexByName(QStringLiteral("ObjectID"))),
      MethodID(Table.FieldIndexByName(QStringLiteral("MethodID")))
{
}

// True only for the same list with the same items in the same order and with the same user IDs.
// Equal item sequences also guarantee that m_ids has an entry for each index used below.
bool TUserIDLookup::unchanged(const TBaseList &List) const
{
    const TBaseList::TItems &items = List.RawItems();
    if (&List != m_list || items != m_items)
        return false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetUserIDEx() != m_ids[i])
            return false;
    return true;
}

void TUserIDLookup::remember(const TBaseList &List)
{
    m_list = &List;
    m_items.assign(List.RawItems().begin(), List.RawItems().end());
    m_ids.clear();
    for (TBaseObject *item : m_items)
        m_ids.push_back(item->GetUserIDEx());
    // Earlier answers belong to the earlier snapshot, so they go with it.
    m_found.clear();
}

void TUserIDLookup::Check(const TBaseList &List)
{
    if (!unchanged(List))
        remember(List);
}

TBaseObject *TUserIDLookup::Find(TBaseList &List, const QString &UserID)
{
    // Only the list's identity is tested here; comparing all items on each call would cost as much
    // as a search. Callers therefore run Check first and leave the list alone between calls.
    if (&List != m_list)
        remember(List);
    // Misses are remembered too, as null. With an unchanged list whose items all have IDs, 200
    // rows naming 3 different profiles search the list 3 times.
    for (const auto &[id, item] : m_found)
        if (id == UserID)
            return item;
    TBaseObject *item = List.GetItemByID(UserID);
    // The search may have sorted the list: what was found before holds only for the order it saw.
    if (!unchanged(List))
        remember(List);
    // An item without a user ID would be looked up by what its row holds: nothing is kept then.
    if (std::none_of(m_ids.begin(), m_ids.end(), [](const QString &id) { return id.isEmpty(); }))
        m_found.emplace_back(UserID, item);
    return item;
}

namespace {

// One lookup for the rows of every object: the loads of a set's objects follow one another.
TUserIDLookup &profileLookup()
{
    // Each thread has its own lookup, so no locking is needed. It outlives a single load, which is
    // why TFreqProfileLookup checks it against the list on construction.
    thread_local TUserIDLookup lookup;
    return lookup;
}

} // namespace

TFreqProfileLookup::TFreqProfileLookup(TBaseList *Profiles) : m_profiles(Profiles)
{
    if (Profiles)
        profileLookup().Check(*Profiles);
}

TFreqProfile *TFreqProfileLookup::Find(const QString &UserID)
{
    // The cast relies on the list holding nothing but profiles. Without a list nothing is found,
    // so LoadObjectFreqRows skips every row.
    return m_profiles ? static_cast<TFreqProfile *>(profileLookup().Find(*m_profiles, UserID)) : nullptr;
}

// Loads the rows from First up to, but not including, Last.
void LoadObjectFreqRows(TObjectFreqList &List, const TDataBaseTable &Table, const TObjectFreqColumns &Columns,
                        int First, int Last, TFreqProfileLookup &Profiles)
{
    const TRowBinding &properties = Table.Binding(TObjectFreq::StaticClassInfo(), {"FreqProfileID"});
    for (int row = First; row < Last; ++row) {
        TFreqProfile *profile = Profiles.Find(Table.GetFieldAsString(row, Columns.Profile));
        // A row whose profile is not in the list yields no frequency at all.
        if (!profile)
            continue;
        const std::int32_t idx = Table.GetFieldAsInteger(row, Columns.IDX);
        auto *freq = static_cast<TObjectFreq *>(TBaseObject::CreateInstance(TObjectFreq::StaticClassInfo(), nullptr, idx));
        freq->BeginInit();
        freq->SetOwner(List.OwnerRef());
        freq->SetOwnerList(&List);
        freq->SetOIDEx(idx);
        // The user ID is taken from the profile found, not from the row's text.
        freq->LoadFreqProfile(profile);
        // Inside the init bracket the setters store without writing.
        properties.Load(Table, row, *freq);
        freq->EndInit();
        freq->SetLoaded(true);
        if (!List.ItemExists(freq))
            List.Add(freq, false);
    }
}

void TObjectFreqList::AddObjectFreqObjectsFromDbTable(TBaseObject *Object, TDataBaseTable &Table)
{
    BeginInit();
    // Closes the bracket on the early return below as well as when a load throws.
    const auto endInit = OnScopeExit([this] { EndInit(); });
    // This return leaves the loaded mark as it was, whereas a filled table without matching rows
    // still reaches SetLoaded at the end.
    if (Table.RowCount() == 0 || !Object)
        return;
    auto *set = dynamic_cast<TObjectBaseSet *>(Object->GetOwner());
    TFreqProfileLookup profiles(set ? set->GetFreqProfileList() : nullptr);
    // Without a set the search uses 0 as the set's key, and the lookup has no profiles to offer.
    const std::int32_t setOID = set ? set->GetOID() : 0;
    const QString objectID = Object->GetUserID().toUpper();
    const QString methodID = OwnerRef() ? OwnerRef()->GetUserIDEx().toUpper() : QString();
    const TObjectFreqColumns columns(Table);
    const QString fSet = QStringLiteral("SetID"), fObject = QStringLiteral("ObjectID"), fMethod = QStringLiteral("MethodID");
    const int first = Table.FindFirstRow(setOID, objectID, methodID, fSet, fObject, fMethod);
    int last = first;
    // Steps one row per further match, so the matching rows must lie next to each other. With
    // matches in rows 5, 6 and 7, first is 5, last ends at 7, and the load gets the range 5 to 8
    // with 8 excluded. If nothing matches, first is negative and the loop does not run.
    while (last >= 0 && Table.FindNextRow(last, setOID, objectID, methodID, fSet, fObject, fMethod) >= 0)
        ++last;
    if (first >= 0)
        LoadObjectFreqRows(*this, Table, columns, first, last + 1, profiles);
    SetLoaded(true);
}

} // namespace kv
