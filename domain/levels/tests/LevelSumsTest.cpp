// Level sums and states through the tree, and the level's work plans.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/core/ProcessVariables.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

#include <map>
#include <random>
#include <tuple>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;

// Checks what levels, nested under a customer, report about themselves and their subtree: sums,
// areas, states, factors, week plans and work plans. Each test builds a small tree with the
// fixture's helpers, changes a level and reads the result at that level, its ancestors or its
// department. Sums and areas travel upward, so a parent's totals must equal its own figures plus
// its children's after each add, remove or recalculation. Inactive and delete states act downward,
// from a parent to the levels below. One test makes random changes and compares the stored totals
// with totals recomputed from the tree, while the others use small fixed numbers.
class LevelSumsTest : public LevelViewsTest {};

// A level's department of a kind is the one it names, else the shared empty one; either way it
// answers with the kind asked for, its sub-list too, asked in turns, after its kind was changed
// behind the level's back, and inside a load bracket (which it leaves open).
TEST_F(LevelSumsTest, EachDepartmentAskedCarriesTheKindAskedFor)
{
    using D = TDepartmentType;
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(stored(customer, LT::ltBuilding), LT::ltRoom);
    TDepartment *depA = department(customer, D::dtDepA, QStringLiteral("DA"));
    // The result is dropped. The call is made for the sub-list, which the SetDepType step further
    // down dereferences without a null check.
    depA->GetDepartmentList();
    room->LoadDepartment(D::dtDepA, depA);
    // ASSERT_NE inside the lambda leaves only the lambda, so a null department ends that one check
    // and the test goes on; When tells in the output which situation failed.
    const auto expectKind = [&](D Type, const char *When) {
        TDepartment *dep = room->Department(Type);
        ASSERT_NE(dep, nullptr) << When;
        EXPECT_EQ(dep == depA, Type == D::dtDepA) << When;
        EXPECT_EQ(dep->GetEmptyInstance(), Type != D::dtDepA) << When;
        EXPECT_EQ(dep->GetDepType(), Type) << When;
        if (TDepartmentList *sub = dep->DepartmentListRef())
            EXPECT_EQ(sub->GetDepType(), Type) << When;
    };
    // The order has both repeats (A, A and B, B) and switches. B and C have no department of their
    // own here, so the one shared empty instance must change its kind between those two asks.
    for (D type : {D::dtDepA, D::dtDepB, D::dtDepA, D::dtDepA, D::dtDepC, D::dtDepB, D::dtDepB})
        expectKind(type, "in turns");
    // The room still holds depA under dtDepA, so asking for that kind must find the same object
    // and set its kind back from dtDepB.
    depA->LoadDepType(D::dtDepB);
    expectKind(D::dtDepA, "after the department's kind changed");
    depA->DepartmentListRef()->SetDepType(D::dtDepC);
    expectKind(D::dtDepA, "after the sub-list's kind changed");
    // The bracket stays open across the ask. If Department() closed it while correcting the kind,
    // GetInitializing() would be false on the next check.
    depA->BeginInit();
    expectKind(D::dtDepA, "inside a load bracket");
    EXPECT_TRUE(depA->GetInitializing());
    depA->EndInit();
    EXPECT_FALSE(depA->GetInitializing());
    // dtNone is the exception to the shared empty instance: it yields null, so a caller that may
    // pass it has to test the result.
    EXPECT_EQ(room->Department(D::dtNone), nullptr);
}

