// The cost-sheet tables on customer and user databases of SQLite and of the server: which cells occupy rows, the look of
// a cell, lazily loaded cells, the sheets' print area and times, and the cost items.

#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/FieldRoundTrip.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/planning/Sheets.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/ComponentStream.h"

#include "domain/core/ProcessVariables.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Each test runs once per store flavour. It changes domain objects, writes them with
// db.List->Update(nullptr), checks the raw rows, then calls db.Reload() and reads the same data
// through new objects. Objects got from the store before a Reload are not used after it, so the
// tests copy the keys they need first and look the objects up again by key or place.
class CostSheetTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    // gtest constructs the fixture before it calls SetUp, so the store is made, the user database
    // verified and the sheet lists registered before SetUp decides whether to skip. When SetUp
    // skips, the test body does not run.
    CostSheetTablesTest()
    {
        db.VerifyUserDatabase();
        RegisterSheetLists();
    }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    // A stored master sheet with its first sheet.
    TSheet *sheet()
    {
        // Key 0 asks for a new object instead of one for a stored row. The Update below gives the
        // master sheet its key, which is read only after that. The second Update runs once the
        // sheet list has been used, so that the sheet is stored too and callers can compare
        // s->GetOID() with column values.
        auto *master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
        master->SetUserID(QStringLiteral("Offer"));
        db.List->Update(nullptr);
        masterOID = master->GetOID();
        EXPECT_EQ(master->GetSheetList()->GetCount(), 1); // a new master sheet gets its first sheet
        TSheet *s = master->GetSheetList()->GetItems(0);
        db.List->Update(nullptr);
        return s;
    }
    // Reads one value from a table of the user database by its key, while db.Value reads the
    // customer's tables. The column name is quoted because PostgreSQL would fold an unquoted IDX
    // to lower case.
    QVariant userValue(const QString &Table, const QString &Column, std::int32_t IDX)
    {
        return db.UserValue(Table, Column, QStringLiteral("\"IDX\" = ?"), {IDX});
    }

    // Declared before db because members are initialised in declaration order and the reference
    // binds to *store. Both are ready when the constructor body runs.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    std::int32_t masterOID = 0;
};

// Follows a cell through its three states: without data and without a row, with a formula and a
// row, and emptied again with the row deleted.
TEST_P(CostSheetTablesTest, OnlyCellsWithDataOccupyRows)
{
    TSheet *s = sheet();
    // The counts are compared with this starting value rather than with 0, so the test does not
    // depend on whether a new sheet brings cell rows of its own.
    const int before = db.Count("Cell");
    TCell *empty = s->GetCellList()->AddCell(2, 2);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Cell"), before); // never written
    // Key 0 marks a cell without a row. Update passes over the empty cell and does not give it a
    // key.
    EXPECT_EQ(empty->GetOID(), 0);

    // AddCell takes the column first and the row second: AddCell(3, 4) must be stored as Col 3 and
    // Row 4. Different numbers are used so that swapped columns would be noticed.
    TCell *cell = s->GetCellList()->AddCell(3, 4);
    cell->SetFormula(QStringLiteral("12"));
    db.List->Update(nullptr);
    const std::int32_t oid = cell->GetOID();
    ASSERT_GT(oid, 0);
    EXPECT_EQ(db.Value("Cell", "Row", "\"IDX\" = ?", {oid}).toInt(), 4);
    EXPECT_EQ(db.Value("Cell", "Col", "\"IDX\" = ?", {oid}).toInt(), 3);
    EXPECT_EQ(db.Value("Cell", "SheetIDX", "\"IDX\" = ?", {oid}).toInt(), s->GetOID());

    // The formula was the cell's only data, so clearing it makes the next Update delete the row.
    // The object lives on with key 0, the same state as the cell that was never written.
    cell->SetFormula(QString());
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Cell", "\"IDX\" = ?", {oid}), 0);
    EXPECT_EQ(cell->GetOID(), 0);
}

