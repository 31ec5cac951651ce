#pragma once
// The undo step a drawing command records before it changes marked items or drawings: the
// objects as they are now go to the undo port, which the program points at its problem domain's
// edit command. Without a port nothing is recorded.

#include <vector>

namespace kv {

class TLevel;
class TObject;

class ICADUndoPort {
public:
    virtual ~ICADUndoPort() = default;
    // Records an undoable edit of Objects (their text now), before they change.
    virtual void PushEditCommand(const std::vector<TObject *> &Objects) = 0;
};

// Makes Port current (the caller keeps it alive while current); nullptr: none.
void CAD_SetUndoPort(ICADUndoPort *Port);
ICADUndoPort *CAD_UndoPort();

// The levels of the marked entries (a shown section instead of a section entry), or Level alone
// when not FromMarked; WithGraphics adds every level graphic of those levels. Nothing is recorded
// when nothing is collected.
void CAD_PushUndoForMarked(TLevel *Level, bool FromMarked, bool WithGraphics);
// The stored drawings of the levels selected in the main tree.
void CAD_PushUndoForTreeDrawings();
// The stored drawings of Levels.
void CAD_PushUndoForLevelDrawings(const std::vector<TLevel *> &Levels);

} // namespace kv
