#pragma once
// The dockable "Drawing Tools" window: a 17-pixel title bar with the collapse and close buttons
// above the pages. Docked it stands in the main window's control bar and shows its own title bar;
// floating, it lives in a small tool window of its own whose frame carries the title, and the
// pages fill it. Collapsed it is a 20-pixel strip, expanded 230 pixels.
//
// OWNERSHIP: the window owns its pages (the frames parented in its tabs) and, while floating, its
// tool window; the control bar belongs to the main window.

#include <QFrame>
#include <QPointer>

class QTabWidget;
class QToolButton;

namespace kv {

class TDrawingToolManager;
namespace shell {
class TObserver;
class TObserverList;
}

class TFrameDrawingTools : public QFrame {
    Q_OBJECT
public:
    static constexpr int CollapsedWidth = 20;
    static constexpr int ExpandedWidth = 230;
    static constexpr int TitleBarHeight = 17;

    explicit TFrameDrawingTools(QWidget *Owner);
    ~TFrameDrawingTools() override;

    void SetManager(TDrawingToolManager *Manager) { m_manager = Manager; }
    // The control bar the window docks into; it is docked there at once.
    void SetControlBar(QWidget *Bar);
    QWidget *ControlBar() const { return m_bar; }
    bool isFloating() const { return m_float != nullptr; }
    // A page with Frame (now parented to it) under Caption.
    void AddFramePage(QWidget *Frame, const QString &Caption);
    void Expand();
    void Collapse();
    // Collapses when expanded, else expands (FromButton false: always expands).
    void MinMax(bool FromButton = true);
    // Expands, then hides the window.
    void CloseWindow();
    // Floats the window with its top-left 10 pixels above and left of Cursor (window coordinates).
    void FloatAt(QPoint Cursor);
    // Docks a floating window back into the control bar.
    void Redock();
    // The title bar shows while docked; the pages start below it.
    void LayoutTitleBar();

    QTabWidget *pcFrames = nullptr;
    QWidget *paTop = nullptr;
    QToolButton *btnMinMax = nullptr;
    QToolButton *btnClose = nullptr;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    void dockIntoBar();

    TDrawingToolManager *m_manager = nullptr;
    shell::TObserverList *m_observers = nullptr;
    QPointer<QWidget> m_bar;
    QPointer<QWidget> m_float;
};

} // namespace kv
