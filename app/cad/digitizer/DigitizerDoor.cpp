/*
 * Connects the main window to the digitizer input by lending its serial port to the shared state
 * and passing bytes, profiles and switching on to the input functions. Switch and Toggle meet in
 * switchTo, which applies the runtime block and then reports the resulting state. The two dialogs
 * run modally and save only when accepted.
 */
#include "app/cad/digitizer/DigitizerDoor.h"

#include "app/cad/digitizer/Digitizer.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/FrmDigitizerButtonAssign.h"
#include "app/cad/digitizer/FrmDigitizerSettings.h"
#include "domain/helpers/ProgramSwitches.h"

namespace kv {

TDigitizerDoor::TDigitizerDoor() : m_port(std::make_unique<TDigitizerComPort>()) { CAD_DigitizerInput().ComPort = m_port.get(); }

TDigitizerDoor::~TDigitizerDoor()
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    // Clears the pointer only if it is still this door's port; another door may have set its own
    // since.
    if (s.ComPort == m_port.get())
        s.ComPort = nullptr;
    // The tablet drivers go with the main window, before the application they listen to.
    s.WinTab32Tablet.reset();
    s.TabConTablet.reset();
}

void TDigitizerDoor::ReadReceived(IByteSource &Port, int Count) { ReadDigitizerPort(Port, Count); }

void TDigitizerDoor::switchTo(int Mode)
{
    // The block also turns a toggle into off, while switching off remains possible.
    if (Mode != 0 && NoDigitizerActions())
        Mode = 0;
    SwitchDigitizer(Mode);
    // Reports the state reached, not the one requested: a failed switch-on reports false.
    if (OnSwitched)
        OnSwitched(DigitizerOpen());
}

void TDigitizerDoor::Switch(bool On) { switchTo(On ? 1 : 0); }
void TDigitizerDoor::Toggle() { switchTo(2); }
bool TDigitizerDoor::PortOpen() { return DigitizerOpen(); }
bool TDigitizerDoor::IsOn() const { return DigitizerOpen(); }
void TDigitizerDoor::ApplyProfile(const TDigitizerProfile &Profile) { ApplyDigitizerProfile(Profile); }

bool TDigitizerDoor::AssignButtons(QWidget *Owner, TDigitizerProfileList &Profiles, int ProfileIndex)
{
    TFrDigitizerButtonAssign dialog(Profiles, Owner);
    if (!dialog.SelectProfile(ProfileIndex))
        return false;
    TDigitizerInputState &s = CAD_DigitizerInput();
    // The dialog lives on this stack frame, so the pointer is set only while it runs; in that time
    // incoming raw codes can reach its hovered row.
    s.DigitizerButtonAssignForm = &dialog;
    const bool ok = dialog.exec() == QDialog::Accepted;
    s.DigitizerButtonAssignForm = nullptr;
    if (ok)
        dialog.SaveButtons();
    return ok;
}

bool TDigitizerDoor::EditProfile(QWidget *Owner, TSystemSettings &System, int Index, bool Store)
{
    TFrDigitizerSettings dialog(System, Owner);
    if (Index < 0)
        dialog.SetNewProfileMode(true);
    else if (!dialog.EditProfile(Index))
        return false;
    if ((DialogRunner ? DialogRunner(dialog) : dialog.exec()) != QDialog::Accepted)
        return false;
    return dialog.SaveProfile(Store);
}

} // namespace kv
