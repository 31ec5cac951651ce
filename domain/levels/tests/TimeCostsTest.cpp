// Time and cost sums of the level tree: packed keys, lookups and totals of the lists, the level
// totals' production areas, work plans taking sums and work-plan sums passing their changes on.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/tests/support/ResultTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <tuple>
#include <utility>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;

TEST(TimeCostKeys, BothFormsRoundTripAndBadKeysAreRefused)
{
    struct Case {
        int Period, Plan, Work, Object;
        std::int32_t WithPlan, Plain;
    };
    const Case cases[] = {
        {12, 3, 1, 2, 132012, 12012},
        {3, 2, 11, 7, 23117, 3117},
        {30, 6, 11, 7, 360117, 30117},
        {3, 0, 1, 2, 3012, 3012}, // plan 0 below period 10: both forms agree
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.WithPlan);
        EXPECT_EQ(EncodeTimeCostType(O(c.Object), W(c.Work), P(c.Period), T(c.Plan)), c.WithPlan);
        EXPECT_EQ(EncodeTimeCostType(O(c.Object), W(c.Work), P(c.Period)), c.Plain);
        O o{}; W w{}; P p{}; T t{};
        ASSERT_TRUE(DecodeTimeCostType(c.WithPlan, o, w, p, t));
        EXPECT_EQ(std::tuple(Ord(p), Ord(t), Ord(w), Ord(o)), std::tuple(c.Period, c.Plan, c.Work, c.Object));
        ASSERT_TRUE(DecodeTimeCostType(c.Plain, o, w, p));
        EXPECT_EQ(std::tuple(Ord(p), Ord(w), Ord(o)), std::tuple(c.Period, c.Work, c.Object));
    }
    // Object 8, work 12, period 31, plan 7 and negative keys lie outside the ranges.
    for (std::int32_t bad : {1018, 1120, -5, 71012, 321012}) {
        O o = O::otFloor; W w = W::wtCleaning; P p = P::ptPeriod1; T t = T::ptPlanType0;
        EXPECT_FALSE(DecodeTimeCostType(bad, o, w, p, t)) << bad;
        EXPECT_EQ(std::tuple(o, w, p, t), std::tuple(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0)) << bad;
    }
    O o; W w; P p;
    EXPECT_FALSE(DecodeTimeCostType(31011, o, w, p));
    EXPECT_FALSE(DecodeTimeCostType(1120, o, w, p));
}

