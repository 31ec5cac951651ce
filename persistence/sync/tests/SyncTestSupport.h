#pragma once
// Test support for the change exchange: the application object the managers' timers and hand-overs
// need, and a wait under the event loop with a generous time-out.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace kv::test {

inline QCoreApplication &SyncApp()
{
    static int argc = 1;
    static char name[] = "persistence_sync_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                 : new QCoreApplication(argc, argv);
    return *app;
}

// Processes events until Done holds; false when it still does not after a minute.
inline bool WaitUntil(const std::function<bool()> &Done)
{
    SyncApp();
    const QDeadlineTimer deadline(60000);
    while (!Done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

} // namespace kv::test
