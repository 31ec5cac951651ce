/*
 * Works out how many average days a shown step holds, so that a daily value can be multiplied up
 * to a week, a month or another step. The counts per year are the base: days per year of the
 * period divided by the number of steps in a year. GetShownFactor picks the step that is set and
 * leaves the work to GetCalcPeriodFactor. A changed definition is stored first and then announced
 * to the clients, which read the factors anew.
 */
#include "app/components/values/ShowPeriod.h"

#include <cmath>

namespace kv::components {

void TZVRShowPeriod::SetShownCalcDayAmount(double Value)
{
    if (m_shownCalcDayAmount == Value)
        return;
    m_shownCalcDayAmount = Value;
    // The amount enters the factors only through this step, so with another step the displays
    // would not change.
    if (m_shownCalcPeriod == TCalcPeriod::cpDayAmount)
        notifyClients();
}

void TZVRShowPeriod::notifyClients()
{
    for (TPeriodClient *client : m_clients.Items())
        client->RefreshDisplays();
}

// The first period that matches wins, and its index selects the entry in the per-period arrays.
int TZVRShowPeriod::periodIndex(TPeriodType PeriodType)
{
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int i = 0; i < 3; ++i)
        if (PeriodOrTrimRound(periods[i], PeriodType))
            return i;
    return -1;
}

double TZVRShowPeriod::GetDaysPerYear(TPeriodType PeriodType) const
{
    const int i = periodIndex(PeriodType);
    return i < 0 ? 0.0 : m_daysPerYear[i];
}

double TZVRShowPeriod::GetCleaningDayFactor(TPeriodType PeriodType) const
{
    const int i = periodIndex(PeriodType);
    if (i < 0)
        return 1.0;
    // The programme-day rule counts in whole days.
    const double days = m_periodDays[i];
    // The counts are rounded only for this call; the quotient below uses the unrounded days. With
    // 5 days and a result of 2 cleaning days the factor is 2.5, and with a result of 0 it is 0.
    const double cleaningDays = PgmDayValue(m_cleaningDays[i], int(std::lround(days)), int(std::lround(m_daysPerYear[i])),
                                            int(std::lround(m_weeksPerYear)), int(std::lround(m_monthsPerYear)), false);
    return SafeDivide(days, cleaningDays);
}

// With 260 days, 52 weeks and 12 months per year, a week gives 260 / 52 = 5, two weeks 10, a month
// about 21.67 and a quarter 65. A type outside the three periods has 0 days per year, so the steps
// from week to year give 0 for it.
double TZVRShowPeriod::GetCalcPeriodFactor(TCalcPeriod CalcPeriod, TPeriodType PeriodType) const
{
    const double d = GetDaysPerYear(PeriodType);
    switch (CalcPeriod) {
    case TCalcPeriod::cpDay:
        return 1.0;
    case TCalcPeriod::cpWeek:
        return SafeDivide(d, m_weeksPerYear);
    case TCalcPeriod::cp2Weeks:
        return SafeDivide(d, m_weeksPerYear) * 2;
    case TCalcPeriod::cp3Weeks:
        return SafeDivide(d, m_weeksPerYear) * 3;
    case TCalcPeriod::cp4Weeks:
        return SafeDivide(d, m_weeksPerYear) * 4;
    case TCalcPeriod::cpMonth:
        return SafeDivide(d, m_monthsPerYear);
    case TCalcPeriod::cpQuarterYear:
        return d / 4;
    case TCalcPeriod::cpHalfYear:
        return d / 2;
    case TCalcPeriod::cpYear:
        return d;
    case TCalcPeriod::cpOwnerPeriod:
        // The call goes only one level deeper, since none of these steps is cpOwnerPeriod again.
        switch (m_ownerPeriodDef) {
        case TPeriodDef::pdWeek:
            return GetCalcPeriodFactor(TCalcPeriod::cpWeek, PeriodType);
        case TPeriodDef::pd2weeks:
            return GetCalcPeriodFactor(TCalcPeriod::cp2Weeks, PeriodType);
        case TPeriodDef::pd3weeks:
            return GetCalcPeriodFactor(TCalcPeriod::cp3Weeks, PeriodType);
        case TPeriodDef::pd4weeks:
            return GetCalcPeriodFactor(TCalcPeriod::cp4Weeks, PeriodType);
        case TPeriodDef::pdMonth:
            return GetCalcPeriodFactor(TCalcPeriod::cpMonth, PeriodType);
        }
        return 0.0;
    case TCalcPeriod::cpDayAmount:
        return m_shownCalcDayAmount;
    case TCalcPeriod::cpCleaningDays:
        return GetCleaningDayFactor(PeriodType);
    }
    return 0.0;
}

double TZVRShowPeriod::GetShownFactor(TPeriodType PeriodType) const
{
    if (m_shownCalcPeriod == TCalcPeriod::cpDay)
        return 1.0;
    // These types keep their value as it is, because they have no days per year of their own to
    // scale by.
    switch (PeriodType) {
    case TPeriodType::ptNone:
    case TPeriodType::ptPeriodic1:
    case TPeriodType::ptPeriodic2:
    case TPeriodType::ptSpring:
        return 1.0;
    default:
        return GetCalcPeriodFactor(m_shownCalcPeriod, PeriodType);
    }
}

// 4 rounds a year over 52 weeks give about 0.077 rounds per week; while the weeks per year are
// still 0 the result is 0.
double TZVRShowPeriod::GetPeriodicWeekFactor(TPeriodType PeriodType) const
{
    switch (PeriodType) {
    case TPeriodType::ptPeriodic1:
        return SafeDivide(m_roundsPeriodic1, m_weeksPerYear);
    case TPeriodType::ptPeriodic2:
        return SafeDivide(m_roundsPeriodic2, m_weeksPerYear);
    case TPeriodType::ptSpring:
        return SafeDivide(m_roundsSpring, m_weeksPerYear);
    default:
        return 1.0;
    }
}

} // namespace kv::components
