#include "domain/planning/tests/PlanFixture.h"

#include "domain/planning/Calculations.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"

namespace kv::test {
namespace {

using F = TFreqPeriodType;
using P = TPeriodType;
using PT = TPlanType;

// A one-week profile over a year of 250 weekdays (period 1) and 115 weekend days (period 2),
// 52 weeks and 12 months; the desk's method takes 200 cmin for cleaning; the room has a plan of
// the customer's active plan type that cleans 5 days a week with one thorough day each.
class Calculators : public PlanTest {
protected:
    Calculators()
    {
        profile = weekProfile();
        auto *data = make<TCalendarData>();
        for (int d = 0; d < 5; ++d) {
            data->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
            data->SetHolidays(EnumValue<TDayInWeek>(d), 2);
        }
        data->SetSaturdayOrdinary(52);
        data->SetSundayOrdinary(52);
        data->SetSaturdayHolidays(1);
        data->SetWeeks(52);
        data->SetMonths(12);
        profile->CalculateDays(data);
        basisSet->SetPeriodProfile(profile);
        basisSet->GetPeriodProfile()->CalculateDays(data); // the basis set's own view of the year
        basisSet->SetTimeID(TObjectType::otInventory, 1);
        method = desk->GetBaseMethod();
        method->SetTime1(200);
        method->SetWorkType(TWorkType::wtCleaning);
        customer->SetPlanTypeAmountUsed(1);
        plan = newPlan(customer->GetActivePlanType());
        plan->GetProgramInfo()->SetValues(P::ptPeriod1, 5, 1, 1);
        plan->GetProgramInfo()->SetValues(P::ptPeriod2, 2, -1, 2);
        flush();
    }

    // A line of Owner for the desk with its own frequency.
    TBaseRelation *line(TObjectRelation *Owner, F Kind, std::int32_t Multiplier)
    {
        TBaseRelation *l = newLine(Owner, QStringLiteral("DESK"));
        l->SetAmount(1);
        l->SetFreqPeriodType(Kind);
        l->SetMultiplyDivide(Multiplier);
        l->SetUseLocalFreq(true);
        return l;
    }
    static double timeIn(TCalculation &Calc, P Period)
    {
        Calc.SetPeriod(Period);
        return Calc.GetTime();
    }
    TBasisModel *model()
    {
        auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), basisSet, 0));
        m->SetUserID(QStringLiteral("OFFICE"));
        m->SetIDFIP1(true);
        return m;
    }
    // A room group with a supplement of Percent for inventory.
    TRoomGrp *roomGroup(double Percent)
    {
        auto *group = make<TRoomGrp>();
        group->SetUserID(QStringLiteral("RG"));
        auto *supplements = static_cast<TWTSPInfo *>(TBaseObject::CreateInstance(TWTSPInfo::StaticClassInfo(), group, 0));
        group->SetWTSPInfo(supplements);
        group->GetWTSPInfo()->SetInventory(Percent);
        return group;
    }

    TPeriodProfile *profile = nullptr;
    TObjectMethod *method = nullptr;
    TPlan *plan = nullptr;
};

TEST_F(Calculators, TheFactoryPicksTheCalculatorByTheOwnerAboveTheLine)
{
    TBaseRelation *levelLine = line(level, F::fptWeekly, 1);
    EXPECT_NE(dynamic_cast<TLevelCalculation *>(TCalculationFactory::CreateCalculator(levelLine).get()), nullptr);
    TBasisModel *m = model();
    TBaseRelation *modelLine = line(m, F::fptWeekly, 1);
    EXPECT_NE(dynamic_cast<TBasisModelCalculation *>(TCalculationFactory::CreateCalculator(modelLine).get()), nullptr);
    auto *workPlan = static_cast<TWorkPlan *>(TBaseObject::CreateInstance(TWorkPlan::StaticClassInfo(), customer, 0));
    TBaseRelation *planLine = line(workPlan, F::fptWeekly, 1);
    auto planCalc = TCalculationFactory::CreateCalculator(planLine);
    ASSERT_NE(dynamic_cast<TWorkPlanCalculation *>(planCalc.get()), nullptr);
    EXPECT_EQ(timeIn(*planCalc, P::ptPeriod1), 0); // no period profile of its own

    auto *loose = static_cast<TBaseRelation *>(TBaseObject::CreateInstance(TBaseRelation::StaticClassInfo(), nullptr, 0));
    EXPECT_EQ(TCalculationFactory::CreateCalculator(loose), nullptr);
    EXPECT_EQ(TCalculationFactory::CreateCalculator(level), nullptr); // not a relation
    loose->Free();
}

