/*
 * Paints the temporary figures that lie over the drawing, such as rubber bands, corner marks,
 * dimensions, ruler, cross-hair and section frames, and takes them off again. A painter called
 * with Draw builds operations, and paint() runs each on the engine's canvas and records it in that
 * figure's list in the store. Called without Draw, it replays the list backwards, which undoes the
 * xor operations, and empties it. A new Draw empties the list without touching the canvas, so the
 * old figure has to be erased before it, while the pixels below are still the same.
 * CAD_InstallOverlayPainters connects the painters to the repaint slots, whose flag has the
 * opposite sense.
 */
#include "app/cad/engine/CADOverlays.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADGuideLines.h"
#include "app/cad/engine/CADPointTables.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/SysUtils.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using GS = TCAD_GeneralStates;
using DS = TCAD_DrawStates;
using PT = TCAD_PointType;
using MP = TCAD_MarkPtsType;
using OT = TCAD_ObjType;
using Op = TCAD_OverlayOp;

// Both xor modes undo themselves when the same operation runs twice. On a white canvas kNotXor
// shows a colour as it is, while kXor shows its complement, so callers of kXor flip a colour with
// kWhite where it should appear unchanged. Under kNotXor black inverts the pixel and white leaves
// it alone.
constexpr auto kXor = QPainter::RasterOp_SourceXorDestination;
constexpr auto kNotXor = QPainter::RasterOp_NotSourceXorDestination;
constexpr auto kCopy = QPainter::CompositionMode_SourceOver;
constexpr TColor kWhite = 0xFFFFFF;

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 13.5 gives 14.
std::int64_t roundEven(double X) { return std::int64_t(std::nearbyint(X)); }

// While a section picture renders, widths grow by RenderPenFactor, taken as at least 1: a width of
// 3 at factor 4 gives 12. Otherwise the width stays in canvas pixels.
int penWidth(int Width)
{
    const EngineState &e = CAD_Engine();
    return e.SectionRendering ? Width * std::max<int>(1, e.RenderPenFactor) : Width;
}

QPen pen(TColor Color, int Width = 1, Qt::PenStyle Style = Qt::SolidLine)
{
    QPen p(CAD_QColor(Color), penWidth(Width), Style, Qt::FlatCap, Qt::MiterJoin);
    return p;
}

// Executes one recorded operation; first painting and erasing both pass through here, so they
// touch the same pixels. Without a canvas it does nothing.
void run(const Op &O)
{
    QPainter *p = CAD_Engine().Canvas;
    if (!p)
        return;
    // Smoothed edges would blend with the pixels below, and a second xor pass could not restore
    // them.
    p->setRenderHint(QPainter::Antialiasing, false);
    switch (O.Kind) {
    case Op::TKind::Polyline:
        p->setCompositionMode(O.Mode);
        p->setPen(O.Pen);
        p->setBrush(Qt::NoBrush);
        p->drawPolyline(O.Points);
        break;
    case Op::TKind::Polygon:
        p->setCompositionMode(O.Mode);
        p->setPen(O.Pen);
        p->setBrush(O.Brush);
        p->drawPolygon(O.Points, Qt::OddEvenFill);
        break;
    case Op::TKind::Image:
        // The image branch ignores the operation's Mode. Black picture pixels are zero and leave
        // the canvas as it was.
        p->setCompositionMode(kXor);
        p->drawImage(O.At, O.Picture);
        break;
    case Op::TKind::Label:
        // Labels are painted opaquely, so a replay paints the text again instead of removing it. A
        // null Box means no white background.
        p->setCompositionMode(kCopy);
        if (!O.Box.isNull())
            p->fillRect(O.Box, Qt::white);
        p->setFont(O.Font);
        p->setPen(O.Pen);
        // At is the top left of the text, whereas drawText wants the baseline, hence the added
        // ascent.
        p->drawText(O.At + QPoint(0, QFontMetrics(O.Font).ascent()), O.Text);
        break;
    }
    // Later painting on the same canvas would otherwise inherit the xor mode.
    p->setCompositionMode(kCopy);
}

// Runs the operation before moving it into the list; after the move O no longer holds its points
// or picture.
void paint(TCAD_OverlayFigure &Figure, Op O)
{
    run(O);
    Figure.push_back(std::move(O));
}

Op polyline(const QPolygon &Points, const QPen &Pen, QPainter::CompositionMode Mode)
{
    Op o;
    o.Kind = Op::TKind::Polyline;
    o.Points = Points;
    o.Pen = Pen;
    o.Mode = Mode;
    return o;
}

Op polygon(const QPolygon &Points, const QPen &Pen, const QBrush &Brush, QPainter::CompositionMode Mode)
{
    Op o = polyline(Points, Pen, Mode);
    o.Kind = Op::TKind::Polygon;
    o.Brush = Brush;
    return o;
}

Op line(QPoint A, QPoint B, const QPen &Pen, QPainter::CompositionMode Mode) { return polyline(QPolygon({A, B}), Pen, Mode); }

// The figure is painted again and forgotten.
void erase(TCAD_OverlayFigure &Figure)
{
    // The replay needs the recorded operations, so it comes before the clear. An empty figure
    // paints nothing, and erasing twice in a row therefore does no more than erasing once.
    CAD_ReplayOverlay(Figure);
    Figure.clear();
}

QPointF rotated(QPointF Centre, QPointF P, double Angle)
{
    double x = 0, y = 0;
    CAD_RotatePoint(x, y, Centre.x(), Centre.y(), P.x(), P.y(), Angle);
    return {x, y};
}

QPoint roundedEven(QPointF P) { return {int(roundEven(P.x())), int(roundEven(P.y()))}; }
QPoint rounded(QPointF P) { return {int(NormRound(P.x())), int(NormRound(P.y()))}; }

double pixelAngle(QPoint From, QPoint To) { return CalcAngle(From.x(), From.y(), To.x(), To.y()); }

// Number of points that may be read: Count and the vector's size can differ, so the smaller one
// counts, and a negative Count gives 0. With Count 5 and 4 stored points the result is 4.
int used(const TCAD_BasePtInfoTblRec &Tbl) { return std::max(0, std::min(Tbl.Count, int(Tbl.Points.size()))); }

// The level's drawing in memory: the one being drawn counts although it is not stored yet.
TCAD_CADObjectsRec *drawingOf(TLevel *Level)
{
    if (!Level)
        return nullptr;
    // A drawing that cannot be fetched is treated like a missing one, so an overlay paints nothing
    // instead of passing the exception to the repaint.
    try {
        return Level->GetDrawing();
    } catch (const Exception &) {
        return nullptr;
    }
}

// Gives null for a missing level or drawing and for an index outside the usable objects. The
// pointer leads into the Objects vector and is lost once that vector reallocates, so the painters
// fetch it anew on each call.
TCAD_CADObjectRec *objectOf(TLevel *Level, int Index)
{
    TCAD_CADObjectsRec *d = drawingOf(Level);
    return d && Index >= 0 && Index < std::min<int>(d->Count, int(d->Objects.size())) ? &d->Objects[std::size_t(Index)] : nullptr;
}

// Null for an index out of range, which callers take as "nothing to paint". The result points into
// the vector passed in.
TCAD_BasePtInfoTblRec *tableAt(std::vector<TCAD_BasePtInfoTblRec> &Tables, int Index)
{
    return Index >= 0 && Index < int(Tables.size()) ? &Tables[std::size_t(Index)] : nullptr;
}

void resetCorners(TCAD_OverlayCorners &T)
{
    T = {};
    // -1 stands for "no start met yet"; 0 would be a valid corner index. CAD_PaintWallDimension
    // tests for it before closing a hole.
    T.LastMinusStart = T.LastLineStart = -1;
}

void addCorner(TCAD_OverlayCorners &T, const TCAD_PtInfoRec &Point)
{
    TCAD_OverlayCorner c;
    c.Point = Point;
    T.Corners.push_back(c);
    T.Pixels.push_back(CAD_WorldToScreen(Point.Pt));
}

// The range test relies on the declaration order of the point types: a type inserted between
// ptPlusWallStart and pt3PtArcEnd would get a dimension too.
bool dimensioned(PT Type)
{
    return (Type >= PT::ptPlusWallStart && Type <= PT::pt3PtArcEnd) || Type == PT::ptLineStart || Type == PT::ptLine;
}