TEST_F(LevelSumsTest, StatesAndFactorsThroughTheTree)
{
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *floor = stored(building, LT::ltFloor);
    TLevel *room = stored(floor, LT::ltRoom);
    TLevel *other = stored(building, LT::ltFloor);
    room->SetAreaNetto(20);
    other->SetAreaNetto(7);
    // The building has no net area of its own here: 27 is the room's 20, two levels down, plus the
    // other floor's 7.
    EXPECT_DOUBLE_EQ(building->GetAreaActive(), 27);
    EXPECT_EQ(room->GetActiveInactiveText(), QStringLiteral("Active"));

    // Only the floor is flagged. The room's own flag stays false, yet every query that looks
    // upward reports it inactive. Its 20 moves from active to inactive area, and the building
    // drops from 27 to 7.
    floor->SetInActive(true);
    EXPECT_TRUE(room->InActiveParent());
    EXPECT_FALSE(room->GetInActive());
    EXPECT_TRUE(room->InActiveSelfOrParent());
    EXPECT_TRUE(room->GetInActiveAllLevels());
    EXPECT_DOUBLE_EQ(room->GetAreaActive(), 0);
    EXPECT_DOUBLE_EQ(room->GetAreaInActive(), 20);
    EXPECT_DOUBLE_EQ(building->GetAreaActive(), 7);
    EXPECT_EQ(room->GetActiveInactiveText(), QStringLiteral("Inactive"));
    EXPECT_EQ(room->GetInactiveTextShort(), QStringLiteral("Zz"));
    EXPECT_EQ(room->GetActiveText(), QString());
    // The same question by plan type: the floor's flag counts for ptPlanType0 but not for
    // ptPlanType1.
    EXPECT_TRUE(room->InActiveParent(TPlanType::ptPlanType0));
    EXPECT_FALSE(room->InActiveParent(TPlanType::ptPlanType1));

    // The SelfOrChild query looks down the tree and the SelfOrParent query looks up. Locking the
    // room therefore changes the building's first answer and leaves the second false.
    EXPECT_FALSE(building->LockStateSelfOrChild());
    room->SetLockState(true);
    EXPECT_TRUE(building->LockStateSelfOrChild());
    EXPECT_FALSE(building->LockStateSelfOrParent());
    // The delete state reaches the room through the floor between them, while the customer, above
    // the marked building, is not affected.
    building->SetDeleteState(true);
    EXPECT_TRUE(room->DeleteStateParent());
    EXPECT_TRUE(room->GetDeleteStateAllLevels());
    EXPECT_FALSE(customer->DeleteStateParent());

    factors(customer)->SetValue(2, 110);
    factors(building)->SetValue(2, 90);
    factors(room)->SetValue(2, 100);
    // Factors are percentages multiplied down the path: 110 * 90/100 * 100/100 = 99. The floor,
    // given no factor here, leaves the product as it is. It is still inactive and the building
    // still marked deleted, so neither state takes a factor out.
    EXPECT_NEAR(room->AccuFactor(O::otFloor, TPlanType::ptPlanType0), 99, 1e-9);
    EXPECT_NEAR(customer->AccuFactor(O::otFloor, TPlanType::ptPlanType0), 110, 1e-9);
    TLevel *loose = topLevel(LT::ltRoom);
    loose->GetPlanList()->SetLoaded(true);
    // A level with no parents and no factor set gets the neutral 1, so multiplying by it changes
    // nothing.
    EXPECT_DOUBLE_EQ(loose->GetAccuFactor(O::otFloor, TPlanType::ptPlanType0), 1);
}

