/*
 * Finds the rooms, texts, graphics and sections at a point or in a rectangle of the drawing and
 * keeps the list of those marked. Levels are entered into a grid of cells by their bounds; a hit
 * test looks up the point's cell, filters its levels by the view switches and the geometry, and
 * leaves the hits in CandidateList, smallest area first. Marking copies entries into MarkedList
 * and keeps the marked bounds, the frame flag and the single-section flag in step with it. All of
 * this state lives in CAD_Engine(), so levels are found only after CAD_IndexLevelDrawing has
 * entered them. Existing marks are checked in three steps: clear the Keep flags, confirm them
 * level by level, drop the rest.
 */
#include "app/cad/engine/CADSelection.h"

#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

namespace {

using OT = TCAD_ObjType;

// Room reserved again after a list's storage is released, so the first few entries need no
// reallocation.
constexpr std::size_t kListRoom = 16;

// A new box holds the unset limits, so the first Widen takes all four sides from its point. A box
// that was never widened has no usable extent, which is why callers check for points first where
// that can happen.
struct TBox {
    double MinX = CAD_UnsetMin, MinY = CAD_UnsetMin, MaxX = CAD_UnsetMax, MaxY = CAD_UnsetMax;
    void Widen(const TCAD_XYRec &Pt)
    {
        MinX = std::min(MinX, Pt.X);
        MinY = std::min(MinY, Pt.Y);
        MaxX = std::max(MaxX, Pt.X);
        MaxY = std::max(MaxY, Pt.Y);
    }
    bool Inside(const TBox &Rect) const
    {
        // Edges count as inside: a box equal to Rect passes.
        return MinX >= Rect.MinX && MaxX <= Rect.MaxX && MinY >= Rect.MinY && MaxY <= Rect.MaxY;
    }
    // Overlapping with some area: touching edges or corners do not count.
    bool Overlaps(const TBox &Rect) const
    {
        return !(MaxX <= Rect.MinX || MinX >= Rect.MaxX || MaxY <= Rect.MinY || MinY >= Rect.MaxY);
    }
};

// A 32-bit result of the index arithmetic; anything else is an overflow.
int checked32(std::int64_t Value)
{
    if (Value < std::numeric_limits<std::int32_t>::min() || Value > std::numeric_limits<std::int32_t>::max())
        throw ECADException(QStringLiteral("Integer overflow in the drawing's index arithmetic."));
    return int(Value);
}

// X fills the upper 32 bits and Y the lower. The detour through uint32 keeps a negative Y from
// spreading its sign into X's half: cell (1, -1) becomes 0x00000001FFFFFFFF.
std::uint64_t cellKey(int X, int Y) { return (std::uint64_t(std::uint32_t(X)) << 32) | std::uint32_t(Y); }

// The stored Count and the array's length are separate values; taking the smaller, and zero for a
// negative count, keeps the loops within the array. The next two helpers do the same for objects
// and texts.
int pointCount(const TCAD_BasePtInfoTblRec &Tbl) { return std::max(0, std::min(Tbl.Count, int(Tbl.Points.size()))); }

int objectCount(const TCAD_CADObjectsRec &Drawing) { return std::max(0, std::min(Drawing.Count, int(Drawing.Objects.size()))); }

int textCount(const TCAD_TextsRec &Texts) { return std::max(0, std::min(Texts.Count, int(Texts.Texts.size()))); }

TCAD_CADObjectsRec *drawingOf(TLevel *Level) { return Level ? Level->GetDrawing() : nullptr; }

// An index outside the drawing gives nullptr, so an entry that outlived its object can be looked
// up. The pointer leads into the drawing's own array and holds only as long as that array is left
// alone.
const TCAD_CADObjectRec *objectOf(TLevel *Level, int Index)
{
    const TCAD_CADObjectsRec *drawing = drawingOf(Level);
    return drawing && Index >= 0 && Index < objectCount(*drawing) ? &drawing->Objects[std::size_t(Index)] : nullptr;
}

const TCAD_TxtRec *textIn(const TCAD_CADObjectRec *Object, int Text)
{
    return Object && Text >= 0 && Text < textCount(Object->Texts) ? &Object->Texts.Texts[std::size_t(Text)] : nullptr;
}

// The object an entry of the room kinds names. Reading a level's drawing sets up its holder each
// time, so a marking run reads it once per candidate and hands the object on.
const TCAD_CADObjectRec *entryObject(const TCAD_SelectionEntry &Entry)
{
    switch (Entry.Kind) {
    case OT::otWalls:
    case OT::otTextGroup:
    case OT::otTexts:
        return objectOf(Entry.Level, Entry.Index);
    default:
        // Graphics and sections are not drawing objects; extendMarkedBounds and qualifies look
        // them up by their index instead.
        return nullptr;
    }
}

// A graphic that is shown: it exists, is visible and its picture can be read.
TLevelGraphics *shownGraphic(TLevel *Level, int Index)
{
    TLevelGraphicsList *list = Level ? Level->GetLevelGraphicsList() : nullptr;
    if (!list || Index < 0 || Index >= list->GetCount())
        return nullptr;
    TLevelGraphics *graphic = list->GetItems(Index);
    return graphic && graphic->GetVisible() && graphic->PictureExists() ? graphic : nullptr;
}

// Counts hidden graphics too, because an entry's Index is the position in the whole list.
int graphicsCount(TLevel *Level)
{
    TLevelGraphicsList *list = Level ? Level->GetLevelGraphicsList() : nullptr;
    return list ? list->GetCount() : 0;
}

TBox objectBox(const TCAD_CADObjectRec &Object) { return {Object.MinX, Object.MinY, Object.MaxX, Object.MaxY}; }

TBox outlineBox(const TCAD_BasePtInfoTblRec &Outline)
{
    // An outline without points returns the box still unset.
    TBox box;
    for (int i = 0; i < pointCount(Outline); ++i)
        box.Widen(Outline.Points[std::size_t(i)].Pt);
    return box;
}

TBox textGroupBox(const TCAD_CADObjectRec &Object)
{
    TBox box;
    for (int t = 0; t < textCount(Object.Texts); ++t) {
        const TBox one = outlineBox(Object.Texts.Texts[std::size_t(t)].Display.Outline);
        // Two opposite corners are enough to take in a whole upright box.
        box.Widen({one.MinX, one.MinY});
        box.Widen({one.MaxX, one.MaxY});
    }
    return box;
}

TBox graphicBox(const TLevelGraphics &Graphic)
{
    // Reads the stored box as it is; CAD_UpdateLevelGraphicsBounds works it out from offset, scale
    // and picture size. Bottom is the smaller Y.
    const TLevelGraphicsBox &b = Graphic.GetBox();
    return {b.Left, b.Bottom, b.Right, b.Top};
}

// The print rectangle with Bottom below Top, whichever way the section keeps it.
TBox sectionBox(const TSection &Section)
{
    const TRect r = Section.GetRect();
    return {double(std::min(r.Left, r.Right)), double(std::min(r.Top, r.Bottom)), double(std::max(r.Left, r.Right)),
            double(std::max(r.Top, r.Bottom))};
}

// May be nullptr, so every use here tests it before asking the window anything.
IDrawingHost *host() { return CAD_Engine().Host; }

// Without a host an action counts as unchecked: symbols, pictures and texts are then not hit,
// while rooms are, since their switch excludes them when it is checked.
bool actionChecked(const char *Name)
{
    IDrawingHost *h = host();
    return h && h->ActionChecked(QString::fromLatin1(Name));
}

// Sections are hit, marked and kept only while the drawing-mode button is up and the tool panel
// shows its sections page.
bool sectionsActive()
{
    IDrawingHost *h = host();
    return h && !h->DrawingModeDown() && h->SectionsPageShown();
}

TSectionList *sectionList()
{
    IDrawingHost *h = host();
    TCustomer *customer = h ? h->CurrentCustomer() : nullptr;
    return customer ? customer->GetSectionList() : nullptr;
}

const TDBSymbolLayer *symbolLayers()
{
    // With settings of another type the result is nullptr, and hitGraphics then hides nothing by
    // layer.
    auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    return data ? data->GetSymbolLayers() : nullptr;
}

void refreshRoomInformation()
{
    if (ICADRoomInfoPort *port = CAD_RoomInfoPort())
        port->RefreshSelection();
}

// Of equal areas the item added last comes first.
void addCandidate(const TCAD_SelectionEntry &Entry)
{
    std::vector<TCAD_SelectionEntry> &list = CAD_Engine().CandidateList;
    // The search needs the list sorted by area, which holds as long as entries come in through
    // here. lower_bound stops at the first area that is not smaller: into 2, 5, 5, 9 a new 5 goes
    // at position 1, ahead of its equals.
    const auto at = std::lower_bound(list.begin(), list.end(), Entry.Area,
                                     [](const TCAD_SelectionEntry &In, double Area) { return In.Area < Area; });
    list.insert(at, Entry);
}

// What the hit test reads of the main window once per test.
struct THitContext {
    // Untouchables works the other way round from the rest: when set it takes rooms out of the
    // test, whereas the other flags let their kind in.
    bool Symbols = false, Pictures = false, Untouchables = false, Texts = false;
    const TDBSymbolLayer *Layers = nullptr;
};

// Without TestPoint every shown graphic of the level that passes the switches becomes a candidate,
// wherever it lies.
void hitGraphics(TLevel *Level, const TCAD_XYRec &P, bool TestPoint, const THitContext &Context)
{
    const int count = graphicsCount(Level);
    for (int i = 0; i < count; ++i) {
        TLevelGraphics *graphic = shownGraphic(Level, i);
        if (!graphic)
            continue;
        const TLevelGraphicsBox &box = graphic->GetBox();
        // A point exactly on the edge is no hit.
        if (TestPoint && !(P.X > box.Left && P.X < box.Right && P.Y > box.Bottom && P.Y < box.Top))
            continue;
        const bool symbol = graphic->IsSymbol();
        // A symbol depends on the symbols switch alone. Anything else must be a picture and have
        // the pictures switch on; a graphic that is neither is never a candidate.
        if (symbol ? !Context.Symbols : !(graphic->IsPicture() && Context.Pictures))
            continue;
        if (Context.Layers && !Context.Layers->GetLayerVisible(graphic->GetLayer()))
            continue;
        addCandidate({Level, symbol ? OT::otSymbols : OT::otLevelGraphics, i, box.Area, 0});
    }
}

// With TestPoint false the whole level is offered, not just what lies near P; rectangle marking
// relies on this and sorts the items out later in qualifies.
void hitLevel(TLevel *Level, const TCAD_XYRec &P, bool TestPoint, const THitContext &Context)
{
    const TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing)
        return;
    // A cheap way out before any object is looked at. Graphics are covered by it as well, because
    // indexing passes their corners on to the drawing's bounds.
    if (TestPoint && (P.X < drawing->MinX || P.X > drawing->MaxX || P.Y < drawing->MinY || P.Y > drawing->MaxY))
        return;
    hitGraphics(Level, P, TestPoint, Context);
    const int objects = objectCount(*drawing);
    if (!Context.Untouchables)
        for (int i = 0; i < objects; ++i) {
            const TCAD_CADObjectRec &o = drawing->Objects[std::size_t(i)];
            if (pointCount(o.Walls) < 1)
                continue;
            // The box comparison comes first to spare most objects the costlier count of ray
            // crossings.
            if (TestPoint && !(P.X > o.MinX && P.X < o.MaxX && P.Y > o.MinY && P.Y < o.MaxY && CAD_PointInObject(o, P)))
                continue;
            addCandidate({Level, OT::otWalls, i, o.AreaNetto, 0});
        }
    if (!Context.Texts)
        return;
    for (int i = 0; i < objects; ++i) {
        const TCAD_TextsRec &texts = drawing->Objects[std::size_t(i)].Texts;
        // Texts with the flag set are marked together. Each text of such a group still yields its
        // own candidate, with the group kind, its own area and its own TextIndex, so one group can
        // appear several times.
        const OT kind = texts.Flag != 0 ? OT::otTextGroup : OT::otTexts;
        for (int t = 0; t < textCount(texts); ++t) {
            const TCAD_DisplayRec &display = texts.Texts[std::size_t(t)].Display;
            // A text box has exactly four corners; a text without a complete outline cannot be
            // hit.
            if (pointCount(display.Outline) != 4 || (TestPoint && !CAD_PointInTextBox(display.Outline, P)))
                continue;
            addCandidate({Level, kind, i, display.DisplayArea, t});
        }
    }
}

