// The room result entry window offscreen over a double-sampling inspection of six rooms stored on
// SQLite (three rooms in each round, every room with its four scale records): the rounds and
// headers, the typed counts and their totals, the Tab order through the entry cells, the rows of
// surfaces that are not required, Cancel, the extra level, the additional-requirement page and
// Finish, all driven by clicks and keys.

#include "quality/windows/FrmEnterAdditionalRequirementResult.h"
#include "quality/windows/FrmSampleResult.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

using R = TSampleLevel;
using quality::TfrSampleResult;

// Builds the whole record tree in its constructor, from customer down to scale records, so a test
// only changes what it needs before open() puts the window over the inspection. Clicks and keys
// then go through the real widgets, and results are read in three places: grid cells, the records
// in memory, and database rows after a flush. Questions the window asks go to a scripted prompt,
// whose answers must be queued before the click that raises them. Changes to the scheme, room
// types or extra levels belong before open(), because the window takes its pages and first room
// from them.
class SampleResultWindow : public testing::Test {
protected:
    SampleResultWindow()
    {
        // The port is set before any window exists, so a question meets the script instead of
        // opening a message box that would stall the run.
        SetPromptPort(&prompt);
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        set = db.Make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
        flush();
        customer->SetBasisSet(set);
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetText(QStringLiteral("Main house"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetText(QStringLiteral("Ground floor"));
        // Seven levels but only six sampled rooms: the last one, levels[6] or R7, stays outside
        // the inspection and serves as the extra level of a room.
        for (int n = 1; n <= 7; ++n) {
            TLevel *level = floor->GetLevelList()->Add(TLevelType::ltRoom);
            level->SetUserID(QStringLiteral("R%1").arg(n));
            level->SetText(QStringLiteral("Room %1").arg(n));
            levels.push_back(level);
        }
        flush();
        scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
        scheme->SetUserID(QStringLiteral("S1"));
        scheme->SetINSTA800Inspection(true);
        flush();
        plan = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
        plan->SetUserID(QStringLiteral("P1"));
        plan->SetUsedSampleSizeType(TSampleSizeType::ssDoubleSample);
        plan->SetStoredRC(1);
        plan->SetStoredRC2(1);
        flush();
        inspection = static_cast<TInspection *>(plan->GetInspectionList()->Add());
        inspection->SetUserID(QStringLiteral("I1"));
        inspection->SetSampleState(TInspectionState::sSendToManualInput);
        flush();
        for (int n = 0; n < 6; ++n) {
            auto *room = static_cast<TSampleLevel *>(inspection->GetSampleLevelList()->Add());
            room->SetLevel(levels[std::size_t(n)]);
            room->SetUserID(levels[std::size_t(n)]->GetUserID());
            room->SetText(levels[std::size_t(n)]->GetText());
            room->SetArea(25);
            // Rounds are stored from 0 but shown from 1: n = 3 gets round 1 and appears as "Room
            // 2.1 of 2.3".
            room->SetSampleRound(n < 3 ? 0 : 1);
            for (int s = 0; s < R::SurfaceCount; ++s) {
                auto *scale = db.Make<TSampleScale>();
                // Level 3 makes the row required. Tests switch a row off by setting this level to
                // -1.
                scale->SetRequiredGreesLevel(3);
                scale->SetRequiredBigSpotsLevel(3);
                room->SetScale(R::TSurface(s), scale);
            }
            rooms.push_back(room);
        }
        flush();
    }
    // The window goes first, while the records and the prompt it works with still exist. The level
    // must then let go of the room type, because roomTypeHolder is declared after db and is
    // destroyed before it, which would leave the level with a dangling pointer. The port is
    // cleared last, since prompt is a member that dies with the fixture.
    ~SampleResultWindow() override
    {
        window.reset();
        if (roomTypeHolder)
            levels[0]->SetHygienicRoomType(nullptr);
        SetPromptPort(nullptr);
    }
    // Writes pending changes to the database. Call it before any direct db.RowValue, or the row
    // may still hold the old value.
    void flush() { db.List->Update(nullptr); }

    // Each call replaces the earlier window, so a test can reopen the same inspection. Activation
    // matters because type() and key() send to the focus widget, which is null when no window is
    // active. The exposure check is an EXPECT because ASSERT returns void and would not compile in
    // a function that returns a reference.
    TfrSampleResult &open()
    {
        window = std::make_unique<TfrSampleResult>();
        window->SetInspection(inspection);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        return *window;
    }
    QTableWidget &grid() const { return *window->sgResult; }
    // Reads the item's text, not that of an open editor. The window must be open and the item must
    // exist, as neither pointer is checked.
    QString cell(int Row, int Col) const { return grid().item(Row, Col)->text(); }
    QString header() const { return window->paHeaderBase->text(); }
    void click(QAbstractButton *Button) { QTest::mouseClick(Button, Qt::LeftButton); }
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the table itself. The cell must be in view. Events are processed afterwards so that cursor
    // and editor have settled before the next step.
    void clickCell(QTableWidget &Grid, int Row, int Col)
    {
        const QRect rect = Grid.visualItemRect(Grid.item(Row, Col));
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    // Types into whatever has the focus (the cell editor while a cell is being entered).
    void type(const QString &Text)
    {
        QTest::keyClicks(QApplication::focusWidget(), Text);
        QApplication::processEvents();
    }
    // Goes to the focus widget as type() does, so Tab or Escape reaches an open cell editor first,
    // as it would for a user.
    void key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
        QApplication::processEvents();
    }
    std::pair<int, int> cursor() const { return {grid().currentRow(), grid().currentColumn()}; }
    // Flushes first, then reads one column of the record's row. The table is fixed to SampleScale,
    // so rows of other tables are read through db.RowValue directly.
    QVariant stored(TBaseObject *Record, const char *Column)
    {
        flush();
        return db.RowValue("SampleScale", "IDX", Record->GetOID(), Column);
    }
    // The position in the type list decides the kind: the first type gets kind 0, the second kind
    // 1. The comma fold runs strictly left to right, which makes kind++ well defined here.
    template <typename... Kinds> void addHygiene(TSampleLevel *Room)
    {
        int kind = 0;
        ((Room->SetHygiene(R::THygieneKind(kind++), db.Make<Kinds>())), ...);
    }
    void addHygieneRecords(TSampleLevel *Room)
    {
        // The order must match THygieneKind, and the hygiene grid shows the same order:
        // THygBedside is second, so it gets kind 1 and appears in row 1.
        addHygiene<THygPatientLight, THygBedside, THygSinkAndFaucet, THygScreens, THygOtherSanitary, THygGrip,
                   THygTable, THygStands, THygTechInst, THygOtherTechInst>(Room);
    }
    // Next until the last room of the second round is shown.
    void toLastRoom()
    {
        for (int i = 0; i < 5; ++i)
            click(window->btnNext);
        ASSERT_TRUE(header().startsWith(QStringLiteral("Room 2.3 of 2.3"))) << header().toStdString();
    }

    // Members are built in declaration order. The directory must come before the guard that takes
    // a path from it, and the guard before db, so that the variable is already set when the
    // database is built. Destruction runs the other way round.
    QTemporaryDir dir;
    TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TMapperDatabase db;
    TScriptedPrompt prompt;
    TCustomer *customer = nullptr;
    TBasisSet *set = nullptr;
    TSamplingScheme *scheme = nullptr;
    TSamplingPlan *plan = nullptr;
    TInspection *inspection = nullptr;
    std::vector<TLevel *> levels;
    std::vector<TSampleLevel *> rooms;
    TOwned<THygienicRoomType> roomTypeHolder;
    std::unique_ptr<TfrSampleResult> window;
};

// The header numbers rooms within their round, while the record label counts through both rounds,
// so the first room of round two is "2.1" and also "Rec.4".
TEST_F(SampleResultWindow, NextAndBackWalkBothRoundsOfADoubleSample)
{
    open();
    EXPECT_EQ(header(), QStringLiteral("Room 1.1 of 1.3   [Main house, Ground floor]"));
    EXPECT_EQ(window->lbRecID->text(), QStringLiteral("Rec.1"));
    EXPECT_TRUE(window->lbSampleRoundNo->isVisible());
    EXPECT_FALSE(window->btnBack->isEnabled());
    EXPECT_EQ(window->btnNext->text(), QStringLiteral("&Next"));
    click(window->btnNext);
    click(window->btnNext);
    EXPECT_TRUE(header().startsWith(QStringLiteral("Room 1.3 of 1.3"))) << header().toStdString();
    click(window->btnNext);
    EXPECT_TRUE(header().startsWith(QStringLiteral("Room 2.1 of 2.3"))) << header().toStdString();
    EXPECT_EQ(window->lbSampleRoundNo->text(), QStringLiteral("2"));
    EXPECT_EQ(window->lbRecID->text(), QStringLiteral("Rec.4"));
    EXPECT_TRUE(window->btnBack->isEnabled());
    click(window->btnBack);
    EXPECT_TRUE(header().startsWith(QStringLiteral("Room 1.3 of 1.3"))) << header().toStdString();
    EXPECT_EQ(window->lbSampleRoundNo->text(), QStringLiteral("1"));
    // From Room 1.3 the three steps are 2.1, 2.2 and 2.3. On the last room the same button turns
    // into Finish.
    for (int i = 0; i < 3; ++i)
        click(window->btnNext);
    EXPECT_TRUE(header().startsWith(QStringLiteral("Room 2.3 of 2.3"))) << header().toStdString();
    EXPECT_EQ(window->btnNext->text(), QStringLiteral("&Finish"));
    // "No" to saving keeps the window on the last room, nothing finished.
    prompt.Answers = {TModalResult::mrNo};
    click(window->btnNext);
    // ASSERT, because the next lines index Shown[0].
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Save Sample result?"));
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Question"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(header().startsWith(QStringLiteral("Room 2.3 of 2.3")));
    EXPECT_FALSE(inspection->GetInspected());
}

// In the floor row, columns 0 and 2 take garbage and dust, column 6 shows their total and column 8
// the level worked out from it. Expected levels come from the same calculator for area 25, so the
// test checks the wiring and not the formula.
TEST_F(SampleResultWindow, TypedCountsGiveTheTotalAndTheLevelAtOnceAndAreStoredOnLeaving)
{
    open();
    ISampleCalc *calc = ProcessSampleCalc();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(cell(2, 8), QString::number(calc->Insta800QualityLevel(0, 0, 25)));
    clickCell(grid(), 2, 0);
    type(QStringLiteral("3"));
    EXPECT_EQ(cell(2, 6), QStringLiteral("3")) << "the total follows the key";
    // Column 0 to 1 to 2: the first Tab lands on the hard-part cell, which stays 0.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(2, 2));
    type(QStringLiteral("2"));
    EXPECT_EQ(cell(2, 6), QStringLiteral("5"));
    EXPECT_EQ(cell(2, 7), QStringLiteral("0"));
    // 3 + 2 = 5 goes in as the first count, and the second stays 0 as column 7 shows.
    EXPECT_EQ(cell(2, 8), QString::number(calc->Insta800QualityLevel(5, 0, 25)));
    // Guards the check above: if both levels were equal, a cell that never changed would pass too.
    EXPECT_NE(calc->Insta800QualityLevel(5, 0, 25), calc->Insta800QualityLevel(0, 0, 25));
    // A typed negative count is stored as 0, as any other text that is no count.
    clickCell(grid(), 2, 9);
    type(QStringLiteral("-2"));
    clickCell(grid(), 2, 4);
    type(QStringLiteral("x"));
    // The "x" is still being edited at this moment, so leaving the room has to deal with the open
    // editor as well as the finished cells.
    click(window->btnNext);
    TSampleScale *floor = rooms[0]->GetFloorLevel();
    EXPECT_EQ(stored(floor, "GarbageEasy").toInt(), 3);
    EXPECT_EQ(stored(floor, "DustEasy").toInt(), 2);
    EXPECT_EQ(stored(floor, "BigSpotsEasy").toInt(), 0);
    EXPECT_EQ(stored(floor, "SmallSpotsEasy").toInt(), 0);
    EXPECT_NE(rooms[0]->GetInspectedDate(), 0);
    // Back shows what was stored.
    click(window->btnBack);
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 9), QStringLiteral("0"));
    EXPECT_EQ(cell(2, 6), QStringLiteral("5"));
}

