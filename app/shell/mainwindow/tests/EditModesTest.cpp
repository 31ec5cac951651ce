// The edit modes of the property pages on the SQLite customer database: "Add" and "Add Child",
// OK with its checks, Cancel, the recorded calculation switches and the shown trim rounds.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/properties/PropertyPages.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/mapping/ProxyList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>

namespace kv::test {
namespace {

// Runs the edit modes through the property pages and reads the results both from the levels in
// memory and from the database. GetEditState() is the thread through the tests: 0 is browsing, 1
// adding, 2 adding a child and 3 changing marked levels. OK or Cancel leads back to 0, unless OK
// is refused or starts the next level.
class EditModes : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        // Questions are answered with OK, so no test waits for a user.
        prompt.DefaultResult = TModalResult::mrOk;
        installDoors = [](TMainForm &Form) { InstallPropertyPages(Form); };
    }

    // A customer with a building, a floor, rooms R1 to R3 (R3 locked when asked) and a room part
    // under R1, stored and shown with every node loaded.
    void build(TMainForm &Form, bool LockR3 = false)
    {
        // Comes first because index(), select() and the widget helpers all go through form. A test
        // that does not call build() has to set it itself.
        form = &Form;
        settings().SetTipCreateCustomer(false);
        const auto add = [](TLevelList *List, TLevelType Type, const QString &ID) {
            TLevel *l = List->Add(Type);
            l->SetUserID(ID);
            return l;
        };
        customer = add(Form.PD().GetLevelList(), TLevelType::ltCustomer, QStringLiteral("CU"));
        TLevel *building = add(customer->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BU"));
        floor = add(building->GetLevelList(), TLevelType::ltFloor, QStringLiteral("FL"));
        for (int i = 1; i <= 3; ++i) {
            // Room i goes to place i - 1, so rooms[0] is R1 and rooms[2] is R3. The switch is set
            // to off for each room, which gives the later checks a known start.
            rooms[i - 1] = add(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R%1").arg(i));
            rooms[i - 1]->SetCOBT(false);
        }
        // Locked only after its switch has been set, so R3 has a defined value to keep when the
        // marked rooms are changed together.
        rooms[2]->SetLockState(LockR3);
        roomPart = add(rooms[0]->GetLevelList(), TLevelType::ltRoomPart, QStringLiteral("P1"));
        flush();
        Form.LoadSubtreeChildren(Form.TreeModel()->Root());
        Form.LoadSubtreeChildren(Form.TreeModel()->Root());
        Form.MainTree()->expandAll();
    }
    static TUserSettings &settings() { return *TUserList::GetActiveUser()->GetSettings(); }
    // Writes the pending changes of the level objects to the database now. The cast is unchecked
    // and relies on the proxy list being a TProxyList.
    void flush() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }
    QModelIndex index(TLevel *Level) const
    {
        // A null level stands for the database root, which has no level object. That is why
        // select({nullptr}) marks the root.
        auto *node = Level ? form->FindTreeNode(Level) : form->TreeModel()->Root();
        return form->TreeModel()->IndexOf(node);
    }
    // Marks the levels (none: the database root), the first one focused.
    void select(std::initializer_list<TLevel *> Levels)
    {
        QItemSelectionModel *selection = form->MainTree()->selectionModel();
        selection->clearSelection();
        for (TLevel *l : Levels)
            selection->select(index(l), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the focus without touching the marks; otherwise they could be replaced by
        // the focused row alone. The list must hold at least one entry, since its first element is
        // read without a check.
        selection->setCurrentIndex(index(*Levels.begin()), QItemSelectionModel::NoUpdate);
        // What the delayed refresh after a selection change shows.
        form->Doors().PropertyPages->RefreshLevelProperties(true);
        // Brings the add, OK and Cancel actions in line with the new marks, so that a test can
        // check isEnabled() directly afterwards without opening a menu.
        form->SetBrowseModeButtons();
    }
    // Returns a reference, so a missing field is not reported as a failed check. The property
    // pages have to be installed before this or box() is called.
    QLineEdit &userIndex() const { return *form->findChild<QLineEdit *>(QStringLiteral("edUserIndex")); }
    QCheckBox &box(const char *Name) const { return *form->findChild<QCheckBox *>(QString::fromLatin1(Name)); }
    QAction &action(const char *Name) const { return *form->MenuAction(QString::fromLatin1(Name)); }
    // The stored flag "Task based time data" of a level.
    int storedCOBT(TLevel *Level)
    {
        // Without this the query could read an older value, because changes wait in the proxy list
        // until they are written.
        flush();
        auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
        auto *db = static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase());
        TSqliteStatement s(*db, QStringLiteral("SELECT \"CalcObjectBasedTime\" FROM \"Levels\" WHERE \"IDX\" = %1").arg(Level->GetOID()));
        // A level without a row gives -1, which differs from a stored 0 or 1. A test can thus use
        // "greater than -1" to ask only whether the level was stored.
        return s.Step() ? int(s.ColumnInt64(0)) : -1;
    }

    TMainForm *form = nullptr;
    TLevel *customer = nullptr, *floor = nullptr, *roomPart = nullptr;
    std::array<TLevel *, 3> rooms{};
};

TEST_F(EditModes, AddOnTheRootMakesACustomerAndAddChildFollowsTheLevelType)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({nullptr});
                  ASSERT_TRUE(action("acAdd").isEnabled());
                  action("acAdd").trigger();
                  EXPECT_EQ(Form.GetEditState(), 1);
                  // Under the root only the top type fits, so "Add" chooses a customer without
                  // asking. The type is fixed before an index has been entered.
                  EXPECT_EQ(Form.GetNewLevelType(), TLevelType::ltCustomer);
                  EXPECT_FALSE(action("acAdd").isEnabled()) << "no second add while adding";
                  userIndex().setText(QStringLiteral("C2"));
                  // Calls the OK handler directly and not through the button. With a valid index
                  // it saves and returns to state 0.
                  Form.btnOKClick();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  // The cast tests the class as well: a level found under C2 that is not a
                  // TCustomer would give null and fail the next line.
                  auto *made = dynamic_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(QStringLiteral("C2")));
                  ASSERT_NE(made, nullptr) << "a customer at the top";
                  EXPECT_EQ(made->GetLevelType(), TLevelType::ltCustomer);
                  // Plan type code 2 is the first plan type, and the new customer uses it, so
                  // the recalculation window offers it.
                  EXPECT_EQ(made->GetActivePlanType(), TPlanType::ptPlanType0);
                  EXPECT_EQ(made->GetPlanTypeAmountUsed(), 1);
                  EXPECT_EQ(Form.GetCurrentLevel(), made) << "the new level is selected";
                  EXPECT_FALSE(Form.DBInfoPanel()->isVisible()) << "the new level's key info lies in front";
                  EXPECT_GT(storedCOBT(made), -1) << "stored";

                  // A room takes a room part; a room part takes nothing.
                  settings().GetLevelAccessList()->GetItems(TLevelType::ltRoomPart)->SetUsedLevel(true);
                  select({rooms[1]});
                  // The access list was just told that room parts are used. The action is checked
                  // before trigger(), which would do nothing on a disabled action and leave a
                  // confusing failure in the state check.
                  ASSERT_TRUE(action("acAddChild").isEnabled());
                  action("acAddChild").trigger();
                  EXPECT_EQ(Form.GetEditState(), 2);
                  EXPECT_EQ(Form.GetNewLevelType(), TLevelType::ltRoomPart);
                  // Ends the pending child edit before other levels are marked, so the check on
                  // the room part starts from browsing.
                  Form.CancelLevelEdit();
                  select({roomPart});
                  EXPECT_FALSE(action("acAddChild").isEnabled());
                  // The action and the form's own answer are checked separately, since both must
                  // refuse a child below a room part.
                  EXPECT_FALSE(Form.GetAddChildEnabled());
              }),
              0);
}

