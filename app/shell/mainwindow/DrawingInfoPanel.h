#pragma once
// The drawing's information panel pnCadInfo: the mouse coordinates, the width and height of the
// segment being drawn, the distance from A to B and the object's area, each a label with its icon,
// laid out in one of five styles. The window keeps the style; the panel only shows it.

#include <QFrame>

#include <array>
#include <functional>

class QLabel;

namespace kv {

class TDrawingInfoPanel : public QFrame {
    Q_OBJECT
public:
    // The labels in their fixed order.
    enum TItem { CoordX, CoordY, Width, Height, AtoB, M2, ItemCount };

    explicit TDrawingInfoPanel(QWidget *Parent);

    // Lays the labels and icons out as style 1 … 5 has them; other styles change nothing.
    void ApplyStyle(int Style);
    void SetTexts(const std::array<QString, ItemCount> &Texts);
    QLabel *Label(TItem Item) const { return m_labels[Item]; }
    QLabel *Icon(TItem Item) const { return m_icons[Item]; }
    // A click or a double click on the panel, a label or an icon.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;

private:
    std::array<QLabel *, ItemCount> m_labels{};
    std::array<QLabel *, ItemCount> m_icons{};
};

} // namespace kv
