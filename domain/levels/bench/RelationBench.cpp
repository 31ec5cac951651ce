// 100,000 relation lines over 10,000 rooms bulk-loaded from the level-tree scratch tables, then the
// related object, the object method and the frequency in force of every line; against plain
// structs joined by hash maps on owner and user ID.

#include "domain/core/DataBaseTable.h"
#include "domain/core/LookupScope.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/tests/support/NullProxies.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <unordered_map>

namespace {

using namespace kv;

// The three counts give 100,000 rows, and object numbers run from 0 to 99. makeLines, both
// libraries and both readers take them from here, so a change reaches the two sides together.
constexpr int kOwners = 10000, kLinesPerOwner = 10, kObjects = 100;
// Room IDs run from 100000 to 109999. The OwnerIDX column, the IDs load() gives the rooms and the
// keys readPlain asks for are built from this one base, and that is what joins lines to rooms.
constexpr int kFirstOwner = 100000;

// Pads the number to three digits, so 7 gives "OBJ007". The lines and both libraries name their
// objects through this function; an ID formatted elsewhere in another way would not join.
QString objectID(int i)
{
    return QStringLiteral("OBJ%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Builds the rows both sides start from. The content depends on the loop counters alone, so every
// call gives the same table and the sums of the two sides can be compared.
TDataBaseTable makeLines()
{
    TDataBaseTable t;
    // The order of the names is a contract: rows are filled by position below, and loadPlain reads
    // columns 1, 4 and 6 to 10 by number. A name added in the middle shifts those numbers.
    for (const char *c : {"IDX", "OwnerIDX", "ObjectType", "ItemType", "IDTxt", "PlanType", "Amount", "UseLocalFreq",
                          "FreqPeriodType", "MultiplyDivide", "LocalFreqPeriodConnection"})
        t.AddField(QString::fromLatin1(c), 0);
    int idx = 0;
    for (int o = 0; o < kOwners; ++o)
        for (int l = 0; l < kLinesPerOwner; ++l) {
            const int r = t.RowCount();
            t.AddRow();
            const bool local = l % 2 == 0;
            // A room names ten consecutive objects, wrapping at 100: room 0 has OBJ000 to OBJ009,
            // room 95 has OBJ095 to OBJ099 and then OBJ000 to OBJ004. No object comes twice in one
            // room.
            const QVariant row[] = {++idx, kFirstOwner + o, 1, 1, objectID((o + l) % kObjects), 1, 1.0 + l,
                                    local, local ? 3 : 0, local ? 2 : 0, local ? 1 : 0};
            // The 11 must match both the number of fields added above and the number of values in
            // row.
            for (int c = 0; c < 11; ++c)
                t.SetField(r, c, row[c]);
        }
    return t;
}

// Sets up process-wide state (proxy list, connection type, scratch table) and takes it down again,
// so two of these must not be alive at the same time.
struct TEnv {
    TEnv()
    {
        for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TBasisSet::StaticClassInfo(), nullptr},
                 {&TCustomer::StaticClassInfo(), nullptr},
                 {&TLevel::StaticClassInfo(), nullptr},
                 {&TInventoryObjectSet::StaticClassInfo(), nullptr},
                 {&TInventoryObject::StaticClassInfo(), &TInventoryObjectList::StaticClassInfo()},
                 {&TMethod::StaticClassInfo(), &TMethodList::StaticClassInfo()},
                 {&TObjectMethod::StaticClassInfo(), &TObjectMethodList::StaticClassInfo()},
                 {&TFurnishTime1::StaticClassInfo(), nullptr}, {&TFurnishTime2::StaticClassInfo(), nullptr},
                 {&TFurnishTime3::StaticClassInfo(), nullptr}, {&TFurnishTime4::StaticClassInfo(), nullptr},
                 {&TFurnishTime5::StaticClassInfo(), nullptr},
                 {&TObjectFreq::StaticClassInfo(), &TObjectFreqList::StaticClassInfo()},
                 {&TInventoryFreq::StaticClassInfo(), &TInventoryFreqList::StaticClassInfo()},
                 {&TServiceInfo::StaticClassInfo(), nullptr},
                 {&TInventoryRelation::StaticClassInfo(), &TInventoryRelationList::StaticClassInfo()},
                 {&TFloorRelation::StaticClassInfo(), &TFloorRelationList::StaticClassInfo()},
                 {&TWallRelation::StaticClassInfo(), &TWallRelationList::StaticClassInfo()},
                 {&TCeilingRelation::StaticClassInfo(), &TCeilingRelationList::StaticClassInfo()},
                 {&TSuppTimeRelation::StaticClassInfo(), &TSuppTimeRelationList::StaticClassInfo()},
                 {&TWindowRelation::StaticClassInfo(), &TWindowRelationList::StaticClassInfo()},
                 {&TOutdoorRelation::StaticClassInfo(), &TOutdoorRelationList::StaticClassInfo()},
             })
            mappers.AddProxy(*cls, list);
        // The list goes in before the first object is created below, and the destructor takes it
        // out as its last step.
        SetProcessProxyList(&mappers);
        CurrConnectionType = TConnectionType::ctSQLServer;

        // A customer whose basis set holds the objects, each with a weekly frequency under "WEEK".
        auto *set = make<TInventoryObjectSet>();
        set->SetUserID(QStringLiteral("INV"));
        auto *profile = static_cast<TFreqProfile *>(set->GetFreqProfileList()->Add());
        profile->SetUserID(QStringLiteral("WEEK"));
        for (int i = 0; i < kObjects; ++i) {
            TCustomObject *object = set->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
            object->SetUserID(objectID(i));
            auto *freq = static_cast<TObjectFreq *>(object->GetBaseMethod()->GetTObjectFreqList()->Add());
            // Every object's frequency points at this one profile, the same one serve() gives to
            // the rooms. That shared profile leads from a room's line to the weekly frequency of
            // its object.
            freq->SetFreqProfile(profile);
            freq->SetFrequencyType(TFreqPeriodType::fptWeekly);
            // The factor cycles from 1 to 5: object 0 has 1, object 4 has 5, object 5 has 1 again.
            // TPlainLibrary repeats this formula, and the two must stay equal for the sums to
            // agree.
            freq->SetMultiplyDivide(1 + i % 5);
        }
        auto *basisSet = make<TBasisSet>();
        basisSet->SetInvObjectSet(set);
        customer = make<TCustomer>();
        customer->SetBasisSet(basisSet);
        mappers.Update(nullptr);
        weekly = profile;
    }
    ~TEnv()
    {
        CurrConnectionType = TConnectionType::ctNotSet;
        // The scratch table belongs to the process-wide TPDList and would outlive this
        // environment, so the 100,000 rows are replaced by an empty table here.
        TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
        mappers.Reset(true, true);
        // The process list was given the address of a member. It is withdrawn here because mappers
        // is destroyed as soon as this body ends.
        SetProcessProxyList(nullptr);
    }
    // Creates an object without an owner and with ID 0. The cast is unchecked and holds because
    // the class info comes from the same T.
    template <typename T> T *make() { return static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0)); }

    // The rooms, each loading its lines from the scratch tables on first access.
    std::vector<TLevel *> load()
    {
        std::vector<TLevel *> rooms;
        rooms.reserve(kOwners);
        for (int o = 0; o < kOwners; ++o) {
            auto *room = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), customer, kFirstOwner + o));
            // The benchmark supplies rows for the relation lines and none for the rooms
            // themselves, so a room is declared loaded by hand.
            room->SetLoaded(true);
            // The result is dropped; the call is made for the load it sets off. The caller must
            // have filled the scratch table by now.
            room->GetInventoryRelationList();
            rooms.push_back(room);
        }
        return rooms;
    }
    // Each room's service information names the weekly profile.
    void serve(const std::vector<TLevel *> &Rooms)
    {
        for (TLevel *room : Rooms) {
            auto *info = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), room, 0));
            room->SetServiceInfo(info);
            // The object type has to be that of the list readAll walks, the inventory relations.
            info->SetFreqProfile(TObjectType::otInventory, weekly);
        }
        mappers.Update(nullptr);
    }

    test::TNullProxyList mappers;
    TCustomer *customer = nullptr;
    TFreqProfile *weekly = nullptr;
};

