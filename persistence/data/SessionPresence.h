#pragma once
// Who works on a customer database: one row per open session in the database's own file, refreshed
// by a background heartbeat while the session lasts. A row not refreshed for a while belongs to a
// program that ended abnormally and no longer counts.

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kv {

class TSqliteConnection;

class TSessionPresence {
public:
    // How often a session refreshes its row, and after how long a row counts as abandoned.
    static constexpr int kHeartbeatSeconds = 20;
    static constexpr int kStaleSeconds = 90;

    // Registers a session of userID on the customer database in folder and starts the heartbeat.
    // Raises EDBError when the row cannot be written.
    TSessionPresence(const QString &folder, int userID);
    // Stops the heartbeat and removes the session's row (errors ignored).
    ~TSessionPresence();
    TSessionPresence(const TSessionPresence &) = delete;
    TSessionPresence &operator=(const TSessionPresence &) = delete;

    // The number of live sessions in the folder's database (this one included); 0 for a folder
    // without database.
    static int Count(const QString &folder);
    const QString &SessionID() const { return m_sessionID; }

private:
    static void ensureTable(TSqliteConnection &connection);
    void run();

    QString m_folder;
    QString m_sessionID;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace kv
