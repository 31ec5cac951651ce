#pragma once
// Date and time as the Pascal run time keeps them: a TDateTime is a double counting days since
// 1899-12-30; its fraction is the time of day. Before that day the integer part is negative and the
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00). Years run 1..9999 in the
// proleptic Gregorian calendar. Months 1-12, days 1-31, DayOfWeek 1 = Sunday.

#include "platform/rtl/SysUtils.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace kv {

using TDateTime = double;

// Day number of a calendar date; raises EConvertError "Invalid argument to date encode" when invalid.
TDateTime EncodeDate(int year, int month, int day);
// As EncodeDate; false (result untouched) for an invalid date.
bool TryEncodeDate(int year, int month, int day, TDateTime &result);
// Fraction of a day of a clock time (0-23, 0-59, 0-59, 0-999); raises EConvertError
// "Invalid argument to time encode" when out of range.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
// As EncodeTime; false (result untouched) when out of range.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result);
// Date and time together (with Pascal's sign convention before 1899-12-30); raises EConvertError.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
// As EncodeDateTime; false (result untouched) when invalid.
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                       TDateTime &result);
// Calendar date of value (time rounded to the millisecond first); raises EInvalidOp for NaN and
// EConvertError "'x' is not a valid date and time" outside years 1..9999.
void DecodeDate(TDateTime value, int &year, int &month, int &day);
// Clock time of value, rounded to the nearest millisecond; raises EInvalidOp for NaN. Every
// function below that takes a TDateTime raises as these two do where it needs the date or time.
void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &millisecond);
// DecodeDate and DecodeTime in one.
void DecodeDateTime(TDateTime value, int &year, int &month, int &day, int &hour, int &minute, int &second,
                    int &millisecond);

// value at midnight.
TDateTime DateOf(TDateTime value);
// Time of day of value (0 <= result < 1).
TDateTime TimeOf(TDateTime value);
// Parts of value as DecodeDate/DecodeTime give them.
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
int SecondOf(TDateTime value);
int MilliSecondOf(TDateTime value);
// Day of the week, 1 = Sunday … 7 = Saturday.
int DayOfWeek(TDateTime value);
// ISO day of the week, 1 = Monday … 7 = Sunday.
int DayOfTheWeek(TDateTime value);
// ISO 8601 week number (1..53); a day late in December may be in week 1 of the next year.
int WeekOfTheYear(TDateTime value);

// value moved by months, the day clamped to the target month's length (31 Jan + 1 = 29 Feb 2024);
// the time of day is kept. Raises EConvertError "Invalid argument to date encode" for a result
// outside years 1..9999, as do the other Inc functions.
TDateTime IncMonth(TDateTime value, int months = 1);
// value moved by years (29 Feb + 1 year = 28 Feb).
TDateTime IncYear(TDateTime value, int years = 1);
// value moved by whole days, hours, minutes, seconds or milliseconds (negative: back), across
// 1899-12-30 with the clock time kept.
TDateTime IncDay(TDateTime value, int days = 1);
TDateTime IncHour(TDateTime value, std::int64_t hours = 1);
TDateTime IncMinute(TDateTime value, std::int64_t minutes = 1);
TDateTime IncSecond(TDateTime value, std::int64_t seconds = 1);
TDateTime IncMilliSecond(TDateTime value, std::int64_t milliseconds = 1);

// True for a Gregorian leap year.
bool IsLeapYear(int year);
// Number of days in value's month.
int DaysInMonth(TDateTime value);
// Number of days in the month (28-31); 0 for an invalid month.
int DaysInAMonth(int year, int month);
// First day of value's month, midnight.
TDateTime StartOfTheMonth(TDateTime value);
// Last day of value's month, 23:59:59.999.
TDateTime EndOfTheMonth(TDateTime value);
// 1 January of value's year, midnight.
TDateTime StartOfTheYear(TDateTime value);
// 31 December of value's year, 23:59:59.999.
TDateTime EndOfTheYear(TDateTime value);

// Current local date and time.
TDateTime Now();
// Today, local time, midnight.
TDateTime Date();
// Current local time of day.
TDateTime Time();

// Local-time QDateTime of value; invalid outside years 1..9999.
QDateTime DateTimeToQDateTime(TDateTime value);
// value of a QDateTime in local time; 0 for an invalid one.
TDateTime QDateTimeToDateTime(const QDateTime &value);
// The calendar date of value; invalid outside years 1..9999.
QDate DateTimeToQDate(TDateTime value);
// Day number of a date; 0 for an invalid date.
TDateTime QDateToDateTime(const QDate &value);
// The clock time of value (millisecond precision); invalid for NaN and the infinities.
QTime DateTimeToQTime(TDateTime value);
// Fraction of a day of a clock time; 0 for an invalid time.
TDateTime QTimeToDateTime(const QTime &value);

// value formatted by a Pascal pattern (letters in either case): d dd ddd dddd ddddd dddddd, m mm
// mmm mmmm (minutes when right after an h specifier), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c,
// am/pm a/p ampm (12-hour clock for h), / and : as the settings' separators, "..." '...' literals.
// A run of one letter is one specifier ("cc" is c). Raises as DecodeDate/DecodeTime do for a value
// whose date or time the pattern shows.
QString FormatDateTime(const QString &pattern, TDateTime value, const TFormatSettings &settings = FormatSettings());
// Date in ShortDateFormat.
QString DateToStr(TDateTime value, const TFormatSettings &settings = FormatSettings());
// Time in LongTimeFormat.
QString TimeToStr(TDateTime value, const TFormatSettings &settings = FormatSettings());
// Date and time as FormatDateTime("c"): the time left out at midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings &settings = FormatSettings());

// Text to date and time by the locale: the date order (day, month, year) of ShortDateFormat with
// DateSeparator; one or two parts take the current year (and month); two-digit years fall within
// 50 years of today. Times are h[:n[:s[.z]]] with TimeSeparator and an optional AM/PM suffix.
// StrToDateTime takes a date, a date and a time, or a time alone. The Str forms raise
// EConvertError "'x' is not a valid date" (time, date and time); the Try forms return false.
TDateTime StrToDate(const QString &text, const TFormatSettings &settings = FormatSettings());
bool TryStrToDate(const QString &text, TDateTime &value, const TFormatSettings &settings = FormatSettings());
TDateTime StrToTime(const QString &text, const TFormatSettings &settings = FormatSettings());
bool TryStrToTime(const QString &text, TDateTime &value, const TFormatSettings &settings = FormatSettings());
TDateTime StrToDateTime(const QString &text, const TFormatSettings &settings = FormatSettings());
bool TryStrToDateTime(const QString &text, TDateTime &value, const TFormatSettings &settings = FormatSettings());

} // namespace kv
