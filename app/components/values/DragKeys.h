#pragma once
// Keys during a drag of the level trees: Escape cancels the drag, Ctrl switches between the move
// and the copy cursor. The tree drag registers its source while the drag is in progress; the
// filter acts only then.

#include "app/components/values/WeakLinks.h"

#include <QObject>

namespace kv::components {

// Screen cursors of a drag: the standard drag cursors and the copy cursors of the trees.
enum class TDragCursor { crDrag = -12, crMultiDrag = -16, crTreeDragCopy = 102, crTreeDragMultiCopy = 103 };

// A control whose drag is in progress.
class TDragSource : public TLinkable {
public:
    // Ends the drag; Cancelled when it was given up.
    virtual void EndDrag(bool Cancelled) = 0;
    // True when several items are dragged.
    virtual bool DragsSeveral() const = 0;
    virtual TDragCursor GetDragCursor() const = 0;
    virtual void SetDragCursor(TDragCursor Cursor) = 0;
};

// The drag in progress; nullptr when none (or once its source is destroyed).
TDragSource *DragInProgress();
void SetDragInProgress(TDragSource *Source);

// Installed on the application: Escape without Shift, Ctrl or Alt ends the drag as cancelled and
// is swallowed; Ctrl pressed or released switches the drag cursor. Every other key passes on.
class TDragKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};

} // namespace kv::components
