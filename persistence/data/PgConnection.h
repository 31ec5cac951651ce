#pragma once
// The server flavour's engine layer on libpq: one connection per database (libpq has no switchable
// default database), statements with bound values only, and prepared statements kept by name.
// libpq rather than Qt's PostgreSQL driver: libpq takes the log-in as keyword/value arrays (no
// connection string is assembled from typed values), offers PQescapeIdentifier for typed names,
// binds bytea in binary form and keeps named prepared statements per connection, which the driver
// hides behind QSqlQuery.

#include "persistence/data/DataSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <set>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kv {

// One result of a statement; freed when destroyed.
class TPgResult {
public:
    explicit TPgResult(pg_result *result = nullptr) : m_result(result) {}
    ~TPgResult();
    TPgResult(TPgResult &&other) noexcept : m_result(std::exchange(other.m_result, nullptr)) {}
    TPgResult &operator=(TPgResult &&other) noexcept;
    TPgResult(const TPgResult &) = delete;
    TPgResult &operator=(const TPgResult &) = delete;

    int Rows() const;
    int Columns() const;
    // The column's name as the server reports it (lower case for unquoted names).
    QString ColumnName(int column) const;
    // The column of that name, compared without case; -1 when none.
    int ColumnOf(const QString &name) const;
    bool IsNull(int row, int column) const;
    QString Text(int row, int column) const;
    // The value typed for a field type: integers, Booleans, floats, date-times as TDateTime days,
    // texts, bytea as QByteArray; null for SQL NULL.
    QVariant Value(int row, int column, TFieldType fieldType) const;

private:
    pg_result *m_result;
};

// Log-in values of a connection, passed to libpq as keyword/value arrays and never as one string.
struct TPgLogin {
    QString Host;
    QString Port;
    QString User;
    QString Password; // empty for the operating-system user without password
};

class TPgConnection : public TDBConnection {
    KV_CLASS(TPgConnection)
public:
    explicit TPgConnection(QString name);
    ~TPgConnection() override;
    TPgConnection(const TPgConnection &) = delete;
    TPgConnection &operator=(const TPgConnection &) = delete;

    QString Name() const override { return m_name; }
    // The database the connection is open on; empty when not connected.
    QString Folder() const override { return m_database; }
    bool Connected() const override { return m_conn != nullptr; }

    // Connects to database on the server of login; raises EDBError with the server's message on failure.
    void Open(const TPgLogin &login, const QString &database);
    void Close();
    // Runs one statement with its values bound as $1..$n; raises EDBError on failure.
    TPgResult Exec(const QString &sql, const QVariantList &params = {});
    // Runs the statement prepared under the text sql (prepared on first use); raises EDBError.
    TPgResult ExecPrepared(const QString &sql, const QVariantList &params);
    // Forgets every prepared statement (after the functions they call were dropped).
    void Unprepare();
    // A name as a quoted identifier (PQescapeIdentifier); raises EDBError when it cannot be quoted.
    QString QuoteIdentifier(const QString &name) const;
    // A text as a string literal (PQescapeLiteral); raises EDBError when it cannot be quoted.
    QString QuoteLiteral(const QString &text) const;

    // A value in the text form the server reads for that field type; date-times from TDateTime days.
    static QVariant ToServer(const QVariant &value, TFieldType fieldType);
    // Brackets a run of statements committed as one transaction: the first statement inside begins
    // it and the outermost EndBatch commits it; EndBatch raises EDBError when the commit fails or a
    // failed statement had aborted the transaction (the server then undoes all of it). An undoable
    // bracket may instead end with RollbackBatch, which undoes every statement since its begin (a
    // savepoint when the transaction was open already, else the whole transaction) and never raises.
    void BeginBatch(bool undoable = false);
    void EndBatch();
    void RollbackBatch();
    // Brackets open; 0 outside any.
    int BatchDepth() const { return int(m_batchMarks.size()); }

    // The SQLSTATE of the last failed statement ("42P01" for an undefined table); empty after success.
    QString LastErrorState() const { return m_lastState; }

private:
    TPgResult run(pg_result *result, const QString &sql);
    // Begins the batch's transaction before the first statement inside a bracket.
    void openBatch();
    // Runs a statement of the bracket itself; false when it failed.
    bool control(const char *sql);
    void leaveBatch();

    QString m_name;
    QString m_database;
    pg_conn *m_conn = nullptr;
    QString m_lastState;
    std::vector<std::pair<QString, QByteArray>> m_prepared; // statement text, prepared name
    bool m_batchOpen = false; // the batch's transaction has begun
    // Per open bracket, innermost last: 0 plain, 1 undoable begun before the transaction (its undo
    // is the whole transaction), 2 undoable holding a savepoint.
    std::vector<int> m_batchMarks;
};

} // namespace kv
