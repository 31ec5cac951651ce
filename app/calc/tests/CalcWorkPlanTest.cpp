// Calculating work plans of a customer stored on SQLite: the plans' own sums from their own lines,
// their totals from the work list and the own sums, the customer's totals following the plans'
// sums exactly once, plans of another plan type kept, and an unchanged second run writing nothing.

#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/calc/tests/RoomCustomer.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WorkList.h"


#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kv::test {
namespace {

using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;

// The keys the checks compare: (object, work) pairs of the rooms' lines and the "all" keys.
constexpr std::pair<O, W> kPairs[] = {{O::otAllObjects, W::wtAllTypes}, {O::otAllObjects, W::wtCleaning},
                                      {O::otFloor, W::wtCleaning},      {O::otInventory, W::wtCleaning},
                                      {O::otFloor, W::wtAllTypes},      {O::otInventory, W::wtAllTypes}};
constexpr P kPeriods[] = {P::ptPeriod1, P::ptPeriod1Trim};

class CalcWorkPlanTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterStaffLists();
        customerOID = builder.Build({});
        logOn();
        // Plan "A" (plan type 0) and "B" (plan type 1) have lines of their own; "C" (plan type 0)
        // has only assigned work.
        TWorkPlan *a = newPlan("A", T::ptPlanType0);
        TWorkPlan *b = newPlan("B", T::ptPlanType1);
        newPlan("C", T::ptPlanType0);
        db.List->Update(nullptr);
        builder.addLine(*a, 0, 2);
        builder.addLine(*a, 1, 1);
        builder.addLine(*b, 0, 3);
        db.List->Update(nullptr);
        logOn();
        runWindow({T::ptPlanType0, T::ptPlanType1});
        logOn();
        ASSERT_TRUE(plan("A")->AddWork(*roomAt(0), O::otFloor, P::ptPeriod1, W::wtCleaning, true));
        ASSERT_TRUE(plan("A")->AddWork(*roomAt(1), O::otFloor, P::ptPeriod1, W::wtCleaning, true));
        ASSERT_TRUE(plan("A")->AddWork(*roomAt(3), O::otInventory, P::ptPeriod1, W::wtCleaning, true));
        ASSERT_TRUE(plan("B")->AddWork(*roomAt(2), O::otFloor, P::ptPeriod1, W::wtCleaning, true));
        ASSERT_TRUE(plan("C")->AddWork(*roomAt(1), O::otInventory, P::ptPeriod1, W::wtCleaning, true));
        db.List->Update(nullptr);
        runWindow({T::ptPlanType0, T::ptPlanType1});
        logOn();
    }

    void logOn()
    {
        db.Reload();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    }
    TWorkPlan *newPlan(const char *UserID, T PlanType)
    {
        auto *p = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        p->BeginInit();
        p->SetOwner(customer);
        p->EndInit();
        p->SetUserID(QLatin1String(UserID));
        p->SetPlanType(PlanType);
        p->SetPeriodType(P::ptPeriod1);
        return p;
    }
    TWorkPlan *plan(const char *UserID)
    {
        TWorkPlanList *list = customer->GetWorkPlanList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItems(i)->GetUserID() == QLatin1String(UserID))
                return list->GetItems(i);
        ADD_FAILURE() << "no plan " << UserID;
        return nullptr;
    }
    std::vector<TLevel *> rooms()
    {
        std::vector<TLevel *> result;
        const std::function<void(TLevel *)> walk = [&](TLevel *Level) {
            if (Level->GetLevelType() == TLevelType::ltRoom)
                result.push_back(Level);
            TLevelList *children = Level->GetLevelList();
            for (int i = 0; i < children->GetCount(); ++i)
                walk(children->GetItems(i));
        };
        walk(customer);
        return result;
    }
    TLevel *roomAt(int Index) { return rooms().at(std::size_t(Index)); }

    // The recalculation window's order for one customer: the customer's sum bracket around the
    // levels' and then the plans' recalculation.
    void runWindow(TPlanTypes PlanTypes)
    {
        customer->GetSumTotalList()->BeginCalc(true);
        customer->GetSumList()->BeginCalc(true);
        {
            calc::TCalcRoom levels(customer);
            levels.RecalculateCustomer(PlanTypes, {});
        }
        {
            calc::TCalcWorkPlan plans(customer);
            plans.RecalculateCustomerPlans(false, PlanTypes);
        }
        customer->GetSumList()->EndCalc();
        customer->GetSumTotalList()->EndCalc();
        db.List->Update(nullptr);
    }

    static double timeOf(TTimeCostPTList &List, O Object, W Work, P Period, T Plan)
    {
        List.GetCount(); // loads the list: a lookup alone does not
        const TTimeCost *sum = List.GetSum(Object, Work, Period, Plan);
        return sum ? sum->GetTime() : 0;
    }
    static double timeOf(TTimeCostList &List, O Object, W Work, P Period)
    {
        List.GetCount();
        const TTimeCost *sum = List.GetSum(Object, Work, Period);
        return sum ? sum->GetTime() : 0;
    }
    // The customer's total of a key of plan type 0.
    double customerTotal(O Object, W Work, P Period)
    {
        return timeOf(*customer->GetSumTotalList(), Object, Work, Period, T::ptPlanType0);
    }
    // What the levels give the customer's total: its own sums and its children's totals.
    double levelTotal(O Object, W Work, P Period, T Plan)
    {
        double time = timeOf(*customer->GetSumList(), Object, Work, Period, Plan);
        TLevelList *children = customer->GetLevelList();
        for (int i = 0; i < children->GetCount(); ++i)
            time += timeOf(*children->GetItems(i)->GetSumTotalList(), Object, Work, Period, Plan);
        return time;
    }
    double ownOf(const char *Plan, O Object, W Work, P Period) { return timeOf(*plan(Plan)->GetSumList(), Object, Work, Period); }
    // The plan's own sums, by key.
    static std::map<std::int32_t, std::pair<double, double>> ownSums(TWorkPlan &Plan)
    {
        std::map<std::int32_t, std::pair<double, double>> result;
        TWorkPlanSumList *sums = Plan.GetSumList();
        for (int i = 0; i < sums->GetCount(); ++i) {
            const TWorkPlanSum *s = sums->GetItems(i);
            result[EncodeTimeCostType(s->GetObjectType(), s->GetWorkType(), s->GetPeriodType())] = {s->GetTime(), s->GetCost()};
        }
        return result;
    }
    // Every total of the plan is the assigned work plus the plan's own detail sums of its pair.
    static void expectTotalsAssignedPlusOwn(TWorkPlan &Plan)
    {
        SCOPED_TRACE(Plan.GetUserID().toStdString());
        const auto matches = [](O Object, W Work, const TTimeCost &Sum) {
            return Sum.GetObjectType() != O::otAllObjects && Sum.GetWorkType() != W::wtAllTypes &&
                   (Object == O::otAllObjects || Sum.GetObjectType() == Object) &&
                   (Work == W::wtAllTypes || Sum.GetWorkType() == Work);
        };
        int checked = 0;
        for (int o = 0; o <= 7; ++o)
            for (int w = 0; w <= 11; ++w) {
                const auto object = EnumValue<O>(o);
                const auto work = EnumValue<W>(w);
                double assigned = 0, own = 0;
                TWorkList *list = Plan.GetWorkList();
                for (int i = 0; i < list->GetCount(); ++i)
                    if (matches(object, work, *list->GetItems(i)) && list->GetItems(i)->GetTime() > 0)
                        assigned += list->GetItems(i)->GetTime();
                TWorkPlanSumList *sums = Plan.GetSumList();
                for (int i = 0; i < sums->GetCount(); ++i)
                    if (matches(object, work, *sums->GetItems(i)) && sums->GetItems(i)->GetTime() > 0)
                        own += sums->GetItems(i)->GetTime();
                const double total = timeOf(*Plan.GetSumTotalList(), object, work, Plan.GetPeriodType());
                EXPECT_NEAR(total, assigned + own, 1e-6) << "object " << o << " work " << w;
                if (assigned > 0)
                    ++checked;
            }
        EXPECT_GT(checked, 0);
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
};

