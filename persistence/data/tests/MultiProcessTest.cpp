/*
 * Checks that two processes can write to one shared data folder without losing a row. The parent
 * sets up the databases and forks; the child takes the write lock, reports it through a marker
 * file, sleeps on it and commits, while the parent starts writing and has to wait. Both then
 * insert through an interface of their own, each under its own building number. At the end the
 * parent counts the rows per building.
 */
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/tests/SampleMapper.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/DataBaseTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace kv;
using namespace kv::test;

namespace {

constexpr int kRowsPerProcess = 150;

// One workstation: logs on to the shared folders and writes its rows one object at a time.
void writeRooms(const QString &userPath, const QString &dataPath, int building)
{
    // An interface per process, opened after the fork. The building number tells the two
    // processes' rows apart in the final count.
    TParadoxInterface db;
    db.SetTodayProvider([] { return 45400.0; });
    TProxyList list(&db, false);
    TSampleMapper mapper(&list);
    db.SetUserPath(userPath);
    db.SetDataPath(dataPath);
    for (int i = 0; i < kRowsPerProcess; ++i) {
        mapper.Attributes().ClearValues();
        mapper.Set(QStringLiteral("Name"), QStringLiteral("Room %1").arg(i));
        mapper.Set(QStringLiteral("BuildingIDX"), building);
        db.InsertObject(&mapper);
    }
}

} // namespace

TEST(MultiProcessTest, SecondWriterWaitsForTheLockAndNothingIsLost)
{
    QTemporaryDir root;
    const QString userPath = root.filePath(QStringLiteral("User"));
    const QString dataPath = root.filePath(QStringLiteral("Data"));
    const QString holding = root.filePath(QStringLiteral("holding"));
    const test::TEnvironmentGuard logDir("KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog"))));
    {
        // This block closes its connections before the fork: an SQLite connection must not be
        // carried into a child process.
        TParadoxInterface setup;
        setup.SetTodayProvider([] { return 45400.0; });
        TDBInfo info(QStringLiteral("x"), {}, {});
        setup.CreateDatabase(userPath, TDatabaseType::dtUser, &info);
        setup.CreateDatabase(dataPath, TDatabaseType::dtData, &info);
        TProxyList list(&setup, false);
        TSampleMapper mapper(&list);
        setup.SetUserPath(userPath);
        setup.SetDataPath(dataPath);
        setup.VerifyTable(&mapper, nullptr);
    }

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 0;
        try {
            // Hold the write lock for a while, as a long write of another workstation does.
            TSqliteConnection c(QStringLiteral("Other"));
            c.Open(dataPath);
            {
                TSqliteTransaction lock(c);
                c.Execute(QStringLiteral("INSERT INTO \"Rooms\" (\"Name\", \"BuildingIDX\") VALUES (?, ?)"),
                          {QStringLiteral("held"), 2});
                // The insert above has taken the write lock by now, so the marker cannot appear
                // too early; the parent's first write is meant to fall into the sleep.
                QFile(holding).open(QIODevice::WriteOnly);
                QThread::msleep(700);
                lock.Commit();
            }
            writeRooms(userPath, dataPath, 2);
        } catch (...) {
            code = 1;
        }
        // _exit skips destructors: the child must not remove the temporary folder the parent still
        // uses, nor run on into the test framework.
        _exit(code);
    }

    // A child that dies before it holds the lock never makes the marker: stop waiting then.
    int status = 0;
    while (!QFile::exists(holding)) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        ASSERT_NE(ended, -1);
        ASSERT_EQ(ended, 0) << "the other process ended before it held the lock, exit status " << status;
        QThread::msleep(5);
    }
    bool parentOk = true;
    try {
        writeRooms(userPath, dataPath, 1); // its first write meets the child's lock and waits
    } catch (const std::exception &e) {
        parentOk = false;
        ADD_FAILURE() << e.what();
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(parentOk);

    TSqliteConnection check(QStringLiteral("Check"));
    check.Open(dataPath);
    TSqliteStatement count(check, QStringLiteral("SELECT \"BuildingIDX\", COUNT(*) FROM \"Rooms\" GROUP BY 1 ORDER BY 1"));
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.ColumnInt64(1), kRowsPerProcess);
    ASSERT_TRUE(count.Step());
    // Building 2 has the 'held' row besides its 150, so 151.
    EXPECT_EQ(count.ColumnInt64(1), kRowsPerProcess + 1);
}
