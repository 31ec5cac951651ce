// The database management window offscreen over temporary folders, with scripted services and
// prompts, and the folder search.
#include "persistence/data/SearchThread.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/windows/FrmParadoxManager.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

using namespace kv;

namespace {

// Each test gets its own temporary folder, scripted prompt and answers. The services below stand
// in for creating databases and asking for names, so a test sees what the window requested without
// a real dialog.
class ParadoxManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SetPromptPort(&prompt); }
    // The port is global while the prompt dies with the fixture, so it is taken out before that.
    void TearDown() override { SetPromptPort(nullptr); }

    // A folder of the file store holding the tables named, and the information file when given.
    QString database(const QString &name, const QStringList &tables, const QString &infoFile = {}, const QString &version = {})
    {
        const QString folder = root.filePath(name);
        QDir().mkpath(folder);
        // Without tables no store is created: the folder stays bare, or holds just the information
        // file.
        if (!tables.isEmpty()) {
            // The block ends the connection's life before the information file is written and the
            // folder is handed to a window.
            TSqliteConnection c(QStringLiteral("Store"));
            c.Create(folder);
            for (const QString &t : tables)
                c.Execute(QStringLiteral("CREATE TABLE \"%1\" (\"IDX\" INTEGER)").arg(t));
        }
        if (!infoFile.isEmpty()) {
            QFile f(QDir(folder).filePath(infoFile));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("[Database]\r\nVersion=%1\r\n").arg(version).toUtf8());
        }
        return folder;
    }
    TDBLocateServices services()
    {
        TDBLocateServices s;
        s.DBVersionNo = [] { return QStringLiteral("5.2.0.0"); };
        // Read through the fixture at each call, so a test can change the day while a window is
        // open.
        s.Today = [this] { return today; };
        // Only notes the name; a test checks this list to see whether and where a database would
        // have been made.
        s.CreateDatabase = [this](const QString &name, TDatabaseType, TDBInfo *) { createdDatabases << name; };
        s.InputQuery = [this](const QString &, const QString &, QString &value) {
            // An empty list acts as Cancel. Each question uses up one answer, so a test must
            // refill the list before the next one.
            if (answers.isEmpty())
                return false;
            value = answers.takeFirst();
            return true;
        };
        return s;
    }
    // Every file and folder below the root, hidden ones included, sorted so that two listings can
    // be compared whatever order the file system gives.
    QStringList entries() const
    {
        QStringList all;
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    }

    QTemporaryDir root;
    TScriptedPrompt prompt;
    double today = 45400;
    QStringList answers;
    QStringList createdDatabases;
};

TEST_F(ParadoxManagerTest, AFolderWithTheOtherKindsTableOrWithoutInformationFileCannotBeOpenedAndBrowsingMakesNoFile)
{
    const QString users = database(QStringLiteral("users"), {QStringLiteral("Users")});
    const QString levels = database(QStringLiteral("levels"), {QStringLiteral("Levels")});
    const QString empty = database(QStringLiteral("empty"), {});
    const QStringList before = entries();
    struct Case {
        QString folder;
        TDatabaseType type;
        QString status;
    };
    // None of the folders has an information file. A table of the other kind is reported before
    // the missing file: a folder with Levels opened as a user database is called a customer
    // database. The empty folder gives no message, yet Open stays disabled there too.
    for (const Case &c : {Case{users, TDatabaseType::dtUser, QStringLiteral("User database information file does not exist!")},
                          Case{levels, TDatabaseType::dtUser,
                               QStringLiteral("This is NOT a User database, but a customer db.  Please locate a User database instead.")},
                          Case{levels, TDatabaseType::dtData, QStringLiteral("Customer database information file does not exist!")},
                          Case{users, TDatabaseType::dtData,
                               QStringLiteral("This is NOT a Customer database, but a user db.  Please locate a Customer database instead.")},
                          Case{empty, TDatabaseType::dtData, QString()}}) {
        TDBLocateForm form(nullptr, c.folder, c.type, services());
        EXPECT_EQ(form.GetDirectory(), c.folder);
        EXPECT_EQ(form.GetErrorMessage(), c.status);
        EXPECT_FALSE(form.btnOpen->isEnabled());
        EXPECT_TRUE(form.btnNew->isEnabled());
        EXPECT_TRUE(form.btnCreate->isEnabled());
        EXPECT_FALSE(form.btnPack->isEnabled());
    }
    // Compared after all five windows have come and gone, so a file left behind by any of them
    // would show.
    EXPECT_EQ(entries(), before);
}

