// The tablet interface's stand-in: resolution reports mapped onto the resolution table, a fake
// provider's sizes and texts through the driver, and Qt tablet events turned into packets.
#include "app/cad/digitizer/tests/DigitizerFixture.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QScreen>
#include <QTabletEvent>
#include <QWidget>

namespace kv::test {
namespace {

// A provider whose answers are plain fields, set by the test before the driver asks for them. Open
// keeps the driver's callback in Report, and the test calls Report to play a tablet sending
// packets.
class TFakeProvider : public ITabletProvider {
public:
    bool Present() const override { return true; }
    QString DeviceName() const override { return Name; }
    QString InterfaceID() const override { return Make; }
    int PacketRate() const override { return 133; }
    std::optional<TTabletAxis> AxisX() const override { return X; }
    std::optional<TTabletAxis> AxisY() const override { return Y; }
    bool Open(std::function<void(const TTabletReport &)> OnReport, double, double) override
    {
        Report = std::move(OnReport);
        return true;
    }
    // Emptying the callback makes a report after closing throw std::bad_function_call instead of
    // reaching the driver unnoticed.
    void Close() override { Report = nullptr; }

    QString Name = QStringLiteral("Puck"), Make = QStringLiteral("Fake");
    std::optional<TTabletAxis> X, Y;
    std::function<void(const TTabletReport &)> Report;
};

using Tablet = DigitizerFixture;

TEST_F(Tablet, AProvidersResolutionMapsOntoTheTableOrScalesByItself)
{
    struct TCase {
        TTabletAxis::TUnits Units;
        double Resolution;
        int Index;
        double Factor;
    };
    // The factor is 1270 divided by the lines per inch, with centimetres converted first: 500 per
    // cm is 1270 per inch and gives 1.0, 2000 per cm is 5080 and gives 0.25. A resolution of zero
    // or a missing unit gives the entry at index 12 with its 0.25.
    const TCase cases[] = {
        {TTabletAxis::TU_INCHES, 1270, 10, 1.0},
        {TTabletAxis::TU_CENTIMETERS, 500, 10, 1.0},
        {TTabletAxis::TU_INCHES, 1000, 8, 1.27},
        // The fixed-point report's fraction does not count.
        {TTabletAxis::TU_INCHES, 1000.75, 8, 1.27},
        {TTabletAxis::TU_CENTIMETERS, 2000, 12, 0.25},
        // Not in the table: its own scale, not the finest entry's.
        {TTabletAxis::TU_INCHES, 300, 12, 1270.0 / 300},
        {TTabletAxis::TU_CENTIMETERS, 300, 12, 1270.0 / 762},
        {TTabletAxis::TU_INCHES, 0, 12, 0.25},
        {TTabletAxis::TU_NONE, 1000, 12, 0.25},
    };
    for (const TCase &c : cases) {
        auto fake = std::make_unique<TFakeProvider>();
        fake->X = TTabletAxis{0, 1000, c.Units, c.Resolution};
        TWinTab32_Tablet driver(std::move(fake));
        // Called for its effect: it stores the index and the factor in the engine's digitizer
        // state, which the checks read.
        driver.Get_TabletResolutionLPI();
        EXPECT_EQ(CAD_Engine().Digitizer.ResolutionIndex, c.Index) << c.Resolution;
        EXPECT_DOUBLE_EQ(CAD_Engine().Digitizer.UnitFactor, c.Factor) << c.Resolution;
    }
    // No report at all: the provider sends 1270 units per inch.
    EXPECT_EQ(MapTabletResolution(std::nullopt).ResolutionIndex, 10);
    EXPECT_DOUBLE_EQ(MapTabletResolution(std::nullopt).UnitFactor, 1.0);
}

TEST_F(Tablet, TheDriverMeasuresAFakeProvidersTablet)
{
    auto owned = std::make_unique<TFakeProvider>();
    // Ownership moves to the driver when the factory runs, so this plain pointer is the test's way
    // to the fake afterwards. It may be used only while the driver keeps the provider.
    TFakeProvider *fake = owned.get();
    // Ten characters longer than the driver reports: the make is cut to 40.
    fake->Make = QString(50, QLatin1Char('M'));
    // 60960 lines at 5080 per inch are 12 inches or 304.8 mm, reported as 305. The height is 6
    // inches or 152.4 mm, reported as 152.
    fake->X = TTabletAxis{0, 60960, TTabletAxis::TU_INCHES, 5080};
    fake->Y = TTabletAxis{0, 30480, TTabletAxis::TU_INCHES, 5080};
    // Works for one call: the move leaves owned null, so a second call would hand out no provider.
    CAD_DigitizerInput().MakeTabletProvider = [&owned] { return std::move(owned); };
    TDigitizerProfile &p = activeProfile(TComPort::cpWinTab);
    // A width far from the measured one, so that the check below can tell which of the two was
    // kept.
    p.SetWidth(1);
    ASSERT_TRUE(SwitchDigitizer(1));
    const TWinTab32_Tablet &driver = *CAD_DigitizerInput().WinTab32Tablet;
    EXPECT_EQ(driver.Get_TabletWidth(), 305);
    EXPECT_EQ(driver.Get_TabletHeight(), 152);
    EXPECT_EQ(CAD_Engine().Digitizer.DigitizerWidth, 305.0) << "the measured size replaces the profile's";
    EXPECT_EQ(driver.Get_TabletMake(), QString(40, QLatin1Char('M')));
    EXPECT_EQ(driver.Get_TabletModel(), QStringLiteral("Puck"));
    EXPECT_EQ(driver.TabletComponent()->PacketRate(), 133);
    EXPECT_EQ(CAD_Engine().Digitizer.OnOffIndicator, 1);

    // 5080 lines per inch: a quarter unit per line.
    fake->Report({4000, 8000, 1});
    ASSERT_EQ(queued(), 1);
    EXPECT_EQ(packet(0).X, 1000);
    EXPECT_EQ(packet(0).Y, 2000);
    EXPECT_EQ(packet(0).Buttons, 1);

    // The driver object outlives the closing and can still be asked; its make and width are then
    // empty and zero.
    EXPECT_FALSE(SwitchDigitizer(2));
    EXPECT_FALSE(driver.DeviceOpen());
    EXPECT_EQ(driver.Get_TabletMake(), QString());
    EXPECT_EQ(driver.Get_TabletWidth(), 0);
}

TEST_F(Tablet, ButtonChangesAreQueuedEveryTime)
{
    auto owned = std::make_unique<TFakeProvider>();
    TFakeProvider *fake = owned.get();
    CAD_DigitizerInput().MakeTabletProvider = [&owned] { return std::move(owned); };
    activeProfile(TComPort::cpWinTab);
    ASSERT_TRUE(SwitchDigitizer(1));
    int runs = 0;
    // Counts the calls without taking packets out, so the queue keeps everything the reports put
    // there.
    CAD_DigitizerInput().ProcessPackets = [&runs] { ++runs; };
    // 0, 1, 1: the press is queued at once and the third packet replaces it.
    fake->Report({10, 10, 0});
    fake->Report({20, 20, 1});
    fake->Report({30, 30, 1});
    ASSERT_EQ(queued(), 2);
    EXPECT_EQ(packet(0).Buttons, 0);
    EXPECT_EQ(packet(1).Buttons, 1);
    EXPECT_EQ(packet(1).X, 30);
    // Processing starts once per clock tick.
    EXPECT_EQ(runs, 1);
    // The first three reports came at one clock value and started processing once. Moving the
    // clock lets the fourth start it again, and its changed button takes a third slot.
    clock = 1001;
    fake->Report({40, 40, 0});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(queued(), 3);
}

TEST_F(Tablet, NoTabletGivesEmptyAnswers)
{
    const TTablet none(nullptr);
    EXPECT_FALSE(none.Present());
    EXPECT_EQ(none.DeviceName(), QString());
    EXPECT_EQ(none.PacketRate(), 0);
    // The offscreen platform has no stylus.
    const TTablet events(std::make_unique<TTabletEventProvider>());
    EXPECT_EQ(events.DeviceName(), QString());
    EXPECT_EQ(events.PacketRate(), 0);
}

TEST_F(Tablet, QtTabletEventsBecomePacketsInTheProfilesSize)
{
    activeProfile(TComPort::cpWinTab);
    ASSERT_TRUE(SwitchDigitizer(1));
    QWidget target;
    // Taken as QRectF because QRect's bottom() lies one pixel short of top plus height, which
    // would shift the Y values computed from it.
    const QRectF area = QRectF(QGuiApplication::primaryScreen()->virtualGeometry());
    const QPointingDevice *device = QPointingDevice::primaryPointingDevice();
    // sendEvent delivers before it returns, so the queue can be checked straight after without
    // running the event loop. Buttons is the state after the event, hence none on a release.
    const auto send = [&](QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Buttons, QPointF At) {
        QTabletEvent e(Type, device, At, At, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, Button, Buttons);
        QCoreApplication::sendEvent(&target, &e);
    };
    // The centre of the area on a 200 x 100 mm tablet, Y up from the bottom edge.
    send(QEvent::TabletMove, Qt::NoButton, Qt::NoButton, area.center());
    ASSERT_EQ(queued(), 1);
    // The size comes out at 50 units per millimetre: 200 x 100 mm is 10000 x 5000, and the centre
    // half of each. A quarter across and a tenth up gives 2500 and 500 below.
    EXPECT_EQ(packet(0).X, 5000);
    EXPECT_EQ(packet(0).Y, 2500);
    const QPointF nearBottomLeft(area.left() + area.width() / 4, area.bottom() - area.height() / 10);
    send(QEvent::TabletPress, Qt::LeftButton, Qt::LeftButton, nearBottomLeft);
    send(QEvent::TabletRelease, Qt::LeftButton, Qt::NoButton, nearBottomLeft);
    ASSERT_EQ(queued(), 3) << "a press and a release";
    EXPECT_EQ(packet(1).Buttons, 1);
    EXPECT_EQ(packet(1).X, 2500);
    EXPECT_EQ(packet(1).Y, 500);
    EXPECT_EQ(packet(2).Buttons, 0);

    // Switched off, events reach nothing.
    EXPECT_FALSE(SwitchDigitizer(0));
    send(QEvent::TabletPress, Qt::LeftButton, Qt::LeftButton, nearBottomLeft);
    // Zero also means that the three packets queued before the switch are gone.
    EXPECT_EQ(queued(), 0);
}

} // namespace
} // namespace kv::test
