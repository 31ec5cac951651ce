// "External drawings ..." of the program's main window over the stored tree of TTreeFixture: the
// window opens modally on the focused floor, imports the underlay DXF, and "Make rooms from DXF" on
// its WALLS layer makes the rooms under the floor through the drawing view and fills them from the
// layer's closed polylines; a failing creation says so.

#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/tools/DrawingViewActions.h"
#include "app/cad/tools/FrmExternalDrawing.h"
#include "app/program/DrawingEngineInstall.h"
#include "app/program/ProgramDoors.h"
#include "app/shell/mainwindow/tests/TreeFixture.h"
#include "domain/drawings/CADTypes.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "platform/tests/support/TestPaths.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

namespace kv::test {
namespace {

class ExternalDrawingsRoad : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        RegisterProgramWindows();
        installDoors = [](TMainForm &Form) { InstallProgramDoors(Form); };
        makeDrawingModule = [] { return MakeDrawingModule(); };
    }
    void clickLevel(TLevel *Level)
    {
        QTreeView *tree = form->MainTree();
        tree->scrollTo(index(Level));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index(Level)).center());
        QTest::qWait(10);
    }
    // Runs Steps on the external-drawing window once "External drawings ..." shows it.
    void openWindow(const std::function<void(TFormExternalDrawing &)> &Steps)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto *window = qobject_cast<TFormExternalDrawing *>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ran = true;
            Steps(*window);
            window->close();
        });
        form->MenuAction(QStringLiteral("acExternalDrawings"))->trigger();
        EXPECT_TRUE(ran);
    }
    // The length of the drawing stored for the level row OID (0: none).
    int storedDrawingSize(std::int32_t OID)
    {
        TSqliteStatement s(db(), QStringLiteral("SELECT length(\"CAD\") FROM \"Levels\" WHERE \"IDX\" = %1").arg(OID));
        return s.Step() ? int(s.ColumnInt64(0)) : 0;
    }
    QStringList roomTexts(TLevel *Level)
    {
        QStringList texts;
        for (int i = 0; i < Level->GetLevelList()->GetCount(); ++i)
            texts << Level->GetLevelList()->GetItems(i)->GetText();
        return texts;
    }
};

TEST_F(ExternalDrawingsRoad, TheWallsLayerGivesARoomUnderTheFloorAndAFailureIsShown)
{
    const QString underlay = SourcePath(QStringLiteral("app/cad/engine/tests/data/underlay.dxf"));
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  clickLevel(floor2);
                  ASSERT_EQ(Form.GetCurrentLevel(), floor2);
                  openWindow([&](TFormExternalDrawing &Window) {
                      Window.ChooseFile = [&] { return underlay; };
                      QTest::mouseClick(Window.ToolBar1->widgetForAction(Window.acImport), Qt::LeftButton);
                      QTreeWidget &layers = *Window.lvLayers;
                      ASSERT_GE(layers.topLevelItemCount(), 2);
                      EXPECT_EQ(layers.topLevelItem(1)->text(1), QStringLiteral("WALLS - (1)"));
                      QTest::mouseClick(layers.viewport(), Qt::LeftButton, {}, layers.visualItemRect(layers.topLevelItem(1)).center());
                      ASSERT_TRUE(Window.acMakeRoomsFromDXF->isEnabled());
                      prompt.Shown.clear();
                      prompt.Answers = {TModalResult::mrYes};
                      QTest::mouseClick(Window.ToolBar1->widgetForAction(Window.acMakeRoomsFromDXF), Qt::LeftButton);
                      EXPECT_EQ(prompt.Shown.size(), 1) << "the question only, no error";
                  });
                  EXPECT_EQ(floor2->GetExternalDrawings()->GetCount(), 1);
                  // The repaint in the rooms mode gave the prepared room the 12 x 9 m outline.
                  EXPECT_EQ(roomTexts(floor2), QStringList{"DXF 1"});
                  TLevel *made = floor2->GetLevelList()->GetItems(0);
                  ASSERT_NE(made->GetDrawing(), nullptr);
                  EXPECT_EQ(made->GetDrawing()->Objects[0].Walls.Count, 4);
                  EXPECT_NEAR(made->GetAreaNetto(), 108, 1e-9);
                  EXPECT_TRUE(Form.MenuAction(QStringLiteral("acViewTransparent"))->isChecked());
                  EXPECT_FALSE(CAD_Engine().MakeRoomsMode);

                  // With no node current in the tree no room can be made: the window says so.
                  openWindow([&](TFormExternalDrawing &Window) {
                      Form.MainTree()->setCurrentIndex(QModelIndex());
                      QTreeWidget &layers = *Window.lvLayers;
                      ASSERT_GE(layers.topLevelItemCount(), 2);
                      QTest::mouseClick(layers.viewport(), Qt::LeftButton, {}, layers.visualItemRect(layers.topLevelItem(1)).center());
                      prompt.Shown.clear();
                      prompt.Answers = {TModalResult::mrYes};
                      Window.acMakeRoomsFromDXF->trigger();
                      ASSERT_EQ(prompt.Shown.size(), 2);
                      EXPECT_EQ(prompt.Shown[1].Type, TMsgDlgType::mtError);
                      EXPECT_TRUE(prompt.Shown[1].Text.contains(QStringLiteral("DXF layer: WALLS"))) << prompt.Shown[1].Text.toStdString();
                  });
                  EXPECT_EQ(roomTexts(floor2), QStringList{"DXF 1"});
              }),
              0);
}

