#pragma once
// The pick list: a small modal dialog in which the user picks one or more objects from rows the
// caller adds (caption, one text, the object). The caller owns the objects; the dialog refers to
// them. OK is on while a row is selected; a double click accepts only when the caller allows it.
// The import library's "Data Select" window is another class.

#include "app/shell/bases/FormBase.h"

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace kv {
class TBaseObject;
}

namespace kv::picklist {

class TFormSelect : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormSelect(QWidget *Owner = nullptr);

    void SetHeaderText(const QString &Text);
    void SetCriteriaText(const QString &Text);
    // Hides the "New", "Help" and "Delete" panel.
    void HideAddAndDelete();
    void SetMultiSelect(bool Value);
    // Appends a row: Caption, Text as its one column, Obj (not owned).
    void AddItem(const QString &Caption, const QString &Text, TBaseObject *Obj);
    // The objects of the selected rows, in row order.
    std::vector<TBaseObject *> SelectedObjects() const;

    // Row captions may be edited in place.
    bool AllowEditCaptions = false;
    // A double click on a selection confirms the dialog.
    bool DoubleClickAccepts = false;

    QLabel *pnHeader, *lbCriteria;
    QTreeWidget *ListView1;
    QPushButton *btnOK, *btnCancel;
    QWidget *pnAddDelete;
    QPushButton *btnNew, *btnHelp, *btnDelete;

    // What a double click on the list does (the view's signal calls it).
    void ListDoubleClicked();

private:
    void selectionChanged();
};

} // namespace kv::picklist
