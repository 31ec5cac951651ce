// The drawing page's side of the main window on the stored tree of TTreeFixture: the repaint
// requests, the information panel, the commands on the marked levels' drawings, the ruler and
// level-graphics commands, the week planning on the drawing, the view switches and the drawing
// tools' dock, with a recording drawing engine and recording drawing tools behind the doors.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/calc/UCalcRoom.h"
#include "app/properties/PropertyPages.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/tests/support/DrawingSamples.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabBar>

namespace kv::test {
namespace {

// Records each request to the drawing engine as a short text in Calls, in the order it arrives,
// while the query methods only return fields a test sets and leave no entry. Comparing the whole
// list therefore also proves that no other request came in between. Tests clear Calls just before
// the step they check.
struct TRecordingDrawing : IDrawingEngine {
    QStringList Calls;
    TCAD_GeneralStates State = TCAD_GeneralStates::gsDraw;
    TCAD_DrawStates Sub = TCAD_DrawStates::dsNone;
    bool Marked = false;
    // Here -1 means there is no single marked level graphic, while 0 is already a valid index: the
    // menu test expects acScaleLevelGraphics disabled at -1 and enabled at 0.
    int GraphicIndex = -1;
    // A forced repaint is noted with the prefix "forced ", so "forced RepaintCAD" and "RepaintCAD"
    // differ in the expected lists. The parentheses around the choice are needed because << and +
    // bind tighter than ?:.
    void Repaint(bool Forced, const QString &Reason) override { Calls << (Forced ? QStringLiteral("forced ") : QString()) + Reason; }
    void ZoomToFitAll() override { Calls << QStringLiteral("zoom all"); }
    void ZoomToFitSelected() override { Calls << QStringLiteral("zoom selected"); }
    TCAD_GeneralStates GeneralState() override { return State; }
    TCAD_DrawStates DrawState() override { return Sub; }
    // Derived from State alone; Sub plays no part. A test that changes Sub still has an engine in
    // the drawing state, as the scaling check needs.
    bool InDrawState() override { return State == TCAD_GeneralStates::gsDraw; }
    bool HasMarkedItems() override { return Marked; }
    int SelectedLevelGraphicsIndex() override { return GraphicIndex; }
    // Only notes the request and leaves State and Sub as they were. After "state 8 0" the recorder
    // still reports gsDraw, so a command under test does not change the menu states checked later.
    void SetCADStateVars(int General, int Draw) override { Calls << QStringLiteral("state %1 %2").arg(General).arg(Draw); }
    void PlaceMouseInViewport() override { Calls << QStringLiteral("mouse in"); }
    void StartRulerAction(int Hundredths) override { Calls << QStringLiteral("ruler %1").arg(Hundredths); }
    void UpdateAreaFromDrawing(TLevel *Level, bool Area, bool Circumference) override
    {
        // The two flags are written as 1 or 0, so R1 with both set gives "area R1 1 1". Level is
        // read at once and must not be null.
        Calls << QStringLiteral("area %1 %2 %3").arg(Level->GetUserID()).arg(Area).arg(Circumference);
    }
    void UpdateLevelCircumference(TLevel *Level) override { Calls << QStringLiteral("circumference ") + Level->GetUserID(); }
    void SetProfessionalMode(bool On) override { Calls << QStringLiteral("professional %1").arg(On); }
};

// Records what the main window asks of the drawing tools and answers its two questions from
// fields: whether the tool window is visible and which length the user enters. Both answers can be
// changed in the middle of a test.
struct TRecordingTools : IDrawingTools {
    int Refreshes = 0;
    bool ToolWindow = true;
    // What the user types into the level-graphics length window (none: Cancel).
    std::optional<double> Metres;
    // The drawing options' pages asked for, and the levels bound since (forced ones marked).
    std::vector<int> OptionPages;
    QStringList Bound;
    void RefreshAfterRepaint() override { ++Refreshes; }
    void ShowDrawingOptions(QWidget *, int Page) override { OptionPages.push_back(Page); }
    void BindLevel(TLevel *Level, bool Force) override
    {
        // A null level is noted as "none", so unbinding can be told from binding. A forced binding
        // of a level FL would read "FL forced".
        Bound << (Level ? Level->GetUserID() : QStringLiteral("none")) + (Force ? QStringLiteral(" forced") : QString());
    }
    bool ToolWindowVisible() override { return ToolWindow; }
    bool AskLevelGraphicsLength(QWidget *, double &Value) override
    {
        // Value is written only when a length is set. With Metres empty the caller's variable
        // keeps its content and the result is false, which is how Cancel reaches the main window.
        if (Metres)
            Value = *Metres;
        return Metres.has_value();
    }
};

// Runs the tests of the drawing commands against the two recorders. The form owns the recorders;
// the fixture keeps plain pointers to read their lists and to set their answers. The helpers go
// through menus, tabs and mouse events, so the enabling of items and the page changes take part in
// each check.
class DrawingCommands : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        // The lambda holds the fixture, not copies of its fields, so withPages is read only when
        // the doors are installed. A test may still set it after SetUp, as long as that comes
        // before start().
        installDoors = [this](TMainForm &Form) {
            if (withPages)
                InstallPropertyPages(Form);
            auto engine = std::make_unique<TRecordingDrawing>();
            // The plain pointer has to be taken before the move, because engine is null
            // afterwards. It stays usable only while the form keeps the recorder. Each
            // installation makes new recorders, so a second start() in a test begins with empty
            // lists and new pointers.
            drawing = engine.get();
            Form.Doors().Drawing = std::move(engine);
            auto tools = std::make_unique<TRecordingTools>();
            drawingTools = tools.get();
            Form.Doors().DrawingTools = std::move(tools);
        };
    }
    // Changes the page by a click on its tab, as a user does, then checks that the page really is
    // in front. The assertion leaves only this helper; the calling test goes on unless it wraps
    // the call in ASSERT_NO_FATAL_FAILURE.
    void showPage(const char *Name)
    {
        QTabBar *tabs = form->PageControl_Data()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form->PageControl_Data()->indexOf(form->Page(QString::fromLatin1(Name)))).center());
        ASSERT_EQ(form->PageControl_Data()->currentWidget(), form->Page(QString::fromLatin1(Name)));
    }
    // The Drawing menu (or a menu inside it) as it is opened: its items' states are brought up to date.
    QMenu *openMenu(const char *Item = nullptr)
    {
        // Without Item the Drawing menu itself is opened. With Item the menu hanging on that
        // action is opened directly, without passing through its parent, so Item must name an
        // action that has a submenu.
        QMenu *menu = menus::SubMenu(form->menuBar(), "miDrawing");
        if (Item)
            menu = form->MenuAction(QString::fromLatin1(Item))->menu();
        // popup() returns at once, where exec() would block the test until the menu closes. The
        // wait after it uses EXPECT and not ASSERT, because this function returns a value and
        // ASSERT works only in void functions.
        menu->popup(form->geometry().center());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return menu;
    }
    QAction *item(const char *Name) const { return form->MenuAction(QString::fromLatin1(Name)); }
    bool enabledInMenu(const char *Name, const char *Menu = nullptr)
    {
        QMenu *menu = openMenu(Menu);
        // The state is read while the menu is still open and after opening has refreshed it.
        // Asking the action without opening the menu could give the state of an earlier moment.
        const bool on = item(Name)->isEnabled();
        menu->close();
        return on;
    }
    // Clicks the item in the open menu, so a disabled item cannot be run by mistake: the assertion
    // stops the helper first. actionGeometry() is relative to the menu, which is also the widget
    // that gets the click.
    void clickInMenu(const char *Name, const char *Menu = nullptr)
    {
        QMenu *menu = openMenu(Menu);
        QAction *a = item(Name);
        ASSERT_TRUE(a->isEnabled()) << Name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }
    // Gives null when the panel has no label of that name. The callers use the result without a
    // check, so a renamed label ends the test run instead of failing one expectation. The image
    // fields are labels too and are found the same way.
    QLabel *infoLabel(const char *Name) const { return form->DrawingInfoPanel()->findChild<QLabel *>(QString::fromLatin1(Name)); }
    TCADSettings &drawingSettings() const { return *TUserList::GetActiveUser()->GetSettings()->GetCAD(); }
    void clickInfoPanel() { QTest::mouseClick(form->DrawingInfoPanel(), Qt::LeftButton, {}, QPoint(3, 3)); }
    // Drags Splitter1's handle to X pixels from the window's left.
    void dragSplitterTo(int X)
    {
        auto *splitter = form->findChild<QSplitter *>(QStringLiteral("Splitter1"));
        // Handle 0 of a QSplitter is always hidden; handle 1 lies between the first and the second
        // pane and is the one that can be dragged.
        QSplitterHandle *handle = splitter->handle(1);
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        const auto send = [&](QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons) {
            QMouseEvent event(Type, At, handle->mapToGlobal(At), Qt::LeftButton, Buttons, {});
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
        // Mouse positions are given relative to the handle, so the target is turned into a
        // distance from the handle's place in the window. With the handle at 400 and X at 300 the
        // shift is -100, and the move goes 100 pixels to the left of the grip.
        const int shift = X - handle->mapTo(form, QPoint(0, 0)).x();
        send(QEvent::MouseMove, grip + QPoint(shift, 0), Qt::LeftButton);
        // On release no button is held any more, hence NoButton in the button state, while the
        // event itself still names the left button as the one let go.
        send(QEvent::MouseButtonRelease, grip + QPoint(shift, 0), Qt::NoButton);
    }

    bool withPages = false;
    TRecordingDrawing *drawing = nullptr;
    TRecordingTools *drawingTools = nullptr;
};

