/*
 * Snaps drawing points and level graphics to guidelines and keeps the tables those lines come
 * from. A table holds ascending, unique values with a use count, plus an unsorted list of recorded
 * values. Recording appends to that list; the next snap or removal on the table, or
 * CAD_FinishGuidelines, merges it, so code that reads Entries directly has to merge first. Wall
 * points use the X and Y tables and graphics use their own pair. A point tries the external
 * drawings' points first and falls back to the guidelines, one axis at a time.
 */
#include "app/cad/engine/CADGuideLines.h"

#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettingsParts.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

struct TSnapSettings {
    bool GuidelinesSnap = false, GridSnap = false;
    int Invisibles = 0;
};

TSnapSettings snapSettings()
{
    TSnapSettings s;
    if (const TCADSettings *cad = CAD_DrawingSettings()) {
        s.GuidelinesSnap = cad->GetGuidelinesSnap();
        s.GridSnap = cad->GetGridSnap();
        s.Invisibles = cad->GetGuidelinesInvisibles();
    }
    return s;
}

double guidelinesDistance()
{
    EngineState &e = CAD_Engine();
    return e.CmInch ? e.CmInch->GuidelinesDistance() : 0;
}

void requestRepaint() { CAD_Engine().FullRepaint = true; }

// Joins the recorded values to the entries: sorted once, equal values counted together.
void mergeRecorded(TCAD_GuideLineTable &Table)
{
    // Sorting once and merging two sorted runs is cheaper than inserting the values singly.
    // Entries 10 (count 2) and 30 (count 1) with recorded 30, 20, 10 become 10 (3), 20 (1), 30
    // (2).
    std::vector<double> &r = Table.Recorded;
    if (r.empty())
        return;
    std::sort(r.begin(), r.end());
    std::vector<TCAD_GuideLineEntry> merged;
    const std::vector<TCAD_GuideLineEntry> &old = Table.Entries;
    merged.reserve(old.size() + r.size());
    const auto add = [&merged](double Value, std::int32_t Count) {
        if (!merged.empty() && merged.back().Value == Value)
            merged.back().Count += Count;
        else
            merged.push_back({Value, Count});
    };
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < r.size()) {
        if (j == r.size() || (i < old.size() && old[i].Value <= r[j])) {
            add(old[i].Value, old[i].Count);
            ++i;
        } else {
            add(r[j++], 1);
        }
    }
    // Merging never drops a line, so an equal size means that only counts have changed and nothing
    // new has to be drawn.
    if (merged.size() != old.size())
        requestRepaint();
    merged.shrink_to_fit();
    Table.Entries = std::move(merged);
    r.clear();
}

// At is the lower-bound position of Value, or of the value before it was snapped. Snapping can
// reach a neighbouring line but not pass it, so checking both neighbours keeps the table ascending
// and unique.
void insertAt(TCAD_GuideLineTable &Table, std::size_t At, double Value)
{
    std::vector<TCAD_GuideLineEntry> &t = Table.Entries;
    // A snapped value may land on a neighbouring line: it is counted there, so each value stays once.
    if (At < t.size() && t[At].Value == Value) {
        ++t[At].Count;
        return;
    }
    if (At > 0 && t[At - 1].Value == Value) {
        ++t[At - 1].Count;
        return;
    }
    t.insert(t.begin() + std::ptrdiff_t(At), TCAD_GuideLineEntry{Value, 1});
    requestRepaint();
}

bool hostChecked(const char *Action)
{
    IDrawingHost *host = CAD_Engine().Host;
    return host && host->ActionChecked(QString::fromLatin1(Action));
}

} // namespace

