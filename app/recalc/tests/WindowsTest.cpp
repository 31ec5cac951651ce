// Both windows offscreen over the SQLite customer: the recalculation window's first count, run,
// log, chart and button states; the end-calculation window's time target, run, original time on
// reopening and "Reset".
#include "app/recalc/FrEndCalc.h"
#include "app/recalc/FrRecalculate.h"
#include "app/recalc/tests/RecalcFixture.h"
#include "app/shell/bases/ListOfCustomers.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QChart>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

class WindowsTest : public TRecalcFixture {};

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
        EXPECT_NEAR(window.FactorEdit()->value(), std::round(base * 1.1 / 100) * 100 / base, 1e-6);
        QTest::mouseClick(window.StartButton(), Qt::LeftButton);
        EXPECT_TRUE(window.Log()->toPlainText().contains(QStringLiteral("Recalculation loop finished (")));
        EXPECT_FALSE(window.StartButton()->isEnabled());
        EXPECT_TRUE(window.CloseButton()->isEnabled());
    }
    logOn();
    TFrEndCalc again(nullptr, customer);
    again.show();
    EXPECT_TRUE(again.OriginallyBased()->isVisible());
    EXPECT_DOUBLE_EQ(again.TimeOrigEdit()->value(), std::round(base * 1.1 / 100));
    EXPECT_NE(again.Tabs()->tabTextColor(0), again.palette().color(QPalette::WindowText));
    QTest::mouseClick(again.ResetButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(again.FactorEdit()->value(), 1);
    for (int g = 0; g < recalc::TEndCalcModel::GroupCount; ++g) {
        EXPECT_EQ(again.Controller().Model().Group(g).Mode, TEndCalcFactor::ecNone);
        EXPECT_EQ(again.Tabs()->tabTextColor(g), again.palette().color(QPalette::WindowText));
    }
    EXPECT_TRUE(again.StartButton()->isEnabled());
}

} // namespace
} // namespace kv::test
