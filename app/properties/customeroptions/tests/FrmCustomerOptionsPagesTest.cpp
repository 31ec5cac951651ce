// The rounds, trim, naming and header pages of the customer options over a stored customer.
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/properties/customeroptions/tests/CustomerOptionsFixture.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/TrimInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace kv::test {
namespace {

using customeroptions::TCustomerHeaders;
using customeroptions::TCustomerRounds;
using F = TFreqPeriodType;

class CustomerOptionsPagesTest : public CustomerOptionsTest {
protected:
    TCustomer *defaultCustomer() { return dynamic_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer()); }
    static QString freq(int Count, F Kind) { return TStdFunctions::FormatFrequencyText(Count, Kind); }
    static QStringList items(QComboBox *Combo)
    {
        QStringList list;
        for (int i = 0; i < Combo->count(); ++i)
            list << Combo->itemText(i);
        return list;
    }
    static QColor fill(QWidget *W, QPalette::ColorRole Role) { return W->palette().color(Role); }
    // A row differs in the tables before and after: name it.
    static void expectSameTables(const QString &Before, const QString &After)
    {
        EXPECT_EQ(After == Before, true);
        const QStringList a = Before.split(QLatin1Char('\n')), b = After.split(QLatin1Char('\n'));
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << a[i].toStdString() << "\n -> " << b[i].toStdString();
                return;
            }
    }
};

// A year of 250 days, 52 weeks and 12 months; a count n is n times (every n-th time when negative).
double fakeDaily(F Kind, int Count)
{
    const double n = Count == 0 ? 1 : Count > 0 ? Count : 1.0 / -Count;
    switch (Kind) {
    case F::fptWeekly: return n * 52 / 250;
    case F::fptMonthly: return n * 12 / 250;
    case F::fptYearly: return n / 250;
    default: return 0;
    }
}

TEST_F(CustomerOptionsPagesTest, PartingsKeepTheirOrderAndRaiseTheirRounds)
{
    struct {
        const char *Case;
        QString P1, P2, Spring, Edited;
        int Which;
        QString WantP1, WantP2, WantSpring;
    } const cases[] = {
        {"periodic 2 more frequent", freq(0, F::fptMonthly), {}, {}, freq(0, F::fptWeekly), 1,
         freq(0, F::fptMonthly), freq(0, F::fptMonthly), {}},
        {"periodic 1 empty", {}, {}, {}, freq(0, F::fptMonthly), 1, {}, {}, {}},
        {"spring against periodic 2", freq(0, F::fptMonthly), freq(0, F::fptYearly), {}, freq(0, F::fptWeekly), 2,
         freq(0, F::fptMonthly), freq(0, F::fptYearly), freq(0, F::fptYearly)},
        {"spring against periodic 1", freq(0, F::fptYearly), {}, {}, freq(0, F::fptMonthly), 2,
         freq(0, F::fptYearly), {}, freq(0, F::fptYearly)},
        {"spring alone", {}, {}, {}, freq(0, F::fptMonthly), 2, {}, {}, freq(0, F::fptMonthly)},
        {"periodic 1 less frequent than periodic 2", freq(0, F::fptMonthly), freq(0, F::fptMonthly), {},
         freq(0, F::fptYearly), 0, freq(0, F::fptYearly), freq(0, F::fptYearly), {}},
        {"a count beyond the stored range", {}, {}, {}, QStringLiteral("99999999999") + freq(0, F::fptMonthly), 0, {}, {}, {}},
    };
    for (const auto &c : cases) {
        TCustomerRounds rounds;
        rounds.DailyFrequency = fakeDaily;
        rounds.ChangeParting(0, c.P1);
        rounds.ChangeParting(1, c.P2);
        rounds.ChangeParting(2, c.Spring);
        rounds.ChangeParting(c.Which, c.Edited);
        EXPECT_EQ(rounds.Partings[0].Text, c.WantP1) << c.Case;
        EXPECT_EQ(rounds.Partings[1].Text, c.WantP2) << c.Case;
        EXPECT_EQ(rounds.Partings[2].Text, c.WantSpring) << c.Case;
    }

    TCustomerRounds rounds;
    rounds.DailyFrequency = fakeDaily;
    rounds.ChangeParting(0, freq(0, F::fptMonthly).toLower()); // typed in lower case
    EXPECT_EQ(rounds.Partings[0].Kind, F::fptMonthly);
    EXPECT_EQ(rounds.Rounds[0], 12) << "a monthly parting happens 12 times a year";
    rounds.Rounds[0] = 6;
    rounds.RaiseRounds(0);
    EXPECT_EQ(rounds.Rounds[0], 12);
    rounds.Rounds[0] = 20;
    rounds.RaiseRounds(0);
    EXPECT_EQ(rounds.Rounds[0], 20);
    rounds.Rounds[1] = 7;
    rounds.RoundsToMinimum();
    EXPECT_EQ(rounds.Rounds, (std::array<double, 3>{12, 0, 0}));
}

