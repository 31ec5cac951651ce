/*
 * Works out how often the rows of a cleaning calculation are done per day, and adds up their times
 * and costs per period type. A basis set supplies the period profile and calendar figures, from
 * which the day counts, the frequencies and the split of the periodic cleanings are derived.
 * Recalculate runs the rows of m_elements while withRecalcCaches holds caches of day values,
 * hourly rates, factor chains and occurrences open, and then notifies the listener. A generation
 * number ties the last three caches to a single recalculation; outside one, the same methods
 * compute directly. The result methods combine the row sums with the alternative area-based and
 * simple sums, and the Add methods build input records for new rows.
 */
#include "app/calc/UCalcModel.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/BaseObjects.h"
#include "domain/levels/Departments.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <bit>

namespace kv::calc {

using F = TFreqPeriodType;
using P = TPeriodType;

namespace {

// Numerator / Denominator; 0 for a zero denominator (TCalc::SafeDivide, here where the compiler
// can inline it into the occurrence calculation).
inline double divide(double Numerator, double Denominator)
{
    return Denominator == 0 ? 0 : Numerator / Denominator;
}

// 0-2 for the states 1, 3, 5 (periods 1-3); -1 for any other state.
int periodOfState(P State)
{
    switch (State) {
    case P::ptPeriod1: return 0;
    case P::ptPeriod2: return 1;
    case P::ptPeriod3: return 2;
    default: return -1;
    }
}

// 0-2 for the periods 1-3 with their first trims (1-6); -1 otherwise.
int periodWithTrimOfState(P State)
{
    // Integer division pairs each period state with the trim that follows it: states 3 and 4 give
    // 2 / 2 and 3 / 2, both 1.
    const int s = Ord(State);
    return s >= 1 && s <= 6 ? (s - 1) / 2 : -1;
}

// The period type of period 0-2.
constexpr P kPeriodTypes[3] = {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3};

// 0-5 for the end-calculation groups of the period types 1, 3, 5, 7, 8, 9; -1 otherwise.
int endCalcGroup(P PeriodType)
{
    // The trims have no group of their own, so GetEndCalcFactor answers 1 for them.
    switch (PeriodType) {
    case P::ptPeriod1: return 0;
    case P::ptPeriod2: return 1;
    case P::ptPeriod3: return 2;
    case P::ptPeriodic1: return 3;
    case P::ptPeriodic2: return 4;
    case P::ptSpring: return 5;
    default: return -1;
    }
}

// These kinds have no regular occurrences: rawOccurrences returns 0 for them and reports the whole
// count through Extra.
bool isTrimKind(int k) { return k == 10 || (k >= 22 && k <= 29); }

// A day code that counts days (1-31) or is a programme symbol (-3 .. -12, bytes 244-253).
bool countsOrSymbol(std::int8_t Code) { return (Code >= 1 && Code <= 31) || (Code >= -12 && Code <= -3); }

// The weeks a period definition spans (a month as W / 12); 0 for an unknown one.
double periodDefWeeks(TPeriodDef Def, double Weeks)
{
    // With 52 weeks a month spans 52 / 12 = 4.33 weeks. The 0 for an unknown definition passes
    // through divide, so frequencies built on it become 0 rather than infinite.
    switch (Def) {
    case TPeriodDef::pdWeek: return 1;
    case TPeriodDef::pd2weeks: return 2;
    case TPeriodDef::pd3weeks: return 3;
    case TPeriodDef::pd4weeks: return 4;
    case TPeriodDef::pdMonth: return Weeks / 12;
    }
    return 0;
}

} // namespace

// The returned object keeps no state. Each question goes to the access settings current at that
// moment, so a change of settings shows in the next answer.
const IKeyFigureAccess &SessionKeyFigureAccess()
{
    class TSessionAccess final : public IKeyFigureAccess {
    public:
        bool KeyFiguresReadable() const override
        {
            // Settings of another type, a missing key figure entry and disabled reading all lead
            // to the same answer: not readable.
            const auto *levels = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
            const TAccess *keyFigures = levels ? levels->GetKeyFigures() : nullptr;
            return keyFigures && keyFigures->GetReadEnabled();
        }
    };
    // A local static is built on the first call and lives until the program ends, so callers may
    // keep the reference.
    static const TSessionAccess access;
    return access;
}

// --- Construction --------------------------------------------------------------------------------

TCalcModel::TCalcModel()
    : m_pgmCode(std::make_unique<TPgmCodeNormaliser>()), m_elements(std::make_unique<TCalcElements>(this))
{
    SetSimpleCalcInfo(std::make_unique<TAltCalcInfo>(this));
    SetAreaCalcInfo(std::make_unique<TAltCalcInfo>(this));
    // 100 percent is the neutral value, which fillFactorChain leaves out of the chain. Slot 0 is
    // skipped because the arrays are indexed by enum ordinals and the getters accept ordinals from
    // 1 up.
    for (int t = 1; t <= 7; ++t)
        m_factors[std::size_t(t)] = 100;
    for (int w = 1; w <= 11; ++w)
        m_workSpeeds[std::size_t(w)] = 100;
    // -1 is neither a count of days nor a programme symbol, and neither of the closing codes 0 and
    // -2. GetCleaningDayFactor therefore gives daily kinds the factor 1 until real codes are set.
    for (auto &period : m_codes)
        period.fill(-1);
    m_doStdTrim.fill(true);
    m_endCalcFactor.fill(1);
    m_endCalcActive.fill(TEndCalcFactor::ecNone);
    // Bits 1 to 30 are set and bit 0 is clear.
    m_calcPeriodTypes = TPeriodTypes::FromBits(0x7FFFFFFE);
}

TCalcModel::~TCalcModel() = default;

// Takes ownership and destroys the previous info, so pointers to the old one become invalid.
// GetAltSums dereferences the info whenever simple-based time is switched on, so it must not be
// null then.
void TCalcModel::SetSimpleCalcInfo(std::unique_ptr<TAltCalcInfo> Value)
{
    m_simpleCalcInfo = std::move(Value);
    Recalculate(false);
}

// Ownership works as in SetSimpleCalcInfo; here the info must be present while area-based time is
// switched on.
void TCalcModel::SetAreaCalcInfo(std::unique_ptr<TAltCalcInfo> Value)
{
    m_areaCalcInfo = std::move(Value);
    Recalculate(false);
}

// --- Plain fields ----------------------------------------------------------------------------------

QString TCalcModel::GetParamText(int N) const
{
    // Parameter numbers count from 1. A number outside 1-20 reads as an empty text, and the setter
    // ignores it.
    return N >= 1 && N <= 20 ? m_paramTexts[std::size_t(N - 1)] : QString();
}

void TCalcModel::SetParamText(int N, const QString &Value)
{
    if (N >= 1 && N <= 20)
        m_paramTexts[std::size_t(N - 1)] = Value;
}

QString TCalcModel::GetWPParameterText(int N) const
{
    // The same rule as for the parameter texts, with numbers 1-9.
    return N >= 1 && N <= 9 ? m_wpParamTexts[std::size_t(N - 1)] : QString();
}

void TCalcModel::SetWPParameterText(int N, const QString &Value)
{
    if (N >= 1 && N <= 9)
        m_wpParamTexts[std::size_t(N - 1)] = Value;
}

// --- Setters with their own rule -----------------------------------------------------------------

void TCalcModel::SetCalcOnChange(bool Value)
{
    // Switching on calculates once, which catches up on inputs stored while it was off. A caller
    // can therefore switch it off, set several inputs and pay for one recalculation when switching
    // it back on.
    if (m_calcOnChange == Value)
        return;
    m_calcOnChange = Value;
    if (Value)
        Recalculate(false);
}

void TCalcModel::SetCalcPeriodTypes(TPeriodTypes Value)
{
    if (m_calcPeriodTypes == Value)
        return;
    m_calcPeriodTypes = Value;
    if (m_calcOnChange)
        Recalculate(false);
}

// Refreshes the floor rows alone instead of running Recalculate. While calculation on change is
// off the value is merely stored, without refresh or notification.
void TCalcModel::SetFurnishLevel(std::int8_t Value)
{
    if (m_furnishLevel == Value)
        return;
    m_furnishLevel = Value;
    if (m_elements && m_calcOnChange) {
        m_elements->RefreshFromBasisSet(TObjectType::otFloor);
        DoCalculated();
    }
}

// Shared by the setters of the single object types. The ordinal indexes the array directly, so
// ObjectType has to be one that GetFreqProfile accepts, 1-7. The profile is held as a plain
// pointer and is not owned.
void TCalcModel::setFreqProfile(TObjectType ObjectType, TFreqProfile *Value)
{
    TFreqProfile *&field = m_freqProfiles[std::size_t(Ord(ObjectType))];
    if (field == Value)
        return;
    field = Value;
    // The rows of the object type take their frequencies from the new profile at once, whether the
    // model calculates on changes or not.
    if (m_elements)
        m_elements->RefreshFromBasisSet(ObjectType);
    // The listener is told even while calculation on change is off, because the rows have already
    // been refreshed.
    DoCalculated();
}

// There is no early return for an unchanged pointer, so assigning the same group again
// recalculates with whatever supplements it holds by then.
void TCalcModel::SetRoomGrp(TRoomGrp *Value)
{
    m_roomGrp = Value;
    Recalculate(false);
}

// The selected plan type goes into the work plan rate in GetHourlyRates, so a new choice needs a
// recalculation.
void TCalcModel::SetSelectedPlanType(TPlanType Value)
{
    m_selectedPlanType = Value;
    Recalculate(false);
}

void TCalcModel::SetSelectedTrimRoundsShown(TTrimRoundTypes Value)
{
    m_selectedTrimRoundsShown = Value;
}

// Takes over the profile, calendar figures and split of the set without recalculating the rows.
// Setting the same pointer again does nothing, so changes inside the set are not picked up this
// way. A null set leaves the figures of the previous one in place.
void TCalcModel::SetBasisSet(TBasisSet *Value)
{
    if (m_basisSet == Value)
        return;
    m_basisSet = Value;
    if (!Value)
        return;
    // The order matters. SetCalendarData needs the profile to work out weeks, months and days, and
    // SetPeriodicSplit needs those figures for its frequencies.
    m_periodProfile = Value->GetPeriodProfile();
    SetCalendarData(Value->GetCalendarData());
    SetPeriodicSplit(Value);
}

void TCalcModel::SetCalendarData(TCalendarData *Value)
{
    m_calendarData = Value;
    if (Value && m_periodProfile) {
        // The profile fills the weeks, months, holidays and the days a year of the three periods
        // through reference arguments.
        m_periodProfile->CalculateYearData(Value, m_weeks, m_months, m_holidays, m_periodYearDays[0],
                                           m_periodYearDays[1], m_periodYearDays[2]);
        return;
    }
    // Without a calendar or profile the figures go to 0 rather than keep old values. The
    // frequencies that divide by them then come out as 0, since divide answers 0 for a zero
    // denominator.
    m_weeks = m_months = m_holidays = 0;
    m_periodYearDays.fill(0);
}

// --- Derived figures -------------------------------------------------------------------------------

double TCalcModel::GetVolume() const { return m_height * m_areaNetto; }
double TCalcModel::GetWallSpace() const { return m_height * m_circumference; }
// The first building needs no shift: 3 buildings give 2 shifts, and amounts of 0 or 1 give 0.
double TCalcModel::GetBuildingShifts() const { return std::max(0.0, m_buildingAmount - 1); }

// Counts the first building too, but not when there is nothing to shift between: 3 buildings give
// 3, a single one gives 0 and not 1.
double TCalcModel::GetBuildingShiftsPlus() const
{
    const double shifts = GetBuildingShifts();
    return shifts > 0 ? shifts + 1 : 0;
}

// One floor per building needs no shift: 10 floors over 3 buildings give 7. Fewer floors than
// buildings give 0.
double TCalcModel::GetBuildingFloorShifts() const
{
    return std::max(0.0, m_buildingFloorAmount - m_buildingAmount);
}

// Period is 0-2. Code 0 stands for all cleaning days, 1 for the thorough days of floors and 2 for
// the thorough days of other objects, as GetCleaningDayFactor reads them. During a recalculation
// the values come from the table filled by withRecalcCaches, otherwise the profile is asked each
// time.
double TCalcModel::reelDays(int Period, int Code) const
{
    if (m_dayValues)
        return m_dayValues->Reel[std::size_t(Period)][std::size_t(Code)];
    if (!m_periodProfile)
        return 0;
    return m_periodProfile->PgmDayValue(m_codes[std::size_t(Period)][std::size_t(Code)], kPeriodTypes[Period], false);
}

double TCalcModel::periodDays(int Period) const
{
    if (m_dayValues)
        return m_dayValues->PeriodDays[std::size_t(Period)];
    // Periods count from 0 here and from 1 in the profile.
    return m_periodProfile ? m_periodProfile->GetPeriodDaysN(Period + 1) : 0;
}

// --- Typed accessors -------------------------------------------------------------------------------

TFreqProfile *TCalcModel::GetFreqProfile(TObjectType ObjectType) const
{
    const int t = Ord(ObjectType);
    return t >= 1 && t <= 7 ? m_freqProfiles[std::size_t(t)] : nullptr;
}

// The 0 for an ordinal outside 1-7 is not neutral: fillFactorChain turns it into a factor 0, which
// makes all occurrences of that object type 0.
double TCalcModel::GetFactor(TObjectType ObjectType) const
{
    const int t = Ord(ObjectType);
    return t >= 1 && t <= 7 ? m_factors[std::size_t(t)] : 0;
}

// As in GetFactor, 0 is not neutral: with work speeds included, divide(100, 0) puts a factor 0
// into the chain.
std::int32_t TCalcModel::GetWorkSpeed(TWorkType WorkType) const
{
    const int w = Ord(WorkType);
    return w >= 1 && w <= 11 ? m_workSpeeds[std::size_t(w)] : 0;
}

// Here 0 is the neutral answer, because a supplement of 0 percent is left out of the chain.
double TCalcModel::GetPersSupp(TWorkType WorkType) const
{
    const int w = Ord(WorkType);
    return w >= 1 && w <= 11 ? m_persSupp[std::size_t(w)] : 0;
}

// Departments are numbered 1-10. A null result means a number outside that range or an empty slot,
// and callers treat both alike.
TDepartment *TCalcModel::GetDepartment(int Department) const
{
    return Department >= 1 && Department <= 10 ? m_departments[std::size_t(Department - 1)] : nullptr;
}

// An inactive group answers 1 whatever factor is stored, so end calculation can be switched off
// without losing the factor.
double TCalcModel::GetEndCalcFactor(TPeriodType PeriodType) const
{
    const int g = endCalcGroup(PeriodType);
    if (g < 0 || m_endCalcActive[std::size_t(g)] == TEndCalcFactor::ecNone)
        return 1;
    return m_endCalcFactor[std::size_t(g)];
}

// The supplement of the room group is a percentage: 15 gives 1.15. It applies to three work types,
// the rest keep 1, as does a model without a room group.
double TCalcModel::GetRoomGrpSuppFactor(TObjectType ObjectType, TWorkType WorkType) const
{
    if (!m_roomGrp)
        return 1;
    switch (WorkType) {
    case TWorkType::wtCleaning:
    case TWorkType::wtWindowCleaning:
    case TWorkType::wtMachine:
        return 1 + m_roomGrp->GetWTSPInfo()->GetWTSP(ObjectType) / 100;
    default:
        return 1;
    }
}

double TCalcModel::GetDepartmentSupp(int Department, TObjectType ObjectType) const
{
    const TDepartment *department = GetDepartment(Department);
    return department ? department->GetWTSPInfo()->GetWTSP(ObjectType) : 0;
}

double TCalcModel::GetDepartmentSuppFactor(int Department, TObjectType ObjectType) const
{
    return GetDepartment(Department) ? 1 + GetDepartmentSupp(Department, ObjectType) / 100 : 1;
}

// Same result as GetDepartmentSuppFactor, but remembered while m_keepLookups is on. Entries are
// found by department pointer, not slot number, so two slots with the same department share one.
// They carry no generation, so a new recalculation does not renew them.
double TCalcModel::departmentSuppFactor(int Department, TObjectType ObjectType) const
{
    const TDepartment *department = GetDepartment(Department);
    const auto t = std::size_t(Ord(ObjectType));
    if (!m_keepLookups || !department || t >= 8)
        return GetDepartmentSuppFactor(Department, ObjectType);
    auto kept = std::find_if(m_keptDepartments.begin(), m_keptDepartments.end(),
                             [department](const TKeptDepartment &K) { return K.Department == department; });
    if (kept == m_keptDepartments.end())
        kept = m_keptDepartments.insert(m_keptDepartments.end(), TKeptDepartment{department, 0, {}});
    // One bit per object type; the check for t >= 8 above keeps the shift within the eight bits of
    // Known.
    const auto bit = std::uint8_t(1u << t);
    // The bit decides, not the stored value, because 0 is a possible factor: a supplement of -100
    // gives 1 - 1 = 0.
    if (!(kept->Known & bit)) {
        kept->Factors[t] = GetDepartmentSuppFactor(Department, ObjectType);
        kept->Known |= bit;
    }
    return kept->Factors[t];
}

double TCalcModel::GetObjectsAreaFactor(TParameterType ParameterA, bool LockedAmount) const
{
    // Scales amounts from the area m_areaNettoBM to the area of this model: 1200 against 1000
    // gives 1.2. Rows whose parameter A is area-based are left out, as are rows with a locked
    // amount.
    if (m_calcObjectsAreaBased && m_areaNetto != m_areaNettoBM && ParameterA != TParameterType::ptAreaBased
        && !LockedAmount)
        return divide(m_areaNetto, m_areaNettoBM);
    return 1;
}

// These four answer 0 whatever the arguments; GetHourlyRates collects its figures from the first
// three.
double TCalcModel::GetCustomerCostPerHour(TPeriodType, TObjectType, TWorkType) const { return 0; }
double TCalcModel::GetWorkPlanCostPerHour(TPlanType, TPeriodType, TObjectType, TWorkType) const { return 0; }
double TCalcModel::GetDepartmentsCostPerHour(TPeriodType, TObjectType, TWorkType) const { return 0; }
double TCalcModel::GetDepartmentCostPerHour(int, TPeriodType, TObjectType, TWorkType) const { return 0; }

// --- Frequencies -----------------------------------------------------------------------------------

double TCalcModel::GetDailyFrequency(TFreqPeriodType Kind, double Count) const
{
    // Without a profile there are no calendar figures to relate a count to, so every kind gives 0.
    if (!m_periodProfile)
        return 0;
    const double v = TStdFunctions::SignedFactor(Count);
    const double W = m_weeks;
    const double M = m_months;
    // The days of all three periods together. Frequencies here refer to the whole year, while
    // rawOccurrences works with the days of one period.
    const double D = m_periodYearDays[0] + m_periodYearDays[1] + m_periodYearDays[2];
    // Once a period (or once a week) is at most once a day.
    const auto onceAtMostDaily = [v](double r) { return r > 1 && v == 1 ? 1.0 : r; };
    // With D = 260, W = 52 and v = 2, weekly gives 260 / 52 = 5 days a week and 2 / 5 = 0.4 a day.
    // Per 14 days it is 260 / 26 = 10 days and 0.2 a day.
    switch (Kind) {
    case F::fptNoPeriodType: return Count <= 0 ? 0 : divide(v, D);
    case F::fptPeriod: return v;
    // What exceeds once a day is dropped here; rawOccurrences reports it separately as extra
    // occurrences.
    case F::fptDaily: case F::fptDailyThorough: case F::fptDailyLight: return v > 1 ? 1 : v;
    case F::fptWeekly: return divide(v, divide(D, W));
    case F::fpt14Days: case F::fpt14DaysThorough: case F::fpt14DaysLight: return divide(v, divide(D, W / 2));
    case F::fptMonthly: case F::fptMonthlyThorough: case F::fptMonthlyLight: return divide(v, divide(D, M));
    case F::fptYearly: return divide(v, D);
    case F::fptPeriodic1: case F::fptPeriodic2: case F::fptSpring: return v;
    case F::fptDailyTrim: return std::min(1.0, v + 1);
    case F::fptPeriodThorough: case F::fptPeriodLight: {
        // A four-week definition with W = 52 and D = 260 gives 13 periods of 20 days, so v = 1
        // becomes 0.05 a day.
        const double a = periodDefWeeks(m_periodProfile->GetPeriodDef(), W);
        return onceAtMostDaily(divide(v, divide(D, divide(W, a))));
    }
    case F::fptWeeklyThorough: case F::fptWeeklyLight: return onceAtMostDaily(divide(v, divide(D, W)));
    default: return 0; // the trims
    }
}

// Derives the daily frequencies of the periodic and spring cleanings from the basis set. It also
// writes to the set, raising its rounds per year where the split asks for more. The calendar
// figures must be current before the call.
void TCalcModel::SetPeriodicSplit(TBasisSet *Basis)
{
    if (!Basis) {
        m_split.fill(0);
        m_roundsFactor.fill(0);
        return;
    }
    // The daily frequency of the yearly kind serves as the unit: a split divided by it gives the
    // rounds per year the split implies.
    const double y = GetDailyFrequency(F::fptYearly, 0);
    m_split[0] = GetDailyFrequency(Basis->GetFreqSplitFreqPeriodTypePeriodic1(), Basis->GetFreqSplitMultiplyDividePeriodic1());
    m_split[1] = GetDailyFrequency(Basis->GetFreqSplitFreqPeriodTypePeriodic2(), Basis->GetFreqSplitMultiplyDividePeriodic2());
    m_split[2] = GetDailyFrequency(Basis->GetFreqSplitFreqPeriodTypeSpring(), Basis->GetFreqSplitMultiplyDivideSpring());
    // A split equal to a later one says nothing of its own; spring cleaning keeps its value.
    if (m_split[0] == m_split[1] || m_split[0] == m_split[2])
        m_split[0] = 0;
    // The first split may have been cleared just above, and this test relies on it. With 0.02,
    // 0.02 and 0.01 the first becomes 0, so the second no longer equals it and stays. Comparing
    // with the original value would clear both.
    if (m_split[1] == m_split[0] || m_split[1] == m_split[2])
        m_split[1] = 0;
    const auto raise = [](double Implied, double Rounds, auto Set) {
        if (Rounds < Implied)
            Set(Implied);
    };
    // Rounds are raised but not lowered: a split implying 2 rounds turns 1 into 2 and leaves 3
    // alone. A cleared split implies 0 and so leaves positive rounds unchanged.
    raise(divide(m_split[0], y), Basis->GetRoundsPerYearPeriodic1(), [Basis](double r) { Basis->SetRoundsPerYearPeriodic1(r); });
    raise(divide(m_split[1], y), Basis->GetRoundsPerYearPeriodic2(), [Basis](double r) { Basis->SetRoundsPerYearPeriodic2(r); });
    raise(divide(m_split[2], y), Basis->GetRoundsPerYearSpring(), [Basis](double r) { Basis->SetRoundsPerYearSpring(r); });
    // Read back from the basis set after the raising, so that the factors follow the corrected
    // rounds.
    m_roundsFactor[0] = GetDailyFrequency(F::fptNoPeriodType, Basis->GetRoundsPerYearPeriodic1());
    m_roundsFactor[1] = GetDailyFrequency(F::fptNoPeriodType, Basis->GetRoundsPerYearPeriodic2());
    m_roundsFactor[2] = GetDailyFrequency(F::fptNoPeriodType, Basis->GetRoundsPerYearSpring());
}

// Tells how far the programme codes let a kind take place in a period. The unit depends on the
// kind: a share of the period's days, a number of days, or plain 0 and 1. rawOccurrences is
// written to match, so a change of unit has to be made in both.
double TCalcModel::GetCleaningDayFactor(TObjectType ObjectType, TPeriodType State, TFreqPeriodType Kind) const
{
    const int k = Ord(Kind);
    const TPgmObjType pgm = ObjTypeToPgmObjType(ObjectType);
    if (pgm == TPgmObjType::poOther) {
        // Object types outside the floor and inventory programmes have no thorough or light days,
        // so kinds 12-21 give 0. For the other kinds the code of all cleaning days merely opens or
        // closes the period.
        if (k >= 12 && k <= 21)
            return 0;
        const int x = periodOfState(State);
        if (x < 0)
            return 1;
        const std::int8_t days = m_codes[std::size_t(x)][0];
        return days == 0 || days == -2 ? 0 : 1;
    }
    // Index of the thorough-day code within a period: floors use 1, the other programme type uses
    // 2. Index 0 holds the code for all cleaning days.
    const int thorough = pgm == TPgmObjType::poFloor ? 1 : 2;
    // This test also covers the trims, so a closed period closes its trim as well. Code 0 for all
    // cleaning days closes it, and so does -2 as the thorough code.
    if (const int pw = periodWithTrimOfState(State); pw >= 0) {
        const auto &codes = m_codes[std::size_t(pw)];
        if (codes[0] == 0 || codes[std::size_t(thorough)] == -2)
            return 0;
    }
    const int x = periodOfState(State);
    // Trims that were not closed above, and the periodic and spring states, have no day shares of
    // their own and count in full.
    if (x < 0)
        return 1;
    const double periodDays = this->periodDays(x);
    const double reelAll = reelDays(x, 0);
    const double reelTho = reelDays(x, thorough);
    // Each cleaning day is thorough or light: 5 cleaning days with 1 thorough day leave 4 light
    // ones.
    const double reelLig = reelAll - reelTho;
    // Daily kinds take the share of cleaning days: 3 of 5 days give 0.6. A code that neither
    // counts days nor is a symbol, such as the initial -1, gives 1.
    if (k == 2 || k == 10 || k == 11 || (k >= 22 && k <= 29))
        return countsOrSymbol(m_codes[std::size_t(x)][0]) ? divide(reelAll, periodDays) : 1;
    // Kinds 12, 13, 17 and 18 take a share of the days, 1 of 5 being 0.2. Kinds 14-16 and 19-21
    // take the number of days itself, because rawOccurrences divides them by the days per week,
    // per 14 days or per month.
    switch (k) {
    case 12: case 13: return reelAll != 0 ? divide(reelTho, periodDays) : 0;
    case 14: case 15: case 16: return reelTho;
    case 17: case 18: return divide(reelLig, periodDays);
    case 19: case 20: case 21: return reelLig;
    default: return 1;
    }
}

// Gives the occurrences per day of the period before supplements and other factors. The return
// value holds the regular part, and Extra what comes on top of it. States other than the three
// periods have no days of their own, so formulas that need days give 0 for them.
double TCalcModel::rawOccurrences(TFreqPeriodType Kind, TPeriodType State, double Count, TObjectType ObjectType,
                                  TModelFloorType ModelFloorType, double &Extra) const
{
    // Cleared first, so that each of the many returns below leaves a defined value.
    Extra = 0;
    if (!m_periodProfile)
        return 0;
    const int k = Ord(Kind);
    double v = TStdFunctions::SignedFactor(Count);
    const double f = GetCleaningDayFactor(ObjectType, State, Kind);
    const double W = m_weeks;
    const double M = m_months;
    const int x = periodOfState(State);
    const double Dx = x >= 0 ? m_periodYearDays[std::size_t(x)] : 0;
    const double periodDays = x >= 0 ? this->periodDays(x) : 0;
    const bool active = x >= 0 && periodDays > 0;
    const bool incl = x >= 0 && m_inclDaily[std::size_t(x)];
    // Rows of the model floor take part in trims and in the daily thorough and light kinds even
    // when the period does not include daily cleaning.
    const bool floorRow = ModelFloorType != TModelFloorType::mftNo;
    // A count above once a day is once a day plus extra occurrences.
    const auto split = [](double &Value) {
        // A value of 2.5 becomes 1 with 1.5 returned as extra; a value up to 1 stays as it is,
        // with no extra.
        const double e = Value > 1 ? Value - 1 : 0;
        if (Value > 1)
            Value = 1;
        return e;
    };
    // With 40 days and 52 weeks, once a week would be 1.3 a day and is held at 1. A count of 2
    // asks for more than one on purpose and stays at 2.6.
    const auto onceAtMostDaily = [&v](double r) { return r > 1 && v == 1 ? 1.0 : r; };

    if (isTrimKind(k)) {
        // Uses the count as given, not v, and reads 0 or less as 1: with f = 0.6 a count of 2
        // gives 1.2 extra occurrences.
        if (active && (floorRow || incl))
            Extra = f * (Count > 0 ? Count : 1);
        return 0;
    }
    switch (k) {
    case 0: return Count > 0 && active ? divide(f * v, Dx) : 0;
    // Divides by the days of the period definition, not by the days a year as the neighbouring
    // kinds do.
    case 1: return x >= 0 ? divide(f * v, periodDays) : 0;
    case 2: {
        // With v = 3 and f = 0.6 the regular part is 0.6 and the extra part 2 * 0.6 = 1.2.
        const double e = split(v);
        if (incl && active) {
            const double o = f * v;
            Extra = e * o;
            return o;
        }
        // The periodic and spring states have no period index, so the branch above cannot take
        // them. In a work plan model a daily row connected to one counts as once in full.
        const bool periodic = State == P::ptPeriodic1 || State == P::ptPeriodic2 || State == P::ptSpring;
        if (periodic && IsWorkPlanModel()) {
            Extra = e;
            return 1;
        }
        return 0;
    }
    // With 260 days, 52 weeks and f = v = 1 this is 1 / 5 = 0.2 a day. In the shared cases below,
    // f is a number of thorough or light days, so two such days double the result.
    case 3: return active ? divide(f * v, divide(Dx, W)) : 0;
    case 4: case 15: case 20: return active ? divide(f * v, divide(Dx, W / 2)) : 0;
    case 5: case 16: case 21: return active ? divide(f * v, divide(Dx, M)) : 0;
    case 6: return active ? divide(f * v, Dx) : 0;
    // Periodic and spring kinds hand the count on unchanged, independent of days and programme
    // codes.
    case 7: case 8: case 9: return v;
    case 11: {
        // The count comes on top of once a day: v = 0.5 gives w = 1.5, so f is regular and 0.5 * f
        // extra.
        double w = v + 1;
        const double e = split(w);
        if (incl && active) {
            Extra = f * e;
            return f;
        }
        return 0;
    }
    case 12: case 17: {
        double unused = 0;
        // The weekly counterpart spread over the weeks of the period definition, so four weeks
        // give a quarter. The recursive call works out its own f as a number of days; the share in
        // f above is not used here.
        const double weekly = rawOccurrences(k == 12 ? F::fptWeeklyThorough : F::fptWeeklyLight, State, Count,
                                             ObjectType, ModelFloorType, unused);
        return divide(weekly, periodDefWeeks(m_periodProfile->GetPeriodDef(), W));
    }
    case 13: case 18: {
        const double e = split(v);
        if (active && (floorRow || incl)) {
            Extra = e;
            return f * v;
        }
        return 0;
    }
    case 14: case 19: {
        if (!active)
            return 0;
        if (!floorRow)
            return onceAtMostDaily(divide(f * v, divide(Dx, W)));
        double r = v;
        // If the thorough or light days fill the whole period, the count stands as it is. Going
        // through W and Dx would distort it when the year does not have exactly that many days per
        // week.
        if (periodDays != f) {
            if (k == 14 || f <= 0) {
                // One thorough day with 52 weeks and 260 days gives 52 / 260 = 0.2 a day.
                r *= divide(W, Dx) * f;
            } else {
                // Light days are what the thorough days leave of the year: 5 of 5 days over 260,
                // less 1 * 52, leaves 208, and 208 / 260 = 0.8. The maximum with 0 holds when the
                // thorough days outnumber the rest.
                const double g = GetCleaningDayFactor(ObjectType, State, F::fptWeeklyThorough);
                r *= divide(std::max(0.0, divide(reelDays(x, 0), periodDays) * Dx - g * W), Dx);
            }
        }
        return onceAtMostDaily(r);
    }
    default: return 0;
    }
}

// Hands out the result of occurrences through separate arguments. The second parameter type has no
// influence, and the cache hint is dropped.
double TCalcModel::CalcPeriodOccurrences(TFreqPeriodType Kind, TPeriodType State, double Count,
                                         TObjectType ObjectType, TWorkType WorkType, TParameterType ParameterA,
                                         TParameterType, bool LockedAmountFactor, TModelFloorType ModelFloorType,
                                         double &Extra, double &RawOccurrences, double &RawExtra) const
{
    std::uint16_t hint = 0xFFFF;
    const TOccurrences v =
        occurrences(Kind, State, Count, ObjectType, WorkType, ParameterA, LockedAmountFactor, ModelFloorType, hint);
    Extra = v.Extra;
    RawOccurrences = v.Raw;
    RawExtra = v.RawExtra;
    return v.Occurrences;
}

// Applies the factors to the raw occurrences and remembers the result during a recalculation. Hint
// receives the cache slot used, or 0xFFFF when there is none; with 512 slots a real index cannot
// reach that value.
TCalcModel::TOccurrences TCalcModel::occurrences(TFreqPeriodType Kind, TPeriodType State, double Count,
                                                 TObjectType ObjectType, TWorkType WorkType,
                                                 TParameterType ParameterA, bool LockedAmountFactor,
                                                 TModelFloorType ModelFloorType, std::uint16_t &Hint) const
{
    Hint = 0xFFFF;
    TOccurrenceEntry *entry = nullptr;
    if (m_rateGeneration != 0) {
        // The count is compared by its bits, which makes equality exact: 0.0 and -0.0 count as
        // different keys and are merely computed twice.
        if (const std::uint32_t key = occurrenceKey(Kind, State, ObjectType, WorkType, ParameterA, LockedAmountFactor,
                                                    ModelFloorType);
            key != kUncachedKey)
            entry = occurrenceEntry(key, std::bit_cast<std::uint64_t>(Count));
        if (entry) {
            Hint = std::uint16_t(entry - m_occurrenceCache.data());
            if (entry->Generation == m_rateGeneration)
                return entry->Values;
        }
    }
    TOccurrences v;
    double e = 0;
    double o = rawOccurrences(Kind, State, Count, ObjectType, ModelFloorType, e);
    // Kept before the factors are applied, for callers that need the plain frequency.
    v.Raw = o;
    v.RawExtra = e;
    const auto apply = [&o, &e](double Factor) {
        o *= Factor;
        e *= Factor;
    };
    // Declared here because the chain below may be a reference to it, which must stay valid
    // through the loop.
    TFactorChain uncached;
    const TFactorChain &chain = factorChain(ObjectType, WorkType, uncached);
    for (int i = 0; i < chain.Count; ++i)
        apply(chain.Factors[std::size_t(i)]);
    // The end calculation depends on the state, and the area factor on parameter A and the lock.
    // Neither can go into the chain, which is cached by object and work type alone.
    if (m_includeFactorEndCalc)
        if (const double end = GetEndCalcFactor(State); end != 1)
            apply(end);
    if (const double area = GetObjectsAreaFactor(ParameterA, LockedAmountFactor); area != 1)
        apply(area);
    v.Occurrences = o;
    v.Extra = e;
    if (entry) {
        // The values go in before the stamp. Until then the slot counts as stale, so an exception
        // during the calculation leaves no half-filled entry that looks valid.
        entry->Values = v;
        entry->Generation = m_rateGeneration;
    }
    return v;
}

TCalcModel::TOccurrenceEntry *TCalcModel::occurrenceEntry(std::uint32_t Key, std::uint64_t Count) const
{
    // Open addressing: within a recalculation entries are only added, so the first stale entry
    // on the way ends the search.
    constexpr std::size_t entries = 512, probes = 8;
    // The size is set once and then kept while the caches are open, so entry pointers and hints
    // stay valid.
    if (m_occurrenceCache.empty())
        m_occurrenceCache.resize(entries);
    std::uint64_t h = Count ^ (std::uint64_t(Key) * 0x9E3779B97F4A7C15ULL);
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ULL;
    h ^= h >> 32;
    // The mask replaces a modulo and requires the number of entries to be a power of two. The
    // steps above mix the high bits of the hash into the low ones used here.
    std::size_t i = std::size_t(h) & (entries - 1);
    for (std::size_t n = 0; n < probes; ++n, i = (i + 1) & (entries - 1)) {
        TOccurrenceEntry &entry = m_occurrenceCache[i];
        // Claims the slot by writing the key but leaves the generation alone. The caller stamps it
        // after storing the values.
        if (entry.Generation != m_rateGeneration) {
            entry.Key = Key;
            entry.Count = Count;
            return &entry;
        }
        if (entry.Key == Key && entry.Count == Count)
            return &entry;
    }
    // Eight neighbouring slots taken by other keys: the caller computes the result without storing
    // it, which costs time but not correctness.
    return nullptr;
}

// Collects the factors that differ from neutral. At most 14 come together: object type, room
// group, ten departments, work speed and personal supplement. The array in TFactorChain must have
// room for them, as add does not check.
void TCalcModel::fillFactorChain(TObjectType ObjectType, TWorkType WorkType, TFactorChain &Chain) const
{
    // Cached chains are refilled in place, so the entries of an earlier recalculation must be
    // dropped first.
    Chain.Count = 0;
    const auto add = [&Chain](double Factor) { Chain.Factors[std::size_t(Chain.Count++)] = Factor; };
    if (const double factor = GetFactor(ObjectType); factor != 100)
        add(factor / 100);
    if (const double room = GetRoomGrpSuppFactor(ObjectType, WorkType); room != 1)
        add(room);
    for (int d = 1; d <= 10; ++d)
        if (m_departments[std::size_t(d - 1)])
            if (const double department = departmentSuppFactor(d, ObjectType); department != 1)
                add(department);
    // Speed works as a divisor: 125 gives 100 / 125 = 0.8, which means less time.
    if (m_includeFactorWorkspeed)
        if (const std::int32_t speed = GetWorkSpeed(WorkType); speed != 100)
            add(divide(100, speed));
    // A supplement of 20 gives 1.2.
    if (m_includeFactorPersSupp)
        if (const double supp = GetPersSupp(WorkType); supp != 0)
            add((100 + supp) / 100);
}

// Returns the cached chain, or fills the caller's Uncached and returns that. In the second case
// the reference lives no longer than the caller's object.
const TCalcModel::TFactorChain &TCalcModel::factorChain(TObjectType ObjectType, TWorkType WorkType,
                                                        TFactorChain &Uncached) const
{
    constexpr std::size_t objects = 8, works = 12;
    const auto o = std::size_t(Ord(ObjectType)), w = std::size_t(Ord(WorkType));
    if (m_rateGeneration == 0 || o >= objects || w >= works) {
        fillFactorChain(ObjectType, WorkType, Uncached);
        return Uncached;
    }
    if (m_chainCache.empty())
        m_chainCache.resize(objects * works);
    TFactorChain &chain = m_chainCache[o * works + w];
    if (chain.Generation != m_rateGeneration) {
        fillFactorChain(ObjectType, WorkType, chain);
        chain.Generation = m_rateGeneration;
    }
    return chain;
}

// --- Recalculation -------------------------------------------------------------------------------

void TCalcModel::Recalculate(bool Force)
{
    // Force does more than calculate once: calculation on change stays switched on afterwards.
    if (Force)
        m_calcOnChange = true;
    if (m_elements && m_calcOnChange) {
        // The listener is called after the caches are closed, so what it reads or sets is not
        // answered from values of the finished run.
        withRecalcCaches([this] { m_elements->CalcAll(); });
        DoCalculated();
    }
}

// Runs Work with the caches open. The inputs must not change while it runs, because the cached
// values would not follow.
void TCalcModel::withRecalcCaches(const std::function<void()> &Work)
{
    if (m_rateGeneration != 0) {
        Work(); // within the open caches: the inputs are those they were filled from
        return;
    }
    // Every row reads the same day values: take them from the profile once.
    TDayValues days;
    // Filled before m_dayValues is set: reelDays and periodDays read from that table once it is
    // there, and would otherwise read the empty one.
    for (int x = 0; x < 3; ++x) {
        for (int c = 0; c < 3; ++c)
            days.Reel[std::size_t(x)][std::size_t(c)] = reelDays(x, c);
        days.PeriodDays[std::size_t(x)] = periodDays(x);
    }
    m_dayValues = &days;
    // Every row of a kind asks the same hourly rates, factors and occurrences: each is worked out
    // once per kind.
    if (++m_lastRateGeneration == 0) {
        // After the counter wraps around, old entries could carry a number that is handed out
        // again, so the caches are emptied. Counting resumes at 1, since 0 means that no caches
        // are open.
        m_rateCache.clear();
        m_chainCache.clear();
        m_occurrenceCache.clear();
        m_lastRateGeneration = 1;
    }
    m_rateGeneration = m_lastRateGeneration;
    // Runs on exceptions as well, such as those thrown by RaiseRecalcError. Without it m_dayValues
    // would point to a local variable that is gone, and the caches would stay open.
    const auto reset = OnScopeExit([this] {
        m_dayValues = nullptr;
        m_rateGeneration = 0;
    });
    Work();
}

namespace {
// The rate cache holds, per object and work type, a row of 31 period types.
constexpr std::size_t kRatePeriods = 31, kRateObjects = 8, kRateWorks = 12;
} // namespace

// Returns the first of 31 consecutive entries, one per period type, or null when no caches are
// open or an ordinal lies outside the table. Object 2 with work 3 starts at (2 * 12 + 3) * 31 =
// 837.
TCalcModel::TRateEntry *TCalcModel::rateRow(TObjectType ObjectType, TWorkType WorkType) const
{
    const auto o = std::size_t(Ord(ObjectType)), w = std::size_t(Ord(WorkType));
    if (m_rateGeneration == 0 || o >= kRateObjects || w >= kRateWorks)
        return nullptr;
    if (m_rateCache.empty())
        m_rateCache.resize(kRatePeriods * kRateObjects * kRateWorks);
    return &m_rateCache[(o * kRateWorks + w) * kRatePeriods];
}

// Returns a reference into the cache or, without a cache row, to the shared m_uncachedRates. The
// next uncached call overwrites the latter, so a caller comparing two sets of rates has to copy
// the first.
const TCalcModel::THourlyRates &TCalcModel::GetHourlyRates(TPeriodType PeriodType, TObjectType ObjectType,
                                                           TWorkType WorkType) const
{
    const auto ask = [&](THourlyRates &Rates) {
        Rates.Customer = GetCustomerCostPerHour(PeriodType, ObjectType, WorkType);
        Rates.WorkPlan = GetWorkPlanCostPerHour(GetSelectedPlanType(), PeriodType, ObjectType, WorkType);
        Rates.Departments = GetDepartmentsCostPerHour(PeriodType, ObjectType, WorkType);
        return Rates;
    };
    const auto p = std::size_t(Ord(PeriodType));
    TRateEntry *row = p < kRatePeriods ? rateRow(ObjectType, WorkType) : nullptr;
    if (!row) {
        ask(m_uncachedRates);
        return m_uncachedRates;
    }
    TRateEntry &entry = row[p];
    if (entry.Generation != m_rateGeneration) {
        ask(entry.Rates);
        // Converted along with the rates and under the same stamp, so the two cannot come from
        // different recalculations.
        entry.PerCentiminute = THourlyRateRow::perCentiminute(entry.Rates);
        entry.Generation = m_rateGeneration;
    }
    return entry.Rates;
}

// Looks the row up once, for repeated access by period type. It remembers the generation it was
// made in and holds a reference to the model, so it belongs within that recalculation. Outside
// one, m_entries is null.
TCalcModel::THourlyRateRow::THourlyRateRow(const TCalcModel &Model, TObjectType ObjectType, TWorkType WorkType)
    : m_model(Model), m_objectType(ObjectType), m_workType(WorkType), m_entries(Model.rateRow(ObjectType, WorkType)),
      m_generation(Model.m_rateGeneration)
{
}

void TCalcModel::DoCalculated()
{
    if (m_onCalculated)
        m_onCalculated(*this);
}

// Without a handler each instance is accepted. A handler refuses one by setting its last argument
// to false.
bool TCalcModel::CalcInstanceAccepted(TBaseObject *Instance, TCalcState CalcState, bool Ping) const
{
    bool accepted = true;
    if (m_onCalcInstance)
        m_onCalcInstance(Instance, CalcState, Ping, accepted);
    return accepted;
}

// --- Other operations ------------------------------------------------------------------------------

void TCalcModel::Clear()
{
    // Calculation and listener are switched off first, so that emptying the rows and fields below
    // triggers neither. Both remain off, and the caller has to set them again.
    SetCalcOnChange(false);
    SetOnCalculated({});
    m_elements->Reset();
    m_inActive = false;
    m_furnishLevel = 5;
    m_roomGrp = nullptr;
    m_departments.fill(nullptr);
    m_calcObjectsAreaBased = false;
    m_freqProfiles.fill(nullptr);
    m_floor = nullptr;
    m_basisModel = nullptr;
    m_wpBasisModel = nullptr;
    // The basis model pointers were dropped above, so the owner must no longer regard that model
    // as loaded.
    m_ownerDBs->SetOwnerLoaded(TDBType::dbBasisModel, false);
}

// Switching the groups off would already make GetEndCalcFactor answer 1. Resetting the factors too
// keeps an old one from coming back when a group is switched on again.
void TCalcModel::ResetEndCalc()
{
    SetEndCalcFactorP1(1);
    SetEndCalcFactorP2(1);
    SetEndCalcFactorP3(1);
    SetEndCalcFactorPc1(1);
    SetEndCalcFactorPc2(1);
    SetEndCalcFactorSp(1);
    SetEndCalcP1Active(TEndCalcFactor::ecNone);
    SetEndCalcP2Active(TEndCalcFactor::ecNone);
    SetEndCalcP3Active(TEndCalcFactor::ecNone);
    SetEndCalcPc1Active(TEndCalcFactor::ecNone);
    SetEndCalcPc2Active(TEndCalcFactor::ecNone);
    SetEndCalcSpActive(TEndCalcFactor::ecNone);
}

// Does not return: it throws an ERecalcError made of the context, a line naming the object if
// there is one, and the message of the original error.
void TCalcModel::RaiseRecalcError(const Exception &E, const QString &Context, TBaseObject *Instance)
{
    static const QString lineBreak = QStringLiteral("\n\r");
    QString objectLine;
    if (Instance)
        objectLine = ResourceString("Current object") + QLatin1Char(' ') + Instance->ClassName() + QLatin1Char(' ')
                     + ResourceString("Internal id =") + QLatin1Char(' ') + QString::number(Instance->GetOID())
                     + lineBreak;
    throw ERecalcError(Context + lineBreak + objectLine + E.Message());
}

// --- Results ---------------------------------------------------------------------------------------

namespace {
// The alternative calculations are booked on inventory and cleaning.
bool takesAltCalc(TObjectType ObjectType, TWorkType WorkType)
{
    // The comparison takes in the lower ordinals as well, not just the two named types.
    return Ord(ObjectType) <= Ord(TObjectType::otInventory) && Ord(WorkType) <= Ord(TWorkType::wtCleaning);
}
} // namespace

// Adds the alternative times to the sum of the rows. GetPeriodCost does the same for costs, so the
// two must agree on which types take them.
double TCalcModel::GetPeriodTime(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    double t = m_elements->GetPeriodTimeSum(PeriodType, ObjectType, m_planType, WorkType);
    if (takesAltCalc(ObjectType, WorkType))
        t += GetAreaBasedTime(PeriodType) + GetSimpleBasedTime(PeriodType);
    return t;
}

double TCalcModel::GetPeriodCost(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    double c = m_elements->GetPeriodCostSum(PeriodType, ObjectType, m_planType, WorkType);
    if (takesAltCalc(ObjectType, WorkType))
        c += GetAreaBasedCost(PeriodType) + GetSimpleBasedCost(PeriodType);
    return c;
}

double TCalcModel::GetPeriodsTime(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType) const
{
    double t = 0;
    for (int p = 0; p <= 30; ++p)
        if (PeriodTypes.Contains(EnumValue<P>(p)))
            t += GetPeriodTime(EnumValue<P>(p), ObjectType, WorkType);
    return t;
}

double TCalcModel::GetPeriodsCost(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType) const
{
    double c = 0;
    for (int p = 0; p <= 30; ++p)
        if (PeriodTypes.Contains(EnumValue<P>(p)))
            c += GetPeriodCost(EnumValue<P>(p), ObjectType, WorkType);
    return c;
}

// Gives occurrences as a percentage of days: 100 means each day. Category 0 is daily, 1 weekly, 2
// thorough and 3 the trim, as altValue pairs them with its values.
double TCalcModel::GetAltOccurrences(TPeriodType PeriodType, int Category) const
{
    if (!m_periodProfile)
        return 0;
    const int p = Ord(PeriodType);
    if (p >= 7 && p <= 9)
        return 100;
    if (p < 1 || p > 6 || Category < 0 || Category > 3)
        return 0;
    // Maps a period and its trim to the same number: 3 and 4 both give 2. It counts from 1 as in
    // the profile, hence x - 1 for reelDays.
    const int x = (p + 1) / 2;
    const double days = reelDays(x - 1, 0);
    if (days == 0)
        return 0;
    const double periodDays = m_periodProfile->GetPeriodDaysN(x);
    if (p % 2 == 0) // the trim of the period
        return divide(100 * days, periodDays);
    // With 5 days in the period, 3 cleaning days and 1 thorough day, daily gives 60, weekly 20 and
    // thorough 20.
    switch (Category) {
    case 0: return divide(100 * days, periodDays);
    case 1: return divide(100, periodDays);
    case 2: return divide(100 * reelDays(x - 1, 2), periodDays);
    default: return 0;
    }
}

// Counterpart of the factor chain for the alternative sums, fixed to inventory and cleaning. Work
// speed and personal supplement count here regardless of the include switches that fillFactorChain
// obeys. Once the factor is 0 the remaining lookups are skipped.
double TCalcModel::GetAltCalcFactor(TPeriodType PeriodType) const
{
    const TObjectType inv = TObjectType::otInventory;
    double f = m_factors[Ord(inv)] != 100 ? m_factors[Ord(inv)] / 100 : 1;
    if (f != 0)
        f *= GetRoomGrpSuppFactor(inv, TWorkType::wtCleaning);
    for (int d = 1; d <= 10 && f != 0; ++d)
        f *= GetDepartmentSuppFactor(d, inv);
    const std::int32_t speed = m_workSpeeds[Ord(TWorkType::wtCleaning)];
    if (f != 0 && speed != 100)
        f = divide(f, speed) * 100;
    const double supp = m_persSupp[Ord(TWorkType::wtCleaning)];
    if (f != 0 && supp != 0)
        f *= supp / 100 + 1;
    if (f != 0)
        f *= GetEndCalcFactor(PeriodType);
    return f;
}

bool TCalcModel::altPeriodOpen(TPeriodType PeriodType) const
{
    // Only the periods, their trims, the periodic and the spring cleanings have alternative sums:
    // the others are answered before the cleaning-day factor is looked up.
    switch (PeriodType) {
    case P::ptPeriod1: case P::ptPeriod1Trim: case P::ptPeriod2: case P::ptPeriod2Trim: case P::ptPeriod3:
    case P::ptPeriod3Trim: case P::ptPeriodic1: case P::ptPeriodic2: case P::ptSpring: break;
    default: return false;
    }
    return !m_inActive && GetCleaningDayFactor(TObjectType::otInventory, PeriodType, F::fptDaily) != 0;
}

// Adds up the time or cost values of one period type, each times its occurrences. Occurrences
// remembers the percentages by category alone, so the same object may serve several calls for one
// period type but not for another.
double TCalcModel::altValue(const TAltCalcInfo &Info, TPeriodType PeriodType, bool Costs,
                            TAltOccurrences &Occurrences) const
{
    using V = kv::TAltCalcInfo;
    const auto v = [&](V::TValue Time, V::TValue Cost) { return Info.GetValue(Costs ? Cost : Time); };
    const auto occ = [&](int Category) {
        const unsigned bit = 1u << Category;
        if (!(Occurrences.Known & bit)) {
            Occurrences.Value[std::size_t(Category)] = GetAltOccurrences(PeriodType, Category);
            Occurrences.Known |= bit;
        }
        return Occurrences.Value[std::size_t(Category)];
    };
    switch (PeriodType) {
    case P::ptPeriod1:
        // With times 2, 5 and 3 and occurrences 60, 20 and 20 this gives 120 + 100 + 60 = 280.
        return v(V::avDailyP1Time, V::avDailyP1Cost) * occ(0) + v(V::avWeeklyP1Time, V::avWeeklyP1Cost) * occ(1) +
               v(V::avThoroughP1Time, V::avThoroughP1Cost) * occ(2);
    case P::ptPeriod1Trim: return v(V::avTrimP1Time, V::avTrimP1Cost) * occ(3);
    case P::ptPeriod2:
        return v(V::avDailyP2Time, V::avDailyP2Cost) * occ(0) + v(V::avWeeklyP2Time, V::avWeeklyP2Cost) * occ(1) +
               v(V::avThoroughP2Time, V::avThoroughP2Cost) * occ(2);
    case P::ptPeriod2Trim: return v(V::avTrimP2Time, V::avTrimP2Cost) * occ(3);
    case P::ptPeriod3:
        return v(V::avDailyP3Time, V::avDailyP3Cost) * occ(0) + v(V::avWeeklyP3Time, V::avWeeklyP3Cost) * occ(1) +
               v(V::avThoroughP3Time, V::avThoroughP3Cost) * occ(2);
    case P::ptPeriod3Trim: return v(V::avTrimP3Time, V::avTrimP3Cost) * occ(3);
    case P::ptPeriodic1: return v(V::avPeriodic1Time, V::avPeriodic1Cost) * occ(0);
    case P::ptPeriodic2: return v(V::avPeriodic2Time, V::avPeriodic2Cost) * occ(0);
    case P::ptSpring: return v(V::avSpringTime, V::avSpringCost) * occ(0);
    default: return 0;
    }
}

// Works out all four alternative sums together, so that they share the occurrences and the factor.
// Sums that are switched off, or whose period is closed, stay as TAltSums initialises them.
TCalcModel::TAltSums TCalcModel::GetAltSums(TPeriodType PeriodType) const
{
    TAltSums sums;
    if (!(m_calcAreaBasedTime || m_calcSimpleBasedTime) || !altPeriodOpen(PeriodType))
        return sums;
    TAltOccurrences occurrences;
    double factor = 0;
    bool factorKnown = false;
    // The sum times the factor chain, the chain worked out for the first sum other than 0.
    const auto scaled = [&](double Sum) {
        if (!factorKnown) {
            factor = GetAltCalcFactor(PeriodType);
            factorKnown = true;
        }
        return Sum * factor;
    };
    if (m_calcAreaBasedTime) {
        const double time = altValue(*m_areaCalcInfo, PeriodType, false, occurrences);
        sums.AreaTime = time != 0 ? scaled(time) * m_areaNetto : 0;
        const double cost = altValue(*m_areaCalcInfo, PeriodType, true, occurrences);
        // Occurrences are percentages, so the sums come out a hundred times too large. Costs are
        // divided by 100 to undo that, while times keep the larger scale.
        sums.AreaCost = cost != 0 ? scaled(cost) * m_areaNetto / 100 : 0;
    }
    if (m_calcSimpleBasedTime) {
        const double time = altValue(*m_simpleCalcInfo, PeriodType, false, occurrences);
        sums.SimpleTime = time != 0 ? scaled(time) : 0;
        const double cost = altValue(*m_simpleCalcInfo, PeriodType, true, occurrences);
        sums.SimpleCost = cost != 0 ? scaled(cost) / 100 : 0;
    }
    return sums;
}

// Each of these four works out all the sums and returns one. Code that needs several for the same
// period type does less work with a single GetAltSums.
double TCalcModel::GetAreaBasedTime(TPeriodType PeriodType) const { return GetAltSums(PeriodType).AreaTime; }
// A negative alternative cost is scaled like a positive one, so a credit keeps its size per area.
double TCalcModel::GetAreaBasedCost(TPeriodType PeriodType) const { return GetAltSums(PeriodType).AreaCost; }
double TCalcModel::GetSimpleBasedTime(TPeriodType PeriodType) const { return GetAltSums(PeriodType).SimpleTime; }
double TCalcModel::GetSimpleBasedCost(TPeriodType PeriodType) const { return GetAltSums(PeriodType).SimpleCost; }

// The area counts in full as soon as any time is spent on it, however little; a time of 0 or less
// gives 0.
double TCalcModel::GetWorkingArea(double Time) const { return Time > 0 ? m_areaNetto : 0; }

double TCalcModel::GetWorkingArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    return GetWorkingArea(GetPeriodTime(PeriodType, ObjectType, WorkType));
}

