/*
 * Wraps the SQLite C interface in a connection, a statement and a transaction, and turns failures
 * into EDBError. A statement takes a kept prepared statement from its connection or compiles a new
 * one, and hands it back when it is destroyed, so the connection must outlive it. Within a batch
 * the first TSqliteTransaction begins the real SQLite transaction, later ones join it or set a
 * savepoint, and the end of the outermost bracket commits. m_batchDepth, m_batchMarks and
 * m_batchOpen carry that state, while SQLite's autocommit flag shows whether an error has already
 * ended the transaction.
 */
#include "persistence/data/SqliteEngine.h"

#include "persistence/data/SqliteDialect.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <iterator>
#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TSqliteConnection, TDBConnection, nullptr)

namespace {

QString ErrorText(sqlite3 *db, int rc, const QString &folder)
{
    // The handle knows the extended code, which tells the recovery cases apart; without a handle
    // there is just the code of the call.
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    // A hot journal (a write interrupted on some workstation) that cannot be rolled back and
    // removed: nothing is damaged, the folder only lacks write access.
    if (code == SQLITE_IOERR_DELETE || code == SQLITE_READONLY_ROLLBACK)
        return QStringLiteral("The database in %1 needs recovery: an interrupted write must be rolled back, and "
                              "for that its folder and files must be writable. Make them writable and open the "
                              "database again.")
            .arg(QDir::toNativeSeparators(folder));
    // SQLITE_READONLY_ROLLBACK has the same low byte as SQLITE_READONLY, so the recovery test
    // above has to come first.
    if ((code & 0xff) == SQLITE_READONLY || rc == SQLITE_READONLY)
        return QString::fromLatin1(kReadOnlyDataSetText);
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace

TSqliteConnection::TSqliteConnection(QString name) : m_name(std::move(name)) {}

TSqliteConnection::~TSqliteConnection() { Close(); }

void TSqliteConnection::Open(const QString &folder) { open(folder, false); }

void TSqliteConnection::Create(const QString &folder)
{
    // Looked at before the open, which may create the file; a file of zero bytes counts as fresh
    // as well.
    const QFileInfo file(QDir(folder).filePath(TablesFileName()));
    const bool fresh = !file.exists() || file.size() == 0;
    open(folder, true);
    // Writing the header makes the file a database at once (SQLite leaves a new file empty).
    if (fresh)
        Execute(QStringLiteral("PRAGMA user_version = 0"));
}

void TSqliteConnection::open(const QString &folder, bool create)
{
    // Statements, marks and check results belong to the file open so far and must not carry over.
    // If the open below fails, the connection stays closed.
    Close();
    const QString file = QDir(folder).filePath(TablesFileName());
    sqlite3 *db = nullptr;
    // A file marked read-only stays read-only for every user, administrators included, as the
    // read-only attribute of the old platform did.
    const QFileInfo info(file);
    const bool markedReadOnly = info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                             markedReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                            : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0)
                                                  | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // SQLite usually gives a handle even when the open fails, and that handle must be closed
    // before db is used again.
    if (rc != SQLITE_OK && db) {
        // A file that cannot be written (read-only file or folder) is still opened for reading, so
        // that reads work and writes fail with the read-only message.
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    if (rc != SQLITE_OK) {
        // The message is fetched while the handle still exists, since its text belongs to the
        // handle.
        const QString text = ErrorText(db, rc, folder);
        sqlite3_close(db);
        throw EDBError(QStringLiteral("Cannot open the database in %1: %2").arg(QDir::toNativeSeparators(folder), text));
    }
    m_db = db;
    m_folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // A double-quoted name is always a column, never a string literal: a misspelt column must fail.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // journal_mode is persistent in the file; setting it on a read-only file fails harmlessly.
    sqlite3_exec(m_db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    // With foreign keys off, dropping a table during a rebuild does not touch the rows that refer
    // to it.
    sqlite3_exec(m_db, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
}

void TSqliteConnection::Close()
{
    if (!m_db)
        return;
    // Prepared statements are finalized before the handle is closed, because an unfinalized one
    // keeps the handle alive inside SQLite.
    dropKept();
    sqlite3_finalize(m_schemaVersion);
    m_schemaVersion = nullptr;
    m_checked.clear();
    // Forgetting the version together with the set makes WasChecked answer false for the next file
    // until MarkChecked has run.
    m_checkedAt = -1;
    for (sqlite3_stmt *&st : m_control) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    m_batchOpen = false; // closing rolls an open batch back
    // Unlike sqlite3_close, this form accepts statements still held by living TSqliteStatement
    // objects: SQLite frees the handle with the last of them, which keep then finalizes because
    // m_db no longer matches.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_folder.clear();
}

sqlite3_stmt *TSqliteConnection::takeKept(const QString &sql)
{
    // Searched from the newest entry. The statement found leaves the list, so two living
    // TSqliteStatement objects with the same text do not share one cursor; the second finds
    // another entry or compiles its own.
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it)
        if (it->Sql == sql) {
            sqlite3_stmt *statement = it->Statement;
            // A reverse iterator's base lies one element further on, hence the step. With three
            // entries and it at the last, it.base() is the end and next(it).base() is the element
            // at index 2.
            m_kept.erase(std::next(it).base());
            return statement;
        }
    return nullptr;
}

// Takes over ownership of the statement: it is either finalized here or stored for takeKept. The
// comparison of handles also catches a statement compiled before the connection was closed and
// opened again.
void TSqliteConnection::keep(const QString &sql, sqlite3_stmt *statement)
{
    // Only a statement of this open file that reads: a write keeps no lock when reset either, but
    // the writes have their own kept statements (TSqliteTable), and a structure change is run once.
    if (!m_db || sqlite3_db_handle(statement) != m_db || !sqlite3_stmt_readonly(statement)) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement); // ends its read; a failure was raised by the step that met it
    // Without this the next user would inherit the old values for parameters it does not bind;
    // cleared parameters read as NULL.
    sqlite3_clear_bindings(statement);
    // Entries are taken out on use and put back at the end, so the front holds the one returned
    // longest ago and makes room when the list is full.
    if (m_kept.size() >= kKeptStatements) {
        sqlite3_finalize(m_kept.front().Statement);
        m_kept.erase(m_kept.begin());
    }
    m_kept.push_back({sql, statement});
}

void TSqliteConnection::dropKept()
{
    for (const TKeptStatement &kept : m_kept)
        sqlite3_finalize(kept.Statement);
    m_kept.clear();
}

// A fresh statement reports a dropped table or column when it is compiled, a kept one not before
// its first step. Compiling the text once more tells the two apart, so the caller gets the same
// error whether or not the statement was kept.
void TSqliteConnection::raiseKeptStepFailure(const QString &sql) const
{
    // Saved first, because the compile below overwrites the connection's last error.
    const QString stepped = ErrorText(m_db, sqlite3_errcode(m_db), m_folder);
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *fresh = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &fresh, nullptr);
    sqlite3_finalize(fresh);
    if (rc != SQLITE_OK)
        RaiseLastError(sql);
    throw EDBError(stepped); // what RaiseLastError raised for the step
}

void TSqliteConnection::Execute(const QString &sql, const QVariantList &params)
{
    TSqliteStatement statement(*this, sql);
    statement.BindAll(params);
    // Rows the statement gives are stepped over and dropped. The text should hold one statement:
    // SQLite compiles the first and ignores what follows it.
    while (statement.Step()) {
    }
}

bool TSqliteConnection::TableExists(const QString &table)
{
    TSqliteStatement statement(*this, QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    statement.Bind(1, table);
    return statement.Step();
}

bool TSqliteConnection::HoldsNoTables()
{
    TSqliteStatement statement(*this, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"));
    return !statement.Step();
}

int TSqliteConnection::SchemaVersion()
{
    if (!m_db)
        throw EDBError(QStringLiteral("The database %1 is not open").arg(m_name));
    // Compiled on first use and held until Close, since WasChecked and MarkChecked ask for the
    // version at each call.
    if (!m_schemaVersion && sqlite3_prepare_v2(m_db, "PRAGMA schema_version", -1, &m_schemaVersion, nullptr) != SQLITE_OK)
        RaiseLastError(QStringLiteral("PRAGMA schema_version"));
    const int rc = sqlite3_step(m_schemaVersion);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(m_schemaVersion, 0) : -1;
    // The reset ends the read and with it the shared lock on the file; the number has to be
    // fetched before it.
    sqlite3_reset(m_schemaVersion);
    if (rc != SQLITE_ROW)
        RaiseLastError(QStringLiteral("PRAGMA schema_version"));
    return version;
}

bool TSqliteConnection::WasChecked(const QString &declaration)
{
    // SQLite changes the schema version with each change of structure, also one made by another
    // program, so such a change makes all the remembered checks void at once.
    return SchemaVersion() == m_checkedAt && m_checked.contains(declaration);
}

void TSqliteConnection::MarkChecked(const QString &declaration)
{
    const int version = SchemaVersion();
    // Marks made under another version no longer hold. If declarations were marked at version 7
    // and the file is now at 9, the set is emptied and starts again with this one.
    if (version != m_checkedAt) {
        m_checked.clear();
        m_checkedAt = version;
    }
    m_checked.insert(declaration);
}

void TSqliteConnection::BeginBatchMarked(bool undoable)
{
    // The mark tells RollbackBatch how to undo the bracket: 0 for one not begun as undoable, 1 for
    // an undoable one begun with no transaction running, 2 for one with its own savepoint. No
    // transaction is begun here; the first TSqliteTransaction inside does that.
    int mark = 0;
    if (undoable) {
        mark = 1;
        if (m_batchOpen && m_db && !sqlite3_get_autocommit(m_db)) {
            Execute(QStringLiteral("SAVEPOINT kv_undo"));
            mark = 2;
        }
    }
    // Counted after the savepoint stands: if setting it throws, no bracket is left open.
    m_batchMarks.push_back(mark);
    ++m_batchDepth;
}

void TSqliteConnection::EndBatch()
{
    // An end without a begin is ignored.
    if (m_batchDepth == 0)
        return;
    const int mark = m_batchMarks.empty() ? 0 : m_batchMarks.back();
    // Releasing the savepoint hands its writes to the enclosing transaction and stores nothing for
    // good yet. Nested brackets may use the same name, as SQLite takes the most recent savepoint
    // of that name.
    if (mark == 2 && m_db && !sqlite3_get_autocommit(m_db)) {
        try {
            Execute(QStringLiteral("RELEASE kv_undo"));
        } catch (const EDBError &) {
            leaveBatch(); // keeps the bracket count right; the commit below reports the failure
            throw;
        }
    }
    leaveBatch();
}

void TSqliteConnection::RollbackBatch()
{
    if (m_batchDepth == 0)
        return;
    const int mark = m_batchMarks.empty() ? 0 : m_batchMarks.back();
    if (m_db && m_batchOpen && !sqlite3_get_autocommit(m_db)) {
        if (mark == 2) {
            sqlite3_exec(m_db, "ROLLBACK TO kv_undo", nullptr, nullptr, nullptr);
            // ROLLBACK TO undoes the writes but leaves the savepoint in place, so it is released
            // as well; otherwise an enclosing bracket would meet it when it names its own.
            sqlite3_exec(m_db, "RELEASE kv_undo", nullptr, nullptr, nullptr);
        } else {
            // Begun inside this bracket: every write of the transaction is the bracket's.
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            m_batchOpen = false;
        }
    } else if (mark != 2) {
        // With a mark of 2 the flag stays set on purpose of the count: the enclosing bracket's end
        // then finds the transaction gone and raises.
        m_batchOpen = false; // nothing written, or an error rolled it back already
    }
    try {
        leaveBatch();
    } catch (const EDBError &) {
        // An error had rolled the enclosing transaction back as well; its own end reports that.
    }
}

void TSqliteConnection::leaveBatch()
{
    if (!m_batchMarks.empty())
        m_batchMarks.pop_back();
    // Inner brackets end here: at depth 2 the count falls to 1 and nothing is committed. At depth
    // 1 it falls to 0 and the commit follows, provided a transaction was begun.
    if (m_batchDepth == 0 || --m_batchDepth > 0 || !m_batchOpen)
        return;
    // Cleared before anything can throw, so the next batch begins its own transaction.
    m_batchOpen = false;
    if (!m_db)
        return;
    // Autocommit is on again although a transaction was begun: SQLite has rolled it back by
    // itself, as it may do when the disk is full. A COMMIT would have nothing left to store.
    if (sqlite3_get_autocommit(m_db))
        throw EDBError(QStringLiteral("The writes of the transaction on %1 were rolled back by an error").arg(m_name));
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString text = ErrorText(m_db, sqlite3_errcode(m_db), m_folder);
        // A failed COMMIT, for example on a locked file, can leave the transaction open, and the
        // next BEGIN would then fail. The error text is read before this call replaces it.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw EDBError(text + QStringLiteral(" in: COMMIT"));
    }
}

int TSqliteConnection::Changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

qlonglong TSqliteConnection::LastInsertRowId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

QStringList TSqliteConnection::QuickCheck()
{
    if (!m_db)
        throw EDBError(QStringLiteral("The database %1 is not open").arg(m_name));
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &statement, nullptr);
    QStringList problems;
    // The loop is entered on the OK of the compile and goes on while rows arrive. A sound file
    // gives the single row ok, so the list stays empty.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW)
            break;
        const QString line = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        if (line != QLatin1String("ok"))
            problems << line;
    }
    sqlite3_finalize(statement);
    // Damage that stops the check itself is reported as a problem like the others, while a
    // different failure, such as a locked file, is raised. The mask reduces an extended code to
    // its basic one.
    if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
        problems << QString::fromUtf8(sqlite3_errstr(rc));
    else if (rc != SQLITE_DONE)
        RaiseLastError(QStringLiteral("PRAGMA quick_check"));
    return problems;
}

