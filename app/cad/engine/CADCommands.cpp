/*
 * Carries out the commands on marked items and on levels chosen in the main tree. The marked items
 * come from MarkedList in the shared engine state and are found again by index, so an entry whose
 * object is gone is skipped. Drawing edits follow one path: right check, painting suspended,
 * transaction, undo entry, change, refresh and save, with the undo entry pushed before the first
 * change. Questions are asked by separate functions in front of the deletes. During a delete run,
 * g_pictureAnswers carries the answers about background pictures to CAD_ClearObjectDrawing, and
 * scope guards restore the shared state.
 */
#include "app/cad/engine/CADCommands.h"

#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADGuideLines.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADQuality.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettingsParts.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace kv {

namespace {

using OT = TCAD_ObjType;
using GS = TCAD_GeneralStates;
using DS = TCAD_DrawStates;
using internal::CAD_Guarded;

// Count and the vector size may differ, so the smaller one is the usable length and a negative
// Count gives 0: Count 5 with 3 stored points yields 3. The loops and index checks below rely on
// this to stay inside the vector.
int used(const TCAD_BasePtInfoTblRec &Tbl) { return std::clamp<int>(Tbl.Count, 0, int(Tbl.Points.size())); }
int objectCount(const TCAD_CADObjectsRec &Drawing) { return std::clamp<int>(Drawing.Count, 0, int(Drawing.Objects.size())); }
int textCount(const TCAD_TextsRec &Texts) { return std::clamp<int>(Texts.Count, 0, int(Texts.Texts.size())); }

// A null level counts as not locked, so callers still need a null check of their own or a lookup
// such as objectOf that answers null for it.
bool locked(TLevel *Level) { return Level && Level->LockStateSelfOrParent(); }

TCAD_CADObjectsRec *drawingOf(TLevel *Level) { return Level ? Level->GetDrawing() : nullptr; }

// The result points into the drawing's Objects vector and is invalid once an object is added or
// erased, so look it up again after removeObject.
TCAD_CADObjectRec *objectOf(TLevel *Level, int Index)
{
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing || Index < 0 || Index >= objectCount(*drawing))
        return nullptr;
    return &drawing->Objects[std::size_t(Index)];
}

// For symbols and pictures the entry's Index counts in this list; for outlines, text groups and
// texts it counts in the drawing's Objects.
TLevelGraphics *graphicOf(TLevel *Level, int Index)
{
    TLevelGraphicsList *graphics = Level ? Level->GetLevelGraphicsList() : nullptr;
    return graphics && Index >= 0 && Index < graphics->GetCount() ? graphics->GetItems(Index) : nullptr;
}

bool isGraphic(OT Kind) { return Kind == OT::otSymbols || Kind == OT::otLevelGraphics; }

// Caption and Text arrive as untranslated source strings, marked with KV_TR_NOOP by the callers,
// and are looked up at the moment of asking.
TModalResult ask(const char *Caption, const char *Text, TMsgDlgBtn Default)
{
    TPrompt prompt;
    prompt.Caption = ResourceString(Caption);
    prompt.Text = ResourceString(Text);
    prompt.Type = TMsgDlgType::mtConfirmation;
    prompt.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    prompt.DefaultButton = Default;
    return PromptPort().Show(prompt);
}

// Yes is the one answer that counts, whatever else the prompt returns. With No as the default
// button, confirming without reading deletes nothing; a caller that wants the opposite passes
// mbYes.
bool askYes(const char *Caption, const char *Text, TMsgDlgBtn Default = TMsgDlgBtn::mbNo)
{
    return ask(Caption, Text, Default) == TModalResult::mrYes;
}

const char *const kBackgroundCaption = KV_TR_NOOP("DELETING BACKGROUND GRAPHICS FILE");
const char *const kBackgroundText =
    KV_TR_NOOP("!! OBS OBS OBS !!\r\n\r\nYou have marked a background graphics file. \r\n\r\nAre you sure that you want to delete this graphics file from your background?");

// The loop condition also covers a null list, so a level without graphics answers false and no
// background question comes up for it.
bool hasPictures(TLevel *Level)
{
    TLevelGraphicsList *graphics = Level ? Level->GetLevelGraphicsList() : nullptr;
    for (int i = 0; graphics && i < graphics->GetCount(); ++i)
        if (graphics->GetItems(i)->IsPicture())
            return true;
    return false;
}

