/*
 * Turns loosely written text into numbers, dates and short codes. Bad input mostly yields 0, a
 * default or the unchanged text, but a division by zero does reach the caller as an exception. Two
 * recursive evaluators share one character reader: the tolerant one stops at the first character
 * it cannot use, the strict one then refuses the whole text. Both count their nesting and leave by
 * TTooDeep, which the public functions catch. Nothing is kept between calls, yet results depend on
 * the decimal separator in FormatSettings and, for two-digit years, on today's date.
 */
#include "domain/helpers/NumberConversions.h"

#include "platform/rtl/Translate.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace kv {

namespace {

// Accepts ASCII digits only, whereas QChar::isDigit would also let through the digits of other
// scripts.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads characters of an expression, skipping blanks; past the end the current character is a tab.
class TExpressionReader {
public:
    // Loads the first character, so Current is valid from the start.
    explicit TExpressionReader(const QString &text) : m_text(text) { Next(); }

    QChar Current() const { return m_current; }
    // A tab in the text looks like the end marker, so the position must also have moved past the
    // text, which happens only when Next finds nothing left.
    bool AtEnd() const { return m_current == u'\t' && m_pos > m_text.size(); }

    // Leaves m_pos one past the current character. Calling it again at the end is allowed and
    // yields the tab once more.
    void Next()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos) == u' ')
            ++m_pos;
        m_current = m_pos < m_text.size() ? m_text.at(m_pos) : QChar(u'\t');
        ++m_pos;
    }

    // The run of characters accepted by pred from the current one on (blanks are skipped as everywhere).
    template <typename Pred>
    QString Run(Pred pred)
    {
        QString run;
        // Since Next skips blanks, "1 000" comes out as the single run "1000".
        while (!AtEnd() && pred(m_current)) {
            run += m_current;
            Next();
        }
        return run;
    }

private:
    // Only a reference is held, so the text must outlive the reader and the evaluator that owns
    // it.
    const QString &m_text;
    qsizetype m_pos = 0;
    QChar m_current;
};

// Raised inside the evaluators when the text nests too deeply; turned into their failure result.
struct TTooDeep {};

// The longest leading part of run that is a number with a point as decimal mark ("1,5" reads as 1).
double LeadingNumber(const QString &run)
{
    qsizetype end = 0;
    while (end < run.size() && IsDigit(run.at(end)))
        ++end;
    // The fraction ends at the first character that is no digit, so "1.5.2" reads as 1.5.
    if (end < run.size() && run.at(end) == u'.') {
        qsizetype fraction = end + 1;
        while (fraction < run.size() && IsDigit(run.at(fraction)))
            ++fraction;
        end = fraction;
    }
    bool ok = false;
    const double value = run.left(end).toDouble(&ok);
    // A run without a leading number, such as ",5", leaves an empty part that does not convert and
    // counts as 0.
    return ok ? value : 0.0;
}

// Tolerant evaluator with one method per precedence level: Expression adds what Term multiplies,
// and Term takes its operands from Factor, which calls Expression again for a bracket. Text after
// the last usable character is ignored, so "2+3abc" is 5.
class TReducer {
public:
    explicit TReducer(const QString &text) : m_reader(text) {}

    double Expression()
    {
        const TDepth depth(*this);
        double value = Term();
        // Works from left to right, so "10-4-3" is (10-4)-3 = 3.
        while (m_reader.Current() == u'+' || m_reader.Current() == u'-') {
            const bool add = m_reader.Current() == u'+';
            m_reader.Next();
            const double term = Term();
            value = add ? value + term : value - term;
        }
        return value;
    }

private:
    // Counts one level for as long as it lives. Expression and Factor each hold one, so a bracket
    // pair uses two levels and a sign one. If the constructor throws, its destructor does not run
    // and the count stays raised, so a reducer cannot be used again after TTooDeep.
    struct TDepth {
        explicit TDepth(TReducer &owner) : Owner(owner)
        {
            if (++Owner.m_depth > MaxExpressionDepth)
                throw TTooDeep{};
        }
        ~TDepth() { --Owner.m_depth; }
        TReducer &Owner;
    };

    double Term()
    {
        double value = Factor();
        while (m_reader.Current() == u'*' || m_reader.Current() == u'/') {
            const bool multiply = m_reader.Current() == u'*';
            m_reader.Next();
            const double factor = Factor();
            if (multiply) {
                value *= factor;
            } else {
                // A missing or unreadable divisor counts as 0 too, so "1/" raises just as "1/0"
                // does.
                if (factor == 0.0)
                    throw EZeroDivide(ResourceString("Floating point division by zero"));
                value /= factor;
            }
        }
        return value;
    }