void collectSectionCandidates(const TCAD_XYRec &P, bool TestPoint)
{
    if (!sectionsActive())
        return;
    TSectionList *list = sectionList();
    const int count = list ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const TSection *section = list->GetItems(i);
        if (!section || !section->GetSectionActive())
            continue;
        const TBox box = sectionBox(*section);
        // Unlike rooms and graphics, a section is also hit on its edge.
        if (TestPoint && !(box.MinX <= P.X && P.X <= box.MaxX && box.MinY <= P.Y && P.Y <= box.MaxY))
            continue;
        // Dividing by 10000 matches the graphics' areas, where each side is divided by 100, so
        // that the sort order compares like with like: 2000 by 1500 gives 300. Sections belong to
        // the customer and not to a level, hence the nullptr.
        addCandidate({nullptr, OT::otSections, i, (box.MaxX - box.MinX) * (box.MaxY - box.MinY) / 10000, 0});
    }
}

// Whether a level kept in the overflow list covers the cell.
bool coversCell(TLevel *Level, int X, int Y)
{
    // Cell numbers are compared rather than coordinates, so an overflow level is offered for
    // exactly those cells it would otherwise have been entered in.
    const TCAD_CADObjectsRec *drawing = drawingOf(Level);
    return drawing && CAD_CellNumber(drawing->MinX) <= X && X <= CAD_CellNumber(drawing->MaxX)
           && CAD_CellNumber(drawing->MinY) <= Y && Y <= CAD_CellNumber(drawing->MaxY);
}

