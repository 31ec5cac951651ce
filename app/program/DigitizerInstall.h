#pragma once
// The digitizer in the main window: its door, the serial port's bytes to ComPort_DigitizerRxChar,
// and the on/off indicator in the status bar.

namespace kv {

class TMainForm;

// Installs the digitizer's door and puts its indicator into the status bar.
void InstallDigitizer(TMainForm &Form);

} // namespace kv
