// The room information window offscreen on the room customer stored on SQLite: which room it
// shows for marked rooms and for the mouse, its empty values, the assigned work plans and the plan
// box, the figure pages, and the cleaning-day shifts read back from the database.

#include "app/cad/engine/EngineState.h"
#include "app/cad/info/CADInfoForm.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/planning/WeekPlanningRules.h"
#include "app/planning/tests/WeekPlanningFixture.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Stands in for the main window and records what the room window asks of it. Customer points at
// the fixture's own customer pointer, so a test that sets the fixture's pointer to nullptr changes
// the answer of CurrentCustomer at once. It has to be set before the window gets the host, because
// CurrentCustomer dereferences it unchecked.
struct TFakeInfoHost : ICADInfoHost {
    TCustomer **Customer = nullptr;
    bool Separately = true;
    int Repaints = 0;
    TWorkPlan *Picked = nullptr;
    TCustomer *CurrentCustomer() override { return *Customer; }
    TWorkPlan *PickWorkPlan(QWidget *, TCustomer *) override { return Picked; }
    bool ShowTrimSeparately() override { return Separately; }
    // Remembers the switch, so the next ShowTrimSeparately answers with it and a test can read the
    // outcome.
    void ShowTrimTimeCosts(bool On) override { Separately = On; }
    void RepaintDrawing(bool) override { ++Repaints; }
};

