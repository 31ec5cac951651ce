/*
 * Checks the conversions between text and numbers, dates, line breaks and digit states, mostly by
 * running tables of input and expected result. Bad input is as much part of the contract as good
 * input: depending on the function it yields zero, the caller's fallback or the text unchanged,
 * and only division by zero is expected to throw. The tests share nothing but the process-wide
 * format settings, which one of them changes through a scope object that puts them back.
 */
#include "domain/helpers/NumberConversions.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Runs a test body with the process's decimal separator set, restoring it afterwards.
class DecimalSeparatorScope {
public:
    // The copy is taken in the initializer list, before the body writes to the live settings;
    // taken later it would save the changed values.
    explicit DecimalSeparatorScope(QChar separator) : m_saved(FormatSettings())
    {
        FormatSettings().DecimalSeparator = separator;
        // The thousand separator gets the other mark, so the two never coincide.
        FormatSettings().ThousandSeparator = separator == u',' ? u'.' : u',';
    }
    // The whole record goes back, thousand separator included, however the scope is left.
    ~DecimalSeparatorScope() { FormatSettings() = m_saved; }

private:
    TFormatSettings m_saved;
};

} // namespace

TEST(NumberConversionsTest, SeparatorsReduceToOneDecimalMark)
{
    struct Case {
        const char *text;
        const char *reduced;
    };
    // The last mark stays as the decimal one and the others go, so "1,2.3,4.5" gives "1234.5". One
    // kind of mark used repeatedly with no other is pure grouping: "1.234.567" has no decimals. A
    // minus counts only in front of everything but blanks, hence "kr -12" gives "12".
    const Case cases[] = {
        {" 1.234,50 kr", "1234,50"}, {"1,234.5", "1234.5"}, {"1,234,567", "1234567"}, {"1.234.567", "1234567"},
        {"1.234.567,89", "1234567,89"}, {"-12", "-12"}, {"kr -12", "12"}, {"1-2", "12"}, {"abc", ""},
        {"  -0,5", "-0,5"}, {"1.234,5,6", "12345,6"}, {"1,234.5.6", "12345.6"}, {"1,2.3,4.5", "1234.5"},
    };
    for (const Case &c : cases) {
        // The function edits its argument in place, so each case works on its own QString.
        QString text = c.text;
        RemoveThousandAndOtherSeparators(text);
        EXPECT_EQ(text, c.reduced) << c.text;
    }
}

TEST(NumberConversionsTest, TolerantRealsInEitherLocale)
{
    // Both separators must give the same values: the text alone decides which mark is the decimal
    // one, not the process's settings.
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const DecimalSeparatorScope scope(separator);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal(" 1.234,50 kr"), 1234.5);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal("1,234.5"), 1234.5);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal("-12"), -12);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal("abc"), 0);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal(""), 0);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal("-"), 0);
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal("0,25 m2"), 0.252); // the unit's digit is kept
        EXPECT_DOUBLE_EQ(TrimAndConvertStringToReal("1.234,5,6"), 12345.6);
    }
}

TEST(ExpressionTest, ValuesWithPrecedence)
{
    struct Case {
        const char *text;
        double value;
    };
    // "2 - 3 - 4" and "8 / 2 / 2" pin grouping from the left; from the right they would give 3 and
    // 8. Blanks vanish before reading, so "1 2" is 12. A comma is no decimal mark here and "1,5"
    // stops at 1, an unknown operand adds nothing, and a missing closing bracket is tolerated.
    const Case cases[] = {
        {"2 + 3 * (4 - 1)", 11}, {"-2 * 3", -6}, {"1,5", 1},         {"1.5 * 2", 3},  {"10 / 4", 2.5},
        {"((2))", 2},            {"-(-3)", 3},   {"+4", 4},          {"2 - 3 - 4", -5}, {"8 / 2 / 2", 2},
        {"", 0},                 {"abc", 0},     {"2 + x", 2},       {"1 2", 12},     {"(1 + 2", 3},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ReduceAndCalculateAnExpression(c.text), c.value) << c.text;
}

