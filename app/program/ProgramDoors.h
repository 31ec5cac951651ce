#pragma once
// The program's doors to the subsystems the main window reaches: installed on the window before
// its first activation, by the program and by the tests that start it whole.

namespace kv {

class TMainForm;

// The windows other subsystems open through process-wide ports (the customer options' calendar and
// period windows); once per process, before the first window.
void RegisterProgramWindows();
// Every door of the main window.
void InstallProgramDoors(TMainForm &Form);

} // namespace kv