TEST(TimeCostCompare, SevenDecimalsDecideTiesIncluded)
{
    struct Case { double A, B; bool Same; };
    const Case cases[] = {
        {5, 5.00000001, true},        // eighth decimal
        {5, 5.0000001, false},        // seventh decimal
        {0.00000004, 0, true},        // rounds to 0.0000000
        {-0.00000004, 0, true},       // "-0.0000000" is 0
        {1.2345674, 1.23456736, true},   // both round to 1.2345674
        {1e12, 1e12 + 1e-5, true},
        {0.99999996, 1.00000004, true},  // close values on either side of a whole number
        {1, 1.0000003, false},
        {2, -2, false},
        {1e300, -1e300, false},
        {INFINITY, INFINITY, true},
        {INFINITY, -INFINITY, false},
        {INFINITY, 1e308, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TTimeCost::CompareFloat(c.A, c.B), c.Same) << c.A << " " << c.B;
}

class TimeCostsTest : public LevelViewsTest {
protected:
    TimeCostsTest()
    {
        mappers.AddProxy(TWorkPlanSum::StaticClassInfo(), &TWorkPlanSumList::StaticClassInfo());
        registered.push_back(&TWorkPlanSum::StaticClassInfo());
    }
    void growAndChange(TLevelSumList &List);
};

TEST_F(TimeCostsTest, ListsFindByHalvingAndKeepTheirOrderWhileGrowing)
{
    TLevel *room = stored(storedCustomer(), LT::ltRoom);
    TLevelSumList *list = room->GetSumList();
    EXPECT_EQ(list->GetSum(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), nullptr); // empty
    // Added out of key order, looked up after every add.
    const int objects[] = {7, 2, 5, 1, 3};
    for (int o : objects)
        for (int p : {30, 1, 12}) {
            sum(room, O(o), W::wtCleaning, P(p), o * 100 + p);
            ASSERT_NE(list->GetSum(O(o), W::wtCleaning, P(p), T::ptPlanType0), nullptr);
        }
    for (int o : objects)
        for (int p : {1, 12, 30})
            EXPECT_EQ(list->GetTime(O(o), W::wtCleaning, P(p), T::ptPlanType0), o * 100 + p);
    EXPECT_EQ(list->GetSum(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType1), nullptr);
    EXPECT_EQ(list->GetTime(O::otWall, W::wtTechnical, P::ptPeriod1, T::ptPlanType0), 0);
    for (int i = 1; i < list->GetCount(); ++i)
        EXPECT_LT(list->UserIDCompare(list->GetItems(i - 1), list->GetItems(i)), 0);
    // A key changed in place moves the sum to its new position.
    list->GetSum(O::otOutdoor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0)->SetObjectType(O::otAllObjects);
    EXPECT_EQ(list->GetTime(O::otAllObjects, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 701);
    EXPECT_EQ(list->GetItems(0)->GetObjectType(), O::otAllObjects);

    const TPeriodTypes periods{P::ptPeriod1, P(12)};
    EXPECT_EQ(list->GetTime(O::otFloor, W::wtCleaning, periods, T::ptPlanType0), 201 + 212);
    EXPECT_EQ(list->GetTotalTimeTrim(), 5 * 12 + 5 * 30 + 100 * 2 * (1 + 2 + 3 + 5 + 7));
    sum(room, O::otFloor, W::wtCleaning, P::ptNone, 4);
    EXPECT_FALSE(list->GetSum(O::otFloor, W::wtCleaning, P::ptNone, T::ptPlanType0)->IsNormalTime());
    EXPECT_EQ(list->GetTotalTimeNormal(), 4 + 1 * 5 + 100 * (1 + 2 + 3 + 5 + 7));
}

// New sums keyed one setter after another, keys of listed sums changed to lower, higher, equal
// and unchanged places (one at a time, all at once by a copy, or while the list waits for its
// sort), sums added again, taken out and put back, deleted: after every step the list is in key
// order, holds each sum once, finds each key, and a lookup of any key, listed or not, answers what
// a walk over the items answers. The same for the list of a stored room and of a new one (nothing
// to read, so never loaded).
TEST_F(TimeCostsTest, ListsStayInOrderWhateverKeyChangesAndAddsComeIn)
{
    TCustomer *customer = storedCustomer();
    TLevel *storedRoom = stored(customer, LT::ltRoom);
    TLevel *newRoom = customer->GetLevelList()->Add(LT::ltRoom);
    for (TLevel *room : {storedRoom, newRoom}) {
        SCOPED_TRACE(room == newRoom ? "new room" : "stored room");
        ASSERT_NO_FATAL_FAILURE(growAndChange(*room->GetSumList()));
    }
    EXPECT_EQ(newRoom->GetOID(), 0);
    EXPECT_FALSE(newRoom->GetSumList()->GetLoaded());
}

void TimeCostsTest::growAndChange(TLevelSumList &List)
{
    TLevelSumList *list = &List;
    std::vector<TLevelSum *> made;
    // A small key space so that equal keys occur; the setters run in a different order each time.
    std::uint32_t seed = 12345;
    const auto next = [&seed](int N) { seed = seed * 1103515245u + 12345u; return int((seed >> 16) % std::uint32_t(N)); };
    const auto randomKey = [&next] { return std::tuple(O(next(3)), W(next(2)), P(1 + next(3)), T(2 + next(2))); };
    const auto check = [&](int Step) {
        SCOPED_TRACE(Step);
        const auto &items = list->RawItems();
        // Keys listed or not, with and without the plan type: the first item a walk finds. The
        // lookup comes first: it sorts a list that waits for its sort.
        for (int probe = 0; probe < 4; ++probe) {
            O o; W w; P p; T t;
            std::tie(o, w, p, t) = randomKey();
            const TTimeCost *withPlan = list->GetSum(o, w, p, t);
            const TTimeCost *withoutPlan = static_cast<TTimeCostList *>(list)->GetSum(o, w, p);
            const auto first = [&](bool WithPlan) -> const TTimeCost * {
                for (TBaseObject *item : items) {
                    auto *s = static_cast<TLevelSum *>(item);
                    if (s->GetObjectType() == o && s->GetWorkType() == w && s->GetPeriodType() == p &&
                        (!WithPlan || s->GetPlanType() == t))
                        return s;
                }
                return nullptr;
            };
            EXPECT_EQ(withPlan, first(true)) << Ord(o) << Ord(w) << Ord(p) << Ord(t);
            EXPECT_EQ(withoutPlan, first(false)) << Ord(o) << Ord(w) << Ord(p);
        }
        ASSERT_EQ(list->GetCount(), int(made.size()));
        for (int i = 1; i < list->GetCount(); ++i)
            ASSERT_LE(list->UserIDCompare(list->GetItems(i - 1), list->GetItems(i)), 0) << i;
        for (TLevelSum *s : made) {
            ASSERT_EQ(std::count(items.begin(), items.end(), s), 1);
            const TTimeCostPT *found = list->GetSum(s->GetObjectType(), s->GetWorkType(), s->GetPeriodType(), s->GetPlanType());
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(list->UserIDCompare(const_cast<TTimeCostPT *>(found), s), 0);
        }
    };
    for (int step = 0; step < 400; ++step) {
        const auto [o, w, p, t] = randomKey();
        switch (made.empty() ? 0 : next(8)) {
        case 0:
        case 1: { // a new sum
            auto *s = static_cast<TLevelSum *>(list->Add());
            made.push_back(s);
            if (next(3) == 0)
                ASSERT_NE(list->GetItem(0), nullptr); // the list read (and perhaps sorted) before the keys come
            if (next(2)) {
                s->SetPlanType(t);
                s->SetPeriodType(p);
                s->SetObjectType(o);
                s->SetWorkType(w);
            } else {
                s->SetObjectType(o);
                s->SetWorkType(w);
                s->SetPeriodType(p);
                s->SetPlanType(t);
            }
            break;
        }
        case 2: { // one key part of a listed sum changed (perhaps to its own value)
            TLevelSum *s = made[std::size_t(next(int(made.size())))];
            switch (next(4)) {
            case 0: s->SetObjectType(o); break;
            case 1: s->SetWorkType(w); break;
            case 2: s->SetPeriodType(p); break;
            default: s->SetPlanType(t); break;
            }
            break;
        }
        case 3: { // a listed sum added again keeps its one place
            TLevelSum *s = made[std::size_t(next(int(made.size())))];
            const int at = list->Add(s, true);
            ASSERT_EQ(list->RawItems()[std::size_t(at)], s);
            break;
        }
        case 4: { // every key at once, copied from another sum
            TLevelSum *s = made[std::size_t(next(int(made.size())))];
            s->Assign(made[std::size_t(next(int(made.size())))]);
            break;
        }
        case 5: { // taken out, perhaps changed outside the list and put back
            const std::size_t at = std::size_t(next(int(made.size())));
            TLevelSum *s = made[at];
            list->Remove(s);
            if (next(2)) {
                made.erase(made.begin() + std::ptrdiff_t(at));
                break;
            }
            s->SetObjectType(o);
            list->Add(s, true);
            break;
        }
        case 6: { // deleted
            const std::size_t at = std::size_t(next(int(made.size())));
            made[at]->Delete();
            made.erase(made.begin() + std::ptrdiff_t(at));
            break;
        }
        default: // keys changed while the list waits for its sort
            list->SetNeedSort(true);
            made[std::size_t(next(int(made.size())))]->SetWorkType(w);
            made[std::size_t(next(int(made.size())))]->SetPeriodType(p);
            break;
        }
        check(step);
    }
}

TEST_F(TimeCostsTest, AreasAreConvertedByUnitAndProductionAreasFollowTheTime)
{
    TLevel *room = stored(storedCustomer(), LT::ltRoom);
    TLevelSum *s = sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 3000);
    s->SetWorkingArea(1);
    s->SetAvgWorkingArea(0.5);
    TLevelSumList *list = room->GetSumList();
    const auto area = [&](TAreaType A, TEnterAs U) {
        return list->GetArea(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0, A, U);
    };
    EXPECT_DOUBLE_EQ(area(TAreaType::atWorkingArea, TEnterAs::eaSqFt), 1 / 0.09290304);
    EXPECT_DOUBLE_EQ(area(TAreaType::atWorkingArea, TEnterAs::eaSqIn), 1 / 0.00064516);
    EXPECT_DOUBLE_EQ(area(TAreaType::atAvgWorkingArea, TEnterAs::eaSqYd), 0.5 / 0.83612736);
    EXPECT_DOUBLE_EQ(area(TAreaType::atProductionArea, TEnterAs::eaM2), 2);     // 6000 / 3000 x 1
    EXPECT_DOUBLE_EQ(area(TAreaType::atAvgProductionArea, TEnterAs::eaM2), 1);  // 6000 / 3000 x 0.5
    s->SetWorkingArea(0);
    EXPECT_EQ(area(TAreaType::atWorkingArea, TEnterAs::eaSqFt), 0);
}

TEST_F(TimeCostsTest, LevelTotalOverAllWorkTypesCountsOnlyProductionTime)
{
    TCustomer *customer = storedCustomer();
    customer->SetInclServiceTime(false);
    TLevelTotalSumList *totals = customer->GetSumTotalList();
    const auto total = [&](W Work, double Time) {
        TTimeCostPT *t = totals->GetOrAddSum(O::otFloor, Work, P::ptPeriod1, T::ptPlanType0);
        t->SetTime(Time);
        return static_cast<TLevelTotalSum *>(t);
    };
    total(W::wtCleaning, 3000);
    total(W::wtService, 1000); // not production time
    TLevelTotalSum *all = total(W::wtAllTypes, 4000);
    all->SetWorkingArea(100);
    EXPECT_DOUBLE_EQ(all->GetProductionArea(), 200);
    all->SetAvgWorkingArea(50);
    EXPECT_DOUBLE_EQ(all->GetAvgProductionArea(), 100);
}

TEST_F(TimeCostsTest, AddingAndSubtractingListsKeepsTotalsFreeOfZeroTimeSums)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TLevelSum *timed = sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 60);
    timed->SetCost(10);
    TLevelSum *costOnly = sum(room, O::otWall, W::wtCleaning, P::ptPeriod1, 0);
    costOnly->SetCost(7);
    sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 30, T::ptPlanType1); // another plan type
    TLevelTotalSumList *totals = customer->GetSumTotalList();
    totals->AddSums(*room->GetSumList(), T::ptPlanType0);
    ASSERT_EQ(totals->GetCount(), 1); // only the plan type's sum with time
    TTimeCostPT *wall = totals->GetOrAddSum(O::otWall, W::wtCleaning, P::ptPeriod1, T::ptPlanType0);
    wall->SetCost(3);
    totals->SubtractSums(*room->GetSumList(), T::ptPlanType0);
    // The zero-time sum was never added, so it takes nothing away either.
    EXPECT_EQ(wall->GetCost(), 3);
    EXPECT_EQ(totals->GetTime(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 0);
    EXPECT_EQ(totals->GetCost(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 0);
}

TEST_F(TimeCostsTest, AddingListsMakesMissingSumsInOrderAndMovesAllFourValues)
{
    // The room's keys interleave with the totals' present ones: missing sums are made between
    // present ones, and the later keys are still found.
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TLevelTotalSumList *totals = customer->GetSumTotalList();
    const auto keep = [&](O Object, double Time) {
        TTimeCostPT *t = totals->GetOrAddSum(Object, W::wtCleaning, P::ptPeriod1, T::ptPlanType0);
        t->SetTime(Time);
        t->SetCost(1);
        return t;
    };
    keep(O::otWall, 5);
    TTimeCostPT *shared = keep(O::otCeiling, 10);
    keep(O::otOutdoor, 20);
    for (O object : {O::otFloor, O::otCeiling, O::otInventory, O::otSuppTime}) {
        TLevelSum *s = sum(room, object, W::wtCleaning, P::ptPeriod1, 100 + Ord(object));
        s->SetCost(2);
        s->SetWorkingArea(3);
        s->SetAvgWorkingArea(4);
    }
    sum(room, O::otCeiling, W::wtCleaning, P::ptPeriod1, 50, T::ptPlanType1); // same key but the plan type

    totals->AddSums(*room->GetSumList(), T::ptAllPlanTypes);
    ASSERT_EQ(totals->GetCount(), 7);
    for (int i = 1; i < totals->GetCount(); ++i)
        EXPECT_LT(totals->UserIDCompare(totals->GetItems(i - 1), totals->GetItems(i)), 0) << i;
    for (O object : {O::otFloor, O::otInventory, O::otSuppTime})
        EXPECT_EQ(totals->GetTime(object, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 100 + Ord(object));
    EXPECT_EQ(std::tuple(shared->GetTime(), shared->GetCost(), shared->GetWorkingArea(), shared->GetAvgWorkingArea()),
              std::tuple(10.0 + 100 + Ord(O::otCeiling), 3.0, 3.0, 4.0));
    EXPECT_EQ(totals->GetTime(O::otCeiling, W::wtCleaning, P::ptPeriod1, T::ptPlanType1), 50);

    totals->SubtractSums(*room->GetSumList(), T::ptAllPlanTypes);
    EXPECT_EQ(std::tuple(shared->GetTime(), shared->GetCost(), shared->GetWorkingArea(), shared->GetAvgWorkingArea()),
              std::tuple(10.0, 1.0, 0.0, 0.0));
    EXPECT_EQ(totals->GetTime(O::otWall, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 5);
    EXPECT_EQ(totals->GetTime(O::otOutdoor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 20);
    for (O object : {O::otFloor, O::otInventory, O::otSuppTime})
        EXPECT_EQ(totals->GetTime(object, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 0);
}

TEST_F(TimeCostsTest, MovesBetweenListsHoldingEveryKeyAddOnlyTimedSumsOfThePlanType)
{
    // Once the totals hold every key of the room, additions and subtractions find all
    // counterparts: each moves the four values of the room's timed sums of the plan type, and a
    // subtraction passes over a total left without time.
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    struct Line { O Object; P Period; T Plan; double Time, Cost, Area; };
    const Line lines[] = {
        {O::otFloor, P::ptPeriod1, T::ptPlanType0, 60, 5, 2},
        {O::otFloor, P::ptPeriod2, T::ptPlanType0, 0, 9, 9},  // no time: never moved
        {O::otWall, P::ptPeriod1, T::ptPlanType0, 30, 1, 0.5},
        {O::otWall, P::ptPeriod1, T::ptPlanType1, 40, 4, 4},  // another plan type
        {O::otCeiling, P::ptPeriod1Trim3, T::ptPlanType0, 15, 2, 1},
    };
    for (const Line &l : lines) {
        TLevelSum *s = sum(room, l.Object, W::wtCleaning, l.Period, l.Time, l.Plan);
        s->SetCost(l.Cost);
        s->SetWorkingArea(l.Area);
        s->SetAvgWorkingArea(l.Area / 2);
    }
    TLevelTotalSumList *totals = customer->GetSumTotalList();
    const auto values = [&](const Line &l) {
        TTimeCostPT *t = totals->GetSum(l.Object, W::wtCleaning, l.Period, l.Plan);
        return t ? std::tuple(t->GetTime(), t->GetCost(), t->GetWorkingArea(), t->GetAvgWorkingArea())
                 : std::tuple(-1.0, -1.0, -1.0, -1.0);
    };
    const auto expectTimes = [&](double Factor) {
        for (const Line &l : lines) {
            SCOPED_TRACE(Ord(l.Object) * 100 + Ord(l.Period) * 10 + Ord(l.Plan));
            if (l.Time <= 0 || l.Plan != T::ptPlanType0)
                EXPECT_EQ(totals->GetSum(l.Object, W::wtCleaning, l.Period, l.Plan), nullptr);
            else
                EXPECT_EQ(values(l), std::tuple(Factor * l.Time, Factor * l.Cost, Factor * l.Area, Factor * l.Area / 2));
        }
    };
    for (int i = 1; i <= 3; ++i)
        totals->AddSums(*room->GetSumList(), T::ptPlanType0);
    expectTimes(3);
    totals->SubtractSums(*room->GetSumList(), T::ptPlanType0);
    expectTimes(2);
    EXPECT_EQ(totals->GetCount(), 3);

    // A total without time keeps what it has.
    TTimeCostPT *wall = totals->GetSum(O::otWall, W::wtCleaning, P::ptPeriod1, T::ptPlanType0);
    wall->SetTime(0);
    totals->SubtractSums(*room->GetSumList(), T::ptPlanType0);
    EXPECT_EQ(std::tuple(wall->GetTime(), wall->GetCost()), std::tuple(0.0, 2.0));
    EXPECT_EQ(values(lines[0]), std::tuple(60.0, 5.0, 2.0, 1.0));
}

TEST_F(TimeCostsTest, ARecalculationWritesEachChangedAncestorTotalOnceAtTheEndOfItsBracket)
{
    // Outside a bracket every move writes the total at once; inside one (subtract, new sums, add)
    // the moves only mark it, and its end writes the totals that changed, once, and leaves the
    // others unwritten.
    TCustomer *customer = storedCustomer();
    TLevel *floor = stored(customer, LT::ltFloor);
    TLevel *room = stored(floor, LT::ltRoom);
    TLevelSum *changing = sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 60);
    sum(room, O::otWall, W::wtCleaning, P::ptPeriod1, 30);
    const auto total = [](TLevel *Level, O Object) {
        return Level->GetSumTotalList()->GetSum(Object, W::wtCleaning, P::ptPeriod1, T::ptPlanType0);
    };
    room->AddTotals(T::ptAllPlanTypes, false);
    for (TLevel *ancestor : {floor, static_cast<TLevel *>(customer)}) {
        SCOPED_TRACE(qPrintable(ancestor->GetUserID()));
        ASSERT_NE(total(ancestor, O::otFloor), nullptr);
        EXPECT_EQ(writesOf(total(ancestor, O::otFloor)), 1);
    }

    room->SubtractTotals(T::ptAllPlanTypes, true);
    changing->SetTime(90);
    for (TLevel *ancestor : {floor, static_cast<TLevel *>(customer)}) {
        EXPECT_TRUE(total(ancestor, O::otFloor)->GetUpdatePending());
        EXPECT_EQ(writesOf(total(ancestor, O::otFloor)), 1);
    }
    room->AddTotals(T::ptAllPlanTypes, true);
    for (TLevel *ancestor : {floor, static_cast<TLevel *>(customer)}) {
        SCOPED_TRACE(qPrintable(ancestor->GetUserID()));
        EXPECT_EQ(total(ancestor, O::otFloor)->GetTime(), 90);
        EXPECT_EQ(writesOf(total(ancestor, O::otFloor)), 2);
        EXPECT_EQ(total(ancestor, O::otWall)->GetTime(), 30);
        EXPECT_EQ(writesOf(total(ancestor, O::otWall)), 1);
    }
}

// Opening a list's bracket and subtracting another list in one walk leaves each sum as the two
// steps one after the other do: the values, the bracket and its marks, and after the end the same
// writes and deletes. Keys on one side only, sums without time on either side, another plan type,
// a bracket already open; totals (opened inline) and a level's own sums (opened by their kind).
TEST_F(TimeCostsTest, OpeningWhileSubtractingLeavesTheSumsAsOpeningThenSubtracting)
{
    struct Line { O Object; P Period; T Plan; double Time, Cost; };
    // What the receiving list holds, and what is taken out of it.
    const std::vector<Line> held{
        {O::otFloor, P::ptPeriod1, T::ptPlanType0, 100, 10}, {O::otFloor, P::ptPeriod2, T::ptPlanType0, 50, 5},
        {O::otWall, P::ptPeriod1, T::ptPlanType0, 0, 4},      // no time: not lowered, emptied at the end
        {O::otWall, P::ptPeriod1, T::ptPlanType1, 70, 7},     {O::otCeiling, P::ptPeriod1, T::ptPlanType0, 30, 3},
        {O::otOutdoor, P::ptPeriod1, T::ptPlanType0, 20, 2}};
    const std::vector<Line> leaving{
        {O::otAllObjects, P::ptPeriod1, T::ptPlanType0, 5, 1}, // before every held key
        {O::otFloor, P::ptPeriod1, T::ptPlanType0, 100, 10},   // all of it: the sum is emptied
        {O::otFloor, P::ptPeriod2, T::ptPlanType0, 20, 2},      {O::otWall, P::ptPeriod1, T::ptPlanType0, 9, 9},
        {O::otWall, P::ptPeriod1, T::ptPlanType1, 10, 1},       {O::otCeiling, P::ptPeriod1, T::ptPlanType0, 0, 3},
        {O::otInventory, P::ptPeriod1, T::ptPlanType0, 8, 8}, // between held keys
        {O::otOutdoor, P::ptPeriod1, T::ptPlanType0, 5, 1},     {O::otSuppTime, P::ptPeriod1, T::ptPlanType0, 6, 6}};
    struct Case { const char *Name; T Plan; bool Nested; bool OwnSums; };
    const Case cases[] = {
        {"every plan type", T::ptAllPlanTypes, false, false}, {"one plan type", T::ptPlanType1, false, false},
        {"a bracket already open", T::ptAllPlanTypes, true, false}, {"a level's own sums", T::ptAllPlanTypes, false, true}};
    using TState = std::tuple<int, int, double, double, double, double, int, bool>;
    const auto state = [](TTimeCostPTList &List) {
        std::vector<TState> all;
        for (int i = 0; i < List.GetCount(); ++i) {
            TTimeCostPT *s = List.GetItems(i);
            all.emplace_back(Ord(s->GetObjectType()) * 100 + Ord(s->GetPeriodType()), Ord(s->GetPlanType()), s->GetTime(),
                             s->GetCost(), s->GetOldTime(), s->GetOldCost(), s->GetUpdateCount(), s->GetUpdatePending());
        }
        return all;
    };
    TCustomer *customer = storedCustomer();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Two floors alike, each with a room that leaves: one by the walk, one by the two steps.
        std::vector<std::vector<TState>> opened, ended;
        std::vector<std::vector<int>> writes;
        for (bool together : {true, false}) {
            TLevel *floor = stored(customer, LT::ltFloor);
            TLevel *room = stored(floor, LT::ltRoom);
            TLevel *other = stored(floor, LT::ltRoom);
            TTimeCostPTList &list = c.OwnSums ? *static_cast<TTimeCostPTList *>(other->GetSumList())
                                              : *static_cast<TTimeCostPTList *>(floor->GetSumTotalList());
            std::vector<TTimeCostPT *> sums;
            for (const Line &l : held) {
                sums.push_back(list.GetOrAddSum(l.Object, W::wtCleaning, l.Period, l.Plan));
                sums.back()->SetTime(l.Time);
                sums.back()->SetCost(l.Cost);
            }
            for (const Line &l : leaving)
                sum(room, l.Object, W::wtCleaning, l.Period, l.Time, l.Plan)->SetCost(l.Cost);
            mappers.Update(nullptr);
            if (c.Nested)
                list.BeginCalc(false);
            if (together) {
                list.BeginCalcSubtracting(*room->GetSumList(), c.Plan);
            } else {
                list.BeginCalc(false);
                list.SubtractSums(*room->GetSumList(), c.Plan);
            }
            opened.push_back(state(list));
            for (TTimeCostPT *s : sums)
                s->SetCost(s->GetCost() + 1); // a change in the bracket, as a recalculation makes
            list.EndCalc();
            if (c.Nested)
                list.EndCalc();
            mappers.Update(nullptr);
            ended.push_back(state(list));
            writes.emplace_back();
            for (int i = 0; i < list.GetCount(); ++i)
                writes.back().push_back(writesOf(list.GetItems(i)));
        }
        EXPECT_EQ(opened[0], opened[1]);
        EXPECT_EQ(ended[0], ended[1]);
        EXPECT_EQ(writes[0], writes[1]);
        EXPECT_FALSE(opened[0].empty());
    }
}

// The stored totals of a floor, each with its time: floor, wall, ceiling and window cleaning in
// key order, written outside a bracket.
class BracketEndTest : public TimeCostsTest {
protected:
    BracketEndTest()
    {
        floor = stored(storedCustomer(), LT::ltFloor);
        for (O object : {O::otFloor, O::otWall, O::otCeiling, O::otWindow}) {
            sums.push_back(floor->GetSumTotalList()->GetOrAddSum(object, W::wtCleaning, P::ptPeriod1, T::ptPlanType0));
            sums.back()->SetTime(10);
        }
        mappers.Update(nullptr);
        store().ClearCalls();
    }
    TMemoryProxy &store() { return proxy(TLevelTotalSum::StaticClassInfo()); }
    // The writes and deletes the store was asked for since, in order, as indexes into sums.
    std::vector<std::pair<QString, int>> storeCalls()
    {
        std::vector<std::pair<QString, int>> calls;
        for (const TProxyCall &call : store().Calls())
            if (const auto at = std::find(sums.begin(), sums.end(), call.Obj);
                at != sums.end() && (call.Op == QLatin1String("Update") || call.Op == QLatin1String("DeleteInstance")))
                calls.emplace_back(call.Op, int(at - sums.begin()));
        return calls;
    }

    TLevel *floor = nullptr;
    std::vector<TTimeCostPT *> sums;
};

TEST_F(BracketEndTest, ChangedSumsAreWrittenTogetherOnceEveryOneHasEndedInTheOrderOfTheirEnds)
{
    // The end goes from the last sum to the first. A stored sum that changed waits for the ends of
    // the others and is written with them; a delete on the way sends what waits first, so that
    // the store sees the order single ends would give.
    TLevelTotalSumList *totals = floor->GetSumTotalList();
    sums[1]->SetTime(0); // stored at zero: the next bracket that leaves it so deletes it
    store().ClearCalls();
    totals->BeginCalc(false);
    for (int changed : {0, 2, 3})
        sums[std::size_t(changed)]->SetTime(20);
    std::vector<bool> openAtFirstWrite; // which sums had not ended their bracket yet
    store().SetOnCall([&](const TProxyCall &Call) {
        if (Call.Op == QLatin1String("Update") && openAtFirstWrite.empty())
            for (TTimeCostPT *sum : sums)
                openAtFirstWrite.push_back(sum->GetUpdateCount() > 0);
    });
    totals->EndCalc();
    store().SetOnCall({});
    const std::vector<std::pair<QString, int>> expected{
        {QStringLiteral("Update"), 3}, {QStringLiteral("Update"), 2}, {QStringLiteral("DeleteInstance"), 1},
        {QStringLiteral("Update"), 0}};
    EXPECT_EQ(storeCalls(), expected);
    // The first write came once the deleted sum and the two behind it had ended.
    EXPECT_EQ(openAtFirstWrite, std::vector<bool>({true, false, false, false}));
    EXPECT_EQ(totals->GetTime(O::otWindow, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 20);
    EXPECT_EQ(totals->GetSum(O::otWall, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), nullptr);
}

TEST_F(BracketEndTest, AFailedWriteAtTheEndRaisesAndLeavesNoSumInTheBracket)
{
    TLevelTotalSumList *totals = floor->GetSumTotalList();
    totals->BeginCalc(false);
    for (TTimeCostPT *sum : sums)
        sum->SetTime(20);
    store().FailNext(QStringLiteral("Update"), QStringLiteral("disk full"));
    try {
        totals->EndCalc();
        ADD_FAILURE() << "the failed write was not raised";
    } catch (const EBaseError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error updating "))) << qPrintable(e.Message());
    }
    for (TTimeCostPT *sum : sums) {
        EXPECT_FALSE(sum->GetUpdating());
        EXPECT_EQ(sum->GetTime(), 20);
    }
    // The sums write again as any other: the next change of one is written at once.
    store().ClearCalls();
    sums[0]->SetTime(30);
    mappers.Update(nullptr);
    EXPECT_EQ(writesOf(sums[0]), 1);
}

TEST_F(TimeCostsTest, ProductionAreasFollowTheValuesAsTheyStandAfterClearingAndCopying)
{
    // A work plan's sum derives its production areas itself: 6000 / time x area.
    TCustomer *customer = storedCustomer();
    TWorkPlan *plan = workPlan(customer, QStringLiteral("WP"));
    auto list = MakeOwned<TWorkPlanSumList>(plan);
    list->SetLoaded(true);
    const auto make = [&](double Time, double Area) {
        auto *s = static_cast<TTimeCost *>(list->Add());
        s->SetObjectType(O::otFloor);
        s->SetWorkType(W::wtCleaning);
        s->SetPeriodType(P::ptPeriod1);
        s->SetTime(Time);
        s->SetWorkingArea(Area);
        s->SetAvgWorkingArea(Area / 2);
        return s;
    };
    TTimeCost *s = make(3000, 1);
    EXPECT_EQ(std::pair(s->GetProductionArea(), s->GetAvgProductionArea()), std::pair(2.0, 1.0));
    s->SetTime(0);
    EXPECT_EQ(s->GetProductionArea(), 0); // no time, no production area
    s->SetTime(1500);
    EXPECT_EQ(s->GetProductionArea(), 4);
    // A copy derives them from the copied values, not from its own earlier ones.
    TTimeCost *copy = make(600, 5);
    EXPECT_EQ(copy->GetProductionArea(), 50);
    copy->Assign(s);
    EXPECT_EQ(std::pair(copy->GetProductionArea(), copy->GetAvgProductionArea()), std::pair(4.0, 2.0));
    // Cleared by its calculation bracket: nothing is produced until values come in again.
    s->BeginCalc(true);
    EXPECT_EQ(std::pair(s->GetProductionArea(), s->GetAvgProductionArea()), std::pair(0.0, 0.0));
    s->SetTime(3000);
    s->SetWorkingArea(3);
    EXPECT_EQ(s->GetProductionArea(), 6);
    s->EndCalc();
    list.reset();
}

TEST_F(TimeCostsTest, DeleteWithPlanTypeDeletesEveryItemOfThatPlanType)
{
    TLevel *room = stored(storedCustomer(), LT::ltRoom);
    for (int o = 1; o <= 4; ++o)
        sum(room, O(o), W::wtCleaning, P::ptPeriod1, 10, T::ptPlanType1);
    sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 10, T::ptPlanType0);
    sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 10, T::ptAllPlanTypes);
    TLevelSumList *list = room->GetSumList();
    EXPECT_TRUE(list->DeleteWithPlanType(T::ptPlanType1));
    ASSERT_EQ(list->GetCount(), 2); // adjacent items of the plan type all went
    EXPECT_TRUE(list->DeleteWithPlanType(T::ptAllPlanTypes)); // 1 is a plan type of its own here
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0)->GetPlanType(), T::ptPlanType0);
    sum(room, O::otWall, W::wtCleaning, P::ptPeriod1, 10, T::ptPlanType1);
    list->ClearSums(T::ptAllPlanTypes); // here 1 clears every item
    EXPECT_FALSE(list->AnyTime());
}

