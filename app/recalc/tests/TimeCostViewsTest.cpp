// The time and cost views on the main window as the program installs them, over a customer whose
// rooms calculate: an edit's preview reaches the Details page and the key information at once,
// "Totals" while editing shows the preview's totals, and two marked rooms add up after the
// accumulated-sums tick.
#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowValue.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/ProgramInfos.h"
#include "app/properties/PropertyPages.h"
#include "app/recalc/RecalcDoor.h"
#include "app/recalc/FrmTimeDetails.h"
#include "app/recalc/TimeCostViews.h"
#include "app/recalc/TimeRepresentation.h"
#include "domain/levels/WorkPlans.h"
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/calc/UCalcRoom.h"
#include "domain/planning/TimeCosts.h"
#include "domain/users/Users.h"

#include <QCheckBox>
#include <QAction>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QMenu>
#include <QComboBox>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTest>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

using components::TZVRShowCost;
using components::TZVRShowTime;

// Pages whose feeding doubles the room's net area and whose inventory factor edit says 25 %.
struct TFeedingPages : IPropertyPages {
    // Changes the room it is handed, which in an edit is the preview's. The stored level keeps its
    // net area, so the preview comes out at twice the stored value.
    void FeedPreviewLevelInputs(calc::TCalcRoom &Room) override { Room.SetAreaNetto(Room.GetAreaNetto() * 2); }
    std::optional<double> FactorEdit(TObjectType Type) override
    {
        // An empty optional means that the type has no factor edit. Only inventory gets one, and
        // its 25 % is what brings the desk's time down to a quarter in the preview.
        return Type == TObjectType::otInventory ? std::optional<double>(25) : std::nullopt;
    }
};

// The level's own period 1 time over all object and work types in plan type 0, without trim. It is
// read from the level's sums and not from a display, so the tests can hold the two against each
// other.
double ownTime(TLevel &Level)
{
    TTimeCostPTList &list = *Level.GetSumList();
    // The count itself is dropped; the call is made for what it does to the list before a time is
    // read. The tests that read a totals list directly do the same.
    list.GetCount();
    return list.GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
}

// Each test runs the program in one or more sessions through start, which takes a function working
// on the main window and returns 0 on success. The fixture's customer is built in a session of its
// own during SetUp, and the test's session then finds it in the store. Fatal assertions inside
// such a function leave that function alone, not the test around it.
class TimeCostViews : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        // This session ends before installDoors is set below, so the customer is built without the
        // pages and views under test.
        ASSERT_EQ(start([&](TMainForm &Form) { fixture.Build(Form); }), 0);
        // Runs for the sessions that follow. The property pages are put in place before the
        // recalculation views, and the tests that replace this function keep that order.
        installDoors = [](TMainForm &Form) {
            Form.Doors().PropertyPages = std::make_unique<TFeedingPages>();
            InstallRecalcViews(Form);
        };
    }
    // The tree loaded, every room recalculated.
    std::vector<TLevel *> prepare(TMainForm &Form)
    {
        // Levels are looked up by OID in the loaded tree, so loading comes first. The rooms are
        // returned in the order of fixture.Rooms, which lets a test use the same index for the OID
        // and the level.
        TLevelTreeModel &model = *Form.TreeModel();
        Form.LoadSubtreeChildren(model.Root());
        Form.LoadSubtreeChildren(model.Root());
        std::vector<TLevel *> rooms;
        for (std::int32_t oid : fixture.Rooms) {
            EXPECT_NE(model.FindByOID(oid), nullptr);
            rooms.push_back(model.FindByOID(oid)->Data.Level);
        }
        // Fills the stored sums. Without this the rooms have no times to show, and the tests'
        // checks for a time above 0 would stop them.
        for (TLevel *room : rooms)
            Form.RecalculateLevel(*room);
        return rooms;
    }
    // Marks the levels' nodes, the first focused.
    void select(TMainForm &Form, std::initializer_list<std::int32_t> OIDs)
    {
        // The first OID becomes the current row and clears the former marks; the others are added
        // without moving the current row. The order therefore matters: {floor, room} marks the
        // same rows as {room, floor} but makes the floor current. Calling this again replaces the
        // marking and does not extend it.
        TLevelTreeModel &model = *Form.TreeModel();
        QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
        bool first = true;
        for (std::int32_t oid : OIDs) {
            const QModelIndex index = model.IndexOf(model.FindByOID(oid));
            if (first)
                selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                selection.select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            first = false;
        }
    }
    template <typename W> static double shown(TMainForm &Form, const char *Name)
    {
        // Looks through the whole window for a child with both this type and this object name. A
        // missing display is reported under its name and gives -1, so the test goes on without
        // reading through a null pointer.
        W *w = Form.findChild<W *>(QString::fromLatin1(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w ? w->GetValue() : -1;
    }

    TCalculableCustomer fixture;
};

// Follows one edit from the changed control to the displays and back. With a stored time of 100
// the preview would show 25 on the Details page and in the key information while the level still
// holds 100, and cancelling brings the key information back to 100.
TEST_F(TimeCostViews, AnEditShowsThePreviewAndTotalsWhileEditingShowThePreviewTotals)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const std::vector<TLevel *> rooms = prepare(Form);
                  const double stored = ownTime(*rooms[0]);
                  ASSERT_GT(stored, 0);
                  select(Form, {fixture.Rooms[0]});
                  // The window holds the views behind an interface; Views() belongs to the
                  // concrete door, hence the cast. The null checks come before the edit, since a
                  // wrong door would leave the displays unfed.
                  auto *door = dynamic_cast<TRecalcDoor *>(Form.Doors().RecalcViews.get());
                  ASSERT_NE(door, nullptr);
                  ASSERT_NE(door->Views(), nullptr);

                  QLineEdit area(&Form);
                  // The lambda hands itself on to NoteEditedControl, so it needs a name that
                  // exists before its body does. That is why the type is spelled out; with auto
                  // the lambda could not refer to itself.
                  std::function<void(QObject *)> handler = [&](QObject *Sender) {
                      Form.NoteEditedControl(Sender, true, handler);
                  };
                  // Reports the edit directly. The line edit's text does not matter, because the
                  // preview takes its inputs from TFeedingPages.
                  handler(&area);
                  EXPECT_EQ(Form.GetEditState(), 3);
                  // The desk's time falls to a quarter in the preview; nothing is stored.
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), stored / 4, 1e-6);
                  // The sum over all object types equals the inventory line, as the desk is the
                  // only object in the room with a time in period 1.
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_SUM"), stored / 4, 1e-6);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1"), stored / 4, 1e-6);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1PLUS"),
                              shown<TZVRShowTime>(Form, "stTimeP1") + shown<TZVRShowTime>(Form, "stTimeP1T"), 1e-9);
                  // The total shows the preview too. A room has no levels below it that could add
                  // to its own time.
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1Total"), stored / 4, 1e-6);
                  EXPECT_EQ(shown<TZVRShowTime>(Form, "Sum_Period1_Flo"), 0) << "no floor line";
                  // The preview works on its own room: the level's stored sum is read again here
                  // and has not moved.
                  EXPECT_NEAR(ownTime(*rooms[0]), stored, 1e-9);
                  // Shows that the pages' inputs reached the preview. The doubled area leaves the
                  // desk's time alone, so the factor by itself accounts for the quarter above.
                  EXPECT_NEAR(Form.PreviewCalc().GetAreaNetto(), 2 * rooms[0]->GetAreaNetto(), 1e-9);

                  // "Own" while editing leaves the preview's own figures; "Totals" shows the
                  // preview's totals.
                  Form.findChild<QToolButton *>(QStringLiteral("sbOwnDetails"))->click();
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), stored / 4, 1e-6);
                  Form.findChild<QToolButton *>(QStringLiteral("sbTotalDetails"))->click();
                  // The preview's own calculation supplies the expected total, so the check holds
                  // for whatever total it arrives at. It also covers the cost display, which is
                  // filled from the same result as the time.
                  const auto total = Form.PreviewCalc().GetTotalTimeAndCost(TObjectType::otInventory,
                                                                           TWorkType::wtAllTypes, TPeriodType::ptPeriod1);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), total->Time, 1e-9);
                  EXPECT_NEAR(shown<TZVRShowCost>(Form, "Cost_Period1_Inv"), total->Cost, 1e-9);
                  // Cancelled: the key information's own figures are the stored ones again.
                  Form.CancelLevelEdit();
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1"), stored, 1e-6);
              }),
              0);
}

