/*
 * Moves tables between a PostgreSQL database and an SQLite exchange file in background jobs. A job
 * checks its two ends in the caller's thread, transfers in its own thread, and then hands over to
 * the main thread, which shows an error, calls OnFinish and may free the job. An export writes a
 * marker, a list of columns and one SQLite table per server table; ReadExchangeFile checks and
 * reads these and feeds them to an IExchangeTarget. A copy chains an export and an import through
 * a file in a temporary folder. Failures travel as exceptions up to the job's run, which keeps
 * them for the hand-over.
 */
#include "persistence/data/DTSTasks.h"

#include "platform/ui/Ports.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace kv {

namespace {

const char *const kCutNotCopy = KV_TR_NOOP("Cut not copy a file, try again.");

// The exchange file's SQLite handle, closed when destroyed.
struct TExchangeFile {
    sqlite3 *db = nullptr;
    ~TExchangeFile()
    {
        // A failed open usually leaves a handle as well, which has to be closed too. Statements
        // must be finalized before this, so a TExchangeStatement is declared after its file and
        // destroyed first.
        if (db)
            sqlite3_close(db);
    }
    // The handle is null only when SQLite could not allocate it, hence the fixed text for that
    // case.
    [[noreturn]] void fail(const QString &context) const
    {
        throw Exception(context + QStringLiteral(": ") + QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
    }
    void exec(const QString &sql) const
    {
        // SQLite allocates the message; it is copied into a QString before being freed, and freed
        // before the throw. The sql may hold several statements, and the first that fails ends the
        // call.
        char *error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString text = QString::fromUtf8(error ? error : "");
            sqlite3_free(error);
            throw Exception(ResourceString("The exchange file could not be written: %1").arg(text));
        }
    }
};

// A prepared statement of the exchange file, finalized when destroyed.
struct TExchangeStatement {
    sqlite3_stmt *stmt = nullptr;
    TExchangeStatement(const TExchangeFile &file, const QString &sql)
    {
        // When this throws, the destructor does not run; nothing leaks, because a failed prepare
        // leaves stmt null.
        if (sqlite3_prepare_v2(file.db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            file.fail(ResourceString("The exchange file could not be read"));
    }
    ~TExchangeStatement() { sqlite3_finalize(stmt); }
    // Valid only while the statement stands on a row. The text is copied, since the next step
    // invalidates SQLite's buffer. NULL gives an empty string here, so a caller that must tell the
    // two apart checks the column type first.
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    }
};

// Doubles inner quotes so that a name stays one identifier: a"b becomes "a""b".
QString quoteSqlite(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Takes host and port from the connection string and leaves the rest of the login as it is.
// "db1:5433" gives host db1 and port 5433; "db1" gives an empty port.
TPgLogin serverSide(const QString &connectionString, const TPgLogin &login)
{
    TPgLogin result = login;
    const QString server = ConnectionAttribute(connectionString, QStringLiteral("Data Source"));
    const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
    result.Host = colon < 0 ? server : server.left(colon);
    result.Port = colon < 0 ? QString() : server.mid(colon + 1);
    return result;
}

QString catalogOf(const QString &connectionString)
{
    return ConnectionAttribute(connectionString, QStringLiteral("Initial Catalog"));
}

struct TServerColumn {
    QString Name;
    QString DataType;
};

// The base tables of the database, by name, each with its columns in column order.
std::vector<std::pair<QString, std::vector<TServerColumn>>> serverTables(TPgConnection &c, const QStringList &only)
{
    // Views are left out by the BASE TABLE condition. The order by table name is needed by the
    // loop below, which starts a new entry whenever the name differs from the last one.
    const TPgResult r = c.Exec(QStringLiteral(
        "SELECT c.table_name, c.column_name, c.data_type FROM information_schema.columns c JOIN "
        "information_schema.tables t ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
        "WHERE c.table_schema = 'public' AND t.table_type = 'BASE TABLE' ORDER BY c.table_name, c.ordinal_position"));
    std::vector<std::pair<QString, std::vector<TServerColumn>>> tables;
    for (int i = 0; i < r.Rows(); ++i) {
        const QString table = r.Text(i, 0);
        // An empty filter means all tables; names in it match in any case.
        if (!only.isEmpty() && !only.contains(table, Qt::CaseInsensitive))
            continue;
        if (tables.empty() || tables.back().first != table)
            tables.emplace_back(table, std::vector<TServerColumn>{});
        tables.back().second.push_back({r.Text(i, 1), r.Text(i, 2)});
    }
    return tables;
}

// Makes the file anew and fills it table by table. The source must be open with no transaction
// running, as this function begins and commits its own; repeatable read shows all tables as of one
// moment, even while others write.
void exportDatabase(TPgConnection &source, const QString &fileName, const QStringList &only)
{
    QFile::remove(fileName);
    TExchangeFile file;
    if (sqlite3_open_v2(fileName.toUtf8().constData(), &file.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        file.fail(ResourceString("The exchange file could not be made"));
    file.exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN"));
    file.exec(QStringLiteral("CREATE TABLE %1 (\"Format\" TEXT)").arg(quoteSqlite(QLatin1String(kExchangeMarkerTable))));
    file.exec(QStringLiteral("INSERT INTO %1 VALUES ('%2')")
                  .arg(quoteSqlite(QLatin1String(kExchangeMarkerTable)), QLatin1String(kExchangeFormat)));
    file.exec(QStringLiteral("CREATE TABLE \"KalvoraExchangeColumns\" (\"TableName\" TEXT, \"ColumnName\" TEXT, "
                             "\"Position\" INTEGER, \"DataType\" TEXT)"));
    // One read at a time keeps the memory of a large table bounded.
    source.Exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    // Read inside the transaction, so the list of tables belongs to the same snapshot as the rows.
    const auto tables = serverTables(source, only);
    for (const auto &[table, columns] : tables) {
        QStringList created, selected, marks;
        {
            TExchangeStatement column(file, QStringLiteral("INSERT INTO \"KalvoraExchangeColumns\" VALUES (?1, ?2, ?3, ?4)"));
            for (size_t i = 0; i < columns.size(); ++i) {
                const QByteArray t = table.toUtf8(), n = columns[i].Name.toUtf8(), d = columns[i].DataType.toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since the buffers end with this
                // pass of the loop. The stored position counts from 0.
                sqlite3_bind_text(column.stmt, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(column.stmt, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(column.stmt, 3, int(i));
                sqlite3_bind_text(column.stmt, 4, d.constData(), int(d.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(column.stmt) != SQLITE_DONE)
                    file.fail(ResourceString("The exchange file could not be written"));
                // A statement has to be reset before it can be bound and stepped for the next
                // column.
                sqlite3_reset(column.stmt);
                // No declared type: SQLite keeps every value as handed over (no affinity conversion).
                created << quoteSqlite(columns[i].Name);
                const QString q = source.QuoteIdentifier(columns[i].Name);
                // Every type but bytea travels in the server's own text form, so a numeric 1.50
                // arrives as "1.50" and not as a rounded floating-point number. Bytea stays raw
                // and is stored as a blob.
                selected << (columns[i].DataType == QLatin1String("bytea") ? q : q + QStringLiteral("::text"));
                marks << QStringLiteral("?%1").arg(i + 1);
            }
        }
        file.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteSqlite(table), created.join(QLatin1String(", "))));
        // Prepared only now, because SQLite resolves the table at prepare time and it has just
        // been created. One statement then serves all rows of the table.
        TExchangeStatement insert(file, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quoteSqlite(table), marks.join(QLatin1String(", "))));
        // A cursor of this kind lives only inside a transaction. The name is reused for each
        // table, so the CLOSE after the loop must come before the next DECLARE.
        source.Exec(QStringLiteral("DECLARE kv_export NO SCROLL CURSOR FOR SELECT %1 FROM %2")
                        .arg(selected.join(QLatin1String(", ")), source.QuoteIdentifier(table)));
        for (;;) {
            // A table of 12000 rows comes in fetches of 5000, 5000 and 2000; a fourth, empty one
            // ends the loop.
            const TPgResult rows = source.Exec(QStringLiteral("FETCH 5000 FROM kv_export"));
            if (rows.Rows() == 0)
                break;
            for (int r = 0; r < rows.Rows(); ++r) {
                for (int c = 0; c < int(columns.size()); ++c) {
                    // Result columns count from 0, SQLite parameters from 1. Each parameter is
                    // bound anew for each row, NULL included, as a reset keeps the old bindings.
                    if (rows.IsNull(r, c))
                        sqlite3_bind_null(insert.stmt, c + 1);
                    else if (columns[size_t(c)].DataType == QLatin1String("bytea")) {
                        const QByteArray bytes = rows.Value(r, c, TFieldType::ftBlob).toByteArray();
                        sqlite3_bind_blob(insert.stmt, c + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                    } else {
                        const QByteArray text = rows.Text(r, c).toUtf8();
                        sqlite3_bind_text(insert.stmt, c + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(insert.stmt) != SQLITE_DONE)
                    file.fail(ResourceString("The exchange file could not be written"));
                sqlite3_reset(insert.stmt);
            }
        }
        source.Exec(QStringLiteral("CLOSE kv_export"));
    }
    source.Exec(QStringLiteral("COMMIT"));
    // Comes last: an export that fails earlier throws past it and never commits its file.
    file.exec(QStringLiteral("COMMIT"));
}

// Opens an exchange file read-only and defensively (it is outside input) and checks its marker.
void openExchange(TExchangeFile &file, const QString &fileName)
{
    // Checked first so that a missing file gets its own message rather than SQLite's.
    if (!QFileInfo(fileName).isFile())
        throw Exception(ResourceString("The exchange file %1 does not exist.").arg(fileName));
    if (sqlite3_open_v2(fileName.toUtf8().constData(), &file.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        file.fail(ResourceString("The exchange file could not be opened"));
    // Set before the first statement makes SQLite read the schema. The first option blocks SQL
    // that could corrupt the file on purpose; the second keeps the file's schema from using
    // functions and virtual tables not marked as harmless.
    sqlite3_db_config(file.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(file.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    bool marked = false;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = QStringLiteral("SELECT \"Format\" FROM %1").arg(quoteSqlite(QLatin1String(kExchangeMarkerTable))).toUtf8();
    // Opening does not read the content yet, so a file that is no SQLite database fails here.
    // That, a missing marker table, an empty one and a different format text all leave marked
    // false and end in the same message.
    if (sqlite3_prepare_v2(file.db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        marked = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) == QLatin1String(kExchangeFormat);
    // Finalizing null does nothing, so this also serves a failed prepare. It stands before the
    // throw, as no guard owns this statement.
    sqlite3_finalize(stmt);
    if (!marked)
        throw Exception(ResourceString("The file %1 is not a database exchange file.").arg(fileName));
}

// The server database an import fills: its tables' columns, one prepared insert per row, and the
// identities moved past the keys once a table is in.
class TServerImportTarget : public IExchangeTarget {
public:
    // The server's tables are read once, at construction; a table or column added later is not
    // seen.
    TServerImportTarget(TPgConnection &Dest, const QStringList &Only) : m_dest(Dest), m_tables(serverTables(Dest, Only)) {}

    // Keeps the listed columns that the server's table has too, in the file's order, and builds
    // the insert that Row uses, so it must run before the rows of each table. If the file lists
    // Id, Old, Name and the server has Id and Name, the values are $1 for Id and $2 for Name. An
    // empty answer makes ReadExchangeFile pass over the table.
    std::vector<TExchangeColumn> Columns(const QString &Table, const QStringList &Listed) override
    {
        std::vector<TExchangeColumn> taken;
        // Table and column names must match exactly here, unlike the filter in serverTables, which
        // ignores case.
        const auto target = std::find_if(m_tables.begin(), m_tables.end(), [&Table](const auto &t) { return t.first == Table; });
        if (target == m_tables.end())
            return taken;
        for (const QString &name : Listed)
            for (const TServerColumn &column : target->second)
                if (column.Name == name)
                    taken.push_back({name, column.DataType == QLatin1String("bytea")});
        QStringList names, marks;
        for (const TExchangeColumn &column : taken) {
            names << m_dest.QuoteIdentifier(column.Name);
            marks << QStringLiteral("$%1").arg(marks.size() + 1);
        }
        m_insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(m_dest.QuoteIdentifier(Table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        return taken;
    }
    // Ignores the table name and relies on m_insert from the last call of Columns; the values must
    // be in the order Columns returned.
    void Row(const QString &, const QVariantList &Values) override { m_dest.ExecPrepared(m_insert, Values); }
    void TableDone(const QString &Table) override { MoveIdentitiesPastKeys(m_dest, Table); }

private:
    TPgConnection &m_dest;
    const std::vector<std::pair<QString, std::vector<TServerColumn>>> m_tables;
    QString m_insert;
};

// All tables go in within one transaction: an exception on the way skips the COMMIT, so no part of
// the import is committed. Rows are added to what the tables already hold; nothing is emptied
// first.
void importDatabase(const QString &fileName, TPgConnection &dest, const QStringList &only)
{
    TServerImportTarget target(dest, only);
    dest.Exec(QStringLiteral("BEGIN"));
    ReadExchangeFile(fileName, target);
    dest.Exec(QStringLiteral("COMMIT"));
    dest.Unprepare();
}

} // namespace

// For each listed table the target gets Columns, then Row once per row, then TableDone. When
// Columns answers with nothing, the table is skipped without the other two calls. An unreadable
// file throws, possibly after rows have been delivered, so the target must be able to drop them.
void ReadExchangeFile(const QString &FileName, IExchangeTarget &Target)
{
    TExchangeFile file;
    openExchange(file, FileName);
    // The file's tables and columns as it lists them; they reach SQL only where the target takes them.
    std::vector<std::pair<QString, QStringList>> listed;
    {
        // The whole list is read before any table. Ordering by table name keeps a table's columns
        // together, which the grouping below needs; the position restores their order.
        TExchangeStatement columns(file, QStringLiteral("SELECT \"TableName\", \"ColumnName\" FROM \"KalvoraExchangeColumns\" "
                                                        "ORDER BY \"TableName\", \"Position\""));
        int step;
        while ((step = sqlite3_step(columns.stmt)) == SQLITE_ROW) {
            const QString table = columns.text(0);
            if (listed.empty() || listed.back().first != table)
                listed.emplace_back(table, QStringList{});
            listed.back().second << columns.text(1);
        }
        // A file damaged behind its marker must not pass for one with fewer tables or rows.
        if (step != SQLITE_DONE)
            file.fail(ResourceString("The exchange file could not be read (its list of columns)"));
    }
    for (const auto &[table, fileColumns] : listed) {
        const std::vector<TExchangeColumn> taken = Target.Columns(table, fileColumns);
        if (taken.empty())
            continue;
        QStringList read;
        for (const TExchangeColumn &column : taken)
            read << quoteSqlite(column.Name);
        // Selects just the taken columns in the target's order, so that index c below means the
        // same column in the row and in taken.
        TExchangeStatement rows(file, QStringLiteral("SELECT %1 FROM %2").arg(read.join(QLatin1String(", ")), quoteSqlite(table)));
        QVariantList values;
        int step;
        while ((step = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
            values.clear();
            for (int c = 0; c < int(taken.size()); ++c) {
                // NULL is handed on as an invalid QVariant; read as text it would become an empty
                // string.
                if (sqlite3_column_type(rows.stmt, c) == SQLITE_NULL)
                    values << QVariant();
                else if (taken[size_t(c)].Binary)
                    values << QByteArray(static_cast<const char *>(sqlite3_column_blob(rows.stmt, c)), sqlite3_column_bytes(rows.stmt, c));
                else
                    values << rows.text(c);
            }
            Target.Row(table, values);
        }
        // An error in the middle of a table ends the loop just as the last row does; only the step
        // code tells them apart.
        if (step != SQLITE_DONE)
            file.fail(ResourceString("The exchange file could not be read (table %1)").arg(table));
        // Reached only when all rows were read, so the target can rely on the table being
        // complete.
        Target.TableDone(table);
    }
}

// The first matching item wins, and its value is returned untrimmed. Names ignore case and
// surrounding blanks: in "Data Source=db1; Initial Catalog=Sales" the name "initial catalog" gives
// "Sales". Only the first "=" splits an item, so a value may hold more of them; an item without a
// name is skipped.
QString ConnectionAttribute(const QString &connectionString, const QString &name)
{
    for (const QString &item : connectionString.split(QLatin1Char(';'))) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals > 0 && item.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return item.mid(equals + 1);
    }
    return {};
}

// Rows inserted with explicit keys do not advance the column's sequence, so the next row without a
// key would collide with one of them. With 41 as the largest key, setval gets 41 and true, and the
// next value is 42; an empty table gives 1 and false, and the next value is 1.
void MoveIdentitiesPastKeys(TPgConnection &connection, const QString &table)
{
    // Finds identity columns as well as older serial ones, which are known by their nextval
    // default.
    const TPgResult identities = connection.ExecPrepared(
        QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = 'public' AND "
                       "table_name = $1 AND (is_identity = 'YES' OR column_default LIKE 'nextval(%')"),
        {table});
    // pg_get_serial_sequence parses its table argument as an identifier, so it needs the quoted
    // form to keep capitals; its column argument is taken literally and is passed unquoted.
    const QString quotedTable = connection.QuoteIdentifier(table);
    for (int i = 0; i < identities.Rows(); ++i) {
        const QString column = connection.QuoteIdentifier(identities.Text(i, 0));
        // An empty table starts again at 1; otherwise the next value is the largest key + 1.
        connection.Exec(QStringLiteral("SELECT setval(pg_get_serial_sequence($1, $2), COALESCE((SELECT max(%1) FROM %2), 1), "
                                       "(SELECT max(%1) FROM %2) IS NOT NULL)")
                            .arg(column, quotedTable),
                        {quotedTable, identities.Text(i, 0)});
    }
}

// ---- jobs ----

TCustomDTS *TCustomDTS::CreateDTS(TDTSFunctions kind)
{
    // The caller owns the new job. A value outside the enumeration gives null.
    switch (kind) {
    case TDTSFunctions::dtsCopy: return new TCopyDTS();
    case TDTSFunctions::dtsExport: return new TExportDTS();
    case TDTSFunctions::dtsImport: return new TImportDTS();
    case TDTSFunctions::dtsReportExport: return new TReportExportDTS();
    }
    return nullptr;
}

// A QThread must not be destroyed while it runs; after the hand-over this waits for the last
// moments of run.
TCustomDTS::~TCustomDTS() { wait(); }

// InitConnections throws in the caller's thread, before anything has started. In that case
// OnFinish is never called and the job still belongs to the caller.
void TCustomDTS::Run()
{
    InitConnections();
    start();
}

// Runs in the job's own thread. No exception may leave it, as that would end the program, so each
// one is turned into a text and kept in m_failure.
void TCustomDTS::run()
{
    try {
        Transfer();
    } catch (const std::exception &e) {
        const auto *own = dynamic_cast<const Exception *>(&e);
        m_errorText = own ? own->Message() : QString::fromUtf8(e.what());
        m_failure.emplace(m_errorText);
    } catch (...) {
        m_errorText = ResourceString("The job ended with an unknown error.");
        m_failure.emplace(m_errorText);
    }
    // The error box, the finish event and the freeing belong to the main thread, in that order.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            // Set first, so that WaitFor stops waiting even if the error box or OnFinish takes
            // long.
            m_handedOver = true;
            if (m_failure)
                ShowError();
            // The failure passed on lives inside the job, so a receiver must not keep the pointer
            // beyond the call. FreeOnTerminate is read after it, and the delete comes last because
            // nothing may touch the job afterwards.
            DoNotifyFinish();
            if (FreeOnTerminate)
                delete this;
        },
        Qt::QueuedConnection);
}

// Call it from the main thread, whose events carry the hand-over, and for a job that does not free
// itself, since the members are still read afterwards.
void TCustomDTS::WaitFor()
{
    // Sleeps until events come (the job's hand-over is one), so waiting takes no processor from the job.
    while (!m_handedOver)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // The hand-over is posted from inside run, so the thread may still be finishing.
    wait();
}

void TCustomDTS::ShowError()
{
    MessageDlgCaption(ResourceString("Error"), m_errorText, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

void TCustomDTS::DoNotifyFinish()
{
    // The pointer is null after success, which is how receivers tell the two ends apart.
    if (OnFinish)
        OnFinish(m_failure ? &*m_failure : nullptr);
}

TExportDTS::TExportDTS() { m_pakageName = QStringLiteral("ExportData"); }

void TExportDTS::InitConnections()
{
    PrepareDestFile();
    if (catalogOf(m_source).isEmpty())
        throw Exception(ResourceString("The source names no database."));
}

// Refuses an empty name, a missing folder and a path that is not a plain file. An existing file is
// deleted already here, so one that cannot be replaced is reported before the thread starts.
void TExportDTS::PrepareDestFile()
{
    const QString file = ConnectionAttribute(m_dest, QStringLiteral("Data Source"));
    const QFileInfo info(file);
    if (file.isEmpty() || !info.dir().exists() || (info.exists() && !info.isFile()))
        throw Exception(ResourceString(kCutNotCopy));
    if (info.exists() && !QFile::remove(file))
        throw Exception(ResourceString(kCutNotCopy));
}

void TExportDTS::Transfer()
{
    // The connection is made in the job's thread and ends with it. An empty m_tables exports all
    // tables.
    TPgConnection source(QStringLiteral("Export"));
    source.Open(serverSide(m_source, m_login), catalogOf(m_source));
    exportDatabase(source, ConnectionAttribute(m_dest, QStringLiteral("Data Source")), m_tables);
}

TReportExportDTS::TReportExportDTS()
{
    m_pakageName = QStringLiteral("ReportExport");
    // Narrows the job to these tables through the filter of serverTables; one that the server
    // lacks is passed over without an error.
    m_tables = {QStringLiteral("ReportFolder"), QStringLiteral("ReportItem"), QStringLiteral("ReportTable"),
                QStringLiteral("ReportJoin"), QStringLiteral("ReportField")};
}

TImportDTS::TImportDTS() { m_pakageName = QStringLiteral("ImportDataViaURLs"); }

// Checks only that the file exists and a database is named. Whether it is an exchange file shows
// in the job's thread, when ReadExchangeFile opens it.
void TImportDTS::InitConnections()
{
    const QString file = ConnectionAttribute(m_source, QStringLiteral("Data Source"));
    if (!QFileInfo(file).isFile())
        throw Exception(ResourceString("The exchange file %1 does not exist.").arg(file));
    if (catalogOf(m_dest).isEmpty())
        throw Exception(ResourceString("The destination names no database."));
}

void TImportDTS::Transfer()
{
    TPgConnection dest(QStringLiteral("Import"));
    dest.Open(serverSide(m_dest, m_login), catalogOf(m_dest));
    importDatabase(ConnectionAttribute(m_source, QStringLiteral("Data Source")), dest, m_tables);
}

TCopyDTS::TCopyDTS() = default;

TCopyDTS::~TCopyDTS() = default;

QString TCopyDTS::ExchangeFileName() const
{
    // Empty while no folder exists, that is before Run and after RemoveExchangeFolder.
    return m_exchangeFolder ? m_exchangeFolder->filePath(QStringLiteral("Exchange.dat")) : QString();
}

void TCopyDTS::RemoveExchangeFolder() { m_exchangeFolder.reset(); }

// Starts no thread for the copy itself: it returns once the export runs, and the rest happens in
// the two OnFinish calls. Once it has returned normally, the copy deletes itself at its end, so it
// must be made with new and not be used after its OnFinish.
void TCopyDTS::Run()
{
    // QTemporaryDir makes the folder under a random name with owner-only rights and removes it with its content.
    m_exchangeFolder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("KalvoraCopy-XXXXXX")));
    if (!m_exchangeFolder->isValid()) {
        // The reason is read before the folder object that holds it is released.
        const QString reason = m_exchangeFolder->errorString();
        RemoveExchangeFolder();
        throw Exception(kCutNotCopy + QStringLiteral("\n\r") + reason);
    }
    const QString exchange = QStringLiteral("Data Source=") + ExchangeFileName();
    TCustomDTS *exportJob = CreateDTS(TDTSFunctions::dtsExport);
    exportJob->SetSource(m_source);
    exportJob->SetDest(exchange);
    exportJob->SetLogin(m_login);
    // The exchange text is captured by value, because this runs long after Run has returned.
    exportJob->OnFinish = [this, exchange](const Exception *failure) {
        if (failure) {
            RemoveExchangeFolder();
            // The export's own box has shown it once; the copy names it again as its own end.
            MessageDlgCaption(ResourceString("Error"), failure->Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
            if (OnFinish)
                OnFinish(failure);
            // Frees the copy, not the export job that holds this lambda; the captured pointer is
            // dead from here on, so the return must follow at once.
            delete this;
            return;
        }
        TCustomDTS *importJob = CreateDTS(TDTSFunctions::dtsImport);
        importJob->SetSource(exchange);
        importJob->SetDest(m_dest);
        importJob->SetLogin(m_login);
        // The folder is removed whether the import worked or not. The failure belongs to the
        // import job, so it stays valid although the copy is deleted here.
        importJob->OnFinish = [this](const Exception *importFailure) {
            RemoveExchangeFolder();
            if (OnFinish)
                OnFinish(importFailure);
            delete this;
        };
        try {
            // If this throws, the import never started and its OnFinish will not come, so the
            // catch block does the same clean-up and also deletes the job.
            importJob->Run();
        } catch (const Exception &e) {
            delete importJob;
            RemoveExchangeFolder();
            if (OnFinish)
                OnFinish(&e);
            delete this;
        }
    };
    // Acts only when the export's Run throws, before its thread has started: the job and the
    // folder go, the exception reaches the caller, and the copy itself remains the caller's to
    // free.
    const auto drop = OnScopeFailure([this, exportJob] {
        delete exportJob;
        RemoveExchangeFolder();
    });
    exportJob->Run();
}

} // namespace kv