TEST_F(CustomerOptionsPagesTest, TheCalculationOtherPageWorksOnTheConnectionsShown)
{
    ClearMarks();
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        QTest::keyClicks(form.edFreqSplit[0], QStringLiteral("M"));
        EXPECT_EQ(form.edFreqSplit[0]->text(), QStringLiteral("m")) << "upper case shows in lower case";
        // A half-typed count leaves the other partings alone until the edit is left.
        form.edFreqSplit[1]->setText(QStringLiteral("m"));
        emit form.edFreqSplit[1]->editingFinished();
        QTest::keyClicks(form.edFreqSplit[0], QStringLiteral("2"));
        EXPECT_EQ(form.edFreqSplit[1]->text(), QStringLiteral("m"));
        form.edFreqSplit[0]->setText(QStringLiteral("m"));
        emit form.edFreqSplit[0]->editingFinished();
        form.fneRoundsPerYear[0]->setText(QStringLiteral("6"));
        form.RoundsLeft(0);
        EXPECT_EQ(form.fneRoundsPerYear[0]->text(), QLocale().toString(12.0, 'f', 2));
        // Without calendar data for the year no minimum applies.
        form.seCalendarYear->setValue(TRoomCustomer::Year + 1);
        form.TrimRoundsClick();
        EXPECT_EQ(form.fneRoundsPerYear[0]->text(), QLocale().toString(0.0, 'f', 2));
        form.seCalendarYear->setValue(TRoomCustomer::Year);
        form.TrimRoundsClick();
        EXPECT_EQ(form.fneRoundsPerYear[0]->text(), QLocale().toString(12.0, 'f', 2));
        EXPECT_FALSE(form.cbCommonAreaCalculatedOn->isEnabled());
        form.cbCalculateCommonArea->setCurrentIndex(1);
        EXPECT_TRUE(form.cbCommonAreaCalculatedOn->isEnabled());
        form.cbCommonAreaCalculatedOn->setCurrentIndex(2);
        form.SaveClick();
    }
    EXPECT_EQ(MarkedPlans(), PlanCount()) << "a new parting marks every plan";
    logOn();
    EXPECT_EQ(customer->GetFreqSplitFreqPeriodTypePeriodic1(), F::fptMonthly);
    EXPECT_EQ(customer->GetRoundsPerYearPeriodic1(), 12);
    EXPECT_EQ(customer->GetCalcCommonAreaType(), TCalcCommonAreaType::ctCalcDuringXXX);
    EXPECT_EQ(customer->GetCalcCommonAreaOnType(), TCalcCommonAreaOnType::ctFloor);

    ClearMarks();
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        EXPECT_EQ(form.edFreqSplit[0]->text(), QStringLiteral("m"));
        form.fneRoundsPerYear[0]->setText(QStringLiteral("20"));
        form.SaveClick();
    }
    EXPECT_EQ(MarkedPlans(), 0) << "the rounds alone mark nothing";
    logOn();
    EXPECT_EQ(customer->GetRoundsPerYearPeriodic1(), 20);
}

