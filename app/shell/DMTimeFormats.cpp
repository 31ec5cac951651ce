/*
 * Keeps the settings by which times, costs, areas, lengths and volumes are shown and entered, and
 * offers the commands and popup menus that change them. Times and costs have two sets of objects,
 * Room for kind 2 and BM for kind 7; the commands for the shown form and step write both and then
 * fire OnChange once. Areas, lengths and volumes are held in metres and converted to the chosen
 * unit just before formatting. Changes to the entry formats come back through handlers that copy
 * them to the active user's settings. The constructor connects the objects, builds the menus and
 * publishes the instance last.
 */
#include "app/shell/DMTimeFormats.h"

#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace kv {

using components::TZVRShowPeriod;
using E = TEnterAs;
using CP = TCalcPeriod;

namespace {

// Set at the end of the constructor and cleared by the destructor; it does not own the object.
TDMTimeFormats *g_instance = nullptr;

// Square metres per square unit, the squares of the lengths below: 0.3048 * 0.3048 = 0.09290304.
// Multiply to get metres and divide to get the unit; a change to one constant needs the same
// change to its partner, or areas and lengths drift apart.
constexpr double SqInM2 = 0.00064516;
constexpr double SqFtM2 = 0.09290304;
constexpr double SqYdM2 = 0.83612736;
constexpr double InchM = 0.0254;
constexpr double FootM = 0.3048;
constexpr double YardM = 0.9144;

// The step cycle of the shown-step commands and the order of the step menu items.
constexpr CP StepCycle[] = {CP::cpDay,    CP::cpOwnerPeriod, CP::cpWeek,   CP::cp2Weeks,      CP::cp3Weeks,
                            CP::cp4Weeks, CP::cpMonth,       CP::cpQuarterYear, CP::cpHalfYear, CP::cpYear};
// Must equal the number of entries in StepCycle and StepItems, because loops use it to index both.
// The caption table below is longer: cpDayAmount and cpCleaningDays have a row there but no place
// in the cycle.
constexpr int StepCount = 10;

struct TStepCaptions {
    CP Value;
    const char *Time;
    const char *TimeShort;
    const char *Cost;
    const char *CostShort;
};
// The rows follow the enum and not StepCycle: cpOwnerPeriod stands second in the cycle but after
// cpYear here.
constexpr TStepCaptions StepCaptions[] = {
    {CP::cpDay, KV_TR_NOOP("Average daily time"), KV_TR_NOOP("Avg. daily time"), KV_TR_NOOP("Average daily costs"), KV_TR_NOOP("Average daily costs_Short")},
    {CP::cpWeek, KV_TR_NOOP("Time per week"), KV_TR_NOOP("Time per week"), KV_TR_NOOP("Costs per week"), KV_TR_NOOP("Costs per week_Short")},
    {CP::cp2Weeks, KV_TR_NOOP("Time per 2 weeks"), KV_TR_NOOP("Time per 2 weeks"), KV_TR_NOOP("Costs per 2 weeks"), KV_TR_NOOP("Costs per 2 weeks_Short")},
    {CP::cp3Weeks, KV_TR_NOOP("Time per 3 weeks"), KV_TR_NOOP("Time per 3 weeks"), KV_TR_NOOP("Costs per 3 weeks"), KV_TR_NOOP("Costs per 3 weeks_Short")},
    {CP::cp4Weeks, KV_TR_NOOP("Time per 4 weeks"), KV_TR_NOOP("Time per 4 weeks"), KV_TR_NOOP("Costs per 4 weeks"), KV_TR_NOOP("Costs per 4 weeks_Short")},
    {CP::cpMonth, KV_TR_NOOP("Time per month"), KV_TR_NOOP("Time per month"), KV_TR_NOOP("Costs per month"), KV_TR_NOOP("Costs per month_Short")},
    {CP::cpQuarterYear, KV_TR_NOOP("Time per quarter year"), "Time per \u00bc year", KV_TR_NOOP("Costs per quarter year"),
     KV_TR_NOOP("Costs per quarter year_Short")},
    {CP::cpHalfYear, KV_TR_NOOP("Time per half year"), KV_TR_NOOP("Time per half year"), KV_TR_NOOP("Costs per half year"), KV_TR_NOOP("Costs per half year_Short")},
    {CP::cpYear, KV_TR_NOOP("Time per year"), KV_TR_NOOP("Time per year"), KV_TR_NOOP("Costs per year"), KV_TR_NOOP("Costs per year_Short")},
    {CP::cpOwnerPeriod, KV_TR_NOOP("Time per period"), KV_TR_NOOP("Time per period"), KV_TR_NOOP("Costs per period"), KV_TR_NOOP("Costs per period_Short")},
    {CP::cpDayAmount, nullptr, nullptr, nullptr, nullptr},
    {CP::cpCleaningDays, KV_TR_NOOP("Time per cleaningday"), KV_TR_NOOP("Time per clean.day"), KV_TR_NOOP("Costs per cleaningday"),
     KV_TR_NOOP("Costs per cleaningday_Short")},
};
// Checked while compiling, so a new step or a moved row is noticed in the build and not as a wrong
// caption on the screen.
static_assert(enum_detail::CoversInOrder(StepCaptions));

QString caption(CP Step, const char *TStepCaptions::*Field)
{
    const TStepCaptions *row = enum_detail::RowOf(StepCaptions, Step);
    const char *text = row ? row->*Field : nullptr;
    return text ? ResourceString(text) : QStringLiteral("??");
}

// The menu texts of the steps, in menu order.
constexpr const char *StepItems[StepCount] = {
    KV_TR_NOOP("Average daily time/costs"),  KV_TR_NOOP("Time/costs per period"),  KV_TR_NOOP("Time/costs per week"),
    KV_TR_NOOP("Time/costs per 2 weeks"),    KV_TR_NOOP("Time/costs per 3 weeks"), KV_TR_NOOP("Time/costs per 4 weeks"),
    KV_TR_NOOP("Time/costs per month"),      KV_TR_NOOP("Time/costs per quarter year"), KV_TR_NOOP("Time/costs per half year"),
    KV_TR_NOOP("Time/costs per year")};

// The time forms in the order of the "Change Time Format" items.
constexpr TShowAs FormatItems[] = {TShowAs::saCMin, TShowAs::saMinSecs, TShowAs::saHours, TShowAs::saMins,
                                   TShowAs::saFTE};
// Entry i names the form in entry i of FormatItems, so the two arrays have to be changed together.
// Their order is not the one ShowNextTimeFormat steps through.
constexpr const char *FormatItemTexts[] = {"_TimeFormat_Cmin", "_TimeFormat_min/sec", "_TimeFormat_Hrs",
                                           "_TimeFormat_min", "_TimeFormat_FTE"};

// Sets the unit texts by position. Texts may hold up to eleven entries, since more would read past
// the order array; with fewer, the units at the end keep their texts. The fifth entry, for
// example, goes to eaM2: "m²/hour" for times and "m²" for areas.
void setTexts(components::TZVRNumEditAs &Settings, std::initializer_list<const char *> Texts)
{
    // In the order TextCmin, TextSec, TextMin, TextHours, TextM2, TextSqIn, TextSqFt, TextSqYd,
    // TextMeters, TextFeet, TextYards.
    const E order[] = {E::eaCmin, E::eaSec, E::eaMin, E::eaHours, E::eaM2, E::eaSqIn,
                       E::eaSqFt, E::eaSqYd, E::eaMeters, E::eaFeet, E::eaYards};
    int i = 0;
    for (const char *t : Texts)
        Settings.SetText(order[i++], QString::fromUtf8(t));
}

// Gives both time formatters the same start, so that Room and BM differ only in their period
// object. S is handed the address of Period, which therefore has to live as long as S uses it.
void initTimeSettings(components::TZVRShowTimeAs &S, TZVRShowPeriod &Period)
{
    S.SetZVRShowPeriod(&Period);
    S.SetShowAs(TShowAs::saCMin);
    S.SetCminDecimals(2);
    S.SetMinDecimals(2);
    S.SetHoursDecimals(4);
    S.SetFTEDecimals(2);
    S.SetMinSecSeparator(QLatin1Char(':'));
    S.SetMinSecHours(false);
    S.SetMinSecSecs(true);
    S.SetShowNullChar(true);
    S.SetShownNullChar(QLatin1Char('-'));
    S.SetShowTextsAsHint(true);
    S.SetShowHint(true);
    S.SetHiddenText(QStringLiteral("[XXX]"));
    S.SetFTEHours(1.0);
}

} // namespace