TEST_F(ParadoxManagerTest, AnOlderDatabaseAsksForUpgradeFromTheLastDayOf2023AndCountsAsEqualBefore)
{
    const QString folder = database(QStringLiteral("old"), {QStringLiteral("Levels")}, QStringLiteral("KVDB.ini"), QStringLiteral("4.1.0.0"));
    today = 45291;
    TDBLocateForm form(nullptr, folder, TDatabaseType::dtData, services());
    EXPECT_EQ(form.UpgradeCheck(), TVersionComp::vcDBToLow);
    EXPECT_TRUE(form.btnUpgrade->isEnabled());
    EXPECT_FALSE(form.btnOpen->isEnabled());
    EXPECT_FALSE(form.btnNew->isEnabled());
    EXPECT_TRUE(form.btnPack->isEnabled());
    EXPECT_TRUE(form.GetErrorMessage().startsWith(QStringLiteral("The selected directory, has an older version of the database.")));

    today = 45290;
    // The window doesn't know that the day was changed, so the check is run again to bring buttons
    // and message up to date. One day earlier the same folder counts as equal.
    form.CheckDB();
    EXPECT_EQ(form.UpgradeCheck(), TVersionComp::vcDBEqual);
    EXPECT_TRUE(form.btnOpen->isEnabled());
    EXPECT_FALSE(form.btnUpgrade->isEnabled());
    EXPECT_TRUE(form.GetErrorMessage().isEmpty());
}

TEST_F(ParadoxManagerTest, CreateRefusesAnExistingNameAndMakesANewDatabaseBesideASelectedOne)
{
    // The base folder is no database itself, so the name entered is looked for inside it, where
    // Taken already exists.
    const QString base = database(QStringLiteral("base"), {});
    database(QStringLiteral("base/Taken"), {});
    TDBLocateForm form(nullptr, base, TDatabaseType::dtData, services());
    answers = {QStringLiteral("Taken")};
    try {
        // Called directly, the handler lets the error through to the caller; the button's click,
        // tried further down, catches it.
        form.CreateExecute();
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Directory or database exists!"));
    }
    // The refusal came before the create service was reached.
    EXPECT_TRUE(createdDatabases.isEmpty());

    // Through the button the error goes to the error box and the window stays.
    answers = {QStringLiteral("Taken")};
    form.btnCreate->click();
    // Exactly one box also proves that the direct call above showed none. The assertion stops the
    // test here, before an empty list would be indexed.
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Directory or database exists!"));

    const QString selected = database(QStringLiteral("base/Current"), {QStringLiteral("Levels")}, QStringLiteral("KVDB.ini"), QStringLiteral("5.2.0.0"));
    // Now the selected folder is a database, so the new one belongs next to it: the result is
    // base/Second and not base/Current/Second.
    form.SetDirectory(selected);
    answers = {QStringLiteral("Second")};
    form.CreateExecute();
    EXPECT_EQ(createdDatabases, QStringList{QDir(base).filePath(QStringLiteral("Second"))});
    EXPECT_EQ(form.GetDirectory(), QDir(base).filePath(QStringLiteral("Second")));
    EXPECT_FALSE(QFileInfo::exists(QDir(selected).filePath(QStringLiteral("Second"))));
}

TEST_F(ParadoxManagerTest, PackAsksAndClosesOnlyOnYes)
{
    const QString folder = database(QStringLiteral("db"), {QStringLiteral("Levels")}, QStringLiteral("KVDB.ini"), QStringLiteral("5.2.0.0"));
    TDBLocateForm form(nullptr, folder, TDatabaseType::dtData, services());
    // Given out in order: the first PackExecute is answered with No, the second with Yes.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    form.PackExecute();
    EXPECT_FALSE(form.Pack());
    form.PackExecute();
    EXPECT_TRUE(form.Pack());
    // The dialog result is Rejected even after Yes, so a caller has to ask Pack() to learn that
    // packing is wanted.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Question"));
}

