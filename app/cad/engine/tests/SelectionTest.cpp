// Picking on a synthetic floor: the cell index and its overflow list, the hit test's order and
// point tests, the marking rules per kind, rectangle marking, the clean-up of stale marks at a
// rebuild, the main tree's mirror and the undo snapshots handed to the undo port.
#include "app/cad/engine/tests/FloorFixture.h"

namespace kv::test {
namespace {

constexpr std::uint8_t kShift = 1;

class Marking : public TFloorFixture {};

TEST(CellNumber, TruncatesTowardZeroAndRaisesOnOverflow)
{
    const struct {
        double C;
        int Cell;
    } cases[] = {{0, 0}, {1499.9, 0}, {1500, 1}, {-1499.9, 0}, {-1500, -1}, {-2999, -1}, {-3000, -2}, {2147483647.0, 1431655}};
    for (const auto &c : cases)
        EXPECT_EQ(CAD_CellNumber(c.C), c.Cell) << c.C;
    for (double bad : {2147483648.0, -1e12, std::nan("")})
        EXPECT_THROW(CAD_CellNumber(bad), ECADException) << bad;
}

TEST(RayCrossings, CountEdgesLeftOfThePointAtHalfAUnitAbove)
{
    // An L-shaped outline whose top edge of the lower arm lies at y = 100.
    const TCAD_BasePtInfoTblRec l = PointTable({{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}});
    TCAD_CADObjectRec o;
    o.Walls = l;
    EXPECT_TRUE(CAD_PointInObject(o, {50, 50}));
    EXPECT_TRUE(CAD_PointInObject(o, {200, 99}));
    // At P.Y = 99.5 the ray runs along the edge at y = 100: only the left wall counts.
    EXPECT_EQ(CAD_CountRayCrossings(l, {200, 99.5}), 1);
    EXPECT_TRUE(CAD_PointInObject(o, {200, 99.5}));
    EXPECT_EQ(CAD_CountRayCrossings(l, {200, 100}), 2);
    EXPECT_FALSE(CAD_PointInObject(o, {200, 100}));
    EXPECT_FALSE(CAD_PointInObject(o, {200, 150}));
    // A hole cuts the room out; a slanted edge counts by its crossing.
    o.MinusWalls.push_back(PointTable({{20, 20}, {60, 20}, {60, 60}, {20, 60}}, TCAD_PointType::ptMinusWallStart));
    EXPECT_FALSE(CAD_PointInObject(o, {40, 40}));
    const TCAD_BasePtInfoTblRec triangle = PointTable({{0, 0}, {200, 0}, {0, 200}});
    EXPECT_EQ(CAD_CountRayCrossings(triangle, {180, 40}), 2);
    EXPECT_EQ(CAD_CountRayCrossings(triangle, {50, 40}), 1);
    EXPECT_FALSE(CAD_PointInTextBox(triangle, {50, 40})) << "a text box has four corners";
}

TEST_F(Marking, HitTestSortsBySmallerAreaAndLaterOfEqualOnes)
{
    addRoom("R1", {room(0, 0, 1000, 1000), room(200, 200, 400, 400)});
    addRoom("R2", {room(200, 200, 400, 400)});
    CAD_HitTest({300, 300}, true);
    using V = std::vector<std::pair<QString, OT>>;
    EXPECT_EQ(candidates(), (V{{"R2/0", OT::otWalls}, {"R1/1", OT::otWalls}, {"R1/0", OT::otWalls}}));
    CAD_HitTest({700, 700}, true);
    EXPECT_EQ(candidates(), (V{{"R1/0", OT::otWalls}}));
    // Outside every room but in the same cell: nothing with the point test, all without it.
    CAD_HitTest({1200, 1200}, true);
    EXPECT_TRUE(candidates().empty());
    CAD_HitTest({1200, 1200}, false);
    EXPECT_EQ(candidates().size(), 3u);
    // Another cell holds no level.
    CAD_HitTest({1600, 300}, false);
    EXPECT_TRUE(candidates().empty());
}

TEST_F(Marking, UntouchableRoomsLeaveTextsAndGraphicsHittable)
{
    TCAD_CADObjectRec o = room(0, 0, 1000, 1000);
    addText(o, 100, 100, 300, 200, false);
    TLevel *r1 = addRoom("R1", {o});
    addGraphic(r1, TLevelGraphicsType::lgtPicture, 200, 150);
    addGraphic(r1, TLevelGraphicsType::lgtSymbol, 200, 150);
    CAD_IndexLevelDrawing(r1);
    host.Checked << QStringLiteral("acRoomsUntouchables");
    CAD_HitTest({200, 150}, true);
    using V = std::vector<std::pair<QString, OT>>;
    // Each graphic's box is 0.16 m² (the symbol, added later, first), the text's 2 m².
    EXPECT_EQ(candidates(), (V{{"R1/1", OT::otSymbols}, {"R1/0", OT::otLevelGraphics}, {"R1/0", OT::otTexts}}));
    host.Checked.removeAll(QStringLiteral("acRoomsUntouchables"));
    host.Checked.removeAll(QStringLiteral("acViewSymbols"));
    CAD_HitTest({200, 150}, true);
    EXPECT_EQ(candidates(), (V{{"R1/0", OT::otLevelGraphics}, {"R1/0", OT::otTexts}, {"R1/0", OT::otWalls}}));
    // The graphic's box came from its picture: 10 pixels of 4 cm around the offset.
    const TLevelGraphicsBox box = r1->GetLevelGraphicsList()->GetItems(0)->GetBox();
    EXPECT_EQ((std::vector<double>{box.Left, box.Bottom, box.Right, box.Top}), (std::vector<double>{180, 130, 220, 170}));
    EXPECT_DOUBLE_EQ(box.Area, 0.16);
}

TEST_F(Marking, RulesPerKind)
{
    TCAD_CADObjectRec o = room(0, 0, 1000, 1000);
    addText(o, 100, 100, 300, 200, false);
    addText(o, 100, 300, 300, 400, false);
    TLevel *r1 = addRoom("R1", {o});
    const TCAD_SelectionEntry object{r1, OT::otWalls, 0, 100, 0};
    const TCAD_SelectionEntry text0{r1, OT::otTexts, 0, 0.02, 0}, text1{r1, OT::otTexts, 0, 0.02, 1};
    CAD_Mark(text0);
    CAD_Mark(text1);
    CAD_Mark(text1);
    EXPECT_EQ(marked(), (std::vector<QString>{"R1/2/0/0", "R1/2/0/1"})) << "marking twice keeps one entry";
    EXPECT_EQ(CAD_Engine().Selection.MarkedMin, (TCAD_XYRec{100, 100}));
    EXPECT_EQ(CAD_Engine().Selection.MarkedMax, (TCAD_XYRec{300, 400}));
    CAD_Mark(object);
    EXPECT_EQ(marked(), std::vector<QString>{"R1/0/0/0"}) << "the room takes the place of its texts";
    CAD_Mark(text0);
    CAD_Mark({r1, OT::otTextGroup, 0, 0.02, 0});
    EXPECT_EQ(marked(), std::vector<QString>{"R1/0/0/0"}) << "a text of a marked room is not marked";
    EXPECT_TRUE(CAD_Engine().Selection.FramePresent);
    EXPECT_EQ(CAD_Engine().Selection.MarkedMax, (TCAD_XYRec{1000, 1000}));
    EXPECT_TRUE(CAD_IsMarked(OT::otWalls, r1, 0));
    EXPECT_TRUE(CAD_HasMarkedDrawingObject());
    EXPECT_FALSE(CAD_HasMarkedGraphics());
    EXPECT_GE(roomInfo.Refreshes, 3);

    CAD_Unmark(object, false);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(CAD_Engine().Selection.FramePresent);
    EXPECT_EQ(CAD_Engine().Selection.MarkedMin.X, CAD_UnsetMin);
    EXPECT_TRUE(CAD_Engine().FullRepaint);
}

TEST_F(Marking, RectangleMarksInsideOnceAndNeverSymbols)
{
    TCAD_CADObjectRec big = room(0, 0, 2000, 2000);
    addText(big, 100, 100, 300, 200, true);
    TCAD_CADObjectRec small = room(3000, 0, 3400, 400);
    addText(small, 3100, 100, 3300, 200, false);
    TLevel *r1 = addRoom("R1", {big, small});
    // Touches the rectangle below at one corner only.
    TLevel *r2 = addRoom("R2", {room(-500, -500, 0, 0)});
    addGraphic(r1, TLevelGraphicsType::lgtSymbol, 3200, 300);
    addGraphic(r1, TLevelGraphicsType::lgtPicture, 3200, 300);
    CAD_IndexLevelDrawing(r1);
    // The big room spans four cells: it is still marked once.
    dragRectangle(0, 0, 3500, 2500);
    // The first cell lists the small room before the big one.
    EXPECT_EQ(marked(), (std::vector<QString>{"R1/0/1/0", "R1/0/0/0", "R1/5/1/0"}));
    EXPECT_EQ(CAD_Engine().Selection.MarkedMin, (TCAD_XYRec{0, 0}));
    EXPECT_EQ(CAD_Engine().Selection.MarkedMax, (TCAD_XYRec{3400, 2000}));
    // Only the texts lie inside this one: the small room's text alone, the big room's as its group.
    dragRectangle(50, 50, 3350, 250);
    EXPECT_EQ(marked(), (std::vector<QString>{"R1/1/0/0", "R1/2/1/0"}));
    // Overlap mode marks rooms only, and not one meeting the rectangle at a corner.
    dragRectangle(0, 0, 100, 100, true);
    EXPECT_EQ(marked(), std::vector<QString>{"R1/0/0/0"});
    static_cast<void>(r2);
}

TEST_F(Marking, SectionsNeedTheSectionsPageAndTheDrawingModeUp)
{
    addRoom("R1", {room(0, 0, 1000, 1000)});
    auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
    section->SetRect({100, 800, 500, 200});
    host.SectionsShown = true;
    CAD_HitTest({300, 300}, true);
    using V = std::vector<std::pair<QString, OT>>;
    EXPECT_EQ(candidates(), (V{{"-", OT::otSections}, {"R1/0", OT::otWalls}}));
    EXPECT_DOUBLE_EQ(CAD_Engine().CandidateList.front().Area, 24.0);
    dragRectangle(0, 0, 1000, 1000);
    EXPECT_EQ(marked(), (std::vector<QString>{"R1/0/0/0", "-/4/0/0"}));
    host.DrawingMode = true;
    CAD_HitTest({300, 300}, true);
    EXPECT_EQ(candidates(), (V{{"R1/0", OT::otWalls}}));
    dragRectangle(0, 0, 1000, 1000);
    EXPECT_EQ(marked(), std::vector<QString>{"R1/0/0/0"});
    section->SetSectionActive(false);
    host.DrawingMode = false;
    CAD_HitTest({300, 300}, true);
    EXPECT_EQ(candidates(), (V{{"R1/0", OT::otWalls}})) << "a section not shown is not hit";
}

TEST_F(Marking, MarksOfADeletedObjectVanishAtTheNextRebuild)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 1000), room(1000, 0, 2000, 1000)});
    cad->SetShowLevelType(TLevelType::ltFloor);
    host.Focused = items[1]->index();
    host.Expanded.insert(items[0]->index());
    // The object painters' refresh: each shown level is indexed and keeps its valid marks.
    CAD_Painters().ChangeDrawingInfo = [](TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t) {
        CAD_IndexLevelDrawing(Level);
        CAD_KeepValidMarks(Level);
    };
    dragRectangle(0, 0, 2000, 1000);
    ASSERT_EQ(marked(), (std::vector<QString>{"R1/0/1/0", "R1/0/0/0"}));
    r1->GetDrawing()->Objects.pop_back();
    r1->GetDrawing()->Count = 1;
    CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
    CAD_Repaint(false, QStringLiteral("test"));
    EXPECT_EQ(marked(), std::vector<QString>{"R1/0/0/0"});
    EXPECT_EQ(CAD_Engine().Selection.MarkedMax, (TCAD_XYRec{1000, 1000}));
    // The index was built again by the refresh.
    CAD_HitTest({500, 500}, true);
    EXPECT_EQ(candidates().size(), 1u);
}

