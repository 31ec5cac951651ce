// The cost-sheet editor offscreen on master sheets of a SQLite customer database, driven by clicks and
// keys on its visible widgets and read back from the grid, the status bar and the stored rows: typing
// into empty cells, formatting a selection, copying between sheets, sheet IDs and deleting sheets,
// the period box of a template, the result-field mark and a read-only user; the width, height, font
// and result-field functions, the colour panel, font sizes and row heights, the formula line and
// the export dialog's folder.

#include "app/sheets/FrmSheet.h"

#include "app/sheets/CalcGrid.h"
#include "app/sheets/SheetItemLists.h"
#include "app/shell/bases/FrameStdList.h"
#include "platform/registry/Registry.h"
#include "app/sheets/SheetTexts.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {
namespace {

using namespace kv::sheets;

// Drives a real editor window over a temporary database, with the four outside contacts (prompt,
// clipboard, input question, user rights) replaced by test doubles. A test builds its sheets
// through systemSheet(), changes rights if it needs to, calls open(), and then acts through
// clicks, keys and menu commands. The helpers from grid() to command() work on the open editor, so
// they need open() first.
class FormSheet : public testing::Test {
protected:
    void SetUp() override
    {
        // The lists are registered on the database that the member db has already set up, and
        // before the rights and the editor, which work on top of them.
        RegisterSheetLists();
        RegisterUserList();
        // Level 9 is the starting point for the tests; the read-only test lowers it to 1 before it
        // opens its editor.
        rights.emplace(9);
        SetPromptPort(&prompt);
        SetClipboardPort(&clipboard);
        SetInputQueryPort(&queries);
        // Questions raised by a command are answered with OK, so a test does not stop at a message
        // box.
        prompt.DefaultResult = TModalResult::mrOk;
    }
    void TearDown() override
    {
        // A test that works on the sheets without a window leaves no picture.
        if (editor) {
            editor->grab().save(QDir::current().filePath(QStringLiteral("formsheet-%1.png")
                                                             .arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()))));
            // The window goes while the ports and rights are still in place, because closing it
            // may still use them.
            editor.reset();
        }
        // The ports point at members of this fixture, so they are taken back before those members
        // are destroyed.
        SetClipboardPort(nullptr);
        SetInputQueryPort(nullptr);
        SetPromptPort(nullptr);
        rights.reset();
    }
    // A stored master system sheet with Sheets sheets of IDs from Ids.
    TMasterSystemSheet *systemSheet(const QStringList &Ids = {QStringLiteral("1")})
    {
        // With the IDs 5 and 7 the sheet made by the list itself becomes "5", keeping its own
        // text, and one more is added as "7" with the text "Sheet 7".
        auto *master = static_cast<TMasterSystemSheet *>(TPDList::GetInstance()->GetMasterSystemSheetList()->Add());
        master->SetUserID(QStringLiteral("TPL"));
        master->SetText(QStringLiteral("Template"));
        TSheetList &sheets = *master->GetSheetList();
        sheets.GetCount(); // makes sheet "1"
        // value(0) gives an empty ID for an empty list instead of reading past its end.
        sheets.GetItems(0)->SetUserID(Ids.value(0));
        for (int i = 1; i < Ids.size(); ++i) {
            auto *s = static_cast<TSheet *>(sheets.Add());
            s->SetUserID(Ids[i]);
            s->SetText(QStringLiteral("Sheet ") + Ids[i]);
        }
        for (int i = 0; i < sheets.GetCount(); ++i) {
            // Every sheet gets the same small size, so what the tests click lies in a known range;
            // the narrow-sheet test overrides the column count afterwards.
            sheets.GetItems(i)->SetColCount(12);
            sheets.GetItems(i)->SetRowCount(30);
        }
        // Writes the new objects to the database, so that storedCells() counts from a settled
        // state.
        db.List->Update(nullptr);
        return master;
    }
    // Returns void because the ASSERT inside needs it. A failed ASSERT leaves only this helper and
    // not the calling test.
    void open(TMasterCustomSheet *Master)
    {
        editor.emplace();
        editor->resize(1000, 640);
        editor->SetMasterSheet(Master);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*editor));
        editor->activateWindow();
        // typeText() sends its keys to whatever has the focus, so the grid has to hold it before
        // the first key.
        editor->cgSheet->setFocus();
    }
    TCalcGrid &grid() { return *editor->cgSheet; }
    void click(int Col, int Row, Qt::KeyboardModifiers Modifiers = {})
    {
        // CellRect is in viewport coordinates, which is why the click goes to the viewport and not
        // to the grid itself. Column 0 and row 0 are the titles.
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Modifiers, grid().CellRect(Col, Row).center());
    }
    // The focus is looked up again for each character: the first one typed on the grid opens the
    // cell editor, and the rest have to go there. Only Latin-1 characters can be sent this way.
    static void typeText(const QString &Text)
    {
        for (QChar c : Text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Goes straight to the grid wherever the focus is, for shortcuts such as copy and paste.
    void keyToGrid(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) { QTest::keyClick(&grid(), Key, Modifiers); }
    // A menu command as a person picks it from the menu tool bar.
    void command(QMenu *Menu, const QString &Caption)
    {
        // Captions are compared without their mnemonic ampersands but with their trailing dots, so
        // the caller writes "Export..." in full. text() returns a copy, so removing the ampersands
        // leaves the action as it was. Only the menu's own entries are searched, not those of
        // submenus.
        QAction *hit = nullptr;
        for (QAction *a : Menu->actions())
            if (a->text().remove(QLatin1Char('&')) == Caption)
                hit = a;
        ASSERT_NE(hit, nullptr) << Caption.toStdString();
        // A person cannot pick a greyed command, so a disabled one ends the helper here instead of
        // being triggered.
        ASSERT_TRUE(hit->isEnabled()) << Caption.toStdString();
        hit->trigger();
    }
    // Gives null where the sheet has no cell, which the tests use to tell an empty place from a
    // cell without text.
    TCell *cell(TSheet *Sheet, int Col, int Row) { return Sheet->GetCellList()->GetCell(Col, Row); }
    // Counts rows in the database, not objects in memory. Changes still waiting in db.List do not
    // count, so the tests call Update before they compare.
    int storedCells(const TSheet *Sheet) { return db.UserCount("SystemCell", "\"SheetIDX\" = ?", {Sheet->GetOID()}); }

    // Members are destroyed from the bottom up: the editor goes first and the database last, after
    // everything that works on it.
    TMapperDatabase db;
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
    TRecordingClipboard clipboard;
    TScriptedInputQuery queries;
    std::optional<TFormSheet> editor;
};

TEST_F(FormSheet, TypingANumberIntoAnEmptyCellMakesARightAlignedNumberCell)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    // The count is taken as a baseline, so the test does not depend on what a new sheet is stored
    // with.
    const int stored = storedCells(sheet);
    open(master);
    EXPECT_EQ(editor->sbPanel2->text(), QStringLiteral("System sheet"));
    EXPECT_TRUE(editor->tsButtom->tabText(0).startsWith(QLatin1String("1, ")));
    // Read before any typing, so the single step counted at the end is the total for both edits,
    // the new cell's and the later change.
    const int undoSteps = TPDList::GetInstance()->GetCommandList().Count();
    click(2, 3);
    typeText(QStringLiteral("12"));
    EXPECT_EQ(editor->edtFormula->text(), QStringLiteral("12"));
    QTest::keyClick(grid().Editor(), Qt::Key_Return);
    // Enter moves on to the cell below with the editor open; this click leaves that empty cell as
    // well.
    click(4, 4);
    ASSERT_NE(cell(sheet, 2, 3), nullptr);
    EXPECT_EQ(cell(sheet, 2, 3)->GetFormula(), QStringLiteral("12"));
    // The typed number alone decides mask and alignment. The formula keeps "12", and the mask "N
    // 0.00" turns it into the "12.00" that the grid shows.
    EXPECT_EQ(cell(sheet, 2, 3)->GetMask(), QStringLiteral("N 0.00"));
    EXPECT_EQ(cell(sheet, 2, 3)->GetAlignment(), TAlignment::taRightJustify);
    EXPECT_EQ(grid().Cells(2, 3), QStringLiteral("12.00"));
    db.List->Update(nullptr);
    // Exactly one more row: the cells that Enter and the click only passed through were not
    // stored.
    EXPECT_EQ(storedCells(sheet), stored + 1);

    // Editing the bound cell again is one undo step, pushed when the cell is left.
    click(2, 3);
    // Typing on a selected cell replaces its text, so the result is 30 and not 1230.
    typeText(QStringLiteral("30"));
    QTest::keyClick(grid().Editor(), Qt::Key_Return);
    EXPECT_EQ(TPDList::GetInstance()->GetCommandList().Count(), undoSteps + 1);
    EXPECT_EQ(grid().Cells(2, 3), QStringLiteral("30.00"));
}

