// The server back end against the test PostgreSQL server: databases made at log-on, the server
// functions' writes, column changes, failing table creation, caller fragments, typed database names
// and the change-path kinds. Each fixture works on databases of its own and drops them at the end.
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/Statements.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/data/tests/SampleMapper.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/Proxies.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/mappers/SettingsProxy.h"
#include "persistence/settings/SystemSettings.h"
#include "persistence/settings/Version.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::test;

namespace {

// A mapper without domain objects: values set and read by name, list rows handed to a callback.
class TRowMapper : public TProxyObject {
public:
    using TProxyObject::TProxyObject;
    // The row's values sit in this mapper while the callback runs, so the callback reads them with
    // Get. Returning null tells the caller that no domain object was made; without a callback the
    // rows are simply passed over.
    TBaseObject *AddElement() override
    {
        if (OnRow)
            OnRow(*this);
        return nullptr;
    }
    // The name must be one that SetProperties declared, as the attribute is used without a null
    // check. The change mark is set by hand so that the value counts as changed whatever it was
    // before.
    void Set(const QString &name, const QVariant &value)
    {
        TCustomAttribute *a = Attributes().AttByName(name);
        a->SetValue(value);
        a->SetValueChange(true);
    }
    QVariant Get(const QString &name) { return Attributes().AttByName(name)->GetValue(); }
    std::function<void(TRowMapper &)> OnRow;
};

// IDX (auto-increment key), Name (string of the size given; an owner key when asked), Flag
// (Boolean) and the reserved word Window, with an index on Name.
class TFlagMapper : public TRowMapper {
public:
    TFlagMapper(TProxyList *list, int nameSize, bool nameIsKey = false)
        : TRowMapper(list), m_nameSize(nameSize), m_nameIsKey(nameIsKey)
    {
        // SetProperties reads m_nameSize and m_nameIsKey, so Setup runs in this constructor's
        // body, after both are set. Called from a base constructor, it could not reach this
        // class's override.
        Setup();
    }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Flags"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute(QStringLiteral("Name"), TFieldType::ftString, m_nameSize, false, true, m_nameIsKey);
        Attributes().AddAttribute(QStringLiteral("Flag"), TFieldType::ftBoolean);
        Attributes().AddAttribute(QStringLiteral("Window"), TFieldType::ftInteger);
        TIndexItem *index = Attributes().IndexList().Add();
        index->Name = QStringLiteral("idxFlagsName");
        // The index refers to the attribute object itself, so Name has to be added before it is
        // looked up here.
        index->Attributes().Add(Attributes().AttByName(QStringLiteral("Name")));
    }

private:
    int m_nameSize = 50;
    bool m_nameIsKey = false;
};

// A link row whose columns are all keys.
class TLinkRowMapper : public TRowMapper {
public:
    explicit TLinkRowMapper(TProxyList *list) : TRowMapper(list) { Setup(); }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("LinkRows"));
        // Neither key is auto-increment, so the caller supplies both values. With no other column,
        // an update of such a row has nothing to set.
        Attributes().AddAttribute(QStringLiteral("OwnerIDX"), TFieldType::ftInteger, 0, true);
        Attributes().AddAttribute(QStringLiteral("ItemIDX"), TFieldType::ftInteger, 0, true);
    }
};

// One column of each kind the server stores in its own way.
class TKindsMapper : public TRowMapper {
public:
    explicit TKindsMapper(TProxyList *list) : TRowMapper(list) { Setup(); }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Kinds"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute(QStringLiteral("Stamp"), TFieldType::ftDateTime);
        Attributes().AddAttribute(QStringLiteral("Price"), TFieldType::ftCurrency);
        Attributes().AddAttribute(QStringLiteral("Picture"), TFieldType::ftGraphic);
        Attributes().AddAttribute(QStringLiteral("Note"), TFieldType::ftMemo, 1);
    }
};

// A column type the server has no counterpart for: its CREATE TABLE fails.
class TBrokenMapper : public TRowMapper {
public:
    explicit TBrokenMapper(TProxyList *list) : TRowMapper(list) { Setup(); }
    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Broken"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        // This is the column that makes the table impossible to create. Declaring it raises
        // nothing; the error appears when the table is made on the server.
        Attributes().AddAttribute(QStringLiteral("Cursor"), TFieldType::ftCursor);
    }
};

