/*
 * Runs interactive drawing: a click opens a figure, further clicks add points, and closing turns
 * them into an outline, cut-out area or line that is measured, saved and marked. Shared engine
 * state holds the target: ActLevel, ActObject and ActTable select the point table, InsertAt and
 * HitPoint the place in it, and CAD_State.Draw the kind of figure. CAD_AddPoint has no effect
 * until CAD_BeginDrawingAction has opened a table, and CAD_EndDrawingAction closes new and copied
 * figures alike. Corner edits enter with an existing table and use the same snapping and
 * measuring.
 */
#include "app/cad/engine/CADDrawing.h"

#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADPointTables.h"
#include "app/cad/engine/CADQuality.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"

#include <cmath>

namespace kv {

namespace {

using GS = TCAD_GeneralStates;
using DS = TCAD_DrawStates;
using PT = TCAD_PointType;
using P = TCAD_POPSItem;

IDrawingHost *host() { return CAD_Engine().Host; }

// New figures and copies go to the level focused in the host, while corner edits work on ActLevel;
// the two can differ. Without a host the answer is null.
TLevel *currentLevel()
{
    IDrawingHost *h = host();
    return h ? h->LevelOf(h->FocusedNode()) : nullptr;
}

void drawingTimer(bool On) { CAD_EnableDrawingTimer(On); }

int used(const TCAD_BasePtInfoTblRec &Tbl) { return std::max(0, std::min<int>(Tbl.Count, int(Tbl.Points.size()))); }

// Drawing needs the write right and a level that neither it nor a parent locks.
bool mayEdit(TLevel *Level) { return CAD_CanEditDrawing() && !(Level && Level->LockStateSelfOrParent()); }

// The level's drawing in memory (HasDrawing is remembered until the drawing is written, which the
// drawing being drawn is not yet).
TCAD_CADObjectsRec *drawingOf(TLevel *Level) { return Level ? Level->GetDrawing() : nullptr; }
// Until the drawing is saved, its level asks again whether it has one.
void drawingChanged(TLevel *Level)
{
    if (Level)
        Level->SetDrawingDataExist(TDataExistState::deUnknown);
}
// Looks at the drawing in memory, so a figure that has not been saved yet counts as well.
bool hasObjects(TLevel *Level)
{
    const TCAD_CADObjectsRec *d = drawingOf(Level);
    return d && d->Count > 0;
}

// The result points into Objects, so it is invalid after addObject or deleteActObject. An
// ActObject of -1, or one beyond the counted objects, gives null.
TCAD_CADObjectRec *actObject()
{
    const EngineState &e = CAD_Engine();
    TCAD_CADObjectsRec *d = drawingOf(e.ActLevel);
    if (!d || e.ActObject < 0 || e.ActObject >= std::min<int>(d->Count, int(d->Objects.size())))
        return nullptr;
    return &d->Objects[std::size_t(e.ActObject)];
}

// The table of the sub-state in the current object (a copied drawing is an outline).
TCAD_BasePtInfoTblRec *actTable(DS Sub)
{
    const EngineState &e = CAD_Engine();
    TCAD_CADObjectRec *o = actObject();
    if (!o)
        return nullptr;
    // ActTable counts in MinusWalls or in Lines depending on Sub, so the two must belong together.
    // For the outline it plays no part.
    switch (Sub) {
    case DS::dsDrawSubtract:
        return e.ActTable >= 0 && e.ActTable < int(o->MinusWalls.size()) ? &o->MinusWalls[std::size_t(e.ActTable)] : nullptr;
    case DS::dsDrawLines:
        return e.ActTable >= 0 && e.ActTable < int(o->Lines.size()) ? &o->Lines[std::size_t(e.ActTable)] : nullptr;
    default:
        return &o->Walls;
    }
}

// Translates the table kind found by the hit test: 1 is a cut-out area, 2 a line, and any other
// value the outline.
DS subOfTableKind(int Kind) { return Kind == 1 ? DS::dsDrawSubtract : Kind == 2 ? DS::dsDrawLines : DS::dsDrawAdd; }

void deleteActObject()
{
    EngineState &e = CAD_Engine();
    TCAD_CADObjectsRec *d = drawingOf(e.ActLevel);
    if (d && e.ActObject >= 0 && e.ActObject < int(d->Objects.size())) {
        d->Objects.erase(d->Objects.begin() + e.ActObject);
        // Count drops by one but does not exceed what is stored: 3 counted and 3 stored objects
        // give 2. ActObject becomes -1 in either case, so actObject answers null until another
        // object is chosen.
        d->Count = std::min<int>(d->Count - 1, int(d->Objects.size()));
    }
    e.ActObject = -1;
}

void eraseTable(TCAD_WallsRecTbl &Tables, int Index)
{
    if (Index >= 0 && Index < int(Tables.size()))
        Tables.erase(Tables.begin() + Index);
}

int addObject(TCAD_CADObjectsRec &Drawing)
{
    const int index = std::min<int>(Drawing.Count, int(Drawing.Objects.size()));
    // Entries beyond Count are cut off first, so the new object really lands at the returned
    // index: Count 2 with 4 stored objects gives index 2 and a new Count of 3.
    Drawing.Objects.resize(std::size_t(index));
    TCAD_CADObjectRec object;
    InitializeCADObject(object);
    Drawing.Objects.push_back(std::move(object));
    Drawing.Count = index + 1;
    return index;
}

int addTable(TCAD_WallsRecTbl &Tables)
{
    // Growing the vector can move its tables, so a pointer obtained from actTable before this call
    // must not be used after it.
    Tables.emplace_back();
    return int(Tables.size()) - 1;
}

void insertPoint(TCAD_BasePtInfoTblRec &Tbl, PT Type)
{
    EngineState &e = CAD_Engine();
    const int n = used(Tbl);
    Tbl.Points.resize(std::size_t(n));
    // The new point goes directly behind InsertAt. On an empty table -1 gives place 0, with 3
    // points 2 gives 3 and appends, and with 4 points 1 gives 2, between the second and the third.
    const int at = std::clamp(e.InsertAt + 1, 0, n);
    TCAD_PtInfoRec point;
    point.PointType = Type;
    point.PenStyle = TPenStyle::psSolid;
    point.Pt = e.MouseWorld;
    Tbl.Points.insert(Tbl.Points.begin() + at, point);
    Tbl.Count = n + 1;
    // A placed point is a guide line at once, so the next points line up with it before the
    // rebuild after the save records it again.
    if (!CAD_SnapSegmentAngle(Tbl, at))
        Tbl.Points[std::size_t(at)].Pt = CAD_SnapDrawingPoint(Tbl.Points[std::size_t(at)], true, true);
    // Read from the table again because snapping may have moved the point. Just the points of an
    // outline are checked against the drawing's limits, not those of cut-outs or lines.
    if (CAD_State.Draw == DS::dsDrawAdd)
        if (TCAD_CADObjectsRec *d = drawingOf(e.ActLevel))
            CAD_CheckMinAndMaxCoords(Tbl.Points[std::size_t(at)].Pt, *d, e.ActObject, true);
    // The next point follows this one, so a series of clicks keeps its order even in the middle of
    // an existing table.
    e.InsertAt = at;
    const DS sub = CAD_State.Draw;
    // With a single corner set, a second one can already close the figure as a rectangle, so a
    // rectangle is previewed. From the second point on, and for lines from the first, the rubber
    // bands are shown.
    if (Tbl.Count == 1 && (sub == DS::dsDrawAdd || sub == DS::dsDrawSubtract)) {
        CAD_ShowRubberRectangle();
    } else {
        CAD_HideRubberRectangle();
        CAD_ShowRubberBands();
    }
}

void removePoint(TCAD_BasePtInfoTblRec &Tbl)
{
    EngineState &e = CAD_Engine();
    const DS sub = CAD_State.Draw;
    const bool lines = sub == DS::dsDrawLines;
    // At least one used point is required, as front() is read below; CAD_DeleteLastPoint checks
    // this before calling.
    int n = used(Tbl);
    Tbl.Points.resize(std::size_t(n));
    // Without a valid insert position the last point is the one removed.
    if (e.InsertAt < 0 || e.InsertAt >= n)
        e.InsertAt = n - 1;
    const PT firstType = Tbl.Points.front().PointType;
    Tbl.Points.erase(Tbl.Points.begin() + e.InsertAt);
    Tbl.Count = --n;
    // When the first point was removed, its successor becomes the start of the figure and has to
    // carry the start type.
    if (!lines && n > 0)
        Tbl.Points.front().PointType = firstType;
    // InsertAt moves to the point before the removed one. In a closed figure the first point is
    // preceded by the last: removing index 0 of 4 points leaves 3 and sets InsertAt to 2. A line
    // does not wrap around and stays at 0.
    if (e.InsertAt > 0)
        --e.InsertAt;
    else if (!lines)
        e.InsertAt = n - 1;
    // Without points the figure is given up, and the object or table opened for it goes too. Tbl
    // lies inside what is erased here, so it must not be touched afterwards.
    if (n == 0) {
        CAD_HideRubberBands();
        CAD_HideRubberRectangle();
        CAD_HideSelectedObjectCorners();
        CAD_HideSelectedObjectAreaMarks();
        e.DrawingActive = false;
        TCAD_CADObjectRec *o = actObject();
        if (sub == DS::dsDrawAdd)
            deleteActObject();
        else if (o && sub == DS::dsDrawSubtract && !o->MinusWalls.empty())
            o->MinusWalls.pop_back();
        else if (o && lines && !o->Lines.empty())
            o->Lines.pop_back();
        e.ActTable = -1;
        e.InsertAt = -1;
    } else if (n == 1) {
        // Back at one point the preview matches what insertPoint shows at that stage: bands for a
        // line, a rectangle for the other figures.
        if (lines) {
            CAD_HideSelectedObjectCorners();
            CAD_HideMarkedObjCorner();
            CAD_HideSelectedObjectAreaMarks();
            CAD_ShowRubberBands();
        } else {
            CAD_HideRubberBands();
            CAD_HideSelectedObjectCorners();
            CAD_HideSelectedObjectAreaMarks();
            CAD_ShowRubberRectangle();
        }
    } else {
        CAD_ShowSelectedObjectCorners();
    }
    e.FullRepaint = true;
}

// Step 2.2 of closing: a figure too small to be one goes; true when the table stays.
bool removeInvalid(DS Sub)
{
    EngineState &e = CAD_Engine();
    TCAD_BasePtInfoTblRec *tbl = actTable(Sub);
    const int n = tbl ? used(*tbl) : 0;
    const bool lines = Sub == DS::dsDrawLines;
    // A line needs 2 points, the other figures 3, or 2 that span a large enough rectangle. A
    // missing table counts as 0 points and is invalid.
    const bool valid = lines ? n >= 2 : n >= 3 || (n == 2 && !CAD_IsTooSmallRectangle(*tbl));
    if (valid)
        return true;
    if (Sub == DS::dsDrawSubtract) {
        if (TCAD_CADObjectRec *o = actObject())
            eraseTable(o->MinusWalls, e.ActTable);
    } else if (lines) {
        if (TCAD_CADObjectRec *o = actObject())
            eraseTable(o->Lines, e.ActTable);
    } else {
        // Without its outline the whole object goes, and ActObject is -1 afterwards, which
        // CAD_EndDrawingAction tests before marking.
        deleteActObject();
    }
    return false;
}

void closeTable(DS Sub, TCAD_BasePtInfoTblRec &Tbl)
{
    EngineState &e = CAD_Engine();
    const bool lines = Sub == DS::dsDrawLines;
    if (used(Tbl) == 2 && !lines) {
        // Two points are opposite corners of a rectangle, copied here because the table is cleared
        // before they are used. (0, 0) and (400, 300) become (0, 0), (0, 300), (400, 300) and
        // (400, 0), the first with the start type.
        const TCAD_XYRec a = Tbl.Points[0].Pt, b = Tbl.Points[1].Pt;
        const PT start = Sub == DS::dsDrawSubtract ? PT::ptMinusWallStart : PT::ptPlusWallStart;
        const PT plain = Sub == DS::dsDrawSubtract ? PT::ptMinusWall : PT::ptPlusWall;
        Tbl.Points.clear();
        for (const TCAD_XYRec &c : {a, TCAD_XYRec{a.X, b.Y}, b, TCAD_XYRec{b.X, a.Y}}) {
            TCAD_PtInfoRec p;
            p.PointType = Tbl.Points.empty() ? start : plain;
            p.Pt = c;
            Tbl.Points.push_back(p);
        }
        Tbl.Count = 4;
    }
    if (TCAD_CADObjectsRec *d = drawingOf(e.ActLevel))
        CAD_ExpandWalls(Tbl, Sub == DS::dsDrawAdd, *d, e.ActObject);
    if (Sub == DS::dsDrawSubtract || lines)
        e.FullRepaint = true;
}

void measure(TCAD_CADObjectRec &Object, TCAD_CADObjectsRec &Drawing)
{
    // Comes before the calculation, whose result depends on the drawing's quality.
    CAD_MatchDrawingQuality(Drawing.Quality);
    CalcObjectArea(Object.Walls, Object.MinusWalls, Object.AreaBrutto, Object.AreaNetto, Object.Circumference, Drawing.Quality);
}

// Step 2.3 of closing: the closed figure, its text anchor, default texts and areas.
void finishValid(DS Sub)
{
    EngineState &e = CAD_Engine();
    TCAD_BasePtInfoTblRec *tbl = actTable(Sub);
    TCAD_CADObjectRec *o = actObject();
    TCAD_CADObjectsRec *d = drawingOf(e.ActLevel);
    if (!tbl || !o || !d)
        return;
    closeTable(Sub, *tbl);
    // The anchor is set at the first closing and then left alone, so an anchor that was moved
    // later survives further edits. closeTable has to run before this, as a rectangle drawn with
    // two points has its four corners just from then on.
    if (o->Texts.Anchor.PointType != PT::ptTextAnchor) {
        o->Texts.Anchor.PointType = PT::ptTextAnchor;
        o->Texts.Anchor.Pt = CAD_GetTextOrigin(o->Walls, TCAD_Placement::plTopLeft, 12, 12);
    }
    // Default texts go to an outline without texts, so closing an edited room does not add them a
    // second time.
    if (Sub == DS::dsDrawAdd && o->Texts.Count == 0)
        CAD_AddDefaultRoomTexts(*o);
    measure(*o, *d);
}

void editStart(int TableKind)
{
    EngineState &e = CAD_Engine();
    e.DrawingActive = true;
    e.Digitizer.InputOn = true;
    CAD_HideSelectedObjectCorners();
    CAD_HideMarkedObjCorner();
    CAD_ShowRubberBands();
    // CAD_EndDrawingAction reads this flag to tell an edited figure from a new one, and leaves the
    // draw sub-state at dsNone after an edit.
    e.EditingExistingObject = true;
    CAD_SetCADStateVars(-1, int(subOfTableKind(TableKind)));
    // Taken before the corner is moved or inserted, so undo returns to the untouched figure.
    CAD_PushUndoForMarked(e.ActLevel, false, false);
}

} // namespace

void CAD_AddDefaultRoomTexts(TCAD_CADObjectRec &Object)
{
    IDrawingHost *h = host();
    TCustomer *customer = h ? h->CurrentCustomer() : nullptr;
    // With a current customer, that customer's set decides even when it is null, and then no texts
    // are added. The layout selected in the host is used just when there is no customer.
    TDefaultRoomTexts *layout = customer ? customer->GetDefaultRoomTexts() : (h ? h->SelectedRoomTextLayout() : nullptr);
    TRoomTextList *texts = layout ? layout->GetRoomTextList() : nullptr;
    if (!texts)
        return;
    for (int i = 0; i < texts->GetCount(); ++i)
        if (TRoomText *text = texts->GetItems(i))
            CAD_AddObjectText(Object, text->GetTextType(), text->GetMarginX(), text->GetMarginY(), text->GetSystemFont());
}

// ---- the mouse ----------------------------------------------------------------------------------

void CAD_DrawMouseDown()
{
    EngineState &e = CAD_Engine();
    // The first click opens the figure, and a double click closes it without adding a point of its
    // own. Ctrl alone makes the new point the end of an arc; Ctrl together with Shift gives a
    // plain corner.
    if (!e.DrawingActive)
        CAD_BeginDrawingAction();
    else if (e.MouseShift & CAD_ssDouble)
        CAD_EndDrawingAction();
    else
        CAD_AddPoint((e.MouseShift & CAD_ssCtrl) && !(e.MouseShift & CAD_ssShift) ? PT::pt3PtArcEnd : PT::ptPlusWall);
}

void CAD_DrawMouseMove()
{
    EngineState &e = CAD_Engine();
    // With no figure open, the length and area of the previous one must not remain in the display.
    if (!e.DrawingActive)
        e.DrawingInfo.SegmentLength = e.DrawingInfo.ObjectArea = 0;
    drawingTimer(true);
}

void CAD_EndVertexMove()
{
    EngineState &e = CAD_Engine();
    // editStart has set the sub-state to the kind of table that was hit, so this finds the same
    // table again.
    const DS sub = CAD_State.Draw;
    if (e.VertexMoving) {
        TCAD_BasePtInfoTblRec *tbl = actTable(sub);
        TCAD_CADObjectRec *o = actObject();
        TCAD_CADObjectsRec *d = drawingOf(e.ActLevel);
        if (tbl && o && d && e.HitPoint >= 0 && e.HitPoint < used(*tbl)) {
            TCAD_PtInfoRec &corner = tbl->Points[std::size_t(e.HitPoint)];
            // Snapping follows the order used in insertPoint: the segment angle first, and the
            // point snap when that did not apply.
            corner.Pt = e.MouseWorld;
            if (!CAD_SnapSegmentAngle(*tbl, e.HitPoint))
                corner.Pt = CAD_SnapDrawingPoint(corner, true, true);
            // A copy, so the final position is still at hand after the calls below, which work on
            // the table and may rearrange the points that corner refers to.
            const TCAD_XYRec moved = corner.Pt;
            // A corner that ends exactly where it started, after snapping, causes no new
            // measurement and no save.
            if (moved.X != e.VertexStart.X || moved.Y != e.VertexStart.Y) {
                CAD_CheckWallsForDoublePts(*tbl);
                CAD_ExpandWalls(*tbl, false, *d, e.ActObject);
                if (sub == DS::dsDrawAdd)
                    CAD_CheckMinAndMaxCoords(moved, *d, e.ActObject, true);
                measure(*o, *d);
                e.PaintSuspended = true;
                // Painting resumes at the end of this block, also when the area update or the save
                // throws.
                struct TResume {
                    ~TResume() { CAD_Engine().PaintSuspended = false; }
                } resume;
                drawingChanged(e.ActLevel);
                CAD_UpdateAreaFromDrawing(e.ActLevel);
                CAD_SaveLevelDrawing(e.ActLevel);
            }
            e.DrawingInfo.ObjectArea = o->AreaNetto;
            CAD_ReinitializeCADPtr(d);
        }
        e.DrawingInfo.SegmentLength = 0;
        CAD_ShowSelectedObjectCorners();
        CAD_ShowMarkedObjCorner();
        CAD_HideRubberBands();
        e.FullRepaint = true;
        e.DrawingActive = false;
        e.EditingExistingObject = false;
        CAD_MarkActObject();
        CAD_SetCADStateVars(-1, int(DS::dsNone));
    } else if (e.VertexMovePending) {
        CAD_SetCADStateVars(-1, int(DS::dsNone));
    }
    e.VertexMovePending = e.VertexMoving = false;
}

// ---- opening, adding, closing -------------------------------------------------------------------

bool CAD_BeginDrawingAction()
{
    EngineState &e = CAD_Engine();
    const DS sub = CAD_State.Draw;
    TLevel *level = currentLevel();
    if (!level || !mayEdit(level))
        return false;
    // A cut-out area belongs to the current object of this level.
    if (sub == DS::dsDrawSubtract && (e.ActLevel != level || !actObject()))
        return false;
    // The refusals above come before this line, so a click on a locked or missing level leaves the
    // marking and the shown corners as they were.
    CAD_HideSelectedObjectCorners();
    CAD_HideSelectedObjectAreaMarks();
    CAD_HideMarkedObjCorner();
    e.FullRepaint = true;
    CAD_Repaint(true, QStringLiteral("CAD_BeginDrawingAction"));
    CAD_ResetMarkState();
    CAD_ClearMarked();
    e.DrawingActive = true;
    drawingTimer(true);
    e.ActLevel = level;
    // Pushed before an empty drawing, an object or a table is created, so undo leads back to the
    // level as it was before the click.
    CAD_PushUndoForMarked(level, false, false);
    const std::int32_t current = e.ActObject;
    if (!level->GetDrawing()) {
        CAD_CreateEmptyDrawing(level);
        // Gives ActObject the value it had before CAD_CreateEmptyDrawing, so the choice of the
        // current object does not depend on that call.
        e.ActObject = current;
    }
    TCAD_CADObjectsRec *d = level->GetDrawing();
    if (!d) {
        e.DrawingActive = false;
        return false;
    }
    e.HitPoint = -1;
    switch (sub) {
    case DS::dsDrawAdd:
        e.ActObject = addObject(*d);
        e.InsertAt = -1;
        break;
    case DS::dsDrawSubtract:
        e.ActTable = addTable(actObject()->MinusWalls);
        e.InsertAt = -1;
        break;
    case DS::dsDrawLines:
        // A line may stand without a room: when there is no current object, a new one is made to
        // hold it.
        if (!actObject())
            e.ActObject = addObject(*d);
        e.ActTable = addTable(actObject()->Lines);
        e.InsertAt = -1;
        break;
    default:
        break;
    }
    // The first point is passed as an outline start, and CAD_AddPoint turns it into the start type
    // of the running sub-state. DrawingActive and the table indexes must be set by now, or the
    // point would be dropped.
    CAD_AddPoint(PT::ptPlusWallStart);
    return true;
}

void CAD_AddPoint(PT Type)
{
    const DS sub = CAD_State.Draw;
    TCAD_BasePtInfoTblRec *tbl = actTable(sub);
    if (!tbl || !CAD_Engine().DrawingActive)
        return;
    // Callers use the outline's types, which are translated here: ptPlusWall becomes ptMinusWall
    // in a cut-out and ptLine in a line. Other types, such as the end of an arc, pass through
    // unchanged.
    switch (sub) {
    case DS::dsDrawAdd: insertPoint(*tbl, Type); break;
    case DS::dsDrawSubtract:
        insertPoint(*tbl, Type == PT::ptPlusWallStart ? PT::ptMinusWallStart : Type == PT::ptPlusWall ? PT::ptMinusWall : Type);
        break;
    case DS::dsDrawLines:
        insertPoint(*tbl, Type == PT::ptPlusWallStart ? PT::ptLineStart : Type == PT::ptPlusWall ? PT::ptLine : Type);
        break;
    default: break;
    }
}

void CAD_EndDrawingAction()
{
    EngineState &e = CAD_Engine();
    const DS sub = CAD_State.Draw;
    // The destructor clears the flag on the early returns as well, and on the normal way out after
    // newRoom has read it.
    struct TEditEnd {
        ~TEditEnd() { CAD_Engine().EditingExistingObject = false; }
    } editEnd;
    if (!e.DrawingActive) {
        const GS g = CAD_State.General;
        // With no figure open the call ends the active tool. The range test relies on the order of
        // the enum: the states from gsSetFixPoint to gsScaleByRuler go back to the previous
        // general state, the others just leave their draw sub-state.
        if (g >= GS::gsSetFixPoint && g <= GS::gsScaleByRuler) {
            CAD_SetCADStateVars(int(CAD_State_Previous.General), -1);
            e.FullRepaint = true;
        } else {
            CAD_SetCADStateVars(-1, int(DS::dsNone));
        }
        return;
    }
    TLevel *level = e.ActLevel;
    if (!level) {
        e.DrawingActive = false;
        CAD_SetCADStateVars(-1, int(DS::dsNone));
        return;
    }
    // Double points go before the size check, because a figure that appears to have 3 points may
    // have fewer without them.
    if (TCAD_BasePtInfoTblRec *tbl = actTable(sub))
        CAD_CheckWallsForDoublePts(*tbl);
    if (removeInvalid(sub))
        finishValid(sub);
    // Runs for a discarded figure too, so the level's area agrees with the objects that remain.
    CAD_UpdateAreaFromDrawing(level);
    CAD_IndexLevelDrawing(level);
    e.DrawingActive = false;
    e.DrawingInfo.SegmentLength = e.DrawingInfo.ObjectArea = 0;
    e.ActTable = -1;
    e.InsertAt = -1;
    CAD_HideRubberBands();
    CAD_HideRubberRectangle();
    CAD_ShowSelectedObjectCorners();
    CAD_SetRepaintFlags(POP_Bit(P::POP_DrawClosedObjects));
    drawingChanged(level);
    CAD_SaveLevelDrawing(level);
    if (hasObjects(level) && e.ActObject >= 0)
        CAD_MarkActObject();
    // After a new room with ContinueDrawing the host moves on and the sub-state is left alone,
    // ready for the next room. It is also kept after a new cut-out or line, so another can follow.
    // Edits and other single rooms end in dsNone.
    const bool newRoom = (sub == DS::dsDrawAdd || sub == DS::dsCopyDrawing) && !e.EditingExistingObject;
    if (newRoom && e.ContinueDrawing && hasObjects(level)) {
        if (IDrawingHost *h = host())
            h->SelectNextObject();
    } else if (!((sub == DS::dsDrawSubtract || sub == DS::dsDrawLines) && !e.EditingExistingObject)) {
        CAD_SetCADStateVars(-1, int(DS::dsNone));
    }
}

void CAD_CloseObject()
{
    CAD_EndDrawingAction();
    CAD_SetCADStateVars(-1, -1);
}

void CAD_EndArc()
{
    CAD_AddPoint(PT::pt3PtArcEnd);
    CAD_SetCADStateVars(-1, -1);
}

// One command with three effects, chosen by the state: it removes a point from the open figure,
// takes back the last point of the ruler, or deletes the marked items when no figure is being
// drawn.
void CAD_DeleteLastPoint()
{
    EngineState &e = CAD_Engine();
    const GS g = CAD_State.General;
    const DS sub = CAD_State.Draw;
    if (g == GS::gsDraw && (sub == DS::dsDrawAdd || sub == DS::dsDrawSubtract || sub == DS::dsDrawLines)) {
        TCAD_BasePtInfoTblRec *tbl = e.DrawingActive ? actTable(sub) : nullptr;
        if (tbl && used(*tbl) > 0)
            removePoint(*tbl);
        CAD_SetCADStateVars(-1, -1);
    } else if (g == GS::gsUseRuler || g == GS::gsScaleByRuler) {
        TCAD_BasePtInfoTblRec &ruler = e.Ruler.Points;
        // The ruler keeps its first point: from 3 points two calls lead to 1, and a third call
        // changes nothing.
        if (used(ruler) > 1) {
            ruler.Points.resize(std::size_t(used(ruler) - 1));
            ruler.Count = int(ruler.Points.size());
            e.FullRepaint = true;
        }
    } else if (g == GS::gsDraw && sub == DS::dsNone && e.Selection.FramePresent) {
        CAD_DeleteMarkedItems();
    }
}

// ---- corner edits -------------------------------------------------------------------------------

void CAD_BeginVertexMove()
{
    EngineState &e = CAD_Engine();
    if (!mayEdit(e.ActLevel))
        return;
    TCAD_BasePtInfoTblRec *tbl = actTable(subOfTableKind(e.HitTable));
    if (!tbl || e.HitPoint < 0 || e.HitPoint >= used(*tbl))
        return;
    e.VertexMovePending = e.VertexMoving = true;
    // CAD_EndVertexMove compares the final position with this one to tell a real move from a mere
    // click.
    e.VertexStart = tbl->Points[std::size_t(e.HitPoint)].Pt;
    CAD_HideSelectedObjectAreaMarks();
    editStart(e.HitTable);
}

void CAD_BeginVertexInsert()
{
    EngineState &e = CAD_Engine();
    if (!mayEdit(e.ActLevel) || !actTable(subOfTableKind(e.HitTable)))
        return;
    // The next click inserts after the hit segment's first point (InsertAt, from the edge test).
    e.HitPoint = -1;
    editStart(e.HitTable);
}

void CAD_DeleteHitPoint()
{
    EngineState &e = CAD_Engine();
    if (e.MarkedList.empty())
        return;
    // The first marked entry names the edited object. This comes before the lookups below, since
    // actObject and actTable depend on ActObject.
    e.ActObject = e.MarkedList.front().Index;
    if (CAD_State.Draw != DS::dsNone || e.HitPoint < 0 || !mayEdit(e.ActLevel))
        return;
    const int kind = e.HitTable;
    TCAD_CADObjectRec *o = actObject();
    TCAD_CADObjectsRec *d = drawingOf(e.ActLevel);
    TCAD_BasePtInfoTblRec *tbl = actTable(subOfTableKind(kind));
    if (!o || !d || !tbl || e.HitPoint >= used(*tbl))
        return;
    CAD_PushUndoForMarked(e.ActLevel, false, false);
    // A figure already at its minimum cannot lose a point and remain one, so its whole table goes:
    // deleting a corner of a triangle removes it, while a room with four corners becomes a
    // triangle.
    const int least = kind == 2 ? 2 : 3;
    bool dropTable = used(*tbl) <= least;
    if (!dropTable) {
        const PT firstType = tbl->Points.front().PointType;
        tbl->Points.resize(std::size_t(used(*tbl)));
        tbl->Points.erase(tbl->Points.begin() + e.HitPoint);
        tbl->Count = int(tbl->Points.size());
        CAD_CollapsWalls(*tbl);
        // Counted again, because collapsing the table can leave fewer points than the single
        // deletion did.
        dropTable = used(*tbl) < least;
        if (!dropTable) {
            CAD_ExpandWalls(*tbl, false, *d, e.ActObject);
            // The deleted corner may have been the first one, so the start type is put back on the
            // point that now leads the table.
            if (kind != 2 && used(*tbl) > 0)
                tbl->Points.front().PointType = firstType;
        }
    }
    bool objectDeleted = false;
    if (dropTable) {
        if (kind == 1)
            eraseTable(o->MinusWalls, e.ActTable);
        else if (kind == 2)
            eraseTable(o->Lines, e.ActTable);
        else {
            // o and tbl point into the object erased here. objectDeleted keeps the code below from
            // using them.
            deleteActObject();
            objectDeleted = true;
        }
    }
    CAD_HideMarkedObjCorner();
    if (objectDeleted) {
        CAD_ResetMarkState();
        e.Selection.MarqueeActive = false;
        e.Selection.FramePresent = false;
        CAD_HideRubberBands();
        CAD_HideRubberRectangle();
        CAD_HideSelectedObjectCorners();
        CAD_HideSelectedObjectAreaMarks();
        e.DrawingInfo.ObjectArea = 0;
    } else {
        measure(*o, *d);
        e.DrawingInfo.ObjectArea = o->AreaNetto;
    }
    drawingChanged(e.ActLevel);
    CAD_UpdateAreaFromDrawing(e.ActLevel);
    CAD_SaveLevelDrawing(e.ActLevel);
    // The drawing is fetched anew after the save, so this does not depend on the earlier pointer
    // still being current.
    if (TCAD_CADObjectsRec *now = drawingOf(e.ActLevel))
        CAD_ReinitializeCADPtr(now);
    CAD_IndexLevelDrawing(e.ActLevel);
    e.FullRepaint = true;
    // A mark on the deleted object would refer to an index that is gone or now belongs to another
    // object, so the marking is cleared in that case.
    if (objectDeleted)
        CAD_ClearMarked();
    else
        CAD_MarkActObject();
    e.HitPoint = -1;
}

// ---- copy drawing -------------------------------------------------------------------------------

void CAD_CopyDrawingMouseDown()
{
    EngineState &e = CAD_Engine();
    e.Digitizer.CopyDrawingPoint = e.MouseWorld;
    CAD_HitTest(e.MouseWorld, true);
    // The first hit outline whose level has a drawing is the source. Hits on texts, symbols or
    // empty levels are passed over, and without a match nothing is copied.
    for (const TCAD_SelectionEntry &c : e.CandidateList)
        if (c.Kind == TCAD_ObjType::otWalls && c.Level && hasObjects(c.Level)) {
            CopyDrawingToSelectedRoom(c.Level);
            return;
        }
}

void CopyDrawingToSelectedRoom(TLevel *Source)
{
    EngineState &e = CAD_Engine();
    TLevel *target = currentLevel();
    // The target must still be without objects, so an existing drawing is not overwritten. This
    // also rules out copying a level onto itself.
    if (!Source || !hasObjects(Source) || !target || hasObjects(target) || !mayEdit(target))
        return;
    // Declared after the checks, so a refused copy causes no repaint, while a started one repaints
    // even if it ends with an exception.
    struct TResume {
        ~TResume()
        {
            CAD_Engine().PaintSuspended = false;
            CAD_Engine().FullRepaint = true;
            CAD_Repaint(true, QStringLiteral("CopyDrawingToSelectedRoom"));
        }
    } resume;
    e.ActLevel = target;
    e.PaintSuspended = true;
    CAD_ResetMarkState();
    CAD_ClearMarked();
    CAD_PushUndoForMarked(target, false, false);
    // Without this flag CAD_EndDrawingAction would take its early return, and the copy would be
    // neither measured nor saved.
    e.DrawingActive = true;
    target->UpdateDrawing();
    target->GetLevelDrawing()->SetStrDrawing(Source->GetLevelDrawing()->GetStrDrawing());
    target->SetDrawingDataExist(TDataExistState::deTrue);
    // The first copied object becomes the current one for the closing step; -1 stands for a source
    // string that produced no objects.
    e.ActObject = hasObjects(target) ? 0 : -1;
    CAD_EndDrawingAction();
}

// ---- marking ------------------------------------------------------------------------------------

void CAD_MarkActObject()
{
    EngineState &e = CAD_Engine();
    TCAD_SelectionEntry entry;
    // An existing marking has priority: its first entry becomes the only mark, and the current
    // object is used just when nothing is marked. The entry is copied before CAD_ClearMarked
    // empties the list.
    if (!e.MarkedList.empty()) {
        entry = e.MarkedList.front();
    } else {
        const TCAD_CADObjectRec *o = actObject();
        if (!o)
            return;
        entry.Level = e.ActLevel;
        entry.Kind = TCAD_ObjType::otWalls;
        entry.Index = e.ActObject;
        entry.Area = o->AreaNetto;
        entry.TextIndex = 0;
    }
    CAD_ClearMarked();
    CAD_Mark(entry);
}

bool CAD_IsTooSmallRectangle(const TCAD_BasePtInfoTblRec &Tbl)
{
    // Just a figure of two points is judged as a rectangle, and one side below 3 is enough to
    // reject it: (0, 0) to (500, 2) is too small, (0, 0) to (3, 3) is not.
    if (used(Tbl) != 2)
        return false;
    const TCAD_XYRec &a = Tbl.Points[0].Pt, &b = Tbl.Points[1].Pt;
    return std::fabs(a.X - b.X) < 3 || std::fabs(a.Y - b.Y) < 3;
}

} // namespace kv
