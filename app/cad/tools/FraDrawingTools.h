#pragma once
// The dockable "Drawing Tools" window: a 17-pixel title bar with the collapse and close buttons
// above the pages. Docked it shows its own title bar; floating, the window's frame carries the
// title and the pages fill the window. Collapsed it is a 20-pixel strip, expanded 230 pixels.
//
// OWNERSHIP: the window owns its pages (the frames parented in its tabs).

#include <QDockWidget>

class QTabWidget;
class QToolButton;

namespace kv {

class TDrawingToolManager;
namespace shell {
class TObserver;
class TObserverList;
}

class TFrameDrawingTools : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int CollapsedWidth = 20;
    static constexpr int ExpandedWidth = 230;
    static constexpr int TitleBarHeight = 17;

    explicit TFrameDrawingTools(QWidget *Owner);
    ~TFrameDrawingTools() override;

    void SetManager(TDrawingToolManager *Manager) { m_manager = Manager; }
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
    // Docks a floating window back into the host.
    void Redock();
    // The title bar shows while docked; the pages start below it.
    void LayoutTitleBar();

    QTabWidget *pcFrames = nullptr;
    QWidget *paTop = nullptr;
    QToolButton *btnMinMax = nullptr;
    QToolButton *btnClose = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    TDrawingToolManager *m_manager = nullptr;
    shell::TObserverList *m_observers = nullptr;
    QWidget *m_noTitle = nullptr;
};

} // namespace kv
