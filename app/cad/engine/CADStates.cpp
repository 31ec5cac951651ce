/*
 * Turns mouse events on the drawing area into actions that depend on the current CAD state, and
 * switches between these states and their cursors. A mouse move refills the candidate list, and
 * the hover tests turn the pointer position into a handle number and a kind of movement. A press
 * reads both to start a marquee, a move, a vertex edit or an assignment; later moves update
 * offsets, factors and angle, and the release applies them. The events share nothing but
 * CAD_Engine(), CAD_State and CAD_State_Previous, so a press works with the candidates of the last
 * hit test. HitHandle is -1 for no hit, 0 to 8 for a frame handle, 9 to move a corner, 10 to
 * delete one and 11 for an edge that takes a new corner.
 */
#include "app/cad/engine/CADStates.h"

#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettingsParts.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <cmath>

namespace kv {

namespace {

using GS = TCAD_GeneralStates;
using DS = TCAD_DrawStates;
using MP = TCAD_MarkPtsType;
using MSR = TCAD_msrActionType;
using OT = TCAD_ObjType;
using P = TCAD_POPSItem;

// The pictures of cursors 5 to 15 with their hot spots.
struct TCursorPicture {
    const char *Name;
    int HotX, HotY;
};
constexpr std::array<TCursorPicture, 11> kCursorPictures{{
    {"CADDrawCursor1", 16, 16}, {"CADDrawCursor2", 16, 16}, {"CADDrawCursor3", 16, 16}, {"CADZoomCursor", 12, 12},
    {"CADPanCursor", 16, 16}, {"CADSelectPtCursor", 1, 1}, {"CADSelectWallCursor", 1, 1}, {"CADRotateCursor", 1, 1},
    {"CADAssignCursor", 1, 1}, {"CADRemoveCursor", 1, 1}, {"CADCantDraw", 16, 16},
}};

// A function-local static delays building the QCursor objects until first use, because Qt needs
// its GUI application object before cursors and pixmaps can be created.
std::array<QCursor, 11> &ownCursors()
{
    static std::array<QCursor, 11> cursors;
    return cursors;
}
bool g_cursorsLoaded = false;
int g_bitmapCursor = crDefault;

IDrawingHost *host() { return CAD_Engine().Host; }

TGridManager *gridManager() { return host() ? host()->GridManager() : nullptr; }

bool assignMode()
{
    IDrawingHost *h = host();
    return h && h->GridAssignModeActive();
}

bool symbolPlacement()
{
    IDrawingHost *h = host();
    return h && h->SymbolPlacementActive();
}

// Relies on the measuring states being consecutive enum values, with gsSetFixPoint first and
// gsScaleByRuler last. A new state placed between them counts as measuring here.
bool measuring(GS State) { return State >= GS::gsSetFixPoint && State <= GS::gsScaleByRuler; }
bool drawingSubState(DS Sub) { return Sub == DS::dsDrawAdd || Sub == DS::dsDrawSubtract || Sub == DS::dsDrawLines; }

void drawingTimer(bool On) { CAD_EnableDrawingTimer(On); }

// Keeps the position both in pixels and in world units. The world value uses the view transform of
// this moment, so comparing it with a stored drag start makes sense as long as the view has not
// changed in between.
void storeMouse(std::uint8_t Button, std::uint8_t Shift, int X, int Y)
{
    EngineState &e = CAD_Engine();
    e.MouseButton = Button;
    e.MouseShift = Shift;
    e.MousePixel = {X, Y};
    e.MouseWorld = {CAD_ScreenToWorldX(X), CAD_ScreenToWorldY(Y)};
}

// Clears the busy flag and refreshes the tool panel's grid information, also when a handler fails.
struct TMouseScope {
    bool RefreshGrid;
    explicit TMouseScope(bool Refresh) : RefreshGrid(Refresh) { CAD_Engine().MouseBusy = true; }
    ~TMouseScope()
    {
        CAD_Engine().MouseBusy = false;
        if (RefreshGrid && host())
            host()->UpdateGridInfo();
    }
};

int drawingCursorOfSetting()
{
    const TCADSettings *cad = CAD_DrawingSettings();
    // Missing settings fall into the default case and give the first drawing cursor, the same as
    // an unknown setting value.
    switch (cad ? cad->GetDrawingCursor() : 0) {
    case 1: return crCADDrawCursor2;
    case 2: return crCADDrawCursor3;
    case 3: return crCross;
    default: return crCADDrawCursor1;
    }
}

// Restores General and Draw together. The saved General is then gsNone, so the same state is not
// restored a second time.
void backToPrevious()
{
    CAD_State = CAD_State_Previous;
    CAD_State_Previous.General = GS::gsNone;
}

// CAD_State_Previous holds a single step: entering a state overwrites what was saved before. It
// must be filled before CAD_State.General changes, and it keeps the Draw sub-state as well.
void enterState(GS Current, GS Wanted)
{
    CAD_State_Previous = CAD_State;
    CAD_State_Previous.General = Current;
    CAD_State.General = Wanted;
}

// Returns nullptr for an entry without a level or drawing, or with an index that no longer fits.
// The result points into the drawing's own object list, so use it before that list is changed.
TCAD_CADObjectRec *markedObject(const TCAD_SelectionEntry &Entry)
{
    TCAD_CADObjectsRec *drawing = Entry.Level && Entry.Level->HasDrawing() ? Entry.Level->GetDrawing() : nullptr;
    if (!drawing || Entry.Index < 0 || Entry.Index >= std::min<int>(drawing->Count, int(drawing->Objects.size())))
        return nullptr;
    return &drawing->Objects[std::size_t(Entry.Index)];
}

// The number of points that may be read: Count can differ from the real size of the vector, and
// the smaller of the two keeps the index in range.
int used(const TCAD_BasePtInfoTblRec &Tbl) { return std::min<int>(Tbl.Count, int(Tbl.Points.size())); }

// The tables of an object in hit order: outline (kind 0), minus walls (1), lines (2).
template <typename F> bool forEachTable(TCAD_CADObjectRec &Object, F &&Visit)
{
    // The walk stops at the first table for which Visit returns true. Where tables overlap, the
    // outline therefore wins over minus walls, and these win over lines.
    if (Visit(Object.Walls, 0, 0))
        return true;
    for (int i = 0; i < int(Object.MinusWalls.size()); ++i)
        if (Visit(Object.MinusWalls[std::size_t(i)], 1, i))
            return true;
    for (int i = 0; i < int(Object.Lines.size()); ++i)
        if (Visit(Object.Lines[std::size_t(i)], 2, i))
            return true;
    return false;
}

// The marked list must not be empty, which CAD_HoverTest ensures by going on only with exactly one
// entry. A hit leaves the corner in HitPoint, its table in HitTable and ActTable, and the object
// in ActObject for the vertex commands.
bool cornerHit()
{
    EngineState &e = CAD_Engine();
    const TCAD_SelectionEntry &entry = e.MarkedList.front();
    if (entry.Kind != OT::otWalls && entry.Kind != OT::otTexts)
        return false;
    TCAD_CADObjectRec *object = markedObject(entry);
    if (!object)
        return false;
    const int tolerance = e.Selection.HitTolerance;
    return forEachTable(*object, [&](const TCAD_BasePtInfoTblRec &Tbl, int Kind, int Index) {
        for (int i = 0; i < used(Tbl); ++i) {
            const TCAD_PtInfoRec &pt = Tbl.Points[std::size_t(i)];
            if (pt.PointType == TCAD_PointType::ptExp)
                continue;
            const QPoint at = CAD_WorldToScreen(pt.Pt);
            // The distance is measured in pixels, so corners are equally easy to hit at every
            // zoom. With a tolerance of 5, a corner at pixel (100, 80) is hit from x 95 to 105 and
            // from y 75 to 85.
            if (std::abs(at.x() - e.MousePixel.x()) <= tolerance && std::abs(at.y() - e.MousePixel.y()) <= tolerance) {
                e.HitPoint = i;
                e.HitTable = std::uint8_t(Kind);
                e.ActObject = entry.Index;
                e.ActTable = Index;
                CAD_SetBitmapCursor(crCADSelectPtCursor);
                return true;
            }
        }
        return false;
    });
}

bool edgeHit()
{
    EngineState &e = CAD_Engine();
    const TCAD_SelectionEntry &entry = e.MarkedList.front();
    if (entry.Kind != OT::otWalls)
        return false;
    TCAD_CADObjectRec *object = markedObject(entry);
    if (!object || e.UnitsPerPixel <= 0)
        return false;
    // Half the width of the hit band in world units: four pixels, but kept between 0.25 and 8
    // units. At 1 unit per pixel t is 4 and r is 5 pixels; at 4 units per pixel t is cut from 16
    // to 8 and r becomes 3. The extra pixel in r keeps the quick box test from being tighter than
    // the band because of rounding.
    const double t = std::clamp(4 * e.UnitsPerPixel, 0.25, 8.0);
    const int r = int(NormRound(t / e.UnitsPerPixel)) + 1;
    return forEachTable(*object, [&](const TCAD_BasePtInfoTblRec &Tbl, int Kind, int Index) {
        const int n = used(Tbl);
        // Outlines and minus walls are closed, so their last edge runs from point n - 1 back to
        // point 0. Lines are open and have one edge fewer. The n >= 2 in the loop keeps a single
        // point from forming an edge with itself.
        const int segments = Kind == 2 ? n - 1 : n;
        for (int i = 0; i < segments && n >= 2; ++i) {
            const TCAD_XYRec a = Tbl.Points[std::size_t(i)].Pt, b = Tbl.Points[std::size_t((i + 1) % n)].Pt;
            const QRect box = QRect(CAD_WorldToScreen(a), CAD_WorldToScreen(b)).normalized().adjusted(-r, -r, r, r);
            if (!box.contains(e.MousePixel))
                continue;
            const double dx = b.X - a.X;
            // A steep edge gets a band widened sideways, a flat one a band widened up and down, so
            // the band does not collapse onto the edge. For the edge (0, 0) to (100, 20) with t =
            // 4 the slope is 0.2, and the band has the corners (0, -4), (100, 16), (100, 24) and
            // (0, 4).
            const bool steep = dx == 0 || std::fabs((b.Y - a.Y) / dx) > 1 || (b.Y - a.Y) / dx <= -1;
            const double sx = steep ? t : 0, sy = steep ? 0 : t;
            TCAD_BasePtInfoTblRec band;
            for (const TCAD_XYRec &c : {TCAD_XYRec{a.X - sx, a.Y - sy}, TCAD_XYRec{b.X - sx, b.Y - sy},
                                        TCAD_XYRec{b.X + sx, b.Y + sy}, TCAD_XYRec{a.X + sx, a.Y + sy}}) {
                TCAD_PtInfoRec p;
                p.Pt = c;
                band.Points.push_back(p);
            }
            band.Count = 4;
            // Even-odd rule: an even number of crossings means the mouse is outside the band, so
            // the search goes on with the next edge.
            if (CAD_CountRayCrossings(band, e.MouseWorld) % 2 == 0)
                continue;
            // Stores the index of the point where the hit edge starts; together with HitTable,
            // ActObject and ActTable it tells the vertex insert where to work.
            e.InsertAt = i;
            e.HitTable = std::uint8_t(Kind);
            e.ActObject = entry.Index;
            e.ActTable = Index;
            CAD_SetBitmapCursor(crCADSelectWallCursor);
            e.HitHandle = 11;
            return true;
        }
        return false;
    });
}

void beginMarquee()
{
    EngineState &e = CAD_Engine();
    // Both corners start at the mouse, which gives an empty rectangle. The marked bounds and the
    // marquee share these two fields, so the old frame is switched off here as its bounds are
    // gone.
    e.Selection.MarkedMin = e.Selection.MarkedMax = e.MouseWorld;
    e.Selection.MarqueeActive = true;
    e.Selection.FramePresent = false;
    e.Selection.MarkPoints = MP::mpNone;
    CAD_SetRepaintFlags(POP_Bit(P::POP_DrawSelectionRect));
}

// Start is stored in every mode, because the mouse up compares it with the release point to
// recognise a plain click. Only stretch and rotate mode arm a drag, and the undo step is pushed at
// the press, before the marked items can change.
void beginMove()
{
    EngineState &e = CAD_Engine();
    TCAD_MovingObjectsRec &m = e.MovingObjects;
    m.Start = e.MouseWorld;
    if (e.Selection.MarkPoints == MP::mpStretch || e.Selection.MarkPoints == MP::mpRotate) {
        m.Pending = 1;
        m.DX = m.DY = 0;
        CAD_PushUndoForMarked(nullptr, true, true);
    }
}

// What a handle or hit starts (step 2 of the select mouse down).
void startByHandle()
{
    EngineState &e = CAD_Engine();
    switch (e.HitHandle) {
    case 9:
        CAD_BeginVertexMove();
        break;
    case 10:
        CAD_DeleteHitPoint();
        break;
    case 11:
        // A new corner needs one definite object, so with several marked items the press on an
        // edge does nothing.
        if (e.MarkedList.size() == 1)
            CAD_BeginVertexInsert();
        break;
    case -1:
        beginMarquee();
        break;
    default:
        beginMove();
        break;
    }
}

bool ask(const char *Caption, const char *Text)
{
    return MessageDlgCaption(ResourceString(Caption), ResourceString(Text), TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
           == TModalResult::mrYes;
}

void assignmentError()
{
    MessageDlgCaption(ResourceString("Assignment Error!"),
                      ResourceString("It's not possible to assign Inactivity through current selected grid type.\r\nPlease select activity status as grid type for this assignment."),
                      TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

// The click on the marked items without modifiers: symbols, patterns or a move.
void clickOnMarked()
{
    EngineState &e = CAD_Engine();
    std::vector<TLevel *> rooms;
    // Adds one entry per marked outline, so a level with two marked objects is in the list twice
    // and also counts twice for the question below.
    for (const TCAD_SelectionEntry &entry : e.MarkedList)
        if (entry.Kind == OT::otWalls && entry.Level)
            rooms.push_back(entry.Level);
    const int n = int(rooms.size());
    // Placing symbols ends the click even when no room is marked, so it never turns into a move.
    // Assign mode below, in contrast, goes on to beginMove when the marking holds no room.
    if (symbolPlacement()) {
        if (n >= 2 && !ask(KV_TR_NOOP("Assign multiple symbols..."), KV_TR_NOOP("Do you want to assign symbols to all marked rooms?")))
            return;
        for (TLevel *room : rooms)
            CAD_PlaceSymbol(room);
        return;
    }
    TGridManager *manager = gridManager();
    if (assignMode() && n > 0) {
        if (n >= 2 && !ask(KV_TR_NOOP("Applying changes ..."), KV_TR_NOOP("Do you want to apply changes to the marked rooms?")))
            return;
        if (manager && manager->InactivityAssignNotAllowed()) {
            assignmentError();
        } else if (manager) {
            for (int i = 0; i < n; ++i)
                manager->ApplyToLevel(rooms[std::size_t(i)], i == n - 1);
        }
        e.FullRepaint = true;
        return;
    }
    beginMove();
}

void selectMouseDown()
{
    EngineState &e = CAD_Engine();
    // The hover tests run again at the press, because the modifier flags stored with it, such as
    // the double-click flag, decide between moving and deleting a corner. Frame handles are tested
    // only when no corner or edge was hit, so corners and edges have priority.
    CAD_HoverTest();
    if (e.HitHandle == -1)
        CAD_HoverHandleTest();
    const bool frame = e.Selection.FramePresent;
    // An edge hit is handled here even if items lie under the mouse. Otherwise the click would go
    // to the item, and an edge of the marked object could not take a new corner.
    if (e.CandidateList.empty() || e.HitHandle == 11) {
        if (frame)
            startByHandle();
        else
            beginMarquee();
        return;
    }
    if (!frame) {
        CAD_MarkItemUnderMouse(0);
        beginMove();
        return;
    }
    // Handles and corners come before the modifier keys, so Shift or Ctrl pressed on a handle
    // affects the drag and does not change the marking.
    if (e.HitHandle >= 0 && e.HitHandle <= 10) {
        startByHandle();
        return;
    }
    if ((e.MouseShift & (CAD_ssShift | CAD_ssCtrl)) && !e.SingleMarkedSection) {
        // Toggles the item: one that is marked already is taken out (mode 2), another one is added
        // (mode 1).
        CAD_MarkItemUnderMouse(CAD_ClickOnMarkedItem() ? 2 : 1);
        // The changed marking may no longer allow the current mode. A locked level rules out
        // stretching, and a symbol or picture rules out rotating; after mpNone the mouse up
        // chooses a mode again if a frame is present.
        if (e.Selection.MarkPoints == MP::mpStretch && CAD_State.General == GS::gsDraw && CAD_MarkedLevelLocked())
            e.Selection.MarkPoints = MP::mpMarked;
        if (e.Selection.MarkPoints == MP::mpRotate && !CAD_MarkedHasNoGraphics())
            e.Selection.MarkPoints = MP::mpNone;
        return;
    }
    if (CAD_ClickOnMarkedItem()) {
        clickOnMarked();
        return;
    }
    CAD_MarkItemUnderMouse(0);
    // Set before beginMove, so this press marks the item without arming a drag. The release at the
    // same point then steps from mpNone to the first mode for the new marking.
    e.Selection.MarkPoints = MP::mpNone;
    beginMove();
}

TSection *singleMarkedSection()
{
    const EngineState &e = CAD_Engine();
    if (!e.SingleMarkedSection)
        return nullptr;
    // Takes the first section entry of the marking. The result is nullptr as well when
    // CAD_ShownSection finds that the section list is not shown.
    for (const TCAD_SelectionEntry &entry : e.MarkedList)
        if (entry.Kind == OT::otSections)
            return CAD_ShownSection(entry.Index);
    return nullptr;
}

// The two marked corners may be in either order, for example after a rectangle drawn from right to
// left, so they are sorted here. World Y grows upwards: Top is the larger value.
void frameBounds(TCAD_MovingObjectsRec &M)
{
    const TCAD_SelectionRec &s = CAD_Engine().Selection;
    M.Top = std::max(s.MarkedMin.Y, s.MarkedMax.Y);
    M.Bottom = std::min(s.MarkedMin.Y, s.MarkedMax.Y);
    M.Left = std::min(s.MarkedMin.X, s.MarkedMax.X);
    M.Right = std::max(s.MarkedMin.X, s.MarkedMax.X);
}

void selectMouseMove()
{
    EngineState &e = CAD_Engine();
    TCAD_MovingObjectsRec &m = e.MovingObjects;
    // With the left button held the hover tests are skipped; otherwise handle, kind and cursor
    // would change in the middle of a drag when the mouse passes something else.
    if (!(e.MouseShift & CAD_ssLeft)) {
        CAD_HoverTest();
        if (e.HitHandle == -1)
            CAD_HoverHandleTest();
    }
    if (e.Selection.MarqueeActive) {
        e.Selection.MarkedMax = e.MouseWorld;
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawSelectionRect));
        drawingTimer(true);
    }
    if (m.Pending) {
        m.DX = e.MouseWorld.X - m.Start.X;
        m.DY = e.MouseWorld.Y - m.Start.Y;
        // The drag starts beyond three pixels in one direction, so a slightly unsteady click moves
        // nothing. At 2 units per pixel the mouse has to travel more than 6 world units.
        if (std::fabs(m.DX) > 3 * e.UnitsPerPixel || std::fabs(m.DY) > 3 * e.UnitsPerPixel) {
            m.Moving = 1;
            m.Pending = 0;
        }
    }
    if (m.Moving) {
        m.DX = e.MouseWorld.X - m.Start.X;
        m.DY = e.MouseWorld.Y - m.Start.Y;
        // The frame is read anew at each step and the factors and angle are reset, so the values
        // follow from the drag start and the present mouse position and do not add up from event
        // to event.
        frameBounds(m);
        m.ScaleX = m.ScaleY = 1.0;
        m.Angle = 0;
        switch (m.Kind) {
        case MSR::msrMove:
            // Ctrl limits the move to the axis with the larger offset: DX 30 and DY 12 become 30
            // and 0. With equal offsets the X direction stays.
            if (e.MouseShift & CAD_ssCtrl) {
                if (std::fabs(m.DX) < std::fabs(m.DY))
                    m.DX = 0;
                else
                    m.DY = 0;
            }
            break;
        case MSR::msrStretch:
            CAD_StretchFactors(m.Handle, m.Right - m.Left, m.Top - m.Bottom, m.DX, m.DY, e.MouseShift, m.ScaleX, m.ScaleY);
            break;
        case MSR::msrRotate:
            m.CentreX = (m.Left + m.Right) / 2;
            m.CentreY = (m.Bottom + m.Top) / 2;
            m.Angle = CAD_RotationAngle(m.CentreX, m.CentreY, m.Start, e.MouseWorld, e.MouseShift);
            break;
        case MSR::msrNone:
            break;
        }
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawMovingObjects));
        drawingTimer(true);
    }
    // The flag is cleared whether or not a corner was hit, so this start is tried once for each
    // time the flag is set.
    if (e.VertexMovePending) {
        if (e.HitPoint >= 0) {
            CAD_BeginVertexMove();
            e.VertexMoving = true;
        }
        e.VertexMovePending = false;
    }
}

// Moves on to the next mode after a click without a drag. For an unlocked room in draw state with
// write permission, the clicks give mpStretch, then mpRotate, then mpStretch again. A marking with
// symbols or pictures stays at mpStretch, and a locked one ends at mpMarked.
void stepMarkPoints()
{
    EngineState &e = CAD_Engine();
    MP &mode = e.Selection.MarkPoints;
    const bool draw = CAD_State.General == GS::gsDraw;
    const bool locked = CAD_MarkedLevelLocked();
    switch (mode) {
    case MP::mpNone:
        mode = draw && CAD_CanEditDrawing() && !locked ? MP::mpStretch : MP::mpMarked;
        break;
    case MP::mpMarked:
        if (CAD_CanEditDrawing() && ((draw && !locked) || (CAD_State.General == GS::gsSelect && e.SingleMarkedSection)))
            mode = MP::mpStretch;
        break;
    case MP::mpStretch:
        if (locked)
            mode = MP::mpMarked;
        else if (CAD_MarkedHasNoGraphics())
            mode = MP::mpRotate;
        break;
    case MP::mpRotate:
        mode = MP::mpStretch;
        break;
    }
}

void selectMouseUp()
{
    EngineState &e = CAD_Engine();
    TCAD_SelectionRec &s = e.Selection;
    TCAD_MovingObjectsRec &m = e.MovingObjects;
    if (s.MarqueeActive) {
        // The second corner must take the release point before the rectangle is evaluated. The
        // marquee flag is dropped only after the marking is done.
        s.MarkedMax = e.MouseWorld;
        CAD_MarkByRectangle(false);
        s.MarqueeActive = false;
        CAD_ClearRepaintFlags(POP_Bit(P::POP_DrawSelectionRect));
    }
    // A drag that ends with both offsets at zero changes nothing. A release that stayed within the
    // three-pixel threshold but not on the exact start point neither transforms nor changes the
    // mode.
    if (m.Moving && (m.DX != 0 || m.DY != 0))
        CAD_TransformMarkedItems();
    else if (!m.Moving && e.MouseWorld == m.Start)
        stepMarkPoints();
    // Cleared after the decision above, which still needs Moving, and before the next press can
    // arm a new drag.
    m.Pending = m.Moving = 0;
    CAD_ClearRepaintFlags(POP_Bit(P::POP_DrawMovingObjects));
    if (s.FramePresent) {
        if (s.MarkPoints == MP::mpNone)
            s.MarkPoints = CAD_State.General == GS::gsDraw && CAD_CanEditDrawing() && !CAD_MarkedLevelLocked() ? MP::mpStretch
                                                                                                         : MP::mpMarked;
        if (!s.SelectedAreaMarksShown)
            CAD_SetRepaintFlags(POP_Bit(P::POP_DrawSelectedObjectAreaMarks));
        if (!s.SelectedCornersShown && !e.VertexMoving)
            CAD_SetRepaintFlags(POP_Bit(P::POP_DrawSelectedObjectCorners));
    } else {
        s.MarkPoints = MP::mpNone;
    }
    e.FullRepaint = true;
    drawingTimer(false);
}

} // namespace

