#pragma once
// The arithmetic of the periods window: how the days of one cleaning cycle fall into the three
// periods and "No work", how many cycles a year has, and the automatic name of a profile. No
// widgets, so the figures can be checked without a window.

#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <array>

namespace kv::periods {

// The period-length choices of the window: 0 "Week" … 3 "4 weeks"; anything else stands for a
// month.
double WeeksPerCycle(int LengthIndex);
double PeriodsPerYear(int LengthIndex);

struct TPeriodSplit {
    double P1 = 0, P2 = 0, P3 = 0, NoWork = 0;
    double DaysPerPeriod = 0, PeriodsPerYear = 0, DaysPerYear = 0;
};

// The split of a cycle from the period of each weekday (Monday first; ptPeriod1, ptPeriod2,
// ptPeriod3, anything else no period). Each weekday occurs once per week of the cycle, also when
// no weekday is in period 1. Holidays belong to no count.
TPeriodSplit ComputeSplit(const std::array<TPeriodType, 7> &Weekdays, int LengthIndex);

// "10 Weekdays/4 Weekend - per 2 weeks": the whole days and name of each period with days,
// joined by "/", then " - " and PerText.
QString BuildName(const std::array<QString, 3> &Names, const std::array<double, 3> &Days, const QString &PerText);

// TPeriodDef as the index of the length choice; a month is -1.
int LengthIndexOf(TPeriodDef Def);

} // namespace kv::periods
