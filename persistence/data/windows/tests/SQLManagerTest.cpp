// The data connection window offscreen over scripted server services and prompts, its customer
// search, progress window and about box; the paste of a copied database against the test server.
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/data/windows/AboutBox.h"
#include "persistence/data/windows/FrmCustomerSearch.h"
#include "persistence/data/windows/FrmSQLManager.h"
#include "persistence/data/windows/FrmSQLProgress.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

using namespace kv;

namespace {

void serve(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Two servers with databases and customers in memory; every change is recorded.
class SQLManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPromptPort(&prompt);
        databases = {{QStringLiteral("alpha"), {QStringLiteral("Data"), QStringLiteral("Other")}}, {QStringLiteral("beta"), {QStringLiteral("Main")}}};
        customers = {{QStringLiteral("alpha/Data"), {QStringLiteral("100;Acme Offices"), QStringLiteral("101;Cleaning Ltd")}},
                     {QStringLiteral("alpha/Other"), {}},
                     {QStringLiteral("beta/Main"), {QStringLiteral("7;Harbour Clean")}}};
        services.GetServers = [] { return QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}; };
        services.GetDatabases = [this](const QString &server, bool withCreated) {
            QStringList out;
            for (const QString &d : databases[server])
                out << (withCreated ? d + QStringLiteral(";2024-01-02T03:04:05") : d);
            return out;
        };
        services.GetCustomers = [this](const QString &compound) { return customers[compound]; };
        services.NewDatabase = [this](const QString &compound) {
            calls << QStringLiteral("new ") + compound;
            databases[TSQLSelector::ExtractServer(compound)] << TSQLSelector::ExtractDatabase(compound);
        };
        services.Rename = [this](const QString &server, const QString &from, const QString &to) {
            calls << QStringLiteral("rename %1 %2 %3").arg(server, from, to);
        };
        services.DeleteDatabase = [this](const QString &compound) {
            calls << QStringLiteral("delete ") + compound;
            databases[TSQLSelector::ExtractServer(compound)].removeAll(TSQLSelector::ExtractDatabase(compound));
        };
        services.Copy = [this](const QString &source, const QString &dest, TJobFinish finish) {
            calls << QStringLiteral("copy %1 %2").arg(source, dest);
            services.NewDatabase(dest);
            finish(nullptr);
        };
        services.Import = [this](const QString &file, const QString &dest, TJobFinish finish) {
            calls << QStringLiteral("import %1 %2").arg(file, dest);
            finish(nullptr);
        };
        services.UserServer = [] { return QStringLiteral("alpha"); };
        services.DataPath = [] { return QStringLiteral("Data"); };
        services.ClipboardText = [this] { return clipboard; };
        services.SetClipboardText = [this](const QString &text) { clipboard = text; };
    }
    void TearDown() override
    {
        TFormCustomerSearch::Release();
        SetPromptPort(nullptr);
    }
    // The window on server alpha with database Data in use and the list of alpha shown.
    std::unique_ptr<TFormSQLManager> window()
    {
        auto w = std::make_unique<TFormSQLManager>(services);
        w->SetSQLSelectMode(TSQLSelectMode::sqlsmDatabase);
        w->SetSelectedDatabase(QStringLiteral("Data"));
        w->InitServers();
        return w;
    }
    static QStringList rows(QTreeWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }

    TSQLManagerServices services;
    TScriptedPrompt prompt;
    std::map<QString, QStringList> databases, customers;
    QStringList calls;
    QString clipboard;
};

TEST_F(SQLManagerTest, OpeningMarksTheServerAndDatabaseInUseAndListsTheirRows)
{
    auto w = window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Data connection - Select a customer database..."));
    ASSERT_EQ(w->tvServers->currentItem()->text(0), QStringLiteral("alpha"));
    EXPECT_TRUE(TFormSQLManager::InUse(w->tvServers->currentItem()));
    EXPECT_EQ(rows(w->lvDatabase), (QStringList{QStringLiteral("Data"), QStringLiteral("Other")}));
    EXPECT_TRUE(TFormSQLManager::InUse(w->lvDatabase->topLevelItem(0)));
    EXPECT_EQ(w->lvDatabase->topLevelItem(0)->text(1), QStringLiteral("2024-01-02"));
    w->lvDatabase->setCurrentItem(w->lvDatabase->topLevelItem(0));
    EXPECT_EQ(rows(w->lvCustomers), (QStringList{QStringLiteral("100"), QStringLiteral("101")}));
    EXPECT_TRUE(w->acEditCopy->isEnabled());
}

