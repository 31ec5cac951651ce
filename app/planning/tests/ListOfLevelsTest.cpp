// What a set of a work plan's levels shares, on the room customer stored on SQLite.

#include "app/calc/UCalcRoom.h"
#include "app/planning/CleanAndThoDays.h"
#include "app/planning/ListOfLevels.h"
#include "app/planning/tests/WeekPlanningFixture.h"

namespace kv::test {
namespace {

using planning::TListOfLevels;

// Checks what a set of levels answers for its members together: the common program code, the
// common cleaning and thorough days, the period type taken from the bound plan, the order by time
// and the room calculation kept per item. SetUp binds the set to the fixture's work plan, and the
// tests then plan rooms and add their levels. A level without a plan may be in the set, but its
// position decides whether a common code still exists.
class ListOfLevelsTest : public WeekPlanningTest {
protected:
    void SetUp() override
    {
        WeekPlanningTest::SetUp();
        set.SetWorkPlan(wp);
    }
    TListOfLevels set;
};

TEST_F(ListOfLevelsTest, TheCommonCodeNeedsEqualPartsAndAFirstLevelWithAPlan)
{
    EXPECT_EQ(set.CommonPgmCode(), nullptr); // empty list
    planRoom(rooms[0], 100, 2, 1, 1);
    planRoom(rooms[1], 100, 2, 1, 1);
    set.Add(rooms[0]);
    set.Add(rooms[1]);
    set.Add(rooms[2]); // no plan of plan type 0: passed over
    std::unique_ptr<TPgmCode> common = set.CommonPgmCode();
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->GetStr(), planOf(rooms[0])->GetProgramInfo()->GetP1()->GetStr());

    // One differing part is enough: the two codes agreed until this call changed the second
    // room's.
    planOf(rooms[1])->GetProgramInfo()->GetP1()->SetThoInv(2);
    EXPECT_EQ(set.CommonPgmCode(), nullptr);

    TListOfLevels unplannedFirst;
    unplannedFirst.SetWorkPlan(wp);
    // In first place the unplanned room costs the set its common code, although it was passed over
    // in third place above.
    unplannedFirst.Add(rooms[2]);
    unplannedFirst.Add(rooms[0]);
    EXPECT_EQ(unplannedFirst.CommonPgmCode(), nullptr);
}

TEST_F(ListOfLevelsTest, CommonDaysAreEmptyWhereTwoLevelsDiffer)
{
    EXPECT_EQ(set.CommonCleaningDays(Monday), TDays());
    planRoom(rooms[0], 100, 2, 1, 0);
    planRoom(rooms[1], 100, 2, 1, 0);
    set.Add(rooms[0]);
    set.Add(rooms[2]);
    set.Add(rooms[1]);
    TCleaningDays &second = *planOf(rooms[1])->GetCleaningDays();
    const TDays cleaning = second.GetDays(TPeriodType::ptPeriod1);
    // Two cleaning days are needed: without the thorough floor's day, one other day remains to
    // move it to.
    ASSERT_EQ(cleaning.Count(), 2);
    EXPECT_EQ(set.CommonCleaningDays(Monday), cleaning);
    EXPECT_EQ(set.CommonThoFloDays(Monday), second.GetThoFlo(TPeriodType::ptPeriod1));
    // The other cleaning day for the second level's thorough floor.
    second.SetThoFlo(TPeriodType::ptPeriod1, cleaning - second.GetThoFlo(TPeriodType::ptPeriod1));
    EXPECT_EQ(set.CommonCleaningDays(Monday), cleaning);
    EXPECT_EQ(set.CommonThoFloDays(Monday), TDays());
    EXPECT_EQ(set.CommonThoInvDays(Monday), TDays());
}

TEST_F(ListOfLevelsTest, BindingSortingAndTheRoomCalculation)
{
    TWorkPlan *trim = plan(QStringLiteral("TR"));
    set.SetWorkPlan(trim);
    EXPECT_EQ(set.PeriodType, TPeriodType::ptPeriod1Trim);
    // Unbinding keeps the period type, so the set still has the one it took from "TR".
    set.SetWorkPlan(nullptr);
    EXPECT_EQ(set.GetWorkPlan(), nullptr);
    EXPECT_EQ(set.PeriodType, TPeriodType::ptPeriod1Trim);
    EXPECT_EQ(set.PlanType, TPlanType::ptPlanType0);

    set.SetWorkPlan(wp);
    planRoom(rooms[0], 100);
    planRoom(rooms[1], 300);
    planRoom(rooms[2], 200);
    for (TLevel *room : {rooms[0], rooms[1], rooms[2], rooms[3]})
        set.Add(room);
    EXPECT_TRUE(set.Contains(*rooms[3]));
    EXPECT_FALSE(set.Contains(*rooms[4]));
    set.SortByTime();
    std::vector<TLevel *> order;
    for (int i = 0; i < set.Count(); ++i)
        order.push_back(set.GetItem(i).Level);
    // Longest time first: 300, 200, 100, then the room without a plan.
    EXPECT_EQ(order, (std::vector<TLevel *>{rooms[1], rooms[2], rooms[0], rooms[3]}));

    planning::TListOfLevelsItem &item = set.GetItem(0);
    EXPECT_EQ(item.CalcRoom(), nullptr);
    item.PrepareCalcRoom(TPlanType::ptPlanType0);
    ASSERT_NE(item.CalcRoom(), nullptr);
    calc::TCalcRoom *first = item.CalcRoom();
    EXPECT_EQ(first->GetSelectedPlanType(), TPlanType::ptPlanType0);
    // A second call keeps the calculation object and switches its plan type, so a pointer taken
    // after the first call stays good.
    item.PrepareCalcRoom(TPlanType::ptPlanType1);
    EXPECT_EQ(item.CalcRoom(), first);
    EXPECT_EQ(first->GetSelectedPlanType(), TPlanType::ptPlanType1);
}

TEST_F(ListOfLevelsTest, PeriodDaysFollowTheProfile)
{
    planning::TCleanAndThoDays pattern;
    pattern.SetPeriodDays(customer->GetPeriodProfile(), TPeriodType::ptPeriod1);
    EXPECT_EQ(pattern.PeriodDays, days({0, 1, 2, 3, 4}));
    pattern.SetPeriodDays(customer->GetPeriodProfile(), TPeriodType::ptPeriod2);
    EXPECT_EQ(pattern.PeriodDays, days({5, 6}));
    // The pattern still holds days 5 and 6 from the call before, so a null profile has to clear
    // them.
    pattern.SetPeriodDays(nullptr, TPeriodType::ptPeriod1);
    EXPECT_EQ(pattern.PeriodDays, TDays());
}

} // namespace
} // namespace kv::test