TEST(ExpressionTest, DivisionByZeroRaises)
{
    EXPECT_THROW(ReduceAndCalculateAnExpression("1 / 0"), EZeroDivide);
    EXPECT_THROW(ReduceAndCalculateAnExpression("1 / (2 - 2)"), EMathError);
}

TEST(ExpressionTest, DeepNestingFromDevicesIsNoNumber)
{
    // Read normally, both long texts would give 1, the count of minus signs being even, so 0 shows
    // that they were refused. The nesting limit lies somewhere from 50 levels, which must still
    // work, to 100000.
    const QString deep = QString(100000, u'(') + "1" + QString(100000, u')');
    EXPECT_EQ(ReduceAndCalculateAnExpression(deep), 0.0);
    EXPECT_EQ(ReduceAndCalculateAnExpression(QString(100000, u'-') + "1"), 0.0);
    const QString allowed = QString(50, u'(') + "7" + QString(50, u')');
    EXPECT_EQ(ReduceAndCalculateAnExpression(allowed), 7.0);
    // EvalFunction answers with text, so what it cannot work out comes back unchanged instead of
    // as 0.
    EXPECT_EQ(EvalFunction(deep), deep);
}

TEST(ExpressionTest, OverflowReadsBackAsZero)
{
    // The 301 digits alone still fit a double, whose limit is about 1.8e308; their product, near
    // 1e602, does not.
    const QString huge = "9" + QString(300, u'9');
    EXPECT_EQ(ReduceAndCalculateAnExpression(huge + " * " + huge), 0.0);
}

TEST(ExpressionTest, EvalFunctionSumsAndProducts)
{
    // Here x is the multiplication sign and binds tighter than plus: 1.5 + 2.5x2 is 1.5 + 5.
    EXPECT_EQ(EvalFunction("2x(1+2)"), "6");
    EXPECT_EQ(EvalFunction("1.5+2.5x2"), "6.5");
    EXPECT_EQ(EvalFunction("(1+1)x(2+3)+1"), "11");
    EXPECT_EQ(EvalFunction("2x"), "2x");
    EXPECT_EQ(EvalFunction("hello"), "hello");
}

TEST(DateParsingTest, FirstAcceptingFormWins)
{
    TDateTime value = 0;
    EXPECT_TRUE(TryReadingDateTimeString("2024-03-01", -1, value));
    EXPECT_EQ(value, EncodeDate(2024, 3, 1));
    // 31 cannot be a month, so the month-first form rejects this text and the day-first form gets
    // its turn.
    EXPECT_TRUE(TryReadingDateTimeString("31/12/2024", -1, value));
    EXPECT_EQ(value, EncodeDate(2024, 12, 31));
    EXPECT_TRUE(TryReadingDateTimeString("03/04/2024", -1, value)); // month first beats day first
    EXPECT_EQ(value, EncodeDate(2024, 3, 4));
    EXPECT_TRUE(TryReadingDateTimeString("01-03-2024 14:05:09", -1, value));
    EXPECT_DOUBLE_EQ(value, EncodeDateTime(2024, 3, 1, 14, 5, 9, 0));
    EXPECT_TRUE(TryReadingDateTimeString("2024/03/01 7:30", -1, value));
    EXPECT_DOUBLE_EQ(value, EncodeDateTime(2024, 3, 1, 7, 30, 0, 0));

    // A failed reading still writes the result, setting it to the fallback 123.5. The reset to 0
    // keeps a value left by the previous round from passing for it.
    for (const char *bad : {"yesterday", "", "2024-02-30", "01-03-2024 25:00", "1.3.2024", "01-03-2024 x"}) {
        value = 0;
        EXPECT_FALSE(TryReadingDateTimeString(bad, 123.5, value)) << bad;
        EXPECT_EQ(value, 123.5) << bad;
    }
}

