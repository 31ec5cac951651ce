// Cells and the cell matrix: defaults, masks and alignment, locks, moving and deleting rows and
// columns with their references, the count cell, refused places and the look of a cell.

#include "domain/planning/tests/SheetFixture.h"

#include "platform/typinfo/ComponentStream.h"

namespace kv::test {
namespace {

// Each test starts from a stored master sheet, its automatic sheet "1" and that sheet's cell list.
// The members are plain pointers that the class never frees.
class SheetCellsTest : public SheetTest {
protected:
    SheetCellsTest()
    {
        // masterSheet() has to run first: it stores the master and touches its sheet list, so
        // sheet() finds the automatic sheet "1" instead of making one.
        master = masterSheet();
        grid = sheet(master);
        cells = grid->GetCellList();
    }
    TMasterSheet *master = nullptr;
    TSheet *grid = nullptr;
    TCellList *cells = nullptr;
};

TEST_F(SheetCellsTest, NewCellDefaultsAndMaskAlignment)
{
    // A cell made outside any list has no place yet, which shows as column -1. Its default size of
    // 64 by 16 doesn't count as data.
    TCell *fresh = make<TCell>();
    EXPECT_EQ(fresh->GetWidth(), 64);
    EXPECT_EQ(fresh->GetHeight(), 16);
    EXPECT_EQ(fresh->GetAlignment(), TAlignment::taLeftJustify);
    EXPECT_TRUE(fresh->GetMask().isEmpty() && fresh->GetFormula().isEmpty());
    EXPECT_FALSE(fresh->AnyData());
    EXPECT_EQ(fresh->GetCol(), -1);
    fresh->Free();

    TCell *number = cells->AddCell(1, 1);
    // Setting a mask also sets the alignment: this number mask moves it to the right, while the
    // "S" mask below leaves it on the left.
    number->SetMask(QStringLiteral("N 0.00"));
    EXPECT_EQ(number->GetAlignment(), TAlignment::taRightJustify);
    TCell *text = cells->AddCell(1, 2);
    text->SetMask(QStringLiteral("S"));
    EXPECT_EQ(text->GetAlignment(), TAlignment::taLeftJustify);
    TCell *loading = cells->AddCell(1, 3);
    // Inside the init bracket the same number mask doesn't touch the alignment, so the cell still
    // has the default left one afterwards.
    loading->BeginInit();
    loading->SetMask(QStringLiteral("N 0.00"));
    loading->EndInit();
    EXPECT_EQ(loading->GetAlignment(), TAlignment::taLeftJustify);
}

TEST_F(SheetCellsTest, ALockedCellKeepsItsFormula)
{
    TCell *locked = cells->AddCell(1, 1);
    locked->SetFormula(QStringLiteral("= B1 + 1"));
    locked->SetLocked(true);
    // The lock makes this call do nothing, without an error; the first formula stays.
    locked->SetFormula(QStringLiteral("= 2"));
    EXPECT_EQ(locked->GetFormula(), QStringLiteral("= B1 + 1"));
    TCell *open = cells->AddCell(1, 2);
    open->SetFormula(QStringLiteral("= B1 * 2"));
    TCell *target = cells->AddCell(2, 1);
    target->SetFormula(QStringLiteral("4"));
    // B1 holds 4, so the locked cell gives 4 + 1 = 5 and the open one 4 * 2 = 8. Locking stops
    // edits, not calculation.
    EXPECT_DOUBLE_EQ(locked->AsFloat(), 5);
    EXPECT_DOUBLE_EQ(open->AsFloat(), 8);
    // Moving the cell from B1 to C1 rewrites the formulas that refer to it. The open cell follows
    // to C1, but the locked cell keeps its text and still names B1, which is now empty.
    target->SetCol(3);
    EXPECT_EQ(locked->GetFormula(), QStringLiteral("= B1 + 1"));
    EXPECT_EQ(open->GetFormula(), QStringLiteral("= C1 * 2"));
    EXPECT_EQ(cells->GetCell(3, 1), target);
    EXPECT_EQ(cells->GetCell(2, 1), nullptr);
    // The lock holds only outside the init bracket; between BeginInit and EndInit even a locked
    // cell takes a new formula.
    locked->BeginInit();
    locked->SetFormula(QStringLiteral("= 2"));
    locked->EndInit();
    EXPECT_EQ(locked->GetFormula(), QStringLiteral("= 2"));
}

TEST_F(SheetCellsTest, AddingAtAnOccupiedPlaceDeletesTheOldCell)
{
    TCell *old = cells->AddCell(2, 2);
    const int before = cells->GetCount();
    EXPECT_EQ(before, 1);
    // AddCell doesn't hand back the cell already at the place. The new cell takes over the place
    // and the count stays at 1, so a caller must not keep using a pointer to the old one.
    TCell *replacement = cells->AddCell(2, 2);
    EXPECT_EQ(cells->GetCell(2, 2), replacement);
    EXPECT_EQ(cells->GetCount(), 1);
    EXPECT_NE(cells->GetItems(0), old);
}

TEST_F(SheetCellsTest, DeletingColumnsMovesTheRestAndRewritesDependents)
{
    // Counts include index 0, so 10 columns reach up to index 9, and the loop below fills columns
    // 1 to 9 of row 1 with their own numbers.
    cells->SetColCount(10);
    cells->SetRowCount(3);
    for (std::int32_t c = 1; c <= 9; ++c)
        cells->AddCell(c, 1)->SetFormula(QString::number(c));
    TCell *reader = cells->AddCell(1, 2);
    // E1 is column 5 and I1 column 9, so the sum is 5 + 9 = 14.
    reader->SetFormula(QStringLiteral("= E1 + I1"));
    EXPECT_DOUBLE_EQ(reader->AsFloat(), 14);
    TCell *fifth = cells->GetCell(5, 1);
    // Both deleted columns lie left of column 5, so it moves by two to column 3, and the column
    // count falls from 10 to 8.
    cells->DeleteCols({3, 4});
    EXPECT_EQ(cells->GetColCount(), 8);
    EXPECT_EQ(cells->GetCell(3, 1), fifth);
    // The cell now in column c came from c + 2 and still holds that number: column 3 shows 5,
    // column 7 shows 9.
    for (std::int32_t c = 3; c <= 7; ++c)
        EXPECT_EQ(cells->GetCell(c, 1)->GetFormula(), QString::number(c + 2));
    EXPECT_EQ(cells->GetCell(8, 1), nullptr);
    // E1 became C1 and I1 became G1. The references follow the moved cells, so the sum is still
    // 14.
    EXPECT_EQ(reader->GetFormula(), QStringLiteral("= C1 + G1"));
    EXPECT_DOUBLE_EQ(reader->AsFloat(), 14);
}

TEST_F(SheetCellsTest, DeletingRowsAndInsertingKeepReferences)
{
    for (std::int32_t r = 1; r <= 5; ++r)
        cells->AddCell(1, r)->SetFormula(QString::number(r * 10));
    TCell *reader = cells->AddCell(2, 1);
    reader->SetFormula(QStringLiteral("= A5 * 2"));
    EXPECT_DOUBLE_EQ(reader->AsFloat(), 100);
    // Row 5 loses two rows above it and becomes row 3. The reference goes from A5 to A3 and still
    // reads 50, so the result stays 100.
    cells->DeleteRows({2, 3});
    EXPECT_EQ(reader->GetFormula(), QStringLiteral("= A3 * 2"));
    EXPECT_DOUBLE_EQ(reader->AsFloat(), 100);
    // The new row pushes row 3 down to row 4, and A3 becomes A4.
    grid->InsertRow(2);
    EXPECT_EQ(reader->GetFormula(), QStringLiteral("= A4 * 2"));
    EXPECT_DOUBLE_EQ(reader->AsFloat(), 100);
    // Inserting at column 1 moves the reader itself from column 2 to column 3 as well as the cell
    // it reads, from A4 to B4.
    grid->InsertCol(1);
    EXPECT_EQ(cells->GetCell(3, 1), reader);
    EXPECT_EQ(reader->GetFormula(), QStringLiteral("= B4 * 2"));
    EXPECT_DOUBLE_EQ(reader->AsFloat(), 100);
}

TEST_F(SheetCellsTest, GrowingMovesAnEmptyCountCellAndKeepsDataCells)
{
    // The size is kept by an empty marked cell at the last corner. With 17 columns and 129 rows
    // that is index 16, 128.
    cells->SetColCount(17);
    cells->SetRowCount(129);
    EXPECT_EQ(cells->GetColCount(), 17);
    EXPECT_EQ(cells->GetRowCount(), 129);
    ASSERT_NE(cells->GetCell(16, 128), nullptr);
    EXPECT_TRUE(cells->GetCell(16, 128)->GetCountCell());
    EXPECT_EQ(cells->Matrix().PlacedCount(), 1); // sparse: nothing per index
    // The old mark is empty, so it doesn't stay behind as a stray cell: place 16, 128 is free
    // again and the mark stands at 17, 128.
    cells->SetColCount(18);
    EXPECT_EQ(cells->GetCell(16, 128), nullptr);
    ASSERT_NE(cells->GetCell(17, 128), nullptr);
    EXPECT_EQ(cells->GetColCount(), 18);

    // A cell the user filled at the old corner stays; the new mark is made beside it.
    TCellList *other = sheet(master, 2)->GetCellList();
    other->SetColCount(17);
    other->SetRowCount(129);
    other->GetCell(16, 128)->SetFormula(QStringLiteral("data"));
    other->SetColCount(18);
    ASSERT_NE(other->GetCell(16, 128), nullptr);
    EXPECT_EQ(other->GetCell(16, 128)->GetFormula(), QStringLiteral("data"));
    EXPECT_NE(other->GetCell(17, 128), nullptr);
    // A count above the limit is cut down without an error. The largest count is one more than the
    // largest index because index 0 counts too.
    cells->SetColCount(1'000'000);
    EXPECT_EQ(cells->GetColCount(), MaxCellIndex + 1);
}

TEST_F(SheetCellsTest, StoredCellsOutsideTheSheetAreRefused)
{
    TSheet *other = sheet(master, 2);
    TMemoryProxy &cellRows = proxy(TCell::StaticClassInfo());
    // The rows go straight into the stored table, past the checks of AddCell. Only column 2 is a
    // valid place; 70000 and -3 must be dropped while loading.
    for (int col : {2, 70000, -3})
        cellRows.AddRow({{QStringLiteral("Col"), col}, {QStringLiteral("Row"), 1}, {QStringLiteral("Formula"), QStringLiteral("5")},
                         {QStringLiteral("OwnerIDX"), other->GetOID()}});
    // The rows were added behind the list's back, so it must read again to see them.
    other->GetCellList()->Reload();
    TCellList *loaded = other->GetCellList();
    EXPECT_EQ(loaded->GetCount(), 1);
    ASSERT_NE(loaded->GetCell(2, 1), nullptr);
    // The highest column loaded is 2, which makes 3 columns; the refused row for 70000 doesn't
    // widen the sheet.
    EXPECT_EQ(loaded->GetColCount(), 3);
}

TEST_F(SheetCellsTest, LookIsPlainDataWithSymbolicWindowColours)
{
    TCell *c = cells->AddCell(1, 1);
    TCellGraphics *look = c->GetCellGraphics();
    EXPECT_EQ(look->GetBrush()->GetColor(), TCellGraphics::clWindow);
    EXPECT_EQ(look->GetFont()->GetColor(), TCellGraphics::clWindowText);
    EXPECT_TRUE(look->GetTransparent());
    EXPECT_FALSE(c->AnyData());
    // Storing the new cell first means that a higher call count further down can only come from
    // the change to its look.
    mappers.Update(nullptr);
    const int before = proxy(TCell::StaticClassInfo()).CallCount(QStringLiteral("Update"), c);
    // The line belongs to the look, yet changing it must report an update on the owning cell and
    // make that cell count as data.
    look->GetTopLine()->SetWidth(2);
    EXPECT_GT(proxy(TCell::StaticClassInfo()).CallCount(QStringLiteral("Update"), c), before);
    EXPECT_TRUE(c->AnyData());

    TCellGraphics copy;
    copy.Assign(*look);
    copy.GetFont()->SetName(QStringLiteral("Arial"));
    const QByteArray stream = WriteComponentStream(copy);
    TCellGraphics back;
    ReadComponentStream(stream, back);
    EXPECT_EQ(back.GetTopLine()->GetWidth(), 2);
    EXPECT_EQ(back.GetFont()->GetName(), QStringLiteral("Arial"));
    EXPECT_EQ(back.GetBrush()->GetColor(), TCellGraphics::clWindow);
    // The line width was the only change to this look, since the font name was set on the copy, so
    // clearing the lines leaves no data.
    c->ClearLines();
    EXPECT_FALSE(c->GetCellGraphics()->AnyData());
}

} // namespace
} // namespace kv::test
