#pragma once
// The Paradox back end: the customer database and the user database are folders; each folder holds
// one SQLite file with that database's tables, beside the database information file (KVDB.ini,
// KVUSER.ini). Every mapper gets one table object of its connection; rows are located by key
// values, lists read by owner in the mapper's index order, writes run under the file's write lock.

#include "persistence/data/DataManagerBase.h"
#include "persistence/data/SqliteEngine.h"

#include <QStringList>

#include <map>
#include <memory>
#include <set>

namespace kv {

class TSqliteRowSet;
class TSqliteTable;
class TSessionPresence;
class TDBInfoSettings;

class TParadoxInterface : public TDataInterface {
    KV_CLASS(TParadoxInterface)
public:
    TParadoxInterface();
    // Ends the session's presence, closes the table objects and both connections.
    ~TParadoxInterface() override;

    // Makes the change manager of this back end (set by the change exchange); none when empty.
    std::function<std::unique_ptr<IChangeManager>(const TOnRemoteChange &)> ChangeManagerFactory;

    std::unique_ptr<IChangeManager> CreateSynchronization(const TOnRemoteChange &remoteChange) override;
    // Logs off the change manager, ends this session's presence, forgets the recorded user database.
    void LogOff() override;
    // Registers this session on the customer database at path; refuses when more users hold it than
    // allowed. Raises Exception "Error logging on to the database, with message ..." on failure.
    void LogOn(const QString &path) override;
    void GetDataSet(TProxyObject *mapper) override;
    // Reserved column names (Size, Message, Password, Variable) in double quotes.
    QString ConverReservedWord(TProxyObject *mapper, const QString &name) override;
    // No engine error of this back end can be repaired column by column: always false.
    bool ErrorPropHandle(const std::exception &error, TCustomAttribute *attribute, TDataSet *dataSet) override;
    void ExeSQL(TDBConnection *connection, const QString &statement) override;
    TDBConnection *GetDatabase() override { return &m_customer; }
    QString GetDataPath() override { return m_customer.Folder(); }
    TDBConnection *GetUserDatabase() override { return &m_user; }
    QString GetUserPath() override { return m_user.Folder(); }
    void CheckFields(TProxyObject *mapper, TDBConnection *connection) override;
    void CheckIndex(TProxyObject *mapper, TDBConnection *connection) override;
    void CheckTable(TProxyObject *mapper, TDBConnection *connection) override;
    // A declaration checked on the connection since the file's structure last changed is not
    // checked again (the mappers forget they were verified at each log-on); a whole-database
    // verification checks every table.
    void VerifyTable(TProxyObject *mapper, TDBConnection *connection) override;
    // As the base, with the changes of every table in one transaction: the tables of a new database
    // cost one sync to disk instead of one per table. What was made before a failure is kept.
    void VerifyDatabase(TProxyList *mapperList, TDatabaseType databaseType, const TVerifyProgress &progress,
                        TDBConnection *connection) override;
    // Opens the customer database at path, checks its version (errors ignored here) and logs on.
    void SetDataPath(const QString &path) override;
    // Opens the user database at path (nothing but closing when the folder is missing) and checks its
    // version; a version error propagates.
    void SetUserPath(const QString &path) override;
    bool DeleteObject(TProxyObject *mapper, bool notify) override;
    bool InitList(TProxyObject *mapper) override;
    QString FieldTypeToStr(TCustomAttribute *attribute) override;
    bool InitObject(TProxyObject *mapper, bool locate) override;
    bool InsertObject(TProxyObject *mapper) override;
    bool UpdateObject(TProxyObject *mapper) override;
    // Both databases write their part of the run as one transaction each.
    void BeginWriteBatch() override;
    void EndWriteBatch() override;
    void BeginUndoableWriteBatch() override;
    void RollbackWriteBatch() override;
    void CreateDatabase(const QString &path, TDatabaseType databaseType, TDBInfo *dbInfo) override;
    void DeleteList(TProxyObject *mapper) override;
    void RepairDB(TDatabaseType databaseType) override;
    bool CopyFilesFromSource(const QString &source, const QString &destination) override;
    void Select(TProxyObject *mapper, const QStringList &fieldNames, QStringList &values) override;
    void SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where, TDataBaseTable *table,
                        const QVariantList &params = {}) override;
    // As SelectAllWhere of every column (no selected fields, no DISTINCT), the rows held as they are
    // stored in Rows (its columns are the mapper's attributes in their order, each with its move);
    // raises EDBError as SelectAllWhere does.
    void SelectRowsWhere(TProxyObject *mapper, const QString &join, const QString &where, TSqliteRowSet &Rows,
                         const QVariantList &params = {});
    // The key list is one bound JSON array, read through json_each: a statement with hundreds of
    // literals costs more to parse than its rows cost to read.
    std::unique_ptr<TRowSet> SelectRows(TProxyObject *mapper, const TRowSelect &select) override;
    // Streams the rows from the statement: no result table is held.
    std::unique_ptr<TRowCursor> OpenRows(TProxyObject *mapper, const QString &where, const QVariantList &params) override;
    void DirectSQLStatement(TProxyObject *mapper, const QString &statement, const QVariantList &params = {}) override;
    int GetUserCount() override { return FindUserCount(GetDataPath()); }
    bool OpenedWithoutTables(TDatabaseType databaseType) override;
    void RefreshProxy(TProxyObject *mapper) override;