double TCalcModel::GetAvgWorkingArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    return GetWorkingArea(PeriodType, ObjectType, WorkType) *
           m_elements->GetMaxAvgDailyFactor(PeriodType, ObjectType, WorkType);
}

// For callers that already have the time, which saves adding up the period again.
double TCalcModel::GetAvgWorkingArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType,
                                     double Time) const
{
    return GetWorkingArea(Time) * m_elements->GetMaxAvgDailyFactor(PeriodType, ObjectType, WorkType);
}

// A time of 300 on an area of 50 gives 6000 / 300 * 50 = 1000. A time of 0 gives 0 through divide.
double TCalcModel::GetProductionArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    return divide(6000, GetPeriodTime(PeriodType, ObjectType, WorkType)) *
           GetWorkingArea(PeriodType, ObjectType, WorkType);
}

double TCalcModel::GetAvgProductionArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    return divide(6000, GetPeriodTime(PeriodType, ObjectType, WorkType)) *
           GetAvgWorkingArea(PeriodType, ObjectType, WorkType);
}

double TCalcModel::GetAvgDailyAreaFactor(TPeriodType PeriodType) const
{
    // Starting from 0 means that a model without rows gives 0, and that the result cannot be
    // negative.
    double m = 0;
    for (int i = 0; i < m_elements->Count(); ++i)
        m = std::max(m, m_elements->GetElement(i)->GetAvgDailyFactor(Ord(PeriodType)));
    return m;
}

