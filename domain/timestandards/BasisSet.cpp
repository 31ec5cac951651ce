/*
 * Registers the basis set class and its list with the property system and implements their
 * behaviour: links to object sets, a calendar and a period profile, plain stored values, and eight
 * lists made on demand. Reads go through EnsureInit and writes through Init before they touch a
 * field; the plain setters then call Update only when the value changed. Object sets sit in slots
 * indexed by object type minus one and are resolved when read, so a slot can hold a placeholder.
 * The calendar and period profile are bare pointers kept valid by free notifications, which is why
 * Notification, DropReference and ClearAssociations each have to handle them. The basis set list
 * adds linear searches by OID and user ID.
 */
#include "domain/timestandards/BasisSet.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/PDInterface.h"
#include "domain/core/TreeModifyers.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Each stored field declares its column at its place in the table; the object sets, the calendar
// and the period profile are references the mapper moves.
#define KV_TIME_SET_PROP(Prefix, Place)                                                            \
    kv::Published("TimeSetID_" #Prefix, &TBasisSet::GetTimeSetID_##Prefix, &TBasisSet::SetTimeSetID_##Prefix) \
        .StoredIn(TFieldType::ftSmallint)                                                          \
        .ColumnAt(Place)
// One use fills two neighbouring columns: the multiply/divide value at Place and the period type
// at Place + 1. KV_SPLIT_PROPS(Periodic2, 26) therefore takes 26 and 27, and the next use must
// start at 28 or later. StoredAs gives the shorter stored names, such as FreqSplitMDPeriodic2.
#define KV_SPLIT_PROPS(Name, Place)                                                                \
    kv::Published("FreqSplitMultiplyDivide" #Name, &TBasisSet::GetFreqSplitMultiplyDivide##Name,   \
                  &TBasisSet::SetFreqSplitMultiplyDivide##Name)                                    \
        .StoredAs("FreqSplitMD" #Name)                                                             \
        .StoredIn(TFieldType::ftInteger)                                                           \
        .ColumnAt(Place),                                                                          \
        kv::Published("FreqSplitFreqPeriodType" #Name, &TBasisSet::GetFreqSplitFreqPeriodType##Name, \
                      &TBasisSet::SetFreqSplitFreqPeriodType##Name)                                \
            .StoredAs("FreqSplitFPT" #Name)                                                        \
            .StoredIn(TFieldType::ftInteger)                                                       \
            .ColumnAt(Place + 1)

// The column numbers, not the order of the entries, give the place in the table. They don't follow
// one pattern: the rounds run Spring 21, Periodic2 22, Periodic1 23, while the splits run
// Periodic1 24, Periodic2 26, Spring 28. Entries without StoredIn, such as the object sets and the
// two profiles, declare no column here, so AssignTo copies them by hand.
KV_IMPLEMENT_CLASS(TBasisSet, TBaseObject, KV_FACTORY(TBasisSet),
                   kv::Published("Comment", &TBasisSet::GetComment, &TBasisSet::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(13),
                   kv::Published("UserID", &TBasisSet::GetUserID, &TBasisSet::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TBasisSet::GetText, &TBasisSet::SetText).StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(2),
                   kv::PublishedReadOnly("BasisModelList", &TBasisSet::GetBasisModelList),
                   kv::PublishedReadOnly("CalendarData", &TBasisSet::GetCalendarData),
                   kv::Published("CalendarProfile", &TBasisSet::GetCalendarProfile, &TBasisSet::SetCalendarProfile),
                   kv::Published("CalendarYear", &TBasisSet::GetCalendarYear, &TBasisSet::SetCalendarYear)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(18),
                   kv::Published("CeiObjectSet", &TBasisSet::GetCeiObjectSet, &TBasisSet::SetCeiObjectSet),
                   kv::Published("FloObjectSet", &TBasisSet::GetFloObjectSet, &TBasisSet::SetFloObjectSet),
                   kv::Published("InvObjectSet", &TBasisSet::GetInvObjectSet, &TBasisSet::SetInvObjectSet),
                   kv::Published("OutObjectSet", &TBasisSet::GetOutObjectSet, &TBasisSet::SetOutObjectSet),
                   kv::Published("PeriodProfile", &TBasisSet::GetPeriodProfile, &TBasisSet::SetPeriodProfile),
                   kv::PublishedReadOnly("QualityProfileList", &TBasisSet::GetQualityProfileList),
                   kv::PublishedReadOnly("AdditionalRequirementList", &TBasisSet::GetAdditionalRequirementList),
                   kv::PublishedReadOnly("RoomGrpList", &TBasisSet::GetRoomGrpList),
                   kv::PublishedReadOnly("ServiceProfileList", &TBasisSet::GetServiceProfileList),
                   kv::Published("SupObjectSet", &TBasisSet::GetSupObjectSet, &TBasisSet::SetSupObjectSet),
                   KV_TIME_SET_PROP(Cei, 6), KV_TIME_SET_PROP(Flo, 5), KV_TIME_SET_PROP(Inv, 3), KV_TIME_SET_PROP(Out, 7),
                   KV_TIME_SET_PROP(Sup, 4), KV_TIME_SET_PROP(Wal, 8), KV_TIME_SET_PROP(Win, 9),
                   kv::Published("WalObjectSet", &TBasisSet::GetWalObjectSet, &TBasisSet::SetWalObjectSet),
                   kv::Published("WinObjectSet", &TBasisSet::GetWinObjectSet, &TBasisSet::SetWinObjectSet),
                   kv::Published("RoundsPerYearPeriodic1", &TBasisSet::GetRoundsPerYearPeriodic1,
                                 &TBasisSet::SetRoundsPerYearPeriodic1)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(23),
                   kv::Published("RoundsPerYearPeriodic2", &TBasisSet::GetRoundsPerYearPeriodic2,
                                 &TBasisSet::SetRoundsPerYearPeriodic2)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(22),
                   kv::Published("RoundsPerYearSpring", &TBasisSet::GetRoundsPerYearSpring,
                                 &TBasisSet::SetRoundsPerYearSpring)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(21),
                   KV_SPLIT_PROPS(Periodic1, 24), KV_SPLIT_PROPS(Periodic2, 26), KV_SPLIT_PROPS(Spring, 28),
                   kv::PublishedReadOnly("NIRImpurityList", &TBasisSet::GetNIRImpurityList),
                   kv::PublishedReadOnly("NIRRiscPointList", &TBasisSet::GetNIRRiscPointList),
                   kv::PublishedReadOnly("NIRHygieneProfileList", &TBasisSet::GetNIRHygieneProfileList))
KV_IMPLEMENT_CLASS(TBasisSetList, TBaseList, KV_FACTORY(TBasisSetList))
#undef KV_TIME_SET_PROP
#undef KV_SPLIT_PROPS

namespace {

// Maps an object type to the class its slot is resolved with. The default branch stands for
// otInventory, because ObjectSet rejects types outside the range before it calls this.
const TClassInfo &setClassOf(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otFloor: return TFloorObjectSet::StaticClassInfo();
    case TObjectType::otWall: return TWallObjectSet::StaticClassInfo();
    case TObjectType::otCeiling: return TCeilingObjectSet::StaticClassInfo();
    case TObjectType::otSuppTime: return TSuppTimeObjectSet::StaticClassInfo();
    case TObjectType::otWindow: return TWindowObjectSet::StaticClassInfo();
    case TObjectType::otOutdoor: return TOutdoorObjectSet::StaticClassInfo();
    default: return TInventoryObjectSet::StaticClassInfo();
    }
}

// Guards each access to the seven-slot arrays, which are indexed by type minus one. It relies on
// the object types being numbered without gaps from otInventory (1) to otOutdoor (7); a new type
// at either end needs this range, the array sizes and setClassOf changed together.
bool validType(TObjectType Type)
{
    return Type >= TObjectType::otInventory && Type <= TObjectType::otOutdoor;
}

// The list classes in the order of TListKind.
const TClassInfo &listClassOf(int Kind)
{
    // The typed getters cast the result of list() without a check, so an entry out of step with
    // TListKind would give them a list of the wrong class. There is no bounds check either: Kind
    // must be below ListCount.
    static const TClassInfo *const classes[] = {
        &TBasisModelList::StaticClassInfo(), &TQualityProfileList::StaticClassInfo(),
        &TAdditionalRequirementList::StaticClassInfo(), &TRoomGrpList::StaticClassInfo(),
        &TServiceProfileList::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo(),
        &TNIRRiscPointList::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo()};
    return *classes[Kind];
}

} // namespace

TBasisSet::TBasisSet(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID)
{
    // Value initialisation alone would leave the numeric value zero here; the fill makes "no
    // period type" the start value whatever number that enumerator has.
    m_splitType.fill(TFreqPeriodType::fptNoPeriodType);
}

TBasisSet::~TBasisSet()
{
    // The object set slots are released with FreeObject, while the calendar and period profile are
    // only unlinked, which also withdraws this object's free notifications from them. The eight
    // lists need no code: their owning members free them after this body.
    for (TRef &ref : m_objectSets)
        FreeObject(ref);
    setLinked(m_calendarProfile, nullptr);
    setLinked(m_periodProfile, nullptr);
}

// --- Object sets and time sets -------------------------------------------------------------------

TObjectBaseSet *TBasisSet::ObjectSet(TObjectType Type) const
{
    // The range check has to come before the index is computed: a type of 0 minus one would wrap
    // around to a huge unsigned index.
    if (!validType(Type))
        return nullptr;
    EnsureInit();
    TRef &ref = m_objectSets[std::size_t(Type) - 1];
    if (!ref)
        return nullptr;
    // Resolving may replace what the slot holds, so a const read can change the slot; that is why
    // m_objectSets is mutable and ref is tested again afterwards.
    const_cast<TBasisSet *>(this)->CreateAssociation(setClassOf(Type), ref, nullptr);
    // A link that still has a negative OID or is an empty instance counts as unresolved and reads
    // as nullptr. ObjectSetID can still tell the user ID of a link hidden for its negative OID.
    return ref && ref->GetOID() >= 0 && !ref->GetEmptyInstance() ? static_cast<TObjectBaseSet *>(ref) : nullptr;
}

QString TBasisSet::ObjectSetID(TObjectType Type) const
{
    // Going through ObjectSet first gives the slot a chance to resolve, so the ID comes from the
    // real set when there is one.
    if (TObjectBaseSet *set = ObjectSet(Type))
        return set->GetUserID();
    // ObjectSet returns nullptr both for an invalid type and for an unresolved link, so the type
    // must be checked again before the slot is indexed.
    if (!validType(Type))
        return {};
    const TRef &ref = m_objectSets[std::size_t(Type) - 1];
    return ref && !ref->GetEmptyInstance() ? ref->GetUserID() : QString();
}

void TBasisSet::SetObjectSet(TObjectType Type, TObjectBaseSet *Value)
{
    if (!validType(Type))
        return;
    Init();
    // The slot is the type minus one, so otOutdoor (7) goes to index 6. The set's own object type
    // is not compared with Type; SetObjecSet is the way in that takes the type from the set
    // itself.
    SetAssociation(m_objectSets[std::size_t(Type) - 1], Value);
}

void TBasisSet::LoadObjectSet(TObjectType Type, TRefValue Value)
{
    if (!validType(Type))
        return;
    Init();
    // The value is moved on, so its ownership passes out of the caller's hands along with the
    // reference.
    SetAssociation(m_objectSets[std::size_t(Type) - 1], std::move(Value));
}

void TBasisSet::SetObjecSet(TObjectBaseSet *Value)
{
    // The slot is chosen by asking the set for its type, so null is ignored here and can't be used
    // to clear a slot; SetObjectSet takes the type separately.
    if (Value)
        SetObjectSet(Value->GetObjectType(), Value);
}

std::uint8_t TBasisSet::GetTimeID(TObjectType Type) const
{
    // 0 is also the start value of each slot, so callers can't tell an invalid type from a time
    // set that was not chosen.
    if (!validType(Type))
        return 0;
    EnsureInit();
    return m_timeSets[std::size_t(Type) - 1];
}

void TBasisSet::SetTimeID(TObjectType Type, std::uint8_t Value)
{
    if (!validType(Type))
        return;
    Init();
    // Update runs only when assignChanged reports a change, so writing the same time set again
    // does not mark the object as updated.
    if (assignChanged(m_timeSets[std::size_t(Type) - 1], Value))
        Update();
}

// --- Calendar and period profile -----------------------------------------------------------------

void TBasisSet::setLinked(TBaseObject *&Ref, TBaseObject *Value)
{
    // Leaving early for the same pointer avoids withdrawing and renewing a registration that is
    // already right.
    if (Ref == Value)
        return;
    // The old partner must be deregistered before Ref is overwritten, since Ref is what identifies
    // it. Null is allowed on both sides, so passing nullptr simply unlinks. Update is left to the
    // callers, because the destructor and ClearAssociations unlink without it.
    if (Ref)
        RemoveFreeNotification(Ref);
    Ref = Value;
    if (Value)
        FreeNotification(Value);
}

TCalendarProfile *TBasisSet::GetCalendarProfile() const
{
    EnsureInit();
    return static_cast<TCalendarProfile *>(m_calendarProfile);
}

void TBasisSet::SetCalendarProfile(TCalendarProfile *Value)
{
    // Init runs before the comparison, so that Value is compared with the state Init leaves behind
    // and not with an earlier one.
    Init();
    if (Value == m_calendarProfile)
        return;
    setLinked(m_calendarProfile, Value);
    Update();
}

std::int32_t TBasisSet::GetCalendarYear() const { EnsureInit(); return m_calendarYear; }

void TBasisSet::SetCalendarYear(std::int32_t Value)
{
    Init();
    if (assignChanged(m_calendarYear, Value))
        Update();
}

TCalendarData *TBasisSet::GetCalendarData() const
{
    TCalendarProfile *calendar = GetCalendarProfile();
    // The year is looked up anew on each call, so a change of calendar or year takes effect at the
    // next read without any cached data to reset.
    return calendar ? calendar->GetCalendarDataList()->FindCalendarData(GetCalendarYear()) : nullptr;
}

TPeriodProfile *TBasisSet::GetPeriodProfile() const
{
    EnsureInit();
    auto *profile = static_cast<TPeriodProfile *>(m_periodProfile);
    if (!profile)
        return nullptr;
    // Profiles are shared by basis sets and customers of other years: the year figures live in
    // this basis set's own view, so that no other holder's read changes them.
    TPeriodProfile *view = profile->ForHolder(this);
    // The days are recalculated only outside initialising and updating, and only with a calendar;
    // otherwise the view is returned with the figures it already has.
    if (!GetInitializing() && !GetUpdating() && GetCalendarProfile())
        view->CalculateDays(GetCalendarData());
    return view;
}

void TBasisSet::SetPeriodProfile(TPeriodProfile *Value)
{
    Init();
    // GetPeriodProfile hands out a view, so a value read from this or another basis set has to be
    // turned back into its source first. The link then points to the shared profile, and writing
    // back what was just read compares equal and changes nothing.
    TBaseObject *stored = Value ? Value->Source() : nullptr;
    if (stored == m_periodProfile)
        return;
    setLinked(m_periodProfile, stored);
    Update();
}

// --- Plain values --------------------------------------------------------------------------------

void TBasisSet::setReal(int I, double Value)
{
    // Index 0 is Periodic1, 1 is Periodic2 and 2 is the spring clean, here and in the two split
    // arrays. The index is not checked; the header's accessors pass these constants.
    Init();
    if (assignChanged(m_rounds[std::size_t(I)], Value))
        Update();
}

void TBasisSet::setSplitMD(int I, std::int16_t Value)
{
    Init();
    if (assignChanged(m_splitMD[std::size_t(I)], Value))
        Update();
}

void TBasisSet::setSplitType(int I, TFreqPeriodType Value)
{
    Init();
    if (assignChanged(m_splitType[std::size_t(I)], Value))
        Update();
}

// --- Owned lists ---------------------------------------------------------------------------------

TBaseList *TBasisSet::list(TListKind Kind) const
{
    TOwned<TBaseList> &l = m_lists[Kind];
    // A list is made on its first request, even from a const getter, which is why m_lists is
    // mutable. Callers therefore never get nullptr for a list that has not been used yet.
    if (!l) {
        const TClassInfo &cls = listClassOf(Kind);
        auto *made = static_cast<TBaseList *>(cls.Factory());
        // The class factory takes no owner, so the list is tied to this basis set before anyone
        // can see it.
        made->SetOwner(const_cast<TBasisSet *>(this));
        l.reset(made);
    }
    return l.get();
}

TBasisModelList *TBasisSet::GetBasisModelList() const { return static_cast<TBasisModelList *>(list(lkBasisModel)); }
TQualityProfileList *TBasisSet::GetQualityProfileList() const { return static_cast<TQualityProfileList *>(list(lkQualityProfile)); }
TAdditionalRequirementList *TBasisSet::GetAdditionalRequirementList() const
{
    return static_cast<TAdditionalRequirementList *>(list(lkAdditionalRequirement));
}
TRoomGrpList *TBasisSet::GetRoomGrpList() const { return static_cast<TRoomGrpList *>(list(lkRoomGrp)); }
TServiceProfileList *TBasisSet::GetServiceProfileList() const { return static_cast<TServiceProfileList *>(list(lkServiceProfile)); }
TNIRImpurityList *TBasisSet::GetNIRImpurityList() const { return static_cast<TNIRImpurityList *>(list(lkNIRImpurity)); }
TNIRRiscPointList *TBasisSet::GetNIRRiscPointList() const { return static_cast<TNIRRiscPointList *>(list(lkNIRRiscPoint)); }
TNIRHygieneProfileList *TBasisSet::GetNIRHygieneProfileList() const
{
    return static_cast<TNIRHygieneProfileList *>(list(lkNIRHygieneProfile));
}

TBaseList *TBasisSet::GetHygienicRoomTypeList() const
{
    return TPDList::GetInstance()->GetHygienicRoomTypeList();
}

TBaseList *TBasisSet::GetObjectListByClass(const TClassInfo &ListClass) const
{
    // Classes are compared by the address of their class info, so only an exact match counts and a
    // class derived from one of the eight is not found. Only the list that matches is created.
    for (int k = 0; k < ListCount; ++k)
        if (&listClassOf(k) == &ListClass)
            return list(TListKind(k));
    return nullptr;
}

// --- Overrides -----------------------------------------------------------------------------------

void TBasisSet::AddChild(TBaseObject *Child)
{
    // The child's run-time class picks the list, which is created if it does not exist yet. A new
    // kind of owned list needs a branch here, or its items go to the base class instead.
    TBaseList *target = nullptr;
    if (dynamic_cast<TServiceProfile *>(Child))
        target = GetServiceProfileList();
    else if (dynamic_cast<TRoomGrp *>(Child))
        target = GetRoomGrpList();
    else if (dynamic_cast<TBasisModel *>(Child))
        target = GetBasisModelList();
    else if (dynamic_cast<TQualityProfile *>(Child))
        target = GetQualityProfileList();
    else if (dynamic_cast<TNIRRiscPoint *>(Child))
        target = GetNIRRiscPointList();
    else if (dynamic_cast<TNIRImpurity *>(Child))
        target = GetNIRImpurityList();
    else if (dynamic_cast<TNIRHygieneProfile *>(Child))
        target = GetNIRHygieneProfileList();
    else if (dynamic_cast<TAdditionalRequirement *>(Child))
        target = GetAdditionalRequirementList();
    // The base class sees only children that no list took, so a child is not added in both places.
    if (target)
        target->Add(Child, true);
    else
        TBaseObject::AddChild(Child);
}

void TBasisSet::AssignTo(TBaseObject *Source)
{
    // A source of another class skips this block and gets only the base class copy at the end.
    if (auto *src = dynamic_cast<TBasisSet *>(Source)) {
        // The time sets, calendar year, rounds and splits; the name and comment come with every
        // object's copy.
        CopyStoredProperties(*src, *this, {"Text", "Comment"});
        // These links have no stored column, so the property copy above does not cover them. Using
        // the setters also registers the free notifications for this object. An object type for
        // which the source has no stored set keeps the set this object already had.
        SetCalendarProfile(src->GetCalendarProfile());
        SetPeriodProfile(src->GetPeriodProfile());
        // Only stored object sets: an unresolved placeholder of the source would replace a real set.
        for (TObjectType t : {TObjectType::otFloor, TObjectType::otCeiling, TObjectType::otSuppTime,
                              TObjectType::otOutdoor, TObjectType::otInventory, TObjectType::otWindow,
                              TObjectType::otWall})
            if (TObjectBaseSet *set = src->ObjectSet(t); set && set->GetOID() >= 0)
                SetObjectSet(t, set);
        // Calling list() on both sides creates missing lists, so an empty source list is assigned
        // too and not skipped.
        for (TListKind k : {lkBasisModel, lkQualityProfile, lkAdditionalRequirement, lkServiceProfile, lkRoomGrp,
                            lkNIRImpurity, lkNIRRiscPoint, lkNIRHygieneProfile})
            list(k)->Assign(src->list(k));
    }
    TBaseObject::AssignTo(Source);
}

void TBasisSet::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    // Without details the modifier stops at what the base class does, and the lists are neither
    // visited nor created.
    if (!Modifyer.GetWithDetails())
        return;
    for (TListKind k : {lkRoomGrp, lkBasisModel, lkQualityProfile, lkAdditionalRequirement, lkServiceProfile,
                        lkNIRImpurity, lkNIRRiscPoint, lkNIRHygieneProfile})
        list(k)->Modify(Modifyer);
}

void TBasisSet::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner) {
        // All seven slots are checked without stopping at the first hit, because nothing here
        // prevents one set from being linked in several slots. The slots get every operation,
        // whereas the two plain links below react only to a removal.
        for (TRef &ref : m_objectSets)
            if (Partner == ref)
                ChangeAssociation(ref, Partner, Operation, nullptr);
        if (Operation == TOperation::opRemove) {
            // The pointer is cleared directly and not through setLinked, which would call
            // RemoveFreeNotification on a partner that is just being removed.
            if (Partner == m_calendarProfile)
                m_calendarProfile = nullptr;
            if (Partner == m_periodProfile)
                m_periodProfile = nullptr;
        }
    }
    TBaseObject::Notification(Partner, Operation);
}

void TBasisSet::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    // Clears whatever still points to Partner, without FreeObject and without touching free
    // notifications. Each holder is checked on its own, so no reference to Partner remains in the
    // slots or links.
    for (TRef &ref : m_objectSets)
        if (ref == Partner)
            ref = nullptr;
    if (Partner == m_calendarProfile)
        m_calendarProfile = nullptr;
    if (Partner == m_periodProfile)
        m_periodProfile = nullptr;
}

void TBasisSet::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    // Drops the same references as the destructor, but the object lives on: its lists, time sets,
    // year, rounds and splits stay as they are, and Update is not called.
    setLinked(m_periodProfile, nullptr);
    setLinked(m_calendarProfile, nullptr);
    for (TRef &ref : m_objectSets)
        FreeObject(ref);
}

