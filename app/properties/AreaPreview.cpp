/*
 * Swaps a level's share of its totals for the typed areas: total 500 holding 80, with 100 typed,
 * previews 520.
 */
#include "app/properties/AreaPreview.h"

#include "domain/levels/Levels.h"

namespace kv {

TAreaPreviewTotals AreaPreviewTotals(const TLevel *Level, double Net, double Gross, double HeightM,
                                     double CircumferenceM)
{
    if (!Level)
        return {Net, Gross, HeightM * CircumferenceM};
    // An existing level's wall ignores the typed height and circumference.
    return {Level->GetAreaTotalNetto() - Level->GetAreaNetto() + Net,
            Level->GetAreaTotalBrutto() - Level->GetAreaBrutto() + Gross, Level->GetWallSpace()};
}

} // namespace kv
