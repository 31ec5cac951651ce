// The editing overlays on a striped back buffer: every figure, drawn and then erased, leaves the
// buffer bit for bit as it was; what the figures show is read off the buffer (mark colours, fills,
// labels). The rubber band, the corner marks with labels and the rotate marks are saved beside
// the results.
#include "app/cad/engine/tests/FloorFixture.h"

#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADViewport.h"

#include <QPainter>

#include <functional>

namespace kv::test {
namespace {

using GS = TCAD_GeneralStates;
using DS = TCAD_DrawStates;
using PT = TCAD_PointType;
using MP = TCAD_MarkPtsType;

// The painters under test work in two passes: one with Draw true puts the figure on the back
// buffer, one with Draw false takes it off again. CAD_Overlays() keeps what was drawn in between,
// and the tests read corners, marks and outlines from it. It is emptied before and after each
// test, so that no test starts with the figures of another on record.
class Overlays : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        cad->SetShowLevelType(TLevelType::ltFloor);
        host.Expanded.insert(items[0]->index());
        CAD_Overlays() = {};
        zoomTo(400);
    }
    void TearDown() override
    {
        CAD_Overlays() = {};
        TFloorFixture::TearDown();
    }
    // CAD_ComputeZoom has to run before the rectangles are set: it works out UnitsPerPixel, from
    // which both are made. At 200 % a pixel is 2 units, so the view covers 0 to 1198 by 0 to 798.
    static void zoomTo(int Percent)
    {
        EngineState &e = CAD_Engine();
        e.ZoomPercent = Percent;
        CAD_ComputeZoom(CAD_ZoomApplyPercent);
        e.ViewRect = {0, 0, 599 * e.UnitsPerPixel, 399 * e.UnitsPerPixel};
        e.BitmapRect = {-200 * e.UnitsPerPixel, -200 * e.UnitsPerPixel, 2300 * e.UnitsPerPixel, 2300 * e.UnitsPerPixel};
    }
    // Diagonal stripes of three colours, so that an exclusive-or has something to undo.
    static void stripes()
    {
        QImage &b = CAD_Engine().Bitmap;
        for (int y = 0; y < b.height(); ++y) {
            // Writing whole QRgb values takes a bitmap of 32 bits per pixel.
            QRgb *line = reinterpret_cast<QRgb *>(b.scanLine(y));
            for (int x = 0; x < b.width(); ++x) {
                // The stripes are 7 pixels wide: x + y of 0 to 6 is white, 7 to 13 blue, 14 to 20
                // yellow, and 21 starts again with white.
                const int band = ((x + y) / 7) % 3;
                line[x] = band == 0 ? qRgb(255, 255, 255) : band == 1 ? qRgb(30, 144, 200) : qRgb(250, 220, 40);
            }
        }
    }
    static void white() { CAD_Engine().Bitmap.fill(Qt::white); }
    // Runs one painter pass on the back buffer, as the repaint does.
    static void pass(const std::function<void(bool)> &Painter, bool Draw)
    {
        EngineState &e = CAD_Engine();
        QPainter p(&e.Bitmap);
        e.Canvas = &p;
        Painter(Draw);
        // The painter is local to this function, so the engine's pointer to it is dropped before
        // it goes.
        e.Canvas = nullptr;
    }
    // Draw, then erase: the figure must have shown and must leave no trace.
    void roundTrip(const std::function<void(bool)> &Painter, const std::string &Name)
    {
        stripes();
        // A copy of its own, so that drawing on the engine's bitmap cannot change it.
        const QImage before = CAD_Engine().Bitmap.copy();
        pass(Painter, true);
        EXPECT_NE(CAD_Engine().Bitmap, before) << Name << ": nothing painted";
        pass(Painter, false);
        EXPECT_TRUE(CAD_Engine().Bitmap == before) << Name << ": erase left pixels behind";
    }
    // The alpha byte is masked off so that colours compare as plain RGB. This one takes world
    // coordinates, atPixel takes pixels.
    QRgb at(double X, double Y) const { return pixelAt(X, Y) & 0xFFFFFF; }
    static QRgb atPixel(QPoint P) { return CAD_Engine().Bitmap.pixel(P) & 0xFFFFFF; }

