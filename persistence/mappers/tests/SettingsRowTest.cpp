// The settings rows of the server flavour on SQLite and on the test PostgreSQL server: one row,
// key 1; saving one settings class writes its own column and leaves the other two as stored.

#include "persistence/mappers/SettingsProxy.h"

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/typinfo/ComponentStream.h"

#include "domain/core/DataBaseTable.h"
#include "domain/tests/support/ProcessState.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

// A settings class that no column names.
class TProbeSettings : public TSettings {
    KV_CLASS(TProbeSettings)
protected:
    void DoLoad() override {}
    void DoSave() override {}
};
KV_IMPLEMENT_CLASS(TProbeSettings, TSettings, nullptr)

// The two settings mappers over one back end, with direct access to what the rows hold.
class TSettingsStore {
public:
    virtual ~TSettingsStore() = default;
    TDefaulSettingsProxy &Users() { return *m_users; }
    TDefaulSettingsProxy &Data() { return *m_data; }
    TProxyList &Mappers() { return List; }
    // The bytes of a column of row 1 (empty when null or when there is no row 1).
    virtual QByteArray Stored(const QString &Table, const QString &Column) = 0;
    virtual int Rows(const QString &Table) = 0;
    // Overwrites a column of row 1.
    virtual void Put(const QString &Column, const QByteArray &Bytes) = 0;

protected:
    explicit TSettingsStore(TDataInterface *Interface) : List(Interface, false) {}
    void AddMappers()
    {
        auto users = std::make_unique<TUserSettingsProxy>(&List);
        auto data = std::make_unique<TDataSettingsProxy>(&List);
        m_users = users.get();
        m_data = data.get();
        List.Add(std::move(users));
        List.Add(std::move(data));
    }
    TProxyList List;

private:
    TDefaulSettingsProxy *m_users = nullptr;
    TDefaulSettingsProxy *m_data = nullptr;
};

struct TSqliteHolder {
    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};
    TParadoxInterface Interface;
};

class TSqliteSettingsStore : private TSqliteHolder, public TSettingsStore {
public:
    TSqliteSettingsStore() : TSettingsStore(&Interface)
    {
        TDBInfo info(QStringLiteral("settings"), {}, {});
        for (auto [folder, type] : {std::pair{"User", TDatabaseType::dtUser}, std::pair{"Data", TDatabaseType::dtData}})
            Interface.CreateDatabase(Root.filePath(QLatin1String(folder)), type, &info);
        Interface.SetUserPath(Root.filePath(QStringLiteral("User")));
        Interface.SetDataPath(Root.filePath(QStringLiteral("Data")));
        AddMappers();
        Interface.VerifyDatabase(&List, TDatabaseType::dtUser, {}, nullptr);
        Interface.VerifyDatabase(&List, TDatabaseType::dtData, {}, nullptr);
    }
    QByteArray Stored(const QString &Table, const QString &Column) override
    {
        TSqliteStatement s(connection(Table), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"IDX\" = 1").arg(Column, Table));
        return s.Step() && !s.ColumnIsNull(0) ? s.Column(0, TFieldType::ftBlob).toByteArray() : QByteArray();
    }
    int Rows(const QString &Table) override
    {
        TSqliteStatement s(connection(Table), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(Table));
        return s.Step() ? int(s.ColumnInt64(0)) : 0;
    }
    void Put(const QString &Column, const QByteArray &Bytes) override
    {
        connection(QStringLiteral("Settings"))
            .Execute(QStringLiteral("UPDATE \"Settings\" SET \"%1\" = ? WHERE \"IDX\" = 1").arg(Column), {Bytes});
    }

private:
    TSqliteConnection &connection(const QString &Table)
    {
        return static_cast<TSqliteConnection &>(Table == QLatin1String("Settings") ? *Interface.GetUserDatabase()
                                                                                   : *Interface.GetDatabase());
    }
};

struct TPostgresHolder {
    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};
    TSQLServerInterface Interface;
};

