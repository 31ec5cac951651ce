/*
 * Resets the cleaning days of a set of levels to their programme keys and, for even planning, then
 * shifts each level's pattern along the cycle. The set is either the caller's or one built from
 * the plan's work list. Even planning keeps one load figure per cycle day, picks the lowest as
 * target and turns the distance from the level's heaviest day into a number of plan-day steps. The
 * reset has to come before the shifts, which start from the key pattern.
 */
#include "app/planning/KeyAndEvenPlanning.h"

#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/ui/Ports.h"

#include <array>

namespace kv::planning {

namespace {

// Index = cycle day; -1 marks a day that is no plan day or lies beyond the cycle.
constexpr int LoadCount = 29;
using TLoads = std::array<double, LoadCount>;

TPlan *PlanOf(const TListOfLevels &Set, const TListOfLevelsItem &Item)
{
    return Item.Level ? Item.Level->GetPlanList()->FindPlan(Set.PlanType) : nullptr;
}

// The set to work on: the given one, or all levels of the plan in Owned.
TListOfLevels &SetOf(TWorkPlan *WorkPlan, TListOfLevels *Levels, std::unique_ptr<TListOfLevels> &Owned)
{
    if (Levels)
        return *Levels;
    // Owned keeps the new list alive for the caller, so it must outlive the returned reference.
    Owned = AllPlanLevels(WorkPlan);
    return *Owned;
}

void ResetToKeys(const TListOfLevels &Set)
{
    for (int i = 0; i < Set.Count(); ++i)
        if (TPlan *plan = PlanOf(Set, Set.GetItem(i)))
            plan->GetCleaningDays()->SetAsPgmKey(plan, Set.PeriodType);
}

bool MayPlan(const TWorkPlan *WorkPlan) { return WorkPlan && TUserRights::MayWrite(TRightArea::raWorkPlanning); }

int CycleDays(const TWorkPlan &WorkPlan)
{
    auto *customer = dynamic_cast<TCustomer *>(WorkPlan.OwnerRef());
    const TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
    // The cap keeps each day index inside TLoads; without a customer or profile the cycle is 0 and
    // the loops over its days do not run.
    return profile ? std::min(profile->PeriodDefDays(), LoadCount) : 0;
}

// The least loaded plan day, the earliest of equals.
int TargetDay(const TLoads &Load, int Cycle)
{
    int t = 0;
    while (t < LoadCount - 1 && Load[std::size_t(t)] == -1)
        ++t;
    // Loads 5, -1, 3, 3 with Cycle 4 start at day 0; day 2 wins with 3 < 5, and day 3 does not
    // replace it because the comparison is strict.
    for (int d = 0; d < Cycle; ++d)
        if (Load[std::size_t(d)] != -1 && Load[std::size_t(d)] < Load[std::size_t(t)])
            t = d;
    return t;
}

// The signed number of plan days from Source to Target.
int PlanDaySteps(const TLoads &Load, int Source, int Target)
{
    // Days strictly between the two that are marked -1 do not count as steps. With days 5 and 6
    // marked, going from 4 to 7 gives 3 - 2 = 1, and from 7 to 4 gives -3 + 2 = -1.
    const int m = Target - Source;
    int offDays = 0;
    for (int d = std::min(Source, Target) + 1; d < std::max(Source, Target); ++d)
        if (Load[std::size_t(d)] == -1)
            ++offDays;
    return m < 0 ? m + offDays : m - offDays;
}

} // namespace

std::unique_ptr<TListOfLevels> AllPlanLevels(TWorkPlan *WorkPlan)
{
    auto set = std::make_unique<TListOfLevels>();
    set->SetWorkPlan(WorkPlan);
    if (!WorkPlan)
        return set;
    TWorkList &work = *WorkPlan->GetWorkList();
    // Several work items can name the same level; without the Contains test even planning would
    // shift that level once per item.
    for (int i = 0, n = work.GetCount(); i < n; ++i)
        if (TLevel *level = work.GetItems(i)->GetLevel(); level && !set->Contains(*level))
            set->Add(level);
    return set;
}

bool KeyPlanning(TWorkPlan *WorkPlan, TListOfLevels *Levels, TDateTime)
{
    if (!MayPlan(WorkPlan))
        return false;
    TBusyCursor busy;
    std::unique_ptr<TListOfLevels> owned;
    ResetToKeys(SetOf(WorkPlan, Levels, owned));
    return true;
}

bool EvenPlanning(TWorkPlan *WorkPlan, TListOfLevels *Levels, TDateTime StartDate)
{
    if (!MayPlan(WorkPlan))
        return false;
    TBusyCursor busy;
    std::unique_ptr<TListOfLevels> owned;
    TListOfLevels &set = SetOf(WorkPlan, Levels, owned);
    const bool selectedOnly = Levels != nullptr;
    // Starting from the keys means that shifts from an earlier run do not add up with the new
    // ones.
    ResetToKeys(set);
    set.SortByTime();

    TWorkList &work = *WorkPlan->GetWorkList();
    const int cycle = CycleDays(*WorkPlan);
    std::array<bool, LoadCount> planDay{};
    for (int d = 0; d < cycle; ++d)
        planDay[std::size_t(d)] = WorkPlan->IsDateInWorkPlan(StartDate + d);
    TLoads load;
    // -1 stays on every day that is no plan day, which is how TargetDay and PlanDaySteps recognise
    // it.
    load.fill(-1);
    if (selectedOnly) {
        // The time outside the set: the set's own shifts leave it as it is, so once is enough.
        for (int d = 0; d < cycle; ++d)
            if (planDay[std::size_t(d)]) {
                double own = 0;
                for (int i = 0; i < set.Count(); ++i)
                    if (set.GetItem(i).Level)
                        own += work.GetTime(*set.GetItem(i).Level, StartDate + d);
                load[std::size_t(d)] = WorkPlan->UsedTimeDate(StartDate + d, true, true) - own;
            }
    } else {
        // A day with less disposable time starts as already loaded.
        const double highest = WorkPlan->HighestDispTime();
        // With a highest disposable time of 8, a day offering 6 starts at a load of 2 and a day
        // offering 8 at 0, so the fuller day is filled first.
        for (int d = 0; d < cycle; ++d)
            if (planDay[std::size_t(d)])
                load[std::size_t(d)] = highest - WorkPlan->DispTime(StartDate + d);
    }

    for (int i = 0; i < set.Count(); ++i) {
        const TListOfLevelsItem &item = set.GetItem(i);
        TPlan *plan = PlanOf(set, item);
        if (!plan)
            continue;
        const int target = TargetDay(load, cycle);
        // The strict comparison keeps the earliest of equally heavy days; a level without time on
        // any plan day keeps day 0 as its source.
        int source = 0;
        double heaviest = 0;
        for (int d = 0; d < cycle; ++d)
            if (planDay[std::size_t(d)])
                if (const double t = work.GetTime(*item.Level, StartDate + d); t > heaviest) {
                    heaviest = t;
                    source = d;
                }
        // The sign carries the direction: negative steps go left with their count negated,
        // positive ones go right, and 0 leaves the pattern alone.
        const int steps = PlanDaySteps(load, source, target);
        TCleaningDays &days = *plan->GetCleaningDays();
        if (steps < 0)
            days.ShiftLeft(set.PeriodType, -steps);
        else if (steps > 0)
            days.ShiftRight(set.PeriodType, steps);
        // The times are read again after the shift, so the load shows the level where it now lies.
        // From loads 0, 0 a level with 3 on day 0 leaves 3, 0, and the next level aims for day 1.
        // For a given set the load stays fixed, so its levels share one target day.
        if (!selectedOnly)
            for (int d = 0; d < cycle; ++d)
                if (planDay[std::size_t(d)])
                    load[std::size_t(d)] += work.GetTime(*item.Level, StartDate + d);
    }
    return true;
}

} // namespace kv::planning