TEST_F(TimeCostsTest, BasisAndTrimKindsOfALevelSum)
{
    TLevel *room = stored(storedCustomer(), LT::ltRoom);
    struct Case { int Period; double None, Basis, Trim, Both; };
    const Case cases[] = {{1, 0, 8, 0, 8}, {12, 0, 0, 8, 8}, {7, 8, 8, 8, 8}, {0, 8, 8, 8, 8}, {4, 0, 0, 8, 8}};
    for (const Case &c : cases) {
        TLevelSum *s = sum(room, O::otFloor, W::wtCleaning, P(c.Period), 8);
        EXPECT_EQ(s->CalcBasisTrim(TBasisTrimType::btNone), c.None) << c.Period;
        EXPECT_EQ(s->CalcBasisTrim(TBasisTrimType::btBasis), c.Basis) << c.Period;
        EXPECT_EQ(s->CalcBasisTrim(TBasisTrimType::btTrim), c.Trim) << c.Period;
        EXPECT_EQ(s->CalcBasisTrim(TBasisTrimType::btBasisAndTrim), c.Both) << c.Period;
    }
}

TEST_F(TimeCostsTest, MovingTheFirstSumOfAPlanHandsItsOrderToTheOtherSum)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TWorkPlan *a = workPlan(customer, QStringLiteral("A"));
    TWorkPlan *b = workPlan(customer, QStringLiteral("B"));
    a->GetWorkList()->SetLoaded(true);
    b->GetWorkList()->SetLoaded(true);
    TLevelSum *moving = sum(room, O::otInventory, W::wtCleaning, P::ptPeriod1, 10); // first in key order
    TLevelSum *other = sum(room, O::otFloor, W::wtCleaning, P::ptPeriod1, 10);
    moving->SetWorkPlan(a);
    other->SetWorkPlan(a);
    moving->SetPlanOrder(3);
    ASSERT_EQ(room->GetSumList()->GetSum(a), moving);
    moving->SetWorkPlan(b);
    EXPECT_EQ(other->GetPlanOrder(), 3);
    EXPECT_EQ(moving->GetPlanOrder(), 0);
    EXPECT_FALSE(a->GetWorkList()->ItemExists(moving));
    EXPECT_TRUE(a->GetWorkList()->ItemExists(other));
    EXPECT_TRUE(b->GetWorkList()->ItemExists(moving));
    EXPECT_TRUE(room->GetSumList()->WorkPlanUsed(b));
    // An assigned sum keeps its data at time 0, so no bracket deletes it.
    moving->SetTime(0);
    EXPECT_TRUE(moving->AnyData());

    // Unassigning a sum that never had a plan writes nothing.
    TLevelSum *free = sum(room, O::otWall, W::wtCleaning, P::ptPeriod1, 10);
    const int writes = writesOf(free);
    free->SetWorkPlan(nullptr);
    EXPECT_EQ(writesOf(free), writes);
}

