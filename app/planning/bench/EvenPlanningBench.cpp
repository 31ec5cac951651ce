// Even planning over a work plan of 500 levels in a 28-day cycle: all levels of the plan against
// the same 500 levels handed in as the selected set.

#include "app/calc/tests/RoomCustomer.h"
#include "app/planning/KeyAndEvenPlanning.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/Teams.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace kv::test {
namespace {

const TDateTime Monday = EncodeDate(2026, 1, 5);

class TPlannedCustomer {
public:
    TPlannedCustomer()
    {
        RegisterStaffLists();
        RegisterTimeStandardLists();
        RegisterUserList();
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 10;
        shape.RoomsPerFloor = 50;
        shape.LinesPerRoom = 0;
        shape.BasisModels = 0;
        const std::int32_t oid = builder.Build(shape);
        db.ReloadAsOpened();
        rights.emplace(9);
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        TPeriodProfile &profile = *customer->GetPeriodProfile();
        profile.SetPeriodDef(TPeriodDef::pd4weeks);
        profile.SetPeriodDays1(20);
        profile.SetPeriodDays2(8);
        SetCleaningDaysClock([] { return Monday; });
        plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        plan->BeginInit();
        plan->SetOwner(customer);
        plan->EndInit();
        plan->SetUserID(QStringLiteral("WP"));
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        for (auto set : {&TWorkPlan::SetDispTimeMonday, &TWorkPlan::SetDispTimeTuesday, &TWorkPlan::SetDispTimeWednesday,
                         &TWorkPlan::SetDispTimeThursday, &TWorkPlan::SetDispTimeFriday})
            (plan->*set)(480 * 100);
        plan->GetWorkList()->SetLoaded(true);
        int n = 0;
        collect(customer->GetLevelList(), n);
        db.List->Update(nullptr);
    }
    ~TPlannedCustomer()
    {
        SetCleaningDaysClock({});
        rights.reset();
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::optional<TRightsScope> rights;
    TCustomer *customer = nullptr;
    TWorkPlan *plan = nullptr;

private:
    void collect(TLevelList *List, int &N)
    {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            if (level->GetLevelType() != TLevelType::ltRoom) {
                collect(level->GetLevelList(), N);
                continue;
            }
            TPlan *p = level->GetPlanList()->GetPlan(TPlanType::ptPlanType0);
            p->GetProgramInfo()->GetP1()->SetDays(std::int8_t(4 + N % 5));
            p->GetProgramInfo()->GetP1()->SetThoFlo(1);
            p->GetProgramInfo()->GetP1()->SetThoInv(0);
            auto *sum = static_cast<TLevelSum *>(level->GetSumList()->GetOrAddSum(
                TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
            sum->SetTime(100 + 37 * (N % 13));
            plan->AddWork(*level, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
            ++N;
        }
    }
};

TPlannedCustomer &Planned()
{
    static TPlannedCustomer planned;
    return planned;
}

void EvenPlanningAll(benchmark::State &State)
{
    TPlannedCustomer &p = Planned();
    for (auto _ : State)
        benchmark::DoNotOptimize(planning::EvenPlanning(p.plan, nullptr, Monday));
    p.db.List->Update(nullptr);
}

void EvenPlanningSelected(benchmark::State &State)
{
    TPlannedCustomer &p = Planned();
    std::unique_ptr<planning::TListOfLevels> all = planning::AllPlanLevels(p.plan);
    State.counters["levels"] = all->Count();
    for (auto _ : State)
        benchmark::DoNotOptimize(planning::EvenPlanning(p.plan, all.get(), Monday));
    p.db.List->Update(nullptr);
}

BENCHMARK(EvenPlanningAll)->Name("Even planning, all")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EvenPlanningSelected)->Name("Even planning, selected")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kv::test
