// The drawing view of the program's main window over the stored tree of TTreeFixture (customer CU,
// building BU, floors F1 with the rooms R1 to R3 and F2): the drawing actions as the Drawing menu
// and the drawing page's tool bar show them, the scale menu with its input boxes, the visible-levels
// box, the calibration display, the next room without a drawing, the rooms made for a DXF layer,
// the period actions with the room texts that show the chosen period, and the rescale of the
// marked parts.
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/cad/tools/DrawingViewActions.h"
#include "app/cad/tools/FrmScaleDrawing.h"
#include "app/cad/tools/ToolPageFrames.h"
#include "app/planning/FraWorkPlanList.h"
#include "app/program/DrawingEngineInstall.h"
#include "app/program/ProgramDoors.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "app/shell/mainwindow/tests/TreeFixture.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/tests/support/DrawingSamples.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Global because the frame that counts is made by the tool manager through a factory. SetUp sets
// it back to zero for each test.
int g_assignStops = 0;

// Replaces one method and leaves the rest of the real frame in place. The override does not call
// the base, so the assign mode is counted and not ended.
class TStopCountingGridFrame : public TFrameGridManager {
public:
    using TFrameGridManager::TFrameGridManager;
    void StopAssignMode() override { ++g_assignStops; }
};

class DrawingView : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        // Messages a test has not scripted are answered with OK, so an unexpected one does not
        // leave the program waiting.
        prompt.DefaultResult = TModalResult::mrOk;
        g_assignStops = 0;
        RegisterProgramWindows();
        // Both factories, like the window registration above, are handed over before a test calls
        // start, so that the form comes up with the program's own doors and drawing module.
        installDoors = [](TMainForm &Form) { InstallProgramDoors(Form); };
        makeDrawingModule = [] { return MakeDrawingModule(); };
        // The port keeps a pointer to a member of this fixture. TearDown takes it back first,
        // before the member can go away.
        SetInputQueryPort(&input);
    }
    void TearDown() override
    {
        SetInputQueryPort(nullptr);
        TTreeFixture::TearDown();
    }
    void showDrawingPage()
    {
        QTabBar *tabs = form->PageControl_Data()->tabBar();
        // The tab is found by the page's name, not by a fixed position, so the helper survives a
        // change in the order of the pages.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form->PageControl_Data()->indexOf(form->Page(QStringLiteral("TabSheet_CAD")))).center());
        ASSERT_TRUE(form->IsDrawingActive());
        form->activateWindow();
        // The tests send Escape and Insert as keys, and Qt gives window shortcuts only to the
        // active window. A failed ASSERT in this helper ends the helper, not the test that called
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::qWait(20);
    }
    // Clicks the node of Level in the tree, as a person selects a level.
    void clickLevel(TLevel *Level)
    {
        QTreeView *tree = form->MainTree();
        // The node has to be scrolled into view first, as visualRect gives a place outside the
        // viewport for a node that is scrolled away and the click would miss.
        tree->scrollTo(index(Level));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index(Level)).center());
        QTest::qWait(10);
    }
    // The Drawing menu opened (its states brought up to date), then closed; Name's state in it.
    bool enabledInMenu(const char *Name)
    {
        QMenu *menu = menus::SubMenu(form->menuBar(), "miDrawing");
        // popup returns at once, unlike exec, so the state can be read while the menu is open.
        // Opening it is what brings the actions up to date, so tests also call this before they
        // read an action's text or visibility.
        menu->popup(form->geometry().center());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const bool on = item(Name)->isEnabled();
        menu->close();
        return on;
    }
    QAction *item(const char *Name) const { return form->MenuAction(QString::fromLatin1(Name)); }
    template <class W> W *control(const char *Name) const { return form->findChild<W *>(QString::fromLatin1(Name)); }
    // A click on the drawing page's tool button of the action.
    void clickTool(const char *Action)
    {
        auto *bar = control<QToolBar>("CADToolBar01");
        ASSERT_NE(bar, nullptr);
        // widgetForAction gives null for an action that is not on this bar. The checks that follow
        // tell that apart from a button that is there but disabled, on which a click would do
        // nothing without a word.
        QWidget *button = bar->widgetForAction(item(Action));
        ASSERT_NE(button, nullptr) << Action;
        ASSERT_TRUE(button->isEnabled()) << Action;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(10);
    }
    // The scale menu from the scale edit's button; a click on the item with Caption.
    void chooseScaleItem(const char *Caption)
    {
        auto *button = control<QToolButton>("sbScale");
        ASSERT_NE(button, nullptr);
        auto *menu = control<QMenu>("pmnuCAD_Scale");
        // The choice is queued before the button is clicked. It then runs in whichever event loop
        // comes next: the menu's own if the click stays inside it, otherwise the wait after the
        // click. The caption has to match the action's text exactly, including a mnemonic sign.
        QTimer::singleShot(0, [menu, Caption] {
            for (QAction *a : menu->actions())
                if (a->text() == QLatin1String(Caption))
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(50);
        // Closes the menu also when no item had the caption, so it cannot cover the window for the
        // steps that follow.
        menu->close();
    }
    // These are the active user's own settings, the ones the action rules read, so a change made
    // here shows at the next opening of the menu.
    TCADSettings &settings() const { return *TUserList::GetActiveUser()->GetSettings()->GetCAD(); }

    TScriptedInputQuery input;
};

TEST_F(DrawingView, TheDrawingActionsFollowTheModeTheLevelAndItsDrawing)
{
    // The body runs inside the started program, and start must return 0. A failed ASSERT in the
    // lambda returns from the lambda only.
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  showDrawingPage();
                  clickLevel(r1);
                  EXPECT_TRUE(enabledInMenu("acDrawMode"));
                  EXPECT_FALSE(enabledInMenu("acDrawPlusWalls")) << "selection mode";
                  clickTool("acDrawMode");
                  EXPECT_EQ(CAD_State.General, TCAD_GeneralStates::gsDraw);
                  EXPECT_TRUE(item("acDrawMode")->isChecked());
                  EXPECT_FALSE(item("acSelectMode")->isChecked());
                  EXPECT_TRUE(enabledInMenu("acDrawPlusWalls")) << "a room without drawing";
                  EXPECT_FALSE(enabledInMenu("acDrawMinusWalls")) << "nothing marked";
                  EXPECT_TRUE(enabledInMenu("acCopyDrawingToLevel")) << "a room without drawing takes a copy";

                  // The current room gets its drawing without being selected again. The next
                  // opening of the menu must notice it, because the states come from the level as
                  // it is then.
                  r1->SetDrawing(OneRoomDrawing());
                  settings().SetOneDrawing(true);
                  EXPECT_FALSE(enabledInMenu("acDrawPlusWalls")) << "OneDrawing with a drawing";
                  EXPECT_FALSE(enabledInMenu("acCopyDrawingToLevel"));
                  settings().SetOneDrawing(false);
                  EXPECT_TRUE(enabledInMenu("acDrawPlusWalls")) << "OneDrawing off";

                  // Walls on: the tool button is down and the engine draws; Escape ends it.
                  clickTool("acDrawPlusWalls");
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsDrawAdd);
                  EXPECT_TRUE(item("acDrawPlusWalls")->isChecked());
                  EXPECT_FALSE(enabledInMenu("acDrawPlusWalls")) << "a tool half way";
                  EXPECT_FALSE(enabledInMenu("acSelectMode"));
                  EXPECT_TRUE(item("acCloseObject")->isVisible()) << "Escape closes the walls";
                  // The key goes to the tree, not to the drawing, so it has to work as a shortcut
                  // of the window while walls are drawn.
                  QTest::keyClick(Form.MainTree(), Qt::Key_Escape);
                  QTest::qWait(10);
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsNone);
                  EXPECT_FALSE(enabledInMenu("acCloseObject"));
                  EXPECT_FALSE(item("acCloseObject")->isVisible());

                  // A locked floor locks its rooms: the command refuses as well as the update.
                  floor1->SetLockState(true);
                  EXPECT_FALSE(enabledInMenu("acDrawPlusWalls")) << "a locked parent";
                  // Enabled by hand because trigger does nothing on a disabled action. This way
                  // the command really starts and has to refuse the locked level by itself.
                  item("acDrawPlusWalls")->setEnabled(true);
                  item("acDrawPlusWalls")->trigger();
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsNone) << "the command step asks the rule again";
                  // Unlocked again, so that the last check fails the action for the selection mode
                  // and not for the lock.
                  floor1->SetLockState(false);

                  clickTool("acSelectMode");
                  EXPECT_EQ(CAD_State.General, TCAD_GeneralStates::gsSelect);
                  EXPECT_FALSE(enabledInMenu("acDrawPlusWalls"));
              }),
              0);
}

