// Loading a floor object set from filled result tables and reading its time standards, against
// plain structs filled from the same rows with the same formula.

#include "domain/core/DataBaseTable.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/tests/support/NullProxies.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kv;

// Together these give 2,000 object rows, 20,000 method rows and 60,000 frequency rows.
constexpr int kObjects = 2000, kMethods = 10, kFreqs = 3;

struct TTables {
    TDataBaseTable Objects, Methods, Freqs, Furnish;
};

void addColumns(TDataBaseTable &t, const QStringList &names)
{
    for (const QString &n : names)
        t.AddField(n, 0);
}

// Builds the rows that both sides load. IDX values come from one counter across the three filled
// tables, so none repeats: the first object gets 1001, its first method 1002 and that method's
// frequencies 1003 to 1005.
TTables makeTables(int setID)
{
    TTables t;
    // The order of the names fixes the column numbers. The rows below are written by position, and
    // loadPlain reads by position too, so a column added in the middle shifts both.
    addColumns(t.Objects, {"IDX", "NormalType", "ObjectType", "Name", "Unit", "ID", "UnitType", "Note", "Comment"});
    addColumns(t.Methods, {"SetID", "ObjectID", "MethodID", "IDX", "Time1", "Time2", "Time3", "Time4", "Time5", "Cost",
                           "WorkType", "StandardMethod", "Comment"});
    addColumns(t.Freqs, {"SetID", "ObjectID", "MethodID", "FreqProfileID", "IDX", "LockedFrequencyType",
                         "MultiplyDivide", "FrequencyType", "FreqPeriodType"});
    // Furnish stays without rows, so no method has stored furnish times and the first read has to
    // derive them.
    addColumns(t.Furnish, {"IDX"});
    int idx = 1000;
    for (int o = 0; o < kObjects; ++o) {
        // Zero padding to five digits ("O00007") makes the text order of the IDs equal to the
        // order of creation.
        const QString id = QStringLiteral("O%1").arg(o, 5, 10, QLatin1Char('0'));
        const int r = t.Objects.RowCount();
        t.Objects.AddRow();
        const QVariant row[] = {++idx, true, 2, id, "m2", id, 1, "", ""};
        for (int c = 0; c < 9; ++c)
            t.Objects.SetField(r, c, row[c]);
        for (int m = 0; m < kMethods; ++m) {
            const QString mid = QStringLiteral("M%1").arg(m);
            const int mr = t.Methods.RowCount();
            t.Methods.AddRow();
            // Time1 stands in column 4. Only Time3 varies, from 10 for M0 to 19 for M9, and it is
            // the time that the read benchmarks sum.
            const QVariant mrow[] = {setID, id, mid, ++idx, 1.0, 2.0, 10.0 + m, 4.0, 5.0, 0.0, 1, false, ""};
            for (int c = 0; c < 13; ++c)
                t.Methods.SetField(mr, c, mrow[c]);
            for (int f = 0; f < kFreqs; ++f) {
                const int fr = t.Freqs.RowCount();
                t.Freqs.AddRow();
                const QVariant frow[] = {setID, id, mid, QStringLiteral("P%1").arg(f), ++idx, false, f + 1, 3, 1};
                for (int c = 0; c < 9; ++c)
                    t.Freqs.SetField(fr, c, frow[c]);
            }
        }
    }
    // Brings the rows into the order of the keys by which loadPlain searches them, so the rows of
    // one object, and of one method in it, stand together.
    t.Methods.SortDBTable("SetID", "ObjectID", "MethodID", "IDX");
    t.Freqs.SortDBTable("SetID", "ObjectID", "MethodID", "FreqProfileID");
    return t;
}

