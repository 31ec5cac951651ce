/*
 * Converts between a day count (whole days from 1899-12-30, with the time of day as the fraction)
 * and calendar fields, Qt's date types and formatted text. Before the epoch the fraction still
 * counts forward from midnight, so plain arithmetic on the number would give wrong times there.
 * Decoding therefore goes through split and joining through compose, while steps of fixed length
 * run on a linear millisecond count between toMs and fromMs. Steps by months work on year and
 * month numbers instead. The Encode and Decode functions raise on bad input, the Try forms answer
 * false, and the conversions to Qt types answer invalid objects.
 */
#include "platform/rtl/DateUtils.h"

#include "platform/rtl/Translate.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
// Day numbers of 0001-01-01 and 9999-12-31, and the millisecond counts of the range they bound.
constexpr std::int64_t MinDay = -693593;
constexpr std::int64_t MaxDay = 2958465;
// These bounds apply to the linear count of toMs, not to the signed day number.
constexpr std::int64_t MinMs = MinDay * MSecsPerDay;
constexpr std::int64_t MaxMs = (MaxDay + 1) * MSecsPerDay - 1;

QDate epoch()
{
    return QDate(1899, 12, 30);
}

// Day and time of day of value as a calendar position: the day number counts days from the epoch
// whatever the sign, msOfDay counts forward from that day's midnight (rounded to the millisecond).
struct Split {
    std::int64_t day = 0;
    std::int64_t msOfDay = 0;
};

[[noreturn]] void notADateTime(TDateTime value)
{
    throw EConvertError(ResourceString("'%1' is not a valid date and time").arg(FloatToStr(value)));
}

[[noreturn]] void dateEncodeError()
{
    throw EConvertError(ResourceString("Invalid argument to date encode"));
}

// Raises EInvalidOp for NaN and the infinities (no number of days at all), EConvertError beyond a
// 64-bit millisecond count.
Split split(TDateTime value)
{
    if (!std::isfinite(value))
        throw EInvalidOp(ResourceString("Invalid floating point operation"));
    // Below 1e11 days the count stays under 8.64e18 milliseconds, which fits 64 bits.
    if (!(std::fabs(value) < 1e11))
        notADateTime(value);
    Split s;
    // Truncation goes towards zero, so -1.25 gives day -1 and a fraction of 0.25: 06:00 on
    // 1899-12-29. Values between -1 and 0 fall on day 0, as their positive counterparts do.
    const double day = std::trunc(value);
    s.day = std::int64_t(day);
    s.msOfDay = std::llround(std::fabs(value - day) * double(MSecsPerDay));
    // Rounding can reach a full day: 1.9999999999 rounds to 86400000 ms and becomes midnight of
    // day 2. Counting the day up is right before the epoch too, since day numbers rise with the
    // calendar there as well.
    if (s.msOfDay >= MSecsPerDay) {
        s.msOfDay -= MSecsPerDay;
        ++s.day;
    }
    return s;
}

// Joins a day number and a time of day with the sign convention: before the epoch the fraction is
// subtracted, so that it still counts forward from midnight.
TDateTime compose(double day, double time)
{
    return day < 0 ? day - time : day + time;
}

// A count that grows evenly with time, unlike the value itself: -1.25 gives -86400000 + 21600000 =
// -64800000.
std::int64_t toMs(TDateTime value)
{
    const Split s = split(value);
    return s.day * MSecsPerDay + s.msOfDay;
}

TDateTime fromMs(std::int64_t ms)
{
    std::int64_t day = ms / MSecsPerDay;
    std::int64_t rest = ms % MSecsPerDay;
    // C++ division rounds towards zero, so a negative remainder is moved into the day before:
    // -64800000 gives day 0 and rest -64800000, then day -1 and rest 21600000, which composes to
    // -1.25 again.
    if (rest < 0) {
        rest += MSecsPerDay;
        --day;
    }
    return compose(double(day), double(rest) / double(MSecsPerDay));
}

// Milliseconds moved by count units, within years 1..9999; raises EConvertError beyond them.
TDateTime movedBy(TDateTime value, std::int64_t count, std::int64_t unit)
{
    // Bounding count first keeps every product and sum inside 64 bits.
    constexpr std::int64_t span = MaxMs - MinMs;
    if (count > span / unit || count < -(span / unit))
        dateEncodeError();
    // IncDay(-1.25, 2) gives -64800000 + 172800000 = 108000000, which is 1.25, still 06:00. Adding
    // 2 to the value directly would give 0.75, which is 18:00.
    const std::int64_t ms = toMs(value) + count * unit;
    if (ms < MinMs || ms > MaxMs)
        dateEncodeError();
    return fromMs(ms);
}