// Checks two separate paths of one call: the engine gets a repaint only when the drawing page
// shows or the call is forced, but the tools are refreshed in both cases.
TEST_F(DrawingCommands, RepaintsFollowThePageAndTheUndoAndTheToolsRefreshEveryTime)
{
    // start() runs the lambda with the form and must return 0. A failed assertion inside the
    // lambda leaves only the lambda, so the tests that start the program a second time still reach
    // that second start.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({floor1});
                  drawing->Calls.clear();
                  drawingTools->Refreshes = 0;
                  // A key released in the tree asks for a repaint: not while "Properties" shows.
                  QTest::keyClick(Form.MainTree(), Qt::Key_Control);
                  EXPECT_EQ(drawing->Calls, QStringList());
                  // The repaint was held back, yet the refresh counter rose. The forced call that
                  // follows reaches the engine although "Properties" still shows, and takes the
                  // counter to 2.
                  EXPECT_EQ(drawingTools->Refreshes, 1);
                  Form.RepaintDrawing(true);
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("forced RepaintCAD")});
                  EXPECT_EQ(drawingTools->Refreshes, 2);

                  showPage("TabSheet_CAD");
                  drawing->Calls.clear();
                  Form.MainTree()->setFocus();
                  QTest::keyClick(Form.MainTree(), Qt::Key_Control);
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("RepaintCAD")});
                  Form.RepaintDrawingZoomAll(false);
                  // The first entry is the repaint left by the key release above, so mid(1) skips
                  // it. The repaint must come before the zoom, and it carries a reason of its own.
                  EXPECT_EQ(drawing->Calls.mid(1), (QStringList{QStringLiteral("RepaintCADZoomToSeeAll"), QStringLiteral("zoom all")}));

                  // While an undo runs the page does not count; the undo's own repaint is forced.
                  drawing->Calls.clear();
                  drawingTools->Refreshes = 0;
                  Form.SetBusyFlag(8);
                  Form.RepaintDrawing(false);
                  Form.RepaintDrawingZoomAll(false);
                  EXPECT_EQ(drawing->Calls, QStringList());
                  Form.RepaintDrawing(true);
                  Form.ClearBusyFlag(8);
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("forced RepaintCAD")});
                  // Three calls were made while the flag was set: two held back and one forced.
                  // All three refreshed the tools, though only the last one reached the engine.
                  EXPECT_EQ(drawingTools->Refreshes, 3);
                  drawing->Calls.clear();
                  // Gives the preview calculation a level to hold, so the check for null below
                  // proves that RepaintAfterUndo lets go of it. With no level assigned that check
                  // would pass without proving anything.
                  Form.PreviewCalc().AssignLevel(floor1);
                  Form.RepaintAfterUndo();
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("forced RepaintCAD")});
                  EXPECT_EQ(Form.PreviewCalc().GetLevel(), nullptr);
              }),
              0);
}

