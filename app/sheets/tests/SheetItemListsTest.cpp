// The item lists and their dialogs over the global lists of a SQLite store, driven by clicks and
// keys on their visible widgets: a salary made and a read-only user's salary list, the cost
// columns, the formula dialog's "V" and "R", and the result-field picker's marks and refusal.

#include "app/sheets/SheetItemLists.h"

#include "app/components/values/CurrencyEdit.h"
#include "app/components/values/GridBox.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/Sheets.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {
namespace {

using namespace kv::sheets;

// Opens the list windows and edit dialogs over a database-backed set of global lists, drives them
// with simulated clicks and keys, and then checks both the widgets and the stored rows. Modal
// dialogs do not block: a test puts a lambda into RunModal or RunPicker, and the button click runs
// that lambda, which fills in the dialog and returns its result code. Edits reach the tables
// through db.List->Update(nullptr), so the tests call it before they read a column back. The
// fixture supplies the database, the rights level and a scripted prompt that answers message
// boxes.
class SheetItemLists : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterSheetLists();
        RegisterUserList();
        rights.emplace(9);
        SetPromptPort(&prompt);
        prompt.DefaultResult = TModalResult::mrOk;
    }
    // The port holds a plain pointer to the prompt member, so it is cleared before the fixture's
    // members are destroyed. The rights scope ends here too, while the database still exists.
    void TearDown() override
    {
        SetPromptPort(nullptr);
        rights.reset();
    }
    TPDList &pd() { return *TPDList::GetInstance(); }
    // T must be the class the given list creates, because the cast is unchecked. The item is
    // stored with only its ID and name; values set on the returned pointer afterwards need another
    // Update.
    template <typename T> T *item(TBaseList *List, const char *ID, const char *Name)
    {
        auto *made = static_cast<T *>(List->Add());
        made->SetUserID(QLatin1String(ID));
        made->SetText(QLatin1String(Name));
        db.List->Update(nullptr);
        return made;
    }
    // The window shown, as the main window's command shows it.
    static void show(QWidget &Window)
    {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    // Matches the whole text of column 0 and gives nullptr when there is no such row. The ID has
    // to be written as the list displays it: one typed as "s7" is found as "S7".
    static QTreeWidgetItem *row(TFrameStdList &Frame, const QString &ID)
    {
        const QList<QTreeWidgetItem *> found = Frame.lvList->findItems(ID, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.front();
    }
    static QStringList ids(TFrameStdList &Frame)
    {
        QStringList out;
        for (int i = 0; i < Frame.lvList->topLevelItemCount(); ++i)
            out << Frame.lvList->topLevelItem(i)->text(0);
        return out;
    }
    // The click goes to the viewport because visualItemRect gives viewport coordinates and an item
    // view takes its mouse events there. The window must already be shown, so that the row has a
    // place on screen.
    static void clickRow(TFrameStdList &Frame, const QString &ID)
    {
        QTreeWidgetItem *r = row(Frame, ID);
        ASSERT_NE(r, nullptr) << ID.toStdString();
        QTest::mouseClick(Frame.lvList->viewport(), Qt::LeftButton, {}, Frame.lvList->visualItemRect(r).center());
    }
    // Ctrl+A selects the old content first, so the typed text replaces it instead of being added
    // to it.
    static void type(QLineEdit *Edit, const QString &Text)
    {
        Edit->setFocus();
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Text);
    }

    // Declared first and therefore destroyed last, after the rights scope and the prompt.
    TMapperDatabase db;
    // Optional so that the scope can start in SetUp, after the lists are registered, and end in
    // TearDown.
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
};

