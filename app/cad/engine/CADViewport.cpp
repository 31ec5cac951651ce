/*
 * Keeps the visible world rectangle, the world rectangle covered by the bitmap and the scale
 * between them in step while the user zooms, scrolls, pans or resizes. Everything works on the one
 * CAD_Engine() state. A zoom computes UnitsPerPixel first and then resizes both rectangles around
 * a fixed point; the other movements shift the view and let CAD_RecalcVpCBmCAndWC bring the bitmap
 * rectangle along and repaint. ZoomBox is both the rubber band and the target of each fit, so a
 * fit overwrites it. PanAnchor is likewise shared by panning and by zooming at the mouse.
 */
#include "app/cad/engine/CADViewport.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

IDrawingHost *host() { return CAD_Engine().Host; }

// The host's size wins over the widget's; with neither the size is 0 x 0, and callers then compute
// a far edge one pixel before the near one.
QSize viewportSize()
{
    const EngineState &e = CAD_Engine();
    if (e.Host)
        return e.Host->ViewportSize();
    return e.Viewport ? e.Viewport->size() : QSize(0, 0);
}

// Only MinX is tested: extents nobody has filled hold a MinX that is not below CAD_UnsetMin.
bool extentsSet() { return CAD_Engine().Extents.MinX < CAD_UnsetMin; }

void focusTree()
{
    if (IDrawingHost *h = host())
        h->FocusMainTree();
}

// Sets the flag for the routine's run, also when it fails.
struct TFlagScope {
    bool &Flag;
    explicit TFlagScope(bool &F, bool Value = true) : Flag(F) { Flag = Value; }
    ~TFlagScope() { Flag = false; }
};
// Locks both bars or, with On false, unlocks both; either way both are unlocked at the end.
struct TScrollLockScope {
    explicit TScrollLockScope(bool On)
    {
        CAD_Engine().HScrollLock = On;
        CAD_Engine().VScrollLock = On;
    }
    ~TScrollLockScope()
    {
        CAD_Engine().HScrollLock = false;
        CAD_Engine().VScrollLock = false;
    }
};

// The scroll range of one axis: the extents (or 0 to Default) widened by half the view.
void scrollRange(double Size, double Min, double Max, double Default, double &Lo, double &Hi)
{
    // With extents 0 to 4000 and a view 1000 wide the range is -500 to 4500, so a view starting at
    // Lo has the drawing's near edge in its middle.
    if (extentsSet()) {
        Lo = double(NormRound(Min - Size / 2));
        Hi = double(NormRound(Size / 2 + Max));
    } else {
        Lo = double(NormRound(-Size / 2));
        Hi = double(NormRound(Size / 2 + Default));
    }
}

TCAD_XYRec clampedMouse()
{
    const EngineState &e = CAD_Engine();
    // std::clamp needs a low bound that is not above the high one. A viewport of width 0 gives
    // MaxX = MinX - UnitsPerPixel, which the inner max raises back to MinX.
    return {std::clamp(e.MouseWorld.X, e.ViewRect.MinX, std::max(e.ViewRect.MinX, e.ViewRect.MaxX)),
            std::clamp(e.MouseWorld.Y, e.ViewRect.MinY, std::max(e.ViewRect.MinY, e.ViewRect.MaxY))};
}

// The step count of a world distance beyond the auto-scroll band.
int scrollSteps(double Distance, double Upp)
{
    // The speed grows with the distance: 5 pixels give 1 step, 10 pixels give 11, and from 35 on
    // it stays at 36. Upp must be above 0, which CAD_AutoScroll checks first.
    const double pixels = std::fabs(Distance) / Upp;
    if (pixels < 8)
        return 1;
    return int(std::min<std::int64_t>(NormRound(pixels) + 1, 36));
}

