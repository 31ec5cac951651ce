#pragma once
// The rows of the spreadsheet export, without widgets: for each selected level its subtree, one
// row per level with the texts of the shown property columns, optionally with line numbers, a
// header row and owner columns that place each level in its tree.
//
// Owner columns: every row and the header get max(1, D) of them, D the largest depth below any of
// the selected levels, so the columns line up even when levels of different depths are exported
// together.

#include "app/properties/columns/PropManagers.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace kv {

class TLevel;

struct TLevelExportOptions {
    bool LineNumber = false;
    bool AutoUniqIndex = false;
    bool ColumnHeader = false;
    bool Inactive = false;
    bool OnlyCustomerLevel = false;
    // The field separator; fields holding it are quoted as fields holding commas are.
    QChar Separator = QLatin1Char(',');
};

class TLevelExportRows {
public:
    TLevelExportRows(const props::TColumnList &Columns, TLevelExportOptions Options);

    // The rows of Levels and what lies below them, the header first when asked for.
    QStringList Build(const std::vector<TLevel *> &Levels);

    // The most steps from Level down to any level below it (0 without children).
    static int Depth(TLevel *Level);
    // The levels of the subtree, Level included.
    static int CountLevels(TLevel *Level);
    // Fields separated by Separator; a field holding a blank, a control character, a double quote,
    // a comma or the separator is quoted with its double quotes doubled; one empty field is "".
    static QString CommaText(const QStringList &Fields, QChar Separator = QLatin1Char(','));

    // Before a selected level's rows: its number of levels.
    std::function<void(int Levels)> OnMeasured;
    // After each row; false stops the export (the rows so far stay).
    std::function<bool()> OnRow;

private:
    // False when stopped.
    bool addRows(TLevel *Level, QStringList &Owners, int OwnerColumns, QStringList &Rows);

    const props::TColumnList &m_columns;
    TLevelExportOptions m_options;
};

} // namespace kv
