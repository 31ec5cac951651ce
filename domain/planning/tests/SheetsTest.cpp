// Sheets and master sheets: header cells for widths and heights, the automatic first sheet, the
// copies of master system sheets a new customer gets, washing empty cells, cost-item texts.

#include "domain/planning/tests/SheetFixture.h"

namespace kv::test {
namespace {

using LT = TLevelType;

class SheetsTest : public SheetTest {};

TEST_F(SheetsTest, RowHeightsAndColumnWidthsLiveOnHeaderCells)
{
    TSheet *grid = sheet(masterSheet());
    TCellList *cells = grid->GetCellList();
    // 16 is the default height, so there is nothing to keep and no header cell is made. A height
    // of 20 differs and creates one in column 0 of that row.
    grid->SetRowHeight(5, 16);
    EXPECT_EQ(cells->GetCell(0, 5), nullptr);
    grid->SetRowHeight(5, 20);
    ASSERT_NE(cells->GetCell(0, 5), nullptr);
    EXPECT_EQ(grid->GetRowHeight(5), 20);
    // Going back to the default must take effect even though a header cell now exists; setting it
    // must not be skipped as it was at first.
    grid->SetRowHeight(5, 16);
    EXPECT_EQ(grid->GetRowHeight(5), 16);
    EXPECT_EQ(grid->GetColWidth(3), 64);
    grid->SetColWidth(3, 100);
    grid->SetColWidth(2, 50);
    EXPECT_EQ(grid->GetColWidth(3), 100);
    TCell *c = cells->AddCell(4, 3);
    // The left edge adds up the columns before column 4: 64 for column 1 by default, 50 for column
    // 2 and 100 for column 3, which is 214. Header column 0 adds nothing. The top is rows 1 and 2
    // at 16 each, so 32.
    EXPECT_EQ(c->GetLeft(), 64 + 50 + 100);
    EXPECT_EQ(c->GetTop(), 32);
}

TEST_F(SheetsTest, PrintPointsAndTheAutomaticFirstSheet)
{
    // The handler must be in place before the master sheet is made, because the automatic sheet
    // gets its translated text when it is created.
    TPDList::GetInstance()->SetTranslateTextEvent([](const QString &Text) { return QStringLiteral("Blatt:") + Text; });
    TMasterSheet *master = masterSheet();
    ASSERT_EQ(master->GetSheetList()->GetCount(), 1);
    TSheet *first = master->GetSheetList()->GetItems(0);
    EXPECT_EQ(first->GetUserID(), QStringLiteral("1"));
    EXPECT_EQ(first->GetText(), QStringLiteral("Blatt:Sheet"));
    first->SetPrintFrom(QPoint(1, 1));
    // A second start point replaces the first, and the end point stays at 0, 0, so neither setter
    // fills in the other.
    first->SetPrintFrom(QPoint(1, 5));
    EXPECT_EQ(first->GetPrintFrom(), QPoint(1, 5));
    EXPECT_EQ(first->GetPrintTo(), QPoint(0, 0));
    // A new master sheet that was never stored shows no sheet.
    TMasterSheet *fresh = make<TMasterSheet>();
    EXPECT_EQ(fresh->GetSheetList()->GetCount(), 0);
    fresh->Free();
}

TEST_F(SheetsTest, ANewCustomerCopiesTheAutoCreateSystemSheetsWithTheirCells)
{
    TPDList &facade = *TPDList::GetInstance();
    TBaseList *systems = facade.GetMasterSystemSheetList();
    // Only S1 is marked for automatic creation. S2 is there to show that an unmarked system sheet
    // isn't copied.
    auto *templ = static_cast<TMasterSystemSheet *>(systems->Add());
    templ->SetUserID(QStringLiteral("S1"));
    templ->SetAutoCreate(true);
    templ->SetValueOffSet(7);
    auto *other = static_cast<TMasterSystemSheet *>(systems->Add());
    other->SetUserID(QStringLiteral("S2"));
    // The system sheets must be stored before sheet() asks for their first sheet, since a master
    // that was never stored has none.
    mappers.Update(nullptr);
    // B2 is column 2, row 2. The formula gives 25, which the mask shows as 25.0 in the copy.
    cell(sheet(templ, 1), QStringLiteral("B2"), QStringLiteral("= 5 * 5"), QStringLiteral("N 0.0"));
    cell(sheet(templ, 2), QStringLiteral("A1"), QStringLiteral("7"));
    sheet(templ, 2)->SetColWidth(1, 90);
    cell(sheet(other, 1), QStringLiteral("A1"), QStringLiteral("8"));

    auto *deflt = static_cast<TCustomer *>(facade.GetDefaultCustomer());
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    mappers.Update(nullptr);
    customer->GetSheetList()->SetLoaded(true);
    // This assignment is the step that makes the copies. The update after it stores them, which
    // the checks of object IDs and rows at the end rely on.
    customer->AssignCustomer(deflt);
    mappers.Update(nullptr);

    TMasterSheetList *copies = customer->GetSheetList();
    ASSERT_EQ(copies->GetCount(), 1);
    TMasterSheet *copy = copies->GetItems(0);
    EXPECT_EQ(copy->GetUserID(), QStringLiteral("S1"));
    EXPECT_EQ(copy->GetValueOffSet(), 7);
    ASSERT_EQ(copy->GetSheetList()->GetCount(), 2);
    TSheet *one = static_cast<TSheet *>(copy->GetSheetList()->GetItemByID(QStringLiteral("1")));
    TSheet *two = static_cast<TSheet *>(copy->GetSheetList()->GetItemByID(QStringLiteral("2")));
    ASSERT_TRUE(one && two);
    // The copied sheet must be exactly of this class, not of one derived from it; the same is
    // asked of its cells below.
    EXPECT_EQ(one->ClassType(), &TSheet::StaticClassInfo());
    TCell *b2 = one->GetCellList()->GetCell(2, 2);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->ClassType(), &TCell::StaticClassInfo());
    EXPECT_EQ(b2->GetMask(), QStringLiteral("N 0.0"));
    EXPECT_EQ(b2->AsString(), QStringLiteral("25.0"));
    EXPECT_EQ(two->GetCellList()->GetCell(1, 1)->GetFormula(), QStringLiteral("7"));
    EXPECT_EQ(two->GetColWidth(1), 90);
    EXPECT_EQ(b2->GetCustomer(), customer);
    // The copies are stored: their rows name the copied sheet as owner.
    EXPECT_GT(b2->GetOID(), 0);
    // The stored row is read directly, so a copy that is right in memory but saved under the
    // template's sheet would fail here.
    EXPECT_EQ(proxy(TCell::StaticClassInfo()).Rows().value(b2->GetOID()).value(QStringLiteral("OwnerIDX")).toInt(),
              one->GetOID());
}

TEST_F(SheetsTest, WashingKeepsCommentsAndDropsLookOnlyCells)
{
    TMasterSheet *master = masterSheet();
    TSheet *grid = sheet(master);
    TCellList *cells = grid->GetCellList();
    // The four cells hold a comment, only a brush colour, a formula and nothing, in that order.
    // Washing may keep just the first and the third.
    cells->AddCell(1, 1)->SetComment(QStringLiteral("note"));
    cells->AddCell(1, 2)->GetCellGraphics()->GetBrush()->SetColor(0xFF);
    cells->AddCell(1, 3)->SetFormula(QStringLiteral("1"));
    cells->AddCell(1, 4);
    master->WashSheetCells();
    EXPECT_NE(cells->GetCell(1, 1), nullptr);
    EXPECT_EQ(cells->GetCell(1, 2), nullptr);
    EXPECT_NE(cells->GetCell(1, 3), nullptr);
    EXPECT_EQ(cells->GetCell(1, 4), nullptr);
    EXPECT_EQ(cells->GetCount(), 2);
}

TEST_F(SheetsTest, CostItemsWriteTheirReferenceTexts)
{
    TPDList &facade = *TPDList::GetInstance();
    auto *salary = costItem<TSalary>(facade.GetSalaryList(), QStringLiteral("7"), 30);
    salary->SetText(QStringLiteral("Cleaner"));
    // The text is built from a letter for the kind, the user ID and, when there is one, the text
    // after a comma. The variable below has no text, so it ends after its ID.
    EXPECT_EQ(salary->GetCostText(), QStringLiteral("[S 7, Cleaner]"));
    auto *variable = costItem<TVariable>(facade.GetVariableList(), QStringLiteral("V"), 2);
    EXPECT_EQ(variable->GetCostText(), QStringLiteral("[F V]"));
    variable->SetFormula(QStringLiteral("= [F V] * 2"));
    // The formula contains the variable's own reference text, [F V], which is what makes it refer
    // to itself.
    EXPECT_TRUE(variable->SelfReference());
    // Column 4 and row 7 are the cell name D7, which takes the place of the variable's reference
    // to itself.
    EXPECT_EQ(variable->ReplaceReference(4, 7), QStringLiteral("= D7 * 2"));
    auto *field = static_cast<TResultField *>(facade.GetResultFieldList()->Add());
    field->SetUserID(QStringLiteral("f"));
    mappers.Update(nullptr);
    variable->SetResultField(field);
    // Deleting the field must also clear the variable's link to it, or the variable would be left
    // pointing at a deleted object.
    field->Delete();
    EXPECT_EQ(variable->GetResultField(), nullptr);
}

// A copy takes the cost, the kind's own columns and the reference to a result field.
TEST_F(SheetsTest, ACostItemsCopyTakesItsKindsColumns)
{
    TPDList &facade = *TPDList::GetInstance();
    auto *from = costItem<TSalary>(facade.GetSalaryList(), QStringLiteral("1"), 30);
    from->SetText(QStringLiteral("Cleaner"));
    from->SetPeriod(TPeriodType::ptPeriod2);
    from->SetVariable(true);
    // The target belongs to no list; the owning pointer frees it at the end of the test.
    TOwned<TSalary> to = MakeOwned<TSalary>();
    to->Assign(from);
    EXPECT_DOUBLE_EQ(to->GetCost(), 30);
    EXPECT_EQ(to->GetPeriod(), TPeriodType::ptPeriod2);
    EXPECT_TRUE(to->GetVariable());
    EXPECT_EQ(to->GetText(), QStringLiteral("Cleaner"));

    auto *field = static_cast<TResultField *>(facade.GetResultFieldList()->Add());
    field->SetUserID(QStringLiteral("f"));
    auto *formula = costItem<TVariable>(facade.GetVariableList(), QStringLiteral("V"), 2);
    formula->SetFormula(QStringLiteral("= 3 * 2"));
    formula->SetPercentCost(true);
    formula->SetResultField(field);
    TOwned<TVariable> copy = MakeOwned<TVariable>();
    copy->Assign(formula);
    EXPECT_EQ(copy->GetFormula(), QStringLiteral("= 3 * 2"));
    EXPECT_TRUE(copy->GetPercentCost());
    // The copy refers to the same field object and doesn't get one of its own.
    EXPECT_EQ(copy->GetResultField(), field);
    // The cost is copied as a value. It stays 2 although the formula would give 6, so assigning
    // doesn't calculate.
    EXPECT_DOUBLE_EQ(copy->GetCost(), 2);
}

} // namespace
} // namespace kv::test
