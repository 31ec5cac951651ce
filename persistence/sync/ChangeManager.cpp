/*
 * Collects local changes in a locked queue and exchanges them for those of other users, one worker
 * thread at a time. A timer tick or Refresh calls Synchronize, which passes the queue to a new
 * changer and starts a TThreadItem; that runs the exchange and hands each result to the main
 * thread, and threadFinished then makes room for the next run. An empty path stands for logged out
 * and blocks runs. The two manager kinds differ only in the changer they create.
 */
#include "persistence/sync/ChangeManager.h"

#include "persistence/sync/LocalChange.h"
#include "persistence/sync/RemoteChange.h"
#include "platform/rtl/ScopeGuard.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace kv {

namespace {

QString messageOf(const std::exception &e)
{
    const auto *ours = dynamic_cast<const Exception *>(&e);
    return ours ? ours->Message() : QString::fromUtf8(e.what());
}

} // namespace

// ---- one run ---------------------------------------------------------------------------------------

TThreadItem::TThreadItem(TChangeManager &Manager, std::unique_ptr<TChanger> Changer)
    : m_manager(Manager), m_changer(std::move(Changer))
{
}

// An error travels the same way as a change: key -1, the message in place of the class name, and
// utNone. An exchange that throws delivers this single report.
void TThreadItem::run()
{
    try {
        m_changer->Exchange();
        for (int i = 0; i < m_changer->Changes.GetCount(); ++i) {
            const TChange &change = m_changer->Changes.GetItem(i);
            handOver(change.OID, change.Name, change.UpdateType);
        }
    } catch (const std::exception &e) {
        handOver(-1, messageOf(e), TUpdateType::utNone);
    } catch (...) {
        handOver(-1, QStringLiteral("Unknown error"), TUpdateType::utNone);
    }
    m_changer.reset();
}

void TThreadItem::handOver(int OID, const QString &ClassName, TUpdateType Kind)
{
    const TOnRemoteChange &callback = m_manager.m_callback;
    if (!callback)
        return;
    // The lambda can capture by reference because this thread waits until it has run. The main
    // thread must process events for that, or the worker stays blocked.
    QMetaObject::invokeMethod(
        &m_manager.m_context,
        [&] {
            // Nothing may unwind through the event loop; the collector reports its own failures.
            try {
                callback(OID, ClassName, Kind);
            } catch (...) {
            }
        },
        Qt::BlockingQueuedConnection);
}

// ---- the manager -----------------------------------------------------------------------------------

TChangeManager::TChangeManager(TOnRemoteChange Callback) : m_callback(std::move(Callback))
{
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { Synchronize(); });
}

TChangeManager::~TChangeManager()
{
    m_timer.stop();
    // The run hands its changes over to this thread: let them through until it has ended.
    while (m_thread) {
        // A plain wait() here could deadlock, since the worker itself waits for this thread. The
        // quit is connected before the isFinished test, so an end between the two still leaves the
        // loop.
        QEventLoop loop;
        QObject::connect(m_thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        if (!m_thread->isFinished())
            loop.exec();
        threadFinished();
    }
}

std::unique_ptr<TChanger> TChangeManager::newChanger() const
{
    std::unique_ptr<TChanger> changer = CreateChanger();
    changer->UserID = m_userID;
    changer->DataID = m_dataID;
    changer->Path = m_path;
    return changer;
}

void TChangeManager::LogIn(int UserID, int DataID, const QString &Path)
{
    m_userID = UserID;
    m_dataID = DataID;
    m_path = Path;
    newChanger()->LogIn();
}

void TChangeManager::LogOut()
{
    if (m_path.isEmpty())
        return;
    // The path is cleared only after this returns, so an exception leaves the manager logged in
    // with its timer unchanged.
    newChanger()->LogOut();
    m_path.clear();
    m_timer.stop();
    m_timer.setInterval(0);
}

void TChangeManager::Notify(int OID, const QString &ClassName, TUpdateType UpdateType)
{
    const std::lock_guard lock(m_queueLock);
    if (!m_queue)
        m_queue = std::make_unique<TChangeCollection>();
    m_queue->Add(OID, ClassName, UpdateType);
}

void TChangeManager::SetInterval(int Milliseconds)
{
    if (Milliseconds == 0) {
        m_timer.stop();
        m_timer.setInterval(0);
        return;
    }
    m_timer.setInterval(1000);
    if (Milliseconds < 1000)
        throw ESynxExcption(QStringLiteral("Synchronization interval must be 1 second or greater."));
    m_timer.setInterval(Milliseconds);
    m_timer.start();
}

int TChangeManager::GetInterval() const { return m_timer.interval(); }

void TChangeManager::Pause()
{
    // Refresh comes first because Synchronize leaves the queue alone once paused; with the timer
    // on, changes queued so far go out unless a run is already under way.
    Refresh();
    m_paused = true;
}

void TChangeManager::Resume(bool ClearQueue)
{
    if (ClearQueue)
        Reset();
    m_paused = false;
}

void TChangeManager::Refresh()
{
    if (m_timer.isActive())
        Synchronize();
}

void TChangeManager::Reset()
{
    const std::lock_guard lock(m_queueLock);
    if (m_queue)
        m_queue->Clear();
}

int TChangeManager::QueuedCount() const
{
    const std::lock_guard lock(m_queueLock);
    return m_queue ? m_queue->GetCount() : 0;
}

void TChangeManager::Synchronize()
{
    // Logged out there is nobody to exchange with (and no folder or server to exchange through).
    if (m_inRun || m_thread || m_path.isEmpty())
        return;
    m_inRun = true;
    const auto done = OnScopeExit([this] { m_inRun = false; });
    std::unique_ptr<TChanger> changer = newChanger();
    // The lock covers only the handover: a change notified during the exchange lands in the fresh
    // queue and waits for a later run. When paused or with an empty queue the run still starts, to
    // fetch the others' changes.
    if (!m_paused) {
        const std::lock_guard lock(m_queueLock);
        if (m_queue && m_queue->GetCount() > 0) {
            changer->SetChanges(*m_queue);
            m_queue = std::make_unique<TChangeCollection>();
        }
    }
    m_thread = std::make_unique<TThreadItem>(*this, std::move(changer));
    QObject::connect(m_thread.get(), &QThread::finished, &m_context, [this] { threadFinished(); },
                     Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

void TChangeManager::threadFinished()
{
    if (!m_thread)
        return;
    // The finished signal comes shortly before the thread really ends, and a QThread must not be
    // destroyed while it is running.
    m_thread->wait();
    m_thread.reset();
}

// ---- kinds -----------------------------------------------------------------------------------------

std::unique_ptr<TChanger> TLocalManager::CreateChanger() const { return std::make_unique<TLocalChanger>(); }

std::unique_ptr<TChanger> TRemoteManager::CreateChanger() const { return std::make_unique<TRemoteChanger>(); }

// The new manager's timer is off with interval 0, so no tick starts a run until SetInterval gets
// 1000 or more.
std::unique_ptr<TChangeManager> TChangeFactory::CreateLocal(const TOnRemoteChange &Callback)
{
    return std::make_unique<TLocalManager>(Callback);
}

std::unique_ptr<TChangeManager> TChangeFactory::CreateRemote(const TOnRemoteChange &Callback)
{
    return std::make_unique<TRemoteManager>(Callback);
}

} // namespace kv
