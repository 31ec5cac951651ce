// Pasting a customer of 20 021 levels (its text copied beforehand, so from the spill file) under
// the root until the last level is stored, against making the same levels with the same fields
// through the level mapper in a plain loop.
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"

#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

constexpr int kBuildings = 20;
constexpr int kFloorsPerBuilding = 10;
constexpr int kRoomsPerFloor = 99; // 1 + 20 + 200 + 19 800 = 20 021 levels

// The customer made level by level through the mapper: make, fill, insert.
TLevel *MakeCustomer(TProxyObject &Mapper, TLevelList &Top)
{
    // Filled inside one update bracket, so that each level is written once, when it is inserted.
    const auto make = [&Mapper](TLevelType Type, const QString &ID) {
        auto *level = static_cast<TLevel *>(Mapper.CreateInstance(0));
        level->BeginUpdate();
        level->SetLevelType(Type);
        level->SetUserID(ID);
        level->SetText(ID + QStringLiteral(" text"));
        return level;
    };
    const auto insert = [](TLevel *Level) { Level->EndUpdate(); };
    TLevel *customer = make(TLevelType::ltCustomer, QStringLiteral("CU"));
    Top.Add(customer, true);
    insert(customer);
    for (int b = 1; b <= kBuildings; ++b) {
        TLevel *building = make(TLevelType::ltBuilding, QStringLiteral("B%1").arg(b));
        customer->AddChild(building);
        insert(building);
        for (int f = 1; f <= kFloorsPerBuilding; ++f) {
            TLevel *floor = make(TLevelType::ltFloor, QStringLiteral("F%1").arg(f));
            building->AddChild(floor);
            insert(floor);
            for (int r = 1; r <= kRoomsPerFloor; ++r) {
                TLevel *room = make(TLevelType::ltRoom, QStringLiteral("R%1").arg(r));
                floor->AddChild(room);
                insert(room);
            }
        }
    }
    return customer;
}

struct TFixture {
    TFixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        observer.SetAssociateControl(&control);
        observer.SetPDClassName(QStringLiteral("TLevel"));
        TLevel *customer = MakeCustomer(db.MapperOf(TLevel::StaticClassInfo()), *pd.GetLevelList());
        db.List->Update(nullptr);
        QStringList lines;
        pd.BuildCopyText(lines, true, {}, {customer});
        ClipboardPort().SetText(lines.join(QStringLiteral("\r\n")));
        customer->Delete();
        db.List->Update(nullptr);
    }
    // Deletes the customer made by the last run.
    void drop(TBaseObject *Customer)
    {
        Customer->Delete();
        db.List->Update(nullptr);
    }

    QTemporaryDir home;
    test::TPreloadDatabase preload;
    test::TMapperDatabase &db = preload.Db;
    TProblemDomain pd;
    QObject control;
    shell::TObserver observer;
};

TFixture &Fixture()
{
    // Left to the process's end: the application is gone by then.
    static TFixture *fixture = new TFixture;
    return *fixture;
}

void BM_PasteCustomer(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        f.pd.PasteFromClipboard(&f.control);
        f.db.List->Update(nullptr);
        State.PauseTiming();
        State.counters["levels"] = f.db.Count(QStringLiteral("Levels"));
        if (f.pd.ImportedObjects().size() != 1)
            State.SkipWithError("the paste made no customer");
        else
            f.drop(f.pd.ImportedObjects().front());
        State.ResumeTiming();
    }
}
BENCHMARK(BM_PasteCustomer)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MapperLoop(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        TLevel *customer = MakeCustomer(f.db.MapperOf(TLevel::StaticClassInfo()), *f.pd.GetLevelList());
        f.db.List->Update(nullptr);
        State.PauseTiming();
        State.counters["levels"] = f.db.Count(QStringLiteral("Levels"));
        f.drop(customer);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_MapperLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both sides write the same SQLite files; in memory, the disk's flushes time neither.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv); // the paste shows its cancel window
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
