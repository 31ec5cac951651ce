#pragma once
// A customer database of SQLite in a temporary folder with the table mappers on a mapper list
// installed for the process, and direct row access to check what was stored.

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mappers/TableMappers.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/tests/support/ProcessState.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {

class TMapperDatabase {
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
    void Open()
    {
        const QString data = Root.filePath(QStringLiteral("Data%1").arg(++m_folders));
        TDBInfo info(QStringLiteral("mappers"), {}, {});
        Data.CreateDatabase(Root.filePath(QStringLiteral("User")), TDatabaseType::dtUser, &info);
        Data.CreateDatabase(data, TDatabaseType::dtData, &info);
        Data.SetUserPath(Root.filePath(QStringLiteral("User")));
        Data.SetDataPath(data);
        List = std::make_unique<TProxyList>(&Data, false);
        Data.VerifyDatabase(List.get(), TDatabaseType::dtData, {}, nullptr);
        SetProcessProxyList(List.get());
    }
    // Writes what is pending, then forgets every loaded object: later reads come from the rows.
    void Reload()
    {
        List->Update(nullptr);
        TPDList::GetInstance()->ResetLists(true);
        List->Reset(true, true);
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

    TSqliteConnection &Connection() { return static_cast<TSqliteConnection &>(*Data.GetDatabase()); }
    int Count(const QString &Table, const QString &Where = {}, const QVariantList &Params = {})
    {
        TSqliteStatement s(Connection(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"%2")
                                             .arg(Table, Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where));
        s.BindAll(Params);
        return s.Step() ? int(s.ColumnInt64(0)) : 0;
    }
    // Column of the first row matching Where; an invalid QVariant when there is none.
    QVariant Value(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params)
    {
        TSqliteStatement s(Connection(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(Column, Table, Where));
        s.BindAll(Params);
        if (!s.Step())
            return {};
        return s.ColumnIsNull(0) ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.ColumnText(0));
    }
    QVariant Level(std::int32_t IDX, const QString &Column)
    {
        return Value(QStringLiteral("Levels"), Column, QStringLiteral("\"IDX\" = ?"), {IDX});
    }
    void Execute(const QString &Sql, const QVariantList &Params = {}) { Connection().Execute(Sql, Params); }
    TProxyObject &MapperOf(const TClassInfo &Class) { return static_cast<TProxyObject &>(*List->GetProxy(&Class)); }

    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};
    TParadoxInterface Data;
    std::unique_ptr<TProxyList> List;

private:
    int m_folders = 0;
};

} // namespace kv::test
