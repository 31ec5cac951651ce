// Writing level sums through the table mappers inside one transaction of the mapper list, against
// a bare loop of one prepared INSERT in one SQLite transaction. KALVORA_BENCH_SUMS overrides the
// number of sums (100,000). The counters split each side's CPU time into user and system time and
// count its page faults and context switches, so a run that the machine disturbed shows itself.

#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/planning/TimeCosts.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <vector>

using namespace kv;

namespace {

int sumCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KALVORA_BENCH_SUMS", &ok);
    return ok && n > 0 ? n : 100000;
}

constexpr int LevelOID = 1;

// What the calling thread used of the machine: CPU time split into user and system time, page
// faults and context switches.
struct TThreadUsage {
    double UserMs = 0, SysMs = 0, MinorFaults = 0, Switches = 0;

    static TThreadUsage Now()
    {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
        return {ms(u.ru_utime), ms(u.ru_stime), double(u.ru_minflt), double(u.ru_nvcsw + u.ru_nivcsw)};
    }
    TThreadUsage &operator+=(const TThreadUsage &Since)
    {
        const TThreadUsage now = Now();
        UserMs += now.UserMs - Since.UserMs;
        SysMs += now.SysMs - Since.SysMs;
        MinorFaults += now.MinorFaults - Since.MinorFaults;
        Switches += now.Switches - Since.Switches;
        return *this;
    }
    void Report(benchmark::State &State) const
    {
        using C = benchmark::Counter;
        State.counters["user_ms"] = C(UserMs, C::kAvgIterations);
        State.counters["sys_ms"] = C(SysMs, C::kAvgIterations);
        State.counters["faults"] = C(MinorFaults, C::kAvgIterations);
        State.counters["switches"] = C(Switches, C::kAvgIterations);
    }
};

// The database with the one level that owns the sums.
test::TMapperDatabase &database()
{
    static test::TMapperDatabase *db = [] {
        auto *d = new test::TMapperDatabase(); // lives for the process
        d->Execute("INSERT INTO \"Levels\" (\"IDX\", \"LevelType\", \"Previous\", \"UserIndex\", \"Name\") "
                   "VALUES (?, 14, 0, 'R1', 'Room')", {LevelOID});
        return d;
    }();
    return *db;
}

// The types of sum I: every combination once before any repeats.
void fill(TLevelSum &Sum, int I)
{
    Sum.SetObjectType(TObjectType(1 + I % 7));
    Sum.SetWorkType(TWorkType(1 + (I / 7) % 11));
    Sum.SetPeriodType(TPeriodType(1 + (I / 77) % 30));
    Sum.SetPlanType(TPlanType(2 + (I / 2310) % 5));
    Sum.SetTime(10.0 + I % 100);
    Sum.SetCost(2.5 * (I % 40));
    Sum.SetWorkingArea(20.0);
    Sum.SetAvgWorkingArea(18.0);
}

// The timed part of each side on its own, so callgrind can count it alone
// (--toggle-collect='*writeThroughMappers*' / '*insertBare*').
[[gnu::noinline]] void writeThroughMappers(test::TMapperDatabase &Db, const std::vector<TLevelSum *> &Sums)
{
    Db.List->BeginTransaction();
    for (TLevelSum *sum : Sums)
        sum->Update();
    Db.List->EndTransaction();
}

void BM_LevelSumsThroughMappers(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    const int n = sumCount();
    long long written = 0;
    TThreadUsage usage;
    for (auto _ : State) {
        State.PauseTiming();
        db.Reload();
        db.Execute("DELETE FROM \"LevelSum\"");
        TProxyObject &sums = db.MapperOf(TLevelSum::StaticClassInfo());
        TBaseObject *level = LevelProxyOf(db.List.get())->CreateInstance(LevelOID);
        std::vector<TLevelSum *> made;
        made.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            auto *sum = static_cast<TLevelSum *>(sums.CreateInstance(0));
            sum->BeginInit();
            sum->SetOwner(level);
            fill(*sum, i);
            sum->EndInit();
            made.push_back(sum);
        }
        State.ResumeTiming();
        const TThreadUsage before = TThreadUsage::Now();
        writeThroughMappers(db, made);
        usage += before;
        State.PauseTiming();
        if (db.Count("LevelSum") != n)
            State.SkipWithError("not every sum was written");
        written += n;
        State.ResumeTiming();
    }
    State.SetItemsProcessed(written);
    usage.Report(State);
}
BENCHMARK(BM_LevelSumsThroughMappers)->Unit(benchmark::kMillisecond);

// The same rows by hand: one prepared INSERT, bound and stepped per sum, in one transaction.
[[gnu::noinline]] void insertBare(TSqliteConnection &Connection, sqlite3_stmt *Insert, int N)
{
    TSqliteTransaction transaction(Connection);
    for (int i = 0; i < N; ++i) {
        const int packed = (1 + (i / 77) % 30) / 10 * 100000 + (2 + (i / 2310) % 5) * 10000
            + (1 + (i / 77) % 30) % 10 * 1000 + (1 + (i / 7) % 11) * 10 + 1 + i % 7;
        sqlite3_bind_int(Insert, 1, LevelOID);
        sqlite3_bind_int(Insert, 2, packed);
        sqlite3_bind_double(Insert, 3, 10.0 + i % 100);
        sqlite3_bind_double(Insert, 4, 2.5 * (i % 40));
        sqlite3_bind_int(Insert, 5, -1);
        sqlite3_bind_int(Insert, 6, 0);
        sqlite3_bind_double(Insert, 7, 20.0);
        sqlite3_bind_double(Insert, 8, 18.0);
        sqlite3_bind_double(Insert, 9, 0.0);
        sqlite3_bind_double(Insert, 10, 0.0);
        sqlite3_step(Insert);
        sqlite3_reset(Insert);
    }
    transaction.Commit();
}

void BM_LevelSumsBareSqlite(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    sqlite3 *handle = db.Connection().Handle();
    const int n = sumCount();
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(handle, "INSERT INTO \"LevelSum\" (\"OwnerIDX\", \"TimeCostType\", \"TimeCmin\", \"Cost\", "
                               "\"WorkPlanIDX\", \"PlanOrder\", \"WorkingArea\", \"AvgWorkingArea\", \"ProductionArea\", "
                               "\"AvgProductionArea\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
    long long written = 0;
    TThreadUsage usage;
    for (auto _ : State) {
        State.PauseTiming();
        db.Execute("DELETE FROM \"LevelSum\"");
        State.ResumeTiming();
        const TThreadUsage before = TThreadUsage::Now();
        insertBare(db.Connection(), insert, n);
        usage += before;
        written += n;
    }
    sqlite3_finalize(insert);
    State.SetItemsProcessed(written);
    usage.Report(State);
}
BENCHMARK(BM_LevelSumsBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace
