// The object painters probed on the back buffer after a repaint: holes in one even-odd polygon,
// pattern and selection fills, transparent rooms, what an open drawing action leaves out, the free
// lines over all rooms, level graphics with frames, lock brackets and their passes, and the
// drawing-information refresh. Each case saves its back buffer beside the results.
#include "app/cad/engine/tests/FloorFixture.h"
#include "app/cad/engine/tests/StubPatterns.h"

#include "app/cad/engine/CADObjectPainters.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/Grids.h"

#include <QPainter>

namespace kv::test {
namespace {

// Cases put rooms or graphics on the fixture's floor, choose through `host` and the engine state
// what is shown, repaint, and compare single pixels at world coordinates. The room cases go
// through `paint()` and so through the whole repaint, while the graphics cases run one display
// pass with a painter of their own. Both write to the bitmap in the shared engine state, so
// selection, checked commands and drawing state must be set before painting, and the pixels read
// before the next paint.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Copied in the order the table yields them, so comparing with a literal list checks sorting and
// duplicates as well as the values.
std::vector<double> values(const TCAD_GuideLineTable &Table)
{
    std::vector<double> out;
    for (double v : CAD_GuideLineValues(Table))
        out.push_back(v);
    return out;
}

TCAD_BasePtInfoTblRec lineTable(TCAD_XYRec From, TCAD_XYRec To)
{
    return PointTable({From, To}, TCAD_PointType::ptLineStart);
}

class Painters : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        mappers.AddProxy(TGrid::StaticClassInfo());
        // A room's inactive state reads its plans.
        mappers.AddProxy(TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo());
        // The floor is the level shown and its node is expanded, while no view command is checked:
        // a case switches on just the commands it is about.
        cad->SetShowLevelType(TLevelType::ltFloor);
        host.Expanded.insert(items[0]->index());
        host.Checked.clear();
        CAD_InstallObjectPainters();
    }
    void TearDown() override
    {
        // The grid manager is a local of the test body and is already destroyed here, so the
        // pointer is dropped before the base class tears down.
        host.Grids = nullptr;
        TFloorFixture::TearDown();
    }
    // A full repaint with the drawing information rebuilt, as the page paints after a change.
    void paint()
    {
        host.Focused = items[1]->index();
        CAD_Engine().FullRepaint = true;
        CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
        CAD_Repaint(true, QStringLiteral("test"));
    }
    // Adds to the selection without clearing it, so a case that changes its mind empties
    // `host.Selected` itself.
    void select(TLevel *Room)
    {
        for (const QModelIndex &node : host.Nodes)
            if (host.LevelOf(node) == Room)
                host.Selected.push_back(node);
    }
    // A room 0..1600 x 0..1200 with two square holes.
    static TCAD_CADObjectRec roomWithHoles()
    {
        // The holes are squares of 400, one at the lower left and one at the upper right. Their
        // order counts: the subtract case picks the second one by its index 1.
        TCAD_CADObjectRec o = room(0, 0, 1600, 1200);
        o.MinusWalls.push_back(PointTable({{200, 200}, {600, 200}, {600, 600}, {200, 600}}, TCAD_PointType::ptMinusWallStart));
        o.MinusWalls.push_back(PointTable({{1000, 600}, {1400, 600}, {1400, 1000}, {1000, 1000}}, TCAD_PointType::ptMinusWallStart));
        return o;
    }
    static QRgb rgb(int R, int G, int B) { return qRgb(R, G, B); }
};

