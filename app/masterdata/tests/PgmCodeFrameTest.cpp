// The programme-code frame over the calculation's normaliser: codes fitted to a 31-day period,
// symbols against days symbols, the digit mode, the day count and its colour, leaving an edit
// empty, refused keys, and a symbol the user left empty keeping its code. Typing goes through a
// shown frame (offscreen).

#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/tests/ProfilesFixture.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "platform/ui/Ports.h"
#include "utilities/EditAlign.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QTest>

#include <optional>

namespace kv::test {
namespace {

// The profiles' fixture for its logged-on user, whose symbols the frame shows.
class PgmCodeFrame : public ProfilesTest {
protected:
    void SetUp() override
    {
        ProfilesTest::SetUp();
        TProgramSymbols *symbols = TUserList::GetActiveUser()->GetSettings()->GetProgramSymbols();
        // -3 … -12; the test's own letters, whatever the translation holds.
        symbols->SetEvery2thDay(QStringLiteral("A"));
        symbols->SetEvery2thPeriod(QStringLiteral("B"));
        symbols->SetEvery3rdPeriod(QStringLiteral("C"));
        symbols->SetEvery4thPeriod(QStringLiteral("D"));
        symbols->SetMonthly(QStringLiteral("M"));
        symbols->SetTimes6AYear(QStringLiteral("F"));
        symbols->SetTimes4AYear(QStringLiteral("G"));
        symbols->SetTimes3AYear(QStringLiteral("H"));
        symbols->SetTimes2AYear(QStringLiteral("I"));
        symbols->SetYearly(QStringLiteral("Y"));
        SetBeepPort(&beeps);
        frame.SetPeriodDays(31);
    }
    void TearDown() override
    {
        SetBeepPort(nullptr);
        ProfilesTest::TearDown();
    }
    TProgramSymbols *symbols() { return TUserList::GetActiveUser()->GetSettings()->GetProgramSymbols(); }
    void expectCodes(int Days, int Floor, int Inventory)
    {
        EXPECT_EQ(frame.GetDays(), Days);
        EXPECT_EQ(frame.GetFloorThorough(), Floor);
        EXPECT_EQ(frame.GetInventoryThorough(), Inventory);
    }
    void expectTexts(const char *P1, const char *P2, const char *P3)
    {
        EXPECT_EQ(frame.P1->text(), QLatin1String(P1));
        EXPECT_EQ(frame.P2->text(), QLatin1String(P2));
        EXPECT_EQ(frame.P3->text(), QLatin1String(P3));
    }
    void showFrame()
    {
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
    void type(QWidget *Edit, const char *Text)
    {
        Edit->setFocus();
        QTest::keyClicks(Edit, QLatin1String(Text));
    }

    TRecordingBeep beeps;
    TFrPgmCode frame;
};

TEST_F(PgmCodeFrame, CodesFitTheirPeriodAndTheDaysCode)
{
    // Symbols: -3 every second day (A), -5 every third period (C), -7 monthly (M).
    struct Case {
        std::int8_t In[3];
        std::int8_t Out[3];
        const char *Texts[3];
    };
    const Case cases[] = {
        {{4, 7, 2}, {4, 4, 2}, {"4", "4", "2"}},
        {{-3, 15, 3}, {-3, 15, 3}, {" A", "15", "03"}},  // every second day allows half the period
        {{-3, 16, 0}, {-3, 15, 0}, {" A", "15", "00"}},
        {{-5, 3, -7}, {-5, -5, -7}, {"C", "C", "M"}},   // a number becomes the symbol, monthly stays
        {{-5, -3, -2}, {-5, -5, -2}, {"C", "C", "-"}},  // a more frequent symbol becomes the days'
        {{-2, 3, 0}, {-2, -2, -2}, {"-", "-", "-"}},
        {{40, 2, 2}, {31, 2, 2}, {"31", "02", "02"}},
        {{12, 3, 2}, {12, 3, 2}, {"12", "03", "02"}},
    };
    for (const Case &c : cases) {
        TFrPgmCode f;
        f.SetPeriodDays(31);
        f.SetCodes(c.In[0], c.In[1], c.In[2]);
        const std::int8_t got[] = {f.GetDays(), f.GetFloorThorough(), f.GetInventoryThorough()};
        const TEditAlign *edits[] = {f.P1, f.P2, f.P3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i], c.Out[i]) << int(c.In[0]) << " " << int(c.In[1]) << " " << int(c.In[2]) << " part " << i;
            EXPECT_EQ(edits[i]->text(), QLatin1String(c.Texts[i])) << int(c.In[0]) << " part " << i;
        }
    }
}

TEST_F(PgmCodeFrame, TwoDigitModeComesWithTwoDigitCodesAndF2SwitchesOnlyBelowTen)
{
    frame.SetCodes(-3, 5, -1);
    EXPECT_FALSE(frame.GetTwoDigits());
    frame.SetInventoryThorough(12);
    EXPECT_TRUE(frame.GetTwoDigits());
    expectTexts(" A", "05", "12");

    TFrPgmCode other;
    other.SetPeriodDays(31);
    other.SetCodes(12, 3, 2);
    EXPECT_EQ(other.P1->text(), QStringLiteral("12"));
    EXPECT_EQ(other.P2->text(), QStringLiteral("03"));
    EXPECT_EQ(other.P3->text(), QStringLiteral("02"));
    QTest::keyClick(other.P2, Qt::Key_F2);
    EXPECT_TRUE(other.GetTwoDigits());
    EXPECT_EQ(other.P2->text(), QStringLiteral("03"));
    other.SetDays(7);
    QTest::keyClick(other.P2, Qt::Key_F2);
    EXPECT_FALSE(other.GetTwoDigits());
    EXPECT_EQ(other.P1->text(), QStringLiteral("7"));
    EXPECT_EQ(other.P2->text(), QStringLiteral("3"));
}

TEST_F(PgmCodeFrame, ANewDayCountCapsTheDaysAndTheColourFollowsTheCheck)
{
    frame.SetCodes(25, 2, 1);
    frame.SetPeriodDays(20);
    EXPECT_EQ(frame.GetDays(), 20);
    EXPECT_EQ(frame.P1->text(), QStringLiteral("20"));
    EXPECT_FALSE(frame.P1->font().bold());
    EXPECT_FALSE(frame.CheckDaysInPeriod(18));
    EXPECT_TRUE(frame.P3->font().bold());
    EXPECT_EQ(frame.P2->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(frame.CheckDaysInPeriod(255)) << "no day count";
    EXPECT_TRUE(frame.CheckDaysInPeriod(20));
    EXPECT_FALSE(frame.P1->font().bold());

    // Without a day count a number is no code, a symbol stays.
    TFrPgmCode fresh;
    EXPECT_TRUE(fresh.P1->font().bold());
    fresh.SetCodes(5, 1, 1);
    EXPECT_EQ(fresh.GetDays(), -1);
    fresh.SetCodes(-7, 1, -1);
    EXPECT_EQ(fresh.GetDays(), -7);
}

TEST_F(PgmCodeFrame, ASymbolWithoutCharacterKeepsItsCodeHereAndInTheEngine)
{
    symbols()->SetMonthly(QString());
    frame.SetCodes(-7, 0, 0);
    expectCodes(-7, -7, -7);
    expectTexts("", "", "");
    // Showing again (a new day count, the digit mode) changes nothing.
    frame.SetPeriodDays(30);
    QTest::keyClick(frame.P1, Qt::Key_F2);
    expectCodes(-7, -7, -7);

    calc::TPgmCodeNormaliser engine;
    engine.SetPeriodDays(31);
    engine.SetCodes(-7, 0, 0);
    EXPECT_EQ(engine.GetDays(), -7);
    EXPECT_EQ(engine.GetFloorThorough(), -7);
    EXPECT_EQ(engine.GetInventoryThorough(), -7);

    // Two symbols on one character: the more frequent wins when typed, both show it.
    symbols()->SetMonthly(QStringLiteral("C"));
    EXPECT_EQ(TFrPgmCode::ParseCodeText(QStringLiteral("C")), std::optional<std::int8_t>(-5));
    EXPECT_EQ(TFrPgmCode::CodeText(-7, true), QStringLiteral(" C"));
}

TEST_F(PgmCodeFrame, TypingFitsEachCompleteEntry)
{
    showFrame();
    type(frame.P1, "4");
    EXPECT_TRUE(frame.P2->hasFocus()) << "a complete days entry moves on";
    type(frame.P2, "7");
    EXPECT_EQ(frame.GetFloorThorough(), 4);
    EXPECT_EQ(frame.P2->text(), QStringLiteral("4"));
    EXPECT_TRUE(frame.P3->hasFocus());

    frame.P1->setFocus();
    frame.P1->selectAll();
    QTest::keyClicks(frame.P1, QStringLiteral("-"));
    expectCodes(-2, -2, -2);
    expectTexts("-", "-", "-");
    EXPECT_TRUE(frame.P1->hasFocus()) << "a dash keeps the focus";

    // Two-digit mode: a dash or a symbol gets its blank; half an entry waits for the edit's end.
    frame.SetCodes(10, 1, 1);
    frame.P1->setFocus();
    frame.P1->selectAll();
    QTest::keyClicks(frame.P1, QStringLiteral("1"));
    EXPECT_EQ(frame.GetFloorThorough(), 1) << "an incomplete days entry fits nothing yet";
    QTest::keyClicks(frame.P1, QStringLiteral("5"));
    expectCodes(15, 1, 1);
    frame.P3->setFocus();
    frame.P3->selectAll();
    QTest::keyClicks(frame.P3, QStringLiteral("C"));
    EXPECT_EQ(frame.P3->text(), QStringLiteral(" C"));
    EXPECT_EQ(frame.GetInventoryThorough(), -5);
}

TEST_F(PgmCodeFrame, LeavingAThoroughPartEmptyCountsZeroUnderADaysCode)
{
    showFrame();
    for (const bool daysSet : {true, false}) {
        frame.SetCodes(daysSet ? 5 : -1, 2, 2);
        frame.P2->setFocus();
        frame.P2->selectAll();
        QTest::keyClick(frame.P2, Qt::Key_Delete);
        EXPECT_EQ(frame.P2->text(), QString());
        frame.P3->setFocus();
        EXPECT_EQ(frame.GetFloorThorough(), daysSet ? 0 : -1);
        EXPECT_EQ(frame.P2->text(), daysSet ? QStringLiteral("0") : QString());
    }
}

TEST_F(PgmCodeFrame, RefusedKeysBeepAndChangeNothing)
{
    showFrame();
    frame.SetCodes(5, 2, 1);
    frame.P2->setFocus();
    frame.P2->end(false);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_X, Qt::Key_Space}) {
        const int before = beeps.Count;
        QTest::keyClick(frame.P2, key);
        EXPECT_EQ(beeps.Count, before + 1) << key;
        EXPECT_EQ(frame.P2->text(), QStringLiteral("2"));
    }
    expectCodes(5, 2, 1);
}

} // namespace
} // namespace kv::test