// Works in three modes. Recording (Insert without Snap or Remove) just stores the value. Remove
// takes one use off an exactly equal line. Snap moves Value to a whole number of steps from the
// nearest line, if it is close enough, and Insert then enters the outcome. The result tells
// whether Value moved, not whether the table changed.
bool CAD_GuidelineSnap(double &Value, TCAD_GuideLineTable &Table, bool Snap, bool Insert, double Step, bool Remove)
{
    if (!Snap && Insert && !Remove) {
        // Nothing moves: the value waits for the merge.
        Table.Recorded.push_back(Value);
        return false;
    }
    mergeRecorded(Table);
    std::vector<TCAD_GuideLineEntry> &t = Table.Entries;
    const double entry = Value;
    if (t.empty()) {
        if (!Remove) {
            t.push_back({Value, 1});
            requestRepaint();
        }
        return false;
    }
    const auto it = std::lower_bound(t.begin(), t.end(), Value, [](const TCAD_GuideLineEntry &E, double V) { return E.Value < V; });
    const std::size_t at = std::size_t(it - t.begin());
    if (it != t.end() && it->Value == Value) {
        // Only an entered value counts: the snapping of the mouse moves enters nothing.
        if (!Remove) {
            if (Insert)
                ++it->Count;
        } else if (--it->Count <= 0) {
            t.erase(it);
            requestRepaint();
        }
        return false;
    }
    if (Remove)
        return false;
    // A step of 0 or less has no lattice to snap to.
    const bool snap = Snap && Step > 0;
    // A line at 100 with step 10 and Invisibles 3 reaches 35 units: 127 is 2.7 steps away, rounds
    // to 3 and becomes 130, while 104 rounds to 0 steps and lands on the line. With Invisibles 2
    // the reach is 25 and 127 stays.
    const double tolerance = (snapSettings().Invisibles + 0.5) * Step;
    const auto steps = [&](double G) { return double(NormRound(std::fabs(Value - G) / Step)); };
    double g = 0;
    bool onLine = false;
    // G lies above Value here, so the steps are counted down from it; the lambda above does the
    // opposite. k is taken before Value changes, since steps reads Value.
    const auto below = [&](double G) {
        g = G;
        if (snap && G - tolerance < Value) {
            const double k = steps(G);
            Value = G - Step * k;
            onLine = k == 0;
        }
    };
    const auto above = [&](double G) {
        g = G;
        if (snap && G + tolerance > Value) {
            const double k = steps(G);
            Value = G + Step * k;
            onLine = k == 0;
        }
    };
    if (at == 0) {
        below(t.front().Value);
    } else if (at == t.size()) {
        above(t.back().Value);
    } else {
        const double lo = t[at - 1].Value, hi = t[at].Value;
        if (hi - Value <= Value - lo)
            below(hi);
        else
            above(lo);
    }
    // Landing on a line enters nothing and leaves its count alone.
    if (onLine)
        Value = g;
    else if (Insert)
        insertAt(Table, at, Value);
    return Value != entry;
}

void CAD_FinishGuidelines()
{
    TCAD_GuideLineTableType &g = CAD_Engine().GuideLines;
    mergeRecorded(g.X);
    mergeRecorded(g.Y);
    mergeRecorded(g.LevelGraphicsX);
    mergeRecorded(g.LevelGraphicsY);
}

TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_PtInfoRec &Pt, bool Snap, bool Insert)
{
    if (Pt.PointType == TCAD_PointType::ptExp)
        return Pt.Pt;
    const TSnapSettings s = snapSettings();
    TCAD_XYRec p = Pt.Pt;
    bool moved = false;
    if (Snap && s.GuidelinesSnap && hostChecked("acViewDXFs"))
        moved = CAD_SnapToExternalPoint(p, true);
    // A hit on an external point replaces the guidelines for both axes, and nothing is entered for
    // it even with Insert.
    if (!moved) {
        TCAD_GuideLineTableType &g = CAD_Engine().GuideLines;
        const double d = guidelinesDistance();
        CAD_GuidelineSnap(p.X, g.X, Snap && s.GuidelinesSnap, Insert, d, false);
        CAD_GuidelineSnap(p.Y, g.Y, Snap && s.GuidelinesSnap, Insert, d, false);
    }
    return Snap && (s.GuidelinesSnap || s.GridSnap) ? p : Pt.Pt;
}

TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt) { return CAD_SnapDrawingPoint(Pt, true, false); }

void CAD_RecordDrawingGuidelines(const TCAD_CADObjectsRec &Drawing)
{
    const auto record = [](const TCAD_BasePtInfoTblRec &Tbl) {
        const int n = std::max(0, std::min(Tbl.Count, int(Tbl.Points.size())));
        for (int i = 0; i < n; ++i)
            CAD_SnapDrawingPoint(Tbl.Points[std::size_t(i)].Pt, false, true);
    };
    for (int i = 0; i < std::min<int>(Drawing.Count, int(Drawing.Objects.size())); ++i) {
        const TCAD_CADObjectRec &object = Drawing.Objects[std::size_t(i)];
        record(object.Walls);
        for (const TCAD_BasePtInfoTblRec &hole : object.MinusWalls)
            record(hole);
    }
}

TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt, bool Snap, bool Record)
{
    TCAD_PtInfoRec p;
    // A bare point gets a wall type so that the ptExp exit does not swallow it.
    p.PointType = TCAD_PointType::ptPlusWall;
    p.Pt = Pt;
    return CAD_SnapDrawingPoint(p, Snap, Record);
}

