#pragma once
// The digitizer's serial port (ComPort_Digitizer) on Qt SerialPort: COM1 … COM8 are device paths
// from the installation's settings, and a profile's indexes become the port's settings.

#include "app/shell/mainwindow/Subsystems.h"
#include "persistence/settings/SystemSettings.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

#include <optional>

namespace kv {

// The serial settings a profile asks for, as Qt SerialPort takes them; empty when the port
// cannot take them (1.5 stop bits).
struct TSerialSettings {
    qint32 BaudRate = 9600;
    QSerialPort::DataBits DataBits = QSerialPort::Data8;
    QSerialPort::Parity Parity = QSerialPort::NoParity;
    QSerialPort::StopBits StopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl Flow = QSerialPort::NoFlowControl;
    // The DTR and RTS lines after opening (RTS only without hardware flow control).
    bool DtrOn = false, RtsOn = false;
};
std::optional<TSerialSettings> SerialSettingsOf(const TDigitizerProfile &Profile);

// The device of COM(Number) (1 … 8): the machine's value "COMn" under the digitizer key, else
// /dev/ttyS(n-1).
QString DigitizerPortDevice(int Number);
// The machine key that holds the devices.
QString DigitizerPortKey();

class TDigitizerComPort : public QObject, public IByteSource {
    Q_OBJECT
public:
    explicit TDigitizerComPort(QObject *Parent = nullptr);
    ~TDigitizerComPort() override;

    // Takes COM(Port + 1) and the profile's settings; used at the next Open.
    void Configure(const TDigitizerProfile &Profile);
    // Opens the configured device; false (and closed) when the settings do not fit or the device
    // does not open.
    bool Open();
    void Close();
    bool IsOpen() const { return m_port.isOpen(); }
    // Writes all of Bytes; false when the port is closed or the write fails.
    bool Write(const QByteArray &Bytes);
    QByteArray Read(int MaxCount) override;
    qint64 BytesAvailable() const { return m_port.bytesAvailable(); }
    QString Device() const { return m_device; }
    QSerialPort &Port() { return m_port; }

signals:
    // Bytes wait to be read.
    void ReadyRead();

private:
    QSerialPort m_port;
    QString m_device;
    std::optional<TSerialSettings> m_settings = TSerialSettings{};
};

} // namespace kv