// ---- cursors ------------------------------------------------------------------------------------

void CAD_LoadCursors()
{
    // Runs on the first request for one of these cursors. A picture that cannot be loaded is
    // replaced by a cross, so the array holds a usable cursor in every slot.
    if (g_cursorsLoaded)
        return;
    for (std::size_t i = 0; i < kCursorPictures.size(); ++i) {
        const TCursorPicture &picture = kCursorPictures[i];
        const QPixmap pixmap(QStringLiteral(":/kalvora/cad/cursors/%1.xpm").arg(QLatin1String(picture.Name)));
        ownCursors()[i] = pixmap.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pixmap, picture.HotX, picture.HotY);
    }
    g_cursorsLoaded = true;
}

QCursor CAD_CursorOf(int Id)
{
    // The ids must stay consecutive and in the order of kCursorPictures, because the difference is
    // used as the index: id 8 minus 5 gives 3, the zoom cursor.
    if (Id >= crCADDrawCursor1 && Id <= crCADCantDraw) {
        CAD_LoadCursors();
        return ownCursors()[std::size_t(Id - crCADDrawCursor1)];
    }
    switch (Id) {
    case crCross: return QCursor(Qt::CrossCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crHourGlass: return QCursor(Qt::WaitCursor);
    case crMultiDrag: return QCursor(Qt::DragCopyCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

void CAD_SetBitmapCursor(int Id)
{
    // The id is remembered even without a viewport, so CAD_BitmapCursor still reports the cursor
    // asked for last.
    g_bitmapCursor = Id;
    if (QWidget *viewport = CAD_Engine().Viewport)
        viewport->setCursor(CAD_CursorOf(Id));
}

int CAD_BitmapCursor() { return g_bitmapCursor; }

// ---- states -------------------------------------------------------------------------------------

void CAD_SetCADStateVars(int General, int Sub)
{
    EngineState &e = CAD_Engine();
    // Timer, digitizer input and drawing cross are switched off first; the branches below turn on
    // again what the new state needs, so nothing is left over from the old one.
    drawingTimer(false);
    e.Digitizer.InputOn = false;
    CAD_ClearRepaintFlags(POP_Bit(P::POP_DrawRefPoint) | POP_Bit(P::POP_DrawDrawingCross));
    if (General != -1) {
        const GS g = GS(General), c = CAD_State.General;
        const bool cMeasure = c >= GS::gsCalcScale && c <= GS::gsScaleByRuler;
        // Measuring tools work as toggles: choosing the active one again returns to the state
        // before it, while changing from one to another replaces General alone. From gsDraw,
        // gsSetFixPoint saves gsDraw, gsSetCalibration keeps that saved state, and
        // gsSetCalibration once more leads back to gsDraw.
        if (g == GS::gsSetFixPoint) {
            if (c == GS::gsSetFixPoint)
                backToPrevious();
            else if (c >= GS::gsSetCalibration && c <= GS::gsScaleByRuler)
                CAD_State.General = g;
            else
                enterState(c, g);
        } else if (g == GS::gsSetCalibration) {
            if (c == GS::gsSetCalibration)
                backToPrevious();
            else if (c == GS::gsSetFixPoint || cMeasure)
                CAD_State.General = g;
            else
                enterState(c, g);
        } else if (g >= GS::gsCalcScale && g <= GS::gsScaleByRuler) {
            // The states from gsCalcScale to gsScaleByRuler act as one tool here: choosing one of
            // them while another of them is active also goes back to the previous state.
            if (c == GS::gsSetFixPoint || c == GS::gsSetCalibration)
                CAD_State.General = g;
            else if (cMeasure)
                backToPrevious();
            else
                enterState(c, g);
        } else {
            enterState(c, g);
        }
    }
    // Written after General, so that an explicit sub-state overrides the one restored by
    // backToPrevious, and enterState still saves the old one.
    if (Sub != -1)
        CAD_State.Draw = DS(Sub);
    CAD_SetCursorByState();
    const GS state = CAD_State.General;
    // Outside the draw state the stretch and rotate handles are withdrawn, but the items stay
    // marked.
    if (state == GS::gsSelect) {
        if (e.Selection.MarkPoints == MP::mpStretch || e.Selection.MarkPoints == MP::mpRotate)
            e.Selection.MarkPoints = MP::mpMarked;
    } else if (state == GS::gsDraw) {
        const DS sub = CAD_State.Draw;
        if (sub == DS::dsNone) {
            CAD_ClearRepaintFlags(POP_Bit(P::POP_DrawDrawingCross));
            e.DrawingActive = false;
            e.DrawingInfo.SegmentLength = e.DrawingInfo.ObjectArea = 0;
        } else if (drawingSubState(sub)) {
            CAD_SetRepaintFlags(POP_Bit(P::POP_DrawDrawingCross));
            e.Digitizer.InputOn = true;
            drawingTimer(true);
        } else if (sub == DS::dsRulerAtoB) {
            e.Digitizer.InputOn = true;
            drawingTimer(true);
        }
    } else if (measuring(state)) {
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawDrawingCross));
        e.Digitizer.InputOn = true;
        drawingTimer(true);
    }
    // Must follow CAD_SetCursorByState, since assigning and symbol placement replace the cursor of
    // the state.
    if (assignMode()) {
        TGridManager *manager = gridManager();
        CAD_SetBitmapCursor(manager && manager->RemoveMode ? crCADRemoveCursor : crCADAssignCursor);
    } else if (symbolPlacement()) {
        CAD_SetBitmapCursor(crCADAssignCursor);
    }
    e.FullRepaint = true;
    CAD_Repaint(false, QStringLiteral("CAD_SetCADStateVars"));
}

void CAD_SetCursorByState()
{
    switch (CAD_State.General) {
    case GS::gsNone:
    case GS::gsSelect: CAD_SetBitmapCursor(crArrow); break;
    case GS::gsDraw:
        switch (CAD_State.Draw) {
        case DS::dsNone: CAD_SetBitmapCursor(crArrow); break;
        case DS::dsDrawAdd:
        case DS::dsDrawSubtract:
        case DS::dsDrawLines: CAD_SetBitmapCursor(drawingCursorOfSetting()); break;
        case DS::dsRulerAtoB: CAD_SetBitmapCursor(crCross); break;
        case DS::dsCopyDrawing: CAD_SetBitmapCursor(crMultiDrag); break;
        default: break;
        }
        break;
    case GS::gsPan: CAD_SetBitmapCursor(crCADPanCursor); break;
    case GS::gsZoom: CAD_SetBitmapCursor(crCADZoomCursor); break;
    default: CAD_SetBitmapCursor(crCross); break;
    }
}

// ---- mouse dispatch -----------------------------------------------------------------------------

void CAD_BitmapMouseDown(TCAD_MouseButton Button, std::uint8_t Shift, int X, int Y)
{
    // Created before the button test, so the grid information is refreshed for the other buttons
    // too, although their press does nothing else.
    const TMouseScope scope(true);
    if (Button != TCAD_MouseButton::mbLeft)
        return;
    storeMouse(std::uint8_t(Button), Shift, X, Y);
    switch (CAD_State.General) {
    case GS::gsSelect: selectMouseDown(); break;
    case GS::gsDraw:
        if (drawingSubState(CAD_State.Draw))
            CAD_DrawMouseDown();
        else if (CAD_State.Draw == DS::dsCopyDrawing)
            CAD_CopyDrawingMouseDown();
        else
            selectMouseDown();
        break;
    case GS::gsPan: CAD_BeginPan(); break;
    case GS::gsZoom: CAD_BeginZoomBox(); break;
    case GS::gsNone: break;
    // The states left over here are the measuring ones, which take the press as a measured point.
    default: CAD_MeasuringClick(); break;
    }
    CAD_Repaint(false, QStringLiteral("TMainFormCAD_BitmapMouseDown"));
}

void CAD_BitmapMouseUp(TCAD_MouseButton Button, std::uint8_t Shift, int X, int Y)
{
    const TMouseScope scope(true);
    storeMouse(std::uint8_t(Button), Shift, X, Y);
    switch (CAD_State.General) {
    case GS::gsSelect: selectMouseUp(); break;
    case GS::gsDraw:
        if (drawingSubState(CAD_State.Draw))
            CAD_EndVertexMove();
        else if (CAD_State.Draw != DS::dsCopyDrawing)
            selectMouseUp();
        break;
    case GS::gsPan: CAD_EndPan(); break;
    case GS::gsZoom: CAD_EndZoomBox(); break;
    default: break;
    }
    CAD_Repaint(false, QStringLiteral("TMainFormCAD_BitmapMouseUp"));
}

void CAD_BitmapMouseMove(std::uint8_t Shift, int X, int Y)
{
    EngineState &e = CAD_Engine();
    // Drops moves that arrive while another mouse handler is still running, for instance if a
    // question box within a click lets events through; they would otherwise change the mouse
    // position and candidates that handler is using.
    if (e.MouseBusy)
        return;
    const TMouseScope scope(false);
    // A move has no button of its own, so the one from the last press or release is kept.
    storeMouse(e.MouseButton, Shift, X, Y);
    // Has to come before the dispatch, because hovering and the next press read the candidate list
    // filled here.
    CAD_HitTest(e.MouseWorld, true);
    switch (CAD_State.General) {
    case GS::gsSelect: selectMouseMove(); break;
    case GS::gsDraw:
        if (drawingSubState(CAD_State.Draw) || CAD_State.Draw == DS::dsRulerAtoB)
            CAD_DrawMouseMove();
        else if (CAD_State.Draw != DS::dsCopyDrawing)
            selectMouseMove();
        break;
    case GS::gsPan: CAD_PanMouseMove(); break;
    case GS::gsZoom: CAD_ZoomBoxMouseMove(); break;
    default: break;
    }
    CAD_Repaint(false, QStringLiteral("TMainFormCAD_BitmapMouseMove"));
}

void CAD_BitmapDblClick()
{
    if (CAD_State.General == GS::gsDraw)
        drawingTimer(true);
}

void CAD_CancelCurrentAction()
{
    const GS state = CAD_State.General;
    if (state == GS::gsDraw && drawingSubState(CAD_State.Draw))
        CAD_EndDrawingAction();
    else if ((state == GS::gsDraw && CAD_State.Draw == DS::dsCopyDrawing) || measuring(state))
        CAD_SetCADStateVars(int(CAD_State_Previous.General), -1);
}

// ---- hover and handles --------------------------------------------------------------------------

void CAD_HoverTest()
{
    EngineState &e = CAD_Engine();
    // Reset before the early return: while assigning or placing symbols no handle is found, and a
    // press always goes to the item under the mouse.
    e.HitHandle = -1;
    if (assignMode() || symbolPlacement())
        return;
    CAD_SetBitmapCursor(crArrow);
    CAD_ClearRepaintFlags(POP_Bit(P::POP_DrawMarkedObjCorner));
    if (CAD_State.General != GS::gsDraw || e.MarkedList.size() != 1)
        return;
    bool hit = false;
    if (cornerHit()) {
        // The double-click flag turns the same corner from one to be moved (9) into one to be
        // deleted (10).
        e.HitHandle = (e.MouseShift & CAD_ssDouble) ? 10 : 9;
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawMarkedObjCorner));
        hit = true;
    } else {
        hit = edgeHit();
    }
    if (!hit)
        return;
    TLevel *level = e.MarkedList.front().Level;
    // A lock on the level or one of its parents takes the hit back, so corners and edges of locked
    // rooms cannot be edited. ActLevel changes only for an unlocked level.
    if (level && level->LockStateSelfOrParent()) {
        CAD_SetBitmapCursor(crArrow);
        e.HitHandle = -1;
        CAD_ClearRepaintFlags(POP_Bit(P::POP_DrawMarkedObjCorner));
    } else {
        e.ActLevel = level;
    }
}

