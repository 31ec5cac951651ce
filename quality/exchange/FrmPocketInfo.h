#pragma once
// The device information window ("Pocket PC Information"): one sync device's name, kind,
// description and local folder with that folder's state, and the clean-up of old inspection files
// (each deletion confirmed through the prompt port).
//
// Ownership: the target belongs to its list; the window only shows it.

#include "app/shell/bases/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TWinCEData;

class TfrPocketInfo : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TfrPocketInfo(QWidget *Owner = nullptr);

    // Shows Target's fields (when it is another target than the one shown) and its folder state.
    void ShowTarget(TWinCEData *Target);

    QLineEdit *edName, *edDeviceType, *edFolder, *edDescription;
    QPushButton *btnFolder, *btnClose, *btnHelp, *btnCleanUp;
    QLabel *imFolder, *imFolderOK, *imFolderNotOK;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void showFolderState();
    void btnCleanUpClick();

    TWinCEData *m_target = nullptr;
};

} // namespace kv
