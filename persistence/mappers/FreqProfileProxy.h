#pragma once
// The mappers of the frequency profiles: one table, ObjectFreqProfiles, for the seven object
// types; a row belongs to the object set in its SetID, which also tells its kind.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

// The common declaration; not registered by itself.
class TFreqProfileProxy : public TProxyObject {
    KV_CLASS(TFreqProfileProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    // The properties move by the generic moves; these add the object set in SetID.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

protected:
    // The declaration, then the kind's classes.
    void declare(const TClassInfo &Object, const TClassInfo &List, const TClassInfo &Owner);
};

#define KV_FREQ_PROFILE_PROXY(Name)                                                                \
    class Name : public TFreqProfileProxy {                                                        \
        KV_CLASS(Name)                                                                             \
    public:                                                                                        \
        using TFreqProfileProxy::TFreqProfileProxy;                                                \
        void SetProperties() override;                                                             \
    };
KV_FREQ_PROFILE_PROXY(TFloorFreqProxy)
KV_FREQ_PROFILE_PROXY(TInventoryFreqProxy)
KV_FREQ_PROFILE_PROXY(TWallFreqProxy)
KV_FREQ_PROFILE_PROXY(TCeilingFreqProxy)
KV_FREQ_PROFILE_PROXY(TWindowFreqProxy)
KV_FREQ_PROFILE_PROXY(TSuppTimeFreqProxy)
KV_FREQ_PROFILE_PROXY(TOutDoorFreqProxy)
#undef KV_FREQ_PROFILE_PROXY

} // namespace kv
