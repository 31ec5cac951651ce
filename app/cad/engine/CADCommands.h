#pragma once
// The commands on the items marked on the drawing and on the levels selected in the main tree:
// deleting marked items, drawing data and texts, resetting text anchors, areas from the drawing,
// the drawing quality, the scale and order of level graphics, the size of room texts and placing a
// symbol. Every command that changes drawings or levels needs the drawing write right and leaves
// locked levels (themselves or through a parent) as they are; questions go through the prompt port.

#include <vector>

namespace kv {

class TLevel;
struct TCAD_SymbolChoice;
struct TCAD_CADObjectRec;

// The user may change drawings (the drawing write right).
bool CAD_MayChangeDrawings();
// Something is marked; the summed net area of the marked room outlines.
bool CAD_HasMarkedItems();
double CAD_MarkedObjectsArea();
// The distinct levels of the marked room outlines, in marking order.
std::vector<TLevel *> CAD_MarkedObjectLevels();

// "&Delete" on the drawing page: asks, then deletes the marked items (only in the draw state
// with no action running and a marked frame).
void CAD_AskDeleteMarkedGraphics();
void CAD_DeleteMarkedItems();
// Asks, then deletes the drawing data of Levels (texts included).
void CAD_AskDeleteDrawingData(const std::vector<TLevel *> &Levels);
// The texts only, or all drawing data, of the levels' first objects.
void CAD_DeleteDrawingData(const std::vector<TLevel *> &Levels, bool TextsOnly);
// Asks, then deletes the texts / resets the text anchors of the marked room outlines' levels.
void CAD_AskDeleteTexts();
void CAD_AskResetTextAnchor();
void CAD_ResetTextAnchors();
void CAD_ResetTextAnchor(TLevel *Level, int Object);
void CAD_DeleteObjectTexts(TLevel *Level, int Object);
// Empties the object (outline, holes, lines, texts) and deletes the level's graphics; a level
// with background pictures keeps them unless the user confirms their deletion.
void CAD_ClearObjectDrawing(TLevel *Level, int Object);

// Asks, then measures the marked rooms' drawings again and writes their areas to the levels.
void CAD_RecalcAreaFromDrawing();
// Switches the marked rooms' drawings to measured (On) or draft after the quality question.
void CAD_SetProfessionalMode(bool On);
// The marked symbols and pictures: scaled to Percent, put in front of or behind the drawing.
void CAD_ScaleLevelGraphics(double Percent);
void CAD_MoveLevelGraphicsToFront();
void CAD_MoveLevelGraphicsToBack();
// The marked texts (all texts of marked rooms and text groups) get Points; the offsets of a room's
// texts grow with them.
void CAD_FontsizeTexts(int Points);
// The symbol chosen in the tool panel placed in the room (nothing without a chosen symbol).
void CAD_PlaceSymbol(TLevel *Level);
// Choice placed in the level's first room: inside it at the alignment when no other symbol of the
// level has that alignment, else at the mouse (beside the others of its alignment while snapping
// is on).
void CAD_PlaceSymbol(TLevel *Level, const TCAD_SymbolChoice &Choice);

} // namespace kv
