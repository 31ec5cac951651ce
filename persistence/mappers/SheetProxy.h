#pragma once
// The mappers of the cost sheets: a customer's master sheets, sheets and cells in the customer
// database, the system templates of the same three levels in the user database. The columns are
// the objects' published properties; the hooks of sheets and cells move the owner keys, a cell's
// look and its result field.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TMasterSheetProxy : public TProxyObject {
    KV_CLASS(TMasterSheetProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
};

class TMasterSystemSheetProxy : public TProxyUser {
    KV_CLASS(TMasterSystemSheetProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
};

class TSheetProxy : public TProxyObject {
    KV_CLASS(TSheetProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    // The print area as two points; the creation and change times straight into the sheet.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

protected:
    void declareSheet(const TClassInfo &ObjectClass, const TClassInfo &ListClass, const TClassInfo &OwnerClass,
                      const QString &Table);
};

class TSystemSheetProxy : public TSheetProxy {
    KV_CLASS(TSystemSheetProxy)
public:
    using TSheetProxy::TSheetProxy;
    void SetProperties() override;
};

class TCellProxy : public TProxyObject {
    KV_CLASS(TCellProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    // The look comes from its component stream; the result field becomes a placeholder of its user ID.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // Row and Col first, so that a cell made from a list row knows its place before it is read.
    void InitValues(TBaseObject *Obj) override;
    // A cell without data is never stored; a stored one loses its row.
    bool IsEmpty(TCustomPersistent *Obj) override;

protected:
    void declareCell(const TClassInfo &ObjectClass, const TClassInfo &ListClass, const TClassInfo &OwnerClass,
                     const QString &Table);
};

class TSystemCellProxy : public TCellProxy {
    KV_CLASS(TSystemCellProxy)
public:
    using TCellProxy::TCellProxy;
    void SetProperties() override;
};

} // namespace kv
