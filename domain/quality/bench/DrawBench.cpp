// Drawing an inspection's rooms from a plan whose available rooms are sorted already (the random
// draw and the replacement rooms), against adding the same drawn rooms to the room list in a plain
// loop (the list's own work). Two cases: 315 drawn from 10,001 rooms, and 315 drawn from 10,001
// rooms of which only 330 are active (the draw nearly exhausts the eligible rooms).

#include "domain/helpers/RandomEngine.h"
#include "domain/quality/bench/InspectionBenchMappers.h"
#include "platform/rtl/DateUtils.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kv;

constexpr int kFloors = 20, kRoomsPerFloor = 500; // 10,000 rooms and one more: lot code M

struct TDrawTree : bench::TInspectionBenchTree {
    explicit TDrawTree(int ActiveRooms)
    {
        TRandomEngine::Instance().Seed(2026);
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        std::vector<TLevel *> levels;
        for (int f = 0; f < kFloors; ++f) {
            TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
            floor->SetUserNumber(QString::number(f + 1));
            for (int r = 0; r < kRoomsPerFloor + (f == 0 ? 1 : 0); ++r) {
                TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                room->SetAreaNetto(10 + r % 40);
                room->SetUserNumber(QString::number(r + 1));
                room->SetUserID(QStringLiteral("R%1.%2").arg(f).arg(r));
                room->SetText(room->GetUserID());
                levels.push_back(room);
            }
        }
        scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
        scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
        scheme->AddAllAvailableRoomsToBowl();
        scheme->NewMakeSamplingPlans();
        plan = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
        plan->SetAQL(2.5);
        plan->GetAC();
        plan->GetAvailablePlanLevelList()->Sort();
        // Rooms made inactive after the plan was made stay in its lot but cannot be drawn: only
        // ActiveRooms, spread over the whole list, remain.
        for (std::size_t r = 0; ActiveRooms > 0 && r < levels.size(); ++r)
            levels[r]->SetInActive(r % (levels.size() / std::size_t(ActiveRooms)) != 0);
        inspection = plan->SetInspection(EncodeDate(2026, 5, 4));
        inspection->MakeLevelSelectionListRandom(1);
        TSampleLevelList *rooms = inspection->GetSampleLevelList();
        for (int i = 0; i < rooms->GetCount(); ++i)
            drawn.push_back(rooms->GetItems(i)->GetLevel());
        rooms->DeleteAll();
    }

    TSamplingPlan *plan = nullptr;
    TInspection *inspection = nullptr;
    std::vector<TLevel *> drawn;
};

TDrawTree &tree(int ActiveRooms) { return bench::BenchTree<TDrawTree>(ActiveRooms); }

void BM_DrawWithReplacementRooms(benchmark::State &State)
{
    TDrawTree &t = tree(int(State.range(0)));
    TSampleLevelList *rooms = t.inspection->GetSampleLevelList();
    for (auto _ : State) {
        State.PauseTiming();
        rooms->DeleteAll();
        State.ResumeTiming();
        t.inspection->MakeLevelSelectionListRandom(1);
        t.inspection->MakeExtraLevels();
    }
    State.counters["drawn"] = double(rooms->GetCount());
    State.counters["available"] = double(t.plan->GetAvailablePlanLevelList()->GetCount());
}
BENCHMARK(BM_DrawWithReplacementRooms)->Arg(0)->Arg(330)->Unit(benchmark::kMillisecond);

void BM_PlainLoopAddingTheDrawnRooms(benchmark::State &State)
{
    TDrawTree &t = tree(int(State.range(0)));
    TSampleLevelList *rooms = t.inspection->GetSampleLevelList();
    for (auto _ : State) {
        State.PauseTiming();
        rooms->DeleteAll();
        State.ResumeTiming();
        for (TLevel *level : t.drawn)
            rooms->AddASampleLevel(level, 0);
    }
    State.counters["drawn"] = double(t.drawn.size());
}
BENCHMARK(BM_PlainLoopAddingTheDrawnRooms)->Arg(0)->Arg(330)->Unit(benchmark::kMillisecond);

} // namespace