// Deletes the level's graphics; its background pictures only when KeepPictures is false.
void deleteGraphics(TLevel *Level, bool KeepPictures)
{
    TLevelGraphicsList *graphics = Level ? Level->GetLevelGraphicsList() : nullptr;
    // Counting down keeps the indexes still to come valid when Delete takes an item out of the
    // list. A null list starts at -1 and the loop does not run.
    for (int i = graphics ? graphics->GetCount() - 1 : -1; i >= 0; --i) {
        TLevelGraphics *g = graphics->GetItems(i);
        if (!(KeepPictures && g->IsPicture()))
            g->Delete();
    }
}

void refresh(TLevel *Level) { CAD_ReinitializeCADPtr(drawingOf(Level)); }

// The order in which marked entries can be deleted one after the other: by level, its graphics
// before its objects (clearing a room deletes the level's graphics), the largest index first, and
// inside one object its texts (largest first) before the text group and the outline, so that no
// deletion shifts an entry still to come.
bool deleteBefore(const TCAD_SelectionEntry &A, const TCAD_SelectionEntry &B)
{
    const auto rank = [](OT Kind) { return Kind == OT::otTexts ? 0 : Kind == OT::otTextGroup ? 1 : 2; };
    const auto key = [&](const TCAD_SelectionEntry &E) {
        // Negated numbers turn the ascending order into largest first: texts 1 and 4 of one object
        // end in -1 and -4, so text 4 goes first and text 1 keeps its index. !isGraphic is false
        // for graphics, and false sorts before true. The level's address serves just to keep the
        // entries of one level together.
        return std::make_tuple(std::uintptr_t(E.Level), !isGraphic(E.Kind), -E.Index, rank(E.Kind), -E.TextIndex);
    };
    return key(A) < key(B);
}

// The run's end for the delete: the marking is gone and the page is painted again in full.
void endDelete()
{
    EngineState &e = CAD_Engine();
    e.PaintSuspended = false;
    CAD_ResetMarkState();
    TCAD_SelectionRec &s = e.Selection;
    s.MarqueeActive = false;
    s.MarkedCornerShown = s.RubberBandsShown = s.RubberRectangleShown = s.SelectedCornersShown = s.SelectedAreaMarksShown = 0;
    // CAD_AskDeleteMarkedGraphics and CAD_DeleteLastPoint both test FramePresent, so clearing it
    // keeps the next delete command from starting on items that are gone.
    s.FramePresent = false;
    CAD_HideSelectedObjectCorners();
    CAD_HideMarkedObjCorner();
    CAD_HideSelectedObjectAreaMarks();
    CAD_HideRubberRectangle();
    CAD_HideRubberBands();
    e.FullRepaint = true;
}

void repaint(const char *Reason)
{
    CAD_Engine().FullRepaint = true;
    CAD_Repaint(true, QString::fromLatin1(Reason));
}

// Fills in the areas held by the drawing's own objects, under the drawing's present Quality. A
// change of Quality therefore has to come before this call, and CAD_UpdateAreaFromDrawing after it
// to bring the result to the level.
void measureAll(TLevel *Level)
{
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    for (int i = 0; drawing && i < objectCount(*drawing); ++i) {
        TCAD_CADObjectRec &o = drawing->Objects[std::size_t(i)];
        CalcObjectArea(o.Walls, o.MinusWalls, o.AreaBrutto, o.AreaNetto, o.Circumference, drawing->Quality);
    }
}

void refreshRoomInfo()
{
    if (ICADRoomInfoPort *info = CAD_RoomInfoPort())
        info->RefreshSelection();
}

// The levels of the marked room outlines whose level graphics a deletion may take: the
// background question is asked once per level, the answer kept for the run.
class TPictureAnswers {
public:
    // True means that the pictures stay. A level without pictures answers false at once, with no
    // question and no entry in the map. Yes in the prompt is stored as false and No as true, and
    // the next room of the same level gets the stored answer.
    bool KeepPictures(TLevel *Level)
    {
        if (!hasPictures(Level))
            return false;
        auto it = m_answers.find(Level);
        if (it == m_answers.end())
            it = m_answers.emplace(Level, !askYes(kBackgroundCaption, kBackgroundText)).first;
        return it->second;
    }

private:
    std::map<TLevel *, bool> m_answers;
};