// Runs a real window against the stored customer of the base fixture. Tests set up sums or plans,
// mark rooms through the engine's port and then read the child widgets by object name, so those
// names are part of what is tested.
class RoomInfoWindow : public WeekPlanningTest {
protected:
    void SetUp() override
    {
        WeekPlanningTest::SetUp();
        // The engine state is global; resetting it before the window opens keeps marks of an
        // earlier test out of this one.
        CAD_Engine() = EngineState{};
        open();
    }
    void TearDown() override
    {
        // The window goes first, while the levels, plans and customer it references still exist.
        // Its host dies with it, so the host pointer must not be used afterwards.
        window.reset();
        CAD_Engine() = EngineState{};
        WeekPlanningTest::TearDown();
    }
    void open()
    {
        auto fake = std::make_unique<TFakeInfoHost>();
        fake->Customer = &customer;
        // The raw pointer is taken before the move, since the window owns the host from then on.
        host = fake.get();
        window = std::make_unique<TCAD_InfoForm>(nullptr, std::move(fake));
        window->show();
        // Creating the window must have registered it as the port, because the tests talk to it
        // through CAD_RoomInfoPort().
        ASSERT_EQ(CAD_RoomInfoPort(), window.get());
    }
    // Marks the items as the engine does and tells the window.
    void mark(std::initializer_list<std::pair<TLevel *, TCAD_ObjType>> Items)
    {
        // The list is replaced, not extended, so mark({}) stands for an empty selection.
        // RefreshSelection does nothing while the window is hidden, which is why open() shows it
        // first.
        CAD_Engine().MarkedList.clear();
        for (const auto &[level, kind] : Items)
            CAD_Engine().MarkedList.push_back(TCAD_SelectionEntry{level, kind, 0});
        CAD_RoomInfoPort()->RefreshSelection();
    }
    template <class T>
    T *child(const char *Name) const
    {
        T *w = window->findChild<T *>(QLatin1String(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    QString text(const char *Name) const { return child<QLabel>(Name)->text(); }
    QString shownName() const { return text("ObjectName2"); }
    void click(const char *Name) { QTest::mouseClick(child<QWidget>(Name), Qt::LeftButton); }
    // What a time or cost display linked to the room settings shows for Value.
    QString timeText(double Value, TPeriodType Period = TPeriodType::ptPeriod1)
    {
        // Expected texts come from a display of the same class linked to the same settings, so the
        // tests hold for whatever time format is active. The period type is set before the value,
        // as it belongs to what the display is showing.
        components::TZVRShowTime t;
        t.SetZVRShowTimeAs(&formats.ShowTimeAsRoom);
        t.SetPeriodType(Period);
        t.SetValue(Value);
        return t.text();
    }
    QString costText(double Value, TPeriodType Period = TPeriodType::ptPeriod1)
    {
        components::TZVRShowCost c;
        c.SetZVRCurrencyEditAs(&formats.CurrencyEditAsRoom);
        c.SetPeriodType(Period);
        c.SetValue(Value);
        return c.text();
    }
    QString shown(const char *Name) const { return child<QLineEdit>(Name)->text(); }
    // The room's all-objects figures of a period.
    void figures(TLevel *Room, TPeriodType Period, double Time, double Cost)
    {
        // Writes the sum for all objects and all work types under the active plan type, the very
        // one CAD_InfoRoomFigure looks up.
        TTimeCostPT *sum = Room->GetSumList()->GetOrAddSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period,
                                                          customer->GetActivePlanType());
        sum->SetTime(Time);
        sum->SetCost(Cost);
    }
    TLevelSum *floorSum(TLevel *Room, TPeriodType Period)
    {
        // The cast relies on sums of a single object type being TLevelSum, the class that carries
        // a work plan. The plan type is fixed to ptPlanType0, so CAD_InfoAssignedPlans finds the
        // plan as long as that is the customer's active type.
        return static_cast<TLevelSum *>(Room->GetSumList()->GetOrAddSum(TObjectType::otFloor, TWorkType::wtCleaning, Period,
                                                                        TPlanType::ptPlanType0));
    }
    QStringList planBoxIDs() const
    {
        QStringList ids;
        auto *box = child<QComboBox>("cbWorkPlan");
        for (int i = 0; i < box->count(); ++i)
            ids << box->itemText(i);
        return ids;
    }
    QStringList assignedRows() const
    {
        QStringList rows;
        auto *list = child<QTreeWidget>("lvWorkplansPassover");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(2);
        return rows;
    }
    void clickRow(int Row)
    {
        auto *list = child<QTreeWidget>("lvWorkplansPassover");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(Row)).center());
    }
    // Chooses WP1 in the plan box by keys, as a user does.
    void chooseWP1()
    {
        auto *box = child<QComboBox>("cbWorkPlan");
        // The box sits on the second page, which has to be in front before the box can take the
        // focus and the keys.
        child<QTabWidget>("PageControl1")->setCurrentIndex(1);
        const int wanted = box->findText(QStringLiteral("WP1"));
        ASSERT_GE(wanted, 0);
        box->setFocus();
        while (box->currentIndex() != wanted) {
            const int before = box->currentIndex();
            QTest::keyClick(box, Qt::Key_Down);
            // Ends the loop when Down no longer moves the choice; without it a plan that cannot be
            // reached downwards would keep the test running forever.
            ASSERT_NE(box->currentIndex(), before);
        }
        ASSERT_EQ(chosen(), chosenText(wp));
    }
    // The chosen plan as the page shows it: the box's ID and the plan-type and period text.
    QString chosen() const
    {
        return child<QComboBox>("cbWorkPlan")->currentText() + QLatin1Char('|') + text("stPeriodType");
    }
    QString chosenText(TWorkPlan *Plan) const
    {
        // With no plan the box text is empty and the label shows "[]", hence the bare separator in
        // front.
        if (!Plan)
            return QStringLiteral("|[]");
        const QStringList fields = planning::WorkPlanBoxFields(*customer, *Plan);
        // Field 0 is the ID seen in the box; fields 2 and 3 form the label text beside it.
        return fields[0] + QLatin1Char('|') + fields[2] + QLatin1Char(' ') + fields[3];
    }
    QString periodName(TPeriodType Period) const
    {
        return TStdFunctions::GetPeriodTypeName(customer, Period, false, false, true);
    }

    // Members are built in this order and destroyed in reverse: userRoot needs the path of dir,
    // and the window must go before the formats its displays are linked to.
    QTemporaryDir dir;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TDMTimeFormats formats;
    // Owned by the window; valid until the window is reset.
    TFakeInfoHost *host = nullptr;
    std::unique_ptr<TCAD_InfoForm> window;
};

