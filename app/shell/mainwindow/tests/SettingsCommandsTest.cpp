// The user's settings applied at log-in, the tooltips' timing, the tool bar and layout commands of
// the View menu, and the options commands with the real options dialogs on the program's SQLite
// user database, kept across starts.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/OptionsDialogsDoor.h"
#include "app/shell/UserBasedOptions.h"
#include "app/shell/mainwindow/HintTiming.h"
#include "domain/levels/Customers.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "persistence/collector/ICollector.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QToolTip>

namespace kv::test {
namespace {

// Options dialogs that answer OK after a change of their own.
class TFakeOptions : public IOptionsDialogs {
public:
    // The pages asked for, in call order, so that a case can check which command opened which
    // page.
    std::vector<int> UserPages;
    std::vector<TSystemStart> SystemStarts;
    // Optional hooks that play the user's edits: they run while the dialog would be open, before
    // OK is returned, so the command finds the changes already made.
    std::function<void()> OnUserOK, OnSystemOK;
    bool ShowUserOptions(QWidget *, int Page, bool) override
    {
        UserPages.push_back(Page);
        if (OnUserOK)
            OnUserOK();
        return true;
    }
    // Keeps the requested start page and runs its own hook, separate from the one of the user
    // options.
    bool ShowSystemOptions(QWidget *, TSystemStart Start, IDigitizer *) override
    {
        SystemStarts.push_back(Start);
        if (OnSystemOK)
            OnSystemOK();
        return true;
    }
};

// Cases here often use several starts on the same folders: one start changes settings, closing
// logs the user off, and the next start shows what was stored.
class SettingsCommands : public TTreeFixture {
protected:
    // Valid only while a start is running: closing the window leaves no active user, and the
    // dereference would then fail.
    static TUser &user() { return *TUserList::GetActiveUser(); }
    static TUserSettings &settings() { return *user().GetSettings(); }
    // Marks the settings changed, so that the log-off stores them.
    static void keep()
    {
        settings().Update();
        user().Update();
    }
    // Installs the real options dialogs, each run by Run.
    void realOptions(TMainForm &Form, std::function<int(QDialog &)> Run)
    {
        // The runner takes the place of the dialog's own modal loop, and its return value counts
        // as the dialog's result. A second call in the same start replaces the door together with
        // its runner.
        auto door = std::make_unique<TOptionsDialogsDoor>();
        door->ModalRunner = std::move(Run);
        Form.Doors().Options = std::move(door);
    }
    // Lies in the case's temporary folder, so a file written in one start can be read in the next
    // and goes away with the case.
    QString file(const char *Name) const { return dir.filePath(QString::fromLatin1(Name)); }
};

TEST_F(SettingsCommands, TooltipsFollowTheUsersHintTiming)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The page owns the button, so it is destroyed with the window.
                  auto *button = new QPushButton(QStringLiteral("B"), Form.Page(QStringLiteral("TabSheet_KeyInfo")));
                  button->setToolTip(QStringLiteral("A hint"));
                  button->show();
                  // Sends the event Qt would send when the pointer rests on the button, so the
                  // case does not depend on a real mouse.
                  const auto ask = [&] {
                      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
                      QCoreApplication::sendEvent(button, &help);
                  };
                  // A show value of 0 switches the hints off, whatever the wait value says.
                  settings().GetBehaviour()->SetHintShow(0);
                  settings().GetBehaviour()->SetHintWait(3);
                  Form.ApplyUserSettings();
                  EXPECT_FALSE(Form.HintTiming().HintsShown());
                  ask();
                  // Longer than the 600 ms that a wait value of 3 gives below, so a hint that was
                  // still on its way would have appeared.
                  QTest::qWait(800);
                  EXPECT_FALSE(QToolTip::isVisible());

                  // Only the show value changes: 4 gives 2000 ms of display, while the wait of 3
                  // from above still gives 600 ms.
                  settings().GetBehaviour()->SetHintShow(4);
                  Form.ApplyUserSettings();
                  EXPECT_EQ(Form.HintTiming().WakeUpMs(), 600);
                  EXPECT_EQ(Form.HintTiming().DisplayMs(), 2000);
                  ask();
                  // The hint comes only after the wake-up time, so its appearance is awaited and
                  // not checked at once.
                  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
                  EXPECT_EQ(QToolTip::text(), QStringLiteral("A hint"));
                  // Takes the hint down before the window closes.
                  QToolTip::hideText();
              }),
              0);
}

