// The sampled-room list: making a room from a level, finding rooms, the level-tree order and the
// result totals over the rooms.
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/TolerantSort.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

namespace {

using S = TInspectionState;

// A null pointer and an object of another class both come back as null, so ListSortName needs a
// single test.
TLevel *asLevel(TBaseObject *Object) { return dynamic_cast<TLevel *>(Object); }

} // namespace

TSampleLevelList::TSampleLevelList(TBaseObject *AOwner) : TBaseList(AOwner)
{
    // No comparison is assigned to this sort type, so the rooms stay as placed until SortList.
    BeginInit();
    SetSortType(stOnCompare);
    EndInit();
}

// Looks at the direct owner and no further up, unlike TSampleLevel::Inspection, which climbs the
// whole chain. A list owned by something else has no inspection, and the callers here cope with
// null.
TInspection *TSampleLevelList::Inspection() const { return dynamic_cast<TInspection *>(GetOwner()); }

// Level must not be null: it is read before any test. Names, numbers and area are copied into the
// room, so a later change of the level does not reach the values taken here. Related objects that
// are missing leave their fields as the new room has them.
int TSampleLevelList::AddASampleLevel(TLevel *Level, std::int32_t SampleRound)
{
    auto *room = static_cast<TSampleLevel *>(Add());
    // The setters below run inside one update bracket that closes just before the return; a return
    // added in between would leave it open.
    room->BeginUpdate();
    room->SetUserID(Level->GetUserID());
    room->SetText(Level->GetText());
    room->SetUserNumber(Level->GetUserNumber());
    room->SetArea(Level->GetAreaNetto());
    room->SetSampleRound(SampleRound);
    TServiceInfo *info = Level->GetServiceInfo();
    if (TQualityProfile *profile = info ? info->GetQualityProfile() : nullptr) {
        room->SetQualityProfileUserID(profile->GetUserID());
        room->SetQualityProfileText(profile->GetText());
    }
    // Records of its own, new objects written with the room (the class's shared empty record is
    // no object of the room's and takes no key). Hygiene records only where the scheme asks.
    const auto fresh = [](const TClassInfo &Class) { return TBaseObject::GetProxy(Class).CreateInstance(0); };
    for (int s = 0; s < TSampleLevel::SurfaceCount; ++s)
        room->SetScale(TSampleLevel::TSurface(s), static_cast<TSampleScale *>(fresh(TSampleScale::StaticClassInfo())));
    // No inspection, no scheme or a scheme without hygiene inspection skips this block.
    if (TSamplingScheme *scheme = Inspection() ? Inspection()->SamplingScheme() : nullptr; scheme && scheme->GetHygienicInspection())
        for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k)
            room->SetHygiene(TSampleLevel::THygieneKind(k),
                             static_cast<TSampleHygienic *>(fresh(*TSampleHygienic::KindClasses()[std::size_t(k)])));
    room->SetSampleNIRPrimary(static_cast<TSampleNIR *>(fresh(TSampleNIRPrimary::StaticClassInfo())));
    room->SetSampleNIRExtra(static_cast<TSampleNIR *>(fresh(TSampleNIRExtra::StaticClassInfo())));
    room->SetLevel(Level);

    // The context the result forms and reports show without going back to the tree.
    if (auto *model = dynamic_cast<TBasisModel *>(Level->GetBasisModel())) {
        room->SetProp_AreaTypeID(model->GetUserID());
        room->SetProp_AreaTypeName(model->GetText());
        if (TBaseObject *group = model->GetRoomGrp()) {
            room->SetProp_RoomGroupID(group->GetUserID());
            room->SetProp_RoomGroupName(group->GetText());
        }
    }
    if (TBaseObject *service = info ? info->GetServiceProfile() : nullptr) {
        room->SetProp_ServiceProfileID(service->GetUserID());
        room->SetProp_ServiceProfileName(service->GetText());
    }
    if (TFloorRelation *floor = Level->GetFloorRelation())
        if (TBaseObject *floorType = floor->GetRelation()) {
            room->SetProp_FloorTypeID(floorType->GetUserID());
            room->SetProp_FloorTypeName(floorType->GetText());
        }
    if (TBaseObject *nir = Level->GetNIRProfilePrimary()) {
        room->SetProp_NIRProfileID(nir->GetUserID());
        room->SetProp_NIRProfileName(nir->GetText());
    }
    if (TProgramInfo *programme = Level->GetProgramInfo()) {
        const auto code = [programme](TPgmType Type) {
            TPgmCode *pgm = programme->GetPgmCode(Type);
            return pgm ? pgm->GetStr() : QString();
        };
        room->SetProp_PgmCodeP1(code(TPgmType::ptP1));
        room->SetProp_PgmCodeP2(code(TPgmType::ptP2));
        room->SetProp_PgmCodeP3(code(TPgmType::ptP3));
        room->SetProp_PgmCodeAltP1(programme->GetAltPgmP1());
        room->SetProp_PgmCodeAltP2(programme->GetAltPgmP2());
        room->SetProp_PgmCodeAltP3(programme->GetAltPgmP3());
    }
    // The plan type comes from the customer, so without a customer no work plan is looked up and
    // the Conn_ fields of plan, team, groupings, supervisor and employee are not filled.
    TCustomer *customer = Level->GetCustomerLevel();
    auto *plan = customer ? dynamic_cast<TWorkPlan *>(Level->MainlyUsedWorkplan(TPeriodTypes{TPeriodType::ptPeriod1},
                                                                                   customer->GetActivePlanType()))
                          : nullptr;
    if (plan) {
        room->SetConn_WorkPlanID(plan->GetUserID());
        room->SetConn_WorkPlanName(plan->GetText());
        if (TBaseObject *team = plan->GetTeam()) {
            room->SetConn_TeamsID(team->GetUserID());
            room->SetConn_TeamsName(team->GetText());
        }
        room->SetConn_GroupingAName(plan->GetGroupingA());
        room->SetConn_GroupingBName(plan->GetGroupingB());
        if (TBaseObject *leader = plan->GetLeader()) {
            room->SetConn_SupervisorID(leader->GetUserID());
            room->SetConn_SupervisorName(leader->GetText());
        }
        if (TBaseObject *assistant = plan->GetAssistant()) {
            room->SetConn_EmployeeID(assistant->GetUserID());
            room->SetConn_EmployeeName(assistant->GetText());
        }
    }
