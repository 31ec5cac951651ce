#pragma once
// The change manager: queues the changes this workstation stores and, on a timer, runs one exchange at a
// time on a worker thread; every change received is handed to the main thread, where the remote-change
// callback (the collector) reloads the object and notifies the observers. The data interface owns it.
//
// Threads: the main thread runs the timer, Notify, log-in and log-out and the callback; at most one
// worker thread per manager runs the exchange and waits on each hand-over (a blocking queued call).

#include "persistence/data/DataManagerBase.h"
#include "persistence/sync/Change.h"
#include "platform/rtl/Exception.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <memory>
#include <mutex>

namespace kv {

// The change manager's own error.
KV_DECLARE_EXCEPTION(ESynxExcption, Exception)

class TChangeManager;

// One run: exchanges, hands the received changes over one by one and frees its exchanger.
class TThreadItem : public QThread {
public:
    TThreadItem(TChangeManager &Manager, std::unique_ptr<TChanger> Changer);

protected:
    void run() override;

private:
    // Runs the callback on the main thread and waits for it.
    void handOver(int OID, const QString &ClassName, TUpdateType Kind);

    TChangeManager &m_manager;
    std::unique_ptr<TChanger> m_changer;
};

class TChangeManager : public IChangeManager {
public:
    explicit TChangeManager(TOnRemoteChange Callback);
    // Stops the timer and processes events until the current run has delivered its changes.
    ~TChangeManager() override;
    TChangeManager(const TChangeManager &) = delete;
    TChangeManager &operator=(const TChangeManager &) = delete;

    // Stores the three values and enters the user through an exchanger; its exceptions reach the caller.
    void LogIn(int UserID, int DataID, const QString &Path) override;
    // With a path: leaves through an exchanger, empties the path and stops the timer (interval 0).
    void LogOut() override;
    // Queues one change, merged with a queued change of the same class and key.
    void Notify(int OID, const QString &ClassName, TUpdateType UpdateType) override;
    // 0 stops the timer. Below 1000 raises ESynxExcption "Synchronization interval must be 1 second or
    // greater." (the interval is then 1000, the timer as it was); otherwise the timer runs at that pace.
    void SetInterval(int Milliseconds) override;
    int GetInterval() const;
    bool GetPaused() const override { return m_paused; }
    // Runs one exchange at once when the timer runs, then pauses: no changes are queued or sent, the
    // other users' changes still arrive.
    void Pause() override;
    // Resumes; ClearQueue first drops the changes still queued.
    void Resume(bool ClearQueue) override;
    // When the timer runs, starts a run at once.
    void Refresh() override;
    // Empties the queue.
    void Reset();
    // Starts one run unless one is being set up or running, or the manager is logged out (timer tick
    // and Refresh).
    void Synchronize();
    // True while a worker thread runs.
    bool Running() const { return m_thread != nullptr; }
    // The number of changes queued.
    int QueuedCount() const;

protected:
    // An exchanger of this manager's kind (the caller owns it).
    virtual std::unique_ptr<TChanger> CreateChanger() const = 0;

private:
    friend class TThreadItem;

    std::unique_ptr<TChanger> newChanger() const;
    void threadFinished();

    TOnRemoteChange m_callback;
    // Receives the hand-overs and the end of a run on the main thread.
    QObject m_context;
    QTimer m_timer;
    mutable std::mutex m_queueLock;
    std::unique_ptr<TChangeCollection> m_queue;
    QString m_path;
    int m_userID = 0;
    int m_dataID = 0;
    bool m_inRun = false;
    bool m_paused = false;
    std::unique_ptr<TThreadItem> m_thread;
};

// Exchanges through the change file in a shared folder.
class TLocalManager : public TChangeManager {
public:
    using TChangeManager::TChangeManager;

protected:
    std::unique_ptr<TChanger> CreateChanger() const override;
};

// Exchanges through the change service of a server.
class TRemoteManager : public TChangeManager {
public:
    using TChangeManager::TChangeManager;

protected:
    std::unique_ptr<TChanger> CreateChanger() const override;
};

struct TChangeFactory {
    static std::unique_ptr<TChangeManager> CreateLocal(const TOnRemoteChange &Callback);
    static std::unique_ptr<TChangeManager> CreateRemote(const TOnRemoteChange &Callback);
};

} // namespace kv
