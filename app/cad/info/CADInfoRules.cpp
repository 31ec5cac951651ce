/*
 * Turns the marked drawing items into rooms, reads a room's figures and work plans out of its sum
 * list, and moves cleaning days for a chosen plan. Figures and assigned plans are looked up under
 * the customer's active plan type, whereas a shift uses the plan type and period of the work plan
 * it is given. Nothing is kept here between calls: each function works on the levels, customer or
 * plan passed in, and returned pointers stay owned elsewhere.
 */
#include "app/cad/info/CADInfoRules.h"

#include "app/planning/ListOfLevels.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/CleaningDays.h"

#include <algorithm>

namespace kv {

std::vector<TLevel *> CAD_InfoMarkedRooms(const std::vector<TCAD_SelectionEntry> &Marked)
{
    std::vector<TLevel *> rooms;
    for (const TCAD_SelectionEntry &entry : Marked) {
        const bool roomKind = entry.Kind == TCAD_ObjType::otWalls || entry.Kind == TCAD_ObjType::otTextGroup
            || entry.Kind == TCAD_ObjType::otTexts;
        // Entries without a level are dropped too. Walls and a text of room A followed by walls of
        // room B give {A, B}: the text finds A already present.
        if (roomKind && entry.Level && std::find(rooms.begin(), rooms.end(), entry.Level) == rooms.end())
            rooms.push_back(entry.Level);
    }
    return rooms;
}

TCAD_InfoFigure CAD_InfoRoomFigure(TLevel *Room, TCustomer *Customer, TPeriodType PeriodType)
{
    if (!Room || !Customer)
        return {};
    TLevelSumList *sums = Room->GetSumList();
    const TTimeCostPT *sum = sums ? sums->GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, PeriodType,
                                                 Customer->GetActivePlanType())
                                  : nullptr;
    return sum ? TCAD_InfoFigure{sum->GetTime(), sum->GetCost()} : TCAD_InfoFigure{};
}

std::vector<TCAD_AssignedPlan> CAD_InfoAssignedPlans(TLevel *Room, TCustomer *Customer)
{
    std::vector<TCAD_AssignedPlan> plans;
    TLevelSumList *sums = Room && Customer ? Room->GetSumList() : nullptr;
    if (!sums)
        return plans;
    const TPlanType planType = Customer->GetActivePlanType();
    // The three loops count through the enum values, so each range relies on its enumerators
    // staying consecutive and in this order; the nesting also fixes the order of the result.
    for (int p = int(TPeriodType::ptPeriod1); p <= int(TPeriodType::ptSpring); ++p)
        for (int w = int(TWorkType::wtCleaning); w <= int(TWorkType::wtOtherWorkType3); ++w)
            for (int o = int(TObjectType::otInventory); o <= int(TObjectType::otOutdoor); ++o) {
                if (!TSFObjFuncs::ObjectTypeHasWorkType(o, w))
                    continue;
                // A sum that is not a TLevelSum becomes nullptr here and is skipped like a missing
                // one.
                auto *sum = dynamic_cast<TLevelSum *>(sums->GetSum(TObjectType(o), TWorkType(w), TPeriodType(p), planType));
                TWorkPlan *plan = sum ? sum->GetWorkPlan() : nullptr;
                // OID -1 marks a plan that has not been stored.
                if (!plan || plan->GetOID() == -1)
                    continue;
                const bool listed = std::any_of(plans.begin(), plans.end(),
                                                [plan](const TCAD_AssignedPlan &a) { return a.Plan == plan; });
                // The first hit fixes the period: a plan used in period 1 and period 2 is listed
                // with period 1.
                if (!listed)
                    plans.push_back({plan, TPeriodType(p)});
            }
    return plans;
}

bool CAD_InfoPlanOffered(const TWorkPlan &Plan)
{
    const TPeriodType p = Plan.GetPeriodType();
    return p != TPeriodType::ptPeriodic1 && p != TPeriodType::ptPeriodic2 && p != TPeriodType::ptSpring;
}

int CAD_InfoShiftDays(const planning::TListOfLevels &Levels, const TWorkPlan &Plan, TCAD_DayShift Shift)
{
    // The buttons' enabled state is not enough: the right may have changed since they were drawn.
    if (!TUserRights::MayWrite(TRightArea::raWorkPlanning))
        return 0;
    const TPeriodType period = Plan.GetPeriodType();
    int shifted = 0;
    for (int i = 0; i < Levels.Count(); ++i) {
        TLevel *level = Levels.GetItem(i).Level;
        if (!level || level->LockStateSelfOrParent())
            continue;
        TPlan *plan = level->GetPlanList() ? level->GetPlanList()->FindPlan(Plan.GetPlanType()) : nullptr;
        TCleaningDays *days = plan ? plan->GetCleaningDays() : nullptr;
        if (!days)
            continue;
        switch (Shift) {
        case TCAD_DayShift::Left: days->ShiftLeft(period, 1); break;
        case TCAD_DayShift::Right: days->ShiftRight(period, 1); break;
        case TCAD_DayShift::LeftFloor: days->ShiftLeftThoFlo(period, 1); break;
        case TCAD_DayShift::RightFloor: days->ShiftRightThoFlo(period, 1); break;
        case TCAD_DayShift::LeftInventory: days->ShiftLeftThoInv(period, 1); break;
        case TCAD_DayShift::RightInventory: days->ShiftRightThoInv(period, 1); break;
        case TCAD_DayShift::LeftThorough: days->ShiftLeftTho(period, 1); break;
        case TCAD_DayShift::RightThorough: days->ShiftRightTho(period, 1); break;
        }
        // Counts the level once its days object has been told to shift, without checking whether a
        // day really moved.
        ++shifted;
    }
    return shifted;
}

} // namespace kv
