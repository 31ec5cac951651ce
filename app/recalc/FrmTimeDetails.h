#pragma once
// The "Time/Cost details" window: one set of time/cost sums as a matrix of period types (columns)
// against object types (rows) for one chosen work type, on a time page and a cost page. It shows
// the first ("Own") or the second ("Total") of the lists it is given and changes nothing.
//
// OWNERSHIP: neither list is owned; the opener keeps them alive while the window is open.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

class QAbstractButton;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTimer;
class QWidget;

namespace kv {

class TTimeCostList;
namespace components {
class TZVRShowCost;
class TZVRShowTime;
}

class TTimeDetailsForm : public TDialogMainBase {
public:
    static constexpr int ColumnCount = 9, RowCount = 8;

    TTimeDetailsForm(QWidget *Owner, TTimeCostList *OwnList, TTimeCostList *TotalList, TPlanType PlanType, bool ShowTotal,
                     bool OwnListPlanTyped, bool TotalListPlanTyped);

    // The shown list's sums of the selected work type into every cell (0 where there is none).
    void FillValues();
    void ShowHeaders();
    bool ShowsTotal() const { return m_showTotal; }
    void SetShowTotal(bool Value);
    // The displays of a cell: column 0-8 = period types 1-9, row 0-7 = "Floor_x" … "SUM".
    components::TZVRShowTime *TimeCell(int Column, int Row) const { return m_times[std::size_t(Row)][std::size_t(Column)]; }
    components::TZVRShowCost *CostCell(int Column, int Row) const { return m_costs[std::size_t(Row)][std::size_t(Column)]; }
    QWidget *SumListSelector() const { return m_selector; }
    QComboBox *WorkTypeBox() const { return m_workType; }
    // The opener may rename "Total" (the work-plan list: "Rooms").
    QAbstractButton *TotalButton() const { return m_total; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    TTimeCostList *m_ownList, *m_totalList;
    TPlanType m_planType;
    bool m_showTotal, m_ownTyped, m_totalTyped;
    std::array<std::array<components::TZVRShowTime *, ColumnCount>, RowCount> m_times{};
    std::array<std::array<components::TZVRShowCost *, ColumnCount>, RowCount> m_costs{};
    QWidget *m_selector = nullptr;
    QAbstractButton *m_own = nullptr, *m_total = nullptr;
    QComboBox *m_workType = nullptr;
    QStackedWidget *m_notebook = nullptr;
    QLabel *m_timeHeader = nullptr, *m_costHeader = nullptr;
    QTimer *m_timer = nullptr;
};

} // namespace kv
