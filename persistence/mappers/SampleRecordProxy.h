#pragma once
// The mappers of a sampled room's records: the INSTA 800 counts ("SampleScale"), the ten kinds of
// hygiene record ("SampleHygienic", one table and key space) and the two NIR records
// ("SampleNIR"). The rows carry no owner column: the sampled room's row holds their keys.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TSampleScaleProxy : public TProxyObject {
    KV_CLASS(TSampleScaleProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    // The two computed level columns are written for other readers and never read back.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

// The base of the ten hygiene kinds; each kind names only its object class.
class TSampleHygienicProxy : public TProxyObject {
    KV_CLASS(TSampleHygienicProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

protected:
    // The kind's record class.
    virtual const TClassInfo &RecordClass() const = 0;
};

#define KV_HYGIENIC_PROXY(Proxy, Record)                                                           \
    class Proxy : public TSampleHygienicProxy {                                                    \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TSampleHygienicProxy::TSampleHygienicProxy;                                          \
                                                                                                   \
    protected:                                                                                     \
        const TClassInfo &RecordClass() const override;                                            \
    };
KV_HYGIENIC_PROXY(TSampleHygPatientLightProxy, THygPatientLight)
KV_HYGIENIC_PROXY(TSampleHygBedsideProxy, THygBedside)
KV_HYGIENIC_PROXY(TSampleHygSinkAndFaucetProxy, THygSinkAndFaucet)
KV_HYGIENIC_PROXY(TSampleHygScreensProxy, THygScreens)
KV_HYGIENIC_PROXY(TSampleHygOtherSanitaryProxy, THygOtherSanitary)
KV_HYGIENIC_PROXY(TSampleHygGripProxy, THygGrip)
KV_HYGIENIC_PROXY(TSampleHygTableProxy, THygTable)
KV_HYGIENIC_PROXY(TSampleHygStandsProxy, THygStands)
KV_HYGIENIC_PROXY(TSampleHygTechInstProxy, THygTechInst)
KV_HYGIENIC_PROXY(TSampleHygOtherTechInstProxy, THygOtherTechInst)
#undef KV_HYGIENIC_PROXY

// The base of the two NIR records; the profile columns load as placeholders of the inspection's
// profile copies.
class TSampleNIRProxy : public TProxyObject {
    KV_CLASS(TSampleNIRProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

protected:
    virtual const TClassInfo &RecordClass() const = 0;
};

class TSampleNIRPrimaryProxy : public TSampleNIRProxy {
    KV_CLASS(TSampleNIRPrimaryProxy)
public:
    using TSampleNIRProxy::TSampleNIRProxy;

protected:
    const TClassInfo &RecordClass() const override;
};

class TSampleNIRExtraProxy : public TSampleNIRProxy {
    KV_CLASS(TSampleNIRExtraProxy)
public:
    using TSampleNIRProxy::TSampleNIRProxy;

protected:
    const TClassInfo &RecordClass() const override;
};

} // namespace kv
