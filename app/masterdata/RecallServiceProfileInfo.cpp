/*
 * Refreshes a plan from the service profile of the level's active plan, using the record copying
 * shared with the basis model recall.
 */
#include "app/masterdata/RecallServiceProfileInfo.h"

#include "app/masterdata/RecallBasisModelInfo.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

TServiceProfile *RecalledServiceProfile(TLevel &Level)
{
    TPlan *active = Level.GetActivePlan();
    TServiceProfile *profile = active ? active->GetServiceInfo()->GetServiceProfile() : nullptr;
    return profile && profile->GetOID() != -1 ? profile : nullptr;
}

void RecallServiceProfileFields(TLevel &Level, TCustomer &Customer, TPlanType PlanType, const TBatchItems &Fields)
{
    TServiceProfile *profile = RecalledServiceProfile(Level);
    // Without a profile the plan is not even asked for, since GetPlan may make one.
    TPlan *plan = profile ? Level.GetPlanList()->GetPlan(PlanType) : nullptr;
    if (!plan)
        return;
    // Reached only with both profile and plan, so other levels leave the customer unmarked.
    Customer.SetNeedsRecalcPT(true, PlanType);
    // The profile's own service profile value is none: field 32 is not the profile's to give.
    TBatchItems fields = Fields;
    // Cleared in a copy; the caller's selection stays as it was.
    fields.Set(32, false);
    RecallRecordFields({profile, profile->GetProgramInfo(), nullptr}, *plan, fields);
}

} // namespace kv
