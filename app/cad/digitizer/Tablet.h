#pragma once
// The tablet interface (port 9). Linux has no system tablet library with contexts and packet
// messages; what stands in is a tablet provider: the one the program uses is fed by Qt's tablet
// events through an application event filter, and tests give fakes. The driver (TWinTab32_Tablet,
// in Digitizer.h) opens a provider, maps its resolution report onto the resolution table and hands
// every report to the digitizer input.
//
// OWNERSHIP: TTablet owns its provider; a provider's report callback is cleared by Close.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QTabletEvent;

namespace kv {

// The resolutions in lines per inch that digitizer profiles index (DigitizerResolutions).
inline constexpr std::array<int, 13> DigitizerResolutions{100, 127, 200, 254, 400, 500, 508, 800, 1000, 1016, 1270, 2540, 5080};

// One axis as a tablet reports it: its range, the unit of its resolution and the resolution.
struct TTabletAxis {
    enum TUnits : std::uint8_t { TU_NONE = 0, TU_INCHES = 1, TU_CENTIMETERS = 2 };
    std::int32_t Minimum = 0, Maximum = 0;
    TUnits Units = TU_INCHES;
    double Resolution = 0;
};

// What the resolution report gives the digitizer record.
struct TTabletResolution {
    std::uint8_t ResolutionIndex = 12;
    // Tablet units to 1270 per inch.
    double UnitFactor = 0.25;
    // Lines per inch the tablet works at.
    double LinesPerInch = 5080;
};

// The resolution of an X axis report: a resolution of the table (in inches, or 50 … 2000 per
// centimetre) gives its index; any other keeps index 12 but scales by the reported resolution
// itself, so that such a tablet's points are not shrunk to the table's finest entry. A report
// without a usable resolution gives index 12 at 5080 lines per inch; no report at all means the
// provider reports in 1270 units per inch already (index 10, factor 1).
TTabletResolution MapTabletResolution(const std::optional<TTabletAxis> &AxisX);
// The length in millimetres of an axis at a resolution (rounded half away from zero); 0 without one.
int TabletAxisLengthMm(const std::optional<TTabletAxis> &Axis, double LinesPerInch);

// A tablet's report: position in its own units and the low byte of its button state.
struct TTabletReport {
    std::int32_t X = 0, Y = 0;
    std::uint8_t Buttons = 0;
};

class ITabletProvider {
public:
    virtual ~ITabletProvider() = default;
    // The interface answers at all (TCustomTablet's Present).
    virtual bool Present() const = 0;
    // The device's name, the interface's identification and the packet rate; empty or 0 when unknown.
    virtual QString DeviceName() const = 0;
    virtual QString InterfaceID() const = 0;
    virtual int PacketRate() const = 0;
    // The axes as the device reports them; empty when it reports none.
    virtual std::optional<TTabletAxis> AxisX() const = 0;
    virtual std::optional<TTabletAxis> AxisY() const = 0;
    // Starts the reports, each to OnReport; WidthMm and HeightMm are the profile's size of the
    // tablet, for a provider that knows only where in the device's area a report lies. False when
    // it cannot start.
    virtual bool Open(std::function<void(const TTabletReport &)> OnReport, double WidthMm, double HeightMm) = 0;
    virtual void Close() = 0;
};

// The stand-in of the tablet component: a provider and what it tells.
class TTablet {
public:
    // Provider may be empty: no tablet interface at all.
    explicit TTablet(std::unique_ptr<ITabletProvider> Provider);
    ~TTablet();
    bool Present() const { return m_provider && m_provider->Present(); }
    ITabletProvider *Provider() const { return m_provider.get(); }
    // Empty, empty and 0 when not present.
    QString DeviceName() const;
    QString WintabID() const;
    int PacketRate() const;

private:
    std::unique_ptr<ITabletProvider> m_provider;
};

// The program's provider: Qt tablet events anywhere in the application. The position within the
// device's mapped area (its virtual geometry, else the screens') times the profile's width and
// height gives 1270 units per inch, with Y up from the area's bottom edge.
class TTabletEventProvider : public QObject, public ITabletProvider {
public:
    TTabletEventProvider();
    ~TTabletEventProvider() override;
    bool Present() const override { return true; }
    // The first stylus or puck Qt knows; empty when there is none.
    QString DeviceName() const override;
    QString InterfaceID() const override { return QStringLiteral("Qt tablet events"); }
    int PacketRate() const override { return 0; }
    // Qt reports no physical resolution: the profile's size holds.
    std::optional<TTabletAxis> AxisX() const override { return std::nullopt; }
    std::optional<TTabletAxis> AxisY() const override { return std::nullopt; }
    bool Open(std::function<void(const TTabletReport &)> OnReport, double WidthMm, double HeightMm) override;
    void Close() override;
    // The report of one tablet event at the given size of the tablet.
    static TTabletReport ReportOf(const QTabletEvent &Event, double WidthMm, double HeightMm);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    std::function<void(const TTabletReport &)> m_onReport;
    double m_widthMm = 0, m_heightMm = 0;
    bool m_filtering = false;
};

} // namespace kv
