/*
 * Gives mapper tests a store on a PostgreSQL server with the same interface as the SQLite one, and
 * picks between the two by a test parameter. Open chooses two new database names and logs on,
 * Reopen starts a new session on the same two, and the destructor drops every database whose name
 * Open recorded. The query helpers take SQL fragments with ? parameters, and all of them pass
 * through exec, which converts the text for the server before running it on the customer or the
 * user connection. A test fixture makes its store with MakeMapperStore and has to call
 * KV_SKIP_WITHOUT_SERVER in SetUp, because the store may be the SQLite one when no server is
 * available.
 */
#pragma once
// The table mappers' test database on the test PostgreSQL server, and the choice of flavour for
// tests that run on both.

#include "persistence/data/PgDialect.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/PgTestServer.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/core/ProcessVariables.h"

#include <gtest/gtest.h>

namespace kv::test {

// The same on the test PostgreSQL server: a user and a customer database of their own, dropped at
// the end. The log-on makes both with every table. TInterface may be a descendant of the server
// interface that watches the statements.
template <typename TInterface = TSQLServerInterface> class TPgMapperDatabaseOn : public TMapperStore {
public:
    TPgMapperDatabaseOn()
    {
        // The reset comes before the registrations and the connection type, which set up the state
        // this store works with.
        ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        RegisterTableMappers();
        CurrConnectionType = TConnectionType::ctSQLServer;
        // Must come before Open(), whose log-on gets its login from the callback set here.
        configure();
        Open();
    }
    ~TPgMapperDatabaseOn() override
    {
        Close();
        Data.ForgetMappers();
        // Dropping the databases is done as far as possible: an exception that left a destructor
        // would end the whole test program, so a failure here is swallowed.
        try {
            // Deleting needs a connection, so one is made again if Close() or the test has ended
            // it. That attempt may fail too, which is why the loop asks for the connection again
            // before each name.
            if (!Data.ServerConnection().Connected())
                Data.SetUserPath(TestPostgresServer());
            for (const QString &name : m_databases)
                if (Data.ServerConnection().Connected() && Data.DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(Data, name);
        } catch (...) {
        }
        TProxyList::SetMapperFactory(nullptr);
        ResetProcessState();
    }
    TPgMapperDatabaseOn(const TPgMapperDatabaseOn &) = delete;
    TPgMapperDatabaseOn &operator=(const TPgMapperDatabaseOn &) = delete;

    void Open() override
    {
        Data.ForgetMappers(); // the mappers of a list before were freed with it
        // The user database is named in full, while DefaultDataPath goes without the prefix that
        // its database has on the server. A path of Data_7 therefore stands in the list below as
        // ZVR_Data_7.
        Data.UserDatabaseName = QStringLiteral("ZVR_") + UniqueTestDatabase(QStringLiteral("User"));
        Data.DefaultDataPath = UniqueTestDatabase(QStringLiteral("Data"));
        // Names are added and never replaced, so a test that closes and opens again has all four
        // of its databases dropped at the end.
        m_databases << Data.UserDatabaseName << QStringLiteral("ZVR_") + Data.DefaultDataPath;
        connect();
    }
    void Reopen() override
    {
        Close();
        Data.ForgetMappers();
        // These are copies, because the interface that holds the names is destroyed on the next
        // line.
        const QString user = Data.UserDatabaseName, data = Data.DefaultDataPath;
        m_session.reset(); // ends the server session
        m_session.emplace();
        // The new interface knows nothing of the old one's settings, so the log-on callback and
        // both names are set again before connecting. With the same names, connect() finds the
        // data written before.
        configure();
        Data.UserDatabaseName = user;
        Data.DefaultDataPath = data;
        connect();
    }
    int Count(const QString &Table, const QString &Where = {}, const QVariantList &Params = {}) override
    {
        return count(customer(), Table, Where, Params);
    }
    QVariant Value(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        return value(customer(), Table, Column, Where, Params);
    }
    int UserCount(const QString &Table, const QString &Where = {}, const QVariantList &Params = {}) override
    {
        return count(user(), Table, Where, Params);
    }
    QVariant UserValue(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        return value(user(), Table, Column, Where, Params);
    }
    QByteArray Blob(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        const TPgResult r = exec(customer(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(Column, Table, Where), Params);
        // No row gives an empty array, the same as an empty blob; a test that must tell them apart
        // also has to count the rows.
        return r.Rows() > 0 ? r.Value(0, 0, TFieldType::ftBlob).toByteArray() : QByteArray();
    }
    QByteArray UserBlob(const QString &Table, const QString &Column, const QString &Where, const QVariantList &Params) override
    {
        const TPgResult r = exec(user(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(Column, Table, Where), Params);
        return r.Rows() > 0 ? r.Value(0, 0, TFieldType::ftBlob).toByteArray() : QByteArray();
    }
    // Gives the first matching row as texts, or an empty map if there is none. The column names
    // are in lower case, so callers must look them up that way, and "<null>" keeps a NULL apart
    // from an empty text.
    std::map<QString, QString> Row(const QString &Table, const QString &Where, const QVariantList &Params) override
    {
        std::map<QString, QString> row;
        const TPgResult r = exec(customer(), QStringLiteral("SELECT * FROM \"%1\" WHERE %2").arg(Table, Where), Params);
        if (r.Rows() > 0)
            for (int c = 0; c < r.Columns(); ++c)
                row[r.ColumnName(c).toLower()] = r.IsNull(0, c) ? QStringLiteral("<null>") : r.Text(0, c);
        return row;
    }
    void Execute(const QString &Sql, const QVariantList &Params = {}) override { exec(customer(), Sql, Params); }
    std::vector<TStoredColumn> Columns(const QString &Table) override
    {
        // Reads name, type and primary key flag of each column from the catalog, in declared
        // order. The table name is a parameter here, which the conversion of the SQL text does not
        // touch, so it is put in lower case by hand.
        const TPgResult r = exec(
            customer(),
            QStringLiteral("SELECT c.column_name, c.data_type, CASE WHEN EXISTS (SELECT 1 FROM "
                           "information_schema.table_constraints t JOIN information_schema.key_column_usage k ON "
                           "k.constraint_schema = t.constraint_schema AND k.constraint_name = t.constraint_name WHERE "
                           "t.table_schema = 'public' AND t.table_name = c.table_name AND t.constraint_type = 'PRIMARY KEY' "
                           "AND k.column_name = c.column_name) THEN 1 ELSE 0 END FROM information_schema.columns c WHERE "
                           "c.table_schema = 'public' AND c.table_name = ? ORDER BY c.ordinal_position"),
            {Table.toLower()});
        std::vector<TStoredColumn> columns;
        for (int i = 0; i < r.Rows(); ++i)
            columns.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2) == QLatin1String("1")});
        return columns;
    }
    void UserExecute(const QString &Sql, const QVariantList &Params = {}) override { exec(user(), Sql, Params); }

    QTemporaryDir Root;
    // Must follow Root, whose path it uses, and stand before the session, so that the variable is
    // set when the interface is built and until after it is destroyed.
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};

private:
    // The session's data interface; Reopen replaces it in place, so Data names the new one.
    std::optional<TInterface> m_session{std::in_place};

public:
    // Bound once, to the storage inside the optional, so it must be declared after m_session.
    // Between reset and emplace in Reopen it names no live object.
    TInterface &Data = *m_session;

private:
    // The log-on of the test server, without asking for a path.
    void configure()
    {
        Data.ChangePathOf = nullptr;
        // Ignores the path asked for and gives the test login; true tells the caller that a login
        // was supplied.
        Data.LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login = TestPostgresLogin();
            return true;
        };
        Data.AccessDatabaseLookup = true;
    }
    // Logs on to the server's databases named in Data with a new mapper list.
    void connect()
    {
        // The list is handed to Data before the paths are set, since setting them logs on and
        // makes the databases with their tables.
        List = std::make_unique<TProxyList>(&Data, false);
        Data.MapperList = List.get();
        Data.SetUserPath(TestPostgresServer());
        Data.SetDataPath(QString());
        SetProcessProxyList(List.get());
    }
    // Asks Data at each call, so it follows a Reopen; a reference kept from before one must not be
    // used. The cast relies on the server connection type set in the constructor.
    TPgConnection &customer() { return static_cast<TPgConnection &>(*Data.GetDatabase()); }
    TPgConnection &user() { return static_cast<TPgConnection &>(*Data.GetUserDatabase()); }
    static TPgResult exec(TPgConnection &C, const QString &Sql, const QVariantList &Params)
    {
        return C.Exec(TPgDialect::ConvertFragment(Sql), Params);
    }
    static int count(TPgConnection &C, const QString &Table, const QString &Where, const QVariantList &Params)
    {
        // Both arguments go into one arg() call, which replaces them in a single pass, so a %1
        // inside Where, as in LIKE '%1', is left as it is. COUNT(*) gives one row even for an
        // empty table, so row 0 can be read unchecked.
        return exec(C, QStringLiteral("SELECT COUNT(*) FROM \"%1\"%2")
                        .arg(Table, Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where),
                    Params)
            .Text(0, 0)
            .toInt();
    }
    // Gives the first matching row's value as text, with the column's type fetched beside it to
    // recognise booleans. The outcomes stay distinct: an invalid QVariant for no row, a null one
    // of type QString for NULL, and "1" or "0" for the server's t or f.
    static QVariant value(TPgConnection &C, const QString &Table, const QString &Column, const QString &Where,
                          const QVariantList &Params)
    {
        const TPgResult r = exec(C, QStringLiteral("SELECT \"%1\", pg_typeof(\"%1\")::text FROM \"%2\" WHERE %3")
                                     .arg(Column, Table, Where),
                                 Params);
        if (r.Rows() == 0)
            return {};
        if (r.IsNull(0, 0))
            return QVariant(QMetaType::fromType<QString>());
        // Booleans as the file database gives them.
        if (r.Text(0, 1) == QLatin1String("boolean"))
            return QVariant(r.Text(0, 0) == QLatin1String("t") ? QStringLiteral("1") : QStringLiteral("0"));
        return QVariant(r.Text(0, 0));
    }

    QStringList m_databases;
};

