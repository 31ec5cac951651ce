/*
 * Checks the calculation rules behind the week planning with plain values, without a window or a
 * database. The tests are independent of each other and go from colours and cell texts to the
 * rules for ticking days. In the click tests the result of one click is the input of the next, so
 * their order matters.
 */
#include "app/planning/CleanAndThoDays.h"
#include "app/planning/WeekPlanningRules.h"

#include "domain/timestandards/ProgramInfos.h"

#include <gtest/gtest.h>

namespace kv::planning {
namespace {

// One point on the colour scale: time used, time available and the colour expected for that pair.
struct HeatCase {
    double Used, Disp;
    TColor Expected;
};

TEST(WeekPlanningRules, FreeTimeHeatColours)
{
    // The share of used time decides: half used is green, exactly full is white, and more moves
    // towards red. The scale ends at double the time, so 5000 of 1000 looks like 2000 of 1000.
    // With no time available the colour is the same green whatever was used.
    const HeatCase cases[] = {
        {500, 1000, RgbColor(108, 255, 102)}, {850, 1000, RgbColor(182, 255, 178)}, {1000, 1000, clWhite},
        {1500, 1000, RgbColor(254, 208, 148)}, {2000, 1000, RgbColor(254, 126, 103)},
        {5000, 1000, RgbColor(254, 126, 103)}, {0, 0, RgbColor(109, 255, 102)}, {700, 0, RgbColor(109, 255, 102)},
    };
    for (const HeatCase &c : cases)
        EXPECT_EQ(FreeTimeColour(c.Used, c.Disp), c.Expected) << c.Used << " of " << c.Disp;
    EXPECT_EQ(ClassicFreeColour(0), clWhite);
    EXPECT_EQ(ClassicFreeColour(-1), ColourRed);
    // Grey without saturation, inputs above the scale cut.
    EXPECT_EQ(HlsToRgb(0, 120, 0), RgbColor(128, 128, 128));
    EXPECT_EQ(HlsToRgb(300, 300, 300), clWhite);
}

TEST(WeekPlanningRules, RoomRowShowsExcessOverLightestDay)
{
    // The lightest day is the smallest one above zero, here 120. The 300 therefore shows an excess
    // of 300 - 120 = 180, while the day with 0 stays 0 and does not become the basis.
    const auto cells = RoomRowCells({120, 0, 300}, false);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0].Excess);
    EXPECT_EQ(cells[0].Value, 120);
    EXPECT_FALSE(cells[1].Excess);
    EXPECT_EQ(cells[1].Value, 0);
    EXPECT_TRUE(cells[2].Excess);
    EXPECT_EQ(cells[2].Value, 180);
    for (const TRoomCell &c : RoomRowCells({120, 0, 300}, true))
        EXPECT_FALSE(c.Excess);
    EXPECT_EQ(RoomExcessText(QStringLiteral("1:00")), QStringLiteral("+ 1:00"));
    EXPECT_EQ(RoomExcessText(QStringLiteral("100:00")), QStringLiteral("+100:00"));
}

TEST(WeekPlanningRules, SmallHelpers)
{
    EXPECT_EQ(AreaPerHour(100, 0), 0);
    EXPECT_DOUBLE_EQ(AreaPerHour(100, 12000), 50);
    int size = 8;
    // The size goes round from 8 to 9, 7 and back to 8. A size outside this range, such as 12,
    // restarts at 7.
    for (int expected : {9, 7, 8}) {
        size = NextSumsFontSize(size);
        EXPECT_EQ(size, expected);
    }
    EXPECT_EQ(NextSumsFontSize(12), 7);
    // This is a Monday, and its ISO week is already week 1 of 2025. The Tuesday after it gets no
    // caption.
    EXPECT_EQ(WeekCaption(EncodeDate(2024, 12, 30)), QStringLiteral("Week 1"));
    EXPECT_EQ(WeekCaption(EncodeDate(2024, 12, 31)), QString());
}

