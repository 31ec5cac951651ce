#pragma once
// The "Department" dialog without its widgets: a department's ID, name, comment, short note and
// seven work-technical supplements, and its costs: six cost groups with an hourly cost, a lock and
// a salary each, and the map that gives every object/work-type pair a cost group in each of six
// periods. The map is edited on a working copy (digits per period, position 1 the rightmost) and
// written back on saving; the cell groups of the shown period are kept beside the cells.
//
// Grid columns are 0-6 (Floor, Inventory, Wall, Ceiling, Window, Outdoor, Supplementary time) and
// rows 0-10 (work types 1-11), as in TObjectWorkGrid; -1 names a title.
//
// Ownership: the editor owns its working copy; customer, department and salaries are referenced.

#include "app/planning/CostGroupLink.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <array>
#include <functional>

namespace kv {

class TBaseList;
class TCustomer;
class TDepartment;
namespace ObjectWorkTypes {
class TObjectWorkStateType;
}

namespace planning {

class TDepartmentEditor {
public:
    static constexpr int GroupCount = 6, PeriodCount = 6, ColumnCount = 7, RowCount = 11;
    // The supplements in the order of the dialog's fields.
    static constexpr std::array<TObjectType, 7> SupplementTypes = {
        TObjectType::otFloor, TObjectType::otInventory, TObjectType::otWall,    TObjectType::otCeiling,
        TObjectType::otWindow, TObjectType::otSuppTime, TObjectType::otOutdoor};
    enum class TNavigation { nvNone, nvNext, nvPrevious };

    TDepartmentEditor();
    ~TDepartmentEditor();
    TDepartmentEditor(const TDepartmentEditor &) = delete;
    TDepartmentEditor &operator=(const TDepartmentEditor &) = delete;

    // 1 new department, 2 new sub-department, 3 edit.
    TFormMode Mode = TFormMode::fmUpdate;
    TDepartmentType Kind = TDepartmentType::dtDepA;
    TNavigation Navigation = TNavigation::nvNone;
    void SetCustomer(TCustomer *Customer) { m_customer = Customer; }
    TCustomer *Customer() const { return m_customer; }
    TDepartment *Department() const { return m_department; }

    // --- Fields --------------------------------------------------------------------------------
    QString ID() const { return m_id; }
    // Upper case, at most 12 characters.
    void SetID(const QString &Value);
    QString Name() const { return m_name; }
    void SetName(const QString &Value) { m_name = Value.left(50); }
    QString Comment;
    QString ShortNote() const { return m_shortNote; }
    void SetShortNote(const QString &Value) { m_shortNote = Value.left(80); }
    // Per cent, in the order of SupplementTypes.
    std::array<double, 7> Supplements{};
    // ID and name given, the level-data write right, and in the new modes no department of the
    // kind with this ID in the customer's list.
    bool OkEnabled() const;
    // Empties ID, name, comment, short note, the supplements and the recalculation flag; the costs stay.
    void ClearFields();

    // --- Cost groups ---------------------------------------------------------------------------
    using TGroupCost = TCostGroupLink;
    std::array<TGroupCost, GroupCount> Groups;
    // Where the salaries are looked up by ID (asked on every link: lists are reloaded).
    std::function<TBaseList *()> SalaryList;
    // Group N (0-5): its name field, the salary's cost unless locked (always with Reload) and the
    // red mark where the cost differs from the salary's.
    void SalaryLink(int N, bool Reload = false);
    // A typed cost: only the red mark follows.
    void CostChanged(int N);

    // --- Cost-group map ------------------------------------------------------------------------
    // The group 1-6 the left button paints with.
    int PaintGroup = 1;
    // The shown period 1-6 ("Period 1" … "Spring Cleaning").
    int ShownPeriod() const { return m_period; }
    // Takes the shown period back into the working copy and shows Period.
    void ShowPeriod(int Period);
    // The group of a cell of the shown period; 0 for none or outside the pairs.
    int CellGroup(int Column, int Row) const;
    // A press on a cell or a title (Row -1 a column, Column -1 a row, both the corner); the left
    // button paints PaintGroup, any other removes the group. A drag paints one cell.
    void Press(int Column, int Row, bool LeftButton);
    void Drag(int Column, int Row, bool LeftButton);
    // The working copy's group of a cell in Period (after the shown period was taken back).
    int MapGroup(int Period, int Column, int Row) const;

    // --- Department ----------------------------------------------------------------------------
    // Takes the department's fields, supplements, map, costs, locks and salaries (salaries
    // linked with the loaded locks); clears the recalculation flag.
    void Load(TDepartment &Department);
    // Writes everything into Department and stores it. The recalculation flag is set when a
    // supplement, a cost or the map changed and the department has total sums.
    void Save(TDepartment &Department);
    bool RecalculationNeeded() const { return m_recalcNeeded; }

private:
    void takeBack();
    void show();

    TCustomer *m_customer = nullptr;
    TDepartment *m_department = nullptr;
    QString m_id, m_name, m_shortNote;
    TOwned<ObjectWorkTypes::TObjectWorkStateType> m_map;
    std::array<int, ColumnCount * RowCount> m_cells{};
    int m_period = 1;
    bool m_recalcNeeded = false;
};

} // namespace planning
} // namespace kv
