// Drawing on an offscreen page by mouse clicks: room outlines closed into rectangles and measured,
// figures too small to be rooms, arc and plain points, lines, the last point deleted, cut-out areas,
// the state after closing, copying a drawing, corner drags and deletes, and the write right and
// lock that every action needs.
#include "app/cad/engine/tests/PageFixture.h"

#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADViewport.h"

namespace kv::test {
namespace {

using PT = TCAD_PointType;

// Drives the drawing tools through real mouse events on an offscreen viewport and compares the
// stored points. A test picks a tool with draw(), sends clicks in world coordinates, and ends the
// figure by CAD_CloseObject, CAD_EndDrawingAction or a double click. Results are read from the
// level's drawing, from the engine's state (DrawingActive, ActObject, marks) and from the records
// saved, undo.Pushed and host.NextObjects. Editing an existing corner needs an order: mark the
// room by a click, move the mouse onto the corner so that it is hit, then press.
class Drawing : public TPageFixture {
protected:
    void SetUp() override
    {
        TPageFixture::SetUp();
        CAD_SetSaveObserver([this](TLevel *Level) { saved.push_back(Level); });
        r1 = addLevel(TLevelType::ltRoom, "R1", items.front());
        r2 = addLevel(TLevelType::ltRoom, "R2", items.front());
        show();
        // 200 %: two world units a pixel, the test's points all in view.
        CAD_Engine().ZoomPercent = 200;
        // Both corners of the zoom box are the same point, so the zoom has a centre at (200, 250)
        // and takes its size from the percentage.
        CAD_Engine().ZoomBox.Corner1 = CAD_Engine().ZoomBox.Corner2 = {200, 250};
        CAD_Zoom(CAD_ZoomApplyPercent, true, false);
    }
    void TearDown() override
    {
        // The observer captures this fixture and must not outlive it.
        CAD_SetSaveObserver({});
        TPageFixture::TearDown();
    }
    void draw(DS Sub) { CAD_SetCADStateVars(int(GS::gsDraw), int(Sub)); }
    TCAD_CADObjectsRec *drawing(TLevel *Level) const { return Level->GetDrawing(); }
    // A level that was never drawn on has no drawing at all; this counts as 0 objects, like an
    // empty one.
    int objects(TLevel *Level) const
    {
        const TCAD_CADObjectsRec *d = drawing(Level);
        return d ? d->Count : 0;
    }
    static std::vector<std::pair<int, TCAD_XYRec>> corners(const TCAD_BasePtInfoTblRec &Tbl)
    {
        std::vector<std::pair<int, TCAD_XYRec>> out;
        for (int i = 0; i < Tbl.Count; ++i)
            out.emplace_back(int(Tbl.Points[std::size_t(i)].PointType), Tbl.Points[std::size_t(i)].Pt);
        return out;
    }
    TLevel *r1 = nullptr;
    TLevel *r2 = nullptr;
    std::vector<TLevel *> saved;
};

using Corners = std::vector<std::pair<int, TCAD_XYRec>>;

// Two clicks give opposite corners, and closing fills in the other two: start, straight up,
// across, down. 400 by 300 units measure 12 square metres.
TEST_F(Drawing, TwoClicksAndCloseGiveAMeasuredRectangularRoomSavedOnce)
{
    // Continuing is on by default and would move to the next room after closing; turned off, the
    // tool is put away instead.
    CAD_Engine().ContinueDrawing = false;
    draw(DS::dsDrawAdd);
    click(0, 0);
    EXPECT_TRUE(CAD_Engine().DrawingActive);
    click(400, 300);
    CAD_CloseObject();
    ASSERT_EQ(objects(r1), 1);
    const TCAD_CADObjectRec &o = drawing(r1)->Objects[0];
    EXPECT_EQ(corners(o.Walls), (Corners{{1, {0, 0}}, {2, {0, 300}}, {2, {400, 300}}, {2, {400, 0}}}));
    EXPECT_DOUBLE_EQ(o.AreaNetto, 12.0);
    EXPECT_EQ(o.Texts.Anchor.PointType, PT::ptTextAnchor);
    EXPECT_EQ(saved, std::vector<TLevel *>{r1});
    EXPECT_FALSE(CAD_Engine().DrawingActive);
    EXPECT_EQ(marked(), std::vector<QString>{QStringLiteral("R1/0/0/0")}) << "the new room is marked";
    EXPECT_EQ(CAD_State.Draw, DS::dsNone) << "without continuing, drawing mode without a tool";
    EXPECT_EQ(CAD_State.General, GS::gsDraw);
    EXPECT_EQ(host.NextObjects, 0);
    EXPECT_EQ(undo.Pushed.size(), 1u) << "one undo step for the level drawn on";
}

// Runs with continuing left on, so a figure wrongly accepted as a room would also show in
// host.NextObjects. The first two cases are long in one direction and just 2 units in the other.
TEST_F(Drawing, FiguresTooSmallToBeRoomsVanishWhenClosed)
{
    const struct {
        const char *Case;
        std::vector<TCAD_XYRec> Clicks;
    } cases[] = {
        {"closer than 3 units in x", {{0, 0}, {2, 500}}},
        {"closer than 3 units in y", {{0, 0}, {500, 2}}},
        {"one point", {{100, 100}}},
    };
    for (const auto &c : cases) {
        draw(DS::dsDrawAdd);
        for (const TCAD_XYRec &p : c.Clicks)
            click(p.X, p.Y);
        CAD_CloseObject();
        EXPECT_EQ(objects(r1), 0) << c.Case;
        EXPECT_EQ(CAD_Engine().ActObject, -1) << c.Case;
        EXPECT_EQ(host.NextObjects, 0) << c.Case << ": no room, no next room";
    }
}

// The modifiers change the type of the point being added, not its place. InsertAt then names the
// last point placed, index 2 of three.
TEST_F(Drawing, CtrlClickAddsAnArcPointAndCtrlShiftClickAPlainOne)
{
    draw(DS::dsDrawAdd);
    click(0, 0);
    click(400, 0, Qt::ControlModifier);
    click(400, 300, Qt::ControlModifier | Qt::ShiftModifier);
    const TCAD_BasePtInfoTblRec &walls = drawing(r1)->Objects[0].Walls;
    ASSERT_EQ(walls.Count, 3);
    EXPECT_EQ(walls.Points[1].PointType, PT::pt3PtArcEnd);
    EXPECT_EQ(walls.Points[2].PointType, PT::ptPlusWall);
    EXPECT_EQ(CAD_Engine().InsertAt, 2);
}

// Unlike a room outline, two points are a complete line and are not turned into a rectangle. The
// second, unfinished line belongs to the same object, so dropping it must leave the object and its
// first line alone.
TEST_F(Drawing, ALineOfTwoPointsStaysAndOneOfOnePointGoes)
{
    draw(DS::dsDrawLines);
    click(0, 0);
    click(400, 0);
    CAD_EndDrawingAction();
    ASSERT_EQ(objects(r1), 1);
    const TCAD_CADObjectRec &o = drawing(r1)->Objects[0];
    ASSERT_EQ(o.Lines.size(), 1u);
    EXPECT_EQ(corners(o.Lines[0]), (Corners{{10, {0, 0}}, {11, {400, 0}}})) << "two points stay one line";
    EXPECT_EQ(CAD_State.Draw, DS::dsDrawLines) << "the next click starts another line";
    click(100, 100);
    CAD_EndDrawingAction();
    EXPECT_EQ(drawing(r1)->Objects[0].Lines.size(), 1u) << "a line of one point goes";
}

TEST_F(Drawing, DeletingTheOnlyPointDeletesTheObjectAndEndsTheAction)
{
    draw(DS::dsDrawAdd);
    click(100, 100);
    ASSERT_EQ(objects(r1), 1);
    // Removing the first and only point leaves an empty outline, which takes the object with it.
    // The tool itself stays chosen, for the clicks below start a new outline without another
    // draw().
    CAD_DeleteLastPoint();
    EXPECT_EQ(objects(r1), 0);
    EXPECT_FALSE(CAD_Engine().DrawingActive);
    EXPECT_EQ(CAD_Engine().ActObject, -1);
    // Deleting points of a longer outline keeps the start type on the first point.
    click(0, 0);
    click(400, 0);
    click(400, 300);
    CAD_DeleteLastPoint();
    EXPECT_EQ(corners(drawing(r1)->Objects[0].Walls), (Corners{{1, {0, 0}}, {2, {400, 0}}}));
    EXPECT_TRUE(CAD_Engine().DrawingActive);
}

// Follows the count of single guide lines through placing, snapping, deleting, closing and
// dragging. A count is the number of points on that line, so a point that is left behind or
// entered twice shows at once.
TEST_F(Drawing, APlacedPointIsAGuideLineAtOnceAndARemovedOrMovedOneLeavesWithTheRebuild)
{
    cad->SetGuidelinesSnap(true);
    cad->SetGridSnap(false);
    cad->SetGuidelinesDistance(100);
    cad->SetGuidelinesInvisibles(0);
    r2->SetDrawing(drawingOf({room(0, 0, 100, 80)}));
    show();
    const TCAD_GuideLineTableType &g = CAD_Engine().GuideLines;
    // Compares values exactly, which works because the values looked up are read back from stored
    // points; a value without an entry counts 0.
    const auto count = [](const TCAD_GuideLineTable &T, double V) {
        for (const TCAD_GuideLineEntry &E : T.Entries)
            if (E.Value == V)
                return E.Count;
        return 0;
    };
    ASSERT_EQ(count(g.X, 100), 2);
    CAD_Engine().ContinueDrawing = false;
    draw(DS::dsDrawAdd);
    click(303, 203);
    click(600, 450);
    const TCAD_BasePtInfoTblRec &walls = drawing(r1)->Objects[0].Walls;
    // The stored places are used from here on, not the clicked ones: a pixel covers two world
    // units, so a click at 303 need not be stored as 303. The copies also survive changes to the
    // outline.
    const TCAD_XYRec a = walls.Points[0].Pt, b = walls.Points[1].Pt;
    ASSERT_GT(a.X, 160) << "beyond the snapping band of the stored room";
    EXPECT_EQ(count(g.X, a.X), 1) << "entered when placed, before any rebuild";
    EXPECT_EQ(count(g.Y, a.Y), 1);
    EXPECT_EQ(count(g.X, b.X), 1);
    // The next point comes 9 units right of the first: it lines up with it and adds nothing.
    click(a.X + 9, a.Y + 110);
    const TCAD_XYRec c = walls.Points[2].Pt;
    EXPECT_EQ(c.X, a.X);
    EXPECT_EQ(count(g.X, a.X), 2) << "two points of the room on one line";
    ASSERT_EQ(count(g.Y, c.Y), 1);

    // Taking the point back: the rebuild of the repaint that follows leaves its Y out.
    CAD_DeleteLastPoint();
    // The deleted point had its Y to itself, so that line disappears; its X was shared with the
    // first point, which keeps the line with count 1.
    EXPECT_EQ(count(g.Y, c.Y), 0);
    EXPECT_EQ(count(g.X, a.X), 1);
    // Ends with two points left, which closes into a rectangle and gives the four corners asserted
    // next.
    CAD_EndDrawingAction();
    ASSERT_EQ(drawing(r1)->Objects[0].Walls.Count, 4);
    CAD_Repaint(true, QStringLiteral("test"));
    ASSERT_EQ(count(g.X, b.X), 2) << "two corners of the rectangle";

    // A corner dragged: its new place is a guide line, its old values count once less.
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    // A click inside the room marks it; its corners can be picked up after that.
    click(a.X + 20, a.Y + 30);
    QTest::mouseMove(viewport(), at(b.X, b.Y));
    // The press acts on what the last mouse move has hit, so the hit is asserted first. The upper
    // right corner is reported as 9 in these tests.
    ASSERT_EQ(CAD_Engine().HitHandle, 9);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(b.X, b.Y));
    QTest::mouseMove(viewport(), at(b.X + 150, b.Y - 150));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(b.X + 150, b.Y - 150));
    const TCAD_BasePtInfoTblRec &after = drawing(r1)->Objects[0].Walls;
    ASSERT_EQ(after.Count, 4);
    // Starts as the old corner and is replaced by the one point right of it. If the drag did
    // nothing, both stay equal and the ASSERT below stops the test.
    TCAD_XYRec moved = b;
    for (int i = 0; i < after.Count; ++i)
        if (after.Points[std::size_t(i)].Pt.X > b.X)
            moved = after.Points[std::size_t(i)].Pt;
    ASSERT_NE(moved.X, b.X);
    EXPECT_EQ(count(g.X, moved.X), 1);
    EXPECT_EQ(count(g.Y, moved.Y), 1);
    // The old lines had two corners each; the neighbours below and to the left still lie on them,
    // so one is left on either line.
    EXPECT_EQ(count(g.X, b.X), 1);
    EXPECT_EQ(count(g.Y, b.Y), 1);
}

