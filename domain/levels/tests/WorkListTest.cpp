// The work list of a work plan: items by reference, planned totals over distinct levels, buildings
// and floors, basis and trim kinds, and the failure of a walk.

#include "domain/levels/tests/WorkPlanFixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using P = TPeriodType;

class WorkListTest : public WorkPlanTest {
protected:
    WorkListTest() : customer(plannedCustomer()), plan(workPlan(customer, QStringLiteral("WP"))) {}

    TWorkList &list() { return *plan->GetWorkList(); }

    // Must stay declared before the plan: members are initialised in the order of declaration, and
    // creating the plan needs the customer.
    TCustomer *customer;
    TWorkPlan *plan;
};

TEST_F(WorkListTest, ALevelCountsOnceAndOnlyLevelsWithTimeCountInTheWTimeTotals)
{
    TLevel *busy = room(customer, 40);
    // With the area of 40 this gives the expected volume of 100; the idle room adds nothing to the
    // volume.
    busy->SetHeight(2.5);
    const O kinds[] = {O::otInventory, O::otFloor, O::otWall, O::otCeiling, O::otWindow};
    for (O kind : kinds)
        assigned(plan, busy, kind, P::ptPeriod1, 10);
    TLevel *idle = room(customer, 7);
    assigned(plan, idle, O::otFloor, P::ptPeriod1, 0);
    assigned(plan, idle, O::otWall, P::ptPeriod1, 0);

    // Items are counted singly, five for the busy room and two for the idle one, while the totals
    // below count each room once. The area is thus 40 + 7 and not five times 40.
    EXPECT_EQ(list().GetCount(), 7);
    EXPECT_EQ(list().GetTotalLevelAmount(), 2);
    EXPECT_EQ(list().GetTotalLevelAmountWTime(), 1);
    EXPECT_DOUBLE_EQ(list().GetTotalArea(), 47);
    EXPECT_DOUBLE_EQ(list().GetTotalAreaWTime(), 40);
    EXPECT_DOUBLE_EQ(list().GetTotalVolume(), 100);
    EXPECT_DOUBLE_EQ(plan->GetPlannedAreaOverall(), 47);
    // The time, unlike the area, adds up over the items of a level: 5 * 10.
    EXPECT_DOUBLE_EQ(list().GetTime(*busy), 50);
    // Building totals see only levels with time: a room right under the customer has no building.
    EXPECT_DOUBLE_EQ(list().GetTotalBuildings(), 0);
    EXPECT_DOUBLE_EQ(list().GetTotalBuildingFloors(), 0);
}

TEST_F(WorkListTest, BuildingAndFloorShifts)
{
    // With n buildings there are n - 1 shifts, and the plus variant counts n, or 0 when there is
    // just one. Floors follow the same rule inside each building and are then summed: two
    // buildings with two floors each give 1 + 1 = 2 shifts and 2 + 2 = 4 with plus.
    struct Case { int Buildings; int FloorsPerBuilding; double Shifts, ShiftsPlus, FloorShifts, FloorShiftsPlus; };
    const Case cases[] = {
        {1, 1, 0, 0, 0, 0},
        {3, 1, 2, 3, 0, 0},
        {2, 2, 1, 2, 2, 4},
    };
    for (const Case &c : cases) {
        // Each case gets its own plan and so its own list. The buildings of earlier cases remain
        // under the customer but have no items in the new list.
        TWorkPlan *p = workPlan(customer, QStringLiteral("P%1").arg(nextOID));
        for (int b = 0; b < c.Buildings; ++b) {
            TLevel *building = stored(customer, LT::ltBuilding);
            // Every floor needs a room with time on it, since building totals skip levels without
            // time.
            for (int f = 0; f < c.FloorsPerBuilding; ++f)
                assigned(p, room(stored(building, LT::ltFloor), 10), O::otFloor, P::ptPeriod1, 5);
        }
        TWorkList &l = *p->GetWorkList();
        EXPECT_DOUBLE_EQ(l.GetTotalBuildingShifts(), c.Shifts) << c.Buildings;
        EXPECT_DOUBLE_EQ(l.GetTotalBuildingShiftsPlus(), c.ShiftsPlus) << c.Buildings;
        EXPECT_DOUBLE_EQ(l.GetTotalBuildingFloorShifts(), c.FloorShifts) << c.Buildings;
        EXPECT_DOUBLE_EQ(l.GetTotalBuildingFloorShiftsPlus(), c.FloorShiftsPlus) << c.Buildings;
    }
    // A room right under one building and a room on a floor of another: two buildings, one floor.
    TLevel *a = stored(customer, LT::ltBuilding);
    TLevel *b = stored(customer, LT::ltBuilding);
    assigned(plan, room(a, 10), O::otFloor, P::ptPeriod1, 5);
    assigned(plan, room(stored(b, LT::ltFloor), 10), O::otFloor, P::ptPeriod1, 5);
    EXPECT_DOUBLE_EQ(list().GetTotalBuildings(), 2);
    EXPECT_DOUBLE_EQ(list().GetTotalBuildingFloors(), 1);
    // One floor in one building leaves nothing to change between.
    EXPECT_DOUBLE_EQ(list().GetTotalBuildingFloorShifts(), 0);
}

