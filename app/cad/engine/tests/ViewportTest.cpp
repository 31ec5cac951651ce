// The window onto the drawing on an offscreen page: zoom steps, the zoom box's items and typed
// percentages, fitting a box, the zoom rectangle, the scroll bars, zoom anchored at the mouse with
// the scroll bars quiet meanwhile, pan, auto-scroll and the view following the viewport's size.
#include "app/cad/engine/tests/PageFixture.h"

#include "app/cad/engine/CADViewport.h"
#include "platform/ui/Ports.h"

#include <QComboBox>
#include <QLineEdit>

namespace kv::test {
namespace {

// The screen cursor at a pixel of the viewport.
class TFakeCursor : public ICADCursorPort {
public:
    QPoint GlobalCursorPos() const override { return At; }
    QPoint At;
};

// The engine keeps the addresses of prompt and cursor while a test runs. SetUp hands them over
// once the page exists, and TearDown withdraws them before the base tears the page down, so the
// engine isn't left holding pointers to members of a finished test.
class ViewWindow : public TPageFixture {
protected:
    void SetUp() override
    {
        TPageFixture::SetUp();
        SetPromptPort(&prompt);
        CAD_SetCursorPort(&cursor);
    }
    void TearDown() override
    {
        CAD_SetCursorPort(nullptr);
        SetPromptPort(nullptr);
        TPageFixture::TearDown();
    }
    static QComboBox *zoomBox() { return CAD_Engine().ZoomPercentage; }
    static QWidget *vp() { return CAD_Engine().Viewport; }
    // World point to viewport pixel: the place of the back buffer within the viewport is added to
    // the screen position, so the result can be passed straight to QTest mouse events.
    static QPoint px(double X, double Y) { return CAD_WorldToScreen({X, Y}) + CAD_Engine().BitmapPos; }
    // The mouse over the viewport at a world point, as the engine and the screen cursor see it.
    void hover(double X, double Y)
    {
        cursor.At = vp()->mapToGlobal(px(X, Y));
        QTest::mouseMove(vp(), px(X, Y));
    }
    static const TCAD_Rect &view() { return CAD_Engine().ViewRect; }

