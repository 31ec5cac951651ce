#pragma once
// The running program's access to the two databases (the customer database and the user
// database) behind one abstract interface; back ends: TParadoxInterface (folders holding one
// SQLite file each) and TSQLServerInterface (databases of a PostgreSQL server). Owns the data lock, verifies table structures from the mappers' column
// declarations, compares database versions, announces changes and keeps the daily error log.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/data/DataSet.h"
#include "persistence/data/RowSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>

namespace kv {

class TProxyObject;     // persistence/mapping/ProxyObject.h: the base table mapper
class TProxyList;       // persistence/mapping/ProxyList.h: the mapper list
class TCustomAttribute; // persistence/mapping/Attributes.h
class TAttributeList;   // persistence/mapping/Attributes.h
class TDataBaseTable;   // domain/DataBaseTable.h
class TDBInfo;          // domain/DataBaseTable.h
class TDBErrorLog;      // persistence/data/DBErrorLog.h

// Kind of a parameterised statement (ExeSQLParams).
enum class TSQLType { stSelect = 0, stInsert = 1, stUpdate = 2, stDelete = 3 };

// The database is older than the program.
KV_DECLARE_EXCEPTION(EVersionToLow, Exception)
// The database is newer than the program.
KV_DECLARE_EXCEPTION(EVersionToHigh, Exception)

// What the data interface needs of the change manager that exchanges changes with other users
// (persistence/sync/ChangeManager.h).
class IChangeManager {
public:
    virtual ~IChangeManager();
    // Registers this session on the change folder or service; raises Exception when refused (the back
    // end then lets the user work alone).
    virtual void LogIn(int userID, int databaseID, const QString &userFolder) = 0;
    virtual void LogOut() = 0;
    // Queues one change for the other users.
    virtual void Notify(int oid, const QString &className, TUpdateType updateType) = 0;
    // Exchange interval; 0 stops the exchange.
    virtual void SetInterval(int interval) = 0;
    virtual bool GetPaused() const = 0;
    // Runs one exchange at once when the timer runs, then pauses; a manager without timer only pauses.
    virtual void Pause() {}
    // Resumes; clearQueue first drops the changes still queued.
    virtual void Resume(bool clearQueue) { Q_UNUSED(clearQueue); }
    // Runs one exchange at once when the timer runs.
    virtual void Refresh() {}
};

// The rows of one select, moved one at a time into the attributes of the mapper that opened them
// (every declared column, as a list load moves them): a reader takes each row as it comes instead
// of holding them all in a result table.
class TRowCursor {
public:
    virtual ~TRowCursor();
    // Moves to the next row and its values into the attributes; false past the last row.
    bool Next() { return m_onRow = Fetch(); }
    // Whether a row is in the attributes (the last Next found one).
    bool OnRow() const { return m_onRow; }
    // Whether the current row holds NULL in the column of the attribute at that position.
    virtual bool IsNull(int Attribute) const = 0;

protected:
    virtual bool Fetch() = 0;

private:
    bool m_onRow = false;
};

using TOnRemoteChange = std::function<void(int oid, const QString &className, TUpdateType updateType)>;
// Asks whether changes of a domain class are announced (sets notify to false to suppress).
using TOnRemoteNotify = std::function<void(const QString &className, bool &notify)>;
using TConnectionEvent = std::function<void(TObject *sender)>;
using TVerifyProgress = std::function<void(class TDataInterface *dataInterface)>;

class TDataInterface : public TObject {
    KV_CLASS(TDataInterface)
public:
    // Keeps the connection type and opens the day's error log.
    explicit TDataInterface(TConnectionType connectionType);
    // Writes a non-empty error log; errors while destroying are ignored.
    ~TDataInterface() override;
    TDataInterface(const TDataInterface &) = delete;
    TDataInterface &operator=(const TDataInterface &) = delete;

    // A new back end of that type (the caller owns it); nullptr for a type without a back end here.
    static std::unique_ptr<TDataInterface> CreateDataInterface(TConnectionType connectionType);

