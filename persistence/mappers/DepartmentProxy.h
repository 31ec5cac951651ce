#pragma once
// The mappers of the tables Departments (a customer's department trees, dimensions A-J) and
// LevelDepartment (a level's department per dimension, one row per level and dimension).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TLevel;

class TDepartmentProxy : public TProxyNotifyer {
    KV_CLASS(TDepartmentProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return QStringLiteral("ID"); }
    // UserIDs are unique per owning customer ("C") or department ("D").
    QLatin1StringView UserIDCodeSuffix(TBaseObject *Owner) override;
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    void DoBeforExport(TCustomPersistent *Obj) override;
    // A stored parent department owns the row; otherwise the customer of its CustomerIDX.
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    void SetProperties() override;
    // For a department list: [customer OID or -1, owning department OID or -1, dimension].
    QVariant GetOID(TCustomPersistent *Obj) override;
    void GetValues(TCustomPersistent *Obj) override;
    void InternalUpdate(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    bool Validate(TCustomPersistent *Obj) override;
};

class TLevelDepartmentProxy : public TProxyNotifyer {
    KV_CLASS(TLevelDepartmentProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return {}; }
    // A level: its ten assignments; a department's level list: the levels assigned to it.
    bool DoInit(TCustomPersistent *Obj) override;
    TBaseObject *AddElement() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // Writes the level's changed dimensions, each as update-else-insert.
    void InternalUpdate(TCustomPersistent *Obj) override;
    bool UpdateObject(TCustomPersistent *Obj) override;
    void UpdateKeys(TCustomPersistent *) override {}
    // A level: removes its ten rows; a list: the base.
    void DeleteInstance(TCustomPersistent *Obj) override;
    bool Validate(TCustomPersistent *Obj) override;
    void SetProperties() override;

private:
    int m_currentType = 0; // the dimension being written
};

} // namespace kv
