/*
 * Builds the texts for cells and puts them into a sheet. The token and name functions are the
 * building blocks; AutoSumTexts, ItemTexts and ItemTextsByRules combine them into lists of
 * TCellText, which change nothing until StoreCellTexts writes them. That list is ordered: two
 * entries may name the same cell, and the later one then stays. The formula marker is added only
 * on storing, by TCellText::Stored.
 */
#include "app/sheets/SheetTexts.h"

#include "domain/core/Proxies.h"
#include "domain/core/ExportLines.h"
#include "domain/planning/CellFormulas.h"
#include "domain/planning/SheetCells.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QRegularExpression>

namespace kv::sheets {

QString ColumnUsedText() { return ResourceString("ERROR! - Column already used!"); }
QString LinkFailedText() { return ResourceString("Can't insert sheet reference!"); }

QString TCellText::Stored() const { return Formula ? WithFormulaMarker(Text) : Text; }

QString WithFormulaMarker(const QString &Text)
{
    // Text that already has its marker is returned unchanged, so applying this twice does no harm:
    // "A1 * 2" becomes "= A1 * 2" and then stays so.
    return Text.startsWith(QLatin1Char('=')) ? Text : QStringLiteral("= ") + Text;
}

QString ColumnName(int Col) { return TCellFunction::ColToStr(Col); }
QString CellName(int Col, int Row) { return TCellFunction::CellToStr(Col, Row); }
QString RangeName(int Left, int Top, int Right, int Bottom)
{
    // The corners are not sorted; callers pass left and top first, as in 1, 1, 3, 1 for "A1:C1".
    return CellName(Left, Top) + QLatin1Char(':') + CellName(Right, Bottom);
}

QString TimeToken(int Period) { return QStringLiteral("[%1]").arg(Period); }
QString PeriodFactorToken(int Period) { return QStringLiteral("[P %1]").arg(Period); }
QString DaysPerYearToken(int Period) { return QStringLiteral("[Y %1]").arg(Period); }

QString AreaToken(TAreaKind Kind, int Period)
{
    // The evaluator reads one digit right after the area letter; the blank before "]" is the
    // editor's habit and harmless.
    const auto periodic = [Period](char Letter) { return QStringLiteral("[A %1%2 ]").arg(QLatin1Char(Letter)).arg(Period); };
    // Net and gross ignore Period. For the others the letter and digit stand together: akWorking
    // with period 1 gives "[A C1 ]".
    switch (Kind) {
    case TAreaKind::akNet: return QStringLiteral("[A N]");
    case TAreaKind::akGross: return QStringLiteral("[A B]");
    case TAreaKind::akWorking: return periodic('C');
    case TAreaKind::akAverageWorking: return periodic('A');
    case TAreaKind::akProduction: return periodic('P');
    case TAreaKind::akAverageProduction: return periodic('Q');
    }
    return {};
}

QString ResultFieldToken(const QString &FieldID) { return QStringLiteral("[R ") + FieldID + QLatin1Char(']'); }

QString SheetLinkToken(const QString &SheetID, const QString &CellName)
{
    // Joined piece by piece, so a percent sign followed by a digit in SheetID stays as it is,
    // where chained arg calls could replace it.
    return QStringLiteral("[E ") + SheetID + QLatin1Char(' ') + CellName + QLatin1Char(']');
}

QString ItemToken(const TBaseObject &Item)
{
    const auto *cost = dynamic_cast<const TCost *>(&Item);
    return cost ? cost->GetCostText() : QString();
}

QString SumText(int Left, int Top, int Right, int Bottom)
{
    return QStringLiteral("= SUM(") + RangeName(Left, Top, Right, Bottom) + QLatin1Char(')');
}

QString EmptySumText() { return QStringLiteral("= SUM()"); }

std::vector<TCellText> AutoSumTexts(const QRect &Selection)
{
    // QRect's right and bottom are inclusive, so the rectangle must be built from its corner
    // cells. A null rectangle matches no case below and gives an empty list.
    const int left = Selection.left(), top = Selection.top(), right = Selection.right(), bottom = Selection.bottom();
    std::vector<TCellText> out;
    if (left == right && top == bottom) {
        out.push_back({left, top, EmptySumText(), {}, true});
        return out;
    }
    // The last selected column receives the sums and is left out of them: A1:C1 puts "=
    // SUM(A1:B1)" into C1. The mask is left empty, so C1 keeps its own or takes that of A1.
    if (left < right)
        for (int r = top; r <= bottom; ++r)
            out.push_back({right, r, SumText(left, r, right - 1, r), {}, true, nullptr, QPoint(left, r)});
    // For A1:C3 the corner C3 is listed twice, first with SUM(A3:B3), then with SUM(C1:C2).
    // Written in this order, the column sum stays.
    if (top < bottom)
        for (int c = left; c <= right; ++c)
            out.push_back({c, bottom, SumText(c, top, c, bottom - 1), {}, true, nullptr, QPoint(c, top)});
    return out;
}

namespace {

// The formula's result field when it has a stored one that neither the sheet nor an earlier text
// of this insertion delivers yet.
TResultField *newResultField(const TVariable &Formula, TSheet *Sheet, std::vector<TResultField *> &Taken)
{
    TResultField *field = Formula.GetResultField();
    // An OID of 0 or less marks a field that is not stored yet; such a field is never attached to
    // a cell.
    if (!field || field->GetOID() <= 0 || std::find(Taken.begin(), Taken.end(), field) != Taken.end())
        return nullptr;
    if (Sheet)
        if (TResultFieldList *delivered = Sheet->GetResultFieldList())
            for (int i = 0; i < delivered->GetCount(); ++i)
                if (delivered->GetItem(i) == field)
                    return nullptr;
    // Claims the field, so a second formula of the same insertion with this field gets nullptr.
    // Call this once for each text that will really be written.
    Taken.push_back(field);
    return field;
}

} // namespace

std::vector<TCellText> ItemTexts(const std::vector<TBaseObject *> &Items, int Col, int Row, TSheet *Sheet)
{
    std::vector<TCellText> out;
    std::vector<TResultField *> taken;
    for (TBaseObject *item : Items) {
        // Row advances for every item, so an item without a token still takes up its row. The
        // items must not be null, as they are dereferenced below.
        TCellText text{Col, Row++, {}, MaskValue, true};
        if (auto *formula = dynamic_cast<TVariable *>(item)) {
            text.Text = formula->GetFormula();
            text.ResultField = newResultField(*formula, Sheet, taken);
        } else {
            text.Text = ItemToken(*item);
        }
        out.push_back(text);
    }
    return out;
}

std::vector<TCellText> ItemTextsByRules(const std::vector<TBaseObject *> &Items, int Col, int Row,
                                        const TMasterCustomSheet &Rules, TSheet *Sheet)
{
    std::vector<TCellText> out;
    std::vector<TResultField *> taken;
    // Offsets count from Col: Col 1 with offset 3 is column D. The bounds are not checked here;
    // StoreCellText drops a text whose cell cannot be made.
    const int valueCol = Col + Rules.GetValueOffSet();
    const int amountCol = Col + Rules.GetAmountOffSet();
    for (TBaseObject *item : Items) {
        const int row = Row++;
        if (auto *formula = dynamic_cast<TVariable *>(item)) {
            // A formula without a positive cost gets no value text, so whatever the value cell
            // holds stays. With a self reference the cost text is written instead of the number,
            // and the result below refers to that value cell.
            if (formula->GetCost() > 0)
                out.push_back({valueCol, row,
                               formula->SelfReference() ? formula->GetCostText() : FloatToStr(formula->GetCost()),
                               formula->GetPercentCost() ? MaskPercent : MaskValue, true});
            if (Rules.GetUseUserID())
                out.push_back({Col + Rules.GetUserIDOffSet(), row, formula->GetUserID(), MaskText, false});
            if (Rules.GetUseName())
                out.push_back({Col + Rules.GetNameOffSet(), row, formula->GetText(), MaskText, false});
            if (Rules.GetUseResult()) {
                const QString text = formula->SelfReference() ? formula->ReplaceReference(valueCol, row) : formula->GetFormula();
                out.push_back({Col + Rules.GetResultOffSet(), row, text, MaskValue, true, newResultField(*formula, Sheet, taken)});
            }
            // Formula items end here: they use neither the amount column nor the collision check
            // below.
            continue;
        }
        out.push_back({valueCol, row, ItemToken(*item), MaskValue, true});
        // The offsets taken so far: a rule column on one of them shows the collision instead.
        std::vector<int> used{Rules.GetValueOffSet()};
        const auto place = [&](int OffSet, const QString &Text, const QString &Mask, bool Formula, bool Record) {
            // With Value and Name both at offset 3, the name collides: the error text follows the
            // value in the list for the same cell, so it is what the cell shows after storing.
            // Rules that are switched off never reach this and claim no offset.
            const bool collides = std::find(used.begin(), used.end(), OffSet) != used.end();
            if (Record)
                used.push_back(OffSet);
            out.push_back(collides ? TCellText{Col + OffSet, row, ColumnUsedText(), MaskText, false}
                                   : TCellText{Col + OffSet, row, Text, Mask, Formula});
        };
        if (Rules.GetUseUserID())
            place(Rules.GetUserIDOffSet(), item->GetUserID(), MaskText, false, true);
        if (Rules.GetUseName())
            place(Rules.GetNameOffSet(), item->GetText(), MaskText, false, true);
        if (Rules.GetUseAmount()) {
            // Passed on as no formula, so "1" is stored as a plain number. The salary text brings
            // its own marker, for instance "= [3]" for period 3.
            QString amount = QStringLiteral("1");
            if (auto *salary = dynamic_cast<TSalary *>(item); salary && salary->GetPeriod() != TPeriodType::ptNone)
                amount = QStringLiteral("= ") + TimeToken(int(salary->GetPeriod()));
            place(Rules.GetAmountOffSet(), amount, MaskAmount, false, true);
        }
        // With Col 1, value offset 3, amount offset 2 and row 5 this gives "D5 * C5", stored as "=
        // D5 * C5". Nothing is placed after it, so its offset need not be recorded.
        if (Rules.GetUseResult())
            place(Rules.GetResultOffSet(), CellName(valueCol, row) + QStringLiteral(" * ") + CellName(amountCol, row),
                  MaskValue, true, false);
    }
    return out;
}

QString ClipboardCellName(const QString &ClipboardText)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    for (const QString &line : ClipboardText.split(breaks, Qt::SkipEmptyParts)) {
        QString className;
        QList<TExportField> fields;
        // Lines that are no cell are passed over. The first cell line decides: if its place cannot
        // be read, the loops ends and later lines are not tried.
        if (!ParseExportLine(line, className, fields)
            || (className != QLatin1String("TCell") && className != QLatin1String("TSystemCell")))
            continue;
        // The place as the cell's mapper reads it from the object text.
        QString col, row;
        // A failure in the mapper is turned into the same link error as every other case, so
        // callers have one message to handle.
        try {
            TProxyBase &mapper = TBaseObject::GetProxy(TCell::StaticClassInfo());
            mapper.ExtractValue(line, QStringLiteral("Col"), col);
            mapper.ExtractValue(line, QStringLiteral("Row"), row);
        } catch (const Exception &) {
            break;
        }
        bool colOk = false, rowOk = false;
        const int c = col.toInt(&colOk), r = row.toInt(&rowOk);
        if (!colOk || !rowOk || !ValidCellIndex(c) || !ValidCellIndex(r))
            break;
        return CellName(c, r);
    }
    throw Exception(LinkFailedText());
}

