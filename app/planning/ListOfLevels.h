#pragma once
// The working set of the week planning: levels of one work plan (the selected ones, or all of the
// plan), each with a room calculation made on demand, and what the set's levels share: programme
// code, cleaning days, thorough days. The room information of the floor-plan editor uses it for
// its week-planning sums. No widget header.
//
// Ownership: the list owns its items, each item its room calculation; levels and the work plan
// are only referenced and must outlive the list's use.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/rtl/DateUtils.h"

#include <memory>
#include <vector>

namespace kv {
class TLevel;
class TPgmCode;
class TWorkPlan;
namespace calc {
class TCalcRoom;
}
} // namespace kv

namespace kv::planning {

class TListOfLevels;

class TListOfLevelsItem {
public:
    // An item of List, without level and calculation (the list does not take it; see Add).
    explicit TListOfLevelsItem(TListOfLevels &List);
    ~TListOfLevelsItem();

    TLevel *Level = nullptr;
    TListOfLevels &List() const { return *m_list; }
    // The item's room calculation; nullptr until PrepareCalcRoom made it.
    calc::TCalcRoom *CalcRoom() const { return m_calcRoom.get(); }
    // Makes the calculation for the level's customer on first use, then loads the level afresh
    // (without its basis model) for PlanType, recalculating on every change.
    void PrepareCalcRoom(TPlanType PlanType);

private:
    TListOfLevels *m_list;
    std::unique_ptr<calc::TCalcRoom> m_calcRoom;
};

class TListOfLevels {
public:
    TListOfLevels();
    ~TListOfLevels();
    TListOfLevels(const TListOfLevels &) = delete;
    TListOfLevels &operator=(const TListOfLevels &) = delete;

    TPlanType PlanType = TPlanType::ptNoPlanType;
    TPeriodType PeriodType = TPeriodType::ptNone;
    TWorkPlan *GetWorkPlan() const { return m_workPlan; }
    // Binds the plan and takes its plan and period type; none keeps the types of the last plan.
    void SetWorkPlan(TWorkPlan *WorkPlan);

    int Count() const { return int(m_items.size()); }
    TListOfLevelsItem &GetItem(int Index) const { return *m_items[std::size_t(Index)]; }
    // A new item for Level at the end (duplicates are not checked; see Contains).
    TListOfLevelsItem &Add(TLevel *Level);
    // Frees every item and its calculation.
    void Clear() { m_items.clear(); }
    // Some item's level has Level's OID.
    bool Contains(const TLevel &Level) const;

    // The programme code every level's plan of PlanType holds for PeriodType (levels without such
    // a plan passed over); nullptr when they differ, the first level has no plan or the list is
    // empty. The caller owns the result.
    std::unique_ptr<TPgmCode> CommonPgmCode() const;
    // The days, counted from StartDate, that every level with a plan of PlanType has; empty when
    // two differ or no level has such a plan.
    TDays CommonCleaningDays(TDateTime StartDate) const;
    TDays CommonThoFloDays(TDateTime StartDate) const;
    TDays CommonThoInvDays(TDateTime StartDate) const;
    // Largest time of the level in the bound plan's work list first.
    void SortByTime();

private:
    enum class TRow { Cleaning, ThoFlo, ThoInv };
    TDays commonDays(TRow Row, TDateTime StartDate) const;

    TWorkPlan *m_workPlan = nullptr;
    std::vector<std::unique_ptr<TListOfLevelsItem>> m_items;
};

} // namespace kv::planning
