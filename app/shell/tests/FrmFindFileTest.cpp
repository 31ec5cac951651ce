/*
 * Runs the find-file window on a small tree of empty files in a temporary folder. The search works
 * in the background and hands its results over through the event loop, so a test starts it, lets
 * events run until it has ended and then reads the results. The last test closes the window
 * instead and checks that nothing arrives afterwards.
 */
#include "app/shell/FrmFindFile.h"

#include "persistence/data/SearchThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace kv {
namespace {

class FindFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = QDir::cleanPath(dir.path());
        // Two files carry the exact name, one differs in case and one has another name, so a loose
        // match would add folders to the results.
        for (const char *file : {"a/x/client.bin", "b/client.bin", "c/Client.bin", "c/deeper/other.bin"})
            Touch(root + QLatin1Char('/') + QString::fromLatin1(file));
    }
    static void Touch(const QString &Path)
    {
        QDir().mkpath(QFileInfo(Path).path());
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Runs events until the search has ended and its last hand-overs have arrived.
    static void WaitForSearch(TFrFindFile &Window)
    {
        QElapsedTimer waited;
        waited.start();
        // The time limit keeps a search that does not end from hanging the test.
        while (Window.Searching() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }
    QString Folder(const char *Relative) const { return root + QLatin1Char('/') + QString::fromLatin1(Relative); }

    QTemporaryDir dir;
    QString root;
};

TEST_F(FindFile, FindsTheExactNameInEveryFolderSorted)
{
    TFrFindFile window(nullptr, QStringLiteral("client.bin"), root);
    window.Search();
    WaitForSearch(window);
    EXPECT_EQ(window.Results(), (QStringList{Folder("a/x/"), Folder("b/")}));
}

TEST_F(FindFile, OpenNeedsTheFileInAnotherFolderThanTheStart)
{
    TFrFindFile window(nullptr, QStringLiteral("client.bin"), Folder("b"));
    EXPECT_EQ(window.Location(), Folder("b"));
    EXPECT_FALSE(window.OpenEnabled()) << "found only where the caller already looked";
    window.SetLocation(Folder("a/x/"));
    EXPECT_TRUE(window.OpenEnabled());
    window.SetLocation(Folder("c"));
    EXPECT_FALSE(window.OpenEnabled()) << "a name differing in case is another file";
}

TEST_F(FindFile, ASecondSearchStartsFromTheNewFolder)
{
    TFrFindFile window(nullptr, QStringLiteral("client.bin"), Folder("c"));
    window.Search();
    window.SetLocation(Folder("a"));
    // Started without waiting for the first search, whose folder c must leave nothing in the
    // results.
    window.Search();
    WaitForSearch(window);
    EXPECT_EQ(window.Results(), QStringList{Folder("a/x/")});
}

TEST_F(FindFile, ClosingStopsTheSearchAndAddsNothingLater)
{
    // Many matching folders give the search work to do when the window is closed right after the
    // start.
    for (int i = 0; i < 400; ++i)
        Touch(Folder("many/") + QString::number(i) + QStringLiteral("/sub/client.bin"));
    TFrFindFile window(nullptr, QStringLiteral("client.bin"), root);
    window.Search();
    window.reject();
    EXPECT_FALSE(window.Searching());
    EXPECT_EQ(TSearchThread::Running(), nullptr);
    const QStringList atClose = window.Results();
    // Gives hand-overs that were already queued at closing a chance to arrive; the results must
    // still be the same.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(window.Results(), atClose);
}

} // namespace
} // namespace kv
