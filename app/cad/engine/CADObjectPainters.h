#pragma once
// The per-level painters of the stored drawings: rooms with their holes, fills and outlines, the
// free lines over all rooms, the room texts, the level graphics of one display-order pass, and the
// drawing-information refresh (cell index, guideline points, extents, kept marks). They paint on
// CAD_Canvas in back-buffer pixels, or into a section picture while one renders.

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/PatternOperations.h"

class QModelIndex;

namespace kv {

class TLevelGraphics;

void CAD_DrawClosedObject(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass);
void CAD_DrawClosedObjectLines(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass);
void CAD_DrawClosedObjectText(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass);
// Pass: a TDisplayOrderType (dotForeground 1, dotBackground 2).
void CAD_DrawGraphicsFile(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass);
void CAD_ChangeDrawingInfo(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass);

// Sets CAD_Canvas's brush and pen mode for one room fill from its patterns (none: nullptr).
void CAD_SetRoomFillBrush(const TGridRefs *Patterns, bool NodeSelected);
// Enters the places of the level's visible level graphics into the level-graphics guidelines.
void CAD_CollectLevelGraphicsGuidelines(TLevel *Level);
// Widens the extents of the shown drawings by the level's drawing bounds.
void CAD_ExtendExtentsByDrawing(TLevel *Level);
// Fills the painters' slots of CAD_Painters() with the painters above.
void CAD_InstallObjectPainters();

// Paints the texts of one drawing object (CADTexts.cpp).
void CAD_DrawObjectTexts(TLevel *Level, int ObjectIndex);

} // namespace kv
