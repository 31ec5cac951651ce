// The texts the editor writes into cells, stored on a sheet of a SQLite customer database and read
// back through the evaluator where the value matters: names, tokens, sums, the inserting rules and
// the link to a copied cell.

#include "app/sheets/SheetTexts.h"

#include "app/sheets/CalcGrid.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::sheets;

// Fixture around one master sheet with one sheet of 40 columns and 30 rows, large enough for the
// highest places used below, column 28 and row 9. The texts under test are mostly built first as a
// list of TCellText and then stored, so a test can check the list and the resulting cells
// separately.
class SheetTexts : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterSheetLists();
        // OID 0 asks for a new object; the persistence test further down passes a real OID to load
        // a stored one.
        master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
        master->SetUserID(QStringLiteral("Offer"));
        db.List->Update(nullptr);
        master->GetSheetList()->GetCount(); // makes sheet "1"
        sheet = master->GetSheetList()->GetItems(0);
        sheet->SetColCount(40);
        sheet->SetRowCount(30);
    }
    // Adds an entry to List, names it and updates the database. The cast is unchecked, so T must
    // be the class that List creates. For a T that is not derived from TCost the Cost argument is
    // dropped, which lets the template compile for classes without a SetCost.
    template <typename T> T *item(TBaseList *List, const char *ID, const char *Name, double Cost)
    {
        auto *made = static_cast<T *>(List->Add());
        made->SetUserID(QLatin1String(ID));
        made->SetText(QLatin1String(Name));
        if constexpr (std::is_base_of_v<TCost, T>)
            made->SetCost(Cost);
        db.List->Update(nullptr);
        return made;
    }
    TSalary *salary(const char *ID, const char *Name, double Cost, TPeriodType Period = TPeriodType::ptNone)
    {
        auto *s = item<TSalary>(TPDList::GetInstance()->GetSalaryList(), ID, Name, Cost);
        s->SetPeriod(Period);
        return s;
    }
    TCell *at(int Col, int Row) { return sheet->GetCellList()->GetCell(Col, Row); }
    QString formula(int Col, int Row) { return at(Col, Row) ? at(Col, Row)->GetFormula() : QStringLiteral("<none>"); }
    // The text of one place among Texts ("<none>" when none goes there).
    static const TCellText *textAt(const std::vector<TCellText> &Texts, int Col, int Row)
    {
        // The first match wins, so a second text for the same place is not seen here. The result
        // is null when no text goes there, and it points into Texts, so it is valid only as long
        // as that vector is unchanged.
        for (const TCellText &t : Texts)
            if (t.Col == Col && t.Row == Row)
                return &t;
        return nullptr;
    }

    TMapperDatabase db;
    TMasterSheet *master = nullptr;
    TSheet *sheet = nullptr;
};

