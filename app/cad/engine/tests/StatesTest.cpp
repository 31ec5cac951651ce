// The drawing states and the mouse on an offscreen drawing page: the one state changer with its
// measuring states, cursors and timer, the drag threshold, marking and mark-point modes by click,
// Shift marking, the right button, and the rounding of stretch and rotate drags.
#include "app/cad/engine/tests/PageFixture.h"
#include "app/cad/engine/tests/PaintedMarks.h"

#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/DrawingPage.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/PDInterface.h"

#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

// The page paints its overlays, so that a test presses the marks where they are seen.
class States : public TPageFixture {
protected:
    void SetUp() override
    {
        // An override replaces the base set-up, so the page's own has to be called here, before
        // the overlay painters are put on top of it.
        TPageFixture::SetUp();
        CAD_InstallOverlayPainters();
    }
};

TEST_F(States, MeasuringStatesSwitchOffAndReturnToTheStateBefore)
{
    // Reads the global at each call, so each expectation sees the state left by the change just
    // before it.
    const auto state = [] { return CAD_State.General; };
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    CAD_SetCADStateVars(int(GS::gsSetFixPoint), -1);
    EXPECT_EQ(state(), GS::gsSetFixPoint);
    EXPECT_TRUE(module.Timer_CAD_Drawing()->isActive()) << "the measuring states run the drawing timer";
    EXPECT_TRUE(CAD_Engine().Digitizer.InputOn);
    // Asking for a measuring state that is already on acts as a switch: the second request ends it
    // and brings back gsDraw, the state it was entered from.
    CAD_SetCADStateVars(int(GS::gsSetFixPoint), -1);
    EXPECT_EQ(state(), GS::gsDraw) << "set-fix-point twice returns";
    EXPECT_FALSE(module.Timer_CAD_Drawing()->isActive());

    // Going from one measuring state straight into another must not overwrite the remembered
    // state. Here gsDraw leads to gsSetFixPoint and on to gsSetCalibration, and leaving the last
    // gives gsDraw, not gsSetFixPoint.
    CAD_SetCADStateVars(int(GS::gsSetFixPoint), -1);
    CAD_SetCADStateVars(int(GS::gsSetCalibration), -1);
    EXPECT_EQ(state(), GS::gsSetCalibration);
    CAD_SetCADStateVars(int(GS::gsSetCalibration), -1);
    EXPECT_EQ(state(), GS::gsDraw) << "calibrate again returns to the state before the fix point";

    CAD_SetCADStateVars(int(GS::gsSelect), -1);
    CAD_SetCADStateVars(int(GS::gsUseRuler), -1);
    // While the ruler is on, this request ends the ruler instead of starting a scale calculation,
    // so the state falls back to gsSelect. The same request made from gsSelect further down is the
    // one that Escape has to undo.
    CAD_SetCADStateVars(int(GS::gsCalcScale), -1);
    EXPECT_EQ(state(), GS::gsSelect) << "calculate-scale in the ruler goes back";
    CAD_SetCADStateVars(int(GS::gsCalcScale), -1);
    CAD_CancelCurrentAction();
    EXPECT_EQ(state(), GS::gsSelect) << "Escape leaves a measuring state";
}

TEST_F(States, CursorsFollowTheStateAndTheUsersDrawingCursor)
{
    // The user's setting counts from zero: 0 gives crCADDrawCursor1, 2 gives crCADDrawCursor3 and
    // 3 gives crCross. It shows in the sub-states that draw an outline; copying has its own
    // cursor, and plain drawing keeps the arrow.
    const struct {
        GS General;
        DS Sub;
        int Setting;
        int Cursor;
    } cases[] = {
        {GS::gsSelect, DS::dsNone, 0, crArrow}, {GS::gsPan, DS::dsNone, 0, crCADPanCursor},
        {GS::gsZoom, DS::dsNone, 0, crCADZoomCursor},  {GS::gsDraw, DS::dsDrawAdd, 0, crCADDrawCursor1},
        {GS::gsDraw, DS::dsDrawLines, 2, crCADDrawCursor3}, {GS::gsDraw, DS::dsDrawSubtract, 3, crCross},
        {GS::gsDraw, DS::dsCopyDrawing, 0, crMultiDrag}, {GS::gsDraw, DS::dsNone, 0, crArrow},
    };
    for (const auto &c : cases) {
        // The setting is written before the state changes, so the cursor chosen for the new state
        // can already follow it.
        cad->SetDrawingCursor(c.Setting);
        CAD_SetCADStateVars(int(c.General), int(c.Sub));
        EXPECT_EQ(CAD_BitmapCursor(), c.Cursor) << int(c.General) << "/" << int(c.Sub);
        // Qt reports the same shape for every cursor made from a picture, so this only tells
        // pictures from system cursors; the number compared above tells one picture from another.
        EXPECT_EQ(viewport()->cursor().shape(), CAD_CursorOf(c.Cursor).shape());
        // Only the three sub-states that draw an outline run the timer. dsCopyDrawing and dsNone
        // must leave it stopped, even right after a row that had started it.
        EXPECT_EQ(module.Timer_CAD_Drawing()->isActive(),
                  c.Sub == DS::dsDrawAdd || c.Sub == DS::dsDrawLines || c.Sub == DS::dsDrawSubtract);
    }
    // Relies on the last row of the table, which leaves gsDraw without a sub-state.
    EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(CAD_CursorOf(crCADRotateCursor).pixmap().isNull()) << "the drawing's own pictures are loaded";
    host.SymbolPlacement = true;
    // The same state gave crArrow in the first row; the host's placement flag alone turns it into
    // the assign cursor.
    CAD_SetCADStateVars(int(GS::gsSelect), -1);
    EXPECT_EQ(CAD_BitmapCursor(), crCADAssignCursor);
}

