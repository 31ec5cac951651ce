#pragma once
// The floor-plan model shared by the level drawing, the stored drawing string and the DXF reader:
// plain records, dynamic arrays and enumerations. World units are centimetres, y pointing up.
// Every enumeration keeps its ordinals: they are stored as bytes in drawing strings and tables.

#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Set.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// Windows colour reference: red + 256 * green + 65536 * blue; system colours keep their high byte.
using TColor = std::int32_t;

// The huge value that marks an infinite slope and "no value" in line equations.
inline constexpr double Epsilon = 1e35;
// Extents before the first point widens them.
inline constexpr double CAD_UnsetMin = 2147483647.0;
inline constexpr double CAD_UnsetMax = -2147483647.0;

KV_DECLARE_EXCEPTION(ECADException, Exception)

// Pen and brush styles with the ordinals of the painting library they come from.
enum class TPenStyle : std::uint8_t {
    psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5, psInsideFrame = 6,
    psUserStyle = 7, psAlternate = 8
};
enum class TBrushStyle : std::uint8_t {
    bsSolid = 0, bsClear = 1, bsHorizontal = 2, bsVertical = 3, bsFDiagonal = 4, bsBDiagonal = 5, bsCross = 6,
    bsDiagCross = 7
};
enum class TFontStyle : std::uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = TSet<TFontStyle>;

enum class TCAD_PointType : std::uint8_t {
    ptClear = 0, ptPlusWallStart = 1, ptPlusWall = 2, ptMinusWallStart = 3, ptMinusWall = 4, pt3PtArcEnd = 5,
    pt4PtArcEnd = 6, pt5PtArcEnd = 7, ptTextAnchor = 8, ptText = 9, ptLineStart = 10, ptLine = 11,
    ptSymbolAnchor = 12, ptExp = 13 // ptExp: generated along an arc, never stored
};
enum class TCAD_QualityType : std::uint8_t { qlMeasured = 0, qlDraft = 1 };
enum class TCAD_FrameStyle : std::uint8_t { fsNoFrame = 0, fsSolidFrame = 1 };
enum class TCAD_Placement : std::uint8_t {
    plNoAlignment = 0, plTopLeft = 1, plTopCenter = 2, plTopRight = 3, plCenterLeft = 4, plCenterCenter = 5,
    plCenterRight = 6, plBottomLeft = 7, plBottomCenter = 8, plBottomRight = 9
};
enum class TSectionFrameStyle : std::uint8_t {
    sfsNoFrame = 0, sfsSingle = 1, sfsDouble = 2, sfsBold = 3, sfsShadowLeft = 4, sfsShadowRight = 5,
    sfsBoldSingle = 6, sfsSingleBold = 7
};
enum class TCAD_DisplayPictogrammeType : std::uint8_t {
    dpNoWorkDay = 0, dpNoInvNoFlo = 1, dpNoInvLtFlo = 2, dpNoInvThFlo = 3, dpLtInvNoFlo = 4, dpLtInvLtFlo = 5,
    dpLtInvThFlo = 6, dpThInvNoFlo = 7, dpThInvLtFlo = 8, dpThInvThFlo = 9, dpDontShow = 10, dpDelimiter1 = 11,
    dpDelimiter2 = 12
};
enum class TCAD_ObjType : std::uint8_t {
    otWalls = 0, otTextGroup = 1, otTexts = 2, otSymbols = 3, otSections = 4, otLevelGraphics = 5
};
// In the order of the DXF header's insertion-units codes.
enum class TCAD_DxfUnitsType : std::uint8_t {
    DxfUnitless = 0, DxfInches = 1, DxfFeet = 2, DxfMiles = 3, DxfMilimeters = 4, DxfCentimeters = 5,
    DxfMeters = 6, DxfKilometers = 7, DxfMicroinches = 8, DxfMils = 9, DxfYards = 10, DxfAngstroms = 11,
    DxfNanometers = 12, DxfMicrons = 13, DxfDecimeters = 14, DxfDecameters = 15, DxfHectometers = 16,
    DxfGigameters = 17, DxfAstronomicalUnits = 18, DxfLightYears = 19, DxfParsec = 20
};
enum class TCAD_SectionTypes : std::uint8_t {
    S_NONE = 0, S_HEADER = 1, S_CLASSES = 2, S_TABLES = 3, S_BLOCKS = 4, S_ENTITIES = 5, S_OBJECTS = 6
};
enum class TCAD_TablesTypes : std::uint8_t {
    T_NONE = 0, T_APPID = 1, T_DIMSTYLE = 2, T_LAYER = 3, T_LTYPE = 4, T_STYLE = 5, T_UCS = 6, T_VIEW = 7,
    T_VPORT = 8, T_BLOCK_RECORD = 9
};
enum class TCAD_EntityTypes : std::uint8_t {
    E_NONE = 0, E_LTYPE = 1, E_LAYER = 2, E_BLOCK = 3, E_ENDBLK = 4, E_LINE = 5, E_POINT = 6, E_CIRCLE = 7,
    E_ARC = 8, E_TEXT = 9, E_INSERT = 10, E_POLYLINE = 11, E_VERTEX = 12, E_SEQEND = 13, E_LWPOLYLINE = 14,
    E_MTEXT = 15, E_ELLIPSE = 16, E_ATTRIB = 17, E_MLINE = 18
};
// Names of the entity kinds, blank-padded to 12 characters (E_LTYPE has none).
extern const std::array<const char *, 18> TCAD_EntityTypesName;

