#include "domain/timestandards/ServiceInfos.h"

#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"

namespace kv {

KV_IMPLEMENT_CLASS(TFreqRelation, TGridObject, nullptr)
KV_IMPLEMENT_CLASS(TServiceInfo, TFreqRelation, KV_FACTORY(TServiceInfo))

namespace {
bool validType(TObjectType Type)
{
    return Type >= TObjectType::otInventory && Type <= TObjectType::otOutdoor;
}
} // namespace

TObjectBaseSet *TFreqRelation::GetObjectSet(TObjectType Type) const
{
    TBasisSet *set = GetBasisSet();
    return set ? set->GetObjectSetOf(Type) : nullptr;
}

TFreqProfile *TFreqRelation::GetFreqProfile(TObjectType Type) const
{
    if (!validType(Type))
        return nullptr;
    EnsureInit();
    TBaseObject *&ref = m_profiles[std::size_t(Type) - 1];
    if (!ref)
        return nullptr;
    const_cast<TFreqRelation *>(this)->CreateAssociation(FreqProfileClassOf(Type), ref, GetObjectSet(Type));
    return ref && ref->GetOID() >= 0 ? static_cast<TFreqProfile *>(ref) : nullptr;
}

void TFreqRelation::SetFreqProfile(TObjectType Type, TFreqProfile *Value)
{
    if (!validType(Type))
        return;
    Init();
    SetAssociation(m_profiles[std::size_t(Type) - 1], Value);
}

void TFreqRelation::Notification(TBaseObject *Partner, TOperation Operation)
{
    for (std::size_t i = 0; i < m_profiles.size(); ++i)
        if (Partner && Partner == m_profiles[i])
            m_profiles[i] = ChangeAssociation(Partner, Operation, GetObjectSet(TObjectType(i + 1)));
    TGridObject::Notification(Partner, Operation);
}

void TFreqRelation::DropReference(TBaseObject *Partner)
{
    TGridObject::DropReference(Partner);
    for (TBaseObject *&ref : m_profiles)
        if (ref == Partner)
            ref = nullptr;
}

void TFreqRelation::ClearAssociations()
{
    TGridObject::ClearAssociations();
    for (TBaseObject *&ref : m_profiles)
        FreeObject(ref);
}

TBasisSet *TServiceInfo::GetBasisSet() const
{
    TBaseObject *owner = OwnerRef();
    if (!owner || owner->GetOID() < 0)
        return nullptr;
    if (dynamic_cast<TBasisModel *>(owner))
        return dynamic_cast<TBasisSet *>(owner->OwnerRef());
    auto *grid = dynamic_cast<TGridObject *>(owner);
    auto *customer = grid ? dynamic_cast<TCustomer *>(grid->GetCustomer()) : nullptr;
    return customer ? customer->GetBasisSet() : nullptr;
}

} // namespace kv
