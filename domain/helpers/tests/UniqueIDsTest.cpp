#include "domain/helpers/UniqueIDs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <deque>
#include <limits>
#include <random>
#include <unordered_set>

using namespace kv;

namespace {

// Pins the clock and scripts the first random numbers; later draws come from a seeded generator.
class UniqueIDsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Moment = EncodeDateTime(2024, 3, 3, 14, 5, 9, 123);
        SetUniqueIDClock([] { return Moment; });
        SetUniqueIDRandom([this](int n) {
            if (!Script.empty()) {
                const int value = Script.front();
                Script.pop_front();
                EXPECT_LT(value, n) << "scripted value out of range";
                return value;
            }
            return std::uniform_int_distribution<int>(0, n - 1)(Generator);
        });
    }
    void TearDown() override
    {
        SetUniqueIDClock({});
        SetUniqueIDRandom({});
    }

    // The pinned clock reads it (the clock is a plain function).
    static inline TDateTime Moment = 0;
    std::deque<int> Script;
    std::mt19937 Generator{12345};
};

const QRegularExpression kWord(QStringLiteral("^[BCDFGHJKLMNPRSTVXZAEIOUY]{5}$"));

} // namespace

TEST_F(UniqueIDsTest, TimeStampedFormsCarryClockDigitsAndWord)
{
    Script = {7};
    const QString id19 = GetUniqueIDStr19();
    ASSERT_EQ(id19.size(), 19);
    EXPECT_EQ(id19.left(14), "24030314050907");
    EXPECT_TRUE(kWord.match(id19.mid(14)).hasMatch()) << id19.toStdString();

    const QString id17 = GetUniqueIDStr17();
    EXPECT_EQ(id17.size(), 17);
    EXPECT_EQ(id17.left(12), "240303140509");
    const QString id15 = GetUniqueIDStr15();
    EXPECT_EQ(id15.size(), 15);
    EXPECT_EQ(id15.left(10), "2403031405");
    const QString id11 = GetUniqueIDStr11();
    EXPECT_EQ(id11.size(), 11);
    EXPECT_EQ(id11.left(6), "240303");

    EXPECT_TRUE(QRegularExpression("^240303140509[A-Z]{4}$").match(GetUniqueIDStr(16, true)).hasMatch());
    EXPECT_TRUE(QRegularExpression("^2403031405[A-Z]{2}$").match(GetUniqueIDStr(12, false)).hasMatch());
    EXPECT_EQ(GetUniqueIDStr(5, true), "240303140509"); // never cut below the stamp
}

TEST_F(UniqueIDsTest, PrefixedAndShortForms)
{
    EXPECT_TRUE(QRegularExpression("^24-03-03#[A-Z]{3}$").match(GetUniqueIDStr2(QString(), 12)).hasMatch());
    EXPECT_TRUE(QRegularExpression("^INV#[A-Z]{2}$").match(GetUniqueIDStr2("INV", 6)).hasMatch());

    EXPECT_EQ(GetUniqueIDStr3(0), "140 509");
    Script = {0, 25}; // A first, then Z goes in front of it
    EXPECT_EQ(GetUniqueIDStr3(2), "ZA 140 509");
}

TEST_F(UniqueIDsTest, GlobalIdentifiersHaveOneSeparator)
{
    const QString id = GetZVRGlobalUniqueID(-42, 6);
    const QRegularExpression shape("^[A-Z]{6}20240303140509123[A-Z]{5}[0-9]{4}@-42$");
    EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(id.count(u'@'), 1);

    const QString fileId = GetZVRGlobalUniqueFileID(EncodeDateTime(2023, 12, 31, 23, 59, 59, 999), 2);
    EXPECT_TRUE(QRegularExpression("^[A-Z]{2}20231231235959999[A-Z]{5}[0-9]{4}$").match(fileId).hasMatch())
        << fileId.toStdString();
}

TEST_F(UniqueIDsTest, BlockedWordIsRedrawnWithSamePattern)
{
    // Pattern 1 (K V X X V): P U Z Z Y, then P U S S Y, then P A S S A.
    Script = {1, 11, 4, 17, 5, 11, 4, 13, 5, 11, 0, 13, 0};
    EXPECT_EQ(FiveLetterWord(), "PASSA");
    EXPECT_TRUE(Script.empty());
}

TEST_F(UniqueIDsTest, ConsonantQOnlyOnRequest)
{
    Script = {18, 17};
    EXPECT_EQ(GetRandomCharKonsonant(false), u'Q');
    EXPECT_EQ(GetRandomCharKonsonant(true), u'Z');
}