void CAD_HoverHandleTest()
{
    EngineState &e = CAD_Engine();
    if (assignMode() || symbolPlacement())
        return;
    CAD_SetBitmapCursor(crArrow);
    TCAD_MovingObjectsRec &m = e.MovingObjects;
    const MP mode = e.Selection.MarkPoints;
    const bool marking = mode == MP::mpNone || mode == MP::mpMarked;
    // The default for a press inside the frame but away from the handles: it moves the marked
    // items in stretch and rotate mode and does nothing in the others.
    m.Kind = marking ? MSR::msrNone : MSR::msrMove;
    if (!e.Selection.FramePresent)
        return;
    CAD_UpdateFrameHandles();
    for (int i = 0; i < 9; ++i) {
        // A single section is scaled equally in both directions, so the side handles 4 to 7 are
        // left out for it.
        if (e.SingleMarkedSection && i >= 4 && i <= 7)
            continue;
        // Handles 0 to 3 are the corners, counter-clockwise from top left, then follow top (4),
        // bottom (5), left (6), right (7) and the centre (8). CAD_StretchFactors relies on the
        // same numbering.
        const QPoint &h = e.Selection.Handles[std::size_t(i)];
        if (std::abs(h.x() - e.MousePixel.x()) > 4 || std::abs(h.y() - e.MousePixel.y()) > 4)
            continue;
        if (marking) {
            m.Kind = MSR::msrNone;
        } else if (i == 8) {
            m.Kind = MSR::msrMove;
            CAD_SetBitmapCursor(crSizeAll);
        } else if (mode == MP::mpStretch) {
            m.Kind = MSR::msrStretch;
            CAD_SetBitmapCursor(i == 0 || i == 2 ? crSizeNWSE : i == 1 || i == 3 ? crSizeNESW : i <= 5 ? crSizeNS : crSizeWE);
        } else if (i <= 3) {
            m.Kind = MSR::msrRotate;
            CAD_SetBitmapCursor(crCADRotateCursor);
        } else {
            m.Kind = MSR::msrNone;
        }
        m.Handle = i;
        e.HitHandle = i;
        return;
    }
}

