// The level list frame over a floor of 5 000 stored rooms (SQLite) with 60 shown catalogue
// columns, offscreen:
// - opening the list (SetLevelList: every cell's text, the sort by CompareLevel, the view laid out
//   and painted once), against the same GetText calls into a plain vector of rows sorted by
//   CompareLevel;
// - 5 000 observer updates of shown rooms through the collector (what a customer recalculation
//   sends while the list is open), against refreshing the same rows by their known index.
// The variants take turns within each iteration; the medians of the times and of their ratios
// are reported. For instruction counts run one benchmark under callgrind with
// --toggle-collect on the variant's function (see the functions marked noinline).

#include "app/properties/FraLevelList.h"

#include "app/shell/mainwindow/tests/BenchSupport.h"

#include "app/calc/tests/RoomCustomer.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "app/properties/columns/tests/TestManager.h"
#include "persistence/collector/Collector.h"

#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace kv;
using namespace kv::test;

// 5 000 by default; KALVORA_BENCH_ROOMS sets another count (for callgrind runs).
int g_roomCount = 5000;
constexpr int kShownColumns = 60;

struct TStored {
    TStored()
    {
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 1;
        shape.RoomsPerFloor = g_roomCount;
        shape.LinesPerRoom = 0;
        shape.Departments = 1;
        shape.BasisModels = 1;
        customerOID = builder.Build(shape);
        db.Reload();
        auto *customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        auto *building = static_cast<TLevel *>(customer->GetLevelList()->GetItem(0));
        floor = static_cast<TLevel *>(building->GetLevelList()->GetItem(0));
        rooms = floor->GetLevelList();
        TCollectorFactory::GetCollector()->EnableNotify();
        frame = std::make_unique<TFrameLevelList>();
        frame->CanWrite = [] { return true; };
        frame->resize(1200, 700);
        frame->show();
        // The first list makes the manager; then 60 catalogue columns in catalogue order.
        frame->SetLevelList(rooms);
        auto &columns = frame->PropManager()->Columns();
        for (int i = 0; i < columns.Count() && shownColumns().size() < std::size_t(kShownColumns); ++i)
            if (props::TColumn *column = columns.Items(i); !column->IsShown())
                column->SetPosition(columns.NextPosition());
        frame->BuildColumns();
        QCoreApplication::processEvents();
    }
    std::vector<props::TColumn *> shownColumns() const
    {
        std::vector<props::TColumn *> shown;
        auto &columns = frame->PropManager()->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            if (columns.Items(i)->IsShown())
                shown.push_back(columns.Items(i));
        return shown;
    }

    // The list opened afresh and shown.
    [[gnu::noinline]] void open()
    {
        frame->SetLevelList(nullptr);
        frame->SetLevelList(rooms);
        frame->Grid()->viewport()->repaint();
    }
    // The same texts into plain rows, sorted as the frame sorts.
    [[gnu::noinline]] void plainRows()
    {
        struct TPlainRow {
            TLevel *Level;
            std::vector<QString> Cells;
        };
        const std::vector<props::TColumn *> columns = shownColumns();
        std::vector<TPlainRow> rows;
        rows.reserve(std::size_t(rooms->GetCount()));
        for (int i = 0; i < rooms->GetCount(); ++i) {
            auto *level = static_cast<TLevel *>(rooms->GetItem(i));
            TPlainRow row{level, {}};
            row.Cells.reserve(columns.size());
            for (props::TColumn *column : columns)
                row.Cells.push_back(column->GetText(level));
            rows.push_back(std::move(row));
        }
        std::sort(rows.begin(), rows.end(), [](const TPlainRow &A, const TPlainRow &B) {
            return TLevel::CompareLevel(A.Level, B.Level, TDisplayedGroupingState::dgsNone, false) < 0;
        });
        benchmark::DoNotOptimize(rows.data());
    }
    // Every room's update through the collector's observers, then what the view paints of it.
    [[gnu::noinline]] void observerUpdates()
    {
        ICollector &collector = *TCollectorFactory::GetCollector();
        for (int i = 0; i < rooms->GetCount(); ++i)
            collector.NotifyObservers(rooms->GetItem(i), TUpdateType::utUpdate);
        frame->Grid()->viewport()->repaint();
    }
    // The same rows refreshed by the index the bench knows.
    [[gnu::noinline]] void knownRows()
    {
        TLevelListModel &model = frame->Model();
        const int end = model.rowCount();
        for (int r = 0; r < end; ++r)
            model.RefreshRow(r);
        frame->Grid()->viewport()->repaint();
    }

    TUserHive hive;
    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    TLevel *floor = nullptr;
    TBaseList *rooms = nullptr;
    std::unique_ptr<TFrameLevelList> frame;
};

TStored *g_stored = nullptr;

double millisecondsOf(const std::function<void()> &Run)
{
    const auto start = std::chrono::steady_clock::now();
    Run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The variant against its baseline, taking turns.
void against(benchmark::State &State, void (TStored::*Variant)(), void (TStored::*Baseline)())
{
    TStored &s = *g_stored;
    std::vector<double> variant, baseline, ratios;
    for (auto _ : State) {
        const bool baselineFirst = ratios.size() % 2 == 0;
        double v = 0, b = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == baselineFirst)
                b = millisecondsOf([&] { (s.*Baseline)(); });
            else
                v = millisecondsOf([&] { (s.*Variant)(); });
        }
        State.SetIterationTime(v / 1e3);
        variant.push_back(v);
        baseline.push_back(b);
        ratios.push_back(b > 0 ? v / b : 0);
    }
    State.counters["ratio"] = bench::Median(ratios);
    State.counters["frame_ms"] = bench::Median(variant);
    State.counters["plain_ms"] = bench::Median(baseline);
    State.counters["rows"] = double(s.frame->Model().rowCount());
    State.counters["columns"] = double(s.frame->Model().columnCount());
}

void BM_OpenListAgainstPlainRows(benchmark::State &State) { against(State, &TStored::open, &TStored::plainRows); }
void BM_ObserverUpdatesAgainstKnownRows(benchmark::State &State)
{
    against(State, &TStored::observerUpdates, &TStored::knownRows);
}

BENCHMARK(BM_OpenListAgainstPlainRows)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObserverUpdatesAgainstKnownRows)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_roomCount = bench::RoomCount(g_roomCount);
    {
        TStored stored;
        g_stored = &stored;
        benchmark::RunSpecifiedBenchmarks();
        g_stored = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