// Area and Keep are left out on purpose: they may differ between a candidate and the mark made
// from it.
bool sameItem(const TCAD_SelectionEntry &A, const TCAD_SelectionEntry &B)
{
    return A.Level == B.Level && A.Index == B.Index && A.Kind == B.Kind && A.TextIndex == B.TextIndex;
}

// The marked list by key while one rectangle marking runs. The run asks per candidate whether
// the item or its object is marked; on a large floor a scan of the list per candidate would make
// the marking quadratic. The keys live exactly as long as the run and are taken afresh when the
// list's length changed behind them (a handler of the tree's selection may repaint, and the
// repaint drops stale marks).
class TMarkRun {
public:
    TMarkRun() { rebuild(); }
    bool HasItem(const TCAD_SelectionEntry &Entry)
    {
        sync();
        return m_items.Contains(itemKey(Entry));
    }
    // Asks for the object as a whole, whichever of its texts is marked. With two single texts of a
    // room marked the count is 2, and it stays above zero when one of them is taken out.
    bool HasKind(OT Kind, const TLevel *Level, int Index)
    {
        sync();
        const int *count = m_objects.Find({Level, Index, int(Kind), 0});
        return count && *count > 0;
    }
    // To be called right after the entry went into MarkedList; otherwise the counts differ from
    // the list's length and the next query rebuilds everything.
    void Added(const TCAD_SelectionEntry &Entry)
    {
        ++m_items[itemKey(Entry)];
        ++m_objects[objectKey(Entry)];
        ++m_count;
    }
    // Called from inside the erase in removeTextsOf. The count agrees with the list's length again
    // only when that erase is done, so no query may come in between.
    void Removed(const TCAD_SelectionEntry &Entry)
    {
        if (int *n = m_items.Find(itemKey(Entry)); n && --*n == 0)
            m_items.Erase(itemKey(Entry));
        // The object's key stays with a count of zero, which is why HasKind tests the number and
        // not just the presence of the key.
        if (int *n = m_objects.Find(objectKey(Entry)); n)
            --*n;
        --m_count;
    }

private:
    struct TKey {
        const TLevel *Level;
        int Index, Kind, Text;
        bool operator==(const TKey &) const = default;
    };
    struct TKeys {
        static std::size_t Hash(const TKey &K) { return qHashMulti(0, K.Level, K.Index, K.Kind, K.Text); }
        static bool Same(const TKey &A, const TKey &B) { return A == B; }
    };
    static TKey itemKey(const TCAD_SelectionEntry &E) { return {E.Level, E.Index, int(E.Kind), E.TextIndex}; }
    // The text index is always 0 here, so all texts of one object share a key.
    static TKey objectKey(const TCAD_SelectionEntry &E) { return {E.Level, E.Index, int(E.Kind), 0}; }
    void sync()
    {
        // Only the lengths are compared. A change made during the run must therefore be reported
        // through Added or Removed, as an exchange of one entry for another would not show.
        if (m_count != CAD_Engine().MarkedList.size())
            rebuild();
    }
    void rebuild()
    {
        m_items.Clear();
        m_objects.Clear();
        m_count = 0;
        for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
            Added(entry);
    }
    THashMap<TKey, int, TKeys> m_items, m_objects;
    std::size_t m_count = 0;
};

