// The measuring states click by click: fix point, calibration, calculated scale, level-graphics
// scale, ruler and scale by ruler, each returning to the state before it; the scale box; and the
// two clicks on one point, which measure nothing.
#include "app/cad/engine/tests/PageFixture.h"

#include "app/cad/engine/CADMeasure.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADStates.h"
#include "platform/ui/Ports.h"

#include <QLineEdit>

#include <cmath>

namespace kv::test {
namespace {

using MSR = TCAD_msrActionType;

// Answers the length question of scale by ruler with Answer (centimetres; 0: Cancel).
class TAskingHost : public TRecordingHost {
public:
    // The typed length does not come back through the result: it is handed to
    // CAD_StartRulerAction, so that must happen before true is returned. A cancelled question is
    // still noted in Asked.
    bool AskLevelGraphicsScale(double Metres) override
    {
        Asked.push_back(Metres);
        if (Answer <= 0)
            return false;
        CAD_StartRulerAction(Answer);
        return true;
    }
    std::vector<double> Asked;
    int Answer = 0;
};

// Hooks an answering host, a scripted prompt and a scale box of its own into the engine and starts
// from the select state. The tests expect that state back after the last click, since a measuring
// state returns to the one before it.
class Measure : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        asking.Viewport = host.Viewport;
        asking.Window = host.Window;
        CAD_SetHost(&asking);
        CAD_Engine().Host = &asking;
        SetPromptPort(&prompt);
        box = std::make_unique<QLineEdit>(QStringLiteral("1:100"));
        CAD_Engine().ScaleBox = box.get();
        CAD_State = {GS::gsSelect, TCAD_DrawStates::dsNone};
        // The floor shows, so that the repaints of the state changes keep its rooms marked.
        cad->SetShowLevelType(TLevelType::ltFloor);
        asking.Expanded.insert(items[0]->index());
        asking.Focused = items[0]->index();
        CAD_InstallObjectPainters();
    }
    void TearDown() override
    {
        // The engine and the prompt port hold plain pointers to members of this fixture, so they
        // are unhooked before the members go.
        SetPromptPort(nullptr);
        CAD_Engine().ScaleBox = nullptr;
        CAD_SetHost(&host);
        TFloorFixture::TearDown();
    }
    // Known is the length in centimetres that the two clicks stand for, 0 where the state has
    // none. Dropping the points of an earlier measurement makes the next click a first click.
    static void enter(GS State, int Known = 0)
    {
        CAD_SetCADStateVars(int(State), 0);
        CAD_StartRulerAction(Known);
        CAD_ClearFixPointFirstPoint();
        CAD_ClearCalibrationPoints();
    }
    // Sets the world position directly and skips the conversion from pixels, so the tests can
    // reckon with exact coordinates.
    static void click(double X, double Y)
    {
        CAD_Engine().MouseWorld = {X, Y};
        CAD_MeasuringClick();
    }
    TAskingHost asking;
    TScriptedPrompt prompt;
    std::unique_ptr<QLineEdit> box;
};

TEST_F(Measure, TheFixPointMovesByTheSecondClickAndTakesACalibrationAlong)
{
    enter(GS::gsSetFixPoint);
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    d.CalibrationAngle = 10;
    d.CalibrationFirst = {50, 60};
    // An offset already there is added to: first minus second click is (20, -30), so X goes from 5
    // to 25 and the calibration point from (50, 60) to (70, 30).
    d.FixPointOffsetX = 5;
    click(1000, 500);
    EXPECT_EQ(d.FixPointFirst, (TCAD_XYRec{1000, 500}));
    EXPECT_TRUE(CAD_RepaintFlagsSet(POP_Bit(TCAD_POPSItem::POP_DrawRefPoint))) << "the cross marks it";
    EXPECT_EQ(CAD_State.General, GS::gsSetFixPoint);
    click(980, 530);
    EXPECT_EQ(d.FixPointOffsetX, 25);
    EXPECT_EQ(d.FixPointOffsetY, -30);
    EXPECT_EQ(d.CalibrationFirst, (TCAD_XYRec{70, 30}));
    EXPECT_EQ(CAD_State.General, GS::gsSelect);
    // Without a calibration its point stays.
    enter(GS::gsSetFixPoint);
    d.CalibrationFirst = {50, 60};
    click(0, 0);
    click(10, 10);
    EXPECT_EQ(d.CalibrationFirst, (TCAD_XYRec{50, 60}));
    CAD_ResetFixPoint();
    EXPECT_EQ(d.FixPointOffsetX, 0);
    EXPECT_EQ(d.FixPointOffsetY, 0);
}

