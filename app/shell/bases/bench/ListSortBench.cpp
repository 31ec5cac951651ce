// A column click on a list frame of 50 000 rows whose column holds number-like texts, against the
// view's own sort of the same rows by the same column. Each round starts from the same shuffled
// order; only the sort and the reordering of the view are timed.
#include "app/shell/bases/CollSort.h"
#include "app/shell/bases/FrameStdList.h"

#include "domain/helpers/TextHelpers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace kv {
namespace {

constexpr int Rows = 50000;

class TBenchFrame : public TFrameStdList {
public:
    using TFrameStdList::TFrameStdList;
    void EditItem() override {}
    void NewItem() override {}
};

struct TShuffledFrame {
    TShuffledFrame()
    {
        std::mt19937 random(86);
        std::uniform_int_distribution<int> area(1, 2000000);
        for (int i = 0; i < Rows; ++i)
            rows.append(new QTreeWidgetItem({QStringLiteral("R%1").arg(i), QString::number(area(random))}));
        frame.resize(600, 400);
        frame.show();
        frame.lvList->invisibleRootItem()->addChildren(rows);
    }
    // Puts the rows back into their first order.
    void shuffle()
    {
        QTreeWidgetItem *root = frame.lvList->invisibleRootItem();
        root->takeChildren();
        root->addChildren(rows);
    }
    QList<QTreeWidgetItem *> rows;
    TBenchFrame frame{QStringLiteral("FraBench")};
};

// Times Sort on the shuffled view, round after round.
template <typename Sort>
void TimeSorts(benchmark::State &State, Sort &&SortView)
{
    TShuffledFrame list;
    for (auto _ : State) {
        State.PauseTiming();
        list.shuffle();
        State.ResumeTiming();
        SortView(list.frame.lvList);
    }
    State.SetItemsProcessed(State.iterations() * Rows);
}

void BM_FrameColumnClick(benchmark::State &State)
{
    TimeSorts(State, [](QTreeWidget *View) { CollSort().SortByColumn(View, 1); }); // what the header click runs
}
BENCHMARK(BM_FrameColumnClick)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QtSortItems(benchmark::State &State)
{
    TimeSorts(State, [](QTreeWidget *View) { View->sortItems(1, Qt::AscendingOrder); });
}
BENCHMARK(BM_QtSortItems)->Unit(benchmark::kMillisecond)->Iterations(10);

// The parts of a click: the texts read and sorted alone, without touching the view.
void BM_SortKeysOnly(benchmark::State &State)
{
    TShuffledFrame list;
    std::vector<QString> texts;
    for (QTreeWidgetItem *row : list.rows)
        texts.push_back(row->text(1));
    for (auto _ : State) {
        std::vector<int> order(texts.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int A, int B) { return CompareTextEx(texts[std::size_t(A)], texts[std::size_t(B)]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortKeysOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace kv

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The frame's observer reaches the collector, which reads the registry: a temporary one.
    QTemporaryDir registry;
    qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(registry.filePath(QStringLiteral("user.json"))));
    qputenv("KALVORA_REGISTRY_MACHINE", QFile::encodeName(registry.filePath(QStringLiteral("machine.json"))));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