TEST(WeekPlanningRules, FrequencyRowCells)
{
    const std::array<bool, 7> allDays{true, true, true, true, true, true, true};
    // Every second week: 14 days to choose from.
    const int cycle = FreqRowCycle(7, -2);
    EXPECT_EQ(cycle, 14);
    auto kinds = FreqRowCellKinds(TFreqPeriodType::fptWeekly, cycle, allDays);
    for (int i = 1; i <= 31; ++i)
        EXPECT_EQ(kinds[std::size_t(i - 1)], i <= 14 ? TFreqCellKind::Editable : TFreqCellKind::ProtectedGrey) << i;
    // Daily once: nothing to choose.
    for (TFreqCellKind k : FreqRowCellKinds(TFreqPeriodType::fptDaily, FreqRowCycle(1, 1), allDays))
        EXPECT_EQ(k, TFreqCellKind::ProtectedGrey);
    // Weekdays only: weekends hidden, a daily cycle counts plan days only.
    const std::array<bool, 7> weekdays{true, true, true, true, true, false, false};
    kinds = FreqRowCellKinds(TFreqPeriodType::fptDaily, 5, weekdays);
    // Index 5 is day 6, a Saturday, and hidden. Index 4 is Friday, the fifth plan day and the last
    // in the cycle. Index 7 is the next Monday, the sixth plan day, and so already protected.
    EXPECT_EQ(kinds[5], TFreqCellKind::HiddenGrey);
    EXPECT_EQ(kinds[4], TFreqCellKind::Editable);
    EXPECT_EQ(kinds[7], TFreqCellKind::ProtectedGrey);
}

TEST(WeekPlanningRules, FrequencyClicks)
{
    // Clicked days count from 1 and TDay from 0, so day 5 becomes TDay(4). A frequency of -2 has
    // room for one mark.
    TDays marked = ApplyFreqClick({}, -2, 3, true);
    marked = ApplyFreqClick(marked, -2, 5, true);
    TDays only;
    only.Include(TDay(4));
    EXPECT_EQ(marked, only) << "a second tick replaces the first";
    marked = ApplyFreqClick(marked, 2, 1, true);
    EXPECT_EQ(marked.Count(), 2);
    EXPECT_EQ(ApplyFreqClick(marked, 2, 1, false), only);
    // Day 0 is no real day: unticking it clears all marks.
    EXPECT_TRUE(ApplyFreqClick(marked, 2, 0, false).Empty());
}

TEST(WeekPlanningRules, DayClicks)
{
    TCleanAndThoDays pattern;
    TPgmCode code;
    // Two cleaning days and one thorough floor day are allowed, which sets the limits for the
    // clicks below. Row 0 holds the cleaning days, row 1 the thorough floor days, and days count
    // from 0.
    code.SetDays(2);
    code.SetThoFlo(1);
    code.SetThoInv(-1);
    pattern.SetPgmCode(&code);
    ApplyDayClick(pattern, 1, 0, true);
    EXPECT_TRUE(pattern.ThoFloDays.Empty()) << "a thorough day needs a cleaning day";
    ApplyDayClick(pattern, 0, 0, true);
    ApplyDayClick(pattern, 0, 2, true);
    ApplyDayClick(pattern, 1, 0, true);
    ApplyDayClick(pattern, 1, 2, true);
    EXPECT_EQ(pattern.ThoFloDays.Count(), 1) << "a full thorough row takes no more";
    EXPECT_TRUE(pattern.CleaningDaysValid());
    // Day 0 carries the one thorough day, so removing its cleaning day has to empty that row as
    // well.
    ApplyDayClick(pattern, 0, 0, false);
    EXPECT_TRUE(pattern.ThoFloDays.Empty()) << "unticking a cleaning day takes its thorough days";
}

TEST(WeekPlanningRules, TimeGridColours)
{
    TPeriodTypes basis, trim, both;
    basis.Include(TPeriodType::ptPeriod1);
    trim.Include(TPeriodType::ptPeriod1Trim);
    both = basis + trim;
    // The first set is compared with the other two. Here they cover it between them; below, the
    // second covers it fully, then partly, then the third does, and at last neither, which gives
    // white.
    EXPECT_EQ(TaskColour(LevelTaskFlags(both, basis, trim)), 8421631);
    EXPECT_EQ(TaskColour(LevelTaskFlags(basis, basis, {})), clLime);
    EXPECT_EQ(TaskColour(LevelTaskFlags(both, basis, {})), ColourLightGreen);
    EXPECT_EQ(TaskColour(LevelTaskFlags(basis, {}, basis)), ColourLightRed);
    EXPECT_EQ(TaskColour(LevelTaskFlags(basis, {}, {})), clWhite);
}

} // namespace
} // namespace kv::planning
