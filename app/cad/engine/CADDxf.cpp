/*
 * Walks the entity rows of a DXF drawing and paints them on the engine's canvas. CAD_DrawDxfFile
 * goes through a level's drawings, CAD_DrawExternalDrawing sets up one paint state per drawing,
 * and CAD_DrawDxfEntity sends the innermost context's current entity to its paint function. An
 * insert pushes a context and runs the dispatcher again over its block's rows, so the context
 * stack holds the whole chain of transformations. DXF points pass through CAD_DxfToWorld, which
 * also widens the engine's extents, before they become pixels. The same walk can collect guide
 * points and, in rooms mode, hand closed polylines to a callback, so geometry outside the painted
 * area or without a canvas can still matter.
 */
#include "app/cad/engine/CADDxf.h"

#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADTexts.h"
#include "app/shell/StdFunctions.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Levels.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace {

using E = TCAD_EntityTypes;

// Called with closed polylines while MakeRoomsMode is on; when empty, polylines are only painted.
TCAD_DxfRoomsImport g_roomsImport;

// World coordinates beyond this are no drawing's (and no longer whole centimetres apart).
constexpr double kWorldLimit = 9.0e15;
// Arcs and circles wider than this many pixels would take the painter's flattening past any use.
constexpr double kPixelSpanLimit = double(1 << 22);
// How far a text's box reaches around its point, in world units.
constexpr double kTextReach = 7500;

// The box starts inside out, so the first point within the start values' range sets all four sides
// and Add needs no special case for it.
struct TBox {
    double MinX = 2147483647.0, MinY = 2147483647.0, MaxX = -2147483647.0, MaxY = -2147483647.0;
    void Add(const TCAD_XYRec &P)
    {
        MinX = std::min(MinX, P.X), MinY = std::min(MinY, P.Y);
        MaxX = std::max(MaxX, P.X), MaxY = std::max(MaxY, P.Y);
    }
};

// Section rendering counts everything as inside, because BitmapRect describes the normal bitmap
// only; otherwise a box that misses the rectangle lets the caller skip its painting.
bool inPaintedArea(const TBox &B)
{
    const EngineState &e = CAD_Engine();
    if (e.SectionRendering)
        return true;
    const TCAD_Rect &r = e.BitmapRect;
    return CADObjectInViewport({B.MinX, B.MinY}, {B.MaxX, B.MaxY}, {r.MinX, r.MinY, r.MaxX, r.MaxY});
}

// A text is tested with a square of 15000 units a side around its point instead of its real
// extent, so turned or aligned text that starts outside the area but reaches into it is still
// painted.
bool aroundInPaintedArea(const TCAD_XYRec &P)
{
    TBox b;
    b.Add({P.X - kTextReach, P.Y - kTextReach});
    b.Add({P.X + kTextReach, P.Y + kTextReach});
    return inPaintedArea(b);
}

// Null for any action other than daDrawDxfFile. Paint functions go on without a canvas where they
// still have to transform points, collect guide points or feed the rooms import.
QPainter *canvas(const TCAD_DxfPaintState &S)
{
    return S.Action == TCAD_DrawAction::daDrawDxfFile ? CAD_Engine().Canvas : nullptr;
}

// Used as the pen width. It is kept at 1 or more because Qt treats width 0 as a cosmetic pen that
// ignores scaling.
int penFactor()
{
    const EngineState &e = CAD_Engine();
    return e.SectionRendering ? std::max<int>(1, e.RenderPenFactor) : 1;
}

// The reference points into the context vector. It stays valid while nested inserts push contexts
// only because CAD_DrawExternalDrawing reserves room for the deepest nesting.
TCAD_DxfEntityContext &inner(TCAD_DxfPaintState &S) { return S.Contexts.back(); }

// Layer numbers of block rows and of top-level rows alike index the table of the outermost
// context's drawing.
const TLayerList &layersOf(const TCAD_DxfPaintState &S) { return S.Contexts.front().Drawing->GetHolder().LayersTable; }

bool isLayerZero(const TLayer *L) { return L->LN.View() == u"0"; }

// The layer an entity on layer LID paints with: layer "0" inside an insert takes the layer of the
// nearest open context (innermost first) that is on another layer.
const TLayer *paintLayer(const TCAD_DxfPaintState &S, int LID)
{
    const TLayerList &layers = layersOf(S);
    // A layer number outside the table gives null, on which CAD_DrawDxfEntity leaves the entity
    // out.
    if (LID < 0 || LID >= layers.GetCount())
        return nullptr;
    const TLayer *layer = layers.GetItems(LID);
    // Example: a line on "0" in a block inserted on "0", inside a block inserted on "Walls",
    // paints as "Walls". When all open contexts are on "0", the line keeps layer "0" itself.
    if (S.Contexts.size() < 2 || !isLayerZero(layer))
        return layer;
    for (auto it = S.Contexts.rbegin(); it != S.Contexts.rend(); ++it)
        if (it->LayerIndex >= 0 && it->LayerIndex < layers.GetCount() && !isLayerZero(layers.GetItems(it->LayerIndex)))
            return layers.GetItems(it->LayerIndex);
    return layer;
}

// MoveTo and LineTo on the canvas, with the pen position kept across entities (old-style
// polylines continue over their vertex rows); straight runs go out as one polyline.
class TPenPath {
public:
    // One path at a time: the run's points live in the walk's state.
    explicit TPenPath(TCAD_DxfPaintState &S) : m_state(S), m_canvas(canvas(S)), m_run(S.Run) { m_run.clear(); }
    // The run is drawn when the path goes out of scope, so an early return in a paint function
    // still outputs what was collected.
    ~TPenPath() { Flush(); }
    // The old run is drawn first because it belongs to the former pen position. P itself is not
    // added; the next LineTo starts its run from PenAt.
    void MoveTo(const QPoint &P)
    {
        Flush();
        m_state.PenAt = P;
    }
    void LineTo(const QPoint &P)
    {
        if (!m_canvas)
            return;
        // A new run begins at PenAt, which may come from an earlier entity. This joins the rows of
        // an old-style polyline, where each vertex row has its own TPenPath.
        if (m_run.isEmpty())
            m_run << m_state.PenAt;
        m_run << P;
        m_state.PenAt = P;
    }
    void Flush()
    {
        if (m_canvas && m_run.size() > 1)
            m_canvas->drawPolyline(m_run);
        m_run.clear();
    }

private:
    TCAD_DxfPaintState &m_state;
    QPainter *m_canvas;
    QPolygon &m_run;
};

TCAD_XYRec world(const TCAD_DxfPaintState &S, double X, double Y) { return CAD_DxfToWorld({X, Y}, true, S); }