// Null until a TDMTimeFormats has been fully constructed and again after it is destroyed, so
// callers that may run early or late have to check.
TDMTimeFormats *DMTimeFormats() { return g_instance; }

TDMTimeFormats::TDMTimeFormats()
{
    // The step cpDay set here is the one buildMenus ticks as the first item; change both together.
    for (TZVRShowPeriod *p : {&ShowPeriodRoom, &ShowPeriodBM}) {
        p->SetOwnerPeriodDef(TPeriodDef::pdWeek);
        p->SetShownCalcPeriod(CP::cpDay);
    }
    initTimeSettings(ShowTimeAsRoom, ShowPeriodRoom);
    initTimeSettings(ShowTimeAsBM, ShowPeriodBM);
    CurrencyRates.SetStdCurrency(components::TCurrency::cDKK);
    // Both cost formatters share one table of rates but have their own period object, so a new
    // rate reaches Room and BM alike while their periods may differ.
    CurrencyEditAsRoom.SetZVRCurrencyExchange(&CurrencyRates);
    CurrencyEditAsRoom.SetZVRShowPeriod(&ShowPeriodRoom);
    CurrencyEditAsBM.SetZVRCurrencyExchange(&CurrencyRates);
    CurrencyEditAsBM.SetZVRShowPeriod(&ShowPeriodBM);
    for (auto *c : {&CurrencyEditAsRoom, &CurrencyEditAsBM}) {
        c->SetEnterAs(components::TCurrency::cDKK);
        c->SetDecimals(2);
    }
    for (auto *t : {&TimeEditAs, &ObjectTimeEditAs}) {
        t->SetEnterAs(E::eaCmin);
        setTexts(*t, {"Cmin.", "sec.", "min.", "Hours", "m\u00b2/hour", "In\u00b2", "Ft\u00b2", "Yd\u00b2", "m", "Ft.",
                      "Yd."});
        t->SetM2Enabled(true);
        t->SetUseTimeUnits(true);
        // Connected after the start values of this object are set. Earlier, those calls could run
        // the handler and write the start values over the active user's saved formats.
        t->OnFormatChange = [this] { TimeEditAsFormatChange(); };
    }
    AreaEditAs.SetEnterAs(E::eaM2);
    AreaEditAs.SetDecimals(E::eaM2, 2);
    AreaEditAs.SetDecimals(E::eaSqFt, 2);
    AreaEditAs.SetDecimals(E::eaSqYd, 2);
    setTexts(AreaEditAs,
             {"Cmin.", "sec.", "min.", "Hours", "m\u00b2", "In\u00b2", "Ft\u00b2", "Yd\u00b2", "m", "Ft.", "Yd."});
    AreaEditAs.SetM2Enabled(true);
    LengthEditAs.SetUseLengthUnits(true);
    LengthEditAs.SetEnterAs(E::eaMeters);
    setTexts(LengthEditAs, {"Cmin.", "sec.", "min.", "Hours", "m\u00b2", "Sq In", "Sq Ft", "Sq Yd", "m", "Ft.", "Yd."});
    LengthEditAs.SetM2Enabled(false);
    // Connected last for the same reason as the time editors above. A change of unit has a handler
    // of its own, since it also has to reach the main window's caption.
    for (auto *a : {&AreaEditAs, &LengthEditAs}) {
        a->OnEnterAsChange = [this] { AreaEditAsEnterAsChange(); };
        a->OnFormatChange = [this] { TimeEditAsFormatChange(); };
    }
    ShowCostsAs.SetEnterAs(E::eaCmin);
    ShowCostsAs.SetDecimals(E::eaCmin, 4);
    setTexts(ShowCostsAs, {"Cmin.", "Sec.", "Min.", "Hours", "m\u00b2", "Sq In", "Sq Ft", "Sq Yd", "M", "Ft.", "Yd."});
    ShowCostsAs.SetM2Enabled(false);
    ShowCostsAs.SetUseTimeUnits(true);
    // Needs the unit texts from above, because the captions of the area types are built with the
    // area unit in them.
    buildMenus();
    // Published as the last step, so that code calling DMTimeFormats() does not get a half-built
    // object.
    g_instance = this;
}