// Points to an object on the stack of the running delete, so it must be null again before that
// function returns. Null means that no run is active.
TPictureAnswers *g_pictureAnswers = nullptr;

// The emptied record stays in Objects, so the indexes of the other objects do not move; removing
// the record is a separate step. Without an object at the index the level's graphics are left
// alone too.
void clearObject(TLevel *Level, int Object, bool KeepPictures)
{
    TCAD_CADObjectRec *o = objectOf(Level, Object);
    if (!o)
        return;
    o->Walls = {};
    o->MinusWalls.clear();
    o->Lines.clear();
    o->Texts.Texts.clear();
    o->Texts.Count = 0;
    deleteGraphics(Level, KeepPictures);
}

void removeObject(TLevel *Level, int Object)
{
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing || Object < 0 || Object >= objectCount(*drawing))
        return;
    // Entries beyond Count are cut off first because Count is taken from the vector size
    // afterwards. With Count 2 and 5 stored objects, erasing alone would give Count 4 and bring
    // unused objects to life.
    drawing->Objects.resize(std::size_t(objectCount(*drawing)));
    drawing->Objects.erase(drawing->Objects.begin() + Object);
    drawing->Count = std::int32_t(drawing->Objects.size());
}

} // namespace

bool CAD_MayChangeDrawings() { return CAD_CanEditDrawing(); }

bool CAD_HasMarkedItems() { return !CAD_Engine().MarkedList.empty(); }

// Adds up the stored net areas without measuring anew. Entries of other kinds, and outlines whose
// object no longer exists, add nothing.
double CAD_MarkedObjectsArea()
{
    double area = 0;
    for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        if (entry.Kind == OT::otWalls)
            if (const TCAD_CADObjectRec *o = objectOf(entry.Level, entry.Index))
                area += o->AreaNetto;
    return area;
}

// A level with several marked outlines appears once, at the place of its first mark: marks on A,
// B, A give A, B. Null levels are left out, so callers may use the pointers without a check.
std::vector<TLevel *> CAD_MarkedObjectLevels()
{
    std::vector<TLevel *> levels;
    for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        if (entry.Kind == OT::otWalls && entry.Level && std::find(levels.begin(), levels.end(), entry.Level) == levels.end())
            levels.push_back(entry.Level);
    return levels;
}

void CAD_ClearObjectDrawing(TLevel *Level, int Object)
{
    TPictureAnswers own;
    // Inside a delete run the shared answers are used, so a level that loses several rooms is
    // asked about once. Called on its own, the function asks with a set that lasts for this call.
    // The answer is known before clearObject removes anything.
    TPictureAnswers &answers = g_pictureAnswers ? *g_pictureAnswers : own;
    clearObject(Level, Object, answers.KeepPictures(Level));
}

void CAD_AskDeleteMarkedGraphics()
{
    // Only the draw state with no action running deletes marked items: nothing is asked otherwise.
    const EngineState &e = CAD_Engine();
    if (CAD_State.General != GS::gsDraw || CAD_State.Draw != DS::dsNone || e.DrawingActive || !e.Selection.FramePresent
        || e.MarkedList.empty() || !CAD_MayChangeDrawings())
        return;
    // CAD_DeleteLastPoint leads on to CAD_DeleteMarkedItems here, because the test above has just
    // established what its last branch requires: the draw state, dsNone and a present frame.
    if (askYes(KV_TR_NOOP("Deleting Marked Graphics"), KV_TR_NOOP("Are you sure that you want to delete the graphics, marked on the drawing tabsheet?")))
        CAD_DeleteLastPoint();
}

