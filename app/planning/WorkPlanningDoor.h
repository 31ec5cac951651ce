#pragma once
// The work-planning editors as the main window reaches them. The program installs it on the main
// window's doors.

#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TWorkPlanningDoor : public IWorkPlanning {
public:
    // The opener's road: create, mode, load, run; after OK a new plan is added to the customer's
    // list (undoable), then saved, and the model's elements and sums are stored.
    // The work-plan list frame of the "Work Plans" tab, and the customer's plans shown in it.
    TFrameStdList *CreatePlanListFrame(QWidget *Parent) override;
    void LoadWorkPlans(TFrameStdList &Frame, TCustomer *Customer) override;
    bool EditWorkPlan(QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan) override;
    void ShowProgramKeys(QWidget *Owner, TCustomer *Customer) override;
    void ShowWeekPlanning(QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan) override;
    void ShowAreaPlanning(QWidget *Owner, TCustomer *Customer, TWorkPlan *Plan) override;
    bool EditStaff(QWidget *Owner, TCustomer *Customer, TBaseObject *Record, bool Team, TEditNavigation &Navigation) override;
    TWorkPlan *PickWorkPlan(QWidget *Owner, TCustomer *Customer) override;
    bool EditDepartment(QWidget *Owner, TCustomer *Customer, TDepartmentType Kind, TDepartmentList *AddTo,
                        TDepartment *Department, bool AsChild, bool &RecalculationNeeded, TEditNavigation &Navigation) override;
};

} // namespace kv
