// The digitizer profile dialog as the options page's New and Edit open it over four profiles (the
// second one active) and the built-in standard profiles, and its trial over a pseudo-terminal that
// the machine's settings name as COM1.
#include "app/cad/digitizer/DigitizerDoor.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/FrmDigitizerSettings.h"
#include "app/cad/digitizer/tests/DigitizerFixture.h"
#include "app/cad/digitizer/tests/PseudoTerminal.h"
#include "app/shell/SystemAndDatabaseOptions.h"

#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <termios.h>

namespace kv::test {
namespace {

// Runs the profile dialog against temporary registry files, so the port names it writes stay off
// the machine's own settings. SetUp maps COM1 to the pseudo-terminal and lists four profiles with
// the second active. Two tests reach the dialog through the options page, where the door's
// DialogRunner receives it and plays the user. The third builds the dialog directly and reads what
// arrives at the other end of the terminal. All of them share the fixture's settings and door,
// which must outlive the form that holds pointers to both.
class DigitizerSettings : public DigitizerFixture {
protected:
    void SetUp() override
    {
        DigitizerFixture::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // terminal behind COM1.
        ASSERT_FALSE(tablet.SlaveName().isEmpty());
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(DigitizerPortKey(), true));
        registry.WriteString(QStringLiteral("COM1"), tablet.SlaveName());
        // COM2 leads to a path in the temporary directory that nothing creates. Every stored
        // profile uses COM2, so a trial that took the stored port instead of the shown one could
        // not reach the terminal.
        registry.WriteString(QStringLiteral("COM2"), dir.filePath(QStringLiteral("no-such-tty")));
        for (int i = 0; i < 4; ++i) {
            TDigitizerProfile *p = settings.GetDigitizerProfiles()->AddProfile();
            p->SetName(QStringLiteral("Board %1").arg(i));
            p->SetPort(TComPort::cpCOM2);
        }
        settings.GetDigitizerProfiles()->SetActiveProfile(settings.GetDigitizerProfiles()->GetItem(1));
        TSystemSettings::FillBuiltInProfiles(*settings.GetDefaulProfiles());
    }
    void TearDown() override
    {
        // The form goes first because its services point at settings and door, and the base class
        // then tears down with no window left that uses them.
        form.reset();
        DigitizerFixture::TearDown();
    }
    void openOptions()
    {
        TSystemOptionsServices s;
        s.System = &settings;
        s.Digitizer = &door;
        s.CanWriteSystemSettings = [] { return true; };
        form = std::make_unique<TSystemAndDatabaseOptionsForm>(std::move(s));
        form->OpenOnDigitizerSettings();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(50);
    }
    // Finds the button by its object name and gives null when there is none, so callers assert the
    // result before they click.
    QPushButton *pageButton(const char *Name) { return form->Page(TSystemAndDatabaseOptionsForm::DigitizerPage)->findChild<QPushButton *>(QLatin1String(Name)); }
    // Asks whether the tab is offered at all, not whether its page is the current one.
    static bool testPageShown(TFrDigitizerSettings &Dialog) { return Dialog.Pages->isTabVisible(Dialog.Pages->indexOf(Dialog.tsTest)); }
    static void choose(QComboBox *Box, int Index)
    {
        // As the user picks: the box's own activation.
        Box->setCurrentIndex(Index);
        // Qt sends activated only for a user's choice; setCurrentIndex alone would leave handlers
        // of that signal uncalled.
        emit Box->activated(Index);
    }

