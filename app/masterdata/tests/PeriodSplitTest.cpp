// The figures behind the periods window and the frequency parting of basis sets, without windows.

#include "app/masterdata/FreqSplit.h"
#include "app/masterdata/PeriodSplit.h"

#include "domain/timestandards/tests/TimeStandardFixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using periods::ComputeSplit;
using P = TPeriodType;

constexpr P P1 = P::ptPeriod1, P2 = P::ptPeriod2, P3 = P::ptPeriod3, No = P::ptNone;

TEST(PeriodSplit, DaysPerCycleAndYearFollowTheWeekdaysAndTheLength)
{
    struct Case {
        std::array<P, 7> Weekdays;
        int Length;
        double P1, P2, P3, NoWork, PerYear;
    };
    const Case cases[] = {
        // Weekdays and weekend over two weeks.
        {{P1, P1, P1, P1, P1, P2, P2}, 1, 10, 4, 0, 0, 26.071428571428573},
        // No weekday in period 1: the others still count once per week of the cycle.
        {{No, No, No, No, No, P2, P2}, 1, 0, 4, 0, 10, 26.071428571428573},
        {{P1, P2, P3, No, P1, P2, P3}, 0, 2, 2, 2, 1, 52.142857142857146},
        {{P1, P1, P1, P1, P1, No, No}, 3, 20, 0, 0, 8, 13.035714285714286},
        // A stored month (no choice of the box).
        {{P1, P1, P1, P1, P1, P2, P2}, -1, 5 * 4.345238095238, 2 * 4.345238095238, 0, 0, 12},
    };
    for (const Case &c : cases) {
        const auto split = ComputeSplit(c.Weekdays, c.Length);
        SCOPED_TRACE(c.Length);
        EXPECT_DOUBLE_EQ(split.P1, c.P1);
        EXPECT_DOUBLE_EQ(split.P2, c.P2);
        EXPECT_DOUBLE_EQ(split.P3, c.P3);
        EXPECT_DOUBLE_EQ(split.NoWork, c.NoWork);
        EXPECT_DOUBLE_EQ(split.DaysPerPeriod, c.P1 + c.P2 + c.P3 + c.NoWork);
        EXPECT_DOUBLE_EQ(split.PeriodsPerYear, c.PerYear);
        EXPECT_DOUBLE_EQ(split.DaysPerYear, split.DaysPerPeriod * c.PerYear);
    }
    EXPECT_DOUBLE_EQ(ComputeSplit({P1, P1, P1, P1, P1, P2, P2}, 1).DaysPerYear, 365);
    EXPECT_DOUBLE_EQ(periods::WeeksPerCycle(periods::LengthIndexOf(TPeriodDef::pdMonth)), 4.345238095238);
}

TEST(PeriodSplit, TheNameListsPeriodsWithDaysInWholeDays)
{
    const std::array<QString, 3> names{QStringLiteral("Weekdays"), QStringLiteral("Weekend"), QStringLiteral("Night")};
    EXPECT_EQ(periods::BuildName(names, {10, 4, 0}, QStringLiteral("per 2 weeks")),
              QStringLiteral("10 Weekdays/4 Weekend - per 2 weeks"));
    EXPECT_EQ(periods::BuildName(names, {0, 8.69, 4.345}, QStringLiteral("per month")),
              QStringLiteral("8 Weekend/4 Night - per month"));
    EXPECT_EQ(periods::BuildName(names, {0, 0, 0}, QStringLiteral("per Week")), QStringLiteral(" - per Week"));
}

// A weekday/weekend profile over a year of 52 weeks, 12 months and 250 weekdays.
class FreqSplitTest : public TimeStandardTest {
protected:
    FreqSplitTest()
    {
        profile = make<TPeriodProfile>();
        profile->SetStandardData();
        year = make<TCalendarData>();
        year->SetWeeks(52);
        year->SetMonths(12);
        for (int d = 0; d < 5; ++d)
            year->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
    }
    TPeriodProfile *profile = nullptr;
    TCalendarData *year = nullptr;
};

using basissets::TFreqSplitRow;
constexpr TFreqSplitRow Weekly{1, TFreqPeriodType::fptWeekly}, Monthly{1, TFreqPeriodType::fptMonthly},
    Yearly{2, TFreqPeriodType::fptYearly}, Empty{};

TEST_F(FreqSplitTest, TheRowsAreKeptInOrderSpringBelowPeriodicTwoBelowPeriodicOne)
{
    const basissets::TFreqSplitCalc calc(profile, year);
    struct Case {
        std::array<TFreqSplitRow, 3> In, Out;
        bool Replaced;
    };
    const Case cases[] = {
        {{Monthly, Weekly, Empty}, {Monthly, Monthly, Empty}, true},      // periodic 2 above periodic 1
        {{Weekly, Monthly, Weekly}, {Weekly, Monthly, Monthly}, true},    // spring above periodic 2
        {{Monthly, Empty, Weekly}, {Monthly, Empty, Monthly}, true},      // spring above periodic 1
        {{Weekly, Monthly, Yearly}, {Weekly, Monthly, Yearly}, false},    // in order
        // An empty periodic 1 empties periodic 2; spring then has nothing to compare with.
        {{Empty, Weekly, Weekly}, {Empty, Empty, Weekly}, true},
    };
    for (const Case &c : cases) {
        auto rows = c.In;
        EXPECT_EQ(calc.Limit(rows), c.Replaced);
        EXPECT_EQ(rows, c.Out);
    }
}

TEST_F(FreqSplitTest, RoundsAreRaisedToTheFrequencyPerYearAndAllZeroWithoutCalendarData)
{
    const basissets::TFreqSplitCalc calc(profile, year);
    EXPECT_DOUBLE_EQ(calc.PerYear(Monthly), 12);
    EXPECT_DOUBLE_EQ(calc.PerYear(Weekly), 52);
    EXPECT_DOUBLE_EQ(calc.CheckRounds(2, Monthly), 12);
    EXPECT_DOUBLE_EQ(calc.CheckRounds(20, Monthly), 20);
    EXPECT_DOUBLE_EQ(calc.CheckRounds(3, Empty), 3);

    const basissets::TFreqSplitCalc bare(profile, nullptr);
    for (const TFreqSplitRow &row : {Weekly, Monthly, Yearly})
        EXPECT_EQ(bare.PerYear(row), 0);
    EXPECT_EQ(bare.CheckRounds(0, Weekly), 0);
    const basissets::TFreqSplitCalc noProfile(nullptr, year);
    EXPECT_EQ(noProfile.PerYear(Weekly), 0);
}

} // namespace
} // namespace kv::test
