#pragma once
// The departments page: the level's links to the ten department trees A to J of its customer. Box
// n lists the customer's departments of type n; a change is recorded with a preview (departments
// carry time supplements) and written into the department slot of its letter. The "..." buttons,
// a double click on a box and the personnel page's inspector buttons open the department picker.

#include "app/properties/PagePresenter.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv {

class TDepartment;
class TDepartmentList;
namespace components {
class TCustomGridBox;
class TGridBoxStrings;
class TGridBox;
}

// Lets the user choose a department of List (its whole tree); none when cancelled.
using TDepartmentPicker = std::function<TDepartment *(TDepartmentList &List)>;
// The "Department Selection" window, modal; the chosen department, nullptr when cancelled.
TDepartment *PickDepartmentInWindow(TDepartmentList &List);

class TDepartmentPage : public TPagePresenter {
public:
    TDepartmentPage(IPageHost &Host, QWidget &Panel);

    static constexpr int Count = 10;
    QLabel *PanelHeaderDepartments = nullptr;
    std::array<components::TGridBox *, Count> gbDep{};
    std::array<QLineEdit *, Count> edDep{};
    std::array<QToolButton *, Count> sbDep{};
    std::array<QLabel *, Count> lbDep{};
    TDepartmentPicker PickDepartment = PickDepartmentInWindow;

    // The change of box Index (0 = A … 9 = J).
    void gbDepChange(int Index, QObject *Sender);
    // The enter hook of the ten boxes.
    void gbDepartmentEnter(QObject *Sender);
    // Fills the box with the customer's departments of its type and their sub-departments, unless
    // its list is open or no customer is selected, and selects the item of its text.
    void FillDepartmentBox(components::TCustomGridBox &Box);
    // Appends every department of List and after each its sub-departments, depth first, as the
    // quoted user ID and text with the department as the item's object.
    static void AddDepartmentItems(components::TGridBoxStrings &Items, TDepartmentList *List);
    // The picker for the letter of the sender's "Tag" (modulo 128, 1 = A … 10 = J); OK puts the
    // chosen department into that letter's box, which records the change.
    void DepartmentIDDblClick(QObject *Sender);
    // Shows the level's departments (none: empty) without recording anything.
    void Fill(TLevel *Level);
    // Several levels: per letter their common department, or the differs marker.
    void FillMulti(const std::vector<TLevel *> &Levels);
    // The department box Index shows for the preview: the chosen one, Current's own while the box
    // shows it or the differs marker, else none.
    TDepartment *DepartmentForPreview(int Index, TLevel *Current) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    static TDepartmentType typeOf(int Index) { return TDepartmentType(Index + 1); }
    void showDepartment(int Index, TDepartment *Department);
};

} // namespace kv
