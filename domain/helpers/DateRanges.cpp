/*
 * Turns a named period such as "this week" or "last quarter", seen from a reference time, into its
 * first and last moment, and tests whether a date lies between them. PeriodRangeGetDates picks the
 * two days and then widens them to whole days, except for ranges that carry a time of day.
 * Inspection and room ranges are first mapped to the global enum by enumerator name and then take
 * the same path through DateInRange. The text tables are indexed by enum ordinal, so they and the
 * enums have to change together.
 */
#include "domain/helpers/DateRanges.h"

#include "platform/rtl/Translate.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace kv {

namespace {

using TRange = TPeriodRangeGlobalType;

TDateTime DayStart(TDateTime value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return EncodeDate(y, m, d);
}

// Last millisecond of the day, because DateInRange includes the upper limit. With midnight as the
// end, the last day would drop out.
TDateTime DayEnd(TDateTime value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return EncodeDateTime(y, m, d, 23, 59, 59, 999);
}

TDateTime DayAtNoon(TDateTime value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

// First day of the quarter holding value's month, and the day before the next quarter.
void QuarterOf(TDateTime value, TDateTime &from, TDateTime &to)
{
    const int year = YearOf(value);
    // The integer division finds the quarter's first month: for May (5 - 1) / 3 * 3 + 1 = 4, so
    // the range runs from 1 April to the day before 1 July.
    const int first = (MonthOf(value) - 1) / 3 * 3 + 1;
    from = EncodeDate(year, first, 1);
    to = IncDay(IncMonth(from, 3), -1);
}

void Quarter(int year, int firstMonth, TDateTime &from, TDateTime &to)
{
    from = EncodeDate(year, firstMonth, 1);
    to = IncDay(IncMonth(from, 3), -1);
}

// The first half ends on the day before 1 July, that is 30 June; the second runs from 1 July to 31
// December.
void HalfYear(int year, bool second, TDateTime &from, TDateTime &to)
{
    from = EncodeDate(year, second ? 7 : 1, 1);
    to = second ? EncodeDate(year, 12, 31) : IncDay(EncodeDate(year, 7, 1), -1);
}

// Where clocks jump from 2:00 to 3:00, 3:30 less 60 minutes gives 1:30, since the hour from 2:00
// did not exist that day.
TDateTime MovedInRealTime(TDateTime local, std::int64_t minutes)
{
    // Through universal time, so that an hour is an hour also across a clock change.
    return UnivDateTime2LocalDateTime(IncMinute(DateTime2UnivDateTime(local), minutes));
}

// Date and time of a QDateTime's own fields, whatever its time spec.
TDateTime FieldsOf(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                          time.msec());
}

// Indexed by the ordinal of TPeriodRangeGlobalType. The assertion below catches a wrong number of
// texts but not a wrong order, so a new enumerator needs its text at the same position. A null
// entry marks a range without a text of its own.
const char *const kRangeTexts[] = {
    "None", "Infinite", "User Defined", nullptr, nullptr, "Today", "Tomorrow", "Yesterday", "Day Before Yesterday",
    "This Week", "Next Week", "This And Next Week", "Last Week", "This And Last Week", "This Month", "Next Month",
    "This And Next Month", "Last Month", "This And Last Month", "Last Three Months", "January", "February",
    "March", "April", "May", "June", "July", "August", "September", "October", "November", "December",
    "Last Quarter", "This Quarter", "Next Quarter", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter",
    "This Year", "Next Year", "Last Year", "This And Next Year", "This And Last Year", "Within One Week",
    "Within Two Weeks", "Within Three Weeks", "Within Four Weeks", "Within One Month", "Within Two Months",
    "Within Three Months", "Within Four Months", "Within Five Months", "Within Six Months", "Within One Year",
    "Last 30 Days", "Before 12", "After 12", "Within The Last Hour", "The Last Few Hours", "These Last Few Days",
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Previous Monday",
    "Previous Tuesday", "Previous Wednesday", "Previous Thursday", "Previous Friday", "Previous Saturday",
    "Previous Sunday", "Since Milestone Marking", "First Half Of This Year", "Second Half Of This Year",
    "First Half Of Last Years", "Second Half Of Last Years", "First Half Of Next Years",
    "Second Half Of Next Years", "This Decade", "Last Decade", "Next Decade"};
static_assert(std::size(kRangeTexts) == std::size_t(EnumCount<TPeriodRangeGlobalType>));

const char *const kDateTypeTexts[] = {"[None]", "Creation Date", "Planned Inspection Date",
                                      "Inspection Started Date", "Inspection Ended Date", "Finalization Date",
                                      "Printed Result Date", "Exported Result Date", "File Action Date"};
static_assert(std::size(kDateTypeTexts) == std::size_t(EnumCount<TPeriodRangeUserDefinedDateType>));

// The global range named like value once its prefix is swapped (and "Finished" dropped); prxNone
// when there is none.
template <typename E>
TRange ConvertByName(E value)
{
    // Built once for each enum type, on first use, so the name lookups are not repeated for each
    // date tested.
    static const auto table = [] {
        std::array<TRange, std::size_t(EnumCount<E>)> result{};
        const TEnumInfo *from = EnumInfoOf<E>();
        const TEnumInfo *to = EnumInfoOf<TRange>();
        for (int i = 0; i < EnumCount<E>; ++i) {
            // Drops the three letters of the enum's own prefix. A name like priFinishedToday
            // becomes prxFinishedToday and, with the eight letters of "Finished" removed,
            // prxToday. Renaming an enumerator on one side only therefore sends it to prxNone
            // without any error.
            QString name = QStringLiteral("prx") + from->Names.at(i).mid(3);
            if (name.startsWith(QStringLiteral("prxFinished")))
                name.remove(3, 8);
            const int ordinal = to->Ordinal(name);
            result[std::size_t(i)] = ordinal < 0 ? TRange::prxNone : EnumValue<TRange>(ordinal);
        }
        return result;
    }();
    return table[std::size_t(Ord(value))];
}

bool IsUserDefined(TRange range)
{
    return range == TRange::prxUserDefined || range == TRange::prxUserDefinedDays || range == TRange::prxUserDefinedRange;
}

} // namespace

