#pragma once
// The one save routine of a level's drawing and the transform of the marked items (move, stretch,
// rotate) that the mouse up and the stretch commands apply. Both run their database writes in one
// collector transaction, opened only when none is open, and let the repaint resume on every way
// out.

namespace kv {

class TLevel;

// How the engine opens and closes the collector's transactions. The program's default goes to the
// process collector (when there is one); tests point it at their own mapper list.
class ICADTransactionPort {
public:
    virtual ~ICADTransactionPort() = default;
    // Starts a transaction unless one is open; true when it started one.
    virtual bool BeginTransaction() = 0;
    virtual void EndTransaction() = 0;
};
// Makes Port current (the caller keeps it alive while current); nullptr: the process collector.
void CAD_SetTransactionPort(ICADTransactionPort *Port);
ICADTransactionPort &CAD_TransactionPort();

// A transaction for the scope: begun when none is open, ended when the scope ends however it ends.
class TCAD_TransactionScope {
public:
    TCAD_TransactionScope();
    ~TCAD_TransactionScope() noexcept(false);
    TCAD_TransactionScope(const TCAD_TransactionScope &) = delete;
    TCAD_TransactionScope &operator=(const TCAD_TransactionScope &) = delete;
    bool Started() const { return m_started; }

private:
    bool m_started = false;
    int m_exceptions = 0;
};

// Stores the level's drawing (a drawing without objects is removed from the level), completing
// the undo step taken before the change, and refreshes the level's property pages.
void CAD_SaveLevelDrawing(TLevel *Level);
// Applies CAD_Engine().MovingObjects to every marked item, saving each changed drawing.
void CAD_TransformMarkedItems();
// Stretches the marked items by Factor in x and y, the marked frame's bottom-left corner fixed.
void CAD_StretchMarkedObjects(double Factor);

} // namespace kv
