// Serial tablets over a pseudo-terminal: the door's port opens the slave named as COM1 in the
// machine's settings, and the test plays the tablet on the master side.
#include "app/cad/digitizer/DigitizerDoor.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/tests/DigitizerFixture.h"
#include "app/cad/digitizer/tests/PseudoTerminal.h"

#include "domain/drawings/CADFunc.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFile>
#include <QTemporaryDir>


namespace kv::test {
namespace {

// Member order matters: machineRegistry builds its path from dir, so dir comes first. On
// destruction the order is reversed, and both ends of the terminal outlive the door.
class SerialTablet : public DigitizerFixture {
protected:
    void SetUp() override
    {
        DigitizerFixture::SetUp();
        // An empty name means openpty failed. A fatal failure here keeps the test body from
        // running, but TearDown still runs, so it must cope with a door that was never made.
        ASSERT_FALSE(tablet.SlaveName().isEmpty());
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(DigitizerPortKey(), true));
        machine.WriteString(QStringLiteral("COM1"), tablet.SlaveName());
        door = std::make_unique<TDigitizerDoor>();
        TDigitizerComPort &port = door->ComPort();
        // The port is the context object as well as the sender, so the connection ends with it and
        // the lambda cannot run after the door has destroyed its port.
        QObject::connect(&port, &TDigitizerComPort::ReadyRead, &port,
                         [this, &port] { door->ReadReceived(port, int(port.BytesAvailable())); });
        TDigitizerProfile &p = activeProfile(TComPort::cpCOM1);
        p.SetProtocol(TProtocol::BP2_A);
        p.SetResolution(8);
        p.SetStopBits(TStopBits::sbOne);
        p.SetDataBits(TDataBits::dbEight);
        // Four characters go out as three bytes: the pair of pound signs becomes one ESC, then A
        // and B follow. That is why the tests wait for Received(3).
        p.SetInitStr(QStringLiteral("\u00A3\u00A3AB"));
    }
    void TearDown() override
    {
        // The door goes first, while the fixture's state and the tablet are still there for it to
        // close against.
        door.reset();
        DigitizerFixture::TearDown();
    }
    // Dereferences without a check, so it relies on SetUp having made a profile active.
    TDigitizerProfile &profile() { return *settings.GetDigitizerProfiles()->GetActiveProfile(); }