TEST_F(DrawingCommands, TheInformationPanelCyclesItsStylesByClicksAndStoresThem)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  showPage("TabSheet_CAD");
                  ASSERT_TRUE(Form.DrawingInfoPanel()->isVisible());
                  // A new user has no style stored: the first click shows style 1.
                  EXPECT_EQ(drawingSettings().GetInfoState(), TCADInfoState::cisNone);
                  QStringList seen;
                  for (int i = 0; i < 4; ++i) {
                      clickInfoPanel();
                      seen << QString::number(Form.DrawingInfoStyle());
                  }
                  // Clicks run through 1, 2 and 3 and then start again at 1, so styles 4 and 5 are
                  // out of a click's reach. After the fourth click style 1 shows, which is stored
                  // as cisAll.
                  EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
                  EXPECT_EQ(drawingSettings().GetInfoState(), TCADInfoState::cisAll);

                  clickInfoPanel();
                  // This is the fifth click, from 1 to 2. The exact places and the hidden labels
                  // below belong to style 2, which shows only the coordinates.
                  ASSERT_EQ(Form.DrawingInfoStyle(), 2);
                  EXPECT_EQ(infoLabel("lbCADInfoCoordX")->pos(), QPoint(33, 2));
                  EXPECT_EQ(infoLabel("lbCADInfoCoordY")->pos(), QPoint(113, 2));
                  EXPECT_EQ(infoLabel("imCADInfoCoordY")->pos(), QPoint(106, 9));
                  for (const char *hidden : {"lbCADInfoWidth", "lbCADInfoHeight", "lbCADInfoAtoB", "lbCADInfoM2", "imCadInfoWidth", "imCadInfoM2"})
                      EXPECT_FALSE(infoLabel(hidden)->isVisible()) << hidden;
                  EXPECT_EQ(Form.DrawingInfoPanel()->font().pointSize(), 11);
                  EXPECT_TRUE(Form.DrawingInfoPanel()->font().bold());

                  // The engine switches between 3 and 4 only; a click from 4 goes to 1, 5 stays.
                  Form.ToggleDrawingInfoStyle(true);
                  // From style 2 the engine's switch has no effect. The next click leads to 3,
                  // where false keeps 3 and true moves on to 4; a second true at 4 changes
                  // nothing.
                  EXPECT_EQ(Form.DrawingInfoStyle(), 2);
                  clickInfoPanel();
                  Form.ToggleDrawingInfoStyle(false);
                  EXPECT_EQ(Form.DrawingInfoStyle(), 3);
                  Form.ToggleDrawingInfoStyle(true);
                  ASSERT_EQ(Form.DrawingInfoStyle(), 4);
                  EXPECT_TRUE(infoLabel("lbCADInfoWidth")->isVisible());
                  EXPECT_EQ(infoLabel("lbCADInfoHeight")->pos(), QPoint(119, 7));
                  EXPECT_FALSE(infoLabel("lbCADInfoAtoB")->isVisible());
                  Form.ToggleDrawingInfoStyle(true);
                  EXPECT_EQ(Form.DrawingInfoStyle(), 4);
                  clickInfoPanel();
                  EXPECT_EQ(Form.DrawingInfoStyle(), 1);
                  Form.SetDrawingInfoStyle(5);
                  EXPECT_EQ(infoLabel("lbCADInfoAtoB")->font().pointSize(), 14);
                  EXPECT_EQ(infoLabel("lbCADInfoAtoB")->pos(), QPoint(119, 0));
                  // A double click contains ordinary presses as well, so this also shows that the
                  // single-click handling leaves style 5 alone. The style was set by the program,
                  // and yet it is stored as cisAtoB.
                  QTest::mouseDClick(Form.DrawingInfoPanel(), Qt::LeftButton, {}, QPoint(3, 3));
                  EXPECT_EQ(Form.DrawingInfoStyle(), 5);
                  EXPECT_EQ(drawingSettings().GetInfoState(), TCADInfoState::cisAtoB);
              }),
              0);
}