    // ---- operations of the back ends ----
    // Makes this back end's change manager with the remote-change callback; nullptr when none.
    virtual std::unique_ptr<IChangeManager> CreateSynchronization(const TOnRemoteChange &remoteChange) = 0;
    // Logs the change manager out (with more than one user allowed) and frees it.
    virtual void LogOff();
    // Opens the customer database at path and registers the user; raises Exception on failure.
    virtual void LogOn(const QString &path) = 0;
    // Makes sure the mapper has an open data set (table created when missing, verified once).
    virtual void GetDataSet(TProxyObject *mapper) = 0;
    // The column name as table definitions write it; the base returns name unchanged.
    virtual QString ConverReservedWord(TProxyObject *mapper, const QString &name);
    // Repairs what can be repaired after an error while moving one column; true when handled.
    virtual bool ErrorPropHandle(const std::exception &error, TCustomAttribute *attribute, TDataSet *dataSet) = 0;
    // Runs a statement generated from declarations; raises EDBError on failure.
    virtual void ExeSQL(TDBConnection *connection, const QString &statement) = 0;
    // The customer database's connection (not owned by the caller).
    virtual TDBConnection *GetDatabase() = 0;
    // The customer database's folder; empty when not open.
    virtual QString GetDataPath() = 0;
    // The user database's connection (not owned by the caller).
    virtual TDBConnection *GetUserDatabase() = 0;
    // The user database's folder; empty when not open.
    virtual QString GetUserPath() = 0;
    // Adds missing columns and converts changed ones; raises EDBError on failure.
    virtual void CheckFields(TProxyObject *mapper, TDBConnection *connection);
    // Creates the declared indexes that are missing; raises EDBError on failure.
    virtual void CheckIndex(TProxyObject *mapper, TDBConnection *connection) = 0;
    // Creates the table when it is missing; raises EDBError on failure.
    virtual void CheckTable(TProxyObject *mapper, TDBConnection *connection) = 0;
    // Opens the customer database at path (LogOn).
    virtual void SetDataPath(const QString &path);
    // Empties the settings cache; back ends then open the user database at path.
    virtual void SetUserPath(const QString &path);
    // Deletes the mapper's row of its key values; true when deleted. Raises EDBError on failure.
    virtual bool DeleteObject(TProxyObject *mapper, bool notify);
    // Looks up the column fieldName of the row matching the criteria; value stays -1 when none.
    virtual void GetValue(TAttributeList *criteria, const QString &fieldName, QVariant &value, TProxyObject *mapper);
    // Reads the owner's rows and calls the mapper's AddElement per row; true when a row was found.
    virtual bool InitList(TProxyObject *mapper);
    // The back end's SQL column type for the attribute's field type and size.
    virtual QString FieldTypeToStr(TCustomAttribute *attribute) = 0;
    // Reads the row of the key values into all attributes; false when there is none.
    virtual bool InitObject(TProxyObject *mapper, bool locate);
    // Inserts the row and fills the generated key into the key columns; raises EDBError on failure.
    virtual bool InsertObject(TProxyObject *mapper);
    // Updates the row of the key values; false when the row does not exist. Raises EDBError on failure.
    virtual bool UpdateObject(TProxyObject *mapper);
    // Creates an empty database of that type at path; raises Exception on failure.
    virtual void CreateDatabase(const QString &path, TDatabaseType databaseType, TDBInfo *dbInfo) = 0;
    // Deletes every row that matches the mapper's foreign-key values; raises EDBError on failure.
    virtual void DeleteList(TProxyObject *mapper) = 0;
    // Backs up and updates a database that is too old; the base does nothing.
    virtual void RepairDB(TDatabaseType databaseType);
    // Copies a database folder; true only when every file was copied. The base copies nothing: false.
    virtual bool CopyFilesFromSource(const QString &source, const QString &destination);
    // Adds the distinct non-empty values of the named columns to values.
    virtual void Select(TProxyObject *mapper, const QStringList &fieldNames, QStringList &values);
    // Fills table with the rows matching where (its values bound from params in order).
    virtual void SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where,
                                TDataBaseTable *table, const QVariantList &params = {});
    // The rows matching where (its values bound from params in order), every column of the
    // mapper's declaration; the rows of SelectAllWhere read into a table unless the back end
    // streams them. The cursor holds on to the data interface and the mapper: it ends before them.
    virtual std::unique_ptr<TRowCursor> OpenRows(TProxyObject *mapper, const QString &where, const QVariantList &params);
    // The rows of the mapper's table that Select reads, every declared column, held for handing
    // out in any order; the key list is bound as one value. Raises EDBError as SelectAllWhere does;
    // nullptr from a back end that does not hold rows so (the base).
    virtual std::unique_ptr<TRowSet> SelectRows(TProxyObject *mapper, const TRowSelect &select);
    // Bracket reads that are to see one state of the customer database: a read transaction where
    // none is open, else nothing of their own; nested brackets join the outermost. Neither raises
    // (reads outside a transaction see the state of each statement).
    void BeginReadBatch();
    void EndReadBatch();
    // Runs a statement on the mapper's database (its values bound from params in order).
    virtual void DirectSQLStatement(TProxyObject *mapper, const QString &statement, const QVariantList &params = {});
    // The number of users working on the customer database.
    virtual int GetUserCount() = 0;
    // Whether the open database of that kind held no tables when it was opened (one just created)
    // and has not been verified since; false when unknown.
    virtual bool OpenedWithoutTables(TDatabaseType databaseType) { Q_UNUSED(databaseType); return false; }
    // Verifies one table once per log-on; raises EDBError naming the table and the mapper on failure.
    virtual void VerifyTable(TProxyObject *mapper, TDBConnection *connection);