// The letter is pasted into the names: KV_DEPARTMENT(C) reads GetDepartmentC() and fills
// Conn_DepartmentCID and Conn_DepartmentCName. A level without that department leaves the pair
// alone.
#define KV_DEPARTMENT(L)                                                                           \
    if (TBaseObject *dep = Level->GetDepartment##L()) {                                            \
        room->SetConn_Department##L##ID(dep->GetUserID());                                         \
        room->SetConn_Department##L##Name(dep->GetText());                                        \
    }
    KV_DEPARTMENT(A) KV_DEPARTMENT(B) KV_DEPARTMENT(C) KV_DEPARTMENT(D) KV_DEPARTMENT(E)
    KV_DEPARTMENT(F) KV_DEPARTMENT(G) KV_DEPARTMENT(H) KV_DEPARTMENT(I) KV_DEPARTMENT(J)
#undef KV_DEPARTMENT
    room->EndUpdate();
    // This is the position at the time of return; a later SortList may move the room, so the index
    // should not be kept across a sort.
    return GetIndex(room);
}

// Only the room's own level is compared, not its extra level, and the first match in list order
// wins. GetLevel answers a placeholder with OID -1 instead of null, so no null test is needed, and
// asking for -1 can return a room that has no level.
TSampleLevel *TSampleLevelList::GetSampleByLevelOID(std::int32_t OID)
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TSampleLevel *room = GetItems(i);
        if (room->GetLevel()->GetOID() == OID)
            return room;
    }
    return nullptr;
}

