/*
 * Keeps a check and a cost group for each object/work-type pair, plus the cost, lock and salary of
 * three groups, as copies of a plan's records. Load fills the copies, Press, Drag, AssignAll and
 * CheckAll change them, and Save writes them back. TObjectWorkGrid decides which pairs exist and
 * how a press on a title spreads. SalaryList has to be set before Load if the groups are to find
 * their salaries.
 */
#include "app/planning/WorkPlanCostGroups.h"

#include "app/shell/ObjectWorkGrid.h"
#include "app/shell/StdFunctions.h"
#include "domain/core/BaseLists.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/SheetCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/rtl/Translate.h"

namespace kv::planning {

TObjectType TWorkPlanCostGroups::ObjectOf(int Column) { return TObjectWorkGrid::ObjectOf(Column); }

bool TWorkPlanCostGroups::Valid(int Column, int Row) { return TObjectWorkGrid::Valid(Column, Row); }

int TWorkPlanCostGroups::CheckedCount() const
{
    int n = 0;
    TObjectWorkGrid::ForAll([&](int C, int R) { n += m_checked[size_t(idx(C, R))] ? 1 : 0; });
    return n;
}

// Mode 0 changes the check alone and modes 1 to 3 the group alone, so painting one leaves the
// other as it was. In mode 2 the left button stores 2, and another button stores 0 whatever group
// the cell had.
void TWorkPlanCostGroups::paint(int Column, int Row, bool LeftButton)
{
    if (!Valid(Column, Row))
        return;
    if (Mode == 0)
        m_checked[idx(Column, Row)] = LeftButton;
    else
        m_group[idx(Column, Row)] = LeftButton ? Mode : 0;
}

void TWorkPlanCostGroups::Press(int Column, int Row, bool LeftButton)
{
    TObjectWorkGrid::ForPress(Column, Row, [&](int C, int R) { paint(C, R, LeftButton); });
}

// Goes straight to paint, which ignores titles: dragging onto a title does not paint its column or
// row as Press would.
void TWorkPlanCostGroups::Drag(int Column, int Row, bool LeftButton) { paint(Column, Row, LeftButton); }

// Group 0 is refused too, so this cannot be used to clear the grid.
void TWorkPlanCostGroups::AssignAll(int Group)
{
    if (Group < 1 || Group > GroupCount)
        return;
    TObjectWorkGrid::ForAll([&](int C, int R) { m_group[size_t(idx(C, R))] = Group; });
}

void TWorkPlanCostGroups::CheckAll()
{
    TObjectWorkGrid::ForAll([&](int C, int R) { m_checked[size_t(idx(C, R))] = true; });
}

QString TWorkPlanCostGroups::Caption(int Column, int Row)
{
    if (!Valid(Column, Row))
        return ResourceString("Default object-/worktypes");
    return TSFObjFuncs::GetObjectTypeName(int(ObjectOf(Column))) + QStringLiteral(" / ") + TSFObjFuncs::GetWorkTypeName(Row + 1);
}

// N counts from 0, while the plan's cost record counts its groups from 1.
void TWorkPlanCostGroups::SalaryLink(int N, bool Reload)
{
    if (N < 0 || N >= GroupCount)
        return;
    TGroupCost &g = Groups[size_t(N)];
    TBaseList *salaries = g.SalaryID.isEmpty() || !SalaryList ? nullptr : SalaryList();
    if (salaries)
        salaries->GetCount(); // a lookup alone does not load the list
    // Link gets null when the group has no salary ID, when there is no list, when the ID is not
    // found and when the found object is not a TCost.
    g.Link(salaries ? dynamic_cast<TCost *>(salaries->FindUniqID(g.SalaryID)) : nullptr, Reload);
}

void TWorkPlanCostGroups::Load(const TWorkPlan &Plan)
{
    const ObjectWorkTypes::TObjectWorkType *types = Plan.GetObjectWorkType();
    ObjectWorkTypes::TCostInfo *costs = Plan.GetCostInfo();
    // Without cost data every valid pair shows no group and the three groups stay at their
    // defaults, but the checks are still read.
    const bool any = costs && costs->AnyData();
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            if (!Valid(c, r))
                continue;
            m_checked[idx(c, r)] = types->GetValue(ObjectOf(c), WorkOf(r));
            const int state = any ? costs->GetValueState(ObjectOf(c), WorkOf(r)) : 0;
            // Groups 4-6 and stray states are not this page's: they show as no group.
            m_group[idx(c, r)] = state >= 1 && state <= GroupCount ? state : 0;
        }
    for (int n = 0; n < GroupCount; ++n) {
        TGroupCost &g = Groups[size_t(n)];
        // The reset comes first so that no cost, lock or salary of a previously loaded plan
        // remains. The link follows once the new SalaryID is in place.
        g = {};
        if (any) {
            g.Cost = costs->GetCostValue(n + 1);
            g.Locked = costs->GetLockedValue(n + 1);
            g.SalaryID = costs->GetRelationValue(n + 1);
        }
        SalaryLink(n);
    }
}

void TWorkPlanCostGroups::Save(TWorkPlan &Plan) const
{
    ObjectWorkTypes::TObjectWorkType *types = Plan.GetObjectWorkType();
    // A plan without a cost record shares the empty one, whose first write makes the plan's own:
    // every write asks the plan for its record again.
    const auto costs = [&Plan] { return Plan.GetCostInfo(); };
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            if (!Valid(c, r))
                continue;
            types->SetValue(ObjectOf(c), WorkOf(r), m_checked[idx(c, r)]);
            costs()->SetValueState(ObjectOf(c), WorkOf(r), m_group[idx(c, r)]);
        }
    for (int n = 0; n < GroupCount; ++n) {
        const TGroupCost &g = Groups[size_t(n)];
        costs()->SetCostValue(n + 1, g.Cost);
        costs()->SetLockedValue(n + 1, g.Locked);
        costs()->SetRelationValue(n + 1, g.SalaryID);
    }
    // Comes after all the writes, so the record is updated once with the complete set of values.
    costs()->Update();
}

} // namespace kv::planning
