#pragma once
// The rules behind the week planning's grids and sums, kept free of widgets so that the grids, the
// week-planning window and the room information of the floor-plan editor share them: the heat
// colour of a day's free time, the "Room" row's lightest-day excess, which day cells of a frequency
// row may be ticked, what a click in the day or frequency grid does to the days, and the colour of
// an object/work-type pair in the time grid.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/rtl/DateUtils.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {
class TCustomer;
class TWorkPlan;
}

namespace kv::planning {

class TCleanAndThoDays;

// A plan-box row: the plan's ID, name, "[index: plan-type name]" and period name, one per column.
QStringList WorkPlanBoxFields(TCustomer &Customer, const TWorkPlan &Plan);

// Colours in the 0x00BBGGRR layout the grids take.
using TColor = std::int32_t;
constexpr TColor RgbColor(int R, int G, int B) { return R | (G << 8) | (B << 16); }

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor ColourLightGreen = 11861698;  // 194, 254, 180: free time not yet computed; own tasks in part
constexpr TColor ColourLightRed = 11777023;    // 255, 179, 179: tasks of other plans
constexpr TColor ColourRed = 8421631;          // 255, 128, 128: over-used (classic); other plans in part
constexpr TColor ColourHeatNoDisp = 6750061;   // 109, 255, 102: a day without disposable time
constexpr TColor ColourHeatExcess = 9164542;   // 254, 214, 139: the "Room" row above its lightest day

// Hue on 0–239, luminance and saturation on 0–240, fractions kept (inputs above 240 cut to 240); components
// rounded with halves to even.
TColor HlsToRgb(double Hue, double Luminance, double Saturation);
// The heat colour of a day's free time: green while much is left, white when used up, red from
// 10 minutes (1000 cmin) over.
TColor FreeTimeColour(double Used, double Disp);
// The plain colouring: white while time is left, light red when over-used.
TColor ClassicFreeColour(double Free);

// One cell of the "Room" row: the day's time, or its excess over the lightest day.
struct TRoomCell {
    double Value = 0;
    bool Excess = false;
};
// Days are the listed levels' time per shown plan day. Unless Classic each day above the lightest
// day with time shows its excess; days without time do not count as lightest.
std::vector<TRoomCell> RoomRowCells(const std::vector<double> &Days, bool Classic);
// "+" before an excess, and a blank between when the formatted excess is short.
QString RoomExcessText(const QString &FormattedExcess);

// Square metres per hour; 0 without used time (centiminutes).
double AreaPerHour(double Area, double UsedTime);
// The sums font cycles 7 → 8 → 9 → 7; anything else goes to 7.
int NextSumsFontSize(int Size);

// The day header of Date: "Week" and the ISO week number on a Monday, else empty.
QString WeekCaption(TDateTime Date);

// --- Frequency grid ---------------------------------------------------------------------------

enum class TFreqCellKind { Editable, ProtectedGrey, HiddenGrey };
// The 31 day cells of a frequency row from a Monday on. CycleDays is the kind's day count already
// multiplied by |count| for a negative count; PlanWeekday[w] tells that weekday w (0 Monday) has
// the work plan's period type.
std::array<TFreqCellKind, 31> FreqRowCellKinds(TFreqPeriodType Kind, int CycleDays,
                                               const std::array<bool, 7> &PlanWeekday);
// The cycle of a frequency row: the kind's days, times |Count| for a negative count.
int FreqRowCycle(double KindDays, int Count);
// A click at Column (0 the average, 1–31 the days) with the cell's new value: the marked days after it.
TDays ApplyFreqClick(TDays Marked, int Count, int Column, bool Ticked);

// --- Day grid ---------------------------------------------------------------------------------

// Row 0 cleaning days, 1 thorough floor, 2 thorough inventory; Ticked the cell's new value.
void ApplyDayClick(TCleanAndThoDays &Pattern, int Row, int Day, bool Ticked);

// --- Time grid --------------------------------------------------------------------------------

// The grid's columns are object types, floor first; its rows work types 1 to 11.
inline constexpr TObjectType TimeGridTypes[] = {TObjectType::otFloor,   TObjectType::otInventory, TObjectType::otWall,
                                                TObjectType::otCeiling, TObjectType::otWindow,    TObjectType::otOutdoor,
                                                TObjectType::otSuppTime};
inline constexpr int TimeGridColumns = 7;
inline constexpr int TimeGridWorkTypes = 11;
// The pair of Column and WorkType has a cell of its own: the other work types (9 to 11) carry time
// for supplementary time only.
bool TimeGridShowsPair(int Column, int WorkType);

struct TTaskFlags {
    bool Own = false;
    bool Other = false;
    bool Partly = false;
    TTaskFlags &operator|=(const TTaskFlags &F)
    {
        Own |= F.Own;
        Other |= F.Other;
        Partly |= F.Partly;
        return *this;
    }
};
// One level's flags from its used period types and those whose time this plan (Own) or another
// plan (Other) holds.
TTaskFlags LevelTaskFlags(TPeriodTypes Used, TPeriodTypes Own, TPeriodTypes Other);
TColor TaskColour(const TTaskFlags &Flags);

} // namespace kv::planning