TEST_F(EditModes, AutomaticIdentificationAndAutoCreateStartTheNextRoomButNotTheNextCustomer)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  settings().SetAutomaticID(true);
                  // With a step of 10 the next index after R010 is R020: the number in the text
                  // rises from 10 to 20 and keeps its leading zero.
                  settings().SetAutomaticIDSteps(10);
                  settings().SetAutoCreate(true);
                  select({rooms[0]});
                  action("acAdd").trigger();
                  userIndex().setText(QStringLiteral("R010"));
                  Form.btnOKClick();
                  TLevel *r010 = static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(QStringLiteral("R010")));
                  ASSERT_NE(r010, nullptr);
                  EXPECT_EQ(r010->GetLevelType(), TLevelType::ltRoom);
                  // OK has stored R010 and at once opened the next addition, so the state is 1
                  // again and not 0. The field already holds the proposed index, which the Cancel
                  // below discards.
                  EXPECT_EQ(Form.GetEditState(), 1) << "the next room is being added";
                  EXPECT_EQ(userIndex().text(), QStringLiteral("R020"));
                  Form.CancelLevelEdit();
                  EXPECT_EQ(Form.GetEditState(), 0);

                  select({customer});
                  action("acAdd").trigger();
                  userIndex().setText(QStringLiteral("C3"));
                  Form.btnOKClick();
                  EXPECT_NE(Form.PD().GetLevelList()->GetItemByID(QStringLiteral("C3")), nullptr);
                  // The two settings are still on, and the only difference from the room is the
                  // level type. The customer must have been stored all the same.
                  EXPECT_EQ(Form.GetEditState(), 0) << "no second customer is started";
              }),
              0);
}

