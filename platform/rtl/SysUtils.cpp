/*
 * Converts numbers to and from text, rounds and divides with explicit range checks, and compares,
 * trims, quotes and replaces strings. Real and money input share one scanner, which leaves the
 * digits and a decimal scale in a ParsedReal that each caller turns into its own type; integers of
 * both widths go through a second scanner. The Try functions report failure as false, and the
 * raising and defaulting variants are thin layers over the same parsing. Format settings are one
 * process-wide object handed out by reference. The folder helpers at the end are independent of
 * the rest.
 */
#include "platform/rtl/SysUtils.h"

#include "platform/rtl/Translate.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kv {

TFormatSettings TFormatSettings::Invariant()
{
    // Separators and month and day names keep their member defaults, so changing a default in the
    // struct changes these settings too.
    TFormatSettings s;
    s.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.CurrencyString = QStringLiteral("\u00A4");
    return s;
}

TFormatSettings &FormatSettings()
{
    // Built on the first call and kept until the process ends, so callers may hold the reference,
    // and a change made through it is seen by every later use.
    static TFormatSettings settings;
    return settings;
}

// --- Rounding -----------------------------------------------------------------------------------

namespace {

std::int64_t toInt64(double integral)
{
    // 2^63 is exact as a double; the valid range is [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range test so that NaN, for which both comparisons are false, raises as
    // well. Casting an out-of-range double would be undefined behaviour.
    if (!(integral >= -limit && integral < limit))
        throw EInvalidOp(ResourceString("Invalid floating point operation"));
    return static_cast<std::int64_t>(integral);
}

} // namespace

std::int64_t Round(double value)
{
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    return toInt64(std::nearbyint(value));
}

std::int64_t RoundHalfAwayFromZero(double value)
{
    // Unlike nearbyint, std::round ignores the current rounding mode.
    return toInt64(std::round(value));
}

std::int64_t Trunc(double value)
{
    return toInt64(std::trunc(value));
}

double Frac(double value)
{
    return value - std::trunc(value);
}

double Int(double value)
{
    return std::trunc(value);
}

std::int64_t IntDiv(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw EDivByZero(ResourceString("Division by zero"));
    // The quotient would be 2^63, one above the largest int64, and the division itself is
    // undefined in C++.
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1)
        throw EIntOverflow(ResourceString("Integer overflow"));
    return a / b;
}

std::int64_t IntMod(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw EDivByZero(ResourceString("Division by zero"));
    // A remainder by -1 is 0 for any a; answering here also keeps INT64_MIN % -1, which is
    // undefined, from being evaluated.
    if (b == -1)
        return 0;
    return a % b;
}

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

