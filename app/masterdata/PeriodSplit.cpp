/*
 * Works out how the days of one cycle divide among three periods and free days, and scales them to
 * a year. ComputeSplit gets both factors from WeeksPerCycle and PeriodsPerYear for the same length
 * index; the two are matched so that every length gives 365 days a year.
 */
#include "app/masterdata/PeriodSplit.h"

#include <QStringList>

#include <cmath>

namespace kv::periods {

namespace {
// 365 / (7 * 12): twelve months of 7 * 4.345238 = 30.4167 days make 365 days.
constexpr double WeeksPerMonth = 4.345238095238;
}

double WeeksPerCycle(int LengthIndex)
{
    return LengthIndex >= 0 && LengthIndex <= 3 ? double(LengthIndex + 1) : WeeksPerMonth;
}

double PeriodsPerYear(int LengthIndex)
{
    // Index 1 (two weeks) gives 365 / 14 = 26.07 cycles a year.
    return LengthIndex >= 0 && LengthIndex <= 3 ? 365.0 / (7.0 * (LengthIndex + 1)) : 12.0;
}

TPeriodSplit ComputeSplit(const std::array<TPeriodType, 7> &Weekdays, int LengthIndex)
{
    int p1 = 0, p2 = 0, p3 = 0, none = 0;
    for (TPeriodType type : Weekdays) {
        switch (type) {
        case TPeriodType::ptPeriod1: ++p1; break;
        case TPeriodType::ptPeriod2: ++p2; break;
        case TPeriodType::ptPeriod3: ++p3; break;
        default: ++none; break;
        }
    }
    // Every weekday occurs once per week of the cycle; deriving it from period 1 would make every
    // count 0 when period 1 has no weekday.
    const double perWeekday = WeeksPerCycle(LengthIndex);
    TPeriodSplit split;
    split.P1 = perWeekday * p1;
    split.P2 = perWeekday * p2;
    split.P3 = perWeekday * p3;
    split.NoWork = perWeekday * none;
    split.DaysPerPeriod = split.P1 + split.P2 + split.P3 + split.NoWork;
    split.PeriodsPerYear = PeriodsPerYear(LengthIndex);
    split.DaysPerYear = split.DaysPerPeriod * split.PeriodsPerYear;
    return split;
}

QString BuildName(const std::array<QString, 3> &Names, const std::array<double, 3> &Days, const QString &PerText)
{
    QStringList parts;
    // The fraction is cut, not rounded: five weekdays in a month are 21.73 days and show as 21.
    // Without any days the name starts with " - ".
    for (int i = 0; i < 3; ++i)
        if (Days[i] != 0)
            parts << QStringLiteral("%1 %2").arg(qint64(std::trunc(Days[i]))).arg(Names[i]);
    return parts.join(QLatin1Char('/')) + QStringLiteral(" - ") + PerText;
}

int LengthIndexOf(TPeriodDef Def)
{
    switch (Def) {
    case TPeriodDef::pdWeek: return 0;
    case TPeriodDef::pd2weeks: return 1;
    case TPeriodDef::pd3weeks: return 2;
    case TPeriodDef::pd4weeks: return 3;
    default: return -1;
    }
}

} // namespace kv::periods
