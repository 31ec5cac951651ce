#pragma once
// The room information window in the program: made once after the main window, owned by it, shown
// and hidden with its Drawing page.

namespace kv {

class TMainForm;

// Makes the room information window of Form (which owns it) and binds it to the Drawing page.
void InstallRoomInformation(TMainForm &Form);

} // namespace kv
