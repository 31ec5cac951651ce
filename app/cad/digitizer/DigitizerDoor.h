#pragma once
// The main window's door to the digitizer: switching with the active profile, the serial port's
// received bytes, profiles and the button assignment.
//
// OWNERSHIP: the door owns the serial port (ComPort_Digitizer) and points the digitizer input at
// it while it lives.

#include "app/shell/mainwindow/Subsystems.h"

#include <functional>
#include <memory>

class QDialog;

namespace kv {

class TDigitizerComPort;

class TDigitizerDoor : public IDigitizer {
public:
    TDigitizerDoor();
    ~TDigitizerDoor() override;

    void ReadReceived(IByteSource &Port, int Count) override;
    // Off, or on with the active profile (the runtime switch "NoDigitizerActions" keeps it off).
    void Switch(bool On) override;
    void Toggle() override;
    // Both answer whether a digitizer is open.
    bool PortOpen() override;
    bool IsOn() const override;
    void ApplyProfile(const TDigitizerProfile &Profile) override;
    bool AssignButtons(QWidget *Owner, TDigitizerProfileList &Profiles, int ProfileIndex) override;
    bool EditProfile(QWidget *Owner, TSystemSettings &System, int Index, bool Store) override;
    // How the profile dialog runs modally (empty: exec). Tests script it.
    std::function<int(QDialog &)> DialogRunner;

    TDigitizerComPort &ComPort() const { return *m_port; }
    // Told the state after every switch (the main window's indicator).
    std::function<void(bool On)> OnSwitched;

private:
    void switchTo(int Mode);

    std::unique_ptr<TDigitizerComPort> m_port;
};

} // namespace kv
