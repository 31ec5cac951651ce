#pragma once
// Finds a mark on the shown drawing page as a person does: by looking for the black square beside a
// point of the marked frame, so that tests press where the square is painted.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <utility>

namespace kv::test {

// The centre of the black pixels within 24 pixels of Near in the direction Out (each component −1, 0
// or 1; 0 looks 6 pixels either way), leaving out the 2 pixels next to Near where the outline runs.
// A null point when nothing black is painted there.
inline QPoint PaintedMarkBeside(QWidget *Viewport, QPoint Near, QPoint Out)
{
    const QImage image = Viewport->grab().toImage();
    const auto span = [](int At, int Dir) {
        return Dir > 0 ? std::pair(At + 2, At + 24) : Dir < 0 ? std::pair(At - 24, At - 2) : std::pair(At - 6, At + 6);
    };
    const auto [x0, x1] = span(Near.x(), Out.x());
    const auto [y0, y1] = span(Near.y(), Out.y());
    QRect found;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == 0)
                found |= QRect(x, y, 1, 1);
    return found.isNull() ? QPoint() : QPoint((found.left() + found.right()) / 2, (found.top() + found.bottom()) / 2);
}

} // namespace kv::test