TEST_F(LevelSumsTest, AreasComeFromTheTotalsOrUnderThePolicyFromTheNetArea)
{
    const bool policy = Settings_Policy_CalculateWorkAreaRegardlessOfTime;
    // The policy is a global shared with other tests. The guard puts the saved value back on every
    // way out, including an early return from a failed assertion.
    auto restore = OnScopeExit([policy] { Settings_Policy_CalculateWorkAreaRegardlessOfTime = policy; });
    Settings_Policy_CalculateWorkAreaRegardlessOfTime = false;
    TCustomer *customer = storedCustomer();
    TLevel *floor = stored(customer, LT::ltFloor);
    TLevel *room = stored(floor, LT::ltRoom);
    TLevelSum *own = sum(room, O::otAllObjects, W::wtAllTypes, P::ptPeriod1, 30);
    own->SetWorkingArea(12);
    own->SetAvgWorkingArea(6);
    sum(room, O::otAllObjects, W::wtAllTypes, P::ptPeriod1, 30, TPlanType::ptPlanType1)->SetAvgWorkingArea(4);
    // The areas were set on the sums after those were created, so this call is what carries them
    // up to the floor and customer totals read below.
    room->AddTotals(TPlanType::ptAllPlanTypes, false);
    EXPECT_DOUBLE_EQ(floor->GetWorkingAreaPeriod1(), 12);
    EXPECT_DOUBLE_EQ(room->GetWorkingAreaPeriod1(), 12); // a leaf reads its own sums
    // 6 and not 10: the plain getter leaves out the 4 stored under ptPlanType1, which has to be
    // asked for by plan type.
    EXPECT_DOUBLE_EQ(customer->GetAvgWorkingAreaPeriod1(), 6);
    EXPECT_DOUBLE_EQ(floor->GetAvgWorkingAreaPeriod1ByPlanType(TPlanType::ptPlanType1), 4);
    EXPECT_DOUBLE_EQ(floor->GetWorkingAreaPeriod2(), 0);

    // Nothing in the totals: the net area only under the policy, for an active level whose
    // programme cleans floor or inventory in the period.
    TLevel *bare = stored(floor, LT::ltRoom);
    bare->SetAreaNetto(9);
    EXPECT_DOUBLE_EQ(bare->GetWorkingAreaPeriod1(), 0);
    Settings_Policy_CalculateWorkAreaRegardlessOfTime = true;
    // No programme code has been set yet and the area still counts, so an untouched programme does
    // not block it. The average on the next line stays 0, as the policy does not reach it.
    EXPECT_DOUBLE_EQ(bare->GetWorkingAreaPeriod1(), 9);
    EXPECT_DOUBLE_EQ(bare->GetAvgWorkingAreaPeriod1(), 0);
    // A programme code writes its record, which then replaces the shared empty one: read it anew.
    auto code = [bare] { return bare->GetProgramInfo()->GetP1(); };
    code()->SetDays(3);
    // With both codes at -2 nothing is cleaned in the period, so the area goes to 0 although Days
    // is 3. Setting just one of the two back to 1 is enough to bring the 9 back.
    code()->SetThoFlo(-2);
    code()->SetThoInv(-2);
    EXPECT_DOUBLE_EQ(bare->GetWorkingAreaPeriod1(), 0);
    code()->SetThoInv(1);
    EXPECT_DOUBLE_EQ(bare->GetWorkingAreaPeriod1(), 9);
    // The room itself stays active; its parent's state alone takes the policy's area away.
    floor->SetInActive(true);
    EXPECT_DOUBLE_EQ(bare->GetWorkingAreaPeriod1(), 0);
}

