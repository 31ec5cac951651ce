/*
 * Moves a department between its domain object and an editable copy: Load fills the fields, the
 * cost groups and the map, and Save compares them with the stored values before writing them back.
 * The map is held in two places: m_map has the groups of the periods, m_cells those of the period
 * m_period as plain numbers. takeBack copies m_cells into m_map and show does the reverse, so
 * takeBack has to run before m_period changes or m_map is read as a whole.
 */
#include "app/planning/DepartmentEditor.h"

#include "app/shell/ObjectWorkGrid.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/BaseLists.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/WTSPInfos.h"

namespace kv::planning {

namespace {

using TSupplementSetter = void (TWTSPInfo::*)(double);
// In the order of TDepartmentEditor::SupplementTypes.
constexpr std::array<TSupplementSetter, 7> SupplementSetters = {
    &TWTSPInfo::SetFloor, &TWTSPInfo::SetInventory, &TWTSPInfo::SetWall,   &TWTSPInfo::SetCeiling,
    &TWTSPInfo::SetWindow, &TWTSPInfo::SetSupplTime, &TWTSPInfo::SetOutdoor};

// A null list counts as empty and items that are not a TCost are passed over, so null means that
// no salary has this ID. With equal IDs the first in list order wins; upper and lower case differ.
TCost *salaryByID(TBaseList *Salaries, const QString &ID)
{
    for (int i = 0, n = Salaries ? Salaries->GetCount() : 0; i < n; ++i)
        if (auto *salary = dynamic_cast<TCost *>(Salaries->GetItem(i)); salary && salary->GetUserID() == ID)
            return salary;
    return nullptr;
}

} // namespace

TDepartmentEditor::TDepartmentEditor() : m_map(MakeOwned<ObjectWorkTypes::TObjectWorkStateType>())
{
    m_map->SetPersistent(false);
}

TDepartmentEditor::~TDepartmentEditor() = default;

// Upper-casing comes before the cut because it can lengthen a text (a German sharp s becomes SS),
// and the limit is for the result.
void TDepartmentEditor::SetID(const QString &Value) { m_id = Value.toUpper().left(12); }

bool TDepartmentEditor::OkEnabled() const
{
    if (m_id.isEmpty() || m_name.isEmpty() || !TUserRights::MayWrite(TRightArea::raLevelData))
        return false;
    // A department being edited may be found under its own ID, so the duplicate check is for the
    // new modes.
    if (Mode == TFormMode::fmUpdate)
        return true;
    TDepartmentList *list = m_customer ? m_customer->DepartmentList(Kind) : nullptr;
    return !list || !list->GetDepartment(m_id);
}

void TDepartmentEditor::ClearFields()
{
    m_id.clear();
    m_name.clear();
    Comment.clear();
    m_shortNote.clear();
    Supplements.fill(0);
    m_recalcNeeded = false;
}

// --- Cost groups -----------------------------------------------------------------------------------

void TDepartmentEditor::SalaryLink(int N, bool Reload)
{
    if (N < 0 || N >= GroupCount)
        return;
    TGroupCost &g = Groups[std::size_t(N)];
    // An empty ID skips the lookup and, like an ID that is not found, hands null to Link.
    g.Link(g.SalaryID.isEmpty() ? nullptr : salaryByID(SalaryList ? SalaryList() : nullptr, g.SalaryID), Reload);
}

void TDepartmentEditor::CostChanged(int N)
{
    if (N < 0 || N >= GroupCount)
        return;
    TGroupCost &g = Groups[std::size_t(N)];
    TCost *salary = g.SalaryID.isEmpty() ? nullptr : salaryByID(SalaryList ? SalaryList() : nullptr, g.SalaryID);
    // Without a salary to compare with, the mark goes off whatever the cost is.
    g.Red = salary && g.Cost != salary->GetCost();
}

// --- Cost-group map --------------------------------------------------------------------------------

int TDepartmentEditor::CellGroup(int Column, int Row) const
{
    return TObjectWorkGrid::Valid(Column, Row) ? m_cells[std::size_t(TObjectWorkGrid::Index(Column, Row))] : 0;
}

void TDepartmentEditor::Press(int Column, int Row, bool LeftButton)
{
    // Only m_cells changes here; m_map keeps the old groups until takeBack.
    TObjectWorkGrid::ForPress(Column, Row, [&](int C, int R) {
        m_cells[std::size_t(TObjectWorkGrid::Index(C, R))] = LeftButton ? PaintGroup : 0;
    });
}

void TDepartmentEditor::Drag(int Column, int Row, bool LeftButton)
{
    if (TObjectWorkGrid::Valid(Column, Row))
        m_cells[std::size_t(TObjectWorkGrid::Index(Column, Row))] = LeftButton ? PaintGroup : 0;
}

void TDepartmentEditor::takeBack()
{
    TObjectWorkGrid::ForAll([&](int C, int R) {
        m_map->SetValueStateUpdate(TObjectWorkGrid::ObjectOf(C), TObjectWorkGrid::WorkOf(R), m_period,
                                   m_cells[std::size_t(TObjectWorkGrid::Index(C, R))]);
    });
}

void TDepartmentEditor::show()
{
    // Zeroed first so that no cell keeps a group of the period shown before, not even one that
    // ForAll does not visit.
    m_cells.fill(0);
    TObjectWorkGrid::ForAll([&](int C, int R) {
        m_cells[std::size_t(TObjectWorkGrid::Index(C, R))] =
            m_map->GetValueStateUpdate(TObjectWorkGrid::ObjectOf(C), TObjectWorkGrid::WorkOf(R), m_period);
    });
}

void TDepartmentEditor::ShowPeriod(int Period)
{
    if (Period < 1 || Period > PeriodCount)
        return;
    // The order matters, as both helpers use m_period. Going from period 2 to 5, the cells are
    // stored under 2 and then read from 5; with m_period set first, the groups of period 2 would
    // overwrite those of period 5.
    takeBack();
    m_period = Period;
    show();
}

int TDepartmentEditor::MapGroup(int Period, int Column, int Row) const
{
    if (!TObjectWorkGrid::Valid(Column, Row))
        return 0;
    // The newest edits of the shown period may be in m_cells alone, so it is answered from there.
    if (Period == m_period)
        return CellGroup(Column, Row);
    return m_map->GetValueStateUpdate(TObjectWorkGrid::ObjectOf(Column), TObjectWorkGrid::WorkOf(Row), Period);
}

// --- Department ------------------------------------------------------------------------------------

void TDepartmentEditor::Load(TDepartment &Department)
{
    m_recalcNeeded = false;
    m_department = &Department;
    m_id = Department.GetUserID();
    m_name = Department.GetText();
    Comment = Department.GetComment();
    m_shortNote = Department.GetShortNote();
    const TWTSPInfo *supplement = Department.GetWTSPInfo();
    for (std::size_t i = 0; i < SupplementTypes.size(); ++i)
        Supplements[i] = supplement ? supplement->GetWTSP(SupplementTypes[i]) : 0;
    const ObjectWorkTypes::TCostInfo *costs = Department.GetCostInfo();
    m_map->AssignFromCostInfo(*costs);
    for (int n = 0; n < GroupCount; ++n) {
        TGroupCost &g = Groups[std::size_t(n)];
        // Clears what the previous department left in the group. Cost and lock are set before
        // SalaryLink, which decides by the lock whether the cost stays. Groups count from 0 and
        // the cost record from 1.
        g = {};
        g.Cost = costs->GetCostValue(n + 1);
        g.Locked = costs->GetLockedValue(n + 1);
        g.SalaryID = costs->GetRelationValue(n + 1);
        SalaryLink(n);
    }
    // m_period is not reset: the period shown before is shown for the new department too.
    show();
}

void TDepartmentEditor::Save(TDepartment &Department)
{
    // The comparison and the assignment below read m_map, so the edits of the shown period have to
    // be in it first.
    takeBack();
    // The first write of a record the department has not stored yet makes its own: ask again each time.
    const auto supplement = [&Department] { return Department.GetWTSPInfo(); };
    const auto costs = [&Department] { return Department.GetCostInfo(); };
    // Compared before the setters below overwrite the stored values. Texts, locks and salary IDs
    // do not count as a change here.
    bool changed = false;
    for (std::size_t i = 0; i < SupplementTypes.size(); ++i)
        changed = changed || supplement()->GetWTSP(SupplementTypes[i]) != Supplements[i];
    // Cost sums price the time with the groups' costs through the map, so both count as well.
    for (int n = 0; n < GroupCount; ++n)
        changed = changed || costs()->GetCostValue(n + 1) != Groups[std::size_t(n)].Cost;
    changed = changed || costs()->States() != m_map->States();
    TDepartmentTotalSumList *totals = Department.GetSumTotalList();
    // The flag is raised here but not lowered: it survives a second, unchanged save until Load or
    // ClearFields.
    if (changed && totals && totals->GetCount() > 0)
        m_recalcNeeded = true;

    Department.SetUserID(m_id);
    Department.SetText(m_name);
    Department.SetComment(Comment);
    Department.SetShortNote(m_shortNote);
    // Type and setter are paired by index alone: index 5 is otSuppTime in one table and
    // SetSupplTime in the other.
    for (std::size_t i = 0; i < SupplementTypes.size(); ++i)
        (supplement()->*SupplementSetters[i])(Supplements[i]);
    costs()->AssignFromObjectWorkStateType(*m_map);
    for (int n = 0; n < GroupCount; ++n) {
        const TGroupCost &g = Groups[std::size_t(n)];
        costs()->SetCostValue(n + 1, g.Cost);
        costs()->SetLockedValue(n + 1, g.Locked);
        costs()->SetRelationValue(n + 1, g.SalaryID);
    }
    supplement()->Update();
    costs()->Update();
    Department.Update();
    m_department = &Department;
}

} // namespace kv::planning