// The calendar date of value; invalid outside years 1..9999 and for NaN.
QDate calendarDate(TDateTime value)
{
    // Written as a negated comparison so that NaN ends here too; split would raise for it. The
    // bound lies just above the last day of year 9999, and the year test below settles the rest.
    if (!(std::fabs(value) < 3.0e6))
        return QDate();
    const QDate d = epoch().addDays(split(value).day);
    return d.year() >= 1 && d.year() <= 9999 ? d : QDate();
}

// As calendarDate; raises EInvalidOp for NaN and EConvertError outside years 1..9999.
QDate checkedCalendarDate(TDateTime value)
{
    const std::int64_t day = split(value).day;
    if (day < MinDay || day > MaxDay)
        notADateTime(value);
    return epoch().addDays(day);
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInAMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Checked before the table is read; 0 days means no such month.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    // Whole days from the epoch: 1899-12-30 gives 0 and 1900-01-01 gives 2. On failure result is
    // left as it was.
    result = TDateTime(epoch().daysTo(QDate(year, month, day)));
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r = 0;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(ResourceString("Invalid argument to date encode"));
    return r;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result)
{
    // Neither 24:00 nor a second of 60 is accepted, so the result stays below one full day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        return false;
    result = double(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / double(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime r = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, r))
        throw EConvertError(ResourceString("Invalid argument to time encode"));
    return r;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                       TDateTime &result)
{
    TDateTime d = 0;
    TDateTime t = 0;
    if (!TryEncodeDate(year, month, day, d) || !TryEncodeTime(hour, minute, second, millisecond, t))
        return false;
    result = compose(d, t);
    return true;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // Adding the parts would be wrong before the epoch: 06:00 on 1899-12-29 must become -1 - 0.25
    // = -1.25.
    return compose(EncodeDate(year, month, day), EncodeTime(hour, minute, second, millisecond));
}

void DecodeDate(TDateTime value, int &year, int &month, int &day)
{
    const QDate d = checkedCalendarDate(value);
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &millisecond)
{
    // Needs no calendar date, so the time can be read for days outside years 1..9999 as well. 0.75
    // gives 64800000 ms and thus hour 18.
    const std::int64_t ms = split(value).msOfDay;
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    millisecond = int(ms % 1000);
}

void DecodeDateTime(TDateTime value, int &year, int &month, int &day, int &hour, int &minute, int &second,
                    int &millisecond)
{
    // Both calls round through split, so date and time agree when a value just short of midnight
    // moves on to the next day.
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, millisecond);
}

TDateTime DateOf(TDateTime value)
{
    // Not a plain truncation: a time that rounds up to midnight yields the following day.
    return double(split(value).day);
}

TDateTime TimeOf(TDateTime value)
{
    // Never negative, and below 1: -1.25 gives 0.25.
    return double(split(value).msOfDay) / double(MSecsPerDay);
}

int YearOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return y;
}

int MonthOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return m;
}

int DayOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return d;
}

int HourOf(TDateTime value)
{
    return int(split(value).msOfDay / 3600000);
}

int MinuteOf(TDateTime value)
{
    return int(split(value).msOfDay / 60000 % 60);
}

int SecondOf(TDateTime value)
{
    return int(split(value).msOfDay / 1000 % 60);
}

int MilliSecondOf(TDateTime value)
{
    return int(split(value).msOfDay % 1000);
}

int DayOfWeek(TDateTime value)
{
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns this into Sunday 1 to Saturday 7,
    // the position DateFormatter uses in the day name lists.
    return checkedCalendarDate(value).dayOfWeek() % 7 + 1;
}

int DayOfTheWeek(TDateTime value)
{
    // Qt's own count, Monday 1 to Sunday 7, unlike DayOfWeek.
    return checkedCalendarDate(value).dayOfWeek();
}

int WeekOfTheYear(TDateTime value)
{
    // ISO week number: the first days of January can belong to the last week of the year before,
    // as 2021-01-01 does to week 53.
    return checkedCalendarDate(value).weekNumber();
}