TEST_F(SheetTexts, NamesAndTokensAreWrittenCharacterByCharacter)
{
    // The letters count from 1 without a zero digit: 53 is 2 * 26 + 1, hence "BA", and 702 is 26 *
    // 26 + 26, hence "ZZ", the last name of two letters. Column 0 is given the same name as column
    // 1.
    const std::pair<int, const char *> columns[] = {{0, "A"},   {1, "A"},   {26, "Z"},   {27, "AA"},  {28, "AB"},
                                                    {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto &[col, name] : columns)
        EXPECT_EQ(ColumnName(col), QLatin1String(name)) << col;
    EXPECT_EQ(CellName(3, 5), QStringLiteral("C5"));
    // The arguments are column, row, column, row.
    EXPECT_EQ(RangeName(1, 3, 3, 3), QStringLiteral("A3:C3"));
    // The number passed to AreaToken is dropped for akNet and akGross; the other kinds write it
    // after their letter, with a blank before the bracket. WithFormulaMarker looks at the very
    // first character only: " = 1" begins with a blank, so it gets a marker of its own and ends up
    // with two.
    const std::pair<QString, const char *> tokens[] = {
        {TimeToken(1), "[1]"},
        {PeriodFactorToken(0), "[P 0]"},
        {DaysPerYearToken(9), "[Y 9]"},
        {AreaToken(TAreaKind::akNet, 1), "[A N]"},
        {AreaToken(TAreaKind::akGross, 1), "[A B]"},
        {AreaToken(TAreaKind::akWorking, 1), "[A C1 ]"},
        {AreaToken(TAreaKind::akAverageWorking, 3), "[A A3 ]"},
        {AreaToken(TAreaKind::akProduction, 5), "[A P5 ]"},
        {AreaToken(TAreaKind::akAverageProduction, 7), "[A Q7 ]"},
        {ResultFieldToken(QStringLiteral("TOTAL")), "[R TOTAL]"},
        {SheetLinkToken(QStringLiteral("2"), QStringLiteral("C7")), "[E 2 C7]"},
        {WithFormulaMarker(QStringLiteral("[1]")), "= [1]"},
        {WithFormulaMarker(QStringLiteral("=SUM(A1:A2)")), "=SUM(A1:A2)"},
        {WithFormulaMarker(QStringLiteral(" = 1")), "=  = 1"},
    };
    for (const auto &[made, wanted] : tokens)
        EXPECT_EQ(made, QLatin1String(wanted));
}

TEST_F(SheetTexts, TheTimeOfPeriodicTwoIsStoredAsAFormulaWithTheValueMask)
{
    // The last field marks the text as a formula, so "[8]" is stored as "= [8]".
    StoreCellText(*sheet, {2, 2, TimeToken(8), MaskValue, true});
    EXPECT_EQ(formula(2, 2), QStringLiteral("= [8]"));
    EXPECT_EQ(at(2, 2)->GetMask(), QStringLiteral("N #,##0.00"));
    // A sheet without a customer has no time: the evaluator shows zero under the mask.
    EXPECT_EQ(at(2, 2)->AsString(), QStringLiteral("0.00"));
    // Only the OID number is carried over the reload. The master is created again from it, so the
    // formula compared below comes from the stored data and not from the object that was edited.
    const std::int32_t oid = master->GetOID();
    db.Reload();
    auto *back = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, oid));
    ASSERT_EQ(back->GetSheetList()->GetCount(), 1);
    EXPECT_EQ(back->GetSheetList()->GetItems(0)->GetCellList()->GetCell(2, 2)->GetFormula(), QStringLiteral("= [8]"));
}

TEST_F(SheetTexts, AutomaticSumsGoRightAndBelowAndTakeTheFirstCellsMask)
{
    // Columns 25 to 28 of row 4: the sum of Y4:AA4 into AB4.
    const std::vector<TCellText> row = AutoSumTexts(QRect(QPoint(25, 4), QPoint(28, 4)));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].Col, 28);
    EXPECT_EQ(row[0].Stored(), QStringLiteral("= SUM(Y4:AA4)"));

    // A single cell is its own target and leaves nothing to add up; a sum with an empty argument
    // is still written.
    const std::vector<TCellText> one = AutoSumTexts(QRect(3, 3, 1, 1));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Stored(), QStringLiteral("= SUM()"));

    // Two by three: row sums into column 3, then column sums into row 4, the corner last.
    StoreCellText(*sheet, {1, 2, QStringLiteral("5"), QStringLiteral("N 0.0"), false});
    // B2 and A3 get no mask, while C3 has "S" before any sum is written. The block thus covers
    // both cases: a target that takes the mask of the first summed cell and a target that keeps
    // its own.
    StoreCellText(*sheet, {2, 2, QStringLiteral("7"), {}, false});
    StoreCellText(*sheet, {1, 3, QStringLiteral("1"), {}, false});
    StoreCellText(*sheet, {3, 3, QStringLiteral("x"), QStringLiteral("S"), false});
    // QRect built from two points includes both corners, so this is A2:C4, with column C and row 4
    // as the targets of the sums.
    const std::vector<TCellText> block = AutoSumTexts(QRect(QPoint(1, 2), QPoint(3, 4)));
    QStringList written;
    for (const TCellText &t : block)
        written << CellName(t.Col, t.Row) + QLatin1Char('=') + t.Stored();
    // C4 is in the list twice, first as the sum of its row and then as the sum of its column. The
    // doubled "=" is the separator added above followed by the marker of the stored text.
    EXPECT_EQ(written, (QStringList{"C2== SUM(A2:B2)", "C3== SUM(A3:B3)", "C4== SUM(A4:B4)", "A4== SUM(A2:A3)",
                                    "B4== SUM(B2:B3)", "C4== SUM(C2:C3)"}));
    // Texts are stored in list order, so for C4 the later column sum replaces the row sum; the
    // last check of this test relies on that.
    StoreCellTexts(*sheet, block);
    EXPECT_EQ(at(3, 2)->GetMask(), QStringLiteral("N 0.0")); // from A2
    EXPECT_EQ(at(3, 3)->GetMask(), QStringLiteral("S"));     // its own
    // 5 in A2 plus 7 in B2.
    EXPECT_EQ(at(3, 2)->AsFloat(), 12);
    EXPECT_EQ(formula(3, 4), QStringLiteral("= SUM(C2:C3)"));
}