TEST_F(SettingsCommands, AfterLogInTheTreesIconsMatchTheStoredFlags)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The work state gives the room something to show, so a missing icon in the
                  // second start can only come from the switch.
                  room(floor1, QStringLiteral("R1"))->SetWorkState(TWorkState(17));
                  flush();
                  settings().SetInfoIconsVisible(false);
                  settings().SetWorkstateIconsVisible(false);
                  settings().GetPageControlPos()->SetProperties(TTabPosition::tpBottom);
                  // Marked while both flags are off. The menu switches are then checked with
                  // setChecked, which emits toggled but not triggered, and the next start must
                  // still find the flags off.
                  keep();
                  // The window's own switches say otherwise when it closes.
                  for (const char *name : {"acShowInfoIcons", "acShowWorkstateIcons"})
                      Form.MenuAction(QString::fromLatin1(name))->setChecked(true);
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // This start does not call build, so the fixture's pointer is set to the new
                  // window by hand.
                  form = &Form;
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acShowInfoIcons"))->isChecked());
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acShowWorkstateIcons"))->isChecked());
                  EXPECT_EQ(Form.PageControl_Properties()->tabPosition(), QTabWidget::South);
                  // The levels of the first start belong to a window that is gone, so the room is
                  // reached again from the root through customer, building and floor.
                  TMainForm::TNode *cu = Form.TreeModel()->Root()->Children.front().get();
                  ASSERT_NE(cu->Data.Level, nullptr);
                  TLevel *building = cu->Data.Level->GetLevelList()->GetItems(0);
                  TLevel *r1 = room(building->GetLevelList()->GetItems(0), QStringLiteral("R1"));
                  // The room sits three layers below the customer, and its node has to exist
                  // before its look can be read.
                  Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                  Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                  Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                  ASSERT_NE(Form.FindTreeNode(r1), nullptr);
                  Form.RefreshAllNodeStates();
                  // No state image, although the room has a work state.
                  EXPECT_EQ(Form.FindTreeNode(r1)->Look.StateIndex, -1);
                  // Switched on again by the menu, the work state shows.
                  Form.MenuAction(QStringLiteral("acShowWorkstateIcons"))->trigger();
                  // The command writes the setting and refreshes the nodes itself;
                  // RefreshAllNodeStates is not called again here. Work state 17 shows as image
                  // 23.
                  EXPECT_TRUE(settings().GetWorkstateIconsVisible());
                  EXPECT_EQ(Form.FindTreeNode(r1)->Look.StateIndex, 23);
              }),
              0);
}

TEST_F(SettingsCommands, ToolBarCaptionsAndTheDefaultLayout)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Leaves a maximized state, in which the default size could not take effect.
                  Form.showNormal();
                  QAction *text = Form.MenuAction(QStringLiteral("acShowText"));
                  QToolBar *bar = Form.MainToolBar();
                  // Triggering flips the switch, so clearing it first makes the captions come on
                  // whatever the settings held.
                  text->setChecked(false);
                  text->trigger();
                  // Layout changes are carried out through posted events; the heights are right
                  // only after these have run.
                  QCoreApplication::processEvents();
                  EXPECT_EQ(bar->height(), 40);
                  EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
                  run("acRetrieveDefaults");
                  QCoreApplication::processEvents();
                  // The default size, unless the window cannot be made that small (the tool bar's captions).
                  EXPECT_EQ(Form.size(), QSize(std::max(785, Form.minimumSizeHint().width()), 566));
                  // Centred on the screen, with two pixels in total left for rounding when sizes
                  // are halved.
                  const QRect screen = Form.screen()->geometry();
                  EXPECT_LE((Form.frameGeometry().center() - screen.center()).manhattanLength(), 2);
                  EXPECT_EQ(Form.findChild<QWidget *>(QStringLiteral("pnTreeView"))->width(), 190);
                  EXPECT_EQ(Form.PageControl_Data()->currentIndex(), 0);
                  // Pictures are saved only if the variable names a folder; the checks do not
                  // depend on it.
                  if (const QByteArray shot = qgetenv("KALVORA_SHOT_DIR"); !shot.isEmpty())
                      Form.grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/captions.png"));

                  // The second trigger switches the captions off: the bar shrinks from 40 to 26,
                  // and the default height of the window below is 550 where it was 566.
                  text->trigger();
                  QCoreApplication::processEvents();
                  EXPECT_EQ(bar->height(), 26);
                  // The tool bar also has buttons of its own, such as the one for overflowing
                  // items; only visible buttons that belong to the bar's actions are measured.
                  for (QToolButton *button : bar->findChildren<QToolButton *>())
                      if (button->isVisible() && bar->actions().contains(button->defaultAction()))
                          EXPECT_EQ(button->height(), 22) << button->text().toStdString();
                  run("acRetrieveDefaults");
                  QCoreApplication::processEvents();
                  // As above: the status bar shows the user database's path, which a long scratch
                  // folder makes wider than the default.
                  EXPECT_EQ(Form.size(), QSize(std::max(785, Form.minimumSizeHint().width()), 550));
                  if (const QByteArray shot = qgetenv("KALVORA_SHOT_DIR"); !shot.isEmpty())
                      Form.grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/nocaptions.png"));
              }),
              0);
}