TEST_F(LevelSumsTest, WeekPlanWorkOfTheActivePlan)
{
    using WP = TWeekPlanWorkType;
    TCustomer *customer = storedCustomer();
    auto *profile = make<TPeriodProfile>();
    profile->SetStandardData(); // Monday to Friday period 1, the weekend period 2, one week
    customer->SetPeriodProfile(profile);
    TLevel *room = stored(customer, LT::ltRoom);
    TPlan *plan = room->GetActivePlan();
    // The two cleaning days differ on purpose: d01 is in the ThoInv set and d03 in the ThoFlo set,
    // so swapped sets would show up in the expected arrays.
    plan->GetCleaningDays()->SetDays(P::ptPeriod1, TDays{TDay::d01, TDay::d03});
    plan->GetCleaningDays()->SetThoInv(P::ptPeriod1, TDays{TDay::d01});
    plan->GetCleaningDays()->SetThoFlo(P::ptPeriod1, TDays{TDay::d03});
    auto code = [plan] { return plan->GetProgramInfo()->GetP1(); };
    code()->SetDays(2);
    code()->SetThoFlo(1);
    code()->SetThoInv(1);

    // d01 gives ThInv with LtFlo and d03 the reverse; the other weekdays get no work. Without
    // PeriodDaysOnly the array has seven entries and the weekend is wpNoWorkDay; with it, only the
    // five days of period 1 remain. A code of -2 turns that half of the value into NoInv or NoFlo
    // on both days and leaves the other half unchanged.
    const struct {
        std::int8_t ThoFlo, ThoInv;
        bool PeriodDaysOnly;
        TWeekPlanWorkArray Expected;
    } cases[] = {
        {1, 1, false, {WP::wpThInvLtFlo, WP::wpNoInvNoFlo, WP::wpLtInvThFlo, WP::wpNoInvNoFlo, WP::wpNoInvNoFlo,
                       WP::wpNoWorkDay, WP::wpNoWorkDay}},
        {1, 1, true, {WP::wpThInvLtFlo, WP::wpNoInvNoFlo, WP::wpLtInvThFlo, WP::wpNoInvNoFlo, WP::wpNoInvNoFlo}},
        {1, -2, true, {WP::wpNoInvLtFlo, WP::wpNoInvNoFlo, WP::wpNoInvThFlo, WP::wpNoInvNoFlo, WP::wpNoInvNoFlo}},
        {-2, 1, true, {WP::wpThInvNoFlo, WP::wpNoInvNoFlo, WP::wpLtInvNoFlo, WP::wpNoInvNoFlo, WP::wpNoInvNoFlo}},
    };
    // Starts with one wrong entry and is reused for all calls, so a call that appended to the
    // array instead of replacing it would fail.
    TWeekPlanWorkArray work{WP::wpThInvThFlo};
    for (const auto &c : cases) {
        code()->SetThoFlo(c.ThoFlo);
        code()->SetThoInv(c.ThoInv);
        room->GetWeekPlanWorkArray(P::ptPeriod1, c.PeriodDaysOnly, work);
        EXPECT_EQ(work, c.Expected) << int(c.ThoFlo) << " " << int(c.ThoInv) << " " << c.PeriodDaysOnly;
    }
    room->GetWeekPlanWorkArrayPlanType(P::ptPeriod1, TPlanType::ptPlanType0, true, work);
    EXPECT_EQ(work.size(), 5u);
    code()->SetDays(-2); // no cleaning in the programme
    room->GetWeekPlanWorkArray(P::ptPeriod1, true, work);
    // The days of the period are still listed, five entries without work. An empty array is kept
    // for the cases below, where there is no plan or no cleaning day to go by.
    EXPECT_EQ(work, TWeekPlanWorkArray(5, WP::wpNoInvNoFlo));

    // The array still holds five entries from the call before, so being empty afterwards proves
    // that the call clears it.
    room->GetWeekPlanWorkArrayPlanType(P::ptPeriod1, TPlanType::ptPlanType1, false, work);
    EXPECT_TRUE(work.empty()); // no plan of that type
    room->GetWeekPlanWorkArray(P::ptPeriod2, true, work);
    EXPECT_TRUE(work.empty()); // no cleaning days in period 2
    room->GetWeekPlanWorkArray(P::ptPeriodic1, false, work);
    EXPECT_TRUE(work.empty());
    TLevel *loose = topLevel(LT::ltRoom);
    loose->GetPlanList()->SetLoaded(true);
    loose->GetWeekPlanWorkArray(P::ptPeriod1, false, work);
    EXPECT_TRUE(work.empty()); // no customer, no period profile
}

TEST_F(LevelSumsTest, TrimRoundsOfTheLevelWithinTheCustomers)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    allTrimRoundsOff(customer); // a level starts with every round on
    allTrimRoundsOff(room);
    customer->SetTrimRoundUsed(P::ptPeriod1, 3, true);
    customer->SetTrimRoundUsed(P::ptPeriod2Trim, true);
    room->GetUsedTrimRounds()->SetRound(1, 3, true);
    // A round counts only when both sides have it on. The customer also allows ptPeriod2Trim, but
    // the room has that off, so round 3 of period 1 is the only one left.
    EXPECT_EQ(room->UsedTrimRoundsAsPeriodTypes(), TPeriodTypes{P::ptPeriod1Trim3});
    EXPECT_TRUE(room->UsedTrimRoundOverAll(P::ptPeriod1, TTrimRoundType::trTrimRound3));
    EXPECT_FALSE(room->UsedTrimRoundOverAll(P::ptPeriod1, TTrimRoundType::trTrimRound4));
    room->GetUsedTrimRounds()->SetRound(1, 4, true);
    EXPECT_FALSE(room->UsedTrimRoundOverAll(P::ptPeriod1, TTrimRoundType::trTrimRound4)); // the customer does not
    // The round is still off at the customer, yet the answer is true: the limit that stopped it
    // for ptPeriod1 is not applied to ptPeriodic1.
    EXPECT_TRUE(room->UsedTrimRoundOverAll(P::ptPeriodic1, TTrimRoundType::trTrimRound4));
}

