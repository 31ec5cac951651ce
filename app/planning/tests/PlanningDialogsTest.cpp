// The program-key editor and the object/work-type dialog, under an offscreen application over the
// room customer stored on SQLite.

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "app/planning/FrmObjectWorkType.h"
#include "app/planning/FrmProgramKey.h"
#include "app/planning/WorkPlanCostGroups.h"
#include "app/planning/tests/WeekPlanningFixture.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/DMTimeFormats.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace kv::test {
namespace {

// Drives two dialogs through mouse presses and direct calls of their handlers, and reads the
// outcome from sheet cells, program keys and stored rows. In the key editor a toggled day goes
// from the sheet to the key, and the row's validity cell turns lime or red. The key reaches its
// table with the list's Update, so the tests call that before they read the database. The object
// and work-type dialog edits a selection of its own, which reaches the caller's only by an
// explicit Assign.
constexpr TColor Lime = 0x00FF00;

// A press on the grid at a sheet position (titles negative).
void pressGrid(TXLGrid &Grid, TXLSheet &Sheet, int Col, int Row, Qt::MouseButton Button)
{
    // Titles and cells lie in different views, so each view is asked which cell is under a point
    // until the wanted one turns up. Steps of 3 pixels find a cell that is at least 3 pixels wide
    // and high.
    for (TXLView *view : Grid.findChildren<TXLView *>())
        for (int y = 1; y < view->height(); y += 3)
            for (int x = 1; x < view->width(); x += 3) {
                TXLPoint cell;
                if (!view->CellAt(QPoint(x, y), false, cell))
                    continue;
                // CellAt answers in the view's own terms; ToSheet uses the view's sector to give
                // the sheet position, where titles are negative.
                const TXLPoint pos = Sheet.ToSheet(view->Sector(), cell);
                if (pos.X == Col && pos.Y == Row) {
                    QTest::mouseClick(view, Button, {}, QPoint(x, y));
                    return;
                }
            }
    // Reached only when nothing was clicked. The failure is recorded but does not stop the test,
    // so checks after it may fail as well.
    ADD_FAILURE() << "no view shows cell " << Col << "/" << Row;
}

class PlanningDialogsTest : public WeekPlanningTest {
protected:
    TProgramKeyList &keys() { return *static_cast<TProgramKeyList *>(TPDList::GetInstance()->GetProgramKeyList()); }
    // Colour of a row's validity cell. Rows count from 0 and stand for one day more: row 1 is the
    // key of 2 days.
    static TColor validity(TFrameProgramKey &Frame, int Row)
    {
        return Frame.Sheet().GetCell(TFrameProgramKey::ValidityColumn, Row)->Color();
    }
    TDMTimeFormats formats;
};

TEST_F(PlanningDialogsTest, TheKeyEditorOpensOnTheCustomersCycleOrFiveDays)
{
    TFormProgramKey none(nullptr, nullptr);
    EXPECT_EQ(none.PeriodLength(), 5);
    // A length n gives n - 1 rows and n + 1 columns: for 5, the keys of 1 to 4 days, and "Std."
    // followed by days 1 to 5.
    EXPECT_EQ(none.Frame()->Sheet().RowCount(), 4);
    EXPECT_EQ(none.Frame()->Sheet().ColCount(), 6);
    EXPECT_EQ(none.findChild<QLabel *>(QStringLiteral("pnHeader"))->text(), QStringLiteral("Program key - Period length: 5"));
    none.btPeriodetypeClick(0); // no customer: the buttons change nothing
    EXPECT_EQ(none.PeriodLength(), 5);

    TFormProgramKey editor(nullptr, customer);
    TPeriodProfile &profile = *customer->GetPeriodProfile();
    EXPECT_EQ(editor.PeriodLength(), profile.PeriodDefDays());
    EXPECT_EQ(editor.findChild<QPushButton *>(QStringLiteral("btPeriodetype1"))->text(), profile.GetPeriodName1());
    editor.findChild<QPushButton *>(QStringLiteral("btPeriodetype2"))->click();
    EXPECT_EQ(editor.PeriodLength(), int(profile.GetPeriodDays2()));
    editor.findChild<QSlider *>(QStringLiteral("tbPeriodDays"))->setValue(2);
    TFrameProgramKey &frame = *editor.Frame();
    EXPECT_EQ(frame.Sheet().RowCount(), 1);
    EXPECT_EQ(frame.Sheet().GetCellValue(0, -1).toString(), QStringLiteral("Std."));
    EXPECT_EQ(frame.Sheet().GetCellValue(2, -1).toString(), QStringLiteral("2"));
    EXPECT_EQ(frame.Sheet().GetCellValue(TFrameProgramKey::CountColumn, 0).toString(), QStringLiteral("1"));

    // A length beyond the stored keys makes them, with their standard patterns.
    editor.SetPeriodLength(30);
    // Keys are made up to the full length, 30 days of 30 included, although the rows stop one
    // short of it.
    for (int c = 1; c <= 30; ++c) {
        TProgramKey *key = keys().Find(30, c);
        ASSERT_NE(key, nullptr) << c;
        EXPECT_EQ(key->GetDays(), TProgramKey::DefaultDays(30, c));
    }
    EXPECT_EQ(validity(frame, 28), Lime);
}

TEST_F(PlanningDialogsTest, AThirdDayTurnsTheRowRedAndLeavingTheGridPutsItBack)
{
    TFormProgramKey editor(nullptr, customer);
    editor.SetPeriodLength(5);
    TFrameProgramKey &frame = *editor.Frame();
    TProgramKey *key = keys().Find(5, 2);
    ASSERT_EQ(key->GetDays(), days({1, 3}));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    pressGrid(*frame.Grid(), frame.Sheet(), 1, 1, Qt::LeftButton); // day 1 of the row of 2 days
    // Column 1 is day 0 of the set, so {1, 3} becomes {0, 1, 3}: three days in a row meant for
    // two. The key takes the change at once, invalid or not.
    EXPECT_EQ(key->GetDays(), days({0, 1, 3}));
    EXPECT_EQ(validity(frame, 1), clRed);
    EXPECT_FALSE(frame.Sheet().GetCellValue(TFrameProgramKey::StdColumn, 1).toBool());
    db.List->Update(nullptr);
    EXPECT_EQ(db.UserValue(QStringLiteral("ProgramKey"), QStringLiteral("Days"), QStringLiteral("\"IDX\" = ?"), {key->GetOID()}).toLongLong(),
              qlonglong(days({0, 1, 3}).Bits()));

    // Any click on "Std." gives the standard pattern, ticked or not.
    frame.xlgDaysCellClick({TFrameProgramKey::StdColumn, 1});
    EXPECT_EQ(key->GetDays(), days({1, 3}));
    // One toggled cell leaves the row of 3 days with 2 or 4, wrong either way. The exit handler,
    // called directly below, has to restore the standard pattern.
    frame.xlgDaysCellClick({2, 2});
    EXPECT_EQ(validity(frame, 2), clRed);
    editor.FrameProgramKey1Exit();
    EXPECT_EQ(keys().Find(5, 3)->GetDays(), TProgramKey::DefaultDays(5, 3));
    EXPECT_EQ(validity(frame, 2), Lime);
    EXPECT_TRUE(frame.Sheet().GetCellValue(TFrameProgramKey::StdColumn, 2).toBool());

    // This key is changed without the editor, and the button has to overwrite it all the same.
    keys().Find(5, 4)->SetDays(days({0}));
    editor.btStandardsClick();
    EXPECT_EQ(keys().Find(5, 4)->GetDays(), TProgramKey::DefaultDays(5, 4));
}

TEST_F(PlanningDialogsTest, WithoutTheWriteRightTheKeyEditorOnlyShows)
{
    TProgramKey *key = keys().FindOrAdd(5, 2);
    key->SetDays(days({0, 1, 2})); // invalid, stored
    // The invalid key has to be stored before the right is lowered, and the counter starts after
    // both, so the preparation's own writes are not counted.
    db.List->Update(nullptr);
    rights->SetLevel(3);
    TSqliteWriteCounter writes(db.UserConnection());
    {
        // The inner scope destroys the editor before the update below, so a write caused by
        // closing it would be counted too.
        TFormProgramKey editor(nullptr, customer);
        editor.SetPeriodLength(5);
        TFrameProgramKey &frame = *editor.Frame();
        EXPECT_EQ(validity(frame, 1), clRed);
        // Column 4 is day 3, which {0, 1, 2} lacks, so the cell has to read as unticked after the
        // refused click. The other calls would each replace the key if the right were there.
        frame.xlgDaysCellClick({4, 1});
        frame.xlgDaysCellClick({TFrameProgramKey::StdColumn, 0});
        editor.btStandardsClick();
        editor.FrameProgramKey1Exit();
        EXPECT_FALSE(frame.Sheet().GetCellValue(4, 1).toBool()) << "the cell shows the key again";
        // A length without keys shows the standard patterns and makes none.
        editor.SetPeriodLength(30);
        EXPECT_EQ(keys().Find(30, 2), nullptr);
        EXPECT_TRUE(frame.Sheet().GetCellValue(1, 1).toBool() == TProgramKey::DefaultDays(30, 2).Contains(TDay::d01));
    }
    db.List->Update(nullptr);
    EXPECT_EQ(key->GetDays(), days({0, 1, 2}));
    EXPECT_EQ(writes.WritesTo(QStringLiteral("PROGRAMKEY")), QStringList());
    EXPECT_EQ(db.UserValue(QStringLiteral("ProgramKey"), QStringLiteral("Days"), QStringLiteral("\"IDX\" = ?"), {key->GetOID()}).toLongLong(),
              qlonglong(days({0, 1, 2}).Bits()));
}

TEST_F(PlanningDialogsTest, TitlePressesSetWholeColumnsRowsOrEverything)
{
    ObjectWorkTypes::TObjectWorkType callers;
    callers.SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    callers.SetValue(TObjectType::otWindow, TWorkType::wtCleaning, true);
    TFrObjectWorkType dialog(nullptr);
    dialog.Selection().Assign(callers);
    dialog.ShowSelection();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Floor is column 0, window column 4, and cleaning row 0.
    EXPECT_TRUE(dialog.Cell(0, 0));
    EXPECT_TRUE(dialog.Cell(4, 0));
    TXLSheet &sheet = *dialog.Grid()->Sheet();
    // Rows count from 0 and work types from 1, hence Row + 1; ObjectOf turns the column into its
    // object type.
    const auto allowed = [](int Column, int Row) {
        return TSFObjFuncs::ObjectTypeHasWorkType(int(planning::TWorkPlanCostGroups::ObjectOf(Column)), Row + 1);
    };
    const auto ticked = [&] {
        int n = 0;
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 11; ++r)
                n += dialog.Cell(c, r);
        return n;
    };