    TScriptedPrompt prompt;
    TFakeCursor cursor;
};

TEST(ZoomSteps, InAndOutByTheCurrentPercentage)
{
    // The steps don't simply walk one ladder up and down. From 20 the way out is 15, but from 21
    // it is 10, because the step size depends on where the current percentage lies. The ends hold:
    // 9600 stays 9600 going in and 1 stays 1 going out.
    const struct {
        int From, In, Out;
    } cases[] = {{4, 5, 3}, {5, 10, 4}, {19, 20, 10}, {20, 30, 15}, {21, 30, 10}, {100, 150, 75},
                 {150, 200, 100}, {9600, 9600, 6400}, {3, 4, 2}, {1, 2, 1}};
    for (const auto &c : cases) {
        EXPECT_EQ(CAD_ZoomStepIn(c.From), c.In) << c.From;
        EXPECT_EQ(CAD_ZoomStepOut(c.From), c.Out) << c.From;
    }
}

TEST_F(ViewWindow, StepsChangeTheUnitsPerPixelAndShowThePercentage)
{
    // The page starts fitted at 100 %, which is 4 units per pixel. The step in therefore leads to
    // 150 % and 400 / 150 = 2.667 units per pixel.
    ASSERT_EQ(zoomBox()->currentText(), QStringLiteral("To Fit"));
    CAD_ZoomIn(false);
    EXPECT_EQ(CAD_Engine().ZoomPercent, 150);
    EXPECT_DOUBLE_EQ(CAD_Engine().UnitsPerPixel, 400.0 / 150);
    EXPECT_EQ(zoomBox()->currentText(), QStringLiteral("150%"));
    // The view rectangle runs from the first pixel to the last, so it spans one pixel less than
    // the width.
    EXPECT_DOUBLE_EQ(view().MaxX - view().MinX, (vp()->width() - 1) * 400.0 / 150);
    EXPECT_FALSE(CAD_Engine().MouseBusy);
}

TEST_F(ViewWindow, TheZoomBoxItems)
{
    zoomBox()->setCurrentIndex(zoomBox()->findText(QStringLiteral("50%")));
    CAD_ApplyZoomPercentageChoice();
    // 400 / 50 gives 8 units per pixel, twice the 4 of 100 %.
    EXPECT_DOUBLE_EQ(CAD_Engine().UnitsPerPixel, 8.0);
    EXPECT_EQ(zoomBox()->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(host.TreeFocused, 1) << "the focus goes back to the tree";
    EXPECT_EQ(zoomBox()->itemText(0), QStringLiteral("To Fit"));
    EXPECT_EQ(zoomBox()->count(), 13);
}

TEST_F(ViewWindow, TypedPercentages)
{
    const struct {
        const char *Typed;
        int Zoom;
        // The rows build on each other: after an error the zoom of the row before must still
        // stand, which is why the rejected rows expect 250. Reordering them changes the expected
        // values. 12.5 is rounded to 13, and 5000 is accepted as the upper limit while 5001 is
        // refused.
        bool Error;
    } cases[] = {{"12.5", 13, false}, {"250%", 250, false}, {"0", 250, true}, {"5001", 250, true}, {"abc", 250, true},
                 {"1,5,", 250, true}, {"5000", 5000, false}};
    for (const auto &c : cases) {
        prompt.Shown.clear();
        QLineEdit *edit = zoomBox()->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.Typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(CAD_Engine().ZoomPercent, c.Zoom) << c.Typed;
        EXPECT_DOUBLE_EQ(CAD_Engine().UnitsPerPixel, 400.0 / c.Zoom) << c.Typed;
        // After a refused entry the box shows the percentage in force again, not the typed text.
        EXPECT_EQ(zoomBox()->currentText(), QString::number(c.Zoom) + QLatin1Char('%')) << c.Typed;
        // An ASSERT, since front() below needs a message to be there.
        ASSERT_EQ(prompt.Shown.size(), c.Error ? 1u : 0u) << c.Typed;
        if (c.Error) {
            EXPECT_EQ(prompt.Shown.front().Caption, QStringLiteral("Error in zoom-%"));
            EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("Zoom-% must be between 1 and 5000 %"));
        }
    }
    EXPECT_EQ(zoomBox()->count(), 13) << "typing adds no item";
}

TEST_F(ViewWindow, FittingABoxIntoTheView)
{
    host.Viewport = {600, 400};
    CAD_ViewportResize();
    CAD_Engine().ZoomBox.Corner1 = {0, 0};
    CAD_Engine().ZoomBox.Corner2 = {2000, 500};
    CAD_Zoom(CAD_ZoomFitBoth, true, false);
    CAD_ShowZoomPercentage();
    // At 100 % the view is 599 * 4 = 2396 units wide and 399 * 4 = 1596 high. The box takes 2000
    // of 2396 across but just 500 of 1596 upwards, so the width decides, and the factor 1.05
    // leaves a margin around the box.
    EXPECT_NEAR(CAD_Engine().UnitsPerPixel, 2000.0 / 2396 * 4 * 1.05, 1e-9);
    EXPECT_EQ(zoomBox()->currentText(), QStringLiteral("143%"));
    EXPECT_NEAR((view().MinX + view().MaxX) / 2, 1000, CAD_Engine().UnitsPerPixel) << "centred on the box";
    const TCAD_Rect &b = CAD_Engine().BitmapRect;
    EXPECT_TRUE(b.MinX <= view().MinX && view().MaxX <= b.MaxX && b.MinY <= view().MinY && view().MaxY <= b.MaxY);
    // An empty box changes nothing.
    const double u = CAD_Engine().UnitsPerPixel;
    // Equal corners give a box without width or height, from which no scale can be worked out. The
    // units must stay exactly as they were, hence no tolerance.
    CAD_Engine().ZoomBox.Corner2 = CAD_Engine().ZoomBox.Corner1;
    CAD_Zoom(CAD_ZoomFitBoth, true, false);
    EXPECT_EQ(CAD_Engine().UnitsPerPixel, u);
}

TEST_F(ViewWindow, AZoomRectangleWiderThan24PixelsZooms)
{
    // Select is set first so that the zoom tool has a state to return to when it is done.
    CAD_SetCADStateVars(int(GS::gsSelect), -1);
    CAD_SetCADStateVars(int(GS::gsZoom), -1);
    const QPoint from = px(800, 800);
    const auto drag = [&](QPoint Size) {
        QTest::mousePress(vp(), Qt::LeftButton, {}, from);
        QTest::mouseMove(vp(), from + Size);
        QTest::mouseRelease(vp(), Qt::LeftButton, {}, from + Size);
    };
    // 20 by 20 pixels has a diagonal of 28 but no side over 24, so it doesn't count as a
    // rectangle. The 20 by 30 below passes with one long side.
    drag({20, 20});
    EXPECT_EQ(CAD_Engine().ZoomPercent, 100);
    EXPECT_EQ(CAD_State.General, GS::gsZoom) << "the zoom tool stays";
    drag({20, 30});
    EXPECT_GT(CAD_Engine().ZoomPercent, 1000);
    EXPECT_EQ(CAD_State.General, GS::gsSelect) << "back to the state the tool was chosen from";
    EXPECT_FALSE(CAD_Engine().ZoomBox.Drawn);
}

TEST_F(ViewWindow, TheScrollBarsMoveTheViewOverTheExtents)
{
    // 601 pixels make a view of 600 * 4 = 2400 units, a round figure for the positions below.
    host.Viewport = {601, 400};
    CAD_ViewportResize();
    CAD_Engine().Extents = {0, 0, 8000, 3000};
    ASSERT_DOUBLE_EQ(view().MaxX - view().MinX, 2400);
    QScrollBar *bar = page->HorizScrollBar();
    bar->setValue(0);
    // At position 0 the view's centre lies on the left edge of the extents: 0 - 2400 / 2 = -1200.
    EXPECT_DOUBLE_EQ(view().MinX, -1200);
    bar->setValue(1000);
    EXPECT_DOUBLE_EQ(view().MinX, 9200);
    EXPECT_DOUBLE_EQ(view().MaxX, 11600);
    const TCAD_Rect &b = CAD_Engine().BitmapRect;
    EXPECT_TRUE(b.MinX <= view().MinX && view().MaxX <= b.MaxX) << "the back buffer follows the view";
    QScrollBar *vertical = page->VertScrollBar();
    vertical->setValue(0);
    // The top edge is half a view above the extents, brought down to a whole pixel of 4 units.
    // Here that is 3000 + 798 = 3798, and 949.5 pixels become 949, which gives 3796.
    EXPECT_DOUBLE_EQ(view().MaxY, std::trunc(double(NormRound(3000 + (view().MaxY - view().MinY) / 2)) / 4) * 4)
        << "position 0 is the top";
}

TEST_F(ViewWindow, AZoomStepAtTheMouseKeepsThePointUnderItAndTheScrollBarsQuiet)
{
    hover(1000, 600);
    // The engine's own mouse position is taken rather than (1000, 600), as the mouse event carries
    // whole pixels.
    const TCAD_XYRec grabbed = CAD_Engine().MouseWorld;
    const QPoint pixel = px(grabbed.X, grabbed.Y);
    std::vector<bool> locked;
    // Records the state of the lock at the moment the bar reports a change, since afterwards it is
    // open again.
    QObject::connect(page->HorizScrollBar(), &QScrollBar::valueChanged, [&] { locked.push_back(CAD_Engine().HScrollLock); });
    CAD_ZoomIn(true);
    EXPECT_EQ(CAD_Engine().ZoomPercent, 150);
    const QPoint now = px(grabbed.X, grabbed.Y);
    EXPECT_LE(std::abs(now.x() - pixel.x()), 1);
    EXPECT_LE(std::abs(now.y() - pixel.y()), 1);
    // Without this check the next one would also pass if the bar had not moved at all.
    EXPECT_FALSE(locked.empty());
    EXPECT_EQ(std::count(locked.begin(), locked.end(), false), 0) << "the bars' change events were locked out";
    EXPECT_FALSE(CAD_Engine().HScrollLock || CAD_Engine().VScrollLock);
    // With the mouse away from the drawing the step keeps the view's centre.
    cursor.At = vp()->mapToGlobal(QPoint(-50, -50));
    const double centre = (view().MinX + view().MaxX) / 2;
    CAD_ZoomOut(true);
    EXPECT_NEAR((view().MinX + view().MaxX) / 2, centre, CAD_Engine().UnitsPerPixel);
}

TEST_F(ViewWindow, PanKeepsTheGrabbedPointUnderTheMouse)
{
    CAD_SetCADStateVars(int(GS::gsPan), -1);
    const double minX = view().MinX, minY = view().MinY;
    const QPoint from = px(1000, 600);
    QTest::mousePress(vp(), Qt::LeftButton, {}, from);
    QTest::mouseMove(vp(), from + QPoint(50, 20));
    QTest::mouseRelease(vp(), Qt::LeftButton, {}, from + QPoint(50, 20));
    // The mouse goes 50 pixels right and 20 down, at 4 units each. The view moves against it: MinX
    // falls by 200, while MinY rises by 80 because world Y points up and pixel Y down.
    EXPECT_DOUBLE_EQ(view().MinX, minX - 50 * 4);
    EXPECT_DOUBLE_EQ(view().MinY, minY + 20 * 4);
    EXPECT_FALSE(CAD_Engine().PanActive);
    const QPoint grabbed = px(1000, 600);
    EXPECT_EQ(grabbed, from + QPoint(50, 20));
}

TEST_F(ViewWindow, AutoScrollNearTheEdges)
{
    EngineState &e = CAD_Engine();
    const double u = e.UnitsPerPixel;
    // The mouse Px pixels in from the right edge, Py in from the top; the band is 24 pixels.
    const struct {
        const char *Case;
        double Px, Py;
        int StepsX, StepsY;
    } cases[] = {
        {"inside", 200, 150, 0, 0},
        {"4 px into the band", 20, 150, 1, 0},
        {"14 px into the band", 10, 150, 15, 0},
        {"10 px above the top", 200, -10, 0, 35},
        {"far to the right", -400, 150, 36, 0},
    };
    // The cursor rests over the viewport while MouseWorld is set by hand. Scrolling looks at both,
    // so the rows with a point outside the view still scroll.
    cursor.At = vp()->mapToGlobal(vp()->rect().center());
    for (const auto &c : cases) {
        // A copy, as view() refers to the live rectangle that the scroll changes.
        const TCAD_Rect before = view();
        e.MouseWorld = {before.MaxX - c.Px * u, before.MaxY - c.Py * u};
        CAD_AutoScroll();
        // A step is 2 pixels. 10 pixels from the edge is 14 into the band, which gives 15 steps or
        // 30 pixels, 120 units at 4 units per pixel. Far outside, the count stops at 36.
        EXPECT_NEAR(view().MinX - before.MinX, 2 * u * c.StepsX, u / 2) << c.Case;
        EXPECT_NEAR(view().MinY - before.MinY, 2 * u * c.StepsY, u / 2) << c.Case;
    }
    const TCAD_Rect before = view();
    e.MouseWorld = {before.MinX + 2 * u, before.MinY + 2 * u};
    CAD_AutoScroll();
    EXPECT_NEAR(view().MinX - before.MinX, -2 * u * 23, u / 2) << "the left and bottom bands";
    EXPECT_NEAR(view().MinY - before.MinY, -2 * u * 23, u / 2);
    // The mouse away from the drawing with no button held: a tool is chosen, nothing is dragged.
    cursor.At = vp()->mapToGlobal(QPoint(-100, 10));
    const TCAD_Rect away = view();
    e.MouseWorld = {away.MinX - 100 * u, away.MaxY - 10 * u};
    CAD_AutoScroll();
    EXPECT_EQ(view(), away) << "the view stays while the mouse is over the tree";
    cursor.At = vp()->mapToGlobal(vp()->rect().center());
    // Holding the paint lock stands for a repaint in progress. The mouse is then put in the
    // corner, where it would otherwise scroll both ways.
    ASSERT_TRUE(CAD_TryLockPaint());
    const TCAD_Rect locked = view();
    e.MouseWorld = {locked.MaxX, locked.MaxY};
    CAD_AutoScroll();
    EXPECT_EQ(view(), locked) << "never inside a repaint";
    CAD_UnlockPaint();
}

TEST_F(ViewWindow, TheViewFollowsTheViewportSizeAndTheMouseIsPlacedForANewAction)
{
    // The host answers the viewport's size as the main window's does.
    host.Viewport += QSize(100, 60);
    page->resize(page->size() + QSize(100, 60));
    // Lets the resize events reach the viewport before its size is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(vp()->size(), host.Viewport);
    const double u = CAD_Engine().UnitsPerPixel;
    EXPECT_DOUBLE_EQ(view().MaxX - view().MinX, (vp()->width() - 1) * u);
    EXPECT_DOUBLE_EQ(view().MaxY - view().MinY, (vp()->height() - 1) * u);
    CAD_PlaceMouseInViewport();
    const TCAD_XYRec &m = CAD_Engine().MouseWorld;
    // The mouse goes to the middle of the width and an eighth of the height below the top, clear
    // of the edges that the last check asks about.
    EXPECT_DOUBLE_EQ(m.X, view().MinX + (view().MaxX - view().MinX) / 2);
    EXPECT_DOUBLE_EQ(m.Y, view().MaxY - (view().MaxY - view().MinY) / 8);
    EXPECT_TRUE(CAD_PointNearViewEdge({view().MinX + 1, m.Y}, 5));
    EXPECT_FALSE(CAD_PointNearViewEdge(m, 5));
}

} // namespace
} // namespace kv::test
