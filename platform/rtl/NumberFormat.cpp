// Numbers to text: FormatFloat patterns, FloatToStr and FloatToStrF, and their money forms.
// Every form works on a decimal digit string, so real and money values share one formatter and
// rounding of shown decimals is plain decimal rounding (halves away from zero). A real first
// becomes its 18 significant digits, as the Pascal run time's extended type gives them; the shown
// digits are rounded from that text, so 1.005 (1.00499999999999989...) shows as "1.00".

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kv {

namespace {

// |value| = 0.d1d2d3... x 10^exponent; digits carry no leading or trailing zeros, empty for zero.
struct Decimal {
    // May stay set for a zero (-0.0, or a small negative rounded away), so a sign is printed only
    // where the digits are known not to be empty.
    bool negative = false;
    QByteArray digits;
    // Places the point relative to the digits: 1234.5 is digits 12345 with exponent 4, 0.005 is
    // digit 5 with exponent -2.
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
};

// Restores the form Decimal promises after digits were cut or filled. Zero gets exponent 0 too,
// since integerDigits would otherwise pad the empty string with zeros up to the old exponent.
void trimTrailingZeros(Decimal &d)
{
    qsizetype n = d.digits.size();
    while (n > 0 && d.digits[n - 1] == '0')
        --n;
    d.digits.truncate(n);
    if (d.digits.isEmpty())
        d.exponent = 0;
}

// Finite value with 18 significant digits (nearest, as the binary to extended decimal conversion).
Decimal decimalOf(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    // The digits of "%.17e", correctly rounded as printf gives them, without printf's cost.
    char buf[64];
    const char *const end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
    char digits[18];
    int n = 0;
    const char *p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && n < 18)
            digits[n++] = *p;
    d.digits = QByteArray(digits, n);
    int exponent = 0;
    // from_chars takes a minus sign but no plus, so the '+' of "e+03" is stepped over first.
    std::from_chars(p + 1 + (p + 1 != end && p[1] == '+'), end, exponent);
    // Scientific form has one digit before the point and Decimal has none: 1.2345e+03 becomes
    // 0.12345 x 10^4.
    d.exponent = exponent + 1;
    trimTrailingZeros(d);
    return d;
}

// Money is exact here: the raw integer counts ten-thousandths, so its point stands four places
// from the end. Raw 12345 gives exponent 1 (1.2345), raw 5 gives exponent -3 (0.0005).
Decimal decimalOf(Currency value)
{
    Decimal d;
    const std::int64_t raw = value.Raw();
    d.negative = raw < 0;
    // Negating as unsigned keeps the most negative raw value in range, where a signed negation
    // would overflow.
    const std::uint64_t mag = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
    if (mag == 0)
        return d;
    d.digits = QByteArray::number(qulonglong(mag));
    d.exponent = int(d.digits.size()) - 4;
    trimTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding the rest half away from zero.
void roundToDigits(Decimal &d, qsizetype keep)
{
    if (keep >= d.digits.size())
        return;
    // The cut lies above the place before the first digit, so the value is too small to round up
    // and becomes zero: 0.004 to one decimal gives keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // With keep 0 the first digit alone decides and no digit survives the cut: 0.5 to no decimals
    // leaves an empty string, which the carry then turns into 1.
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        // The carry runs left through nines. If it passes the first digit, a new 1 goes in front
        // and the point moves with it: 9.99 to one decimal is cut to 99, becomes 100 with exponent
        // 2 and is trimmed to 1, which reads as 10.
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            d.digits[i] = char(d.digits[i] + 1);
        } else {
            d.digits.prepend('1');
            ++d.exponent;
        }
    }
    trimTrailingZeros(d);
}

// The digits to keep are those before the point plus the wanted decimals; a negative exponent
// lowers the count, as zeros after the point use up decimals.
void roundToDecimals(Decimal &d, int decimals)
{
    roundToDigits(d, qsizetype(d.exponent) + decimals);
}

QString digitsText(const QByteArray &digits)
{
    return QString::fromLatin1(digits);
}

