/*
 * Models one sampled room of an inspection: its links to levels, the records of what was found
 * there, the required levels and the verdicts drawn from them. The checks compare a record with
 * required levels or with limits from the calculator, and four kinds of verdict combine into
 * AcceptedInspection. Results are kept in the room's Res_ fields, so judging also writes. The flag
 * m_useExtraLevel is shared state: it decides which area, hygienic room type and NIR record count.
 * Required levels must be filled before a surface is judged.
 */
#include "domain/quality/SampleLevels.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/core/TreeModifyers.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityTexts.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"
#include "platform/typinfo/TypInfo.h"

namespace kv {

namespace {

using S = TInspectionState;

// Dates are published as date-times, the rest by their own type.
#define KV_PUBLISH(Name) kv::Published(#Name, &TSampleLevel::Get##Name, &TSampleLevel::Set##Name)
#define KV_PUBLISH_READ(Name) kv::Published(#Name, &TSampleLevel::Get##Name)
#define KV_PUBLISH_TIME(Name)                                                                      \
    kv::Published(#Name, &TSampleLevel::Get##Name, &TSampleLevel::Set##Name, TTypeKind::tkDateTime)
// The stored fields declare their columns: the first at their places, the texts, verdicts and
// levels after the mapper's columns in declaration order.
#define KV_STORED(Name, Type, Size, At) KV_PUBLISH(Name).StoredIn(TFieldType::Type, Size).ColumnAt(At)
#define KV_STORED_TIME(Name, At) KV_PUBLISH_TIME(Name).StoredIn(TFieldType::ftDateTime).ColumnAt(At)
// The leading comma lets an entry continue the argument list of KV_IMPLEMENT_CLASS, which is why
// the list macros used there follow the entry before them without a comma.
#define KV_PUBLISH_TEXT(Name) , KV_PUBLISH(Name).StoredIn(TFieldType::ftMemo, 1)
#define KV_PUBLISH_FLAG(Name) , KV_PUBLISH(Name).StoredIn(TFieldType::ftBoolean)
#define KV_PUBLISH_LEVEL_REACHED(Name) , KV_PUBLISH(Name).StoredIn(TFieldType::ftInteger)
// Published for reading only, under the getter names that KV_ENTRY defines from the same
// KV_SCALE_COUNTS list, so a count added there gets both its getter and its property.
#define KV_PUBLISH_COUNT(P, S, Prop) , KV_PUBLISH_READ(P##Prop)
#define KV_PUBLISH_SURFACE(E, S, Sfx, G, P) , KV_PUBLISH_READ(E##Sfx##Rejected), KV_PUBLISH_READ(E##Sfx##Error)
#define KV_PUBLISH_TOTALS(E, S)                                                                    \
    , KV_PUBLISH_READ(E##Gr1TotalError), KV_PUBLISH_READ(E##Gr1EasyTotalError),                    \
        KV_PUBLISH_READ(E##Gr1HardTotalError), KV_PUBLISH_READ(E##Gr2AvgErrorPct)
#define KV_PUBLISH_GROUP(E, S, G, GV, Pn, P)                                                       \
    , KV_PUBLISH_READ(E##G##Pn##RejectedAsInteger), KV_PUBLISH_READ(E##G##Pn##AcceptedAsInteger)
#define KV_PUBLISH_AGREED(P, S) , KV_PUBLISH_READ(P##AgreedDustLevel), KV_PUBLISH_READ(P##AgreedSpotLevel)

} // namespace

// The stored values first, in the column order of the table; then what reports read.
KV_IMPLEMENT_CLASS(TSampleLevel, TBaseObject, KV_FACTORY(TSampleLevel),
                   KV_STORED(Area, ftFloat, 0, 1), KV_STORED(UserNumber, ftString, 20, 2),
                   KV_STORED_TIME(InspectionDate, 3), KV_STORED_TIME(InspectedDate, 4), KV_PUBLISH(SampleState),
                   kv::Published("Text", &TSampleLevel::GetText, &TSampleLevel::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(13),
                   kv::Published("UserID", &TSampleLevel::GetUserID, &TSampleLevel::SetUserID)
                       .StoredAs("UserIndex").StoredIn(TFieldType::ftString, 20).ColumnAt(14),
                   KV_STORED(Comment, ftMemo, 120, 15), KV_STORED(SortIndex, ftInteger, 0, 16),
                   KV_STORED(SampleRound, ftInteger, 0, 27), KV_STORED(QualityProfileUserID, ftString, 20, 28),
                   KV_STORED(QualityProfileText, ftString, 50, 29),
                   kv::Published("HygienicRoomType", &TSampleLevel::GetHygienicRoomTypeCode),
                   kv::Published("ExtraLevelHygienicRT", &TSampleLevel::GetExtraLevelHygienicRoomTypeCode)
                   KV_SAMPLE_LEVEL_TEXTS(KV_PUBLISH_TEXT) KV_SAMPLE_LEVEL_RESULT_FLAGS(KV_PUBLISH_FLAG)
                   KV_SAMPLE_LEVEL_RESULT_LEVELS(KV_PUBLISH_LEVEL_REACHED),
                   KV_PUBLISH_READ(Floor), KV_PUBLISH_READ(Building), KV_PUBLISH_READ(ExtraRoomArea),
                   KV_PUBLISH_READ(ExtraRoomBuilding), KV_PUBLISH_READ(ExtraRoomFloor),
                   KV_PUBLISH_READ(ExtraRoomUserID), KV_PUBLISH_READ(ExtraRoomUserNumber),
                   KV_PUBLISH_READ(ExtraRoomName), KV_PUBLISH_READ(UsedHygienicRoomType),
                   KV_PUBLISH_READ(ImageCount), KV_PUBLISH_READ(PendingTestResults),
                   KV_PUBLISH_READ(WarningsCount), KV_PUBLISH_READ(InspectionResult),
                   KV_PUBLISH_READ(AcceptedInspectionAsInteger), KV_PUBLISH_READ(RejectedInspectionAsInteger),
                   KV_PUBLISH_READ(AcceptedInspectionINSTA800AsInteger),
                   KV_PUBLISH_READ(AcceptedInspectionHygienicAsInteger),
                   KV_PUBLISH_READ(AcceptedInspectionNIRAsInteger),
                   KV_PUBLISH_READ(AcceptedInspectionAdditionalRequirementsAsInteger),
                   KV_PUBLISH_READ(RejectedInspectionINSTA800AsInteger),
                   KV_PUBLISH_READ(RejectedInspectionHygienicAsInteger),
                   KV_PUBLISH_READ(RejectedInspectionNIRAsInteger),
                   KV_PUBLISH_READ(RejectedInspectionAdditionalRequirementsAsInteger),
                   KV_PUBLISH_READ(InspectedNIRProfile), KV_PUBLISH_READ(InspectedNIRRiscPointList),
                   KV_PUBLISH_READ(AddReqInspectionList), KV_PUBLISH_READ(NIRAccepted),
                   KV_PUBLISH_READ(NIRRejected), KV_PUBLISH_READ(NIRAcceptedInt), KV_PUBLISH_READ(NIRRejectedInt),
                   KV_PUBLISH_READ(NIRAnyData), KV_PUBLISH_READ(HygPatientLight), KV_PUBLISH_READ(HygBedside),
                   KV_PUBLISH_READ(HygSinkAndFaucet), KV_PUBLISH_READ(HygScreens), KV_PUBLISH_READ(HygOtherSanitary),
                   KV_PUBLISH_READ(HygGrip), KV_PUBLISH_READ(HygTable), KV_PUBLISH_READ(HygStands),
                   KV_PUBLISH_READ(HygTechInst), KV_PUBLISH_READ(HygOtherTechInst),
                   KV_PUBLISH_READ(SampleNIRPrimary), KV_PUBLISH_READ(SampleNIRExtra)
                   KV_SCALE_COUNTS(KV_PUBLISH_COUNT) KV_SURFACE_VERDICTS(KV_PUBLISH_SURFACE)
                   KV_SURFACE_NAMES(KV_PUBLISH_TOTALS) KV_GROUP_INTEGERS(KV_PUBLISH_GROUP)
                   KV_SURFACE_PREFIXES(KV_PUBLISH_AGREED))
KV_IMPLEMENT_CLASS(TSampleLevelList, TBaseList, KV_FACTORY(TSampleLevelList))
#undef KV_PUBLISH
#undef KV_PUBLISH_READ
#undef KV_PUBLISH_TIME
#undef KV_PUBLISH_TEXT
#undef KV_PUBLISH_FLAG
#undef KV_PUBLISH_LEVEL_REACHED
#undef KV_STORED_TIME
#undef KV_STORED
#undef KV_PUBLISH_COUNT
#undef KV_PUBLISH_SURFACE
#undef KV_PUBLISH_TOTALS
#undef KV_PUBLISH_GROUP
#undef KV_PUBLISH_AGREED

TLevel *NotAvailableLevel()
{
    // Reachable for the whole run and never stored: no mapper ever sees it.
    static TLevel *const level = [] {
        auto *made = new TLevel();
        made->SetPersistent(false);
        // Being below zero, the OID makes isUnset take the level as unset and ends the owner walks
        // that stop at a negative OID.
        made->SetOIDEx(-1);
        made->SetLoaded(true);
        made->SetTextEx(NotAvailableText());
        made->SetShortName(NotAvailableText());
        return made;
    }();
    return level;
}

THygienicRoomType *NotAvailableHygienicRoomType()
{
    // Like the level above: reachable for the whole run, never stored.
    static THygienicRoomType *const type = [] {
        auto *made = new THygienicRoomType();
        made->SetPersistent(false);
        made->SetOIDEx(-1);
        made->SetLoaded(true);
        made->SetTextEx(NotAvailableText());
        made->SetUserIDEx(NotAvailableText());
        return made;
    }();
    return type;
}

namespace {

// The room type's value of each hygiene kind, in the records' order.
constexpr THygienicRoomType::TObjectValue HygieneValue[] = {
    THygienicRoomType::hvPatientLight, THygienicRoomType::hvBedside,      THygienicRoomType::hvSinkAndFaucet,
    THygienicRoomType::hvScreen,       THygienicRoomType::hvOtherSanitary, THygienicRoomType::hvGrip,
    THygienicRoomType::hvTable,        THygienicRoomType::hvStands,       THygienicRoomType::hvTechInst,
    THygienicRoomType::hvOtherTechInst};
// Catches a kind added without its value, but only by number; that the entries stand in the order
// of THygieneKind has to be kept by hand.
static_assert(std::size(HygieneValue) == TSampleLevel::HygieneKindCount);

std::int32_t typeValue(const THygienicRoomType *Type, THygienicRoomType::TObjectValue Value)
{
    // No room type means a level of 0 for each kind, which SetHygienicDefaultValues turns into
    // counts of -1.
    if (!Type)
        return 0;
    using V = THygienicRoomType;
    switch (Value) {
    case V::hvPatientLight: return Type->GetPatientLight();
    case V::hvBedside: return Type->GetBedside();
    case V::hvSinkAndFaucet: return Type->GetSinkAndFaucet();
    case V::hvScreen: return Type->GetScreen();
    case V::hvOtherSanitary: return Type->GetOtherSanitary();
    case V::hvGrip: return Type->GetGrip();
    case V::hvTable: return Type->GetTable();
    case V::hvStands: return Type->GetStands();
    case V::hvTechInst: return Type->GetTechInst();
    default: return Type->GetOtherTechInst();
    }
}

// The profile's dust and spot level of a surface.
std::pair<std::int32_t, std::int32_t> profileLevels(const TQualityProfile &Profile, TSampleLevel::TSurface Surface)
{
    // Dust comes first in the pair and spot second; the callers unpack it in that order and
    // nothing but the position tells the two apart. The default case is the ceiling.
    switch (Surface) {
    case TSampleLevel::sfEquipment: return {Profile.GetEquipmentDustLevel(), Profile.GetEquipmentSpotLevel()};
    case TSampleLevel::sfWall: return {Profile.GetWallDustLevel(), Profile.GetWallSpotLevel()};
    case TSampleLevel::sfFloor: return {Profile.GetFloorDustLevel(), Profile.GetFloorSpotLevel()};
    default: return {Profile.GetLoftDustLevel(), Profile.GetLoftSpotLevel()};
    }
}

// Inventory, wall, floor, ceiling: the order in which the defaults are given.
constexpr TSampleLevel::TSurface DefaultOrder[] = {TSampleLevel::sfEquipment, TSampleLevel::sfWall,
                                                   TSampleLevel::sfFloor, TSampleLevel::sfLoft};

// 1 is accepted, 3 is failed while the kind's influence is disabled, 4 is failed. Accepted has to
// be the verdict without the disable switch: the switched verdict is already true when disabled,
// and 3 would not come up.
std::int32_t code(bool Accepted, bool Disabled)
{
    return Accepted ? 1 : Disabled ? 3 : 4;
}

// Four ways of having no level count the same. An OID of 0 is not among them, which is why the
// extra room getters test for it separately.
bool isUnset(const TBaseObject *Level)
{
    return !Level || Level->GetEmptyInstance() || Level == NotAvailableLevel() || Level->GetOID() < 0;
}

TLevel *ownerLevel(const TLevel *Level)
{
    auto *owner = Level ? dynamic_cast<TLevel *>(Level->GetOwner()) : nullptr;
    return owner ? owner : NotAvailableLevel();
}

} // namespace

// --- Construction and records -----------------------------------------------------------------------

TSampleLevel::TSampleLevel(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

TSampleLevel::~TSampleLevel() = default;

// The state is judged on each call and m_sampleState is not read. Before the inspection is marked
// inspected the answer is sSendToManualInput whatever the records hold; afterwards it is sAccepted
// or sRejected.
TInspectionState TSampleLevel::GetSampleState() const
{
    TInspection *inspection = Inspection();
    if (!inspection || !inspection->GetInspected())
        return S::sSendToManualInput;
    return const_cast<TSampleLevel *>(this)->AcceptedInspection() ? S::sAccepted : S::sRejected;
}

// Writes the stored field only; GetSampleState does not read it. Finish brings the two together by
// storing the judged state.
void TSampleLevel::SetSampleState(TInspectionState Value)
{
    Init();
    if (assignChanged(m_sampleState, Value))
        Update();
}

TSampleScale *TSampleLevel::GetScale(TSurface Surface) const
{
    // A reference to the field, not a copy, so that CreateAggregation can fill it on access. The
    // const getter casts const away for that reason, and the static_cast relies on the class
    // handed over here.
    TRef &field = m_scales[std::size_t(Surface)];
    const_cast<TSampleLevel *>(this)->CreateAggregation(TSampleScale::StaticClassInfo(), field, true);
    return static_cast<TSampleScale *>(field);
}

void TSampleLevel::SetScale(TSurface Surface, TSampleScale *Value)
{
    Init();
    if (SetAggregation(m_scales[std::size_t(Surface)], Value))
        Update();
}

TSampleHygienic *TSampleLevel::GetHygiene(THygieneKind Kind) const
{
    // The record class depends on the kind and is looked up by the kind's number, so KindClasses
    // and THygieneKind must keep the same order.
    TRef &field = m_hygiene[std::size_t(Kind)];
    const_cast<TSampleLevel *>(this)->CreateAggregation(*TSampleHygienic::KindClasses()[std::size_t(Kind)], field, true);
    return static_cast<TSampleHygienic *>(field);
}

void TSampleLevel::SetHygiene(THygieneKind Kind, TSampleHygienic *Value)
{
    Init();
    if (SetAggregation(m_hygiene[std::size_t(Kind)], Value))
        Update();
}

TSampleNIR *TSampleLevel::GetSampleNIRPrimary() const
{
    const_cast<TSampleLevel *>(this)->CreateAggregation(TSampleNIRPrimary::StaticClassInfo(), m_nirPrimary, true);
    return static_cast<TSampleNIR *>(m_nirPrimary);
}

void TSampleLevel::SetSampleNIRPrimary(TSampleNIR *Value)
{
    Init();
    if (SetAggregation(m_nirPrimary, Value))
        Update();
}

TSampleNIR *TSampleLevel::GetSampleNIRExtra() const
{
    const_cast<TSampleLevel *>(this)->CreateAggregation(TSampleNIRExtra::StaticClassInfo(), m_nirExtra, true);
    return static_cast<TSampleNIR *>(m_nirExtra);
}

void TSampleLevel::SetSampleNIRExtra(TSampleNIR *Value)
{
    Init();
    if (SetAggregation(m_nirExtra, Value))
        Update();
}

// Follows m_useExtraLevel alone, not the wider test in IsExtraLevelUsed, as do TheRightArea and
// GetUsedHygienicRoomType. The three have to agree, or a room would be judged with the data of two
// different levels.
TSampleNIR *TSampleLevel::GetSampleNIRActive() const
{
    return m_useExtraLevel ? GetSampleNIRExtra() : GetSampleNIRPrimary();
}

TAdditionalRequirementInspectionList *TSampleLevel::GetAddReqInspectionList() const
{
    if (!m_addReqs)
        m_addReqs = MakeSamplingList<TAdditionalRequirementInspectionList>(const_cast<TSampleLevel *>(this));
    return m_addReqs.get();
}

TInspectedNIRRiscPointList *TSampleLevel::GetInspectedNIRRiscPointList() const
{
    if (!m_riscPoints)
        m_riscPoints = MakeSamplingList<TInspectedNIRRiscPointList>(const_cast<TSampleLevel *>(this));
    return m_riscPoints.get();
}

TStrataData *TSampleLevel::GetStrataData() const
{
    return static_cast<TStrataData *>(static_cast<TBaseObject *>(m_strataData));
}

// The room refers to the data without owning it. The free notification is what lets Notification
// clear the field when the data is deleted; without it the field would keep pointing to a deleted
// object. The old object is signed off before the new one is signed on.
void TSampleLevel::SetStrataData(TStrataData *Value)
{
    if (m_strataData != Value) {
        if (m_strataData)
            RemoveFreeNotification(m_strataData);
        m_strataData = Value;
        if (Value)
            FreeNotification(Value);
    }
}

// --- Context ---------------------------------------------------------------------------------------

TInspection *TSampleLevel::Inspection() const
{
    for (TBaseObject *owner = OwnerRef(); owner; owner = owner->GetOwner())
        if (auto *inspection = dynamic_cast<TInspection *>(owner))
            return inspection;
    return nullptr;
}

// Climbs until it meets a customer, the end of the chain or another owner with a negative OID. In
// the last two cases the closing cast gives null.
TCustomer *TSampleLevel::Customer() const
{
    TBaseObject *owner = OwnerRef();
    while (owner && !dynamic_cast<TCustomer *>(owner) && owner->GetOID() >= 0)
        owner = owner->GetOwner();
    return dynamic_cast<TCustomer *>(owner);
}

ISampleCalc *TSampleLevel::GetSampleClac() const
{
    TPDInterface *facade = TPDList::GetInstance();
    return facade ? facade->GetSampleCalc() : nullptr;
}

TSamplingScheme *TSampleLevel::scheme() const
{
    for (TBaseObject *owner = OwnerRef(); owner; owner = owner->GetOwner())
        if (auto *found = dynamic_cast<TSamplingScheme *>(owner))
            return found;
    return nullptr;
}

// A room without an owner counts as a normal inspection, while one that has an owner but no scheme
// above it raises an exception. A caller that may run outside a scheme has to test scheme() first,
// as QualityProfile does.
bool TSampleLevel::NormalInspection() const
{
    if (!OwnerRef())
        return true;
    if (TSamplingScheme *found = scheme())
        return found->GetNormalInspection();
    throw Exception(ResourceString("Error finding Sample levels Scheme"));
}

bool TSampleLevel::Level1To5Inspection() const
{
    if (!OwnerRef())
        return true;
    if (TSamplingScheme *found = scheme())
        return found->GetLevel1To5Inspection();
    throw Exception(ResourceString("Error finding Sample levels Scheme"));
}

bool TSampleLevel::JointInspection() const
{
    if (!OwnerRef())
        return false;
    if (TSamplingScheme *found = scheme())
        return found->GetSplittingType() == TSampleSplittingType::ssplJOINT;
    throw Exception(ResourceString("Error finding Sample levels Scheme"));
}

// Unlike the three questions above, this does not raise an exception: without a scheme the answer
// is false, and a kind that is not inspected is accepted by the verdicts below.
bool TSampleLevel::inspects(bool (TSamplingScheme::*Switch)() const) const
{
    TSamplingScheme *found = scheme();
    return found && (found->*Switch)();
}

bool TSampleLevel::disabled(bool (TInspection::*Flag)() const) const
{
    TInspection *inspection = Inspection();
    return inspection && (inspection->*Flag)();
}

// In a normal inspection the profile belongs to the first sampling plan above the inspection;
// otherwise it comes from the service info of the room's level. Null means there is none, and
// SecureRequiredValues then leaves the required levels as they are.
TQualityProfile *TSampleLevel::QualityProfile() const
{
    TInspection *inspection = Inspection();
    // scheme() has to be tested before NormalInspection, which raises an exception for an owned
    // room without a scheme.
    if (inspection && scheme() && NormalInspection()) {
        for (TBaseObject *owner = inspection; owner && owner->GetOID() >= 0; owner = owner->GetOwner())
            if (auto *plan = dynamic_cast<TSamplingPlan *>(owner))
                return plan->GetXQualityProfile();
        // A normal inspection without a plan ends here and does not fall back on the level's
        // profile.
        return nullptr;
    }
    TLevel *level = GetLevel();
    if (isUnset(level))
        return nullptr;
    TServiceInfo *service = level->GetServiceInfo();
    return service ? service->GetQualityProfile() : nullptr;
}

// --- Levels ----------------------------------------------------------------------------------------

TLevel *TSampleLevel::GetLevel() const
{
    const_cast<TSampleLevel *>(this)->CreateAggregation(TLevel::StaticClassInfo(), m_level, false);
    auto *level = dynamic_cast<TLevel *>(static_cast<TBaseObject *>(m_level));
    // Callers get an object in any case, but it may be the placeholder or a level with a negative
    // OID, so they test it with isUnset and not for null.
    return level ? level : NotAvailableLevel();
}

void TSampleLevel::SetLevel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_level, Value);
}

TLevel *TSampleLevel::GetExtraLevel() const
{
    const_cast<TSampleLevel *>(this)->CreateAggregation(TLevel::StaticClassInfo(), m_extraLevel, false);
    auto *level = dynamic_cast<TLevel *>(static_cast<TBaseObject *>(m_extraLevel));
    // Folds the different forms of an unset level into the one placeholder, so comparing the
    // result with NotAvailableLevel is enough.
    return isUnset(level) ? NotAvailableLevel() : level;
}

void TSampleLevel::SetExtraLevel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_extraLevel, Value);
}

bool TSampleLevel::ExtraLevelSet() const
{
    return !isUnset(GetExtraLevel());
}

// The floor is simply the owner of the room's level and the building the owner of that, whatever
// types they have. With room 101 under floor 1 under building B, this gives floor 1 and
// GetBuilding gives B.
TLevel *TSampleLevel::GetFloor() const
{
    TLevel *level = GetLevel();
    return isUnset(level) ? NotAvailableLevel() : ownerLevel(level);
}

TLevel *TSampleLevel::GetBuilding() const
{
    TLevel *floor = GetFloor();
    return floor == NotAvailableLevel() ? floor : ownerLevel(floor);
}

TLevel *TSampleLevel::GetExtraRoomFloor() const
{
    return ExtraLevelSet() ? ownerLevel(GetExtraLevel()) : NotAvailableLevel();
}

TLevel *TSampleLevel::GetExtraRoomBuilding() const
{
    TLevel *floor = GetExtraRoomFloor();
    return floor == NotAvailableLevel() ? floor : ownerLevel(floor);
}

double TSampleLevel::GetExtraRoomArea() const
{
    TLevel *extra = GetExtraLevel();
    // An OID of 0 passes isUnset, so it is tested here; such a level shows no area, ID, number or
    // name.
    return isUnset(extra) || extra->GetOID() == 0 ? 0 : extra->GetAreaNetto();
}

QString TSampleLevel::GetExtraRoomUserID() const
{
    TLevel *extra = GetExtraLevel();
    return isUnset(extra) || extra->GetOID() == 0 ? QString() : extra->GetUserID();
}

QString TSampleLevel::GetExtraRoomUserNumber() const
{
    TLevel *extra = GetExtraLevel();
    return isUnset(extra) || extra->GetOID() == 0 ? QString() : extra->GetUserNumber();
}

QString TSampleLevel::GetExtraRoomName() const
{
    TLevel *extra = GetExtraLevel();
    return isUnset(extra) || extra->GetOID() == 0 ? QString() : extra->GetText();
}

// The count limits are asked for with this area, so it has to be that of the room actually
// inspected. After a switch to an extra level that is not set, the area is 0.
double TSampleLevel::TheRightArea() const
{
    return m_useExtraLevel ? GetExtraRoomArea() : GetArea();
}

// Overwrites the ID, text, number and area taken from the original level, which can then only be
// read through GetLevel. Without an extra level the area field keeps its value. The result is true
// in both cases.
bool TSampleLevel::DoUseExtraLevel()
{
    if (ExtraLevelSet()) {
        TLevel *extra = GetExtraLevel();
        SetUserID(extra->GetUserID());
        SetText(extra->GetText());
        SetUserNumber(extra->GetUserNumber());
        SetArea(extra->GetAreaNetto());
    } else {
        // Devices may switch a room that has no extra level; the texts say so.
        SetUserID(UnknownText());
        SetText(UnknownText());
        SetUserNumber(UnknownText());
    }
    m_useExtraLevel = true;
    // The rooms do not move at once; the list is only marked and SortList clears the mark. A room
    // outside a list has nothing to mark.
    if (auto *list = dynamic_cast<TBaseList *>(GetOwnerList()))
        list->SetNeedSort(true);
    // Fills the hygiene records anew for the extra level's room type, so counts entered before the
    // switch are lost. The switch has to come first, then the counting.
    SetHygienicDefaultValues(true);
    return true;
}

// Recognises a switched room by its texts too, for the case that the flag is not set:
// DoUseExtraLevel leaves either the unknown text or the extra level's user ID in the room. An
// extra level with the same user ID as the original therefore counts as used.
bool TSampleLevel::IsExtraLevelUsed() const
{
    if (m_useExtraLevel)
        return true;
    const QString id = GetUserID();
    if (id == UnknownText())
        return true;
    return ExtraLevelSet() && id == GetExtraLevel()->GetUserID();
}

// Finds the counterpart of a level from another tree in this room's own tree. It climbs until the
// level stands directly below the top, looks that one up by user ID under this room's customer,
// and comes back down: building, then floor, then room. One step without a match makes the whole
// result null.
TLevel *TSampleLevel::GetNewLevel(TLevel *L) const
{
    if (!L || isUnset(L))
        return nullptr;
    TBaseObject *parent = nullptr;
    TBaseObject *owner = L->GetOwner();
    if (owner && owner->GetOwner()) {
        if (owner->GetOwner()->GetOID() < 0)
            parent = Customer();
        else
            parent = GetNewLevel(dynamic_cast<TLevel *>(owner));
    } else {
        parent = Customer();
    }
    auto *parentLevel = dynamic_cast<TLevel *>(parent);
    if (!parentLevel)
        return nullptr;
    TLevelList *levels = parentLevel->GetLevelList();
    return levels ? levels->GetItemByID(L->GetUserID(), TLevelType::ltNone, true) : nullptr;
}

// --- Hygienic room types -----------------------------------------------------------------------------

THygienicRoomType *TSampleLevel::GetHygienicRoomType() const
{
    EnsureInit();
    return static_cast<THygienicRoomType *>(static_cast<TBaseObject *>(m_hygTypes[0]));
}

void TSampleLevel::SetHygienicRoomType(THygienicRoomType *Value)
{
    Init();
    if (m_hygTypes[0] != Value) {
        SetAssociation(m_hygTypes[0], Value);
        Update();
    }
}

THygienicRoomType *TSampleLevel::GetExtraLevelHygienicRoomType() const
{
    EnsureInit();
    return static_cast<THygienicRoomType *>(static_cast<TBaseObject *>(m_hygTypes[1]));
}

void TSampleLevel::SetExtraLevelHygienicRoomType(THygienicRoomType *Value)
{
    Init();
    if (m_hygTypes[1] != Value) {
        SetAssociation(m_hygTypes[1], Value);
        Update();
    }
}

// Takes the code as text and keeps its number to notice a repeat. Code 7 with 7 already held
// returns at once. Otherwise 0, a negative number or text that is no number clears the type and is
// remembered as -1, and a code that no room type carries changes nothing at all.
void TSampleLevel::setHygienicRoomTypeByCode(int Slot, const QString &Code)
{
    bool ok = false;
    int number = Code.trimmed().toInt(&ok);
    if (!ok)
        number = 0;
    if (number == m_hygCodes[Slot])
        return;
    if (number <= 0) {
        m_hygCodes[Slot] = -1;
        SetAssociation(m_hygTypes[Slot], static_cast<TBaseObject *>(nullptr));
        Update();
        return;
    }
    TPDInterface *facade = TPDList::GetInstance();
    TBaseList *types = facade ? facade->GetHygienicRoomTypeList() : nullptr;
    for (int i = 0; types && i < types->GetCount(); ++i) {
        TBaseObject *type = types->GetItem(i);
        if (type && type->GetUserID() == Code) {
            m_hygCodes[Slot] = number;
            SetAssociation(m_hygTypes[Slot], type);
            Update();
            return;
        }
    }
}

void TSampleLevel::SetHygienicRoomTypeInternal(const QString &Code)
{
    setHygienicRoomTypeByCode(0, Code);
}

void TSampleLevel::SetExtraLevelHygienicRoomTypeInternal(const QString &Code)
{
    setHygienicRoomTypeByCode(1, Code);
}

QString TSampleLevel::GetHygienicRoomTypeCode() const
{
    THygienicRoomType *type = GetHygienicRoomType();
    return type ? type->GetUserID() : QString();
}

QString TSampleLevel::GetExtraLevelHygienicRoomTypeCode() const
{
    THygienicRoomType *type = GetExtraLevelHygienicRoomType();
    return type ? type->GetUserID() : QString();
}

// The type set on the room wins over the one of its level; the level is asked only when the slot
// is empty. Null is a valid answer, and typeValue turns it into 0.
THygienicRoomType *TSampleLevel::GetUsedHygienicRoomType() const
{
    const bool extra = m_useExtraLevel;
    if (THygienicRoomType *own = extra ? GetExtraLevelHygienicRoomType() : GetHygienicRoomType())
        return own;
    TLevel *level = extra ? GetExtraLevel() : GetLevel();
    return isUnset(level) ? nullptr : dynamic_cast<THygienicRoomType *>(level->GetHygienicRoomType());
}

// --- Defaults and resets -------------------------------------------------------------------------------

void TSampleLevel::SetAcceptLevels(TQualityProfile *Profile)
{
    // The levels of all four surfaces are overwritten here, in contrast to SecureRequiredValues,
    // which fills gaps. Without a profile nothing changes.
    if (!Profile)
        return;
    BeginUpdate();
    const auto end = OnScopeExit([this] { EndUpdate(); });
    for (TSurface surface : DefaultOrder) {
        const auto [dust, spot] = profileLevels(*Profile, surface);
        GetScale(surface)->SetAcceptBigSpotsLevel(spot);
        GetScale(surface)->SetAcceptGreesLevel(dust);
    }
    for (TSurface surface : DefaultOrder) {
        const auto [dust, spot] = profileLevels(*Profile, surface);
        GetScale(surface)->SetRequiredBigSpotsLevel(spot);
        GetScale(surface)->SetRequiredGreesLevel(dust);
    }
}

// Fills only required levels that are 0, read as not yet given. With 0 for dust and 3 for spots
// and a profile of 4 and 2, dust becomes 4 and spots stay 3. A dust level of -1, which checkScale
// takes as no requirement for counts, is left alone.
void TSampleLevel::SecureRequiredValues()
{
    TQualityProfile *profile = QualityProfile();
    if (!profile)
        return;
    for (TSurface surface : DefaultOrder) {
        const auto [dust, spot] = profileLevels(*profile, surface);
        if (GetScale(surface)->GetRequiredGreesLevel() == 0)
            GetScale(surface)->SetRequiredGreesLevel(dust);
        if (GetScale(surface)->GetRequiredBigSpotsLevel() == 0)
            GetScale(surface)->SetRequiredBigSpotsLevel(spot);
    }
}

// Starts the hygiene records over for the room type of one level. With human bio asked for, a type
// level of 3 gives acceptance 3, counts of 0 and the check on; a type level of 0 gives counts of
// -1 and the check off.
void TSampleLevel::SetHygienicDefaultValues(bool UseExtraLevel)
{
    TLevel *source = UseExtraLevel ? GetExtraLevel() : GetLevel();
    auto *type = isUnset(source) ? nullptr : dynamic_cast<THygienicRoomType *>(source->GetHygienicRoomType());
    if (UseExtraLevel)
        SetExtraLevelHygienicRoomType(type);
    else
        SetHygienicRoomType(type);
    const bool humanBio = type && type->GetHumanBio();
    for (int kind = 0; kind < HygieneKindCount; ++kind) {
        const auto k = THygieneKind(kind);
        const auto level = std::int8_t(typeValue(type, HygieneValue[kind]));
        const std::int32_t counts = level > 0 ? 0 : -1;
        GetHygiene(k)->SetHygienicLevelAcceptance(level);
        GetHygiene(k)->SetDustVisible(counts);
        GetHygiene(k)->SetDustHardlyVisible(counts);
        GetHygiene(k)->SetWasteLooseDirtVisible(counts);
        GetHygiene(k)->SetWasteLooseDirtHardlyVisible(counts);
        // Tests for a level other than 0 while the counts ask for more than 0, so a negative level
        // keeps its counts at -1 and still has the check on if the type asks for human bio.
        const bool check = humanBio && level != 0;
        GetHygiene(k)->SetCheckHumanBio(check);
        GetHygiene(k)->SetHumanBio(check ? 0 : -1);
    }
}

void TSampleLevel::SetNIRDefaultValues()
{
    TInspection *inspection = Inspection();
    // Without an inspection there are no copies, and the three profiles of both records are set to
    // null.
    TQC_NIRHygieneProfileList *copies = inspection ? inspection->GetNIRHygieneProfileList() : nullptr;
    // Both records point at the inspection's copies: the stored UserIDs reload as copies, and
    // the getters resolve them there.
    const auto fill = [&](bool Extra) {
        TLevel *level = Extra ? GetExtraLevel() : GetLevel();
        const bool real = !isUnset(level);
        const auto record = [&] { return Extra ? GetSampleNIRExtra() : GetSampleNIRPrimary(); };
        record()->BeginUpdate();
        const auto end = OnScopeExit([&] { record()->EndUpdate(); });
        for (int rank = 0; rank < 3; ++rank) {
            TBaseObject *own = real ? level->GetNIRProfile(rank) : nullptr;
            // A profile of the level that has no copy in the inspection is not replaced by the
            // original, because the record must not point outside the copies.
            TBaseObject *copy = copies && own ? copies->GetNIRProfileFromRelatedTableNIRProfile(own) : nullptr;
            // Ranks run from 0 and the profile types from 1: rank 0 becomes type 1, rank 2 type 3.
            record()->SetNIRProfile(TNIRHygieneProfileType(rank + 1), copy);
        }
        record()->SetNIRInfoTextPrimary(real ? level->GetNIRInfoText(0) : QString());
        record()->SetNIRInfoTextSecondary(real ? level->GetNIRInfoText(1) : QString());
        record()->SetNIRInfoTextTertiary(real ? level->GetNIRInfoText(2) : QString());
        record()->SetUsedNIRProfile(TNIRHygieneProfileType::nptNone);
        record()->SetRejected(false);
    };
    // Both records are filled whichever is in use: DoUseExtraLevel refills the hygiene records but
    // not these, so the extra one has to be ready before a switch.
    fill(false);
    fill(true);
}

// Only the counts go back to 0; the accept and required levels stay, so the surface can be counted
// again against the same agreement.
void TSampleLevel::ClearSampleScale(TSampleScale *Scale)
{
    if (!Scale)
        return;
    Scale->SetGarbageEasy(0);
    Scale->SetGarbageHard(0);
    Scale->SetDustEasy(0);
    Scale->SetDustHard(0);
    Scale->SetSmallSpotsEasy(0);
    Scale->SetSmallSpotsHard(0);
    Scale->SetBigSpotsEasy(0);
    Scale->SetBigSpotsHard(0);
}

void TSampleLevel::ClearSampleHygienic(TSampleHygienic *Record)
{
    if (!Record)
        return;
    Record->SetHumanBio(0);
    Record->SetDustVisible(0);
    Record->SetDustHardlyVisible(0);
    Record->SetWasteLooseDirtVisible(0);
    Record->SetWasteLooseDirtHardlyVisible(0);
    Record->SetRejected(false);
    // Differs from the defaults, where the check depends on the room type: here it is switched on
    // and human bio set to 0 whatever the type says, while the acceptance level is left as it is.
    Record->SetCheckHumanBio(true);
}

void TSampleLevel::ClearSampleNIRData(TSampleNIR *Record)
{
    if (!Record)
        return;
    Record->SetRejected(false);
    for (auto type : {TNIRHygieneProfileType::nptPrimary, TNIRHygieneProfileType::nptSecondary,
                      TNIRHygieneProfileType::nptTertiary})
        Record->SetNIRProfile(type, nullptr);
    Record->SetUsedNIRProfile(TNIRHygieneProfileType::nptNone);
    Record->SetNIRInfoTextPrimary({});
    Record->SetNIRInfoTextSecondary({});
    Record->SetNIRInfoTextTertiary({});
    Record->SetInspectedNIRProfileID({});
    Record->SetInspectedNIRProfileName({});
}

// Resets the measured records, with the NIR records of both the own and the extra level. The
// answers to additional requirements, the risc points, the stored state and the Res_ fields are
// not touched.
void TSampleLevel::ClearResult()
{
    for (TSurface surface : DefaultOrder)
        ClearSampleScale(GetScale(surface));
    for (int kind = 0; kind < HygieneKindCount; ++kind)
        ClearSampleHygienic(GetHygiene(THygieneKind(kind)));
    ClearSampleNIRData(GetSampleNIRPrimary());
    ClearSampleNIRData(GetSampleNIRExtra());
}

void TSampleLevel::Finish()
{
    // Reading judges and writing stores, so this line is no self-assignment. For an inspection not
    // yet inspected it stores sSendToManualInput.
    SetSampleState(GetSampleState());
    // The room's verdict stops at the first failing kind; every kind is judged here so the stored
    // flags of all four are current.
    AcceptedInspectionHygienic();
    AcceptedInspectionINSTA800();
    AcceptedInspectionAdditionalRequirements();
    AcceptedInspectionNIR();
    Update();
}

// The source may belong to another tree. This room must already hang below its customer, because
// GetNewLevel looks up the counterparts of the source's levels there.
void TSampleLevel::CopyAttributs(TSampleLevel *Source)
{
    if (!Source)
        return;
    m_sampleState = Source->GetSampleState();
    TLevel *extra = Source->ExtraLevelSet() ? GetNewLevel(Source->GetExtraLevel()) : nullptr;
    // Sets the link to null when there is no counterpart; the room type slot below is replaced
    // only if one was found.
    SetAssociation(m_extraLevel, extra);
    if (extra)
        SetAssociation(m_hygTypes[1], extra->GetHygienicRoomType());
    TLevel *level = GetNewLevel(Source->GetLevel());
    SetAssociation(m_level, level);
    if (level)
        SetAssociation(m_hygTypes[0], level->GetHygienicRoomType());
    m_inspectionDate = Source->GetInspectionDate();
    m_inspectedDate = Source->GetInspectedDate();
    for (TSurface surface : {sfLoft, sfEquipment, sfFloor, sfWall})
        GetScale(surface)->Assign(Source->GetScale(surface));
    for (int kind = 0; kind < HygieneKindCount; ++kind)
        GetHygiene(THygieneKind(kind))->Assign(Source->GetHygiene(THygieneKind(kind)));
    GetAddReqInspectionList()->Assign(Source->GetAddReqInspectionList());
    GetInspectedNIRRiscPointList()->Assign(Source->GetInspectedNIRRiscPointList());
    SetSampleRound(Source->GetSampleRound());
}

// --- Agreed levels -----------------------------------------------------------------------------------

const TRef *TSampleLevel::scaleField(const TSampleScale *Scale) const
{
    if (!Scale)
        return nullptr;
    // Compares by identity: a scale with the same figures that belongs to another room is not
    // found, and the accept level getters then answer -1.
    for (const TRef &field : m_scales)
        if (field == Scale)
            return &field;
    return nullptr;
}

std::int32_t TSampleLevel::AcceptGreesLevel(const TSampleScale *Scale) const
{
    return scaleField(Scale) ? Scale->GetRequiredGreesLevel() : -1;
}

std::int32_t TSampleLevel::AcceptBigSpotsLevel(const TSampleScale *Scale) const
{
    return scaleField(Scale) ? Scale->GetRequiredBigSpotsLevel() : -1;
}

std::int32_t TSampleLevel::AgreedLevel(TSurface Surface, bool Spot) const
{
    TSampleScale *scale = GetScale(Surface);
    return Spot ? scale->GetRequiredBigSpotsLevel() : scale->GetRequiredGreesLevel();
}

// --- Judgement -----------------------------------------------------------------------------------------

namespace {

// The shared rule of the surface and group checks with the required levels Dust and Spot.
bool checkScale(const TSampleLevel &Room, TSampleScale &Scale, TSampleLevel::TGroup Group, TSampleLevel::TPart Part,
                std::int32_t Dust, std::int32_t Spot)
{
    using R = TSampleLevel;
    const bool group1 = Group != R::gr2, group2 = Group != R::gr1;
    // Here a higher reached level is better and Part plays no role. With 3 required for dust and 4
    // for spots, reaching 4 and 3 passes group 1, fails group 2 and so fails as a whole.
    if (Room.Level1To5Inspection())
        return (!group1 || Scale.GetGreesLevel() >= Dust) && (!group2 || Scale.GetBigSpotsLevel() >= Spot);
    // No dust requirement exempts the whole surface, spots included. The branch above has no such
    // exemption and simply compares the two levels.
    if (Dust == -1)
        return true;
    ISampleCalc *calc = Room.GetSampleClac();
    if (!calc)
        return false;
    Scale.Init();
    const TInsta800InspectionPartResult limits = calc->Insta800PartResult(Dust, Spot, Room.TheRightArea());
    const bool easy = Part != R::ptHard, hard = Part != R::ptEasy;
    // A required dust level of 0 passes with any count. Otherwise a part is held against its own
    // limit: with limits of 4 easy and 6 hard, counts of 3 and 7 pass for ptEasy and fail for
    // ptHard and ptBoth. A count equal to the limit still passes.
    const bool pass1 = Dust == 0 || ((!easy || Scale.GetTotalGreesEasy() <= limits.CountLimitEasy)
                                     && (!hard || Scale.GetTotalGreesHard() <= limits.CountLimitHard));
    if (!group2)
        return pass1;
    if (group1 && !pass1)
        return false;
    return Spot == 0 || ((!easy || Scale.GetBigSpotsEasy() <= limits.PercentLimitEasy)
                         && (!hard || Scale.GetBigSpotsHard() <= limits.PercentLimitHard));
}

} // namespace

bool TSampleLevel::CheckLevel(TSampleScale *Scale, std::int32_t DustLevel, std::int32_t SpotLevel) const
{
    return Scale && checkScale(*this, *Scale, grAll, ptBoth, DustLevel, SpotLevel);
}

bool TSampleLevel::CheckLevelNew(TSampleScale *Scale) const
{
    return Scale && CheckLevel(Scale, Scale->GetRequiredGreesLevel(), Scale->GetRequiredBigSpotsLevel());
}

bool TSampleLevel::CheckGroup(TSampleScale *Scale, TGroup Group, TPart Part) const
{
    return Scale && checkScale(*this, *Scale, Group, Part, Scale->GetRequiredGreesLevel(), Scale->GetRequiredBigSpotsLevel());
}

bool TSampleLevel::CheckLoft() const
{
    TSampleScale *ceiling = GetLoftLevel();
    // Tested before the kind of inspection, so a ceiling without a requirement also passes when
    // reached levels are compared.
    if (ceiling->GetRequiredGreesLevel() == -1)
        return true;
    if (Level1To5Inspection())
        return CheckLevelNew(ceiling);
    // The ceiling's counts are judged on the hard part only; its easy counts have no say in the
    // verdict.
    return checkScale(*this, *ceiling, grAll, ptHard, ceiling->GetRequiredGreesLevel(),
                      ceiling->GetRequiredBigSpotsLevel());
}

// Returns the field itself so that the caller can compare and write in one go. The tables are
// indexed by the surface's number, so their rows must follow TSurface, and a group other than gr2
// falls into the first column.
std::int32_t &TSampleLevel::resultLevel(TSurface Surface, TGroup Group, bool Required)
{
    static constexpr TResultLevel reached[SurfaceCount][2] = {
        {rlRes_INSTAInventoryGrp1, rlRes_INSTAInventoryGrp2}, {rlRes_INSTAWallGrp1, rlRes_INSTAWallGrp2},
        {rlRes_INSTAFloorGrp1, rlRes_INSTAFloorGrp2}, {rlRes_INSTACeilingGrp1, rlRes_INSTACeilingGrp2}};
    static constexpr TResultLevel required[SurfaceCount][2] = {
        {rlReq_INSTAInventoryGrp1, rlReq_INSTAInventoryGrp2}, {rlReq_INSTAWallGrp1, rlReq_INSTAWallGrp2},
        {rlReq_INSTAFloorGrp1, rlReq_INSTAFloorGrp2}, {rlReq_INSTACeilingGrp1, rlReq_INSTACeilingGrp2}};
    const int g = Group == gr2 ? 1 : 0;
    return m_resultLevels[(Required ? required : reached)[Surface][g]];
}

bool TSampleLevel::CheckSurface(TSurface Surface, TGroup Group, TPart Part) const
{
    TSampleScale *scale = GetScale(Surface);
    // Judging both groups at once ignores Part and stores no levels; the fields are written only
    // when one group is judged with ptBoth.
    if (Group == grAll)
        return Surface == sfLoft ? CheckLoft() : CheckLevelNew(scale);
    const bool accepted = CheckGroup(scale, Group, Part);
    if (Part == ptBoth) {
        auto *self = const_cast<TSampleLevel *>(this);
        self->Init();
        const bool spot = Group == gr2;
        // The single | is needed: with || the required level would not be written whenever the
        // reached level had changed.
        const bool changed = assignChanged(self->resultLevel(Surface, Group, false), spot ? scale->GetBigSpotsLevel() : scale->GetGreesLevel())
                             | assignChanged(self->resultLevel(Surface, Group, true),
                                             spot ? scale->GetRequiredBigSpotsLevel() : scale->GetRequiredGreesLevel());
        if (changed)
            self->Update();
    }
    return accepted;
}

// Called for what CheckSurface stores, not for its answers: eight calls refresh the reached and
// required level of each surface and group. ptBoth is essential, since a single part stores
// nothing.
void TSampleLevel::SetResultFields()
{
    for (TGroup group : {gr1, gr2})
        for (TSurface surface : {sfEquipment, sfFloor, sfLoft, sfWall})
            CheckSurface(surface, group, ptBoth);
}

bool TSampleLevel::insta800Verdict() const
{
    if (!inspects(&TSamplingScheme::GetINSTA800Inspection))
        return true;
    // Must come before the checks: with counts, a required level still at 0 would let any number
    // pass.
    const_cast<TSampleLevel *>(this)->SecureRequiredValues();
    // Stops at the first surface that fails, so the ones after it are not judged.
    return CheckEquipment() && CheckLoft() && CheckWall() && CheckFloor();
}

// The surfaces are judged even when the influence is disabled, because the verdict stands left of
// ||. The stored flag holds the combined result, so a disabled kind is stored as accepted.
bool TSampleLevel::AcceptedInspectionINSTA800() const
{
    const bool result = insta800Verdict() || disabled(&TInspection::GetDisableInfluenceINSTA800);
    const_cast<TSampleLevel *>(this)->SetRes_INSTA(result);
    return result;
}

bool TSampleLevel::AcceptedInspectionINSTA800Regardless() const
{
    return insta800Verdict();
}

std::int32_t TSampleLevel::AcceptedInspectionINSTA800Special() const
{
    return code(insta800Verdict(), disabled(&TInspection::GetDisableInfluenceINSTA800));
}

// Adds the scheme test and the filling of required levels that CheckSurface itself leaves out, so
// one surface can be asked for without the full verdict having run.
bool TSampleLevel::AcceptedSurface(TSurface Surface, TGroup Group, TPart Part) const
{
    if (!inspects(&TSamplingScheme::GetINSTA800Inspection))
        return true;
    const_cast<TSampleLevel *>(this)->SecureRequiredValues();
    return CheckSurface(Surface, Group, Part);
}

bool TSampleLevel::CheckHygiene(THygieneKind Kind) const
{
    ISampleCalc *calc = GetSampleClac();
    // The level is taken from the room type in use now, not from the acceptance level stored in
    // the record, so a change of type counts at the next judgement.
    const auto level = std::int8_t(typeValue(GetUsedHygienicRoomType(), HygieneValue[Kind]));
    TSampleHygienic *record = GetHygiene(Kind);
    return calc && record && calc->CheckSampleHygienic(level, *record);
}

bool TSampleLevel::CheckHygieneValues() const
{
    if (!inspects(&TSamplingScheme::GetHygienicInspection))
        return true;
    bool all = true;
    // The call has to stay left of &&; turned round, the loop would skip the check after the first
    // failure.
    for (int kind = 0; kind < HygieneKindCount; ++kind)
        all = CheckHygiene(THygieneKind(kind)) && all; // every record is brought up to date
    return all;
}

bool TSampleLevel::AcceptedInspectionHygienic() const
{
    const bool result = AcceptedInspectionHygienicRegardless() || disabled(&TInspection::GetDisableInfluenceHygienic);
    const_cast<TSampleLevel *>(this)->SetRes_DS2451(result);
    return result;
}

bool TSampleLevel::AcceptedInspectionHygienicRegardless() const
{
    return CheckHygieneValues();
}

std::int32_t TSampleLevel::AcceptedInspectionHygienicSpecial() const
{
    return code(AcceptedInspectionHygienicRegardless(), disabled(&TInspection::GetDisableInfluenceHygienic));
}

bool TSampleLevel::CheckNIRValues() const
{
    if (!inspects(&TSamplingScheme::GetNIRInspection))
        return true;
    // One rejected risc point fails the room; an empty list passes.
    TInspectedNIRRiscPointList *points = GetInspectedNIRRiscPointList();
    for (int i = 0; i < points->GetCount(); ++i)
        if (points->GetItems(i)->GetRejected())
            return false;
    return true;
}

bool TSampleLevel::CheckNIRValuesByImpurity(int N) const
{
    if (!inspects(&TSamplingScheme::GetNIRInspection))
        return true;
    TInspectedNIRRiscPointList *points = GetInspectedNIRRiscPointList();
    for (int i = 0; i < points->GetCount(); ++i)
        if (!points->GetItems(i)->ImpurityAccepted(N))
            return false;
    return true;
}

bool TSampleLevel::AcceptedInspectionNIR() const
{
    const bool result = AcceptedInspectionNIRRegardless() || disabled(&TInspection::GetDisableInfluenceNIR);
    const_cast<TSampleLevel *>(this)->SetRes_NIR(result);
    return result;
}

bool TSampleLevel::AcceptedInspectionNIRRegardless() const
{
    return CheckNIRValues();
}

std::int32_t TSampleLevel::AcceptedInspectionNIRSpecial() const
{
    return code(AcceptedInspectionNIRRegardless(), disabled(&TInspection::GetDisableInfluenceNIR));
}

// 0 stands for an impurity that is not active in the record in use, 1 for accepted and 4 for
// failed. The disable switch plays no part, so the 3 of the Special codes does not occur.
std::int32_t TSampleLevel::NIRImpurityStatusFromRiscPoints(int N) const
{
    if (!GetSampleNIRActive()->ImpurityActive(N))
        return 0;
    return CheckNIRValuesByImpurity(N) ? 1 : 4;
}

std::int32_t TSampleLevel::NIRImpurityStatus(int N) const
{
    return N >= 1 && N <= 5 ? NIRImpurityStatusFromRiscPoints(N) : 0;
}

bool TSampleLevel::AcceptedInspectionAdditionalRequirementsRegardless() const
{
    if (!inspects(&TSamplingScheme::GetAddReqInspection))
        return true;
    TAdditionalRequirementInspectionList *answers = GetAddReqInspectionList();
    for (int i = 0; i < answers->GetCount(); ++i) {
        TAdditionalRequirementInspection *answer = answers->GetItems(i);
        // A rejected answer fails the room only when its impact is ariReject; other rejected
        // answers pass here.
        if (answer->GetRejected() && answer->GetImpactType() == TAddReqImpactType::ariReject)
            return false;
    }
    return true;
}

bool TSampleLevel::AcceptedInspectionAdditionalRequirements() const
{
    const bool result =
        AcceptedInspectionAdditionalRequirementsRegardless() || disabled(&TInspection::GetDisableInfluenceAddReq);
    const_cast<TSampleLevel *>(this)->SetRes_AddReq(result);
    return result;
}

std::int32_t TSampleLevel::AcceptedInspectionAdditionalRequirementsSpecial() const
{
    return code(AcceptedInspectionAdditionalRequirementsRegardless(), disabled(&TInspection::GetDisableInfluenceAddReq));
}

// Pending test results do not matter here: a room still waiting for an answer can be accepted by
// this verdict while GetAcceptedInspectionAsInteger gives 0.
bool TSampleLevel::AcceptedInspection() const
{
    return AcceptedInspectionHygienic() && AcceptedInspectionINSTA800() && AcceptedInspectionAdditionalRequirements()
           && AcceptedInspectionNIR();
}

std::int32_t TSampleLevel::GetAcceptedInspectionAsInteger() const
{
    return AcceptedInspectionINSTA800() && AcceptedInspectionHygienic() && !GetPendingTestResults()
                   && AcceptedInspectionAdditionalRequirements() && AcceptedInspectionNIR()
               ? 1
               : 0;
}

// Not the reverse of the accepted figure. A failure in INSTA800 or hygiene gives 1 at once. With
// those passed and a test result pending, both figures are 0. Only without pending results can
// additional requirements or NIR reject the room.
std::int32_t TSampleLevel::GetRejectedInspectionAsInteger() const
{
    if (!AcceptedInspectionINSTA800() || !AcceptedInspectionHygienic())
        return 1;
    if (GetPendingTestResults())
        return 0;
    return !AcceptedInspectionAdditionalRequirements() || !AcceptedInspectionNIR() ? 1 : 0;
}

// --- Figures -------------------------------------------------------------------------------------------

bool TSampleLevel::SurfaceError(TSurface Surface, TGroup Group, TPart Part) const
{
    // Tells whether anything was found at all, without regard to limits: an easy count of 0 and a
    // hard count of 2 in group 1 give true for ptBoth and false for ptEasy.
    TSampleScale *scale = GetScale(Surface);
    const bool easy = Part != ptHard, hard = Part != ptEasy;
    const bool group1 = Group != gr2, group2 = Group != gr1;
    // The ceiling's big spots count on its hard part only.
    const bool spotsEasy = easy && Surface != sfLoft;
    return (group1 && ((easy && scale->GetTotalGreesEasy() > 0) || (hard && scale->GetTotalGreesHard() > 0)))
           || (group2 && ((spotsEasy && scale->GetBigSpotsEasy() > 0) || (hard && scale->GetBigSpotsHard() > 0)));
}

std::int32_t TSampleLevel::Gr1TotalError(TSurface Surface, TPart Part) const
{
    TSampleScale *scale = GetScale(Surface);
    if (Part == ptEasy)
        return scale->GetTotalGreesEasy();
    if (Part == ptHard)
        return scale->GetTotalGreesHard();
    return CheckedCountSum(scale->GetTotalGreesEasy(), scale->GetTotalGreesHard());
}

double TSampleLevel::Gr2AvgErrorPct(TSurface Surface) const
{
    TSampleScale *scale = GetScale(Surface);
    // The ceiling's hard figure stands alone, while other surfaces take the mean of both sides: 10
    // easy and 25 hard give 17.5. The cast to double below comes before the addition and keeps it
    // from overflowing.
    if (Surface == sfLoft)
        return DivideWithoutError(scale->GetBigSpotsHard(), 1);
    return DivideWithoutError(double(scale->GetBigSpotsEasy()) + scale->GetBigSpotsHard(), 2);
}

// For ptBoth the parts are judged one by one and a failing part rejects the surface; the ceiling
// has only its hard part. If easy passes and hard fails, the call with Rejected set gives 1 and
// the one without gives 0, so the two figures add up to 1. Since the parts are asked singly, no
// result level is stored.
std::int32_t TSampleLevel::GroupAsInteger(TSurface Surface, TGroup Group, TPart Part, bool Rejected) const
{
    bool rejected = false;
    if (Part == ptBoth)
        rejected = (Surface != sfLoft && !AcceptedSurface(Surface, Group, ptEasy)) || !AcceptedSurface(Surface, Group, ptHard);
    else
        rejected = !AcceptedSurface(Surface, Group, Part);
    return rejected == Rejected ? 1 : 0;
}

#define KV_ENTRY(P, S, Prop)                                                                       \
    std::int32_t TSampleLevel::Get##P##Prop() const { return GetScale(S)->Get##Prop(); }
KV_SCALE_COUNTS(KV_ENTRY)
#undef KV_ENTRY

// --- Other -----------------------------------------------------------------------------------------------

std::int32_t TSampleLevel::GetImageCount() const
{
    TLevel *level = GetLevel();
    if (isUnset(level))
        return 0;
    TLevelImageList *images = level->GetLevelImageList();
    std::int32_t count = 0;
    for (int i = 0; images && i < images->GetCount(); ++i) {
        TBaseObject *sample = images->GetItems(i)->GetSampleLevel();
        // Matched by OID, not by object; an image without a sampled room is not counted.
        count += sample && sample->GetOID() == GetOID() ? 1 : 0;
    }
    return count;
}

bool TSampleLevel::GetPendingTestResults() const
{
    // Where additional requirements are not inspected nothing counts as pending, so answers in the
    // list do not hold up the accepted figure.
    if (!inspects(&TSamplingScheme::GetAddReqInspection))
        return false;
    TAdditionalRequirementInspectionList *answers = GetAddReqInspectionList();
    for (int i = 0; i < answers->GetCount(); ++i)
        if (answers->GetItems(i)->GetResultStatus() == TAddReqResultStatus::arrsAwaiting)
            return true;
    return false;
}

std::int32_t TSampleLevel::GetWarningsCount() const
{
    if (!inspects(&TSamplingScheme::GetAddReqInspection))
        return 0;
    TAdditionalRequirementInspectionList *answers = GetAddReqInspectionList();
    std::int32_t count = 0;
    for (int i = 0; i < answers->GetCount(); ++i)
        count += answers->GetItems(i)->GetStatusAsInt() == TAddReqResult::arrRejectedWarning ? 1 : 0;
    return count;
}

TBaseObject *TSampleLevel::GetInspectedNIRProfile() const
{
    return GetSampleNIRActive()->GetInspectedNIRProfile();
}

// The record's inspected profile wins; without one, the type chosen in the record selects a
// profile of the level in use. With no level set the answer is null.
TBaseObject *TSampleLevel::GetUsedNIRProfile() const
{
    TSampleNIR *active = GetSampleNIRActive();
    if (TBaseObject *inspected = active->GetInspectedNIRProfile())
        return inspected;
    TLevel *level = m_useExtraLevel ? GetExtraLevel() : GetLevel();
    return isUnset(level) ? nullptr : level->NIRProfile(active->GetUsedNIRProfile());
}

// Reads the flag in the NIR record in use, while CheckNIRValues goes by the risc points, so the
// two can differ.
bool TSampleLevel::GetNIRAccepted() const
{
    return !GetSampleNIRActive()->GetRejected();
}

std::int32_t TSampleLevel::GetNIRAcceptedInt() const
{
    return GetSampleNIRActive()->GetAcceptedAsInteger();
}

std::int32_t TSampleLevel::GetNIRRejectedInt() const
{
    return GetSampleNIRActive()->GetRejectedAsInteger();
}

// --- Object framework ----------------------------------------------------------------------------------

void TSampleLevel::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    // The records are reached through their getters and not through the fields, so those not
    // fetched yet take part as well.
    GetLoftLevel()->Modify(Modifyer);
    GetEquipmentLevel()->Modify(Modifyer);
    GetFloorLevel()->Modify(Modifyer);
    GetWallLevel()->Modify(Modifyer);
    for (int kind = 0; kind < HygieneKindCount; ++kind)
        GetHygiene(THygieneKind(kind))->Modify(Modifyer);
    GetAddReqInspectionList()->Modify(Modifyer);
    GetInspectedNIRRiscPointList()->Modify(Modifyer);
    GetSampleNIRPrimary()->Modify(Modifyer);
    GetSampleNIRExtra()->Modify(Modifyer);
    if (dynamic_cast<TImportModifyer *>(&Modifyer))
        Update();
}

void TSampleLevel::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TSampleLevel *>(Source))
        CopyAttributs(source);
    TBaseObject::AssignTo(Source);
}