TEST_F(CalcWorkPlanTest, TheWindowsOrderGivesLevelTotalsPlusThePlansOwnSumsAndKeepsTheOtherPlanType)
{
    const auto keptB = ownSums(*plan("B"));
    ASSERT_FALSE(keptB.empty());
    const double customerPlanType1 = timeOf(*customer->GetSumTotalList(), O::otAllObjects, W::wtAllTypes, P::ptPeriod1,
                                            T::ptPlanType1);
    // A floor line more on A changes its sums: the run must not simply find the stored state.
    const double floorBefore = ownOf("A", O::otFloor, W::wtCleaning, P::ptPeriod1);
    builder.addLine(*plan("A"), 4, 1);
    db.List->Update(nullptr);
    logOn();

    runWindow({T::ptPlanType0});
    logOn();
    ASSERT_GT(ownOf("A", O::otFloor, W::wtCleaning, P::ptPeriod1), floorBefore);
    for (P period : kPeriods)
        for (const auto &[object, work] : kPairs) {
            const double expected = levelTotal(object, work, period, T::ptPlanType0) + ownOf("A", object, work, period) +
                                    ownOf("C", object, work, period);
            EXPECT_NEAR(customerTotal(object, work, period), expected, 1e-6)
                << "object " << Ord(object) << " work " << Ord(work) << " period " << Ord(period);
        }
    EXPECT_GT(customerTotal(O::otAllObjects, W::wtAllTypes, P::ptPeriod1),
              levelTotal(O::otAllObjects, W::wtAllTypes, P::ptPeriod1, T::ptPlanType0));
    for (const char *id : {"A", "B", "C"})
        expectTotalsAssignedPlusOwn(*plan(id));
    // The plan of plan type 1 was not calculated: its own sums and the customer's totals of its
    // plan type stay.
    EXPECT_EQ(ownSums(*plan("B")), keptB);
    EXPECT_DOUBLE_EQ(timeOf(*customer->GetSumTotalList(), O::otAllObjects, W::wtAllTypes, P::ptPeriod1, T::ptPlanType1),
                     customerPlanType1);
    EXPECT_DOUBLE_EQ(plan("A")->GetPlannedCircumfOverall(), plan("A")->GetWorkList()->GetTotalCircumference());
}

