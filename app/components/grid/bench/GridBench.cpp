// Line positions of the sparse lists against a plain prefix sum, and reading a sheet against
// filling it.
#include "app/components/grid/XLCells.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace kv;

namespace {
constexpr int kLines = 100000;

// Both position benchmarks share this one list, filled on the first call. The fixed seed makes the
// sizes the same in each run. Up to 10,000 lines get a size from 5 to 64, fewer when a line is
// drawn twice, and the rest keep 15.
TZeroSList &Sizes()
{
    static TZeroSList list;
    static const bool filled = [] {
        list.SetDefault(15);
        std::mt19937 rng(7);
        for (int k = 0; k < 10000; ++k)
            list.SetValue(int(rng() % kLines), 5 + int(rng() % 60));
        return true;
    }();
    (void)filled;
    return list;
}

std::vector<std::int64_t> &Prefix()
{
    // Entry i is where line i starts. The extra entry at the end holds the total size, which
    // back() returns.
    static std::vector<std::int64_t> prefix = [] {
        std::vector<std::int64_t> p(kLines + 1, 0);
        for (int i = 0; i < kLines; ++i)
            p[size_t(i) + 1] = p[size_t(i)] + Sizes().GetValue(i);
        return p;
    }();
    return prefix;
}

void BM_SparsePositionIndexAt(benchmark::State &state)
{
    const TZeroSList &list = Sizes();
    const std::int64_t total = list.Position(kLines);
    std::int64_t pos = 1;
    for (auto _ : state) {
        // The remainder keeps pos below the total, so there is a line at it. From 1 the first step
        // gives 7932.
        pos = (pos * 7919 + 13) % total;
        std::int64_t p = pos;
        const int index = list.IndexAt(p);
        benchmark::DoNotOptimize(list.Position(index) + p);
    }
}
BENCHMARK(BM_SparsePositionIndexAt);

void BM_VectorPositionUpperBound(benchmark::State &state)
{
    const auto &prefix = Prefix();
    const std::int64_t total = prefix.back();
    std::int64_t pos = 1;
    for (auto _ : state) {
        pos = (pos * 7919 + 13) % total;
        const auto it = std::upper_bound(prefix.begin(), prefix.end(), pos) - 1;
        const auto index = it - prefix.begin();
        benchmark::DoNotOptimize(prefix[size_t(index)] + *it);
    }
}
BENCHMARK(BM_VectorPositionUpperBound);

void Fill(TXLSheet &sheet)
{
    sheet.SetColCount(100);
    sheet.SetRowCount(1000);
    for (int r = 0; r < 1000; ++r)
        for (int c = 0; c < 100; ++c)
            sheet.SetCellValue(c, r, QStringLiteral("cell"));
}

void BM_FillSheet100k(benchmark::State &state)
{
    for (auto _ : state) {
        TXLSheet sheet;
        sheet.BeginUpdate();
        Fill(sheet);
        sheet.EndUpdate();
    }
}
BENCHMARK(BM_FillSheet100k)->Unit(benchmark::kMillisecond);

void BM_ReadSheet100k(benchmark::State &state)
{
    TXLSheet source;
    Fill(source);
    // Filling and writing stay outside the loop, so that only setting up and reading a sheet is
    // timed.
    const QByteArray data = source.WriteData();
    for (auto _ : state) {
        TXLSheet sheet;
        sheet.SetColCount(100);
        sheet.SetRowCount(1000);
        sheet.ReadData(data);
    }
}
BENCHMARK(BM_ReadSheet100k)->Unit(benchmark::kMillisecond);

} // namespace
