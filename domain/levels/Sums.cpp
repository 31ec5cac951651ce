/*
 * Holds time and cost entries that are found by four keys, and adds or subtracts whole lists of
 * them entry by entry. The plain setters of an entry only store; the list is written by Update
 * when the outermost BeginCalc and EndCalc pair closes. A level sum also points to a work plan,
 * and SetWorkPlan keeps that pointer, the loaded work lists of both plans and the level's
 * work-plan list in step. Week plannings hang below a level sum and call Update themselves on each
 * changed value.
 */
#include "domain/levels/Sums.h"

#include "domain/core/AssignChanged.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"

namespace kv {

// The four keys, time and cost are published by name; the area figures are not in this table.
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
KV_IMPLEMENT_CLASS(TBasisModelSum, TTimeCost, KV_FACTORY(TBasisModelSum))
KV_IMPLEMENT_CLASS(TBasisModelSumList, TTimeCostPTList, KV_FACTORY(TBasisModelSumList))
KV_IMPLEMENT_CLASS(TWorkPlanSum, TTimeCost, KV_FACTORY(TWorkPlanSum))
KV_IMPLEMENT_CLASS(TWorkPlanSumList, TTimeCostPTList, KV_FACTORY(TWorkPlanSumList))
KV_IMPLEMENT_CLASS(TWorkPlanTotalSum, TTimeCost, KV_FACTORY(TWorkPlanTotalSum))
KV_IMPLEMENT_CLASS(TWorkPlanTotalSumList, TTimeCostPTList, KV_FACTORY(TWorkPlanTotalSumList))
KV_IMPLEMENT_CLASS(TWorkList, TBaseList, KV_FACTORY(TWorkList))
KV_IMPLEMENT_CLASS(TWeekPlanning, TBaseObject, KV_FACTORY(TWeekPlanning),
                   kv::Published("MultiplyDivide", &TWeekPlanning::GetMultiplyDivide, &TWeekPlanning::SetMultiplyDivide),
                   kv::Published("FreqPeriodType", &TWeekPlanning::GetFreqPeriodType, &TWeekPlanning::SetFreqPeriodType),
                   kv::Published("WeekStartDate", &TWeekPlanning::GetWeekStartDate, &TWeekPlanning::SetWeekStartDate),
                   kv::Published("PlanningCode", &TWeekPlanning::GetPlanningCode, &TWeekPlanning::SetPlanningCode),
                   kv::Published("Time", &TWeekPlanning::GetTime, &TWeekPlanning::SetTime),
                   kv::Published("Cost", &TWeekPlanning::GetCost, &TWeekPlanning::SetCost),
                   kv::Published("Factor", &TWeekPlanning::GetFactor, &TWeekPlanning::SetFactor))
KV_IMPLEMENT_CLASS(TWeekPlanningList, TBaseList, KV_FACTORY(TWeekPlanningList))

double TTimeCost::GetTime() const
{
    EnsureInit();
    return m_time;
}

// Stores without Init or Update, so a caller changing many entries causes no write for each.
// AddSums reads the old value through the getter first, which runs EnsureInit before the new value
// is stored.
void TTimeCost::SetTime(double V) { m_time = V; }

double TTimeCost::GetCost() const
{
    EnsureInit();
    return m_cost;
}

void TTimeCost::SetCost(double V) { m_cost = V; }

double TTimeCost::GetWorkingArea() const { EnsureInit(); return m_workingArea; }
double TTimeCost::GetAvgWorkingArea() const { EnsureInit(); return m_avgWorkingArea; }
double TTimeCost::GetProductionArea() const { EnsureInit(); return m_productionArea; }
double TTimeCost::GetAvgProductionArea() const { EnsureInit(); return m_avgProductionArea; }

// --- TLevelSum -------------------------------------------------------------------------------------

TLevelSum::~TLevelSum() = default;

TWorkPlan *TLevelSum::GetWorkPlan() const
{
    EnsureInit();
    return m_workPlan;
}

int TLevelSum::GetPlanOrder() const
{
    EnsureInit();
    return m_planOrder;
}

// The one place where a plan is registered for free notification. The old plan must be released
// before the pointer is overwritten, or its registration could no longer be found. Null is allowed
// and leaves the sum without a plan.
void TLevelSum::linkWorkPlan(TWorkPlan *Value)
{
    if (m_workPlan)
        RemoveFreeNotification(m_workPlan);
    m_workPlan = Value;
    if (m_workPlan)
        FreeNotification(m_workPlan);
}

// Setting the same plan again leaves its registration as it is.
void TLevelSum::InitWorkPlan(TWorkPlan *Value)
{
    if (m_workPlan != Value)
        linkWorkPlan(Value);
}

// A null Value takes the sum out of its plan. Setting the plan it already has returns early, with
// no list change and no write.
void TLevelSum::SetWorkPlan(TWorkPlan *Value)
{
    Init();
    if (m_workPlan == Value)
        return;
    // This needs the old pointer, so it comes before linkWorkPlan. A work list that is not loaded
    // is left alone, here and for the new plan.
    if (m_workPlan && m_workPlan->GetWorkList()->GetLoaded())
        m_workPlan->GetWorkList()->Remove(this);
    linkWorkPlan(Value);
    // The ItemExists test keeps the sum from entering the same work list twice.
    if (Value && Value->GetWorkList()->GetLoaded() && !Value->GetWorkList()->ItemExists(this))
        Value->GetWorkList()->Add(this, false);
    Update();
    // The level is either the sum's direct owner or the owner of the list that holds the sum. If
    // neither is a TLevel, nobody is told.
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    if (!level && GetOwnerList())
        level = dynamic_cast<TLevel *>(GetOwnerList()->OwnerRef());
    if (level)
        level->GetWorkPlanList()->Change();
}

TWeekPlanningList *TLevelSum::GetWeekPlanningList() const
{
    if (!m_weekPlannings)
        m_weekPlannings = MakeOwned<TWeekPlanningList>(const_cast<TLevelSum *>(this));
    return m_weekPlannings.get();
}

void TLevelSum::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The plan is going away, so the pointer is cleared directly, without deregistering, touching
    // work lists or writing. GetWorkPlan then returns null instead of a dangling pointer.
    if (Operation == TOperation::opRemove && Partner == m_workPlan)
        m_workPlan = nullptr;
    TTimeCost::Notification(Partner, Operation);
}