// World coordinates are centimetres and the result is metres: corners 300 apart in X and 400 in Y
// give 5. Both indexes must be valid, since nothing is checked here.
double cornerDistance(const TCAD_OverlayCorners &T, int A, int B)
{
    const TCAD_XYRec &a = T.Corners[std::size_t(A)].Point.Pt, &b = T.Corners[std::size_t(B)].Point.Pt;
    return std::hypot(a.X - b.X, a.Y - b.Y) / 100;
}

// Takes metres and converts to the unit chosen in the time formats object; without that object the
// number stays in metres with "m" behind it.
QString lengthText(double Metres, int Precision, int Digits)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    const double shown = formats ? formats->LengthToShownUnit(Metres) : Metres;
    return FloatToStrF(shown, TFloatFormat::ffNumber, Precision, Digits) + QLatin1Char(' ')
           + (formats ? formats->GetLengthUnitText() : QStringLiteral("m"));
}

// Falls back to 96 when there is no canvas, or no device behind it, so that font sizes can still
// be computed.
int deviceDpi()
{
    const QPainter *p = CAD_Engine().Canvas;
    return p && p->device() ? p->device()->logicalDpiY() : 96;
}

QFont arial(int PixelSize, bool Bold = false)
{
    QFont f(QStringLiteral("Arial"));
    // Qt accepts pixel sizes above zero, and the rounded sizes of small zooms can reach 0.
    f.setPixelSize(std::max(1, PixelSize));
    f.setBold(Bold);
    return f;
}

// Paints a square outline around the corner, plus a filled core when the point's Flag is set.
// Start corners are green and ordinary ones grey.
void paintCornerMarkSquare(TCAD_OverlayFigure &F, const TCAD_OverlayCorner &C, QPoint At, int S)
{
    const PT t = C.Point.PointType;
    TColor colour = 0x808080;
    if (t == PT::ptPlusWallStart || t == PT::ptMinusWallStart || t == PT::ptLineStart)
        colour = 0x008000;
    else if (t == PT::pt3PtArcEnd)
        colour = 0x0000FF;
    const int x = At.x(), y = At.y(), h = S - 1;
    const QBrush brush(CAD_QColor(colour));
    // The core stays inside the outline, because overlapping xor strokes would cancel each other.
    // With S 5, h is 4: the outline runs from x - 4 to x + 4, the core from x - 2 to x + 3.
    if (C.Point.Flag)
        paint(F, polygon(QPolygon({{x - h + 2, y - h + 2}, {x + h - 1, y - h + 2}, {x + h - 1, y + h - 1}, {x - h + 2, y + h - 1}}),
                         QPen(Qt::NoPen), brush, kNotXor));
    paint(F, polyline(QPolygon({{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}}), pen(colour), kNotXor));
}

// A corner's square, then its segment's dimension.
void paintCornerMark(TCAD_OverlayCorners &T, int I, TCAD_OverlayFigure &F)
{
    const TCAD_OverlayCorner &c = T.Corners[std::size_t(I)];
    const PT t = c.Point.PointType;
    // ptExp points are the intermediate points of an arc and ptClear points are helpers; neither
    // gets a square.
    if (t != PT::ptClear && t != PT::ptExp)
        paintCornerMarkSquare(F, c, T.Pixels[std::size_t(I)], CAD_Overlays().MarkSize);
    // A dimension needs a second corner to run to. Its label goes inside the room while no drawing
    // action is active, and outside while one is.
    if (dimensioned(t) && T.Corners.size() > 1)
        CAD_PaintWallDimension(T, I, CAD_State.Draw == DS::dsNone, F);
}

// Formats the length of segment K, lets CAD_PlaceWallLengthText decide position and visibility,
// then paints it. Length, pixels, angles and the marked flags must already stand in the corner, as
// CAD_PaintWallDimension leaves them.
void paintWallLengthText(TCAD_OverlayCorners &T, int K, TCAD_OverlayFigure &F)
{
    const EngineState &e = CAD_Engine();
    const double upp = e.UnitsPerPixel;
    // From 4 cm per pixel upwards no length is written; the caller has already reset Shown to
    // false.
    if (upp >= 4)
        return;
    TCAD_OverlayCorner &c = T.Corners[std::size_t(K)];
    TCAD_LnTxtRecInfo &label = c.Label;
    const double fwd = c.ForwardAngle;
    // Keeps the text from standing on its head: a segment at 135 degrees gets 45 and one at 180
    // gets 0, while one at 45 gets -45.
    label.TextAngle = fwd > 90 && fwd < 270 ? 180 - fwd : -fwd;
    label.FontName = QStringLiteral("Arial");
    label.FontColor = c.IsLine ? 0x808080 : 0x8B0000;
    label.FontSize = 3 * upp;
    // Scales the text between zoom steps. The pixel size below is 4 * FontSize / upp, so it is 12
    // without this factor; the factor makes it 8 at 100 percent, 10 at 1650 and 12 at 3200.
    if (upp > 0.25)
        label.FontSize *= 2.0 / 3 + (e.ZoomPercent - 100) / 3100.0 / 3;
    const QFont font = arial(int(NormRound(4 * label.FontSize / upp)));
    label.Text = lengthText(c.Length, 9, 3);
    // A segment touching a marked corner also shows the angle between it and the segment before
    // it.
    if (c.StartsAtMarked || c.EndsAtMarked) {
        int previous = K - 1;
        if (K == 0) {
            // Corner 0 has no index before it, so its predecessor is the last corner of the closed
            // outline or hole. An open line has none: previous stays -1 and the back angle counts
            // as 0.
            const PT first = T.Corners.front().Point.PointType;
            previous = first == PT::ptPlusWallStart ? T.PlusCount - 1 : first == PT::ptMinusWallStart ? T.MinusCount - 1 : -1;
        }
        const double back = previous >= 0 && previous < int(T.Corners.size()) ? T.Corners[std::size_t(previous)].WorldBackwardAngle : 0;
        double a = std::fabs(back - c.WorldForwardAngle);
        // Folds the difference into 0 to 180: a back angle of 350 and a forward angle of 20 differ
        // by 330, shown as 30.
        if (a >= 180)
            a = 360 - a;
        label.Text += QStringLiteral(" - ") + FloatToStrF(a, TFloatFormat::ffNumber, 6, 1) + QChar(0x00B0);
    }
    const QFontMetrics metrics(font);
    // Measured with the final text, angle included, because the placement decides from this size
    // whether the label fits.
    label.Size = QSize(metrics.horizontalAdvance(label.Text), metrics.height());
    CAD_PlaceWallLengthText(T, K);
    if (label.Shown)
        CAD_XorTextOut(F, label.Pos.x(), label.Pos.y(), font, label.FontColor, label.TextAngle, label.Text);
}

} // namespace

// One store for the whole process, created on the first call; the figures recorded in it must
// outlive the painter call that made them.
TCAD_OverlayStore &CAD_Overlays()
{
    static TCAD_OverlayStore store;
    return store;
}

// Runs the operations last to first, so that each xor is taken back in the reverse of its painting
// order. The list itself is kept; erase() is what empties it. Operations in copy mode are merely
// painted once more.
void CAD_ReplayOverlay(const TCAD_OverlayFigure &Figure)
{
    for (auto it = Figure.rbegin(); it != Figure.rend(); ++it)
        run(*it);
}

// Half size of a corner mark in pixels, growing much more slowly than the zoom. The limits belong
// to the next step: 99 percent gives 4, 100 gives 5 and 200 gives 6.
int CAD_MarkSizeOfZoom(int Zoom)
{
    if (Zoom < 50)
        return 3;
    if (Zoom < 100)
        return 4;
    if (Zoom < 200)
        return 5;
    if (Zoom < 400)
        return 6;
    if (Zoom < 800)
        return 7;
    if (Zoom < 1600)
        return 9;
    if (Zoom < 3200)
        return 11;
    return 13;
}

// Painters call this before they build marks, because squares, triangles and handle margins read
// the stored MarkSize and not the zoom.
void CAD_UpdateMarkSize() { CAD_Overlays().MarkSize = CAD_MarkSizeOfZoom(CAD_Engine().ZoomPercent); }