// The zoom box grown by 2.5 % of its size on each side.
void growIntoZoomBox(const TCAD_XYRec &A, const TCAD_XYRec &B)
{
    // A box from 0 to 1000 becomes -25 to 1025. CAD_ComputeZoom adds its own 5 % on top of this
    // margin.
    TCAD_ZoomBoxRec &box = CAD_Engine().ZoomBox;
    const double dx = double(NormRound(0.025 * (B.X - A.X))), dy = double(NormRound(0.025 * (B.Y - A.Y)));
    box.Corner1 = {A.X - dx, A.Y - dy};
    box.Corner2 = {B.X + dx, B.Y + dy};
}

TLevel *currentLevel()
{
    IDrawingHost *h = host();
    return h ? h->LevelOf(h->FocusedNode()) : nullptr;
}

// The current level's drawing bounds into the marked frame; false without a level or a drawing.
bool frameFromCurrentDrawing()
{
    TLevel *level = currentLevel();
    if (!level || !level->HasDrawing())
        return false;
    const TCAD_CADObjectsRec *d = level->GetDrawing();
    if (!d || !(d->MinX < CAD_UnsetMin))
        return false;
    // This overwrites the marked frame in the shared selection but leaves FramePresent as it was.
    TCAD_SelectionRec &s = CAD_Engine().Selection;
    s.MarkedMin = {d->MinX, d->MinY};
    s.MarkedMax = {d->MaxX, d->MaxY};
    return true;
}

void zoomBoxFromFrame()
{
    // The marked corners may come in either order, so they are sorted into a low and a high corner
    // first.
    const TCAD_SelectionRec &s = CAD_Engine().Selection;
    const TCAD_XYRec a{std::min(s.MarkedMin.X, s.MarkedMax.X), std::min(s.MarkedMin.Y, s.MarkedMax.Y)};
    const TCAD_XYRec b{std::max(s.MarkedMin.X, s.MarkedMax.X), std::max(s.MarkedMin.Y, s.MarkedMax.Y)};
    growIntoZoomBox(a, b);
}

void zoomToExtents(int Kind)
{
    EngineState &e = CAD_Engine();
    if (!extentsSet())
        return;
    e.ZoomBox.Corner1 = {e.Extents.MinX, e.Extents.MinY};
    e.ZoomBox.Corner2 = {e.Extents.MaxX, e.Extents.MaxY};
    CAD_Zoom(Kind, true, false);
}

} // namespace

// CAD_ApplyZoomPercentageChoice depends on this order and form: the first three entries are the
// fits, and each later one is a whole number followed by exactly one character.
QStringList CAD_ZoomPercentageItems()
{
    return {ResourceString("To Fit"), ResourceString("To Height"), ResourceString("To Width"), QStringLiteral("500%"),
            QStringLiteral("250%"), QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"),
            QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%"),
            QStringLiteral("5%")};
}

// ---- zoom ---------------------------------------------------------------------------------------

void CAD_ComputeZoom(int Kind)
{
    EngineState &e = CAD_Engine();
    const TCAD_ZoomBoxRec &box = e.ZoomBox;
    // The ratios compare the box with the view at the present scale, so ViewRect and UnitsPerPixel
    // must still belong together here. A direction that Kind does not ask for keeps the ratio 0
    // and has no say.
    const double vw = e.ViewRect.MaxX - e.ViewRect.MinX, vh = e.ViewRect.MaxY - e.ViewRect.MinY;
    const double rx = (Kind == CAD_ZoomFitWidth || Kind == CAD_ZoomFitBoth) && vw > 0 ? std::fabs(box.Corner1.X - box.Corner2.X) / vw : 0;
    const double ry = (Kind == CAD_ZoomFitHeight || Kind == CAD_ZoomFitBoth) && vh > 0 ? std::fabs(box.Corner1.Y - box.Corner2.Y) / vh : 0;
    if (Kind == CAD_ZoomApplyPercent && e.ZoomPercent > 0)
        e.UnitsPerPixel = 400.0 / e.ZoomPercent;
    // A percentage zoom ends here, as both its ratios are 0. So does a fit to a box without size,
    // which leaves the scale alone.
    if (rx < 0.000001 && ry < 0.000001)
        return;
    // The larger ratio wins so that the whole box fits. A box 2000 wide in a view 1000 wide at 2
    // units per pixel gives 2 x 2 x 1.05 = 4.2 units per pixel. The result stays between 0.1 and
    // 500.
    e.UnitsPerPixel = std::min(500.0, std::max(std::max(rx, ry) * e.UnitsPerPixel * 1.05, 0.1));
    e.ZoomPercent = NormRound32(500.0 / e.UnitsPerPixel);
}

