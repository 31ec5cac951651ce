#pragma once
// The user options and the system and database options as the main window's System menu opens
// them. The program installs it on the main window's doors.

#include "app/shell/mainwindow/Subsystems.h"

#include <functional>

class QDialog;

namespace kv {

class TOptionsDialogsDoor : public IOptionsDialogs {
public:
    bool ShowUserOptions(QWidget *Owner, int Page, bool Defaults = false) override;
    bool ShowSystemOptions(QWidget *Owner, TSystemStart Start, IDigitizer *Digitizer) override;

    // How the dialogs run modally (tests script them; empty: exec).
    std::function<int(QDialog &)> ModalRunner;

private:
    int run(QDialog &Dialog) const;
};

} // namespace kv