// Goes through three states in one session: two rooms side by side, a floor together with a room
// below it, and a change of the work type while both stay marked. The later steps build on the
// marking the earlier ones leave.
TEST_F(TimeCostViews, TwoMarkedRoomsAddUpAfterTheTickAndTheWorkTypeRefillsTheDetails)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const std::vector<TLevel *> rooms = prepare(Form);
                  const double t0 = ownTime(*rooms[0]), t1 = ownTime(*rooms[1]);
                  ASSERT_GT(t0, 0);
                  select(Form, {fixture.Rooms[0], fixture.Rooms[1]});
                  EXPECT_TRUE(Form.AccumulatedSumsTimer()->isActive()) << "the selection starts the timer";
                  // The timer's handler is called directly, so the test need not wait. It takes
                  // two calls: the first notes how many levels are marked, the second finds the
                  // number unchanged, adds up the sums and stops the timer. With one call nothing
                  // would have been added up yet.
                  Form.AccumulatedSumsTimerTimer();
                  Form.AccumulatedSumsTimerTimer();
                  EXPECT_FALSE(Form.AccumulatedSumsTimer()->isActive()) << "acted once the count stayed";
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1"), t0 + t1, 1e-6);
                  // The number in brackets is the count of marked levels and appears in both
                  // captions once the sums are accumulated.
                  EXPECT_EQ(Form.findChild<QLabel *>(QStringLiteral("lbOwnTime"))->text(), QStringLiteral("Own [2]"));
                  EXPECT_EQ(Form.findChild<QLabel *>(QStringLiteral("lbTotalTime"))->text(), QStringLiteral("Total [2]"));
                  EXPECT_EQ(Form.findChild<QLabel *>(QStringLiteral("PanelHeaderDetails"))->text(),
                            QStringLiteral("Details  [2 Marked]"));

                  // The floor with one of its rooms: totals of both, and the mark of a level below another.
                  TLevel *floor = Form.TreeModel()->FindByOID(fixture.Floor)->Data.Level;
                  // The floor's figure comes from its totals list, which takes in the levels below
                  // it, while ownTime reads a level's own sums.
                  TTimeCostPTList &floorTotals = *floor->GetSumTotalList();
                  floorTotals.GetCount();
                  const double tf = floorTotals.GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes,
                                                        TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
                  ASSERT_GT(tf, 0);
                  // The room lies below the floor, and its time is added on top of the floor's
                  // total all the same. With a floor total of 30 and a room of 10 the displays
                  // show 40; the two exclamation marks in the caption point to this overlap.
                  select(Form, {fixture.Floor, fixture.Rooms[0]});
                  Form.AccumulatedSumsTimerTimer();
                  Form.AccumulatedSumsTimerTimer();
                  // A room's totals are its own sums: nothing lies below it.
                  const double tr = ownTime(*rooms[0]);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1Total"), tf + tr, 1e-6);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_SUM"), tf + tr, 1e-6);
                  EXPECT_EQ(Form.findChild<QLabel *>(QStringLiteral("lbTotalTime"))->text(), QStringLiteral("Total [2 !!]"));

                  // The desk is cleaning work: service (work type 3) shows 0, and walls, which
                  // allow no service, have their displays off.
                  auto *workType = Form.findChild<QComboBox *>(QStringLiteral("cbWorkType"));
                  // Changing the box refills the Details page from the sums already accumulated:
                  // no tick is needed, and the marked levels stay as they are.
                  workType->setCurrentIndex(3);
                  EXPECT_EQ(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), 0);
                  // Disabled and 0 mean different things here. Inventory could have service and
                  // has none, so it shows 0; for walls the pair does not exist, so the display is
                  // switched off, for times and for costs alike.
                  EXPECT_FALSE(Form.findChild<TZVRShowTime *>(QStringLiteral("Sum_Period1_Wal"))->isEnabled());
                  EXPECT_FALSE(Form.findChild<TZVRShowCost *>(QStringLiteral("Cost_Spring_Wal"))->isEnabled());
                  // Index 0 takes all work types together. The full sum must come back and the
                  // displays must be enabled again, so nothing of the service choice may stick.
                  workType->setCurrentIndex(0);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), tf + tr, 1e-6);
                  EXPECT_TRUE(Form.findChild<TZVRShowTime *>(QStringLiteral("Sum_Period1_Inv"))->isEnabled());
              }),
              0);
}

// The desk's time grows in step with the number of desks, and the test uses this to tell the rooms
// apart: room 1 gets 4 desks and room 0 gets 3, so a display fed from the wrong room would show a
// different multiple.
TEST_F(TimeCostViews, ARecalculatedLevelShowsItsFiguresOnlyWhenItIsTheCurrentOne)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const std::vector<TLevel *> rooms = prepare(Form);
                  select(Form, {fixture.Rooms[0]});
                  Form.RecalculateLevel(*rooms[0]);
                  const double current = shown<TZVRShowTime>(Form, "Sum_Period1_Inv");
                  ASSERT_GT(current, 0);
                  // The level was selected first and then recalculated, with no tick of the timer
                  // in between: the display follows the recalculation by itself.
                  ASSERT_NEAR(current, ownTime(*rooms[0]), 1e-9);

                  // Another level (a row of the level list, one of several marked levels): its
                  // new figures are stored, the displays keep the current level's.
                  const auto desks = [](TLevel &Room, double Amount) {
                      // Item 0 of the room's inventory relations is its desk. The amount is
                      // changed on the level directly, past the edit and its preview, so a
                      // recalculation is what makes it count.
                      static_cast<TBaseRelation *>(Room.ObjectRelationList(TObjectType::otInventory)->GetItem(0))
                          ->SetAmount(Amount);
                  };
                  desks(*rooms[1], 4);
                  Form.RecalculateLevel(*rooms[1]);
                  // Both rooms start with the same desk, so four of them in room 1 take four times
                  // what room 0 shows. This proves that the recalculation did run and store its
                  // result, without which the next check would say nothing.
                  EXPECT_NEAR(ownTime(*rooms[1]), 4 * current, 1e-6);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), current, 1e-9);

                  // The current level's recalculation shows its new figures at once.
                  desks(*rooms[0], 3);
                  Form.RecalculateLevel(*rooms[0]);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), 3 * current, 1e-6);
              }),
              0);
}