// Compares object identity, not OIDs, and looks for the level the room stands for now. A room made
// for level A and switched to extra level B is found for B; asking for A gives null unless another
// room stands for it.
TSampleLevel *TSampleLevelList::SampleRoomExistsReturn(const TBaseObject *Level)
{
    if (!Level)
        return nullptr;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TSampleLevel *room = GetItems(i);
        const TBaseObject *stands = room->IsExtraLevelUsed() ? room->GetExtraLevel() : room->GetLevel();
        if (stands == Level)
            return room;
    }
    return nullptr;
}

// A level without a room is neither rejected nor accepted, so false here does not mean accepted.
// The same holds while the inspection is not marked as inspected, when the room's state is
// sSendToManualInput.
bool TSampleLevelList::LevelRejectedInInspection(const TBaseObject *Level)
{
    TSampleLevel *room = SampleRoomExistsReturn(Level);
    return room && room->GetSampleState() == S::sRejected;
}

bool TSampleLevelList::LevelAcceptedInInspection(const TBaseObject *Level)
{
    TSampleLevel *room = SampleRoomExistsReturn(Level);
    return room && room->GetSampleState() == S::sAccepted;
}

void TSampleLevelList::SetSortOrder()
{
    if (GetDestroying() || GetDeleting())
        return;
    // Positions are stored from 1 on: three rooms get 1, 2 and 3.
    for (int i = 0, n = GetCount(); i < n; ++i)
        GetItems(i)->SetSortIndex(i + 1);
}

void TSampleLevelList::SortList()
{
    GetCount(); // a stored list loads first
    // Copied after the count above has brought the rooms in, so keys and items agree in length and
    // order when the sort starts. Taken earlier, a list not yet loaded would give no keys.
    const std::vector<TBaseObject *> keys(m_items.begin(), m_items.end());
    TolerantMergeSort(m_items, keys, &TSampleLevelList::SortLevel);
    // Clears the mark that TSampleLevel::DoUseExtraLevel sets when a room is switched.
    SetNeedSort(false);
}

// Orders rooms by their own level, also when the extra level is in use. If only one entry is a
// room, that alone decides: 1 when it is A, -1 when it is B.
int TSampleLevelList::SortLevel(TBaseObject *A, TBaseObject *B)
{
    auto *a = dynamic_cast<TSampleLevel *>(A);
    auto *b = dynamic_cast<TSampleLevel *>(B);
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return ListSortName(a->GetLevel(), b->GetLevel());
}

// Levels of the same type are ordered by their owners first and by their own numbers only when the
// owners tie. Take room 2 on floor 1 against room 1 on floor 2 of one building: the call for the
// floors finds a shared owner, gets 0 for it and lets the floor numbers decide, so the room
// numbers are not compared.
int TSampleLevelList::ListSortName(TBaseObject *L1, TBaseObject *L2)
{
    TLevel *a = asLevel(L1), *b = asLevel(L2);
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    if (a == b)
        return 0;
    if (a->GetLevelType() != b->GetLevelType()) {
        // An owner sorts before what lies under it; unrelated levels of different types are equal.
        if (a->IsOwner(b))
            return 1;
        if (b->IsOwner(a))
            return -1;
        // Unrelated levels tie even where other levels that tie with them differ from each other,
        // so ties do not carry over from pair to pair. std::sort requires that they do; this
        // comparison must stay with a sort that tolerates it.
        return 0;
    }
    if (const int r = ListSortName(a->GetOwner(), b->GetOwner()); r != 0)
        return r;
    return CompareUserNumber(a, b);
}

// A key is used only when the ones before it tie: two rooms numbered 101 are ordered by user ID,
// and two that share that as well by text. Zero means that all three texts compare equal.
int TSampleLevelList::CompareUserNumber(TLevel *L1, TLevel *L2)
{
    int r = CompareTextEx(L1->GetUserNumber(), L2->GetUserNumber());
    if (r == 0)
        r = CompareTextEx(L1->GetUserID(), L2->GetUserID());
    if (r == 0)
        r = CompareTextEx(L1->GetText(), L2->GetText());
    return r;
}

// --- Stratum selection --------------------------------------------------------------------------

