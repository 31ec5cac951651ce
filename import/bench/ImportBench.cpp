// Importing the exported 20 021-level customer (its object text) through the import engine with
// the dialog's log and progress live, against the domain door's text import alone on the same text
// without callback; both into the same SQLite database, the customer deleted after each run.
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "import/engine/FrmImportProgress.h"

#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

constexpr int kBuildings = 20;
constexpr int kFloorsPerBuilding = 10;
constexpr int kRoomsPerFloor = 99; // 1 + 20 + 200 + 19 800 = 20 021 levels

struct TFixture {
    TFixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(home.filePath(QStringLiteral("user.json"))));
        TLevel *customer = pd.GetLevelList()->Add(TLevelType::ltCustomer);
        customer->SetUserID(QStringLiteral("CU"));
        for (int b = 1; b <= kBuildings; ++b) {
            TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QStringLiteral("B%1").arg(b));
            for (int f = 1; f <= kFloorsPerBuilding; ++f) {
                TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
                floor->SetUserID(QStringLiteral("F%1").arg(f));
                for (int r = 1; r <= kRoomsPerFloor; ++r)
                    floor->GetLevelList()->Add(TLevelType::ltRoom)->SetUserID(QStringLiteral("R%1").arg(r));
            }
        }
        db.List->Update(nullptr);
        pd.BuildCopyText(lines, false, {}, {customer});
        drop();
    }
    void drop()
    {
        if (TLevel *customer = pd.GetLevelList()->Find(QStringLiteral("CU")))
            customer->Delete();
        db.List->Update(nullptr);
    }

    QTemporaryDir home;
    test::TPreloadDatabase preload;
    test::TMapperDatabase &db = preload.Db;
    TProblemDomain pd;
    QStringList lines;
};

TFixture &Fixture()
{
    // Left to the process's end: the application is gone by then.
    static TFixture *fixture = new TFixture;
    return *fixture;
}

void BM_EngineWithDialog(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        State.PauseTiming();
        TFormImportProgress dialog(TImportMode::imFile);
        dialog.show();
        State.ResumeTiming();
        dialog.ImportList().Lines = f.lines;
        dialog.ImportList().Run();
        f.db.List->Update(nullptr);
        State.PauseTiming();
        State.counters["levels"] = f.db.Count(QStringLiteral("Levels"));
        f.drop();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_EngineWithDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportTextAlone(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        f.pd.ImportText(nullptr, f.lines.join(QStringLiteral("\r\n")), [](TObject *, bool &) {}, nullptr);
        f.db.List->Update(nullptr);
        State.PauseTiming();
        State.counters["levels"] = f.db.Count(QStringLiteral("Levels"));
        f.drop();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_ImportTextAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both sides write the same SQLite files; in memory, the disk's flushes time neither.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