TEST_F(SettingsCommands, OptionsCommandsApplyWhatTheirDialogChangedOnOK)
{
    // Points to an object the window's doors own, so it may be used only while the start is
    // running.
    TFakeOptions *options = nullptr;
    installDoors = [&](TMainForm &Form) {
        auto fake = std::make_unique<TFakeOptions>();
        // Taken before the move, which leaves the unique pointer empty.
        options = fake.get();
        Form.Doors().Options = std::move(fake);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  const QString before = Form.FindTreeNode(r1)->Text;
                  // Changes only the setting, as an edit in the dialog would. The node's text can
                  // follow only if the command refreshes the tree after OK.
                  options->OnUserOK = [] {
                      TLevelTreeSettings *rooms = settings().GetLevelTreeSettingsList()->GetItems(TLevelType::ltRoom);
                      rooms->SetName(!rooms->GetName());
                  };
                  run("acCadSettingsUserRelated");
                  run("acUserOptions");
                  // The CAD command asks for page 7; the general command passes -1, naming no
                  // page.
                  EXPECT_EQ(options->UserPages, (std::vector<int>{7, -1}));
                  EXPECT_EQ(Form.FindTreeNode(r1)->Text, settings().GetNodeText(r1));
                  EXPECT_EQ(Form.FindTreeNode(r1)->Text, before); // flipped twice
                  // A third flip, an odd number, so the text must now differ. This shows that the
                  // equality above did not come from a tree that is never refreshed.
                  run("acCadSettingsUserRelated");
                  EXPECT_NE(Form.FindTreeNode(r1)->Text, before);

                  ICollector *collector = Form.PD().GetCollector();
                  // Sets the unit on the collector alone. The area format tells whether the
                  // command passed it on to the displays.
                  options->OnSystemOK = [collector] { collector->SetUnitSystem(1); };
                  run("acSystemOptions");
                  EXPECT_EQ(DMTimeFormats()->AreaEditAs.GetUnitSystem(), TUnitSystem::usImperial);
                  // The runtime and digitizer pages change no figures of the database.
                  options->OnSystemOK = [collector] { collector->SetUnitSystem(0); };
                  run("acRuntimeSettings");
                  run("acDigitizerSettings");
                  // The collector is back at 0 by now, yet the format still says imperial: these
                  // two commands did not apply the database's figures again.
                  EXPECT_EQ(DMTimeFormats()->AreaEditAs.GetUnitSystem(), TUnitSystem::usImperial);
                  using S = IOptionsDialogs::TSystemStart;
                  // Each of the three commands names its own start page, in the order they were
                  // run.
                  EXPECT_EQ(options->SystemStarts, (std::vector<S>{S::Remembered, S::RuntimeSettings, S::DigitizerSettings}));
              }),
              0);
}