// A test adds its mappers, calls logOn, chooses a customer database with SetDataPath and then
// writes through db or looks at the server directly with query. Names are unique per process and
// call, so parallel runs do not meet in one database. Calling start again on the same names plays
// a second run of the program on existing data.
class SQLServerInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping returns from SetUp before start, so db stays null and TearDown has to allow for
        // that.
        KV_REQUIRE_TEST_POSTGRES();
        // The user database's name carries the prefix itself, while dataName goes without it
        // because the interface puts "ZVR_" before customer names. The created list holds the full
        // server names of both.
        userName = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User"));
        dataName = UniqueTestDatabase(QStringLiteral("Data"));
        created << userName << QStringLiteral("ZVR_") + dataName;
        start();
    }
    // A new interface and mapper list on the fixture's databases (a new run of the program).
    void start()
    {
        // The list was built on the interface, so it goes first, while the interface still exists.
        // ForgetMappers then makes the interface let go of the mappers just destroyed, before it
        // is destroyed too.
        list.reset();
        if (db)
            db->ForgetMappers();
        db.reset();
        db = std::make_unique<TSQLServerInterface>();
        // Pins today's date, so results do not depend on the day of the run. Counted in days from
        // 30 December 1899, 45400 is 18 April 2024.
        db->SetTodayProvider([] { return 45400.0; });
        db->UserDatabaseName = userName;
        db->DefaultDataPath = dataName;
        db->ChangePathOf = nullptr;
        // Stands in for the log-in dialog: it fills in the test role and returns true, as if the
        // user had confirmed.
        db->LogonToSQLServer = [this](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            ++logins;
            return true;
        };
        list = std::make_unique<TProxyList>(db.get(), false);
        db->MapperList = list.get();
    }
    void TearDown() override
    {
        if (!db)
            return;
        list.reset();
        db->ForgetMappers();
        // A test may end disconnected, so the log-on is tried again before dropping anything.
        // Errors are swallowed: a failed clean-up should not turn a passed test into a failed one,
        // and db is still released below.
        try {
            if (!db->ServerConnection().Connected())
                db->SetUserPath(TestPostgresServer());
            // Names are listed before their databases are made, and some tests drop databases
            // themselves, so a listed name may not exist on the server.
            for (const QString &name : created)
                if (db->ServerConnection().Connected() && db->DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(*db, name);
        } catch (...) {
        }
        db.reset();
    }
    // Builds a mapper on the current list, which takes ownership. The returned reference is good
    // until start or TearDown resets the list, so a test that calls start must add its mappers
    // again.
    template <typename T, typename... Args>
    T &add(Args &&...args)
    {
        auto m = std::make_unique<T>(list.get(), std::forward<Args>(args)...);
        // Taken before the move, because m is null afterwards.
        T &ref = *m;
        list->Add(std::move(m));
        return ref;
    }
    void logOn()
    {
        db->SetUserPath(TestPostgresServer());
        // The interface reports the server as its user path only after a successful log-on. ASSERT
        // leaves just this helper, so the calling test goes on even when it fails.
        ASSERT_EQ(db->GetUserPath(), TestPostgresServer());
    }
    // A plain query on the customer database.
    TPgResult query(const QString &sql, const QVariantList &params = {})
    {
        // Goes past the mappers, so a test sees what the server really holds. The connection is
        // fetched on each call because SetDataPath and start can change which one is open.
        return static_cast<TPgConnection *>(db->GetDatabase())->Exec(sql, params);
    }
    int rows(const QString &table) { return query(QStringLiteral("SELECT count(*) FROM ") + table).Text(0, 0).toInt(); }
    QStringList tablesOf(TPgConnection &c)
    {
        // Sorted by name, so callers can compare against a fixed list.
        const TPgResult r = c.Exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                                  "table_schema = 'public' ORDER BY table_name"));
        QStringList names;
        for (int i = 0; i < r.Rows(); ++i)
            names << r.Text(i, 0);
        return names;
    }
    // Clears the mapper first, so that nothing from an earlier write or read slips into this one.
    // Passing IDX 0 asks for a new key; afterwards the mapper's IDX holds the key of the row that
    // was written, which may differ from the one passed in.
    void write(TRowMapper &m, std::initializer_list<std::pair<QString, QVariant>> values, bool insert)
    {
        m.Attributes().ClearValues();
        for (const auto &[name, value] : values)
            m.Set(name, value);
        ASSERT_TRUE(insert ? db->InsertObject(&m) : db->UpdateObject(&m));
    }

    // The catalogue identity of a function or index; it changes when the object is made anew.
    QString oidOf(const QString &sql, const QString &name) { const TPgResult r = query(sql, {name}); return r.Rows() ? r.Text(0, 0) : QString(); }
    QString functionOid(TProxyObject &m, const QString &suffix)
    {
        // The server-side name is derived from the mapper's function source and the suffix, so it
        // is computed the same way here. An empty result means that the function does not exist at
        // the moment.
        return oidOf(QStringLiteral("SELECT oid FROM pg_proc WHERE proname = $1"), TPgDialect::FunctionKey(FunctionSourceOf(&m), suffix));
    }
    // Expects the server's form of the name, which is table and index in lower case joined by a
    // dot, as in "flags.idxflagsname".
    QString indexOid(const QString &name) { return oidOf(QStringLiteral("SELECT oid FROM pg_class WHERE relname = $1"), name); }

    QString userName, dataName;
    std::unique_ptr<TSQLServerInterface> db;
    std::unique_ptr<TProxyList> list;
    // Full server names, prefix included, that TearDown drops. Add a name before making its
    // database, so that it is also removed when the test stops halfway.
    QStringList created;
    int logins = 0;
};