TEST_F(States, PlainClicksOnAMarkedRoomStepTheMarkPointModes)
{
    // The room's centre is (200, 200), so the clicks at (150, 250) lie 50 units off it both ways
    // and well inside the walls.
    addRoom("R1", {room(0, 0, 400, 400)});
    show();
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    // Off the centre handle and the corners.
    click(150, 250);
    // In the drawing state one click does both steps: it marks the room and goes straight to the
    // stretch marks. Each further click on the same spot swaps stretch and rotate.
    ASSERT_EQ(marked(), std::vector<QString>{"R1/0/0/0"});
    EXPECT_EQ(mode(), MP::mpStretch);
    // The mouse stays where it is between the clicks.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(150, 250));
    EXPECT_EQ(mode(), MP::mpRotate);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(150, 250));
    EXPECT_EQ(mode(), MP::mpStretch);
    // Only the first call is compared, as the marking click is the one that must select the room's
    // node alone.
    EXPECT_EQ(host.TreeCalls.first(), QStringLiteral("alone R1"));

    // Without the drawing right the room is only marked.
    rights->SetLevel(1);
    // A click on the empty floor drops the marking, so the next click at the room is a first click
    // again and not another step of the mode.
    click(1000, 1000);
    EXPECT_TRUE(marked().empty());
    click(150, 250);
    EXPECT_EQ(mode(), MP::mpMarked);
    click(150, 250);
    EXPECT_EQ(mode(), MP::mpMarked);
}

TEST_F(States, ShiftClicksToggleTheMarkingAndTheRightButtonChangesNothing)
{
    // The rooms stand 200 units apart, so each click can meet one of them only.
    addRoom("R1", {room(0, 0, 400, 400)});
    addRoom("R2", {room(600, 0, 1000, 400)});
    show();
    click(200, 200);
    click(800, 200, Qt::ShiftModifier);
    EXPECT_EQ(marked(), (std::vector<QString>{"R1/0/0/0", "R2/0/0/0"}));
    // Shift on a room already marked takes out that room alone; the other mark stays.
    click(200, 200, Qt::ShiftModifier);
    EXPECT_EQ(marked(), std::vector<QString>{"R2/0/0/0"});

    // Taken after the clicks above, which may have refreshed the grid too, so that the press is
    // measured by its own difference of one.
    const int updates = host.GridInfoUpdates;
    const MP before = mode();
    // Press and release are sent apart, so the checks run while the button is down. The point lies
    // in R1, which is not marked: the press must neither mark it, nor drop R2, nor prepare a drag.
    QTest::mousePress(viewport(), Qt::RightButton, {}, at(200, 200));
    EXPECT_EQ(marked(), std::vector<QString>{"R2/0/0/0"});
    EXPECT_EQ(mode(), before);
    EXPECT_EQ(CAD_Engine().MovingObjects.Pending, 0);
    EXPECT_EQ(host.GridInfoUpdates, updates + 1) << "the grid information still refreshes";
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, at(200, 200));
}