TEST_F(Drawing, AHoleIsCutIntoTheCurrentRoomAndTheToolStays)
{
    r1->SetDrawing(drawingOf({room(0, 0, 400, 300)}));
    // The drawing was set directly, so it is indexed here, as in the other tests whose clicks have
    // to hit such a room.
    CAD_IndexLevelDrawing(r1);
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(50, 50);
    ASSERT_EQ(marked(), std::vector<QString>{QStringLiteral("R1/0/0/0")});
    // The edge test makes the marked room the current object.
    QTest::mouseMove(viewport(), at(400, 150));
    // The hole goes into the current object; without one the tool refuses, as the next test shows.
    ASSERT_EQ(CAD_Engine().ActObject, 0);
    draw(DS::dsDrawSubtract);
    click(100, 100);
    click(200, 200);
    CAD_EndDrawingAction();
    const TCAD_CADObjectRec &o = drawing(r1)->Objects[0];
    ASSERT_EQ(o.MinusWalls.size(), 1u);
    EXPECT_EQ(corners(o.MinusWalls[0]), (Corners{{3, {100, 100}}, {4, {100, 200}}, {4, {200, 200}}, {4, {200, 100}}}));
    // The hole of 100 by 100 units takes 1 square metre off the room's 12.
    EXPECT_DOUBLE_EQ(o.AreaNetto, 11.0);
    EXPECT_EQ(CAD_State.Draw, DS::dsDrawSubtract);
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(Drawing, AHoleWithoutACurrentObjectIsRefused)
{
    r1->SetDrawing(drawingOf({room(0, 0, 400, 300)}));
    CAD_Engine().ActObject = -1;
    draw(DS::dsDrawSubtract);
    click(100, 100);
    EXPECT_FALSE(CAD_Engine().DrawingActive);
    EXPECT_TRUE(drawing(r1)->Objects[0].MinusWalls.empty());
}

// Uses the default setting and is the counterpart of the first test: the same rectangle, but the
// host is asked for the next object once and the tool stays.
TEST_F(Drawing, ContinuingMovesOnToTheNextRoom)
{
    ASSERT_TRUE(CAD_Engine().ContinueDrawing);
    draw(DS::dsDrawAdd);
    click(0, 0);
    click(400, 300);
    CAD_EndDrawingAction();
    EXPECT_EQ(host.NextObjects, 1);
    EXPECT_EQ(CAD_State.Draw, DS::dsDrawAdd) << "the next room is drawn with the same tool";
}

// The click chooses the source, the room under the mouse, and the focused tree node the target. A
// target that has a drawing is refused without a save.
TEST_F(Drawing, CopyingGoesOnlyToALevelWithoutADrawing)
{
    r1->SetDrawing(drawingOf({room(0, 0, 400, 300)}));
    CAD_IndexLevelDrawing(r1);
    TLevel *r3 = addRoom("R3", {room(1000, 0, 1100, 100)});
    host.Focused = items.back()->index();
    draw(DS::dsCopyDrawing);
    click(100, 100);
    EXPECT_EQ(objects(r3), 1);
    // The source starts at X = 0, so 1000 proves that the target's own room is still there.
    EXPECT_EQ(drawing(r3)->Objects[0].MinX, 1000) << "a level with a drawing keeps it";
    EXPECT_TRUE(saved.empty());

    // The parent is item 0 and the first room item 1, which makes 2 the second room.
    host.Focused = items[2]->index(); // R2, no drawing yet
    CAD_Engine().ContinueDrawing = false;
    click(100, 100);
    ASSERT_EQ(objects(r2), 1);
    EXPECT_EQ(corners(drawing(r2)->Objects[0].Walls), corners(drawing(r1)->Objects[0].Walls));
    EXPECT_EQ(saved, std::vector<TLevel *>{r2});
    // The successful copy has to turn painting on again.
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
}

TEST_F(Drawing, ACornerDraggedMovesAndTheRoomIsMeasuredAgain)
{
    r1->SetDrawing(drawingOf({room(0, 0, 400, 300)}));
    CAD_IndexLevelDrawing(r1);
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(50, 50);
    QTest::mouseMove(viewport(), at(400, 300));
    ASSERT_EQ(CAD_Engine().HitHandle, 9);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(400, 300));
    // Picking up a corner borrows the state of the drawing tool; the release returns it to none,
    // checked below.
    EXPECT_EQ(CAD_State.Draw, DS::dsDrawAdd);
    QTest::mouseMove(viewport(), at(500, 300));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(500, 300));
    const TCAD_CADObjectRec &o = drawing(r1)->Objects[0];
    EXPECT_EQ(corners(o.Walls)[2].second, (TCAD_XYRec{500, 300}));
    // Parallel sides of 4 and 5 metres at a height of 3: (4 + 5) / 2 * 3 = 13.5.
    EXPECT_DOUBLE_EQ(o.AreaNetto, 13.5);
    EXPECT_EQ(saved, std::vector<TLevel *>{r1});
    EXPECT_EQ(CAD_State.Draw, DS::dsNone);
    EXPECT_FALSE(CAD_Engine().DrawingActive);
    EXPECT_EQ(marked(), std::vector<QString>{QStringLiteral("R1/0/0/0")});
}

