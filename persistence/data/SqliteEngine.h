#pragma once
// The small engine layer under the Paradox back end: each database folder holds one SQLite file
// with that database's tables. Folders may be shared by several workstations, so the file keeps
// SQLite's rollback journal (not WAL, which needs shared memory on one host) and every connection
// waits for a busy lock instead of failing, as the old engine retried locks for 60 seconds.

#include "persistence/data/DataSet.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kv {

// The engine reports a write to a read-only file with the text the error handling recognises.
inline constexpr const char *kReadOnlyDataSetText = "Cannot modify a read-only dataset";

// Whether Bytes UTF-8 bytes from a row are ASCII and spell Text: sorted selects repeat their key
// texts row after row, and a repeat can share the string read before instead of decoding anew.
inline bool IsSameAsciiText(const QString &Text, const unsigned char *Utf8, int Bytes)
{
    if (Text.size() != Bytes)
        return false;
    const char16_t *chars = reinterpret_cast<const char16_t *>(Text.constData());
    int i = 0;
    while (i < Bytes && Utf8[i] < 0x80 && chars[i] == Utf8[i])
        ++i;
    return i == Bytes;
}

// One open SQLite database: the tables file of a database folder. A connection belongs to one thread
// (the main thread's data lock serialises its use), so SQLite's own per-call locking is off.
class TSqliteConnection : public TDBConnection {
    KV_CLASS(TSqliteConnection)
public:
    // The file that holds a database folder's tables.
    static QString TablesFileName() { return QStringLiteral("Tables.sqlite"); }
    // How long a write waits for another user's lock before it fails.
    static constexpr int kBusyTimeoutMs = 60000;

    explicit TSqliteConnection(QString name);
    ~TSqliteConnection() override;
    TSqliteConnection(const TSqliteConnection &) = delete;
    TSqliteConnection &operator=(const TSqliteConnection &) = delete;

    QString Name() const override { return m_name; }
    QString Folder() const override { return m_folder; }
    bool Connected() const override { return m_db != nullptr; }

    // Opens the existing tables file of folder; raises EDBError when it is missing or cannot be opened.
    void Open(const QString &folder);
    // Opens the tables file of a database being created, making it when missing; a new file gets its
    // header at once, so the file of a created database is never empty. Raises EDBError on failure.
    void Create(const QString &folder);
    // SQLite's quick check of the whole file: the problems found (a damaged file as one problem
    // when the check cannot read it), empty when the file is sound. Raises EDBError for any other failure.
    QStringList QuickCheck();
    // Closes the file; nothing when not open.
    void Close();
    // The raw handle; nullptr when not connected.
    sqlite3 *Handle() const { return m_db; }
    // Runs one statement with its values bound in order; raises EDBError on failure.
    void Execute(const QString &sql, const QVariantList &params = {});
    // Whether a table of that name exists (case-insensitive).
    bool TableExists(const QString &table);
    // Whether the file holds no table at all (a database just created).
    bool HoldsNoTables();
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Changes() const;
    // The rowid of the last insert on this connection.
    qlonglong LastInsertRowId() const;
    // Raises EDBError with the connection's last error text (read-only files as kReadOnlyDataSetText).
    [[noreturn]] void RaiseLastError(const QString &context) const;
    // The file's schema version, which every structure change by any user advances. Raises EDBError.
    int SchemaVersion();
    // Whether a table declaration (its text) was checked against this connection's file since the
    // file's structure last changed, by this connection or another; MarkChecked records one. Closing
    // forgets them: the structure checks of each log-on then ask the file only for what changed.
    bool WasChecked(const QString &declaration);
    void MarkChecked(const QString &declaration);
    // Brackets a run of writes committed as one transaction: the first write inside begins it (so a
    // connection that is not written takes no lock) and the outermost EndBatch commits it. Each
    // TSqliteTransaction inside is a savepoint, undone alone when it fails. EndBatch raises EDBError
    // when the commit fails or an error had already rolled the whole transaction back.
    // An undoable batch (BeginUndoableBatch) can instead be ended by RollbackBatch, which undoes
    // every write made since its begin (a savepoint when the transaction was open already, else
    // the whole transaction) and never raises; nested batches of either kind may lie inside.
    void BeginBatch() { BeginBatchMarked(false); }
    void BeginUndoableBatch() { BeginBatchMarked(true); }
    void EndBatch();
    void RollbackBatch();

private:
    // Read statements are kept prepared once they are done: the same select runs again and again
    // (every part of a tree read, every list of a kind), and preparing it costs more than its rows.
    // A kept statement is handed out to one user at a time; a text in use is prepared anew.
    static constexpr std::size_t kKeptStatements = 32;
    struct TKeptStatement {
        QString Sql;
        sqlite3_stmt *Statement;
    };
    // The kept statement of sql, now the caller's; nullptr when none is kept.
    sqlite3_stmt *takeKept(const QString &sql);
    // Keeps statement (reset, its values cleared) for the next user of sql, or finalizes it.
    void keep(const QString &sql, sqlite3_stmt *statement);
    void dropKept();
    // Raises the failure of the first step of a kept statement of sql: a statement kept from
    // before a structure change is prepared again by that step, and when that fails, the failure
    // is the one preparing sql anew raises.
    [[noreturn]] void raiseKeptStepFailure(const QString &sql) const;

