#pragma once
// The drawing page's general state and draw sub-state, the one routine that changes them, the
// cursor each state shows, and the dispatch of the back buffer's mouse events and of Escape to the
// handlers of the state: hover and handle tests, marking by click and by rectangle, and the move,
// stretch and rotate drags of the marked items.

#include "app/cad/engine/EngineState.h"

#include <QCursor>

namespace kv {

// The shift state of a mouse event, as bits.
inline constexpr std::uint8_t CAD_ssShift = 1, CAD_ssAlt = 2, CAD_ssCtrl = 4, CAD_ssLeft = 8, CAD_ssRight = 16,
                              CAD_ssMiddle = 32, CAD_ssDouble = 64;
// The mouse buttons.
enum class TCAD_MouseButton : std::uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Screen cursors: 5 to 15 the drawing's own pictures, the others the standard shapes.
inline constexpr int crDefault = 0, crArrow = -2, crCross = -3, crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8,
                     crSizeWE = -9, crHourGlass = -11, crMultiDrag = -16, crSizeAll = -22;
inline constexpr int crCADDrawCursor1 = 5, crCADDrawCursor2 = 6, crCADDrawCursor3 = 7, crCADZoomCursor = 8,
                     crCADPanCursor = 9, crCADSelectPtCursor = 10, crCADSelectWallCursor = 11, crCADRotateCursor = 12,
                     crCADAssignCursor = 13, crCADRemoveCursor = 14, crCADCantDraw = 15;

// Loads the drawing's own cursor pictures (once; called after CAD_Initialize).
void CAD_LoadCursors();
// The cursor of an id; an unknown id gives the arrow.
QCursor CAD_CursorOf(int Id);
// Sets the back buffer's (the viewport's) cursor; CAD_BitmapCursor answers the id set last.
void CAD_SetBitmapCursor(int Id);
int CAD_BitmapCursor();

// Changes the general state and the draw sub-state (-1 keeps one), starts or stops the drawing
// timer and the digitizer input, sets the cursor and repaints in full.
void CAD_SetCADStateVars(int General, int Sub);
void CAD_SetCursorByState();

// The back buffer's mouse events; X and Y are back-buffer pixels.
void CAD_BitmapMouseDown(TCAD_MouseButton Button, std::uint8_t Shift, int X, int Y);
void CAD_BitmapMouseUp(TCAD_MouseButton Button, std::uint8_t Shift, int X, int Y);
void CAD_BitmapMouseMove(std::uint8_t Shift, int X, int Y);
void CAD_BitmapDblClick();
// Escape on the drawing page.
void CAD_CancelCurrentAction();

// The hover tests: corner and edge of the single marked room, then the marked frame's handles.
void CAD_HoverTest();
void CAD_HoverHandleTest();
// Marks the item under the mouse: 0 replace, 1 add, 2 toggle off.
void CAD_MarkItemUnderMouse(int Mode);
// The mouse is inside the marked frame and the first candidate is marked.
bool CAD_ClickOnMarkedItem();

// The index of the single marked symbol or level graphic; -1 unless exactly one such is marked.
int CAD_SelectedLevelGraphicsIndex();
// The user may read and write drawings.
bool CAD_CanEditDrawing();
// The level of a marked entry, or one of its parents, is locked.
bool CAD_MarkedLevelLocked();
// No marked entry is a symbol or level graphic.
bool CAD_MarkedHasNoGraphics();

// Stretch factors and turn of a drag, rounded as the modifiers ask (exposed for the tests of the
// rounding). Handle: 0-7 the frame handle dragged.
void CAD_StretchFactors(int Handle, double Width, double Height, double DX, double DY, std::uint8_t Shift,
                        double &ScaleX, double &ScaleY);
double CAD_RotationAngle(double CentreX, double CentreY, const TCAD_XYRec &Start, const TCAD_XYRec &Mouse, std::uint8_t Shift);

// The click of a measuring state, to its handler (CADMeasure.cpp). The transform of the marked
// items is in CADSaveTransform.h, symbol placement in CADCommands.h, the drawing actions in
// CADDrawing.h, pan and zoom box in CADViewport.h.
void CAD_MeasuringClick();

} // namespace kv
