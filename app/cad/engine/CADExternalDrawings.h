#pragma once
// The list of loaded external drawings (CAD_Engine().ExternalDrawings): one entry per drawing of a
// shown level, its in-use flag, and the guide points its paint collects, in columns by ascending X
// with ascending Y values, which the guideline painter and the snapping read.
//
// OWNERSHIP: the entries only point at their drawings; a deleted drawing must leave the list
// through CAD_RemoveExternalDrawing before it is freed.

#include "app/cad/engine/EngineState.h"

namespace kv {

class TLevel;
class TExternalDrawing;

// Where a value falls among the current entry's columns: Low and High name the neighbouring
// columns (both the equal one when Found; -1 when there is none on that side).
struct TCAD_ExternalColumnPlace {
    int Low = -1, High = -1;
    bool BelowFirst = false, Between = false, AboveLast = false, Found = false;
};

// Clears the in-use flag of every entry; no entry is current.
void CAD_ResetExternalDrawingsInUse();
// Appends the level's drawings that have no entry yet and marks all of them in use.
void CAD_RegisterExternalDrawings(TLevel *Level);
// The entry of Drawing, -1 when it has none.
int CAD_FindExternalDrawing(const TExternalDrawing *Drawing);
// The current entry (none: nullptr).
TCAD_ExternalDrawingEntry *CAD_CurrentExternalDrawing();
// Binary search of X among the current entry's columns (no current entry: nothing found, no side).
TCAD_ExternalColumnPlace CAD_FindExternalColumn(double X);
double CAD_ExternalColumnX(int Column);
double CAD_ExternalPointY(int Column, int Point);
// Adds a guide point to the current entry's columns; nothing without a current entry.
void CAD_AddExternalPoint(const TCAD_XYRec &Pt);
// Drops the entry's guide points; FreeList also gives the columns' memory back.
void CAD_FreeExternalDrawingPoints(TCAD_ExternalDrawingEntry &Entry, bool FreeList);
void CAD_FreeAllExternalDrawingPoints();
// Takes the drawing's entry out of the list; the current index stays as it is.
void CAD_RemoveExternalDrawing(const TExternalDrawing *Drawing);

} // namespace kv