TEST_F(FormSheet, BoldOnASelectionWithAnEmptyCellMakesThatCell)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    // Columns 1 and 3 get cells and column 2 stays free, so the selection below spans a gap.
    StoreCellText(*sheet, {1, 2, QStringLiteral("a"), MaskText, false});
    StoreCellText(*sheet, {3, 2, QStringLiteral("c"), MaskText, false});
    open(master);
    click(1, 2);
    click(3, 2, Qt::ShiftModifier);
    ASSERT_EQ(grid().Selection(), QRect(QPoint(1, 2), QPoint(3, 2)));
    // Selecting a range makes no cells; only the formatting that follows does.
    EXPECT_EQ(cell(sheet, 2, 2), nullptr);
    // The button is looked up on the tool bar, so the click takes the same way as a person's. Null
    // would mean that the action is not on that bar.
    QWidget *bold = editor->tbFont->widgetForAction(editor->acBold);
    ASSERT_NE(bold, nullptr);
    QTest::mouseClick(bold, Qt::LeftButton);
    for (int c = 1; c <= 3; ++c) {
        ASSERT_NE(cell(sheet, c, 2), nullptr) << c;
        // Bit 1 of the style is bold. Masking it keeps the check independent of the other style
        // bits.
        EXPECT_EQ(cell(sheet, c, 2)->GetCellGraphics()->GetFont()->GetStyle() & 1, 1) << c;
    }
    QTest::mouseClick(bold, Qt::LeftButton);
    // The second click takes bold off again, and the cell made by the first one stays.
    EXPECT_EQ(cell(sheet, 2, 2)->GetCellGraphics()->GetFont()->GetStyle() & 1, 0);
}

