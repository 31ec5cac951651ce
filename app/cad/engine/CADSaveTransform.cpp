/*
 * Applies the pending move, stretch or turn held in the engine's MovingObjects to the marked items
 * and stores the levels it changed. CAD_StretchMarkedObjects fills that record itself and hands
 * over to CAD_TransformMarkedItems, which takes the undo step first, then walks a copy of the
 * marked list and picks a helper by the kind of each entry. Rooms and texts end in
 * CAD_SaveLevelDrawing; sections and graphics confirm their commands on their own. The writes
 * share one transaction scope, and scope guards undo the temporary engine state when an exception
 * cuts the run short.
 */
#include "app/cad/engine/CADSaveTransform.h"

#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADGuideLines.h"
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Levels.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>

namespace kv {

namespace {

using OT = TCAD_ObjType;
using MSR = TCAD_msrActionType;

// Called last in CAD_SaveLevelDrawing, once the level is written and its properties are refreshed;
// an empty function means nobody listens.
std::function<void(TLevel *)> g_saveObserver;

// Looks the collector up on each call instead of keeping it. Without one, BeginTransaction reports
// false, so the scope that asked does not try to end anything.
class TCollectorTransactions : public ICADTransactionPort {
public:
    bool BeginTransaction() override
    {
        ICollector *collector = TCollectorFactory::Existing();
        return collector && collector->BeginTransaction();
    }
    void EndTransaction() override
    {
        if (ICollector *collector = TCollectorFactory::Existing())
            collector->EndTransaction();
    }
};

TCollectorTransactions g_collectorTransactions;
// Not owned. Null selects the collector-based port above.
ICADTransactionPort *g_transactions = nullptr;

// Count and the vector's size are separate values, so loops run to the smaller: a Count of 5 over
// 3 points gives 3, a negative Count gives 0. The two helpers below do the same for objects and
// texts.
int used(const TCAD_BasePtInfoTblRec &Tbl) { return std::clamp<int>(Tbl.Count, 0, int(Tbl.Points.size())); }
int objectCount(const TCAD_CADObjectsRec &Drawing) { return std::clamp<int>(Drawing.Count, 0, int(Drawing.Objects.size())); }
int textCount(const TCAD_TextsRec &Texts) { return std::clamp<int>(Texts.Count, 0, int(Texts.Texts.size())); }

void transformTable(TCAD_BasePtInfoTblRec &Tbl)
{
    for (int i = 0; i < used(Tbl); ++i)
        Tbl.Points[std::size_t(i)].Pt = CAD_TransformMovingPoint(Tbl.Points[std::size_t(i)].Pt);
}

// Arcs are kept as their defining points while they move and drawn out again afterwards.
void transformWalls(TCAD_BasePtInfoTblRec &Tbl, TCAD_CADObjectsRec &Drawing, int Index)
{
    CAD_CollapsWalls(Tbl);
    transformTable(Tbl);
    CAD_ExpandWalls(Tbl, false, Drawing, Index);
}

// Returns null when the entry has no level, the level has no drawing or the index is out of range.
// Drawing is set even when only the index fails. The pointer reaches into the Objects vector, so
// it holds only until that vector is resized.
TCAD_CADObjectRec *objectOf(const TCAD_SelectionEntry &Entry, TCAD_CADObjectsRec *&Drawing)
{
    Drawing = Entry.Level ? Entry.Level->GetDrawing() : nullptr;
    if (!Drawing || Entry.Index < 0 || Entry.Index >= objectCount(*Drawing))
        return nullptr;
    return &Drawing->Objects[std::size_t(Entry.Index)];
}

// Asks the engine's live list, not the copy being walked. It keeps a text from being transformed a
// second time when its room or its text group is marked as well.
bool isMarked(OT Kind, const TLevel *Level, int Index)
{
    return std::any_of(CAD_Engine().MarkedList.begin(), CAD_Engine().MarkedList.end(), [&](const TCAD_SelectionEntry &m) {
        return m.Kind == Kind && m.Level == Level && m.Index == Index;
    });
}

// The scale of the smaller magnitude: texts shrink with the narrower side of a stretch.
double textFactor(const TCAD_MovingObjectsRec &M) { return std::fabs(M.ScaleX) < std::fabs(M.ScaleY) ? M.ScaleX : M.ScaleY; }

// A stretched or turned text: its first box corner, taken back into the object's unturned frame,
// transformed, becomes its new place relative to the anchor.
void transformText(TCAD_TxtRec &Text, const TCAD_CADObjectRec &Object, const TCAD_MovingObjectsRec &M)
{
    // Font sizes stay whole numbers: size 10 under scales 2 and 1.24 takes the factor 1.24, gives
    // 12.4 and is stored as 12.
    if (M.Kind == MSR::msrStretch)
        Text.FontSize = double(NormRound(Text.FontSize * textFactor(M)));
    // The corner comes from the outline last worked out for display; a text without one keeps its
    // offsets and changes only in size or angle.
    if (used(Text.Display.Outline) > 0) {
        const TCAD_XYRec &anchor = Object.Texts.Anchor.Pt;
        TCAD_XYRec p = Text.Display.Outline.Points[0].Pt;
        const double angle = Object.StretchRotate.Rotation;
        if (angle != 0) {
            // The copy keeps the input coordinates, because CAD_RotatePoint writes its result into
            // p.
            const TCAD_XYRec turned = p;
            CAD_RotatePoint(p.X, p.Y, anchor.X, anchor.Y, turned.X, turned.Y, -angle);
        }
        p = CAD_TransformMovingPoint(p);
        // X runs right and Y runs down from the anchor, while drawing points have Y up. With the
        // anchor at (100, 100), a corner at (120, 80) is stored as (20, 20).
        Text.Pos.Pt.X = p.X - anchor.X;
        Text.Pos.Pt.Y = anchor.Y - p.Y;
    }
    if (M.Kind == MSR::msrRotate)
        Text.StretchRotate.Rotation = CAD_NormalizeAngle(Text.StretchRotate.Rotation + M.Angle);
}

// A single text moved in the drawing's frame: the move taken into the object's text frame, whose
// offsets point down.
void moveText(TCAD_TxtRec &Text, const TCAD_CADObjectRec &Object, const TCAD_MovingObjectsRec &M)
{
    double x = M.DX, y = M.DY;
    if (const double angle = Object.StretchRotate.Rotation; angle != 0)
        CAD_RotatePoint(x, y, 0, 0, M.DX, M.DY, -angle);
    // For an unturned object a move of DX 30 and DY 10 adds 30 to X and takes 10 from Y, since up
    // in the drawing means a smaller text offset.
    Text.Pos.Pt.X += x;
    Text.Pos.Pt.Y -= y;
}

// Carries a whole room: walls, holes, lines, text anchor and, through GraphicsMoved, its level's
// graphics. The texts need no step of their own because their offsets are relative to the anchor.
void transformOutline(TLevel *Level, TCAD_CADObjectsRec &Drawing, int Index, std::set<TLevel *> &GraphicsMoved)
{
    const TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    TCAD_CADObjectRec &o = Drawing.Objects[std::size_t(Index)];
    transformWalls(o.Walls, Drawing, Index);
    for (TCAD_BasePtInfoTblRec &hole : o.MinusWalls)
        transformWalls(hole, Drawing, Index);
    for (TCAD_BasePtInfoTblRec &line : o.Lines)
        transformTable(line);
    o.Texts.Anchor.Pt = CAD_TransformMovingPoint(o.Texts.Anchor.Pt);
    // The level's graphics go with its rooms, once however many of its rooms are marked.
    if (GraphicsMoved.insert(Level).second) {
        TLevelGraphicsList *graphics = Level->GetLevelGraphicsList();
        for (int i = 0; graphics && i < graphics->GetCount(); ++i) {
            TLevelGraphics *g = graphics->GetItems(i);
            const TCAD_XYRec p = CAD_TransformMovingPoint({double(g->GetOffsetX()), double(g->GetOffsetY())});
            g->SetOffsetX(NormRound32(p.X));
            g->SetOffsetY(NormRound32(p.Y));
        }
    }
    // The angle is added whatever the kind of action, so a pure stretch or move has to come with
    // Angle 0; CAD_StretchMarkedObjects clears it for that reason.
    o.StretchRotate.Rotation = CAD_NormalizeAngle(o.StretchRotate.Rotation + m.Angle);
    // Has to follow the walls and all the holes, since the net area is worked out from both.
    CalcObjectArea(o.Walls, o.MinusWalls, o.AreaBrutto, o.AreaNetto, o.Circumference, Drawing.Quality);
}

void transformSection(int Index)
{
    TSection *section = CAD_ShownSection(Index);
    if (!section)
        return;
    TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    TCAD_BasePtInfoTblRec frame;
    CAD_SectionFrame(section, frame, 0);
    transformTable(frame);
    // Starts inside out so that the first corner sets all four sides. Top is the larger Y here, so
    // it starts at the smallest integer and Bottom at the largest.
    TRect r{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
            std::numeric_limits<int>::max()};
    for (int i = 0; i < used(frame); ++i) {
        const int x = NormRound32(frame.Points[std::size_t(i)].Pt.X), y = NormRound32(frame.Points[std::size_t(i)].Pt.Y);
        r.Left = std::min(r.Left, x), r.Right = std::max(r.Right, x);
        r.Top = std::max(r.Top, y), r.Bottom = std::min(r.Bottom, y);
    }
    // A frame from (0, 0) to (100, 200) turned by 90 degrees about its middle becomes Left -50,
    // Right 150, Bottom 50, Top 150. Only the centre of this rectangle lasts: CAD_FitSectionRect
    // below works out the size again from paper and scale.
    section->SetRect(r);
    section->SetScale(NormRound32(section->GetScale() * m.ScaleX));
    // A quarter turn either way swaps portrait and landscape; a half turn leaves the orientation
    // as it is.
    if (std::fabs(m.Angle) == 90 || std::fabs(m.Angle) == 270)
        section->SetLandScape(!section->GetLandScape());
    m.Angle = 0;
    if (IDrawingHost *host = CAD_Engine().Host)
        host->ConfirmCommands();
    CAD_FitSectionRect(nullptr, section);
}

// A graphic dropped into a room of another level left its own level's list: its marks follow it,
// and the marks of the graphics after it in the old list move down one, in Marks and in the
// engine's marked list alike.
void followMovedGraphic(std::vector<TCAD_SelectionEntry> &Marks, TLevel *From, int Index, TLevel *To, int NewIndex)
{
    const auto follow = [&](std::vector<TCAD_SelectionEntry> &List) {
        for (TCAD_SelectionEntry &m : List) {
            // Only symbols and graphics are counted by their place in the graphics list. Marks on
            // rooms and texts of the same level count drawing objects and must keep their index.
            if (m.Level != From || (m.Kind != OT::otSymbols && m.Kind != OT::otLevelGraphics))
                continue;
            // If graphic 1 leaves a list of four and lands at 5 in the other level, mark 1 becomes
            // (To, 5), marks 2 and 3 become 1 and 2, and mark 0 stays.
            if (m.Index == Index)
                m.Level = To, m.Index = NewIndex;
            else if (m.Index > Index)
                --m.Index;
        }
    };
    follow(Marks);
    follow(CAD_Engine().MarkedList);
}

// Moves and scales one graphic and, if the snap has put it into another level's list, repairs the
// marks. Marks is the list the caller is still walking, so its later entries must already carry
// the corrected indexes.
void transformGraphic(TLevel *Level, int Index, std::vector<TCAD_SelectionEntry> &Marks)
{
    TLevelGraphicsList *graphics = Level ? Level->GetLevelGraphicsList() : nullptr;
    TLevelGraphics *g = graphics && Index >= 0 && Index < graphics->GetCount() ? graphics->GetItems(Index) : nullptr;
    if (!g || !g->PictureExists() || g->GetLocked())
        return;
    EngineState &e = CAD_Engine();
    const TCAD_MovingObjectsRec &m = e.MovingObjects;
    // Must run while the offset still holds the old place, because the guide lines are looked up
    // by it.
    CAD_RemoveLevelGraphicGuidelines({double(g->GetOffsetX()), double(g->GetOffsetY())});
    // Taken before the scales change: the two distances passed to the snap below are the old width
    // and height plus a tenth, so 200 units give 220.
    const TLevelGraphicsBox box = g->GetBox();
    // The offset is the box's centre; the box's own middle lies half a unit off it when the box is
    // an odd number of units wide, which would move the graphic one unit too far on every move.
    // The place is rounded before it enters the tables: the value entered is the offset stored,
    // which the next move takes out again.
    const TCAD_XYRec moved = CAD_TransformMovingPoint({double(g->GetOffsetX()), double(g->GetOffsetY())});
    const TCAD_XYRec centre{double(NormRound(moved.X)), double(NormRound(moved.Y))};
    g->SetScaleX(g->GetScaleX() * m.ScaleX);
    g->SetScaleY(g->GetScaleY() * m.ScaleY);
    // Symbols snap to the other graphics and drop into the room they land in; pictures only move.
    TCAD_XYRec at;
    CAD_SnapLevelGraphic(centre, g->IsSymbol(), NormRound(1.1 * (box.Right - box.Left)), at, g,
                         NormRound(1.1 * (box.Top - box.Bottom)));
    g->SetOffsetX(NormRound32(at.X));
    g->SetOffsetY(NormRound32(at.Y));
    CAD_UpdateLevelGraphicsBounds(Level);
    // A different owner list means the snap dropped the graphic into another room. The new level
    // is found among the candidates by its list, and the graphic's index by searching that list
    // from the back.
    if (g->GetOwnerList() != graphics)
        for (const TCAD_SelectionEntry &c : e.CandidateList)
            if (TLevelGraphicsList *now = c.Level ? c.Level->GetLevelGraphicsList() : nullptr; now && now == g->GetOwnerList()) {
                int at = now->GetCount() - 1;
                while (at > 0 && now->GetItems(at) != g)
                    --at;
                followMovedGraphic(Marks, Level, Index, c.Level, at);
                CAD_UpdateLevelGraphicsBounds(c.Level);
                break;
            }
    if (IDrawingHost *host = e.Host)
        host->ConfirmCommands();
}

} // namespace

void CAD_SetTransactionPort(ICADTransactionPort *Port) { g_transactions = Port; }

ICADTransactionPort &CAD_TransactionPort() { return g_transactions ? *g_transactions : g_collectorTransactions; }

// Keeps the number of exceptions in flight rather than a yes or no, so a scope opened while
// another exception is already unwinding still recognises its own normal end: 1 at the start and 1
// at the end.
TCAD_TransactionScope::TCAD_TransactionScope()
    : m_started(CAD_TransactionPort().BeginTransaction()), m_exceptions(std::uncaught_exceptions())
{
}

// Allowed to throw so that a failing EndTransaction on the normal way out reaches the caller; a
// destructor is noexcept by default and would end the program instead.
TCAD_TransactionScope::~TCAD_TransactionScope() noexcept(false)
{
    // A nested scope started nothing and leaves the ending to the outer one.
    if (!m_started)
        return;
    if (std::uncaught_exceptions() == m_exceptions) {
        CAD_TransactionPort().EndTransaction();
        return;
    }
    // Left by a failure: what was written before it is kept; a second failure goes to the log only.
    try {
        // An exception leaving a destructor during unwinding would call std::terminate, hence the
        // two handlers.
        CAD_TransactionPort().EndTransaction();
    } catch (const std::exception &error) {
        qWarning() << "CAD transaction" << error.what();
    } catch (...) {
        qWarning() << "CAD transaction: unknown error";
    }
}

void CAD_SetSaveObserver(std::function<void(TLevel *)> Observer) { g_saveObserver = std::move(Observer); }

// The order matters: an emptied drawing is detached first, then the open commands are confirmed,
// then the level is written, and only after that do the property pages and the observer see it.
void CAD_SaveLevelDrawing(TLevel *Level)
{
    if (!Level)
        return;
    if (TCAD_CADObjectsRec *drawing = Level->GetDrawing(); drawing && drawing->Count <= 0) {
        Level->SetDrawing(nullptr);
        // Asked again: the level's icon and HasDrawing follow at once.
        Level->SetDrawingDataExist(TDataExistState::deUnknown);
    }
    IDrawingHost *host = CAD_Engine().Host;
    if (host)
        host->ConfirmCommands();
    Level->UpdateDrawing();
    if (host)
        host->RefreshLevelProperties(true);
    if (g_saveObserver)
        g_saveObserver(Level);
}

// The guards run in reverse order: painting resumes, the transaction ends, the busy cursor goes
// and the marked bounds are measured last, from the final positions.
void CAD_TransformMarkedItems()
{
    EngineState &e = CAD_Engine();
    if (!CAD_MayChangeDrawings())
        return;
    const auto bounds = OnScopeExit([] { CAD_RecalcMarkedBounds(); });
    TBusyCursor busy;
    TCAD_TransactionScope transaction;
    e.PaintSuspended = true;
    const auto resume = OnScopeExit([&e] { e.PaintSuspended = false; });
    // Must come before the first change, since the undo step records the state to return to.
    CAD_PushUndoForMarked(nullptr, true, true);
    e.Selection.MarkedMin = {CAD_UnsetMin, CAD_UnsetMin};
    e.Selection.MarkedMax = {CAD_UnsetMax, CAD_UnsetMax};

    const TCAD_MovingObjectsRec &m = e.MovingObjects;
    std::set<TLevel *> graphicsMoved;
    // The list is copied: a save may refresh windows that read the marking.
    std::vector<TCAD_SelectionEntry> marked = e.MarkedList;
    // Walks by index and reads each entry only when its turn comes, because transformGraphic may
    // rewrite the level and index of entries still ahead.
    for (std::size_t k = 0; k < marked.size(); ++k) {
        const TCAD_SelectionEntry entry = marked[k];
        // Handled before the level check, as a section entry is found by its index among the shown
        // sections and needs no level.
        if (entry.Kind == OT::otSections) {
            transformSection(entry.Index);
            continue;
        }
        TLevel *level = entry.Level;
        if (!level || level->LockStateSelfOrParent())
            continue;
        TCAD_CADObjectsRec *drawing = nullptr;
        TCAD_CADObjectRec *object = objectOf(entry, drawing);
        bool changed = false, stretchedOutline = false;
        switch (entry.Kind) {
        case OT::otWalls:
            if (object) {
                transformOutline(level, *drawing, entry.Index, graphicsMoved);
                changed = true;
                stretchedOutline = m.Kind == MSR::msrStretch;
            }
            break;
        case OT::otTextGroup:
            if (object && !isMarked(OT::otWalls, level, entry.Index)) {
                // In a move the anchor alone is enough. In a turn it goes first, because
                // transformText measures the new offsets from the moved anchor. In a stretch it
                // stands still and the offsets change against it.
                if (m.Kind != MSR::msrStretch)
                    object->Texts.Anchor.Pt = CAD_TransformMovingPoint(object->Texts.Anchor.Pt);
                if (m.Kind != MSR::msrMove)
                    for (int i = 0; i < textCount(object->Texts); ++i)
                        transformText(object->Texts.Texts[std::size_t(i)], *object, m);
                changed = true;
            }
            break;
        case OT::otTexts:
            if (object && entry.TextIndex >= 0 && entry.TextIndex < textCount(object->Texts)
                && !isMarked(OT::otWalls, level, entry.Index) && !isMarked(OT::otTextGroup, level, entry.Index)) {
                TCAD_TxtRec &text = object->Texts.Texts[std::size_t(entry.TextIndex)];
                if (m.Kind == MSR::msrMove)
                    moveText(text, *object, m);
                else
                    transformText(text, *object, m);
                changed = true;
            }
            break;
        case OT::otSymbols:
        case OT::otLevelGraphics:
            // Moved already with a marked room of its level.
            if (!graphicsMoved.count(level))
                transformGraphic(level, entry.Index, marked);
            break;
        case OT::otSections:
            break;
        }
        if (!drawing)
            drawing = level->GetDrawing();
        CAD_ReinitializeCADPtr(drawing);
        if (changed) {
            // Only a stretch changes the size of a room, so moves and turns do not touch the
            // level's area.
            if (stretchedOutline)
                CAD_UpdateAreaFromDrawing(level);
            CAD_SaveLevelDrawing(level);
        }
    }
    e.FullRepaint = true;
}

void CAD_StretchMarkedObjects(double Factor)
{
    EngineState &e = CAD_Engine();
    TCAD_MovingObjectsRec &m = e.MovingObjects;
    // Comes first because the frame below is read from these bounds through the reference s.
    CAD_RecalcMarkedBounds();
    const TCAD_SelectionRec &s = e.Selection;
    m.Kind = MSR::msrStretch;
    e.HitHandle = 3;
    m.Handle = 3;
    m.ScaleX = m.ScaleY = Factor;
    // Clears what an earlier mouse action may have left, so that the stretch neither shifts nor
    // turns anything.
    m.DX = m.DY = 0;
    m.Angle = 0;
    m.Top = std::max(s.MarkedMin.Y, s.MarkedMax.Y);
    m.Bottom = std::min(s.MarkedMin.Y, s.MarkedMax.Y);
    m.Left = std::min(s.MarkedMin.X, s.MarkedMax.X);
    m.Right = std::max(s.MarkedMin.X, s.MarkedMax.X);
    CAD_TransformMarkedItems();
}

} // namespace kv
