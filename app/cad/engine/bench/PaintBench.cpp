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
#include "app/cad/engine/bench/BenchHost.h"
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

// The floor lies away from the origin, so that the fix-point bars there stay off the buffer.
constexpr double kOrigin = 100000;

// The page shown with a floor whose 5,000 rooms are its expanded children.
class TFloorHost : public bench::TBenchHost {
public:
    QModelIndex FocusedNode() const override { return Floor->index(); }
    bool IsExpanded(const QModelIndex &Node) const override { return Node == Floor->index(); }
    TLevel *LevelOf(const QModelIndex &Node) const override
    {
        return static_cast<TLevel *>(Node.data(Qt::UserRole).value<void *>());
    }
    QStandardItem *Floor = nullptr;
    TGridManager *Grids = nullptr;
    TGridManager *GridManager() const override { return Grids; }
};

TCAD_BasePtInfoTblRec ring(const std::vector<TCAD_XYRec> &Corners, TCAD_PointType First)
{
    TCAD_BasePtInfoTblRec t;
    for (const TCAD_XYRec &c : Corners) {
        TCAD_PtInfoRec p;
        p.PointType = t.Points.empty() ? First : TCAD_PointType(int(First) + 1);
        p.Pt = c;
        t.Points.push_back(p);
    }
    t.Count = int(t.Points.size());
    return t;
}

// A hatch of diagonal lines in Colour on white.
QImage hatch(QRgb Colour, int Step)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x + y) % Step == 0)
                image.setPixel(x, y, Colour);
    return image;
}