TEST_F(RoomInfoWindow, MarkedRoomsWinInAutoModeAndTheMouseOtherwise)
{
    // Walls and a text of one room, walls of another: the first room once, then the second.
    mark({{rooms[1], TCAD_ObjType::otWalls}, {rooms[1], TCAD_ObjType::otTexts}, {rooms[2], TCAD_ObjType::otTextGroup},
          {rooms[0], TCAD_ObjType::otSymbols}});
    // Four marks leave two rows: the second mark repeats a room, and the symbol of rooms[0] is not
    // a kind that counts as a room.
    auto *list = child<QListWidget>("lbLevels");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), rooms[1]->GetUserID() + ", " + rooms[1]->GetUserNumber() + ", " + rooms[1]->GetText());
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(child<QLabel>("lbMarkedRooms")->isVisible());
    EXPECT_EQ(shownName(), rooms[1]->GetText());
    CAD_RoomInfoPort()->ShowLevelUnderMouse(rooms[0]);
    EXPECT_EQ(shownName(), rooms[1]->GetText()) << "marked rooms win in auto mode";
    // A click in the list shows that room.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(shownName(), rooms[2]->GetText());

    // "Mouse over" follows the mouse even with rooms marked, and hides the list.
    click("sbMouseOver");
    EXPECT_FALSE(list->isVisible());
    CAD_RoomInfoPort()->ShowLevelUnderMouse(rooms[0]);
    EXPECT_EQ(shownName(), rooms[0]->GetText());
    CAD_RoomInfoPort()->ShowLevelUnderMouse(nullptr);
    // No room under the mouse empties the display instead of leaving the last room standing.
    EXPECT_EQ(shownName(), QStringLiteral("-"));

    // "Auto" with nothing marked follows the mouse too.
    click("sbAuto");
    // Both conditions are needed here: "Auto" down and an empty room list. With a room still
    // listed the next mouse report would be ignored, as checked above.
    mark({});
    EXPECT_FALSE(list->isVisible());
    CAD_RoomInfoPort()->ShowLevelUnderMouse(rooms[2]);
    EXPECT_EQ(shownName(), rooms[2]->GetText());
    EXPECT_EQ(text("ObjectIndex2"), rooms[2]->GetUserID());
}

