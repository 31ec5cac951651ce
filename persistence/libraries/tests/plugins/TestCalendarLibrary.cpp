// A stand-in of the holiday-calendar library: echoes its arguments so the wrapper's passing shows.
#include "persistence/libraries/LibraryEntryPoints.h"
#include "platform/rtl/Exception.h"

using namespace kv;

extern "C" {

TKVCalendar ConvertCalNameToType(const QString &Name)
{
    return Name == QLatin1String("Denmark") ? TKVCalendar::calDEN : TKVCalendar::calNone;
}

int StartYear(TKVCalendar Calendar)
{
    // One calendar fails on purpose, so that a test can follow an exception from the library to
    // the wrapper's error box.
    if (Calendar == TKVCalendar::calUKW)
        throw Exception(QStringLiteral("No calendar data for UKW"));
    return 2000 + Ord(Calendar);
}

int EndYear(TKVCalendar Calendar) { return 2100 + Ord(Calendar); }

bool GetCalendarDays(TKVCalendar Calendar, int Year, TCalendarDays &Days)
{
    // Adding the index makes the fifteen figures differ, so a shifted or cut array would show.
    for (int i = 0; i < int(Days.size()); ++i)
        Days[i] = Year + i + Ord(Calendar);
    return true;
}

bool GetCalendarHolidays(TKVCalendar, int Year, std::vector<TDateTime> &Days)
{
    Days = {double(Year), double(Year) + 0.5};
    return true;
}

void GetCalendarName(TKVCalendar Calendar, QString &Name)
{
    // Appends rather than assigns, so the right name comes out only if the wrapper passes an empty
    // string.
    Name += QStringLiteral("Calendar %1").arg(Ord(Calendar));
}
}