TEST_F(SQLManagerTest, ANameWithALeadingBlankOrOfAnotherRowIsRefusedAndTheRowGetsItsNameBack)
{
    auto w = window();
    QTreeWidgetItem *row = w->lvDatabase->topLevelItem(1);
    for (const auto &[typed, text] : {std::pair{QStringLiteral(" Bad"), QStringLiteral("Invalid name for a database, try another name.")},
                                      std::pair{QStringLiteral(""), QStringLiteral("Invalid name for a database, try another name.")},
                                      std::pair{QStringLiteral("Data"), QStringLiteral("A database with the same name already exists, try another name.")}}) {
        prompt.Shown.clear();
        // The in-place editor commits the typed name into the row.
        w->lvDatabaseEditing(row);
        row->setText(0, typed);
        ASSERT_EQ(prompt.Shown.size(), 1);
        EXPECT_EQ(prompt.Shown[0].Text, text);
        serve(200);
        EXPECT_EQ(row->text(0), QStringLiteral("Other"));
    }
    EXPECT_TRUE(calls.isEmpty());
    w->lvDatabaseEditing(row);
    row->setText(0, QStringLiteral("Renamed"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("rename alpha Other Renamed")});

    // The database in use keeps its name.
    calls.clear();
    QTreeWidgetItem *data = w->lvDatabase->topLevelItem(0);
    w->lvDatabaseEditing(data);
    data->setText(0, QStringLiteral("Changed"));
    EXPECT_EQ(data->text(0), QStringLiteral("Data"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SQLManagerTest, PastingCopiesUnderUniqueNamesAndAnUnknownServerStartsNothing)
{
    auto w = window();
    clipboard = QStringLiteral("gamma/Data");
    w->acEditPasteExecute();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("The source server could not be found.\n\rTry to copy a new database"));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(TFormSQLProgress::Current(), nullptr);

    w->lvDatabase->setCurrentItem(w->lvDatabase->topLevelItem(0));
    w->acEditCopyExecute();
    EXPECT_EQ(clipboard, QStringLiteral("alpha/Data"));
    w->acEditPasteExecute();
    w->acEditPasteExecute();
    EXPECT_EQ(calls.filter(QStringLiteral("copy")), (QStringList{QStringLiteral("copy alpha/Data alpha/Copy_of_Data_0"),
                                                                  QStringLiteral("copy alpha/Data alpha/Copy_of_Data_1")}));
    EXPECT_EQ(w->lvDatabase->currentItem()->text(0), QStringLiteral("Copy_of_Data_1"));
    EXPECT_EQ(TFormSQLProgress::Current(), nullptr);

    // An exchange file named like a listed database is imported under a unique name.
    w->Import(QStringLiteral("/some/where/Data.sde"));
    EXPECT_EQ(calls.last(), QStringLiteral("import /some/where/Data.sde alpha/Copy_of_Data_2"));
}

TEST_F(SQLManagerTest, DeletingNeedsThreeYesAnswersAndNeverTouchesTheDatabaseInUse)
{
    auto w = window();
    QTreeWidgetItem *other = w->lvDatabase->topLevelItem(1);
    for (const QList<TModalResult> &answers : {QList<TModalResult>{TModalResult::mrNo},
                                               QList<TModalResult>{TModalResult::mrYes, TModalResult::mrNo},
                                               QList<TModalResult>{TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrNo}}) {
        prompt.Answers = answers;
        prompt.Shown.clear();
        w->lvDatabase->clearSelection();
        other = w->lvDatabase->topLevelItem(1);
        other->setSelected(true);
        w->acEditDeleteExecute();
        EXPECT_EQ(prompt.Shown.size(), answers.size());
        EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Delete database(es)"));
    }
    EXPECT_TRUE(calls.isEmpty());
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
    w->lvDatabase->topLevelItem(1)->setSelected(true);
    w->acEditDeleteExecute();
    EXPECT_EQ(calls, QStringList{QStringLiteral("delete alpha/Other")});
    EXPECT_EQ(rows(w->lvDatabase), QStringList{QStringLiteral("Data")});

    prompt.Shown.clear();
    w->lvDatabase->topLevelItem(0)->setSelected(true);
    w->acEditDeleteExecute();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("You can't delete the active database.")));
}

