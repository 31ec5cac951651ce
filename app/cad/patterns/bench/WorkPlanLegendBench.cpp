// The legend of the work-plan kind collected over 5,000 rooms and 200 work plans, with each row's
// count and area as the legend frame shows them, against a plain loop that reads each room's
// work-plan list and the sums the kind reads through the same getters (no patterns, no rows).

#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/PlanningKinds.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace kv::test {
namespace {

// Holds the data set both benchmarks read: one customer, its rooms, and work plans assigned to
// them. Member order matters: builder keeps using db, so db is declared first and destroyed last.
// rights is optional because it can only be set up once the database is built.
class TLegendCustomer {
public:
    static constexpr int Plans = 200;

    TLegendCustomer()
    {
        RegisterStaffLists();
        RegisterTimeStandardLists();
        RegisterUserList();
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 100;
        shape.RoomsPerFloor = 50;
        shape.LinesPerRoom = 0;
        shape.BasisModels = 0;
        shape.Departments = 0;
        const std::int32_t oid = builder.Build(shape);
        // The customer is fetched by its identity only after the reload, so no pointer from the
        // build phase is carried over.
        db.ReloadAsOpened();
        rights.emplace(9);
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        const TPlanType planType = customer->GetActivePlanType();
        std::vector<TWorkPlan *> plans;
        for (int p = 0; p < Plans; ++p) {
            auto *plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
            plan->BeginInit();
            plan->SetOwner(customer);
            plan->EndInit();
            plan->SetUserID(QStringLiteral("WP%1").arg(p));
            // Plan type and period must equal those asked for later; the kind matches sums on
            // both, and other plans would be missing from the legend.
            plan->SetPlanType(planType);
            plan->SetPeriodType(TPeriodType::ptPeriod1);
            plans.push_back(plan);
        }
        // The plans are written before any work refers to them, since plans without an identity
        // are not counted.
        db.List->Update(nullptr);
        collect(customer->GetLevelList());
        db.List->RunInTransaction([&] {
            for (std::size_t n = 0; n < rooms.size(); ++n) {
                TLevel *room = rooms[n];
                // The sum has the same object type, work type and period as the AddWork call
                // below, so the assignment meets an existing sum.
                auto *sum = static_cast<TLevelSum *>(room->GetSumList()->GetOrAddSum(
                    TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, planType));
                // Times repeat every 13 rooms, from 100 to 544; room 14 has 14 % 13 = 1 and gets
                // 137.
                sum->SetTime(100 + 37 * double(n % 13));
                // Plans are dealt out in turn: rooms 0, 200 and 400 all get WP0, so 5,000 rooms
                // give each plan 25.
                plans[n % plans.size()]->AddWork(*room, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
            }
        });
        db.List->Update(nullptr);
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::optional<TRightsScope> rights;
    TProblemDomain domain;
    TCustomer *customer = nullptr;
    std::vector<TLevel *> rooms;

private:
    // Walks the level tree depth first and keeps the rooms in that order; levels inside a room are
    // not visited.
    void collect(TLevelList *List)
    {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            if (level->GetLevelType() == TLevelType::ltRoom)
                rooms.push_back(level);
            else
                collect(level->GetLevelList());
        }
    }
};

// Built on the first call and then shared, so the setup cost stays outside the timed loops.
TLegendCustomer &fixture()
{
    static TLegendCustomer customer;
    return customer;
}

void BM_WorkPlanLegendReload(benchmark::State &State)
{
    TLegendCustomer &f = fixture();
    QTreeView view;
    TGridManager manager;
    manager.SetProblemDomain(&f.domain);
    manager.SetListView(&view);
    manager.SetShowGridAmount(true);
    manager.SetShowGridArea(true);
    // Takes the place of drawing by asking for the grids of every room. It is installed before the
    // customer and kind are set, so it is ready for any repaint they cause.
    manager.OnRepaint = [&](TGridManager &M) {
        for (TLevel *room : f.rooms)
            M.GetGridLevels(room);
    };
    manager.SetCustomer(f.customer);
    manager.SetGridType(TGridType::gtWorkPlan, 1);
    for (auto _ : State) {
        manager.Reload();
        // The count and area of each row, as the legend frame shows them.
        double shown = 0;
        TSelectedList &legend = manager.GetLegend();
        for (int i = 0; i < legend.Count(); ++i)
            shown += double(legend.Row(i)->Levels.size()) + TGridLevelList::SumAreaNetto(*legend.Row(i));
        benchmark::DoNotOptimize(shown);
    }
    State.counters["rows"] = manager.GetLegend().Count();
}
BENCHMARK(BM_WorkPlanLegendReload)->Unit(benchmark::kMillisecond);

// What the kind itself must read: each room's plan list and sums, the plan's key, and the area.
void BM_PlainWorkPlanLoop(benchmark::State &State)
{
    TLegendCustomer &f = fixture();
    for (auto _ : State) {
        double total = 0;
        for (TLevel *room : f.rooms) {
            TLevelWorkPlanList *plans = room->GetWorkPlanList();
            total += plans ? plans->GetCount() : 0;
            // Read again for each room, because the kind also derives its filter from each level's
            // own customer.
            TCustomer *customer = TLevel::CustomerOf(room->GetCustomer());
            const TPlanType planType = customer->GetActivePlanType();
            TLevelSumList *sums = room->GetSumList();
            for (int i = 0; i < sums->GetCount(); ++i) {
                TLevelSum *sum = sums->GetItems(i);
                TWorkPlan *plan = sum->GetWorkPlan();
                // The null test must come first, as sums without a plan are skipped. The added
                // numbers mean nothing as a total; they only force the reads, so WP7 adds 3 for
                // its key and WP150 adds 5.
                if (plan && plan->GetOID() >= 0 && sum->GetPlanType() == planType
                    && sum->GetPeriodType() == TPeriodType::ptPeriod1)
                    total += plan->GetUserID().size() + Ord(sum->GetObjectType()) + Ord(sum->GetWorkType())
                           + Ord(plan->GetPeriodType());
            }
            total += room->GetAreaNetto();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainWorkPlanLoop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, because one of them creates a QTreeView.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
