// Reading a mapper's table into objects, against a bare sqlite3_step loop over the same rows; the
// log-on's quick check of a 100 MB customer database.

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/tests/SampleMapper.h"

#include "domain/core/DataBaseTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kv;
using namespace kv::test;

namespace {

// The fixture inserts this many rows and both read benchmarks count it as items per pass, so their
// items per second compare directly.
constexpr int kRows = 1000000;

struct Room {
    int IDX;
    QString Name;
    int BuildingIDX;
    double Size;
};

// Members are destroyed in reverse order: mapper, list, db and last the temporary folder, so the
// database objects are gone before their files are removed.
struct Fixture {
    QTemporaryDir root;
    QString userPath = root.filePath(QStringLiteral("User"));
    QString dataPath = root.filePath(QStringLiteral("Data"));
    std::unique_ptr<TParadoxInterface> db;
    std::unique_ptr<TProxyList> list;
    std::unique_ptr<TSampleMapper> mapper;

    Fixture()
    {
        qputenv("KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog"))));
        db = std::make_unique<TParadoxInterface>();
        TDBInfo info(QStringLiteral("bench"), {}, {});
        db->CreateDatabase(userPath, TDatabaseType::dtUser, &info);
        db->CreateDatabase(dataPath, TDatabaseType::dtData, &info);
        list = std::make_unique<TProxyList>(db.get(), false);
        mapper = std::make_unique<TSampleMapper>(list.get());
        db->SetUserPath(userPath);
        db->SetDataPath(dataPath);
        // The new database gets its Rooms table here; preparing the insert below would fail
        // without it.
        db->VerifyTable(mapper.get(), nullptr);
        auto &c = static_cast<TSqliteConnection &>(*db->GetDatabase());
        // One transaction spans all the rows; otherwise SQLite would commit, and sync to disk,
        // once per insert.
        TSqliteTransaction t(c);
        TSqliteStatement insert(c, QStringLiteral("INSERT INTO \"Rooms\" (\"Name\", \"BuildingIDX\", \"Size\", \"Active\") "
                                                  "VALUES (?, 1, ?, 1)"));
        // Row 3 becomes "Room 3" with size 1.5. Each row has building 1, so the filter of the read
        // benchmarks matches the whole table.
        for (int i = 0; i < kRows; ++i) {
            insert.Bind(1, QStringLiteral("Room %1").arg(i));
            insert.Bind(2, i * 0.5);
            insert.Step();
            insert.Reset();
        }
        t.Commit();
    }
};

// Built on the first call, which comes before the timed loop, and then shared by the two read
// benchmarks.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_MapperListIntoObjects(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        std::vector<Room> rooms;
        rooms.reserve(kRows);
        // The attributes are looked up by name once per pass; the row callback then reads through
        // the pointers, so no name search falls on a single row.
        TAttributeList &a = f.mapper->Attributes();
        TCustomAttribute *idx = a.AttByName(QStringLiteral("IDX"));
        TCustomAttribute *name = a.AttByName(QStringLiteral("Name"));
        TCustomAttribute *building = a.AttByName(QStringLiteral("BuildingIDX"));
        TCustomAttribute *size = a.AttByName(QStringLiteral("Size"));
        f.mapper->OnRow = [&](TSampleMapper &) {
            rooms.push_back({idx->GetAsInteger(), name->GetAsString(), building->GetAsInteger(), size->GetAsFloat()});
        };
        // The attributes are both filter and row buffer: after a pass they still hold the last
        // row, so they are cleared before BuildingIDX is set again.
        a.ClearValues();
        f.mapper->Set(QStringLiteral("BuildingIDX"), 1);
        f.db->InitList(f.mapper.get());
        benchmark::DoNotOptimize(rooms.data());
        if (rooms.size() != size_t(kRows))
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BareStepLoop(benchmark::State &state)
{
    Fixture &f = fixture();
    sqlite3 *db = static_cast<TSqliteConnection &>(*f.db->GetDatabase()).Handle();
    for (auto _ : state) {
        std::vector<Room> rooms;
        rooms.reserve(kRows);
        // SELECT * is read by position, so this loop depends on the column order IDX, Name,
        // BuildingIDX, Size.
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM \"Rooms\" WHERE \"BuildingIDX\" = ? ORDER BY \"BuildingIDX\", \"Name\", \"IDX\"",
                           -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 1);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The text belongs to SQLite and is valid only until the next step, so fromUtf8 copies
            // it. Asking for the text before its byte count makes the count that of the UTF-8
            // form.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
            rooms.push_back({sqlite3_column_int(st, 0), QString::fromUtf8(text, sqlite3_column_bytes(st, 1)),
                             sqlite3_column_int(st, 2), sqlite3_column_double(st, 3)});
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(rooms.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Rooms with long notes in one indexed table until the tables file holds about 100 MB.
void BM_QuickCheck100MB(benchmark::State &state)
{
    // A separate database, so the long rooms added here don't enlarge the table that the read
    // benchmarks scan.
    static Fixture f;
    // The static initialiser fills the table once, even when the library calls this function
    // again.
    static const bool filled = [] {
        auto &c = static_cast<TSqliteConnection &>(*f.db->GetDatabase());
        TSqliteTransaction t(c);
        TSqliteStatement insert(c, QStringLiteral("INSERT INTO \"Rooms\" (\"Name\", \"BuildingIDX\", \"Size\", \"Note\") "
                                                  "VALUES (?, 2, 1.5, ?)"));
        // 300,000 notes of 200 characters add about 60 MB of text to the million rooms the fixture
        // already made.
        const QString note(200, QLatin1Char('n'));
        for (int i = 0; i < 300000; ++i) {
            insert.Bind(1, QStringLiteral("Long room %1").arg(i));
            insert.Bind(2, note);
            insert.Step();
            insert.Reset();
        }
        t.Commit();
        return true;
    }();
    benchmark::DoNotOptimize(filled);
    auto &c = static_cast<TSqliteConnection &>(*f.db->GetDatabase());
    for (auto _ : state)
        if (!c.QuickCheck().isEmpty())
            state.SkipWithError("damaged");
    state.counters["MB"] = double(QFileInfo(QDir(f.dataPath).filePath(TSqliteConnection::TablesFileName())).size()) / 1e6;
}

} // namespace

BENCHMARK(BM_QuickCheck100MB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MapperListIntoObjects)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareStepLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