// ---- marking by click ---------------------------------------------------------------------------

bool CAD_ClickOnMarkedItem()
{
    const EngineState &e = CAD_Engine();
    if (e.CandidateList.empty())
        return false;
    const TCAD_SelectionRec &s = e.Selection;
    const double left = std::min(s.MarkedMin.X, s.MarkedMax.X), right = std::max(s.MarkedMin.X, s.MarkedMax.X);
    const double bottom = std::min(s.MarkedMin.Y, s.MarkedMax.Y), top = std::max(s.MarkedMin.Y, s.MarkedMax.Y);
    const TCAD_XYRec &p = e.MouseWorld;
    // The click must lie inside the marked bounds, and the first candidate must equal a marked
    // entry in level, index, kind and text index. A marked item hidden behind another first
    // candidate therefore does not count.
    if (p.X < left || p.X > right || p.Y < bottom || p.Y > top)
        return false;
    const TCAD_SelectionEntry &c = e.CandidateList.front();
    for (const TCAD_SelectionEntry &m : e.MarkedList)
        if (m.Level == c.Level && m.Index == c.Index && m.Kind == c.Kind && m.TextIndex == c.TextIndex)
            return true;
    return false;
}

void CAD_MarkItemUnderMouse(int Mode)
{
    EngineState &e = CAD_Engine();
    // Mode 0 replaces the marking, 1 adds and 2 removes. Mode 0 clears before the candidates are
    // checked, so the old marking is gone even when nothing lies under the mouse.
    if (Mode == 0)
        CAD_ClearMarked();
    if (e.CandidateList.empty())
        return;
    TCAD_SelectionEntry item = e.CandidateList.front();
    const bool assigning = assignMode();
    // Grid patterns belong to rooms, so the first room outline is taken even if a text or symbol
    // is ahead of it in the list. Without a room the first candidate remains.
    if (assigning)
        for (const TCAD_SelectionEntry &c : e.CandidateList)
            if (c.Kind == OT::otWalls && c.Level) {
                item = c;
                break;
            }
    if (symbolPlacement())
        for (const TCAD_SelectionEntry &c : e.CandidateList)
            if (c.Kind == OT::otWalls && c.Level) {
                CAD_PlaceSymbol(c.Level);
                break;
            }
    if (item.Kind == OT::otSections) {
        if (host())
            host()->SelectSection(CAD_ShownSection(item.Index));
    } else {
        if (assigning && item.Level) {
            TGridManager *manager = gridManager();
            if (manager && manager->InactivityAssignNotAllowed())
                assignmentError();
            else if (manager)
                manager->ApplyToLevel(item.Level, true);
        }
        // Adding with Shift or Ctrl mirrors itself while marking.
        if (Mode != 1)
            CAD_SyncTreeSelection(item.Level, Mode == 0 ? 0 : 2);
        e.ActLevel = item.Level;
    }
    // In the draw state a section is selected through the host but is not entered into the marked
    // list.
    if (!(item.Kind == OT::otSections && CAD_State.General == GS::gsDraw)) {
        if (Mode == 2)
            CAD_Unmark(item, false);
        else
            CAD_Mark(item);
    }
    e.FullRepaint = true;
}

