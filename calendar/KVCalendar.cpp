// The calendar library's entry points, exported by their plain names. The library keeps no state:
// every answer comes from the constant tables or the translated name texts.
#include "calendar/CalendarTables.h"
#include "persistence/libraries/LibraryEntryPoints.h"
#include "platform/rtl/Translate.h"

#include <type_traits>

using namespace kv;

namespace {

// The position in Names carries the calendar: row i belongs to ordinal i + 1. ConvertCalNameToType
// and GetCalendarName both rely on that, so a new row must go in the same place here, in Calendars
// and in the enumeration.
struct TCalendarNames {
    const char *NameKey;
    // Stored by older versions in settings and exchange files.
    const char16_t *LegacyName;
};

// In the order of TKVCalendar, from calAUT.
constexpr TCalendarNames Names[calendar::CalendarCount] = {
    {"_CalName_AUT", u"Østrigsk kalender, år 2000-2021"},
    {"_CalName_BEL", u"Belgisk kalender, år 2000-2021"},
    {"_CalName_DEN", u"Dansk kalender, år 2000-2021"},
    {"_CalName_ESP", u"Spansk kalender, år 2000-2021"},
    {"_CalName_FIN", u"Finsk kalender, år 2000-2021"},
    {"_CalName_FRA", u"Fransk kalender, år 2000-2021"},
    {"_CalName_FER", u"Færøsk kalender, år 2000-2021"},
    {"_CalName_GRD", u"Tysk kalender, år 2000-2021"},
    {"_CalName_GRL", u"Grønlandsk kalender, år 2000-2021"},
    {"_CalName_IRL", u"Irsk kalender, år 2000-2021"},
    {"_CalName_ISL", u"Islandsk kalender, år 2000-2021"},
    {"_CalName_ITL", u"Italiensk kalender, år 2000-2021"},
    {"_CalName_NLD", u"Hollandsk kalender, år 2000-2021"},
    {"_CalName_NOR", u"Norsk kalender, år 2000-2021"},
    {"_CalName_NRL", u"Nordirsk kalender, år 2000-2021"},
    {"_CalName_POL", u"Polsk kalender, år 2000-2021"},
    {"_CalName_SCH", u"Schweizisk kalender, år 2000-2021"},
    {"_CalName_SKO", u"Skotsk kalender, år 2000-2021"},
    {"_CalName_SWE", u"Svensk kalender, år 2000-2021"},
    {"_CalName_UKW", u"Engelsk og Walisisk kalender, år 2000-2021"},
};

// Guards the Ord - 1 index into Names. calNone and stray ordinals such as 21 are refused.
bool IsCalendar(TKVCalendar Calendar) { return Ord(Calendar) >= 1 && Ord(Calendar) <= calendar::CalendarCount; }

// The year a calendar's table starts or ends, 0 for none.
int CalendarYear(TKVCalendar Calendar, int Year) { return IsCalendar(Calendar) ? Year : 0; }

} // namespace

extern "C" {

// Compares the whole text exactly, so a different case or a trailing blank gives calNone. Changing
// a LegacyName would stop stored names from being recognised.
TKVCalendar ConvertCalNameToType(const QString &Name)
{
    for (int i = 0; i < calendar::CalendarCount; ++i)
        if (Name == QStringView(Names[i].LegacyName))
            return EnumValue<TKVCalendar>(i + 1);
    return TKVCalendar::calNone;
}

int StartYear(TKVCalendar Calendar) { return CalendarYear(Calendar, calendar::FirstCalendarYear); }

int EndYear(TKVCalendar Calendar) { return CalendarYear(Calendar, calendar::LastCalendarYear); }

// Fills fifteen numbers: the row's fourteen counts, then their total at index 14. Denmark in 2000
// ends with 366.
bool GetCalendarDays(TKVCalendar Calendar, int Year, TCalendarDays &Days)
{
    // YearRow checks both the calendar and the year, so one null test covers either being out of
    // range, and Days is still as the caller left it.
    const calendar::TYearRow *row = calendar::YearRow(Ord(Calendar), Year);
    if (!row)
        return false;
    // Has to come before the loop, because Days[14] is built up by adding.
    Days.fill(0);
    for (std::size_t k = 0; k < row->Days.size(); ++k) {
        Days[k] = row->Days[k];
        Days[14] += row->Days[k];
    }
    return true;
}

// Replaces the caller's list with the year's holidays in date order. An unknown calendar or year
// returns false before the list is touched.
bool GetCalendarHolidays(TKVCalendar Calendar, int Year, std::vector<TDateTime> &Days)
{
    const calendar::TYearRow *row = calendar::YearRow(Ord(Calendar), Year);
    if (!row)
        return false;
    // Growing the vector can throw. A false from here may leave the list emptied or partly filled,
    // unlike the false above.
    try {
        Days.clear();
        for (int i = 0; i < row->HolidayCount; ++i) {
            // Splits the day count into civil year, month and day, since EncodeDate is given those
            // three as plain numbers.
            const std::chrono::year_month_day date(row->Holidays[std::size_t(i)]);
            Days.push_back(EncodeDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))));
        }
    } catch (...) {
        // Out of memory: no exception crosses into the program.
        return false;
    }
    return true;
}

void GetCalendarName(TKVCalendar Calendar, QString &Name)
{
    // Tested before IsCalendar, which refuses calNone too; otherwise it would end in the last
    // branch with a cleared name.
    if (Calendar == TKVCalendar::calNone)
        Name = ResourceString("None");
    else if (IsCalendar(Calendar))
        Name = ResourceString(Names[Ord(Calendar) - 1].NameKey);
    else
        Name.clear();
}
}

// The exports keep the signatures the program looks them up with.
static_assert(std::is_same_v<decltype(ConvertCalNameToType), TConvertCalNameToType>);
static_assert(std::is_same_v<decltype(StartYear), TCalendarYear>);
static_assert(std::is_same_v<decltype(EndYear), TCalendarYear>);
static_assert(std::is_same_v<decltype(GetCalendarDays), TGetCalendarDays>);
static_assert(std::is_same_v<decltype(GetCalendarHolidays), TGetCalendarHolidays>);
static_assert(std::is_same_v<decltype(GetCalendarName), TGetCalendarName>);
