/*
 * Fixes the number rules of the runtime layer: rounding, integer division, formatting of doubles
 * and of Currency, and parsing back. Most tests are tables of an input and its expected text, with
 * settings passed in so that the result does not depend on the machine's locale. Two themes run
 * through them: exact halves round away from zero in text, although Round goes to even, and a
 * double is judged by its binary value while Currency is judged by its exact decimal one. What the
 * writers produce at the limits of a type must be readable by the parsers.
 */
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace kv;

namespace {

TEST(Rounding, BankersAndHalfAwayFromZero)
{
    struct Case {
        double x;
        std::int64_t even;
        std::int64_t away;
    };
    // A half such as 2.5 goes to the even neighbour 2 in one column and to 3 in the other. 1e15 +
    // 0.5 is still held exactly by a double, so it is a true half as well. For the last row,
    // adding 0.5 and cutting would give 1, because the sum itself rounds up to 1.0.
    const Case cases[] = {
        {2.5, 2, 3},   {3.5, 4, 4},   {-2.5, -2, -3}, {-3.5, -4, -4}, {0.5, 0, 1},
        {-0.5, 0, -1}, {2.4999, 2, 2}, {1e15 + 0.5, 1000000000000000, 1000000000000001},
        // The largest double below one half must not round up.
        {0.49999999999999994, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Round(c.x), c.even) << c.x;
        EXPECT_EQ(RoundHalfAwayFromZero(c.x), c.away) << c.x;
    }
    EXPECT_THROW(Round(std::nan("")), EInvalidOp);
    // An std::int64_t ends near 9.22e18, so the result would not fit.
    EXPECT_THROW(Round(1e19), EInvalidOp);
    EXPECT_THROW(Trunc(-1e19), EInvalidOp);
    EXPECT_EQ(Trunc(-2.7), -2);
    // Frac keeps the sign of its argument, and Int cuts toward zero rather than down.
    EXPECT_DOUBLE_EQ(Frac(-1.25), -0.25);
    EXPECT_DOUBLE_EQ(Int(-1.75), -1.0);
}

TEST(Rounding, DivAndModCutTowardZero)
{
    // Quotient and remainder belong together: -3 * 2 + -1 is -7. The remainder therefore takes the
    // sign of the dividend, as the two lines with divisor -2 also show.
    EXPECT_EQ(IntDiv(-7, 2), -3);
    EXPECT_EQ(IntMod(-7, 2), -1);
    EXPECT_EQ(IntDiv(7, -2), -3);
    EXPECT_EQ(IntMod(7, -2), 1);
    EXPECT_THROW(IntDiv(1, 0), EDivByZero);
    EXPECT_THROW(IntMod(1, 0), EDivByZero);
    // The quotient would be 2^63, one more than the type holds. The remainder is 0 and is expected
    // as such, although the C++ operator % is undefined for this pair, so IntMod cannot simply
    // pass it on.
    EXPECT_THROW(IntDiv(std::numeric_limits<std::int64_t>::min(), -1), EIntOverflow);
    EXPECT_EQ(IntMod(std::numeric_limits<std::int64_t>::min(), -1), 0);
}

TEST(FormatFloat, PatternTable)
{
    struct Case {
        const char *pattern;
        double value;
        const char *expected;
    };
    // Sections are separated by semicolons and serve positive, negative and zero values. The
    // section is settled after rounding, so -0.001 with two decimals counts as zero. An empty
    // negative section falls back to the first one with a minus sign. In exponent patterns, the
    // number of integer places sets the exponent: 1234.5 with two places is 12.3e+02. E+ writes
    // the sign of a positive exponent and E- leaves it out.
    const Case cases[] = {
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.00", -1234567.891, "-1,234,567.89"},
        {"#,##0.00", 0.5, "0.50"},
        {"0.00;(0.00);\"zero\"", 12.345, "12.35"},
        {"0.00;(0.00);\"zero\"", -12.345, "(12.35)"},
        {"0.00;(0.00);\"zero\"", 0, "zero"},
        // Rounds to zero: the zero section, not "(0.00)".
        {"0.00;(0.00);\"zero\"", -0.001, "zero"},
        {"0.00;;\"zero\"", -3, "-3.00"},
        {"0.0E+00", 1234.5, "1.2E+03"},
        {"0.0E+00", 0.000123, "1.2E-04"},
        {"0.00E-0", 98765, "9.88E4"},
        {"00.0e+00", 1234.5, "12.3e+02"},
        {"#,##0.##", 1234.5, "1,234.5"},
        {"#,##0.##", 1234, "1,234"},
        {"#,##0.##", 999999.999, "1,000,000"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", -0.4, "0"},
        {"0", 1.005e3, "1005"},
        // The binary value with 18 digits decides, not a 15-digit text of it: 1.005 is
        // 1.00499999999999989..., and a large integer keeps all its digits.
        {"0.00", 1.005, "1.00"},
        {"0.00", 2.675, "2.67"},
        {",0.00", 129809.495, "129,809.49"},
        {"0", 9007199254740992.0, "9007199254740992"},
        {"#,##0", -123456789012345678.0, "-123,456,789,012,345,680"},
        // An exact binary half rounds away from zero.
        {"0.00", 0.125, "0.13"},
        {"0.0", -0.25, "-0.3"},
        {"#", 0, ""},
        {"#", 42, "42"},
        {"#.##", 0.5, ".5"},
        {"000", 7, "007"},
        {"0 'kg'", 12, "12 kg"},
        {"\"Total: \"0.0", 3.14159, "Total: 3.1"},
        {"0.0\" %\"", 12.34, "12.3 %"},
        {"$#,##0", 1234567, "$1,234,567"},
        {"", 0.1, "0.1"},
    };
    const TFormatSettings fs;
    for (const Case &c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, fs), QString::fromUtf8(c.expected))
            << c.pattern << " / " << c.value;
}

// A pattern of digit places only takes a shorter way; with an empty negative section added the
// same pattern goes the general way, and both must give the same text.
TEST(FormatFloat, PlainPatternsGiveWhatTheGeneralFormatterGives)
{
    const char *const patterns[] = {"0.00", "0", "#", "#.##", "000.0#", ".00", "0.", ".", "#0.000000",
                                    "0000000000.0000000000", "##0.0##"};
    // Chosen for both signs of zero, values just below and at a half, carries into a new digit,
    // magnitudes around and beyond 18 digits, and the smallest and largest doubles.
    std::vector<double> values = {0, -0.0, 0.5, -0.5, 0.005, 0.0049999, 0.995, 9.995, 99.9951, 999999.5,
                                  -0.001, 1.005, 2.675, 0.125, 1e-7, 123456789.987654321, 1e17, 1e18,
                                  9.99e18, 1.5e19, -2.5e20, 5e-324, 1.7976931348623157e308};
    std::uint64_t seed = 7;
    for (int i = 0; i < 400; ++i) {
        // The unsigned product wraps around, which is well defined, and the fixed start value
        // gives the same numbers on every run.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Shifting by 11 leaves 53 bits, as many as a double holds, so the mantissa lies in 0 to
        // below 1 without rounding.
        const double mantissa = double(seed >> 11) / double(1ULL << 53);
        // Spreads the magnitudes over powers of ten from -12 to 12.
        const int exponent = int((seed >> 3) % 25) - 12;
        values.push_back((seed & 1 ? -1 : 1) * mantissa * std::pow(10.0, exponent));
        // A mantissa of 0.25 gives 5000 / 200 + 0.005 = 25.005, which is a half for two decimals.
        values.push_back(std::round(mantissa * 20000) / 200 + 0.005); // halves of the last place
    }
    TFormatSettings fs;
    // A separator other than the default shows whether both ways take it from the settings.
    fs.DecimalSeparator = QLatin1Char(',');
    for (const char *pattern : patterns)
        for (double v : values) {
            const QString plain = QString::fromUtf8(pattern);
            EXPECT_EQ(FormatFloat(plain, v, fs), FormatFloat(plain + QLatin1Char(';'), v, fs)) << pattern << " / " << v;
        }
}

TEST(FormatFloat, UsesTheSeparatorsOfTheSettings)
{
    TFormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    // The comma and the point in the pattern are fixed symbols for grouping and decimals; the
    // settings decide what is written for them.
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234567.5, fs), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(FloatToStr(0.25, fs), QStringLiteral("0,25"));
}