// The user options dialog itself, as the commands open it, on the stored users.
TEST_F(SettingsCommands, UserOptionsOpenOnTheirPageAndTheirChangesAreStored)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  realOptions(Form, [](QDialog &Dialog) {
                      // The cast to a reference throws if the command opened some other dialog.
                      auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                      f.show();
                      EXPECT_EQ(f.CurrentPage(), TUserBasedOptionsForm::CADPage);
                      const QByteArray shots = qgetenv("KALVORA_SHOT_DIR");
                      if (!shots.isEmpty())
                          f.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/useroptions-cad.png"));
                      // The page left open here is the one the next opening without a page has to
                      // start on.
                      f.SelectPage(2);
                      auto *slider = f.Page(2)->findChild<QSlider *>(QStringLiteral("RefreshInterval"));
                      slider->setValue(0);
                      // The group's title follows the slider, and at 0 it says that nothing is
                      // sent.
                      EXPECT_EQ(f.Page(2)->findChild<QGroupBox *>(QStringLiteral("RefreshGroup"))->title(),
                                QStringLiteral("Refresh Interval (0: Info are NOT send to other users)"));
                      if (!shots.isEmpty())
                          f.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/useroptions-refresh.png"));
                      f.Save();
                      // Hands the result that Save left in the dialog to the command, as a modal
                      // run would.
                      return f.result();
                  });
                  Form.MenuAction(QStringLiteral("acCadSettingsUserRelated"))->trigger();
                  EXPECT_EQ(settings().GetBehaviour()->GetDBUpdate(), 0);
                  // The checks inside the runner pass unnoticed if the dialog never opens, so the
                  // openings are counted.
                  int opened = 0;
                  realOptions(Form, [&](QDialog &Dialog) {
                      auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                      f.show();
                      ++opened;
                      EXPECT_EQ(f.CurrentPage(), 2); // where the last one closed
                      // A rejected dialog, so the value 0 read in the next start comes from the
                      // first one.
                      return int(QDialog::Rejected);
                  });
                  Form.MenuAction(QStringLiteral("acUserOptions"))->trigger();
                  EXPECT_EQ(opened, 1);
              }),
              0);
    // A new log-on reads the settings from the user database, which shows that the change was
    // stored and not just kept in memory.
    ASSERT_EQ(start([&](TMainForm &) { EXPECT_EQ(settings().GetBehaviour()->GetDBUpdate(), 0); }), 0);
}

TEST_F(SettingsCommands, AnOptFileImportIsStoredOnlyWhenWholeAndSaved)
{
    // Settings without a user that serve as the source of the export. The values are spread over
    // several parts of the settings, so a part lost on the way to the file or the database is
    // noticed.
    TUserSettings marked(nullptr);
    marked.SetColorError(0x123456);
    marked.GetBehaviour()->SetHintShow(3);
    marked.GetTimeFormat()->SetFTEDecimals(5);
    marked.GetCAD()->SetGridDistance(250);
    marked.GetFrequencyChar()->SetWeekly(QStringLiteral("X"));
    marked.SetNoteDateMask(QStringLiteral("#1 by #3"));
    // Joins the six marked values into one text, so a single comparison covers them and a failure
    // prints them side by side.
    const auto markers = [](const TUserSettings &S) {
        return QStringList{QString::number(S.GetColorError()), QString::number(S.GetBehaviour()->GetHintShow()),
                           QString::number(S.GetTimeFormat()->GetFTEDecimals()), QString::number(S.GetCAD()->GetGridDistance()),
                           S.GetFrequencyChar()->GetWeekly(), S.GetNoteDateMask()}
            .join(QLatin1Char('|'));
    };
    // Filled in the first start and compared in the later ones.
    QString before;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  before = markers(settings());
                  // If the user's settings already matched the marked ones, the comparisons below
                  // would prove nothing.
                  ASSERT_NE(before, markers(marked));
                  realOptions(Form, [&](QDialog &Dialog) {
                      auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                      // The dialog is filled from the marked settings only to export them. The
                      // user's own are then loaded again, so the marked values can come back only
                      // through the import.
                      f.LoadAll(&marked);
                      EXPECT_TRUE(f.ExportTo(file("u.opt")));
                      f.LoadAll(&settings());
                      EXPECT_TRUE(f.ImportFrom(file("u.opt")));
                      EXPECT_EQ(markers(settings()), before); // shown, not applied before Save
                      f.reject();
                      return int(QDialog::Rejected);
                  });
                  Form.MenuAction(QStringLiteral("acUserOptions"))->trigger();
                  // Rejecting the dialog drops the imported values.
                  EXPECT_EQ(markers(settings()), before);
              }),
              0);
    // The truncated file changes nothing; the whole one, saved, is there at the next start.
    QFile whole(file("u.opt"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(file("cut.opt"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Drops the last 40 bytes, so the file begins correctly and breaks off before its end: 1000
    // bytes would become 960. Closing it writes the rest out before the import reads it.
    cut.write(whole.readAll().chopped(40));
    cut.close();
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // Neither the export nor the rejected import reached the database.
                  EXPECT_EQ(markers(settings()), before);
                  realOptions(Form, [&](QDialog &Dialog) {
                      auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                      // Cleared so that the first entry is the import's box. If no box comes,
                      // value(0) gives an empty prompt and the comparison fails instead of reading
                      // past the end.
                      prompt.Shown.clear();
                      EXPECT_FALSE(f.ImportFrom(file("cut.opt")));
                      EXPECT_EQ(prompt.Shown.value(0).Text,
                                QStringLiteral("The program in counted an error while importing the file, try another file."));
                      // Saving after the refused import is the real test: had the dialog taken
                      // over part of the file, that part would now be applied.
                      f.Save();
                      return f.result();
                  });
                  Form.MenuAction(QStringLiteral("acUserOptions"))->trigger();
                  EXPECT_EQ(markers(settings()), before);
                  // A new runner for the same command, this time with the whole file and a save.
                  realOptions(Form, [&](QDialog &Dialog) {
                      auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                      EXPECT_TRUE(f.ImportFrom(file("u.opt")));
                      f.Save();
                      return f.result();
                  });
                  Form.MenuAction(QStringLiteral("acUserOptions"))->trigger();
              }),
              0);
    // Read after a further log-on, so the six values have made the way through file, dialog and
    // database.
    ASSERT_EQ(start([&](TMainForm &) { EXPECT_EQ(markers(settings()), markers(marked)); }), 0);
}