TEST_F(EditModes, ASwitchIsRecordedOnceAndOkWritesItOntoTheMarkedUnlockedRooms)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({rooms[0], rooms[1], rooms[2]});
                  // A page being cleared records nothing.
                  Form.SetBusyFlag(3);
                  // Turning the box over from whatever it shows guarantees a change, because
                  // setChecked() sends no signal when the value stays the same. Only with a signal
                  // does the empty list prove that the busy flag held the record back.
                  box("cbCalcObjectBasedTime").setChecked(!box("cbCalcObjectBasedTime").isChecked());
                  Form.ClearBusyFlag(3);
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
                  EXPECT_EQ(Form.GetEditState(), 0);

                  // Esc while browsing does nothing.
                  EXPECT_FALSE(action("acCancel").isEnabled());
                  box("cbCalcObjectBasedTime").setChecked(false);
                  // Setting the box to off may have recorded a change, depending on what it showed
                  // before. Clearing the list and resetting the buttons makes the count below
                  // start from zero.
                  Form.ChangeList().Clear();
                  Form.SetBrowseModeButtons();
                  // Each of the three values differs from the one before, so the box reports three
                  // changes. The list must still hold one entry, with the last value as the one
                  // that OK writes.
                  for (bool on : {true, false, true})
                      box("cbCalcObjectBasedTime").setChecked(on);
                  EXPECT_EQ(Form.ChangeList().Count(), 1);
                  EXPECT_EQ(Form.GetEditState(), 3);
                  EXPECT_TRUE(action("acCancel").isEnabled());
                  for (TLevel *r : rooms)
                      EXPECT_FALSE(r->GetCOBT()) << "nothing before OK";
                  Form.btnOKClick();
                  EXPECT_EQ(Form.GetEditState(), 0) << Form.LastBalloonText().toStdString();
                  // The last of the three values was on, so that is what arrives in the rooms. The
                  // stored values are read as well, since a level could be changed in memory
                  // without being written.
                  EXPECT_TRUE(rooms[0]->GetCOBT());
                  EXPECT_TRUE(rooms[1]->GetCOBT());
                  EXPECT_EQ(storedCOBT(rooms[0]), 1);
                  EXPECT_EQ(storedCOBT(rooms[1]), 1);

                  // Esc while editing discards the edit.
                  box("cbCalcObjectBasedTime").setChecked(false);
                  ASSERT_EQ(Form.GetEditState(), 3);
                  action("acCancel").trigger();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
                  // The box had already been switched off, but the room was not touched, so Cancel
                  // only has to drop the recorded change. The list is empty again, and a later OK
                  // would find nothing to write.
                  EXPECT_TRUE(rooms[0]->GetCOBT());
              }),
              0);
}

