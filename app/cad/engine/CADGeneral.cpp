/*
 * Converts between world units and pixels and keeps the engine's shared view state: buffer
 * position, scroll bars, repaint flags and paint lock. World Y grows upwards and pixel rows grow
 * downwards, so the vertical conversions subtract from the bitmap height. The forward conversion
 * has a second path for section rendering. The marked items' move, stretch and rotate are applied
 * point by point from the state in MovingObjects. A successful try for the paint lock has to be
 * paired with a release.
 */
#include "app/cad/engine/CADGeneral.h"

#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "platform/ui/Ports.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

namespace {

// NormRound into a pixel coordinate; a value outside the integer range is an overflow, not a clamp.
int pixelOf(double Value)
{
    // The negated comparison also rejects NaN, which a plain >= test would let through to the
    // integer conversion.
    if (!(std::fabs(Value) < 2147483647.0))
        throw ECADException(QStringLiteral("Integer overflow in a drawing coordinate."));
    return int(NormRound(Value));
}

int bitmapHeight() { return CAD_Engine().Bitmap.height(); }

// The device point of a world point in section mode (the section's page at its resolution).
QPoint sectionPoint(double X, double Y)
{
    const EngineState &e = CAD_Engine();
    const double perUnit = double(e.RenderResolution) / double(e.RenderScale) / 2.54;
    // Landscape turns the page by a quarter: the distance down from RenderTop becomes the column
    // and the distance left of RenderRight becomes the row.
    if (e.RenderLandscape)
        return {pixelOf((e.RenderTop - Y) * perUnit), pixelOf((e.RenderRight - X) * perUnit)};
    return {pixelOf((X - e.RenderLeft) * perUnit), pixelOf((e.RenderTop - Y) * perUnit)};
}

TColor mapComponents(TColor Color, const std::function<int(int)> &Map)
{
    const std::uint32_t c = std::uint32_t(Color);
    std::uint32_t out = c & 0xFF000000u;
    for (int shift : {0, 8, 16})
        out |= std::uint32_t(Map(int((c >> shift) & 0xFF)) & 0xFF) << shift;
    return TColor(out);
}

// Sine and cosine taken per quadrant, so that 90, 180 and 270 degrees come out exact.
void sinCos(double Degrees, double &Sin, double &Cos)
{
    // Degrees must lie in 0 to 360. The cap puts 360 in the last quadrant with a remainder of 90;
    // 180 gives quadrant 2 with remainder 0, so the cosine is exactly -1.
    const int quadrant = std::min(3, int(Degrees / 90.0));
    const double rad = (Degrees - quadrant * 90.0) * M_PI / 180.0;
    const double s = std::sin(rad), c = std::cos(rad);
    switch (quadrant) {
    case 0: Sin = s; Cos = c; break;
    case 1: Sin = c; Cos = -s; break;
    case 2: Sin = -s; Cos = -c; break;
    default: Sin = -c; Cos = s; break;
    }
}

} // namespace

double CAD_ScreenToWorldX(int Column)
{
    const EngineState &e = CAD_Engine();
    return Column * e.UnitsPerPixel + e.BitmapRect.MinX;
}

double CAD_ScreenToWorldY(int Row)
{
    const EngineState &e = CAD_Engine();
    return (bitmapHeight() - Row) * e.UnitsPerPixel + e.BitmapRect.MinY;
}

int CAD_WorldToScreenX(double X, double Y) { return CAD_WorldToScreen({X, Y}).x(); }

int CAD_WorldToScreenY(double X, double Y) { return CAD_WorldToScreen({X, Y}).y(); }

QPoint CAD_WorldToScreen(const TCAD_XYRec &Pt)
{
    const EngineState &e = CAD_Engine();
    if (e.SectionRendering)
        return sectionPoint(Pt.X, Pt.Y);
    if (e.UnitsPerPixel == 0)
        return {1, 1};
    // With 2 units per pixel and a left edge of 100, X 150 falls in column 25; a point 100 units
    // above the bottom edge of a bitmap 400 high falls in row 350.
    return {pixelOf((Pt.X - e.BitmapRect.MinX) / e.UnitsPerPixel),
            bitmapHeight() - pixelOf((Pt.Y - e.BitmapRect.MinY) / e.UnitsPerPixel)};
}

void CAD_SnapToPixel(double &Value)
{
    const double upp = CAD_Engine().UnitsPerPixel;
    if (upp != 0)
        Value = std::trunc(Value / upp) * upp;
}

