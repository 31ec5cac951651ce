// A full repaint of a floor of 5,000 square rooms with four room texts each (ID, name, a two-line
// free text, net area; 60 pt Arial, so that every text is shown at fit-all) into a 3200 x 2600
// back buffer, against a plain QPainter loop that per text sets the same font, measures its
// string once, fills its box and writes it. The engine lays out and measures every text twice.
// The same repaint with texts off is reported beside them: the rooms' own share.
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/bench/BenchFloor.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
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
using TR = TCAD_TextRefType;

// Room corners and BitmapRect both start at this offset, so it cancels out on the way to pixels:
// changing it alters the world coordinates but not where the rooms land in the buffer.
constexpr double kOrigin = 100000;
constexpr double kFontSize = 60;

// Stands in for the application around the engine: only the floor node counts as expanded, and the
// two text actions follow TextsOn, so one scene serves the runs with and without texts. Any other
// action reads as unchecked.
class TTextsHost : public bench::TFloorNodeHost {
public:
    bool IsExpanded(const QModelIndex &Node) const override { return Node == Floor->index(); }
    bool ActionChecked(const QString &Name) const override
    {
        return TextsOn && (Name == QLatin1String("acViewTexts") || Name == QLatin1String("acViewComments"));
    }
    bool TextsOn = true;
};

// Builds a wall table from corners in drawing order. The first corner is not repeated at the end,
// and Count has to agree with the number of points.
TCAD_BasePtInfoTblRec ring(const std::vector<TCAD_XYRec> &Corners)
{
    TCAD_BasePtInfoTblRec t;
    for (const TCAD_XYRec &c : Corners) {
        TCAD_PtInfoRec p;
        // The table is still empty only for the first corner, so that one gets the start type and
        // the rest the plain wall type.
        p.PointType = t.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
        p.Pt = c;
        t.Points.push_back(p);
    }
    t.Count = int(t.Points.size());
    return t;
}

// The position is relative to the room's text anchor: 40 units to the right of it and OffsetY
// below it, which is why the plain loop subtracts Pos.Pt.Y from the anchor.
TCAD_TxtRec text(TR Ref, double OffsetY)
{
    TCAD_TxtRec t;
    t.TextRef = Ref;
    t.Pos.PointType = TCAD_PointType::ptText;
    t.Pos.Pt = {40, OffsetY};
    t.FontName = QStringLiteral("Arial");
    t.FontSize = kFontSize;
    t.Frame.BrushStyle = TBrushStyle::bsSolid;
    // Blue stands in the high byte here, so this is the same light yellow that the plain loop
    // writes as QColor(0xFF, 0xFF, 0xCC).
    t.Frame.BrushColor = 0xCCFFFF;
    t.Frame.FrameStyle = TCAD_FrameStyle::fsSolidFrame;
    t.Frame.FrameWidth = 1;
    return t;
}

// Builds the floor once and keeps it alive for all benchmarks. The rooms vector owns the levels
// while the tree items hold bare pointers to them, so a room must not be dropped while its item
// can still be painted.
struct TScene {
    TScene()
    {
        mappers.AddProxy(TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo());
        mappers.AddProxy(TLevelDrawing::StaticClassInfo());
        // The painters ask every shown level for its graphics and external drawings.
        mappers.AddProxy(TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo());
        mappers.AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        mappers.AddProxy(TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo());
        mappers.AddProxy(TFloorRelation::StaticClassInfo(), &TFloorRelationList::StaticClassInfo());
        // The proxies must be in place before the floor is opened and the levels are created and
        // painted.
        SetProcessProxyList(&mappers);
        floorLevel = bench::OpenBenchFloor(settings, model, host);
        CAD_Engine().Bitmap = QImage(3200, 2600, QImage::Format_RGB32);
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 100; ++column) {
                // Taken before the room is added, so it runs from 0 to 4999 and gives the object
                // ID, user ID, name and tree label their number.
                const int n = int(rooms.size());
                // A pitch of 900 with rooms of 860 leaves gaps of 40. The 100 columns and 50 rows
                // span 90000 by 45000, the extents used for the scale below; change them together.
                const double x = kOrigin + column * 900.0, y = kOrigin + row * 900.0;
                TCAD_CADObjectRec o;
                o.Walls = ring({{x, y}, {x + 860, y}, {x + 860, y + 860}, {x, y + 860}});
                o.MinX = x, o.MinY = y, o.MaxX = x + 860, o.MaxY = y + 860;
                o.Texts.Anchor.PointType = TCAD_PointType::ptTextAnchor;
                // The top-left corner, as Y grows upwards in world coordinates.
                o.Texts.Anchor.Pt = {x, y + 860};
                int k = 0;
                // The offsets come out as 40, 220, 400 and 580 below the anchor, all within the
                // room's height of 860. The plain loop pairs its strings with this order by index.
                for (TR ref : {TR::trIndex, TR::trName, TR::trFreeTxt, TR::trIdentification})
                    o.Texts.Texts.push_back(text(ref, 40 + 180 * k++));
                o.Texts.Count = 4;
                auto drawing = InitializeCADPtr();
                drawing->MinX = o.MinX, drawing->MinY = o.MinY, drawing->MaxX = o.MaxX, drawing->MaxY = o.MaxY;
                drawing->Objects.push_back(o);
                drawing->Count = 1;
                auto level = MakeOwned<TLevel>(nullptr, 10 + n);
                level->SetLevelType(TLevelType::ltRoom);
                level->SetUserIDEx(QStringLiteral("R%1").arg(n));
                level->SetText(QStringLiteral("Office %1").arg(n));
                level->SetDrawingText(QStringLiteral("Free text\r\nsecond line"));
                level->SetDrawing(std::move(drawing));
                auto *item = new QStandardItem(QString::number(n));
                // The pointer is taken before the owner moves into the vector; the level itself
                // stays where it is, so the item's pointer remains good.
                item->setData(QVariant::fromValue<void *>(level.get()), Qt::UserRole);
                host.Floor->appendRow(item);
                rooms.push_back(std::move(level));
            }
        EngineState &e = CAD_Engine();
        const double w = 90000, h = 45000;
        // The larger ratio makes both extents fit: 90000 / 3199 is about 28.13 and 45000 / 2599
        // about 17.31, so the width decides. The floor then takes up roughly the lower 1600 of the
        // 2600 pixel rows.
        e.UnitsPerPixel = std::max(w / (e.Bitmap.width() - 1), h / (e.Bitmap.height() - 1));
        e.BitmapRect = {kOrigin, kOrigin, kOrigin + e.UnitsPerPixel * e.Bitmap.width(), kOrigin + e.UnitsPerPixel * e.Bitmap.height()};
        e.ViewRect = e.BitmapRect;
    }
    test::TMemoryProxyList mappers;
    TUserSettings settings;
    TTextsHost host;
    QStandardItemModel model;
    TOwned<TLevel> floorLevel;
    std::vector<TOwned<TLevel>> rooms;
};

