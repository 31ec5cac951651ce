#pragma once
// The planning fixture with mappers for plans: the fixture's room gets plans of its own, each with
// a stored programme and cleaning-days record, and the customer a one-week period profile
// (weekdays period 1, the weekend period 2).

#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/tests/PlanningFixture.h"

namespace kv::test {

class PlanTest : public PlanningTest {
protected:
    PlanTest()
    {
        mappers.AddProxy(TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo());
        makeCustomer();
    }

    // A plan of PlanType added to the room's plan list, with its own programme and cleaning days.
    TPlan *newPlan(TPlanType PlanType)
    {
        auto *plan = static_cast<TPlan *>(level->GetPlanList()->Add());
        plan->SetPlanType(PlanType);
        plan->SetProgramInfo(static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), plan, 0)));
        plan->SetCleaningDays(static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), plan, 0)));
        return plan;
    }

    static TDays days(std::initializer_list<TDay> Days)
    {
        TDays d;
        for (TDay day : Days)
            d.Include(day);
        return d;
    }
};

} // namespace kv::test