TEST_F(States, ADragStartsAfterThreePixels)
{
    addRoom("R1", {room(0, 0, 400, 400)});
    show();
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(150, 250);
    ASSERT_EQ(mode(), MP::mpStretch);
    // A reference to the live record: each check below reads it as the last mouse event left it.
    const TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    const QPoint start = at(150, 250);
    // The press on the marked room only prepares a drag; Moving stays 0 until the mouse has gone
    // far enough.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, start);
    EXPECT_EQ(m.Pending, 1);
    QTest::mouseMove(viewport(), start + QPoint(2, 0));
    EXPECT_EQ(m.Moving, 0) << "2 pixels do not move";
    // The distance counts from the press, not from the last move: this event is only 2 pixels
    // beyond the one before, yet it starts the drag.
    QTest::mouseMove(viewport(), start + QPoint(4, 0));
    EXPECT_EQ(m.Moving, 1) << "4 pixels do";
    EXPECT_EQ(m.Kind, TCAD_msrActionType::msrMove);
    // The offset covers all 4 pixels; the stretch needed to start the drag is not taken off it.
    EXPECT_DOUBLE_EQ(m.DX, 4 * CAD_Engine().UnitsPerPixel);
    EXPECT_TRUE(CAD_RepaintFlagsSet(POP_Bit(TCAD_POPSItem::POP_EraseMovingObjects)));
    EXPECT_TRUE(module.Timer_CAD_Drawing()->isActive());
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, start + QPoint(4, 0));
    EXPECT_EQ(m.Moving, 0);
    EXPECT_EQ(mode(), MP::mpStretch) << "a drag does not step the mode";
    EXPECT_EQ(undo.Pushed.size(), 2u) << "the drag and the transform at its release each recorded an undo step";
}

TEST_F(States, APressInsideARoomMarkedByOneClickMovesItInTheDrawingModeOnly)
{
    TLevel *r = addRoom("R1", {room(0, 0, 400, 400)});
    show();
    // Finds the walls anew at each call, so it stays right if a drag replaces the drawing. The
    // start value lies far beyond the room, so the first corner always takes its place.
    const auto left = [r] {
        double x = 1e9;
        const TCAD_BasePtInfoTblRec &walls = r->GetDrawing()->Objects[0].Walls;
        for (int i = 0; i < walls.Count; ++i)
            x = std::min(x, walls.Points[std::size_t(i)].Pt.X);
        return x;
    };
    // Goes by the midpoint, x = 200 for a drag from 150 to 250, so the page sees the drag under
    // way before the move that reaches its end.
    const auto drag = [this](double FromX, double ToX) {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(FromX, 250));
        QTest::mouseMove(viewport(), at((FromX + ToX) / 2, 250));
        QTest::mouseMove(viewport(), at(ToX, 250));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(ToX, 250));
    };
    // Select mode: one click gives the marked squares, which only mark; a drag inside moves nothing.
    click(150, 250);
    ASSERT_EQ(marked(), std::vector<QString>{"R1/0/0/0"});
    ASSERT_EQ(mode(), MP::mpMarked);
    drag(150, 250);
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(mode(), MP::mpMarked);

    // Drawing mode: one click gives the stretch marks, and a drag anywhere inside moves the room.
    click(2000, 2000);
    // The click before this fell on the empty floor and dropped the marking, so the next one is a
    // first click made in the drawing state.
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(150, 250);
    ASSERT_EQ(mode(), MP::mpStretch);
    drag(150, 250);
    // The room follows the mouse by its full way: 250 - 150 = 100, so the left wall goes from 0 to
    // 100.
    EXPECT_EQ(left(), 100);
    EXPECT_EQ(marked(), std::vector<QString>{"R1/0/0/0"});
}

TEST_F(States, StretchingByAFrameHandle)
{
    // A triangle: the frame's top-right handle lies off its outline, so no corner or edge of the
    // room takes the press.
    TCAD_CADObjectRec triangle = room(0, 0, 400, 400);
    // The slanted edge runs along x + y = 400, far from the frame's corner at (400, 400). The
    // click at (100, 100) lies inside, whereas the frame's centre (200, 200) would fall on that
    // edge.
    triangle.Walls = PointTable({{0, 0}, {400, 0}, {0, 400}});
    addRoom("R1", {triangle});
    show();
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(100, 100);
    ASSERT_EQ(mode(), MP::mpStretch);
    // The square painted up and right of the frame's top-right corner; 200 world units are 50 pixels.
    const QPoint handle = PaintedMarkBeside(viewport(), at(400, 400), {1, -1});
    ASSERT_FALSE(handle.isNull()) << "the stretch mark is painted";
    QTest::mouseMove(viewport(), handle);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, handle);
    EXPECT_EQ(CAD_Engine().HitHandle, 3);
    EXPECT_EQ(CAD_BitmapCursor(), crSizeNESW);
    // 50 pixels are 200 units on a frame 400 wide, so ScaleX is (400 + 200) / 400 = 1.5. The way
    // counts from the press, so the gap between the mark and the corner does not enter the factor.
    // ScaleY stays 1 as the mouse keeps its height.
    QTest::mouseMove(viewport(), handle + QPoint(50, 0));
    const TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    EXPECT_EQ(m.Kind, TCAD_msrActionType::msrStretch);
    EXPECT_DOUBLE_EQ(m.ScaleX, 1.5);
    EXPECT_DOUBLE_EQ(m.ScaleY, 1.0);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, handle + QPoint(50, 0));
}