// Resizes both rectangles to the scale CAD_ComputeZoom left behind. Anchored takes precedence over
// CentreOnBox; with neither, each rectangle keeps its own centre. Without Repaint only the
// rectangles change and the screen stays as it is.
void CAD_ApplyZoom(bool CentreOnBox, bool Anchored, bool Repaint)
{
    EngineState &e = CAD_Engine();
    const QSize vp = viewportSize();
    const double u = e.UnitsPerPixel;
    // N pixels span N - 1 steps from the first to the last, hence the - 1 here and wherever a far
    // edge is derived.
    const double vw = (vp.width() - 1) * u, vh = (vp.height() - 1) * u;
    const double bw = (e.Bitmap.width() - 1) * u, bh = (e.Bitmap.height() - 1) * u;
    const TCAD_XYRec &a = e.PanAnchor;
    const TCAD_XYRec centre{(e.ZoomBox.Corner1.X + e.ZoomBox.Corner2.X) / 2, (e.ZoomBox.Corner1.Y + e.ZoomBox.Corner2.Y) / 2};
    // The anchor keeps its share of the rectangle's width and height.
    const auto place = [&](TCAD_Rect &R, double W, double H) {
        const double oldW = R.MaxX - R.MinX, oldH = R.MaxY - R.MinY;
        if (Anchored && oldW > 0 && oldH > 0) {
            // With the anchor at 300 in a rectangle from 0 to 1000 and a new width of 500, MinX
            // becomes 300 - 0.3 x 500 = 150. The anchor is again 30 % from the left, so it stays
            // under the mouse.
            R.MinX = a.X - (a.X - R.MinX) / oldW * W;
            R.MinY = a.Y - (a.Y - R.MinY) / oldH * H;
        } else if (CentreOnBox) {
            R.MinX = centre.X - W / 2;
            R.MinY = centre.Y - H / 2;
        } else {
            R.MinX = (R.MinX + R.MaxX) / 2 - W / 2;
            R.MinY = (R.MinY + R.MaxY) / 2 - H / 2;
        }
        // Just the low corner is snapped, and the high one is derived from it afterwards, so the
        // size remains W by H.
        CAD_SnapToPixel(R.MinX);
        R.MaxX = R.MinX + W;
        CAD_SnapToPixel(R.MinY);
        R.MaxY = R.MinY + H;
    };
    place(e.ViewRect, vw, vh);
    place(e.BitmapRect, bw, bh);
    if (!Repaint)
        return;
    e.FullRepaint = true;
    CAD_RecalcVpCBmCAndWC(true);
}

void CAD_Zoom(int Kind, bool CentreOnBox, bool Anchored)
{
    CAD_ComputeZoom(Kind);
    CAD_ApplyZoom(CentreOnBox, Anchored);
}

// Finds the step for the range z lies in and goes to the next multiple of it: 100 has step 50 and
// gives 150, while 110 gives 150 as well. From 6400 on the step is 3200, and the result is capped
// at 9600.
int CAD_ZoomStepIn(int z)
{
    static constexpr int kBelow[] = {5, 20, 50, 100, 200, 400, 800, 1600, 3200, 6400};
    static constexpr int kStep[] = {1, 5, 10, 25, 50, 100, 200, 400, 800, 1600, 3200};
    int s = kStep[10];
    for (int i = 0; i < 10; ++i)
        if (z < kBelow[i]) {
            s = kStep[i];
            break;
        }
    return std::min(9600, (z / s) * s + s);
}

