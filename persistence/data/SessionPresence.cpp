/*
 * Keeps one row per open session in a table of the customer database and counts the rows whose
 * time stamp is recent. The constructor writes the row on the caller's thread and then starts the
 * heartbeat thread, which refreshes the stamp until the destructor ends it and deletes the row.
 * Each step opens a short-lived connection of its own, so the two threads share m_stop, guarded by
 * m_mutex, and otherwise read just the unchanging folder and session ID.
 */
#include "persistence/data/SessionPresence.h"

#include "persistence/data/SqliteEngine.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include <QCoreApplication>

namespace kv {

namespace {

const QString kTable = QStringLiteral("\"KVSessions\"");

double nowSeconds() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

} // namespace

void TSessionPresence::ensureTable(TSqliteConnection &connection)
{
    connection.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"SessionID\" TEXT PRIMARY KEY, "
                                      "\"UserID\" INTEGER, \"Host\" TEXT, \"ProcessID\" INTEGER, \"Seen\" REAL)")
                           .arg(kTable));
}

TSessionPresence::TSessionPresence(const QString &folder, int userID)
    : m_folder(folder), m_sessionID(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    TSqliteConnection connection(QStringLiteral("Presence"));
    connection.Open(folder);
    ensureTable(connection);
    // A beat of 20 seconds and a limit of 90 let a session miss three refreshes in a row: the
    // fourth, after 80 seconds, still comes in time.
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE \"Seen\" < ?").arg(kTable), {nowSeconds() - kStaleSeconds});
    connection.Execute(QStringLiteral("INSERT INTO %1 (\"SessionID\", \"UserID\", \"Host\", \"ProcessID\", \"Seen\") "
                                      "VALUES (?, ?, ?, ?, ?)").arg(kTable),
                       {m_sessionID, userID, QSysInfo::machineHostName(), qlonglong(QCoreApplication::applicationPid()),
                        nowSeconds()});
    // Started last: when a statement above throws, no thread is running yet.
    m_thread = std::thread([this] { run(); });
}

TSessionPresence::~TSessionPresence()
{
    {
        // Set under the mutex, or the wake-up could fall between the thread's test of the flag and
        // its wait and be lost.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    try {
        TSqliteConnection connection(QStringLiteral("Presence"));
        connection.Open(m_folder);
        connection.Execute(QStringLiteral("DELETE FROM %1 WHERE \"SessionID\" = ?").arg(kTable), {m_sessionID});
    } catch (...) {
    }
}

void TSessionPresence::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A timeout answers false and leads to a refresh; a set m_stop answers true and ends the loop.
    while (!m_wake.wait_for(lock, std::chrono::seconds(kHeartbeatSeconds), [this] { return m_stop; })) {
        try {
            // Its own connection: the heartbeat must never interleave with the main thread's statements.
            TSqliteConnection connection(QStringLiteral("Presence"));
            connection.Open(m_folder);
            connection.Execute(QStringLiteral("UPDATE %1 SET \"Seen\" = ? WHERE \"SessionID\" = ?").arg(kTable),
                               {nowSeconds(), m_sessionID});
        } catch (...) {
            // A folder that is briefly unreachable only delays the refresh.
        }
    }
}

int TSessionPresence::Count(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(TSqliteConnection::TablesFileName())))
        return 0;
    TSqliteConnection connection(QStringLiteral("Presence"));
    connection.Open(folder);
    if (!connection.TableExists(QStringLiteral("KVSessions")))
        return 0;
    TSqliteStatement count(connection, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"Seen\" >= ?").arg(kTable));
    count.Bind(1, nowSeconds() - kStaleSeconds);
    count.Step();
    return int(count.ColumnInt64(0));
}

} // namespace kv