TEST_F(States, TheHandlesOfASingleMarkedRectangleStretchItWhereTheyArePainted)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 400, 400)});
    show();
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(150, 250);
    ASSERT_EQ(mode(), MP::mpStretch);
    // The direction is in pixels, where y grows downwards, so {1, -1} looks up and to the right of
    // the corner.
    const QPoint topRight = PaintedMarkBeside(viewport(), at(400, 400), {1, -1});
    const QPoint right = PaintedMarkBeside(viewport(), at(400, 200), {1, 0});
    ASSERT_FALSE(topRight.isNull() || right.isNull()) << "the stretch marks are painted";
    EXPECT_GT(topRight.x(), at(400, 400).x() + 4) << "the mark stands off the room's corner";
    // Hovering is enough to set the handle and the cursor; no button is down yet.
    QTest::mouseMove(viewport(), right);
    EXPECT_EQ(CAD_Engine().HitHandle, 7) << "the right middle mark, not the room's edge";
    EXPECT_EQ(CAD_BitmapCursor(), crSizeWE);

    // 400 world units are 100 pixels: dragging the top-right mark 100 pixels right doubles the width.
    QTest::mouseMove(viewport(), topRight);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, topRight);
    EXPECT_EQ(CAD_Engine().HitHandle, 3) << "the frame's handle, not the room's corner";
    // Each position is given from the press point, so the last step stands for the whole 100
    // pixels and the steps do not add up to more.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(viewport(), topRight + QPoint(25 * step, 0));
    EXPECT_EQ(CAD_Engine().MovingObjects.Kind, TCAD_msrActionType::msrStretch);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, topRight + QPoint(100, 0));
    const TCAD_BasePtInfoTblRec &walls = r1->GetDrawing()->Objects[0].Walls;
    ASSERT_EQ(walls.Count, 4) << "no corner was moved or inserted";
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < walls.Count; ++i)
        corners.emplace_back(walls.Points[std::size_t(i)].Pt.X, walls.Points[std::size_t(i)].Pt.Y);
    // Sorted by X and then Y, so the comparison does not depend on the corner the outline starts
    // from or on its direction. With a factor of 2 about the left edge, x = 400 becomes 800 and x
    // = 0 stays.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<double, double>>{{0, 0}, {0, 400}, {800, 0}, {800, 400}}))
        << "twice as wide, the left edge kept";
}

TEST_F(States, CornersAndEdgesOfTheMarkedRoomAreHitUnlessItsLevelIsLocked)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 400, 400)});
    show();
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(150, 250);
    ASSERT_EQ(mode(), MP::mpStretch);
    const QPoint handle = PaintedMarkBeside(viewport(), at(400, 400), {1, -1});
    ASSERT_FALSE(handle.isNull()) << "the stretch mark is painted";
    // A hit of -1 means nothing under the mouse. The edge is tried at y = 150, away from its
    // middle at 200, where the frame has a mark of its own beside it.
    const struct {
        QPoint At;
        int Hit, Cursor;
    } cases[] = {{at(400, 400), 9, crCADSelectPtCursor},
                 {at(400, 150), 11, crCADSelectWallCursor},
                 {at(150, 250), -1, crArrow},
                 {handle, 3, crSizeNESW}};
    for (const auto &c : cases) {
        QTest::mouseMove(viewport(), c.At);
        EXPECT_EQ(CAD_Engine().HitHandle, c.Hit) << c.At.x() << "," << c.At.y();
        EXPECT_EQ(CAD_BitmapCursor(), c.Cursor);
    }
    // Locked while the room is still in the stretch mode: its own corners and edges stop answering
    // at once, but the frame's marks do so no earlier than the next click, which changes the mode.
    r1->SetLockState(true);
    QTest::mouseMove(viewport(), at(400, 150));
    EXPECT_EQ(CAD_Engine().HitHandle, -1) << "a locked room's edge is not hit";
    EXPECT_EQ(CAD_BitmapCursor(), crArrow);
    QTest::mouseMove(viewport(), at(400, 400));
    EXPECT_EQ(CAD_Engine().HitHandle, -1) << "nor its corner";
    QTest::mouseMove(viewport(), handle);
    EXPECT_EQ(CAD_Engine().HitHandle, 3) << "the frame's handle still is";
    click(150, 250);
    EXPECT_EQ(mode(), MP::mpMarked) << "a locked room falls back from stretching";
    click(150, 250);
    EXPECT_EQ(mode(), MP::mpMarked);
}

