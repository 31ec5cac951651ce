/*
 * Supplies the object-details window with its row editors, two modal pickers and the factor frame.
 * It keeps no state between calls: what a picker finds goes into the caller's vector, and the
 * result says whether anything was picked.
 */
#include "app/recalc/RoomElementParts.h"

#include "app/properties/elements/FrmRoomElementMethod.h"
#include "app/properties/elements/FrmRoomElementObject.h"
#include "app/recalc/FrameFactorInfo.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/masterdata/FrmBasisModels.h"
#include "app/planning/FraWorkPlans.h"
#include "app/planning/FrmWorkPlans.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"

namespace kv {

// The editor's constructor takes the model before the elements and the mode before the editable
// flag, the reverse of the order here; CreateMethodEditor does the same.
std::unique_ptr<calc::IRoomElementObjectEditor> TRoomElementParts::CreateObjectEditor(QWidget *Owner, bool Editable,
                                                                                      int Mode,
                                                                                      calc::TCalcElements &Elements,
                                                                                      calc::TCalcModel &Model)
{
    return std::make_unique<elements::TFrRoomElementObject>(Owner, Model, Elements, Mode, Editable);
}

std::unique_ptr<calc::IRoomElementMethodEditor> TRoomElementParts::CreateMethodEditor(QWidget *Owner, bool Editable,
                                                                                      int Mode,
                                                                                      calc::TCalcElements &Elements,
                                                                                      calc::TCalcModel &Model)
{
    return std::make_unique<elements::TFrRoomElementMethod>(Owner, Model, Elements, Mode, Editable);
}

bool TRoomElementParts::PickBasisModels(QWidget *Owner, TLevelType LevelType, TBasisModelList *List,
                                        std::vector<TBasisModel *> &Picked)
{
    // Cleared before the first early return, so a missing list or a cancelled picker leaves no
    // picks from an earlier call.
    Picked.clear();
    if (!List)
        return false;
    TFormBasisModels picker(Owner);
    picker.SetSelectionMode(true);
    picker.SetLevelTypeFilter(LevelType);
    picker.SetBasisModelList(List);
    if (picker.exec() != QDialog::Accepted)
        return false;
    Picked = picker.GetSelectedBasisModels();
    // Accepting with nothing selected counts as no pick, the same result as cancelling.
    return !Picked.empty();
}

bool TRoomElementParts::PickWorkPlans(QWidget *Owner, calc::TCalcModel &Model, std::vector<TWorkPlan *> &Picked)
{
    Picked.clear();
    // A model of another kind casts to nullptr and so gives no customer; the method then returns
    // false without opening a window.
    auto *planModel = dynamic_cast<calc::TCalcWorkPlan *>(&Model);
    TCustomer *customer = planModel ? planModel->GetCustomer() : nullptr;
    if (!customer)
        return false;
    TFormWorkPlans picker(Owner);
    picker.SetSelectionMode();
    picker.SetOnlyActivePlanType(false);
    picker.SetFilterByPeriodType(false);
    picker.SetWorkPlanList(customer->GetWorkPlanList());
    if (picker.exec() != QDialog::Accepted)
        return false;
    // The first null row ends the loop, while a row that is no work plan is only skipped. With a
    // plan, another object and a plan selected, indexes 0 to 2 are read, 3 gives null, and Picked
    // holds two plans.
    for (int i = 0; TBaseObject *row = picker.FrameWorkPlans->GetSelectedObject(i); ++i)
        if (auto *plan = dynamic_cast<TWorkPlan *>(row))
            Picked.push_back(plan);
    return !Picked.empty();
}

// Returns a raw pointer, unlike the editors' unique_ptr: nothing here deletes the frame, which is
// created with Parent.
calc::IFactorInfoFrame *TRoomElementParts::CreateFactorInfoFrame(QWidget *Parent)
{
    return new TFrameFactorInfo(Parent);
}

} // namespace kv
