// Both windows offscreen over the SQLite customer: the recalculation window's first count, run,
// log, chart and button states; the end-calculation window's time target, run, original time on
// reopening and "Reset".
#include "app/components/grid/XLGrids.h"
#include "app/components/values/NumEdit.h"
#include "app/recalc/FrEndCalc.h"
#include "app/recalc/FrRecalculate.h"
#include "app/recalc/tests/RecalcFixture.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "domain/timestandards/PeriodProfiles.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QChart>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWhatsThis>

namespace kv::test {
namespace {

class WindowsTest : public TRecalcFixture {};

double factorOf(const TFrEndCalc &Window) { return Window.FactorEdit()->GetUnitValue(Window.FactorEdit()->GetEnterAs()); }

TEST_F(WindowsTest, TheRecalculationWindowCountsRunsAndShowsItsLogAndChart)
{
    TListOfCustomers customers;
    customers.FillFromTree({customer});
    TFrRecalculate window(nullptr, customer, customers);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Controller().MaxTotal() > 0; }, 5000));
    EXPECT_EQ(window.Controller().MaxTotal(), 8); // six levels and two work plans
    EXPECT_TRUE(window.StartButton()->isEnabled());
    EXPECT_FALSE(window.StopButton()->isEnabled());
    EXPECT_TRUE(window.CloseButton()->isEnabled());
    EXPECT_TRUE(window.PlanTypeBox(0)->isChecked());
    EXPECT_EQ(window.CustomerInfo()->topLevelItemCount(), 1);

    bool stopEnabledWhileRunning = false, closeDisabledWhileRunning = false;
    recalc::TMessagePump::SetHandler([&] {
        stopEnabledWhileRunning = stopEnabledWhileRunning || window.StopButton()->isEnabled();
        closeDisabledWhileRunning = closeDisabledWhileRunning || !window.CloseButton()->isEnabled();
    });
    recalc::TMessagePump::Reset();
    QTest::mouseClick(window.StartButton(), Qt::LeftButton);
    EXPECT_TRUE(stopEnabledWhileRunning);
    EXPECT_TRUE(closeDisabledWhileRunning);
    const QString log = window.Log()->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Levels recalculated. (Amount: 6")));
    EXPECT_TRUE(log.contains(QStringLiteral("Workplans recalculated. (Amount: 2")));
    EXPECT_TRUE(window.Info()->text().startsWith(QStringLiteral("Finished")));
    EXPECT_FALSE(window.StartButton()->isEnabled());
    EXPECT_FALSE(window.StopButton()->isEnabled());
    EXPECT_TRUE(window.CloseButton()->isEnabled());
    const auto series = window.Chart()->series();
    ASSERT_EQ(series.size(), recalc::TRecalcController::SeriesCount);
    EXPECT_GT(static_cast<QLineSeries *>(series.last())->count(), 0);
    EXPECT_GT(static_cast<QLineSeries *>(series.first())->count(), 0); // the first customer's step curve
    window.close();
}

TEST_F(WindowsTest, TheEndCalculationWindowTurnsATimeTargetIntoAFactorAndResets)
{
    const double base = total(*customer->GetSumTotalList(), TPlanType::ptPlanType0);
    {
        TFrEndCalc window(nullptr, customer);
        window.show();
        EXPECT_FALSE(window.OriginallyBased()->isVisible());
        window.ClickMode(TFrEndCalc::mbTime);
        EXPECT_FALSE(window.TimeEdit()->isReadOnly());
        EXPECT_TRUE(window.FactorEdit()->isReadOnly());
        window.EnterTime(std::round(base * 1.1 / 100));
        EXPECT_NEAR(factorOf(window), std::round(base * 1.1 / 100) * 100 / base, 1e-6);
        QTest::mouseClick(window.StartButton(), Qt::LeftButton);
        EXPECT_TRUE(window.Log()->toPlainText().contains(QStringLiteral("Recalculation loop finished (")));
        EXPECT_FALSE(window.StartButton()->isEnabled());
        EXPECT_TRUE(window.CloseButton()->isEnabled());
    }
    logOn();
    TFrEndCalc again(nullptr, customer);
    again.show();
    EXPECT_TRUE(again.OriginallyBased()->isVisible());
    EXPECT_DOUBLE_EQ(again.TimeOrigEdit()->GetValueMin(), std::round(base * 1.1 / 100));
    EXPECT_NE(again.Tabs()->tabTextColor(0), again.palette().color(QPalette::WindowText));
    QTest::mouseClick(again.ResetButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(factorOf(again), 1);
    for (int g = 0; g < recalc::TEndCalcModel::GroupCount; ++g) {
        EXPECT_EQ(again.Controller().Model().Group(g).Mode, TEndCalcFactor::ecNone);
        EXPECT_EQ(again.Tabs()->tabTextColor(g), again.palette().color(QPalette::WindowText));
    }
    EXPECT_TRUE(again.StartButton()->isEnabled());
}

TEST_F(WindowsTest, AKeyInAReadOnlyEndCalculationEditSwitchesToItsMode)
{
    TFrEndCalc window(nullptr, customer);
    window.show();
    window.ClickMode(TFrEndCalc::mbTime);
    ASSERT_TRUE(window.FactorEdit()->isReadOnly());

    // Tab, modifiers and Escape leave the mode alone.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.FactorEdit(), &press);
        EXPECT_TRUE(window.FactorEdit()->isReadOnly()) << key;
    }
    // Any other key makes the factor the group's mode, and the key is typed into the edit.
    window.FactorEdit()->setFocus();
    window.FactorEdit()->selectAll();
    QTest::keyClick(window.FactorEdit(), Qt::Key_2);
    EXPECT_FALSE(window.FactorEdit()->isReadOnly());
    EXPECT_TRUE(window.TimeEdit()->isReadOnly());
    EXPECT_TRUE(window.findChild<QToolButton *>(QStringLiteral("sbFactor"))->isChecked());
    EXPECT_EQ(window.Controller().Model().Group(window.Controller().SelectedGroup()).Mode, TEndCalcFactor::ecFactor);
    EXPECT_TRUE(window.FactorEdit()->text().startsWith(QLatin1Char('2'))) << window.FactorEdit()->text().toStdString();

    // The separator key follows the one the text holds.
    QTest::keyClick(window.FactorEdit(), Qt::Key_Comma);
    QTest::keyClick(window.FactorEdit(), Qt::Key_5);
    EXPECT_TRUE(window.FactorEdit()->text().startsWith(QStringLiteral("2.5"))) << window.FactorEdit()->text().toStdString();
}

