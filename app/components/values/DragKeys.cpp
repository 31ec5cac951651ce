/*
 * Holds one weak reference to the control being dragged and an event filter that acts on key
 * events while that reference is set, calling the source to cancel the drag or to change its
 * cursor.
 */
#include "app/components/values/DragKeys.h"

#include <QKeyEvent>

namespace kv::components {

namespace {

TWeakRef<TDragSource> &dragSource()
{
    static TWeakRef<TDragSource> source;
    return source;
}

} // namespace

TDragSource *DragInProgress() { return dragSource().get(); }
void SetDragInProgress(TDragSource *Source) { dragSource() = Source; }

bool TDragKeyFilter::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    TDragSource *source = DragInProgress();
    if (!source || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return QObject::eventFilter(Watched, Event);
    const auto *key = static_cast<QKeyEvent *>(Event);
    // Only Shift, Ctrl and Alt count; other flags, such as the keypad one, do not stop Escape.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        source->EndDrag(true);
        return true;
    }
    if (key->key() == Qt::Key_Control) {
        // The modifiers of a Ctrl press include Ctrl; those of its release no longer do.
        const bool held = type == QEvent::KeyPress;
        const TDragCursor c = source->GetDragCursor();
        // A press changes the cursor only from one of the four drag cursors, so any other cursor
        // the source shows stays; a release sets the move cursor without this test.
        const bool dragging = c == TDragCursor::crDrag || c == TDragCursor::crMultiDrag ||
                              c == TDragCursor::crTreeDragCopy || c == TDragCursor::crTreeDragMultiCopy;
        const bool several = source->DragsSeveral();
        if (held && dragging)
            source->SetDragCursor(several ? TDragCursor::crTreeDragMultiCopy : TDragCursor::crTreeDragCopy);
        else if (!held)
            source->SetDragCursor(several ? TDragCursor::crMultiDrag : TDragCursor::crDrag);
    }
    return QObject::eventFilter(Watched, Event);
}

} // namespace kv::components
