/*
 * Pins down the TDateTime arithmetic and its formatting. A value is a double whose whole part
 * counts days from 1899-12-30 and whose fraction is the time of day; the tests encode such values,
 * take them apart, step them and print them. The supported range runs from 0001-01-01 to the last
 * millisecond of 9999-12-31, and much of the code checks that results outside it raise instead of
 * giving a wrong date. Formatting is checked through a table of patterns and through settings that
 * replace names and separators.
 */
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

using namespace kv;

namespace {

struct Ymd {
    int y, m, d;
};

// Gathers the three output parameters of DecodeDate so that a test can compare one part of the
// result directly. Exceptions pass through, which the tests of failing values rely on.
Ymd decode(TDateTime t)
{
    Ymd r{};
    DecodeDate(t, r.y, r.m, r.d);
    return r;
}

TEST(DateUtils, DayNumbersMatchThePascalEpoch)
{
    // Each row is used in both directions, date to number and number to date. Day 0 is 1899-12-30,
    // so 1900-01-01 is two days later and gives 2, and the day before the epoch gives -1.
    const struct {
        int y, m, d;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0}, {1900, 1, 1, 2}, {2000, 1, 1, 36526}, {2024, 2, 29, 45351}, {1899, 12, 29, -1},
        {1800, 1, 1, -36522}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        const Ymd r = decode(c.serial);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.m, c.m);
        EXPECT_EQ(r.d, c.d);
    }
    // There is no year 0, and hour 24 is not taken as another name for midnight.
    TDateTime t = 0;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, t));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, t));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, t));
    EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
}

// Two kinds of failure are kept apart: a value that is no finite number raises EInvalidOp, while a
// finite one outside the calendar raises EConvertError.
TEST(DateUtils, NoDateIsAFailureNotZeros)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {nan, inf, -inf}) {
        EXPECT_THROW(decode(v), EInvalidOp) << v;
        EXPECT_THROW(HourOf(v), EInvalidOp) << v;
        EXPECT_THROW(DayOfWeek(v), EInvalidOp) << v;
        EXPECT_THROW(FormatDateTime(QStringLiteral("dd/mm/yyyy"), v), EInvalidOp) << v;
        EXPECT_THROW(FormatDateTime(QStringLiteral("hh:nn"), v), EInvalidOp) << v;
    }
    const TDateTime first = EncodeDate(1, 1, 1);
    const TDateTime last = EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(decode(first).y, 1);
    EXPECT_EQ(decode(last).y, 9999);
    // The first two values lie just past the edges, one millisecond after the last moment and one
    // day before the first; the others are far outside, where a conversion to an integer day could
    // overflow.
    for (const double v : {last + 1.0 / 86400000, first - 1, 3e6, 1e300, -1e300}) {
        EXPECT_THROW(decode(v), EConvertError) << v;
        EXPECT_THROW(YearOf(v), EConvertError) << v;
        EXPECT_THROW(WeekOfTheYear(v), EConvertError) << v;
        EXPECT_THROW(FormatDateTime(QStringLiteral("dd/mm/yyyy"), v), EConvertError) << v;
        EXPECT_THROW(FormatDateTime(QStringLiteral("c"), v), EConvertError) << v;
    }
    // Caught by hand because the text of the message matters too; FAIL covers the case that
    // nothing is thrown.
    try {
        decode(3e6);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'3000000' is not a valid date and time"));
    }
    // A pattern of clock parts only has no date to fail on.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn am/pm"), 3e6 + 0.75), QStringLiteral("06:00 pm"));
}

