// What a level list of 2 000 rows asks at each fill: the texts of 60 time, cost and area columns
// for 2 000 levels with 2 000 sums each, through the columns' GetText with the default hooks,
// against the same sum and area getters and FormatFloat called directly for the same keys.
// Run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true and compare the
// medians.

#include "app/properties/columns/AreaColumns.h"
#include "app/properties/columns/TimeCostColumns.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WPParameterInfos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kv;
using P = TPeriodType;

// KALVORA_BENCH_LEVELS sets fewer levels for a quick run (the ratio is per level).
const int kLevels = qEnvironmentVariableIntValue("KALVORA_BENCH_LEVELS") > 0 ? qEnvironmentVariableIntValue("KALVORA_BENCH_LEVELS") : 2000;
// Sums requested per room. The key arithmetic in TEnv gives each k a key of its own, so this is
// also the number of distinct sums; from k = 2016 on, 2 + k / 1008 reaches 4 and a third plan type
// comes into play.
constexpr int kSums = 2000;
constexpr TObjectType kAll = TObjectType::otAllObjects;
constexpr TWorkType kAllWork = TWorkType::wtAllTypes;

// RegisterColumns is empty, so the manager starts without columns and holds just what Add gives
// it. SetContext does nothing, so no customer lists are built while timing.
class TBenchManager : public props::TPropManager {
public:
    void RegisterColumns() override {}
    void SetContext(TObject *) override {}
    template <typename C> C *Add()
    {
        return RegisterColumn<C>(QStringLiteral("c%1").arg(Columns().Count()), props::TColumnAlignment::caRight,
                                 TLevelPropertyGroupType::lpgtTime, TLevelPropertyDependencyType::lpdtNone, QString(),
                                 false);
    }
};

// The 60 columns: 12 time and 12 cost columns of the active plan type, the same 24 fixed to plan
// type 1, and 12 area columns.
template <typename Time, typename Cost> void addPair(TBenchManager &M, TPlanType Plan)
{
    // Time goes in before cost, the order in which directTexts formats each of its pairs.
    M.Add<Time>()->SetPlanType(Plan);
    M.Add<Cost>()->SetPlanType(Plan);
}
// Twelve pairs, so 24 columns a call: nine single periods first, then the three totals.
// directTexts walks the same sequence, so a pair added or moved here has to be added or moved
// there too.
void addSums(TBenchManager &M, TPlanType Plan)
{
    using namespace props;
    addPair<TP1TimeColumn, TP1CostColumn>(M, Plan);
    addPair<TP1TrimTimeColumn, TP1TrimCostColumn>(M, Plan);
    addPair<TP2TimeColumn, TP2CostColumn>(M, Plan);
    addPair<TP2TrimTimeColumn, TP2TrimCostColumn>(M, Plan);
    addPair<TP3TimeColumn, TP3CostColumn>(M, Plan);
    addPair<TP3TrimTimeColumn, TP3TrimCostColumn>(M, Plan);
    addPair<TPeriodic1TimeColumn, TPeriodic1CostColumn>(M, Plan);
    addPair<TPeriodic2TimeColumn, TPeriodic2CostColumn>(M, Plan);
    addPair<TSpringCleaningTimeColumn, TSpringCleaningCostColumn>(M, Plan);
    addPair<TP1TotalTimeColumn, TP1TotalCostColumn>(M, Plan);
    addPair<TP2TotalTimeColumn, TP2TotalCostColumn>(M, Plan);
    addPair<TP3TotalTimeColumn, TP3TotalCostColumn>(M, Plan);
}

