#pragma once
// The repaint dispatcher: paints onto the back buffer only the passes of the repaint flag word, in
// their fixed order, then refreshes the status line. The page's own passes (background, grid, axes,
// guidelines, fix-point bar) are painted here; the others go to CAD_Painters().

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"

namespace kv {

enum class TCAD_PenMode : std::uint8_t { pmCopy, pmXor };

// Repaints what the flag word asks for. Forced paints while another page shows. Skipped (the
// word keeps its bits) while a repaint runs, painting is suspended or the page is hidden.
void CAD_Repaint(bool Forced, const QString &Caller);
void CAD_UpdateStatusLine();
// Calls Painter for every level the main tree shows on the drawing, then clears FlagToClear.
void CAD_ForEachShownLevel(const TCAD_LevelPainter &Painter, std::uint32_t FlagToClear, TCAD_DrawAction Action,
                           std::uint8_t Pass);
// The level's user identification, user number and text, joined by ", " (none: empty).
QString CAD_LevelCaption(const TLevel *Level);

// Joins two world points on CAD_Canvas with the pen given (darkened in the fix-point to
// level-graphics-scale states; wider by the pen factor while a section renders).
void CAD_DrawWorldLine(const TCAD_XYRec &From, const TCAD_XYRec &To, TColor Color, TPenStyle Style, TCAD_PenMode Mode,
                       int Width);

void CAD_PaintBackground();
void CAD_DrawGrid();
void CAD_DrawAxes();
void CAD_DrawGuidelines();
void CAD_DrawFixPoint();

// TColor (0x00BBGGRR) as a Qt colour.
QColor CAD_QColor(TColor Color);

} // namespace kv
