/*
 * Builds the mapper list that the mapper tests run on, over memory tables, SQLite or PostgreSQL.
 * The fixture calls the factory it got as its parameter, the environment's constructor prepares
 * the data interface and registers the mappers, and SetUp makes the list the process's. Tests then
 * change objects through the mappers and read the rows back with helpers that go straight to the
 * storage. Each environment inherits its holder ahead of TMapperEnv: bases are built in that order
 * and destroyed in reverse, so the data interface outlives the list.
 */
#include "persistence/mapping/tests/MapperEnv.h"

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mapping/tests/MemoryDataInterface.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/DataBaseTable.h"

#include <QFile>
#include <QTemporaryDir>

namespace kv::test {

KV_IMPLEMENT_CLASS(TTestLinkList, TContainerList, nullptr)
KV_IMPLEMENT_CLASS(TTestNotedItem, TTestItem, KV_FACTORY(TTestNotedItem),
                   kv::Published("Remark", &TTestNotedItem::GetRemark, &TTestNotedItem::SetRemark)
                       .StoredIn(TFieldType::ftString, 40))

void TLinkMapper::SetProperties()
{
    SetListClass(&TTestLinkList::StaticClassInfo());
    SetTableName("Links");
    // The key is a plain integer, not an auto-increment one, so the memory interface files a link
    // under its item's number and refuses a second link for the same item.
    Attributes().AddAttribute("ItemIDX", TFieldType::ftInteger, 0, true);
    Attributes().AddAttribute("OwnerIDX", TFieldType::ftInteger, 0, false, false, true);
}

void TLinkMapper::SetValues(TCustomPersistent *Obj)
{
    // The ID is expected as owner first, item second: [7, 42] sets OwnerIDX to 7 and ItemIDX to
    // 42. A list of another length leaves both attributes as they were.
    const QVariantList keys = GetOID(Obj).toList();
    if (keys.size() == 2) {
        Attributes().AttByName("OwnerIDX")->SetValue(keys[0]);
        Attributes().AttByName("ItemIDX")->SetValue(keys[1]);
    }
}

TMapperEnv::~TMapperEnv() { List.Reset(true, true); }

void TMapperEnv::AddMappers(std::unique_ptr<TItemMapper> ItemMapper)
{
    // The raw pointer is taken before the move, which leaves ItemMapper null. The list owns the
    // mappers, so these pointers must not be used after it is gone.
    Items = ItemMapper.get();
    List.Add(std::move(ItemMapper));
    auto records = std::make_unique<TRecordMapper>(&List);
    Records = records.get();
    List.Add(std::move(records));
    auto links = std::make_unique<TLinkMapper>(&List);
    Links = links.get();
    List.Add(std::move(links));
    auto noted = std::make_unique<TNotedItemMapper>(&List);
    NotedItems = noted.get();
    List.Add(std::move(noted));
}

namespace {

// TMemoryDataInterface is held before the list that points at it.
struct TMemoryHolder {
    TMemoryDataInterface Data;
};

class TMemoryMapperEnv : private TMemoryHolder, public TMapperEnv {
public:
    TMemoryMapperEnv() : TMapperEnv(&Data) { AddMappers(std::make_unique<TItemMapper>(&List)); }
    std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) override
    {
        return Data.StoreRow("Items", {{"UserID", UserID}, {"Text", Text}, {"OwnerIDX", OwnerOID}});
    }
    bool ItemRowExists(std::int32_t OID) override { return Data.Table("Items").count(OID) != 0; }
    QString ItemRowText(std::int32_t OID) override { return Data.Table("Items")[OID].value("Text").toString(); }
    int RowCount(const QString &Table) override { return int(Data.Table(Table).size()); }
    QVariant RowValue(const QString &Table, const QString &, std::int32_t Key, const QString &Column) override
    {
        // The memory tables are keyed by the mapper's first key column.
        auto &rows = Data.Table(Table);
        const auto it = rows.find(Key);
        // A row without the column answers a valid but null string, as the SQL environments do for
        // NULL, so tests can tell it from a missing row.
        return it == rows.end() ? QVariant() : it->second.value(Column, QVariant(QMetaType::fromType<QString>()));
    }
    TMemoryDataInterface *Memory() override { return &Data; }
};

// The items table with its owner/user-ID index, as real mappers declare one.
class TIndexedItemMapper : public TItemMapper {
public:
    using TItemMapper::TItemMapper;
    void SetProperties() override
    {
        // The base call declares the columns; the index below looks up OwnerIDX and UserID by name
        // and needs them to exist.
        TItemMapper::SetProperties();
        TIndexItem *index = Attributes().IndexList().Add();
        index->Name = "idxOwnerUserID";
        index->Attributes().Add(Attributes().AttByName("OwnerIDX"));
        index->Attributes().Add(Attributes().AttByName("UserID"));
        SetIndexName(index->Name);
    }
};

// The folder, the error log's folder and the data interface, made before the list that points at them.
struct TSqliteHolder {
    QTemporaryDir Root;
    // Reads Root's path while being initialised, so Root has to stay declared above it. Data comes
    // last and is therefore destroyed first, before the guard and the folder.
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath("dblog"))};
    TParadoxInterface Data;
};