// Rows are inventory, wall, floor and ceiling. Entry cells are columns 0 to 5 and 9 to 10, so
// moving right from 5 lands on 9, and Tab from 10 goes to the next row.
TEST_F(SampleResultWindow, TabWalksTheEntryCellsAndPassesOverRowsNotRequired)
{
    open();
    EXPECT_EQ(cursor(), std::make_pair(0, 0)) << "the page starts on the first entry cell";
    clickCell(grid(), 0, 10);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(1, 0));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(cursor(), std::make_pair(0, 10));
    clickCell(grid(), 0, 5);
    key(Qt::Key_Right);
    EXPECT_EQ(cursor(), std::make_pair(0, 9)) << "the computed columns are passed over";
    // The ceiling has hard-part cells only: its easy cells cannot be chosen and are grey.
    clickCell(grid(), 2, 10);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(3, 1));
    // A click on a closed cell leaves the cursor where it was.
    clickCell(grid(), 3, 0);
    EXPECT_EQ(cursor(), std::make_pair(3, 1));
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(3, 3));
    // The grey is read from the painted viewport, so the test covers what is drawn and not just
    // the item flags. The hard cell in the same row is the counter-check.
    const QImage shot = grid().viewport()->grab().toImage();
    const QRect easy = grid().visualItemRect(grid().item(3, 0));
    EXPECT_EQ(shot.pixelColor(easy.center() + QPoint(0, 4)), QColor(0x80, 0x80, 0x80));
    const QRect hard = grid().visualItemRect(grid().item(3, 5));
    EXPECT_NE(shot.pixelColor(hard.center() + QPoint(0, 4)), QColor(0x80, 0x80, 0x80));
    // The third Tab runs off the end of the last row and wraps to the first instead of leaving the
    // grid.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(0, 0)) << "after the ceiling comes the inventory";

    // The second room's wall is not required: Tab goes from the inventory to the floor.
    rooms[1]->GetWallLevel()->SetRequiredGreesLevel(-1);
    click(window->btnNext);
    clickCell(grid(), 0, 10);
    key(Qt::Key_Tab);
    EXPECT_EQ(cursor(), std::make_pair(2, 0));
    // Moving back skips the same row: from the floor's first cell straight to the inventory's
    // last.
    key(Qt::Key_Left);
    EXPECT_EQ(cursor(), std::make_pair(0, 10));
    clickCell(grid(), 1, 3);
    EXPECT_EQ(cursor(), std::make_pair(0, 10)) << "a row not required cannot be chosen";
}

