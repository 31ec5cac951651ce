// Refreshing an open sheet of 50 columns and 2 000 rows, 30 % of its cells formulas, in the editor:
// every shown text recomputed and the visible page painted offscreen, against a plain loop that
// computes the same cells' value texts, masks applied, through the domain cells. Both run in one
// program on the same sheet of a SQLite customer database.
#include "app/sheets/CalcGrid.h"
#include "app/sheets/FrmSheet.h"
#include "app/sheets/SheetTexts.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kv;

constexpr int kCols = 50;
constexpr int kRows = 2000;

struct TBenchSheet {
    test::TMapperDatabase Db;
    TSheet *Sheet = nullptr;
    TMasterSystemSheet *Master = nullptr;
};

TBenchSheet &benchSheet()
{
    static std::unique_ptr<TBenchSheet> made = [] {
        auto s = std::make_unique<TBenchSheet>();
        RegisterSheetLists();
        s->Master = static_cast<TMasterSystemSheet *>(TPDList::GetInstance()->GetMasterSystemSheetList()->Add());
        s->Master->SetUserID(QStringLiteral("BENCH"));
        s->Db.List->Update(nullptr);
        s->Master->GetSheetList()->GetCount();
        s->Sheet = s->Master->GetSheetList()->GetItems(0);
        s->Sheet->SetColCount(kCols + 1);
        s->Sheet->SetRowCount(kRows + 1);
        // Three of every ten cells a formula on its left neighbour, the others numbers.
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) {
                const bool formula = c > 1 && (c * 7 + r) % 10 < 3;
                sheets::StoreCellText(*s->Sheet, {c, r,
                                                  formula ? sheets::CellName(c - 1, r) + QStringLiteral(" * 1.5 + 2")
                                                          : QString::number(r * 0.25 + c),
                                                  sheets::MaskValue, formula});
            }
        s->Db.List->Update(nullptr);
        return s;
    }();
    return *made;
}

void BM_RefreshOpenSheet(benchmark::State &State)
{
    TBenchSheet &s = benchSheet();
    sheets::TFormSheet editor;
    editor.resize(1200, 800);
    editor.SetMasterSheet(s.Master);
    editor.show();
    QImage page(editor.cgSheet->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : State) {
        for (TCell *cell : s.Sheet->GetCellList()->Matrix().Cells())
            cell->Change();
        editor.RefreshSheet(true);
        QPainter painter(&page);
        editor.cgSheet->viewport()->render(&painter);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_RefreshOpenSheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlainValueTexts(benchmark::State &State)
{
    TBenchSheet &s = benchSheet();
    for (auto _ : State) {
        qsizetype total = 0;
        for (TCell *cell : s.Sheet->GetCellList()->Matrix().Cells())
            cell->Change();
        for (TCell *cell : s.Sheet->GetCellList()->Matrix().Cells())
            total += cell->AsString().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainValueTexts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
