// Log-on, customer-database switch and log-off against SQLite databases in a temporary folder.
#include "persistence/collector/tests/CollectorFixture.h"

#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/CollectorPrompts.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mappers/SettingsProxy.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/settings/DBInfoSettings.h"

namespace kv::test {
namespace {

const QString LF = QStringLiteral("\n\r");

QString missingUserDatabaseText(const QString &Path)
{
    return QStringLiteral("The selected user database does not exist,") + LF
           + QStringLiteral("or you do not have permission to access it.") + LF + LF + QStringLiteral("Path: ") + Path
           + LF + LF + QStringLiteral("Press OK to connect to another, or Cancel to exit!");
}

using CollectorLogOnTest = CollectorFixture;

TEST_F(CollectorLogOnTest, OneCollectorForTheProcessReadingItsConnectionTypeOnce)
{
    EXPECT_EQ(TCollectorFactory::GetCollector(), TCollectorFactory::GetCollector());
    EXPECT_EQ(Collector().GetConnectionType(), TConnectionType::ctParadox);
    EXPECT_EQ(CurrConnectionType, TConnectionType::ctParadox);
    EXPECT_FALSE(Collector().IsConnected());
    for (auto [stored, expected] : {std::pair{0, TConnectionType::ctParadox}, std::pair{2, TConnectionType::ctSQLServer},
                                    std::pair{1, TConnectionType::ctParadox}}) {
        TCollectorFactory::FreeCollector();
        SetRegistryInteger(regkeys::Base, QStringLiteral("DatabaseConnectionType"), stored, true);
        EXPECT_EQ(Collector().GetConnectionType(), expected) << stored;
    }
}

TEST_F(CollectorLogOnTest, LogOnOpensTheUserDatabaseAndMakesTheUserActive)
{
    Collector().LogOn(7);
    EXPECT_TRUE(Prompt.Shown.isEmpty());
    EXPECT_EQ(Collector().GetUserPath(), UserPath);
    EXPECT_TRUE(Collector().IsConnected());
    ASSERT_NE(TUserList::GetActiveUser(), nullptr);
    EXPECT_EQ(TUserList::GetActiveUser()->GetInits(), QStringLiteral("ABC"));
    EXPECT_EQ(TPDList::GetInstance()->GetProxyList(), Hub().GetMapperList());
    EXPECT_EQ(Hub().GetDataInterface()->GetMaxUsers(), DefaultMaxConcurrentUsers);
    EXPECT_EQ(Hub().GetDataInterface()->ActiveUserID(), 7);
}

TEST_F(CollectorLogOnTest, TheParadoxBackEndGetsTheTemplateFoldersAndTheUpdateQuestion)
{
    Collector().LogOn(7);
    auto *paradox = dynamic_cast<TParadoxInterface *>(Hub().GetDataInterface());
    ASSERT_NE(paradox, nullptr);
    EXPECT_EQ(paradox->UserTemplateFolder, Collector().GetUserTemplateFolder());
    EXPECT_EQ(paradox->LanguageTemplateFolder, Collector().GetUserTemplateLanguageFolder());
    ASSERT_TRUE(paradox->UpdateDatabaseQuestion);
    Prompt.Answers = {TModalResult::mrYes, TModalResult::mrNo};
    EXPECT_TRUE(paradox->UpdateDatabaseQuestion(QStringLiteral("/d/#d#"), QStringLiteral("/d/Backup")));
    EXPECT_FALSE(UpdateDatabaseQuestion(QStringLiteral("/d"), QStringLiteral("/b")));
    ASSERT_EQ(Prompt.Shown.size(), 2);
    EXPECT_EQ(Prompt.Shown[0].Caption, QStringLiteral("Updating data is necessary"));
    EXPECT_EQ(Prompt.Shown[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    EXPECT_TRUE(Prompt.Shown[0].Text.startsWith(QStringLiteral("Data in directory:") + LF + QStringLiteral("/d/#d#") + LF));
    EXPECT_TRUE(Prompt.Shown[0].Text.contains(LF + QStringLiteral("/d/Backup") + LF));
}

TEST_F(CollectorLogOnTest, OpenDataDatabaseOpensOnceAndLogOffFreesEverything)
{
    Collector().LogOn(7);
    EXPECT_TRUE(Collector().OpenDataDatabase(DataPath));
    EXPECT_EQ(Collector().GetDataPath(), DataPath);
    EXPECT_FALSE(Collector().OpenDataDatabase(DataPath));
    EXPECT_TRUE(Prompt.Shown.isEmpty());
    // The synchronisation interval of the user's DBUpdate of 5: 5 x 1123 ms.
    ASSERT_FALSE(Changes.Intervals.isEmpty());
    EXPECT_EQ(Changes.Intervals.last(), 5615);

    // The user goes on with the database next time.
    EXPECT_EQ(TUserList::GetActiveUser()->GetSettings()->GetDatabasePath(), DataPath);

    Collector().LogOff();
    EXPECT_FALSE(Collector().IsConnected());
    EXPECT_TRUE(Collector().GetUserPath().isEmpty());
    EXPECT_EQ(TPDList::GetInstance()->GetProxyList(), nullptr);
    EXPECT_EQ(Hub().GetMapperList(), nullptr);
    EXPECT_EQ(TUserList::GetActiveUser(), nullptr);
}

TEST_F(CollectorLogOnTest, ANewDatabaseGetsAllItsTablesWhenOpenedAnOldOneOnlyWhatIsUsed)
{
    const auto tables = [](const QString &Folder) {
        TSqliteConnection file(QStringLiteral("Look"));
        file.Open(Folder);
        QStringList names;
        for (const char *name : {"Users", "Buildings", "Rooms"})
            if (file.TableExists(QString::fromLatin1(name)))
                names << QString::fromLatin1(name);
        return names;
    };
    // The fixture's customer database was created without tables, its user database holds the users.
    Collector().LogOn(7);
    ASSERT_TRUE(Collector().OpenDataDatabase(DataPath));
    EXPECT_EQ(tables(DataPath), (QStringList{QStringLiteral("Buildings"), QStringLiteral("Rooms")}));

    // A database with tables is not verified on opening: a table dropped meanwhile is made when used.
    Collector().LogOff();
    {
        TSqliteConnection file(QStringLiteral("Drop"));
        file.Open(DataPath);
        file.Execute(QStringLiteral("DROP TABLE \"Rooms\""));
    }
    Collector().LogOn(7);
    ASSERT_TRUE(Collector().OpenDataDatabase(DataPath));
    EXPECT_EQ(tables(DataPath), QStringList{QStringLiteral("Buildings")});
    EXPECT_TRUE(Prompt.Shown.isEmpty()) << Prompt.Shown.size();
}

TEST_F(CollectorLogOnTest, TheUsersBehaviourSetsTheInterval)
{
    Connect();
    TUserList::GetActiveUser()->GetSettings()->GetBehaviour()->SetDBUpdate(1);
    Collector().ApplyUserBehaviour();
    EXPECT_EQ(Changes.Intervals.last(), 1123);
    TUserList::GetActiveUser()->GetSettings()->GetBehaviour()->SetDBUpdate(0);
    Collector().ApplyUserBehaviour();
    EXPECT_EQ(Changes.Intervals.last(), 0);
}

TEST_F(CollectorLogOnTest, OneAllowedUserSwitchesSynchronisationOff)
{
    SetRegistryInteger(regkeys::Base, MaxConcurrentUsersValue, 1, true);
    Connect();
    EXPECT_EQ(Hub().GetDataInterface()->GetMaxUsers(), 1);
    ASSERT_FALSE(Changes.Intervals.isEmpty());
    EXPECT_EQ(Changes.Intervals.last(), 0);
    Collector().ApplyUserBehaviour();
    EXPECT_EQ(Changes.Intervals.last(), 0);
}

TEST_F(CollectorLogOnTest, AMissingUserFolderAsksAndCancelLeavesNoUserPath)
{
    const QString missing = Root.filePath(QStringLiteral("Nowhere"));
    SetRegistryString(regkeys::Base, QStringLiteral("UserDirectory"), missing);
    Prompt.Answers = {TModalResult::mrCancel};
    Collector().LogOn(7);
    ASSERT_EQ(Prompt.Shown.size(), 2);
    EXPECT_EQ(Prompt.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(Prompt.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(Prompt.Shown[0].Text, missingUserDatabaseText(missing));
    EXPECT_EQ(Prompt.Shown[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}));
    EXPECT_EQ(Prompt.Shown[1].Caption, QStringLiteral("Message"));
    EXPECT_EQ(Prompt.Shown[1].Text, QStringLiteral("The application will shut down!") + LF + LF
                                        + QStringLiteral("Please contact your local system administrator."));
    EXPECT_TRUE(Collector().GetUserPath().isEmpty());
    EXPECT_EQ(TUserList::GlobalList()->GetActiveUserID(), 0);
}

TEST_F(CollectorLogOnTest, OkLetsTheUserChooseAnotherUserDatabase)
{
    const QString missing = Root.filePath(QStringLiteral("Nowhere"));
    SetRegistryString(regkeys::Base, QStringLiteral("UserDirectory"), missing);
    Prompt.Answers = {TModalResult::mrOk};
    Selection.Users = {UserPath};
    Collector().LogOn(7);
    EXPECT_EQ(Prompt.Shown.size(), 1);
    EXPECT_EQ(Collector().GetUserPath(), UserPath);
    EXPECT_EQ(Collector().GetUserDirectory(), UserPath);
    // OK without a new choice ends the log-on instead of asking again about the same folder.
    Collector().LogOff();
    SetRegistryString(regkeys::Base, QStringLiteral("UserDirectory"), missing);
    Prompt.Shown.clear();
    Prompt.Answers = {TModalResult::mrOk};
    Collector().LogOn(7);
    EXPECT_EQ(Prompt.Shown.size(), 2);
    EXPECT_TRUE(Collector().GetUserPath().isEmpty());
}

TEST_F(CollectorLogOnTest, OpeningWithoutActiveUserRaises)
{
    Collector().LogOn(0);
    try {
        Collector().OpenDataDatabase(DataPath);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("There are no user logged on!"));
    }
    EXPECT_TRUE(Collector().GetDataPath().isEmpty());
}

TEST_F(CollectorLogOnTest, AFailedCustomerDatabaseGivesWayToTheChosenOne)
{
    Collector().LogOn(7);
    const QString broken = Root.filePath(QStringLiteral("Broken"));
    ASSERT_TRUE(QDir().mkpath(broken));
    Prompt.Answers = {TModalResult::mrOk};
    Selection.Data = {DataPath};
    EXPECT_TRUE(Collector().OpenDataDatabase(broken));
    ASSERT_EQ(Prompt.Shown.size(), 1);
    EXPECT_TRUE(Prompt.Shown[0].Text.startsWith(
        QStringLiteral("An error occurred while connecting to the data source with the message:") + LF));
    EXPECT_EQ(Collector().GetDataPath(), DataPath);
    // Cancel keeps the user on the database that was open.
    Prompt.Shown.clear();
    Prompt.Answers = {TModalResult::mrCancel};
    EXPECT_FALSE(Collector().OpenDataDatabase(broken));
}

TEST_F(CollectorLogOnTest, AnUnverifiableCustomerDatabaseIsNotRemembered)
{
    const QString newer = Root.filePath(QStringLiteral("Newer"));
    {
        TParadoxInterface db;
        TDBInfo info(QStringLiteral("Newer"), {}, {});
        db.CreateDatabase(newer, TDatabaseType::dtData, &info);
    }
    TDBIniFile(DBInfoFileName(newer, false)).SetDatabaseVersion(QStringLiteral("9.0.0.0"));
    Collector().LogOn(7);
    Selection.Data = {DataPath};
    EXPECT_TRUE(Collector().OpenDataDatabase(newer));
    ASSERT_EQ(Prompt.Shown.size(), 1);
    EXPECT_EQ(Prompt.Shown[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    EXPECT_EQ(Collector().GetDataPath(), DataPath);
    EXPECT_EQ(TUserList::GetActiveUser()->GetSettings()->GetDatabasePath(), DataPath);
}

TEST_F(CollectorLogOnTest, TransactionsAreNotNested)
{
    EXPECT_FALSE(Collector().BeginTransaction());
    Connect();
    EXPECT_TRUE(Collector().BeginTransaction());
    EXPECT_FALSE(Collector().BeginTransaction());
    EXPECT_TRUE(Collector().GetInTransaction());
    Collector().EndTransaction();
    EXPECT_FALSE(Collector().GetInTransaction());
}

TEST_F(CollectorLogOnTest, ShortPathNameIsThePathWhenItExists)
{
    EXPECT_EQ(Collector().GetShortPathName(UserPath), UserPath);
    EXPECT_TRUE(Collector().GetShortPathName(Root.filePath(QStringLiteral("missing.txt"))).isEmpty());
}

// A server back end that knows one server; enough for the collector's server branches.
class TFakeServer : public TDataInterface {
public:
    TFakeServer() : TDataInterface(TConnectionType::ctSQLServer) {}
    std::unique_ptr<IChangeManager> CreateSynchronization(const TOnRemoteChange &) override { return nullptr; }
    void LogOn(const QString &) override {}
    void GetDataSet(TProxyObject *) override {}
    bool ErrorPropHandle(const std::exception &, TCustomAttribute *, TDataSet *) override { return false; }
    void ExeSQL(TDBConnection *, const QString &) override {}
    TDBConnection *GetDatabase() override { return nullptr; }
    QString GetDataPath() override { return m_data; }
    TDBConnection *GetUserDatabase() override { return nullptr; }
    QString GetUserPath() override { return m_user; }
    void CheckIndex(TProxyObject *, TDBConnection *) override {}
    void CheckTable(TProxyObject *, TDBConnection *) override {}
    void SetUserPath(const QString &path) override { m_user = path == QLatin1String("SRV01") ? path : QString(); }
    void SetDataPath(const QString &path) override
    {
        if (path != QLatin1String("Customers"))
            throw Exception(QStringLiteral("Cannot open database"));
        m_data = path;
    }
    QString FieldTypeToStr(TCustomAttribute *) override { return {}; }
    void CreateDatabase(const QString &, TDatabaseType, TDBInfo *) override {}
    void DeleteList(TProxyObject *) override {}
    int GetUserCount() override { return 1; }
    QString GetDBVersionNo() const override { return CurrentVersioning(); }
    bool CheckVersion(const QString &, TDatabaseType) override { return true; }

private:
    QString m_user, m_data;
};

class CollectorServerTest : public CollectorFixture {
protected:
    void SetUp() override
    {
        CollectorFixture::SetUp();
        SetRegistryInteger(regkeys::Base, QStringLiteral("DatabaseConnectionType"), 2, true);
        MakeBackEnd = [] { return std::make_unique<TFakeServer>(); };
        // The server flavour's settings live in the settings tables, as in every real mapper list.
        TProxyList::SetMapperFactory([](TProxyList &List) {
            AddMappers(List);
            List.Add(std::make_unique<TUserSettingsProxy>(&List));
            List.Add(std::make_unique<TDataSettingsProxy>(&List));
        });
    }
};

TEST_F(CollectorServerTest, AnUnknownServerWithoutLookupCannotConnect)
{
    SetRegistryString(regkeys::Base, QStringLiteral("MachineName"), QStringLiteral("SRV99"));
    Collector().LogOn(7);
    ASSERT_EQ(Prompt.Shown.size(), 1);
    EXPECT_EQ(Prompt.Shown[0].Text, QStringLiteral("The program could not connect to the server.") + LF
                                        + QStringLiteral("Solution: Make sure that the computer is") + LF
                                        + QStringLiteral("connected to the server and then restart the program."));
    EXPECT_TRUE(Collector().GetUserPath().isEmpty());
}

TEST_F(CollectorServerTest, WithLookupTheUserChoosesAnotherServer)
{
    SetRegistryString(regkeys::Base, QStringLiteral("MachineName"), QStringLiteral("SRV99"));
    TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("AccessDatabaseLookup"), true, true);
    Prompt.Answers = {TModalResult::mrOk};
    Selection.Users = {QStringLiteral("SRV01")};
    Collector().LogOn(7);
    ASSERT_EQ(Prompt.Shown.size(), 1);
    EXPECT_TRUE(Prompt.Shown[0].Text.startsWith(QStringLiteral("The selected server / database does not exist,")));
    EXPECT_EQ(Collector().GetUserPath(), QStringLiteral("SRV01"));
    EXPECT_EQ(Collector().GetUserDirectory(), QStringLiteral("SRV01"));
}

TEST_F(CollectorServerTest, AFailedDatabaseSwitchWithoutLookupNamesTheDatabaseAndTheMissingRight)
{
    SetRegistryString(regkeys::Base, QStringLiteral("MachineName"), QStringLiteral("SRV01"));
    Collector().LogOn(7);
    TUserList::GlobalList()->AddNewUser(7);
    ASSERT_TRUE(Collector().OpenDataDatabase(QStringLiteral("Customers")));
    EXPECT_TRUE(Prompt.Shown.isEmpty());
    Collector().OpenDataDatabase(QStringLiteral("Elsewhere"));
    ASSERT_EQ(Prompt.Shown.size(), 2);
    EXPECT_EQ(Prompt.Shown[0].Text, QStringLiteral("An error occurred while trying to open database:") + LF + LF
                                        + QStringLiteral("Elsewhere") + LF + LF
                                        + QStringLiteral("Press OK to connect to another, or Cancel to exit!"));
    EXPECT_TRUE(Prompt.Shown[1].Text.startsWith(QStringLiteral("You don't have access permissions to change database.")));
}

} // namespace
} // namespace kv::test