TEST_F(Drawing, ADoubleClickedCornerIsDeletedAndATriangleCornerDeletesTheRoom)
{
    r1->SetDrawing(drawingOf({room(0, 0, 400, 300)}));
    CAD_IndexLevelDrawing(r1);
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(50, 50);
    QTest::mouseMove(viewport(), at(400, 300));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(400, 300));
    // Without the corner at (400, 300) a right triangle is left, half of 12 square metres. The
    // start point keeps type 1.
    EXPECT_EQ(corners(drawing(r1)->Objects[0].Walls), (Corners{{1, {0, 0}}, {2, {400, 0}}, {2, {0, 300}}}));
    EXPECT_DOUBLE_EQ(drawing(r1)->Objects[0].AreaNetto, 6.0);
    QTest::mouseMove(viewport(), at(400, 0));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(400, 0));
    // Deleting from the triangle would leave two points, so the object goes, and its mark with it,
    // since that would name an object no longer there.
    EXPECT_EQ(objects(r1), 0) << "fewer than three corners are no room";
    EXPECT_TRUE(CAD_Engine().MarkedList.empty());
}

// The road on the page itself: a room drawn corner by corner and closed by a double click, a hole
// cut into it, a corner dragged; the page shows the outline, the hole and the moved corner.
TEST_F(Drawing, ARoomDrawnCutAndEditedShowsOnThePage)
{
    CAD_Engine().ContinueDrawing = false;
    draw(DS::dsDrawAdd);
    click(0, 0);
    click(400, 0);
    click(400, 300);
    // A double click: its first press adds the corner, the double click closes.
    click(0, 300);
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(0, 300));
    ASSERT_EQ(objects(r1), 1);
    EXPECT_EQ(drawing(r1)->Objects[0].Walls.Count, 4) << "the double click closed the outline at its fourth corner";
    EXPECT_FALSE(CAD_Engine().DrawingActive);
    // Hovering over the edge makes the new room the current object, which the hole needs.
    QTest::mouseMove(viewport(), at(400, 150));
    draw(DS::dsDrawSubtract);
    click(100, 100);
    click(200, 200);
    CAD_EndDrawingAction();
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    // Inside the room but outside the hole, which spans 100 to 200 in both directions.
    click(300, 250);
    QTest::mouseMove(viewport(), at(400, 300));
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(400, 300));
    QTest::mouseMove(viewport(), at(500, 400));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(500, 400));
    ASSERT_EQ(corners(drawing(r1)->Objects[0].Walls)[2].second, (TCAD_XYRec{500, 400}));
    CAD_Engine().FullRepaint = true;
    CAD_Repaint(true, QStringLiteral("test"));
    // Gives the event loop time to paint before the picture is taken.
    QTest::qWait(20);
    const QImage shown = viewport()->grab().toImage();
    shown.save(QStringLiteral("drawing_room_hole_corner.png"));
    // Looks at the 3 by 3 pixels around the point, because a thin line can fall a pixel beside the
    // computed place.
    const auto dark = [&](double X, double Y) {
        const QPoint p = at(X, Y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(shown.pixel(p + QPoint(dx, dy))) < 128)
                    return true;
        return false;
    };
    // Halfway along the wall from (500, 400) to (0, 300): X = 250, Y = 350.
    EXPECT_TRUE(dark(250, 350)) << "the wall from the dragged corner back to the start's column";
    // Three quarters up the wall from (400, 0) to (500, 400): Y = 300, X = 475.
    EXPECT_TRUE(dark(475, 300)) << "the wall to the dragged corner";
    EXPECT_TRUE(dark(100, 150)) << "the hole's left side";
    EXPECT_TRUE(dark(150, 200)) << "the hole's top";
    EXPECT_FALSE(dark(400, 300)) << "nothing where the corner stood";
    EXPECT_FALSE(dark(150, 150)) << "the hole is empty";
}

