#pragma once
// The mapper of the table Adresses: the postal and contact addresses of a level. An address is
// written only with a kind (Type above 0) and a stored level.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TAdressProxy : public TProxyNotifyer {
    KV_CLASS(TAdressProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    void InitValues(TBaseObject *Obj) override;
    bool Validate(TCustomPersistent *Obj) override;
};

} // namespace kv