void CAD_PlaceBitmapInViewport()
{
    EngineState &e = CAD_Engine();
    const int viewportHeight = e.Host ? e.Host->ViewportSize().height() : 0;
    const double top = viewportHeight * e.UnitsPerPixel + e.ViewRect.MinY;
    e.BitmapPos = QPoint(-CAD_WorldToScreenX(e.ViewRect.MinX, e.ViewRect.MinY), -CAD_WorldToScreenY(e.ViewRect.MinX, top) - 1);
    if (e.Viewport)
        e.Viewport->update();
}

void CAD_UpdateScrollBars()
{
    EngineState &e = CAD_Engine();
    const double w = e.ViewRect.MaxX - e.ViewRect.MinX;
    const double h = e.ViewRect.MaxY - e.ViewRect.MinY;
    if (w <= 0)
        return;
    const bool unset = !(e.Extents.MinX < CAD_UnsetMin);
    // Half a view of padding on either side lets the drawing's edge be scrolled to the middle of
    // the view. Unset extents count as 0 to 5000 by 0 to 3000: a view 1000 wide then ranges from
    // -500 to 5500.
    const double x0 = double(NormRound(unset ? -w / 2 : e.Extents.MinX - w / 2));
    const double x1 = double(NormRound(unset ? 5000 + w / 2 : e.Extents.MaxX + w / 2));
    const double y0 = double(NormRound(unset ? -h / 2 : e.Extents.MinY - h / 2));
    const double y1 = double(NormRound(unset ? 3000 + h / 2 : e.Extents.MaxY + h / 2));
    // The page is in thousandths of the range and at least about 15 percent of it. For a view of
    // 1000 in a range of 6000 both terms are 900, which gives 150.
    const auto pageOf = [](double Size, double Range) {
        return int(NormRound(double(std::max(NormRound(0.9 * Size), NormRound(0.15 * Range))) / Range * 1000));
    };
    const auto limited = [](int Position, const QScrollBar *Bar) {
        if (Position == 1)
            Position = 0;
        return Bar ? std::min(Position, Bar->maximum() - Bar->pageStep()) : Position;
    };
    const double xp = x0 >= e.ViewRect.MinX ? x0 : (x1 > e.ViewRect.MaxX ? double(NormRound(e.ViewRect.MinX)) : x1);
    const double yp = y0 >= e.ViewRect.MinY ? y0 : (y1 > e.ViewRect.MaxY ? double(NormRound(e.ViewRect.MaxY)) : y1);
    // Setting the positions fires the bars' change events: locked meanwhile, and a lock the caller
    // holds (an anchored zoom step) stays held.
    const bool hLock = e.HScrollLock, vLock = e.VScrollLock;
    e.HScrollLock = e.VScrollLock = true;
    if (e.HorizScrollBar)
        e.HorizScrollBar->setPageStep(pageOf(w, x1 - x0));
    if (e.VertScrollBar)
        e.VertScrollBar->setPageStep(pageOf(h, y1 - y0));
    // limited reads the bar's page step, so the page steps are set first. The vertical position is
    // measured from y1 because the bar runs from the top down.
    const int hPos = limited(int(NormRound((xp - x0) / (x1 - x0) * 1000)), e.HorizScrollBar);
    const int vPos = limited(int(NormRound((y1 - yp) / (y1 - y0) * 1000)), e.VertScrollBar);
    if (e.HorizScrollBar)
        e.HorizScrollBar->setValue(hPos);
    if (e.VertScrollBar)
        e.VertScrollBar->setValue(vPos);
    e.HScrollLock = hLock;
    e.VScrollLock = vLock;
}

TColor CAD_LightenColor(TColor Color, int Percent)
{
    // Moves a component the given share of its way to 255: 55 at 50 percent gains 100 and becomes
    // 155. Percent has to be 0 to 100, because mapComponents masks a result to eight bits and does
    // not clamp it.
    return mapComponents(Color, [Percent](int c) { return c + int(NormRound((255 - c) * Percent / 100.0)); });
}

TColor CAD_DarkenColor(TColor Color, int Percent)
{
    return mapComponents(Color, [Percent](int c) { return c - int(NormRound(c * Percent / 100.0)); });
}

void CAD_SetRepaintFlags(std::uint32_t Bits) { CAD_Engine().RepaintFlags |= Bits; }

void CAD_ClearRepaintFlags(std::uint32_t Bits) { CAD_Engine().RepaintFlags &= ~Bits; }

bool CAD_RepaintFlagsSet(std::uint32_t Bits) { return Bits != 0 && (CAD_Engine().RepaintFlags & Bits) == Bits; }

