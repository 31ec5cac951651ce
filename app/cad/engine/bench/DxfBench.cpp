// A full repaint at fit-all of a floor whose external drawing holds 100,000 entities: 90,000
// closed light-weight polylines of four corners with one half-circle bulge, 5,000 inserts three
// deep (each expanding to four such polylines, half of them mirrored) and 5,000 texts, on ten
// layers, into a 3200 x 2600 back buffer. Against it, a plain QPainter loop draws the same
// segments, arcs and strings from pixel coordinates computed beforehand, one pen per layer. The
// first paint after a change, which also collects the drawing's guide points, is reported apart.
#include "app/cad/engine/CADDxf.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/bench/BenchFloor.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;
using E = TCAD_EntityTypes;

// Millimetres: the polylines' size and their grid.
constexpr double kW = 800, kH = 600, kCell = 1000;
constexpr int kGrid = 300;
constexpr int kInsertColumns = 100, kInsertRows = 50;
constexpr double kInsertsY = 310000, kTextsY = 420000;
constexpr double kTextHeight = 1000;
constexpr int kLayers = 10;

class TDxfHost : public bench::TFloorNodeHost {
public:
    bool ActionChecked(const QString &Name) const override { return Name == QLatin1String("acViewDXFs"); }
};

// Each byte stays below 200, so no layer fades into the plain loop's white background; layer 1
// gives 37, 71 and 113 from the lowest byte up.
TColor layerColour(int L) { return TColor((L * 37 % 200) | ((L * 71 % 200) << 8) | ((L * 113 % 200) << 16)); }

// One polyline as the screen shows it: the first side, the bulge, the three sides back.
struct TPlainPolyline {
    QPolygon First, Rest;
    QRectF Arc;
    // In sixteenths of a degree, the unit of QPainter::drawArc.
    int Start = 0, Span = 0;
};
struct TPlainText {
    QPointF At;
    QString Text;
};