TEST_F(SQLManagerTest, TheCustomerSearchGoesOnFromItsLastHitAndMatchCaseIsHonoured)
{
    auto w = window();
    w->acFindCustomerExecute();
    TFormCustomerSearch *box = TFormCustomerSearch::Execute({}, nullptr);
    w->acFindCustomerExecute();
    ASSERT_TRUE(box->isVisible());
    const auto hit = [&] { return w->lvCustomers->currentItem() ? w->lvCustomers->currentItem()->text(0) : QString(); };
    box->btnFindNext->click();
    EXPECT_EQ(hit(), QStringLiteral("100"));
    box->btnFindNext->click();
    EXPECT_EQ(hit(), QStringLiteral("101"));
    box->btnFindNext->click();
    EXPECT_EQ(w->tvServers->currentItem()->text(0), QStringLiteral("beta"));
    EXPECT_EQ(hit(), QStringLiteral("7"));
    box->btnFindNext->click();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Search information"));

    box->edName->setText(QStringLiteral("clean"));
    box->btnFindNext->click();
    EXPECT_EQ(w->tvServers->currentItem()->text(0), QStringLiteral("alpha"));
    EXPECT_EQ(hit(), QStringLiteral("101"));
    box->cbMatchCase->setChecked(true);
    w->acFindCustomerExecute();
    box->btnFindNext->click();
    EXPECT_EQ(prompt.Shown.size(), 2);
    box->cbMatchCase->setChecked(false);
    box->cbWholeWord->setChecked(true);
    box->edName->setText(QStringLiteral("cleaning ltd"));
    box->btnFindNext->click();
    EXPECT_EQ(hit(), QStringLiteral("101"));
}

TEST_F(SQLManagerTest, CancellingAFolderImportDropsTheHalfMadeDatabase)
{
    auto w = window();
    services.ImportParadox = [this](const QString &, const QString &dest, const TNotifyParadoxImport &notify) {
        calls << QStringLiteral("import from folder ") + dest;
        TParadoxImport sender(QStringLiteral("/x"));
        bool goOn = true;
        notify(sender, QStringLiteral("Levels"), goOn);
        EXPECT_TRUE(goOn);
        TFormSQLProgress::Current()->btnCancel->click();
        notify(sender, QStringLiteral("Levels"), goOn);
        EXPECT_FALSE(goOn);
        goOn = true;
        notify(sender, QStringLiteral("Finish"), goOn);
        return QStringList();
    };
    auto w2 = std::make_unique<TFormSQLManager>(services);
    w2->SetSelectedDatabase(QStringLiteral("Data"));
    w2->InitServers();
    w2->ImportParadox(QStringLiteral("/x/Customers"), QStringLiteral("Data"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("import from folder alpha/Copy_of_Data_0"), QStringLiteral("delete alpha/Copy_of_Data_0")}));
    EXPECT_EQ(TFormSQLProgress::Current(), nullptr);
}

TEST_F(SQLManagerTest, TheAboutBoxShowsVersionMemoryAndTheServerPictureOnlyForTheServer)
{
    TAboutBox server(TConnectionType::ctSQLServer, true);
    EXPECT_EQ(server.windowTitle(), QStringLiteral("About Kalvora"));
    EXPECT_TRUE(server.lbMemory->text().endsWith(QStringLiteral(" KB")));
    EXPECT_TRUE(server.lbMemoryLoad->text().endsWith(QStringLiteral(" %")));
    EXPECT_FALSE(server.lbVersion->text().isEmpty());
    EXPECT_FALSE(server.imServer->isHidden());
    TAboutBox file(TConnectionType::ctParadox, true);
    EXPECT_TRUE(file.imServer->isHidden());
}

// ---- against the test server ----

