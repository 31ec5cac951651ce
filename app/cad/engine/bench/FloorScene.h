#pragma once
// The benchmarks' floor of 5,000 rooms on a page shown offscreen: rooms of 8-20 corners in a grid of
// 9 m cells away from the origin, two holes in every tenth room, five hatched floor-type patterns
// from a table in place of the rooms' floor objects, texts off, the view fitted to the floor in a
// 3200 x 2600 back buffer.
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/bench/BenchFloor.h"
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

#include <QPainter>
#include <QStandardItemModel>

#include <cmath>
#include <random>

namespace kv::bench {

// The floor lies away from the origin, so that the fix-point bars there stay off the buffer.
inline constexpr double kOrigin = 100000;

// The page shown with a floor whose 5,000 rooms are its expanded children.
class TFloorHost : public TFloorNodeHost {
public:
    bool IsExpanded(const QModelIndex &Node) const override { return Node == Floor->index(); }
    TGridManager *Grids = nullptr;
    TGridManager *GridManager() const override { return Grids; }
};

inline TCAD_BasePtInfoTblRec ring(const std::vector<TCAD_XYRec> &Corners, TCAD_PointType First)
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
inline QImage hatch(QRgb Colour, int Step)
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
        host.Grids = &grids;
        floorLevel = OpenBenchFloor(settings, model, host);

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
                host.Floor->appendRow(item);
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

inline TScene &Scene()
{
    static TScene scene;
    return scene;
}


// The plain loop over the scene's rooms: per room the even-odd fill of the bridged polygon in its
// pattern's brush (of Brushes, one per pattern) and the outlines of the outer ring and the holes,
// each point through Pixel.
template <typename F> void PaintRoomsPlain(QPainter &P, const std::vector<QBrush> &Brushes, F Pixel)
{
    TScene &scene = Scene();
    QPolygon polygon, outline;
    const auto add = [&](QPolygon &Out, const TCAD_BasePtInfoTblRec &T) {
        for (int i = 0; i < T.Count; ++i)
            Out << Pixel(T.Points[std::size_t(i)].Pt);
        Out << Pixel(T.Points[0].Pt);
    };
    for (std::size_t n = 0; n < scene.rooms.size(); ++n) {
        const TCAD_CADObjectRec &o = scene.rooms[n]->GetDrawing()->Objects.front();
        polygon.clear();
        add(polygon, o.Walls);
        for (const TCAD_BasePtInfoTblRec &hole : o.MinusWalls) {
            add(polygon, hole);
            polygon << polygon.front();
        }
        P.setPen(Qt::NoPen);
        P.setBrush(Brushes[n % Brushes.size()]);
        P.drawPolygon(polygon, Qt::OddEvenFill);
        P.setBrush(Qt::NoBrush);
        P.setPen(QPen(Qt::black, 1));
        outline.clear();
        add(outline, o.Walls);
        P.drawPolyline(outline);
        for (const TCAD_BasePtInfoTblRec &hole : o.MinusWalls) {
            outline.clear();
            add(outline, hole);
            P.drawPolyline(outline);
        }
    }
}

} // namespace kv::bench
