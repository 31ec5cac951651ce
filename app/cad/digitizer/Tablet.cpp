/*
 * Turns tablet events into position reports at 1270 units per inch, and axis descriptions into a
 * resolution index, a unit factor and lengths in millimetres. Open stores the callback and the
 * tablet's size and hooks an application-wide filter; until Close, eventFilter sends presses,
 * moves and releases through ReportOf to that callback. TTablet owns a provider and answers with
 * empty values when none is present.
 */
#include "app/cad/digitizer/Tablet.h"

#include "domain/drawings/CADFunc.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QScreen>
#include <QTabletEvent>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Tablet units per millimetre at 1270 per inch.
constexpr double UnitsPerMm = 1270.0 / 25.4;

int indexOfLinesPerInch(int Value)
{
    const auto *it = std::find(DigitizerResolutions.begin(), DigitizerResolutions.end(), Value);
    return it == DigitizerResolutions.end() ? -1 : int(it - DigitizerResolutions.begin());
}

// Each case is the table entry equal to Value * 2.54: 400 per centimetre is 1016 per inch, index
// 9. The results are positions in DigitizerResolutions, so changing that table's order means
// changing them too.
int indexOfLinesPerCm(int Value)
{
    switch (Value) {
    case 50: return 1;
    case 100: return 3;
    case 200: return 6;
    case 400: return 9;
    case 500: return 10;
    case 1000: return 11;
    case 2000: return 12;
    default: return -1;
    }
}

} // namespace

TTabletResolution MapTabletResolution(const std::optional<TTabletAxis> &AxisX)
{
    TTabletResolution r;
    if (!AxisX)
        return {10, 1.0, 1270};
    // The report is a fixed-point number; its whole part counts.
    const int whole = int(std::trunc(AxisX->Resolution));
    int index = -1;
    double linesPerInch = 0;
    if (AxisX->Units == TTabletAxis::TU_INCHES) {
        index = indexOfLinesPerInch(whole);
        linesPerInch = whole;
    } else if (AxisX->Units == TTabletAxis::TU_CENTIMETERS) {
        index = indexOfLinesPerCm(whole);
        linesPerInch = whole * 2.54;
    }
    if (index >= 0) {
        r.ResolutionIndex = std::uint8_t(index);
        r.LinesPerInch = DigitizerResolutions[size_t(index)];
    } else if (linesPerInch > 0) {
        // Off the table: 300 per centimetre gives 762 lines per inch and a factor of about 1.67,
        // with the index left at 12.
        r.LinesPerInch = linesPerInch;
    }
    // Never a division by zero: LinesPerInch is a table entry, a positive report or the default
    // 5080, which gives 0.25.
    r.UnitFactor = 1270.0 / r.LinesPerInch;
    return r;
}

int TabletAxisLengthMm(const std::optional<TTabletAxis> &Axis, double LinesPerInch)
{
    if (!Axis || LinesPerInch <= 0)
        return 0;
    return int(NormRound(Axis->Maximum / LinesPerInch * 25.4));
}

TTablet::TTablet(std::unique_ptr<ITabletProvider> Provider) : m_provider(std::move(Provider)) {}

TTablet::~TTablet()
{
    // Runs while the provider still exists; the member is destroyed only after this body.
    if (m_provider)
        m_provider->Close();
}

QString TTablet::DeviceName() const { return Present() ? m_provider->DeviceName() : QString(); }
QString TTablet::WintabID() const { return Present() ? m_provider->InterfaceID() : QString(); }
int TTablet::PacketRate() const { return Present() ? m_provider->PacketRate() : 0; }

TTabletEventProvider::TTabletEventProvider() = default;

TTabletEventProvider::~TTabletEventProvider() { Close(); }

QString TTabletEventProvider::DeviceName() const
{
    for (const QInputDevice *device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::Stylus || device->type() == QInputDevice::DeviceType::Puck
            || device->type() == QInputDevice::DeviceType::Airbrush)
            return device->name();
    return {};
}

bool TTabletEventProvider::Open(std::function<void(const TTabletReport &)> OnReport, double WidthMm, double HeightMm)
{
    if (!QCoreApplication::instance())
        return false;
    m_onReport = std::move(OnReport);
    m_widthMm = WidthMm;
    m_heightMm = HeightMm;
    // A second Open replaces the callback and size but leaves the filter as installed.
    if (!m_filtering)
        QCoreApplication::instance()->installEventFilter(this);
    m_filtering = true;
    return true;
}

void TTabletEventProvider::Close()
{
    // The application may already be gone when a provider is destroyed late.
    if (m_filtering && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_filtering = false;
    m_onReport = nullptr;
}

TTabletReport TTabletEventProvider::ReportOf(const QTabletEvent &Event, double WidthMm, double HeightMm)
{
    QRectF area;
    if (const QPointingDevice *device = Event.pointingDevice())
        area = device->availableVirtualGeometry();
    // A device that tells no mapped area works over the whole desktop.
    if (area.isEmpty())
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->virtualGeometry();
    TTabletReport report;
    // Set before the area check, so buttons are reported even when no position can be worked out.
    report.Buttons = std::uint8_t(int(Event.buttons()) & 0xFF);
    if (area.isEmpty())
        return report;
    const QPointF at = Event.globalPosition();
    const double fx = std::clamp((at.x() - area.left()) / area.width(), 0.0, 1.0);
    const double fy = std::clamp((at.y() - area.top()) / area.height(), 0.0, 1.0);
    report.X = NormRound32(fx * WidthMm * UnitsPerMm);
    // Screen Y grows downwards, hence the flip: a quarter down a 100 mm high tablet gives 0.75 *
    // 100 * 50 = 3750.
    report.Y = NormRound32((1.0 - fy) * HeightMm * UnitsPerMm);
    return report;
}

bool TTabletEventProvider::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        if (m_onReport)
            m_onReport(ReportOf(*static_cast<QTabletEvent *>(Event), m_widthMm, m_heightMm));
        break;
    default:
        break;
    }
    // The base returns false, so the event still reaches its receiver.
    return QObject::eventFilter(Watched, Event);
}

} // namespace kv