TEST_F(Painters, ARoomWithTwoHolesIsFilledAroundThemAndEachHoleIsOutlined)
{
    TLevel *r1 = addRoom("R1", {roomWithHoles()});
    TTableGridManager grids;
    auto pattern = MakeOwned<TGrid>(nullptr, 1);
    pattern->BeginInit();
    // Colours hold blue in the high byte and red in the low one, as the frame case shows. Green is
    // the middle byte, so this value reads as rgb(0, 128, 0) either way.
    pattern->SetFillColor(0x008000);
    pattern->SetGridBackColor(0xFFFFFF);
    pattern->EndInit();
    // The manager gets a raw pointer, so `pattern` has to stay alive until the painting is done.
    grids.Patterns[r1] = pattern.get();
    grids.SetGridType(TGridType::gtFloorType, 0);
    host.Grids = &grids;
    paint();
    saveProbe("painters_two_holes");
    EXPECT_EQ(pixelAt(400, 400), kWhite) << "first hole";
    EXPECT_EQ(pixelAt(1200, 800), kWhite) << "second hole";
    EXPECT_EQ(pixelAt(800, 100), rgb(0, 128, 0)) << "the pattern fill";
    EXPECT_EQ(pixelAt(1100, 300), rgb(0, 128, 0));
    // Midpoints of two sides of each hole: left and top of the first, right and top of the second.
    for (const TCAD_XYRec &edge : {TCAD_XYRec{200, 400}, TCAD_XYRec{400, 600}, TCAD_XYRec{1400, 800}, TCAD_XYRec{1200, 1000}})
        EXPECT_EQ(pixelAt(edge.X, edge.Y), kBlack) << edge.X << "," << edge.Y;
    EXPECT_EQ(pixelAt(0, 600), kBlack) << "outer outline";
}

TEST_F(Painters, FillsBySelectionAndTransparency)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 800, 800)});
    addRoom("R2", {room(1000, 0, 1800, 800)});
    select(r1);
    paint();
    saveProbe("painters_selected");
    // 90 % of 255 is 229.5, which is cut to 229.
    EXPECT_EQ(pixelAt(400, 400), rgb(229, 229, 229)) << "a selected room without pattern is 10 % darker";
    EXPECT_EQ(pixelAt(0, 400), rgb(0, 0, 255)) << "with a blue outline";
    EXPECT_EQ(pixelAt(1400, 400), kWhite);
    EXPECT_EQ(pixelAt(1000, 400), kBlack);

    // The selection goes first, so that both rooms are painted as plain transparent ones and must
    // show the same colour.
    host.Selected.clear();
    host.Checked = {QStringLiteral("acViewTransparent")};
    paint();
    saveProbe("painters_transparent");
    EXPECT_EQ(pixelAt(400, 400), rgb(255, 255, 187)) << "transparent rooms over white";
    EXPECT_EQ(pixelAt(1400, 400), rgb(255, 255, 187));
}

TEST_F(Painters, AnOpenDrawingActionLeavesOutWhatIsBeingDrawn)
{
    TCAD_CADObjectRec edited = roomWithHoles();
    edited.Lines.push_back(lineTable({100, 900}, {900, 900}));
    edited.Lines.push_back(lineTable({100, 1100}, {900, 1100}));
    // Both rooms are objects of one level. Object 0 is the one being drawn, and object 1 shows
    // that the rest of the level is still painted.
    TLevel *r1 = addRoom("R1", {edited, room(1800, 0, 2200, 400)});
    // A plain room is filled white like the background. Selecting it makes the fill grey, so a
    // fill left out can be told from one painted.
    select(r1);
    EngineState &e = CAD_Engine();
    e.DrawingActive = true;
    e.ActLevel = r1;
    e.ActObject = 0;
    const QRgb grey = rgb(229, 229, 229);

    // Adding leaves out the whole active object with its fill, outline and lines, so `ActTable`
    // plays no part in these expectations.
    CAD_State = {TCAD_GeneralStates::gsDraw, TCAD_DrawStates::dsDrawAdd};
    paint();
    saveProbe("painters_draw_add");
    EXPECT_EQ(pixelAt(800, 100), kWhite) << "the edited room is not filled";
    EXPECT_EQ(pixelAt(0, 600), kWhite) << "nor outlined";
    EXPECT_EQ(pixelAt(500, 900), kWhite) << "nor its lines";
    EXPECT_EQ(pixelAt(2000, 200), grey) << "the other object is painted";

    CAD_State.Draw = TCAD_DrawStates::dsDrawSubtract;
    // While subtracting, `ActTable` counts the holes, so 1 is the one around (1200, 800). Left out
    // of the polygon it no longer cuts the fill, and the point turns grey.
    e.ActTable = 1;
    paint();
    saveProbe("painters_draw_subtract");
    EXPECT_EQ(pixelAt(400, 400), kWhite) << "the finished hole stays a hole";
    EXPECT_EQ(pixelAt(1200, 800), grey) << "the hole being drawn is filled over";
    EXPECT_EQ(pixelAt(1400, 800), grey) << "and not outlined";
    EXPECT_EQ(pixelAt(200, 400), rgb(0, 0, 255));

    CAD_State.Draw = TCAD_DrawStates::dsDrawLines;
    // In the lines state the same field counts the free lines: 0 is the one at y = 900 and 1 the
    // one at y = 1100.
    e.ActTable = 0;
    paint();
    saveProbe("painters_draw_lines");
    EXPECT_EQ(pixelAt(500, 900), grey) << "the lines being drawn are left out";
    EXPECT_EQ(pixelAt(500, 1100), kBlack) << "the other lines are painted";
    EXPECT_EQ(pixelAt(1200, 800), kWhite) << "both holes again";
}

