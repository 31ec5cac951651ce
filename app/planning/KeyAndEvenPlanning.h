#pragma once
// The two planning commands of the week planning over a work plan's levels: key planning puts
// every level's cleaning and thorough days back to its programme key; even planning does the same
// and then turns each level's pattern along the cycle so that the work spreads over the plan's
// days, largest levels first, each with its heaviest day on the day least loaded so far. Both
// change the stored cleaning days of the levels' plans and need the write right on work planning.
// No widget header.

#include "app/planning/ListOfLevels.h"

namespace kv::planning {

// A new list bound to WorkPlan with each distinct level of its work list once, in work-list
// order; empty without a plan. The caller owns it.
std::unique_ptr<TListOfLevels> AllPlanLevels(TWorkPlan *WorkPlan);

// Levels nullptr: every level of the plan (AllPlanLevels); otherwise those of the set. StartDate
// is the Monday the planning's cycle starts on. Levels without a plan of the work plan's plan type
// are passed over. False, and nothing written, without the write right or a work plan.
bool KeyPlanning(TWorkPlan *WorkPlan, TListOfLevels *Levels, TDateTime StartDate);
// Given a set, the load of a day is the plan's time outside the set; for all levels it is what
// the levels placed before left on the day, on top of the day's missing disposable time. A given
// set is sorted by time.
bool EvenPlanning(TWorkPlan *WorkPlan, TListOfLevels *Levels, TDateTime StartDate);

} // namespace kv::planning
