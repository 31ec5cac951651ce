#pragma once
// The mappers of a basis set's additional requirements ("AddReq"), a sampled room's answers to
// them ("AddReqInsp") and its inspected NIR risk points ("SampleLevelInspNIR").

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

// A table whose first column is the row's key and whose second is its owner's key: the hooks move
// the two keys, every other column moves by the property of its name.
class TOwnedRowProxy : public TProxyObject {
    KV_CLASS(TOwnedRowProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TAdditionalRequirementProxy : public TOwnedRowProxy {
    KV_CLASS(TAdditionalRequirementProxy)
public:
    using TOwnedRowProxy::TOwnedRowProxy;
    void SetProperties() override;
};

class TAdditionalRequirementInspectionProxy : public TOwnedRowProxy {
    KV_CLASS(TAdditionalRequirementInspectionProxy)
public:
    using TOwnedRowProxy::TOwnedRowProxy;
    void SetProperties() override;
};

class TInspectedNIRRiscPointProxy : public TOwnedRowProxy {
    KV_CLASS(TInspectedNIRRiscPointProxy)
public:
    using TOwnedRowProxy::TOwnedRowProxy;
    void SetProperties() override;
};

} // namespace kv