TEST(FloatToStr, ShortestFormWithFifteenDigits)
{
    struct Case {
        double value;
        const char *expected;
    };
    // Fifteen significant digits are kept and trailing zeros dropped, so 0.1 + 0.2 reads 0.3.
    // Plain notation holds up to 15 integer digits and down to 0.0001; 1e15 and 1e-5 are the first
    // values on either side to take the exponent form.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e20, "1E20"},
        {1e-5, "1E-5"},
        {0.0001, "0.0001"},
        {123456789012345678.0, "1.23456789012346E17"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-1.5, "-1.5"},
        {0, "0"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {-2.5e-10, "-2.5E-10"},
        // An exact half in the 16th digit rounds away from zero, not to even.
        {825822487685682.5, "825822487685683"},
        {-825822487685682.5, "-825822487685683"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
    };
    const TFormatSettings fs;
    for (const Case &c : cases)
        EXPECT_EQ(FloatToStr(c.value, fs), QString::fromUtf8(c.expected)) << c.expected;
    // Values that are not finite give a text here and do not raise, unlike in Round.
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), fs), QStringLiteral("INF"));
    EXPECT_EQ(FloatToStr(std::nan(""), fs), QStringLiteral("NAN"));
}

TEST(FloatToStrF, Forms)
{
    const TFormatSettings fs;
    // The two numbers are the precision in significant digits and the digits after the point; for
    // ffExponent the second one sets the digits of the exponent.
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffNumber, 9, 3, fs), QStringLiteral("1,234.568"));
    EXPECT_EQ(FloatToStrF(12.25, TFloatFormat::ffNumber, 6, 1, fs), QStringLiteral("12.3"));
    // The value rounds to zero, and the minus sign goes with it.
    EXPECT_EQ(FloatToStrF(-0.04, TFloatFormat::ffFixed, 7, 1, fs), QStringLiteral("0.0"));
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffFixed, 7, 2, fs), QStringLiteral("1234.57"));
    EXPECT_EQ(FloatToStrF(1234.5678, TFloatFormat::ffExponent, 4, 2, fs), QStringLiteral("1.235E+03"));
    EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffCurrency, 9, 2, fs), QStringLiteral("$1,234.50"));
    // More integer digits than the precision: exponent form.
    EXPECT_EQ(FloatToStrF(123456789.0, TFloatFormat::ffFixed, 4, 2, fs), QStringLiteral("1.235E8"));

    // Exact binary halves round away from zero in every form, at the precision or the decimals.
    const struct {
        // Precision can cut before the decimals do: 1.125 with precision 3 becomes 1.13 and is
        // then padded to 1.13000, and 1062.5 with precision 4 becomes 1063 and is shown as
        // 1,063.00.
        double value;
        TFloatFormat format;
        int precision, digits;
        const char *expected;
    } halves[] = {
        {0.125, TFloatFormat::ffGeneral, 2, 0, "0.13"},
        {-0.125, TFloatFormat::ffGeneral, 2, 0, "-0.13"},
        {2.5, TFloatFormat::ffGeneral, 1, 0, "3"},
        {0.125, TFloatFormat::ffExponent, 2, 2, "1.3E-01"},
        {1.125, TFloatFormat::ffFixed, 3, 5, "1.13000"},
        {1.125, TFloatFormat::ffFixed, 15, 2, "1.13"},
        {1062.5, TFloatFormat::ffNumber, 4, 2, "1,063.00"},
        // One rounding only: 1.4449... is 1.44 with two decimals, not 1.445 then 1.45.
        {1.4449, TFloatFormat::ffFixed, 4, 2, "1.44"},
    };
    for (const auto &c : halves)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, fs), QString::fromUtf8(c.expected))
            << c.expected;
}

