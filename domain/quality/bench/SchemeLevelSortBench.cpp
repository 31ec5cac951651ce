// Sorting a large scheme's bowl (10,000 rooms over 500 floors) for making its plans, against a
// stable sort of the same entries by a precomputed key of the owners' texts, the user number and
// the text.

#include "domain/core/PDInterface.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace kv;

// Both benchmarks work on one shared tree of rooms that is built on first use, before either
// timing loop starts, so building it is not measured. The first sorts the scheme's own list in
// place, and the second sorts a vector of keys and room pointers. Each iteration puts the shuffled
// order back while the timer is paused, because a second pass over sorted input would measure a
// different case.
constexpr int kFloors = 500, kRoomsPerFloor = 20;

struct TBowl {
    TBowl()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        TLevel *building = top->Add(TLevelType::ltBuilding);
        building->SetText(QStringLiteral("Main building"));
        // The fixed seed makes the shuffle the same in repeated runs with the same standard
        // library, so timings stay comparable.
        std::mt19937 shuffle(2026);
        for (int f = 0; f < kFloors; ++f) {
            TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
            floor->SetText(QStringLiteral("Floor %1").arg(f));
            for (int r = 0; r < kRoomsPerFloor; ++r) {
                TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                room->SetText(QStringLiteral("Room %1").arg(r));
                // The room part is padded to two digits: floor 3, room 7 gets "3.07".
                room->SetUserNumber(QStringLiteral("%1.%2").arg(f).arg(r, 2, 10, QLatin1Char('0')));
                rooms.push_back(room);
            }
        }
        std::shuffle(rooms.begin(), rooms.end(), shuffle);
        list = MakeOwned<TSchemeLevelList>();
        list->SetPersistent(false);
        list->SetLoaded(true);
        for (TLevel *room : rooms)
            list->Add(room, false);
    }
    ~TBowl()
    {
        // The list goes while the rooms it refers to still exist, then the tree that holds them.
        // The mappers are destroyed after this body has run.
        list.reset();
        top->SetPersistent(false);
        top.reset();
    }
    void restore()
    {
        // Slots are overwritten by index, so the list must still have one entry per room. That
        // holds as long as sorting only reorders it.
        for (std::size_t i = 0; i < rooms.size(); ++i)
            list->SetItem(int(i), rooms[i]);
    }

    test::TLevelTreeMappers mappers; // first made, last gone
    TOwned<TLevelList> top;
    std::vector<TLevel *> rooms; // in the shuffled order the bowl starts from
    TOwned<TSchemeLevelList> list;
};

TBowl &bowl()
{
    static TBowl b;
    return b;
}

void BM_SchemeLevelListSort(benchmark::State &State)
{
    TBowl &b = bowl();
    for (auto _ : State) {
        State.PauseTiming();
        b.restore();
        State.ResumeTiming();
        b.list->Sort();
        benchmark::DoNotOptimize(b.list->RawItems().data());
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(b.rooms.size()));
}
BENCHMARK(BM_SchemeLevelListSort)->Unit(benchmark::kMillisecond);

void BM_StableSortByPrecomputedKey(benchmark::State &State)
{
    TBowl &b = bowl();
    struct TEntry {
        QString Key;
        TLevel *Level;
    };
    std::vector<TEntry> start;
    for (TLevel *room : b.rooms) {
        QString key;
        // Owners are collected from the room upwards and read backwards, so the key starts at the
        // root. The separator character keeps neighbouring parts apart: "a" with "bc" and "ab"
        // with "c" give different keys.
        std::vector<TBaseObject *> owners;
        for (TBaseObject *o = room->OwnerRef(); o; o = o->OwnerRef())
            owners.push_back(o);
        for (auto it = owners.rbegin(); it != owners.rend(); ++it)
            key += (*it)->GetText() + QChar(1);
        key += room->GetUserNumber() + QChar(1) + room->GetText();
        start.push_back({key, room});
    }
    std::vector<TEntry> entries;
    for (auto _ : State) {
        State.PauseTiming();
        entries = start;
        State.ResumeTiming();
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TEntry &A, const TEntry &B) { return CompareTextEx(A.Key, B.Key) < 0; });
        benchmark::DoNotOptimize(entries.data());
    }
    // The size is read after the loop because entries stays empty until the first iteration
    // assigns it.
    State.SetItemsProcessed(State.iterations() * std::int64_t(entries.size()));
}
BENCHMARK(BM_StableSortByPrecomputedKey)->Unit(benchmark::kMillisecond);

} // namespace
