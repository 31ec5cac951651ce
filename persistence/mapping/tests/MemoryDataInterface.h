#pragma once
// A small data interface that keeps its tables in memory: enough of the back-end contract for the
// mappers' reads, writes, look-ups and list loads, with every statement and parameter recorded.

#include "persistence/data/DataManagerBase.h"
#include "persistence/mapping/ProxyObject.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <map>

namespace kv::test {

using TMemoryRow = QMap<QString, QVariant>;

class TMemoryDataInterface : public TDataInterface {
public:
    TMemoryDataInterface() : TDataInterface(TConnectionType::ctNotSet) {}

    // The rows of a table by key.
    std::map<std::int32_t, TMemoryRow> &Table(const QString &name) { return m_tables[name]; }
    // Stores a row directly; a key of 0 takes the next free one. Returns the key.
    std::int32_t StoreRow(const QString &table, TMemoryRow row, std::int32_t key = 0);
    // Statements and parameters handed to DirectSQLStatement and SelectAllWhere, in order.
    QStringList Statements;
    QList<QVariantList> Parameters;

    std::unique_ptr<IChangeManager> CreateSynchronization(const TOnRemoteChange &) override { return nullptr; }
    void LogOn(const QString &) override {}
    void GetDataSet(TProxyObject *) override {}
    bool ErrorPropHandle(const std::exception &, TCustomAttribute *, TDataSet *) override { return false; }
    void ExeSQL(TDBConnection *, const QString &statement) override { Statements << statement; }
    TDBConnection *GetDatabase() override { return nullptr; }
    QString GetDataPath() override { return {}; }
    TDBConnection *GetUserDatabase() override { return nullptr; }
    QString GetUserPath() override { return {}; }
    void CheckIndex(TProxyObject *, TDBConnection *) override {}
    void CheckTable(TProxyObject *, TDBConnection *) override {}
    QString FieldTypeToStr(TCustomAttribute *attribute) override;
    void CreateDatabase(const QString &, TDatabaseType, TDBInfo *) override {}
    void DeleteList(TProxyObject *mapper) override;
    int GetUserCount() override { return 1; }
    // Holds no versions: writes the current one and accepts every recorded one.
    QString GetDBVersionNo() const override { return CurrentVersioning(); }
    bool CheckVersion(const QString &, TDatabaseType) override { return true; }

    bool DeleteObject(TProxyObject *mapper, bool notify) override;
    bool InitList(TProxyObject *mapper) override;
    bool InitObject(TProxyObject *mapper, bool locate) override;
    bool InsertObject(TProxyObject *mapper) override;
    bool UpdateObject(TProxyObject *mapper) override;
    // Conditions of the form `"Column" = ?` joined by " AND " (an optional " LIMIT 1" ends them).
    void SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where, TDataBaseTable *table,
                        const QVariantList &params) override;
    void DirectSQLStatement(TProxyObject *mapper, const QString &statement, const QVariantList &params) override;

private:
    // The rows whose foreign-key columns equal the mapper's current foreign-key values.
    std::vector<std::int32_t> ownerRows(TProxyObject *mapper);
    std::int32_t keyOf(TProxyObject *mapper) const;
    void writeRow(TProxyObject *mapper, TMemoryRow &row, bool all);

    std::map<QString, std::map<std::int32_t, TMemoryRow>> m_tables;
    std::map<QString, std::int32_t> m_nextKey;
};

} // namespace kv::test
