// Filling and testing a scheme's bowl on a customer of 50,000 levels in memory (the "Select
// Spaces" step and the bowl test that follows it), against the same rooms, collected beforehand,
// added to an empty scheme level list in a plain loop and walked once.

#include "domain/quality/bench/InspectionBenchMappers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kv;

constexpr int kBuildings = 10, kFloorsPerBuilding = 10, kRoomsPerFloor = 499; // 50,011 levels

struct TCustomerTree : bench::TInspectionBenchTree {
    explicit TCustomerTree(int)
    {
        TQualityProfile *profile = NewProfile(QStringLiteral("Q"));
        for (int b = 0; b < kBuildings; ++b) {
            TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
            for (int f = 0; f < kFloorsPerBuilding; ++f) {
                TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
                for (int r = 0; r < kRoomsPerFloor; ++r) {
                    TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                    room->SetAreaNetto(10 + r % 40);
                    room->GetServiceInfo()->SetQualityProfile(profile);
                }
            }
        }
        scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
        scheme->SetINSTA800Inspection(true);
        // The rooms as the bowl will hold them, collected once.
        scheme->AddAllAvailableRoomsToBowl();
        TSchemeLevelList *bowl = scheme->GetAvailableRoomListBowl();
        for (int i = 0; i < bowl->GetCount(); ++i)
            levels.push_back(bowl->GetLevel(i));
    }
    std::vector<TLevel *> levels;
};

TCustomerTree &tree() { return bench::BenchTree<TCustomerTree>(); }

void BM_FillAndTestTheBowl(benchmark::State &State)
{
    TCustomerTree &t = tree();
    for (auto _ : State) {
        t.scheme->AddAllAvailableRoomsToBowl();
        benchmark::DoNotOptimize(t.scheme->CheckAndReduceAvailableRoomsInBowl());
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(t.levels.size()));
}
BENCHMARK(BM_FillAndTestTheBowl)->Unit(benchmark::kMillisecond);

// The two halves of the step apart, for the breakdown.
void BM_FillTheBowl(benchmark::State &State)
{
    TCustomerTree &t = tree();
    for (auto _ : State)
        t.scheme->AddAllAvailableRoomsToBowl();
    State.SetItemsProcessed(State.iterations() * std::int64_t(t.levels.size()));
}
BENCHMARK(BM_FillTheBowl)->Unit(benchmark::kMillisecond);

void BM_TestTheBowl(benchmark::State &State)
{
    TCustomerTree &t = tree();
    t.scheme->AddAllAvailableRoomsToBowl();
    for (auto _ : State)
        benchmark::DoNotOptimize(t.scheme->CheckAndReduceAvailableRoomsInBowl());
    State.SetItemsProcessed(State.iterations() * std::int64_t(t.levels.size()));
}
BENCHMARK(BM_TestTheBowl)->Unit(benchmark::kMillisecond);

// Emptying a filled list, for the breakdown.
void BM_EmptyAFilledList(benchmark::State &State)
{
    TCustomerTree &t = tree();
    for (auto _ : State) {
        State.PauseTiming();
        TOwned<TSchemeLevelList> list = MakeSamplingList<TSchemeLevelList>(t.scheme);
        for (TLevel *level : t.levels)
            list->Add(level, false);
        State.ResumeTiming();
        list->Clear();
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(t.levels.size()));
}
BENCHMARK(BM_EmptyAFilledList)->Unit(benchmark::kMillisecond);

void BM_PlainLoopOverCollectedRooms(benchmark::State &State)
{
    TCustomerTree &t = tree();
    for (auto _ : State) {
        TOwned<TSchemeLevelList> list = MakeSamplingList<TSchemeLevelList>(t.scheme);
        for (TLevel *level : t.levels)
            list->Add(level, false);
        std::int64_t rooms = 0;
        for (int i = 0; i < list->GetCount(); ++i)
            rooms += list->GetLevel(i)->GetLevelType() == TLevelType::ltRoom ? 1 : 0;
        benchmark::DoNotOptimize(rooms);
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(t.levels.size()));
}
BENCHMARK(BM_PlainLoopOverCollectedRooms)->Unit(benchmark::kMillisecond);

} // namespace
