#pragma once
// "Workplans": the work-plan list frame in a modal window, which the week planning and the
// drawing windows also use to pick one or several plans.
//
// Use: create, optionally SetSelectionMode, set the filters, SetWorkPlanList, show it modally and
// on OK read GetSelectedWorkPlan (or the frame's selected rows).

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TFrameWorkPlans;
class TWorkPlanList;
class TWorkPlan;

class TFormWorkPlans : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormWorkPlans(QWidget *Owner = nullptr);

    // The frame shows the list (not owned) and reloads.
    void SetWorkPlanList(TWorkPlanList *List);
    // A picker of one or several rows: Select and Close, header "Select Workplan(s)".
    void SetSelectionMode();
    void SetOnlyActivePlanType(bool Value);
    void SetFilterByPeriodType(bool Value);
    void SetPeriodType(TPeriodType Value);
    // The plan of the selected row; nullptr when none is selected.
    TWorkPlan *GetSelectedWorkPlan() const;

    TFrameWorkPlans *FrameWorkPlans;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    // "Select" with a row selected, "None" without.
    void selectCaption();
};

} // namespace kv