// --- Inputs by code ------------------------------------------------------------------------------

void TCalcModel::SetWorkSpeed(TWorkType WorkType, std::int32_t Value)
{
    // Values for codes outside 1-11 are ignored, in line with the range GetWorkSpeed answers for.
    const int w = Ord(WorkType);
    if (w >= 1 && w <= 11)
        setInput(m_workSpeeds[std::size_t(w)], Value);
}

void TCalcModel::SetPersSupp(TWorkType WorkType, double Value)
{
    const int w = Ord(WorkType);
    if (w >= 1 && w <= 11)
        setInput(m_persSupp[std::size_t(w)], Value);
}

void TCalcModel::SetDoStdTrim(int Period, int Round, bool Value)
{
    // Three periods of eight rounds lie one after the other: period 2, round 3 is at 1 * 8 + 2 =
    // 10.
    if (Period >= 1 && Period <= 3 && Round >= 1 && Round <= 8)
        setInput(m_doStdTrim[std::size_t((Period - 1) * 8 + Round - 1)], Value);
}

// --- The model floor ---------------------------------------------------------------------------------

void TCalcModel::SetFloor(TFloorObject *Value)
{
    if (m_floor == Value)
        return;
    m_floor = Value;
    // The old floor row goes first, also when Value is null. The new row must exist before
    // AddFloorMethods runs, as that asks for the floor's position.
    m_elements->DeleteModelFloorRow(TModelFloorType::mftFloor);
    if (Value) {
        m_elements->AddModelFloor(Value->GetUserID(), OwnRowKind());
        AddFloorMethods(Value);
    }
    DoCalculated();
}