// Options files of another version: one naming a property this version does not have, one in the
// older text form. Each is refused with the import box, and the settings stay as they were.
TEST_F(SettingsCommands, AnOptionsFileOfAnotherVersionIsRefusedAndChangesNothing)
{
    QString before;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  before = settings().GetNoteDateMask() + QString::number(settings().GetColorError());
                  // Starts from a file this program writes itself, so the name changed below is
                  // the only difference.
                  settings().SaveToFile(file("now.opt"));
                  QFile now(file("now.opt"));
                  ASSERT_TRUE(now.open(QIODevice::ReadOnly));
                  QByteArray renamed = now.readAll();
                  // The byte 0x0A is 10, the length of the name that follows. The literal is split
                  // because the C of the name is a hex digit and would otherwise become part of
                  // the escape. If the name were not found, the replacement would do nothing,
                  // hence the assertion.
                  ASSERT_TRUE(renamed.contains("\x0A" "ColorError"));
                  // The new name also has ten letters, so the length byte still fits and the file
                  // stays readable up to the unknown name.
                  renamed.replace("\x0A" "ColorError", "\x0A" "ColourErro");
                  QFile newer(file("newer.opt"));
                  ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
                  newer.write(renamed);
                  newer.close();
                  QFile older(file("older.opt"));
                  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
                  // The text form, with the same two properties that the case compares.
                  older.write("object TUserSettings\r\nColorError=255\r\nNoteDateMask=#1\r\nend\r\n");
                  older.close();
                  realOptions(Form, [&](QDialog &Dialog) {
                      auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                      for (const char *name : {"newer.opt", "older.opt"}) {
                          // Each file must bring up its own box, so the one from the previous file
                          // is removed first.
                          prompt.Shown.clear();
                          EXPECT_FALSE(f.ImportFrom(file(name))) << name;
                          EXPECT_EQ(prompt.Shown.value(0).Text,
                                    QStringLiteral("The program in counted an error while importing the file, try another file."))
                              << name;
                      }
                      // Saved after both refusals, so anything the dialog had kept from the files
                      // would be applied.
                      f.Save();
                      return f.result();
                  });
                  Form.MenuAction(QStringLiteral("acUserOptions"))->trigger();
                  // Marks the settings as changed so that the log-off writes them; otherwise an
                  // unwanted change might stay in memory and the next start would not show it.
                  keep();
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &) {
                  EXPECT_EQ(settings().GetNoteDateMask() + QString::number(settings().GetColorError()), before);
              }),
              0);
}