TEST_F(Painters, FreeLinesArePaintedOverNeighboursOnlyWithTexts)
{
    TCAD_CADObjectRec a = room(0, 0, 800, 800);
    // The line starts in A, crosses the shared wall at x = 800 and ends inside B, so (1200, 500)
    // lies on the line and within B's fill.
    a.Lines.push_back(lineTable({100, 500}, {1500, 500}));
    addRoom("A", {a});
    TLevel *b = addRoom("B", {room(800, 0, 1600, 800)});
    // B's selection fill is grey, which shows that the fill covers the line there and not that the
    // page was left blank.
    select(b);
    host.Checked = {QStringLiteral("acViewTexts")};
    paint();
    EXPECT_EQ(pixelAt(1200, 500), kBlack) << "painted again after all rooms";
    host.Checked.clear();
    paint();
    saveProbe("painters_lines_once");
    EXPECT_EQ(pixelAt(1200, 500), rgb(229, 229, 229)) << "painted once, under the neighbour's fill";
    EXPECT_EQ(pixelAt(500, 500), kBlack);
}

// Pictures on a scale of 10 (40 x 40 pixels of 10 cm) centred on (1000, 1000).
class LevelGraphics : public Painters {
protected:
    void SetUp() override
    {
        Painters::SetUp();
        floorLevel = owned.front().get();
        EngineState &e = CAD_Engine();
        e.UnitsPerPixel = 10;
        // The visible world rectangle has to follow the new scale: each bitmap pixel now covers 10
        // units, starting at the world origin.
        e.BitmapRect = {0, 0, 10.0 * e.Bitmap.width(), 10.0 * e.Bitmap.height()};
    }
    TLevelGraphics *graphic(TLevelGraphicsType Type, TDisplayOrderType Order)
    {
        TLevelGraphics *g = addGraphic(floorLevel, Type, 1000, 1000);
        g->SetScaleX(10);
        g->SetScaleY(10);
        g->SetDisplayOrderType(Order);
        g->SetFrameColor(0xFF0000);
        // The bounds are worked out again once position and scale are set. A case that moves the
        // graphic afterwards has to repeat this call.
        CAD_UpdateLevelGraphicsBounds(floorLevel);
        return g;
    }
    // Runs one display pass straight on a white bitmap, without the room painting, so any colour
    // found comes from the graphics of that pass.
    void paintPass(TDisplayOrderType Pass)
    {
        EngineState &e = CAD_Engine();
        e.Bitmap.fill(Qt::white);
        QPainter p(&e.Bitmap);
        e.Canvas = &p;
        CAD_DrawGraphicsFile(floorLevel, items[0]->index(), TCAD_DrawAction::daDrawGraphicsFile, std::uint8_t(Pass));
        // The painter ends with this function, so the engine must not keep its address. Its end
        // also frees the bitmap for the callers to read.
        e.Canvas = nullptr;
    }
    TLevel *floorLevel = nullptr;
};

