// The result sheet of an inspected room and the result list of an inspection offscreen over an
// inspected inspection of twelve rooms stored on SQLite (three of them rejected): the marked
// INSTA 800 values, the NIR and additional-requirement rows, and the list's rows, position label
// and navigation, driven by clicks and read from the screen.

#include "quality/windows/FraSample.h"
#include "quality/windows/FrameSampleList.h"
#include "quality/windows/FrmInspectionResultInsta800.h"
#include "quality/windows/FrmInspectionResultListView.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using quality::TfaSample;
using quality::TFraSampleList;
using quality::TfrInspectionResultListView;
using quality::TfrInspResInsta800Item;

// Builds one customer with twelve rooms and an inspection of all of them, and offers helpers that
// read labels by object name and click buttons. rooms[n] is shown as Room n+1, so the rejected
// indexes 2, 6 and 10 are Room 3, 7 and 11; the other nine pass.
class ResultViews : public testing::Test {
protected:
    ResultViews()
    {
        // Prompts go to the scripted port for the whole test; the destructor takes it back before
        // the member prompt is destroyed.
        SetPromptPort(&prompt);
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        set = db.Make<TBasisSet>();
        flush();
        customer->SetBasisSet(set);
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        building->SetText(QStringLiteral("Main house"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        floor->SetText(QStringLiteral("Ground floor"));
        std::vector<TLevel *> levels;
        for (int n = 1; n <= 12; ++n) {
            TLevel *level = floor->GetLevelList()->Add(TLevelType::ltRoom);
            level->SetUserID(QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')));
            level->SetText(QStringLiteral("Room %1").arg(n));
            levels.push_back(level);
        }
        flush();
        scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
        scheme->SetUserID(QStringLiteral("S1"));
        scheme->SetINSTA800Inspection(true);
        scheme->SetAddReqInspection(true);
        scheme->SetNIRInspection(true);
        flush();
        auto *plan = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
        plan->SetUserID(QStringLiteral("P1"));
        flush();
        inspection = static_cast<TInspection *>(plan->GetInspectionList()->Add());
        inspection->SetUserID(QStringLiteral("I1"));
        inspection->SetInspected(true);
        inspection->SetSampleState(TInspectionState::sRejected);
        flush();
        for (int n = 0; n < 12; ++n) {
            auto *room = static_cast<TSampleLevel *>(inspection->GetSampleLevelList()->Add());
            room->SetLevel(levels[std::size_t(n)]);
            room->SetUserID(levels[std::size_t(n)]->GetUserID());
            room->SetText(levels[std::size_t(n)]->GetText());
            room->SetArea(25);
            // Zero-based, while the list shows positions from 1: index 11 is displayed as 12.
            room->SetSortIndex(n);
            // Every surface gets its own scale with level 4 against a required 3, so a room passes
            // unless the block below or a test spoils it.
            for (int s = 0; s < TSampleLevel::SurfaceCount; ++s) {
                auto *scale = db.Make<TSampleScale>();
                scale->SetRequiredGreesLevel(3);
                scale->SetRequiredBigSpotsLevel(3);
                scale->SetGreesLevel(4);
                scale->SetBigSpotsLevel(4);
                room->SetScale(TSampleLevel::TSurface(s), scale);
            }
            // Runs after the loop so that the values land on the floor scale just set. Level 1 is
            // under the required 3, but the garbage is what rejects the room: a later test clears
            // it and the rejected count drops to 0.
            if (n == 2 || n == 6 || n == 10) { // far too much garbage on the floor: rejected
                room->GetFloorLevel()->SetGreesLevel(1);
                room->GetFloorLevel()->SetGarbageEasy(500);
            }
            rooms.push_back(room);
        }
        flush();
    }
    ~ResultViews() override { SetPromptPort(nullptr); }
    void flush() { db.List->Update(nullptr); }
    // A missing label gives a text that names it, so a comparison fails with the name instead of
    // crashing on a null pointer.
    static QString text(const QWidget &Frame, const QString &Name)
    {
        auto *label = Frame.findChild<QLabel *>(Name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(Name);
    }
    // Marked means bold and red together. A label that does not exist gives false as well.
    static bool marked(const QWidget &Frame, const QString &Name)
    {
        auto *label = Frame.findChild<QLabel *>(Name);
        return label && label->font().bold() && label->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }
    // Adds an entered answer that fails, as the result 9 lies outside 0 to 5. The count is read
    // after Add(), so the first answer in a room is AR01. Callers set another status afterwards
    // when they need one.
    TAdditionalRequirementInspection *addRequirement(TSampleLevel *Room, TAddReqImpactType Impact)
    {
        auto *answer = static_cast<TAdditionalRequirementInspection *>(Room->GetAddReqInspectionList()->Add());
        answer->SetUserID(QStringLiteral("AR%1").arg(Room->GetAddReqInspectionList()->GetCount(), 2, 10, QLatin1Char('0')));
        answer->SetQuestionType(TAddReqQuestionType::arqXtoY);
        answer->SetAcceptanceValueMin(0);
        answer->SetAcceptanceValueMax(5);
        answer->SetResultValue(9);
        answer->SetImpactType(Impact);
        answer->SetResultStatus(TAddReqResultStatus::arrsEntered);
        return answer;
    }
    // Runs the event loop after the click, so posted updates are done before the test reads the
    // widgets.
    void click(QAbstractButton *Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton);
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TMapperDatabase db;
    TScriptedPrompt prompt;
    TCustomer *customer = nullptr;
    TBasisSet *set = nullptr;
    TSamplingScheme *scheme = nullptr;
    TInspection *inspection = nullptr;
    std::vector<TSampleLevel *> rooms;
};

// Breaks the floor's level and easy count, leaves its hard count at 0, and checks that only the
// broken values are marked. The inventory keeps the constructor's passing values and serves as the
// counterpart.
TEST_F(ResultViews, SheetMarksTheFailingFloorValuesAndLeavesTheCeilingEasyCountsEmpty)
{
    TSampleLevel *room = rooms[0];
    TProblemDomain domain;
    ISampleCalc *calc = domain.GetSampleCalculator();
    ASSERT_NE(calc, nullptr);
    TSampleScale *floor = room->GetFloorLevel();
    floor->SetRequiredGreesLevel(4);
    floor->SetGreesLevel(2);
    // The limit is asked for with the numbers set on floor and room: 4, 3 and an area of 25. Going
    // one above whatever the calculator returns keeps the test independent of the actual limit.
    const TInsta800InspectionPartResult limits = calc->Insta800PartResult(4, 3, 25);
    floor->SetGarbageEasy(limits.CountLimitEasy + 1);
    floor->SetGarbageHard(0);
    // A count other than 0 is stored, so the empty ceiling label below shows that the sheet leaves
    // the value out.
    room->GetLoftLevel()->SetGarbageEasy(7);
    // A required level of -1 stands for a surface that was not inspected.
    room->GetWallLevel()->SetRequiredGreesLevel(-1);

    TfrInspResInsta800Item sheet;
    sheet.LoadSampleLevel(room);
    // isVisible() is false while the parent window is hidden, so the sheet must be shown before
    // visibility is checked.
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(text(sheet, QStringLiteral("stTotalEasyFlo")), QString::number(limits.CountLimitEasy + 1));
    EXPECT_TRUE(marked(sheet, QStringLiteral("stTotalEasyFlo")));
    EXPECT_TRUE(marked(sheet, QStringLiteral("stTotalLevelFlo")));
    EXPECT_FALSE(marked(sheet, QStringLiteral("stTotalHardFlo")));
    EXPECT_FALSE(marked(sheet, QStringLiteral("stTotalLevelInv")));
    // The ceiling has no easy counts; the hard ones and the levels are shown.
    EXPECT_EQ(text(sheet, QStringLiteral("stGarbageEasyCei")), QString());
    EXPECT_EQ(text(sheet, QStringLiteral("stTotalEasyCei")), QString());
    EXPECT_EQ(text(sheet, QStringLiteral("stTotalLevelCei")), QString::number(room->GetLoftLevel()->GetGreesLevel()));
    EXPECT_EQ(text(sheet, QStringLiteral("stTotalLevelOKCei")), QStringLiteral("3"));
    // A group that was not inspected is greyed and never marked.
    EXPECT_EQ(text(sheet, QStringLiteral("stTotalLevelWall")), QString());
    EXPECT_FALSE(marked(sheet, QStringLiteral("stTotalLevelWall")));
    // Header and acceptance.
    EXPECT_EQ(text(sheet, QStringLiteral("stRoomID")), QStringLiteral("R01 "));
    EXPECT_EQ(text(sheet, QStringLiteral("stName")), QStringLiteral("  Room 1"));
    EXPECT_EQ(text(sheet, QStringLiteral("stFloor")), QStringLiteral("  Ground floor"));
    EXPECT_EQ(text(sheet, QStringLiteral("stBuilding")), QStringLiteral("  Main house"));
    EXPECT_FALSE(sheet.stRoomAccepted->isVisible());
    EXPECT_TRUE(sheet.stRoomNOTAccepted->isVisible());
    EXPECT_EQ(sheet.stRoomNOTAccepted->text(), QStringLiteral("\u2718"));
}

TEST_F(ResultViews, SheetShowsEveryRiskPointAndEveryRequirementWithItsImpactSymbol)
{
    TSampleLevel *room = rooms[1];
    for (int n = 1; n <= 17; ++n) {
        auto *point = static_cast<TInspectedNIRRiscPoint *>(room->GetInspectedNIRRiscPointList()->Add());
        point->SetUserID(QStringLiteral("RP%1").arg(n, 2, 10, QLatin1Char('0')));
        point->SetImpurityMax(1, 2);
        // The allowed maximum is 2: points 1 to 16 have 1 and pass, point 17 has 3 and fails.
        point->SetImpurityResult(1, n == 17 ? 3 : 1);
    }
    // The order of adding fixes the row numbers: the warning is 01, the one without impact 02, and
    // the rejecting ones are 03 to 23.
    TAdditionalRequirementInspection *warning = addRequirement(room, TAddReqImpactType::ariWarning);
    TAdditionalRequirementInspection *none = addRequirement(room, TAddReqImpactType::ariNone);
    for (int n = 0; n < 21; ++n)
        addRequirement(room, TAddReqImpactType::ariReject);
    // Both fail their range, so the different symbols further down can come only from the impact
    // type.
    ASSERT_FALSE(warning->GetAccepted());
    ASSERT_FALSE(none->GetAccepted());
    flush();

    TfrInspResInsta800Item sheet;
    sheet.LoadSampleLevel(room);
    sheet.show();
    QApplication::processEvents();
    int rows = 0;
    // The closing $ keeps labels such as stRiscPoint17Impurity1 out of the count, and hidden
    // labels are not counted as rows.
    for (auto *label : sheet.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^stRiscPoint\\d\\d$"))))
        rows += label->isVisible() ? 1 : 0;
    EXPECT_EQ(rows, 17);
    EXPECT_FALSE(sheet.stWaitingForData->isVisible());
    EXPECT_TRUE(text(sheet, QStringLiteral("stRiscPoint17")).startsWith(QStringLiteral(" RP17\t")));
    EXPECT_TRUE(marked(sheet, QStringLiteral("stRiscPoint17Impurity1")));
    EXPECT_EQ(text(sheet, QStringLiteral("stNIRAcceptance17")), QStringLiteral("\u2718"));
    EXPECT_EQ(text(sheet, QStringLiteral("stNIRAcceptance16")), QStringLiteral("\u2714"));

    // A failed answer shows a sad face for a warning, a smiling one without impact and a cross
    // when it rejects.
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqAcceptance01")), QStringLiteral("\u2639"));
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqAcceptance02")), QStringLiteral("\u263A"));
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqInputRange02")), QStringLiteral("(No impact)"));
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqInputRange01")), QStringLiteral(" "));
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqAcceptance23")), QStringLiteral("\u2718"));
    EXPECT_TRUE(sheet.findChild<QLabel *>(QStringLiteral("stAddReqText23"))->isVisible());
}

TEST_F(ResultViews, AnAwaitedRequirementOffersEntryAndAnEnteredOneCanBeReopened)
{
    TSampleLevel *room = rooms[5];
    TAdditionalRequirementInspection *awaited = addRequirement(room, TAddReqImpactType::ariReject);
    awaited->SetResultStatus(TAddReqResultStatus::arrsAwaiting);
    TAdditionalRequirementInspection *entered = addRequirement(room, TAddReqImpactType::ariReject);
    entered->SetResultStatus(TAddReqResultStatus::arrsEnteredAfterAwaiting);
    entered->SetSampleLotNo(QStringLiteral("L-7"));
    int changes = 0;
    TfrInspResInsta800Item sheet;
    // Set before loading, so the final count of 1 also shows that filling the sheet does not
    // report a change.
    sheet.SetOnChange([&changes] { ++changes; });
    sheet.LoadSampleLevel(room);
    sheet.show();
    QApplication::processEvents();
    auto *enter1 = sheet.findChild<QPushButton *>(QStringLiteral("btEnterAddReqResult01"));
    auto *enter2 = sheet.findChild<QPushButton *>(QStringLiteral("btEnterAddReqResult02"));
    ASSERT_TRUE(enter1 && enter2);
    EXPECT_TRUE(enter1->isVisible());
    EXPECT_FALSE(enter2->isVisible());
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqInputRange02")), QStringLiteral("Lot: L-7"));
    EXPECT_EQ(text(sheet, QStringLiteral("stAddReqAwaitingResult01")), QStringLiteral("\u231B"));

    auto *acceptance1 = sheet.findChild<QLabel *>(QStringLiteral("stAddReqAcceptance01"));
    auto *acceptance2 = sheet.findChild<QLabel *>(QStringLiteral("stAddReqAcceptance02"));
    // The menu item acts on the row under the mouse, so the pointer is moved over a row's label
    // before the item is read or triggered.
    QTest::mouseMove(acceptance1);
    QApplication::processEvents();
    EXPECT_FALSE(sheet.miReopenAdditionalRequirementResult->isEnabled());
    QTest::mouseMove(acceptance2);
    QApplication::processEvents();
    ASSERT_TRUE(sheet.miReopenAdditionalRequirementResult->isEnabled());
    sheet.miReopenAdditionalRequirementResult->trigger();
    EXPECT_EQ(entered->GetResultStatus(), TAddReqResultStatus::arrsAwaiting);
    EXPECT_EQ(changes, 1);
    // The button appears without another LoadSampleLevel(), so the sheet has refreshed its own
    // rows.
    EXPECT_TRUE(enter2->isVisible());
}

// The same room without risk points gives two texts, chosen by the state of the inspection: data
// still expected while it is out for manual input, accepted without input once it is rejected.
TEST_F(ResultViews, SheetWithoutRiskPointsSaysTheDataIsNotReadyOrAcceptedWithoutInput)
{
    inspection->SetSampleState(TInspectionState::sSendToManualInput);
    TfrInspResInsta800Item sheet;
    sheet.LoadSampleLevel(rooms[3]);
    sheet.show();
    QApplication::processEvents();
    EXPECT_TRUE(sheet.stWaitingForData->isVisible());
    EXPECT_EQ(sheet.stWaitingForData->text(), QStringLiteral(" NIR Data is not ready yet..."));
    inspection->SetSampleState(TInspectionState::sRejected);
    sheet.LoadSampleLevel(rooms[3]);
    EXPECT_EQ(sheet.stWaitingForData->text(), QStringLiteral("  NIR/Risc Points - Accepted without input"));
    EXPECT_FALSE(sheet.PanelAdditionalRequirements->isVisible()); // the room has no requirements
}

// First checks that the scroll bar appears when the comment grows from two lines to three, then
// that typed text reaches the room.
TEST_F(ResultViews, SheetCommentIsWrittenIntoTheRoomAtEveryKeystroke)
{
    rooms[4]->SetComment(QStringLiteral("one\ntwo"));
    TfrInspResInsta800Item sheet;
    sheet.LoadSampleLevel(rooms[4]);
    sheet.show();
    QApplication::processEvents();
    sheet.setFocus(); // the memo shows its scroll bar only while it does not have the focus
    EXPECT_EQ(sheet.meComment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    rooms[4]->SetComment(QStringLiteral("one\ntwo\nthree"));
    sheet.LoadSampleLevel(rooms[4]);
    EXPECT_EQ(sheet.meComment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    sheet.meComment->clear();
    sheet.meComment->setFocus();
    QTest::keyClicks(sheet.meComment, QStringLiteral("Dusty"));
    // Read straight after typing, without leaving the memo or saving, so the key events themselves
    // must have written the comment.
    EXPECT_EQ(rooms[4]->GetComment(), QStringLiteral("Dusty"));
}

// Adds the result list to the data of the base class. As a member of the derived class, host is
// destroyed before the database and the other members of the base.
class ResultList : public ResultViews {
protected:
    ResultList()
    {
        host.resize(520, 700);
        host.SetInspection(inspection);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        host.Rebuild();
        QApplication::processEvents();
    }
    TfaSample &sample() { return *host.FrameSample; }
    // Picks the list rows out of the result frames by type and leaves out frames of other types.
    // Tests call it again after a click that changes the view, so they do not work with rows from
    // before.
    std::vector<TfrInspectionResultListView *> rows()
    {
        std::vector<TfrInspectionResultListView *> out;
        for (QWidget *w : sample().ResultFrames())
            if (auto *row = qobject_cast<TfrInspectionResultListView *>(w))
                out.push_back(row);
        return out;
    }
    TFraSampleList host;
};

// The list starts in details view with one frame at a time. The counter gives the place among all
// twelve rooms even when only rejected ones are stepped through: 3, 7, 11, and back to 7.
TEST_F(ResultList, DetailsStepFromRoomToRoomAndShowTheCounts)
{
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("1 / 12"));
    EXPECT_EQ(sample().lbAccepted->text(), QStringLiteral("9"));
    EXPECT_EQ(sample().lbRejected->text(), QStringLiteral("3"));
    EXPECT_FALSE(sample().lbPendingTestResults->isVisible());
    ASSERT_EQ(sample().ResultFrames().size(), 1u);
    EXPECT_TRUE(sample().ResultFrames()[0]->objectName().startsWith(QStringLiteral("FrameInspResult")));
    EXPECT_FALSE(sample().btnPrevious->isEnabled());
    click(sample().btnNext);
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("2 / 12"));
    EXPECT_EQ(text(*sample().ResultFrames()[0], QStringLiteral("stName")), QStringLiteral("  Room 2"));
    // The same inspection again keeps the place.
    host.SetInspection(inspection);
    host.Rebuild();
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("2 / 12"));
    // Only rejected rooms in details: to the first rejected, Next from the last one stays.
    click(sample().sbShowOnlyRejected);
    // The view stood on Room 2, which passed, so the filter moves it on to Room 3 at once.
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("3 / 12"));
    EXPECT_EQ(sample().lbCount->palette().color(QPalette::WindowText), QColor(Qt::red));
    click(sample().btnNext);
    click(sample().btnNext);
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("11 / 12"));
    click(sample().btnNext);
    // Room 12 follows but was accepted, so there is no further rejected room to go to.
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("11 / 12"));
    click(sample().btnPrevious);
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("7 / 12"));
}