TEST_F(SheetItemLists, ASalaryMadeInTheListIsStoredWithItsPeriodAndShownWithItsCost)
{
    TFormSheetItems window(TSheetItemKind::skSalaries);
    window.SetItemList(pd().GetSalaryList());
    show(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Salaries"));
    EXPECT_EQ(window.Frame->pnHeader->text(), QStringLiteral("Salaries"));
    // Starts at 0 so that the later check for 31 entries also fails if the dialog was not run at
    // all.
    int periodEntries = 0;
    window.Frame->RunModal = [&](QDialog &Dialog) {
        auto &edit = dynamic_cast<TFormEditSheetItem &>(Dialog);
        Dialog.show();
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("New"));
        EXPECT_FALSE(edit.cbVariable->isVisible());
        periodEntries = edit.cbPeriod->count();
        type(edit.edtID, QStringLiteral("s7"));
        type(edit.edtName, QStringLiteral("Cleaner"));
        type(edit.edtCost, QStringLiteral("1234.5"));
        edit.cbPeriod->setFocus();
        // Three steps down from the empty entry 0 reach index 3, which reads "Period 2". The
        // column stores the index, so the database check below expects 3 and not the 2 of the
        // label.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit.cbPeriod, Qt::Key_Down);
        EXPECT_EQ(edit.cbPeriod->currentText(), QStringLiteral("Period 2"));
        QTest::mouseClick(edit.btnOK, Qt::LeftButton);
        return Dialog.result();
    };
    // The lambda above runs inside this click, so the dialog is already closed and the row added
    // when the next line executes.
    QTest::mouseClick(window.Frame->btnNew, Qt::LeftButton);
    EXPECT_EQ(periodEntries, 31);
    QTreeWidgetItem *made = row(*window.Frame, QStringLiteral("S7"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->text(1), QStringLiteral("Cleaner"));
    // The list formats the cost with a thousands separator and two decimals, while the column
    // keeps the plain 1234.5.
    EXPECT_EQ(made->text(2), QStringLiteral("1,234.50"));
    EXPECT_TRUE(made->isSelected());
    EXPECT_TRUE(window.Frame->GetAdded());
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserValue("Salary", "Period", "\"ID\" = ?", {"S7"}).toInt(), 3);
    EXPECT_DOUBLE_EQ(db.UserValue("Salary", "Cost", "\"ID\" = ?", {"S7"}).toDouble(), 1234.5);

    // Entry 0 is empty and stores no period.
    window.Frame->RunModal = [&](QDialog &Dialog) {
        auto &edit = dynamic_cast<TFormEditSheetItem &>(Dialog);
        Dialog.show();
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edit"));
        EXPECT_EQ(edit.cbPeriod->currentIndex(), 3);
        edit.cbPeriod->setFocus();
        // Home jumps from index 3 to the empty entry 0, which is stored as 0.
        QTest::keyClick(edit.cbPeriod, Qt::Key_Home);
        QTest::mouseClick(edit.btnOK, Qt::LeftButton);
        return Dialog.result();
    };
    clickRow(*window.Frame, QStringLiteral("S7"));
    QTest::mouseClick(window.Frame->btnEdit, Qt::LeftButton);
    EXPECT_TRUE(window.ItemEdited());
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserValue("Salary", "Period", "\"ID\" = ?", {"S7"}).toInt(), 0);
}

TEST_F(SheetItemLists, AReadOnlyUserOnlySeesTheSalariesAndADeleteKeyChangesNothing)
{
    // The salary is made while the rights are still at level 9. The level drops to 1 before the
    // window is built, so the window is set up for the read-only user.
    item<TSalary>(pd().GetSalaryList(), "S1", "Cleaner");
    rights->SetLevel(1);
    TFormSheetItems window(TSheetItemKind::skSalaries);
    window.SetItemList(pd().GetSalaryList());
    show(window);
    clickRow(*window.Frame, QStringLiteral("S1"));
    EXPECT_EQ(window.Frame->btnEdit->text(), QStringLiteral("Show"));
    EXPECT_TRUE(window.Frame->btnEdit->isEnabled());
    EXPECT_FALSE(window.Frame->btnNew->isEnabled());
    EXPECT_FALSE(window.Frame->btnDelete->isEnabled());
    // The key, the action and the direct call go round the disabled buttons, so the row has to
    // survive without their help. The Update that follows would carry a pending delete to the
    // table before the rows are counted.
    QTest::keyClick(window.Frame->lvList, Qt::Key_Delete);
    window.Frame->EditDelete1->trigger(); // the menu's command, had it been reached
    window.Frame->NewItem();              // and the new command by a key
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserCount("Salary"), 1);
    EXPECT_EQ(ids(*window.Frame), QStringList{"S1"});

    // Starts as true so that the final check fails if the button did not open the dialog.
    bool okEnabled = true;
    window.Frame->RunModal = [&](QDialog &Dialog) {
        auto &edit = dynamic_cast<TFormEditSheetItem &>(Dialog);
        okEnabled = edit.btnOK->isEnabled();
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(window.Frame->btnEdit, Qt::LeftButton);
    EXPECT_FALSE(okEnabled);
}