TEST_F(SheetTexts, TheRulesPlaceTheColumnsAndWriteTheCollisionBesideTheToken)
{
    TSalary *cleaner = salary("7", "Cleaner", 200);
    TSalary *window = salary("8", "Window", 300, TPeriodType::ptPeriod2);
    // Value in C, name in B, amount in D, result in E, from column A.
    master->SetValueOffSet(2);
    // Offsets count from the start column given to ItemTextsByRules: start 1 with value offset 2
    // gives column 3, which is C. The items take one row each from the start row on, so cleaner
    // lands in row 5 and window in row 6.
    master->SetUserIDOffSet(0);
    master->SetNameOffSet(1);
    master->SetAmountOffSet(3);
    master->SetResultOffSet(4);
    const std::vector<TCellText> texts = ItemTextsByRules({cleaner, window}, 1, 5, *master, sheet);
    StoreCellTexts(*sheet, texts);
    EXPECT_EQ(formula(3, 5), QStringLiteral("= [S 7, Cleaner]"));
    EXPECT_EQ(at(3, 5)->GetMask(), MaskValue);
    EXPECT_EQ(formula(1, 5), QStringLiteral("7"));
    EXPECT_EQ(at(1, 5)->GetMask(), QStringLiteral("S"));
    EXPECT_EQ(formula(2, 5), QStringLiteral("Cleaner"));
    EXPECT_EQ(formula(4, 5), QStringLiteral("1")); // no period
    EXPECT_EQ(at(4, 5)->GetMask(), MaskAmount);
    EXPECT_EQ(formula(5, 5), QStringLiteral("= C5 * D5"));
    // C5 evaluates to the salary's cost of 200 and D5 holds the amount 1.
    EXPECT_DOUBLE_EQ(at(5, 5)->AsFloat(), 200);
    EXPECT_EQ(formula(4, 6), QStringLiteral("= [3]")); // period kind 3, one row lower
    EXPECT_EQ(formula(3, 6), QStringLiteral("= [S 8, Window]"));

    // Value and user ID on the same offset: the ID cell reports it, the token still goes in.
    master->SetValueOffSet(1);
    master->SetUserIDOffSet(1);
    // Without name and result, the value, the user ID and the amount are left, which makes the
    // three texts counted below.
    master->SetUseName(false);
    master->SetUseResult(false);
    // Start column 10 plus offset 1 is column 11 for the value as well as for the ID.
    const std::vector<TCellText> clash = ItemTextsByRules({cleaner}, 10, 2, *master, sheet);
    ASSERT_EQ(clash.size(), 3u);
    EXPECT_EQ(clash[0].Col, 11);
    EXPECT_EQ(clash[0].Stored(), QStringLiteral("= [S 7, Cleaner]"));
    EXPECT_EQ(clash[1].Col, 11);
    EXPECT_EQ(clash[1].Text, QStringLiteral("ERROR! - Column already used!"));
    EXPECT_EQ(clash[1].Mask, QStringLiteral("S"));
    // Both texts aim at K2, so the one stored later, the error, is what the cell keeps.
    StoreCellTexts(*sheet, clash);
    EXPECT_EQ(formula(11, 2), QStringLiteral("ERROR! - Column already used!"));
}

