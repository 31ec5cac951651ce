// The repaint dispatcher on an offscreen back buffer: pixel probes of the page's own passes, the
// flag word's rules, the paint lock, the level walk and the status line. Each probe image is saved
// beside the results.
#include "app/cad/engine/tests/EngineFixture.h"

#include "app/cad/engine/DMCAD.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/tests/support/MemoryProxies.h"

#include <QStandardItemModel>

namespace kv::test {
namespace {

// Turns an item into its mask, so that several items can be joined with | into one flag word.
constexpr std::uint32_t bit(TCAD_POPSItem Item) { return POP_Bit(Item); }
using P = TCAD_POPSItem;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr TColor kGrid = 0x808080;
constexpr TColor kAxis = 0x0000FF; // red

// Gives the tests a page with known colours and a grid distance of 100 units, so that a probe can
// tell which pass painted a pixel. Most tests set the flag word themselves, call CAD_Repaint and
// then read pixels from the engine's bitmap at world positions.
class Repaint : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        cad->SetGridDistance(100);
        cad->SetGridColor(kGrid);
        cad->SetGridStyle(0);
        cad->SetAxisColor(kAxis);
    }
    // A zoom with the origin inside the buffer.
    void zoomTo(double UnitsPerPixel)
    {
        // The rectangle is scaled by the same factor as the zoom, so it covers the same pixels at
        // any zoom. At 10 units per pixel its values are -5000 and 20000, at 2 they are -1000 and
        // 4000.
        EngineState &e = CAD_Engine();
        e.UnitsPerPixel = UnitsPerPixel;
        e.BitmapRect = {-500 * UnitsPerPixel, -500 * UnitsPerPixel, 2000 * UnitsPerPixel, 2000 * UnitsPerPixel};
    }
    // A TColor has red in its low byte while a QRgb has it in the third, so a probe can't be
    // compared with a TColor directly.
    static QRgb rgb(TColor Color) { return CAD_QColor(Color).rgb(); }
};

// Relies on the flag word the fixture leaves: the test sets none of its own. The repaint must work
// off the whole word, which is why it reads 0 afterwards, without one call to the closed-object
// painter.
TEST_F(Repaint, FirstRepaintPaintsThePageButNoDrawing)
{
    cad->SetGridShow(true);
    cad->SetAxisShow(true);
    int closedObjects = 0;
    CAD_Painters().DrawClosedObject = [&](TLevel *, const QModelIndex &, TCAD_DrawAction, std::uint8_t) { ++closedObjects; };
    // Black is none of the expected colours, so a white probe proves that the background pass ran.
    CAD_Engine().Bitmap.fill(Qt::black);
    CAD_Repaint(false, QStringLiteral("test"));
    saveProbe("cad_first_repaint");
    EXPECT_EQ(closedObjects, 0);
    EXPECT_EQ(CAD_Engine().RepaintFlags, 0u);
    // (50, 50) lies in the middle of a grid cell. The next two probes each sit on one line of the
    // 100-unit grid, halfway between the lines that cross it.
    EXPECT_EQ(pixelAt(50, 50), kWhite);
    EXPECT_EQ(pixelAt(100, 50), rgb(kGrid));
    EXPECT_EQ(pixelAt(50, 100), rgb(kGrid));
    // The axes are 3 pixels wide at 4 units per pixel (below and left of the fix-point bars).
    for (double x : {-4.0, 0.0, 4.0})
        EXPECT_EQ(pixelAt(x, -50), rgb(kAxis)) << x;
    // Three pixels reach one pixel to either side of the axis, from -4 to 4 units. At 8 units the
    // probe is two pixels out and must show the background.
    EXPECT_EQ(pixelAt(8, -50), kWhite);
    EXPECT_EQ(pixelAt(-50, 4), rgb(kAxis));
    EXPECT_EQ(pixelAt(-50, 8), kWhite);
    ASSERT_FALSE(host.Shown.empty());
}