TEST(DateUtils, StepsBeyondTheCalendarRaise)
{
    constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t minCount = std::numeric_limits<std::int64_t>::min();
    constexpr int maxInt = std::numeric_limits<int>::max();
    constexpr int minInt = std::numeric_limits<int>::min();
    const TDateTime t = EncodeDateTime(2024, 5, 17, 10, 30, 0, 0);
    const TDateTime last = EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    const TDateTime first = EncodeDate(1, 1, 1);
    // Held as callables so that each step runs inside its own EXPECT_THROW. The extreme counts
    // would overflow plain integer arithmetic, so the range has to be checked before or without
    // such a sum; the small steps from first and last cross the edge by one unit.
    const std::function<TDateTime()> steps[] = {
        [&] { return IncYear(t, maxInt); },
        [&] { return IncYear(t, minInt); },
        [&] { return IncYear(t, 7976); },
        [&] { return IncMonth(t, maxInt); },
        [&] { return IncMonth(t, minInt); },
        [&] { return IncDay(t, maxInt); },
        [&] { return IncDay(last, 1); },
        [&] { return IncHour(t, maxCount); },
        [&] { return IncHour(t, minCount); },
        [&] { return IncMinute(t, maxCount); },
        [&] { return IncMinute(t, minCount); },
        [&] { return IncSecond(t, maxCount); },
        [&] { return IncSecond(t, minCount); },
        [&] { return IncMilliSecond(t, maxCount); },
        [&] { return IncMilliSecond(t, minCount); },
        [&] { return IncMilliSecond(last, 1); },
        [&] { return IncMilliSecond(first, -1); },
        [&] { return IncSecond(1e300, 1); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_THROW(steps[i](), EConvertError) << "step " << i;
    EXPECT_THROW(IncHour(std::nan(""), 1), EInvalidOp);
    // The edges themselves are still reached.
    EXPECT_DOUBLE_EQ(IncMilliSecond(last, -1), EncodeDateTime(9999, 12, 31, 23, 59, 59, 998));
    // 2024 + 7975 is 9999, the last year, while 7976 in the table above gives 10000 and raises.
    // Downward, 2024 - 2023 is year 1.
    EXPECT_DOUBLE_EQ(IncYear(t, 7975), EncodeDateTime(9999, 5, 17, 10, 30, 0, 0));
    EXPECT_DOUBLE_EQ(IncYear(t, -2023), EncodeDateTime(1, 5, 17, 10, 30, 0, 0));
    // Year 1 has 365 days, so this many hours lead exactly to the next New Year.
    EXPECT_DOUBLE_EQ(IncHour(first, 24 * 365), EncodeDate(2, 1, 1));
}

TEST(DateUtils, BeforeTheEpochTheFractionStillCountsForward)
{
    // 1899-12-29 06:00 is -1.25, not -0.75.
    const TDateTime t = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
    // The whole part picks the day and the size of the fraction the time: day -1 is 1899-12-29,
    // and 0.25 of a day is six hours.
    EXPECT_DOUBLE_EQ(t, -1.25);
    int y, m, d, h, n, s, ms;
    DecodeDateTime(-1.25, y, m, d, h, n, s, ms);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
    // On day 0 the sign makes no difference: -0.25 and 0.25 both mean 06:00 on 1899-12-30.
    DecodeDateTime(-0.25, y, m, d, h, n, s, ms);
    EXPECT_EQ(d, 30);
    EXPECT_EQ(h, 6);
    EXPECT_DOUBLE_EQ(DateOf(-1.25), -1.0);
    EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
    // Stepping across the epoch keeps the clock time.
    EXPECT_DOUBLE_EQ(IncHour(-1.25, 24), 0.25);
    EXPECT_DOUBLE_EQ(IncHour(0.25, -24), -1.25);
    // -2.75 is 1899-12-28 18:00; three days later is 1899-12-31 18:00, which is 1.75. Plain
    // addition would give 0.25, a wrong day and a wrong time.
    EXPECT_DOUBLE_EQ(IncDay(-2.75, 3), 1.75);
}

TEST(DateUtils, TimeIsRoundedToTheMillisecondWithCarry)
{
    const TDateTime t = EncodeDateTime(2024, 3, 5, 13, 45, 30, 250);
    int h, n, s, ms;
    DecodeTime(t, h, n, s, ms);
    // Packs the four parts into one number, 13 45 30 250, so that one comparison covers them all.
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 134530250);
    EXPECT_EQ(MilliSecondOf(t), 250);
    // Half a millisecond before midnight belongs to the next day.
    const TDateTime almost = EncodeDate(2024, 3, 5) + (86400000 - 0.4) / 86400000.0;
    EXPECT_EQ(DayOf(almost), 6);
    EXPECT_EQ(HourOf(almost), 0);
}

TEST(DateUtils, WeekDaysAndWeeks)
{
    // The two functions number the days differently: DayOfWeek starts with Sunday as 1,
    // DayOfTheWeek with Monday as 1 and ends with Sunday as 7.
    const TDateTime sunday = EncodeDate(2024, 1, 7);
    EXPECT_EQ(DayOfWeek(sunday), 1);
    EXPECT_EQ(DayOfTheWeek(sunday), 7);
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 8)), 2);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 1, 8)), 1);
    // Weeks follow ISO 8601, so days near New Year can belong to a week of the neighbouring year:
    // Monday 2024-12-30 opens week 1 of 2025, and Sunday 2021-01-03 closes week 53 of 2020.
    EXPECT_EQ(WeekOfTheYear(EncodeDate(2024, 12, 30)), 1);
    EXPECT_EQ(WeekOfTheYear(EncodeDate(2021, 1, 3)), 53);
    EXPECT_EQ(WeekOfTheYear(EncodeDate(2024, 6, 15)), 24);
}

