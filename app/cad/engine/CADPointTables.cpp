/*
 * Places the mouse position into an outline's point table, either as a new point or by moving the
 * hit one, and takes an inserted point out again. Placement snaps the point, has the walls
 * expanded, finds the point again, and then refreshes the engine's temporary corners and segment
 * measurements. The functions share HitPoint, InsertAt, MouseWorld and MouseShift through
 * CAD_Engine(), so these must be set before a call. After placement InsertAt + 1 is the placed
 * point's index, which is what removal relies on.
 */
#include "app/cad/engine/CADPointTables.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "domain/drawings/CADFunc.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr std::uint8_t kShift = 1, kCtrl = 4;

// The array may be longer than Count after a removal, so loops use the smaller of the two, and a
// negative Count reads as zero.
int pointCount(const TCAD_BasePtInfoTblRec &Tbl) { return std::max(0, std::min(Tbl.Count, int(Tbl.Points.size()))); }

double angleFrom(const TCAD_XYRec &From, const TCAD_XYRec &To) { return CalcAngle(From.X, From.Y, To.X, To.Y); }

// The point after the angle snap, or after the drawing's snapping when the angle did not turn it.
void snapPlaced(TCAD_BasePtInfoTblRec &Tbl, int Index)
{
    if (!CAD_SnapSegmentAngle(Tbl, Index))
        Tbl.Points[std::size_t(Index)].Pt = CAD_SnapDrawingPoint(Tbl.Points[std::size_t(Index)].Pt);
}

// Assigning fresh records also resets the corner fields not filled here. The last point's
// successor wraps to point 0, so the closing segment gets angles too.
void refillCorners(const TCAD_BasePtInfoTblRec &Tbl)
{
    TCAD_TmpPtCornersRec &corners = CAD_Engine().TmpCorners;
    const int n = pointCount(Tbl);
    corners.Pixels.assign(std::size_t(n), QPoint());
    corners.Corners.assign(std::size_t(n), TCAD_TmpPtInfoRec());
    for (int k = 0; k < n; ++k) {
        const TCAD_PtInfoRec &point = Tbl.Points[std::size_t(k)];
        const TCAD_PtInfoRec &next = Tbl.Points[std::size_t((k + 1) % n)];
        corners.Pixels[std::size_t(k)] = CAD_WorldToScreen(point.Pt);
        TCAD_TmpPtInfoRec &corner = corners.Corners[std::size_t(k)];
        corner.Point = point;
        corner.WorldForwardAngle = angleFrom(point.Pt, next.Pt);
        corner.WorldBackwardAngle = angleFrom(next.Pt, point.Pt);
    }
}

} // namespace

void CAD_SetMousePointInObject(TCAD_BasePtInfoTblRec &Tbl, TCAD_PointType Type)
{
    EngineState &e = CAD_Engine();
    int n = pointCount(Tbl);
    // Drops leftovers beyond the count, so that an insertion at n really appends.
    Tbl.Points.resize(std::size_t(n));
    int q = 0;
    if (e.HitPoint == -1) {
        // InsertAt = -1 inserts at the front; a value past the end appends.
        q = std::clamp(e.InsertAt + 1, 0, n);
        TCAD_PtInfoRec point;
        if (q < n) {
            point.PenStyle = Tbl.Points[std::size_t(q)].PenStyle;
            point.Flag = Tbl.Points[std::size_t(q)].Flag;
        }
        point.PointType = Type;
        point.Pt = e.MouseWorld;
        Tbl.Points.insert(Tbl.Points.begin() + q, point);
        Tbl.Count = ++n;
        snapPlaced(Tbl, q);
        // Ctrl alone makes an arc end; together with Shift it selects the finer angle step
        // instead.
        if ((e.MouseShift & kCtrl) && !(e.MouseShift & kShift))
            Tbl.Points[std::size_t(q)].PointType = TCAD_PointType::pt3PtArcEnd;
    } else {
        if (e.HitPoint < 0 || e.HitPoint >= n)
            return;
        q = e.HitPoint;
        Tbl.Points[std::size_t(q)].Pt = e.MouseWorld;
        snapPlaced(Tbl, q);
    }
    // Flag serves as a temporary mark here: exactly one point carries it into the wall expansion,
    // and all are cleared at the end.
    for (TCAD_PtInfoRec &point : Tbl.Points)
        point.Flag = 0;
    Tbl.Points[std::size_t(q)].Flag = 1;
    TCAD_CADObjectsRec unused;
    CAD_ExpandWalls(Tbl, false, unused, -1);
    // The expansion may have moved the point: it is found again by its mark.
    n = pointCount(Tbl);
    const auto marked = std::find_if(Tbl.Points.begin(), Tbl.Points.begin() + n, [](const TCAD_PtInfoRec &P) { return P.Flag != 0; });
    q = marked == Tbl.Points.begin() + n ? std::min(q, n - 1) : int(marked - Tbl.Points.begin());
    e.InsertAt = q - 1;
    if (e.HitPoint >= 0)
        e.HitPoint = q;
    // Copies the points before the flags are cleared, so the corner records keep the mark the
    // table still holds.
    refillCorners(Tbl);
    const TCAD_XYRec &previous = Tbl.Points[std::size_t(q == 0 ? n - 1 : q - 1)].Pt;
    TCAD_DrawingInfoRec &info = e.DrawingInfo;
    info.ObjectArea = CalcArea(Tbl);
    // Measured to the raw mouse position, not to the snapped point: offsets of 300 and 400 give a
    // length of 5.
    info.SegmentWidth = e.MouseWorld.X - previous.X;
    info.SegmentHeight = e.MouseWorld.Y - previous.Y;
    info.SegmentLength = std::sqrt(info.SegmentWidth * info.SegmentWidth + info.SegmentHeight * info.SegmentHeight) / 100;
    for (TCAD_PtInfoRec &point : Tbl.Points)
        point.Flag = 0;
}