TEST_F(DrawingCommands, CommandsOnTheMarkedLevelsAndTheRulerFollowTheMarksAndTheEditor)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  TLevel *r2 = room(floor1, QStringLiteral("R2"));
                  // Only R1 gets a drawing. R2 stays without one, so marking R2 alone, or locking
                  // R1, takes away the only level the delete command could work on.
                  r1->SetDrawing(OneRoomDrawing());
                  flush();
                  // On "Properties": a marked, unlocked room with a drawing.
                  select({r2});
                  EXPECT_FALSE(enabledInMenu("acCADDeleteDrawingData"));
                  // One suitable level among the marked ones is enough. R2 is named first on
                  // purpose here: the area updates near the end expect R2 before R1.
                  select({r2, r1});
                  EXPECT_TRUE(enabledInMenu("acCADDeleteDrawingData"));
                  r1->SetLockState(true);
                  EXPECT_FALSE(enabledInMenu("acCADDeleteDrawingData"));
                  r1->SetLockState(false);

                  showPage("TabSheet_CAD");
                  // Scaling needs marks and the plain drawing state.
                  EXPECT_FALSE(enabledInMenu("acScaleDrawing"));
                  drawing->Marked = true;
                  EXPECT_TRUE(enabledInMenu("acScaleDrawing"));
                  // Any state other than dsNone serves here: the marks are still set and the
                  // general state is still gsDraw, so the sub-state alone must disable the item.
                  drawing->Sub = TCAD_DrawStates(1);
                  EXPECT_FALSE(enabledInMenu("acScaleDrawing"));
                  drawing->Sub = TCAD_DrawStates::dsNone;
                  // Two marked level graphics give no index.
                  EXPECT_FALSE(enabledInMenu("acScaleLevelGraphics", "acDrawingMenu"));
                  drawing->GraphicIndex = 0;
                  EXPECT_TRUE(enabledInMenu("acScaleLevelGraphics", "acDrawingMenu"));

                  drawing->Calls.clear();
                  // 600 metres are 60,000 cm, above the limit of 50,000 cm that the message writes
                  // with a dot. Both texts must appear and no request may reach the engine.
                  drawingTools->Metres = 600;
                  // trigger() does nothing on a disabled action. The menu check just before has
                  // brought the item up to date and shown it enabled, so the empty call list
                  // further down comes from the refused length.
                  item("acScaleLevelGraphics")->trigger();
                  EXPECT_TRUE(shown(QStringLiteral("Level graphics part size must be between 1 and 50.000 cm"))) << boxes().toStdString();
                  EXPECT_TRUE(shown(QStringLiteral("Error in size selection"))) << boxes().toStdString();
                  prompt.Shown.clear();
                  // 0.004 metres are 0.4 cm, which gives 0 in whole centimetres. Unlike the
                  // oversized length this ends silently, just as Cancel does in the next step; the
                  // empty lists below cover both.
                  drawingTools->Metres = 0.004;
                  item("acScaleLevelGraphics")->trigger();
                  drawingTools->Metres.reset();
                  item("acScaleLevelGraphics")->trigger();
                  EXPECT_EQ(drawing->Calls, QStringList());
                  EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();
                  drawingTools->Metres = 25;
                  item("acScaleLevelGraphics")->trigger();
                  // 25 metres become 2500 hundredths. The order counts: first the engine's state,
                  // then the mouse into the viewport, then the ruler.
                  EXPECT_EQ(drawing->Calls, (QStringList{QStringLiteral("state 8 0"), QStringLiteral("mouse in"), QStringLiteral("ruler 2500")}));
                  // The engine's question after it measured: the ruler with the entered length only.
                  drawing->Calls.clear();
                  // 0.29 * 100 is slightly below 29 in floating point, so cutting off the fraction
                  // would give 28. The expected 29 shows that the length is rounded.
                  drawingTools->Metres = 0.29;
                  EXPECT_TRUE(Form.AskLevelGraphicsScale(1.5));
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("ruler 29")});

                  drawing->Calls.clear();
                  clickInMenu("acCADMeasureLength");
                  // Measuring uses the same three steps as scaling, but with state 9 and with 0 as
                  // the length, since the user enters none.
                  EXPECT_EQ(drawing->Calls, (QStringList{QStringLiteral("state 9 0"), QStringLiteral("mouse in"), QStringLiteral("ruler 0")}));

                  // The area updates walk the marked levels with the status line following.
                  drawing->Calls.clear();
                  Form.MenuAction(QStringLiteral("acUpdateAreaAndCircumference"))->trigger();
                  Form.MenuAction(QStringLiteral("acUpdateCircumference"))->trigger();
                  EXPECT_EQ(drawing->Calls, (QStringList{QStringLiteral("area R2 1 1"), QStringLiteral("area R1 1 1"),
                                                         QStringLiteral("circumference R2"), QStringLiteral("circumference R1")}));
                  EXPECT_EQ(Form.StatusPanelText(4), QStringLiteral("Updating Done..."));
              }),
              0);
}