    void open(const QString &folder, bool create);
    void BeginBatchMarked(bool undoable);
    // Leaves the innermost bracket: commits at the outermost.
    void leaveBatch();

    QString m_name;
    QString m_folder;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_schemaVersion = nullptr; // kept prepared: asked on every refresh
    QSet<QString> m_checked;                  // declarations checked at m_checkedAt
    int m_checkedAt = -1;                     // the schema version they were checked at
    sqlite3_stmt *m_control[3] = {};          // SAVEPOINT, RELEASE, ROLLBACK TO, kept prepared
    int m_batchDepth = 0;
    bool m_batchOpen = false; // the batch's transaction has begun
    // Per open bracket, innermost last: 0 a plain batch, 1 an undoable one begun before the
    // transaction (its undo is the whole transaction), 2 an undoable one holding a savepoint.
    std::vector<int> m_batchMarks;
    std::vector<TKeptStatement> m_kept; // the most recently kept last
    friend class TSqliteTransaction;
    friend class TSqliteStatement;
};

// One prepared statement; finalized when destroyed, or kept prepared by its connection when it
// only reads.
class TSqliteStatement {
public:
    // Prepares sql on the connection (or takes the connection's kept statement of it); raises
    // EDBError on failure, for a kept statement at its first step.
    TSqliteStatement(TSqliteConnection &connection, const QString &sql);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement &) = delete;
    TSqliteStatement &operator=(const TSqliteStatement &) = delete;

    // Binds a value to the 1-based parameter; a null QVariant binds NULL. Raises EDBError.
    void Bind(int index, const QVariant &value);
    // Binds the values to parameters 1..n.
    void BindAll(const QVariantList &values);
    // Binds a value in the storage of a field type, as Bind(index, TSqliteDialect::ToStorage(value,
    // fieldType)) would, without the converted copy where the value is already of that storage.
    void BindStored(int index, const QVariant &value, TFieldType fieldType);
    // Binds a field's value in the storage of its type, as BindStored binds the field's variant.
    void BindField(int index, const TField &field);
    // Advances to the next row: true for a row, false when done. Raises EDBError on failure.
    bool Step();
    // Rewinds the statement for another run with new bindings.
    void Reset();
    // Rewinds the statement keeping its bindings, for a run that binds every parameter again.
    void Rewind();
    int ColumnCount() const;
    QString ColumnName(int column) const;
    // The column's value typed for a TFieldType ordinal (see TSqliteDialect::StorageOf).
    QVariant Column(int column, TFieldType fieldType) const;
    // Column into Target; a text equal to Previous (the same column's value one row before) is
    // a shared copy of it instead of being decoded again. Previous then holds this row's text.
    void ReadColumn(int column, TFieldType fieldType, QVariant &Target, QVariant &Previous) const;
    qlonglong ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    QString ColumnText(int column) const;
    bool ColumnIsNull(int column) const;
    sqlite3_stmt *Handle() const { return m_stmt; }

private:
    TSqliteConnection &m_connection;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    bool m_keptUnstepped = false; // taken from the connection's kept statements, not stepped since
};

// A write transaction that rolls back when destroyed without Commit. BEGIN IMMEDIATE takes the
// write lock at once, so a second writer waits in the busy handler rather than failing mid-way.
class TSqliteTransaction {
public:
    // What the transaction brackets. Inside a batch a single statement needs no savepoint of its
    // own: SQLite undoes a failing statement alone, as the savepoint's rollback would.
    enum class TScope { Statements, SingleStatement };
    // Begins the transaction; raises EDBError when the lock cannot be had within the busy timeout.
    explicit TSqliteTransaction(TSqliteConnection &connection, TScope scope = TScope::Statements);
    ~TSqliteTransaction();
    TSqliteTransaction(const TSqliteTransaction &) = delete;
    TSqliteTransaction &operator=(const TSqliteTransaction &) = delete;
    // Commits; raises EDBError on failure (the destructor then rolls back).
    void Commit();

private:
    // Runs one of the transaction statements, kept prepared per connection.
    void control(int which);

    TSqliteConnection &m_connection;
    bool m_savepoint = false; // inside an enclosing transaction (a batch)
    bool m_joined = false;    // a single statement inside a batch: nothing of its own to end
    bool m_done = false;
};

} // namespace kv
