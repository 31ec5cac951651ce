// Opening a stored inspection's results: its 1,000 sampled rooms with their 4,000 scale records and
// 10,000 hygiene records, each record's values used once.
// - On the server type (needs the test PostgreSQL server of KALVORA_PG_HOST/PORT/USER/PASSWORD;
//   skipped without it) through the bulk path, against the same three selects read bare through
//   libpq (every value read as text).
// - On the embedded store through the mappers' child loading, against the same keyed reads through
//   prepared sqlite3 statements in a plain loop. The counter "queries" counts the SELECT statements
//   of one load.
// Both sides find the rooms' levels in memory, as after opening the customer's tree.
//
// Besides, opening a scheme whose one entry covers a whole customer of 20,000 levels ("LoadAll"):
// the scheme's level list expanded by its mapper, against the same depth-first walk adding the same
// levels to a level list in a plain loop. KALVORA_BENCH_LEVELS overrides the number of levels.

#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <vector>

using namespace kv;

namespace {

constexpr int kRooms = 1000;

// The keys of the stored inspection and of the levels its rooms name.
struct TStoredInspection {
    std::int32_t Customer = 0, Plan = 0, Inspection = 0;
    std::vector<std::int32_t> Levels;
};

// Writes customer C1 with a building, a floor and kRooms rooms, a scheme with a plan and an
// inspection sampling every room, each sampled room with its four scale records and ten hygiene
// records (values varying by room), then forgets every object.
TStoredInspection writeInspection(test::TMapperStore &Db)
{
    TStoredInspection stored;
    TOwned<TLevelList> top = MakeOwned<TLevelList>();
    top->SetLoaded(true);
    auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
    customer->SetUserID(QStringLiteral("C1"));
    TLevel *floor = customer->GetLevelList()->Add(TLevelType::ltBuilding)->GetLevelList()->Add(TLevelType::ltFloor);
    std::vector<TLevel *> levels;
    for (int r = 0; r < kRooms; ++r) {
        TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID(QStringLiteral("R%1").arg(r));
        levels.push_back(room);
    }
    Db.List->Update(nullptr);
    auto *scheme = Db.Make<TSamplingScheme>(customer);
    scheme->SetUserID(QStringLiteral("S1"));
    auto *plan = Db.Make<TSamplingPlan>(scheme);
    plan->SetUserID(QStringLiteral("P1"));
    auto *inspection = Db.Make<TInspection>(plan);
    inspection->SetUserID(QStringLiteral("I1"));
    Db.List->Update(nullptr);
    const auto kinds = TSampleHygienic::KindClasses();
    for (int r = 0; r < kRooms; ++r) {
        auto *room = Db.Make<TSampleLevel>(inspection);
        room->SetLevel(levels[std::size_t(r)]);
        room->SetUserID(levels[std::size_t(r)]->GetUserID());
        room->SetText(QStringLiteral("Room %1").arg(r));
        room->SetArea(10 + r % 40);
        for (int s = 0; s < TSampleLevel::SurfaceCount; ++s) {
            auto *scale = Db.Make<TSampleScale>();
            scale->SetDustEasy(1 + (r + s) % 5);
            scale->SetGarbageHard(r % 3);
            room->SetScale(TSampleLevel::TSurface(s), scale);
        }
        for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k) {
            auto *record = static_cast<TSampleHygienic *>(Db.MapperOf(*kinds[std::size_t(k)]).CreateInstance(0));
            record->SetHumanBio(1 + (r + k) % 4);
            room->SetHygiene(TSampleLevel::THygieneKind(k), record);
        }
    }
    Db.List->Update(nullptr);
    stored.Customer = customer->GetOID();
    stored.Plan = plan->GetOID();
    stored.Inspection = inspection->GetOID();
    for (TLevel *level : levels)
        stored.Levels.push_back(level->GetOID());
    top->SetPersistent(false);
    top.reset();
    Db.Reload();
    return stored;
}

// Forgets every object and puts the customer and the rooms' levels in memory, as the tree's load
// leaves them; answers the inspection as its plan lists it (its rooms not read yet).
TInspection *openInspection(test::TMapperStore &Db, const TStoredInspection &Stored)
{
    Db.Reload();
    TBaseObject *customer = TBaseObject::CreateInstance(TCustomer::StaticClassInfo(), nullptr, Stored.Customer);
    customer->SetLoaded(true);
    for (std::int32_t level : Stored.Levels)
        TBaseObject::CreateInstance(TLevel::StaticClassInfo(), customer, level)->SetLoaded(true);
    TInspectionList *inspections = Db.Load<TSamplingPlan>(Stored.Plan)->GetInspectionList();
    return inspections->GetCount() == 1 ? inspections->GetItems(0) : nullptr;
}

