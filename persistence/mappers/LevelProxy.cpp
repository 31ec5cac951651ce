#include "persistence/mappers/LevelProxy.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TRoomProxy, TLevelProxy, nullptr)

} // namespace kv