TEST_F(SQLServerInterfaceTest, LogOnToAnEmptyServerCreatesTheDatabasesAndTablesOnlyWhenLookupIsAllowed)
{
    add<TSampleMapper>(true, true); // a user-database table
    add<TFlagMapper>(50);           // a customer-database table
    // With the lookup off, the log-on itself succeeds but makes no database, and the user
    // database's connection stays closed.
    db->AccessDatabaseLookup = false;
    logOn();
    EXPECT_FALSE(db->DatabaseExists(db->UserDatabaseName));
    EXPECT_FALSE(db->CheckDatabase(db->UserDatabaseName, TDatabaseType::dtUser));
    EXPECT_FALSE(db->DatabaseExists(QStringLiteral("ZVR_") + db->DefaultDataPath));
    EXPECT_FALSE(db->GetUserDatabase()->Connected());

    db->AccessDatabaseLookup = true;
    logOn();
    ASSERT_TRUE(db->DatabaseExists(db->UserDatabaseName));
    ASSERT_TRUE(db->DatabaseExists(QStringLiteral("ZVR_") + db->DefaultDataPath));
    // Each database gets only the tables of its own kind: "rooms" goes to the user database and is
    // absent from the customer database checked below, which has only "flags".
    EXPECT_EQ(tablesOf(*static_cast<TPgConnection *>(db->GetUserDatabase())), QStringList{QStringLiteral("rooms")});
    EXPECT_TRUE(db->GetDataPath().isEmpty()); // the default data set is made, not chosen

    const QString x = UniqueTestDatabase(QStringLiteral("X"));
    created << QStringLiteral("ZVR_") + x;
    // Switching to a customer database that does not exist creates it together with its tables,
    // then makes it the current one.
    db->SetDataPath(x);
    EXPECT_TRUE(db->DatabaseExists(QStringLiteral("ZVR_") + x));
    EXPECT_EQ(db->GetDataPath(), x);
    EXPECT_EQ(tablesOf(*static_cast<TPgConnection *>(db->GetDatabase())), QStringList{QStringLiteral("flags")});
}

TEST_F(SQLServerInterfaceTest, UpdateFunctionInsertsUpdatesAndWritesAGoneRowOnce)
{
    TFlagMapper &m = add<TFlagMapper>(50);
    logOn();
    // An empty name selects the default customer database, the one named by DefaultDataPath.
    db->SetDataPath(QString());
    write(m, {{"IDX", 0}, {"Name", "first"}, {"Flag", true}, {"Window", 3}}, true);
    const int first = m.Get("IDX").toInt();
    EXPECT_GT(first, 0);
    write(m, {{"IDX", 0}, {"Name", "second"}, {"Flag", false}, {"Window", 4}}, true);
    // Keys come from the server's counter, so two inserts in a row get neighbouring numbers.
    EXPECT_EQ(m.Get("IDX").toInt(), first + 1);

    write(m, {{"IDX", first}, {"Name", "renamed"}, {"Flag", false}, {"Window", 5}}, false);
    EXPECT_EQ(m.Get("IDX").toInt(), first);
    // Window is a reserved word in PostgreSQL and has to be quoted, in the lower case in which the
    // column was made. A false Boolean comes back as the text "f".
    const TPgResult r = query(QStringLiteral("SELECT name, flag, \"window\" FROM flags WHERE idx = $1"), {first});
    ASSERT_EQ(r.Rows(), 1);
    EXPECT_EQ(r.Text(0, 0), QStringLiteral("renamed"));
    EXPECT_EQ(r.Text(0, 1), QStringLiteral("f"));
    EXPECT_EQ(r.Text(0, 2), QStringLiteral("5"));
    EXPECT_EQ(rows(QStringLiteral("flags")), 2);

    // The row of the object has gone: one save writes it anew under the key it reports, the next
    // save updates that row.
    query(QStringLiteral("DELETE FROM flags WHERE idx = $1"), {first});
    write(m, {{"IDX", first}, {"Name", "again"}, {"Flag", true}, {"Window", 6}}, false);
    const int written = m.Get("IDX").toInt();
    // The counter has moved on, so the row written anew cannot get its old key back. The count
    // goes from 2 to 1 with the delete and back to 2 with this save.
    EXPECT_NE(written, first);
    EXPECT_EQ(rows(QStringLiteral("flags")), 2);
    // Saves under the key just reported. Had the mapper kept the old key, this save would again
    // find no row and add a third.
    write(m, {{"IDX", written}, {"Name", "again"}, {"Flag", true}, {"Window", 7}}, false);
    EXPECT_EQ(rows(QStringLiteral("flags")), 2);

    // Only the key is left in the mapper, so the values checked next must have come from the
    // server.
    m.Attributes().ClearValues();
    m.Set("IDX", written);
    ASSERT_TRUE(db->InitObject(&m, true));
    EXPECT_EQ(m.Get("Window").toInt(), 7);
    EXPECT_TRUE(m.Get("Flag").toBool());
    EXPECT_TRUE(db->DeleteObject(&m, false));
    // Reading a row that is gone returns false and raises nothing.
    EXPECT_FALSE(db->InitObject(&m, true));
}

