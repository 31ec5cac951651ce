#pragma once
// The "ISO-codes" dialog: the six free codes of a level or a work plan, each with a "+" that
// counts it up. Closing with OK needs the level-data write right unless the dialog is read-only;
// without it the dialog stays open with the "STOP !" balloon.

#include "app/shell/bases/FormBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TISOInfo;

class TISOCodesForm : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TISOCodesForm(QWidget *Owner = nullptr);

    // The six codes into the edits.
    void LoadFromISOInfo(const TISOInfo &Info);
    // The six edits into the codes (each setter stores); nothing when read-only.
    void SaveToISOInfo(TISOInfo &Info) const;
    // Read-only: OK reads "Close" and Cancel is hidden.
    void SetViewOnly(bool Value);
    bool GetViewOnly() const { return m_viewOnly; }

    // Counts code N (0-5) up; unchanged when it cannot be increased.
    void Button1Click(int N);
    void btnOKClick();

    QLabel *panelHeader;
    std::array<QLabel *, 6> ISO_CodeTxt{};
    std::array<QLineEdit *, 6> ISO_Code{};
    std::array<QPushButton *, 6> btnPlus{};
    QPushButton *btnOK, *btnCancel, *btnHelp;

private:
    bool m_viewOnly = false;
};

} // namespace kv
