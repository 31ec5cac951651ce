#pragma once
// The digitizer's on/off indicator of the main window's status bar: picture 0 (off) or 1 (on) of
// the digitizer record's indicator; a double click opens the digitizer settings.

#include <QLabel>

#include <functional>

namespace kv {

class TDigitizerIndicator : public QLabel {
    Q_OBJECT
public:
    explicit TDigitizerIndicator(QWidget *Parent = nullptr);
    // Shows picture Image (0 off, 1 on).
    void ShowImage(int Image);
    int Image() const { return m_image; }
    // The pictures, 32 x 16.
    static QPixmap Picture(int Image);
    std::function<void()> OnDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent *Event) override;

private:
    int m_image = -1;
};

} // namespace kv
