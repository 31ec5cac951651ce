// Recalculating a whole customer stored on SQLite, each run from a fresh log-on: buildings of 10
// floors of 50 rooms, 30 relation lines per room (floor, inventory, wall, window; daily, weekly,
// thorough, trim), three shared basis models, plan types 0 and 1, three departments and a weekly
// period definition. The first run stores every sum; the second, unchanged, run is set against a
// bare sqlite3_step read of the rows it reads (levels, plans, records, relation lines, sums,
// totals, plannings).
//
// Counters: wall time per room, statements per room by kind, rows written, and the peak resident
// memory of the run (VmHWM, reset before it).

#include "app/calc/UCalcRoom.h"
#include "app/calc/tests/RoomCustomer.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#endif

#include <QFile>

#include <chrono>
#include <algorithm>
#include <fstream>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kv;

constexpr int kFloors = 10, kRooms = 50, kLines = 30;

struct TStatementCounts {
    double Select = 0, Insert = 0, Update = 0, Delete = 0, Other = 0;
};

int traceStatement(unsigned, void *Counts, void *Statement, void *)
{
    auto &c = *static_cast<TStatementCounts *>(Counts);
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(Statement));
    while (*sql == ' ' || *sql == '\n')
        ++sql;
    const auto is = [sql](const char *Word) { return sqlite3_strnicmp(sql, Word, int(std::strlen(Word))) == 0; };
    if (is("SELECT"))
        ++c.Select;
    else if (is("INSERT"))
        ++c.Insert;
    else if (is("UPDATE"))
        ++c.Update;
    else if (is("DELETE"))
        ++c.Delete;
    else
        ++c.Other;
    return 0;
}

// The peak resident memory since the last reset, in MiB.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// One stored customer of a number of buildings, built once per process.
struct TCustomerDb {
    explicit TCustomerDb(int Buildings) : Rooms(Buildings * kFloors * kRooms)
    {
        // Building the fixture is not measured: it runs without waiting for the disk.
        db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
        db.Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        test::TRoomCustomer builder(db);
        test::TRoomCustomerShape shape;
        shape.Buildings = Buildings;
        shape.FloorsPerBuilding = kFloors;
        shape.RoomsPerFloor = kRooms;
        shape.LinesPerRoom = kLines;
        shape.Departments = 3;
        shape.BasisModels = 3;
        CustomerOID = builder.Build(shape);
        db.Execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        db.Execute(QStringLiteral("PRAGMA synchronous = FULL"));
    }

    // From a fresh log-on; reports the run's time and figures to State, when given.
    // Answers the run's time in seconds.
    double Recalculate(benchmark::State *State)
    {
        db.Reload();
        sqlite3 *handle = db.Connection().Handle();
        TStatementCounts counts;
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &traceStatement, &counts);
        const long long changesBefore = sqlite3_total_changes64(handle);
        resetPeak();
        const auto start = std::chrono::steady_clock::now();
        if (Runs == 0) {
            run();
        } else {
            CALLGRIND_START_INSTRUMENTATION; // nothing outside valgrind
            runAgain();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        ++Runs;
        if (!State)
            return seconds;
        State->SetIterationTime(seconds);
        State->counters["us_per_room"] = seconds * 1e6 / Rooms;
        State->counters["select_per_room"] = counts.Select / Rooms;
        State->counters["insert_per_room"] = counts.Insert / Rooms;
        State->counters["update_per_room"] = counts.Update / Rooms;
        State->counters["delete_per_room"] = counts.Delete / Rooms;
        State->counters["other_per_room"] = counts.Other / Rooms;
        State->counters["statements"] = counts.Select + counts.Insert + counts.Update + counts.Delete + counts.Other;
        State->counters["rows_written"] = double(sqlite3_total_changes64(handle) - changesBefore);
        State->counters["peak_MiB"] = peakMiB();
        return seconds;
    }

    // What is timed. The runs after the first go through a function of their own, which callgrind
    // can count alone, building the customer at full speed before it: valgrind --tool=callgrind
    // --instr-atstart=no --collect-atstart=no --toggle-collect='*TCustomerDb::runAgain*'.
    void run()
    {
        auto *customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(CustomerOID));
        calc::TCalcRoom model(customer);
        model.RecalculateCustomer(TPlanTypes{TPlanType::ptPlanType0, TPlanType::ptPlanType1}, {});
        db.List->Update(nullptr);
    }
    [[gnu::noinline]] void runAgain() { run(); }

    test::TMapperDatabase db;
    int Rooms;
    std::int32_t CustomerOID = 0;
    int Runs = 0;
};

