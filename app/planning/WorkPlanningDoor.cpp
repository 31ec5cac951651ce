/*
 * Runs each planning window modally and carries an accepted result over into the customer's
 * objects. The edit methods share one course: the arguments are checked, the mode is set before a
 * record is loaded, and after the dialog closes its permission is asked once more. Only then does
 * a new object enter its list, so cancelling leaves nothing behind there. Results beyond success
 * travel back through reference parameters, while the plan list frame reaches the other windows
 * through callbacks into this object.
 */
#include "app/planning/WorkPlanningDoor.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/planning/FraWorkPlanList.h"
#include "app/planning/FrmDepartment.h"
#include "app/planning/FrmPersonnel.h"
#include "app/planning/FrmProgramKey.h"
#include "app/planning/FrmWorkPlans.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/FrmWorkPlanning.h"
#include "app/planning/FrmWorkPlan.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/core/GridObjects.h"
#include "domain/levels/WorkPlans.h"

namespace kv {

bool TWorkPlanningDoor::EditWorkPlan(QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan)
{
    if (!Customer)
        return false;
    const bool adding = Plan == nullptr;
    TfrWorkPlan dialog(Owner, adding, Customer);
    dialog.SetEditMode(adding ? TFormMode::fmAdd : TFormMode::fmUpdate);
    if (!adding)
        dialog.LoadWorkPlan(Plan);
    // The write right is asked before anything is added. SaveWorkPlan would refuse without it too,
    // but by then a new, empty plan would already stand in the customer's list.
    if (dialog.exec() != QDialog::Accepted || !planning::TWorkPlanEditor::MayWrite())
        return false;
    if (adding) {
        TProblemDomain domain;
        Plan = static_cast<TWorkPlan *>(domain.AddNewObject(*Customer->GetWorkPlanList()));
        if (!Plan)
            return false;
    }
    if (!dialog.SaveWorkPlan(Plan))
        return false;
    // Elements and sums come from the calculation model, which lives only as long as the dialog.
    // They follow the successful save, so a refused save stores neither.
    dialog.Model().StoreElements(Plan);
    dialog.Model().StoreSums(Plan);
    return true;
}

void TWorkPlanningDoor::ShowProgramKeys(QWidget *Owner, TCustomer *Customer)
{
    TFormProgramKey dialog(Owner, Customer);
    dialog.exec();
}

void TWorkPlanningDoor::ShowWeekPlanning(QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan)
{
    if (!Customer)
        return;
    TFrWeekPlanning window(Owner, Customer);
    window.SetWorkPlan(Plan);
    window.exec();
}

void TWorkPlanningDoor::ShowAreaPlanning(QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan)
{
    if (!Customer)
        return;
    // The window takes the hints from the chain while it is shown and gives them back when it goes.
    TFrWorkPlanning window(Owner);
    window.SetCustomer(Customer);
    window.SetWorkPlan(Plan);
    window.exec();
}

bool TWorkPlanningDoor::EditDepartment(QWidget *Owner, TCustomer *Customer, TDepartmentType Kind, TDepartmentList *AddTo,
                                       TDepartment *Department, bool AsChild, bool &RecalculationNeeded,
                                       TEditNavigation &Navigation)
{
    // Both results get their values before the first return, so the caller reads false and enNone
    // after bad arguments or a cancel.
    RecalculationNeeded = false;
    Navigation = TEditNavigation::enNone;
    // Either a department to edit or a list to add to is enough. When both are given, the
    // department is edited and AddTo stays untouched.
    if (!Customer || (!Department && !AddTo))
        return false;
    TFormDepartment dialog(Owner);
    // AsChild counts only when there is no department, and it changes just the mode: the new
    // object goes into AddTo either way, so the caller chooses the list that fits.
    dialog.SetEditMode(Department ? TFormMode::fmUpdate : AsChild ? TFormMode::fmAddChild : TFormMode::fmAdd);
    dialog.SetKind(Kind);
    dialog.SetCustomer(Customer);
    // Clearing has to come before loading, or it would wipe the values just read from the
    // department.
    dialog.ClearFields();
    if (Department)
        dialog.LoadDepartment(Department);
    if (dialog.exec() != QDialog::Accepted || !dialog.Editor().OkEnabled())
        return false;
    if (!Department) {
        TProblemDomain domain;
        // The new department is assigned to the local pointer only. The caller learns of it
        // through the true result and the list.
        Department = static_cast<TDepartment *>(domain.AddNewObject(*AddTo));
        if (!Department)
            return false;
    }
    dialog.SaveDepartment(Department);
    RecalculationNeeded = dialog.RecalculationNeeded();
    using TNav = planning::TDepartmentEditor::TNavigation;
    Navigation = dialog.Navigation() == TNav::nvNext       ? TEditNavigation::enNext
                 : dialog.Navigation() == TNav::nvPrevious ? TEditNavigation::enPrevious
                                                           : TEditNavigation::enNone;
    return true;
}

bool TWorkPlanningDoor::EditStaff(QWidget *Owner, TCustomer *Customer, TBaseObject *Record, bool Team, TEditNavigation &Navigation)
{
    Navigation = TEditNavigation::enNone;
    auto *record = dynamic_cast<TGridObject *>(Record);
    // The cast gives null for a missing record and for one of another type. Only the missing one
    // means adding; the other is turned away here instead of creating a new entry.
    if (Record && !record)
        return false;
    TFormPersonnel dialog(Team ? planning::TStaffKind::skTeam : planning::TStaffKind::skPerson, Owner);
    dialog.SetCustomer(Customer);
    dialog.SetEditMode(record ? TFormMode::fmUpdate : TFormMode::fmAdd);
    dialog.ClearFields();
    if (record)
        dialog.Load(*record);
    if (dialog.exec() != QDialog::Accepted || !dialog.Editor().OkEnabled())
        return false;
    if (!record) {
        // Unlike a department, a new person or team gets its list from the editor, asked after the
        // dialog has run. Without a list nothing is added.
        TBaseList *list = dialog.Editor().TargetList();
        record = list ? dynamic_cast<TGridObject *>(TProblemDomain().AddNewObject(*list)) : nullptr;
        if (!record)
            return false;
    }
    if (!dialog.Save(*record))
        return false;
    // Reached only after a successful save: 1 becomes next, 2 previous, and every other value no
    // navigation.
    const int request = dialog.Editor().NavigationRequest;
    Navigation = request == 1 ? TEditNavigation::enNext : request == 2 ? TEditNavigation::enPrevious : TEditNavigation::enNone;
    return true;
}

TFrameStdList *TWorkPlanningDoor::CreatePlanListFrame(QWidget *Parent)
{
    auto *frame = new TFrameWorkPlanList(Parent);
    // The callbacks capture this object, so it has to outlive the frame.
    frame->ShowAreaPlanning = [this](QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan) { ShowAreaPlanning(Owner, Customer, Plan); };
    frame->ShowWeekPlanning = [this](QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan) { ShowWeekPlanning(Owner, Customer, Plan); };
    frame->PickWorkPlan = [this](QWidget *Owner, TCustomer *Customer) { return PickWorkPlan(Owner, Customer); };
    return frame;
}

void TWorkPlanningDoor::LoadWorkPlans(TFrameStdList &Frame, TCustomer *Customer)
{
    // A frame of another kind is passed over silently.
    if (auto *plans = dynamic_cast<TFrameWorkPlanList *>(&Frame))
        plans->SetCustomer(Customer);
}

TWorkPlan *TWorkPlanningDoor::PickWorkPlan(QWidget *Owner, TCustomer *Customer)
{
    if (!Customer)
        return nullptr;
    TFormWorkPlans picker(Owner);
    picker.SetSelectionMode();
    picker.SetWorkPlanList(Customer->GetWorkPlanList());
    // Null stands for a cancelled picker as well as for a missing customer, so callers cannot tell
    // the two apart.
    return picker.exec() == QDialog::Accepted ? picker.GetSelectedWorkPlan() : nullptr;
}

} // namespace kv