// The grid distance of 100 is widened by whole multiples until the lines are far enough apart on
// the screen. At 10 units per pixel 100 and 200 would be 10 and 20 pixels, so 300 (30 pixels) is
// taken. At 5 units 100 is 20 pixels and gives way to 200, while at 4 units it is 25 pixels and
// stays. The limit thus lies above 20 and at or below 25 pixels.
TEST_F(Repaint, GridSpacingKeepsLinesApart)
{
    cad->SetGridShow(true);
    const struct {
        double UnitsPerPixel, Spacing;
    } cases[] = {{10, 300}, {2, 100}, {4, 100}, {5, 200}};
    for (const auto &c : cases) {
        zoomTo(c.UnitsPerPixel);
        // A finished repaint has used up its flags, so they are set again for each zoom.
        CAD_Engine().RepaintFlags = bit(P::POP_PaintBackGround) | bit(P::POP_DrawGrid);
        CAD_Repaint(false, QStringLiteral("test"));
        saveProbe(QStringLiteral("cad_grid_%1").arg(c.UnitsPerPixel).toLatin1().constData());
        // Halfway between two horizontal lines, so that the row probed below crosses vertical
        // lines alone.
        const double y = c.Spacing / 2;
        EXPECT_EQ(pixelAt(c.Spacing, y), rgb(kGrid)) << c.UnitsPerPixel;
        EXPECT_EQ(pixelAt(2 * c.Spacing, y), rgb(kGrid)) << c.UnitsPerPixel;
        // Walks pixel by pixel from two pixels beside the origin to just before the first line. At
        // 10 units per pixel that is 20 to 280, which would catch a line left at 100 or 200.
        for (double x = c.UnitsPerPixel * 2; x < c.Spacing - c.UnitsPerPixel; x += c.UnitsPerPixel)
            ASSERT_EQ(pixelAt(x, y), kWhite) << c.UnitsPerPixel << " at " << x;
    }
}

// Grid and guidelines exclude each other although both are switched on. Guideline distances of 4
// and 10 show the guideline at x = 60 and no grid line at x = 100; with 3 it is the other way
// round.
TEST_F(Repaint, GuidelinesReplaceTheGrid)
{
    cad->SetGridShow(true);
    cad->SetGuidelinesShow(true);
    cad->SetGuidelinesColor(0x00FF00);
    cad->SetGuidelinesInvisibles(0);
    CAD_Engine().GuideLines.X.Entries = {{60, 1}};
    const struct {
        int GuidelinesDistance;
        bool GridShown;
    } cases[] = {{4, false}, {10, false}, {3, true}};
    for (const auto &c : cases) {
        cad->SetGuidelinesDistance(c.GuidelinesDistance);
        // The start flags ask for the page passes again, because the repaint of the case before
        // has cleared the word.
        CAD_Engine().RepaintFlags = CAD_StartRepaintFlags;
        CAD_Repaint(false, QStringLiteral("test"));
        EXPECT_EQ(pixelAt(100, 50) == rgb(kGrid), c.GridShown) << c.GuidelinesDistance;
        EXPECT_EQ(pixelAt(60, 50) == rgb(0x00FF00), !c.GridShown) << c.GuidelinesDistance;
    }
}

// The page colour depends on both halves of the state. The two gsDraw cases differ in the draw
// state alone: copying a drawing tints the page, adding to one leaves it white.
TEST_F(Repaint, BackgroundTellsTheState)
{
    const struct {
        TCAD_GeneralStates General;
        TCAD_DrawStates Draw;
        QRgb Colour;
    } cases[] = {{TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone, qRgb(255, 255, 255)},
                 {TCAD_GeneralStates::gsUseRuler, TCAD_DrawStates::dsNone, qRgb(224, 238, 224)},
                 {TCAD_GeneralStates::gsSetCalibration, TCAD_DrawStates::dsNone, qRgb(255, 204, 204)},
                 {TCAD_GeneralStates::gsSetFixPoint, TCAD_DrawStates::dsNone, qRgb(204, 230, 204)},
                 {TCAD_GeneralStates::gsDraw, TCAD_DrawStates::dsCopyDrawing, qRgb(204, 204, 255)},
                 {TCAD_GeneralStates::gsDraw, TCAD_DrawStates::dsDrawAdd, qRgb(255, 255, 255)}};
    for (const auto &c : cases) {
        CAD_State = {c.General, c.Draw};
        // With just the background bit set no other pass can cover the probed pixel.
        CAD_Engine().RepaintFlags = bit(P::POP_PaintBackGround);
        CAD_Repaint(false, QStringLiteral("test"));
        EXPECT_EQ(pixelAt(1000, 1000), c.Colour) << int(c.General);
    }
    saveProbe("cad_background");
}