TDMTimeFormats::~TDMTimeFormats()
{
    // A second object would have replaced the pointer; destroying the older one must then leave
    // the newer one published.
    if (g_instance == this)
        g_instance = nullptr;
}

// The listener is optional, so it is tested before the call. There is one OnChange for the whole
// object and it carries no hint of what changed.
void TDMTimeFormats::changed()
{
    if (OnChange)
        OnChange();
}

// Applies f to both time formatters and reports once afterwards, so a listener does not see Room
// changed and BM still old. The callers pass generic lambdas; f must accept a formatter by
// reference.
template <typename F> void TDMTimeFormats::bothTimes(F f)
{
    f(ShowTimeAsRoom);
    f(ShowTimeAsBM);
    changed();
}

// Lets Write fill the active user's settings and then updates the settings and the user, in that
// order. With no active user Write is not called and nothing is saved, while the shown formats
// keep their change. Write runs before this returns, so callers may capture local variables by
// reference.
void TDMTimeFormats::saveUser(const std::function<void(TUserSettings &)> &Write)
{
    TUser *user = TUserList::GetActiveUser();
    if (!user)
        return;
    TUserSettings &settings = *user->GetSettings();
    Write(settings);
    settings.Update();
    user->Update();
}

// --- Shown settings ----------------------------------------------------------------------------------

void TDMTimeFormats::SetShownTimeFormat(TShowAs ShowAs)
{
    // This choice is remembered for the user, unlike the shown step below and the decimals and
    // texts set through bothTimes. The save comes before changed(), so a listener that reads the
    // settings finds the new form there.
    ShowTimeAsRoom.SetShowAs(ShowAs);
    ShowTimeAsBM.SetShowAs(ShowAs);
    saveUser([&](TUserSettings &s) { s.GetTimeFormat()->SetShowAs(ShowAs); });
    changed();
}

void TDMTimeFormats::SetShownCalcPeriod(TCalcPeriod Step)
{
    // The step is set in both period objects, from which the time and cost formatters connected to
    // them take it. It is not written to the user's settings here.
    ShowPeriodRoom.SetShownCalcPeriod(Step);
    ShowPeriodBM.SetShownCalcPeriod(Step);
    changed();
}