TEST(LineEncodingTest, RoundTripAndOneWay)
{
    const QString text = "line 1\r\nline 2\r\n\r\nend";
    EXPECT_EQ(ReplaceCRLFto4Chars(text), "line 1\\*\\.line 2\\*\\.\\*\\.end");
    EXPECT_EQ(Replace4CharsToCRLF(ReplaceCRLFto4Chars(text)), text);
    // The slash form has no way back, as a break can't be told from slashes that were in the text.
    EXPECT_EQ(ReplaceCRLFtoDoubleSlash(text), "line 1//line 2////end");
    // Only the CR LF pair is encoded; a lone LF stays as it is.
    EXPECT_EQ(ReplaceCRLFto4Chars("lone\nfeed"), "lone\nfeed");
}

TEST(DirectoryCodeTest, ChunkSums)
{
    EXPECT_EQ(DirectoryCode("AB"), 65 + 66);
    EXPECT_EQ(DirectoryCode(""), 0);
    // Past 2^31 the sum wraps round as a 32-bit integer; it used to overflow a signed int.
    const QString huge(32770, QChar(0xFFFD));
    // 65533 * 32770 is 2147516410, which wraps to -2147450886. The sum is done in 64 bits so that
    // the expectation itself doesn't overflow.
    EXPECT_EQ(DirectoryCode(huge), std::int32_t(std::int64_t(0xFFFD) * 32770 - (std::int64_t(1) << 32)));
    EXPECT_EQ(DirectoryCodeAsString(huge, ""), QString::number(DirectoryCode(huge)));

    const QString ten = "ABCDEFGHIJ"; // 65..74, sum 695
    EXPECT_EQ(DirectoryCodeAsString(ten, "-"), "695");
    EXPECT_EQ(DirectoryCodeAsString(ten, ""), "695");

    const QString eighteen = ten + "ABCDEFGH"; // chunks of 10: 695, then 548
    EXPECT_EQ(DirectoryCodeAsString(eighteen, "-"), "695-548");
    EXPECT_EQ(DirectoryCodeAsString(eighteen, ""), QString::number(695 + 548));
    EXPECT_EQ(DirectoryCodeAsStringForInspections(eighteen), "695548");
    EXPECT_EQ(DirectoryCodeAsString(ten + ten, "-"), "695-695-"); // every full chunk has its separator

    const QString thirty = ten + ten + ten; // chunks of 15
    EXPECT_EQ(DirectoryCodeAsString(thirty, "_"),
              QString::number(DirectoryCode(thirty.left(15))) + "_" + QString::number(DirectoryCode(thirty.mid(15))) + "_");
    // 30 letters of code 97 make 2910 and the remaining 21 make 2037; that last chunk isn't full,
    // so no separator follows it.
    EXPECT_EQ(DirectoryCodeAsString(QString(81, u'a'), "."), "2910.2910.2037"); // chunks of 30
}

TEST(StateIntTest, DigitsAsStates)
{
    // Positions count from 1 at the right, so a 3 at position 3 adds 300. Writing replaces the
    // digit already there, and reading past the number's end gives 0.
    EXPECT_EQ(IntegerPartToStateInt(5, 3, 3), 305);
    EXPECT_EQ(IntegerPartFromStateInt(305, 3), 3);
    EXPECT_EQ(IntegerPartFromStateInt(305, 2), 0);
    EXPECT_EQ(IntegerPartFromStateInt(305, 1), 5);
    EXPECT_EQ(IntegerPartFromStateInt(305, 4), 0);
    EXPECT_EQ(IntegerPartToStateInt(305, 7, 1), 307);
    EXPECT_EQ(IntegerPartToStateInt(305, 7, 2), 375);
    EXPECT_EQ(IntegerPartToStateInt(305, 9, 3), 905);
    EXPECT_EQ(IntegerPartToStateInt(7, 4, 1), 4);
    EXPECT_EQ(IntegerPartToStateInt(0, 1, 4), 1000);
    EXPECT_EQ(IntegerPartToStateInt(2000000000, 9, 10), 2000000000); // 9000000000 is no integer
}
