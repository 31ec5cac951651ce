/*
 * Puts the one shared engine state, CAD_Engine(), into its start condition, tears down its lists
 * and paint lock, and handles the periodic drawing tick. The start runs in a fixed order, because
 * the view and bitmap rectangles are computed from UnitsPerPixel and the sizes the host reports.
 * Without a host both sizes are 0, and the start still completes.
 */
#include "app/cad/engine/CADInit.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DrawingHost.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

void setViewRect(EngineState &e, QSize Viewport)
{
    e.ViewRect = {0, 0, (Viewport.width() - 1) * e.UnitsPerPixel, (Viewport.height() - 1) * e.UnitsPerPixel};
}

// At least twice the main window, never under 2500 pixels either way.
int bufferSide(int WindowSide) { return std::max(2500, int(std::lround(2.0 * WindowSide))); }

void startScrollBar(QScrollBar *Bar)
{
    if (!Bar)
        return;
    // The range comes first: a Qt slider clamps its value to the current range, which by default
    // ends at 99, so an earlier setValue(500) would be cut off. 500 is the middle of 0 to 1000.
    Bar->setRange(0, 1000);
    Bar->setPageStep(200);
    Bar->setSingleStep(25);
    Bar->setValue(500);
}

} // namespace

void CAD_Initialize()
{
    EngineState &e = CAD_Engine();
    const QSize viewport = e.Host ? e.Host->ViewportSize() : QSize(0, 0);
    const QSize window = e.Host ? e.Host->MainWindowSize() : QSize(0, 0);
    e.CmInch = std::make_unique<TCmInch>();
    e.PaintSuspended = false;
    e.ZoomPercent = 100;
    e.UnitsPerPixel = 4.0;
    CAD_ResetExtentsAndGuidelines();
    setViewRect(e, viewport);
    e.Bitmap = QImage(bufferSide(window.width()), bufferSide(window.height()), QImage::Format_RGB32);
    e.Bitmap.fill(Qt::white);
    // Centres the bitmap around the viewport, leaving an equal margin to scroll into on both
    // sides. With a viewport 1000 pixels wide and a bitmap of 2500, MinX is -4 x 750 = -3000 and
    // MaxX is -3000 + 4 x 2500 = 7000.
    e.BitmapRect.MinX = -e.UnitsPerPixel * ((e.Bitmap.width() - viewport.width()) / 2);
    e.BitmapRect.MinY = -e.UnitsPerPixel * ((e.Bitmap.height() - viewport.height()) / 2);
    e.BitmapRect.MaxX = e.BitmapRect.MinX + e.UnitsPerPixel * e.Bitmap.width();
    e.BitmapRect.MaxY = e.BitmapRect.MinY + e.UnitsPerPixel * e.Bitmap.height();
    CAD_PlaceBitmapInViewport();
    // Setting the bars fires their change events; the view must not follow the start values.
    e.HScrollLock = e.VScrollLock = true;
    startScrollBar(e.HorizScrollBar);
    startScrollBar(e.VertScrollBar);
    e.HScrollLock = e.VScrollLock = false;
    CAD_UpdateScrollBars();
    // Set again after the scroll-bar update, so the view starts at 0,0 whatever that step left in
    // it.
    setViewRect(e, viewport);
    e.ExternalDrawings.List.clear();
    e.ExternalDrawings.Current = -1;
    e.CandidateList.clear();
    e.CandidateList.reserve(16);
    CAD_ClearCellIndex();
    CAD_ResetMarkState();
    e.SingleMarkedSection = false;
    e.SectionRendering = false;
    e.Canvas = nullptr;
    e.RenderSection = nullptr;
    e.ContinueDrawing = true;
    e.MouseWorld = {};
    e.MousePixel = {};
    e.ZoomBox = {};
    TCAD_SelectionRec &s = e.Selection;
    s.MarqueeActive = false;
    s.FramePresent = false;
    s.MarkPoints = TCAD_MarkPtsType::mpNone;
    s.TreeSync = 0;
    s.HitTolerance = 5;
    e.PanActive = false;
    TCAD_MovingObjectsRec &m = e.MovingObjects;
    m.Pending = m.Moving = 0;
    m.ScaleX = m.ScaleY = 1.0;
    m.Kind = TCAD_msrActionType::msrNone;
    e.VertexMovePending = e.VertexMoving = false;
    e.DrawingActive = false;
    e.ActObject = e.ActTable = -1;
    e.DrawingInfo.SegmentLength = e.DrawingInfo.ObjectArea = 0;
    // The known reference length outlives the start.
    e.Ruler.Points = {};
    e.Ruler.SegmentLength = e.Ruler.TotalLength = e.Ruler.MeasuredLength = 0;
    CAD_InitPaintLock();
    e.RepaintFlags = CAD_StartRepaintFlags;
}

void CAD_Finalize()
{
    CAD_ClearCellIndex(true);
    CAD_ResetExtentsAndGuidelines();
    CAD_DonePaintLock();
}

void CAD_DrawingTimerTick()
{
    EngineState &e = CAD_Engine();
    // A tick that is skipped here is not made up for; the next one reads the position afresh.
    if (e.MouseBusy || e.DigitizerBusy)
        return;
    CAD_ReadMousePosition();
    CAD_AutoScroll();
}

} // namespace kv
