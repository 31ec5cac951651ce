#pragma once
// The work plans a level's sums are assigned to: a counted set, rebuilt lazily from the sums
// whenever a sum's work plan changes. The level asks it which plans, leaders and teams it uses.
//
// OWNERSHIP: the level owns its list (made on first use); the list owns its entries; the work
// plans belong to the customer.

#include "domain/core/BaseObjects.h"
#include "platform/rtl/DateUtils.h"

#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TLevel;

// "Now" of the planned times per day of levels and work plans; an empty function restores the
// local time.
void SetWorkPlanTimeClock(std::function<TDateTime()> Clock);
TDateTime WorkPlanTimeNow();

struct TLevelWorkPlan {
    TBaseObject *WorkPlan = nullptr; // not owned
    int Count = 1;                   // how many of the level's sums point to the plan
};

class TLevelWorkPlanList {
public:
    explicit TLevelWorkPlanList(TLevel *Level) : m_level(Level) {}

    // Builds the list once from the level's sums (until the next Clear).
    void Init();
    int GetCount();
    TBaseObject *GetItems(int Index);
    // -1 for nullptr, a plan with a negative OID or a plan already listed (its count is raised);
    // else the index of the new entry (the level is written).
    int Add(TBaseObject *WorkPlan);
    // Only on a built list holding WorkPlan: lowers its count, removing the entry at 0.
    void Remove(TBaseObject *WorkPlan);
    // A sum's work plan changed: the list is rebuilt on next use (not while it builds).
    void Change();
    void Clear();
    bool Initialized() const { return m_initialized; }
    // The entry of WorkPlan / of the first plan with that assistant or leader; nullptr.
    TLevelWorkPlan *Exists(const TBaseObject *WorkPlan);
    TLevelWorkPlan *ExistsAssistant(const TBaseObject *Person);
    TLevelWorkPlan *ExistsSupervisor(const TBaseObject *Person);
    // The team of the first plan whose team has Team's OID; nullptr.
    TBaseObject *ExistsTeam(const TBaseObject *Team);
    // Init, then the position as found above; -1 when none.
    int IndexOf(const TBaseObject *WorkPlan);
    int IndexOfAssistant(const TBaseObject *Person);
    int IndexOfSupervisor(const TBaseObject *Person);
    int IndexOfTeam(const TBaseObject *Team);
    // Every listed plan's totals take the level's own sums in (out); with Recalc each total list
    // ends (begins) a calculation.
    void AddTotals(bool Recalc);
    void SubtractTotals(bool Recalc);
    void UpdateOwner();

private:
    template <typename Match> int find(Match M);

    TLevel *m_level;
    std::vector<TLevelWorkPlan> m_entries;
    bool m_initialized = false;
    bool m_building = false;
};

} // namespace kv
