#pragma once
// The server back end on PostgreSQL. The user database and the customer database are databases of
// one server ("ZVR_" names), each reached through a connection of its own; every read and write of a
// mapped object goes through the mapper's server functions (TStatements), plain statements serve the
// catalogue, table verification, database creation and the fragments the mappers hand in.

#include "persistence/data/DataManagerBase.h"
#include "persistence/data/PgConnection.h"

#include <map>
#include <memory>

namespace kv {

class TStatements;

class TSQLServerInterface : public TDataInterface {
    KV_CLASS(TSQLServerInterface)
public:
    TSQLServerInterface();
    // Closes the connections; the change manager is logged off by the base.
    ~TSQLServerInterface() override;

    // ---- ports and settings, set by the collector (tests set them directly) ----
    // The log-in for a server: fills the log-in values and answers true for OK, false for Cancel.
    std::function<bool(const QString &server, TPgLogin &login)> LogonToSQLServer;
    // "AccessDatabaseLookup": a missing database may be created.
    bool AccessDatabaseLookup = true;
    // The user database's name (ActiveSQLUserDBName) and the default customer data set ("Data").
    QString UserDatabaseName;
    QString DefaultDataPath = QStringLiteral("Data");
    // The mappers whose tables a new database gets and whose functions a column change drops.
    TProxyList *MapperList = nullptr;
    // Makes the change manager for a change folder (absolute path) or a service name; none when empty.
    std::function<std::unique_ptr<IChangeManager>(const QString &changePath, const TOnRemoteChange &)> ChangeManagerFactory;
    // The server's "ChangePath" (TSQLSelector::GetChangePath unless replaced).
    std::function<QString(const QString &server)> ChangePathOf;
    // The user template folder, whose report files give a new user database its report tables.
    std::function<QString()> UserTemplateFolder;

    std::unique_ptr<IChangeManager> CreateSynchronization(const TOnRemoteChange &remoteChange) override;
    void LogOn(const QString &path) override;
    void GetDataSet(TProxyObject *mapper) override;
    // Declared names are written lower-case in double quotes.
    QString ConverReservedWord(TProxyObject *mapper, const QString &name) override;
    // Nothing to repair: a column that cannot be loaded is only logged.
    bool ErrorPropHandle(const std::exception &error, TCustomAttribute *attribute, TDataSet *dataSet) override;
    void ExeSQL(TDBConnection *connection, const QString &statement) override;
    TDBConnection *GetDatabase() override { return &m_data; }
    // The customer data set's name without "ZVR_".
    QString GetDataPath() override { return m_dataPath; }
    TDBConnection *GetUserDatabase() override { return &m_user; }
    // The server (host or host:port); empty without a log-on.
    QString GetUserPath() override { return m_server; }
    void CheckFields(TProxyObject *mapper, TDBConnection *connection) override;
    void CheckIndex(TProxyObject *mapper, TDBConnection *connection) override;
    // Creates a missing table with its indexes; errors reach the base check, which names table and mapper.
    void CheckTable(TProxyObject *mapper, TDBConnection *connection) override;
    // Selects the customer data set (created when missing and allowed), then logs on.
    void SetDataPath(const QString &path) override;
    // Logs on to a server through the log-in port; every failure leaves the interface without server.
    void SetUserPath(const QString &server) override;
    bool DeleteObject(TProxyObject *mapper, bool notify) override;
    void GetValue(TAttributeList *criteria, const QString &fieldName, QVariant &value, TProxyObject *mapper) override;
    bool InitList(TProxyObject *mapper) override;
    QString FieldTypeToStr(TCustomAttribute *attribute) override;
    bool InitObject(TProxyObject *mapper, bool locate) override;
    bool InsertObject(TProxyObject *mapper) override;
    // Writes through the update function; a row that has gone is written anew and its key taken.
    bool UpdateObject(TProxyObject *mapper) override;
    // Both databases run their part of the batch as one transaction each.
    void BeginWriteBatch() override;
    void EndWriteBatch() override;
    void BeginUndoableWriteBatch() override;
    void RollbackWriteBatch() override;
    // Creates the database ("ZVR_" added when missing) with every table of its type and fills its
    // information record.
    void CreateDatabase(const QString &name, TDatabaseType databaseType, TDBInfo *dbInfo) override;
    // Creates the database with every table of its type, without information record; the full name.
    QString NewDatabase(const QString &name, TDatabaseType databaseType);
    void DeleteList(TProxyObject *mapper) override;
    void Select(TProxyObject *mapper, const QStringList &fieldNames, QStringList &values) override;
    void SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where, TDataBaseTable *table,
                        const QVariantList &params = {}) override;
    // The key list is one bound integer array, compared by "= ANY".
    std::unique_ptr<TRowSet> SelectRows(TProxyObject *mapper, const TRowSelect &select) override;
    void DirectSQLStatement(TProxyObject *mapper, const QString &statement, const QVariantList &params = {}) override;
    int GetUserCount() override { return 0; }

