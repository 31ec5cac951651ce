#pragma once
// The mappers of the customer-database tables Personnel and Team. Both keep their own key (an
// update that finds no row is repeated as an insert) and decide at each list load whether the
// whole table (the global list) or one customer's rows are read. The columns are the objects'
// published properties but for the customer key.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

// The common part: the per-load choice of rows, the validity test and the import of the user ID.
class TStaffProxy : public TNotAutoOID {
    KV_CLASS(TStaffProxy)
public:
    using TNotAutoOID::TNotAutoOID;
    // An object of the mapper's class that is initializing, or with OID 0 or more and a user ID.
    bool Validate(TCustomPersistent *Obj) override;
    // A customer's list reads only that customer's rows, the global list every row.
    void DoBeforInitList(TBaseList *List) override;
    // A row of the global list keeps its customer as owner, which the list's add would clear.
    TBaseObject *AddElement() override;
    // The base import, then the user ID once more from its item of the line.
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    // The properties by the generic moves, and the customer in CustomerIDX (0 for none).
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TPersonnelProxy : public TStaffProxy {
    KV_CLASS(TPersonnelProxy)
public:
    using TStaffProxy::TStaffProxy;
    QString GetUserIDName() override { return QStringLiteral("Inits"); }
    void SetProperties() override;
};

class TTeamProxy : public TStaffProxy {
    KV_CLASS(TTeamProxy)
public:
    using TStaffProxy::TStaffProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
};

} // namespace kv