TEST_F(Marking, AShiftedRectangleSelectsTheFirstRoomAloneThenAddsTheOthers)
{
    addRoom("R1", {room(0, 0, 1000, 1000)});
    TLevel *r2 = addRoom("R2", {room(1000, 0, 2500, 1000)});
    CAD_Engine().MouseShift = kShift;
    dragRectangle(0, 0, 2500, 1000);
    EXPECT_EQ(host.TreeCalls, (QStringList{"alone R1", "add R2"}));
    EXPECT_EQ(CAD_Engine().Selection.TreeSync, 0);
    // Without Shift or Ctrl the tree is left alone.
    CAD_Engine().MouseShift = 0;
    host.TreeCalls.clear();
    dragRectangle(0, 0, 2500, 1000);
    EXPECT_TRUE(host.TreeCalls.isEmpty());
    CAD_SyncTreeSelection(r2, 2);
    host.AssignMode = true;
    CAD_SyncTreeSelection(r2, 2);
    CAD_SyncTreeSelection(floor, 1);
    EXPECT_EQ(host.TreeCalls, (QStringList{"remove R2", "alone R2", "add F"}));
    host.Nodes.clear();
    CAD_SyncTreeSelection(r2, 0);
    EXPECT_EQ(host.TreeCalls.size(), 3) << "a level without a node";
}