TEST_F(Measure, CalibrationIsTheDeviationFromTheNearestAxis)
{
    // 46° is nearer to 90° than to 0° and falls 44° short of it, which is written as 316; 200° is
    // 20° past 180° and gives 20.
    const std::pair<double, double> lines[] = {{100, 10}, {350, 350}, {46, 316}, {30, 30}, {200, 20}, {250, 340}};
    for (const auto &[angle, expected] : lines) {
        enter(GS::gsSetCalibration);
        click(100, 100);
        const double r = angle * M_PI / 180;
        click(100 + 1000 * std::cos(r), 100 + 1000 * std::sin(r));
        // The angle is worked back from points made with cosine and sine, so it is compared within
        // a tolerance, unlike the exact edges below.
        EXPECT_NEAR(CAD_Engine().Digitizer.CalibrationAngle, expected, 1e-6) << angle;
        EXPECT_EQ(CAD_State.General, GS::gsSelect);
    }
    // Halfway between two axes the lower axis counts, so 45 stays 45. Right on an axis the result
    // is 360 and not 0, which is what CAD_ResetCalibrate leaves.
    const std::pair<double, double> edges[] = {{45, 45}, {90, 360}, {135, 45}, {180, 360}, {225, 45}, {270, 360}, {315, 45}, {316, 316}};
    for (const auto &[a, expected] : edges)
        EXPECT_EQ(CAD_CalibrationAngleOf(a), expected) << a;
    CAD_ResetCalibrate();
    EXPECT_EQ(CAD_Engine().Digitizer.CalibrationAngle, 0);
}

TEST_F(Measure, CalculatedScaleInRangeOnly)
{
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    struct TCase {
        double Measured;
        int Scale;
        bool Refused;
    };
    // 500 cm measured as 400 at 1:100 give 100 * 500 / 400 = 125. Measured as 2100 they give about
    // 24, below the limit of 25, and are refused. A length of 0 gives no scale, so the old one
    // stays without a message.
    for (const TCase &c : {TCase{400, 125, false}, {2100, 100, true}, {0, 100, false}}) {
        // The result is worked out from the current scale, so each row starts at 100 again and not
        // from the 125 of the first.
        CAD_SetScale(100);
        prompt.Shown.clear();
        enter(GS::gsCalcScale, 500);
        click(300, 300);
        click(300 + c.Measured, 300);
        EXPECT_EQ(d.DrawingScale, c.Scale) << c.Measured;
        EXPECT_EQ(box->text(), QStringLiteral("1:%1").arg(c.Scale)) << c.Measured;
        EXPECT_EQ(CAD_State.General, GS::gsSelect) << c.Measured << ": the state is left all the same";
        ASSERT_EQ(prompt.Shown.size(), c.Refused ? 1 : 0) << c.Measured;
        if (c.Refused) {
            EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error in scale"));
            EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Scale must be between 1:25 and 1:5000"));
        }
    }
}

TEST_F(Measure, SetScaleShowsItInTheBox)
{
    const int focused = asking.TreeFocused;
    CAD_SetScale(250);
    EXPECT_EQ(box->text(), QStringLiteral("1:250"));
    EXPECT_DOUBLE_EQ(CAD_Engine().Digitizer.ScaleFactor, 0.5);
    EXPECT_EQ(asking.TreeFocused, focused + 1);
}