struct TScene {
    TScene()
    {
        mappers.AddProxy(TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo());
        mappers.AddProxy(TLevelDrawing::StaticClassInfo());
        mappers.AddProxy(TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo());
        mappers.AddProxy(TGrid::StaticClassInfo());
        mappers.AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        mappers.AddProxy(TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo());
        SetProcessProxyList(&mappers);
        TCADSettings *cad = settings.GetCAD();
        cad->SetAxisShow(false);
        cad->SetGridShow(false);
        cad->SetGuidelinesShow(false);
        cad->SetShowLevelType(TLevelType::ltFloor);
        CAD_SetSettingsSource([this] { return settings.GetCAD(); });
        floorLevel = MakeOwned<TLevel>(nullptr, 1);
        floorLevel->SetLevelType(TLevelType::ltFloor);
        auto *floorItem = new QStandardItem(QStringLiteral("F"));
        floorItem->setData(QVariant::fromValue<void *>(floorLevel.get()), Qt::UserRole);
        // The tree's top node is the database; the floor sits below a customer.
        auto *customerItem = new QStandardItem(QStringLiteral("C"));
        model.invisibleRootItem()->appendRow(customerItem);
        customerItem->appendRow(floorItem);
        host.Floor = floorItem;
        host.Grids = &grids;
        CAD_SetHost(&host);
        CAD_Initialize();
        CAD_InstallObjectPainters();
        CAD_Engine().CmInch = std::make_unique<TCmInch>([] { return 0; });

        const QRgb colours[] = {qRgb(0, 128, 0), qRgb(200, 0, 0), qRgb(0, 0, 200), qRgb(160, 120, 0), qRgb(100, 0, 140)};
        for (int i = 0; i < 5; ++i) {
            auto grid = MakeOwned<TGrid>(nullptr, 100 + i);
            grid->BeginInit();
            grid->SetFillColor(0);
            grid->SetGridBackColor(0xFFFFFF);
            grid->SetBitmap(hatch(colours[i], 3 + i));
            grid->EndInit();
            patterns.push_back(std::move(grid));
        }
        std::mt19937 random(11);
        std::uniform_int_distribution<int> corners(8, 20);
        std::uniform_real_distribution<double> jitter(0.8, 1.0);
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 100; ++column) {
                const int n = int(rooms.size());
                const double cx = kOrigin + column * 900.0 + 450, cy = kOrigin + row * 900.0 + 450, r = 420;
                TCAD_CADObjectRec o;
                std::vector<TCAD_XYRec> outline;
                const int k = corners(random);
                for (int i = 0; i < k; ++i) {
                    const double a = 2 * M_PI * i / k;
                    outline.push_back({std::round(cx + r * jitter(random) * std::cos(a)), std::round(cy + r * jitter(random) * std::sin(a))});
                }
                o.Walls = ring(outline, TCAD_PointType::ptPlusWallStart);
                if (n % 10 == 0)
                    for (double dx : {-150.0, 100.0})
                        o.MinusWalls.push_back(ring({{cx + dx, cy - 50}, {cx + dx + 60, cy - 50}, {cx + dx + 60, cy + 50}, {cx + dx, cy + 50}},
                                                    TCAD_PointType::ptMinusWallStart));
                auto drawing = InitializeCADPtr();
                for (const TCAD_XYRec &c : outline) {
                    o.MinX = std::min(o.MinX, c.X), o.MinY = std::min(o.MinY, c.Y);
                    o.MaxX = std::max(o.MaxX, c.X), o.MaxY = std::max(o.MaxY, c.Y);
                }
                drawing->MinX = o.MinX, drawing->MinY = o.MinY, drawing->MaxX = o.MaxX, drawing->MaxY = o.MaxY;
                drawing->Objects.push_back(o);
                drawing->Count = 1;
                auto level = MakeOwned<TLevel>(nullptr, 10 + n);
                level->SetLevelType(TLevelType::ltRoom);
                level->SetDrawing(std::move(drawing));
                grids.Patterns[level.get()] = patterns[std::size_t(n % 5)].get();
                auto *item = new QStandardItem(QString::number(n));
                item->setData(QVariant::fromValue<void *>(level.get()), Qt::UserRole);
                floorItem->appendRow(item);
                rooms.push_back(std::move(level));
            }
        grids.SetGridType(TGridType::gtFloorType, 0);
        // Fit all: the extents fill the 3200 x 2600 buffer.
        EngineState &e = CAD_Engine();
        const double w = 90000, h = 45000;
        e.UnitsPerPixel = std::max(w / (e.Bitmap.width() - 1), h / (e.Bitmap.height() - 1));
        e.BitmapRect = {kOrigin, kOrigin, kOrigin + e.UnitsPerPixel * e.Bitmap.width(), kOrigin + e.UnitsPerPixel * e.Bitmap.height()};
        e.ViewRect = e.BitmapRect;
    }
    test::TMemoryProxyList mappers;
    TUserSettings settings;
    TFloorHost host;
    QStandardItemModel model;
    test::TTableGridManager grids;
    TOwned<TLevel> floorLevel;
    std::vector<TOwned<TGrid>> patterns;
    std::vector<TOwned<TLevel>> rooms;
};

TScene &Scene()
{
    static TScene scene;
    return scene;
}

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
    QPolygon polygon, outline;
    for (std::size_t n = 0; n < scene.rooms.size(); ++n) {
        const TCAD_CADObjectRec &o = scene.rooms[n]->GetDrawing()->Objects.front();
        const auto add = [&](QPolygon &Out, const TCAD_BasePtInfoTblRec &T) {
            for (int i = 0; i < T.Count; ++i)
                Out << px(T.Points[std::size_t(i)].Pt);
            Out << px(T.Points[0].Pt);
        };
        polygon.clear();
        add(polygon, o.Walls);
        for (const TCAD_BasePtInfoTblRec &hole : o.MinusWalls) {
            add(polygon, hole);
            polygon << polygon.front();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(brushes[n % 5]);
        p.drawPolygon(polygon, Qt::OddEvenFill);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1));
        outline.clear();
        add(outline, o.Walls);
        p.drawPolyline(outline);
        for (const TCAD_BasePtInfoTblRec &hole : o.MinusWalls) {
            outline.clear();
            add(outline, hole);
            p.drawPolyline(outline);
        }
    }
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
