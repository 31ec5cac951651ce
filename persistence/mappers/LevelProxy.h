#pragma once
// The mappers of the table Levels: every node of a customer's premises tree is one row. Levels,
// rooms and customers share one key space and one identity map (the level mapper's). A level's
// department assignments are read after its row and written after it (LevelDepartment).

#include "persistence/mapping/ProxyVariants.h"

#include <array>

namespace kv {

class TDepartment;
class TDepartmentList;
class TLevel;
class TLevelDepartmentProxy;

class TLevelProxy : public TProxyNotifyer {
    KV_CLASS(TLevelProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    // The class a single level of that type is made of: TCustomer for 5, TRoom for 14, else TLevel.
    static const TClassInfo *GetClass(int LevelType);
    TLevelDepartmentProxy *GetDepProxy();
    // A new or registered object of Class with that OID, made through this mapper's identity map.
    TBaseObject *CreateInstanceOf(const TClassInfo &Class, std::int32_t AOID);

    // The UserIDs from Department up to the first below its customer, leaf first, "@"-delimited.
    static QString ExtractDepartmentPath(TDepartment *Department);
    // Resolves Path top first in List; nullptr when its leaf (or any element on the way) is missing.
    static TDepartment *FindDepartment(const QString &Path, TDepartmentList *List);
    // Assigns the departments of the imported paths (one per dimension A-J) in Level's customer.
    static void ExtractDepartment(TLevel &Level, const std::array<QString, 10> &Paths);

    QString GetUserIDName() override { return QStringLiteral("UserIndex"); }
    bool Init(TCustomPersistent *Obj) override;
    // A level or a level's children from the open customer scope (CustomerRows.h), else selected.
    bool DoInit(TCustomPersistent *Obj) override;
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    void DoBeforExport(TCustomPersistent *Obj) override;
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    void InitValues(TBaseObject *Obj) override;
    void SetProperties() override;
    TBaseObject *AddElement() override;
    const TClassInfo *GetObjectType(int AOID) override;
    QVariant GetOID(TCustomPersistent *Obj) override;
    // The plain columns by the generic moves (the level's published properties, which declare
    // their columns); the hooks move the key, owner, records, references by user ID and bits.
    void GetValues(TCustomPersistent *Obj) override;
    void InternalUpdate(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

private:
    // The column of that name, looked up once per column layout (the kind and name of a row pick
    // its class and text before its properties move).
    const TCustomAttribute &column(TCustomAttribute *&Cached, const char *Name);

    TLevelDepartmentProxy *m_depProxy = nullptr;
    TCustomAttribute *m_levelTypeColumn = nullptr;
    TCustomAttribute *m_nameColumn = nullptr;
    std::uint64_t m_columnLayout = 0;
};

// Rooms: the level declaration with class TRoom, in the level mapper's identity map.
class TRoomProxy : public TLevelProxy {
    KV_CLASS(TRoomProxy)
public:
    using TLevelProxy::TLevelProxy;

    TLevelProxy *GetLevelProxy();
    TProxyObjectList &GetObjectList() override;
    TBaseObject *CreateInstance(std::int32_t AOID) override;
    void DestroyInstance(TBaseObject *Obj) override;
    void SetProperties() override;

private:
    TLevelProxy *m_levelProxy = nullptr;
};

// The level mapper of List (nullptr without one).
TLevelProxy *LevelProxyOf(TProxyList *List);

} // namespace kv