// Takes the obstacles away one by one with the same click: first no write right, then the right
// but a locked room, then neither. The last click succeeds without choosing the tool again, so a
// refusal leaves it in place.
TEST_F(Drawing, NoActionWithoutTheWriteRightOrOnALockedRoom)
{
    rights->SetLevel(1);
    draw(DS::dsDrawAdd);
    click(0, 0);
    EXPECT_FALSE(CAD_Engine().DrawingActive) << "no write right";
    EXPECT_EQ(objects(r1), 0);
    rights->SetLevel(9);
    r1->SetLockState(true);
    click(0, 0);
    EXPECT_FALSE(CAD_Engine().DrawingActive) << "a locked room";
    EXPECT_EQ(objects(r1), 0);
    r1->SetLockState(false);
    click(0, 0);
    EXPECT_TRUE(CAD_Engine().DrawingActive);
}

TEST_F(Drawing, NoCornerEditWithoutTheWriteRight)
{
    r1->SetDrawing(drawingOf({room(0, 0, 400, 300)}));
    CAD_IndexLevelDrawing(r1);
    CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    click(50, 50);
    // Lowered after the marking click, so the room is marked as for a real edit and the user level
    // is what stops the drag and the double click.
    rights->SetLevel(1);
    QTest::mouseMove(viewport(), at(400, 300));
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(400, 300));
    QTest::mouseMove(viewport(), at(500, 300));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(500, 300));
    QTest::mouseMove(viewport(), at(400, 0));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(400, 0));
    EXPECT_EQ(corners(drawing(r1)->Objects[0].Walls), (Corners{{1, {0, 0}}, {2, {400, 0}}, {2, {400, 300}}, {2, {0, 300}}}));
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(undo.Pushed.empty());
}

} // namespace
} // namespace kv::test