// CAD_Mark passes no Run, and one scan of the list is enough for a single item; rectangle marking
// passes its keys.
bool isMarkedItem(const TCAD_SelectionEntry &Entry, TMarkRun *Run)
{
    if (Run)
        return Run->HasItem(Entry);
    const std::vector<TCAD_SelectionEntry> &marked = CAD_Engine().MarkedList;
    return std::any_of(marked.begin(), marked.end(), [&](const TCAD_SelectionEntry &In) { return sameItem(In, Entry); });
}

bool kindMarked(OT Kind, const TLevel *Level, int Index, TMarkRun *Run)
{
    if (Run)
        return Run->HasKind(Kind, Level, Index);
    const std::vector<TCAD_SelectionEntry> &marked = CAD_Engine().MarkedList;
    return std::any_of(marked.begin(), marked.end(),
                       [&](const TCAD_SelectionEntry &In) { return In.Kind == Kind && In.Level == Level && In.Index == Index; });
}

// Takes out the marked text group and texts of the object.
void removeTextsOf(TLevel *Level, int Index, TMarkRun *Run)
{
    // Spares the pass over the whole marked list for the many objects that have no text marked.
    if (Run && !Run->HasKind(OT::otTextGroup, Level, Index) && !Run->HasKind(OT::otTexts, Level, Index))
        return;
    std::erase_if(CAD_Engine().MarkedList, [&](const TCAD_SelectionEntry &In) {
        const bool text = In.Level == Level && In.Index == Index && (In.Kind == OT::otTextGroup || In.Kind == OT::otTexts);
        // erase_if asks once per entry, so each removal is reported exactly once.
        if (text && Run)
            Run->Removed(In);
        return text;
    });
}

// The bounds can only grow here. After a removal they have to be rebuilt with
// CAD_RecalcMarkedBounds.
void widenMarked(const TCAD_XYRec &Pt)
{
    TCAD_SelectionRec &s = CAD_Engine().Selection;
    s.MarkedMin.X = std::min(s.MarkedMin.X, Pt.X);
    s.MarkedMin.Y = std::min(s.MarkedMin.Y, Pt.Y);
    s.MarkedMax.X = std::max(s.MarkedMax.X, Pt.X);
    s.MarkedMax.Y = std::max(s.MarkedMax.Y, Pt.Y);
}

void widenMarked(const TBox &Box)
{
    widenMarked(TCAD_XYRec{Box.MinX, Box.MinY});
    widenMarked(TCAD_XYRec{Box.MaxX, Box.MaxY});
}

// Object is entryObject(Entry).
void extendMarkedBounds(const TCAD_SelectionEntry &Entry, const TCAD_CADObjectRec *Object)
{
    // An item that can no longer be found adds nothing to the bounds.
    switch (Entry.Kind) {
    case OT::otWalls:
        if (const TCAD_CADObjectRec *o = Object)
            widenMarked(objectBox(*o));
        break;
    case OT::otTextGroup:
        // A group without texts would return an unset box, and widening by its limits would ruin
        // the marked bounds.
        if (const TCAD_CADObjectRec *o = Object; o && textCount(o->Texts) > 0)
            widenMarked(textGroupBox(*o));
        break;
    case OT::otTexts:
        if (const TCAD_TxtRec *t = textIn(Object, Entry.TextIndex); t && pointCount(t->Display.Outline) > 0)
            widenMarked(outlineBox(t->Display.Outline));
        break;
    case OT::otSections:
        if (const TSection *section = CAD_ShownSection(Entry.Index))
            widenMarked(sectionBox(*section));
        break;
    case OT::otSymbols:
    case OT::otLevelGraphics:
        if (const TLevelGraphics *graphic = shownGraphic(Entry.Level, Entry.Index))
            widenMarked(graphicBox(*graphic));
        break;
    }
}

// Has to run after each change of the marked list; it looks at the list as it is now.
void updateSingleSection()
{
    EngineState &e = CAD_Engine();
    e.SingleMarkedSection = e.MarkedList.size() == 1 && e.MarkedList.front().Kind == OT::otSections;
}

void resetMarkedBounds()
{
    // From the unset limits the next widenMarked takes over its point on all sides.
    TCAD_SelectionRec &s = CAD_Engine().Selection;
    s.MarkedMin = {CAD_UnsetMin, CAD_UnsetMin};
    s.MarkedMax = {CAD_UnsetMax, CAD_UnsetMax};
}

// After a removal: the bounds again and a full repaint; the room information hears of it always.
void afterUnmark(bool Removed)
{
    if (Removed) {
        CAD_RecalcMarkedBounds();
        CAD_Engine().FullRepaint = true;
    }
    refreshRoomInformation();
}

bool removeLevels(const std::vector<TLevel *> &Levels)
{
    const std::size_t before = CAD_Engine().MarkedList.size();
    // The Delete path loops here; pending events are left to the running loop, so nothing else
    // can change the marked list in between.
    for (TLevel *level : Levels)
        std::erase_if(CAD_Engine().MarkedList, [level](const TCAD_SelectionEntry &In) { return In.Level == level; });
    // Comparing lengths once at the end covers the removals of all levels together.
    return CAD_Engine().MarkedList.size() != before;
}