// Turns point c about its neighbour d until the angle to the reference segment g-d fits the step.
// Without a reference, r stays 0 and the angle is absolute.
bool CAD_SnapSegmentAngle(TCAD_BasePtInfoTblRec &Tbl, int Index)
{
    const EngineState &e = CAD_Engine();
    const int n = pointCount(Tbl);
    if (!(e.MouseShift & kShift) || n < 2 || Index < 0 || Index >= n)
        return false;
    const auto &p = Tbl.Points;
    const bool openLine = p[0].PointType == TCAD_PointType::ptLineStart;
    int c = Index, d = Index - 1, g = Index - 2;
    bool reference = true;
    if (n == 2) {
        c = 1;
        d = 0;
        reference = false;
    } else if (Index == 1) {
        c = 1;
        d = 0;
        // An open line's first segment snaps to absolute directions; a closed outline's is
        // measured against its closing segment.
        g = openLine ? 0 : n - 1;
    } else if (Index == 0) {
        if (openLine) {
            // Equal indices give h = 360 and so no turn: an open line's start has no segment
            // before it.
            c = d = g = 0;
        } else {
            c = 0;
            d = n - 1;
            g = n - 2;
        }
    }
    const double r = reference && d != g ? angleFrom(p[std::size_t(g)].Pt, p[std::size_t(d)].Pt) : 0;
    const double w = c != d ? angleFrom(p[std::size_t(d)].Pt, p[std::size_t(c)].Pt) : 0;
    const double h = w > r ? w - r : 360 - (r - w);
    const bool fine = (e.MouseShift & kCtrl) != 0;
    // With Shift alone, h = 43 becomes 45, so b is -2 and the point turns by +2 degrees; with Ctrl
    // as well, whole degrees are kept.
    const double snapped = fine ? double(NormRound(h)) : double((NormRound(h + 2.5) / 5) * 5);
    const double b = h - snapped;
    // An angle that already fits also reports false, so snapPlaced goes on to the drawing's
    // snapping.
    if (b == 0)
        return false;
    // Copied by value, because moved refers to the same table entry as from.
    const TCAD_XYRec from = p[std::size_t(c)].Pt, vertex = p[std::size_t(d)].Pt;
    TCAD_XYRec &moved = Tbl.Points[std::size_t(c)].Pt;
    CAD_RotatePoint(moved.X, moved.Y, vertex.X, vertex.Y, from.X, from.Y, -b);
    return true;
}

void CAD_RemoveInsertedPoint(TCAD_BasePtInfoTblRec &Tbl)
{
    const EngineState &e = CAD_Engine();
    const int n = pointCount(Tbl);
    const int at = e.InsertAt + 1;
    // Only an inserted point is taken out; a moved existing point stays in the table.
    if (e.HitPoint != -1 || at < 0 || at >= n)
        return;
    // The array keeps its length; only the count goes down.
    std::move(Tbl.Points.begin() + at + 1, Tbl.Points.begin() + n, Tbl.Points.begin() + at);
    Tbl.Count = n - 1;
}

double CAD_TmpPointDistance(const TCAD_TmpPtInfoRec &A, const TCAD_TmpPtInfoRec &B)
{
    return std::hypot(A.Point.Pt.X - B.Point.Pt.X, A.Point.Pt.Y - B.Point.Pt.Y) / 100;
}

} // namespace kv