// Adds rows for the methods connected to the floor, as far as the active user's settings ask for
// it. Without a user list, user or settings nothing is added.
void TCalcModel::AddFloorMethods(TFloorObject *Floor)
{
    const TUser *user = TUserList::GlobalList() ? TUserList::GetActiveUser() : nullptr;
    const TUserSettings *settings = user ? user->GetSettings() : nullptr;
    const TIncludeMethods include = settings ? settings->GetAutoConnectObjectMethods() : TIncludeMethods::imNone;
    if (!Floor || include == TIncludeMethods::imNone)
        return;
    TObjectMethodList *methods = Floor->GetObjectMethodList();
    const int n = methods ? methods->GetCount() : 0;
    for (int i = 0; i < n; ++i) {
        TObjectMethod *om = methods->GetItems(i);
        TMethod *method = om ? om->GetMethod() : nullptr;
        // Empty entries and base methods get no row, whatever the setting.
        if (!method || method->IsBaseMethod())
            continue;
        // Under any setting other than imAll, a method needs to be marked as standard for the
        // floor.
        if (include == TIncludeMethods::imAll || om->GetStandardMethod())
            AddMethodRow(TObjectType::otFloor, TPlanType::ptAllPlanTypes, m_elements->GetFloorPos(), method->GetUserID(),
                         false, 0, TFreqPeriodType::fptNoPeriodType, TPeriodType::ptPeriod1);
    }
}