    // ---- shared operations ----
    void EnterMutex() { m_lock.lock(); }
    void ExitMutex() { m_lock.unlock(); }
    // Appends one record to the day's error log and writes it; errors while logging are ignored.
    void AddErrorToLog(const QString &text, int number);
    // Logs the error and always raises EDBError.
    [[noreturn]] void HandleError(const std::exception &error, TProxyObject *mapper, TDBConnection *connection,
                                  int number, const QString &text);
    // The attribute reads the data set's field of its name; errors are logged (3), never raised.
    void SetAttribute(TDataSet *dataSet, TCustomAttribute *attribute);
    // "<column> <type>, " for a create statement.
    QString ExtractFieldSQL(TCustomAttribute *attribute, TProxyObject *mapper);
    // The create statement of the mapper's table.
    QString GenerateCreateTableSQL(TProxyObject *mapper);
    // The key column names joined by ",".
    QString GetPrimaryNames(TProxyObject *mapper);
    // Verifies every table of that database, then stamps the program's version; raises EDBError.
    virtual void VerifyDatabase(TProxyList *mapperList, TDatabaseType databaseType, const TVerifyProgress &progress,
                        TDBConnection *connection);
    // Text with every single quote doubled.
    static QString PrepareSQLStr(const QString &text);
    // The user database's connection for a mapper with poUserData, else the customer database's.
    TDBConnection *GetProxyDatabase(TProxyObject *mapper);
    // Re-reads the mapper's data set when it is open.
    virtual void RefreshProxy(TProxyObject *mapper);
    // Bracket the writes at the end of a mapper-list transaction, which a back end may commit as one
    // database transaction; nested brackets join the outermost. EndWriteBatch raises EDBError when
    // that commit fails. Nothing here.
    virtual void BeginWriteBatch() {}
    virtual void EndWriteBatch() {}
    // A bracket that may instead end with RollbackWriteBatch, which undoes every write made since
    // its begin (nested brackets inside included) and never raises. A back end without
    // transactions cannot undo: there the bracket just ends and the error log says so.
    virtual void BeginUndoableWriteBatch() { BeginWriteBatch(); }
    virtual void RollbackWriteBatch();
    // Announces a written change of the mapper's current object to the other users.
    void UpdateRemote(TProxyObject *mapper, TUpdateType updateType);
    // Whether changes of the class are announced (the remote-notify event may say no).
    bool DoRemoteNotify(const QString &className);
    void DoAfterConnect(TObject *sender);
    void DoBeforDisconnect(TObject *sender);

