#pragma once
// Geometry of drawings: rounding, extents, areas and lengths, duplicate and arc handling of point
// tables, lines and circles, angles and text placement. Areas come out in square metres, lengths in
// metres; nothing here raises: degenerate input shows in the results.

#include "domain/drawings/CADTypes.h"

#include <cstdint>
#include <memory>

namespace kv {

// Rounds half away from zero; saturates outside the 64-bit range (NaN gives 0).
std::int64_t NormRound(double X);
// Saturating conversion to a 32-bit integer, half away from zero.
std::int32_t NormRound32(double X);
// The angle mirrored in the y axis (0 for angles above 360).
double MirrorAngleInYAxis(double A);

std::unique_ptr<TCAD_CADObjectsRec> InitializeCADPtr();
void InitializeCADObject(TCAD_CADObjectRec &O);
// Recomputes the extents of every object and of the drawing and the display defaults of texts.
void CAD_ReinitializeCADPtr(TCAD_CADObjectsRec *P);
void CAD_CheckMinAndMaxCoords(const TCAD_XYRec &Pt, TCAD_CADObjectsRec &Drawing, int Index, bool UpdateObject);

void CalcCirclePts(TCAD_CircleCutInfoType &Info);
double SaveCalcLength(double X1, double Y1, double X2, double Y2);
// Direction from point 1 to point 2, counter-clockwise from +X, 0 <= angle < 360.
void CalcAngle(double X1, double Y1, double X2, double Y2, double &Angle);
double CalcAngle(double X1, double Y1, double X2, double Y2);
void CalcLineEquat(const TCAD_XYRec &P1, const TCAD_XYRec &P2, TCAD_LineEquatType &Line, bool WithNormal,
                   TCAD_LineEquatType &Normal);
void CalcLineCross(const TCAD_LineEquatType &L1, const TCAD_LineEquatType &L2, TCAD_XYRec &Pt, bool &Ok);
bool CalcCircleCenterPt(const TCAD_XYRec &P1, const TCAD_XYRec &P2, const TCAD_XYRec &P3, TCAD_XYRec &Center);

// Merges consecutive duplicate points (and a last point that duplicates the first).
void CAD_CheckWallsForDoublePts(TCAD_BasePtInfoTblRec &Tbl);
// Removes the points generated along arcs.
void CAD_CollapsWalls(TCAD_BasePtInfoTblRec &Tbl);
// Generates the points of every three-point and tangent arc; with UpdateExtents they widen object
// Index and the drawing.
void CAD_ExpandWalls(TCAD_BasePtInfoTblRec &Tbl, bool UpdateExtents, TCAD_CADObjectsRec &Drawing, int Index);

void CalcObjectArea(const TCAD_BasePtInfoTblRec &Outline, const TCAD_WallsRecTbl &MinusWalls, double &AreaBrutto,
                    double &AreaNetto, double &Circumference, TCAD_QualityType Quality);
double CalcArea(const TCAD_BasePtInfoTblRec &Tbl);
double CalcLength(const TCAD_BasePtInfoTblRec &Tbl);
TCAD_XYRec CAD_GetTextOrigin(const TCAD_BasePtInfoTblRec &Tbl, TCAD_Placement Placement, int DX, int DY);
bool CADObjectInViewport(const TCAD_XYRec &Min, const TCAD_XYRec &Max, const TCAD_MinMaxActPosRec &Viewport);

} // namespace kv