void TSampleLevel::Notification(TBaseObject *Partner, TOperation Operation)
{
    for (TRef *field : {&m_level, &m_extraLevel})
        if (*field == Partner)
            ChangeAssociation(*field, Partner, Operation, nullptr);
    for (TRef &field : m_scales)
        if (field == Partner)
            ChangeAggregation(field, Partner, Operation, this);
    for (TRef &field : m_hygiene)
        if (field == Partner)
            ChangeAggregation(field, Partner, Operation, this);
    for (TRef *field : {&m_nirPrimary, &m_nirExtra})
        if (*field == Partner)
            ChangeAggregation(*field, Partner, Operation, this);
    // Room types and strata data matter only when they are removed: the field is emptied so that
    // it does not point to a deleted object.
    if (Operation == TOperation::opRemove) {
        for (TRef &field : m_hygTypes)
            if (field == Partner)
                field = nullptr;
        if (m_strataData == Partner)
            m_strataData = nullptr;
    }
    TBaseObject::Notification(Partner, Operation);
}

// Empties the fields that hold Partner and does not call FreeObject. A reference field added to
// the room has to be handled here, in Notification and in ClearAssociations.
void TSampleLevel::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    for (TRef *field : {&m_level, &m_extraLevel, &m_nirPrimary, &m_nirExtra, &m_hygTypes[0], &m_hygTypes[1], &m_strataData})
        if (*field == Partner)
            *field = nullptr;
    for (TRef &field : m_scales)
        if (field == Partner)
            field = nullptr;
    for (TRef &field : m_hygiene)
        if (field == Partner)
            field = nullptr;
}

void TSampleLevel::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    for (TRef &field : m_scales)
        FreeObject(field);
    for (TRef &field : m_hygiene)
        FreeObject(field);
    FreeObject(m_nirPrimary);
    FreeObject(m_nirExtra);
    FreeObject(m_level);
    FreeObject(m_extraLevel);
    FreeObject(m_hygTypes[0]);
    FreeObject(m_hygTypes[1]);
    // The strata data is not handed to FreeObject, as the room does not own it; signing off keeps
    // a later deletion from notifying this room.
    if (m_strataData) {
        RemoveFreeNotification(m_strataData);
        m_strataData = nullptr;
    }
}

} // namespace kv