TEST_F(Calculators, MultipliersCountPerPeriodAndDailyKindsCountTheTrimRounds)
{
    struct Case {
        F kind;
        std::int32_t multiplier;
        P period;
        double factor;
    };
    const Case cases[] = {
        {F::fptDaily, 3, P::ptPeriod1, 1},     {F::fptDaily, 3, P::ptPeriod1Trim, 2},
        {F::fptDaily, 3, P::ptPeriod2, 1},     {F::fptDailyTrim, 2, P::ptPeriod2Trim, 2},
        {F::fptWeekly, 3, P::ptPeriod1, 3},    {F::fptWeekly, 3, P::ptPeriod1Trim, 0},
        {F::fptWeekly, -4, P::ptPeriod1, 0.25}, {F::fptMonthly, 0, P::ptPeriod3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << Ord(c.kind) << " x" << c.multiplier << " in " << Ord(c.period));
        TLevelCalculation calc(line(level, c.kind, c.multiplier), level);
        calc.SetPeriod(c.period);
        EXPECT_DOUBLE_EQ(calc.GetMultiplyDivideFactor(), c.factor);
    }
}

TEST_F(Calculators, OccurrencesFollowTheFrequencyAndTheProgrammeDays)
{
    const auto occurrences = [&](F Kind, P Period) {
        TLevelCalculation calc(line(level, Kind, 2), level);
        calc.SetPeriod(Period);
        return calc.GetOccurrencesPerDay();
    };
    EXPECT_DOUBLE_EQ(occurrences(F::fptWeekly, P::ptPeriod1), 2 / (250.0 / 52));
    EXPECT_DOUBLE_EQ(occurrences(F::fpt14Days, P::ptPeriod1), 2 / (250.0 / 26));
    // One thorough day in the programme: the 14-day thorough line counts as often as the 14-day one.
    EXPECT_DOUBLE_EQ(occurrences(F::fpt14DaysThorough, P::ptPeriod1), occurrences(F::fpt14Days, P::ptPeriod1));
    EXPECT_DOUBLE_EQ(occurrences(F::fptMonthly, P::ptPeriod1), 2 / (250.0 / 12));
    EXPECT_DOUBLE_EQ(occurrences(F::fptYearly, P::ptPeriod1), 2 / 250.0);
    EXPECT_EQ(occurrences(F::fptWeekly, P::ptPeriod3), 0); // no days: the zero divisor gives 0

    // Period 2 reads its own thorough inventory code.
    TLevelCalculation calc(line(level, F::fpt14DaysThorough, 1), level);
    calc.SetPeriod(P::ptPeriod2);
    EXPECT_DOUBLE_EQ(calc.GetThoroughInventoryDays(), 2);
    EXPECT_DOUBLE_EQ(calc.GetCleaningDays(), 2);
    EXPECT_DOUBLE_EQ(calc.GetThoroughFloorDays(), 0);
}

