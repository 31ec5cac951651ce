#pragma once
// The folder search: a worker thread that looks for a file name below a folder and hands every
// result, its status text and its busy state to the main thread by signals, so it touches no
// window control itself. Symbolic links are not followed: a link to a parent would make the walk
// endless. At most one search runs in the process; a new one may stop the running one first.

#include <QString>
#include <QThread>

#include <functional>

namespace kv {

class TSearchThread : public QThread {
    Q_OBJECT
public:
    // Starts a search of folder for fileName. With a search running: nothing when restart is false,
    // else the running search is stopped and waited for first. wire connects the new thread's
    // signals before it starts. Answers the new thread (nullptr when none was started); it frees
    // itself on the main thread when it ends.
    static TSearchThread *StartThread(bool restart, const QString &folder, const QString &fileName,
                                      const std::function<void(TSearchThread &)> &wire = {});
    // Stops the running search, waits for it while serving its hand-overs, and frees it.
    static void TerminateThread();
    // The running search thread; nullptr when none.
    static TSearchThread *Running();

    ~TSearchThread() override;

    // Visits every folder below folder (links not followed, unreadable folders skipped) and calls
    // found for each folder holding an entry named exactly fileName; stop is asked after each entry.
    static void Search(const QString &folder, const QString &fileName, const std::function<void(const QString &)> &found,
                       const std::function<void(const QString &)> &status, const std::function<bool()> &stop);

signals:
    // A folder (with trailing separator) that holds the file.
    void Found(const QString &folder);
    // The status text; empty when the search has ended.
    void StatusText(const QString &text);
    void BusyChanged(bool busy);

protected:
    void run() override;

private:
    TSearchThread(QString folder, QString fileName) : m_folder(std::move(folder)), m_fileName(std::move(fileName)) {}
    const QString m_folder;
    const QString m_fileName;
};

} // namespace kv
