#include "domain/levels/WorkPlans.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Sums.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

#include <cmath>
#include <unordered_map>

namespace kv {

KV_IMPLEMENT_CLASS(TWorkPlan, TRelation, KV_FACTORY(TWorkPlan),
                   kv::Published("UserID", &TWorkPlan::GetUserID, &TWorkPlan::SetUserID),
                   kv::Published("Text", &TWorkPlan::GetText, &TWorkPlan::SetText),
                   kv::Published("ServiceInfo", &TWorkPlan::GetServiceInfo, &TWorkPlan::SetServiceInfo))

namespace {

// The current plan of each customer; a plan leaves it when it is freed.
std::unordered_map<const TBaseObject *, TWorkPlan *> &currentPlans()
{
    static std::unordered_map<const TBaseObject *, TWorkPlan *> plans;
    return plans;
}

int dayOf(TDateTime Date) { return int(std::floor(Date)); }

} // namespace

void TWorkList::Add(std::int32_t LevelOID, TDateTime Date, double Time)
{
    m_entries.push_back({LevelOID, dayOf(Date), Time});
}

double TWorkList::GetTime(const TLevel &Level, TDateTime Date) const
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
    auto &plans = currentPlans();
    for (auto it = plans.begin(); it != plans.end();)
        it = it->second == this ? plans.erase(it) : std::next(it);
}

TTimeCostPTList *TWorkPlan::GetSumTotalList() const
{
    if (!m_sumTotalList)
        m_sumTotalList = MakeOwned<TTimeCostPTList>(const_cast<TWorkPlan *>(this));
    return m_sumTotalList.get();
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

} // namespace kv
