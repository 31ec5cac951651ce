// The server back end against the test PostgreSQL server (./kalvora.sh test starts one; run the
// benchmark with its KALVORA_PG_* values): 100,000 rows through the list function into objects
// against a bare libpq loop over the same rows, and verifying an up-to-date database pair against
// one bare read of its catalogue.

#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/tests/SampleMapper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

using namespace kv;
using namespace kv::test;

namespace {

constexpr int kRows = 100000;

struct Room {
    int IDX;
    QString Name;
    int BuildingIDX;
    double Size;
};

// Without KALVORA_PG_HOST the constructor returns early: db stays null and ready false. Each
// benchmark therefore tests ready before it touches db, and the destructor tests db.
struct PgFixture {
    QTemporaryDir root;
    std::unique_ptr<TSQLServerInterface> db;
    std::unique_ptr<TProxyList> list;
    TSampleMapper *rooms = nullptr;
    bool ready = false;

    PgFixture()
    {
        if (!qEnvironmentVariableIsSet("KALVORA_PG_HOST"))
            return;
        qputenv("KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog"))));
        // The process id keeps runs on one server apart: process 4711 uses ZVR_B4711_User and
        // ZVR_B4711_Data. DefaultDataPath holds the second name without its ZVR_ prefix, which is
        // why the destructor and the bare loop put it in front.
        const QString tag = QStringLiteral("B%1").arg(QCoreApplication::applicationPid());
        db = std::make_unique<TSQLServerInterface>();
        db->UserDatabaseName = QStringLiteral("ZVR_") + tag + QStringLiteral("_User");
        db->DefaultDataPath = tag + QStringLiteral("_Data");
        db->ChangePathOf = nullptr;
        db->LogonToSQLServer = [](const QString &, TPgLogin &login) {
            login.User = qEnvironmentVariable("KALVORA_PG_USER");
            login.Password = qEnvironmentVariable("KALVORA_PG_PASSWORD");
            return true;
        };
        list = std::make_unique<TProxyList>(db.get(), false);
        db->MapperList = list.get();
        auto user = std::make_unique<TSampleMapper>(list.get(), true, true);
        auto data = std::make_unique<TSampleMapper>(list.get());
        // The list owns the mapper after Add, so this raw pointer is valid only as long as the
        // list.
        rooms = data.get();
        list->Add(std::move(user));
        list->Add(std::move(data));
        db->SetUserPath(qEnvironmentVariable("KALVORA_PG_HOST") + QLatin1Char(':') + qEnvironmentVariable("KALVORA_PG_PORT"));
        db->SetDataPath(QString());
        db->VerifyTable(rooms, nullptr);
        // A single statement lets the server make the rows itself, without a round trip for each.
        // The series runs from 1 to 100,000, so the last row is "Room 100000" with size 50000.
        static_cast<TPgConnection &>(*db->GetDatabase())
            .Exec(QStringLiteral("INSERT INTO rooms (name, buildingidx, size, active) SELECT 'Room ' || i, 1, i * 0.5, true "
                                 "FROM generate_series(1, %1) AS i").arg(kRows));
        // Both loops read with the statistics of the filled table (else the first plans see an empty one).
        static_cast<TPgConnection &>(*db->GetDatabase()).Exec(QStringLiteral("ANALYZE rooms"));
        // Set last, so that it stands for a filled and analysed table.
        ready = true;
    }
    ~PgFixture()
    {
        if (!db)
            return;
        // The mappers go with their list, to which db->MapperList still points; ForgetMappers
        // follows before db is used to drop the databases.
        list.reset();
        db->ForgetMappers();
        // A destructor is noexcept by default, so an exception leaving it would end the process; a
        // failed clean-up is swallowed instead.
        try {
            for (const QString &name : {db->UserDatabaseName, QStringLiteral("ZVR_") + db->DefaultDataPath})
                if (db->ServerConnection().Connected() && db->DatabaseExists(name))
                    TSQLSelector::DeleteDatabase(*db, name);
        } catch (...) {
        }
    }
};

// The static is destroyed at normal program exit, and that is when the two databases are dropped.
PgFixture &fixture()
{
    static PgFixture f;
    return f;
}