TEST_F(SheetItemLists, MaterialsShowUnitAndCostAndTheUnitCountsAsAChange)
{
    auto *paper = item<TMaterial>(pd().GetMaterialList(), "M1", "Paper");
    paper->SetCost(12.25);
    paper->SetUnitType(QStringLiteral("box"));
    db.List->Update(nullptr);
    TFormSheetItems window(TSheetItemKind::skMaterials);
    window.SetItemList(pd().GetMaterialList());
    show(window);
    EXPECT_EQ(window.Frame->lvList->headerItem()->text(2), QStringLiteral("Cost"));
    EXPECT_EQ(row(*window.Frame, QStringLiteral("M1"))->text(2), QStringLiteral("12.25"));
    clickRow(*window.Frame, QStringLiteral("M1"));
    window.Frame->RunModal = [&](QDialog &Dialog) {
        auto &edit = dynamic_cast<TFormEditSheetItem &>(Dialog);
        Dialog.show();
        EXPECT_EQ(edit.panelHeader->text(), QStringLiteral("Material"));
        EXPECT_EQ(edit.edtUnit->text(), QStringLiteral("box"));
        // The edit box allows five decimals although the list shows two: 3.5 typed below appears
        // in the row as "3.50".
        EXPECT_EQ(edit.edtCost->GetDecimals(), 5);
        type(edit.edtUnit, QStringLiteral("roll"));
        type(edit.edtCost, QStringLiteral("3.5"));
        QTest::mouseClick(edit.btnOK, Qt::LeftButton);
        return Dialog.result();
    };
    QTest::mouseClick(window.Frame->btnEdit, Qt::LeftButton);
    EXPECT_EQ(row(*window.Frame, QStringLiteral("M1"))->text(2), QStringLiteral("3.50"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserValue("Materials", "UnitType", "\"ID\" = ?", {"M1"}).toString(), QStringLiteral("roll"));
}

TEST_F(SheetItemLists, TheFormulaDialogPutsItsOwnTokenAndAnotherResultFieldAtTheCaret)
{
    auto *total = item<TResultField>(pd().GetResultFieldList(), "TOTAL", "Total");
    item<TResultField>(pd().GetResultFieldList(), "SUB", "Subtotal");
    auto *formula = item<TVariable>(pd().GetVariableList(), "12", "Markup");
    formula->SetFormula(QStringLiteral("= 2 * "));
    formula->SetResultField(total);
    db.List->Update(nullptr);

    TFormEditSheetItem dialog(TSheetItemKind::skVariables);
    dialog.SetList(pd().GetVariableList());
    dialog.SetObject(formula);
    dialog.SetNewMode(false);
    show(dialog);
    EXPECT_EQ(dialog.cbResultField->text(), QStringLiteral("TOTAL"));
    dialog.edtFormula->setFocus();
    // "= 2 * " is six characters long, so position 6 is the end of the text. The inserted token is
    // built from the formula's own ID, 12, and is copied to the clipboard as well.
    dialog.edtFormula->setCursorPosition(6);
    QTest::mouseClick(dialog.btnVariable, Qt::LeftButton);
    EXPECT_EQ(dialog.edtFormula->text(), QStringLiteral("= 2 * [F 12]"));
    EXPECT_EQ(ClipboardPort().Text(), QStringLiteral("[F 12]"));

    QStringList offered;
    // Serves both the "R" button and the "..." button further down; each time it picks SUB.
    dialog.RunPicker = [&](QDialog &Window) {
        auto &picker = dynamic_cast<TFormSheetItems &>(Window);
        show(Window);
        offered = ids(*picker.Frame);
        EXPECT_FALSE(picker.Frame->btnNew->isVisible());
        clickRow(*picker.Frame, QStringLiteral("SUB"));
        QTest::mouseClick(picker.Frame->btnSelection, Qt::LeftButton);
        return Window.result();
    };
    dialog.edtFormula->setFocus();
    // At the very start of the text the token brings its own "= ", unlike the insertion at
    // position 6. "= [R SUB]" therefore lands in front of the old "= 2 * [F 12]", whose equals
    // sign stays.
    dialog.edtFormula->setCursorPosition(0);
    QTest::mouseClick(dialog.btnResultField, Qt::LeftButton);
    // TOTAL is left out of the picker because it is the formula's own result field.
    EXPECT_EQ(offered, QStringList{"SUB"});
    EXPECT_EQ(dialog.edtFormula->text(), QStringLiteral("= [R SUB]= 2 * [F 12]"));

    // "..." puts the picked field into the box; OK stores it.
    QTest::mouseClick(dialog.btnBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.cbResultField->text(), QStringLiteral("SUB"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(formula->GetResultField()->GetUserID(), QStringLiteral("SUB"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserValue("Variable", "ResultField", "\"ID\" = ?", {"12"}).toString(), QStringLiteral("SUB"));
}

TEST_F(SheetItemLists, AFieldAnotherSheetDeliversIsMarkedAndCannotBePicked)
{
    auto *total = item<TResultField>(pd().GetResultFieldList(), "TOTAL", "Total");
    item<TResultField>(pd().GetResultFieldList(), "SUB", "Subtotal");
    auto *master = static_cast<TMasterSheet *>(TBaseObject::CreateInstance(TMasterSheet::StaticClassInfo(), nullptr, 0));
    master->SetUserID(QStringLiteral("Offer"));
    db.List->Update(nullptr);
    master->GetSheetList()->GetCount();
    // Sheet 0 is read without having been added here: a new master sheet already comes with one.
    // The Add below makes the second.
    TSheet *first = master->GetSheetList()->GetItems(0);
    auto *second = static_cast<TSheet *>(master->GetSheetList()->Add());
    second->SetUserID(QStringLiteral("2"));
    TCell *cell = second->GetCellList()->AddCell(2, 2);
    cell->SetFormula(QStringLiteral("= 1"));
    // The cell on the second sheet delivers TOTAL, while the picker is opened for the first. The
    // mark must therefore come from looking beyond the picker's own sheet.
    cell->SetResultField(total);
    db.List->Update(nullptr);

    TFormSheetItems window(TSheetItemKind::skResultFields);
    window.SetItemList(pd().GetResultFieldList());
    window.SetupAsPicker();
    window.SetSheet(first);
    show(window);
    EXPECT_TRUE(row(*window.Frame, QStringLiteral("TOTAL"))->font(0).italic());
    EXPECT_FALSE(row(*window.Frame, QStringLiteral("SUB"))->font(0).italic());
    clickRow(*window.Frame, QStringLiteral("TOTAL"));
    QTest::mouseClick(window.Frame->btnSelection, Qt::LeftButton);
    // A refused choice leaves the picker open with a warning, and the row stays selected.
    EXPECT_TRUE(window.isVisible());
    // Stops the test here if no prompt came up, because back() on an empty list is undefined.
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_EQ(prompt.Shown.back().Caption, QStringLiteral("Warning"));
    EXPECT_EQ(prompt.Shown.back().Text, QStringLiteral("The Result Field exists on this sheet or on one of the sub sheets!"));
    // The selected field is returned even after a refusal, so a caller has to go by the dialog's
    // result and not by a non-null field.
    EXPECT_EQ(window.GetSelectedResultField(), total);

    clickRow(*window.Frame, QStringLiteral("SUB"));
    QTest::mouseClick(window.Frame->btnSelection, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.GetSelectedResultField()->GetUserID(), QStringLiteral("SUB"));
    // Without a sheet nothing is marked.
    window.SetSheet(nullptr);
    // The font is read straight after SetSheet, so changing the sheet has to update the rows
    // already in the list.
    EXPECT_FALSE(row(*window.Frame, QStringLiteral("TOTAL"))->font(0).italic());
}

} // namespace
} // namespace kv::test
