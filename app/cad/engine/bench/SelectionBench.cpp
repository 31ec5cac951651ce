// Marking by rectangle over a floor of 5,000 rooms, each a level with a one-room drawing entered
// into the cell index, every room inside the rectangle and texts not shown: from the
// CAD_MarkByRectangle of the mouse-up to a complete marked list and bounds, against a plain loop
// that tests every room's bounds against the rectangle and keeps the hits in a hash set.
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/bench/BenchHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/tests/support/MemoryProxies.h"

#include <QGuiApplication>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

using namespace kv;

using bench::TBenchHost;

struct TRoomBox {
    TLevel *Level;
    double MinX, MinY, MaxX, MaxY;
};

// 5,000 rooms of 3-8 m on a floor of 50 x 100 rooms.
struct TFloor {
    TFloor()
    {
        mappers.AddProxy(TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo());
        mappers.AddProxy(TLevelDrawing::StaticClassInfo());
        mappers.AddProxy(TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo());
        SetProcessProxyList(&mappers);
        CAD_SetHost(&host);
        CAD_Initialize();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> size(300, 800);
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 100; ++column) {
                const double x = column * 900.0 + row, y = row * 900.0 + column;
                const double x1 = x + size(random), y1 = y + size(random);
                auto level = MakeOwned<TLevel>(nullptr, int(levels.size()) + 10);
                level->SetLevelType(TLevelType::ltRoom);
                auto drawing = InitializeCADPtr();
                TCAD_CADObjectRec room;
                for (TCAD_XYRec corner : {TCAD_XYRec{x, y}, {x1, y}, {x1, y1}, {x, y1}}) {
                    TCAD_PtInfoRec p;
                    p.PointType = room.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
                    p.Pt = corner;
                    room.Walls.Points.push_back(p);
                }
                room.Walls.Count = 4;
                room.MinX = drawing->MinX = x, room.MinY = drawing->MinY = y;
                room.MaxX = drawing->MaxX = x1, room.MaxY = drawing->MaxY = y1;
                room.AreaNetto = (x1 - x) * (y1 - y) / 10000;
                drawing->Objects.push_back(room);
                drawing->Count = 1;
                level->SetDrawing(std::move(drawing));
                CAD_IndexLevelDrawing(level.get());
                boxes.push_back({level.get(), x, y, x1, y1});
                levels.push_back(std::move(level));
            }
    }
    test::TMemoryProxyList mappers;
    TBenchHost host;
    std::vector<TOwned<TLevel>> levels;
    std::vector<TRoomBox> boxes;
};

TFloor &Floor()
{
    static TFloor floor;
    return floor;
}

constexpr double kLeft = -100, kBottom = -100, kRight = 91000, kTop = 46000;

void markAll()
{
    TCAD_SelectionRec &s = CAD_Engine().Selection;
    s.MarkedMin = {kLeft, kTop};
    s.MarkedMax = {kRight, kBottom};
    CAD_MarkByRectangle(false);
}

void BM_MarkByRectangle(benchmark::State &State)
{
    Floor();
    for (auto _ : State) {
        markAll();
        benchmark::DoNotOptimize(CAD_Engine().MarkedList.data());
    }
    State.counters["marked"] = double(CAD_Engine().MarkedList.size());
}
BENCHMARK(BM_MarkByRectangle)->Unit(benchmark::kMillisecond);

// Every room's bounds against the rectangle, the hits in a hash set that refuses duplicates.
QSet<TLevel *> plainMarks(double &MinX, double &MinY, double &MaxX, double &MaxY)
{
    QSet<TLevel *> hits;
    MinX = MinY = CAD_UnsetMin;
    MaxX = MaxY = CAD_UnsetMax;
    for (const TRoomBox &b : Floor().boxes)
        if (b.MinX >= kLeft && b.MaxX <= kRight && b.MinY >= kBottom && b.MaxY <= kTop && !hits.contains(b.Level)) {
            hits.insert(b.Level);
            MinX = std::min(MinX, b.MinX), MinY = std::min(MinY, b.MinY);
            MaxX = std::max(MaxX, b.MaxX), MaxY = std::max(MaxY, b.MaxY);
        }
    return hits;
}

void BM_PlainLoop(benchmark::State &State)
{
    Floor();
    double minX, minY, maxX, maxY;
    for (auto _ : State) {
        QSet<TLevel *> hits = plainMarks(minX, minY, maxX, maxY);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Both find the same rooms and bounds, or the comparison says nothing.
    Floor();
    markAll();
    double minX, minY, maxX, maxY;
    const QSet<TLevel *> plain = plainMarks(minX, minY, maxX, maxY);
    const TCAD_SelectionRec &s = CAD_Engine().Selection;
    if (plain.size() != 5000 || CAD_Engine().MarkedList.size() != 5000 || s.MarkedMin != TCAD_XYRec{minX, minY}
        || s.MarkedMax != TCAD_XYRec{maxX, maxY}) {
        fprintf(stderr, "the engine marked %zu rooms, the plain loop %lld (cells %zu)\n", CAD_Engine().MarkedList.size(), qlonglong(plain.size()), CAD_Engine().CellIndex.Cells.Size());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
