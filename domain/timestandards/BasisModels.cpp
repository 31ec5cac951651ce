/*
 * Declares the published properties and columns of a model room and implements its value setters,
 * references, relation lines and row loading. Setters compare before they store, so that Update
 * runs on a real change. References fall into two groups: calculation records that belong to the
 * model, and a room group, hygienic room type and hygiene profiles that it merely refers to;
 * copying, notification and visiting all follow that split. A load finds or creates the model by
 * its IDX, fills it inside an init bracket and leaves the profiles as user IDs, which the getters
 * turn into objects later.
 */
#include "domain/timestandards/BasisModels.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/RowBinding.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <cmath>

namespace kv {

// Entries with StoredIn have a column of their own in the model table, and ColumnAt gives its
// position whatever the order here: Text is listed third but sits at column 0, under the name
// "Name". Entries without StoredIn, such as RoomGrp or AreaCalcInfo, are objects reached through
// separate IDX columns, which AddBasisModelFromDbTable reads by hand. A new plain value needs an
// entry here; a new record needs a step in the loader.
KV_IMPLEMENT_CLASS(TBasisModel, TRelation, KV_FACTORY(TBasisModel),
                   kv::Published("Comment", &TBasisModel::GetComment, &TBasisModel::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(13),
                   kv::Published("UserID", &TBasisModel::GetUserID, &TBasisModel::SetUserID),
                   kv::Published("Text", &TBasisModel::GetText, &TBasisModel::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(0),
                   kv::Published("Area", &TBasisModel::GetArea, &TBasisModel::SetArea)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(3),
                   kv::Published("AreaCalcInfo", &TBasisModel::GetAreaCalcInfo, &TBasisModel::SetAreaCalcInfo),
                   kv::Published("CalcAreaBasedTime", &TBasisModel::GetCABT, &TBasisModel::SetCABT)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(10),
                   kv::Published("CalcObjectBasedTime", &TBasisModel::GetCOBT, &TBasisModel::SetCOBT)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(9),
                   kv::Published("CalcObjectsAreaBased", &TBasisModel::GetCOAB, &TBasisModel::SetCOAB)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(12),
                   kv::Published("CalcSimpleBasedTime", &TBasisModel::GetCSBT, &TBasisModel::SetCSBT)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(11),
                   kv::Published("Circumference", &TBasisModel::GetCircumference, &TBasisModel::SetCircumference)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(4),
                   kv::Published("Height", &TBasisModel::GetHeight, &TBasisModel::SetHeight)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(27),
                   kv::Published("WallPercentage", &TBasisModel::GetWallPercentage, &TBasisModel::SetWallPercentage)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(28),
                   kv::Published("WindowPercentage", &TBasisModel::GetWindowPercentage, &TBasisModel::SetWindowPercentage)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(29),
                   kv::Published("FurnishLevel", &TBasisModel::GetFurnishLevel, &TBasisModel::SetFurnishLevel)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(5),
                   kv::Published("InclDailyFreqInPeriod1", &TBasisModel::GetIDFIP1, &TBasisModel::SetIDFIP1)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(6),
                   kv::Published("InclDailyFreqInPeriod2", &TBasisModel::GetIDFIP2, &TBasisModel::SetIDFIP2)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(7),
                   kv::Published("InclDailyFreqInPeriod3", &TBasisModel::GetIDFIP3, &TBasisModel::SetIDFIP3)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(8),
                   kv::Published("LevelType", &TBasisModel::GetLevelType, &TBasisModel::SetLevelType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(2),
                   kv::Published("ParameterInfo", &TBasisModel::GetParameterInfo, &TBasisModel::SetParameterInfo),
                   kv::Published("WPParameterInfo", &TBasisModel::GetWPParameterInfo, &TBasisModel::SetWPParameterInfo),
                   kv::Published("WPParameterTextInfo", &TBasisModel::GetWPParameterTextInfo,
                                 &TBasisModel::SetWPParameterTextInfo),
                   kv::Published("ParameterTextInfo", &TBasisModel::GetParameterTextInfo,
                                 &TBasisModel::SetParameterTextInfo),
                   kv::Published("ProgramInfo", &TBasisModel::GetProgramInfo, &TBasisModel::SetProgramInfo),
                   kv::Published("RoomGrp", &TBasisModel::GetRoomGrp, &TBasisModel::SetRoomGrp),
                   kv::Published("ServiceInfo", &TBasisModel::GetServiceInfo, &TBasisModel::SetServiceInfo),
                   kv::Published("ShortName", &TBasisModel::GetShortName, &TBasisModel::SetShortName)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(1),
                   kv::Published("SimpleCalcInfo", &TBasisModel::GetSimpleCalcInfo, &TBasisModel::SetSimpleCalcInfo),
                   kv::Published("HygienicRoomTypeIDX", &TBasisModel::GetHygienicRoomTypeIDX,
                                 &TBasisModel::SetHygienicRoomTypeIDX)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(26),
                   kv::Published("NIRInfoTextPrimary", &TBasisModel::GetNIRInfoTextPrimary,
                                 &TBasisModel::SetNIRInfoTextPrimary)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(30),
                   kv::Published("NIRInfoTextSecondary", &TBasisModel::GetNIRInfoTextSecondary,
                                 &TBasisModel::SetNIRInfoTextSecondary)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(31),
                   kv::Published("NIRInfoTextTertiary", &TBasisModel::GetNIRInfoTextTertiary,
                                 &TBasisModel::SetNIRInfoTextTertiary)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(32),
                   kv::Published("NIRProfilePrimary", &TBasisModel::GetNIRProfilePrimary,
                                 &TBasisModel::SetNIRProfilePrimary)
                       .StoredIn(TFieldType::ftString, 12).ColumnAt(33),
                   kv::Published("NIRProfileSecondary", &TBasisModel::GetNIRProfileSecondary,
                                 &TBasisModel::SetNIRProfileSecondary)
                       .StoredIn(TFieldType::ftString, 12).ColumnAt(34),
                   kv::Published("NIRProfileTertiary", &TBasisModel::GetNIRProfileTertiary,
                                 &TBasisModel::SetNIRProfileTertiary)
                       .StoredIn(TFieldType::ftString, 12).ColumnAt(35),
                   kv::Published("LinkRef1", &TBasisModel::GetLinkRef1, &TBasisModel::SetLinkRef1)
                       .StoredIn(TFieldType::ftMemo).ColumnAt(36),
                   kv::Published("LinkRef2", &TBasisModel::GetLinkRef2, &TBasisModel::SetLinkRef2)
                       .StoredIn(TFieldType::ftMemo).ColumnAt(37),
                   kv::Published("LinkRef3", &TBasisModel::GetLinkRef3, &TBasisModel::SetLinkRef3)
                       .StoredIn(TFieldType::ftMemo).ColumnAt(38))
KV_IMPLEMENT_CLASS(TBasisModelList, TBaseList, KV_FACTORY(TBasisModelList))

namespace {

// Gives the object only when it is a real one: a negative OID or an empty instance counts as no
// object. The cast is unchecked, so the reference passed in must hold a T or nothing.
template <typename T> T *resolved(TBaseObject *Ref)
{
    return Ref && Ref->GetOID() >= 0 && !Ref->GetEmptyInstance() ? static_cast<T *>(Ref) : nullptr;
}

} // namespace

// The list names the same seven references as DropReference and ClearAssociations. A new TRef
// field has to be added to all three, or it outlives its partner in one of them.
TBasisModel::~TBasisModel()
{
    for (TRef *ref : {&m_roomGrp, &m_hygienicRoomType, &m_areaCalcInfo, &m_simpleCalcInfo, &m_nirProfiles[0],
                              &m_nirProfiles[1], &m_nirProfiles[2]})
        FreeObject(*ref);
}

// --- Plain values --------------------------------------------------------------------------------

void TBasisModel::setReal(TReal I, double Value)
{
    Init();
    // Update depends on the comparison, so setting a value the model already has causes no further
    // work. The flag and level type setters follow the same pattern.
    if (assignChanged(m_reals[I], Value))
        Update();
}

void TBasisModel::setFlag(TFlag I, bool Value)
{
    Init();
    if (assignChanged(m_flags[I], Value))
        Update();
}

TLevelType TBasisModel::GetLevelType() const { EnsureInit(); return m_levelType; }

void TBasisModel::SetLevelType(TLevelType Value)
{
    Init();
    if (assignChanged(m_levelType, Value))
        Update();
}

// Maps a period and its trims to one of the three switches. The first trim has a name of its own,
// while trims 2 to 8 are tested as a range of ordinals, so those enumerators must stay
// consecutive. For example ptPeriod2Trim5 fails the period 1 test, lies between ptPeriod2Trim2 and
// ptPeriod2Trim8, and returns GetIDFIP2.
bool TBasisModel::DailyPeriodActive(TPeriodType PeriodType) const
{
    using P = TPeriodType;
    const int o = Ord(PeriodType);
    if (PeriodType == P::ptPeriod1 || PeriodType == P::ptPeriod1Trim || (o >= Ord(P::ptPeriod1Trim2) && o <= Ord(P::ptPeriod1Trim8)))
        return GetIDFIP1();
    if (PeriodType == P::ptPeriod2 || PeriodType == P::ptPeriod2Trim || (o >= Ord(P::ptPeriod2Trim2) && o <= Ord(P::ptPeriod2Trim8)))
        return GetIDFIP2();
    if (PeriodType == P::ptPeriod3 || PeriodType == P::ptPeriod3Trim || (o >= Ord(P::ptPeriod3Trim2) && o <= Ord(P::ptPeriod3Trim8)))
        return GetIDFIP3();
    // Period types outside the three families have no switch and count as inactive.
    return false;
}

// --- References ----------------------------------------------------------------------------------

TBasisSet *TBasisModel::GetBasisSet() const
{
    return dynamic_cast<TBasisSet *>(GetOwner());
}

TRoomGrp *TBasisModel::GetRoomGrp() const
{
    // The getter is const but may fill the reference, hence the cast. The group is held without an
    // owner, so the last argument is false here and true for the calculation records; Notification
    // keeps the same split by passing nullptr for the group and the model for the records.
    const_cast<TBasisModel *>(this)->CreateAggregation(TRoomGrp::StaticClassInfo(), m_roomGrp, false);
    return static_cast<TRoomGrp *>(m_roomGrp);
}

void TBasisModel::SetRoomGrp(TRoomGrp *Value)
{
    // Set as an association although it is read as an aggregation: the group is shared with other
    // holders, and the model must not take it over.
    SetAssociation(m_roomGrp, Value);
}

// N indexes the three-element array directly and must be 0 to 2: primary, secondary, tertiary. An
// unset slot returns at once, so no association is created for it.
TNIRHygieneProfile *TBasisModel::GetNIRProfile(int N) const
{
    EnsureInit();
    TRef &ref = m_nirProfiles[std::size_t(N)];
    if (!ref)
        return nullptr;
    // After loading, the slot holds a placeholder that knows just the profile's user ID. The basis
    // set is handed over as the place to look that ID up, so the model needs its owner by now. If
    // the slot still holds no real profile afterwards, resolved() turns it into nullptr.
    const_cast<TBasisModel *>(this)->CreateAssociation(TNIRHygieneProfile::StaticClassInfo(), ref, GetBasisSet());
    return resolved<TNIRHygieneProfile>(ref);
}

void TBasisModel::SetNIRProfile(int N, TNIRHygieneProfile *Value)
{
    SetAssociation(m_nirProfiles[std::size_t(N)], Value);
}

TAreaCalcInfo *TBasisModel::GetAreaCalcInfo() const
{
    const_cast<TBasisModel *>(this)->CreateAggregation(TAreaCalcInfo::StaticClassInfo(), m_areaCalcInfo, true);
    return static_cast<TAreaCalcInfo *>(m_areaCalcInfo);
}

void TBasisModel::SetAreaCalcInfo(TAreaCalcInfo *Value) { SetAggregation(m_areaCalcInfo, Value); }

TSimpleCalcInfo *TBasisModel::GetSimpleCalcInfo() const
{
    const_cast<TBasisModel *>(this)->CreateAggregation(TSimpleCalcInfo::StaticClassInfo(), m_simpleCalcInfo, true);
    return static_cast<TSimpleCalcInfo *>(m_simpleCalcInfo);
}

void TBasisModel::SetSimpleCalcInfo(TSimpleCalcInfo *Value) { SetAggregation(m_simpleCalcInfo, Value); }

THygienicRoomType *TBasisModel::GetHygienicRoomType() const
{
    EnsureInit();
    // Nothing is created on reading, unlike the room group: a model without a type gives nullptr,
    // which GetHygienicLevel relies on.
    return resolved<THygienicRoomType>(m_hygienicRoomType);
}

// Changes the reference and its stored number together, inside one update bracket. The number is
// the user ID read as an integer: "7" gives 7, while "7a" fails to convert and gives -1, the same
// number as for no type at all.
void TBasisModel::SetHygienicRoomType(THygienicRoomType *Value)
{
    Init();
    BeginUpdate();
    SetAssociation(m_hygienicRoomType, Value);
    // The column holds the type's number, as loading looks the type up by number.
    std::int32_t number = -1;
    if (Value) {
        bool ok = false;
        number = Value->GetUserID().toInt(&ok);
        if (!ok)
            number = -1;
    }
    if (assignChanged(m_hygienicRoomTypeIDX, number))
        Update();
    EndUpdate();
}

std::int32_t TBasisModel::GetHygienicRoomTypeIDX() const { EnsureInit(); return m_hygienicRoomTypeIDX; }

// The counterpart of SetHygienicRoomType: it starts from the number and finds the object. The
// loader's column binding relies on it to turn the stored number back into a type.
void TBasisModel::SetHygienicRoomTypeIDX(std::int32_t Value)
{
    Init();
    // The test for a positive value matters because the field starts at 0. Setting 0 on a fresh
    // model must not stop here as unchanged; it goes on to the clearing branch, which stores -1. A
    // second clear then finds -1 and returns without an Update.
    if (Value == m_hygienicRoomTypeIDX && Value > 0)
        return;
    if (Value <= 0) {
        if (m_hygienicRoomTypeIDX == -1)
            return;
        m_hygienicRoomTypeIDX = -1;
        FreeObject(m_hygienicRoomType);
        Update();
        return;
    }
    TBaseObject *match = nullptr;
    if (TBaseList *types = TPDList::GetInstance()->GetHygienicRoomTypeList()) {
        // User IDs are text, so the number is converted once and compared as text: 7 matches the
        // ID "7" but not "07".
        const QString number = QString::number(Value);
        const int n = types->GetCount();
        for (int i = 0; i < n; ++i)
            if (types->GetItem(i)->GetUserID() == number)
                match = types->GetItem(i); // the last one wins
    }
    // The search is finished before anything is stored, so an unknown number cannot leave the
    // number and the reference pointing at different types.
    if (!match)
        return;
    m_hygienicRoomTypeIDX = Value;
    // When the number leads to the object already held, the reference stays as it is and just the
    // number is stored. Otherwise the old type is released first, and FreeNotification asks the
    // new one to report its removal, which Notification uses to drop the reference.
    if (match != m_hygienicRoomType) {
        FreeObject(m_hygienicRoomType);
        m_hygienicRoomType = match;
        FreeNotification(match);
    }
    Update();
}

std::int32_t TBasisModel::GetHygienicLevel() const
{
    THygienicRoomType *type = GetHygienicRoomType();
    return type ? type->GetHygienicLevel() : 0;
}

TCustomObject *TBasisModel::GetObject(const QString &UserID) const
{
    if (UserID.isEmpty())
        return nullptr;
    // Each step may come up empty: an owner that is no basis set, a set without floor objects, an
    // unknown ID, or an object of another class, which the cast turns into nullptr.
    TBasisSet *set = GetBasisSet();
    TObjectBaseSet *floors = set ? set->GetFloObjectSet() : nullptr;
    return floors ? dynamic_cast<TCustomObject *>(floors->GetObjectList()->GetItemByID(UserID)) : nullptr;
}

// --- Relation lines ------------------------------------------------------------------------------

TBaseRelation *TBasisModel::FindBaseRelation(TRelationList *List, std::int32_t OID)
{
    // This also ends the recursion, as a line may have no list of sub-lines.
    if (!List)
        return nullptr;
    const int n = List->GetCount();
    for (int i = 0; i < n; ++i) {
        TBaseRelation *line = List->GetItems(i);
        if (line->GetOID() == OID)
            return line;
        if (TBaseRelation *found = FindBaseRelation(line->GetRelationList(), OID))
            return found;
    }
    return nullptr;
}

std::vector<TObjectType> TBasisModel::chosenTypes(TObjectTypes ObjectTypes)
{
    std::vector<TObjectType> types;
    // otAllObjects stands for everything only when it is the sole member. A set holding it
    // together with otWall is not expanded and yields otWall without the other types.
    const bool all = ObjectTypes == TObjectTypes{TObjectType::otAllObjects};
    // Walks the enumeration from otInventory to otOutdoor, so the result is in enumeration order
    // however the set was built. A new object type takes part in copying and duplicate removal
    // only if it lies between these two.
    for (int t = Ord(TObjectType::otInventory); t <= Ord(TObjectType::otOutdoor); ++t)
        if (all || ObjectTypes.Contains(TObjectType(t)))
            types.push_back(TObjectType(t));
    return types;
}

namespace {

bool floorMethodLine(TBaseRelation *Line)
{
    // Lines that are no floor relation fail the cast and count as ordinary lines, so callers can
    // ask this of a line of any type.
    auto *floor = dynamic_cast<TFloorRelation *>(Line);
    return floor && floor->GetFloorRelatedType() != TModelFloorType::mftNo;
}

} // namespace

// Works type by type and in source order. That order counts: a negative line can reduce the lines
// the target already had and those copied before it, but not a positive line that comes later in
// the source.
void TBasisModel::CopyObjectRelationLists(TBasisModel *Source, TObjectTypes ObjectTypes)
{
    if (!Source)
        return;
    for (TObjectType type : chosenTypes(ObjectTypes)) {
        TRelationList *from = Source->ObjectRelationList(type);
        TRelationList *to = ObjectRelationList(type);
        if (!from || !to)
            continue;
        const int n = from->GetCount();
        for (int i = 0; i < n; ++i) {
            TBaseRelation *line = from->GetItems(i);
            if (floorMethodLine(line))
                continue;
            const double amount = line->GetAmount();
            // Zero counts as a normal amount, so such a line is copied like a positive one.
            if (amount >= 0) {
                to->Add()->Assign(line);
                continue;
            }
            // The search runs from the end, so a line appended by this same copy is found before
            // an older one. With a target line of amount 5, a source line of -3 leaves 2, and one
            // of -5 or -8 deletes it; the remaining 3 of the -8 is not carried on to an earlier
            // line.
            TBaseRelation *target = nullptr;
            for (int j = to->GetCount() - 1; j >= 0 && !target; --j)
                if (to->GetItems(j)->GetUserID() == line->GetUserID())
                    target = to->GetItems(j);
            // A negative line without a partner is dropped and never added as a negative amount.
            if (!target)
                continue;
            // The line found is deleted itself: lines added by this copy may still be unsaved
            // (OID 0), so a search by OID could hit another one.
            if (target->GetAmount() <= std::fabs(amount))
                target->Delete();
            else
                target->SetAmount(target->GetAmount() - std::fabs(amount));
        }
    }
}

void TBasisModel::RemoveDuplicatedObjects(TObjectTypes ObjectTypes)
{
    // Only the properties listed here decide whether two lines are equal; sub-lines are not looked
    // at, and amounts must match exactly. A property that should keep two lines apart has to be
    // added to this comparison.
    const auto same = [](TBaseRelation *A, TBaseRelation *B) {
        return A->GetUserID() == B->GetUserID() && A->GetParameterType() == B->GetParameterType()
               && A->GetParameterType2() == B->GetParameterType2() && A->GetAmount() == B->GetAmount()
               && A->GetPlanType() == B->GetPlanType() && A->GetObjectType() == B->GetObjectType()
               && A->GetObjectMethod() == B->GetObjectMethod() && A->GetFreqPeriodType() == B->GetFreqPeriodType()
               && A->GetActiveFreqPeriod() == B->GetActiveFreqPeriod() && A->GetActivePeriod() == B->GetActivePeriod()
               && A->GetActiveMultiplyDivide() == B->GetActiveMultiplyDivide()
               && A->GetActiveParameter() == B->GetActiveParameter()
               && A->GetLocalFreqPeriodConnection() == B->GetLocalFreqPeriodConnection()
               && A->GetLockedAmountFactor() == B->GetLockedAmountFactor() && A->GetItemType() == B->GetItemType()
               && A->GetMultiplyDivide() == B->GetMultiplyDivide();
    };
    for (TObjectType type : chosenTypes(ObjectTypes)) {
        TRelationList *lines = ObjectRelationList(type);
        if (!lines)
            continue;
        // Starts at 1 because each line is compared with the one before it. After a deletion the
        // index stays, since the next line has moved into the gap: A A A B shrinks to A A B and
        // then A B, and only then does the index advance. In A B A both A lines remain, as they
        // are not neighbours.
        int i = 1;
        while (i < lines->GetCount()) {
            TBaseRelation *line = lines->GetItems(i);
            if (!floorMethodLine(line) && same(lines->GetItems(i - 1), line))
                line->Delete();
            else
                ++i;
        }
    }
}

// --- Overrides -----------------------------------------------------------------------------------

TBasisModelSumList *TBasisModel::GetSumList() const
{
    // The unchecked cast holds because InitSums makes a TBasisModelSumList. The two must change
    // together.
    return static_cast<TBasisModelSumList *>(GetSums());
}

TOwned<TTimeCostList> TBasisModel::InitSums()
{
    return MakeOwned<TBasisModelSumList>(this);
}

// Sorts a child by its class into the place this model keeps for it. A new kind of child needs a
// branch here; without one it goes to TRelation, which handles the rest.
void TBasisModel::AddChild(TBaseObject *Child)
{
    if (auto *sum = dynamic_cast<TBasisModelSum *>(Child))
        GetSumList()->Add(sum, true);
    else if (auto *area = dynamic_cast<TAreaCalcInfo *>(Child))
        SetAreaCalcInfo(area);
    else if (auto *simple = dynamic_cast<TSimpleCalcInfo *>(Child))
        SetSimpleCalcInfo(simple);
    else
        TRelation::AddChild(Child);
}

// Copies from Source into this model, in spite of the name. A source of another class skips the
// model's own part and gets the inherited copy alone.
void TBasisModel::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TBasisModel *>(Source)) {
        // The kind, short name, measures, switches and NIR texts; the name and comment come with
        // every object's copy, the links stay the target's own, the references follow.
        CopyStoredProperties(*src, *this,
                             {"Text", "Comment", "LinkRef1", "LinkRef2", "LinkRef3", "HygienicRoomTypeIDX",
                              "NIRProfilePrimary", "NIRProfileSecondary", "NIRProfileTertiary"});
        // References are copied as references: assigning into a room group or a profile the
        // model only refers to would change it for every other holder.
        TRoomGrp *group = src->GetRoomGrp();
        // GetRoomGrp gives the empty group when none is set. Passing nullptr instead keeps that
        // placeholder from being stored as if it were a chosen group.
        SetRoomGrp(group && !group->GetEmptyInstance() ? group : nullptr);
        // Sets the number along with the reference, which is why HygienicRoomTypeIDX is left out
        // of the property copy above. A source without a type leaves -1 in the target.
        SetHygienicRoomType(src->GetHygienicRoomType());
        for (int n = 0; n < 3; ++n)
            SetNIRProfile(n, src->GetNIRProfile(n));
        // The calculation records belong to their model, so their contents are assigned into the
        // target's own records. Sharing the source's pointers would tie both models to one record.
        if (TAreaCalcInfo *mine = GetAreaCalcInfo())
            mine->Assign(src->GetAreaCalcInfo());
        if (TSimpleCalcInfo *mine = GetSimpleCalcInfo())
            mine->Assign(src->GetSimpleCalcInfo());
    }
    TRelation::AssignTo(Source);
}

// Visits the inherited children, the calculation records, the relation lines and then the info
// records. The room group, hygienic room type and hygiene profiles are left out: the model only
// refers to them, so a change made here would reach their other holders.
void TBasisModel::ModifyChildren(TCustomModifyer &Modifyer)
{
    TRelation::ModifyChildren(Modifyer);
    // These getters create a missing record, so a visit can bring the calculation records into
    // being. The casts give the list one common element type.
    for (TBaseObject *record : {static_cast<TBaseObject *>(GetAreaCalcInfo()), static_cast<TBaseObject *>(GetSimpleCalcInfo())})
        if (record)
            record->Modify(Modifyer);
    for (TObjectType t : {TObjectType::otCeiling, TObjectType::otFloor, TObjectType::otInventory, TObjectType::otOutdoor,
                          TObjectType::otSuppTime, TObjectType::otWall, TObjectType::otWindow})
        if (TRelationList *lines = ObjectRelationList(t))
            lines->Modify(Modifyer);
    for (TBaseObject *record : {static_cast<TBaseObject *>(GetProgramInfo()), static_cast<TBaseObject *>(GetParameterTextInfo()),
                                static_cast<TBaseObject *>(GetParameterInfo()), static_cast<TBaseObject *>(GetServiceInfo()),
                                static_cast<TBaseObject *>(GetWPParameterInfo()),
                                static_cast<TBaseObject *>(GetWPParameterTextInfo())})
        if (record)
            record->Modify(Modifyer);
}

void TBasisModel::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner) {
        if (Partner == m_roomGrp)
            ChangeAggregation(m_roomGrp, Partner, Operation, nullptr);
        else if (Partner == m_areaCalcInfo)
            ChangeAggregation(m_areaCalcInfo, Partner, Operation, this);
        else if (Partner == m_simpleCalcInfo)
            ChangeAggregation(m_simpleCalcInfo, Partner, Operation, this);
        else if (Partner == m_hygienicRoomType && Operation == TOperation::opRemove)
            ChangeAssociation(m_hygienicRoomType, Partner, Operation, nullptr);
        // Kept apart from the chain above and run to its end, because the same profile may sit in
        // more than one slot and each of them has to react.
        for (TRef &ref : m_nirProfiles)
            if (Partner == ref)
                ChangeAssociation(ref, Partner, Operation, GetBasisSet());
    }
    // Runs for a null partner as well, and after the model's own references have been dealt with.
    TRelation::Notification(Partner, Operation);
}