TEST_F(Calculators, LevelLinesUseTheProgrammeOfTheLevelsActivePlan)
{
    TBaseRelation *l = line(level, F::fptWeekly, 2);
    TLevelCalculation calc(l, level);
    const double weekly = 200 * 2 / (250.0 / 52);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), weekly);
    // The published time view asks the same calculator kind.
    EXPECT_DOUBLE_EQ(l->GetTime()->GetPeriodTime<P::ptPeriod1>(), weekly);
    EXPECT_EQ(l->GetTime()->GetPeriodTime<P::ptPeriod1Trim>(), 0);

    // A programme without inventory cleaning in period 1, or no plan of the active type: no time.
    plan->GetProgramInfo()->SetValues(P::ptPeriod1, 5, 1, -2);
    EXPECT_EQ(timeIn(calc, P::ptPeriod1), 0);
    plan->GetProgramInfo()->SetValues(P::ptPeriod1, 5, 1, 1);
    customer->SetActivePlanType(PT::ptPlanType1);
    EXPECT_EQ(timeIn(calc, P::ptPeriod1), 0);
    customer->SetActivePlanType(PT::ptPlanType0);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), weekly);
}

TEST_F(Calculators, LevelFactorsMatchTheEngine)
{
    TBaseRelation *l = line(level, F::fptWeekly, 2);
    TLevelCalculation calc(l, level);
    const double plain = timeIn(calc, P::ptPeriod1);
    ASSERT_GT(plain, 0);

    // The engine divides by the work speed: 120 % makes the line faster.
    customer->GetWorkSpeed()->SetCleaning(120);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), plain / 1.2);
    customer->GetWorkSpeed()->SetCleaning(100);

    // The room group of the level's basis model counts for cleaning, not for technical work.
    TBasisModel *m = model();
    m->SetRoomGrp(roomGroup(10));
    level->SetBasisModel(m);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), plain * 1.1);
    method->SetWorkType(TWorkType::wtTechnical);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), plain);
    method->SetWorkType(TWorkType::wtCleaning);

    // The end calculation of the customer's active plan, for its period only.
    auto *endCalc = static_cast<TCustomerPlan *>(customer->GetCustomerPlanList()->Add());
    endCalc->SetPlanType(customer->GetActivePlanType());
    endCalc->SetEndCalcP1Active(TEndCalcFactor::ecFactor);
    endCalc->SetEndCalcP1Factor(0.5);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), plain * 1.1 * 0.5);
}

TEST_F(Calculators, BasisModelLinesCountTheirParametersAndTheRoomGroup)
{
    TBasisModel *m = model();
    m->SetArea(10);
    m->SetCircumference(7);
    TBaseRelation *l = line(m, F::fptWeekly, 1);
    l->SetAmount(2);
    l->SetParameterType(TParameterType::ptAreaBased);
    l->SetParameterType2(TParameterType::ptCircumBased);
    TBasisModelCalculation calc(l, m);
    EXPECT_DOUBLE_EQ(calc.GetAmount(), 2 * 10 * 7);
    EXPECT_DOUBLE_EQ(l->GetTime()->GetAmount(), 2 * 10 * 7);
    l->SetParameterType(TParameterType::ptAmount); // the second type counts only after a first
    EXPECT_DOUBLE_EQ(calc.GetAmount(), 2);

    // The base time uses the line's own amount, not the converted one.
    const double weekly = 200 * 2 * (1 / (250.0 / 52));
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), weekly);
    m->SetRoomGrp(roomGroup(20));
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), weekly * 1.2);
    method->SetWorkType(TWorkType::wtService);
    EXPECT_DOUBLE_EQ(timeIn(calc, P::ptPeriod1), weekly);
    method->SetWorkType(TWorkType::wtCleaning);

    // Daily lines count only where the model includes daily frequencies.
    TBaseRelation *daily = line(m, F::fptDaily, 1);
    TBasisModelCalculation dailyCalc(daily, m);
    EXPECT_GT(timeIn(dailyCalc, P::ptPeriod1), 0);
    m->SetIDFIP1(false);
    EXPECT_EQ(timeIn(dailyCalc, P::ptPeriod1), 0);
    EXPECT_GT(timeIn(calc, P::ptPeriod1), 0); // the weekly line still counts
}

} // namespace
} // namespace kv::test
