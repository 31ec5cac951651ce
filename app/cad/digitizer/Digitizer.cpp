/*
 * Turns the reports of three kinds of tablet into uniform packets in one queue and starts the
 * processing that empties it. Switching closes whatever is open, applies a profile, opens the
 * driver its port number selects and clears the packet state. Serial bytes pass the framer and the
 * decoder, while reports of the tablet interface enter at TabletPacket; both paths map the buttons
 * and end in QueueDigitizerPacket. The functions share the input state and the engine's digitizer
 * record. A profile must be applied before its device opens, because opening may replace the
 * profile's size and unit factor with the driver's own.
 */
#include "app/cad/digitizer/Digitizer.h"

#include "app/cad/digitizer/DigitizerPackets.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/FrmDigitizerButtonAssign.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "domain/drawings/CADFunc.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ui/Ports.h"

#include <QStringEncoder>

#include <algorithm>

namespace kv {

namespace {

std::int32_t now()
{
    const TDigitizerInputState &s = CAD_DigitizerInput();
    // Monotonic: the wall clock jumps at midnight and with every adjustment of the time.
    return s.Clock ? s.Clock() : DigitizerClockMs();
}

void startPacketProcessing()
{
    if (const auto &process = CAD_DigitizerInput().ProcessPackets)
        process();
}

// A profile's resolution index, kept within the table (settings files are edited by hand too).
std::uint8_t resolutionIndexOf(int Index) { return std::uint8_t(std::clamp(Index, 0, int(DigitizerResolutions.size()) - 1)); }

// Makes each driver once and keeps it on later calls. switchOff and openProfile use both driver
// pointers without a null check, so this has to run before them.
void makeDrivers()
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    if (!s.WinTab32Tablet)
        s.WinTab32Tablet = std::make_unique<TWinTab32_Tablet>(s.MakeTabletProvider ? s.MakeTabletProvider()
                                                                                   : std::make_unique<TTabletEventProvider>());
    if (!s.TabConTablet)
        s.TabConTablet = std::make_unique<TTabCon_Tablet>();
}

void switchOff()
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    if (s.WinTab32Tablet->DeviceOpen())
        s.WinTab32Tablet->CloseDevice();
    if (s.TabConTablet->DeviceOpen())
        s.TabConTablet->CloseDevice();
    // Unlike the drivers, the port is not made here and may be null.
    if (s.ComPort && s.ComPort->IsOpen())
        s.ComPort->Close();
}

// Opens the digitizer of Profile.
void openProfile(const TDigitizerProfile &Profile)
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    const TDigitizerProfile *profile = &Profile;
    // Has to come before opening: it configures the serial port, and for port 9 it sets start
    // values that OpenDevice then overwrites.
    ApplyDigitizerProfile(*profile);
    const int port = int(profile->GetPort());
    if (port >= 0 && port <= 7) {
        if (!s.ComPort)
            return;
        // Exceptions end here with the port closed, so callers learn of a failure by asking
        // DigitizerOpen.
        try {
            TCAD_Digitizer &d = CAD_Engine().Digitizer;
            bool ok = s.ComPort->Open();
            if (ok && !profile->GetInitStr().isEmpty()) {
                // ApplyDigitizerProfile stored the text as the profile has it; from here on the
                // record holds the form with ESC characters that is sent.
                d.InitString = DigitizerInitString(profile->GetInitStr());
                ok = s.ComPort->Write(DigitizerInitBytes(d.InitString));
            }
            if (!ok)
                s.ComPort->Close();
        } catch (...) {
            s.ComPort->Close();
        }
    } else if (port == 8) {
        s.TabConTablet->OpenDevice();
    } else if (port == 9) {
        try {
            s.WinTab32Tablet->OpenDevice();
        } catch (...) {
            s.WinTab32Tablet->CloseDevice();
        }
    }
}

// Opens the active profile's digitizer; false without an active profile.
bool switchOn(TSystemSettings &System)
{
    // Closing comes before the profile lookup, so without an active profile the previous device
    // ends up off as well.
    switchOff();
    TDigitizerProfileList *profiles = System.GetDigitizerProfiles();
    TDigitizerProfile *profile = profiles ? profiles->GetActiveProfile() : nullptr;
    if (!profile)
        return false;
    openProfile(*profile);
    return true;
}

// The indicator's picture: 0 off, 1 on. Whether packets map onto the drawing is the drawing
// state's choice, not the switch's.
void showSwitchState() { CAD_Engine().Digitizer.OnOffIndicator = DigitizerOpen() ? 1 : 0; }