    // Reads a number, a bracket or a signed factor. The sign binds tighter than the operators, so
    // "2*-3" is 2*(-3) = -6.
    double Factor()
    {
        const TDepth depth(*this);
        const QChar c = m_reader.Current();
        if (IsDigit(c) || c == u'.' || c == u',')
            return LeadingNumber(m_reader.Run([](QChar ch) { return IsDigit(ch) || ch == u'.' || ch == u','; }));
        // Without a closing bracket the Next after the expression merely stays at the end, so
        // "(1+2" still gives 3.
        if (c == u'(') {
            m_reader.Next();
            const double value = Expression();
            m_reader.Next(); // the closing character, whatever it is
            return value;
        }
        if (c == u'+') {
            m_reader.Next();
            return Factor();
        }
        if (c == u'-') {
            m_reader.Next();
            return -Factor();
        }
        // Any other character counts as 0 and is not consumed. The loops above go on only after an
        // operator, so they stop here instead of spinning.
        return 0.0;
    }

    TExpressionReader m_reader;
    int m_depth = 0;
};

// Strict evaluator of sums and "x"-products; nullopt when the text is no such expression.
class TSumProductEvaluator {
public:
    explicit TSumProductEvaluator(const QString &text) : m_reader(text) {}

    std::optional<double> Evaluate()
    {
        const std::optional<double> value = Sum();
        // Requires the whole text to be used up: "2x3 kg" computes 6 but is refused because "kg"
        // is left over.
        if (!value || !m_reader.AtEnd())
            return std::nullopt;
        return value;
    }

private:
    std::optional<double> Sum()
    {
        // Only Sum counts, so each bracket pair uses one level here.
        if (++m_depth > MaxExpressionDepth)
            throw TTooDeep{};
        std::optional<double> value = Product();
        while (value && (m_reader.Current() == u'+' || m_reader.Current() == u'-')) {
            const bool add = m_reader.Current() == u'+';
            m_reader.Next();
            const std::optional<double> term = Product();
            // An operator without a valid operand clears the value, which ends the loop and fails
            // the whole expression.
            value = term ? std::optional<double>(add ? *value + *term : *value - *term) : std::nullopt;
        }
        --m_depth;
        return value;
    }

    std::optional<double> Product()
    {
        std::optional<double> value = Operand();
        while (value && (m_reader.Current() == u'x' || m_reader.Current() == u'X')) {
            m_reader.Next();
            const std::optional<double> factor = Operand();
            value = factor ? std::optional<double>(*value * *factor) : std::nullopt;
        }
        return value;
    }

    // There is no branch for a sign: "-3" gives an empty run, which does not convert and so fails.
    std::optional<double> Operand()
    {
        if (m_reader.Current() == u'(') {
            m_reader.Next();
            const std::optional<double> value = Sum();
            if (!value || m_reader.Current() != u')')
                return std::nullopt;
            m_reader.Next();
            return value;
        }
        const QChar decimal = FormatSettings().DecimalSeparator;
        QString run = m_reader.Run([decimal](QChar ch) { return IsDigit(ch) || ch == u'.' || ch == decimal; });
        run.replace(decimal, u'.');
        bool ok = false;
        const double value = run.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    TExpressionReader m_reader;
    int m_depth = 0;
};

// Chunk size for the folder codes of a text of the given length; 0 for one chunk.
int DirectoryChunkSize(qsizetype length)
{
    // The limits and sizes are part of the code's format: changing one gives the texts it covers a
    // different code.
    if (length <= 15)
        return 0;
    if (length <= 20)
        return 10;
    if (length <= 40)
        return 15;
    if (length <= 60)
        return 20;
    if (length <= 80)
        return 25;
    return 30;
}

// With separator "-", 18 characters give a chunk of 10 and one of 8, written as "sum-sum". With 20
// characters both chunks are full, so the result ends in a separator. Texts of up to 15 characters
// get a single sum without separator, and an empty text gives an empty code.
QString ChunkedDirectoryCode(const QString &Text, const QString &Separator)
{
    const int size = DirectoryChunkSize(Text.size());
    if (size == 0) {
        const int sum = DirectoryCode(Text);
        return sum > 0 ? QString::number(sum) : QString();
    }
    QString result;
    for (qsizetype start = 0; start < Text.size(); start += size) {
        const QString chunk = Text.mid(start, size);
        const int sum = DirectoryCode(chunk);
        if (chunk.size() == size)
            result += QString::number(sum) + Separator;
        else if (sum > 0)
            result += QString::number(sum);
    }
    return result;
}

// One date with the order of its parts given by format ("dmy", "mdy", "ymd") and its separator.
std::optional<QDate> ReadDate(const QString &text, const char *order, QChar separator)
{
    const QStringList parts = text.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts.at(i);
        // The length limits help to tell the forms apart: a four-digit year cannot pass as a day
        // or month.
        if (part.isEmpty() || part.size() > (order[i] == 'y' ? 4 : 2))
            return std::nullopt;
        for (const QChar c : part)
            if (!IsDigit(c))
                return std::nullopt;
        const int value = part.toInt();
        switch (order[i]) {
        case 'y':
            year = value;
            if (part.size() <= 2) {
                // Two-digit years fall within 50 years either side of this year.
                const int pivot = QDate::currentDate().year() - 50;
                // Puts the year in the pivot's century, then moves it on if it falls before the
                // pivot. With 2024 as this year the pivot is 1974: 80 becomes 1980, while 30
                // becomes 1930 and then 2030.
                year += pivot - pivot % 100;
                if (year < pivot)
                    year += 100;
            }
            break;
        case 'm':
            month = value;
            break;
        default:
            day = value;
        }
    }
    // QDate checks the calendar, so 31 April or month 13 fails and the caller goes on to its next
    // form.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A time "hh:mm" or "hh:mm:ss" as a fraction of a day.
std::optional<TDateTime> ReadTime(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // Seconds stay 0 when the text has only hours and minutes.
    int values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        if (parts.at(i).isEmpty() || parts.at(i).size() > 2)
            return std::nullopt;
        values[i] = parts.at(i).toInt(&ok);
        if (!ok || values[i] < 0)
            return std::nullopt;
    }
    TDateTime time = 0;
    if (!TryEncodeTime(values[0], values[1], values[2], 0, time))
        return std::nullopt;
    return time;
}

} // namespace

