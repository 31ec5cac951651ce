#pragma once
// The window onto the drawing: zoom by steps, by percentage, to fit and by a dragged rectangle,
// the view and back-buffer rectangles and their re-anchoring, panning, the scroll bars, the zoom
// box and auto-scroll near the viewport's edge. Everything reads and writes CAD_Engine().

#include "app/cad/engine/EngineState.h"

namespace kv {

// Zoom kinds of CAD_Zoom: fit the zoom box's width, height or both, or apply CAD_ZoomPercent.
inline constexpr int CAD_ZoomFitWidth = 0, CAD_ZoomFitHeight = 1, CAD_ZoomFitBoth = 2, CAD_ZoomApplyPercent = 3;

// The zoom box's items, "To Fit" first.
QStringList CAD_ZoomPercentageItems();

// Computes the zoom of Kind, then places the view and the back buffer and repaints in full.
void CAD_Zoom(int Kind, bool CentreOnBox, bool Anchored);
// The first half of CAD_Zoom: the units per pixel and the percentage (an empty box: unchanged).
void CAD_ComputeZoom(int Kind);
// The second half: the view and back buffer around the box's centre, the pan anchor or the view's
// own centre; with Repaint also the scroll bars, the bitmap's place and a full repaint.
void CAD_ApplyZoom(bool CentreOnBox, bool Anchored, bool Repaint = true);

// The percentage one step in or out from Percent (1 to 9600).
int CAD_ZoomStepIn(int Percent);
int CAD_ZoomStepOut(int Percent);
// One zoom step; AtMouse (when the mouse is over the drawing) keeps the point under the mouse.
void CAD_ZoomIn(bool AtMouse);
void CAD_ZoomOut(bool AtMouse);
// Fit the whole drawing (nothing without extents), the marked items or the current level's drawing.
void CAD_ZoomToFitAll();
void CAD_ZoomToFitSelected();
// Centres the current level's drawing at the unchanged zoom.
void CAD_CenterOnLevelDrawing();

// The zoom box: its list closed on an item; Enter typed in it; its text from CAD_ZoomPercent.
void CAD_ApplyZoomPercentageChoice();
void CAD_ZoomPercentageKeyDown(int Key);
void CAD_ShowZoomPercentage();
// The typed percentage: the text's digits with one decimal separator, "%" skipped, rounded half away
// from zero; false for anything else or outside 1 to 5000.
bool CAD_ParseZoomPercentage(const QString &Text, int &Percent);

// The scroll bars' change events (nothing while their lock is set).
void CAD_HorizScrollBarChange();
void CAD_VertScrollBarChange();
// The viewport changed size: the view's far edges again, the back buffer restarted at the view when
// the view left it; no repaint.
void CAD_ViewportResize();
// The view's far edges from its near ones and the back buffer kept around the view; with Repaint
// also the scroll bars, the mouse position and a repaint. The bitmap control always moves.
void CAD_RecalcVpCBmCAndWC(bool Repaint);
// Reads the mouse position from the screen cursor into the engine (as a timer tick does).
void CAD_ReadMousePosition();

// Puts the mouse into the drawing for a new drawing or measuring action (where the platform lets
// programs move the cursor, the screen cursor too).
void CAD_PlaceMouseInViewport();
// The screen cursor is over the drawing's viewport, edges included.
bool CAD_MouseOverDrawing();
// The point lies within Margin of the view's edge or outside the view.
bool CAD_PointNearViewEdge(const TCAD_XYRec &Pt, double Margin);

// Pan and zoom-rectangle steps of the mouse dispatch.
void CAD_BeginPan();
void CAD_PanMouseMove();
void CAD_EndPan();
void CAD_BeginZoomBox();
void CAD_ZoomBoxMouseMove();
void CAD_EndZoomBox();
// Erases the zoom rectangle drawn last and draws the active one (raster XOR on the back buffer).
void CAD_PaintZoomBox();

// Moves the view when the mouse is near the viewport's edge; nothing while a repaint runs or while
// the mouse is away from the drawing with no button held.
void CAD_AutoScroll();

} // namespace kv
