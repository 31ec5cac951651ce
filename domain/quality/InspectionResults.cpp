// An inspection's verdicts and figures read from its judged rooms through the room list's totals.
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"

namespace kv {

// The plan is the inspection's owner, found by a dynamic cast; an inspection owned by something
// else answers sstrNone.
TSampleStratificationType TInspection::GetSampleStratificationType() const
{
    TSamplingPlan *plan = SamplingPlan();
    return plan ? plan->GetSampleStratificationType() : TSampleStratificationType::sstrNone;
}

// The eight amounts count rooms and are asked of the room list on each call. GetSampleLevelList
// builds that list on first use, so even these const getters may start a read from the server.
std::int32_t TInspection::GetRejectedAmountINSTA800() const { return GetSampleLevelList()->SpacesRejectedOnINSTAError(); }
std::int32_t TInspection::GetRejectedAmountHygienic() const { return GetSampleLevelList()->SpacesRejectedOnHygieneError(); }
std::int32_t TInspection::GetRejectedAmountAddReq() const
{
    return GetSampleLevelList()->SpacesRejectedOnAddRequirementsError();
}
std::int32_t TInspection::GetRejectedAmountNIR() const { return GetSampleLevelList()->SpacesRejectedOnNIRError(); }
std::int32_t TInspection::GetAcceptedAmountINSTA800() const { return GetSampleLevelList()->SpacesAcceptedOnINSTA(); }
std::int32_t TInspection::GetAcceptedAmountHygienic() const { return GetSampleLevelList()->SpacesAcceptedOnHygiene(); }
std::int32_t TInspection::GetAcceptedAmountAddReq() const { return GetSampleLevelList()->SpacesAcceptedOnAddRequirements(); }
std::int32_t TInspection::GetAcceptedAmountNIR() const { return GetSampleLevelList()->SpacesAcceptedOnNIR(); }

// The count is only half of the verdict: RejectedOnComponent first checks whether this kind has
// its influence disabled. With a rejection number of 3 in a plan without double samples, 2
// rejected rooms give false and 3 give true.
bool TInspection::GetRejectedOnINSTA800() const
{
    return RejectedOnComponent(TInspectionType::itINSTA800, GetRejectedAmountINSTA800());
}
bool TInspection::GetRejectedOnHygienic() const
{
    // itDS2451 is the kind that RejectedOnComponent pairs with the hygienic disable flag, so kind
    // and amount must be changed together.
    return RejectedOnComponent(TInspectionType::itDS2451, GetRejectedAmountHygienic());
}
bool TInspection::GetRejectedOnAddReq() const { return RejectedOnComponent(TInspectionType::itAddReq, GetRejectedAmountAddReq()); }
bool TInspection::GetRejectedOnNIR() const { return RejectedOnComponent(TInspectionType::itNIR, GetRejectedAmountNIR()); }

// Defines a getter that hands on the room list's getter of the same name, so a name added below
// must exist in both classes with a matching type.
#define KV_FORWARD(Type, Name)                                                                     \
    Type TInspection::Get##Name() const { return GetSampleLevelList()->Get##Name(); }
// These names are also published one by one in the class registration of TInspection.
KV_FORWARD(std::int32_t, InvTotalGreesEasy)
KV_FORWARD(std::int32_t, InvTotalGreesHard)
KV_FORWARD(std::int32_t, FloTotalGreesEasy)
KV_FORWARD(std::int32_t, FloTotalGreesHard)
KV_FORWARD(std::int32_t, WallTotalGreesEasy)
KV_FORWARD(std::int32_t, WallTotalGreesHard)
KV_FORWARD(std::int32_t, CeiTotalGreesHard)
KV_FORWARD(std::int32_t, RejectedRoomsInventory)
KV_FORWARD(std::int32_t, RejectedRoomsFloor)
KV_FORWARD(std::int32_t, RejectedRoomsWall)
KV_FORWARD(std::int32_t, RejectedRoomsCeiling)
KV_FORWARD(std::int32_t, ImageCount)
KV_FORWARD(double, InvAvgBigSpotsEasy)
KV_FORWARD(double, InvAvgBigSpotsHard)
KV_FORWARD(double, FloAvgBigSpotsEasy)
KV_FORWARD(double, FloAvgBigSpotsHard)
KV_FORWARD(double, WallAvgBigSpotsEasy)
KV_FORWARD(double, WallAvgBigSpotsHard)
KV_FORWARD(double, CeiAvgBigSpotsHard)
#define KV_VALUE(K, V, Type) KV_FORWARD(Type, Hyg##K##_##V)
#define KV_KIND(K) KV_HYGIENE_SUM_VALUES(KV_VALUE, K)
KV_SAMPLE_LEVEL_HYGIENE(KV_KIND)
#undef KV_KIND
#undef KV_VALUE
#undef KV_FORWARD

} // namespace kv