class TSqliteMapperEnv : private TSqliteHolder, public TMapperEnv {
public:
    TSqliteMapperEnv() : TMapperEnv(&Data)
    {
        Data.SetTodayProvider([] { return 45400.0; });
        TDBInfo info("mapping", {}, {});
        Data.CreateDatabase(Root.filePath("User"), TDatabaseType::dtUser, &info);
        Data.CreateDatabase(Root.filePath("Data"), TDatabaseType::dtData, &info);
        Data.SetUserPath(Root.filePath("User"));
        Data.SetDataPath(Root.filePath("Data"));
        AddMappers(std::make_unique<TIndexedItemMapper>(&List));
        // Comes after AddMappers because it is handed the mapper list, which would still be empty
        // earlier.
        Data.VerifyDatabase(&List, TDatabaseType::dtData, {}, nullptr);
    }
    // The list's objects go before the database they were loaded from.
    ~TSqliteMapperEnv() override { List.Reset(true, true); }
    std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) override
    {
        TSqliteConnection &c = connection();
        c.Execute("INSERT INTO \"Items\" (\"UserID\", \"Text\", \"OwnerIDX\") VALUES (?, ?, ?)", {UserID, Text, OwnerOID});
        // Read from the same connection straight after the insert. It serves as the item's OID,
        // which relies on IDX being SQLite's alias for the rowid.
        return std::int32_t(c.LastInsertRowId());
    }
    bool ItemRowExists(std::int32_t OID) override { return RowValue("Items", "IDX", OID, "IDX").isValid(); }
    QString ItemRowText(std::int32_t OID) override
    {
        return RowValue("Items", "IDX", OID, "Text").toString();
    }
    int RowCount(const QString &Table) override
    {
        TSqliteStatement s(connection(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(Table));
        return s.Step() ? int(s.ColumnInt64(0)) : 0;
    }
    QVariant RowValue(const QString &Table, const QString &KeyColumn, std::int32_t Key, const QString &Column) override
    {
        // Placeholders can stand for values but not for names, so the table and columns are
        // spliced in, quoted, and only the key is bound.
        TSqliteStatement s(connection(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?").arg(Column, Table, KeyColumn));
        s.Bind(1, Key);
        if (!s.Step())
            return {};
        // NULL becomes a null string rather than an invalid value, which is kept for a missing
        // row. Other values come back as text, so a stored 7 reads "7".
        return s.ColumnIsNull(0) ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.ColumnText(0));
    }

private:
    TSqliteConnection &connection() { return static_cast<TSqliteConnection &>(*Data.GetDatabase()); }
};

// The error log's folder and the server interface, made before the list that points at them.
struct TPostgresHolder {
    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath("dblog"))};
    TSQLServerInterface Data;
};