// Drops a half-received serial line and all waiting packets, so nothing from the previous device
// reaches the drawing. A count of 0 is enough to empty the queue, since slots are read only below
// the count. A busy flag left set would hold input back while the drawing page is shown.
void resetPacketInput()
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    s.Receiver.Clear();
    ResetDigitizerPacketProcessing();
    s.CAD_DigitizerLastTime = 0;
    s.CAD_DigitizerLastButtons = 0;
    s.CAD_DigitizerPacketCount = 0;
    EngineState &e = CAD_Engine();
    e.DigitizerBusy = false;
    e.MouseBusy = false;
}

} // namespace

TDigitizerInputState &CAD_DigitizerInput()
{
    static TDigitizerInputState state;
    return state;
}

// Assigning a fresh state also removes the installed callbacks and the dialog pointer, so
// ProcessPackets and the others must be set again afterwards. Only the port pointer is carried
// over, because the port belongs to the door.
void ResetDigitizerInput()
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    TDigitizerComPort *port = s.ComPort;
    s = TDigitizerInputState{};
    s.ComPort = port;
    ResetDigitizerPacketProcessing();
}

// --- drivers -------------------------------------------------------------------------------------

TWinTab32_Tablet::TWinTab32_Tablet(std::unique_ptr<ITabletProvider> Provider)
{
    // Without a present provider m_tablet stays null and the level 0; m_driverReady is then false
    // and OpenDevice returns early.
    if (Provider && Provider->Present()) {
        m_wintabLevel = 2;
        m_tablet = std::make_unique<TTablet>(std::move(Provider));
    }
    m_driverReady = m_tablet && m_tablet->Present();
}

TWinTab32_Tablet::~TWinTab32_Tablet() = default;

void TWinTab32_Tablet::OpenDevice()
{
    m_deviceOpen = false;
    if (!m_driverReady)
        return;
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    // The callback captures this driver, so reports must have stopped before the driver is
    // destroyed.
    m_deviceOpen = m_tablet->Provider()->Open([this](const TTabletReport &Report) { TabletPacket(Report); }, d.DigitizerWidth,
                                              d.DigitizerHeight);
    if (!m_deviceOpen)
        return;
    // Must precede the two size queries, which convert the axis lengths with the m_linesPerInch
    // set here.
    Get_TabletResolutionLPI();
    // A provider that reports no axes works in the profile's size.
    if (const int height = Get_TabletHeight())
        d.DigitizerHeight = height;
    if (const int width = Get_TabletWidth())
        d.DigitizerWidth = width;
}

void TWinTab32_Tablet::CloseDevice()
{
    // Closes the provider whatever m_deviceOpen says, because openProfile also calls this after
    // OpenDevice has thrown, when the flag can still be false.
    if (m_tablet && m_tablet->Provider())
        m_tablet->Provider()->Close();
    m_deviceOpen = false;
}

void TWinTab32_Tablet::TabletPacket(const TTabletReport &Report)
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    const TCAD_Digitizer &d = CAD_Engine().Digitizer;
    TDigitizerPacket p;
    p.X = Report.X;
    p.Y = Report.Y;
    p.Time = now();
    // The dialog gets the raw code, before the mapping, since raw codes are what ButtonCodes is
    // compared with.
    ShowButtonInAssignDialog(Report.Buttons);
    p.Buttons = MapDigitizerButtons(Report.Buttons);
    // Brings the position to 1270 units per inch. At 5080 lines per inch the factor is 0.25, so an
    // X of 4000 becomes 1000.
    if (d.UnitFactor != 1.0) {
        p.X = NormRound32(d.UnitFactor * p.X);
        p.Y = NormRound32(d.UnitFactor * p.Y);
    }
    // Every packet is queued, the first of a new button state too: a click that comes as one
    // press and one release report must reach the drawing.
    QueueDigitizerPacket(p);
    // Starts the processing at most once per time stamp; further reports of the same millisecond
    // wait in the queue for a later start.
    if (DigitizerInputAllowed() && p.Time != s.CAD_DigitizerLastTime) {
        s.CAD_DigitizerLastTime = p.Time;
        startPacketProcessing();
    }
    s.CAD_DigitizerLastButtons = p.Buttons;
}

QString TWinTab32_Tablet::Get_TabletMake() const { return m_deviceOpen ? m_tablet->WintabID().left(40) : QString(); }
QString TWinTab32_Tablet::Get_TabletModel() const { return m_deviceOpen ? m_tablet->DeviceName().left(40) : QString(); }

int TWinTab32_Tablet::Get_TabletWidth() const
{
    return m_deviceOpen ? TabletAxisLengthMm(m_tablet->Provider()->AxisX(), m_linesPerInch) : 0;
}

