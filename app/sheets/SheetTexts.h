#pragma once
// The texts the cost-sheet editor writes into cells: the formula marker, cell and range names,
// the bracketed reference tokens the evaluator reads, the automatic sums, the rows a list item
// becomes (with and without the master sheet's inserting rules) and the link to a cell of another
// sheet. Plain functions without widgets; the editor and the formula dialog write through them, and
// StoreCellText puts one text into a sheet. Nothing here evaluates: that is TCell's.

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kv {

class TBaseObject;
class TMasterCustomSheet;
class TResultField;
class TSheet;
class TCell;

namespace sheets {

// The masks the editor gives by itself.
inline const QString MaskValue = QStringLiteral("N #,##0.00");
inline const QString MaskAmount = QStringLiteral("N #,###.##");
inline const QString MaskPercent = QStringLiteral("N 0.00 %");
inline const QString MaskText = QStringLiteral("S");
inline const QString MaskDate = QStringLiteral("D dd/mm/yy");

// What a rule column that another rule column already took shows.
QString ColumnUsedText(); // "ERROR! - Column already used!"
// The failure of a link whose clipboard holds no copied cell.
QString LinkFailedText(); // "Can't insert sheet reference!"

// One text for one cell.
struct TCellText {
    TCellText() = default;
    TCellText(int ACol, int ARow, QString AText, QString AMask, bool AFormula, TResultField *AResultField = nullptr,
              std::optional<QPoint> AMaskFrom = std::nullopt)
        : Col(ACol), Row(ARow), Text(std::move(AText)), Mask(std::move(AMask)), Formula(AFormula), ResultField(AResultField),
          MaskFrom(AMaskFrom)
    {
    }

    int Col = 0;
    int Row = 0;
    QString Text;
    // Set on the cell when not empty.
    QString Mask;
    // Stored with the formula marker (Stored()).
    bool Formula = false;
    // The cell becomes this field's cell (none: unchanged).
    TResultField *ResultField = nullptr;
    // A cell without a mask of its own takes the mask of this cell (the automatic sum).
    std::optional<QPoint> MaskFrom;

    // The text as it goes into the cell's Formula.
    QString Stored() const;
    bool operator==(const TCellText &) const = default;
};

// "= " in front of a text that does not begin with "=" at its first character.
QString WithFormulaMarker(const QString &Text);

// Column letters (1 A, 27 AA, 703 AAA; below 2 A), the cell name and the range name.
QString ColumnName(int Col);
QString CellName(int Col, int Row);
QString RangeName(int Left, int Top, int Right, int Bottom);

// The reference tokens; Period is the period kind 1 … 9 (0 when the period box has no choice).
QString TimeToken(int Period);         // [n]
QString PeriodFactorToken(int Period); // [P n]
QString DaysPerYearToken(int Period);  // [Y n]
enum class TAreaKind { akNet, akGross, akWorking, akAverageWorking, akProduction, akAverageProduction };
// [A N], [A B], [A C1 ] and the like.
QString AreaToken(TAreaKind Kind, int Period);
QString ResultFieldToken(const QString &FieldID);                            // [R id]
QString SheetLinkToken(const QString &SheetID, const QString &CellName);     // [E sheet cell]
// The token of a salary, material, investment or formula (its GetCostText); empty for others.
QString ItemToken(const TBaseObject &Item);

// "= SUM(" range ")", and "= SUM()" for one cell.
QString SumText(int Left, int Top, int Right, int Bottom);
QString EmptySumText();

// The texts of the automatic sum over Selection (left, top, right, bottom in cell numbers), in the
// order they are written: row sums into the right column, then column sums into the bottom row.
std::vector<TCellText> AutoSumTexts(const QRect &Selection);

// The texts of list items put into column Col from row Row on, one row per item. Plain: each item's
// token (a formula's own formula text) as formula with the value mask. ByRules: the master sheet's
// inserting rules place value, user ID, name, amount and result columns right of Col. Sheet (may
// be none) tells which result fields are delivered already: a formula's result field that is not
// takes the cell of the formula's text.
std::vector<TCellText> ItemTexts(const std::vector<TBaseObject *> &Items, int Col, int Row, TSheet *Sheet);
std::vector<TCellText> ItemTextsByRules(const std::vector<TBaseObject *> &Items, int Col, int Row,
                                        const TMasterCustomSheet &Rules, TSheet *Sheet);

// The cell name of the copied cell on the clipboard: the first line that holds a cell's object text
// ("TCell or "TSystemCell), its column and row. Raises Exception(LinkFailedText()) when the text
// holds no copied cell or its place cannot be read.
QString ClipboardCellName(const QString &ClipboardText);

// Puts Text into its cell of Sheet (made when missing): mask, result field and the stored text.
// Answers the cell; nullptr when the place is outside the sheet's bounds.
TCell *StoreCellText(TSheet &Sheet, const TCellText &Text);
void StoreCellTexts(TSheet &Sheet, const std::vector<TCellText> &Texts);

} // namespace sheets
} // namespace kv
