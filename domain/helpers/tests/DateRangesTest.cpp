#include "domain/helpers/DateRanges.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <ctime>

using namespace kv;
using G = TPeriodRangeGlobalType;

namespace {

// The ranges are checked in a zone with summer time; set before any time call of the program.
const bool kZoneSet = [] {
    setenv("TZ", "Europe/Copenhagen", 1);
    tzset();
    return true;
}();

struct Day {
    int y, m, d;
};

TDateTime Start(Day day)
{
    return EncodeDate(day.y, day.m, day.d);
}

TDateTime End(Day day)
{
    return EncodeDateTime(day.y, day.m, day.d, 23, 59, 59, 999);
}

QString Show(TDateTime value)
{
    return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value);
}

struct RangeCase {
    G range;
    Day from;
    Day to;
};

// Switches the user's first day of the week through the locale for one test.
class WeekStartScope {
public:
    explicit WeekStartScope(bool monday) : m_saved(QLocale())
    {
        QLocale::setDefault(monday ? QLocale(QLocale::Danish, QLocale::Denmark)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~WeekStartScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

void ExpectRanges(TDateTime reference, std::initializer_list<RangeCase> cases, TDateTime milestone = 0)
{
    ASSERT_TRUE(kZoneSet);
    for (const RangeCase &c : cases) {
        TDateTime from = -1;
        TDateTime to = -1;
        PeriodRangeGetDates(c.range, reference, milestone, from, to);
        EXPECT_EQ(Show(from), Show(Start(c.from))) << PeriodRangeText(c.range).toStdString();
        EXPECT_EQ(Show(to), Show(End(c.to))) << PeriodRangeText(c.range).toStdString();
    }
}

const TDateTime kWednesday = EncodeDateTime(2024, 3, 6, 10, 30, 0, 0);
const TDateTime kSunday = EncodeDateTime(2024, 3, 10, 10, 30, 0, 0);

} // namespace

TEST(WeekStartTest, LocaleDecidesFirstDay)
{
    {
        const WeekStartScope scope(true);
        EXPECT_EQ(GetFirstDayOfTheWeek(), "0");
        EXPECT_EQ(GetStartOfWeekDateInternationalSettings(kSunday), Start({2024, 3, 4}));
    }
    {
        const WeekStartScope scope(false);
        EXPECT_EQ(GetFirstDayOfTheWeek(), "6");
        EXPECT_EQ(GetStartOfWeekDateInternationalSettings(kSunday), Start({2024, 3, 10}));
        EXPECT_EQ(GetStartOfWeekDateInternationalSettings(kWednesday), Start({2024, 3, 3}));
    }
    // The ISO week start ignores the locale.
    EXPECT_EQ(GetStartOfWeekDate(kSunday), Start({2024, 3, 4}));
    EXPECT_EQ(GetStartOfWeekDate(kWednesday, 2, -1), Start({2024, 2, 28}));
}

// Asked again and again, for the same day, other days of its week and days of other weeks, in
// turn: each answer is the Monday of the day asked for.
TEST(DateRangesTest, TheWeekStartFollowsEveryDayAskedFor)
{
    struct Case {
        TDateTime date;
        Day monday;
    };
    const Case cases[] = {{kWednesday, {2024, 3, 4}},
                          {kWednesday, {2024, 3, 4}},
                          {kSunday, {2024, 3, 4}},
                          {Start({2024, 3, 11}) + 0.75, {2024, 3, 11}},
                          {kWednesday, {2024, 3, 4}},
                          {Start({2024, 3, 3}), {2024, 2, 26}},
                          {Start({2024, 3, 3}), {2024, 2, 26}},
                          {Start({2025, 1, 1}), {2024, 12, 30}}};
    for (const Case &c : cases)
        EXPECT_EQ(GetStartOfWeekDate(c.date), Start(c.monday)) << Show(c.date).toStdString();
}

TEST(DateRangesTest, WednesdayWithMondayWeekStart)
{
    const WeekStartScope scope(true);
    ExpectRanges(kWednesday, {
        {G::prxThisWeek, {2024, 3, 4}, {2024, 3, 10}},
        {G::prxNextWeek, {2024, 3, 11}, {2024, 3, 17}},
        {G::prxLastWeek, {2024, 2, 26}, {2024, 3, 3}},
        {G::prxThisAndNextWeek, {2024, 3, 4}, {2024, 3, 17}},
        {G::prxLastAndThisWeek, {2024, 2, 26}, {2024, 3, 10}},
        {G::prxMonday, {2024, 3, 4}, {2024, 3, 4}},
        {G::prxSunday, {2024, 3, 10}, {2024, 3, 10}},
        {G::prxPreviousMonday, {2024, 2, 26}, {2024, 2, 26}},
        {G::prxPreviousSunday, {2024, 3, 3}, {2024, 3, 3}},
        {G::prxTheseLastFewDays, {2024, 3, 4}, {2024, 3, 6}},
    });
}

TEST(DateRangesTest, WednesdayWithSundayWeekStart)
{
    const WeekStartScope scope(false);
    ExpectRanges(kWednesday, {
        {G::prxThisWeek, {2024, 3, 3}, {2024, 3, 9}},
        {G::prxNextWeek, {2024, 3, 10}, {2024, 3, 16}},
        {G::prxLastWeek, {2024, 2, 25}, {2024, 3, 2}},
        {G::prxThisAndNextWeek, {2024, 3, 3}, {2024, 3, 16}},
        {G::prxLastAndThisWeek, {2024, 2, 25}, {2024, 3, 9}},
        {G::prxMonday, {2024, 3, 4}, {2024, 3, 4}}, // the weekday ranges do not follow the week start
        {G::prxPreviousMonday, {2024, 2, 26}, {2024, 2, 26}},
    });
}

TEST(DateRangesTest, SundayWithMondayWeekStart)
{
    const WeekStartScope scope(true);
    ExpectRanges(kSunday, {
        {G::prxThisWeek, {2024, 3, 4}, {2024, 3, 10}},
        {G::prxLastAndThisWeek, {2024, 2, 26}, {2024, 3, 10}},
        {G::prxMonday, {2024, 3, 11}, {2024, 3, 11}},
        {G::prxSunday, {2024, 3, 17}, {2024, 3, 17}},
        {G::prxPreviousMonday, {2024, 3, 4}, {2024, 3, 4}},
        {G::prxPreviousSunday, {2024, 3, 10}, {2024, 3, 10}},
        {G::prxTheseLastFewDays, {2024, 3, 6}, {2024, 3, 10}},
    });
}

TEST(DateRangesTest, SundayWithSundayWeekStart)
{
    const WeekStartScope scope(false);
    ExpectRanges(kSunday, {
        {G::prxThisWeek, {2024, 3, 10}, {2024, 3, 16}},
        {G::prxNextWeek, {2024, 3, 17}, {2024, 3, 23}},
        {G::prxLastWeek, {2024, 3, 3}, {2024, 3, 9}},
        {G::prxThisAndNextWeek, {2024, 3, 10}, {2024, 3, 23}},
        {G::prxLastAndThisWeek, {2024, 3, 3}, {2024, 3, 16}},
        {G::prxMonday, {2024, 3, 11}, {2024, 3, 11}},
    });
}

TEST(DateRangesTest, DaysMonthsQuartersYearsAndDecades)
{
    const WeekStartScope scope(true);
    ExpectRanges(kWednesday, {
        {G::prxNone, {1, 1, 1}, {9999, 12, 31}},
        {G::prxInfinite, {1, 1, 1}, {9999, 12, 31}},
        {G::prxToday, {2024, 3, 6}, {2024, 3, 6}},
        {G::prxTomorrow, {2024, 3, 7}, {2024, 3, 7}},
        {G::prxYesterday, {2024, 3, 5}, {2024, 3, 5}},
        {G::prxDayBeforeYesterday, {2024, 3, 4}, {2024, 3, 4}},
        {G::prxThisMonth, {2024, 3, 1}, {2024, 3, 31}},
        {G::prxNextMonth, {2024, 4, 1}, {2024, 4, 30}},
        {G::prxLastMonth, {2024, 2, 1}, {2024, 2, 29}},
        {G::prxThisAndNextMonth, {2024, 3, 1}, {2024, 4, 30}},
        {G::prxLastAndThisMonth, {2024, 2, 1}, {2024, 3, 31}},
        {G::prxLast3Months, {2023, 12, 1}, {2024, 3, 6}},
        {G::prxFebruary, {2024, 2, 1}, {2024, 2, 29}},
        {G::prxDecember, {2024, 12, 1}, {2024, 12, 31}},
        {G::prxLastQuarter, {2023, 10, 1}, {2023, 12, 31}},
        {G::prxThisQuarter, {2024, 1, 1}, {2024, 3, 31}},
        {G::prxNextQuarter, {2024, 4, 1}, {2024, 6, 30}},
        {G::prx2ndQuarter, {2024, 4, 1}, {2024, 6, 30}},
        {G::prx4thQuarter, {2024, 10, 1}, {2024, 12, 31}},
        {G::prxThisYear, {2024, 1, 1}, {2024, 12, 31}},
        {G::prxNextYear, {2025, 1, 1}, {2025, 12, 31}},
        {G::prxLastYear, {2023, 1, 1}, {2023, 12, 31}},
        {G::prxThisAndNextYear, {2024, 1, 1}, {2025, 12, 31}},
        {G::prxLastAndThisYear, {2023, 1, 1}, {2024, 12, 31}},
        {G::prxWithin1Week, {2024, 3, 6}, {2024, 3, 13}},
        {G::prxWithin4Weeks, {2024, 3, 6}, {2024, 4, 3}},
        {G::prxWithin1Month, {2024, 3, 6}, {2024, 4, 6}},
        {G::prxWithin6Months, {2024, 3, 6}, {2024, 9, 6}},
        {G::prxWithin1Year, {2024, 3, 6}, {2025, 3, 6}},
        {G::prxLast30Days, {2024, 2, 5}, {2024, 3, 6}},
        {G::prxSinceMilestoneMarking, {2024, 1, 15}, {2024, 3, 6}},
        {G::prxThisYearsFirstHalfYear, {2024, 1, 1}, {2024, 6, 30}},
        {G::prxThisYearsSecondHalfYear, {2024, 7, 1}, {2024, 12, 31}},
        {G::prxLastYearsFirstHalfYear, {2023, 1, 1}, {2023, 6, 30}},
        {G::prxNextYearsSecondHalfYear, {2025, 7, 1}, {2025, 12, 31}},
        {G::prxThisDecade, {2020, 1, 1}, {2029, 12, 31}},
        {G::prxLastDecade, {2010, 1, 1}, {2019, 12, 31}},
        {G::prxNextDecade, {2030, 1, 1}, {2039, 12, 31}},
    }, EncodeDateTime(2024, 1, 15, 8, 0, 0, 0));

    // The milestone may lie after the reference; a quarter reached from a month end is clamped.
    ExpectRanges(EncodeDate(2024, 5, 31), {
        {G::prxSinceMilestoneMarking, {2024, 5, 31}, {2024, 7, 1}},
        {G::prxThisQuarter, {2024, 4, 1}, {2024, 6, 30}},
        {G::prxLastQuarter, {2024, 1, 1}, {2024, 3, 31}},
    }, EncodeDate(2024, 7, 1));
}

TEST(DateRangesTest, UserDefinedRangesKeepCallersDates)
{
    TDateTime from = EncodeDate(2024, 1, 2);
    TDateTime to = EncodeDate(2024, 1, 3);
    PeriodRangeGetDates(G::prxUserDefinedRange, kWednesday, 0, from, to);
    EXPECT_EQ(from, EncodeDate(2024, 1, 2));
    EXPECT_EQ(to, End({2024, 1, 3}));

    from = to = 7;
    PeriodRangeGetDates(TPeriodRangeInspection::priToday, kWednesday, 0, from, to);
    PeriodRangeGetDates(TPeriodRangeRoom::prrToday, kWednesday, 0, from, to);
    EXPECT_EQ(from, 7);
    EXPECT_EQ(to, 7);
}

TEST(DateRangesTest, HalfDaysAndHoursAreNotWidened)
{
    struct Case {
        G range;
        TDateTime reference;
        TDateTime from;
        TDateTime to;
    };
    const Case cases[] = {
        {G::prxBefore12, kWednesday, EncodeDate(2024, 3, 6), EncodeDateTime(2024, 3, 6, 12, 0, 0, 0)},
        {G::prxAfter12, kWednesday, EncodeDateTime(2024, 3, 6, 12, 0, 0, 0), End({2024, 3, 6})},
        {G::prxWithinTheLastHour, kWednesday, EncodeDateTime(2024, 3, 6, 9, 30, 0, 0), kWednesday},
        {G::prxTheLastFewHours, kWednesday, EncodeDateTime(2024, 3, 6, 7, 30, 0, 0), kWednesday},
        // Summer time begins 31 March 02:00: an hour before 03:30 is 01:30 on the clock.
        {G::prxWithinTheLastHour, EncodeDateTime(2024, 3, 31, 3, 30, 0, 0), EncodeDateTime(2024, 3, 31, 1, 30, 0, 0),
         EncodeDateTime(2024, 3, 31, 3, 30, 0, 0)},
        {G::prxTheLastFewHours, EncodeDateTime(2024, 3, 31, 3, 30, 0, 0), EncodeDateTime(2024, 3, 30, 23, 30, 0, 0),
         EncodeDateTime(2024, 3, 31, 3, 30, 0, 0)},
        // Summer time ends 27 October 03:00: three hours before 04:00 is 02:00 on the clock.
        {G::prxTheLastFewHours, EncodeDateTime(2024, 10, 27, 4, 0, 0, 0), EncodeDateTime(2024, 10, 27, 2, 0, 0, 0),
         EncodeDateTime(2024, 10, 27, 4, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        TDateTime from = 0;
        TDateTime to = 0;
        PeriodRangeGetDates(c.range, c.reference, 0, from, to);
        EXPECT_EQ(Show(from), Show(c.from)) << PeriodRangeText(c.range).toStdString() << " at " << Show(c.reference).toStdString();
        EXPECT_EQ(Show(to), Show(c.to)) << PeriodRangeText(c.range).toStdString() << " at " << Show(c.reference).toStdString();
    }
    EXPECT_TRUE(DateInRange(EncodeDateTime(2024, 3, 6, 9, 45, 0, 0), G::prxWithinTheLastHour, kWednesday, 0));
    EXPECT_FALSE(DateInRange(EncodeDateTime(2024, 3, 6, 8, 0, 0, 0), G::prxWithinTheLastHour, kWednesday, 0));
    EXPECT_FALSE(DateInRange(EncodeDateTime(2024, 3, 6, 11, 0, 0, 0), G::prxTheLastFewHours, kWednesday, 0));
}

TEST(DateRangesTest, WeeksAroundClockChanges)
{
    const WeekStartScope scope(true);
    ExpectRanges(EncodeDateTime(2024, 3, 27, 12, 0, 0, 0), {
        {G::prxThisWeek, {2024, 3, 25}, {2024, 3, 31}},
        {G::prxNextWeek, {2024, 4, 1}, {2024, 4, 7}},
        {G::prxSunday, {2024, 3, 31}, {2024, 3, 31}},
    });
    ExpectRanges(EncodeDateTime(2024, 10, 27, 2, 30, 0, 0), {
        {G::prxToday, {2024, 10, 27}, {2024, 10, 27}},
        {G::prxThisWeek, {2024, 10, 21}, {2024, 10, 27}},
        {G::prxNextWeek, {2024, 10, 28}, {2024, 11, 3}},
    });
}

TEST(DateRangesTest, UniversalTimeFollowsSummerTime)
{
    ASSERT_TRUE(kZoneSet);
    EXPECT_EQ(Show(DateTime2UnivDateTime(EncodeDateTime(2024, 7, 1, 12, 0, 0, 250))),
              Show(EncodeDateTime(2024, 7, 1, 10, 0, 0, 250)));
    EXPECT_EQ(Show(DateTime2UnivDateTime(EncodeDateTime(2024, 1, 1, 0, 30, 0, 0))),
              Show(EncodeDateTime(2023, 12, 31, 23, 30, 0, 0)));
    EXPECT_EQ(Show(UnivDateTime2LocalDateTime(EncodeDateTime(2024, 3, 31, 1, 0, 0, 0))),
              Show(EncodeDateTime(2024, 3, 31, 3, 0, 0, 0)));
}

TEST(DateInRangeTest, BoundsAndSubsets)
{
    const WeekStartScope scope(true);
    EXPECT_TRUE(DateInRange(EncodeDateTime(2024, 3, 6, 23, 59, 59, 0), G::prxToday, kWednesday, 0));
    EXPECT_FALSE(DateInRange(EncodeDate(2024, 3, 7), G::prxToday, kWednesday, 0));
    EXPECT_TRUE(DateInRange(EncodeDate(2024, 3, 6), G::prxToday, kWednesday, 0));
    EXPECT_TRUE(DateInRange(EncodeDate(1990, 1, 1), G::prxUserDefined, kWednesday, 0));

    using I = TPeriodRangeInspection;
    using R = TPeriodRangeRoom;
    EXPECT_TRUE(DateInRange(EncodeDate(1990, 1, 1), I::priNone, kWednesday, 0));
    EXPECT_TRUE(DateInRange(EncodeDate(1990, 1, 1), R::prrInfinite, kWednesday, 0));
    EXPECT_TRUE(DateInRange(EncodeDate(2024, 3, 10), I::priFinishedThisWeek, kWednesday, 0));
    EXPECT_FALSE(DateInRange(EncodeDate(2024, 3, 11), I::priFinishedThisWeek, kWednesday, 0));
    EXPECT_TRUE(DateInRange(EncodeDate(2024, 2, 26), R::prrPreviousMonday, kWednesday, 0));
    // The milestone is not passed on: since the earliest date.
    EXPECT_TRUE(DateInRange(EncodeDate(1900, 1, 1), R::prrSinceMilestoneMarking, kWednesday, EncodeDate(2024, 3, 1)));
}

TEST(PeriodRangeConvertTest, SameNamesAndFinishedRanges)
{
    using I = TPeriodRangeInspection;
    EXPECT_EQ(PeriodRangeConvert(I::priFinishedLast3Months), G::prxLast3Months);
    EXPECT_EQ(PeriodRangeConvert(I::priFinishedToday), G::prxToday);
    EXPECT_EQ(PeriodRangeConvert(I::priFinishedUserDefined), G::prxUserDefined);
    EXPECT_EQ(PeriodRangeConvert(I::priFinishedSinceLastExport), G::prxNone);
    EXPECT_EQ(PeriodRangeConvert(I::priFinishedSinceLastPrintResults), G::prxNone);
    EXPECT_EQ(PeriodRangeConvert(I::priWithin6Months), G::prxWithin6Months);
    EXPECT_EQ(PeriodRangeConvert(I::priLastYear), G::prxLastYear);

    const TEnumInfo *rooms = EnumInfoOf<TPeriodRangeRoom>();
    const TEnumInfo *globals = EnumInfoOf<G>();
    for (int i = 0; i < EnumCount<TPeriodRangeRoom>; ++i) {
        const G converted = PeriodRangeConvert(EnumValue<TPeriodRangeRoom>(i));
        EXPECT_EQ(globals->Names.at(Ord(converted)).mid(3), rooms->Names.at(i).mid(3));
    }
}

TEST(PeriodRangeTextTest, TextsAndInverse)
{
    EXPECT_EQ(PeriodRangeText(G::prxLastAndThisWeek), "This And Last Week");
    EXPECT_EQ(PeriodRangeText(G::prxUserDefinedDays), "???");
    EXPECT_EQ(PeriodRangeText(G::prxPreviousSunday), "Previous Sunday");
    EXPECT_EQ(PeriodRangeTextToPeriodRangeGlobal("Next Decade"), G::prxNextDecade);
    EXPECT_EQ(PeriodRangeTextToPeriodRangeGlobal(""), G::prxNone);
    EXPECT_EQ(PeriodRangeTextToPeriodRangeGlobal("???"), G::prxNone);
    EXPECT_EQ(PeriodRangeTextToPeriodRangeGlobal("next decade"), G::prxNone);
    for (int i = 0; i < EnumCount<G>; ++i) {
        const G range = EnumValue<G>(i);
        if (range != G::prxUserDefinedDays && range != G::prxUserDefinedRange) {
            EXPECT_EQ(PeriodRangeTextToPeriodRangeGlobal(PeriodRangeText(range)), range) << i;
        }
    }

    using D = TPeriodRangeUserDefinedDateType;
    EXPECT_EQ(PeriodRangeUserDefinedDateTypeToStr(D::pruddtGeneratedDate), "Creation Date");
    EXPECT_EQ(PeriodRangeUserDefinedDateTypeToStr(EnumValue<D>(40)), "????");
    EXPECT_EQ(StrToPeriodRangeUserDefinedDateType("File Action Date"), D::pruddtFileActionDate);
    EXPECT_EQ(StrToPeriodRangeUserDefinedDateType("[None]"), D::pruddtNone);
    EXPECT_EQ(StrToPeriodRangeUserDefinedDateType("Unknown"), D::pruddtNone);
}
