// The stopwatch for test runs against a hand-driven clock.
#include "domain/helpers/TimerTest.h"
#include "platform/ui/Ports.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Time moves only through advance: the timer asks the lambda, and the lambda reads now, so every
// expected text can be worked out exactly.
class TimerTestClock : public ::testing::Test {
protected:
    void SetUp() override { SetPromptPort(&prompts); }
    // The port holds a pointer to prompts, which dies with the fixture, so it is taken back first.
    void TearDown() override { SetPromptPort(nullptr); }
    void advance(int Milliseconds) { now = IncMilliSecond(now, Milliseconds); }

    TScriptedPrompt prompts;
    TDateTime now = EncodeDateTime(2026, 3, 2, 9, 58, 10, 250);
    // Members are built in declaration order, so now already has its value when the timer receives
    // a lambda that reads it.
    TTimerTest timer{[this] { return now; }};
};

TEST_F(TimerTestClock, StoppingWithoutLogShowsTheElapsedMinutesSecondsAndMilliseconds)
{
    timer.StartTimer(QStringLiteral("Splash"));
    // 75042 ms are 1 minute, 15 seconds and 42 ms, hence "01.15.042".
    advance(75 * 1000 + 42);
    timer.StopTimer();
    // An ASSERT, since the lines below index Shown[0] and must not run on an empty list.
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Caption, QStringLiteral("Test"));
    EXPECT_EQ(prompts.Shown[0].Type, TMsgDlgType::mtInformation);
    EXPECT_EQ(prompts.Shown[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    EXPECT_EQ(prompts.Shown[0].Text, QStringLiteral("01.15.042 <<< Elapsed Time >>>"));

    // An hour and more shows only the minutes and seconds within the hour.
    timer.StartTimer(QStringLiteral("Update"));
    // 3675 s are 1 h 1 min 15 s; the hour drops out and "01.15.000" remains.
    advance((3600 + 75) * 1000);
    EXPECT_EQ(timer.ElapsedText(), QStringLiteral("01.15.000 <<< Elapsed Time >>>"));
}

TEST_F(TimerTestClock, TheLogHoldsStartLapsTotalsAndStopAndNoBoxShows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("timing.log"));
    timer.SetLogFile(path);
    timer.StartTimer(QStringLiteral("Import"));
    advance(1500);
    timer.WriteActualTime(QStringLiteral("Layer"), true);
    advance(500);
    // Passing false keeps this lap out of the log lines, yet it still counts in the totals: Layer
    // gets 1500 + 500 = 2000 ms over 2 laps, 1000 ms on average.
    timer.WriteActualTime(QStringLiteral("Layer"), false);
    advance(250);
    timer.WriteActualTime(QStringLiteral("Block"), true);
    timer.StopTimer();
    EXPECT_TRUE(prompts.Shown.isEmpty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The clock starts at 10.250 s, so the laps fall at 11.750 and 12.500 and the whole run takes
    // 2.250 s. The two empty strings at the end come from splitting a text that ends in two
    // newlines.
    EXPECT_EQ(lines, QStringList({"Time-testing for KV-v4", "09:58:10.250 --- Timer Started --- Import",
                                  "09:58:11.750  00.01.500  Layer", "09:58:12.500  00.00.250  Block",
                                  "09:58:12.500 --- Timer Stopped ---", "00.02.250 <<< Elapsed Time >>>",
                                  "00.02.000  (2)  00.01.000  Layer", "00.00.250  (1)  00.00.250  Block", "", ""}));

    // A new start empties the totals.
    timer.StartTimer(QStringLiteral("Again"));
    EXPECT_TRUE(timer.GetTotals().isEmpty());
}

} // namespace
} // namespace kv