void CAD_DeleteMarkedItems()
{
    EngineState &e = CAD_Engine();
    if (!CAD_MayChangeDrawings() || e.MarkedList.empty())
        return;
    e.PaintSuspended = true;
    // Locals are destroyed in reverse order, so this guard runs last: the shared picture answers
    // are dropped, then the transaction scope ends, and after that endDelete resumes painting and
    // clears the marking. It runs during scope exit, also on an exception, which is why its work
    // goes through CAD_Guarded.
    const auto done = OnScopeExit([] { CAD_Guarded("CAD_DeleteMarkedItems", [] { endDelete(); }); });
    TCAD_TransactionScope transaction;
    CAD_PushUndoForMarked(nullptr, true, false);
    // A copy can be put into delete order without disturbing MarkedList, and the loop does not
    // depend on that list should a called function change the marking.
    std::vector<TCAD_SelectionEntry> marked = e.MarkedList;
    std::stable_sort(marked.begin(), marked.end(), deleteBefore);
    TPictureAnswers answers;
    g_pictureAnswers = &answers;
    // Declared after answers and so run before answers is destroyed; the global pointer does not
    // outlive its target.
    const auto forget = OnScopeExit([] { g_pictureAnswers = nullptr; });
    for (const TCAD_SelectionEntry &entry : marked) {
        TLevel *level = entry.Level;
        // Locks are tested entry by entry, so a marking that mixes locked and unlocked levels
        // still deletes what lies on the unlocked ones.
        if (!level || entry.Kind == OT::otSections || locked(level))
            continue;
        // Within this switch, continue moves on to the next entry and skips the save below the
        // switch, while break means that the level was changed and has to be saved.
        switch (entry.Kind) {
        case OT::otWalls:
            if (!objectOf(level, entry.Index))
                continue;
            // This call takes the level's graphics along, which removeObject alone would leave in
            // place. The level's area is updated last, when the outline is no longer part of the
            // drawing.
            CAD_ClearObjectDrawing(level, entry.Index);
            removeObject(level, entry.Index);
            refresh(level);
            CAD_UpdateAreaFromDrawing(level);
            break;
        case OT::otTextGroup: {
            TCAD_CADObjectRec *o = objectOf(level, entry.Index);
            if (!o)
                continue;
            o->Texts.Texts.clear();
            o->Texts.Count = 0;
            // The object stays while its outline or one of its line tables still has points. If
            // the texts were all it had, the record goes with them.
            const bool lines = std::any_of(o->Lines.begin(), o->Lines.end(), [](const TCAD_BasePtInfoTblRec &l) { return used(l) > 0; });
            if (used(o->Walls) == 0 && !lines)
                removeObject(level, entry.Index);
            refresh(level);
            break;
        }
        case OT::otTexts: {
            TCAD_CADObjectRec *o = objectOf(level, entry.Index);
            if (!o || entry.TextIndex < 0 || entry.TextIndex >= textCount(o->Texts))
                continue;
            // As in removeObject, the vector is cut to the counted entries before Count is set
            // from its size; otherwise texts beyond the old Count would become visible.
            o->Texts.Texts.resize(std::size_t(textCount(o->Texts)));
            o->Texts.Texts.erase(o->Texts.Texts.begin() + entry.TextIndex);
            o->Texts.Count = std::int32_t(o->Texts.Texts.size());
            refresh(level);
            break;
        }
        case OT::otSymbols:
        case OT::otLevelGraphics: {
            TLevelGraphics *g = graphicOf(level, entry.Index);
            // Here the background question comes up for each marked picture by itself, without the
            // answers kept per level. Symbols are deleted without a further question.
            if (!g || (entry.Kind == OT::otLevelGraphics && !askYes(kBackgroundCaption, kBackgroundText)))
                continue;
            g->Delete();
            refresh(level);
            break;
        }
        case OT::otSections:
            continue;
        }
        CAD_SaveLevelDrawing(level);
    }
}

void CAD_AskDeleteDrawingData(const std::vector<TLevel *> &Levels)
{
    if (!CAD_MayChangeDrawings() || Levels.empty())
        return;
    if (askYes(KV_TR_NOOP("DELETING MAINTREE MARKED RELATED GRAPHICS"),
               KV_TR_NOOP("Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?\r\nThe affected \"rooms\" are shown as grayish marked on drawing.")))
        CAD_DeleteDrawingData(Levels, false);
}