// The bounds are inclusive here, unlike in CAD_ZoomStepIn, so a value on a bound uses the finer
// step below it: 100 goes to 75 by 25, not to 50. The floor of 1 keeps the percentage from
// reaching 0.
int CAD_ZoomStepOut(int z)
{
    static constexpr int kAtMost[] = {5, 20, 50, 100, 200, 400, 800, 1600, 3200, 6400};
    static constexpr int kStep[] = {1, 5, 10, 25, 50, 100, 200, 400, 800, 1600, 3200};
    int s = kStep[10];
    for (int i = 0; i < 10; ++i)
        if (z <= kAtMost[i]) {
            s = kStep[i];
            break;
        }
    return std::max(1, (z / s) * s - s);
}

namespace {

void zoomStep(bool AtMouse, int (*Step)(int))
{
    EngineState &e = CAD_Engine();
    const TFlagScope busy(e.MouseBusy);
    const bool anchored = AtMouse && CAD_MouseOverDrawing();
    // The anchor must be taken before the zoom, as the repaint reads MouseWorld anew. When the
    // mouse is elsewhere, the view zooms around its own centre.
    if (anchored)
        e.PanAnchor = e.MouseWorld;
    e.ZoomPercent = Step(e.ZoomPercent);
    // The engine sets the scroll bars itself; their change events must not move the view again.
    const TScrollLockScope locks(anchored);
    CAD_Zoom(CAD_ZoomApplyPercent, false, anchored);
    CAD_ShowZoomPercentage();
}

} // namespace

void CAD_ZoomIn(bool AtMouse) { zoomStep(AtMouse, &CAD_ZoomStepIn); }

void CAD_ZoomOut(bool AtMouse) { zoomStep(AtMouse, &CAD_ZoomStepOut); }

void CAD_ZoomToFitAll()
{
    if (!extentsSet())
        return;
    zoomToExtents(CAD_ZoomFitBoth);
    CAD_ShowZoomPercentage();
}

void CAD_ZoomToFitSelected()
{
    const EngineState &e = CAD_Engine();
    // The marked frame is used only when it is present and the extents are set; otherwise the
    // current level's drawing replaces it, and without one nothing happens.
    if (!extentsSet() || !e.Selection.FramePresent)
        if (!frameFromCurrentDrawing())
            return;
    zoomBoxFromFrame();
    CAD_Zoom(CAD_ZoomFitBoth, true, false);
    CAD_ShowZoomPercentage();
}

// Moves the view to the current level's drawing but keeps the user's percentage. A fit without
// repaint centres both rectangles on the drawing, then a percentage zoom around that centre
// restores the scale.
void CAD_CenterOnLevelDrawing()
{
    EngineState &e = CAD_Engine();
    if (!frameFromCurrentDrawing())
        return;
    zoomBoxFromFrame();
    // Saved before the fit, because CAD_ComputeZoom overwrites ZoomPercent.
    const std::int32_t percent = e.ZoomPercent;
    CAD_ComputeZoom(CAD_ZoomFitBoth);
    CAD_ApplyZoom(true, false, false);
    e.ZoomPercent = percent;
    CAD_ShowZoomPercentage();
    CAD_Zoom(CAD_ZoomApplyPercent, false, false);
    CAD_ShowZoomPercentage();
}

// ---- the zoom box -------------------------------------------------------------------------------

void CAD_ApplyZoomPercentageChoice()
{
    EngineState &e = CAD_Engine();
    QComboBox *box = e.ZoomPercentage;
    const int item = box ? box->currentIndex() : -1;
    if (item < 0)
        return;
    e.ZoomPercent = 100;
    if (item <= 2) {
        zoomToExtents(item == 0 ? CAD_ZoomFitBoth : item == 1 ? CAD_ZoomFitHeight : CAD_ZoomFitWidth);
    } else {
        const QString text = box->itemText(item);
        // Drops the trailing percent sign, so "250%" becomes 250.
        e.ZoomPercent = text.left(text.size() - 1).toInt();
        CAD_Zoom(CAD_ZoomApplyPercent, false, false);
    }
    CAD_ShowZoomPercentage();
    focusTree();
}