struct TEnv {
    TEnv()
    {
        RegisterDefaultCustomer();
        list = MakeOwned<TLevelList>();
        list->SetLoaded(true);
        customer = static_cast<TCustomer *>(list->Add(TLevelType::ltCustomer));
        // Columns left on ptNoPlanType and the first pass of directTexts both take their plan type
        // from here, so it is set before any text is read.
        customer->SetActivePlanType(TPlanType::ptPlanType0);
        for (int l = 0; l < kLevels; ++l) {
            TLevel *room = customer->GetLevelList()->Add(TLevelType::ltRoom);
            room->GetLevelList()->SetLoaded(true);
            room->SetAreaNetto(10 + l % 7);
            room->SetCircumference(14);
            room->SetHeight(2.5);
            TTimeCostPTList &sums = *room->GetSumTotalList();
            // Every object and work type of 21 period types, in two plan types.
            for (int k = 0; k < kSums; ++k) {
                // The object type runs fastest, then work type, period type and plan type: k =
                // 1007 gives the ordinals 7, 5, 10 and 2, and k = 1008 gives 0, 6, 10 and 3.
                TTimeCost *s = sums.GetOrAddSum(TObjectType(k % 8), TWorkType((k / 8) % 12), TPeriodType((k / 96) % 21),
                                                TPlanType(2 + k / 1008));
                // k % 97 is taken before the multiplication, so times run from 100 to 5860 in
                // steps of 60.
                s->SetTime(100 + k % 97 * 60);
                s->SetCost(1 + k % 13);
            }
            rooms.push_back(room);
        }
        // 48 columns from these two calls and the 12 area columns below make the 60 that
        // BM_ColumnTexts checks for.
        addSums(*manager, TPlanType::ptNoPlanType);
        addSums(*manager, TPlanType::ptPlanType1);
        using namespace props;
        manager->Add<TAreaNettoColumn>();
        manager->Add<TCircumferenceColumn>();
        manager->Add<THeightColumn>();
        manager->Add<TWallPercentageColumn>();
        manager->Add<TWindowsLengthColumn>();
        manager->Add<TWindowsWidthColumn>();
        manager->Add<TWindowsAreaColumn>();
        manager->Add<TWindowsCircumferenceColumn>();
        manager->Add<TWindowsSmallPanesColumn>();
        manager->Add<TWindowsNormalPanesColumn>();
        manager->Add<TWindowsLargeColumn>();
        manager->Add<TWindowPercentageColumn>();
    }
    ~TEnv()
    {
        // This body runs before any member is destroyed, so the tree goes while the mappers and
        // the manager still exist. Persistence has to be switched off before the reset, which
        // drops the list; customer and rooms point into that tree and must not be used afterwards.
        list->SetPersistent(false);
        list.reset();
    }

    // The manager saves its layout when it goes: into a hive of its own.
    QTemporaryDir hive;
    // Reads hive in its initializer, so hive has to stay declared above it.
    test::TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(hive.filePath(QStringLiteral("user.json")))};
    test::TLevelTreeMappers mappers;
    TOwned<TLevelList> list;
    TCustomer *customer = nullptr;
    std::vector<TLevel *> rooms;
    // Declared last and so destroyed first: the layout is saved while the environment variable and
    // the temporary directory are still in place.
    std::unique_ptr<TBenchManager> manager = props::TPropManager::Create<TBenchManager>(QString(), true);
};

TEnv &env()
{
    // Built on the first call and kept until the program ends. Both benchmarks call env before
    // their timed loop, so the setup stays out of the measurement.
    static TEnv e;
    return e;
}

void BM_ColumnTexts(benchmark::State &State)
{
    TEnv &e = env();
    const props::TColumnList &columns = e.manager->Columns();
    // A skipped run does not enter the loop below, so a changed column set yields an error instead
    // of a misleading time.
    if (columns.Count() != 60)
        State.SkipWithError("not 60 columns");
    // One iteration is a fill of the whole list: by default 2000 rooms by 60 columns, 120 000
    // texts.
    for (auto _ : State)
        for (TLevel *room : e.rooms)
            for (int c = 0; c < columns.Count(); ++c)
                benchmark::DoNotOptimize(columns.Items(c)->GetText(room));
}
BENCHMARK(BM_ColumnTexts)->Unit(benchmark::kMillisecond);

