/*
 * Gathers the time and cost figures of a calculated room into the column layout the displays
 * share. Rows and own figures are read per period by ownColumns; totals come from the room's total
 * query, one period type at a time. The Plus columns are added up here in both cases.
 */
#include "app/shell/mainwindow/PreviewTimeCosts.h"

#include "app/calc/UCalcRoom.h"

namespace kv {

namespace {

using P = TPeriodType;

// Writes all twelve columns: nine from the three periods and three from the periodic ones.
TTimeCostColumns ownColumns(const calc::TCalcRoom &Room, TObjectType Object, TWorkType Work, TTrimRoundTypes Shown)
{
    TTimeCostColumns c;
    for (const TPeriodColumns &p : PeriodColumns) {
        // Translates the shown rounds into this period's trim types, so the trim column covers all
        // of them together.
        const TPeriodTypes trims = TrimRoundsToPeriodTypes(Shown, p.Period);
        c.Time[p.Normal] = Room.GetPeriodTime(p.Period, Object, Work);
        c.Time[p.Trim] = Room.GetPeriodsTime(trims, Object, Work);
        c.Time[p.Plus] = c.Time[p.Normal] + c.Time[p.Trim];
        c.Cost[p.Normal] = Room.GetPeriodCost(p.Period, Object, Work);
        c.Cost[p.Trim] = Room.GetPeriodsCost(trims, Object, Work);
        c.Cost[p.Plus] = c.Cost[p.Normal] + c.Cost[p.Trim];
    }
    for (const auto &[period, column] : PeriodicColumns) {
        c.Time[column] = Room.GetPeriodTime(period, Object, Work);
        c.Cost[column] = Room.GetPeriodCost(period, Object, Work);
    }
    return c;
}

} // namespace

TPeriodType ShownTrimPeriodType(TTrimRoundTypes Shown)
{
    // Searches downwards so that the highest round wins: with rounds 2 and 5 shown, round 5 is
    // taken. Round 1 needs no test, because it and an empty set both end at the final return.
    for (int round = 8; round >= 2; --round)
        if (Shown.Contains(EnumValue<TTrimRoundType>(round)))
            return TrimRoundToPeriodType(EnumValue<TTrimRoundType>(round), P::ptPeriod1);
    return P::ptPeriod1Trim;
}

TPreviewTimeCosts ComputePreviewTimeCosts(const calc::TCalcRoom &Room, TWorkType WorkType, TTrimRoundTypes Shown)
{
    TPreviewTimeCosts result;
    for (std::size_t row = 0; row < TPreviewTimeCosts::RowObjectTypes.size(); ++row)
        result.Rows[row] = ownColumns(Room, TPreviewTimeCosts::RowObjectTypes[row], WorkType, Shown);
    // The own figures cover all work types, whatever type is selected for the rows.
    result.Own = ownColumns(Room, TObjectType::otAllObjects, TWorkType::wtAllTypes, Shown);

    // Only period 1's trim total follows the shown rounds; periods 2 and 3 use a fixed trim type.
    // The Plus columns are absent because they are sums.
    const std::pair<P, TPreviewColumn> totals[] = {
        {P::ptPeriod1, pcP1}, {ShownTrimPeriodType(Shown), pcP1Trim}, {P::ptPeriod2, pcP2}, {P::ptPeriod2Trim, pcP2Trim},
        {P::ptPeriod3, pcP3}, {P::ptPeriod3Trim, pcP3Trim},            {P::ptPeriodic1, pcPeriodic1},
        {P::ptPeriodic2, pcPeriodic2}, {P::ptSpring, pcSpring}};
    TTimeCostColumns &t = result.Totals;
    for (const auto &[period, column] : totals) {
        const auto r = Room.GetTotalTimeAndCost(TObjectType::otAllObjects, TWorkType::wtAllTypes, period);
        t.Time[column] = r->Time;
        t.Cost[column] = r->Cost;
    }
    // Has to follow the loop above, which fills the columns added here.
    for (const TPeriodColumns &p : PeriodColumns) {
        t.Time[p.Plus] = t.Time[p.Normal] + t.Time[p.Trim];
        t.Cost[p.Plus] = t.Cost[p.Normal] + t.Cost[p.Trim];
    }
    return result;
}

} // namespace kv
