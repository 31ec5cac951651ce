// The store on an unlucky disk: a lost or emptied tables file, a damaged page, a write that was
// interrupted on a workstation and left its journal in a folder this user cannot write.

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/tests/SampleMapper.h"

#include "domain/core/DataBaseTable.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kv;
using namespace kv::test;

namespace {

// Enough rows to fill several pages; sessionError also expects exactly this count.
constexpr int kRooms = 3000;

// SetUp makes two sound databases and lets its own session end with the function. The tests then
// change the files directly and use sessionError to see what a fresh session makes of them.
class DamagedStoreTest : public ::testing::Test {
protected:
    // A user and a customer database, the customer one with rooms on several pages, closed again.
    void SetUp() override
    {
        logDir.emplace("KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog"))));
        TParadoxInterface db;
        // A fixed day number keeps the sessions independent of the date on which the tests run.
        db.SetTodayProvider([] { return 45400.0; });
        TDBInfo info(QStringLiteral("Customers"), {}, {});
        db.CreateDatabase(userPath, TDatabaseType::dtUser, &info);
        db.CreateDatabase(dataPath, TDatabaseType::dtData, &info);
        TProxyList list(&db, false);
        TSampleMapper mapper(&list);
        db.SetUserPath(userPath);
        db.SetDataPath(dataPath);
        db.VerifyTable(&mapper, nullptr);
        auto &c = static_cast<TSqliteConnection &>(*db.GetDatabase());
        TSqliteTransaction t(c);
        TSqliteStatement insert(c, QStringLiteral("INSERT INTO \"Rooms\" (\"Name\", \"BuildingIDX\", \"Size\") VALUES (?, 1, ?)"));
        for (int i = 0; i < kRooms; ++i) {
            insert.Bind(1, QStringLiteral("Room %1").arg(i));
            insert.Bind(2, i * 0.5);
            insert.Step();
            insert.Reset();
        }
        t.Commit();
    }
    void TearDown() override { logDir.reset(); }

    QString tablesFile(const QString &folder) const { return QDir(folder).filePath(TSqliteConnection::TablesFileName()); }

    // The first error of a new session that logs on to both databases and reads every room; empty
    // when all of it works.
    static QString sessionError(const QString &userFolder, const QString &dataFolder)
    {
        // Follows the order of a log-on: user database, data database, table check, then a full
        // read. Whichever step raises first supplies the message. A read that ends early without
        // an error is reported too, for example as "2999 rooms read".
        try {
            TParadoxInterface db;
            db.SetTodayProvider([] { return 45400.0; });
            TProxyList list(&db, false);
            TSampleMapper mapper(&list);
            db.SetUserPath(userFolder);
            db.SetDataPath(dataFolder);
            db.VerifyTable(&mapper, nullptr);
            int rows = 0;
            mapper.OnRow = [&rows](TSampleMapper &) { ++rows; };
            mapper.Attributes().ClearValues();
            mapper.Set(QStringLiteral("BuildingIDX"), 1);
            db.InitList(&mapper);
            if (rows != kRooms)
                return QStringLiteral("%1 rooms read").arg(rows);
        } catch (const Exception &e) {
            return e.Message();
        }
        return {};
    }

    // A copy of the customer database taken in the middle of a write: the tables file and its
    // hot journal, as a workstation that lost power leaves them.
    QString interruptedCopy(const QString &name) const
    {
        const QString copy = root.filePath(name);
        QDir().mkpath(copy);
        // Uses SQLite directly, so that the transaction can be held open while the files are
        // copied.
        sqlite3 *db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(tablesFile(dataPath)).constData(), &db), SQLITE_OK);
        // A tiny cache spills the changed pages into the file, after the journal holds the old ones.
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN IMMEDIATE; UPDATE \"Rooms\" SET \"Size\" = -1",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Copied between the update and the rollback: some pages in the file already hold the size
        // -1, and the journal has their old content. A missing journal makes the copy fail and so
        // the test.
        for (const QString &file : {TSqliteConnection::TablesFileName(), TSqliteConnection::TablesFileName() + "-journal",
                                    QStringLiteral("KVDB.ini")})
            EXPECT_TRUE(QFile::copy(QDir(dataPath).filePath(file), QDir(copy).filePath(file))) << file.toStdString();
        // Undoes the update in the source, so the original database stays sound and only the copy
        // is left interrupted.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return copy;
    }

    // Must stay the first of these members, because the initialisers of the two paths below use
    // it.
    QTemporaryDir root;
    QString userPath = root.filePath(QStringLiteral("User"));
    QString dataPath = root.filePath(QStringLiteral("Data"));
    std::optional<TEnvironmentGuard> logDir;
};

} // namespace

