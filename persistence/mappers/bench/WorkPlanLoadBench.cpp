// The bulk load of a customer's work plans on the server type (needs the test PostgreSQL server of
// KALVORA_PG_HOST/PORT/USER/PASSWORD, e.g. the one ./kalvora.sh test starts): 2 000 plans, 50 000
// assigned level sums and 100 000 relation lines, built into domain objects, against reading the
// same rows of the same eleven selects bare through libpq (every value read as text).

#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "persistence/mappers/tests/WorkPlanRows.h"

#include "domain/levels/WorkPlans.h"

#include <benchmark/benchmark.h>

using namespace kv;

namespace {

const test::TWorkPlanRowCounts Counts{42, 2000, 50, 100, 500};

// The database, filled once; nullptr without a server.
test::TPgMapperDatabase *database()
{
    static test::TPgMapperDatabase *db = []() -> test::TPgMapperDatabase * {
        if (!test::TestPostgresAvailable())
            return nullptr;
        auto *d = new test::TPgMapperDatabase(); // lives for the process; its databases stay on the throw-away server
        InsertWorkPlanRows(*d, Counts);
        return d;
    }();
    return db;
}

void BM_WorkPlanBulkLoad(benchmark::State &State)
{
    test::TPgMapperDatabase *db = database();
    if (!db) {
        State.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    for (auto _ : State) {
        State.PauseTiming();
        db->Reload();
        // The rooms are in memory and their sums are not, as after opening a customer's level
        // tree: the load makes the 50 000 assigned sums.
        TCustomer *customer = test::OpenWorkPlanCustomer(*db, Counts, false);
        TOwned<TWorkPlanList> list = MakeOwned<TWorkPlanList>(customer);
        State.ResumeTiming();
        list->LoadWorkPlansFromDbTable();
        benchmark::DoNotOptimize(list->RawItems().size());
        State.PauseTiming();
        list.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_WorkPlanBulkLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WorkPlanRowsBare(benchmark::State &State)
{
    test::TPgMapperDatabase *db = database();
    if (!db) {
        State.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    auto &connection = static_cast<TPgConnection &>(*db->Data.GetDatabase());
    const QString customer = QString::number(Counts.Customer);
    // Runs a statement and reads every value of its rows as text.
    auto read = [&](const QString &Sql, const QVariantList &Params) {
        TPgResult r = connection.Exec(Sql, Params);
        qsizetype size = 0;
        for (int row = 0; row < r.Rows(); ++row)
            for (int c = 0; c < r.Columns(); ++c)
                size += r.Text(row, c).size();
        benchmark::DoNotOptimize(size);
        return r;
    };
    // The keys above 0 of a column of rows already read, as an array value.
    auto keys = [](const TPgResult &Rows, const char *Column) {
        QStringList list;
        const int c = Rows.ColumnOf(QLatin1String(Column));
        for (int row = 0; row < Rows.Rows(); ++row)
            if (Rows.Text(row, c).toInt() > 0)
                list << Rows.Text(row, c);
        return QStringLiteral("{") + list.join(QLatin1Char(',')) + QLatin1Char('}');
    };
    for (auto _ : State) {
        const TPgResult plans = read(QStringLiteral("SELECT * FROM workplans WHERE owneridx = $1 ORDER BY owneridx, idx"), {customer});
        read(QStringLiteral("SELECT levelsum.* FROM levelsum JOIN levels ON levelsum.owneridx = levels.idx "
                            "WHERE levels.customeridx = $1 AND levelsum.workplanidx > 0 "
                            "ORDER BY levelsum.workplanidx, levelsum.owneridx"),
             {customer});
        const std::pair<const char *, const char *> records[] = {{"parametertextinfo", "parametertextinfoidx"},
                                                                 {"triminfowp", "dostdtriminfoidx"},
                                                                 {"isoinfo", "isoinfoidx"},
                                                                 {"serviceinfo", "serviceinfoidx"},
                                                                 {"parameterinfo", "parameterinfoidx"}};
        for (const auto &[table, column] : records)
            if (const QString list = keys(plans, column); list != QLatin1String("{}")) // the loader skips an empty list too
                read(QStringLiteral("SELECT * FROM %1 WHERE idx = ANY ($1) ORDER BY idx").arg(QLatin1String(table)), {list});
        const QString planKeys = keys(plans, "idx");
        read(QStringLiteral("SELECT * FROM workplantotalsum WHERE owneridx = ANY ($1) ORDER BY owneridx, idx"), {planKeys});
        read(QStringLiteral("SELECT * FROM workplansum WHERE owneridx = ANY ($1) ORDER BY owneridx, idx"), {planKeys});
        const TPgResult lines = read(
            QStringLiteral("SELECT objectrelations.* FROM objectrelations JOIN workplans ON objectrelations.owneridx = workplans.idx "
                           "WHERE objectrelations.dbtype = 15 AND objectrelations.owneridx = ANY ($1) "
                           "ORDER BY objectrelations.owneridx, objectrelations.objecttype, objectrelations.idx"),
            {planKeys});
        read(QStringLiteral("SELECT * FROM objectrelations WHERE dbtype = 1 AND owneridx = ANY ($1) ORDER BY owneridx, objecttype, idx"),
             {keys(lines, "idx")});
    }
}
BENCHMARK(BM_WorkPlanRowsBare)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