TEST(UniqueIDsDraws, TheDefaultClockAndGeneratorGiveTheSameForm)
{
    // Neither clock nor draws pinned: the stamp of the current second, two digits and a word.
    const QString before = GetUniqueIDStr17().left(12);
    const QString id = GetUniqueIDStr19();
    const QString after = GetUniqueIDStr17().left(12);
    ASSERT_EQ(id.size(), 19);
    EXPECT_TRUE(id.left(12) == before || id.left(12) == after) << id.toStdString();
    EXPECT_TRUE(id.at(12).isDigit() && id.at(13).isDigit()) << id.toStdString();
    EXPECT_TRUE(kWord.match(id.mid(14)).hasMatch()) << id.toStdString();
}

// The stamp is the clock's local time cut to the second, across day, leap-day and year ends, and
// when the clock goes back.
TEST_F(UniqueIDsTest, IdentifiersCarryTheClocksSecond)
{
    const struct {
        TDateTime moment;
        const char *stamp;
    } cases[] = {
        {EncodeDateTime(2024, 2, 29, 23, 59, 59, 999), "240229235959"},
        {EncodeDateTime(2024, 3, 1, 0, 0, 0, 0), "240301000000"},
        {EncodeDateTime(2025, 7, 14, 12, 30, 5, 1), "250714123005"},
        {EncodeDateTime(1999, 12, 31, 23, 59, 58, 500), "991231235958"},
        {EncodeDateTime(2024, 2, 29, 23, 59, 59, 0), "240229235959"},
    };
    for (const auto &c : cases) {
        Moment = c.moment;
        const QString id = GetUniqueIDStr19();
        ASSERT_EQ(id.size(), 19);
        EXPECT_EQ(id.left(12), c.stamp);
        EXPECT_TRUE(id.at(12).isDigit() && id.at(13).isDigit()) << id.toStdString();
        EXPECT_TRUE(kWord.match(id.mid(14)).hasMatch()) << id.toStdString();
    }
}

// Two identifiers drawn in one second never match: a draw that repeats one of that second is
// drawn again; a new second, or a new random source, starts afresh.
TEST_F(UniqueIDsTest, AClashWithinTheSecondIsDrawnAgain)
{
    const std::deque<int> babab = {7, 0, 0, 0, 0, 0, 0}; // "07", pattern 0, B A B A B
    const std::deque<int> cecec = {7, 0, 1, 1, 1, 1, 1};
    Script = babab;
    EXPECT_EQ(GetUniqueIDStr19(), "24030314050907BABAB");
    Moment = EncodeDateTime(2024, 3, 3, 14, 5, 9, 987); // the same second
    Script = babab;
    Script.insert(Script.end(), cecec.begin(), cecec.end());
    EXPECT_EQ(GetUniqueIDStr19(), "24030314050907CECEC");
    EXPECT_TRUE(Script.empty());
    Moment = EncodeDateTime(2024, 3, 3, 14, 5, 10, 0);
    Script = babab;
    EXPECT_EQ(GetUniqueIDStr19(), "24030314051007BABAB");

    // Drawn later for a moment of a second already drawn (an object made then, read now), or for
    // a moment too far back, which takes the stamp of now.
    Moment = EncodeDateTime(2024, 3, 3, 14, 9, 0, 0);
    Script = babab;
    Script.insert(Script.end(), {7, 0, 2, 2, 2, 2, 2});
    EXPECT_EQ(GetUniqueIDStr19Made(EncodeDateTime(2024, 3, 3, 14, 5, 9, 5)), "24030314050907DIDID");
    Script = babab;
    EXPECT_EQ(GetUniqueIDStr19Made(EncodeDateTime(2024, 3, 3, 13, 0, 0, 0)), "24030314090007BABAB");
    Script = babab;
    Script.insert(Script.end(), cecec.begin(), cecec.end());
    EXPECT_EQ(GetUniqueIDStr19(), "24030314090007CECEC");
    EXPECT_TRUE(Script.empty());

    // A source with few values: every identifier of the second is new while there are new ones.
    SetUniqueIDRandom([this](int n) { return std::uniform_int_distribution<int>(0, std::min(n, 2) - 1)(Generator); });
    QSet<QString> drawn;
    for (int i = 0; i < 60; ++i) {
        const QString id = GetUniqueIDStr19();
        EXPECT_FALSE(drawn.contains(id)) << i << " " << id.toStdString();
        drawn.insert(id);
    }
    // One that gives the same draw for ever ends with a repeat rather than a hang.
    SetUniqueIDRandom([](int) { return 0; });
    EXPECT_EQ(GetUniqueIDStr19(), GetUniqueIDStr19());
}

