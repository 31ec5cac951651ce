// The spreadsheet export of 50 000 levels by 40 property columns (rows built with owner columns,
// line numbers and header, then the file written in Windows-1252) against a plain loop that asks
// GetShownTexts of the same levels and joins the texts with commas. Goal: at most 1.5 times.
// The customer is written to a SQLite database and read back from it before the runs, so both
// sides read levels, plans and statistics as the program does. Argument 0: the catalogue's first
// 40 columns; 1: the 40 columns from the first dimension column on (areas total, active,
// inactive and by period among them).
// Run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true and compare the
// medians.

#include "app/properties/columns/LevelPropManagers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "import/engine/FrmExport.h"
#include "import/engine/LevelExportRows.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

constexpr int kColumns = 40;
// 1 + 50 + 500 + 49 500 = 50 051 levels.
constexpr int kBuildings = 50;
constexpr int kFloors = 10;
constexpr int kRooms = 99;

void Collect(TLevel *Level, std::vector<TLevel *> &Levels)
{
    Levels.push_back(Level);
    TLevelList *children = Level->GetLevelList();
    for (int i = 0; i < children->GetCount(); ++i)
        Collect(children->GetItems(i), Levels);
}

struct TEnv {
    TEnv()
    {
        std::int32_t oid = 0;
        {
            TOwned<TLevelList> top = MakeOwned<TLevelList>();
            top->SetLoaded(true);
            TLevel *customer = top->Add(TLevelType::ltCustomer);
            customer->SetUserID(QStringLiteral("CU"));
            const auto add = [](TLevel *Owner, TLevelType Type, const QString &UserID) {
                TLevel *level = Owner->GetLevelList()->Add(Type);
                level->SetUserID(UserID);
                level->SetText(QStringLiteral("Level ") + UserID + QStringLiteral(", north"));
                return level;
            };
            for (int b = 1; b <= kBuildings; ++b) {
                TLevel *building = add(customer, TLevelType::ltBuilding, QStringLiteral("B%1").arg(b));
                for (int f = 1; f <= kFloors; ++f) {
                    TLevel *floor = add(building, TLevelType::ltFloor, QStringLiteral("F%1").arg(f));
                    // Every tenth floor inactive: the active and inactive areas differ.
                    if (f == kFloors)
                        floor->SetInActive(true);
                    for (int r = 1; r <= kRooms; ++r)
                        add(floor, TLevelType::ltRoom, QStringLiteral("R%1").arg(r))->SetAreaNetto(12.5);
                }
            }
            db.List->Update(nullptr);
            oid = customer->GetOID();
        }
        db.Reload();
        customer = db.Load<TCustomer>(oid);
        // Read from the store once, outside the timing, as an export finds the tree in the program.
        Collect(customer, levels);
    }

    // 40 columns from the catalogue position First on, shown in catalogue order; a column shown
    // always (the user ID) counts among them wherever it stands.
    void Show(int First)
    {
        manager->HideAll();
        const props::TColumnList &columns = manager->Columns();
        int shown = 0;
        for (int i = 0; i < First; ++i)
            shown += columns.Items(i)->GetAlwaysShown() ? 1 : 0;
        for (int i = First, position = 0; i < columns.Count() && shown < kColumns; ++i, ++shown)
            columns.Items(i)->SetPosition(++position);
        manager->Columns().Sort();
    }
    void ShowSet(std::int64_t Set)
    {
        int first = 0;
        if (Set == 1)
            while (first < manager->Columns().Count()
                   && manager->Columns().Items(first)->GetGroup() != TLevelPropertyGroupType::lpgtDimensions)
                ++first;
        Show(first);
    }

    QTemporaryDir hive;
    test::TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(hive.filePath(QStringLiteral("user.json")))};
    test::TMapperDatabase db;
    TLevel *customer = nullptr;
    std::vector<TLevel *> levels;
    std::unique_ptr<props::TLevelPropManager> manager =
        props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("ExportBench"), true);
};

TEnv &env()
{
    // Left to the process's end: the application is gone by then.
    static TEnv *e = new TEnv;
    return *e;
}

void BM_SpreadsheetExport(benchmark::State &State)
{
    TEnv &e = env();
    e.ShowSet(State.range(0));
    if (e.manager->Columns().GetShownCaptions().size() != kColumns)
        State.SkipWithError("not 40 columns");
    TLevelExportOptions options;
    options.LineNumber = options.AutoUniqIndex = options.ColumnHeader = options.Inactive = true;
    const QString file = e.hive.filePath(QStringLiteral("levels.csv"));
    for (auto _ : State) {
        TLevelExportRows rows(e.manager->Columns(), options);
        const QStringList lines = rows.Build({e.customer});
        TFormExport::SaveLines(lines, file);
        benchmark::DoNotOptimize(lines.size());
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(e.levels.size()));
}

void BM_ShownTextsJoined(benchmark::State &State)
{
    TEnv &e = env();
    e.ShowSet(State.range(0));
    for (auto _ : State) {
        QStringList lines;
        lines.reserve(qsizetype(e.levels.size()));
        for (TLevel *level : e.levels)
            lines.append(e.manager->Columns().GetShownTexts(level).join(QLatin1Char(',')));
        benchmark::DoNotOptimize(lines.size());
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(e.levels.size()));
}

// What the "Area, Active" and "Area, InActive" columns ask of every level of the export: the
// figures alone, to see their share.
void BM_ActiveAreasOfEveryLevel(benchmark::State &State)
{
    TEnv &e = env();
    for (auto _ : State) {
        double sum = 0;
        for (TLevel *level : e.levels)
            sum += level->GetAreaActive() + level->GetAreaInActive();
        benchmark::DoNotOptimize(sum);
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(e.levels.size()));
}

BENCHMARK(BM_SpreadsheetExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveAreasOfEveryLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownTextsJoined)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The database in memory: the disk's flushes time neither side.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
