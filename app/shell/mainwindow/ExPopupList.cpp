/*
 * Counts the menus shown anywhere in the application and sends the active window an event when the
 * count leaves zero and when it returns there.
 */
#include "app/shell/mainwindow/ExPopupList.h"

#include <QApplication>
#include <QMenu>

namespace kv {

TExPopupList::TExPopupList(QObject *Parent) : QObject(Parent) { qApp->installEventFilter(this); }

TExPopupList::~TExPopupList()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TExPopupList::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && qobject_cast<QMenu *>(Watched)) {
        // A menu with one submenu counts 0, 1, 2, 1, 0, so the submenu's own show and hide send
        // nothing.
        if (type == QEvent::Show && m_shown++ == 0)
            tell(popupevents::LoopEntered);
        else if (type == QEvent::Hide && m_shown > 0 && --m_shown == 0) {
            tell(popupevents::LoopLeft);
            tell(popupevents::MenuClosed);
        }
    }
    return QObject::eventFilter(Watched, Event);
}

void TExPopupList::tell(QEvent::Type Type)
{
    if (QWidget *active = QApplication::activeWindow()) {
        QEvent event(Type);
        QCoreApplication::sendEvent(active, &event);
    }
}

} // namespace kv