TEST_F(WorkListTest, BasisAndTrimKindsAndTimeOnADate)
{
    TLevel *level = room(customer, 10);
    cleaningPlan(level, EncodeDate(2024, 6, 3));
    // The times are powers of two, so each total shows exactly which items went into it.
    const std::pair<P, double> items[] = {{P::ptNone, 1},     {P::ptPeriodic1, 2},    {P::ptSpring, 4},
                                          {P::ptPeriod1, 8},  {P::ptPeriod1Trim, 16}, {P::ptPeriod2Trim3, 32}};
    for (const auto &[period, time] : items)
        assigned(plan, level, O::otFloor, period, time);
    // The items for no period, periodic and spring are neither basis nor trim work and count in
    // every variant: 1 + 2 + 4 = 7. Basis adds 8, trim adds 16 + 32, which gives 15, 55 and 63.
    EXPECT_DOUBLE_EQ(list().GetBasisTrimTime(*level, TBasisTrimType::btNone), 7);
    EXPECT_DOUBLE_EQ(list().GetBasisTrimTime(*level, TBasisTrimType::btBasis), 15);
    EXPECT_DOUBLE_EQ(list().GetBasisTrimTime(*level, TBasisTrimType::btTrim), 55);
    EXPECT_DOUBLE_EQ(list().GetBasisTrimTime(*level, TBasisTrimType::btBasisAndTrim), 63);
    // One matching period type in the set is enough; there is no item of period 3.
    EXPECT_TRUE(list().ItemExists(*level, TPeriodTypes{P::ptPeriod3, P::ptPeriod1Trim}));
    EXPECT_FALSE(list().ItemExists(*level, O::otWall, P::ptPeriod1, TWorkType::wtCleaning));
    // One entry per item, although the items differ only in period type and time.
    EXPECT_EQ(list().GetObjWorkTypeRepresent(*level).size(), std::size(items));
    // On a Monday the period-1 sums fall in full (every period-1 day is a cleaning day).
    const TDateTime monday = EncodeDate(2024, 6, 3);
    // The first flag asks for basis time and the second for trim time; with neither the result is
    // 0. The level's own time on that date holds both, 8 + 16.
    EXPECT_DOUBLE_EQ(list().GetTime(monday, true, false), 8);
    EXPECT_DOUBLE_EQ(list().GetTime(monday, false, true), 16);
    EXPECT_DOUBLE_EQ(list().GetTime(monday, false, false), 0);
    EXPECT_DOUBLE_EQ(list().GetTime(*level, monday), 24);
}

TEST_F(WorkListTest, ItemsAreReferencedNeverOwned)
{
    TLevel *level = room(customer, 10);
    TLevelSum *s = assigned(plan, level, O::otFloor, P::ptPeriod1, 5);
    // Adding a sum that is already listed returns its existing index and creates no second entry.
    EXPECT_EQ(list().Add(s, true), 0);
    EXPECT_EQ(list().GetCount(), 1);
    EXPECT_EQ(s->OwnerRef(), level);
    EXPECT_TRUE(list().LevelUsed(level));
    // Emptying the list clears the sum's link to the work plan, but the sum stays in the list of
    // its level and its record is not deleted.
    list().DeleteAll();
    EXPECT_EQ(list().GetCount(), 0);
    EXPECT_EQ(s->GetWorkPlan(), nullptr);
    EXPECT_EQ(level->GetSumList()->GetCount(), 1);
    EXPECT_EQ(proxy(TLevelSum::StaticClassInfo()).CallCount(QStringLiteral("DeleteInstance"), s), 0);
}

TEST_F(WorkListTest, AWalkThatMeetsAnItemWithoutLevelNamesItsIndex)
{
    TLevel *level = room(customer, 10);
    assigned(plan, level, O::otFloor, P::ptPeriod1, 5);
    assigned(plan, level, O::otWall, P::ptPeriod1, 5);
    // Created without an owner, so there is no level to find for this item. It is added third,
    // which gives it the zero-based index 2.
    auto *stray = static_cast<TLevelSum *>(TBaseObject::CreateInstance(TLevelSum::StaticClassInfo(), nullptr, 0));
    // The time matters for the building totals, which look only at work with time.
    stray->SetTime(3);
    list().Add(stray, false);
    try {
        list().GetTotalArea();
        FAIL() << "no failure";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("IndexNumber: 2"));
    }
    EXPECT_THROW(list().GetTotalBuildings(), Exception);
    // The list holds a plain reference, so the item has to leave it before being freed; having no
    // owner, it must be freed here by hand.
    list().Remove(stray);
    stray->Free();
}

} // namespace
} // namespace kv::test
