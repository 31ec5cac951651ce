/*
 * Finds the object set above an item by walking up its owners, and derives from that set's type
 * the object class to use. The answer is cached with the owner link stamp, so repeated calls skip
 * the walk while the links stay as they were.
 */
#include "domain/timestandards/ObjectSetRef.h"

#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

namespace kv {

KV_IMPLEMENT_CLASS(TObjectsetRef, TBaseObject, nullptr)

TObjectBaseSet *TObjectsetRef::GetObjectSet() const
{
    const TChangeStamp stamp = OwnerLinkStamp();
    if (m_setStamp == stamp)
        return m_set;
    // The walk starts at the owner, so the item itself is not tested. A nullptr result is cached
    // like a found set.
    TObjectBaseSet *found = nullptr;
    for (TBaseObject *o = GetOwner(); o && !found; o = o->GetOwner())
        found = dynamic_cast<TObjectBaseSet *>(o);
    m_set = found;
    // A walk that loaded an owner changed the links: the next call walks again.
    m_setStamp = stamp;
    return found;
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