TEST_F(LevelGraphics, FramesScaleWithTheViewAndAreAtLeastOnePixel)
{
    TLevelGraphics *g = graphic(TLevelGraphicsType::lgtPicture, TDisplayOrderType::dotBackground);
    host.Checked = {QStringLiteral("acViewLevelGraphics")};
    // At 10 units per pixel a width of 30 gives 3 pixels. A width of 1 would give 0.1 and is
    // raised to one pixel, but 0 stays without a frame.
    const struct {
        int Width;
        int Pixels;
    } cases[] = {{0, 0}, {1, 1}, {30, 3}};
    for (const auto &c : cases) {
        g->SetFrameWidth(c.Width);
        paintPass(TDisplayOrderType::dotBackground);
        saveProbe("graphics_frame");
        // The picture spans 800 to 1200 in both directions, so this is its leftmost pixel column.
        // The frame lies outside it, and the loop walks away from the picture.
        const QPoint left = CAD_WorldToScreen({800, 1000});
        EXPECT_EQ(CAD_Engine().Bitmap.pixel(left), qRgb(255, 0, 0)) << "the picture";
        for (int k = 1; k <= c.Pixels; ++k)
            EXPECT_EQ(CAD_Engine().Bitmap.pixel(left - QPoint(k, 0)), qRgb(0, 0, 255)) << c.Width << " frame pixel " << k;
        EXPECT_EQ(CAD_Engine().Bitmap.pixel(left - QPoint(c.Pixels + 1, 0)), kWhite) << c.Width;
    }
}

TEST_F(LevelGraphics, ALockedPictureGetsRedBracketsExceptInASectionPicture)
{
    TLevelGraphics *g = graphic(TLevelGraphicsType::lgtPicture, TDisplayOrderType::dotBackground);
    g->SetLocked(true);
    // White like the page, so the frame cannot be taken for a bracket.
    g->SetFrameColor(0xFFFFFF);
    host.Checked = {QStringLiteral("acViewLevelGraphics")};
    paintPass(TDisplayOrderType::dotBackground);
    saveProbe("graphics_locked");
    // d = 2: the corner of the grown rectangle, and along the arm.
    const QPoint topLeft = CAD_WorldToScreen({800, 1200}) - QPoint(1, 1);
    EXPECT_EQ(CAD_Engine().Bitmap.pixel(topLeft), qRgb(255, 0, 0));
    EXPECT_EQ(CAD_Engine().Bitmap.pixel(topLeft + QPoint(3, 0)), qRgb(255, 0, 0));
    EXPECT_EQ(CAD_Engine().Bitmap.pixel(topLeft + QPoint(0, 3)), qRgb(255, 0, 0));
    // The top side is 40 pixels long, so 20 to the right is its middle, between the arms of the
    // two corner brackets.
    EXPECT_EQ(CAD_Engine().Bitmap.pixel(topLeft + QPoint(20, -1)), kWhite) << "no bracket mid-side";

    EngineState &e = CAD_Engine();
    e.SectionRendering = true;
    e.RenderResolution = 254;
    e.RenderScale = 100;
    e.RenderLeft = 0;
    e.RenderTop = 2000;
    paintPass(TDisplayOrderType::dotBackground);
    saveProbe("graphics_locked_section");
    // Asked for after the section values are set, so the corner follows the mapping they bring.
    const QPoint sectionCorner = CAD_WorldToScreen({800, 1200}) - QPoint(1, 1);
    EXPECT_EQ(CAD_Engine().Bitmap.pixel(sectionCorner + QPoint(1, 1)), qRgb(255, 0, 0)) << "the picture itself";
    EXPECT_NE(CAD_Engine().Bitmap.pixel(sectionCorner - QPoint(1, 1)), qRgb(255, 0, 0)) << "no brackets";
    // The engine state is shared beyond this function, so the section mode is switched off again.
    e.SectionRendering = false;
}

