/*
 * Each grid cell holds one group for the shown period, while m_working holds the groups of all
 * periods. Painting changes the cells alone; keepShown writes them into the working copy and
 * showPeriod reads them back, so a switch of period or a store has to keep the grid first. The
 * shown period lives in TCustomerOptionsModel and not in this object. Load fills the working copy,
 * the grid and the rates from a cost record, and Store takes them back. The relation methods
 * compare a rate with its salary through reference.
 */
#include "app/properties/customeroptions/CustomerCostGroups.h"

#include "app/components/grid/XLGrids.h"
#include "app/properties/customeroptions/CustomerOptionsModel.h"
#include "app/shell/ObjectWorkGrid.h"
#include "domain/core/BaseLists.h"
#include "domain/planning/SheetCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/rtl/Translate.h"

namespace kv::customeroptions {

namespace {
// Red ends up in the lowest byte: bgr(255, 168, 125) gives 0x7DA8FF.
constexpr TColor bgr(int R, int G, int B) { return (B << 16) | (G << 8) | R; }
constexpr std::array<TColor, TCustomerCostGroups::GroupCount> groupColors = {
    bgr(192, 220, 192), bgr(133, 163, 231), bgr(211, 151, 234), bgr(255, 168, 125), bgr(223, 223, 0), bgr(128, 64, 64)};
const char *const notFound = KV_TR_NOOP("<< The object do not exists! >>");
} // namespace

TCustomerCostGroups::TCustomerCostGroups() : m_working(new ObjectWorkTypes::TObjectWorkStateType(nullptr, -1)) {}

TCustomerCostGroups::~TCustomerCostGroups() = default;

TObjectType TCustomerCostGroups::ObjectOf(int Column) { return TObjectWorkGrid::ObjectOf(Column); }

bool TCustomerCostGroups::Valid(int Column, int Row) { return TObjectWorkGrid::Valid(Column, Row); }

TColor TCustomerCostGroups::GroupColor(int Group)
{
    return Group >= 1 && Group <= GroupCount ? groupColors[size_t(Group - 1)] : clWindow;
}

int TCustomerCostGroups::GroupOfColor(TColor Color)
{
    for (int g = 1; g <= GroupCount; ++g)
        if (groupColors[size_t(g - 1)] == Color)
            return g;
    return 0;
}

int TCustomerCostGroups::Group(int Column, int Row) const { return Valid(Column, Row) ? m_group[size_t(idx(Column, Row))] : 0; }

void TCustomerCostGroups::paint(int Column, int Row, bool LeftButton)
{
    // Positions that are not valid pairs are skipped here, so Press and Drag need no check of
    // their own.
    if (Valid(Column, Row))
        m_group[size_t(idx(Column, Row))] = LeftButton ? DownGroup : 0;
}

void TCustomerCostGroups::Press(int Column, int Row, bool LeftButton)
{
    TObjectWorkGrid::ForPress(Column, Row, [&](int C, int R) { paint(C, R, LeftButton); });
}

void TCustomerCostGroups::Drag(int Column, int Row, bool LeftButton) { paint(Column, Row, LeftButton); }

void TCustomerCostGroups::AssignAll(int Group)
{
    if (Group >= 1 && Group <= GroupCount)
        TObjectWorkGrid::ForAll([&](int C, int R) { m_group[size_t(idx(C, R))] = Group; });
}

int TCustomerCostGroups::ShownPeriod() const { return TCustomerOptionsModel::CostPeriod(); }

void TCustomerCostGroups::keepShown()
{
    // With no period shown (0) nothing is kept, and what was painted is gone at the next
    // showPeriod.
    const int period = ShownPeriod();
    if (period < 1 || period > PeriodCount)
        return;
    TObjectWorkGrid::ForAll([&](int C, int R) {
        m_working->SetValueStateUpdate(ObjectOf(C), WorkOf(R), period, m_group[size_t(idx(C, R))]);
    });
}

void TCustomerCostGroups::showPeriod()
{
    const int period = ShownPeriod();
    // Cleared before the range check, so that period 0 leaves an empty grid and not the cells of
    // the previous period.
    m_group.fill(0);
    if (period < 1 || period > PeriodCount)
        return;
    TObjectWorkGrid::ForAll([&](int C, int R) {
        const int g = m_working->GetValueStateUpdate(ObjectOf(C), WorkOf(R), period);
        m_group[size_t(idx(C, R))] = g >= 1 && g <= GroupCount ? g : 0;
    });
}

void TCustomerCostGroups::SwitchPeriod(int Period)
{
    // Must come before SetCostPeriod: keepShown asks for the shown period, and after the change it
    // would write the old cells under the new period.
    keepShown();
    TCustomerOptionsModel::SetCostPeriod(Period >= 1 && Period <= PeriodCount ? Period : 0);
    showPeriod();
}

std::int32_t TCustomerCostGroups::WorkingState(TObjectType ObjectType, TWorkType WorkType) const
{
    return m_working->GetValueState(ObjectType, WorkType);
}

// Returns the salary's cost, or the group's own rate when there is no relation or the salary is
// not found. A caller that compares the rate with the result then sees no difference, so a lost
// salary sets no red mark.
double TCustomerCostGroups::reference(int N, bool &Found) const
{
    const TGroupCost &g = Groups[size_t(N)];
    Found = false;
    if (g.SalaryID.isEmpty())
        return g.Cost;
    TBaseList *salaries = SalaryList ? SalaryList() : nullptr;
    if (salaries)
        salaries->GetCount(); // a look-up alone does not load the list
    auto *salary = salaries ? dynamic_cast<TCost *>(salaries->FindUniqID(g.SalaryID)) : nullptr;
    if (!salary)
        return g.Cost;
    Found = true;
    return salary->GetCost();
}

void TCustomerCostGroups::ApplyRelation(int N, bool Keep)
{
    if (N < 0 || N >= GroupCount)
        return;
    TGroupCost &g = Groups[size_t(N)];
    bool found = false;
    const double ref = reference(N, found);
    if (g.SalaryID.isEmpty())
        g.SalaryName.clear();
    else if (found) {
        TBaseList *salaries = SalaryList();
        g.SalaryName = salaries->FindUniqID(g.SalaryID)->GetText();
    } else
        g.SalaryName = ResourceString(notFound);
    // With a rate of 200 and a salary cost of 210, Keep leaves 200 and sets Red; without Keep the
    // rate becomes 210 and Red is cleared.
    if (!Keep)
        g.Cost = ref;
    g.Red = g.Cost != ref;
}

void TCustomerCostGroups::CheckRelation(int N)
{
    if (N < 0 || N >= GroupCount)
        return;
    bool found = false;
    const double ref = reference(N, found);
    Groups[size_t(N)].Red = Groups[size_t(N)].Cost != ref;
}

void TCustomerCostGroups::Load(ObjectWorkTypes::TCostInfo &Info)
{
    // Comes first because showPeriod fills the grid from the working copy.
    m_working->AssignFromCostInfo(Info);
    showPeriod();
    for (int n = 0; n < GroupCount; ++n) {
        TGroupCost &g = Groups[size_t(n)];
        // Drops the name and the mark of an earlier load. Rate, lock and relation must be set
        // before ApplyRelation, since reference falls back on the rate.
        g = {};
        g.Cost = Info.GetCostValue(n + 1);
        g.Locked = Info.GetLockedValue(n + 1);
        g.SalaryID = Info.GetRelationValue(n + 1);
        // An unlocked group follows its salary at every opening.
        ApplyRelation(n, g.Locked);
    }
}

void TCustomerCostGroups::Store(ObjectWorkTypes::TCostInfo &Info)
{
    // The cells have to be in the working copy before the states are compared, or the last
    // painting would be missed.
    keepShown();
    if (Info.States() != m_working->States()) {
        Info.AssignFromObjectWorkStateType(*m_working);
        Info.Update();
    }
    // The record counts groups from 1, the array from 0.
    for (int n = 0; n < GroupCount; ++n) {
        const TGroupCost &g = Groups[size_t(n)];
        Info.SetCostValue(n + 1, g.Cost);
        Info.SetLockedValue(n + 1, g.Locked);
        Info.SetRelationValue(n + 1, g.SalaryID);
    }
}

} // namespace kv::customeroptions
