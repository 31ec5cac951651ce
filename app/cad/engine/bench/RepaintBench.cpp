// A full repaint of the drawing page's own passes (background, grid, axes, guidelines, fix-point
// bars) into a 3200 x 2600 back buffer, against a plain QPainter loop drawing the same lines with
// the same pens into the same buffer. The guideline tables hold the corners of 5,000 rooms.
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/bench/BenchHost.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

using namespace kv;

using bench::TBenchHost;

// Builds one shared scene, repaints it through the engine with the page passes switched on, and
// times that against a hand-written painter loop. The engine's state is global: the scene fills
// its guideline tables and hooks up settings and host, a repaint draws into its bitmap, and
// paintPlain reads view rectangle, scale and guideline values back from it. So main creates the
// application, then the scene, then one repaint, and lets the timing start only if both pictures
// are equal.
constexpr std::uint32_t kPagePasses = CAD_StartRepaintFlags;

struct TScene {
    TScene()
    {
        TCADSettings *cad = settings.GetCAD();
        cad->SetAxisShow(true);
        // Red sits in the lowest byte: 0x0000FF here is QColor(255, 0, 0) in paintPlain, and
        // 0xFF8000 below is QColor(0x00, 0x80, 0xFF). paintPlain repeats these settings as
        // constants, so a change here needs the same change there.
        cad->SetAxisColor(0x0000FF);
        cad->SetGridShow(true);
        cad->SetGridDistance(100);
        cad->SetGuidelinesShow(true);
        cad->SetGuidelinesDistance(10);
        cad->SetGuidelinesInvisibles(1);
        cad->SetGuidelinesColor(0xFF8000);
        cad->SetGuidelinesStyle(0);
        // The lambda captures this and the host goes in by address, so the scene must stay where
        // it was built, which the static in Scene() ensures.
        CAD_SetSettingsSource([this] { return settings.GetCAD(); });
        CAD_SetHost(&host);
        CAD_Initialize();
        CAD_Engine().CmInch = std::make_unique<TCmInch>([] { return 0; });
        // 5,000 rooms of 3-8 m on a floor of 50 x 100 rooms; their corners are the guidelines.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> size(300, 800);
        TCAD_GuideLineTableType &tables = CAD_Engine().GuideLines;
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 100; ++column) {
                // The small offsets keep the left and lower edges distinct: row 3, column 2 gives
                // x = 1803 and y = 2702. An opposite edge lies at most 849 (x) or 899 (y) past the
                // multiple of 900, short of the next room's.
                const double x = column * 900.0 + row, y = row * 900.0 + column;
                tables.X.Recorded.push_back(x);
                tables.X.Recorded.push_back(x + size(random));
                tables.Y.Recorded.push_back(y);
                tables.Y.Recorded.push_back(y + size(random));
            }
        CAD_FinishGuidelines();
    }
    TUserSettings settings;
    TBenchHost host;
};

TScene &Scene()
{
    // Built at the first call, so after main has created the application object.
    static TScene scene;
    return scene;
}

void BM_PagePassesFullRepaint(benchmark::State &State)
{
    Scene();
    for (auto _ : State) {
        // Set again in each iteration, so the passes asked for don't depend on what the last
        // repaint left in the flags.
        CAD_Engine().RepaintFlags = kPagePasses;
        CAD_Repaint(false, QStringLiteral("bench"));
    }
}
BENCHMARK(BM_PagePassesFullRepaint)->Unit(benchmark::kMillisecond);

// The same lines, pens and buffer, pixel positions computed inline.
void paintPlain(QImage &Buffer)
{
    const EngineState &e = CAD_Engine();
    const TCAD_Rect r = e.BitmapRect;
    const double upp = e.UnitsPerPixel;
    const int height = Buffer.height();
    const auto px = [&](double X) { return int(std::lround((X - r.MinX) / upp)); };
    // World Y grows upwards and image rows downwards: with MinY 0, 10 units per pixel and 2600
    // rows, Y = 100 lands on row 2590.
    const auto py = [&](double Y) { return height - int(std::lround((Y - r.MinY) / upp)); };
    const auto within = [](double V, double Lo, double Hi) { return V >= Lo && V <= Hi; };
    const double d = 10, b = 10;
    QPainter p(&Buffer);
    p.fillRect(Buffer.rect(), Qt::white);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(px(r.MinX), py(0), px(r.MaxX), py(0));
    p.drawLine(px(0), py(r.MinY), px(0), py(r.MaxY));
    p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 1, Qt::SolidLine, Qt::FlatCap));
    // The grey side lines get a loop of their own before the coloured ones; in a joint loop a
    // later value's grey line could cover its neighbour's coloured line. Both are drawn as soon as
    // one of them is in view.
    for (double y : CAD_GuideLineValues(e.GuideLines.Y))
        if (within(y - b, r.MinY, r.MaxY) || within(y + b, r.MinY, r.MaxY)) {
            p.drawLine(px(r.MinX), py(y + d), px(r.MaxX), py(y + d));
            p.drawLine(px(r.MinX), py(y - d), px(r.MaxX), py(y - d));
        }
    for (double x : CAD_GuideLineValues(e.GuideLines.X))
        if (within(x - b, r.MinX, r.MaxX) || within(x + b, r.MinX, r.MaxX)) {
            p.drawLine(px(x + d), py(r.MinY), px(x + d), py(r.MaxY));
            p.drawLine(px(x - d), py(r.MinY), px(x - d), py(r.MaxY));
        }
    p.setPen(QPen(QColor(0x00, 0x80, 0xFF), 1, Qt::SolidLine, Qt::FlatCap));
    for (double y : CAD_GuideLineValues(e.GuideLines.Y))
        if (within(y, r.MinY, r.MaxY))
            p.drawLine(px(r.MinX), py(y), px(r.MaxX), py(y));
    for (double x : CAD_GuideLineValues(e.GuideLines.X))
        if (within(x, r.MinX, r.MaxX))
            p.drawLine(px(x), py(r.MinY), px(x), py(r.MaxY));
    p.setPen(QPen(QColor(255, 0, 0), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(px(0), py(0), px(1000), py(0));
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap));
    // Three one-pixel white lines inside the five-pixel red bar leave a red rim. They cover
    // 100-200, 300-400 and so on up to 900-1000.
    for (int i = -1; i <= 1; ++i)
        for (int j = 1; j <= 5; ++j)
            p.drawLine(px((2 * j - 1) * 100), py(i * upp - 0.1), px(2 * j * 100), py(i * upp - 0.1));
    p.setPen(QPen(QColor(255, 0, 0), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(px(0), py(0), px(0), py(1000));
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap));
    for (int i = -1; i <= 1; ++i)
        for (int j = 1; j <= 5; ++j)
            p.drawLine(px(i * upp - 0.1), py((2 * j - 1) * 100), px(i * upp - 0.1), py(2 * j * 100));
}

void BM_PlainPainterLoop(benchmark::State &State)
{
    Scene();
    for (auto _ : State)
        paintPlain(CAD_Engine().Bitmap);
}
BENCHMARK(BM_PlainPainterLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Both paint the same picture, or the comparison says nothing.
    Scene();
    CAD_Engine().RepaintFlags = kPagePasses;
    CAD_Repaint(false, QStringLiteral("check"));
    // QImage compares size and format too, so a buffer of another format would never count as
    // equal.
    QImage plain(CAD_Engine().Bitmap.size(), QImage::Format_RGB32);
    paintPlain(plain);
    if (plain != CAD_Engine().Bitmap) {
        fprintf(stderr, "the engine's picture differs from the plain loop's\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