TSampleStratificationType TSampleLevelList::strataType() const
{
    TInspection *inspection = Inspection();
    return inspection ? inspection->GetSampleStratificationType() : TSampleStratificationType::sstrNone;
}

// Falls back to -1 for a room that has no key under this stratification, the same value
// GetStrataOID gives for an index outside the list.
std::int32_t TSampleLevelList::strataOID(TSampleLevel *Room, TSampleStratificationType Type)
{
    return TStrataDataList::StrataKey(Room->GetLevel(), Type).value_or(-1);
}

std::int32_t TSampleLevelList::GetStrataOID(int Index)
{
    if (Index < 0 || Index >= GetCount())
        return -1;
    return strataOID(GetItems(Index), strataType());
}

// An empty key selects the whole list, which is how totals below cover all rooms with {}. A key of
// 7 keeps the rooms whose stratum OID is 7, and a key of -1 those without a stratum.
bool TSampleLevelList::ItemInStrata(int Index, TStrataKey Strata)
{
    return !Strata || *Strata == GetStrataOID(Index);
}

// --- Totals -------------------------------------------------------------------------------------

bool TSampleLevelList::StateInspected(TInspectionState State)
{
    return State == S::sRejected || SampleStateAccepted(State);
}

// Not a plain read: GetSampleState judges the room anew once the inspection is inspected, and that
// judgement stores the room's Res_ flags. The other totals based on the state work the same way.
std::int32_t TSampleLevelList::TotalSpacesInspected(TStrataKey Strata)
{
    return countRooms(Strata, [](TSampleLevel *R) { return StateInspected(R->GetSampleState()); });
}

std::int32_t TSampleLevelList::TotalSpacesAccepted(TStrataKey Strata)
{
    return countRooms(Strata, [](TSampleLevel *R) { return SampleStateAccepted(R->GetSampleState()); });
}

std::int32_t TSampleLevelList::TotalSpacesAcceptedWithoutInspection(TStrataKey Strata)
{
    return countRooms(Strata, [](TSampleLevel *R) { return R->GetSampleState() == S::sAcceptedWithoutInspection; });
}

std::int32_t TSampleLevelList::TotalSpacesRejected(TStrataKey Strata)
{
    return countRooms(Strata, [](TSampleLevel *R) { return R->GetSampleState() == S::sRejected; });
}

// A use of this macro defines two complementary totals that add up to the rooms in the stratum.
// The Regardless verdicts leave out the inspection's switches for disabling a kind's influence: a
// room that fails hygiene counts as rejected here even when that influence is disabled.
#define KV_REASON(Rejected, Accepted, Verdict)                                                     \
    std::int32_t TSampleLevelList::Rejected(TStrataKey Strata)                                     \
    {                                                                                              \
        return countRooms(Strata, [](TSampleLevel *R) { return !R->Verdict(); });                  \
    }                                                                                              \
    std::int32_t TSampleLevelList::Accepted(TStrataKey Strata)                                     \
    {                                                                                              \
        return countRooms(Strata, [](TSampleLevel *R) { return R->Verdict(); });                   \
    }
// A kind the sampling scheme does not inspect is judged as accepted, so then all rooms fall into
// the accepted total.
KV_REASON(SpacesRejectedOnINSTAError, SpacesAcceptedOnINSTA, AcceptedInspectionINSTA800Regardless)
KV_REASON(SpacesRejectedOnAddRequirementsError, SpacesAcceptedOnAddRequirements,
          AcceptedInspectionAdditionalRequirementsRegardless)
KV_REASON(SpacesRejectedOnHygieneError, SpacesAcceptedOnHygiene, AcceptedInspectionHygienicRegardless)
KV_REASON(SpacesRejectedOnNIRError, SpacesAcceptedOnNIR, AcceptedInspectionNIRRegardless)
#undef KV_REASON

std::int32_t TSampleLevelList::NIRAcceptedAsInteger(TStrataKey Strata)
{
    // A list being taken down answers 0 without touching its rooms or their records.
    if (GetDestroying() || GetDeleting())
        return 0;
    return sumRooms(Strata, [](TSampleLevel *R) { return R->GetSampleNIRActive()->GetAcceptedAsInteger(); });
}

