// Opening a grid box of 2 000 rows and two columns (column widths from the texts and the size of
// the drop-down computed each time) against measuring the same texts with QFontMetrics alone.
#include "app/components/values/GridBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kv::components;

constexpr int Rows = 2000;

QString CodeOf(int Row) { return QStringLiteral("P%1").arg(Row, 5, 10, QLatin1Char('0')); }
QString NameOf(int Row) { return QStringLiteral("Cleaning plan number %1 of the west wing").arg(Row); }

std::unique_ptr<TGridBox> FilledBox()
{
    auto box = std::make_unique<TGridBox>();
    box->resize(160, 22);
    for (int r = 0; r < Rows; ++r)
        box->Items().Add(CodeOf(r) + QLatin1Char(',') + QLatin1Char('"') + NameOf(r) + QLatin1Char('"'));
    box->show();
    return box;
}

void BM_OpenGridBox(benchmark::State &State)
{
    auto box = FilledBox();
    for (auto _ : State) {
        box->SetAutoColWidth(true); // the layout is computed again at the next drop-down
        box->DropDown();
        box->CloseUp();
    }
    State.counters["col1"] = box->GetColWidth(1);
}
BENCHMARK(BM_OpenGridBox)->Unit(benchmark::kMillisecond);

void BM_MeasureTextsOnly(benchmark::State &State)
{
    auto box = FilledBox();
    const QFontMetrics metrics(box->DropDownWindow()->Grid()->font());
    QStringList texts;
    for (int r = 0; r < Rows; ++r)
        texts << CodeOf(r) << NameOf(r);
    for (auto _ : State) {
        int widest = 0;
        for (const QString &t : texts)
            widest = std::max(widest, metrics.horizontalAdvance(t));
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK(BM_MeasureTextsOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
