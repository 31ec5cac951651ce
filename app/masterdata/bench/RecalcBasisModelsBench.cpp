// Recalculating every basis model of every basis set stored on SQLite (20 sets of 200 models with
// 50 relation lines each) through the "Recalculate" window, against the same RecalculateBasisModel
// calls alone, one calculation model per basis set as the window makes them.

#include "app/masterdata/CalcBasisModel.h"
#include "app/masterdata/FrmRecalcBasisModels.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>

#include <memory>
#include <optional>

namespace kv::test {
namespace {

// A profile under callgrind runs on fewer sets ("RECALC_BENCH_SETS"); the figures use all of them.
int sets()
{
    const int asked = qEnvironmentVariableIntValue("RECALC_BENCH_SETS");
    return asked > 0 ? asked : 20;
}

struct TFixture {
    TFixture()
    {
        RegisterTimeStandardLists();
        TRoomCustomerShape shape;
        shape.Buildings = 0;
        shape.Departments = 0;
        shape.BasisModels = 200;
        shape.LinesPerModel = 50;
        // Each build stores a library of its own: its basis set with the models.
        for (int s = 0; s < sets(); ++s)
            TRoomCustomer(db).Build(shape);
        RegisterUserList();
        rights.emplace(9);
        db.ReloadAsOpened();
        rights->Reapply();
        TBaseList *list = TPDList::GetInstance()->GetBasisSetList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto *set = dynamic_cast<TBasisSet *>(list->GetItem(i)))
                basisSets.push_back(set);
        // Every model and line read once, so that both sides calculate over loaded models.
        recalculateAlone();
    }
    void recalculateAlone()
    {
        for (TBasisSet *set : basisSets) {
            TCalcBasisModel model(set);
            TBasisModelList *models = set->GetBasisModelList();
            for (int i = 0; i < models->GetCount(); ++i)
                model.RecalculateBasisModel(models->GetItems(i));
        }
    }

    TMapperDatabase db;
    std::optional<TRightsScope> rights;
    std::vector<TBasisSet *> basisSets;
};

// Made on first use and freed by main inside the application's lifetime (a database or window
// outliving the application crashes at exit).
std::unique_ptr<TFixture> *Made = nullptr;

TFixture &fixture()
{
    if (!*Made)
        *Made = std::make_unique<TFixture>();
    return **Made;
}

void BM_RecalculateThroughWindow(benchmark::State &State)
{
    TFixture &f = fixture();
    // One window for all runs, as a user starts it again: making and closing it (its settings are
    // saved at closing) is not part of a run.
    TFrRecalcBasisModels window(nullptr, nullptr, f.basisSets.front());
    window.show();
    window.ScopeClick(window.rbAllBasisSets);
    for (auto _ : State)
        window.StartClick();
    State.counters["sets"] = double(f.basisSets.size());
}
BENCHMARK(BM_RecalculateThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecalculateBasisModelCalls(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        f.recalculateAlone();
    State.counters["sets"] = double(f.basisSets.size());
}
BENCHMARK(BM_RecalculateBasisModelCalls)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<kv::test::TFixture> fixture;
    kv::test::Made = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.reset();
    return 0;
}
