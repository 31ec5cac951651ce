// The repair tool's work on real databases made by the mappers: the command line, the backup sets,
// the checks and repairs of the tables, the refusals, and the program as the main program starts it.

#include "tools/db-repair/tests/RepairFixture.h"

#include "tools/db-repair/BackupSets.h"
#include "tools/db-repair/RepairTool.h"
#include "tools/db-repair/TablesFile.h"

#include "app/shell/StdFunctions.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/Version.h"
#include "platform/ini/IniFiles.h"
#include "platform/tests/support/TestPaths.h"
#include "platform/ui/Ports.h"

#include <QProcess>

#include <sqlite3.h>

using namespace kv;
using namespace kv::dbrepair;
using namespace kv::test;

namespace {

// The switch letter matches in either case, while the text behind it is passed on untouched:
// "/d:/srv/Data/Capitals DB" gives the folder "/srv/Data/Capitals DB", blank and capitals
// included. Arguments that are no known switch, such as "-q" and "plain", leave all three results
// at their defaults.
TEST(RepairCommandLine, ParametersMatchInUpperCaseAndTheFolderKeepsItsCase)
{
    struct Case {
        QStringList Arguments;
        QString Folder;
        bool Automatic, VerifyOnly;
    };
    const Case cases[] = {
        {{QStringLiteral("/d:/srv/Data/Capitals DB")}, QStringLiteral("/srv/Data/Capitals DB"), false, false},
        {{QStringLiteral("/a"), QStringLiteral("/D:/x")}, QStringLiteral("/x"), true, false},
        {{QStringLiteral("/V"), QStringLiteral("/D:/x")}, QStringLiteral("/x"), false, true},
        {{QStringLiteral("/A")}, QString(), true, false},
        {{QStringLiteral("-q"), QStringLiteral("plain")}, QString(), false, false},
    };
    // The joined arguments are printed with a failed expectation, since the loop would otherwise
    // not show which case it was in.
    for (const Case &c : cases) {
        const TCommandLine line = TCommandLine::Parse(c.Arguments);
        EXPECT_EQ(line.Folder, c.Folder) << c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(line.Automatic, c.Automatic) << c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(line.VerifyOnly, c.VerifyOnly) << c.Arguments.join(u' ').toStdString();
    }
}

// The next number is the last one plus one while that stays within the sets used, otherwise 1.
// With three sets, 2 gives 3 and 3 gives 1; 5, left over from a larger number of sets, also gives
// 1. 200 read as a signed byte is -56, which starts again at 1, and 126 of 127 reaches 127, the
// largest value such a byte holds.
TEST(RepairBackupSets, NextNumberCyclesThroughTheSetsUsed)
{
    struct Case {
        int Last, SetsUsed, Next;
    };
    // 100 is the number of a log without sets; numbers are signed bytes.
    const Case cases[] = {{100, 3, 1}, {1, 3, 2}, {2, 3, 3}, {3, 3, 1}, {5, 3, 1}, {0, 1, 1}, {200, 3, 1}, {126, 127, 127}};
    for (const Case &c : cases)
        EXPECT_EQ(TBackupLog::NextSetNumber(c.Last, c.SetsUsed), c.Next) << c.Last << " of " << c.SetsUsed;
}

using RepairToolTest = RepairFixture;

TEST_F(RepairToolTest, FourRunsWithThreeSetsReuseTheFirstAndAbsentSettingIsWritten)
{
    // The test's registry files lie in its own new folder, so the number of sets is not stored yet
    // when the first run asks for it.
    const QString folder = Copy(QStringLiteral("Customer"), QStringLiteral("Sets"));
    TRepairTool tool;
    tool.Automatic = true;
    tool.SelectDatabase(folder);
    QStringList used;
    for (int run = 0; run < 4; ++run) {
        ASSERT_TRUE(tool.Repair(TRepairOptions{}));
        // The current set is read after the run, so the list records the order in which the sets
        // were used. Set 1 has the plain name "Backup"; a number appears from the second set on.
        used << TBackupLog::SetFolderName(tool.BackupLog().CurrentSet());
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(used.last() + QStringLiteral("/Tables.sqlite"))));
    }
    EXPECT_EQ(used, (QStringList{QStringLiteral("Backup"), QStringLiteral("Backup 2"), QStringLiteral("Backup 3"), QStringLiteral("Backup")}));
    // The fallback of 0 differs from the expected 3, so the expectation holds only if the runs
    // stored the value.
    EXPECT_EQ(TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Backup Sets Used")}, 0), 3);
    TMemIniFile log(tool.BackupLog().FileName());
    // The runs used sets 1, 2, 3 and 1 again, so the last number is 1 and the section of set 1
    // describes the fourth run.
    EXPECT_EQ(log.ReadInteger(QStringLiteral("Backup"), QStringLiteral("Last Backup Set ID"), 0), 1);
    EXPECT_EQ(log.ReadString(QStringLiteral("Backup Set 1"), QStringLiteral("Owner Name"), {}), RegisteredOwner());
    // The options are logged under their captions. Default-constructed options have at least the
    // first and the fourth switched on, which the log writes as "1".
    EXPECT_EQ(log.ReadString(QStringLiteral("Backup Set 1"), OptionCaptions()[0], {}), QStringLiteral("1"));
    EXPECT_EQ(log.ReadString(QStringLiteral("Backup Set 1"), OptionCaptions()[3], {}), QStringLiteral("1"));
}

