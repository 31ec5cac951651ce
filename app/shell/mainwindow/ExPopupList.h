#pragma once
// Tells the active window when a popup menu loop starts and ends: the drawing and list windows
// stop their own mouse and key handling meanwhile. Every popup menu of the application counts,
// its submenus included; the loop is entered with the first menu shown and left when the last
// one closes.
//
// OWNERSHIP: owned by its parent; watches the application from construction to destruction.

#include <QEvent>
#include <QObject>

namespace kv {

namespace popupevents {
// The private events sent to the active window.
inline constexpr QEvent::Type LoopEntered = QEvent::Type(0xAFFE);
inline constexpr QEvent::Type LoopLeft = QEvent::Type(0xAFFD);
inline constexpr QEvent::Type MenuClosed = QEvent::Type(0xAFFF);
} // namespace popupevents

class TExPopupList : public QObject {
    Q_OBJECT
public:
    explicit TExPopupList(QObject *Parent = nullptr);
    ~TExPopupList() override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void tell(QEvent::Type Type);
    int m_shown = 0;
};

} // namespace kv