// ---- questions on the marking -------------------------------------------------------------------

int CAD_SelectedLevelGraphicsIndex()
{
    const EngineState &e = CAD_Engine();
    if (e.MarkedList.size() != 1)
        return -1;
    const TCAD_SelectionEntry &entry = e.MarkedList.front();
    return entry.Kind == OT::otSymbols || entry.Kind == OT::otLevelGraphics ? entry.Index : -1;
}

bool CAD_CanEditDrawing() { return TUserRights::MayWrite(TRightArea::raCADDrawing); }

// One locked level, itself or through a parent, is enough to lock the whole marking. An empty
// marking counts as unlocked.
bool CAD_MarkedLevelLocked()
{
    for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        if (entry.Level && entry.Level->LockStateSelfOrParent())
            return true;
    return false;
}

// Also true for an empty marking, so a caller that needs a marked item has to check that
// separately.
bool CAD_MarkedHasNoGraphics()
{
    for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        if (entry.Kind == OT::otSymbols || entry.Kind == OT::otLevelGraphics)
            return false;
    return true;
}

// ---- drag rounding ------------------------------------------------------------------------------

void CAD_StretchFactors(int Handle, double Width, double Height, double DX, double DY, std::uint8_t Shift, double &ScaleX,
                        double &ScaleY)
{
    // A frame without width or height (a vertical line, a point) keeps its factor along that side:
    // dividing by the zero extent would make it infinite or undefined.
    ScaleX = ScaleY = 1.0;
    // The dragged side moves while the opposite one stays. At height 200 and DY 50, a top handle
    // gives 250 / 200 = 1.25 and a bottom handle 150 / 200 = 0.75. Dragging beyond the opposite
    // side makes the factor negative.
    if (Height != 0) {
        if (Handle == 0 || Handle == 3 || Handle == 4)
            ScaleY = (Height + DY) / Height;
        else if (Handle == 1 || Handle == 2 || Handle == 5)
            ScaleY = (Height - DY) / Height;
    }
    if (Width != 0) {
        if (Handle == 0 || Handle == 1 || Handle == 6)
            ScaleX = (Width - DX) / Width;
        else if (Handle == 2 || Handle == 3 || Handle == 7)
            ScaleX = (Width + DX) / Width;
    }
    // Rounds a factor to whole multiples of Percent percent: 1.23456 with 0.1 gives 1234.56,
    // rounded 1235, and so 1.235.
    const auto steps = [](double S, double Percent) { return double(NormRound(S * 100 / Percent)) * Percent / 100; };
    ScaleX = steps(ScaleX, 0.1);
    ScaleY = steps(ScaleY, 0.1);
    const TSection *section = singleMarkedSection();
    const bool single = CAD_Engine().SingleMarkedSection;
    if ((Shift & CAD_ssShift) || single) {
        // A section that is missing or has no positive scale yields 0, which selects the 5 percent
        // steps and avoids a division by zero below.
        const double scale = section && section->GetScale() > 0 ? section->GetScale() : 0;
        // Chooses the step so that scale times factor is a multiple of 25. For a scale of 200 the
        // step is 12.5 percent: a factor of 1.3 gives 10.4 steps, rounded 10, hence 1.25 and a
        // scale of 250. The lower limit 50 / 200 = 0.25 keeps the scale from falling below 50.
        const double q = single && scale > 0 ? 25 / scale * 100 : 5;
        ScaleX = steps(ScaleX, q);
        ScaleY = steps(ScaleY, q);
        if (single && scale > 0) {
            ScaleX = std::max(ScaleX, 50 / scale);
            ScaleY = std::max(ScaleY, 50 / scale);
        }
    }
    if ((Shift & CAD_ssCtrl) || single) {
        // The factor with the larger magnitude wins and keeps its sign: 1.2 and -1.5 both become
        // -1.5. As this follows the rounding, the common factor is still a whole number of steps.
        const double larger = std::fabs(ScaleX) >= std::fabs(ScaleY) ? ScaleX : ScaleY;
        ScaleX = ScaleY = larger;
    }
}

double CAD_RotationAngle(double CentreX, double CentreY, const TCAD_XYRec &Start, const TCAD_XYRec &Mouse, std::uint8_t Shift)
{
    // The turn is the difference between the directions from the centre to the mouse and to the
    // start point, so it begins at 0 wherever the handle was grabbed.
    const double angle = CalcAngle(CentreX, CentreY, Mouse.X, Mouse.Y) - CalcAngle(CentreX, CentreY, Start.X, Start.Y);
    double rounded = double(NormRound(angle * 10)) / 10;
    const bool single = CAD_Engine().SingleMarkedSection;
    if ((Shift & CAD_ssCtrl) || single) {
        // Ctrl snaps to steps of 5, a single section to steps of 90 even without Ctrl. A
        // difference of 47.26 is first rounded to 47.3, then to 45 with Ctrl or to 90 for a
        // section.
        const double step = single ? 90 : 5;
        rounded = double(NormRound(rounded / step)) * step;
    }
    return rounded;
}

} // namespace kv