TEST_F(DamagedStoreTest, LostOrEmptiedTablesFileIsRefusedAndNotRecreated)
{
    ASSERT_EQ(sessionError(userPath, dataPath), QString()); // the sound databases
    struct Case {
        const char *name;
        bool user;
        bool remove; // else emptied
    };
    // Both databases, each with its tables file emptied and deleted.
    const Case cases[] = {{"customer file emptied", false, false}, {"customer file deleted", false, true},
                          {"user file emptied", true, false},      {"user file deleted", true, true}};
    for (const Case &c : cases) {
        const QString folder = c.user ? userPath : dataPath;
        const QString file = tablesFile(folder);
        // The good file is put back after each case, so every case has just one damaged database.
        const QString kept = file + QStringLiteral(".kept");
        ASSERT_TRUE(QFile::copy(file, kept));
        if (c.remove)
            ASSERT_TRUE(QFile::remove(file));
        else
            ASSERT_TRUE(QFile::resize(file, 0));
        const QString error = sessionError(userPath, dataPath);
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folder)) && error.contains(QStringLiteral("backup")))
            << c.name << ": " << error.toStdString();
        // A deleted file must still be missing and an emptied one still be there. The size check
        // after it serves both, since QFileInfo gives 0 for a missing file.
        EXPECT_EQ(QFileInfo::exists(file), !c.remove) << c.name << ": the file was made again";
        EXPECT_EQ(QFileInfo(file).size(), 0) << c.name << ": tables were created in it";
        // QFile::rename does not overwrite, so whatever is left of the file has to go first.
        QFile::remove(file);
        ASSERT_TRUE(QFile::rename(kept, file));
    }
    ASSERT_EQ(sessionError(userPath, dataPath), QString());

    // A folder that never held a database gets another message, without the advice about a backup,
    // and no tables file is made in it either.
    const QString plain = root.filePath(QStringLiteral("Plain"));
    QDir().mkpath(plain);
    EXPECT_EQ(sessionError(userPath, plain), QStringLiteral("There is no database in %1.").arg(QDir::toNativeSeparators(plain)));
    EXPECT_FALSE(QFileInfo::exists(tablesFile(plain)));
}

TEST_F(DamagedStoreTest, DamagedPageIsFoundAtLogOn)
{
    int page = 0, pageSize = 0;
    {
        // The inner block ends this connection before the file is opened and overwritten below.
        TSqliteConnection c(QStringLiteral("Inspect"));
        c.Open(dataPath);
        // rootpage is the number of the page where the table's tree begins, so damage there hits
        // Rooms and not some unused page.
        TSqliteStatement root(c, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Rooms'"));
        ASSERT_TRUE(root.Step());
        page = int(root.ColumnInt64(0));
        TSqliteStatement size(c, QStringLiteral("PRAGMA page_size"));
        ASSERT_TRUE(size.Step());
        pageSize = int(size.ColumnInt64(0));
    }
    QFile file(tablesFile(dataPath));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1: with 4096-byte pages, page 5 starts at 4 * 4096 = 16384.
    ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
    file.write(QByteArray(16, '\x7f')); // the page header of the rooms table: no valid page type
    file.close();

    TParadoxInterface db;
    db.SetTodayProvider([] { return 45400.0; });
    db.SetUserPath(userPath);
    try {
        db.SetDataPath(dataPath); // nothing reads the rooms yet: only the check can see the damage
        // FAIL returns from the test rather than throwing, so the handler below does not catch it.
        FAIL() << "logged on to a damaged database";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("The database in %1 is damaged").arg(QDir::toNativeSeparators(dataPath))))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Restore the database from a backup"))) << e.Message().toStdString();
    }
}

