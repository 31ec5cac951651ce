// The week planning's two heavy steps on the planned room customer: the sums refresh of a plan of
// 1 000 levels, all listed, over 31 days, against one plain walk over the same sums; and handling
// a selection of 500 rooms in the window, against preparing their 500 room calculations alone.

#include "app/calc/UCalcRoom.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/KeyAndEvenPlanning.h"
#include "app/planning/bench/PlannedCustomer.h"
#include "app/shell/DMTimeFormats.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

namespace kv::test {
namespace {

constexpr int ShownDays = 31;

// What the benchmarks build once and share; made and freed by main inside the application's
// lifetime (a window outliving the application crashed at exit).
struct TBenchData {
    std::map<int, std::unique_ptr<TPlannedCustomer>> Customers;
    std::unique_ptr<TFrWeekPlanning> Window;
};
TBenchData *Data = nullptr;

TPlannedCustomer &Planned(int Floors)
{
    auto &p = Data->Customers[Floors];
    if (!p)
        p = std::make_unique<TPlannedCustomer>(Floors);
    return *p;
}

void SumsRefresh(benchmark::State &State)
{
    TPlannedCustomer &p = Planned(20);
    std::unique_ptr<planning::TListOfLevels> all = planning::AllPlanLevels(p.plan);
    planning::TFrWeekPlanningSums sums(nullptr);
    sums.SetStartDate(Monday);
    sums.SetWorkPlan(p.plan);
    sums.SetVisualWeeks(4);
    sums.SetLevels(all.get());
    State.counters["levels"] = all->Count();
    for (auto _ : State) {
        sums.BeginCalc();
        sums.UpdateRoomTimes();
        sums.UpdatePlanTimes();
        sums.EndCalc();
    }
}

// Every sum of the listed levels read once per shown day, and the plan asked once per day.
void SumsPlainLoop(benchmark::State &State)
{
    TPlannedCustomer &p = Planned(20);
    std::unique_ptr<planning::TListOfLevels> all = planning::AllPlanLevels(p.plan);
    std::vector<std::vector<TLevelSum *>> sums(std::size_t(all->Count()));
    TWorkList *work = p.plan->GetWorkList();
    for (int i = 0; i < work->GetCount(); ++i)
        for (int l = 0; l < all->Count(); ++l)
            if (work->GetItems(i)->OwnerRef() == all->GetItem(l).Level)
                sums[std::size_t(l)].push_back(work->GetItems(i));
    std::vector<double> totals(sums.size());
    for (auto _ : State) {
        double plan = 0;
        for (int d = 0; d < ShownDays; ++d) {
            for (std::size_t l = 0; l < sums.size(); ++l)
                for (TLevelSum *sum : sums[l])
                    totals[l] += sum->GetTimeSum(Monday + d);
            plan += p.plan->DispTime(Monday + d) - p.plan->UsedTimeDate(Monday + d, true, true);
        }
        benchmark::DoNotOptimize(plan);
        benchmark::DoNotOptimize(totals.data());
    }
}

TFrWeekPlanning &Window(TPlannedCustomer &P)
{
    std::unique_ptr<TFrWeekPlanning> &window = Data->Window;
    if (!window) {
        window = std::make_unique<TFrWeekPlanning>(nullptr, P.customer);
        window->SetWorkPlan(P.plan);
        window->show();
        int n = 0;
        for (QTreeWidgetItemIterator it(window->treeWPLevels); *it && n < 500; ++it)
            if ((*it)->childCount() == 0) {
                (*it)->setSelected(true);
                ++n;
            }
    }
    return *window;
}

void SelectionOf500Rooms(benchmark::State &State)
{
    TPlannedCustomer &p = Planned(10);
    TFrWeekPlanning &window = Window(p);
    for (auto _ : State)
        window.HandleSelectionChange();
    State.counters["levels"] = window.Levels().Count();
}

void PrepareCalcRoomOf500Rooms(benchmark::State &State)
{
    TPlannedCustomer &p = Planned(10);
    std::unique_ptr<planning::TListOfLevels> all = planning::AllPlanLevels(p.plan);
    for (auto _ : State) {
        planning::TListOfLevels list;
        list.SetWorkPlan(p.plan);
        for (int l = 0; l < all->Count(); ++l)
            list.Add(all->GetItem(l).Level).PrepareCalcRoom(p.plan->GetPlanType());
        benchmark::DoNotOptimize(list.Count());
    }
    State.counters["levels"] = all->Count();
}

BENCHMARK(SumsRefresh)->Name("Sums refresh, 1000 levels, 31 days")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SumsPlainLoop)->Name("Plain sums walk, 1000 levels, 31 days")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SelectionOf500Rooms)->Name("Selection of 500 rooms")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PrepareCalcRoomOf500Rooms)->Name("PrepareCalcRoom of 500 rooms")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::TDMTimeFormats formats;
    kv::test::TBenchData data;
    kv::test::Data = &data;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window goes before the customers it shows, both before the time formats and the application.
    data.Window.reset();
    kv::test::Data = nullptr;
    return 0;
}