int TCalcModel::AddMethodRow(TObjectType ObjectType, TPlanType PlanType, std::int32_t ParentOID, const QString &IDText,
                             bool UseLocalFreq, std::int32_t MultiDiv, TFreqPeriodType FreqKind, TPeriodType Connection)
{
    // Moves the counter on before GetNewRecCounter is read below; otherwise the row would get the
    // id of the previous new row. The other Add methods keep the same order.
    m_elements->NextNewRecID();
    TElementInput in;
    in.DBType = OwnRowKind();
    in.ItemType = TItemType::itMethod;
    in.ObjectType = ObjectType;
    in.PlanType = PlanType;
    in.OID = m_elements->GetNewRecCounter();
    in.RelationIndex = ParentOID;
    in.New = true;
    in.IDText = IDText;
    in.UseLocalFreq = UseLocalFreq;
    in.LocFreqMultiDiv = MultiDiv;
    in.LocFreqPeriodType = FreqKind;
    in.LocPeriodType = Connection;
    return m_elements->AddElement(in);
}

namespace {
TElementInput newRowInput(TDBType Kind, TItemType Item, TObjectType ObjectType, TPlanType PlanType, std::int32_t OID,
                          const QString &IDText)
{
    TElementInput in;
    in.DBType = Kind;
    in.ItemType = Item;
    in.ObjectType = ObjectType;
    in.PlanType = PlanType;
    in.OID = OID;
    // A row of the owner itself, as loaded rows without a parent: new rows count down from -1,
    // so the field's -1 would name a row, and such a row would never be stored.
    in.RelationIndex = 0;
    in.New = true;
    in.IDText = IDText;
    return in;
}

// Sets what object, group and group member rows have in common. AddMethodRow sets none of these
// fields.
void setAmounts(TElementInput &In, TRoundType RoundType, TParameterType ParameterB, TParameterType ParameterA,
                bool LockedAmountFactor, const QString &Formula, double Amount)
{
    In.RoundType = RoundType;
    In.ParameterB = ParameterB;
    In.ParameterA = ParameterA;
    In.LockedAmountFactor = LockedAmountFactor;
    In.Formula = Formula;
    In.Amount = Amount;
}
} // namespace