std::int32_t TSampleLevelList::NIRRejectedAsInteger(TStrataKey Strata)
{
    if (GetDestroying() || GetDeleting())
        return 0;
    return sumRooms(Strata, [](TSampleLevel *R) { return R->GetSampleNIRActive()->GetRejectedAsInteger(); });
}

// For ptBoth the two sides are added, for the ceiling too: 3 easy and 4 hard errors make 7 for the
// room. A sum beyond 32 bits ends in an exception instead of a wrong total.
std::int32_t TSampleLevelList::gr1Total(TStrataKey Strata, TSampleLevel::TSurface Surface, TSampleLevel::TPart Part)
{
    return sumRooms(Strata, [&](TSampleLevel *R) {
        TSampleScale *scale = R->GetScale(Surface);
        switch (Part) {
        case TSampleLevel::ptEasy: return scale->GetTotalGreesEasy();
        case TSampleLevel::ptHard: return scale->GetTotalGreesHard();
        default: break;
        }
        std::int32_t both = 0;
        if (__builtin_add_overflow(scale->GetTotalGreesEasy(), scale->GetTotalGreesHard(), &both))
            throw std::overflow_error("Integer overflow in a sum of sampled rooms");
        return both;
    });
}

// Example for a wall with both parts: rooms with 10 easy and 20 hard, and 30 easy and 40 hard, sum
// to 100 over two rooms with two parts, which gives 25. For the ceiling only the hard side is
// read, so the same figures give (20 + 40) / 2 = 30.
double TSampleLevelList::gr2Average(TStrataKey Strata, TSampleLevel::TSurface Surface, TSampleLevel::TPart Part)
{
    std::int32_t rooms = 0;
    const std::int32_t sum = sumRooms(Strata, [&](TSampleLevel *R) {
        ++rooms;
        TSampleScale *scale = R->GetScale(Surface);
        if (Part == TSampleLevel::ptEasy)
            return scale->GetBigSpotsEasy();
        if (Part == TSampleLevel::ptHard || Surface == TSampleLevel::sfLoft)
            return scale->GetBigSpotsHard();
        std::int32_t both = 0;
        if (__builtin_add_overflow(scale->GetBigSpotsEasy(), scale->GetBigSpotsHard(), &both))
            throw std::overflow_error("Integer overflow in a sum of sampled rooms");
        return both;
    });
    // Both parts of a surface with two parts average over twice the rooms.
    const bool twoParts = Part == TSampleLevel::ptBoth && Surface != TSampleLevel::sfLoft;
    // The room count is known only after sumRooms has run the lambda. With no room selected the
    // divisor is 0, which is left to DivideWithoutError.
    return DivideWithoutError(sum, twoParts ? 2.0 * rooms : double(rooms));
}

double TSampleLevelList::levelAverage(TStrataKey Strata, std::int32_t (TSampleLevel::*Value)() const)
{
    std::int32_t rooms = 0;
    const std::int32_t sum = sumRooms(Strata, [&](TSampleLevel *R) {
        ++rooms;
        return std::max((R->*Value)(), 0); // a level not set counts as 0, the room still counts
    });
    return DivideWithoutError(sum, rooms);
}

// Runs over all rooms, without a stratum. Negative values count as 0 and their rooms stay in the
// divisor, so 4 and -1 average to 2.
double TSampleLevelList::positiveAverage(std::int32_t (TSampleLevel::*Value)() const)
{
    if (GetDestroying() || GetDeleting())
        return 0;
    std::int32_t rooms = 0;
    const std::int32_t sum = sumRooms({}, [&](TSampleLevel *R) {
        ++rooms;
        return std::max((R->*Value)(), 0);
    });
    return sum > 0 ? DivideWithoutError(sum, rooms) : 0;
}