// Computes and paints the direction triangle and length of the segment starting at corner K.
// Corners must be ordered as PlusCount outline corners, then MinusCount hole corners, then
// LinesCount line corners. Call it with rising K, since the hole starts are remembered in T on the
// way.
void CAD_PaintWallDimension(TCAD_OverlayCorners &T, int K, bool LabelInside, TCAD_OverlayFigure &F)
{
    const int n = int(T.Corners.size());
    if (K < 0 || K >= n)
        return;
    const int P = T.PlusCount, M = T.MinusCount, L = T.LinesCount;
    TCAD_OverlayCorner &c = T.Corners[std::size_t(K)];
    // Clears the results of an earlier call first, so that a corner leaving early below keeps no
    // stale label or length.
    c.Triangle = {};
    c.Length = 0;
    c.LabelInside = LabelInside;
    c.StartsAtMarked = c.EndsAtMarked = c.IsLine = false;
    c.Label.Shown = false;
    const bool plus = P > 0 && K < P;
    const bool minus = M >= 1 && K >= P && K < P + M;
    const bool isLine = L >= 1 && K >= P + M && K < P + M + L;
    if (!plus && !minus && !isLine)
        return;
    // Indexes outside the list read as ptClear, so the tests on K + 1 and beyond need no bounds
    // checks of their own.
    const auto type = [&T, n](int I) { return I >= 0 && I < n ? T.Corners[std::size_t(I)].Point.PointType : PT::ptClear; };
    int next = K + 1, chord = K;
    bool arc = false;
    double length = 0;
    // A corner followed by ptExp points starts an arc. Its length is the sum of the short chords,
    // while the triangle and label sit on one chord near its middle.
    if (K < P + M + L - 1 && type(K + 1) == PT::ptExp) {
        arc = true;
        int j = K + 1;
        while (j < n && type(j) == PT::ptExp) {
            length += cornerDistance(T, j - 1, j);
            ++j;
        }
        // An arc closing the outline ends on its first corner.
        length += cornerDistance(T, j - 1, j < n ? j : 0);
        // Picks the middle chord and widens it by one point on each side that still belongs to the
        // arc. With K 2, ptExp points 3 to 7 and the arc's end at 8, j is 8, chord becomes 5 and
        // next 6, then they widen to 4 and 7.
        chord = K + (j - K) / 2;
        next = chord + 1;
        if (type(chord - 1) == PT::ptExp)
            --chord;
        if (type(next + 1) == PT::ptExp)
            ++next;
    }
    // The outline is closed: its last corner runs back to corner 0.
    if (plus && K + 1 == P)
        next = 0;
    // A hole closes on its own first corner, not on corner 0. With an outline of 4 and a hole at 4
    // to 7, corner 7 gets next 4, which was stored when K was 4.
    if (minus) {
        if (T.LastMinusStart >= 0
            && (K + 1 == P + M || type(K + 1) == PT::ptMinusWallStart || type(K + 1) == PT::ptLineStart))
            next = T.LastMinusStart;
        // Before a joint corner of the rubber band there is no wall; next = K gives length 0 and
        // so no dimension.
        if (K < P + M - 1 && type(K + 1) == PT::ptClear)
            next = K;
    }
    // Free lines stay open, so the last point of a line has no segment after it.
    if (isLine) {
        if (K + 1 == P + M + L || type(K + 1) == PT::ptLineStart)
            next = K;
        c.IsLine = true;
    }
    // Stored after the closing test above, for the later corners of the same hole.
    if (c.Point.PointType == PT::ptMinusWallStart)
        T.LastMinusStart = K;
    if (c.Point.PointType == PT::ptLineStart)
        T.LastLineStart = K;
    // The arc and closing rules can point past the list, and both values index the vectors next.
    next = std::clamp(next, 0, n - 1);
    chord = std::clamp(chord, 0, n - 1);
    c.StartPixel = T.Pixels[std::size_t(chord)];
    c.EndPixel = T.Pixels[std::size_t(next)];
    c.StartsAtMarked = T.Corners[std::size_t(chord)].Point.Flag != 0;
    c.EndsAtMarked = T.Corners[std::size_t(next)].Point.Flag != 0;
    // An arc keeps its summed length; a straight segment is measured directly, and stays 0 when it
    // has no successor.
    if (arc)
        c.Length = length;
    else if (chord != next)
        c.Length = cornerDistance(T, chord, next);
    bool triangle = false;
    // The direction between two equal pixels is undefined, so such a segment gets no triangle.
    if (c.StartPixel != c.EndPixel) {
        c.ForwardAngle = pixelAngle(c.StartPixel, c.EndPixel);
        c.BackwardAngle = pixelAngle(c.EndPixel, c.StartPixel);
        const int s = CAD_Overlays().MarkSize;
        const int e = int(NormRound(1.4 * s));
        const QPointF d = c.EndPixel - c.StartPixel;
        // Centres the triangle on the segment and points it towards the end. With mark size 5, e
        // is 7; on a segment of 20 pixels f is 14, so the base lies 7 and the tip 14 pixels from
        // the start, before the turn into the segment's direction.
        const int f = int(roundEven((std::hypot(d.x(), d.y()) + e) / 2));
        const QPointF o = c.StartPixel;
        const QPointF corners[3] = {o + QPointF(f - e, e / 2), o + QPointF(f, 0), o + QPointF(f - e, -(e / 2))};
        for (int i = 0; i < 3; ++i)
            c.Triangle[std::size_t(i)] = roundedEven(rotated(o, corners[i], c.ForwardAngle));
        triangle = true;
    }
    if (c.Length > 0 && triangle)
        paint(F, polygon(QPolygon({c.Triangle[0], c.Triangle[1], c.Triangle[2]}), QPen(Qt::NoPen), QBrush(CAD_QColor(0x808080)), kNotXor));
    if (c.Length > 0)
        paintWallLengthText(T, K, F);
}

// Decides whether the label of segment K is shown and where its top left corner goes. Label.Size,
// Length, the end pixels and ForwardAngle must be set before.
void CAD_PlaceWallLengthText(TCAD_OverlayCorners &T, int K)
{
    const EngineState &e = CAD_Engine();
    TCAD_OverlayCorner &c = T.Corners[std::size_t(K)];
    TCAD_LnTxtRecInfo &label = c.Label;
    const double upp = e.UnitsPerPixel, cm = c.Length * 100;
    const double W = label.Size.width(), H = label.Size.height();
    label.Shown = false;
    // The segment has to be 1.3 times as long as its text: 40 pixels at 0.5 cm per pixel need more
    // than 26 cm. From 6400 percent on the label is shown regardless, unless the length is 0.
    if (!(W * upp * 1.3 < cm || e.ZoomPercent >= 6400) || cm <= 0)
        return;
    // Share of the segment that puts the label 2 text heights and half a text width away from a
    // marked corner. With H 12, W 40, 0.5 cm per pixel and 200 cm, t is 0.11, or 44 of 400 pixels.
    const double t = upp * (2 * H + 0.5 * W) / cm;
    const QPointF s = c.StartPixel, d = c.EndPixel - c.StartPixel;
    QPointF anchor;
    if (c.StartsAtMarked)
        anchor = rounded(s + d * t);
    else if (c.EndsAtMarked)
        anchor = rounded(QPointF(c.EndPixel) - d * t);
    else
        anchor = QPointF((c.StartPixel.x() + c.EndPixel.x()) / 2, (c.StartPixel.y() + c.EndPixel.y()) / 2);
    const double fwd = c.ForwardAngle;
    // A vector of 10 pixels along the segment, turned by a right angle, gives a test point beside
    // the anchor. Whether it lies in the room tells which side is inside, whichever way round the
    // outline was drawn.
    const QPointF uv = rotated({0, 0}, {10, 0}, fwd);
    const QPoint probe = rounded({anchor.x() - uv.y(), anchor.y() + uv.x()});
    const TCAD_CADObjectRec *object = objectOf(T.Level, T.Object);
    const bool in = object && CAD_PointInObject(*object, {CAD_ScreenToWorldX(probe.x()), CAD_ScreenToWorldY(probe.y())});
    // True when the test point lies on the wanted side. Without an object "in" is false, so an
    // outside label takes the test side and an inside label the opposite one.
    const bool probeSide = !((c.LabelInside && !in) || (!c.LabelInside && in));
    // Distance of the text's centre from the wall, growing with the zoom: 0.6 text heights at 100
    // percent and 0.9 at 9600.
    const double dist = ((e.ZoomPercent - 100) / 9500.0 * 0.3 + 0.6) * H;
    const QPointF w = rotated({0, 0}, {dist, 0}, fwd);
    const QPointF centre = probeSide ? QPointF(anchor.x() - w.y(), anchor.y() + w.x()) : QPointF(anchor.x() + w.y(), anchor.y() - w.x());
    const QPointF topLeft(centre.x() - double(int(W) / 2), centre.y() - double(int(H) / 2));
    // The corner is turned around the text's centre with the same half-turn rule as TextAngle.
    // CAD_XorTextOut turns the text about this corner, so the two rules have to agree.
    label.Pos = rounded(rotated(centre, topLeft, fwd > 90 && fwd < 270 ? fwd + 180 : fwd));
    label.Shown = true;
}