// Writes a cell with a look and a sheet with a print area, checks the sheet's columns as stored,
// then reads both back through new objects after a Reload.
TEST_P(CostSheetTablesTest, ALookComesBackAndALazyCellKnowsItsPlace)
{
    TSheet *s = sheet();
    const std::int32_t sheetOID = s->GetOID();
    s->SetPrintFrom(QPoint(2, 3));
    s->SetPrintTo(QPoint(10, 40));
    TCell *cell = s->GetCellList()->AddCell(5, 6);
    // The look is edited in place through this reference. The cell has to notice the changes
    // itself, since nothing below hands the look back to it.
    TCellGraphics &look = *cell->GetCellGraphics();
    look.GetBottomLine()->SetWidth(2);
    look.GetBottomLine()->SetColor(0x0000FF);
    look.GetFont()->SetStyle(5);
    look.GetBrush()->SetColor(0x00FFFF);
    look.SetTransparent(false);
    cell->SetMask(QStringLiteral("S"));
    db.List->Update(nullptr);
    const std::int32_t cellOID = cell->GetOID();
    // No formula was set, so the look and the mask alone must be enough for the cell to get a row.
    ASSERT_GT(cellOID, 0);
    // The server stores the times as timestamps: they are compared as the sheet read them back.
    const double created = s->GetCreateDateTime(), changed = s->GetChangeDateTime();
    // Rules out that the comparison after the Reload passes merely because both times are 0.
    ASSERT_GT(created, 0);
    for (const char *column : {"CreateDateTime", "ChangeDateTime"})
        EXPECT_FALSE(db.Value("Sheet", column, "\"IDX\" = ?", {sheetOID}).toString().isEmpty()) << column;
    // The expected number follows from the column's name: the ending picks X or Y, and "From"
    // picks the first or the last point. PrintFromX gives 2, PrintFromY 3, PrintToX 10 and
    // PrintToY 40.
    for (const char *column : {"PrintFromX", "PrintFromY", "PrintToX", "PrintToY"})
        EXPECT_EQ(db.Value("Sheet", column, "\"IDX\" = ?", {sheetOID}).toInt(),
                  QByteArray(column).endsWith("X") ? (QByteArray(column).contains("From") ? 2 : 10)
                                                   : (QByteArray(column).contains("From") ? 3 : 40));
    db.Reload();

    // The cells of a sheet come from list rows: each knows its place before it is read in full.
    auto *back = static_cast<TSheet *>(db.MapperOf(TSheet::StaticClassInfo()).CreateInstance(sheetOID));
    EXPECT_EQ(back->GetPrintFrom(), QPoint(2, 3));
    EXPECT_EQ(back->GetPrintTo(), QPoint(10, 40));
    // The times are doubles that pass through a timestamp column on the server, so the last digits
    // may differ. They have to agree within 1e-9, not exactly.
    EXPECT_NEAR(back->GetCreateDateTime(), created, 1e-9);
    EXPECT_NEAR(back->GetChangeDateTime(), changed, 1e-9);
    // GetCell takes column and row in the same order as AddCell. ASSERT_NE leaves the test when no
    // cell is found there, so the pointer is not used when it is null.
    TCell *lazy = back->GetCellList()->GetCell(5, 6);
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->GetOID(), cellOID);
    const TCellGraphics &lookBack = *lazy->GetCellGraphics();
    EXPECT_EQ(lazy->GetMask(), "S");
    EXPECT_EQ(lookBack.GetBottomLine()->GetWidth(), 2);
    EXPECT_EQ(lookBack.GetBottomLine()->GetColor(), 0x0000FF);
    EXPECT_EQ(lookBack.GetFont()->GetStyle(), 5);
    EXPECT_EQ(lookBack.GetBrush()->GetColor(), 0x00FFFF);
    EXPECT_FALSE(lookBack.GetTransparent());
}