// "Scale Marked Drawing Parts" on a marked room of 10 x 5 m: the dialog opens over its 50 m², 200 %
// typed and OK stretch the room to twice its sides with its bottom-left corner in place.
TEST_F(DrawingView, ScaleMarkedDrawingPartsStretchesTheMarkedRoomByTheDialogsFactor)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  auto drawing = OneRoomDrawing();
                  TCAD_CADObjectRec &o = drawing->Objects[0];
                  // The sample drawing gets its areas calculated here, since the dialog is
                  // expected to open with 50.00 for the walls of 1000 by 500 units, that is 10 by
                  // 5 m.
                  CalcObjectArea(o.Walls, o.MinusWalls, o.AreaBrutto, o.AreaNetto, o.Circumference, drawing->Quality);
                  CAD_ReinitializeCADPtr(drawing.get());
                  // The level takes the drawing over and the local pointer is empty from here on,
                  // so later reads go through r1->GetDrawing().
                  r1->SetDrawing(std::move(drawing));
                  showDrawingPage();
                  clickLevel(r1);
                  clickTool("acDrawMode");
                  EXPECT_FALSE(enabledInMenu("acScaleDrawing")) << "nothing marked";
                  // The walls are marked directly in the engine, without the mouse, so their
                  // bounds are recalculated by the call that follows.
                  CAD_Mark({r1, TCAD_ObjType::otWalls, 0, 50, 0, false});
                  CAD_RecalcMarkedBounds();
                  ASSERT_TRUE(enabledInMenu("acScaleDrawing"));

                  QString currentArea;
                  // The dialog is modal and the trigger below does not return until it closes, so
                  // its answers have to be queued beforehand. That also makes it sound to write to
                  // currentArea by reference.
                  QTimer::singleShot(0, [&] {
                      auto *dialog = qobject_cast<TFormScaleDrawing *>(QApplication::activeModalWidget());
                      if (!dialog) {
                          // If some other modal window came up, it is closed so that the test
                          // fails with a message and does not hang.
                          if (QWidget *other = QApplication::activeModalWidget())
                              other->close();
                          ADD_FAILURE() << "no rescale dialog";
                          return;
                      }
                      auto *area = dialog->findChild<QLineEdit *>(QStringLiteral("neCurrentArea1"));
                      auto *percent = dialog->findChild<QLineEdit *>(QStringLiteral("neProcentage"));
                      // If a field is missing, OK is still pressed to let the program go on;
                      // currentArea then stays empty and the check after the dialog fails.
                      if (area && percent) {
                          currentArea = area->text();
                          percent->setFocus();
                          // The proposed percentage is selected so that the typing replaces it and
                          // does not add digits to it.
                          percent->selectAll();
                          QTest::keyClicks(percent, QStringLiteral("200"));
                      }
                      QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
                  });
                  item("acScaleDrawing")->trigger();
                  EXPECT_EQ(currentArea, QStringLiteral("50.00"));
                  const TCAD_BasePtInfoTblRec &walls = r1->GetDrawing()->Objects[0].Walls;
                  ASSERT_EQ(walls.Count, 4);
                  const std::vector<TCAD_XYRec> expected = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
                  for (int i = 0; i < 4; ++i)
                      EXPECT_EQ(walls.Points[std::size_t(i)].Pt, expected[std::size_t(i)]) << i;
                  // The factor applies to lengths, so the area grows with its square: 50 m² times
                  // 2 times 2 is 200 m².
                  EXPECT_NEAR(r1->GetDrawing()->Objects[0].AreaNetto, 200, 1e-9);
              }),
              0);
}

