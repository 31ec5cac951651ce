#pragma once
// The master-data editors as the main window reaches them: the frequency-profile picker and the
// ISO-code dialog. The program installs it on the main window's doors.

#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TMasterDataDoor : public IMasterDataEditors {
public:
    TFreqProfile *PickFreqProfile(QWidget *Owner, TBaseList *Profiles, TFreqProfile *Current) override;
    bool EditISOCodes(QWidget *Owner, TISOInfo &Info, bool ViewOnly) override;
};

} // namespace kv