// Draws turned text into a picture of its own and xors that onto the canvas. Since the recorded
// picture is replayed, shaded edge pixels of the letters cancel out as well. X and Y are the
// text's top left corner, which is also its turning point.
void CAD_XorTextOut(TCAD_OverlayFigure &Figure, int X, int Y, const QFont &Font, TColor Color, double Angle, const QString &Text)
{
    const QFontMetrics metrics(Font);
    const int w = metrics.horizontalAdvance(Text);
    // The text starts at the picture's centre and may turn any way, so it has 1.25 widths of room
    // in each direction. That holds it as long as its height is at most three quarters of its
    // width.
    const int side = int(NormRound(2.5 * w));
    if (w <= 0 || side <= 0)
        return;
    QImage picture(side, side, QImage::Format_RGB32);
    // Black is zero under xor, so the area around the letters leaves the canvas unchanged.
    picture.fill(Qt::black);
    {
        // The inner block ends this painter before the picture is handed on.
        QPainter p(&picture);
        p.setFont(Font);
        // The canvas brush is white: on white the text shows in its own colour.
        p.setPen(CAD_QColor(Color ^ kWhite));
        p.translate(side / 2, side / 2);
        // QPainter turns clockwise for positive angles, while Angle counts the other way.
        p.rotate(-Angle);
        p.drawText(0, metrics.ascent(), Text);
    }
    Op o;
    o.Kind = Op::TKind::Image;
    o.Picture = picture;
    o.At = QPoint(X - side / 2, Y - side / 2);
    paint(Figure, std::move(o));
}

// ---- rubber band and rectangle ------------------------------------------------------------------

namespace {

// Tells the drawing actions apart by colour: green for adding, another for subtracting and grey
// for free lines; all are lightened alike.
TColor rubberBandColour()
{
    TColor base = 0xC0C0C0;
    if (CAD_State.Draw == DS::dsDrawAdd)
        base = 0x00FF00;
    else if (CAD_State.Draw == DS::dsDrawSubtract)
        base = 0x0000FF;
    return CAD_LightenColor(base, 50);
}

} // namespace

// Paints the figure being drawn with the mouse position as a provisional corner, including marks
// and lengths. RubberBandsShown is set at the end, so it stays as it was when there is nothing to
// draw.
void CAD_PaintRubberBands(bool Draw)
{
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.RubberBands);
        resetCorners(o.Band);
        e.Selection.RubberBandsShown = 0;
        return;
    }
    // Forgets the previous record without painting, so the previous band has to be off the canvas
    // by now.
    o.RubberBands.clear();
    resetCorners(o.Band);
    TCAD_CADObjectRec *object = objectOf(e.ActLevel, e.ActObject);
    if (!object)
        return;
    CAD_UpdateMarkSize();
    TCAD_OverlayCorners &t = o.Band;
    t.Level = e.ActLevel;
    t.Object = e.ActObject;
    const DS sub = CAD_State.Draw;
    TCAD_BasePtInfoTblRec *tbl = nullptr;
    PT type = PT::ptPlusWall;
    if (sub == DS::dsDrawAdd)
        tbl = &object->Walls;
    else if (sub == DS::dsDrawSubtract)
        tbl = tableAt(object->MinusWalls, e.ActTable), type = PT::ptMinusWall;
    else if (sub == DS::dsDrawLines)
        tbl = tableAt(object->Lines, e.ActTable), type = PT::ptLine;
    // Other drawing actions, and a table index out of range, end here, before the table is
    // touched.
    if (!tbl)
        return;
    // Paired with CAD_RemoveInsertedPoint on the same table at the end. A return added between the
    // two would skip that second call and leave the table in its provisional state. TmpCorners is
    // read after this call.
    CAD_SetMousePointInObject(*tbl, type);
    const TCAD_TmpPtCornersRec &tmp = e.TmpCorners;
    for (std::size_t i = 0; i < tmp.Corners.size(); ++i) {
        TCAD_OverlayCorner c;
        c.Point = tmp.Corners[i].Point;
        c.WorldForwardAngle = tmp.Corners[i].WorldForwardAngle;
        c.WorldBackwardAngle = tmp.Corners[i].WorldBackwardAngle;
        t.Corners.push_back(c);
        // Takes the pixels already computed in TmpCorners, which must have one for each of its
        // corners.
        t.Pixels.push_back(tmp.Pixels[i]);
    }
    const int corners = int(t.Corners.size());
    if (sub == DS::dsDrawAdd) {
        t.PlusCount = corners;
        if (!object->MinusWalls.empty() && corners > 0) {
            // The holes join the outline through its first corner, for the even-odd fill.
            TCAD_PtInfoRec joint = t.Corners.front().Point;
            // As ptClear without Flag, the joint gets neither square nor dimension.
            joint.PointType = PT::ptClear;
            joint.Flag = 0;
            addCorner(t, joint);
            // Each hole is followed by its first corner again and then by the joint, so the way in
            // and the way back cover the same line and enclose nothing. An outline of 4 with one
            // hole of 4 gives 11 corners, of which 7 count into MinusCount.
            for (const TCAD_BasePtInfoTblRec &hole : object->MinusWalls) {
                const int n = used(hole);
                for (int i = 0; i < n; ++i)
                    addCorner(t, hole.Points[std::size_t(i)]);
                if (n > 0)
                    addCorner(t, hole.Points.front());
                addCorner(t, joint);
                // Lowers ObjectArea in place, so it must hold the area of the outline alone when
                // the loop starts.
                e.DrawingInfo.ObjectArea -= CalcArea(hole);
            }
            t.MinusCount = int(t.Corners.size()) - corners;
        }
    } else if (sub == DS::dsDrawSubtract) {
        t.MinusCount = corners;
    } else {
        t.LinesCount = corners;
    }
    const TColor colour = rubberBandColour();
    const QPolygon figure(t.Pixels.begin(), t.Pixels.end());
    // Free lines are not filled. The brush colour is flipped with kWhite and appears as itself on
    // white, whereas the pen colour is not and appears as its complement.
    if (sub == DS::dsDrawLines)
        paint(o.RubberBands, polyline(figure, pen(colour), kXor));
    else
        paint(o.RubberBands, polygon(figure, pen(colour), QBrush(CAD_QColor(colour ^ kWhite)), kXor));
    // A single corner has no segment, so it gets no mark. The marks are painted in rising order,
    // as the dimensions need it; arc points and joints are left out.
    if (t.Corners.size() > 1)
        for (int i = 0; i < int(t.Corners.size()); ++i) {
            const PT pt = t.Corners[std::size_t(i)].Point.PointType;
            if (pt == PT::ptPlusWallStart || pt == PT::ptPlusWall || pt == PT::ptMinusWallStart || pt == PT::ptMinusWall
                || pt == PT::pt3PtArcEnd || pt == PT::ptLineStart || pt == PT::ptLine)
                paintCornerMark(t, i, o.RubberBands);
        }
    CAD_RemoveInsertedPoint(*tbl);
    e.Selection.RubberBandsShown = 1;
}