    // A room 0..1000 x 0..800 with a hole and a free line, being drawn on in Sub.
    TLevel *drawOn(DS Sub)
    {
        TCAD_CADObjectRec o = room(0, 0, 1000, 800);
        o.MinusWalls.push_back(PointTable({{200, 200}, {400, 200}, {400, 400}}, PT::ptMinusWallStart));
        o.Lines.push_back(PointTable({{600, 100}, {900, 100}}, PT::ptLineStart));
        TLevel *r = addRoom("R1", {o});
        EngineState &e = CAD_Engine();
        e.ActLevel = r;
        e.ActObject = 0;
        e.ActTable = 0;
        // No corner is being dragged; a test that wants that sets the index afterwards.
        e.HitPoint = -1;
        // The index of the last point of the table being drawn: 3 for the four walls, 2 for the
        // three hole points, 1 for the two line points. The mouse point thus follows the last one.
        e.InsertAt = Sub == DS::dsDrawAdd ? 3 : Sub == DS::dsDrawSubtract ? 2 : 1;
        e.MouseWorld = {500, 1100};
        CAD_State = {GS::gsDraw, Sub};
        return r;
    }
    void markRoom(TLevel *Room, int Index = 0)
    {
        CAD_Engine().MarkedList.push_back({Room, TCAD_ObjType::otWalls, Index, 0, 0, false});
    }
};

TEST_F(Overlays, MarkSizeFollowsTheZoom)
{
    // The pairs sit on both sides of the limits: 49 and 50, 99 and 100, 3199 and 3200. Between two
    // limits the size stays the same.
    const std::pair<int, int> cases[] = {{10, 3}, {49, 3}, {50, 4}, {99, 4}, {100, 5}, {200, 6}, {400, 7},
                                         {800, 9}, {1600, 11}, {3199, 11}, {3200, 13}, {6400, 13}};
    for (const auto &[zoom, size] : cases)
        EXPECT_EQ(CAD_MarkSizeOfZoom(zoom), size) << zoom << " %";
}

TEST_F(Overlays, RubberBandsOfEverySubStateEraseToTheLastBit)
{
    for (DS sub : {DS::dsDrawAdd, DS::dsDrawSubtract, DS::dsDrawLines}) {
        // The level of the round before goes, and drawOn points the engine at a new one before
        // anything is painted.
        owned.clear();
        drawOn(sub);
        roundTrip(CAD_PaintRubberBands, "rubber band " + std::to_string(int(sub)));
        roundTrip(CAD_PaintRubberRectangle, "rubber rectangle " + std::to_string(int(sub)));
        EXPECT_EQ(CAD_Engine().Selection.RubberBandsShown, 0);
    }
    // Far out the labels are off and the marks small; the figures still go away.
    zoomTo(40);
    owned.clear();
    drawOn(DS::dsDrawAdd);
    roundTrip(CAD_PaintRubberBands, "rubber band at 40 %");
}

TEST_F(Overlays, TheBandOfADrawingNotStoredYetShows)
{
    TLevel *r = drawOn(DS::dsDrawAdd);
    // The level remembers that it had no drawing until the one being drawn is written.
    r->SetDrawingDataExist(TDataExistState::deFalse);
    ASSERT_FALSE(r->HasDrawing());
    // The band must therefore come from the drawing in memory and not depend on HasDrawing.
    roundTrip(CAD_PaintRubberBands, "rubber band of an unsaved drawing");
}

TEST_F(Overlays, ALinesBandIsOpenAnOutlineIsFilled)
{
    drawOn(DS::dsDrawAdd);
    white();
    pass(CAD_PaintRubberBands, true);
    EXPECT_NE(at(800, 600), 0xFFFFFFu) << "the outline with the mouse point is filled";
    // At x 300 the triangular hole runs from y 200 to 300, so this point is inside it.
    EXPECT_EQ(at(300, 260), 0xFFFFFFu) << "the hole stays open";
    saveProbe("overlay_rubber_band_outline");
    EXPECT_EQ(CAD_Engine().Selection.RubberBandsShown, 1);
    pass(CAD_PaintRubberBands, false);
    EXPECT_EQ(at(800, 600), 0xFFFFFFu);

    owned.clear();
    drawOn(DS::dsDrawLines);
    CAD_Engine().MouseWorld = {900, 500};
    white();
    pass(CAD_PaintRubberBands, true);
    // If the line were closed, its edge from (900, 500) back to (600, 100) would pass x 800 at
    // about y 367, and this point would lie in the fill.
    EXPECT_EQ(at(800, 250), 0xFFFFFFu) << "a line is not closed into a polygon";
    EXPECT_NE(at(900, 300), 0xFFFFFFu) << "the segment to the mouse is drawn";
    saveProbe("overlay_rubber_band_lines");
}

