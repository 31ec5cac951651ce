/*
 * Computes the time of a relation line for a period as base time multiplied by a period factor.
 * The factory finds the level or relation that owns the line and picks the calculation class by
 * the kind of that owner. TRelationCalculation holds the common rules for frequencies and program
 * days, while the derived classes supply profile, program, time set and furnish level and multiply
 * further factors onto the result. A missing method, an excluded period or a zero divisor leads to
 * a time of 0 instead of an error.
 */
#include "domain/planning/Calculations.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/levels/WorkSpeeds.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"

#include <cmath>

namespace kv {

namespace {

using P = TPeriodType;
using F = TFreqPeriodType;

// Raised by a division inside the guarded computations, which then answer 0.
struct EZeroDivide {};

// Only for use below a guarded call: a zero divisor leaves by exception and abandons the whole
// computation, not just this quotient.
double divide(double X, double Y)
{
    if (Y == 0)
        throw EZeroDivide{};
    return X / Y;
}

// The innermost guard catches. When ConvertProgramDays fails inside GetOccurrencesPerDay, it
// answers 0 and the outer computation carries on with that 0. Infinite and undefined results
// become 0 too.
template <typename Fn> double guarded(Fn &&Compute)
{
    try {
        const double v = Compute();
        return std::isfinite(v) ? v : 0;
    } catch (const EZeroDivide &) {
        return 0;
    }
}

// The engine's safe division: 0 for a zero divisor.
double safeDivide(double X, double Y) { return Y == 0 ? 0 : X / Y; }

// Only the three plain trim types match; a later round such as ptPeriod2Trim3 does not count as
// trim here.
bool isTrimOfPeriod(P Period) { return Period == P::ptPeriod1Trim || Period == P::ptPeriod2Trim || Period == P::ptPeriod3Trim; }

bool inRange(int Value, int From, int To) { return Value >= From && Value <= To; }

// The first period (1, 3, 5) of the group a period type belongs to with all its trim rounds;
// ptNone for the periodic and spring periods.
P groupPeriod(P Period)
{
    // Works on the ordinals, so it depends on the order of TPeriodType. Ordinal 20, for example,
    // lies in 17 to 23 and gives ptPeriod2.
    const int p = Ord(Period);
    if (p == 1 || p == 2 || inRange(p, 10, 16))
        return P::ptPeriod1;
    if (p == 3 || p == 4 || inRange(p, 17, 23))
        return P::ptPeriod2;
    if (p == 5 || p == 6 || inRange(p, 24, 30))
        return P::ptPeriod3;
    return P::ptNone;
}

// The room group counts for the work types the engine applies it to: cleaning, window cleaning
// and machine work.
double roomGroupFactor(const TRoomGrp *Group, TObjectType ObjectType, TWorkType WorkType)
{
    // A missing group and one with OID -1 are both neutral: the factor 1 leaves the time
    // unchanged.
    if (!Group || Group->GetOID() == -1)
        return 1;
    if (WorkType != TWorkType::wtCleaning && WorkType != TWorkType::wtWindowCleaning && WorkType != TWorkType::wtMachine)
        return 1;
    // The supplement is a percentage on top of the whole: 0 changes nothing, 100 doubles the time.
    return 1 + Group->GetWTSPInfo()->GetWTSP(ObjectType) / 100;
}

TCalculationFactory::TCreator &creator()
{
    // Created on first use, so it can be set or asked at any point of program start. Returning a
    // reference lets SetCreator assign to it.
    static TCalculationFactory::TCreator c;
    return c;
}

} // namespace

// --- Factor explanations ---------------------------------------------------------------------------

KV_IMPLEMENT_CLASS(TPeriodFactor, TObject, KV_FACTORY(TPeriodFactor),
                   kv::PublishedReadOnly("Periode1", &TPeriodFactor::GetPeriode1),
                   kv::PublishedReadOnly("Periode1Trim", &TPeriodFactor::GetPeriode1Trim),
                   kv::PublishedReadOnly("Periode2", &TPeriodFactor::GetPeriode2),
                   kv::PublishedReadOnly("Periode2Trim", &TPeriodFactor::GetPeriode2Trim),
                   kv::PublishedReadOnly("Periode3", &TPeriodFactor::GetPeriode3),
                   kv::PublishedReadOnly("Periode3Trim", &TPeriodFactor::GetPeriode3Trim),
                   kv::PublishedReadOnly("Periodic1", &TPeriodFactor::GetPeriodic1),
                   kv::PublishedReadOnly("Periodic2", &TPeriodFactor::GetPeriodic2),
                   kv::PublishedReadOnly("Spring", &TPeriodFactor::GetSpring))
KV_IMPLEMENT_CLASS(TFactorDescription, TObject, KV_FACTORY(TFactorDescription),
                   kv::PublishedReadOnly("WorkSpeed", &TFactorDescription::GetWorkSpeed),
                   kv::PublishedReadOnly("PersonelSupp", &TFactorDescription::GetPersonelSupp),
                   kv::PublishedReadOnly("DepartmentA", &TFactorDescription::GetDepartmentA),
                   kv::PublishedReadOnly("DepartmentB", &TFactorDescription::GetDepartmentB),
                   kv::PublishedReadOnly("DepartmentC", &TFactorDescription::GetDepartmentC),
                   kv::PublishedReadOnly("RoomGroup", &TFactorDescription::GetRoomGroup),
                   kv::PublishedReadOnly("Level", &TFactorDescription::GetLevel),
                   kv::PublishedReadOnly("AreaBased", &TFactorDescription::GetAreaBased),
                   kv::PublishedReadOnly("EndCalcFactor", &TFactorDescription::GetEndCalcFactor),
                   kv::PublishedReadOnly("FreqPgmFactor", &TFactorDescription::GetFreqPgmFactor))

TFactorDescription::TFactorDescription()
    : m_endCalcFactor(std::make_unique<TPeriodFactor>()), m_freqPgmFactor(std::make_unique<TPeriodFactor>())
{
}

// Defined where TPeriodFactor is complete, which the unique_ptr members need in order to delete
// their objects.
TFactorDescription::~TFactorDescription() = default;

// --- Factory ---------------------------------------------------------------------------------------

TBaseObject *TCalculationFactory::FindCalculationOwner(TBaseRelation *Relation)
{
    // The search begins at the relation's owner, because the relation itself must not be taken for
    // its own owner. The nearest level or relation wins; nullptr means the chain holds neither.
    TBaseObject *owner = Relation ? Relation->GetOwner() : nullptr;
    while (owner && !dynamic_cast<TLevel *>(owner) && !dynamic_cast<TRelation *>(owner))
        owner = owner->GetOwner();
    return owner;
}

std::unique_ptr<TCalculation> TCalculationFactory::CreateCalculator(TBaseObject *Relation)
{
    auto *relation = dynamic_cast<TBaseRelation *>(Relation);
    if (!relation)
        return nullptr;
    TBaseObject *owner = FindCalculationOwner(relation);
    if (!owner)
        return nullptr;
    // A creator that has been set replaces the built-in choice completely, even when it answers
    // nullptr. It is asked after both checks, so relation and owner are not null.
    if (creator())
        return creator()(relation, owner);
    if (dynamic_cast<TLevel *>(owner))
        return std::make_unique<TLevelCalculation>(relation, owner);
    if (dynamic_cast<TBasisModel *>(owner))
        return std::make_unique<TBasisModelCalculation>(relation, owner);
    if (dynamic_cast<TWorkPlan *>(owner))
        return std::make_unique<TWorkPlanCalculation>(relation, owner);
    // An owner of any other kind has no calculation, so callers must expect nullptr.
    return nullptr;
}

// Setting an empty creator brings the built-in choice back.
void TCalculationFactory::SetCreator(TCreator Creator) { creator() = std::move(Creator); }

// --- Common rules ----------------------------------------------------------------------------------

double TRelationCalculation::GetTime()
{
    // The steps run from gate to product, and each can end with 0. A base of 12 and a factor of
    // 0.5 give 6; a negative base or factor gives 0, so the time never drops below 0.
    if (!PeriodIncluded())
        return 0;
    const double base = GetBaseTime();
    if (base <= 0)
        return 0;
    const double factor = GetPeriodFactor();
    return factor > 0 ? base * factor : 0;
}

TObjectMethod *TRelationCalculation::FindObjectMethod() { return m_relation->GetObjectMethod(); }

TWorkType TRelationCalculation::GetWorkType()
{
    TObjectMethod *method = FindObjectMethod();
    // Without a method the answer is wtAllTypes, for which roomGroupFactor stays at 1.
    return method ? method->GetWorkType() : TWorkType::wtAllTypes;
}

double TRelationCalculation::GetBaseTime()
{
    TObjectMethod *method = FindObjectMethod();
    // No method means no base time, and GetTime then stops before it asks for the period factor.
    if (!method)
        return 0;
    return method->GetTime(GetTimeSetID(), GetFurnishLevel()) * m_relation->GetAmount();
}

// The derived calculations call this version first and multiply their own factors onto it.
double TRelationCalculation::GetPeriodFactor() { return GetWorkSpeedFactor() * GetOccurrencesPerDay(); }

bool TRelationCalculation::PeriodIncluded()
{
    const P period = GetPeriod();
    // ptNone asks for no particular period, so every line takes part.
    if (period == P::ptNone)
        return true;
    const TPeriodProfile *profile = GetPeriodProfile();
    if (profile && profile->PeriodActive(period))
        return true;
    // Reached when the profile is missing or the period is inactive in it. Only lines counted per
    // period and the periodic and spring kinds are still included.
    const int kind = Ord(m_relation->GetActiveFreqPeriod());
    // The range check needs fptPeriodic1 to fptSpring to stay adjacent in the enum.
    return kind == Ord(F::fptPeriod) || inRange(kind, Ord(F::fptPeriodic1), Ord(F::fptSpring));
}

double TRelationCalculation::GetMultiplyDivideFactor()
{
    const int kind = Ord(m_relation->GetActiveFreqPeriod());
    const std::int32_t n = m_relation->GetActiveMultiplyDivide();
    // A positive number multiplies, a negative one divides and 0 is neutral: 3 gives 3, -4 gives
    // 0.25.
    double m = n > 0 ? double(n) : (n < 0 ? 1.0 / double(-n) : 1.0);
    // The extra 1 is taken off again in the trim period below, so a daily trim line with number 2
    // gives 3 - 1 = 2 there.
    if (kind == Ord(F::fptDailyTrim))
        m += 1;
    const bool daily = kind == Ord(F::fptDaily) || kind == Ord(F::fptDailyTrim) || kind == Ord(F::fptDailyThorough) ||
                       kind == Ord(F::fptDailyLight);
    // Daily kinds split their occurrences: the main period takes one and the trim period the rest.
    // A daily line with factor 3 gives 1 and 2.
    if (daily)
        return isTrimOfPeriod(GetPeriod()) ? m - 1 : 1;
    // Other kinds belong wholly to the main period and add nothing in the trim period.
    return isTrimOfPeriod(GetPeriod()) ? 0 : m;
}

double TRelationCalculation::programDayValue(int Code)
{
    const TPeriodProfile *profile = GetPeriodProfile();
    TProgramInfo *program = GetProgramInfo();
    // Trim rounds use the program codes of their main period; periodic and spring periods have no
    // group and give 0.
    const P group = groupPeriod(GetPeriod());
    if (!profile || !program || group == P::ptNone)
        return 0;
    std::int8_t days = 0, thoFlo = 0, thoInv = 0;
    program->GetValues(group, days, thoFlo, thoInv);
    // Code is an unchecked index: 0 for cleaning, 1 for thorough floor and 2 for thorough
    // inventory days.
    const std::int8_t codes[3] = {days, thoFlo, thoInv};
    return profile->PgmDayValue(codes[Code], group, false);
}

double TRelationCalculation::GetCleaningDays() { return programDayValue(0); }
double TRelationCalculation::GetThoroughFloorDays() { return programDayValue(1); }
double TRelationCalculation::GetThoroughInventoryDays() { return programDayValue(2); }

bool TRelationCalculation::cleansThisPeriod()
{
    // Without a program nothing is cleaned, which turns the program days of most object types into
    // 0.
    TProgramInfo *program = GetProgramInfo();
    return program && program->Cleaning(groupPeriod(GetPeriod()), m_relation->GetObjectType());
}

double TRelationCalculation::GetProgramDays()
{
    const int kind = Ord(m_relation->GetActiveFreqPeriod());
    if (m_relation->GetObjectType() == TObjectType::otAllObjects) {
        // A line for all objects counts fully unless its kind lies in this range; only then does
        // the program decide.
        if (!inRange(kind, Ord(F::fptPeriodThorough), Ord(F::fptMonthlyLight)))
            return 1;
        return cleansThisPeriod() ? 1 : 0;
    }
    if (!cleansThisPeriod())
        return 0;
    // The floor has thorough days of its own; every other object type uses the inventory days.
    return ConvertProgramDays(m_relation->GetObjectType() == TObjectType::otFloor ? GetThoroughFloorDays()
                                                                                   : GetThoroughInventoryDays());
}

double TRelationCalculation::ConvertProgramDays(double Days)
{
    return guarded([&] {
        // Returns 0.0 and not 0, because all returns of the lambda must have the same type.
        if (!cleansThisPeriod())
            return 0.0;
        const TPeriodProfile *profile = GetPeriodProfile();
        // Without a profile the period has 0 days, so the branches that divide by it end in 0
        // through the guard.
        const double periodDays = profile ? profile->PeriodDays(GetPeriod()) : 0;
        const double cleaning = GetCleaningDays();
        const int kind = Ord(m_relation->GetActiveFreqPeriod());
        // The share of cleaning days in the period: 3 cleaning days in a period of 5 give 0.6. If
        // the program's day is not active, the line counts fully.
        if (kind == 2 || kind == 10 || kind == 11 || inRange(kind, 22, 29)) {
            TProgramInfo *program = GetProgramInfo();
            return program && program->ActiveDay(groupPeriod(GetPeriod())) ? divide(cleaning, periodDays) : 1.0;
        }
        // The share of the thorough days: 1 of 5 gives 0.2. Without any cleaning days it is 0.
        if (kind == 12 || kind == 13)
            return cleaning == 0 ? 0.0 : divide(Days, periodDays);
        // These kinds keep plain days, and the caller relates them to weeks or months later.
        // Dividing here would scale them twice.
        if (inRange(kind, 14, 16))
            return Days;
        // The counterpart of kinds 12 and 13: 3 cleaning days less 1 thorough day over 5 gives
        // 0.4, and with the 0.2 from there the sum is again 0.6.
        if (kind == 17 || kind == 18)
            return divide(cleaning - Days, periodDays);
        // The remaining cleaning days as plain days, the counterpart of 14 to 16: 3 less 1 gives
        // 2.
        if (inRange(kind, 19, 21))
            return cleaning - Days;
        return 1.0;
    });
}

double TRelationCalculation::GetWeeklyThoroughFactor()
{
    // This method has no guard of its own: a zero divisor leaves it as EZeroDivide and relies on
    // the guard in GetOccurrencesPerDay.
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return 0;
    const double m = GetMultiplyDivideFactor();
    const double d = GetProgramDays();
    const double year = profile->PeriodDaysPerYear(GetPeriod());
    const double weeks = profile->GetWeeks();
    const double periodDays = profile->PeriodDays(GetPeriod());
    double result;
    if (!dynamic_cast<TFloorRelation *>(m_relation)) {
        // Days per week over profile days per week: with d and m of 1, 260 days a year and 52
        // weeks, 1 / 5 = 0.2.
        result = divide(d * m, divide(year, weeks));
    } else if (periodDays == d) {
        // The days fill the whole period, so the line occurs on each of its days and only the
        // multiplier remains.
        result = m;
    } else if (m_relation->GetActiveFreqPeriod() == F::fptWeeklyLight && d > 0) {
        // Yearly cleaning days less the yearly thorough floor days. With 5 cleaning days in a
        // period of 5, 260 days, 52 weeks and 1 thorough day, y is 260 - 52 = 208 and the factor
        // 208 / 260 = 0.8. A negative remainder counts as 0.
        const double y = divide(GetCleaningDays(), periodDays) * year - GetThoroughFloorDays() * weeks;
        result = m * (y >= 0 ? divide(y, year) : 0);
    } else {
        result = d * divide(weeks, year) * m;
    }
    // Without a multiplier a line occurs at most once a day; any other m may take the result above
    // 1.
    return result > 1 && m == 1 ? 1 : result;
}

double TRelationCalculation::GetOccurrencesPerDay()
{
    return guarded([&] {
        const TPeriodProfile *profile = GetPeriodProfile();
        if (!profile)
            return 0.0;
        const F kind = m_relation->GetActiveFreqPeriod();
        const bool weeklyThorough = kind == F::fptWeeklyThorough || kind == F::fptWeeklyLight;
        // The weekly thorough and light kinds skip this product, because GetWeeklyThoroughFactor
        // applies program days and multiplier itself.
        const double x = weeklyThorough ? 0 : GetProgramDays() * GetMultiplyDivideFactor();
        const double year = profile->PeriodDaysPerYear(GetPeriod());
        const double weeks = profile->GetWeeks();
        const double months = profile->GetMonths();
        const double periodDays = profile->PeriodDays(GetPeriod());
        // Each case divides by the number of profile days in its interval. With x = 1, 260 days
        // and 52 weeks, weekly gives 1 / 5 = 0.2 and every 14 days 1 / 10 = 0.1.
        switch (kind) {
        case F::fptNoPeriodType: case F::fptYearly: return divide(x, year);
        case F::fptPeriod: return divide(x, periodDays);
        case F::fptWeekly: return divide(x, divide(year, weeks));
        case F::fpt14Days: case F::fpt14DaysThorough: case F::fpt14DaysLight: return divide(x, divide(year, weeks / 2));
        case F::fptMonthly: case F::fptMonthlyThorough: case F::fptMonthlyLight: return divide(x, divide(year, months));
        case F::fptWeeklyThorough: case F::fptWeeklyLight: return GetWeeklyThoroughFactor();
        // The remaining kinds are already expressed per day and need no conversion.
        default: return x;
        }
    });
}

// --- Customer-bound lines --------------------------------------------------------------------------

TCustomer *TCustomerBoundCalculation::FindCustomer()
{
    // Walks up from the owner. The customer test comes first, so a customer is returned directly
    // even if it also counts as a level. A basis model ends the search, since its lines belong to
    // no customer.
    for (TBaseObject *o = GetOwner(); o; o = o->GetOwner()) {
        if (auto *customer = dynamic_cast<TCustomer *>(o))
            return customer;
        if (dynamic_cast<TBasisModel *>(o))
            return nullptr;
        if (auto *level = dynamic_cast<TLevel *>(o))
            return level->GetCustomerLevel();
    }
    return nullptr;
}

double TCustomerBoundCalculation::GetWorkSpeedFactor()
{
    TCustomer *customer = FindCustomer();
    if (!customer)
        return 1;
    // The speed is a percentage and works inversely: 125 gives 0.8 of the time. A speed of 0 gives
    // the factor 0 and so no time at all.
    return safeDivide(100, customer->GetWorkSpeed()->GetFactor(GetWorkType()));
}

// --- Basis-model lines -----------------------------------------------------------------------------

TBasisModel *TBasisModelCalculation::model() const { return static_cast<TBasisModel *>(GetOwner()); }

// model() casts the owner without a check. This holds because the factory builds this class only
// for an owner that is a TBasisModel.
TProgramInfo *TBasisModelCalculation::GetProgramInfo() { return model()->GetProgramInfo(); }

std::int8_t TBasisModelCalculation::GetFurnishLevel() { return model()->GetFurnishLevel(); }

TPeriodProfile *TBasisModelCalculation::GetPeriodProfile()
{
    TBasisSet *set = model()->GetBasisSet();
    // Without a basis set there is no profile, which makes the occurrences per day 0.
    return set ? set->GetPeriodProfile() : nullptr;
}

std::uint8_t TBasisModelCalculation::GetTimeSetID()
{
    TBasisSet *set = model()->GetBasisSet();
    // Falls back to time set 0, while a level line without a basis set uses 1.
    return set ? set->GetTimeID(GetRelation()->GetObjectType()) : 0;
}

bool TBasisModelCalculation::PeriodIncluded()
{
    // Decided first, so that DailyPeriodActive is never asked about ptNone.
    if (GetPeriod() == P::ptNone)
        return true;
    if (!TRelationCalculation::PeriodIncluded())
        return false;
    // These kinds also need the period to be active in the model itself; weekly and longer kinds
    // depend on the common rule alone.
    switch (GetRelation()->GetActiveFreqPeriod()) {
    case F::fptPeriod: case F::fptDaily: case F::fptPeriodic1: case F::fptPeriodic2: case F::fptSpring:
    case F::fptTrim: case F::fptDailyTrim: case F::fptDailyThorough: case F::fptDailyLight:
        return model()->DailyPeriodActive(GetPeriod());
    default:
        return true;
    }
}

double TBasisModelCalculation::parameterValue(int ParameterType)
{
    TBasisModel *m = model();
    const int t = ParameterType;
    if (t == 1)
        return m->GetArea();
    if (t == 2)
        return m->GetCircumference();
    // Ordinals are shifted to slots that start at 1: 3 to 12 become parameters 1 to 10, and 79 to
    // 88 further down continue with 11 to 20.
    if (inRange(t, 3, 12))
        return m->GetParameterInfo()->GetParameterValue(t - 2);
    if (t == 17)
        return m->GetParameterInfo()->GetParameterValuePersons();
    // The second parameter record is numbered from 1 as well, so 18 to 26 become 1 to 9.
    if (inRange(t, 18, 26))
        return m->GetWPParameterInfo()->GetParameterValue(t - 17);
    switch (t) {
    case 27: return m->GetWPParameterInfo()->GetAmount();
    case 28: return m->GetWPParameterInfo()->GetArea();
    case 29: return m->GetWPParameterInfo()->GetCircumference();
    case 30: return m->GetWPParameterInfo()->GetSmallPanes();
    case 31: return m->GetWPParameterInfo()->GetNormalPanes();
    case 32: return m->GetWPParameterInfo()->GetLargePanes();
    case 33: return m->GetHeight();
    case 34: return m->GetVolume();
    case 35: return m->GetWallSpace();
    default: break;
    }
    if (inRange(t, 79, 88))
        return m->GetParameterInfo()->GetParameterValue(t - 68);
    // Any other ordinal, 0 included, is a neutral factor and leaves the amount unchanged.
    return 1;
}

double TBasisModelCalculation::GetAmount()
{
    const TBaseRelation *relation = GetRelation();
    double amount = relation->GetAmount() * parameterValue(Ord(relation->GetParameterType()));
    // The second parameter counts only when a first one is set. An amount of 2 with an area of 30
    // and no second parameter gives 2 * 30 * 1 = 60.
    if (Ord(relation->GetParameterType()) != 0)
        amount *= parameterValue(Ord(relation->GetParameterType2()));
    return amount;
}

double TBasisModelCalculation::GetPeriodFactor()
{
    return TRelationCalculation::GetPeriodFactor() *
           roomGroupFactor(model()->GetRoomGrp(), GetRelation()->GetObjectType(), GetWorkType());
}

// --- Level lines -----------------------------------------------------------------------------------

TLevel *TLevelCalculation::level() const { return static_cast<TLevel *>(GetOwner()); }

// level() casts the owner unchecked, in the same way as model(), and relies on the factory's
// TLevel test.
TProgramInfo *TLevelCalculation::GetProgramInfo()
{
    // As the room calculation: the plan of the plan type the customer shows, when the level has one.
    TCustomer *customer = FindCustomer();
    if (!customer)
        return nullptr;
    TPlan *plan = level()->GetPlanList()->FindPlan(customer->GetActivePlanType());
    // Without a matching plan there is no program, so the day values become 0 and cleansThisPeriod
    // answers false.
    return plan ? plan->GetProgramInfo() : nullptr;
}

TPeriodProfile *TLevelCalculation::GetPeriodProfile()
{
    TCustomer *customer = FindCustomer();
    return customer ? customer->GetPeriodProfile() : nullptr;
}

std::uint8_t TLevelCalculation::GetTimeSetID()
{
    TCustomer *customer = FindCustomer();
    TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
    // A set with OID -1 is treated like a missing one, and both use time set 1.
    if (!set || set->GetOID() == -1)
        return 1;
    return set->GetTimeID(GetRelation()->GetObjectType());
}

double TLevelCalculation::GetPeriodFactor()
{
    TLevel *owner = level();
    TCustomer *customer = FindCustomer();
    const TObjectType objectType = GetRelation()->GetObjectType();
    const TWorkType workType = GetWorkType();
    auto *model = dynamic_cast<TBasisModel *>(owner->GetBasisModel());

    // Everything below multiplies onto this product. A missing model, customer, department or plan
    // skips its step and so acts as 1, while a single factor of 0 makes the whole time 0.
    double factor = TRelationCalculation::GetPeriodFactor();
    factor *= roomGroupFactor(model ? model->GetRoomGrp() : nullptr, objectType, workType);
    if (customer)
        factor *= 1 + customer->GetPersonalSupp()->GetFactor(workType) / 100;
    // Dimensions are numbered from 1. The supplements of several departments compound instead of
    // adding up: two of 100 percent give 4, not 3.
    for (int d = 1; d <= DepartmentDimensionCount; ++d)
        if (auto *department = dynamic_cast<TDepartment *>(owner->DepartmentRef(EnumValue<TDepartmentType>(d))))
            factor *= 1 + department->GetWTSPInfo()->GetWTSP(objectType) / 100;
    // Unlike the supplements this factor is a percentage of the whole, so 100 is neutral and 80
    // gives 0.8.
    TPlan *plan = customer ? owner->GetPlanList()->FindPlan(customer->GetActivePlanType()) : nullptr;
    if (plan)
        factor *= plan->GetFactorInfo()->GetFactor(objectType) / 100.0;
    // The end calculation is used as a direct multiplier, not a percentage, and depends on the
    // requested period.
    if (customer)
        if (TCustomerPlan *endCalc = customer->GetCustomerPlanList()->FindPlan(customer->GetActivePlanType()))
            factor *= endCalc->GetEndCalculation(GetPeriod());
    // Scales values entered for the model's area to the level's net area: a model of 20 and a
    // level of 30 give 1.5. Area-based lines and lines with a locked amount factor are left out,
    // and a model area of 0 gives 0.
    if (model && model->GetCOAB() && model->GetArea() != owner->GetAreaNetto() &&
        GetRelation()->GetActiveParameter() != TParameterType::ptAreaBased && !GetRelation()->GetLockedAmountFactor())
        factor *= safeDivide(owner->GetAreaNetto(), model->GetArea());
    return factor;
}

} // namespace kv
