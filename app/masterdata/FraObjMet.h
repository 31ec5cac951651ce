#pragma once
// The "Objects" page of the object-set browser: the upper list shows the objects of one object
// list, the lower pane what the selected object consists of: its object methods (without the base
// method) with their five times, cost and work type, or for a group its members with amounts.
// New, Edit and Delete of the upper buttons act on objects through the object editors; the method
// buttons beside the lower pane act on object methods through the object-method editor, or on group
// members. With several objects selected, New adds one chosen method to all of them at once. A bar
// between the two panes moves their border.
//
// Observers keep both panes in step with changes made anywhere (another window, another user):
// one per object class and per group class of the seven kinds on the upper list, and one each for
// object methods and methods on the method list. They are the frame's own and go before the rest
// of it, so no notification reaches a half-destroyed frame.

#include "app/properties/elements/FraObjects.h"

#include <array>
#include <functional>
#include <vector>

class QDialog;
class QTableWidget;

namespace kv {

class TCustomObject;
class TCustomObjectList;
class TGroupObject;
class TObjectMethod;

class TFrameObjMet : public TFrameObjects {
    Q_OBJECT
public:
    // The item data role of a method row's image: 1 with a comment, +2 for the standard method.
    static constexpr int ImageRole = Qt::UserRole + 3;

    explicit TFrameObjMet(QWidget *Parent = nullptr);
    ~TFrameObjMet() override;

    void FillList() override;
    void EditItem() override;
    void NewItem() override;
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
    // The selected method rows' work-type command: its state, the submenu's captions and the change
    // itself (after a "Yes").
    void acChangeMethodWorkTypeUpdate();
    void miChangeMethodWorkTypeShow();
    void ChangeMethodWorkType(int WorkType);
    // Moves the border of the two panes to Top (frame coordinates) when both keep their least height.
    bool MoveSplit(int Top);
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
    QAction *acChangeMethodWorkType;
    QMenu *miChangeWorktypeOnSelectedMethods;
    // The work types 1 … 11.
    std::array<QAction *, 11> MethodWorkTypeActions{};
    QWidget *paResize = nullptr; // events reach the filter before it is made
    // The upper list's observers: the seven object classes, then the group classes (floor last).
    std::vector<shell::TObserver *> ObjectObservers;
    shell::TObserver *obObjectMethod = nullptr;
    shell::TObserver *obMethod = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void layoutPane();
    // Picks objects of the list (no groups) and adds them to the shown group with amount 1.
    void addGroupMembers();
    void addMethodRow(TObjectMethod *Method);
    void setMethodRow(QTreeWidgetItem *Item, TObjectMethod *Method) const;
    QTreeWidgetItem *methodRow(const TObjectMethod *Method) const;
    void makeObjectObservers();
    void makeMethodObservers();
    void objectUpdate(TObject *Obj, TUpdateType Kind);
    void objectMethodUpdate(TObject *Obj, TUpdateType Kind);
    void methodUpdate(TObject *Obj, TUpdateType Kind);
    TObjectMethod *selectedMethod() const;
    bool editObjMet(bool New);

    bool m_filling = false;
    int m_split = -1; // the bar's top; -1: half the frame
    bool m_dragging = false;
};

} // namespace kv