// "Create New Room" (Insert on the drawing page in drawing mode): the level dialog proposes the next
// free ID and "??"; the room made is a sibling of the current room, numbered by its ID, selected,
// and the walls are drawn next. The next room's proposal follows the last one made.
TEST_F(DrawingView, CreateNewRoomMakesASiblingAndStartsItsWalls)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  // With steps of 1 the number derived from an ID is the ID itself, which is what
                  // the comparison of GetUserNumber and GetUserID below rests on.
                  TUserList::GetActiveUser()->GetSettings()->SetAutomaticIDSteps(1);
                  TLevel *r3 = room(floor1, QStringLiteral("R3"));
                  showDrawingPage();
                  clickLevel(r3);
                  clickTool("acDrawMode");
                  QStringList proposed;
                  // Answers the level dialog once its own exec shows it.
                  const auto answer = [&](const QString &Name) {
                      // A repeating timer is used because the dialog appears only after the key
                      // press that follows this call, and at no fixed moment. The form is its
                      // parent and frees it should it never fire to the end.
                      auto *poll = new QTimer(&Form);
                      poll->setInterval(10);
                      // poll and Name are copied into the inner lambda, since they are locals of
                      // answer and gone by the first tick. The list of proposals is taken by
                      // reference and outlives the timer.
                      QObject::connect(poll, &QTimer::timeout, poll, [&, poll, Name] {
                          QWidget *dialog = QApplication::activeModalWidget();
                          if (!dialog || !dialog->isVisible())
                              return;
                          // Stopped before the typing, so that a tick arriving during the key and
                          // mouse events cannot answer the dialog a second time.
                          poll->stop();
                          poll->deleteLater();
                          auto *id = dialog->findChild<QLineEdit *>(QStringLiteral("edtID"));
                          auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("edtName"));
                          auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOK"));
                          if (!id || !name || !ok) {
                              ADD_FAILURE() << "not the level dialog";
                              // Rejecting an unknown dialog lets its exec return and the test end
                              // with a failure.
                              if (auto *d = qobject_cast<QDialog *>(dialog))
                                  d->reject();
                              return;
                          }
                          // The ID is noted and left as proposed; just the name is typed over. The
                          // room made must then carry this very ID.
                          proposed << id->text();
                          EXPECT_EQ(name->text(), "??");
                          name->selectAll();
                          QTest::keyClicks(name, Name);
                          QTest::mouseClick(ok, Qt::LeftButton);
                      });
                      poll->start();
                  };
                  EXPECT_TRUE(enabledInMenu("acCreateNewDrawingLevel"));
                  answer(QStringLiteral("Kitchen"));
                  QTest::keyClick(Form.MainTree(), Qt::Key_Insert);
                  QTest::qWait(20);
                  TLevel *kitchen = Form.GetCurrentLevel();
                  // ASSERT, because the lines below use the pointer, and a room that was not made
                  // would leave R3 current.
                  ASSERT_TRUE(kitchen && kitchen != r3);
                  EXPECT_EQ(kitchen->GetText(), "Kitchen");
                  EXPECT_EQ(kitchen->GetParentLevel(), floor1) << "a sibling of the room";
                  EXPECT_EQ(kitchen->GetLevelType(), TLevelType::ltRoom);
                  ASSERT_EQ(proposed.size(), 1);
                  EXPECT_FALSE(proposed[0].isEmpty());
                  EXPECT_EQ(kitchen->GetUserID(), proposed[0]);
                  EXPECT_EQ(kitchen->GetUserNumber(), kitchen->GetUserID());
                  EXPECT_EQ(CAD_State.General, TCAD_GeneralStates::gsDraw);
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsDrawAdd) << "the walls come next";

                  // Ends the walls of the new room without drawing them. The room itself stays and
                  // stays selected, and a further room can be made from it.
                  QTest::keyClick(Form.MainTree(), Qt::Key_Escape);
                  QTest::qWait(10);
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsNone);
                  EXPECT_EQ(Form.GetCurrentLevel(), kitchen);
                  EXPECT_TRUE(enabledInMenu("acCreateNewDrawingLevel"));
                  answer(QStringLiteral("Store"));
                  // The first level dialog may have left another window active, and Insert would
                  // then not reach the form.
                  Form.activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
                  QTest::keyClick(Form.MainTree(), Qt::Key_Insert);
                  QTest::qWait(20);
                  ASSERT_EQ(proposed.size(), 2);
                  // The dialog opens from the room just made, whose ID is now taken, so the same
                  // proposal again would be a duplicate.
                  EXPECT_NE(proposed[1], proposed[0]) << "after the last room made";
                  EXPECT_EQ(Form.GetCurrentLevel()->GetText(), "Store");
              }),
              0);
}