    // ---- versions ----
    // CurrentVersioning: "4.1.0.0" before 31 December 2023, "5.2.0.0" from then on.
    QString GetDBVersionNo() const override;
    // An empty version raises Exception "The database version could not be read!"; a 4.1.0.0 database
    // is restamped first (ForceVersionUpdate4100to5200). Before 31 December 2023 every version is
    // accepted; from then on a lower one raises EVersionToLow, a higher one EVersionToHigh.
    bool CheckVersion(const QString &recordedVersion, TDatabaseType databaseType) override;
    // From 31 December 2023 on, restamps a database recorded as "4.1.0.0" to "5.2.0.0".
    void ForceVersionUpdate4100to5200(TDatabaseType databaseType);

    // ---- database folders ----
    // Writes the information file of a new database; raises EIniFileException when it cannot.
    void CreateInformation(const QString &path, TDatabaseType databaseType, TDBInfo *dbInfo);
    // Lock files of the old engine are left alone: deleting them would break other users' locks.
    void RemoveLck(const QString &path) { Q_UNUSED(path); }
    // Writes the folder's "Desktop.ini" (icon file and tip) unless the folder is marked already.
    void SetAsSystemFolder(const QString &path, bool isUser);
    // Stamps the program's database version (only when it differs).
    void UpdateVer(TDatabaseType databaseType);
    void SetDBVersion(bool isUser, const QString &version);
    // Copies one file; a read-only copy is made writable. True when copied.
    static bool CopyAFile(const QString &source, const QString &destination, bool failIfExists);
    // Copies the user templates (CopyFiles) or their language folder (CopySubFiles) into destination;
    // false when the template folder is missing or a copy failed.
    bool CopyFiles(const QString &destination);
    bool CopySubFiles(const QString &destination);
    // The information record of the user database (isUser) or the customer database.
    TDBInfoSettings GetDBInfo(bool isUser);
    // The customer database's recorded user-database identifier, set to the user database's own first when 0.
    int GetOrSetUserDataBaseID();
    // The number of sessions currently present on the customer database in folder.
    int FindUserCount(const QString &folder);

    // The folders of the user templates (empty: none), set by the collector.
    QString UserTemplateFolder;
    QString LanguageTemplateFolder;
    // Asks whether a database may be updated (folder, backup folder); no question answers no.
    std::function<bool(const QString &folder, const QString &backup)> UpdateDatabaseQuestion;

protected:
    // A deferred read transaction on the customer database when it has none open.
    bool BeginReadTransaction() override;
    void EndReadTransaction() override;

private:
    // Opens the tables file of an existing database folder; refuses (EDBError) a missing or empty
    // file: restore a backup when the information file records the database as created.
    void openDatabase(TSqliteConnection &connection, const QString &folder, bool isUser);
    // Makes folder the open customer database and logs on to it; raises as SetDataPath.
    void openCustomer(const QString &folder);
    // SQLite's quick check, once per database folder in this session; EDBError when damaged.
    void checkIntegrity(TSqliteConnection &connection);
    TSqliteConnection &connectionOf(TProxyObject *mapper);
    // The select of columns (quoted) from the mapper's table with join and where.
    QString selectSql(TProxyObject *mapper, const QStringList &columns, bool distinct, const QString &join,
                      const QString &where) const;
    static TSqliteConnection &sqlite(TDBConnection *connection);
    TSqliteTable *tableOf(TProxyObject *mapper);
    void prepareDataSet(TProxyObject *mapper);
    void synchronize(TProxyObject *mapper, TDBConnection *connection);
    void readAttributes(TProxyObject *mapper, TSqliteTable &table, bool directOnly);
    // Moves the mapper's changed attributes into the table's row buffer; with All also those holding
    // a value already marked as saved.
    void writeAttributes(TProxyObject *mapper, TSqliteTable &table, bool All);
    void closeTables(TSqliteConnection &connection);

    TSqliteConnection m_customer{QStringLiteral("Customer")};
    TSqliteConnection m_user{QStringLiteral("User")};
    QStringList m_reservedNames;
    // The table objects of both connections, by connection and table name (lower case).
    std::map<std::pair<const TSqliteConnection *, QString>, std::unique_ptr<TSqliteTable>> m_tables;
    std::unique_ptr<TSessionPresence> m_presence;
    int m_recordedUserDBID = 0;
    std::set<QString> m_checkedFolders;
    // Databases opened without tables, until verified.
    bool m_customerOpenedEmpty = false;
    bool m_userOpenedEmpty = false;
};

} // namespace kv
