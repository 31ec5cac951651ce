// The sums of a calculation model, the period bits of its rows, its owner bookkeeping and the
// loaded time-and-cost records.

#include "app/calc/CalcModelPeriodBits.h"
#include "app/calc/UTimeCost.h"
#include "app/calc/tests/CalcFixture.h"
#include "domain/helpers/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

using PT = TPeriodType;
using OT = TObjectType;
using WT = TWorkType;

class CalcSumsTest : public CalcTest {
protected:
    calc::TCalcElement &row(OT Type, WT Work, int Period, double Time, double Cost)
    {
        calc::TCalcElements &rows = model.GetElements();
        rows.NextNewRecID();
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = Type;
        in.WorkType = Work;
        in.OID = rows.GetNewRecCounter();
        calc::TCalcElement &r = *rows.GetElement(rows.AddElement(in));
        r.Times[std::size_t(Period)] = Time;
        r.Costs[std::size_t(Period)] = Cost;
        return r;
    }
};

TEST_F(CalcSumsTest, AddSumIgnoresNearZeroTimeAndKeepsFirstInsertOrder)
{
    calc::TCalcSums &sums = model.GetCalcSums();
    sums.AddSum(PT::ptPeriod2, OT::otFloor, WT::wtCleaning, 5e-8, 9); // time within 1e-7 of 0: nothing
    EXPECT_EQ(sums.Count(), 0);
    sums.AddSum(PT::ptPeriod2, OT::otFloor, WT::wtCleaning, 10, 5e-8);
    sums.AddSum(PT::ptPeriod1, OT::otWall, WT::wtCleaning, 1, 2);
    sums.AddSum(PT::ptPeriod2, OT::otFloor, WT::wtCleaning, 5, 3);
    ASSERT_EQ(sums.Count(), 2);
    EXPECT_EQ(sums.GetItem(0)->PeriodType, PT::ptPeriod2);
    EXPECT_EQ(sums.GetItem(0)->Time, 15);
    EXPECT_EQ(sums.GetItem(0)->Cost, 3); // the near-zero cost counted as 0
    EXPECT_EQ(sums.Find(PT::ptPeriod1, OT::otWall, WT::wtCleaning), sums.GetItem(1));
    EXPECT_EQ(sums.Find(PT::ptPeriod1, OT::otWall, WT::wtTechnical), nullptr);
}

// A key booked before a Clear or a new Calculate is found again only when booked again, as a new item.
TEST_F(CalcSumsTest, ClearedSumsForgetTheirKeys)
{
    calc::TCalcSums &sums = model.GetCalcSums();
    sums.AddSum(PT::ptPeriod2, OT::otFloor, WT::wtCleaning, 10, 1);
    sums.AddSum(PT::ptPeriod1, OT::otWall, WT::wtCleaning, 1, 2);
    sums.GetItem(0)->WorkingArea = sums.GetItem(0)->AvgWorkingArea = 7;
    sums.Clear();
    EXPECT_EQ(sums.Count(), 0);
    EXPECT_THROW(sums.GetItem(0), std::out_of_range);
    EXPECT_EQ(sums.Find(PT::ptPeriod2, OT::otFloor, WT::wtCleaning), nullptr);
    EXPECT_EQ(sums.Find(PT::ptPeriod1, OT::otWall, WT::wtCleaning), nullptr);
    sums.AddSum(PT::ptPeriod1, OT::otWall, WT::wtCleaning, 4, 3);
    ASSERT_EQ(sums.Count(), 1);
    EXPECT_THROW(sums.GetItem(1), std::out_of_range);
    // The new item has its own key and values only, nothing of what an item before the Clear had.
    const calc::TCalcSumItem &item = *sums.GetItem(0);
    EXPECT_EQ(item.PeriodType, PT::ptPeriod1);
    EXPECT_EQ(item.ObjectType, OT::otWall);
    EXPECT_EQ(item.Time, 4);
    EXPECT_EQ(item.Cost, 3);
    EXPECT_EQ(item.WorkingArea, 0);
    EXPECT_EQ(item.AvgWorkingArea, 0);
    EXPECT_EQ(sums.Find(PT::ptPeriod1, OT::otWall, WT::wtCleaning), sums.GetItem(0));
    // Calculate starts afresh as well: the model has no rows, so nothing is left.
    sums.Calculate();
    EXPECT_EQ(sums.Count(), 0);
    EXPECT_EQ(sums.Find(PT::ptPeriod1, OT::otWall, WT::wtCleaning), nullptr);
}