// Whether a candidate of a rectangle marking lies in the rectangle by the rule of its kind;
// Object is entryObject(C).
bool qualifies(const TCAD_SelectionEntry &C, const TCAD_CADObjectRec *Object, const TBox &Rect, bool Overlap, TMarkRun &Run)
{
    switch (C.Kind) {
    case OT::otWalls: {
        const TCAD_CADObjectRec *o = Object;
        // The test uses the room's box and not its walls. With Overlap a room counts as soon as
        // its box shares some area with the rectangle, even if the walls themselves stay outside.
        return o && (objectBox(*o).Inside(Rect) || (Overlap && objectBox(*o).Overlaps(Rect)));
    }
    case OT::otTextGroup: {
        const TCAD_CADObjectRec *o = Object;
        // A marked room stands for its texts too, so they are not marked beside it. This works
        // only because CAD_MarkByRectangle handles rooms before texts.
        return o && !Run.HasKind(OT::otWalls, C.Level, C.Index) && textGroupBox(*o).Inside(Rect);
    }
    case OT::otTexts: {
        const TCAD_TxtRec *t = textIn(Object, C.TextIndex);
        // A single text gives way to its room and also to its group, which is why groups are
        // handled before single texts.
        return t && !Run.HasKind(OT::otWalls, C.Level, C.Index) && !Run.HasKind(OT::otTextGroup, C.Level, C.Index)
               && outlineBox(t->Display.Outline).Inside(Rect);
    }
    case OT::otSections: {
        const TSection *section = CAD_ShownSection(C.Index);
        return section && sectionBox(*section).Inside(Rect);
    }
    case OT::otLevelGraphics: {
        const TLevelGraphics *graphic = shownGraphic(C.Level, C.Index);
        return graphic && graphicBox(*graphic).Inside(Rect);
    }
    case OT::otSymbols:
        return false;
    }
    return false;
}

// Every cell the rectangle touches is sampled once (the candidates do not depend on the marks);
// then each kind is marked in the order the cells found its items.
std::vector<TCAD_SelectionEntry> rectangleCandidates(const TBox &Rect)
{
    std::vector<TCAD_SelectionEntry> found;
    // The steps start at the rectangle's edge and not at a cell border, so one more step is needed
    // to reach the last cell. With cell size C and a rectangle from 0.9C to 1.1C the samples fall
    // at 0.9C and 1.9C, in cells 0 and 1; stopping at 1.1C would miss cell 1.
    for (double x = Rect.MinX; x <= Rect.MaxX + CAD_CellSize; x += CAD_CellSize)
        for (double y = Rect.MinY; y <= Rect.MaxY + CAD_CellSize; y += CAD_CellSize) {
            CAD_HitTest({x, y}, false);
            // Each hit test empties CandidateList, so the finds are gathered in a separate vector.
            // A level covering several cells brings its items in repeatedly; markKindInRect sorts
            // that out.
            found.insert(found.end(), CAD_Engine().CandidateList.begin(), CAD_Engine().CandidateList.end());
        }
    return found;
}

void markEntry(const TCAD_SelectionEntry &Entry, TMarkRun *Run, const TCAD_CADObjectRec *Object);

// An item found in several cells and marked at the first is passed over: marking it again would
// only widen the bounds by its box once more.
void markKindInRect(OT Kind, const std::vector<TCAD_SelectionEntry> &Found, const TBox &Rect, bool Overlap, TMarkRun &Run)
{
    for (const TCAD_SelectionEntry &candidate : Found) {
        if (candidate.Kind != Kind || Run.HasItem(candidate))
            continue;
        const TCAD_CADObjectRec *object = entryObject(candidate);
        if (qualifies(candidate, object, Rect, Overlap, Run))
            markEntry(candidate, &Run, object);
    }
}

// Object is entryObject(Entry).
void markEntry(const TCAD_SelectionEntry &Entry, TMarkRun *Run, const TCAD_CADObjectRec *Object)
{
    EngineState &e = CAD_Engine();
    // Comes before the check for an existing mark, so marking an item again still widens the
    // bounds and sets the frame flag, but does nothing more.
    extendMarkedBounds(Entry, Object);
    e.Selection.FramePresent = true;
    if (isMarkedItem(Entry, Run))
        return;
    TCAD_SelectionEntry marked = Entry;
    // A new mark counts as unconfirmed: CAD_DropUnkeptMarks removes it unless CAD_KeepValidMarks
    // has set the flag before.
    marked.Keep = false;
    bool append = true;
    switch (Entry.Kind) {
    case OT::otWalls:
        // The room replaces its marked texts; otherwise the same object would be in the list
        // twice, as a whole and in part.
        removeTextsOf(Entry.Level, Entry.Index, Run);
        break;
    case OT::otTextGroup:
        // Also takes out an entry of the same group made through another of its texts, so a group
        // stays in the list once although its candidates differ in TextIndex.
        removeTextsOf(Entry.Level, Entry.Index, Run);
        append = !kindMarked(OT::otWalls, Entry.Level, Entry.Index, Run);
        break;
    case OT::otTexts:
        // With the room or the group already marked the text adds no entry of its own; only the
        // bounds have been widened.
        append = !kindMarked(OT::otWalls, Entry.Level, Entry.Index, Run) && !kindMarked(OT::otTextGroup, Entry.Level, Entry.Index, Run);
        break;
    default:
        break;
    }
    if (append) {
        e.MarkedList.push_back(marked);
        if (Run)
            Run->Added(marked);
    }
    if (Entry.Kind == OT::otWalls && (e.MouseShift & (1 | 4))) {
        // In a rectangle run started with TreeSync set, the first room selects its tree node alone
        // and clears the flag; the rooms after it add theirs. Without that first step the old tree
        // selection would remain.
        if (e.Selection.TreeSync) {
            CAD_SyncTreeSelection(Entry.Level, 0);
            e.Selection.TreeSync = 0;
        } else {
            CAD_SyncTreeSelection(Entry.Level, 1);
        }
    }
    updateSingleSection();
    refreshRoomInformation();
}

} // namespace

int CAD_CellNumber(double C)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well. The conversion to int below would be undefined outside this range.
    if (!(std::fabs(C) < 2147483648.0))
        throw ECADException(QStringLiteral("Integer overflow in the drawing's index arithmetic."));
    // Both steps cut towards zero, so cell 0 reaches to either side of the origin: half a cell
    // size below zero and half above both give 0. That does no harm as long as indexing and lookup
    // both use this function.
    return int(std::trunc(C)) / CAD_CellSize;
}