// A copied level sum takes the plan of the same user ID among its own customer's plans, or none,
// and leaves the work list of the plan it had; its plan order stays its own.
TEST_F(TimeCostsTest, ACopiedSumTakesThePlanOfItsOwnCustomerWithTheSameUserID)
{
    const auto listed = [this](TCustomer *Customer, const char *UserID) {
        TWorkPlan *plan = workPlan(Customer, QLatin1String(UserID));
        plan->GetWorkList()->SetLoaded(true);
        Customer->GetWorkPlanList()->SetLoaded(true);
        Customer->GetWorkPlanList()->Add(plan, true);
        return plan;
    };
    TCustomer *from = storedCustomer(), *to = storedCustomer();
    TWorkPlan *fromA = listed(from, "A"), *fromB = listed(from, "B");
    TWorkPlan *toA = listed(to, "A"), *toC = listed(to, "C");
    TLevelSum *source = sum(stored(from, LT::ltRoom), O::otFloor, W::wtCleaning, P::ptPeriod1, 30, TPlanType::ptPlanType1);
    source->SetWorkPlan(fromA);
    source->SetPlanOrder(4);
    TLevelSum *copy = sum(stored(to, LT::ltRoom), O::otFloor, W::wtCleaning, P::ptPeriod1, 0);
    copy->SetWorkPlan(toC);

    copy->AssignTo(source);
    EXPECT_EQ(copy->GetWorkPlan(), toA);
    EXPECT_TRUE(toA->GetWorkList()->ItemExists(copy));
    EXPECT_FALSE(toC->GetWorkList()->ItemExists(copy));
    EXPECT_TRUE(fromA->GetWorkList()->ItemExists(source));
    EXPECT_EQ(copy->GetPlanType(), TPlanType::ptPlanType1);
    EXPECT_EQ(copy->GetTime(), 30);
    EXPECT_EQ(copy->GetPlanOrder(), 0);

    source->SetWorkPlan(fromB); // the other customer has no plan "B"
    copy->AssignTo(source);
    EXPECT_EQ(copy->GetWorkPlan(), nullptr);
    EXPECT_FALSE(toA->GetWorkList()->ItemExists(copy));
    EXPECT_EQ(copy->GetNewWorkPlan(QStringLiteral("C")), toC);
    EXPECT_EQ(copy->GetNewWorkPlan(QStringLiteral("B")), nullptr);
}