TEST_F(CalcSumsTest, CalculateSumsRowsPerKeyAndAllKeys)
{
    model.SetAreaNetto(12);
    row(OT::otFloor, WT::wtCleaning, 1, 100, 10);
    row(OT::otFloor, WT::wtCleaning, 1, 20, 2);
    row(OT::otWall, WT::wtTechnical, 12, 30, 3).Costs[1] = 99; // cost without time adds nothing
    calc::TCalcSums &sums = model.GetCalcSums();
    sums.Calculate();
    struct Key { PT P; OT O; WT W; double Time, Cost; };
    const Key keys[] = {
        {PT::ptPeriod1, OT::otFloor, WT::wtCleaning, 120, 12},  {PT::ptPeriod1, OT::otAllObjects, WT::wtCleaning, 120, 12},
        {PT::ptPeriod1, OT::otFloor, WT::wtAllTypes, 120, 12},  {PT::ptPeriod1, OT::otAllObjects, WT::wtAllTypes, 120, 12},
        {PT(12), OT::otWall, WT::wtTechnical, 30, 3},           {PT(12), OT::otAllObjects, WT::wtTechnical, 30, 3},
        {PT(12), OT::otWall, WT::wtAllTypes, 30, 3},            {PT(12), OT::otAllObjects, WT::wtAllTypes, 30, 3},
    };
    ASSERT_EQ(sums.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const calc::TCalcSumItem &item = *sums.GetItem(i);
        EXPECT_EQ(std::tuple(item.PeriodType, item.ObjectType, item.WorkType), std::tuple(keys[i].P, keys[i].O, keys[i].W)) << i;
        EXPECT_EQ(item.Time, keys[i].Time) << i;
        EXPECT_EQ(item.Cost, keys[i].Cost) << i;
        EXPECT_EQ(item.WorkingArea, 12) << i;
    }
    // Area 0: no working areas.
    model.SetAreaNetto(0);
    sums.Calculate();
    for (int i = 0; i < sums.Count(); ++i) {
        EXPECT_EQ(sums.GetItem(i)->WorkingArea, 0);
        EXPECT_EQ(sums.GetItem(i)->AvgWorkingArea, 0);
    }
}

// The rows' times and costs go through AddSum's rounding to 0 near 0, also on the boundary.
TEST_F(CalcSumsTest, CalculateRoundsRowValuesNearZeroLikeAddSum)
{
    struct Case { double Time, Cost; bool Counted; double CostCounted; };
    const Case cases[] = {
        {5e-8, 7, false, 0},   {-5e-8, 7, false, 0},      // time near 0: nothing, not even the cost
        {1e-7, 7, true, 7},    {-1e-7, 7, true, 7},       // 1e-7 itself is not near 0
        {10, 5e-8, true, 0},   {10, -9.9e-8, true, 0},    // a cost near 0 counts as 0
        {10, 1e-7, true, 1e-7}, {-3, -2, true, -2},
    };
    calc::TCalcElement &r = row(OT::otFloor, WT::wtCleaning, 3, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Time);
        r.Times[3] = c.Time;
        r.Costs[3] = c.Cost;
        calc::TCalcSums &sums = model.GetCalcSums();
        sums.Calculate();
        const calc::TCalcSumItem *item = sums.Find(PT::ptPeriod2, OT::otAllObjects, WT::wtAllTypes);
        ASSERT_EQ(item != nullptr, c.Counted);
        if (item) {
            EXPECT_EQ(item->Time, c.Time);
            EXPECT_EQ(item->Cost, c.CostCounted);
        }
    }
}

