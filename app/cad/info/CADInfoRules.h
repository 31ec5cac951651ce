#pragma once
// What the room information window shows and does, free of widgets: the rooms of the marked
// drawing items, a room's figures per period and its assigned work plans, which plans the plan box
// offers, and the cleaning-day shifts on the rooms of a work plan.

#include "app/cad/engine/EngineState.h"
#include "domain/vocabulary/DomainEnums.h"

#include <vector>

namespace kv {
class TCustomer;
class TLevel;
class TWorkPlan;
namespace planning {
class TListOfLevels;
}

// The levels of the marked walls, text groups and texts, each once, in marking order.
std::vector<TLevel *> CAD_InfoMarkedRooms(const std::vector<TCAD_SelectionEntry> &Marked);

// A room's time and cost of one period for all objects and work types of the customer's active
// plan type; 0 without room, customer or sum.
struct TCAD_InfoFigure {
    double Time = 0;
    double Cost = 0;
};
TCAD_InfoFigure CAD_InfoRoomFigure(TLevel *Room, TCustomer *Customer, TPeriodType PeriodType);

// A work plan found in a room's sums and the period it was found in first.
struct TCAD_AssignedPlan {
    TWorkPlan *Plan = nullptr;
    TPeriodType PeriodType = TPeriodType::ptNone;
};
// The stored work plans of the room's sums (active plan type), each once, by period 1 to spring,
// then work type, then object type; empty without room or customer.
std::vector<TCAD_AssignedPlan> CAD_InfoAssignedPlans(TLevel *Room, TCustomer *Customer);

// The plan box offers every plan but the periodic and spring ones.
bool CAD_InfoPlanOffered(const TWorkPlan &Plan);

// The eight cleaning-day shifts.
enum class TCAD_DayShift {
    Left, Right, LeftFloor, RightFloor, LeftInventory, RightInventory, LeftThorough, RightThorough
};
// Applies Shift by one step to the cleaning days of every listed level's plan of Plan's plan type,
// in Plan's period type. Levels locked themselves or through a parent, and levels without such a
// plan, are passed over; nothing at all without the right to write work planning. Returns the
// number of levels shifted.
int CAD_InfoShiftDays(const planning::TListOfLevels &Levels, const TWorkPlan &Plan, TCAD_DayShift Shift);

} // namespace kv
