#pragma once
// Counts the writing statements (INSERT, UPDATE, DELETE) SQLite runs on a connection while the
// counter is alive, through SQLite's own trace hook.

#include "persistence/data/SqliteEngine.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

namespace kv::test {

class TSqliteWriteCounter {
public:
    explicit TSqliteWriteCounter(TSqliteConnection &Connection) : m_db(Connection.Handle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &TSqliteWriteCounter::trace, this);
    }
    ~TSqliteWriteCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    TSqliteWriteCounter(const TSqliteWriteCounter &) = delete;
    TSqliteWriteCounter &operator=(const TSqliteWriteCounter &) = delete;

    int Inserts = 0, Updates = 0, Deletes = 0;
    // The writing statements, for failure messages.
    QByteArray Log;
    int Writes() const { return Inserts + Updates + Deletes; }
    // The writing statements on the tables of Tables, an alternation of upper-case names
    // ("LEVELSUM|PLAN"; a pattern such as "WEEKPLANNING[A-Z]*" may stand for several).
    QStringList WritesTo(const QString &Tables) const
    {
        const QRegularExpression on(QStringLiteral("^(INSERT INTO|UPDATE|DELETE FROM) \"(%1)\"").arg(Tables));
        QStringList found;
        for (const QByteArray &statement : Log.split('\n'))
            if (on.match(QString::fromUtf8(statement)).hasMatch())
                found << QString::fromUtf8(statement);
        return found;
    }

private:
    static int trace(unsigned, void *Self, void *Statement, void *)
    {
        auto *counter = static_cast<TSqliteWriteCounter *>(Self);
        const QByteArray sql = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(Statement))).trimmed().toUpper();
        if (sql.startsWith("INSERT") || sql.startsWith("UPDATE") || sql.startsWith("DELETE"))
            counter->Log += sql + '\n';
        if (sql.startsWith("INSERT"))
            ++counter->Inserts;
        else if (sql.startsWith("UPDATE"))
            ++counter->Updates;
        else if (sql.startsWith("DELETE"))
            ++counter->Deletes;
        return 0;
    }

    sqlite3 *m_db;
};

} // namespace kv::test