TEST_F(WindowsTest, TheEndCalculationWindowShowsUnitsTimeFormatsAndABlinkingWarning)
{
    TDMTimeFormats formats;
    TFrEndCalc window(nullptr, customer);
    window.show();

    // The period tabs take the names and the use of the customer's period profile.
    TPeriodProfile *profile = customer->GetPeriodProfile();
    ASSERT_NE(profile, nullptr);
    const TPeriodType periods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(window.Tabs()->tabText(p), profile->GetPeriodNameN(p + 1));
        EXPECT_EQ(window.Tabs()->isTabVisible(p), profile->PeriodActive(periods[p]));
    }
    EXPECT_TRUE(window.Tabs()->isTabVisible(5));

    // Units: the labels name them, a click steps the time edit's unit and the other time edit follows.
    EXPECT_EQ(window.TimeUnit()->text(), QStringLiteral("Min."));
    EXPECT_EQ(window.ProductionUnit()->text(), QString::fromUtf8("m²/hour"));
    window.ClickMode(TFrEndCalc::mbTime);
    window.EnterTime(480);
    EXPECT_EQ(window.TimeEdit()->text(), QStringLiteral("480"));
    QTest::mouseClick(window.TimeUnit(), Qt::LeftButton);
    EXPECT_EQ(window.TimeUnit()->text(), QStringLiteral("Sec."));
    EXPECT_EQ(window.TimeOrigEdit()->GetEnterAs(), TEnterAs::eaSec);
    EXPECT_EQ(window.TimeOrigUnit()->text(), QStringLiteral("Sec."));
    EXPECT_DOUBLE_EQ(window.TimeEdit()->GetValueSec(), 480 * 60);
    EXPECT_DOUBLE_EQ(window.TimeEdit()->GetValueMin(), 480); // the target stays in minutes
    window.TimeEdit()->setText(QStringLiteral("36000"));
    EXPECT_DOUBLE_EQ(window.Controller().Model().Group(0).Time, 600);

    // The format button steps the shown time format and the grid follows it.
    const TShowAs before = formats.GetShowAs();
    const QString cell = window.Sheet()->GetCellValue(8, 12).toString();
    QTest::mouseClick(window.TimeFormatButton(), Qt::LeftButton);
    EXPECT_NE(formats.GetShowAs(), before);
    EXPECT_NE(window.Sheet()->GetCellValue(8, 12).toString(), cell);

    // A locked room: the several-passes note shows and blinks until the box is unticked.
    ASSERT_TRUE(window.Controller().LockOptionsEnabled());
    EXPECT_TRUE(window.WarningInfo()->isVisible());
    EXPECT_TRUE(window.WarningTimer()->isActive());
    EXPECT_EQ(window.WarningTimer()->interval(), 400);
    const bool first = window.WarningImage(0)->isVisible();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.WarningImage(0)->isVisible() != first; }, 2000));
    EXPECT_NE(window.WarningImage(0)->isVisible(), window.WarningImage(1)->isVisible());
    auto *severalTimes = window.findChild<QCheckBox *>(QStringLiteral("cbCalcSeveralTimes"));
    severalTimes->click();
    EXPECT_FALSE(window.WarningInfo()->isVisible());
    EXPECT_FALSE(window.WarningTimer()->isActive());

    // F1 names the window's help topic.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("QWhatsThat"))
                return true;
        return false;
    }, 1000));
    QWhatsThis::hideText();
}

} // namespace
} // namespace kv::test