// The arc of the circle about Centre from angle A1 to A2 (degrees, counter-clockwise; DXF units),
// as the screen shows it: start and end change places once for every context mirrored in one axis.
void paintArc(TCAD_DxfPaintState &S, const TCAD_XYRec &Centre, double Radius, double A1, double A2)
{
    // Start and end are worked out in DXF units and sent through the inserts afterwards, so
    // scaling and turning act on them as on other points. fmod keeps the sign, hence the added
    // turn: 390 becomes 30 and -30 becomes 330.
    TCAD_XYRec s, t;
    CAD_RotatePoint(s.X, s.Y, Centre.X, Centre.Y, Centre.X + Radius, Centre.Y, std::fmod(A1, 360.0) + (A1 < 0 ? 360 : 0));
    CAD_RotatePoint(t.X, t.Y, Centre.X, Centre.Y, Centre.X + Radius, Centre.Y, std::fmod(A2, 360.0) + (A2 < 0 ? 360 : 0));
    const TCAD_XYRec c = CAD_DxfToWorld(Centre, true, S);
    const TCAD_XYRec ws = CAD_DxfToWorld(s, true, S);
    const TCAD_XYRec we = CAD_DxfToWorld(t, true, S);
    // The radius is measured after the transformation, from the centre to the start point, so it
    // already contains the insert scales and the drawing's unit.
    const double r = std::hypot(ws.X - c.X, ws.Y - c.Y);
    TBox box;
    box.Add({c.X - r, c.Y - r});
    box.Add({c.X + r, c.Y + r});
    QPainter *p = canvas(S);
    // This test comes after the transformations on purpose: they have widened the engine's extents
    // even when the arc is not painted.
    if (!inPaintedArea(box) || !p)
        return;
    QPoint from = CAD_WorldToScreen(ws), to = CAD_WorldToScreen(we);
    if (A1 == A2) {
        p->drawLine(from, to);
        return;
    }
    if (from == to)
        return;
    // World y grows upwards and screen y downwards, so the top left pixel comes from c.Y + r and
    // the bottom right one from c.Y - r.
    const QPoint tl = CAD_WorldToScreen({c.X - r, c.Y + r}), br = CAD_WorldToScreen({c.X + r, c.Y - r});
    if (std::abs(double(br.x()) - tl.x()) > kPixelSpanLimit || std::abs(double(br.y()) - tl.y()) > kPixelSpanLimit)
        return;
    // Scales -1 and 1 mirror the arc and reverse its direction; -1 and -1 are a half turn and keep
    // it. Two nested mirrored inserts cancel each other.
    bool exchange = false;
    for (const TCAD_DxfEntityContext &ctx : S.Contexts)
        if (ctx.ScaleX * ctx.ScaleY < 0)
            exchange = !exchange;
    if (exchange)
        std::swap(from, to);
    const QRectF rect{QPointF(tl), QPointF(br)};
    const QPointF m = rect.center();
    // Counter-clockwise on the screen from the start radial to the end radial.
    const double a = std::atan2(m.y() - from.y(), from.x() - m.x()) * 180 / std::numbers::pi;
    const double b = std::atan2(m.y() - to.y(), to.x() - m.x()) * 180 / std::numbers::pi;
    // atan2 gives angles from -180 to 180, so the end may lie below the start. From 90 to -90 the
    // difference is -180, which becomes a span of 180.
    double span = b - a;
    while (span <= 0)
        span += 360;
    // Qt takes sixteenths of a degree, counter-clockwise when positive: a start of 90 with a span
    // of 180 is passed as 1440 and 2880.
    p->drawArc(rect, int(std::lround(a * 16)), int(std::lround(span * 16)));
}

// The bulge arc from A to B (DXF units), ending with the pen on B.
void bulgeArc(TCAD_DxfPaintState &S, TPenPath &Path, const TCAD_XYRec &A, const TCAD_XYRec &B, double Bulge)
{
    // The arc is rebuilt from three points, A, the arc's middle and B, all in DXF units, because
    // paintArc applies the inserts itself.
    const TCAD_XYRec m = CAD_BulgeMidPoint(A, B, Bulge);
    TCAD_XYRec centre;
    // Without a circle through the points, or with a radius above 500000 DXF units, the arc is
    // replaced by two straight lines over its middle point.
    const bool found = CalcCircleCenterPt(A, m, B, centre) && std::hypot(centre.X - A.X, centre.Y - A.Y) <= 500000;
    if (!found) {
        Path.LineTo(CAD_WorldToScreen(CAD_DxfToWorld(m, true, S)));
        Path.LineTo(CAD_WorldToScreen(CAD_DxfToWorld(B, true, S)));
        return;
    }
    double a1 = CalcAngle(centre.X, centre.Y, A.X, A.Y), a2 = CalcAngle(centre.X, centre.Y, B.X, B.Y);
    // paintArc runs counter-clockwise from its first angle to its second. A positive bulge does so
    // from A to B, a negative one from B to A, so the angles change places.
    if (Bulge < 0)
        std::swap(a1, a2);
    // The arc goes straight to the painter, so the straight part before it is put out first to
    // keep the drawing order. The MoveTo afterwards lets the next segment start at B instead of at
    // the arc's start.
    Path.Flush();
    paintArc(S, centre, std::hypot(centre.X - A.X, centre.Y - A.Y), a1, a2);
    Path.MoveTo(CAD_WorldToScreen(CAD_DxfToWorld(B, true, S)));
}

void paintLine(TCAD_DxfPaintState &S, const TLine &L)
{
    const TCAD_XYRec a = world(S, L.X1, L.Y1), b = world(S, L.X2, L.Y2);
    TBox box;
    box.Add(a);
    box.Add(b);
    // Guide points are wanted for the whole drawing, so a line outside the painted area is skipped
    // only when none are collected.
    if (!inPaintedArea(box) && !S.CollectGuidePoints)
        return;
    CAD_CollectGuidePoint(a, S);
    CAD_CollectGuidePoint(b, S);
    if (QPainter *p = canvas(S)) {
        const QPoint pa = CAD_WorldToScreen(a), pb = CAD_WorldToScreen(b);
        p->drawLine(pa, pb);
        S.PenAt = pb;
    }
}

void paintPoint(TCAD_DxfPaintState &S, const TPoint_dxf &P)
{
    const TCAD_XYRec a = world(S, P.X1, P.Y1);
    CAD_CollectGuidePoint(a, S);
    if (QPainter *p = canvas(S)) {
        S.PenAt = CAD_WorldToScreen(a);
        p->drawPoint(S.PenAt);
    }
}