// The drawing editor's states, kept here for the drawing engine.
enum class TCAD_GeneralStates : std::uint8_t {
    gsNone = 0, gsSelect = 1, gsDraw = 2, gsPan = 3, gsZoom = 4, gsSetFixPoint = 5, gsSetCalibration = 6,
    gsCalcScale = 7, gsCalcLevelGraphicsScale = 8, gsUseRuler = 9, gsScaleByRuler = 10
};
enum class TCAD_DrawStates : std::uint8_t {
    dsNone = 0, dsDrawAdd = 1, dsDrawSubtract = 2, dsDrawText = 3, dsDrawFreeText = 4, dsDrawLines = 5,
    dsDrawSymbols = 6, dsRulerAtoB = 7, dsRulerABCX = 8, dsCopyDrawing = 9
};
enum class TCAD_MarkPtsType : std::uint8_t { mpNone = 0, mpMarked = 1, mpStretch = 2, mpRotate = 3 };
enum class TCAD_msrActionType : std::uint8_t { msrNone = 0, msrMove = 1, msrStretch = 2, msrRotate = 3 };
enum class TCAD_MarkedObjCornerType : std::uint8_t { motPlusWalls = 0, motMinusWalls = 1, motLines = 2, motSymbols = 3 };
enum class TCAD_moActionType : std::uint8_t { moReplace = 0, moAdd = 1, moRemove = 2 };
enum class TCAD_AxeToUse : std::uint8_t { UseX = 0, UseY = 1, UseXY = 2, UseActPercentage = 3 };
enum class TCAD_DrawAction : std::uint8_t {
    daNone = 0, daDrawClosedObject = 1, daDrawClosedObjectText = 2, daDrawDxfFile = 3, daChangeDrawingInfo = 4,
    daDrawGraphicsFile = 5, daDrawClosedObjectLines = 6
};
// Repaint operations in paint order.
enum class TCAD_POPSItem : std::uint8_t {
    POP_EraseRefPoint, POP_EraseDrawingCross, POP_EraseSelectionrect, POP_EraseRubberBands,
    POP_EraseRubberRectangle, POP_EraseSections, POP_EraseMarkedObjCorner, POP_EraseSelectedObjectAreaMarks,
    POP_EraseSelectedObjectCorners, POP_EraseMovingObjects, POP_EraseOpenPartsOfActualObject,
    POP_PaintBackGround, POP_DrawGrid, POP_DrawAxes, POP_DrawGuidelines, POP_DrawFixPoint,
    POP_DrawClosedObjects, POP_DrawMovingObjects, POP_DrawSelectedObjectCorners,
    POP_DrawSelectedObjectAreaMarks, POP_DrawMarkedObjCorner, POP_DrawSections, POP_DrawRubberRectangle,
    POP_DrawRubberBands, POP_DrawSelectionRect, POP_DrawDrawingCross, POP_DrawRefPoint,
    POP_ChangeDrawingInfo, POP_ClearDrawingLists
};
using TCAD_POPSType = TSet<TCAD_POPSItem>;

// The editor's current and previous state: general state in the first byte, draw state in the second.
struct TCAD_StateRec {
    TCAD_GeneralStates General = TCAD_GeneralStates::gsNone;
    TCAD_DrawStates Draw = TCAD_DrawStates::dsNone;
};
extern TCAD_StateRec CAD_State;
extern TCAD_StateRec CAD_State_Previous;

struct TCAD_XYRec {
    double X = 0;
    double Y = 0;
    bool operator==(const TCAD_XYRec &) const = default;
};

// One point of a point table; PenStyle is that of the segment ending here.
struct TCAD_PtInfoRec {
    TCAD_PointType PointType = TCAD_PointType::ptClear;
    TPenStyle PenStyle = TPenStyle::psSolid;
    TCAD_XYRec Pt;
    std::uint8_t Flag = 0; // the engine's; not stored
};
using TCAD_PtInfoTbl = std::vector<TCAD_PtInfoRec>;

// An outline, a subtracted area or a free line. Count points are in use; Points may be longer.
struct TCAD_BasePtInfoTblRec {
    std::uint8_t Layer = 0;
    std::int32_t Count = 0;
    TCAD_PtInfoTbl Points;
};
using TCAD_WallsRecTbl = std::vector<TCAD_BasePtInfoTblRec>;
using TCAD_LinesRecTbl = std::vector<TCAD_BasePtInfoTblRec>;

struct TCAD_StretchRotateRec {
    double StretchX = 1;
    double StretchY = 1;
    double Rotation = 0;
};

