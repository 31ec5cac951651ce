/*
 * Checks how often work falls on a day, as the calculation model answers it for a frequency kind,
 * a period state and a count. The tests set calendar, programme codes, supplements and factors on
 * the fixture's model and send most questions through one helper, which returns occurrences and
 * extra occurrences both with and without factors. The expected numbers rest on a calendar of 250
 * days, 52 weeks and 12 months and on a first period of five days. Settings stay on the model
 * within a test, so later expectations build on the earlier setters and their order matters.
 */
#include "app/calc/tests/CalcFixture.h"

namespace kv::test {
namespace {

using K = TFreqPeriodType;
using O = TObjectType;
using S = TPeriodType;
using PT = TParameterType;
using MF = TModelFloorType;

class Occurrences : public CalcTest {
protected:
    // Every test starts with the calendar in place; the divisors 250 and 250 / 52 in the
    // expectations come from it.
    Occurrences() { withCalendar(model); }

    struct Result {
        // o and e are the occurrences and extra occurrences after the factors, rawO and rawE the
        // same two before them.
        double o = 0, e = 0, rawO = 0, rawE = 0;
    };
    Result occurrences(const calc::TCalcModel &Model, K Kind, S State, double Count, O Type = O::otInventory,
                       MF Floor = MF::mftNo, TWorkType Work = TWorkType::wtCleaning)
    {
        Result r;
        // Only o is the return value; the call fills e, rawO and rawE through its last three
        // arguments.
        r.o = Model.CalcPeriodOccurrences(Kind, State, Count, Type, Work, PT::ptAmount, PT::ptAmount, false, Floor, r.e,
                                          r.rawO, r.rawE);
        return r;
    }
    Result occurrences(K Kind, S State, double Count, O Type = O::otInventory, MF Floor = MF::mftNo)
    {
        return occurrences(model, Kind, State, Count, Type, Floor);
    }
};

// The work-plan model counts daily frequencies in the periodic states.
class WorkPlanModel : public calc::TCalcModel {
public:
    bool IsWorkPlanModel() const override { return true; }
};

TEST_F(Occurrences, ValuesPerDayOfTheYear)
{
    struct Case {
        K kind;
        double count, perDay;
    };
    // A week has 250 / 52 = 4.81 days, so twice weekly is 2 / 4.81 = 0.416 a day. A negative count
    // divides: -2 is once in two weeks, 0.5 / 4.81 = 0.104. Daily work stops at 1 a day whatever
    // the count, and the plain trim kinds give 0, because their work is counted as extra
    // occurrences.
    for (const Case &c : {Case{K::fptWeekly, 2, 2 / (250.0 / 52)}, Case{K::fptWeekly, -2, 0.5 / (250.0 / 52)},
                          Case{K::fptDaily, 3, 1}, Case{K::fptDaily, -2, 0.5}, Case{K::fptPeriod, 4, 4},
                          Case{K::fptYearly, 5, 5 / 250.0}, Case{K::fptMonthly, 1, 12 / 250.0},
                          Case{K::fpt14Days, 1, 26 / 250.0}, Case{K::fptNoPeriodType, 0, 0},
                          Case{K::fptNoPeriodType, -3, 0}, Case{K::fptNoPeriodType, 25, 0.1},
                          Case{K::fptPeriodic2, 3, 3}, Case{K::fptTrim, 3, 0}, Case{K::fptTrim5, 3, 0},
                          Case{K::fptDailyTrim, 2, 1}, Case{K::fptDailyTrim, -2, 1},
                          Case{K::fptWeeklyThorough, 1, 52 / 250.0}, Case{K::fptPeriodThorough, 1, 52 / 250.0},
                          Case{K::fptMonthlyLight, 2, 24 / 250.0}})
        EXPECT_DOUBLE_EQ(model.GetDailyFrequency(c.kind, c.count), c.perDay) << int(c.kind) << " " << c.count;
    EXPECT_NEAR(model.GetDailyFrequency(K::fptWeekly, 2), 0.416, 1e-12);
    EXPECT_NEAR(model.GetDailyFrequency(K::fptWeekly, -2), 0.104, 1e-12);

    calc::TCalcModel bare; // no period profile
    // The same question gives 4 on the fixture's model; without a profile the answer is 0 instead
    // of a failure.
    EXPECT_EQ(bare.GetDailyFrequency(K::fptPeriod, 4), 0);
    EXPECT_EQ(occurrences(bare, K::fptPeriodic1, S::ptPeriodic1, 2).o, 0);
}

// The department supplements kept with the lookups belong to the department, not to its slot: a
// model whose departments change between calculations answers as one that keeps nothing.
TEST_F(Occurrences, KeptDepartmentSupplementsFollowTheDepartments)
{
    const auto department = [this](double Inventory, double Floor) {
        auto *d = make<TDepartment>();
        // Inventory and floor get different percentages, so a value kept for the wrong object type
        // shows up as well as one kept for the wrong department.
        d->GetWTSPInfo()->SetInventory(Inventory);
        d->GetWTSPInfo()->SetFloor(Floor);
        return d;
    };
    TDepartment *a = department(20, 10), *b = department(5, 0), *c = department(0, 40);
    using TSlots = std::array<TDepartment *, 10>;
    TSlots aAndJ{};
    aAndJ[0] = a;
    aAndJ[9] = b;
    // Slots left out of a list are null. The cases move one department to another slot, use one
    // twice, empty all slots, fill the first and last, and come back to {b} after other
    // combinations, so a value remembered by slot would give a wrong answer somewhere.
    const TSlots cases[] = {{a}, {b}, {nullptr, a}, {a, b}, {b, a, c}, {c, c}, {}, aAndJ, {b}, {a, b, c}};
    const auto set = [this](const TSlots &Slots) {
        // All ten slots are written, nulls included, so no department of the previous case stays
        // behind.
        model.SetDepartmentA(Slots[0]);
        model.SetDepartmentB(Slots[1]);
        model.SetDepartmentC(Slots[2]);
        model.SetDepartmentD(Slots[3]);
        model.SetDepartmentE(Slots[4]);
        model.SetDepartmentF(Slots[5]);
        model.SetDepartmentG(Slots[6]);
        model.SetDepartmentH(Slots[7]);
        model.SetDepartmentI(Slots[8]);
        model.SetDepartmentJ(Slots[9]);
    };
    const auto answers = [this] {
        std::vector<double> v;
        for (O type : {O::otInventory, O::otFloor, O::otWall})
            v.push_back(occurrences(K::fptWeekly, S::ptPeriod1, 2, type).o);
        return v;
    };
    // The reference answers are taken before keeping is switched on, so they cannot come from kept
    // values.
    std::vector<std::vector<double>> fresh;
    for (const TSlots &departments : cases) {
        set(departments);
        fresh.push_back(answers());
    }
    // The supplements must really change the answers, or the comparisons below would pass without
    // proving anything: a differs from b, and a in slot B differs from no department.
    ASSERT_NE(fresh[0], fresh[1]);
    ASSERT_NE(fresh[2], fresh[6]);

    model.SetKeepLookups(true);
    // Keeping stays on through both rounds, so the second one meets departments whose supplements
    // were already looked up in the first.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            set(cases[i]);
            EXPECT_EQ(answers(), fresh[i]) << round << ' ' << i;
        }
    model.SetKeepLookups(false);