TEST_F(Measure, TheRulerEndsOnAClickOnItsLastPoint)
{
    // Through the mouse dispatch: two presses on one pixel.
    enter(GS::gsUseRuler);
    CAD_BitmapMouseDown(TCAD_MouseButton::mbLeft, 0, 300, 300);
    EXPECT_EQ(CAD_Engine().Ruler.Points.Count, 1);
    CAD_BitmapMouseMove(0, 400, 300);
    CAD_BitmapMouseDown(TCAD_MouseButton::mbLeft, 0, 400, 300);
    EXPECT_EQ(CAD_Engine().Ruler.Points.Count, 2);
    EXPECT_EQ(CAD_State.General, GS::gsUseRuler);
    CAD_BitmapMouseDown(TCAD_MouseButton::mbLeft, 0, 400, 300);
    EXPECT_EQ(CAD_State.General, GS::gsSelect) << "a click on the last point ends the ruler";

    // With Shift the point placed is the horizontal end.
    enter(GS::gsUseRuler);
    click(0, 0);
    CAD_Engine().MouseShift = CAD_ssShift;
    click(500, 40);
    EXPECT_EQ(CAD_Engine().Ruler.Points.Points[1].Pt, (TCAD_XYRec{500, 0}));
}

TEST_F(Measure, LevelGraphicsScaleToAKnownLength)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 800)});
    TLevelGraphics *symbol = addGraphic(r1, TLevelGraphicsType::lgtSymbol, 100, 100);
    CAD_Engine().MarkedList = {{r1, TCAD_ObjType::otSymbols, 0, 0, 0, false}};
    struct TCase {
        double Measured;
        double Scale;
    };
    // The factor multiplies the scale the symbol has, so the order of the rows matters: 200 / 100
    // doubles it to 2, a length of 0 leaves the 2, and 200 / 400 halves that to 1.
    for (const TCase &c : {TCase{100, 2}, {0, 2}, {400, 1}}) {
        enter(GS::gsCalcLevelGraphicsScale, 200);
        click(10, 10);
        click(10, 10 + c.Measured);
        EXPECT_DOUBLE_EQ(symbol->GetScaleX(), c.Scale) << c.Measured;
        EXPECT_DOUBLE_EQ(symbol->GetScaleY(), c.Scale) << c.Measured;
        EXPECT_EQ(CAD_State.General, GS::gsSelect);
    }
    // Two marked items: nothing scales.
    CAD_Engine().MarkedList.push_back({r1, TCAD_ObjType::otWalls, 0, 0, 0, false});
    enter(GS::gsCalcLevelGraphicsScale, 200);
    click(0, 0);
    click(0, 50);
    // With one item marked the factor would have been 200 / 50 = 4.
    EXPECT_DOUBLE_EQ(symbol->GetScaleX(), 1);
}

TEST_F(Measure, ScaleByRulerStretchesByTheTypedLength)
{
    EngineState &e = CAD_Engine();
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 800)});
    CAD_Mark({r1, TCAD_ObjType::otWalls, 0, 8, 0, false});
    // Cancelled: the marked items stay as they are.
    enter(GS::gsScaleByRuler);
    click(0, 0);
    click(200, 0);
    // The ruler measures in centimetres and the question is asked in metres: 200 becomes 2.0.
    ASSERT_EQ(asking.Asked, (std::vector<double>{2.0}));
    EXPECT_EQ(e.MovingObjects.Kind, MSR::msrNone);
    EXPECT_EQ(CAD_State.General, GS::gsSelect);
    // Answered with 300 cm: stretched by 1.5 about the bottom-left corner.
    asking.Answer = 300;
    enter(GS::gsScaleByRuler);
    click(0, 0);
    click(0, 200);
    EXPECT_EQ(e.MovingObjects.Kind, MSR::msrStretch);
    // 300 typed over 200 measured gives 1.5. The same factor goes to both directions although the
    // clicks were vertical.
    EXPECT_DOUBLE_EQ(e.MovingObjects.ScaleX, 1.5);
    EXPECT_DOUBLE_EQ(e.MovingObjects.ScaleY, 1.5);
    EXPECT_EQ(e.HitHandle, 3);
    EXPECT_EQ(CAD_TransformMovingPoint({1000, 800}), (TCAD_XYRec{1500, 1200}));
    EXPECT_EQ(CAD_TransformMovingPoint({0, 0}), (TCAD_XYRec{0, 0}));
    // Two clicks on one point ask nothing and stretch nothing.
    e.MovingObjects = {};
    asking.Asked.clear();
    // Answer is still 300 here, so a question asked by mistake would start a stretch.
    enter(GS::gsScaleByRuler);
    click(40, 40);
    click(40, 40);
    EXPECT_TRUE(asking.Asked.empty());
    EXPECT_EQ(e.MovingObjects.Kind, MSR::msrNone);
    EXPECT_EQ(CAD_State.General, GS::gsSelect);
}

