#pragma once
// Layout and painting of the room texts of a drawing object: the font from the zoom and the
// rotations, the text box and its corners (which marking and hit testing use), the lines, the
// week-planning pictograms and the trim-round boxes in place of their placeholder letters.

#include "app/cad/engine/CADTextValues.h"

#include <QColor>
#include <QFont>
#include <QPoint>

namespace kv {

// The canvas font as the last CAD_SetTextFont made it.
struct TCAD_TextFontState {
    QFont Font;
    // The zoomed size p, the logical height -NormRound(p x dpi / 72) and the escapement in
    // tenths of a degree (counter-clockwise).
    std::int64_t PixelSize = 0;
    std::int64_t Height = 0;
    std::int64_t Escapement = 0;
    TColor Color = 0;
};
const TCAD_TextFontState &CAD_CurrentTextFont();
// The active user's pictogram colour: 0 NoCleaning, 1 LtInv, 2 ThoInv, 3 LtFlo, 4 ThoFlo.
QColor CAD_PictoColor(int Which);

// Makes the canvas font of Text; true when the text is big enough to be shown.
bool CAD_SetTextFont(const TCAD_TxtRec &Text, const TCAD_StretchRotateRec &Object, bool Rotate);
// Writes Text on CAD_Canvas in the canvas font, its top-left corner at Pt, turned by the font's
// escapement.
void CAD_TextOut(const QPoint &Pt, const QString &Text);
// The size of Text in the canvas font in world units; (0, 0) for an empty string.
void CAD_TextWorldSize(const QString &Text, double &Height, double &Width);
void CAD_SetTextFrameBrush(const TCAD_TxtRec &Text);
QPoint CAD_TransformTextPoint(const TCAD_TxtRec &Text, const TCAD_XYRec &Pt, TCAD_TextContextRec &Context);
void CAD_LayoutText(TCAD_TxtRec &Text, bool Shown, TCAD_TextContextRec &Context);
void CAD_PaintTextLines(TCAD_TxtRec &Text, TCAD_TextContextRec &Context);
void CAD_PaintWeekPictograms(TCAD_TxtRec &Text, TCAD_TextContextRec &Context);
void CAD_PaintTrimRounds(TCAD_TxtRec &Text, TCAD_TextContextRec &Context);
QString CAD_TrimRoundText(bool Basis, int Round, TCAD_TextContextRec &Context);

} // namespace kv