// One grid serves all the rooms, so a count typed for room one could leak into the same row of
// room two. The 4 typed here must not reach the second room's wall, and the 7 already there must
// be cleared.
TEST_F(SampleResultWindow, ARowNotRequiredShowsDashesAndStoresNoCountsOfAnotherRoom)
{
    rooms[1]->GetWallLevel()->SetRequiredGreesLevel(-1);
    rooms[1]->GetWallLevel()->SetDustEasy(7);
    // The expected values hold for a scheme without splitting, so the test stops here if that
    // default changes.
    ASSERT_EQ(scheme->GetSplittingType(), TSampleSplittingType::ssplNone);
    open();
    clickCell(grid(), 1, 0);
    type(QStringLiteral("4"));
    click(window->btnNext);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(cell(1, c), QStringLiteral("--")) << c;
    // The second Next leaves room two, and it is this step that writes its wall record.
    click(window->btnNext);
    TSampleScale *wall = rooms[1]->GetWallLevel();
    EXPECT_EQ(stored(wall, "GarbageEasy").toInt(), 0);
    EXPECT_EQ(stored(wall, "DustEasy").toInt(), 0);
    EXPECT_EQ(stored(rooms[0]->GetWallLevel(), "GarbageEasy").toInt(), 4);
}

// Goes through all three answers in turn: Cancel stores nothing and keeps the window, No stores
// and closes, Yes resets and closes.
TEST_F(SampleResultWindow, CancelAnsweredWithCancelLeavesEverythingOpen)
{
    open();
    clickCell(grid(), 2, 0);
    type(QStringLiteral("6"));
    // Two answers, one for the button and one for Escape.
    prompt.Answers = {TModalResult::mrCancel, TModalResult::mrCancel};
    click(window->btnCancel);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Delete insertet results?\n\rPress \"Yes\" to delete, \"No\" to "
                                                   "keep the results, \"Cancel\" to undo."));
    EXPECT_TRUE(prompt.Shown[0].Buttons.Contains(TMsgDlgBtn::mbCancel));
    // Escape asks the same.
    key(Qt::Key_Escape);
    EXPECT_EQ(prompt.Shown.size(), 2);
    EXPECT_TRUE(window->isVisible());
    // The 6 is still in the grid while the row holds 0: the typed count has not been written yet.
    EXPECT_EQ(cell(2, 0), QStringLiteral("6"));
    EXPECT_EQ(stored(rooms[0]->GetFloorLevel(), "GarbageEasy").toInt(), 0);
    EXPECT_FALSE(inspection->GetInspected());

    // "No" keeps what was entered and closes without finishing; "Yes" clears every room.
    prompt.Answers = {TModalResult::mrNo};
    click(window->btnCancel);
    EXPECT_FALSE(window->isVisible());
    // The counts are kept, yet the dialog reports Rejected: the result tells whether the
    // inspection was finished, not whether anything was saved.
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(stored(rooms[0]->GetFloorLevel(), "GarbageEasy").toInt(), 6);
    EXPECT_FALSE(inspection->GetInspected());
    // A new window over the same records, now holding the stored 6, so the 0 below proves that Yes
    // clears saved counts too.
    open();
    prompt.Answers = {TModalResult::mrYes};
    click(window->btnCancel);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(rooms[0]->GetFloorLevel(), "GarbageEasy").toInt(), 0);
}