// Only forgets the partner: the pointers are set to nullptr without FreeObject, where
// ClearAssociations releases them. All slots are compared, since one profile can fill several.
void TBasisModel::DropReference(TBaseObject *Partner)
{
    TRelation::DropReference(Partner);
    for (TRef *ref : {&m_roomGrp, &m_hygienicRoomType, &m_areaCalcInfo, &m_simpleCalcInfo, &m_nirProfiles[0],
                              &m_nirProfiles[1], &m_nirProfiles[2]})
        if (*ref == Partner)
            *ref = nullptr;
}

void TBasisModel::ClearAssociations()
{
    TRelation::ClearAssociations();
    for (TRef *ref : {&m_areaCalcInfo, &m_simpleCalcInfo, &m_roomGrp, &m_hygienicRoomType, &m_nirProfiles[0],
                              &m_nirProfiles[1], &m_nirProfiles[2]})
        FreeObject(*ref);
}

// --- Loading -------------------------------------------------------------------------------------

void TBasisModelList::AddBasisModelFromDbTable(TDataBaseTable &ModelTable, TDataBaseTable &PgmInfoTable,
                                               TDataBaseTable &ServiceInfoTable, TDataBaseTable &ParameterInfoTable,
                                               TDataBaseTable &ParameterTextInfoTable,
                                               TDataBaseTable &WPParameterInfoTable,
                                               TDataBaseTable &WPParameterTextInfoTable,
                                               TDataBaseTable &AltCalcInfoTable, TBaseList *List, int Row)
{
    const auto col = [&](const char *Name) { return ModelTable.FieldIndexByName(QLatin1String(Name)); };
    // A column the table does not have reads as 0, or as empty text in the helper below, so a
    // table with fewer columns still loads.
    const auto integer = [&](const char *Name) { const int c = col(Name); return c < 0 ? 0 : ModelTable.GetFieldAsInteger(Row, c); };
    const auto text = [&](const char *Name) { const int c = col(Name); return c < 0 ? QString() : ModelTable.GetFieldAsString(Row, c); };

    const std::int32_t idx = integer("IDX");
    TBaseList *target = List ? List : this;
    // The mapper's instance, so that its identity map owns the model like every loaded object.
    auto *model = dynamic_cast<TBasisModel *>(target->GetItemByID(idx, true));
    if (!model) {
        // The instance starts without an owner. Owner and list are set in the bracket below, which
        // a model found in the list passes through as well.
        model = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), nullptr, idx));
        target->BeginInit();
        target->Add(model, false);
        target->EndInit();
    }
    model->BeginInit();
    {
        // The guard calls EndInit however the block is left, by an exception too, so the model
        // cannot remain in its init state.
        const auto done = OnScopeExit([model] { model->EndInit(); });
        // GetBasisSet reads this owner, so resolving the hygiene profiles depends on it.
        model->SetOwner(target->OwnerRef());
        model->SetOwnerList(target);
        model->SetOIDEx(idx);
        // The key and text are stored as they are, without the published setters' registration and
        // notices. A kind outside its enumeration is none, and a table without the furnish level
        // gives the middle one, cut to a byte as it is stored.
        model->SetUserIDEx(text("ID"));
        model->SetTextEx(text("Name"));
        const int levelType = integer("LevelType");
        model->SetLevelType(InEnumRange<TLevelType>(levelType) ? EnumValue<TLevelType>(levelType) : TLevelType::ltNone);
        model->LoadFurnishLevel(std::int8_t(col("FurnishLevel") < 0 ? 5 : integer("FurnishLevel")));
        // Inside the init bracket the setters store without writing. The records and links are
        // rows of other tables or user IDs: they follow.
        ModelTable.Binding(TBasisModel::StaticClassInfo(), {"LevelType", "FurnishLevel"}).Load(ModelTable, Row, *model);
        // The group is taken from the basis set that owns the target list. With another kind of
        // owner, or an IDX that gives no group, the model keeps the group it had.
        if (auto *set = dynamic_cast<TBasisSet *>(target->OwnerRef()))
            if (auto *group = dynamic_cast<TRoomGrp *>(set->GetRoomGrpList()->GetItemByID(integer("RoomGrpIDX"), true)))
                model->SetRoomGrp(group);
        // Here and in the steps below, a record is read from its own table by the IDX in the
        // model's row, with the model passed along. A null result skips the setter, so a reload
        // does not replace an existing record with nothing.
        if (TProgramInfo *p = TProgramInfoList::AddProgramInfoFromDBTable(PgmInfoTable, integer("PgmInfoIDX"), model))
            model->SetProgramInfo(p);
        if (TServiceInfo *s = TServiceInfo::AddServiceInfoFromDBTable(ServiceInfoTable, integer("ServiceInfoIDX"), model))
            model->SetServiceInfo(s);
        if (auto *p = TParameterInfo::AddParameterInfoFromDBTable(ParameterInfoTable, integer("ParameterInfoIDX"), model))
            model->SetParameterInfo(p);
        if (auto *p = TParameterTextInfo::AddParameterTextInfoFromDBTable(ParameterTextInfoTable, integer("ParameterTextInfoIDX"), model))
            model->SetParameterTextInfo(p);
        if (auto *p = TWPParameterInfo::AddWPParameterInfoFromDBTable(WPParameterInfoTable, integer("WPParameterInfoIDX"), model))
            model->SetWPParameterInfo(p);
        if (auto *p = TWPParameterTextInfo::AddParameterTextInfoFromDBTable(WPParameterTextInfoTable, integer("WPParameterTextInfoIDX"), model))
            model->SetWPParameterTextInfo(p);
        // Both calculation records come from the same table and are told apart only by their IDX
        // columns.
        if (auto *a = TAreaCalcInfo::AddAreaCalcInfoFromDBTable(AltCalcInfoTable, integer("AreaCalcInfoIDX"), model))
            model->SetAreaCalcInfo(a);
        if (auto *s = TSimpleCalcInfo::AddSimpleCalcInfoFromDBTable(AltCalcInfoTable, integer("SimpleCalcInfoIDX"), model))
            model->SetSimpleCalcInfo(s);
        const char *nirColumns[] = {"NIRProfilePrimary", "NIRProfileSecondary", "NIRProfileTertiary"};
        for (int n = 0; n < 3; ++n)
            if (const QString id = text(nirColumns[n]); !id.isEmpty()) {
                // Stores a placeholder with just the user ID, which GetNIRProfile resolves on
                // reading, so the profiles need not be loaded before the models. The slot is
                // released first because the row may be loaded into a model that already has a
                // profile. An empty column leaves the slot as it is.
                model->FreeObject(model->m_nirProfiles[std::size_t(n)]);
                model->m_nirProfiles[std::size_t(n)] = model->CreateEmptyObject(&TNIRHygieneProfile::StaticClassInfo(), id);
            }
    }
    // Reached only after EndInit has run and no step has thrown, so a model whose load broke off
    // is not marked as loaded by this call.
    model->SetLoaded(true);
}

} // namespace kv
