#pragma once
// The mappers of the drawing sections: the table Section (one row per section of a customer, the
// template and the sheet layout by key) and the link table SectionLevel (the levels a section shows).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TSectionProxy : public TProxyNotifyer {
    KV_CLASS(TSectionProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return QStringLiteral("Name"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TSectionLevelListProxy : public TContainerProxy {
    KV_CLASS(TSectionLevelListProxy)
public:
    using TContainerProxy::TContainerProxy;

    void SetProperties() override;
    void SetValues(TCustomPersistent *Obj) override;
    // A section's level list reads its link rows and takes the levels that exist.
    bool DoInit(TCustomPersistent *Obj) override;
};

} // namespace kv