void CAD_ClearCellIndex(bool FreeAll)
{
    EngineState &e = CAD_Engine();
    e.CellIndex.Cells.Clear();
    e.CellIndex.Overflow.clear();
    // The candidates name levels that the rebuild may no longer show.
    e.CandidateList.clear();
    // For a mere rebuild the marks stay; whether they still hold is settled later through their
    // Keep flags.
    if (!FreeAll)
        return;
    e.MarkedList.clear();
    e.MarkedList.shrink_to_fit();
    e.CandidateList.shrink_to_fit();
    CAD_FreeAllExternalDrawingPoints();
}

void CAD_IndexLevelDrawing(TLevel *Level)
{
    const TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing)
        return;
    // The graphics come first because they can extend the drawing's bounds, from which the cells
    // are worked out below. The drawing is then fetched again rather than trusting the earlier
    // pointer.
    if (graphicsCount(Level) > 0) {
        CAD_UpdateLevelGraphicsBounds(Level);
        drawing = drawingOf(Level);
    }
    const int x0 = CAD_CellNumber(drawing->MinX), x1 = CAD_CellNumber(drawing->MaxX);
    const int y0 = CAD_CellNumber(drawing->MinY), y1 = CAD_CellNumber(drawing->MaxY);
    // Bounds with the minimum above the maximum cover no cell.
    if (x0 > x1 || y0 > y1)
        return;
    TCAD_CellIndex &index = CAD_Engine().CellIndex;
    // Bounds come from stored or imported data: a level wider than the limit costs one entry.
    if ((std::int64_t(x1) - x0 + 1) * (std::int64_t(y1) - y0 + 1) > CAD_CellIndexLimit) {
        // A level in this list is compared with the cell on every hit test instead of being
        // entered in each cell. The search keeps it from being listed twice.
        if (std::find(index.Overflow.begin(), index.Overflow.end(), Level) == index.Overflow.end())
            index.Overflow.push_back(Level);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            auto [levels, fresh] = index.Cells.Insert(cellKey(x, y), {});
            if (fresh)
                levels->reserve(8);
            // Indexing a level again adds no second entry, but cells it no longer covers keep it
            // until CAD_ClearCellIndex.
            if (std::find(levels->begin(), levels->end(), Level) == levels->end())
                levels->push_back(Level);
        }
}

// Works out each shown graphic's box around its offset and passes it on to the drawing's bounds.
// Hidden graphics keep the box they had.
void CAD_UpdateLevelGraphicsBounds(TLevel *Level)
{
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    const int count = graphicsCount(Level);
    for (int i = 0; i < count; ++i) {
        TLevelGraphics *graphic = shownGraphic(Level, i);
        if (!graphic)
            continue;
        // shownGraphic has already asked PictureExists, on which the unchecked use of this pointer
        // rests.
        const QImage *picture = graphic->GetPicture();
        // 4 cm per picture pixel at scale 1.
        const int width = checked32(NormRound(graphic->GetScaleX() * picture->width() * 4));
        // A picture 300 pixels high at scale 0.5 becomes 600 cm.
        const int height = checked32(NormRound(graphic->GetScaleY() * picture->height() * 4));
        // The offset is the picture's centre. Right and top are counted from left and bottom, so
        // an odd size is not lost in the halving: width 601 at offset 0 runs from -300 to 301.
        const int left = checked32(std::int64_t(graphic->GetOffsetX()) - width / 2);
        const int bottom = checked32(std::int64_t(graphic->GetOffsetY()) - height / 2);
        const int right = checked32(std::int64_t(left) + width);
        const int top = checked32(std::int64_t(bottom) + height);
        // The last value is the area in square metres, used to order the candidates: 800 by 600 cm
        // gives 48.
        graphic->SetBox({double(left), double(bottom), double(right), double(top), (right - left) / 100.0 * ((top - bottom) / 100.0)});
        if (drawing) {
            CAD_CheckMinAndMaxCoords({double(left), double(bottom)}, *drawing, -1, false);
            CAD_CheckMinAndMaxCoords({double(right), double(top)}, *drawing, -1, false);
        }
    }
}

// Counts the outline's edges crossed by a level ray running from P to the left. An odd number
// means that P is inside: in a square from 0 to 100 the point (50, 20) crosses only the left edge,
// while (150, 20) crosses two.
int CAD_CountRayCrossings(const TCAD_BasePtInfoTblRec &Tbl, const TCAD_XYRec &P)
{
    const int n = pointCount(Tbl);
    // The ray lies half a unit above P so that, with whole coordinates, it never runs through a
    // corner, where two edges meet and the count would be doubtful.
    const double y = P.Y + 0.5;
    const TCAD_LineEquatType ray{0, y, Epsilon};
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const TCAD_XYRec &a = Tbl.Points[std::size_t(i)].Pt;
        // The remainder joins the last point to the first, so the outline need not repeat its
        // first point.
        const TCAD_XYRec &b = Tbl.Points[std::size_t((i + 1) % n)].Pt;
        // Level edges never pass this test and do not count.
        if (!(std::min(a.Y, b.Y) < y && y < std::max(a.Y, b.Y)))
            continue;
        // An upright edge crosses the ray at its own X, so it needs no line equation.
        if (a.X == b.X) {
            crossings += a.X < P.X ? 1 : 0;
            continue;
        }
        TCAD_LineEquatType edge, normal;
        CalcLineEquat(a, b, edge, false, normal);
        TCAD_XYRec cross;
        bool ok = false;
        CalcLineCross(edge, ray, cross, ok);
        crossings += ok && cross.X < P.X ? 1 : 0;
    }
    return crossings;
}

bool CAD_PointInObject(const TCAD_CADObjectRec &Object, const TCAD_XYRec &P)
{
    // Holes go into the same count: a point in a hole crosses the outer walls once and the hole
    // once, and the even total 2 puts it outside the room.
    int crossings = CAD_CountRayCrossings(Object.Walls, P);
    for (const TCAD_BasePtInfoTblRec &hole : Object.MinusWalls)
        crossings += CAD_CountRayCrossings(hole, P);
    return crossings % 2 == 1;
}

