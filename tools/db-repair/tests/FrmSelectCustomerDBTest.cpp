// The database selection window offscreen: its suggestions, its verdict on the selected folder, the
// searches and the deletion of found lock files, and the road from the repair window through it.

#include "tools/db-repair/FrmMainRepair.h"
#include "tools/db-repair/FrmSelectCustomerDB.h"
#include "tools/db-repair/tests/RepairFixture.h"

#include "persistence/data/SearchThread.h"
#include "persistence/collector/CollectorRegistry.h"
#include "platform/ui/Ports.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kv;
using namespace kv::dbrepair;
using namespace kv::test;

namespace {

class FrmSelectCustomerDBTest : public RepairFixture {
protected:
    void SetUp() override { SetPromptPort(&prompts); }
    void TearDown() override
    {
        // The port goes first, as it points to the prompts of this fixture object, which is
        // destroyed after the test.
        SetPromptPort(nullptr);
        RepairFixture::TearDown();
    }
    // Missing parent folders are created, and without text the file is empty, which is all a lock
    // file needs here. The file is closed on return, so its content can be read at once. A failed
    // assertion leaves only this helper, not the test.
    static void writeFile(const QString &File, const QByteArray &Text = {})
    {
        QDir().mkpath(QFileInfo(File).path());
        QFile f(File);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text);
    }
    static QStringList results(const QListWidget *List)
    {
        QStringList texts;
        for (int i = 0; i < List->count(); ++i)
            texts << List->item(i)->text();
        return texts;
    }
    // Until the search has ended and its results have reached the window.
    static void waitForSearch()
    {
        // The wait is bounded at about 500 times 10 ms, or 5 seconds. qWait keeps events running
        // meanwhile, and the extra processEvents delivers results posted just before the search
        // ended. After a timeout it simply returns, and the checks of the caller fail.
        for (int i = 0; i < 500 && TSearchThread::Running(); ++i)
            QTest::qWait(10);
        QCoreApplication::processEvents();
    }
    TScriptedPrompt prompts;
};

TEST_F(FrmSelectCustomerDBTest, SuggestionsAreTheExistingFoldersOfTheUsersSettingsOnce)
{
    const QString users = root.filePath(QStringLiteral("users"));
    const QString kept = root.filePath(QStringLiteral("Kept DB"));
    QDir().mkpath(kept);
    writeFile(users + QStringLiteral("/User1.ini"), "[SPECIALS]\r\nDatabase Path=" + kept.toUtf8() + "\r\n");
    // This folder was never created, so it must not be suggested.
    writeFile(users + QStringLiteral("/User2.ini"), "[SPECIALS]\r\nDatabase Path=" + root.filePath(QStringLiteral("Gone")).toUtf8() + "\r\n");
    // Section and key are in another case, with blanks around the equals sign, and still have to
    // be read. They name the same folder as User1, which may appear only once.
    writeFile(users + QStringLiteral("/User3.ini"), "[Specials]\r\ndatabase path = " + kept.toUtf8() + "\r\n");
    writeFile(users + QStringLiteral("/User4.ini"), "[SPECIALS]\r\n");
    // The path is an existing folder, so only the file's name, which does not start with User, can
    // keep it out of the suggestions.
    writeFile(users + QStringLiteral("/Other.ini"), "[SPECIALS]\r\nDatabase Path=" + root.path().toUtf8() + "\r\n");
    EXPECT_EQ(DatabaseSuggestions(users), QStringList{kept});
    TFormSelectCustomerDB window;
    // The settings folder is given before the window is shown, so its list is filled from the
    // test's files.
    window.SetUserFolder(users);
    window.show();
    EXPECT_EQ(results(window.lvFolders), QStringList{kept});
}