// First hands the graphic to the list of a level whose walls are among the candidates, then snaps
// and enters its position. False means that the level's list was empty: Out is then the text
// origin of the walls, and the guideline tables are left alone.
bool CAD_SnapLevelGraphic(const TCAD_XYRec &Pos, bool Snap, double Width, TCAD_XYRec &Out, TLevelGraphics *Graphic, double Height)
{
    EngineState &e = CAD_Engine();
    const TSnapSettings s = snapSettings();
    Out = Pos;
    if (Snap && s.GuidelinesSnap && Graphic) {
        bool dropped = false;
        // The list changes when the graphic moves: the walk runs over a copy.
        const std::vector<TCAD_SelectionEntry> candidates = e.CandidateList;
        for (const TCAD_SelectionEntry &c : candidates) {
            if (c.Kind != TCAD_ObjType::otWalls || !c.Level || !c.Level->HasDrawing())
                continue;
            TLevelGraphicsList *graphics = c.Level->GetLevelGraphicsList();
            if (!graphics)
                continue;
            if (graphics->GetCount() == 0) {
                const TCAD_CADObjectsRec *drawing = c.Level->GetDrawing();
                if (drawing && c.Index >= 0 && c.Index < int(drawing->Objects.size())) {
                    const int dx = int(NormRound(Width / 2 + 12)), dy = int(NormRound(Height / 2 + 12));
                    Out = CAD_GetTextOrigin(drawing->Objects[std::size_t(c.Index)].Walls, TCAD_Placement::plCenterCenter, dx, dy);
                    dropped = true;
                }
            }
            if (TBaseList *from = Graphic->GetOwnerList(); from != graphics) {
                if (from)
                    from->Remove(Graphic);
                graphics->Add(Graphic, true);
            }
            if (dropped)
                return false;
        }
    }
    TCAD_GuideLineTableType &g = e.GuideLines;
    TCAD_XYRec p = Pos;
    const bool snap = Snap && s.GuidelinesSnap && Graphic && Graphic->IsSymbol();
    // The place enters its tables even when it landed right on a line: every graphic counts there
    // once, so taking one of them out (CAD_RemoveLevelGraphicGuidelines) leaves the others' line.
    const auto place = [snap](double &Value, TCAD_GuideLineTable &Table, double Step) {
        if (!snap) {
            double entered = Value;
            CAD_GuidelineSnap(entered, Table, false, true, -1, false);
            return;
        }
        CAD_GuidelineSnap(Value, Table, true, false, Step, false);
        // Snapping may have moved the value and merged the table, so the insert position is
        // searched afresh.
        const std::vector<TCAD_GuideLineEntry> &t = Table.Entries;
        const auto at = std::lower_bound(t.begin(), t.end(), Value, [](const TCAD_GuideLineEntry &E, double V) { return E.Value < V; });
        insertAt(Table, std::size_t(at - t.begin()), Value);
    };
    // The graphic's own size is the step, so symbols line up at whole widths and heights from a
    // line.
    place(p.X, g.LevelGraphicsX, Width);
    place(p.Y, g.LevelGraphicsY, Height);
    if (Snap && (s.GuidelinesSnap || s.GridSnap))
        Out = p;
    return true;
}

void CAD_SnapLevelGraphic(TLevelGraphics *Graphic, bool, bool Record)
{
    if (!Graphic || !Record)
        return;
    // Snap is off, so nothing moves, the sizes of -1 go unused and the result is dropped; the call
    // serves to record the position.
    TCAD_XYRec out;
    CAD_SnapLevelGraphic({double(Graphic->GetOffsetX()), double(Graphic->GetOffsetY())}, false, -1, out, Graphic, -1);
}

bool CAD_RemoveLevelGraphicGuidelines(const TCAD_XYRec &Pos)
{
    TCAD_GuideLineTableType &g = CAD_Engine().GuideLines;
    double x = Pos.X, y = Pos.Y;
    // The position has to equal the entered one exactly, or the counts stay as they are.
    CAD_GuidelineSnap(x, g.LevelGraphicsX, false, false, -1, true);
    return CAD_GuidelineSnap(y, g.LevelGraphicsY, false, false, -1, true);
}

bool CAD_SnapToExternalPoint(TCAD_XYRec &Pt, bool Enabled)
{
    if (!Enabled)
        return false;
    EngineState &e = CAD_Engine();
    const double g = 3 * guidelinesDistance();
    double best = 2147483647.0;
    int bestEntry = -1;
    TCAD_XYRec bestPoint;
    for (std::size_t i = 0; i < e.ExternalDrawings.List.size(); ++i) {
        const TCAD_ExternalDrawingEntry &entry = e.ExternalDrawings.List[i];
        const std::vector<TCAD_ExternalColumn> &c = entry.Columns;
        if (!entry.InUse || !entry.Drawing || !entry.Drawing->GetActive() || c.empty())
            continue;
        if (Pt.X < c.front().X - g || Pt.X > c.back().X + g)
            continue;
        auto it = std::upper_bound(c.begin(), c.end(), Pt.X - g, [](double V, const TCAD_ExternalColumn &Col) { return V < Col.X; });
        for (; it != c.end() && it->X < Pt.X + g; ++it)
            for (double y : it->Y) {
                if (y - g > Pt.Y || y + g < Pt.Y)
                    continue;
                // Squared distances order points as distances do, without a root. From (100, 100),
                // the point (103, 104) scores 25 and beats (108, 100) with 64; on a tie the
                // earlier one stays.
                const double d = (it->X - Pt.X) * (it->X - Pt.X) + (y - Pt.Y) * (y - Pt.Y);
                if (d < best) {
                    best = d;
                    bestEntry = int(i);
                    bestPoint = {it->X, y};
                }
            }
    }
    if (bestEntry < 0)
        return false;
    Pt = bestPoint;
    // The drawing that was hit becomes the current entry, which redirects the column functions to
    // it.
    e.ExternalDrawings.Current = bestEntry;
    return true;
}

} // namespace kv
