// Copy, export and import jobs and the import of a file-store folder, against the test PostgreSQL
// server. Each fixture works on databases of its own and drops them at the end.
#include "persistence/data/DTSTasks.h"
#include "persistence/data/ParadoxImport.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/ReportUpdate.h"
#include "persistence/data/ParadoxReportData.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::test;

namespace {

// IDX (auto-increment key), a short Name, and one column of each kind stored in its own way.
class TItemMapper : public TProxyObject {
public:
    explicit TItemMapper(TProxyList *list) : TProxyObject(list) { Setup(); }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Items"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        // The limit of eight characters matters to the store-folder test: 'seven' fits, 'far too
        // long' has twelve and ends that table's import.
        Attributes().AddAttribute(QStringLiteral("Name"), TFieldType::ftString, 8);
        Attributes().AddAttribute(QStringLiteral("Stamp"), TFieldType::ftDateTime);
        Attributes().AddAttribute(QStringLiteral("Price"), TFieldType::ftCurrency);
        Attributes().AddAttribute(QStringLiteral("Size"), TFieldType::ftFloat);
        Attributes().AddAttribute(QStringLiteral("Active"), TFieldType::ftBoolean);
        Attributes().AddAttribute(QStringLiteral("Picture"), TFieldType::ftGraphic);
    }
};

class TNoteMapper : public TProxyObject {
public:
    explicit TNoteMapper(TProxyList *list) : TProxyObject(list) { Setup(); }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Notes"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute(QStringLiteral("ItemIDX"), TFieldType::ftInteger);
        Attributes().AddAttribute(QStringLiteral("Note"), TFieldType::ftMemo, 1);
    }
};

