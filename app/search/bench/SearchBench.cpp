// A level search over one customer of 50,000 levels read from an SQLite file through the table
// mappers (500 buildings of two floors of 49 rooms): five criteria (net area, name bounds, work
// state, level type, floor type) in "All" mode, about 1 % of the rooms matching, from Search to the
// matches selected in the tree; against a plain loop that reads the same five values through the
// same domain getters, compares them directly and selects the matches in the same tree.
// BM_SearchAgainstPlainLoop runs both in every round, taking turns at going first, and reports the
// median of the per-round ratios ("ratio"). BM_ScopeBuildOnSqlite times the candidate list built from
// the customer node, which loads the floors' rooms from the file (reported on its own).

#include "app/search/SearchManager.h"
#include "app/search/tests/SearchTreeDouble.h"

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/tests/support/LoadTiming.h"

#include "domain/core/ProcessVariables.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace kv;
using namespace kv::search;

namespace {

constexpr int kBuildings = 500, kFloors = 2, kRooms = 49;
const QStringList kNames{QStringLiteral("Hall"), QStringLiteral("Kitchen"), QStringLiteral("Office"),
                         QStringLiteral("Store"), QStringLiteral("Toilet")};

using TBenchTree = test::TSearchTreeDouble;

// The customer's rows: room i has the net area 5 + i % 25, a name of kNames[i % 5] and its number,
// and work state wsNew when i % 4 is 0, so that rooms with i % 100 = 32 match all five criteria.
test::TMapperDatabase &database()
{
    static std::unique_ptr<test::TMapperDatabase> db;
    if (db)
        return *db;
    db = std::make_unique<test::TMapperDatabase>();
    TSqliteTransaction transaction(db->Connection());
    auto level = [&](std::int32_t IDX, int Type, std::int32_t Previous, const QString &ID, const QString &Name, double Area,
                     int WorkState) {
        db->Execute("INSERT INTO \"Levels\" (\"IDX\", \"LevelType\", \"Previous\", \"UserIndex\", \"Name\", \"AreaNetto\", "
                    "\"WorkState\", \"CustomerIDX\") VALUES (?, ?, ?, ?, ?, ?, ?, 2)",
                    {IDX, Type, Previous, ID, Name, Area, WorkState});
    };
    level(1, 1, 0, QStringLiteral("DK"), QStringLiteral("Country"), 0, 0);
    level(2, 5, 1, QStringLiteral("C1"), QStringLiteral("Customer"), 0, 0);
    db->Execute("INSERT INTO \"CustomerInfo\" (\"OwnerIDX\", \"ProdFactorDefaultSet\") VALUES (2, 1)");
    std::int32_t next = 3;
    int room = 0;
    for (int b = 0; b < kBuildings; ++b) {
        const std::int32_t building = next++;
        level(building, 8, 2, QStringLiteral("B%1").arg(b), QStringLiteral("Building %1").arg(b), 0, 0);
        for (int f = 0; f < kFloors; ++f) {
            const std::int32_t floor = next++;
            level(floor, 11, building, QStringLiteral("F%1").arg(f), QStringLiteral("Floor %1").arg(f), 0, 0);
            for (int r = 0; r < kRooms; ++r, ++room)
                level(next++, 14, floor, QStringLiteral("R%1").arg(room), kNames[room % 5] + u' ' + QString::number(room),
                      5 + room % 25, room % 4 == 0 ? Ord(TWorkState::wsNew) : Ord(TWorkState::wsChanged));
        }
    }
    transaction.Commit();
    return *db;
}

// The levels above rooms as the program reads them when the database opens; rooms come on demand.
struct TLoaded {
    TOwned<TLevelList> List;
    TLevel *Customer = nullptr;
};
TLoaded load(test::TMapperDatabase &Db)
{
    Db.ReloadAsOpened();
    CurrConnectionType = TConnectionType::ctSQLServer;
    TLoaded loaded;
    loaded.List = MakeOwned<TLevelList>();
    loaded.List->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
    CurrConnectionType = TConnectionType::ctNotSet;
    loaded.Customer = loaded.List->GetLevel(std::int32_t(2)); // the customer's row
    return loaded;
}

// The five criteria of the search.
void addCriteria(TSearchList &List)
{
    auto *area = static_cast<TSearchInterval *>(List.AddKind(4));
    area->SetFromValue(QStringLiteral("10"));
    area->SetToValue(QStringLiteral("14"));
    auto *name = static_cast<TSearchInterval *>(List.AddKind(59));
    name->SetFromValue(QStringLiteral("Office"));
    name->SetToValue(QStringLiteral("Office~"));
    static_cast<TSearchWorkstate *>(List.AddKind(69))->SetWorkstate(TWorkState::wsNew);
    static_cast<TSearchLevelType *>(List.AddKind(148))->SetLevelTypes({TLevelType::ltRoom});
    List.AddKind(3); // floor type: none chosen, so the rooms without one
}

// The same five tests written out, through the same getters; the tree left as the search leaves
// it (the matches selected, the first focused, every other level unselected).
bool plainMatch(TLevel &Level, const QString &From, const QString &To)
{
    if (Ord(Level.GetLevelType()) < Ord(TLevelType::ltRoomGrp))
        return false;
    const double area = Level.GetAreaNetto();
    if (area < 10 || area > 14)
        return false;
    const QString text = Level.GetText();
    if (CompareTextEx(From, text) > 0 || CompareTextEx(To, text) < 0)
        return false;
    if (Level.GetWorkState() != TWorkState::wsNew || Level.GetLevelType() != TLevelType::ltRoom)
        return false;
    TFloorRelation *floor = Level.GetFloorRelation();
    const TBaseObject *type = floor ? floor->GetRelation() : nullptr;
    return !type || type->GetUserID().isEmpty();
}
[[gnu::noinline]] int plainLoop(const std::vector<TLevel *> &Levels, TBenchTree &Tree)
{
    const QString from = QStringLiteral("Office"), to = QStringLiteral("Office~");
    int matches = 0;
    for (TLevel *level : Levels) {
        const bool match = plainMatch(*level, from, to);
        Tree.SetNodeSelected(level->GetOID(), match);
        if (match && matches++ == 0)
            Tree.FocusNode(level->GetOID());
    }
    return matches;
}

struct TSearchSetup {
    TLoaded Loaded = load(database());
    TBenchTree Tree;
    TSearchLevel Manager{&Tree};
    std::vector<TLevel *> Levels;

