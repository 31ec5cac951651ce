// The bulk load of the whole level tree (the server type's load, the one the domain's tree-load
// benchmark times on the null store) from an SQLite file through the table mappers: a country,
// customers and under them buildings of two floors, 20,000 levels in all, each with ten relation
// lines of all object types; against a bare sqlite3 read of the same rows (every column of them)
// into plain structs grouped by parent and owner. BM_SqliteTreeAgainstBare runs both in every
// round, back to back, taking turns at going first; the ratio is read per round and its median
// reported ("ratio"), since the cores of a shared machine change speed from one second to the next.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/tests/support/LoadTiming.h"

#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "platform/ui/Ports.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace kv;

namespace {

constexpr int kLevels = 20000, kLinesPerLevel = 10;

// The database of a number of customers, filled when first asked for; one at a time, since each
// installs its mapper list for the process.
test::TMapperDatabase &database(int Customers)
{
    static std::unique_ptr<test::TMapperDatabase> db;
    static int filledFor = 0;
    if (db && filledFor == Customers)
        return *db;
    db.reset();
    db = std::make_unique<test::TMapperDatabase>();
    filledFor = Customers;
    TSqliteTransaction transaction(db->Connection());
    std::vector<std::int32_t> levels;
    auto level = [&](std::int32_t IDX, int Type, std::int32_t Previous, const QString &ID, std::int32_t Customer) {
        db->Execute("INSERT INTO \"Levels\" (\"IDX\", \"LevelType\", \"Previous\", \"UserIndex\", \"Name\", "
                    "\"AreaTotalNetto\", \"CustomerIDX\") VALUES (?, ?, ?, ?, ?, 30.0, ?)",
                    {IDX, Type, Previous, ID, QStringLiteral("Level %1").arg(IDX), Customer});
        levels.push_back(IDX);
    };
    level(1, 1, 0, QStringLiteral("DK"), 0);
    std::int32_t next = 2;
    const int perCustomer = kLevels / Customers; // the customer level, then buildings of two floors
    for (int c = 0; c < Customers; ++c) {
        const std::int32_t customer = next++;
        level(customer, 5, 1, QStringLiteral("C%1").arg(c), customer);
        db->Execute("INSERT INTO \"CustomerInfo\" (\"OwnerIDX\", \"ProdFactorDefaultSet\") VALUES (?, 1)", {customer});
        for (int b = 0; b < (perCustomer - 1) / 3; ++b) {
            const std::int32_t building = next++;
            level(building, 8, customer, QStringLiteral("B%1").arg(b), customer);
            for (int f = 0; f < 2; ++f)
                level(next++, 11, building, QStringLiteral("F%1").arg(f), customer);
        }
    }
    std::int32_t idx = next;
    for (const std::int32_t owner : levels)
        for (int l = 0; l < kLinesPerLevel; ++l)
            db->Execute("INSERT INTO \"ObjectRelations\" (\"IDX\", \"OwnerIDX\", \"ObjectType\", \"DBType\", \"IDTxt\", "
                        "\"PlanType\", \"Amount\") VALUES (?, ?, ?, 2, ?, 1, ?)",
                        {++idx, owner, 1 + l % 7, QStringLiteral("OBJ%1").arg(l), 1.0 + l});
    transaction.Commit();
    return *db;
}

// The bare read: the rows the load reads (its level, customer and line selects), every column of
// each read as its stored type; the levels, their children by parent and their lines by owner in
// plain structs.
struct TPlainLine { std::int32_t IDX; int ObjectType; std::string UserID; double Amount; };
struct TPlainLevel {
    std::int32_t IDX, Previous; int Type; std::string UserID, Name; double AreaTotalNetto; std::vector<TPlainLine> Lines;
};
struct TPlainTree {
    std::unordered_map<std::int32_t, TPlainLevel> Levels;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> Children;
    std::unordered_map<std::int32_t, std::int64_t> CustomerInfos; // by owner: the info's key
};

std::string text(sqlite3_stmt *S, int Column)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(S, Column));
    return t ? std::string(t, std::size_t(sqlite3_column_bytes(S, Column))) : std::string();
}

// Every column of the current row, read as what it holds.
void readEveryColumn(sqlite3_stmt *S)
{
    for (int c = 0, n = sqlite3_column_count(S); c < n; ++c)
        switch (sqlite3_column_type(S, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(S, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(S, c)); break;
        case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(S, c)); break;
        case SQLITE_BLOB: benchmark::DoNotOptimize(sqlite3_column_blob(S, c)); break;
        default: break;
        }
}

int columnOf(sqlite3_stmt *S, const char *Name)
{
    for (int c = 0, n = sqlite3_column_count(S); c < n; ++c)
        if (sqlite3_stricmp(sqlite3_column_name(S, c), Name) == 0)
            return c;
    return -1;
}

