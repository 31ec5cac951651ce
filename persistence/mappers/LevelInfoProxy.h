#pragma once
// The mappers of the one-to-one information records that levels, plans, customers, departments,
// work plans, basis models and room groups carry: ParameterInfo, WPParamInfo, FactorInfo,
// CleaningDays, PeriodTotalInfo, WTSPInfo and CostInfo. A record has no owner column: its owner
// keeps its OID and is written again once the record got its key (poUpdateOwner). A record whose
// defaulted columns all hold their defaults has no row.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TParameterProxy : public TProxyObject {
    KV_CLASS(TParameterProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

class TWPParameterProxy : public TProxyObject {
    KV_CLASS(TWPParameterProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

class TFactorInfoProxy : public TProxyNotifyer {
    KV_CLASS(TFactorInfoProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override;
};

// Day sets are stored as their 32-bit images (bit n for day n + 1).
class TCleaningDaysProxy : public TProxyNotifyer {
    KV_CLASS(TCleaningDaysProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override;
    // No cleaning day in any of the three periods.
    bool HoldsNoRow(TCustomPersistent *Obj) override;
};

class TPeriodTotalInfoProxy : public TProxyNotifyer {
    KV_CLASS(TPeriodTotalInfoProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override;
};

class TWTSPInfoProxy : public TProxyNotifyer {
    KV_CLASS(TWTSPInfoProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override;
};

// Six cost values with lock flag and relation text each, then the 50 element columns that select
// a cost value per period group (one decimal digit per group), in their binding order.
class TCostInfoProxy : public TProxyObject {
    KV_CLASS(TCostInfoProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

} // namespace kv
