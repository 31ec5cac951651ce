#pragma once
// The mapper of the table WorkPlans: a customer's plans of cleaning work, each with its covered
// object and work types, its work speeds and the OIDs of its records (ISO codes, standard-work
// rounds, service, parameters, parameter texts, costs).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TWorkPlanProxy : public TProxyNotifyer {
    KV_CLASS(TWorkPlanProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The cost rates' row first, so that the plan's row carries its key.
    void InternalUpdate(TCustomPersistent *Obj) override;
    // The exported line carries 0 in the six record references.
    void DoBeforExport(TCustomPersistent *Obj) override;
    // True while initializing, or with a stored owner (OID 0 or more), or without owner and OID 0 or more.
    bool Validate(TCustomPersistent *Obj) override;
};

} // namespace kv
