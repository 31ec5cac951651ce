#pragma once
// Start-up and shut-down of the drawing engine and the drawing timer's tick. The snapping the
// drawing actions use comes with it (CADGuideLines.h).

#include "app/cad/engine/CADGuideLines.h"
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

} // namespace kv
