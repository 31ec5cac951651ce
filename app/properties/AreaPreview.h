#pragma once
// The figures the area page previews while a level's areas are typed, kept free of widgets: the
// level's totals with its own share replaced by what is typed, and its wall space. A level being
// added (none yet) previews the typed areas themselves and the wall from the typed height and
// circumference. The page only shows what this answers.

namespace kv {

class TLevel;

struct TAreaPreviewTotals {
    double TotalNet = 0;
    double TotalGross = 0;
    double Wall = 0;
};

// Net and Gross in square metres, HeightM and CircumferenceM in metres as typed.
TAreaPreviewTotals AreaPreviewTotals(const TLevel *Level, double Net, double Gross, double HeightM,
                                     double CircumferenceM);

} // namespace kv