TEST_F(DrawingView, TheScaleMenuTakesScalesAndLengthsInRange)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  showDrawingPage();
                  clickLevel(floor1);
                  auto *scale = control<QLineEdit>("edScale");
                  ASSERT_NE(scale, nullptr);
                  EXPECT_EQ(scale->text(), "1:100");

                  struct TCase {
                      const char *Typed, *Shown, *Message;
                  };
                  // The rows run in this order on one form, so a refused or unreadable entry is
                  // checked against the scale the earlier rows left: 24, 5001 and "abc" leave
                  // 1:100, then 25 and 5000 are taken, both limits included.
                  for (const TCase &c : {TCase{"24", "1:100", "Scale must be between 1:25 and 1:5000"},
                                         {"5001", "1:100", "Scale must be between 1:25 and 1:5000"},
                                         {"abc", "1:100", nullptr},
                                         {"25", "1:25", nullptr},
                                         {"5000", "1:5000", nullptr}}) {
                      prompt.Shown.clear();
                      input.Answers = {QString::fromLatin1(c.Typed)};
                      chooseScaleItem("Other Scale");
                      ASSERT_EQ(input.Asked.size(), 1) << c.Typed;
                      EXPECT_EQ(input.Asked.front().Caption, "Input new scale");
                      // Cleared by hand so that the next row again counts exactly one question.
                      input.Asked.clear();
                      EXPECT_EQ(scale->text(), QString::fromLatin1(c.Shown)) << c.Typed;
                      if (c.Message) {
                          ASSERT_EQ(prompt.Shown.size(), 1) << c.Typed;
                          EXPECT_EQ(prompt.Shown.front().Text, QString::fromLatin1(c.Message));
                          EXPECT_EQ(prompt.Shown.front().Caption, "Error in scale");
                      } else {
                          EXPECT_TRUE(prompt.Shown.isEmpty()) << c.Typed;
                      }
                  }
                  // A fixed scale from the menu needs no input box. It has to arrive in the edit
                  // and in the engine's digitizer alike.
                  chooseScaleItem("1:250");
                  EXPECT_EQ(scale->text(), "1:250");
                  EXPECT_EQ(CAD_Engine().Digitizer.DrawingScale, 250);

                  // The calculated length: 0 or nothing does nothing, 5 cm is refused, 120 cm starts the scale calculation.
                  for (const char *typed : {"0", ""}) {
                      prompt.Shown.clear();
                      input.Answers = {QString::fromLatin1(typed)};
                      chooseScaleItem("Calculate Scale");
                      EXPECT_TRUE(prompt.Shown.isEmpty()) << typed;
                      EXPECT_NE(CAD_State.General, TCAD_GeneralStates::gsCalcScale) << typed;
                  }
                  // The last pass of the loop left the list of messages empty, so the one message
                  // counted below belongs to this entry.
                  input.Answers = {QStringLiteral("5")};
                  chooseScaleItem("Calculate Scale");
                  ASSERT_EQ(prompt.Shown.size(), 1);
                  EXPECT_EQ(prompt.Shown.front().Text, "New calculated length must be between 10 and 10000 cm.");
                  input.Answers = {QStringLiteral("120")};
                  chooseScaleItem("Calculate Scale");
                  EXPECT_EQ(CAD_State.General, TCAD_GeneralStates::gsCalcScale);
              }),
              0);
}

