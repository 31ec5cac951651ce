#include "app/recalc/EndCalcModel.h"

#include "domain/levels/Customers.h"
#include "domain/levels/TrimRounds.h"
#include "domain/planning/TimeCosts.h"

#include <cmath>

namespace kv::recalc {

using V = TCustomerPlan::TEndCalcValue;

namespace {

const TEndCalcModel::TGroup kNoGroup{};

} // namespace

TEndCalcModel::TEndCalcModel(TCustomer *Customer, TPlanType PlanType) : m_customer(Customer), m_planType(PlanType) {}

int TEndCalcModel::GroupOf(TPeriodType PeriodType)
{
    int period = 0, round = 0;
    if (detail::TrimRoundOf(PeriodType, period, round))
        PeriodType = EnumValue<TPeriodType>(period * 2 - 1);
    return TCustomerPlan::EndCalcGroupOf(PeriodType);
}

TPeriodType TEndCalcModel::MainPeriodType(int Group)
{
    for (TPeriodType type : {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3,
                             TPeriodType::ptPeriodic1, TPeriodType::ptPeriodic2, TPeriodType::ptSpring})
        if (TCustomerPlan::EndCalcGroupOf(type) == Group)
            return type;
    return TPeriodType::ptNone;
}

TCustomerPlan *TEndCalcModel::Plan() const
{
    return m_customer ? m_customer->GetCustomerPlanList()->FindPlan(m_planType) : nullptr;
}

const TEndCalcModel::TGroup &TEndCalcModel::Group(int Group) const
{
    return Group >= 0 && Group < GroupCount ? m_groups[std::size_t(Group)] : kNoGroup;
}

TEndCalcModel::TGroup *TEndCalcModel::group(int Group)
{
    return Group >= 0 && Group < GroupCount ? &m_groups[std::size_t(Group)] : nullptr;
}

double TEndCalcModel::GetAppliedFactor(int Group) const
{
    const TCustomerPlan *plan = Plan();
    if (!plan || plan->GetEndCalcActive(Group) == TEndCalcFactor::ecNone)
        return 1;
    return plan->GetEndCalcFactor(Group);
}

namespace {

TTimeCostPT *totalOf(TCustomer *Customer, int Group, TPlanType PlanType)
{
    const TPeriodType code = TEndCalcModel::MainPeriodType(Group);
    if (!Customer || code == TPeriodType::ptNone)
        return nullptr;
    return Customer->GetSumTotalList()->GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, code, PlanType);
}

} // namespace

double TEndCalcModel::GetBaseTime(int Group) const
{
    const TTimeCostPT *sum = totalOf(m_customer, Group, m_planType);
    if (!sum)
        return 0;
    const double applied = GetAppliedFactor(Group);
    return sum->GetTime() * (applied > 0 ? 1 / applied : applied);
}

double TEndCalcModel::GetBaseProduction(int Group) const
{
    const TTimeCostPT *sum = totalOf(m_customer, Group, m_planType);
    const double applied = GetAppliedFactor(Group);
    return sum && applied > 0 ? sum->GetProductionArea() * applied : 0;
}

double TEndCalcModel::GetBaseAvgProduction(int Group) const
{
    const TTimeCostPT *sum = totalOf(m_customer, Group, m_planType);
    const double applied = GetAppliedFactor(Group);
    return sum && applied > 0 ? sum->GetAvgProductionArea() * applied : 0;
}

void TEndCalcModel::SetFactor(int Group, double Factor, bool Propagate)
{
    TGroup *g = group(Group);
    if (!g)
        return;
    g->Factor = Factor;
    if (!Propagate)
        return;
    // The time in minutes from the base in centiminutes.
    const double time = GetBaseTime(Group) * Factor / 100;
    g->Time = time;
    g->Production = Factor > 0 ? GetBaseProduction(Group) / Factor : 0;
    g->AvgProduction = Factor > 0 ? GetBaseAvgProduction(Group) / Factor : 0;
}

void TEndCalcModel::SetTime(int Group, double Minutes, bool Propagate)
{
    TGroup *g = group(Group);
    if (!g)
        return;
    g->Time = Minutes;
    if (!Propagate)
        return;
    const double base = GetBaseTime(Group);
    SetFactor(Group, base > 0 ? Minutes * 100 / base : 1);
}

void TEndCalcModel::SetProduction(int Group, double Production, bool Propagate)
{
    TGroup *g = group(Group);
    if (!g)
        return;
    g->Production = Production;
    if (Propagate)
        SetFactor(Group, Production > 0 ? GetBaseProduction(Group) / Production : 1);
}

