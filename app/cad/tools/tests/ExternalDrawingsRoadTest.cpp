// "External drawings ..." of the program's main window over the stored tree of TTreeFixture: the
// window opens modally on the focused floor, imports the underlay DXF, and "Make rooms from DXF" on
// its WALLS layer makes the rooms under the floor through the drawing view and fills them from the
// layer's closed polylines; a failing creation says so.

#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/EngineState.h"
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

} // namespace
} // namespace kv::test
