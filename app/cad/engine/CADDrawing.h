#pragma once
// Drawing the floor plan click by click: room outlines, areas cut out of the current room and its
// free lines; closing and checking the figure; dragging, inserting and deleting corners of the
// marked room; copying a room's drawing to a level without one. Opening an action or editing a
// corner needs the drawing write right and an unlocked level.

#include "app/cad/engine/EngineState.h"

#include <functional>

namespace kv {

class TLevel;
class TSystemFont;

// The drawing mouse events of the mouse dispatch (sub-states draw add, subtract and lines).
void CAD_DrawMouseDown();
void CAD_DrawMouseMove();
// The drawing mouse up: ends a corner drag.
void CAD_EndVertexMove();

// Opens an action on the main tree's current level (refused without the write right, on a locked
// level, or for a cut-out area without a current object); false when nothing was opened.
bool CAD_BeginDrawingAction();
// Adds the mouse point to the action's table; 1 and 2 become the table's own start and plain types.
void CAD_AddPoint(TCAD_PointType Type);
// Closes the action: checks, closes and measures the figure, saves, and picks the next state.
void CAD_EndDrawingAction();
// The commands Close, End Arc and Delete Last Point.
void CAD_CloseObject();
void CAD_EndArc();
void CAD_DeleteLastPoint();

// Corner edits of the single marked room, started by the select mouse down.
void CAD_BeginVertexMove();
void CAD_BeginVertexInsert();
void CAD_DeleteHitPoint();

// The copy-drawing click and the copy itself (nothing when the current level has a drawing).
void CAD_CopyDrawingMouseDown();
void CopyDrawingToSelectedRoom(TLevel *Source);
// Marks the object just drawn or edited (or the first marked entry again) alone.
void CAD_MarkActObject();
// Two points closer than 3 units in x or in y.
bool CAD_IsTooSmallRectangle(const TCAD_BasePtInfoTblRec &Tbl);

// A room text of the object (CADTexts.cpp); the level's areas from its drawing (CADAreas.cpp) and
// saving the drawing (CADSaveTransform.cpp). The observer hears of every save after it was stored;
// what it raises ends the run that saved (tests inject failures through it).
void CAD_AddObjectText(TCAD_CADObjectRec &Object, TCAD_TextRefType Type, int MarginX, int MarginY, TSystemFont *Font);
// The current customer's default room texts (without one, the layout checked in the Text Layout
// menu) added to the object.
void CAD_AddDefaultRoomTexts(TCAD_CADObjectRec &Object);
void CAD_UpdateAreaFromDrawing(TLevel *Level, bool WriteAreas = true, bool WriteCircumference = false);
void CAD_SaveLevelDrawing(TLevel *Level);
void CAD_SetSaveObserver(std::function<void(TLevel *)> Observer);

} // namespace kv
