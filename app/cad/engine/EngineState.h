#pragma once
// The drawing engine's one state: every variable the CAD_ routines share, with its start value.
// The engine has no engine object; the routines are free functions over CAD_Engine(). CAD_State and
// CAD_State_Previous stay in the floor-plan drawings (CADTypes.h) and are not copied here.
//
// OWNERSHIP: the state is process-wide and lives until program end; it owns its lists, the back
// buffer and the grid-distance converter. The page widget, its scroll bars and the host belong to
// the main window; the state only points at them while the page exists.

#include "domain/drawings/CADTypes.h"
#include "platform/rtl/HashMap.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QComboBox;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace kv {

class TLevel;
class TExternalDrawing;
class TSection;
class IDrawingHost;

// A world coordinate not set yet (first points of the two-click actions).
inline constexpr double CAD_UnsetCoordinate = -2147483647.0;

// The repaint passes by their bit values.
inline constexpr std::uint32_t POP_Bit(TCAD_POPSItem Item) { return std::uint32_t(1) << unsigned(Item); }
// The page's own passes, which the first repaint after start paints.
inline constexpr std::uint32_t CAD_StartRepaintFlags = 0xF800;
// What a full repaint adds, and the erase passes it drops.
inline constexpr std::uint32_t CAD_FullRepaintAdd = 0x1821F800;
inline constexpr std::uint32_t CAD_ErasePasses = 0x3FF;

struct TCAD_Rect {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool operator==(const TCAD_Rect &) const = default;
};

// One marked drawing item or one item under the mouse.
struct TCAD_SelectionEntry {
    TLevel *Level = nullptr;
    TCAD_ObjType Kind = TCAD_ObjType::otWalls;
    int Index = -1;
    double Area = 0;
    // The text inside the object (text group and text; 0 for the other kinds).
    int TextIndex = 0;
    bool Keep = false;
};

// The levels by the 15 m cells their drawings cover; a level spanning more cells than
// CAD_CellIndexLimit stays out of the cells and goes into Overflow, which every hit test consults.
struct TCAD_CellIndex {
    THashMap<std::uint64_t, std::vector<TLevel *>> Cells;
    std::vector<TLevel *> Overflow;
};

// One corner of the temporary corner table: the point (its mark flag kept) and the world
// directions to the next corner and back from it.
struct TCAD_TmpPtInfoRec {
    TCAD_PtInfoRec Point;
    double WorldForwardAngle = 0, WorldBackwardAngle = 0;
};
// The corners of the table being drawn, with their pixel positions.
struct TCAD_TmpPtCornersRec {
    std::vector<QPoint> Pixels;
    std::vector<TCAD_TmpPtInfoRec> Corners;
};

struct TCAD_ZoomBoxRec {
    bool Active = false;
    TCAD_XYRec Corner1, Corner2;
    bool Drawn = false;
    std::array<int, 4> LastDrawn{};
};

struct TCAD_SelectionRec {
    bool MarqueeActive = false;
    // Unset until the first mark widens them.
    TCAD_XYRec MarkedMin{CAD_UnsetMin, CAD_UnsetMin}, MarkedMax{CAD_UnsetMax, CAD_UnsetMax};
    double CentreX = 0, CentreY = 0;
    double BoundsMaxY = 0, BoundsMinY = 0, BoundsMinX = 0, BoundsMaxX = 0;
    bool FramePresent = false;
    std::array<QPoint, 9> Handles{};
    TCAD_MarkPtsType MarkPoints = TCAD_MarkPtsType::mpNone;
    int HitTolerance = 5;
    // Overlays on the back buffer now.
    std::uint8_t MarkedCornerShown = 0;
    std::uint8_t RubberBandsShown = 0;
    std::uint8_t RubberRectangleShown = 0;
    std::uint8_t SelectedCornersShown = 0;
    std::uint8_t SelectedAreaMarksShown = 0;
    std::uint8_t TreeSync = 0;
};

