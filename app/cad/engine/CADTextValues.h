#pragma once
// The strings of the room texts on the drawing. A text keeps only what it shows (a
// TCAD_TextRefType); the string is made from the owning level at every layout and paint.

#include "domain/drawings/CADTypes.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QString>
#include <QStringList>

namespace kv {

class TLevel;
class TGridManager;

// The state of painting one drawing object's texts; lives for one call of CAD_DrawObjectTexts.
struct TCAD_TextContextRec {
    TLevel *ActualLevel = nullptr;
    const TCAD_CADObjectRec *DrawingObject = nullptr;
    int ObjectIndex = -1;
    QStringList Lines;
    bool ShowComments = false;
    bool ShowWeekPlanning = false;
    TDisplayModes WeekPlanningMode = TDisplayModes::dmNothing;
    TWeekPlanningThoroughTxt ThoroughTxt = TWeekPlanningThoroughTxt::wptFloor;
    bool SelectedPeriodOnly = true;
    bool LevelPassesFilter = true;
    bool BasisRoundShown = false;
    // Bits 1 to 8: the trim rounds whose boxes are drawn.
    std::uint16_t TrimRounds = 0;
    bool ShowInventoryBoxes = true, ShowFloorBoxes = true;
    // The shown period (a TPeriodType value) and the pattern legend, read once per object.
    TPeriodType ShownPeriod = TPeriodType::ptPeriod1;
    TGridManager *GridManager = nullptr;
    // The level's drawing, whose extents the text points widen (none: the level's is looked up).
    TCAD_CADObjectsRec *Drawing = nullptr;
};

// The text of Text's reference for the context's level; fills Lines, the trim-round state and
// the text's pictograms. No actual level: one log line per paint and an empty text.
QString GetTextStr(TCAD_TxtRec &Text, TCAD_TextContextRec &Context);
void CAD_BuildWeekPictograms(TCAD_TxtRec &Text, TCAD_TextContextRec &Context);
// One pictogram per shown day of Work (weeks from Monday), delimiters after Friday and Sunday,
// none at the end.
TCAD_DisplayPictogrammeArray CAD_WeekPictograms(const TWeekPlanWorkArray &Work, bool Weekdays, bool Weekend);
void CAD_SplitTextLines(const QString &Text, TCAD_TextContextRec &Context);
// Empty for an empty code, else a blank and the program-code list's name of Code for Kind (0-5).
QString CAD_ProgramCodeSuffix(const QString &Code, std::uint8_t Kind);
// A volume in the cube of the length of the area unit (cubic metres for hours and the others),
// two decimals and the unit's text: "m³", "in³", "ft³", "yd³".
QString CAD_VolumeText(double CubicMetres, TEnterAs AreaUnit);
// The period set in the main window's "S&elect Period" menu; ptPeriod1 without a host.
TPeriodType CAD_ShownDrawingPeriod();
// Counts the repaints so that a fault seen by every text is logged once per paint.
void CAD_NextTextPaint();

} // namespace kv
