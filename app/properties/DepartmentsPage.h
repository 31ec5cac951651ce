#pragma once
// The "Departments" page of the main window's data page: the department tree of one grouping (A to
// J) of the current customer, its New, New Sub, Edit and Delete commands through the work-planning
// editors' door, moves inside the tree by drag and drop, and the own and total time and cost sums
// of the selected departments.
//
// A department can never be moved under itself or one of its sub-departments: the tree, the
// department boxes and the sums all walk the sub-department lists and would not end.
//
// OWNERSHIP: made and owned by the property pages; its widgets belong to the window's page. The
// tree widget and its node index are the window's (TMainForm::DepartmentTree).

#include "domain/vocabulary/DomainEnums.h"

#include <QObject>

#include <array>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TDepartment;
class TDepartmentList;
class TMainForm;
class TTimeCostPTList;
namespace components {
class TZVRShowCost;
class TZVRShowTime;
}

class TDepartmentsPage : public QObject {
public:
    // The left margin, in pixels, where a drop makes a department top-level.
    static constexpr int LeftMargin = 14;

    explicit TDepartmentsPage(TMainForm &Form);

    // The grouping shown, 1 to 10; a grouping button sets it and refills the tree.
    int Grouping() const { return m_grouping; }
    void SetGrouping(int Grouping);
    // Rebuilds the tree from the current customer's list of the grouping, with header and captions.
    void FillTree();
    void RefreshHeader();
    void RefreshButtonCaptions();
    void UpdateButtons();
    // The own and total sums of the selected departments (zeros for none).
    void RefreshSums();

    // New (AsChild false) adds beside the selected department, New Sub under it; with the user's
    // "AutoCreate" the editor opens again after each OK.
    void NewDepartment(bool AsChild);
    // Edits the selected department; Page Down / Page Up go on with the next / previous sibling.
    void EditSelected();
    TDepartment *SelectedDepartment() const;
    // New's target (AsSibling) or New Sub's: the selected department's list, its owner's, or the
    // customer's list of the grouping.
    TDepartmentList *TargetList(bool AsSibling) const;

    // Whether the selected department may be dropped on Target (none: no node under the mouse) at
    // the distance X from the tree's left edge.
    bool CanDrop(QTreeWidgetItem *Target, int X) const;
    // Moves the selected department after the confirmation; false when refused or not confirmed.
    bool Drop(QTreeWidgetItem *Target, int X);

    // The time details window over the selected department's own and total sums.
    void ShowDetails(bool Total);

    QTreeWidget &Tree() const { return *m_tree; }
    // Places the tree and the sums by the height h of their panel: the tree h - 108 high, the
    // sums from h - 93, the separator at h - 90, the "Own" and "Total" rows' labels at h - 67 and
    // h - 45; a place above the panel's top is its top, a height below 0 is 0.
    void Panel_Dep_Tabsheet_AResize();
    // The displays of period type 1 to 9 (own or total); 10 to 12 are periods 1 to 3 plus trim.
    components::TZVRShowTime *TimeDisplay(int Column, bool Total) const { return m_times[Total ? 1 : 0][std::size_t(Column - 1)]; }
    components::TZVRShowCost *CostDisplay(int Column, bool Total) const { return m_costs[Total ? 1 : 0][std::size_t(Column - 1)]; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void build();
    void addNodes(TDepartmentList &List);
    void clearSums();
    void showSums(TDepartment &Department, bool Accumulate);
    void showSum(std::size_t Column, bool Total, TTimeCostPTList *List, TPlanType Plan, bool Accumulate);
    bool editNode(QTreeWidgetItem *Node);
    void keyUp(int Key, Qt::KeyboardModifiers Modifiers);

    TMainForm &m_form;
    QTreeWidget *m_tree = nullptr;
    QWidget *m_viewport = nullptr;
    QLabel *m_header = nullptr;
    QWidget *m_panel = nullptr;
    QWidget *m_sums = nullptr;
    QWidget *m_separator = nullptr;
    QLabel *m_ownLabel = nullptr, *m_totalLabel = nullptr;
    std::array<QAbstractButton *, 10> m_groupings{};
    QPushButton *m_new = nullptr, *m_newSub = nullptr, *m_edit = nullptr, *m_delete = nullptr;
    std::array<std::array<components::TZVRShowTime *, 12>, 2> m_times{};
    std::array<std::array<components::TZVRShowCost *, 12>, 2> m_costs{};
    int m_grouping = 1;
    bool m_sumsChanged = false;
};

} // namespace kv