// Pressing the button copies the profile's levels into the room's own scale records: FloorDust 4
// and FloorSpot 2 replace the 3 and 3 set by the fixture.
TEST_F(SampleResultWindow, TheExtraLevelTakesTheRequiredLevelsOfItsQualityProfile)
{
    auto *profile = db.Make<TQualityProfile>(set);
    profile->SetUserID(QStringLiteral("Q4"));
    profile->SetLevel(TQualityProfile::FloorDust, 4);
    profile->SetLevel(TQualityProfile::FloorSpot, 2);
    levels[6]->GetServiceInfo()->SetQualityProfile(profile);
    levels[6]->SetAreaNetto(12.5);
    // Set before open(), as the button is enabled only for a room that has an extra level.
    rooms[0]->SetExtraLevel(levels[6]);
    flush();
    open();
    EXPECT_TRUE(window->btnExtraRoom->isEnabled());
    EXPECT_EQ(window->lbID[0]->text(), QStringLiteral("R1"));
    click(window->btnExtraRoom);
    EXPECT_TRUE(window->PanelExtraRoom->isVisible());
    EXPECT_EQ(window->lbID[0]->text(), QStringLiteral("R7"));
    EXPECT_EQ(window->lbArea[0]->text(), QStringLiteral("12.50"));
    EXPECT_EQ(window->lbQualityProfile->text(), QStringLiteral("Qual.: Q4: "));
    EXPECT_EQ(rooms[0]->GetFloorLevel()->GetRequiredGreesLevel(), 4);
    EXPECT_EQ(rooms[0]->GetFloorLevel()->GetRequiredBigSpotsLevel(), 2);
    // Next also closes the extra panel, so one room's extra level is not shown over another.
    click(window->btnNext);
    EXPECT_FALSE(window->btnExtraRoom->isEnabled()) << "the second room has no extra level";
    EXPECT_FALSE(window->PanelExtraRoom->isVisible());
}

