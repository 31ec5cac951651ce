// The digitizer in the started program: a serial tablet on a pseudo-terminal (the test plays the
// tablet on the master side, the machine's settings name the slave as COM1) is switched by the
// System menu's item, its bytes reach the packet processing through the main window's
// ComPort_DigitizerRxChar, the status bar's indicator and the menu item follow the port, and the
// drawing page's indicator shows while packets come.
#include "app/cad/digitizer/Digitizer.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/tests/PseudoTerminal.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/EngineState.h"
#include "domain/drawings/CADFunc.h"
#include "app/program/DrawingEngineInstall.h"
#include "app/program/ProgramDoors.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"

#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>


namespace kv::test {
namespace {

class DigitizerRoad : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        ResetDigitizerInput();
        prompt.DefaultResult = TModalResult::mrOk;
        RegisterProgramWindows();
        installDoors = [](TMainForm &Form) { InstallProgramDoors(Form); };
        makeDrawingModule = [] { return MakeDrawingModule(); };
        ASSERT_FALSE(tablet.SlaveName().isEmpty());
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(DigitizerPortKey(), true));
        registry.WriteString(QStringLiteral("COM1"), tablet.SlaveName());
    }
    void TearDown() override
    {
        ResetDigitizerInput();
        TProgramFixture::TearDown();
    }
    // Whether the System menu shows its digitizer item checked when it opens.
    static bool menuItemChecked(TMainForm &Form)
    {
        QAction *item = Form.MenuAction(QStringLiteral("miDigitizerActive"));
        for (QMenu *menu : Form.findChildren<QMenu *>())
            if (menu->actions().contains(item)) {
                menu->popup(Form.mapToGlobal(QPoint(10, 10)));
                const bool checked = item->isChecked();
                menu->hide();
                return checked;
            }
        ADD_FAILURE() << "no menu holds the digitizer item";
        return false;
    }
    // The indicator's picture as the status bar shows it: green while on.
    static bool indicatorGreen(TMainForm &Form)
    {
        auto *indicator = Form.statusBar()->findChild<QLabel *>(QStringLiteral("DigitizerIndicator"));
        if (!indicator)
            return false;
        const QImage shown = indicator->grab().toImage();
        // Left of the picture's text, inside its frame.
        const QColor fill = shown.pixelColor(4, shown.height() / 2);
        return fill.green() > 120 && fill.red() < 100;
    }

    TPseudoTerminal tablet;
};

TEST_F(DigitizerRoad, TheSystemMenuSwitchesASerialTabletWhoseBytesBecomePackets)
{
    start([this](TMainForm &Form) {
        auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
        ASSERT_NE(system, nullptr);
        TDigitizerProfile *profile = system->GetDigitizerProfiles()->AddProfile();
        profile->SetName(QStringLiteral("Pseudo-terminal"));
        profile->SetPort(TComPort::cpCOM1);
        profile->SetStopBits(TStopBits::sbOne);
        profile->SetDataBits(TDataBits::dbEight);
        profile->SetProtocol(TProtocol::BP2_A);
        profile->SetResolution(8);
        profile->SetInitStr(QStringLiteral("\u00A3\u00A3AB"));
        system->GetDigitizerProfiles()->SetActiveProfile(profile);
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        // The log-on switched off and on before there was a profile: off.
        EXPECT_FALSE(menuItemChecked(Form));
        EXPECT_FALSE(indicatorGreen(Form));

        Form.MenuAction(QStringLiteral("miDigitizerActive"))->trigger();
        EXPECT_TRUE(menuItemChecked(Form));
        EXPECT_TRUE(indicatorGreen(Form));
        EXPECT_EQ(tablet.Received(3), QByteArray("\x1B" "AB"));
        // The program processes the packet at once: the queue is empty again and the puck's point,
        // 1567 units at the start scale of one world unit per five, is the digitizer's.
        const std::int32_t processed = CAD_Engine().Digitizer.PacketCounter;
        tablet.Send("1234,5678,1\r");
        ASSERT_TRUE(QTest::qWaitFor([processed] { return CAD_Engine().Digitizer.PacketCounter == processed + 1; }, 2000));
        EXPECT_EQ(CAD_DigitizerInput().CAD_DigitizerPacketCount, 0);
        EXPECT_EQ(CAD_Engine().Digitizer.Point.X, NormRound(1567 * CAD_Engine().Digitizer.ScaleFactor));

        // On the drawing page the indicator shows that packets came since the last status tick and
        // goes with the next quiet one.
        QTabWidget *pages = Form.PageControl_Data();
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                          pages->tabBar()->tabRect(pages->indexOf(Form.Page(QStringLiteral("TabSheet_CAD")))).center());
        ASSERT_EQ(pages->currentWidget(), Form.Page(QStringLiteral("TabSheet_CAD")));
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        auto *indicator = Form.Page(QStringLiteral("TabSheet_CAD"))->findChild<QWidget *>(QStringLiteral("pnCADDigitizer"));
        ASSERT_NE(indicator, nullptr);
        EXPECT_FALSE(indicator->isVisible());
        // Ticks of a tenth of a second in place of three seconds.
        Form.StatusbarTimer()->start(100);
        EXPECT_TRUE(QTest::qWaitFor([indicator] { return indicator->isVisible(); }, 2000));
        EXPECT_EQ(indicator->findChild<QLabel *>(QStringLiteral("lbCADDigitizer"))->text(), QStringLiteral("Digitizer"));
        EXPECT_TRUE(QTest::qWaitFor([indicator] { return !indicator->isVisible(); }, 2000));
        tablet.Send("1300,5678,0\r");
        EXPECT_TRUE(QTest::qWaitFor([indicator] { return indicator->isVisible(); }, 2000));
        Form.StatusbarTimer()->stop();

        Form.MenuAction(QStringLiteral("miDigitizerActive"))->trigger();
        EXPECT_FALSE(menuItemChecked(Form));
        EXPECT_FALSE(indicatorGreen(Form));
    });
}

} // namespace
} // namespace kv::test
