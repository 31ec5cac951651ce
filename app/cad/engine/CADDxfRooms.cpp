#include "app/cad/engine/CADDxfRooms.h"

#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

namespace {

using PT = TCAD_PointType;

// The first room prepared for Key below Owner that the import may fill: locked rooms are passed
// over, and a prepared room with a drawing already stops the search.
TLevel *preparedRoom(TLevel *Owner, const QString &Key)
{
    TLevelList *children = Owner ? Owner->GetLevelList() : nullptr;
    for (int i = 0; children && i < children->GetCount(); ++i) {
        TLevel *room = children->GetItems(i);
        if (!room || !room->GetText().startsWith(Key))
            continue;
        if (room->LockStateSelfOrParent())
            continue;
        return room->HasDrawing() ? nullptr : room;
    }
    return nullptr;
}

TCAD_CADObjectRec &firstObject(TLevel *Level) { return Level->GetDrawing()->Objects.front(); }

// The import pass of CAD_ImportDxfRooms: only this layer's polylines, and the rooms they filled.
const QString *g_passLayer = nullptr;
int g_passFilled = 0;

// Steps 3 to 5: the outline, each bulge as an arc through its middle point, the last vertex's
// bulge as an arc back to the first vertex.
void buildOutline(TLevel *Room, const TDXFVertexList &Vertices, const TCAD_DxfPaintState &State)
{
    Room->SetDrawing(InitializeCADPtr());
    if (!Room->GetDrawing())
        throw ECADException(QStringLiteral("The room's drawing could not be made."));
    CAD_AddDrawingObject(Room);
    const int n = Vertices.Count();
    const auto at = [&Vertices](int I) {
        const TDXFVertex &v = Vertices.GetItems(I);
        return TCAD_XYRec{v.X1, v.Y1};
    };
    CAD_AddOutlinePoint(Room, at(0), PT::ptPlusWallStart, State);
    for (int i = 1; i < n; ++i) {
        const double bulge = Vertices.GetItems(i - 1).Krum;
        if (bulge != 0) {
            CAD_AddOutlinePoint(Room, CAD_BulgeMidPoint(at(i - 1), at(i), bulge), PT::ptPlusWall, State);
            CAD_AddOutlinePoint(Room, at(i), PT::pt3PtArcEnd, State);
        } else {
            CAD_AddOutlinePoint(Room, at(i), PT::ptPlusWall, State);
        }
    }
    // The painter draws the closing arc; without it the room would close with a straight wall.
    if (const double bulge = Vertices.GetItems(n - 1).Krum; n > 1 && bulge != 0) {
        CAD_AddOutlinePoint(Room, CAD_BulgeMidPoint(at(n - 1), at(0), bulge), PT::ptPlusWall, State);
        CAD_AddOutlinePoint(Room, at(0), PT::pt3PtArcEnd, State);
    }
    TCAD_CADObjectsRec &drawing = *Room->GetDrawing();
    CAD_ExpandWalls(firstObject(Room).Walls, true, drawing, 0);
}

} // namespace

QString CAD_DxfRoomKey(const QString &Layer) { return QStringLiteral("#ZVR#") + Layer + QLatin1Char('#'); }

void CAD_AddDrawingObject(TLevel *Level)
{
    TCAD_CADObjectsRec *drawing = Level ? Level->GetDrawing() : nullptr;
    if (!drawing)
        return;
    const int count = std::clamp<int>(drawing->Count, 0, int(drawing->Objects.size()));
    drawing->Objects.resize(std::size_t(count));
    TCAD_CADObjectRec object;
    InitializeCADObject(object);
    drawing->Objects.push_back(std::move(object));
    drawing->Count = count + 1;
}

