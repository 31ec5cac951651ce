/*
 * Checks the drawing geometry on small figures whose results can be worked out by hand. Most tests
 * build point tables with pt and table, some through rectangle, pass them to one function and
 * compare the table or the output arguments that the function changed. The expected values fix the
 * scale: areas are coordinate units squared divided by 10 000, lengths are units divided by 100.
 * Arc tests share one half circle of radius 100 around the origin, so that each expected point can
 * be stated as an angle.
 */
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/tests/CADPoints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

using PT = TCAD_PointType;

using test::pt;
using test::table;

// Four corners counter-clockwise from the lower left when x0 < x1 and y0 < y1. The first corner is
// not repeated at the end; the area and length functions close the outline themselves.
TCAD_BasePtInfoTblRec rectangle(double x0, double y0, double x1, double y1, PT start = PT::ptPlusWallStart)
{
    return table({pt(x0, y0, start), pt(x1, y0), pt(x1, y1), pt(x0, y1)});
}

// Values beyond the integer range stop at its limit and NaN becomes 0, so no input reaches an
// undefined conversion from double to integer.
TEST(CADFunc, NormRoundRoundsHalfAwayFromZeroAndSaturates)
{
    EXPECT_EQ(NormRound(0.49), 0);
    EXPECT_EQ(NormRound(0.5), 1);
    EXPECT_EQ(NormRound(-0.5), -1);
    EXPECT_EQ(NormRound(2.5), 3);
    EXPECT_EQ(NormRound(-2.5), -3);
    EXPECT_EQ(NormRound(1e9 + 0.5), 1000000001);
    EXPECT_EQ(NormRound(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NormRound(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NormRound(std::nan("")), 0);
    EXPECT_EQ(NormRound32(1e12), std::numeric_limits<std::int32_t>::max());
}

TEST(CADFunc, AreasAndLengthsOfARoomWithASubtractedSquare)
{
    // 1000 x 500 is 500 000 square units, which gives 50; the perimeter of 3000 units gives 30,
    // closing edge included.
    TCAD_BasePtInfoTblRec outline = rectangle(0, 0, 1000, 500);
    EXPECT_DOUBLE_EQ(CalcArea(outline), 50);
    EXPECT_DOUBLE_EQ(CalcLength(outline), 30);
    // The 100 x 100 square takes 1 from the net area (50 - 1 = 49), but its edge of 400 units is
    // added to the circumference: 30 + 4 = 34.
    TCAD_WallsRecTbl minus{rectangle(100, 100, 200, 200, PT::ptMinusWallStart)};
    double brutto = 0, netto = 0, circumference = 0;
    CalcObjectArea(outline, minus, brutto, netto, circumference, TCAD_QualityType::qlDraft);
    EXPECT_DOUBLE_EQ(brutto, 50);
    EXPECT_DOUBLE_EQ(netto, 49);
    EXPECT_DOUBLE_EQ(circumference, 34);
    EXPECT_EQ(CalcArea(TCAD_BasePtInfoTblRec()), 0);
    EXPECT_EQ(CalcLength(TCAD_BasePtInfoTblRec()), 0);
}

TEST(CADFunc, AnglesOfTheEightDirections)
{
    // The last case has no direction at all, since both points coincide; the function answers 180
    // for it.
    const struct {
        double x, y, angle;
    } cases[] = {{10, 0, 0}, {0, 10, 90}, {-10, 0, 180}, {0, -10, 270}, {10, 10, 45}, {-10, 10, 135},
                 {-10, -10, 225}, {10, -10, 315}, {0, 0, 180}};
    for (const auto &c : cases)
        EXPECT_NEAR(CalcAngle(0, 0, c.x, c.y), c.angle, 1e-9) << c.x << "," << c.y;
    // Mirroring is 180 minus the angle, brought back into the circle: 270 gives -90, which is 270
    // again. An angle above 360 is not wrapped first: 361 gives 0, where wrapping would give 179.
    EXPECT_EQ(MirrorAngleInYAxis(0), 180);
    EXPECT_EQ(MirrorAngleInYAxis(90), 90);
    EXPECT_EQ(MirrorAngleInYAxis(270), 270);
    EXPECT_EQ(MirrorAngleInYAxis(361), 0);
}

TEST(CADFunc, HalfCircleExpandsOnTheThreeDegreeGridAndKeepsItsMiddlePoint)
{
    // The arc runs from 0 over 90 to 180 degrees. Generated points lie at 1.5, 4.5 up to 178.5,
    // which makes 60; with start, middle and end the table holds 63.
    TCAD_BasePtInfoTblRec t = table({pt(100, 0, PT::ptPlusWallStart), pt(0, 100), pt(-100, 0, PT::pt3PtArcEnd)});
    TCAD_CADObjectsRec drawing;
    drawing.Objects.resize(1);
    drawing.Count = 1;
    CAD_ExpandWalls(t, true, drawing, 0);
    ASSERT_EQ(t.Count, 63);
    ASSERT_EQ(t.Points.size(), 63u);
    EXPECT_EQ(t.Points.front().Pt, (TCAD_XYRec{100, 0}));
    EXPECT_EQ(t.Points.back().Pt, (TCAD_XYRec{-100, 0}));
    EXPECT_EQ(t.Points.back().PointType, PT::pt3PtArcEnd);
    int generated = 0;
    // The first and last entries are left out because they are the real end points; of the rest,
    // only the middle point has a type other than ptExp.
    for (std::size_t i = 1; i + 1 < t.Points.size(); ++i) {
        const TCAD_PtInfoRec &p = t.Points[i];
        if (p.PointType != PT::ptExp) {
            // The real middle point sits between the directions 88.5 and 91.5.
            EXPECT_EQ(p.Pt, (TCAD_XYRec{0, 100}));
            EXPECT_NEAR(CalcAngle(0, 0, t.Points[i - 1].Pt.X, t.Points[i - 1].Pt.Y), 88.5, 1e-6);
            EXPECT_NEAR(CalcAngle(0, 0, t.Points[i + 1].Pt.X, t.Points[i + 1].Pt.Y), 91.5, 1e-6);
            continue;
        }
        // The index comes from the count of generated points and not from i, because the real
        // middle point takes a place in the table without taking a step on the grid.
        EXPECT_NEAR(CalcAngle(0, 0, p.Pt.X, p.Pt.Y), 1.5 + 3 * generated, 1e-6);
        EXPECT_NEAR(std::hypot(p.Pt.X, p.Pt.Y), 100, 1e-9);
        ++generated;
    }
    EXPECT_EQ(generated, 60);
    // The extents come from the generated points: the highest ones, at 88.5 and 91.5 degrees,
    // reach about 99.97, not the 100 of the middle point.
    EXPECT_NEAR(drawing.Objects[0].MaxY, 100 * std::sin(88.5 * 3.14159265358979323846 / 180), 1e-9);

    // Collapsing and expanding again gives the same points.
    TCAD_BasePtInfoTblRec again = t;
    // Collapsing removes the generated points and leaves start, middle and end, which is all that
    // a new expansion needs.
    CAD_CollapsWalls(again);
    EXPECT_EQ(again.Count, 3);
    CAD_ExpandWalls(again, false, drawing, 0);
    ASSERT_EQ(again.Count, t.Count);
    for (int i = 0; i < t.Count; ++i)
        EXPECT_EQ(again.Points[i].Pt, t.Points[i].Pt);
}

TEST(CADFunc, ClockwiseAndDegenerateArcs)
{
    TCAD_CADObjectsRec drawing;
    // The same half circle drawn the other way round runs clockwise through 90 degrees.
    TCAD_BasePtInfoTblRec cw = table({pt(-100, 0, PT::ptPlusWallStart), pt(0, 100), pt(100, 0, PT::pt3PtArcEnd)});
    CAD_ExpandWalls(cw, false, drawing, -1);
    ASSERT_EQ(cw.Count, 63);
    EXPECT_NEAR(CalcAngle(0, 0, cw.Points[1].Pt.X, cw.Points[1].Pt.Y), 178.5, 1e-6);
    // Index 31 follows the start and the 30 generated points from 178.5 down to 91.5.
    EXPECT_EQ(cw.Points[31].Pt, (TCAD_XYRec{0, 100}));

    // Three points on one line have no circle through them, so nothing is generated and the arc
    // end keeps its type.
    TCAD_BasePtInfoTblRec collinear = table({pt(0, 0, PT::ptPlusWallStart), pt(50, 0), pt(100, 0, PT::pt3PtArcEnd)});
    CAD_ExpandWalls(collinear, false, drawing, -1);
    ASSERT_EQ(collinear.Count, 3);
    EXPECT_EQ(collinear.Points[1].Pt, (TCAD_XYRec{50, 0}));
    EXPECT_EQ(collinear.Points[2].PointType, PT::pt3PtArcEnd);
}

TEST(CADFunc, DuplicateMerge)
{
    TCAD_BasePtInfoTblRec a = table({pt(0, 0, PT::ptPlusWallStart), pt(0.3, 0), pt(100, 0)});
    CAD_CheckWallsForDoublePts(a);
    EXPECT_EQ(a.Count, 2);

    // The last two points are as close as the merged pair above, but an arc end is kept: without
    // it the arc would lack one of its three points.
    TCAD_BasePtInfoTblRec b = table({pt(0, 0, PT::ptPlusWallStart), pt(100, 0), pt(100.3, 0, PT::pt3PtArcEnd)});
    CAD_CheckWallsForDoublePts(b);
    EXPECT_EQ(b.Count, 3);

    // A closing point on top of the first one is dropped.
    TCAD_BasePtInfoTblRec c = table({pt(0, 0, PT::ptPlusWallStart), pt(100, 0), pt(100, 100), pt(0.2, 0.2)});
    CAD_CheckWallsForDoublePts(c);
    EXPECT_EQ(c.Count, 3);

    // A lone point is not its own duplicate.
    TCAD_BasePtInfoTblRec single = table({pt(5, 5, PT::ptPlusWallStart)}, 7);
    CAD_CheckWallsForDoublePts(single);
    EXPECT_EQ(single.Count, 1);
    EXPECT_EQ(single.Layer, 7);
}

TEST(CADFunc, LinesCirclesPlacementAndViewport)
{
    TCAD_LineEquatType line, normal;
    // A vertical line has no slope, so Epsilon and -Epsilon mark it and XPos carries its x. The
    // normal passes through the middle of the two points, here (0, 5).
    CalcLineEquat({0, 0}, {0, 10}, line, true, normal);
    EXPECT_EQ(line.Slope, Epsilon);
    EXPECT_EQ(line.Offset, -Epsilon);
    EXPECT_EQ(line.XPos, 0);
    EXPECT_EQ(normal.Slope, 0);
    EXPECT_EQ(normal.Offset, 5);
    // The middle is (5, 5) and the slope -1, so the offset is 5 + 5 = 10.
    CalcLineEquat({0, 0}, {10, 10}, line, true, normal);
    EXPECT_EQ(line.Slope, 1);
    EXPECT_EQ(normal.Slope, -1);
    EXPECT_EQ(normal.Offset, 10);

    TCAD_XYRec cross;
    bool ok = false;
    CalcLineCross(TCAD_LineEquatType{1, 0, Epsilon}, TCAD_LineEquatType{-1, 10, Epsilon}, cross, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cross, (TCAD_XYRec{5, 5}));
    // Parallel lines report failure through ok; cross must not be used then.
    CalcLineCross(TCAD_LineEquatType{1, 0, Epsilon}, TCAD_LineEquatType{1, 3, Epsilon}, cross, ok);
    EXPECT_FALSE(ok);

    TCAD_XYRec center;
    EXPECT_TRUE(CalcCircleCenterPt({100, 0}, {0, 100}, {-100, 0}, center));
    EXPECT_NEAR(center.X, 0, 1e-9);
    EXPECT_NEAR(center.Y, 0, 1e-9);
    EXPECT_FALSE(CalcCircleCenterPt({0, 0}, {0, 5}, {0, 10}, center));
    // A rise of 1 over half a chord of 1e7 means a radius of about 5e13, which is refused just
    // like three points on one line.
    EXPECT_FALSE(CalcCircleCenterPt({0, 0}, {1e7, 1}, {2e7, 0}, center)); // centre out of reach

    // Margins count inwards from the chosen edge: 500 - 5 = 495 from the top. A centred direction
    // ignores its margin, so the next case has x = 500 and not 510.
    EXPECT_EQ(CAD_GetTextOrigin(rectangle(0, 0, 1000, 500), TCAD_Placement::plTopLeft, 10, 5), (TCAD_XYRec{10, 495}));
    EXPECT_EQ(CAD_GetTextOrigin(rectangle(0, 0, 1000, 500), TCAD_Placement::plBottomCenter, 10, 5),
              (TCAD_XYRec{500, 5}));
    EXPECT_EQ(CAD_GetTextOrigin(TCAD_BasePtInfoTblRec(), TCAD_Placement::plCenterCenter, 0, 0), (TCAD_XYRec{0, 0}));
    EXPECT_EQ(CAD_GetTextOrigin(rectangle(0, 0, 10, 10), TCAD_Placement::plNoAlignment, 3, 3), (TCAD_XYRec{0, 0}));

    // Overlapping the view is enough; an object need not lie inside it. The second box starts one
    // unit beyond the right edge.
    const TCAD_MinMaxActPosRec view{0, 0, 100, 100};
    EXPECT_TRUE(CADObjectInViewport({50, 50}, {150, 150}, view));
    EXPECT_FALSE(CADObjectInViewport({101, 0}, {200, 10}, view));
}

TEST(CADFunc, ReinitializeRecomputesExtentsAndTextBoxes)
{
    auto drawing = InitializeCADPtr();
    EXPECT_EQ(drawing->MinX, CAD_UnsetMin);
    EXPECT_EQ(drawing->MaxY, CAD_UnsetMax);
    drawing->Objects.resize(1);
    drawing->Count = 1;
    TCAD_CADObjectRec &o = drawing->Objects[0];
    o.Walls = rectangle(0, 0, 100, 50);
    o.MinusWalls.push_back(rectangle(-500, -500, -400, -400)); // not counted
    // Text positions run downwards from the anchor, so y is 20 - 100 = -80. This becomes the lower
    // extent, although the text box itself reaches down to -100.
    o.Texts.Anchor.Pt = {10, 20};
    TCAD_TxtRec text;
    text.Pos.Pt = {5, 100};
    o.Texts.Texts.push_back(text);
    o.Texts.Count = 1;
    CAD_ReinitializeCADPtr(drawing.get());
    CAD_ReinitializeCADPtr(nullptr);
    EXPECT_EQ(o.MinX, 0);
    EXPECT_EQ(o.MinY, -80);
    EXPECT_EQ(o.MaxX, 100);
    EXPECT_EQ(drawing->MinY, -80);
    const TCAD_DisplayRec &d = o.Texts.Texts[0].Display;
    // 0.12 stands for 1200 square units, a box of 60 x 20 in the scale used for areas.
    EXPECT_DOUBLE_EQ(d.DisplayArea, 0.12);
    EXPECT_EQ(d.DisplayPos, (TCAD_XYRec{20, -80}));
    ASSERT_EQ(d.Outline.Count, 4);
    EXPECT_EQ(d.Outline.Points[2].Pt, (TCAD_XYRec{75, -100}));
}

} // namespace
} // namespace kv