// The baseline: the rows as structs, the library as hash maps by user ID.
struct TPlainFreq { TFreqPeriodType Type; int MultiplyDivide; TPeriodType Period; };
struct TPlainObject { QString ID; TPlainFreq Weekly; };
struct TPlainLine {
    QString UserID;
    double Amount;
    bool UseLocalFreq;
    // Counts when UseLocalFreq is set; otherwise the object's Weekly takes its place and these
    // values are zeros.
    TPlainFreq Own;
};
struct TPlainLibrary {
    // Keyed by the user ID in upper case. readPlain converts its key the same way, which makes the
    // join independent of case.
    QHash<QString, TPlainObject> Objects;
    TPlainLibrary()
    {
        for (int i = 0; i < kObjects; ++i)
            Objects.insert(objectID(i).toUpper(), {objectID(i), {TFreqPeriodType::fptWeekly, 1 + i % 5, TPeriodType::ptNone}});
    }
};

// Groups the rows by column 1, the owner. Rows are appended in table order, so a room's lines keep
// the order in which makeLines wrote them.
[[gnu::noinline]] std::unordered_map<int, std::vector<TPlainLine>> loadPlain(const TDataBaseTable &t)
{
    std::unordered_map<int, std::vector<TPlainLine>> byOwner;
    for (int r = 0; r < t.RowCount(); ++r)
        byOwner[t.GetFieldAsInteger(r, 1)].push_back(
            {t.GetFieldAsString(r, 4), t.GetFieldAsFloat(r, 6), t.GetFieldAsBoolean(r, 7),
             {TFreqPeriodType(t.GetFieldAsInteger(r, 8)), t.GetFieldAsInteger(r, 9), TPeriodType(t.GetFieldAsInteger(r, 10))}});
    return byOwner;
}

