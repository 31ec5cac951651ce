/*
 * Runs the 50 ms timer that drives CAD_DrawingTimerTick. The module registers itself in g_module,
 * through which the free functions reach the timer, so switching it without a module does nothing.
 */
#include "app/cad/engine/DMCAD.h"

#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/EngineState.h"

namespace kv {

namespace {
TDM_CAD *g_module = nullptr;
}

TDM_CAD::TDM_CAD(QObject *Parent) : QObject(Parent)
{
    setObjectName(QStringLiteral("DM_CAD"));
    m_drawingTimer.setObjectName(QStringLiteral("Timer_CAD_Drawing"));
    m_drawingTimer.setInterval(50);
    connect(&m_drawingTimer, &QTimer::timeout, this, &TDM_CAD::Timer_CAD_DrawingTimer);
    g_module = this;
}

TDM_CAD::~TDM_CAD()
{
    // A later instance may have taken over the pointer; only the registered one clears it.
    if (g_module == this)
        g_module = nullptr;
}

void TDM_CAD::Timer_CAD_DrawingTimer()
{
    // A direct call while the timer is stopped does nothing.
    if (!m_drawingTimer.isActive())
        return;
    internal::CAD_Guarded("drawing timer:", [] { CAD_DrawingTimerTick(); });
}

TDM_CAD *DM_CAD() { return g_module; }

void CAD_EnableDrawingTimer(bool On)
{
    if (!g_module)
        return;
    if (On)
        g_module->Timer_CAD_Drawing()->start();
    else
        g_module->Timer_CAD_Drawing()->stop();
}

} // namespace kv