// Each test works on a user and a data database with unique names, through one TSQLServerInterface
// whose log-on is answered with the test server's login. Jobs report through a finish event, so a
// test starts one, serves events in waitFor() and then looks at the result through a connection
// from open(). A database that a test adds has to be entered in created, as newName() does, or
// TearDown will not drop it.
class DatabaseJobsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // waitFor() serves events, which needs an application object, and a process may hold only
        // one. It is made just when there is none; otherwise app stays null and TearDownTestSuite
        // deletes nothing.
        if (!QCoreApplication::instance())
            app = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete app;
        app = nullptr;
    }
    void SetUp() override
    {
        KV_REQUIRE_TEST_POSTGRES();
        // The copy's exchange folder lies in the temporary folder: each test watches one of its own.
        ASSERT_TRUE(tempFolder.isValid());
        // On Unix, Qt takes its temporary folder from TMPDIR. tempFolder was made before this and
        // lies in the real one; a QTemporaryDir that a test body makes later lands inside
        // tempFolder, which is why the tests that check tempEntries() make none.
        tempGuard = std::make_unique<kv::test::TEnvironmentGuard>("TMPDIR", QFile::encodeName(tempFolder.path()));
        SetPromptPort(&prompt);
        // userName is the full server name with its ZVR_ prefix, dataName the name without it: for
        // dataName "X" the database on the server is ZVR_X, so created and open() have to put the
        // prefix on.
        userName = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User"));
        dataName = UniqueTestDatabase(QStringLiteral("Data"));
        db = std::make_unique<TSQLServerInterface>();
        db->UserDatabaseName = userName;
        db->DefaultDataPath = dataName;
        db->ChangePathOf = nullptr;
        db->LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            return true;
        };
        list = std::make_unique<TProxyList>(db.get(), false);
        db->MapperList = list.get();
        // The tests run no CREATE TABLE for items or notes on the server, yet fill() inserts into
        // both: the tables come from these mappers, so they are entered before the paths are set.
        list->Add(std::make_unique<TItemMapper>(list.get()));
        list->Add(std::make_unique<TNoteMapper>(list.get()));
        db->SetUserPath(TestPostgresServer());
        ASSERT_EQ(db->GetUserPath(), TestPostgresServer());
        created << userName << QStringLiteral("ZVR_") + dataName;
        db->SetDataPath(dataName);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        // GoogleTest runs TearDown also after a fatal failure in SetUp, which may have ended
        // before db was made.
        if (!db)
            return;
        // The mappers go before db, on which their list is built, but db has to live on until the
        // databases are dropped through it.
        list.reset();
        db->ForgetMappers();
        for (const QString &name : created)
            try {
                // Names are entered before a job makes the database, so one may never have come to
                // exist. An exception is swallowed to let the loop reach the remaining names.
                if (db->DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(*db, name);
            } catch (...) {
            }
        db.reset();
    }

    QString compound(const QString &database) const { return TestPostgresServer() + QLatin1Char('/') + database; }
    // A new database name that the fixture drops at the end.
    QString newName(const QString &what)
    {
        const QString name = UniqueTestDatabase(what);
        created << QStringLiteral("ZVR_") + name;
        return name;
    }
    // A connection apart from db's own, so a check sees only what a job has committed. It must be
    // gone before TearDown, as the tests' local variables are: PostgreSQL refuses a plain DROP
    // DATABASE while a session is connected.
    std::unique_ptr<TPgConnection> open(const QString &database)
    {
        auto c = std::make_unique<TPgConnection>(QStringLiteral("Check"));
        c->Open(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()), QStringLiteral("ZVR_") + database);
        return c;
    }
    void fill()
    {
        TPgConnection &c = *static_cast<TPgConnection *>(db->GetDatabase());
        // Keys with gaps (3, 8, 12) show up a job that numbers rows anew. The values are ones a
        // conversion easily bends: a leap day with milliseconds, four decimals, 1e-300, and both a
        // NULL and an empty picture, which have to stay apart.
        c.Exec(QStringLiteral("INSERT INTO items (idx, name, stamp, price, size, active, picture) VALUES "
                              "(3, 'one', '2024-02-29 13:45:12.345', 1234.5678, 0.1, true, '\\x00ff10'::bytea), "
                              "(8, 'two', NULL, -0.0001, 1e-300, false, NULL), (12, 'three', '1899-12-30 00:00:00', 0, 3.5, NULL, ''::bytea)"));
        // A line break and both kinds of quotes inside a text, and an empty text that must not
        // come back as NULL.
        c.Exec(QStringLiteral("INSERT INTO notes (idx, itemidx, note) VALUES (5, 3, 'line one\nline \"two\" ''quoted'''), (6, 8, '')"));
    }
    // Every row of every table in the server's text form, table by table in key order.
    static QStringList dump(TPgConnection &c)
    {
        QStringList out;
        for (const QString &table : {QStringLiteral("items"), QStringLiteral("notes")}) {
            // Casting the whole row to text gives one string in which NULL and empty differ: the
            // second note reads (6,8,""), with a NULL it would read (6,8,). The ORDER BY makes two
            // dumps comparable.
            const TPgResult r = c.Exec(QStringLiteral("SELECT t::text FROM %1 t ORDER BY idx").arg(table));
            for (int i = 0; i < r.Rows(); ++i)
                out << table + QLatin1Char(':') + r.Text(i, 0);
        }
        return out;
    }
    // What the jobs left in the temporary folder.
    QStringList tempEntries() const
    {
        return QDir(tempFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Serves the main thread until the job has ended.
    static void waitFor(const bool &done)
    {
        // done is taken by reference, since the finish event sets it while events are served; a
        // copy would never change. After 60 seconds the wait ends as a failure instead of hanging
        // the run.
        QElapsedTimer t;
        t.start();
        while (!done && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(done);
    }

    static inline QCoreApplication *app = nullptr;
    // QCoreApplication keeps references to argc and argv for its whole life, hence static storage;
    // name is an array because argv needs a writable char pointer, which a string literal does not
    // give.
    static inline int argc = 1;
    static inline char name[16] = "jobtests";
    static inline char *argv[2] = {name, nullptr};
    QTemporaryDir tempFolder;
    std::unique_ptr<kv::test::TEnvironmentGuard> tempGuard;
    TScriptedPrompt prompt;
    QString userName, dataName;
    std::unique_ptr<TSQLServerInterface> db;
    std::unique_ptr<TProxyList> list;
    QStringList created;
};

// Two copies run one after the other, so the second also shows that the first left nothing in its
// way. PostgreSQL does not move a key generator when rows arrive with explicit keys, so a copy has
// to set it: after 12 and 6 come 13 and 7.
TEST_F(DatabaseJobsTest, ACopyHasEveryRowAndLeavesNoExchangeFileAndNewKeysGoPastTheCopiedOnes)
{
    fill();
    TPgConnection &source = *static_cast<TPgConnection *>(db->GetDatabase());
    const QStringList expected = dump(source);
    for (const QString &suffix : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QString copy = newName(QStringLiteral("Copy") + suffix);
        bool done = false;
        // Starts as true, so that a copy whose finish event never comes counts as failed.
        bool failed = true;
        TSQLSelector::Copy(*db, compound(dataName), compound(copy), [&](const Exception *failure) {
            failed = failure != nullptr;
            done = true;
        });
        waitFor(done);
        EXPECT_FALSE(failed);
        const auto cp = open(copy);
        TPgConnection &c = *cp;
        EXPECT_EQ(dump(c), expected);
        EXPECT_TRUE(tempEntries().isEmpty()) << tempEntries().join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(c.Exec(QStringLiteral("INSERT INTO items (name) VALUES ('new') RETURNING idx")).Text(0, 0), QStringLiteral("13"));
        EXPECT_EQ(c.Exec(QStringLiteral("INSERT INTO notes (note) VALUES ('new') RETURNING idx")).Text(0, 0), QStringLiteral("7"));
    }
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(DatabaseJobsTest, AnExportedDatabaseImportsBackTableByTableRowByRow)
{
    fill();
    const QStringList expected = dump(*static_cast<TPgConnection *>(db->GetDatabase()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Data.sde"));
    bool done = false;
    TSQLSelector::Export(*db, compound(dataName), file, [&](const Exception *failure) {
        EXPECT_EQ(failure, nullptr);
        done = true;
    });
    waitFor(done);
    ASSERT_TRUE(QFile::exists(file));

    // Without finish event the import returns when it has ended.
    const QString imported = newName(QStringLiteral("Imp"));
    TSQLSelector::Import(*db, file, compound(imported), {});
    const auto cp = open(imported);
    TPgConnection &c = *cp;
    EXPECT_EQ(dump(c), expected);
    EXPECT_EQ(c.Exec(QStringLiteral("INSERT INTO items (name) VALUES ('new') RETURNING idx")).Text(0, 0), QStringLiteral("13"));
}

// A copy is an export followed by an import, and here the export fails. The finish event gets the
// same text that the prompt shows twice, so a change to who reports an error has to keep both.
TEST_F(DatabaseJobsTest, AFailingExportInACopyShowsItsMessageTwiceAndStartsNoImport)
{
    const QString copy = newName(QStringLiteral("Copy"));
    bool done = false;
    QString message;
    // The source database does not exist: the export fails on its thread.
    TSQLSelector::Copy(*db, compound(QStringLiteral("NoSuchDatabase") + dataName), compound(copy), [&](const Exception *failure) {
        message = failure ? failure->Message() : QString();
        done = true;
    });
    waitFor(done);
    ASSERT_FALSE(message.isEmpty());
    ASSERT_EQ(prompt.Shown.size(), 2);
    for (const TPrompt &p : prompt.Shown) {
        EXPECT_EQ(p.Caption, QStringLiteral("Error"));
        EXPECT_EQ(p.Text, message);
    }
    const auto cp = open(copy);
    TPgConnection &c = *cp;
    // The query itself works, so the target and its tables were made although the export failed;
    // zero rows show that no import ran into them.
    EXPECT_EQ(c.Exec(QStringLiteral("SELECT count(*) FROM items")).Text(0, 0), QStringLiteral("0"));
    EXPECT_TRUE(tempEntries().isEmpty()) << tempEntries().join(QLatin1Char(',')).toStdString();
}

// The jobs are made by hand instead of through TSQLSelector::Copy, because the test needs the job
// object to ask for ExchangeFileName(). Both are started before the loop below serves events, so
// neither is waited for before the other begins.
TEST_F(DatabaseJobsTest, CopiesSideBySideEachExchangeThroughAPrivateFolderThatIsRemovedAtTheEnd)
{
    fill();
    const QStringList expected = dump(*static_cast<TPgConnection *>(db->GetDatabase()));
    // Someone else's "Exchange.dat" in the shared folder, here a link to a file of theirs: no copy touches it.
    const QString victim = tempFolder.filePath(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // Writing to a fixed Exchange.dat in the shared folder would go through this link and
    // overwrite victim.txt, which the last checks would notice by the missing "keep".
    ASSERT_TRUE(QFile::link(victim, tempFolder.filePath(QStringLiteral("Exchange.dat"))));
    const QStringList planted = tempEntries();

    QStringList copies, exchangeFiles;
    int done = 0;
    for (const QString &suffix : {QStringLiteral("A"), QStringLiteral("B")}) {
        copies << newName(QStringLiteral("Side") + suffix);
        TSQLSelector::NewDatabase(*db, copies.last());
        TCustomDTS *job = TCustomDTS::CreateDTS(TDTSFunctions::dtsCopy);
        job->SetSource(QStringLiteral("Data Source=%1;Initial Catalog=ZVR_%2").arg(TestPostgresServer(), dataName));
        job->SetDest(QStringLiteral("Data Source=%1;Initial Catalog=ZVR_%2").arg(TestPostgresServer(), copies.last()));
        job->SetLogin(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()));
        job->OnFinish = [&](const Exception *failure) {
            EXPECT_EQ(failure, nullptr) << (failure ? failure->Message().toStdString() : std::string());
            ++done;
        };
        job->Run();
        const QString file = static_cast<TCopyDTS *>(job)->ExchangeFileName();
        const QFileInfo folder(QFileInfo(file).path());
        EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Exchange.dat"));
        // For temp/private/Exchange.dat, folder is temp/private and folder.dir() is temp. Both
        // sides are made canonical, since the temporary path may itself lead through a link.
        EXPECT_EQ(folder.dir().canonicalPath(), QDir(tempFolder.path()).canonicalPath());
        EXPECT_TRUE(folder.isDir());
        // Qt reports the current user's rights as User bits next to the Owner ones. With those
        // masked out, exactly read, write and enter for the owner must be left, and nothing for
        // group or others.
        EXPECT_EQ(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        exchangeFiles << file;
    }
    EXPECT_NE(exchangeFiles[0], exchangeFiles[1]);
    QElapsedTimer t;
    t.start();
    while (done < 2 && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(done, 2);
    for (const QString &copy : copies) {
        const auto cp = open(copy);
        EXPECT_EQ(dump(*cp), expected) << copy.toStdString();
    }
    EXPECT_EQ(tempEntries(), planted);
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

// The file is a readable SQLite database with an items table like the target's, so its row could
// be taken over if only the tables were looked at. It has to be refused for what it is, and the
// empty target shows that no row came across first.
TEST_F(DatabaseJobsTest, AFileThatIsNoExchangeFileIsRefusedAndNothingOfItIsRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Other.sde"));
    {
        TSqliteConnection other(QStringLiteral("Other"));
        other.Create(dir.path());
        other.Execute(QStringLiteral("CREATE TABLE items (idx INTEGER, name TEXT)"));
        other.Execute(QStringLiteral("INSERT INTO items VALUES (1, 'x')"));
    }
    ASSERT_TRUE(QFile::rename(dir.filePath(TSqliteConnection::TablesFileName()), file));
    const QString imported = newName(QStringLiteral("Imp"));
    bool done = false;
    QString message;
    TSQLSelector::Import(*db, file, compound(imported), [&](const Exception *failure) {
        message = failure ? failure->Message() : QString();
        done = true;
    });
    waitFor(done);
    EXPECT_TRUE(message.contains(QStringLiteral("not a database exchange file"))) << message.toStdString();
    const auto cp = open(imported);
    TPgConnection &c = *cp;
    EXPECT_EQ(c.Exec(QStringLiteral("SELECT count(*) FROM items")).Text(0, 0), QStringLiteral("0"));
}

// A folder of the file store: its tables file with the tables given as statements.
QString makeStoreFolder(const QTemporaryDir &dir, const QStringList &statements)
{
    // The connection closes on return, so the file is complete when an import opens it. The folder
    // lasts only as long as the caller's dir.
    TSqliteConnection store(QStringLiteral("Store"));
    store.Create(dir.path());
    for (const QString &s : statements)
        store.Execute(s);
    return dir.path();
}

// Items ends at its second row, whose name has 12 characters where 8 are declared: row 7 stays,
// and row 11 is not imported although it would fit. Notes still follows. Lost has no mapper and is
// listed as skipped; KVSessions has none either but is neither listed nor notified. The Extra
// column has no attribute and does not keep row 7 out.
TEST_F(DatabaseJobsTest, AStoreFolderImportsWithItsKeysSkipsWhatTheServerCannotTakeAndListsIt)
{
    QTemporaryDir dir;
    const QString folder = makeStoreFolder(
        dir, {QStringLiteral("CREATE TABLE \"Items\" (\"IDX\" INTEGER PRIMARY KEY, \"Name\" TEXT, \"Stamp\" REAL, \"Active\" INTEGER, "
                             "\"Picture\" BLOB, \"Extra\" TEXT)"),
              QStringLiteral("INSERT INTO \"Items\" VALUES (7, 'seven', 45351.5, 1, x'0102', 'x'), (9, 'far too long', 0, 0, NULL, NULL), "
                             "(11, 'eleven', 0, 0, NULL, NULL)"),
              QStringLiteral("CREATE TABLE \"Lost\" (\"IDX\" INTEGER)"), QStringLiteral("INSERT INTO \"Lost\" VALUES (1)"),
              QStringLiteral("CREATE TABLE \"Notes\" (\"IDX\" INTEGER PRIMARY KEY, \"ItemIDX\" INTEGER, \"Note\" TEXT)"),
              QStringLiteral("INSERT INTO \"Notes\" VALUES (40, 7, 'a'), (41, 7, 'b')"),
              QStringLiteral("CREATE TABLE \"KVSessions\" (\"SessionID\" TEXT)")});
    const QString target = newName(QStringLiteral("Pdx"));
    QStringList notified;
    const QStringList skipped = TSQLSelector::ImportParadox(*db, folder, compound(target),
                                                            [&](TParadoxImport &, const QString &table, bool &) {
                                                                // The event can come many times for one table, so
                                                                // only a change of name is noted; "Finish" comes in
                                                                // place of a table name at the end.
                                                                if (notified.isEmpty() || notified.back() != table)
                                                                    notified << table;
                                                            });
    EXPECT_EQ(notified, (QStringList{QStringLiteral("Items"), QStringLiteral("Notes"), QStringLiteral("Finish")}));
    ASSERT_EQ(skipped.size(), 2);
    EXPECT_TRUE(skipped[0].startsWith(QStringLiteral("Items: ended at row 2"))) << skipped[0].toStdString();
    EXPECT_TRUE(skipped[1].startsWith(QStringLiteral("Lost: "))) << skipped[1].toStdString();
    const auto cp = open(target);
    TPgConnection &c = *cp;
    EXPECT_EQ(c.Exec(QStringLiteral("SELECT idx, name, stamp, active, picture FROM items ORDER BY idx")).Rows(), 1);
    const TPgResult first = c.Exec(QStringLiteral("SELECT idx, name, stamp::text, active, encode(picture, 'hex') FROM items"));
    EXPECT_EQ(first.Text(0, 0), QStringLiteral("7"));
    // Stored dates are day numbers counted from 1899-12-30: 45351 days lead to 2024-02-29, and .5
    // is noon.
    EXPECT_EQ(first.Text(0, 2), QStringLiteral("2024-02-29 12:00:00"));
    EXPECT_EQ(first.Text(0, 3), QStringLiteral("t"));
    EXPECT_EQ(first.Text(0, 4), QStringLiteral("0102"));
    EXPECT_EQ(c.Exec(QStringLiteral("SELECT string_agg(idx::text, ',' ORDER BY idx) FROM notes")).Text(0, 0), QStringLiteral("40,41"));
    EXPECT_EQ(c.Exec(QStringLiteral("INSERT INTO items (name) VALUES ('new') RETURNING idx")).Text(0, 0), QStringLiteral("8"));
    EXPECT_EQ(c.Exec(QStringLiteral("INSERT INTO notes (note) VALUES ('new') RETURNING idx")).Text(0, 0), QStringLiteral("42"));
}

TEST_F(DatabaseJobsTest, CancellingAStoreImportEndsTheTableImportsNoMoreAndStillSendsFinish)
{
    QTemporaryDir dir;
    const QString folder = makeStoreFolder(
        dir, {QStringLiteral("CREATE TABLE \"Items\" (\"IDX\" INTEGER PRIMARY KEY, \"Name\" TEXT)"),
              QStringLiteral("INSERT INTO \"Items\" VALUES (1, 'a'), (2, 'b'), (3, 'c')"),
              QStringLiteral("CREATE TABLE \"Notes\" (\"IDX\" INTEGER PRIMARY KEY, \"Note\" TEXT)"),
              QStringLiteral("INSERT INTO \"Notes\" VALUES (1, 'a')")});
    const QString target = newName(QStringLiteral("Pdx"));
    int rows = 0;
    bool finished = false;
    // The third call outside Finish turns goOn off. The two rows stored by then stay and are not
    // rolled back; Notes gets no row, yet Finish still comes, so a caller can rely on it.
    TSQLSelector::ImportParadox(*db, folder, compound(target), [&](TParadoxImport &, const QString &table, bool &goOn) {
        if (table == QLatin1String("Finish"))
            finished = true;
        else if (++rows == 3)
            goOn = false;
    });
    EXPECT_TRUE(finished);
    const auto cp = open(target);
    TPgConnection &c = *cp;
    EXPECT_EQ(c.Exec(QStringLiteral("SELECT count(*) FROM items")).Text(0, 0), QStringLiteral("2"));
    EXPECT_EQ(c.Exec(QStringLiteral("SELECT count(*) FROM notes")).Text(0, 0), QStringLiteral("0"));
}

// Reports are exported from a data database into the report file, brought from there into a new
// user database, and finally merged from a file store into the first user database and the report
// file. The same CREATE statements serve as the template's script, for the export's source and for
// the first user database.
TEST_F(DatabaseJobsTest, ANewUserDatabaseGetsTheTemplatesReportTablesAndTheFileStoreReportsGoIntoTheServer)
{
    QTemporaryDir templ;
    const QStringList reportTables = {
        QStringLiteral("CREATE TABLE reportitem (itemid integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, folderid integer, "
                       "name varchar(60), size integer, template bytea)"),
        QStringLiteral("CREATE TABLE reportfolder (folderid integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, name varchar(60))")};
    const auto writeFile = [&](const QString &name, const QStringList &lines) {
        QFile f(templ.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    };
    writeFile(QStringLiteral("Report.txt"), reportTables);
    writeFile(QStringLiteral("ReportIndex.txt"), {QStringLiteral("CREATE INDEX idxreportitemname ON reportitem (folderid, name)")});
    // The report file, exported from a database that holds the report tables.
    TPgConnection &source = *static_cast<TPgConnection *>(db->GetDatabase());
    for (const QString &s : reportTables)
        source.Exec(s);
    source.Exec(QStringLiteral("INSERT INTO reportfolder VALUES (1, 'System')"));
    source.Exec(QStringLiteral("INSERT INTO reportitem VALUES (4, 1, 'Plan', 10, '\\x41'::bytea)"));
    std::unique_ptr<TCustomDTS> job(TCustomDTS::CreateDTS(TDTSFunctions::dtsReportExport));
    // The unique_ptr owns the job and its ErrorText() is read after the end, so it must not free
    // itself.
    job->FreeOnTerminate = false;
    job->SetSource(QStringLiteral("Data Source=") + TestPostgresServer() + QStringLiteral(";Initial Catalog=") + source.Folder());
    job->SetDest(QStringLiteral("Data Source=") + templ.filePath(ReportFileName()));
    job->SetLogin(db->Login());
    job->Run();
    job->WaitFor();
    ASSERT_TRUE(job->ErrorText().isEmpty()) << job->ErrorText().toStdString();

    db->UserTemplateFolder = [&] { return templ.path(); };
    // A further user database is needed, because the one from SetUp() was made before the template
    // folder was named.
    const QString user2 = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User2"));
    created << user2;
    db->CreateDatabase(user2, TDatabaseType::dtUser, nullptr);
    {
        // user2 already carries ZVR_, and open() would put it on a second time.
        const auto cp = std::make_unique<TPgConnection>(QStringLiteral("Check"));
        cp->Open(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()), user2);
        EXPECT_EQ(cp->Exec(QStringLiteral("SELECT itemid, folderid, name, size, encode(template, 'hex') FROM reportitem")).Text(0, 4),
                  QStringLiteral("41"));
        EXPECT_EQ(cp->Exec(QStringLiteral("SELECT count(*) FROM reportfolder")).Text(0, 0), QStringLiteral("1"));
        EXPECT_EQ(cp->Exec(QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname = 'idxreportitemname'")).Text(0, 0),
                  QStringLiteral("1"));
        EXPECT_EQ(cp->Exec(QStringLiteral("INSERT INTO reportitem (name) VALUES ('x') RETURNING itemid")).Text(0, 0), QStringLiteral("5"));
    }

    // The file store's template reports go into the server's user database and then into the report file.
    TPgConnection &user = *static_cast<TPgConnection *>(db->GetUserDatabase());
    for (const QString &s : reportTables)
        user.Exec(s);
    user.Exec(QStringLiteral("INSERT INTO reportitem VALUES (4, 1, 'Plan', 10, '\\x41'::bytea)"));
    {
        TSqliteConnection store(QStringLiteral("Template"));
        store.Create(templ.path());
        store.Execute(QStringLiteral("CREATE TABLE \"ReportItem\" (\"ItemID\" INTEGER PRIMARY KEY, \"FolderID\" INTEGER, \"Name\" TEXT, "
                                     "\"Size\" INTEGER, \"Template\" BLOB)"));
        store.Execute(QStringLiteral("INSERT INTO \"ReportItem\" VALUES (1, 1, 'Plan', 11, x'42'), (2, 1, 'Newer', 12, x'43')"));
    }
    bool done = false;
    TSQLSelector::ImportParadoxReports(*db, templ.path(), [&](const Exception *failure) {
        EXPECT_EQ(failure, nullptr);
        done = true;
    });
    waitFor(done);
    // Plan is matched by name rather than by key: row 4 keeps its key and takes size 11 from the
    // store's row 1. Newer gets its key from the server; the explicit 4 never moved the generator,
    // so that is 1 and not the store's 2.
    EXPECT_EQ(user.Exec(QStringLiteral("SELECT string_agg(itemid || ':' || name || ':' || size, ',' ORDER BY itemid) FROM reportitem")).Text(0, 0),
              QStringLiteral("1:Newer:12,4:Plan:11"));
    TSqliteReportTable file(templ.filePath(ReportFileName()), QStringLiteral("ReportItem"), true);
    file.Open();
    EXPECT_EQ(file.RowCount(), 2);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

} // namespace