TEST_F(EditModes, OnAWideDrawingThePropertyPagesSitBelowTheTreeWithOkAndCancelOnTheDrawing)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({rooms[0]});
                  Form.resize(1500, 1000);
                  // Lets the resize and the layout work that follows take effect before sizes are
                  // read or set.
                  QCoreApplication::processEvents();
                  auto *splitter = Form.findChild<QSplitter *>(QStringLiteral("Splitter1"));
                  QWidget *cad = Form.Page(QStringLiteral("TabSheet_CAD"));
                  QWidget *properties = Form.Page(QStringLiteral("TabSheet_Properties"));
                  QWidget *altInfo = Form.AltInfoPanel();
                  QPushButton *ok = Form.OKButton();
                  QPushButton *cancel = Form.CancelButton();
                  // As a drag of the splitter leaves it.
                  const auto treeWidth = [&](int Width) {
                      splitter->setSizes({Width, 1500 - Width});
                      Form.PlacePropertyPages();
                  };
                  treeWidth(700);
                  // The placement below the tree needs height as well as width. If the window
                  // manager gave less than this, the checks below would fail for a reason that has
                  // nothing to do with the widths they are about.
                  ASSERT_GE(altInfo->parentWidget()->height(), 583);
                  EXPECT_FALSE(Form.ArePropertiesOnDrawing()) << "not while \"Properties\" shows";
                  EXPECT_EQ(altInfo->height(), 4);

                  Form.PageControl_Data()->setCurrentWidget(cad);
                  // No call to PlacePropertyPages() stands before this check: the page change
                  // alone has to move the pages. The same widget is moved to a new parent, not
                  // made a second time.
                  ASSERT_TRUE(Form.ArePropertiesOnDrawing());
                  EXPECT_EQ(Form.PageControl_Properties()->parentWidget(), altInfo);
                  EXPECT_TRUE(Form.PageControl_Properties()->isVisible());
                  EXPECT_EQ(altInfo->height(), 482);
                  QWidget *buttons = Form.DrawingButtonsPanel();
                  ASSERT_NE(buttons, nullptr);
                  EXPECT_EQ(buttons->parentWidget(), cad);
                  EXPECT_EQ(buttons->geometry(), QRect(10, 30, 82, 66));
                  // isHidden() asks about the panel itself, whereas isVisible() would also be
                  // false if a parent were not shown.
                  EXPECT_TRUE(buttons->isHidden()) << "hidden while browsing";
                  EXPECT_EQ(ok->parentWidget(), buttons);
                  EXPECT_EQ(ok->pos(), QPoint(5, 5));
                  // OK and Cancel stand one above the other, 31 pixels apart, in a panel 82 wide
                  // and 66 high.
                  EXPECT_EQ(cancel->pos(), QPoint(5, 36));

                  // An edit shows the panel; Cancel there discards it and hides the panel again.
                  box("cbCalcObjectBasedTime").setChecked(true);
                  ASSERT_EQ(Form.GetEditState(), 3);
                  EXPECT_FALSE(buttons->isHidden());
                  cancel->click();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_TRUE(buttons->isHidden());
                  // OK there saves, as on "Properties".
                  box("cbCalcObjectBasedTime").setChecked(true);
                  // Clicks the same button object that stands on "Properties" at other times. It
                  // has only changed its parent, so its connection to the save must have survived
                  // the move.
                  ok->click();
                  EXPECT_EQ(Form.GetEditState(), 0) << Form.LastBalloonText().toStdString();
                  EXPECT_EQ(storedCOBT(rooms[0]), 1);

                  // Too narrow a tree panel: back to "Properties", the small panel freed.
                  treeWidth(400);
                  EXPECT_FALSE(Form.ArePropertiesOnDrawing());
                  EXPECT_EQ(Form.PageControl_Properties()->parentWidget(), properties);
                  EXPECT_EQ(Form.DrawingButtonsPanel(), nullptr);
                  // The search by name shows that the panel is really gone and not just forgotten
                  // by the form. OK and Cancel have to leave it first, because a widget deletes
                  // its children with it; both are used again right below.
                  EXPECT_EQ(Form.findChild<QWidget *>(QStringLiteral("pnCADButtons")), nullptr);
                  EXPECT_EQ(ok->parentWidget(), properties);
                  EXPECT_EQ(cancel->parentWidget(), properties);
                  EXPECT_EQ(altInfo->height(), 4);
                  // Wide again, then another data page: back as well.
                  treeWidth(700);
                  ASSERT_TRUE(Form.ArePropertiesOnDrawing());
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("tsListview")));
                  EXPECT_FALSE(Form.ArePropertiesOnDrawing());
                  Form.PageControl_Data()->setCurrentWidget(properties);
                  // Leaving the drawing by way of the list must not leave the pages behind below
                  // the tree. Both the pages and OK have to be visible on "Properties" again.
                  EXPECT_TRUE(Form.PageControl_Properties()->isVisible());
                  EXPECT_TRUE(ok->isVisible());
              }),
              0);
}

TEST_F(EditModes, TheLockedRoomOfTheMarkedOnesKeepsItsSwitch)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form, true);
                  select({rooms[0], rooms[1], rooms[2]});
                  // Switching off and then on makes sure that at least one change is reported,
                  // whatever the box showed for the three rooms, and that the value for OK is on.
                  box("cbCalcObjectBasedTime").setChecked(false);
                  box("cbCalcObjectBasedTime").setChecked(true);
                  Form.btnOKClick();
                  EXPECT_TRUE(rooms[0]->GetCOBT());
                  EXPECT_FALSE(rooms[2]->GetCOBT()) << "locked";
                  // Expecting 0 also rules out -1, so the room has a row and its switch is stored
                  // as off. The locked room is passed over without stopping the change of the
                  // others.
                  EXPECT_EQ(storedCOBT(rooms[2]), 0);
              }),
              0);
}

