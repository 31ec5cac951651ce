#pragma once
// The main window's "Work Plans" list: a customer's work plans with their times, areas, persons and
// parameters; a filter bar whose filters last for the whole program run (the run-time work-plan
// filters of the process variables, shared by every frame); buttons to the area planning, the week
// planning and the time details of a plan; copying object details from one plan to others; the
// average switch of the area and time columns; and the developer's plan-type change.
//
// OWNERSHIP: the frame belongs to its parent; the customer and the plans are not owned.

#include "app/shell/bases/FrameStdList.h"
#include "domain/vocabulary/DomainEnums.h"

#include <functional>

class QMenu;
class QToolButton;
class QLabel;

namespace kv {

class TCustomer;
class TWorkPlan;

// The run-time filters as one value (the process variables varRuntimeWPFiltersActive …
// varRuntimeWPFilterGroupB hold it).
struct TWorkPlanFilters {
    bool Active = false;
    TPlanType PlanType = TPlanType::ptNoPlanType;
    // 0 none, 1 … 9 a period type, 10 periodic 1, 2 and spring cleaning.
    int PeriodType = 0;
    QString Supervisor, Assistant, Team, GroupA, GroupB;

    static TWorkPlanFilters Current();
    void MakeCurrent() const;
    // The plan passes every filter set (whether filtering is on is the caller's test). A plan
    // without a leader, assistant or team passes that filter.
    bool Passes(const TWorkPlan &Plan) const;
};

class TFrameWorkPlanList : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameWorkPlanList(QWidget *Parent = nullptr);

    // Shows the customer's work plans (none: an empty list).
    void SetCustomer(TCustomer *Customer);
    TCustomer *GetCustomer() const { return m_customer; }
    // A row only for a plan that passes the filters while filtering is on.
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;
    // The work-plan editor on the selected plan (mode 3) / on a new plan (mode 1).
    void EditItem() override;
    void NewItem() override;

    // Average mode of the area and time columns.
    bool GetAverage() const { return m_average; }
    void SetAverage(bool Value);
    // Stores a filter value and, while filtering is on, reloads (a value equal to the stored one
    // changes nothing).
    void SetFilters(const TWorkPlanFilters &Filters);
    void SetFiltersActive(bool Value);

    // Copies the object details of Source into every selected plan, asking for each until Yes to all
    // or Cancel.
    void CopyObjectDetails(TWorkPlan &Source);
    // Moves Plan to the plan type number Text (0 … 4) after a warning; a number out of range or of a
    // plan type the customer does not use is refused with a message. True when the plan moved.
    bool ChangePlanType(TWorkPlan &Plan, const QString &Text);

    // The program's windows behind the commands; each is given the frame as owner. Empty: the
    // command does nothing.
    std::function<void(QWidget *, TCustomer *, TWorkPlan *)> ShowAreaPlanning, ShowWeekPlanning;
    std::function<void(QWidget *, TWorkPlan &)> ShowTimeDetails;
    std::function<TWorkPlan *(QWidget *, TCustomer *)> PickWorkPlan;

    QPushButton *btnAssignment, *btnWeekPlan, *btnTimeDetails, *btnDevOptions;
    QToolButton *sbAverage, *BitBtnFilterOnOff, *sbAddFilter;
    QWidget *pnFilters, *pnDeveloper;
    // The filter panels: plan type, period type, supervisor, assistant, team, group A, group B.
    QToolButton *pnFilter[7];
    QMenu *pmDeveloper;

protected:
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildColumns();
    void buildFilterBar();
    void refreshFilterBar();
    void columnCaptions();
    void reloadRows();
    void showFilterMenu(int Panel);
    void addFilterMenu();
    void placeExtras();
    void copyFromPicked();
    void changePlanTypeOfSelected();

    TCustomer *m_customer = nullptr;
    bool m_average = false;
};

} // namespace kv