TEST_F(LevelGraphics, SymbolsAndPicturesShowByTheirViewCommandEachInItsPass)
{
    TLevelGraphics *picture = graphic(TLevelGraphicsType::lgtPicture, TDisplayOrderType::dotBackground);
    TLevelGraphics *symbol = graphic(TLevelGraphicsType::lgtSymbol, TDisplayOrderType::dotForeground);
    // Moved 2000 to the right, clear of the picture, so that each centre pixel answers for one
    // graphic. The bounds are stale after the move and are refreshed next.
    symbol->SetOffsetX(3000);
    CAD_UpdateLevelGraphicsBounds(floorLevel);
    ASSERT_NE(picture, symbol);
    // Paints one pass and names what appeared: P for the picture, S for the symbol, nothing for an
    // empty pass.
    const auto shown = [&](TDisplayOrderType Pass) {
        paintPass(Pass);
        const bool p = CAD_Engine().Bitmap.pixel(CAD_WorldToScreen({1000, 1000})) == qRgb(255, 0, 0);
        const bool s = CAD_Engine().Bitmap.pixel(CAD_WorldToScreen({3000, 1000})) == qRgb(255, 0, 0);
        return QString(p ? QStringLiteral("P") : QString()) + (s ? QStringLiteral("S") : QString());
    };
    const auto B = TDisplayOrderType::dotBackground, F = TDisplayOrderType::dotForeground;
    // The two commands work independently, and a graphic whose command is on still stays out of
    // the pass it does not belong to.
    const struct {
        QStringList Checked;
        QString Background, Foreground;
    } cases[] = {{{}, "", ""},
                 {{"acViewLevelGraphics"}, "P", ""},
                 {{"acViewSymbols"}, "", "S"},
                 {{"acViewLevelGraphics", "acViewSymbols"}, "P", "S"}};
    for (const auto &c : cases) {
        host.Checked = c.Checked;
        EXPECT_EQ(shown(B), c.Background) << c.Checked.join(',').toStdString();
        EXPECT_EQ(shown(F), c.Foreground) << c.Checked.join(',').toStdString();
    }
}

TEST_F(Painters, TheDrawingInformationIndexesRecordsGuidelinesAndWidensTheExtents)
{
    TCAD_CADObjectRec a = roomWithHoles();
    // None of these coordinates occurs on a wall or hole, so their absence from the lists below
    // shows that free lines give no guidelines.
    a.Lines.push_back(lineTable({111, 333}, {1555, 777}));
    addRoom("R1", {a});
    addRoom("R2", {room(1600, 0, 2400, 1200)});
    // Emptied first, so that the hit at the end can only come from an index rebuilt by the
    // repaint.
    CAD_ClearCellIndex();
    paint();
    const EngineState &e = CAD_Engine();
    EXPECT_EQ(e.Extents, (TCAD_Rect{0, 0, 2400, 1200}));
    // 1600 is the right wall of R1 and the left wall of R2, yet it is listed once. So is 600 in Y,
    // where the first hole ends and the second begins.
    EXPECT_EQ(values(e.GuideLines.X), (std::vector<double>{0, 200, 600, 1000, 1400, 1600, 2400})) << "walls and holes, once each";
    EXPECT_EQ(values(e.GuideLines.Y), (std::vector<double>{0, 200, 600, 1000, 1200}));
    CAD_HitTest({2000, 600}, true);
    ASSERT_EQ(e.CandidateList.size(), 1u) << "indexed again";
}

} // namespace
} // namespace kv::test
