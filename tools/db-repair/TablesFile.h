#pragma once
// The checks and repairs of the repair tool on one database folder's tables file: the table list,
// each table's verification mapped onto five error levels, the auto-increment counter, the rebuild
// of a table's indexes, packing the file, its backup copy and the exclusive lock of a run.
//
// Error levels of Verify, from SQLite's check of one table and its indexes:
//   0  the check found nothing;
//   1  problems in the table's indexes only, which the rebuild (REINDEX) mends;
//   2  the check itself failed (the engine reported an error before it could finish);
//   3  problems in the table's own pages while all its rows can still be read;
//   4  problems in the table's own pages and its rows cannot be read.
// Levels 0 and 1 count as a successful verification.

#include "persistence/data/SqliteEngine.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kv::dbrepair {

struct TVerification {
    int Level = 0;
    QStringList Problems; // what the check reported (the engine's message for level 2)
};

class TTablesFile {
public:
    // Works on an open connection; the caller keeps it open while this lives.
    explicit TTablesFile(TSqliteConnection &Connection);
    ~TTablesFile();
    TTablesFile(const TTablesFile &) = delete;
    TTablesFile &operator=(const TTablesFile &) = delete;

    // The file's tables without SQLite's own, in the order they were made.
    QStringList Tables();
    // Whether the table must have an auto-increment first field (one of the tables whose key the
    // store hands out), compared without case.
    static bool MustHaveAutoInc(const QString &Table);
    // The verdict on one table; never raises.
    TVerification Verify(const QString &Table);
    // The table's column names; empty when it cannot be read.
    QStringList Columns(const QString &Table);
    // Whether the first column is the table's auto-increment key.
    bool FirstFieldIsAutoInc(const QString &Table);
    // The counter of the table's auto-increment key (the last value handed out; 0 when not recorded).
    qint64 Counter(const QString &Table);
    // The first field's largest value; -1 when the first field is not auto-increment, the table is
    // empty or cannot be read.
    qint64 LastKey(const QString &Table);
    // Sets the counter; false on failure.
    bool WriteCounter(const QString &Table, qint64 Value);
    // Re-creates the table with an auto-increment integer first field under the same name, its rows,
    // keys and indexes kept; false (the table unchanged) when the first field is no integer or any
    // step fails.
    bool MakeFirstFieldAutoInc(const QString &Table);
    // Rebuilds the table's indexes; the engine's message on failure, empty on success.
    QString Rebuild(const QString &Table);
    // Packs the whole file. Raises EDBError on failure.
    void Pack();
    // Copies the whole file into FileName (replacing it) through SQLite's backup. Raises EDBError.
    void BackUp(const QString &FileName);
    // Holds the file's exclusive lock until Unlock (or the connection closes); raises EDBError
    // when another connection uses the file.
    void Lock();
    void Unlock();
    // Called from the engine's progress callback while a statement runs (so that the window can
    // process its messages); the statement always continues.
    void SetProgress(std::function<void()> Progress);

private:
    static int progressCallback(void *Self);
    TSqliteConnection &m_connection;
    std::function<void()> m_progress;
};

} // namespace kv::dbrepair