// --- TBasisSetList -------------------------------------------------------------------------------

int TBasisSetList::FindPos(std::int32_t OID)
{
    const int n = GetCount();
    // A linear search that stops at the first match, so with duplicate OIDs the later ones are not
    // reached.
    for (int i = 0; i < n; ++i)
        if (GetItem(i)->GetOID() == OID)
            return i;
    return -1;
}

int TBasisSetList::FindPos(const QString &UserID)
{
    const int n = GetCount();
    // Case is ignored, so "ab1" finds a set named "AB1"; of two IDs that differ only in case, the
    // one earlier in the list wins.
    for (int i = 0; i < n; ++i)
        if (GetItem(i)->GetUserID().compare(UserID, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TBasisSet *TBasisSetList::GetBasisSet(const QString &UserID)
{
    const int i = FindPos(UserID);
    // FindPos reports a miss as -1, which must not be passed on as an index.
    return i < 0 ? nullptr : GetItems(i);
}

std::int32_t TBasisSetList::GetIDX(const QString &UserID)
{
    TBasisSet *set = GetBasisSet(UserID);
    return set ? set->GetOID() : -1;
}

TBasisModel *TBasisSetList::FindBasisModel(std::int32_t OID)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        // This getter creates the model list of each set it passes, so a search that finds nothing
        // leaves every basis set here with one. The cost grows with the total number of models, as
        // there is no index by OID.
        TBasisModelList *models = GetItems(i)->GetBasisModelList();
        const int m = models->GetCount();
        for (int j = 0; j < m; ++j)
            if (models->GetItem(j)->GetOID() == OID)
                return models->GetItems(j);
    }
    return nullptr;
}

} // namespace kv