// Two sessions over the same store. The first calculates and notes what it shows; the second loads
// the tree and must show the same figures without calculating.
TEST_F(TimeCostViews, ARecalculatedRoomsStoredSumsShowAgainAfterARestart)
{
    // Declared outside the sessions because they carry the first one's figures into the second,
    // when its window and levels are no longer there.
    double own = 0, total = 0;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const std::vector<TLevel *> rooms = prepare(Form);
                  own = ownTime(*rooms[0]);
                  select(Form, {fixture.Rooms[0]});
                  // The selection alone is not relied on for the totals here; the two ticks bring
                  // the accumulation to its end before the display is read.
                  Form.AccumulatedSumsTimerTimer();
                  Form.AccumulatedSumsTimerTimer();
                  total = shown<TZVRShowTime>(Form, "stTimeP1Total");
              }),
              0);
    // Checked out here, since a fatal assertion inside the first session would not keep the second
    // from starting. With a time of 0 every later comparison could pass with nothing stored.
    ASSERT_GT(own, 0);
    // A room has nothing below it: its total is its own.
    EXPECT_NEAR(total, own, 1e-6);
    // A new session reads the sums from the store; nothing is recalculated.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The loading part of prepare is repeated by hand, because prepare would also
                  // recalculate the rooms and so cover up sums that were not stored.
                  TLevelTreeModel &model = *Form.TreeModel();
                  Form.LoadSubtreeChildren(model.Root());
                  Form.LoadSubtreeChildren(model.Root());
                  ASSERT_NE(model.FindByOID(fixture.Rooms[0]), nullptr);
                  // The level is looked up again in this session's tree; the pointers from the
                  // first session belong to that session's window.
                  TLevel &room = *model.FindByOID(fixture.Rooms[0])->Data.Level;
                  select(Form, {fixture.Rooms[0]});
                  Form.AccumulatedSumsTimerTimer();
                  Form.AccumulatedSumsTimerTimer();
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_Inv"), own, 1e-6);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1"), own, 1e-6);
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1Total"), total, 1e-6);
                  // Turns the Details page from own figures to totals, so the stored totals are
                  // seen through both notebooks.
                  Form.findChild<QToolButton *>(QStringLiteral("sbTotalDetails"))->click();
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "Sum_Period1_SUM"), total, 1e-6);
                  EXPECT_NEAR(ownTime(room), own, 1e-6);
                  // The desk's line, which the Details page shows, is stored too.
                  EXPECT_NEAR(room.GetSumList()->GetTime(TObjectType::otInventory, TWorkType::wtAllTypes,
                                                         TPeriodType::ptPeriod1, TPlanType::ptPlanType0),
                              own, 1e-6);
              }),
              0);
}

// Moves through the rounds by button, by display and by "all", and checks after the steps that the
// view's set, the pressed buttons and the user's temporary setting agree. The setting holds the
// rounds as a byte with round 1 in the lowest bit.
TEST_F(TimeCostViews, TheRoundButtonsSetTheShownRoundsAndTheTrimBoxesFollowTheCustomer)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  const auto box = [&](const char *Name) { return Form.findChild<QCheckBox *>(QString::fromLatin1(Name)); };
                  // The tree is loaded but no level is marked, so there is no current customer.
                  // The check makes sure that the boxes below are disabled for this reason.
                  ASSERT_EQ(Form.GetCurrentCustomer(), nullptr);
                  views.EnableTrimRoundChecks();
                  for (const char *name : {"cbUsedTrimRoundP1R1", "cbDoStdOnTrimRoundP2R5", "cbSpecialTrimRoundP3R8"})
                      EXPECT_FALSE(box(name)->isEnabled()) << name;
                  QCheckBox *first = box("cbDoStdOnTrimRoundP1R1");
                  // The box is ticked first, so that a click which took effect would clear it. It
                  // must still be ticked afterwards, and the change list must stay empty.
                  first->setChecked(true);
                  first->click();
                  EXPECT_TRUE(first->isChecked()) << "round 1 of period 1 cannot be cleared";
                  EXPECT_EQ(Form.ChangeList().Count(), 0);

                  // Round 1 is shown from the start, and the true adds to it. After rounds 2 and 4
                  // the byte is 1 + 2 + 8 = 11.
                  views.TrimRoundClicked(2, true);
                  views.TrimRoundClicked(4, true);
                  using R = TTrimRoundType;
                  EXPECT_EQ(Form.Doors().RecalcViews->ShownTrimRounds(),
                            (TTrimRoundTypes{R::trTrimRound1, R::trTrimRound2, R::trTrimRound4}));
                  EXPECT_TRUE(Form.findChild<QToolButton *>(QStringLiteral("sbTrimRound4"))->isChecked());
                  EXPECT_EQ(TUserList::GetTemporaryBehaviours().ShownTrimRounds, 11) << "kept for the run";
                  // Without the adding flag round 3 replaces the three rounds, and the button of
                  // round 1 comes up again.
                  views.TrimRoundClicked(3, false);
                  EXPECT_EQ(Form.Doors().RecalcViews->ShownTrimRounds(), TTrimRoundTypes{R::trTrimRound3});
                  EXPECT_FALSE(Form.findChild<QToolButton *>(QStringLiteral("sbTrimRound1"))->isChecked());
                  // A click on the period-1 trim display steps to the next round.
                  QTest::mouseClick(Form.findChild<QWidget *>(QStringLiteral("stTimeP1T")), Qt::LeftButton);
                  EXPECT_EQ(Form.Doors().RecalcViews->ShownTrimRounds(), TTrimRoundTypes{R::trTrimRound4});
                  views.ShowAllTrimRounds();
                  EXPECT_EQ(TUserList::GetTemporaryBehaviours().ShownTrimRounds, 255);
              }),
              0);
}

// Pages 0 to 2 hold the times and costs, 3 the representation and 4 and 5 the areas. The button
// stays within the group chosen by the detail type.
TEST_F(TimeCostViews, TheDetailsButtonStepsThroughThePagesOfTheDetailType)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  std::vector<int> pages;
                  for (int i = 0; i < 4; ++i) {
                      views.DetailsClicked();
                      pages.push_back(views.GetTimeCostPage());
                  }
                  // Starting on page 0, the first click leads to 1, and after page 2 it goes back
                  // to 0.
                  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
                  // Choosing the areas already opens page 4, so the first click after it leads to
                  // 5.
                  Form.findChild<QToolButton *>(QStringLiteral("sbAreaDetails"))->click();
                  pages.clear();
                  for (int i = 0; i < 3; ++i) {
                      views.DetailsClicked();
                      pages.push_back(views.GetTimeCostPage());
                  }
                  EXPECT_EQ(pages, (std::vector<int>{5, 4, 5})) << "the area pages alternate";
                  Form.findChild<QToolButton *>(QStringLiteral("sbRepresentationDetails"))->click();
                  EXPECT_EQ(views.GetTimeCostPage(), 3);
                  EXPECT_TRUE(Form.findChild<QToolButton *>(QStringLiteral("sbOwnDetails"))->isChecked());
                  // The window is not shown in this test, so isVisible would be false for every
                  // widget. isHidden tells whether the widget itself was hidden, and that is what
                  // the views decide.
                  EXPECT_TRUE(Form.findChild<QComboBox *>(QStringLiteral("cbWorkType"))->isHidden());
                  EXPECT_EQ(Form.findChild<QLabel *>(QStringLiteral("lbWorkTypeOrPeriod"))->text(), QStringLiteral("Period"));

                  // Trim figures apart or added to the period's.
                  views.ShowTrimTimeCosts(false);
                  EXPECT_TRUE(Form.findChild<QWidget *>(QStringLiteral("stTimeP1T"))->isHidden());
                  EXPECT_FALSE(Form.findChild<QWidget *>(QStringLiteral("stTimeP1PLUS"))->isHidden());
                  EXPECT_FALSE(Form.findChild<QWidget *>(QStringLiteral("Cost_Period2_SUMPLUS"))->isHidden());
                  EXPECT_TRUE(Form.findChild<QWidget *>(QStringLiteral("Cost_Period2T_SUM"))->isHidden());
                  EXPECT_FALSE(Form.findChild<QWidget *>(QStringLiteral("Sum_Spring_SUM"))->isHidden());
              }),
              0);
}