// At scale 200 a bar is 2000 units long and changes colour every 100 units, which is 25 pixels at
// 4 units per pixel. It begins with red, so 50 is red, 150 is white, and 20 stretches make 10
// white ones.
TEST_F(Repaint, FixPointBarsFollowTheScale)
{
    // Outside the states that darken lines, on a background that is not white.
    CAD_State = {TCAD_GeneralStates::gsUseRuler, TCAD_DrawStates::dsNone};
    CAD_Engine().Digitizer.DrawingScale = 200;
    CAD_Engine().RepaintFlags = bit(P::POP_PaintBackGround) | bit(P::POP_DrawFixPoint);
    CAD_Repaint(false, QStringLiteral("test"));
    saveProbe("cad_fixpoint");
    const QImage &image = CAD_Engine().Bitmap;
    // Counts the white stretches along one bar and finds its last pixel. It goes on to pixel 999,
    // well past the expected end at 500, so a bar that is too long shows up as well. This needs
    // the tinted page of the ruler state: on a white page the background would count as bar.
    const auto runs = [&](bool Horizontal) {
        int white = 0, barEnd = 0;
        bool inWhite = false;
        const QPoint o = CAD_WorldToScreen({0, 0});
        // Starts three pixels out, clear of the place where the two bars meet at the origin.
        for (int i = 3; i < 1000; ++i) {
            // Screen rows grow downwards, so going up in world coordinates means subtracting from
            // y.
            const QRgb p = Horizontal ? image.pixel(o.x() + i, o.y()) : image.pixel(o.x(), o.y() - i);
            if (p == kWhite && !inWhite)
                ++white;
            // Remembering the previous pixel counts a stretch once, at its first white pixel, and
            // not once per pixel.
            inWhite = p == kWhite;
            if (p == kWhite || p == rgb(0x0000FF))
                barEnd = i;
        }
        return std::pair(white, barEnd);
    };
    // 2000 units are 500 pixels.
    for (bool horizontal : {true, false}) {
        const auto [white, end] = runs(horizontal);
        EXPECT_EQ(white, 10) << horizontal;
        // One pixel of tolerance allows for rounding at the end of the bar.
        EXPECT_NEAR(end, 500, 1) << horizontal;
    }
    EXPECT_EQ(pixelAt(50, 0), rgb(0x0000FF));
    EXPECT_EQ(pixelAt(150, 0), kWhite);
}

// A full repaint starts from a new picture, so it draws the sections and the cross although the
// flag word names just the cross. Afterwards the two cross flags stay in the word. That is what
// lets the next, ordinary repaint erase the cross and draw it again, without touching the
// sections.
TEST_F(Repaint, FullRepaintKeepsOnlyTheStayingOverlays)
{
    host.SectionsShown = true;
    std::vector<std::pair<std::string, bool>> calls;
    CAD_Painters().DrawingCross = [&](bool Erase) { calls.emplace_back("cross", Erase); };
    CAD_Painters().Sections = [&](bool Erase) { calls.emplace_back("sections", Erase); };
    EngineState &e = CAD_Engine();
    e.FullRepaint = true;
    e.RepaintFlags = bit(P::POP_EraseDrawingCross) | bit(P::POP_DrawDrawingCross);
    CAD_Repaint(false, QStringLiteral("test"));
    EXPECT_EQ(e.RepaintFlags, bit(P::POP_EraseDrawingCross) | bit(P::POP_DrawDrawingCross));
    // The request is used up by one repaint. If it stayed set, the second call below would draw
    // the sections again.
    EXPECT_FALSE(e.FullRepaint);
    // Nothing to erase on a new picture; the sections, then the cross.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"sections", false}, {"cross", false}}));

    calls.clear();
    CAD_Repaint(false, QStringLiteral("test"));
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"cross", true}, {"cross", false}}));
}

