#pragma once
// The programme-code descriptions: the list window "Programcode Descriptions" of the codes of one
// programme type (New, Edit, Delete and, as a picker, Select) and the dialog "Programcode
// Description" of one code. A code of a main type whose ID reads as a code ("521", "5-2") has that
// code: the dialog fills the programme-code frame from the ID and locks it. Creating, storing and
// deleting codes need the model-data write right; without it Edit reads "Show".

#include "app/shell/bases/FrameStdList.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv {

class TFrPgmCode;
class TProgramCode;
class TProgramCodeList;
namespace components {
class TZVRMemo;
}

// The code an ID names. An ID qualifies when it is empty (code 0, 0, 0) or three characters: a
// digit, then two digits or dashes. A thorough digit above the days digit becomes "0"; a dash is
// the code -2. ID is the corrected text.
struct TPgmCodeFromID {
    bool Qualifies = false;
    QString ID;
    std::array<std::int8_t, 3> Codes{0, 0, 0};
};
TPgmCodeFromID PgmCodeFromID(const QString &ID);

// The header of a programme type's list; "Alternate Period 3 Programs" outside 0 … 4.
QString PgmTypeHeader(TPgmType Type);
// Main types (P1, P2, P3) carry a code; the alternates are descriptions only.
bool PgmTypeHasCode(TPgmType Type);

class TProgramCodeDescriptionForm : public QDialog {
    Q_OBJECT
public:
    // Code nullptr for a new one (Mode fmAdd); the frame's day count is 31.
    TProgramCodeDescriptionForm(QWidget *Owner, TProgramCode *Code, TPgmType Type, TFormMode Mode);

    void ShowObject(TProgramCode *Code);
    // ID, name, comment, then the frame's three codes; the caller stores after OK.
    void StoreObject(TProgramCode *Code);
    // ID and name filled, a new ID free in the type, and the model-data write right.
    void UpdateOKButton();

    QLineEdit *PD_ID, *PD_Name;
    components::TZVRMemo *meComment;
    QLabel *lbCode, *pnEqual;
    TFrPgmCode *FrPgmCode1;
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void idChanged();

    TFormMode m_mode;
    TPgmType m_type;
    bool m_idChanging = false;
};

// The list of the codes of one type, with the "Program" column for the main types.
class TFrameProgramCodes : public TFrameStdList {
    Q_OBJECT
public:
    static constexpr int colProgram = 2;

    explicit TFrameProgramCodes(QWidget *Parent = nullptr);
    // Refills when the type changes.
    void SetProgramType(TPgmType Type);
    TPgmType GetProgramType() const { return m_type; }

    void FillList() override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;
    // New: the dialog in new mode; on OK a new code of the current type (undoable), stored from it.
    void NewItem() override;
    // Edit: the dialog on the selected code; on OK stored into it.
    void EditItem() override;

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;

private:
    void programText(QTreeWidgetItem *Item, const TBaseObject *Obj) const;
    TPgmType m_type = TPgmType::ptP1;
};

class TProgramCodeDescriptionListForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgramCodeDescriptionListForm(QWidget *Owner = nullptr);

    // Shows the codes of Type (0 … 5) under its header.
    void SetProgramType(TPgmType Type);
    // A picker shows Select and hides the type steps; otherwise the reverse.
    void SetSelectMode(bool Value);
    // The selected row's ID (the host's choice after OK); empty when none.
    QString SelectedID();
    // ">" (Forward) or "<": the next or previous type, wrapping between 0 and 5.
    void StepType(bool Forward);

    QLabel *pnHeader;
    QToolButton *sbPrevious, *sbNext;
    TFrameProgramCodes *lstviewPrograms;
};

} // namespace kv
