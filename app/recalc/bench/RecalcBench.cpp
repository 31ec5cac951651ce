// Recalculating one stored customer (a building of 10 floors of 50 rooms, 30 lines each, and 20
// work plans) through the recalculation controller, with every callback, text and chart point
// going into a recording view, and through the offscreen window, each against the bare engine on
// the same file: the customer's bracket around RecalculateCustomer and RecalculateCustomerPlans,
// no handler. Every iteration starts from the same stored state, put back by SQLite's backup
// outside the timed part; the variants take turns within each iteration and the medians of the
// ratios are reported. The end calculation's passes on a time target are reported beside them.
// For instruction counts run under callgrind with --toggle-collect on bare, controller and window
// (marked noinline) and compare their inclusive counts.

#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/recalc/EndCalcController.h"
#include "app/recalc/FrRecalculate.h"
#include "app/recalc/MessagePump.h"
#include "app/recalc/RecalcController.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace kv;

constexpr int kPlans = 20;

// Counts what the controller hands its view, for the breakdown of its time.
class TCountingView : public recalc::IRecalcView {
public:
    void LogAdded(const QString &Line) override { Lines += Line.size() > 0 ? 1 : 0; }
    void PointAdded(int, double X, double Y) override
    {
        Sink += X + Y;
        ++Points;
    }
    void ProgressTextChanged(const QString &Text, bool) override
    {
        Sink += Text.size();
        ++Texts;
    }
    void InfoChanged(const QString &Text) override
    {
        Sink += Text.size();
        ++Infos;
    }
    void BarsChanged() override { ++Bars; }
    int Lines = 0, Points = 0, Texts = 0, Infos = 0, Bars = 0;
    double Sink = 0;
};

struct TStored {
    TStored()
    {
        RegisterStaffLists();
        RegisterUserList();
        rights.emplace(9);
        recalc::TMessagePump::SetHandler([] { QCoreApplication::processEvents(); });
        db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
        db.Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        test::TRoomCustomer builder(db);
        test::TRoomCustomerShape shape;
        shape.Buildings = 1;
        shape.FloorsPerBuilding = 10;
        shape.RoomsPerFloor = 50;
        shape.LinesPerRoom = 30;
        shape.Departments = 3;
        shape.BasisModels = 3;
        customerOID = builder.Build(shape);
        logOn();
        for (int p = 0; p < kPlans; ++p) {
            auto *plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
            plan->BeginInit();
            plan->SetOwner(customer);
            plan->EndInit();
            plan->SetUserID(QStringLiteral("WP%1").arg(p));
            plan->SetPlanType(TPlanType::ptPlanType0);
            plan->SetPeriodType(TPeriodType::ptPeriod1);
        }
        db.List->Update(nullptr);
        TWorkPlanList *plans = customer->GetWorkPlanList();
        for (int p = 0; p < plans->GetCount(); ++p)
            for (int l = 0; l < 4; ++l)
                builder.addLine(*plans->GetItems(p), l, 1 + l);
        db.List->Update(nullptr);
        logOn();
        bare(); // every sum stored: the timed runs rewrite what changes
        db.Execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        db.Execute(QStringLiteral("PRAGMA synchronous = FULL"));
        sqlite3_open(":memory:", &snapshot);
        copy(db.Connection().Handle(), snapshot);
    }
    ~TStored()
    {
        sqlite3_close(snapshot);
        rights.reset();
    }
    static void copy(sqlite3 *From, sqlite3 *To)
    {
        sqlite3_backup *b = sqlite3_backup_init(To, "main", From, "main");
        sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
    }
    // The stored state back, and a fresh log-on.
    void restore()
    {
        db.Reload();
        copy(snapshot, db.Connection().Handle());
        logOn();
    }
    void logOn()
    {
        db.Reload();
        rights->Reapply();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    }
    [[gnu::noinline]] void bare()
    {
        const TPlanTypes types{TPlanType::ptPlanType0};
        customer->GetSumTotalList()->BeginCalc(true);
        customer->GetSumList()->BeginCalc(true);
        {
            calc::TCalcRoom levels(customer);
            levels.SetPreventCalcOfLockedLevels(true);
            levels.RecalculateCustomer(types, {});
        }
        {
            calc::TCalcWorkPlan plans(customer);
            plans.RecalculateCustomerPlans(false, types);
        }
        customer->GetSumList()->EndCalc();
        customer->GetSumTotalList()->EndCalc();
        db.List->Update(nullptr);
    }
    [[gnu::noinline]] void controller()
    {
        TListOfCustomers list;
        list.FillFromTree({customer});
        TCountingView view;
        recalc::TRecalcController c(customer, list, view);
        c.SetSynchronization({[] {}, [] {}});
        c.ReloadCostValues = false; // the bare run reloads no costs either
        c.Start();
        db.List->Update(nullptr);
        benchmark::DoNotOptimize(view.Sink);
        lastView = view;
        levels = c.MaxTotal();
    }
    [[gnu::noinline]] void window()
    {
        TListOfCustomers list;
        list.FillFromTree({customer});
        TFrRecalculate w(nullptr, customer, list);
        w.Controller().SetSynchronization({[] {}, [] {}});
        w.Controller().ReloadCostValues = false;
        w.Controller().Start();
        db.List->Update(nullptr);
    }
    // A time target 10 % above the period-1 total; answers the passes.
    int endCalc()
    {
        recalc::TEndCalcController c(customer, endView);
        c.SetSynchronization({[] {}, [] {}});
        TTimeCostPTList &totals = *customer->GetSumTotalList();
        totals.GetCount();
        const TTimeCost *sum = totals.GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1,
                                             TPlanType::ptPlanType0);
        c.Model().SetMode(0, TEndCalcFactor::ecTime);
        c.Model().SetTime(0, (sum ? sum->GetTime() : 0) * 1.1 / 100);
        c.Start();
        db.List->Update(nullptr);
        return c.Passes();
    }

    test::TMapperDatabase db;
    std::optional<test::TRightsScope> rights;
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
    sqlite3 *snapshot = nullptr;
    recalc::IEndCalcView endView;
    TCountingView lastView;
    int levels = 0;
};

TStored &stored()
{
    static TStored s;
    return s;
}

double secondsOf(const std::function<void()> &Run)
{
    const auto start = std::chrono::steady_clock::now();
    Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> V)
{
    if (V.empty())
        return 0;
    std::nth_element(V.begin(), V.begin() + std::ptrdiff_t(V.size() / 2), V.end());
    return V[V.size() / 2];
}

// Run against the bare engine, taking turns; Variant is the controller or the window.
void against(benchmark::State &State, void (TStored::*Variant)())
{
    TStored &s = stored();
    std::vector<double> variant, bare, ratios;
    for (auto _ : State) {
        const bool bareFirst = ratios.size() % 2 == 0;
        double b = 0, v = 0;
        for (int turn = 0; turn < 2; ++turn) {
            s.restore();
            if ((turn == 0) == bareFirst)
                b = secondsOf([&] { s.bare(); });
            else
                v = secondsOf([&] { (s.*Variant)(); });
        }
        State.SetIterationTime(v);
        variant.push_back(v);
        bare.push_back(b);
        ratios.push_back(v / b);
    }
    State.counters["ratio"] = median(ratios);
    State.counters["run_ms"] = median(variant) * 1e3;
    State.counters["bare_ms"] = median(bare) * 1e3;
}

void BM_ControllerAgainstBareEngine(benchmark::State &State)
{
    against(State, &TStored::controller);
    // What one run handed the view: the levels and work plans counted, and per item counted.
    const TStored &s = stored();
    const double items = std::max(s.levels, 1);
    State.counters["items"] = s.levels;
    State.counters["infos_per_item"] = s.lastView.Infos / items;
    State.counters["texts_per_item"] = s.lastView.Texts / items;
    State.counters["bars_per_item"] = s.lastView.Bars / items;
    State.counters["points"] = s.lastView.Points;
}
void BM_WindowAgainstBareEngine(benchmark::State &State) { against(State, &TStored::window); }

void BM_EndCalculationPasses(benchmark::State &State)
{
    TStored &s = stored();
    int passes = 0;
    for (auto _ : State) {
        s.restore();
        State.SetIterationTime(secondsOf([&] { passes = s.endCalc(); }));
    }
    State.counters["passes"] = passes;
}

BENCHMARK(BM_ControllerAgainstBareEngine)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowAgainstBareEngine)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndCalculationPasses)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its place in a registry of this run only.
    QTemporaryDir hives;
    qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(hives.filePath(QStringLiteral("user.json"))));
    qputenv("KALVORA_REGISTRY_MACHINE", QFile::encodeName(hives.filePath(QStringLiteral("machine.json"))));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
