// The time and cost of a level sum on one date: cleaning days, programme codes and week plannings.

#include "domain/levels/tests/WorkPlanFixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using O = TObjectType;
using P = TPeriodType;
using F = TFreqPeriodType;

const TDateTime kMonday = EncodeDate(2024, 6, 3);
const TDateTime kTuesday = kMonday + 1;
const TDateTime kSaturday = kMonday + 5;

class TimeSumsByDateTest : public WorkPlanTest {
protected:
    TimeSumsByDateTest() : customer(plannedCustomer()), level(room(customer, 10)) {}

    TLevelSum *floorSum(double Time) { return sum(level, O::otFloor, TWorkType::wtCleaning, P::ptPeriod1, Time); }

    TCustomer *customer;
    TLevel *level;
};

TEST_F(TimeSumsByDateTest, CleaningDaysAndProgrammeDayCounts)
{
    struct Case { std::int8_t Days; TDateTime Date; double Expected; };
    const Case cases[] = {
        {5, kMonday, 600},  // a cleaning date, factor 1
        {5, kSaturday, 0},  // no cleaning date, a day count
        {-3, kSaturday, 600}, // every second day: the average applies every day
        {-2, kSaturday, 0}, // no cleaning
    };
    TLevelSum *s = floorSum(600);
    for (const Case &c : cases) {
        cleaningPlan(level, kMonday, c.Days);
        EXPECT_DOUBLE_EQ(s->GetTimeSum(c.Date), c.Expected) << int(c.Days);
    }
    EXPECT_DOUBLE_EQ(floorSum(5e-8)->GetTimeSum(kMonday), 0); // below the near-zero bound
}

TEST_F(TimeSumsByDateTest, WithoutAPlanOfTheSumsPlanTypeNothingFallsOnADate)
{
    TLevelSum *s = floorSum(600);
    s->SetCost(50);
    EXPECT_DOUBLE_EQ(s->GetTimeSum(kMonday), 0);
    EXPECT_DOUBLE_EQ(s->GetCostSum(kMonday), 0);
}

TEST_F(TimeSumsByDateTest, ThoroughAndLightSharesComeOnTheirDays)
{
    cleaningPlan(level, kMonday);
    TPlan *plan = level->GetActivePlan();
    plan->GetProgramInfo()->SetP1ThoFlo(1);
    plan->GetCleaningDays()->SetP1ThoFlo(TDays{TDay::d01}); // Monday is the thorough floor day
    TLevelSum *thorough = floorSum(300);
    planning(thorough, F::fptWeeklyThorough, 100, 0.2);
    EXPECT_DOUBLE_EQ(thorough->GetTimeSum(kMonday), 380);  // 300 - 20 + 100 x 0.2 x 5 / 1
    EXPECT_DOUBLE_EQ(thorough->GetTimeSum(kTuesday), 280);

    TLevelSum *light = sum(level, O::otFloor, TWorkType::wtTechnical, P::ptPeriod1, 300);
    planning(light, F::fptWeeklyLight, 100, 0.2);
    EXPECT_DOUBLE_EQ(light->GetTimeSum(kTuesday), 305); // V = 5 - 1 light days
    EXPECT_DOUBLE_EQ(light->GetTimeSum(kMonday), 280);  // the thorough day has no light share

    // Object type 0 is neither floor nor inventory: the averaged share goes and nothing comes back.
    TLevelSum *all = sum(level, O::otAllObjects, TWorkType::wtCleaning, P::ptPeriod1, 300);
    planning(all, F::fptWeeklyThorough, 100, 0.2);
    EXPECT_DOUBLE_EQ(all->GetTimeSum(kMonday), 280);
}

TEST_F(TimeSumsByDateTest, ALightShareWithoutThoroughDaysCountsInFullWithoutStoringTheFactor)
{
    cleaningPlan(level, kMonday);
    level->GetActivePlan()->GetProgramInfo()->SetP1ThoFlo(-1);
    TLevelSum *s = floorSum(300);
    TWeekPlanning *w = planning(s, F::fptWeeklyLight, 100, 0.2);
    const int writes = writesOf(w);
    EXPECT_DOUBLE_EQ(s->GetTimeSum(kTuesday), 380); // 300 - 20 + 100 x 1 x 5 / 5
    EXPECT_DOUBLE_EQ(w->GetFactor(), 0.2);
    EXPECT_EQ(writesOf(w), writes);
}

TEST_F(TimeSumsByDateTest, PlannedOccasionsTakeTheirShareOnlyOnTheirDates)
{
    cleaningPlan(level, kMonday);
    TLevelSum *s = floorSum(300);
    s->SetCost(50);
    TWeekPlanning *w = planning(s, F::fptWeekly, 100, 0.2);
    w->SetWeekStartDate(kMonday);
    w->SetPlanningCode(TDays{TDay::d01});
    w->SetCost(10);
    EXPECT_DOUBLE_EQ(s->PlanningCycleShare(*w), 5); // 7 of 7 cycle days cover the 5 period days
    EXPECT_DOUBLE_EQ(s->GetTimeSum(kTuesday), 280); // only the averaged 0.2 x 100 leaves
    EXPECT_DOUBLE_EQ(s->GetTimeSum(kMonday), 380);  // + 100 x 0.2 x 5
    EXPECT_DOUBLE_EQ(s->GetCostSum(kMonday), 50 - 10 + 10 / 0.2);
    EXPECT_DOUBLE_EQ(s->GetCostSum(kTuesday), 40);
    w->SetMultiplyDivide(2);
    EXPECT_DOUBLE_EQ(s->GetTimeSum(kMonday), 330); // + 100 x 5 / 2 x 0.2
}

TEST_F(TimeSumsByDateTest, ZeroDivisorsAnswerWithoutFailure)
{
    cleaningPlan(level, kMonday);
    TPlan *plan = level->GetActivePlan();
    // Monthly programme code without days per year (no calendar figures).
    plan->GetProgramInfo()->SetP1ThoFlo(-7);
    plan->GetCleaningDays()->SetP1ThoFlo(TDays{TDay::d01});
    TLevelSum *s = floorSum(300);
    s->SetCost(50);
    planning(s, F::fptWeeklyThorough, 100, 0.2);
    EXPECT_DOUBLE_EQ(s->GetTimeSum(kMonday), 280);
    // A planning factor of 0 on an occasion gives the occasion no cost.
    TWeekPlanning *w = planning(s, F::fptWeekly, 100, 0);
    w->SetWeekStartDate(kMonday);
    w->SetPlanningCode(TDays{TDay::d01});
    w->SetCost(10);
    EXPECT_DOUBLE_EQ(s->GetCostSum(kMonday), 40);
    // A monthly period definition has no cycle length to share.
    customer->GetPeriodProfile()->SetPeriodDef(TPeriodDef::pdMonth);
    EXPECT_DOUBLE_EQ(TLevelSum::PlanningCycleDays(*w), 7);
    EXPECT_DOUBLE_EQ(s->PlanningCycleShare(*w), 0);
}

} // namespace
} // namespace kv::test
