#pragma once
// Times and costs entered for single days of a work plan, which stand in for the plan's planned
// time and cost on those days.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

// The time and cost entered for one day of a work plan (its owner); year 0 and month moAll
// stand for that day of every month.
class TWorkPlanTime : public TBaseObject {
    KV_CLASS(TWorkPlanTime)
public:
    using TBaseObject::TBaseObject;

    std::int8_t GetYear() const;
    void SetYear(std::int8_t V);
    TMonth GetMonth() const;
    void SetMonth(TMonth V);
    TDay GetDay() const;
    void SetDay(TDay V);
    // Centiminutes.
    double GetTime() const;
    void SetTime(double V);
    double GetCost() const;
    void SetCost(double V);

protected:
    ~TWorkPlanTime() override = default;

private:
    std::int8_t m_year = 0;
    TMonth m_month = TMonth::moNone;
    TDay m_day = TDay::d01;
    double m_time = 0, m_cost = 0;
};

class TWorkPlanTimeList : public TBaseList {
    KV_CLASS(TWorkPlanTimeList)
public:
    using TBaseList::TBaseList;

    TWorkPlanTime *GetItems(int Index) { return static_cast<TWorkPlanTime *>(GetItem(Index)); }
    // The first record in list order with this year, month and day; nullptr when none.
    TWorkPlanTime *Find(std::int8_t Year, TMonth Month, TDay Day);

protected:
    ~TWorkPlanTimeList() override = default;
};

} // namespace kv