    // Row -1 is the title of a whole column and column -1 that of a whole row. Combinations that
    // are not allowed have to stay unticked.
    pressGrid(*dialog.Grid(), sheet, 6, -1, Qt::LeftButton); // supplementary time
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(dialog.Cell(6, r), allowed(6, r)) << r;
    pressGrid(*dialog.Grid(), sheet, -1, 1, Qt::LeftButton); // work type 2
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(dialog.Cell(c, 1), allowed(c, 1)) << c;
    // The corner title sets everything: of 7 x 11 = 77 cells, 50 are allowed combinations. The
    // right button clears them again.
    pressGrid(*dialog.Grid(), sheet, -1, -1, Qt::LeftButton);
    EXPECT_EQ(ticked(), 50);
    pressGrid(*dialog.Grid(), sheet, -1, -1, Qt::RightButton);
    EXPECT_EQ(ticked(), 0);
    pressGrid(*dialog.Grid(), sheet, 2, 3, Qt::LeftButton); // a cell: the grid's own check box
    EXPECT_EQ(ticked(), allowed(2, 3) ? 1 : 0);

    // Cancel leaves the caller's selection; OK hands the grid's back.
    EXPECT_TRUE(callers.GetValue(TObjectType::otWindow, TWorkType::wtCleaning));
    // Empties the grid, then ticks column 1, the inventory. StoreSelection carries the cells into
    // the dialog's selection, and the caller's changes only with the Assign after it.
    dialog.SetCells(-1, -1, false);
    dialog.SetCells(1, -1, true);
    dialog.StoreSelection();
    callers.Assign(dialog.Selection());
    EXPECT_FALSE(callers.GetValue(TObjectType::otFloor, TWorkType::wtCleaning));
    EXPECT_TRUE(callers.GetValue(TObjectType::otInventory, TWorkType::wtCleaning));
}

} // namespace
} // namespace kv::test