void CAD_AddOutlinePoint(TLevel *Level, const TCAD_XYRec &Vertex, TCAD_PointType Type, const TCAD_DxfPaintState &State)
{
    TCAD_CADObjectsRec *drawing = Level ? Level->GetDrawing() : nullptr;
    if (!drawing || drawing->Objects.empty())
        return;
    TCAD_PtInfoRec point;
    point.PointType = Type;
    point.PenStyle = TPenStyle::psSolid;
    point.Pt = CAD_DxfToWorld(Vertex, true, State);
    TCAD_BasePtInfoTblRec &walls = drawing->Objects.front().Walls;
    walls.Points.resize(std::size_t(std::clamp<int>(walls.Count, 0, int(walls.Points.size()))));
    walls.Points.push_back(point);
    walls.Count = int(walls.Points.size());
    CAD_CheckMinAndMaxCoords(point.Pt, *drawing, 0, true);
}

void CAD_MakeRoomFromPolyline(const TDXFVertexList &Vertices, const TLayer *Layer, TCAD_DxfPaintState &State)
{
    if (g_passLayer && (!Layer || Layer->GetLN() != *g_passLayer))
        return;
    EngineState &e = CAD_Engine();
    // Nothing started from here repaints or imports again until the room is done; afterwards the
    // flags are as the paint or the import pass had them.
    const bool suspended = e.PaintSuspended;
    e.MakeRoomsMode = false;
    e.PaintSuspended = true;
    const auto restore = OnScopeExit([&e, suspended] {
        e.PaintSuspended = suspended;
        e.MakeRoomsMode = true;
    });
    if (!Layer || Vertices.Count() == 0 || !CAD_MayChangeDrawings())
        return;
    const QString key = CAD_DxfRoomKey(Layer->GetLN());
    TLevel *room = preparedRoom(State.Level, key);
    if (!room)
        return;
    TCAD_TransactionScope transaction;
    CAD_PushUndoForMarked(room, false, false);
    try {
        buildOutline(room, Vertices, State);
    } catch (...) {
        // A vertex beyond the drawing's range: the room stays prepared, without a drawing.
        room->SetDrawing(nullptr);
        throw;
    }
    room->SetText(QStringLiteral("DXF ") + room->GetText().mid(key.size()));
    TCAD_CADObjectsRec &drawing = *room->GetDrawing();
    TCAD_CADObjectRec &object = firstObject(room);
    if (object.Texts.Anchor.PointType != PT::ptTextAnchor) {
        object.Texts.Anchor.PointType = PT::ptTextAnchor;
        object.Texts.Anchor.Pt = CAD_GetTextOrigin(object.Walls, TCAD_Placement::plTopLeft, 12, 12);
    }
    if (object.Texts.Count == 0)
        CAD_AddDefaultRoomTexts(object);
    CalcObjectArea(object.Walls, object.MinusWalls, object.AreaBrutto, object.AreaNetto, object.Circumference, drawing.Quality);
    // Until it is saved, the room asks again whether it has a drawing.
    room->SetDrawingDataExist(TDataExistState::deUnknown);
    CAD_UpdateAreaFromDrawing(room, true, true);
    CAD_IndexLevelDrawing(room);
    CAD_SaveLevelDrawing(room);
    ++g_passFilled;
    if (IDrawingHost *host = e.Host)
        host->CheckAction(QStringLiteral("acViewTransparent"));
}

int CAD_ImportDxfRooms(TExternalDrawing *Drawing, TLevel *Level, const QString &Layer)
{
    if (!Drawing || !Level)
        return 0;
    EngineState &e = CAD_Engine();
    // A pass of its own, without canvas: no shown page, back buffer or repaint is needed, and no
    // repaint during it imports a second time.
    const bool mode = e.MakeRoomsMode, suspended = e.PaintSuspended;
    QPainter *canvas = e.Canvas;
    const QString *layer = g_passLayer;
    const int filled = g_passFilled;
    e.MakeRoomsMode = true;
    e.PaintSuspended = true;
    e.Canvas = nullptr;
    g_passLayer = &Layer;
    g_passFilled = 0;
    const auto restore = OnScopeExit([&] {
        e.MakeRoomsMode = mode;
        e.PaintSuspended = suspended;
        e.Canvas = canvas;
        g_passLayer = layer;
        g_passFilled = filled;
    });
    CAD_DrawExternalDrawing(Drawing, Level, false);
    return g_passFilled;
}

void CAD_InstallDxfRoomsImport() { CAD_SetDxfRoomsImport(CAD_MakeRoomFromPolyline); }

} // namespace kv