TEST_F(FormSheet, CellsCopiedOnOneSheetLandAtTheirPlacesOnAnotherAndStay)
{
    TMasterSystemSheet *master = systemSheet({QStringLiteral("1"), QStringLiteral("2")});
    TSheet *first = master->GetSheetList()->GetItems(0);
    // The text is 10 * column + row, so column 2, row 3 holds 23 and column 3, row 2 holds 32. If
    // the copy swapped columns and rows, the texts would show it.
    for (int r = 2; r <= 3; ++r)
        for (int c = 2; c <= 3; ++c)
            StoreCellText(*first, {c, r, QString::number(10 * c + r), {}, false});
    // A line width set on one cell shows whether the graphics travel with the text.
    first->GetCellList()->GetCell(3, 3)->GetCellGraphics()->GetBottomLine()->SetWidth(2);
    db.List->Update(nullptr);
    open(master);
    click(2, 2);
    click(3, 3, Qt::ShiftModifier);
    keyToGrid(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(HoldsCellText(clipboard.Stored));

    editor->tsButtom->setCurrentIndex(1);
    TSheet *second = master->GetSheetList()->GetItems(1);
    ASSERT_EQ(editor->GetShownSheet(), second);
    click(7, 9); // the current cell does not matter
    keyToGrid(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().Cells(2, 2), QStringLiteral("22"));
    EXPECT_EQ(grid().Cells(3, 3), QStringLiteral("33"));
    // The paste goes to the columns and rows the cells were copied from, not to the place of the
    // current cell.
    EXPECT_EQ(grid().Cells(7, 9), QString());
    ASSERT_NE(cell(second, 3, 3), nullptr);
    EXPECT_EQ(cell(second, 3, 3)->GetCellGraphics()->GetBottomLine()->GetWidth(), 2);
    // The object ID is noted while the object is at hand; it is what finds the same master sheet
    // again after the reload.
    const std::int32_t oid = master->GetOID();
    // The editor holds pointers to the loaded objects, so it is closed before the database is read
    // anew. The test calls no Update after the paste, so the pasted cells have to reach their rows
    // without one.
    editor.reset();

    db.Reload();
    auto *back = static_cast<TMasterSystemSheet *>(TBaseObject::CreateInstance(TMasterSystemSheet::StaticClassInfo(), nullptr, oid));
    TSheet *again = back->GetSheetList()->GetItems(1);
    ASSERT_NE(cell(again, 2, 3), nullptr);
    // These two texts differ only by the order of column and row, which the diagonal cells 22 and
    // 33 could not tell apart.
    EXPECT_EQ(cell(again, 2, 3)->GetFormula(), QStringLiteral("23"));
    EXPECT_EQ(cell(again, 3, 2)->GetFormula(), QStringLiteral("32"));
    EXPECT_EQ(cell(again, 7, 9), nullptr);
}

TEST_F(FormSheet, APastedPlaceOutsideTheSheetsStopsThePasteAndMakesNothingForIt)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    TCell *source = sheet->GetCellList()->AddCell(2, 2);
    source->SetFormula(QStringLiteral("5"));
    // The exporter visits the cell and collects its text lines. The first is the object line that
    // a paste recognises, so the test need not write that format by hand.
    TExportModifyer exporter;
    source->Modify(exporter);
    const QString line = exporter.Lines().value(0);
    ASSERT_TRUE(line.contains(QLatin1String("TSystemCell"))) << line.toStdString();
    // The source is removed so that the first paste has to make a cell of its own at column 2, row
    // 2.
    sheet->GetCellList()->Delete(2, 2);
    // The cell read back at its place; then a line at column 70 000 before a good one.
    const TPasteResult good = PasteCellText(*sheet, line);
    ASSERT_EQ(good.Cells.size(), 1u) << good.Error.toStdString() << line.toStdString();
    // The count already includes the cell from the good paste, so the refused one must leave it
    // unchanged.
    const int before = sheet->GetCellList()->GetCount();
    // Replaces each 2 that stands alone as a word, which covers the column and the row; digits
    // inside longer numbers stay.
    const QString outside = QString(line).replace(QRegularExpression(QStringLiteral("\\b2\\b")), QStringLiteral("70000"));
    // Makes sure the pattern found something. Without this, the test would paste the good line
    // twice.
    ASSERT_NE(outside, line);
    const TPasteResult bad = PasteCellText(*sheet, outside + QStringLiteral("\r\n") + line);
    // The good line after the bad one gives no cell either: the first refused line ends the paste.
    EXPECT_TRUE(bad.Cells.empty());
    EXPECT_FALSE(bad.Error.isEmpty());
    EXPECT_EQ(sheet->GetCellList()->GetCount(), before);
    // The sheet was not widened towards column 70 000 before the line was refused.
    EXPECT_EQ(sheet->GetColCount(), 12);
}