// Plays the part of a list load by hand: the row's values are put into the mapper's attributes and
// copied into a cell by InitValues, without a query.
TEST_P(CostSheetTablesTest, ACellMadeFromAListRowKnowsItsPlaceUnread)
{
    TProxyObject &cells = db.MapperOf(TCell::StaticClassInfo());
    // The attributes belong to the mapper and not to one cell, so values of an earlier row could
    // still be in them. They are cleared before Row and Col are set.
    cells.Attributes().ClearValues();
    cells.Attributes().AttByName(QStringLiteral("Row"))->SetAsInteger(6);
    cells.Attributes().AttByName(QStringLiteral("Col"))->SetAsInteger(5);
    // The test stores no cell, so key 77 has no row behind it. A cell that tried to read itself
    // could not find its place in the table.
    auto *cell = static_cast<TCell *>(cells.CreateInstance(77));
    cell->BeginInit();
    cells.InitValues(cell);
    cell->EndInit();
    // No row may be read now: the place must come from the list row alone.
    dbDoNotInitList = true;
    // The flag is global and would stay set for the tests that follow in this process. The guard
    // resets it however the test is left, also by an exception.
    const auto restore = OnScopeExit([] { dbDoNotInitList = false; });
    EXPECT_EQ(cell->GetRow(), 6);
    EXPECT_EQ(cell->GetCol(), 5);
}

// Puts two unusable streams into a stored cell, one after the other, and expects an exception from
// reading the cell each time.
TEST_P(CostSheetTablesTest, ADamagedLookRaisesAndNoOtherClassIsMade)
{
    TSheet *s = sheet();
    TCell *cell = s->GetCellList()->AddCell(1, 1);
    // The formula gives the cell data, without which it would get no row to damage.
    cell->SetFormula(QStringLiteral("1"));
    db.List->Update(nullptr);
    const std::int32_t oid = cell->GetOID();
    db.Reload();
    // A stream naming a class other than the look, and one cut short.
    TOwned<TSheet> foreign = MakeOwned<TSheet>();
    // The first stream is complete but describes a TSheet. The second stops right after the class
    // name: its length byte 0x0d is 13, the number of letters in TCellGraphics, and no properties
    // follow.
    const QByteArray streams[] = {WriteComponentStream(*foreign), QByteArrayLiteral("TPF0\x0dTCellGraphics")};
    for (const QByteArray &stream : streams) {
        // The look is kept in the Font column. Plain SQL is used because the mapper would only
        // write a look of the right class.
        db.Execute("UPDATE \"Cell\" SET \"Font\" = ? WHERE \"IDX\" = ?", {stream, oid});
        // CreateInstance stands outside EXPECT_THROW: it makes the cell without reading the row.
        // The first access to a value reads the whole row, so even GetFormula, which does not need
        // the look, raises.
        auto *back = static_cast<TCell *>(db.MapperOf(TCell::StaticClassInfo()).CreateInstance(oid));
        EXPECT_THROW(back->GetFormula(), Exception);
        // Drops the cell whose reading failed, so that the next stream is read by a new object.
        db.Reload();
    }
    // The sheet served only to supply a stream. It is marked as not persistent before its owner
    // destroys it at the end of the test.
    foreign->SetPersistent(false);
}

