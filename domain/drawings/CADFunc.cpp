/*
 * Computes the geometry of drawings held as point tables: extents, arcs, areas, lengths,
 * intersections and text positions. A table is cleaned of duplicates, and its arcs are expanded
 * into generated points marked ptExp, which collapsing removes again. Area and length treat the
 * points as a closed polygon with straight edges, so an arc counts with its curve only after
 * expansion. Coordinates are in hundredths of a metre, as the divisors 100 and 10000 show. Extents
 * only ever widen, so they have to be reset before they are recomputed.
 */
#include "domain/drawings/CADFunc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

// Names are padded with blanks to 12 characters, the length of E_LWPOLYLINE; the blanks are part
// of the string and matter in a comparison.
const std::array<const char *, 18> TCAD_EntityTypesName = {
    "E_NONE      ", "E_LAYER     ", "E_BLOCK     ", "E_ENDBLK    ", "E_LINE      ", "E_POINT     ",
    "E_CIRCLE    ", "E_ARC       ", "E_TEXT      ", "E_INSERT    ", "E_POLYLINE  ", "E_VERTEX    ",
    "E_SEQEND    ", "E_LWPOLYLINE", "E_MTEXT     ", "E_ELLIPSE   ", "E_ATTRIB    ", "E_MLINE     "};

// The drawing page starts in the select state.
TCAD_StateRec CAD_State{TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone};
TCAD_StateRec CAD_State_Previous;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Number of grid directions in one turn. CalcCirclePts fills this many slots, and CAD_ExpandWalls
// wraps its index at this number, which is a full turn only if AngleStep times 120 is 360 degrees.
constexpr int kArcSteps = 120;
// Spare capacity for generated points, enough for two full circles. It saves reallocations and is
// no limit.
constexpr int kGrowBy = 240;

// Count and the size of Points may disagree, so loops use the smaller, and never less than 0:
// Count 5 with 3 points gives 3, Count 2 with 3 points ignores the third.
int count(const TCAD_BasePtInfoTblRec &Tbl)
{
    return std::clamp<std::int64_t>(Tbl.Count, 0, static_cast<std::int64_t>(Tbl.Points.size()));
}

// A is the earlier point and B the later one, and swapping them can change the answer. Points less
// than 0.5 units apart are duplicates if their types match. With different types, B is dropped
// only after a wall start and only if it is not an arc end, because losing an arc end would lose
// the arc.
bool isDuplicate(const TCAD_PtInfoRec &A, const TCAD_PtInfoRec &B)
{
    const double d = SaveCalcLength(A.Pt.X, A.Pt.Y, B.Pt.X, B.Pt.Y);
    if (NormRound(d) != 0)
        return false;
    if (A.PointType == B.PointType)
        return true;
    return (A.PointType == TCAD_PointType::ptPlusWallStart || A.PointType == TCAD_PointType::ptMinusWallStart)
           && B.PointType != TCAD_PointType::pt3PtArcEnd;
}

// The point on grid direction k (1 ... 120).
TCAD_PtInfoRec gridPoint(const TCAD_XYRec &Center, double Radius, double Angle)
{
    TCAD_PtInfoRec p;
    p.PointType = TCAD_PointType::ptExp;
    const double rad = Angle * kPi / 180.0;
    p.Pt = {Center.X + Radius * std::cos(rad), Center.Y + Radius * std::sin(rad)};
    return p;
}

// Centre of the circle through S, M, E; false when there is none within reach.
bool circleCenter(const TCAD_XYRec &S, const TCAD_XYRec &M, const TCAD_XYRec &E, TCAD_XYRec &C)
{
    // Three points on a vertical or horizontal line have no circle. Other straight lines are
    // caught below, where the two bisectors have equal slopes or meet too far away.
    if (S.X == M.X && M.X == E.X && S.Y != E.Y)
        return false;
    if (S.Y == M.Y && M.Y == E.Y && S.X != E.X)
        return false;
    // With start and end equal, the three points fix no unique circle; M is taken as the opposite
    // point, so the centre lies halfway between S and M.
    if (S == E) {
        C = {(S.X + M.X) / 2, (S.Y + M.Y) / 2};
    } else {
        TCAD_LineEquatType l1, n1, l2, n2;
        CalcLineEquat(S, M, l1, true, n1);
        CalcLineEquat(M, E, l2, true, n2);
        bool ok = false;
        CalcLineCross(n1, n2, C, ok);
        if (!ok)
            return false;
    }
    // Nearly straight points give a huge circle. A centre more than 500000 units (5 km) from E in
    // x or y is refused, and the caller then keeps straight lines.
    return std::isfinite(C.X) && std::isfinite(C.Y) && std::fabs(C.X - E.X) <= 500000
           && std::fabs(C.Y - E.Y) <= 500000;
}