TEST_F(SQLServerInterfaceTest, DateTimesMoneyBinaryAndMemoValuesComeBackAsWritten)
{
    TKindsMapper &m = add<TKindsMapper>();
    logOn();
    db->SetDataPath(QString());
    // Date-times count in days, so 123 ms is 0.123 / 86400 of a day. The comparison below allows
    // 0.5 / 86400000, half a millisecond, which means the milliseconds must survive the round
    // trip.
    const double stamp = 45400.5 + 0.123 / 86400; // a day in 2024, noon and 123 ms
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. The backslash and the quote check that binary data is not mangled by text
    // escaping.
    const QByteArray picture("\x00\x01\\x'\xff", 6);
    const QString note = QStringLiteral("line 1\n\rline 2 'quoted' \\ ü");
    m.Attributes().ClearValues();
    m.Set("IDX", 0);
    m.Set("Stamp", stamp);
    m.Set("Price", 1234.5678);
    // The picture is loaded as a stream and does not pass through Set, so its change mark is set
    // separately.
    m.Attributes().AttByName("Picture")->LoadFromStream(picture);
    m.Attributes().AttByName("Picture")->SetValueChange(true);
    m.Set("Note", note);
    ASSERT_TRUE(db->InsertObject(&m));
    const int key = m.Get("IDX").toInt();
    m.Attributes().ClearValues();
    m.Set("IDX", key);
    ASSERT_TRUE(db->InitObject(&m, true));
    EXPECT_NEAR(m.Attributes().AttByName("Stamp")->GetAsDateTime(), stamp, 0.5 / 86400000);
    // All four decimals must come back, as a currency value rounded to two would fail here.
    EXPECT_DOUBLE_EQ(m.Attributes().AttByName("Price")->GetAsFloat(), 1234.5678);
    EXPECT_EQ(m.Attributes().AttByName("Picture")->SaveToStream(), picture);
    EXPECT_EQ(m.Get("Note").toString(), note);
}

TEST_F(SQLServerInterfaceTest, AnAllKeyLinkWrittenTwiceIsOneRow)
{
    TLinkRowMapper &m = add<TLinkRowMapper>();
    logOn();
    db->SetDataPath(QString());
    write(m, {{"OwnerIDX", 7}, {"ItemIDX", 9}}, true);
    // The second write takes the update path. The pair 7 and 9 already exists and there is no
    // other column to change, so it must neither fail nor add a row.
    write(m, {{"OwnerIDX", 7}, {"ItemIDX", 9}}, false);
    EXPECT_EQ(rows(QStringLiteral("linkrows")), 1);
}

TEST_F(SQLServerInterfaceTest, AWiderDeclaredColumnIsAlteredAndTheTablesFunctionsWrittenAgain)
{
    for (const bool ownerKey : {false, true}) {
        SCOPED_TRACE(ownerKey ? "owner-key column" : "plain column");
        start();
        TFlagMapper &narrow = add<TFlagMapper>(50, ownerKey);
        logOn();
        db->SetDataPath(QString());
        write(narrow, {{"IDX", 0}, {"Name", "n"}, {"Flag", true}, {"Window", 1}}, true);
        // Read after the first write, because the function is made when it is first used. These
        // identities are compared with the ones found after the column has changed.
        const QString function = functionOid(narrow, QStringLiteral("_Update"));
        const QString index = indexOid(QStringLiteral("flags.idxflagsname"));
        ASSERT_FALSE(function.isEmpty());

        // The next version of the program declares the column wider.
        start();
        TFlagMapper &wide = add<TFlagMapper>(60, ownerKey);
        logOn();
        db->SetDataPath(QString());
        // Compares the declared columns with the table on the server and widens Name from 50 to
        // 60.
        db->VerifyTable(&wide, nullptr);
        const TPgResult type = query(QStringLiteral("SELECT character_maximum_length FROM information_schema.columns "
                                                    "WHERE table_name = 'flags' AND column_name = 'name'"));
        EXPECT_EQ(type.Text(0, 0), QStringLiteral("60"));
        EXPECT_TRUE(functionOid(wide, QStringLiteral("_Update")).isEmpty()); // dropped, made at next use
        // Sixty characters do not fit the old width, so this insert works only if both the column
        // and the newly made function take the wider value.
        write(wide, {{"IDX", 0}, {"Name", QString(60, QLatin1Char('w'))}, {"Flag", false}, {"Window", 2}}, true);
        EXPECT_NE(functionOid(wide, QStringLiteral("_Update")), function);
        // The owner-key column's index was dropped before the change and made again by the index check.
        const QString indexNow = indexOid(QStringLiteral("flags.idxflagsname"));
        EXPECT_FALSE(indexNow.isEmpty());
        // Only the owner-key pass has to show a new index identity; for a plain column it is
        // enough that the index exists.
        if (ownerKey) {
            EXPECT_NE(indexNow, index);
        }
        // One row from the narrow mapper and one from the wide mapper: changing the column kept
        // the existing data.
        EXPECT_EQ(rows(QStringLiteral("flags")), 2);
        // Both passes share one customer database. Without the drop, the second pass would begin
        // with a column already 60 wide and have nothing to alter.
        query(QStringLiteral("DROP TABLE flags"));
    }
}

TEST_F(SQLServerInterfaceTest, AFailingCreateTableRaisesWithTableAndMapper)
{
    logOn();
    db->SetDataPath(QString());
    // Added after the log-on and the switch, so that neither of them tries to make this table and
    // the error comes from the VerifyTable call below.
    TBrokenMapper &m = add<TBrokenMapper>();
    try {
        db->VerifyTable(&m, nullptr);
        FAIL() << "no error";
    } catch (const EDBError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral(" on Broken in ") + m.ClassName())) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("syntax error"))) << e.Message().toStdString();
    }
    // A failed creation must not mark the mapper as verified, or later calls would take the table
    // as present.
    EXPECT_FALSE(m.GetVerified());
}