int TWinTab32_Tablet::Get_TabletHeight() const
{
    return m_deviceOpen ? TabletAxisLengthMm(m_tablet->Provider()->AxisY(), m_linesPerInch) : 0;
}

double TWinTab32_Tablet::Get_TabletResolutionLPI()
{
    // Only the X axis is asked; its resolution serves the height too. Without a tablet the mapping
    // gets no axis and supplies the values for that case.
    const TTabletResolution r = MapTabletResolution(m_tablet ? m_tablet->Provider()->AxisX() : std::nullopt);
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    d.ResolutionIndex = r.ResolutionIndex;
    d.UnitFactor = r.UnitFactor;
    m_linesPerInch = r.LinesPerInch;
    return r.LinesPerInch;
}

// --- switching and profiles ----------------------------------------------------------------------

bool DigitizerOpen()
{
    const TDigitizerInputState &s = CAD_DigitizerInput();
    return (s.ComPort && s.ComPort->IsOpen()) || (s.TabConTablet && s.TabConTablet->DeviceOpen())
        || (s.WinTab32Tablet && s.WinTab32Tablet->DeviceOpen());
}

bool SwitchDigitizer(int Mode)
{
    bool open = false;
    try {
        // An installed callback takes precedence over the factory. The cast gives null when the
        // factory's object is of another type, and the function then returns before a device or
        // the indicator is touched.
        const auto &settings = CAD_DigitizerInput().Settings;
        TSystemSettings *system = settings ? settings() : dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
        if (!system)
            return false;
        makeDrivers();
        // The toggle is settled once, from the state before anything is closed; an open device of
        // whatever kind means off.
        if (Mode == 2)
            Mode = DigitizerOpen() ? 0 : 1;
        if (Mode == 0)
            switchOff();
        // Mode 0 has closed everything already and skips switchOn; every other mode gets here as a
        // request for on. Without an active profile open stays false.
        if (Mode == 0 || switchOn(*system)) {
            resetPacketInput();
            open = DigitizerOpen();
        }
    } catch (...) {
        BeepPort().Beep();
    }
    // Stands after the handler so that the indicator shows the real state even when switching
    // threw.
    showSwitchState();
    return open;
}

// Follows the same order as SwitchDigitizer but needs no system settings, and the active profile
// stays as it is.
bool SwitchDigitizerWith(const TDigitizerProfile &Profile)
{
    bool open = false;
    try {
        makeDrivers();
        switchOff();
        openProfile(Profile);
        resetPacketInput();
        open = DigitizerOpen();
    } catch (...) {
        BeepPort().Beep();
    }
    showSwitchState();
    return open;
}

// Only sets values and neither opens nor closes a device. Size and buttons are taken for every
// port number, the rest depends on the kind of port.
void ApplyDigitizerProfile(const TDigitizerProfile &Profile)
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    d.DigitizerHeight = Profile.GetHeight();
    d.DigitizerWidth = Profile.GetWidth();
    const int port = int(Profile.GetPort());
    if (port >= 0 && port <= 7) {
        if (s.ComPort)
            s.ComPort->Configure(Profile);
        d.ResolutionIndex = resolutionIndexOf(Profile.GetResolution());
        // A table value of 1000 lines per inch gives 1.27, so a reading of 1000, one inch, becomes
        // 1270 units.
        d.UnitFactor = 1270.0 / DigitizerResolutions[d.ResolutionIndex];
        s.CAD_DigitizerProtocol = Profile.GetProtocol();
        s.Receiver.SetProtocol(Profile.GetProtocol(), Profile.GetDataBits() == TDataBits::dbSeven);
        d.InitString = Profile.GetInitStr();
        d.Sensitivity = std::uint8_t(Profile.GetSensitivity());
    } else if (port == 8) {
        d.ResolutionIndex = 8;
        d.UnitFactor = 1270.0 / 1000;
    } else if (port == 9) {
        // The driver measures the real value when it opens.
        d.ResolutionIndex = 12;
        d.UnitFactor = 1270.0 / 5080;
    }
    // Profile buttons count from 1 and the record's codes from 0: button 1 goes to ButtonCodes[0].
    for (int i = 0; i < 8; ++i)
        d.ButtonCodes[size_t(i)] = Profile.GetButton(i + 1);
}

bool DigitizerInputAllowed()
{
    // The busy flags matter only while the drawing page is shown; without a host it counts as not
    // shown, and input is allowed.
    const EngineState &e = CAD_Engine();
    const bool drawingShown = e.Host && e.Host->DrawingPageShown();
    return !(drawingShown && (e.DigitizerBusy || e.MouseBusy || e.PaintLock.Busy));
}

// --- packets -------------------------------------------------------------------------------------