void paintCircle(TCAD_DxfPaintState &S, const TCircle &C)
{
    const TCAD_XYRec c = world(S, C.X1, C.Y1);
    // CAD_DxfLength multiplies by the size of the x scales, so a mirrored insert with scale -1
    // still gives a positive radius.
    const double r = CAD_DxfLength(C.Radius, S);
    TBox box;
    box.Add({c.X - r, c.Y - r});
    box.Add({c.X + r, c.Y + r});
    QPainter *p = canvas(S);
    if (!inPaintedArea(box) || !p)
        return;
    const QPoint tl = CAD_WorldToScreen({c.X - r, c.Y + r}), br = CAD_WorldToScreen({c.X + r, c.Y - r});
    if (std::abs(double(br.x()) - tl.x()) > kPixelSpanLimit || std::abs(double(br.y()) - tl.y()) > kPixelSpanLimit)
        return;
    // drawEllipse fills with the current brush, so a brush left from earlier painting would cover
    // what lies inside the circle.
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QRectF(QPointF(tl), QPointF(br)));
}

// The true elliptic arc: centre + cos t x major + sin t x minor, t from StParam to EndParam, each
// point through the inserts, so that scaled, turned and mirrored inserts shape it as they do lines.
void paintEllipse(TCAD_DxfPaintState &S, const TEllipse &El)
{
    // X2 and Y2 are the major axis as a vector from the centre. The minor axis is that vector
    // turned by 90 degrees and shortened by Ratio: (10, 0) with ratio 0.5 gives (0, 5).
    const double mx = El.X2, my = El.Y2;
    const double nx = -El.Ratio * my, ny = El.Ratio * mx;
    TBox box;
    // The four corners centre ± major ± minor enclose the full ellipse. Each passes through the
    // inserts, so their box also holds for a turned or unevenly scaled ellipse.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            box.Add(world(S, El.X1 + sx * mx + sy * nx, El.Y1 + sx * my + sy * ny));
    QPainter *p = canvas(S);
    if (!inPaintedArea(box) || !p)
        return;
    constexpr double turn = 2 * std::numbers::pi;
    double t0 = El.StParam, t1 = El.EndParam;
    if (!std::isfinite(t0) || !std::isfinite(t1))
        return;
    t0 = std::fmod(t0, turn);
    t1 = std::fmod(t1, turn);
    // An end at or before the start belongs to the next turn. A full ellipse from 0 to 2 pi
    // depends on this: fmod makes its end 0, and the added turn restores 2 pi.
    if (t1 <= t0)
        t1 += turn;
    // The major radius in pixels sets the number of segments: 100 pixels give 160 for a full turn
    // and 40 for a quarter. Too large a radius leaves the ellipse out.
    const QPoint a = CAD_WorldToScreen(world(S, El.X1 + mx, El.Y1 + my)), c = CAD_WorldToScreen(world(S, El.X1, El.Y1));
    const double pixels = std::hypot(double(a.x()) - c.x(), double(a.y()) - c.y());
    if (pixels > kPixelSpanLimit)
        return;
    // About one segment per 4 pixels of the major radius's circle, at least 8 per turn.
    const int steps = std::max(2, int(std::ceil((t1 - t0) / turn * std::clamp(pixels * 1.6, 8.0, 720.0))));
    QPolygon poly;
    poly.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const double ct = std::cos(t), st = std::sin(t);
        poly << CAD_WorldToScreen(world(S, El.X1 + ct * mx + st * nx, El.Y1 + ct * my + st * ny));
    }
    p->drawPolyline(poly);
}

// The vertices in world coordinates (into S.Scratch) and their box.
TBox transformVertices(TCAD_DxfPaintState &S, const TDXFVertexList &Vertices)
{
    // S.Scratch is shared by the whole walk to save allocations. The points are good only until
    // the next call, so a caller must finish with them before it transforms another entity.
    std::vector<TCAD_XYRec> &pts = S.Scratch;
    pts.resize(std::size_t(Vertices.Count()));
    TBox box;
    for (int i = 0; i < Vertices.Count(); ++i) {
        const TDXFVertex &v = Vertices.GetItems(i);
        pts[std::size_t(i)] = world(S, v.X1, v.Y1);
        box.Add(pts[std::size_t(i)]);
    }
    return box;
}

void paintLWPolyline(TCAD_DxfPaintState &S, const TLWPolyline &L, const TLayer *Layer)
{
    const int n = L.Vertices.Count();
    if (n == 0)
        return;
    const EngineState &e = CAD_Engine();
    const TBox box = transformVertices(S, L.Vertices);
    const std::vector<TCAD_XYRec> &pts = S.Scratch;
    // In rooms mode a polyline outside the painted area still has to reach the rooms import, so it
    // is not skipped here.
    if (!inPaintedArea(box) && !e.MakeRoomsMode && !S.CollectGuidePoints)
        return;
    const bool closed = (L.Flag & 1) != 0;
    {
        // The inner block ends the path before the rooms import runs, so the outline is drawn and
        // S.Run is no longer held by a path at that time.
        TPenPath path(S);
        const bool draw = canvas(S) != nullptr;
        CAD_CollectGuidePoint(pts[0], S);
        if (draw)
            path.MoveTo(CAD_WorldToScreen(pts[0]));
        for (int i = 1; i < n; ++i) {
            CAD_CollectGuidePoint(pts[std::size_t(i)], S);
            if (!draw)
                continue;
            const TDXFVertex &prev = L.Vertices.GetItems(i - 1);
            // A bulge belongs to the vertex where its segment starts, so the segment to vertex i
            // takes the one of vertex i - 1. The raw vertices are passed because bulgeArc works in
            // DXF units.
            if (prev.Krum != 0) {
                const TDXFVertex &v = L.Vertices.GetItems(i);
                bulgeArc(S, path, {prev.X1, prev.Y1}, {v.X1, v.Y1}, prev.Krum);
            } else {
                path.LineTo(CAD_WorldToScreen(pts[std::size_t(i)]));
            }
        }
        if (closed && draw) {
            const TDXFVertex &last = L.Vertices.GetItems(n - 1);
            // The closing segment starts at the last vertex, so that vertex's bulge shapes the way
            // back to the first.
            if (last.Krum != 0) {
                const TDXFVertex &first = L.Vertices.GetItems(0);
                bulgeArc(S, path, {last.X1, last.Y1}, {first.X1, first.Y1}, last.Krum);
            } else {
                path.LineTo(CAD_WorldToScreen(pts[0]));
            }
        }
    }
    // The callback gets the vertices in DXF units together with the paint state, whose open
    // contexts are needed to place them in the world.
    if (closed && e.MakeRoomsMode && g_roomsImport)
        g_roomsImport(L.Vertices, Layer, S);
}

