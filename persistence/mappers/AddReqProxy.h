#pragma once
// The mappers of a basis set's additional requirements ("AddReq"), a sampled room's answers to
// them ("AddReqInsp") and its inspected NIR risk points ("SampleLevelInspNIR").

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TAdditionalRequirementProxy : public TProxyObject {
    KV_CLASS(TAdditionalRequirementProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TAdditionalRequirementInspectionProxy : public TProxyObject {
    KV_CLASS(TAdditionalRequirementInspectionProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TInspectedNIRRiscPointProxy : public TProxyObject {
    KV_CLASS(TInspectedNIRRiscPointProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
