/*
 * Works out a formula text in two stages. ExchangeBrachetsToReal puts the level's values in place
 * of the square-bracket references; CalculateFormula then replaces the innermost round-bracket
 * group with its result until no pair is left, and reduces what remains. Results pass between the
 * steps as text, so a reduced group is parsed again as part of the text around it. No state is
 * kept between calls.
 */
#include "domain/levels/Formulas.h"

#include "domain/levels/Levels.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kv {

namespace {

struct TDimensionKeyword {
    const char *Name;
    int Kind; // 0 area, 1 circumference, 2 height, 3 volume, 4 wall space
    // Metric size of one unit. The level's metric value is divided by it, so 10 m2 asked for in
    // square feet gives 10 / 0.09290304, about 107.64.
    double Divisor;
};

constexpr double SquareYard = 0.83612736, SquareFoot = 0.09290304, Yard = 0.9144, Foot = 0.3048,
                 CubicYard = 0.764554857984, CubicFoot = 0.028316846592;

// "CirccumfFt" with a double c is the stored spelling of the feet keyword of that family.
constexpr TDimensionKeyword DimensionKeywords[] = {
    {"AreaM2", 0, 1}, {"M2", 0, 1}, {"AreaYd2", 0, SquareYard}, {"Yd2", 0, SquareYard},
    {"AreaFt2", 0, SquareFoot}, {"Ft2", 0, SquareFoot},
    {"Circ.M", 1, 1}, {"Circ", 1, 1}, {"CircM", 1, 1}, {"Circumf", 1, 1}, {"CircumfM", 1, 1},
    {"Circumference", 1, 1}, {"CircumferenceM", 1, 1},
    {"Circ.Yd", 1, Yard}, {"CircYd", 1, Yard}, {"CircumfYd", 1, Yard}, {"CircumferenceYd", 1, Yard},
    {"Circ.Ft", 1, Foot}, {"CircFt", 1, Foot}, {"CirccumfFt", 1, Foot}, {"CircumferenceFt", 1, Foot},
    {"Height", 2, 1}, {"HeightM", 2, 1}, {"HeightFt", 2, Foot}, {"HeightYd", 2, Yard},
    {"Volume", 3, 1}, {"VolumeM3", 3, 1}, {"VolumeYd3", 3, CubicYard}, {"VolumeFt3", 3, CubicFoot},
    {"WallSpace", 4, 1}, {"WallSpaceM2", 4, 1}, {"WallSpaceYd2", 4, SquareYard}, {"WallSpaceFt2", 4, SquareFoot},
};

// Token still has its square brackets; the keyword search uses the text StrToParameter leaves in
// stripped. A parameter name is tried first and so wins over a dimension keyword.
QString referenceValue(const QString &Token, TLevel &Level)
{
    QString stripped;
    const TParameterType type = StrToParameter(Token, stripped);
    if (type != TParameterType::ptParameterTypeNone)
        return FloatToStr(Level.ValueFromParameterType(type));
    for (const TDimensionKeyword &k : DimensionKeywords) {
        if (stripped.compare(QLatin1String(k.Name), Qt::CaseInsensitive) != 0)
            continue;
        double v = 0;
        switch (k.Kind) {
        case 0: v = Level.GetAreaNetto(); break;
        case 1: v = Level.GetCircumference(); break;
        case 2: v = Level.GetHeight(); break;
        case 3: v = Level.GetVolume(); break;
        default: v = Level.GetWallSpace(); break;
        }
        return FloatToStr(v / k.Divisor);
    }
    // Holds no square bracket or operator, so the replacing loop does not meet it again and the
    // arithmetic reads it as one unreadable number, 0.
    return QStringLiteral("#X#");
}

// Windows-1252 pairs that stand for one operator text.
bool twoCharacterToken(QChar A, QChar B, QString &Mapped)
{
    const QChar tilde = QLatin1Char('~'), smallTilde = QChar(0x02DC);
    if ((A == tilde || A == smallTilde) && B == QChar(0x00AB)) { Mapped = QString(QChar(0x00AB)); return true; }
    if ((A == tilde || A == smallTilde) && B == QChar(0x00BB)) { Mapped = QString(QChar(0x00BB)); return true; }
    if (A == QLatin1Char('^') && B == QChar(0x00B2)) { Mapped = QStringLiteral("^2"); return true; }
    if (A == QLatin1Char('^') && B == QChar(0x00B3)) { Mapped = QStringLiteral("^3"); return true; }
    return false;
}

bool isOperator(QChar C)
{
    return C == QLatin1Char('+') || C == QLatin1Char('-') || C == QLatin1Char('*') || C == QLatin1Char('/') ||
           C == QLatin1Char('^');
}

double numberOf(const QString &Text)
{
    double v = 0;
    return TryStrToFloat(Text, v) ? v : 0;
}

// Left multiplied by itself n times (1 for n <= 0). Once the magnitude is 0, 1 or infinite only the
// parity of the remaining factors matters; a large n goes through pow, so the loop stays short.
double power(double Left, double Right)
{
    // Must come before the cast: converting a double outside the 64-bit range is undefined, and
    // 9.2e18 lies just below 2^63.
    if (!std::isfinite(Right) || std::fabs(Right) >= 9.2e18)
        return 0;
    // The cast cuts the fraction off: 2^2.9 counts as 2^2 = 4, and 4^0.5 has n = 0 and gives 1.
    const auto n = static_cast<std::int64_t>(Right);
    if (n <= 0)
        return 1;
    constexpr std::int64_t LoopLimit = 1024;
    if (n > LoopLimit)
        return std::pow(Left, static_cast<double>(n));
    double r = 1;
    for (std::int64_t i = 1; i <= n; ++i) {
        r *= Left;
        const double m = std::fabs(r);
        if (m == 0 || m == 1 || std::isinf(m) || std::isnan(r)) {
            // n - i factors are still to come, and an odd number of negative ones flips the sign.
            // For -1 with n = 4 the loop stops at i = 1 with r = -1; three factors remain, so r
            // becomes 1.
            if (Left < 0 && (n - i) % 2 == 1)
                r = -r;
            break;
        }
    }
    return r;
}

} // namespace

