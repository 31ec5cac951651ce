// World/pixel transforms, colours, rotation, angles, the scroll bars and the paint lock.
#include "app/cad/engine/tests/EngineFixture.h"

#include <QScrollBar>

namespace kv::test {
namespace {

using Transforms = EngineFixture;

TEST_F(Transforms, WorldToScreenAndBack)
{
    EngineState &e = CAD_Engine();
    const int height = e.Bitmap.height();
    const QPoint origin = CAD_WorldToScreen({e.BitmapRect.MinX, e.BitmapRect.MinY});
    EXPECT_EQ(origin, QPoint(0, height));
    EXPECT_EQ(CAD_ScreenToWorldY(height), e.BitmapRect.MinY);
    EXPECT_EQ(CAD_ScreenToWorldX(0), e.BitmapRect.MinX);
    // Half a pixel goes away from zero.
    EXPECT_EQ(CAD_WorldToScreenX(e.BitmapRect.MinX + 2, 0), 1);
    EXPECT_EQ(CAD_WorldToScreenX(e.BitmapRect.MinX - 2, 0), -1);

    e.UnitsPerPixel = 0;
    EXPECT_EQ(CAD_WorldToScreen({123, 456}), QPoint(1, 1));

    e.UnitsPerPixel = 4;
    EXPECT_THROW(CAD_WorldToScreen({1e12, 0}), ECADException);
}

TEST_F(Transforms, SectionCornersMapToTheirPageCorners)
{
    EngineState &e = CAD_Engine();
    e.SectionRendering = true;
    e.RenderLeft = 100;
    e.RenderTop = 900;
    e.RenderRight = 1100;
    e.RenderBottom = 200;
    e.RenderScale = 50;
    e.RenderResolution = 600;
    e.RenderLandscape = true;
    EXPECT_EQ(CAD_WorldToScreen({1100, 900}), QPoint(0, 0));
    e.RenderLandscape = false;
    EXPECT_EQ(CAD_WorldToScreen({100, 900}), QPoint(0, 0));
    // 2.54 world units at 1:1 are one inch.
    e.RenderScale = 1;
    EXPECT_EQ(CAD_WorldToScreen({100 + 2.54, 900 - 5.08}), QPoint(600, 1200));
}

TEST_F(Transforms, NormalizeAngle)
{
    const struct {
        double In, Out;
    } cases[] = {{-180, 180}, {540.04, 180}, {-190, 170}, {180, 180}, {0.25, 0.2}, {0.75, 0.8}, {725.5, 5.5}, {-720, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(CAD_NormalizeAngle(c.In), c.Out) << c.In;
}

TEST_F(Transforms, RotatePointIsExactOnTheAxes)
{
    const struct {
        double X, Y, Angle, OutX, OutY;
    } cases[] = {{10, 0, 90, 0, 10}, {10, 0, 0, 10, 0}, {10, 0, 180, -10, 0}, {10, 0, 270, 0, -10}, {0, 10, 90, -10, 0},
                 {10, 0, 450, 0, 10}, {10, 0, -90, 0, -10}};
    for (const auto &c : cases) {
        double x = 1, y = 1;
        CAD_RotatePoint(x, y, 0, 0, c.X, c.Y, c.Angle);
        EXPECT_EQ(x, c.OutX) << c.X << "," << c.Y << " by " << c.Angle;
        EXPECT_EQ(y, c.OutY) << c.X << "," << c.Y << " by " << c.Angle;
    }
    double x = 0, y = 0;
    CAD_RotatePoint(x, y, 5, 5, 5, 5, 33);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
}

TEST_F(Transforms, LightenAndDarken)
{
    EXPECT_EQ(CAD_LightenColor(TColor(0x12345678), 100), TColor(0x12FFFFFF));
    EXPECT_EQ(CAD_LightenColor(TColor(0x00123456), 0), TColor(0x00123456));
    EXPECT_EQ(CAD_DarkenColor(TColor(0x00FFFFFF), 100), TColor(0));
    // Each component moves by its own share: 0xC0 + round(63 / 2) and 0xDC + round(35 / 2).
    EXPECT_EQ(CAD_LightenColor(0xC0DCC0, 50), TColor(0xE0EEE0));
    EXPECT_EQ(CAD_DarkenColor(0x0000FF, 15), TColor(0x0000D9));
}

TEST_F(Transforms, BackBufferAndViewAtStart)
{
    const struct {
        QSize Window, Buffer;
    } cases[] = {{{1000, 800}, {2500, 2500}}, {{1600, 1300}, {3200, 2600}}, {{200, 2000}, {2500, 4000}}};
    for (const auto &c : cases) {
        host.Window = c.Window;
        CAD_Initialize();
        EXPECT_EQ(CAD_Engine().Bitmap.size(), c.Buffer) << c.Window.width();
        EXPECT_EQ(CAD_Engine().Bitmap.format(), QImage::Format_RGB32);
    }
    host.Window = {1000, 800};
    CAD_Initialize();
    const EngineState &e = CAD_Engine();
    EXPECT_EQ(e.ViewRect, (TCAD_Rect{0, 0, 2396, 1596}));
    EXPECT_EQ(e.BitmapRect, (TCAD_Rect{-3800, -4200, 6200, 5800}));
    EXPECT_EQ(e.RepaintFlags, 0xF800u);
    EXPECT_EQ(e.ZoomPercent, 100);
    EXPECT_EQ(e.Selection.HitTolerance, 5);
    EXPECT_EQ(e.Digitizer.DrawingScale, 100);
    // The view's top edge shows at the viewport's top.
    EXPECT_EQ(e.BitmapPos, QPoint(-950, -1051));
}

TEST_F(Transforms, ScrollBarsWithoutADrawing)
{
    QScrollBar horiz(Qt::Horizontal), vert(Qt::Vertical);
    EngineState &e = CAD_Engine();
    e.HorizScrollBar = &horiz;
    e.VertScrollBar = &vert;
    CAD_Initialize();
    // w = 2396: the range is -1198 ... 6198; h = 1596: -798 ... 3798.
    EXPECT_EQ(horiz.pageStep(), 292); // 2156 of 7396
    EXPECT_EQ(horiz.value(), 162);    // the view's left edge, 1198 into the range
    EXPECT_EQ(vert.pageStep(), 312);  // 1436 of 4596
    EXPECT_EQ(vert.value(), 479);     // the view's top edge 1596, 2202 below the range's top
    EXPECT_EQ(horiz.maximum(), 1000);

    // A position of one thousandth shows as 0.
    e.ViewRect = {-1191, 0, -1191 + 2396, 1596};
    CAD_UpdateScrollBars();
    EXPECT_EQ(horiz.value(), 0);
    e.ViewRect = {-1184, 0, -1184 + 2396, 1596};
    CAD_UpdateScrollBars();
    EXPECT_EQ(horiz.value(), 2);
}

TEST_F(Transforms, GridDistanceFollowsTheUnitSystem)
{
    cad->SetGridDistance(12);
    cad->SetGuidelinesDistance(5);
    TCmInch &cmInch = *CAD_Engine().CmInch;
    EXPECT_EQ(cmInch.GridDistance(), 12);
    unitSystem = 1;
    EXPECT_DOUBLE_EQ(cmInch.GridDistance(), 30.48);
    EXPECT_DOUBLE_EQ(cmInch.GuidelinesDistance(), 12.7);
    EXPECT_EQ(cmInch.UnitIsImperial(), 1);
    unitSystem = 0;
    EXPECT_EQ(cmInch.GridDistance(), 12);
}

TEST_F(Transforms, RepaintFlagsAndOverlays)
{
    EngineState &e = CAD_Engine();
    e.RepaintFlags = 0;
    EXPECT_FALSE(CAD_RepaintFlagsSet(0));
    CAD_SetRepaintFlags(0x3);
    EXPECT_TRUE(CAD_RepaintFlagsSet(0x1));
    EXPECT_TRUE(CAD_RepaintFlagsSet(0x3));
    EXPECT_FALSE(CAD_RepaintFlagsSet(0x7));
    CAD_ClearRepaintFlags(0x1);
    EXPECT_EQ(e.RepaintFlags, 0x2u);

    CAD_ShowRubberBands();
    EXPECT_TRUE(CAD_RepaintFlagsSet(0x800000));
    e.Selection.RubberBandsShown = 1;
    CAD_HideRubberBands();
    EXPECT_FALSE(CAD_RepaintFlagsSet(0x800000));
    EXPECT_EQ(e.Selection.RubberBandsShown, 0);
}

TEST_F(Transforms, PaintLockRefusesEveryoneWhileTaken)
{
    ASSERT_TRUE(CAD_TryLockPaint());
    EXPECT_FALSE(CAD_TryLockPaint());
    CAD_UnlockPaint();
    EXPECT_TRUE(CAD_TryLockPaint());
    CAD_UnlockPaint();
}

TEST_F(Transforms, MovingPoint)
{
    TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    m.Left = 0;
    m.Right = 100;
    m.Bottom = 0;
    m.Top = 50;
    m.ScaleX = 2;
    m.ScaleY = 3;
    m.Kind = TCAD_msrActionType::msrStretch;
    const struct {
        int Handle;
        TCAD_XYRec Out;
    } cases[] = {{0, {60, 30}}, {2, {160, -70}}, {4, {80, 30}}, {7, {160, 10}}};
    for (const auto &c : cases) {
        m.Handle = c.Handle;
        EXPECT_EQ(CAD_TransformMovingPoint({80, 10}), c.Out) << c.Handle;
    }
    m.Kind = TCAD_msrActionType::msrMove;
    m.DX = 5;
    m.DY = -5;
    EXPECT_EQ(CAD_TransformMovingPoint({1, 1}), (TCAD_XYRec{6, -4}));
}

} // namespace
} // namespace kv::test