// Spans a rectangle from the first stored corner of the active table to the snapped mouse
// position. The table itself is read and not changed.
void CAD_PaintRubberRectangle(bool Draw)
{
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.RubberRectangle);
        e.Selection.RubberRectangleShown = 0;
        return;
    }
    o.RubberRectangle.clear();
    TCAD_CADObjectRec *object = objectOf(e.ActLevel, e.ActObject);
    if (!object)
        return;
    CAD_UpdateMarkSize();
    const DS sub = CAD_State.Draw;
    PT start = PT::ptPlusWallStart, other = PT::ptPlusWall;
    const TCAD_BasePtInfoTblRec *tbl = &object->Walls;
    if (sub == DS::dsDrawSubtract)
        start = PT::ptMinusWallStart, other = PT::ptMinusWall, tbl = tableAt(object->MinusWalls, e.ActTable);
    else if (sub == DS::dsDrawLines)
        start = PT::ptLineStart, other = PT::ptLine, tbl = tableAt(object->Lines, e.ActTable);
    else if (sub != DS::dsDrawAdd)
        return;
    // Without a first corner there is nothing to span from.
    if (!tbl || used(*tbl) == 0)
        return;
    TCAD_OverlayCorners t;
    resetCorners(t);
    t.Level = e.ActLevel;
    t.Object = e.ActObject;
    const TCAD_XYRec a = tbl->Points.front().Pt;
    const TCAD_XYRec c = CAD_SnapDrawingPoint(e.MouseWorld);
    TCAD_DrawingInfoRec &info = e.DrawingInfo;
    // Width and height keep their sign, so a drag to the left gives a negative width; the area
    // does not. From (0, 0) to (400, 300) the area is 12 square metres and SegmentLength, the
    // diagonal, 5 metres.
    info.SegmentWidth = c.X - a.X;
    info.SegmentHeight = c.Y - a.Y;
    info.ObjectArea = std::fabs(info.SegmentWidth) * std::fabs(info.SegmentHeight) / 10000;
    info.SegmentLength = std::hypot(info.SegmentWidth, info.SegmentHeight) / 100;
    // Neighbours share one coordinate, so the four points go round the rectangle instead of
    // crossing it.
    const TCAD_XYRec at[4] = {a, {a.X, c.Y}, c, {c.X, a.Y}};
    for (int i = 0; i < 4; ++i) {
        TCAD_PtInfoRec p;
        p.PointType = i == 0 ? start : other;
        p.Pt = at[i];
        addCorner(t, p);
    }
    // The count decides how the dimensions close. As outline or hole all four sides can get a
    // length; as a free line the fourth corner has no successor, so the closing side gets none.
    if (sub == DS::dsDrawAdd)
        t.PlusCount = 4;
    else if (sub == DS::dsDrawSubtract)
        t.MinusCount = 4;
    else
        t.LinesCount = 4;
    const TColor colour = rubberBandColour();
    paint(o.RubberRectangle, polygon(QPolygon(t.Pixels.begin(), t.Pixels.end()), pen(colour), QBrush(CAD_QColor(colour ^ kWhite)), kXor));
    for (int i = 0; i < 4; ++i)
        paintCornerMark(t, i, o.RubberRectangle);
    e.Selection.RubberRectangleShown = 1;
}

// ---- corners of the marked objects ---------------------------------------------------------------

void CAD_PaintMarkedObjCorner(bool Draw)
{
    // Fills the square of the corner that was hit on the first marked room. HitTable selects the
    // outline (0), a hole (1) or a free line (2), ActTable says which hole or line, and HitPoint
    // the corner in it.
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.MarkedObjCorner);
        o.EditedCorner = {};
        e.Selection.MarkedCornerShown = 0;
        return;
    }
    o.MarkedObjCorner.clear();
    o.EditedCorner = {};
    if (CAD_State.General != GS::gsDraw || e.MarkedList.empty())
        return;
    const TCAD_SelectionEntry &first = e.MarkedList.front();
    TCAD_CADObjectRec *object = first.Kind == OT::otWalls ? objectOf(first.Level, first.Index) : nullptr;
    if (!object)
        return;
    const TCAD_BasePtInfoTblRec *tbl = nullptr;
    if (e.HitTable == 0)
        tbl = &object->Walls;
    else if (e.HitTable == 1)
        tbl = tableAt(object->MinusWalls, e.ActTable);
    else if (e.HitTable == 2)
        tbl = tableAt(object->Lines, e.ActTable);
    // The hit indexes live outside the drawing and may refer to a point that no longer exists.
    if (!tbl || e.HitPoint < 0 || e.HitPoint >= used(*tbl))
        return;
    // Set before the ptClear test, so EditedCorner is filled even when that corner shows no mark.
    o.EditedCorner = tbl->Points[std::size_t(e.HitPoint)];
    CAD_UpdateMarkSize();
    const PT t = o.EditedCorner.PointType;
    if (t == PT::ptClear)
        return;
    TColor colour = 0x808080;
    if (t == PT::ptPlusWallStart || t == PT::ptMinusWallStart || t == PT::ptLineStart)
        colour = 0x008000;
    else if (t == PT::pt3PtArcEnd)
        colour = 0x0000FF;
    const QPoint p = CAD_WorldToScreen(o.EditedCorner.Pt);
    const int s = o.MarkSize;
    paint(o.MarkedObjCorner, polygon(QPolygon(QRect(QPoint(p.x() - s + 3, p.y() - s + 3), QPoint(p.x() + s - 2, p.y() + s - 2))),
                                     QPen(Qt::NoPen), QBrush(CAD_QColor(colour)), kNotXor));
    e.Selection.MarkedCornerShown = 1;
}

void CAD_PaintSelectedObjectCorners(bool Draw)
{
    // Shows the corners of the marked rooms. With a single marked object all its corners and
    // lengths appear; with several, just the first outline corner of each room, which keeps a
    // large selection readable.
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.SelectedCorners);
        o.Marked.clear();
        e.Selection.SelectedCornersShown = 0;
        return;
    }
    o.SelectedCorners.clear();
    o.Marked.clear();
    if (CAD_State.General != GS::gsDraw)
        return;
    CAD_UpdateMarkSize();
    // Below 30 percent the marks would crowd the drawing, so neither marks nor corner lists are
    // made.
    if (e.ZoomPercent < 30)
        return;
    const bool single = e.MarkedList.size() == 1;
    for (const TCAD_SelectionEntry &entry : e.MarkedList) {
        TCAD_OverlayCorners t;
        resetCorners(t);
        t.Level = entry.Level;
        t.Object = entry.Index;
        TCAD_CADObjectRec *object = entry.Kind == OT::otWalls ? objectOf(entry.Level, entry.Index) : nullptr;
        // A level that is locked, itself or through its parent, shows no corners. The object test
        // comes first because a found object proves that entry.Level is not null.
        if (object && !entry.Level->LockStateSelfOrParent()) {
            if (single) {
                const int n = used(object->Walls);
                for (int i = 0; i < n; ++i) {
                    TCAD_PtInfoRec p = object->Walls.Points[std::size_t(i)];
                    // The dragged corner follows the mouse in the rubber band; its old place shows no mark.
                    if (e.VertexMoving && e.HitTable == 0 && i == e.HitPoint)
                        p.PointType = PT::ptClear;
                    addCorner(t, p);
                }
                // Outline, holes and lines are added in this order, with their counts, because
                // CAD_PaintWallDimension finds the kind of a corner from its index alone.
                t.PlusCount = n;
                for (const TCAD_BasePtInfoTblRec &hole : object->MinusWalls)
                    for (int i = 0; i < used(hole); ++i, ++t.MinusCount)
                        addCorner(t, hole.Points[std::size_t(i)]);
                for (const TCAD_BasePtInfoTblRec &line : object->Lines)
                    for (int i = 0; i < used(line); ++i, ++t.LinesCount)
                        addCorner(t, line.Points[std::size_t(i)]);
            } else if (used(object->Walls) > 0) {
                addCorner(t, object->Walls.Points.front());
                t.PlusCount = 1;
            }
        }
        // Added even when empty, so that Marked has one element for each entry of MarkedList, at
        // the same index.
        o.Marked.push_back(std::move(t));
    }
    for (TCAD_OverlayCorners &t : o.Marked)
        for (int i = 0; i < int(t.Corners.size()); ++i)
            paintCornerMark(t, i, o.SelectedCorners);
    e.Selection.SelectedCornersShown = 1;
}

// ---- the marked area -------------------------------------------------------------------------------

