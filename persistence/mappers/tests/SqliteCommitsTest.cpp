// What reaches the disk as one transaction on SQLite: every commit syncs the file (and the rollback
// journal) to disk, so the structure of a new database and the rows of one object are each stored
// with one commit, not one per table or row.

#include "persistence/mappers/tests/MapperDatabase.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/levels/Customers.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace kv::test {
namespace {

// Counts the commits SQLite makes on a connection while it lives.
class TCommitCounter {
public:
    explicit TCommitCounter(TSqliteConnection &Connection) : m_db(Connection.Handle())
    {
        sqlite3_commit_hook(m_db, &TCommitCounter::committed, this);
    }
    ~TCommitCounter() { sqlite3_commit_hook(m_db, nullptr, nullptr); }
    TCommitCounter(const TCommitCounter &) = delete;
    TCommitCounter &operator=(const TCommitCounter &) = delete;

    int Commits = 0;

private:
    static int committed(void *Self)
    {
        ++static_cast<TCommitCounter *>(Self)->Commits;
        return 0; // go on with the commit
    }
    sqlite3 *m_db;
};

TEST(SqliteCommits, TheTablesOfANewDatabaseAreMadeWithOneCommit)
{
    // A second database with a mapper list of its own, made as the fixture makes its first.
    TMapperDatabase db;
    db.Close();
    const QString folder = db.Root.filePath(QStringLiteral("Fresh"));
    TDBInfo info(QStringLiteral("fresh"), {}, {});
    db.Data.CreateDatabase(folder, TDatabaseType::dtData, &info);
    db.Data.SetDataPath(folder);
    db.List = std::make_unique<TProxyList>(&db.Data, false);
    SetProcessProxyList(db.List.get());
    // Opening it has made its settings table only.
    const QString tables = QStringLiteral("type = 'table'");
    const int opened = db.Count(QStringLiteral("sqlite_master"), tables);
    ASSERT_LE(opened, 1);
    {
        TCommitCounter commits(db.Connection());
        db.Data.VerifyDatabase(db.List.get(), TDatabaseType::dtData, {}, nullptr);
        EXPECT_EQ(commits.Commits, 1);
    }
    EXPECT_GT(db.Count(QStringLiteral("sqlite_master"), tables), opened + 20);
    EXPECT_EQ(db.Count(QStringLiteral("Levels")), 0);

    // Verifying it again finds nothing to change: at most one empty commit, not one per table.
    TCommitCounter again(db.Connection());
    db.Data.VerifyDatabase(db.List.get(), TDatabaseType::dtData, {}, nullptr);
    EXPECT_LE(again.Commits, 1);
}

TEST(SqliteCommits, TheRowsOfOneObjectWrittenAloneAreOneCommit)
{
    TMapperDatabase db;
    TOwned<TLevelList> top = MakeOwned<TLevelList>();
    top->SetLoaded(true);
    auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
    customer->SetUserID(QStringLiteral("C1"));
    customer->SetText(QStringLiteral("Customer"));
    {
        TSqliteWriteCounter writes(db.Connection());
        TCommitCounter commits(db.Connection());
        db.List->Update(nullptr);
        ASSERT_GT(customer->GetOID(), 0);
        EXPECT_GE(writes.Writes(), 2) << writes.Log.constData(); // its level row and its customer row
        EXPECT_EQ(commits.Commits, 1);
    }
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("\"IDX\" = ?"), {customer->GetOID()}), 1);
    top->SetPersistent(false);
}

} // namespace
} // namespace kv::test