TEST_F(FrmSelectCustomerDBTest, SelectedFolderIsJudgedForTheModeLookedFor)
{
    const QString customer = Copy(QStringLiteral("Customer"), QStringLiteral("Customer"));
    const QString user = Copy(QStringLiteral("User"), QStringLiteral("User"));
    struct Case {
        bool UserMode;
        QString Folder;
        bool Open;
        QString Description; // empty: the database's own "name  (version)"
    };
    // Each kind of database is tried in both modes. The last case is a folder that is no database
    // at all: it cannot be opened, and no description is given.
    const Case cases[] = {
        {true, customer, false, QStringLiteral("This is NOT a User database, but a customer db.  Please locate a User database instead.")},
        {false, user, false, QStringLiteral("This is NOT a Customer database, but a user db.  Please locate a Customer database instead.")},
        {false, customer, true, {}},
        {true, user, true, {}},
        {false, root.path(), false, QString()},
    };
    for (const Case &c : cases) {
        // Each case gets a new window, so neither the mode nor the verdict of one case carries
        // over to the next.
        TFormSelectCustomerDB window;
        // The mode is set before the folder, because the same folder is accepted or refused
        // depending on it.
        if (c.UserMode)
            window.SetUserMode();
        window.SetStartFolder(c.Folder);
        window.show();
        EXPECT_EQ(window.btnOpen->isEnabled(), c.Open) << c.Folder.toStdString();
        // For a folder that can be opened, only the closing bracket of "name  (version)" is
        // checked, as both parts come from the copied database.
        if (c.Open)
            EXPECT_TRUE(window.edDescriptions->text().endsWith(QLatin1Char(')'))) << window.edDescriptions->text().toStdString();
        else
            EXPECT_EQ(window.edDescriptions->text(), c.Description) << c.Folder.toStdString();
    }
    // Without its information file the customer database's folder says what is missing.
    QFile::rename(QDir(customer).filePath(QStringLiteral("KVDB.ini")), QDir(customer).filePath(QStringLiteral("KVDB.old")));
    // A new window is used so that the folder is judged as it stands after the renaming.
    TFormSelectCustomerDB window;
    window.SetStartFolder(customer);
    window.show();
    EXPECT_EQ(window.edDescriptions->text(), QStringLiteral("Customer database information file does not exist!"));
}

TEST_F(FrmSelectCustomerDBTest, DirectPathSelectsOnlyAFolderThatHoldsTheDatabase)
{
    const QString customer = Copy(QStringLiteral("Customer"), QStringLiteral("Direct"));
    TFormSelectCustomerDB window;
    window.SetStartFolder(root.path());
    window.show();
    QStringList asked;
    // The lambda captures this by reference, so assigning a new path later changes what the next
    // click on the button is given.
    QString answer = root.filePath(QStringLiteral("Nothing here"));
    window.InputQuery = [&](const QString &Caption, const QString &Prompt, QString &Value) {
        asked << Caption + QLatin1Char('|') + Prompt;
        Value = answer;
        return true;
    };
    QTest::mouseClick(window.btnDirectPath, Qt::LeftButton);
    // A path without a database is turned down and the earlier selection stays.
    EXPECT_EQ(window.SelectedFolder(), root.path());
    answer = customer;
    QTest::mouseClick(window.btnDirectPath, Qt::LeftButton);
    EXPECT_EQ(window.SelectedFolder(), customer);
    EXPECT_TRUE(window.btnOpen->isEnabled());
    EXPECT_EQ(asked.value(0), QStringLiteral("Input path|Please input the direct path for a database:"));
    QTest::mouseClick(window.btnOpen, Qt::LeftButton);
    // The chosen folder is read after the click on Open; until then the tests above look at the
    // selected folder.
    EXPECT_EQ(window.ChosenFolder(), customer);
}

TEST_F(FrmSelectCustomerDBTest, FindAfterALockFileSearchClearsItsResultsFirst)
{
    const QString tree = root.filePath(QStringLiteral("tree"));
    // One folder holds only a lock file and the other only a database information file, so each
    // search has exactly one possible hit.
    writeFile(tree + QStringLiteral("/a/PDOXUSRS.LCK"));
    writeFile(tree + QStringLiteral("/b/KVDB.ini"));
    TFormSelectCustomerDB window;
    window.SetStartFolder(tree);
    window.show();
    window.acSearchLck->trigger();
    waitForSearch();
    EXPECT_EQ(results(window.lbSearchResults), QStringList{tree + QStringLiteral("/a/")});
    EXPECT_EQ(window.SearchMode(), 2);
    QTest::mouseClick(window.btnFind, Qt::LeftButton, {}, QPoint(4, window.btnFind->height() / 2));
    waitForSearch();
    // The list must equal this one hit, so a leftover /a/ from the lock file search would show.
    EXPECT_EQ(results(window.lbSearchResults), QStringList{tree + QStringLiteral("/b/")});
    EXPECT_EQ(window.SearchMode(), 0);
}