TEST_F(FormSheet, NewSheetsTakeTheFirstFreeNumberAndDeletingShowsTheTabBefore)
{
    // The search does not begin at 1. With 2 and 3 taken the answer is 4, although 1 is free; with
    // 5 and 7 taken it is 2.
    const std::pair<QStringList, const char *> cases[] = {
        {{"1", "2", "3"}, "4"}, {{"2", "3"}, "4"}, {{"5", "7"}, "2"}};
    for (const auto &[ids, expected] : cases) {
        TMasterSystemSheet *master = systemSheet(ids);
        EXPECT_EQ(NextSheetID(*master->GetSheetList()), QLatin1String(expected)) << ids.join(',').toStdString();
    }
    TMasterSystemSheet *master = systemSheet({QStringLiteral("5"), QStringLiteral("7")});
    open(master);
    command(editor->mnInsert, QStringLiteral("Sheet"));
    ASSERT_EQ(editor->tsButtom->count(), 3);
    // The new tab is the one shown, at its place in the list.
    EXPECT_EQ(editor->tsButtom->tabText(editor->tsButtom->currentIndex()), QStringLiteral("2, Sheet"));
    EXPECT_EQ(editor->GetShownSheet()->GetUserID(), QStringLiteral("2"));
    // Deleting the last tab shows the one before it; one sheet left cannot be deleted.
    const int last = editor->tsButtom->count() - 1;
    // The text is kept because the neighbour has to be recognised after the tabs have moved.
    const QString before = editor->tsButtom->tabText(last - 1);
    // The last tab is clicked explicitly, because the new sheet need not be the last one.
    QTest::mouseClick(editor->tsButtom, Qt::LeftButton, {}, editor->tsButtom->tabRect(last).center());
    ASSERT_EQ(editor->tsButtom->currentIndex(), last);
    command(editor->mnEdit, QStringLiteral("Delete sheet"));
    ASSERT_EQ(editor->tsButtom->count(), 2);
    // Three tabs with the last one, index 2, deleted: index 1 is shown.
    EXPECT_EQ(editor->tsButtom->currentIndex(), 1);
    EXPECT_EQ(editor->tsButtom->tabText(1), before);
    EXPECT_EQ(editor->GetShownSheet(), master->GetSheetList()->GetItems(1));
    // Now index 1 is deleted, which leaves the sheet at index 0.
    command(editor->mnEdit, QStringLiteral("Delete sheet"));
    EXPECT_EQ(editor->tsButtom->count(), 1);
    EXPECT_EQ(editor->GetShownSheet(), master->GetSheetList()->GetItems(0));
    EXPECT_FALSE(editor->acDeleteSheet->isEnabled());
}

TEST_F(FormSheet, ATemplateWritesPeriodOneAndANarrowSheetOpensFull)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    // Only the column count is made narrow; the 30 rows set by the helper stay in the sheet.
    sheet->SetColCount(1);
    db.List->Update(nullptr);
    open(master);
    // The grid's counts include the title column and row, so 17 and 129 leave 16 columns and 128
    // rows for cells. The rows are filled up too, although only the columns were too few.
    EXPECT_EQ(grid().ColCount(), 17);
    EXPECT_EQ(grid().RowCount(), 129);
    EXPECT_EQ(editor->cbPeriod->currentText(), QStringLiteral("Period 1"));
    click(2, 2);
    command(editor->mnInsert, QStringLiteral("Time"));
    click(2, 3);
    command(editor->mnInsert, QStringLiteral("Period factor"));
    // The number in the brackets comes from the period box, which stands at Period 1. The period
    // factor puts a P before it.
    EXPECT_EQ(cell(sheet, 2, 2)->GetFormula(), QStringLiteral("= [1]"));
    EXPECT_EQ(cell(sheet, 2, 3)->GetFormula(), QStringLiteral("= [P 1]"));
    EXPECT_EQ(editor->edtFormula->text(), QStringLiteral("= [P 1]"));
}

TEST_F(FormSheet, AResultFieldCellCarriesTheRedTriangle)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    auto *field = static_cast<TResultField *>(TPDList::GetInstance()->GetResultFieldList()->Add());
    field->SetUserID(QStringLiteral("TOTAL"));
    // Both cells carry the same mask and flag and differ only in the field, so the triangle can
    // come from nothing else.
    StoreCellText(*sheet, {3, 3, QStringLiteral("7"), MaskValue, true, field});
    StoreCellText(*sheet, {4, 3, QStringLiteral("8"), MaskValue, true});
    db.List->Update(nullptr);
    open(master);
    const QImage picture = grid().viewport()->grab().toImage();
    const auto red = [&](int Col, int Row) {
        const QRect r = grid().CellRect(Col, Row);
        // The point lies close to the top left corner, inside the triangle. Limits instead of an
        // exact colour allow for smoothed edges.
        const QColor c = picture.pixelColor(r.left() + 3, r.top() + 2);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    EXPECT_TRUE(red(3, 3));
    EXPECT_FALSE(red(4, 3));
    // Moving the mouse over a cell, without a click, fills the first panel with the shown value
    // followed by the field's ID.
    QTest::mouseMove(grid().viewport(), grid().CellRect(3, 3).center());
    EXPECT_EQ(editor->sbPanel0->text(), QStringLiteral("7.00 Result field TOTAL"));
}