// Adds a row directly under the owner, with its own round type, amount and local frequency, and
// returns what AddElement answers.
int TCalcModel::AddObjectElement(TObjectType ObjectType, TPlanType PlanType, TPeriodType LocPeriodType,
                                 TFreqPeriodType LocFreqKind, std::int32_t LocFreqCount, bool UseLocalFreq,
                                 TRoundType RoundType, TParameterType ParameterB, TParameterType ParameterA,
                                 bool LockedAmountFactor, const QString &Formula, double Amount,
                                 const QString &ObjectID)
{
    m_elements->NextNewRecID();
    TElementInput in = newRowInput(OwnRowKind(), TItemType::itObject, ObjectType, PlanType,
                                   m_elements->GetNewRecCounter(), ObjectID);
    setAmounts(in, RoundType, ParameterB, ParameterA, LockedAmountFactor, Formula, Amount);
    in.LocPeriodType = LocPeriodType;
    in.LocFreqPeriodType = LocFreqKind;
    in.LocFreqMultiDiv = LocFreqCount;
    in.UseLocalFreq = UseLocalFreq;
    return m_elements->AddElement(std::move(in));
}

int TCalcModel::AddMethodElement(TObjectType ObjectType, TPlanType PlanType, TPeriodType LocPeriodType,
                                 TFreqPeriodType LocFreqKind, std::int32_t LocFreqCount, bool UseLocalFreq,
                                 const QString &MethodID, std::int32_t OwnerOID)
{
    // AddMethodRow expects its arguments in another order, with the owner before the method and
    // the count before the kind. Several are integers or enums, so a mix-up is easy to miss.
    return AddMethodRow(ObjectType, PlanType, OwnerOID, MethodID, UseLocalFreq, LocFreqCount, LocFreqKind,
                        LocPeriodType);
}

