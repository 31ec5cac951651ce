// Period definitions: the factors from an average daily value to the shown step and the
// notification of the linked settings.
#include "app/components/values/ShowPeriod.h"

#include <gtest/gtest.h>

#include <memory>

namespace kv::components {
namespace {

using P = TPeriodType;
using C = TCalcPeriod;

// A week profile with 5 days of period 1, 2 of period 2, the year of 52 weeks and 12 months.
std::unique_ptr<TZVRShowPeriod> FilledDefinitions()
{
    auto p = std::make_unique<TZVRShowPeriod>();
    p->SetPeriod1Days(5);
    p->SetPeriod2Days(2);
    // The figures fit each other: 5 × 52 = 260 and 2 × 52 = 104. Period 3 is left at 0 days to
    // give a factor of 0.
    p->SetPeriod1DaysPerYear(260);
    p->SetPeriod2DaysPerYear(104);
    p->SetPeriod3DaysPerYear(0);
    p->SetWeeksPerYear(52);
    p->SetMonthsPerYear(12);
    p->SetRoundsPerYearPeriodic1(26);
    p->SetPeriod1CleaningDays(3);
    return p;
}

// Counts its calls, so that a test can tell a change that was passed on from one that was ignored.
class CountingClient : public TPeriodClient {
public:
    void RefreshDisplays() override { ++Refreshes; }
    int Refreshes = 0;
};

TEST(ShowPeriod, FactorsOfEveryStep)
{
    auto p = FilledDefinitions();
    struct Case {
        C Step;
        P Type;
        double Factor;
    };
    // Steps of weeks multiply the days of a week, 5 × 2 = 10 and 2 × 4 = 8. Longer steps divide
    // the days of a year, 260 / 12, 260 / 4 = 65 and 104 / 2 = 52. Cleaning days divide the week
    // by the 3 cleaning days.
    const Case cases[] = {
        {C::cpDay, P::ptPeriod1, 1},         {C::cpWeek, P::ptPeriod1, 5},
        {C::cp2Weeks, P::ptPeriod1, 10},     {C::cp4Weeks, P::ptPeriod2, 8},
        {C::cpMonth, P::ptPeriod1, 260.0 / 12}, {C::cpQuarterYear, P::ptPeriod1, 65},
        {C::cpHalfYear, P::ptPeriod2, 52},   {C::cpYear, P::ptPeriod1Trim, 260},
        {C::cpYear, P::ptPeriod2Trim5, 104}, // type 19: a trim round of period 2
        {C::cpOwnerPeriod, P::ptPeriod1, 5}, {C::cpWeek, P::ptNone, 0},
        {C::cpWeek, P::ptPeriod3, 0},        {C::cpCleaningDays, P::ptPeriod1, 5.0 / 3},
        {C::cpCleaningDays, P::ptPeriod2, 0}, // cleaning-day code 0
        {C::cpCleaningDays, P::ptPeriodic1, 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(p->GetCalcPeriodFactor(c.Step, c.Type), c.Factor) << Ord(c.Step) << "/" << Ord(c.Type);
    EXPECT_DOUBLE_EQ(p->GetWeekFactor(P::ptNone), 0);
    // 26 rounds over 52 weeks make half a round a week. A type that is not periodic gives 1.
    EXPECT_DOUBLE_EQ(p->GetPeriodicWeekFactor(P::ptPeriodic1), 0.5);
    EXPECT_DOUBLE_EQ(p->GetPeriodicWeekFactor(P::ptPeriod1), 1);
    // The owner period counted as a week in the table above, with a factor of 5; as a month it
    // gives the month's factor.
    p->SetOwnerPeriodDef(TPeriodDef::pdMonth);
    EXPECT_DOUBLE_EQ(p->GetCalcPeriodFactor(C::cpOwnerPeriod, P::ptPeriod1), 260.0 / 12);
}

TEST(ShowPeriod, EmptyDefinitionsAndZeroDivisorsGiveZero)
{
    TZVRShowPeriod empty;
    EXPECT_EQ(empty.GetShownCalcPeriod(), C::cpOwnerPeriod);
    for (int c = 0; c < EnumCount<C>; ++c) {
        const C step = EnumValue<C>(c);
        // A day is the unit of the daily value and needs no definition, so its factor is 1 even
        // when nothing has been filled in.
        const double expected = step == C::cpDay ? 1.0 : 0.0;
        EXPECT_DOUBLE_EQ(empty.GetCalcPeriodFactor(step, P::ptPeriod1), expected) << c;
    }
    auto p = FilledDefinitions();
    // The 260 days a year are still there, but a divisor of zero must give a factor of 0 and not
    // infinity.
    p->SetWeeksPerYear(0);
    p->SetMonthsPerYear(0);
    EXPECT_DOUBLE_EQ(p->GetCalcPeriodFactor(C::cp3Weeks, P::ptPeriod1), 0);
    EXPECT_DOUBLE_EQ(p->GetCalcPeriodFactor(C::cpMonth, P::ptPeriod1), 0);
    EXPECT_DOUBLE_EQ(p->GetPeriodicWeekFactor(P::ptSpring), 0);
}

TEST(ShowPeriod, ShownFactorLeavesUnscaledTypesAlone)
{
    auto p = FilledDefinitions();
    p->SetShownCalcPeriod(C::cpYear);
    EXPECT_DOUBLE_EQ(p->GetShownFactor(P::ptPeriod1), 260);
    // These types are shown as they are, whatever the step. Note the difference for ptNone:
    // GetCalcPeriodFactor gives 0, which would wipe the value out, while GetShownFactor gives 1.
    for (P t : {P::ptNone, P::ptPeriodic1, P::ptPeriodic2, P::ptSpring})
        EXPECT_DOUBLE_EQ(p->GetShownFactor(t), 1) << Ord(t);
    p->SetShownCalcPeriod(C::cpDay);
    EXPECT_DOUBLE_EQ(p->GetShownFactor(P::ptPeriod2), 1);
}

TEST(ShowPeriod, ClientsHearOfChangesOnlyAndLeaveWhenDestroyed)
{
    TZVRShowPeriod p;
    CountingClient a;
    auto b = std::make_unique<CountingClient>();
    p.AddClient(&a);
    p.AddClient(b.get());
    p.SetWeeksPerYear(52);
    // Setting the same value again must not notify anyone, so both clients stay at one refresh.
    p.SetWeeksPerYear(52);
    EXPECT_EQ(a.Refreshes, 1);
    EXPECT_EQ(b->Refreshes, 1);
    // The day amount counts only while it is the shown step.
    p.SetShownCalcDayAmount(3);
    EXPECT_EQ(a.Refreshes, 1);
    p.SetShownCalcPeriod(C::cpDayAmount);
    EXPECT_EQ(a.Refreshes, 2);
    // With the day amount as the shown step, the factor is the amount itself, including the 3 that
    // was set before the step was chosen.
    EXPECT_DOUBLE_EQ(p.GetShownFactor(P::ptPeriod1), 3);
    p.SetShownCalcDayAmount(4);
    EXPECT_EQ(a.Refreshes, 3);
    // b is destroyed without a call to RemoveClient. The next change must reach a alone and not
    // the freed client.
    b.reset();
    p.SetMonthsPerYear(12);
    EXPECT_EQ(a.Refreshes, 4);
    p.RemoveClient(&a);
    // Removing a client that is no longer in the list is allowed and does nothing.
    p.RemoveClient(&a);
    p.SetMonthsPerYear(13);
    EXPECT_EQ(a.Refreshes, 4);
}

} // namespace
} // namespace kv::components