TEST_F(SQLServerInterfaceTest, CallerFragmentsTakeQuotedNamesAnyCaseAndNumberedMarkers)
{
    TSampleMapper &m = add<TSampleMapper>();
    logOn();
    db->SetDataPath(QString());
    // "b" goes in before "a", so the sorted result below cannot come from insertion order, and "c"
    // is in another building so that the filter has something to leave out.
    for (const auto &[name, building] : {std::pair{"b", 5}, {"a", 5}, {"c", 6}}) {
        m.Attributes().ClearValues();
        m.Set("IDX", 0);
        m.Set("Name", QString::fromLatin1(name));
        m.Set("BuildingIDX", building);
        m.Set("Size", 1.5);
        m.Set("Active", true);
        ASSERT_TRUE(db->InsertObject(&m));
    }
    TDataBaseTable table;
    // The fragment writes "Rooms" in quotes although the server's table is "rooms", so the names
    // must be adapted before they are sent. The marker :Building takes the one value in the list,
    // 5, which matches rows "a" and "b".
    db->SelectAllWhere(&m, QString(), QStringLiteral("\"Rooms\".BuildingIDX = :Building\r\nOrder by Name, IDX"), &table,
                       {5});
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetField(0, 1).toString(), QStringLiteral("a"));
    EXPECT_EQ(table.GetField(1, 1).toString(), QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(table.GetField(0, 3).toDouble(), 1.5);

    QVariant value;
    TAttributeList criteria;
    criteria.AddAttribute(QStringLiteral("Name"), TFieldType::ftString, 50);
    criteria.GetItem(0)->SetValue(QStringLiteral("C")); // texts match without case
    db->GetValue(&criteria, QStringLiteral("BuildingIDX"), value, &m);
    EXPECT_EQ(value.toInt(), 6);
    criteria.GetItem(0)->SetValue(QStringLiteral("nobody"));
    db->GetValue(&criteria, QStringLiteral("BuildingIDX"), value, &m);
    // When nothing matches, the result is set to -1; the 6 from the call before must not remain.
    EXPECT_EQ(value.toInt(), -1);

    int listed = 0;
    m.OnRow = [&](TSampleMapper &row) { listed += row.Get("BuildingIDX").toInt() == 5; };
    m.Attributes().ClearValues();
    // The value set here is the list's filter. Two of the three rows have building 5, so the
    // callback counts 2, and DeleteList removes the same two and leaves one.
    m.Set("BuildingIDX", 5);
    EXPECT_TRUE(db->InitList(&m));
    EXPECT_EQ(listed, 2);
    db->DeleteList(&m);
    EXPECT_EQ(rows(QStringLiteral("rooms")), 1);
}

TEST_F(SQLServerInterfaceTest, TypedDatabaseNamesAreCreatedListedRenamedAndDropped)
{
    logOn();
    const QString base = UniqueTestDatabase(QStringLiteral("N"));
    // These names hold quotes, a bracket and a semicolon, which would break any statement that
    // pasted them in unquoted. Each must come back from the server exactly as typed.
    const QString odd = base + QStringLiteral(" a\"b]c'd;e");
    const QString renamed = base + QStringLiteral(" r'\"]; x");
    created << QStringLiteral("ZVR_") + odd << QStringLiteral("ZVR_") + renamed;
    TSQLSelector::NewDatabase(*db, odd);
    QStringList names = TSQLSelector::GetDatabases(*db, true);
    // An entry is the name, a semicolon and the creation time. The name has a semicolon of its
    // own, so the entry is matched on the whole name; cutting at the first semicolon would split
    // the name.
    const auto entry = std::find_if(names.begin(), names.end(), [&](const QString &n) { return n.startsWith(odd + ';'); });
    ASSERT_NE(entry, names.end());
    EXPECT_TRUE(TSQLSelector::CreatedOf(QStringLiteral("Created ") + entry->mid(odd.size() + 1)).isValid());

    TSQLSelector::Rename(*db, odd, renamed);
    names = TSQLSelector::GetDatabases(*db, false);
    EXPECT_TRUE(names.contains(renamed));
    EXPECT_FALSE(names.contains(odd));
    TSQLSelector::DeleteDatabase(*db, renamed);
    EXPECT_FALSE(TSQLSelector::GetDatabases(*db, false).contains(renamed));

    // 60 bytes with the prefix are past the server's limit of 63: refused before any statement.
    const QString tooLong(60, QLatin1Char('L'));
    // "ZVR_" and 60 letters make 64 bytes, one more than the limit.
    EXPECT_THROW(TSQLSelector::NewDatabase(*db, tooLong), Exception);
    EXPECT_THROW(TSQLSelector::CheckedDatabaseName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), Exception);
    // PostgreSQL cuts longer identifiers to 63 bytes. Here that would be the prefix and 59
    // letters, so this shows that no database was made under a shortened name.
    EXPECT_FALSE(db->DatabaseExists(QStringLiteral("ZVR_") + tooLong.left(59)));
}

