#pragma once
// The holiday-calendar library ("KVCalendar").

#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

class TKVCalendarInterface : public TDllInterface {
public:
    TKVCalendarInterface() : TDllInterface(QStringLiteral("KVCalendar.DLL")) {}
    static TKVCalendarInterface &GetReference();

    // The calendar of that name; calNone when missing or on error.
    TKVCalendar ConvertCalNameToType(const QString &Name);
    // First and last year the calendar covers; -1 when missing or on error.
    int StartYear(TKVCalendar Calendar);
    int EndYear(TKVCalendar Calendar);
    // The year's fifteen day figures; false (Days untouched) when missing or on error.
    bool GetCalendarDays(TKVCalendar Calendar, int Year, TCalendarDays &Days);
    // The year's holidays; false when missing or on error.
    bool GetCalendarHolidays(TKVCalendar Calendar, int Year, std::vector<TDateTime> &Days);
    // The calendar's name; empty when missing or on error.
    QString GetCalendarName(TKVCalendar Calendar);

private:
    int ExecuteYear(const QString &EntryPoint, TKVCalendar Calendar);
};

} // namespace kv