TEST_F(CustomerOptionsPagesTest, TrimRoundsToggleTheirColoursAndTheNoTrimButton)
{
    ClearMarks();
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        const int p2r3 = 8 + 2;
        const bool was = form.Model().Trim.Used[size_t(p2r3)];
        const QColor green(192, 220, 192);
        EXPECT_EQ(fill(form.stTrimUsed[size_t(p2r3)], QPalette::Window) == green, was);
        form.TrimRoundClick(p2r3);
        EXPECT_EQ(form.Model().Trim.Used[size_t(p2r3)], !was);
        EXPECT_EQ(fill(form.stTrimUsed[size_t(p2r3)], QPalette::Window) == green, !was);
        EXPECT_EQ(fill(form.cbTrimName[size_t(p2r3)], QPalette::Base) == QApplication::palette().color(QPalette::Base), !was);
        form.TrimRoundClick(p2r3);
        EXPECT_EQ(form.Model().Trim.Used[size_t(p2r3)], was);
        EXPECT_FALSE(form.sbNoneTrimRounds->isChecked());
        form.TrimPeriodClick(2, false);
        form.TrimPeriodClick(3, true);
        form.TrimPeriodClick(1, false);
        EXPECT_FALSE(form.sbNoneTrimRounds->isChecked()) << "period 3 still uses its rounds";
        form.TrimPeriodClick(3, false);
        EXPECT_TRUE(form.sbNoneTrimRounds->isChecked());
        form.sbNoneTrimRounds->click(); // while down
        EXPECT_TRUE(form.sbNoneTrimRounds->isChecked());
        form.TrimRoundClick(8); // period 2, round 1
        EXPECT_FALSE(form.sbNoneTrimRounds->isChecked());
        form.cbTrimName[23]->setEditText(QStringLiteral("Last round")); // unused, still stored
        // The period names of the connections name the tabs.
        EXPECT_EQ(form.pcTrim->tabText(0), customer->GetPeriodProfile()->GetPeriodNameN(1));
        EXPECT_EQ(form.lbTrimT2[1]->text(), QStringLiteral("Round no. and name for period 2 (") +
                                                customer->GetPeriodProfile()->GetPeriodNameN(2) + QLatin1Char(')'));
        form.sePeriodID->setValue(0);
        EXPECT_EQ(form.lbTrimT2[2]->text(), QStringLiteral("Round no. and name for period 3 (UNKNOWN)"));
        form.sePeriodID->setValue(customer->GetPeriodProfile()->GetOID());
        form.SaveClick();
    }
    EXPECT_EQ(MarkedPlans(), 0) << "trim names and rounds mark nothing";
    logOn();
    TTrimInfo *used = customer->GetUsedTrimRounds();
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(used->GetRound(p, r), p == 2 && r == 1) << p << "/" << r;
    EXPECT_EQ(customer->GetTrimRoundP3R8Name(), QStringLiteral("Last round"));
}

TEST_F(CustomerOptionsPagesTest, TheDefaultCustomersUsedTrimRoundsAreNeitherLoadedNorStored)
{
    TCustomer *defaults = defaultCustomer();
    ASSERT_NE(defaults, nullptr);
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            defaults->GetUsedTrimRounds()->SetRound(p, r, p == 3 && r == 5);
    customer->GetUsedTrimRounds()->SetRound(1, 1, true);
    customer->GetUsedTrimRounds()->SetRound(3, 5, false);
    defaults->SetTrimRoundP1R2Name(QStringLiteral("Default name"));
    db.List->Update(nullptr);
    {
        TCustomerOptionsNewForm form;
        form.ShowDefaultCustomer();
        EXPECT_FALSE(form.Model().Trim.Used[size_t(16 + 4)]) << "not loaded";
        EXPECT_FALSE(form.stTrimUsed[0]->isEnabled());
        form.TrimRoundClick(0); // refused while the rounds are not offered
        form.Model().Trim.Used[2] = true;
        form.cbTrimName[1]->setEditText(QStringLiteral("Renamed"));
        form.SaveClick();
    }
    EXPECT_TRUE(defaults->GetUsedTrimRounds()->GetRound(3, 5));
    EXPECT_FALSE(defaults->GetUsedTrimRounds()->GetRound(1, 3));
    EXPECT_FALSE(defaults->GetUsedTrimRounds()->GetRound(1, 1));
    EXPECT_EQ(defaults->GetTrimRoundP1R2Name(), QStringLiteral("Renamed"));

    // The default's page on a customer brings the names, not the rounds.
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    form.SelectPage(6);
    form.DefaultMenuItem(0);
    EXPECT_EQ(form.cbTrimName[1]->currentText(), QStringLiteral("Renamed"));
    EXPECT_TRUE(form.Model().Trim.Used[0]);
    EXPECT_FALSE(form.Model().Trim.Used[size_t(16 + 4)]);
}

TEST_F(CustomerOptionsPagesTest, TrimGraphicsShowTheirKindAndTakeTheChosenColour)
{
    customer->SetTrimRoundGraphicsShownInfo(TTrimRoundInfoGraphicsType(7)); // none of the three
    customer->SetBasisRoundGraphicsShownInfo(TTrimRoundInfoGraphicsType::tgNone);
    db.List->Update(nullptr);
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        EXPECT_TRUE(form.rbTrimRoundInfo0->isChecked());
        EXPECT_TRUE(form.rbBasicRoundInfo0->isChecked());
        // Stored BGR white and blue become Qt colours.
        EXPECT_EQ(fill(form.pnTrimColor[1], QPalette::Window), QColor(Qt::blue));
        QColor offered;
        form.ChooseColor = [&offered](QWidget *, const QColor &Start) {
            offered = Start;
            return QColor(1, 2, 3);
        };
        form.ColorClick(1);
        EXPECT_EQ(offered, QColor(Qt::blue));
        form.ChooseColor = [](QWidget *, const QColor &) { return QColor(); }; // cancelled
        form.ColorClick(3);
        form.SaveClick();
    }
    logOn();
    EXPECT_EQ(customer->GetTrimRoundGraphicsShownInfo(), TTrimRoundInfoGraphicsType::tgNone);
    EXPECT_EQ(customer->GetBasisRoundGraphicsColorBackground(), 0x030201);
    EXPECT_EQ(customer->GetTrimRoundGraphicsColorBackground(), 0x00FF00);
    customer->SetTrimRoundGraphicsShownInfo(TTrimRoundInfoGraphicsType::tgID);
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    EXPECT_TRUE(form.rbTrimRoundInfo2->isChecked());
}

