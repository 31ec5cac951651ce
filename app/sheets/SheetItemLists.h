#pragma once
// The list windows and edit dialogs of the five global lists cost sheets refer to: materials,
// salaries, investments, result fields and formulas. One window, one frame and one dialog serve
// all five; a family table says what differs (names, captions, columns, fields). The main window
// opens the windows to maintain the lists, the cost-sheet editor opens them as pickers. Writing
// needs the read/write right on the economy area: the controls are disabled without it and every
// command that writes asks again. The lists are the domain facade's; nothing here owns an item.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FormEditBase.h"
#include "app/shell/bases/FrameStdList.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace kv {

class TMasterCustomSheet;
class TResultField;
class TSheet;
namespace components {
class TGridBox;
class TZVRCurrencyEdit;
}

namespace sheets {

enum class TSheetItemKind { skMaterials, skSalaries, skInvestments, skResultFields, skVariables };

// What one family calls its parts.
struct TSheetItemFamily {
    TSheetItemKind Kind;
    const char *FormName;      // the list window's class name, "TFormMaterials"
    const char *Caption;       // "Materials"
    const char *FrameName;     // "TFrameMaterials"
    const char *Header;        // the frame's header, "Materials"
    const char *ObjectClass;   // the observed class, "TMaterial"
    const char *DialogName;    // "TFormEditMaterial"
    const char *DialogHeader;  // "Material"; empty for none
};
const TSheetItemFamily &SheetItemFamily(TSheetItemKind Kind);
// The family whose list window is named ClassName; none for another name.
std::optional<TSheetItemKind> SheetItemKindOfForm(const QString &ClassName);

// Runs a window modally and answers its result; tests put in their own.
using TRunModal = std::function<int(QDialog &)>;

// The edit dialog of one item of a family.
class TFormEditSheetItem : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditSheetItem(TSheetItemKind Kind, QWidget *Owner = nullptr);

    void ShowObject() override;
    void StoreObject() override;
    TSheetItemKind GetKind() const { return m_kind; }

    // The formula dialog's buttons: "R" puts "= [R id]" of a picked result field at the formula
    // line's caret, "..." puts the picked field into the result-field box, "V" puts the formula's
    // own token "[F id]" at the caret. The texts go through the clipboard, which keeps them.
    void btnResultFieldClick();
    void btnBrowseClick();
    void btnVariableClick();

    // The fields of the families (nullptr where a family has none).
    QLineEdit *edtUnit = nullptr;
    components::TZVRCurrencyEdit *edtCost = nullptr;
    QComboBox *cbPeriod = nullptr;
    QLabel *lbVariable = nullptr;
    QCheckBox *cbVariable = nullptr;
    QLineEdit *edtFormula = nullptr;
    components::TGridBox *cbResultField = nullptr;
    QCheckBox *cbPercentCost = nullptr;
    QToolButton *btnResultField = nullptr, *btnBrowse = nullptr, *btnVariable = nullptr;

    // Runs the result-field picker of "R" and "...".
    TRunModal RunPicker;

private:
    // The picked field of a result-field picker that leaves out Without; nullptr when cancelled.
    TResultField *pickResultField(TResultField *Without);
    void insertAtCaret(const QString &Text);
    TSheetItemKind m_kind;
};

// The list frame of one family.
class TFrameSheetItems : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameSheetItems(TSheetItemKind Kind, QWidget *Parent = nullptr);

    void EditItem() override { ShowEditDialog(false); }
    void NewItem() override { ShowEditDialog(true); }
    // The dialog on a new or on the selected item; true when confirmed. A new one needs the right.
    bool ShowEditDialog(bool New);
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;
    void FillList() override;

    // Result fields: the rows of fields that Sheet's master sheet already delivers are marked
    // (none without a sheet), and the rows to leave out.
    void SetMarkSheet(TSheet *Sheet);
    bool IsMarked(const TBaseObject *Obj) const;
    void HideObject(const TBaseObject *Obj);

    TSheetItemKind GetKind() const { return m_kind; }
    // Runs the edit dialog.
    TRunModal RunModal;

private:
    void subItems(QTreeWidgetItem &Row, TBaseObject &Obj);
    void applyMark(QTreeWidgetItem &Row);
    TSheetItemKind m_kind;
    TSheet *m_markSheet = nullptr;
    std::vector<const TBaseObject *> m_hidden;
};

// The list window of one family: manager, picker, or (result fields) the picker of a cell's field.
class TFormSheetItems : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormSheetItems(TSheetItemKind Kind, QWidget *Owner = nullptr);

    // The frame shows List and reloads it.
    void SetItemList(TBaseList *List);
    // Picker: several rows, Select the default. The four cost families keep New, Edit and Delete;
    // result fields show Select and Close only and refuse a field already on the sheet.
    void SetupAsPicker();
    // Result fields: a picker that keeps New, Edit and Delete, with the same refusal.
    void SetupAsPickerWithEdit();
    // The frame marked an edited item (only the salary frame does).
    bool ItemEdited() const { return Frame->GetEdited(); }
    // Result fields: marks the fields Sheet's master sheet delivers; the marks follow every SetItemList.
    void SetSheet(TSheet *Sheet);
    TResultField *GetSelectedResultField() const;
    // Takes the field's row out of the list shown (the field stays).
    void RemoveFieldRow(TResultField *Field);

    void done(int Result) override;
    TSheetItemKind GetKind() const { return m_kind; }

    TFrameSheetItems *Frame;

private:
    TSheetItemKind m_kind;
    bool m_closeCheck = false;
};

} // namespace sheets
} // namespace kv