// Every room of the inspection with one value of each of its records; the number of records.
int useResults(TInspection &Inspection, long long &Sum)
{
    TSampleLevelList *rooms = Inspection.GetSampleLevelList();
    int records = 0;
    for (int i = 0, n = rooms->GetCount(); i < n; ++i) {
        TSampleLevel *room = rooms->GetItems(i);
        Sum += room->GetLevel() ? room->GetLevel()->GetOID() : 0;
        for (int s = 0; s < TSampleLevel::SurfaceCount; ++s)
            if (TSampleScale *scale = room->GetScale(TSampleLevel::TSurface(s)); scale && scale->GetOID() > 0) {
                Sum += scale->GetDustEasy();
                ++records;
            }
        for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k)
            if (TSampleHygienic *record = room->GetHygiene(TSampleLevel::THygieneKind(k)); record && record->GetOID() > 0) {
                Sum += record->GetHumanBio();
                ++records;
            }
    }
    return records;
}

constexpr int kRecords = kRooms * (int(TSampleLevel::SurfaceCount) + int(TSampleLevel::HygieneKindCount));

const char *const kScaleColumns[] = {"inventoryscaleidx", "wallscaleidx", "floorscaleidx", "ceilingscaleidx"};
const char *const kHygieneColumns[] = {"hygpatientlightidx", "hygbedsideidx",   "hygsinkandfaucetidx", "hygscreensidx",
                                       "hygothersanitaryidx", "hyggripidx",    "hygtableidx",         "hygstandsidx",
                                       "hygtechinstidx",     "hygothertechinstidx"};

// ---- server ---------------------------------------------------------------------------------------

struct TServerFixture {
    test::TPgMapperDatabase Db; // lives for the process; its databases stay on the throw-away server
    TStoredInspection Stored = writeInspection(Db);
};

// The fixture, written once; nullptr without a server.
TServerFixture *server()
{
    static TServerFixture *fixture = []() -> TServerFixture * {
        return test::TestPostgresAvailable() ? new TServerFixture() : nullptr;
    }();
    return fixture;
}

void BM_InspectionBulkLoadServer(benchmark::State &State)
{
    TServerFixture *f = server();
    if (!f) {
        State.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    for (auto _ : State) {
        State.PauseTiming();
        TInspection *inspection = openInspection(f->Db, f->Stored);
        State.ResumeTiming();
        long long sum = 0;
        const int records = inspection ? useResults(*inspection, sum) : 0;
        benchmark::DoNotOptimize(sum);
        if (records != kRecords)
            State.SkipWithError("the inspection's records were not all loaded");
    }
    State.SetItemsProcessed(State.iterations() * kRooms);
}
BENCHMARK(BM_InspectionBulkLoadServer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InspectionSelectsBareServer(benchmark::State &State)
{
    TServerFixture *f = server();
    if (!f) {
        State.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return;
    }
    auto &connection = static_cast<TPgConnection &>(*f->Db.Data.GetDatabase());
    // Runs a statement and reads every value of its rows as text.
    const auto read = [&](const QString &Sql, const QVariantList &Params) {
        TPgResult r = connection.Exec(Sql, Params);
        qsizetype size = 0;
        for (int row = 0; row < r.Rows(); ++row)
            for (int c = 0; c < r.Columns(); ++c)
                size += r.Text(row, c).size();
        benchmark::DoNotOptimize(size);
        return r;
    };
    // The keys above 0 of the columns of rows already read, as one array value.
    const auto keys = [](const TPgResult &Rows, std::initializer_list<const char *> Columns) {
        QStringList list;
        for (const char *column : Columns) {
            const int c = Rows.ColumnOf(QLatin1String(column));
            for (int row = 0; row < Rows.Rows(); ++row)
                if (Rows.Text(row, c).toInt() > 0)
                    list << Rows.Text(row, c);
        }
        return QStringLiteral("{") + list.join(QLatin1Char(',')) + QLatin1Char('}');
    };
    const QString inspection = QString::number(f->Stored.Inspection);
    for (auto _ : State) {
        const TPgResult rooms = read(QStringLiteral("SELECT * FROM samplelevel WHERE previous = $1 ORDER BY idx"), {inspection});
        read(QStringLiteral("SELECT * FROM samplescale WHERE idx = ANY ($1) ORDER BY idx"),
             {keys(rooms, {kScaleColumns[0], kScaleColumns[1], kScaleColumns[2], kScaleColumns[3]})});
        QStringList hygiene;
        for (const char *column : kHygieneColumns)
            hygiene << keys(rooms, {column}).mid(1).chopped(1);
        read(QStringLiteral("SELECT * FROM samplehygienic WHERE idx = ANY ($1) ORDER BY idx"),
             {QStringLiteral("{") + hygiene.join(QLatin1Char(',')) + QLatin1Char('}')});
    }
    State.SetItemsProcessed(State.iterations() * kRooms);
}
BENCHMARK(BM_InspectionSelectsBareServer)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- embedded store -------------------------------------------------------------------------------

// The fixture's thousands of single writes are not made durable one by one (the timed reads are
// unaffected).
test::TMapperDatabase &unsynced(test::TMapperDatabase &Db)
{
    Db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    return Db;
}

struct TSqliteFixture {
    test::TMapperDatabase Db;
    TStoredInspection Stored = writeInspection(unsynced(Db));
};

TSqliteFixture &embedded()
{
    static auto *fixture = new TSqliteFixture(); // lives for the process
    return *fixture;
}

// Counts the SELECT statements the connection starts.
int traceSelects(unsigned, void *Count, void *, void *Sql)
{
    if (Sql && std::strncmp(static_cast<const char *>(Sql), "SELECT", 6) == 0)
        ++*static_cast<long long *>(Count);
    return 0;
}

void BM_InspectionChildLoadSqlite(benchmark::State &State)
{
    TSqliteFixture &f = embedded();
    sqlite3 *handle = f.Db.Connection().Handle();
    long long selects = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TInspection *inspection = openInspection(f.Db, f.Stored);
        State.ResumeTiming();
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceSelects, &selects);
        long long sum = 0;
        const int records = inspection ? useResults(*inspection, sum) : 0;
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        benchmark::DoNotOptimize(sum);
        if (records != kRecords)
            State.SkipWithError("the inspection's records were not all loaded");
    }
    State.counters["queries"] = State.iterations() ? double(selects) / double(State.iterations()) : 0;
    State.SetItemsProcessed(State.iterations() * kRooms);
}
BENCHMARK(BM_InspectionChildLoadSqlite)->Unit(benchmark::kMillisecond);

