#include "app/planning/WeekPlanningRules.h"

#include "app/planning/CleanAndThoDays.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv::planning {

namespace {

int component(double Value) { return int(std::nearbyint(255.0 * Value)); }

double hueToValue(double M1, double M2, double X)
{
    if (X < 0)
        X += 1;
    else if (X > 1)
        X -= 1;
    if (6 * X < 1)
        return M1 + (M2 - M1) * 6 * X;
    if (2 * X < 1)
        return M2;
    if (3 * X < 2)
        return M1 + (M2 - M1) * (2.0 / 3 - X) * 6;
    return M1;
}

// Below 1000 cmin over, hue and luminance move linearly from orange to red.
constexpr double FullExcess = 1000;
constexpr double NoRoomTime = 999999;

} // namespace

TColor HlsToRgb(double Hue, double Luminance, double Saturation)
{
    const double h = std::min(Hue, 240.0) / 239;
    const double l = std::min(Luminance, 240.0) / 240;
    const double s = std::min(Saturation, 240.0) / 240;
    if (s == 0) {
        const int grey = component(l);
        return RgbColor(grey, grey, grey);
    }
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    return RgbColor(component(hueToValue(m1, m2, h + 1.0 / 3)), component(hueToValue(m1, m2, h)),
                    component(hueToValue(m1, m2, h - 1.0 / 3)));
}

TColor FreeTimeColour(double Used, double Disp)
{
    if (Disp == 0)
        return ColourHeatNoDisp;
    const double r = Used / Disp;
    if (r <= 1) {
        const double p = 100 * r;
        double l = 168;
        if (p >= 100)
            l = 240;
        else if (p > 70)
            l = 168 + (p - 70) * (240 - 168) / (100 - 70);
        return HlsToRgb(78, l, 240);
    }
    const double e = Used - Disp;
    if (e >= FullExcess)
        return HlsToRgb(6, 168, 237);
    return HlsToRgb(39 + e * (6 - 39) / FullExcess, 211 + e * (168 - 211) / FullExcess, 237);
}

TColor ClassicFreeColour(double Free) { return Free >= 0 ? clWhite : ColourRed; }

std::vector<TRoomCell> RoomRowCells(const std::vector<double> &Days, bool Classic)
{
    double lightest = NoRoomTime;
    if (!Classic)
        for (double r : Days)
            if (r > 0 && r < lightest)
                lightest = r;
    std::vector<TRoomCell> cells;
    cells.reserve(Days.size());
    for (double r : Days)
        cells.push_back(!Classic && r > lightest ? TRoomCell{r - lightest, true} : TRoomCell{r, false});
    return cells;
}

QString RoomExcessText(const QString &FormattedExcess)
{
    return (FormattedExcess.size() < 6 ? QStringLiteral("+ ") : QStringLiteral("+")) + FormattedExcess;
}

double AreaPerHour(double Area, double UsedTime)
{
    const double hours = UsedTime / 6000;
    return hours == 0 ? 0 : Area / hours;
}

int NextSumsFontSize(int Size)
{
    switch (Size) {
    case 7:
        return 8;
    case 8:
        return 9;
    default:
        return 7;
    }
}

QString WeekCaption(TDateTime Date)
{
    if (DayOfTheWeek(Date) != 1)
        return {};
    int week = 0, year = 0;
    TDateFuncs::DateToWeek(Date, week, year);
    return ResourceString("Week %1").arg(week);
}

int FreqRowCycle(double KindDays, int Count)
{
    const int days = int(std::lround(KindDays));
    return Count < 0 ? days * std::abs(Count) : days;
}

std::array<TFreqCellKind, 31> FreqRowCellKinds(TFreqPeriodType Kind, int CycleDays,
                                               const std::array<bool, 7> &PlanWeekday)
{
    std::array<TFreqCellKind, 31> kinds{};
    const bool cycleFits = CycleDays >= 2 && CycleDays <= 31;
    int periodDay = 0;
    for (int i = 1; i <= 31; ++i) {
        TFreqCellKind &kind = kinds[std::size_t(i - 1)];
        if (!PlanWeekday[std::size_t((i - 1) % 7)]) {
            kind = TFreqCellKind::HiddenGrey;
            continue;
        }
        ++periodDay;
        const int place = Kind == TFreqPeriodType::fptDaily ? periodDay : i;
        kind = cycleFits && place <= CycleDays ? TFreqCellKind::Editable : TFreqCellKind::ProtectedGrey;
    }
    return kinds;
}

TDays ApplyFreqClick(TDays Marked, int Count, int Column, bool Ticked)
{
    if (Column <= 0)
        return {};
    const TDay day = EnumValue<TDay>(Column - 1);
    if (Ticked) {
        if (Count <= 0)
            Marked = {};
        Marked.Include(day);
    } else {
        Marked.Exclude(day);
    }
    return Marked;
}

void ApplyDayClick(TCleanAndThoDays &Pattern, int Row, int Day, bool Ticked)
{
    const TDay d = EnumValue<TDay>(Day);
    switch (Row) {
    case 0:
        if (Ticked) {
            Pattern.CleaningDays.Include(d);
        } else {
            Pattern.CleaningDays.Exclude(d);
            Pattern.ThoFloDays.Exclude(d);
            Pattern.ThoInvDays.Exclude(d);
        }
        break;
    case 1:
        if (Ticked && Pattern.CleaningDays.Contains(d) && !Pattern.ThoFloValid())
            Pattern.ThoFloDays.Include(d);
        else
            Pattern.ThoFloDays.Exclude(d);
        break;
    case 2:
        if (Ticked && Pattern.CleaningDays.Contains(d) && !Pattern.ThoInvValid())
            Pattern.ThoInvDays.Include(d);
        else
            Pattern.ThoInvDays.Exclude(d);
        break;
    default:
        break;
    }
}

TTaskFlags LevelTaskFlags(TPeriodTypes Used, TPeriodTypes Own, TPeriodTypes Other)
{
    TTaskFlags f;
    f.Own = !Own.Empty();
    f.Other = !Other.Empty();
    f.Partly = (f.Own && f.Other) || (f.Own && Own != Used) || (f.Other && Other != Used);
    return f;
}

TColor TaskColour(const TTaskFlags &Flags)
{
    if (!Flags.Own && !Flags.Other)
        return clWhite;
    if (Flags.Other)
        return Flags.Partly || Flags.Own ? ColourRed : ColourLightRed;
    return Flags.Partly ? ColourLightGreen : clLime;
}

QStringList WorkPlanBoxFields(TCustomer &Customer, const TWorkPlan &Plan)
{
    const QString planType = QStringLiteral("[%1: %2]")
                                 .arg(TStdFunctions::PlanTypeIndex(Plan.GetPlanType()))
                                 .arg(Customer.GetPlanTypeName(Plan.GetPlanType()));
    const QString period = TStdFunctions::GetPeriodTypeName(&Customer, Plan.GetPeriodType(), false, false, true);
    return {Plan.GetUserID(), Plan.GetText(), planType, period};
}

bool TimeGridShowsPair(int Column, int WorkType)
{
    constexpr int firstOtherWorkType = 9, suppTimeColumn = 6;
    return Column >= 0 && Column < TimeGridColumns &&
        TSFObjFuncs::ObjectTypeHasWorkType(int(TimeGridTypes[Column]), WorkType) &&
        (WorkType < firstOtherWorkType || Column == suppTimeColumn);
}

} // namespace kv::planning