    // Members are built in this order: both guards take their paths from dir, so dir must stay
    // above them. Destruction runs backwards, so the directory is removed last.
    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TPseudoTerminal tablet;
    TDigitizerDoor door;
    std::unique_ptr<TSystemAndDatabaseOptionsForm> form;
};

TEST_F(DigitizerSettings, NewOnTheOptionsPageMakesTheFifthProfileFromTheShownValues)
{
    openOptions();
    QPushButton *newButton = pageButton("btnNewDigitizerProfile");
    ASSERT_NE(newButton, nullptr);
    ASSERT_TRUE(newButton->isVisible());
    // Set inside the runner, since its expectations would be skipped silently if the click never
    // opened the dialog.
    bool ran = false;
    // Called while the click on New is still being handled. It stands in for the modal loop, so it
    // has to show the dialog itself, and its return value serves as the dialog's result.
    door.DialogRunner = [&](QDialog &Dialog) -> int {
        auto &d = static_cast<TFrDigitizerSettings &>(Dialog);
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        ran = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Digitizer settings"));
        // Numbers count from 0: the four stored profiles are 0 to 3, so the new one is 4.
        EXPECT_EQ(d.DigiSet_Number->text(), QStringLiteral("4"));
        EXPECT_FALSE(testPageShown(d)) << "a new profile has no trial";
        EXPECT_FALSE(d.btnOK->isEnabled()) << "no name yet";
        // A new profile on COM 1 shows the serial boxes, not the drivers' displays in their rows.
        EXPECT_TRUE(d.DigiSet_Protocol->isVisible());
        EXPECT_TRUE(d.DigiSet_FlowControl->isVisible());
        EXPECT_FALSE(d.DigiSet_MakeName->isVisible());
        EXPECT_FALSE(d.DigiSet_InterfaceName->isVisible());

        // The software preset, then a tick on Cts: "User defined".
        choose(d.DigiSet_FlowControl, 2);
        EXPECT_EQ(d.DigiSet_FlowControl->currentText(), QStringLiteral("Software (Xon/Xoff)"));
        EXPECT_TRUE(d.DigiSet_XonXoffOutput->isChecked());
        EXPECT_TRUE(d.DigiSet_XonXoffInput->isChecked());
        EXPECT_EQ(d.DigiSet_RtsInput->currentText(), QStringLiteral("Disable"));
        d.Pages->setCurrentWidget(d.tsAdvanced);
        // The click lands 6 pixels from the left, on the tick mark itself; the centre of a box
        // wider than its text may lie outside the area that reacts.
        QTest::mouseClick(d.DigiSet_CtsOutput, Qt::LeftButton, {}, QPoint(6, d.DigiSet_CtsOutput->height() / 2));
        EXPECT_TRUE(d.DigiSet_CtsOutput->isChecked());
        EXPECT_EQ(d.DigiSet_FlowControl->currentText(), QStringLiteral("User defined"));
        // Picking a preset again overrides the single tick: Rts input goes from Disable under the
        // software preset to Handshake.
        choose(d.DigiSet_FlowControl, 0);
        EXPECT_EQ(d.DigiSet_RtsInput->currentText(), QStringLiteral("Handshake"));
        EXPECT_EQ(d.DigiSet_FlowControl->currentText(), QStringLiteral("Hardware (Rts/Cts)"));

        // A standard profile from the "..." menu: every field, the ID kept.
        QMenu *menu = d.StandardProfilesMenu();
        EXPECT_EQ(menu->actions().size(), settings.GetDefaulProfiles()->Count());
        QAction *accu = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("GTCO AccuTab"))
                accu = a;
        // GoogleTest's ASSERT macros return void and cannot be used in a lambda that returns int,
        // so the failure is added by hand and the dialog is rejected before accu is used.
        if (!accu) {
            ADD_FAILURE() << "no standard profile GTCO AccuTab";
            return int(QDialog::Rejected);
        }
        accu->trigger();
        EXPECT_EQ(d.DigiSet_Name->text(), QStringLiteral("GTCO AccuTab"));
        EXPECT_EQ(d.DigiSet_Protocol->currentText(), QStringLiteral("Calcomp,  ASCII 1"));
        EXPECT_EQ(d.DigiSet_Init->text(), QStringLiteral("\u00A3\u00A3%JM10,0CHR$(13)"));
        EXPECT_EQ(d.DigiSet_Number->text(), QStringLiteral("4"));
        EXPECT_TRUE(d.btnOK->isEnabled());
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        return d.result();
    };
    const int saves = settings.Saves;
    QTest::mouseClick(newButton, Qt::LeftButton);
    ASSERT_TRUE(ran);
    TDigitizerProfileList &profiles = *settings.GetDigitizerProfiles();
    ASSERT_EQ(profiles.Count(), 5);
    EXPECT_EQ(profiles.GetItem(4)->GetName(), QStringLiteral("GTCO AccuTab"));
    EXPECT_EQ(profiles.GetItem(4)->GetProtocol(), TProtocol::CALCOMP_A_1);
    // Adding at the end leaves index 1 active, as SetUp chose it.
    EXPECT_EQ(profiles.ActiveIndex(), 1) << "the new profile is not the one in use";
    EXPECT_GT(settings.Saves, saves);
    EXPECT_EQ(form->ProfileList()->topLevelItemCount(), 5);
    EXPECT_EQ(form->ProfileList()->topLevelItem(4)->text(1), QStringLiteral("GTCO AccuTab"));
}