void TLevelSum::DropReference(TBaseObject *Partner)
{
    if (Partner == m_workPlan)
        m_workPlan = nullptr;
    TTimeCost::DropReference(Partner);
}

// --- TWeekPlanning ---------------------------------------------------------------------------------

#define KV_WEEK_PLANNING_VALUE(Type, Name, Field)                                                  \
    Type TWeekPlanning::Get##Name() const { EnsureInit(); return Field; }                          \
    void TWeekPlanning::Set##Name(Type V)                                                          \
    {                                                                                              \
        Init();                                                                                    \
        if (assignChanged(Field, V))                                                               \
            Update();                                                                              \
    }
// In each setter Init comes before the comparison, so the new value is compared with the
// initialised field. Changing Factor from 0 to 1.5 and then setting 1.5 again calls Update once.
KV_WEEK_PLANNING_VALUE(std::int8_t, MultiplyDivide, m_multiplyDivide)
KV_WEEK_PLANNING_VALUE(TFreqPeriodType, FreqPeriodType, m_freqPeriodType)
KV_WEEK_PLANNING_VALUE(TDateTime, WeekStartDate, m_weekStartDate)
KV_WEEK_PLANNING_VALUE(TDays, PlanningCode, m_planningCode)
KV_WEEK_PLANNING_VALUE(double, Time, m_time)
KV_WEEK_PLANNING_VALUE(double, Cost, m_cost)
KV_WEEK_PLANNING_VALUE(double, Factor, m_factor)
#undef KV_WEEK_PLANNING_VALUE

TTimeCost *TTimeCostPTList::GetSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    // Keys are compared exactly, so ptAllPlanTypes is no wildcard here. If two entries share their
    // keys, the first in the list is used.
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->HasKeys(ot, wt, pt, plan))
            return GetItems(i);
    return nullptr;
}

TTimeCost *TTimeCostPTList::GetOrAddSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    if (TTimeCost *found = GetSum(ot, wt, pt, plan))
        return found;
    // The keys are set before the entry is returned, so the next search with the same keys finds
    // it instead of adding a second one.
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
        // An entry without time is skipped together with its cost.
        if (s->GetTime() <= 0 || (Plan != TPlanType::ptAllPlanTypes && s->GetPlanType() != Plan))
            continue;
        // The entry's own plan type is the key, not Plan, so adding with ptAllPlanTypes still
        // keeps the plan types apart. With 20 minutes here and 30 in Other the entry becomes 50;
        // without a match a new entry takes the 30.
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
        // Uses GetSum, so subtracting does not create entries. One that falls to 0 stays in the
        // list, where AddSums and AnyTime pass over it.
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

// Not the same as a total above 0: entries of 30 and -30 give a total of 0, yet this returns true.
bool TTimeCostPTList::AnyTime()
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetTime() > 0)
            return true;
    return false;
}

namespace {

// An entry counts as trim when its period type maps to any round other than trNone. An unlisted
// Type matches nothing, so the sums and counts built on it are 0.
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

// A null WorkPlan gives 0; without that test it would match the sums that have no plan. For a plan
// with 40 of basis and 15 of trim time, btBasis gives 40, btTrim 15 and btBasisAndTrim 55.
double TLevelSumList::GetBasisTrimTime(const TBaseObject *WorkPlan, TBasisTrimType Type)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum *s = GetItems(i); WorkPlan && s->GetWorkPlan() == WorkPlan && basisTrimMatch(s->GetPeriodType(), Type))
            total += s->GetTime();
    return total;
}

// Applies the same filter as GetBasisTrimTime, and the two must stay alike for number and time to
// describe the same entries. An entry with time 0 is counted too.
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
    // With two nested brackets the count goes 2, 1, 0 and only the second EndCalc writes. An
    // EndCalc without a BeginCalc does nothing, as the first test keeps the count from going below
    // 0.
    if (m_calcCount > 0 && --m_calcCount == 0)
        Update();
}

} // namespace kv
