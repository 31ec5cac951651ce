#pragma once
// A customer database of SQLite in a temporary folder with the table mappers on a mapper list
// installed for the process, and direct row access to check what was stored (the server flavour's
// is in PgMapperDatabase.h).

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteDialect.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mappers/TableMappers.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/tests/support/ProcessState.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

namespace kv::test {

class TMapperDatabase;

// What a test of the tables sees of either flavour. Table and column names are the declared ones,
// in double quotes in Where fragments, with "?" markers.
class TMapperStore {
public:
    virtual ~TMapperStore() = default;
    // A new pair of databases with its mapper list (after Close).
    virtual void Open() = 0;
    // Closes the session and opens the same databases again in a new one: a new data interface
    // and mapper list, so that nothing read, registered or prepared before is left.
    virtual void Reopen() = 0;
    // Writes what is pending, then forgets every loaded object: later reads come from the rows.
    void Reload()
    {
        List->Update(nullptr);
        TPDList::GetInstance()->ResetLists(true);
        List->Reset(true, true);
    }
    // Reload, then reads what the program reads when a database opens (the server type's loaders
    // look there): the level parents and the cost records.
    void ReloadAsOpened()
    {
        Reload();
        TPDList &facade = *TPDList::GetInstance();
        TLevelList::ReadLevelParents(MapperOf(TLevel::StaticClassInfo()), facade.GetDataBaseTable(TScratchTable::sctLevelParents));
        TDataBaseTable &costs = facade.GetDataBaseTable(TScratchTable::sctCostInfos);
        costs.Clear();
        MapperOf(ObjectWorkTypes::TCostInfo::StaticClassInfo())
            .SelectAllWhere(QString(), QStringLiteral("IDX >= 0\r\nOrder by IDX"), costs);
    }
    void Close()
    {
        if (!List)
            return;
        List->Update(nullptr);
        TPDList::GetInstance()->ResetLists(true);
        SetProcessProxyList(nullptr);
        List->Reset(true, true);
        List.reset();
    }
    virtual int Count(const QString &Table, const QString &Where = {}, const QVariantList &Params = {}) = 0;
    // Column of the first row matching Where as text (a null column: a null string); an invalid
    // QVariant when there is none.
    virtual QVariant Value(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) = 0;
    QVariant Level(std::int32_t IDX, const QString &Column)
    {
        return Value(QStringLiteral("Levels"), Column, QStringLiteral("\"IDX\" = ?"), {IDX});
    }
    // Every column of the first row matching Where, by lower-case column name, as text ("<null>"
    // for a null column); empty when there is no such row.
    virtual std::map<QString, QString> Row(const QString &Table, const QString &Where, const QVariantList &Params) = 0;
    // A blob column of the first row matching Where (empty when none).
    virtual QByteArray Blob(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) = 0;
    virtual void Execute(const QString &Sql, const QVariantList &Params = {}) = 0;
    // The same in the user database, and a blob column of its first row matching Where (empty
    // when none).
    virtual int UserCount(const QString &Table, const QString &Where = {}, const QVariantList &Params = {}) = 0;
    virtual QVariant UserValue(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) = 0;
    virtual QByteArray UserBlob(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) = 0;
    virtual void UserExecute(const QString &Sql, const QVariantList &Params = {}) = 0;
    // The stored columns of a customer-database table in their order, with their stored types and
    // whether each is part of the primary key. The server keeps names (table and columns) in lower
    // case.
    virtual std::vector<TStoredColumn> Columns(const QString &Table) = 0;
    QStringList ColumnNames(const QString &Table)
    {
        QStringList names;
        for (const TStoredColumn &c : Columns(Table))
            names << c.Name;
        return names;
    }
    // Makes the user database's tables (on the server the log-on has made them).
    virtual void VerifyUserDatabase() {}
    TProxyObject &MapperOf(const TClassInfo &Class) { return static_cast<TProxyObject &>(*List->GetProxy(&Class)); }
    // A new object of C made by its mapper, given Owner, not yet written.
    template <typename C> C *Make(TBaseObject *Owner = nullptr)
    {
        auto *obj = static_cast<C *>(MapperOf(C::StaticClassInfo()).CreateInstance(0));
        obj->BeginInit();
        obj->SetOwner(Owner);
        obj->EndInit();
        return obj;
    }
    // The stored object OID of C, as its mapper hands it out.
    template <typename C> C *Load(std::int32_t OID)
    {
        return static_cast<C *>(MapperOf(C::StaticClassInfo()).CreateInstance(OID));
    }
    // Column of the row of Table whose Key column holds Value.
    QVariant RowValue(const char *Table, const char *Key, std::int32_t Value, const char *Column)
    {
        return this->Value(QLatin1String(Table), QLatin1String(Column),
                           QStringLiteral("\"%1\" = ?").arg(QLatin1String(Key)), {Value});
    }
    // The SQLite store; nullptr on the server.
    virtual TMapperDatabase *Sqlite() { return nullptr; }

