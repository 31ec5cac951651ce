/*
 * Loads a whole SQLite table into memory and writes single rows back to it. Open has to come
 * first: it opens the file, reads the column list from the schema, then fills m_rows and m_keys in
 * step, with the rowid as the key. Write relies on that column list and the open handle, inserting
 * when the key is null and updating otherwise. The SQL of both runs through TStatement, whose
 * destructor finalizes it when an exception leaves the method too.
 */
#include "persistence/data/ParadoxReportData.h"

#include "persistence/data/ReportUpdate.h"
#include "persistence/data/SqliteEngine.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace kv {

namespace {

// Table and column names cannot be bound as parameters, so they enter the SQL text this way: a"b
// becomes "a""b".
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

struct TStatement {
    sqlite3_stmt *stmt = nullptr;
    TStatement(sqlite3 *db, const QString &sql)
    {
        // On an error SQLite leaves stmt null, so throwing from the constructor, where the
        // destructor does not run, leaks nothing.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw EDBError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~TStatement() { sqlite3_finalize(stmt); }
    QVariant value(int c) const
    {
        // SQLite types each stored value, not the column, so two rows may give different QVariant
        // types for the same column. NULL gives an invalid QVariant.
        switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, c));
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c));
        case SQLITE_BLOB: return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, c)), sqlite3_column_bytes(stmt, c));
        default: return {};
        }
    }
    // Parameters count from 1, while value() counts columns from 0.
    void bind(int i, const QVariant &v) const
    {
        if (v.isNull())
            sqlite3_bind_null(stmt, i);
        else if (v.metaType().id() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT has SQLite copy the bytes, as b is gone before the statement is
            // stepped.
            sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::Bool)
            sqlite3_bind_int64(stmt, i, v.toLongLong());
        else if (v.metaType().id() == QMetaType::Double)
            sqlite3_bind_double(stmt, i, v.toDouble());
        else {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
};

} // namespace

TSqliteReportTable::TSqliteReportTable(QString fileName, QString tableName, bool readOnly)
    : TReportTable(std::move(tableName)), m_fileName(std::move(fileName)), m_readOnly(readOnly)
{
}

TSqliteReportTable::~TSqliteReportTable()
{
    if (m_db)
        sqlite3_close(m_db);
}

// May be called again: the handle is kept and the three lists are rebuilt from the file.
void TSqliteReportTable::Open()
{
    if (!QFileInfo(m_fileName).isFile())
        throw EDBError(QStringLiteral("The file %1 does not exist").arg(m_fileName));
    if (!m_db) {
        const int flags = m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (sqlite3_open_v2(m_fileName.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK)
            throw EDBError(QStringLiteral("The file %1 cannot be opened").arg(m_fileName));
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_busy_timeout(m_db, TSqliteConnection::kBusyTimeoutMs);
    }
    m_columns.clear();
    m_rows.clear();
    m_keys.clear();
    {
        TStatement info(m_db, QStringLiteral("SELECT name, lower(type), pk FROM pragma_table_info(?1)"));
        info.bind(1, TableName());
        while (sqlite3_step(info.stmt) == SQLITE_ROW) {
            const QString type = info.value(1).toString();
            // An INTEGER PRIMARY KEY column is the row number: the file fills it.
            m_columns.push_back({info.value(0).toString(), type, info.value(2).toInt() > 0 && type == QLatin1String("integer")});
        }
    }
    if (m_columns.empty())
        throw EDBError(QStringLiteral("Table '%1' does not exist").arg(TableName()));
    // The rowid takes result column 0, so table column c is read at c + 1.
    TStatement rows(m_db, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoted(TableName())));
    while (sqlite3_step(rows.stmt) == SQLITE_ROW) {
        m_keys.push_back(rows.value(0));
        QVariantList row;
        for (int c = 0; c < int(m_columns.size()); ++c)
            row << rows.value(c + 1);
        m_rows.push_back(row);
    }
}

// Values holds one entry per column of m_columns, the AutoKey one included though skipped. With
// columns Id (AutoKey), A and B, an insert lists "A", "B" with ?1, ?2; an update sets "A" = ?1,
// "B" = ?2 where rowid = ?3.
QVariant TSqliteReportTable::Write(const QVariant &key, const QVariantList &values)
{
    QStringList names, marks;
    QVariantList bound;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].AutoKey)
            continue;
        names << quoted(m_columns[c].Name);
        bound << values[qsizetype(c)];
        marks << (key.isNull() ? QStringLiteral("?%1").arg(bound.size()) : quoted(m_columns[c].Name) + QStringLiteral(" = ?%1").arg(bound.size()));
    }
    const QString sql = key.isNull()
        ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(TableName()), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")))
        : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(quoted(TableName()), marks.join(QLatin1String(", "))).arg(bound.size() + 1);
    TStatement st(m_db, sql);
    for (int i = 0; i < bound.size(); ++i)
        st.bind(i + 1, bound[i]);
    if (!key.isNull())
        st.bind(int(bound.size()) + 1, key);
    if (sqlite3_step(st.stmt) != SQLITE_DONE)
        throw EDBError(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return key.isNull() ? QVariant(qlonglong(sqlite3_last_insert_rowid(m_db))) : key;
}

std::unique_ptr<TReportTable> TParadoxReportData::table(const QString &name) const
{
    // Gives a new, writable table that is not open yet; its Open must run before rows are read or
    // written.
    return std::make_unique<TSqliteReportTable>(QDir(m_userFolder).filePath(TSqliteConnection::TablesFileName()), name, false);
}

void TParadoxReportData::UpdateReport(const TUpdateEvent &updateEvent)
{
    TReportUpdate::UpdateReports(GetItemTable(), 1, updateEvent, m_templateFolder);
}

} // namespace kv
