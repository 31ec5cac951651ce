/*
 * Gathers the objects a drawing command is about to change and hands them to the undo port in a
 * single call, so one command becomes one undo step. The entry points differ only in where the
 * objects come from: the marked list, the main tree or a given list of levels. The port is a plain
 * shared pointer that this code never deletes; while it is null the lists are still built and then
 * dropped.
 */
#include "app/cad/engine/CADUndo.h"

#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Levels.h"

#include <algorithm>

namespace kv {

namespace {

ICADUndoPort *g_undo = nullptr;

// Skips null and keeps the order of first appearance, so a level with several marked entries is
// recorded once.
void addOnce(std::vector<TObject *> &Objects, TObject *Object)
{
    if (Object && std::find(Objects.begin(), Objects.end(), Object) == Objects.end())
        Objects.push_back(Object);
}

// A null Level adds nothing, whatever WithGraphics says; a level without a graphics list adds only
// itself.
void addLevel(std::vector<TObject *> &Objects, TLevel *Level, bool WithGraphics)
{
    addOnce(Objects, Level);
    TLevelGraphicsList *graphics = WithGraphics && Level ? Level->GetLevelGraphicsList() : nullptr;
    for (int i = 0; graphics && i < graphics->GetCount(); ++i)
        addOnce(Objects, graphics->GetItems(i));
}

void push(const std::vector<TObject *> &Objects)
{
    if (g_undo && !Objects.empty())
        g_undo->PushEditCommand(Objects);
}

// The snapshot's loops leave pending events to the running loop: no event can change the
// marked list or the tree's selection while they collect.
std::vector<TObject *> drawingsOf(const std::vector<TLevel *> &Levels)
{
    std::vector<TObject *> objects;
    for (TLevel *level : Levels)
        if (level)
            addOnce(objects, level->GetLevelDrawing());
    return objects;
}

} // namespace

void CAD_SetUndoPort(ICADUndoPort *Port) { g_undo = Port; }

ICADUndoPort *CAD_UndoPort() { return g_undo; }

void CAD_PushUndoForMarked(TLevel *Level, bool FromMarked, bool WithGraphics)
{
    std::vector<TObject *> objects;
    if (!FromMarked) {
        addLevel(objects, Level, WithGraphics);
    } else {
        // A section entry records just the section: its Level and WithGraphics play no part.
        for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList) {
            if (entry.Kind == TCAD_ObjType::otSections)
                addOnce(objects, CAD_ShownSection(entry.Index));
            else
                addLevel(objects, entry.Level, WithGraphics);
        }
    }
    push(objects);
}

void CAD_PushUndoForTreeDrawings()
{
    std::vector<TLevel *> levels;
    if (IDrawingHost *host = CAD_Engine().Host)
        for (const QModelIndex &node : host->SelectedNodes())
            levels.push_back(host->LevelOf(node));
    push(drawingsOf(levels));
}

void CAD_PushUndoForLevelDrawings(const std::vector<TLevel *> &Levels) { push(drawingsOf(Levels)); }

} // namespace kv