    // The program's own version text.
    QString GetDBVersionNo() const override;
    bool CheckVersion(const QString &recordedVersion, TDatabaseType databaseType) override;

    // Whether the database (full name) exists; when missing and allowed, creates it (a new user
    // database also brings the default customer database). Raises Exception without a server.
    bool CheckDatabase(const QString &name, TDatabaseType databaseType);
    bool DatabaseExists(const QString &name);
    // The mapper list has gone: forgets every mapper's functions and fields without touching the mappers.
    void ForgetMappers();
    // Closes the program's own connection to the database (full name), before it is renamed or dropped.
    void CloseDatabase(const QString &name);
    // The report tables of a new user database: the statements of the template folder's "Report.txt",
    // the rows of its report file, then the statements of "ReportIndex.txt"; false without "Report.txt".
    bool CreateReportTables();
    // Drops the server functions of the mapper; they are written again at their next use.
    void RemoveStoredProcedures(TProxyObject *mapper);
    // Verifies the customer database (full name) and then the user database of server (host or
    // host:port, with this log-in) on connections of their own; the mappers' own state is kept.
    void VerifyDatabases(const QString &server, const QString &database, const TVerifyProgress &progress);
    // The log-in of the current server (no password is kept anywhere else).
    const TPgLogin &Login() const { return m_login; }
    // The connection to the server's maintenance database (catalogue, create, rename, drop).
    TPgConnection &ServerConnection() { return m_serverDb; }

protected:
    // The version stamp lives in the database information record of the settings (system settings
    // for the user database, data settings for the customer database).
    QString RecordedVersion(TDatabaseType databaseType) override;
    void RecordVersion(TDatabaseType databaseType, const QString &version) override;
    // A repeatable-read transaction on the customer database outside a write batch; inside one the
    // batch's transaction holds the reads.
    bool BeginReadTransaction() override;
    void EndReadTransaction() override;

private:
    TPgConnection &connectionOf(TProxyObject *mapper);
    static TPgConnection &pg(TDBConnection *connection);
    TStatements &statementsOf(TProxyObject *mapper);
    // Forgets the functions and fields of the mappers on that connection (it opens another database).
    void resetMappers(const TPgConnection &connection);
    void openDatabase(TPgConnection &connection, const QString &name);
    // Drops the mapper's functions in the database of connection; its calls are prepared again.
    void dropFunctions(TProxyObject *mapper, TPgConnection &connection);
    void verifyOn(TPgConnection &connection, TDatabaseType databaseType, const TVerifyProgress &progress);
    void closeServer();
    // Drops the settings objects read through connection (it is about to leave its database).
    void forgetSettingsOf(const TPgConnection &connection);
    // A database made beside the open one leaves the open one current again, or none when none was open.
    void returnTo(TPgConnection &connection, const QString &previous);
    // Creates the database with every table of its type and leaves its connection on it; the full name.
    QString createDatabase(const QString &name, TDatabaseType databaseType);
    // Fills and saves the information record of a database just made.
    void recordCreation(const QString &name, TDatabaseType databaseType, const TDBInfo *dbInfo);

    TPgConnection m_serverDb{QStringLiteral("Server")};
    TPgConnection m_user{QStringLiteral("User")};
    TPgConnection m_data{QStringLiteral("Customer")};
    // Mappers verified inside a write batch, with the bracket depth then: the tables and functions
    // made for them go when that bracket is undone (or its commit fails), so they are verified again.
    std::vector<std::pair<TProxyObject *, int>> m_verifiedInBatch;
    void forgetVerifiedFrom(int depth);
    QString m_server;
    TPgLogin m_login;
    QString m_dataPath;
    std::map<TProxyObject *, std::unique_ptr<TStatements>> m_statements;
};

} // namespace kv