TEST_F(TimeCostsTest, BulkLoadersReadTheOwnersRowsIntoTheirInstancesWithoutWriting)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TWorkPlan *plan = workPlan(customer, QStringLiteral("WP"));
    const std::int32_t r = room->GetOID(), wp = plan->GetOID();
    // A sum already in memory is filled, not made again.
    auto *known = static_cast<TLevelSum *>(TBaseObject::CreateInstance(TLevelSum::StaticClassInfo(), nullptr, 504));
    ClearAllCalls();
    const QStringList sumColumns{"IDX", "OwnerIDX", "TimeCostType", "TimeCmin", "Cost", "WorkPlanIDX", "PlanOrder",
                                 "WorkingArea", "AvgWorkingArea", "ProductionArea", "AvgProductionArea"};
    TDataBaseTable sums = MakeTable(sumColumns, {
        {501, r, 132012, 300.0, 12.0, -1, 0, 40.0, 20.0, 999.0, 999.0}, // period 12, plan 3, work 1, object 2
        {502, r + 1, 3012, 50.0, 1.0, -1, 0, 0.0, 0.0, 0.0, 0.0},      // another level's
        {503, r, 21152, 70.0, 1.0, -1, 0, 0.0, 0.0, 0.0, 0.0},         // work type 15: skipped
        {504, r, 23117, 100.0, 3.0, wp, 4, 0.0, 0.0, 0.0, 0.0},        // period 3, plan 2, work 11, object 7
    });
    TDataBaseTable weeks = MakeTable({"IDX", "OwnerIDX", "MultiplyDivide", "FreqPeriodType", "WeekStartDate",
                                      "PlanningCode", "TimeCmin", "Cost", "Factor"},
                                     {{601, 501, -2, 3, 45446.0, 5, 30.0, 2.0, 0.5},
                                      {602, 777, 0, 3, 45446.0, 1, 9.0, 1.0, 1.0},
                                      {603, 501, 0, 40, 45446.0, 1, 9.0, 1.0, 1.0}}); // kind 40: skipped
    TLevelSumList *list = room->GetSumList();
    list->AddSumsFromDBTable(sums, weeks);
    ASSERT_EQ(list->GetCount(), 2);
    auto *trim = static_cast<TLevelSum *>(list->GetSum(O::otFloor, W::wtCleaning, P(12), T::ptPlanType1));
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(trim->GetOID(), 501);
    EXPECT_EQ(trim->OwnerRef(), room);
    EXPECT_EQ(trim->GetTime(), 300);
    EXPECT_EQ(trim->GetCost(), 12);
    EXPECT_EQ(trim->GetAvgWorkingArea(), 20);
    EXPECT_EQ(trim->GetProductionArea(), 800); // derived (6000 / 300 x 40), never the stored 999
    EXPECT_FALSE(trim->IsAssigned());
    TWeekPlanningList *plannings = trim->GetWeekPlanningList();
    ASSERT_EQ(plannings->GetCount(), 1);
    TWeekPlanning *week = plannings->GetItems(0);
    EXPECT_EQ(week->GetOID(), 601);
    EXPECT_EQ(week->GetMultiplyDivide(), -2);
    EXPECT_EQ(week->GetFreqPeriodType(), TFreqPeriodType::fptWeekly);
    EXPECT_EQ(week->GetPlanningCode(), (TDays{TDay::d01, TDay::d03}));
    EXPECT_EQ(week->GetWeekStartDate(), 45446.0);
    EXPECT_EQ(week->GetFactor(), 0.5);
    EXPECT_EQ(week->GetLevelSum(), trim);
    auto *other = static_cast<TLevelSum *>(list->GetSum(O::otOutdoor, W::wtOtherWorkType3, P::ptPeriod2, T::ptPlanType0));
    EXPECT_EQ(other, known);
    EXPECT_EQ(known->GetWorkPlan(), plan);
    EXPECT_EQ(known->GetPlanOrder(), 4);
    EXPECT_EQ(known->GetCost(), 3);
    for (const TClassInfo *cls : {&TLevelSum::StaticClassInfo(), &TWeekPlanning::StaticClassInfo()})
        EXPECT_EQ(proxy(*cls).CallCount(QStringLiteral("Update")), 0) << cls->ClassName.toStdString();

    // A work plan's own sums use the plain key; the totals of levels the plan-type key.
    auto planSums = MakeOwned<TWorkPlanSumList>(plan);
    TDataBaseTable planRows = MakeTable({"IDX", "OwnerIDX", "TimeCostType", "TimeCmin", "Cost"},
                                        {{701, wp, 12012, 60.0, 2.0}, {702, wp, 31011, 1.0, 1.0}}); // period 31: skipped
    planSums->AddWorkPlanSumsFromDBTable(planRows);
    ASSERT_EQ(planSums->GetCount(), 1);
    EXPECT_EQ(planSums->GetItems(0)->GetPeriodType(), P(12));
    EXPECT_EQ(planSums->GetItems(0)->GetTime(), 60);
    EXPECT_TRUE(planSums->GetLoaded());
    planSums.reset();
}

