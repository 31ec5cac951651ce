#pragma once
// Time-and-cost records keyed by object type, work type, period type and plan type, which the room
// calculation keeps for the sums it loaded.

#include "domain/vocabulary/DomainEnums.h"

#include <memory>
#include <vector>

namespace kv::calc {

class TTimeAndCost {
public:
    double Time = 0;
    double Cost = 0;
    TObjectType ObjectType = TObjectType::otAllObjects;
    TWorkType WorkType = TWorkType::wtAllTypes;
    TPeriodType PeriodType = TPeriodType::ptNone;
    TPlanType PlanType = TPlanType::ptNoPlanType;
};

// Owning list in insertion order.
class TTimeAndCostList {
public:
    int Count() const { return int(m_items.size()); }
    TTimeAndCost *GetItem(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    TTimeAndCost *Add();
    void Clear() { m_items.clear(); }
    // The first entry with all four keys; nullptr when none.
    TTimeAndCost *Find(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType, TPlanType PlanType) const;

private:
    std::vector<std::unique_ptr<TTimeAndCost>> m_items;
};

} // namespace kv::calc
