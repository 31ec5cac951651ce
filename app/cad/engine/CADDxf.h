#pragma once
// The painters of external (DXF) drawings under the rooms: DXF points through the open block
// inserts and the drawing's unit into world centimetres, the pen from the entity's layer (layer "0"
// inside an insert takes the insert's), lines, points, arcs, circles, ellipses, polylines old and
// light-weight with their bulges, polyface meshes, texts, attributes and multi-line texts. While it
// paints, a drawing whose guide points changed gives them to its loaded-drawing entry, and in the
// rooms-import mode every closed polyline goes to the rooms import.
//
// The drawing's content is outside input: inserts that would open a block already open, or nest
// deeper than CAD_DxfMaxInsertDepth, paint nothing; face and row indices are checked; an entity
// whose coordinates leave the pixel range is skipped alone.

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "domain/drawings/DxfComponents.h"

#include <QPoint>
#include <QPolygon>

#include <functional>
#include <vector>

class QModelIndex;

namespace kv {

class TExternalDrawing;
class TLevel;

inline constexpr int CAD_DxfMaxInsertDepth = 32;

// One nesting level of the walk: the drawing itself, then one per block insert being expanded.
struct TCAD_DxfEntityContext {
    TDXFLineType *Entity = nullptr;
    // The old-style polyline whose vertices follow, and its first painted vertex.
    TPolyline *Polyline = nullptr;
    TVertex *FirstVertex = nullptr;
    int EntityIndex = -1;
    const TCADList *List = nullptr;
    TExternalDrawing *Drawing = nullptr;
    // Polyface meshes: the polyline's row, base of the face vertex indices.
    int BaseIndex = 0;
    // Vertices painted so far; -1: the vertices are skipped.
    int VertexCount = -1;
    bool Polyface = false;
    double ScaleX = 1.0, ScaleY = 1.0;
    double InsertX = 0, InsertY = 0, Angle = 0;
    // The base point of the block being expanded, from its TBlock row.
    double BaseX = 0, BaseY = 0;
    int LayerIndex = 0;
    // The rows of the block this insert expands ([-1, -1] outermost), for the cycle guard.
    int BlockStRow = -1, BlockEndRow = -1;
};

// The walk of one external drawing in one paint.
struct TCAD_DxfPaintState {
    // Last = innermost.
    std::vector<TCAD_DxfEntityContext> Contexts;
    // DXF units per centimetre.
    double UnitFactor = 10;
    TLevel *Level = nullptr;
    TCAD_DrawAction Action = TCAD_DrawAction::daDrawDxfFile;
    // The vertices of the old-style polyline being collected for the rooms import.
    TDXFVertexList Vertices;
    bool InsertVisible = true;
    // The drawing's ExtMin, Xcm and Ycm, read once per walk.
    TCAD_XYRec ExtMin;
    double Xcm = 0, Ycm = 0;
    bool CollectGuidePoints = false;
    // The canvas pen's position (MoveTo, LineTo), and room for one entity's transformed points.
    QPoint PenAt;
    std::vector<TCAD_XYRec> Scratch;
    // The straight run being drawn, and the layer whose pen the canvas holds.
    QPolygon Run;
    const TLayer *PenLayer = nullptr;
};

// What the rooms import gets of a closed polyline: its vertices (DXF units, bulge to the next), its
// layer and the walk, whose CAD_DxfToWorld places the vertices.
using TCAD_DxfRoomsImport = std::function<void(const TDXFVertexList &Vertices, const TLayer *Layer, TCAD_DxfPaintState &State)>;
// The rooms import's seam (empty: closed polylines go nowhere).
void CAD_SetDxfRoomsImport(TCAD_DxfRoomsImport Import);

// The per-level painter of the level's external drawings (slot DrawDxfFile).
void CAD_DrawDxfFile(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass);
// Sets up State for Drawing (the outermost context, the unit factor; a unitless drawing becomes a
// millimetre one) and walks its entities; the guide points are collected only with GuidePoints.
void CAD_DrawExternalDrawing(TExternalDrawing *Drawing, TLevel *Level, bool GuidePoints = true);
// Paints the innermost context's entity.
void CAD_DrawDxfEntity(TCAD_DxfPaintState &State);
// DXF units per centimetre of the drawing's unit; stores millimetres into a unitless drawing.
double CAD_DxfUnitFactor(TExternalDrawing *Drawing);
void CAD_DxfUnitFactor(TCAD_DxfPaintState &State);
// A DXF point of the innermost context in world centimetres: through every open insert from the
// innermost outwards, each taking off its block's base point, scaling, turning (Rotate) and adding
// its insertion point, then the drawing's unit and placement. Widens CAD_Extents.
TCAD_XYRec CAD_DxfToWorld(const TCAD_XYRec &P, bool Rotate, const TCAD_DxfPaintState &State);
double CAD_DxfLength(double V, const TCAD_DxfPaintState &State);
double CAD_DxfTextSize(double H, const TCAD_DxfPaintState &State);
// The middle point of the bulge arc from A to B (DXF units).
TCAD_XYRec CAD_BulgeMidPoint(const TCAD_XYRec &A, const TCAD_XYRec &B, double Bulge);
// Gives the world point, rounded to a millimetre, to the current loaded drawing when its guide
// points are being collected.
void CAD_CollectGuidePoint(const TCAD_XYRec &Pt, const TCAD_DxfPaintState &State);
void CAD_ExtendExtentsByPoint(const TCAD_XYRec &Pt);

} // namespace kv