QString ExchangeBrachetsToReal(const QString &Formula, TLevel &Level)
{
    QString result = Formula;
    qsizetype a = result.indexOf(QLatin1Char('['));
    qsizetype b = result.indexOf(QLatin1Char(']'));
    // Each round removes one bracket at least, so the loop ends.
    while (a >= 0 && b >= 0) {
        if (b < a) {
            result.remove(b, 1);
        } else {
            const QString token = result.mid(a, b - a + 1);
            // The inserted text is a number or "#X#", never a new bracket, which the loop needs in
            // order to end. A "[" without a "]" stays in the text.
            result.replace(a, b - a + 1, referenceValue(token, Level));
        }
        a = result.indexOf(QLatin1Char('['));
        b = result.indexOf(QLatin1Char(']'));
    }
    return result;
}

bool StrongestBracketPos(const QString &Text, int &Left, int &Right)
{
    Left = 0;
    Right = 0;
    int depth = 0, deepest = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('(')) {
            // The strict comparison keeps the first group of the greatest depth. No further "("
            // can come before its ")", as that one would be deeper, so the group found has no
            // brackets inside.
            if (++depth > deepest) {
                deepest = depth;
                Left = int(i) + 1;
            }
        } else if (Text[i] == QLatin1Char(')')) {
            --depth;
        }
    }
    if (Left == 0)
        return false;
    // Left is 1-based, so used as an index it already points behind the "(". In "((1+2)*3)" Left
    // is 2 and Right becomes 6.
    const qsizetype r = Text.indexOf(QLatin1Char(')'), Left);
    Right = r >= 0 ? int(r) + 1 : 0;
    return Right > 0;
}

QString ReduceFormulaPart(const QString &Text)
{
    QString text;
    text.reserve(Text.size());
    for (QChar c : Text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('(') && c != QLatin1Char(')'))
            text += c;
    // Point and comma are both accepted as decimal mark: the other one is turned into the locale's
    // separator before TryStrToFloat sees the number.
    const QChar separator = FormatSettings().DecimalSeparator;
    if (separator != QLatin1Char(','))
        text.replace(QLatin1Char(','), separator);
    else
        text.replace(QLatin1Char('.'), QLatin1Char(','));

    // The text is first split into numbers and operators, then worked through in a second pass.
    std::vector<double> numbers;
    QString operators, number;
    bool afterOperator = true; // at the start a "-" is a sign, too
    auto closeNumber = [&] {
        if (!number.isEmpty()) {
            numbers.push_back(numberOf(number));
            number.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        QString mapped;
        if (i + 1 < text.size() && twoCharacterToken(c, text[i + 1], mapped)) {
            closeNumber();
            operators += mapped;
            afterOperator = true;
        } else if (c == QLatin1Char('-') && afterOperator && number.isEmpty()) {
            // Clearing the flag allows one sign per number. 2*-3 gives the numbers 2 and -3, which
            // is also how a negative group result is read back.
            number += c;
            afterOperator = false;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && number.size() > 1 &&
                   (number.back() == QLatin1Char('E') || number.back() == QLatin1Char('e')) &&
                   number[number.size() - 2].isDigit()) {
            // The digit required before the E keeps words apart from numbers: 1E-5 is one number,
            // while Size-5 is split at the minus.
            number += c; // the exponent of a number written as 1E-5
        } else if (isOperator(c)) {
            closeNumber();
            operators += c;
            afterOperator = true;
        } else {
            number += c;
            afterOperator = false;
        }
    }
    closeNumber();

    std::size_t next = 0;
    double running = next < numbers.size() ? numbers[next++] : 0;
    double left = 0, right = 0; // a surplus operator before any pair works on zeros
    for (QChar op : operators) {
        // The running result becomes the left operand only while a number is left. A surplus
        // operator works on the last pair again: 5+3* ends as 5*3 = 15.
        if (next < numbers.size()) {
            left = running;
            right = numbers[next++];
        }
        switch (op.unicode()) {
        case '+': running = left + right; break;
        case '-': running = left - right; break;
        case '*': running = left * right; break;
        // Division by zero yields 0, so no infinity gets into the result text.
        case '/': running = right == 0 ? 0 : left / right; break;
        case '^': running = power(left, right); break;
        default: running = 0; break;
        }
    }
    return FloatToStr(running);
}

QString CalculateFormula(const QString &Formula, TLevel &Level)
{
    // References go first because their names may hold characters the arithmetic would alter, such
    // as the point in Circ.M.
    QString result = ExchangeBrachetsToReal(Formula, Level);
    int left = 0, right = 0;
    // Each round removes the "(" at Left, so the loop ends.
    while (StrongestBracketPos(result, left, right)) {
        // The cut includes both brackets, which ReduceFormulaPart drops. For "2*(1-4)" left is 3
        // and right 7, "(1-4)" becomes "-3", and the last call reads "2*-3" as -6.
        const QString reduced = ReduceFormulaPart(result.mid(left - 1, right - left + 1));
        result.replace(left - 1, right - left + 1, reduced);
    }
    return ReduceFormulaPart(result);
}

} // namespace kv
