#pragma once
// The button row and the F1 key the master-data dialogs share.

class QBoxLayout;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace kv {

struct TOkCancelHelp {
    QPushButton *OK, *Cancel, *Help;
};
// OK (the default button), Cancel captioned "Cancelx" and a hidden Help button ("Help (F1)"),
// appended to Row; Cancel rejects the dialog.
TOkCancelHelp AddOkCancelHelp(QWidget &Dialog, QBoxLayout &Row);
// F1 shows the help topic named after Window; true when the key was F1.
bool ShowHelpOnF1(QWidget &Window, const QKeyEvent &Event);

} // namespace kv
