#pragma once
// The mappers of the ISO and trim-round records of levels and work plans: ISOInfo, TrimInfo (the
// rounds a level uses and those it also does its normal work on, one table for both kinds) and
// TrimInfoWP. A record that holds only its defaults has no row; its owner refers to it by OID.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TISOProxy : public TProxyNotifyer {
    KV_CLASS(TISOProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
};

class TTrimProxy : public TProxyNotifyer {
    KV_CLASS(TTrimProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
};

// The standard-work rounds of a level: the TrimInfo declaration with its own record class.
class TTrim2Proxy : public TTrimProxy {
    KV_CLASS(TTrim2Proxy)
public:
    using TTrimProxy::TTrimProxy;
    void SetProperties() override;
};

class TTrimWPProxy : public TProxyNotifyer {
    KV_CLASS(TTrimWPProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
};

} // namespace kv