// FromDate and ToDate are read as well as written: for the user defined ranges the caller's own
// dates are kept and merely widened to whole days. The other ranges overwrite both.
void PeriodRangeGetDates(TPeriodRangeGlobalType Range, TDateTime Reference, TDateTime Milestone, TDateTime &FromDate,
                         TDateTime &ToDate)
{
    const TDateTime r = Reference;
    // The first day of the week follows the system's locale, so the week ranges can differ between
    // machines.
    const TDateTime w = GetStartOfWeekDateInternationalSettings(r);
    const int year = YearOf(r);
    // Several cases below compute with the distance from the first enumerator of their run, so the
    // enumerators of such a run must stay together and in order.
    const int ordinal = Ord(Range);
    // Cleared by the ranges that mean a time of day; the widening at the end would otherwise erase
    // their times.
    bool wholeDays = true;

    switch (Range) {
    case TRange::prxNone:
    case TRange::prxInfinite:
        // Spans the years 1 to 9999, so a range of none sets no limit in practice, just like the
        // infinite one.
        FromDate = EncodeDate(1, 1, 1);
        ToDate = EncodeDate(9999, 12, 31);
        break;
    case TRange::prxUserDefined:
    case TRange::prxUserDefinedDays:
    case TRange::prxUserDefinedRange:
        break;
    case TRange::prxToday:
    case TRange::prxTomorrow:
    case TRange::prxYesterday:
    case TRange::prxDayBeforeYesterday: {
        // In the order of the enumerators: today, tomorrow, yesterday, the day before yesterday.
        static constexpr int offsets[] = {0, 1, -1, -2};
        FromDate = IncDay(r, offsets[ordinal - Ord(TRange::prxToday)]);
        ToDate = FromDate;
        break;
    }
    case TRange::prxThisWeek:
    case TRange::prxNextWeek:
    case TRange::prxLastWeek:
        FromDate = IncDay(w, Range == TRange::prxThisWeek ? 0 : Range == TRange::prxNextWeek ? 7 : -7);
        ToDate = IncDay(FromDate, 6);
        break;
    case TRange::prxThisAndNextWeek:
        FromDate = w;
        ToDate = IncDay(w, 13);
        break;
    case TRange::prxLastAndThisWeek:
        FromDate = IncDay(w, -7);
        ToDate = IncDay(w, 6);
        break;
    case TRange::prxThisMonth:
    case TRange::prxNextMonth:
    case TRange::prxLastMonth: {
        // IncMonth cuts the day to the length of the target month, so from 31 January the next
        // month is February and not March.
        const TDateTime month = IncMonth(r, Range == TRange::prxThisMonth ? 0 : Range == TRange::prxNextMonth ? 1 : -1);
        FromDate = StartOfTheMonth(month);
        ToDate = EndOfTheMonth(month);
        break;
    }
    case TRange::prxThisAndNextMonth:
        FromDate = StartOfTheMonth(r);
        ToDate = EndOfTheMonth(IncMonth(r, 1));
        break;
    case TRange::prxLastAndThisMonth:
        FromDate = StartOfTheMonth(IncMonth(r, -1));
        ToDate = EndOfTheMonth(r);
        break;
    case TRange::prxLast3Months:
        // Goes back three months and then to the first of that month: on 15 May the range starts
        // on 1 February and ends with the current day.
        FromDate = StartOfTheMonth(IncMonth(r, -3));
        ToDate = r;
        break;
    case TRange::prxJanuary:
    case TRange::prxFebruary:
    case TRange::prxMarch:
    case TRange::prxApril:
    case TRange::prxMay:
    case TRange::prxJune:
    case TRange::prxJuly:
    case TRange::prxAugust:
    case TRange::prxSeptember:
    case TRange::prxOctober:
    case TRange::prxNovember:
    case TRange::prxDecember:
        FromDate = EncodeDate(year, ordinal - Ord(TRange::prxJanuary) + 1, 1);
        ToDate = EndOfTheMonth(FromDate);
        break;
    case TRange::prxLastQuarter:
        // Only the month of the shifted date matters to QuarterOf, so a shortened day, as from 31
        // May to the end of February, does no harm.
        QuarterOf(IncMonth(r, -3), FromDate, ToDate);
        break;
    case TRange::prxThisQuarter:
        QuarterOf(r, FromDate, ToDate);
        break;
    case TRange::prxNextQuarter:
        QuarterOf(IncMonth(r, 3), FromDate, ToDate);
        break;
    case TRange::prx1stQuarter:
    case TRange::prx2ndQuarter:
    case TRange::prx3rdQuarter:
    case TRange::prx4thQuarter:
        Quarter(year, (ordinal - Ord(TRange::prx1stQuarter)) * 3 + 1, FromDate, ToDate);
        break;
    case TRange::prxThisYear:
    case TRange::prxNextYear:
    case TRange::prxLastYear: {
        const int y = year + (Range == TRange::prxThisYear ? 0 : Range == TRange::prxNextYear ? 1 : -1);
        FromDate = EncodeDate(y, 1, 1);
        ToDate = EncodeDate(y, 12, 31);
        break;
    }
    case TRange::prxThisAndNextYear:
        FromDate = EncodeDate(year, 1, 1);
        ToDate = EncodeDate(year + 1, 12, 31);
        break;
    case TRange::prxLastAndThisYear:
        FromDate = EncodeDate(year - 1, 1, 1);
        ToDate = EncodeDate(year, 12, 31);
        break;
    case TRange::prxWithin1Week:
    case TRange::prxWithin2Weeks:
    case TRange::prxWithin3Weeks:
    case TRange::prxWithin4Weeks:
        FromDate = r;
        // The reference day and the last day both belong to the range: within one week from the
        // 1st lasts to the end of the 8th.
        ToDate = IncDay(r, 7 * (ordinal - Ord(TRange::prxWithin1Week) + 1));
        break;
    case TRange::prxWithin1Month:
    case TRange::prxWithin2Months:
    case TRange::prxWithin3Months:
    case TRange::prxWithin4Months:
    case TRange::prxWithin5Months:
    case TRange::prxWithin6Months:
        FromDate = r;
        ToDate = IncMonth(r, ordinal - Ord(TRange::prxWithin1Month) + 1);
        break;
    case TRange::prxWithin1Year:
        FromDate = r;
        ToDate = IncYear(r, 1);
        break;
    case TRange::prxLast30Days:
        FromDate = IncDay(r, -30);
        ToDate = r;
        break;
    case TRange::prxBefore12:
        FromDate = DayStart(r);
        ToDate = DayAtNoon(r);
        wholeDays = false;
        break;
    case TRange::prxAfter12:
        FromDate = DayAtNoon(r);
        ToDate = DayEnd(r);
        wholeDays = false;
        break;
    case TRange::prxWithinTheLastHour:
    case TRange::prxTheLastFewHours:
        // Widened to whole days these would mean "today"; they are the last hour(s) up to now.
        FromDate = MovedInRealTime(r, Range == TRange::prxWithinTheLastHour ? -60 : -60 * LastFewHours);
        ToDate = r;
        wholeDays = false;
        break;
    case TRange::prxTheseLastFewDays: {
        // Indexed with DayOfWeek less one, where Sunday is 1. On a Monday it reaches back two days
        // to Saturday, on a Tuesday one day to Monday, on a Sunday four days to Wednesday.
        static constexpr int daysBack[] = {4, 2, 1, 2, 2, 2, 2}; // Sunday … Saturday
        FromDate = IncDay(r, -daysBack[DayOfWeek(r) - 1]);
        ToDate = r;
        break;
    }
    case TRange::prxMonday:
    case TRange::prxTuesday:
    case TRange::prxWednesday:
    case TRange::prxThursday:
    case TRange::prxFriday:
    case TRange::prxSaturday:
    case TRange::prxSunday: {
        // Numbers the days like DayOfWeek, with Monday as 2, but puts Sunday at 8, the end of the
        // week. On a Wednesday (4), Monday is 2 - 4 = two days back and Sunday 8 - 4 = four days
        // ahead.
        const int k = ordinal - Ord(TRange::prxMonday) + 2;
        FromDate = IncDay(r, k - DayOfWeek(r));
        ToDate = FromDate;
        break;
    }
    case TRange::prxPreviousMonday:
    case TRange::prxPreviousTuesday:
    case TRange::prxPreviousWednesday:
    case TRange::prxPreviousThursday:
    case TRange::prxPreviousFriday:
    case TRange::prxPreviousSaturday:
    case TRange::prxPreviousSunday: {
        const int k = ordinal - Ord(TRange::prxPreviousMonday) + 2;
        // Goes to the week before. On a Wednesday (4), the previous Monday (2) is 4 - 2 + 7 = 9
        // days back and the previous Sunday (8) is 4 - 8 + 7 = 3 days back.
        FromDate = IncDay(r, -(DayOfWeek(r) - k + 7));
        ToDate = FromDate;
        break;
    }
    case TRange::prxSinceMilestoneMarking:
        // The milestone may lie after the reference; ordering the two keeps FromDate from passing
        // ToDate.
        FromDate = std::min(r, Milestone);
        ToDate = std::max(r, Milestone);
        break;
    case TRange::prxThisYearsFirstHalfYear:
        HalfYear(year, false, FromDate, ToDate);
        break;
    case TRange::prxThisYearsSecondHalfYear:
        HalfYear(year, true, FromDate, ToDate);
        break;
    case TRange::prxLastYearsFirstHalfYear:
        HalfYear(year - 1, false, FromDate, ToDate);
        break;
    case TRange::prxLastYearsSecondHalfYear:
        HalfYear(year - 1, true, FromDate, ToDate);
        break;
    case TRange::prxNextYearsFirstHalfYear:
        HalfYear(year + 1, false, FromDate, ToDate);
        break;
    case TRange::prxNextYearsSecondHalfYear:
        HalfYear(year + 1, true, FromDate, ToDate);
        break;
    case TRange::prxThisDecade:
    case TRange::prxLastDecade:
    case TRange::prxNextDecade: {
        // Decades start at years divisible by ten: 2027 gives 2020, with 2010 for the last decade
        // and 2030 for the next.
        const int start = year - year % 10 + (Range == TRange::prxLastDecade ? -10 : Range == TRange::prxNextDecade ? 10 : 0);
        FromDate = EncodeDate(start, 1, 1);
        ToDate = EncodeDate(start + 9, 12, 31);
        break;
    }
    }

    if (wholeDays) {
        FromDate = DayStart(FromDate);
        ToDate = DayEnd(ToDate);
    }
}