class TPostgresSettingsStore : private TPostgresHolder, public TSettingsStore {
public:
    TPostgresSettingsStore() : TSettingsStore(&Interface)
    {
        Interface.UserDatabaseName = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User"));
        Interface.DefaultDataPath = UniqueTestDatabase(QStringLiteral("Data"));
        Interface.MapperList = &List;
        Interface.ChangePathOf = nullptr;
        Interface.LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            return true;
        };
        AddMappers();
        Interface.SetUserPath(TestPostgresServer());
        Interface.SetDataPath(QString());
    }
    ~TPostgresSettingsStore() override
    {
        List.Reset(true, true);
        try {
            for (const QString &name : {Interface.UserDatabaseName, QStringLiteral("ZVR_") + Interface.DefaultDataPath})
                if (Interface.ServerConnection().Connected() && Interface.DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(Interface, name);
        } catch (...) {
        }
    }
    QByteArray Stored(const QString &Table, const QString &Column) override
    {
        const TPgResult r = connection(Table).Exec(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE idx = 1").arg(Column.toLower(), Table.toLower()));
        return r.Rows() == 0 || r.IsNull(0, 0) ? QByteArray() : r.Value(0, 0, TFieldType::ftBlob).toByteArray();
    }
    int Rows(const QString &Table) override
    {
        return connection(Table).Exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(Table.toLower())).Text(0, 0).toInt();
    }
    void Put(const QString &Column, const QByteArray &Bytes) override
    {
        connection(QStringLiteral("Settings"))
            .Exec(QStringLiteral("UPDATE settings SET \"%1\" = $1 WHERE idx = 1").arg(Column.toLower()), {Bytes});
    }

private:
    TPgConnection &connection(const QString &Table)
    {
        return static_cast<TPgConnection &>(Table == QLatin1String("Settings") ? *Interface.GetUserDatabase()
                                                                              : *Interface.GetDatabase());
    }
};

using TStoreFactory = std::unique_ptr<TSettingsStore> (*)();
std::unique_ptr<TSettingsStore> makeSqlite() { return std::make_unique<TSqliteSettingsStore>(); }
std::unique_ptr<TSettingsStore> makePostgres() { return std::make_unique<TPostgresSettingsStore>(); }

class SettingsRowTest : public testing::TestWithParam<TStoreFactory> {
protected:
    void SetUp() override
    {
        ResetProcessState();
        if (GetParam() == &makePostgres && !TestPostgresAvailable()) {
            ReportMissingTestPostgres();
            GTEST_SKIP() << "no test PostgreSQL server (KALVORA_PG_HOST)";
        }
        store = GetParam()();
        // The server flavours reach their rows through the facade's mapper list.
        SetProcessProxyList(&store->Mappers());
    }
    void TearDown() override
    {
        SetProcessProxyList(nullptr);
        store.reset();
        ResetProcessState();
    }
    std::unique_ptr<TSettingsStore> store;
};

TEST_P(SettingsRowTest, SavingOneSettingsClassRewritesOnlyItsColumnOfRowOne)
{
    TSQLSysSettings system;
    EXPECT_FALSE(store->Users().InitSettings(system)); // no row 1 yet
    system.SetFirstTimeStart(true);
    store->Users().UpdateSettings(system); // the first save creates row 1
    TSQLAccessLevelsSettings access;
    store->Users().UpdateSettings(access);
    const QByteArray accessBytes = store->Stored(QStringLiteral("Settings"), QStringLiteral("TSQLAccessLevelsSettings"));
    ASSERT_FALSE(accessBytes.isEmpty());

    system.SetFirstTimeStart(false);
    store->Users().UpdateSettings(system);
    EXPECT_EQ(store->Stored(QStringLiteral("Settings"), QStringLiteral("TSQLAccessLevelsSettings")), accessBytes);
    EXPECT_TRUE(store->Stored(QStringLiteral("Settings"), QStringLiteral("TSQLDataSettings")).isEmpty());
    EXPECT_EQ(store->Stored(QStringLiteral("Settings"), QStringLiteral("TSQLSysSettings")), WriteComponentStream(system));
    EXPECT_EQ(store->Rows(QStringLiteral("Settings")), 1);

    TSQLSysSettings reloaded;
    reloaded.SetFirstTimeStart(true);
    EXPECT_TRUE(store->Users().InitSettings(reloaded));
    EXPECT_FALSE(reloaded.GetFirstTimeStart());
}