struct TScene {
    TScene()
    {
        mappers.AddProxy(TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo());
        mappers.AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        mappers.AddProxy(TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo());
        mappers.AddProxy(TLevelDrawing::StaticClassInfo());
        SetProcessProxyList(&mappers);
        floorLevel = bench::OpenBenchFloor(settings, model, host);
        CAD_Engine().Bitmap = QImage(3200, 2600, QImage::Format_RGB32);
        build();
        EngineState &e = CAD_Engine();
        // The drawing's world extents: DXF millimetres / 10 + 100.
        const double w = kGrid * kCell / 10, h = (kTextsY + kInsertRows * 2 * kCell + kTextHeight) / 10;
        // The larger ratio wins so that both extents fit: 30000 / 3199 is about 9.4 and 52100 /
        // 2599 about 20.05, so the height decides and an 800 x 600 mm polyline covers about 4 x 3
        // pixels.
        e.UnitsPerPixel = std::max(w / (e.Bitmap.width() - 1), h / (e.Bitmap.height() - 1));
        e.BitmapRect = {100, 100, 100 + e.UnitsPerPixel * e.Bitmap.width(), 100 + e.UnitsPerPixel * e.Bitmap.height()};
        e.ViewRect = e.BitmapRect;
        // Must follow the view settings, because pixel() converts through them; a later change of
        // zoom would leave the stored pixels stale.
        plan();
    }
    void build()
    {
        drawing = static_cast<TExternalDrawing *>(floorLevel->GetExternalDrawings()->Add());
        drawing->SetDxfMeasureUnit(TCAD_DxfUnitsType::DxfMilimeters);
        drawing->SetDxfExtMin({0, 0});
        TListHolder &h = drawing->GetHolder();
        for (int l = 0; l < kLayers; ++l) {
            auto *layer = static_cast<TLayer *>(h.LayersTable.Add(E::E_LAYER));
            layer->LN = l == 0 ? QStringLiteral("0") : QStringLiteral("L%1").arg(l);
            layer->Color = layerColour(l);
        }
        const auto polyline = [](TCADList &List, double X, double Y, int Layer) {
            auto *p = static_cast<TLWPolyline *>(List.Add(E::E_LWPOLYLINE));
            p->LID = std::uint16_t(Layer);
            p->Flag = 1;
            const double xs[] = {0, kW, kW, 0}, ys[] = {0, 0, kH, kH};
            for (int i = 0; i < 4; ++i) {
                TDXFVertex &v = p->Vertices.Append();
                v.X1 = X + xs[i], v.Y1 = Y + ys[i];
                // A bulge is the tangent of a quarter of the arc's angle, so 1 turns the side from
                // (800, 0) to (800, 600) into a half circle of radius 300. It reaches x = 1100,
                // 100 mm into the next cell.
                v.Krum = i == 1 ? 1 : 0;
            }
        };
        // St and End are the BlocksTable rows of the block's E_BLOCK and E_ENDBLK entries. One
        // more entity in an earlier block shifts the rows of the later ones.
        const auto insert = [](TCADList &List, int St, int End, double X, double Y, double SX, int Layer) {
            auto *i = static_cast<TInsert_2 *>(List.Add(E::E_INSERT));
            i->LID = std::uint16_t(Layer);
            i->X1 = X, i->Y1 = Y, i->ScaleX = SX;
            i->BlockStRow = St, i->BlockEndRow = End;
        };
        // C takes rows 0 to 2, B rows 3 to 6 and A rows 7 to 10. Entities inside the blocks lie on
        // layer "0", which by DXF convention takes on the layer of the insert; plan() counts on
        // that.
        TCADList &b = h.BlocksTable;
        // C: one polyline on layer "0"; B: two C side by side; A: two B one above the other.
        b.Add(E::E_BLOCK);
        polyline(b, 0, 0, 0);
        b.Add(E::E_ENDBLK);
        b.Add(E::E_BLOCK);
        insert(b, 0, 2, 0, 0, 1, 0);
        insert(b, 0, 2, kCell, 0, 1, 0);
        b.Add(E::E_ENDBLK);
        b.Add(E::E_BLOCK);
        insert(b, 3, 6, 0, 0, 1, 0);
        insert(b, 3, 6, 0, kCell, 1, 0);
        b.Add(E::E_ENDBLK);
        TCADList &top = h.EntitiesTable;
        // The formula skips layer 0 and gives 1 to 9: i = 3, j = 7 lands on layer 2.
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j)
                polyline(top, i * kCell, j * kCell, 1 + (i + j) % (kLayers - 1));
        for (int r = 0; r < kInsertRows; ++r)
            for (int c = 0; c < kInsertColumns; ++c) {
                // A negative X scale runs the block leftwards from its insertion point, so a
                // mirrored one is placed 2000 - 200 = 1800 further right. At r = 0, c = 1 it
                // starts at 3800 and ends at 2000, the cell's left edge, bulges aside.
                const bool mirrored = (r + c) % 2 != 0;
                insert(top, 7, 10, c * 2 * kCell + (mirrored ? 2 * kCell - (kCell - kW) : 0), kInsertsY + r * 2 * kCell,
                       mirrored ? -1 : 1, 1 + (r + c) % (kLayers - 1));
            }
        for (int r = 0; r < kInsertRows; ++r)
            for (int c = 0; c < kInsertColumns; ++c) {
                auto *t = static_cast<TText *>(top.Add(E::E_TEXT));
                t->LID = std::uint16_t(1 + (r + c) % (kLayers - 1));
                t->X1 = c * 3 * kCell, t->Y1 = kTextsY + r * 2 * kCell;
                t->ChSize = kTextHeight;
                t->T = QStringLiteral("Room %1").arg(r * kInsertColumns + c);
            }
    }
    QPointF pixel(double DxfX, double DxfY) const
    {
        return CAD_WorldToScreen({DxfX / 10 + 100, DxfY / 10 + 100});
    }
    // The pixels of every polyline (by layer) and text, computed once.
    void plain(double X, double Y, double Mirror, int Layer)
    {
        // Mirror is 1 or -1 and turns just the x offsets around the insertion point X. Rounding to
        // whole pixels here keeps that work out of the timed loop.
        const auto at = [&](double DX, double DY) { return pixel(X + Mirror * DX, Y + DY).toPoint(); };
        TPlainPolyline p;
        p.First << at(0, 0) << at(kW, 0);
        p.Rest << at(kW, kH) << at(0, kH) << at(0, 0);
        // The arc's box is centred on the middle of the bulged side. Half of kH is applied without
        // Mirror, so tl stays the left corner in both orientations.
        const QPointF tl = pixel(X + Mirror * kW - kH / 2, Y + kH), br = pixel(X + Mirror * kW + kH / 2, Y);
        p.Arc = QRectF(tl, br);
        // Qt's angles start at three o'clock and grow counterclockwise: from -90 degrees the half
        // turn passes through the right, from 90 through the left.
        p.Start = Mirror > 0 ? -90 * 16 : 90 * 16;
        p.Span = 180 * 16;
        polylines[std::size_t(Layer)].push_back(p);
    }
    void plan()
    {
        // Index 0 stays empty in both, since the layers used start at 1.
        polylines.resize(kLayers);
        texts.resize(kLayers);
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j)
                plain(i * kCell, j * kCell, 1, 1 + (i + j) % (kLayers - 1));
        for (int r = 0; r < kInsertRows; ++r)
            for (int c = 0; c < kInsertColumns; ++c) {
                const bool mirrored = (r + c) % 2 != 0;
                const double x = c * 2 * kCell + (mirrored ? 2 * kCell - (kCell - kW) : 0), y = kInsertsY + r * 2 * kCell;
                // Unrolls the nested blocks into four origins. A mirrored insert at x = 3800 gives
                // 3800 and 2800, whose polylines run left to 3000 and 2000.
                for (double dx : {0.0, kCell})
                    for (double dy : {0.0, kCell})
                        plain(x + (mirrored ? -dx : dx), y + dy, mirrored ? -1 : 1, 1 + (r + c) % (kLayers - 1));
            }
        // The stored point is the top of the text line, 1200 mm above Y1; the paint loop adds the
        // ascent to reach the baseline that drawText expects.
        for (int r = 0; r < kInsertRows; ++r)
            for (int c = 0; c < kInsertColumns; ++c)
                texts[std::size_t(1 + (r + c) % (kLayers - 1))].push_back(
                    {pixel(c * 3 * kCell, kTextsY + r * 2 * kCell + 1.2 * kTextHeight), QStringLiteral("Room %1").arg(r * kInsertColumns + c)});
    }
    // Members are destroyed in reverse order, so the floor level goes before the model, host,
    // settings and proxies declared above it.
    test::TMemoryProxyList mappers;
    TUserSettings settings;
    TDxfHost host;
    QStandardItemModel model;
    TOwned<TLevel> floorLevel;
    TExternalDrawing *drawing = nullptr;
    std::vector<std::vector<TPlainPolyline>> polylines;
    std::vector<std::vector<TPlainText>> texts;
};