TEST_F(FrmSelectCustomerDBTest, DeletingFoundLockFilesIsConfirmedAndStaysInsideTheTree)
{
    const QString tree = root.filePath(QStringLiteral("tree"));
    const QString outside = root.filePath(QStringLiteral("outside/PDOXUSRS.LCK"));
    writeFile(tree + QStringLiteral("/a/PDOXUSRS.LCK"));
    writeFile(tree + QStringLiteral("/b/c/PDOXUSRS.LCK"));
    writeFile(outside);
    QDir().mkpath(tree + QStringLiteral("/d"));
    // The lock file in d is a link to a file outside the tree, which a deletion must not reach.
    ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/d/PDOXUSRS.LCK")));
    TFormSelectCustomerDB window;
    window.SetStartFolder(tree);
    window.show();
    window.acSearchLck->trigger();
    waitForSearch();
    // At least the two real lock files must be found; whether the link is listed as well is left
    // open.
    ASSERT_GE(window.lbSearchResults->count(), 2);

    // The answer is queued before the action is triggered, because the question is asked while the
    // action runs.
    prompts.Answers = {TModalResult::mrNo};
    window.acDeleteAll->trigger();
    EXPECT_TRUE(QFileInfo::exists(tree + QStringLiteral("/a/PDOXUSRS.LCK")));

    prompts.Answers = {TModalResult::mrYes};
    window.acDeleteAll->trigger();
    EXPECT_FALSE(QFileInfo::exists(tree + QStringLiteral("/a/PDOXUSRS.LCK")));
    EXPECT_FALSE(QFileInfo::exists(tree + QStringLiteral("/b/c/PDOXUSRS.LCK")));
    // The link is not followed out of the tree: it and its target stay, and so does its result.
    EXPECT_TRUE(QFileInfo::exists(outside));
    const QStringList left = results(window.lbSearchResults);
    // Whatever is left in the list may only be the folder of the link; the entries of the deleted
    // files must be gone.
    for (const QString &folder : left)
        EXPECT_EQ(folder, tree + QStringLiteral("/d/"));
}

TEST_F(FrmSelectCustomerDBTest, RepairWindowTakesTheFolderChosenInTheSelectionWindow)
{
    const QString customer = Copy(QStringLiteral("Customer"), QStringLiteral("Chosen DB"));
    TDBIniFile(QDir(customer).filePath(QStringLiteral("KVDB.ini"))).SetUserDBID(0);
    const QString users = root.filePath(QStringLiteral("users"));
    writeFile(users + QStringLiteral("/User1.ini"), "[SPECIALS]\r\nDatabase Path=" + customer.toUtf8() + "\r\n");
    // The selection window is created by the chooser and never handed a folder by this test, so it
    // has to find the settings folder through this registry value.
    TCollectorRegistry::WriteString(regkeys::Base, QStringLiteral("UserDirectory"), users);
    TSelectionWindowChooser chooser(nullptr);
    int shown = 0;
    chooser.OnShow = [&](TFormSelectCustomerDB &Window) {
        ++shown;
        // The choice blocks until the window closes, so the clicks are put off to its event loop.
        // With the window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, &Window, [&Window] {
            QListWidgetItem *suggestion = Window.lvFolders->item(0);
            ASSERT_NE(suggestion, nullptr);
            // List items receive their mouse events through the viewport, and visualItemRect gives
            // the position in its coordinates.
            QTest::mouseClick(Window.lvFolders->viewport(), Qt::LeftButton, {}, Window.lvFolders->visualItemRect(suggestion).center());
            QTest::mouseClick(Window.btnOpen, Qt::LeftButton);
        });
    };
    TMainForm form({}, &chooser);
    form.CheckDelayMs = 0;
    form.Tool().RuntimeFolder = Runtime();
    form.show();
    QTest::mouseClick(form.btnCustomerDB, Qt::LeftButton);
    // By now the click has returned, so the selection window has been closed and its folder taken
    // over by the repair window.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(form.Tool().Folder(), customer);
    EXPECT_EQ(form.Tool().Kind(), TDatabaseKind::Customer);
    EXPECT_TRUE(form.btnCustomerDB->isChecked());
}

} // namespace
