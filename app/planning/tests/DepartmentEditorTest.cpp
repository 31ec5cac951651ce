// The department editor on the room customer stored on SQLite: the cost-group map per period,
// locks, IDs, the recalculation flag, salary links and rights; and the dialog's grid and pages.

#include "app/planning/DepartmentEditor.h"
#include "app/planning/FrmDepartment.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "app/masterdata/FraBasisModelSum.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/WTSPInfos.h"

#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

using planning::TDepartmentEditor;
// Column and row of the cost map's first cell. The column is the object type and the row the work
// type, in that order in each call.
constexpr int Floor = 0, Cleaning = 0;
// The period whose group is stored as the ten-thousands digit of a cell's value.
constexpr int Periodic2 = 5;

// Puts one salary, S1 at a cost of 230, beside the stored customer and keeps a department of each
// of two kinds at hand. Tests reach the departments through a1 and b1, which are looked up again
// after each reload.
class DepartmentEditorTest : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        RegisterSheetLists();
        auto *salary = static_cast<TCost *>(TPDList::GetInstance()->GetSalaryList()->Add());
        salary->SetUserID(QStringLiteral("S1"));
        salary->SetText(QStringLiteral("Cleaner"));
        salary->SetCost(230);
        // The new salary is written before reopen logs on, so that each test starts from stored
        // data that already includes it.
        db.List->Update(nullptr);
        reopen();
    }
    // Logging on may replace the customer, so both departments are fetched anew. A pointer or
    // reference taken before this call should not be used after it.
    void reopen()
    {
        logOn();
        a1 = customer->DepartmentList(TDepartmentType::dtDepA)->GetDepartment(QStringLiteral("A1"));
        b1 = customer->DepartmentList(TDepartmentType::dtDepB)->GetDepartment(QStringLiteral("B1"));
        ASSERT_NE(a1, nullptr);
        ASSERT_NE(b1, nullptr);
    }
    // Fills the editor from the department. The salary source, customer and kind are set before
    // Load, because loading already resolves the salary links: it fills in names, follows changed
    // costs and marks locked groups.
    void prepare(TDepartmentEditor &Editor, TDepartment &Department)
    {
        // The list is asked for at each use instead of being held as a pointer, so the editor sees
        // the one that is current then.
        Editor.SalaryList = [] { return static_cast<TBaseList *>(TPDList::GetInstance()->GetSalaryList()); };
        Editor.SetCustomer(customer);
        Editor.Kind = Department.GetDepType();
        Editor.Load(Department);
    }
    // Saves through a fresh editor after Change, then reads everything from the rows again.
    void saveAndReopen(TDepartment &Department, const std::function<void(TDepartmentEditor &)> &Change)
    {
        TDepartmentEditor editor;
        prepare(editor, Department);
        Change(editor);
        editor.Save(Department);
        db.List->Update(nullptr);
        reopen();
    }
    // Takes the first item of the list to be the salary S1 that SetUp added.
    static TSalary *salary() { return static_cast<TSalary *>(TPDList::GetInstance()->GetSalaryList()->GetItem(0)); }

    TDepartment *a1 = nullptr;
    TDepartment *b1 = nullptr;
};

