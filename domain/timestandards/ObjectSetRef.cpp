#include "domain/timestandards/ObjectSetRef.h"

#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

namespace kv {

KV_IMPLEMENT_CLASS(TObjectsetRef, TBaseObject, nullptr)

TObjectBaseSet *TObjectsetRef::GetObjectSet() const
{
    for (TBaseObject *o = GetOwner(); o; o = o->GetOwner())
        if (auto *set = dynamic_cast<TObjectBaseSet *>(o))
            return set;
    return nullptr;
}

const TClassInfo &TObjectsetRef::GetObjectClass() const
{
    const TObjectBaseSet *set = GetObjectSet();
    switch (set ? set->GetObjectType() : TObjectType::otInventory) {
    case TObjectType::otFloor: return TFloorObject::StaticClassInfo();
    case TObjectType::otWall: return TWallObject::StaticClassInfo();
    case TObjectType::otCeiling: return TCeilingObject::StaticClassInfo();
    case TObjectType::otWindow: return TWindowObject::StaticClassInfo();
    case TObjectType::otSuppTime: return TSuppTimeObject::StaticClassInfo();
    case TObjectType::otOutdoor: return TOutdoorObject::StaticClassInfo();
    default: return TInventoryObject::StaticClassInfo();
    }
}

} // namespace kv