    // Forgotten with the lookups: a supplement changed afterwards counts.
    set(cases[0]);
    model.SetKeepLookups(true);
    const std::vector<double> before = answers();
    model.SetKeepLookups(false);
    // The change from 20 to 30 is made while keeping is off. Switching it on again must not bring
    // back a value looked up with 20.
    a->GetWTSPInfo()->SetInventory(30);
    const std::vector<double> changed = answers();
    EXPECT_NE(changed, before);
    model.SetKeepLookups(true);
    EXPECT_EQ(answers(), changed);
    model.SetKeepLookups(false);
    set({});
}

TEST_F(Occurrences, KindsInThePeriodStates)
{
    struct Case {
        K kind;
        S state;
        double count, o, e;
    };
    // Daily work above once splits: 3 gives one occurrence and two extra. Trim work goes wholly to
    // the extra side, where a count of 0 or -4 still counts as 1. A count per period is spread
    // over the five days of period 1, so 2 gives 0.4. Most kinds give 0 in a periodic state, while
    // the periodic kind counts its own number there, and -4 means a quarter.
    for (const Case &c : {
             Case{K::fptWeekly, S::ptPeriod1, 2, 2 / (250.0 / 52), 0},
             Case{K::fptWeekly, S::ptPeriod1, -2, 0.5 / (250.0 / 52), 0},
             Case{K::fptWeekly, S::ptPeriodic1, 2, 0, 0},
             Case{K::fptDaily, S::ptPeriod1, 3, 1, 2},
             Case{K::fptDaily, S::ptPeriod1, -2, 0.5, 0},
             Case{K::fptDaily, S::ptPeriodic2, 3, 0, 0},
             Case{K::fptDailyTrim, S::ptPeriod1, 2, 1, 2},
             Case{K::fptTrim, S::ptPeriod1, 3, 0, 3},
             Case{K::fptTrim, S::ptPeriod1, 0, 0, 1},
             Case{K::fptTrim8, S::ptPeriod2, -4, 0, 1},
             Case{K::fptTrim3, S::ptPeriodic1, 3, 0, 0},
             Case{K::fptPeriod, S::ptPeriod1, 2, 2 / 5.0, 0},
             Case{K::fptPeriod, S::ptPeriodic1, 2, 0, 0},
             Case{K::fptPeriodic1, S::ptPeriodic1, 2, 2, 0},
             Case{K::fptPeriodic1, S::ptPeriod3, -4, 0.25, 0},
             Case{K::fptSpring, S::ptPeriod1Trim, 1, 1, 0},
             Case{K::fptNoPeriodType, S::ptPeriod1, 5, 5 / 250.0, 0},
             Case{K::fptNoPeriodType, S::ptPeriod3, 5, 0, 0}, // period 3 has no days
             Case{K::fptYearly, S::ptPeriod1, 1, 1 / 250.0, 0},
         }) {
        const Result r = occurrences(c.kind, c.state, c.count);
        EXPECT_DOUBLE_EQ(r.o, c.o) << int(c.kind) << " in " << int(c.state) << " x " << c.count;
        EXPECT_DOUBLE_EQ(r.e, c.e) << int(c.kind) << " in " << int(c.state) << " x " << c.count;
        EXPECT_EQ(r.rawO, r.o); // no factor applies
        EXPECT_EQ(r.rawE, r.e);
    }

    // Only the work-plan model counts a daily frequency in a periodic state.
    WorkPlanModel workPlan;
    // This is a separate model, so it needs its own calendar. The question is the one that gave 0
    // and 0 in the table above.
    withCalendar(workPlan);
    const Result wp = occurrences(workPlan, K::fptDaily, S::ptPeriodic2, 3);
    EXPECT_EQ(wp.o, 1);
    EXPECT_EQ(wp.e, 2);
}

TEST_F(Occurrences, ProgrammeCodesGiveTheCleaningDayFactor)
{
    // Three cleaning days of five: daily work happens on 3/5 of the period's days.
    model.SetP1Days(3);
    EXPECT_DOUBLE_EQ(model.GetCleaningDayFactor(O::otInventory, S::ptPeriod1, K::fptDaily), 0.6);
    // The factor scales both sides: 1 occurrence becomes 0.6 and 2 extra become 1.2.
    const Result trim = occurrences(K::fptDailyTrim, S::ptPeriod1, 2);
    EXPECT_DOUBLE_EQ(trim.o, 0.6);
    EXPECT_DOUBLE_EQ(trim.e, 1.2);
    EXPECT_DOUBLE_EQ(occurrences(K::fptTrim, S::ptPeriod1, 0).e, 0.6);

    // A thorough-inventory code "none" stops inventory work in period 1, not floor work.
    model.SetP1ThoInv(-2);
    EXPECT_EQ(occurrences(K::fptWeekly, S::ptPeriod1, 2, O::otInventory).o, 0);
    // Wall work follows the inventory code here.
    EXPECT_EQ(occurrences(K::fptWeekly, S::ptPeriod1, 2, O::otWall).o, 0);
    EXPECT_GT(occurrences(K::fptWeekly, S::ptPeriod1, 2, O::otFloor).o, 0);
    // A days code of 0 stops every object type.
    model.SetP1ThoInv(-1);
    // The inventory code has just gone back to -1, so the zeros below come from the days code
    // alone.
    model.SetP1Days(0);
    for (O type : {O::otInventory, O::otFloor, O::otWindow, O::otAllObjects})
        EXPECT_EQ(occurrences(K::fptWeekly, S::ptPeriod1, 2, type).o, 0) << int(type);
    EXPECT_EQ(model.GetCleaningDayFactor(O::otFloor, S::ptPeriod1Trim, K::fptTrim), 0);
    EXPECT_EQ(model.GetCleaningDayFactor(O::otAllObjects, S::ptPeriod1, K::fptWeeklyThorough), 0);
    // The codes of period 1 do not reach a periodic state, where the factor stays 1.
    EXPECT_EQ(model.GetCleaningDayFactor(O::otAllObjects, S::ptPeriodic1, K::fptWeekly), 1);
}

TEST_F(Occurrences, DailyFrequenciesCanBeLeftOutOfAPeriod)
{
    model.SetP2Days(2);
    model.SetP2ThoFlo(1); // thorough floor on one of the two weekend days
    model.SetInclDailyFreqsP2(false);
    // With daily frequencies left out, daily, daily-thorough and trim work all vanish from
    // ordinary rows.
    EXPECT_EQ(occurrences(K::fptDaily, S::ptPeriod2, 1, O::otFloor).o, 0);
    EXPECT_EQ(occurrences(K::fptDailyThorough, S::ptPeriod2, 1, O::otFloor).o, 0);
    EXPECT_EQ(occurrences(K::fptTrim, S::ptPeriod2, 1, O::otFloor).e, 0);
    // Rows of the model floor still count their daily-thorough and trim work.
    EXPECT_DOUBLE_EQ(occurrences(K::fptDailyThorough, S::ptPeriod2, 1, O::otFloor, MF::mftThoroughMet1P2).o, 0.5);
    EXPECT_DOUBLE_EQ(occurrences(K::fptTrim, S::ptPeriod2, 1, O::otFloor, MF::mftTrimMet1P2).e, 1);
    model.SetInclDailyFreqsP2(true);
    EXPECT_DOUBLE_EQ(occurrences(K::fptDaily, S::ptPeriod2, 1, O::otFloor).o, 1);
    EXPECT_DOUBLE_EQ(occurrences(K::fptDailyThorough, S::ptPeriod2, 3, O::otFloor).o, 0.5);
    // Only the first occurrence is scaled by the one thorough day in two: a count of 3 gives 0.5,
    // but the two extra stay 2.
    EXPECT_DOUBLE_EQ(occurrences(K::fptDailyThorough, S::ptPeriod2, 3, O::otFloor).e, 2);
}

TEST_F(Occurrences, ThoroughAndLightKinds)
{
    model.SetP1Days(5);
    model.SetP1ThoInv(1);
    const double weekly = occurrences(K::fptWeeklyThorough, S::ptPeriod1, 2).o;
    EXPECT_DOUBLE_EQ(weekly, 2 / (250.0 / 52));
    EXPECT_DOUBLE_EQ(occurrences(K::fptPeriodThorough, S::ptPeriod1, 2).o, weekly); // a week's period
    // Five cleaning days less one thorough day leave four light ones, hence 4 per week here and 4
    // / 5 = 0.8 for the daily factor below.
    EXPECT_DOUBLE_EQ(occurrences(K::fptWeeklyLight, S::ptPeriod1, 1).o, 4 / (250.0 / 52));
    EXPECT_DOUBLE_EQ(model.GetCleaningDayFactor(O::otInventory, S::ptPeriod1, K::fptDailyLight), 0.8);

    // A two-weeks period: period-thorough is half the weekly-thorough raw value, with the
    // factor chain applied once.
    profile->SetPeriodDef(TPeriodDef::pd2weeks);
    model.SetFactorInv(150);
    // In numbers: 0.416 / 2 = 0.208 raw, and 0.208 * 1.5 = 0.312 with the inventory factor.
    // Applying the factor twice would give 0.468.
    const Result periodThorough = occurrences(K::fptPeriodThorough, S::ptPeriod1, 2);
    EXPECT_DOUBLE_EQ(periodThorough.rawO, weekly / 2);
    EXPECT_DOUBLE_EQ(periodThorough.o, weekly / 2 * 1.5);
    // Once a week is at most once a day.
    model.SetFactorInv(100);
    // The inventory factor is back at 100, so the expected 1 is the bare limit with no factor in
    // it.
    model.SetP1ThoInv(30);
    EXPECT_EQ(occurrences(K::fptWeeklyThorough, S::ptPeriod1, 1).o, 1);
}

TEST_F(Occurrences, TheFactorChain)
{
    model.SetFactorInv(150);
    model.SetWorkSpeedCleaning(120);
    // Work speed divides: 120 gives 100 / 120. So 0.416 * 1.5 / 1.2 = 0.52, while the raw value
    // stays 0.416.
    const Result r = occurrences(K::fptWeekly, S::ptPeriod1, 2);
    EXPECT_DOUBLE_EQ(r.rawO, 2 / (250.0 / 52));
    EXPECT_DOUBLE_EQ(r.o, r.rawO * 1.5 * 100 / 120);

    // Every further factor multiplies occurrences and extra occurrences alike.
    auto *group = make<TRoomGrp>();
    group->GetWTSPInfo()->SetInventory(10);
    model.SetRoomGrp(group);
    auto *department = static_cast<TDepartment *>(TBaseObject::CreateInstance(TDepartment::StaticClassInfo(), nullptr, 0));
    department->GetWTSPInfo()->SetInventory(20);
    model.SetDepartmentB(department);
    model.SetPersSuppCleaning(5);
    model.SetEndCalcFactorP1(2);
    model.SetEndCalcP1Active(TEndCalcFactor::ecFactor);
    // Supplements are percentages on top, so 10, 20 and 5 become 1.1, 1.2 and 1.05; the end factor
    // 2 is used as it is. The product is 3.465, giving 3.465 occurrences and 6.93 extra for a
    // daily count of 3.
    const double chain = 1.5 * 1.1 * 1.2 * (100.0 / 120) * 1.05 * 2;
    const Result daily = occurrences(K::fptDaily, S::ptPeriod1, 3);
    EXPECT_DOUBLE_EQ(daily.o, chain);
    EXPECT_DOUBLE_EQ(daily.e, 2 * chain);
    EXPECT_EQ(daily.rawE, 2);

    // Switched-off factors and another work type leave them out.
    model.SetIncludeFactorWorkspeed(false);
    model.SetIncludeFactorPersSupp(false);
    model.SetIncludeFactorEndCalc(false);
    EXPECT_DOUBLE_EQ(occurrences(K::fptDaily, S::ptPeriod1, 1).o, 1.5 * 1.1 * 1.2);
    // Technical work keeps the department's 1.2 but not the room group's 1.1, so 1.98 becomes 1.8.
    EXPECT_DOUBLE_EQ(occurrences(model, K::fptDaily, S::ptPeriod1, 1, O::otInventory, MF::mftNo, TWorkType::wtTechnical).o,
                     1.5 * 1.2);
    model.SetIncludeFactorWorkspeed(true);
    // The work speed factor had to be switched on again for this to count; a speed of 0 then gives
    // 0 occurrences, not a division by zero.
    model.SetWorkSpeedTechnical(0);
    EXPECT_EQ(occurrences(model, K::fptDaily, S::ptPeriod1, 1, O::otInventory, MF::mftNo, TWorkType::wtTechnical).o, 0);
}

TEST_F(Occurrences, PeriodicSplitDropsRepeatedValues)
{
    // Per year the split gives 12 for periodic 1, 2 for periodic 2 and 12 for spring. Where a
    // periodic value equals spring, spring keeps it and the periodic one becomes 0.
    auto *basis = make<TBasisSet>();
    basis->SetFreqSplitFreqPeriodTypePeriodic1(K::fptMonthly);
    basis->SetFreqSplitMultiplyDividePeriodic1(1);
    basis->SetFreqSplitFreqPeriodTypePeriodic2(K::fptYearly);
    basis->SetFreqSplitMultiplyDividePeriodic2(2);
    basis->SetFreqSplitFreqPeriodTypeSpring(K::fptMonthly);
    basis->SetFreqSplitMultiplyDivideSpring(1);
    basis->SetRoundsPerYearPeriodic2(6);
    model.SetPeriodicSplit(basis);
    EXPECT_EQ(model.GetSplitFactorPeriodic1(), 0); // equal to spring
    EXPECT_DOUBLE_EQ(model.GetSplitFactorPeriodic2(), 2 / 250.0);
    EXPECT_DOUBLE_EQ(model.GetSplitFactorSpringClean(), 12 / 250.0);
    EXPECT_EQ(basis->GetRoundsPerYearPeriodic1(), 0);
    EXPECT_EQ(basis->GetRoundsPerYearPeriodic2(), 6); // above the 2 its split implies
    // No rounds were set for spring, so its 12 comes from the split.
    EXPECT_DOUBLE_EQ(basis->GetRoundsPerYearSpring(), 12);
    // The rounds factor uses the 6 rounds, 0.024 a day, while the split factor above stays at 2 /
    // 250 = 0.008.
    EXPECT_DOUBLE_EQ(model.GetRoundsPerYearFactorPeriodic2(), 6 / 250.0);
    EXPECT_DOUBLE_EQ(model.GetRoundsPerYearFactorSpringClean(), 12 / 250.0);

    basis->SetFreqSplitFreqPeriodTypePeriodic2(K::fptMonthly);
    basis->SetFreqSplitMultiplyDividePeriodic2(1);
    basis->SetFreqSplitMultiplyDividePeriodic1(2);
    // Now periodic 1 stands for 24 a year and periodic 2 for 12, the same as spring, so this time
    // periodic 2 gives way.
    model.SetPeriodicSplit(basis);
    EXPECT_DOUBLE_EQ(model.GetSplitFactorPeriodic1(), 24 / 250.0);
    EXPECT_EQ(model.GetSplitFactorPeriodic2(), 0); // equal to spring
    EXPECT_DOUBLE_EQ(model.GetSplitFactorSpringClean(), 12 / 250.0);

    // A null basis set clears the split factors and the rounds factors taken from the previous
    // one.
    model.SetPeriodicSplit(nullptr);
    EXPECT_EQ(model.GetSplitFactorSpringClean(), 0);
    EXPECT_EQ(model.GetRoundsPerYearFactorPeriodic2(), 0);
}

} // namespace
} // namespace kv::test