TEST_F(Overlays, AnArcEndAddedWithCtrlHasARedMark)
{
    drawOn(DS::dsDrawAdd);
    CAD_Engine().MouseShift = CAD_ssCtrl;
    white();
    pass(CAD_PaintRubberBands, true);
    const TCAD_OverlayCorners &band = CAD_Overlays().Band;
    // Without an arc there would be five corners: four walls and the mouse point.
    ASSERT_GT(band.Corners.size(), 20u) << "the arc is expanded into points of its own";
    int arc = -1;
    for (int i = 0; i < int(band.Corners.size()); ++i)
        if (band.Corners[std::size_t(i)].Point.PointType == PT::pt3PtArcEnd)
            arc = i;
    ASSERT_GE(arc, 0);
    // The square reaches this far from the corner's pixel. At 400 % the mark size is 7, so its
    // outline corner is 6 pixels away in both directions.
    const int h = CAD_Overlays().MarkSize - 1;
    const QPoint p = band.Pixels[std::size_t(arc)];
    EXPECT_EQ(atPixel(p + QPoint(-h, -h)), 0xFF0000u) << "outline corner of the arc end's square";
    EXPECT_EQ(atPixel(band.Pixels[0] + QPoint(-h, -h)), 0x008000u) << "the start corner is green";
    EXPECT_EQ(atPixel(band.Pixels[1] + QPoint(h, h)), 0x808080u) << "a plain corner is grey";
    // roundTrip paints over the buffer and starts with a drawing pass, so the band still showing
    // is taken off first.
    pass(CAD_PaintRubberBands, false);
    roundTrip(CAD_PaintRubberBands, "a band with an arc");
}

TEST_F(Overlays, LabelsShowOnlyWhereTheyFit)
{
    // One 1 m segment with a 60-pixel label.
    TCAD_OverlayCorners t;
    TCAD_OverlayCorner c;
    c.Length = 1;
    c.Label.Size = QSize(60, 12);
    c.StartPixel = {0, 0};
    c.EndPixel = {50, 0};
    t.Corners = {c, c};
    zoomTo(200);
    ASSERT_EQ(CAD_Engine().UnitsPerPixel, 2);
    CAD_PlaceWallLengthText(t, 0);
    // The 60-pixel label needs 78 pixels with its margins, and at 2 units per pixel that is 156.
    EXPECT_FALSE(t.Corners[0].Label.Shown) << "156 cm needed on a 100 cm segment";
    zoomTo(6400);
    // Closer in, the same 78 pixels cover far fewer centimetres than the segment's 100.
    CAD_PlaceWallLengthText(t, 0);
    EXPECT_TRUE(t.Corners[0].Label.Shown);
}

