#include "app/cad/engine/DMCAD.h"

#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/EngineState.h"

#include <QtDebug>

#include <exception>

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
    if (g_module == this)
        g_module = nullptr;
}

void TDM_CAD::Timer_CAD_DrawingTimer()
{
    if (!m_drawingTimer.isActive())
        return;
    // An event handler lets no exception out: it is logged and the next tick tries again.
    try {
        CAD_DrawingTimerTick();
    } catch (const std::exception &error) {
        qWarning() << "drawing timer:" << error.what();
    } catch (...) {
        qWarning() << "drawing timer: unknown error";
    }
}

TDM_CAD *DM_CAD() { return g_module; }

} // namespace kv