// The command run while the Properties page is shown (the Drawing page never was) fills the room
// it makes, stored; a second run with a room left prepared by an earlier run fills exactly one
// room from the one polyline, and no later repaint of the Drawing page fills the other.
TEST_F(ExternalDrawingsRoad, TheRoomsAreFilledOnceWhateverPageIsShown)
{
    const QString underlay = SourcePath(QStringLiteral("app/cad/engine/tests/data/underlay.dxf"));
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  clickLevel(floor2);
                  ASSERT_FALSE(Form.IsDrawingActive()) << "the Properties page is shown";
                  // As in a session whose Drawing page was never shown: no back buffer to paint into.
                  const QImage buffer = std::exchange(CAD_Engine().Bitmap, QImage());
                  const auto makeRooms = [&](bool Import) {
                      openWindow([&](TFormExternalDrawing &Window) {
                          if (Import) {
                              Window.ChooseFile = [&] { return underlay; };
                              QTest::mouseClick(Window.ToolBar1->widgetForAction(Window.acImport), Qt::LeftButton);
                          }
                          QTreeWidget &layers = *Window.lvLayers;
                          ASSERT_GE(layers.topLevelItemCount(), 2);
                          ASSERT_EQ(layers.topLevelItem(1)->text(1), QStringLiteral("WALLS - (1)"));
                          QTest::mouseClick(layers.viewport(), Qt::LeftButton, {}, layers.visualItemRect(layers.topLevelItem(1)).center());
                          ASSERT_TRUE(Window.acMakeRoomsFromDXF->isEnabled());
                          prompt.Shown.clear();
                          prompt.Answers = {TModalResult::mrYes};
                          QTest::mouseClick(Window.ToolBar1->widgetForAction(Window.acMakeRoomsFromDXF), Qt::LeftButton);
                          EXPECT_EQ(prompt.Shown.size(), 1) << "the question only, no error";
                      });
                      EXPECT_FALSE(CAD_Engine().MakeRoomsMode);
                      EXPECT_FALSE(CAD_Engine().PaintSuspended);
                  };
                  makeRooms(true);
                  ASSERT_EQ(roomTexts(floor2), QStringList{"DXF 1"});
                  TLevel *first = floor2->GetLevelList()->GetItems(0);
                  EXPECT_EQ(stored(first->GetOID(), "Name"), QStringLiteral("DXF 1"));
                  EXPECT_GT(storedDrawingSize(first->GetOID()), 0);
                  EXPECT_NEAR(first->GetAreaNetto(), 108, 1e-9);

                  // The second run from the Drawing page, which repaints as the rooms are made. A room
                  // an earlier run left prepared comes first in the list.
                  QTabBar *tabs = Form.PageControl_Data()->tabBar();
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Form.PageControl_Data()->indexOf(Form.Page(QStringLiteral("TabSheet_CAD")))).center());
                  ASSERT_TRUE(Form.IsDrawingActive());
                  CAD_Engine().Bitmap = buffer;
                  clickLevel(floor2);
                  const std::vector<TLevel *> leftOver = TDrawingViewActions::Of(Form)->AddNewRooms(QStringLiteral("WALLS"), 1);
                  ASSERT_EQ(leftOver.size(), 1u);
                  TLevel *left = leftOver[0];
                  left->SetText(QStringLiteral("#ZVR#WALLS#7"));
                  flush();
                  const int floorDrawing = storedDrawingSize(floor2->GetOID());
                  clickLevel(floor2);
                  makeRooms(false);
                  QStringList texts = roomTexts(floor2);
                  texts.sort();
                  EXPECT_EQ(texts, QStringList({"#ZVR#WALLS#1", "DXF 1", "DXF 7"})) << "one polyline, one room filled";
                  EXPECT_EQ(stored(left->GetOID(), "Name"), QStringLiteral("DXF 7"));
                  // The drawing is stored in the room's own row; the floor's row keeps what it had.
                  EXPECT_GT(storedDrawingSize(left->GetOID()), 0);
                  EXPECT_EQ(storedDrawingSize(floor2->GetOID()), floorDrawing);
                  ASSERT_NE(left->GetDrawing(), nullptr);
                  EXPECT_EQ(left->GetDrawing()->Objects[0].Walls.Count, 4);

                  // A repaint of the Drawing page afterwards fills nothing more.
                  Form.RepaintDrawing(true);
                  QTest::qWait(20);
                  texts = roomTexts(floor2);
                  texts.sort();
                  EXPECT_EQ(texts, QStringList({"#ZVR#WALLS#1", "DXF 1", "DXF 7"}));
                  int filled = 0;
                  for (int i = 0; i < floor2->GetLevelList()->GetCount(); ++i)
                      filled += floor2->GetLevelList()->GetItems(i)->HasDrawing() ? 1 : 0;
                  EXPECT_EQ(filled, 2) << "two runs, two polylines, two rooms";
              }),
              0);
}

} // namespace
} // namespace kv::test