TEST_F(RoomInfoWindow, ValuesAndFiguresOfARoomAndOfNone)
{
    // The figures are stored before the room is marked, because marking is what makes the window
    // read them.
    figures(rooms[0], TPeriodType::ptPeriod1, 1234, 56.5);
    figures(rooms[0], TPeriodType::ptPeriod1Trim, 100, 4.5);
    figures(rooms[0], TPeriodType::ptPeriod2, 777, 12);
    figures(rooms[0], TPeriodType::ptSpring, 42, 3);
    mark({{rooms[0], TCAD_ObjType::otWalls}});
    ASSERT_EQ(shownName(), rooms[0]->GetText());
    EXPECT_EQ(text("ObjectArea2"), formats.FormatArea(rooms[0]->GetAreaNetto()) + " " + formats.GetAreaUnitText());
    EXPECT_EQ(text("ObjectCircumference2"),
              formats.FormatLength(rooms[0]->GetCircumference()) + " " + formats.GetLengthUnitText());
    EXPECT_EQ(shown("stTimeP1"), timeText(1234));
    EXPECT_EQ(shown("stTimeP1T"), timeText(100, TPeriodType::ptPeriod1Trim));
    EXPECT_EQ(shown("ceCostP1"), costText(56.5));
    EXPECT_EQ(shown("ceCostP1T"), costText(4.5, TPeriodType::ptPeriod1Trim));
    EXPECT_EQ(shown("stTimeP2"), timeText(777, TPeriodType::ptPeriod2));
    EXPECT_EQ(shown("stTimeSpring"), timeText(42, TPeriodType::ptSpring));
    EXPECT_EQ(shown("ceCostSpring"), costText(3, TPeriodType::ptSpring));
    // The sums add period and trim: 1234 + 100 = 1334 and 56.5 + 4.5 = 61. They are filled in even
    // while their displays are hidden.
    EXPECT_EQ(shown("stTimeP1PLUS"), timeText(1334));
    EXPECT_EQ(shown("ceCostP1PLUS"), costText(61));
    // Trim figures apart: period and trim shown, the sums hidden; a click on "Period 1" switches.
    EXPECT_TRUE(!child<QWidget>("stTimeP1T")->isHidden());
    EXPECT_FALSE(!child<QWidget>("stTimeP1PLUS")->isHidden());
    QTest::mouseClick(child<QWidget>("pnPeriod1_2"), Qt::LeftButton);
    EXPECT_FALSE(host->Separately);
    EXPECT_FALSE(!child<QWidget>("stTimeP1T")->isHidden());
    EXPECT_TRUE(!child<QWidget>("stTimeP1PLUS")->isHidden());

    // Nothing marked and no room under the mouse: dashes, units and zeros.
    mark({});
    CAD_RoomInfoPort()->ShowLevelUnderMouse(nullptr);
    for (const char *name : {"ObjectName2", "ObjectIndex2", "ObjectNumber2", "ObjectQuality2"})
        EXPECT_EQ(text(name), QStringLiteral("-")) << name;
    EXPECT_EQ(text("ObjectArea2"), "- " + formats.GetAreaUnitText());
    EXPECT_EQ(text("ObjectCircumference2"), "- " + formats.GetLengthUnitText());
    // The rooms' stored sums are untouched, so zeros here show that the displays were reset and
    // kept nothing of the room shown before.
    for (const char *name : {"stTimeP1", "stTimeP1T", "stTimeP1PLUS", "stTimeP2", "stTimeP3"})
        EXPECT_EQ(shown(name), timeText(0)) << name;
    EXPECT_EQ(shown("stTimeSpring"), timeText(0, TPeriodType::ptSpring));
    for (const char *name : {"ceCostP1", "ceCostP1PLUS", "ceCostSpring"})
        EXPECT_EQ(shown(name), costText(0)) << name;
    EXPECT_EQ(child<QTreeWidget>("lvWorkplansPassover")->topLevelItemCount(), 0);

    // A room of another customer's view: no current customer, so figures 0 with the room's texts.
    TCustomer *kept = customer;
    customer = nullptr;
    CAD_RoomInfoPort()->ShowLevelUnderMouse(rooms[0]);
    EXPECT_EQ(shownName(), rooms[0]->GetText());
    // Period 2 still holds 777 in the room's sums; it shows as 0 because CAD_InfoRoomFigure
    // returns an empty figure without a customer.
    EXPECT_EQ(shown("stTimeP2"), timeText(0, TPeriodType::ptPeriod2));
    customer = kept;
}