// Only the first room gets counts. The others are left at zero and must come out accepted, while
// one rejected room is enough here to reject the whole inspection.
TEST_F(SampleResultWindow, FinishStoresEveryRoomsStateAndTheVerdict)
{
    open();
    // Floor counts far above level 3 reject the first room.
    clickCell(grid(), 2, 0);
    type(QStringLiteral("900"));
    toLastRoom();
    prompt.Answers = {TModalResult::mrYes};
    click(window->btnNext);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(inspection->GetInspected());
    flush();
    EXPECT_EQ(db.RowValue("Inspection", "ID", inspection->GetOID(), "State").toInt(), int(TInspectionState::sRejected));
    EXPECT_EQ(db.RowValue("SampleLevel", "IDX", rooms[0]->GetOID(), "State").toInt(), int(TInspectionState::sRejected));
    for (int n = 1; n < 6; ++n)
        EXPECT_EQ(db.RowValue("SampleLevel", "IDX", rooms[std::size_t(n)]->GetOID(), "State").toInt(),
                  int(TInspectionState::sAccepted))
            << n;
}

// Follows one answer from entry to deletion. OK without a value but with a lot number gives an
// answer that is awaiting its result and marks the room as pending.
TEST_F(SampleResultWindow, AnAnswerEnteredOnTheRequirementPageAwaitsItsSample)
{
    // This switch adds the second tab, so it has to be on before the window opens.
    scheme->SetAddReqInspection(true);
    auto *question = static_cast<TAdditionalRequirement *>(set->GetAdditionalRequirementList()->Add());
    question->SetUserID(QStringLiteral("A1"));
    question->SetText(QStringLiteral("Soap dispensers filled"));
    question->SetQuestionType(TAddReqQuestionType::arqPercentage);
    question->SetMaxValue(100);
    question->SetImpactType(TAddReqImpactType::ariReject);
    flush();
    open();
    ASSERT_EQ(window->TabControl1->count(), 2);
    EXPECT_EQ(window->TabControl1->tabText(1), QStringLiteral("Additional Req."));
    window->TabControl1->setCurrentIndex(1);
    EXPECT_EQ(window->Notebook1->currentIndex(), TfrSampleResult::pgAddReq);
    QTreeWidget &list = *window->lvAdditionalRequirementList;
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("Value"));
    EXPECT_EQ(list.topLevelItem(0)->text(3), QStringLiteral("Reject"));
    EXPECT_FALSE(window->btnEnterResult->isEnabled());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
    EXPECT_TRUE(window->btnEnterResult->isEnabled());
    EXPECT_EQ(window->btnEnterResult->text(), QStringLiteral("Enter result"));
    // The click on btnEnterResult returns only when the modal dialog closes. The timer is
    // therefore queued beforehand and fires inside the dialog's own event loop, where it fills in
    // and confirms it.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<quality::TFrEnterAdditionalRequirementResult *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->btnAutoGenerateLotNo, Qt::LeftButton);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    click(window->btnEnterResult);
    TAdditionalRequirementInspectionList *answers = rooms[0]->GetAddReqInspectionList();
    ASSERT_EQ(answers->GetCount(), 1);
    TAdditionalRequirementInspection *answer = answers->GetItems(0);
    EXPECT_EQ(answer->GetUserID(), QStringLiteral("A1"));
    EXPECT_EQ(answer->GetResultStatus(), TAddReqResultStatus::arrsAwaiting);
    EXPECT_EQ(answer->GetSampleLotNo().size(), 10);
    EXPECT_TRUE(rooms[0]->GetPendingTestResults());
    ASSERT_EQ(list.topLevelItemCount(), 1);
    // The row is looked up and clicked again, because the buttons depend on the selected row. With
    // an answer present the same button now offers editing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
    EXPECT_EQ(window->btnEnterResult->text(), QStringLiteral("Edit input"));
    EXPECT_TRUE(window->btnDelete->isEnabled());
    // Deleting asks first, and mrOk confirms it.
    prompt.Answers = {TModalResult::mrOk};
    click(window->btnDelete);
    EXPECT_EQ(answers->GetCount(), 0);
    // Only the answer is gone; the question stays listed and can be answered again.
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("A1"));
}

