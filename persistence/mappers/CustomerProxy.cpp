#include "persistence/mappers/CustomerProxy.h"

namespace kv {

KV_IMPLEMENT_CLASS(TCustomerProxy, TNoOwnerProxy, nullptr)

} // namespace kv
