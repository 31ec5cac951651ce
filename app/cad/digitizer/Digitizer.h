#pragma once
// Digitizer input: the drivers of the three kinds of tablet (serial on COM1 … COM8, the tablet
// control on port 8, the tablet interface on port 9), switching them with the active profile,
// applying a profile, and the packets every driver puts into the 32-slot queue that the drawing's
// packet processing empties.
//
// OWNERSHIP: the input state is process-wide and lives until program end; it owns the two tablet
// drivers, made by the first switch and freed with the digitizer door. The serial port belongs to
// the door; the state only points at it while the door exists, and at the open button-assignment
// dialog while it is shown.

#include "app/cad/digitizer/SerialProtocols.h"
#include "app/cad/digitizer/Tablet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

class IByteSource;
class TDigitizerComPort;
class TFrDigitizerButtonAssign;

// One queued report; every driver fills it the same way.
struct TDigitizerPacket {
    // Position in 1270 units per inch, Y up.
    std::int32_t X = 0, Y = 0;
    // After MapDigitizerButtons: 0 none, 1 left, 2 right, 8 zoom in, 4 zoom out, else an unmatched raw code.
    std::uint8_t Buttons = 0;
    // The packet processing's own; the drivers leave them.
    std::int32_t Reserved1 = 0, Reserved2 = 0;
    // When it was received, in milliseconds of the monotonic clock (DigitizerClockMs).
    std::int32_t Time = 0;
};

inline constexpr int DigitizerQueueSlots = 32;

// The driver of the tablet interface (port 9) over a tablet provider.
class TWinTab32_Tablet {
public:
    explicit TWinTab32_Tablet(std::unique_ptr<ITabletProvider> Provider);
    ~TWinTab32_Tablet();
    TTablet *TabletComponent() const { return m_tablet.get(); }
    bool DeviceOpen() const { return m_deviceOpen; }
    bool DriverReady() const { return m_driverReady; }
    // 2 when a provider answers, 0 when there is none.
    std::uint8_t WintabLevel() const { return m_wintabLevel; }
    // Starts the provider's reports and takes its resolution and, when it reports its axes, its
    // size into the digitizer record; DeviceOpen tells whether it started.
    void OpenDevice();
    void CloseDevice();
    // One report of the provider into the queue.
    void TabletPacket(const TTabletReport &Report);
    // Empty or 0 unless the device is open; make and model at most 40 characters.
    QString Get_TabletMake() const;
    QString Get_TabletModel() const;
    int Get_TabletWidth() const;
    int Get_TabletHeight() const;
    // Sets ResolutionIndex and UnitFactor of the digitizer record from the provider's report.
    double Get_TabletResolutionLPI();

private:
    std::unique_ptr<TTablet> m_tablet;
    bool m_deviceOpen = false, m_driverReady = false;
    std::uint8_t m_wintabLevel = 0;
    double m_linesPerInch = 5080;
};

// The tablet control of port 8. Linux has none: the driver is never ready and never opens.
class TTabCon_Tablet {
public:
    bool DeviceOpen() const { return m_deviceOpen; }
    bool DriverReady() const { return false; }
    void OpenDevice() { m_deviceOpen = false; }
    void CloseDevice() { m_deviceOpen = false; }

private:
    bool m_deviceOpen = false;
};

// The digitizer input's process-wide state.
struct TDigitizerInputState {
    std::array<TDigitizerPacket, DigitizerQueueSlots> CAD_DigitizerPackets{};
    int CAD_DigitizerPacketCount = 0;
    TProtocol CAD_DigitizerProtocol = TProtocol::BP2_A;
    // CAD_DigitizerReceiveBuffer and CAD_DigitizerPacketComplete.
    TSerialFramer Receiver;
    std::int32_t CAD_DigitizerLastTime = 0;
    std::int32_t CAD_DigitizerLastButtons = 0;
    std::unique_ptr<TWinTab32_Tablet> WinTab32Tablet;
    std::unique_ptr<TTabCon_Tablet> TabConTablet;
    TDigitizerComPort *ComPort = nullptr;
    TFrDigitizerButtonAssign *DigitizerButtonAssignForm = nullptr;
    // CAD_ProcessDigitizerPackets, which empties the queue (the program installs it); none: packets
    // stay queued.
    std::function<void()> ProcessPackets;
    // The tablet interface's provider, made with the driver (empty: Qt's tablet events).
    std::function<std::unique_ptr<ITabletProvider>()> MakeTabletProvider;
    // The packets' time stamps (empty: the monotonic clock).
    std::function<std::int32_t()> Clock;
    // The system settings with the profiles (empty: the settings factory's).
    std::function<TSystemSettings *()> Settings;
};

TDigitizerInputState &CAD_DigitizerInput();
// Back to the start values, drivers freed (tests).
void ResetDigitizerInput();

// Switches the digitizer: mode 0 off, 1 on with the active profile, 2 toggle. True when a digitizer
// is open afterwards; false without system settings or active profile, and on any failure (beep).
bool SwitchDigitizer(int Mode);
// Switches the digitizer on with Profile instead of the active one (the settings dialog's trial of
// values not yet stored); true when it is open afterwards.
bool SwitchDigitizerWith(const TDigitizerProfile &Profile);
// Whether the serial port, the tablet control or the tablet interface is open.
bool DigitizerOpen();
// Copies the profile into the digitizer record, the serial port and the protocol.
void ApplyDigitizerProfile(const TDigitizerProfile &Profile);
// False while the drawing page is shown and the engine is busy (packet processing, a mouse handler,
// a repaint holding the paint lock).
bool DigitizerInputAllowed();

// Reads Count bytes waiting at Port into the queue, then starts the packet processing when packets
// wait and input is allowed.
void ReadDigitizerPort(IByteSource &Port, int Count);
// Frames one serial byte and queues the packet it completes.
void ReceiveSerialByte(std::uint8_t Byte);
// Appends a packet; a packet with the last one's buttons replaces it. With all slots taken the
// processing runs first when input is allowed, else the packet replaces the last one.
void QueueDigitizerPacket(const TDigitizerPacket &Packet);
// Raw code to the logical button by the record's ButtonCodes (1 left, 2 right, 3 zoom in, 4 zoom out).
std::uint8_t MapDigitizerButtons(std::uint8_t Raw);
// Writes a raw code into the hovered row of the open button-assignment dialog.
void ShowButtonInAssignDialog(std::uint8_t Raw);
void ResetDigitizerPacket(TDigitizerPacket &Packet);
// The init string as the port sends it: Windows-1252 bytes, each pair of pound signs an ESC.
QString DigitizerInitString(const QString &InitStr);
QByteArray DigitizerInitBytes(const QString &InitString);

} // namespace kv
