/*
 * Keeps the engine's list of external drawings and the guide points gathered for them, as columns
 * sorted by X that hold sorted Y values. Registering a level adds entries and raises their in-use
 * flags; a reset lowers the flags and keeps the points. Column lookups and point insertion work on
 * the entry that Current selects, so Current must be set before points are added. The binary
 * searches rely on the sort order, and insertion keeps it.
 */
#include "app/cad/engine/CADExternalDrawings.h"

#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Levels.h"

#include <algorithm>

namespace kv {

namespace {

constexpr std::size_t kColumnRoom = 256;
constexpr std::size_t kYRoom = 4;

std::vector<TCAD_ExternalDrawingEntry> &entries() { return CAD_Engine().ExternalDrawings.List; }

} // namespace

void CAD_ResetExternalDrawingsInUse()
{
    TCAD_ExternalDrawingsRec &x = CAD_Engine().ExternalDrawings;
    for (TCAD_ExternalDrawingEntry &entry : x.List)
        entry.InUse = false;
    x.Current = -1;
}

int CAD_FindExternalDrawing(const TExternalDrawing *Drawing)
{
    const std::vector<TCAD_ExternalDrawingEntry> &list = entries();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Drawing == Drawing)
            return int(i);
    return -1;
}

void CAD_RegisterExternalDrawings(TLevel *Level)
{
    TExternalDrawingList *drawings = Level ? Level->GetExternalDrawings() : nullptr;
    if (!drawings)
        return;
    for (int i = 0; i < drawings->GetCount(); ++i) {
        TExternalDrawing *drawing = drawings->GetItems(i);
        if (!drawing)
            continue;
        int at = CAD_FindExternalDrawing(drawing);
        if (at < 0) {
            TCAD_ExternalDrawingEntry entry;
            entry.Drawing = drawing;
            entry.Columns.reserve(kColumnRoom);
            // Appending can move the whole vector, so entry pointers taken earlier, such as one
            // from CAD_CurrentExternalDrawing, must not be used afterwards.
            entries().push_back(std::move(entry));
            at = int(entries().size()) - 1;
        }
        entries()[std::size_t(at)].InUse = true;
    }
}

TCAD_ExternalDrawingEntry *CAD_CurrentExternalDrawing()
{
    TCAD_ExternalDrawingsRec &x = CAD_Engine().ExternalDrawings;
    if (x.Current < 0 || x.Current >= int(x.List.size()))
        return nullptr;
    return &x.List[std::size_t(x.Current)];
}

TCAD_ExternalColumnPlace CAD_FindExternalColumn(double X)
{
    TCAD_ExternalColumnPlace place;
    const TCAD_ExternalDrawingEntry *entry = CAD_CurrentExternalDrawing();
    if (!entry || entry->Columns.empty())
        return place;
    const std::vector<TCAD_ExternalColumn> &c = entry->Columns;
    // lower_bound gives the first column at or right of X. With columns at 10, 20 and 30, the
    // value 20 is Found with Low and High 1, 25 gives Low 1 and High 2, 5 gives High 0, and 35
    // gives Low 2.
    const auto it = std::lower_bound(c.begin(), c.end(), X, [](const TCAD_ExternalColumn &Col, double V) { return Col.X < V; });
    const int at = int(it - c.begin());
    if (it != c.end() && it->X == X) {
        place.Low = place.High = at;
        place.Found = true;
    } else if (at == 0) {
        place.High = 0;
        place.BelowFirst = true;
    } else if (at == int(c.size())) {
        place.Low = at - 1;
        place.AboveLast = true;
    } else {
        place.Low = at - 1;
        place.High = at;
        place.Between = true;
    }
    return place;
}

double CAD_ExternalColumnX(int Column)
{
    const TCAD_ExternalDrawingEntry *entry = CAD_CurrentExternalDrawing();
    if (!entry || Column < 0 || Column >= int(entry->Columns.size()))
        return 0;
    return entry->Columns[std::size_t(Column)].X;
}

double CAD_ExternalPointY(int Column, int Point)
{
    const TCAD_ExternalDrawingEntry *entry = CAD_CurrentExternalDrawing();
    if (!entry || Column < 0 || Column >= int(entry->Columns.size()))
        return 0;
    const std::vector<double> &y = entry->Columns[std::size_t(Column)].Y;
    return Point >= 0 && Point < int(y.size()) ? y[std::size_t(Point)] : 0;
}

void CAD_AddExternalPoint(const TCAD_XYRec &Pt)
{
    TCAD_ExternalDrawingEntry *entry = CAD_CurrentExternalDrawing();
    if (!entry)
        return;
    const TCAD_ExternalColumnPlace place = CAD_FindExternalColumn(Pt.X);
    std::vector<TCAD_ExternalColumn> &c = entry->Columns;
    int at = place.Low;
    if (!place.Found) {
        // An empty column list sets no side flag, so it is tested separately. Otherwise the new
        // column goes before its right-hand neighbour or at the end: 25 among 10, 20 and 30 goes
        // in at index 2.
        at = place.BelowFirst || c.empty() ? 0 : place.AboveLast ? int(c.size()) : place.High;
        if (c.size() == c.capacity())
            c.reserve(c.size() + kColumnRoom);
        TCAD_ExternalColumn column;
        column.X = Pt.X;
        column.Y.reserve(kYRoom);
        c.insert(c.begin() + at, std::move(column));
    }
    std::vector<double> &y = c[std::size_t(at)].Y;
    const auto it = std::lower_bound(y.begin(), y.end(), Pt.Y);
    // A Y already in the column is dropped, which keeps the values strictly ascending.
    if (it == y.end() || *it != Pt.Y)
        y.insert(it, Pt.Y);
}

void CAD_FreeExternalDrawingPoints(TCAD_ExternalDrawingEntry &Entry, bool FreeList)
{
    // Clearing destroys the columns with their Y values but keeps the vector's capacity for
    // refilling.
    Entry.Columns.clear();
    if (FreeList)
        Entry.Columns.shrink_to_fit();
}

void CAD_FreeAllExternalDrawingPoints()
{
    for (TCAD_ExternalDrawingEntry &entry : entries())
        CAD_FreeExternalDrawingPoints(entry, true);
}

void CAD_RemoveExternalDrawing(const TExternalDrawing *Drawing)
{
    const int at = CAD_FindExternalDrawing(Drawing);
    // Erasing moves the later entries down by one, so indexes found before it are stale.
    if (at >= 0)
        entries().erase(entries().begin() + at);
}

} // namespace kv