// The same reads by hand: the rooms of the inspection, then each room's records by key.
void BM_InspectionKeyedReadsBareSqlite(benchmark::State &State)
{
    TSqliteFixture &f = embedded();
    sqlite3 *handle = f.Db.Connection().Handle();
    sqlite3_stmt *rooms = nullptr, *scale = nullptr, *hygiene = nullptr;
    sqlite3_prepare_v2(handle, "SELECT * FROM \"SampleLevel\" WHERE \"Previous\" = ? ORDER BY \"IDX\"", -1, &rooms, nullptr);
    sqlite3_prepare_v2(handle, "SELECT * FROM \"SampleScale\" WHERE \"IDX\" = ?", -1, &scale, nullptr);
    sqlite3_prepare_v2(handle, "SELECT * FROM \"SampleHygienic\" WHERE \"IDX\" = ?", -1, &hygiene, nullptr);
    std::vector<int> scaleColumns, hygieneColumns;
    for (int c = 0, n = sqlite3_column_count(rooms); c < n; ++c) {
        const char *name = sqlite3_column_name(rooms, c);
        for (const char *column : kScaleColumns)
            if (sqlite3_stricmp(name, column) == 0)
                scaleColumns.push_back(c);
        for (const char *column : kHygieneColumns)
            if (sqlite3_stricmp(name, column) == 0)
                hygieneColumns.push_back(c);
    }
    // Steps a keyed statement and reads every value of its row.
    const auto readRow = [](sqlite3_stmt *Statement, int Key) {
        sqlite3_bind_int(Statement, 1, Key);
        if (sqlite3_step(Statement) == SQLITE_ROW)
            for (int c = 0, n = sqlite3_column_count(Statement); c < n; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(Statement, c));
        sqlite3_reset(Statement);
    };
    for (auto _ : State) {
        std::vector<std::pair<std::vector<int>, std::vector<int>>> keys;
        sqlite3_bind_int(rooms, 1, f.Stored.Inspection);
        while (sqlite3_step(rooms) == SQLITE_ROW) {
            for (int c = 0, n = sqlite3_column_count(rooms); c < n; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(rooms, c));
            auto &room = keys.emplace_back();
            for (int c : scaleColumns)
                room.first.push_back(sqlite3_column_int(rooms, c));
            for (int c : hygieneColumns)
                room.second.push_back(sqlite3_column_int(rooms, c));
        }
        sqlite3_reset(rooms);
        for (const auto &[scales, records] : keys) {
            for (int key : scales)
                readRow(scale, key);
            for (int key : records)
                readRow(hygiene, key);
        }
    }
    sqlite3_finalize(rooms);
    sqlite3_finalize(scale);
    sqlite3_finalize(hygiene);
    State.counters["queries"] = 1 + kRecords;
    State.SetItemsProcessed(State.iterations() * kRooms);
}
BENCHMARK(BM_InspectionKeyedReadsBareSqlite)->Unit(benchmark::kMillisecond);