TCell *StoreCellText(TSheet &Sheet, const TCellText &Text)
{
    TCellList *cells = Sheet.GetCellList();
    TCell *cell = cells->GetCell(Text.Col, Text.Row);
    if (!cell)
        cell = cells->AddCell(Text.Col, Text.Row);
    // Still null when AddCell refuses the place; nothing has been changed then.
    if (!cell)
        return nullptr;
    // A mask given with the text replaces the cell's own. MaskFrom is a fallback for a cell
    // without a mask, and if the source cell is missing the mask stays empty.
    if (!Text.Mask.isEmpty())
        cell->SetMask(Text.Mask);
    else if (Text.MaskFrom && cell->GetMask().isEmpty())
        if (TCell *source = cells->GetCell(Text.MaskFrom->x(), Text.MaskFrom->y()))
            cell->SetMask(source->GetMask());
    // A null field means leave alone, so an existing link of the cell to a result field survives.
    if (Text.ResultField)
        cell->SetResultField(Text.ResultField);
    cell->SetFormula(Text.Stored());
    return cell;
}

void StoreCellTexts(TSheet &Sheet, const std::vector<TCellText> &Texts)
{
    // Keeps the order of the list, on which the automatic sum's corner and the collision text
    // depend. A text outside the sheet is skipped and the rest are still written.
    for (const TCellText &text : Texts)
        StoreCellText(Sheet, text);
}

} // namespace kv::sheets