void RemoveThousandAndOtherSeparators(QString &Text)
{
    // Leading blanks go first so that a minus after them stands at index 0, the only place where
    // it is kept.
    qsizetype start = 0;
    while (start < Text.size() && Text.at(start) == u' ')
        ++start;
    Text.remove(0, start);

    int commas = 0;
    int points = 0;
    // Runs backwards so that a removal does not shift the characters still to be visited.
    for (qsizetype i = Text.size() - 1; i >= 0; --i) {
        const QChar c = Text.at(i);
        if (c == u',')
            ++commas;
        else if (c == u'.')
            ++points;
        else if (c == u'-') {
            if (i != 0)
                Text.remove(i, 1);
        } else if (!IsDigit(c))
            Text.remove(i, 1);
    }
    // Several marks of one kind alone can only group thousands. A single mark is taken as the
    // decimal one, so "1,234" means 1.234.
    if (commas > 1 && points == 0)
        Text.remove(u',');
    if (points > 1 && commas == 0)
        Text.remove(u'.');

    // Only the last kind of mark is the decimal one: drop the other kind in front of it.
    if (Text.contains(u'.')) {
        qsizetype comma;
        while ((comma = Text.indexOf(u',')) >= 0 && comma < Text.indexOf(u'.'))
            Text.remove(comma, 1);
    }
    if (Text.contains(u',')) {
        qsizetype point;
        while ((point = Text.indexOf(u'.')) >= 0 && point < Text.indexOf(u','))
            Text.remove(point, 1);
    }
    // Marks of both kinds that survive ("1.234,5,6") leave more than one: the last is the decimal
    // mark, the earlier ones group thousands.
    const qsizetype last = std::max(Text.lastIndexOf(u','), Text.lastIndexOf(u'.'));
    // In "1.234,5,6" the point is already gone, and dropping the first comma of "1234,5,6" leaves
    // "12345,6". Without any mark, last is -1 and the loop does not run.
    for (qsizetype i = last - 1; i >= 0; --i)
        if (Text.at(i) == u',' || Text.at(i) == u'.')
            Text.remove(i, 1);
}

// After the clean-up at most one mark is left, whichever kind it is. It is replaced by the user's
// decimal separator, the form TryStrToFloat reads.
double TrimAndConvertStringToReal(const QString &Text)
{
    QString number = Text;
    RemoveThousandAndOtherSeparators(number);
    const QChar decimal = FormatSettings().DecimalSeparator;
    qsizetype mark = number.indexOf(u',');
    if (mark < 0)
        mark = number.indexOf(u'.');
    if (mark >= 0)
        number[mark] = decimal;
    double value = 0.0;
    return TryStrToFloat(number, value) ? value : 0.0;
}

