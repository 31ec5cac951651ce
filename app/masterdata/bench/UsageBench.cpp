// The usage columns of the basis-model list: one fill of 500 models with the chart on over a
// customer of 20 000 rooms stored on SQLite, against one plain loop over the same rooms that reads
// each room's basis-model link once and counts into a hash map.

#include "app/masterdata/FraBasisModels.h"
#include "app/calc/tests/RoomCustomer.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <unordered_map>

namespace {

using namespace kv;

struct TFixture {
    TFixture()
    {
        test::TRoomCustomerShape shape;
        shape.Buildings = 4;
        shape.FloorsPerBuilding = 10;
        shape.RoomsPerFloor = 500;
        shape.LinesPerRoom = 0;
        shape.Departments = 0;
        shape.BasisModels = 500;
        shape.BasisModelEvery = 1;
        oid = builder.Build(shape);
        db.ReloadAsOpened();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        // Everything read once, so both sides count over loaded rooms.
        countPlain();
    }
    std::size_t countPlain()
    {
        std::unordered_map<const TBaseObject *, std::pair<int, double>> counts;
        std::function<void(TBaseList *)> walk = [&](TBaseList *List) {
            for (int i = 0; List && i < List->GetCount(); ++i) {
                auto *level = static_cast<TLevel *>(List->GetItem(i));
                if (level->GetLevelType() == TLevelType::ltRoom) {
                    auto &c = counts[level->GetBasisModel()];
                    ++c.first;
                    c.second += level->GetAreaNetto();
                } else {
                    walk(level->GetLevelList());
                }
            }
        };
        walk(customer->GetLevelList());
        return counts.size();
    }

    test::TMapperDatabase db;
    test::TRoomCustomer builder{db};
    std::int32_t oid = 0;
    TCustomer *customer = nullptr;
};

TFixture &fixture()
{
    static TFixture f;
    return f;
}

void BM_UsageColumnsFill(benchmark::State &State)
{
    TFixture &f = fixture();
    TFrameBasisModels frame;
    frame.SetBasisSetAndCustomer(f.customer->GetBasisSet(), f.customer);
    frame.SetShowChart(true);
    for (auto _ : State)
        frame.Reload();
    State.counters["rows"] = frame.lvList->topLevelItemCount();
}
BENCHMARK(BM_UsageColumnsFill)->Unit(benchmark::kMillisecond);

void BM_PlainLoopHashMap(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        benchmark::DoNotOptimize(f.countPlain());
}
BENCHMARK(BM_PlainLoopHashMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