TEST_F(DrawingView, TheVisibleLevelsBoxStoresTheCodeAndCustomersEndAssignMode)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  auto *door = dynamic_cast<TDrawingToolsDoor *>(Form.Doors().DrawingTools.get());
                  ASSERT_NE(door, nullptr);
                  // The factory is replaced before the tool pages are first asked for; a grid
                  // frame made earlier would not count its calls.
                  door->Tools().MakeGridFrame = [](QWidget *Parent) { return new TStopCountingGridFrame(Parent); };
                  showDrawingPage();
                  clickLevel(floor1);
                  // Brings in the tool page for the patterns before the box is used, so that there
                  // is a grid frame to receive the call.
                  item("acDefinePatterns")->trigger();
                  auto *box = control<QComboBox>("cbCADShowLevels");
                  ASSERT_NE(box, nullptr);
                  EXPECT_EQ(box->currentText(), "Floor") << "the setting's start value, 12";

                  const auto choose = [&](int Index) {
                      box->setFocus();
                      QTest::mouseClick(box, Qt::LeftButton);
                      QTest::qWait(20);
                      // Home puts the list on its first row whatever was chosen before, so Index
                      // presses of Down reach row Index.
                      QTest::keyClick(box->view(), Qt::Key_Home);
                      for (int i = 0; i < Index; ++i)
                          QTest::keyClick(box->view(), Qt::Key_Down);
                      QTest::keyClick(box->view(), Qt::Key_Return);
                      QTest::qWait(20);
                  };
                  choose(4);
                  // Row 4 stores code 15 and row 0 code 3, the same pairs the view rules give.
                  // Choosing row 4 must leave the assign mode alone, so the count is still zero
                  // before row 0 is chosen.
                  EXPECT_EQ(int(settings().GetShowLevelType()), 15);
                  EXPECT_TRUE(item("acVLRoom")->isChecked() || enabledInMenu("acVLRoom"));
                  EXPECT_EQ(g_assignStops, 0);
                  choose(0);
                  EXPECT_EQ(int(settings().GetShowLevelType()), 3);
                  EXPECT_EQ(g_assignStops, 1) << "Customers ends the grid assign mode";
                  // After a choice the focus goes back to the tree, so keys pressed next do not
                  // change the box again.
                  EXPECT_TRUE(Form.MainTree()->hasFocus());

                  // The menu's level actions set the box from the code.
                  item("acVLBuilding")->trigger();
                  EXPECT_EQ(box->currentText(), "Building");
                  EXPECT_EQ(int(settings().GetShowLevelType()), 9);
              }),
              0);
}

