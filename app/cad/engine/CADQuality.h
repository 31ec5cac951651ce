#pragma once
// The drawing-quality question, an empty drawing for a level and the doubled brush pattern of
// section pictures.

#include "domain/drawings/CADTypes.h"
#include "platform/ui/Ports.h"

class QImage;

namespace kv {

class TLevel;

// Asks whether Count marked objects change to Professional (or Draft); mrYes or mrNo.
TModalResult CAD_ConfirmQualityChange(bool Professional, int Count);
// Makes Quality follow acProfessional (measured when checked, draft otherwise) when the user says
// Yes; a quality that matches already is not asked about.
void CAD_MatchDrawingQuality(TCAD_QualityType &Quality);
// Gives the level a new empty drawing; no object is being drawn then.
void CAD_CreateEmptyDrawing(TLevel *Level);
// Draws the 16 x 16 pattern in the top-left quarter twice as large over a 32 x 32 image.
void CAD_DoubleBrushPattern(QImage &Pattern);
// The same on the brush of CAD_Canvas (nothing without a canvas or a pattern brush).
void CAD_DoubleBrushPattern();

} // namespace kv