// Accepts ASCII digits, percent signs anywhere and a single point or comma as the decimal
// separator: "12,7%" is read as 12.7 and gives 13. Any other character, a blank included, is
// refused. Percent is written only on success.
bool CAD_ParseZoomPercentage(const QString &Text, int &Percent)
{
    QString kept;
    bool separator = false;
    for (const QChar c : Text) {
        if (c.isDigit() && c.unicode() < 128) {
            kept += c;
        } else if (c == QLatin1Char('%')) {
            continue;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separator) {
            separator = true;
            kept += QLatin1Char('.');
        } else {
            return false;
        }
    }
    bool ok = false;
    const double value = kept.toDouble(&ok);
    // Large values are refused before rounding; the check after it catches what rounds to 0, such
    // as "0.3", or to more than 5000.
    if (kept.isEmpty() || !ok || value > 5000.5)
        return false;
    const std::int64_t v = NormRound(value);
    if (v <= 0 || v > 5000)
        return false;
    Percent = int(v);
    return true;
}

void CAD_ZoomPercentageKeyDown(int Key)
{
    if (Key != 13)
        return;
    EngineState &e = CAD_Engine();
    QComboBox *box = e.ZoomPercentage;
    int percent = 0;
    if (box && CAD_ParseZoomPercentage(box->currentText(), percent)) {
        e.ZoomPercent = percent;
        box->setEditText(QString::number(percent) + QLatin1Char('%'));
    } else {
        MessageDlgCaption(ResourceString("Error in zoom-%"), ResourceString("Zoom-% must be between 1 and 5000 %"),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        // The rejected text gives way to the percentage still in force, which is then applied
        // again below.
        if (box)
            box->setEditText(QString::number(e.ZoomPercent) + QLatin1Char('%'));
    }
    CAD_Zoom(CAD_ZoomApplyPercent, false, false);
    CAD_ShowZoomPercentage();
    focusTree();
}

void CAD_ShowZoomPercentage()
{
    const EngineState &e = CAD_Engine();
    if (QComboBox *box = e.ZoomPercentage) {
        box->setEditText(QString::number(e.ZoomPercent) + QLatin1Char('%'));
        box->update();
    }
}

// ---- scroll bars and re-anchoring ---------------------------------------------------------------

void CAD_HorizScrollBarChange()
{
    EngineState &e = CAD_Engine();
    // The repaint at the end updates the scroll bars, whose change would lead back here; the lock
    // ends that loop.
    if (e.HScrollLock || !e.HorizScrollBar)
        return;
    const TFlagScope lock(e.HScrollLock);
    double lo = 0, hi = 0;
    scrollRange(e.ViewRect.MaxX - e.ViewRect.MinX, e.Extents.MinX, e.Extents.MaxX, 5000, lo, hi);
    // A bar with maximum 0 would otherwise divide by zero.
    const int max = std::max(1, e.HorizScrollBar->maximum());
    // With a range of -500 to 4500, the value 250 of 1000 puts the left edge at 750.
    e.ViewRect.MinX = double(e.HorizScrollBar->value()) / max * (hi - lo) + lo;
    CAD_SnapToPixel(e.ViewRect.MinX);
    e.ViewRect.MaxX = e.ViewRect.MinX + (viewportSize().width() - 1) * e.UnitsPerPixel;
    CAD_ReadMousePosition();
    CAD_RecalcVpCBmCAndWC(true);
}

void CAD_VertScrollBarChange()
{
    EngineState &e = CAD_Engine();
    if (e.VScrollLock || !e.VertScrollBar)
        return;
    const TFlagScope lock(e.VScrollLock);
    double lo = 0, hi = 0;
    scrollRange(e.ViewRect.MaxY - e.ViewRect.MinY, e.Extents.MinY, e.Extents.MaxY, 3000, lo, hi);
    const int max = std::max(1, e.VertScrollBar->maximum());
    // The bar counts downwards while world Y grows upwards, so the value is taken off the top:
    // with a range of -500 to 4500, 250 of 1000 gives a MaxY of 3250. MinY follows from it.
    e.ViewRect.MaxY = hi - double(e.VertScrollBar->value()) / max * (hi - lo);
    CAD_SnapToPixel(e.ViewRect.MaxY);
    e.ViewRect.MinY = e.ViewRect.MaxY - (viewportSize().height() - 1) * e.UnitsPerPixel;
    CAD_ReadMousePosition();
    CAD_RecalcVpCBmCAndWC(true);
}

// The common end of each movement. Callers need only set the view's MinX and MinY, as the far
// edges are derived here. Without Repaint the bitmap is placed anew, but the scroll bars, the
// mouse position and the picture stay as they were.
void CAD_RecalcVpCBmCAndWC(bool Repaint)
{
    EngineState &e = CAD_Engine();
    const QSize vp = viewportSize();
    const double u = e.UnitsPerPixel;
    TCAD_Rect &v = e.ViewRect, &b = e.BitmapRect;
    v.MaxX = v.MinX + (vp.width() - 1) * u;
    v.MaxY = v.MinY + (vp.height() - 1) * u;
    const double bw = (e.Bitmap.width() - 1) * u, bh = (e.Bitmap.height() - 1) * u;
    // The bitmap rectangle moves just far enough to cover the view and keeps its size: with a
    // bitmap over 0 to 1600 and a view over 900 to 1900 it becomes 300 to 1900. Its contents then
    // no longer match, which calls for a full repaint; inside the rectangle a scroll merely shifts
    // the bitmap.
    if (v.MinX < b.MinX) {
        b.MinX = v.MinX;
        b.MaxX = b.MinX + bw;
        e.FullRepaint = true;
    }
    if (v.MaxX > b.MaxX) {
        b.MaxX = v.MaxX;
        b.MinX = b.MaxX - bw;
        e.FullRepaint = true;
    }
    if (v.MinY < b.MinY) {
        b.MinY = v.MinY;
        b.MaxY = b.MinY + bh;
        e.FullRepaint = true;
    }
    if (v.MaxY > b.MaxY) {
        b.MaxY = v.MaxY;
        b.MinY = b.MaxY - bh;
        e.FullRepaint = true;
    }
    if (Repaint)
        CAD_UpdateScrollBars();
    CAD_PlaceBitmapInViewport();
    if (!Repaint)
        return;
    // The world moves under a resting mouse, so MouseWorld has to be read again; the next pan or
    // auto-scroll step counts on it.
    CAD_ReadMousePosition();
    CAD_Repaint(false, QStringLiteral("CAD_RecalcVpCBmCAndWC"));
}

void CAD_ViewportResize()
{
    EngineState &e = CAD_Engine();
    // The page lays itself out before the engine has started.
    if (e.Bitmap.isNull())
        return;
    const QSize vp = viewportSize();
    const double u = e.UnitsPerPixel;
    TCAD_Rect &v = e.ViewRect, &b = e.BitmapRect;
    v.MaxX = v.MinX + (vp.width() - 1) * u;
    v.MaxY = v.MinY + (vp.height() - 1) * u;
    bool restarted = false;
    // A resize keeps the low corner, so the view can only outgrow the bitmap at the high edges.
    // The bitmap then starts anew at the view's low edge.
    if (v.MaxX > b.MaxX) {
        b.MinX = v.MinX;
        b.MaxX = b.MinX + (e.Bitmap.width() - 1) * u;
        restarted = true;
    }
    if (v.MaxY > b.MaxY) {
        b.MinY = v.MinY;
        b.MaxY = b.MinY + (e.Bitmap.height() - 1) * u;
        restarted = true;
    }
    // Nothing is painted from here; only the repaint flags are set.
    if (restarted)
        CAD_SetRepaintFlags(0x1F800);
    CAD_UpdateScrollBars();
    CAD_PlaceBitmapInViewport();
}

void CAD_ReadMousePosition()
{
    EngineState &e = CAD_Engine();
    const QPoint global = CAD_CursorPort()->GlobalCursorPos();
    const QPoint inViewport = e.Viewport ? e.Viewport->mapFromGlobal(global) : global;
    // BitmapPos is the bitmap's place in the viewport: a cursor at 100 over a bitmap placed at -40
    // is on bitmap pixel 140. World coordinates are computed from the bitmap pixel, not from the
    // viewport pixel.
    e.MousePixel = inViewport - e.BitmapPos;
    e.MouseWorld = {CAD_ScreenToWorldX(e.MousePixel.x()), CAD_ScreenToWorldY(e.MousePixel.y())};
}

// ---- the mouse ----------------------------------------------------------------------------------

void CAD_PlaceMouseInViewport()
{
    EngineState &e = CAD_Engine();
    const TCAD_Rect &v = e.ViewRect;
    // The middle of the width and an eighth of the height below the top: a view from 0 to 800
    // gives Y = 700.
    e.MouseWorld = {v.MinX + (v.MaxX - v.MinX) / 2, v.MaxY - (v.MaxY - v.MinY) / 8};
    e.MousePixel = CAD_WorldToScreen(e.MouseWorld);
    if (QWidget *viewport = e.Viewport) {
        viewport->setFocus();
        // The way of CAD_ReadMousePosition in reverse: BitmapPos is added where that one subtracts
        // it.
        CAD_CursorPort()->SetGlobalCursorPos(viewport->mapToGlobal(e.MousePixel + e.BitmapPos));
    }
}

bool CAD_MouseOverDrawing()
{
    const EngineState &e = CAD_Engine();
    if (!e.Viewport)
        return false;
    // Asks for the cursor itself instead of using MouseWorld, which may date from an earlier
    // event.
    const QPoint at = e.Viewport->mapFromGlobal(CAD_CursorPort()->GlobalCursorPos());
    return at.x() >= 0 && at.y() >= 0 && at.x() <= e.Viewport->width() && at.y() <= e.Viewport->height();
}

bool CAD_PointNearViewEdge(const TCAD_XYRec &Pt, double Margin)
{
    const TCAD_Rect &v = CAD_Engine().ViewRect;
    // The inner test is strict and negated, so a point on the margin or outside the view counts as
    // near. In a view from 0 to 1000 with Margin 50, X = 50 is near and 51 is not.
    return !(v.MinX + Margin < Pt.X && Pt.X < v.MaxX - Margin && v.MinY + Margin < Pt.Y && Pt.Y < v.MaxY - Margin);
}

// ---- pan and zoom rectangle ---------------------------------------------------------------------

void CAD_BeginPan()
{
    EngineState &e = CAD_Engine();
    e.PanAnchor = e.MouseWorld;
    e.PanActive = true;
}

void CAD_PanMouseMove()
{
    EngineState &e = CAD_Engine();
    if (!e.PanActive)
        return;
    const TCAD_XYRec mouse = clampedMouse();
    // Brings the grabbed point back under the mouse: with the anchor at 500 and the mouse now over
    // 480 the view moves by 20. The anchor itself stays fixed, and the recalculation reads
    // MouseWorld afresh, so the same shift is not added twice.
    e.ViewRect.MinX += e.PanAnchor.X - mouse.X;
    e.ViewRect.MinY += e.PanAnchor.Y - mouse.Y;
    CAD_RecalcVpCBmCAndWC(true);
}

void CAD_EndPan() { CAD_Engine().PanActive = false; }

void CAD_BeginZoomBox()
{
    TCAD_ZoomBoxRec &box = CAD_Engine().ZoomBox;
    box.Corner1 = box.Corner2 = CAD_Engine().MouseWorld;
    box.Active = true;
    CAD_PaintZoomBox();
}

void CAD_ZoomBoxMouseMove()
{
    TCAD_ZoomBoxRec &box = CAD_Engine().ZoomBox;
    if (!box.Active)
        return;
    box.Corner2 = clampedMouse();
    CAD_PaintZoomBox();
}

void CAD_EndZoomBox()
{
    EngineState &e = CAD_Engine();
    TCAD_ZoomBoxRec &box = e.ZoomBox;
    box.Corner2 = clampedMouse();
    // With Active off, the next paint only erases the old frame. This has to come before the zoom,
    // while the bitmap still shows that frame.
    box.Active = false;
    CAD_PaintZoomBox();
    box.Drawn = false;
    const double u = e.UnitsPerPixel;
    // A box must exceed 24 pixels in at least one direction, 48 units at 2 units per pixel. A
    // smaller one, such as a mere click, neither zooms nor leaves the tool.
    if (std::fabs(box.Corner1.X - box.Corner2.X) / u > 24 || std::fabs(box.Corner1.Y - box.Corner2.Y) / u > 24) {
        CAD_Zoom(CAD_ZoomFitBoth, true, false);
        CAD_ShowZoomPercentage();
        CAD_SetCADStateVars(int(CAD_State_Previous.General), int(TCAD_DrawStates::dsNone));
    }
}

void CAD_PaintZoomBox()
{
    EngineState &e = CAD_Engine();
    TCAD_ZoomBoxRec &box = e.ZoomBox;
    if (e.Bitmap.isNull())
        return;
    QPainter painter(&e.Bitmap);
    // Drawing the same frame twice with XOR restores the pixels below it, so no copy of the
    // background is needed.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const auto draw = [&painter](const std::array<int, 4> &R) {
        painter.drawRect(QRect(QPoint(R[0], R[1]), QPoint(R[2], R[3])).normalized());
    };
    if (box.Drawn) {
        // Erasing must hit exactly the pixels drawn before, so the stored pixel corners are used
        // and not the world corners, which have moved on by now.
        draw(box.LastDrawn);
        box.Drawn = false;
    }
    if (box.Active) {
        const QPoint a = CAD_WorldToScreen(box.Corner1), b = CAD_WorldToScreen(box.Corner2);
        box.LastDrawn = {a.x(), a.y(), b.x(), b.y()};
        draw(box.LastDrawn);
        box.Drawn = true;
    }
    painter.end();
    if (e.Viewport)
        e.Viewport->update();
}