TEST_F(FormSheet, AReadOnlyUserChangesNothing)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    StoreCellText(*sheet, {2, 2, QStringLiteral("4"), MaskValue, false});
    db.List->Update(nullptr);
    const int stored = storedCells(sheet);
    // The level is lowered before the editor opens, so the window is built for a read-only user
    // from the start.
    rights->SetLevel(1);
    open(master);
    EXPECT_FALSE(editor->cgSheet->isEnabled());
    EXPECT_FALSE(editor->tbFont->isEnabled());
    EXPECT_FALSE(editor->tbMainMenu->isEnabled());
    // The tabs stay usable, since looking at the other sheets changes nothing.
    EXPECT_TRUE(editor->tsButtom->isEnabled());
    EXPECT_EQ(editor->cgSheet->Cells(2, 2), QStringLiteral("4.00"));
    // The commands ask for themselves, whatever reaches them.
    editor->cgSheet->SetCurrent(2, 2);
    // The clipboard holds a cell's object line, so the paste cannot end merely for lack of cell
    // text.
    clipboard.Stored = QStringLiteral("-1 \"TSystemCell\",\"Col\",\"5\"");
    editor->PasteCells();
    editor->DeleteSelectedCells();
    editor->ApplyStyle(0, true);
    editor->InsertSheet();
    // Anything the commands had made in memory would be written here and would show in the row
    // count.
    db.List->Update(nullptr);
    EXPECT_EQ(storedCells(sheet), stored);
    EXPECT_EQ(cell(sheet, 2, 2)->GetFormula(), QStringLiteral("4"));
    EXPECT_EQ(cell(sheet, 2, 2)->GetCellGraphics()->GetFont()->GetStyle(), 0);
    EXPECT_EQ(master->GetSheetList()->GetCount(), 1);
}


TEST_F(FormSheet, ACustomersSheetNamesTheCustomerInTheStatusBar)
{
    auto *customer = static_cast<TCustomer *>(TBaseObject::CreateInstance(TCustomer::StaticClassInfo(), nullptr, 0));
    customer->SetUserID(QStringLiteral("C7"));
    customer->SetText(QStringLiteral("Harbour offices"));
    // The customer is stored before a master sheet is added to its list, and that sheet is stored
    // before its own sheets are asked for.
    db.List->Update(nullptr);
    auto *master = static_cast<TMasterCustomSheet *>(customer->GetSheetList()->Add());
    master->SetUserID(QStringLiteral("OFFER"));
    master->SetText(QStringLiteral("Offer 2027"));
    db.List->Update(nullptr);
    // Asking for the count gives the stored master sheet its first sheet, so the editor has one to
    // show.
    master->GetSheetList()->GetCount();
    open(master);
    // The owner, not the master sheet itself.
    EXPECT_EQ(editor->sbPanel2->text(), QStringLiteral("Customer: C7, Harbour offices"));
    EXPECT_EQ(editor->cbPeriod->currentIndex(), 0);
}

TEST_F(FormSheet, WidthAndHeightAreAskedUntilAWholeNumberAndGoToEverySelectedColumnOrRow)
{
    TMasterSystemSheet *master = systemSheet();
    open(master);
    // Both widths are read before the change: column 2's is what the question should offer, and
    // column 4's must stay.
    const int width4 = grid().CellRect(4, 2).width(), width2 = grid().CellRect(2, 2).width();
    click(2, 2);
    click(3, 3, Qt::ShiftModifier);
    // The word and the negative number are refused, and the question comes again until 90: three
    // questions for three answers.
    queries.Answers = {QStringLiteral("wide"), QStringLiteral("-3"), QStringLiteral("90")};
    command(editor->mnFunctions, QStringLiteral("Col width..."));
    ASSERT_EQ(queries.Asked.size(), 3);
    EXPECT_EQ(queries.Asked[0].Caption, QStringLiteral("Col width"));
    EXPECT_EQ(queries.Asked[0].Prompt, QStringLiteral("Width"));
    // After two refused answers the question still offers the column's real width and not the text
    // typed last.
    EXPECT_EQ(queries.Asked[2].Value, QString::number(width2));
    EXPECT_EQ(grid().CellRect(2, 1).width(), 90);
    EXPECT_EQ(grid().CellRect(3, 1).width(), 90);
    EXPECT_EQ(grid().CellRect(4, 2).width(), width4);

    // Cancel keeps the height it showed; an answer sets the rows of the selection only.
    const int height = grid().CellRect(2, 2).height();
    queries.Asked.clear();
    // An empty optional stands for Cancel, which ends the asking after one question.
    queries.Answers = {std::nullopt};
    command(editor->mnFunctions, QStringLiteral("Row height..."));
    ASSERT_EQ(queries.Asked.size(), 1);
    EXPECT_EQ(queries.Asked[0].Caption, QStringLiteral("Row height"));
    EXPECT_EQ(queries.Asked[0].Prompt, QStringLiteral("Height"));
    EXPECT_EQ(grid().CellRect(2, 2).height(), height);
    queries.Answers = {QStringLiteral("30")};
    command(editor->mnFunctions, QStringLiteral("Row height..."));
    EXPECT_EQ(grid().CellRect(2, 2).height(), 30);
    EXPECT_EQ(grid().CellRect(2, 3).height(), 30);
    // Row 4 lies just below the selection and keeps its height.
    EXPECT_EQ(grid().CellRect(2, 4).height(), height);
}