void paintMLine(TCAD_DxfPaintState &S, const TMLine &L)
{
    const int n = L.Vertices.Count();
    if (n == 0)
        return;
    const TBox box = transformVertices(S, L.Vertices);
    const std::vector<TCAD_XYRec> &pts = S.Scratch;
    if (!inPaintedArea(box) && !S.CollectGuidePoints)
        return;
    for (const TCAD_XYRec &p : pts)
        CAD_CollectGuidePoint(p, S);
    if (!canvas(S))
        return;
    TPenPath path(S);
    path.MoveTo(CAD_WorldToScreen(pts[0]));
    for (int i = 1; i < n; ++i)
        path.LineTo(CAD_WorldToScreen(pts[std::size_t(i)]));
    // Bit 2 marks a closed multiline, unlike the polylines, where it is bit 1.
    if ((L.Flag & 2) != 0)
        path.LineTo(CAD_WorldToScreen(pts[0]));
}

// Prepares the innermost context for the vertex rows that follow. Flags up to 15 are plain
// polylines, bit 64 is a polyface, and other values, such as 16 for a mesh, set VertexCount to -1
// so that paintVertex ignores their rows.
void startPolyline(TCAD_DxfPaintState &S, TPolyline &P)
{
    TCAD_DxfEntityContext &ctx = inner(S);
    ctx.Polyface = (P.Flag & 64) != 0;
    ctx.FirstVertex = nullptr;
    if (P.Flag <= 15) {
        ctx.Polyline = &P;
        ctx.VertexCount = 0;
        // S.Vertices collects one closed polyline at a time for the rooms import; without the
        // clearing, the corners of the previous one would be added to this room.
        if (CAD_Engine().MakeRoomsMode && (P.Flag & 1) != 0)
            S.Vertices.Clear();
    } else if (!ctx.Polyface) {
        ctx.Polyline = nullptr;
        ctx.VertexCount = -1;
    } else {
        ctx.Polyline = &P;
        // Faces name their corners by position after the polyline's row, so that row is kept as
        // the base for paintVertex.
        ctx.BaseIndex = ctx.EntityIndex;
        ctx.VertexCount = 0;
    }
}

void paintVertex(TCAD_DxfPaintState &S, TVertex &V)
{
    TCAD_DxfEntityContext &ctx = inner(S);
    if (ctx.VertexCount == -1)
        return;
    TPenPath path(S);
    const bool draw = canvas(S) != nullptr;
    if (ctx.Polyface) {
        // Only face rows are painted: of the two top bits they have just 0x80. A flag of 128
        // passes, while 192, a corner position, is skipped and read later through the faces that
        // name it.
        if ((V.Flag & 0xC0) != 0x80 || !ctx.List)
            return;
        // A negative corner number hides the edge that starts there. Corners 1, -2, 3, 4 draw 1 to
        // 2, lift the pen, and draw 3 to 4. A zero marks an unused place.
        bool move = true;
        for (int index : V.Groups71To74) {
            if (index == 0)
                continue;
            // Faces name vertices 1-based after the polyline's row; one that is not there is left out.
            const std::int64_t row = std::int64_t(ctx.BaseIndex) + std::llabs(std::int64_t(index));
            // With the polyline in row 10, corner 3 or -3 is row 13. The row is computed in 64
            // bits so that a huge number in the drawing cannot overflow before it is compared with
            // the row count.
            TVertex *corner = row < ctx.List->GetCount() ? ctx.List->Item<TVertex>(int(row)) : nullptr;
            if (!corner) {
                // The pen is lifted over a missing corner, so its two neighbours are not joined by
                // an edge that the face does not have.
                move = true;
                continue;
            }
            const QPoint pixel = CAD_WorldToScreen(world(S, corner->X1, corner->Y1));
            if (draw) {
                if (move)
                    path.MoveTo(pixel);
                else
                    path.LineTo(pixel);
            }
            move = index < 0;
        }
        return;
    }
    // Closed polylines are also gathered in DXF units with their bulges; endSequence hands them
    // over once the last vertex is in.
    if (CAD_Engine().MakeRoomsMode && ctx.Polyline && (ctx.Polyline->Flag & 1) != 0) {
        TDXFVertex &v = S.Vertices.Append();
        v.X1 = V.X1;
        v.Y1 = V.Y1;
        v.Krum = V.Krum;
    }
    const TCAD_XYRec w = world(S, V.X1, V.Y1);
    CAD_CollectGuidePoint(w, S);
    if (draw) {
        // The first vertex only places the pen. Later ones draw from PenAt, which the row before
        // left behind.
        if (ctx.VertexCount == 0)
            path.MoveTo(CAD_WorldToScreen(w));
        else
            path.LineTo(CAD_WorldToScreen(w));
    }
    // Kept so that endSequence can close the outline after the last vertex row.
    if (ctx.VertexCount == 0)
        ctx.FirstVertex = &V;
    ++ctx.VertexCount;
}

// Ends an open polyline: a closed one gets its last edge and goes to the rooms import. Polyface
// rows leave VertexCount at 0, so they take neither step.
void endSequence(TCAD_DxfPaintState &S)
{
    TCAD_DxfEntityContext &ctx = inner(S);
    if (ctx.VertexCount != -1) {
        if (ctx.VertexCount > 0 && ctx.Polyline && (ctx.Polyline->Flag & 1) != 0) {
            if (ctx.FirstVertex && canvas(S)) {
                TPenPath path(S);
                // The run starts at PenAt, where the last vertex row left the pen, so this single
                // LineTo is the closing edge.
                path.LineTo(CAD_WorldToScreen(world(S, ctx.FirstVertex->X1, ctx.FirstVertex->Y1)));
            }
            if (CAD_Engine().MakeRoomsMode && g_roomsImport)
                g_roomsImport(S.Vertices, paintLayer(S, ctx.Polyline->LID), S);
        }
        // Vertex rows outside a polyline are ignored from here until startPolyline sets the count
        // again.
        ctx.VertexCount = -1;
    }
    // SEQEND also ends the attributes of an insert, so the hiding set by expandInsert must not
    // reach the next insert's attributes.
    S.InsertVisible = true;
}

// A font size in points that a font can take; a text beyond it is left out.
bool sizeFits(double Size) { return std::isfinite(Size) && std::fabs(Size) < 1e6; }

// Makes the canvas font of Text; true when it is shown.
bool textFont(const TCAD_TxtRec &Text, const TCAD_StretchRotateRec &Turn)
{
    // The size is tested first, so an infinite or huge one does not reach the font code.
    return sizeFits(Text.FontSize) && CAD_SetTextFont(Text, Turn, true);
}

TCAD_TxtRec dxfText(const TLayer *Layer, double Size, double Angle)
{
    TCAD_TxtRec t;
    t.Color = Layer->Color;
    t.FontName = QStringLiteral("Arial");
    t.FontSize = Size;
    t.StretchRotate = {1.0, 1.0, Angle};
    return t;
}