QString IntToHex(std::int64_t value, int digits)
{
    // Negative values show their two's complement bits: -1 gives sixteen F's. The padding does not
    // cut longer text, so 255 with 4 digits gives "00FF" and with 1 digit "FF".
    return QString::number(quint64(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// --- Text to numbers ----------------------------------------------------------------------------

namespace {

// The parts of a real in text: digits, count of digits after the decimal separator, exponent.
struct ParsedReal {
    bool negative = false;
    // The value is digits x 10^(exponent - fractionDigits), negated if negative is set. "-12.50e3"
    // gives digits "1250", fractionDigits 2 and exponent 3, thus -1250 x 10^1 = -12500.
    QByteArray digits;
    int fractionDigits = 0;
    int exponent = 0;
};

bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

// Expects a freshly constructed r, because digits are appended and the sign is stored just when
// one is present. After a false return r may be partly filled.
bool parseReal(const QString &text, QChar decimalSeparator, ParsedReal &r)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        r.negative = text[i++] == QLatin1Char('-');
    // At least one digit is required on either side of the separator: ".5" and "5." pass, "." and
    // "-" do not.
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            r.digits.append(char(c.unicode()));
            anyDigit = true;
            if (inFraction)
                ++r.fractionDigits;
        } else if (c == decimalSeparator && !inFraction) {
            inFraction = true;
        } else {
            // A second decimal separator also ends the scan here and is then rejected by the end
            // check.
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negExp = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            negExp = text[i++] == QLatin1Char('-');
        // "1e" and "1e+" are rejected rather than read as 1.
        if (i >= end)
            return false;
        // The cap of 100000 keeps a long run of exponent digits from overflowing int while staying
        // far outside the range of a double.
        int e = 0;
        for (; i < end && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
            e = std::min(e * 10 + (text[i].unicode() - '0'), 100000);
        r.exponent = negExp ? -e : e;
    }
    // Leftover characters, as in "12abc" or "1 2", make the whole text invalid.
    return i == end;
}

QString notAFloat(const QString &text)
{
    return ResourceString("'%1' is not a valid floating point value").arg(text);
}

QString notAnInteger(const QString &text)
{
    return ResourceString("'%1' is not a valid integer value").arg(text);
}

// Shared by the 32-bit (wide false) and 64-bit readers; value is written on success alone. Leading
// spaces are skipped, but a trailing one fails as a non-digit.
bool parseInteger(const QString &text, bool wide, std::int64_t &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    bool hex = false;
    // The sign comes before the prefix, so "-$FF" is -255.
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // Rejects empty text, a lone sign and a prefix without digits.
    if (i >= n)
        return false;
    // The extra 1 for a negative sign applies to decimals: "-2147483648" is accepted as 32-bit,
    // "2147483648" is not. Hex is limited by bit width instead.
    const std::uint64_t limit = hex ? (wide ? std::numeric_limits<std::uint64_t>::max() : 0xFFFFFFFFull)
                                    : (wide ? 9223372036854775807ull : 2147483647ull) + (negative ? 1 : 0);
    const unsigned base = hex ? 16 : 10;
    std::uint64_t mag = 0;
    for (; i < n; ++i) {
        const ushort u = text[i].unicode();
        int d = -1;
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (hex && u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (hex && u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        if (d < 0)
            return false;
        // Tests before multiplying, so mag cannot wrap. With limit 2147483647 and mag 214748364,
        // digit 7 gives (limit - 7) / 10 = 214748364 and passes; digit 8 gives 214748363 and
        // fails.
        if (mag > (limit - unsigned(d)) / base)
            return false;
        mag = mag * base + unsigned(d);
    }
    // Sign-extends from 32 bits, so "$FFFFFFFF" becomes -1 instead of 4294967295. It has to happen
    // before the minus sign is applied.
    if (hex && !wide)
        mag = std::uint64_t(std::int64_t(std::int32_t(std::uint32_t(mag))));
    // Two's complement wrap is what Pascal does for hex and what -2^63 needs.
    value = std::int64_t(negative ? 0 - mag : mag);
    return true;
}

} // namespace

bool TryStrToFloat(const QString &text, double &value, const TFormatSettings &settings)
{
    ParsedReal p;
    if (!parseReal(text, settings.DecimalSeparator, p))
        return false;
    // Digits and exponent only: no decimal point, so the C locale's separator plays no part.
    const QByteArray c = (p.negative ? "-" : "") + p.digits + "e"
        + QByteArray::number(p.exponent - p.fractionDigits);
    // Too small for a double: 0 (or the nearest subnormal), as the platform reads it.
    double v = std::strtod(c.constData(), nullptr);
    if (!std::isfinite(v)) {
        // Past the largest double, the platform's extended type still holds the value; one that
        // rounds to the largest double's own 15-digit text (what FloatToStr writes for it) reads
        // as that double, anything larger is an overflow.
        constexpr long double limit = 1.797693134862325e308L;
        // strtold must have a wider range than double, or it would return infinity here too and
        // the limit test could not tell the cases apart; such a platform fails to compile.
        static_assert(std::numeric_limits<long double>::max_exponent10 > 308);
        if (!(std::fabs(std::strtold(c.constData(), nullptr)) < limit))
            return false;
        // v is an infinity at this point and supplies the sign alone.
        v = std::copysign(std::numeric_limits<double>::max(), v);
    }
    value = v;
    return true;
}

double StrToFloat(const QString &text, const TFormatSettings &settings)
{
    double v = 0;
    if (!TryStrToFloat(text, v, settings))
        throw EConvertError(notAFloat(text));
    return v;
}

double StrToFloatDef(const QString &text, double defaultValue, const TFormatSettings &settings)
{
    double v = defaultValue;
    return TryStrToFloat(text, v, settings) ? v : defaultValue;
}

// Works on the decimal digits without passing through a double, so no binary rounding enters the
// amount. value is assigned at the very end, after all checks.
bool TryStrToCurr(const QString &text, Currency &value, const TFormatSettings &settings)
{
    ParsedReal p;
    if (!parseReal(text, settings.DecimalSeparator, p))
        return false;
    // raw = digits x 10^shift, rounded half away from zero where shift < 0.
    const int shift = p.exponent - p.fractionDigits + 4;
    QByteArray digits = p.digits;
    bool roundUp = false;
    if (shift < 0) {
        // keep counts the digits that survive. "1.23456" has shift -1, so keep is 5, the dropped
        // '6' rounds up and 12345 becomes 12346, or 1.2346. A negative keep means the first
        // dropped place is an implied zero: nothing rounds and the result is 0.
        const qsizetype keep = digits.size() + shift;
        roundUp = keep >= 0 && keep < digits.size() && digits[keep] >= '5';
        digits.truncate(std::max<qsizetype>(keep, 0));
    } else {
        // Leading zeros would make a huge shift harmless; strip them before padding.
        while (digits.size() > 1 && digits[0] == '0')
            digits.remove(0, 1);
        // Twenty zeros after a nonzero digit already exceed the 64-bit range, so the cap bounds
        // the padding without changing the outcome. Zero stays "0" whatever its exponent.
        if (digits != "0")
            digits.append(QByteArray(std::min(shift, 20), '0'));
    }
    // One more below zero: the smallest value, -922337203685477.5808, is what CurrToStr writes for it.
    const std::uint64_t maxMag = 9223372036854775807ull + (p.negative ? 1 : 0);
    std::uint64_t mag = 0;
    for (char c : digits) {
        const unsigned d = unsigned(c - '0');
        if (mag > (maxMag - d) / 10)
            return false;
        mag = mag * 10 + d;
    }
    if (roundUp) {
        // Rounding can pass the limit even though the kept digits fitted.
        if (mag == maxMag)
            return false;
        ++mag;
    }
    value = Currency::FromRaw(std::int64_t(p.negative ? 0 - mag : mag));
    return true;
}

Currency StrToCurr(const QString &text, const TFormatSettings &settings)
{
    Currency v;
    if (!TryStrToCurr(text, v, settings))
        throw EConvertError(notAFloat(text));
    return v;
}

Currency StrToCurrDef(const QString &text, Currency defaultValue, const TFormatSettings &settings)
{
    Currency v = defaultValue;
    return TryStrToCurr(text, v, settings) ? v : defaultValue;
}

bool TryStrToInt64(const QString &text, std::int64_t &value)
{
    return parseInteger(text, true, value);
}

std::int64_t StrToInt64(const QString &text)
{
    std::int64_t v = 0;
    if (!parseInteger(text, true, v))
        throw EConvertError(notAnInteger(text));
    return v;
}

std::int64_t StrToInt64Def(const QString &text, std::int64_t defaultValue)
{
    std::int64_t v = 0;
    return parseInteger(text, true, v) ? v : defaultValue;
}

bool TryStrToInt(const QString &text, int &value)
{
    std::int64_t v = 0;
    if (!parseInteger(text, false, v))
        return false;
    // 32-bit hex arrives already sign-extended, so "$FFFFFFFF" is stored as -1.
    value = int(v);
    return true;
}

int StrToInt(const QString &text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(notAnInteger(text));
    return v;
}

int StrToIntDef(const QString &text, int defaultValue)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : defaultValue;
}

// --- Text ---------------------------------------------------------------------------------------

QString TrimLeft(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QString Trim(const QString &s)
{
    return TrimLeft(TrimRight(s));
}

namespace {

QChar asciiUpper(QChar c)
{
    // Touches a to z alone, leaving accented letters as they are; the two cases lie 32 apart.
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c;
}

QChar asciiLower(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

int sign(int v)
{
    // QString::compare promises just the sign of its result; this reduces it to -1, 0 or 1.
    return (v > 0) - (v < 0);
}

} // namespace

QString UpperCase(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = asciiUpper(c);
    return r;
}

QString LowerCase(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = asciiLower(c);
    return r;
}

QString AnsiUpperCase(const QString &s)
{
    // The result can be longer than s, since "ß" becomes "SS".
    return s.toUpper();
}

QString AnsiLowerCase(const QString &s)
{
    return s.toLower();
}

int CompareStr(const QString &a, const QString &b)
{
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

int CompareText(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const ushort x = asciiUpper(a[i]).unicode();
        const ushort y = asciiUpper(b[i]).unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With equal common parts the shorter text comes first: "ab" before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(const QString &a, const QString &b)
{
    // The length test is a shortcut; CompareText gives nonzero for different lengths anyway.
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int AnsiCompareText(const QString &a, const QString &b)
{
    return sign(QString::compare(a, b, Qt::CaseInsensitive));
}

int AnsiCompareStr(const QString &a, const QString &b)
{
    const int c = AnsiCompareText(a, b);
    if (c != 0)
        return c;
    // Equal but for case: lower case first, as the alphabetic order of word lists has it.
    return -sign(QString::compare(a, b, Qt::CaseSensitive));
}

bool AnsiSameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString AnsiQuotedStr(const QString &s, QChar quote)
{
    QString r = s;
    r.replace(quote, QString(2, quote));
    return quote + r + quote;
}

QString QuotedStr(const QString &s)
{
    return AnsiQuotedStr(s, QLatin1Char('\''));
}

QString AnsiDequotedStr(const QString &s, QChar quote)
{
    if (s.isEmpty() || s[0] != quote)
        return s;
    QString r;
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                r.append(quote);
                ++i;
            } else {
                break;
            }
        } else {
            r.append(s[i]);
        }
    }
    return r;
}

QString StringReplace(const QString &s, const QString &oldPattern, const QString &newPattern, TReplaceFlags flags)
{
    if (oldPattern.isEmpty())
        return s;
    const Qt::CaseSensitivity cs = flags.Contains(TReplaceFlag::rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool all = flags.Contains(TReplaceFlag::rfReplaceAll);
    QString r;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(oldPattern, from, cs);
        if (at < 0)
            break;
        r += QStringView(s).mid(from, at - from);
        r += newPattern;
        from = at + oldPattern.size();
        if (!all)
            break;
    }
    r += QStringView(s).mid(from);
    return r;
}

QString UserDataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("Kalvora"));
}

bool MakePrivateFolder(const QString &Folder)
{
    constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QString clean = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
    QStringList missing;
    for (QString f = clean; !f.isEmpty() && !QFileInfo::exists(f); f = QFileInfo(f).path()) {
        missing.prepend(f);
        if (QFileInfo(f).path() == f)
            break;
    }
    for (const QString &f : missing) {
        if (!QDir().mkdir(f, kPrivate) && !QFileInfo(f).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

} // namespace kv
