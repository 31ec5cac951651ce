#include "domain/levels/WorkPlans.h"

#include "domain/core/AssignChanged.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

#include <cmath>
#include <unordered_map>

namespace kv {

KV_IMPLEMENT_CLASS(TWorkPlan, TRelation, KV_FACTORY(TWorkPlan),
                   kv::Published("UserID", &TWorkPlan::GetUserID, &TWorkPlan::SetUserID),
                   kv::Published("Text", &TWorkPlan::GetText, &TWorkPlan::SetText),
                   kv::Published("ServiceInfo", &TWorkPlan::GetServiceInfo, &TWorkPlan::SetServiceInfo))
KV_IMPLEMENT_CLASS(TWorkPlanList, TBaseList, KV_FACTORY(TWorkPlanList))
KV_IMPLEMENT_CLASS(TWorkPlanTime, TBaseObject, KV_FACTORY(TWorkPlanTime),
                   kv::Published("Year", &TWorkPlanTime::GetYear, &TWorkPlanTime::SetYear),
                   kv::Published("Month", &TWorkPlanTime::GetMonth, &TWorkPlanTime::SetMonth),
                   kv::Published("Day", &TWorkPlanTime::GetDay, &TWorkPlanTime::SetDay),
                   kv::Published("Time", &TWorkPlanTime::GetTime, &TWorkPlanTime::SetTime),
                   kv::Published("Cost", &TWorkPlanTime::GetCost, &TWorkPlanTime::SetCost))
KV_IMPLEMENT_CLASS(TWorkPlanTimeList, TBaseList, KV_FACTORY(TWorkPlanTimeList))

namespace {

// The current plan of each customer; a plan leaves it when it is freed.
std::unordered_map<const TBaseObject *, TWorkPlan *> &currentPlans()
{
    static std::unordered_map<const TBaseObject *, TWorkPlan *> plans;
    return plans;
}

int dayOf(TDateTime Date) { return int(std::floor(Date)); }

} // namespace

void TWorkPlanDayTimes::Add(std::int32_t LevelOID, TDateTime Date, double Time)
{
    m_entries.push_back({LevelOID, dayOf(Date), Time});
}

double TWorkPlanDayTimes::GetTime(const TLevel &Level, TDateTime Date) const
{
    const int day = dayOf(Date);
    double total = 0;
    for (const TEntry &e : m_entries)
        if (e.LevelOID == Level.GetOID() && e.Day == day)
            total += e.Time;
    return total;
}

TWorkPlan::TWorkPlan(TBaseObject *AOwner, std::int32_t AOID)
    : TRelation(AOwner, AOID), m_objectWorkType(std::make_unique<ObjectWorkTypes::TObjectWorkType>(this))
{
}

TWorkPlan::~TWorkPlan()
{
    for (TBaseObject **r : {&m_isoInfo, &m_doStdOnTrimRounds, &m_costInfo})
        FreeObject(*r);
    auto &plans = currentPlans();
    for (auto it = plans.begin(); it != plans.end();)
        it = it->second == this ? plans.erase(it) : std::next(it);
}

#define KV_WORK_PLAN_RECORD(Class, Name, Field)                                                    \
    Class *TWorkPlan::Get##Name() const                                                            \
    {                                                                                              \
        const_cast<TWorkPlan *>(this)->CreateAggregation(Class::StaticClassInfo(), Field, true);  \
        return static_cast<Class *>(Field);                                                        \
    }                                                                                              \
    void TWorkPlan::Set##Name(Class *Value) { SetAggregation(Field, Value); }
KV_WORK_PLAN_RECORD(TISOInfo, ISOInfo, m_isoInfo)
KV_WORK_PLAN_RECORD(TTrimInfoWP, DoStdOnTrimRounds, m_doStdOnTrimRounds)
KV_WORK_PLAN_RECORD(ObjectWorkTypes::TCostInfo, CostInfo, m_costInfo)
#undef KV_WORK_PLAN_RECORD

void TWorkPlan::forgetSum(TBaseObject *Partner)
{
    if (m_workList && m_workList->ItemExists(Partner))
        m_workList->Remove(Partner);
}

void TWorkPlan::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Operation == TOperation::opRemove)
        forgetSum(Partner);
    if (Partner)
        for (TBaseObject **r : {&m_isoInfo, &m_doStdOnTrimRounds, &m_costInfo})
            if (*r == Partner) {
                *r = ChangeAggregation(Partner, Operation, this);
                break;
            }
    TRelation::Notification(Partner, Operation);
}

void TWorkPlan::DropReference(TBaseObject *Partner)
{
    TRelation::DropReference(Partner);
    forgetSum(Partner);
    for (TBaseObject **r : {&m_isoInfo, &m_doStdOnTrimRounds, &m_costInfo})
        if (*r == Partner)
            *r = nullptr;
}

void TWorkPlan::ClearAssociations()
{
    TRelation::ClearAssociations();
    for (TBaseObject **r : {&m_isoInfo, &m_doStdOnTrimRounds, &m_costInfo})
        FreeObject(*r);
}

TWorkList *TWorkPlan::GetWorkList() const
{
    if (!m_workList)
        m_workList = MakeOwned<TWorkList>(const_cast<TWorkPlan *>(this));
    return m_workList.get();
}

TWorkPlanSumList *TWorkPlan::GetSumList() const
{
    return static_cast<TWorkPlanSumList *>(GetSums());
}

TTimeCostPTList *TWorkPlan::GetSumTotalList() const
{
    return static_cast<TTimeCostPTList *>(GetTotalSums());
}

TOwned<TTimeCostList> TWorkPlan::InitSums()
{
    return MakeOwned<TWorkPlanSumList>(this);
}

TOwned<TTimeCostList> TWorkPlan::InitTotalSums()
{
    return MakeOwned<TTimeCostPTList>(this);
}

bool TWorkPlan::IsDateInWorkPlan(TDateTime Date) const
{
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());
    TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
    return profile && profile->DateBelongToPeriod(Date) == m_periodType;
}

TWorkPlan *TWorkPlan::GetForceSetWPRelation(const TBaseObject *Customer)
{
    const auto it = currentPlans().find(Customer);
    return it == currentPlans().end() ? nullptr : it->second;
}

void TWorkPlan::ForceSetWPRelation()
{
    if (OwnerRef())
        currentPlans()[OwnerRef()] = this;
}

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

} // namespace kv