TCAD_StretchRotateRec insertTurn(const TCAD_DxfPaintState &S)
{
    // The turn and the scales come from the innermost context alone; the size has already been
    // multiplied through all contexts by CAD_DxfTextSize.
    const TCAD_DxfEntityContext &ctx = S.Contexts.back();
    return {ctx.ScaleX, ctx.ScaleY, ctx.Angle};
}

void paintText(TCAD_DxfPaintState &S, const TText &T, const TLayer *Layer)
{
    QPainter *p = canvas(S);
    if (!p || T.T.isEmpty())
        return;
    const TCAD_TxtRec rec = dxfText(Layer, CAD_DxfTextSize(T.ChSize, S), T.Rotate);
    // The font must be set before CAD_TextWorldSize, which measures with the current font.
    const bool shown = textFont(rec, insertTurn(S));
    if (!sizeFits(rec.FontSize))
        return;
    p->setBrush(Qt::NoBrush);
    // In DXF, a text with a horizontal or vertical justification is placed by its second point;
    // the first one counts only for plain left, baseline text.
    const bool aligned = T.HorizTextJust != 0 || T.VertTextJust != 0;
    const TCAD_XYRec ref = aligned ? TCAD_XYRec{T.X2, T.Y2} : TCAD_XYRec{T.X1, T.Y1};
    const QString text = T.T;
    double h = 0, w = 0;
    CAD_TextWorldSize(text, h, w);
    // The corner is worked out in DXF units, so the measured world width is converted back. In a
    // millimetre drawing a width of 30 becomes 300.
    w *= S.UnitFactor;
    double dx = 0;
    int vertical = T.VertTextJust;
    // 1 centres the text and 2 sets it to the right; 4 is the middle in both directions, so it
    // replaces the vertical setting as well. 5 is handled like 2.
    switch (T.HorizTextJust) {
    case 1: dx = w / 2; break;
    case 4: dx = w / 2; vertical = 2; break;
    case 2: case 5: dx = w; break;
    default: break;
    }
    double dy = 0;
    // dy is the way from the reference point up to the top of the text, with a line taken as 1.5
    // times the character height. For height 10 it is 12 from the baseline, 15 from the bottom,
    // 7.5 from the middle and 0 from the top.
    switch (vertical) {
    case 0: dy = 1.5 * 0.8 * T.ChSize; break;
    case 1: dy = 1.5 * T.ChSize; break;
    case 2: dy = 1.5 * 0.5 * T.ChSize; break;
    default: break;
    }
    TCAD_XYRec corner{ref.X - dx, ref.Y + dy};
    if (T.Rotate != 0)
        CAD_RotatePoint(corner.X, corner.Y, ref.X, ref.Y, corner.X, corner.Y, T.Rotate);
    // The position is transformed even if the text is not shown, so it still counts in the
    // extents.
    const TCAD_XYRec at = CAD_DxfToWorld(corner, true, S);
    if (shown && aroundInPaintedArea(at))
        CAD_TextOut(CAD_WorldToScreen(at), text);
}

// The part of Text from From up to the next ";" (or its end), and where reading goes on after it.
QStringView codeValue(QStringView Text, qsizetype From, qsizetype &Next)
{
    // From is limited to the text's size because a code may be the last thing in it. For
    // "\H2.5x;abc" read from 2, the value is "2.5x" and Next is 7, the "a".
    const qsizetype end = Text.indexOf(u';', std::min(From, Text.size()));
    Next = end < 0 ? Text.size() : end + 1;
    return Text.mid(std::min(From, Text.size()), (end < 0 ? Text.size() : end) - std::min(From, Text.size()));
}