void TSqliteConnection::RaiseLastError(const QString &context) const
{
    const QString text = ErrorText(m_db, m_db ? sqlite3_errcode(m_db) : SQLITE_MISUSE, m_folder);
    // The read-only message goes out as it is, without the SQL text behind it.
    throw EDBError(context.isEmpty() || text == QLatin1String(kReadOnlyDataSetText) ? text : text + QStringLiteral(" in: ") + context);
}

TSqliteStatement::TSqliteStatement(TSqliteConnection &connection, const QString &sql) : m_connection(connection), m_sql(sql)
{
    if (!connection.Handle())
        throw EDBError(QStringLiteral("The database %1 is not open").arg(connection.Name()));
    m_stmt = connection.takeKept(sql);
    if (m_stmt) {
        // Remembered for the first Step, which may meet an error that a fresh compile would have
        // raised here.
        m_keptUnstepped = true;
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection.Handle(), text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
        connection.RaiseLastError(sql);
}

TSqliteStatement::~TSqliteStatement()
{
    // The connection decides whether the statement is finalized or kept. After a failed compile in
    // the constructor there is nothing to hand back, as SQLite sets the pointer to null.
    if (m_stmt)
        m_connection.keep(m_sql, m_stmt);
}

void TSqliteStatement::Bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    // The type held by the variant decides how it is bound, not the column it goes to; BindStored
    // and BindField take the column into account. Parameters count from 1.
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case QMetaType::Bool:
        rc = sqlite3_bind_int(m_stmt, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
        break;
    case QMetaType::Double: case QMetaType::Float:
        rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
        break;
    case QMetaType::QString: {
        // A null string becomes NULL, while an empty one that is not null is stored as a text of
        // length zero.
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
            break;
        }
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which is needed because
        // the local array is gone before the statement is stepped.
        rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
            break;
        }
        // Types not listed above go in as a number if they convert to one, else as their text; a
        // QDateTime, for instance, is stored as text.
        bool isNumber = false;
        const double d = value.toDouble(&isNumber);
        if (isNumber && value.metaType().id() != QMetaType::QString) {
            rc = sqlite3_bind_double(m_stmt, index, d); // Currency and other numeric types
            break;
        }
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK)
        m_connection.RaiseLastError(QString());
}

