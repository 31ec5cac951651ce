// External drawings painted under a floor and probed on the back buffer: placement by unit and
// inserts, layer "0" inside inserts, block rows, arcs in mirrored inserts, bulges, polyfaces,
// ellipses, texts and multi-line text codes, guide points and the rooms-import seam; hostile
// tables (inserts in a cycle, faces out of range, huge coordinates) paint without harm.
#include "app/cad/engine/tests/FloorFixture.h"

#include "app/cad/engine/CADDxf.h"
#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADObjectPainters.h"

#include <QFile>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace kv::test {
namespace {

using E = TCAD_EntityTypes;

// TColor keeps red in its lowest byte and blue in its highest, the other way round from QRgb. A
// layer painted with kRed is therefore compared with qRgb(255, 0, 0), not with this constant.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000;
// Opaque white: the alpha byte is part of the comparison, so a pixel counts as blank when all four
// bytes match.
constexpr QRgb kWhite = 0xFFFFFFFF;

// The tests fill the tables of an external drawing by hand, row by row, paint the floor and then
// read pixels of the back buffer. Rows refer to each other by index, an entity to its layer and an
// insert to a range of block rows, so layers and blocks are added before what uses them. Probes
// take DXF coordinates, which hold for a centimetre drawing at its default place.
class Dxf : public TFloorFixture {
protected:
    // The base class comes first because it provides the cad object used right after it.
    void SetUp() override
    {
        TFloorFixture::SetUp();
        cad->SetShowLevelType(TLevelType::ltFloor);
        host.Checked.append(QStringLiteral("acViewDXFs"));
        CAD_InstallObjectPainters();
    }
    void TearDown() override
    {
        // The import callback is held outside the fixture, and a test may install a lambda that
        // refers to its local variables. Clearing it here keeps a later paint from calling into a
        // finished test.
        CAD_SetDxfRoomsImport({});
        TFloorFixture::TearDown();
    }
    // A drawing of the floor in centimetres whose DXF (0, 0) lands on world (100, 100), with its
    // layer "0" black.
    TExternalDrawing *addDrawing()
    {
        drawing = static_cast<TExternalDrawing *>(floor->GetExternalDrawings()->Add());
        drawing->SetDxfMeasureUnit(TCAD_DxfUnitsType::DxfCentimeters);
        drawing->SetDxfExtMin({0, 0});
        // This layer gets index 0, which is the default layer of add(), line() and insert().
        layer("0", 0);
        return drawing;
    }
    TListHolder &holder() { return drawing->GetHolder(); }
    // Returns the row of the new layer, the number that entities carry in LID. Layers added after
    // addDrawing() thus get 1, 2 and so on.
    int layer(const char *Name, TColor Color, bool On = true)
    {
        auto *l = static_cast<TLayer *>(holder().LayersTable.Add(E::E_LAYER));
        l->LN = QString::fromLatin1(Name);
        l->Color = Color;
        l->Status = On;
        return holder().LayersTable.GetCount() - 1;
    }
    // T has to be the class that the list creates for Kind: the result of the cast is used without
    // a check.
    template <typename T> T &add(TCADList &List, E Kind, int Layer = 0)
    {
        auto *item = dynamic_cast<T *>(List.Add(Kind));
        item->LID = std::uint16_t(Layer);
        return *item;
    }
    TLine &line(TCADList &List, double X1, double Y1, double X2, double Y2, int Layer = 0)
    {
        TLine &l = add<TLine>(List, E::E_LINE, Layer);
        l.X1 = X1, l.Y1 = Y1, l.X2 = X2, l.Y2 = Y2;
        return l;
    }
    // A block of the blocks table: its base point, then what Body adds, then its end.
    template <typename F> std::pair<int, int> block(double BaseX, double BaseY, F Body)
    {
        TCADList &b = holder().BlocksTable;
        const int start = b.GetCount();
        TBlock &head = add<TBlock>(b, E::E_BLOCK);
        head.X1 = BaseX, head.Y1 = BaseY;
        Body(b);
        add<TEndBlk>(b, E::E_ENDBLK);
        return {start, b.GetCount() - 1};
    }
    // Rows is normally the pair that block() returned; tests of bad input pass numbers of their
    // own. The insert goes into the entities for a top-level one, or into the blocks table to nest
    // it.
    TInsert_2 &insert(TCADList &List, std::pair<int, int> Rows, double X, double Y, double SX = 1, double SY = 1,
                      double Angle = 0, int Layer = 0)
    {
        TInsert_2 &i = add<TInsert_2>(List, E::E_INSERT, Layer);
        i.X1 = X, i.Y1 = Y, i.ScaleX = SX, i.ScaleY = SY, i.Rotate = Angle;
        i.BlockStRow = Rows.first, i.BlockEndRow = Rows.second;
        return i;
    }
    // Tests change the tables and paint again, so each call asks for a full repaint instead of
    // relying on what the last one left in the buffer.
    void paint()
    {
        host.Focused = items[0]->index();
        CAD_Engine().FullRepaint = true;
        CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
        CAD_Repaint(true, QStringLiteral("test"));
    }
    // The back buffer's colour at the world point of DXF point (X, Y).
    QRgb at(double X, double Y) const { return pixelAt(X + 100, Y + 100); }
    // Ink within one pixel of the DXF point.
    bool inkNear(double X, double Y) const
    {
        // Curves and slanted edges may be rounded to a neighbouring pixel, hence the 3 x 3 square.
        // There is no bounds check as in inkIn(), so the point must lie on the bitmap.
        const QPoint p = CAD_WorldToScreen({X + 100, Y + 100});
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (CAD_Engine().Bitmap.pixel(p + QPoint(dx, dy)) != kWhite)
                    return true;
        return false;
    }
    // The DXF rows (y, from the bottom) that hold ink between X0 and X1, as a world-y range.
    struct TInk {
        // The start values are reversed so that the first inked row sets both. With no ink Bottom
        // stays above Top, and Pixels is 0.
        double Bottom = 1e9, Top = -1e9;
        int Pixels = 0;
        // Runs of adjoining inked rows, which for text is the number of lines that have a blank
        // gap between them.
        int Bands = 0;
    };
    TInk inkIn(double X0, double Y0, double X1, double Y1) const
    {
        TInk ink;
        // Screen y grows downwards: a is the upper left corner and so takes the larger Y1, b the
        // lower right one with Y0. The loop then climbs from b.y() to a.y().
        const QPoint a = CAD_WorldToScreen({X0 + 100, Y1 + 100}), b = CAD_WorldToScreen({X1 + 100, Y0 + 100});
        bool previous = false;
        for (int y = b.y(); y >= a.y(); --y) {
            bool row = false;
            for (int x = a.x(); x <= b.x(); ++x)
                if (CAD_Engine().Bitmap.valid(x, y) && CAD_Engine().Bitmap.pixel(x, y) != kWhite) {
                    row = true;
                    ++ink.Pixels;
                }
            if (row) {
                // Taking off the 100 of the drawing's place gives DXF y again, so callers compare
                // with the coordinates they passed in.
                const double wy = CAD_ScreenToWorldY(y) - 100;
                ink.Bottom = std::min(ink.Bottom, wy), ink.Top = std::max(ink.Top, wy);
                // A band is counted where an inked row follows a blank one, not once per row.
                if (!previous)
                    ++ink.Bands;
            }
            previous = row;
        }
        return ink;
    }