// ---- a scheme covering a whole customer -----------------------------------------------------------

int levelCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KALVORA_BENCH_LEVELS", &ok);
    return ok && n > 0 ? n : 20000;
}

// A customer of about levelCount() levels (20 buildings, 20 floors each, the rest rooms), every room
// with quality profile Q1, and scheme S1 whose one entry is the customer with "LoadAll"; the tree
// is read into memory once, with every level's service record.
struct TSchemeFixture {
    TSchemeFixture()
    {
        unsynced(Db);
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        auto *set = Db.Make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
        Db.List->Update(nullptr);
        auto *profile = Db.Make<TQualityProfile>(set);
        profile->SetUserID(QStringLiteral("Q1"));
        auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        constexpr int buildings = 20, floors = 20;
        const int roomsPerFloor = std::max(1, (levelCount() - 1 - buildings - buildings * floors) / (buildings * floors));
        for (int b = 0; b < buildings; ++b) {
            TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QStringLiteral("B%1").arg(b));
            for (int f = 0; f < floors; ++f) {
                TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
                floor->SetUserID(QStringLiteral("F%1").arg(f));
                for (int r = 0; r < roomsPerFloor; ++r) {
                    TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                    room->SetUserID(QStringLiteral("R%1").arg(r));
                    room->GetServiceInfo()->SetQualityProfile(profile);
                }
            }
        }
        Db.List->Update(nullptr);
        scheme = Db.Make<TSamplingScheme>(customer);
        scheme->SetUserID(QStringLiteral("S1"));
        Db.List->Update(nullptr);
        TSchemeLevelList *bowl = scheme->GetAvailableRoomListBowl();
        bowl->Add(customer, false);
        Db.List->Update(nullptr);
        bowl->SetLoadAll(0, true);
        Db.List->Update(nullptr);
        this->customer = customer;
    }

    test::TMapperDatabase Db;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    TSamplingScheme *scheme = nullptr;
};

TSchemeFixture &schemes()
{
    static auto *fixture = new TSchemeFixture(); // lives for the process
    return *fixture;
}

void BM_SchemeLoadAllThroughMapper(benchmark::State &State)
{
    TSchemeFixture &f = schemes();
    std::size_t levels = 0;
    for (auto _ : State) {
        // A new list of the stored scheme reads its one row and expands it.
        TOwned<TSchemeLevelList> list = MakeOwned<TSchemeLevelList>(f.scheme);
        levels = std::size_t(list->GetCount());
        State.PauseTiming();
        list->SetPersistent(false);
        list.reset();
        State.ResumeTiming();
    }
    State.counters["levels"] = double(levels);
}
BENCHMARK(BM_SchemeLoadAllThroughMapper)->Unit(benchmark::kMillisecond);

void BM_SchemeLoadAllPlainWalk(benchmark::State &State)
{
    TSchemeFixture &f = schemes();
    std::size_t levels = 0;
    for (auto _ : State) {
        TOwned<TSchemeLevelList> list = MakeOwned<TSchemeLevelList>();
        list->SetPersistent(false);
        list->SetLoaded(true);
        list->Add(f.customer, false);
        if (auto *entry = dynamic_cast<TBoolValue *>(list->AddAssociation(f.customer)))
            entry->Value = true;
        const auto walk = [&](auto &self, TLevel *Level) -> void {
            TLevelList *children = Level->GetLevelList();
            for (int i = 0; children && i < children->GetCount(); ++i) {
                TLevel *child = children->GetItems(i);
                const TServiceInfo *info = child->GetServiceInfo();
                if (const TQualityProfile *profile = info ? info->GetQualityProfile() : nullptr; profile && profile->GetOID() >= 0)
                    list->Add(child, false);
                self(self, child);
            }
        };
        walk(walk, f.customer);
        levels = std::size_t(list->GetCount());
        State.PauseTiming();
        list.reset();
        State.ResumeTiming();
    }
    State.counters["levels"] = double(levels);
}
BENCHMARK(BM_SchemeLoadAllPlainWalk)->Unit(benchmark::kMillisecond);

} // namespace
