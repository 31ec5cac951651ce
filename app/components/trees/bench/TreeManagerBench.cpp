// A picker's level tree of 20 000 levels already in memory (200 buildings of 99 floors): the tree
// manager's load up to its end, against one loop inserting the same nodes (text and object) into
// the same widget. Each round starts from an empty tree.
#include "app/components/trees/TreeManager.h"

#include "domain/levels/tests/LevelTreeClasses.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

// Each round handles 200 * (99 + 1) = 20 000 nodes, the figure both benchmarks report per
// iteration. The country above the buildings gets no node and is not counted.
constexpr int kBuildings = 200, kFloors = 99;

// Both benchmarks share this one set of levels and one shown widget. The levels are built once and
// a round clears only the widget, so the two runs work on the same objects and texts.
struct TLevels {
    TLevels()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        root = make(top.get(), TLevelType::ltCountry);
        for (int b = 0; b < kBuildings; ++b) {
            TLevel *building = make(root->GetLevelList(), TLevelType::ltBuilding);
            for (int f = 0; f < kFloors; ++f)
                make(building->GetLevelList(), TLevelType::ltFloor);
        }
        tree.resize(400, 600);
        tree.show();
    }
    ~TLevels()
    {
        // The nodes hold bare addresses of levels, so they go before top releases the levels
        // behind them.
        tree.clear();
        top->SetPersistent(false);
        top.reset();
    }
    TLevel *make(TLevelList *Into, TLevelType Type)
    {
        // Numbers run depth first: the root is 1, the first building 2, its floors 3 to 101, the
        // second building 102.
        auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, ++oid));
        level->BeginInit();
        level->LoadLevelType(Type);
        level->EndInit();
        level->GetLevelList()->SetLoaded(true);
        level->SetTextEx(QStringLiteral("Level %1").arg(oid));
        Into->Add(level, true);
        return level;
    }

    test::TLevelTreeMappers mappers; // first made, last gone
    TOwned<TLevelList> top;
    TLevel *root = nullptr;
    std::int32_t oid = 0;
    QTreeWidget tree;
};

TLevels *g_levels = nullptr; // made in main, with the application

// Valid only after main has set g_levels, which it does before the benchmarks run.
TLevels &levels()
{
    return *g_levels;
}

void BM_TreeManagerLoadLevel(benchmark::State &State)
{
    TLevels &l = levels();
    TTreeManager manager;
    manager.SetTree(&l.tree);
    int ends = 0;
    // Counting the ends lets the check below tell a load that finished from one that was merely
    // started.
    manager.ThreadEnded = [&](QObject *) { ++ends; };
    for (auto _ : State) {
        State.PauseTiming();
        l.tree.clear();
        State.ResumeTiming();
        manager.LoadLevel(l.root, false);
        // LoadLevel only starts the work, so the wait belongs inside the timed part; without it
        // the round would measure little more than the call.
        manager.WaitForThread();
    }
    if (ends != State.iterations() || l.tree.topLevelItemCount() != kBuildings)
        State.SkipWithError("the load did not fill the tree");
    State.SetItemsProcessed(State.iterations() * kBuildings * (kFloors + 1));
}
BENCHMARK(BM_TreeManagerLoadLevel)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InsertLoop(benchmark::State &State)
{
    TLevels &l = levels();
    for (auto _ : State) {
        State.PauseTiming();
        l.tree.clear();
        State.ResumeTiming();
        TLevelList *buildings = l.root->GetLevelList();
        for (int b = 0; b < buildings->GetCount(); ++b) {
            auto *building = static_cast<TLevel *>(buildings->GetItem(b));
            auto *node = new QTreeWidgetItem(&l.tree);
            node->setText(0, building->GetText());
            // The address goes in as an integer, the form the manager's own tests use for a node
            // they add by hand.
            node->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(building)));
            TLevelList *floors = building->GetLevelList();
            for (int f = 0; f < floors->GetCount(); ++f) {
                auto *floor = floors->GetItem(f);
                auto *child = new QTreeWidgetItem(node);
                child->setText(0, floor->GetText());
                child->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(floor)));
            }
        }
    }
    State.SetItemsProcessed(State.iterations() * kBuildings * (kFloors + 1));
}
BENCHMARK(BM_InsertLoop)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform name while the application is constructed, so it is set first; the
    // widget can then be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after app because a widget needs a living application, both when it is made and
    // when it is destroyed.
    TLevels made;
    g_levels = &made;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