// Null cells (columns added to older tables) read as zero and as no plan; a value left out of the
// row keeps what the sum in memory held before.
TEST_F(TimeCostsTest, BulkLoadedSumsReadNullCellsAsZeroAndNoPlan)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    const std::int32_t r = room->GetOID();
    const QVariant null;
    TDataBaseTable sums = MakeTable({"IDX", "OwnerIDX", "TimeCostType", "TimeCmin", "Cost", "WorkPlanIDX", "PlanOrder",
                                     "WorkingArea", "AvgWorkingArea"},
                                    {{511, r, 132012, null, 5.0, null, null, null, 7.0}});
    TDataBaseTable weeks = MakeTable({"IDX", "OwnerIDX"}, {});
    TLevelSumList *list = room->GetSumList();
    list->AddSumsFromDBTable(sums, weeks);
    ASSERT_EQ(list->GetCount(), 1);
    auto *sum = static_cast<TLevelSum *>(list->GetItems(0));
    EXPECT_EQ(sum->GetOID(), 511);
    EXPECT_EQ(sum->GetTime(), 0);
    EXPECT_EQ(sum->GetCost(), 5);
    EXPECT_EQ(sum->GetWorkingArea(), 0);
    EXPECT_EQ(sum->GetAvgWorkingArea(), 7);
    EXPECT_EQ(sum->GetPlanOrder(), 0);
    EXPECT_FALSE(sum->IsAssigned());
}