namespace {

TDateTime movedByMonths(TDateTime value, std::int64_t months)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    // Any target past year 9999 fails below; the bound keeps the sum and the int casts defined.
    constexpr std::int64_t span = 10000 * 12;
    if (months > span || months < -span)
        dateEncodeError();
    // Months counted from year 0 make the carry over years a division: January 2024 plus 1 is
    // 24289, giving year 2024 and remainder 1, February. A day the target month lacks becomes its
    // last one, so 31 January 2024 moves to 29 February.
    const std::int64_t index = std::int64_t(y) * 12 + (m - 1) + months;
    const int ny = int(index / 12);
    const int nm = int(index % 12) + 1;
    TDateTime date = 0;
    // The negative case must be tested first, as its remainder gives no valid month. Year 0 and
    // years past 9999 are refused by TryEncodeDate.
    if (index < 0 || !TryEncodeDate(ny, nm, std::min(d, DaysInAMonth(ny, nm)), date))
        dateEncodeError();
    return compose(date, TimeOf(value));
}

} // namespace

TDateTime IncMonth(TDateTime value, int months)
{
    return movedByMonths(value, months);
}

TDateTime IncYear(TDateTime value, int years)
{
    // Widened before multiplying, so that a large number of years cannot overflow an int. 29
    // February moves to 28 February in a common year.
    return movedByMonths(value, std::int64_t(years) * 12);
}

TDateTime IncDay(TDateTime value, int days)
{
    return movedBy(value, days, MSecsPerDay);
}

TDateTime IncHour(TDateTime value, std::int64_t hours)
{
    return movedBy(value, hours, 3600000);
}

TDateTime IncMinute(TDateTime value, std::int64_t minutes)
{
    return movedBy(value, minutes, 60000);
}

TDateTime IncSecond(TDateTime value, std::int64_t seconds)
{
    return movedBy(value, seconds, 1000);
}

TDateTime IncMilliSecond(TDateTime value, std::int64_t milliseconds)
{
    return movedBy(value, milliseconds, 1);
}

int DaysInMonth(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return DaysInAMonth(y, m);
}

TDateTime StartOfTheMonth(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime EndOfTheMonth(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    // The last millisecond of the month, the finest step split tells apart. compose keeps it on
    // the right day before the epoch.
    return compose(EncodeDate(y, m, DaysInAMonth(y, m)), EncodeTime(23, 59, 59, 999));
}

TDateTime StartOfTheYear(TDateTime value)
{
    return EncodeDate(YearOf(value), 1, 1);
}

TDateTime EndOfTheYear(TDateTime value)
{
    return compose(EncodeDate(YearOf(value), 12, 31), EncodeTime(23, 59, 59, 999));
}

// The local time without a time-zone look-up per call (the C library reads the zone file again on
// every conversion, and objects are dated on every write and stamped when made): the offset from
// UTC is looked up once per quarter-hour of UTC time, the finest step at which zones change their
// offset. Each thread keeps its own, so that no reading waits for another thread's.
TDateTime Now()
{
    constexpr std::int64_t kQuarterHourMs = 15 * 60 * 1000;
    constexpr std::int64_t kUnixEpochDay = 25569; // 1970-01-01
    static thread_local std::int64_t offsetQuarter = -1;
    static thread_local int offsetSecs = 0;
    const std::int64_t ms = QDateTime::currentMSecsSinceEpoch();
    // The start value -1 forces a look-up on a thread's first call. Testing for inequality also
    // renews the offset when the clock is set back to another quarter-hour.
    if (ms / kQuarterHourMs != offsetQuarter) {
        offsetSecs = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
        offsetQuarter = ms / kQuarterHourMs;
    }
    // Moves UTC milliseconds to local time and to this epoch: 0 ms with an offset of 3600 seconds
    // gives 25569 days and one hour.
    return fromMs(ms + std::int64_t(offsetSecs) * 1000 + kUnixEpochDay * MSecsPerDay);
}

TDateTime Date()
{
    return DateOf(Now());
}

TDateTime Time()
{
    return TimeOf(Now());
}

QDate DateTimeToQDate(TDateTime value)
{
    return calendarDate(value);
}

TDateTime QDateToDateTime(const QDate &value)
{
    // An invalid date gives 0, the same number as 1899-12-30, so a caller who must tell them apart
    // has to check beforehand.
    return value.isValid() ? TDateTime(epoch().daysTo(value)) : 0;
}

QTime DateTimeToQTime(TDateTime value)
{
    // The limit of split, tested here so that NaN and huge values give an invalid time instead of
    // an exception.
    if (!(std::fabs(value) < 1e11))
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(split(value).msOfDay));
}

TDateTime QTimeToDateTime(const QTime &value)
{
    return value.isValid() ? double(value.msecsSinceStartOfDay()) / double(MSecsPerDay) : 0;
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    const QDate d = calendarDate(value);
    if (!d.isValid())
        return QDateTime();
    return QDateTime(d, DateTimeToQTime(value));
}

