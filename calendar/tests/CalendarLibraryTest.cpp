// The built calendar library, called through the program's binding from the program folder.
#include "persistence/libraries/KVCalendarInterface.h"
#include "platform/rtl/Translate.h"
#include "platform/tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

namespace kv {
namespace {

// QCoreApplication keeps referring to argc and argv, so they are static like the object itself and
// declared ahead of it. The first call creates the application and later calls return the same
// one.
QCoreApplication &App()
{
    static int argc = 1;
    static char name[] = "calendar_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Turns a date of the program into a QDate, so that lists can be compared with plain year, month,
// day literals.
QDate ToQDate(TDateTime Day)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Day, y, m, d);
    return QDate(y, m, d);
}

// A refused call is reported but does not stop the test; the list is then empty and the
// comparisons that follow run on that.
std::vector<QDate> Holidays(TKVCalendar Calendar, int Year)
{
    std::vector<TDateTime> days;
    EXPECT_TRUE(TKVCalendarInterface::GetReference().GetCalendarHolidays(Calendar, Year, days));
    std::vector<QDate> dates;
    for (TDateTime day : days)
        dates.push_back(ToQDate(day));
    return dates;
}

bool Contains(const std::vector<QDate> &Dates, QDate Day) { return std::find(Dates.begin(), Dates.end(), Day) != Dates.end(); }

// The library folder is set once for the suite, so the tests share one binding and must not change
// the folder themselves.
class CalendarLibraryTest : public ::testing::Test {
protected:
    // The application object comes first, as the translator test later installs into it.
    static void SetUpTestSuite()
    {
        App();
        ASSERT_TRUE(SetLibraryFolder(test::BinFolder()));
    }
    // Releases the wrappers before the folder setting is reset.
    static void TearDownTestSuite()
    {
        FreeLibraryWrappers();
        SetLibraryFolder({});
    }
    TKVCalendarInterface &Library() { return TKVCalendarInterface::GetReference(); }
};

// The expected counts can be checked by hand. 2000 has 366 days and starts on a Saturday, so
// Saturday and Sunday occur 53 times and the other weekdays 52. Four holidays fall on a Monday,
// one on a Tuesday, two on a Thursday and two on a Friday, which leaves 48, 51, 52, 50 and 50
// ordinary days. The other four of the thirteen holidays lie on weekends and do not appear in the
// counts.
TEST_F(CalendarLibraryTest, DanishYear2000IsTheKnownRow)
{
    ASSERT_TRUE(Library().FileExists()) << Library().FileName().toStdString();
    TCalendarDays days{};
    ASSERT_TRUE(Library().GetCalendarDays(TKVCalendar::calDEN, 2000, days));
    EXPECT_EQ(days, (TCalendarDays{48, 51, 52, 50, 50, 53, 53, 4, 1, 0, 2, 2, 0, 0, 366}));

    const std::vector<QDate> expected = {
        {2000, 1, 1},  {2000, 4, 20}, {2000, 4, 21}, {2000, 4, 23},  {2000, 4, 24},  {2000, 5, 19},  {2000, 6, 1},
        {2000, 6, 5},  {2000, 6, 11}, {2000, 6, 12}, {2000, 12, 24}, {2000, 12, 25}, {2000, 12, 26},
    };
    // The caller's list is emptied first.
    std::vector<TDateTime> list = {1.0, 2.0};
    ASSERT_TRUE(Library().GetCalendarHolidays(TKVCalendar::calDEN, 2000, list));
    std::vector<QDate> dates;
    for (TDateTime day : list) {
        EXPECT_EQ(day, std::floor(day)) << "a holiday is a whole day";
        dates.push_back(ToQDate(day));
    }
    EXPECT_EQ(dates, expected);
}

// Easter Sunday 2000-2029 as the church calendars print it, apart from any computus.
constexpr int EasterDates[30][2] = {
    {4, 23}, {4, 15}, {3, 31}, {4, 20}, {4, 11}, {3, 27}, {4, 16}, {4, 8},  {3, 23}, {4, 12},
    {4, 4},  {4, 24}, {4, 8},  {3, 31}, {4, 20}, {4, 5},  {3, 27}, {4, 16}, {4, 1},  {4, 21},
    {4, 12}, {4, 4},  {4, 17}, {4, 9},  {3, 31}, {4, 20}, {4, 5},  {3, 28}, {4, 16}, {4, 1},
};

// Valid for 2000 to 2029 only, since the year less 2000 is the index: 2024 reads entry 24, 31
// March.
QDate Easter(int Year) { return QDate(Year, EasterDates[Year - 2000][0], EasterDates[Year - 2000][1]); }

// Builds the expected days from the printed Easter dates, so a mistake in the library's own Easter
// formula would show here instead of being repeated.
TEST_F(CalendarLibraryTest, DanishHolidaysFollowEasterEveryYear)
{
    for (int year = 2000; year <= 2029; ++year) {
        SCOPED_TRACE(year);
        const QDate easter = Easter(year);
        // A set, because two days may coincide: in 2017 Whit Monday is also 5 June, and the
        // library lists that day once.
        std::set<QDate> expected = {{year, 1, 1}, {year, 6, 5}, {year, 12, 24}, {year, 12, 25}, {year, 12, 26}};
        for (int offset : {-3, -2, 0, 1, 39, 49, 50})
            expected.insert(easter.addDays(offset));
        const QDate prayerDay = easter.addDays(26);
        if (year < 2024)
            expected.insert(prayerDay);
        const std::vector<QDate> dates = Holidays(TKVCalendar::calDEN, year);
        EXPECT_EQ(std::set<QDate>(dates.begin(), dates.end()), expected);
        // Checked on its own as well, so that a failure points straight at the change between 2023
        // and 2024.
        EXPECT_EQ(Contains(dates, prayerDay), year < 2024);
    }
}

// Goes through the 600 rows, twenty calendars by thirty years, and recounts each with Qt's
// calendar, which shares no code with the table computation.
TEST_F(CalendarLibraryTest, EveryRowIsConsistentWithItsHolidays)
{
    for (int c = 1; c <= 20; ++c) {
        const auto calendar = EnumValue<TKVCalendar>(c);
        for (int year = 2000; year <= 2029; ++year) {
            SCOPED_TRACE(testing::Message() << "calendar " << c << ", " << year);
            TCalendarDays days{};
            ASSERT_TRUE(Library().GetCalendarDays(calendar, year, days));
            const std::vector<QDate> dates = Holidays(calendar, year);
            // Eight is actually reached, for instance by Germany in 2008, when Ascension and
            // Labour Day share 1 May. A rule lost from a small set can therefore break this bound.
            EXPECT_GE(dates.size(), 8u);
            EXPECT_LE(dates.size(), 17u);
            std::array<int, 7> weekdays{}, weekdayHolidays{};
            // Walks the year day by day and stops when the date passes into the next one. Qt
            // numbers Monday as 1 and Sunday as 7, hence the less 1 for the index.
            for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
                ++weekdays[std::size_t(d.dayOfWeek() - 1)];
            for (std::size_t i = 0; i < dates.size(); ++i) {
                EXPECT_EQ(dates[i].year(), year);
                // Strictly smaller, so this proves both the date order and that no day is listed
                // twice.
                if (i > 0)
                    EXPECT_LT(dates[i - 1], dates[i]);
                ++weekdayHolidays[std::size_t(dates[i].dayOfWeek() - 1)];
            }
            int sum = 0;
            // Adds only the first fourteen numbers; the fifteenth is the library's own total and
            // is compared with this sum afterwards.
            for (std::size_t k = 0; k < 14; ++k)
                sum += days[k];
            EXPECT_EQ(sum, QDate::isLeapYear(year) ? 366 : 365);
            EXPECT_EQ(days[14], sum);
            for (std::size_t d = 0; d < 7; ++d) {
                // A holiday moves a day from the ordinary count to the holiday count of the same
                // weekday, so the pair must still add up to how often that weekday occurs.
                EXPECT_EQ(days[d] + days[7 + d], weekdays[d]) << "weekday " << d;
                // Weekend holidays count as ordinary weekend days.
                EXPECT_EQ(days[7 + d], d < 5 ? weekdayHolidays[d] : 0) << "weekday " << d;
            }
        }
    }
}

// Checks single dates on both sides of a change where it can, so that a span which is one year too
// long or too short fails.
TEST_F(CalendarLibraryTest, DatedRuleChanges)
{
    struct TCase {
        TKVCalendar Calendar;
        QDate Day;
        bool Holiday;
    };
    // Two cases rest on the order of substitution. In 2022 Christmas was a Sunday and the Monday
    // after it already Boxing Day, so the substitute is 27 December. In Scotland 1 January 2022
    // was a Saturday and takes Monday the 3rd, which leaves Tuesday the 4th for 2 January.
    const TCase cases[] = {
        {TKVCalendar::calIRL, {2022, 2, 7}, false}, // St Brigid's Day from 2023 on
        {TKVCalendar::calIRL, {2023, 2, 6}, true},
        {TKVCalendar::calIRL, {2025, 2, 3}, true},
        {TKVCalendar::calIRL, {2027, 2, 1}, true}, // a Monday 1 February
        {TKVCalendar::calIRL, {2022, 3, 18}, true},
        {TKVCalendar::calIRL, {2021, 12, 28}, true}, // St Stephen's Day on a Sunday
        {TKVCalendar::calUKW, {2002, 6, 3}, true},
        {TKVCalendar::calUKW, {2002, 6, 4}, true},
        {TKVCalendar::calUKW, {2002, 5, 27}, false}, // the spring Monday moved
        {TKVCalendar::calUKW, {2011, 4, 29}, true},
        {TKVCalendar::calUKW, {2012, 6, 5}, true},
        {TKVCalendar::calUKW, {2020, 5, 8}, true},
        {TKVCalendar::calUKW, {2020, 5, 4}, false},
        {TKVCalendar::calUKW, {2022, 6, 2}, true},
        {TKVCalendar::calUKW, {2022, 9, 19}, true},
        {TKVCalendar::calUKW, {2023, 5, 8}, true},
        {TKVCalendar::calUKW, {2021, 12, 27}, true}, // Christmas on a Saturday
        {TKVCalendar::calUKW, {2021, 12, 28}, true}, // and Boxing Day on the Sunday
        {TKVCalendar::calUKW, {2022, 12, 27}, true}, // Christmas on a Sunday, after Boxing Day
        {TKVCalendar::calSKO, {2022, 1, 4}, true},   // 1 and 2 January on a weekend
        {TKVCalendar::calSKO, {2021, 11, 30}, true},
        {TKVCalendar::calSKO, {2006, 11, 30}, false},
        {TKVCalendar::calNRL, {2020, 7, 13}, true}, // the Boyne on a Sunday
        {TKVCalendar::calNLD, {2013, 4, 30}, true}, // Queen's Day, then King's Day
        {TKVCalendar::calNLD, {2014, 4, 30}, false},
        {TKVCalendar::calNLD, {2014, 4, 26}, true}, // 27 April on a Sunday
        {TKVCalendar::calNLD, {2015, 5, 5}, true},
        {TKVCalendar::calNLD, {2017, 5, 5}, false},
        {TKVCalendar::calSWE, {2004, 5, 31}, true}, // Whit Monday until National Day came
        {TKVCalendar::calSWE, {2005, 5, 16}, false},
        {TKVCalendar::calSWE, {2005, 6, 6}, true},
        {TKVCalendar::calGRD, {2017, 10, 31}, true},
        {TKVCalendar::calGRD, {2018, 10, 31}, false},
        {TKVCalendar::calITL, {2000, 6, 2}, false},
        {TKVCalendar::calITL, {2001, 6, 2}, true},
        {TKVCalendar::calPOL, {2010, 1, 6}, false},
        {TKVCalendar::calPOL, {2011, 1, 6}, true},
        {TKVCalendar::calPOL, {2025, 12, 24}, true},
        {TKVCalendar::calFRA, {2006, 6, 5}, false},
        {TKVCalendar::calFRA, {2008, 5, 12}, true},
        {TKVCalendar::calFER, {2024, 4, 26}, true}, // Great Prayer Day stays outside Denmark
        {TKVCalendar::calGRL, {2025, 5, 16}, true},
    };
    // Looks the date up in the list of its own year. A mismatch does not end the loop, and the
    // message names the calendar's ordinal and the date, so one run shows each wrong case.
    for (const TCase &c : cases)
        EXPECT_EQ(Contains(Holidays(c.Calendar, c.Day.year()), c.Day), c.Holiday)
            << "calendar " << Ord(c.Calendar) << ", " << c.Day.toString(Qt::ISODate).toStdString();
}

// A refused request must return false and leave the caller's data alone, so the library may not
// clear its output before it has found the row.
TEST_F(CalendarLibraryTest, OutsideTheCalendarsNothingIsFilled)
{
    // Takes the years just outside the span, 1999 and 2030, and calNone with a year that is
    // otherwise valid, so calendar and year are each refused on their own.
    for (auto [calendar, year] : {std::pair{TKVCalendar::calDEN, 1999}, std::pair{TKVCalendar::calDEN, 2030},
                                  std::pair{TKVCalendar::calNone, 2000}, std::pair{TKVCalendar::calUKW, 2030}}) {
        SCOPED_TRACE(testing::Message() << Ord(calendar) << ", " << year);
        TCalendarDays untouched;
        // Sevens, not zeros, so that even a mere clearing of the array would be noticed.
        untouched.fill(7);
        TCalendarDays days = untouched;
        EXPECT_FALSE(Library().GetCalendarDays(calendar, year, days));
        EXPECT_EQ(days, untouched);
        std::vector<TDateTime> list = {42.0};
        EXPECT_FALSE(Library().GetCalendarHolidays(calendar, year, list));
        EXPECT_EQ(list, std::vector<TDateTime>{42.0});
    }
    EXPECT_EQ(Library().StartYear(TKVCalendar::calNone), 0);
    EXPECT_EQ(Library().EndYear(TKVCalendar::calNone), 0);
    for (int c = 1; c <= 20; ++c) {
        EXPECT_EQ(Library().StartYear(EnumValue<TKVCalendar>(c)), 2000);
        EXPECT_EQ(Library().EndYear(EnumValue<TKVCalendar>(c)), 2029);
    }
}

// Covers two separate ways of naming a calendar: display names depend on the installed translator,
// while the legacy names are fixed Danish texts matched exactly.
TEST_F(CalendarLibraryTest, NamesAndLegacyNames)
{
    QTranslator english;
    ASSERT_TRUE(english.load(test::BinPath(QStringLiteral("Kalvora_9.qm"))));
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(Library().GetCalendarName(TKVCalendar::calNone), QStringLiteral("None"));
    EXPECT_EQ(Library().GetCalendarName(TKVCalendar::calDEN), QStringLiteral("Denmark"));
    EXPECT_EQ(Library().GetCalendarName(TKVCalendar::calUKW), QStringLiteral("England and Wales"));
    // Taken out before the legacy names are tried, which shows that they are matched without the
    // English texts.
    QCoreApplication::removeTranslator(&english);

    // The near misses differ from a valid name by a small first letter or by one blank at the end,
    // and a display name such as Denmark is no legacy name either; they must give calNone.
    const struct {
        const char16_t *Name;
        TKVCalendar Calendar;
    } legacy[] = {
        {u"Dansk kalender, år 2000-2021", TKVCalendar::calDEN},
        {u"Østrigsk kalender, år 2000-2021", TKVCalendar::calAUT},
        {u"Færøsk kalender, år 2000-2021", TKVCalendar::calFER},
        {u"Engelsk og Walisisk kalender, år 2000-2021", TKVCalendar::calUKW},
        {u"dansk kalender, år 2000-2021", TKVCalendar::calNone},
        {u"Dansk kalender, år 2000-2021 ", TKVCalendar::calNone},
        {u"Denmark", TKVCalendar::calNone},
        {u"", TKVCalendar::calNone},
    };
    for (const auto &c : legacy)
        EXPECT_EQ(Library().ConvertCalNameToType(QString::fromUtf16(c.Name)), c.Calendar)
            << QString::fromUtf16(c.Name).toStdString();
}

} // namespace
} // namespace kv