TEST_F(DrawingView, CalibrationShowsTheShorterTurnAndNextRoomSkipsDrawnLevels)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  // R2 is the room that the walk below has to pass over.
                  room(floor1, QStringLiteral("R2"))->SetDrawing(OneRoomDrawing());
                  showDrawingPage();
                  clickLevel(floor1);
                  // The angle is set in the engine directly, which updates no display. Opening the
                  // menu in the next line does that, so it has to come before the texts are read:
                  // 350 - 360 gives -10.
                  CAD_Engine().Digitizer.CalibrationAngle = 350;
                  EXPECT_TRUE(enabledInMenu("acResetCalibrate"));
                  EXPECT_EQ(item("acSetCalibrate")->text(), "Set Calibration [-10.00]");
                  EXPECT_EQ(control<QLabel>("pnCalibrateVal")->text(), "-10.00");
                  CAD_Engine().Digitizer.CalibrationAngle = 45.25;
                  // Called for its effect of refreshing the display; the state it returns is not
                  // needed.
                  enabledInMenu("acSetCalibrate");
                  EXPECT_EQ(control<QLabel>("pnCalibrateVal")->text(), "45.3");
                  CAD_Engine().Digitizer.CalibrationAngle = 0;
                  EXPECT_FALSE(enabledInMenu("acResetCalibrate"));

                  // Next room: from R1 over the drawn R2 to R3, then to F2; at the end the draw
                  // sub-state ends and F2 stays selected.
                  clickLevel(room(floor1, QStringLiteral("R1")));
                  clickTool("acDrawMode");
                  // Drawing mode with the sub-state of copying a drawing, the one draw sub-state
                  // that the view rules show leaving the next object enabled.
                  Form.Doors().Drawing->SetCADStateVars(2, 9);
                  ASSERT_TRUE(enabledInMenu("acNextObject"));
                  item("acNextObject")->trigger();
                  EXPECT_EQ(Form.GetCurrentLevel(), room(floor1, QStringLiteral("R3")));
                  item("acNextObject")->trigger();
                  EXPECT_EQ(Form.GetCurrentLevel(), floor2);
                  // Moving from level to level keeps the copying going, so one drawing can be
                  // given to several levels in a row.
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsCopyDrawing);
                  item("acNextObject")->trigger();
                  EXPECT_EQ(Form.GetCurrentLevel(), floor2) << "the selection stays";
                  EXPECT_EQ(CAD_State.Draw, TCAD_DrawStates::dsNone);
                  EXPECT_EQ(CAD_State.General, TCAD_GeneralStates::gsDraw);
                  // Going back works from the same selection once the copying has ended: F2 leads
                  // to R3, which still has no drawing.
                  item("acPreviousObject")->trigger();
                  EXPECT_EQ(Form.GetCurrentLevel(), room(floor1, QStringLiteral("R3")));
              }),
              0);
}

