/*
 * Fixes the item class of a container list to TLevel, which is what GetItems relies on for its
 * unchecked cast.
 */
#include "domain/levels/LevelContainerList.h"

#include "domain/levels/Levels.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelContainerList, TContainerList, KV_FACTORY(TLevelContainerList))

TLevelContainerList::TLevelContainerList(TBaseObject *AOwner) : TContainerList(AOwner, &TLevel::StaticClassInfo()) {}

TLevel *TLevelContainerList::GetItems(int Index) { return static_cast<TLevel *>(GetItem(Index)); }

} // namespace kv