bool CAD_PointInTextBox(const TCAD_BasePtInfoTblRec &Box, const TCAD_XYRec &P)
{
    return pointCount(Box) == 4 && CAD_CountRayCrossings(Box, P) % 2 == 1;
}

void CAD_HitTest(const TCAD_XYRec &P, bool TestPoint)
{
    EngineState &e = CAD_Engine();
    // Emptied before anything else, so a test that finds nothing, or that stops at a coordinate
    // out of range, leaves no old candidates behind.
    e.CandidateList.clear();
    const int x = CAD_CellNumber(P.X), y = CAD_CellNumber(P.Y);
    const std::vector<TLevel *> *cell = e.CellIndex.Cells.Find(cellKey(x, y));
    // The window's switches are read only when there is a level to test.
    if (cell || !e.CellIndex.Overflow.empty()) {
        THitContext context;
        context.Symbols = actionChecked("acViewSymbols");
        context.Pictures = actionChecked("acViewLevelGraphics");
        context.Untouchables = actionChecked("acRoomsUntouchables");
        context.Texts = actionChecked("acViewTexts");
        context.Layers = symbolLayers();
        if (cell)
            for (TLevel *level : *cell)
                hitLevel(level, P, TestPoint, context);
        for (TLevel *level : e.CellIndex.Overflow)
            if (coversCell(level, x, y))
                hitLevel(level, P, TestPoint, context);
    }
    // Sections are not in the cell index, so they are tested even where no level lies.
    collectSectionCandidates(P, TestPoint);
}

void CAD_Mark(const TCAD_SelectionEntry &Entry) { markEntry(Entry, nullptr, entryObject(Entry)); }

void CAD_Unmark(const TCAD_SelectionEntry &Entry, bool All)
{
    EngineState &e = CAD_Engine();
    // With All set, Entry is ignored and the marks of all levels selected in the tree are taken
    // out.
    if (All) {
        std::vector<TLevel *> levels;
        if (IDrawingHost *h = host())
            for (const QModelIndex &node : h->SelectedNodes())
                levels.push_back(h->LevelOf(node));
        afterUnmark(removeLevels(levels));
        return;
    }
    // Searches from the end, so of equal entries the one marked last goes.
    const auto last = std::find_if(e.MarkedList.rbegin(), e.MarkedList.rend(),
                                   [&](const TCAD_SelectionEntry &In) { return sameItem(In, Entry); });
    const bool found = last != e.MarkedList.rend();
    // The base of a reverse iterator lies one element further on; stepping once more before taking
    // it gives the element that was found.
    if (found)
        e.MarkedList.erase(std::next(last).base());
    afterUnmark(found);
}

void CAD_UnmarkLevels(const std::vector<TLevel *> &Levels) { afterUnmark(removeLevels(Levels)); }

bool CAD_IsMarked(TCAD_ObjType Kind, const TLevel *Level, int Index) { return kindMarked(Kind, Level, Index, nullptr); }

void CAD_MarkByRectangle(bool Overlap)
{
    EngineState &e = CAD_Engine();
    TCAD_SelectionRec &s = e.Selection;
    // The marked bounds serve as the two dragged corners here, in either order. They must be
    // copied before CAD_ClearMarked resets them.
    const TBox rect{std::min(s.MarkedMin.X, s.MarkedMax.X), std::min(s.MarkedMin.Y, s.MarkedMax.Y),
                    std::max(s.MarkedMin.X, s.MarkedMax.X), std::max(s.MarkedMin.Y, s.MarkedMax.Y)};
    CAD_ClearMarked();
    s.TreeSync = (e.MouseShift & 1) ? 1 : 0;
    const std::vector<TCAD_SelectionEntry> found = rectangleCandidates(rect);
    TMarkRun run;
    // Rooms go first, since the rules for texts ask which rooms are marked. With Overlap only
    // rooms are marked at all.
    markKindInRect(OT::otWalls, found, rect, Overlap, run);
    // Symbols are never marked by a rectangle.
    if (!Overlap)
        for (OT kind : {OT::otTextGroup, OT::otTexts, OT::otSections, OT::otLevelGraphics})
            markKindInRect(kind, found, rect, false, run);
    // Still set if no room was marked; left so, it would make a later single mark replace the tree
    // selection.
    s.TreeSync = 0;
}

// Releases the list's memory but leaves the bounds and flags alone; CAD_ClearMarked is the one
// that resets those too.
void CAD_ClearMarkedList()
{
    std::vector<TCAD_SelectionEntry> &list = CAD_Engine().MarkedList;
    list.clear();
    list.shrink_to_fit();
    list.reserve(kListRoom);
}

void CAD_ClearCandidateList()
{
    std::vector<TCAD_SelectionEntry> &list = CAD_Engine().CandidateList;
    list.clear();
    list.shrink_to_fit();
    list.reserve(kListRoom);
}

// Empties the list together with its bounds, frame flag and single-section flag, but keeps the
// memory for the next marking.
void CAD_ClearMarked()
{
    EngineState &e = CAD_Engine();
    e.MarkedList.clear();
    resetMarkedBounds();
    e.Selection.FramePresent = false;
    e.SingleMarkedSection = false;
    refreshRoomInformation();
}

void CAD_ResetMarkState()
{
    EngineState &e = CAD_Engine();
    CAD_ClearMarkedList();
    e.HitPoint = -1;
    e.HitTable = 0;
    TCAD_SelectionRec &s = e.Selection;
    s.MarkedCornerShown = s.RubberBandsShown = s.RubberRectangleShown = s.SelectedCornersShown = s.SelectedAreaMarksShown = 0;
    // Requests still pending would otherwise draw corners and area marks for marks that are gone.
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawSelectedObjectCorners) | POP_Bit(TCAD_POPSItem::POP_DrawSelectedObjectAreaMarks)
                          | POP_Bit(TCAD_POPSItem::POP_DrawMarkedObjCorner));
}