TEST_F(SettingsCommands, TheDefaultSettingsAreStoredAndReadAgainAtTheNextLogOn)
{
    // Sets the interval by keyboard and saves. Home goes to the lower end and each Right adds 10,
    // so 70 takes seven presses and 110 takes eleven. Seconds has to be a multiple of 10, as the
    // division drops the rest.
    const auto typeInto = [](QDialog &Dialog, int Seconds) {
        auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
        f.show();
        // The menu command must open the dialog on the default settings and not on those of the
        // active user.
        EXPECT_TRUE(f.DefaultMode());
        f.SelectPage(2);
        auto *slider = f.Page(2)->findChild<QSlider *>(QStringLiteral("RefreshInterval"));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Home);
        for (int i = 0; i < Seconds / 10; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        f.Save();
        return f.result();
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  realOptions(Form, [&](QDialog &Dialog) { return typeInto(Dialog, 70); });
                  Form.MenuAction(QStringLiteral("miDefaultUserOptions"))->trigger();
                  // The default settings belong to a user with the ID -1, which has to exist once
                  // the dialog has been saved.
                  ASSERT_NE(TUserList::FindUser(-1), nullptr);
                  EXPECT_EQ(TUserList::FindUser(-1)->GetSettings()->GetBehaviour()->GetDBUpdate(), 70);
              }),
              0);
    // A fresh log-on reads the default user from the user database, and a second change is kept too.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TUser *defaults = TUserList::FindUser(-1);
                  ASSERT_NE(defaults, nullptr);
                  EXPECT_EQ(defaults->GetSettings()->GetBehaviour()->GetDBUpdate(), 70);
                  // Two separate objects; if they were shared, changing the defaults would change
                  // the active user as well.
                  EXPECT_NE(defaults->GetSettings(), &settings());
                  // Differs from the stored 70, so the last start can tell the second change from
                  // the first.
                  realOptions(Form, [&](QDialog &Dialog) { return typeInto(Dialog, 110); });
                  Form.MenuAction(QStringLiteral("miDefaultUserOptions"))->trigger();
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &) {
                  ASSERT_NE(TUserList::FindUser(-1), nullptr);
                  EXPECT_EQ(TUserList::FindUser(-1)->GetSettings()->GetBehaviour()->GetDBUpdate(), 110);
                  // Neither 70 nor 110 has spilled over into the logged-on user.
                  EXPECT_EQ(settings().GetBehaviour()->GetDBUpdate(), 5) << "the active user's own settings";
              }),
              0);
}

// The command runs twice within one start, because the settings are compared by address, which
// means something only while the same user list is alive.
TEST_F(SettingsCommands, TheDefaultSettingsUserIsMadeOnceAndFoundAgain)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TUserSettings *> shown;
                  for (int round = 1; round <= 2; ++round) {
                      realOptions(Form, [&](QDialog &Dialog) {
                          auto &f = dynamic_cast<TUserBasedOptionsForm &>(Dialog);
                          EXPECT_TRUE(f.DefaultMode());
                          // Notes which settings object the dialog edits in each round.
                          shown.push_back(f.Settings());
                          f.Save();
                          return f.result();
                      });
                      Form.MenuAction(QStringLiteral("miDefaultUserOptions"))->trigger();
                  }
                  // The second dialog works on the default user the first one made.
                  ASSERT_EQ(shown.size(), 2u);
                  EXPECT_EQ(shown[0], shown[1]);
                  ASSERT_NE(TUserList::FindUser(-1), nullptr);
                  EXPECT_EQ(TUserList::FindUser(-1)->GetSettings(), shown[0]);
                  EXPECT_NE(shown[0], &settings());
                  TUserList *users = TUserList::GlobalList();
                  // FindUser returns a single user and would not reveal a duplicate, so the list
                  // is counted through; each match adds 1.
                  int defaults = 0;
                  for (int i = 0; i < users->GetCount(); ++i)
                      defaults += users->GetItems(i)->GetID() == -1;
                  EXPECT_EQ(defaults, 1);
              }),
              0);
}

} // namespace
} // namespace kv::test
