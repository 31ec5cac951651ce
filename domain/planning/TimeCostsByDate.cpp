// The time and cost of a level sum on one date. A sum holds the average of its key per period day;
// the calculation spread thorough cleanings, light cleanings and planned occasions evenly over the
// period's days. Here the averages are turned back into what falls on the date.

#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"

#include <cmath>

namespace kv {

namespace {

TPlan *planOf(const TLevelSum &Sum)
{
    TLevel *level = Sum.GetLevel();
    return level ? level->GetPlanList()->FindPlan(Sum.GetPlanType()) : nullptr;
}

TPeriodProfile *profileOf(const TLevelSum &Sum)
{
    TLevel *level = Sum.GetLevel();
    TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    return customer ? customer->GetPeriodProfile() : nullptr;
}

// Code, N and the year figures of the programme day values; N is a count of days (the period's
// days over the cleaning factor), passed rounded so that 4.9999… counts as 5.
struct TDayValueArgs {
    double N = 0;
    int Y = 0, Weeks = 0, Months = 0;
    double value(std::int8_t Code, bool Light) const
    {
        return PgmDayValue(Code, int(std::lround(N)), Y, Weeks, Months, Light);
    }
};

} // namespace

double TLevelSum::PlanningCycleDays(const TWeekPlanning &Planning)
{
    switch (Planning.GetFreqPeriodType()) {
    case TFreqPeriodType::fptPeriod: {
        const TPeriodProfile *profile = Planning.GetPeriodProfile();
        return profile ? profile->PeriodDefDays() : 0;
    }
    case TFreqPeriodType::fptDaily: return 1;
    case TFreqPeriodType::fptWeekly: return 7;
    case TFreqPeriodType::fpt14Days: return 14;
    case TFreqPeriodType::fptMonthly: return 31;
    case TFreqPeriodType::fptYearly: return 365;
    default: return 0;
    }
}

double TLevelSum::PlanningCycleShare(const TWeekPlanning &Planning) const
{
    const TPeriodProfile *profile = Planning.GetPeriodProfile();
    if (!profile)
        return 0;
    // A monthly period definition has no fixed length: no share.
    return DivideWithoutError(PlanningCycleDays(Planning), profile->PeriodDefDays()) * profile->GetDays(GetPeriodType());
}

double TLevelSum::GetTimeSum(TDateTime Date) const
{
    const TPeriodType period = GetPeriodType();
    TPlan *plan = planOf(*this);
    double a = 0; // the cleaning-day factor
    if (plan) {
        const TCleaningDays *days = plan->GetCleaningDays();
        if (days->CleaningDate(period, Date))
            a = days->GetCleaningFactor(period);
        else if (const std::int8_t code = plan->GetProgramInfo()->GetDays(period); code < 0)
            a = code == -2 ? 0 : 1;
    }
    double t = GetTime() * a;
    if (a > 0) {
        const TCleaningDays *days = plan->GetCleaningDays();
        const TProgramInfo *program = plan->GetProgramInfo();
        const TPeriodProfile *profile = profileOf(*this);
        TDayValueArgs args;
        if (profile) {
            args.N = profile->GetDays(period) / a;
            args.Y = profile->PeriodDaysPerYear(period);
            args.Weeks = int(profile->GetWeeks());
            args.Months = int(profile->GetMonths());
        }
        const TPgmObjType kind = ObjTypeToPgmObjType(GetObjectType());
        TWeekPlanningList *plannings = GetWeekPlanningList();
        for (int i = 0, n = plannings->GetCount(); i < n; ++i) {
            const TWeekPlanning &w = *plannings->GetItems(i);
            const double wTime = w.GetTime(), factor = w.GetFactor();
            const TFreqPeriodType freq = w.GetFreqPeriodType();
            if (freq == TFreqPeriodType::fptWeeklyThorough) {
                t -= a * factor * wTime;
                bool computed = false;
                double v = 0;
                if (kind == TPgmObjType::poFloor && days->ThoFloDate(period, Date)) {
                    v = args.value(program->GetThoFlo(period), false);
                    computed = true;
                } else if (kind == TPgmObjType::poInventory && days->ThoInvDate(period, Date)) {
                    v = args.value(program->GetThoInv(period), false);
                    computed = true;
                }
                if (computed)
                    t += a * DivideWithoutError(wTime * factor * args.N, v);
            } else if (freq == TFreqPeriodType::fptWeeklyLight) {
                t -= a * factor * wTime;
                if (kind == TPgmObjType::poFloor && !days->ThoFloDate(period, Date)) {
                    const std::int8_t code = program->GetThoFlo(period);
                    double v = args.value(code, true);
                    // Without thorough floor days the light share counts in full (factor 1) on
                    // every day; the planning itself keeps its factor, as reading never stores.
                    double lightFactor = factor;
                    if (code < 0) {
                        lightFactor = 1;
                        v = args.N;
                    }
                    t += a * DivideWithoutError(wTime * lightFactor * args.N, v);
                } else if (kind == TPgmObjType::poInventory && !days->ThoInvDate(period, Date)) {
                    const double v = args.value(program->GetThoInv(period), true);
                    t += a * DivideWithoutError(wTime * factor * args.N, v);
                }
            } else if (!w.GetPlanningCode().Empty()) {
                t -= factor * wTime;
                const double share = PlanningCycleShare(w);
                if (w.WorkDate(Date)) {
                    const int m = w.GetMultiplyDivide();
                    double f;
                    if (m > 0)
                        f = share / m * factor;
                    else if (m == 0)
                        f = factor * share;
                    else if (freq == TFreqPeriodType::fptDaily)
                        f = -m * factor * a;
                    else
                        f = -m * share * factor;
                    t += wTime * f;
                }
            }
        }
    }
    NearZeroSetToZero(t);
    return t;
}

double TLevelSum::GetCostSum(TDateTime Date) const
{
    const TPeriodType period = GetPeriodType();
    const TPlan *plan = planOf(*this);
    double c = plan && plan->GetCleaningDays()->CleaningDate(period, Date) ? GetCost() : 0;
    TWeekPlanningList *plannings = GetWeekPlanningList();
    for (int i = 0, n = plannings->GetCount(); i < n; ++i) {
        const TWeekPlanning &w = *plannings->GetItems(i);
        c -= w.GetCost();
        // A factor of 0 gives the occasion no cost rather than a failure.
        if (w.WorkDate(Date))
            c += w.GetCost() * DivideWithoutError(1, w.GetFactor());
    }
    return c;
}

} // namespace kv
