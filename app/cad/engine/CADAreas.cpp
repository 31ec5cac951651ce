/*
 * Carries values between levels and their drawings: sums of object areas and circumferences go up
 * to the level, while default room texts and the grouping of texts go down into the objects. The
 * text functions work on the engine's marked entries; with nothing marked, default texts go to the
 * levels selected in the tree, and the grouping toggle does nothing. Locked levels are skipped
 * when texts or grouping are written, and each changed drawing is saved after its objects are
 * final. Changes run inside a transaction scope.
 */
#include "app/cad/engine/CADAreas.h"

#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/CADQuality.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kv {

namespace {

using OT = TCAD_ObjType;

// Largest difference, inclusive, at which a stored sum still counts as equal to the computed one,
// so rounding noise does not set off a recalculation.
constexpr double kAreaTolerance = 0.001;

// Count and the vector's size can disagree, so loops use the smaller one: Count 5 with 3 objects
// gives 3, a negative Count gives 0.
int objectCount(const TCAD_CADObjectsRec &Drawing) { return std::clamp<int>(Drawing.Count, 0, int(Drawing.Objects.size())); }

bool drawingObjectKind(OT Kind) { return Kind == OT::otWalls || Kind == OT::otTextGroup || Kind == OT::otTexts; }

// A null level counts as not locked; callers must catch it separately, as objectOf does.
bool locked(TLevel *Level) { return Level && Level->LockStateSelfOrParent(); }

// Null for an entry without level or drawing, or with an index outside the drawing. The pointer
// goes into the Objects vector and is valid only until that vector grows or shrinks.
TCAD_CADObjectRec *objectOf(const TCAD_SelectionEntry &Entry)
{
    TCAD_CADObjectsRec *drawing = Entry.Level ? Entry.Level->GetDrawing() : nullptr;
    if (!drawing || Entry.Index < 0 || Entry.Index >= objectCount(*drawing))
        return nullptr;
    return &drawing->Objects[std::size_t(Entry.Index)];
}

// Replaces the object's texts instead of adding to them, so applying a set twice gives the same
// result. Flag 1 marks them as grouped, the value CAD_ToggleTextsGrouped tests. A set without a
// list leaves the object with no texts.
void applyTexts(TCAD_CADObjectRec &Object, TDefaultRoomTexts &Set)
{
    Object.Texts.Texts.clear();
    Object.Texts.Count = 0;
    Object.Texts.Flag = 1;
    TRoomTextList *texts = Set.GetRoomTextList();
    for (int i = 0; texts && i < texts->GetCount(); ++i)
        if (TRoomText *text = texts->GetItems(i))
            CAD_AddObjectText(Object, text->GetTextType(), text->GetMarginX(), text->GetMarginY(), text->GetSystemFont());
}

} // namespace

void CAD_UpdateAreaFromDrawing(TLevel *Level, bool WriteAreas, bool WriteCircumference)
{
    TCAD_TransactionScope transaction;
    TCAD_CADObjectsRec *drawing = Level ? Level->GetDrawing() : nullptr;
    // A level without objects, or with a drawing of another quality, keeps the values it has.
    if (drawing && objectCount(*drawing) > 0 && drawing->Quality == TCAD_QualityType::qlMeasured) {
        double gross = 0, net = 0, circumference = 0;
        for (int i = 0; i < objectCount(*drawing); ++i) {
            const TCAD_CADObjectRec &o = drawing->Objects[std::size_t(i)];
            gross += o.AreaBrutto;
            net += o.AreaNetto;
            circumference += o.Circumference;
        }
        // All three sums are compared whichever are to be written, so a difference in
        // circumference alone also leads to writing the areas and recalculating.
        const bool same = std::fabs(Level->GetAreaBrutto() - gross) <= kAreaTolerance
                          && std::fabs(Level->GetAreaNetto() - net) <= kAreaTolerance
                          && std::fabs(Level->GetCircumference() - circumference) <= kAreaTolerance;
        if (!same) {
            if (WriteAreas) {
                Level->SetAreaBrutto(gross);
                // Through -1, so that the change is seen even when the net sum equals the old value.
                Level->SetAreaNetto(-1);
                Level->SetAreaNetto(net);
            }
            if (WriteCircumference)
                Level->SetCircumference(circumference);
            if (IDrawingHost *host = CAD_Engine().Host)
                host->RecalculateLevel(Level);
        }
    }
    // Outside the condition: the room info is refreshed even when nothing changed or Level is
    // null.
    if (ICADRoomInfoPort *info = CAD_RoomInfoPort())
        info->RefreshSelection();
}

void CAD_UpdateLevelArea(TLevel *Level) { CAD_UpdateAreaFromDrawing(Level, true, false); }