// The key information's area edits take the marked levels' sums without recording an edit, and
// the displays turn to the info colour.
TEST_F(TimeCostViews, TheMarkedLevelsAreasGoIntoTheKeyInformationsAreaEdits)
{
    // The pages that make the area edits.
    installDoors = [](TMainForm &Form) {
        // TFeedingPages makes no area edits, so this test needs the real property pages. The
        // function is replaced before start, which is when it is used.
        InstallPropertyPages(Form);
        InstallRecalcViews(Form);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const std::vector<TLevel *> rooms = prepare(Form);
                  // Room 0 keeps the 10 it was built with, so the net areas add up to 25. The
                  // circumferences are 12 and 3.5, which gives 15.5 and a figure with decimals for
                  // the hint.
                  rooms[1]->SetAreaNetto(15);
                  rooms[0]->SetCircumference(12);
                  rooms[1]->SetCircumference(3.5);
                  select(Form, {fixture.Rooms[0], fixture.Rooms[1]});
                  Form.AccumulatedSumsTimerTimer();
                  Form.AccumulatedSumsTimerTimer();
                  // The change list below could also be empty for want of a customer, so one must
                  // be current first.
                  ASSERT_NE(Form.GetCurrentCustomer(), nullptr);
                  auto *netto = Form.findChild<components::TZVRNumEdit *>(QStringLiteral("neAreaNetto"));
                  auto *circumference = Form.findChild<components::TZVRNumEdit *>(QStringLiteral("neCircumference"));
                  ASSERT_NE(netto, nullptr);
                  EXPECT_NEAR(netto->GetValue(), 10 + 15, 1e-9);
                  EXPECT_NEAR(circumference->GetValue(), 15.5, 1e-9);
                  EXPECT_EQ(circumference->toolTip(), QStringLiteral("15.5 m"));
                  // The sums are written into edits that normally record what the user types.
                  // Filling them must not look like typing, or the sum of two rooms would be noted
                  // as a change of one.
                  EXPECT_EQ(Form.ChangeList().Count(), 0) << "the sums are no edit";
                  EXPECT_EQ(netto->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));
                  EXPECT_EQ(Form.findChild<QWidget *>(QStringLiteral("stTimeP1Total"))->palette().color(QPalette::Base),
                            QColor(0xFF, 0xFF, 0xE1));

                  // One level again: its own areas, the editable edits white.
                  select(Form, {fixture.Rooms[1]});
                  EXPECT_NEAR(netto->GetValue(), 15, 1e-9);
                  EXPECT_EQ(netto->palette().color(QPalette::Base), QColor(Qt::white));
              }),
              0);
}

// The area pages name their figure in the area unit; the header steps it both ways and the
// module's menu chooses it.
TEST_F(TimeCostViews, TheAreaHeaderStepsTheAreaKindTheDisplaysShow)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  select(Form, {fixture.Rooms[0]});
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  TDMTimeFormats &formats = *DMTimeFormats();
                  Form.findChild<QToolButton *>(QStringLiteral("sbAreaDetails"))->click();
                  auto *header = Form.findChild<QLabel *>(QStringLiteral("pnHeaderArea"));
                  EXPECT_EQ(header->text(), formats.GetAreaTypeCaption(0));
                  // There are four area kinds, 0 to 3. The right button goes from 0 back to 3; the
                  // two left clicks then lead over 0 to 1.
                  QTest::mouseClick(header, Qt::RightButton);
                  EXPECT_EQ(views.AreaDetailKind(), 3) << "the right button steps back, round";
                  QTest::mouseClick(header, Qt::LeftButton);
                  QTest::mouseClick(header, Qt::LeftButton);
                  EXPECT_EQ(views.AreaDetailKind(), 1);
                  EXPECT_EQ(header->text(), formats.GetAreaTypeCaption(1));
                  // The menu belongs to the shared formats module and not to the view, yet
                  // choosing its third entry must move the view's kind and the header's caption as
                  // well.
                  formats.pmShownAreaTypes()->actions().at(2)->trigger();
                  EXPECT_EQ(views.AreaDetailKind(), 2);
                  EXPECT_EQ(views.ShownAreaType(), TAreaType::atProductionArea);
                  EXPECT_EQ(header->text(), formats.GetAreaTypeCaption(2));
              }),
              0);
}

// The round actions of the menu stand for the round buttons; a recalculation's refresh reaches
// the key information.
TEST_F(TimeCostViews, TheRoundActionsAndTheMainWindowsRefreshReachTheViews)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const std::vector<TLevel *> rooms = prepare(Form);
                  select(Form, {fixture.Rooms[0]});
                  using R = TTrimRoundType;
                  // The action is triggered in place of the button. The view's rounds, the button
                  // and the window's own record of pressed rounds must then all name round 3.
                  Form.findChild<QAction *>(QStringLiteral("acShownTrimRound3"))->trigger();
                  EXPECT_EQ(Form.Doors().RecalcViews->ShownTrimRounds(), TTrimRoundTypes{R::trTrimRound3});
                  EXPECT_TRUE(Form.findChild<QToolButton *>(QStringLiteral("sbTrimRound3"))->isChecked());
                  EXPECT_EQ(Form.GetPressedTrimRounds(), TTrimRoundTypes{R::trTrimRound3});
                  // Turning on several rounds keeps round 3, so round 5 is added to it by the next
                  // action instead of replacing it.
                  Form.SetShownTrimRoundMulti(true);
                  EXPECT_TRUE(Form.Doors().RecalcViews->ShownTrimRoundsCombined());
                  Form.findChild<QAction *>(QStringLiteral("acShownTrimRound5"))->trigger();
                  EXPECT_EQ(Form.Doors().RecalcViews->ShownTrimRounds(), (TTrimRoundTypes{R::trTrimRound3, R::trTrimRound5}));
                  EXPECT_EQ(Form.GetPressedTrimRounds(), (TTrimRoundTypes{R::trTrimRound3, R::trTrimRound5}));
                  // Two rounds cannot be kept once several are switched off, and the choice falls
                  // back to round 1, which was not among them.
                  Form.SetShownTrimRoundMulti(false);
                  EXPECT_EQ(Form.Doors().RecalcViews->ShownTrimRounds(), TTrimRoundTypes{R::trTrimRound1});
                  EXPECT_TRUE(Form.findChild<QToolButton *>(QStringLiteral("sbTrimRound1"))->isChecked());
                  EXPECT_FALSE(Form.findChild<QToolButton *>(QStringLiteral("sbTrimRound3"))->isChecked());

                  // Taken before the change, so the last check can show that the display really
                  // moved. Agreement with the stored sum alone would also hold if neither had
                  // changed.
                  const double before = shown<TZVRShowTime>(Form, "stTimeP1");
                  ASSERT_NEAR(before, ownTime(*rooms[0]), 1e-9);
                  static_cast<TBaseRelation *>(rooms[0]->ObjectRelationList(TObjectType::otInventory)->GetItem(0))->SetAmount(5);
                  Form.RecalculateLevel(*rooms[0]);
                  // The refresh comes after the recalculation, since it shows the sums the level
                  // holds at that moment.
                  Form.RefreshTimeCostViews();
                  EXPECT_NEAR(shown<TZVRShowTime>(Form, "stTimeP1"), ownTime(*rooms[0]), 1e-9);
                  EXPECT_GT(shown<TZVRShowTime>(Form, "stTimeP1"), before);
              }),
              0);
}