// A user database and a customer database of their own on the test server, dropped at the end.
class TPostgresMapperEnv : private TPostgresHolder, public TMapperEnv {
public:
    TPostgresMapperEnv() : TMapperEnv(&Data)
    {
        Data.SetTodayProvider([] { return 45400.0; });
        Data.UserDatabaseName = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User"));
        // This name is given without the prefix, which the destructor adds when it looks for the
        // database; the user database's name carries it already.
        Data.DefaultDataPath = UniqueTestDatabase(QStringLiteral("Data"));
        Data.MapperList = &List;
        Data.ChangePathOf = nullptr;
        Data.LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            return true;
        };
        // No VerifyDatabase call follows as in the SQLite environment. The interface reaches the
        // mappers through MapperList, so they are registered before the paths are set.
        AddMappers(std::make_unique<TIndexedItemMapper>(&List));
        Data.SetUserPath(TestPostgresServer());
        Data.SetDataPath(QString());
    }
    ~TPostgresMapperEnv() override
    {
        List.Reset(true, true);
        // An exception leaving a destructor would end the process, so a failure while dropping the
        // databases is swallowed.
        try {
            for (const QString &name : {Data.UserDatabaseName, QStringLiteral("ZVR_") + Data.DefaultDataPath})
                if (Data.ServerConnection().Connected() && Data.DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(Data, name);
        } catch (...) {
        }
    }
    std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) override
    {
        const TPgResult r = connection().Exec(
            "INSERT INTO items (userid, text, owneridx) VALUES ($1, $2, $3) RETURNING idx", {UserID, Text, OwnerOID});
        return std::int32_t(r.Text(0, 0).toInt());
    }
    bool ItemRowExists(std::int32_t OID) override { return RowValue("Items", "IDX", OID, "IDX").isValid(); }
    QString ItemRowText(std::int32_t OID) override { return RowValue("Items", "IDX", OID, "Text").toString(); }
    int RowCount(const QString &Table) override
    {
        // PostgreSQL compares quoted names exactly, while tests pass names such as "Items";
        // lower-casing turns that into the "items" that StoreItemRow's unquoted name also means.
        const TPgResult r = connection().Exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(Table.toLower()));
        return r.Text(0, 0).toInt();
    }
    QVariant RowValue(const QString &Table, const QString &KeyColumn, std::int32_t Key, const QString &Column) override
    {
        const TPgResult r = connection().Exec(
            QStringLiteral("SELECT \"%1\"::text FROM \"%2\" WHERE \"%3\" = $1").arg(Column.toLower(), Table.toLower(), KeyColumn.toLower()),
            {Key});
        if (r.Rows() == 0)
            return {};
        return r.IsNull(0, 0) ? QVariant(QMetaType::fromType<QString>()) : QVariant(r.Text(0, 0));
    }

private:
    TPgConnection &connection() { return static_cast<TPgConnection &>(*Data.GetDatabase()); }
};

} // namespace

std::unique_ptr<TMapperEnv> MakeMemoryMapperEnv() { return std::make_unique<TMemoryMapperEnv>(); }
std::unique_ptr<TMapperEnv> MakeSqliteMapperEnv() { return std::make_unique<TSqliteMapperEnv>(); }

std::unique_ptr<TMapperEnv> MakePostgresMapperEnv()
{
    if (!TestPostgresAvailable()) {
        ReportMissingTestPostgres();
        return nullptr;
    }
    return std::make_unique<TPostgresMapperEnv>();
}

std::string MapperEnvName(const testing::TestParamInfo<TMapperEnvFactory> &Info)
{
    // The factory's address tells the runs apart. Anything unknown ends as "Memory", so a further
    // factory needs its own branch, or two runs would share a name, which GoogleTest rejects.
    if (Info.param == &MakePostgresMapperEnv)
        return "Postgres";
    return Info.param == &MakeSqliteMapperEnv ? "Sqlite" : "Memory";
}

void MapperEnvTest::SetUp()
{
    // GetParam() yields the factory and the second parentheses call it. On a null result the skip
    // leaves SetUp before the process list is set; TearDown still runs and copes with the empty
    // pointer.
    m_env = GetParam()();
    if (!m_env)
        GTEST_SKIP() << "this data interface is not available here";
    SetProcessProxyList(&m_env->List);
}

void MapperEnvTest::TearDown()
{
    // Withdrawn first, so the process's pointer does not outlive the list that m_env is about to
    // destroy.
    SetProcessProxyList(nullptr);
    m_env.reset();
}

} // namespace kv::test