class TPlainMapper : public TProxyObject {
public:
    explicit TPlainMapper(TProxyList *list) : TProxyObject(list) { Setup(); }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Levels"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute(QStringLiteral("UserIndex"), TFieldType::ftString, 25);
        Attributes().AddAttribute(QStringLiteral("Name"), TFieldType::ftString, 50);
        Attributes().AddAttribute(QStringLiteral("Previous"), TFieldType::ftInteger);
    }
};

TEST(SQLManagerServerTest, PastingACopiedDatabaseTwiceGivesTwoFullCopies)
{
    KV_REQUIRE_TEST_POSTGRES();
    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    // The copies' exchange folders go to a temporary folder that this test alone watches.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const test::TEnvironmentGuard tempGuard("TMPDIR", QFile::encodeName(temp.path()));
    const QString user = QStringLiteral("ZVR_") + test::UniqueTestDatabase(QStringLiteral("User"));
    const QString data = test::UniqueTestDatabase(QStringLiteral("Data"));
    auto db = std::make_unique<TSQLServerInterface>();
    db->UserDatabaseName = user;
    db->DefaultDataPath = data;
    db->ChangePathOf = nullptr;
    db->LogonToSQLServer = [](const QString &, TPgLogin &login) {
        login = test::TestPostgresLogin();
        return true;
    };
    auto list = std::make_unique<TProxyList>(db.get(), false);
    db->MapperList = list.get();
    list->Add(std::make_unique<TPlainMapper>(list.get()));
    db->SetUserPath(test::TestPostgresServer());
    db->SetDataPath(data);
    static_cast<TPgConnection *>(db->GetDatabase())->Exec(QStringLiteral("INSERT INTO levels VALUES (1, '1', 'Acme', 0), (2, '2', 'Beta', 0)"));

    TSQLManagerServices services;
    services.GetServers = [] { return QStringList{test::TestPostgresServer()}; };
    services.GetDatabases = [&](const QString &, bool withCreated) {
        QStringList own;
        for (const QString &d : TSQLSelector::GetDatabases(*db, withCreated))
            if (d.startsWith(data) || d.startsWith(QStringLiteral("Copy_of_") + data))
                own << d;
        return own;
    };
    services.Copy = [&](const QString &source, const QString &dest, TJobFinish finish) { TSQLSelector::Copy(*db, source, dest, std::move(finish)); };
    services.UserServer = [] { return test::TestPostgresServer(); };
    QString clipboard;
    services.ClipboardText = [&] { return clipboard; };
    services.SetClipboardText = [&](const QString &text) { clipboard = text; };
    {
        TFormSQLManager w(services);
        w.SetSelectedDatabase(data);
        w.InitServers();
        w.lvDatabase->setCurrentItem(w.FindByCaption(w.lvDatabase, data));
        w.acEditCopyExecute();
        for (int i = 0; i < 2; ++i) {
            w.acEditPasteExecute();
            QElapsedTimer t;
            t.start();
            while (TFormSQLProgress::Current() && t.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_NE(w.FindByCaption(w.lvDatabase, QStringLiteral("Copy_of_%1_0").arg(data)), nullptr);
        EXPECT_NE(w.FindByCaption(w.lvDatabase, QStringLiteral("Copy_of_%1_1").arg(data)), nullptr);
    }
    for (int i = 0; i < 2; ++i) {
        TPgConnection c(QStringLiteral("Check"));
        c.Open(TSQLSelector::LoginFor(test::TestPostgresServer(), test::TestPostgresLogin()), QStringLiteral("ZVR_Copy_of_%1_%2").arg(data).arg(i));
        EXPECT_EQ(c.Exec(QStringLiteral("SELECT string_agg(name, ',' ORDER BY idx) FROM levels")).Text(0, 0), QStringLiteral("Acme,Beta"));
    }
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    list.reset();
    db->ForgetMappers();
    for (const QString &name : {user, QStringLiteral("ZVR_") + data, QStringLiteral("ZVR_Copy_of_%1_0").arg(data), QStringLiteral("ZVR_Copy_of_%1_1").arg(data)})
        try {
            TSQLSelector::DeleteDatabase(*db, name);
        } catch (...) {
        }
    SetPromptPort(nullptr);
}

} // namespace