// The room type decides which rows are open: a kind it does not count shows dashes and an empty
// level label, here the lighting in row 0. Bedside has level 2, so row 1 is open and its label
// reads "2".
TEST_F(SampleResultWindow, TheHygienePageFollowsTheRoomTypeAndStoresNoNegativeValues)
{
    scheme->SetHygienicInspection(true);
    for (TSampleLevel *room : rooms)
        addHygieneRecords(room);
    // A type that counts the bedside and the sink, not the lighting, and asks for human bio.
    roomTypeHolder = MakeOwned<THygienicRoomType>();
    THygienicRoomType *roomType = roomTypeHolder.get();
    roomType->SetPersistent(false);
    roomType->SetTextEx(QStringLiteral("Patient room"));
    roomType->SetHygienicLevel(3);
    roomType->SetHumanBio(true);
    roomType->SetBedside(2);
    roomType->SetSinkAndFaucet(1);
    levels[0]->SetHygienicRoomType(roomType);
    // A value present before the window opens must appear in column 1 and survive the save
    // unchanged.
    rooms[0]->GetHygBedside()->SetDustVisible(4);
    flush();
    open();
    ASSERT_EQ(window->TabControl1->count(), 2);
    EXPECT_EQ(window->TabControl1->tabText(1), QStringLiteral("DSF 2451"));
    window->TabControl1->setCurrentIndex(1);
    QTableWidget &hyg = *window->sgResult2;
    EXPECT_EQ(window->LabelRoomType->text(), roomType->GetText());
    EXPECT_EQ(window->lbRoomHygienicLevel->text(), QStringLiteral("Hygienic Level: %1").arg(roomType->GetHygienicLevel()));
    EXPECT_EQ(window->lbHygLevel[1]->text(), QString::number(roomType->GetBedside()));
    EXPECT_EQ(window->lbHygLevel[0]->text(), QString());
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(hyg.item(0, c)->text(), QStringLiteral("--")) << "a kind the type does not count";
    EXPECT_EQ(hyg.item(1, 0)->text(), QStringLiteral("0")) << "human bio looked for";
    EXPECT_EQ(hyg.item(1, 1)->text(), QStringLiteral("4"));
    // The cursor starts on the first free cell and Tab passes over the dashes.
    const int firstRow = [&] {
        for (int r = 0; r < 10; ++r)
            if (hyg.item(r, 0)->text() != QStringLiteral("--"))
                return r;
        return -1;
    }();
    EXPECT_EQ(std::make_pair(hyg.currentRow(), hyg.currentColumn()), std::make_pair(firstRow, 0));
    // Column 4 is stored as WasteLooseDirtHardlyVis, where the -3 has to arrive as 0. Column 2 is
    // DustHardlyVisible and keeps its 2.
    clickCell(hyg, 1, 4);
    type(QStringLiteral("-3"));
    clickCell(hyg, 1, 2);
    type(QStringLiteral("2"));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(hyg.item(hyg.currentRow(), hyg.currentColumn())->text() == QStringLiteral("--"), false);
    EXPECT_EQ(window->btnNext->text(), QStringLiteral("&Next"));
    // Stores the first room and shows the second, so the checks below read the rows of room one
    // but the labels and grid of room two.
    click(window->btnNext);
    flush();
    const std::int32_t bedside = rooms[0]->GetHygBedside()->GetOID();
    EXPECT_EQ(db.RowValue("SampleHygienic", "IDX", bedside, "DustHardlyVisible").toInt(), 2);
    EXPECT_EQ(db.RowValue("SampleHygienic", "IDX", bedside, "WasteLooseDirtHardlyVis").toInt(), 0);
    EXPECT_EQ(db.RowValue("SampleHygienic", "IDX", bedside, "DustVisible").toInt(), 4);
    // A room without a type: every cell dashed, the type undefined.
    EXPECT_EQ(window->LabelRoomType->text(), QStringLiteral("[Undefined]"));
    EXPECT_EQ(window->lbRoomHygienicLevel->text(), QStringLiteral("Hygienic Level: 0"));
    // Room two has hygiene records but its level has no type, so all ten kinds stay closed. ASSERT
    // stops at the first wrong cell instead of reporting up to fifty.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c)
            ASSERT_EQ(hyg.item(r, c)->text(), QStringLiteral("--")) << r << "/" << c;
}

} // namespace
} // namespace kv::test

