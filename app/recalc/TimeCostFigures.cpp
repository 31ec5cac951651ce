/*
 * Adds up times, costs and areas level by level for the displays and hands them out on request. A
 * sum list is first read into one block of columns, which then replaces the stored figures or is
 * added to them, so a run over several levels marks its first level and adds the rest. The divisor
 * of the key figures grows beside the rows and is applied only on reading, so the stored figures
 * stay undivided.
 */
#include "app/recalc/TimeCostFigures.h"

#include "app/calc/UCalcRoom.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"

namespace kv {

namespace {

using P = TPeriodType;

// The columns of a single period type each.
constexpr std::pair<P, TPreviewColumn> kSingles[] = {{P::ptPeriod1, pcP1},         {P::ptPeriod2, pcP2},
                                                     {P::ptPeriod3, pcP3},         {P::ptPeriodic1, pcPeriodic1},
                                                     {P::ptPeriodic2, pcPeriodic2}, {P::ptSpring, pcSpring}};

void addPlus(TTimeCostColumns &C)
{
    // Reads the normal and trim columns, so both must be filled before this runs.
    for (const TPeriodColumns &p : PeriodColumns) {
        C.Time[p.Plus] = C.Time[p.Normal] + C.Time[p.Trim];
        C.Cost[p.Plus] = C.Cost[p.Normal] + C.Cost[p.Trim];
    }
}

void accumulate(TTimeCostColumns &Into, const TTimeCostColumns &Value, bool Add)
{
    if (!Add)
        Into = {};
    for (std::size_t c = 0; c < pcCount; ++c) {
        Into.Time[c] += Value.Time[c];
        Into.Cost[c] += Value.Cost[c];
    }
}

double divided(double Value, const std::optional<double> &Divisor, bool KeyFigures)
{
    if (!KeyFigures || !Divisor)
        return Value;
    // An area of 0 shows 0 instead of dividing by it; without a divisor, the test above has
    // already returned the plain value.
    return *Divisor == 0 ? 0 : Value / *Divisor;
}

} // namespace

std::optional<int> MarkedLevelProgress(int I, int N)
{
    // Tested first, so the last level reports itself. For N = 2500, level 1 reports 0, level 1001
    // reports 1000, level 2001 reports 2000 and level 2499 reports 2499. A single level reports 0.
    if (I == N - 1)
        return N - 1;
    if (I % 1000 == 1)
        return I - 1;
    return std::nullopt;
}

TTimeCostColumns SumListColumns(TTimeCostPTList &List, TObjectType Object, TWorkType Work, TPlanType Plan,
                                const TShownTrimRounds &Shown)
{
    List.GetCount(); // a look-up alone does not load the list
    TTimeCostColumns c;
    for (const auto &[period, column] : kSingles) {
        c.Time[column] = List.GetTime(Object, Work, period, Plan);
        c.Cost[column] = List.GetCost(Object, Work, period, Plan);
    }
    for (const TPeriodColumns &p : PeriodColumns) {
        // Just the shown rounds are asked for, so the trim columns and the sums built on them
        // follow the round choice while the single columns do not.
        const TPeriodTypes trims = Shown.PeriodTypes(p.Period);
        c.Time[p.Trim] = List.GetTime(Object, Work, trims, Plan);
        c.Cost[p.Trim] = List.GetCost(Object, Work, trims, Plan);
    }
    addPlus(c);
    return c;
}

void TTimeCostFigures::AddSumList(TTimeCostPTList &List, TWorkType Work, bool First, double Area, TPlanType Plan,
                                  const TShownTrimRounds &Shown, TAreaSelection Areas)
{
    // Levels of 100 and 50 leave 100 after the first call and 150 after the second. A divisor
    // dropped by the preview counts as 0 here.
    m_divisor = (First || !m_divisor ? 0 : *m_divisor) + Area;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const TObjectType object = TPreviewTimeCosts::RowObjectTypes[row];
        accumulate(m_rows[row], SumListColumns(List, object, Work, Plan, Shown), !First);
        std::array<double, pcCount> &areas = m_areas[row];
        if (First)
            areas = {};
        for (const auto &[period, column] : kSingles)
            areas[column] += List.GetArea(object, Work, period, Plan, Areas.Type, Areas.Unit);
        for (const TPeriodColumns &p : PeriodColumns)
            areas[p.Trim] += List.GetAreaPeriodTypes(object, Work, Shown.PeriodTypes(p.Period), Plan, Areas.Type, Areas.Unit);
    }
}

void TTimeCostFigures::ShowPreview(const TPreviewTimeCosts &Preview)
{
    m_rows = Preview.Rows;
    // Without a divisor, ShownTime and ShownCost return the preview's figures undivided, even
    // while key figures are switched on.
    m_divisor.reset();
    m_own = Preview.Own;
    m_totals = Preview.Totals;
}

void TTimeCostFigures::ShowRoomTotals(const calc::TCalcRoom &Room, TWorkType Work)
{
    m_divisor.reset();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        for (const auto &[period, column] : kSingles) {
            // The object type comes from the same row table AddSumList uses, so a row means the
            // same thing whichever source filled it.
            const auto r = Room.GetTotalTimeAndCost(TPreviewTimeCosts::RowObjectTypes[row], Work, period);
            m_rows[row].Time[column] = r->Time;
            m_rows[row].Cost[column] = r->Cost;
        }
    }
    for (const auto &[period, column] : kSingles) {
        const auto r = Room.GetTotalTimeAndCost(TObjectType::otAllObjects, TWorkType::wtAllTypes, period);
        m_totals.Time[column] = r->Time;
        m_totals.Cost[column] = r->Cost;
    }
}

double TTimeCostFigures::ShownTime(std::size_t Row, TPreviewColumn Column, bool KeyFigures) const
{
    return divided(m_rows[Row].Time[Column], m_divisor, KeyFigures);
}

double TTimeCostFigures::ShownCost(std::size_t Row, TPreviewColumn Column, bool KeyFigures) const
{
    return divided(m_rows[Row].Cost[Column], m_divisor, KeyFigures);
}

namespace {

// A level's key information into Into; without a sum list every figure becomes 0.
void addKeyColumns(TTimeCostColumns &Into, TTimeCostPTList *List, bool Add, TPlanType Plan, const TShownTrimRounds &Shown)
{
    if (!List) {
        Into = {};
        return;
    }
    accumulate(Into, SumListColumns(*List, TObjectType::otAllObjects, TWorkType::wtAllTypes, Plan, Shown), Add);
}

} // namespace

void TTimeCostFigures::AddOwn(TTimeCostPTList *List, bool Add, TPlanType Plan, const TShownTrimRounds &Shown)
{
    addKeyColumns(m_own, List, Add, Plan, Shown);
}

void TTimeCostFigures::AddTotals(TTimeCostPTList *List, bool Add, TPlanType Plan, const TShownTrimRounds &Shown)
{
    addKeyColumns(m_totals, List, Add, Plan, Shown);
}

void TTimeCostFigures::AddAreas(const TLevel &Level, bool Add)
{
    if (!Add)
        m_levelAreas = {};
    // The five sums start and grow together, so one call with Add false clears them all before the
    // first level is added.
    m_levelAreas.Circumference += Level.GetCircumference();
    m_levelAreas.Brutto += Level.GetAreaBrutto();
    m_levelAreas.Netto += Level.GetAreaNetto();
    m_levelAreas.TotalNetto += Level.GetAreaTotalNetto();
    m_levelAreas.Wall += Level.GetWallSpace();
}

} // namespace kv