TEST_F(Overlays, ADraggedCornerCarriesItsTurnAngleOnBothLabels)
{
    drawOn(DS::dsDrawAdd);
    EngineState &e = CAD_Engine();
    e.HitPoint = 2;
    // The mouse is on the corner's own place, so the outline stays a rectangle and the turn is a
    // right angle.
    e.MouseWorld = {1000, 800};
    zoomTo(200);
    white();
    pass(CAD_PaintRubberBands, true);
    saveProbe("overlay_corner_labels");
    const TCAD_OverlayCorners &band = CAD_Overlays().Band;
    ASSERT_GE(band.Corners.size(), 4u);
    // Label 1 belongs to the segment that ends in the dragged corner 2 and label 2 to the one that
    // starts there.
    EXPECT_TRUE(band.Corners[1].Label.Text.endsWith(QStringLiteral(" - 90.0°"))) << band.Corners[1].Label.Text.toStdString();
    EXPECT_TRUE(band.Corners[2].Label.Text.endsWith(QStringLiteral(" - 90.0°"))) << band.Corners[2].Label.Text.toStdString();
    EXPECT_FALSE(band.Corners[0].Label.Text.contains(QStringLiteral(" - "))) << "a segment away from the corner";
    EXPECT_TRUE(band.Corners[0].Label.Text.startsWith(QStringLiteral("10.000 m"))) << band.Corners[0].Label.Text.toStdString();
    pass(CAD_PaintRubberBands, false);
    // Reads the bitmap as one run of pixels, which works because rows of 32-bit pixels have no
    // padding.
    EXPECT_TRUE(std::all_of(reinterpret_cast<const QRgb *>(e.Bitmap.constBits()),
                            reinterpret_cast<const QRgb *>(e.Bitmap.constBits()) + e.Bitmap.width() * e.Bitmap.height(),
                            [](QRgb P) { return (P & 0xFFFFFF) == 0xFFFFFF; }))
        << "labels, triangles and marks all went";
}

TEST_F(Overlays, MarkedObjectsShowTheirCornersAndTheEditedCorner)
{
    TLevel *r1 = drawOn(DS::dsNone);
    markRoom(r1);
    roundTrip(CAD_PaintSelectedObjectCorners, "one marked room");
    // The round trip ended with an erase, so the marks are drawn once more to be counted.
    pass(CAD_PaintSelectedObjectCorners, true);
    ASSERT_EQ(CAD_Overlays().Marked.size(), 1u);
    EXPECT_EQ(CAD_Overlays().Marked[0].Corners.size(), 4u + 3u + 2u) << "walls, hole and line corners";
    pass(CAD_PaintSelectedObjectCorners, false);

    EngineState &e = CAD_Engine();
    e.HitTable = 0;
    e.HitPoint = 2;
    roundTrip(CAD_PaintMarkedObjCorner, "edited corner");

    e.MarkedList.clear();
    TLevel *r2 = addRoom("R2", {room(2000, 0, 2400, 400)});
    TLevel *r3 = addRoom("R3", {room(0, 1000, 400, 1400)});
    for (TLevel *r : {r1, r2, r3})
        markRoom(r);
    roundTrip(CAD_PaintSelectedObjectCorners, "three marked rooms");
    pass(CAD_PaintSelectedObjectCorners, true);
    ASSERT_EQ(CAD_Overlays().Marked.size(), 3u);
    // With several objects marked the corners are thinned out to one for each, where a single room
    // showed all nine.
    for (const TCAD_OverlayCorners &t : CAD_Overlays().Marked)
        EXPECT_EQ(t.Corners.size(), 1u) << "only the first wall corner of each";
    pass(CAD_PaintSelectedObjectCorners, false);

    // Below 30 % nothing is marked.
    zoomTo(25);
    pass(CAD_PaintSelectedObjectCorners, true);
    EXPECT_TRUE(CAD_Overlays().SelectedCorners.empty());
}

TEST_F(Overlays, TheDraggedCornerHidesItsOwnMark)
{
    TLevel *r1 = drawOn(DS::dsNone);
    markRoom(r1);
    EngineState &e = CAD_Engine();
    e.VertexMoving = true;
    e.HitTable = 0;
    e.HitPoint = 2;
    white();
    pass(CAD_PaintSelectedObjectCorners, true);
    const int h = CAD_Overlays().MarkSize - 1;
    const QPoint dragged = CAD_WorldToScreen({1000, 800}), other = CAD_WorldToScreen({1000, 0});
    EXPECT_EQ(atPixel(dragged + QPoint(-h, -h)), 0xFFFFFFu);
    // The untouched corner proves that the probe offset does hit a mark, so the white at the
    // dragged one means a hidden mark and not a miss.
    EXPECT_EQ(atPixel(other + QPoint(-h, -h)), 0x808080u);
}

