// The formula language: reading without precedence, references, ranges, bracket tokens, masks,
// reference texts and the ends of cycles.

#include "domain/planning/tests/SheetFixture.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

#include <random>

namespace kv::test {
namespace {

// B2, B3 and B4 each hold 10 at the start of every test, since the constructor runs anew per test.
// That is where the sums of 30 below come from. A test that needs other contents overwrites the
// cell or works elsewhere.
class CellFormulasTest : public SheetTest {
protected:
    CellFormulasTest()
    {
        master = masterSheet();
        first = sheet(master);
        for (const char *name : {"B2", "B3", "B4"})
            cell(first, QLatin1String(name), QStringLiteral("10"));
    }
    // Compares by display text, not by number, so a result also has to be formatted as expected.
    // The default place D9 lies outside B2:B4, so a formula written there cannot be part of the
    // range it adds up.
    QString shown(const QString &Formula, const QString &Place = QStringLiteral("D9"))
    {
        return cell(first, Place, Formula)->AsString();
    }

    TMasterSheet *master = nullptr;
    TSheet *first = nullptr;
};

TEST_F(CellFormulasTest, ExamplesReadLeftToRightWithoutPrecedence)
{
    struct Case {
        const char *Formula;
        const char *Shown;
    };
    // Operators apply in the order they are read: 2 + 3 * 4 becomes 5 * 4 = 20, while the brackets
    // in 2 + (3 * 4) give 2 + 12 = 14. Dividing by 0 gives 0 instead of raising an error. A range
    // over both columns and rows is not added up as a block: B2 and B3 hold 10 each, yet B2:C3
    // gives 10. The closed token [Q 1] leaves the 5 standing, but the unclosed [M 1 brings the
    // whole result to 0.
    const Case cases[] = {
        {"= 5 * 5", "25"},        {"=5 * 5", "25"},       {"=5* 5", "25"},        {"=5*5", "25"},
        {"= 10 / 5", "2"},        {"= 10 - 5", "5"},      {"= 10 + 5", "15"},     {"= (5 + 5) - 2", "8"},
        {"= 10 * ((5 + 5) - 2)", "80"},
        {"= SUM(B2:B4)", "30"},   {"= B2:B4", "30"},      {"= B4:B2", "30"},
        {"= 2 + 3 * 4", "20"},    {"= 2 + (3 * 4)", "14"},
        {"= 10 / 0", "0"},        {"= 0 / 5", "0"},       {"= -10 / 2", "0"},
        {"= -5 * 2", "-10"},      {"= 5 * -3", "3"},      {"= (-5)", "0"},
        {"= 1.5 + 1,5", "3"},     {"42", "42"},           {"plain text", "plain text"},
        {"= B2:C3", "10"},        {"= 5 + [Q 1]", "5"},   {"= 5 + [M 1", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shown(QLatin1String(c.Formula)), QLatin1String(c.Shown)) << c.Formula;
}

TEST_F(CellFormulasTest, BothSeparatorsAreDecimalInEveryLocale)
{
    // A reference to settings that outlive the test, so the changes below would reach later tests.
    // The copy is taken before the first change, and the guard puts it back however the block is
    // left.
    TFormatSettings &settings = FormatSettings();
    const TFormatSettings saved = settings;
    const auto restore = OnScopeExit([&] { settings = saved; });
    for (QChar decimal : {QLatin1Char(','), QLatin1Char('.')}) {
        settings.DecimalSeparator = decimal;
        // The two separators are swapped together so that they differ in both passes. With a
        // decimal comma, " 1,5 " passes as a number and "1.500" does not; with a decimal point it
        // is the other way round.
        settings.ThousandSeparator = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= 1.5 + 1,5"))->AsFloat(), 3);
        EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= 2,5 * 2"))->AsFloat(), 5);
        // Outside formulas a plain number is read in the locale's notation only.
        EXPECT_TRUE(TCell::IsNumber(QStringLiteral(" 1") + decimal + QStringLiteral("5 ")));
        EXPECT_FALSE(TCell::IsNumber(QStringLiteral("1") + settings.ThousandSeparator + QStringLiteral("500")));
        // Blanks around a number are accepted, but blanks alone do not make one.
        EXPECT_FALSE(TCell::IsNumber(QStringLiteral("  ")));
    }
}

TEST_F(CellFormulasTest, ReferencesToItselfAndBackAreDropped)
{
    // The reference is dropped together with its operator, leaving 2. Had it counted as 0, the
    // result would be 0 * 2 = 0.
    EXPECT_EQ(cell(first, QStringLiteral("A1"), QStringLiteral("= A1 * 2"))->AsString(), QStringLiteral("2"));
    TCell *a = cell(first, QStringLiteral("A5"), QStringLiteral("= B5 + 1"));
    TCell *b = cell(first, QStringLiteral("B5"), QStringLiteral("= A5 + 1"));
    // Both formulas must be in place before either value is asked for. Evaluating A5 goes to B5,
    // where the reference back to A5 is dropped and leaves 1, so A5 is 1 + 1 = 2. Starting from B5
    // gives the same by symmetry.
    EXPECT_DOUBLE_EQ(a->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(b->AsFloat(), 2);
}

TEST_F(CellFormulasTest, RangesOverColumnsBeyondZAndMissingCells)
{
    // These are columns 25 to 28, so the range has to step from one letter to two. The four ones
    // add up to 4 in either direction.
    for (const char *name : {"Y1", "Z1", "AA1", "AB1"})
        cell(first, QLatin1String(name), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= Y1:AB1"))->AsFloat(), 4);
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= AB1:Y1"))->AsFloat(), 4);
    // In a "= SUM(" formula a missing cell is made, empty, and a range starting there still expands.
    TCellList *cells = first->GetCellList();
    // GetCell takes the column first, then the row: (2, 1) is B1. It has to be missing here, or
    // the check after the sum would not show that the formula made it.
    EXPECT_EQ(cells->GetCell(2, 1), nullptr);
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= SUM(B1:B4)"))->AsFloat(), 30);
    ASSERT_NE(cells->GetCell(2, 1), nullptr);
    EXPECT_TRUE(cells->GetCell(2, 1)->GetFormula().isEmpty());
    EXPECT_EQ(cells->GetCell(7, 7), nullptr);
    // Outside SUM, a reference to the missing G7 adds nothing to the 1, and evaluating it does not
    // make the cell.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= G7 + 1"))->AsFloat(), 1);
    EXPECT_EQ(cells->GetCell(7, 7), nullptr);
}

TEST_F(CellFormulasTest, AWideRangeMakesOnlyTheCellsItsFormulaNames)
{
    // Column BMSB is 45 500: the cells between the ends count 0 without being made, one there counts.
    TCellList *cells = first->GetCellList();
    cell(first, QStringLiteral("E1"), QStringLiteral("5"));
    // Counted after E1 is made and before D9 is written, so that the difference holds just what
    // the formula brings about. B3 exists from the constructor and does not add to it.
    const int before = cells->GetCount();
    // E1 lies between the two ends and gives 5, B3 gives 10, and the rest of the row gives 0: 15
    // in all.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= SUM(C1:BMSB1) + B3"))->AsFloat(), 15);
    EXPECT_EQ(cells->GetCount(), before + 3); // D9 and the two ends
    EXPECT_NE(cells->GetCell(3, 1), nullptr);
    EXPECT_NE(cells->GetCell(TCell::StrToCol(QStringLiteral("BMSB")), 1), nullptr);
    EXPECT_EQ(cells->GetCell(4, 1), nullptr);
    // A range that starts at its last term still expands.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= SUM(B1:B2:B4)"))->AsFloat(), 30);
}

TEST_F(CellFormulasTest, ValuesInTheExponentFormAreSubstitutedExactly)
{
    // The value of B1 goes into the outer formula as text, and for a number this large that text
    // may carry an exponent. Reading it has to take in the exponent as part of the number, or the
    // product would be far from 2E16.
    cell(first, QStringLiteral("B1"), QStringLiteral("1E16"));
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= B1 * 2"))->AsFloat(), 2e16);
    // The small end of the same case: 0,00001 * 0,00001 is 1E-10, and doubling it must give 2E-10
    // and not 0.
    cell(first, QStringLiteral("B1"), QStringLiteral("= 0,00001 * 0,00001"));
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= B1 * 2"))->AsFloat(), 2e-10);
    cell(first, QStringLiteral("B1"), QStringLiteral("-1E16"));
    // The sign of a substituted value joins the number read after it.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= 3 * B1"))->AsFloat(), -3e16);
    // Doubles of this size lie 2 apart and the comparison allows a few such steps, so this line
    // checks sign and magnitude, not the added 1.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= B1 + 1"))->AsFloat(), -1e16 + 1);
}

TEST_F(CellFormulasTest, PercentMaskDividesOnlySameSheetReferences)
{
    // The mask decides how the value is substituted: the cell holds 25, but a formula on the same
    // sheet reads 25 / 100 = 0.25.
    TCell *rate = cell(first, QStringLiteral("B1"), QStringLiteral("25"), QStringLiteral("N 0.00 %"));
    TBaseList *fields = TPDList::GetInstance()->GetResultFieldList();
    auto *field = static_cast<TResultField *>(fields->Add());
    field->SetUserID(QStringLiteral("rate"));
    mappers.Update(nullptr);
    // Fields in these tests follow one order: add to the shared list, set the user ID, update the
    // mappers, and then attach to a cell.
    rate->SetResultField(field);
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= B1 + 0"))->AsFloat(), 0.25);
    TSheet *second = sheet(master, 2);
    // Going through a bracket token takes the undivided 25, whether the cell is named by sheet and
    // place, by its result field, or by both.
    EXPECT_DOUBLE_EQ(cell(second, QStringLiteral("A1"), QStringLiteral("= [E 1 B1] + 0"))->AsFloat(), 25);
    EXPECT_DOUBLE_EQ(cell(second, QStringLiteral("A2"), QStringLiteral("= [R rate] + 0"))->AsFloat(), 25);
    EXPECT_DOUBLE_EQ(cell(second, QStringLiteral("A3"), QStringLiteral("= [E 1 R rate] * 2"))->AsFloat(), 50);
    // The percent mask does not scale the number it shows either: 25 appears as "25.00 %", not as
    // 2500 %.
    EXPECT_EQ(rate->AsString(), QStringLiteral("25.00 %"));
    EXPECT_DOUBLE_EQ(first->GetFloatValue(QStringLiteral("rate")), 25);
    EXPECT_TRUE(master->ResultFieldExists(field));
}

TEST_F(CellFormulasTest, CyclesThroughOtherSheetsAndOwnResultFieldsEnd)
{
    TSheet *second = sheet(master, 2);
    TCell *a = cell(first, QStringLiteral("A1"), QStringLiteral("= [E 2 A1] + 1"));
    TCell *b = cell(second, QStringLiteral("A1"), QStringLiteral("= [E 1 A1] + 1"));
    // Each cell counts 1 of its own plus 1 from the other, whose reference back is dropped. The
    // check for a cycle therefore has to reach across sheets.
    EXPECT_DOUBLE_EQ(a->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(b->AsFloat(), 2);

    auto *field = static_cast<TResultField *>(TPDList::GetInstance()->GetResultFieldList()->Add());
    field->SetUserID(QStringLiteral("own"));
    mappers.Update(nullptr);
    // C1 carries the very field its formula reads, a cycle with no cell reference in it. The token
    // adds nothing and 3 remains.
    TCell *own = cell(first, QStringLiteral("C1"), QStringLiteral("= [R own] + 3"));
    own->SetResultField(field);
    EXPECT_DOUBLE_EQ(own->AsFloat(), 3);
}

TEST_F(CellFormulasTest, ResultFieldsAndCostItems)
{
    TPDList &facade = *TPDList::GetInstance();
    auto *f10 = static_cast<TResultField *>(facade.GetResultFieldList()->Add());
    f10->SetUserID(QStringLiteral("10"));
    auto *f20 = static_cast<TResultField *>(facade.GetResultFieldList()->Add());
    f20->SetUserID(QStringLiteral("20"));
    mappers.Update(nullptr);
    cell(first, QStringLiteral("B5"), QStringLiteral("10"))->SetResultField(f10);
    cell(first, QStringLiteral("B4"), QStringLiteral("10"))->SetResultField(f20);
    // The formula is placed in B3, overwriting its 10, and reads B5 and B4 through their fields:
    // 10 + 10 = 20. The tokens go by user ID, which here happens to be a number.
    EXPECT_EQ(shown(QStringLiteral("= [R 10] + [R 20]"), QStringLiteral("B3")), QStringLiteral("20"));
    EXPECT_EQ(shown(QStringLiteral("= [R 10] * 1,25")), QStringLiteral("12.5"));

    TBaseList *materials = facade.GetMaterialList();
    // Each cost is a power of two, so a total tells which items went into it: 7 can only be 1 + 2
    // + 4, the items 1 to 3.
    costItem<TMaterial>(materials, QStringLiteral("1"), 1);
    costItem<TMaterial>(materials, QStringLiteral("2"), 2);
    costItem<TMaterial>(materials, QStringLiteral("3"), 4);
    costItem<TMaterial>(materials, QStringLiteral("4"), 8);
    costItem<TMaterial>(materials, QStringLiteral("10"), 16); // after 4 in the list: never reached
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= [M 1]:[M 3]"))->AsFloat(), 7);
    // Text after a comma inside the brackets does not affect the lookup: 1 + 2 = 3. The unknown
    // item 9 in the next formula counts 0.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= [M 1, a] + [M 2, b]"))->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= [M 9] + 1"))->AsFloat(), 1);

    TBaseList *variables = facade.GetVariableList();
    costItem<TVariable>(variables, QStringLiteral("1"), 100)->SetFormula(QStringLiteral("7"));
    costItem<TVariable>(variables, QStringLiteral("2"), 100)->SetFormula(QStringLiteral("= B2 * 2"));
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= [F 1]"))->AsFloat(), 100); // its entered cost
    // In a range the variables count by their formulas, not by the entered 100: 5 + 7 + (10 * 2) =
    // 32. The range is added up before it joins the 5.
    EXPECT_DOUBLE_EQ(cell(first, QStringLiteral("D9"), QStringLiteral("= 5 + [F 1]:[F 2]"))->AsFloat(), 32);
}

TEST_F(CellFormulasTest, SystemSheetCellHasNoCustomer)
{
    TBaseList *systems = TPDList::GetInstance()->GetMasterSystemSheetList();
    auto *system = static_cast<TMasterSystemSheet *>(systems->Add());
    system->SetUserID(QStringLiteral("S1"));
    mappers.Update(nullptr);
    TSheet *templ = sheet(system);
    ASSERT_NE(dynamic_cast<TSystemSheet *>(templ), nullptr);
    // The sheet's kind decides the class of its cells, so cells made on a system sheet are checked
    // for their type before the formulas.
    EXPECT_NE(dynamic_cast<TSystemCell *>(cell(templ, QStringLiteral("A1"), QString())), nullptr);
    // Neither [1] nor [A B] changes the 4 on a system sheet, whereas [P 1] adds 1 to it.
    EXPECT_DOUBLE_EQ(cell(templ, QStringLiteral("A1"), QStringLiteral("= 4 + [1]"))->AsFloat(), 4);
    EXPECT_DOUBLE_EQ(cell(templ, QStringLiteral("A1"), QStringLiteral("= 4 + [A B]"))->AsFloat(), 4);
    EXPECT_DOUBLE_EQ(cell(templ, QStringLiteral("A1"), QStringLiteral("= 4 + [P 1]"))->AsFloat(), 5);
    // An empty value pushes nothing: the plus on top counts 0.
    EXPECT_DOUBLE_EQ(cell(templ, QStringLiteral("A1"), QStringLiteral("= 4 + [Y 1]"))->AsFloat(), 0);
}

TEST_F(CellFormulasTest, MasksShowNumbersDatesAndTexts)
{
    struct Case {
        const char *Formula, *Mask, *Shown;
    };
    // The first letter picks the kind of display. N formats the number, S shows the formula's own
    // text without evaluating it, and D rewrites a date but passes text that is no date through
    // unchanged. The letter X shows nothing.
    const Case cases[] = {
        {"1234.5", "N #,##0.00", "1,234.50"}, {"= 2 * 3", "N 0.0", "6.0"}, {"25", "N 0.00 %", "25.00 %"},
        {"7", "N EUR 0", "EUR 7"},            {"= 2 * 3", "S", "= 2 * 3"}, {"15/03/2024", "D dd.mm.yy", "15.03.24"},
        {"no date", "D dd/mm/yy", "no date"}, {"5", "X", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cell(first, QStringLiteral("D9"), QLatin1String(c.Formula), QLatin1String(c.Mask))->AsString(),
                  QLatin1String(c.Shown))
            << c.Formula << " " << c.Mask;
}

TEST(CellFunction, ColumnLettersRoundTrip)
{
    // 18278 is 26 + 676 + 17576, the number of names with one to three letters, so the loop ends
    // at ZZZ. The assertion stops at the first mismatch instead of reporting thousands.
    for (std::int32_t col = 1; col <= 18278; ++col)
        ASSERT_EQ(TCell::StrToCol(TCellFunction::ColToStr(col)), col) << col;
    // The names sit on both sides of each carry. There is no digit for zero: AZ is 1 * 26 + 26 =
    // 52, and BA follows as 2 * 26 + 1 = 53.
    const std::pair<std::int32_t, const char *> named[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"},
                                                           {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto &[col, letters] : named) {
        EXPECT_EQ(TCellFunction::ColToStr(col), QLatin1String(letters));
        EXPECT_EQ(TCell::StrToCol(QString::fromLatin1(letters).toLower()), col);
    }
    QString text = QStringLiteral("AZ");
    // IncLetter changes its argument in place, while DecLetter returns the new text.
    TCellFunction::IncLetter(text);
    EXPECT_EQ(text, QStringLiteral("BA"));
    EXPECT_EQ(TCell::DecLetter(QStringLiteral("BA")), QStringLiteral("AZ"));
    EXPECT_EQ(TCellFunction::CellToStr(2, 5), QStringLiteral("B5"));
    // A text with anything but letters gives -1, so a cell name must be split before its column is
    // asked for.
    EXPECT_EQ(TCell::StrToCol(QStringLiteral("A1")), -1);
}

// A chain where each cell reads the two before it, some reading back up the chain: the values
// computed once per request equal those of the plain evaluation.
TEST_F(CellFormulasTest, RequestCacheEqualsThePlainEvaluation)
{
    // The fixed seed makes every run build the same formulas, so a failure can be repeated from
    // the round and cell it reports.
    std::mt19937 random(33);
    const int n = 14;
    for (int round = 0; round < 20; ++round) {
        for (int i = 1; i <= n; ++i) {
            QString formula = QStringLiteral("= %1").arg(random() % 5);
            for (int k = 0; k < 2; ++k) {
                // The target may be any of the 14 cells, including the one being written, and both
                // targets may be the same. A formula such as "= 3 + A7 + A2" can therefore lead
                // into a cycle, where cached and plain values would most easily part.
                const int target = 1 + int(random() % n);
                formula += QStringLiteral(" + A%1").arg(target);
            }
            cell(first, QStringLiteral("A%1").arg(i), formula);
        }
        // A second loop, because a formula can name cells further down: all 14 must be rewritten
        // before any value is compared.
        for (int i = 1; i <= n; ++i) {
            TCell *c = first->GetCellList()->GetCell(1, i);
            // The switch is static and thus shared by all cells. The plain value is taken with it
            // off, and it is on again before the assertion, so even a failed round leaves it on.
            TCell::SetRequestCache(false);
            const double plain = c->AsFloat();
            TCell::SetRequestCache(true);
            ASSERT_DOUBLE_EQ(c->AsFloat(), plain) << round << " A" << i << " " << c->GetFormula().toStdString();
        }
    }
}

} // namespace
} // namespace kv::test