// A load makes objects by the hundred thousand within one second, and each draws its identifier
// with that second's stamp: none of them repeats another, though draws of that many clash often.
TEST_F(UniqueIDsTest, TwoHundredThousandIdentifiersOfOneSecondAreAllDifferent)
{
    SetUniqueIDRandom({});
    SeedUniqueIDRandom(20240303);
    constexpr int kIdentifiers = 200000;
    const TDateTime second = EncodeDateTime(2024, 3, 3, 14, 5, 9, 0);
    std::unordered_set<QString> drawn;
    drawn.reserve(kIdentifiers);
    for (int i = 0; i < kIdentifiers; ++i) {
        if (i % 1000 == 0)
            Moment = IncMilliSecond(second, i / 1000 * 4); // across the second
        const QString id = GetUniqueIDStr19();
        ASSERT_EQ(id.left(12), "240303140509") << i;
        ASSERT_TRUE(drawn.insert(id).second) << i << " repeats " << id.toStdString();
    }
}

TEST(UniqueIDsDraws, BlockedWordsNeverAppearInAMillionDraws)
{
    SeedUniqueIDRandom(20240303);
    int patternOneWords = 0;
    for (int i = 0; i < 1000000; ++i) {
        const QString word = FiveLetterWord();
        ASSERT_NE(word, "PUSSY");
        ASSERT_NE(word, "PUZZY");
        ASSERT_TRUE(kWord.match(word).hasMatch()) << word.toStdString();
        if (word.startsWith("PU") && word.endsWith(u'Y') && word.at(2) == word.at(3))
            ++patternOneWords;
    }
    // The draws do reach the neighbourhood of the blocked words (PUBBY, PUTTY ...).
    EXPECT_GT(patternOneWords, 0);
}

namespace {

// A moment whose 8.64 ms count has the given low 32 bits.
TDateTime MomentWithLowBits(std::int64_t low)
{
    return (104.0 * 4294967296.0 + double(low) + 0.5) / 10000000.0;
}

} // namespace

TEST_F(UniqueIDsTest, IntegersIncreaseWithoutWaiting)
{
    Moment = MomentWithLowBits(1000000000);
    const std::int32_t first = GetUniqueIDInt();
    const std::int32_t second = GetUniqueIDInt(); // same clock step
    EXPECT_GT(second, first);

    Moment -= 1.0 / 24; // clock set back one hour: the old form waited that hour
    const std::int32_t third = GetUniqueIDInt();
    EXPECT_EQ(third, second + 1);

    Moment += 2.0 / 24; // clock well ahead again: values follow it
    const std::int32_t fourth = GetUniqueIDInt();
    EXPECT_NEAR(fourth, 1000000000 + 416667, 1);
}

TEST_F(UniqueIDsTest, IntegersAcrossThe32BitWrapDoNotWait)
{
    // The count wraps to negative values; the old form waited months for it to come back.
    Moment = MomentWithLowBits(2147483640);
    std::int32_t previous = GetUniqueIDInt();
    for (int step = 0; previous < std::numeric_limits<std::int32_t>::max(); ++step) {
        Moment += 2.0 / 10000000.0;
        const std::int32_t next = GetUniqueIDInt();
        ASSERT_GT(next, previous) << "step " << step;
        previous = next;
    }
    // With the 32-bit range used up, the sequence starts again from the clock.
    EXPECT_LT(GetUniqueIDInt(), 0);
}

TEST(IncreseIDTest, CountsLikeAnOdometer)
{
    struct Case {
        const char *before;
        bool result;
        const char *after;
    };
    const Case cases[] = {
        {"A9", true, "B0"},     {"R-099", true, "R-100"}, {"Zz9", false, "Zz9"}, {"a-Z", true, "b-A"},
        {"", false, ""},        {"--", false, "--"},      {"1", true, "2"},      {"K 19 ", true, "K 20 "},
        {"9Z9", false, "9Z9"},  {"A99", true, "B00"},     {"x/zz", true, "y/aa"},
    };
    for (const Case &c : cases) {
        QString id = QString::fromUtf8(c.before);
        EXPECT_EQ(IncreseID(id), c.result) << c.before;
        EXPECT_EQ(id, QString::fromUtf8(c.after)) << c.before;
    }
}

TEST(RemoveNonAlphaTest, KeepsLettersOnly)
{
    EXPECT_EQ(RemoveNonAlpha(QString::fromUtf8("Åse 12-b")), QString::fromUtf8("Åse____b"));
    EXPECT_EQ(RemoveNonAlpha(QString()), QString());
}