namespace {

// A and B are 1 or -1 and mirror the arrow horizontally and vertically, so one point list serves
// all four corners of the frame.
void paintRotateMark(TCAD_OverlayFigure &F, int X, int Y, int A, int B)
{
    const int pts[][2] = {{-8 * A, -7 * B}, {0, -7 * B}, {-A, -6 * B}, {-A, -5 * B}, {A, -5 * B}, {A, -4 * B},    {3 * A, -4 * B},
                          {4 * A, -3 * B},  {3 * A, -3 * B}, {4 * A, -B}, {5 * A, -B}, {5 * A, B},   {7 * A, B},     {7 * A, 0},
                          {7 * A, 8 * B},   {A, 2 * B},      {3 * A, 2 * B}, {3 * A, 0}, {0, -3 * B}, {-2 * A, -3 * B}, {-2 * A, -B}};
    QPolygon poly;
    for (const auto &p : pts)
        poly << QPoint(X + p[0], Y + p[1]);
    paint(F, polygon(poly, QPen(Qt::NoPen), QBrush(Qt::black), kNotXor));
}

// Marked and stretch modes give each handle a square of 7 pixels, grey or black. Rotate mode puts
// arrows on the four corner handles, indexes 0 to 3, and leaves the edge handles bare.
void paintAreaMark(TCAD_OverlayFigure &F, QPoint At, int I, MP Mode)
{
    const int x = At.x(), y = At.y();
    if (Mode == MP::mpMarked || Mode == MP::mpStretch) {
        const QColor c = Mode == MP::mpMarked ? CAD_QColor(0xC0C0C0) : QColor(Qt::black);
        paint(F, polygon(QPolygon({{x - 3, y - 3}, {x + 4, y - 3}, {x + 4, y + 4}, {x - 3, y + 4}}), QPen(Qt::NoPen), QBrush(c), kNotXor));
    } else if (Mode == MP::mpRotate && I < 4) {
        // In the order of the corner handles: top left, bottom left, bottom right, top right.
        // Reordering the handles in CAD_UpdateFrameHandles means reordering this table.
        static const int dir[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        paintRotateMark(F, x, y, dir[I][0], dir[I][1]);
    }
}

void paintCentreMark(TCAD_OverlayFigure &F, QPoint At, MP Mode)
{
    if (Mode != MP::mpStretch && Mode != MP::mpRotate)
        return;
    const int x = At.x(), y = At.y();
    const int strokes[9][4] = {{x - 3, y - 3, x + 4, y + 4}, {x - 2, y - 3, x + 4, y + 3}, {x - 3, y - 2, x + 3, y + 4},
                               {x - 3, y + 3, x, y},         {x - 2, y + 3, x, y + 1},     {x - 3, y + 2, x - 1, y},
                               {x + 1, y - 1, x + 4, y - 4}, {x + 2, y - 1, x + 4, y - 3}, {x + 1, y - 2, x + 3, y - 4}};
    for (const auto &s : strokes)
        paint(F, line({s[0], s[1]}, {s[2], s[3]}, pen(0x000000), kNotXor));
}

} // namespace

void CAD_UpdateFrameHandles()
{
    // Computes the nine handle positions in pixels from the marked world bounds, using the
    // MarkSize last stored.
    TCAD_SelectionRec &s = CAD_Engine().Selection;
    // The marks stand a margin outside the frame so that they do not cover the marked outline.
    const int size = CAD_Overlays().MarkSize;
    // Small marks get a fixed margin of 7 pixels; a mark size of 5 gives 8 and one of 13 gives 22.
    const int g = size < 4 ? 7 : int(roundEven(1.67 * size));
    const QPoint a = CAD_WorldToScreen(s.MarkedMin), b = CAD_WorldToScreen(s.MarkedMax);
    // Pixel rows can run against world Y, so the smaller and larger values are sorted out here
    // instead of trusting MarkedMin to be top left.
    const int left = std::min(a.x(), b.x()) - g, top = std::min(a.y(), b.y()) - g;
    const int right = std::max(a.x(), b.x()) + g, bottom = std::max(a.y(), b.y()) + g;
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    // Other code relies on this order: 0 to 3 corners, 4 and 5 middle of top and bottom, 6 and 7
    // middle of left and right, 8 centre.
    s.Handles = {QPoint(left, top), QPoint(left, bottom), QPoint(right, bottom), QPoint(right, top), QPoint(mx, top),
                 QPoint(mx, bottom), QPoint(left, my), QPoint(right, my), QPoint(mx, my)};
}

void CAD_PaintSelectedObjectAreaMarks(bool Draw)
{
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.AreaMarks);
        e.Selection.SelectedAreaMarksShown = 0;
        return;
    }
    o.AreaMarks.clear();
    TCAD_SelectionRec &s = e.Selection;
    // Bounds still at plus or minus 2147483647 count as no frame, and nothing is painted.
    if (!(s.MarkedMin.X < 2147483647.0 && s.MarkedMax.X > -2147483647.0))
        return;
    CAD_UpdateFrameHandles();
    o.AreaMarkPoints = s.MarkPoints;
    const bool singleSection = e.SingleMarkedSection;
    // A single marked section shows its corner handles but not the four on the edges.
    for (int i = 0; i < 8; ++i)
        if (!(singleSection && i >= 4))
            paintAreaMark(o.AreaMarks, s.Handles[std::size_t(i)], i, o.AreaMarkPoints);
    paintCentreMark(o.AreaMarks, s.Handles[8], o.AreaMarkPoints);
    s.SelectedAreaMarksShown = 1;
}

// ---- moving outlines -----------------------------------------------------------------------------

void CAD_PaintMovingObjects(bool Draw)
{
    // Outlines the marked objects at the place the current movement would bring them to. All
    // polylines are gathered first and stay in MovingPolylines until the figure is erased.
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.MovingObjects);
        o.MovingPolylines.clear();
        return;
    }
    o.MovingObjects.clear();
    o.MovingPolylines.clear();
    const auto add = [&o](const TCAD_BasePtInfoTblRec &Tbl, bool Close) {
        const int n = used(Tbl);
        if (n == 0)
            return;
        QPolygon poly;
        // The move is applied to a copy in world coordinates; the stored points do not change
        // while the mouse drags.
        for (int i = 0; i < n; ++i)
            poly << CAD_WorldToScreen(CAD_TransformMovingPoint(Tbl.Points[std::size_t(i)].Pt));
        if (Close)
            poly << poly.front();
        o.MovingPolylines.push_back(poly);
    };
    // Adds text boxes: all of them for a negative Only, otherwise the one with that index. A text
    // whose outline does not have four points has no box to show.
    const auto boxes = [&add](const TCAD_CADObjectRec &Object, int Only) {
        for (int i = 0; i < int(Object.Texts.Texts.size()); ++i)
            if ((Only < 0 || Only == i) && used(Object.Texts.Texts[std::size_t(i)].Display.Outline) == 4)
                add(Object.Texts.Texts[std::size_t(i)].Display.Outline, true);
    };
    for (const TCAD_SelectionEntry &entry : e.MarkedList) {
        switch (entry.Kind) {
        case OT::otWalls:
            if (const TCAD_CADObjectRec *object = objectOf(entry.Level, entry.Index)) {
                add(object->Walls, true);
                for (const TCAD_BasePtInfoTblRec &hole : object->MinusWalls)
                    add(hole, true);
                boxes(*object, -1);
            }
            break;
        case OT::otTextGroup:
            if (const TCAD_CADObjectRec *object = objectOf(entry.Level, entry.Index))
                boxes(*object, -1);
            break;
        case OT::otTexts:
            if (const TCAD_CADObjectRec *object = objectOf(entry.Level, entry.Index))
                boxes(*object, entry.TextIndex);
            break;
        case OT::otSections:
            if (const TSection *section = CAD_ShownSection(entry.Index)) {
                TCAD_BasePtInfoTblRec frame;
                CAD_SectionFrame(section, frame, 0);
                add(frame, true);
            }
            break;
        // Symbols are looked up in the same list as level graphics. Entries without a picture and
        // hidden ones are passed over.
        case OT::otSymbols:
        case OT::otLevelGraphics: {
            TLevelGraphicsList *graphics = entry.Level ? entry.Level->GetLevelGraphicsList() : nullptr;
            TLevelGraphics *g = graphics && entry.Index >= 0 && entry.Index < graphics->GetCount() ? graphics->GetItems(entry.Index) : nullptr;
            if (g && g->PictureExists() && g->GetVisible()) {
                TCAD_BasePtInfoTblRec frame;
                CAD_LevelGraphicFrame(entry.Level, entry.Index, frame);
                add(frame, true);
            }
            break;
        }
        default: break;
        }
    }
    const TColor colour = CAD_LightenColor(0x00FF00, 50);
    for (const QPolygon &poly : o.MovingPolylines)
        paint(o.MovingObjects, polyline(poly, pen(colour), kXor));
}

// ---- reference cross and ruler -------------------------------------------------------------------