// Every stored level with children holds its own sums plus its children's totals; areas likewise.
class TotalsProperty : public LevelViewsTest {
protected:
    using TKey = std::tuple<int, int, int, int>;
    using TSums = std::map<TKey, double>;

    // Flattens a list to time per object, work, period and plan type. Entries with the same key
    // are added up, so how a list splits its time over entries does not affect the comparison.
    static TSums read(TTimeCostPTList *List)
    {
        TSums sums;
        for (int i = 0; i < List->GetCount(); ++i) {
            TTimeCostPT *s = List->GetItems(i);
            sums[{Ord(s->GetObjectType()), Ord(s->GetWorkType()), Ord(s->GetPeriodType()), Ord(s->GetPlanType())}] +=
                s->GetTime();
        }
        return sums;
    }
    static void add(TSums &Into, const TSums &From)
    {
        for (const auto &[k, v] : From)
            Into[k] += v;
    }
    // Compares over the keys of both maps and takes a missing key as 0. An entry left behind with
    // zero time therefore equals no entry at all, while a nonzero leftover on either side fails.
    static void expectEqual(const TSums &A, const TSums &B, const QString &Where)
    {
        TSums all = A;
        for (const auto &[k, v] : B)
            all[k];
        for (const auto &[k, v] : all) {
            const double a = A.count(k) ? A.at(k) : 0, b = B.count(k) ? B.at(k) : 0;
            EXPECT_NEAR(a, b, 1e-6) << Where.toStdString();
        }
    }
    // Works depth first: each child's subtree is checked before its totals are used in the
    // parent's expected value. A wrong total is thus reported at the level where it arises, named
    // by its user ID. Levels without children return at once, as they have no children's figures
    // to compare.
    void check(TLevel *Level)
    {
        TLevelList *children = Level->GetLevelList();
        if (children->GetCount() == 0)
            return;
        TSums expected = read(Level->GetSumList());
        double netto = Level->GetAreaNetto(), brutto = Level->GetAreaBrutto();
        for (int i = 0; i < children->GetCount(); ++i) {
            TLevel *child = children->GetItems(i);
            check(child);
            // A leaf's totals are its own sums.
            add(expected, read(child->GetLevelList()->GetCount() ? static_cast<TTimeCostPTList *>(child->GetSumTotalList())
                                                                  : child->GetSumList()));
            netto += child->GetAreaTotalNetto();
            brutto += child->GetAreaTotalBrutto();
        }
        expectEqual(read(Level->GetSumTotalList()), expected, Level->GetUserID());
        EXPECT_NEAR(Level->GetAreaTotalNetto(), netto, 1e-6) << Level->GetUserID().toStdString();
        EXPECT_NEAR(Level->GetAreaTotalBrutto(), brutto, 1e-6) << Level->GetUserID().toStdString();
    }
};