TEST_F(DigitizerSettings, EditShowsTheTrialOnlyForTheActiveProfileAndTabConHidesTheSerialLine)
{
    // A machine without a tablet interface.
    CAD_DigitizerInput().MakeTabletProvider = [] { return std::unique_ptr<ITabletProvider>(); };
    openOptions();
    QPushButton *edit = pageButton("btnEditDigitizerProfile");
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled()) << "no row chosen";
    // Takes one entry per opened dialog, so the comparison at the end also proves that it opened
    // exactly twice.
    std::vector<bool> trial;
    door.DialogRunner = [&](QDialog &Dialog) -> int {
        auto &d = static_cast<TFrDigitizerSettings &>(Dialog);
        d.show();
        trial.push_back(testPageShown(d));
        // Holds for both rows because SetUp named each profile after its index: row 2 shows number
        // 2 and "Board 2".
        EXPECT_EQ(d.DigiSet_Name->text(), QStringLiteral("Board %1").arg(d.DigiSet_Number->value()));
        // TabCon has no driver here: its text, no serial line, no Advanced page.
        choose(d.DigiSet_CommPort, 8);
        EXPECT_EQ(d.DigiSet_MakeName->text(), QStringLiteral(" No TabCon Driver found ..."));
        EXPECT_EQ(d.DigiSet_ModelName->text(), QStringLiteral(" -"));
        EXPECT_FALSE(d.DigiSet_BaudRate->isVisible());
        EXPECT_FALSE(d.DigiSet_Protocol->isVisible());
        EXPECT_TRUE(d.DigiSet_MakeName->isVisible());
        EXPECT_EQ(d.lbProtocol->text(), QStringLiteral("Make"));
        EXPECT_FALSE(d.Pages->isTabVisible(d.Pages->indexOf(d.tsAdvanced)));
        choose(d.DigiSet_CommPort, 9);
        EXPECT_EQ(d.DigiSet_MakeName->text(), QStringLiteral(" No WinTab32 Driver found ..."));
        // Going back to a COM port must undo what the driver ports did to the shared rows: the
        // serial boxes return and the label reads Protocol again.
        choose(d.DigiSet_CommPort, 0);
        EXPECT_TRUE(d.DigiSet_BaudRate->isVisible());
        EXPECT_EQ(d.lbProtocol->text(), QStringLiteral("Protocol"));
        return int(QDialog::Rejected);
    };
    QTreeWidget *list = form->ProfileList();
    // Row 2 is inactive and row 1 active, which gives false, then true.
    for (int row : {2, 1}) {
        // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
        ASSERT_TRUE(edit->isEnabled());
        QTest::mouseClick(edit, Qt::LeftButton);
    }
    EXPECT_EQ(trial, std::vector<bool>({false, true}));
    EXPECT_EQ(settings.GetDigitizerProfiles()->GetItem(1)->GetPort(), TComPort::cpCOM2) << "cancelled: nothing written";
}

TEST_F(DigitizerSettings, InitializeOpensThePortWithTheShownValuesAndSendsThePoundPairsAsEscape)
{
    // The stored profile says COM2 at 9600 with another init string; the dialog shows COM1 at
    // 19200, eight data bits, and the init string A3 A3 41 42.
    TDigitizerProfile &stored = *settings.GetDigitizerProfiles()->GetItem(1);
    stored.SetInitStr(QStringLiteral("XY"));
    TFrDigitizerSettings dialog(settings);
    ASSERT_TRUE(dialog.EditProfile(1));
    // Valid indexes are 0 to 3. The refused call must leave the dialog on profile 1, whose trial
    // page is expected below.
    EXPECT_FALSE(dialog.EditProfile(4));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(testPageShown(dialog));
    // These boxes are set without their activated signal, so the trial has to read the values
    // shown when Initialize is clicked.
    dialog.DigiSet_CommPort->setCurrentIndex(0);
    dialog.DigiSet_BaudRate->setCurrentIndex(int(TBaudRate::br19200));
    dialog.DigiSet_DataBits->setCurrentIndex(int(TDataBits::dbEight));
    dialog.DigiSet_Init->setText(QString::fromLatin1(QByteArray("\xA3\xA3" "AB")));
    dialog.Pages->setCurrentWidget(dialog.tsTest);
    QTest::mouseClick(dialog.btnInitialize, Qt::LeftButton);
    // The dialog was given only the settings, yet its trial switches the fixture's door.
    EXPECT_TRUE(door.IsOn());
    EXPECT_EQ(dialog.DigitizerOnOff->property("Image").toInt(), 1);
    // The four characters A3 A3 41 42 leave as three bytes, 1B 41 42. Waiting for six leaves room
    // for the string arriving twice; the checks below accept one or more whole copies and no other
    // byte.
    const QByteArray sent = tablet.Received(6);
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.left(3), QByteArray("\x1B" "AB"));
    EXPECT_EQ(QByteArray(sent).replace(QByteArray("\x1B" "AB"), QByteArray()), QByteArray()) << "nothing else reaches the port";
    // Line settings belong to the terminal, not to one descriptor, so a second open can read what
    // the port has set. O_NOCTTY keeps it from becoming the test's controlling terminal.
    const int fd = ::open(QFile::encodeName(tablet.SlaveName()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios line{};
    ASSERT_EQ(tcgetattr(fd, &line), 0);
    ::close(fd);
    EXPECT_EQ(cfgetospeed(&line), speed_t(B19200));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    // The shown values went to the port only; the profile keeps its own init string and COM2.
    EXPECT_EQ(stored.GetInitStr(), QStringLiteral("XY")) << "the trial stores nothing";
    EXPECT_EQ(stored.GetPort(), TComPort::cpCOM2);

    dialog.btnClose->click();
    // Closing the dialog also ends the trial, so the port does not stay on behind it.
    EXPECT_FALSE(door.IsOn());
    EXPECT_EQ(dialog.DigitizerOnOff->property("Image").toInt(), 0);
}

} // namespace
} // namespace kv::test