void TSqliteStatement::BindStored(int index, const QVariant &value, TFieldType fieldType)
{
    // Rows are written column by column: the values that need no conversion are bound at once.
    int rc = SQLITE_OK;
    const int type = value.metaType().id();
    switch (TSqliteDialect::StorageOf(fieldType)) {
    case TStorage::Integer:
        // The pointer casts read the variant's memory directly, so the type must match exactly. An
        // unsigned or short value takes the way through ToStorage instead.
        if (type == QMetaType::Int)
            rc = sqlite3_bind_int64(m_stmt, index, *static_cast<const int *>(value.constData()));
        else if (type == QMetaType::LongLong)
            rc = sqlite3_bind_int64(m_stmt, index, *static_cast<const qlonglong *>(value.constData()));
        else
            return Bind(index, TSqliteDialect::ToStorage(value, fieldType));
        break;
    case TStorage::Real:
        if (type != QMetaType::Double)
            return Bind(index, TSqliteDialect::ToStorage(value, fieldType));
        rc = sqlite3_bind_double(m_stmt, index, *static_cast<const double *>(value.constData()));
        break;
    case TStorage::Text: {
        if (type != QMetaType::QString)
            return Bind(index, TSqliteDialect::ToStorage(value, fieldType));
        const QString &text = *static_cast<const QString *>(value.constData());
        if (text.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
            break;
        }
        const QByteArray bytes = text.toUtf8();
        rc = sqlite3_bind_text64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
    }
    // Booleans and blobs are converted by ToStorage, which gives 0 or 1 for the former and a byte
    // array for the latter.
    default:
        return Bind(index, TSqliteDialect::ToStorage(value, fieldType));
    }
    if (rc != SQLITE_OK)
        m_connection.RaiseLastError(QString());
}

