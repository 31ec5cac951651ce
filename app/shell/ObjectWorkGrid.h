#pragma once
// The grid of the cost-group editors: the seven object types as columns 0-6 (Floor, Inventory,
// Wall, Ceiling, Window, Outdoor, Supplementary time) by the eleven work types as rows 0-10. -1,
// like any index outside, names the title column or row. Only the 50 valid pairs are cells.

#include "domain/vocabulary/ColumnGroups.h"

#include <array>

namespace kv {

class TObjectWorkGrid {
public:
    static constexpr int ColumnCount = 7, RowCount = 11;
    static constexpr std::array<TObjectType, ColumnCount> ColumnObjects = {
        TObjectType::otFloor, TObjectType::otInventory, TObjectType::otWall,     TObjectType::otCeiling,
        TObjectType::otWindow, TObjectType::otOutdoor, TObjectType::otSuppTime};

    // otAllObjects for a title.
    static constexpr TObjectType ObjectOf(int Column)
    {
        return Column >= 0 && Column < ColumnCount ? ColumnObjects[std::size_t(Column)] : TObjectType::otAllObjects;
    }
    static constexpr TWorkType WorkOf(int Row) { return TWorkType(Row + 1); }
    static constexpr bool Valid(int Column, int Row)
    {
        return Column >= 0 && Column < ColumnCount && Row >= 0 && Row < RowCount &&
               ValidObjectWorkType(ObjectOf(Column), WorkOf(Row));
    }
    // The place of a cell in a row-major array of ColumnCount * RowCount.
    static constexpr int Index(int Column, int Row) { return Row * ColumnCount + Column; }
    // Paint(Column, Row) for every valid cell a press reaches: the cell itself, the whole column
    // from its title, the whole row from its title, everything from the corner.
    template <typename F> static void ForPress(int Column, int Row, F &&Paint)
    {
        const bool column = Column >= 0 && Column < ColumnCount;
        const bool row = Row >= 0 && Row < RowCount;
        for (int r = 0; r < RowCount; ++r)
            for (int c = 0; c < ColumnCount; ++c)
                if ((!column || c == Column) && (!row || r == Row) && Valid(c, r))
                    Paint(c, r);
    }
    // Paint(Column, Row) for every valid cell.
    template <typename F> static void ForAll(F &&Paint) { ForPress(-1, -1, Paint); }
};

} // namespace kv
