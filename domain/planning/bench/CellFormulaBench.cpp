// Evaluating cost sheets: a chain in which each cell reads the two before it (linear in its depth
// with the per-request values, exponential without them), and a sheet of 100 × 1,000 values with a
// SUM row against a bare loop over the same values. Deleting the 65 025 cells of a sheet, one by
// one as washing the sheet's empty cells does and all at once with the sheet, against freeing as
// many plain objects: the cost per cell must not grow with the sheet.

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
    TMasterSheet *Master = nullptr;
    TSheet *Sheet = nullptr;
    TSheetBed()
    {
        test::ResetProcessState();
        RegisterSheetLists();
        Mappers.AddProxy(TMasterSheet::StaticClassInfo(), &TMasterSheetList::StaticClassInfo());
        Mappers.AddProxy(TSheet::StaticClassInfo(), &TSheetList::StaticClassInfo());
        Mappers.AddProxy(TCell::StaticClassInfo(), &TCellList::StaticClassInfo());
        SetProcessProxyList(&Mappers);
        Master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
        Master->SetUserID(QStringLiteral("M"));
        Mappers.Update(nullptr);
        Master->GetSheetList()->GetCount(); // makes sheet "1"
        Sheet = Master->GetSheetList()->GetItems(0);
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

// A sheet of Side × Side empty cells, stored in the null store, which keeps them in an
// identity map of OIDs as the table mappers keep their rows; 255 makes 65 025 cells, a
// quarter of them 128.
void fillEmptyCells(TSheetBed &Bed, int Side)
{
    TCellList *cells = Bed.Sheet->GetCellList();
    for (int c = 1; c <= Side; ++c)
        for (int r = 1; r <= Side; ++r)
            cells->AddCell(c, r);
    Bed.Mappers.Update(nullptr);
}

// Times Delete on a new sheet of State.range(0)² empty cells, each run on a sheet of its own.
template <typename TDelete>
void timeDeleting(benchmark::State &State, TDelete Delete)
{
    const int side = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto bed = std::make_unique<TSheetBed>();
        fillEmptyCells(*bed, side);
        State.ResumeTiming();
        Delete(*bed);
        State.PauseTiming();
        bed.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * side * side);
}

void BM_WashEmptySheetCells(benchmark::State &State)
{
    timeDeleting(State, [](TSheetBed &Bed) { Bed.Master->WashSheetCells(); });
}
BENCHMARK(BM_WashEmptySheetCells)->Arg(128)->Arg(255)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteSheetOfCells(benchmark::State &State)
{
    timeDeleting(State, [](TSheetBed &Bed) { Bed.Sheet->Delete(); });
}
BENCHMARK(BM_DeleteSheetOfCells)->Arg(128)->Arg(255)->Unit(benchmark::kMillisecond)->Iterations(3);

// As many plain objects of the core class, made and freed one by one.
void BM_FreePlainObjects(benchmark::State &State)
{
    const int side = int(State.range(0));
    std::vector<TBaseObject *> objects(std::size_t(side) * side);
    for (auto _ : State) {
        State.PauseTiming();
        for (TBaseObject *&object : objects)
            object = new TBaseObject(nullptr, -1);
        State.ResumeTiming();
        for (TBaseObject *object : objects)
            object->Free();
    }
    State.SetItemsProcessed(State.iterations() * side * side);
}
BENCHMARK(BM_FreePlainObjects)->Arg(128)->Arg(255)->Unit(benchmark::kMillisecond)->Iterations(3);

// As many cells outside any sheet and store, made and freed one by one: what a cell costs to free
// without the list, matrix and mapper work a sheet's delete adds.
void BM_FreeLooseCells(benchmark::State &State)
{
    const int side = int(State.range(0));
    TSheetBed bed;
    std::vector<TCell *> cells(std::size_t(side) * side);
    for (auto _ : State) {
        State.PauseTiming();
        for (TCell *&cell : cells)
            cell = new TCell(nullptr, -1);
        State.ResumeTiming();
        for (TCell *cell : cells)
            cell->Free();
    }
    State.SetItemsProcessed(State.iterations() * side * side);
}
BENCHMARK(BM_FreeLooseCells)->Arg(128)->Arg(255)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
