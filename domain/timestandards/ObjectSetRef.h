#pragma once
// Base of the items that belong to an object set below an object (object methods, object
// frequencies): they find their set by walking up the owner chain (cached until an owner link changes).

#include "domain/core/BaseObjects.h"

namespace kv {

class TObjectBaseSet;

class TObjectsetRef : public TBaseObject {
    KV_CLASS(TObjectsetRef)
public:
    using TBaseObject::TBaseObject;

    // The first object set above this item; nullptr when there is none.
    TObjectBaseSet *GetObjectSet() const;
    // The object class of the set's kind; TInventoryObject for an inventory set or no set at all.
    const TClassInfo &GetObjectClass() const;
    // GetUserID is the base one: lists compare the stored user ID in place.
    const QString *StoredUserID() const override { return &LoadedUserID(); }

protected:
    ~TObjectsetRef() override = default;

private:
    // The last walk's answer, good while no owner link anywhere has changed since.
    mutable TObjectBaseSet *m_set = nullptr;
    mutable TChangeStamp m_setStamp;
};

} // namespace kv
