#include "persistence/mappers/AdressProxy.h"

namespace kv {

KV_IMPLEMENT_CLASS(TAdressProxy, TProxyNotifyer, nullptr)

} // namespace kv