TEST_F(SQLServerInterfaceTest, VerifyingACompoundMakesTheMissingTablesOfItsDatabaseAndTheUserDatabase)
{
    add<TSampleMapper>(true, true); // "rooms" in the user database
    TFlagMapper &flags = add<TFlagMapper>(50);
    logOn();
    db->SetDataPath(QString());
    const QString other = UniqueTestDatabase(QStringLiteral("V"));
    created << QStringLiteral("ZVR_") + other;
    TSQLSelector::NewDatabase(*db, other);
    // Marks the flags mapper as verified for the open database, which the last checks expect to
    // find unchanged.
    db->VerifyTable(&flags, nullptr);
    // A later program version declares one more table; the user database lost one of its tables.
    TLinkRowMapper &links = add<TLinkRowMapper>();
    auto &user = *static_cast<TPgConnection *>(db->GetUserDatabase());
    user.Exec(QStringLiteral("DROP TABLE rooms"));

    int steps = 0;
    // The compound is "server/database". Two mappers were known when the database was made and a
    // third was added since, so it lacks "linkrows", while the user database lacks the dropped
    // "rooms".
    TSQLSelector::VerifyDatabase(*db, TestPostgresServer() + QLatin1Char('/') + other,
                                 [&](TDataInterface *) { ++steps; });
    EXPECT_EQ(steps, 2 * 3); // every mapper, once per database
    // Uses a connection of its own, because the interface still has the default customer database
    // open.
    TPgConnection check(QStringLiteral("check"));
    check.Open(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()), QStringLiteral("ZVR_") + other);
    EXPECT_EQ(tablesOf(check), (QStringList{QStringLiteral("flags"), QStringLiteral("linkrows")}));
    EXPECT_EQ(tablesOf(user), QStringList{QStringLiteral("rooms")});
    // The open customer database was not touched, and the mappers' state is theirs as before.
    EXPECT_EQ(tablesOf(*static_cast<TPgConnection *>(db->GetDatabase())), QStringList{QStringLiteral("flags")});
    EXPECT_TRUE(flags.GetVerified());
    // The link table was made only in the other database. If that left the mapper marked as
    // verified, the open database would never get the table.
    EXPECT_FALSE(links.GetVerified());
}

TEST_F(SQLServerInterfaceTest, CustomersAreTheTopLevelsOfTheCompoundsDatabase)
{
    logOn();
    const QString other = UniqueTestDatabase(QStringLiteral("C")) + QStringLiteral(" o'k");
    created << QStringLiteral("ZVR_") + other;
    TSQLSelector::NewDatabase(*db, other);
    TPgConnection c(QStringLiteral("fill"));
    c.Open(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()), QStringLiteral("ZVR_") + other);
    // Made by hand because no mapper in the list declares this table.
    c.Exec(QStringLiteral("CREATE TABLE levels (idx integer, userindex varchar(20), name varchar(50), previous integer)"));
    // Rows with 0 in previous are the top level. "Main building" points to row 1 and is left out,
    // and "Office; Park" shows that a name may itself contain the separator used in the result.
    c.Exec(QStringLiteral("INSERT INTO levels VALUES (1, 'C1', 'Cleaning Ltd', 0), (2, 'B1', 'Main building', 1), "
                          "(3, 'C2', 'Office; Park', 0)"));
    const QStringList expected{QStringLiteral("C1;Cleaning Ltd"), QStringLiteral("C2;Office; Park")};
    QStringList customers = TSQLSelector::GetCustomers(*db, TestPostgresServer() + QLatin1Char('/') + other);
    customers.sort();
    EXPECT_EQ(customers, expected);
    customers = TSQLSelector::GetCustomers(*db, other); // no server part: the interface's server
    customers.sort();
    EXPECT_EQ(customers, expected);
    // A database that is not there raises an error, so it cannot be mistaken for one without
    // customers.
    EXPECT_THROW(TSQLSelector::GetCustomers(*db, UniqueTestDatabase(QStringLiteral("missing"))), EDBError);
}