// "Calculate Areas" is offered in drawing mode on the Drawing page; each click hands the state the
// item now shows to the engine and gives the tree the focus back.
TEST_F(DrawingCommands, CalculateAreasHandsItsNewStateToTheEngine)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({floor1});
                  showPage("TabSheet_CAD");
                  // Drawing the page is not enough to enable the item. The recorder reports gsDraw
                  // all along, so the mode that counts here is the one chosen by acDrawMode in the
                  // menu.
                  EXPECT_FALSE(enabledInMenu("acProfessional")) << "not in selection mode";
                  ASSERT_NO_FATAL_FAILURE(clickInMenu("acDrawMode"));
                  drawing->Calls.clear();
                  ASSERT_NO_FATAL_FAILURE(clickInMenu("acProfessional"));
                  EXPECT_TRUE(item("acProfessional")->isChecked());
                  EXPECT_TRUE(Form.MainTree()->hasFocus());
                  ASSERT_NO_FATAL_FAILURE(clickInMenu("acProfessional"));
                  EXPECT_FALSE(item("acProfessional")->isChecked());
                  // The filter keeps only the entries about this switch, in their order, so
                  // repaints caused by the same clicks do not disturb the comparison.
                  EXPECT_EQ(drawing->Calls.filter(QStringLiteral("professional")),
                            (QStringList{QStringLiteral("professional 1"), QStringLiteral("professional 0")}));
              }),
              0);
}