// Reads the text once from left to right, collecting printable characters in line and applying
// format codes as they come. A line is put out at a paragraph code, when it grows wider than the
// reference width, and at the end.
void paintMText(TCAD_DxfPaintState &S, const TMText &T, const TLayer *Layer)
{
    QPainter *p = canvas(S);
    if (!p || T.T.isEmpty())
        return;
    p->setBrush(Qt::NoBrush);
    // The height in DXF units that relative height codes multiply; only an absolute height code
    // changes it.
    double baseHeight = T.ChSize;
    TCAD_TxtRec rec = dxfText(Layer, CAD_DxfTextSize(baseHeight, S), T.Rotate);
    const TCAD_StretchRotateRec turn = insertTurn(S);
    bool shown = textFont(rec, turn);
    const auto remake = [&] { shown = textFont(rec, turn); };

    QString text = T.T;
    // Both kinds of line break become the paragraph code, so the count below and the reading loop
    // have one form to handle.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\P"));
    const QStringView s(text);
    const qsizetype length = s.size();
    const int lines = 1 + int(text.count(QStringLiteral("\\P")));
    QString line;
    int n = 0;
    const auto write = [&] {
        double h = 0, w = 0;
        CAD_TextWorldSize(line, h, w);
        h *= S.UnitFactor;
        w *= S.UnitFactor;
        if (!line.isEmpty() && shown) {
            // Attachment points 1 to 9 go row by row from the top left: the column decides dx and
            // the row dy.
            const int a = T.AttachPoint;
            const double dx = (a == 2 || a == 5 || a == 8) ? w / 2 : (a == 3 || a == 6 || a == 9) ? w : 0;
            // For three lines of height h, top attachment places them at 0, -h and -2h, the middle
            // row at 1.5h, 0.5h and -0.5h, and the bottom row at 3h, 2h and h.
            double dy = -n * h;
            if (a >= 4 && a <= 6)
                dy = -n * h + lines * h / 2;
            else if (a >= 7 && a <= 9)
                dy = (lines - n) * h;
            TCAD_XYRec corner{T.X1 - dx, T.Y1 + dy};
            if (T.Rotate != 0)
                CAD_RotatePoint(corner.X, corner.Y, T.X1, T.Y1, corner.X, corner.Y, T.Rotate);
            const TCAD_XYRec at = CAD_DxfToWorld(corner, true, S);
            if (aroundInPaintedArea(at))
                CAD_TextOut(CAD_WorldToScreen(at), line);
        }
        // The line is counted even when it is empty or not shown, so blank paragraphs keep their
        // space.
        line.clear();
        ++n;
    };

    qsizetype i = 0, lineStart = 0;
    const auto wrap = [&] {
        // Only a line with a blank can be broken, and only when a positive reference width is
        // given; a single long word runs over the width.
        if (!shown || !line.contains(u' ') || !(T.RefRectWidth > 0))
            return;
        double h = 0, w = 0;
        CAD_TextWorldSize(line, h, w);
        if (!(T.RefRectWidth < w * S.UnitFactor))
            return;
        // Back to the last blank; what is taken off is read again for the next line. Reading
        // never goes back to where this line began, so every line moves on.
        while (!line.isEmpty() && !line.endsWith(u' ') && i - 1 > lineStart) {
            // If "one two t" is too wide, the "t" is taken off and read again, and "one two " is
            // written. The check runs after each added character, so little has to be taken back.
            line.chop(1);
            --i;
        }
        write();
        lineStart = i;
    };
    while (i < length) {
        const QChar c = s[i];
        if (c == u'{' || c == u'}') {
            ++i;
            continue;
        }
        // A backslash at the very end has no code after it and is printed as a normal character.
        if (c == u'\\' && i + 1 < length) {
            const QChar code = s[i + 1];
            qsizetype next = i + 2;
            switch (code.unicode()) {
            // These codes have a value up to the semicolon that is not used here; it is read only
            // to skip past it.
            case u'A': case u'C': case u'Q': case u'S': case u'T': case u'W':
                codeValue(s, i + 2, next);
                break;
            case u'H': {
                const QString value = codeValue(s, i + 2, next).toString();
                if (value.endsWith(u'x') || value.endsWith(u'X')) {
                    try {
                        // A relative height counts from baseHeight, not from the height before it:
                        // with base 10, "2x" followed by "0.5x" gives 20 and then 5.
                        rec.FontSize = CAD_DxfTextSize(baseHeight * TStdFunctions::StrToFloatAnySeparator(value.chopped(1)), S);
                    } catch (const Exception &) {
                        rec.FontSize = CAD_DxfTextSize(baseHeight, S);
                    }
                } else {
                    try {
                        baseHeight = TStdFunctions::StrToFloatAnySeparator(value);
                    } catch (const Exception &) {
                        // An unreadable height falls back to 100, so the rest of the text is still
                        // written.
                        baseHeight = 100;
                    }
                    rec.FontSize = CAD_DxfTextSize(baseHeight, S);
                }
                remake();
                break;
            }
            case u'f': {
                // The font name is not used; only the bold and italic switches are read, and a
                // switch that is absent leaves the style as it was.
                const QStringView value = codeValue(s, i + 2, next);
                if (value.contains(u"|b1", Qt::CaseInsensitive))
                    rec.FontStyle.Include(TFontStyle::fsBold);
                if (value.contains(u"|b0", Qt::CaseInsensitive))
                    rec.FontStyle.Exclude(TFontStyle::fsBold);
                if (value.contains(u"|i1", Qt::CaseInsensitive))
                    rec.FontStyle.Include(TFontStyle::fsItalic);
                if (value.contains(u"|i0", Qt::CaseInsensitive))
                    rec.FontStyle.Exclude(TFontStyle::fsItalic);
                remake();
                break;
            }
            // These codes are two characters long and have no value, so reading goes on right
            // behind them.
            case u'K': case u'L': case u'O': case u'X': case u'k': case u'l': case u'o':
                break;
            case u'P':
                // i is moved past the code first because lineStart takes its value, and wrap may
                // not step back beyond lineStart.
                i = next;
                write();
                lineStart = i;
                continue;
            case u'\\':
                i = next;
                line += u'\\';
                wrap();
                continue;
            default: {
                // An unknown code is dropped up to and including the next semicolon or blank, or
                // to the end of the text.
                qsizetype end = i + 2;
                while (end < length && s[end] != u';' && s[end] != u' ')
                    ++end;
                next = std::min(length, end + 1);
                break;
            }
            }
            i = next;
            continue;
        }
        line += c;
        ++i;
        wrap();
    }
    write();
}

bool isInsert(const TDXFLineType *E) { return E->Kind == E::E_INSERT; }

int varAttFollow(const TDXFLineType *E)
{
    if (auto *i2 = dynamic_cast<const TInsert_2 *>(E))
        return i2->VarAttFollowFlag;
    if (auto *i1 = dynamic_cast<const TInsert *>(E))
        return i1->VarAttFollowFlag;
    return 0;
}

// Paints a block's rows in place of the insert. The new context holds the insert's position,
// scale, angle and layer; CAD_DxfToWorld and paintLayer read them for as long as it is on the
// stack.
void expandInsert(TCAD_DxfPaintState &S, const TXY1 &Insert, double ScaleX, double ScaleY, double Rotate, int StRow,
                  int EndRow, int VarAttFollowFlag)
{
    if (Insert.LID >= layersOf(S).GetCount()) {
        // The block is left out when the insert's layer is not in the table, and attributes
        // announced to follow it are hidden until endSequence.
        S.InsertVisible = VarAttFollowFlag == 0;
        return;
    }
    S.InsertVisible = true;
    // A block that is open already would insert itself again without end; so would nesting
    // past the limit.
    if (int(S.Contexts.size()) > CAD_DxfMaxInsertDepth || StRow < 0)
        return;
    for (const TCAD_DxfEntityContext &open : S.Contexts)
        if (open.BlockStRow == StRow)
            return;
    TExternalDrawing *drawing = inner(S).Drawing;
    const TCADList &blocks = drawing->GetBlocksTable();
    TCAD_DxfEntityContext ctx;
    ctx.List = &blocks;
    ctx.Drawing = drawing;
    ctx.ScaleX = ScaleX;
    ctx.ScaleY = ScaleY;
    ctx.InsertX = Insert.X1;
    ctx.InsertY = Insert.Y1;
    ctx.Angle = Rotate;
    ctx.LayerIndex = Insert.LID;
    ctx.BlockStRow = StRow;
    ctx.BlockEndRow = EndRow;
    S.Contexts.push_back(ctx);
    // EndRow itself is not painted, and an end beyond the table is cut to the number of rows.
    const int end = std::min(EndRow, blocks.GetCount());
    for (int row = StRow; row < end; ++row) {
        // The innermost context is fetched again for each row. A nested insert has removed its own
        // context by then, so this is the block's context once more.
        TCAD_DxfEntityContext &c = inner(S);
        c.EntityIndex = row;
        c.Entity = blocks.GetItems(row);
        CAD_DrawDxfEntity(S);
    }
    // The pop is reached even after a coordinate out of range, because CAD_DrawDxfEntity catches
    // that exception for each painted row.
    S.Contexts.pop_back();
}