// Integer digits of d (empty below 1).
QByteArray integerDigits(const Decimal &d)
{
    if (d.exponent <= 0)
        return QByteArray();
    // Trimmed zeros come back here: digits 12 with exponent 5 give 12000.
    QByteArray r = d.digits.left(d.exponent);
    r.append(QByteArray(d.exponent - r.size(), '0'));
    return r;
}

// Decimal digits of d after the point (no trailing zeros).
QByteArray fractionDigits(const Decimal &d)
{
    if (d.exponent >= d.digits.size())
        return QByteArray();
    if (d.exponent >= 0)
        return d.digits.mid(d.exponent);
    // A negative exponent stands for zeros between the point and the first digit: digit 5 with
    // exponent -2 gives 005.
    return QByteArray(-d.exponent, '0') + d.digits;
}

QString grouped(const QByteArray &intDigits, QChar separator)
{
    QString r;
    const qsizetype n = intDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        r.append(QLatin1Char(intDigits[i]));
        // Digits still to come after this one. A separator follows when they make whole groups of
        // three, so 1234567 breaks after the 1 and the 4.
        const qsizetype rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0)
            r.append(separator);
    }
    return r;
}

// Fixed form of an already rounded value: at least one integer digit, exactly `decimals` decimals.
QString fixedText(const Decimal &d, int decimals, bool group, const TFormatSettings &fs)
{
    QByteArray intDigits = integerDigits(d);
    if (intDigits.isEmpty())
        intDigits = "0";
    QString r = group ? grouped(intDigits, fs.ThousandSeparator) : digitsText(intDigits);
    if (decimals > 0) {
        // Cutting here does not round, which is why the value has to arrive rounded; the padding
        // then restores zeros trimmed from the digits.
        QByteArray frac = fractionDigits(d).left(decimals);
        frac.append(QByteArray(decimals - frac.size(), '0'));
        r += fs.DecimalSeparator + digitsText(frac);
    }
    return r;
}

// Padding covers the digits only, with the sign in front: exponent -3 with two digits gives -03.
QString exponentText(int exponent, bool alwaysSign, int minDigits)
{
    QString r;
    if (exponent < 0)
        r += QLatin1Char('-');
    else if (alwaysSign)
        r += QLatin1Char('+');
    return r + QString::number(std::abs(exponent)).rightJustified(minDigits, QLatin1Char('0'));
}

QString generalText(Decimal d, int precision, int expDigits, const TFormatSettings &fs)
{
    // Rounding comes first because a carry can raise the exponent and so change the form chosen
    // below.
    roundToDigits(d, precision);
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    // The plain form holds while the integer digits fit the precision and at most three zeros
    // follow the point. With precision 15, 1e15 has exponent 16 and shows as 1E15; 0.0001 has
    // exponent -3 and stays as it is, while 0.00001 becomes 1E-5.
    if (d.exponent > precision || d.exponent < -3) {
        QString r = sign + QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1)
            r += fs.DecimalSeparator + digitsText(d.digits.mid(1));
        return r + QLatin1Char('E') + exponentText(d.exponent - 1, false, expDigits);
    }
    const QByteArray frac = fractionDigits(d);
    QString r = sign + fixedText(d, 0, false, fs);
    if (!frac.isEmpty())
        r += fs.DecimalSeparator + digitsText(frac);
    return r;
}

QString exponentFormText(Decimal d, int precision, int expDigits, const TFormatSettings &fs)
{
    roundToDigits(d, precision);
    QByteArray digits = d.digits;
    // Puts trimmed zeros back, which also gives zero a first digit to print, as callers pass a
    // precision of at least 1. 1234.5 with precision 6 and two exponent digits is 1.23450E+03.
    digits.append(QByteArray(precision - digits.size(), '0'));
    QString r = d.negative && !d.isZero() ? QStringLiteral("-") : QString();
    r += QLatin1Char(digits[0]);
    if (precision > 1)
        r += fs.DecimalSeparator + digitsText(digits.mid(1));
    return r + QLatin1Char('E') + exponentText(d.isZero() ? 0 : d.exponent - 1, true, expDigits);
}

// --- FormatFloat patterns -----------------------------------------------------------------------

