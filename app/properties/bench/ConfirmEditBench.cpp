// OK on many marked rooms on the offscreen main window with the property pages and the time and
// cost views installed, as the program installs them (SQLite): three calculation switches of the
// "Other" page recorded, then from btnOKClick to the last stored sum (the undo snapshot, the
// replay onto every marked room, the node refresh, the recalculation and the store); against a
// plain loop over the same rooms that calls the three TLevel setters and the change list's
// forced Recalculate on each, then stores. 5 000 rooms of 50 relation lines by default; the
// first argument after the benchmark options, or KALVORA_BENCH_ROOMS, sets another count (for
// callgrind runs). Both variants write the same values in an iteration and take turns; the
// medians of the times and of their ratio are reported.
#include "app/shell/mainwindow/tests/BenchSupport.h"
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/properties/PropertyPages.h"
#include "app/recalc/RecalcDoor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>
#include <chrono>

namespace {

using namespace kv;
using namespace kv::test;

constexpr int kRoomsPerFloor = 500;
constexpr int kLinesPerRoom = 50;
int g_roomCount = 5000;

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
            std::vector<TLevel *> rooms;
            for (int i = 0; i < g_roomCount; ++i) {
                if (i % kRoomsPerFloor == 0) {
                    TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
                    floor->SetUserID(QStringLiteral("F%1").arg(i / kRoomsPerFloor));
                    floors.push_back(floor);
                }
                TLevel *room = floors.back()->GetLevelList()->Add(TLevelType::ltRoom);
                room->SetUserID(QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0')));
                room->SetAreaNetto(10 + i % 7);
                rooms.push_back(room);
            }
            TCalculableCustomer::flush();
            for (TLevel *room : rooms)
                for (int l = 0; l < kLinesPerRoom; ++l)
                    bench::AddDeskLine(room, 1 + l % 3);
            TCalculableCustomer::flush();
            for (TLevel *floor : floors)
                floorOIDs.push_back(floor->GetOID());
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
            QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
            QItemSelection marked;
            for (std::int32_t oid : floorOIDs) {
                const QModelIndex floor = model.IndexOf(model.FindByOID(oid));
                marked.select(model.index(0, 0, floor), model.index(model.rowCount(floor) - 1, 0, floor));
            }
            selection.setCurrentIndex(marked.indexes().first(), QItemSelectionModel::ClearAndSelect |
                                                                    QItemSelectionModel::Rows);
            selection.select(marked, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            Form.Doors().PropertyPages->RefreshLevelProperties(true);
            Form.SetBrowseModeButtons();
            g_rooms = Form.GetSelectedLevels();
            g_form = &Form;
            benchmark::RunSpecifiedBenchmarks();
            g_form = nullptr;
            g_rooms.clear();
        });
        TearDown();
    }
    TCalculableCustomer customer;
    std::vector<TLevel *> floors;
    std::vector<std::int32_t> floorOIDs;
};

constexpr const char *kSwitches[] = {"cbCalcCustomerBasedCosts", "cbCalcWorkplanBasedCosts", "cbCalcDepartmentBasedCosts"};

QCheckBox &box(const char *Name) { return *g_form->findChild<QCheckBox *>(QString::fromLatin1(Name)); }

// The three switches set to Value on the page, each recorded once.
void recordSwitches(bool Value)
{
    for (const char *name : kSwitches) {
        if (box(name).isChecked() == Value)
            box(name).setChecked(!Value);
        box(name).setChecked(Value);
    }
}

[[gnu::noinline]] void confirm()
{
    g_form->btnOKClick();
    TCalculableCustomer::flush();
}

[[gnu::noinline]] void plainLoop(bool Value)
{
    TChangeList &changes = g_form->ChangeList();
    for (TLevel *room : g_rooms) {
        room->SetCalcCustomerBasedCosts(Value);
        room->SetCalcWorkPlanBasedCosts(Value);
        room->SetCalcDepartmentBasedCosts(Value);
        changes.Recalculate(*room, true, 1);
    }
    TCalculableCustomer::flush();
}

void BM_ConfirmOnMarkedRoomsAgainstPlainLoop(benchmark::State &State)
{
    std::vector<double> ok, plain, ratios;
    bool value = !box(kSwitches[0]).isChecked();
    int recorded = 0, state = 0;
    for (auto _ : State) {
        const bool plainFirst = ratios.size() % 2 == 0;
        double v = 0, b = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == plainFirst) {
                const auto t0 = std::chrono::steady_clock::now();
                plainLoop(value);
                b = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            } else {
                recordSwitches(value);
                recorded = g_form->ChangeList().Count();
                state = g_form->GetEditState();
                const auto t0 = std::chrono::steady_clock::now();
                confirm();
                v = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            }
        }
        value = !value;
        State.SetIterationTime(v / 1e3);
        ok.push_back(v);
        plain.push_back(b);
        ratios.push_back(b > 0 ? v / b : 0);
    }
    State.counters["rooms"] = double(g_rooms.size());
    State.counters["recorded"] = recorded;
    State.counters["edit_state"] = state;
    State.counters["ok_ms"] = bench::Median(ok);
    State.counters["plain_ms"] = bench::Median(plain);
    State.counters["ratio"] = bench::Median(ratios);
}
BENCHMARK(BM_ConfirmOnMarkedRoomsAgainstPlainLoop)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_roomCount = std::max(1, QByteArray(argv[1]).toInt());
    else
        g_roomCount = bench::RoomCount(g_roomCount);
    TBenchProgram program;
    program.Prepare();
    program.Run();
    benchmark::Shutdown();
    return 0;
}