TEST(StrToFloat, HonoursTheDecimalSeparator)
{
    TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("3,75"), comma), 3.75);
    // Blanks on both sides are accepted, unlike in StrToInt, which refuses them at the end.
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(" -1,5E2 "), comma), -150.0);
    // With a comma as the separator a point is an error; it is neither skipped nor taken as
    // grouping.
    EXPECT_THROW(StrToFloat(QStringLiteral("3.75"), comma), EConvertError);

    const TFormatSettings dot;
    // Too large fails but too small does not: 1e999 is refused while 1e-400 gives zero. At the
    // top, the 16th digit decides: 1.797693134862324E308 still rounds to the 15-digit text of the
    // largest double, and 1.797693134862325E308 rounds above it.
    const struct {
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5}, {".5", true, 0.5}, {"2.", true, 2.0}, {"+7", true, 7.0}, {"1e3", true, 1000.0},
        {"", false, 0},     {"abc", false, 0}, {"1.2.3", false, 0}, {"1e", false, 0}, {"1,5", false, 0},
        {"1e999", false, 0},
        // Too small for a double: zero, or the nearest subnormal.
        {"1e-400", true, 0.0}, {"-1e-400", true, 0.0}, {"4.9406564584124654E-324", true, 4.9406564584124654e-324},
        // What FloatToStr writes for the largest double reads as it; beyond that is an overflow.
        {"1.79769313486232E308", true, std::numeric_limits<double>::max()},
        {"-1.79769313486232E308", true, -std::numeric_limits<double>::max()},
        {"1.797693134862324E308", true, std::numeric_limits<double>::max()},
        {"1.797693134862325E308", false, 0}, {"1.8E308", false, 0},
    };
    for (const auto &c : cases) {
        // No row yields -99, so finding it afterwards proves that a failed call left the variable
        // untouched.
        double v = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), v, dot), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(v, -99) << c.text;
    }
    try {
        StrToFloat(QStringLiteral("abc"), dot);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid floating point value"));
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef(QStringLiteral("x"), 2.5, dot), 2.5);
}

