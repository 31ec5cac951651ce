// The integer index and the hash list against the standard containers: insert, find and delete of
// 10^6 shuffled keys. Each iteration builds the container from empty.
#include "domain/core/BTree.h"
#include "domain/core/HashList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <unordered_map>
#include <vector>

using namespace kv;

namespace {

constexpr int N = 1000000;

// Holds 1 to N, each once, shuffled with a fixed seed, so the containers all meet the same keys in
// the same order. The vector is built on the first call and shared afterwards.
const std::vector<int> &keys()
{
    static const std::vector<int> k = [] {
        std::vector<int> v(N);
        std::iota(v.begin(), v.end(), 1);
        std::shuffle(v.begin(), v.end(), std::mt19937(42));
        return v;
    }();
    return k;
}

// All keys share one static object, so no allocation of payloads enters the timings. Null is
// returned for key 0 alone, which keys() does not contain.
TObject *payload(int key)
{
    static TTestObject dummy(0);
    return key ? &dummy : nullptr;
}

// The wrappers give each container the same insert, find and erase, which is all that the
// benchmark templates below rely on.
struct Tree {
    TBTree t;
    void insert(int k) { t.Add(k, payload(k)); }
    TObject *find(int k) const { return t.GetData(k); }
    void erase(int k) { t.Delete(k); }
};
struct Hash {
    TCustomHashList h{1000};
    void insert(int k) { h.Put(k, payload(k)); }
    TObject *find(int k) const { return h.Get(k); }
    void erase(int k) { h.Remove(k); }
};
struct Map {
    std::map<int, TObject *> m;
    // emplace would leave an existing entry alone, but the keys are distinct, so each call adds
    // one.
    void insert(int k) { m.emplace(k, payload(k)); }
    TObject *find(int k) const { auto it = m.find(k); return it == m.end() ? nullptr : it->second; }
    void erase(int k) { m.erase(k); }
};
struct UMap {
    std::unordered_map<int, TObject *> m;
    void insert(int k) { m.emplace(k, payload(k)); }
    TObject *find(int k) const { auto it = m.find(k); return it == m.end() ? nullptr : it->second; }
    void erase(int k) { m.erase(k); }
};

template <typename C> void Insert(benchmark::State &state)
{
    for (auto _ : state) {
        // Held by pointer so that the container can be destroyed at a chosen point, while the
        // clock is stopped.
        auto c = std::make_unique<C>();
        for (int k : keys())
            c->insert(k);
        benchmark::DoNotOptimize(c.get());
        state.PauseTiming();
        c.reset(); // freeing is not part of the insert
        state.ResumeTiming();
    }
    // Counts keys, not passes: 3 iterations report 3,000,000 items.
    state.SetItemsProcessed(state.iterations() * N);
}

template <typename C> void Find(benchmark::State &state)
{
    // Filled once before the timed loop, since lookups leave it unchanged. The same keys are then
    // looked up, so every search is for a key that was inserted.
    C c;
    for (int k : keys())
        c.insert(k);
    for (auto _ : state)
        for (int k : keys())
            benchmark::DoNotOptimize(c.find(k));
    state.SetItemsProcessed(state.iterations() * N);
}

template <typename C> void Delete(benchmark::State &state)
{
    for (auto _ : state) {
        // Erasing empties the container, so each iteration needs a new one, filled with the clock
        // stopped.
        state.PauseTiming();
        auto c = std::make_unique<C>();
        for (int k : keys())
            c->insert(k);
        state.ResumeTiming();
        // Erases the newest key first. All inserted keys are gone by the time the container is
        // destroyed at the end of the iteration.
        for (auto it = keys().rbegin(); it != keys().rend(); ++it)
            c->erase(*it);
        benchmark::DoNotOptimize(c.get());
    }
    state.SetItemsProcessed(state.iterations() * N);
}

} // namespace

// Grouped by operation, so the report puts the four containers side by side, each time being
// milliseconds for a pass over all N keys.
BENCHMARK(Insert<Tree>)->Unit(benchmark::kMillisecond);
BENCHMARK(Insert<Map>)->Unit(benchmark::kMillisecond);
BENCHMARK(Insert<Hash>)->Unit(benchmark::kMillisecond);
BENCHMARK(Insert<UMap>)->Unit(benchmark::kMillisecond);
BENCHMARK(Find<Tree>)->Unit(benchmark::kMillisecond);
BENCHMARK(Find<Map>)->Unit(benchmark::kMillisecond);
BENCHMARK(Find<Hash>)->Unit(benchmark::kMillisecond);
BENCHMARK(Find<UMap>)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete<Tree>)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete<Map>)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete<Hash>)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete<UMap>)->Unit(benchmark::kMillisecond);
