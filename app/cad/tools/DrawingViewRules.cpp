/*
 * Answers from a plain snapshot of the window whether a drawing action may run, and turns typed
 * entries, angles, box positions and room IDs into values the view can use. Enabled is the centre:
 * it combines the small predicates above it, so a change in one of them reaches several actions at
 * once. Nothing here keeps state, so the update step and the command step get the same answer from
 * the same snapshot.
 */
#include "app/cad/tools/DrawingViewRules.h"

#include "domain/core/BaseLists.h"

#include <cmath>

namespace kv::drawing_view {

namespace {

// Level type 7 is the building group: drawings start there.
constexpr int kFirstDrawnLevelType = 7;
// Rooms are created under levels deeper than a floor.
constexpr int kDeepestParentOfNewRooms = 10;

// Sub-state 9 passes here as well as 0, so modes can still be switched in it, while drawingTool
// accepts 0 alone.
bool noToolHalfWay(const TDrawingViewState &S) { return S.Sub == 0 || S.Sub == 9; }

bool drawingTool(const TDrawingViewState &S) { return S.DrawingShown && S.DrawModeChecked && S.Sub == 0 && S.MayDraw; }

// Asks Enabled for DrawMode, so fix point and calibration follow the draw right, the mode button
// and the sub-state without repeating them.
bool fixPointCommands(const TDrawingViewState &S) { return S.DrawingShown && Enabled(TDrawingAction::DrawMode, S) && S.HasCustomer; }

// A number as the platform's FormatFloat writes it with Decimals places: halves away from zero.
QString fixed(double Value, int Decimals)
{
    // Rounding before printing settles the halves: 0.125 with two places becomes 12.5, then 13,
    // then "0.13", where printing it directly would give "0.12".
    const double scale = std::pow(10.0, Decimals);
    const double rounded = std::round(Value * scale) / scale;
    // A small negative such as -0.001 rounds to negative zero; the test replaces it so that no
    // "-0.00" appears.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', Decimals);
}

} // namespace

bool DrawingActive(const TDrawingViewState &S) { return S.DrawingShown && S.HasCustomer; }

bool CanDrawWalls(const TDrawingViewState &S)
{
    const TLevelFacts &l = S.Level;
    return l.Exists && l.Type >= kFirstDrawnLevelType && !l.Locked && (!l.HasDrawing || !S.OneDrawing);
}

bool CanCopyDrawingToLevel(const TDrawingViewState &S)
{
    const TLevelFacts &l = S.Level;
    return l.Exists && l.Type >= kFirstDrawnLevelType && !l.Locked && !l.HasDrawing;
}

bool CanEditDrawing(const TDrawingViewState &S) { return S.Level.Exists && !S.Level.Locked && S.Level.HasDrawing; }

bool Enabled(TDrawingAction Action, const TDrawingViewState &S)
{
    using A = TDrawingAction;
    // The switch has no default, so a compiler can warn about an action added without a rule; the
    // return below it covers values outside the enum.
    switch (Action) {
    case A::SelectMode:
    case A::PanMode:
    case A::ZoomMode: return S.DrawingShown && noToolHalfWay(S);
    case A::DrawMode: return S.DrawingShown && noToolHalfWay(S) && S.MayDraw && S.DrawModeButton;
    case A::ZoomIn:
    case A::ZoomOut:
    case A::ZoomToFitAll:
    case A::RoomInfo: return DrawingActive(S);
    // Marked items count only with a customer, whereas a current level that has a drawing is
    // enough by itself.
    case A::ZoomToFitSelected: return S.DrawingShown && ((S.HasCustomer && S.MarkedItems > 0) || (S.Level.Exists && S.Level.HasDrawing));
    case A::ZoomChoice:
    case A::VisibleLevels:
    case A::SnapToGrid:
    case A::ViewGuidelines:
    case A::ViewGrid:
    case A::ContinueDrawing: return S.DrawingShown;
    case A::SnapToGuidelines: return S.DrawingShown && S.DrawModeChecked;
    case A::ViewPrintSections: return S.DrawingShown && !S.DrawModeButtonDown && S.SectionsPageShown;
    case A::DrawPlusWalls: return drawingTool(S) && CanDrawWalls(S);
    case A::DrawMinusWalls:
    case A::DrawLines: return drawingTool(S) && S.HasCustomer && S.MarkedItems == 1 && S.MarkedIsWalls && CanEditDrawing(S);
    case A::CopyDrawingToLevel: return S.DrawingShown && S.DrawModeChecked && noToolHalfWay(S) && S.MayDraw && CanCopyDrawingToLevel(S);
    case A::Ruler: return false;
    case A::CreateNewDrawingLevel:
        return drawingTool(S) && S.MayEditLevels && S.HasCustomer && S.Level.Exists && S.Level.Type > kDeepestParentOfNewRooms;
    case A::SetFixPoint:
    case A::SetCalibrate: return fixPointCommands(S);
    case A::ResetFixPoint: return fixPointCommands(S) && (S.FixPointOffsetX != 0 || S.FixPointOffsetY != 0);
    case A::ResetCalibrate: return fixPointCommands(S) && S.CalibrationAngle != 0;
    case A::NextObject: return S.DrawingShown && S.DrawModeChecked && S.HasCustomer && S.General == 2 && noToolHalfWay(S);
    case A::CloseObject:
        return S.DrawingShown && (S.Sub == 1 || S.Sub == 2 || S.Sub == 5 || S.Sub == 9 || S.General == 8 || S.General == 9 || S.General == 10);
    case A::Period: return S.HasCustomer;
    }
    return false;
}

TEntry ScaleEntry(const QString &Text, int Current)
{
    bool ok = false;
    int n = Text.trimmed().toInt(&ok);
    if (!ok)
        n = Current;
    // Tested before the range, so retyping a current scale that lies outside the limits is not
    // refused. With 100 current, "100" and "abc" do nothing, "24" is refused and "25" applies.
    if (n == Current)
        return {};
    if (n < MinScale || n > MaxScale)
        return {TEntryKind::Refused, n};
    return {TEntryKind::Apply, n};
}

TEntry CalculatedLengthEntry(const QString &Text)
{
    bool ok = false;
    const int n = Text.trimmed().toInt(&ok);
    if (!ok || n == 0)
        return {};
    if (n < MinCalculatedLength || n > MaxCalculatedLength)
        return {TEntryKind::Refused, n};
    return {TEntryKind::Apply, n};
}

TCalibrationLook CalibrationLook(double Degrees)
{
    TCalibrationLook look;
    // 350.5 becomes -9.5, giving the suffix " [-9.50]"; exactly 180 stays positive.
    look.Angle = Degrees > 180 ? Degrees - 360 : Degrees;
    look.CaptionSuffix = QStringLiteral(" [") + fixed(look.Angle, 2) + QLatin1Char(']');
    // The places are chosen from the unrounded angle: 45.25 shows as "45.3" and 180 as "180".
    look.PanelText = fixed(look.Angle, look.Angle < 10 ? 2 : look.Angle < 100 ? 1 : 0);
    return look;
}

int LevelTypeOfVisibleLevelIndex(int Index)
{
    static constexpr int codes[] = {3, 6, 9, 12, 15};
    return Index >= 0 && Index < 5 ? codes[Index] : 11;
}

// Code 12 reaches index 3 through the default, together with 11 and unknown codes, so the box has
// an entry to show for whatever was stored.
int VisibleLevelIndexOfLevelType(int Code)
{
    switch (Code) {
    case 3: return 0;
    case 6: return 1;
    case 9: return 2;
    case 15: return 4;
    default: return 3;
    }
}

int AutomaticStep(int Setting) { return Setting < 1 ? 10 : Setting; }

QString NextFreeRoomID(TBaseList &List, int Step)
{
    // The list's own answer for an empty list ("??", or nothing when the only item is the new room
    // itself) is no user ID a room can keep: the first room takes the step.
    const QString next = List.FindNextFree(Step);
    return next.isEmpty() || next == QLatin1String("??") ? QString::number(Step) : next;
}

QString UserNumberOfID(const QString &ID, int Step)
{
    bool ok = false;
    const qlonglong value = ID.toLongLong(&ok);
    // The step test also keeps the division below from dividing by zero. With step 10, "120" gives
    // "12", "125" also gives "12", and "A12" comes back unchanged.
    if (!ok || Step < 1)
        return ID;
    return QString::number(value / Step);
}

} // namespace kv::drawing_view
