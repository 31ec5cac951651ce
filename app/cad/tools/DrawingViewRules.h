#pragma once
// The drawing view's rules without widgets: when each drawing action of the main window is enabled,
// what the scale, length and calibration entries mean, how the visible-levels box maps to the
// stored level type, and the user IDs of rooms made from a DXF layer. The actions in
// DrawingViewActions read the window into a TDrawingViewState and ask these functions, both in their
// update step and again in their command step.

#include <QString>

#include <cstdint>

namespace kv {

class TBaseList;

namespace drawing_view {

// The drawing actions whose enabled state follows a rule here.
enum class TDrawingAction : std::uint8_t {
    SelectMode, DrawMode, PanMode, ZoomMode,
    ZoomIn, ZoomOut, ZoomToFitAll, ZoomToFitSelected, ZoomChoice, VisibleLevels,
    SnapToGrid, SnapToGuidelines, ViewGuidelines, ViewGrid, ViewPrintSections,
    DrawPlusWalls, DrawMinusWalls, DrawLines, CopyDrawingToLevel, Ruler, CreateNewDrawingLevel,
    SetFixPoint, ResetFixPoint, SetCalibrate, ResetCalibrate, NextObject,
    CloseObject, ContinueDrawing, RoomInfo, Period,
};

// The level the tree shows as current, as far as the rules look at it.
struct TLevelFacts {
    bool Exists = false;
    int Type = 0;
    // It or a parent is locked.
    bool Locked = false;
    bool HasDrawing = false;
};

struct TDrawingViewState {
    // The Drawing tab is the active page; the tree's current level has a customer.
    bool DrawingShown = false;
    bool HasCustomer = false;
    // The engine's general state and draw sub-state (CAD_State).
    int General = 1;
    int Sub = 0;
    bool DrawModeChecked = false;
    // The drawing-mode tool button is enabled (its tag non-zero) and is down.
    bool DrawModeButton = true;
    bool DrawModeButtonDown = false;
    // Read and write access to the areas CADDrawing and LevelData.
    bool MayDraw = false;
    bool MayEditLevels = false;
    // The user's OneDrawing setting.
    bool OneDrawing = true;
    TLevelFacts Level;
    // The marked drawing items: their number, and whether the one marked is a walls item.
    int MarkedItems = 0;
    bool MarkedIsWalls = false;
    double FixPointOffsetX = 0, FixPointOffsetY = 0;
    double CalibrationAngle = 0;
    bool SectionsPageShown = false;
};

// The drawing is shown and there is a current customer.
bool DrawingActive(const TDrawingViewState &S);
// A level of building-group type or deeper, not locked, without a drawing or with one while
// OneDrawing is off.
bool CanDrawWalls(const TDrawingViewState &S);
// A level of building-group type or deeper, not locked, without a drawing.
bool CanCopyDrawingToLevel(const TDrawingViewState &S);
// A level, not locked, with a drawing.
bool CanEditDrawing(const TDrawingViewState &S);
// The action's enabled state in S. The editing actions need the CADDrawing right, the room
// creation the LevelData right as well, so the command step refuses what the update would.
bool Enabled(TDrawingAction Action, const TDrawingViewState &S);

// What an entry in one of the view's input boxes asks for.
enum class TEntryKind : std::uint8_t { Nothing, Refused, Apply };
struct TEntry {
    TEntryKind Kind = TEntryKind::Nothing;
    int Value = 0;
};
inline constexpr int MinScale = 25, MaxScale = 5000;
inline constexpr int MinCalculatedLength = 10, MaxCalculatedLength = 10000;
// A new scale 1:n typed over the current n: text that is no number counts as the current n
// (nothing); outside 25 … 5000 is refused.
TEntry ScaleEntry(const QString &Text, int Current);
// A calculated length in cm: 0 or no number does nothing; outside 10 … 10000 is refused.
TEntry CalculatedLengthEntry(const QString &Text);

// The engine's calibration angle as the view shows it: above 180° as the negative turn.
struct TCalibrationLook {
    double Angle = 0;
    // " [" angle with two decimals "]", added to the action's caption.
    QString CaptionSuffix;
    // The value panel: two decimals below 10, one below 100, none above.
    QString PanelText;
};
TCalibrationLook CalibrationLook(double Degrees);

// The visible-levels box: index 0 … 4 are the codes 3, 6, 9, 12, 15 of ShowLevelType, any other 11;
// back from a code, 3, 6, 9, 15 are 0, 1, 2, 4 and any other 3.
int LevelTypeOfVisibleLevelIndex(int Index);
int VisibleLevelIndexOfLevelType(int Code);

// The step of automatic user IDs: the user's AutomaticIDSteps, or 10 when that is below 1.
int AutomaticStep(int Setting);
// The next free user ID of List Step on; a list without user IDs starts at Step.
QString NextFreeRoomID(TBaseList &List, int Step);
// A new room's user number: its ID divided by the step when the ID is a whole number, else the ID.
QString UserNumberOfID(const QString &ID, int Step);

} // namespace drawing_view
} // namespace kv