TEST_F(TotalsProperty, ParentsHoldTheirChildrenAfterRandomChanges)
{
    // The fixed seed gives the same sequence of changes in each run, so a failure can be repeated.
    // Adding or reordering a pick() call changes all the steps after it.
    std::mt19937 random(20261215);
    auto pick = [&](int N) { return int(random() % unsigned(N)); };
    TCustomer *customer = storedCustomer();
    TDepartment *dep = department(customer, TDepartmentType::dtDepA, QStringLiteral("D"));
    dep->GetSumTotalList()->SetLoaded(true);
    std::vector<TLevel *> floors, rooms;
    for (int b = 0; b < 2; ++b) {
        TLevel *building = stored(customer, LT::ltBuilding);
        for (int f = 0; f < 2; ++f)
            floors.push_back(stored(building, LT::ltFloor));
    }
    // Four sums per room, each 0 in about one case of three and otherwise 1 to 100, so that
    // entries without time are covered too.
    auto setSums = [&](TLevel *Room) {
        for (O o : {O::otFloor, O::otInventory})
            for (P p : {P::ptPeriod1, P::ptPeriod2})
                sum(Room, o, W::wtCleaning, p, pick(3) == 0 ? 0 : 1 + pick(100));
    };
    // The room is filled while it has no parent, and its areas, sums and department are all in
    // place before Add. Add then has to carry the complete figures to the floor and everything
    // above it.
    auto newRoom = [&](TLevel *Floor) {
        TLevel *room = stored(nullptr, LT::ltRoom);
        room->BeginInit();
        const double netto = pick(4) == 0 ? 0 : 1 + pick(50);
        room->SetAreaTotalNetto(netto);
        room->SetAreaTotalBrutto(pick(4) == 0 ? 0 : netto + pick(10));
        room->EndInit();
        setSums(room);
        if (pick(2) == 0)
            room->LoadDepartment(TDepartmentType::dtDepA, dep);
        Floor->GetLevelList()->Add(room, true);
        rooms.push_back(room);
    };
    for (int i = 0; i < 12; ++i)
        newRoom(floors[std::size_t(pick(4))]);
    for (int step = 0; step < 200; ++step) {
        // The list cannot run empty here: it starts with 12 rooms, and the removing case needs
        // more than four.
        TLevel *room = rooms[std::size_t(pick(int(rooms.size())))];
        switch (pick(4)) {
        case 0: newRoom(floors[std::size_t(pick(4))]); break;
        case 1: // moved to another floor (or left alone when it has none)
            if (TLevel *from = room->GetParentLevel()) {
                // Remove must take the room's figures off the old floor and its ancestors before
                // Add puts them on the new one. The same floor may be picked again, and then the
                // totals must come out as they were.
                from->GetLevelList()->Remove(room);
                floors[std::size_t(pick(4))]->GetLevelList()->Add(room, true);
            }
            break;
        case 2: // recalculated
            // The old figures must come off while the sums still hold them. With a total of 100
            // and a sum going from 40 to 70, this order gives 100 - 40 + 70 = 130. Changing the
            // sum first would give 100 - 70 + 70 = 100 and lose the difference.
            room->SubtractTotals(TPlanType::ptAllPlanTypes, true);
            setSums(room);
            room->AddTotals(TPlanType::ptAllPlanTypes, true);
            break;
        default:
            if (TLevel *from = room->GetParentLevel(); from && rooms.size() > 4) {
                from->GetLevelList()->Remove(room);
                // The room also leaves the vector, so no later step picks it and its sums are not
                // expected in the department's totals.
                rooms.erase(std::find(rooms.begin(), rooms.end(), room));
            }
            break;
        }
    }
    check(customer);
    // The department gathers the sums of its rooms across all floors, so the expected value comes
    // from the rooms directly and not from the tree. Rooms moved, recalculated or removed above
    // must have updated it too.
    TSums depExpected;
    for (TLevel *room : rooms)
        if (room->DepartmentRef(TDepartmentType::dtDepA) == dep && room->GetParentLevel())
            add(depExpected, read(room->GetSumList()));
    expectEqual(read(dep->GetSumTotalList()), depExpected, QStringLiteral("department"));
}

TEST_F(TotalsProperty, ARoomOfTwentyLeavesAFloorOfFifty)
{
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *floor = stored(building, LT::ltFloor);
    TLevel *stay = stored(floor, LT::ltRoom);
    stay->SetAreaNetto(30);
    TLevel *room = stored(floor, LT::ltRoom);
    room->SetAreaNetto(20);
    // Fixes the starting point of 30 + 20 before the removal; if this fails, the test stops, since
    // the checks below would say nothing.
    ASSERT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 50);
    // Taking the 20 away must reach every ancestor and not just the direct parent, so all three
    // levels are read.
    floor->GetLevelList()->Remove(room);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 30);
    EXPECT_DOUBLE_EQ(building->GetAreaTotalNetto(), 30);
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 30);
}

