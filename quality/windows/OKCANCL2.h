#pragma once
// The plain dialog with OK and Cancel on its right: a bevel on the left for the derived dialog's
// controls, OK (default, accepts) and Cancel (Esc, rejects) at the top right.

#include "app/shell/bases/FormBase.h"

class QFrame;
class QPushButton;

namespace kv::quality {

class TOKRightDlg : public TDialogMainBase {
    Q_OBJECT
public:
    // Name is the form's key in the registry.
    explicit TOKRightDlg(QWidget *Owner = nullptr, const QString &Name = QStringLiteral("OKRightDlg"));

    QFrame *Bevel1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    // Client size in pixels; the dialog keeps it (dialog border).
    void SetClientSize(int Width, int Height);
};

} // namespace kv::quality
