#include "domain/helpers/UniqueIDs.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include <deque>
#include <limits>
#include <random>

using namespace kv;

namespace {

// Pins the clock and scripts the first random numbers; later draws come from a seeded generator.
class UniqueIDsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUniqueIDClock([this] { return Moment; });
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

    TDateTime Moment = EncodeDateTime(2024, 3, 3, 14, 5, 9, 123);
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

// An identifier drawn later carries the local time of the second it was asked for, across day,
// leap-day and year ends, and whatever second the stamp cache held before.
TEST(UniqueIDsDraws, DrawnLaterCarryTheLocalTimeOfTheirSecond)
{
    const qint64 seconds[] = {
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)).toSecsSinceEpoch(),
        QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)).toSecsSinceEpoch(),
        QDateTime(QDate(2025, 7, 14), QTime(12, 30, 5)).toSecsSinceEpoch(),
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)).toSecsSinceEpoch(),
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)).toSecsSinceEpoch(),
    };
    for (const qint64 second : seconds) {
        const QString id = GetUniqueIDStr19Of(second);
        ASSERT_EQ(id.size(), 19);
        EXPECT_EQ(id.left(12), QDateTime::fromSecsSinceEpoch(second).toString(QStringLiteral("yyMMddHHmmss")));
        EXPECT_TRUE(id.at(12).isDigit() && id.at(13).isDigit()) << id.toStdString();
        EXPECT_TRUE(kWord.match(id.mid(14)).hasMatch()) << id.toStdString();
    }
    // The current second still gets its own stamp after the old ones.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmss"));
    const QString id = GetUniqueIDStr19();
    EXPECT_TRUE(id.left(12) >= now) << id.toStdString();
}

// A pinned clock or scripted draws answer 0 (draw at once); the default ones again a second.
static void expectOnlyTheDefaultsDrawLater()
{
    SetUniqueIDClock([] { return EncodeDateTime(2024, 3, 3, 14, 5, 9, 0); });
    EXPECT_EQ(UniqueIDSecondForLater(), 0);
    SetUniqueIDClock({});
    SetUniqueIDRandom([](int) { return 0; });
    EXPECT_EQ(UniqueIDSecondForLater(), 0);
    SetUniqueIDRandom({});
    EXPECT_NE(UniqueIDSecondForLater(), 0);
}

// Drawing later is for the default clock and generator only: a pinned clock or scripted draws
// want the identifier at once.
TEST(UniqueIDsDraws, OnlyTheDefaultClockAndGeneratorDrawLater)
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const std::int64_t later = UniqueIDSecondForLater();
    EXPECT_TRUE(later >= before && later <= QDateTime::currentSecsSinceEpoch()) << later;
    expectOnlyTheDefaultsDrawLater();
}

TEST(UniqueIDsDraws, TheSecondForLaterIsTheClocksSecondAlsoAtASecondsTurn)
{
    // Asked again and again through the turn of a second (and a while after it), the second is
    // always one the precise clock showed around the call: never the second before the turn once
    // the turn has passed.
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    for (qint64 before = start; before < (start / 1000 + 1) * 1000 + 200;) {
        const std::int64_t second = UniqueIDSecondForLater();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        ASSERT_TRUE(second >= before / 1000 && second <= after / 1000) << before << " " << second << " " << after;
        before = QDateTime::currentMSecsSinceEpoch();
    }
}

// A hold answers with the second it read, so it must never keep one that a reading during its
// short life would not give: made and asked again and again through the turn of a second, nested
// or not, its answers are seconds the precise clock showed around them; pinned clocks and scripted
// draws still want the identifier at once.
TEST(UniqueIDsDraws, AHeldSecondIsTheClocksSecondAlsoAtASecondsTurn)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    for (qint64 before = start; before < (start / 1000 + 1) * 1000 + 200;) {
        std::int64_t asked[3] = {};
        {
            const TUniqueIDSecondHold outer;
            asked[0] = UniqueIDSecondForLater();
            {
                const TUniqueIDSecondHold inner;
                asked[1] = UniqueIDSecondForLater();
            }
            asked[2] = UniqueIDSecondForLater();
        }
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        for (const std::int64_t second : asked)
            ASSERT_TRUE(second >= before / 1000 && second <= after / 1000) << before << " " << second << " " << after;
        const qint64 free = UniqueIDSecondForLater(); // the hold ended: the clock answers again
        ASSERT_TRUE(free >= before / 1000 && free <= QDateTime::currentMSecsSinceEpoch() / 1000) << free;
        before = QDateTime::currentMSecsSinceEpoch();
    }
    {
        const TUniqueIDSecondHold hold;
        expectOnlyTheDefaultsDrawLater();
    }
    SetUniqueIDClock([] { return EncodeDateTime(2024, 3, 3, 14, 5, 9, 0); });
    {
        const TUniqueIDSecondHold pinned;
        EXPECT_EQ(UniqueIDSecondForLater(), 0);
        SetUniqueIDClock({});
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const std::int64_t second = UniqueIDSecondForLater();
        EXPECT_TRUE(second >= before && second <= QDateTime::currentSecsSinceEpoch()) << second;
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