// Asks nothing about the data itself, since the CAD_Ask functions have done so; just the question
// about background pictures can still appear. Locked levels and levels without a drawing are
// passed over, and the rest are still handled.
void CAD_DeleteDrawingData(const std::vector<TLevel *> &Levels, bool TextsOnly)
{
    EngineState &e = CAD_Engine();
    if (!CAD_MayChangeDrawings())
        return;
    e.PaintSuspended = true;
    // A scope guard, so painting also resumes when a save or an update throws.
    const auto resume = OnScopeExit([&e] { e.PaintSuspended = false; });
    TCAD_TransactionScope transaction;
    CAD_PushUndoForLevelDrawings(Levels);
    TPictureAnswers answers;
    g_pictureAnswers = &answers;
    const auto forget = OnScopeExit([] { g_pictureAnswers = nullptr; });
    for (TLevel *level : Levels) {
        if (!level || locked(level) || !level->HasDrawing())
            continue;
        e.ActLevel = level;
        TCAD_CADObjectsRec *drawing = drawingOf(level);
        if (!drawing)
            continue;
        if (TextsOnly) {
            CAD_DeleteObjectTexts(level, 0);
            refresh(level);
        } else {
            // Needed although the objects are dropped right after it: this call asks about the
            // pictures and deletes the level's graphics, which clearing Objects would not do.
            CAD_ClearObjectDrawing(level, 0);
            drawing->Count = 0;
            drawing->Objects.clear();
            refresh(level);
            CAD_UpdateAreaFromDrawing(level);
        }
        CAD_SaveLevelDrawing(level);
    }
    e.FullRepaint = true;
}

void CAD_AskDeleteTexts()
{
    // The list is taken before the question and handed on unchanged, so the deletion covers the
    // levels that were marked when the user was asked.
    const std::vector<TLevel *> levels = CAD_MarkedObjectLevels();
    if (!CAD_MayChangeDrawings() || levels.empty())
        return;
    if (askYes(KV_TR_NOOP("DELETING"), KV_TR_NOOP("Are you sure that you want to delete the texts from the selected object(s)?")))
        CAD_DeleteDrawingData(levels, true);
}

void CAD_AskResetTextAnchor()
{
    if (!CAD_MayChangeDrawings() || CAD_MarkedObjectLevels().empty())
        return;
    if (askYes(KV_TR_NOOP("RESETTING TEXT ANCHOR"), KV_TR_NOOP("Are you sure that you want to reset the text anchor on the selected object(s)?"),
               TMsgDlgBtn::mbYes))
        CAD_ResetTextAnchors();
}

void CAD_ResetTextAnchors()
{
    EngineState &e = CAD_Engine();
    if (!CAD_MayChangeDrawings())
        return;
    e.PaintSuspended = true;
    const auto resume = OnScopeExit([&e] { e.PaintSuspended = false; });
    TCAD_TransactionScope transaction;
    const std::vector<TLevel *> levels = CAD_MarkedObjectLevels();
    CAD_PushUndoForLevelDrawings(levels);
    for (TLevel *level : levels) {
        if (!level->HasDrawing() || locked(level))
            continue;
        CAD_ResetTextAnchor(level, 0);
        refresh(level);
        CAD_SaveLevelDrawing(level);
    }
    e.FullRepaint = true;
}

void CAD_ResetTextAnchor(TLevel *Level, int Object)
{
    TCAD_CADObjectRec *o = Level && Level->HasDrawing() ? objectOf(Level, Object) : nullptr;
    if (!o)
        return;
    // The anchor returns to the outline's top left placement with margins of 12 and 12, and
    // StretchRotate to its neutral 1.0, 1.0, 0. The positions stored with the texts are not
    // touched.
    o->Texts.Anchor.PointType = TCAD_PointType::ptTextAnchor;
    o->Texts.Anchor.Pt = CAD_GetTextOrigin(o->Walls, TCAD_Placement::plTopLeft, 12, 12);
    o->StretchRotate = {1.0, 1.0, 0};
}

void CAD_DeleteObjectTexts(TLevel *Level, int Object)
{
    if (TCAD_CADObjectRec *o = objectOf(Level, Object)) {
        o->Texts.Texts.clear();
        o->Texts.Count = 0;
    }
    // The anchor is reset even when there was no text to delete, so texts added later start from
    // the outline's placement and not from where the old ones had been moved.
    CAD_ResetTextAnchor(Level, Object);
}

namespace {

// The drawings of the marked room outlines of unlocked levels, in one transaction.
void eachMarkedOutlineDrawing(const std::function<void(TLevel *, TCAD_CADObjectsRec &)> &Change)
{
    TCAD_TransactionScope transaction;
    // Iterates over a copy, because Change may call functions that alter the marking. A level with
    // two marked outlines is passed to Change twice, so Change must tolerate being repeated on the
    // same drawing.
    const std::vector<TCAD_SelectionEntry> marked = CAD_Engine().MarkedList;
    for (const TCAD_SelectionEntry &entry : marked)
        if (entry.Kind == OT::otWalls && !locked(entry.Level))
            if (TCAD_CADObjectsRec *drawing = drawingOf(entry.Level))
                Change(entry.Level, *drawing);
}

} // namespace

