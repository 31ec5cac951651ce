#pragma once
// The constant tables of the calendar library: for each of the twenty calendars and each year of
// 2000-2029 the holidays in date order and the fourteen day counts (ordinary days Monday … Sunday,
// holidays Monday … Sunday). The counts follow from the holidays: a holiday on a Saturday or Sunday
// counts as an ordinary weekend day, so the last two counts are always 0.

#include "calendar/HolidayRules.h"

#include <array>

namespace kv::calendar {

inline constexpr int CalendarCount = 20;
// Room for the holidays of one year.
inline constexpr int HolidaySlots = 21;

struct TYearRow {
    int HolidayCount = 0;
    std::array<TDate, HolidaySlots> Holidays{};
    std::array<int, 14> Days{};
};

// The row of calendar 1 … 20 in Year; nullptr for another calendar or a year outside the tables.
const TYearRow *YearRow(int Calendar, int Year);

} // namespace kv::calendar