TEST(StrToInt, PascalValRules)
{
    // Hexadecimal text starts with $ or 0x and may fill all 32 bits, so $FFFFFFFF is the bit
    // pattern of -1, while $1FFFFFFFF needs 33 bits and fails. Decimal text must stay within the
    // signed range.
    const struct {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},          {"  42", true, 42},       {"-17", true, -17},        {"+5", true, 5},
        {"$FF", true, 255},        {"0x1f", true, 31},       {"-$10", true, -16},       {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},  {"42 ", false, 0},        {"", false, 0},            {"-", false, 0},
        {"$", false, 0},           {"1.0", false, 0},        {"x", false, 0},           {"$1FFFFFFFF", false, 0},
    };
    for (const auto &c : cases) {
        int v = -99;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.text), v), c.ok) << c.text;
        // Compares in both cases: the parsed value on success, the untouched start value on
        // failure.
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
    }
    try {
        StrToInt(QStringLiteral("x"));
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'x' is not a valid integer value"));
    }
    EXPECT_EQ(StrToIntDef(QStringLiteral("12a"), 7), 7);
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(StrToInt64(QStringLiteral("9223372036854775808")), EConvertError);
    // Forty bits fit well within 64, so the value stays positive here.
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFF")), 0xFFFFFFFFFFll);
    // The second argument is the least number of digits, filled up with zeros.
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
}