// A repaint that can't run must not lose work: with the page hidden or painting suspended the flag
// word stays as it was, ready for a later call. Passing true as the first argument paints even
// while the page is hidden.
TEST_F(Repaint, SkippedRepaintsKeepTheWord)
{
    EngineState &e = CAD_Engine();
    const std::uint32_t word = e.RepaintFlags;
    host.PageShown = false;
    CAD_Repaint(false, QStringLiteral("test"));
    EXPECT_EQ(e.RepaintFlags, word);
    host.PageShown = true;
    e.PaintSuspended = true;
    CAD_Repaint(false, QStringLiteral("test"));
    EXPECT_EQ(e.RepaintFlags, word);
    // The attempt itself takes the lock when it succeeds, so it has to be released before the next
    // repaint.
    EXPECT_TRUE(CAD_TryLockPaint()) << "a suspended repaint gives the lock back";
    CAD_UnlockPaint();
    e.PaintSuspended = false;
    host.PageShown = false;
    CAD_Repaint(true, QStringLiteral("test"));
    EXPECT_EQ(e.RepaintFlags, 0u);
}

// The painter calls CAD_Repaint while the outer one still holds the paint lock. The inner call
// returns without painting, even though it passes true; otherwise the painter would call itself
// without end.
TEST_F(Repaint, RepaintFromAPainterReturnsAtOnce)
{
    int crosses = 0;
    // Starts as true, so the false expected below can come from nowhere but the attempt inside the
    // painter.
    bool secondLock = true;
    CAD_Painters().DrawingCross = [&](bool Erase) {
        if (Erase)
            return;
        ++crosses;
        // Set in the middle of the outer repaint and still set after it, so the outer call doesn't
        // wipe flags that arrive while it paints.
        CAD_SetRepaintFlags(bit(P::POP_PaintBackGround));
        CAD_Repaint(true, QStringLiteral("nested"));
        secondLock = CAD_TryLockPaint();
    };
    CAD_Engine().RepaintFlags = bit(P::POP_DrawDrawingCross);
    CAD_Repaint(false, QStringLiteral("test"));
    EXPECT_EQ(crosses, 1);
    EXPECT_FALSE(secondLock);
    EXPECT_TRUE(CAD_RepaintFlagsSet(bit(P::POP_PaintBackGround))) << "the nested repaint did nothing";
}

// The exception must reach the caller, but the lock has to be free and the engine's canvas pointer
// cleared on the way out. A lock left behind would make later repaints return at once, as the
// nested one does.
TEST_F(Repaint, FailingPainterReleasesTheLock)
{
    CAD_Painters().DrawingCross = [](bool) { throw ECADException(QStringLiteral("painter failed")); };
    CAD_Engine().RepaintFlags = bit(P::POP_DrawDrawingCross);
    EXPECT_THROW(CAD_Repaint(false, QStringLiteral("test")), ECADException);
    EXPECT_TRUE(CAD_TryLockPaint());
    CAD_UnlockPaint();
    EXPECT_EQ(CAD_Engine().Canvas, nullptr);
}