TEST_F(DrawingCommands, TheWeekPlanningDisplayIsTheCustomersAndForcesARepaint)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({floor1});
                  drawing->Calls.clear();
                  clickInMenu("acCADWPShowAsPictogram", "miCADWeekplanning");
                  // The drawing page was never opened in this test, so an unforced repaint would
                  // have been held back. The single entry shows that the change of display passes
                  // that check.
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("forced RepaintCAD")});
                  // Reads the mode straight from the table. The test calls no flush() after the
                  // click, so the command has to store its change itself.
                  TSqliteStatement mode(db(), QStringLiteral("SELECT \"WeekPlanningDisplayMode\" FROM \"CustomerInfo\" WHERE \"OwnerIDX\" = %1")
                                                  .arg(customer->GetOID()));
                  ASSERT_TRUE(mode.Step());
                  EXPECT_EQ(mode.ColumnInt64(0), 1);
                  // The kind of text can be chosen only while texts are shown. With pictograms
                  // that submenu is disabled, while the choice of periods stays open; switching to
                  // long texts enables it again.
                  EXPECT_FALSE(enabledInMenu("acCADWPShowTextAs", "miCADWeekplanning"));
                  EXPECT_TRUE(enabledInMenu("acCADWPForPeriods", "miCADWeekplanning"));
                  EXPECT_TRUE(item("acCADWPShowAsPictogram")->isChecked());
                  clickInMenu("acCADWPShowAsTextsLong", "miCADWeekplanning");
                  EXPECT_TRUE(enabledInMenu("acCADWPShowTextAs", "miCADWeekplanning"));
                  EXPECT_FALSE(item("acCADWPShowAsPictogram")->isChecked());
                  clickInMenu("acCADWPShowTextAsCleaningDays", "acCADWPShowTextAs");
                  EXPECT_EQ(Form.GetCurrentCustomer()->GetWeekPlanningThoroughTxt(), TWeekPlanningThoroughTxt::wptCleaningDays);
              }),
              0);
}

TEST_F(DrawingCommands, TheSettingsItemsOpenTheDrawingOptionsOnTheirPageWhileACustomersDrawingShows)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({floor1});
                  const char *items[] = {"acSettingsFonts", "acSettingsGrids", "acSettingsRoomTexts", "acSettingsSectionLayouts"};
                  for (const char *name : items)
                      EXPECT_FALSE(enabledInMenu(name)) << name << " without the drawing shown";
                  showPage("TabSheet_CAD");
                  for (const char *name : items)
                      EXPECT_TRUE(enabledInMenu(name)) << name;
                  drawingTools->Bound.clear();
                  clickInMenu("acSettingsGrids");
                  // The page number matches the item's place in the array above, counted from 0:
                  // grids give 1 and section layouts give 3. After the options the current level
                  // is bound again with force, so the tools take over changed settings.
                  EXPECT_EQ(drawingTools->OptionPages, std::vector<int>{1});
                  EXPECT_EQ(drawingTools->Bound, QStringList{floor1->GetUserID() + QStringLiteral(" forced")});
                  clickInMenu("acSettingsSectionLayouts");

                  // The System menu's item opens the page shown last.
                  QMenu *system = menus::SubMenu(Form.menuBar(), "miSystem");
                  // This item hangs in another menu, which openMenu() cannot reach because it
                  // begins at the Drawing menu. The same steps are therefore written out here, and
                  // -1 is passed as the page.
                  system->popup(Form.geometry().center());
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(system));
                  QAction *options = item("acCADOptions");
                  EXPECT_EQ(options->text(), QStringLiteral("Optio&ns ..."));
                  QTest::mouseClick(system, Qt::LeftButton, {}, system->actionGeometry(options).center());
                  EXPECT_EQ(drawingTools->OptionPages, (std::vector<int>{1, 3, -1}));
              }),
              0);
}