TCAD_XYRec CAD_RulerOpenEnd()
{
    // End of the ruler's open segment: the mouse position or, with bit 0 of MouseShift set, that
    // position forced onto a horizontal or vertical line through the last point. From (0, 0) a
    // mouse at (300, 40) gives (300, 0); equal distances give a horizontal line.
    const EngineState &e = CAD_Engine();
    TCAD_XYRec end = e.MouseWorld;
    const TCAD_BasePtInfoTblRec &points = e.Ruler.Points;
    if (used(points) == 0 || !(e.MouseShift & 1))
        return end;
    const TCAD_XYRec &last = points.Points[std::size_t(used(points) - 1)].Pt;
    if (std::fabs(end.X - last.X) >= std::fabs(end.Y - last.Y))
        end.Y = last.Y;
    else
        end.X = last.X;
    return end;
}

namespace {

// Paints a stroke across the ruler at P, at right angles to the direction towards Q, and on
// request the length of the segment over its middle.
void paintRulerTick(TCAD_OverlayFigure &F, const TCAD_XYRec &P, const TCAD_XYRec &Q, bool Label, const QPen &Pen)
{
    const EngineState &e = CAD_Engine();
    const double upp = e.UnitsPerPixel;
    // Half the stroke in pixels, held between 3 and 9: 8 at 1 cm per pixel, 3 at 4 and 9 at 0.5.
    const double half = std::min(std::max(8 / upp, 3.0), 9.0);
    const QPoint p = CAD_WorldToScreen(P), q = CAD_WorldToScreen(Q);
    if (p != q) {
        const double angle = pixelAngle(p, q);
        const QPoint a = roundedEven(rotated(p, QPointF(p.x(), p.y() + half), angle));
        const QPoint b = roundedEven(rotated(p, QPointF(p.x(), p.y() - half), angle));
        paint(F, line(a, b, Pen, kNotXor));
    }
    if (!Label)
        return;
    const double length = std::hypot(Q.X - P.X, Q.Y - P.Y);
    // Short segments get smaller text: from 125 cm on n is 5, at 50 cm it is 2, and never below 1.
    const double n = length >= 125 ? 5 : std::max<double>(1, double(NormRound(length / 25)));
    const std::int64_t z = NormRound(6 * n / upp);
    // Text of 4 points or less would be unreadable. At 200 cm and 2 cm per pixel z is 15, which is
    // 20 pixels at 96 dpi; at 8 cm per pixel the label is dropped.
    if (z <= 4)
        return;
    Op o;
    o.Kind = Op::TKind::Label;
    o.Font = arial(int(NormRound(double(z) * deviceDpi() / 72)));
    o.Text = lengthText(length / 100, 7, 2);
    o.Pen = pen(CAD_LightenColor(0x0000FF, 10));
    const QFontMetrics metrics(o.Font);
    const int w = metrics.horizontalAdvance(o.Text), h = metrics.height();
    const int x = (p.x() + q.x()) / 2 - w / 2, y = (p.y() + q.y()) / 2 - h / 2;
    const int margin = int(NormRound(0.05 * w));
    // The white background is 5 percent of the text width wider on either side, so that the ruler
    // line does not touch the digits.
    o.Box = QRect(QPoint(x - margin, y), QPoint(x + w + margin, y + h));
    o.At = QPoint(x, y);
    paint(F, std::move(o));
}

} // namespace

void CAD_PaintRefPoint(bool Draw)
{
    // Paints one of two figures, depending on the general state: a diagonal cross at the first
    // point of fixing or calibration, or the ruler with its ticks and lengths.
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.RefPoint);
        return;
    }
    o.RefPoint.clear();
    const GS state = CAD_State.General;
    const TColor colour = CAD_LightenColor(0x0000FF, 35);
    if (state != GS::gsCalcLevelGraphicsScale && state != GS::gsUseRuler && state != GS::gsScaleByRuler) {
        QPoint c(0, 0);
        if (state == GS::gsSetFixPoint)
            c = CAD_WorldToScreen(e.Digitizer.FixPointFirst);
        else if (state == GS::gsSetCalibration)
            c = CAD_WorldToScreen(e.Digitizer.CalibrationFirst);
        const QPen p = pen(colour, 3);
        paint(o.RefPoint, line({c.x() - 8, c.y() + 8}, {c.x() + 8, c.y() - 8}, p, kNotXor));
        paint(o.RefPoint, line({c.x() - 8, c.y() - 8}, {c.x() + 8, c.y() + 8}, p, kNotXor));
        return;
    }
    // The ruler line thins out with the zoom: 3 pixels at 1 cm per pixel or closer, 1 pixel at 10
    // cm per pixel.
    const QPen p = pen(colour, int(std::clamp<std::int64_t>(NormRound(3 / e.UnitsPerPixel), 1, 3)));
    TCAD_UseRulerType &r = e.Ruler;
    // Recomputed from the points on each paint. The total covers the finished segments, in
    // centimetres; the open one to the mouse is not added.
    r.TotalLength = r.SegmentLength = 0;
    const int n = used(r.Points);
    for (int i = 0; i + 1 < n; ++i) {
        const TCAD_XYRec &a = r.Points.Points[std::size_t(i)].Pt, &b = r.Points.Points[std::size_t(i + 1)].Pt;
        r.SegmentLength = std::hypot(b.X - a.X, b.Y - a.Y);
        r.TotalLength += r.SegmentLength;
        paint(o.RefPoint, line(CAD_WorldToScreen(a), CAD_WorldToScreen(b), p, kNotXor));
        // Each finished segment paints the tick at its start; the tick at the last point comes
        // from the open segment below.
        paintRulerTick(o.RefPoint, a, b, true, p);
    }
    if (n == 0)
        return;
    const TCAD_XYRec &last = r.Points.Points[std::size_t(n - 1)].Pt;
    r.Current = CAD_RulerOpenEnd();
    // From here on SegmentLength is the length of the open segment, replacing that of the last
    // finished one.
    r.SegmentLength = std::hypot(r.Current.X - last.X, r.Current.Y - last.Y);
    o.RulerEndPixel = CAD_WorldToScreen(r.Current);
    paint(o.RefPoint, line(CAD_WorldToScreen(last), o.RulerEndPixel, p, kNotXor));
    paintRulerTick(o.RefPoint, last, r.Current, false, p);
    // Called with the points exchanged to put a tick on the open end as well.
    paintRulerTick(o.RefPoint, r.Current, last, false, p);
}

// ---- cross-hair and selection rectangle ------------------------------------------------------------

void CAD_PaintDrawingCross(bool Draw)
{
    // Paints the cross-hair through the mouse position across the whole view and, while digitizer
    // input is on, a coloured band along the view's edge.
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.DrawingCross);
        return;
    }
    o.DrawingCross.clear();
    o.CrossLeftBottom = CAD_WorldToScreen({e.ViewRect.MinX, e.ViewRect.MinY});
    o.CrossRightTop = CAD_WorldToScreen({e.ViewRect.MaxX, e.ViewRect.MaxY});
    o.CrossMouse = CAD_WorldToScreen(e.MouseWorld);
    const int L = o.CrossLeftBottom.x(), B = o.CrossLeftBottom.y(), R = o.CrossRightTop.x(), T = o.CrossRightTop.y();
    const QPen black = pen(0x000000);
    paint(o.DrawingCross, line({o.CrossMouse.x(), B}, {o.CrossMouse.x(), T}, black, kNotXor));
    paint(o.DrawingCross, line({L, o.CrossMouse.y()}, {R, o.CrossMouse.y()}, black, kNotXor));
    if (!e.Digitizer.InputOn)
        return;
    // The band lies inside the view's edge; right and top one pixel further in.
    const int r = R - 1, t = T + 1;
    // 24 nested frames, each one pixel further in; the outer nine have one colour and the
    // remaining fifteen a lighter one.
    for (int i = 0; i <= 23; ++i) {
        const QPen band = pen(i <= 8 ? 0xFCA44E : 0xFBC999);
        paint(o.DrawingCross, line({L + i, B - i}, {L + i, t + i}, band, kNotXor));
        paint(o.DrawingCross, line({r - i, B - i}, {r - i, t + i}, band, kNotXor));
        paint(o.DrawingCross, line({L + i, t + i}, {r - i + 1, t + i}, band, kNotXor));
        paint(o.DrawingCross, line({L + i + 1, B - i}, {r - i, B - i}, band, kNotXor));
    }
}