using TPgMapperDatabase = TPgMapperDatabaseOn<>;

enum class TStoreFlavour { sqlite, postgres };

// The store of a flavour. Without a test server the server flavour gets the SQLite store, so that a
// fixture can be built; SkipWithoutServer then skips the test.
inline std::unique_ptr<TMapperStore> MakeMapperStore(TStoreFlavour Flavour)
{
    // Asks for the server's availability as the skip macro does, so a fixture that got the SQLite
    // store in place of the server's is also one whose test is skipped.
    if (Flavour == TStoreFlavour::postgres && TestPostgresAvailable())
        return std::make_unique<TPgMapperDatabase>();
    return std::make_unique<TMapperDatabase>();
}

// True (and the test reported as skipped, or failed under CI) when the flavour cannot run here.
#define KV_SKIP_WITHOUT_SERVER(Flavour)                                                                      \
    do {                                                                                                     \
        if ((Flavour) == ::kv::test::TStoreFlavour::postgres && !::kv::test::TestPostgresAvailable()) {       \
            ::kv::test::ReportMissingTestPostgres();                                                         \
            GTEST_SKIP() << "no test PostgreSQL server (KALVORA_PG_HOST)";                                   \
        }                                                                                                    \
    } while (false)

// Names the parameter in the test's full name, where gtest allows only letters, digits and
// underscores, and each flavour needs a name of its own.
inline std::string StoreFlavourName(const testing::TestParamInfo<TStoreFlavour> &Info)
{
    return Info.param == TStoreFlavour::sqlite ? "SQLite" : "PostgreSQL";
}

} // namespace kv::test