TEST_F(SQLServerInterfaceTest, InformationRecordsAndVersionStampsLiveInEachDatabasesSettingsRow)
{
    TSettingsFactory::SetConnectionTypeProvider([] { return TConnectionType::ctSQLServer; });
    // The proxy list and the settings factory are shared by the whole process. The guard runs when
    // the test body ends, also after a failed ASSERT, and so before TearDown destroys the list
    // that the process still points to.
    const auto reset = OnScopeExit([] {
        SetProcessProxyList(nullptr);
        TSettingsFactory::Clear();
        TSettingsFactory::SetConnectionTypeProvider({});
    });
    // The settings tables, reached through the facade as the collector installs its mapper list there.
    const auto withSettingsTables = [this] {
        add<TUserSettingsProxy>();
        add<TDataSettingsProxy>();
        SetProcessProxyList(list.get());
    };
    // Fetched on each call, because clearing the factory or starting a new run replaces the
    // settings objects; a pointer kept across that would be stale.
    const auto userRecord = [] { return dynamic_cast<TSystemSettings &>(*TSettingsFactory::GetSystem()).GetUserDataInfo(); };
    const auto dataRecord = [] { return dynamic_cast<TDataSettings &>(*TSettingsFactory::GetData()).GetDataInfo(); };
    // Copies the record into plain strings, so it can be compared after the record itself is gone.
    // Index 0 is the name, 6 the version stamp and 7 the identifier.
    const auto fields = [](const TDBInfoSettings *r) {
        return QStringList{r->Name, r->Author, r->ModifyUser, r->OriginalLocation, r->CreateDate, r->CreateTime,
                           r->DatabaseVersion, QString::number(r->DatabaseID)};
    };
    // Must come before logOn, so that the settings tables are made along with the databases and
    // can take their records.
    withSettingsTables();
    // The user number 7 appears as text in Author and ModifyUser. The later run does not set it
    // again, so finding it there shows that the record was read and not written anew.
    db->ActiveUserID = [] { return 7; };
    logOn(); // makes the user database and the default customer database
    db->SetDataPath(QString());
    const TDBInfoSettings *user = userRecord();
    EXPECT_EQ(user->Name, userName);
    EXPECT_EQ(user->Author, QStringLiteral("7"));
    EXPECT_EQ(user->ModifyUser, QStringLiteral("7"));
    EXPECT_FALSE(user->CreateDate.isEmpty());
    EXPECT_EQ(user->DatabaseVersion, TFileVersionInfo::ProgramVersionText());
    EXPECT_NE(user->DatabaseID, 0);
    const QStringList userFields = fields(user);
    const QStringList dataFields = fields(dataRecord());
    EXPECT_EQ(dataFields[0], QStringLiteral("ZVR_") + dataName);
    EXPECT_EQ(dataFields[6], TFileVersionInfo::ProgramVersionText());
    EXPECT_NE(dataFields[7], QStringLiteral("0"));

    // A database made from the selector leaves the open one's record as it was.
    const QString other = UniqueTestDatabase(QStringLiteral("R"));
    created << QStringLiteral("ZVR_") + other;
    TSQLSelector::NewDatabase(*db, other);
    EXPECT_EQ(fields(dataRecord()), dataFields);
    // A customer database made on the switch gets a record and an identifier of its own, in its own row.
    const QString made = UniqueTestDatabase(QStringLiteral("M"));
    created << QStringLiteral("ZVR_") + made;
    db->SetDataPath(made);
    EXPECT_EQ(dataRecord()->Name, QStringLiteral("ZVR_") + made);
    const int madeID = dataRecord()->DatabaseID;
    EXPECT_NE(QString::number(madeID), dataFields[7]);
    // Going back must show the first database's record again, with its own name and identifier and
    // not those of the database just left.
    db->SetDataPath(QString());
    EXPECT_EQ(fields(dataRecord()), dataFields);

    // A new run of the program reads both records back; the stamped customer database needs no verification.
    SetProcessProxyList(nullptr);
    start();
    withSettingsTables();
    // Drops the settings kept in memory, so the records compared below have to come from the
    // server.
    TSettingsFactory::Clear();
    logOn();
    db->SetDataPath(QString());
    EXPECT_EQ(fields(userRecord()), userFields);
    EXPECT_EQ(fields(dataRecord()), dataFields);
    EXPECT_TRUE(db->VersionVerify(list.get(), TDatabaseType::dtData));
    db->SetDataPath(made);
    EXPECT_EQ(dataRecord()->DatabaseID, madeID);

    // No stamp: verified, then stamped; a later program's database is refused; an older one accepted.
    db->SetDataPath(QString());
    TDBInfoSettings *customer = dataRecord();
    // Changes only the record in memory, which is what VersionVerify looks at. False means that
    // the tables still have to be verified, true that they can be used as they are.
    customer->DatabaseVersion.clear();
    EXPECT_FALSE(db->VersionVerify(list.get(), TDatabaseType::dtData));
    customer->DatabaseVersion = QStringLiteral("1.0.0.0");
    EXPECT_TRUE(db->VersionVerify(list.get(), TDatabaseType::dtData));
    customer->DatabaseVersion = QStringLiteral("999.0.0.0");
    EXPECT_THROW(db->VersionVerify(list.get(), TDatabaseType::dtData), EVersionToHigh);
    userRecord()->DatabaseVersion.clear();
    // Verifying the user database must also put the program's version back into the stamp just
    // cleared.
    db->VerifyDatabase(list.get(), TDatabaseType::dtUser, {}, nullptr);
    EXPECT_EQ(userRecord()->DatabaseVersion, TFileVersionInfo::ProgramVersionText());
}

TEST_F(SQLServerInterfaceTest, APasswordWithSeparatorsLogsIn)
{
    // The test role's password holds ";" and "=": it reaches the server as one keyword value.
    const QString password = TestPostgresLogin().Password;
    // The test proves nothing with a plain password, so it first makes sure that the role's
    // password holds both separators.
    ASSERT_TRUE(password.contains(QLatin1Char(';')) && password.contains(QLatin1Char('=')));
    logOn();
    EXPECT_TRUE(db->ServerConnection().Connected());

    db->LogonToSQLServer = [](const QString &, TPgLogin &login) {
        login = TestPostgresLogin();
        // The callback still returns true, so the refusal comes from the server and not from a
        // cancelled dialog. The failed log-on must also clear the path and connection left by the
        // successful one.
        login.Password += QStringLiteral("wrong");
        return true;
    };
    db->SetUserPath(TestPostgresServer());
    EXPECT_TRUE(db->GetUserPath().isEmpty());
    EXPECT_FALSE(db->ServerConnection().Connected());
}

