// The durations and estimates the recalculation windows print, and the pump's throttle and guard.
#include "app/recalc/MessagePump.h"
#include "app/recalc/RecalcController.h"
#include "app/recalc/RunTexts.h"

#include <gtest/gtest.h>

namespace kv::recalc {
namespace {

TEST(RunTexts, DurationsShowMinutesAndSecondsAndHoursFromOneHour)
{
    struct TCase {
        qint64 Ms;
        const char *MinSec;
        const char *Hundredths;
    };
    // Both formatters cut and do not round: 61'234 ms is 1 min 1 s and 234 ms, shown as 01:01:23,
    // and 3'599'990 ms stays at 59:59. A negative duration prints as zero.
    for (const TCase &c : {TCase{0, "00:00", "00:00:00"}, TCase{61'234, "01:01", "01:01:23"},
                           TCase{3'599'990, "59:59", "59:59:99"}, TCase{3'725'000, "1:02:05", "1:02:05:00"},
                           TCase{-5'000, "00:00", "00:00:00"}}) {
        EXPECT_EQ(FormatMinSec(c.Ms), QLatin1String(c.MinSec)) << c.Ms;
        EXPECT_EQ(FormatMinSecHundredths(c.Ms), QLatin1String(c.Hundredths)) << c.Ms;
    }
    EXPECT_EQ(FormatSeconds(3725), QStringLiteral("1:02:05"));
    // An estimate of days still prints.
    EXPECT_EQ(FormatSeconds(90'000), QStringLiteral("25:00:00"));
}

TEST(RunTexts, PercentIsSafeAndClamped)
{
    EXPECT_EQ(Percent(0, 0), 0);  // nothing counted (no levels, no work plans)
    EXPECT_EQ(Percent(5, 0), 0);
    EXPECT_EQ(Percent(1, 3), 33);
    EXPECT_EQ(Percent(7, 5), 100); // a position past the counted maximum
}

TEST(RunTexts, EstimatedTotalRoundsByTheBandOfTheRemainingTime)
{
    struct TCase {
        int Remaining, Total, Shown;
    };
    // A total of 123 stays as it is with 5 or 15 left, goes up to 125 with 25 left, to 130 with 45
    // and to 140 with 60. A remaining time of 1'000'000 leaves the total untouched.
    for (const TCase &c : {TCase{5, 123, 123}, TCase{15, 123, 123}, TCase{25, 123, 125}, TCase{45, 123, 130},
                           TCase{60, 123, 140}, TCase{1'000'000, 123, 123}})
        EXPECT_EQ(TRecalcController::AdjustedTotal(c.Remaining, c.Total), c.Shown) << c.Remaining;
    EXPECT_EQ(FormatSeconds(TRecalcController::AdjustedTotal(45, 123)), QStringLiteral("02:10"));
}

TEST(MessagePump, LetsMessagesThroughAtMostEvery50MsAndNotFromInsideItself)
{
    int pumped = 0;
    // Starts as true, so that a handler which does not run fails the check below.
    bool nestedRan = true;
    TMessagePump::SetHandler([&] {
        ++pumped;
        nestedRan = TMessagePump::PumpNow();
    });
    // Clears the throttle, so the first Pump passes whatever ran before.
    TMessagePump::Reset();
    EXPECT_TRUE(TMessagePump::Pump());
    EXPECT_FALSE(nestedRan);
    EXPECT_FALSE(TMessagePump::Pump()); // within 50 ms
    EXPECT_EQ(pumped, 1);
    TMessagePump::Reset();
    EXPECT_TRUE(TMessagePump::Pump());
    EXPECT_EQ(pumped, 2);
    // The handler refers to the two locals above, so it must go before they do.
    TMessagePump::SetHandler({});
}

} // namespace
} // namespace kv::recalc