TEST_F(DepartmentEditorTest, TheMapKeepsAGroupPerPeriodAsDigits)
{
    saveAndReopen(*a1, [](TDepartmentEditor &E) {
        E.PaintGroup = 2;
        E.Press(Floor, Cleaning, true);
        E.ShowPeriod(Periodic2);
        E.PaintGroup = 5;
        E.Press(Floor, Cleaning, true);
        // Going back to period 1 must bring back its own group 2, not the 5 just painted for the
        // other period.
        E.ShowPeriod(1);
        EXPECT_EQ(E.CellGroup(Floor, Cleaning), 2) << "kept while switching";
    });
    // Each period has one decimal digit, with period 1 in the units. Group 2 there and group 5 in
    // period 5 give 2 + 5 * 10000 = 50002, and the zeros between are the unpainted periods 2 to 4.
    EXPECT_EQ(a1->GetCostInfo()->GetValueState(TObjectType::otFloor, TWorkType::wtCleaning), 50002);
    TDepartmentEditor editor;
    prepare(editor, *a1);
    EXPECT_EQ(editor.CellGroup(Floor, Cleaning), 2);
    editor.ShowPeriod(Periodic2);
    EXPECT_EQ(editor.CellGroup(Floor, Cleaning), 5);
    // MapGroup reads a named period while another one is shown, whereas CellGroup reads the shown
    // period.
    EXPECT_EQ(editor.MapGroup(1, Floor, Cleaning), 2);
    EXPECT_EQ(editor.CellGroup(1, Cleaning), 0);
    // A right press on the floor title clears the shown period's floor column only.
    editor.Press(Floor, -1, false);
    for (int row = 0; row < TDepartmentEditor::RowCount; ++row)
        EXPECT_EQ(editor.CellGroup(Floor, row), 0);
    // Period 5 was on show when the column was cleared, so the digit of period 1 is still 2.
    EXPECT_EQ(editor.MapGroup(1, Floor, Cleaning), 2);
}