// Keeps the folder passed to LogIn and ignores everything else. The string belongs to the test
// body, and the interface may hold this manager until TearDown, when that string is gone, so no
// other method may write through the pointer.
class TRecordingChangeManager : public IChangeManager {
public:
    explicit TRecordingChangeManager(QString *folder) : m_folder(folder) {}
    void LogIn(int, int, const QString &userFolder) override { *m_folder = userFolder; }
    void LogOut() override {}
    void Notify(int, const QString &, TUpdateType) override {}
    void SetInterval(int) override {}
    bool GetPaused() const override { return false; }

private:
    QString *m_folder;
};

TEST_F(SQLServerInterfaceTest, ChangePathScriptsNamesTheServiceAndMakesNoFolder)
{
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // A relative "Scripts" folder would appear in the current directory, so the test moves to an
    // empty one where its absence can be checked.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    QString changePath;
    QString loggedIn;
    // Captures the variable by reference, so each round of the loop gets the path it has just set.
    db->ChangePathOf = [&](const QString &) { return changePath; };
    db->ChangeManagerFactory = [&](const QString &, const TOnRemoteChange &) {
        return std::make_unique<TRecordingChangeManager>(&loggedIn);
    };
    logOn();
    // The bare word "Scripts" is passed on unchanged as a name and makes no folder. The full path
    // is passed on unchanged too, but its folder is created, including the missing parent
    // "changes".
    for (const QString &path : {QStringLiteral("Scripts"), work.filePath(QStringLiteral("changes/shared"))}) {
        changePath = path;
        db->SetMaxUsers(2);
        db->LogOn(QString());
        EXPECT_EQ(loggedIn, path);
        EXPECT_EQ(db->GetMaxUsers(), 2);
    }
    EXPECT_FALSE(QDir(work.filePath(QStringLiteral("Scripts"))).exists());
    EXPECT_TRUE(QDir(work.filePath(QStringLiteral("changes/shared"))).exists());
    // Moves out of the temporary directory before it is removed at the end of the test.
    QDir::setCurrent(previous);
}

// The driver reads the server's texts of numbers and timestamps without a general parser; every
// form the server may print must give what the general reading gives.
TEST(PgResultValueTest, ServerTextsOfNumbersAndTimestampsReadAsTheirValues)
{
    KV_REQUIRE_TEST_POSTGRES();
    TPgConnection c(QStringLiteral("values"));
    // Every case only selects a constant, so the server's standing "postgres" database will do and
    // nothing has to be created or dropped.
    c.Open(TSQLSelector::LoginFor(TestPostgresServer(), TestPostgresLogin()), QStringLiteral("postgres"));
    struct TCase {
        // Sql is the expression the server evaluates and prints, Type is the type its text is then
        // read as. Expected is always a double; for a timestamp it is the number of days since 30
        // December 1899.
        const char *Sql;
        TFieldType Type;
        double Expected;
    };
    // Fractions of a second are read by place and cut, not rounded: ".12" is 120 ms, and 59.9999
    // seconds stay at 999 ms instead of moving to the next day. Infinity has no date value and
    // reads as 0. For 29 December 1899 at 06:00, the day is -1 and the quarter day is counted away
    // from zero, giving -1.25.
    const TCase cases[] = {
        {"'2024-04-17 12:00:00'::timestamp", TFieldType::ftDateTime, EncodeDateTime(2024, 4, 17, 12, 0, 0, 0)},
        {"'2024-04-17 12:00:00.123'::timestamp", TFieldType::ftDateTime, EncodeDateTime(2024, 4, 17, 12, 0, 0, 123)},
        {"'2024-04-17 12:00:00.12'::timestamp", TFieldType::ftDateTime, EncodeDateTime(2024, 4, 17, 12, 0, 0, 120)},
        {"'2024-04-17 23:59:59.9999'::timestamp", TFieldType::ftDateTime, EncodeDateTime(2024, 4, 17, 23, 59, 59, 999)},
        {"'1899-12-30 00:00:00'::timestamp", TFieldType::ftDateTime, 0},
        {"'1899-12-29 06:00:00'::timestamp", TFieldType::ftDateTime, -1.25}, // before the epoch the time counts down
        {"'0001-01-01 00:00:00.5'::timestamp", TFieldType::ftDateTime, EncodeDateTime(1, 1, 1, 0, 0, 0, 500)},
        {"'infinity'::timestamp", TFieldType::ftDateTime, 0},
        {"-42", TFieldType::ftInteger, -42},
        {"9000000000::bigint", TFieldType::ftLargeint, 9000000000.0},
        {"'+7'::text", TFieldType::ftInteger, 7}, // not the server's own form: read as before
        {"-0.25::float8", TFieldType::ftFloat, -0.25},
        {"1e300::float8", TFieldType::ftFloat, 1e300},
        {"1234.5678::numeric", TFieldType::ftCurrency, 1234.5678},
    };
    for (const TCase &t : cases) {
        SCOPED_TRACE(t.Sql);
        const TPgResult r = c.Exec(QStringLiteral("SELECT ") + QLatin1String(t.Sql));
        EXPECT_DOUBLE_EQ(r.Value(0, 0, t.Type).toDouble(), t.Expected);
    }
}

} // namespace
