#include "domain/levels/Sums.h"

#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"

namespace kv {

KV_IMPLEMENT_CLASS(TTimeCost, TBaseObject, KV_FACTORY(TTimeCost),
                   kv::Published("ObjectType", &TTimeCost::GetObjectType, &TTimeCost::SetObjectType),
                   kv::Published("WorkType", &TTimeCost::GetWorkType, &TTimeCost::SetWorkType),
                   kv::Published("PeriodType", &TTimeCost::GetPeriodType, &TTimeCost::SetPeriodType),
                   kv::Published("PlanType", &TTimeCost::GetPlanType, &TTimeCost::SetPlanType),
                   kv::Published("Time", &TTimeCost::GetTime, &TTimeCost::SetTime),
                   kv::Published("Cost", &TTimeCost::GetCost, &TTimeCost::SetCost))
KV_IMPLEMENT_CLASS(TTimeCostPTList, TBaseList, KV_FACTORY(TTimeCostPTList))
KV_IMPLEMENT_CLASS(TDepartmentSum, TTimeCost, KV_FACTORY(TDepartmentSum))
KV_IMPLEMENT_CLASS(TDepartmentSumList, TTimeCostPTList, KV_FACTORY(TDepartmentSumList))
KV_IMPLEMENT_CLASS(TDepartmentTotalSum, TTimeCost, KV_FACTORY(TDepartmentTotalSum))
KV_IMPLEMENT_CLASS(TDepartmentTotalSumList, TTimeCostPTList, KV_FACTORY(TDepartmentTotalSumList))
KV_IMPLEMENT_CLASS(TLevelSum, TTimeCost, KV_FACTORY(TLevelSum))
KV_IMPLEMENT_CLASS(TLevelSumList, TTimeCostPTList, KV_FACTORY(TLevelSumList))
KV_IMPLEMENT_CLASS(TLevelTotalSum, TTimeCost, KV_FACTORY(TLevelTotalSum))
KV_IMPLEMENT_CLASS(TLevelTotalSumList, TTimeCostPTList, KV_FACTORY(TLevelTotalSumList))
KV_IMPLEMENT_CLASS(TWeekPlanning, TBaseObject, KV_FACTORY(TWeekPlanning))

double TTimeCost::GetTime() const
{
    EnsureInit();
    return m_time;
}

void TTimeCost::SetTime(double V) { m_time = V; }

double TTimeCost::GetCost() const
{
    EnsureInit();
    return m_cost;
}

void TTimeCost::SetCost(double V) { m_cost = V; }

TTimeCost *TTimeCostPTList::GetSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->HasKeys(ot, wt, pt, plan))
            return GetItems(i);
    return nullptr;
}

TTimeCost *TTimeCostPTList::GetOrAddSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    if (TTimeCost *found = GetSum(ot, wt, pt, plan))
        return found;
    auto *sum = static_cast<TTimeCost *>(Add());
    sum->SetObjectType(ot);
    sum->SetWorkType(wt);
    sum->SetPeriodType(pt);
    sum->SetPlanType(plan);
    return sum;
}

void TTimeCostPTList::AddSums(TTimeCostPTList &Other, TPlanType Plan)
{
    for (int i = 0, n = Other.GetCount(); i < n; ++i) {
        TTimeCost *s = Other.GetItems(i);
        if (s->GetTime() <= 0 || (Plan != TPlanType::ptAllPlanTypes && s->GetPlanType() != Plan))
            continue;
        TTimeCost *mine = GetOrAddSum(s->GetObjectType(), s->GetWorkType(), s->GetPeriodType(), s->GetPlanType());
        mine->SetTime(mine->GetTime() + s->GetTime());
        mine->SetCost(mine->GetCost() + s->GetCost());
    }
}

void TTimeCostPTList::SubtractSums(TTimeCostPTList &Other, TPlanType Plan)
{
    for (int i = 0, n = Other.GetCount(); i < n; ++i) {
        TTimeCost *s = Other.GetItems(i);
        if (Plan != TPlanType::ptAllPlanTypes && s->GetPlanType() != Plan)
            continue;
        if (TTimeCost *mine = GetSum(s->GetObjectType(), s->GetWorkType(), s->GetPeriodType(), s->GetPlanType())) {
            mine->SetTime(mine->GetTime() - s->GetTime());
            mine->SetCost(mine->GetCost() - s->GetCost());
        }
    }
}

void TTimeCostPTList::BeginCalc(bool) { ++m_calcCount; }

double TTimeCostPTList::GetTotalTime()
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        total += GetItems(i)->GetTime();
    return total;
}

bool TTimeCostPTList::AnyTime()
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetTime() > 0)
            return true;
    return false;
}

void TLevelSum::SetWorkPlan(TBaseObject *Value)
{
    if (m_workPlan == Value)
        return;
    m_workPlan = Value;
    TBaseObject *owner = OwnerRef();
    auto *level = dynamic_cast<TLevel *>(owner);
    if (!level && GetOwnerList())
        level = dynamic_cast<TLevel *>(GetOwnerList()->OwnerRef());
    if (level)
        level->GetWorkPlanList()->Change();
}

namespace {

bool basisTrimMatch(TPeriodType PeriodType, TBasisTrimType Type)
{
    const bool trim = PeriodTypeToTrimRound(PeriodType) != TTrimRoundType::trNone;
    switch (Type) {
    case TBasisTrimType::btBasis: return !trim;
    case TBasisTrimType::btTrim: return trim;
    case TBasisTrimType::btBasisAndTrim: return true;
    default: return false;
    }
}

} // namespace

double TLevelSumList::GetBasisTrimTime(const TBaseObject *WorkPlan, TBasisTrimType Type)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum *s = GetItems(i); WorkPlan && s->GetWorkPlan() == WorkPlan && basisTrimMatch(s->GetPeriodType(), Type))
            total += s->GetTime();
    return total;
}

int TLevelSumList::GetBasisTrimRepresentation(const TBaseObject *WorkPlan, TBasisTrimType Type)
{
    int count = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum *s = GetItems(i); WorkPlan && s->GetWorkPlan() == WorkPlan && basisTrimMatch(s->GetPeriodType(), Type))
            ++count;
    return count;
}

void TTimeCostPTList::EndCalc()
{
    if (m_calcCount > 0 && --m_calcCount == 0)
        Update();
}

} // namespace kv
