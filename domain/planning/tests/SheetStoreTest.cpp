// A master sheet with its sheets and cells written to a customer database of SQLite through the
// cost-sheet table mappers and read back from the rows.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/planning/Sheets.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(SheetStore, AMasterSheetRoundTripsThroughASqliteFile)
{
    TMapperDatabase db;
    RegisterSheetLists();

    auto *master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
    master->SetUserID(QStringLiteral("Offer"));
    master->SetValueOffSet(6);
    // The store gives the master its object ID, which is the only thing used later to find it
    // again.
    db.List->Update(nullptr);
    ASSERT_GT(master->GetOID(), 0);
    const std::int32_t oid = master->GetOID();
    ASSERT_EQ(master->GetSheetList()->GetCount(), 1);
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    sheet->SetPrintTo(QPoint(4, 9));
    sheet->SetColCount(6);
    sheet->SetRowCount(11);
    sheet->SetColWidth(2, 120);
    TCellList *cells = sheet->GetCellList();
    cells->AddCell(2, 3)->SetFormula(QStringLiteral("1234.5"));
    TCell *masked = cells->AddCell(3, 3);
    masked->SetFormula(QStringLiteral("= B3 * 2"));
    masked->SetMask(QStringLiteral("N #,##0.00"));
    // After this the test reaches everything afresh through oid and doesn't use the earlier
    // pointers.
    db.Reload();

    // Creating an instance with a known ID stands for the stored object; the earlier call with ID
    // 0 made a new one.
    auto *back = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, oid));
    EXPECT_EQ(back->GetUserID(), QStringLiteral("Offer"));
    EXPECT_EQ(back->GetValueOffSet(), 6);
    ASSERT_EQ(back->GetSheetList()->GetCount(), 1);
    TSheet *sheetBack = back->GetSheetList()->GetItems(0);
    EXPECT_EQ(sheetBack->GetUserID(), QStringLiteral("1"));
    EXPECT_EQ(sheetBack->GetPrintTo(), QPoint(4, 9));
    EXPECT_EQ(sheetBack->GetColCount(), 6);
    EXPECT_EQ(sheetBack->GetRowCount(), 11);
    EXPECT_EQ(sheetBack->GetColWidth(2), 120);
    TCell *maskedBack = sheetBack->GetCellList()->GetCell(3, 3);
    ASSERT_NE(maskedBack, nullptr);
    EXPECT_EQ(maskedBack->GetMask(), QStringLiteral("N #,##0.00"));
    EXPECT_EQ(maskedBack->GetAlignment(), TAlignment::taRightJustify);
    // B3 holds 1234.5, so the formula gives 2469, and the mask adds the thousands comma and two
    // decimals. This also shows that the reference survived the round trip.
    EXPECT_EQ(maskedBack->AsString(), QStringLiteral("2,469.00"));
    // Six columns and eleven rows have their last corner at index 5, 10.
    ASSERT_NE(sheetBack->GetCellList()->GetCell(5, 10), nullptr); // the size mark, now an empty cell
    // The four are the two cells with formulas, the size mark and the header cell that keeps the
    // width of column 2.
    EXPECT_EQ(sheetBack->GetCellList()->GetCount(), 4);
}

} // namespace
} // namespace kv::test
