#pragma once
// The costs page of the customer options without its widgets: six cost groups, each an hourly
// rate with its lock and its link to a salary, and the grid of the seven object types by the
// eleven work types that assigns a group to each of the 50 valid pairs, per cost period (Period 1
// to 3, Periodic 1 and 2, Spring Cleaning). The grid shows one period; the others wait in the
// working copy, one decimal digit per period (period 1 in the units digit).
//
// Columns are numbered 0-6 (Floor, Inventory, Wall, Ceiling, Window, Outdoor, Supplementary
// time), rows 0-10 (the work types 1-11); -1 names the title column or row.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace kv {
class TBaseList;
namespace ObjectWorkTypes {
class TCostInfo;
class TObjectWorkStateType;
} // namespace ObjectWorkTypes
} // namespace kv

namespace kv::customeroptions {

class TCustomerCostGroups {
public:
    static constexpr int ColumnCount = 7, RowCount = 11, GroupCount = 6, PeriodCount = 6;

    TCustomerCostGroups();
    ~TCustomerCostGroups();
    TCustomerCostGroups(const TCustomerCostGroups &) = delete;
    TCustomerCostGroups &operator=(const TCustomerCostGroups &) = delete;

    static TObjectType ObjectOf(int Column);
    static TWorkType WorkOf(int Row) { return TWorkType(Row + 1); }
    static bool Valid(int Column, int Row);
    // The stored colour of group 1-6 (a grid colour, BGR order); the window colour for any other group.
    static std::int32_t GroupColor(int Group);
    // The group whose colour this is; 0 for any other colour.
    static int GroupOfColor(std::int32_t Color);

    // The group button that is down (1-6).
    int DownGroup = 1;
    // The cell's group 1-6 in the period shown; 0 without one or off the pairs.
    int Group(int Column, int Row) const;
    // A press on a cell paints it; on a title (Column or Row -1) the whole row, column or grid. The
    // left button paints the group that is down, the right one clears.
    void Press(int Column, int Row, bool LeftButton);
    // A drag with a button held paints that cell alone.
    void Drag(int Column, int Row, bool LeftButton);
    // "Assign to all object-/worktypes": every valid cell takes Group.
    void AssignAll(int Group);

    // The period shown (1-6; 0 none): the class-level cost period of the form.
    int ShownPeriod() const;
    // Keeps the grid in the working copy for the period shown, then shows Period (0 when none).
    void SwitchPeriod(int Period);

    struct TGroupCost {
        QString SalaryID;   // the relation box's text
        QString SalaryName; // its name field
        double Cost = 0;    // the rate as shown
        bool Locked = false;
        bool Red = false;   // the rate differs from the salary's cost
    };
    std::array<TGroupCost, GroupCount> Groups;
    // Where the groups find the salaries (asked at every look-up).
    std::function<TBaseList *()> SalaryList;
    // Group N (0-5) after its relation changed: the salary's name, and the rate takes the salary's
    // cost unless Keep.
    void ApplyRelation(int N, bool Keep);
    // After a rate was typed: only the red mark.
    void CheckRelation(int N);

    // The states, rates, locks and relations of the record; unlocked groups take their salary's cost.
    void Load(ObjectWorkTypes::TCostInfo &Info);
    // Keeps the grid for the period shown, then writes everything into the record; the states are
    // written (and the record saved) only when they differ.
    void Store(ObjectWorkTypes::TCostInfo &Info);
    // The working copy's state of a pair (all periods).
    std::int32_t WorkingState(TObjectType ObjectType, TWorkType WorkType) const;

private:
    static int idx(int Column, int Row) { return Row * ColumnCount + Column; }
    void paint(int Column, int Row, bool LeftButton);
    void keepShown();
    void showPeriod();
    double reference(int N, bool &Found) const;

    TOwned<ObjectWorkTypes::TObjectWorkStateType> m_working;
    std::array<int, ColumnCount * RowCount> m_group{};
};

} // namespace kv::customeroptions