// --- Work plans ---------------------------------------------------------------------------------

class LevelWorkPlansTest : public LevelViewsTest {};

TEST_F(LevelWorkPlansTest, TheSetCountsTheSumsOfEachPlan)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TWorkPlan *a = workPlan(customer, QStringLiteral("A"));
    TWorkPlan *b = workPlan(customer, QStringLiteral("B"));
    sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 10)->SetWorkPlan(a);
    sum(room, O::otInventory, W::wtCleaning, P::ptPeriod1, 20)->SetWorkPlan(a);
    sum(room, O::otWall, W::wtCleaning, P::ptPeriod1, 5); // free

    TLevelWorkPlanList *list = room->GetWorkPlanList();
    // The list is built on demand. Remove on a list not yet built must leave it unbuilt, while
    // GetCount below builds it from the room's sums.
    list->Remove(a); // never built: nothing
    EXPECT_FALSE(list->Initialized());
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0), a);
    // One entry with a count of 2, since both the floor and the inventory sum name plan A; the
    // free wall sum adds nothing.
    EXPECT_EQ(list->Exists(a)->Count, 2);
    // -1 here means that no new entry was made, not that nothing happened: the count of the
    // existing entry goes from 2 to 3. A null plan also gives -1.
    EXPECT_EQ(list->Add(a), -1);
    EXPECT_EQ(list->Exists(a)->Count, 3);
    EXPECT_EQ(list->Add(nullptr), -1);
    EXPECT_EQ(list->IndexOf(b), -1);

    TPersonnel *leader = make<TPersonnel>();
    a->SetLeader(leader);
    TTeam *team = make<TTeam>();
    a->SetTeam(team);
    // Leader and team were set after the list was built, so these lookups read them from the plan
    // at the time of asking.
    EXPECT_EQ(list->IndexOfSupervisor(leader), 0);
    EXPECT_EQ(list->IndexOfTeam(team), 0);
    // A work plan passed where a team is expected is simply not found.
    EXPECT_EQ(list->IndexOfTeam(a), -1);
    EXPECT_EQ(room->AllUsedWorkplans(TPeriodTypes{P::ptPeriod1}, TPlanType::ptPlanType0), QStringLiteral("A"));
    EXPECT_EQ(room->AnyUsedSupervisors(TPeriodTypes{P::ptPeriod1}, TPlanType::ptPlanType0), leader);
    EXPECT_TRUE(room->TimeUsed(O::otFloor, P::ptPeriod1, TPlanType::ptPlanType0, W::wtCleaning));
    EXPECT_FALSE(room->TimeUsed(O::otWall, P::ptPeriod1, TPlanType::ptPlanType0, W::wtCleaning));
    // Only time without a work plan is available: the wall's 5 counts, and the floor's 10 does
    // not, as it belongs to plan A.
    EXPECT_DOUBLE_EQ(room->TimeAvalible(P::ptPeriod1, TPlanType::ptPlanType0,
                                        {{O::otWall, W::wtCleaning}, {O::otFloor, W::wtCleaning}}),
                     5);
    // Both are freed only after the last lookup that reaches them through plan A.
    leader->Free();
    team->Free();
}

