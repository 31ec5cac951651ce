// Handing a level's sums to a work plan and taking them back, with the plan's four totals per
// assigned pair of object type and work type.

#include "domain/levels/tests/WorkPlanFixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using B = TBasisTrimType;
using R = TTrimRoundType;

class WorkPlanAssignmentTest : public WorkPlanTest {
protected:
    WorkPlanAssignmentTest()
        : customer(plannedCustomer()), plan(workPlan(customer, QStringLiteral("WP"))), level(stored(customer, TLevelType::ltRoom))
    {
        plan->GetWorkList()->SetLoaded(true);
    }
    // The four totals of (floor, cleaning) for the plan's period type, as (time, cost) pairs.
    std::vector<std::pair<double, double>> totals()
    {
        std::vector<std::pair<double, double>> values;
        auto *list = static_cast<TTimeCostList *>(plan->GetSumTotalList());
        for (auto [o, w] : {std::pair{O::otFloor, W::wtCleaning}, std::pair{O::otAllObjects, W::wtCleaning},
                            std::pair{O::otFloor, W::wtAllTypes}, std::pair{O::otAllObjects, W::wtAllTypes}}) {
            const TTimeCost *t = list->GetSum(o, w, plan->GetPeriodType());
            values.emplace_back(t ? t->GetTime() : -1, t ? t->GetCost() : -1);
        }
        return values;
    }
    using Totals = std::vector<std::pair<double, double>>;
    TLevelSum *floorSum(P Period, double Time, double Cost = 0, TPlanType Plan = TPlanType::ptPlanType0)
    {
        TLevelSum *s = sum(level, O::otFloor, W::wtCleaning, Period, Time, Plan);
        s->SetCost(Cost);
        return s;
    }

    // The plan of the level's cleaning sum of period 1; the sum must exist.
    TWorkPlan *planOf(O Object, TPlanType Plan)
    {
        auto *s = static_cast<TLevelSum *>(level->GetSumList()->GetSum(Object, W::wtCleaning, P::ptPeriod1, Plan));
        EXPECT_NE(s, nullptr);
        return s ? s->GetWorkPlan() : nullptr;
    }

    TCustomer *customer;
    TWorkPlan *plan;
    TLevel *level;
};

TEST_F(WorkPlanAssignmentTest, AssigningAndReleasingASumMovesTheFourTotalsAndKeepsTheRecords)
{
    plan->AddTotalSum(O::otFloor, W::wtCleaning, 100, 40); // earlier work
    TLevelSum *s = floorSum(P::ptPeriod1, 30, 12);
    EXPECT_TRUE(plan->AddWork(*level, O::otFloor, W::wtCleaning, B::btBasis, {}, true));
    EXPECT_EQ(s->GetWorkPlan(), plan);
    EXPECT_EQ(totals(), (Totals(4, {130, 52})));
    EXPECT_TRUE(plan->AssignedBasisWork(*level));
    plan->DeleteWork(*level, B::btBasis, {}, false);
    EXPECT_EQ(s->GetWorkPlan(), nullptr);
    EXPECT_EQ(totals(), (Totals(4, {100, 40})));
    EXPECT_EQ(plan->GetSumTotalList()->GetCount(), 4);
    EXPECT_FALSE(plan->AssignedBasisWork(*level));
}

TEST_F(WorkPlanAssignmentTest, WorkWithoutTimeLeavesTheTotalsAsTheyWere)
{
    plan->AddTotalSum(O::otFloor, W::wtCleaning, 100, 40);
    TLevelSum *empty = floorSum(P::ptPeriod1, 0, 5);
    EXPECT_FALSE(plan->AddWork(*level, O::otFloor, P::ptPeriod1, W::wtCleaning, true)); // only with time
    EXPECT_EQ(empty->GetWorkPlan(), nullptr);
    EXPECT_TRUE(plan->AddWork(*level, O::otFloor, P::ptPeriod1, W::wtCleaning, false));
    EXPECT_EQ(empty->GetWorkPlan(), plan);
    plan->DeleteWorkPart(*level, O::otFloor, W::wtCleaning, B::btBasis, {});
    EXPECT_EQ(empty->GetWorkPlan(), nullptr);
    EXPECT_EQ(totals(), (Totals(4, {100, 40}))); // its cost was never added, so it is not taken off
    plan->SubtractTotalSum(O::otFloor, W::wtCleaning, 0, 5);
    EXPECT_EQ(totals(), (Totals(4, {100, 40})));
}

