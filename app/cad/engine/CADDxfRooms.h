#pragma once
// Rooms from a DXF drawing: in the rooms-import mode every closed polyline painted fills the next
// room prepared for its layer below the drawing's level (named "#ZVR#" + layer + "#" + number)
// with an outline through the same DXF-to-world transform as the painted polyline, names it
// "DXF " + number, gives it its text anchor, the default room texts and its areas, and saves it.

#include "app/cad/engine/CADDxf.h"

namespace kv {

class TLevel;

// The name prefix of the rooms prepared for a layer.
QString CAD_DxfRoomKey(const QString &Layer);
// One room from one closed polyline; nothing without the drawing write right, when no unlocked
// prepared room is left for the layer, or when the first such room has a drawing already. A
// closing segment with a bulge becomes an arc back to the first vertex.
void CAD_MakeRoomFromPolyline(const TDXFVertexList &Vertices, const TLayer *Layer, TCAD_DxfPaintState &State);
// The rooms import of one layer: a pass over Drawing (owned by Level) without a canvas, in the
// rooms-import mode and with repaints held off, hands each closed polyline of Layer to the import,
// so each fills one room prepared below Level. The number of rooms filled; the engine's flags and
// canvas are as before.
int CAD_ImportDxfRooms(TExternalDrawing *Drawing, TLevel *Level, const QString &Layer);
// Puts CAD_MakeRoomFromPolyline on the painters' rooms-import seam.
void CAD_InstallDxfRoomsImport();
// One empty drawing object appended to the level's drawing.
void CAD_AddDrawingObject(TLevel *Level);
// Vertex (DXF units) through the paint state into world centimetres, appended with Type and pen 0
// to the outline of the level's first drawing object, whose bounds it widens.
void CAD_AddOutlinePoint(TLevel *Level, const TCAD_XYRec &Vertex, TCAD_PointType Type, const TCAD_DxfPaintState &State);

} // namespace kv