// This setter and those down to SetFTEHours change the display and do not save. Each call fires
// OnChange, so setting several values in a row makes the listener run as many times.
void TDMTimeFormats::SetCminDecimals(int V) { bothTimes([&](auto &s) { s.SetCminDecimals(V); }); }
void TDMTimeFormats::SetMinDecimals(int V) { bothTimes([&](auto &s) { s.SetMinDecimals(V); }); }
void TDMTimeFormats::SetHoursDecimals(int V) { bothTimes([&](auto &s) { s.SetHoursDecimals(V); }); }
void TDMTimeFormats::SetFTEDecimals(int V) { bothTimes([&](auto &s) { s.SetFTEDecimals(V); }); }
void TDMTimeFormats::SetCminText(const QString &V) { bothTimes([&](auto &s) { s.SetCminText(V); }); }
void TDMTimeFormats::SetMinText(const QString &V) { bothTimes([&](auto &s) { s.SetMinText(V); }); }
void TDMTimeFormats::SetHoursText(const QString &V) { bothTimes([&](auto &s) { s.SetHoursText(V); }); }
void TDMTimeFormats::SetMinSecText(const QString &V) { bothTimes([&](auto &s) { s.SetMinSecText(V); }); }
void TDMTimeFormats::SetFTEText(const QString &V) { bothTimes([&](auto &s) { s.SetFTEText(V); }); }
void TDMTimeFormats::SetMinSecHours(bool V) { bothTimes([&](auto &s) { s.SetMinSecHours(V); }); }
void TDMTimeFormats::SetMinSecSecs(bool V) { bothTimes([&](auto &s) { s.SetMinSecSecs(V); }); }
void TDMTimeFormats::SetShowNullChar(bool V) { bothTimes([&](auto &s) { s.SetShowNullChar(V); }); }
void TDMTimeFormats::SetFTEHours(double V) { bothTimes([&](auto &s) { s.SetFTEHours(V); }); }

// --- Steps and formats -------------------------------------------------------------------------------

void TDMTimeFormats::ShowNextTimePeriod()
{
    // Looks the current step up in the cycle and takes the one after it, wrapping at the end:
    // cpYear has index 9, (9 + 1) % 10 is 0, and cpDay follows. A step outside the cycle, such as
    // cpCleaningDays, matches nothing, so neither the step changes nor OnChange fires.
    const CP current = GetShownCalcPeriod();
    for (int i = 0; i < StepCount; ++i)
        if (StepCycle[i] == current)
            return SetShownCalcPeriod(StepCycle[(i + 1) % StepCount]);
}

void TDMTimeFormats::ShowPreviousTimePeriod()
{
    const CP current = GetShownCalcPeriod();
    // StepCount - 1 is added instead of subtracting 1, so the index cannot become negative: from
    // cpDay, (0 + 9) % 10 gives 9, which is cpYear.
    for (int i = 0; i < StepCount; ++i)
        if (StepCycle[i] == current)
            return SetShownCalcPeriod(StepCycle[(i + StepCount - 1) % StepCount]);
}

void TDMTimeFormats::ShowNextTimeFormat()
{
    // Five forms in an order of their own; saFTE is followed by saCMin again. The step goes
    // through SetShownTimeFormat and is therefore saved for the user like a choice from the menu.
    constexpr TShowAs cycle[] = {TShowAs::saCMin, TShowAs::saMins, TShowAs::saHours, TShowAs::saMinSecs,
                                 TShowAs::saFTE};
    const TShowAs current = GetShowAs();
    for (int i = 0; i < 5; ++i)
        if (cycle[i] == current)
            return SetShownTimeFormat(cycle[(i + 1) % 5]);
}

void TDMTimeFormats::SetPeriodDefinition(TPeriodProfile *PeriodProfile, const TCalendarData *CalendarData,
                                         double RoundsPerYearPeriodic1, double RoundsPerYearPeriodic2,
                                         double RoundsPerYearSpring, int Kind)
{
    // Kind 7 selects BM and every other kind selects Room, whereas FormatTime and FormatCost
    // answer only to 2 and 7.
    TZVRShowPeriod &p = Kind == 7 ? ShowPeriodBM : ShowPeriodRoom;
    // Without a profile or calendar data the old period values stay in force, but OnChange is
    // fired all the same.
    if (PeriodProfile && CalendarData) {
        double weeks = 0, months = 0, holidays = 0, p1 = 0, p2 = 0, p3 = 0;
        // Fills the variables by reference from the profile and the calendar. The days per year,
        // weeks and months set below come from here, while the rounds per year are passed in by
        // the caller.
        PeriodProfile->CalculateYearData(CalendarData, weeks, months, holidays, p1, p2, p3);
        p.SetOwnerPeriodDef(PeriodProfile->GetPeriodDef());
        p.SetPeriod1Days(PeriodProfile->GetPeriodDays1());
        p.SetPeriod2Days(PeriodProfile->GetPeriodDays2());
        p.SetPeriod3Days(PeriodProfile->GetPeriodDays3());
        p.SetPeriod1DaysPerYear(p1);
        p.SetPeriod2DaysPerYear(p2);
        p.SetPeriod3DaysPerYear(p3);
        p.SetWeeksPerYear(weeks);
        p.SetMonthsPerYear(months);
        p.SetRoundsPerYearPeriodic1(RoundsPerYearPeriodic1);
        p.SetRoundsPerYearPeriodic2(RoundsPerYearPeriodic2);
        p.SetRoundsPerYearSpring(RoundsPerYearSpring);
    }
    // Fired once after all values are in, so a listener does not format with a mix of the old and
    // the new period.
    changed();
}