void TEndCalcModel::SetAvgProduction(int Group, double Production, bool Propagate)
{
    TGroup *g = group(Group);
    if (!g)
        return;
    g->AvgProduction = Production;
    if (Propagate)
        SetFactor(Group, Production > 0 ? GetBaseAvgProduction(Group) / Production : 1);
}

void TEndCalcModel::SetMode(int Group, TEndCalcFactor Mode)
{
    if (TGroup *g = group(Group))
        g->Mode = Mode;
}

void TEndCalcModel::SetTimeOrig(int Group, double Minutes)
{
    if (TGroup *g = group(Group))
        g->TimeOrig = Minutes;
}

void TEndCalcModel::Reset()
{
    for (int g = 0; g < GroupCount; ++g) {
        SetMode(g, TEndCalcFactor::ecNone);
        SetFactor(g, 1);
    }
}

void TEndCalcModel::LoadFromPlan()
{
    const TCustomerPlan *plan = Plan();
    for (int g = 0; g < GroupCount; ++g) {
        TGroup &group = m_groups[std::size_t(g)];
        if (plan) {
            group.Time = plan->GetEndCalcValue(g, V::Time);
            group.Production = plan->GetEndCalcValue(g, V::Production);
            group.AvgProduction = plan->GetEndCalcValue(g, V::AvgProduction);
            group.Factor = plan->GetEndCalcValue(g, V::Factor);
            group.TimeOrig = plan->GetEndCalcValue(g, V::TimeOrig);
            group.Mode = plan->GetEndCalcActive(g);
        } else {
            group = TGroup{};
        }
        // Period 1 takes its values anew from its target; the other groups keep theirs as stored.
        const bool propagate = g == 0;
        switch (group.Mode) {
        case TEndCalcFactor::ecNone: SetFactor(g, 1); break;
        case TEndCalcFactor::ecTime: SetTime(g, group.Time, propagate); break;
        case TEndCalcFactor::ecProduction: SetProduction(g, group.Production, propagate); break;
        case TEndCalcFactor::ecFactor: SetFactor(g, group.Factor, propagate); break;
        case TEndCalcFactor::ecAvgProduction: SetAvgProduction(g, group.AvgProduction, propagate); break;
        }
    }
}

void TEndCalcModel::SaveToPlan() const
{
    TCustomerPlan *plan = Plan();
    if (!plan)
        return;
    for (int g = 0; g < GroupCount; ++g) {
        const TGroup &group = m_groups[std::size_t(g)];
        plan->SetEndCalcValue(g, V::Time, group.Time);
        plan->SetEndCalcValue(g, V::Production, group.Production);
        plan->SetEndCalcValue(g, V::AvgProduction, group.AvgProduction);
        plan->SetEndCalcValue(g, V::Factor, group.Factor);
        plan->SetEndCalcActive(g, group.Mode);
    }
}

void TEndCalcModel::ConvertTimeModes() const
{
    TCustomerPlan *plan = Plan();
    if (!plan)
        return;
    for (int g = 0; g < GroupCount; ++g) {
        if (plan->GetEndCalcActive(g) == TEndCalcFactor::ecTime) {
            plan->SetEndCalcValue(g, V::TimeOrig, plan->GetEndCalcValue(g, V::Time));
            plan->SetEndCalcActive(g, TEndCalcFactor::ecFactor);
        } else {
            plan->SetEndCalcValue(g, V::TimeOrig, 0);
        }
    }
}

bool TEndCalcModel::FactorsChanged() const
{
    const TCustomerPlan *plan = Plan();
    if (!plan)
        return false;
    for (int g = 0; g < GroupCount; ++g)
        if (std::abs(m_groups[std::size_t(g)].Factor - plan->GetEndCalcFactor(g)) > 1e-8)
            return true;
    return false;
}

double TEndCalcModel::GridTime(int Group, TObjectType ObjectType, TWorkType WorkType, TPeriodTypes PeriodTypes,
                               bool WithFactor) const
{
    if (!m_customer)
        return 0;
    const double applied = GetAppliedFactor(Group);
    double scale = applied != 0 ? 1 / applied : 0;
    if (WithFactor)
        scale *= this->Group(Group).Factor;
    return m_customer->GetSumTotalList()->GetTimePeriodTypes(ObjectType, WorkType, PeriodTypes, m_planType) * scale;
}

} // namespace kv::recalc