[[gnu::noinline]] TPlainTree readPlain(sqlite3 *Db)
{
    TPlainTree plain;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(Db, "SELECT * FROM \"Levels\" WHERE \"LevelType\" < 14 ORDER BY \"Previous\", \"IDX\"", -1, &s, nullptr);
    const int idx = columnOf(s, "IDX"), type = columnOf(s, "LevelType"), previous = columnOf(s, "Previous"),
              user = columnOf(s, "UserIndex"), name = columnOf(s, "Name"), area = columnOf(s, "AreaTotalNetto");
    std::string customers;
    while (sqlite3_step(s) == SQLITE_ROW) {
        readEveryColumn(s);
        TPlainLevel level{sqlite3_column_int(s, idx), sqlite3_column_int(s, previous), sqlite3_column_int(s, type),
                          text(s, user), text(s, name), sqlite3_column_double(s, area), {}};
        if (level.Type == 5)
            customers += (customers.empty() ? "" : ",") + std::to_string(level.IDX);
        plain.Children[level.Previous].push_back(level.IDX);
        plain.Levels.emplace(level.IDX, std::move(level));
    }
    sqlite3_finalize(s);
    const std::string info = "SELECT * FROM \"CustomerInfo\" WHERE \"OwnerIDX\" IN (" + customers + ") ORDER BY \"OwnerIDX\"";
    sqlite3_prepare_v2(Db, info.c_str(), -1, &s, nullptr);
    const int infoIDX = columnOf(s, "IDX"), infoOwner = columnOf(s, "OwnerIDX");
    while (sqlite3_step(s) == SQLITE_ROW) {
        readEveryColumn(s);
        plain.CustomerInfos.emplace(sqlite3_column_int(s, infoOwner), sqlite3_column_int64(s, infoIDX));
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(Db,
                       "SELECT \"ObjectRelations\".* FROM \"ObjectRelations\" INNER JOIN \"Levels\" ON "
                       "\"ObjectRelations\".\"OwnerIDX\" = \"Levels\".\"IDX\" WHERE \"ObjectRelations\".\"DBType\" = 2 "
                       "AND \"Levels\".\"LevelType\" < 14 ORDER BY \"ObjectRelations\".\"OwnerIDX\", "
                       "\"ObjectRelations\".\"ObjectType\", \"ObjectRelations\".\"IDX\"",
                       -1, &s, nullptr);
    const int lineIDX = columnOf(s, "IDX"), owner = columnOf(s, "OwnerIDX"), objectType = columnOf(s, "ObjectType"),
              id = columnOf(s, "IDTxt"), amount = columnOf(s, "Amount");
    while (sqlite3_step(s) == SQLITE_ROW) {
        readEveryColumn(s);
        plain.Levels.at(sqlite3_column_int(s, owner))
            .Lines.push_back({sqlite3_column_int(s, lineIDX), sqlite3_column_int(s, objectType), text(s, id),
                              sqlite3_column_double(s, amount)});
    }
    sqlite3_finalize(s);
    return plain;
}

// The tree through the mappers, from a session that has read nothing yet but what the program
// reads when a database opens; the time to the load's last step, or nullopt when the tree was not
// built.
std::optional<double> loadThroughMappers(test::TMapperDatabase &Db, TOwned<TLevelList> &List)
{
    Db.ReloadAsOpened();
    CurrConnectionType = TConnectionType::ctSQLServer; // the whole tree in one bulk load
    List = MakeOwned<TLevelList>();
    test::TBuiltStamp built;
    SetStatusSink(&built);
    const auto start = std::chrono::steady_clock::now();
    List->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
    SetStatusSink(nullptr);
    TLevel *customer = List->GetCount() > 0 ? List->GetLevel(2) : nullptr;
    const bool whole = built.At && List->GetCount() > 0 && customer &&
                       customer->GetObjectsOnLevel().size() == std::size_t(kLinesPerLevel);
    CurrConnectionType = TConnectionType::ctNotSet;
    if (!whole)
        return std::nullopt;
    return std::chrono::duration<double>(*built.At - start).count();
}

void BM_SqliteTreeThroughMappers(benchmark::State &State)
{
    test::TMapperDatabase &db = database(int(State.range(0)));
    TOwned<TLevelList> list;
    for (auto _ : State) {
        const std::optional<double> seconds = loadThroughMappers(db, list);
        if (!seconds)
            State.SkipWithError("the tree or its lines were not built");
        State.SetIterationTime(seconds.value_or(0));
        list.reset();
    }
}
BENCHMARK(BM_SqliteTreeThroughMappers)->Arg(50)->Arg(5000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SqliteTreeBare(benchmark::State &State)
{
    test::TMapperDatabase &db = database(int(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(readPlain(db.Connection().Handle()));
}
BENCHMARK(BM_SqliteTreeBare)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SqliteTreeAgainstBare(benchmark::State &State)
{
    test::TMapperDatabase &db = database(int(State.range(0)));
    std::vector<double> mappers, bare, ratios;
    TOwned<TLevelList> list;
    for (auto _ : State) {
        double mapperSeconds = 0, bareSeconds = 0;
        const auto timeBare = [&] {
            const auto start = std::chrono::steady_clock::now();
            TPlainTree plain = readPlain(db.Connection().Handle());
            bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(plain);
            return plain; // freed outside the time, as the load's tree is
        };
        TPlainTree plain;
        const bool bareFirst = ratios.size() % 2 == 0;
        if (bareFirst)
            plain = timeBare();
        const std::optional<double> seconds = loadThroughMappers(db, list);
        if (!seconds)
            State.SkipWithError("the tree or its lines were not built");
        mapperSeconds = seconds.value_or(0);
        list.reset();
        if (!bareFirst)
            plain = timeBare();
        State.SetIterationTime(mapperSeconds);
        mappers.push_back(mapperSeconds);
        bare.push_back(bareSeconds);
        ratios.push_back(bareSeconds > 0 ? mapperSeconds / bareSeconds : 0);
    }
    State.counters["ratio"] = test::Median(ratios);
    State.counters["ratio_max"] = ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end());
    State.counters["mappers_ms"] = test::Median(mappers) * 1e3;
    State.counters["bare_ms"] = test::Median(bare) * 1e3;
}
BENCHMARK(BM_SqliteTreeAgainstBare)->Arg(50)->Arg(5000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
