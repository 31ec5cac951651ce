#pragma once
// The drawing page's own controls: the viewport showing the back buffer at its place, the two
// scroll bars, the zoom box and the read-only scale box beside it. The page registers them with the engine state while it exists.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QScrollBar;

namespace kv {

// The panel the back buffer shows in (CAD_Viewport).
class TCAD_Viewport : public QWidget {
    Q_OBJECT
public:
    explicit TCAD_Viewport(QWidget *Parent = nullptr);

protected:
    void paintEvent(QPaintEvent *Event) override;
    // The mouse on the back buffer goes to the engine in back-buffer pixels; a double click is the
    // engine's double click followed by a press with the double-click bit.
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    // The view follows the viewport's size.
    void resizeEvent(QResizeEvent *Event) override;
};

class TCAD_Page : public QWidget {
    Q_OBJECT
public:
    explicit TCAD_Page(QWidget *Parent = nullptr);
    ~TCAD_Page() override;

    TCAD_Viewport *Viewport() const { return m_viewport; }
    QScrollBar *HorizScrollBar() const { return m_horiz; }
    QScrollBar *VertScrollBar() const { return m_vert; }
    QComboBox *ZoomPercentage() const { return m_zoom; }
    QLineEdit *ScaleBox() const { return m_scale; }

protected:
    // The passes asked for while the page was hidden are painted when it shows.
    void showEvent(QShowEvent *Event) override;
    // Enter in the zoom box goes to the engine (the box inserts nothing).
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TCAD_Viewport *m_viewport;
    QScrollBar *m_horiz;
    QScrollBar *m_vert;
    QComboBox *m_zoom;
    QLineEdit *m_scale;
};

} // namespace kv
