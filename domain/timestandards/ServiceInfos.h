#pragma once
// Service information: the frequency profile a level, a plan or a model room uses for each object
// type. A relation line finds the frequency of its object method through it.

#include "domain/core/GridObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TBasisSet;
class TFreqProfile;
class TObjectBaseSet;

// The seven frequency-profile choices, one per object type.
class TFreqRelation : public TGridObject {
    KV_CLASS(TFreqRelation)
public:
    using TGridObject::TGridObject;

    // The profile of an object type (1 … 7), resolved by user ID in the object set of that type;
    // nullptr for otAllObjects or when none is chosen.
    TFreqProfile *GetFreqProfile(TObjectType Type) const;
    void SetFreqProfile(TObjectType Type, TFreqProfile *Value);

    // The basis set whose object sets scope the profiles; nullptr when none.
    virtual TBasisSet *GetBasisSet() const = 0;
    TObjectBaseSet *GetObjectSet(TObjectType Type) const;

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TFreqRelation() override = default;

private:
    mutable std::array<TBaseObject *, 7> m_profiles{}; // associations, by object type - 1
};

// The service record of a level, a relation or a model room (owned by it as an aggregate).
class TServiceInfo : public TFreqRelation {
    KV_CLASS(TServiceInfo)
public:
    using TFreqRelation::TFreqRelation;

    // The model room's basis set for a model room owner, else the basis set of the owner's
    // customer; nullptr without owner or with a negative owner OID.
    TBasisSet *GetBasisSet() const override;

protected:
    ~TServiceInfo() override = default;
};

} // namespace kv