TEST_F(CustomerOptionsPagesTest, PlanTypesColourTheirNamesAndCorrectTheActiveOneOnSave)
{
    customer->SetPlanTypeAmountUsed(5);
    customer->SetActivePlanType(TPlanType::ptPlanType4);
    db.List->Update(nullptr);
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        const QColor face = QApplication::palette().color(QPalette::Button), base = QApplication::palette().color(QPalette::Base);
        EXPECT_EQ(fill(form.lbPlanType[4], QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
        EXPECT_EQ(fill(form.lbPlanType[0], QPalette::Window), face);
        form.seNoOfUsedPlanTypes->setValue(3);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(fill(form.cbPlanTypeName[size_t(k)], QPalette::Base), k < 3 ? base : face) << k;
            EXPECT_TRUE(form.cbPlanTypeName[size_t(k)]->isEnabled());
        }
        form.cbPlanTypeName[3]->setEditText(QStringLiteral("Evening"));
        form.SaveClick();
    }
    logOn();
    EXPECT_EQ(customer->GetPlanTypeAmountUsed(), 3);
    EXPECT_EQ(customer->GetActivePlanType(), TPlanType::ptPlanType0);
    EXPECT_EQ(customer->GetPlanTypeName3(), QStringLiteral("Evening"));
}

TEST_F(CustomerOptionsPagesTest, DefaultFrequencyTextsOnlyOnYes)
{
    customer->SetFreqTxtShortDaily(QStringLiteral("own d"));
    customer->SetFreqTxtLongThorough(QStringLiteral("own thorough"));
    db.List->Update(nullptr);
    TScriptedPrompt prompt;
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    SetPromptPort(&prompt);
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    QStringList before;
    for (int i = 0; i < 8; ++i)
        before << form.edFreqShortID[size_t(i)]->text() << form.edFreqLongID[size_t(i)]->text();
    form.GetUserFreqDefClick();
    QStringList after;
    for (int i = 0; i < 8; ++i)
        after << form.edFreqShortID[size_t(i)]->text() << form.edFreqLongID[size_t(i)]->text();
    EXPECT_EQ(after, before);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Loading users frequency texts..."));
    form.GetUserFreqDefClick();
    SetPromptPort(nullptr);
    const TUserSettings *settings = TUserList::GetActiveUser()->GetSettings();
    EXPECT_EQ(form.edFreqShortID[0]->text(), settings->GetFrequencyShortID()->GetDaily());
    EXPECT_EQ(form.edFreqLongID[7]->text(), settings->GetFrequencyLongID()->GetThorough());
    EXPECT_EQ(form.edFreqChar[3]->text(), settings->GetFrequencyChar()->GetMonthly().toLower());
}

TEST_F(CustomerOptionsPagesTest, StoredContactNamesShowWithoutOwnNamesAndOpeningWritesNothing)
{
    customer->SetUseOwnContactNames(true);
    customer->SetContactName(1, QStringLiteral("Janitor"));
    customer->SetUseOwnContactNames(false);
    customer->SetISOName2(QStringLiteral("Kitchen"));
    const QString before = StoredTables();
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        EXPECT_FALSE(form.chkboxUseCustomerRelatedContactNames->isChecked());
        EXPECT_EQ(form.cbContactUser[0]->currentText(), QStringLiteral("Janitor"));
        EXPECT_EQ(form.cbISOcodeUser[1]->currentText(), QStringLiteral("Kitchen"));
        // Other customers without own names offer the general ones.
        form.show();
        form.SelectPage(10);
        form.cbContactUser[0]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(items(form.cbContactUser[0]).contains(QStringLiteral("Contact 1")));
        form.reject();
    }
    expectSameTables(before, Tables());
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        form.cbContactUser[1]->setEditText(QStringLiteral("Caretaker"));
        form.SaveClick();
    }
    logOn();
    EXPECT_FALSE(customer->GetUseOwnContactNames());
    EXPECT_EQ(customer->GetStoredContactName(1), QStringLiteral("Janitor"));
    EXPECT_EQ(customer->GetStoredContactName(2), QStringLiteral("Caretaker"));
}

