// The "Add sample result" dialog offscreen over a level-judged inspection of three rooms on one
// floor stored on SQLite: OK finishes with the calculator's verdict, a bad cell keeps the dialog
// open and changes no room, the Tab and arrow walks, the tree following the grid, the close
// question and the stored tab-stop setting, all driven by keys and clicks.

#include "quality/windows/FrmLevelResult.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/rtl/DateUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

using quality::TFormLevelResult;

// Fixture that builds the stored customer tree once per test and leaves opening the dialog to the
// test, so a test can change the rooms first. The raw pointers below are handed out by the lists
// they were added to, and the fixture never deletes them.
class LevelResultDialog : public testing::Test {
protected:
    LevelResultDialog()
    {
        // The port is given the address of a member, which is why the destructor has to take it
        // back before that member is gone.
        SetPromptPort(&prompt);
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        auto *set = db.Make<TBasisSet>();
        // The basis set is flushed on its own before the customer refers to it. The later flushes
        // keep the same order: levels, scheme, plan and inspection are each written before the
        // next stage points at them.
        flush();
        customer->SetBasisSet(set);
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetText(QStringLiteral("Main house"));
        floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetText(QStringLiteral("Ground floor"));
        std::vector<TLevel *> levels;
        for (int n = 1; n <= 3; ++n) {
            TLevel *level = floor->GetLevelList()->Add(TLevelType::ltRoom);
            level->SetUserID(QStringLiteral("R%1").arg(n));
            level->SetText(QStringLiteral("Room %1").arg(n));
            levels.push_back(level);
        }
        flush();
        auto *scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
        scheme->SetUserID(QStringLiteral("S1"));
        // These three flags make the scheme judge by levels instead of by the normal inspection.
        scheme->SetLevel1To5Inspection(true);
        scheme->SetNormalInspection(false);
        scheme->SetINSTA800Inspection(true);
        flush();
        auto *plan = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
        plan->SetUserID(QStringLiteral("P1"));
        plan->SetStoredRC(1);
        flush();
        inspection = static_cast<TInspection *>(plan->GetInspectionList()->Add());
        inspection->SetUserID(QStringLiteral("I1"));
        inspection->SetSampleState(TInspectionState::sSendToManualInput);
        flush();
        for (int n = 0; n < 3; ++n) {
            auto *room = static_cast<TSampleLevel *>(inspection->GetSampleLevelList()->Add());
            // The sample rooms follow the order of the levels, so rooms[0] is R1, rooms[1] is R2
            // and rooms[2] is R3, and the tests use the same index as the grid row.
            room->SetLevel(levels[std::size_t(n)]);
            room->SetUserID(levels[std::size_t(n)]->GetUserID());
            room->SetText(levels[std::size_t(n)]->GetText());
            room->SetArea(25);
            for (int s = 0; s < TSampleLevel::SurfaceCount; ++s) {
                // Each surface of each room gets its own scale object. With 3 required, a typed 4
                // passes and a typed 1 fails.
                auto *scale = db.Make<TSampleScale>();
                // The ceiling is not inspected.
                scale->SetRequiredGreesLevel(s == TSampleLevel::sfLoft ? -1 : 3);
                scale->SetRequiredBigSpotsLevel(s == TSampleLevel::sfLoft ? -1 : 3);
                room->SetScale(TSampleLevel::TSurface(s), scale);
            }
            rooms.push_back(room);
        }
        flush();
    }
    ~LevelResultDialog() override
    {
        // The dialog goes first, while the prompt port and the rooms it works on still exist.
        dialog.reset();
        SetPromptPort(nullptr);
    }
    void flush() { db.List->Update(nullptr); }
    // Shows a new dialog over the same inspection. On a second call the new dialog is constructed
    // before the assignment destroys the old one, so references taken from an earlier call are no
    // longer valid afterwards.
    TFormLevelResult &open()
    {
        dialog = std::make_unique<TFormLevelResult>();
        dialog->SetInspection(inspection);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // qWait keeps the event loop running, which a timer needs in order to fire; a plain sleep
        // would leave the grid unfilled.
        QTest::qWait(250); // the start timer fills the dialog
        return *dialog;
    }
    QTableWidget &grid() { return *dialog->sgResults; }
    // Edits a cell the way a user does: F2 opens the editor, select-all makes the new text replace
    // the old, and Return commits it. The cell must be editable, since otherwise no editor takes
    // the focus and the keys go elsewhere.
    void typeInto(int Row, int Col, const QString &Text)
    {
        grid().setFocus();
        grid().setCurrentCell(Row, Col);
        QTest::keyClick(&grid(), Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QTest::keySequence(editor, QKeySequence::SelectAll);
        QTest::keyClicks(editor, Text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    void key(Qt::Key Key)
    {
        QTest::keyClick(&grid(), Key);
        QApplication::processEvents();
    }
    std::pair<int, int> cursor() { return {grid().currentRow(), grid().currentColumn()}; }

    QTemporaryDir dir;
    // Built after dir because its path comes from dir, and before db and the dialog so that both
    // already see the redirected registry file. Each test gets a fresh folder and so starts
    // without saved settings.
    TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TMapperDatabase db;
    TScriptedPrompt prompt;
    TCustomer *customer = nullptr;
    TLevel *floor = nullptr;
    TInspection *inspection = nullptr;
    std::vector<TSampleLevel *> rooms;
    std::unique_ptr<TFormLevelResult> dialog;
};

TEST_F(LevelResultDialog, FillsOneRowPerRoomWithDefaultsAndOneFloorNode)
{
    open();
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(grid().item(0, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), QStringLiteral("T1"));
    EXPECT_EQ(dialog->sgHead->item(0, 3)->text(), QStringLiteral("Floor_x"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add sample result"));
    // The ceiling's big-spot level is not required: its cells cannot be edited.
    EXPECT_FALSE(grid().item(0, 7)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid().item(0, 5)->flags() & Qt::ItemIsEditable);
    // One floor node above the three rooms; the room's node moves the grid, the floor's does not.
    QTreeWidget &tree = *dialog->tvLevels;
    QList<QTreeWidgetItem *> floors = tree.findItems(QStringLiteral("Ground floor"), Qt::MatchContains | Qt::MatchRecursive);
    ASSERT_EQ(floors.size(), 1);
    EXPECT_EQ(floors[0]->childCount(), 3);
    tree.setCurrentItem(floors[0]->child(2));
    // The third child leads to row 2, and the cursor lands in column 1, the first column with a
    // level.
    EXPECT_EQ(cursor(), std::make_pair(2, 1));
    tree.setCurrentItem(floors[0]);
    EXPECT_EQ(cursor(), std::make_pair(2, 1));
    // The link also works the other way: moving the grid to row 1 selects the second room's node.
    grid().setCurrentCell(1, 3);
    EXPECT_EQ(tree.currentItem(), floors[0]->child(1));
}

TEST_F(LevelResultDialog, OkStoresTheLevelsAndFinishesWithTheCalculatorsVerdict)
{
    open();
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 6; ++c)
            typeInto(r, c, QStringLiteral("4"));
    typeInto(1, 5, QStringLiteral("1")); // the second room's floor fails
    // The comment box belongs to the room of the current row. Without going back to row 0, "Wet
    // floor" would not be entered for rooms[0].
    grid().setCurrentCell(0, 1);
    dialog->meComment->setFocus();
    QTest::keyClicks(dialog->meComment, QStringLiteral("Wet floor"));
    QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(rooms[1]->GetFloorLevel()->GetGreesLevel(), 1);
    EXPECT_EQ(rooms[0]->GetWallLevel()->GetBigSpotsLevel(), 4);
    // The stored comment ends in a line break that was not typed.
    EXPECT_EQ(rooms[0]->GetComment(), QStringLiteral("Wet floor\r\n"));
    EXPECT_GT(rooms[2]->GetInspectedDate(), 0);
    EXPECT_TRUE(inspection->GetInspected());
    EXPECT_EQ(rooms[0]->GetSampleState(), TInspectionState::sAccepted);
    EXPECT_EQ(rooms[1]->GetSampleState(), TInspectionState::sRejected);
    // Only the rooms' verdicts are pinned down; for the inspection it is enough that it has left
    // the manual input state.
    EXPECT_NE(inspection->GetSampleState(), TInspectionState::sSendToManualInput);
}

TEST_F(LevelResultDialog, ABadCellKeepsTheDialogOpenOnItAndNoRoomChanges)
{
    open();
    // A valid entry in the first room comes before the bad one in the third. The zero level and
    // zero date checked below show that rooms ahead of the bad cell are not written either.
    typeInto(0, 1, QStringLiteral("4"));
    typeInto(2, 3, QStringLiteral("x"));
    // Drops earlier messages, so the count of one below belongs to the OK click alone.
    prompt.Shown.clear();
    QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cursor(), std::make_pair(2, 3));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("'x'")));
    EXPECT_EQ(rooms[0]->GetEquipmentLevel()->GetGreesLevel(), 0);
    EXPECT_EQ(rooms[0]->GetInspectedDate(), 0);
    EXPECT_FALSE(inspection->GetInspected());
}

TEST_F(LevelResultDialog, TabAndArrowsWrapAroundTheGrid)
{
    open();
    grid().setFocus();
    // With the tab-stop box off, Tab leaves the row after column 8 and, from the last row, wraps
    // to the first. The arrows do visit the columns up to 11: Left from (0, 1) ends at (2, 11).
    grid().setCurrentCell(2, 8);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(0, 1));
    key(Qt::Key_Left);
    EXPECT_EQ(cursor(), std::make_pair(2, 11));
    key(Qt::Key_Right);
    EXPECT_EQ(cursor(), std::make_pair(0, 1));
    // With the box checked, Tab no longer skips the rest of the row and goes from column 8 to 9.
    QTest::mouseClick(dialog->cbTabStop, Qt::LeftButton);
    grid().setFocus();
    grid().setCurrentCell(1, 8);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(1, 9));
}

