#pragma once
// The "Worktypes/Costs" page of the work-plan editor without its widgets: the grid of the seven
// object types by the eleven work types, where each of the 50 valid pairs has a default-assignment
// check and one of three cost groups, painted with the mouse in one of four modes; and per group
// an hourly cost with its lock and its link to a salary.
//
// Columns are numbered 0-6 (Floor, Inventory, Wall, Ceiling, Window, Outdoor, Supplementary
// time), rows 0-10 (the work types 1-11); -1 names the title column or row, and everything
// outside the pairs counts as a title.

#include "app/planning/CostGroupLink.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <array>
#include <functional>

namespace kv {
class TBaseList;
class TWorkPlan;
} // namespace kv

namespace kv::planning {

class TWorkPlanCostGroups {
public:
    static constexpr int ColumnCount = 7, RowCount = 11, GroupCount = 3;
    // 0: default assignment; 1-3: the cost groups.
    int Mode = 0;

    using TGroupCost = TCostGroupLink;
    std::array<TGroupCost, GroupCount> Groups;

    static TObjectType ObjectOf(int Column);
    static TWorkType WorkOf(int Row) { return TWorkType(Row + 1); }
    static bool Valid(int Column, int Row);
    bool Checked(int Column, int Row) const { return Valid(Column, Row) && m_checked[idx(Column, Row)]; }
    // The cell's cost group 1-3; 0 without one.
    int Group(int Column, int Row) const { return Valid(Column, Row) ? m_group[idx(Column, Row)] : 0; }
    int CheckedCount() const;

    // A mouse press: a cell, a whole column (Row -1), a whole row (Column -1) or everything.
    // In default-assignment mode the left button checks and any other clears; in cost-group mode
    // the left button paints the mode's group and the right one removes the group.
    void Press(int Column, int Row, bool LeftButton);
    // A drag with a button held over a cell paints that cell as a press would.
    void Drag(int Column, int Row, bool LeftButton);
    // "Assign to all object-/worktypes": every valid pair takes the group.
    void AssignAll(int Group);
    // Every valid pair checked (a new plan).
    void CheckAll();
    // The caption above the grid for the pointed cell.
    static QString Caption(int Column, int Row);

    // Where the groups find the salary list (asked on every link: lists are reloaded).
    std::function<TBaseList *()> SalaryList;
    // Group N (0-2): its name field from the salary box, the cost taken from the salary unless
    // locked (always with Reload), and the red mark where the cost differs from the salary's.
    void SalaryLink(int N, bool Reload = false);

    // The plan's checks, groups, costs, locks and salaries (no cost data: all empty).
    void Load(const TWorkPlan &Plan);
    // Writes them into the plan's records and updates its cost record.
    void Save(TWorkPlan &Plan) const;

private:
    static int idx(int Column, int Row) { return Row * ColumnCount + Column; }
    void paint(int Column, int Row, bool LeftButton);
    std::array<bool, ColumnCount * RowCount> m_checked{};
    std::array<int, ColumnCount * RowCount> m_group{};
};

} // namespace kv::planning