TEST_F(ResultList, ListViewShowsEveryRoomOrOnlyTheRejectedOnes)
{
    click(sample().sbShowListView);
    auto all = rows();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0]->stListViewName->text(), QStringLiteral("  Room 1"));
    EXPECT_EQ(all[11]->stSampleLevelIndex->text(), QStringLiteral("12"));
    EXPECT_EQ(all[0]->stListViewFloor->text(), QStringLiteral("  Ground floor"));
    EXPECT_TRUE(all[2]->stListViewRoomNOTAccepted->isVisible());
    EXPECT_FALSE(all[2]->stListViewRoomAccepted->isVisible());
    // One wheel notch scrolls by one row height.
    QScrollBar *bar = sample().scSample->verticalScrollBar();
    const int before = bar->value();
    // An angle delta of -120 is one notch towards the end; Qt counts 120 units for a usual wheel
    // step.
    QWheelEvent wheel(QPointF(50, 50), sample().scSample->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sample().scSample->viewport(), &wheel);
    // The bar stops at its maximum, so the expected move is the smaller of one step and what is
    // left: with a step of 60 and 40 left it is 40.
    EXPECT_EQ(bar->value() - before, std::min(sample().WheelStep(), bar->maximum() - before));
    EXPECT_EQ(sample().WheelStep(), all[0]->sizeHint().height());

    click(sample().sbShowOnlyRejected);
    auto rejected = rows();
    ASSERT_EQ(rejected.size(), 3u);
    EXPECT_EQ(rejected[0]->stListViewName->text(), QStringLiteral("  Room 3"));
    EXPECT_EQ(rejected[2]->stListViewName->text(), QStringLiteral("  Room 11"));
    // Unlike in details view, the filter alone leaves the position at 1, though Room 1 is no
    // longer listed; Next then goes to the first rejected room, 3.
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("1 / 12"));
    click(sample().btnNext);
    EXPECT_EQ(sample().lbCount->text(), QStringLiteral("3 / 12"));
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(ResultList, InspectionWithoutRejectedRoomsDisablesTheToggle)
{
    // Clears the garbage in all rooms, including the 500 in the rejected ones. Their low floor
    // level stays, and the count of 0 confirms that it does not reject by itself.
    for (TSampleLevel *room : rooms)
        room->GetFloorLevel()->SetGarbageEasy(0);
    ASSERT_EQ(inspection->RejectedCount(), 0);
    // A new list is used, since host was given the inspection while it still had rejected rooms.
    // It need not be shown, as isEnabled() does not depend on visibility.
    TFraSampleList other;
    other.SetInspection(inspection);
    EXPECT_FALSE(other.FrameSample->sbShowOnlyRejected->isEnabled());
}

TEST_F(ResultList, AFloatingListDocksBackWhenItsWindowIsClosed)
{
    host.FloatSample();
    QApplication::processEvents();
    ASSERT_TRUE(sample().isWindow());
    sample().close();
    // Docking back may rely on events posted while the close is handled, so the queue is run twice
    // before the checks.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(sample().isWindow());
    EXPECT_EQ(sample().parentWidget(), &host);
    // Setting a new parent hides a Qt widget, so docking has to show it again.
    EXPECT_TRUE(sample().isVisible());
}

} // namespace
} // namespace kv::test