// The time headers step the shown period, the right button on "Totals" shows cleaning days for
// as long as it is held, " »" on the key information goes round its three pages, and a period
// header switches the trim figures.
TEST_F(TimeCostViews, TheHeadersAndButtonsOfTheNotebooksSwitchWhatTheyShow)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  select(Form, {fixture.Rooms[0]});
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  TDMTimeFormats &formats = *DMTimeFormats();
                  // The shown period is kept in the formats module, which both notebooks read. It
                  // is noted first, because the steps below are checked by coming back to it and
                  // not against a fixed period.
                  const TCalcPeriod start = formats.GetShownCalcPeriod();
                  auto *time = Form.findChild<QLabel *>(QStringLiteral("pnTimeHeader1"));
                  ASSERT_NE(time, nullptr);
                  QTest::mouseClick(time, Qt::LeftButton);
                  EXPECT_NE(formats.GetShownCalcPeriod(), start);
                  EXPECT_EQ(time->text(), formats.GetTimeCaption()) << "re-captioned after the step";
                  // A cost header undoes the step made on a time header: left goes forward, right
                  // goes back, and both act on the one shown period.
                  QTest::mouseClick(Form.findChild<QLabel *>(QStringLiteral("pnCostHeader2")), Qt::RightButton);
                  EXPECT_EQ(formats.GetShownCalcPeriod(), start);

                  auto *totals = Form.findChild<QToolButton *>(QStringLiteral("sbTotalDetails"));
                  // Press and release are sent apart, because the cleaning days last just as long
                  // as the button is down. A whole click would already have restored the period
                  // before it could be checked.
                  QTest::mousePress(totals, Qt::RightButton);
                  EXPECT_EQ(formats.GetShownCalcPeriod(), TCalcPeriod::cpCleaningDays);
                  // A level may have no program for period 1; the expected number of days is then
                  // 0.
                  TPgmCode *p1 = Form.GetCurrentLevel()->GetProgramInfo()->GetP1();
                  EXPECT_EQ(formats.ShowPeriodRoom.GetPeriod1CleaningDays(), p1 ? p1->GetDays() : 0);
                  QTest::mouseRelease(totals, Qt::RightButton);
                  EXPECT_EQ(formats.GetShownCalcPeriod(), start);
                  EXPECT_TRUE(totals->isChecked()) << "the right button presses nothing";

                  auto *book = Form.findChild<QStackedWidget *>(QStringLiteral("Notebook_TimeCost2"));
                  std::vector<int> pages;
                  // Each of the three buttons leads one page on: from 0 to 1, from 1 to 2 and from
                  // 2 back to 0. They are clicked in the order in which their pages come up.
                  for (const char *name : {"sbLevelSums", "sbLevelSums2", "sbLevelSums3"}) {
                      Form.findChild<QToolButton *>(QLatin1String(name))->click();
                      pages.push_back(book->currentIndex());
                  }
                  EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));

                  // The header switches the setting over, so the check after the click means
                  // something only if the trim is shown separately beforehand.
                  ASSERT_TRUE(views.ShowTrimSeparately());
                  QTest::mouseClick(Form.findChild<QLabel *>(QStringLiteral("pnPeriod2_5")), Qt::LeftButton);
                  EXPECT_FALSE(views.ShowTrimSeparately());
                  EXPECT_TRUE(Form.findChild<QWidget *>(QStringLiteral("Sum_Period2T_Flo"))->isHidden());
              }),
              0);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST_F(TimeCostViews, TheTimeDetailsShowTheChosenListAndADashWhereAWorkTypeHasNoSums)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> rooms = prepare(Form);
                  TLevel &room = *rooms[0];
                  const TPlanType plan = TPlanType::ptPlanType0;
                  const double own = ownTime(room);
                  ASSERT_GT(own, 0);
                  TTimeCostPTList &totals = *room.GetSumTotalList();
                  totals.GetCount();
                  // Read from the totals list itself and not taken to be equal to the own time, so
                  // the form is compared with exactly what it was given.
                  const double total = totals.GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, plan);

                  // Given both lists, the form offers the selector and starts with the first one,
                  // the own sums. The window is not shown; its cells are read straight after
                  // FillValues.
                  TTimeDetailsForm both(&Form, room.GetSumList(), &totals, plan, false, true, true);
                  both.FillValues();
                  EXPECT_FALSE(both.SumListSelector()->isHidden());
                  // Column 0 = period 1, row 7 = the sum over all object types.
                  EXPECT_DOUBLE_EQ(both.TimeCell(0, 7)->GetValue(), own);
                  // Goes to the totals and back again, so that the second fill is seen to replace
                  // the first and not to add to it.
                  both.SetShowTotal(true);
                  EXPECT_DOUBLE_EQ(both.TimeCell(0, 7)->GetValue(), total);
                  both.SetShowTotal(false);
                  EXPECT_DOUBLE_EQ(both.TimeCell(0, 7)->GetValue(), own);

                  // The last work type has no sums in the fixture: every cell shows "-".
                  both.WorkTypeBox()->setCurrentIndex(both.WorkTypeBox()->count() - 1);
                  // Goes through the whole table, sum row included. The text is compared and not
                  // the value, because a dash stands for "no sum here", which a value of 0 would
                  // not tell from a sum with no time.
                  for (int r = 0; r < TTimeDetailsForm::RowCount; ++r)
                      for (int c = 0; c < TTimeDetailsForm::ColumnCount; ++c) {
                          EXPECT_EQ(both.TimeCell(c, r)->text(), QStringLiteral("-")) << c << "/" << r;
                          EXPECT_EQ(both.CostCell(c, r)->text(), QStringLiteral("-")) << c << "/" << r;
                      }

                  // Only the first list: no selector, that list shown.
                  TTimeDetailsForm single(&Form, room.GetSumList(), nullptr, plan, false, true, true);
                  single.FillValues();
                  EXPECT_TRUE(single.SumListSelector()->isHidden());
                  EXPECT_DOUBLE_EQ(single.TimeCell(0, 7)->GetValue(), own);
              }),
              0);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// Works on the sums of one pair, inventory and cleaning, and changes step by step which of its two
// periods has a work plan. A cell carries two separate answers: Ticked says whether there is time,
// State whether plans carry none (0), some (1) or all (2) of it.
TEST_F(TimeCostViews, TheRepresentationStatesHintsAndListFollowTheCarryingWorkPlans)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> rooms = prepare(Form);
                  TLevel &room = *rooms[0];
                  TTimeCostPTList &own = *room.GetSumList();
                  own.GetCount();
                  const TPlanType plan = TPlanType::ptPlanType0;
                  const TObjectType o = TObjectType::otInventory;
                  const TWorkType w = TWorkType::wtCleaning;
                  // The fixture's room has inventory cleaning time in period 1; period 2 gets a sum here.
                  auto *p1 = dynamic_cast<TLevelSum *>(own.GetSum(o, w, TPeriodType::ptPeriod1, plan));
                  ASSERT_NE(p1, nullptr);
                  ASSERT_NE(p1->GetTime(), 0);
                  auto *p2 = dynamic_cast<TLevelSum *>(own.GetSum(o, w, TPeriodType::ptPeriod2, plan));
                  // A period 2 sum with time is needed for the "partly carried" case: with period
                  // 1 alone, one plan would already carry everything. The 50 is given just to a
                  // newly made sum; one that exists keeps its time.
                  if (!p2) {
                      p2 = dynamic_cast<TLevelSum *>(own.GetOrAddSum(o, w, TPeriodType::ptPeriod2, plan));
                      ASSERT_NE(p2, nullptr);
                      p2->SetTime(50);
                  }
                  ASSERT_NE(p2, nullptr);
                  TCustomer *customer = room.GetCustomerLevel();
                  // The plan is made in the customer's own list, which hands it out by its base
                  // type. The sums merely refer to it.
                  auto *planA = static_cast<TWorkPlan *>(customer->GetWorkPlanList()->Add());
                  planA->SetUserID(QStringLiteral("WA"));
                  planA->SetText(QStringLiteral("Mornings"));
                  // Names a period by its number, as in "(P1)". The expected hints then do not
                  // depend on the program's captions.
                  const TPeriodNamer name = [](TPeriodType P) { return QStringLiteral("(P%1)").arg(int(P)); };
                  // Item 0 asks for all periods together, any other number for the period type of
                  // that value.
                  const auto cellOf = [&](int Item) { return OwnRepresentationCell(own, o, w, Item, plan, name); };
                  // Checks and changes nothing: in the 30 period types looked at, no sum but p1
                  // and p2 may refer to a work plan, as that would shift the state of the cell for
                  // all periods.
                  const auto zeroOthers = [&] {
                      for (int m = 1; m <= 30; ++m)
                          if (TTimeCost *s = own.GetSum(o, w, TPeriodType(m), plan); s && s != p1 && s != p2)
                              EXPECT_EQ(dynamic_cast<TLevelSum *>(s)->GetWorkPlan(), nullptr);
                  };

                  EXPECT_EQ(cellOf(0).State, 0) << "nothing carried";
                  EXPECT_TRUE(cellOf(0).Ticked);
                  EXPECT_TRUE(WorkPlanRepresentation(&room, plan, o, w, 0, name).empty()) << "no rows, no window";

                  // One of two sums is now carried, so the cell goes to state 1 and the light
                  // green. Its hint names the period after a tab, because the plan does not hold
                  // for all of them.
                  p1->SetWorkPlan(planA);
                  zeroOthers();
                  TRepresentationCell partly = cellOf(0);
                  EXPECT_EQ(partly.State, 1);
                  EXPECT_TRUE(partly.Ticked);
                  EXPECT_EQ(partly.Hint, QStringLiteral("WA: Mornings \t (P1)"));
                  EXPECT_EQ(RepresentationColour(partly.State), QColor(0xC8, 0xFF, 0xC8));

                  // With both sums carried the state is 2 and the hint has two lines, one for each
                  // period, even though the plan is the same.
                  p2->SetWorkPlan(planA);
                  TRepresentationCell all = cellOf(0);
                  EXPECT_EQ(all.State, 2);
                  EXPECT_EQ(all.Hint.split(QStringLiteral("\r\n")).size(), 2);
                  EXPECT_EQ(RepresentationColour(all.State), QColor(Qt::green));
                  // Asked for period 1 alone, the cell leaves out the period's name: the question
                  // already gives it.
                  EXPECT_EQ(cellOf(1).State, 2) << "one period: its plan carries it";
                  EXPECT_EQ(cellOf(1).Hint, QStringLiteral("WA: Mornings"));

                  // A zero-time sum alone: "(No Time)", state 1, unticked; the list notes it only for all periods.
                  p1->SetWorkPlan(nullptr);
                  // Period 2 keeps its plan but loses its time, and period 1 keeps its time but
                  // has lost its plan. The list is now down to one row, which comes from the plan
                  // and not from the time.
                  p2->SetTime(0);
                  TRepresentationCell noTime = cellOf(int(TPeriodType::ptPeriod2));
                  EXPECT_FALSE(noTime.Ticked);
                  const auto rows = WorkPlanRepresentation(&room, plan, o, w, 0, name);
                  ASSERT_EQ(rows.size(), 1u);
                  EXPECT_EQ(rows[0].Note, QStringLiteral("(No Time)"));
                  EXPECT_EQ(rows[0].ID, QStringLiteral("WA"));
                  EXPECT_EQ(rows[0].PeriodType, QStringLiteral("(P%1)").arg(int(TPeriodType::ptPeriod2)));
                  // The same row as above asked for by its period: it is still listed, now without
                  // the note.
                  const auto single = WorkPlanRepresentation(&room, plan, o, w, int(TPeriodType::ptPeriod2), name);
                  ASSERT_EQ(single.size(), 1u);
                  EXPECT_TRUE(single[0].Note.isEmpty());
                  if (cellOf(0).Ticked == false) {
                      EXPECT_EQ(cellOf(0).State, 1);
                      EXPECT_TRUE(cellOf(0).Hint.endsWith(QStringLiteral("(No Time)")));
                  }
                  EXPECT_TRUE(WorkPlanRepresentation(&room, plan, TObjectType::otWall, TWorkType::wtService, 0, name).empty())
                      << "walls have no service";
                  // The window is filled with the same pair that gave no rows. HasItems lets a
                  // caller see this and leave the window closed.
                  TFrWPRepresentationInfo window(&Form);
                  window.Fill(&room, plan, TObjectType::otWall, TWorkType::wtService, 0);
                  EXPECT_FALSE(window.HasItems());
              }),
              0);
}

