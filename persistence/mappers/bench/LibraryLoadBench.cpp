// Loading one object set of the time-standard library through the table mappers on the embedded
// store: its 5,000 objects, their 20,000 object methods and the methods' 60,000 frequencies, each
// list read when first used; against a bare scan of the same rows through prepared sqlite3
// statements.

#include "persistence/mapping/ProxyObject.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kv;

namespace {

// Times the same walk over one object set twice, once through mapper objects and once through raw
// statements, on a database that both benchmarks share. The first call to database() fills it, and
// later calls return the same instance. The mapper side reloads before each pass and then lets
// loadSet go from the set to its objects, their methods and their frequencies. The bare side
// prepares its three statements once, and scanRows runs them again in each pass. Both report the
// rows read as items processed, so their rates can be compared.
constexpr int SetOID = 1;
constexpr int Objects = 5000;
constexpr int MethodsPerObject = 4;
constexpr int FreqsPerMethod = 3;

// The database, filled once.
test::TMapperDatabase &database()
{
    static test::TMapperDatabase *db = [] {
        auto *d = new test::TMapperDatabase(); // lives for the process
        // One transaction spans all the inserts; without it SQLite would commit each of the
        // roughly 85,000 statements on its own.
        TSqliteTransaction transaction(d->Connection());
        d->Execute("INSERT INTO \"ObjectSets\" (\"IDX\", \"ID\", \"Name\", \"ObjectType\") VALUES (?, 'W', 'Walls', 3)",
                   {SetOID});
        // These keys run on across the whole set and don't restart per object, so IDX stays
        // unique: object 2 starts with method 5 and frequency 13.
        int method = 0, freq = 0;
        for (int o = 1; o <= Objects; ++o) {
            const QString object = QStringLiteral("O%1").arg(o);
            // The same text serves as Name and ID. Methods and frequencies refer to it in their
            // ObjectID column, not to the numeric IDX.
            d->Execute("INSERT INTO \"Objects\" (\"IDX\", \"ObjectType\", \"Name\", \"NormalType\", \"ID\", \"SetID\", "
                       "\"UnitType\") VALUES (?, 3, ?, 1, ?, ?, 1)", {o, object, object, SetOID});
            for (int m = 0; m < MethodsPerObject; ++m) {
                // M0 to M3 repeat under every object, so a method ID is unique only together with
                // its ObjectID; the frequency rows therefore carry both.
                const QString methodID = QStringLiteral("M%1").arg(m);
                d->Execute("INSERT INTO \"ObjectMethods\" (\"IDX\", \"SetID\", \"Time1\", \"Time5\", \"Time4\", \"Time2\", "
                           "\"Time3\", \"Cost\", \"FurnishTime1IDX\", \"FurnishTime2IDX\", \"FurnishTime3IDX\", "
                           "\"FurnishTime4IDX\", \"FurnishTime5IDX\", \"WorkType\", \"StandardMethod\", \"MethodID\", "
                           "\"ObjectID\") VALUES (?, ?, 1, 5, 4, 2, 3, 0, -1, -1, -1, -1, -1, 1, 0, ?, ?)",
                           {++method, SetOID, methodID, object});
                for (int f = 0; f < FreqsPerMethod; ++f)
                    d->Execute("INSERT INTO \"ObjectFreqs\" (\"IDX\", \"LockedFrequencyType\", \"MultiplyDivide\", "
                               "\"FreqProfileID\", \"FrequencyType\", \"FreqPeriodType\", \"SetID\", \"ObjectID\", "
                               "\"MethodID\") VALUES (?, 0, ?, ?, 3, 1, ?, ?, ?)",
                               {++freq, f + 1, QStringLiteral("P%1").arg(f), SetOID, object, methodID});
            }
        }
        transaction.Commit();
        return d;
    }();
    return *db;
}

// The set made and every list of it read once; apart from the benchmark so that a profile can
// count it alone.
[[gnu::noinline]] long long loadSet(test::TMapperDatabase &Db)
{
    auto *set = static_cast<TObjectBaseSet *>(Db.MapperOf(TWallObjectSet::StaticClassInfo()).CreateInstance(SetOID));
    TCustomObjectList *objects = set->GetObjectList();
    long long read = 0;
    // Summing the values makes the walk call getters on each method and frequency, and
    // DoNotOptimize below keeps that work from being dropped.
    double sum = 0;
    for (int o = 0, n = objects->GetCount(); o < n; ++o) {
        TObjectMethodList *methods = objects->GetItems(o)->GetObjectMethodList();
        for (int m = 0, k = methods->GetCount(); m < k; ++m) {
            TObjectMethod *method = methods->GetItems(m);
            sum += method->GetTime1();
            TObjectFreqList *freqs = method->GetTObjectFreqList();
            for (int f = 0, j = freqs->GetCount(); f < j; ++f)
                sum += freqs->GetItems(f)->GetMultiplyDivide();
            // Counts the method itself plus its frequencies. With the object added below, each
            // object gives 4 * (1 + 3) + 1 = 17 rows; the set's own row is not counted.
            read += 1 + freqs->GetCount();
        }
        ++read;
    }
    benchmark::DoNotOptimize(sum);
    return read;
}

void BM_LibrarySetThroughMappers(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    long long rows = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Runs while the timer is paused, so the reload stays out of the reported time.
        db.Reload();
        State.ResumeTiming();
        const long long read = loadSet(db);
        rows += read;
        // The full count is 5000 * (1 + 4 * (1 + 3)) = 85,000. A partial load would otherwise pass
        // for a fast one.
        if (read != Objects * (1 + MethodsPerObject * (1 + FreqsPerMethod)))
            State.SkipWithError("the set was not loaded in full");
    }
    State.SetItemsProcessed(rows);
}
BENCHMARK(BM_LibrarySetThroughMappers)->Unit(benchmark::kMillisecond);

// One pass of the bare scan (apart, as loadSet).
[[gnu::noinline]] long long scanRows(const std::vector<sqlite3_stmt *> &Statements)
{
    long long rows = 0;
    for (sqlite3_stmt *s : Statements) {
        sqlite3_bind_int(s, 1, SetOID);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Asking for text makes SQLite convert numeric columns too, so this pass includes that
            // conversion.
            for (int c = 0, n = sqlite3_column_count(s); c < n; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            ++rows;
        }
        // The reset lets the next pass bind and step the statement again; binding to one that is
        // still mid-run fails with SQLITE_MISUSE.
        sqlite3_reset(s);
    }
    return rows;
}

// The same rows read by hand: every column of the set's objects, methods and frequencies.
void BM_LibrarySetBareSqlite(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    sqlite3 *handle = db.Connection().Handle();
    const char *const queries[] = {"SELECT * FROM \"Objects\" WHERE \"SetID\" = ?",
                                   "SELECT * FROM \"ObjectMethods\" WHERE \"SetID\" = ?",
                                   "SELECT * FROM \"ObjectFreqs\" WHERE \"SetID\" = ?"};
    std::vector<sqlite3_stmt *> statements;
    // Prepared ahead of the timed loop, so SQL compilation is not part of the measurement.
    for (const char *sql : queries) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &s, nullptr);
        statements.push_back(s);
    }
    long long rows = 0;
    for (auto _ : State)
        rows += scanRows(statements);
    for (sqlite3_stmt *s : statements)
        sqlite3_finalize(s);
    State.SetItemsProcessed(rows);
}
BENCHMARK(BM_LibrarySetBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace
