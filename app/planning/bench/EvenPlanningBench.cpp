// Even planning over a work plan of 500 levels in a 28-day cycle: all levels of the plan against
// the same 500 levels handed in as the selected set.

#include "app/planning/KeyAndEvenPlanning.h"
#include "app/planning/bench/PlannedCustomer.h"

#include <benchmark/benchmark.h>

namespace kv::test {
namespace {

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