TEST(DragRounding, StretchFactors)
{
    // W and H are the frame's size, DX and DY the drag in world units with Y upwards. Handle 2
    // grows to the right and downwards, so DY = -20 on a height of 100 gives 1.2. With Ctrl the
    // larger of 1.5 and 1.2 serves both axes. A drag of 50.04 gives 1.5004, rounded to 1.5; one of
    // 52 with Shift gives 1.52, also rounded to 1.5. Handle 4 ignores DX.
    const struct {
        const char *Case;
        int Handle;
        double W, H, DX, DY;
        std::uint8_t Shift;
        double X, Y;
    } cases[] = {
        {"plain", 2, 100, 100, 50, 0, 0, 1.5, 1.0},
        {"0.1 % steps", 2, 100, 100, 50.04, 0, 0, 1.5, 1.0},
        {"Shift: 5 % steps", 2, 100, 100, 52, 0, CAD_ssShift, 1.5, 1.0},
        {"Ctrl: the larger of both", 2, 100, 100, 50, -20, CAD_ssCtrl, 1.5, 1.5},
        {"left handle shrinks to the right", 0, 100, 100, 50, 0, 0, 0.5, 1.0},
        {"top handle", 4, 100, 100, 30, 10, 0, 1.0, 1.1},
        {"a zero-height frame keeps Y", 2, 100, 0, 50, -20, 0, 1.5, 1.0},
        {"a zero-width frame keeps X", 2, 0, 100, 50, -20, 0, 1.0, 1.2},
        {"a point keeps both", 2, 0, 0, 50, -20, CAD_ssCtrl, 1.0, 1.0},
    };
    // These tests have no fixture to reset the engine, so the flag is set here rather than taken
    // from whichever test ran before.
    CAD_Engine().SingleMarkedSection = false;
    for (const auto &c : cases) {
        // No case expects 0, so a factor the call leaves unwritten shows up as a failure.
        double x = 0, y = 0;
        CAD_StretchFactors(c.Handle, c.W, c.H, c.DX, c.DY, c.Shift, x, y);
        EXPECT_DOUBLE_EQ(x, c.X) << c.Case;
        EXPECT_DOUBLE_EQ(y, c.Y) << c.Case;
        // A frame without width or height would otherwise lead to a division by zero, giving an
        // infinity or a NaN.
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << c.Case;
    }
}

TEST(DragRounding, RotationAngles)
{
    // The drag turns about the origin and starts on the X axis, so the mouse's own angle is the
    // rotation expected.
    const double a = 47.3 * M_PI / 180;
    const TCAD_XYRec start{100, 0}, mouse{100 * std::cos(a), 100 * std::sin(a)};
    CAD_Engine().SingleMarkedSection = false;
    EXPECT_DOUBLE_EQ(CAD_RotationAngle(0, 0, start, mouse, 0), 47.3);
    EXPECT_DOUBLE_EQ(CAD_RotationAngle(0, 0, start, mouse, CAD_ssCtrl), 45);
    CAD_Engine().SingleMarkedSection = true;
    // 40 degrees lie below half of a 90 degree step and go back to 0; the 60 degrees below lie
    // above it and go on to 90.
    const double c = 40 * M_PI / 180;
    EXPECT_DOUBLE_EQ(CAD_RotationAngle(0, 0, start, {100 * std::cos(c), 100 * std::sin(c)}, 0), 0)
        << "a section turns in 90 degree steps";
    const double b = 60 * M_PI / 180;
    EXPECT_DOUBLE_EQ(CAD_RotationAngle(0, 0, start, {100 * std::cos(b), 100 * std::sin(b)}, 0), 90);
    // The flag lives in the global engine state and would change the rounding for later tests.
    CAD_Engine().SingleMarkedSection = false;
}

} // namespace
} // namespace kv::test