// On the shown page, through mouse events on its viewport.
class MeasurePage : public TPageFixture {
protected:
    void SetUp() override
    {
        TPageFixture::SetUp();
        CAD_InstallOverlayPainters();
    }
    QRgb pixel(double X, double Y) const { return pixelAt(X, Y) & 0xFFFFFF; }
    // A pixel within one of the point's differs from Background.
    bool inkNear(double X, double Y, QRgb Background) const
    {
        // The line is thin and the conversion to pixels rounds, so the eight neighbours are looked
        // at as well.
        const QPoint p = CAD_WorldToScreen({X, Y});
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((CAD_Engine().Bitmap.pixel(p + QPoint(dx, dy)) & 0xFFFFFF) != Background)
                    return true;
        return false;
    }
};

TEST_F(MeasurePage, TheRulerFollowsTheMouseAndEndsOnItsLastPoint)
{
    addRoom("R1", {room(0, 0, 1000, 800)});
    show();
    CAD_SetCADStateVars(int(GS::gsUseRuler), 0);
    CAD_StartRulerAction(0);
    click(200, 200);
    QTest::mouseMove(viewport(), at(800, 200));
    // Taken at a spot inside the room that neither ruler segment touches, so a difference
    // elsewhere is the ruler's own ink.
    const QRgb background = pixel(350, 650);
    EXPECT_TRUE(inkNear(500, 200, background)) << "the open segment follows the mouse";
    EXPECT_FALSE(inkNear(500, 400, background));
    click(800, 200);
    QTest::mouseMove(viewport(), at(600, 700));
    EXPECT_TRUE(inkNear(500, 200, background)) << "the first segment stays";
    EXPECT_TRUE(inkNear(700, 450, background)) << "the next one follows";
    EXPECT_FALSE(inkNear(800, 400, background)) << "and leaves its old place";
    // Counts the placed points; the open end under the mouse is not among them.
    EXPECT_EQ(CAD_Engine().Ruler.Points.Count, 2);
    saveProbe("overlay_ruler_page");
    click(600, 700);
    click(600, 700);
    EXPECT_EQ(CAD_State.General, GS::gsSelect);
    EXPECT_EQ(CAD_Engine().Ruler.Points.Count, 4) << "the last click repeats the last point";
}

TEST_F(MeasurePage, TheScaleBoxBesideTheZoomBoxShowsTheScale)
{
    // Found by its object name on the page itself: nothing in the test connects the box, so the
    // new text shows that the page has handed it to the engine.
    QLineEdit *box = page->findChild<QLineEdit *>(QStringLiteral("edScale"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->text(), QStringLiteral("1:100"));
    CAD_SetScale(250);
    EXPECT_EQ(box->text(), QStringLiteral("1:250"));
    EXPECT_DOUBLE_EQ(CAD_Engine().Digitizer.ScaleFactor, 0.5);
}

} // namespace
} // namespace kv::test
