/*
 * Copies the tables of a SQLite file into a PostgreSQL database that SetDestConnectionString has
 * opened before. Import lists the tables by name and hands them one at a time to Insert, which
 * pairs stored and destination columns by name and writes row after row with one parameterised
 * statement. OnNotify is asked before a row is written, and a refusal sets m_cancelled, which ends
 * both loops. Server errors named by endsTable close the current table with a note in m_skipped;
 * other errors leave through Import, which sends "Finish" first and then raises them with the
 * table's name.
 */
#include "persistence/data/ParadoxImport.h"

#include "persistence/data/DTSTasks.h"
#include "persistence/data/SqliteEngine.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace kv {

namespace {

// The server's "undefined table" and "value too long" / "out of range" errors end a table.
bool endsTable(const QString &state)
{
    return state == QLatin1String("42P01") || state == QLatin1String("22001") || state == QLatin1String("22003");
}

QVariant readValue(sqlite3_stmt *stmt, int column)
{
    // The type of this very cell decides, not the declared column type, because SQLite lets each
    // row hold another type in one column. NULL falls to the default and gives an invalid
    // QVariant.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)), sqlite3_column_bytes(stmt, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)), sqlite3_column_bytes(stmt, column));
    default: return {};
    }
}

// A stored value in the form the server reads for the column's type: the store keeps date-times as
// day numbers and Booleans as 0 or 1.
QVariant toColumn(const QVariant &value, const QString &dataType)
{
    if (value.isNull())
        return value;
    // Only numbers are converted as day numbers; a date-time stored as text goes to the server as
    // it is.
    if (dataType.startsWith(QLatin1String("timestamp")) && value.metaType().id() != QMetaType::QString)
        return TPgConnection::ToServer(value, TFieldType::ftDateTime);
    if (dataType == QLatin1String("boolean") && value.metaType().id() == QMetaType::LongLong)
        return QVariant(value.toLongLong() != 0);
    if (dataType == QLatin1String("bytea") && value.metaType().id() == QMetaType::QString)
        return value.toString().toUtf8();
    return value;
}

struct TFolderFile {
    sqlite3 *db = nullptr;
    ~TFolderFile()
    {
        // sqlite3_open_v2 can leave a handle behind even when it fails, so closing depends on the
        // handle and not on the result of the open.
        if (db)
            sqlite3_close(db);
    }
};

struct TFolderStatement {
    sqlite3_stmt *stmt = nullptr;
    ~TFolderStatement() { sqlite3_finalize(stmt); }
};

} // namespace

void TParadoxImport::SetDestConnectionString(const QString &text, const TPgLogin &login)
{
    m_dest = text;
    TPgLogin server = login;
    const QString source = ConnectionAttribute(text, QStringLiteral("Data Source"));
    // The last colon splits server and port: "localhost:5433" gives Host "localhost" and Port
    // "5433", while "localhost" alone gives an empty Port. Both replace what login brought.
    const qsizetype colon = source.lastIndexOf(QLatin1Char(':'));
    server.Host = colon < 0 ? source : source.left(colon);
    server.Port = colon < 0 ? QString() : source.mid(colon + 1);
    m_connection.Open(server, ConnectionAttribute(text, QStringLiteral("Initial Catalog")));
}

bool TParadoxImport::DoNotifyImport(const QString &name)
{
    bool goOn = true;
    if (OnNotify)
        OnNotify(*this, name, goOn);
    return goOn;
}

void TParadoxImport::Import()
{
    QString current;
    try {
        const QString file = QDir(m_folder).filePath(TSqliteConnection::TablesFileName());
        TFolderFile folder;
        // Read-only, and never made: a folder without tables file has nothing to import.
        if (!QFileInfo(file).isFile()
            || sqlite3_open_v2(file.toUtf8().constData(), &folder.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw Exception(QStringLiteral("The folder %1 holds no database.").arg(m_folder));
        QStringList names;
        {
            // The names are collected up front and the inner block finalizes the listing, so no
            // read of sqlite_master stays open during the copy.
            TFolderStatement list;
            sqlite3_prepare_v2(folder.db,
                               "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                               "AND name <> 'KVSessions' ORDER BY name",
                               -1, &list.stmt, nullptr);
            while (list.stmt && sqlite3_step(list.stmt) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list.stmt, 0)));
        }
        for (const QString &name : names) {
            current = name;
            Insert(folder.db, name);
            if (m_cancelled)
                break;
        }
    } catch (const std::exception &e) {
        const auto *own = dynamic_cast<const Exception *>(&e);
        const QString message = own ? own->Message() : QString::fromUtf8(e.what());
        // Sent before the throw, so the handler hears of the end on failure too. current is still
        // empty when the folder itself could not be opened, and the message then goes out without
        // a table name.
        DoNotifyImport(QStringLiteral("Finish"));
        throw Exception(current.isEmpty() ? message : QStringLiteral("Error inserting into ") + current + QStringLiteral(". ") + message);
    }
    DoNotifyImport(QStringLiteral("Finish"));
}