void BM_LoadDomain(benchmark::State &state)
{
    for (auto _ : state) {
        // A room loads its lines once, so every iteration needs a new environment and new rooms.
        // Building them and the table stays outside the timing.
        state.PauseTiming();
        {
            TEnv env;
            TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelRelations) = makeLines();
            state.ResumeTiming();
            benchmark::DoNotOptimize(env.load());
            // The clock stops before the closing brace, because the destructor of env runs there
            // and must not be measured.
            state.PauseTiming();
        }
        // The clock has to run again when the iteration ends: the next one starts with
        // PauseTiming, which expects a running timer.
        state.ResumeTiming();
    }
}
// The library would otherwise choose the number of iterations from the timed part alone, while
// each one also pays for an untimed setup.
BENCHMARK(BM_LoadDomain)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadPlain(benchmark::State &state)
{
    const TDataBaseTable lines = makeLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadPlain(lines));
}
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond);

// As a recalculation reads them: inside one lookup scope.
[[gnu::noinline]] double readAll(const std::vector<TLevel *> &Rooms)
{
    // The scope lasts until the function returns, so one call is one pass with its own lookups.
    const TLookupScope scope;
    double sum = 0;
    for (TLevel *room : Rooms)
        for (TBaseObject *item : room->GetInventoryRelationList()->RawItems()) {
            auto *line = static_cast<TBaseRelation *>(item);
            // The two results are not used in the sum. DoNotOptimize keeps the compiler from
            // dropping the reads that are being measured.
            benchmark::DoNotOptimize(line->GetRelation());
            benchmark::DoNotOptimize(line->GetObjectMethod());
            const TBaseRelation::TActiveFreq f = line->GetActiveFreq();
            // A line with its own frequency adds 3 + 2 + 1 = 6. The terms are whole numbers, so
            // the double holds the sum exactly, and readPlain must arrive at the very same value.
            sum += int(f.FreqPeriod) + f.MultiplyDivide + int(f.Period);
        }
    return sum;
}