TEST_F(CalcWorkPlanTest, ASecondUnchangedRunWritesNoSumOrPlan)
{
    runWindow({T::ptPlanType0});
    logOn();
    TSqliteWriteCounter writes(db.Connection());
    runWindow({T::ptPlanType0});
    const QStringList offending = writes.WritesTo(QStringLiteral("[^\"]+")); // any table
    EXPECT_TRUE(offending.isEmpty()) << offending.join(QLatin1Char('\n')).toStdString();
}

// Recalculating the plans alone (the customer's totals as stored) and storing one plan: the
// customer's totals change by exactly what the plans' sums changed, never by the sums again.
TEST_F(CalcWorkPlanTest, TheCustomersTotalsTakeEachChangeOfThePlansSumsOnce)
{
    const std::function<void()> recalculatePlans = [this] {
        calc::TCalcWorkPlan model(customer);
        model.RecalculateCustomerPlans(true, TPlanTypes{T::ptPlanType0});
    };
    const std::function<void()> assignPlan = [this] {
        calc::TCalcWorkPlan model(customer);
        model.AssignWorkPlan(plan("A"));
    };
    const auto key = [](P Period, O Object, W Work) { return EncodeTimeCostType(Object, Work, Period); };
    for (const auto &run : {recalculatePlans, assignPlan}) {
        std::map<std::int32_t, double> before, ownBefore;
        for (P period : kPeriods)
            for (const auto &[object, work] : kPairs) {
                before[key(period, object, work)] = customerTotal(object, work, period);
                ownBefore[key(period, object, work)] = ownOf("A", object, work, period);
            }
        static_cast<TBaseRelation *>(plan("A")->GetFloorRelationList()->GetItem(0))->SetAmount(7);
        db.List->Update(nullptr);
        run();
        db.List->Update(nullptr);
        logOn();
        ASSERT_GT(ownOf("A", O::otFloor, W::wtCleaning, P::ptPeriod1),
                  ownBefore[key(P::ptPeriod1, O::otFloor, W::wtCleaning)]);
        for (P period : kPeriods)
            for (const auto &[object, work] : kPairs) {
                const std::int32_t k = key(period, object, work);
                EXPECT_NEAR(customerTotal(object, work, period), before[k] + ownOf("A", object, work, period) - ownBefore[k], 1e-6)
                    << "object " << Ord(object) << " work " << Ord(work) << " period " << Ord(period);
            }
        expectTotalsAssignedPlusOwn(*plan("A"));
        // The next run starts from this state, with the amount set back.
        static_cast<TBaseRelation *>(plan("A")->GetFloorRelationList()->GetItem(0))->SetAmount(2);
        db.List->Update(nullptr);
        runWindow({T::ptPlanType0});
        logOn();
    }
}

TEST(CalcWorkPlanPeriods, APlanCalculatesItsPeriodWithTrimAndRoundsOrNothing)
{
    const auto range = [](int From, int To) {
        TPeriodTypes types;
        for (int p = From; p <= To; ++p)
            types.Include(EnumValue<P>(p));
        return types;
    };
    struct Case {
        P Period;
        TPeriodTypes Expected;
    };
    const Case cases[] = {{P::ptPeriod1, range(1, 2) + range(10, 16)},
                          {P::ptPeriod1Trim, {}},
                          {P::ptPeriod2, range(3, 4) + range(17, 23)},
                          {P::ptPeriod3, range(5, 6) + range(24, 30)},
                          {P::ptPeriodic2, TPeriodTypes{P::ptPeriodic2}},
                          {P::ptPeriod2Trim5, {}},
                          {P::ptNone, {}}};
    calc::TCalcWorkPlan model(nullptr);
    for (const Case &c : cases) {
        model.SetPlanPeriodType(c.Period);
        EXPECT_EQ(model.GetCalcPeriodTypes(), c.Expected) << Ord(c.Period);
        EXPECT_EQ(model.GetHighlights(), c.Expected) << Ord(c.Period);
    }
    // Without a customer: no cost of the customer, no plan, no sums.
    EXPECT_EQ(model.GetCustomerCostPerHour(P::ptPeriod1, O::otFloor, W::wtCleaning), 0);
    EXPECT_EQ(model.GetWorkPlanCostPerHour(T::ptPlanType0, P::ptPeriod1, O::otFloor, W::wtCleaning), 0);
    EXPECT_EQ(model.GetSplitFactorPeriodic1(), 0);
    EXPECT_EQ(model.OwnRowKind(), TDBType::dbWorkPlan);
}

} // namespace
} // namespace kv::test
