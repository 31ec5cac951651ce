#pragma once
// The mappers of the planning tables: the week plannings of a level sum, the dated times of a
// work plan, the plan of a level per plan type (with its service, program, factor and cleaning-day
// records) and the end-calculation values of a customer per plan type.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TWeekPlanningProxy : public TProxyNotifyer {
    KV_CLASS(TWeekPlanningProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    // The published properties by the generic moves; the hooks move the owner and the planned
    // days as their bits.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // As the base, but only once the owning level sum is stored (OID above 0).
    bool Validate(TCustomPersistent *Obj) override;
    // A sum's list from the open customer scope (CustomerRows.h), else selected.
    bool DoInit(TCustomPersistent *Obj) override;
};

class TWorkPlanTimeProxy : public TProxyNotifyer {
    KV_CLASS(TWorkPlanTimeProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    // The published properties by the generic moves, and the owner's key (the list being loaded
    // is the owner, so it is not read back).
    void SetValues(TCustomPersistent *Obj) override;
};

class TPlanProxy : public TProxyNotifyer {
    KV_CLASS(TPlanProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // No stored record, not inactive and no tagging text.
    bool HoldsNoRow(TCustomPersistent *Obj) override;
    // The base, then the plan type from its direct-load column.
    void InitValues(TBaseObject *Obj) override;
    // A level's list from the open customer scope (CustomerRows.h), else selected.
    bool DoInit(TCustomPersistent *Obj) override;
    // The exported line carries 0 in the six record references.
    void DoBeforExport(TCustomPersistent *Obj) override;
};

class TCustomerPlanProxy : public TProxyNotifyer {
    KV_CLASS(TCustomerPlanProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
