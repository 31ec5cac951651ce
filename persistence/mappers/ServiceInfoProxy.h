#pragma once
// The mappers of the tables ServiceInfo (the service record of a level, plan or model room),
// ServiceProfiles (the services a basis set offers), PgmInfo (a cleaning programme) and Pgm (the
// master list of programme codes). Frequency, quality and service profiles travel by user ID.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TServiceInfoProxy : public TProxyObject {
    KV_CLASS(TServiceInfoProxy)
public:
    using TProxyObject::TProxyObject;
    // Empties the nine references and gives OID -1 without reading the row.
    void Clear(TBaseObject *Obj) override;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TServiceProfileProxy : public TProxyObject {
    KV_CLASS(TServiceProfileProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void Clear(TBaseObject *Obj) override;
    // The programme record follows as a line of its own: its key is exported as 0.
    void DoBeforExport(TCustomPersistent *Obj) override;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TProgramInfoProxy : public TProxyObject {
    KV_CLASS(TProgramInfoProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

class TProgramCodeProxy : public TProxyObject {
    KV_CLASS(TProgramCodeProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
};

} // namespace kv