struct TCAD_MovingObjectsRec {
    std::uint8_t Pending = 0;
    std::uint8_t Moving = 0;
    TCAD_XYRec Start;
    double DX = 0, DY = 0;
    double ScaleX = 1.0, ScaleY = 1.0;
    double Angle = 0;
    int Handle = 0;
    // The marked area when the action started, and the centre of rotation.
    double Left = 0, Right = 0, Bottom = 0, Top = 0;
    double CentreX = 0, CentreY = 0;
    TCAD_msrActionType Kind = TCAD_msrActionType::msrNone;
};

struct TCAD_UseRulerType {
    TCAD_BasePtInfoTblRec Points;
    TCAD_XYRec Current;
    double SegmentLength = 0, TotalLength = 0, MeasuredLength = 0, KnownLength = 0;
};

struct TCAD_Digitizer {
    std::uint8_t OnOffIndicator = 0;
    std::int32_t PacketCounter = 0;
    bool InputOn = false;
    TCAD_XYRec Point;
    double DigitizerWidth = 100.0, DigitizerHeight = 100.0;
    std::int32_t DrawingScale = 100;
    double ScaleFactor = 0.2;
    std::uint8_t Sensitivity = 5, ResolutionIndex = 3;
    double UnitFactor = 5.0;
    QString InitString;
    double FixPointOffsetX = 0, FixPointOffsetY = 0;
    TCAD_XYRec FixPointFirst;
    double CalibrationAngle = 0;
    TCAD_XYRec CalibrationFirst;
    TCAD_XYRec CalcScaleFirst;
    TCAD_XYRec CopyDrawingPoint;
    double KnownLength = 0;
    std::array<std::int32_t, 8> ButtonCodes{1, 2, 4, 8, 0, 0, 0, 0};
};

// One guide line: its value and how many recorded points share it.
struct TCAD_GuideLineEntry {
    double Value = 0;
    std::int32_t Count = 0;
    bool operator==(const TCAD_GuideLineEntry &) const = default;
};
// The entries by ascending value, each value once. Recorded holds the values the rebuild of the
// drawing information entered without snapping; they join the entries in one merge (CADGuideLines.h).
struct TCAD_GuideLineTable {
    std::vector<TCAD_GuideLineEntry> Entries;
    std::vector<double> Recorded;
};
// Guideline coordinates collected from the drawings, and the edges of level graphics.
struct TCAD_GuideLineTableType {
    TCAD_GuideLineTable X, Y, LevelGraphicsX, LevelGraphicsY;
};

// One X of a loaded drawing's guide points with the Y values of its points there, ascending and
// each once.
struct TCAD_ExternalColumn {
    double X = 0;
    std::vector<double> Y;
};
// A loaded external drawing: its guide points in columns by ascending X, and whether a shown
// level has it.
struct TCAD_ExternalDrawingEntry {
    TExternalDrawing *Drawing = nullptr;
    std::vector<TCAD_ExternalColumn> Columns;
    bool InUse = false;
};
struct TCAD_ExternalDrawingsRec {
    std::vector<TCAD_ExternalDrawingEntry> List;
    int Current = -1;
};

struct TCAD_DrawingInfoRec {
    double SegmentWidth = 0, SegmentHeight = 0, SegmentLength = 0, ObjectArea = 0;
};

// A plain, non-recursive busy flag: a second entry by anyone, the owner too, is refused.
struct TCAD_PaintLock {
    bool Busy = false;
};

// The active user's grid distances in centimetres (the user keeps them in the unit system's unit).
class TCmInch {
public:
    // UnitSystem answers the program's unit system (1 imperial); empty: the collector's.
    explicit TCmInch(std::function<int()> UnitSystem = {}) : m_readUnitSystem(std::move(UnitSystem)) {}
    // Non-zero when the program's unit system is the imperial one.
    std::uint8_t UnitIsImperial();
    double GridDistance();
    double GuidelinesDistance();

private:
    std::function<int()> m_readUnitSystem;
    std::uint8_t m_unitSystem = 0;
};

