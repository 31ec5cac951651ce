#pragma once
// The settings dialog of the cost-sheet editor: the shown sheet's ID, name and comment, the master
// system sheet's "Auto create", and the master sheet's inserting rules with a preview of the columns
// an inserted item fills.

#include "app/shell/bases/FormBase.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace kv {
class TFnpNumericEdit;
class TSheet;
class TMasterCustomSheet;
}

namespace kv::sheets {

// What the dialog shows and gives back, rule by rule in the order of TFormSheetSettings::TRule.
struct TSheetSettingsValues {
    QString ID, Name, Comment;
    bool SystemSheet = false, AutoCreate = false;
    std::array<bool, 5> Use{true, true, true, true, true};
    std::array<int, 5> Offset{3, 0, 1, 2, 4};
};

class TFormSheetSettings : public TDialogMainBase {
    Q_OBJECT
public:
    // The rules in their preview order.
    enum TRule { rlValue, rlUserID, rlName, rlAmount, rlResult };
    explicit TFormSheetSettings(QWidget *Owner = nullptr);

    // Fills the dialog from Sheet and its master sheet (not owned; kept for Store).
    void ShowSheet(TSheet *Sheet);
    // The page into the master sheet and the sheet (OK does it).
    void Store();
    // The controls from Values / as values.
    void SetValues(const TSheetSettingsValues &Values);
    TSheetSettingsValues GetValues() const;
    // The preview's second row rebuilt from the active rules.
    void RefreshPreview();
    // Points at Rule: the pointer beside it, the preview's column at its offset.
    void PointAt(TRule Rule);

    QTabWidget *pcPages;
    QLineEdit *edtID, *edtName;
    QPlainTextEdit *meComment;
    QCheckBox *cbAutoCreate;
    std::array<QCheckBox *, 5> cbActive;
    std::array<TFnpNumericEdit *, 5> edtOffset;
    std::array<QSpinBox *, 5> udOffset;
    std::array<QLabel *, 5> imPointer;
    QTableWidget *sgPreview;
    QPushButton *btnOK, *btnCancel;

private:
    int offset(int Rule) const;
    void setOffset(int Rule, int Value);
    void activeClicked(int Rule);
    TSheet *m_sheet = nullptr;
    TMasterCustomSheet *m_master = nullptr;
    int m_pointer = rlValue;
};

} // namespace kv::sheets