TEST(CurrencyText, SumsAndConversionsAreExact)
{
    Currency sum;
    // Currency counts ten-thousandths in an integer, so 0.1 is 1000 units and ten of them are
    // exactly 10000, which is 1. Adding the double 0.1 ten times would fall just short of 1.
    const Currency tenth = Currency::FromDouble(0.1);
    for (int i = 0; i < 10; ++i)
        sum += tenth;
    EXPECT_EQ(sum, Currency::FromInt(1));
    EXPECT_EQ(FormatCurr(QStringLiteral("0.0000"), sum), QStringLiteral("1.0000"));

    const TFormatSettings fs;
    EXPECT_EQ(CurrToStr(Currency::FromRaw(125000), fs), QStringLiteral("12.5"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(-30000), fs), QStringLiteral("-3"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(1), fs), QStringLiteral("0.0001"));
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(12345678), TFloatFormat::ffNumber, 2, fs), QStringLiteral("1,234.57"));
    // Beyond what a double holds exactly.
    const Currency big = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(FormatCurr(QStringLiteral("#,##0.0000"), big, fs), QStringLiteral("922,337,203,685,477.5807"));
    EXPECT_EQ(StrToCurr(QStringLiteral("922337203685477.5807"), fs), big);
    // Text finer than four decimals is rounded, halves away from zero: -0.00005 is half a unit and
    // becomes -1, and 1.23456 is 12345.6 units and becomes 12346.
    EXPECT_EQ(StrToCurr(QStringLiteral("-0.00005"), fs), Currency::FromRaw(-1));
    EXPECT_EQ(StrToCurr(QStringLiteral("1.23456"), fs), Currency::FromRaw(12346));
    EXPECT_EQ(StrToCurr(QStringLiteral("12e2"), fs), Currency::FromInt(1200));
    EXPECT_THROW(StrToCurr(QStringLiteral("922337203685478"), fs), EConvertError);
    EXPECT_THROW(Currency::FromDouble(1e300), EInvalidOp);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), EInvalidOp);
    EXPECT_EQ(StrToCurrDef(QStringLiteral("x"), Currency::FromInt(3), fs), Currency::FromInt(3));
    // -5 units are -0.0005, which is zero with two decimals. There is no zero section, so the
    // first one is used and the brackets do not appear.
    EXPECT_EQ(FormatCurr(QStringLiteral("0.00;(0.00)"), Currency::FromRaw(-5), fs), QStringLiteral("0.00"));
}

TEST(CurrencyText, FormsWorkOnTheExactValue)
{
    const TFormatSettings fs;
    // The lowest value has no positive counterpart in std::int64_t, so code that negates it to get
    // the digits would overflow.
    const Currency smallest = Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
    const struct {
        const char *pattern;
        // Given in units of a ten-thousandth: 10050 is 1.0050, an exact half that becomes 1.01,
        // whereas the double 1.005 in the FormatFloat table lies below the half and gives 1.00.
        std::int64_t raw;
        const char *expected;
    } patterns[] = {
        // Halves of the fixed-point value round away from zero, with no binary detour.
        {"0.00", 10050, "1.01"},
        {",0.00", 1298094950, "129,809.50"},
        {"0.00", -26750, "-2.68"},
        {"0", -25000, "-3"},
        {"#,##0.0000", std::numeric_limits<std::int64_t>::min(), "-922,337,203,685,477.5808"},
    };
    for (const auto &c : patterns)
        EXPECT_EQ(FormatCurr(QString::fromUtf8(c.pattern), Currency::FromRaw(c.raw), fs), QString::fromUtf8(c.expected))
            << c.expected;

    // The exponent form writes 18 significant digits whatever the value; the number passed sets
    // the least count of exponent digits, here 4.
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(49), TFloatFormat::ffExponent, 4, fs),
              QStringLiteral("4.90000000000000000E-0003"));
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(-25000), TFloatFormat::ffExponent, 1, fs),
              QStringLiteral("-2.50000000000000000E+0"));
    // The value has 19 digits, one more than the form writes, so the ending 5808 is rounded to
    // 581.
    EXPECT_EQ(CurrToStrF(smallest, TFloatFormat::ffExponent, 2, fs), QStringLiteral("-9.22337203685477581E+14"));
    EXPECT_EQ(CurrToStrF(Currency(), TFloatFormat::ffExponent, 2, fs), QStringLiteral("0.00000000000000000E+00"));

    // The extremes read back as what CurrToStr wrote for them.
    for (const Currency c : {smallest, Currency::FromRaw(std::numeric_limits<std::int64_t>::max())}) {
        // Starts at zero, so a parse that reports success without storing anything fails the
        // comparison below.
        Currency back;
        EXPECT_TRUE(TryStrToCurr(CurrToStr(c, fs), back, fs)) << CurrToStr(c, fs).toStdString();
        EXPECT_EQ(back, c);
    }
    // One unit below the lowest value must raise and must not wrap round to a positive amount.
    EXPECT_THROW(StrToCurr(QStringLiteral("-922337203685477.5809"), fs), EConvertError);
}

} // namespace