TEST_P(SettingsRowTest, SettingsOfAnotherClassAreNeitherFilledNorWritten)
{
    TProbeSettings other;
    store->Users().UpdateSettings(other);
    EXPECT_EQ(store->Rows(QStringLiteral("Settings")), 0);
    TSQLSysSettings system;
    store->Users().UpdateSettings(system);
    EXPECT_TRUE(store->Users().InitSettings(other)); // row 1 is there; nothing of it is read into other
}

TEST_P(SettingsRowTest, DamagedOrForeignStreamsAreRefused)
{
    TSQLSysSettings system;
    store->Users().UpdateSettings(system);
    struct Case { const char *Name; QByteArray Bytes; };
    const Case cases[] = {
        {"damaged", QByteArray("TPF0\x05garbage", 12)},
        {"another class", WriteComponentStream(TSQLAccessLevelsSettings())},
    };
    for (const Case &c : cases) {
        TSQLSysSettings target;
        store->Put(QStringLiteral("TSQLSysSettings"), c.Bytes);
        EXPECT_THROW(store->Users().InitSettings(target), Exception) << c.Name;
        // Loading is part of making the object: it fails with it.
        EXPECT_THROW(TSQLSysSettings(), Exception) << c.Name;
        store->Put(QStringLiteral("TSQLSysSettings"), WriteComponentStream(system));
    }
}

TEST_P(SettingsRowTest, DataSettingsLiveInTheCustomerDatabase)
{
    EXPECT_FALSE(store->Data().HasOption(TProxyOption::poUserData));
    TSQLDataSettings saved;
    EXPECT_FALSE(store->Data().InitSettings(saved));
    store->Data().UpdateSettings(saved);
    store->Data().UpdateSettings(saved);
    EXPECT_EQ(store->Rows(QStringLiteral("DataSettings")), 1);
    EXPECT_EQ(store->Stored(QStringLiteral("DataSettings"), QStringLiteral("TDataSettings")), WriteComponentStream(saved));
    TSQLDataSettings loaded;
    EXPECT_TRUE(store->Data().InitSettings(loaded));
}

TEST_P(SettingsRowTest, TheServerFlavoursLoadAndSaveThroughTheMappersOfTheFacade)
{
    {
        TSQLSysSettings system; // no row yet: the defaults
        EXPECT_FALSE(system.GetFirstTimeStart());
        system.SetFirstTimeStart(true);
        system.GetUserDataInfo()->SetDatabaseID(4711);
        system.Save();
        TSQLAccessLevelsSettings access;
        access.SetAccessLevelName(4, QStringLiteral("Planner"));
        access.Save();
        TSQLDataSettings data;
        data.GetDataInfo()->SetDatabaseID(77);
        data.Save();
        EXPECT_EQ(store->Stored(QStringLiteral("Settings"), QStringLiteral("TSQLSysSettings")), WriteComponentStream(system));
        EXPECT_EQ(store->Stored(QStringLiteral("DataSettings"), QStringLiteral("TDataSettings")), WriteComponentStream(data));
    }
    const TSQLSysSettings system;
    EXPECT_TRUE(system.GetFirstTimeStart());
    EXPECT_EQ(system.GetUserDataInfo()->GetDatabaseID(), 4711);
    const TSQLAccessLevelsSettings access;
    EXPECT_EQ(access.GetAccessLevelName(4), QStringLiteral("Planner"));
    const TSQLDataSettings data;
    EXPECT_EQ(data.GetDataInfo()->GetDatabaseID(), 77);
    EXPECT_EQ(store->Rows(QStringLiteral("Settings")), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsRowTest, testing::Values(&makeSqlite, &makePostgres),
                         [](const testing::TestParamInfo<TStoreFactory> &Info) {
                             return std::string(Info.param == &makePostgres ? "Postgres" : "Sqlite");
                         });

} // namespace
} // namespace kv::test
