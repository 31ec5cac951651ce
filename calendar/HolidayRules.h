#pragma once
// How a country's public holidays are written down: one rule per holiday, valid for a span of years,
// from which the calendar tables are computed when the library is compiled (CalendarTables.cpp).
// Everything here is constexpr; dates are the standard library's civil calendar.

#include <array>
#include <chrono>
#include <span>

namespace kv::calendar {

using TDate = std::chrono::sys_days;

// The years every calendar covers.
inline constexpr int FirstCalendarYear = 2000;
inline constexpr int LastCalendarYear = 2029;
inline constexpr int CalendarYears = LastCalendarYear - FirstCalendarYear + 1;

constexpr TDate Date(int Year, unsigned Month, unsigned Day)
{
    return TDate(std::chrono::year(Year) / std::chrono::month(Month) / std::chrono::day(Day));
}

// Easter Sunday of the Gregorian calendar (the anonymous computus as Meeus gives it).
constexpr TDate EasterSunday(int Year)
{
    const int a = Year % 19, b = Year / 100, c = Year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return Date(Year, unsigned(month), unsigned(day));
}

constexpr bool IsWeekend(TDate Day)
{
    const std::chrono::weekday w(Day);
    return w == std::chrono::Saturday || w == std::chrono::Sunday;
}

enum class TRuleKind {
    Fixed,            // Month/Day
    Easter,           // Offset days after Easter Sunday (negative: before)
    WeekdayOnOrAfter, // the first Weekday on or after Month/Day: "first Monday of May" is on or after 1 May,
                      // "last Monday of May" on or after 25 May
    SundayToSaturday, // Month/Day, or the day before when that is a Sunday
};

struct THolidayRule {
    TRuleKind Kind = TRuleKind::Fixed;
    const char *Name = "";
    unsigned Month = 0, Day = 0;
    int Offset = 0;
    std::chrono::weekday Weekday{};
    int FirstYear = FirstCalendarYear, LastYear = LastCalendarYear;
    // Years inside the span without the holiday (a moved day is a rule of its own); 0 = unused.
    std::array<int, 3> Except{};
    // Only every Step-th year from FirstYear on.
    int Step = 1;
    // A date on a Saturday or Sunday also gives the next weekday that is no holiday itself.
    bool Substitute = false;

    constexpr THolidayRule From(int Year) const
    {
        THolidayRule r = *this;
        r.FirstYear = Year;
        return r;
    }
    constexpr THolidayRule Until(int Year) const
    {
        THolidayRule r = *this;
        r.LastYear = Year;
        return r;
    }
    constexpr THolidayRule Without(int Year1, int Year2 = 0, int Year3 = 0) const
    {
        THolidayRule r = *this;
        r.Except = {Year1, Year2, Year3};
        return r;
    }
    constexpr THolidayRule Every(int Years) const
    {
        THolidayRule r = *this;
        r.Step = Years;
        return r;
    }
    constexpr THolidayRule Substituted() const
    {
        THolidayRule r = *this;
        r.Substitute = true;
        return r;
    }
    constexpr bool AppliesTo(int Year) const
    {
        if (Year < FirstYear || Year > LastYear || (Year - FirstYear) % Step != 0)
            return false;
        for (int y : Except)
            if (y == Year)
                return false;
        return true;
    }
    constexpr TDate DateIn(int Year) const
    {
        switch (Kind) {
        case TRuleKind::Fixed:
            return Date(Year, Month, Day);
        case TRuleKind::Easter:
            return EasterSunday(Year) + std::chrono::days(Offset);
        case TRuleKind::WeekdayOnOrAfter: {
            const TDate from = Date(Year, Month, Day);
            return from + (Weekday - std::chrono::weekday(from));
        }
        case TRuleKind::SundayToSaturday: {
            const TDate day = Date(Year, Month, Day);
            return std::chrono::weekday(day) == std::chrono::Sunday ? day - std::chrono::days(1) : day;
        }
        }
        return {};
    }
};

constexpr THolidayRule Fixed(unsigned Month, unsigned Day, const char *Name)
{
    return {.Kind = TRuleKind::Fixed, .Name = Name, .Month = Month, .Day = Day};
}
constexpr THolidayRule Easter(int Offset, const char *Name)
{
    return {.Kind = TRuleKind::Easter, .Name = Name, .Offset = Offset};
}
constexpr THolidayRule OnOrAfter(std::chrono::weekday Weekday, unsigned Month, unsigned Day, const char *Name)
{
    return {.Kind = TRuleKind::WeekdayOnOrAfter, .Name = Name, .Month = Month, .Day = Day, .Weekday = Weekday};
}
constexpr THolidayRule SundayToSaturday(unsigned Month, unsigned Day, const char *Name)
{
    return {.Kind = TRuleKind::SundayToSaturday, .Name = Name, .Month = Month, .Day = Day};
}
// A holiday of one year only.
constexpr THolidayRule Once(int Year, unsigned Month, unsigned Day, const char *Name)
{
    return Fixed(Month, Day, Name).From(Year).Until(Year);
}

using THolidayRules = std::span<const THolidayRule>;

} // namespace kv::calendar
