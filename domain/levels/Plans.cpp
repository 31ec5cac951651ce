#include "domain/levels/Plans.h"

#include "domain/levels/Customers.h"

namespace kv {

KV_IMPLEMENT_CLASS(TPlan, TRelation, KV_FACTORY(TPlan),
                   kv::Published("PlanType", &TPlan::GetPlanType, &TPlan::SetPlanType),
                   kv::Published("InActive", &TPlan::GetInActive, &TPlan::SetInActive))
KV_IMPLEMENT_CLASS(TPlanList, TBaseList, KV_FACTORY(TPlanList))
KV_IMPLEMENT_CLASS(TCustomerPlan, TBaseObject, KV_FACTORY(TCustomerPlan),
                   kv::Published("PlanType", &TCustomerPlan::GetPlanType, &TCustomerPlan::SetPlanType),
                   kv::Published("NeedsRecalc", &TCustomerPlan::GetNeedsRecalc, &TCustomerPlan::SetNeedsRecalc),
#define KV_ENDCALC_PROPS(Name)                                                                     \
    kv::Published("EndCalc" #Name "Active", &TCustomerPlan::GetEndCalc##Name##Active,              \
                  &TCustomerPlan::SetEndCalc##Name##Active),                                       \
        kv::Published("EndCalc" #Name "Factor", &TCustomerPlan::GetEndCalc##Name##Factor,          \
                      &TCustomerPlan::SetEndCalc##Name##Factor)
                   KV_ENDCALC_PROPS(P1), KV_ENDCALC_PROPS(P2), KV_ENDCALC_PROPS(P3), KV_ENDCALC_PROPS(Pc1),
                   KV_ENDCALC_PROPS(Pc2), KV_ENDCALC_PROPS(Sp))
#undef KV_ENDCALC_PROPS
KV_IMPLEMENT_CLASS(TCustomerPlanList, TBaseList, KV_FACTORY(TCustomerPlanList))

TPlanType TPlan::GetPlanType() const { EnsureInit(); return m_planType; }

void TPlan::SetPlanType(TPlanType Value)
{
    Init();
    if (m_planType == Value)
        return;
    m_planType = Value;
    Update();
}

bool TPlan::GetInActive() const { EnsureInit(); return m_inActive; }

void TPlan::SetInActive(bool Value)
{
    Init();
    if (m_inActive == Value)
        return;
    m_inActive = Value;
    Update();
}

TPlan *TPlanList::FindPlan(TPlanType PlanType)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetPlanType() == PlanType)
            return GetItems(i);
    return nullptr;
}

TPlan *TPlanList::addPlan(TPlanType PlanType)
{
    auto *plan = static_cast<TPlan *>(Add());
    plan->SetPlanType(PlanType);
    return plan;
}

TPlan *TPlanList::GetActivePlan()
{
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    const TPlanType active = level ? level->GetActivePlanType() : TPlanType::ptNoPlanType;
    if (TPlan *found = FindPlan(active))
        return found;
    return addPlan(active);
}

TPlan *TPlanList::GetPlan(TPlanType PlanType)
{
    if (TPlan *found = FindPlan(PlanType))
        return found;
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    if (!customer || !customer->PlanTypeUsed(PlanType))
        return nullptr;
    return addPlan(PlanType);
}

TPlanType TCustomerPlan::GetPlanType() const { EnsureInit(); return m_planType; }

void TCustomerPlan::SetPlanType(TPlanType Value)
{
    Init();
    if (m_planType == Value)
        return;
    m_planType = Value;
    Update();
}

bool TCustomerPlan::GetNeedsRecalc() const { EnsureInit(); return m_needsRecalc; }

void TCustomerPlan::SetNeedsRecalc(bool Value)
{
    Init();
    if (m_needsRecalc == Value)
        return;
    m_needsRecalc = Value;
    Update();
}

TEndCalcFactor TCustomerPlan::GetEndCalcActive(int Group) const
{
    EnsureInit();
    return m_endCalcActive.at(std::size_t(Group));
}

void TCustomerPlan::SetEndCalcActive(int Group, TEndCalcFactor Value)
{
    Init();
    TEndCalcFactor &field = m_endCalcActive.at(std::size_t(Group));
    if (field == Value)
        return;
    field = Value;
    Update();
}

double TCustomerPlan::GetEndCalcFactor(int Group) const
{
    EnsureInit();
    return m_endCalcFactor.at(std::size_t(Group));
}

void TCustomerPlan::SetEndCalcFactor(int Group, double Value)
{
    Init();
    double &field = m_endCalcFactor.at(std::size_t(Group));
    if (field == Value)
        return;
    field = Value;
    Update();
}

void TCustomerPlan::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TCustomerPlan *>(Source)) {
        SetPlanType(src->GetPlanType());
        SetNeedsRecalc(src->GetNeedsRecalc());
        for (int g = 0; g < EndCalcGroupCount; ++g) {
            SetEndCalcActive(g, src->GetEndCalcActive(g));
            SetEndCalcFactor(g, src->GetEndCalcFactor(g));
        }
    }
    TBaseObject::AssignTo(Source);
}

TCustomerPlan *TCustomerPlanList::FindPlan(TPlanType PlanType)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetPlanType() == PlanType)
            return GetItems(i);
    return nullptr;
}

TCustomerPlan *TCustomerPlanList::GetActivePlan()
{
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());
    const TPlanType active = customer ? customer->GetActivePlanType() : TPlanType::ptPlanType0;
    if (TCustomerPlan *found = FindPlan(active))
        return found;
    auto *plan = static_cast<TCustomerPlan *>(Add());
    plan->SetPlanType(active);
    return plan;
}

} // namespace kv
