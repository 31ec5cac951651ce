/*
 * Turns mouse clicks in the measuring states into offsets, angles, scales and lengths.
 * CAD_MeasuringClick picks the handler by CAD_State.General; the first click only stores a point,
 * and a later one computes the result from it and the current MouseWorld. The fix point,
 * calibration and scale calculation keep that first point in the Digitizer record, while the ruler
 * states share the point list in Ruler. Handlers finish through leaveState, which goes back to the
 * previous general state. The first points have to be cleared before a new measurement, or its
 * first click is taken for a second one.
 */
#include "app/cad/engine/CADMeasure.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QLineEdit>

#include <cmath>

namespace kv {

namespace {

using GS = TCAD_GeneralStates;

// Only X carries the unset mark; the Y of an unset point means nothing.
bool isSet(const TCAD_XYRec &Pt) { return Pt.X != CAD_UnsetCoordinate; }
constexpr TCAD_XYRec kUnset{CAD_UnsetCoordinate, 0};

double distance(const TCAD_XYRec &A, const TCAD_XYRec &B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

void addRefPoint() { CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRefPoint)); }

// With a null Caller only the state changes, and repainting is left to the calling handler;
// otherwise the name is passed on to a forced full repaint.
void leaveState(const char *Caller)
{
    CAD_SetCADStateVars(int(CAD_State_Previous.General), -1);
    if (Caller) {
        CAD_Engine().FullRepaint = true;
        CAD_Repaint(true, QString::fromLatin1(Caller));
    }
}

// Count and the vector's size are kept separately, so the smaller one rules and a negative Count
// reads as 0. The resize in appendRulerPoint can therefore only cut off surplus points, never add
// blank ones.
int rulerCount() { return std::max(0, std::min(CAD_Engine().Ruler.Points.Count, int(CAD_Engine().Ruler.Points.Points.size()))); }

// Appends a ruler point; the first takes the press and starts the cross, a later one the end of the
// open segment. True for the first.
bool appendRulerPoint()
{
    TCAD_UseRulerType &r = CAD_Engine().Ruler;
    const int n = rulerCount();
    r.Points.Points.resize(std::size_t(n));
    TCAD_PtInfoRec p;
    p.PointType = TCAD_PointType::ptClear;
    if (n == 0) {
        p.Pt = CAD_Engine().MouseWorld;
        r.Points.Points.push_back(p);
        r.Points.Count = 1;
        addRefPoint();
        r.SegmentLength = r.TotalLength = r.MeasuredLength = 0;
        return true;
    }
    // The open segment ends where the overlay shows it for this mouse position.
    r.Current = CAD_RulerOpenEnd();
    // Measured from the last stored point, so this must run before the new point is appended. From
    // (0, 0) to (300, 400) the segment is 500.
    r.SegmentLength = distance(r.Points.Points.back().Pt, r.Current);
    p.Pt = r.Current;
    r.Points.Points.push_back(p);
    r.Points.Count = n + 1;
    return false;
}

double firstToCurrent()
{
    // The straight distance from the first point to the open end, not the sum of the segments; the
    // two are equal for a two-click measurement. An empty list gives 0.
    const TCAD_UseRulerType &r = CAD_Engine().Ruler;
    return r.Points.Points.empty() ? 0 : distance(r.Points.Points.front().Pt, r.Current);
}

} // namespace

void CAD_SetScale(std::int32_t N)
{
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    // Both fields are set before CAD_ScaleChanged, which reads DrawingScale for the box text. N =
    // 100 gives a factor of 0.2, and 500 gives 1.
    d.DrawingScale = N;
    d.ScaleFactor = N / 500.0;
    CAD_ScaleChanged();
}

void CAD_ScaleChanged()
{
    EngineState &e = CAD_Engine();
    if (e.ScaleBox) {
        e.ScaleBox->setText(QStringLiteral("1:%1").arg(e.Digitizer.DrawingScale));
        e.ScaleBox->repaint();
    }
    if (e.Host)
        e.Host->FocusMainTree();
    e.FullRepaint = true;
    CAD_Repaint(true, QStringLiteral("TMainFormcbScaleExit"));
}

void CAD_ClearFixPointFirstPoint()
{
    // Forgets a half-finished change only; the offsets reached so far stay, and CAD_ResetFixPoint
    // is what zeroes them.
    CAD_Engine().Digitizer.FixPointFirst = kUnset;
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRefPoint));
}