TDateTime QDateTimeToDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return 0;
    // A value in UTC or another zone is converted to local time first, so its date may change as
    // well.
    const QDateTime local = value.toLocalTime();
    return compose(QDateToDateTime(local.date()), QTimeToDateTime(local.time()));
}

// --- FormatDateTime -----------------------------------------------------------------------------

namespace {

// Writes a value by a pattern, collecting the text in m_out. format walks the pattern one run of
// letters at a time and calls itself through nested for specifiers that stand for a whole format
// from the settings. The settings are held by reference and must outlive the formatter.
class DateFormatter {
public:
    // Nothing is decoded before a specifier asks for it: a clock-only pattern shows the time of a
    // date outside years 1..9999, a date specifier raises for it as DecodeDate does.
    DateFormatter(TDateTime value, const TFormatSettings &fs) : m_fs(fs), m_value(value) {}

    void format(const QString &pattern, int depth)
    {
        QChar lastToken;
        const qsizetype n = pattern.size();
        for (qsizetype i = 0; i < n;) {
            const QChar c = pattern[i];
            QChar token = asciiUpper(c);
            if (token >= QLatin1Char('A') && token <= QLatin1Char('Z')) {
                // M straight after an hour specifier means minutes: in "hh:mm dd.mm" the first mm
                // gives minutes and the second the month, because D came between. Punctuation and
                // quoted text do not reset lastToken, and a nested format starts without one.
                if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                    token = QLatin1Char('N');
                lastToken = token;
            }
            const int count = runLength(pattern, i);
            switch (token.unicode()) {
            case 'D':
                i += count;
                // Longer runs stand for a whole date format, which decodes the date itself if it
                // needs one.
                if (count <= 4)
                    needDate();
                if (count <= 2)
                    number(m_day, count);
                else if (count == 3)
                    name(m_fs.ShortDayNames, m_dayOfWeek);
                else if (count == 4)
                    name(m_fs.LongDayNames, m_dayOfWeek);
                else
                    nested(count == 5 ? m_fs.ShortDateFormat : m_fs.LongDateFormat, depth);
                break;
            case 'M':
                i += count;
                needDate();
                if (count <= 2)
                    number(m_month, count);
                else
                    name(count == 3 ? m_fs.ShortMonthNames : m_fs.LongMonthNames, m_month);
                break;
            case 'Y':
                i += count;
                needDate();
                if (count <= 2)
                    number(m_year % 100, 2);
                else
                    number(m_year, 4);
                break;
            case 'H': {
                i += count;
                needTime();
                int h = m_hour;
                // i already stands behind the hour run, so the search begins with what follows it.
                // On the 12-hour clock 0 and 12 both show 12, and 15 shows 3.
                if (uses12HourClock(pattern, i)) {
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                number(h, std::min(count, 2));
                break;
            }
            case 'N':
                i += count;
                needTime();
                number(m_minute, std::min(count, 2));
                break;
            case 'S':
                i += count;
                needTime();
                number(m_second, std::min(count, 2));
                break;
            case 'Z':
                i += count;
                needTime();
                // A single z writes 7 ms as "7"; two or more write "007".
                number(m_ms, count == 1 ? 1 : 3);
                break;
            case 'T':
                i += count;
                nested(count == 1 ? m_fs.ShortTimeFormat : m_fs.LongTimeFormat, depth);
                break;
            case 'C':
                // A run of c is one specifier.
                i += count;
                nested(m_fs.ShortDateFormat, depth);
                needTime();
                // At exactly midnight only the date is written, without a trailing blank.
                if (m_hour || m_minute || m_second || m_ms) {
                    m_out += QLatin1Char(' ');
                    nested(m_fs.LongTimeFormat, depth);
                }
                break;
            case 'A':
                i += amPm(pattern, i);
                break;
            case '/':
                ++i;
                m_out += m_fs.DateSeparator;
                break;
            case ':':
                ++i;
                m_out += m_fs.TimeSeparator;
                break;
            case '"':
            case '\'': {
                // A quote left open runs to the end of the pattern; i then passes n and the loop
                // stops.
                qsizetype end = pattern.indexOf(c, i + 1);
                if (end < 0)
                    end = n;
                m_out += pattern.mid(i + 1, end - i - 1);
                i = end + 1;
                break;
            }
            default:
                m_out += c;
                ++i;
                break;
            }
        }
    }

    const QString &result() const { return m_out; }

private:
    static QChar asciiUpper(QChar c)
    {
        // Limited to ASCII so that other letters are never taken for specifiers and reach the
        // output unchanged.
        return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c;
    }

    static bool startsWithNoCase(const QString &s, qsizetype i, const char *what)
    {
        return QStringView(s).mid(i).startsWith(QLatin1String(what), Qt::CaseInsensitive);
    }

    // Number of repeats of the letter at i (case-insensitive).
    static int runLength(const QString &s, qsizetype i)
    {
        const QChar c = asciiUpper(s[i]);
        qsizetype j = i + 1;
        while (j < s.size() && asciiUpper(s[j]) == c)
            ++j;
        return int(j - i);
    }

    // The hour is on a 12-hour clock when an am/pm marker follows before the next hour specifier.
    static bool uses12HourClock(const QString &s, qsizetype from)
    {
        // Null while outside quotes. Quoted text is skipped, so a letter a or h in it does not
        // decide the clock.
        QChar quote;
        for (qsizetype i = from; i < s.size(); ++i) {
            const QChar c = s[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            else if (asciiUpper(c) == QLatin1Char('H'))
                return false;
            else if (asciiUpper(c) == QLatin1Char('A'))
                return startsWithNoCase(s, i, "am/pm") || startsWithNoCase(s, i, "a/p")
                    || startsWithNoCase(s, i, "ampm");
        }
        return false;
    }

    void needDate()
    {
        if (m_dateKnown)
            return;
        DecodeDate(m_value, m_year, m_month, m_day);
        m_dayOfWeek = DayOfWeek(m_value);
        // Set last, so that a decode that raises does not leave the fields marked as known.
        m_dateKnown = true;
    }

    void needTime()
    {
        if (m_timeKnown)
            return;
        DecodeTime(m_value, m_hour, m_minute, m_second, m_ms);
        m_timeKnown = true;
    }

    // Writes an am/pm marker at i (or the letter itself); returns the characters consumed.
    int amPm(const QString &s, qsizetype i)
    {
        // Asked only once a marker is recognised, so a plain letter a does not cause the time to
        // be decoded.
        const auto pm = [this] {
            needTime();
            return m_hour >= 12;
        };
        if (startsWithNoCase(s, i, "am/pm")) {
            // The text is copied from the pattern and keeps its case: "AM/pm" gives "AM" in the
            // morning and "pm" from 12:00 on. Only "ampm" takes the words from the settings.
            m_out += s.mid(pm() ? i + 3 : i, 2);
            return 5;
        }
        if (startsWithNoCase(s, i, "a/p")) {
            m_out += s[pm() ? i + 2 : i];
            return 3;
        }
        if (startsWithNoCase(s, i, "ampm")) {
            m_out += pm() ? m_fs.TimePMString : m_fs.TimeAMString;
            return 4;
        }
        m_out += s[i];
        return 1;
    }

    void number(int value, int width)
    {
        // The width pads with zeros but never cuts: 5 at width 2 gives "05", and 12 at width 1
        // stays "12".
        m_out += QString::number(value).rightJustified(width >= 2 ? width : 1, QLatin1Char('0'));
    }

    void name(const QStringList &names, int oneBased)
    {
        // A settings list shorter than expected adds nothing instead of being read past its end.
        if (oneBased >= 1 && oneBased <= names.size())
            m_out += names[oneBased - 1];
    }

    // A format inside a format (t, c, ddddd); two levels stop a settings value that names itself.
    void nested(const QString &pattern, int depth)
    {
        // The caller's pattern runs at depth 0, so formats are expanded at depths 1 and 2, and a
        // specifier asking for a third level writes nothing.
        if (depth < 2)
            format(pattern, depth + 1);
    }

    const TFormatSettings &m_fs;
    const TDateTime m_value;
    bool m_dateKnown = false;
    bool m_timeKnown = false;
    QString m_out;
    int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_minute = 0, m_second = 0, m_ms = 0, m_dayOfWeek = 0;
};

} // namespace

QString FormatDateTime(const QString &pattern, TDateTime value, const TFormatSettings &settings)
{
    DateFormatter f(value, settings);
    // An empty pattern means the general form: short date, then the long time unless it is
    // midnight.
    f.format(pattern.isEmpty() ? QStringLiteral("c") : pattern, 0);
    return f.result();
}

QString DateToStr(TDateTime value, const TFormatSettings &settings)
{
    return FormatDateTime(settings.ShortDateFormat, value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings &settings)
{
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings &settings)
{
    return FormatDateTime(QStringLiteral("c"), value, settings);
}

} // namespace kv