// While a mouse handler is running, a timer tick must leave the mouse position alone, or the
// handler would see it change halfway. The tick is called directly, so the test needs no event
// loop.
TEST_F(Repaint, TimerTickDuringAMouseHandlerChangesNothing)
{
    struct TFixedCursor : ICADCursorPort {
        QPoint GlobalCursorPos() const override { return {40, 30}; }
    } cursor;
    CAD_SetCursorPort(&cursor);
    TDM_CAD module;
    module.Timer_CAD_Drawing()->start();
    EngineState &e = CAD_Engine();
    e.MouseBusy = true;
    module.Timer_CAD_DrawingTimer();
    EXPECT_EQ(e.MousePixel, QPoint(0, 0));
    e.MouseBusy = false;
    module.Timer_CAD_DrawingTimer();
    // The cursor position is turned into a bitmap pixel by subtracting the bitmap's position, and
    // the world position is then derived from that pixel.
    EXPECT_EQ(e.MousePixel, QPoint(40, 30) - e.BitmapPos);
    EXPECT_EQ(e.MouseWorld.X, CAD_ScreenToWorldX(e.MousePixel.x()));
    module.Timer_CAD_Drawing()->stop();
    // The port points to a local object, so it is taken out before the test returns.
    CAD_SetCursorPort(nullptr);
    EXPECT_EQ(module.Timer_CAD_Drawing()->interval(), 50);
}

// A customer, a floor part and two rooms with drawings, as the main tree holds them.
class LevelWalk : public Repaint {
protected:
    void SetUp() override
    {
        Repaint::SetUp();
        // Pairs each persistent class with its list class and makes this the process's proxy list
        // before the levels are made.
        mappers.AddProxy(TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo());
        mappers.AddProxy(TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo());
        mappers.AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        SetProcessProxyList(&mappers);
        const struct {
            TLevelType Type;
            const char *ID;
            bool Drawing;
        } levels[] = {{TLevelType::ltCustomer, "C", false}, {TLevelType::ltFloorPart, "F", false},
                      {TLevelType::ltRoom, "R1", true}, {TLevelType::ltRoom, "R2", true}};
        for (const auto &l : levels) {
            // Keys count up from 10, so the four levels get 10 to 13.
            auto level = MakeOwned<TLevel>(nullptr, int(owned.size()) + 10);
            level->SetLevelType(l.Type);
            level->SetUserIDEx(QString::fromLatin1(l.ID));
            level->SetDrawingDataExist(l.Drawing ? TDataExistState::deTrue : TDataExistState::deFalse);
            // The parent depends on how many nodes exist already: the first goes under the
            // invisible root, the second under the first, the third under the second, and the
            // fourth under items[1]. That gives C, below it F, and below F the rooms R1 and R2
            // side by side.
            auto *item = new QStandardItem(QString::fromLatin1(l.ID));
            // The node carries a plain pointer under Qt::UserRole and doesn't own the level; the
            // owned vector keeps it alive.
            item->setData(QVariant::fromValue<void *>(level.get()), Qt::UserRole);
            (items.empty() ? model.invisibleRootItem() : items.size() < 3 ? items.back() : items[1])->appendRow(item);
            items.push_back(item);
            owned.push_back(std::move(level));
        }
    }
    // Returns the user IDs in the order of the visits, so a test checks both which levels are
    // reached and in what sequence.
    std::vector<QString> walk()
    {
        std::vector<QString> painted;
        CAD_ForEachShownLevel([&](TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t) { painted.push_back(Level->GetUserIDEx()); },
                              bit(P::POP_DrawClosedObjects), TCAD_DrawAction::daDrawClosedObject, 0);
        return painted;
    }
    void TearDown() override
    {
        // The levels go first, while their proxies are still registered; the set-up is undone in
        // reverse.
        owned.clear();
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        Repaint::TearDown();
    }
    QModelIndex index(int I) const { return items[std::size_t(I)]->index(); }

    TMemoryProxyList mappers;

    QStandardItemModel model;
    std::vector<QStandardItem *> items;
    std::vector<TOwned<TLevel>> owned;
};