TEST_F(Overlays, AreaMarksByMarkPointsMode)
{
    EngineState &e = CAD_Engine();
    e.Selection.MarkedMin = {100, 100};
    e.Selection.MarkedMax = {900, 700};
    CAD_UpdateMarkSize();
    struct TCase {
        MP Mode;
        bool SingleSection;
        int Squares, Arrows, Strokes;
        QRgb Colour;
    };
    // Rotating shows arrows and no squares, so its colour is not read. A single marked section
    // keeps the four corner squares and drops those on the edges.
    const TCase cases[] = {{MP::mpRotate, false, 0, 4, 9, 0},
                           {MP::mpMarked, false, 8, 0, 0, 0xC0C0C0},
                           {MP::mpStretch, false, 8, 0, 9, 0x000000},
                           {MP::mpMarked, true, 4, 0, 0, 0xC0C0C0}};
    for (const TCase &c : cases) {
        e.Selection.MarkPoints = c.Mode;
        e.SingleMarkedSection = c.SingleSection;
        const std::string name = "mode " + std::to_string(int(c.Mode)) + (c.SingleSection ? " single section" : "");
        roundTrip(CAD_PaintSelectedObjectAreaMarks, name);
        white();
        pass(CAD_PaintSelectedObjectAreaMarks, true);
        if (c.Mode == MP::mpRotate)
            saveProbe("overlay_rotate_marks");
        int squares = 0, arrows = 0, strokes = 0;
        for (const TCAD_OverlayOp &op : CAD_Overlays().AreaMarks) {
            // Told apart by shape: a polygon of four points is a square, one with another number
            // of points an arrow.
            if (op.Kind == TCAD_OverlayOp::TKind::Polygon)
                (op.Points.size() == 4 ? squares : arrows)++;
            else
                ++strokes;
        }
        EXPECT_EQ(squares, c.Squares) << name;
        EXPECT_EQ(arrows, c.Arrows) << name;
        EXPECT_EQ(strokes, c.Strokes) << name;
        const auto &handles = e.Selection.Handles;
        if (c.Squares > 0) {
            EXPECT_EQ(atPixel(handles[0]), c.Colour) << name;
            EXPECT_EQ(atPixel(handles[4]), c.SingleSection ? 0xFFFFFFu : c.Colour) << name << ": the middle of the top edge";
        }
        EXPECT_EQ(atPixel(handles[8]), c.Strokes ? 0x000000u : 0xFFFFFFu) << name << ": the centre mark";
        pass(CAD_PaintSelectedObjectAreaMarks, false);
    }
    // An unset frame paints nothing.
    e.Selection.MarkedMin = {CAD_UnsetMin, CAD_UnsetMin};
    // The unset minimum is enough, although the maximum still holds (900, 700).
    pass(CAD_PaintSelectedObjectAreaMarks, true);
    EXPECT_TRUE(CAD_Overlays().AreaMarks.empty());
}

TEST_F(Overlays, MovingOutlinesFollowTheTransform)
{
    TLevel *r1 = drawOn(DS::dsNone);
    CAD_State = {GS::gsSelect, DS::dsNone};
    markRoom(r1);
    TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    m.Left = 0, m.Right = 1000, m.Bottom = 0, m.Top = 800;
    m.Kind = TCAD_msrActionType::msrMove;
    m.DX = 300, m.DY = -200;
    roundTrip(CAD_PaintMovingObjects, "move");
    white();
    pass(CAD_PaintMovingObjects, true);
    EXPECT_NE(at(1300, 100), 0xFFFFFFu) << "the moved outline's right edge";
    // This point lies inside the moved outline, which spans 300 to 1300, so it also shows that
    // moving outlines are not filled.
    EXPECT_EQ(at(1000, 100), 0xFFFFFFu) << "nothing at the old edge";
    // The room's free line is not among them.
    EXPECT_EQ(CAD_Overlays().MovingPolylines.size(), 2u) << "walls and the hole";
    pass(CAD_PaintMovingObjects, false);
    m.Kind = TCAD_msrActionType::msrStretch;
    m.Handle = 3;
    m.ScaleX = m.ScaleY = 1.5;
    roundTrip(CAD_PaintMovingObjects, "stretch");
    m.Kind = TCAD_msrActionType::msrRotate;
    // The centre of the 1000 by 800 frame.
    m.CentreX = 500, m.CentreY = 400, m.Angle = 30;
    roundTrip(CAD_PaintMovingObjects, "rotate");
}