QString TDMTimeFormats::FormatTime(int Kind, TPeriodType PeriodType, double Value) const
{
    if (Kind == 2)
        return ShowTimeAsRoom.FormatTime(PeriodType, Value);
    if (Kind == 7)
        return ShowTimeAsBM.FormatTime(PeriodType, Value);
    return QStringLiteral("??");
}

QString TDMTimeFormats::FormatCost(int Kind, TPeriodType PeriodType, double Value) const
{
    if (Kind == 2)
        return CurrencyEditAsRoom.FormatCost(PeriodType, QLatin1Char('-'), Value);
    if (Kind == 7)
        return CurrencyEditAsBM.FormatCost(PeriodType, QLatin1Char('-'), Value);
    return QStringLiteral("??");
}

// Fixed to saCMin and ptNone, so the result does not follow the time form the user has chosen.
QString TDMTimeFormats::FormatRoomTime(double Value) const
{
    return ShowTimeAsRoom.FormatTimeAs(TShowAs::saCMin, TPeriodType::ptNone, Value);
}

// The four caption functions differ only in the column they pass. For cpQuarterYear this one looks
// up "Time per quarter year" and the short one "Time per ¼ year".
QString TDMTimeFormats::TimeStepCaption(TCalcPeriod Step) { return caption(Step, &TStepCaptions::Time); }
QString TDMTimeFormats::TimeStepShortCaption(TCalcPeriod Step) { return caption(Step, &TStepCaptions::TimeShort); }
QString TDMTimeFormats::CostStepCaption(TCalcPeriod Step) { return caption(Step, &TStepCaptions::Cost); }
QString TDMTimeFormats::CostStepShortCaption(TCalcPeriod Step) { return caption(Step, &TStepCaptions::CostShort); }

// --- Areas and lengths -----------------------------------------------------------------------------

double TDMTimeFormats::AreaToUnit(TEnterAs Unit, double SquareMetres) { return components::AreaToUnit(Unit, SquareMetres); }

// Turns a value typed in the area editor's unit into square metres: 100 in square feet gives
// 9.290304. The length units feet and yards are read as their squares. Hours has no area and gives
// 0; metric units pass unchanged.
double TDMTimeFormats::AreaFromShownUnit(double Value) const
{
    switch (AreaEditAs.GetEnterAs()) {
    case E::eaSqIn:
        return Value * SqInM2;
    case E::eaSqFt:
    case E::eaFeet:
        return Value * SqFtM2;
    case E::eaSqYd:
    case E::eaYards:
        return Value * SqYdM2;
    case E::eaHours:
        return 0;
    default:
        return Value;
    }
}

// Turns metres into the length editor's unit: 3.048 m is 10 feet. The square units stand for their
// side length here, so eaSqFt divides by the foot and not by the square foot. Hours gives 0.
double TDMTimeFormats::LengthToShownUnit(double Metres) const
{
    if (Metres == 0)
        return 0;
    switch (LengthEditAs.GetEnterAs()) {
    case E::eaSqIn:
        return Metres / InchM;
    case E::eaSqFt:
    case E::eaFeet:
        return Metres / FootM;
    case E::eaSqYd:
    case E::eaYards:
        return Metres / YardM;
    case E::eaHours:
        return 0;
    default:
        return Metres;
    }
}

double TDMTimeFormats::LengthFromShownUnit(double Value) const
{
    switch (LengthEditAs.GetEnterAs()) {
    case E::eaSqIn:
        return Value * InchM;
    case E::eaSqFt:
    case E::eaFeet:
        return Value * FootM;
    case E::eaSqYd:
    case E::eaYards:
        return Value * YardM;
    case E::eaHours:
        return 0;
    default:
        return Value;
    }
}

// FormatValue does not convert; it has to be given the number already in the shown unit.
QString TDMTimeFormats::FormatArea(double SquareMetres) const { return AreaEditAs.FormatValue(AreaToShownUnit(SquareMetres)); }

namespace {

// Cubic metres per cubic unit of the area unit's length; 0 for hours, 1 for metres.
double cubicMetresPerUnit(TEnterAs Unit)
{
    // The area unit decides the cube: eaSqFt gives 0.3048 * 0.3048 * 0.3048, about 0.0283168. The
    // 0 for hours is a mark that VolumeToUnit has to test before dividing.
    switch (Unit) {
    case E::eaSqIn:
        return InchM * InchM * InchM;
    case E::eaSqFt:
    case E::eaFeet:
        return FootM * FootM * FootM;
    case E::eaSqYd:
    case E::eaYards:
        return YardM * YardM * YardM;
    case E::eaHours:
        return 0;
    default:
        return 1;
    }
}

} // namespace

// Divides by the size of the cubic unit, so 1 cubic metre in feet is 1 / 0.0283168, about 35.31.
// The test for 0 keeps hours from dividing by zero.
double TDMTimeFormats::VolumeToUnit(TEnterAs Unit, double CubicMetres)
{
    const double perUnit = cubicMetresPerUnit(Unit);
    return perUnit == 0 || CubicMetres == 0 ? 0 : CubicMetres / perUnit;
}