TEST_F(LevelResultDialog, ClosingAsksYesClearsNoStoresUnfinishedCancelStays)
{
    rooms[0]->SetInspectedDate(Now() - 1);
    rooms[0]->GetEquipmentLevel()->SetGreesLevel(5);
    rooms[0]->SetComment(QStringLiteral("Earlier\r\n"));
    open();
    EXPECT_EQ(grid().item(0, 1)->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog->meComment->toPlainText(), QStringLiteral("Earlier"));
    // Leaving the row and coming back sends the comment through a save and a load, which must not
    // add a blank line for the stored line break.
    grid().setCurrentCell(1, 1);
    grid().setCurrentCell(0, 1);
    EXPECT_EQ(dialog->meComment->toPlainText(), QStringLiteral("Earlier"));

    prompt.Answers = {TModalResult::mrCancel};
    QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Question"));

    // An entry made after the refused close is kept by "No", but the inspection stays uninspected
    // because the results are unfinished.
    typeInto(1, 2, QStringLiteral("2"));
    prompt.Answers = {TModalResult::mrNo};
    QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rooms[1]->GetEquipmentLevel()->GetBigSpotsLevel(), 2);
    EXPECT_FALSE(inspection->GetInspected());

    prompt.Answers = {TModalResult::mrYes};
    open();
    // Closing the window asks the same question as the Cancel button. "Yes" also clears the 2 that
    // the previous "No" had stored.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rooms[0]->GetEquipmentLevel()->GetGreesLevel(), 0); // stored before the dialog opened
    EXPECT_EQ(rooms[1]->GetEquipmentLevel()->GetBigSpotsLevel(), 0);
}

TEST_F(LevelResultDialog, TheTabStopSettingSurvivesTheNextOpening)
{
    open();
    EXPECT_FALSE(dialog->cbTabStop->isChecked());
    QTest::mouseClick(dialog->cbTabStop, Qt::LeftButton);
    // Answers the close question with "No", so that the dialog really closes before the next one
    // reads the setting.
    prompt.Answers = {TModalResult::mrNo};
    dialog->close();
    open();
    EXPECT_TRUE(dialog->cbTabStop->isChecked());
}

} // namespace
} // namespace kv::test