void CAD_ResetFixPoint()
{
    EngineState &e = CAD_Engine();
    e.Digitizer.FixPointOffsetX = e.Digitizer.FixPointOffsetY = 0;
    e.FullRepaint = true;
    CAD_Repaint(false, QStringLiteral("CAD_ResetFixPoint"));
}

void CAD_ClearCalibrationPoints()
{
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    d.CalibrationFirst = kUnset;
    d.CalibrationAngle = 0;
}

void CAD_ResetCalibrate()
{
    EngineState &e = CAD_Engine();
    // The first calibration point is kept here, unlike in CAD_ClearCalibrationPoints, which drops
    // point and angle but does not repaint.
    e.Digitizer.CalibrationAngle = 0;
    e.FullRepaint = true;
    CAD_Repaint(false, QStringLiteral("CAD_ResetCalibrate"));
}

void CAD_StartRulerAction(std::int32_t KnownLength)
{
    EngineState &e = CAD_Engine();
    // The length goes to two places because the handlers read different ones: the scale
    // calculation uses the Digitizer's, the level-graphic and stretch handlers use the Ruler's.
    // Both stored starts are emptied, so the next click counts as the first.
    e.Digitizer.CalcScaleFirst = kUnset;
    e.Digitizer.KnownLength = KnownLength;
    TCAD_UseRulerType &r = e.Ruler;
    r.Points.Count = 0;
    r.Points.Points.clear();
    r.SegmentLength = r.TotalLength = r.MeasuredLength = 0;
    r.KnownLength = KnownLength;
    CAD_ClearRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawRefPoint));
}

void CAD_ActOnChangeFixPointMouseDown()
{
    EngineState &e = CAD_Engine();
    TCAD_Digitizer &d = e.Digitizer;
    if (!isSet(d.FixPointFirst)) {
        d.FixPointFirst = e.MouseWorld;
        addRefPoint();
        return;
    }
    // The offset is first point minus second and adds to earlier changes. A first click at (1000,
    // 500) and a second at (1200, 450) add -200 and +50. The calibration point shifts by the same
    // amount when an angle is set, so it keeps its place relative to the fix point.
    const double dx = d.FixPointFirst.X - e.MouseWorld.X, dy = d.FixPointFirst.Y - e.MouseWorld.Y;
    d.FixPointOffsetX += dx;
    d.FixPointOffsetY += dy;
    if (d.CalibrationAngle != 0) {
        d.CalibrationFirst.X += dx;
        d.CalibrationFirst.Y += dy;
    }
    leaveState("CAD_ActOnChangeFixPointMouseDown");
}

double CAD_CalibrationAngleOf(double A)
{
    // Each branch turns the angle by a multiple of 90 into 0 to 45 or just above 315 to 360: 80
    // becomes 350, 100 becomes 10, 200 becomes 20, 260 becomes 350 and 300 becomes 30. Exactly 90,
    // 180 and 270 come out as 360, not 0.
    if (A <= 45 || A > 315)
        return A;
    if (A <= 90)
        return A + 270;
    if (A <= 135)
        return A - 90;
    if (A <= 180)
        return A + 180;
    if (A <= 225)
        return A - 180;
    if (A <= 270)
        return A + 90;
    return A - 270;
}

void CAD_ActOnChangeCalibrateMouseDown()
{
    EngineState &e = CAD_Engine();
    TCAD_Digitizer &d = e.Digitizer;
    if (!isSet(d.CalibrationFirst)) {
        d.CalibrationFirst = e.MouseWorld;
        addRefPoint();
        return;
    }
    // Two clicks on one point give no direction: the angle stays.
    if (distance(d.CalibrationFirst, e.MouseWorld) > 0)
        d.CalibrationAngle = CAD_CalibrationAngleOf(CalcAngle(d.CalibrationFirst.X, d.CalibrationFirst.Y, e.MouseWorld.X, e.MouseWorld.Y));
    leaveState("CAD_ActOnChangeCalibrateMouseDown");
}