// The database installs its mapper list for the process: one customer database at a time.
TCustomerDb &customerOf(int Buildings)
{
    static std::unique_ptr<TCustomerDb> current;
    if (!current || current->Rooms != Buildings * kFloors * kRooms) {
        current.reset();
        current = std::make_unique<TCustomerDb>(Buildings);
    }
    return *current;
}

// The first run: every sum, total, department sum and planning is new.
void BM_RecalculateCustomerFirstRun(benchmark::State &State)
{
    TCustomerDb &c = customerOf(int(State.range(0)));
    for (auto _ : State) {
        if (c.Runs > 0) {
            State.SkipWithError("the first run of this customer is over");
            break;
        }
        c.Recalculate(&State);
    }
}

// Nothing changed since the previous run.
void BM_RecalculateCustomerUnchanged(benchmark::State &State)
{
    TCustomerDb &c = customerOf(int(State.range(0)));
    if (c.Runs == 0)
        c.Recalculate(nullptr); // the first run stores everything; its time is not this benchmark's
    for (auto _ : State)
        c.Recalculate(&State);
}

// The rows the unchanged run reads, stepped through with every column read once; answers the
// rows read.
double bareRead(sqlite3 *Handle)
{
    const char *tables[] = {"Levels", "LevelDepartment", "Plan", "CustomerInfo", "CustomerPlan", "ServiceInfo",
                            "PgmInfo", "TrimInfo", "ObjectRelations", "LevelSum", "LevelTotalSum", "WeekPlanning",
                            "Departments", "DepartmentSum", "DepartmentTotalSum"};
    double rows = 0, sink = 0;
    for (const char *table : tables) {
        sqlite3_stmt *s = nullptr;
        const std::string sql = std::string("SELECT * FROM \"") + table + "\"";
        if (sqlite3_prepare_v2(Handle, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++rows;
            for (int i = 0, n = sqlite3_column_count(s); i < n; ++i)
                sink += double(sqlite3_column_bytes(s, i)) + sqlite3_column_double(s, i);
        }
        sqlite3_finalize(s);
    }
    benchmark::DoNotOptimize(sink);
    return rows;
}

double secondsOf(const std::function<void()> &Run)
{
    const auto start = std::chrono::steady_clock::now();
    Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareReadOfTheSameRows(benchmark::State &State)
{
    TCustomerDb &c = customerOf(int(State.range(0)));
    sqlite3 *handle = c.db.Connection().Handle();
    for (auto _ : State) {
        double rows = 0;
        const double seconds = secondsOf([&] { rows = bareRead(handle); });
        State.SetIterationTime(seconds);
        State.counters["rows_read"] = rows;
        State.counters["us_per_room"] = seconds * 1e6 / c.Rooms;
    }
}

// The unchanged run and the bare read back to back in every round, taking turns at going first:
// the cores of a shared machine change speed from one second to the next, so the ratio is read per
// round and the median of the rounds reported ("ratio").
void BM_UnchangedAgainstBareRead(benchmark::State &State)
{
    TCustomerDb &c = customerOf(int(State.range(0)));
    if (c.Runs == 0)
        c.Recalculate(nullptr);
    std::vector<double> run, bare, ratios;
    for (auto _ : State) {
        const auto bareSeconds = [&] { return secondsOf([&] { bareRead(c.db.Connection().Handle()); }); };
        const bool bareFirst = ratios.size() % 2 == 0;
        double b = bareFirst ? bareSeconds() : 0;
        const double r = c.Recalculate(nullptr);
        if (!bareFirst)
            b = bareSeconds();
        State.SetIterationTime(r);
        run.push_back(r);
        bare.push_back(b);
        ratios.push_back(r / b);
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    State.counters["ratio"] = median(ratios);
    State.counters["ratio_max"] = ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end());
    State.counters["run_ms"] = median(run) * 1e3;
    State.counters["bare_ms"] = median(bare) * 1e3;
}
// In this order: the unchanged run and the bare read use the customer the first run stored.
#define KV_CUSTOMER_BENCHMARKS(Buildings)                                                          \
    BENCHMARK(BM_RecalculateCustomerFirstRun)->Arg(Buildings)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond); \
    BENCHMARK(BM_RecalculateCustomerUnchanged)->Arg(Buildings)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond); \
    BENCHMARK(BM_BareReadOfTheSameRows)->Arg(Buildings)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
KV_CUSTOMER_BENCHMARKS(1)
BENCHMARK(BM_UnchangedAgainstBareRead)->Arg(1)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);
KV_CUSTOMER_BENCHMARKS(2) // a first look at the growth, where the larger customers take too long
KV_CUSTOMER_BENCHMARKS(10)
KV_CUSTOMER_BENCHMARKS(20)

} // namespace