void PeriodRangeGetDates(TPeriodRangeInspection, TDateTime, TDateTime, TDateTime &, TDateTime &)
{
}

void PeriodRangeGetDates(TPeriodRangeRoom, TDateTime, TDateTime, TDateTime &, TDateTime &)
{
}

bool DateInRange(TDateTime Date, TPeriodRangeGlobalType Range, TDateTime Reference, TDateTime Milestone)
{
    // The limits of a user defined range are not known here. Without this exit both dates would
    // stay 0 and just the single day numbered 0 would match.
    if (IsUserDefined(Range))
        return true;
    TDateTime from = 0;
    TDateTime to = 0;
    PeriodRangeGetDates(Range, Reference, Milestone, from, to);
    return from <= Date && Date <= to;
}

bool DateInRange(TDateTime Date, TPeriodRangeInspection Range, TDateTime Reference, TDateTime)
{
    // These two answer yes without computing dates. The others go through the global range with a
    // milestone of 0, since the caller's milestone is not used.
    if (Range == TPeriodRangeInspection::priNone || Range == TPeriodRangeInspection::priInfinite)
        return true;
    return DateInRange(Date, PeriodRangeConvert(Range), Reference, 0);
}

bool DateInRange(TDateTime Date, TPeriodRangeRoom Range, TDateTime Reference, TDateTime)
{
    if (Range == TPeriodRangeRoom::prrNone || Range == TPeriodRangeRoom::prrInfinite)
        return true;
    return DateInRange(Date, PeriodRangeConvert(Range), Reference, 0);
}

