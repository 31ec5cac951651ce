/*
 * Publishes the fields of a dated time-and-cost record to storage and looks such records up by
 * date. Getters run EnsureInit before reading; setters run Init first, so the new value is
 * compared with the field as Init leaves it. Update follows only when assignChanged reports a
 * difference, so setting a time of 30 to 30 again triggers none.
 */
#include "domain/planning/WorkPlanTimes.h"

#include "domain/core/AssignChanged.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Column positions run from 2 to 6 and must stay distinct. Only Time names a NullAs value, 0.0.
KV_IMPLEMENT_CLASS(TWorkPlanTime, TBaseObject, KV_FACTORY(TWorkPlanTime),
                   kv::Published("Year", &TWorkPlanTime::GetYear, &TWorkPlanTime::SetYear).StoredAs("YearNo")
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(2),
                   kv::Published("Month", &TWorkPlanTime::GetMonth, &TWorkPlanTime::SetMonth).StoredAs("MonthNo")
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(3),
                   kv::Published("Day", &TWorkPlanTime::GetDay, &TWorkPlanTime::SetDay).StoredAs("DayNo")
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(4),
                   kv::Published("Time", &TWorkPlanTime::GetTime, &TWorkPlanTime::SetTime).StoredAs("TimeCmin")
                       .StoredIn(TFieldType::ftFloat).ColumnAt(5).NullAs(0.0),
                   kv::Published("Cost", &TWorkPlanTime::GetCost, &TWorkPlanTime::SetCost)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(6))
KV_IMPLEMENT_CLASS(TWorkPlanTimeList, TBaseList, KV_FACTORY(TWorkPlanTimeList))

#define KV_WORK_PLAN_TIME_VALUE(Type, Name, Field)                                                 \
    Type TWorkPlanTime::Get##Name() const { EnsureInit(); return Field; }                          \
    void TWorkPlanTime::Set##Name(Type V)                                                          \
    {                                                                                              \
        Init();                                                                                    \
        if (assignChanged(Field, V))                                                               \
            Update();                                                                              \
    }
KV_WORK_PLAN_TIME_VALUE(std::int8_t, Year, m_year)
KV_WORK_PLAN_TIME_VALUE(TMonth, Month, m_month)
KV_WORK_PLAN_TIME_VALUE(TDay, Day, m_day)
KV_WORK_PLAN_TIME_VALUE(double, Time, m_time)
KV_WORK_PLAN_TIME_VALUE(double, Cost, m_cost)
#undef KV_WORK_PLAN_TIME_VALUE

TWorkPlanTime *TWorkPlanTimeList::Find(std::int8_t Year, TMonth Month, TDay Day)
{
    // Year 0 and moAll are compared literally, not as wildcards: a search for year 5 passes over a
    // record with year 0, so the every-month record needs its own call with 0 and moAll.
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TWorkPlanTime *t = GetItems(i); t->GetYear() == Year && t->GetMonth() == Month && t->GetDay() == Day)
            return t;
    // An empty list ends here too; no record is created.
    return nullptr;
}

} // namespace kv