TEST_F(RoomInfoWindow, AssignedPlansAreListedOnceAndPeriodicPlansStayOutOfThePlanBox)
{
    TWorkPlan *periodic = newPlan("PER", TPeriodType::ptPeriodic1);
    // Storing gives the new plan its OID. Until then it would be passed over like the loose plan
    // below and the list would lack its row.
    db.List->Update(nullptr);
    ASSERT_GT(periodic->GetOID(), 0);
    // Never stored, so it keeps OID -1 and must not appear among the assigned plans although a sum
    // refers to it.
    TOwned<TWorkPlan> loose{new TWorkPlan(nullptr, -1)};
    planRoom(rooms[0], 100, 2);
    // WP1 now stands in two periods of the room; the expected row names period 1, where the search
    // meets it first.
    floorSum(rooms[0], TPeriodType::ptPeriod2)->InitWorkPlan(wp);
    floorSum(rooms[0], TPeriodType::ptPeriodic1)->InitWorkPlan(periodic);
    floorSum(rooms[0], TPeriodType::ptPeriodic2)->InitWorkPlan(loose.get());

    mark({{rooms[0], TCAD_ObjType::otWalls}});
    EXPECT_EQ(assignedRows(), QStringList({"WP1|" + periodName(TPeriodType::ptPeriod1),
                                           "PER|" + periodName(TPeriodType::ptPeriodic1)}));
    QStringList offered = planBoxIDs();
    // Sorted because the test is about which plans are offered, not about their order in the box.
    offered.sort();
    EXPECT_EQ(offered, QStringList({"TR", "WP1"})) << "the periodic plan is not offered";

    // The periodic plan is not in the box: the page stays; WP1 opens the week planning on itself.
    auto *pages = child<QTabWidget>("PageControl1");
    // Row 1 is the periodic plan: rows follow the period order, and the periodic ones come after
    // periods 1 to 3.
    clickRow(1);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(chosen(), chosenText(nullptr));
    clickRow(0);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(chosen(), chosenText(wp));
    EXPECT_EQ(shown("edName"), wp->GetText());
    EXPECT_EQ(shown("stTotal"), timeText(wp->GetDispTimeOverall()));

    // The picker's plan is chosen when the box offers it; a periodic one changes nothing.
    host->Picked = plan(QStringLiteral("TR"));
    click("sbWorkplan");
    EXPECT_EQ(chosen(), chosenText(host->Picked));
    host->Picked = periodic;
    // The pick is refused, so the plan chosen before, TR, stays in the box and in the label.
    click("sbWorkplan");
    EXPECT_EQ(chosen(), chosenText(plan(QStringLiteral("TR"))));

    // Another customer: its own plans, none chosen.
    TCustomer *kept = customer;
    customer = nullptr;
    // Marking again makes the window ask its host for the customer and find none, which empties
    // the plan box and disables the shift buttons.
    mark({{rooms[0], TCAD_ObjType::otWalls}});
    EXPECT_EQ(child<QComboBox>("cbWorkPlan")->count(), 0);
    EXPECT_EQ(text("stPeriodType"), QStringLiteral("[]"));
    EXPECT_FALSE(child<QWidget>("btShiftLeft")->isEnabled());
    customer = kept;
    // The sum lets go of the loose plan before the local owner releases it at the end of the test;
    // otherwise the room would be left with a dangling pointer.
    floorSum(rooms[0], TPeriodType::ptPeriodic2)->InitWorkPlan(nullptr);
}

TEST_F(RoomInfoWindow, TheNotebookButtonCyclesTheFirstTwoPagesAndTheFormulaEditsNeedARoom)
{
    auto *notebook = child<QStackedWidget>("Notebook_TimeCost2");
    EXPECT_EQ(notebook->currentIndex(), 2) << "the daily costs are the start page";
    // From page 2 the first click leads to page 0, and from there the button alternates between 0
    // and 1, so page 2 is not reached again by clicking.
    for (int expected : {0, 1, 0, 1}) {
        click("sbLevelSums");
        EXPECT_EQ(notebook->currentIndex(), expected);
    }

    // A click on the time header steps the shown time period, a right click steps back; both
    // headers follow the time format.
    const QString before = text("pnTimeHeader1");
    EXPECT_EQ(before, formats.GetTimeCaption());
    QTest::mouseClick(child<QWidget>("pnTimeHeader1"), Qt::LeftButton);
    EXPECT_NE(text("pnTimeHeader1"), before);
    // The header is compared with the formats object as well, so the click must have changed the
    // shared setting and not just the label.
    EXPECT_EQ(text("pnTimeHeader1"), formats.GetTimeCaption());
    EXPECT_EQ(text("pnCostHeader1"), formats.GetCostCaption());
    QTest::mouseClick(child<QWidget>("pnTimeHeader1"), Qt::RightButton);
    EXPECT_EQ(text("pnTimeHeader1"), before);

    // A double click on the panel shows the three edits; they work out a formula for the shown room.
    auto *edit1 = child<QLineEdit>("Edit1");
    ASSERT_TRUE(edit1->isHidden());
    QTest::mouseDClick(child<QWidget>("Panel9"), Qt::LeftButton);
    ASSERT_TRUE(edit1->isVisible());
    EXPECT_TRUE(child<QLineEdit>("Edit3")->isVisible());
    QTest::keyClicks(edit1, QStringLiteral("(1+2)*3"));
    EXPECT_EQ(shown("Edit2"), QString()) << "no room shown";
    EXPECT_EQ(shown("Edit3"), QString());
    mark({{rooms[0], TCAD_ObjType::otWalls}});
    // The edit still holds the formula typed without a room; it is cleared so that the second
    // typing does not append to it.
    edit1->clear();
    QTest::keyClicks(edit1, QStringLiteral("(1+2)*3"));
    EXPECT_EQ(shown("Edit2"), QStringLiteral("(1+2)*3"));
    // (1+2)*3 = 9: the brackets count, as 1+2*3 would give 7.
    EXPECT_EQ(shown("Edit3"), QStringLiteral("9"));
}