struct EngineState {
    std::uint32_t RepaintFlags = CAD_StartRepaintFlags;
    bool FullRepaint = false;
    bool PaintSuspended = false;
    // Default room texts are being applied: the repaint dispatcher waits.
    bool ApplyingRoomTexts = false;
    bool MouseBusy = false;
    bool DigitizerBusy = false;
    TCAD_Rect ViewRect;
    TCAD_Rect BitmapRect;
    std::int32_t ZoomPercent = 100;
    double UnitsPerPixel = 4.0;
    QPoint MousePixel;
    TCAD_XYRec MouseWorld;
    std::uint8_t MouseButton = 0, MouseShift = 0;
    TCAD_ZoomBoxRec ZoomBox;
    bool PanActive = false;
    TCAD_XYRec PanAnchor;
    TCAD_SelectionRec Selection;
    std::vector<TCAD_SelectionEntry> MarkedList;
    std::vector<TCAD_SelectionEntry> CandidateList;
    TCAD_CellIndex CellIndex;
    TCAD_TmpPtCornersRec TmpCorners;
    TCAD_MovingObjectsRec MovingObjects;
    bool VertexMovePending = false, VertexMoving = false;
    bool DrawingActive = false;
    TLevel *ActLevel = nullptr;
    std::int32_t ActObject = -1, ActTable = -1;
    std::uint8_t HitTable = 0;
    std::int32_t HitPoint = -1, InsertAt = -1;
    // The handle or hit under the mouse: 0-8 a frame handle, 9 a corner of the marked object, 10 the
    // same with a double click, 11 an edge, -1 nothing.
    std::int32_t HitHandle = -1;
    TCAD_DrawingInfoRec DrawingInfo;
    bool EditingExistingObject = false;
    // Where the dragged corner started.
    TCAD_XYRec VertexStart;
    bool ContinueDrawing = true;
    TCAD_Rect Extents{CAD_UnsetMin, CAD_UnsetMin, CAD_UnsetMax, CAD_UnsetMax};
    TCAD_GuideLineTableType GuideLines;
    TCAD_ExternalDrawingsRec ExternalDrawings;
    TCAD_UseRulerType Ruler;
    TCAD_Digitizer Digitizer;
    bool SingleMarkedSection = false;
    bool SectionRendering = false;
    // The section being rendered into a picture, its print rectangle (integer world units, Top above
    // Bottom), scale denominator and turn, and the device values.
    TSection *RenderSection = nullptr;
    int RenderLeft = 0, RenderTop = 0, RenderRight = 0, RenderBottom = 0;
    int RenderScale = 100;
    bool RenderLandscape = false;
    std::uint16_t RenderResolution = 0, RenderPenFactor = 1, RenderPenUnit = 0;
    bool MakeRoomsMode = false;
    std::int32_t LastInfoLevel = -1;
    bool HScrollLock = false, VScrollLock = false;
    std::unique_ptr<TCmInch> CmInch;
    TCAD_PaintLock PaintLock;

    // The back buffer (RGB32: the overlays paint in raster XOR) and where it sits in the viewport.
    QImage Bitmap;
    // The canvas every painter draws on while a repaint runs (the back buffer's).
    QPainter *Canvas = nullptr;
    QPoint BitmapPos;
    // The page's controls while the page exists.
    QWidget *Viewport = nullptr;
    QScrollBar *HorizScrollBar = nullptr;
    QScrollBar *VertScrollBar = nullptr;
    QComboBox *ZoomPercentage = nullptr;
    // The read-only scale box ("1:" and the drawing scale).
    QLineEdit *ScaleBox = nullptr;
    IDrawingHost *Host = nullptr;
};

// The one engine state of the process.
EngineState &CAD_Engine();

} // namespace kv