int TCalcModel::AddGroupElement(TObjectType ObjectType, TPlanType PlanType, TRoundType RoundType,
                                TParameterType ParameterB, TParameterType ParameterA, bool LockedAmountFactor,
                                const QString &Formula, double Amount, const QString &ObjectID)
{
    m_elements->NextNewRecID();
    TElementInput in = newRowInput(OwnRowKind(), TItemType::itGroup, ObjectType, PlanType,
                                   m_elements->GetNewRecCounter(), ObjectID);
    setAmounts(in, RoundType, ParameterB, ParameterA, LockedAmountFactor, Formula, Amount);
    // A group takes no local frequency from the caller and is connected to period 1.
    in.LocPeriodType = TPeriodType::ptPeriod1;
    return m_elements->AddElement(std::move(in));
}

int TCalcModel::AddGroupMemberElement(TObjectType ObjectType, TPlanType PlanType, TRoundType RoundType,
                                      TParameterType ParameterB, TParameterType ParameterA, bool LockedAmountFactor,
                                      const QString &Formula, double Amount, const QString &ObjectID,
                                      std::int32_t OwnerOID)
{
    m_elements->NextNewRecID();
    TElementInput in = newRowInput(OwnRowKind(), TItemType::itGrpObj, ObjectType, PlanType,
                                   m_elements->GetNewRecCounter(), ObjectID);
    setAmounts(in, RoundType, ParameterB, ParameterA, LockedAmountFactor, Formula, Amount);
    // Replaces the 0 from newRowInput, so that the row belongs to its group and not directly to
    // the owner.
    in.RelationIndex = OwnerOID;
    in.LocPeriodType = TPeriodType::ptPeriod1;
    return m_elements->AddElement(std::move(in));
}

} // namespace kv::calc
