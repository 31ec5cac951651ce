#include "persistence/mappers/DepartmentProxy.h"

namespace kv {

KV_IMPLEMENT_CLASS(TDepartmentProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TLevelDepartmentProxy, TProxyNotifyer, nullptr)

} // namespace kv