TEST_F(EditModes, AnIndexThatRepeatsIsRefusedOrKeptPerLevel)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({rooms[0]});
                  userIndex().setText(QStringLiteral("R2"));
                  // Typing into the field is enough to start the edit. The clash with R2 is found
                  // only at OK, which then leaves the state at 3 and R1 unchanged.
                  ASSERT_EQ(Form.GetEditState(), 3);
                  Form.btnOKClick();
                  EXPECT_EQ(Form.LastBalloonText(), QStringLiteral("The index is not unique.\r\nPlease select another to save data."));
                  EXPECT_EQ(Form.GetEditState(), 3) << "the edit stays pending";
                  EXPECT_EQ(rooms[0]->GetUserID(), QStringLiteral("R1"));
                  userIndex().clear();
                  // An empty index counts as not unique, so the same check keeps a level from
                  // losing its index. The Cancel that follows ends the edit that was left pending.
                  EXPECT_FALSE(Form.IsIndexUnique()) << "empty";
                  Form.CancelLevelEdit();

                  // Two rooms of one floor given one identification: the first takes it.
                  select({rooms[0], rooms[1]});
                  userIndex().setText(QStringLiteral("RX"));
                  Form.btnOKClick();
                  // With several marked levels a clash does not refuse the whole edit. R1 becomes
                  // RX, then R2 would repeat it within the same floor and keeps its own index,
                  // which makes a count of one.
                  EXPECT_EQ(Form.KeptIdentifications(), 1);
                  EXPECT_EQ(floor->GetLevelList()->GetItemByID(QStringLiteral("RX")), rooms[0]);
                  EXPECT_EQ(rooms[1]->GetUserID(), QStringLiteral("R2"));
                  EXPECT_TRUE(Form.StatusPanelText(4).contains(QLatin1String("1 level(s) kept their index")));
              }),
              0);
}

TEST_F(EditModes, ShownTrimRoundsOneOrSeveral)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // This test builds no levels and so has to set form itself, because action()
                  // needs it. It also means that there is no current customer, as the last check
                  // expects.
                  form = &Form;
                  const auto pressed = [&](int Round) {
                      // Turns a round number into its enum value by counting from the first one:
                      // round 1 adds 0 and round 5 adds 4. This holds only while the enum values
                      // follow each other without gaps.
                      return Form.GetPressedTrimRounds().Contains(TTrimRoundType(int(TTrimRoundType::trTrimRound1) + Round - 1));
                  };
                  action("acShownTrimRound2").trigger();
                  EXPECT_TRUE(pressed(2));
                  EXPECT_FALSE(pressed(1)) << "one round at a time";
                  action("acShownTrimRoundMulti").trigger();
                  action("acShownTrimRound5").trigger();
                  // Round 2 was chosen before several rounds were allowed and stays pressed when
                  // round 5 joins it.
                  EXPECT_TRUE(pressed(2));
                  EXPECT_TRUE(pressed(5));
                  action("acShownTrimRoundMulti").trigger();
                  // Switching back to one round does not keep a pressed one: both 2 and 5 are
                  // released and round 1 is taken instead.
                  EXPECT_TRUE(pressed(1));
                  EXPECT_FALSE(pressed(2));
                  EXPECT_FALSE(pressed(5));

                  // The tag's tens digit plus 1 is the first number and its units digit the
                  // second: 14 gives 2 and 4, 28 gives 3 and 8. Units run from 1 to 8, so 9, 20
                  // and 0 give the pair of zeros, and 31 does so because there is no fourth group.
                  const std::pair<int, std::pair<int, int>> tags[] = {{1, {1, 1}}, {8, {1, 8}}, {14, {2, 4}}, {28, {3, 8}},
                                                                      {9, {0, 0}}, {20, {0, 0}}, {0, {0, 0}}, {31, {0, 0}}};
                  for (const auto &[tag, round] : tags)
                      EXPECT_EQ(TMainForm::UsedTrimRoundOfTag(tag), round) << tag;
                  // Tag 14 is a valid one, as the table above shows, so only the absence of a
                  // customer can disable it here.
                  EXPECT_FALSE(Form.UsedTrimRoundEnabled(14)) << "no customer";
              }),
              0);
}

} // namespace
} // namespace kv::test