    TExternalDrawing *drawing = nullptr;
};

TEST_F(Dxf, TheUnitAndThePlacementPutDxfPointsIntoTheWorld)
{
    addDrawing();
    drawing->SetDxfMeasureUnit(TCAD_DxfUnitsType::DxfMilimeters);
    drawing->SetDxfExtMin({1000, 2000});
    // In world centimetres this line stands at x = 100 + (1500 - 1000) / 10 = 150 and runs from y
    // = 100 to y = 100 + (6000 - 2000) / 10 = 500, the extents expected below.
    line(holder().EntitiesTable, 1500, 2000, 1500, 6000);
    paint();
    saveProbe("dxf_millimetres");
    EXPECT_NE(pixelAt(150, 300), kWhite) << "(1500, 2000) mm from (1000, 2000) lands on x 150";
    EXPECT_EQ(pixelAt(154, 300), kWhite);
    EXPECT_EQ(CAD_Engine().Extents.MinY, 100.0);
    EXPECT_EQ(CAD_Engine().Extents.MaxY, 500.0);

    // A unitless drawing is read as millimetres and keeps that unit.
    drawing->SetDxfMeasureUnit(TCAD_DxfUnitsType::DxfUnitless);
    drawing->SetXcm(400);
    paint();
    EXPECT_EQ(drawing->GetDxfMeasureUnit(), TCAD_DxfUnitsType::DxfMilimeters);
    EXPECT_NE(pixelAt(552, 300), kWhite) << "placed 400 cm further right";
}

TEST_F(Dxf, InsertsTakeOffTheBasePointBeforeTheyScaleAndTurn)
{
    TCAD_DxfPaintState s;
    s.UnitFactor = 1;
    // Cancels the 100 that is otherwise added to each world coordinate, so the expected values are
    // just the result of the insert.
    s.Xcm = s.Ycm = -100;
    // Context 0 stands for the drawing itself and stays at its defaults; context 1 is the insert
    // under test.
    s.Contexts.resize(2);
    TCAD_DxfEntityContext &c = s.Contexts[1];
    const struct {
        double BaseX, BaseY, ScaleX, ScaleY, Angle;
        TCAD_XYRec Expected;
    } cases[] = {
        {10, 20, 3, 3, 90, {1000, 506}},
        {10, 20, -1, 1, 0, {998, 500}},
        {10, 20, 1, 1, 0, {1002, 500}},
        // Base point (0, 0): scale, turn about it, then move to the insertion point.
        {0, 0, 3, 3, 90, {940, 536}},
        {0, 0, 1, 1, -90, {1020, 488}},
    };
    // First case traced: (12, 20) less the base (10, 20) is (2, 0), times 3 is (6, 0), turned by
    // 90 degrees is (0, 6), moved to the insertion point is (1000, 506). Scaling or turning before
    // the base point is taken off would give another result.
    for (const auto &k : cases) {
        c.BaseX = k.BaseX, c.BaseY = k.BaseY, c.ScaleX = k.ScaleX, c.ScaleY = k.ScaleY, c.Angle = k.Angle;
        c.InsertX = 1000, c.InsertY = 500;
        const TCAD_XYRec w = CAD_DxfToWorld({12, 20}, true, s);
        EXPECT_NEAR(w.X, k.Expected.X, 1e-9) << k.BaseX << " " << k.ScaleX << " " << k.Angle;
        EXPECT_NEAR(w.Y, k.Expected.Y, 1e-9) << k.BaseX << " " << k.ScaleX << " " << k.Angle;
    }
    // Nested: the inner insert first, then the outer one.
    s.Contexts.resize(3);
    // Addressed by index again, since the resize may have moved the elements and left c dangling.
    // The assignment also wipes the values of the last case.
    s.Contexts[1] = {};
    s.Contexts[1].InsertX = 100, s.Contexts[1].ScaleX = s.Contexts[1].ScaleY = 2;
    s.Contexts[2] = {};
    s.Contexts[2].InsertX = 10, s.Contexts[2].BaseX = 5;
    // The inner insert gives (7 - 5 + 10, 1) = (12, 1); the outer one doubles that to (24, 2) and
    // adds 100 to x, giving (124, 2).
    const TCAD_XYRec w = CAD_DxfToWorld({7, 1}, true, s);
    EXPECT_EQ(w.X, 100 + 2 * (10 + 2));
    EXPECT_EQ(w.Y, 2.0);
    // A coordinate out of range is reported by an exception, not by a clipped value.
    EXPECT_THROW(CAD_DxfToWorld({1e300, 0}, true, s), ECADException);

    // The middle of the arc lies bulge x half the chord away from the chord, to the right of the
    // direction of travel when the bulge is positive. For a chord of 10 along +X, bulge 1 gives 1
    // x 5 downwards and -0.5 gives 2.5 upwards.
    EXPECT_NEAR(CAD_BulgeMidPoint({0, 0}, {10, 0}, 1).Y, -5, 1e-12);
    EXPECT_NEAR(CAD_BulgeMidPoint({0, 0}, {10, 0}, -0.5).Y, 2.5, 1e-12);
}

TEST_F(Dxf, LayerZeroInsideAnInsertPaintsWithTheInsertsLayer)
{
    addDrawing();
    const int blue = layer("Blue", kBlue);
    const int hidden = layer("Hidden", kGreen, false);
    const int red = layer("Red", kRed);
    // One line that takes over the insert's layer and, 40 higher, one with a layer of its own.
    // Each insert below is probed on both heights where the difference matters.
    const auto rows = block(0, 0, [&](TCADList &b) {
        line(b, 0, 0, 800, 0);
        line(b, 0, 40, 800, 40, red);
    });
    TCADList &top = holder().EntitiesTable;
    insert(top, rows, 0, 0, 1, 1, 0, blue);
    // Switching off the insert's layer must reach the layer-0 line at 400 but not the red one at
    // 440.
    insert(top, rows, 0, 400, 1, 1, 0, hidden);
    line(top, 0, 800, 800, 800);
    // An insert on layer "0" inside one on a named layer passes that layer on.
    const auto outer = block(0, 0, [&](TCADList &b) { insert(b, rows, 0, 0); });
    insert(top, outer, 0, 1200, 1, 1, 0, blue);
    paint();
    saveProbe("dxf_layer_zero");
    EXPECT_EQ(at(400, 0), qRgb(0, 0, 255)) << "the insert's layer colour";
    EXPECT_EQ(at(400, 40), qRgb(255, 0, 0)) << "a named layer keeps its own";
    EXPECT_EQ(at(400, 400), kWhite) << "the hidden insert layer hides its layer-0 lines";
    EXPECT_EQ(at(400, 440), qRgb(255, 0, 0)) << "and not those of other layers";
    EXPECT_EQ(at(400, 800), qRgb(0, 0, 0)) << "outside inserts layer 0 is its own";
    EXPECT_EQ(at(400, 1200), qRgb(0, 0, 255));
}

TEST_F(Dxf, AnInsertPaintsItsRowsUpToTheEndRow)
{
    addDrawing();
    TCADList &b = holder().BlocksTable;
    for (int row = 0; row < 10; ++row)
        line(b, 0, 40.0 * row, 800, 40.0 * row);
    // The end row is exclusive: rows 5, 6 and 7 are painted, row 8 is not.
    insert(holder().EntitiesTable, {5, 8}, 0, 0);
    // Rows past the table end the expansion.
    insert(holder().EntitiesTable, {9, 500}, 0, 400);
    paint();
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(at(400, 40.0 * row) != kWhite, row >= 5 && row <= 7) << row;
    // Row 9 lies at 9 x 40 = 360 in the block and the second insert adds 400. That is clear of the
    // rows probed above, which end at 360.
    EXPECT_NE(at(400, 400 + 360), kWhite);
}

TEST_F(Dxf, ArcsKeepTheirSideInMirroredAndTurnedInserts)
{
    addDrawing();
    const double r = 200;
    // A quarter from 0 to 90 degrees about the block's origin, probed on its middle (45 degrees)
    // and on the opposite quarter's middle.
    const struct {
        std::vector<std::pair<double, double>> Scales;
        double Inked;
    } cases[] = {
        {{}, 45},
        {{{-1, 1}}, 135},
        {{{-1, 1}, {-1, 1}}, 45},
        {{{1, -1}}, 315},
        {{{-1, -1}}, 225},
    };
    for (const auto &k : cases) {
        // The tables are rebuilt for each case, including layer "0", because the arc and the
        // inserts refer to layer index 0.
        holder().Clear();
        layer("0", 0);
        const auto inner = block(0, 0, [&](TCADList &b) {
            TArc &a = add<TArc>(b, E::E_ARC);
            a.Radius = r, a.StAng = 0, a.EndAng = 90;
        });
        std::pair<int, int> rows = inner;
        // Scales[0] belongs to the top-level insert, and each further entry wraps the block in
        // another one. The body runs before the result is assigned, so the insert inside still
        // sees the rows of the block being wrapped.
        for (std::size_t i = 1; i < k.Scales.size(); ++i) {
            const auto s = k.Scales[i];
            rows = block(0, 0, [&](TCADList &b) { insert(b, rows, 0, 0, s.first, s.second); });
        }
        if (k.Scales.empty())
            insert(holder().EntitiesTable, rows, 1000, 1000);
        else
            insert(holder().EntitiesTable, rows, 1000, 1000, k.Scales[0].first, k.Scales[0].second);
        paint();
        // An arc drawn the wrong way round covers the other three quarters and with them the
        // opposite point, so that point must be blank. For one mirrored insert the inked middle is
        // at 135 degrees, about (859, 1141).
        const double in = k.Inked * std::numbers::pi / 180, out = in + std::numbers::pi;
        EXPECT_TRUE(inkNear(1000 + r * std::cos(in), 1000 + r * std::sin(in))) << k.Scales.size() << " " << k.Inked;
        EXPECT_FALSE(inkNear(1000 + r * std::cos(out), 1000 + r * std::sin(out))) << k.Scales.size() << " " << k.Inked;
    }
}

TEST_F(Dxf, PolylinesDrawBulgesFacesAndEllipses)
{
    addDrawing();
    TCADList &top = holder().EntitiesTable;
    // Closed, with bulge 1 on the last vertex: a half circle from (0, 400) back to (0, 0).
    auto &lw = add<TLWPolyline>(top, E::E_LWPOLYLINE);
    for (const TCAD_XYRec &p : {TCAD_XYRec{0, 0}, {800, 0}, {800, 400}, {0, 400}}) {
        TDXFVertex &v = lw.Vertices.Append();
        v.X1 = p.X, v.Y1 = p.Y;
    }
    // The closing side runs downwards from (0, 400) to (0, 0), so its right-hand side is -X. Half
    // the chord is 200, which puts the apex at (-200, 200).
    lw.Vertices.GetItems(3).Krum = 1;
    lw.Flag = 1;
    // A polyface of four corners with one face 1, 2, -3, 4 and one that names a missing vertex.
    auto &mesh = add<TPolyline>(top, E::E_POLYLINE);
    mesh.Flag = 64;
    for (const TCAD_XYRec &p : {TCAD_XYRec{1200, 0}, {2000, 0}, {2000, 800}, {1200, 800}}) {
        auto &v = add<TVertex>(top, E::E_VERTEX);
        // In a polyface, vertices with flag 192 carry the corners and those with 128 alone a face,
        // whose numbers count the corners from 1.
        v.X1 = p.X, v.Y1 = p.Y, v.Flag = 192;
    }
    auto &face = add<TVertex>(top, E::E_VERTEX);
    face.Flag = 128;
    // A negative number hides the edge that starts at that corner, here 3-4. The painter draws no
    // edge from the last corner back to the first either.
    face.Groups71To74 = {1, 2, -3, 4};
    auto &bad = add<TVertex>(top, E::E_VERTEX);
    bad.Flag = 128;
    // The second number is the smallest int, whose positive counterpart does not fit an int, so
    // simply negating it to get an index would overflow. It is written as a difference because
    // 2147483648 is not an int literal.
    bad.Groups71To74 = {9999, -2147483647 - 1, 3, 0};
    add<TSeqEnd>(top, E::E_SEQEND);
    // An ellipse of ratio 0.5 about (400, 1400) with a major axis of 400 along X.
    auto &el = add<TEllipse>(top, E::E_ELLIPSE);
    // X2, Y2 is the end of the major axis relative to the centre and Ratio scales the minor one:
    // 400 x 0.5 = 200 gives the top at (400, 1600). The parameters are in radians, unlike the
    // degrees of an arc.
    el.X1 = 400, el.Y1 = 1400, el.X2 = 400, el.Y2 = 0, el.Ratio = 0.5, el.StParam = 0, el.EndParam = 2 * std::numbers::pi;
    paint();
    saveProbe("dxf_polylines");
    EXPECT_TRUE(inkNear(-200, 200)) << "the half circle's apex";
    EXPECT_FALSE(inkNear(0, 200)) << "no straight closing line";
    EXPECT_NE(at(400, 0), kWhite);
    EXPECT_NE(at(800, 200), kWhite);

    EXPECT_NE(at(1600, 0), kWhite) << "edge 1-2";
    EXPECT_NE(at(2000, 400), kWhite) << "edge 2-3";
    EXPECT_EQ(at(1600, 800), kWhite) << "no edge 3-4";
    EXPECT_EQ(at(1200, 400), kWhite) << "the face is not closed";

    EXPECT_TRUE(inkNear(400, 1600)) << "half the major axis up";
    EXPECT_TRUE(inkNear(800, 1400));
    EXPECT_FALSE(inkNear(400, 1800)) << "not the circle of the major axis";
}

TEST_F(Dxf, TextsAndMultiLineTextCodes)
{
    addDrawing();
    TCADList &top = holder().EntitiesTable;
    // The samples stand side by side with gaps between them, so that each inkIn() rectangle below
    // holds just one. A sample that is moved or made longer needs its rectangle changed too.
    const auto mtext = [&](double X, double Y, const char *Text, int Attach, double Width = 0) -> TMText & {
        auto &m = add<TMText>(top, E::E_MTEXT);
        m.X1 = X, m.Y1 = Y, m.T = QString::fromLatin1(Text), m.ChSize = 100, m.AttachPoint = Attach, m.RefRectWidth = Width;
        return m;
    };
    // Row one 2000 up, clear of the fix-point bars about the origin.
    mtext(0, 2000, "HHHH\\PHHHH", 7);
    mtext(1500, 2000, "HHHH\\PHHHH", 1);
    mtext(3000, 2000, "H", 1);
    mtext(3500, 2000, "\\H2.5x;H", 1);
    // 250 is an absolute height and the following 0.5x works on it: 125, or 1.25 times the plain
    // sample of 100. Applied to the base height it would give 0.5.
    mtext(4300, 2000, "{\\H250;\\H0.5x;H}", 1);
    mtext(0, -2000, "HHH HHH HHH", 1);
    // The box is narrower than one word, so every blank becomes a line break and the three words
    // give three bands.
    mtext(1500, -2000, "HHH HHH HHH", 1, 10);
    mtext(3000, -2000, "HHHH", 1);
    mtext(3500, -2000, "\\fArial|b1|i0;HHHH", 1);
    // Codes that run off the end of the text end it.
    mtext(4300, -2000, "H\\A1", 1);
    // A lone backslash at the very end: reading the code letter after it would go past the text.
    // The H before it must still be painted.
    mtext(4800, -2000, "H\\", 1);
    auto &text = add<TText>(top, E::E_TEXT);
    text.X1 = 0, text.Y1 = -4000, text.T = QStringLiteral("HH"), text.ChSize = 100;
    paint();
    saveProbe("dxf_texts");

    const TInk bottomLeft = inkIn(-100, 1400, 1400, 3000);
    EXPECT_EQ(bottomLeft.Bands, 2) << "two lines";
    // The tolerance of 8 allows for rounding to pixels and for the shape of the letters.
    EXPECT_GE(bottomLeft.Bottom, 2000 - 8) << "attach 7 writes above the insertion point";
    const TInk topLeft = inkIn(1400, 1000, 2900, 2600);
    EXPECT_EQ(topLeft.Bands, 2);
    EXPECT_LE(topLeft.Top, 2000 + 8) << "attach 1 writes below it";

    // Text attached at the top hangs down from y = 2000, so the distance to its lowest ink stands
    // for its height.
    const double plain = 2000 - inkIn(2900, 1400, 3400, 2100).Bottom;
    const double relative = 2000 - inkIn(3400, 1100, 4200, 2100).Bottom;
    const double absolute = 2000 - inkIn(4200, 1100, 5000, 2100).Bottom;
    // Without ink Bottom is 1e9 and the height hugely negative; stopping here keeps the ratios
    // below from being worked out on that.
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(relative / plain, 2.5, 0.3) << "\\H2.5x; is 2.5 times the base height";
    EXPECT_NEAR(absolute / plain, 1.25, 0.2) << "after \\H250; the relative code works on 250";

    EXPECT_EQ(inkIn(-100, -3000, 1400, -1900).Bands, 1) << "RefRectWidth 0 does not wrap";
    EXPECT_EQ(inkIn(1400, -3500, 2900, -1900).Bands, 3) << "a narrow box wraps at each blank";
    EXPECT_GT(inkIn(3450, -2400, 4200, -1900).Pixels, inkIn(2900, -2400, 3450, -1900).Pixels) << "bold";
    EXPECT_GT(inkIn(4200, -2400, 4700, -1900).Pixels, 0);
    EXPECT_GT(inkIn(4700, -2400, 5200, -1900).Pixels, 0);
    EXPECT_GT(inkIn(-100, -4000, 900, -3700).Pixels, 0) << "TEXT above its baseline point";
}

TEST_F(Dxf, GuidePointsGoIntoSortedColumnsOnceAfterAChange)
{
    addDrawing();
    TCADList &top = holder().EntitiesTable;
    line(top, 0, 0, 400, 0);
    // Two ends that coincide after rounding: 400.04 becomes world y 500, not 500.04. The six ends
    // of the three lines leave two columns with two values each, as repeated points are stored
    // once.
    line(top, 400, 0, 400, 400.04);
    line(top, 0, 0, 0, 400);
    paint();
    ASSERT_EQ(CAD_Engine().ExternalDrawings.List.size(), 1u);
    const TCAD_ExternalDrawingEntry &entry = CAD_Engine().ExternalDrawings.List[0];
    EXPECT_TRUE(entry.InUse);
    ASSERT_EQ(entry.Columns.size(), 2u);
    EXPECT_EQ(entry.Columns[0].X, 100);
    EXPECT_EQ(entry.Columns[0].Y, (std::vector<double>{100, 500}));
    EXPECT_EQ(entry.Columns[1].X, 500);
    EXPECT_EQ(entry.Columns[1].Y, (std::vector<double>{100, 500}));
    // Painting collects the points and clears the flag. Code that changes the tables has to set it
    // again, or the columns stay as they were.
    EXPECT_FALSE(drawing->GetGuidepointsChanged());
    // Not collected again until the drawing says so.
    line(top, 800, 0, 800, 400);
    paint();
    EXPECT_EQ(CAD_Engine().ExternalDrawings.List[0].Columns.size(), 2u);
    drawing->SetGuidepointsChanged(true);
    paint();
    EXPECT_EQ(CAD_Engine().ExternalDrawings.List[0].Columns.size(), 3u);

    // Columns stay sorted whichever side a point comes in on.
    CAD_Engine().ExternalDrawings.Current = 0;
    // These cover a new first column, one in the middle, a new last one, a smaller y added to an
    // existing column, and a repeated point that must change nothing.
    for (const TCAD_XYRec &p : {TCAD_XYRec{50, 7}, {300, 2}, {1000, 1}, {300, 1}, {300, 2}})
        CAD_AddExternalPoint(p);
    std::vector<double> xs;
    for (const TCAD_ExternalColumn &c : CAD_Engine().ExternalDrawings.List[0].Columns)
        xs.push_back(c.X);
    EXPECT_EQ(xs, (std::vector<double>{50, 100, 300, 500, 900, 1000}));
    // Column 2 is x = 300. Its values are sorted as well, although 2 was added before 1.
    EXPECT_EQ(CAD_ExternalPointY(2, 0), 1);
    EXPECT_EQ(CAD_ExternalPointY(2, 1), 2);
    EXPECT_TRUE(CAD_FindExternalColumn(300).Found);
    // 400 has no column of its own, so Low and High are the indices of its neighbours 300 and 500.
    const TCAD_ExternalColumnPlace between = CAD_FindExternalColumn(400);
    EXPECT_TRUE(between.Between);
    EXPECT_EQ(between.Low, 2);
    EXPECT_EQ(between.High, 3);

    // The drawing's squares on the guidelines pass, and its entry goes with the drawing.
    EXPECT_EQ(pixelAt(120, 120), kWhite);
    // The pixel at (120, 120) was blank with the guidelines off, so its colour afterwards comes
    // from the square of the guide point at (100, 100).
    cad->SetGuidelinesShow(true);
    cad->SetGuidelinesDistance(10);
    paint();
    EXPECT_EQ(pixelAt(120, 120), CAD_QColor(cad->GetGuidelinesColor()).rgb()) << "a square about (100, 100)";
    CAD_RemoveExternalDrawing(drawing);
    EXPECT_TRUE(CAD_Engine().ExternalDrawings.List.empty());
}

TEST_F(Dxf, ClosedPolylinesGoToTheRoomsImport)
{
    addDrawing();
    const int rooms = layer("Rooms", kBlue);
    TCADList &top = holder().EntitiesTable;
    const auto lw = [&](bool Closed) {
        auto &p = add<TLWPolyline>(top, E::E_LWPOLYLINE, rooms);
        for (const TCAD_XYRec &v : {TCAD_XYRec{0, 0}, {400, 0}, {400, 400}}) {
            TDXFVertex &x = p.Vertices.Append();
            x.X1 = v.X, x.Y1 = v.Y;
        }
        p.Flag = Closed ? 1 : 0;
    };
    lw(true);
    // The open polyline differs just in its flag and must not reach the import.
    lw(false);
    auto &old = add<TPolyline>(top, E::E_POLYLINE, rooms);
    old.Flag = 1;
    // The corners of the old kind are separate rows up to the SEQEND, yet the import gets them as
    // one list of four, like those of a light-weight polyline.
    for (const TCAD_XYRec &v : {TCAD_XYRec{1000, 0}, {1400, 0}, {1400, 400}, {1000, 400}}) {
        auto &x = add<TVertex>(top, E::E_VERTEX, rooms);
        x.X1 = v.X, x.Y1 = v.Y;
    }
    add<TSeqEnd>(top, E::E_SEQEND, rooms);
    QStringList got;
    CAD_SetDxfRoomsImport([&](const TDXFVertexList &Vertices, const TLayer *Layer, TCAD_DxfPaintState &State) {
        // The vertices arrive in DXF coordinates; the state handed along turns them into world
        // ones, so (1000, 0) is reported as 1100,100.
        const TCAD_XYRec first = CAD_DxfToWorld({Vertices.GetItems(0).X1, Vertices.GetItems(0).Y1}, true, State);
        got << QStringLiteral("%1 %2 %3,%4").arg(Layer ? QString(Layer->LN) : QString()).arg(Vertices.Count()).arg(first.X).arg(first.Y);
    });
    paint();
    EXPECT_TRUE(got.isEmpty()) << "only in the rooms-import mode";
    // The flag belongs to the engine, not to this drawing, so it is set back right after the
    // paint.
    CAD_Engine().MakeRoomsMode = true;
    paint();
    CAD_Engine().MakeRoomsMode = false;
    EXPECT_EQ(got, (QStringList{"Rooms 3 100,100", "Rooms 4 1100,100"}));
}

TEST_F(Dxf, HostileTablesPaintWithoutHarm)
{
    addDrawing();
    TCADList &b = holder().BlocksTable;
    TCADList &top = holder().EntitiesTable;
    // A block inserting itself, and two blocks inserting each other.
    add<TBlock>(b, E::E_BLOCK);
    line(b, 0, 0, 400, 0);
    // This insert is row 2 and names rows 0 to 3, so expanding it meets it again. The numbers are
    // written out because block() gives a range only once the block is complete.
    insert(b, {0, 3}, 0, 40);
    add<TEndBlk>(b, E::E_ENDBLK);
    add<TBlock>(b, E::E_BLOCK);
    insert(b, {6, 9}, 0, 40);
    add<TEndBlk>(b, E::E_ENDBLK);
    add<TBlock>(b, E::E_BLOCK);
    insert(b, {3, 6}, 0, 40);
    add<TEndBlk>(b, E::E_ENDBLK);
    insert(top, {0, 3}, 0, 0);
    insert(top, {3, 6}, 1000, 0);
    // A negative start row must not be used as an index into the table.
    insert(top, {-5, 2}, 0, 0);
    // Out of every range.
    line(top, 1e300, 0, 0, 0);
    // NaN compares false with every limit, so a test for values that are too large does not catch
    // it by itself.
    line(top, std::nan(""), 0, 0, 0);
    auto &c = add<TCircle>(top, E::E_CIRCLE);
    // Here the centre is ordinary and just the radius is huge, so checking the centre alone is not
    // enough.
    c.X1 = 0, c.Y1 = 0, c.Radius = 1e12;
    auto &a = add<TArc>(top, E::E_ARC);
    a.Radius = 1e300, a.EndAng = 90;
    auto &t = add<TMText>(top, E::E_MTEXT);
    t.T = QStringLiteral("x"), t.X1 = 1e300, t.ChSize = 1e300;
    // The drawing has a single layer, so this index lies far past the end of the layer table.
    auto &onNoLayer = add<TLine>(top, E::E_LINE, 40000);
    onNoLayer.X2 = 400;
    // Added last on purpose of order: its ink shows that the paint got past all the rows before
    // it.
    line(top, 0, 800, 400, 800);
    paint();
    EXPECT_NE(at(200, 0), kWhite) << "the self-inserting block's own line";
    EXPECT_NE(at(200, 800), kWhite) << "the paint goes on after what it left out";
    // Coordinates that were left out must not widen the extents either.
    EXPECT_LT(CAD_Engine().Extents.MaxX, 1e15);

    // Random tables of every kind with random rows and indices.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps around by definition, so the overflow of the product is part of
    // the sequence.
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    // The rounds check no pixels: they pass when every paint returns without a crash or an
    // exception.
    for (int round = 0; round < 20; ++round) {
        holder().Clear();
        for (int i = 0; i < 3; ++i)
            layer(i == 0 ? "0" : "L", TColor(next() & 0xFFFFFF), next() % 4 != 0);
        for (TCADList *list : {&holder().EntitiesTable, &holder().BlocksTable})
            for (int i = 0; i < 60; ++i) {
                TDXFLineType *item = list->Add(TCAD_EntityTypes(3 + next() % 16));
                // Some of the random kinds may yield no row, so the pointer is tested before use.
                if (!item)
                    continue;
                // Values run from 0 to 3 with three layers in the table, so 3 names a missing one.
                item->LID = std::uint16_t(next() % 4);
                const double v = double(int(next() % 4000) - 2000);
                if (auto *xy = dynamic_cast<TXY1 *>(item))
                    xy->X1 = v, xy->Y1 = -v;
                if (auto *ins = dynamic_cast<TInsert_2 *>(item)) {
                    // Start rows run from -5 to 64 and end rows from 0 to 69, against at most 60
                    // rows in the table. This yields ranges that are negative, reversed, too long
                    // or in a cycle.
                    ins->BlockStRow = int(next() % 70) - 5;
                    ins->BlockEndRow = int(next() % 70);
                    ins->ScaleX = (next() % 2) ? -1 : 2;
                }
                if (auto *v2 = dynamic_cast<TVertex *>(item)) {
                    v2->Flag = std::uint16_t(next() % 256);
                    // From -100 to 99: hidden edges, zero and corners that do not exist.
                    for (int &g : v2->Groups71To74)
                        g = int(next() % 200) - 100;
                }
                if (auto *p = dynamic_cast<TPolyline *>(item))
                    p->Flag = std::uint16_t(next() % 128);
                if (auto *vl = dynamic_cast<TVertexLine *>(item))
                    for (int k = 0; k < 3; ++k) {
                        TDXFVertex &x = vl->Vertices.Append();
                        // Bulges run from -2 to 2, so straight sides and arcs to either side, some
                        // larger than a half circle, all occur.
                        x.X1 = double(next() % 1000), x.Y1 = double(next() % 1000), x.Krum = double(int(next() % 5) - 2);
                    }
                if (auto *m = dynamic_cast<TMText *>(item))
                    m->T = QStringLiteral("a\\Hb\\f|b1\\P c\\"), m->ChSize = 50, m->RefRectWidth = 5;
            }
        // The last paint cleared the flag; setting it again sends each round's points through the
        // collection too.
        drawing->SetGuidepointsChanged(true);
        // Switching the mode by round takes closed polylines through the rooms-import branch as
        // well as ordinary painting.
        CAD_Engine().MakeRoomsMode = round % 2 == 0;
        paint();
    }
    CAD_Engine().MakeRoomsMode = false;
}

TEST_F(Dxf, ReadDrawingsPaintMinsertCopiesAndUndeclaredLayers)
{
    const QString path = pictures.filePath(QStringLiteral("minsert.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A square block inserted 2 x 2 times, 1000 apart, on layer "0"; a line on a layer that the
    // table lacks.
    file.write("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n5\n9\n$EXTMIN\n10\n0\n20\n0\n0\nENDSEC\n"
               "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n0\n70\n0\n62\n1\n0\nENDTAB\n0\nENDSEC\n"
               "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nSQ\n70\n0\n10\n0\n20\n0\n"
               "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n400\n21\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
               "0\nSECTION\n2\nENTITIES\n0\nMINSERT\n8\n0\n2\nSQ\n10\n0\n20\n0\n70\n2\n71\n2\n44\n1000\n45\n1000\n"
               "0\nLINE\n8\nNOWHERE\n10\n0\n20\n2400\n11\n400\n21\n2400\n0\nENDSEC\n0\nEOF\n");
    // Closing writes out what is still buffered, so that AddFile() reads the whole file.
    file.close();
    // This drawing comes from the reader, so addDrawing() is not called and the member drawing
    // stays null; holder() and layer() cannot be used in this test.
    TExternalDrawing *read = floor->GetExternalDrawings()->AddFile(path);
    ASSERT_TRUE(read);
    paint();
    saveProbe("dxf_minsert");
    // The probe is DXF (200, 0) of each copy, the middle of the block's line from 0 to 400. Red is
    // the colour of layer "0" in the file.
    for (const TCAD_XYRec &copy : {TCAD_XYRec{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}})
        EXPECT_EQ(pixelAt(copy.X + 300, copy.Y + 100), qRgb(255, 0, 0)) << copy.X << "," << copy.Y;
    EXPECT_EQ(pixelAt(300, 2500), qRgb(0, 0, 0)) << "the layer the reader gave it (colour 7)";
}

TEST_F(Dxf, APointSnapsToACornerWhereTheScaledInsertPaintsIt)
{
    addDrawing();
    // A block with its base point at (10, 20), inserted at (1000, 500) three times as large.
    const auto rows = block(10, 20, [&](TCADList &b) {
        line(b, 10, 20, 60, 20);
        line(b, 60, 20, 60, 70);
    });
    insert(holder().EntitiesTable, rows, 1000, 500, 3, 3);
    cad->SetGuidelinesSnap(true);
    cad->SetGuidelinesDistance(10);
    // The paint has to come first, since it collects the guide points that the snap looks up.
    paint();
    EXPECT_TRUE(inkNear(1150, 500)) << "the corner (60, 20) is painted at 1000 + 3 x 50";
    TCAD_PtInfoRec p;
    p.PointType = TCAD_PointType::ptPlusWall;
    p.Pt = {1262, 611};
    // The point is 12 and 11 away from the corner at DXF (1150, 500). If the scale were ignored,
    // that corner would be stored 100 further left.
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{1250, 600})) << "world = DXF + (100, 100)";
    p.Pt = {1240, 760};
    // The other end, (60, 70): 50 x 3 = 150 in both directions gives DXF (1150, 650), which is
    // world (1250, 750).
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{1250, 750}));
}

} // namespace
} // namespace kv::test