void CAD_RecalcAreaFromDrawing()
{
    EngineState &e = CAD_Engine();
    const bool any = std::any_of(e.MarkedList.begin(), e.MarkedList.end(), [](const TCAD_SelectionEntry &m) { return m.Kind == OT::otWalls; });
    if (!any || !CAD_MayChangeDrawings())
        return;
    if (ask(KV_TR_NOOP("Changing drawing area(s) ..."), KV_TR_NOOP("Do you want to recalculate area(s) of marked object(s)?"), TMsgDlgBtn::mbYes)
        != TModalResult::mrYes)
        return;
    eachMarkedOutlineDrawing([](TLevel *Level, TCAD_CADObjectsRec &Drawing) {
        // Stored with the drawing's next save.
        if (Drawing.Quality == TCAD_QualityType::qlDraft)
            Drawing.Quality = TCAD_QualityType::qlMeasured;
        // Has to follow the switch away from draft, since the calculation is given the drawing's
        // Quality.
        measureAll(Level);
        CAD_UpdateAreaFromDrawing(Level);
    });
    refreshRoomInfo();
}

void CAD_SetProfessionalMode(bool On)
{
    EngineState &e = CAD_Engine();
    if (!CAD_MayChangeDrawings())
        return;
    const TCAD_QualityType wanted = On ? TCAD_QualityType::qlMeasured : TCAD_QualityType::qlDraft;
    const auto differs = [wanted](const TCAD_SelectionEntry &m) {
        // Other kinds, locked levels and levels without a drawing count as not differing, so n
        // covers just what the change below can reach. With n at 0 neither question appears and no
        // area is recalculated.
        const TCAD_CADObjectsRec *d = m.Kind == OT::otWalls && !locked(m.Level) ? drawingOf(m.Level) : nullptr;
        return d && d->Quality != wanted;
    };
    const int n = int(std::count_if(e.MarkedList.begin(), e.MarkedList.end(), differs));
    if (n == 0 || CAD_ConfirmQualityChange(On, n) != TModalResult::mrYes)
        return;
    // The && keeps the area question away when switching to draft. Both questions are answered
    // before the first drawing is changed, so a prompt does not interrupt the transaction.
    const bool areas = On && ask(KV_TR_NOOP("Changing drawing area(s) ..."), KV_TR_NOOP("Do you want to recalculate area(s) of marked object(s)?"), TMsgDlgBtn::mbYes)
                                 == TModalResult::mrYes;
    eachMarkedOutlineDrawing([wanted, areas](TLevel *Level, TCAD_CADObjectsRec &Drawing) {
        // For a second marked outline of the same drawing the quality already fits and the save is
        // not repeated. The area step stands outside this test, so after a Yes it also covers
        // marked drawings that were measured before.
        if (Drawing.Quality != wanted) {
            Drawing.Quality = wanted;
            CAD_SaveLevelDrawing(Level);
        }
        if (areas) {
            measureAll(Level);
            CAD_UpdateAreaFromDrawing(Level);
        }
    });
    refreshRoomInfo();
}

namespace {

void eachMarkedGraphic(const std::function<void(TLevelGraphics &)> &Change)
{
    // Walks the live MarkedList, unlike eachMarkedOutlineDrawing, so Change must not mark or
    // unmark anything.
    for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        if (isGraphic(entry.Kind) && !locked(entry.Level))
            if (TLevelGraphics *g = graphicOf(entry.Level, entry.Index))
                Change(*g);
}

} // namespace

void CAD_ScaleLevelGraphics(double Percent)
{
    if (!CAD_HasMarkedItems() || !CAD_MayChangeDrawings())
        return;
    eachMarkedGraphic([Percent](TLevelGraphics &G) {
        // Percent is the new scale and not a factor on the present one: 50 sets 0.5 in both
        // directions, and 50 once more leaves it at 0.5.
        G.SetScaleX(Percent / 100);
        G.SetScaleY(Percent / 100);
    });
    repaint("CAD_ScaleLevelGraphics");
}

