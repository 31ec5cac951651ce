#pragma once
// The per-mapper holder of the server flavour: the mapper's server functions (select, list, update,
// delete, list delete) written from its column declarations, created in the mapper's database when
// missing, each call prepared once on the connection and then only re-bound. It is the mapper's data
// set: the fields of the row last read.

#include "persistence/data/PgConnection.h"
#include "persistence/data/PgDialect.h"

#include <set>

namespace kv {

class TProxyObject;

class TStatements : public TDataSet {
    KV_CLASS(TStatements)
public:
    // Binds to the mapper's declaration and to the connection of the mapper's database.
    TStatements(TProxyObject *mapper, TPgConnection &connection);
    ~TStatements() override;

    bool IsTable() const override { return false; }
    QString TableName() const override { return m_source.Table.Name; }
    TDBConnection *Connection() const override { return &m_connection; }
    bool Active() const override { return m_connection.Connected(); }

    const TFunctionSource &Source() const { return m_source; }
    // Calls the function of that kind (created first when the database lacks it) with the values of
    // its parameter columns taken from the mapper's attributes. Raises EDBError.
    TPgResult Call(const QString &suffix);
    // Matches the result's columns to the fields by name, without case; once per result.
    void MapColumns(const TPgResult &result);
    // Loads one row of the result last mapped into the fields.
    void LoadRow(const TPgResult &result, int row);
    // The functions were dropped: the next call creates them again from the declaration then.
    void Forget();
    // Whether a function of that name exists in the connection's database.
    static bool FunctionExists(TPgConnection &connection, const QString &key);

private:
    void ensure(const QString &suffix);

    TProxyObject *m_mapper;
    TPgConnection &m_connection;
    TFunctionSource m_source;
    std::set<QString> m_ready; // kinds known to exist in the database
    std::vector<int> m_columnOfField; // result column per field, for the result last mapped
};

// What the server functions of a mapper are made from.
TFunctionSource FunctionSourceOf(TProxyObject *mapper);

} // namespace kv
