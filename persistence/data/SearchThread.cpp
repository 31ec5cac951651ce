#include "persistence/data/SearchThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <filesystem>
#include <system_error>

namespace kv {

namespace {
TSearchThread *s_running = nullptr; // main thread only

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

TSearchThread *TSearchThread::Running() { return s_running; }

TSearchThread::~TSearchThread()
{
    wait();
    if (s_running == this)
        s_running = nullptr;
}

TSearchThread *TSearchThread::StartThread(bool restart, const QString &folder, const QString &fileName,
                                          const std::function<void(TSearchThread &)> &wire)
{
    if (s_running && !s_running->isFinished() && !restart)
        return nullptr;
    TerminateThread();
    auto *thread = new TSearchThread(folder, fileName);
    s_running = thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (wire)
        wire(*thread);
    thread->start(QThread::NormalPriority);
    return thread;
}

void TSearchThread::TerminateThread()
{
    QPointer<TSearchThread> thread = s_running;
    if (!thread)
        return;
    thread->requestInterruption();
    // The worker's hand-overs are served while waiting, so none of them is left behind; the thread
    // may free itself meanwhile.
    while (thread && !thread->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    delete thread.data();
}

void TSearchThread::Search(const QString &folder, const QString &fileName, const std::function<void(const QString &)> &found,
                           const std::function<void(const QString &)> &status, const std::function<bool()> &stop)
{
    namespace fs = std::filesystem;
    const fs::path wanted = fileName.toStdString();
    status(QStringLiteral("Searching in ") + withSlash(folder));
    if (stop())
        return;
    // The walk follows no symbolic link (the iterator's default): a link to a parent would make it
    // endless. Unreadable folders are skipped.
    std::error_code error;
    fs::recursive_directory_iterator it(fs::path(folder.toStdString()), fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::directory_entry &entry = *it;
        std::error_code kind;
        if (entry.path().filename() == wanted) {
            // The entry is the file looked for: its folder is a hit, and it is not searched itself.
            it.disable_recursion_pending();
            found(withSlash(QString::fromStdString(entry.path().parent_path().string())));
        } else if (!entry.is_symlink(kind) && entry.is_directory(kind)) {
            status(QStringLiteral("Searching in ") + withSlash(QString::fromStdString(entry.path().string())));
        }
        if (stop())
            return;
    }
}

void TSearchThread::run()
{
    emit BusyChanged(true);
    emit StatusText(QStringLiteral("Searching in ") + m_folder);
    try {
        // Status texts are handed over at most every 100 ms: a person cannot read them faster.
        QElapsedTimer shown;
        shown.start();
        Search(
            m_folder, m_fileName, [this](const QString &folder) { emit Found(folder); },
            [&](const QString &text) {
                if (shown.elapsed() >= 100) {
                    shown.restart();
                    emit StatusText(text);
                }
            },
            [this] { return isInterruptionRequested(); });
    } catch (...) {
        // An error ends the search; what was found stands.
    }
    emit StatusText(QString());
    emit BusyChanged(false);
}

} // namespace kv
