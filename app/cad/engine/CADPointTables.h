#pragma once
// The mouse point in the point table being drawn: a new point inserted or a corner dragged, turned
// to a whole angle with Shift (1 degree with Shift and Ctrl), made an arc end with Ctrl, the arcs
// expanded again, and the temporary corner table and the status values refreshed.

#include "app/cad/engine/EngineState.h"

namespace kv {

// Places CAD_MouseWorld into Tbl: a new point of Type after CAD_InsertAt while CAD_HitPoint is -1,
// else the dragged corner CAD_HitPoint; both indexes follow the point through the expansion.
void CAD_SetMousePointInObject(TCAD_BasePtInfoTblRec &Tbl, TCAD_PointType Type);
// With Shift held, turns point Index about its vertex to a whole multiple of 5 degrees (1 with
// Ctrl) from the previous segment; true when the point moved.
bool CAD_SnapSegmentAngle(TCAD_BasePtInfoTblRec &Tbl, int Index);
// Takes the point placed by CAD_SetMousePointInObject out again (only while a new point is placed).
void CAD_RemoveInsertedPoint(TCAD_BasePtInfoTblRec &Tbl);
// The distance of two temporary corners in metres.
double CAD_TmpPointDistance(const TCAD_TmpPtInfoRec &A, const TCAD_TmpPtInfoRec &B);

} // namespace kv