TEST_F(DrawingCommands, TheToolsDockFollowsTheSplitterAndTheRoomTextsSwitchIsTheUsers)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // A fixed window size keeps the two drag targets below meaningful. At 300 pixels
                  // the dock must become 3 and at 450 it must return to 2, so the point of change
                  // lies between them.
                  Form.resize(1200, 700);
                  showPage("TabSheet_CAD");
                  Form.SetDrawingToolsDock(2);
                  EXPECT_EQ(TCollectorFactory::Existing()->GetPatternListDockPosition(), 2);
                  dragSplitterTo(300);
                  EXPECT_EQ(Form.DrawingToolsDock(), 3);
                  // The position is held in two places, the form and the collector factory, and a
                  // drag has to change both.
                  EXPECT_EQ(TCollectorFactory::Existing()->GetPatternListDockPosition(), 3);
                  dragSplitterTo(450);
                  EXPECT_EQ(Form.DrawingToolsDock(), 2);
                  // Another page takes the bar off the tree panel; without the tool window nothing moves.
                  showPage("TabSheet_Properties");
                  EXPECT_EQ(Form.DrawingToolsDock(), 3);
                  drawingTools->ToolWindow = false;
                  showPage("TabSheet_CAD");
                  // The splitter still stands where position 2 was reached before, so with the
                  // tool window visible the dock could have moved back. Staying at 3 shows that
                  // the missing window stops it.
                  EXPECT_EQ(Form.DrawingToolsDock(), 3);

                  ASSERT_TRUE(item("acViewTexts")->isChecked());
                  drawing->Calls.clear();
                  clickInMenu("acViewTexts");
                  EXPECT_FALSE(item("acViewTexts")->isChecked());
                  // The repaint is not forced: the drawing page shows, so the ordinary request
                  // gets through. The switch is also written to the active user's settings, which
                  // the second start relies on.
                  EXPECT_EQ(drawing->Calls, QStringList{QStringLiteral("RepaintCAD")});
                  EXPECT_FALSE(drawingSettings().GetViewTexts());
              }),
              0);
    // The program starts a second time and builds nothing, so the states seen here come from what
    // the first run stored. The symbols switch was never touched and must still be on.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acViewTexts"))->isChecked());
                  EXPECT_TRUE(Form.MenuAction(QStringLiteral("acViewSymbols"))->isChecked());
                  EXPECT_EQ(Form.DrawingToolsDock(), 3);
              }),
              0);
}

TEST_F(DrawingCommands, TheDrawnMarkShowsTheFocusedLevelsDrawing)
{
    // Has to be set before start(), because the doors are installed during the start. Without the
    // property pages there would be neither the label nor the PropertyPages door used below.
    withPages = true;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  r1->SetDrawing(OneRoomDrawing());
                  select({r1});
                  Form.Doors().PropertyPages->RefreshLevelProperties(true);
                  auto *mark = Form.findChild<QLabel *>(QStringLiteral("pnDrawnRoom"));
                  ASSERT_NE(mark, nullptr);
                  ASSERT_TRUE(mark->isVisible());
                  drawing->Calls.clear();
                  QTest::mouseClick(mark, Qt::LeftButton);
                  EXPECT_TRUE(Form.IsDrawingActive());
                  // Looks for the zoom among the entries instead of comparing the whole list,
                  // since the change to the drawing page may add repaints of its own. The message
                  // prints the whole list on failure.
                  EXPECT_TRUE(drawing->Calls.contains(QStringLiteral("zoom selected"))) << drawing->Calls.join(QLatin1Char(',')).toStdString();
              }),
              0);
}

} // namespace
} // namespace kv::test
