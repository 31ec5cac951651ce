#pragma once
// The mapper of the table CustomerInfo: a customer's settings beside its row in Levels.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TCustomerProxy : public TNoOwnerProxy {
    KV_CLASS(TCustomerProxy)
public:
    using TNoOwnerProxy::TNoOwnerProxy;
};

} // namespace kv
