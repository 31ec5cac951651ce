#pragma once
// A customer and a user database made by the table mappers, built once per test program and copied
// for each test, with the registry and the main program's lock folder of the test's own.

#include "tools/db-repair/RepairTool.h"

#include "persistence/data/SqliteEngine.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "persistence/settings/DBInfoSettings.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/TestPaths.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {

// Copies every file of From into To (made when missing).
inline void CopyFolder(const QString &From, const QString &To)
{
    QDir().mkpath(To);
    for (const QFileInfo &f : QDir(From).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::copy(f.filePath(), QDir(To).filePath(f.fileName()));
}

class RepairFixture : public ::testing::Test {
protected:
    // The master copies: "Data1" (customer) and "User" (user) in one folder for the whole program.
    static void SetUpTestSuite()
    {
        if (master)
            return;
        master = new QTemporaryDir;
        TMapperDatabase db;
        db.VerifyUserDatabase();
        db.Close();
        CopyFolder(db.Root.filePath(QStringLiteral("Data1")), master->filePath(QStringLiteral("Customer")));
        CopyFolder(db.Root.filePath(QStringLiteral("User")), master->filePath(QStringLiteral("User")));
    }

    // A fresh copy of a master database in this test's folder; Name is the copy's folder name.
    QString Copy(const QString &Master, const QString &Name)
    {
        const QString to = root.filePath(Name);
        CopyFolder(master->filePath(Master), to);
        return to;
    }
    // Runs Sql on the tables file of Folder with Params bound.
    static void Execute(const QString &Folder, const QString &Sql, const QVariantList &Params = {})
    {
        TSqliteConnection c(QStringLiteral("fixture"));
        c.Open(Folder);
        c.Execute(Sql, Params);
    }
    static qlonglong Number(const QString &Folder, const QString &Sql, const QVariantList &Params = {})
    {
        TSqliteConnection c(QStringLiteral("fixture"));
        c.Open(Folder);
        TSqliteStatement s(c, Sql);
        s.BindAll(Params);
        return s.Step() ? s.ColumnInt64(0) : -1;
    }
    // The customer fixture: Levels' counter at 10 below its last key 12, Section
    // without an auto-increment key (keys 3 and 7), WeekPlanning empty.
    QString CustomerFixture(const QString &Name = QStringLiteral("Customer"))
    {
        const QString folder = Copy(QStringLiteral("Customer"), Name);
        TSqliteConnection c(QStringLiteral("fixture"));
        c.Open(folder);
        for (int idx : {1, 5, 12})
            c.Execute(QStringLiteral("INSERT INTO \"Levels\" (\"IDX\") VALUES (?1)"), {idx});
        c.Execute(QStringLiteral("UPDATE sqlite_sequence SET seq = 10 WHERE name = 'Levels'"));
        c.Execute(QStringLiteral("DROP TABLE \"Section\""));
        c.Execute(QStringLiteral("CREATE TABLE \"Section\" (\"IDX\" INTEGER NOT NULL, \"Name\" VARCHAR(40), PRIMARY KEY (\"IDX\"))"));
        c.Execute(QStringLiteral("INSERT INTO \"Section\" VALUES (3, 'North'), (7, 'South')"));
        c.Execute(QStringLiteral("DELETE FROM \"WeekPlanning\""));
        // Nobody is logged on to it (the mappers' session was).
        TDBIniFile(QDir(folder).filePath(QStringLiteral("KVDB.ini"))).SetUserDBID(0);
        return folder;
    }

    // The main program's instance lock folder of this test.
    QString Runtime() const { return root.filePath(QStringLiteral("runtime")); }
    // A second, live process holds the main program's instance lock until ReleaseMainProgramLock.
    void HoldMainProgramLock()
    {
        QDir().mkpath(Runtime());
        holder.start(BinPath(QStringLiteral("shell_lock_holder")), {QDir(Runtime()).filePath(QStringLiteral("Kalvora.lock"))});
        ASSERT_TRUE(holder.waitForReadyRead(10000));
    }
    void ReleaseMainProgramLock()
    {
        holder.kill();
        holder.waitForFinished();
    }
    void TearDown() override { ReleaseMainProgramLock(); }

    static inline QTemporaryDir *master = nullptr;
    QTemporaryDir root;
    QProcess holder;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(root.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machineRoot{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(root.filePath(QStringLiteral("machine.json")))};
};

} // namespace kv::test
