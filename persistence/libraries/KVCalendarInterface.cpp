/*
 * Asks the calendar library for calendar types, year ranges, day figures, holidays and names, with
 * the entry point looked up by name. The value given to Guarded beside that name is the answer
 * when the call fails or cannot be made, so callers tell failure by calNone, -1, false or an empty
 * text.
 */
#include "persistence/libraries/KVCalendarInterface.h"

namespace kv {

TKVCalendarInterface &TKVCalendarInterface::GetReference()
{
    return libraries_detail::Reference<TKVCalendarInterface>(libraries_detail::CalendarSlot());
}

TKVCalendar TKVCalendarInterface::ConvertCalNameToType(const QString &Name)
{
    return Guarded<TConvertCalNameToType>(QStringLiteral("ConvertCalNameToType"), TKVCalendar::calNone,
                                          [&](auto *fn) { return fn(Name); });
}

// StartYear and EndYear share one signature, so EntryPoint alone decides which end of the range
// comes back.
int TKVCalendarInterface::ExecuteYear(const QString &EntryPoint, TKVCalendar Calendar)
{
    return Guarded<TCalendarYear>(EntryPoint, -1, [&](auto *fn) { return fn(Calendar); });
}

int TKVCalendarInterface::StartYear(TKVCalendar Calendar) { return ExecuteYear(QStringLiteral("StartYear"), Calendar); }

int TKVCalendarInterface::EndYear(TKVCalendar Calendar) { return ExecuteYear(QStringLiteral("EndYear"), Calendar); }

bool TKVCalendarInterface::GetCalendarDays(TKVCalendar Calendar, int Year, TCalendarDays &Days)
{
    return Guarded<TGetCalendarDays>(QStringLiteral("GetCalendarDays"), false,
                                     [&](auto *fn) { return fn(Calendar, Year, Days); });
}

bool TKVCalendarInterface::GetCalendarHolidays(TKVCalendar Calendar, int Year, std::vector<TDateTime> &Days)
{
    return Guarded<TGetCalendarHolidays>(QStringLiteral("GetCalendarHolidays"), false,
                                         [&](auto *fn) { return fn(Calendar, Year, Days); });
}

QString TKVCalendarInterface::GetCalendarName(TKVCalendar Calendar)
{
    return Guarded<TGetCalendarName>(QStringLiteral("GetCalendarName"), QString(), [&](auto *fn) {
        // The library fills a string passed by reference; as a local it is lost if the call
        // throws, which leaves the empty fallback.
        QString name;
        fn(Calendar, name);
        return name;
    });
}

} // namespace kv
