#pragma once
// The mappers of the table Levels: every node of a customer's premises tree is one row.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TLevelProxy : public TProxyNotifyer {
    KV_CLASS(TLevelProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
};

class TRoomProxy : public TLevelProxy {
    KV_CLASS(TRoomProxy)
public:
    using TLevelProxy::TLevelProxy;
};

} // namespace kv
