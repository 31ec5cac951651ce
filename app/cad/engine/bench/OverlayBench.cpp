// Two goals of the editing overlays and the guide lines.
// 1. The guide-line tables of a floor with 100,000 distinct X and Y values, entered in random order
//    as the rebuild of the drawing information enters them, against std::sort plus std::unique over
//    the same values.
// 2. Dragging a marked 500-point room over the 5,000-room floor by 1,000 mouse moves, each through
//    the mouse dispatch and a repaint that erases and draws the moving outline and the cross-hair
//    and refreshes the status line, against a plain QPainter loop that draws the same polyline and
//    lines twice per move in the same raster operations.
#include "app/cad/engine/CADGuideLines.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/bench/FloorScene.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using namespace kv;

struct TValues {
    TValues()
    {
        for (int i = 0; i < 100000; ++i)
            points.push_back({i * 7.0, i * 11.0});
        std::mt19937 random(5);
        std::vector<double> ys;
        for (const TCAD_XYRec &p : points)
            ys.push_back(p.Y);
        std::shuffle(ys.begin(), ys.end(), random);
        std::shuffle(points.begin(), points.end(), random);
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i].Y = ys[i];
    }
    std::vector<TCAD_XYRec> points;
};

TValues &Values()
{
    static TValues v;
    return v;
}

void BM_GuideLineTables(benchmark::State &State)
{
    bench::Scene();
    const std::vector<TCAD_XYRec> &points = Values().points;
    for (auto _ : State) {
        CAD_ResetExtentsAndGuidelines();
        for (const TCAD_XYRec &p : points)
            CAD_SnapDrawingPoint(p, false, true);
        CAD_FinishGuidelines();
        benchmark::DoNotOptimize(CAD_Engine().GuideLines.X.Entries.data());
    }
    State.counters["entries"] = double(CAD_Engine().GuideLines.X.Entries.size() + CAD_Engine().GuideLines.Y.Entries.size());
}
BENCHMARK(BM_GuideLineTables)->Unit(benchmark::kMillisecond);

void BM_SortUnique(benchmark::State &State)
{
    const std::vector<TCAD_XYRec> &points = Values().points;
    for (auto _ : State) {
        std::vector<double> x, y;
        x.reserve(points.size());
        y.reserve(points.size());
        for (const TCAD_XYRec &p : points) {
            x.push_back(p.X);
            y.push_back(p.Y);
        }
        for (std::vector<double> *v : {&x, &y}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
    }
}
BENCHMARK(BM_SortUnique)->Unit(benchmark::kMillisecond);

// ---- dragging a marked room -----------------------------------------------------------------------

struct TDrag {
    TDrag()
    {
        bench::TScene &scene = bench::Scene();
        // A round room of 500 corners in the middle of the floor, marked.
        const double cx = bench::kOrigin + 45000, cy = bench::kOrigin + 22500, r = 2000;
        std::vector<TCAD_XYRec> corners;
        for (int i = 0; i < 500; ++i)
            corners.push_back({std::round(cx + r * std::cos(2 * M_PI * i / 500)), std::round(cy + r * std::sin(2 * M_PI * i / 500))});
        TCAD_CADObjectRec o;
        o.Walls = bench::ring(corners, TCAD_PointType::ptPlusWallStart);
        o.MinX = cx - r, o.MinY = cy - r, o.MaxX = cx + r, o.MaxY = cy + r;
        auto drawing = InitializeCADPtr();
        drawing->MinX = o.MinX, drawing->MinY = o.MinY, drawing->MaxX = o.MaxX, drawing->MaxY = o.MaxY;
        drawing->Objects.push_back(o);
        drawing->Count = 1;
        room = MakeOwned<TLevel>(nullptr, 9000);
        room->SetLevelType(TLevelType::ltRoom);
        room->SetDrawing(std::move(drawing));
        auto *item = new QStandardItem(QStringLiteral("round"));
        item->setData(QVariant::fromValue<void *>(room.get()), Qt::UserRole);
        scene.host.Floor->appendRow(item);
        CAD_InstallOverlayPainters();
        CAD_State = {TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone};
        EngineState &e = CAD_Engine();
        e.FullRepaint = true;
        CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
        CAD_Repaint(true, QStringLiteral("bench"));
        e.MarkedList = {{room.get(), TCAD_ObjType::otWalls, 0, 0, 0, false}};
        e.Selection.MarkedMin = {o.MinX, o.MinY};
        e.Selection.MarkedMax = {o.MaxX, o.MaxY};
        start = CAD_WorldToScreen({cx, cy});
        for (const TCAD_XYRec &c : corners)
            pixels << CAD_WorldToScreen(c);
        pixels << pixels.front();
    }
    // Starts the move at the room's centre: the outline and the cross-hair follow the mouse.
    void begin()
    {
        EngineState &e = CAD_Engine();
        TCAD_MovingObjectsRec &m = e.MovingObjects;
        e.MouseShift = CAD_ssLeft;
        CAD_BitmapMouseMove(CAD_ssLeft, start.x(), start.y());
        m.Start = e.MouseWorld;
        m.Kind = TCAD_msrActionType::msrMove;
        m.Moving = 1;
        m.Pending = 0;
        CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawDrawingCross) | POP_Bit(TCAD_POPSItem::POP_DrawMovingObjects));
    }
    static QPoint offset(int Move) { return {Move % 200 - 100, (Move / 5) % 120 - 60}; }
    TOwned<TLevel> room;
    QPoint start;
    QPolygon pixels;
};

