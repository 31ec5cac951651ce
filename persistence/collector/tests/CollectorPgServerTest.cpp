// The collector on the server flavour against the test PostgreSQL server: the log-in goes through
// the collector's log-in port and the tables of the collector's mappers are verified at log-on.
#include "persistence/collector/tests/CollectorFixture.h"

#include "persistence/collector/CollectorRegistry.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/mappers/SettingsProxy.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"
#include "persistence/settings/Version.h"

namespace kv::test {
namespace {

class CollectorPgServerTest : public CollectorFixture {
protected:
    void SetUp() override
    {
        CollectorFixture::SetUp();
        KV_REQUIRE_TEST_POSTGRES();
        userDatabase = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("CUser"));
        dataName = UniqueTestDatabase(QStringLiteral("CData"));
        // Written before anything reads the user database's name (it is read once).
        SetRegistryInteger(regkeys::Base, QStringLiteral("DatabaseConnectionType"), int(TConnectionType::ctSQLServer), true);
        SetRegistryString(regkeys::Base, QStringLiteral("MachineName"), TestPostgresServer(), true);
        SetRegistryString(regkeys::Base, QStringLiteral("Alternate SQL User-DB Name"), userDatabase, true);
        TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("AccessDatabaseLookup"), false, true);
        // The server's databases exist; the collector may not create any.
        TSQLServerInterface maker;
        maker.UserDatabaseName = userDatabase;
        maker.DefaultDataPath = dataName;
        maker.ChangePathOf = nullptr;
        maker.LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            return true;
        };
        maker.SetUserPath(TestPostgresServer());
        ASSERT_TRUE(maker.DatabaseExists(userDatabase));

        MakeBackEnd = [] { return TDataInterface::CreateDataInterface(TConnectionType::ctSQLServer); };
        TCollector::SetSQLServerLogon([this](ICollector &, TPgLogin &login) {
            ++logons;
            login = TestPostgresLogin();
            return true;
        });
    }
    void TearDown() override
    {
        TCollector::SetSQLServerLogon({});
        TCollectorFactory::FreeCollector();
        dropDatabases();
        CollectorFixture::TearDown();
    }
    void dropDatabases()
    {
        if (!userDatabase.isEmpty()) {
            TSQLServerInterface dropper;
            dropper.AccessDatabaseLookup = false;
            dropper.ChangePathOf = nullptr;
            dropper.LogonToSQLServer = [](const QString &, TPgLogin &login) {
                login = TestPostgresLogin();
                return true;
            };
            dropper.SetUserPath(TestPostgresServer());
            for (const QString &name : {userDatabase, QStringLiteral("ZVR_") + dataName})
                try {
                    if (dropper.DatabaseExists(name))
                        TSQLSelector::DeleteDatabase(dropper, name);
                } catch (...) {
                }
        }
    }
    static std::unique_ptr<TPgConnection> open(const QString &database)
    {
        auto c = std::make_unique<TPgConnection>(QStringLiteral("Check"));
        c->Open(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()), database);
        return c;
    }

    QString userDatabase, dataName;
    int logons = 0;
};

TEST_F(CollectorPgServerTest, LogOnAsksThroughTheLogInPortAndVerifiesTheCollectorsUserTables)
{
    Collector().LogOn(7);
    EXPECT_EQ(logons, 1);
    ASSERT_EQ(Collector().GetUserPath(), TestPostgresServer());
    EXPECT_TRUE(Prompt.Shown.isEmpty());
    auto &user = *static_cast<TPgConnection *>(Hub().GetDataInterface()->GetUserDatabase());
    ASSERT_TRUE(user.Connected());
    EXPECT_EQ(user.Folder(), userDatabase);
    const TPgResult tables = user.Exec(
        QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = 'public' ORDER BY 1"));
    ASSERT_EQ(tables.Rows(), 1);
    EXPECT_EQ(tables.Text(0, 0), QStringLiteral("users"));

    // Cancelled at the log-in: no server, and the collector says so.
    TCollector::SetSQLServerLogon([](ICollector &, TPgLogin &) { return false; });
    Prompt.DefaultResult = TModalResult::mrCancel;
    Collector().LogOn(7);
    EXPECT_TRUE(Collector().GetUserPath().isEmpty());
    EXPECT_FALSE(Prompt.Shown.isEmpty());
}

TEST_F(CollectorPgServerTest, RecordsAndStampsOutliveTheCollectorAndAStampedDatabaseIsNotVerifiedAgain)
{
    // This collector makes its databases itself, with the settings tables among its mappers.
    dropDatabases();
    TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("AccessDatabaseLookup"), true, true);
    TProxyList::SetMapperFactory([](TProxyList &List) {
        AddMappers(List);
        List.Add(std::make_unique<TUserSettingsProxy>(&List));
        List.Add(std::make_unique<TDataSettingsProxy>(&List));
    });
    MakeBackEnd = [this] {
        auto server = std::make_unique<TSQLServerInterface>();
        server->UserDatabaseName = userDatabase;
        server->DefaultDataPath = dataName;
        server->ChangePathOf = nullptr;
        return std::unique_ptr<TDataInterface>(std::move(server));
    };
    const auto records = [] {
        QStringList out;
        auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
        auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
        if (!system || !data)
            return out;
        for (const TDBInfoSettings *r : {system->GetUserDataInfo(), data->GetDataInfo()})
            out << r->Name << r->CreateDate << r->CreateTime << r->DatabaseVersion << QString::number(r->DatabaseID);
        return out;
    };
    const QString customer = QStringLiteral("ZVR_") + dataName;

    Collector().LogOn(7); // makes the user database and the default customer database
    ASSERT_EQ(Collector().GetUserPath(), TestPostgresServer());
    open(userDatabase)->Exec(QStringLiteral("INSERT INTO users (idx, inits) VALUES (7, 'ABC')"));
    Collector().LogOn(7);
    ASSERT_TRUE(Collector().OpenDataDatabase(dataName));
    const QStringList before = records();
    ASSERT_EQ(before.size(), 10);
    EXPECT_EQ(before[0], userDatabase);
    EXPECT_EQ(before[5], customer);
    for (int i : {3, 8})
        EXPECT_EQ(before[i], TFileVersionInfo::ProgramVersionText());
    for (int i : {1, 6})
        EXPECT_FALSE(before[i].isEmpty());
    for (int i : {4, 9})
        EXPECT_NE(before[i], QStringLiteral("0"));

    // A new run of the program: nothing of the last one in memory.
    TCollectorFactory::FreeCollector();
    TSettingsFactory::Clear();
    const auto check = open(customer);
    TPgConnection &data = *check;
    const QByteArray row = data.Exec(QStringLiteral("SELECT tdatasettings FROM datasettings WHERE idx = 1")).Value(0, 0, TFieldType::ftBlob).toByteArray();
    ASSERT_FALSE(row.isEmpty());
    // Only a verification would make this table again.
    data.Exec(QStringLiteral("DROP TABLE rooms"));

    Collector().LogOn(7);
    ASSERT_TRUE(Collector().OpenDataDatabase(dataName));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(data.Exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_name = 'rooms'")).Text(0, 0),
              QStringLiteral("0"));
    EXPECT_EQ(data.Exec(QStringLiteral("SELECT tdatasettings FROM datasettings WHERE idx = 1")).Value(0, 0, TFieldType::ftBlob).toByteArray(),
              row);
    EXPECT_TRUE(Prompt.Shown.isEmpty());
}

} // namespace
} // namespace kv::test