// Owns the mappers for one run and makes them the process-wide proxy list. Because that list is a
// pointer to a member, a TEnv must stay where it was built, and two must not live at once: the
// second would replace the pointer and its destructor would clear it.
struct TEnv {
    TEnv()
    {
        mappers.AddProxy(TFloorObjectSet::StaticClassInfo(), &TFloorObjectSetList::StaticClassInfo());
        mappers.AddProxy(TFloorObject::StaticClassInfo(), &TFloorObjectList::StaticClassInfo());
        mappers.AddProxy(TMethod::StaticClassInfo(), &TMethodList::StaticClassInfo());
        mappers.AddProxy(TObjectMethod::StaticClassInfo(), &TObjectMethodList::StaticClassInfo());
        for (const TClassInfo *f : {&TFurnishTime1::StaticClassInfo(), &TFurnishTime2::StaticClassInfo(),
                                    &TFurnishTime3::StaticClassInfo(), &TFurnishTime4::StaticClassInfo(),
                                    &TFurnishTime5::StaticClassInfo()})
            mappers.AddProxy(*f);
        mappers.AddProxy(TObjectFreq::StaticClassInfo(), &TObjectFreqList::StaticClassInfo());
        mappers.AddProxy(TFloorFreq::StaticClassInfo(), &TFloorFreqList::StaticClassInfo());
        SetProcessProxyList(&mappers);
    }
    // Reset runs while the mappers are still the process list. The pointer is cleared afterwards,
    // before the member it points to is destroyed.
    ~TEnv()
    {
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }
    // A stored floor set with its catalogue and profiles, loaded from the tables.
    TObjectBaseSet *load(TTables &t)
    {
        // The set gets OID 1, the number that the benchmarks pass to makeTables as SetID and that
        // loadPlain searches for. The three have to agree.
        auto *set = static_cast<TObjectBaseSet *>(TBaseObject::CreateInstance(TFloorObjectSet::StaticClassInfo(), nullptr, 1));
        set->SetLoaded(true);
        // The step of 5 per level is repeated in the plain formula of BM_ReadDomain and
        // BM_ReadPlain; change it in all places or the check in BM_ReadDomain fails.
        set->SetTimeDiffFactor(5);
        TDataBaseTable catalogue, profiles;
        addColumns(catalogue, {"ID", "IDX", "Name", "Comment"});
        addColumns(profiles, {"IDX", "ID", "Name", "Comment"});
        // The catalogue and the profiles are filled before the objects, whose method and frequency
        // rows name them by these IDs, M0 to M9 and P0 to P2.
        for (int m = 0; m < kMethods; ++m) {
            catalogue.AddRow();
            catalogue.SetField(m, 0, QStringLiteral("M%1").arg(m));
            catalogue.SetField(m, 1, 10 + m);
            set->GetMethodList()->AddMethodFromDbTable(catalogue, m);
        }
        for (int f = 0; f < kFreqs; ++f) {
            profiles.AddRow();
            profiles.SetField(f, 0, 50 + f);
            profiles.SetField(f, 1, QStringLiteral("P%1").arg(f));
            set->GetFreqProfileList()->AddFreqProfileFromDbTable(profiles, nullptr, f);
        }
        TCustomObjectList *list = set->GetObjectList();
        for (int r = 0; r < t.Objects.RowCount(); ++r)
            list->AddObjectFromDbTable(t.Objects, t.Methods, t.Freqs, t.Furnish, list, TObjectType::otFloor, r);
        return set;
    }
    test::TNullProxyList mappers;
};

// The baseline: the same rows in plain structs.
struct TPlainMethod {
    // Entry k holds column 4 + k of the method row, so Time[2] is Time3.
    double Time[5];
    struct { int MultiplyDivide; } Freq[kFreqs];
};
struct TPlainObject {
    QString ID;
    std::vector<TPlainMethod> Methods;
};

// Finds the rows of each object by key, as a loader has to, instead of relying on the positions in
// which makeTables wrote them. Column 5 of the object row is its ID.
std::vector<TPlainObject> loadPlain(TTables &t)
{
    std::vector<TPlainObject> objects;
    objects.reserve(std::size_t(t.Objects.RowCount()));
    for (int r = 0; r < t.Objects.RowCount(); ++r) {
        TPlainObject o{t.Objects.GetFieldAsString(r, 5), {}};
        for (int m = t.Methods.FindFirstRow(1, o.ID.toUpper(), {}, "SetID", "ObjectID"); m >= 0;
             m = t.Methods.FindNextRow(m, 1, o.ID.toUpper(), {}, "SetID", "ObjectID")) {
            // Value initialization sets the frequencies to 0, so a method with fewer than kFreqs
            // rows leaves zeros rather than indeterminate values.
            TPlainMethod pm{};
            for (int k = 0; k < 5; ++k)
                pm.Time[k] = t.Methods.GetFieldAsFloat(m, 4 + k);
            const QString mid = t.Methods.GetFieldAsString(m, 2).toUpper();
            int f = 0;
            // The test f < kFreqs keeps the writes inside the fixed array if a method has more
            // rows than it has places.
            for (int fr = t.Freqs.FindFirstRow(1, o.ID.toUpper(), mid, "SetID", "ObjectID", "MethodID"); fr >= 0 && f < kFreqs;
                 fr = t.Freqs.FindNextRow(fr, 1, o.ID.toUpper(), mid, "SetID", "ObjectID", "MethodID"))
                pm.Freq[f++].MultiplyDivide = t.Freqs.GetFieldAsInteger(fr, 6);
            o.Methods.push_back(pm);
        }
        objects.push_back(std::move(o));
    }
    return objects;
}