// ---- auto-scroll --------------------------------------------------------------------------------

void CAD_AutoScroll()
{
    // Never inside a repaint; the lock is only probed, as the repaint below takes it itself.
    if (!CAD_TryLockPaint())
        return;
    CAD_UnlockPaint();
    EngineState &e = CAD_Engine();
    const double u = e.UnitsPerPixel;
    if (u <= 0)
        return;
    // The timer runs from the choice of a tool on: a mouse gone to the tree or a menu without a
    // button held is not dragging past the edge, and the view stays.
    if (!CAD_MouseOverDrawing() && QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    // At 4 units per pixel the band is 96 units wide and a step is 8. A mouse 10 pixels into the
    // band makes 11 steps, 88 units or 22 pixels per call.
    const double band = double(NormRound(24 * u)), step = 2 * u;
    TCAD_Rect &v = e.ViewRect;
    const TCAD_XYRec &m = e.MouseWorld;
    bool moved = false;
    if (m.X > v.MaxX - band) {
        v.MinX += step * scrollSteps(m.X - (v.MaxX - band), u);
        moved = true;
    } else if (m.X < v.MinX + band) {
        v.MinX -= step * scrollSteps(m.X - (v.MinX + band), u);
        moved = true;
    }
    // Y is handled apart from X, so a mouse in a corner scrolls diagonally.
    if (m.Y > v.MaxY - band) {
        v.MinY += step * scrollSteps(m.Y - (v.MaxY - band), u);
        moved = true;
    } else if (m.Y < v.MinY + band) {
        v.MinY -= step * scrollSteps(m.Y - (v.MinY + band), u);
        moved = true;
    }
    // A mouse outside the bands costs no repaint.
    if (!moved)
        return;
    CAD_SnapToPixel(v.MinX);
    CAD_SnapToPixel(v.MinY);
    CAD_RecalcVpCBmCAndWC(true);
}

} // namespace kv