// Volumes have no unit setting of their own and follow the area editor. Hours makes the result 0,
// since the factor is 0.
double TDMTimeFormats::VolumeFromShownUnit(double Value) const
{
    return Value * cubicMetresPerUnit(AreaEditAs.GetEnterAs());
}

// The number is formatted by the area editor too, so a change of the area settings also changes
// how volumes look.
QString TDMTimeFormats::FormatVolume(double CubicMetres) const { return AreaEditAs.FormatValue(VolumeToShownUnit(CubicMetres)); }
QString TDMTimeFormats::FormatLength(double Metres) const { return LengthEditAs.FormatValue(LengthToShownUnit(Metres)); }

// Passes the ordinal on, so the order of the captions below has to match TAreaType.
QString TDMTimeFormats::GetAreaTypeCaption(TAreaType AreaType) const { return GetAreaTypeCaption(Ord(AreaType)); }

QString TDMTimeFormats::GetAreaTypeCaption(int AreaType) const
{
    static const char *const captions[] = {KV_TR_NOOP("Working area, #"), KV_TR_NOOP("Average daily working area, #"),
                                           KV_TR_NOOP("Production, #/hour"), KV_TR_NOOP("Production, #/hour (average daily)")};
    // The number may come from outside the enum, so it is checked against the four captions before
    // it is used as an index.
    if (AreaType < 0 || AreaType > 3)
        return QStringLiteral("?");
    QString text = ResourceString(captions[AreaType]);
    // The unit is put in after the translation, so a translated text may have the "#" in another
    // place. Only the first one is replaced, and a text without it is returned as it is. With the
    // unit "m²", "Production, #/hour" becomes "Production, m²/hour".
    const qsizetype at = text.indexOf(QLatin1Char('#'));
    if (at >= 0)
        text.replace(at, 1, GetAreaUnitText());
    return text;
}

// Replaces a unit name of the other unit system by the user's own area or length unit. The whole
// text has to match, ignoring case: under metric settings "Sq. Ft." becomes "SQ. FT.", is found in
// the list and gives the area unit, while "10 sq. ft." comes back unchanged.
QString TDMTimeFormats::LocalizeUnitText(const QString &Text) const
{
    const QString upper = AnsiUpperCase(Text);
    // The texts from the settings are converted to upper case, but the words are compared as they
    // stand. New words in the lists below must therefore be written in upper case.
    const auto matches = [&](std::initializer_list<QString> Settings, std::initializer_list<const char *> Words) {
        for (const QString &s : Settings)
            if (AnsiUpperCase(s) == upper)
                return true;
        for (const char *w : Words)
            if (QString::fromUtf8(w) == upper)
                return true;
        return false;
    };
    // Metric users get the inch, foot and yard names replaced; the others get the metre names
    // replaced. A name of the user's own system matches no list and is returned as it was written.
    if (AreaEditAs.GetUnitSystem() == TUnitSystem::usMetric) {
        if (matches({AreaEditAs.GetUnitTextOf(E::eaSqIn), AreaEditAs.GetUnitTextOf(E::eaSqFt),
                     AreaEditAs.GetUnitTextOf(E::eaSqYd)},
                    {"SI", "SF", "SY", "IN2", "FT2", "YD2", "IN\u00b2", "FT\u00b2", "YD\u00b2", "SQ IN", "SQ FT",
                     "SQ YD", "SQ.IN.", "SQ.FT.", "SQ.YD.", "SQ. IN.", "SQ. FT.", "SQ. YD.", "SQ INCH", "SQ FEET",
                     "SQ YARD", "SQ YARDS", "SQ. INCH", "SQ. FEET", "SQ. YARD", "SQ. YARDS"}))
            return GetAreaUnitText();
        if (matches({LengthEditAs.GetUnitTextOf(E::eaFeet), LengthEditAs.GetUnitTextOf(E::eaYards)},
                    {"FT", "YD", "FT.", "YD.", "FEET", "YARD", "YARDS"}))
            return GetLengthUnitText();
    } else {
        if (matches({AreaEditAs.GetUnitTextOf(E::eaM2)},
                    {"M2", "M\u00b2", "SQ M", "SQ MT", "SQ.M.", "SQ.MT.", "SQ. M.", "SQ. MT.", "SQ METER",
                     "SQ. METER", "SQ.METER", "METER2", "METER\u00b2"}))
            return GetAreaUnitText();
        if (matches({LengthEditAs.GetUnitTextOf(E::eaMeters)}, {"METER", "M.", "M", "MTR"}))
            return GetLengthUnitText();
    }
    return Text;
}

