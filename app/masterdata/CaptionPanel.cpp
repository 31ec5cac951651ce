/*
 * Draws one line of text inside a frame and takes its size hints from the font and frame alone.
 * The setters ignore an equal value and otherwise repaint just the area within the frame.
 */
#include "app/masterdata/CaptionPanel.h"

#include <QPainter>

namespace kv {

TCaptionPanel::TCaptionPanel(const QString &Text, QWidget *Parent) : QFrame(Parent), m_text(Text)
{
    setFrameShape(QFrame::Panel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TCaptionPanel::setText(const QString &Text)
{
    if (Text == m_text)
        return;
    m_text = Text;
    update(contentsRect());
}

void TCaptionPanel::setAlignment(Qt::Alignment Alignment)
{
    if (Alignment == m_alignment)
        return;
    m_alignment = Alignment;
    update(contentsRect());
}

QSize TCaptionPanel::sizeHint() const
{
    // Two pixels of padding on each side plus the frame: a frame width of 1 gives 2 * (1 + 2) = 6.
    const int margin = 2 * (frameWidth() + 2);
    return {fontMetrics().averageCharWidth() * 20 + margin, fontMetrics().height() + margin};
}

QSize TCaptionPanel::minimumSizeHint() const { return {2 * frameWidth(), sizeHint().height()}; }

void TCaptionPanel::paintEvent(QPaintEvent *Event)
{
    QFrame::paintEvent(Event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // The side inset matches the padding counted in sizeHint.
    painter.drawText(contentsRect().adjusted(2, 0, -2, 0), int(m_alignment) | Qt::TextSingleLine, m_text);
}

} // namespace kv