// Degrees travelled from From to To in the given direction, brought into one turn. From 350 to 10
// is 20 counter-clockwise and 340 clockwise. Equal angles give 0, so a full circle needs separate
// handling by the caller.
double runningDistance(double From, double To, bool Ccw)
{
    double d = Ccw ? To - From : From - To;
    d = std::fmod(d, 360.0);
    if (d < 0)
        d += 360.0;
    return d;
}

} // namespace

std::int64_t NormRound(double X)
{
    if (std::isnan(X))
        return 0;
    // Slightly below 2^63, since casting a double outside the 64-bit range is undefined behaviour.
    constexpr double limit = 9.2e18;
    if (X >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (X <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    // Doubling the fraction and truncating adds 1 from one half upwards, with the sign of X: 2.5
    // gives 2 + 1 = 3, -2.5 gives -3, and 2.4 gives 2 + 0 = 2.
    const double t = std::trunc(X);
    return static_cast<std::int64_t>(t) + static_cast<std::int64_t>(std::trunc((X - t) * 2));
}

std::int32_t NormRound32(double X)
{
    // The clamp works on the 64-bit value before narrowing, so 3e9 becomes 2147483647 instead of
    // wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(NormRound(X), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Inputs from 0 to 360 stay in that range: 30 gives 150, and 200 gives 540 - 200 = 340.
double MirrorAngleInYAxis(double A)
{
    if (A <= 180)
        return 180 - A;
    if (A <= 360)
        return 540 - A;
    return 0;
}

std::unique_ptr<TCAD_CADObjectsRec> InitializeCADPtr()
{
    return std::make_unique<TCAD_CADObjectsRec>();
}

void InitializeCADObject(TCAD_CADObjectRec &O)
{
    O = TCAD_CADObjectRec();
}

void CAD_CheckMinAndMaxCoords(const TCAD_XYRec &Pt, TCAD_CADObjectsRec &Drawing, int Index, bool UpdateObject)
{
    // Lower and upper bounds are tested independently, because the first point after a reset has
    // to set both.
    auto widen = [&Pt](double &minX, double &minY, double &maxX, double &maxY) {
        if (Pt.X < minX)
            minX = Pt.X;
        if (Pt.Y < minY)
            minY = Pt.Y;
        if (Pt.X > maxX)
            maxX = Pt.X;
        if (Pt.Y > maxY)
            maxY = Pt.Y;
    };
    widen(Drawing.MinX, Drawing.MinY, Drawing.MaxX, Drawing.MaxY);
    // The drawing is widened in any case; an index outside Objects merely skips the object's own
    // box.
    if (UpdateObject && Index >= 0 && Index < static_cast<int>(Drawing.Objects.size())) {
        TCAD_CADObjectRec &o = Drawing.Objects[Index];
        widen(o.MinX, o.MinY, o.MaxX, o.MaxY);
    }
}

void CAD_ReinitializeCADPtr(TCAD_CADObjectsRec *P)
{
    if (!P)
        return;
    // Widening cannot shrink a box, so both the drawing and each object are set back to the unset
    // markers before their points are visited.
    P->MinX = P->MinY = CAD_UnsetMin;
    P->MaxX = P->MaxY = CAD_UnsetMax;
    const int n = std::min<std::int64_t>(std::max(P->Count, 0), static_cast<std::int64_t>(P->Objects.size()));
    for (int i = 0; i < n; ++i) {
        TCAD_CADObjectRec &o = P->Objects[i];
        o.MinX = o.MinY = CAD_UnsetMin;
        o.MaxX = o.MaxY = CAD_UnsetMax;
        for (int k = 0; k < count(o.Walls); ++k)
            CAD_CheckMinAndMaxCoords(o.Walls.Points[k].Pt, *P, i, true);
        const int texts = std::clamp<std::int64_t>(o.Texts.Count, 0, static_cast<std::int64_t>(o.Texts.Texts.size()));
        for (int k = 0; k < texts; ++k) {
            TCAD_TxtRec &t = o.Texts.Texts[k];
            // Text positions are relative to the anchor, with y counted downwards: anchor (100,
            // 200) and position (10, 30) give (110, 170). Only this point enters the extents, not
            // the outline built below.
            const double x = o.Texts.Anchor.Pt.X + t.Pos.Pt.X;
            const double y = o.Texts.Anchor.Pt.Y - t.Pos.Pt.Y;
            CAD_CheckMinAndMaxCoords({x, y}, *P, i, true);
            // The area in square metres of the 60 by 20 unit outline below: 0.6 m by 0.2 m.
            // Earlier display values of the text are overwritten.
            t.Display.DisplayArea = 0.2 * 0.6;
            t.Display.DisplayPos = {x + 5, y};
            t.Display.Outline.Count = 4;
            t.Display.Outline.Points.assign(4, TCAD_PtInfoRec());
            t.Display.Outline.Points[0].Pt = {x, y};
            t.Display.Outline.Points[1].Pt = {x + 60, y};
            t.Display.Outline.Points[2].Pt = {x + 60, y - 20};
            t.Display.Outline.Points[3].Pt = {x, y - 20};
        }
        for (const TCAD_BasePtInfoTblRec &line : o.Lines)
            for (int k = 0; k < count(line); ++k)
                CAD_CheckMinAndMaxCoords(line.Points[k].Pt, *P, i, true);
    }
}

// Center, Radius, AngleStep and AngleOffset must be set beforehand. Directions count from 1 and
// slots from 0, so direction k lands in slot k - 1.
void CalcCirclePts(TCAD_CircleCutInfoType &Info)
{
    for (int k = 1; k <= kArcSteps; ++k)
        Info.Points[k - 1] = gridPoint(Info.Center, Info.Radius, k * Info.AngleStep - Info.AngleOffset);
}

double SaveCalcLength(double X1, double Y1, double X2, double Y2)
{
    return std::hypot(X2 - X1, Y2 - Y1);
}

double CalcAngle(double X1, double Y1, double X2, double Y2)
{
    const double dx = X2 - X1;
    const double dy = Y2 - Y1;
    // Axis directions are settled first, which leaves four open quadrants below. Two identical
    // points also end here and give 180.
    if (dy == 0)
        return dx > 0 ? 0.0 : 180.0;
    if (dx == 0)
        return dy > 0 ? 90.0 : 270.0;
    const double h = std::hypot(dx, dy);
    double base = 0;
    double cosine = 0;
    // Each quadrant measures from the axis where it begins, so the cosine is positive in all four.
    // For dx = -1, dy = 1 the base is 90 and the cosine 0.707, giving 90 + 45 = 135.
    if (dx > 0 && dy > 0) {
        base = 0;
        cosine = dx / h;
    } else if (dx < 0 && dy > 0) {
        base = 90;
        cosine = dy / h;
    } else if (dx < 0 && dy < 0) {
        base = 180;
        cosine = -dx / h;
    } else {
        base = 270;
        cosine = -dy / h;
    }
    double angle = 0;
    // Directions within about 0.026 degrees after an axis snap to that axis.
    if (cosine > 0.9999999)
        angle = 0;
    else if (cosine == 0)
        angle = 90;
    else
        angle = std::acos(cosine) * 180.0 / kPi;
    return base + angle;
}

void CalcAngle(double X1, double Y1, double X2, double Y2, double &Angle)
{
    Angle = CalcAngle(X1, Y1, X2, Y2);
}

// Epsilon is a marker here, not a tolerance: as Slope it means a vertical line whose x is in XPos,
// and as XPos it means the line is not vertical. Normal is the perpendicular bisector and stays
// untouched without WithNormal. For (0, 0) and (2, 4) the line has slope 2 and offset 0, the
// bisector slope -0.5 and offset 2.5. Identical points are treated as a horizontal line.
void CalcLineEquat(const TCAD_XYRec &P1, const TCAD_XYRec &P2, TCAD_LineEquatType &Line, bool WithNormal,
                   TCAD_LineEquatType &Normal)
{
    const double mx = (P1.X + P2.X) / 2;
    const double my = (P1.Y + P2.Y) / 2;
    if (P1.Y != P2.Y && P1.X != P2.X) {
        Line.Slope = (P2.Y - P1.Y) / (P2.X - P1.X);
        Line.Offset = P1.Y - Line.Slope * P1.X;
        Line.XPos = Epsilon;
        if (WithNormal) {
            Normal.Slope = -1 / Line.Slope;
            Normal.Offset = my - Normal.Slope * mx;
            Normal.XPos = Epsilon;
        }
    } else if (P1.Y != P2.Y) {
        Line = {Epsilon, -Epsilon, P1.X};
        if (WithNormal)
            Normal = {0, my, Epsilon};
    } else {
        Line = {0, P1.Y, Epsilon};
        if (WithNormal)
            Normal = {Epsilon, -Epsilon, mx};
    }
}

void CalcLineCross(const TCAD_LineEquatType &L1, const TCAD_LineEquatType &L2, TCAD_XYRec &Pt, bool &Ok)
{
    Ok = false;
    // Parallel lines, two vertical ones included, leave Pt unchanged and Ok false. Past this test
    // the slopes differ, so the divisions below do not meet a zero divisor.
    if (L1.Slope == L2.Slope)
        return;
    // Vertical lines must be handled before the general formula, since their Slope is a marker and
    // cannot be calculated with.
    if (L1.Slope == Epsilon) {
        Pt.X = L1.XPos;
        Pt.Y = L2.Slope * Pt.X + L2.Offset;
    } else if (L2.Slope == Epsilon) {
        Pt.X = L2.XPos;
        Pt.Y = L1.Slope * Pt.X + L1.Offset;
    } else if (L1.Slope == 0) {
        Pt.Y = L1.Offset;
        Pt.X = (Pt.Y - L2.Offset) / L2.Slope;
    } else if (L2.Slope == 0) {
        Pt.Y = L2.Offset;
        Pt.X = (Pt.Y - L1.Offset) / L1.Slope;
    } else {
        // For y = x and y = -x + 4 this gives (-1 * 0 - 1 * 4) / (-1 - 1) = 2, and then x = (2 -
        // 4) / -1 = 2.
        Pt.Y = (L2.Slope * L1.Offset - L1.Slope * L2.Offset) / (L2.Slope - L1.Slope);
        Pt.X = (Pt.Y - L2.Offset) / L2.Slope;
    }
    Ok = true;
}

// Center may have been written even when the result is false, so use it only on true.
bool CalcCircleCenterPt(const TCAD_XYRec &P1, const TCAD_XYRec &P2, const TCAD_XYRec &P3, TCAD_XYRec &Center)
{
    return circleCenter(P3, P2, P1, Center);
}

// Each point is compared with the last one kept, not with its neighbour: at x = 0, 0.4 and 0.8 the
// second is dropped and the third stays. The closing point can go because area and length close
// the polygon themselves, but an arc end of another type than the first point is kept. Only the
// layer and the points are carried into the new table.
void CAD_CheckWallsForDoublePts(TCAD_BasePtInfoTblRec &Tbl)
{
    TCAD_BasePtInfoTblRec out;
    out.Layer = Tbl.Layer;
    const int n = count(Tbl);
    out.Points.reserve(n);
    for (int i = 0; i < n; ++i)
        if (out.Points.empty() || !isDuplicate(out.Points.back(), Tbl.Points[i]))
            out.Points.push_back(Tbl.Points[i]);
    // A lone point is its own first and last point; it stays.
    if (out.Points.size() > 1 && isDuplicate(out.Points.front(), out.Points.back()))
        out.Points.pop_back();
    out.Count = static_cast<std::int32_t>(out.Points.size());
    Tbl = std::move(out);
}

void CAD_CollapsWalls(TCAD_BasePtInfoTblRec &Tbl)
{
    const int n = count(Tbl);
    // Cuts off entries beyond Count first, which would otherwise become valid points when Count is
    // set from the size.
    Tbl.Points.resize(n);
    std::erase_if(Tbl.Points, [](const TCAD_PtInfoRec &p) { return p.PointType == TCAD_PointType::ptExp; });
    Tbl.Count = static_cast<std::int32_t>(Tbl.Points.size());
}

void CAD_ExpandWalls(TCAD_BasePtInfoTblRec &Tbl, bool UpdateExtents, TCAD_CADObjectsRec &Drawing, int Index)
{
    // Removing earlier generated points first lets the expansion be repeated without piling them
    // up.
    CAD_CollapsWalls(Tbl);
    TCAD_PtInfoTbl out;
    out.reserve(Tbl.Points.size() + kGrowBy);
    for (std::size_t i = 0; i < Tbl.Points.size(); ++i) {
        const TCAD_PtInfoRec pt = Tbl.Points[i];
        out.push_back(pt);
        if (i < 2 || pt.PointType != TCAD_PointType::pt3PtArcEnd || out.size() < 3)
            continue;
        // The last three points of the output are used, not of the input, so after an expanded arc
        // P1 can be a generated point lying close to P2.
        const TCAD_PtInfoRec E = out[out.size() - 1];
        const TCAD_PtInfoRec P2 = out[out.size() - 2];
        const TCAD_PtInfoRec P1 = out[out.size() - 3];
        TCAD_CircleCutInfoType info;
        TCAD_XYRec S, M;
        // An arc end directly after another arc end continues the previous arc as a tangent: it
        // starts at P2 and heads the way P1 to P2 was going. P1 and P2 must differ, or there is no
        // direction and the division below would be by zero.
        if (P2.PointType == TCAD_PointType::pt3PtArcEnd && !(P1.Pt == P2.Pt)) {
            const double ddx = P2.Pt.X - P1.Pt.X;
            const double ddy = P2.Pt.Y - P1.Pt.Y;
            double dx = 0, dy = 0;
            // Scales the direction so that its longer component is 1: a difference of (-8, 2)
            // becomes (-1, 0.25). M is then a helper point just ahead of S and is not written to
            // the output.
            if (std::fabs(ddx) > std::fabs(ddy)) {
                dx = ddx > 0 ? 1 : -1;
                dy = ddy / std::fabs(ddx);
            } else {
                dx = ddx / std::fabs(ddy);
                dy = ddy > 0 ? 1 : -1;
            }
            S = P2.Pt;
            M = {P2.Pt.X + dx, P2.Pt.Y + dy};
            info.MidSynthetic = true;
        } else {
            S = P1.Pt;
            M = P2.Pt;
            info.MidPoint = P2;
        }
        // Nothing has been removed yet, so without a circle the points stay as they are and form
        // straight edges.
        if (!circleCenter(S, M, E.Pt, info.Center))
            continue;
        // E, and M if it is a real point, come off the output so that they can go back in at their
        // places among the generated points.
        out.pop_back();
        if (!info.MidSynthetic)
            out.pop_back();
        info.Radius = SaveCalcLength(E.Pt.X, E.Pt.Y, info.Center.X, info.Center.Y);
        info.FromAngle = CalcAngle(info.Center.X, info.Center.Y, S.X, S.Y);
        info.ToAngle = CalcAngle(info.Center.X, info.Center.Y, E.Pt.X, E.Pt.Y);
        info.MidAngle = CalcAngle(info.Center.X, info.Center.Y, M.X, M.Y);
        const double aEM = CalcAngle(M.X, M.Y, E.Pt.X, E.Pt.Y);
        const double aSM = CalcAngle(M.X, M.Y, S.X, S.Y);
        // Finds the running direction from the view at M. For S (1, 0), M (0, 1), E (-1, 0) the
        // angle to E is 225 and to S 315; 315 - 225 = 90 is below 180, so the arc runs
        // counter-clockwise.
        const bool ccw = (aEM > aSM && aEM - aSM >= 180) || (!(aEM > aSM) && aSM - aEM < 180);
        info.Ascending = ccw;
        double span = runningDistance(info.FromAngle, info.ToAngle, ccw);
        // Equal start and end mean a full circle, not an empty arc.
        if (span == 0 && S == E.Pt)
            span = 360;
        const double midDistance = runningDistance(info.FromAngle, info.MidAngle, ccw);
        bool midPlaced = info.MidSynthetic;
        // Grid directions strictly inside the arc, in running order.
        int k = ccw ? static_cast<int>(std::floor((info.FromAngle + info.AngleOffset) / info.AngleStep)) + 1
                    : static_cast<int>(std::ceil((info.FromAngle + info.AngleOffset) / info.AngleStep)) - 1;
        for (int step = 0; step < kArcSteps; ++step) {
            // Wraps the index into 1 to 120, also for negative values: 0 becomes 120 and 121
            // becomes 1.
            const int kk = ((k - 1) % kArcSteps + kArcSteps) % kArcSteps + 1;
            const double theta = kk * info.AngleStep - info.AngleOffset;
            const double d = runningDistance(info.FromAngle, theta, ccw);
            if (d <= 0 || d >= span)
                break;
            // The real mid point goes in before the first grid point beyond it. This keeps the
            // original points in order, so collapsing gives back the same sequence.
            if (!midPlaced && midDistance < d) {
                out.push_back(info.MidPoint);
                midPlaced = true;
            }
            TCAD_PtInfoRec g = gridPoint(info.Center, info.Radius, theta);
            // Only generated points widen the extents here; the original points have to be counted
            // elsewhere, as CAD_ReinitializeCADPtr does.
            if (UpdateExtents)
                CAD_CheckMinAndMaxCoords(g.Pt, Drawing, Index, true);
            out.push_back(g);
            k += ccw ? 1 : -1;
        }
        // On a short arc, or with the mid point after the last grid direction, the loop has not
        // placed it yet.
        if (!midPlaced)
            out.push_back(info.MidPoint);
        out.push_back(E);
    }
    Tbl.Points = std::move(out);
    Tbl.Count = static_cast<std::int32_t>(Tbl.Points.size());
}

// Sums the trapezoids under the edges, which gives twice the signed area; the absolute value makes
// the direction of the outline irrelevant. A 400 by 300 rectangle sums to 240000 in size, and half
// of that divided by 10000 is 12 square metres.
double CalcArea(const TCAD_BasePtInfoTblRec &Tbl)
{
    const int n = count(Tbl);
    if (n == 0)
        return 0;
    const TCAD_PtInfoTbl &p = Tbl.Points;
    double sum = 0;
    for (int i = 1; i < n; ++i)
        sum += (p[i].Pt.Y + p[i - 1].Pt.Y) * (p[i].Pt.X - p[i - 1].Pt.X);
    sum += (p[0].Pt.Y + p[n - 1].Pt.Y) * (p[0].Pt.X - p[n - 1].Pt.X);
    return std::fabs(sum) / 2 / 10000;
}

double CalcLength(const TCAD_BasePtInfoTblRec &Tbl)
{
    const int n = count(Tbl);
    if (n == 0)
        return 0;
    const TCAD_PtInfoTbl &p = Tbl.Points;
    double sum = 0;
    for (int i = 1; i < n; ++i)
        sum += SaveCalcLength(p[i - 1].Pt.X, p[i - 1].Pt.Y, p[i].Pt.X, p[i].Pt.Y);
    // The closing edge back to the first point: the 400 by 300 rectangle gives 1400 units, or 14
    // metres. A table of two points therefore counts its line twice.
    sum += SaveCalcLength(p[n - 1].Pt.X, p[n - 1].Pt.Y, p[0].Pt.X, p[0].Pt.Y);
    return sum / 100;
}

void CalcObjectArea(const TCAD_BasePtInfoTblRec &Outline, const TCAD_WallsRecTbl &MinusWalls, double &AreaBrutto,
                    double &AreaNetto, double &Circumference, TCAD_QualityType /*Quality*/)
{
    AreaBrutto = CalcArea(Outline);
    AreaNetto = AreaBrutto;
    Circumference = CalcLength(Outline);
    for (const TCAD_BasePtInfoTblRec &minus : MinusWalls) {
        // Cut-outs reduce the net area but add to the circumference. A 100 by 100 hole in the 12
        // square metre rectangle leaves 11 net, with 14 + 4 = 18 metres.
        AreaNetto -= CalcArea(minus);
        Circumference += CalcLength(minus);
    }
}

TCAD_XYRec CAD_GetTextOrigin(const TCAD_BasePtInfoTblRec &Tbl, TCAD_Placement Placement, int DX, int DY)
{
    using P = TCAD_Placement;
    const int n = count(Tbl);
    double minX = CAD_UnsetMin, minY = CAD_UnsetMin, maxX = CAD_UnsetMax, maxY = CAD_UnsetMax;
    for (int i = 0; i < n; ++i) {
        const TCAD_XYRec &pt = Tbl.Points[i].Pt;
        minX = std::min(minX, pt.X);
        minY = std::min(minY, pt.Y);
        maxX = std::max(maxX, pt.X);
        maxY = std::max(maxY, pt.Y);
    }
    // An empty table leaves the markers in place; they become 0, so the text starts from the
    // origin.
    auto unset = [](double v) { return v == CAD_UnsetMin || v == CAD_UnsetMax ? 0.0 : v; };
    minX = unset(minX);
    minY = unset(minY);
    maxX = unset(maxX);
    maxY = unset(maxY);
    const double midX = (minX + maxX) / 2;
    const double midY = (minY + maxY) / 2;
    TCAD_XYRec r;
    bool corner = false;
    switch (Placement) {
    case P::plTopLeft: r = {minX, maxY}; corner = true; break;
    case P::plTopCenter: r = {midX, maxY}; break;
    case P::plTopRight: r = {maxX, maxY}; corner = true; break;
    case P::plCenterLeft: r = {minX, midY}; break;
    case P::plCenterCenter: r = {midX, midY}; break;
    case P::plCenterRight: r = {maxX, midY}; break;
    case P::plBottomLeft: r = {minX, minY}; corner = true; break;
    case P::plBottomCenter: r = {midX, minY}; break;
    case P::plBottomRight: r = {maxX, minY}; corner = true; break;
    default: return {0, 0};
    }
    // A corner of the bounding box may lie off the outline, so the nearest real point replaces it;
    // on a tie the earlier point wins. For (0, 0), (100, 0), (0, 100) and plTopRight the corner is
    // (100, 100), and (100, 0) is taken.
    if (corner && n > 0) {
        int best = 0;
        double bestD = SaveCalcLength(r.X, r.Y, Tbl.Points[0].Pt.X, Tbl.Points[0].Pt.Y);
        for (int i = 1; i < n; ++i) {
            const double d = SaveCalcLength(r.X, r.Y, Tbl.Points[i].Pt.X, Tbl.Points[i].Pt.Y);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        r = Tbl.Points[best].Pt;
    }
    // DX and DY push the text inwards from the chosen side; centred directions get no offset.
    if (Placement == P::plTopLeft || Placement == P::plCenterLeft || Placement == P::plBottomLeft)
        r.X += DX;
    if (Placement == P::plTopRight || Placement == P::plCenterRight || Placement == P::plBottomRight)
        r.X -= DX;
    if (Placement == P::plTopLeft || Placement == P::plTopCenter || Placement == P::plTopRight)
        r.Y -= DY;
    if (Placement == P::plBottomLeft || Placement == P::plBottomCenter || Placement == P::plBottomRight)
        r.Y += DY;
    return r;
}

bool CADObjectInViewport(const TCAD_XYRec &Min, const TCAD_XYRec &Max, const TCAD_MinMaxActPosRec &Viewport)
{
    // Boxes that merely touch the viewport's edge count as inside it.
    return !(Max.X < Viewport.MinX || Min.X > Viewport.MaxX || Max.Y < Viewport.MinY || Min.Y > Viewport.MaxY);
}

} // namespace kv