void BM_PgListFunctionIntoObjects(benchmark::State &state)
{
    PgFixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    for (auto _ : state) {
        std::vector<Room> rooms;
        rooms.reserve(kRows);
        // Looked up once per pass, outside the row callback, so that the cost per row is reading
        // and converting values only.
        TAttributeList &a = f.rooms->Attributes();
        TCustomAttribute *idx = a.AttByName(QStringLiteral("IDX"));
        TCustomAttribute *name = a.AttByName(QStringLiteral("Name"));
        TCustomAttribute *building = a.AttByName(QStringLiteral("BuildingIDX"));
        TCustomAttribute *size = a.AttByName(QStringLiteral("Size"));
        f.rooms->OnRow = [&](TSampleMapper &) {
            rooms.push_back({idx->GetAsInteger(), name->GetAsString(), building->GetAsInteger(), size->GetAsFloat()});
        };
        // Values of the last row read in the previous pass are still in the attributes; clearing
        // them leaves building 1 as the only value set.
        a.ClearValues();
        f.rooms->Set(QStringLiteral("BuildingIDX"), 1);
        f.db->InitList(f.rooms);
        benchmark::DoNotOptimize(rooms.data());
        // A short read would look fast, so a wrong row count marks the run as an error.
        if (rooms.size() != size_t(kRows))
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_PgBareLibpqLoop(benchmark::State &state)
{
    PgFixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    const QString host = qEnvironmentVariable("KALVORA_PG_HOST"), port = qEnvironmentVariable("KALVORA_PG_PORT");
    // The byte arrays are named variables because the values array below keeps only pointers into
    // them; temporaries would be gone before the connect call.
    const QByteArray h = host.toUtf8(), p = port.toUtf8(), u = qgetenv("KALVORA_PG_USER"), pw = qgetenv("KALVORA_PG_PASSWORD"),
                     d = (QStringLiteral("ZVR_") + f.db->DefaultDataPath).toUtf8();
    // libpq reads both arrays in step up to the null keyword, so the entries must stay in the same
    // order and the final nullptr must remain.
    const char *keys[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char *values[] = {h.constData(), p.constData(), u.constData(), pw.constData(), d.constData(), nullptr};
    // A connection of its own, opened before the timed loop, so connecting is not part of the
    // result.
    PGconn *conn = PQconnectdbParams(keys, values, 0);
    for (auto _ : state) {
        std::vector<Room> rooms;
        rooms.reserve(kRows);
        const char *param = "1";
        // The last 0 asks for text results, which is why the numbers go through atoi and strtod.
        // The null type list leaves it to the server to infer the type of $1 from buildingidx. The
        // whole result is in memory when the call returns.
        PGresult *r = PQexecParams(conn, "SELECT * FROM rooms WHERE buildingidx = $1 ORDER BY buildingidx, name, idx", 1,
                                   nullptr, &param, nullptr, nullptr, 0);
        const int n = PQntuples(r);
        for (int i = 0; i < n; ++i)
            rooms.push_back({atoi(PQgetvalue(r, i, 0)), QString::fromUtf8(PQgetvalue(r, i, 1), PQgetlength(r, i, 1)),
                             atoi(PQgetvalue(r, i, 2)), strtod(PQgetvalue(r, i, 3), nullptr)});
        // The values point into the result, so it is cleared only after the loop has copied or
        // parsed them.
        PQclear(r);
        benchmark::DoNotOptimize(rooms.data());
    }
    PQfinish(conn);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Nothing changes the tables between passes, so each pass measures checking alone. One pass covers
// both databases, user first and then data.
void BM_PgVerifyUpToDatePair(benchmark::State &state)
{
    PgFixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    for (auto _ : state) {
        f.db->VerifyDatabase(f.list.get(), TDatabaseType::dtUser, {}, nullptr);
        f.db->VerifyDatabase(f.list.get(), TDatabaseType::dtData, {}, nullptr);
    }
}

// Reads the catalogue of the data database only, whereas a pass of the verify benchmark handles
// two databases; bear that in mind when comparing the times.
void BM_PgBareCatalogueRead(benchmark::State &state)
{
    PgFixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    auto &c = static_cast<TPgConnection &>(*f.db->GetDatabase());
    for (auto _ : state)
        benchmark::DoNotOptimize(c.Exec(QStringLiteral("SELECT table_name, column_name, data_type, character_maximum_length "
                                                       "FROM information_schema.columns WHERE table_schema = 'public'"))
                                     .Rows());
}

BENCHMARK(BM_PgListFunctionIntoObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgBareLibpqLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgVerifyUpToDatePair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgBareCatalogueRead)->Unit(benchmark::kMillisecond);

} // namespace
