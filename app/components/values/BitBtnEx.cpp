/*
 * Paints the button from a style option that PaintOption builds anew each time, so the bevel
 * follows m_down and not Qt's own pressed state.
 */
#include "app/components/values/BitBtnEx.h"

#include <QPainter>
#include <QStylePainter>

namespace kv::components {

void TBitBtnEx::SetDown(bool Value)
{
    m_down = Value;
    update();
}

QStyleOptionButton TBitBtnEx::PaintOption() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.text.clear();
    // initFrom fills in the widget's general state; clearing the look flags first leaves exactly
    // one of sunken and raised set.
    option.state &= ~(QStyle::State_Sunken | QStyle::State_Raised | QStyle::State_On);
    option.state |= m_down ? QStyle::State_Sunken : QStyle::State_Raised;
    return option;
}

void TBitBtnEx::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const QStyleOptionButton option = PaintOption();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (!icon().isNull())
        painter.drawPixmap(2, 2, icon().pixmap(iconSize()));
}

void TBitBtnEx::mouseReleaseEvent(QMouseEvent *Event)
{
    QPushButton::mouseReleaseEvent(Event);
    update(); // the click ends Qt's own pressed look; Down decides again
}

} // namespace kv::components
