#pragma once
// Start-up and shut-down of the drawing engine, the drawing timer's tick and the seams that the
// scrolling and snapping issues fill.

#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/EngineState.h"

namespace kv {

class TLevelGraphics;

// Sets every engine variable to its start value; the host gives the window and viewport sizes.
void CAD_Initialize();
// Empties the lists and tables and deletes the paint lock.
void CAD_Finalize();
// One tick of the 50 ms drawing timer: the mouse position, then auto-scroll. Nothing while a
// mouse handler or the digitizer runs.
void CAD_DrawingTimerTick();

// The drawing point after snapping (not yet: the point itself).
TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt);
// The same with Record: the point's X and Y enter the guideline tables.
TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt, bool Snap, bool Record);
// With Record the graphic's box edges enter the level-graphics guideline tables (no snapping yet).
void CAD_SnapLevelGraphic(TLevelGraphics *Graphic, bool Snap, bool Record);
// Sorts the guideline tables and drops repeated values, once the drawing information is rebuilt.
void CAD_FinishGuidelines();

} // namespace kv