TEST_F(LevelWorkPlansTest, MainPlanAndFreeWork)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TWorkPlan *a = workPlan(customer, QStringLiteral("A"));
    TWorkPlan *b = workPlan(customer, QStringLiteral("B"));
    // B is assigned first and A second, so a result that followed the order of creation would be
    // B.
    sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 10)->SetWorkPlan(b);
    sum(room, O::otInventory, W::wtCleaning, P::ptPeriod1, 10)->SetWorkPlan(a);
    const TPeriodTypes p1{P::ptPeriod1};
    EXPECT_EQ(room->MainlyUsedWorkplan(p1, TPlanType::ptPlanType0), a); // equal times: the first in key order
    EXPECT_EQ(room->MainlyUsedWorkplan(p1, TPlanType::ptPlanType1), nullptr);

    // The three rooms below cover the three answers for these pairs: 0 when every sum found has a
    // plan, 1 when a free sum exists but has no time, and 2 when a free sum has time.
    const TObjectWorkTypeRecArray pairs{{O::otFloor, W::wtCleaning}, {O::otWall, W::wtCleaning}};
    TLevel *planned = stored(customer, LT::ltRoom);
    sum(planned, O::otFloor, W::wtCleaning, P::ptPeriod1, 10)->SetWorkPlan(a);
    sum(planned, O::otWall, W::wtCleaning, P::ptPeriod1, 10)->SetWorkPlan(a);
    EXPECT_EQ(planned->AnyWorkAvalible(pairs, p1, TPlanType::ptPlanType0), 0);
    TLevel *noTime = stored(customer, LT::ltRoom);
    sum(noTime, O::otFloor, W::wtCleaning, P::ptPeriod1, 10)->SetWorkPlan(a);
    sum(noTime, O::otWall, W::wtCleaning, P::ptPeriod1, 0);
    EXPECT_EQ(noTime->AnyWorkAvalible(pairs, p1, TPlanType::ptPlanType0), 1);
    TLevel *withTime = stored(customer, LT::ltRoom);
    // This room has no floor sum at all; a pair without a sum does not keep the wall's 3 from
    // giving 2.
    sum(withTime, O::otWall, W::wtCleaning, P::ptPeriod1, 3);
    EXPECT_EQ(withTime->AnyWorkAvalible(pairs, p1, TPlanType::ptPlanType0), 2);
    EXPECT_TRUE(withTime->UnassignedWork(P::ptPeriod1));
    // The room has no sums in period 2, so there is no work there that could be unassigned.
    EXPECT_FALSE(planned->UnassignedWork(P::ptPeriod2));
}

TEST_F(LevelWorkPlansTest, PlannedTimePerDayAddsTheSubtree)
{
    // Fixes the current time, which decides the weeks: week 1 is the one with Tuesday the 15th,
    // and week 2 starts on Monday the 21st.
    SetWorkPlanTimeClock([] { return EncodeDate(2026, 12, 15) + 0.5; }); // a Tuesday noon
    TCustomer *customer = storedCustomer();
    auto *profile = make<TPeriodProfile>();
    profile->SetStandardData();
    customer->SetPeriodProfile(profile);
    TLevel *floor = stored(customer, LT::ltFloor);
    TLevel *r1 = stored(floor, LT::ltRoom);
    TLevel *r2 = stored(floor, LT::ltRoom);
    EXPECT_DOUBLE_EQ(floor->GetWorkPlanTimeWeek2Monday(), 0); // no current plan
    TWorkPlan *plan = workPlan(customer, QStringLiteral("A"));
    plan->GetForceSetWPRelation();
    const TDateTime monday = EncodeDate(2026, 12, 21);
    plan->GetDayTimes().Add(r1->GetOID(), monday, 1.5);
    // A quarter of a day is 06:00. The entry must still count for that Monday, so the floor gets
    // 1.5 + 2 = 3.5.
    plan->GetDayTimes().Add(r2->GetOID(), monday + 0.25, 2);
    plan->GetDayTimes().Add(floor->GetOID(), EncodeDate(2026, 12, 26), 4); // a Saturday: not in period 1
    EXPECT_DOUBLE_EQ(floor->GetWorkPlanTimeWeek2Monday(), 3.5);
    EXPECT_DOUBLE_EQ(r1->GetWorkPlanTimeWeek2Monday(), 1.5);
    EXPECT_DOUBLE_EQ(floor->GetWorkPlanTimeWeek1Monday(), 0);
    EXPECT_DOUBLE_EQ(floor->GetWorkPlanTimeWeek2Saturday(), 0);
    // The average divides by the five days of period 1, not by seven and not by the one day that
    // has time: 3.5 / 5 = 0.7. The 4 on Saturday stays out of it.
    EXPECT_DOUBLE_EQ(floor->GetWorkPlanTimeWeek2Average(), 3.5 / 5);
    EXPECT_DOUBLE_EQ(topLevel(LT::ltRoom)->GetWorkPlanTimeWeek2Monday(), 0); // no customer
}

} // namespace
} // namespace kv::test