// A row's time is summed in whichever of the 30 periods it lies; the row's slot 0 is no period, and
// a row with nothing beyond 1e-7 of 0 books nothing.
TEST_F(CalcSumsTest, CalculateFindsARowsTimeInWhicheverPeriodItLies)
{
    calc::TCalcElement &r = row(OT::otWall, WT::wtCleaning, 1, 0, 0);
    calc::TCalcSums &sums = model.GetCalcSums();
    for (int p = 1; p <= 30; ++p) {
        SCOPED_TRACE(p);
        r.Times.fill(5e-8);
        r.Costs.fill(0);
        r.Times[0] = 7;
        sums.Calculate();
        EXPECT_EQ(sums.Count(), 0);
        r.Times[std::size_t(p)] = 2;
        r.Costs[std::size_t(p)] = 3;
        sums.Calculate();
        EXPECT_EQ(sums.Count(), 4);
        const calc::TCalcSumItem *item = sums.Find(PT(p), OT::otWall, WT::wtCleaning);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Time, 2);
        EXPECT_EQ(item->Cost, 3);
    }
    // Time in every period: the keys come each period with its trim rounds, then the periodic and
    // spring cleanings, every period's four keys together and with its own time.
    for (int p = 1; p <= 30; ++p)
        r.Times[std::size_t(p)] = 100 + p;
    sums.Calculate();
    const int order[] = {1, 2, 10, 11, 12, 13, 14, 15, 16, 3, 4, 17, 18, 19, 20, 21,
                         22, 23, 5, 6, 24, 25, 26, 27, 28, 29, 30, 7, 8, 9};
    ASSERT_EQ(sums.Count(), 4 * 30);
    for (int k = 0; k < 4 * 30; ++k) {
        const calc::TCalcSumItem &item = *sums.GetItem(k);
        EXPECT_EQ(Ord(item.PeriodType), order[k / 4]) << k;
        EXPECT_EQ(item.Time, 100 + order[k / 4]) << k;
    }
}

// Rows with time in a few scattered periods: each row's periods come in the period order (a
// period, its trim rounds, then periodic and spring), row after row, and a NaN time is booked as
// any time beyond 1e-7 of 0 is.
TEST_F(CalcSumsTest, CalculateBooksEachRowsPeriodsInPeriodOrderRowAfterRow)
{
    struct Line { OT Object; WT Work; std::vector<std::pair<int, double>> Times; };
    const Line lines[] = {
        {OT::otFloor, WT::wtCleaning, {{9, 1}, {24, 2}, {2, 3}, {17, 4}, {30, 5}}},
        {OT::otWall, WT::wtTechnical, {{8, 6}, {1, 7}, {16, 8}, {5, 5e-8}, {3, std::nan("")}}},
        {OT::otWindow, WT::wtCleaning, {{7, 9}, {23, 10}, {10, 11}}},
    };
    for (const Line &l : lines) {
        calc::TCalcElement &r = row(l.Object, l.Work, 0, 0, 0);
        for (const auto &[period, time] : l.Times) {
            r.Times[std::size_t(period)] = time;
            r.Costs[std::size_t(period)] = 2 * time;
        }
    }
    calc::TCalcSums &sums = model.GetCalcSums();
    sums.Calculate();
    // The first key each row books for a period, in booking order (the alternatives book nothing).
    struct Key { int Period; OT Object; WT Work; double Time; };
    const Key booked[] = {{2, OT::otFloor, WT::wtCleaning, 3},  {17, OT::otFloor, WT::wtCleaning, 4},
                          {24, OT::otFloor, WT::wtCleaning, 2}, {30, OT::otFloor, WT::wtCleaning, 5},
                          {9, OT::otFloor, WT::wtCleaning, 1},  {1, OT::otWall, WT::wtTechnical, 7},
                          {16, OT::otWall, WT::wtTechnical, 8}, {3, OT::otWall, WT::wtTechnical, std::nan("")},
                          {8, OT::otWall, WT::wtTechnical, 6},  {10, OT::otWindow, WT::wtCleaning, 11},
                          {23, OT::otWindow, WT::wtCleaning, 10}, {7, OT::otWindow, WT::wtCleaning, 9}};
    std::vector<const calc::TCalcSumItem *> own;
    for (int i = 0; i < sums.Count(); ++i)
        if (sums.GetItem(i)->ObjectType != OT::otAllObjects && sums.GetItem(i)->WorkType != WT::wtAllTypes)
            own.push_back(sums.GetItem(i));
    ASSERT_EQ(own.size(), std::size(booked));
    for (std::size_t k = 0; k < own.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Ord(own[k]->PeriodType), booked[k].Period);
        EXPECT_EQ(own[k]->ObjectType, booked[k].Object);
        EXPECT_EQ(own[k]->WorkType, booked[k].Work);
        if (std::isnan(booked[k].Time)) {
            EXPECT_TRUE(std::isnan(own[k]->Time));
        } else {
            EXPECT_EQ(own[k]->Time, booked[k].Time);
            EXPECT_EQ(own[k]->Cost, 2 * booked[k].Time);
        }
    }
    // Period 5's time near 0 booked nothing; each row's own key sits before its "all" keys.
    EXPECT_EQ(sums.Find(PT(5), OT::otWall, WT::wtTechnical), nullptr);
    EXPECT_EQ(sums.GetItem(0), sums.Find(PT(2), OT::otFloor, WT::wtCleaning));
    EXPECT_EQ(sums.GetItem(1), sums.Find(PT(2), OT::otAllObjects, WT::wtCleaning));
}