TEST_F(SheetTexts, FormulasByRulesSkipAZeroValueAndReferToTheirValueCell)
{
    // No offsets are set in this test, so it also pins down those a new master sheet starts with:
    // name in 1, value in 3, result in 4.
    TBaseList *formulas = TPDList::GetInstance()->GetVariableList();
    auto *free = item<TVariable>(formulas, "11", "Free", 0);
    free->SetFormula(QStringLiteral("= 3 * 4"));
    auto *own = item<TVariable>(formulas, "12", "Markup", 2.5);
    // The formula refers to the variable itself. In row 4 that token moves to the value cell D4,
    // and the result cell refers to it: "= [F 12] * 10" becomes "= D4 * 10".
    own->SetFormula(QStringLiteral("= [F 12] * 10"));
    own->SetPercentCost(true);
    db.List->Update(nullptr);
    // Seeds the place where the value of the first variable would go. Its cost is 0, so no text
    // may be made for D3 and this one has to survive.
    StoreCellText(*sheet, {4, 3, QStringLiteral("kept"), {}, false});
    // Value in D (offset 3), result in E (offset 4), from column A.
    const std::vector<TCellText> texts = ItemTextsByRules({free, own}, 1, 3, *master, sheet);
    EXPECT_EQ(textAt(texts, 4, 3), nullptr);
    StoreCellTexts(*sheet, texts);
    EXPECT_EQ(formula(4, 3), QStringLiteral("kept"));
    EXPECT_EQ(formula(5, 3), QStringLiteral("= 3 * 4"));
    EXPECT_EQ(formula(4, 4), QStringLiteral("= [F 12]"));
    EXPECT_EQ(at(4, 4)->GetMask(), MaskPercent);
    EXPECT_EQ(formula(5, 4), QStringLiteral("= D4 * 10"));
    EXPECT_EQ(formula(2, 4), QStringLiteral("Markup"));
}

TEST_F(SheetTexts, AFormulasResultFieldTakesTheCellOnlyWhileNoCellDeliversIt)
{
    auto *total = item<TResultField>(TPDList::GetInstance()->GetResultFieldList(), "TOTAL", "Total", 0);
    TBaseList *formulas = TPDList::GetInstance()->GetVariableList();
    auto *sum = item<TVariable>(formulas, "20", "Sum", 0);
    sum->SetFormula(QStringLiteral("= 1 + 2"));
    // The result field belongs to the variable; the cell that receives its formula is meant to
    // take the field over.
    sum->SetResultField(total);
    db.List->Update(nullptr);
    // Twice in one insertion: the first row takes the field.
    const std::vector<TCellText> texts = ItemTexts({sum, sum}, 2, 2, sheet);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].ResultField, sum->GetResultField());
    EXPECT_EQ(texts[1].ResultField, nullptr);
    // After this the cell at 2, 2 carries the field, which is the state the last check needs: a
    // further insertion into row 9 must leave the field out.
    StoreCellTexts(*sheet, texts);
    EXPECT_EQ(at(2, 2)->GetResultField(), sum->GetResultField());
    EXPECT_EQ(formula(2, 2), QStringLiteral("= 1 + 2"));
    // Now the sheet delivers it.
    EXPECT_EQ(ItemTexts({sum}, 2, 9, sheet)[0].ResultField, nullptr);
}

TEST_F(SheetTexts, ARenamedSalaryKeepsItsOldNameInTheTokenAndStillCounts)
{
    TSalary *cleaner = salary("7", "Cleaner", 200);
    StoreCellTexts(*sheet, ItemTexts({cleaner}, 3, 3, sheet));
    EXPECT_EQ(formula(3, 3), QStringLiteral("= [S 7, Cleaner]"));
    cleaner->SetText(QStringLiteral("Office cleaner"));
    cleaner->SetCost(250);
    db.List->Update(nullptr);
    // The cost was changed on the salary and not through the cell, so the cell is told to change
    // before its value is read again.
    at(3, 3)->Change();
    // The token holds both ID and name, but the value is found although the name no longer
    // matches: 250 is the new cost of salary 7.
    EXPECT_EQ(formula(3, 3), QStringLiteral("= [S 7, Cleaner]"));
    EXPECT_DOUBLE_EQ(at(3, 3)->AsFloat(), 250);
}

TEST_F(SheetTexts, ALinkNeedsACopiedCellOnTheClipboard)
{
    TCell *copied = sheet->GetCellList()->AddCell(3, 7);
    copied->SetFormula(QStringLiteral("42"));
    db.List->Update(nullptr);
    // The modifyer turns the cell into the text form of a copied object, from which
    // ClipboardCellName reads the place: column 3, row 7 becomes C7.
    TExportModifyer exporter;
    copied->Modify(exporter);
    // Stops the test here, since the checks below mean nothing without an exported text.
    ASSERT_FALSE(exporter.Lines().isEmpty());
    EXPECT_EQ(ClipboardCellName(exporter.GetText()), QStringLiteral("C7"));
    EXPECT_EQ(SheetLinkToken(sheet->GetUserID(), ClipboardCellName(exporter.GetText())), QStringLiteral("[E 1 C7]"));

    // One line of plain text is no copied cell (it used to become one), nor is an other object.
    for (const QString &text : {QStringLiteral("just a line"), QString(), QStringLiteral("-1 \"TSalary\",\"3:7\""),
                                QStringLiteral("-1 \"TCell\",\"9:x\"")}) {
        // The four inputs are a plain line, an empty text, a different class with a well-formed
        // place, and the right class with a row that is no number. They must fail with the same
        // message.
        try {
            ClipboardCellName(text);
            // Reached only if nothing was thrown. ADD_FAILURE lets the loop go on, so the
            // remaining inputs are tried too.
            ADD_FAILURE() << "accepted: " << text.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Can't insert sheet reference!"));
        }
    }
}

