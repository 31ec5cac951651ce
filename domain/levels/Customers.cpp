#include "domain/levels/Customers.h"

#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TCustomer, TLevel, KV_FACTORY(TCustomer),
                   kv::Published("BasisSet", &TCustomer::GetBasisSet, &TCustomer::SetBasisSet),
                   kv::Published("ActivePlanType", &TCustomer::GetActivePlanType, &TCustomer::SetActivePlanType),
                   kv::Published("PlanTypeAmountUsed", &TCustomer::GetPlanTypeAmountUsed, &TCustomer::SetPlanTypeAmountUsed))

TBasisSet *TCustomer::GetBasisSet() const
{
    EnsureInit();
    const_cast<TCustomer *>(this)->CreateAssociation(TBasisSet::StaticClassInfo(), m_basisSet, nullptr);
    return m_basisSet && m_basisSet->GetOID() >= 0 ? static_cast<TBasisSet *>(m_basisSet) : nullptr;
}

void TCustomer::SetBasisSet(TBasisSet *Value)
{
    Init();
    SetAssociation(m_basisSet, Value);
}

TPeriodProfile *TCustomer::GetPeriodProfile() const
{
    EnsureInit();
    return m_periodProfile;
}

void TCustomer::SetPeriodProfile(TPeriodProfile *Value)
{
    Init();
    if (Value == m_periodProfile)
        return;
    if (m_periodProfile)
        RemoveFreeNotification(m_periodProfile);
    m_periodProfile = Value;
    if (Value)
        FreeNotification(Value);
    Update();
}

TPlanType TCustomer::GetActivePlanType() const
{
    EnsureInit();
    return m_activePlanType;
}

void TCustomer::SetActivePlanType(TPlanType Value)
{
    Init();
    if (Value == m_activePlanType)
        return;
    m_activePlanType = Value;
    Update();
}

std::int32_t TCustomer::GetPlanTypeAmountUsed() const
{
    EnsureInit();
    return m_planTypeAmountUsed;
}

void TCustomer::SetPlanTypeAmountUsed(std::int32_t Value)
{
    Init();
    if (Value == m_planTypeAmountUsed)
        return;
    m_planTypeAmountUsed = Value;
    Update();
}

bool TCustomer::PlanTypeUsed(TPlanType PlanType) const
{
    return GetPlanTypeAmountUsed() >= int(PlanType) - 1;
}

void TCustomer::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_basisSet)
        m_basisSet = ChangeAssociation(Partner, Operation, nullptr);
    else if (Partner && Partner == m_periodProfile && Operation == TOperation::opRemove)
        m_periodProfile = nullptr;
    TLevel::Notification(Partner, Operation);
}

void TCustomer::DropReference(TBaseObject *Partner)
{
    TLevel::DropReference(Partner);
    if (Partner == m_basisSet)
        m_basisSet = nullptr;
    if (Partner == m_periodProfile)
        m_periodProfile = nullptr;
}

void TCustomer::ClearAssociations()
{
    TLevel::ClearAssociations();
    FreeObject(m_basisSet);
    if (m_periodProfile) {
        RemoveFreeNotification(m_periodProfile);
        m_periodProfile = nullptr;
    }
}

} // namespace kv
