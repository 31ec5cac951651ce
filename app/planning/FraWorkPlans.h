#pragma once
// "Workplans": the list frame of one customer's work plans, optionally only those of the
// customer's active plan type and of one period type; New and Edit open the work-plan editor.
// Changes need the work-planning write right; without it Edit reads "Show".

#include "app/shell/bases/FrameStdList.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TWorkPlan;

class TFrameWorkPlans : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameWorkPlans(QWidget *Parent = nullptr);

    // The editor on the selected plan; nothing without one.
    void EditItem() override;
    // The editor on a new plan, added to the shown list only after OK.
    void NewItem() override;
    // A row only for a plan that passes the filters; nullptr otherwise.
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    bool Passes(const TWorkPlan &Plan) const;

    bool OnlyActivePlanType = false;
    bool FilterByPeriodType = false;
    TPeriodType PeriodType = TPeriodType::ptPeriod1;
};

} // namespace kv
