#pragma once
// The mapper of the table Adresses: the addresses of a level.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TAdressProxy : public TProxyNotifyer {
    KV_CLASS(TAdressProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
};

} // namespace kv
