// The area planning's two tree refreshes on the planned room customer of about 20 000 levels:
// all rows of the expanded left tree with a plan bound, against a plain loop making the same
// free-work calls and formatting their texts; and rebuilding the right tree with 2 000 planned
// rooms, against one pass over the work list, the same row reads and the same nodes inserted with
// their ancestors into a bare item model. The window's side ends with its tree painted, so that the
// rows shown are worked out in what is measured.

#include "app/planning/AreaPlanning.h"
#include "app/planning/FrmWorkPlanning.h"
#include "app/planning/bench/PlannedCustomer.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/timestandards/ObjectWorkTypes.h"

#include <QApplication>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <unordered_set>

namespace kv::test {
namespace {

constexpr int Floors = 392; // 1 building, 392 floors of 50 rooms: 19 993 levels
constexpr int PlannedRooms = 2000;

// A profile under callgrind runs on fewer floors ("AREA_BENCH_FLOORS"); the figures use all of them.
int floors()
{
    const int asked = qEnvironmentVariableIntValue("AREA_BENCH_FLOORS");
    return asked > 0 ? asked : Floors;
}

struct TAreaFixture {
    TAreaFixture() : planned(floors())
    {
        TWorkPlan &plan = *planned.plan;
        plan.GetObjectWorkType()->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
        plan.GetObjectWorkType()->SetValue(TObjectType::otInventory, TWorkType::wtCleaning, true);
        int n = 0;
        for (TLevel *level : planning::TAreaPlanning(planned.customer).TreeOrder())
            if (level->GetLevelType() == TLevelType::ltRoom && n++ >= PlannedRooms)
                plan.DeleteWork(*level, TBasisTrimType::btBasisAndTrim, TTrimRoundTypes{TTrimRoundType::trTrimRound1}, true);
        window = std::make_unique<TFrWorkPlanning>(nullptr);
        window->SetCustomer(planned.customer);
        window->SetWorkPlan(&plan);
        window->show();
        window->treeLevels->expandAll();
    }
    TPlannedCustomer planned;
    std::unique_ptr<TFrWorkPlanning> window;
};

// Made on first use and freed by main inside the application's lifetime: a window and a database
// outliving the application crashed at exit, after the figures (so they were lost when the output
// was still buffered).
std::unique_ptr<TAreaFixture> *Made = nullptr;

// Paints the rows the tree shows into a picture (the view asks for their texts then).
void paint(QTreeWidget *Tree)
{
    benchmark::DoNotOptimize(Tree->viewport()->grab());
}

TAreaFixture &Fixture()
{
    if (!*Made)
        *Made = std::make_unique<TAreaFixture>();
    return **Made;
}

void LeftRows(benchmark::State &State)
{
    TAreaFixture &f = Fixture();
    for (auto _ : State) {
        f.window->Planning().ForgetRows();
        f.window->RefreshLeftRows();
        paint(f.window->treeLevels);
    }
    State.counters["levels"] = double(f.window->Planning().TreeOrder().size());
}

void LeftRowsPlainLoop(benchmark::State &State)
{
    TAreaFixture &f = Fixture();
    TWorkPlan &plan = *f.planned.plan;
    const std::vector<TLevel *> levels = f.window->Planning().TreeOrder();
    const TObjectWorkTypeRecArray pairs = plan.GetObjectWorkType()->GetValues();
    const TPeriodTypes basis{plan.GetPeriodType()};
    const TPeriodTypes shift = TrimRoundsToPeriodTypes(TTrimRoundTypes{TTrimRoundType::trTrimRound1}, plan.GetPeriodType());
    for (auto _ : State)
        for (TLevel *level : levels)
            for (const TPeriodTypes &periods : {basis, shift}) {
                const int status = level->AnyWorkAvalible(pairs, periods, plan.GetPlanType());
                const double time = status == 2 ? level->TimeAvalible(periods, plan.GetPlanType(), pairs) : 0;
                benchmark::DoNotOptimize(DMTimeFormats()->FormatTime(2, plan.GetPeriodType(), time));
            }
    State.counters["levels"] = double(levels.size());
}

void RightTree(benchmark::State &State)
{
    TAreaFixture &f = Fixture();
    for (auto _ : State) {
        f.window->RebuildRightTree();
        paint(f.window->treeWPLevels);
    }
    State.counters["nodes"] = f.window->treeWPLevels->topLevelItemCount();
}

void RightTreePlainLoop(benchmark::State &State)
{
    TAreaFixture &f = Fixture();
    TWorkPlan &plan = *f.planned.plan;
    const std::vector<TLevel *> order = f.window->Planning().TreeOrder();
    const TPeriodTypes shift = TrimRoundsToPeriodTypes(TTrimRoundTypes{TTrimRoundType::trTrimRound1}, plan.GetPeriodType());
    for (auto _ : State) {
        std::unordered_set<const TBaseObject *> planned;
        TWorkList *work = plan.GetWorkList();
        for (int i = 0, n = work->GetCount(); i < n; ++i)
            planned.insert(work->GetItems(i)->OwnerRef());
        QStandardItemModel model;
        std::unordered_map<const TLevel *, QStandardItem *> nodes;
        std::function<QStandardItem *(TLevel *)> add = [&](TLevel *Level) -> QStandardItem * {
            if (auto found = nodes.find(Level); found != nodes.end())
                return found->second;
            TLevel *parent = Level->GetParentLevel();
            QStandardItem *above = parent && parent->GetLevelType() != TLevelType::ltCustomer ? add(parent)
                                                                                              : model.invisibleRootItem();
            auto *row = new QStandardItem(Level->GetText());
            above->appendRow(row);
            return nodes[Level] = row;
        };
        for (TLevel *level : order)
            if (planned.contains(level)) {
                TLevelSumList *sums = level->GetSumList();
                benchmark::DoNotOptimize(sums->GetBasisTrimTime(&plan, TBasisTrimType::btBasis));
                benchmark::DoNotOptimize(sums->GetAssignedTime(&plan, shift));
                add(level);
            }
        benchmark::DoNotOptimize(model.rowCount());
    }
}

BENCHMARK(LeftRows)->Name("Left rows, 20000 levels expanded")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LeftRowsPlainLoop)->Name("Plain free-work loop, 20000 levels")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RightTree)->Name("Right tree, 2000 planned rooms")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RightTreePlainLoop)->Name("Plain right-tree build, 2000 rooms")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::TDMTimeFormats formats;
    std::unique_ptr<kv::test::TAreaFixture> fixture;
    kv::test::Made = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window and the customer go before the time formats and the application.
    fixture.reset();
    return 0;
}