// Follows the two defects of CustomerFixture through one run: a counter of 10 below the key 12 is
// raised to 12, and the table without an auto-increment key is created again with its rows. Log,
// counters, tables file and backup copy must all agree on this.
TEST_F(RepairToolTest, PackingRepairsCountersAndAddsMissingAutoIncrementKeys)
{
    const QString folder = CustomerFixture();
    TRepairTool tool;
    tool.Automatic = true;
    tool.SelectDatabase(folder);
    ASSERT_EQ(tool.Kind(), TDatabaseKind::Customer);
    ASSERT_TRUE(tool.Repair(TRepairOptions{}));

    // The brackets hold the old counter and the highest key in use, in that order.
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Levels")).contains(QStringLiteral("Repaired AutoInc index [10->12]")));
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Section")).contains(QStringLiteral("Missing Autoincrement Index (Repaired)")));
    // WeekPlanning has no rows, and its log must not speak of a counter or key repair. Leaving out
    // the first letter and ignoring case lets one search find both "AutoInc" and "Autoincrement".
    for (const QString &line : tool.Log().LinesOf(QStringLiteral("WeekPlanning")))
        EXPECT_FALSE(line.contains(QLatin1String("utoinc"), Qt::CaseInsensitive)) << line.toStdString();
    // A defect that was repaired does not count as an error, so the closing message is the one for
    // a run without errors.
    EXPECT_EQ(tool.Counters().Errors, 0);
    EXPECT_EQ(tool.ClosingMessage(), QStringLiteral("The repair is finish and there were no errors!"));
    tool.CloseDatabase();

    EXPECT_EQ(Number(folder, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Levels'")), 12);
    // The re-created table keeps its rows and keys, and hands out keys after them.
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT group_concat(\"IDX\") = '3,7' FROM \"Section\" ORDER BY \"IDX\"")), 1);
    // The key is left out so that SQLite chooses it: 7 is the highest in the table, so the new row
    // gets 8.
    Execute(folder, QStringLiteral("INSERT INTO \"Section\" (\"Name\") VALUES ('East')"));
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT \"IDX\" FROM \"Section\" WHERE \"Name\" = 'East'")), 8);
    // The copy taken before the run still has the old counter.
    EXPECT_EQ(Number(QDir(folder).filePath(QStringLiteral("Backup")), QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Levels'")), 10);
}

// The opposite of the repaired case: with a text column first there is no integer key to turn into
// an auto-increment one, so the table stays as it is and counts as an error.
TEST_F(RepairToolTest, TableWithoutIntegerFirstFieldCannotGetAnAutoIncrementKey)
{
    const QString folder = CustomerFixture();
    Execute(folder, QStringLiteral("DROP TABLE \"Section\""));
    Execute(folder, QStringLiteral("CREATE TABLE \"Section\" (\"Code\" VARCHAR(5), \"Name\" VARCHAR(40))"));
    TRepairTool tool;
    tool.Automatic = true;
    tool.SelectDatabase(folder);
    // Repair answers true although an error was found: the answer says that the run completed,
    // while the error counter and the closing message say how it went.
    ASSERT_TRUE(tool.Repair(TRepairOptions{}));
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Section")).contains(QStringLiteral("Missing Autoincrement Index (Unchangeable)")));
    EXPECT_EQ(tool.Counters().Errors, 1);
    EXPECT_EQ(tool.ClosingMessage(), QStringLiteral("The repair is finish and there were errors!"));
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Repair complete")).contains(QStringLiteral("1 Errors Found")));
}

// A damaged page of one table: only that table fails its verification.
TEST_F(RepairToolTest, VerifyOnlyFindsTheOneDamagedTable)
{
    const QString folder = CustomerFixture(QStringLiteral("Damaged"));
    {
        // The connection lives in a block of its own, so it is closed before the file is changed
        // underneath it.
        TSqliteConnection c(QStringLiteral("fixture"));
        c.Open(folder);
        // Enough rows for the table to have pages below its root.
        for (int i = 0; i < 400; ++i)
            c.Execute(QStringLiteral("INSERT INTO \"Section\" (\"IDX\", \"Name\") VALUES (?1, ?2)"), {100 + i, QString(200, QLatin1Char('x'))});
    }
    // The root page is looked up while the file is still intact, because it decides which bytes
    // are overwritten below.
    const qlonglong page = Number(folder, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Section'"));
    const qlonglong pageSize = Number(folder, QStringLiteral("PRAGMA page_size"));
    {
        // Leaving this block closes the file and writes out its buffer, so the tool opens the
        // database with the damage already in it.
        QFile file(QDir(folder).filePath(TSqliteConnection::TablesFileName()));
        // ReadWrite keeps the content; WriteOnly alone would truncate the file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite numbers its pages from 1, hence the subtraction: page 5 of 4,096 bytes begins at
        // offset 16,384.
        ASSERT_TRUE(file.seek((page - 1) * pageSize));
        // Sixteen bytes cover the whole header of a b-tree page, which takes 8 or 12. Its first
        // byte tells the page type, and 0x7f is none of the valid ones. The schema table has its
        // root on page 1, so the list of tables stays readable.
        file.write(QByteArray(16, '\x7f'));
    }
    TRepairTool tool;
    tool.SelectDatabase(folder);
    tool.VerifyTables();
    // The search covers the nodes of all tables: the count shows that one table failed, the header
    // that it was the damaged one.
    int failed = 0;
    for (const TLogNode &node : tool.Log().Nodes())
        for (const TLogLine &line : node.Lines)
            if (line.Text == QLatin1String("Verification unsuccessful.")) {
                ++failed;
                EXPECT_EQ(node.Header, QStringLiteral("Section"));
            }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(tool.Counters().Errors, 1);
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Levels")).contains(QStringLiteral("Verification Successful. Table has no structural error.")));
    // Verification alone also writes into the folder "Backup", with no repair run before it. The
    // report starts with the name of the failed table.
    QFile report(QDir(folder).filePath(QStringLiteral("Backup/VERIFY.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().startsWith("Section: "));
}

TEST(RepairVerification, ErrorLevelsFollowWhatTheCheckFound)
{
    // Declared before the connection and so destroyed after it: the folder is removed once the
    // connection is gone.
    QTemporaryDir dir;
    TSqliteConnection c(QStringLiteral("levels"));
    c.Create(dir.path());
    c.Execute(QStringLiteral("CREATE TABLE \"Sound\" (\"IDX\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Name\" TEXT)"));
    c.Execute(QStringLiteral("CREATE TABLE \"Indexed\" (\"IDX\" INTEGER PRIMARY KEY, \"Name\" TEXT)"));
    c.Execute(QStringLiteral("CREATE INDEX \"Indexed_Name\" ON \"Indexed\" (\"Name\")"));
    c.Execute(QStringLiteral("INSERT INTO \"Indexed\" VALUES (1, 'a'), (2, 'b')"));
    // An index that no longer matches its rows: the rebuild mends it.
    sqlite3_exec(c.Handle(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    c.Execute(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX \"Indexed_Name\" ON \"Indexed\" (\"IDX\")' WHERE name = 'Indexed_Name'"));
    sqlite3_exec(c.Handle(), "PRAGMA writable_schema = OFF", nullptr, nullptr, nullptr);
    // An open connection works with the schema it has already parsed. Reopening makes it read the
    // changed definition, without which the index would still seem to match.
    c.Close();
    c.Open(dir.path());
    TTablesFile tables(c);
    // The index is not listed, nor is sqlite_sequence, which SQLite creates by itself for the
    // AUTOINCREMENT key of "Sound".
    EXPECT_EQ(tables.Tables(), (QStringList{QStringLiteral("Sound"), QStringLiteral("Indexed")}));
    EXPECT_EQ(tables.Verify(QStringLiteral("Sound")).Level, 0);
    const TVerification indexed = tables.Verify(QStringLiteral("Indexed"));
    EXPECT_EQ(indexed.Level, 1) << indexed.Problems.join(u'\n').toStdString();
    // A rebuild that succeeds answers an empty text. The index is filled anew from the rows by its
    // present definition, so the next check finds level 0.
    EXPECT_EQ(tables.Rebuild(QStringLiteral("Indexed")), QString());
    EXPECT_EQ(tables.Verify(QStringLiteral("Indexed")).Level, 0);
    // A table that does not exist is reported as level 2 rather than by an exception.
    EXPECT_EQ(tables.Verify(QStringLiteral("Missing")).Level, 2);
}

TEST_F(RepairToolTest, RefusalsNameWhatStandsInTheWay)
{
    // The main program runs: its instance lock is held by a live process.
    HoldMainProgramLock();
    TRepairTool tool;
    // With a lock folder of the test's own, a main program really running on the machine cannot
    // change the result.
    tool.RuntimeFolder = Runtime();
    try {
        tool.CheckMainProgramNotRunning();
        ADD_FAILURE() << "no refusal while the main program runs";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Close the Kalvora"));
    }
    // The lock is still held here, so the check passes on account of the bypass alone. It is
    // switched off again before the release, so that the last check passes because the lock is
    // gone.
    tool.BypassRunningCheck = true;
    EXPECT_NO_THROW(tool.CheckMainProgramNotRunning());
    tool.BypassRunningCheck = false;
    // The holder is killed and waited for. A killed process cannot tidy up after itself, so the
    // next check has to cope with whatever it left in the folder.
    ReleaseMainProgramLock();
    EXPECT_NO_THROW(tool.CheckMainProgramNotRunning());
    // Tested, never kept: the main program can start afterwards.
    EXPECT_FALSE(QFileInfo::exists(QDir(Runtime()).filePath(QStringLiteral("Kalvora.lock"))));

    const QString customer = Copy(QStringLiteral("Customer"), QStringLiteral("LoggedOn"));
    // CustomerFixture sets this number to 0 for a database nobody is logged on to; 5 stands for a
    // user who is. An empty lock file is put beside it.
    TDBIniFile(QDir(customer).filePath(QStringLiteral("KVDB.ini"))).SetUserDBID(5);
    QFile lockFile(QDir(customer).filePath(QStringLiteral("PDOXUSRS.LCK")));
    ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
    lockFile.close();
    tool.SelectDatabase(customer);
    try {
        tool.CheckLogOnMarker();
        ADD_FAILURE() << "no log-on warning";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The program have detected that a user may be log on to the database,")));
    }
    // Another user's lock files are theirs.
    EXPECT_TRUE(lockFile.exists());

    const QString user = Copy(QStringLiteral("User"), QStringLiteral("Online"));
    Execute(user, QStringLiteral("INSERT INTO \"Users\" (\"UserID\", \"Name\", \"Online\") VALUES (?1, ?2, ?3), (?4, ?5, ?6)"),
            {7, QStringLiteral("Ann O'Hara"), 1, 8, QStringLiteral("Bo"), 0});
    // The same tool moves on to another database, and its kind has to follow the new folder.
    tool.SelectDatabase(user);
    EXPECT_EQ(tool.Kind(), TDatabaseKind::User);
    try {
        tool.CheckNoUsersOnline();
        ADD_FAILURE() << "no refusal with a user online";
    } catch (const Exception &e) {
        // User 8 is offline and must not be named. The apostrophe in the name comes through
        // unchanged, and each line ends in "\n\r", in that order.
        EXPECT_EQ(e.Message(), QStringLiteral("The following user(s) must log of:\n\r7, Ann O'Hara\n\r"));
    }
}

TEST_F(RepairToolTest, RunWhileAnotherUserWritesFailsAndLeavesTheSetOpen)
{
    const QString folder = CustomerFixture();
    TSqliteConnection other(QStringLiteral("other"));
    other.Open(folder);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. Nothing is changed, yet no second connection can write until the rollback.
    other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    TRepairTool tool;
    tool.Automatic = true;
    tool.SelectDatabase(folder);
    // The locked database reaches the caller as an exception, not as an answer of false.
    EXPECT_THROW(tool.Repair(TRepairOptions{}), EDBError);
    other.Execute(QStringLiteral("ROLLBACK"));
}

// The main program's repair request starts the built tool on the folder, which repairs it.
TEST_F(RepairToolTest, MainProgramRequestStartsTheBuiltToolAndAnAutomaticRunCompletes)
{
    const QString folder = CustomerFixture();
    // A department that owns itself, and a room with three floor relations, each owning a method relation.
    Execute(folder, QStringLiteral("INSERT INTO \"Departments\" (\"IDX\", \"Previous\") VALUES (4, 4)"));
    // Relations 10, 11 and 12 share the owner 12, and 20, 21 and 22 belong to them one by one. The
    // run keeps the one with the highest key, 12, and its relation 22; the others go together with
    // what they own.
    Execute(folder, QStringLiteral("INSERT INTO \"ObjectRelations\" (\"IDX\", \"OwnerIDX\", \"DBType\", \"ObjectType\") VALUES "
                                   "(10, 12, 2, 2), (11, 12, 2, 2), (12, 12, 2, 2), (20, 10, 1, 2), (21, 11, 1, 2), (22, 12, 1, 2)"));
    QList<std::pair<QString, QStringList>> started;
    TStdFunctions functions;
    // This launcher only records the request and reports success. The test then starts the
    // recorded program itself, with an environment and a time limit of its own.
    functions.SetLauncher([&](const QString &Program, const QStringList &Arguments) {
        started.append({Program, Arguments});
        return true;
    });
    ASSERT_TRUE(functions.RunRepairTool(QStringLiteral("/D:") + folder));
    ASSERT_EQ(started.size(), 1);
    // Switch and folder travel as one argument, so a blank in the path does not split it.
    EXPECT_EQ(started[0].second, QStringList{QStringLiteral("/D:") + folder});

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KALVORA_REPAIR_NO_WAITS"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The tool looks for the main program's lock in the runtime folder: this test's own, which no
    // other program on the machine holds.
    QDir().mkpath(Runtime());
    // A runtime folder under XDG_RUNTIME_DIR must be open to its owner alone, which Qt checks
    // before using it.
    QFile::setPermissions(Runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
    tool.setProcessEnvironment(env);
    tool.start(started[0].first, started[0].second + QStringList{QStringLiteral("/A")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    EXPECT_EQ(Number(folder, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Levels'")), 12);
    TMemIniFile log(QDir(folder).filePath(QStringLiteral("#Backup Log.INI")));
    EXPECT_EQ(log.ReadInteger(QStringLiteral("Backup"), QStringLiteral("Last Backup Set ID"), 0), 1);
    EXPECT_EQ(log.ReadString(QStringLiteral("Backup Set 1"), QStringLiteral("End Message"), {}),
              QStringLiteral("The repair is finish and there were no errors!"));
    // QFileInfo gives size 0 for a missing file too, so this covers both a missing and an empty
    // copy.
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("Backup/Tables.sqlite"))).size() > 0);
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT \"Previous\" FROM \"Departments\" WHERE \"IDX\" = 4")), -1);
    // Number reads an integer, so the list of keys is compared within SQL, which answers 1 for
    // equal.
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT group_concat(\"IDX\") = '12,22' FROM (SELECT \"IDX\" FROM \"ObjectRelations\" ORDER BY \"IDX\")")), 1);
}

// The program carries the build's version record, which the main program's information window reads.
TEST(RepairProgram, CarriesTheVersionRecord)
{
    TFileVersionInfo info;
    info.SetFilename(BinPath(QStringLiteral("KvDBRepair")));
    // A program that was not built fails here, apart from one that carries the wrong version.
    ASSERT_TRUE(info.GetFileExists());
    EXPECT_EQ(info.Results().FileVersion, TFileVersionInfo::ProgramVersionText());
}

} // namespace

namespace {

// The customer passes on records the mappers' tables hold: each inconsistency the passes know.
TEST_F(RepairToolTest, CustomerPassesMendTheRecordsAndLogWhatTheyChanged)
{
    const QString folder = CustomerFixture();
    {
        TSqliteConnection c(QStringLiteral("fixture"));
        c.Open(folder);
        // Levels 1, 5 and 12 get an index (U1, U5, U12), a type and the parent -1, so that none of
        // them passes for corrupt beside level 40.
        c.Execute(QStringLiteral("UPDATE \"Levels\" SET \"UserIndex\" = 'U' || \"IDX\", \"Previous\" = -1, \"LevelType\" = 1"));
        // A level without index, number, parent or type is corrupt.
        c.Execute(QStringLiteral("INSERT INTO \"Levels\" (\"IDX\", \"UserIndex\", \"UserNumber\", \"Previous\", \"LevelType\") VALUES (40, '', '', 0, 0)"));
        c.Execute(QStringLiteral("INSERT INTO \"WorkPlans\" (\"IDX\", \"OwnerIDX\") VALUES (3, -1), (4, 12)"));
        // Plan 3 has no owner and is deleted, so the first link becomes -1. The second keeps plan
        // 4, owned by level 12, and the third is -1 already: the result is '-1,4,-1'.
        c.Execute(QStringLiteral("INSERT INTO \"LevelSum\" (\"IDX\", \"WorkPlanIDX\") VALUES (1, 3), (2, 4), (3, -1)"));
        c.Execute(QStringLiteral("INSERT INTO \"WeekPlanning\" (\"OwnerIDX\") VALUES (0), (12)"));
        // Of the three links the first stays: level 12 and department 1 both exist. There is no
        // level 99, and the last link has no department.
        c.Execute(QStringLiteral("INSERT INTO \"LevelDepartment\" (\"OwnerIDX\", \"DepartmentIDX\") VALUES (12, 1), (99, 1), (5, -1)"));
        c.Execute(QStringLiteral("INSERT INTO \"Departments\" (\"IDX\", \"Previous\") VALUES (1, -1), (4, 4)"));
        c.Execute(QStringLiteral("INSERT INTO \"ObjectSets\" (\"IDX\", \"ObjectType\") VALUES (1, 2)"));
        // Object 1 has another type than its set and takes over the set's type 2, which makes two
        // objects of that type.
        c.Execute(QStringLiteral("INSERT INTO \"Objects\" (\"IDX\", \"ObjectType\", \"SetID\") VALUES (1, 1, 1), (2, 2, 1)"));
        // A basis-model relation (7) with a method relation below it, and another one elsewhere.
        c.Execute(QStringLiteral("INSERT INTO \"ObjectRelations\" (\"IDX\", \"OwnerIDX\", \"DBType\", \"ObjectType\", \"PlanType\") "
                                 "VALUES (50, 5, 7, 1, 0), (51, 50, 1, 1, 0), (52, 1, 1, 1, 0)"));
    }
    TRepairTool tool;
    tool.Automatic = true;
    tool.SelectDatabase(folder);
    ASSERT_TRUE(tool.Repair(TRepairOptions{}));
    // The log and the counters stay readable after the database is closed.
    tool.CloseDatabase();

    struct Check {
        const char *Sql;
        qlonglong Expected;
    };
    const Check checks[] = {
        {"SELECT COUNT(*) FROM \"Levels\" WHERE \"IDX\" = 40", 0},
        {"SELECT COUNT(*) FROM \"WorkPlans\"", 1},
        {"SELECT group_concat(\"WorkPlanIDX\") = '-1,4,-1' FROM (SELECT \"WorkPlanIDX\" FROM \"LevelSum\" ORDER BY \"IDX\")", 1},
        {"SELECT COUNT(*) FROM \"WeekPlanning\"", 1},
        {"SELECT group_concat(\"OwnerIDX\") FROM \"LevelDepartment\"", 12},
        {"SELECT \"Previous\" FROM \"Departments\" WHERE \"IDX\" = 4", -1},
        {"SELECT COUNT(*) FROM \"Objects\" WHERE \"ObjectType\" = 2", 2},
        {"SELECT \"PlanType\" FROM \"ObjectRelations\" WHERE \"IDX\" = 51", 1},
        {"SELECT \"PlanType\" FROM \"ObjectRelations\" WHERE \"IDX\" = 52", 0},
    };
    for (const Check &c : checks)
        EXPECT_EQ(Number(folder, QString::fromUtf8(c.Sql)), c.Expected) << c.Sql;
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Removing corrupted levels from db")).contains(QStringLiteral("Level with IDX 40 Deleted")));
    EXPECT_TRUE(tool.Log().LinesOf(QStringLiteral("Removing plan link to Level sum"))
                    .contains(QStringLiteral("Level sum with IDX 1 has Workplan, with IDX 3, referens set to -1")));
    // This pass closes with its count alone, so its whole list of lines is compared.
    EXPECT_EQ(tool.Log().LinesOf(QStringLiteral("Remove corrupt department owner identifications")),
              QStringList{QStringLiteral("1 department(s) corrected")});
    // These passes end with "Accomplished" as their last line. For a header that is not in the log
    // the index is -1, for which value() answers an empty text, so the expectation fails without
    // reading outside the list.
    for (const char *header : {"Removing corrupted levels from db", "Removing plan link to Level sum", "Floortype relation to rooms!",
                               "Connections between basismodel methods and floor.", "ObjectType ID between objects and objectsets."})
        EXPECT_EQ(tool.Log().LinesOf(QLatin1String(header)).value(-1 + tool.Log().LinesOf(QLatin1String(header)).size()),
                  QStringLiteral("Accomplished"))
            << header;
    // Level 40 and the work plan deleted, one link reset.
    EXPECT_EQ(tool.Counters().Changes, 3);
}

} // namespace
