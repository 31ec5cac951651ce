#pragma once
// Start-up and shut-down of the drawing engine, the drawing timer's tick and the seams that the
// scrolling and snapping issues fill.

#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/EngineState.h"

namespace kv {

// Sets every engine variable to its start value; the host gives the window and viewport sizes.
void CAD_Initialize();
// Empties the lists and tables and deletes the paint lock.
void CAD_Finalize();
// One tick of the 50 ms drawing timer: the mouse position, then auto-scroll. Nothing while a
// mouse handler or the digitizer runs.
void CAD_DrawingTimerTick();

// Scrolls the view when the mouse is near the viewport's edge (not yet: nothing).
void CAD_AutoScroll();
// The drawing point after snapping (not yet: the point itself).
TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt);

} // namespace kv
