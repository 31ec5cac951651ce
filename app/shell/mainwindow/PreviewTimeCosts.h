#pragma once
// The figures the time and cost displays show while a level's edits are previewed: the own times
// and costs straight from the preview calculation, the totals as the level's stored totals moved by
// the difference between the preview and the level's stored own figures.

#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <utility>

namespace kv::calc {
class TCalcRoom;
}

namespace kv {

// The columns of a display row; each "Plus" column is the period's normal and trim figure added.
enum TPreviewColumn {
    pcP1, pcP1Trim, pcP1Plus, pcP2, pcP2Trim, pcP2Plus, pcP3, pcP3Trim, pcP3Plus, pcPeriodic1, pcPeriodic2, pcSpring,
    pcCount
};

// The normal, trim and normal + trim columns of the three periods.
struct TPeriodColumns {
    TPeriodType Period;
    TPreviewColumn Normal, Trim, Plus;
};
inline constexpr TPeriodColumns PeriodColumns[] = {{TPeriodType::ptPeriod1, pcP1, pcP1Trim, pcP1Plus},
                                                   {TPeriodType::ptPeriod2, pcP2, pcP2Trim, pcP2Plus},
                                                   {TPeriodType::ptPeriod3, pcP3, pcP3Trim, pcP3Plus}};
// The columns of periodic 1, periodic 2 and spring.
inline constexpr std::pair<TPeriodType, TPreviewColumn> PeriodicColumns[] = {
    {TPeriodType::ptPeriodic1, pcPeriodic1}, {TPeriodType::ptPeriodic2, pcPeriodic2}, {TPeriodType::ptSpring, pcSpring}};

struct TTimeCostColumns {
    std::array<double, pcCount> Time{};
    std::array<double, pcCount> Cost{};
};

struct TPreviewTimeCosts {
    // The object rows of the details page, in their order on the page.
    static constexpr std::array<TObjectType, 8> RowObjectTypes{
        TObjectType::otFloor,  TObjectType::otInventory, TObjectType::otWall,    TObjectType::otCeiling,
        TObjectType::otWindow, TObjectType::otSuppTime,  TObjectType::otOutdoor, TObjectType::otAllObjects};
    // Details rows for the selected work type.
    std::array<TTimeCostColumns, 8> Rows{};
    // Key information: the level's own figures and its totals, all objects and all work types.
    TTimeCostColumns Own;
    TTimeCostColumns Totals;
};

// The period-1 trim type of the highest shown round (round 1 when none is shown).
TPeriodType ShownTrimPeriodType(TTrimRoundTypes Shown);

// The displays' figures of a recalculated preview; the trim columns of the rows take the shown
// rounds together, the trim totals the highest shown round only.
TPreviewTimeCosts ComputePreviewTimeCosts(const calc::TCalcRoom &Room, TWorkType WorkType, TTrimRoundTypes Shown);

} // namespace kv