TEST_F(WorkPlanAssignmentTest, WhichSumsAreTakenOrMade)
{
    // Only with time: nothing is made; without: a missing sum is made for the plan's plan type.
    EXPECT_FALSE(plan->AddWork(*level, O::otWall, P::ptPeriod1, W::wtCleaning, true));
    EXPECT_EQ(level->GetSumList()->GetCount(), 0);
    EXPECT_TRUE(plan->AddWork(*level, O::otWall, P::ptPeriod1, W::wtCleaning, false));
    ASSERT_EQ(level->GetSumList()->GetCount(), 1);
    EXPECT_EQ(planOf(O::otWall, TPlanType::ptPlanType0), plan);
    // A sum of another plan is neither taken nor changed.
    TWorkPlan *other = workPlan(customer, QStringLiteral("OTHER"));
    TLevelSum *taken = floorSum(P::ptPeriod1, 9, 1);
    taken->SetWorkPlan(other);
    EXPECT_FALSE(plan->AddWork(*level, O::otFloor, P::ptPeriod1, W::wtCleaning, false));
    EXPECT_EQ(taken->GetWorkPlan(), other);
    // No trim round in the set: no sum of period type 0 is looked for or made.
    const int before = level->GetSumList()->GetCount();
    EXPECT_FALSE(plan->AddWork(*level, O::otInventory, W::wtCleaning, B::btTrim, TTrimRoundTypes{R::trNone}, false));
    EXPECT_EQ(level->GetSumList()->GetCount(), before);
    // Forced: the given plan type, no totals.
    EXPECT_TRUE(plan->AddWorkForce(*level, O::otFloor, P::ptPeriod1, W::wtCleaning, TPlanType::ptPlanType2, false));
    EXPECT_EQ(planOf(O::otFloor, TPlanType::ptPlanType2), plan);
    EXPECT_EQ(totals(), (Totals(4, {-1, -1})));
    // Releasing all plan types also takes the forced sum back.
    plan->DeleteWork(*level, B::btBasis, {}, false);
    EXPECT_EQ(planOf(O::otFloor, TPlanType::ptPlanType2), plan);
    plan->DeleteWork(*level, B::btBasis, {}, true);
    EXPECT_EQ(planOf(O::otFloor, TPlanType::ptPlanType2), nullptr);
}

TEST_F(WorkPlanAssignmentTest, BasisAndTrimWorkByPeriodAndRounds)
{
    struct Case { P Period; B Work; std::vector<P> Taken; };
    const Case cases[] = {
        {P::ptSpring, B::btTrim, {P::ptSpring}}, // spring has no trim work
        {P::ptPeriod2, B::btTrim, {P::ptPeriod2Trim, P::ptPeriod2Trim3}},
        {P::ptPeriod2, B::btBasisAndTrim, {P::ptPeriod2, P::ptPeriod2Trim, P::ptPeriod2Trim3}},
        {P::ptPeriod2, B::btNone, {}}};
    for (const Case &c : cases) {
        TLevel *room = stored(customer, TLevelType::ltRoom);
        TWorkPlan *p = workPlan(customer, QStringLiteral("P"));
        p->SetPeriodType(c.Period);
        p->GetWorkList()->SetLoaded(true);
        for (P period : {c.Period, P::ptPeriod2Trim, P::ptPeriod2Trim2, P::ptPeriod2Trim3})
            sum(room, O::otFloor, W::wtCleaning, period, 10);
        p->AddWork(*room, {{O::otFloor, W::wtCleaning}}, c.Work, TTrimRoundTypes{R::trTrimRound1, R::trTrimRound3}, true);
        std::vector<P> taken;
        for (int i = 0; i < room->GetSumList()->GetCount(); ++i)
            if (auto *s = static_cast<TLevelSum *>(room->GetSumList()->GetItem(i)); s->GetWorkPlan() == p)
                taken.push_back(s->GetPeriodType());
        EXPECT_EQ(taken, c.Taken) << Ord(c.Period) << " " << Ord(c.Work);
    }
}

TEST_F(WorkPlanAssignmentTest, AssignedTrimRoundsOfALevel)
{
    plan->SetPeriodType(P::ptPeriod2);
    for (P period : {P::ptPeriod2Trim, P::ptPeriod2Trim3})
        floorSum(period, 10)->SetWorkPlan(plan);
    floorSum(P::ptPeriod2Trim2, 10, 0, TPlanType::ptPlanType1)->SetWorkPlan(plan); // another plan type
    EXPECT_EQ(plan->AssignedTrimRounds2(*level), (TTrimRoundTypes{R::trTrimRound1, R::trTrimRound3}));
    EXPECT_EQ(plan->AssignedTrimRounds(*level), (TTrimRoundTypes{R::trTrimRound1, R::trTrimRound2, R::trTrimRound3}));
}

} // namespace
} // namespace kv::test