// The same 60 texts by direct calls, in the columns' order.
[[gnu::noinline]] void directTexts(TLevel &Room)
{
    static const P single[] = {P::ptPeriod1, P::ptPeriod1Trim, P::ptPeriod2, P::ptPeriod2Trim, P::ptPeriod3,
                               P::ptPeriod3Trim, P::ptPeriodic1, P::ptPeriodic2, P::ptSpring};
    static const QString hours = QStringLiteral("0.000"), money = QStringLiteral("0.0000"),
                         metres = QStringLiteral("0.00");
    TTimeCostPTList &sums = *Room.GetSumTotalList();
    for (TPlanType fixed : {TPlanType::ptNoPlanType, TPlanType::ptPlanType1}) {
        const TCustomer *customer = ClassCast<TCustomer>(Room.GetCustomer());
        // The customer is dereferenced in the pass without a fixed plan type, so each room must
        // sit below a customer, as TEnv builds them.
        const TPlanType plan = fixed != TPlanType::ptNoPlanType ? fixed : customer->GetActivePlanType();
        for (P p : single) {
            benchmark::DoNotOptimize(FormatFloat(hours, sums.GetTime(kAll, kAllWork, p, plan) / 100 / 60));
            benchmark::DoNotOptimize(FormatFloat(money, sums.GetCost(kAll, kAllWork, p, plan)));
        }
        for (int period = 0; period < 3; ++period) {
            // Relies on the enum's ordinals lying in basis and trim pairs from 1 on: period = 1
            // gives 3 and 4, the pair of the second period.
            const P basis = P(1 + 2 * period), trim = P(2 + 2 * period);
            // The time total is one request for a set of two periods, while the cost total below
            // adds the results of two requests.
            benchmark::DoNotOptimize(
                FormatFloat(hours, sums.GetTime(kAll, kAllWork, TPeriodTypes{basis, trim}, plan) / 100 / 60));
            benchmark::DoNotOptimize(FormatFloat(
                money, sums.GetCost(kAll, kAllWork, trim, plan) + sums.GetCost(kAll, kAllWork, basis, plan)));
        }
    }
    benchmark::DoNotOptimize(FormatFloat(metres, Room.GetAreaNetto()));
    benchmark::DoNotOptimize(FormatFloat(metres, Room.GetCircumference()));
    benchmark::DoNotOptimize(FormatFloat(metres, Room.GetHeight()));
    benchmark::DoNotOptimize(FloatToStrF(Room.GetWallPercentage(), TFloatFormat::ffNumber, 8, 2));
    TWPParameterInfo &window = *Room.GetWPParameterInfo();
    benchmark::DoNotOptimize(FormatFloat(metres, window.GetLength()));
    benchmark::DoNotOptimize(FormatFloat(metres, window.GetWidth()));
    benchmark::DoNotOptimize(FormatFloat(metres, window.GetArea()));
    benchmark::DoNotOptimize(FormatFloat(metres, window.GetCircumference()));
    benchmark::DoNotOptimize(FormatFloat(QStringLiteral("#,##0.00"), window.GetSmallPanes()));
    benchmark::DoNotOptimize(FormatFloat(QStringLiteral("#,##0.00"), window.GetNormalPanes()));
    benchmark::DoNotOptimize(FormatFloat(QStringLiteral("#,##0.00"), window.GetLargePanes()));
    benchmark::DoNotOptimize(FloatToStrF(Room.GetWindowPercentage(), TFloatFormat::ffNumber, 8, 2));
}

void BM_DirectTexts(benchmark::State &State)
{
    TEnv &e = env();
    for (auto _ : State)
        for (TLevel *room : e.rooms)
            directTexts(*room);
}
BENCHMARK(BM_DirectTexts)->Unit(benchmark::kMillisecond);

} // namespace