void CAD_ActOnCalcScaleMouseDown()
{
    EngineState &e = CAD_Engine();
    TCAD_Digitizer &d = e.Digitizer;
    if (!isSet(d.CalcScaleFirst)) {
        d.CalcScaleFirst = e.MouseWorld;
        addRefPoint();
        return;
    }
    const double m = distance(d.CalcScaleFirst, e.MouseWorld);
    // A length of 0 would divide by zero: nothing is measured.
    if (m > 0) {
        // The measured length is divided by the present scale and the known length by the result.
        // At 1:100, a measured 400 for a known 800 gives 800 / 4 = 1:200. The range is tested on
        // the 64-bit value before it is narrowed; outside it the old scale stays, and the state is
        // left all the same.
        const std::int64_t k = NormRound(d.KnownLength / (m / d.DrawingScale));
        if (k < 25 || k > 5000)
            MessageDlgCaption(ResourceString("Error in scale"), ResourceString("Scale must be between 1:25 and 1:5000"), TMsgDlgType::mtError,
                              {TMsgDlgBtn::mbOK});
        else
            CAD_SetScale(std::int32_t(k));
    }
    leaveState("CAD_ActOnCalcScaleMouseDown");
}

void CAD_ActOnCalcLevelGraphicsScaleMouseDown()
{
    EngineState &e = CAD_Engine();
    if (appendRulerPoint())
        return;
    const double m = firstToCurrent();
    e.Ruler.MeasuredLength = m;
    // The factor applies only to a single marked item that is a symbol or level graphic with an
    // index still inside its level's list. A known 500 over a measured 250 doubles both scales,
    // which keeps their ratio.
    if (m > 0 && e.MarkedList.size() == 1) {
        const TCAD_SelectionEntry &entry = e.MarkedList.front();
        TLevelGraphicsList *graphics = entry.Level ? entry.Level->GetLevelGraphicsList() : nullptr;
        const bool graphicKind = entry.Kind == TCAD_ObjType::otSymbols || entry.Kind == TCAD_ObjType::otLevelGraphics;
        if (graphicKind && graphics && entry.Index >= 0 && entry.Index < graphics->GetCount())
            if (TLevelGraphics *g = graphics->GetItems(entry.Index)) {
                const double f = e.Ruler.KnownLength / m;
                g->SetScaleX(g->GetScaleX() * f);
                g->SetScaleY(g->GetScaleY() * f);
            }
    }
    leaveState("CAD_ActOnCalcLevelGraphicsScaleMouseDown");
}

void CAD_RulerMouseDown()
{
    EngineState &e = CAD_Engine();
    // A click that adds a segment of length 0, on the spot of the previous point, ends the ruler.
    // The first click also has a SegmentLength of 0, but appendRulerPoint returns true for it, so
    // the ruler stays open.
    if (!appendRulerPoint() && e.Ruler.SegmentLength == 0)
        leaveState(nullptr);
    e.FullRepaint = true;
}

void CAD_ScaleByRulerMouseDown()
{
    EngineState &e = CAD_Engine();
    if (appendRulerPoint())
        return;
    const double m = firstToCurrent();
    e.Ruler.MeasuredLength = m;
    // The state is already back to the previous one when the question is put, so cancelling needs
    // no clean-up.
    leaveState(nullptr);
    // Nothing to stretch against a length of 0.
    if (m <= 0)
        return;
    const double d = m / 100;
    // KnownLength is read only after the host has answered, so a length entered during the
    // question is the one used. A measured 250 and a known 500 stretch by 5 / 2.5 = 2.
    if (e.Host && e.Host->AskLevelGraphicsScale(d) && e.Ruler.KnownLength > 0)
        CAD_StretchMarkedObjects(e.Ruler.KnownLength / 100 / d);
}

void CAD_MeasuringClick()
{
    switch (CAD_State.General) {
    case GS::gsSetFixPoint: CAD_ActOnChangeFixPointMouseDown(); break;
    case GS::gsSetCalibration: CAD_ActOnChangeCalibrateMouseDown(); break;
    case GS::gsCalcScale: CAD_ActOnCalcScaleMouseDown(); break;
    case GS::gsCalcLevelGraphicsScale: CAD_ActOnCalcLevelGraphicsScaleMouseDown(); break;
    case GS::gsUseRuler: CAD_RulerMouseDown(); break;
    case GS::gsScaleByRuler: CAD_ScaleByRulerMouseDown(); break;
    default: break;
    }
}

} // namespace kv