    // ---- versions ----
    // Each back end holds its own version rule (which version it writes, which it accepts), so a
    // new back end brings its rule with its class.
    // "4.1.0.0" before 31 December 2023, "5.2.0.0" from that day on (by Today()).
    QString CurrentVersioning() const;
    // The structure version this program writes into a database of this back end.
    virtual QString GetDBVersionNo() const = 0;
    // A random database identifier from 1 to 2147483646.
    static int GetNewDBID();
    // Accepts the recorded version by this back end's rule or raises EVersionToLow / EVersionToHigh /
    // Exception; false when the version is not accepted without being an error.
    virtual bool CheckVersion(const QString &recordedVersion, TDatabaseType databaseType) = 0;
    // CheckVersion on the database's own information file.
    bool VersionVerify(TProxyList *mapperList, TDatabaseType databaseType);
    // Stamps the database with the program's version.
    virtual void UpdateVersion(TDatabaseType databaseType);

    // The date that version decisions use (TDateTime whole days); tests may replace it.
    double Today() const;
    void SetTodayProvider(std::function<double()> today) { m_today = std::move(today); }

    void SetMaxUsers(int maxUsers);
    int GetMaxUsers() const { return m_maxUsers; }
    // The change manager, created at first use; nullptr when the back end has none.
    IChangeManager *GetSynchronization();
    TConnectionType GetConnectionType() const { return m_connectionType; }
    // The error log (owned by the data interface).
    TDBErrorLog &ErrorLog() { return *m_errorLog; }

    // The active user's number (author of new databases, change-manager log-in); 0 when nobody is logged on.
    std::function<int()> ActiveUserID;
    TConnectionEvent OnAfterConnect;
    TConnectionEvent OnBeforeDisconnect;
    TOnRemoteNotify OnRemoteNotify;
    TOnRemoteChange OnRemoteChange;

protected:
    // A read transaction on the customer database when it has none open; true when one began.
    // Never raises. The base begins none.
    virtual bool BeginReadTransaction() { return false; }
    // Ends the transaction BeginReadTransaction began; never raises.
    virtual void EndReadTransaction() {}

    // The day from which the program writes "5.2.0.0" (31 December 2023, TDateTime whole days).
    static constexpr double kVersion52Day = 45291;

    // The recorded structure version of the database's information file ("0" when missing).
    virtual QString RecordedVersion(TDatabaseType databaseType);
    // Records a new structure version in the database's information file.
    virtual void RecordVersion(TDatabaseType databaseType, const QString &version);

    bool m_accessFailure = false;
    bool m_verifying = false;

private:
    std::recursive_mutex m_lock;
    TConnectionType m_connectionType;
    std::unique_ptr<TDBErrorLog> m_errorLog;
    int m_maxUsers = 0;
    int m_readDepth = 0;      // open read brackets
    bool m_readBegan = false; // the outermost began a read transaction
    std::unique_ptr<IChangeManager> m_changeManager;
    std::function<double()> m_today;
};

// A read bracket of a data interface for the scope it lives in.
class TReadBatch {
public:
    explicit TReadBatch(TDataInterface &Data) : m_data(Data) { m_data.BeginReadBatch(); }
    ~TReadBatch() { m_data.EndReadBatch(); }
    TReadBatch(const TReadBatch &) = delete;
    TReadBatch &operator=(const TReadBatch &) = delete;

private:
    TDataInterface &m_data;
};

// A write bracket of a data interface for the scope it lives in: Commit ends it (raising what
// EndWriteBatch raises). Left without Commit, by an exception, it is ended all the same, keeping
// what was written before the failure as single writes would have; a failure of that end is logged
// only, as the exception in flight is the one to report.
class TWriteBatch {
public:
    explicit TWriteBatch(TDataInterface &Data) : m_data(Data) { m_data.BeginWriteBatch(); }
    ~TWriteBatch();
    TWriteBatch(const TWriteBatch &) = delete;
    TWriteBatch &operator=(const TWriteBatch &) = delete;
    void Commit();

private:
    TDataInterface &m_data;
    bool m_ended = false;
};

} // namespace kv