TEST(TimeRepresentation, TheColumnsRowsAndClickBandsMatch)
{
    // The second argument is what comes back for a type without a column or row of its own, such
    // as the sum over all objects or all work types.
    EXPECT_EQ(RepresentationColumnOfObjectType(TObjectType::otFloor, 255), 0);
    EXPECT_EQ(RepresentationColumnOfObjectType(TObjectType::otSuppTime, 255), 6);
    EXPECT_EQ(RepresentationColumnOfObjectType(TObjectType::otAllObjects, 255), 255);
    EXPECT_EQ(RepresentationRowOfWorkType(TWorkType::wtOtherWorkType3, 255), 10);
    EXPECT_EQ(RepresentationRowOfWorkType(TWorkType::wtAllTypes, 255), 255);
    struct TClick {
        int X, Y;
        std::optional<std::pair<TObjectType, TWorkType>> Cell;
    };
    // The cells begin at x 99 and y 19, and x 316 and y 227 still belong to them. The eleven rows
    // are 19 high: y 38 is (38 - 19) / 19 = 1, the second row, and y 227 falls in row 10. A click
    // on the titles or past the last cell gives no pair.
    const TClick clicks[] = {{98, 20, std::nullopt},
                             {100, 18, std::nullopt},
                             {99, 19, std::pair{TObjectType::otFloor, TWorkType::wtCleaning}},
                             {130, 38, std::pair{TObjectType::otInventory, TWorkType::wtTechnical}},
                             {284, 227, std::pair{TObjectType::otOutdoor, TWorkType::wtOtherWorkType3}},
                             {316, 100, std::pair{TObjectType::otSuppTime, TWorkType::wtOutdoorWork}},
                             {317, 100, std::nullopt},
                             {200, 228, std::nullopt}};
    for (const TClick &c : clicks)
        EXPECT_EQ(RepresentationCellAt(c.X, c.Y), c.Cell) << c.X << "," << c.Y;
    // Each object column's band starts where the column does.
    for (int col = 0; col < 7; ++col) {
        // Uses the constants the sheet is laid out with, so a changed width that did not reach the
        // click bands would show here. The -1 matches no column, so a type without one fails the
        // check.
        const auto cell = RepresentationCellAt(RepresentationTitleWidth + col * RepresentationColumnWidth, 19);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(RepresentationColumnOfObjectType(cell->first, -1), col);
    }
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// The sheet on the Details page: filled from the current room's own sums or its totals, coloured
// by the carrying work plans, its cells under the click bands, a press opening the plans' list.
TEST_F(TimeCostViews, TheRepresentationSheetShowsTheRoomAndOpensItsCarryingPlans)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> rooms = prepare(Form);
                  TLevel &room = *rooms[0];
                  select(Form, {fixture.Rooms[0]});
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  TTimeRepresentationPage &page = views.RepresentationPage();
                  std::vector<QString> shown;
                  // Takes the place of opening the window, which would otherwise wait for a user.
                  // It notes the title and the first row's plan, so a press that opens nothing
                  // leaves the list empty.
                  page.ModalRunner = [&](QDialog &Window) {
                      auto &info = static_cast<TFrWPRepresentationInfo &>(Window);
                      shown.push_back(Window.windowTitle() + QLatin1Char('|') + info.List().topLevelItem(0)->text(0));
                      return 1;
                  };
                  Form.findChild<QToolButton *>(QStringLiteral("sbRepresentationDetails"))->click();
                  ASSERT_EQ(views.GetTimeCostPage(), 3);
                  TXLSheet &sheet = page.Sheet();
                  // Inventory (column 1) × cleaning (row 0): the room's period-1 time, nothing carried.
                  TXLCell *inventory = sheet.FindCell(1, 0);
                  ASSERT_NE(inventory, nullptr);
                  // A cell class is recognised by the address of its one class object, so the
                  // addresses are compared and not the contents.
                  EXPECT_EQ(&inventory->CellClass(), &TXLCBoolean::Class());
                  EXPECT_TRUE(inventory->AsBoolean());
                  EXPECT_EQ(inventory->Color(), 0xC8FFFF);
                  TXLCell *wallService = sheet.FindCell(2, 2);
                  // Either is accepted: no cell at all, or a cell that is not a tick box.
                  EXPECT_TRUE(!wallService || &wallService->CellClass() != &TXLCBoolean::Class()) << "walls have no service";

                  auto *sum = dynamic_cast<TLevelSum *>(
                      room.GetSumList()->GetSum(TObjectType::otInventory, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
                  ASSERT_NE(sum, nullptr);
                  auto *plan = static_cast<TWorkPlan *>(room.GetCustomerLevel()->GetWorkPlanList()->Add());
                  plan->SetUserID(QStringLiteral("WA"));
                  plan->SetText(QStringLiteral("Mornings"));
                  sum->SetWorkPlan(plan);
                  // The plan was set on the sum behind the page's back. Choosing period 1 fills
                  // the sheet again and brings the new colour; the cell pointer taken before stays
                  // in use, so the fill must keep the cell and change its contents.
                  page.PeriodBox().setCurrentIndex(1);
                  EXPECT_TRUE(inventory->AsBoolean());
                  EXPECT_EQ(inventory->Color(), 0x00FF00) << "all of period 1 carried";
                  EXPECT_EQ(inventory->Hint(), QStringLiteral("WA: Mornings"));

                  // The columns and rows lie under their bands, also as laid out on screen.
                  TXLView &client = *page.Grid().ClientView();
                  // Click positions are counted from the top left of the title sector, while the
                  // client view has its own origin. The cell's centre is therefore brought into
                  // the grid's coordinates first and the corner then taken off.
                  const QPoint corner = page.Grid().View(TXLSector::sTitle)->geometry().topLeft();
                  for (int c = 0; c < 7; ++c)
                      for (int r : {0, 10}) {
                          QRect pixels;
                          // The right and bottom of the cell rectangle lie one past the cell, so
                          // {c, r, c + 1, r + 1} is a single cell.
                          ASSERT_TRUE(client.CellRectToPixels(TXLRect{c, r, c + 1, r + 1}, 0, pixels));
                          const QPoint centre = client.mapTo(&page.Grid(), pixels.center()) - corner;
                          const auto pair = RepresentationCellAt(centre.x(), centre.y());
                          ASSERT_TRUE(pair.has_value()) << c << "," << r;
                          EXPECT_EQ(RepresentationColumnOfObjectType(pair->first, -1), c);
                          EXPECT_EQ(RepresentationRowOfWorkType(pair->second, -1), r);
                      }
                  QRect pixels;
                  ASSERT_TRUE(client.CellRectToPixels(TXLRect{1, 0, 2, 1}, 0, pixels));
                  // Sent to the grid's client view as a real press would be, so the way from the
                  // view to the page is tested too. The calls below go to the page itself, in the
                  // coordinates of the click bands.
                  QTest::mousePress(&client, Qt::LeftButton, {}, pixels.center());
                  EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Information|WA")}));
                  shown.clear();
                  // Left of the first column, then above the first row. A press that finds no pair
                  // or no plan returns false and opens no window.
                  EXPECT_FALSE(page.MouseDown(QPoint(98, 25)));
                  EXPECT_FALSE(page.MouseDown(QPoint(140, 18)));
                  // y 62 is (62 - 19) / 19 = 2, the service row; 119 in the line after it is row
                  // 5.
                  EXPECT_FALSE(page.MouseDown(QPoint(175, 19 + 2 * 19 + 5))) << "wall × service";
                  EXPECT_FALSE(page.MouseDown(QPoint(140, 19 + 5 * 19 + 5))) << "no plan carries inventory × machine";
                  EXPECT_TRUE(shown.empty());

                  // Totals: ticked where the totals hold a sum, no hints, no carrying colours.
                  // (The room's totals are made by the customer's recalculation; one is put here.)
                  const TPlanType active = room.GetCustomerLevel()->GetActivePlanType();
                  // No time is set on the sum. In the totals its presence is enough for a tick,
                  // whereas an own sum without time leaves the cell unticked.
                  room.GetSumTotalList()->GetOrAddSum(TObjectType::otInventory, TWorkType::wtCleaning, TPeriodType::ptPeriod1, active);
                  Form.findChild<QToolButton *>(QStringLiteral("sbTotalDetails"))->click();
                  EXPECT_TRUE(inventory->AsBoolean());
                  EXPECT_FALSE(sheet.FindCell(0, 0)->AsBoolean()) << "no floor total";
                  // The plan is still set on the own sum at this point, so an empty hint and the
                  // plain colour show that the totals pay no attention to it.
                  EXPECT_TRUE(inventory->Hint().isEmpty());
                  EXPECT_EQ(inventory->Color(), 0xC8FFFF);
              }),
              0);
}