TEST_F(RoomInfoWindow, ShiftsMoveTheDaysOfUnlockedRoomsOnlyAndNeedTheWriteRight)
{
    // rooms[4] is marked further down but gets no plan here.
    for (TLevel *room : {rooms[0], rooms[1], rooms[2], rooms[3]})
        planRoom(room, 100, 2);
    db.List->Update(nullptr);
    const TDays before = cleaningDays(rooms[0]);
    ASSERT_EQ(before, days({1, 3}));
    rooms[2]->SetLockState(true);
    // Locks the floor and not the room. rooms[0] and rooms[1] must not lie under this floor, or
    // their days would stay put as well.
    rooms[3]->GetParentLevel()->SetLockState(true);
    mark({{rooms[0], TCAD_ObjType::otWalls}, {rooms[1], TCAD_ObjType::otWalls}, {rooms[2], TCAD_ObjType::otWalls},
          {rooms[3], TCAD_ObjType::otWalls}, {rooms[4], TCAD_ObjType::otWalls}});
    EXPECT_FALSE(child<QWidget>("btShiftRight")->isEnabled()) << "no plan chosen";

    chooseWP1();
    for (const char *name : {"btShiftLeft", "btShiftRight", "btShiftLeftFloor", "btShiftRightFloor",
                             "btShiftLeftInventory", "btShiftRightInventory", "btShiftLeftDays", "btShiftRightDays"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;

    // A reader clicks: nothing moves.
    rights->SetLevel(1);
    click("btShiftRight");
    EXPECT_EQ(cleaningDays(rooms[0]), before);
    // The repaint also proves that the click reached its handler, so the unchanged days are not
    // due to a dead button.
    EXPECT_EQ(host->Repaints, 1) << "the drawing is repainted all the same";
    rights->SetLevel(9);
    click("btShiftRight");
    // Writes the shifted days to the database, since the checks below read them after a new logon.
    db.List->Update(nullptr);
    // The window references the present levels and customer, so it is closed before the logon
    // replaces them.
    window.reset();

    logOn();
    // The old pointers belong to the earlier load and are gathered afresh from the new customer.
    rooms.clear();
    // Walks the tree depth first and keeps the rooms; it is a std::function because the lambda
    // calls itself. The indices below fit as long as this order matches the one in which the
    // fixture filled rooms.
    std::function<void(TLevelList *)> collect = [&](TLevelList *List) {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            level->GetLevelType() == TLevelType::ltRoom ? rooms.push_back(level) : collect(level->GetLevelList());
        }
    };
    collect(customer->GetLevelList());
    // {1, 3} moved one day to the right is {2, 4}. Two clicks were made, but the one without the
    // write right did not count; otherwise the days would be {3, 5}.
    EXPECT_EQ(cleaningDays(rooms[0]), days({2, 4}));
    EXPECT_EQ(cleaningDays(rooms[1]), days({2, 4}));
    EXPECT_EQ(cleaningDays(rooms[2]), before) << "locked itself";
    EXPECT_EQ(cleaningDays(rooms[3]), before) << "locked through its floor";
}

} // namespace
} // namespace kv::test