TEST_F(DrawingView, RoomsForADXFLayerGetFreeIDsInTheAutomaticSteps)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  TDrawingViewActions *view = TDrawingViewActions::Of(Form);
                  ASSERT_NE(view, nullptr);
                  TUserSettings *user = TUserList::GetActiveUser()->GetSettings();
                  struct TCase {
                      int Steps;
                      QStringList IDs, Numbers;
                  };
                  // Both rows add to the same floor, so the second goes on after the first: 10, 20
                  // and 30 are taken and 40 comes next. A step of 0 counts as 10, and the number
                  // is the ID divided by the step, 40 / 10 = 4.
                  for (const TCase &c : {TCase{10, {"10", "20", "30"}, {"1", "2", "3"}}, TCase{0, {"40", "50"}, {"4", "5"}}}) {
                      user->SetAutomaticIDSteps(c.Steps);
                      clickLevel(floor2);
                      const std::vector<TLevel *> rooms = view->AddNewRooms(QStringLiteral("WALLS"), int(c.IDs.size()));
                      // ASSERT, because the loop below indexes the result by the number of
                      // expected IDs.
                      ASSERT_EQ(rooms.size(), std::size_t(c.IDs.size()));
                      EXPECT_EQ(Form.GetNewLevelType(), TLevelType::ltFloor) << "the current level's type again";
                      // The mode for making rooms is over when the call returns; left on, it would
                      // affect the work that follows.
                      EXPECT_FALSE(CAD_Engine().MakeRoomsMode);
                      for (int i = 0; i < c.IDs.size(); ++i) {
                          EXPECT_EQ(rooms[i]->GetParentLevel(), floor2);
                          EXPECT_EQ(rooms[i]->GetLevelType(), TLevelType::ltRoom);
                          EXPECT_EQ(rooms[i]->GetUserID(), c.IDs[i]);
                          EXPECT_EQ(rooms[i]->GetUserNumber(), c.Numbers[i]);
                          // The text carries the layer's name and a counter that starts at 1 in
                          // each call, while the IDs run on from call to call.
                          EXPECT_EQ(rooms[i]->GetText(), QStringLiteral("#ZVR#WALLS#%1").arg(i + 1));
                      }
                  }
                  // A basis model dropped on the floor makes one room of it in the same steps.
                  user->SetAutomaticIDSteps(10);
                  clickLevel(floor2);
                  TOwned<TBasisModel> model = MakeOwned<TBasisModel>();
                  model->SetText(QStringLiteral("Office"));
                  TLevel *office = view->AddLevelFromBasisModel(model.get());
                  ASSERT_NE(office, nullptr);
                  EXPECT_EQ(office->GetParentLevel(), floor2);
                  // The two rows above used the IDs up to 50, so the next free one in steps of 10
                  // is 60 and its number 6.
                  EXPECT_EQ(office->GetUserID(), "60");
                  EXPECT_EQ(office->GetUserNumber(), "6");
                  EXPECT_EQ(office->GetBasisModel(), model.get());
                  EXPECT_EQ(Form.GetNewLevelType(), TLevelType::ltFloor);
                  // The room stays in the tree and refers to a model that is a local of this
                  // lambda, so the link is cut before the model is destroyed.
                  office->SetNewBasisModel(nullptr);
              }),
              0);
}

