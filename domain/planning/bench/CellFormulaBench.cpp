// Evaluating cost sheets: a chain in which each cell reads the two before it (linear in its depth
// with the per-request values, exponential without them), and a sheet of 100 × 1,000 values with a
// SUM row against a bare loop over the same values.

#include "domain/planning/Sheets.h"
#include "domain/tests/support/NullProxies.h"
#include "domain/tests/support/ProcessState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace kv;

struct TSheetBed {
    test::TNullProxyList Mappers;
    TSheet *Sheet = nullptr;
    TSheetBed()
    {
        test::ResetProcessState();
        RegisterSheetLists();
        Mappers.AddProxy(TMasterSheet::StaticClassInfo(), &TMasterSheetList::StaticClassInfo());
        Mappers.AddProxy(TSheet::StaticClassInfo(), &TSheetList::StaticClassInfo());
        Mappers.AddProxy(TCell::StaticClassInfo(), &TCellList::StaticClassInfo());
        SetProcessProxyList(&Mappers);
        auto *master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
        master->SetUserID(QStringLiteral("M"));
        Mappers.Update(nullptr);
        master->GetSheetList()->GetCount(); // makes sheet "1"
        Sheet = master->GetSheetList()->GetItems(0);
    }
    ~TSheetBed()
    {
        SetProcessProxyList(nullptr);
        Mappers.Reset(true, true);
        test::ResetProcessState();
    }
};

void BM_TwoBeforeChain(benchmark::State &State)
{
    const int depth = int(State.range(0));
    TSheetBed bed;
    TCellList *cells = bed.Sheet->GetCellList();
    cells->AddCell(1, 1)->SetFormula(QStringLiteral("1"));
    cells->AddCell(1, 2)->SetFormula(QStringLiteral("1"));
    for (int r = 3; r <= depth; ++r)
        cells->AddCell(1, r)->SetFormula(QStringLiteral("= A%1 + A%2").arg(r - 1).arg(r - 2));
    TCell *last = cells->GetCell(1, depth);
    TCell::SetRequestCache(State.range(1) != 0);
    for (auto _ : State)
        benchmark::DoNotOptimize(last->AsFloat());
    TCell::SetRequestCache(true);
    State.SetComplexityN(depth);
}
BENCHMARK(BM_TwoBeforeChain)->ArgsProduct({{5, 10, 15, 20, 25}, {1}})->Complexity();
BENCHMARK(BM_TwoBeforeChain)->ArgsProduct({{5, 10, 15, 20}, {0}});

constexpr int kCols = 100, kRows = 1000;

// The 100 × 1,000 sheet is built once for every run of the benchmark (storing 100,000 cells in
// the in-memory mappers takes far longer than summing them); it lives as long as the process.
struct TSumSheet {
    TSheetBed Bed;
    std::vector<TCell *> Sums;
    TSumSheet()
    {
        TCellList *cells = Bed.Sheet->GetCellList();
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r)
                cells->AddCell(c, r)->SetFormula(QString::number((c * 7 + r) % 100));
        for (int c = 1; c <= kCols; ++c) {
            Sums.push_back(cells->AddCell(c, kRows + 1));
            Sums.back()->SetFormula(QStringLiteral("= SUM(%1:%2)").arg(TCellFunction::CellToStr(c, 1), TCellFunction::CellToStr(c, kRows)));
        }
        Bed.Mappers.Update(nullptr);
    }
};

void BM_SumRow(benchmark::State &State)
{
    static TSumSheet *sheet = new TSumSheet();
    for (auto _ : State) {
        double total = 0;
        for (TCell *sum : sheet->Sums)
            total += sum->AsFloat();
        benchmark::DoNotOptimize(total);
    }
    State.SetItemsProcessed(State.iterations() * kCols * kRows);
}
BENCHMARK(BM_SumRow)->Unit(benchmark::kMillisecond);

// The same sums over the same values held in plain memory.
void BM_SumRowBareLoop(benchmark::State &State)
{
    std::vector<double> values;
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r)
            values.push_back((c * 7 + r) % 100);
    for (auto _ : State) {
        double total = 0;
        for (double v : values)
            total += v;
        benchmark::DoNotOptimize(total);
    }
    State.SetItemsProcessed(State.iterations() * kCols * kRows);
}
BENCHMARK(BM_SumRowBareLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