// Both sides time the load alone: the mappers are registered before and everything loaded is
// freed after, outside the timed part.
void BM_LoadDomain(benchmark::State &state)
{
    // The tables are built once, before the loop, and shared by all iterations, so filling and
    // sorting them is not measured.
    TTables t = makeTables(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto env = std::make_unique<TEnv>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(env->load(t));
        state.PauseTiming();
        env.reset();
        // The timer has to run again at the end of the body, because both the next PauseTiming and
        // the end of the loop stop it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDomain)->Unit(benchmark::kMillisecond);

void BM_LoadPlain(benchmark::State &state)
{
    TTables t = makeTables(1);
    for (auto _ : state) {
        std::vector<TPlainObject> objects = loadPlain(t);
        benchmark::DoNotOptimize(objects.data());
        state.PauseTiming();
        // Assigning an empty vector frees the objects while the timer stands still.
        objects = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond);

// Adds up time 3 of each method at levels 1 to 9, which makes 180,000 reads for the full set. The
// sum is returned so that the caller can keep the reads from being optimized away.
double readAll(TCustomObjectList *list)
{
    double sum = 0;
    for (TBaseObject *o : list->RawItems())
        for (TBaseObject *m : static_cast<TCustomObject *>(o)->GetObjectMethodList()->RawItems())
            for (int level = 1; level <= 9; ++level)
                sum += static_cast<TObjectMethod *>(m)->GetTime(3, level);
    return sum;
}

// The first read stores every method's automatic furnish times (a new record per method).
void BM_FirstReadDomain(benchmark::State &state)
{
    TTables t = makeTables(1);
    for (auto _ : state) {
        state.PauseTiming();
        // A new environment per iteration is what makes each pass a first read; with a shared one,
        // only the first iteration would store the automatic times.
        auto env = std::make_unique<TEnv>();
        TCustomObjectList *list = env->load(t)->GetObjectList();
        state.ResumeTiming();
        benchmark::DoNotOptimize(readAll(list));
        state.PauseTiming();
        env.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstReadDomain)->Unit(benchmark::kMillisecond);

// Reads once the automatic times are stored: what every later calculation pays.
void BM_ReadDomain(benchmark::State &state)
{
    TTables t = makeTables(1);
    TEnv env;
    TCustomObjectList *list = env.load(t)->GetObjectList();
    // This untimed pass stores the automatic times, so that the loop measures only reads that find
    // them.
    readAll(list);
    double sum = 0;
    for (auto _ : state) {
        sum = readAll(list);
        benchmark::DoNotOptimize(sum);
    }
    // The reads must give what the plain formula gives.
    double expected = 0;
    // Level 5 gives the time itself, level 1 gives 80 percent and level 9 gives 120 percent: for
    // M3, with 13, that is 10.4 at level 1 and 15.6 at level 9.
    for (const TPlainObject &o : loadPlain(t))
        for (const TPlainMethod &m : o.Methods)
            for (int level = 1; level <= 9; ++level)
                expected += (100 + (level - 5) * 5.0) * m.Time[2] / 100;
    // The doubles are compared exactly. Regrouping the formula or changing the order of summing on
    // one side can make this fail through rounding alone.
    if (sum != expected)
        state.SkipWithError("the reads differ from the plain formula");
}
BENCHMARK(BM_ReadDomain)->Unit(benchmark::kMillisecond);

void BM_ReadPlain(benchmark::State &state)
{
    TTables t = makeTables(1);
    // Loaded before the loop, so that the arithmetic alone is timed.
    const std::vector<TPlainObject> objects = loadPlain(t);
    const double step = 5;
    for (auto _ : state) {
        double sum = 0;
        for (const TPlainObject &o : objects)
            for (const TPlainMethod &m : o.Methods)
                for (int level = 1; level <= 9; ++level)
                    sum += (100 + (level - 5) * step) * m.Time[2] / 100;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond);

} // namespace