TDrag &Drag()
{
    static TDrag d;
    return d;
}

void BM_DragMarkedRoom(benchmark::State &State)
{
    TDrag &d = Drag();
    for (auto _ : State) {
        d.begin();
        for (int i = 0; i < 1000; ++i) {
            const QPoint at = d.start + TDrag::offset(i);
            CAD_BitmapMouseMove(CAD_ssLeft, at.x(), at.y());
        }
    }
    State.counters["frame_us"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::kIs1000);
}
BENCHMARK(BM_DragMarkedRoom)->Unit(benchmark::kMillisecond);

void BM_DragPlainLoop(benchmark::State &State)
{
    TDrag &d = Drag();
    QImage &bitmap = CAD_Engine().Bitmap;
    const QPen outline(QColor(0x80, 0xFF, 0x80), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPen cross(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    for (auto _ : State) {
        QPainter p(&bitmap);
        QPoint previous = d.start;
        for (int i = 0; i < 1000; ++i) {
            const QPoint at = d.start + TDrag::offset(i);
            for (const QPoint &m : {previous, at}) {
                const QPolygon moved = d.pixels.translated(m - d.start);
                p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                p.setPen(outline);
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(moved);
                p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
                p.setPen(cross);
                p.drawLine(m.x(), 0, m.x(), bitmap.height() - 1);
                p.drawLine(0, m.y(), bitmap.width() - 1, m.y());
            }
            previous = at;
        }
    }
    State.counters["frame_us"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::kIs1000);
}
BENCHMARK(BM_DragPlainLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The tables hold every value once, as sort and unique do, or the comparison says nothing.
    bench::Scene();
    CAD_ResetExtentsAndGuidelines();
    for (const TCAD_XYRec &p : Values().points)
        CAD_SnapDrawingPoint(p, false, true);
    CAD_FinishGuidelines();
    if (CAD_Engine().GuideLines.X.Entries.size() != 100000 || CAD_Engine().GuideLines.Y.Entries.size() != 100000) {
        fprintf(stderr, "the tables hold %zu and %zu values\n", CAD_Engine().GuideLines.X.Entries.size(), CAD_Engine().GuideLines.Y.Entries.size());
        return 1;
    }
    // The drag must paint the outline it is compared with.
    TDrag &d = Drag();
    d.begin();
    CAD_BitmapMouseMove(CAD_ssLeft, d.start.x() + 5, d.start.y());
    if (CAD_Overlays().MovingPolylines.size() != 1 || CAD_Overlays().MovingPolylines.front().size() != 501) {
        fprintf(stderr, "the drag paints %zu outlines\n", CAD_Overlays().MovingPolylines.size());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