// Built on the first call, which main makes before the benchmarks run, so no measured time
// includes the setup.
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

void BM_DxfFullRepaint(benchmark::State &State)
{
    Scene();
    for (auto _ : State)
        fullRepaint();
}
BENCHMARK(BM_DxfFullRepaint)->Unit(benchmark::kMillisecond);

// The first paint after the drawing changed: the same paint, collecting its guide points.
void BM_DxfFirstPaintWithGuidePoints(benchmark::State &State)
{
    TScene &scene = Scene();
    for (auto _ : State) {
        // Set again in each iteration, since the paint before it has already collected the points.
        scene.drawing->SetGuidepointsChanged(true);
        fullRepaint();
    }
}
BENCHMARK(BM_DxfFirstPaintWithGuidePoints)->Unit(benchmark::kMillisecond);

void BM_PlainDxfLoop(benchmark::State &State)
{
    TScene &scene = Scene();
    QImage buffer(CAD_Engine().Bitmap.size(), QImage::Format_RGB32);
    // The engine's text font at this zoom: 0.26 x the height in centimetres, 4 world units a point.
    const double size = 0.26 * kTextHeight / 10;
    QFont font(QStringLiteral("Arial"));
    // The size is 26 here: 4 * 26 / 20.05 is about 5.2, rounded to 5 points, and 5 * 96 / 72 is
    // about 6.7, rounded to 7 pixels.
    font.setPixelSize(int(NormRound(NormRound(4 * size / CAD_Engine().UnitsPerPixel) * 96 / 72.0)));
    for (auto _ : State) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), Qt::white);
        p.setFont(font);
        const double ascent = QFontMetricsF(font, &buffer).ascent();
        // Going layer by layer needs ten pen changes a pass instead of one per entity.
        for (int l = 0; l < kLayers; ++l) {
            p.setPen(QPen(CAD_QColor(layerColour(l)), 1));
            for (const TPlainPolyline &pl : scene.polylines[std::size_t(l)]) {
                p.drawPolyline(pl.First);
                p.drawArc(pl.Arc, pl.Start, pl.Span);
                p.drawPolyline(pl.Rest);
            }
            for (const TPlainText &t : scene.texts[std::size_t(l)])
                p.drawText(t.At + QPointF(0, ascent), t.Text);
        }
        if (!qEnvironmentVariableIsEmpty("KALVORA_DXF_BENCH_SAVE"))
            buffer.save(QStringLiteral("dxf_bench_plain.png"));
    }
}
BENCHMARK(BM_PlainDxfLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so the default must be set before
    // it; a value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Scene();
    fullRepaint();
    if (!qEnvironmentVariableIsEmpty("KALVORA_DXF_BENCH_SAVE"))
        CAD_Engine().Bitmap.save(QStringLiteral("dxf_bench_engine.png"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
