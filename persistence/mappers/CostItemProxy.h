#pragma once
// The mappers of the installation-wide cost items and result fields in the user database:
// ResultField, Materials, Investment, Salary and Variable. The columns move by the items' published
// properties; their order is the stored one. The cost-item mappers keep the base user-ID name, which
// names no column of their tables.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TResultFieldProxy : public TNoOwnerProxy {
    KV_CLASS(TResultFieldProxy)
public:
    using TNoOwnerProxy::TNoOwnerProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    // The properties by the generic moves, and the row's own key.
    void SetValues(TCustomPersistent *Obj) override;
};

// Materials and investments share their columns.
class TCostItemProxy : public TProxyUser {
    KV_CLASS(TCostItemProxy)
public:
    using TProxyUser::TProxyUser;
    // The properties by the generic moves, and the row's own key.
    void SetValues(TCustomPersistent *Obj) override;

protected:
    void declareCostItem(const TClassInfo &ObjectClass, const TClassInfo &ListClass, const QString &Table);
};

class TMaterialProxy : public TCostItemProxy {
    KV_CLASS(TMaterialProxy)
public:
    using TCostItemProxy::TCostItemProxy;
    void SetProperties() override;
};

class TInvestmentProxy : public TCostItemProxy {
    KV_CLASS(TInvestmentProxy)
public:
    using TCostItemProxy::TCostItemProxy;
    void SetProperties() override;
};

class TSalaryProxy : public TProxyUser {
    KV_CLASS(TSalaryProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
    // The properties by the generic moves, and the row's own key.
    void SetValues(TCustomPersistent *Obj) override;
};

class TVariableProxy : public TProxyUser {
    KV_CLASS(TVariableProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
    // The result field becomes a placeholder of its stored user ID, also of an empty one.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