    std::unique_ptr<TProxyList> List;
};

class TMapperDatabase : public TMapperStore {
public:
    TMapperDatabase()
    {
        ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        RegisterTableMappers();
        Open();
    }
    ~TMapperDatabase()
    {
        Close();
        TProxyList::SetMapperFactory(nullptr);
        ResetProcessState();
    }
    TMapperDatabase(const TMapperDatabase &) = delete;
    TMapperDatabase &operator=(const TMapperDatabase &) = delete;

    // A new database folder (the first, or a fresh one after Close) with its mapper list.
    void Open() override
    {
        m_dataFolder = Root.filePath(QStringLiteral("Data%1").arg(++m_folders));
        TDBInfo info(QStringLiteral("mappers"), {}, {});
        Data.CreateDatabase(Root.filePath(QStringLiteral("User")), TDatabaseType::dtUser, &info);
        Data.CreateDatabase(m_dataFolder, TDatabaseType::dtData, &info);
        connect();
    }
    void Reopen() override
    {
        Close();
        m_session.reset(); // closes both database files
        m_session.emplace();
        connect();
    }
    // Closes the session and opens the customer database in Folder (one made elsewhere) in a new one.
    void OpenFolder(const QString &Folder)
    {
        Close();
        m_session.reset();
        m_session.emplace();
        m_dataFolder = Folder;
        connect();
    }
    TSqliteConnection &Connection() { return static_cast<TSqliteConnection &>(*Data.GetDatabase()); }
    TSqliteConnection &UserConnection() { return static_cast<TSqliteConnection &>(*Data.GetUserDatabase()); }
    int Count(const QString &Table, const QString &Where = {}, const QVariantList &Params = {}) override
    {
        return count(Connection(), Table, Where, Params);
    }
    // Column of the first row matching Where; an invalid QVariant when there is none.
    QVariant Value(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        return value(Connection(), Table, Column, Where, Params);
    }
    int UserCount(const QString &Table, const QString &Where = {}, const QVariantList &Params = {}) override
    {
        return count(UserConnection(), Table, Where, Params);
    }
    QVariant UserValue(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        return value(UserConnection(), Table, Column, Where, Params);
    }
    QByteArray Blob(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        TSqliteStatement s(Connection(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(Column, Table, Where));
        s.BindAll(Params);
        return s.Step() ? s.Column(0, TFieldType::ftBlob).toByteArray() : QByteArray();
    }
    QByteArray UserBlob(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        TSqliteStatement s(UserConnection(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(Column, Table, Where));
        s.BindAll(Params);
        return s.Step() ? s.Column(0, TFieldType::ftBlob).toByteArray() : QByteArray();
    }
    void UserExecute(const QString &Sql, const QVariantList &Params = {}) override { UserConnection().Execute(Sql, Params); }
    void VerifyUserDatabase() override { Data.VerifyDatabase(List.get(), TDatabaseType::dtUser, {}, nullptr); }
    std::map<QString, QString> Row(const QString &Table, const QString &Where, const QVariantList &Params) override
    {
        std::map<QString, QString> row;
        TSqliteStatement s(Connection(), QStringLiteral("SELECT * FROM \"%1\" WHERE %2").arg(Table, Where));
        s.BindAll(Params);
        if (s.Step())
            for (int c = 0; c < s.ColumnCount(); ++c)
                row[s.ColumnName(c).toLower()] = s.ColumnIsNull(c) ? QStringLiteral("<null>") : s.ColumnText(c);
        return row;
    }
    void Execute(const QString &Sql, const QVariantList &Params = {}) override { Connection().Execute(Sql, Params); }
    std::vector<TStoredColumn> Columns(const QString &Table) override { return TSqliteDialect::StoredColumns(Connection(), Table); }
    TMapperDatabase *Sqlite() override { return this; }

    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};

private:
    // The session's data interface; Reopen replaces it in place, so Data names the new one.
    std::optional<TParadoxInterface> m_session{std::in_place};

public:
    TParadoxInterface &Data = *m_session;

private:
    // Opens the user database and the current customer database with a new mapper list.
    void connect()
    {
        Data.SetUserPath(Root.filePath(QStringLiteral("User")));
        Data.SetDataPath(m_dataFolder);
        List = std::make_unique<TProxyList>(&Data, false);
        Data.VerifyDatabase(List.get(), TDatabaseType::dtData, {}, nullptr);
        SetProcessProxyList(List.get());
    }
    static int count(TSqliteConnection &C, const QString &Table, const QString &Where, const QVariantList &Params)
    {
        TSqliteStatement s(C, QStringLiteral("SELECT COUNT(*) FROM \"%1\"%2")
                                  .arg(Table, Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where));
        s.BindAll(Params);
        return s.Step() ? int(s.ColumnInt64(0)) : 0;
    }
    static QVariant value(TSqliteConnection &C, const QString &Table, const QString &Column, const QString &Where,
                          const QVariantList &Params)
    {
        TSqliteStatement s(C, QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(Column, Table, Where));
        s.BindAll(Params);
        if (!s.Step())
            return {};
        return s.ColumnIsNull(0) ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.ColumnText(0));
    }

    int m_folders = 0;
    QString m_dataFolder;
};

} // namespace kv::test