// This setter and those down to SetDecimalsYards write area and length editors together, so both
// keep the same decimals for a unit. V is narrowed to eight bits and has to fit in them.
void TDMTimeFormats::SetDecimalsM2(int V) { AreaEditAs.SetDecimals(E::eaM2, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaM2, std::int8_t(V)); }
void TDMTimeFormats::SetDecimalsSqIn(int V) { AreaEditAs.SetDecimals(E::eaSqIn, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaSqIn, std::int8_t(V)); }
void TDMTimeFormats::SetDecimalsSqFt(int V) { AreaEditAs.SetDecimals(E::eaSqFt, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaSqFt, std::int8_t(V)); }
void TDMTimeFormats::SetDecimalsSqYd(int V) { AreaEditAs.SetDecimals(E::eaSqYd, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaSqYd, std::int8_t(V)); }
void TDMTimeFormats::SetDecimalsMeters(int V) { AreaEditAs.SetDecimals(E::eaMeters, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaMeters, std::int8_t(V)); }
void TDMTimeFormats::SetDecimalsFeet(int V) { AreaEditAs.SetDecimals(E::eaFeet, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaFeet, std::int8_t(V)); }
void TDMTimeFormats::SetDecimalsYards(int V) { AreaEditAs.SetDecimals(E::eaYards, std::int8_t(V)); LengthEditAs.SetDecimals(E::eaYards, std::int8_t(V)); }

void TDMTimeFormats::LoadCurrencyRates(const TCurrency &Rates)
{
    // Both keep their rates in the published order of the codes.
    const auto &order = components::PublishedCurrencyOrder();
    // Index i must mean the same currency on both sides. The published order turns it into the
    // code that SetRate expects, so the enum's own order does not matter. OnChange is not fired
    // here.
    for (int i = 0; i < components::CurrencyCount; ++i)
        CurrencyRates.SetRate(order[size_t(i)], Rates.GetRate(i));
}

// --- Handlers --------------------------------------------------------------------------------------

void TDMTimeFormats::TimeEditAsFormatChange()
{
    // Area, length and time entry share this handler, so it copies the formats of all three
    // whichever one changed. The square units are taken from the area editor, and metres, feet and
    // yards from the length editor.
    saveUser([this](TUserSettings &s) {
        TMeasurementFormat &m = *s.GetMeasurementFormat();
        m.SetEnterAreaAs(AreaEditAs.GetEnterAs());
        m.SetEnterLengthAs(LengthEditAs.GetEnterAs());
        m.SetDecimalsM2(AreaEditAs.GetUnitDecimals(E::eaM2));
        m.SetDecimalsSqIn(AreaEditAs.GetUnitDecimals(E::eaSqIn));
        m.SetDecimalsSqFt(AreaEditAs.GetUnitDecimals(E::eaSqFt));
        m.SetDecimalsSqYd(AreaEditAs.GetUnitDecimals(E::eaSqYd));
        m.SetDecimalsMeters(LengthEditAs.GetUnitDecimals(E::eaMeters));
        m.SetDecimalsFeet(LengthEditAs.GetUnitDecimals(E::eaFeet));
        m.SetDecimalsYards(LengthEditAs.GetUnitDecimals(E::eaYards));
        // The time format has decimals for square units as well, because a time can also be
        // entered as an area per hour; they are kept apart from those of the area editor saved
        // above.
        TEnterTimeFormat &t = *s.GetEnterTimeFormat();
        t.SetEnterTimeAs(TimeEditAs.GetEnterAs());
        t.SetDecimalsCmin(TimeEditAs.GetUnitDecimals(E::eaCmin));
        t.SetDecimalsMin(TimeEditAs.GetUnitDecimals(E::eaMin));
        t.SetDecimalsSec(TimeEditAs.GetUnitDecimals(E::eaSec));
        t.SetDecimalsSqIn(TimeEditAs.GetUnitDecimals(E::eaSqIn));
        t.SetDecimalsSqFt(TimeEditAs.GetUnitDecimals(E::eaSqFt));
        t.SetDecimalsSqYd(TimeEditAs.GetUnitDecimals(E::eaSqYd));
        t.SetDecimalsM2x(TimeEditAs.GetUnitDecimals(E::eaM2));
    });
}

// Lets the settings format values without knowing this class. The hooks hold this object's
// address, so they must not be called after it is destroyed. They read the unit at the time of the
// call and so follow later changes by themselves.
void TDMTimeFormats::InstallFormatHooks(TUserSettings &Settings) const
{
    Settings.OnFormatArea = [this](double v) { return FormatArea(v); };
    Settings.OnFormatLength = [this](double v) { return FormatLength(v); };
    Settings.OnGetAreaUnitText = [this] { return GetAreaUnitText(); };
    Settings.OnGetLengthUnitText = [this] { return GetLengthUnitText(); };
}

void TDMTimeFormats::AreaEditAsEnterAsChange()
{
    // The main window is optional; without one only the hooks are installed.
    if (m_mainWindow)
        m_mainWindow->SetAreaCaption(GetAreaUnitText());
    // Installing the hooks again is harmless for a user who has them and reaches one who became
    // active since the last change.
    if (TUser *user = TUserList::GetActiveUser())
        InstallFormatHooks(*user->GetSettings());
}

// --- Menus -------------------------------------------------------------------------------------------