void CAD_ShowRubberBands() { CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRubberBands)); }
// Hiding also zeroes the shown counter, while showing raises only the flag.
void CAD_HideRubberBands()
{
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRubberBands));
    CAD_Engine().Selection.RubberBandsShown = 0;
}
void CAD_ShowRubberRectangle() { CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRubberRectangle)); }
void CAD_HideRubberRectangle()
{
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRubberRectangle));
    CAD_Engine().Selection.RubberRectangleShown = 0;
}
void CAD_ShowSelectedObjectCorners() { CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawSelectedObjectCorners)); }
void CAD_HideSelectedObjectCorners()
{
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawSelectedObjectCorners));
    CAD_Engine().Selection.SelectedCornersShown = 0;
}
void CAD_ShowMarkedObjCorner() { CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawMarkedObjCorner)); }
void CAD_HideMarkedObjCorner()
{
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawMarkedObjCorner));
    CAD_Engine().Selection.MarkedCornerShown = 0;
}
void CAD_HideSelectedObjectAreaMarks()
{
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawSelectedObjectAreaMarks));
    CAD_Engine().Selection.SelectedAreaMarksShown = 0;
}

void CAD_RotatePoint(double &OutX, double &OutY, double CentreX, double CentreY, double X, double Y, double Angle)
{
    // X and Y come by value, so the outputs may be the caller's own X and Y. Copying first leaves
    // the point untouched when there is nothing to turn.
    OutX = X;
    OutY = Y;
    if (Angle == 0 || (X == CentreX && Y == CentreY))
        return;
    const double r = std::hypot(X - CentreX, Y - CentreY);
    double a = CalcAngle(CentreX, CentreY, X, Y) + Angle;
    while (a > 360)
        a -= 360;
    while (a < 0)
        a += 360;
    double s = 0, c = 0;
    sinCos(a, s, c);
    OutX = CentreX + r * c;
    OutY = CentreY + r * s;
}

double CAD_NormalizeAngle(double Angle)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    const std::int64_t tenths = std::int64_t(std::nearbyint(Angle * 10)) % 3600;
    // The remainder keeps its sign and lies strictly between -360 and 360 degrees, so one
    // correction is enough: 190 becomes -170 and -180 becomes 180.
    double a = double(tenths) / 10.0;
    if (a <= -180)
        a += 360;
    else if (a > 180)
        a -= 360;
    return a;
}

TCAD_XYRec CAD_TransformMovingPoint(const TCAD_XYRec &In)
{
    const TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    TCAD_XYRec out = In;
    switch (m.Kind) {
    case TCAD_msrActionType::msrMove:
        out.X += m.DX;
        out.Y += m.DY;
        break;
    case TCAD_msrActionType::msrStretch:
        // The handle decides which edge stays fixed: 0 to 3 scale both axes, 4 and 5 Y alone, 6
        // and 7 X alone. Handle 0 holds Bottom and Right: with Bottom 100, Right 400 and both
        // scales 2, the point (300, 150) moves to (200, 200).
        if (m.Handle == 0 || m.Handle == 3 || m.Handle == 4)
            out.Y = m.Bottom + (In.Y - m.Bottom) * m.ScaleY;
        else if (m.Handle == 1 || m.Handle == 2 || m.Handle == 5)
            out.Y = m.Top - (m.Top - In.Y) * m.ScaleY;
        if (m.Handle == 0 || m.Handle == 1 || m.Handle == 6)
            out.X = m.Right - (m.Right - In.X) * m.ScaleX;
        else if (m.Handle == 2 || m.Handle == 3 || m.Handle == 7)
            out.X = m.Left + (In.X - m.Left) * m.ScaleX;
        break;
    case TCAD_msrActionType::msrRotate:
        CAD_RotatePoint(out.X, out.Y, m.CentreX, m.CentreY, In.X, In.Y, m.Angle);
        break;
    case TCAD_msrActionType::msrNone:
        break;
    }
    return out;
}

void CAD_ResetExtentsAndGuidelines()
{
    EngineState &e = CAD_Engine();
    e.Extents = {CAD_UnsetMin, CAD_UnsetMin, CAD_UnsetMax, CAD_UnsetMax};
    // This empties the guideline tables together with the values still waiting in Recorded.
    e.GuideLines = {};
}

void CAD_InitPaintLock() { CAD_Engine().PaintLock.Busy = false; }

void CAD_DonePaintLock() { CAD_Engine().PaintLock.Busy = false; }

bool CAD_TryLockPaint()
{
    TCAD_PaintLock &lock = CAD_Engine().PaintLock;
    if (lock.Busy)
        return false;
    lock.Busy = true;
    return true;
}

// No owner is kept, so calling this without having taken the lock frees it under whoever holds it.
void CAD_UnlockPaint() { CAD_Engine().PaintLock.Busy = false; }

void CAD_ShowInfoMessage(const QString &Text) { MessageDlg(Text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}); }

} // namespace kv