QStringList splitSections(const QString &pattern)
{
    // Starting with one empty section means the result is never empty; parsedPattern relies on
    // that to recognise a cache not yet filled.
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections.append(QString());
            continue;
        }
        // Quotes stay in the section text, since layoutOf and formatSection must still recognise
        // quoted stretches. A semicolon inside quotes lands here too and splits nothing.
        sections.last().append(c);
    }
    return sections;
}

// What a section's placeholders ask for. minInt and minDec are the digits shown even when zero,
// counted from the point out to the furthest 0: "#,##0.0#" has 4 and 2 placeholders, minInt 1 and
// minDec 1.
struct Layout {
    int intPlaceholders = 0;
    int minInt = 0;
    int decPlaceholders = 0;
    int minDec = 0;
    bool thousands = false;
    bool scientific = false;
};

// An E is an exponent mark only with a sign right after it; otherwise it is ordinary text.
bool isExponentAt(const QString &s, qsizetype i)
{
    return (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e')) && i + 1 < s.size()
        && (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'));
}

Layout layoutOf(const QString &section)
{
    Layout l;
    int firstIntZero = -1;
    bool inDecimals = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = section.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the section. formatSection reads it the same
            // way, and the two must agree on which characters are placeholders.
            i = end < 0 ? section.size() : end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (inDecimals) {
                ++l.decPlaceholders;
                if (c == QLatin1Char('0'))
                    l.minDec = l.decPlaceholders;
            } else {
                if (c == QLatin1Char('0') && firstIntZero < 0)
                    firstIntZero = l.intPlaceholders;
                ++l.intPlaceholders;
            }
        } else if (c == QLatin1Char('.')) {
            inDecimals = true;
        } else if (c == QLatin1Char(',')) {
            l.thousands = true;
        } else if (isExponentAt(section, i)) {
            l.scientific = true;
            // The zeros after the sign set the exponent's width and must not be counted as
            // decimals.
            break;
        }
    }
    l.minInt = firstIntZero < 0 ? 0 : l.intPlaceholders - firstIntZero;
    return l;
}

// Pads the digit strings to the layout's minimum, then walks the pattern and lets each placeholder
// take its digits. A nonzero d must already be rounded by the same layout, and its sign is left to
// formatPattern.
QString formatSection(const QString &section, const Layout &l, const Decimal &d, const TFormatSettings &fs)
{
    QByteArray intDigits;
    QByteArray fracDigits;
    int exponent = 0;
    if (l.scientific) {
        const int k = l.intPlaceholders;
        // The integer placeholders fix where the point goes: 1234.5 under "0.00E+00" is rounded to
        // 123 and shown as 1.23 with exponent 4 - 1 = 3. Zero keeps exponent 0.
        if (!d.isZero())
            exponent = d.exponent - k;
        intDigits = d.digits.left(k);
        intDigits.append(QByteArray(k - intDigits.size(), '0'));
        fracDigits = d.digits.mid(k);
    } else {
        intDigits = integerDigits(d);
        fracDigits = fractionDigits(d);
    }
    if (!l.scientific && intDigits.size() < l.minInt)
        intDigits.prepend(QByteArray(l.minInt - intDigits.size(), '0'));
    if (fracDigits.size() < l.minDec)
        fracDigits.append(QByteArray(l.minDec - fracDigits.size(), '0'));
    const bool group = l.thousands && !l.scientific;
    const qsizetype n = intDigits.size();

    QString out;
    auto emitIntDigit = [&](qsizetype idx) {
        out.append(QLatin1Char(intDigits[idx]));
        const qsizetype rest = n - 1 - idx;
        if (group && rest > 0 && rest % 3 == 0)
            out.append(fs.ThousandSeparator);
    };
    int intSeen = 0;
    int decSeen = 0;
    bool inDecimals = false;
    bool intDone = false;
    // Covers sections with no integer placeholder before the point, such as ".00", where 12.5 must
    // still show as 12.50. Setting intDone also ends integer output for later placeholders.
    auto emitAllIntDigitsOnce = [&]() {
        if (!intDone && intSeen == 0)
            for (qsizetype i = 0; i < n; ++i)
                emitIntDigit(i);
        intDone = true;
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype end = section.indexOf(c, i + 1);
            if (end < 0)
                end = section.size();
            out += section.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (inDecimals) {
                // A # past the last digit writes nothing; places up to the last 0 are covered by
                // the padding to minDec.
                if (decSeen < fracDigits.size())
                    out.append(QLatin1Char(fracDigits[decSeen]));
                ++decSeen;
            } else if (!intDone) {
                // Digits line up with placeholders from the right. Under "#,##0", 12345 gives
                // first = 1, so the first # writes the extra 1, then its own 2 and a separator:
                // 12,345. For 5, first is -3 and the three # signs write nothing.
                const qsizetype first = n - l.intPlaceholders;
                if (intSeen == 0)
                    for (qsizetype j = 0; j < first; ++j)
                        emitIntDigit(j);
                const qsizetype idx = first + intSeen;
                if (idx >= 0)
                    emitIntDigit(idx);
                ++intSeen;
            }
        } else if (c == QLatin1Char('.')) {
            if (!inDecimals) {
                emitAllIntDigitsOnce();
                inDecimals = true;
                if (!fracDigits.isEmpty())
                    out.append(fs.DecimalSeparator);
            }
        } else if (c == QLatin1Char(',')) {
            // a grouping flag, not a character of the result
        } else if (isExponentAt(section, i)) {
            emitAllIntDigitsOnce();
            const bool alwaysSign = section[i + 1] == QLatin1Char('+');
            int zeros = 0;
            qsizetype j = i + 2;
            while (j < section.size() && section[j] == QLatin1Char('0')) {
                ++zeros;
                ++j;
            }
            out += c + exponentText(exponent, alwaysSign, std::max(zeros, 1));
            // Steps over the zeros already used as the exponent's width; the two settings after it
            // keep later placeholders from writing digits.
            i = j - 1;
            inDecimals = true;
            decSeen = int(fracDigits.size());
        } else {
            out.append(c);
        }
    }
    return out;
}

