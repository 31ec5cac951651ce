#pragma once
// Number, text and conversion helpers with the semantics of the Pascal run-time library the
// system's rules are written in: banker's Round, FormatFloat patterns, Val-style integer parsing,
// conversions that raise EConvertError. Positions are not involved here; see StrUtils.h for those.

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Set.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kv {

KV_DECLARE_EXCEPTION(EConvertError, Exception)
// EMathError and EInvalidOp come with Currency.h.
KV_DECLARE_EXCEPTION(EIntError, Exception)
KV_DECLARE_EXCEPTION(EDivByZero, EIntError)
KV_DECLARE_EXCEPTION(EIntOverflow, EIntError)

// Locale-dependent formats, as the Pascal run time keeps them. Day names start with Sunday.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    // Field separator of lists the user reads (CSV files for spreadsheets).
    QChar ListSeparator = QLatin1Char(',');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QStringList ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList LongMonthNames = {"January", "February", "March", "April", "May", "June",
                                  "July", "August", "September", "October", "November", "December"};
    QStringList ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QStringList LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    // Used by FloatToStrF/CurrToStrF with ffCurrency only: written before the number.
    QString CurrencyString = QStringLiteral("$");

    // Culture-neutral settings for files and protocols: '.' decimal, "mm/dd/yyyy", "hh:nn:ss".
    static TFormatSettings Invariant();
};

// The process-wide settings every function below uses when none is passed. Set them at start-up
// (from the user's options); they are not guarded against concurrent change.
TFormatSettings &FormatSettings();

// --- Rounding and integer arithmetic ------------------------------------------------------------

// Nearest integer, halves to the even neighbour (Pascal Round); raises EInvalidOp for NaN/out of range.
std::int64_t Round(double value);
// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3); raises EInvalidOp for NaN/out of range.
std::int64_t RoundHalfAwayFromZero(double value);
// Integer part toward zero; raises EInvalidOp for NaN/out of range.
std::int64_t Trunc(double value);
// Fractional part with the sign of value (Frac(-1.25) = -0.25).
double Frac(double value);
// Integer part as a real, toward zero.
double Int(double value);
// Pascal "div": quotient toward zero; raises EDivByZero for b = 0, EIntOverflow for INT64_MIN div -1.
std::int64_t IntDiv(std::int64_t a, std::int64_t b);
// Pascal "mod": remainder with the sign of a; raises EDivByZero for b = 0.
std::int64_t IntMod(std::int64_t a, std::int64_t b);

// --- Numbers to text ----------------------------------------------------------------------------

enum class TFloatFormat { ffGeneral = 0, ffExponent = 1, ffFixed = 2, ffNumber = 3, ffCurrency = 4 };

// Value formatted by a Pascal FormatFloat pattern: '0' digit, '#' optional digit, '.' decimal
// separator, ',' (anywhere) thousands grouping, E+ E- e+ e- exponent, "..." and '...' literals,
// up to three sections "positive;negative;zero". The value is taken with 18 significant digits and
// the shown digits round half away from zero on that text (1.005 -> "1.00", 0.125 -> "0.13" with
// "0.00"). An empty pattern gives FloatToStr.
QString FormatFloat(const QString &pattern, double value, const TFormatSettings &settings = FormatSettings());
// The same patterns on an exact money value (all four decimals are significant).
QString FormatCurr(const QString &pattern, Currency value, const TFormatSettings &settings = FormatSettings());
// Shortest text of value with 15 significant digits; exponent form ("1E20", "1E-5") when the
// decimal exponent is above 15 or below -4; "NAN", "INF", "-INF" for the non-finite values.
QString FloatToStr(double value, const TFormatSettings &settings = FormatSettings());
// Pascal FloatToStrF: precision = significant digits (max 18), digits = decimals for ffFixed,
// ffNumber, ffCurrency and minimum exponent digits for ffGeneral/ffExponent. Rounds half away from
// zero on the value's 18 significant digits (0.125 with precision 2 -> "0.13").
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings &settings = FormatSettings());
// Money as text with up to four decimals, trailing zeros dropped ("12.5", "3").
QString CurrToStr(Currency value, const TFormatSettings &settings = FormatSettings());
// Money in one of the fixed forms (ffFixed, ffNumber, ffCurrency) with digits decimals (0..4);
// ffGeneral is CurrToStr, ffExponent has 18 digits and digits exponent digits, all from the exact value.
QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings &settings = FormatSettings());
// Decimal text of an integer.
QString IntToStr(std::int64_t value);
// Upper-case hexadecimal text of value, padded with zeros to at least digits characters.
QString IntToHex(std::int64_t value, int digits);

// --- Text to numbers ----------------------------------------------------------------------------