TEST_F(FormSheet, AFontSizeRaisesALowRowAndShrinksATooHighOneToItsLargestFont)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    StoreCellText(*sheet, {2, 2, QStringLiteral("big"), MaskText, false});
    StoreCellText(*sheet, {3, 2, QStringLiteral("mid"), MaskText, false});
    open(master);
    // Enters a size the way a person does: select the cell, overwrite the box's text, press Enter.
    // It works on row 2, so both cells compete for the height of the same row.
    const auto pick = [&](int Col, const QString &Size) {
        click(Col, 2);
        editor->cbSize->lineEdit()->selectAll();
        QTest::keyClicks(editor->cbSize->lineEdit(), Size);
        QTest::keyClick(editor->cbSize->lineEdit(), Qt::Key_Return);
    };
    // The expected height is worked out from the font metrics of the machine that runs the test,
    // because pixel heights differ between systems.
    const auto heightOf = [&](int Points) {
        QFont f = grid().font();
        f.setPointSize(Points);
        return QFontMetrics(f).height();
    };
    pick(2, QStringLiteral("36"));
    EXPECT_EQ(cell(sheet, 2, 2)->GetCellGraphics()->GetFont()->GetSize(), 36);
    EXPECT_EQ(grid().CellRect(2, 2).height(), heightOf(36) + 6);
    pick(3, QStringLiteral("20"));
    // 20 points need less than the 36 of the neighbouring cell, so the row keeps the larger
    // height.
    EXPECT_EQ(grid().CellRect(2, 2).height(), heightOf(36) + 6);
    // The big cell made small: the row follows the next largest font of its cells.
    pick(2, QStringLiteral("8"));
    // With the first cell at 8 points, the 20 of the second decides. The row's height is the
    // font's height plus 6 pixels, but at least 16.
    EXPECT_EQ(grid().CellRect(2, 2).height(), std::max(16, heightOf(20) + 6));
    pick(3, QStringLiteral("8"));
    EXPECT_EQ(grid().CellRect(2, 2).height(), std::max(16, heightOf(8) + 6));
    // A row that is low already stays.
    EXPECT_EQ(grid().CellRect(2, 3).height(), TCalcGrid::DefaultRowHeight);
}

TEST_F(FormSheet, TheColourPanelGivesTheButtonItsColourAndTheButtonPaintsTheSelection)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    StoreCellText(*sheet, {2, 2, QStringLiteral("WWW"), MaskText, false});
    open(master);
    // The right edge of the button opens the panel; a click near its left edge, as further down,
    // applies the colour it holds.
    const auto dropDown = [&](TColorToolButton *Button) {
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(Button->width() - 4, Button->height() / 2));
    };
    // The colour has to be one of the grid's own, because the swatch is found by its place in that
    // list.
    const auto swatch = [&](std::int32_t Color) {
        const auto &colors = TSheetColorGrid::Colors();
        const int index = int(std::find(colors.begin(), colors.end(), Color) - colors.begin());
        return editor->cgList->SwatchRect(index).center();
    };
    click(2, 2);
    click(3, 2, Qt::ShiftModifier);
    dropDown(editor->ctFont);
    ASSERT_NE(editor->ppColor->OpenPopup(), nullptr);
    EXPECT_TRUE(editor->cgList->isVisible());
    EXPECT_EQ(editor->OpenColorButton(), editor->ctFont);
    // Picking closes the panel and only gives the button the colour.
    QTest::mouseClick(editor->cgList, Qt::LeftButton, {}, swatch(0x0000FF));
    // Colours are held with red in the lowest byte: 0x0000FF is red, and 0x00FFFF, used for the
    // background below, is yellow.
    EXPECT_EQ(editor->ppColor->OpenPopup(), nullptr);
    EXPECT_EQ(editor->ctFont->Color(), 0x0000FF);
    // Choosing a colour leaves the cell alone until the button itself is clicked.
    EXPECT_NE(cell(sheet, 2, 2)->GetCellGraphics()->GetFont()->GetColor(), 0x0000FF);
    QTest::mouseClick(editor->ctFont, Qt::LeftButton, {}, QPoint(6, editor->ctFont->height() / 2));
    EXPECT_EQ(cell(sheet, 2, 2)->GetCellGraphics()->GetFont()->GetColor(), 0x0000FF);
    // Painting the selection made the cell that was still empty at column 3.
    ASSERT_NE(cell(sheet, 3, 2), nullptr);

    dropDown(editor->ctBack);
    EXPECT_EQ(editor->OpenColorButton(), editor->ctBack);
    QTest::mouseClick(editor->cgList, Qt::LeftButton, {}, swatch(0x00FFFF));
    // Working in the panel did not disturb the selection, so the next click paints the same two
    // cells.
    EXPECT_EQ(grid().Selection(), QRect(QPoint(2, 2), QPoint(3, 2)));
    QTest::mouseClick(editor->ctBack, Qt::LeftButton, {}, QPoint(6, editor->ctBack->height() / 2));
    EXPECT_EQ(cell(sheet, 3, 2)->GetCellGraphics()->GetBrush()->GetColor(), 0x00FFFF);
    EXPECT_EQ(cell(sheet, 4, 2), nullptr);

    // On screen, away from the selection: a yellow cell, red letters.
    click(6, 6);
    const QImage picture = grid().viewport()->grab().toImage();
    const QRect back = grid().CellRect(3, 2), text = grid().CellRect(2, 2);
    EXPECT_EQ(picture.pixelColor(back.left() + 3, back.center().y()), QColor(255, 255, 0));
    const QRect beside = grid().CellRect(5, 2);
    EXPECT_EQ(picture.pixelColor(beside.left() + 3, beside.center().y()), grid().palette().color(QPalette::Base));
    // Smoothed letters have few pixels of the pure colour, so clearly reddish ones are counted and
    // more than five are asked for.
    int redPixels = 0;
    for (int x = text.left(); x < text.right(); ++x)
        for (int y = text.top(); y < text.bottom(); ++y) {
            const QColor c = picture.pixelColor(x, y);
            redPixels += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(redPixels, 5);
}