void TSqliteStatement::BindField(int index, const TField &field)
{
    // The plain numbers a row write sets are bound as they are; what BindStored would convert
    // first goes through it.
    int rc = SQLITE_OK;
    const TStorage storage = TSqliteDialect::StorageOf(field.DataType());
    switch (field.Kind()) {
    case TField::TKind::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case TField::TKind::Int:
        // The kind of value held and the column's storage can differ: the integer 3 in a Real
        // column goes through BindStored and is bound as 3.0.
        if (storage != TStorage::Integer)
            return BindStored(index, field.AsVariant(), field.DataType());
        rc = sqlite3_bind_int64(m_stmt, index, field.IntValue());
        break;
    case TField::TKind::LongLong:
        if (storage != TStorage::Integer)
            return BindStored(index, field.AsVariant(), field.DataType());
        rc = sqlite3_bind_int64(m_stmt, index, field.LongLongValue());
        break;
    case TField::TKind::Double:
        if (storage != TStorage::Real)
            return BindStored(index, field.AsVariant(), field.DataType());
        rc = sqlite3_bind_double(m_stmt, index, field.DoubleValue());
        break;
    case TField::TKind::Bool:
        if (storage != TStorage::Boolean)
            return BindStored(index, field.AsVariant(), field.DataType());
        rc = sqlite3_bind_int64(m_stmt, index, field.BoolValue() ? 1 : 0);
        break;
    // The kind says nothing about the type inside the variant, so BindStored has to look at it.
    case TField::TKind::Variant:
        return BindStored(index, field.AsVariant(), field.DataType());
    }
    if (rc != SQLITE_OK)
        m_connection.RaiseLastError(QString());
}

