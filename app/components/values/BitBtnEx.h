#pragma once
// A glyph button with a Down state that paints itself pressed while Down (toggle buttons of the
// tool panels); the caption is not shown.

#include <QPushButton>
#include <QStyleOptionButton>

namespace kv::components {

class TBitBtnEx : public QPushButton {
public:
    explicit TBitBtnEx(QWidget *Parent = nullptr) : QPushButton(Parent) {}

    bool GetDown() const { return m_down; }
    // Stores it and repaints.
    void SetDown(bool Value);
    // The push-button look of the next paint: sunken while Down, else raised.
    QStyleOptionButton PaintOption() const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    bool m_down = false;
};

} // namespace kv::components