// The rounding a section asks for, applied to d.
Decimal roundedFor(const Layout &l, Decimal d)
{
    if (l.scientific)
        roundToDigits(d, std::max(1, l.intPlaceholders + l.decPlaceholders));
    else
        roundToDecimals(d, l.decPlaceholders);
    return d;
}

// A pattern split into its sections, each with its layout.
struct ParsedPattern {
    QString pattern;
    QStringList sections;
    std::vector<Layout> layouts;
    // One section of up to 24 digit placeholders with at most one decimal point ("0.00",
    // "#0.0#"): its text is the rounded digits alone, made without the general formatter.
    bool plain = false;
};

// A comma, quote, exponent or literal needs the general formatter, and an empty section needs
// formatPattern's fallback.
bool isPlainSection(const QString &section)
{
    int points = 0;
    for (QChar c : section) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (c != QLatin1Char('0') && c != QLatin1Char('#'))
            return false;
    }
    return !section.isEmpty() && points <= 1;
}

// Callers format many values with one pattern in a row: the last pattern of the thread is kept.
const ParsedPattern &parsedPattern(const QString &pattern)
{
    // The returned reference points into this cache, and the next call on the same thread with
    // another pattern overwrites it, so it must not be held across one.
    thread_local ParsedPattern last;
    if (last.sections.isEmpty() || last.pattern != pattern) {
        last.pattern = pattern;
        last.sections = splitSections(pattern);
        last.layouts.clear();
        for (const QString &section : last.sections)
            last.layouts.push_back(layoutOf(section));
        last.plain = last.sections.size() == 1 && isPlainSection(last.sections[0]) &&
                     last.layouts[0].intPlaceholders + last.layouts[0].decPlaceholders <= 24;
    }
    return last;
}

