/*
 * Checks the free string functions: searching and cutting by one-based position, trimming, case
 * and comparison, quoting, and replacement. Each test feeds short literals and compares results,
 * with out-of-range positions and empty strings among them. In the position test one string is
 * edited in place step by step, so each expectation there depends on the calls before it.
 */
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kv;

namespace {

const QString abc = QStringLiteral("abcabc");

TEST(StrUtils, PositionsAreOneBasedAndClipped)
{
    EXPECT_EQ(Pos(QStringLiteral("b"), abc), 2);
    // The third argument is the one-based place to start from, while the result still counts from
    // the start of the string. From 3 the next b is at 5; a start of 0 finds nothing.
    EXPECT_EQ(Pos(QStringLiteral("b"), abc, 3), 5);
    EXPECT_EQ(PosEx(QStringLiteral("b"), abc, 6), 0);
    EXPECT_EQ(Pos(QStringLiteral("x"), abc), 0);
    EXPECT_EQ(Pos(QString(), abc), 0);
    EXPECT_EQ(Pos(QStringLiteral("a"), abc, 0), 0);

    EXPECT_EQ(Copy(abc, 2, 3), QStringLiteral("bca"));
    // An index below 1 is raised to 1 without shortening the count, so this gives two characters,
    // not one.
    EXPECT_EQ(Copy(abc, 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(Copy(abc, 5, 100), QStringLiteral("bc"));
    EXPECT_EQ(Copy(abc, 7, 1), QString());
    EXPECT_EQ(Copy(abc, 2, -1), QString());
    EXPECT_EQ(MidStr(abc, 4, 2), QStringLiteral("ab"));
    EXPECT_EQ(LeftStr(abc, 10), abc);
    EXPECT_EQ(RightStr(abc, 2), QStringLiteral("bc"));
    EXPECT_EQ(RightStr(abc, -1), QString());

    QString s = abc;
    Delete(s, 2, 2);
    EXPECT_EQ(s, QStringLiteral("aabc"));
    Delete(s, 3, 99);
    EXPECT_EQ(s, QStringLiteral("aa"));
    // Unlike Copy, Delete does not move index 0 to the start; it leaves the string alone.
    Delete(s, 0, 1);
    EXPECT_EQ(s, QStringLiteral("aa"));
    Insert(QStringLiteral("X"), s, 2);
    EXPECT_EQ(s, QStringLiteral("aXa"));
    // Insert clamps its index to either end, so the text is added even when the position is far
    // outside.
    Insert(QStringLiteral("<"), s, -5);
    Insert(QStringLiteral(">"), s, 99);
    EXPECT_EQ(s, QStringLiteral("<aXa>"));
    // The lowest index must not overflow on its way to the start.
    Insert(QStringLiteral("["), s, std::numeric_limits<int>::min());
    Insert(QStringLiteral("]"), s, std::numeric_limits<int>::max());
    EXPECT_EQ(s, QStringLiteral("[<aXa>]"));

    EXPECT_EQ(ReverseString(QStringLiteral("abc")), QStringLiteral("cba"));
    EXPECT_EQ(DupeString(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(DupeString(QStringLiteral("ab"), -1), QString());
}

TEST(SysUtilsText, TrimAndCase)
{
    EXPECT_EQ(Trim(QStringLiteral("\t a b \r\n")), QStringLiteral("a b"));
    EXPECT_EQ(TrimLeft(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(TrimRight(QStringLiteral("  a ")), QStringLiteral("  a"));
    // UpperCase/CompareText fold ASCII only; the Ansi forms fold every letter.
    EXPECT_EQ(UpperCase(QStringLiteral("æble")), QStringLiteral("æBLE"));
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("æble")), QStringLiteral("ÆBLE"));
    EXPECT_TRUE(SameText(QStringLiteral("Hello"), QStringLiteral("hELLO")));
    EXPECT_FALSE(SameText(QStringLiteral("Ø"), QStringLiteral("ø")));
    EXPECT_TRUE(AnsiSameText(QStringLiteral("Ø"), QStringLiteral("ø")));
    EXPECT_LT(CompareText(QStringLiteral("abc"), QStringLiteral("ABD")), 0);
    // CompareStr goes by character code, where a (97) follows B (66). AnsiCompareStr orders by
    // letter first and by case second: a, A, b.
    EXPECT_GT(CompareStr(QStringLiteral("a"), QStringLiteral("B")), 0);
    EXPECT_LT(AnsiCompareStr(QStringLiteral("a"), QStringLiteral("A")), 0);
    EXPECT_LT(AnsiCompareStr(QStringLiteral("A"), QStringLiteral("b")), 0);
    EXPECT_EQ(AnsiCompareText(QStringLiteral("a"), QStringLiteral("A")), 0);
}

TEST(SysUtilsText, QuotingRoundTrips)
{
    EXPECT_EQ(QuotedStr(QStringLiteral("O'Hara")), QStringLiteral("'O''Hara'"));
    const QChar dq = QLatin1Char('"');
    // Doubled quotes inside become one, a missing closing quote is tolerated, text that does not
    // start with a quote comes back unchanged, and whatever follows the closing quote is dropped.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"\"a\"\"b\"", "a\"b"}, {"\"abc", "abc"}, {"plain", "plain"}, {"\"a\"rest", "a"}, {"\"\"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnsiDequotedStr(QString::fromUtf8(c.in), dq), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(AnsiDequotedStr(AnsiQuotedStr(QStringLiteral("x\"y"), dq), dq), QStringLiteral("x\"y"));
}

TEST(SysUtilsText, StringReplaceFlags)
{
    const QString s = QStringLiteral("Aa-aa-AA");
    const QString a = QStringLiteral("aa");
    const QString x = QStringLiteral("x");
    // Matching is case-sensitive by default, so Aa is passed over and the middle part is the first
    // match. With rfIgnoreCase alone the first match is Aa instead.
    EXPECT_EQ(StringReplace(s, a, x, {}), QStringLiteral("Aa-x-AA"));
    EXPECT_EQ(StringReplace(s, a, x, {TReplaceFlag::rfReplaceAll}), QStringLiteral("Aa-x-AA"));
    EXPECT_EQ(StringReplace(s, a, x, {TReplaceFlag::rfIgnoreCase}), QStringLiteral("x-aa-AA"));
    EXPECT_EQ(StringReplace(s, a, x, {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase}),
              QStringLiteral("x-x-x"));
    // The replacement is not searched again.
    EXPECT_EQ(StringReplace(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa"),
                            {TReplaceFlag::rfReplaceAll}),
              QStringLiteral("aaaaaa"));
    // An empty pattern matches nothing, so the text comes back unchanged even with rfReplaceAll.
    EXPECT_EQ(StringReplace(s, QString(), x, {TReplaceFlag::rfReplaceAll}), s);
}

} // namespace