void CAD_PaintSelectionRect(bool Draw)
{
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.SelectionRect);
        return;
    }
    o.SelectionRect.clear();
    // Takes the rectangle from MarkedMin and MarkedMax, the same fields that bound the marked
    // objects. The fifth point closes the polyline, which has no fill.
    const QPoint a = CAD_WorldToScreen(e.Selection.MarkedMin), c = CAD_WorldToScreen(e.Selection.MarkedMax);
    paint(o.SelectionRect, polyline(QPolygon({a, {a.x(), c.y()}, c, {c.x(), a.y()}, a}), pen(0x000000), kNotXor));
}

// ---- sections ------------------------------------------------------------------------------------

namespace {

// Paints one rectangle of a section's frame, Inset pixels inside its edge, in copy mode: it covers
// what lies below, and a replay does not take it off.
void sectionFrameLine(TCAD_OverlayFigure &F, const TSection &Section, int Lighten, int Inset)
{
    const EngineState &e = CAD_Engine();
    TCAD_BasePtInfoTblRec r;
    CAD_SectionFrame(&Section, r, Inset * e.UnitsPerPixel);
    if (used(r) < 4)
        return;
    TColor colour = CAD_LightenColor(Section.GetColor(), Lighten);
    // The range test depends on the declaration order of the general states between gsSetFixPoint
    // and gsCalcLevelGraphicsScale.
    const GS state = CAD_State.General;
    if (state >= GS::gsSetFixPoint && state <= GS::gsCalcLevelGraphicsScale)
        colour = CAD_DarkenColor(colour, 15);
    const QPen p = pen(colour);
    for (int i = 0; i < 4; ++i)
        paint(F, line(CAD_WorldToScreen(r.Points[std::size_t(i)].Pt), CAD_WorldToScreen(r.Points[std::size_t((i + 1) % 4)].Pt), p, kCopy));
    // Each call overwrites the caption position, so after several frames the innermost one counts.
    CAD_Overlays().SectionCaption = CAD_WorldToScreen(r.Points[1].Pt);
}

QRect sectionRect(const TSection &Section, int Inset)
{
    TCAD_BasePtInfoTblRec r;
    CAD_SectionFrame(&Section, r, Inset * CAD_Engine().UnitsPerPixel);
    if (used(r) < 4)
        return {};
    // Points 0 and 2 are opposite corners of the frame; normalized() puts them in order when the
    // pixel rows run against world Y. An incomplete frame gives a null rectangle, which callers
    // test for.
    return QRect(CAD_WorldToScreen(r.Points[0].Pt), CAD_WorldToScreen(r.Points[2].Pt)).normalized();
}

void sectionArea(TCAD_OverlayFigure &F, const TSection &Section, int Lighten, int Inset)
{
    const QRect r = sectionRect(Section, Inset);
    if (r.isNull())
        return;
    // Flipped with kWhite so that the xor shows the lightened section colour on a white canvas.
    const TColor colour = CAD_LightenColor(Section.GetColor(), Lighten) ^ kWhite;
    paint(F, polygon(QPolygon(r), pen(colour), QBrush(CAD_QColor(colour)), kXor));
}

// Shows where the legend will sit on the section's page. Nothing is painted without a grid
// manager, without a grid or with a hidden legend.
void sectionLegendArea(TCAD_OverlayFigure &F, const TSection &Section, int Lighten, int Inset)
{
    IDrawingHost *host = CAD_Engine().Host;
    TGridManager *grids = host ? host->GridManager() : nullptr;
    if (!grids || grids->GetGridType() == TGridType::gtNone || Section.GetLegendPlacment() == TPlacement::plHidden)
        return;
    const TCAD_SectionPage &page = CAD_SectionPage();
    const double pw = page.Outline.Right - page.Outline.Left, ph = page.Outline.Bottom - page.Outline.Top;
    const QRect r = sectionRect(Section, Inset);
    // The page size divides below, so an empty page has to end here.
    if (pw <= 0 || ph <= 0 || r.isNull())
        return;
    // The page's fractions of the legend, its axes exchanged for a landscape section.
    double x0 = (page.LegendOutline.Left - page.Outline.Left) / pw, x1 = (page.LegendOutline.Right - page.Outline.Left) / pw;
    double y0 = (page.LegendOutline.Top - page.Outline.Top) / ph, y1 = (page.LegendOutline.Bottom - page.Outline.Top) / ph;
    // For example, on a page 200 wide a legend starting at 150 has x0 0.75, which is 300 pixels
    // into a frame 400 pixels wide. In landscape that 0.75 applies to the height instead.
    if (Section.GetLandScape()) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    const QRect legend(QPoint(r.left() + int(NormRound(x0 * r.width())), r.top() + int(NormRound(y0 * r.height()))),
                       QPoint(r.left() + int(NormRound(x1 * r.width())), r.top() + int(NormRound(y1 * r.height()))));
    const TColor penColour = CAD_LightenColor(Section.GetColor(), Lighten - 30) ^ kWhite;
    const TColor brush = CAD_LightenColor(Section.GetColor(), Lighten) ^ kWhite;
    paint(F, polygon(QPolygon(legend.normalized()), pen(penColour), QBrush(CAD_QColor(brush)), kXor));
}

// The order matters: the area is xored and the frames are opaque, so frames painted before it
// would be recoloured. The outermost line lies outside the area, which starts at inset 1, and can
// go first.
void paintSection(TCAD_OverlayFigure &F, const TSection &Section)
{
    sectionFrameLine(F, Section, 0, 0);
    sectionArea(F, Section, 90, 1);
    // The lines fade towards the inside, from 40 to 90 percent lightening over 5 pixels.
    for (const auto &[lighten, inset] : {std::pair{40, 1}, {60, 2}, {70, 3}, {80, 4}, {90, 5}})
        sectionFrameLine(F, Section, lighten, inset);
    sectionLegendArea(F, Section, 70, 5);
    const double upp = CAD_Engine().UnitsPerPixel;
    // Above 25 cm per pixel the caption would be too small to read. At 10 cm per pixel it gets 11
    // points, which is 15 pixels at 96 dpi.
    if (upp > 25)
        return;
    Op o;
    o.Kind = Op::TKind::Label;
    const std::int64_t z = NormRound(108 / upp);
    o.Font = arial(int(NormRound(double(z) * deviceDpi() / 72)), true);
    o.Pen = pen(CAD_LightenColor(Section.GetColor(), 25));
    o.Text = Section.GetUserIDEx() + QStringLiteral(" - 1:") + QString::number(Section.GetScale());
    // Read after the frame lines, which set it; it is the corner of the frame at inset 5.
    o.At = CAD_Overlays().SectionCaption;
    paint(F, std::move(o));
}

} // namespace

void CAD_PaintSections(bool Draw)
{
    EngineState &e = CAD_Engine();
    TCAD_OverlayStore &o = CAD_Overlays();
    if (!Draw) {
        erase(o.Sections);
        return;
    }
    o.Sections.clear();
    TSectionList *list = CAD_CurrentSectionList();
    // The section marks belong to the screen, not to the picture of a section. The record is
    // already empty here, so a later erase paints nothing.
    if (e.SectionRendering || !list)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (TSection *section = list->GetItems(i); section && section->GetSectionActive())
            paintSection(o.Sections, *section);
}

void CAD_InstallOverlayPainters()
{
    // Drops all recorded figures without erasing them from the canvas, so this belongs before the
    // first overlay is painted.
    CAD_Overlays() = {};
    TCAD_Painters &p = CAD_Painters();
    // The slots are called with true to erase, the painters with true to draw, hence the negation
    // in each entry.
    p.RubberBands = [](bool Erase) { CAD_PaintRubberBands(!Erase); };
    p.RubberRectangle = [](bool Erase) { CAD_PaintRubberRectangle(!Erase); };
    p.MarkedObjCorner = [](bool Erase) { CAD_PaintMarkedObjCorner(!Erase); };
    p.SelectedObjectCorners = [](bool Erase) { CAD_PaintSelectedObjectCorners(!Erase); };
    p.SelectedObjectAreaMarks = [](bool Erase) { CAD_PaintSelectedObjectAreaMarks(!Erase); };
    p.MovingObjects = [](bool Erase) { CAD_PaintMovingObjects(!Erase); };
    p.RefPoint = [](bool Erase) { CAD_PaintRefPoint(!Erase); };
    p.DrawingCross = [](bool Erase) { CAD_PaintDrawingCross(!Erase); };
    p.SelectionRect = [](bool Erase) { CAD_PaintSelectionRect(!Erase); };
    p.Sections = [](bool Erase) { CAD_PaintSections(!Erase); };
}

} // namespace kv
