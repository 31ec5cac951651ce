#pragma once
// The mappers of the tables BasisSets (the time-standard library a customer works with),
// BasisModels (its model rooms, moved property by property) and RoomGrp (its room groups, the comment
// and links by property).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TBasisSetProxy : public TNoOwnerProxy {
    KV_CLASS(TBasisSetProxy)
public:
    using TNoOwnerProxy::TNoOwnerProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    // The plain columns are the set's published properties. Object sets become placeholders
    // carrying their user IDs; calendar and period profile are found by their numbers.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TBasisModelProxy : public TProxyObject {
    KV_CLASS(TBasisModelProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    // The room group travels by its OID, never by its user ID.
    bool IsAssociation(TBaseObject *Obj, const QString &PropertyName) override;
    // Appends the room group and the three hygiene profiles as the items "R", "NP", "NS", "NT".
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    // The eight record keys are exported as 0: the records follow as lines of their own.
    void DoBeforExport(TCustomPersistent *Obj) override;
    // Under a basis set, the four items are looked up in its lists (none when not found).
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    void SetProperties() override;
};

class TRoomGrpProxy : public TProxyObject {
    KV_CLASS(TRoomGrpProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void DoBeforExport(TCustomPersistent *Obj) override;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    // A new time supplement is written first, so that the row can hold its key.
    void InternalUpdate(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
