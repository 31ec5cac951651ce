// The spreadsheet export of 50 000 levels by 40 property columns (rows built with owner columns,
// line numbers and header, then the file written in Windows-1252) against a plain loop that asks
// GetShownTexts of the same levels and joins the texts with commas. Goal: at most 1.5 times.
// Run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true and compare the
// medians.

#include "app/properties/columns/LevelPropManagers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "import/engine/FrmExport.h"
#include "import/engine/LevelExportRows.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

constexpr int kColumns = 40;
// 1 + 50 + 500 + 49 500 = 50 051 levels.
constexpr int kBuildings = 50;
constexpr int kFloors = 10;
constexpr int kRooms = 99;

struct TEnv {
    TEnv()
    {
        RegisterDefaultCustomer();
        list = MakeOwned<TLevelList>();
        list->SetLoaded(true);
        customer = list->Add(TLevelType::ltCustomer);
        customer->SetUserID(QStringLiteral("CU"));
        customer->GetPlanList()->SetLoaded(true);
        const auto add = [this](TLevel *Owner, TLevelType Type, const QString &UserID) {
            TLevel *level = Owner->GetLevelList()->Add(Type);
            level->GetLevelList()->SetLoaded(true);
            // Whether a level is active is read from its plans: none here, and none to load.
            level->GetPlanList()->SetLoaded(true);
            level->SetUserID(UserID);
            level->SetText(QStringLiteral("Level ") + UserID + QStringLiteral(", north"));
            level->SetAreaNetto(12.5);
            levels.push_back(level);
            return level;
        };
        levels.push_back(customer);
        for (int b = 1; b <= kBuildings; ++b) {
            TLevel *building = add(customer, TLevelType::ltBuilding, QStringLiteral("B%1").arg(b));
            for (int f = 1; f <= kFloors; ++f) {
                TLevel *floor = add(building, TLevelType::ltFloor, QStringLiteral("F%1").arg(f));
                for (int r = 1; r <= kRooms; ++r)
                    add(floor, TLevelType::ltRoom, QStringLiteral("R%1").arg(r));
            }
        }
        // The first 40 columns of stored level fields (those with a published property), in
        // catalogue order. The computed columns are left out: the area sums walk the whole subtree
        // and the statistics ask the stores, the same on both sides, which would measure the
        // domain's sums rather than the export.
        manager->HideAll();
        int position = 0;
        for (int i = 0; i < manager->Columns().Count() && position < kColumns; ++i)
            if (!manager->Columns().Items(i)->GetPropName().isEmpty())
                manager->Columns().Items(i)->SetPosition(++position);
        manager->Columns().Sort();
    }
    ~TEnv()
    {
        list->SetPersistent(false);
        list.reset();
    }

    QTemporaryDir hive;
    test::TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(hive.filePath(QStringLiteral("user.json")))};
    test::TLevelTreeMappers mappers;
    TOwned<TLevelList> list;
    TLevel *customer = nullptr;
    std::vector<TLevel *> levels;
    std::unique_ptr<props::TLevelPropManager> manager =
        props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("ExportBench"), true);
};

TEnv &env()
{
    static TEnv e;
    return e;
}

void BM_SpreadsheetExport(benchmark::State &State)
{
    TEnv &e = env();
    if (e.manager->Columns().GetShownCaptions().size() != kColumns)
        State.SkipWithError("not 40 columns");
    TLevelExportOptions options;
    options.LineNumber = options.AutoUniqIndex = options.ColumnHeader = true;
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
    for (auto _ : State) {
        QStringList lines;
        lines.reserve(qsizetype(e.levels.size()));
        for (TLevel *level : e.levels)
            lines.append(e.manager->Columns().GetShownTexts(level).join(QLatin1Char(',')));
        benchmark::DoNotOptimize(lines.size());
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(e.levels.size()));
}

BENCHMARK(BM_SpreadsheetExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownTextsJoined)->Unit(benchmark::kMillisecond);

} // namespace