// Not run by ctest: a sheet of salaries by the rules and a block of sums shown in the grid on the
// screen until its window is closed, with what is typed stored and evaluated, for walking the grid
// by hand under Xvfb (--gtest_also_run_disabled_tests --gtest_filter=*Walk*).
TEST_F(SheetTexts, DISABLED_WalkTheGridOnATestSheet)
{
    TSalary *cleaner = salary("7", "Cleaner", 200);
    TSalary *window = salary("8", "Window cleaner with ladder", 300, TPeriodType::ptPeriod2);
    master->SetValueOffSet(2);
    master->SetUserIDOffSet(0);
    master->SetNameOffSet(1);
    master->SetAmountOffSet(3);
    master->SetResultOffSet(4);
    StoreCellTexts(*sheet, ItemTextsByRules({cleaner, window}, 1, 2, *master, sheet));
    // Rows 5 and 6 hold 5, 10, 15 and 6, 12, 18. The sums stored next give 30 in D5, 36 in D6,
    // then 11, 22 and 33 in A7 to C7, and 66 in D7.
    for (int r = 5; r <= 6; ++r)
        for (int c = 1; c <= 3; ++c)
            StoreCellText(*sheet, {c, r, QString::number(r * c), {}, false});
    StoreCellTexts(*sheet, AutoSumTexts(QRect(QPoint(1, 5), QPoint(4, 7))));
    StoreCellText(*sheet, {1, 9, QStringLiteral("A left text that is longer than its column"), MaskText, false});

    sheets::TCalcGrid grid;
    grid.setWindowTitle(QStringLiteral("Formula grid on a test sheet"));
    grid.resize(760, 420);
    grid.SetColCount(15);
    grid.SetRowCount(20);
    const auto shown = [&](int Col, int Row) {
        TCell *cell = at(Col, Row);
        return cell ? cell->AsString() : QString();
    };
    for (int r = 1; r < 20; ++r)
        for (int c = 1; c < 15; ++c)
            grid.SetCells(c, r, shown(c, r));
    // Places without a cell keep the alignment the grid passed in.
    grid.OnDrawFont = [&](QFont &, int Col, int Row, int &Alignment) {
        if (TCell *cell = at(Col, Row))
            Alignment = cell->GetAlignment() == TAlignment::taRightJustify ? sheets::TCalcGrid::caRight : sheets::TCalcGrid::caLeft;
    };
    grid.OnEnterCell = [&](sheets::TCalcGrid *Grid, int Col, int Row, bool Editor) {
        if (Editor)
            Grid->SetCells(Col, Row, formula(Col, Row) == QStringLiteral("<none>") ? QString() : formula(Col, Row));
    };
    // Leaving a place without the editor returns early: the grid then holds the evaluated text,
    // and storing that would replace the formula by its result.
    grid.OnExitCell = [&](sheets::TCalcGrid *Grid, int Col, int Row, bool Editor) {
        if (!Editor)
            return;
        const QString text = Grid->Cells(Col, Row);
        StoreCellText(*sheet, {Col, Row, text, {}, false});
        // This pass over the cells is finished before any text is read again, because a formula
        // may refer to a cell further right or below.
        for (int r = 1; r < 20; ++r)
            for (int c = 1; c < 15; ++c)
                if (at(c, r))
                    at(c, r)->Change();
        for (int r = 1; r < 20; ++r)
            for (int c = 1; c < 15; ++c)
                Grid->SetCells(c, r, shown(c, r));
    };
    grid.show();
    // The test has to run an event loop of its own to keep the window alive; closing the last
    // window ends it.
    QEventLoop loop;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace
} // namespace kv::test