void CAD_UpdateLevelCircumference(TLevel *Level) { CAD_UpdateAreaFromDrawing(Level, false, true); }

void CAD_ApplyDefaultRoomTexts(TDefaultRoomTexts *Set)
{
    EngineState &e = CAD_Engine();
    if (!Set || !CAD_CanEditDrawing())
        return;
    e.ApplyingRoomTexts = true;
    // Clears the flag on every way out. Being declared before the transaction, it is destroyed
    // after it, so the flag is still set while the transaction ends.
    const auto resume = OnScopeExit([&e] { e.ApplyingRoomTexts = false; });
    TCAD_TransactionScope transaction;
    if (e.MarkedList.empty()) {
        IDrawingHost *host = e.Host;
        if (!host)
            return;
        // Taken before the loop, which may create drawings and objects as well as replace texts.
        CAD_PushUndoForTreeDrawings();
        for (const QModelIndex &node : host->SelectedNodes()) {
            TLevel *level = host->LevelOf(node);
            // A locked level keeps its texts, with or without a drawing.
            if (!level || locked(level))
                continue;
            e.ActLevel = level;
            if (!level->HasDrawing() && !level->GetDrawing())
                CAD_CreateEmptyDrawing(level);
            TCAD_CADObjectsRec *drawing = level->GetDrawing();
            if (!drawing)
                continue;
            if (objectCount(*drawing) == 0) {
                // Brings the vector in line with Count before appending: with Count 0 and two
                // leftover objects, both are dropped, the new object gets index 0 and Count
                // becomes 1. Otherwise the leftovers would count as objects again.
                drawing->Objects.resize(std::size_t(std::max(0, drawing->Count)));
                TCAD_CADObjectRec object;
                InitializeCADObject(object);
                object.Texts.Anchor.PointType = TCAD_PointType::ptTextAnchor;
                object.Texts.Anchor.Pt = e.MouseWorld;
                drawing->Objects.push_back(std::move(object));
                drawing->Count = std::int32_t(drawing->Objects.size());
            }
            for (int i = 0; i < objectCount(*drawing); ++i)
                applyTexts(drawing->Objects[std::size_t(i)], *Set);
            CAD_ReinitializeCADPtr(drawing);
            CAD_SaveLevelDrawing(level);
        }
        return;
    }
    CAD_PushUndoForMarked(nullptr, true, false);
    // A copy, so that a change to MarkedList during the saves cannot invalidate the iteration.
    const std::vector<TCAD_SelectionEntry> marked = e.MarkedList;
    for (const TCAD_SelectionEntry &entry : marked) {
        if (!drawingObjectKind(entry.Kind) || locked(entry.Level))
            continue;
        if (TCAD_CADObjectRec *object = objectOf(entry)) {
            applyTexts(*object, *Set);
            CAD_ReinitializeCADPtr(entry.Level->GetDrawing());
            CAD_SaveLevelDrawing(entry.Level);
        }
    }
}

// Without Apply this only asks: true if no marked object has ungrouped texts. With Apply, one
// ungrouped object is enough to group them all, otherwise all are ungrouped: flags 1, 0, 1 become
// 1, 1, 1, and the next call makes them 0. The result is the new state.
bool CAD_ToggleTextsGrouped(bool Apply)
{
    EngineState &e = CAD_Engine();
    if (e.MarkedList.empty())
        return false;
    // Holds pointers into the drawings' vectors, so nothing may add or remove objects until the
    // flags are set; saving waits until after that.
    std::vector<std::pair<TLevel *, TCAD_CADObjectRec *>> objects;
    int ungrouped = 0;
    for (const TCAD_SelectionEntry &entry : e.MarkedList)
        if (drawingObjectKind(entry.Kind))
            if (TCAD_CADObjectRec *object = objectOf(entry)) {
                ungrouped += object->Texts.Flag == 0 ? 1 : 0;
                objects.emplace_back(entry.Level, object);
            }
    if (!Apply)
        return ungrouped == 0;
    if (objects.empty())
        return true;
    const bool grouped = ungrouped > 0;
    // Nothing is changed here, so the answer is the present state, the opposite of the one the
    // toggle would have set.
    if (!CAD_CanEditDrawing())
        return !grouped;
    TCAD_TransactionScope transaction;
    std::vector<TLevel *> changed;
    for (auto &[level, object] : objects) {
        if (locked(level))
            continue;
        object->Texts.Flag = grouped ? 1 : 0;
        // Three marked objects on one level lead to a single save.
        if (std::find(changed.begin(), changed.end(), level) == changed.end())
            changed.push_back(level);
    }
    for (TLevel *level : changed)
        CAD_SaveLevelDrawing(level);
    e.FullRepaint = true;
    return grouped;
}

} // namespace kv