void CAD_MoveLevelGraphicsToFront()
{
    if (!CAD_HasMarkedItems() || !CAD_MayChangeDrawings())
        return;
    eachMarkedGraphic([](TLevelGraphics &G) { G.SetDisplayOrderType(TDisplayOrderType::dotForeground); });
    repaint("CAD_MoveLevelGraphicsToFront");
}

void CAD_MoveLevelGraphicsToBack()
{
    if (!CAD_HasMarkedItems() || !CAD_MayChangeDrawings())
        return;
    eachMarkedGraphic([](TLevelGraphics &G) { G.SetDisplayOrderType(TDisplayOrderType::dotBackground); });
    repaint("CAD_MoveLevelGraphicsToBack");
}

void CAD_FontsizeTexts(int Points)
{
    EngineState &e = CAD_Engine();
    if (e.MarkedList.empty() || !CAD_MayChangeDrawings())
        return;
    // Declared first and therefore run last, when painting has been resumed and the transaction
    // scope has ended. The frames of the marked items depend on the new text sizes, so the bounds
    // are recalculated and the page is painted a second time.
    const auto finish = OnScopeExit([] {
        CAD_Guarded("CAD_FontsizeTexts", [] {
            repaint("CAD_FontsizeTexts 1");
            CAD_RecalcMarkedBounds();
            repaint("CAD_FontsizeTexts 2");
        });
    });
    TBusyCursor busy;
    TCAD_TransactionScope transaction;
    e.PaintSuspended = true;
    const auto resume = OnScopeExit([&e] { e.PaintSuspended = false; });
    CAD_PushUndoForMarked(nullptr, true, false);
    const double size = double(Points);
    const std::vector<TCAD_SelectionEntry> marked = e.MarkedList;
    for (const TCAD_SelectionEntry &entry : marked) {
        if (entry.Kind != OT::otWalls && entry.Kind != OT::otTextGroup && entry.Kind != OT::otTexts)
            continue;
        TCAD_CADObjectRec *o = locked(entry.Level) ? nullptr : objectOf(entry.Level, entry.Index);
        if (!o)
            continue;
        // A text marked by itself changes its size and keeps its position; the offsets are scaled
        // just when a whole room or text group is set.
        if (entry.Kind == OT::otTexts) {
            if (entry.TextIndex < 0 || entry.TextIndex >= textCount(o->Texts))
                continue;
            o->Texts.Texts[std::size_t(entry.TextIndex)].FontSize = size;
        } else {
            for (int i = 0; i < textCount(o->Texts); ++i) {
                TCAD_TxtRec &t = o->Texts.Texts[std::size_t(i)];
                // A text without a size has no distance to grow with.
                if (t.FontSize > 0) {
                    // From size 8 to 12 the ratio is 1.5, and an offset of (20, 40) becomes (30,
                    // 60). If both the room and its text group are marked, the second pass finds a
                    // ratio of 1 and moves nothing.
                    const double r = size / t.FontSize;
                    t.Pos.Pt.X *= r;
                    t.Pos.Pt.Y *= r;
                }
                t.FontSize = size;
            }
        }
        refresh(entry.Level);
        CAD_SaveLevelDrawing(entry.Level);
    }
}

void CAD_PlaceSymbol(TLevel *Level)
{
    IDrawingHost *host = CAD_Engine().Host;
    TCAD_SymbolChoice choice;
    if (host && host->ChosenSymbol(choice))
        CAD_PlaceSymbol(Level, choice);
}

