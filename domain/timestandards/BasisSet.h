#pragma once
// Basis sets: the library of time standards a customer works with (one object set per object
// type) and the period profile its model rooms are calculated with.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TObjectBaseSet;
class TPeriodProfile;

class TBasisSet : public TBaseObject {
    KV_CLASS(TBasisSet)
public:
    using TBaseObject::TBaseObject;

    // The object set of an object type (1 … 7), resolved by user ID among all sets; nullptr for
    // another type or when none is set.
    TObjectBaseSet *GetObjectSetOf(TObjectType Type) const;
    void SetObjectSetOf(TObjectType Type, TObjectBaseSet *Value);
    TObjectBaseSet *GetInvObjectSet() const { return GetObjectSetOf(TObjectType::otInventory); }
    TObjectBaseSet *GetFloObjectSet() const { return GetObjectSetOf(TObjectType::otFloor); }
    TObjectBaseSet *GetWalObjectSet() const { return GetObjectSetOf(TObjectType::otWall); }
    TObjectBaseSet *GetCeiObjectSet() const { return GetObjectSetOf(TObjectType::otCeiling); }
    TObjectBaseSet *GetSupObjectSet() const { return GetObjectSetOf(TObjectType::otSuppTime); }
    TObjectBaseSet *GetWinObjectSet() const { return GetObjectSetOf(TObjectType::otWindow); }
    TObjectBaseSet *GetOutObjectSet() const { return GetObjectSetOf(TObjectType::otOutdoor); }
    void SetInvObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otInventory, V); }
    void SetFloObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otFloor, V); }
    void SetWalObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otWall, V); }
    void SetCeiObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otCeiling, V); }
    void SetSupObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otSuppTime, V); }
    void SetWinObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otWindow, V); }
    void SetOutObjectSet(TObjectBaseSet *V) { SetObjectSetOf(TObjectType::otOutdoor, V); }

    // The division of the year into periods (not owned); nullptr when none.
    TPeriodProfile *GetPeriodProfile() const;
    void SetPeriodProfile(TPeriodProfile *Value);

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TBasisSet() override = default;

private:
    mutable std::array<TBaseObject *, 7> m_objectSets{}; // associations, by object type - 1
    TPeriodProfile *m_periodProfile = nullptr;   // linked, not owned
};

} // namespace kv
