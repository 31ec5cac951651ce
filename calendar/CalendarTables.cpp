#include "calendar/CalendarTables.h"

#include "calendar/NationalHolidays.h"

namespace kv::calendar {

namespace {

using TCalendarRows = std::array<TYearRow, CalendarYears>;

struct THoliday {
    TDate Day;
    bool Substitute;
};

// Room while a year is put together, before the duplicates go.
constexpr int MaxCollected = 40;

struct THolidayList {
    std::array<THoliday, MaxCollected> Items{};
    int Count = 0;

    constexpr bool Contains(TDate Day) const
    {
        for (int i = 0; i < Count; ++i)
            if (Items[std::size_t(i)].Day == Day)
                return true;
        return false;
    }
    // Keeps the list in date order with one entry a day; a day given twice keeps either's substitute.
    constexpr void Add(TDate Day, bool Substitute)
    {
        int at = 0;
        while (at < Count && Items[std::size_t(at)].Day < Day)
            ++at;
        if (at < Count && Items[std::size_t(at)].Day == Day) {
            Items[std::size_t(at)].Substitute = Items[std::size_t(at)].Substitute || Substitute;
            return;
        }
        if (Count == MaxCollected)
            throw "too many holidays in one year";
        for (int i = Count; i > at; --i)
            Items[std::size_t(i)] = Items[std::size_t(i - 1)];
        Items[std::size_t(at)] = {Day, Substitute};
        ++Count;
    }
};

constexpr void AddRules(THolidayList &List, THolidayRules Rules, int Year)
{
    for (const THolidayRule &rule : Rules)
        if (rule.AppliesTo(Year))
            List.Add(rule.DateIn(Year), rule.Substitute);
}

// A substituted holiday on a weekend also gives the next weekday that is no holiday yet, taken in
// date order (Christmas on a Saturday: Monday; Boxing Day on the Sunday: Tuesday).
constexpr void AddSubstitutes(THolidayList &List)
{
    std::array<TDate, MaxCollected> weekend{};
    int count = 0;
    for (int i = 0; i < List.Count; ++i)
        if (List.Items[std::size_t(i)].Substitute && IsWeekend(List.Items[std::size_t(i)].Day))
            weekend[std::size_t(count++)] = List.Items[std::size_t(i)].Day;
    for (int i = 0; i < count; ++i) {
        TDate day = weekend[std::size_t(i)] + std::chrono::days(1);
        while (IsWeekend(day) || List.Contains(day))
            day += std::chrono::days(1);
        List.Add(day, false);
    }
}

// Ordinary days per weekday from the year's length, less the holidays on Monday to Friday.
constexpr std::array<int, 14> DayCounts(int Year, const TYearRow &Row)
{
    std::array<int, 14> days{};
    const TDate first = Date(Year, 1, 1);
    const int length = std::chrono::year(Year).is_leap() ? 366 : 365;
    const unsigned firstWeekday = std::chrono::weekday(first).iso_encoding() - 1;
    for (unsigned d = 0; d < 7; ++d)
        days[d] = length / 7 + ((d + 7 - firstWeekday) % 7 < unsigned(length % 7) ? 1 : 0);
    for (int i = 0; i < Row.HolidayCount; ++i) {
        const unsigned d = std::chrono::weekday(Row.Holidays[std::size_t(i)]).iso_encoding() - 1;
        if (d < 5) {
            --days[d];
            ++days[7 + d];
        }
    }
    return days;
}

constexpr TCalendarRows Build(THolidayRules Rules, THolidayRules Shared = {})
{
    TCalendarRows rows{};
    for (int y = 0; y < CalendarYears; ++y) {
        const int year = FirstCalendarYear + y;
        THolidayList list;
        AddRules(list, Shared, year);
        AddRules(list, Rules, year);
        AddSubstitutes(list);
        if (list.Count > HolidaySlots)
            throw "more holidays than slots";
        TYearRow &row = rows[std::size_t(y)];
        row.HolidayCount = list.Count;
        for (int i = 0; i < list.Count; ++i)
            row.Holidays[std::size_t(i)] = list.Items[std::size_t(i)].Day;
        row.Days = DayCounts(year, row);
    }
    return rows;
}

// One constant per calendar, so that each is computed within the compiler's budget of its own.
constexpr TCalendarRows AUT = Build(national::Austria);
constexpr TCalendarRows BEL = Build(national::Belgium);
constexpr TCalendarRows DEN = Build(national::Denmark);
constexpr TCalendarRows ESP = Build(national::Spain);
constexpr TCalendarRows FIN = Build(national::Finland);
constexpr TCalendarRows FRA = Build(national::France);
constexpr TCalendarRows FER = Build(national::FaroeIslands);
constexpr TCalendarRows GRD = Build(national::Germany);
constexpr TCalendarRows GRL = Build(national::Greenland);
constexpr TCalendarRows IRL = Build(national::Ireland);
constexpr TCalendarRows ISL = Build(national::Iceland);
constexpr TCalendarRows ITL = Build(national::Italy);
constexpr TCalendarRows NLD = Build(national::Netherlands);
constexpr TCalendarRows NOR = Build(national::Norway);
constexpr TCalendarRows NRL = Build(national::NorthernIreland, national::UnitedKingdom);
constexpr TCalendarRows POL = Build(national::Poland);
constexpr TCalendarRows SCH = Build(national::Switzerland);
constexpr TCalendarRows SKO = Build(national::Scotland, national::UnitedKingdom);
constexpr TCalendarRows SWE = Build(national::Sweden);
constexpr TCalendarRows UKW = Build(national::EnglandAndWales, national::UnitedKingdom);

// In the order of TKVCalendar, from calAUT.
constexpr const TCalendarRows *Calendars[CalendarCount] = {&AUT, &BEL, &DEN, &ESP, &FIN, &FRA, &FER,
                                                           &GRD, &GRL, &IRL, &ISL, &ITL, &NLD, &NOR,
                                                           &NRL, &POL, &SCH, &SKO, &SWE, &UKW};

} // namespace

const TYearRow *YearRow(int Calendar, int Year)
{
    if (Calendar < 1 || Calendar > CalendarCount || Year < FirstCalendarYear || Year > LastCalendarYear)
        return nullptr;
    return &(*Calendars[Calendar - 1])[std::size_t(Year - FirstCalendarYear)];
}

} // namespace kv::calendar