TPeriodRangeGlobalType PeriodRangeConvert(TPeriodRangeInspection Range)
{
    return ConvertByName(Range);
}

TPeriodRangeGlobalType PeriodRangeConvert(TPeriodRangeRoom Range)
{
    return ConvertByName(Range);
}

QString PeriodRangeText(TPeriodRangeGlobalType Range)
{
    const int ordinal = Ord(Range);
    // An ordinal outside the enum, such as one cast from a stored number, must not reach the
    // table; it gets the same marker as a range without a text.
    if (!InEnumRange<TPeriodRangeGlobalType>(ordinal) || !kRangeTexts[ordinal])
        return QStringLiteral("???");
    return ResourceString(kRangeTexts[ordinal]);
}

// Compares with the text as PeriodRangeText shows it, so the input has to be in the form given by
// ResourceString. If two ranges share a text, the one with the lower ordinal wins; an unknown text
// gives prxNone.
TPeriodRangeGlobalType PeriodRangeTextToPeriodRangeGlobal(const QString &Text)
{
    for (int i = 0; i < EnumCount<TPeriodRangeGlobalType>; ++i)
        if (kRangeTexts[i] && PeriodRangeText(EnumValue<TPeriodRangeGlobalType>(i)) == Text)
            return EnumValue<TPeriodRangeGlobalType>(i);
    return TRange::prxNone;
}