// The key information's small notebook on every page it moves to, with the figures apart from
// their trim and added to it: each display stands inside the notebook at its full height with
// its text in view, under its caption, and nothing else on the page covers the notebook.
TEST_F(TimeCostViews, TheKeyInformationNotebookHoldsItsFiguresReadablyOnEveryPage)
{
    // The notebook moves between the panels of the real property pages, so these are installed
    // here.
    installDoors = [](TMainForm &Form) {
        InstallPropertyPages(Form);
        InstallRecalcViews(Form);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  select(Form, {fixture.Rooms[0]});
                  // Positions and visibility can be trusted only in a window that has been shown
                  // and laid out. The fixed size gives the same layout on each run.
                  Form.resize(1280, 900);
                  Form.show();
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  auto *book = Form.findChild<QStackedWidget *>(QStringLiteral("Notebook_TimeCost2"));
                  auto *own = Form.findChild<QLabel *>(QStringLiteral("lbOwnTime"));
                  auto *total = Form.findChild<QLabel *>(QStringLiteral("lbTotalTime"));
                  ASSERT_TRUE(book && own && total);
                  // Each property page with the panel that must hold the notebook while that page
                  // is in front.
                  const std::pair<const char *, const char *> pages[] = {
                      {"TabSheet_KeyInfo", "Panel_KeyInfo"},         {"TabSheet_SecondaryInfo", "Panel_SecondaryInfo"},
                      {"TabSheet_FloorAndMethods", "Panel_FloorAndMethods"}, {"TabSheet_ServiceProfile", "Panel_ServiceProfile"},
                      {"TabSheet_Quality", "Panel_Quality"},         {"TabSheet_Other", "Panel_Other"},
                      {"TabSheet_Departments", "Panel_Departments"}, {"TabSheet_Personnel2", "Panel_Personnel"}};
                  // A layout request handled in one round can post another, so the events are
                  // processed three times before anything is measured.
                  const auto settle = [] {
                      for (int i = 0; i < 3; ++i)
                          QCoreApplication::processEvents();
                  };
                  for (const auto &[pageName, panelName] : pages) {
                      Form.PageControl_Properties()->setCurrentWidget(Form.Page(QLatin1String(pageName)));
                      settle();
                      // Asked for again on each page, since the one notebook changes its parent as
                      // the pages change. A pointer kept from the page before would measure
                      // against the wrong panel.
                      QWidget *panel = book->parentWidget();
                      ASSERT_EQ(panel ? panel->objectName() : QString(), QLatin1String(panelName));
                      ASSERT_TRUE(panel->isVisible()) << pageName;
                      EXPECT_TRUE(panel->rect().contains(book->geometry())) << pageName;
                      // No control of the page lies over the notebook; its captions stand in
                      // front of it, in the strip above the figures.
                      for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                          // True for a plain QWidget and false for every class that declares its
                          // own meta-object. Containers may cover the notebook's area, a control
                          // may not. The notebook, its two captions, hidden widgets and item views
                          // are left out as well.
                          const bool container = w->metaObject() == &QWidget::staticMetaObject;
                          if (w == book || w == own || w == total || !w->isVisible() || container
                              || qobject_cast<QAbstractItemView *>(w))
                              continue;
                          EXPECT_FALSE(w->geometry().intersects(book->geometry()))
                              << pageName << ": " << qPrintable(w->objectName());
                      }
                      for (QLabel *caption : {own, total}) {
                          EXPECT_TRUE(caption->isVisible()) << pageName;
                          EXPECT_TRUE(book->geometry().contains(caption->geometry())) << pageName;
                          // childAt returns the topmost child at the point, so this shows that the
                          // caption lies in front of the notebook and is not covered by it.
                          EXPECT_EQ(panel->childAt(caption->geometry().center()), caption) << pageName;
                      }
                      for (const bool apart : {false, true}) {
                          views.ShowTrimTimeCosts(apart);
                          for (int p = 0; p < book->count(); ++p) {
                              book->setCurrentIndex(p);
                              settle();
                              int shown = 0;
                              for (auto *display : book->widget(p)->findChildren<QLineEdit *>()) {
                                  // Displays hidden on purpose, such as the trim ones when the
                                  // trim is added, are passed over. Those left must really be
                                  // visible, which also needs all their parents to be shown.
                                  if (display->isHidden())
                                      continue;
                                  ++shown;
                                  const QString where = QStringLiteral("%1 %2 page %3 %4")
                                                            .arg(QLatin1String(pageName), display->objectName())
                                                            .arg(p)
                                                            .arg(apart ? QStringLiteral("apart") : QStringLiteral("added"));
                                  EXPECT_TRUE(display->isVisible()) << qPrintable(where);
                                  // A display may sit deeper than the notebook's page, so its
                                  // position is mapped up to the notebook before the two are
                                  // compared.
                                  const QRect at(display->mapTo(book, QPoint(0, 0)), display->size());
                                  EXPECT_TRUE(book->rect().contains(at)) << qPrintable(where);
                                  EXPECT_GE(display->height(), display->sizeHint().height()) << qPrintable(where);
                                  // The width of a figure with four digits before the point, in
                                  // the display's own font.
                                  const int needed = display->fontMetrics().horizontalAdvance(QStringLiteral("0000.00"));
                                  EXPECT_GE(display->width(), needed) << qPrintable(where);
                                  // Under its caption, which starts over the display.
                                  QLabel *caption = display->objectName().contains(QLatin1String("Total")) ? total : own;
                                  const QRect onPanel(display->mapTo(panel, QPoint(0, 0)), display->size());
                                  EXPECT_GE(caption->x(), onPanel.left()) << qPrintable(where);
                                  EXPECT_LT(caption->x(), onPanel.left() + onPanel.width() / 2) << qPrintable(where);
                                  EXPECT_LE(caption->geometry().bottom(), onPanel.top()) << qPrintable(where);
                              }
                              // Pages 0 and 1 have 12 displays with the trim apart and 6 with it
                              // added; page 2 has 12 either way. The count also guards the loop
                              // above, which would pass if every display were hidden.
                              EXPECT_EQ(shown, p == 2 ? 12 : apart ? 12 : 6) << pageName << " page " << p;
                          }
                      }
                  }
                  // The Details page's switches keep their captions whole.
                  Form.PageControl_Properties()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_TimeCost")));
                  settle();
                  // The switches are reached through the parent of one of them. Only direct
                  // children are taken, so buttons nested deeper are not measured.
                  QWidget *details = Form.findChild<QWidget *>(QStringLiteral("sbTimeCostDetails"))->parentWidget();
                  for (auto *b : details->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
                      if (b->isVisible())
                          EXPECT_GE(b->width(), b->sizeHint().width()) << qPrintable(b->objectName());
              }),
              0);
}