// Gives the drawing units per centimetre, by which coordinates are divided. 2.5 in a drawing in
// metres is 2.5 / 0.01 = 250, and 100 inches are 254. Units not listed count as millimetres.
double unitFactorOf(TCAD_DxfUnitsType Unit)
{
    using U = TCAD_DxfUnitsType;
    switch (Unit) {
    case U::DxfInches: return 1 / 2.54;
    case U::DxfFeet: return 1 / 30.48;
    case U::DxfMiles: return 1 / 160934.4;
    case U::DxfCentimeters: return 1;
    case U::DxfMeters: return 0.01;
    case U::DxfKilometers: return 0.00001;
    case U::DxfMicroinches: return 1 / 0.00000254;
    case U::DxfMils: return 1 / 0.00254;
    case U::DxfYards: return 1 / 91.44;
    case U::DxfAngstroms: return 100000000;
    case U::DxfNanometers: return 10000000;
    case U::DxfMicrons: return 10000;
    case U::DxfDecimeters: return 0.1;
    case U::DxfDecameters: return 0.001;
    case U::DxfHectometers: return 0.0001;
    default: return 10;
    }
}

} // namespace

void CAD_SetDxfRoomsImport(TCAD_DxfRoomsImport Import) { g_roomsImport = std::move(Import); }

double CAD_DxfUnitFactor(TExternalDrawing *Drawing)
{
    if (!Drawing)
        return 10;
    // This changes the drawing itself: one without a unit is a millimetre drawing from now on,
    // also for later readers of its unit.
    if (Drawing->GetDxfMeasureUnit() == TCAD_DxfUnitsType::DxfUnitless)
        Drawing->SetDxfMeasureUnit(TCAD_DxfUnitsType::DxfMilimeters);
    return unitFactorOf(Drawing->GetDxfMeasureUnit());
}

void CAD_DxfUnitFactor(TCAD_DxfPaintState &State)
{
    State.UnitFactor = CAD_DxfUnitFactor(State.Contexts.empty() ? nullptr : State.Contexts.front().Drawing);
}

// Turns a DXF point into world coordinates through all open inserts and widens the engine's
// extents by it. Example in millimetres: base (10, 0), scale 2, angle 90 and insert (100, 50) take
// (15, 0) to (100, 60); with the lower extent and the drawing's position at 0 the result is (110,
// 106).
TCAD_XYRec CAD_DxfToWorld(const TCAD_XYRec &P, bool Rotate, const TCAD_DxfPaintState &State)
{
    TCAD_XYRec q = P;
    // The innermost insert comes first, since its result lies in the coordinates of the block
    // around it. Context 0 is the drawing itself and has no insert to apply.
    for (std::size_t k = State.Contexts.size(); k-- > 1;) {
        const TCAD_DxfEntityContext &c = State.Contexts[k];
        // The order matters: the base point is taken off before scaling and turning, so the block
        // turns about its own base and not about the DXF origin.
        double x = c.ScaleX * (q.X - c.BaseX), y = c.ScaleY * (q.Y - c.BaseY);
        if (Rotate && c.Angle != 0) {
            const double a = std::fmod(c.Angle, 360.0);
            CAD_RotatePoint(x, y, 0, 0, x, y, a < 0 ? a + 360 : a);
        }
        q = {c.InsertX + x, c.InsertY + y};
    }
    q.X = (q.X - State.ExtMin.X) / State.UnitFactor + State.Xcm + 100;
    q.Y = (q.Y - State.ExtMin.Y) / State.UnitFactor + State.Ycm + 100;
    // The comparison is negated so that NaN fails it too. The exception comes before the extents
    // are widened, so one bad point cannot spoil them.
    if (!(std::fabs(q.X) < kWorldLimit) || !(std::fabs(q.Y) < kWorldLimit))
        throw ECADException(QStringLiteral("A DXF coordinate is out of the drawing's range."));
    CAD_ExtendExtentsByPoint(q);
    return q;
}

double CAD_DxfLength(double V, const TCAD_DxfPaintState &State)
{
    // Lengths have no direction, so only the size of each scale counts: 50 in a block inserted at
    // -2 in a millimetre drawing is 50 * 2 / 10 = 10.
    double v = V;
    for (const TCAD_DxfEntityContext &c : State.Contexts)
        v *= std::fabs(c.ScaleX);
    return v / State.UnitFactor;
}

double CAD_DxfTextSize(double H, const TCAD_DxfPaintState &State) { return 0.26 * CAD_DxfLength(H, State); }

TCAD_XYRec CAD_BulgeMidPoint(const TCAD_XYRec &A, const TCAD_XYRec &B, double Bulge)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return A;
    // The bulge times half the chord is the arc's height over the chord. From (0, 0) to (10, 0)
    // with bulge 1 that is 5, and the middle lies at (5, -5), the lowest point of a half circle
    // run counter-clockwise.
    const double d = Bulge * length / 2;
    // AB turned by -90 degrees.
    return {(A.X + B.X) / 2 + d * dy / length, (A.Y + B.Y) / 2 - d * dx / length};
}

void CAD_CollectGuidePoint(const TCAD_XYRec &Pt, const TCAD_DxfPaintState &State)
{
    if (!State.CollectGuidePoints)
        return;
    // Guide points are rounded to a tenth of a unit, so 12.34 is stored as 12.3 and points that
    // differ by tiny amounts can fall together.
    CAD_AddExternalPoint({double(NormRound(10 * Pt.X)) / 10, double(NormRound(10 * Pt.Y)) / 10});
}

void CAD_ExtendExtentsByPoint(const TCAD_XYRec &Pt)
{
    TCAD_Rect &x = CAD_Engine().Extents;
    x.MinX = std::min(x.MinX, Pt.X);
    x.MinY = std::min(x.MinY, Pt.Y);
    x.MaxX = std::max(x.MaxX, Pt.X);
    x.MaxY = std::max(x.MaxY, Pt.Y);
}