TEST(DateUtils, MonthArithmeticClampsTheDay)
{
    // A start on the 31st forces the clamp in shorter months, and the clock time must survive it.
    const TDateTime jan31 = EncodeDateTime(2024, 1, 31, 8, 30, 0, 0);
    const struct {
        int months;
        int y, m, d;
    } cases[] = {{1, 2024, 2, 29}, {13, 2025, 2, 28}, {-2, 2023, 11, 30}, {-13, 2022, 12, 31}, {0, 2024, 1, 31}};
    for (const auto &c : cases) {
        const TDateTime r = IncMonth(jan31, c.months);
        const Ymd got = decode(r);
        EXPECT_EQ(got.y, c.y) << c.months;
        EXPECT_EQ(got.m, c.m) << c.months;
        EXPECT_EQ(got.d, c.d) << c.months;
        EXPECT_EQ(HourOf(r), 8);
        EXPECT_EQ(MinuteOf(r), 30);
    }
    // The step defaults to one year, and 2025 has no 29 February.
    EXPECT_EQ(decode(IncYear(EncodeDate(2024, 2, 29))).d, 28);
    EXPECT_EQ(DaysInMonth(EncodeDate(2023, 2, 10)), 28);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    // 31 January plus 3 is 3 February 08:30; the result drops both the day of the month and the
    // time.
    EXPECT_DOUBLE_EQ(StartOfTheMonth(jan31 + 3), EncodeDate(2024, 2, 1));
    EXPECT_DOUBLE_EQ(EndOfTheMonth(EncodeDate(2024, 2, 3)), EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(StartOfTheYear(jan31), EncodeDate(2024, 1, 1));
}

TEST(DateUtils, QtConversionsRoundTrip)
{
    const TDateTime t = EncodeDateTime(2024, 7, 1, 23, 5, 9, 7);
    const QDateTime q = DateTimeToQDateTime(t);
    EXPECT_EQ(q.date(), QDate(2024, 7, 1));
    EXPECT_EQ(q.time(), QTime(23, 5, 9, 7));
    EXPECT_DOUBLE_EQ(QDateTimeToDateTime(q), t);
    EXPECT_DOUBLE_EQ(QDateToDateTime(QDate(2000, 1, 1)), 36526);
    EXPECT_EQ(DateTimeToQDate(36526), QDate(2000, 1, 1));
    // An invalid QDate becomes 0, the same number as 1899-12-30, so the two cannot be told apart
    // afterwards.
    EXPECT_EQ(QDateToDateTime(QDate()), 0);
    const TDateTime now = Now();
    EXPECT_DOUBLE_EQ(Date(), DateOf(now));
    EXPECT_GT(now, EncodeDate(2020, 1, 1));
}

TEST(FormatDateTime, PatternTable)
{
    // A Sunday with single-digit day, month, minute and second, so that padded and unpadded
    // specifiers give different texts.
    const TDateTime t = EncodeDateTime(2024, 1, 7, 14, 5, 9, 45);
    const TDateTime morning = EncodeDateTime(2024, 3, 15, 0, 30, 0, 0);
    const struct {
        const char *pattern;
        TDateTime value;
        const char *expected;
    } cases[] = {
        {"dd/mm/yyyy hh:nn", t, "07/01/2024 14:05"},
        {"d/m/yy h:n:s", t, "7/1/24 14:5:9"},
        {"ddd dddd", t, "Sun Sunday"},
        {"mmm mmmm", t, "Jan January"},
        {"hh:nn ampm", t, "02:05 PM"},
        {"h:nn am/pm", t, "2:05 pm"},
        {"h:nn AM/PM", morning, "12:30 AM"},
        {"h a/p", t, "2 p"},
        // m right after an hour specifier is minutes.
        {"hh:mm", t, "14:05"},
        {"ss.zzz", t, "09.045"},
        {"hhh:nnn:sss", t, "14:05:09"},
        {"s.z", t, "9.45"},
        {"t", t, "14:05"},
        {"tt", t, "14:05:09"},
        {"c", t, "07/01/2024 14:05:09"},
        {"c", EncodeDate(2024, 1, 7), "07/01/2024"},
        // A run of one letter is one specifier.
        {"cc", t, "07/01/2024 14:05:09"},
        {"CCC", EncodeDate(2024, 1, 7), "07/01/2024"},
        {"c|c", EncodeDate(2024, 1, 7), "07/01/2024|07/01/2024"},
        {"ddddd", t, "07/01/2024"},
        {"dddddd", t, "7 January 2024"},
        {"\"day\" d 'of' mmmm", t, "day 7 of January"},
        {"YYYY-MM-DD", t, "2024-01-07"},
        {"yyyy-mm-dd", EncodeDate(1850, 6, 1) - 0.5, "1850-06-01"},
    };
    // The default settings supply the English names and the day-first short date that the table
    // expects.
    const TFormatSettings fs;
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), c.value, fs), QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(FormatDateTime, SettingsSupplyNamesAndSeparators)
{
    TFormatSettings fs;
    fs.DateSeparator = QLatin1Char('.');
    fs.TimeSeparator = QLatin1Char('.');
    fs.LongMonthNames[0] = QStringLiteral("januar");
    fs.TimeAMString = QStringLiteral("fm");
    fs.ShortDateFormat = QStringLiteral("ddddd"); // names itself: must not recurse for ever
    const TDateTime t = EncodeDateTime(2024, 1, 7, 9, 5, 0, 0);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), t, fs), QStringLiteral("07.01.2024 09.05"));
    // The form ampm takes its text from the settings, whereas am/pm and AM/PM in the table above
    // keep the letters of the pattern. Month names are indexed from 0, so January is entry 0.
    EXPECT_EQ(FormatDateTime(QStringLiteral("d. mmmm h ampm"), t, fs), QStringLiteral("7. januar 9 fm"));
    // The inner ddddd expands to nothing, which ends the recursion with an empty text.
    EXPECT_EQ(DateToStr(t, fs), QString());
}

} // namespace
