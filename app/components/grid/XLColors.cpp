/*
 * Draws a tool button with a strip of its current colour near the bottom, and lends a panel's
 * child widgets to a temporary pop-up window. Opening moves the panel's direct children into the
 * pop-up; closing moves them back, clears the panel's pointer and then emits Close. A hide or a
 * lost focus queues the close through a zero timer, while the panel's own calls close at once.
 * Both paths end in TPopup::ClosePopup, where m_closing lets a single call act.
 */
#include "app/components/grid/XLColors.h"

#include "app/components/grid/XLPaint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTimer>

namespace kv {

// --- TColorToolButton ----------------------------------------------------------------------------

TColorToolButton::TColorToolButton(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::MenuButtonPopup);
    setMenu(&m_placeholder);
}

void TColorToolButton::SetColor(TColor value)
{
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void TColorToolButton::SetDropdownMenu(QMenu *menu)
{
    m_menu = menu;
    setMenu(menu ? menu : &m_placeholder);
}

void TColorToolButton::paintEvent(QPaintEvent *e)
{
    QToolButton::paintEvent(e);
    QPainter p(this);
    p.fillRect(ColorBarRect(), ToQColor(m_color, palette()));
}

void TColorToolButton::mousePressEvent(QMouseEvent *e)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
    // The press on the arrow is taken before the base class sees it, since that would open the
    // menu, even the empty placeholder.
    if (e->button() == Qt::LeftButton && arrow.contains(e->position().toPoint())) {
        e->accept();
        emit DropDown();
        return;
    }
    QToolButton::mousePressEvent(e);
}

// --- TPopup --------------------------------------------------------------------------------------

TPopup::TPopup(TPopupPanel *panel, QWidget *button, int alignment)
    : QWidget(panel->parentWidget(), Qt::Popup | Qt::FramelessWindowHint), m_panel(panel), m_button(button)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Geometry and visibility are read first because setParent hides a widget and moves it.
        // isHidden is asked, not isVisible, which is false for every child of a hidden panel.
        const QRect g = child->geometry();
        const bool shown = !child->isHidden();
        child->setParent(this);
        child->setGeometry(g);
        child->setVisible(shown);
    }
    resize(panel->size());
    QPoint at;
    if (button) {
        // With a button 20 wide at x 100 and a pop-up 60 wide, alignment 1 gives x 60 and other
        // values give 100.
        const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
        at.setY(topLeft.y() + button->height());
        // Alignment 1: the right edges meet; every other value aligns the left edges.
        at.setX(alignment == 1 ? topLeft.x() + button->width() - width() : topLeft.x());
    }
    move(at);
    show();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

void TPopup::PostClose()
{
    // With this as its context object, the timer call is dropped if the pop-up is deleted first.
    QTimer::singleShot(0, this, [this] { ClosePopup(); });
}

void TPopup::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // The platform hides a pop-up on an outside click or when the window system cancels it.
    if (!m_closing)
        PostClose();
}

void TPopup::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (!m_closing && e->reason() == Qt::ActiveWindowFocusReason && !isAncestorOf(QApplication::focusWidget()))
        PostClose();
}

void TPopup::ClosePopup()
{
    if (m_closing)
        return;
    // Set before hide(), which runs hideEvent and would otherwise queue another close.
    m_closing = true;
    m_button = nullptr;
    hide();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        const bool shown = !child->isHidden();
        child->setParent(m_panel);
        child->setGeometry(g);
        child->setVisible(shown);
    }
    // Cleared before the signal, so a slot that calls Popup again finds no open pop-up.
    m_panel->m_popup = nullptr;
    emit m_panel->Close(m_panel);
    deleteLater();
}

// --- TPopupPanel ---------------------------------------------------------------------------------

TPopupPanel::TPopupPanel(QWidget *parent) : QWidget(parent) { hide(); }

TPopupPanel::~TPopupPanel()
{
    // A pop-up still open goes with its panel; its controls come back first.
    if (TPopup *popup = m_popup) {
        const QSignalBlocker block(this);
        popup->ClosePopup();
        delete popup;
    }
}

void TPopupPanel::Popup(QWidget *button, int alignment)
{
    // An open pop-up must give the children back first, or the new one would find none to take.
    ClosePopup();
    m_button = button;
    m_popup = new TPopup(this, button, alignment);
}

void TPopupPanel::ClosePopup()
{
    if (m_popup)
        m_popup->ClosePopup();
}

} // namespace kv