void CAD_DrawDxfEntity(TCAD_DxfPaintState &State)
{
    TDXFLineType *entity = inner(State).Entity;
    if (!entity)
        return;
    // Inserts are expanded before the layer test below because the block's rows have layers of
    // their own, which may be on while the insert's layer is off.
    if (isInsert(entity)) {
        if (auto *i2 = dynamic_cast<TInsert_2 *>(entity))
            expandInsert(State, *i2, i2->ScaleX, i2->ScaleY, i2->Rotate, i2->BlockStRow, i2->BlockEndRow, i2->VarAttFollowFlag);
        else if (auto *i1 = dynamic_cast<TInsert *>(entity))
            expandInsert(State, *i1, i1->ScaleX, i1->ScaleY, i1->Rotate, i1->BlockStRow, i1->BlockEndRow, i1->VarAttFollowFlag);
        return;
    }
    if (entity->Kind == E::E_BLOCK) {
        // A block's first rows set the base point of the open context. The rows after it are
        // placed relative to that point, so it has to come before them.
        if (auto *block = dynamic_cast<TBlock *>(entity)) {
            inner(State).BaseX = block->X1;
            inner(State).BaseY = block->Y1;
        }
        return;
    }
    try {
        // The end of a sequence is handled before the layer is looked up, so a polyline is closed
        // and its state reset whatever layer the row names.
        if (entity->Kind == E::E_SEQEND) {
            endSequence(State);
            return;
        }
        const TLayer *layer = paintLayer(State, entity->LID);
        if (!layer || !layer->Status)
            return;
        QPainter *p = canvas(State);
        // The pen is set only when the layer changes, which saves work on long runs of entities on
        // one layer.
        if (p && layer != State.PenLayer) {
            p->setPen(QPen(CAD_QColor(layer->Color), penFactor(), Qt::SolidLine));
            State.PenLayer = layer;
        }
        switch (entity->Kind) {
        case E::E_LINE: paintLine(State, static_cast<TLine &>(*entity)); break;
        case E::E_POINT: paintPoint(State, static_cast<TPoint_dxf &>(*entity)); break;
        case E::E_ARC: {
            const auto &a = static_cast<TArc &>(*entity);
            paintArc(State, {a.X1, a.Y1}, a.Radius, a.StAng, a.EndAng);
            break;
        }
        case E::E_CIRCLE: paintCircle(State, static_cast<TCircle &>(*entity)); break;
        case E::E_ELLIPSE: paintEllipse(State, static_cast<TEllipse &>(*entity)); break;
        case E::E_LWPOLYLINE: paintLWPolyline(State, static_cast<TLWPolyline &>(*entity), layer); break;
        case E::E_MLINE: paintMLine(State, static_cast<TMLine &>(*entity)); break;
        case E::E_POLYLINE: startPolyline(State, static_cast<TPolyline &>(*entity)); break;
        case E::E_VERTEX: paintVertex(State, static_cast<TVertex &>(*entity)); break;
        // After a text, the remembered layer is dropped so that the next entity sets its pen again
        // instead of relying on the one left behind.
        case E::E_TEXT: paintText(State, static_cast<TText &>(*entity), layer); State.PenLayer = nullptr; break;
        case E::E_ATTRIB: {
            const auto &a = static_cast<TAttrib &>(*entity);
            // An attribute with flag 1 is an invisible one, and InsertVisible is off for
            // attributes of an insert that was left out.
            if (State.InsertVisible && a.AttFlag != 1)
                paintText(State, a, layer);
            State.PenLayer = nullptr;
            break;
        }
        case E::E_MTEXT: paintMText(State, static_cast<TMText &>(*entity), layer); State.PenLayer = nullptr; break;
        default: break;
        }
    } catch (const ECADException &) {
        // Coordinates beyond the pixel range: this entity is left out, the paint goes on.
    }
}

void CAD_DrawExternalDrawing(TExternalDrawing *Drawing, TLevel *Level, bool GuidePoints)
{
    if (!Drawing)
        return;
    TCAD_DxfPaintState state;
    state.Level = Level;
    // One outer context plus the deepest nesting fit without a reallocation, which would
    // invalidate the context references held during the walk.
    state.Contexts.reserve(std::size_t(CAD_DxfMaxInsertDepth) + 2);
    TCAD_DxfEntityContext outer;
    const TCADList &entities = Drawing->GetEntitiesTable();
    outer.List = &entities;
    outer.Drawing = Drawing;
    state.Contexts.push_back(outer);
    // The outer context must be in place before this call, because the unit is read from its
    // drawing.
    CAD_DxfUnitFactor(state);
    state.ExtMin = Drawing->GetDxfExtMin();
    state.Xcm = Drawing->GetXcm();
    state.Ycm = Drawing->GetYcm();
    // Guide points are gathered only when they are out of date; otherwise each repaint would add
    // them again.
    state.CollectGuidePoints = GuidePoints && Drawing->GetGuidepointsChanged();
    if (QPainter *p = CAD_Engine().Canvas) {
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setBrush(Qt::NoBrush);
    }
    const TLayerList &layers = Drawing->GetHolder().LayersTable;
    bool toSequenceEnd = false;
    for (int i = 0; i < entities.GetCount(); ++i) {
        TDXFLineType *entity = entities.GetItems(i);
        if (!entity)
            continue;
        if (toSequenceEnd) {
            // After an insert that was skipped together with its attributes, all rows up to the
            // end of its sequence belong to it and are passed over.
            if (entity->Kind != E::E_SEQEND)
                continue;
            toSequenceEnd = false;
        }
        if (entity->LID < layers.GetCount()) {
            // Entities on a layer that is off are skipped here, but inserts go on, since their
            // blocks may contain visible layers.
            if (!layers.GetItems(entity->LID)->Status && !isInsert(entity))
                continue;
            TCAD_DxfEntityContext &ctx = state.Contexts.front();
            ctx.EntityIndex = i;
            ctx.Entity = entity;
            // The outer context takes the layer of each top-level row, so paintLayer has a last
            // place to look for the layer of a block's rows on "0".
            ctx.LayerIndex = entity->LID;
            CAD_DrawDxfEntity(state);
        } else if (isInsert(entity) && varAttFollow(entity) == 1) {
            toSequenceEnd = true;
        }
    }
}

// Paints the drawings of one level while the view action is checked. A tree node that has children
// but is collapsed hides them.
void CAD_DrawDxfFile(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction, std::uint8_t)
{
    EngineState &e = CAD_Engine();
    if (!Level || !e.Host || !e.Host->ActionChecked(QStringLiteral("acViewDXFs")))
        return;
    const bool children = Node.isValid() && Node.model() && Node.model()->rowCount(Node) > 0;
    if (children && !e.Host->IsExpanded(Node))
        return;
    TExternalDrawingList *drawings = Level->GetExternalDrawings();
    if (!drawings)
        return;
    for (int i = 0; i < drawings->GetCount(); ++i) {
        TExternalDrawing *drawing = drawings->GetItems(i);
        if (!drawing)
            continue;
        // A level shown since the last rebuild has no entry yet; its guide points need one.
        if (CAD_FindExternalDrawing(drawing) < 0)
            CAD_RegisterExternalDrawings(Level);
        // The entry is made current before the old points are freed and the drawing is walked,
        // because CAD_CurrentExternalDrawing is asked for it next.
        e.ExternalDrawings.Current = CAD_FindExternalDrawing(drawing);
        // Outdated guide points are removed before the walk collects new ones, so the old
        // positions do not stay beside them.
        if (drawing->GetGuidepointsChanged())
            if (TCAD_ExternalDrawingEntry *entry = CAD_CurrentExternalDrawing())
                CAD_FreeExternalDrawingPoints(*entry, false);
        if (drawing->GetActive())
            CAD_DrawExternalDrawing(drawing, Level);
        // Reset only after the painting, because CAD_DrawExternalDrawing reads the flag to decide
        // whether to collect. It is also reset for an inactive drawing, which has been given no
        // new points.
        drawing->SetGuidepointsChanged(false);
    }
}

} // namespace kv