void TParadoxImport::Insert(sqlite3 *folder, const QString &name)
{
    // The destination's columns in its column order; none means the server has no such table.
    const TPgResult columns = m_connection.ExecPrepared(
        QStringLiteral("SELECT column_name, data_type FROM information_schema.columns WHERE table_schema = 'public' "
                       "AND table_name = $1 ORDER BY ordinal_position"),
        {name.toLower()});
    if (columns.Rows() == 0) {
        m_skipped << QStringLiteral("%1: the server has no such table").arg(name);
        return;
    }
    QStringList names, marks, types;
    for (int i = 0; i < columns.Rows(); ++i) {
        names << m_connection.QuoteIdentifier(columns.Text(i, 0));
        marks << QStringLiteral("$%1").arg(i + 1);
        types << columns.Text(i, 1);
    }
    const QString table = m_connection.QuoteIdentifier(name.toLower());
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    TFolderStatement rows;
    const QByteArray select = (QStringLiteral("SELECT * FROM \"") + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\""))
                               + QLatin1Char('"'))
                                  .toUtf8();
    if (sqlite3_prepare_v2(folder, select.constData(), -1, &rows.stmt, nullptr) != SQLITE_OK)
        throw Exception(QString::fromUtf8(sqlite3_errmsg(folder)));
    // Every stored column, by position, that the destination has gives its parameter.
    std::vector<int> parameterOf;
    // With destination columns id, name, note and stored columns Name, ID, Old, parameterOf
    // becomes {1, 0, -1}: Old is left out and note stays NULL.
    for (int c = 0; c < sqlite3_column_count(rows.stmt); ++c) {
        const QString column = QString::fromUtf8(sqlite3_column_name(rows.stmt, c));
        int p = -1;
        for (int i = 0; i < columns.Rows(); ++i)
            if (columns.Text(i, 0).compare(column, Qt::CaseInsensitive) == 0)
                p = i;
        parameterOf.push_back(p);
    }
    int row = 0;
    try {
        for (;;) {
            const int step = sqlite3_step(rows.stmt);
            if (step == SQLITE_DONE)
                break;
            if (step != SQLITE_ROW)
                throw Exception(QString::fromUtf8(sqlite3_errmsg(folder)));
            // The row is already fetched here, so an empty table sends no notification, and a
            // refusal leaves the fetched row unwritten.
            if (!DoNotifyImport(name)) {
                m_cancelled = true;
                break;
            }
            QVariantList values;
            // The insert names every destination column, so each needs a value; one without a
            // stored counterpart is sent as NULL.
            for (int i = 0; i < columns.Rows(); ++i)
                values << QVariant();
            for (int c = 0; c < int(parameterOf.size()); ++c)
                if (parameterOf[size_t(c)] >= 0)
                    values[parameterOf[size_t(c)]] = toColumn(readValue(rows.stmt, c), types[parameterOf[size_t(c)]]);
            // Counted before the insert, so the failing row's own number is reported: if the third
            // insert fails, rows 1 and 2 stay and the note says row 3.
            ++row;
            m_connection.ExecPrepared(insert, values);
        }
    } catch (const EDBError &e) {
        // The state is read before MoveIdentitiesPastKeys uses the same connection, as a further
        // statement could replace it.
        if (!endsTable(m_connection.LastErrorState())) {
            MoveIdentitiesPastKeys(m_connection, name.toLower());
            throw;
        }
        m_skipped << QStringLiteral("%1: ended at row %2 (%3)").arg(name).arg(row).arg(e.Message().section(QLatin1Char('\n'), 0, 0));
    }
    MoveIdentitiesPastKeys(m_connection, name.toLower());
}

} // namespace kv