// The result must be written in fixed notation, because the clean-up drops letters and inner minus
// signs: "1e-07" would come back as 107. EZeroDivide is not caught here.
double ReduceAndCalculateAnExpression(const QString &Text)
{
    double value = 0.0;
    try {
        value = TReducer(Text).Expression();
    } catch (const TTooDeep &) {
        return 0.0;
    }
    // Rounded to 20 decimals through text, as the value is stored; an overflow reads back as 0.
    return TrimAndConvertStringToReal(QString::number(value, 'f', 20));
}

QString EvalFunction(const QString &Text)
{
    try {
        const std::optional<double> value = TSumProductEvaluator(Text).Evaluate();
        // An overflow to infinity is treated like a refused expression, so the caller gets the
        // text back.
        if (value && std::isfinite(*value))
            return FloatToStr(*value);
    } catch (const TTooDeep &) {
    }
    return Text;
}

bool TryReadingDateTimeString(const QString &Text, TDateTime Default, TDateTime &Value)
{
    struct TDateForm {
        const char *Order;
        char16_t Separator;
    };
    // The order decides ambiguous dates: "03/04/2024" is read as 4 March by the month-first form,
    // and "13/04/2024" reaches the last form because there is no month 13.
    static constexpr TDateForm forms[] = {{"dmy", u'-'}, {"mdy", u'/'}, {"ymd", u'-'}, {"ymd", u'/'}, {"dmy", u'/'}};

    const QString text = Trim(Text);
    const qsizetype blank = text.indexOf(u' ');
    const QString datePart = blank < 0 ? text : text.left(blank);
    const QString timePart = blank < 0 ? QString() : Trim(text.mid(blank + 1));

    // Starts as midnight for a text without time. A time that cannot be read empties it, which
    // rejects the whole text even if the date is good.
    std::optional<TDateTime> time = 0.0;
    if (!timePart.isEmpty())
        time = ReadTime(timePart);
    if (time) {
        for (const TDateForm &form : forms) {
            const std::optional<QDate> date = ReadDate(datePart, form.Order, QChar(form.Separator));
            if (date) {
                Value = QDateToDateTime(*date) + *time;
                return true;
            }
        }
    }
    Value = Default;
    return false;
}

// Only the pair CR LF is encoded; a lone CR or LF stays as it is.
QString ReplaceCRLFto4Chars(const QString &Text)
{
    return QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\\*\\."));
}

QString Replace4CharsToCRLF(const QString &Text)
{
    return QString(Text).replace(QStringLiteral("\\*\\."), QStringLiteral("\r\n"));
}

QString ReplaceCRLFtoDoubleSlash(const QString &Text)
{
    return QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("//"));
}

// The order of the characters does not matter: "AB" and "BA" both give 65 + 66 = 131.
int DirectoryCode(const QString &Text)
{
    // Wraps round past 2^31 as the 32-bit sum always did (texts of over 32,768 characters).
    std::uint32_t sum = 0;
    for (const QChar c : Text)
        sum += c.unicode();
    return static_cast<std::int32_t>(sum);
}

QString DirectoryCodeAsString(const QString &Text, const QString &Separator)
{
    // The plain sum is written even when it is 0, so an empty text gives "0" here but an empty
    // code with a separator.
    if (Separator.isEmpty())
        return QString::number(DirectoryCode(Text));
    return ChunkedDirectoryCode(Text, Separator);
}

QString DirectoryCodeAsStringForInspections(const QString &Text)
{
    return ChunkedDirectoryCode(Text, QString());
}

int IntegerPartFromStateInt(int Value, int Position)
{
    if (Position < 1)
        return 0;
    // Widened before taking the absolute value, since the smallest int has no positive counterpart
    // in 32 bits. For 472 and position 2 the digit is 7.
    const QString digits = QString::number(std::abs(static_cast<long long>(Value)));
    if (digits.size() < Position)
        return 0;
    return digits.at(digits.size() - Position).digitValue();
}

// Digit must be a single decimal digit, as a longer one would shift the digits in front of it. For
// 472, digit 9 and position 2 the result is 492.
int IntegerPartToStateInt(int Value, int Digit, int Position)
{
    if (Position < 1)
        return Value;
    QString text = QString::number(Value);
    const QString digit = QString::number(Digit);
    // Pads with zeros up to the new digit: value 5, digit 3 and position 4 give "3" + "005" =
    // 3005.
    if (text.size() < Position)
        text = digit + text.rightJustified(Position - 1, u'0');
    else if (text.size() == Position)
        text.replace(0, 1, digit);
    else
        text.replace(text.size() - Position, 1, digit);
    bool ok = false;
    const int result = text.toInt(&ok);
    // A result beyond the int range does not convert: digit 3 at position 10 of 5 would be
    // 3000000005, so 5 is returned.
    return ok ? result : Value;
}

} // namespace kv