// The period actions in "S&elect Period": the chosen one alone is checked, the grid display shows
// its period, and the room texts that show the shown period's values are painted for it.
TEST_F(DrawingView, ChoosingAPeriodRepaintsTheRoomTextsForIt)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  auto drawing = OneRoomDrawing();
                  TCAD_CADObjectRec &o = drawing->Objects.front();
                  // The object and the drawing get the same bounds by hand, the 1000 by 500 units
                  // of the room, and the text anchor below lies within them.
                  o.MinX = drawing->MinX = 0, o.MinY = drawing->MinY = 0, o.MaxX = drawing->MaxX = 1000, o.MaxY = drawing->MaxY = 500;
                  o.Texts.Anchor.PointType = TCAD_PointType::ptTextAnchor;
                  o.Texts.Anchor.Pt = {100, 450};
                  TCAD_TxtRec t;
                  t.Pos.PointType = TCAD_PointType::ptText;
                  t.TextRef = TCAD_TextRefType::trAvgDailyTimeTotalActualPeriod;
                  t.FontName = QStringLiteral("Arial");
                  t.FontSize = 28;
                  t.Frame.BrushStyle = TBrushStyle::bsSolid;
                  // The colour value has blue in its high byte and red in its low one, so 0x00FFFF
                  // is red and green at full: the yellow that textPixels counts.
                  t.Frame.BrushColor = 0x00FFFF;
                  o.Texts.Texts.push_back(t);
                  o.Texts.Count = 1;
                  r1->SetDrawing(std::move(drawing));
                  flush();
                  const TPlanType plan = r1->GetActivePlanType();
                  const auto sum = [&](TPeriodType Period, double Time) {
                      r1->GetSumList()->GetOrAddSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period, plan)->SetTime(Time);
                  };
                  // The two periods get different times, 7300 and 500. With equal ones the text
                  // would look the same and the pictures could not tell whether the period
                  // changed.
                  sum(TPeriodType::ptPeriod1, 7300);
                  sum(TPeriodType::ptPeriodic1, 500);

                  showDrawingPage();
                  clickLevel(floor1);
                  QTest::qWait(50);
                  auto *viewport = form->findChild<QWidget *>(QStringLiteral("CAD_Viewport"));
                  ASSERT_NE(viewport, nullptr);
                  const QImage period1 = viewport->grab().toImage();
                  const auto textPixels = [](const QImage &Image) {
                      int yellow = 0;
                      for (int y = 0; y < Image.height(); ++y)
                          for (int x = 0; x < Image.width(); ++x)
                              yellow += Image.pixel(x, y) == qRgb(255, 255, 0) ? 1 : 0;
                      return yellow;
                  };
                  // Makes sure that the text box is in the picture at all. Without it the later
                  // comparisons would say nothing about the text.
                  ASSERT_GT(textPixels(period1), 50) << "the room's text box is painted";

                  QMenu *periods = Form.ActivePeriodMenu();
                  const auto choose = [&](const char *Name) {
                      periods->popup(Form.geometry().center());
                      ASSERT_TRUE(QTest::qWaitForWindowExposed(periods));
                      QAction *a = item(Name);
                      ASSERT_TRUE(a->isEnabled()) << Name;
                      // A click at the action's place in the open menu, where trigger would skip
                      // the menu; this also needs the action to be listed in it.
                      QTest::mouseClick(periods, Qt::LeftButton, {}, periods->actionGeometry(a).center());
                      QTest::qWait(50);
                  };
                  choose("acPeriod4");
                  // The fourth action stands for shown period 7, which the grid manager knows as
                  // ptPeriodic1, so the action's number is not the period's code.
                  EXPECT_EQ(Form.GetShownDrawingPeriod(), 7);
                  EXPECT_EQ(Form.Doors().DrawingTools->GridManager()->PeriodType, TPeriodType::ptPeriodic1);
                  int checked = 0;
                  for (QAction *a : periods->actions())
                      checked += a->isChecked() ? 1 : 0;
                  EXPECT_EQ(checked, 1);
                  const QImage periodic1 = viewport->grab().toImage();
                  // The pictures differ although level and view are unchanged, so the drawing was
                  // repainted with the sum of the other period.
                  EXPECT_NE(periodic1, period1) << "the text shows the periodic-1 time";

                  choose("acPeriod1");
                  EXPECT_EQ(Form.GetShownDrawingPeriod(), 1);
                  // The whole picture has to be equal to the first one, pixel by pixel, so nothing
                  // of the other period may remain.
                  EXPECT_EQ(viewport->grab().toImage(), period1) << "back to the period-1 time";
              }),
              0);
}

// The "Work Plans" tab of the Plans page holds the work-plan list frame, shown on the page with the
// customer's plans.
TEST_F(DrawingView, TheWorkPlansTabShowsTheWorkPlanList)
{
    ASSERT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  // Add returns a more general type, and the cast relies on the customer's work
                  // plan list holding work plans.
                  auto *plan = static_cast<TWorkPlan *>(static_cast<TCustomer *>(customer)->GetWorkPlanList()->Add());
                  plan->SetUserID(QStringLiteral("WP1"));
                  plan->SetPlanType(TPlanType::ptPlanType0);
                  flush();
                  clickLevel(customer);
                  QTabBar *tabs = Form.PageControl_Data()->tabBar();
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Form.PageControl_Data()->indexOf(Form.Page(QStringLiteral("tsPlans")))).center());
                  QTest::qWait(50);
                  // Looked up by its type, without a name, so the test relies on the form holding
                  // one frame of this kind.
                  auto *frame = Form.findChild<TFrameWorkPlanList *>();
                  ASSERT_NE(frame, nullptr);
                  EXPECT_TRUE(frame->isVisible());
                  // A frame that was made but not laid out on the page would still have a small
                  // start size, so visibility alone would not be enough.
                  EXPECT_GT(frame->width(), 100);
                  ASSERT_EQ(frame->lvList->topLevelItemCount(), 1);
                  EXPECT_EQ(frame->lvList->topLevelItem(0)->text(0), "WP1");
                  EXPECT_EQ(frame->lvList->topLevelItem(0)->text(2), "0");
                  EXPECT_TRUE(frame->btnAssignment->isVisible());
                  // The list's own buttons stay free above the frame's additions.
                  for (QPushButton *own : {frame->btnNew, frame->btnEdit, frame->btnDelete})
                      if (own->isVisible())
                          EXPECT_LT(own->mapTo(frame, QPoint(0, own->height())).y(), frame->btnAssignment->mapTo(frame, QPoint(0, 0)).y())
                              << own->text().toStdString();
              }),
              0);
}

} // namespace
} // namespace kv::test