void CAD_PlaceSymbol(TLevel *Level, const TCAD_SymbolChoice &Choice)
{
    TLevelGraphicsList *graphics = Level ? Level->GetLevelGraphicsList() : nullptr;
    if (!graphics || !CAD_MayChangeDrawings() || locked(Level))
        return;
    // The symbol's layer is made visible first, as the new symbol would otherwise be placed on a
    // layer that may be hidden.
    if (auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData()))
        if (TDBSymbolLayer *layers = data->GetSymbolLayers())
            layers->SetLayerVisible(true, Choice.Layer);
    // Just the low seven bits select the alignment: 0x83 gives 3. Results 0 to 8 are taken as they
    // are, and a larger one such as 12 becomes plBottomRight, so the cast stays within the known
    // range.
    const int a = Choice.Alignment & 0x7F;
    const TCAD_Placement alignment = a <= 8 ? TCAD_Placement(a) : TCAD_Placement::plBottomRight;
    // The leftmost and the rightmost symbol of the same alignment, with their bottoms.
    bool shared = false;
    double left = 0, leftBottom = 0, right = 0, rightBottom = 0;
    for (int i = 0; alignment != TCAD_Placement::plNoAlignment && i < graphics->GetCount(); ++i) {
        TLevelGraphics *g = graphics->GetItems(i);
        if (!g->IsSymbol() || g->GetAlignment() != alignment)
            continue;
        const TLevelGraphicsBox &box = g->GetBox();
        // The !shared test lets the first match set both ends, so the starting zeros do not
        // compete with real coordinates.
        if (!shared || box.Left < left)
            left = box.Left, leftBottom = box.Bottom;
        if (!shared || box.Right > right)
            right = box.Right, rightBottom = box.Bottom;
        shared = true;
    }
    const double e = Choice.ScalePercent / 100;
    // At 100 percent e is 1 and the symbol measures 960 by 960; at 50 percent it is 480 by 480.
    const int w = NormRound32(240 * e * 4), h = NormRound32(240 * e * 4);
    TCAD_XYRec at = CAD_Engine().MouseWorld;
    const TCAD_CADObjectRec *room = objectOf(Level, 0);
    const TCADSettings *settings = CAD_DrawingSettings();
    const bool snapping = settings && (settings->GetGuidelinesSnap() || settings->GetGridSnap());
    if (alignment != TCAD_Placement::plNoAlignment && !shared && room) {
        // The margins are half the symbol plus 12, which is 492 at 100 percent. The offset is the
        // symbol's centre, so its edge ends up 12 inside the placement point.
        at = CAD_GetTextOrigin(room->Walls, alignment, w / 2 + 12, h / 2 + 12);
    } else if (snapping) {
        // Onto the lines of the level's other graphics: X first, Y only when X found one.
        CAD_CollectLevelGraphicsGuidelines(Level);
        TCAD_GuideLineTableType &lines = CAD_Engine().GuideLines;
        const bool guidelines = settings->GetGuidelinesSnap();
        // The && stops after X when no line was near enough. The search distance is 1.1 times the
        // symbol's size, 1056 at 100 percent.
        const auto snap = [&](TCAD_XYRec &P) {
            return CAD_GuidelineSnap(P.X, lines.LevelGraphicsX, guidelines, false, NormRound(1.1 * w), false)
                   && CAD_GuidelineSnap(P.Y, lines.LevelGraphicsY, guidelines, false, NormRound(1.1 * h), false);
        };
        if (!snap(at) && shared) {
            // Left alignments continue the row to the right and the others listed here to the
            // left, with a gap of 10 and the bottoms level: a right edge at 1000 and a width of
            // 960 put the centre at 1490. An alignment that is not listed keeps its point.
            if (alignment == TCAD_Placement::plTopLeft || alignment == TCAD_Placement::plBottomLeft)
                at = {right + 10 + w / 2.0, rightBottom + h / 2.0};
            else if (alignment == TCAD_Placement::plTopRight || alignment == TCAD_Placement::plCenterCenter
                     || alignment == TCAD_Placement::plBottomRight)
                at = {left - 10 - w / 2.0, leftBottom + h / 2.0};
            // The result is ignored on purpose: the place beside the neighbour stands when no line
            // is close to it.
            snap(at);
        }
    }
    auto *g = static_cast<TLevelGraphics *>(graphics->Add());
    g->SetGraphicsType(TLevelGraphicsType::lgtSymbol);
    g->SetFileName(Choice.FileName);
    g->SetOffsetX(NormRound32(at.X));
    g->SetOffsetY(NormRound32(at.Y));
    g->SetScaleX(e);
    g->SetScaleY(e);
    g->SetVisible(true);
    g->SetDisplayOrderType(TDisplayOrderType::dotForeground);
    g->SetFrameColor(0);
    g->SetFrameWidth(0);
    g->SetAlignment(alignment);
    g->SetLayer(Choice.Layer);
    // Comes after the setters, because the bounds depend on the file, offset and scale given
    // there.
    CAD_UpdateLevelGraphicsBounds(Level);
    CAD_Engine().FullRepaint = true;
}

} // namespace kv
