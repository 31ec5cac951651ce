#pragma once
// The mappers of the one-to-one records ParameterTextInfo and WPParamTextInfo (the captions of a
// level's, model room's or work plan's parameter values) and AltCalcInfo (the directly entered
// times and costs of the alternative calculations, three record kinds in one table).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TParameterTextProxy : public TProxyObject {
    KV_CLASS(TParameterTextProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

class TWPParameterTextProxy : public TParameterTextProxy {
    KV_CLASS(TWPParameterTextProxy)
public:
    using TParameterTextProxy::TParameterTextProxy;
    void SetProperties() override;
};

class TAltCalcProxy : public TProxyObject {
    KV_CLASS(TAltCalcProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

class TAreaCalcProxy : public TAltCalcProxy {
    KV_CLASS(TAreaCalcProxy)
public:
    using TAltCalcProxy::TAltCalcProxy;
    void SetProperties() override;
};

class TSimpleCalcProxy : public TAltCalcProxy {
    KV_CLASS(TSimpleCalcProxy)
public:
    using TAltCalcProxy::TAltCalcProxy;
    void SetProperties() override;
};

} // namespace kv