// The focus is on R1, but the walk climbs to F and visits its children. While F is collapsed there
// are none to visit, and the flag is cleared all the same. With F expanded both rooms come, in
// tree order.
TEST_F(LevelWalk, ClimbsToTheShownLevelTypeAndVisitsExpandedChildren)
{
    host.Focused = index(2);
    CAD_SetRepaintFlags(bit(P::POP_DrawClosedObjects));
    EXPECT_EQ(walk(), std::vector<QString>{});
    EXPECT_FALSE(CAD_RepaintFlagsSet(bit(P::POP_DrawClosedObjects)));
    host.Expanded.insert(index(1));
    EXPECT_EQ(walk(), (std::vector<QString>{"R1", "R2"}));
    // A room shown by type draws itself only.
    cad->SetShowLevelType(TLevelType::ltRoom);
    EXPECT_EQ(walk(), std::vector<QString>{"R1"});
    // Every selected node when the setting says so; the root is skipped.
    cad->SetShowLevelType(TLevelType(15));
    // The walk follows the order of the selection, not of the tree: R2 is listed before R1 and
    // comes out first.
    host.Selected = {index(0), index(3), index(2)};
    EXPECT_EQ(walk(), (std::vector<QString>{"R2", "R1"}));
}

// The text is built from the candidates under the mouse and the marked entries, and either part
// may be absent. The state matters too: while a fix point is being set, an instruction takes the
// place of both.
TEST_F(LevelWalk, StatusLineNamesTheRoomsAndCountsTheMarks)
{
    TLevel *room = owned[2].get();
    EngineState &e = CAD_Engine();
    e.CandidateList = {{room, TCAD_ObjType::otWalls, 0}};
    CAD_UpdateStatusLine();
    ASSERT_FALSE(host.Shown.empty());
    EXPECT_EQ(host.Shown.back().Panel4, QStringLiteral(" R1"));
    // Three entries of 2.5 add up to the 7.50 expected in M2. The same room three times is still
    // three marked objects.
    e.MarkedList.assign(3, TCAD_SelectionEntry{room, TCAD_ObjType::otWalls, 0, 2.5});
    CAD_UpdateStatusLine();
    EXPECT_EQ(host.Shown.back().Panel4, QStringLiteral(" R1; 3 marked object(s)"));
    EXPECT_EQ(host.Shown.back().M2.left(4), QStringLiteral("7.50"));
    // The room information hears of the level once, and of none when the mouse leaves.
    e.CandidateList.clear();
    CAD_UpdateStatusLine();
    CAD_UpdateStatusLine();
    EXPECT_EQ(host.Shown.back().Panel4, QStringLiteral(" 3 marked object(s)"));
    // Four updates have run, two with the room and two without, yet there are just two notices. A
    // level is passed on when it differs from the one before, and a null stands for no level.
    EXPECT_EQ(roomInfo.Levels, (std::vector<TLevel *>{room, nullptr}));

    e.MarkedList.clear();
    CAD_State = {TCAD_GeneralStates::gsSetFixPoint, TCAD_DrawStates::dsNone};
    // Both coordinates carry the marker for "not set", which makes the line ask for the first
    // point.
    e.Digitizer.FixPointFirst = {CAD_UnsetCoordinate, CAD_UnsetCoordinate};
    CAD_UpdateStatusLine();
    EXPECT_EQ(host.Shown.back().Panel4, QStringLiteral("Fixpoint: Set 1st point ... (on the screen)"));
}

// Empty parts are left out together with their comma, so a level with an identification alone
// gives "101" and not "101, , ". A null level gives an empty string.
TEST_F(LevelWalk, CaptionJoinsIdentificationNumberAndText)
{
    TLevel *level = owned[0].get();
    EXPECT_EQ(CAD_LevelCaption(nullptr), QString());
    level->SetUserIDEx(QStringLiteral("101"));
    EXPECT_EQ(CAD_LevelCaption(level), QStringLiteral("101"));
    level->SetUserNumber(QStringLiteral("7"));
    level->SetText(QStringLiteral("Office"));
    EXPECT_EQ(CAD_LevelCaption(level), QStringLiteral("101, 7, Office"));
}

} // namespace
} // namespace kv::test