// Stores one object of each of four kinds with a single Update and finds every row in the user
// database. The customer's MasterSheet table must stay empty although a system master sheet was
// made.
TEST_P(CostSheetTablesTest, CostItemsAndTemplatesLiveInTheUserDatabase)
{
    auto *field = static_cast<TResultField *>(TBaseObject::CreateInstance(TResultField::StaticClassInfo(), nullptr, 0));
    field->SetUserID(QStringLiteral("SUM"));
    auto *salary = static_cast<TSalary *>(TBaseObject::CreateInstance(TSalary::StaticClassInfo(), nullptr, 0));
    salary->SetUserID(QStringLiteral("S1"));
    salary->SetText(QStringLiteral("Cleaner"));
    salary->SetPeriod(TPeriodType::ptPeriod2);
    salary->SetCost(21.75);
    auto *variable = static_cast<TVariable *>(TBaseObject::CreateInstance(TVariable::StaticClassInfo(), nullptr, 0));
    variable->SetUserID(QStringLiteral("V1"));
    variable->SetText(QStringLiteral("Margin"));
    variable->SetFormula(QStringLiteral("= 3"));
    auto *system = static_cast<TMasterSystemSheet *>(
        TBaseObject::CreateInstance(TMasterSystemSheet::StaticClassInfo(), nullptr, 0));
    system->SetUserID(QStringLiteral("Std"));
    system->SetAutoCreate(true);
    db.List->Update(nullptr);
    EXPECT_EQ(userValue("ResultField", "ID", field->GetOID()).toString(), "SUM");
    EXPECT_EQ(userValue("Salary", "Period", salary->GetOID()).toInt(), int(TPeriodType::ptPeriod2));
    EXPECT_DOUBLE_EQ(userValue("Salary", "Cost", salary->GetOID()).toDouble(), 21.75);
    // No result field was assigned to the variable. The check accepts an empty text as well as
    // NULL, because toString() gives an empty string for both.
    EXPECT_EQ(userValue("Variable", "ResultField", variable->GetOID()).toString(), "");
    EXPECT_EQ(userValue("SystemMasterSheet", "AutoCreate", system->GetOID()).toInt(), 1);
    EXPECT_EQ(db.Count("MasterSheet"), 0);
    // The materials mapper keeps the base user-ID name, which is no column of its table.
    EXPECT_EQ(db.MapperOf(TMaterial::StaticClassInfo()).LoadOID(QStringLiteral("X"), nullptr, nullptr), 0);
    const std::int32_t variableOID = variable->GetOID();
    db.Reload();

    // The lists are asked for again after the Reload, so the items counted here come from the
    // table and not from the objects made above.
    TBaseList &variables = *TPDList::GetInstance()->GetVariableList();
    ASSERT_EQ(variables.GetCount(), 1);
    auto *back = static_cast<TVariable *>(variables.GetItemByID(variableOID, true));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetFormula(), "= 3");
    // A variable without a result field still hands out an object, one with an empty user ID, and
    // not nullptr.
    ASSERT_NE(back->GetResultField(), nullptr);
    EXPECT_EQ(back->GetResultField()->GetUserID(), "");
    EXPECT_EQ(TPDList::GetInstance()->GetMasterSystemSheetList()->GetCount(), 1);
}

// Covers the cell's plain columns through the shared round-trip helper, and its place separately.
TEST_P(CostSheetTablesTest, EveryColumnOfACellComesBack)
{
    TCell *cell = sheet()->GetCellList()->AddCell(5, 6); // column 5, row 6
    // Each entry names the property, its column, the value to set and, for most of them, the text
    // that value has when read from the table. The alignment is set as a number, so taCenter is
    // expected as 2.
    ExpectFieldsRoundTrip(db, cell, QStringLiteral("Cell"),
                          {{"Formula", "Formula", QStringLiteral("= 1 + 2"), QStringLiteral("= 1 + 2")},
                           {"Comment", "Comment", QStringLiteral("Total"), QStringLiteral("Total")},
                           {"Height", "Height", 21, QStringLiteral("21")},
                           {"Width", "Width", 80, QStringLiteral("80")},
                           // A numeric mask right-justifies the cell: the alignment after it.
                           {"Mask", "Mask", QStringLiteral("0.00"), QStringLiteral("0.00")},
                           {"Alignment", "Alignment", int(TAlignment::taCenter), QStringLiteral("2")},
                           {"Locked", "Locked", true}});
    // The place is given by AddCell and has no entry in the list above, so it is checked here. The
    // row is found by its formula, which no other cell of this test has.
    EXPECT_EQ(db.Value("Cell", "Row", "\"Formula\" = ?", {"= 1 + 2"}).toInt(), 6);
    EXPECT_EQ(db.Value("Cell", "Col", "\"Formula\" = ?", {"= 1 + 2"}).toInt(), 5);
}