TEST_F(FormSheet, ChangeFontStartsWithTheCellsFontAndGoesToTheSelection)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    TCell *first = StoreCellText(*sheet, {2, 2, QStringLiteral("a"), MaskText, false});
    first->GetCellGraphics()->GetFont()->SetSize(12);
    // Style 1 is bold, so the dialog has something to take over and something to switch off.
    first->GetCellGraphics()->GetFont()->SetStyle(1);
    open(master);
    click(2, 2);
    click(2, 3, Qt::ShiftModifier);
    QFont offered;
    // RunModal stands in for the dialog's own event loop, so the test can act on the dialog and
    // return its result at once. The cast to a reference throws if another kind of dialog arrives.
    editor->RunModal = [&](QDialog &Dialog) {
        auto &dialog = dynamic_cast<QFontDialog &>(Dialog);
        offered = dialog.currentFont();
        // Starting from the offered font keeps the family and changes only size, bold and italic.
        QFont chosen = offered;
        chosen.setPointSize(14);
        chosen.setBold(false);
        chosen.setItalic(true);
        dialog.setCurrentFont(chosen);
        dialog.accept();
        return dialog.result();
    };
    command(editor->mnFunctions, QStringLiteral("Change font..."));
    EXPECT_EQ(offered.pointSize(), 12);
    for (int r = 2; r <= 3; ++r) {
        ASSERT_NE(cell(sheet, 2, r), nullptr) << r;
        EXPECT_EQ(cell(sheet, 2, r)->GetCellGraphics()->GetFont()->GetSize(), 14) << r;
        // Style 2 is italic alone: the bold bit from before was replaced, not added to. Row 3 had
        // no cell, and the command made it.
        EXPECT_EQ(cell(sheet, 2, r)->GetCellGraphics()->GetFont()->GetStyle(), 2) << r;
    }
    // The tool bar follows the current cell.
    EXPECT_EQ(editor->cbSize->currentText(), QStringLiteral("14"));
    EXPECT_TRUE(editor->acItalic->isChecked());
    EXPECT_FALSE(editor->acBold->isChecked());
}

TEST_F(FormSheet, MarkAsResultFieldMakesTheCurrentCellTheFieldsCell)
{
    TMasterSystemSheet *master = systemSheet();
    auto *field = static_cast<TResultField *>(TPDList::GetInstance()->GetResultFieldList()->Add());
    field->SetUserID(QStringLiteral("NET"));
    db.List->Update(nullptr);
    open(master);
    click(4, 5);
    EXPECT_FALSE(editor->acRemoveResult->isEnabled());
    editor->RunModal = [&](QDialog &Window) {
        auto &picker = dynamic_cast<TFormSheetItems &>(Window);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        EXPECT_TRUE(picker.Frame->btnNew->isVisible());
        const QList<QTreeWidgetItem *> found = picker.Frame->lvList->findItems(QStringLiteral("NET"), Qt::MatchExactly, 0);
        // EXPECT is used because an ASSERT cannot return from a lambda that gives back an int. The
        // check after it keeps found[0] from being read in an empty list.
        EXPECT_EQ(found.size(), 1);
        if (found.isEmpty())
            return int(QDialog::Rejected);
        QTest::mouseClick(picker.Frame->lvList->viewport(), Qt::LeftButton, {},
                          picker.Frame->lvList->visualItemRect(found[0]).center());
        // The selection button closes the window and sets the result that is returned here.
        QTest::mouseClick(picker.Frame->btnSelection, Qt::LeftButton);
        return Window.result();
    };
    command(editor->mnFunctions, QStringLiteral("Mark as result field..."));
    TCell *marked = cell(master->GetSheetList()->GetItems(0), 4, 5);
    // Column 4, row 5 was empty, so marking it also had to make the cell.
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->GetResultField(), field);
    EXPECT_TRUE(editor->acRemoveResult->isEnabled());
    QTest::mouseMove(grid().viewport(), grid().CellRect(4, 5).center());
    // The cell has no value to show, so the text begins with the space that separates the value
    // from the field.
    EXPECT_EQ(editor->sbPanel0->text(), QStringLiteral(" Result field NET"));
}

TEST_F(FormSheet, FocusingTheFormulaLineOpensTheEditorAndEnterClosesIt)
{
    TMasterSystemSheet *master = systemSheet();
    TSheet *sheet = master->GetSheetList()->GetItems(0);
    StoreCellText(*sheet, {2, 2, QStringLiteral("= 1 + 1"), MaskValue, false});
    open(master);
    click(2, 2);
    EXPECT_FALSE(grid().Editing());
    QTest::mouseClick(editor->edtFormula, Qt::LeftButton);
    EXPECT_TRUE(grid().Editing());
    // The editor opens in the grid, but the focus stays in the formula line, so typing goes on
    // there.
    EXPECT_TRUE(editor->edtFormula->hasFocus());
    EXPECT_EQ(grid().Editor()->text(), QStringLiteral("= 1 + 1"));
    // The mouse click may have left the caret anywhere in the text; the new part belongs at the
    // end.
    editor->edtFormula->end(false);
    QTest::keyClicks(editor->edtFormula, QStringLiteral(" + 3"));
    EXPECT_EQ(grid().Editor()->text(), QStringLiteral("= 1 + 1 + 3"));
    // Delete in the line needs a selection there.
    EXPECT_FALSE(editor->acDelete->isEnabled());
    // Selecting all enables Delete, and End drops the selection and disables it again.
    QTest::keyClick(editor->edtFormula, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(editor->acDelete->isEnabled());
    QTest::keyClick(editor->edtFormula, Qt::Key_End);
    EXPECT_FALSE(editor->acDelete->isEnabled());
    QTest::keyClick(editor->edtFormula, Qt::Key_Return);
    // With the focus back in the grid, Delete refers to the cells and needs no selected text.
    EXPECT_TRUE(editor->acDelete->isEnabled());
    EXPECT_FALSE(grid().Editing());
    EXPECT_TRUE(grid().hasFocus());
    EXPECT_EQ(cell(sheet, 2, 2)->GetFormula(), QStringLiteral("= 1 + 1 + 3"));
    click(3, 3);
    // The grid shows the result, 1 + 1 + 3 = 5, in the value mask, while the cell keeps the
    // formula.
    EXPECT_EQ(grid().Cells(2, 2), QStringLiteral("5.00"));
}

TEST_F(FormSheet, TheExportDialogStartsInTheStoredFolderAndLeavesItStored)
{
    // Two folders keep apart where the dialog starts and where the file is written.
    QTemporaryDir stored, chosen;
    const QString key = TFormBase::SettingsRoot() + QStringLiteral("\\FormSheet");
    {
        // The inner block ends the registry object before the editor opens and reads the same key.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteInteger(QStringLiteral("WindowState"), 0);
        reg.WriteInteger(QStringLiteral("Width"), 1000);
        reg.WriteInteger(QStringLiteral("Height"), 640);
        reg.WriteInteger(QStringLiteral("Top"), 10);
        reg.WriteInteger(QStringLiteral("Left"), 10);
        reg.WriteBool(QStringLiteral("ShowTitle"), false);
        reg.WriteString(QStringLiteral("ExportPath"), stored.path());
    }
    TMasterSystemSheet *master = systemSheet();
    StoreCellText(*master->GetSheetList()->GetItems(0), {2, 2, QStringLiteral("7"), MaskValue, false});
    open(master);
    const QString file = chosen.filePath(QStringLiteral("sheet"));
    QString startedIn, suffix;
    editor->RunModal = [&](QDialog &Dialog) {
        auto &dialog = dynamic_cast<QFileDialog &>(Dialog);
        startedIn = dialog.directory().absolutePath();
        suffix = dialog.defaultSuffix();
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Comma separated files (*.csv)", "All files (*.*)"}));
        // The file goes to the other folder, so a changed ExportPath would be noticed after
        // closing.
        dialog.selectFile(file + QStringLiteral(".csv"));
        // The dialog is not accepted itself; the returned code alone tells the editor to go on
        // with the selected file.
        return int(QDialog::Accepted);
    };
    command(editor->mnFile, QStringLiteral("Export..."));
    EXPECT_EQ(startedIn, QDir(stored.path()).absolutePath());
    EXPECT_EQ(suffix, QStringLiteral("csv"));
    QFile written(file + QStringLiteral(".csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds the masked text 7.00 as the grid shows it, not the stored formula 7.
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains(QLatin1String("7.00")));
    // Closing writes the window's settings back.
    command(editor->mnFile, QStringLiteral("Close"));
    editor.reset();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key, false));
    // Exporting to another folder does not move the stored starting folder.
    EXPECT_EQ(reg.ReadString(QStringLiteral("ExportPath")), stored.path());
    reg.CloseKey();
    // The key is removed so that later editors do not open with this test's settings.
    reg.DeleteKey(key);
}

} // namespace
} // namespace kv::test