void ReadDigitizerPort(IByteSource &Port, int Count)
{
    // The whole block is framed before the processing is started, so packets with equal buttons
    // merge first. A queue that fills up on the way can start it earlier.
    const QByteArray bytes = Port.Read(Count);
    for (const char b : bytes)
        ReceiveSerialByte(std::uint8_t(b));
    if (CAD_DigitizerInput().CAD_DigitizerPacketCount > 0 && DigitizerInputAllowed())
        startPacketProcessing();
}

void ReceiveSerialByte(std::uint8_t Byte)
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    if (!s.Receiver.Frame(Byte))
        return;
    const std::optional<TDigitizerReading> r =
        DecodeSerialPacket(s.CAD_DigitizerProtocol, s.Receiver.Buffer(), CAD_Engine().Digitizer.UnitFactor);
    // Cleared before the result is checked, so that an undecodable line does not stay in front of
    // the next one.
    s.Receiver.Clear();
    // A line whose number fields are no numbers is no position.
    if (!r)
        return;
    TDigitizerPacket p;
    p.X = r->X;
    p.Y = r->Y;
    p.Time = now();
    ShowButtonInAssignDialog(r->Buttons);
    p.Buttons = MapDigitizerButtons(r->Buttons);
    QueueDigitizerPacket(p);
}

// Merging keeps the newest position but every button change that finds a slot: buttons 0, 0, 1, 1,
// 0 arriving at an empty queue take three slots.
void QueueDigitizerPacket(const TDigitizerPacket &Packet)
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    int &count = s.CAD_DigitizerPacketCount;
    if (count > 0 && count <= DigitizerQueueSlots && s.CAD_DigitizerPackets[size_t(count - 1)].Buttons == Packet.Buttons) {
        s.CAD_DigitizerPackets[size_t(count - 1)] = Packet;
        return;
    }
    if (count >= DigitizerQueueSlots && DigitizerInputAllowed())
        startPacketProcessing();
    // count is a reference, so it already shows what the processing removed. After a full run it
    // is 0 and the packet takes the first slot; if it is still 32, the last slot is overwritten.
    count = std::clamp(count, 0, DigitizerQueueSlots);
    if (count == DigitizerQueueSlots)
        s.CAD_DigitizerPackets.back() = Packet;
    else
        s.CAD_DigitizerPackets[size_t(count++)] = Packet;
}

std::uint8_t MapDigitizerButtons(std::uint8_t Raw)
{
    // Handled first, because a code of 0 in the table would otherwise turn "no button" into a
    // press.
    if (Raw == 0)
        return 0;
    const auto &codes = CAD_Engine().Digitizer.ButtonCodes;
    // The third code stands for zoom in, whose value is 8, and the fourth for zoom out, 4. If
    // codes[2] is 16, a raw 16 gives 8. With duplicate codes the first match wins.
    constexpr std::array<std::uint8_t, 4> logical{1, 2, 8, 4};
    for (size_t i = 0; i < logical.size(); ++i)
        if (codes[i] == Raw)
            return logical[i];
    return Raw;
}

void ShowButtonInAssignDialog(std::uint8_t Raw)
{
    TFrDigitizerButtonAssign *form = CAD_DigitizerInput().DigitizerButtonAssignForm;
    if (Raw != 0 && form && form->isVisible() && form->IsRowHovered())
        form->ShowButtonCode(Raw);
}

void ResetDigitizerPacket(TDigitizerPacket &Packet)
{
    Packet.X = Packet.Y = 0;
    Packet.Buttons = 0;
    Packet.Reserved1 = 0xFFFF;
    // Clears the lowest byte only: 0x1234 becomes 0x1200. Time keeps its value too.
    Packet.Reserved2 &= ~0xFF;
}

QString DigitizerInitString(const QString &InitStr)
{
    QString s = InitStr;
    // Pairs are taken from the left, so three pound signs give an ESC and one pound sign; a single
    // one stays.
    s.replace(QStringLiteral("\u00A3\u00A3"), QString(QChar(27)));
    return s;
}

QByteArray DigitizerInitBytes(const QString &InitString)
{
    QStringEncoder cp1252("windows-1252");
    if (cp1252.isValid()) {
        // Qt encodes only when the result is converted to a byte array, so the bytes must exist
        // before hasError is asked. A character the code page lacks also leads to the Latin-1
        // path.
        QByteArray bytes = cp1252.encode(InitString);
        if (!cp1252.hasError())
            return bytes;
    }
    // Without the code page the tablets' commands (ASCII, ESC, the pound sign) are the same in Latin-1.
    return InitString.toLatin1();
}

} // namespace kv
