// Lazy loading of a customer's levels through the table mappers on the embedded store: the level
// list is read, then each level's AreaNetto, which reads the level's row and its department
// assignments by key; against a bare loop of the same keyed reads through prepared sqlite3
// statements. KALVORA_BENCH_LEVELS overrides the number of levels (20,000). The counter
// "queries_per_level" counts the SELECT statements run per level.

#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/Rooms.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <vector>

using namespace kv;

namespace {

int levelCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KALVORA_BENCH_LEVELS", &ok);
    return ok && n > 0 ? n : 20000;
}

constexpr int CustomerOID = 1;

// The database, filled once: a customer with its levels below it, each with one assignment row.
test::TMapperDatabase &database()
{
    static test::TMapperDatabase *db = [] {
        auto *d = new test::TMapperDatabase(); // lives for the process
        TSqliteTransaction transaction(d->Connection());
        d->Execute("INSERT INTO \"Levels\" (\"IDX\", \"LevelType\", \"Previous\", \"UserIndex\", \"Name\") "
                   "VALUES (?, 5, 0, 'CU', 'Customer')", {CustomerOID});
        d->Execute("INSERT INTO \"CustomerInfo\" (\"OwnerIDX\", \"ProdFactorDefaultSet\") VALUES (?, 1)", {CustomerOID});
        for (int i = 0; i < levelCount(); ++i) {
            const int idx = CustomerOID + 1 + i;
            d->Execute("INSERT INTO \"Levels\" (\"IDX\", \"LevelType\", \"Previous\", \"UserIndex\", \"Name\", "
                       "\"AreaNetto\", \"CustomerIDX\", \"Note\", \"UniqueID\") VALUES (?, 14, ?, ?, ?, ?, ?, ?, ?)",
                       {idx, CustomerOID, QStringLiteral("R%1").arg(i), QStringLiteral("Room %1").arg(i), 10.0 + i % 50,
                        CustomerOID, QStringLiteral("note"), QStringLiteral("U%1").arg(i)});
            d->Execute("INSERT INTO \"LevelDepartment\" (\"OwnerIDX\", \"DepartmentIDX\", \"DepartmentType\") "
                       "VALUES (?, -1, 1)", {idx});
        }
        transaction.Commit();
        return d;
    }();
    return *db;
}

// Counts the SELECT statements the connection starts.
int traceSelects(unsigned, void *Count, void *, void *Sql)
{
    if (Sql && std::strncmp(static_cast<const char *>(Sql), "SELECT", 6) == 0)
        ++*static_cast<long long *>(Count);
    return 0;
}

void BM_LazyLevelsThroughMappers(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    sqlite3 *handle = db.Connection().Handle();
    long long selects = 0;
    long long levels = 0;
    for (auto _ : State) {
        State.PauseTiming();
        db.Reload();
        State.ResumeTiming();
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceSelects, &selects);
        auto *customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(CustomerOID));
        TLevelList *list = customer->GetLevelList();
        double sum = 0;
        const int n = list->GetCount();
        for (int i = 0; i < n; ++i)
            sum += static_cast<TLevel *>(list->GetItem(i))->GetAreaNetto();
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        levels += n;
        benchmark::DoNotOptimize(sum);
        if (n != levelCount())
            State.SkipWithError("the customer's levels were not all loaded");
    }
    State.counters["queries_per_level"] = levels ? double(selects) / double(levels) : 0;
    State.SetItemsProcessed(levels);
}
BENCHMARK(BM_LazyLevelsThroughMappers)->Unit(benchmark::kMillisecond);

// The same reads by hand: the list select, then per level its row and its ten assignment rows.
void BM_LazyLevelsBareSqlite(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    sqlite3 *handle = db.Connection().Handle();
    sqlite3_stmt *list = nullptr, *row = nullptr, *dep = nullptr;
    sqlite3_prepare_v2(handle, "SELECT \"IDX\", \"LevelType\", \"UserIndex\", \"Name\" FROM \"Levels\" WHERE "
                               "\"Previous\" = ? ORDER BY \"Previous\", \"IDX\"", -1, &list, nullptr);
    sqlite3_prepare_v2(handle, "SELECT * FROM \"Levels\" WHERE \"IDX\" = ?", -1, &row, nullptr);
    sqlite3_prepare_v2(handle, "SELECT * FROM \"LevelDepartment\" WHERE \"OwnerIDX\" = ? AND \"DepartmentType\" = ?",
                       -1, &dep, nullptr);
    long long levels = 0;
    for (auto _ : State) {
        std::vector<int> ids;
        sqlite3_bind_int(list, 1, CustomerOID);
        while (sqlite3_step(list) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(list, 0));
        sqlite3_reset(list);
        double sum = 0;
        for (int id : ids) {
            sqlite3_bind_int(row, 1, id);
            if (sqlite3_step(row) == SQLITE_ROW) {
                for (int c = 0, n = sqlite3_column_count(row); c < n; ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(row, c));
                sum += sqlite3_column_double(row, 10);
            }
            sqlite3_reset(row);
            for (int d = 1; d <= 10; ++d) {
                sqlite3_bind_int(dep, 1, id);
                sqlite3_bind_int(dep, 2, d);
                if (sqlite3_step(dep) == SQLITE_ROW)
                    benchmark::DoNotOptimize(sqlite3_column_int(dep, 1));
                sqlite3_reset(dep);
            }
        }
        levels += qsizetype(ids.size());
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(list);
    sqlite3_finalize(row);
    sqlite3_finalize(dep);
    State.counters["queries_per_level"] = 11;
    State.SetItemsProcessed(levels);
}
BENCHMARK(BM_LazyLevelsBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace
