// The key information of 10 000 marked rooms on the offscreen main window with the property pages
// and the time and cost views installed, as the program installs them (SQLite): the own and total
// figures, the areas and the 20 + 8 parameter sums and texts through the view models, the widgets
// written once at the end (RefreshOwnTimeCosts and RefreshTotalTimeCosts, what the
// accumulated-sums tick runs); against a bare loop over the same levels doing the same sum-list
// look-ups and parameter reads into plain arrays. The rooms' sums are stored and loaded before
// the timed part. The two variants take turns within each iteration; the medians of the times
// and of their ratio are reported. For instruction counts run under callgrind with
// --toggle-collect on the variant's function (marked noinline).
#include "app/shell/mainwindow/tests/BenchSupport.h"
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/calc/UCalcRoom.h"
#include "app/properties/PropertyPages.h"
#include "app/recalc/MessagePump.h"
#include "app/recalc/RecalcDoor.h"
#include "app/recalc/TimeCostViews.h"
#include "domain/levels/Customers.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/WPParameterInfos.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

using namespace kv;
using namespace kv::test;

// 10 000 by default; KALVORA_BENCH_ROOMS sets another count (for callgrind runs).
int g_roomCount = 10000;

TMainForm *g_form = nullptr;
std::vector<TLevel *> g_rooms;

class TBenchProgram : public TProgramFixture {
public:
    void TestBody() override {}
    void Prepare()
    {
        SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        start([&](TMainForm &Form) {
            bench::WriteFixtureUnsynced();
            customer.Build(Form);
            auto *cu = static_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(customer.Customer));
            auto *building = static_cast<TLevel *>(cu->GetLevelList()->GetItem(0));
            auto *floor = static_cast<TLevel *>(building->GetLevelList()->GetItem(0));
            std::vector<TLevel *> rooms;
            for (int i = 0; i < g_roomCount; ++i) {
                TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                room->SetUserID(QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0')));
                room->SetAreaNetto(10 + i % 7);
                rooms.push_back(room);
            }
            TCalculableCustomer::flush();
            for (TLevel *room : rooms)
                bench::AddDeskLine(room, 1 + room->GetAreaNetto() / 10);
            TCalculableCustomer::flush();
            calc::TCalcRoom calc(cu);
            calc.RecalculateCustomer(TPlanTypes{TPlanType::ptPlanType0}, {});
            TCalculableCustomer::flush();
        });
        installDoors = [](TMainForm &Form) {
            InstallPropertyPages(Form);
            InstallRecalcViews(Form);
        };
    }
    void Run()
    {
        start([&](TMainForm &Form) {
            TLevelTreeModel &model = *Form.TreeModel();
            Form.LoadSubtreeChildren(model.Root());
            Form.LoadSubtreeChildren(model.Root());
            TLevelTreeModel::TNode *floor = model.FindByOID(customer.Floor);
            const QModelIndex floorIndex = model.IndexOf(floor);
            const int count = model.rowCount(floorIndex);
            QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
            selection.setCurrentIndex(model.index(0, 0, floorIndex), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
            selection.select(QItemSelection(model.index(0, 0, floorIndex), model.index(count - 1, 0, floorIndex)),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
            g_rooms = Form.GetSelectedLevels();
            // The sums loaded before the timed part.
            for (TLevel *room : g_rooms) {
                room->GetSumList()->GetCount();
                room->GetSumTotalList()->GetCount();
            }
            g_form = &Form;
            benchmark::RunSpecifiedBenchmarks();
            g_form = nullptr;
            g_rooms.clear();
        });
        TearDown();
    }
    TCalculableCustomer customer;
};

TTimeCostViews &views()
{
    return *dynamic_cast<TRecalcDoor &>(*g_form->Doors().RecalcViews).Views();
}

// What the accumulated-sums tick does once the marked count settled.
[[gnu::noinline]] void throughViews()
{
    views().RefreshOwnTimeCosts();
    views().RefreshTotalTimeCosts();
}

// The same look-ups and reads into plain arrays.
struct TPlain {
    // Six single periods and three trim sets, time and cost each.
    std::array<double, 18> Own{}, Totals{};
    std::array<double, 5> Areas{};
    std::array<double, 20> Parameters{};
    std::array<double, 8> WPParameters{};
    std::array<QString, 20> Texts;
    std::array<QString, 8> WPTexts;
};

void addColumns(std::array<double, 18> &Into, TTimeCostPTList &List, TPlanType Plan, const TShownTrimRounds &Shown)
{
    using P = TPeriodType;
    constexpr TObjectType all = TObjectType::otAllObjects;
    constexpr TWorkType any = TWorkType::wtAllTypes;
    List.GetCount();
    std::size_t i = 0;
    for (P period : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3, P::ptPeriodic1, P::ptPeriodic2, P::ptSpring}) {
        Into[i++] += List.GetTime(all, any, period, Plan);
        Into[i++] += List.GetCost(all, any, period, Plan);
    }
    for (P period : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
        const TPeriodTypes trims = Shown.PeriodTypes(period);
        Into[i++] += List.GetTime(all, any, trims, Plan);
        Into[i++] += List.GetCost(all, any, trims, Plan);
    }
}

[[gnu::noinline]] void bareLoop(TPlain &Out, const std::vector<TLevel *> &Levels, const TShownTrimRounds &Shown)
{
    Out = {};
    for (TLevel *level : Levels) {
        auto *customer = dynamic_cast<TCustomer *>(level->GetCustomer());
        if (!customer)
            continue;
        const TPlanType plan = customer->GetActivePlanType();
        addColumns(Out.Own, *level->GetSumList(), plan, Shown);
        addColumns(Out.Totals, *level->GetSumTotalList(), plan, Shown);
        Out.Areas[0] += level->GetCircumference();
        Out.Areas[1] += level->GetAreaBrutto();
        Out.Areas[2] += level->GetAreaNetto();
        Out.Areas[3] += level->GetAreaTotalNetto();
        Out.Areas[4] += level->GetWallSpace();
        const TParameterInfo *info = level->GetParameterInfo();
        for (int n = 1; n <= 20; ++n) {
            Out.Parameters[std::size_t(n - 1)] += info ? info->GetParameterValue(n) : 0;
            Out.Texts[std::size_t(n - 1)] = level->GetParameterText(n);
        }
        const TWPParameterInfo *wp = level->GetWPParameterInfo();
        for (int n = 1; n <= 8; ++n) {
            Out.WPParameters[std::size_t(n - 1)] += wp ? wp->GetParameterValue(n) : 0;
            Out.WPTexts[std::size_t(n - 1)] = level->GetWPParameterText(n);
        }
    }
}

void BM_AccumulatedSumsAgainstBareLoop(benchmark::State &State)
{
    TPlain plain;
    std::vector<double> through, bare, ratios;
    for (auto _ : State) {
        const bool bareFirst = ratios.size() % 2 == 0;
        double v = 0, b = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // What the previous turn left to paint is painted before this one; the loop's own
            // pumping starts at its first level, as after the accumulated-sums tick.
            QCoreApplication::processEvents();
            recalc::TMessagePump::Reset();
            const auto t0 = std::chrono::steady_clock::now();
            if ((turn == 0) == bareFirst)
                bareLoop(plain, g_rooms, views().TrimRounds());
            else
                throughViews();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ((turn == 0) == bareFirst ? b : v) = ms;
        }
        State.SetIterationTime(v / 1e3);
        through.push_back(v);
        bare.push_back(b);
        ratios.push_back(b > 0 ? v / b : 0);
    }
    benchmark::DoNotOptimize(plain.Own.data());
    State.counters["rooms"] = double(g_rooms.size());
    State.counters["views_ms"] = bench::Median(through);
    State.counters["bare_ms"] = bench::Median(bare);
    State.counters["ratio"] = bench::Median(ratios);
    State.counters["own_p1"] = views().Figures().Own().Time[pcP1];
    State.counters["bare_p1"] = plain.Own[0];
}
BENCHMARK(BM_AccumulatedSumsAgainstBareLoop)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_roomCount = bench::RoomCount(g_roomCount);
    TBenchProgram program;
    program.Prepare();
    program.Run();
    benchmark::Shutdown();
    return 0;
}