TEST_F(TimeCostsTest, WorkPlanSumsPassTheirChangesToTheCustomerTotalAndTheStoredDepartments)
{
    TCustomer *customer = storedCustomer();
    TWorkPlan *plan = workPlan(customer, QStringLiteral("WP"));
    TDepartment *depA = department(customer, TDepartmentType::dtDepA, QStringLiteral("A"));
    TDepartment *depC = department(customer, TDepartmentType::dtDepC, QStringLiteral("C"));
    for (TDepartment *d : {depA, depC}) {
        ASSERT_GT(d->GetOID(), 0);
        d->GetSumList()->SetLoaded(true);
        d->GetSumTotalList()->SetLoaded(true);
    }
    plan->SetDepartmentA(depA);
    plan->SetDepartmentC(depC);
    auto list = MakeOwned<TWorkPlanSumList>(plan);
    list->SetLoaded(true);
    auto *s = static_cast<TWorkPlanSum *>(list->Add());
    s->SetObjectType(O::otFloor);
    s->SetWorkType(W::wtCleaning);
    s->SetPeriodType(P::ptPeriod1);
    s->UpdateTime(90);
    s->UpdateCost(12);
    const auto depTime = [](TDepartment *D) {
        return D->GetSumList()->GetTime(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0);
    };
    TLevelTotalSumList *totals = customer->GetSumTotalList();
    EXPECT_EQ(totals->GetTime(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 90);
    EXPECT_EQ(totals->GetCost(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 12);
    EXPECT_EQ(depTime(depA), 90);
    EXPECT_EQ(depTime(depC), 90);
    EXPECT_EQ(s->GetDepartment(TDepartmentType::dtDepB), nullptr);
    EXPECT_EQ(s->GetDepartment(TDepartmentType::dtDepD), nullptr);
    // The same time again touches nothing.
    const int writes = writesOf(totals->GetSum(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0));
    s->UpdateTime(90);
    EXPECT_EQ(writesOf(totals->GetSum(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0)), writes);

    // A deleted sum leaves the customer total and the departments.
    s->Delete();
    EXPECT_EQ(totals->GetTime(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 0);
    EXPECT_EQ(totals->GetCost(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), 0);
    EXPECT_EQ(depTime(depA), 0);
    EXPECT_EQ(depTime(depC), 0);
    list.reset();
}

} // namespace
} // namespace kv::test
