// Drawing an inspection's rooms from a plan whose available rooms are sorted already (the random
// draw and the replacement rooms), against adding the same drawn rooms to the room list in a plain
// loop (the list's own work). Two cases: 315 drawn from 10,001 rooms, and 315 drawn from 10,001
// rooms of which only 330 are active (the draw nearly exhausts the eligible rooms).

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/bench/InspectionBenchMappers.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/helpers/RandomEngine.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/DateUtils.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kv;

constexpr int kFloors = 20, kRoomsPerFloor = 500; // 10,000 rooms and one more: lot code M

struct TDrawTree {
    explicit TDrawTree(int ActiveRooms)
    {
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        bench::AddInspectionMemoryMappers(mappers);
        SetProcessProxyList(&mappers);
        RegisterSampleCalc();
        TRandomEngine::Instance().Seed(2026);
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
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
    ~TDrawTree()
    {
        TPDList::GetInstance()->ResetLists(true);
        top->SetPersistent(false);
        top.reset();
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }

    test::TMemoryProxyList mappers;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    TSamplingScheme *scheme = nullptr;
    TSamplingPlan *plan = nullptr;
    TInspection *inspection = nullptr;
    std::vector<TLevel *> drawn;
};

TDrawTree &tree(int ActiveRooms)
{
    // One tree at a time: the process state is shared.
    static std::unique_ptr<TDrawTree> t;
    static int active = -1;
    if (!t || active != ActiveRooms) {
        t.reset();
        t = std::make_unique<TDrawTree>(ActiveRooms);
        active = ActiveRooms;
    }
    return *t;
}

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