// Serves the main thread until the running search has ended.
void waitForSearch()
{
    QElapsedTimer t;
    t.start();
    // The limit of 30 seconds keeps a search that hangs from hanging the tests; the caller's own
    // checks then fail.
    while (TSearchThread::Running() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents leaves out deletions requested with deleteLater outside a running event loop,
    // so they are carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ParadoxManagerTest, TheSearchFindsEveryFolderWithTheFileAndDoesNotFollowALinkToAParent)
{
    const QString a = database(QStringLiteral("tree/a"), {}, QStringLiteral("KVDB.ini"), QStringLiteral("5.2.0.0"));
    const QString b = database(QStringLiteral("tree/x/y/b"), {}, QStringLiteral("KVDB.ini"), QStringLiteral("5.2.0.0"));
    // A name that merely begins like the information file's must not count as a hit.
    database(QStringLiteral("tree/c"), {}, QStringLiteral("KVDB.ini.bak"), QStringLiteral("1"));
    // The link points from tree/x back up to tree. Followed, it would report the same databases
    // again under tree/x/loop, and again below that. It is made after b because b's path creates
    // tree/x.
    std::filesystem::create_directory_symlink(root.filePath(QStringLiteral("tree")).toStdString(),
                                              root.filePath(QStringLiteral("tree/x/loop")).toStdString());
    TDBLocateForm form(nullptr, root.filePath(QStringLiteral("tree")), TDatabaseType::dtData, services());
    form.FindExecute();
    waitForSearch();
    QStringList found;
    for (int i = 0; i < form.lbResults->count(); ++i)
        found << form.lbResults->item(i)->text();
    // The exact list pins down the order, the closing slash and that each folder appears once.
    EXPECT_EQ(found, (QStringList{a + QLatin1Char('/'), b + QLatin1Char('/')}));
    EXPECT_TRUE(form.lbSearchText->text().isEmpty());
    form.btnClear->click();
    EXPECT_EQ(form.lbResults->count(), 0);
}

TEST_F(ParadoxManagerTest, ASecondSearchStopsTheFirstBeforeItBegins)
{
    for (int i = 0; i < 200; ++i)
        QDir().mkpath(root.filePath(QStringLiteral("big/%1/sub").arg(i)));
    // The first search waits at its first status text until this thread serves it, so that it is
    // still running however fast the machine walks the folders.
    QObject mainThread;
    // The pointer is a QPointer so that the test can see when the thread object is deleted.
    QPointer<TSearchThread> first =
        TSearchThread::StartThread(true, root.filePath(QStringLiteral("big")), QStringLiteral("KVDB.ini"), [&](TSearchThread &t) {
            // The receiver lives in the test's thread, so the search thread blocks in its signal
            // until that thread handles events.
            QObject::connect(&t, &TSearchThread::StatusText, &mainThread, [](const QString &) {}, Qt::BlockingQueuedConnection);
        });
    ASSERT_TRUE(first);
    // With false as the first argument a running search is left alone and no new one starts.
    EXPECT_EQ(TSearchThread::StartThread(false, root.path(), QStringLiteral("KVDB.ini")), nullptr);
    bool secondStarted = false;
    // With true the running search is stopped first. As that search is waiting for this thread,
    // StartThread must handle events while it waits, or neither would go on.
    TSearchThread *second = TSearchThread::StartThread(true, root.path(), QStringLiteral("KVDB.ini"), [&](TSearchThread &) {
        // The first search has ended and gone before the second is wired.
        EXPECT_TRUE(first.isNull());
        secondStarted = true;
    });
    // The callback runs inside StartThread, so the flag is already set when the call returns.
    EXPECT_TRUE(secondStarted);
    EXPECT_EQ(TSearchThread::Running(), second);
    waitForSearch();
    EXPECT_EQ(TSearchThread::Running(), nullptr);
}

} // namespace