TEST_F(CustomerOptionsPagesTest, AClearedHeaderFlagShowsTheStandardAndKeepsTheOwnHeader)
{
    customer->SetUseOwnHDTFloorType(true);
    customer->SetGridHDTxtFloorType(QStringLiteral("Surfaces"));
    customer->SetGridHDTxtWorkPlan(QStringLiteral("Rotas")); // set, not used
    db.List->Update(nullptr);
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        QCheckBox *own = form.cbxHeader[0];
        QComboBox *box = form.cbHeader[0];
        EXPECT_EQ(own->objectName(), QStringLiteral("cbxFloorType"));
        EXPECT_EQ(box->currentText(), QStringLiteral("Surfaces"));
        EXPECT_EQ(form.cbHeader[4]->currentText(), QStringLiteral("Work Plans"));
        EXPECT_FALSE(form.cbHeader[4]->isEnabled());
        own->click();
        EXPECT_EQ(box->currentText(), QStringLiteral("Floor types"));
        EXPECT_FALSE(box->isEnabled());
        form.cbxHideSub[2]->setChecked(true); // programme codes
        form.cbxHeader[customeroptions::PatternTypeCount + 1]->click(); // department type B
        form.cbHeader[customeroptions::PatternTypeCount + 1]->setEditText(QStringLiteral("Wings"));
        // Department boxes carry the department types' names.
        EXPECT_EQ(form.cbxHeader[customeroptions::PatternTypeCount]->text(), TCustomerHeaders::Standard(customeroptions::PatternTypeCount));
        EXPECT_EQ(TCustomerHeaders::Standard(customeroptions::PatternTypeCount), GridTypeSubToStr(TGridType::gtDepartment, 1, 0));
        form.SaveClick();
    }
    logOn();
    EXPECT_FALSE(customer->GetUseOwnHDTFloorType());
    EXPECT_EQ(customer->GetGridHDTxtFloorType(), QStringLiteral("Surfaces"));
    EXPECT_TRUE(customer->GetHideGridSubProgramCode());
    EXPECT_TRUE(customer->GetUseOwnHDTDepartmentB());
    EXPECT_EQ(customer->GetGridHDTxtDepartmentB(), QStringLiteral("Wings"));

    // Switched on again, the box has the own header back; other forms offer own headers in use or not.
    TCustomerOptionsNewForm form;
    form.SetCustomer(customer);
    form.cbxHeader[0]->click();
    EXPECT_EQ(form.cbHeader[0]->currentText(), QStringLiteral("Surfaces"));
    EXPECT_EQ(form.Model().HeaderSuggestions(4), (QStringList{QStringLiteral("Rotas"), QStringLiteral("Work Plans")}));
    // "Defaults for this page" reloads the header settings.
    form.SelectPage(12);
    form.DefaultMenuItem(0);
    EXPECT_FALSE(form.cbxHeader[0]->isChecked());
    EXPECT_EQ(form.cbHeader[0]->currentText(), QStringLiteral("Floor types"));
}

TEST_F(CustomerOptionsPagesTest, AnUnchangedSaveWritesNothingWithEveryPageFilled)
{
    customer->SetRoundsPerYearPeriodic1(12.345);
    customer->SetFreqSplitFreqPeriodTypePeriodic1(F::fptMonthly);
    customer->SetTrimRoundP2R2Name(QStringLiteral("Second"));
    customer->SetBasisRoundGraphicsColorText(0x123456);
    customer->SetPlanTypeName1(QStringLiteral("Night"));
    customer->SetFreqTxtLongWeekly(QStringLiteral("every week"));
    customer->SetContactName(3, QStringLiteral("Stored"));
    customer->SetUseOwnISONames(true);
    customer->SetGridHDTxtDepartmentC(QStringLiteral("Own, unused"));
    customer->SetHideGridSubFreqProfile(true);
    const QString before = StoredTables();
    {
        TCustomerOptionsNewForm form;
        form.SetCustomer(customer);
        form.SaveClick();
        EXPECT_EQ(form.result(), int(QDialog::Accepted));
    }
    expectSameTables(before, Tables());
    EXPECT_EQ(MarkedPlans(), 0);
}

} // namespace
} // namespace kv::test