// The period bits two values a step answer as the plain test of each value does: "not near 0" as
// NearZeroSetResToZero leaving it other than 0. Each edge value alone in every period, in either
// place of a pair, with slot 0 never counted; then mixed rows.
TEST(PeriodBits, AnswerAsTheValuesOneByOne)
{
    const auto expectSame = [](const calc::TPeriodValues &Values) {
        std::uint64_t plain = 0;
        for (std::size_t p = 1; p < Values.size(); ++p)
            if (NearZeroSetResToZero(Values[p]) != 0)
                plain |= std::uint64_t(1) << p;
        EXPECT_EQ(calc::internal::PeriodsNotNearZero(Values), plain);
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0, -0.0, 1e-7, -1e-7, std::nextafter(1e-7, 0.0), std::nextafter(-1e-7, 0.0),
                            std::nextafter(1e-7, 1.0), 5e-8, -9.9e-8, std::numeric_limits<double>::denorm_min(),
                            -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), inf, -inf,
                            std::nan(""), -std::nan(""), 1, -3.5};
    for (const double edge : edges) {
        SCOPED_TRACE(edge);
        calc::TPeriodValues values{};
        values[0] = edge == 0 ? 1 : edge; // slot 0 is no period
        expectSame(values);
        for (std::size_t p = 1; p < values.size(); ++p) {
            SCOPED_TRACE(p);
            values.fill(0);
            values[p] = edge;
            expectSame(values);
            values.fill(1);
            values[p] = edge;
            expectSame(values);
        }
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(edges) - 1);
    for (int n = 0; n < 500; ++n) {
        calc::TPeriodValues values;
        for (double &v : values)
            v = edges[pick(random)];
        SCOPED_TRACE(n);
        expectSame(values);
    }
}

TEST_F(CalcSumsTest, OwnerListAnswersPerKind)
{
    calc::TOwnerDBsList &owners = model.GetOwnerDBs();
    EXPECT_EQ(owners.GetOwnerID(TDBType::dbLevel), -1);
    EXPECT_FALSE(owners.GetOwnerLoaded(TDBType::dbLevel));
    owners.SetOwnerLoaded(TDBType::dbWPBasisModel, true);
    EXPECT_EQ(owners.GetOwnerID(TDBType::dbWPBasisModel), 0); // an entry without an ID yet
    EXPECT_TRUE(owners.GetOwnerLoaded(TDBType::dbWPBasisModel));
    owners.SetOwnerID(TDBType::dbBasisModel, 42);
    owners.SetOwnerLoaded(TDBType::dbBasisModel, true);
    model.Clear();
    EXPECT_EQ(owners.GetOwnerID(TDBType::dbBasisModel), 42);
    EXPECT_FALSE(owners.GetOwnerLoaded(TDBType::dbBasisModel)); // clearing the model forgets the rows
    EXPECT_EQ(owners.Count(), 2);
}

TEST(TimeAndCostList, FindsByAllFourKeys)
{
    calc::TTimeAndCostList list;
    EXPECT_EQ(list.Find(OT::otFloor, WT::wtCleaning, PT::ptPeriod1, TPlanType::ptPlanType0), nullptr);
    calc::TTimeAndCost *a = list.Add();
    a->ObjectType = OT::otFloor;
    a->WorkType = WT::wtCleaning;
    a->PeriodType = PT::ptPeriod1;
    a->PlanType = TPlanType::ptPlanType0;
    a->Time = 5;
    EXPECT_EQ(list.Find(OT::otFloor, WT::wtCleaning, PT::ptPeriod1, TPlanType::ptPlanType0), a);
    EXPECT_EQ(list.Find(OT::otFloor, WT::wtCleaning, PT::ptPeriod1, TPlanType::ptPlanType1), nullptr);
}

} // namespace
} // namespace kv::test