// Each object caption above the Details notebook stands over its own figure column, on every page
// that shows the captions, with the trim figures apart and added.
TEST_F(TimeCostViews, TheDetailsCaptionsStandOverTheirFigureColumnsOnEveryPage)
{
    installDoors = [](TMainForm &Form) {
        InstallPropertyPages(Form);
        InstallRecalcViews(Form);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  select(Form, {fixture.Rooms[0]});
                  Form.resize(1280, 900);
                  Form.show();
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
                  Form.PageControl_Properties()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_TimeCost")));
                  auto &views = *dynamic_cast<TRecalcDoor &>(*Form.Doors().RecalcViews).Views();
                  auto *book = Form.findChild<QStackedWidget *>(QStringLiteral("Notebook_TimeCost"));
                  ASSERT_NE(book, nullptr);
                  QWidget *panel = book->parentWidget();
                  // The endings shared by the caption names and the figure names: lbDetailsFlo
                  // belongs above the displays whose names end in _Flo.
                  const QString objects[8] = {"Flo", "Inv", "Wal", "Cei", "Win", "Sup", "Out", "SUM"};
                  for (const bool apart : {false, true}) {
                      views.ShowTrimTimeCosts(apart);
                      // Page 3 is left out, as it is the representation sheet and shows no
                      // captions.
                      for (const int p : {0, 1, 2, 4, 5}) {
                          views.ShowDetailsPage(p);
                          for (int i = 0; i < 3; ++i)
                              QCoreApplication::processEvents();
                          for (const QString &object : objects) {
                              auto *caption = Form.findChild<QLabel *>(QStringLiteral("lbDetails") + object);
                              ASSERT_NE(caption, nullptr) << qPrintable(object);
                              const QString where = QStringLiteral("page %1 %2 %3")
                                                        .arg(p)
                                                        .arg(object, apart ? QStringLiteral("apart") : QStringLiteral("added"));
                              ASSERT_TRUE(caption->isVisible()) << qPrintable(where);
                              // A centred text stands at the middle of its label, so the label's
                              // centre can be used below as the place of the text.
                              EXPECT_EQ(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << qPrintable(where);
                              const int centre = caption->mapTo(panel, caption->rect().center()).x();
                              int shown = 0;
                              for (auto *display : book->widget(p)->findChildren<QLineEdit *>()) {
                                  // The last part of the name is the column, with the PLUS of the
                                  // added figures taken off: Cost_Period2_SUMPLUS gives SUM.
                                  QString column = display->objectName().section(QLatin1Char('_'), -1);
                                  if (column.endsWith(QLatin1String("PLUS")))
                                      column.chop(4);
                                  if (column != object || !display->isVisible())
                                      continue;
                                  ++shown;
                                  // Caption and display have different parents, so both are mapped
                                  // to the panel before their x values are compared.
                                  const int left = display->mapTo(panel, QPoint(0, 0)).x();
                                  EXPECT_GE(centre, left) << qPrintable(where + QLatin1Char(' ') + display->objectName());
                                  EXPECT_LE(centre, left + display->width() - 1)
                                      << qPrintable(where + QLatin1Char(' ') + display->objectName());
                              }
                              // Without a visible display in the column the two checks above would
                              // not have run at all.
                              EXPECT_GT(shown, 0) << qPrintable(where);
                          }
                      }
                  }
              }),
              0);
}

// The status bar's panel 4 during a refresh of the marked levels' sums: the refresh's text reaches
// it, and afterwards it is empty and the loading animation stopped, for one level and for several.
TEST_F(TimeCostViews, TheAccumulationsStatusTextIsClearedAfterTheRefresh)
{
    // Forwards to the program's message window and notes panel 4 after every post.
    struct TPanelWatch : IStatusSink {
        explicit TPanelWatch(TMainForm &Form) : Form(Form) {}
        void PostStatus(int Kind, const QString &Text, int Target) override
        {
            // The message goes on first, so that the panel is read with the post already in
            // effect. Read the other way round, each note would be one post behind.
            Messages.PostStatus(Kind, Text, Target);
            Seen << Form.StatusBar()->PanelText(4);
        }
        TMainForm &Form;
        TMessages Messages;
        QStringList Seen;
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  prepare(Form);
                  Form.show();
                  Form.activateWindow();
                  // Waits for the window to become active before the sink is changed; if it does
                  // not, the test stops here.
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
                  TPanelWatch watch(Form);
                  SetStatusSink(&watch);
                  // Declared after the watch and so run before it is destroyed. The sink is taken
                  // back even when an assertion leaves early, and no post can reach a watch that
                  // is gone.
                  const auto restore = qScopeGuard([] { SetStatusSink(nullptr); });
                  for (const bool several : {false, true}) {
                      watch.Seen.clear();
                      if (several) {
                          select(Form, {fixture.Rooms[0], fixture.Rooms[1]});
                          Form.AccumulatedSumsTimerTimer();
                          Form.AccumulatedSumsTimerTimer();
                      } else {
                          // One level is refreshed by the selection itself; several need the two
                          // ticks above.
                          select(Form, {fixture.Rooms[1]});
                      }
                      // The text must have been seen in the panel during the refresh. Otherwise an
                      // empty panel afterwards could simply mean that nothing was ever written
                      // there.
                      EXPECT_TRUE(watch.Seen.contains(QStringLiteral("Calculate Accumulated Sums..."))) << several;
                      EXPECT_EQ(Form.StatusBar()->PanelText(4).toStdString(), "") << several;
                      EXPECT_EQ(watch.Messages.Animation(), nullptr) << several;
                  }
              }),
              0);
}

} // namespace
} // namespace kv::test
