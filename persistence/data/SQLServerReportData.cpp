/*
 * Reads a report table of the server's user database into memory and writes single rows back by
 * their ctid. Write builds its statement from the column list that Open takes from the catalogue,
 * so a table must be opened before a row is written.
 */
#include "persistence/data/SQLServerReportData.h"

#include "persistence/data/PgConnection.h"
#include "persistence/data/ReportUpdate.h"

namespace kv {

void TPgReportTable::Open()
{
    const QString table = TableName().toLower();
    // The third result column is true for identity columns and for defaults that draw on a
    // sequence; coalesce turns a missing default into an empty text, so the test never yields
    // null.
    const TPgResult columns = m_connection.Exec(
        QStringLiteral("SELECT column_name, data_type, is_identity = 'YES' OR coalesce(column_default, '') LIKE 'nextval(%' "
                       "FROM information_schema.columns WHERE table_schema = 'public' AND table_name = $1 ORDER BY ordinal_position"),
        {table});
    if (columns.Rows() == 0)
        throw EDBError(QStringLiteral("Table '%1' does not exist").arg(TableName()));
    m_columns.clear();
    m_rows.clear();
    m_keys.clear();
    QStringList read;
    for (int i = 0; i < columns.Rows(); ++i) {
        m_columns.push_back({columns.Text(i, 0), columns.Text(i, 1), columns.Text(i, 2) == QLatin1String("t")});
        read << m_connection.QuoteIdentifier(columns.Text(i, 0));
    }
    // The row's physical place is its key: report tables need not have one of their own.
    const TPgResult rows = m_connection.Exec(
        QStringLiteral("SELECT ctid::text, %1 FROM %2 ORDER BY ctid").arg(read.join(QLatin1String(", ")), m_connection.QuoteIdentifier(table)));
    // Result column 0 is the ctid, so table column c is read at c + 1. NULL outside bytea becomes
    // an invalid QVariant.
    for (int r = 0; r < rows.Rows(); ++r) {
        m_keys.emplace_back(rows.Text(r, 0));
        QVariantList row;
        for (int c = 0; c < int(m_columns.size()); ++c)
            row << (m_columns[size_t(c)].Type == QLatin1String("bytea") ? rows.Value(r, c + 1, TFieldType::ftBlob)
                                                                        : (rows.IsNull(r, c + 1) ? QVariant() : QVariant(rows.Text(r, c + 1))));
        m_rows.push_back(row);
    }
}

// A null key inserts, any other updates the row at that ctid. values is indexed by column
// position, so it needs an entry for auto key columns too. PostgreSQL stores an updated row as a
// new version, so the returned ctid replaces the old key.
QVariant TPgReportTable::Write(const QVariant &key, const QVariantList &values)
{
    QStringList names, marks;
    QVariantList bound;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].AutoKey)
            continue;
        const QString name = m_connection.QuoteIdentifier(m_columns[c].Name);
        bound << values[qsizetype(c)];
        names << name;
        // Numbering follows bound, so a skipped column leaves no gap: with an auto key and two
        // more columns, an insert gets $1, $2 and an update sets $1, $2 and finds its row by $3.
        marks << (key.isNull() ? QStringLiteral("$%1").arg(bound.size()) : name + QStringLiteral(" = $%1").arg(bound.size()));
    }
    const QString table = m_connection.QuoteIdentifier(TableName().toLower());
    QString sql;
    if (key.isNull())
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ctid::text").arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    else {
        bound << key;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE ctid = $%3::tid RETURNING ctid::text").arg(table, marks.join(QLatin1String(", "))).arg(bound.size());
    }
    const TPgResult r = m_connection.Exec(sql, bound);
    if (r.Rows() == 0)
        throw EDBError(QStringLiteral("The row of '%1' has gone").arg(TableName()));
    return r.Text(0, 0);
}

void TSQLServerReportData::UpdateReport(const TUpdateEvent &updateEvent)
{
    TReportUpdate::UpdateReports(GetItemTable(), 2, updateEvent, m_templateFolder);
}

} // namespace kv