// Real from text with settings' decimal separator (no thousands separators), optional sign and
// exponent, blanks around allowed; raises EConvertError "'x' is not a valid floating point value".
// A value too small for a double reads as 0; "1.79769313486232E308" (FloatToStr of the largest
// double) reads as the largest double, larger values raise.
double StrToFloat(const QString &text, const TFormatSettings &settings = FormatSettings());
// As StrToFloat; false (value untouched) instead of raising.
bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &settings = FormatSettings());
// As StrToFloat; defaultValue instead of raising.
double StrToFloatDef(const QString &text, double defaultValue, const TFormatSettings &settings = FormatSettings());
// Money from text as StrToFloat reads it, exact to four decimals (more are rounded half away from
// zero); raises EConvertError "'x' is not a valid floating point value".
Currency StrToCurr(const QString &text, const TFormatSettings &settings = FormatSettings());
// As StrToCurr; false (value untouched) instead of raising.
bool TryStrToCurr(const QString &text, Currency &value, const TFormatSettings &settings = FormatSettings());
// As StrToCurr; defaultValue instead of raising.
Currency StrToCurrDef(const QString &text, Currency defaultValue, const TFormatSettings &settings = FormatSettings());

// 32-bit integer with Pascal Val rules: leading blanks, sign, decimal or hex ("$FF", "0xFF"; hex
// up to $FFFFFFFF wraps as in Pascal), nothing after the digits; raises EConvertError
// "'x' is not a valid integer value".
int StrToInt(const QString &text);
// As StrToInt; false (value untouched) instead of raising.
bool TryStrToInt(const QString &text, int &value);
// As StrToInt; defaultValue instead of raising.
int StrToIntDef(const QString &text, int defaultValue);
// 64-bit StrToInt (hex up to 16 digits wraps); raises EConvertError.
std::int64_t StrToInt64(const QString &text);
// As StrToInt64; false (value untouched) instead of raising.
bool TryStrToInt64(const QString &text, std::int64_t &value);
// As StrToInt64; defaultValue instead of raising.
std::int64_t StrToInt64Def(const QString &text, std::int64_t defaultValue);

// --- Text ---------------------------------------------------------------------------------------

// Text without leading and trailing blanks and control characters (all chars <= ' ').
QString Trim(const QString &s);
// Text without leading chars <= ' '.
QString TrimLeft(const QString &s);
// Text without trailing chars <= ' '.
QString TrimRight(const QString &s);
// ASCII letters upper-cased, other characters unchanged.
QString UpperCase(const QString &s);
// ASCII letters lower-cased, other characters unchanged.
QString LowerCase(const QString &s);
// All letters upper-cased (Unicode).
QString AnsiUpperCase(const QString &s);
// All letters lower-cased (Unicode).
QString AnsiLowerCase(const QString &s);
// Ordinal comparison: < 0, 0, > 0.
int CompareStr(const QString &a, const QString &b);
// Ordinal comparison ignoring ASCII case: < 0, 0, > 0.
int CompareText(const QString &a, const QString &b);
// True when the texts are equal ignoring ASCII case.
bool SameText(const QString &a, const QString &b);
// Alphabetic comparison ignoring case (Unicode): < 0, 0, > 0.
int AnsiCompareText(const QString &a, const QString &b);
// Alphabetic comparison; texts equal but for case order lower case first ("a" < "A" < "b").
int AnsiCompareStr(const QString &a, const QString &b);
// True when the texts are equal ignoring case (Unicode).
bool AnsiSameText(const QString &a, const QString &b);
// s in single quotes, inner single quotes doubled: O'Hara -> 'O''Hara'.
QString QuotedStr(const QString &s);
// s between quote characters, inner quote characters doubled.
QString AnsiQuotedStr(const QString &s, QChar quote);
// Inverse of AnsiQuotedStr; s itself when it does not start with quote. A missing closing quote
// takes the rest of the text.
QString AnsiDequotedStr(const QString &s, QChar quote);

enum class TReplaceFlag { rfReplaceAll = 0, rfIgnoreCase = 1 };
using TReplaceFlags = TSet<TReplaceFlag>;
// s with the first (or every, rfReplaceAll) occurrence of oldPattern replaced; rfIgnoreCase
// matches regardless of case. An empty oldPattern leaves s unchanged.
QString StringReplace(const QString &s, const QString &oldPattern, const QString &newPattern, TReplaceFlags flags);

// --- Folders ------------------------------------------------------------------------------------

// The per-user folder of the system's own files (logs): <GenericDataLocation>/Kalvora, the home
// folder's Kalvora when the platform names none. Not created here.
QString UserDataFolder();
// Creates Folder and its missing parents for the user alone (0700).
bool MakePrivateFolder(const QString &Folder);

} // namespace kv