// Fills the columns of materials, salaries, variables and result fields, checks a sample of them
// in the tables, and compares the objects read back through the global lists.
TEST_P(CostSheetTablesTest, CostItemsComeBackWithEveryColumn)
{
    // Sets the fields the cost classes share. Class decides which object is really made, so the
    // static_cast at each call must name the same type as the class info passed in. Result fields
    // are made without it, as their table has no Cost column.
    auto make = [](const TClassInfo &Class, const char *ID) {
        auto *c = static_cast<TCost *>(TBaseObject::CreateInstance(Class, nullptr, 0));
        c->SetUserID(QLatin1String(ID));
        c->SetText(QStringLiteral("Name of ") + QLatin1String(ID));
        c->SetComment(QStringLiteral("Comment of ") + QLatin1String(ID));
        c->SetCost(12.5);
        return c;
    };
    auto *material = static_cast<TMaterial *>(make(TMaterial::StaticClassInfo(), "M1"));
    material->SetUnitType(QStringLiteral("l"));
    auto *salary = static_cast<TSalary *>(make(TSalary::StaticClassInfo(), "S1"));
    salary->SetPeriod(TPeriodType::ptPeriod3);
    salary->SetVariable(true);
    auto *variable = static_cast<TVariable *>(make(TVariable::StaticClassInfo(), "V1"));
    variable->SetFormula(QStringLiteral("= 2 * 3"));
    variable->SetPercentCost(true);
    auto *field = static_cast<TResultField *>(TBaseObject::CreateInstance(TResultField::StaticClassInfo(), nullptr, 0));
    field->SetUserID(QStringLiteral("SUM"));
    field->SetText(QStringLiteral("Sum"));
    field->SetComment(QStringLiteral("All"));
    db.List->Update(nullptr);
    // The keys exist only after the Update, and are copied because the objects are looked up by
    // them after the Reload.
    const std::int32_t m = material->GetOID(), s = salary->GetOID(), v = variable->GetOID(), f = field->GetOID();
    // The property is called Text, but its column is Name.
    EXPECT_EQ(userValue("Materials", "Name", m).toString(), "Name of M1");
    EXPECT_EQ(userValue("Salary", "Variable", s).toInt(), 1);
    EXPECT_EQ(userValue("Variable", "PercentCost", v).toInt(), 1);
    EXPECT_EQ(userValue("ResultField", "Comment", f).toString(), "All");
    // The exchange line carries the row's key as its first item.
    for (const auto &[obj, oid] : {std::pair<TBaseObject *, std::int32_t>{material, m}, {salary, s}, {variable, v}, {field, f}})
        EXPECT_TRUE(db.MapperOf(*obj->ClassType()).ExportObject(obj).contains(QStringLiteral(",\"0:%1\"").arg(oid)))
            << obj->ClassName().toStdString();
    db.Reload();

    TPDList &facade = *TPDList::GetInstance();
    // Each list reads its whole table at its first count.
    for (TBaseList *list : {facade.GetMaterialList(), facade.GetSalaryList(), facade.GetVariableList(), facade.GetResultFieldList()})
        ASSERT_EQ(list->GetCount(), 1) << list->ClassName().toStdString();
    auto *c = static_cast<TCost *>(facade.GetMaterialList()->GetItemByID(m, true));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetUserID(), "M1");
    EXPECT_EQ(c->GetText(), "Name of M1");
    EXPECT_EQ(c->GetComment(), "Comment of M1");
    // 12.5 has an exact binary form, so neither flavour has a reason to round it.
    EXPECT_DOUBLE_EQ(c->GetCost(), 12.5);
    EXPECT_EQ(static_cast<TMaterial *>(c)->GetUnitType(), "l");
    auto *sBack = static_cast<TSalary *>(facade.GetSalaryList()->GetItemByID(s, true));
    ASSERT_NE(sBack, nullptr);
    EXPECT_EQ(sBack->GetUserID(), "S1");
    EXPECT_EQ(sBack->GetPeriod(), TPeriodType::ptPeriod3);
    EXPECT_TRUE(sBack->GetVariable());
    EXPECT_DOUBLE_EQ(sBack->GetCost(), 12.5);
    auto *vBack = static_cast<TVariable *>(facade.GetVariableList()->GetItemByID(v, true));
    ASSERT_NE(vBack, nullptr);
    EXPECT_EQ(vBack->GetText(), "Name of V1");
    EXPECT_EQ(vBack->GetFormula(), "= 2 * 3");
    EXPECT_TRUE(vBack->GetPercentCost());
    auto *fBack = static_cast<TResultField *>(facade.GetResultFieldList()->GetItemByID(f, true));
    ASSERT_NE(fBack, nullptr);
    EXPECT_EQ(fBack->GetUserID(), "SUM");
    EXPECT_EQ(fBack->GetText(), "Sum");
    EXPECT_EQ(fBack->GetComment(), "All");
}

