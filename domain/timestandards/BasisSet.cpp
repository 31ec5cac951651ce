#include "domain/timestandards/BasisSet.h"

#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"

namespace kv {

KV_IMPLEMENT_CLASS(TBasisSet, TBaseObject, KV_FACTORY(TBasisSet),
                   kv::Published("Comment", &TBasisSet::GetComment, &TBasisSet::SetComment),
                   kv::Published("UserID", &TBasisSet::GetUserID, &TBasisSet::SetUserID),
                   kv::Published("Text", &TBasisSet::GetText, &TBasisSet::SetText),
                   kv::Published("CeiObjectSet", &TBasisSet::GetCeiObjectSet, &TBasisSet::SetCeiObjectSet),
                   kv::Published("FloObjectSet", &TBasisSet::GetFloObjectSet, &TBasisSet::SetFloObjectSet),
                   kv::Published("InvObjectSet", &TBasisSet::GetInvObjectSet, &TBasisSet::SetInvObjectSet),
                   kv::Published("OutObjectSet", &TBasisSet::GetOutObjectSet, &TBasisSet::SetOutObjectSet),
                   kv::Published("SupObjectSet", &TBasisSet::GetSupObjectSet, &TBasisSet::SetSupObjectSet),
                   kv::Published("WalObjectSet", &TBasisSet::GetWalObjectSet, &TBasisSet::SetWalObjectSet),
                   kv::Published("WinObjectSet", &TBasisSet::GetWinObjectSet, &TBasisSet::SetWinObjectSet))

namespace {
const TClassInfo &setClassOf(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otFloor: return TFloorObjectSet::StaticClassInfo();
    case TObjectType::otWall: return TWallObjectSet::StaticClassInfo();
    case TObjectType::otCeiling: return TCeilingObjectSet::StaticClassInfo();
    case TObjectType::otSuppTime: return TSuppTimeObjectSet::StaticClassInfo();
    case TObjectType::otWindow: return TWindowObjectSet::StaticClassInfo();
    case TObjectType::otOutdoor: return TOutdoorObjectSet::StaticClassInfo();
    default: return TInventoryObjectSet::StaticClassInfo();
    }
}
bool validType(TObjectType Type)
{
    return Type >= TObjectType::otInventory && Type <= TObjectType::otOutdoor;
}
} // namespace

TObjectBaseSet *TBasisSet::GetObjectSetOf(TObjectType Type) const
{
    if (!validType(Type))
        return nullptr;
    EnsureInit();
    TBaseObject *&ref = m_objectSets[std::size_t(Type) - 1];
    if (!ref)
        return nullptr;
    const_cast<TBasisSet *>(this)->CreateAssociation(setClassOf(Type), ref, nullptr);
    return ref && ref->GetOID() >= 0 ? static_cast<TObjectBaseSet *>(ref) : nullptr;
}

void TBasisSet::SetObjectSetOf(TObjectType Type, TObjectBaseSet *Value)
{
    if (!validType(Type))
        return;
    Init();
    SetAssociation(m_objectSets[std::size_t(Type) - 1], Value);
}

TPeriodProfile *TBasisSet::GetPeriodProfile() const
{
    EnsureInit();
    return m_periodProfile;
}

void TBasisSet::SetPeriodProfile(TPeriodProfile *Value)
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

void TBasisSet::Notification(TBaseObject *Partner, TOperation Operation)
{
    for (TBaseObject *&ref : m_objectSets)
        if (Partner && Partner == ref)
            ref = ChangeAssociation(Partner, Operation, nullptr);
    if (Partner && Partner == m_periodProfile && Operation == TOperation::opRemove)
        m_periodProfile = nullptr;
    TBaseObject::Notification(Partner, Operation);
}

void TBasisSet::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    for (TBaseObject *&ref : m_objectSets)
        if (ref == Partner)
            ref = nullptr;
    if (Partner == m_periodProfile)
        m_periodProfile = nullptr;
}

void TBasisSet::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    for (TBaseObject *&ref : m_objectSets)
        FreeObject(ref);
    if (m_periodProfile) {
        RemoveFreeNotification(m_periodProfile);
        m_periodProfile = nullptr;
    }
}

} // namespace kv
