// The collector on the server flavour against the test PostgreSQL server: the log-in goes through
// the collector's log-in port and the tables of the collector's mappers are verified at log-on.
#include "persistence/collector/tests/CollectorFixture.h"

#include "persistence/collector/CollectorRegistry.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/PgTestServer.h"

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
        CollectorFixture::TearDown();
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

} // namespace
} // namespace kv::test