    QTemporaryDir dir;
    TEnvironmentGuard machineRegistry{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TPseudoTerminal tablet;
    std::unique_ptr<TDigitizerDoor> door;
};

// Resolution index 8 scales by 1.27: 1234 gives 1567.18, queued as 1567, and 5678 gives 7211.06,
// queued as 7211.
TEST_F(SerialTablet, BytesFromTheTabletBecomeQueuedPackets)
{
    door->Switch(true);
    ASSERT_TRUE(door->PortOpen());
    EXPECT_TRUE(door->IsOn());
    EXPECT_EQ(tablet.Received(3), QByteArray("\x1B" "AB")) << "the init string, pound pairs as ESC";

    tablet.Send("1234,5678,1\r");
    ASSERT_TRUE(QTest::qWaitFor([] { return queued() == 1; }, 2000));
    EXPECT_EQ(packet(0).X, 1567);
    EXPECT_EQ(packet(0).Y, 7211);
    EXPECT_EQ(packet(0).Buttons, 1);

    // 100 packets of alternating buttons with nobody processing: the queue holds at most 32.
    QByteArray lines;
    // The buttons alternate because a packet with the same buttons as the newest queued one
    // replaces it; with constant buttons the queue would never fill.
    for (int i = 0; i < 100; ++i)
        lines += QByteArray::number(1000 + i) + ",5678," + QByteArray::number(i % 2) + '\r';
    tablet.Send(lines);
    int most = 0;
    const bool last = QTest::qWaitFor([&] {
        most = std::max(most, queued());
        // The last line's X is 1099, which scales to 1395.73 and rounds to 1396; the line before
        // gives 1394, so the match is unambiguous. The check on queued() keeps the index from
        // becoming -1.
        return queued() > 0 && packet(queued() - 1).X == NormRound32(1099 * 1.27);
    }, 3000);
    ASSERT_TRUE(last);
    // Equality checks both sides: the queue did fill up, and no poll saw it above its limit.
    EXPECT_EQ(most, DigitizerQueueSlots);
}

TEST_F(SerialTablet, ToggleClosesAndReopensWithTheActiveProfile)
{
    door->Switch(true);
    ASSERT_TRUE(door->PortOpen());
    // Reads away the first init string, so that the bytes compared after reopening can only come
    // from the second opening.
    tablet.Received(3);
    door->Toggle();
    EXPECT_FALSE(door->PortOpen());
    door->Toggle();
    EXPECT_TRUE(door->PortOpen());
    EXPECT_EQ(tablet.Received(3), QByteArray("\x1B" "AB"));
    EXPECT_EQ(door->ComPort().Device(), tablet.SlaveName());

    // One and a half stop bits cannot be set on this line: the switch ends off.
    profile().SetStopBits(TStopBits::sbOneAndHalf);
    // The port is still open from the second Toggle, so this also shows that a failed switch
    // closes a line that was working.
    door->Switch(true);
    EXPECT_FALSE(door->PortOpen());
    // Nor does a device that is not there open.
    profile().SetStopBits(TStopBits::sbTwo);
    profile().SetPort(TComPort::cpCOM2);
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey(DigitizerPortKey(), true));
    // COM2 needs an entry of its own: without one the lookup falls back to a /dev/ttyS device,
    // which may exist on the machine running the test.
    machine.WriteString(QStringLiteral("COM2"), dir.filePath(QStringLiteral("no-such-tty")));
    door->Switch(true);
    EXPECT_FALSE(door->PortOpen());
}

TEST(SerialSettings, ProfileIndexesBecomeTheLinesSettings)
{
    TDigitizerProfile p;
    p.SetBaudRate(TBaudRate::br19200);
    p.SetDataBits(TDataBits::dbSeven);
    p.SetParityBits(TParityBits::prMark);
    p.SetStopBits(TStopBits::sbTwo);
    p.SetOutCtsFlow(true);
    p.SetXonXoffIn(true);
    p.SetControlDtr(TDtrControl::dtrEnable);
    auto s = SerialSettingsOf(p);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->BaudRate, 19200);
    EXPECT_EQ(s->DataBits, QSerialPort::Data7);
    EXPECT_EQ(s->Parity, QSerialPort::MarkParity);
    EXPECT_EQ(s->StopBits, QSerialPort::TwoStop);
    EXPECT_EQ(s->Flow, QSerialPort::HardwareControl);
    EXPECT_TRUE(s->DtrOn);
    // CTS flow and XON/XOFF were both on above and hardware control won. With CTS off, the
    // software setting that was there all along shows through.
    p.SetOutCtsFlow(false);
    EXPECT_EQ(SerialSettingsOf(p)->Flow, QSerialPort::SoftwareControl);
    p.SetXonXoffIn(false);
    p.SetControlRts(TRtsControl::rtsHandshake);
    EXPECT_EQ(SerialSettingsOf(p)->Flow, QSerialPort::HardwareControl);
    // Of the RTS modes tried here, handshake alone selects hardware control; toggle leaves the
    // line without flow control.
    p.SetControlRts(TRtsControl::rtsToggle);
    EXPECT_EQ(SerialSettingsOf(p)->Flow, QSerialPort::NoFlowControl);
    // The other settings were accepted just before, so the stop bits alone make the result empty.
    // The door's switch ends off for the same value.
    p.SetStopBits(TStopBits::sbOneAndHalf);
    EXPECT_FALSE(SerialSettingsOf(p));
}

TEST(SerialSettings, ComPortsAreDevicesOfTheMachinesSettings)
{
    QTemporaryDir dir;
    TEnvironmentGuard machineRegistry{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    // The temporary directory has no settings yet, so these are the fallbacks: COM n becomes ttyS
    // n-1. The entry written below for COM3 takes precedence over its fallback.
    EXPECT_EQ(DigitizerPortDevice(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(DigitizerPortDevice(8), QStringLiteral("/dev/ttyS7"));
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey(DigitizerPortKey(), true));
    machine.WriteString(QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(DigitizerPortDevice(3), QStringLiteral("/dev/ttyUSB0"));
}

} // namespace
} // namespace kv::test