QString PeriodRangeUserDefinedDateTypeToStr(TPeriodRangeUserDefinedDateType Value)
{
    const int ordinal = Ord(Value);
    if (!InEnumRange<TPeriodRangeUserDefinedDateType>(ordinal))
        return QStringLiteral("????");
    // Unlike the range texts these do not go through ResourceString, so
    // StrToPeriodRangeUserDefinedDateType can match them against the table directly.
    return QString::fromLatin1(kDateTypeTexts[ordinal]);
}

TPeriodRangeUserDefinedDateType StrToPeriodRangeUserDefinedDateType(const QString &Text)
{
    for (int i = 0; i < EnumCount<TPeriodRangeUserDefinedDateType>; ++i)
        if (Text == QLatin1String(kDateTypeTexts[i]))
            return EnumValue<TPeriodRangeUserDefinedDateType>(i);
    return TPeriodRangeUserDefinedDateType::pruddtNone;
}

TDateTime GetStartOfWeekDate(TDateTime Date)
{
    // A recalculation keys every plan's cleaning days to today's week, thousands of times for the
    // same day: the last answer is kept, for the very same value (bit for bit).
    thread_local std::uint64_t lastDate = 0;
    thread_local TDateTime lastStart = 0;
    // Needed beside lastDate, because 0 is itself a valid date value and would otherwise match
    // before anything was computed.
    thread_local bool known = false;
    const auto bits = std::bit_cast<std::uint64_t>(Date);
    if (known && bits == lastDate)
        return lastStart;
    // Weeks start on Monday here, whatever the locale: DayOfTheWeek counts Monday as 1, so a
    // Thursday (4) goes back three days.
    const TDateTime start = IncDay(DayStart(Date), 1 - DayOfTheWeek(Date));
    lastDate = bits;
    lastStart = start;
    known = true;
    return start;
}

