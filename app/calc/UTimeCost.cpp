/*
 * Appends records to an owning list and finds one by a linear search on four keys; a record is its
 * own heap object, so its address survives later additions.
 */
#include "app/calc/UTimeCost.h"

namespace kv::calc {

TTimeAndCost *TTimeAndCostList::Add()
{
    m_items.push_back(std::make_unique<TTimeAndCost>());
    return m_items.back().get();
}

TTimeAndCost *TTimeAndCostList::Find(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType,
                                     TPlanType PlanType) const
{
    for (const auto &item : m_items)
        if (item->ObjectType == ObjectType && item->WorkType == WorkType && item->PeriodType == PeriodType &&
            item->PlanType == PlanType)
            return item.get();
    return nullptr;
}

} // namespace kv::calc