TEST_F(Marking, UnmarkAllTakesTheTreeSelectedLevels)
{
    addRoom("R1", {room(0, 0, 1000, 1000)});
    addRoom("R2", {room(1000, 0, 2000, 1000)});
    // Of equal areas the later room is marked first.
    dragRectangle(0, 0, 2000, 1000);
    ASSERT_EQ(marked(), (std::vector<QString>{"R2/0/0/0", "R1/0/0/0"}));
    host.Selected = {items[1]->index()};
    CAD_Unmark({}, true);
    EXPECT_EQ(marked(), std::vector<QString>{"R2/0/0/0"});
    EXPECT_EQ(CAD_Engine().Selection.MarkedMin, (TCAD_XYRec{1000, 0}));
}

TEST_F(Marking, AHugeLevelGoesToTheOverflowListWithTheSameHits)
{
    addRoom("R1", {room(0, 0, 1000, 1000)});
    // 100 km across: far more cells than a level may take.
    TLevel *huge = addRoom("H", {room(-5000000, -5000000, 5000000, 5000000)});
    const TCAD_CellIndex &index = CAD_Engine().CellIndex;
    EXPECT_EQ(index.Overflow, std::vector<TLevel *>{huge});
    EXPECT_EQ(index.Cells.Size(), 1u);
    CAD_IndexLevelDrawing(huge);
    EXPECT_EQ(index.Overflow.size(), 1u);
    CAD_HitTest({500, 500}, true);
    using V = std::vector<std::pair<QString, OT>>;
    EXPECT_EQ(candidates(), (V{{"R1/0", OT::otWalls}, {"H/0", OT::otWalls}}));
    CAD_HitTest({4000000, -4000000}, false);
    EXPECT_EQ(candidates(), (V{{"H/0", OT::otWalls}}));
    // Bounds beyond the integer range are refused, not wrapped.
    TLevel *bad = addLevel(TLevelType::ltRoom, "B", items.front());
    bad->SetDrawing(drawingOf({room(0, 0, 1e10, 100)}));
    EXPECT_THROW(CAD_IndexLevelDrawing(bad), ECADException);
}

