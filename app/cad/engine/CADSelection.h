#pragma once
// Picking on the floor plan: the cell index of the shown levels, the hit test that fills the
// candidate list (smallest area first), the marked list with its rules per item kind, marking by
// rectangle, the marked bounds, the clean-up of stale marks after a rebuild and the main tree's
// mirror of the marking. Everything reads and writes CAD_Engine(); a cell number outside the
// integer range raises ECADException.

#include "app/cad/engine/EngineState.h"

#include <vector>

namespace kv {

class TLevel;
class TSection;

// The side of a cell in world units (15 m), and the most cells one level is entered into.
inline constexpr int CAD_CellSize = 1500;
inline constexpr std::int64_t CAD_CellIndexLimit = 4096;

// The cell of a coordinate: trunc(C) div 1500, both toward zero. Raises ECADException when C
// does not fit a 32-bit integer.
int CAD_CellNumber(double C);

// Empties the cell index; FreeAll also empties the candidate and marked lists and the snap points
// of the loaded external drawings.
void CAD_ClearCellIndex(bool FreeAll = false);
// Enters the level into every cell its drawing's bounds cover (nothing without a drawing).
void CAD_IndexLevelDrawing(TLevel *Level);
// Computes the boxes of the level's shown graphics and widens the drawing's bounds by them.
void CAD_UpdateLevelGraphicsBounds(TLevel *Level);

// The edges of Tbl that a ray from P to the left at height P.Y + 0.5 crosses.
int CAD_CountRayCrossings(const TCAD_BasePtInfoTblRec &Tbl, const TCAD_XYRec &P);
// P lies inside the object's outline and outside its holes.
bool CAD_PointInObject(const TCAD_CADObjectRec &Object, const TCAD_XYRec &P);
// P lies inside a text box of exactly four corners.
bool CAD_PointInTextBox(const TCAD_BasePtInfoTblRec &Box, const TCAD_XYRec &P);
// Refills the candidate list with the items at P (TestPoint) or of P's cell (not TestPoint).
void CAD_HitTest(const TCAD_XYRec &P, bool TestPoint);

// Marks an item by the rules of its kind; an item marked already stays marked once.
void CAD_Mark(const TCAD_SelectionEntry &Entry);
// Removes the last marked entry equal to Entry, or with All every entry of the levels selected
// in the main tree.
void CAD_Unmark(const TCAD_SelectionEntry &Entry, bool All);
// Removes every marked entry of the levels.
void CAD_UnmarkLevels(const std::vector<TLevel *> &Levels);
bool CAD_IsMarked(TCAD_ObjType Kind, const TLevel *Level, int Index);
// Replaces the marking by what lies inside the rectangle of the selection's corners A and B
// (Overlap: rooms that overlap it, and nothing else).
void CAD_MarkByRectangle(bool Overlap);

void CAD_ClearMarkedList();
void CAD_ClearCandidateList();
// Empties the marked list and resets the marked bounds.
void CAD_ClearMarked();
// Empties the marked list and hides the corner and area overlays.
void CAD_ResetMarkState();
// Corner A and B from the marked list (left alone while a rectangle is dragged).
void CAD_RecalcMarkedBounds();

// The stale-mark clean-up around a rebuild of the drawing information: clear every keep flag,
// keep the level's entries that still exist, drop the others.
void CAD_ClearKeepMarks();
void CAD_KeepValidMarks(TLevel *Level);
void CAD_DropUnkeptMarks();

// Mirrors a marking into the main tree: 0 the level's node alone, 1 added to the selection,
// 2 (unmarking) alone while the grid manager assigns, else taken out of the selection.
void CAD_SyncTreeSelection(TLevel *Level, int Mode);

// The graphic's box as four ptClear corners (left-bottom, left-top, right-top, right-bottom);
// an empty table when the level has no such graphic.
void CAD_LevelGraphicFrame(TLevel *Level, int Index, TCAD_BasePtInfoTblRec &Out);
// An object, text group or text is marked.
bool CAD_HasMarkedDrawingObject();
// A level graphic (symbol or picture) is marked.
bool CAD_HasMarkedGraphics();
// The distinct levels of the marked objects, text groups and texts, in marking order.
void CAD_GetMarkedLevels(std::vector<TLevel *> &Levels);
// The section of an index of the current customer's section list while it is shown; else nullptr.
TSection *CAD_ShownSection(int Index);

} // namespace kv
