#pragma once
// "Department Selection": one department of a customer's department level, picked from its tree.
// A double click takes a leaf only; Enter takes any node. The caller fills the tree, shows the
// dialog modally and frees it.

#include "app/shell/bases/FormBase.h"

#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TDepartment;
class TDepartmentList;

class TDepartmentSelectionForm : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TDepartmentSelectionForm(QWidget *Owner = nullptr);

    // One node per department of List (none: the tree stays empty), captioned "<user ID>, <text>",
    // its sub-departments as child nodes in list order; the whole tree expanded.
    void FillTree(TDepartmentList *List);
    // The department of the selected node; nullptr without one.
    TDepartment *SelectedDepartment() const;
    // "Select" is enabled while a node is selected.
    void UpdateSelectButton();

    // Opens the help topic of the window ("DepartmentSelectionForm"); empty: the what's-this text.
    std::function<void(const QString &Topic)> OnHelp;

    QTreeWidget *treeviewDepartments = nullptr;
    QPushButton *BitBtnSelect = nullptr;
    QPushButton *BitBtnCancel = nullptr;
    QPushButton *BitBtnHelp = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void addDepartments(QTreeWidgetItem *Parent, TDepartmentList &List);
    void treeviewDepartmentsDblClick();
    void BitBtnHelpClick();
};

} // namespace kv