void TSqliteStatement::BindAll(const QVariantList &values)
{
    // List positions count from 0 and parameters from 1, so values[0] goes to ?1.
    for (int i = 0; i < values.size(); ++i)
        Bind(i + 1, values[i]);
}

bool TSqliteStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    // Cleared whatever the outcome: a failure at a later step comes from running the statement,
    // not from its compile, and is raised directly.
    const bool kept = std::exchange(m_keptUnstepped, false);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    if (kept)
        m_connection.raiseKeptStepFailure(m_sql);
    m_connection.RaiseLastError(QString());
}

void TSqliteStatement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

// Unlike Reset this keeps the bound values, so the statement can run again with the same
// parameters.
void TSqliteStatement::Rewind() { sqlite3_reset(m_stmt); }

int TSqliteStatement::ColumnCount() const { return sqlite3_column_count(m_stmt); }

QString TSqliteStatement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool TSqliteStatement::ColumnIsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

qlonglong TSqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }

double TSqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(m_stmt, column); }

QString TSqliteStatement::ColumnText(int column) const
{
    // The text is asked for before its length, because the request may convert the value and the
    // length must be that of the UTF-8 form. NULL gives a null pointer and length 0, hence a null
    // string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QVariant TSqliteStatement::Column(int column, TFieldType fieldType) const
{
    // One look-up of the column's value serves the null test and the read (each sqlite3_column_*
    // call looks the column up again and takes the connection's mutex). The value is used before
    // the next step, on the connection's own thread, as the unprotected value allows.
    sqlite3_value *value = sqlite3_column_value(m_stmt, column);
    if (!value || sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    // The field type, not the form SQLite happens to hold, decides the type of the result: a text
    // '12' read for an integer field answers 12.
    switch (TSqliteDialect::StorageOf(fieldType)) {
    case TStorage::Integer:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case TStorage::Boolean:
        return QVariant(sqlite3_value_int64(value) != 0);
    case TStorage::Real:
        return QVariant(sqlite3_value_double(value));
    case TStorage::Text: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QVariant(QString::fromUtf8(text, sqlite3_value_bytes(value)));
    }
    case TStorage::Blob: {
        const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
        return QVariant(QByteArray(data, sqlite3_value_bytes(value)));
    }
    }
    return {};
}

void TSqliteStatement::ReadColumn(int column, TFieldType fieldType, QVariant &Target, QVariant &Previous) const
{
    // Kinds other than text are read plainly and leave Previous as it was.
    if (TSqliteDialect::StorageOf(fieldType) != TStorage::Text) {
        Target = Column(column, fieldType);
        return;
    }
    sqlite3_value *value = sqlite3_column_value(m_stmt, column);
    if (!value || sqlite3_value_type(value) == SQLITE_NULL) {
        Target = QVariant();
        // After a NULL there is no text to compare with, so the next text is decoded afresh.
        Previous = QVariant();
        return;
    }
    const auto *text = reinterpret_cast<const unsigned char *>(sqlite3_value_text(value));
    const int bytes = sqlite3_value_bytes(value);
    // Sorted selects repeat their key texts row after row (owner IDs, profile IDs): an ASCII text
    // equal to the one before shares its string.
    if (Previous.typeId() == QMetaType::QString
        && IsSameAsciiText(*static_cast<const QString *>(Previous.constData()), text, bytes)) {
        Target = Previous;
        return;
    }
    Target = QVariant(QString::fromUtf8(reinterpret_cast<const char *>(text), bytes));
    // The two variants share one string. For rows A, A, B the second takes the string of the
    // first, and the third is decoded and becomes the text to compare with.
    Previous = Target;
}

TSqliteTransaction::TSqliteTransaction(TSqliteConnection &connection, TScope scope) : m_connection(connection)
{
    if (connection.m_batchDepth > 0 && connection.Handle()) {
        // Without this test later writes would start a new transaction and be committed although
        // the earlier ones of the same batch are lost.
        if (connection.m_batchOpen && sqlite3_get_autocommit(connection.Handle()))
            throw EDBError(QStringLiteral("The writes of the transaction on %1 were rolled back by an error").arg(connection.Name()));
        if (!connection.m_batchOpen) {
            // IMMEDIATE takes the write lock at once, so a competing writer is met here and not
            // halfway through the work.
            m_connection.Execute(QStringLiteral("BEGIN IMMEDIATE"));
            connection.m_batchOpen = true;
        }
        // SQLite undoes a single failing statement by itself, so it needs no savepoint, and the
        // destructor has nothing to roll back for it.
        if (scope == TScope::SingleStatement) {
            m_joined = true;
            return;
        }
        m_savepoint = true;
        control(0);
        return;
    }
    m_connection.Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

TSqliteTransaction::~TSqliteTransaction()
{
    if (m_done || m_joined || !m_connection.Handle())
        return;
    if (!m_savepoint) {
        sqlite3_exec(m_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    try {
        // Index 2 rolls back to the savepoint and index 1 then removes it, since the rollback
        // alone leaves it standing.
        control(2);
        control(1);
    } catch (const EDBError &) {
        // An error that ended the whole transaction took the savepoint with it; EndBatch reports it.
    }
}

void TSqliteTransaction::Commit()
{
    // Inside a batch this merely folds the writes into the batch's transaction; they become
    // permanent when the outermost bracket ends.
    if (m_savepoint)
        control(1);
    else if (!m_joined)
        m_connection.Execute(QStringLiteral("COMMIT"));
    // Reached when nothing above has thrown; after a failed COMMIT the flag is still false and the
    // destructor rolls back.
    m_done = true;
}

void TSqliteTransaction::control(int which)
{
    static const char *const statements[3] = {"SAVEPOINT kv_write", "RELEASE kv_write", "ROLLBACK TO kv_write"};
    // A reference to the connection's slot: the statement is compiled on first use, serves later
    // transactions too and is finalized by Close.
    sqlite3_stmt *&st = m_connection.m_control[which];
    if (!st && sqlite3_prepare_v2(m_connection.Handle(), statements[which], -1, &st, nullptr) != SQLITE_OK)
        m_connection.RaiseLastError(QString::fromLatin1(statements[which]));
    if (sqlite3_step(st) != SQLITE_DONE) {
        // The message is built before the reset, and the reset comes before the throw so that the
        // shared statement can be stepped again.
        const QString text = ErrorText(m_connection.Handle(), sqlite3_errcode(m_connection.Handle()), m_connection.Folder());
        sqlite3_reset(st);
        throw EDBError(text + QStringLiteral(" in: ") + QString::fromLatin1(statements[which]));
    }
    sqlite3_reset(st);
}

} // namespace kv