TEST_F(Marking, UndoSnapshotsHandOverTheMarkedLevelsAndTheirGraphics)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 1000), room(1000, 0, 2000, 1000)});
    TLevel *r2 = addRoom("R2", {room(3000, 0, 3500, 500)});
    TLevelGraphics *g = addGraphic(r1, TLevelGraphicsType::lgtPicture, 5000, 5000);
    CAD_IndexLevelDrawing(r1);
    dragRectangle(0, 0, 4000, 1000);
    CAD_PushUndoForMarked(nullptr, true, false);
    CAD_PushUndoForMarked(nullptr, true, true);
    CAD_PushUndoForMarked(r2, false, true);
    host.Selected = {items[2]->index(), items[1]->index()};
    CAD_PushUndoForTreeDrawings();
    CAD_PushUndoForLevelDrawings({r1});
    using L = std::vector<TObject *>;
    ASSERT_EQ(undo.Pushed.size(), 5u);
    EXPECT_EQ(undo.Pushed[0], (L{r1, r2}));
    EXPECT_EQ(undo.Pushed[1], (L{r1, g, r2}));
    EXPECT_EQ(undo.Pushed[2], (L{r2}));
    EXPECT_EQ(undo.Pushed[3], (L{r2->GetLevelDrawing(), r1->GetLevelDrawing()}));
    EXPECT_EQ(undo.Pushed[4], (L{r1->GetLevelDrawing()}));
    CAD_ClearMarked();
    CAD_PushUndoForMarked(nullptr, true, true);
    EXPECT_EQ(undo.Pushed.size(), 5u) << "nothing marked, nothing recorded";
}

TEST_F(Marking, GraphicFrameAndMarkedLevels)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 1000)});
    addGraphic(r1, TLevelGraphicsType::lgtSymbol, 200, 150);
    CAD_IndexLevelDrawing(r1);
    TCAD_BasePtInfoTblRec frame;
    CAD_LevelGraphicFrame(r1, 0, frame);
    ASSERT_EQ(frame.Count, 4);
    EXPECT_EQ(frame.Points[1].Pt, (TCAD_XYRec{180, 170}));
    EXPECT_EQ(frame.Points[3].Pt, (TCAD_XYRec{220, 130}));
    CAD_LevelGraphicFrame(r1, 1, frame);
    EXPECT_EQ(frame.Count, 0);
    CAD_Mark({r1, OT::otSymbols, 0, 0.16, 0});
    EXPECT_TRUE(CAD_HasMarkedGraphics());
    std::vector<TLevel *> levels{floor};
    CAD_GetMarkedLevels(levels);
    EXPECT_TRUE(levels.empty()) << "a symbol names no drawing level";
    CAD_Mark({r1, OT::otWalls, 0, 100, 0});
    CAD_GetMarkedLevels(levels);
    EXPECT_EQ(levels, std::vector<TLevel *>{r1});
}

} // namespace
} // namespace kv::test
