// A full repaint of a floor of 5,000 rooms at fit-all (the view set to the drawing's extents
// directly) into a 3200 x 2600 back buffer: rooms of 8-20 corners, two holes in every tenth room,
// hatched floor-type patterns, texts off, the drawing information rebuilt (cell index, guideline
// points, extents) as every full repaint does. Against a plain QPainter loop that fills the same
// background and the same pixel polygons with the same brushes and draws the same outlines; both
// paint the same picture, checked before timing. The rebuild of the drawing information alone is
// reported beside them. The rooms' patterns come from a table in place of their floor objects.
// On the same floor: one zoom step in and one out at the mouse (a 1200 x 900 viewport, the mouse at
// its centre), each beside one full repaint of the view the step ends in; a step should cost one
// repaint, not two.
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/bench/FloorScene.h"
#include "app/cad/engine/tests/StubPatterns.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/timestandards/Grids.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QApplication>
#include <QWidget>
#include <QPainter>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace kv;
using namespace kv::bench;

void fullRepaint()
{
    CAD_Engine().FullRepaint = true;
    CAD_Repaint(false, QStringLiteral("bench"));
}

void BM_FullRepaintAtFitAll(benchmark::State &State)
{
    Scene();
    for (auto _ : State)
        fullRepaint();
}
BENCHMARK(BM_FullRepaintAtFitAll)->Unit(benchmark::kMillisecond);

void BM_DrawingInformationRebuild(benchmark::State &State)
{
    Scene();
    for (auto _ : State) {
        CAD_Engine().RepaintFlags = POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo);
        CAD_Repaint(false, QStringLiteral("bench"));
    }
}
BENCHMARK(BM_DrawingInformationRebuild)->Unit(benchmark::kMillisecond);

// The same rings in pixels, the same brushes: background, then per room the even-odd fill of the
// bridged polygon and the outlines of the outer ring and the holes.
void paintPlain(QImage &Buffer)
{
    TScene &scene = Scene();
    const EngineState &e = CAD_Engine();
    const TCAD_Rect r = e.BitmapRect;
    const double upp = e.UnitsPerPixel;
    const int height = Buffer.height();
    const auto px = [&](const TCAD_XYRec &P) {
        return QPoint(int(NormRound((P.X - r.MinX) / upp)), height - int(NormRound((P.Y - r.MinY) / upp)));
    };
    std::vector<QBrush> brushes;
    for (const TOwned<TGrid> &grid : scene.patterns)
        brushes.emplace_back(grid->GetBitmap().convertToFormat(QImage::Format_RGB32));
    QPainter p(&Buffer);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(Buffer.rect(), Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintRoomsPlain(p, brushes, px);
}

void BM_PlainPainterLoop(benchmark::State &State)
{
    Scene();
    QImage buffer(CAD_Engine().Bitmap.size(), QImage::Format_RGB32);
    for (auto _ : State)
        paintPlain(buffer);
}
BENCHMARK(BM_PlainPainterLoop)->Unit(benchmark::kMillisecond);

// The mouse at the centre of an unshown 1200 x 900 viewport.
class TCentreCursor : public ICADCursorPort {
public:
    QPoint GlobalCursorPos() const override { return Viewport->mapToGlobal(Viewport->rect().center()); }
    QWidget *Viewport = nullptr;
};

struct TZoomScene {
    TZoomScene()
    {
        Scene();
        viewport.resize(1200, 900);
        cursor.Viewport = &viewport;
        EngineState &e = CAD_Engine();
        e.Viewport = &viewport;
        CAD_SetCursorPort(&cursor);
        // The floor fitted into the view, as fitting leaves the percentage.
        e.ZoomBox.Corner1 = {kOrigin, kOrigin};
        e.ZoomBox.Corner2 = {kOrigin + 90000, kOrigin + 45000};
        e.ViewRect = {kOrigin, kOrigin, kOrigin + 1199 * e.UnitsPerPixel, kOrigin + 899 * e.UnitsPerPixel};
        CAD_Zoom(CAD_ZoomFitBoth, true, false);
        fitted = e.ZoomPercent;
        CAD_ReadMousePosition();
    }
    // Back to the fitted view without timing it.
    void reset()
    {
        EngineState &e = CAD_Engine();
        e.ZoomPercent = fitted;
        CAD_Zoom(CAD_ZoomApplyPercent, true, false);
        CAD_ReadMousePosition();
    }
    QWidget viewport;
    TCentreCursor cursor;
    int fitted = 100;
};

TZoomScene &ZoomScene()
{
    static TZoomScene scene;
    return scene;
}

void zoomStepAtTheMouse(benchmark::State &State, bool In)
{
    TZoomScene &scene = ZoomScene();
    for (auto _ : State) {
        State.PauseTiming();
        scene.reset();
        State.ResumeTiming();
        if (In)
            CAD_ZoomIn(true);
        else
            CAD_ZoomOut(true);
    }
    State.counters["percent"] = CAD_Engine().ZoomPercent;
}

// One full repaint of the view the step ends in.
void repaintAfterStep(benchmark::State &State, bool In)
{
    TZoomScene &scene = ZoomScene();
    scene.reset();
    if (In)
        CAD_ZoomIn(true);
    else
        CAD_ZoomOut(true);
    for (auto _ : State)
        fullRepaint();
    State.counters["percent"] = CAD_Engine().ZoomPercent;
}

void BM_ZoomStepInAtTheMouse(benchmark::State &State) { zoomStepAtTheMouse(State, true); }
void BM_FullRepaintOfTheZoomedInView(benchmark::State &State) { repaintAfterStep(State, true); }
void BM_ZoomStepOutAtTheMouse(benchmark::State &State) { zoomStepAtTheMouse(State, false); }
void BM_FullRepaintOfTheZoomedOutView(benchmark::State &State) { repaintAfterStep(State, false); }
BENCHMARK(BM_ZoomStepInAtTheMouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintOfTheZoomedInView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepOutAtTheMouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintOfTheZoomedOutView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Scene();
    fullRepaint();
    QImage plain(CAD_Engine().Bitmap.size(), QImage::Format_RGB32);
    paintPlain(plain);
    if (plain != CAD_Engine().Bitmap) {
        CAD_Engine().Bitmap.save(QStringLiteral("paint_bench_engine.png"));
        plain.save(QStringLiteral("paint_bench_plain.png"));
        const QImage &engine = CAD_Engine().Bitmap;
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != engine.pixel(x, y) && differing++ == 0)
                    first = {x, y};
        fprintf(stderr, "the engine's picture differs from the plain loop's in %d pixels, first at %d,%d: %08x against %08x\n",
                differing, first.x(), first.y(), engine.pixel(first), plain.pixel(first));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