TDateTime GetStartOfWeekDate(TDateTime Date, int Days, int Weeks)
{
    return IncDay(GetStartOfWeekDate(Date), Days + 7 * Weeks);
}

TDateTime GetStartOfWeekDateInternationalSettings(TDateTime Date)
{
    // "0" stands for Monday. Any other first day takes the week from Sunday: DayOfWeek counts
    // Sunday as 1, so a Wednesday (4) goes back three days.
    if (GetFirstDayOfTheWeek() == QLatin1String("0"))
        return GetStartOfWeekDate(Date);
    return IncDay(DayStart(Date), 1 - DayOfWeek(Date));
}

QString GetFirstDayOfTheWeek()
{
    // Counted from Monday = 0, as the system's settings number the days.
    return QString::number(int(QLocale().firstDayOfWeek()) - 1);
}

TDateTime DateTime2UnivDateTime(TDateTime Local)
{
    const QDateTime local = DateTimeToQDateTime(Local);
    // A value that makes no valid date and time comes back unchanged instead of being converted.
    return local.isValid() ? FieldsOf(local.toUTC()) : Local;
}

TDateTime UnivDateTime2LocalDateTime(TDateTime Universal)
{
    // The fields are declared as UTC here; read as local time, toLocalTime would not shift them.
    const QDateTime universal(DateTimeToQDate(Universal), DateTimeToQTime(Universal), Qt::UTC);
    return universal.isValid() ? FieldsOf(universal.toLocalTime()) : Universal;
}

} // namespace kv