// A plain section's text of a finite value, as the general formatter gives it, in one string:
// the 18 significant digits on the stack, rounded half away from zero to the section's decimals.
// No result asks for the fallback (more than 18 integer digits).
std::optional<QString> plainText(const Layout &l, double value, const TFormatSettings &fs)
{
    char buf[64];
    const char *const end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
    // One place in front for a carry out of the first digit.
    char digits[20];
    char *const first = digits + 1;
    int n = 0;
    const char *p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && n < 18)
            first[n++] = *p;
    int exponent = 0;
    if (p != end)
        std::from_chars(p + 1 + (p + 1 != end && p[1] == '+'), end, exponent);
    ++exponent;
    char *d = first;
    while (n > 0 && d[n - 1] == '0')
        --n;
    if (value == 0)
        n = 0;
    // Rounded to the shown decimals.
    const int keep = n == 0 ? 0 : exponent + l.decPlaceholders;
    // Does in place what roundToDigits does, and has to match it, or a pattern would round
    // differently once a comma is added to it. A carry past the first digit moves d back into the
    // spare place.
    if (n > 0 && keep < n) {
        if (keep < 0) {
            n = 0;
        } else {
            const bool up = d[keep] >= '5';
            n = keep;
            if (up) {
                int i = n - 1;
                while (i >= 0 && d[i] == '9')
                    d[i--] = '0';
                if (i >= 0) {
                    ++d[i];
                } else {
                    *--d = '1';
                    ++n;
                    ++exponent;
                }
            }
            while (n > 0 && d[n - 1] == '0')
                --n;
        }
    }
    if (n == 0)
        exponent = 0;
    // Checked after rounding, as a carry may add an integer digit. formatPattern has the same
    // limit, and here it also bounds what is written to out.
    if (exponent > 18)
        return std::nullopt;
    char16_t out[64]; // sign, 24 places, point, 24 places
    int k = 0;
    // Tested after rounding, so -0.001 under "0.00" gives 0.00 without a minus.
    if (n > 0 && std::signbit(value))
        out[k++] = u'-';
    const int intDigits = std::max(exponent, 0);
    for (int z = intDigits; z < l.minInt; ++z)
        out[k++] = u'0';
    for (int i = 0; i < intDigits; ++i)
        out[k++] = char16_t(i < n ? d[i] : '0');
    // The decimals: zeros up to the first digit, the digits after the point, zeros up to minDec.
    const int lead = exponent < 0 ? -exponent : 0;
    // Decimals really present: 0.05 under "0.00" has one leading zero and one digit, so two. The
    // rounding above keeps this within the section's decimal placeholders.
    const int shown = std::max(0, n - intDigits) + lead;
    const int decimals = std::max(shown, l.minDec);
    if (decimals > 0 && l.decPlaceholders > 0) {
        out[k++] = fs.DecimalSeparator.unicode();
        for (int i = 0; i < decimals; ++i)
            out[k++] = char16_t(i < lead ? '0' : i < shown ? d[intDigits + i - lead] : '0');
    }
    return QString(reinterpret_cast<const QChar *>(out), k);
}

// Fallback gives the text used where the pattern shows nothing; it is made only then, as it costs
// as much as the pattern's own formatting.
template <typename Fallback>
QString formatPattern(const QString &pattern, const Decimal &value, const TFormatSettings &fs,
                      const Fallback &fallback)
{
    if (pattern.isEmpty())
        return fallback();
    const ParsedPattern &parsed = parsedPattern(pattern);
    const QStringList &sections = parsed.sections;
    // A negative section supplies its own marking in place of the minus: -5 under "0.00;(0.00)" is
    // (5.00). Without one, the first section is used and a minus goes in front.
    const bool useNegative = value.negative && !value.isZero() && sections.size() >= 2 && !sections[1].isEmpty();
    const int used = useNegative ? 1 : 0;
    const QString &section = sections[used];
    if (section.isEmpty())
        return fallback();
    const Layout &layout = parsed.layouts[std::size_t(used)];
    const Decimal r = roundedFor(layout, value);
    if (!layout.scientific && r.exponent > 18)
        return fallback();
    // Zero is judged after rounding, so -0.001 under "0.00;(0.00)" shows through the first section
    // as 0.00, or through a third section that has text. The fresh Decimal carries no sign.
    if (r.isZero()) {
        if (sections.size() >= 3 && !sections[2].isEmpty())
            return formatSection(sections[2], parsed.layouts[2], Decimal{}, fs);
        return formatSection(sections[0], parsed.layouts[0], Decimal{}, fs);
    }
    const QString body = formatSection(section, layout, r, fs);
    return value.negative && !useNegative ? QLatin1Char('-') + body : body;
}

