// Placing the mouse point into the table being drawn: the angle snap with Shift (and Ctrl), arc
// ends with Ctrl, the dragged corner found again after the arcs are expanded anew, and the status
// values and temporary corners refreshed from the table.
#include "app/cad/engine/tests/EngineFixture.h"

#include "app/cad/engine/CADPointTables.h"
#include "domain/drawings/CADFunc.h"

#include <cmath>

namespace kv::test {
namespace {

// Cases fill the mouse fields of the shared engine state, let the engine place or snap a point in
// a local table, then check the table and what the engine wrote back. `HitPoint` chooses between
// dragging an existing point and inserting a new one, and `InsertAt` is the index of the point
// before it. Both are updated by the call, because expanding arcs shifts the indices. Key bits
// stay set until the next assignment, so a case sets them before each step that depends on them.
constexpr std::uint8_t kShift = 1, kCtrl = 4;
using PT = TCAD_PointType;

double angleOf(const TCAD_BasePtInfoTblRec &T, int From, int To)
{
    const TCAD_XYRec &a = T.Points[std::size_t(From)].Pt, &b = T.Points[std::size_t(To)].Pt;
    return CalcAngle(a.X, a.Y, b.X, b.Y);
}

class PointTables : public EngineFixture {
protected:
    // Places a new point after the last one at the mouse position with the keys given.
    void placeAtEnd(TCAD_BasePtInfoTblRec &T, TCAD_XYRec Mouse, std::uint8_t Keys, PT Type = PT::ptPlusWall)
    {
        EngineState &e = CAD_Engine();
        e.HitPoint = -1;
        e.InsertAt = T.Count - 1;
        e.MouseWorld = Mouse;
        e.MouseShift = Keys;
        CAD_SetMousePointInObject(T, Type);
    }
};

TEST_F(PointTables, ShiftTurnsTheSecondPointToFiveDegreesAndCtrlToOne)
{
    // With Shift the change from 5 to 10 comes between 6.9 and 7.0, not at the middle of 7.5.
    // 357.6 goes up to the full turn and counts as 0.
    const struct {
        double Degrees;
        std::uint8_t Keys;
        double Snapped;
    } cases[] = {{6.9, kShift, 5}, {7.0, kShift, 10}, {7.4, kShift | kCtrl, 7}, {6.9, 0, 6.9}, {357.6, kShift, 0}};
    for (const auto &c : cases) {
        TCAD_BasePtInfoTblRec t = PointTable({{100, 100}});
        const double rad = c.Degrees * M_PI / 180;
        placeAtEnd(t, {100 + 1000 * std::cos(rad), 100 + 1000 * std::sin(rad)}, c.Keys);
        ASSERT_EQ(t.Count, 2);
        // An angle a hair under 360 would fail against 0. Adding 0.5 before the modulo and taking
        // it off again turns 359.9999 into -0.0001, which is near enough.
        EXPECT_NEAR(std::fmod(angleOf(t, 0, 1) + 0.5, 360) - 0.5, c.Snapped, 1e-9) << c.Degrees;
        EXPECT_NEAR(std::hypot(t.Points[1].Pt.X - 100, t.Points[1].Pt.Y - 100), 1000, 1e-9);
        EXPECT_EQ(t.Points[1].PointType, PT::ptPlusWall);
        // The point the rubber band inserted goes again.
        CAD_RemoveInsertedPoint(t);
        EXPECT_EQ(t.Count, 1);
        // Removal lowers `Count` but keeps the slot, so `Count` and not the vector's size tells
        // how many points are valid.
        EXPECT_EQ(t.Points.size(), 2u);
    }
}

TEST_F(PointTables, AnOpenLineSnapsItsFirstSegmentAbsolutelyAClosedOutlineAgainstItsClosingOne)
{
    const double w = CalcAngle(0, 0, 1000, 120);
    ASSERT_NEAR(w, 6.84, 0.01);
    CAD_Engine().MouseShift = kShift;
    TCAD_BasePtInfoTblRec line = PointTable({{0, 0}, {1000, 120}, {2000, 0}}, PT::ptLineStart);
    // The index is the end point of the segment to turn. An open line has no segment before the
    // first one, so 6.84 itself snaps to 5.
    EXPECT_TRUE(CAD_SnapSegmentAngle(line, 1));
    EXPECT_NEAR(angleOf(line, 0, 1), 5, 1e-9);
    TCAD_BasePtInfoTblRec outline = PointTable({{0, 0}, {1000, 120}, {1000, 1000}, {100, 1000}});
    // The closing segment runs from the last point to the first at about 264.29 degrees. Adding
    // the snapped turn of 105 gives 369.29, hence the 360 taken off below for 9.29.
    const double closing = CalcAngle(100, 1000, 0, 0);
    EXPECT_TRUE(CAD_SnapSegmentAngle(outline, 1));
    // The turn from the closing segment, 102.55 degrees, becomes 105.
    EXPECT_NEAR(angleOf(outline, 0, 1), closing + 105 - 360, 1e-9);
    // The result tells whether the point was moved. The turn is already a multiple of five here,
    // so nothing changes.
    EXPECT_FALSE(CAD_SnapSegmentAngle(outline, 1)) << "a snapped point stays";
    CAD_Engine().MouseShift = 0;
    EXPECT_FALSE(CAD_SnapSegmentAngle(line, 2));
}

TEST_F(PointTables, CtrlMakesAnArcEndAndTheDraggedPointIsFoundAfterReexpansion)
{
    TCAD_BasePtInfoTblRec t = PointTable({{0, 0}, {1000, 0}});
    placeAtEnd(t, {1000, 1000}, kCtrl);
    // The arc from (0, 0) through (1000, 0) to (1000, 1000) is expanded behind the start.
    ASSERT_GT(t.Count, 3);
    EXPECT_EQ(t.Points[std::size_t(t.Count - 1)].PointType, PT::pt3PtArcEnd);
    EXPECT_EQ(t.Points[std::size_t(t.Count - 1)].Pt, (TCAD_XYRec{1000, 1000}));
    EXPECT_EQ(CAD_Engine().InsertAt, t.Count - 2);
    int expanded = 0;
    for (int i = 0; i < t.Count; ++i)
        expanded += t.Points[std::size_t(i)].PointType == PT::ptExp ? 1 : 0;
    EXPECT_GT(expanded, 10);
    // The mark on the placed point is cleared by the time the call returns, the expanded points
    // included.
    for (const TCAD_PtInfoRec &p : t.Points)
        EXPECT_EQ(p.Flag, 0);

    // Dragging the arc's middle point: it keeps being found while the expansion moves it.
    int middle = -1;
    for (int i = 0; i < t.Count; ++i)
        if (t.Points[std::size_t(i)].Pt == TCAD_XYRec{1000, 0})
            middle = i;
    ASSERT_GT(middle, 0);
    EngineState &e = CAD_Engine();
    for (TCAD_XYRec to : {TCAD_XYRec{700, -400}, TCAD_XYRec{1200, 100}}) {
        // A valid index makes the call drag that point. It comes back as the point's index after
        // the new expansion, and the next round has to start from that one.
        e.HitPoint = middle;
        e.MouseWorld = to;
        e.MouseShift = 0;
        CAD_SetMousePointInObject(t, PT::ptPlusWall);
        ASSERT_GE(e.HitPoint, 0);
        EXPECT_EQ(t.Points[std::size_t(e.HitPoint)].Pt, to);
        EXPECT_EQ(t.Points[std::size_t(e.HitPoint)].PointType, PT::ptPlusWall);
        EXPECT_EQ(e.InsertAt, e.HitPoint - 1);
        middle = e.HitPoint;
    }
    EXPECT_NE(middle, 1) << "the expansion put generated points before the middle one";
}

TEST_F(PointTables, StatusValuesAndTemporaryCorners)
{
    TCAD_BasePtInfoTblRec t = PointTable({{0, 0}, {400, 0}, {400, 300}});
    placeAtEnd(t, {0, 300}, 0);
    const TCAD_DrawingInfoRec &info = CAD_Engine().DrawingInfo;
    // World units are hundredths of the units shown: 400 by 300 gives 12 for the area, and the
    // last segment of 400 gives a length of 4.
    EXPECT_EQ(QString::number(info.ObjectArea, 'f', 2), QStringLiteral("12.00"));
    EXPECT_DOUBLE_EQ(info.SegmentLength, 4);
    const TCAD_TmpPtCornersRec &corners = CAD_Engine().TmpCorners;
    ASSERT_EQ(corners.Corners.size(), 4u);
    EXPECT_EQ(corners.Pixels[1], CAD_WorldToScreen({400, 0}));
    EXPECT_EQ(corners.Corners[3].Point.Flag, 1) << "the copy keeps the placed point's mark";
    EXPECT_EQ(corners.Corners[0].WorldForwardAngle, 0);
    // The first segment seen from its other end, 0 + 180. The direction from this corner to the
    // last one would be 90.
    EXPECT_EQ(corners.Corners[0].WorldBackwardAngle, 180);
    EXPECT_EQ(corners.Corners[3].WorldForwardAngle, 270) << "the last corner leads back to the first";
    EXPECT_DOUBLE_EQ(CAD_TmpPointDistance(corners.Corners[0], corners.Corners[2]), 5);

    TCAD_BasePtInfoTblRec line = PointTable({{100, 100}}, PT::ptLineStart);
    placeAtEnd(line, {400, 500}, 0, PT::ptLine);
    // Width and height stay in world units, while the length is divided by 100: 300 and 400 give
    // 500, shown as 5. `info` is a reference and already holds the values of this second table.
    EXPECT_DOUBLE_EQ(info.SegmentWidth, 300);
    EXPECT_DOUBLE_EQ(info.SegmentHeight, 400);
    EXPECT_DOUBLE_EQ(info.SegmentLength, 5);
}

} // namespace
} // namespace kv::test
