#pragma once
// The width a read-only figure box needs: a layout never makes it narrower than the figure it
// shows, so that a large figure is not cut to its last digits.

#include <QLineEdit>

#include <algorithm>
#include <QSize>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kv::components {

// Base (the box's own minimum) widened to the shown text with the frame and margins around it.
inline QSize FigureMinimumSize(const QLineEdit &Box, QSize Base)
{
    QStyleOptionFrame option;
    option.initFrom(&Box);
    option.lineWidth = Box.hasFrame() ? Box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &Box) : 0;
    const QMargins margins = Box.textMargins();
    // Two pixels each side: the line edit's own inner margin.
    const int text = Box.fontMetrics().horizontalAdvance(Box.text()) + margins.left() + margins.right() + 4;
    const QSize needed = Box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, Base.height()), &Box);
    return {std::max(Base.width(), needed.width()), Base.height()};
}

} // namespace kv::components
