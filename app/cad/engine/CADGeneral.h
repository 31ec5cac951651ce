#pragma once
// The engine's general routines: world/pixel transforms, the back buffer's place and the scroll
// bars, colours, rotation, the repaint flag word and the paint lock. They read and write
// CAD_Engine(); an integer overflow in a transform raises ECADException.

#include "app/cad/engine/EngineState.h"

#include <QPoint>

namespace kv {

double CAD_ScreenToWorldX(int Column);
double CAD_ScreenToWorldY(int Row);
int CAD_WorldToScreenX(double X, double Y);
int CAD_WorldToScreenY(double X, double Y);
QPoint CAD_WorldToScreen(const TCAD_XYRec &Pt);
// Truncates a world value to a whole number of pixels.
void CAD_SnapToPixel(double &Value);
// Moves the back buffer inside the viewport so that the view rectangle shows.
void CAD_PlaceBitmapInViewport();
// Sets the scroll bars' page sizes and positions from the view and the extents (none: nothing).
void CAD_UpdateScrollBars();

// Colours as 0x00BBGGRR; the high byte is kept.
TColor CAD_LightenColor(TColor Color, int Percent);
TColor CAD_DarkenColor(TColor Color, int Percent);

void CAD_SetRepaintFlags(std::uint32_t Bits);
void CAD_ClearRepaintFlags(std::uint32_t Bits);
// True when Bits is not empty and every bit of it is set.
bool CAD_RepaintFlagsSet(std::uint32_t Bits);
void CAD_ShowRubberBands();
void CAD_HideRubberBands();
void CAD_ShowRubberRectangle();
void CAD_HideRubberRectangle();
void CAD_ShowSelectedObjectCorners();
void CAD_HideSelectedObjectCorners();
void CAD_ShowMarkedObjCorner();
void CAD_HideMarkedObjCorner();
void CAD_HideSelectedObjectAreaMarks();

// Turns the point counter-clockwise about the centre; exact on the axes.
void CAD_RotatePoint(double &OutX, double &OutY, double CentreX, double CentreY, double X, double Y, double Angle);
// The angle in (-180, 180] with one decimal (tenths rounded half to even).
double CAD_NormalizeAngle(double Angle);
// The point under the running move, stretch or rotate of the marked items.
TCAD_XYRec CAD_TransformMovingPoint(const TCAD_XYRec &In);

void CAD_ResetExtentsAndGuidelines();

void CAD_InitPaintLock();
void CAD_DonePaintLock();
// Takes the paint lock without waiting; false when it is taken (by anyone, the caller too).
bool CAD_TryLockPaint();
void CAD_UnlockPaint();

// Shows an internal error in a message box with the information icon.
void CAD_ShowInfoMessage(const QString &Text);

} // namespace kv