struct TCAD_FrameRec {
    TColor FrameColor = 0;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    TColor BrushColor = 0;
    std::uint8_t FrameWidth = 0;
    TCAD_FrameStyle FrameStyle = TCAD_FrameStyle::fsNoFrame;
};

using TCAD_DisplayPictogrammeArray = std::vector<TCAD_DisplayPictogrammeType>;

// How a text is shown; computed, never stored.
struct TCAD_DisplayRec {
    double DisplayArea = 0;
    TCAD_XYRec DisplayPos;
    TCAD_BasePtInfoTblRec Outline;
    // The world height of one line, set with the outline.
    double LineHeight = 0;
    TCAD_DisplayPictogrammeArray Pictograms;
};

// One text of an object; Pos is an offset from the group's anchor, x right, y down.
struct TCAD_TxtRec {
    std::uint8_t Layer = 0;
    TCAD_PtInfoRec Pos;
    TCAD_TextRefType TextRef = TCAD_TextRefType::trIndex;
    TColor Color = 0;
    QString FontName;
    double FontSize = 0;
    TFontStyles FontStyle;
    TCAD_StretchRotateRec StretchRotate;
    TCAD_FrameRec Frame;
    TCAD_DisplayRec Display;
};

struct TCAD_TextsRec {
    std::uint8_t Flag = 1;
    TCAD_PtInfoRec Anchor; // ptClear until placed, ptTextAnchor after
    std::int32_t Count = 0;
    std::vector<TCAD_TxtRec> Texts;
};

// A symbol placed in an object; its placement values beyond the name are the engine's.
struct TCAD_SymbRec {
    QString Name;
    TCAD_XYRec Pos;
};

struct TCAD_SymbolsRec {
    std::int32_t Count = 0;
    std::vector<TCAD_SymbRec> Symbols;
};

// One closed drawing object, normally the outline of one room.
struct TCAD_CADObjectRec {
    double MinX = CAD_UnsetMin;
    double MinY = CAD_UnsetMin;
    double MaxX = CAD_UnsetMax;
    double MaxY = CAD_UnsetMax;
    double AreaBrutto = 0;
    double AreaNetto = 0;
    double Circumference = 0;
    TCAD_StretchRotateRec StretchRotate;
    TCAD_BasePtInfoTblRec Walls;
    TCAD_WallsRecTbl MinusWalls;
    TCAD_LinesRecTbl Lines;
    TCAD_TextsRec Texts;
    TCAD_SymbolsRec Symbols;
};

// A level's whole drawing.
struct TCAD_CADObjectsRec {
    QString Name;
    double Reserved1 = 0; // the three reals of the drawing engine
    double Reserved2 = 0;
    double Reserved3 = 0;
    std::int32_t Count = 0;
    double MinX = CAD_UnsetMin;
    double MinY = CAD_UnsetMin;
    double MaxX = CAD_UnsetMax;
    double MaxY = CAD_UnsetMax;
    TCAD_QualityType Quality = TCAD_QualityType::qlMeasured;
    std::vector<TCAD_CADObjectRec> Objects;
};

// y = Slope * x + Offset; a vertical line has Slope Epsilon, Offset -Epsilon and its x in XPos.
struct TCAD_LineEquatType {
    double Slope = 0;
    double Offset = 0;
    double XPos = Epsilon;
};

struct TCAD_MinMaxActPosRec {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
};

// Working record of the arc expansion.
struct TCAD_CircleCutInfoType {
    TCAD_XYRec Center;
    double FromAngle = 0;
    double ToAngle = 0;
    double Radius = 0;
    bool BigArc = false;
    bool Ascending = false;
    std::array<TCAD_PtInfoRec, 120> Points{};
    TCAD_PtInfoRec MidPoint;
    double MidAngle = 0;
    std::int16_t MidStep = 0;
    int AngleStep = 3;
    double AngleOffset = 1.5;
    bool MidSynthetic = false;
};

// One vertex of a DXF polyline or multiline.
struct TCAD_DxfVertex {
    double X = 0;
    double Y = 0;
    double StartWidth = 0;
    double EndWidth = 0;
    double Bulge = 0;
};
using TCAD_DxfVertexTable = std::vector<TCAD_DxfVertex>;

} // namespace kv

namespace kv {
KV_ENUM_INFO(TCAD_DxfUnitsType, "DxfUnitless", "DxfInches", "DxfFeet", "DxfMiles", "DxfMilimeters", "DxfCentimeters",
             "DxfMeters", "DxfKilometers", "DxfMicroinches", "DxfMils", "DxfYards", "DxfAngstroms", "DxfNanometers",
             "DxfMicrons", "DxfDecimeters", "DxfDecameters", "DxfHectometers", "DxfGigameters",
             "DxfAstronomicalUnits", "DxfLightYears", "DxfParsec")
KV_ENUM_INFO(TCAD_Placement, "plNoAlignment", "plTopLeft", "plTopCenter", "plTopRight", "plCenterLeft",
             "plCenterCenter", "plCenterRight", "plBottomLeft", "plBottomCenter", "plBottomRight")
} // namespace kv
