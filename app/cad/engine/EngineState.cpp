/*
 * Holds the drawing engine's process-wide objects and the replaceable sources it reads from. The
 * state and the painters are built on the first call and shared by later ones. The ports and the
 * settings source are globals that their setters overwrite; a null cursor port or an empty
 * settings source brings the built-in one back. The grid distances are worked out anew at every
 * call, so a changed setting or unit system counts from the next read.
 */
#include "app/cad/engine/EngineState.h"

#include "app/cad/engine/DrawingHost.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"

#include <QCursor>
#include <QGuiApplication>

namespace kv {

namespace {

std::function<TCADSettings *()> g_settingsSource;

// The screen's cursor, for the drawing timer.
class TScreenCursor : public ICADCursorPort {
public:
    QPoint GlobalCursorPos() const override { return QCursor::pos(); }
    bool SetGlobalCursorPos(const QPoint &At) override
    {
        // Wayland and the offscreen platform ignore the request.
        const QString platform = QGuiApplication::platformName();
        if (platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen"))
            return false;
        QCursor::setPos(At);
        return true;
    }
};

ICADRoomInfoPort *g_roomInfo = nullptr;
ICADCursorPort *g_cursor = nullptr;

} // namespace

EngineState &CAD_Engine()
{
    static EngineState state;
    return state;
}

// With neither a reader function nor an existing collector the unit system is taken as 0, so the
// distances count as metric.
std::uint8_t TCmInch::UnitIsImperial()
{
    ICollector *collector = m_readUnitSystem ? nullptr : TCollectorFactory::Existing();
    const int units = m_readUnitSystem ? m_readUnitSystem() : (collector ? collector->GetUnitSystem() : 0);
    if (units != m_unitSystem)
        m_unitSystem = std::uint8_t(units);
    return m_unitSystem == 1 ? 1 : 0;
}

// The stored number is inches under the imperial system: 10 gives 25.4 cm there and 10 cm
// otherwise. Without settings the distance is 0.
double TCmInch::GridDistance()
{
    const TCADSettings *cad = CAD_DrawingSettings();
    const int stored = cad ? cad->GetGridDistance() : 0;
    return UnitIsImperial() ? stored * 2.54 : stored;
}

double TCmInch::GuidelinesDistance()
{
    const TCADSettings *cad = CAD_DrawingSettings();
    const int stored = cad ? cad->GetGuidelinesDistance() : 0;
    return UnitIsImperial() ? stored * 2.54 : stored;
}

TCAD_Painters &CAD_Painters()
{
    static TCAD_Painters painters;
    return painters;
}

void CAD_SetHost(IDrawingHost *Host) { CAD_Engine().Host = Host; }

void CAD_SetRoomInfoPort(ICADRoomInfoPort *Port) { g_roomInfo = Port; }

ICADRoomInfoPort *CAD_RoomInfoPort() { return g_roomInfo; }

void CAD_SetCursorPort(ICADCursorPort *Port) { g_cursor = Port; }

void CAD_SetSettingsSource(std::function<TCADSettings *()> Source) { g_settingsSource = std::move(Source); }

TCADSettings *CAD_DrawingSettings()
{
    if (g_settingsSource)
        return g_settingsSource();
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    return settings ? settings->GetCAD() : nullptr;
}

// A port that was set is borrowed, so it must stay alive until another one or null replaces it.
ICADCursorPort *CAD_CursorPort()
{
    static TScreenCursor screen;
    return g_cursor ? g_cursor : &screen;
}

} // namespace kv
