#pragma once
// The recall of service-profile information: chosen values of the service profile of a level's
// active plan copied again into the level's plan of one target plan type.

#include "app/masterdata/BatchRun.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TCustomer;
class TLevel;
class TServiceProfile;

// The service profile of Level's active plan (made when missing); nullptr for none, one not
// found and the empty placeholder.
TServiceProfile *RecalledServiceProfile(TLevel &Level);
// When Level's active plan names a service profile and Level has a plan of PlanType (made when
// Customer uses it): marks Customer for recalculation of PlanType and copies the checked fields 33
// to 49 (program ids, program codes with their days and both thorough values, alternative ids,
// quality and frequency profiles) from the profile into that plan. Errors propagate.
void RecallServiceProfileFields(TLevel &Level, TCustomer &Customer, TPlanType PlanType, const TBatchItems &Fields);

} // namespace kv