// The measured reads, apart from the first ones so that a profile can tell them apart.
[[gnu::noinline]] double readBound(const std::vector<TLevel *> &Rooms)
{
    return readAll(Rooms);
}

// The first reads bind every line; the measured reads, each pass in a scope of its own, find the
// lines bound in a settled library and look up, once a pass, what a recalculation reads.
void BM_ReadDomain(benchmark::State &state)
{
    TEnv env;
    TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelRelations) = makeLines();
    const std::vector<TLevel *> rooms = env.load();
    env.serve(rooms);
    for (int pass = 0; pass < 2; ++pass)
        benchmark::DoNotOptimize(readAll(rooms));
    for (auto _ : state)
        benchmark::DoNotOptimize(readBound(rooms));
}
BENCHMARK(BM_ReadDomain)->Unit(benchmark::kMillisecond);

// A function of its own, so that a profile can tell the reads from the setup.
[[gnu::noinline]] double readPlain(const TPlainLibrary &Library,
                                   const std::unordered_map<int, std::vector<TPlainLine>> &ByOwner)
{
    double sum = 0;
    // Goes by owner number, not by map order, so the rooms are visited as on the domain side. at()
    // throws if a room has no lines.
    for (int o = 0; o < kOwners; ++o)
        for (const TPlainLine &line : ByOwner.at(kFirstOwner + o)) {
            const auto it = Library.Objects.constFind(line.UserID.toUpper());
            // Keeps the lookup alive for lines with their own frequency as well, where its result
            // is not needed.
            benchmark::DoNotOptimize(it);
            // The iterator is dereferenced without a check for the end, so every object named by a
            // line without its own frequency must be in the library.
            const TPlainFreq &f = line.UseLocalFreq ? line.Own : it->Weekly;
            sum += int(f.Type) + f.MultiplyDivide + int(f.Period);
        }
    return sum;
}

void BM_ReadPlain(benchmark::State &state)
{
    const TPlainLibrary library;
    const auto byOwner = loadPlain(makeLines());
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlain(library, byOwner));
}
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond);

// The road the goal names, both sides alike: the bulk load, then the first reads of every line.
// The rooms' service information is data a loaded database holds already: it is set up outside the
// timing, as the plain side's library is built outside it.
void BM_LoadAndReadDomain(benchmark::State &state)
{
    // Computed once and outside the timing; the data are the same in every iteration.
    const double expected = readPlain(TPlainLibrary(), loadPlain(makeLines()));
    for (auto _ : state) {
        state.PauseTiming();
        {
            TEnv env;
            TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelRelations) = makeLines();
            state.ResumeTiming();
            // Two spans are timed, this load and the reads below, with the clock stopped for
            // serve() between them.
            const std::vector<TLevel *> rooms = env.load();
            state.PauseTiming();
            env.serve(rooms);
            state.ResumeTiming();
            const double sum = readAll(rooms);
            state.PauseTiming();
            // An exact comparison is sound here, since both sums are whole numbers far below the
            // limit of a double.
            if (sum != expected)
                state.SkipWithError("the domain's reads differ from the plain ones");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndReadDomain)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadAndReadPlain(benchmark::State &state)
{
    const TPlainLibrary library;
    const TDataBaseTable lines = makeLines();
    // The map is built anew in every pass, so the load is measured together with the reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlain(library, loadPlain(lines)));
}
BENCHMARK(BM_LoadAndReadPlain)->Unit(benchmark::kMillisecond);

} // namespace
