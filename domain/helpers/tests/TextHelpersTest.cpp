/*
 * Checks the ordering of texts and versions, small formatting helpers, memo and list splitting,
 * and tolerant arithmetic. Fixed tables pin single results, while the text ordering is also tested
 * on random texts for being a consistent total order, which sorting relies on. Several helpers
 * change their argument in place, so those tests look at the variable after the call as well as at
 * the returned value.
 */
#include "domain/helpers/TextHelpers.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StringList.h"
#include "domain/tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <random>

using namespace kv;

namespace {

// Brings a comparison down to -1, 0 or 1, so that the tests depend on the direction of a result
// and not on its size.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

TEST(CompareTextExTest, NumbersByLengthTextsIgnoringCase)
{
    struct Case {
        const char *a;
        const char *b;
        int sign;
    };
    // Two texts that start with a digit are padded on the left to equal length, so "9" becomes "
    // 9" and sorts before "10". "Room 9" starts with a letter and compares as plain text, where 9
    // comes after 1.
    const Case cases[] = {
        {"9", "10", -1},         {"10", "9", 1},           {"abc", "ABC", 0},   {"Room 9", "Room 10", 1},
        {"2", "10b", -1},        {"100", "99", 1},        {"", "", 0},         {"", "x", -1},
        {"12", "12", 0},         {"b", "A", 1},            {"9 x", "10", 1}, // both pad to three: "9 x" > " 10"
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sign(CompareTextEx(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
}

// Digit-led texts against the others compare as plain text: after a leading blank or bracket,
// before a letter. Before, the pair decided the padding and these three formed a cycle.
TEST(CompareTextExTest, DigitLedTextsAgainstOthersAsPlainText)
{
    EXPECT_GT(CompareTextEx("2nd floor", "(Cellar)"), 0);
    EXPECT_GT(CompareTextEx("(Cellar)", "(Annex building)"), 0);
    EXPECT_GT(CompareTextEx("2nd floor", "(Annex building)"), 0);
    EXPECT_LT(CompareTextEx("2nd floor", "Hall"), 0);
    EXPECT_LT(CompareTextEx("10", "a"), 0);
    // The leading blank means that " 10" doesn't start with a digit, so plain text decides and 9
    // sorts after a blank.
    EXPECT_GT(CompareTextEx("9", " 10"), 0);
}

TEST(CompareTextExTest, RandomTextsAreTotallyOrdered)
{
    const QStringList texts = kv::test::RandomSortTexts(14, 400);
    auto sign = [](const QString &a, const QString &b) { return Sign(CompareTextEx(a, b)); };
    // Swapping the texts must flip the sign. The loops also pair each text with itself, where only
    // 0 equals its own negative.
    for (const QString &a : texts)
        for (const QString &b : texts)
            ASSERT_EQ(sign(a, b), -sign(b, a)) << a.toStdString() << " vs " << b.toStdString();

    // Merge sort needs no valid order to stay in bounds; every pair must then agree with the result.
    QStringList sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return CompareTextEx(a, b) < 0; });
    // Every pair is compared, not just neighbours: in a cycle all neighbours can look right while
    // texts further apart contradict the order.
    for (int i = 0; i < sorted.size(); ++i)
        for (int j = i + 1; j < sorted.size(); ++j)
            ASSERT_LE(CompareTextEx(sorted[i], sorted[j]), 0) << sorted[i].toStdString() << " before " << sorted[j].toStdString();

    // The fixed seed makes a failing triple come back on the next run.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pick(0, int(texts.size()) - 1);
    for (int n = 0; n < 100000; ++n) {
        const QString &a = texts[pick(rng)], &b = texts[pick(rng)], &c = texts[pick(rng)];
        // When a <= b and b <= c, a must come before c if either step is strict, and tie with c
        // only if both are ties. That is what the smaller of the two signs expresses.
        if (sign(a, b) <= 0 && sign(b, c) <= 0)
            ASSERT_EQ(sign(a, c), std::min(sign(a, b), sign(b, c))) << a.toStdString() << ", " << b.toStdString() << ", " << c.toStdString();
    }
}

TEST(CompareTextExTest, GroupComparisonAndEmptyTextsLast)
{
    EXPECT_EQ(CompareTextExPlusGroup("", "x", "a", "b", false), 1);
    EXPECT_EQ(CompareTextExPlusGroup("x", "", "a", "b", false), -1);
    EXPECT_LT(CompareTextExPlusGroup("", "x", "a", "b", true), 0);
    // "A" and "a" tie because case is ignored; then 9 comes before 10 as a number.
    EXPECT_LT(CompareTextExPlusGroup("A", "a", "9", "10", false), 0); // tie goes to the second pair
    EXPECT_EQ(CompareTextExPlusGroup("", "", "b", "b", false), 0);
}

TEST(CompareVersionTest, PartsCompareAsNumbersAndMissingPartsCountZero)
{
    struct Case {
        const char *a;
        const char *b;
        int result;
    };
    const Case cases[] = {
        // part by part, as numbers
        {"5.10.2.1", "5.9.7.30", 1}, {"5.9.7.30", "5.10.2.1", -1}, {"6.0.0.0", "6.0.0.0", 0},
        // wide parts rank by value, not by their text
        {"100.0.0.0", "99.0.0.0", 1}, {"99.0.0.0", "100.0.0.0", -1}, {"5.1.1.1000", "5.1.1.999", 1},
        {"5.1.200.0", "5.2.0.0", -1}, {"10.0", "9.99.999.999", 1},
        // short forms: missing parts are 0
        {"5.2", "5.2.0.0", 0}, {"5.2.0.0", "5.2", 0}, {"5.2", "5.2.0", 0}, {"6", "6.0.0.0", 0}, {"5.2", "5.2.0.1", -1},
        {"5.3", "5.2.9.9", 1},
        // empty texts are never ranked; a part that is no number ranks below 0
        {"5.2", "", 0}, {"", "5.2", 0}, {"5.x.1", "5.0.1", -1}, {"1.2.3.4.5", "1.2.3.0", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompareVersion(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST(TextHelpersTest, SmallFormattingHelpers)
{
    EXPECT_EQ(BracketText("a"), "[a]");
    EXPECT_EQ(BracketText("a", "b"), "[a: b]");
    // Case is ignored: the capital A counts the three small ones.
    EXPECT_EQ(OccurencesOfChar("Banana", u'A'), 3);
    // The value starts after the first equals sign with a blank on both sides. "Area=12" has none
    // and is merely trimmed, and a second one stays in the value.
    EXPECT_EQ(PropertyStrippedValue("Area = 12"), "12");
    EXPECT_EQ(PropertyStrippedValue("  Area=12 "), "Area=12");
    EXPECT_EQ(PropertyStrippedValue("a = b = c"), "b = c");

    QString s = "one two two";
    // Only the first match is replaced, and the result tells whether there was one. Without a
    // match the text stays as it was.
    EXPECT_TRUE(ExhangeText(s, "two", "2"));
    EXPECT_EQ(s, "one 2 two");
    EXPECT_FALSE(ExhangeText(s, "three", "3"));
    EXPECT_FALSE(ExhangeText(s, "", "3"));
    EXPECT_EQ(s, "one 2 two");

    QString blanks = "   ";
    // The question has a side effect: the blanks around the text are removed from the variable,
    // even when the answer is false.
    EXPECT_TRUE(IsOnlyEmptySpaces(blanks));
    EXPECT_TRUE(blanks.isEmpty());
    QString tabbed = "  \tx ";
    EXPECT_FALSE(IsOnlyEmptySpaces(tabbed));
    EXPECT_EQ(tabbed, "\tx"); // only the blank character is removed
}

TEST(TextHelpersTest, BannedFileNameChars)
{
    // The first flag turns commas into blanks and the second turns dots into middle dots. The nine
    // banned characters become underscores whatever the flags, one for one, so the length stays
    // the same.
    EXPECT_EQ(ReplaceBannedFileNameChars("a:b/c.d", true, true), QString::fromUtf8("a_b_c·d"));
    EXPECT_EQ(ReplaceBannedFileNameChars("\\/:*?\"<>|", false, false), "_________");
    EXPECT_EQ(ReplaceBannedFileNameChars("a,b.c", true, false), "a b.c");
    EXPECT_EQ(ReplaceBannedFileNameChars("a,b.c", false, false), "a,b.c");
}

TEST(TextHelpersTest, VarToStrByKind)
{
    EXPECT_EQ(VarToStr(QVariant(42)), "42");
    // This value doesn't fit 32 bits, so it shows that wide integers keep all their digits.
    EXPECT_EQ(VarToStr(QVariant(qint64(-9000000000))), "-9000000000");
    EXPECT_EQ(VarToStr(QVariant(QStringLiteral("text"))), "text");
    EXPECT_EQ(VarToStr(QVariant(true)), "True");
    EXPECT_EQ(VarToStr(QVariant(false)), "False");
    EXPECT_EQ(VarToStr(QVariant()), "");
    EXPECT_EQ(VarToStr(QVariant(QStringList{"a"})), "");
    // Reals, money and dates all show as a date and time, as the stored values are read.
    EXPECT_EQ(VarToStr(QVariant(45354.5)), DateTimeToStr(45354.5));
    EXPECT_EQ(VarToStr(QVariant::fromValue(Currency::FromDouble(45354.5))), DateTimeToStr(45354.5));
    EXPECT_EQ(VarToStr(QVariant(QDateTime(QDate(2024, 3, 3), QTime(14, 5)))), DateTimeToStr(EncodeDateTime(2024, 3, 3, 14, 5, 0, 0)));
}

TEST(MemoTest, SplitAndJoinRoundTrip)
{
    EXPECT_EQ(SplittingMemo("A\r\nB\r\nC", "|"), "A|B|C");
    EXPECT_EQ(JoiningMemo("A|B|C", "|"), "A\r\nB\r\nC");
    EXPECT_EQ(SplittingMemo("\r\n\r\nA\r\n\r\nB\r\n", "|"), "A||B"); // leading empty lines and the final break go
    EXPECT_EQ(SplittingMemo("A\n\rB", "|"), "A|B");                 // LF CR counts as a break
    // CR LF is taken as one break first, which leaves the second CR as ordinary text of the next
    // line.
    EXPECT_EQ(SplittingMemo("A\r\n\rB", "|"), "A|\rB");              // but not after a CR
    EXPECT_EQ(SplittingMemo("", "|"), "");
    // Separators at either end are dropped, while an empty line between two others survives.
    EXPECT_EQ(JoiningMemo("|A||B|", "|"), "A\r\n\r\nB");
    EXPECT_EQ(JoiningMemo("A", "|"), "A");

    // The round trip holds because this memo has no empty line in front, no break at the end and
    // no separator in its text; any of these would be lost or misread.
    const QString memo = "first\r\n\r\nthird";
    EXPECT_EQ(JoiningMemo(SplittingMemo(memo, "~"), "~"), memo);
}

TEST(NumberHelpersTest, NearZeroAndSafeDivision)
{
    // The limit is 0.0000001 in size, whatever the sign, and lies outside the range: exactly that
    // value is kept, while 0.00000009 becomes 0.
    EXPECT_EQ(NearZeroSetResToZero(0.00000005), 0.0);
    EXPECT_EQ(NearZeroSetResToZero(-0.0000001), -0.0000001);
    EXPECT_EQ(NearZeroSetResToZero(-0.00000009), 0.0);
    double x = 1e-9;
    NearZeroSetToZero(x);
    EXPECT_EQ(x, 0.0);
    x = 0.5;
    NearZeroSetToZero(x);
    EXPECT_EQ(x, 0.5);

    EXPECT_EQ(DivideWithoutError(1, 0), 0.0);
    // Plain floating-point division would give infinity here; a negative zero as divisor has to be
    // caught as well.
    EXPECT_EQ(DivideWithoutError(-1, -0.0), 0.0);
    EXPECT_DOUBLE_EQ(DivideWithoutError(1, 4), 0.25);
}

TEST(SplitListTest, KnownSeparator)
{
    // The list starts out null and the function creates it; ownership stays with this pointer.
    std::unique_ptr<TStringList> list;
    SplitTextWithSeparatorsToList("a;\"b c\";d e", u';', list);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 4); // blanks split too, quotes group
    EXPECT_EQ(list->Strings(0), "a");
    EXPECT_EQ(list->Strings(1), "b c");
    EXPECT_EQ(list->Strings(2), "d");
    EXPECT_EQ(list->Strings(3), "e");

    // Kept only to compare addresses; list still owns the object.
    TStringList *same = list.get();
    SplitTextWithSeparatorsToList("x", u';', list);
    EXPECT_EQ(list.get(), same); // an existing list is cleared and reused
    EXPECT_EQ(list->Count(), 1);
}

TEST(SplitListTest, UnknownSeparator)
{
    EXPECT_EQ(SplitTextToListUnknownSeparator(""), nullptr);

    auto list = SplitTextToListUnknownSeparator("a;b;c");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 3);

    // The comma is inside quotes, so it is no candidate and the semicolon is found as separator.
    list = SplitTextToListUnknownSeparator("\"x,y\";z");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Strings(0), "x,y");
    EXPECT_EQ(list->Strings(1), "z");

    // Single quotes group as well, which hides the bar and leaves # as the separator.
    list = SplitTextToListUnknownSeparator("'p|q'#r");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Strings(0), "p|q");

    // Without a separator the whole text becomes the one entry, not a null list.
    list = SplitTextToListUnknownSeparator("one");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 1);
}
