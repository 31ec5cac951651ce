/*
 * Filters a customer's work plans into list rows and passes edit and new requests to the work-plan
 * editor. The customer is not stored: each use derives it from the owner of the shown list. Both
 * commands check the write right before an editor opens.
 */
#include "app/planning/FraWorkPlans.h"

#include "app/planning/WorkPlanningDoor.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "platform/rtl/Translate.h"

namespace kv {

namespace {

TCustomer *customerOf(const TBaseList *List) { return List ? dynamic_cast<TCustomer *>(List->OwnerRef()) : nullptr; }

} // namespace

TFrameWorkPlans::TFrameWorkPlans(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameWorkPlans"), Parent)
{
    setObjectName(QStringLiteral("FrameWorkPlans"));
    pnHeader->setText(ResourceString("Workplans"));
    obGen->SetPDClassName(QStringLiteral("TWorkPlan"));
    SetWriteArea(TRightArea::raWorkPlanning);
}

bool TFrameWorkPlans::Passes(const TWorkPlan &Plan) const
{
    const TCustomer *customer = customerOf(GetList());
    // With no customer there is no active plan type to compare, so this filter then rejects each
    // plan. The period test runs only for plans that get past it.
    if (OnlyActivePlanType && (!customer || Plan.GetPlanType() != customer->GetActivePlanType()))
        return false;
    return !FilterByPeriodType || Plan.GetPeriodType() == PeriodType;
}

QTreeWidgetItem *TFrameWorkPlans::AddListItem(TBaseObject *Obj)
{
    auto *plan = dynamic_cast<TWorkPlan *>(Obj);
    return plan && Passes(*plan) ? TFrameStdList::AddListItem(Obj) : nullptr;
}

void TFrameWorkPlans::EditItem()
{
    auto *plan = dynamic_cast<TWorkPlan *>(GetSelectedItem());
    if (!plan || !MayWrite())
        return;
    if (TWorkPlanningDoor().EditWorkPlan(this, customerOf(GetList()), plan))
        UpdateListItem(plan);
}

void TFrameWorkPlans::NewItem()
{
    // The null plan tells the editor to create one.
    if (MayWrite())
        TWorkPlanningDoor().EditWorkPlan(this, customerOf(GetList()), nullptr);
}

} // namespace kv