void TDMTimeFormats::buildMenus()
{
    // The top menu owns its two submenus through addMenu, so m_miChangeTimeFormat and
    // m_miShowTimeAs are plain pointers that are valid as long as this menu exists.
    m_pmShowTimePeriod = std::make_unique<QMenu>();
    m_miChangeTimeFormat = m_pmShowTimePeriod->addMenu(ResourceString("Change Time Format"));
    // An action group is exclusive by default: ticking one item clears the others.
    auto *formats = new QActionGroup(m_miChangeTimeFormat);
    for (int i = 0; i < 5; ++i) {
        QAction *item = m_miChangeTimeFormat->addAction(ResourceString(FormatItemTexts[i]));
        item->setCheckable(true);
        item->setActionGroup(formats);
        // Copied into a local so that the lambda can hold it by value; it runs long after the loop
        // has ended.
        const TShowAs form = FormatItems[i];
        QObject::connect(item, &QAction::triggered, [this, form] { SetShownTimeFormat(form); });
    }
    // The ticks are set when the menu opens, because the form can also change without the menu,
    // for example through ShowNextTimeFormat.
    QObject::connect(m_miChangeTimeFormat, &QMenu::aboutToShow, [this] { checkTimeFormatItems(); });
    m_miShowTimeAs = m_pmShowTimePeriod->addMenu(ResourceString("Show Time/Costs As"));
    m_pmShowTimePeriod2 = std::make_unique<QMenu>();
    // The same ten steps fill the submenu and the separate popup. Each menu gets its own group,
    // since in a shared one a tick in the first menu would clear the tick in the second.
    for (QMenu *menu : {m_miShowTimeAs, m_pmShowTimePeriod2.get()}) {
        auto *steps = new QActionGroup(menu);
        for (int i = 0; i < StepCount; ++i) {
            QAction *item = menu->addAction(ResourceString(StepItems[i]));
            item->setCheckable(true);
            item->setActionGroup(steps);
            const CP step = StepCycle[i];
            QObject::connect(item, &QAction::triggered, [this, step] { SetShownCalcPeriod(step); });
        }
        QObject::connect(menu, &QMenu::aboutToShow, [this, menu] { checkStepItems(menu); });
    }
    m_miShowTimeAs->actions().first()->setChecked(true);
    // The separator and the disabled line have to come after the steps: checkStepItems takes the
    // first ten actions of the menu as the entries of StepCycle.
    m_miShowTimeAs->addSeparator();
    m_miShowTimeAs->addAction(ResourceString("Actual days/weeks/months calc"))->setEnabled(false);
    // The two titles are looked up again at each opening, so they follow a change of the
    // translation. The item texts inside the submenus are set once, above.
    QObject::connect(m_pmShowTimePeriod.get(), &QMenu::aboutToShow, [this] {
        m_miChangeTimeFormat->setTitle(ResourceString("Change Time Format"));
        m_miShowTimeAs->setTitle(ResourceString("Show Time/Costs As"));
    });

    m_pmShownAreaTypes = std::make_unique<QMenu>();
    auto *areas = new QActionGroup(m_pmShownAreaTypes.get());
    for (int i = 0; i < 4; ++i) {
        QAction *item = m_pmShownAreaTypes->addAction(GetAreaTypeCaption(i));
        item->setCheckable(true);
        item->setActionGroup(areas);
        // The index travels with the item and is turned back into a TAreaType when the item is
        // chosen.
        item->setData(i);
        QObject::connect(item, &QAction::triggered, [this, item] {
            // The window is looked at when the item is triggered, not when the menu is built,
            // since it may be set later. Without one the click has no effect.
            if (m_mainWindow)
                m_mainWindow->ShowAreaType(EnumValue<TAreaType>(item->data().toInt()));
        });
    }
    m_pmShownAreaTypes->setDefaultAction(m_pmShownAreaTypes->actions().first());
    QObject::connect(m_pmShownAreaTypes.get(), &QMenu::aboutToShow, [this] { areaTypesPopup(); });
}

void TDMTimeFormats::checkTimeFormatItems()
{
    const QList<QAction *> items = m_miChangeTimeFormat->actions();
    for (int i = 0; i < 5; ++i)
        if (FormatItems[i] == GetShowAs())
            items[i]->setChecked(true);
}

void TDMTimeFormats::checkStepItems(QMenu *Menu)
{
    const QList<QAction *> items = Menu->actions();
    // The loop stops at StepCount because the submenu has further actions after the steps. If the
    // shown step is not in the cycle, the comparison fails for each item and no step stays ticked.
    for (int i = 0; i < StepCount; ++i)
        items[i]->setChecked(StepCycle[i] == GetShownCalcPeriod());
}

void TDMTimeFormats::areaTypesPopup()
{
    const QList<QAction *> items = m_pmShownAreaTypes->actions();
    for (int i = 0; i < 4; ++i) {
        // The captions contain the area unit, which may have changed since the menu was built, so
        // they are made anew at each opening.
        items[i]->setText(GetAreaTypeCaption(i));
        items[i]->setData(i);
        // Without a main window there is no shown area type, and the four items are left unticked.
        items[i]->setChecked(m_mainWindow && Ord(m_mainWindow->ShownAreaType()) == i);
    }
}

} // namespace kv
