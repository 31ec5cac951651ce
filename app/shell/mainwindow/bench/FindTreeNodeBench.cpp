// Finding the node of a level in a tree of 100 000 nodes against the same look-ups in a bare hash.
#include "app/shell/mainwindow/LevelTreeModel.h"

#include "domain/levels/Levels.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kNodes = 100000;
// One benchmark iteration makes all 10,000 look-ups, so a reported 1,000 µs means 100 ns for each.
constexpr int kLookups = 10000;

struct TFixture {
    TFixture()
    {
        levels.reserve(kNodes);
        for (int i = 1; i <= kNodes; ++i)
            levels.push_back(kv::MakeOwned<kv::TLevel>(nullptr, i));
        kv::TLevelTreeModel::TNode *root = model.AddRoot({true, 0, 0, nullptr}, QStringLiteral("db"));
        kv::TLevelTreeModel::TNode *parent = nullptr;
        for (int i = 0; i < kNodes; ++i) {
            kv::TLevel *level = levels[size_t(i)].get();
            // i = 0 takes this branch, so parent is set before the first child needs it. The
            // result is 1,000 nodes under the root, each with 99 children.
            if (i % 100 == 0)
                parent = model.AddChild(root, {true, 0, level->GetOID(), level}, QString());
            else
                model.AddChild(parent, {false, parent->Data.OID, level->GetOID(), level}, QString());
            hash.insert(level->GetOID(), level);
        }
        // The fixed seed repeats the same picks on each run with the same standard library. A
        // level can be picked more than once.
        std::mt19937 random(45);
        std::uniform_int_distribution<int> pick(0, kNodes - 1);
        for (int i = 0; i < kLookups; ++i)
            wanted.push_back(levels[size_t(pick(random))].get());
    }
    // Owns the levels that the model, hash and wanted list point to. Declared first, it is
    // destroyed last.
    std::vector<kv::TOwned<kv::TLevel>> levels;
    kv::TLevelTreeModel model;
    QHash<std::int32_t, kv::TLevel *> hash;
    std::vector<kv::TLevel *> wanted;
};

TFixture &fixture()
{
    // Built on the first call and shared by both benchmarks, which call it before their timed
    // loops.
    static TFixture f;
    return f;
}

void FindTreeNode(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        for (kv::TLevel *level : f.wanted)
            benchmark::DoNotOptimize(f.model.FindLevelNode(level));
}
BENCHMARK(FindTreeNode)->Unit(benchmark::kMicrosecond);

void BareHash(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        for (kv::TLevel *level : f.wanted) {
            // A missing OID gives nullptr, which fails the comparison below.
            kv::TLevel *found = f.hash.value(level->GetOID(), nullptr);
            benchmark::DoNotOptimize(found == level ? found : nullptr);
        }
}
BENCHMARK(BareHash)->Unit(benchmark::kMicrosecond);

} // namespace