// An interrupted write needs its journal rolled back, which needs write access; the message must
// say so instead of calling the data damaged.
TEST_F(DamagedStoreTest, InterruptedWriteInAReadOnlyFileNeedsRecovery)
{
    const QString copy = interruptedCopy(QStringLiteral("ReadOnlyFile"));
    QFile::setPermissions(tablesFile(copy), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString error = sessionError(userPath, copy);
    EXPECT_TRUE(error.contains(QStringLiteral("The database in %1 needs recovery").arg(QDir::toNativeSeparators(copy))))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("writable"))) << error.toStdString();
    // With write access the same copy must open and give all its rooms, which shows that the
    // earlier refusal left the journal usable.
    QFile::setPermissions(tablesFile(copy), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(sessionError(userPath, copy), QString()) << "once writable, the write is rolled back";
}

// Here the folder is what cannot be written. SQLite ends a rollback by deleting the journal, which
// is a change to the folder, so a writable tables file alone is not enough.
TEST_F(DamagedStoreTest, InterruptedWriteInAReadOnlyFolderNeedsRecovery)
{
    const QString copy = interruptedCopy(QStringLiteral("ReadOnlyFolder"));
    // A read-only folder binds only an unprivileged user: as root, the session runs as nobody.
    constexpr uid_t kNobody = 65534;
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        // The temporary folder is private to its creator. The unprivileged user must be able to
        // enter it and also to write the user database and the log, so the whole tree changes
        // owner.
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        ASSERT_EQ(::chown(QFile::encodeName(root.path()).constData(), kNobody, kNobody), 0);
        while (it.hasNext())
            ASSERT_EQ(::chown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
    }
    // Only the copy loses write permission, and only until the child has ended; QTemporaryDir
    // could not empty it otherwise.
    ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0555), 0);

    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // Dropping root cannot be undone within a process, so the session runs in a child. Test
    // failures recorded there would be lost to the parent, so the child sends the message text
    // through the pipe.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        // The group goes first: once the user id is no longer root, the process may not change its
        // group.
        if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(77);
        const QByteArray error = sessionError(userPath, copy).toUtf8();
        const bool written = write(channel[1], error.constData(), size_t(error.size())) == error.size();
        // _exit ends the child on the spot; returning would let it run TearDown, delete the shared
        // temporary folder and go on with further tests.
        _exit(written ? 0 : 1);
    }
    // The read loop below ends only when no write end is open, so the parent has to close its own
    // copy.
    close(channel[1]);
    QByteArray bytes;
    char buffer[512];
    // Read to the end before waiting, so that a child blocked on a full pipe cannot hold up both
    // processes.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ::chmod(QFile::encodeName(copy).constData(), 0755);
    // 77 is the child's sign that it could not drop its privileges; that says nothing about the
    // store, so the test is skipped rather than failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot run the session as an unprivileged user";
    // Exit code 1 means the message was not written whole, and a signal means a crash; in either
    // case the text is no basis for the checks below.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QString error = QString::fromUtf8(bytes);
    EXPECT_TRUE(error.contains(QStringLiteral("The database in %1 needs recovery").arg(QDir::toNativeSeparators(copy))))
        << error.toStdString();
    // Neither SQLite's bare error text nor advice to repair may appear, since the data can still
    // be recovered from the journal.
    EXPECT_FALSE(error.contains(QStringLiteral("disk I/O error"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("repair the data"))) << error.toStdString();
}