// Built on the first call, which main makes after creating the application and before any timing
// starts.
TScene &Scene()
{
    static TScene scene;
    return scene;
}

// The flag is raised before every repaint, so no iteration depends on what the previous one left
// in it.
void fullRepaint()
{
    CAD_Engine().FullRepaint = true;
    CAD_Repaint(false, QStringLiteral("bench"));
}

void BM_FullRepaintWithTexts(benchmark::State &State)
{
    Scene().host.TextsOn = true;
    for (auto _ : State)
        fullRepaint();
}
BENCHMARK(BM_FullRepaintWithTexts)->Unit(benchmark::kMillisecond);

void BM_FullRepaintTextsOff(benchmark::State &State)
{
    Scene().host.TextsOn = false;
    for (auto _ : State)
        fullRepaint();
    // Texts go back on, so that whatever repaints next does not inherit this run's setting.
    Scene().host.TextsOn = true;
}
BENCHMARK(BM_FullRepaintTextsOff)->Unit(benchmark::kMillisecond);

// Per text: the same font, one measurement, the box filled and framed, the string written.
void BM_PlainTextLoop(benchmark::State &State)
{
    TScene &scene = Scene();
    // A buffer of its own in the engine's size and format: the same number of pixels to fill,
    // without touching the engine's picture.
    QImage buffer(CAD_Engine().Bitmap.size(), QImage::Format_RGB32);
    const EngineState &e = CAD_Engine();
    const double upp = e.UnitsPerPixel;
    // Rounded in two steps, first to points and then to pixels at 96 per inch: 4 * 60 / 28.13 is
    // 8.53, rounded to 9, and 9 * 96 / 72 gives 12 pixels.
    const int pixel = int(NormRound(NormRound(4 * kFontSize / upp) * 96 / 72.0));
    for (auto _ : State) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), Qt::white);
        for (const TOwned<TLevel> &room : scene.rooms) {
            const TCAD_CADObjectRec &o = room->GetDrawing()->Objects.front();
            // Entry i is written into the box of text record i; the fourth box repeats the user
            // ID.
            const QString strings[] = {room->GetUserID(), room->GetText(), room->GetDrawingText(), room->GetUserID()};
            for (int i = 0; i < 4; ++i) {
                const TCAD_TxtRec &t = o.Texts.Texts[std::size_t(i)];
                QFont f(t.FontName);
                f.setPixelSize(pixel);
                p.setFont(f);
                const QFontMetricsF m(f, &buffer);
                // World Y grows upwards and pixel Y downwards, hence the subtraction from the
                // buffer height. The first text of room 0 lands at x = 40 / 28.13 = 1.4 and y =
                // 2600 - 820 / 28.13 = 2570.9. The box is a fifth wider than the measured string.
                const QRectF box(QPointF((o.Texts.Anchor.Pt.X + t.Pos.Pt.X - e.BitmapRect.MinX) / upp,
                                         buffer.height() - (o.Texts.Anchor.Pt.Y - t.Pos.Pt.Y - e.BitmapRect.MinY) / upp),
                                 QSizeF(m.horizontalAdvance(strings[i]) * 1.2, m.height()));
                p.setPen(Qt::black);
                p.setBrush(QColor(0xFF, 0xFF, 0xCC));
                p.drawRect(box);
                // Drawing at a point places the baseline there, so the ascent is added to keep the
                // string inside its box.
                p.drawText(box.topLeft() + QPointF(0, m.ascent()), strings[i]);
            }
        }
    }
}
BENCHMARK(BM_PlainTextLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when the application object is constructed, so it has to be set
    // before that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Scene();
    // One untimed repaint keeps first-use costs out of the measurements and gives the optional
    // save below a finished picture.
    fullRepaint();
    // Any non-empty value writes the engine's picture into the working directory, for checking by
    // eye what is being timed.
    if (!qEnvironmentVariableIsEmpty("KALVORA_TEXTS_BENCH_SAVE"))
        CAD_Engine().Bitmap.save(QStringLiteral("texts_bench_engine.png"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