TEST_F(Overlays, ReferenceCrossAndRuler)
{
    EngineState &e = CAD_Engine();
    // The state chooses what this painter draws: here the cross, below the ruler.
    CAD_State = {GS::gsSetFixPoint, DS::dsNone};
    e.Digitizer.FixPointFirst = {500, 500};
    roundTrip(CAD_PaintRefPoint, "fix-point cross");
    CAD_State = {GS::gsUseRuler, DS::dsNone};
    e.Ruler.Points = PointTable({{100, 100}}, PT::ptClear);
    e.MouseWorld = {700, 400};
    roundTrip(CAD_PaintRefPoint, "ruler with its open segment");
    EXPECT_EQ(e.Ruler.Current, (TCAD_XYRec{700, 400}));
    // Far out the segments carry no labels and the whole ruler goes.
    zoomTo(40);
    e.Ruler.Points = PointTable({{100, 100}, {1100, 100}, {1100, 900}}, PT::ptClear);
    roundTrip(CAD_PaintRefPoint, "ruler without labels");
    // 1000 along and 800 up; the open segment to the mouse at (700, 400) is not counted.
    EXPECT_DOUBLE_EQ(e.Ruler.TotalLength, 1800);
    // Near, the labels are painted over: the erase paints them again and keeps them.
    zoomTo(100);
    white();
    pass(CAD_PaintRefPoint, true);
    pass(CAD_PaintRefPoint, false);
    bool labelLeft = false;
    const QPoint mid = CAD_WorldToScreen({600, 100});
    // Two rows of 61 pixels about the middle of the first segment, because a single pixel could
    // fall between the strokes of the text.
    for (int dx = -30; dx <= 30 && !labelLeft; ++dx)
        labelLeft = atPixel(mid + QPoint(dx, 0)) != 0xFFFFFFu || atPixel(mid + QPoint(dx, 2)) != 0xFFFFFFu;
    EXPECT_TRUE(labelLeft) << "copy-mode labels stay until the next full repaint";
}

TEST_F(Overlays, WithShiftTheOpenRulerSegmentTakesTheNearerAxis)
{
    EngineState &e = CAD_Engine();
    e.Ruler.Points = PointTable({{100, 100}}, PT::ptClear);
    struct TCase {
        TCAD_XYRec Mouse;
        std::uint8_t Shift;
        TCAD_XYRec End;
    };
    // From (100, 100), (400, 250) is 300 across and 150 up, so the segment goes horizontal. At
    // (400, 400) both are 300 and the horizontal wins.
    const TCase cases[] = {{{400, 250}, CAD_ssShift, {400, 100}},
                           {{250, 400}, CAD_ssShift, {100, 400}},
                           {{400, 400}, CAD_ssShift, {400, 100}},
                           {{400, 250}, 0, {400, 250}}};
    for (const TCase &c : cases) {
        e.MouseWorld = c.Mouse;
        e.MouseShift = c.Shift;
        EXPECT_EQ(CAD_RulerOpenEnd(), c.End) << c.Mouse.X << ", " << c.Mouse.Y;
    }
}

TEST_F(Overlays, CrossHairSelectionRectangleAndSections)
{
    EngineState &e = CAD_Engine();
    e.MouseWorld = {300, 200};
    roundTrip(CAD_PaintDrawingCross, "cross-hair");
    e.Digitizer.InputOn = true;
    roundTrip(CAD_PaintDrawingCross, "cross-hair with the digitizer band");
    white();
    pass(CAD_PaintDrawingCross, true);
    const QPoint edge = CAD_WorldToScreen({e.ViewRect.MinX, 200});
    // 30 pixels above the mouse's height, clear of the horizontal hair that runs through it.
    EXPECT_EQ(atPixel(edge + QPoint(2, -30)), 0x4EA4FCu) << "the band's outer blue";
    EXPECT_EQ(atPixel(edge + QPoint(12, -30)), 0x99C9FBu) << "the band's inner blue";
    pass(CAD_PaintDrawingCross, false);
    e.Selection.MarkedMin = {100, 100};
    e.Selection.MarkedMax = {800, 500};
    roundTrip(CAD_PaintSelectionRect, "selection rectangle");
}

} // namespace
} // namespace kv::test