QString nonFinite(double value)
{
    // NaN has to be tested first, as it compares false with 0 and would pass for INF.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// d already rounded to at most `digits` decimals.
QString fixedForm(const Decimal &d, TFloatFormat format, int digits, const TFormatSettings &fs)
{
    const bool group = format != TFloatFormat::ffFixed;
    QString body = fixedText(d, digits, group, fs);
    // The currency string is joined before the sign, so a minus stands in front of both.
    if (format == TFloatFormat::ffCurrency)
        body = fs.CurrencyString + body;
    return d.negative && !d.isZero() ? QLatin1Char('-') + body : body;
}

} // namespace

QString FormatFloat(const QString &pattern, double value, const TFormatSettings &settings)
{
    // Infinities and NaN have no digits or exponent for decimalOf and plainText to read.
    if (!std::isfinite(value))
        return nonFinite(value);
    if (!pattern.isEmpty()) {
        const ParsedPattern &parsed = parsedPattern(pattern);
        if (parsed.plain) {
            std::optional<QString> text = plainText(parsed.layouts[0], value, settings);
            return text ? *std::move(text) : FloatToStr(value, settings);
        }
    }
    return formatPattern(pattern, decimalOf(value), settings, [&] { return FloatToStr(value, settings); });
}

QString FormatCurr(const QString &pattern, Currency value, const TFormatSettings &settings)
{
    return formatPattern(pattern, decimalOf(value), settings, [&] { return CurrToStr(value, settings); });
}

QString FloatToStr(double value, const TFormatSettings &settings)
{
    // Fifteen digits drop the binary noise that 18 would show, so 0.1 + 0.2 gives 0.3.
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings &settings)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, 18);
    const Decimal d = decimalOf(value);
    switch (format) {
    case TFloatFormat::ffGeneral:
        // In the general and exponent forms digits is the least width of the exponent; in the
        // three forms below it is the number of decimals.
        return generalText(d, precision, std::clamp(digits, 0, 4), settings);
    case TFloatFormat::ffExponent:
        return exponentFormText(d, precision, std::clamp(digits, 0, 4), settings);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
        // One rounding, at whichever comes first: the precision or the decimals.
        digits = std::clamp(digits, 0, 18);
        Decimal r = d;
        // Rounding twice could go wrong: 1.0449 with precision 4 and two decimals would become
        // 1.045 and then 1.05, while a single cut at three digits gives 1.04.
        roundToDigits(r, std::min<qsizetype>(precision, qsizetype(r.exponent) + digits));
        // More integer digits than the precision can vouch for: 12345 with precision 4 goes to the
        // general form, rounded afresh from d, as 1.235E4.
        if (r.exponent > precision)
            return generalText(d, precision, 0, settings);
        return fixedForm(r, format, digits, settings);
    }
    }
    return QString();
}

QString CurrToStr(Currency value, const TFormatSettings &settings)
{
    // No rounding is needed, as money has at most four decimals; trailing zeros are already
    // trimmed, so 1.50 shows as 1.5.
    const Decimal d = decimalOf(value);
    const QByteArray frac = fractionDigits(d);
    QString r = (d.negative ? QStringLiteral("-") : QString()) + fixedText(d, 0, false, settings);
    if (!frac.isEmpty())
        r += settings.DecimalSeparator + digitsText(frac);
    return r;
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings &settings)
{
    switch (format) {
    case TFloatFormat::ffGeneral:
        return CurrToStr(value, settings);
    case TFloatFormat::ffExponent:
        // The largest raw values have 19 digits, so this form may round off their last one.
        return exponentFormText(decimalOf(value), 18, std::clamp(digits, 0, 4), settings);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency:
        break;
    }
    digits = std::clamp(digits, 0, 4);
    Decimal d = decimalOf(value);
    // The digits are exact, so a true half rounds up: money 1.005 to two decimals is 1.01, where
    // the real 1.005 gives 1.00.
    roundToDecimals(d, digits);
    return fixedForm(d, format, digits, settings);
}

} // namespace kv
