#pragma once
// The drawing module: the engine's 50 ms drawing timer. Made at start-up before the main window;
// the drawing states start and stop the timer.

#include <QObject>
#include <QTimer>

namespace kv {

class TDM_CAD : public QObject {
    Q_OBJECT
public:
    explicit TDM_CAD(QObject *Parent = nullptr);
    ~TDM_CAD() override;

    // Disabled at creation; a tick updates the mouse position and auto-scrolls.
    QTimer *Timer_CAD_Drawing() { return &m_drawingTimer; }
    void Timer_CAD_DrawingTimer();

private:
    QTimer m_drawingTimer;
};

// The drawing module while it exists; nullptr otherwise.
TDM_CAD *DM_CAD();
// Starts or stops the drawing timer (nothing without the module).
void CAD_EnableDrawingTimer(bool On);

} // namespace kv
