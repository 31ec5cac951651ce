#pragma once
// The figures of the time and cost displays, kept apart from their widgets: the Details page's
// rows (eight object rows by twelve period columns of time and cost, nine of area) and the key
// information's own and total columns with the marked levels' areas. Several levels add up here;
// key figures divide the summed times by the summed area once, when they are shown.

#include "app/recalc/ShownTrimRounds.h"
#include "app/shell/mainwindow/PreviewTimeCosts.h"
#include "domain/planning/TimeCosts.h"
#include "domain/vocabulary/StateEnums.h"

#include <array>
#include <optional>

namespace kv::calc {
class TCalcRoom;
}

namespace kv {

class TLevel;

// A sum list's twelve columns of one object type and work type.
TTimeCostColumns SumListColumns(TTimeCostPTList &List, TObjectType Object, TWorkType Work, TPlanType Plan,
                                const TShownTrimRounds &Shown);

// The count a loop over N marked levels reports at level I (from 0): at the second level and
// every thousandth after it, and at the last; none in between.
std::optional<int> MarkedLevelProgress(int I, int N);

struct TLevelAreas {
    double Circumference = 0, Brutto = 0, Netto = 0, TotalNetto = 0, Wall = 0;
};

class TTimeCostFigures {
public:
    // The columns that have area displays (all but the normal + trim ones).
    static constexpr std::array<TPreviewColumn, 9> AreaColumns{pcP1,  pcP1Trim, pcP2,        pcP2Trim,   pcP3,
                                                                pcP3Trim, pcPeriodic1, pcPeriodic2, pcSpring};
    struct TAreaSelection {
        TAreaType Type;
        TEnterAs Unit;
    };
    static constexpr TAreaSelection kSquareMetres{TAreaType::atWorkingArea, TEnterAs::eaM2};

    // --- the Details page ---------------------------------------------------------------------
    // One level's sum list into the rows: First starts afresh, otherwise the figures add, the
    // areas too; Area is the level's net area, the key figures' divisor.
    void AddSumList(TTimeCostPTList &List, TWorkType Work, bool First, double Area, TPlanType Plan,
                    const TShownTrimRounds &Shown, TAreaSelection Areas = kSquareMetres);
    // The preview's figures as they come: no adding, no division, areas left alone.
    void ShowPreview(const TPreviewTimeCosts &Preview);
    // The preview's totals of the normal, periodic and spring columns, rows and key information;
    // the trim columns stay.
    void ShowRoomTotals(const calc::TCalcRoom &Room, TWorkType Work);
    // A details figure as shown; with KeyFigures per unit of the summed area (0 without area).
    double ShownTime(std::size_t Row, TPreviewColumn Column, bool KeyFigures) const;
    double ShownCost(std::size_t Row, TPreviewColumn Column, bool KeyFigures) const;
    double Area(std::size_t Row, TPreviewColumn Column) const { return m_areas[Row][Column]; }
    const std::array<TTimeCostColumns, 8> &Rows() const { return m_rows; }

    // --- the key information ------------------------------------------------------------------
    // One level's own or total figures (all objects, all work types); none: zero.
    void AddOwn(TTimeCostPTList *List, bool Add, TPlanType Plan, const TShownTrimRounds &Shown);
    void AddTotals(TTimeCostPTList *List, bool Add, TPlanType Plan, const TShownTrimRounds &Shown);
    void AddAreas(const TLevel &Level, bool Add);
    const TTimeCostColumns &Own() const { return m_own; }
    const TTimeCostColumns &Totals() const { return m_totals; }
    const TLevelAreas &LevelAreas() const { return m_levelAreas; }

private:
    std::array<TTimeCostColumns, 8> m_rows{};
    std::array<std::array<double, pcCount>, 8> m_areas{};
    // The summed net area of the levels shown; none while the preview fills the rows.
    std::optional<double> m_divisor;
    TTimeCostColumns m_own, m_totals;
    TLevelAreas m_levelAreas;
};

} // namespace kv