TEST_F(DepartmentEditorTest, LocksCostsAndSalariesSurviveASave)
{
    saveAndReopen(*a1, [](TDepartmentEditor &E) {
        // Groups counts from 0 but the stored cost info from 1, so the locks on 0 and 3 come back
        // as numbers 1 and 4, the cost of group 1 as value 2 and the salary of group 2 as relation
        // 3.
        E.Groups[0].Locked = true;
        E.Groups[3].Locked = true;
        E.Groups[1].Cost = 12.5;
        E.Groups[2].SalaryID = QStringLiteral("S1");
        // Setting the ID alone is not enough here: SalaryLink looks the salary up and takes over
        // its cost, which is why 230 is expected below without being typed.
        E.SalaryLink(2);
        E.Supplements[0] = 4;
    });
    const ObjectWorkTypes::TCostInfo *costs = a1->GetCostInfo();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(costs->GetLockedValue(n), n == 1 || n == 4) << n;
    EXPECT_DOUBLE_EQ(costs->GetCostValue(2), 12.5);
    EXPECT_EQ(costs->GetRelationValue(3), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(costs->GetCostValue(3), 230);
    EXPECT_DOUBLE_EQ(a1->GetWTSPInfo()->GetFloor(), 4);
}

TEST_F(DepartmentEditorTest, AnUnlockedGroupFollowsItsSalaryAndALockedOneTurnsRed)
{
    saveAndReopen(*a1, [](TDepartmentEditor &E) {
        for (int n : {0, 1}) {
            E.Groups[std::size_t(n)].SalaryID = QStringLiteral("S1");
            E.SalaryLink(n);
        }
        // Locked only after the link has taken over 230, so the saved group holds a cost that the
        // later change of the salary can differ from.
        E.Groups[1].Locked = true;
        // No salary has this ID. The link then reports a missing object in the name and must leave
        // the typed cost of 7 alone.
        E.Groups[2].SalaryID = QStringLiteral("NONE");
        E.Groups[2].Cost = 7;
        E.SalaryLink(2);
    });
    // Raised after the save, so the stored groups still say 230. On loading, the unlocked group 0
    // follows to 250, while the locked group 1 keeps 230 and turns red because the two costs
    // differ.
    salary()->SetCost(250);
    TDepartmentEditor editor;
    prepare(editor, *a1);
    EXPECT_DOUBLE_EQ(editor.Groups[0].Cost, 250);
    EXPECT_FALSE(editor.Groups[0].Red);
    EXPECT_EQ(editor.Groups[0].SalaryName, QStringLiteral("Cleaner"));
    EXPECT_DOUBLE_EQ(editor.Groups[1].Cost, 230);
    EXPECT_TRUE(editor.Groups[1].Red);
    EXPECT_EQ(editor.Groups[2].SalaryName, QStringLiteral("<< The object do not exists! >>"));
    EXPECT_DOUBLE_EQ(editor.Groups[2].Cost, 7) << "left as typed";
    // The second argument asks for a reload, which overrides the lock for this one call.
    editor.SalaryLink(1, true);
    EXPECT_DOUBLE_EQ(editor.Groups[1].Cost, 250) << "a reload takes the salary's cost while locked";
}

TEST_F(DepartmentEditorTest, IDsAndTheOkButton)
{
    TDepartmentEditor editor;
    editor.SetCustomer(customer);
    editor.Kind = TDepartmentType::dtDepA;
    editor.Mode = TFormMode::fmAdd;
    // The ID is put in capitals and cut to twelve characters: AB1-AND-MORE is exactly twelve long.
    editor.SetID(QStringLiteral("ab1-and-more-than-twelve"));
    EXPECT_EQ(editor.ID(), QStringLiteral("AB1-AND-MORE"));
    editor.SetName(QStringLiteral("New"));
    EXPECT_TRUE(editor.OkEnabled());
    editor.SetID(QStringLiteral("a1"));
    EXPECT_FALSE(editor.OkEnabled()) << "A1 is in the kind's list";
    // IDs need to be unique within one kind only, so A1 is free among the departments of the other
    // kind.
    editor.Kind = TDepartmentType::dtDepB;
    EXPECT_TRUE(editor.OkEnabled()) << "another kind";
    editor.Mode = TFormMode::fmUpdate;
    editor.Kind = TDepartmentType::dtDepA;
    EXPECT_TRUE(editor.OkEnabled()) << "editing keeps its own ID";
    editor.SetName(QString());
    EXPECT_FALSE(editor.OkEnabled());
    // The name is restored first, so that the missing right is the only reason left for the button
    // to be off.
    editor.SetName(QStringLiteral("New"));
    rights->SetLevel(1);
    EXPECT_FALSE(editor.OkEnabled()) << "no level-data write right";
}

TEST_F(DepartmentEditorTest, RecalculationIsNeededForChangesOfDepartmentsWithTotals)
{
    // Only a1 gets a total, with a time of 100. The same changes on b1 must not ask for a
    // recalculation, since it has no totals to bring up to date.
    auto *total = static_cast<TTimeCost *>(a1->GetSumTotalList()->GetOrAddSum(
        TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
    total->SetTime(100);
    db.List->Update(nullptr);
    struct TCase {
        const char *Name;
        std::function<void(TDepartmentEditor &)> Change;
        bool Changed;
    };
    // Percentages, costs and the map feed the calculated totals, while a name does not. The
    // numeric changes add to the loaded value instead of setting one, so they are real changes
    // whatever was stored before.
    const TCase cases[] = {
        {"nothing", [](TDepartmentEditor &) {}, false},
        {"a percentage", [](TDepartmentEditor &E) { E.Supplements[2] += 5; }, true},
        {"a cost value", [](TDepartmentEditor &E) { E.Groups[4].Cost += 1; }, true},
        {"the map", [](TDepartmentEditor &E) { E.Press(Floor, Cleaning, true); }, true},
        {"the name", [](TDepartmentEditor &E) { E.SetName(E.Name() + QStringLiteral("x")); }, false},
    };
    for (const TCase &c : cases)
        for (TDepartment *department : {a1, b1}) {
            // A fresh editor for each pair keeps the flag of one save from reaching the next
            // check.
            TDepartmentEditor editor;
            prepare(editor, *department);
            c.Change(editor);
            editor.Save(*department);
            EXPECT_EQ(editor.RecalculationNeeded(), c.Changed && department == a1)
                << c.Name << " on " << department->GetUserID().toStdString();
        }
}

// --- The dialog ------------------------------------------------------------------------------------

TEST_F(DepartmentEditorTest, DialogPaintsThePeriodsAndSavesThroughTheEditor)
{
    // Declared before the dialogs and therefore destroyed after them.
    TDMTimeFormats formats;
    TFormDepartment dialog;
    dialog.SetEditMode(TFormMode::fmUpdate);
    dialog.SetKind(TDepartmentType::dtDepA);
    dialog.SetCustomer(customer);
    dialog.ClearFields();
    dialog.LoadDepartment(a1);
    dialog.show();
    EXPECT_TRUE(dialog.btOK->isEnabled());
    EXPECT_FALSE(dialog.edID->isEnabled());
    // The buttons count from 0 and the groups from 1 for painting, so sbX[1] picks group 2 and
    // sbX[4] further down picks group 5. Group 0 is the unpainted state.
    dialog.sbX[1]->click();
    dialog.GridPress(Floor, Cleaning, true);
    EXPECT_EQ(dialog.CellColour(Floor, Cleaning), TFormDepartment::GroupColour(2));
    dialog.PeriodClick(Periodic2);
    EXPECT_EQ(dialog.CellColour(Floor, Cleaning), TFormDepartment::GroupColour(0));
    dialog.sbX[4]->click();
    dialog.GridPress(Floor, Cleaning, true);
    dialog.PeriodClick(1);
    EXPECT_EQ(dialog.CellColour(Floor, Cleaning), TFormDepartment::GroupColour(2));
    dialog.SaveDepartment(a1);
    // The same value as in the editor test, which shows that the dialog's clicks end in the same
    // digits per period.
    EXPECT_EQ(a1->GetCostInfo()->GetValueState(TObjectType::otFloor, TWorkType::wtCleaning), 50002);

    // The details page opens with the time details. The area button then puts another frame in its
    // place, so DetailsFrame has to be asked again after the click.
    dialog.PageControl->setCurrentIndex(2);
    ASSERT_NE(dialog.DetailsFrame(), nullptr);
    EXPECT_NE(qobject_cast<TFrTimeDetailsBasisModel *>(dialog.DetailsFrame()), nullptr);
    dialog.sbAreaDetails->click();
    EXPECT_NE(qobject_cast<TFrAreaDetailsBasisModel *>(dialog.DetailsFrame()), nullptr);
    EXPECT_FALSE(dialog.sbServOrPgms->isHidden());

    TFormDepartment adding;
    adding.SetEditMode(TFormMode::fmAdd);
    adding.SetKind(TDepartmentType::dtDepA);
    adding.SetCustomer(customer);
    EXPECT_EQ(adding.PageControl->isTabVisible(2), false);
    adding.edID->setText(QString());
    // Typed as keys instead of set as text, so that the input runs through the edit's own key
    // handling, as it does for a user.
    QTest::keyClicks(adding.edID, QStringLiteral("ab1"));
    EXPECT_EQ(adding.edID->text(), QStringLiteral("AB1"));
    QTest::keyClicks(adding.edName, QStringLiteral("Name"));
    EXPECT_TRUE(adding.btOK->isEnabled());
    adding.edID->clear();
    QTest::keyClicks(adding.edID, QStringLiteral("a1"));
    EXPECT_FALSE(adding.btOK->isEnabled());
}

// The point in the middle of cell (Column, Row) of a sector's view of the cost map.
QPoint cellCentre(TXLView &View, int Column, int Row)
{
    QRect pixels;
    EXPECT_TRUE(View.CellRectToPixels({Column, Row, Column + 1, Row + 1}, 0, pixels));
    return pixels.center();
}

// The titles stand in the grid's own title row and column, and the presses paint through the
// views' hit tests: a cell, a column title (all its work types), a row title (all its object
// types) and the corner (every cell).
TEST_F(DepartmentEditorTest, CostMapTitlesAreTheGridsHeadersAndPressesPaintThroughThem)
{
    TFormDepartment dialog;
    dialog.SetEditMode(TFormMode::fmUpdate);
    dialog.SetKind(TDepartmentType::dtDepA);
    dialog.SetCustomer(customer);
    dialog.ClearFields();
    dialog.LoadDepartment(a1);
    dialog.show();
    dialog.PageControl->setCurrentIndex(1);
    TXLSheet &sheet = *dialog.XLGridWorkTypes->Sheet();
    EXPECT_EQ(sheet.ColCount(), 7);
    EXPECT_EQ(sheet.RowCount(), 11);
    // Index -1 stands for the title row or the title column, the same value Press takes for a
    // title.
    ASSERT_NE(sheet.FindCell(Floor, -1), nullptr);
    EXPECT_EQ(sheet.FindCell(Floor, -1)->DisplayText(), QStringLiteral("Floor"));
    ASSERT_NE(sheet.FindCell(-1, Cleaning), nullptr);
    EXPECT_EQ(sheet.FindCell(-1, Cleaning)->DisplayText(), QStringLiteral("Cleaning"));

    TXLView &client = *dialog.XLGridWorkTypes->View(TXLSector::sClient);
    TXLView &columns = *dialog.XLGridWorkTypes->View(TXLSector::sCols);
    TXLView &rows = *dialog.XLGridWorkTypes->View(TXLSector::sRows);
    TXLView &corner = *dialog.XLGridWorkTypes->View(TXLSector::sTitle);
    EXPECT_TRUE(client.SelectionRect().IsEmpty()) << "an inverted selection would hide a cell's group colour";
    constexpr int Inventory = 1, Technical = 1;
    dialog.sbX[2]->click();
    QTest::mousePress(&client, Qt::LeftButton, {}, cellCentre(client, Inventory, Cleaning));
    EXPECT_EQ(dialog.CellColour(Inventory, Cleaning), TFormDepartment::GroupColour(3));
    EXPECT_EQ(dialog.CellColour(Floor, Cleaning), TFormDepartment::GroupColour(0));
    QTest::mouseRelease(&client, Qt::LeftButton, {}, cellCentre(client, Inventory, Cleaning));

    // The row titles have a view of their own with a single column, hence column 0. The press
    // paints row 1 across the object types and must leave row 0 as it was.
    QTest::mousePress(&rows, Qt::LeftButton, {}, cellCentre(rows, 0, Technical));
    EXPECT_EQ(dialog.CellColour(Floor, Technical), TFormDepartment::GroupColour(3));
    EXPECT_EQ(dialog.CellColour(Inventory, Technical), TFormDepartment::GroupColour(3));
    EXPECT_EQ(dialog.CellColour(Floor, Cleaning), TFormDepartment::GroupColour(0));
    QTest::mouseRelease(&rows, Qt::LeftButton, {}, cellCentre(rows, 0, Technical));

    // The right button clears: column 1 loses group 3 in both rows, while the floor cell of row 1
    // in column 0 keeps it.
    QTest::mousePress(&columns, Qt::RightButton, {}, cellCentre(columns, Inventory, 0));
    EXPECT_EQ(dialog.CellColour(Inventory, Cleaning), TFormDepartment::GroupColour(0));
    EXPECT_EQ(dialog.CellColour(Inventory, Technical), TFormDepartment::GroupColour(0));
    EXPECT_EQ(dialog.CellColour(Floor, Technical), TFormDepartment::GroupColour(3));
    QTest::mouseRelease(&columns, Qt::RightButton, {}, cellCentre(columns, Inventory, 0));

    // Group 3 is still the chosen one, so the corner paints it both over the cleared cells and
    // over the floor cell that was never painted.
    QTest::mousePress(&corner, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(dialog.CellColour(Floor, Cleaning), TFormDepartment::GroupColour(3));
    EXPECT_EQ(dialog.CellColour(Inventory, Cleaning), TFormDepartment::GroupColour(3));
    QTest::mouseRelease(&corner, Qt::LeftButton, {}, QPoint(2, 2));
}

} // namespace
} // namespace kv::test