void CAD_RecalcMarkedBounds()
{
    EngineState &e = CAD_Engine();
    // While a rectangle is dragged the corners are the rectangle's.
    if (!e.Selection.MarqueeActive) {
        resetMarkedBounds();
        for (const TCAD_SelectionEntry &entry : e.MarkedList)
            extendMarkedBounds(entry, entryObject(entry));
    }
    // The flags follow the list even during a drag, when the bounds are left untouched.
    e.Selection.FramePresent = !e.MarkedList.empty();
    updateSingleSection();
}

void CAD_ClearKeepMarks()
{
    for (TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        entry.Keep = false;
}

// Confirms only the marks of this level, so it has to be called for each level shown between
// CAD_ClearKeepMarks and CAD_DropUnkeptMarks.
void CAD_KeepValidMarks(TLevel *Level)
{
    const TCAD_CADObjectsRec *drawing = drawingOf(Level);
    const int objects = drawing ? objectCount(*drawing) : 0;
    const int graphics = graphicsCount(Level);
    const bool sections = sectionsActive();
    for (TCAD_SelectionEntry &entry : CAD_Engine().MarkedList) {
        switch (entry.Kind) {
        case OT::otWalls:
        case OT::otTextGroup:
        case OT::otTexts:
            // Only the index range is checked: after objects were removed the mark stays with
            // whatever object now has that index.
            if (entry.Level == Level && entry.Index >= 0 && entry.Index < objects)
                entry.Keep = true;
            break;
        case OT::otSymbols:
        case OT::otLevelGraphics:
            if (entry.Level == Level && entry.Index >= 0 && entry.Index < graphics)
                entry.Keep = true;
            break;
        case OT::otSections:
            // Sections have no level, so any call confirms them while they are active.
            if (sections)
                entry.Keep = true;
            break;
        }
    }
}

// Leaves the marked bounds and flags as they were; CAD_RecalcMarkedBounds brings them back in
// line.
void CAD_DropUnkeptMarks() { std::erase_if(CAD_Engine().MarkedList, [](const TCAD_SelectionEntry &Entry) { return !Entry.Keep; }); }

void CAD_SyncTreeSelection(TLevel *Level, int Mode)
{
    IDrawingHost *h = host();
    const QModelIndex node = h && Level ? h->FindTreeNode(Level) : QModelIndex();
    if (!node.isValid())
        return;
    // Mode 0 selects the node alone, 1 adds it, and any other value takes it out; mode 2 also
    // selects it alone while grids are being assigned.
    if (Mode == 0 || (Mode == 2 && h->GridAssignModeActive()))
        h->SelectNodeAlone(node);
    else if (Mode == 1)
        h->AddNodeToSelection(node);
    else
        h->RemoveNodeFromSelection(node);
}

void CAD_LevelGraphicFrame(TLevel *Level, int Index, TCAD_BasePtInfoTblRec &Out)
{
    // Emptied first, so a missing graphic gives a frame without points. Visibility is not asked
    // for here, unlike in shownGraphic.
    Out = {};
    TLevelGraphicsList *list = Level ? Level->GetLevelGraphicsList() : nullptr;
    const TLevelGraphics *graphic = list && Index >= 0 && Index < list->GetCount() ? list->GetItems(Index) : nullptr;
    if (!graphic)
        return;
    const TLevelGraphicsBox &b = graphic->GetBox();
    // Goes round from left-bottom over left-top and right-top to right-bottom, the same order as
    // CAD_SectionFrame.
    for (const TCAD_XYRec &corner : {TCAD_XYRec{b.Left, b.Bottom}, {b.Left, b.Top}, {b.Right, b.Top}, {b.Right, b.Bottom}}) {
        TCAD_PtInfoRec point;
        point.PointType = TCAD_PointType::ptClear;
        point.PenStyle = TPenStyle::psSolid;
        point.Pt = corner;
        Out.Points.push_back(point);
    }
    // Must agree with the number of points added, since the readers of such a table go by the
    // smaller of the two.
    Out.Count = 4;
}

bool CAD_HasMarkedDrawingObject()
{
    const std::vector<TCAD_SelectionEntry> &marked = CAD_Engine().MarkedList;
    return std::any_of(marked.begin(), marked.end(), [](const TCAD_SelectionEntry &In) {
        return In.Kind == OT::otWalls || In.Kind == OT::otTextGroup || In.Kind == OT::otTexts;
    });
}

bool CAD_HasMarkedGraphics()
{
    const std::vector<TCAD_SelectionEntry> &marked = CAD_Engine().MarkedList;
    return std::any_of(marked.begin(), marked.end(),
                       [](const TCAD_SelectionEntry &In) { return In.Kind == OT::otSymbols || In.Kind == OT::otLevelGraphics; });
}

// Each level comes once, in the order of its first mark. Levels with only graphics marked, and
// sections, do not appear.
void CAD_GetMarkedLevels(std::vector<TLevel *> &Levels)
{
    Levels.clear();
    for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList)
        if ((entry.Kind == OT::otWalls || entry.Kind == OT::otTextGroup || entry.Kind == OT::otTexts)
            && std::find(Levels.begin(), Levels.end(), entry.Level) == Levels.end())
            Levels.push_back(entry.Level);
}

// The index counts in the section list of the currently selected customer. No customer, an index
// out of range or an inactive section gives nullptr.
TSection *CAD_ShownSection(int Index)
{
    TSectionList *list = sectionList();
    TSection *section = list && Index >= 0 && Index < list->GetCount() ? list->GetItems(Index) : nullptr;
    return section && section->GetSectionActive() ? section : nullptr;
}

} // namespace kv
