#pragma once
// The "Objects" page of the object-set browser: the upper list shows the objects of one object
// list, the lower pane what the selected object consists of: its object methods (without the base
// method) with their five times, cost and work type, or for a group its members with amounts.
// New, Edit and Delete of the upper buttons act on objects through the object editors; the method
// buttons beside the lower pane act on object methods through the object-method editor, or on group
// members. With several objects selected, New adds one chosen method to all of them at once.

#include "app/shell/bases/FrameStdList.h"

#include <functional>

class QDialog;
class QTableWidget;

namespace kv {

class TCustomObject;
class TCustomObjectList;
class TGroupObject;
class TObjectMethod;

class TFrameObjMet : public TFrameStdList {
    Q_OBJECT
public:
    // The item data role of a method row's image: 1 with a comment, +2 for the standard method.
    static constexpr int ImageRole = Qt::UserRole + 3;

    explicit TFrameObjMet(QWidget *Parent = nullptr);

    void FillList() override;
    void EditItem() override;
    void NewItem() override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;

    TCustomObjectList *ObjectList() const;
    // The selected object, nullptr when none.
    TCustomObject *SelectedObject();
    // Fills the lower pane for the selected object.
    void ObjectChanged();
    void FillMethodList();
    void FillGroupTable();
    bool GroupShown() const;

    // The method buttons' commands (they also tell the enabling).
    void NewObjMet();
    void EditObjMet();
    void DeleteObjMet();
    // Asks for one method and adds it to every selected object that lacks it.
    void AddMethodsToSelected();
    void UpdateMethodActions();
    // An edit of a member's amount cell: a non-digit is removed at once and nothing stored, digits
    // become the amount, an empty text keeps the stored one.
    void AmountEdited(int Row);

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;
    // Told the sort of the object list as a code after a column click: the column when
    // descending, the column + 4 when ascending.
    std::function<void(int)> OnSortCode;

    QTreeWidget *lvObjectMethods;
    QTableWidget *sgObjects;
    QWidget *paMethodBtns;
    QPushButton *btnNewObjMet, *btnEditObjMet, *btnDeleteObjMet;
    QAction *acNewObjMet, *acEditObjMet, *acDeleteObjMet, *acAddMethods;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void layoutPane();
    void addMethodRow(TObjectMethod *Method);
    TObjectMethod *selectedMethod() const;
    bool editObjMet(bool New);

    bool m_filling = false;
    shell::TObserver *obObjectMethod = nullptr;
};

} // namespace kv
