/*
 * Turns a digitizer profile's list indexes into serial settings and drives the port with them.
 * Configure only stores the device path and the settings; Open applies them, so a profile changed
 * while the port is open takes effect at the next Open. Settings the line cannot carry are kept as
 * an empty optional, on which Open fails. Incoming bytes are announced through ReadyRead and
 * fetched with Read, while Write blocks until bytes are out or a second has passed.
 */
#include "app/cad/digitizer/DigitizerPort.h"

#include "platform/registry/Registry.h"

#include <array>

namespace kv {

namespace {

// Indexed by the profile's baud rate, so the order must stay that of the baud rate list in the
// settings dialog: index 6 is 9600 in both.
constexpr std::array<qint32, 13> BaudRates{110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};

} // namespace

std::optional<TSerialSettings> SerialSettingsOf(const TDigitizerProfile &Profile)
{
    TSerialSettings s;
    const auto baud = size_t(Profile.GetBaudRate());
    // An index past the table falls back to 9600 instead of reading outside it.
    s.BaudRate = baud < BaudRates.size() ? BaudRates[baud] : 9600;
    switch (Profile.GetStopBits()) {
    case TStopBits::sbOne: s.StopBits = QSerialPort::OneStop; break;
    case TStopBits::sbTwo: s.StopBits = QSerialPort::TwoStop; break;
    // A Linux serial line has no one and a half stop bits.
    default: return std::nullopt;
    }
    switch (Profile.GetDataBits()) {
    case TDataBits::dbFive: s.DataBits = QSerialPort::Data5; break;
    case TDataBits::dbSix: s.DataBits = QSerialPort::Data6; break;
    case TDataBits::dbSeven: s.DataBits = QSerialPort::Data7; break;
    default: s.DataBits = QSerialPort::Data8; break;
    }
    switch (Profile.GetParityBits()) {
    case TParityBits::prOdd: s.Parity = QSerialPort::OddParity; break;
    case TParityBits::prEven: s.Parity = QSerialPort::EvenParity; break;
    case TParityBits::prMark: s.Parity = QSerialPort::MarkParity; break;
    case TParityBits::prSpace: s.Parity = QSerialPort::SpaceParity; break;
    default: s.Parity = QSerialPort::NoParity; break;
    }
    // CTS output flow and the RTS handshake are the line's hardware flow control, either XON/XOFF
    // direction its software flow control. DSR flow, the DTR handshake and RTS toggling have no
    // counterpart here.
    if (Profile.GetOutCtsFlow() || Profile.GetControlRts() == TRtsControl::rtsHandshake)
        s.Flow = QSerialPort::HardwareControl;
    else if (Profile.GetXonXoffOut() || Profile.GetXonXoffIn())
        s.Flow = QSerialPort::SoftwareControl;
    s.DtrOn = Profile.GetControlDtr() == TDtrControl::dtrEnable;
    // For an RTS handshake this stays false, and Open then leaves the line to the driver.
    s.RtsOn = Profile.GetControlRts() == TRtsControl::rtsEnable;
    return s;
}

QString DigitizerPortKey() { return QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\Digitizer"); }

// With no key, no value or an empty value, COM3 becomes /dev/ttyS2, since the Linux names count
// from 0.
QString DigitizerPortDevice(int Number)
{
    const QString name = QStringLiteral("COM") + QString::number(Number);
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (registry.OpenKeyReadOnly(DigitizerPortKey()) && registry.ValueExists(name)) {
        const QString device = registry.ReadString(name);
        if (!device.isEmpty())
            return device;
    }
    return QStringLiteral("/dev/ttyS") + QString::number(Number - 1);
}

TDigitizerComPort::TDigitizerComPort(QObject *Parent) : QObject(Parent)
{
    m_device = DigitizerPortDevice(1);
    connect(&m_port, &QSerialPort::readyRead, this, &TDigitizerComPort::ReadyRead);
}

TDigitizerComPort::~TDigitizerComPort() { Close(); }

void TDigitizerComPort::Configure(const TDigitizerProfile &Profile)
{
    const int port = int(Profile.GetPort());
    // Ports 0 to 7 are COM1 to COM8; the tablet drivers' indexes 8 and 9 land on COM1.
    m_device = DigitizerPortDevice(port >= 0 && port < 8 ? port + 1 : 1);
    m_settings = SerialSettingsOf(Profile);
}

bool TDigitizerComPort::Open()
{
    Close();
    if (!m_settings)
        return false;
    m_port.setPortName(m_device);
    m_port.setBaudRate(m_settings->BaudRate);
    m_port.setDataBits(m_settings->DataBits);
    m_port.setParity(m_settings->Parity);
    m_port.setStopBits(m_settings->StopBits);
    m_port.setFlowControl(m_settings->Flow);
    // Zero means an unlimited read buffer in Qt, so reports that arrive between two reads are not
    // held back by a limit.
    m_port.setReadBufferSize(0);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    // The lines are set once the port is open; a device without them (a pseudo-terminal) ignores it.
    m_port.setDataTerminalReady(m_settings->DtrOn);
    if (m_settings->Flow != QSerialPort::HardwareControl)
        m_port.setRequestToSend(m_settings->RtsOn);
    // Drops any error the line settings left behind, so that it is not taken for a failure of a
    // later transfer.
    m_port.clearError();
    return true;
}

void TDigitizerComPort::Close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool TDigitizerComPort::Write(const QByteArray &Bytes)
{
    if (!m_port.isOpen())
        return false;
    qint64 written = 0;
    // write() may take only part of the data, so the rest is offered again from where it stopped.
    while (written < Bytes.size()) {
        const qint64 n = m_port.write(Bytes.constData() + written, Bytes.size() - written);
        if (n < 0)
            return false;
        written += n;
    }
    // The tablet needs its set-up before its first report; a short string goes out at once.
    return m_port.waitForBytesWritten(1000) || m_port.bytesToWrite() == 0;
}

QByteArray TDigitizerComPort::Read(int MaxCount) { return MaxCount > 0 ? m_port.read(MaxCount) : QByteArray(); }

} // namespace kv