    TSearchSetup()
    {
        Tree.Add(Loaded.Customer);
        Manager.Candidates().AddItem(Loaded.Customer->GetOID());
        for (const std::int32_t oid : Manager.Candidates().OIDs())
            Levels.push_back(Tree.NodeLevel(oid));
        addCriteria(Manager.Criteria());
        plainLoop(Levels, Tree); // the first reads of the rooms' relation lists, outside the time
        Manager.RunSearch();
    }
};

void BM_SearchAgainstPlainLoop(benchmark::State &State)
{
    TSearchSetup setup;
    std::vector<double> searches, loops, ratios;
    std::size_t matches = 0;
    for (auto _ : State) {
        double searchSeconds = 0, loopSeconds = 0;
        const auto timeSearch = [&] {
            const auto start = std::chrono::steady_clock::now();
            setup.Manager.RunSearch();
            searchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            matches = setup.Tree.Selected.size();
        };
        const auto timeLoop = [&] {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(plainLoop(setup.Levels, setup.Tree));
            loopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        if (ratios.size() % 2 == 0) {
            timeSearch();
            timeLoop();
        } else {
            timeLoop();
            timeSearch();
        }
        if (setup.Tree.Selected.size() != matches)
            State.SkipWithError("the search and the loop selected different levels");
        State.SetIterationTime(searchSeconds);
        searches.push_back(searchSeconds);
        loops.push_back(loopSeconds);
        ratios.push_back(loopSeconds > 0 ? searchSeconds / loopSeconds : 0);
    }
    State.counters["ratio"] = test::Median(ratios);
    State.counters["search_ms"] = test::Median(searches) * 1e3;
    State.counters["loop_ms"] = test::Median(loops) * 1e3;
    State.counters["candidates"] = double(setup.Levels.size());
    State.counters["matches"] = double(matches);
}
BENCHMARK(BM_SearchAgainstPlainLoop)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScopeBuildOnSqlite(benchmark::State &State)
{
    test::TMapperDatabase &db = database();
    for (auto _ : State) {
        TLoaded loaded = load(db);
        TBenchTree tree;
        tree.Add(loaded.Customer);
        TLevelSelectedList candidates(&tree);
        const auto start = std::chrono::steady_clock::now();
        candidates.AddItem(loaded.Customer->GetOID());
        State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        State.counters["candidates"] = candidates.Count();
    }
}
BENCHMARK(BM_ScopeBuildOnSqlite)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