std::int32_t TSampleLevelList::hygieneCount(TStrataKey Strata, TSampleLevel::THygieneKind Kind, bool Accepted)
{
    if (GetDestroying() || GetDeleting())
        return 0;
    return sumRooms(Strata, [&](TSampleLevel *R) {
        TSampleHygienic *record = R->GetHygiene(Kind);
        return Accepted ? record->GetAcceptedAsInteger() : record->GetRejectedAsInteger();
    });
}

// With PositiveOnly negative values are left out: -1, 5 and 2 give 7, while the plain sum is 6.
// SetHygienicDefaultValues writes -1 into the fields of a kind that is not checked.
std::int32_t TSampleLevelList::hygieneSum(TSampleLevel::THygieneKind Kind,
                                          std::int32_t (TSampleHygienic::*Value)() const, bool PositiveOnly)
{
    if (GetDestroying() || GetDeleting())
        return 0;
    return sumRooms({}, [&](TSampleLevel *R) {
        const std::int32_t v = (R->GetHygiene(Kind)->*Value)();
        return PositiveOnly && v < 0 ? 0 : v;
    });
}

bool TSampleLevelList::hygieneAny(TSampleLevel::THygieneKind Kind, bool (TSampleHygienic::*Value)() const)
{
    if (GetDestroying() || GetDeleting())
        return false;
    bool any = false;
    forRooms({}, [&](TSampleLevel *R) { any = any || (R->GetHygiene(Kind)->*Value)(); });
    return any;
}

#define KV_SUM_int(K, V) hygieneSum(TSampleLevel::hk##K, &TSampleHygienic::Get##V, false)
// Picks the reader by the name of the value: for a kind K, DustVisible goes through
// KV_HYG_READ_DustVisible and becomes a plain sum. A value added to KV_HYGIENE_SUM_VALUES needs a
// KV_HYG_READ_ macro of its own here, otherwise the build stops.
#define KV_HYG_VALUE(K, V, Type)                                                                   \
    Type TSampleLevelList::GetHyg##K##_##V() { return KV_HYG_READ_##V(K, V); }
// Human bio holds -1 where no check is asked for, so its sum takes the positive values only.
#define KV_HYG_READ_HumanBio(K, V) hygieneSum(TSampleLevel::hk##K, &TSampleHygienic::Get##V, true)
#define KV_HYG_READ_DustVisible KV_SUM_int
#define KV_HYG_READ_DustHardlyVisible KV_SUM_int
#define KV_HYG_READ_WasteLooseDirtVisible KV_SUM_int
#define KV_HYG_READ_WasteLooseDirtHardlyVisible KV_SUM_int
#define KV_HYG_READ_HygienicLevelAcceptance KV_SUM_int
// Yes/no values are not summed; the list answers true when at least one room does.
#define KV_HYG_READ_Rejected(K, V) hygieneAny(TSampleLevel::hk##K, &TSampleHygienic::Get##V)
#define KV_HYG_READ_CheckHumanBio(K, V) hygieneAny(TSampleLevel::hk##K, &TSampleHygienic::Get##V)
#define KV_HYG_KIND(K) KV_HYGIENE_SUM_VALUES(KV_HYG_VALUE, K)
KV_SAMPLE_LEVEL_HYGIENE(KV_HYG_KIND)
#undef KV_HYG_KIND
#undef KV_HYG_VALUE
#undef KV_SUM_int

std::int32_t TSampleLevelList::GetImageCount()
{
    return sumRooms({}, [](TSampleLevel *R) { return R->GetImageCount(); });
}

std::int32_t TSampleLevelList::GetRejectedRoomsInventory()
{
    return countRooms({}, [](TSampleLevel *R) { return R->GetInventoryRejected(); });
}

std::int32_t TSampleLevelList::GetRejectedRoomsCeiling()
{
    return countRooms({}, [](TSampleLevel *R) { return R->GetCeilingRejected(); });
}

std::int32_t TSampleLevelList::GetRejectedRoomsFloor()
{
    return countRooms({}, [](TSampleLevel *R) { return R->GetFloorRejected(); });
}

std::int32_t TSampleLevelList::GetRejectedRoomsWall()
{
    return countRooms({}, [](TSampleLevel *R) { return R->GetWallRejected(); });
}

} // namespace kv