// Pins down the table, the database and the column order of the eleven sheet and cost classes. A
// column that is added, removed or moved in a mapper has to be changed here too.
TEST_P(CostSheetTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    // The flag is true for tables of the user database. Sheets and cells have the same columns as
    // their system twins and differ in table and database, while the master sheets also differ in
    // the last column: Owner for a customer's, AutoCreate for a system one.
    ExpectDeclarations(db, {
        {&TMasterSheet::StaticClassInfo(), "MasterSheet", false, {"IDX", "UserID", "Text", "UseUserID", "UseName", "UseAmount", "UseResult", "ValueOffSet", "UserIDOffSet", "NameOffSet", "AmountOffSet", "ResultOffSet", "Owner"}},
        {&TMasterSystemSheet::StaticClassInfo(), "SystemMasterSheet", true, {"IDX", "UserID", "Text", "UseUserID", "UseName", "UseAmount", "UseResult", "ValueOffSet", "UserIDOffSet", "NameOffSet", "AmountOffSet", "ResultOffSet", "AutoCreate"}},
        {&TSheet::StaticClassInfo(), "Sheet", false, {"IDX", "ID", "Name", "Comment", "PrintFromX", "PrintFromY", "PrintToX", "PrintToY", "CreateDateTime", "ChangeDateTime", "MasterSheetIDX"}},
        {&TSystemSheet::StaticClassInfo(), "SystemSheet", true, {"IDX", "ID", "Name", "Comment", "PrintFromX", "PrintFromY", "PrintToX", "PrintToY", "CreateDateTime", "ChangeDateTime", "MasterSheetIDX"}},
        {&TCell::StaticClassInfo(), "Cell", false, {"IDX", "Formula", "Row", "Col", "Comment", "Height", "Width", "SheetIDX", "Font", "Alignment", "Mask", "ResultField", "Locked"}},
        {&TSystemCell::StaticClassInfo(), "SystemCell", true, {"IDX", "Formula", "Row", "Col", "Comment", "Height", "Width", "SheetIDX", "Font", "Alignment", "Mask", "ResultField", "Locked"}},
        {&TResultField::StaticClassInfo(), "ResultField", true, {"IDX", "ID", "Name", "Comment"}},
        {&TMaterial::StaticClassInfo(), "Materials", true, {"IDX", "ID", "Name", "UnitType", "Cost", "Comment"}},
        {&TInvestment::StaticClassInfo(), "Investment", true, {"IDX", "ID", "Name", "UnitType", "Cost", "Comment"}},
        {&TSalary::StaticClassInfo(), "Salary", true, {"IDX", "ID", "Name", "Period", "Variable", "Cost", "Comment"}},
        {&TVariable::StaticClassInfo(), "Variable", true,
         {"IDX", "ID", "Name", "Formula", "ResultField", "Cost", "Comment", "PercentCost"}},
    });
}

// Runs every test of the fixture against both stores. StoreFlavourName supplies the part of the
// test name that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(Flavours, CostSheetTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
