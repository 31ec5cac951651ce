// The property pages on the main window as the program installs them, over a customer on SQLite:
// edits reach only the unlocked selected rooms, a rename replays the same on every level in any
// order, a page change keeps, saves or cancels a pending edit, the notes, departments and quality
// pages record their edits like the key information page, and addresses and contacts are saved
// as records of their own.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/DepartmentPage.h"
#include "app/properties/FraLevelList.h"
#include "app/properties/FrmDepartmentSelection.h"
#include "app/properties/PropertyPages.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/ScopeGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QSignalBlocker>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Writes the pending changes of the proxy list to the database at once. storedNet reads the table
// itself, so a check through it has to flush first, and SetUp flushes before it collects the OIDs
// of the new rooms.
void flush() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }

// SetUp and the test body each call start on their own, and start has to return 0 both times. No
// level pointer is carried from one call to the next: SetUp leaves only the OIDs in rooms, and
// select turns them back into the level objects of the running program.
class PropertyWindow : public TProgramFixture {
protected:
    // A customer with a building, a floor and four rooms R1 … R4 named "old": R2 locked, R1 without
    // short name, R3 with the short name "old", R4 with its own.
    void SetUp() override
    {
        // The base fixture is set up first, then the doors and the default prompt answer, and only
        // then does the program start. A test that wants other doors replaces installDoors before
        // its own start, as the test of the refreshes does.
        TProgramFixture::SetUp();
        installDoors = [](TMainForm &Form) { InstallPropertyPages(Form); };
        // Prompts get mrOk unless a test queues its own replies in prompt.Answers, as the test
        // that deletes an address does.
        prompt.DefaultResult = TModalResult::mrOk;
        ASSERT_EQ(start([&](TMainForm &Form) {
                      TLevel *cu = Form.PD().GetLevelList()->Add(TLevelType::ltCustomer);
                      cu->SetUserID(QStringLiteral("CU"));
                      TLevel *bu = cu->GetLevelList()->Add(TLevelType::ltBuilding);
                      bu->SetUserID(QStringLiteral("BU"));
                      TLevel *fl = bu->GetLevelList()->Add(TLevelType::ltFloor);
                      fl->SetUserID(QStringLiteral("FL"));
                      const char *shortNames[] = {"", "", "old", "own"};
                      // The room number i runs from 1 while shortNames and rooms count from 0. For
                      // i = 2 the room is R2 with shortNames[1], an empty short name, and it is
                      // the one locked; tests reach it as index 1.
                      for (int i = 1; i <= 4; ++i) {
                          TLevel *r = fl->GetLevelList()->Add(TLevelType::ltRoom);
                          r->SetUserID(QStringLiteral("R%1").arg(i));
                          r->SetText(QStringLiteral("old"));
                          r->SetShortName(QString::fromLatin1(shortNames[i - 1]));
                          r->SetAreaNetto(20);
                          r->SetAreaBrutto(25);
                          r->SetLockState(i == 2);
                      }
                      // The customer, building, floor and rooms are stored in one go here, before
                      // the loop below keeps the OIDs. Those OIDs are what the later start uses to
                      // find the rooms again.
                      flush();
                      for (int i = 0; i < 4; ++i)
                          rooms.push_back(fl->GetLevelList()->GetItem(i)->GetOID());
                  }),
                  0);
    }
    // Loads the tree and selects the rooms (by index, the first focused).
    std::vector<TLevel *> select(TMainForm &Form, std::initializer_list<int> Rooms)
    {
        // The returned vector follows the order of Rooms, so levels[1] after select(Form, {0, 2})
        // is R3 and not R2. A room that the tree does not hold fails the check and is skipped,
        // which makes the vector shorter; tests that index further than the first room mostly
        // assert its size before they go on.
        TLevelTreeModel &model = *Form.TreeModel();
        Form.LoadSubtreeChildren(model.Root());
        Form.LoadSubtreeChildren(model.Root());
        QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
        std::vector<TLevel *> levels;
        // The first room found replaces the old selection and becomes the current index; later
        // ones are added with Select, which leaves the current index alone. With {0, 2} R1 is
        // current and R3 is merely selected. Using ClearAndSelect for the later rooms would leave
        // just the last one selected.
        bool first = true;
        for (int i : Rooms) {
            TLevelTreeModel::TNode *node = model.FindByOID(rooms[size_t(i)]);
            EXPECT_NE(node, nullptr);
            if (!node)
                continue;
            if (first)
                selection.setCurrentIndex(model.IndexOf(node), QItemSelectionModel::ClearAndSelect);
            else
                selection.select(model.IndexOf(node), QItemSelectionModel::Select);
            first = false;
            levels.push_back(node->Data.Level);
        }
        // The pages are refreshed by a direct call, so the controls already show the new selection
        // when select returns and a test can read or change them at once.
        Form.Doors().PropertyPages->RefreshLevelProperties(true);
        return levels;
    }
    // Reads the net area of one level by SQL, past the level objects, so the check sees what was
    // written and not what an object still holds in memory. It returns -1 when no row has that
    // OID, a value that none of the expected areas can equal.
    double storedNet(std::int32_t OID)
    {
        auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
        // The unchecked cast holds because the fixture runs on SQLite; with another database
        // behind the collector this function could not be used.
        auto &data = *static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase());
        TSqliteStatement s(data, QStringLiteral("SELECT \"AreaNetto\" FROM \"Levels\" WHERE \"IDX\" = ?"));
        s.BindAll({OID});
        return s.Step() ? s.ColumnDouble(0) : -1;
    }
    // Finds a control by object name and type anywhere below the form, so it works whichever page
    // a shared control sits on at the moment. A wrong name, or a type the control does not have,
    // gives nullptr. The failure is recorded with EXPECT, since ASSERT cannot leave a function
    // that returns a value, so a caller that goes on to use the pointer needs name and type to be
    // right.
    template <typename W> static W *control(TMainForm &Form, const char *Name)
    {
        W *w = Form.findChild<W *>(QString::fromLatin1(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }

    // OIDs of R1 to R4 at index 0 to 3, filled once by SetUp. Index 1 is the locked room; the
    // lists passed to select hold these indexes, not room numbers.
    std::vector<std::int32_t> rooms;
};

TEST_F(PropertyWindow, AnEditedNetAreaReachesOnlyTheUnlockedSelectedRoom)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // An empty function takes the place of the room recalculation, so the areas
                  // checked after OK come from the edit alone.
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  const std::vector<TLevel *> levels = select(Form, {0, 1});
                  ASSERT_EQ(levels.size(), 2u);
                  auto *net = control<components::TZVRNumEdit>(Form, "neAreaNetto");
                  ASSERT_NE(net, nullptr);
                  // Both selected rooms have a net area of 20, so there is one common value to
                  // show. Where selected levels differ, a box can show a mark instead, as the
                  // department box does in the test of notes and departments.
                  EXPECT_DOUBLE_EQ(net->GetValueM2(), 20) << "the selected room's area is shown";
                  EXPECT_EQ(Form.ChangeList().Count(), 0) << "showing records nothing";
                  // Setting the value from code counts as an edit by the user: it takes the form
                  // from browsing (0) to changing (3) and enables OK. State 3 goes with "Status:
                  // Modify"; state 1, seen in the address test, goes with "Status: Create".
                  net->SetValue(33);
                  EXPECT_EQ(Form.GetEditState(), 3);
                  EXPECT_EQ(Form.StatusPanelText(3), QStringLiteral("Status: Modify"));
                  EXPECT_TRUE(Form.OKButton()->isEnabled());
                  Form.OKButton()->click();
                  // OK changes the level objects; the flush brings the change into the table that
                  // storedNet reads. Room R1 then has 33 and the locked R2 still the 20 from
                  // SetUp, although both were selected when OK was clicked.
                  flush();
                  EXPECT_DOUBLE_EQ(storedNet(rooms[0]), 33);
                  EXPECT_DOUBLE_EQ(storedNet(rooms[1]), 20) << "the locked room stays";
                  EXPECT_EQ(Form.GetEditState(), 0);

                  // The furnish level's hint is the database's name of that level.
                  auto *names = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
                  ASSERT_NE(names, nullptr);
                  // The name is stored and own names are switched on before the value is set,
                  // because the hint is looked at right after the value changes to 7.
                  names->GetFurnishLevel()->SetUseOwnNames(true);
                  names->GetFurnishLevel()->SetStoredName(7, QStringLiteral("Crowded"));
                  auto *furnish = control<QSpinBox>(Form, "seFurnishLevel");
                  furnish->setValue(7);
                  EXPECT_EQ(furnish->toolTip(), QStringLiteral("Crowded"));
                  // The furnish level was changed just for its hint. Cancelling drops that pending
                  // edit, so the part about hiding controls begins from browsing.
                  Form.CancelLevelEdit();

                  // The building-level controls: a customer hides them, a customer part shows them.
                  DMNewMain()->ShowBuildingLevelControls(TLevelType::ltCustomer);
                  for (const char *name : {"neAreaNetto", "neAreaBrutto", "neCircumference", "neHeight", "cbFloor", "seFurnishLevel",
                                           "cbBasisModel", "sbBasisModel", "cbServProfID"}) {
                      QWidget *w = control<QWidget>(Form, name);
                      // isHidden tells whether the control itself was hidden. isVisible would also
                      // be false for a control that merely lies on a page not in front, and some
                      // of these do not need to be on the current page, so it would prove nothing
                      // here.
                      EXPECT_TRUE(w->isHidden() && !w->isEnabled()) << name;
                  }
                  DMNewMain()->ShowBuildingLevelControls(TLevelType::ltCustomerPart);
                  EXPECT_FALSE(net->isHidden());
                  EXPECT_TRUE(net->isEnabled());
              }),
              0);
}

// The rule: a short name that is empty or equal to the level's old name follows the rename,
// another one stays. It has to be decided from the level's own old name; a decision remembered
// from the first level replayed would give R4 the wrong short name in one order and R1 or R3 in
// the other.
TEST_F(PropertyWindow, ARenameGivesEveryLevelTheSameShortNameRuleInAnyOrder)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> levels = select(Form, {0, 2, 3});
                  ASSERT_EQ(levels.size(), 3u);
                  auto *name = control<QLineEdit>(Form, "edName");
                  // Replayed first to last, then last to first.
                  for (const QString &newName : {QStringLiteral("new"), QStringLiteral("newer")}) {
                      // In the first round R1 goes from "" to "new" and R3 from "old" to "new". In
                      // the second round both short names equal the name "new", so both follow to
                      // "newer" by the second half of the rule; the empty case is thus covered by
                      // the first round alone.
                      name->setText(newName);
                      ASSERT_EQ(Form.ChangeList().Count(), 1);
                      // Just the copy is reversed. levels keeps the order R1, R3, R4, which the
                      // index checks after the replay rely on.
                      std::vector<TLevel *> order = levels;
                      if (newName == QLatin1String("newer"))
                          std::reverse(order.begin(), order.end());
                      for (TLevel *level : order)
                          Form.ChangeList().ApplyToLevel(*level);
                      // Applying a change sets values on the level, and none of that may come back
                      // into the list as a new edit. One entry that still belongs to the name box
                      // shows that the replay left the list as it was.
                      EXPECT_EQ(Form.ChangeList().Count(), 1) << "a replay records nothing";
                      EXPECT_EQ(Form.ChangeList().GetControl(0), name);
                      // The replay wrote to the levels directly, without OK, so cancelling
                      // discards the pending entry but does not take back the new names. It also
                      // empties the list for the next round, where the count must be 1 again.
                      Form.CancelLevelEdit();
                      for (TLevel *level : levels)
                          EXPECT_EQ(level->GetText(), newName);
                      EXPECT_EQ(levels[0]->GetShortName(), newName) << "an empty short name follows";
                      EXPECT_EQ(levels[1]->GetShortName(), newName) << "the old name as short name follows";
                      EXPECT_EQ(levels[2]->GetShortName(), QStringLiteral("own"));
                  }
              }),
              0);
}

TEST_F(PropertyWindow, APageChangeKeepsSavesOrCancelsThePendingEditAndMovesTheSharedControls)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  QTabWidget &pages = *Form.PageControl_Properties();
                  // The pages have to be among the shown ones before the test switches to them
                  // with setCurrentWidget.
                  for (const char *page : {"TabSheet_SecondaryInfo", "TabSheet_Adresses", "TabSheet_ServiceProfile"})
                      Form.SetPageShown(QString::fromLatin1(page), true);
                  // Switching to the page that is already current is no page change for a
                  // QTabWidget, so it sends no signal and neither saves nor cancels anything.
                  const auto show = [&](const char *Page) { pages.setCurrentWidget(Form.Page(QString::fromLatin1(Page))); };
                  auto *name = control<QLineEdit>(Form, "edName");
                  // The service profile box is one widget that the pages hand to each other. The
                  // pointer is fetched once and stays good, because a page change gives the widget
                  // another parent and position and does not create a second one.
                  auto *serviceProfile = control<QWidget>(Form, "cbServProfID");

                  // One level: kept on a level-data page, saved on the address page.
                  std::vector<TLevel *> levels = select(Form, {0});
                  show("TabSheet_KeyInfo");
                  EXPECT_EQ(serviceProfile->parentWidget()->objectName(), QStringLiteral("pnServProf"));
                  EXPECT_EQ(serviceProfile->pos(), QPoint(4, 2));
                  // The edit first crosses to another page of level data, where it stays pending
                  // with state 3 and one recorded change. Going on to the address page ends it:
                  // with a single level selected it is saved, and the level carries the new name.
                  name->setText(QStringLiteral("kept"));
                  show("TabSheet_SecondaryInfo");
                  EXPECT_EQ(Form.GetEditState(), 3);
                  EXPECT_EQ(Form.ChangeList().Count(), 1);
                  EXPECT_EQ(control<QWidget>(Form, "cbBasisModel")->parentWidget()->objectName(), QStringLiteral("Panel_SecondaryInfo"));
                  EXPECT_EQ(control<QWidget>(Form, "cbBasisModel")->y(), 62);
                  show("TabSheet_Adresses");
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(levels[0]->GetText(), QStringLiteral("kept"));
                  EXPECT_FALSE(Form.DeleteButton()->isHidden()) << "Delete Selected on the address page";

                  // Two levels: cancelled.
                  show("TabSheet_KeyInfo");
                  EXPECT_TRUE(Form.DeleteButton()->isHidden());
                  // With two levels selected the same move to the address page discards the edit.
                  // R1 keeps "kept" from the part above and R3 its "old", so the two names also
                  // show that the earlier save touched R1 alone.
                  levels = select(Form, {0, 2});
                  name->setText(QStringLiteral("dropped"));
                  EXPECT_EQ(Form.GetEditState(), 3);
                  show("TabSheet_Adresses");
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
                  EXPECT_EQ(levels[0]->GetText(), QStringLiteral("kept"));
                  EXPECT_EQ(levels[1]->GetText(), QStringLiteral("old"));

                  // The box goes to the service page and back again, and parent and position are
                  // checked at both ends. A move that worked in one direction only would leave the
                  // key information page without its box.
                  show("TabSheet_ServiceProfile");
                  EXPECT_EQ(serviceProfile->parentWidget()->objectName(), QStringLiteral("Panel_ServiceProfile"));
                  EXPECT_EQ(serviceProfile->pos(), QPoint(120, 40));
                  show("TabSheet_KeyInfo");
                  EXPECT_EQ(serviceProfile->parentWidget()->objectName(), QStringLiteral("pnServProf"));
                  EXPECT_EQ(control<QWidget>(Form, "cbFloor")->y(), 232);
              }),
              0);
}

TEST_F(PropertyWindow, DeleteBeginsAnEditAndPageDownMovesTheTreeOnlyOutsideGridBoxes)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  select(Form, {0});
                  const QModelIndex first = Form.MainTree()->currentIndex();
                  auto *name = control<QLineEdit>(Form, "edName");
                  name->setFocus();
                  // The key is sent straight to the name box, and just the edit state is checked,
                  // not the text. The cancel that follows returns the form to browsing before the
                  // Page Down checks.
                  QTest::keyClick(name, Qt::Key_Delete);
                  EXPECT_EQ(Form.GetEditState(), 3) << "Delete while browsing begins an edit";
                  Form.CancelLevelEdit();
                  // Page Down belongs to the box itself in a grid box, so the tree must not move.
                  // The same key in the plain name box goes on to the tree and takes it from R1 to
                  // R2, the next room.
                  QTest::keyClick(control<components::TGridBox>(Form, "cbFloor"), Qt::Key_PageDown);
                  EXPECT_EQ(Form.MainTree()->currentIndex(), first) << "a grid box keeps its Page Down";
                  QTest::keyClick(name, Qt::Key_PageDown);
                  EXPECT_NE(Form.MainTree()->currentIndex(), first);
                  EXPECT_EQ(Form.GetCurrentLevel()->GetUserID(), QStringLiteral("R2"));

                  // The basis-model box holds Tag 1 only while it has the focus.
                  QWidget *model = control<QWidget>(Form, "cbBasisModel");
                  // The focus events are sent to the widgets directly and handled before sendEvent
                  // returns, so the check does not depend on the test window being active. No real
                  // change of focus takes place.
                  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
                  QApplication::sendEvent(model, &in);
                  EXPECT_EQ(model->property("Tag").toInt(), 1);
                  QApplication::sendEvent(model, &out);
                  EXPECT_EQ(model->property("Tag").toInt(), 0);
                  // Other controls must not get the tag. A property that was never set reads as 0
                  // through toInt, so this check holds both for a tag of 0 and for none at all.
                  QApplication::sendEvent(control<QWidget>(Form, "cbFloor"), &in);
                  QApplication::sendEvent(name, &in);
                  EXPECT_EQ(control<QWidget>(Form, "cbFloor")->property("Tag").toInt(), 0);
              }),
              0);
}


TEST_F(PropertyWindow, NotesAndDepartmentsReachTheUnlockedSelectedRoomsOnOK)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  const std::vector<TLevel *> levels = select(Form, {0, 1});
                  ASSERT_EQ(levels.size(), 2u);
                  TCustomer *customer = Form.GetCurrentCustomer();
                  ASSERT_NE(customer, nullptr);
                  auto *inspectors = static_cast<TDepartment *>(customer->DepartmentList(TDepartmentType::dtDepI)->Add());
                  inspectors->SetUserID(QStringLiteral("I1"));
                  inspectors->SetText(QStringLiteral("Inspectors"));
                  auto *sub = static_cast<TDepartment *>(inspectors->GetDepartmentList()->Add());
                  sub->SetUserID(QStringLiteral("I2"));
                  sub->SetText(QStringLiteral("Night inspectors"));
                  flush();
                  // The door is held by its interface; the department page is reached through the
                  // concrete class. The cast therefore holds only while the installed pages are a
                  // TPropertyPages.
                  auto &pages = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages);

                  // Entering a box lists its own letter's departments only, each followed by its
                  // sub-departments.
                  auto *boxI = control<components::TGridBox>(Form, "gbDepI");
                  auto *boxA = control<components::TGridBox>(Form, "gbDepA");
                  QFocusEvent in(QEvent::FocusIn);
                  {
                      // The text is set with the box's signals blocked, so it does not count as an
                      // edit by the user. The block ends with the inner braces, before the focus
                      // event, and the filling runs with signals on as it would in use.
                      const QSignalBlocker quiet(boxI);
                      boxI->setText(QStringLiteral("I2"));
                  }
                  QApplication::sendEvent(boxI, &in);
                  QApplication::sendEvent(boxA, &in);
                  // One parent and one sub-department give two rows in the order I1, I2. The text
                  // "I2" is matched against both rows, so the selected object is the
                  // sub-department although it is not in the customer's own list directly.
                  ASSERT_EQ(boxI->Items().Count(), 2);
                  EXPECT_EQ(boxI->Items().GetObject(0), inspectors);
                  EXPECT_EQ(boxI->Items().GetObject(1), sub);
                  EXPECT_EQ(boxI->GetSelectedObject(), sub) << "a sub-department's ID finds its item";
                  EXPECT_EQ(boxA->Items().Count(), 0);
                  {
                      // The box is emptied as quietly as it was filled. The change list must then
                      // still be empty, and the pick that follows starts from an empty box.
                      const QSignalBlocker quiet(boxI);
                      boxI->setText(QString());
                  }
                  EXPECT_EQ(Form.ChangeList().Count(), 0) << "filling records nothing";

                  // The inspector button picks from list I, a sub-department too.
                  TDepartmentList *offered = nullptr;
                  // This hook stands in for the selection window, so the click returns without a
                  // dialog. It notes the list it was offered and answers with the sub-department;
                  // the check on offered wants the customer's list object itself and not another
                  // with the same entries.
                  pages.Departments().PickDepartment = [&](TDepartmentList &List) {
                      offered = &List;
                      return sub;
                  };
                  control<QToolButton>(Form, "sbInspector")->click();
                  EXPECT_EQ(offered, customer->DepartmentList(TDepartmentType::dtDepI));
                  EXPECT_EQ(boxI->text(), QStringLiteral("I2"));
                  EXPECT_EQ(control<QLineEdit>(Form, "edDepI")->text(), QStringLiteral("Night inspectors"));
                  EXPECT_EQ(Form.GetEditState(), 3);

                  // These three edits join the department in the same pending change. A single OK
                  // then has to write all four values to R1 and none of the four to the locked R2.
                  control<QComboBox>(Form, "KeyNote_Comment")->setEditText(QStringLiteral("see key"));
                  control<QPlainTextEdit>(Form, "KeyNote_Note")->setPlainText(QStringLiteral("note"));
                  control<QPlainTextEdit>(Form, "KeyNote_DrawingText")->setPlainText(QStringLiteral("plan"));
                  ASSERT_TRUE(Form.OKButton()->isEnabled());
                  Form.OKButton()->click();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(levels[0]->GetDepartmentI(), sub);
                  EXPECT_EQ(levels[0]->GetComment(), QStringLiteral("see key"));
                  EXPECT_EQ(levels[0]->GetNote(), QStringLiteral("note"));
                  EXPECT_EQ(levels[0]->GetDrawingText(), QStringLiteral("plan"));
                  EXPECT_NE(levels[1]->GetDepartmentI(), sub) << "the locked room stays";
                  EXPECT_TRUE(levels[1]->GetNote().isEmpty());

                  // Showing the levels again: the locked room kept its department, so the two differ;
                  // a cancelled pick changes nothing.
                  Form.Doors().PropertyPages->RefreshLevelProperties(false);
                  // R1 now has I2 and the locked R2 does not, and the department box marks that
                  // with "[]" in italics. The notes differ as well, "note" against an empty one,
                  // but the note box shows the text of R1, the current level.
                  EXPECT_EQ(boxI->text(), QStringLiteral("[]"));
                  EXPECT_TRUE(boxI->font().italic());
                  EXPECT_EQ(control<QPlainTextEdit>(Form, "KeyNote_Note")->toPlainText(), QStringLiteral("note"));
                  // A null answer is what the page gets when nothing is picked. It must leave the
                  // form browsing and the change list empty, and must not be taken as a wish to
                  // clear the department.
                  pages.Departments().PickDepartment = [](TDepartmentList &) { return nullptr; };
                  control<QToolButton>(Form, "sbDepI")->click();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
              }),
              0);
}

TEST_F(PropertyWindow, AHygienicDifferenceMarkTakesTheBasisModelsRoomTypeOnOK)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  TBaseList *types = Form.PD().GetHygienicRoomTypeList();
                  ASSERT_NE(types, nullptr);
                  // Two room types are needed: item 1 goes to the basis model and item 0 to the
                  // room. With the same type on both there would be no difference for the mark to
                  // show.
                  ASSERT_GE(types->GetCount(), 2);
                  auto *modelType = dynamic_cast<THygienicRoomType *>(types->GetItem(1));
                  auto *set = static_cast<TBasisSet *>(Form.PD().GetBasisSetList()->Add());
                  set->SetUserID(QStringLiteral("BS"));
                  // The set is stored before a model is added to it, and the model before the room
                  // refers to it, so a record already exists when the next one points to it.
                  flush();
                  auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
                  model->SetUserID(QStringLiteral("BM"));
                  model->SetLevelType(TLevelType::ltRoom);
                  model->SetHygienicRoomType(modelType);
                  model->SetNIRInfoTextPrimary(QStringLiteral("Patients' rooms"));
                  flush();
                  std::vector<TLevel *> levels = select(Form, {0});
                  // The customer gets the basis set first and the room then a model out of that
                  // set. select has already shown the room, so these changes made directly on the
                  // objects reach the controls only by the refresh below.
                  Form.GetCurrentCustomer()->SetBasisSet(set);
                  levels[0]->SetBasisModel(model);
                  levels[0]->SetHygienicRoomType(types->GetItem(0));
                  flush();
                  Form.Doors().PropertyPages->RefreshLevelProperties(false);
                  // The mark is visible while the room's type and its model's type differ, and is
                  // hidden once they are the same, which the refresh after OK confirms.
                  auto *mark = control<QLabel>(Form, "Label55");
                  EXPECT_FALSE(mark->isHidden()) << "the level's room type differs from its model's";
                  EXPECT_EQ(control<QLineEdit>(Form, "edNIRPrimaryInfo")->text(), QStringLiteral("Patients' rooms"));
                  // The model was given a primary text only. The secondary box then shows this
                  // fixed text and does not stay empty.
                  EXPECT_EQ(control<QLineEdit>(Form, "edNIRSecondaryInfo")->text(), QStringLiteral("NIR Secondary Profile"));
                  // The event is built by hand and sent to the label, and it is handled before
                  // sendEvent returns. The double click puts the model's type into the box as a
                  // pending edit; the room itself takes the type only on OK.
                  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                                    Qt::NoModifier);
                  QApplication::sendEvent(mark, &click);
                  EXPECT_EQ(control<QLineEdit>(Form, "gbHygienicRoomType")->text(), modelType->GetUserID());
                  EXPECT_EQ(Form.GetEditState(), 3);                  Form.OKButton()->click();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(levels[0]->GetHygienicRoomType(), modelType);
                  Form.Doors().PropertyPages->RefreshLevelProperties(false);
                  EXPECT_TRUE(mark->isHidden());
                  EXPECT_EQ(control<QLineEdit>(Form, "edHygienicLevel")->text(), QString::number(modelType->GetHygienicLevel()));
                  // Clearing the box writes no room type.
                  control<QLineEdit>(Form, "gbHygienicRoomType")->clear();
                  Form.OKButton()->click();
                  EXPECT_EQ(levels[0]->GetHygienicRoomType(), nullptr);
                  EXPECT_TRUE(control<QLineEdit>(Form, "edHygienicLevel")->text().isEmpty());
              }),
              0);
}

TEST_F(PropertyWindow, AnAddressIsSavedAsARecordOfItsKindAndShownAgain)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> levels = select(Form, {0});
                  Form.SetPageShown(QStringLiteral("TabSheet_Adresses"), true);
                  Form.PageControl_Properties()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Adresses")));
                  auto *name = control<QLineEdit>(Form, "Adr_Name");
                  auto *mail = control<QLineEdit>(Form, "Adr_Email");
                  // The room has no address of the shown kind, so the first typed character
                  // sequence begins a new record: state 1 and "Status: Create". Once a record
                  // exists, as further down, the same typing gives "Status: Modify".
                  name->setText(QStringLiteral("Head office"));
                  mail->setText(QStringLiteral("office@example.org"));
                  EXPECT_EQ(Form.GetEditState(), 1);
                  EXPECT_EQ(Form.StatusPanelText(3), QStringLiteral("Status: Create"));
                  EXPECT_TRUE(control<QPushButton>(Form, "btnSendEmail")->isEnabled());
                  // Page 1 stands for the addresses here; the contact test saves its page with 2.
                  Form.SavePropertyPage(1);
                  flush();
                  EXPECT_EQ(Form.GetEditState(), 0);
                  // Kind 1 is the visiting address and kind 2 the post address. Saving creates a
                  // record for the kind on display only, so the search for kind 2 still finds
                  // nothing.
                  TAdress *stored = levels[0]->GetAdressList()->FindAdress(1);
                  ASSERT_NE(stored, nullptr);
                  EXPECT_EQ(stored->GetText(), QStringLiteral("Head office"));
                  EXPECT_EQ(stored->GetEMail(), QStringLiteral("office@example.org"));
                  EXPECT_EQ(levels[0]->GetAdressList()->FindAdress(2), nullptr);

                  // The post address is empty; back on the visiting address the stored one is changed.
                  control<QToolButton>(Form, "sbAdr2")->click();
                  EXPECT_TRUE(name->text().isEmpty());
                  control<QToolButton>(Form, "sbAdr1")->click();
                  EXPECT_EQ(name->text(), QStringLiteral("Head office"));
                  name->setText(QStringLiteral("Main office"));
                  EXPECT_EQ(Form.StatusPanelText(3), QStringLiteral("Status: Modify"));
                  Form.SavePropertyPage(1);
                  // The pointer is compared, not just the text: the existing record is changed in
                  // place. A save that added a second record of kind 1 or replaced the first one
                  // would fail here.
                  EXPECT_EQ(levels[0]->GetAdressList()->FindAdress(1), stored);
                  EXPECT_EQ(stored->GetText(), QStringLiteral("Main office"));
              }),
              0);
}

TEST_F(PropertyWindow, AnAddressEditIsSavedOnLeavingThePageAnEmptiedOrDeletedAddressIsGone)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> levels = select(Form, {0});
                  Form.SetPageShown(QStringLiteral("TabSheet_Adresses"), true);
                  QTabWidget &pages = *Form.PageControl_Properties();
                  const auto show = [&](const char *Page) { pages.setCurrentWidget(Form.Page(QString::fromLatin1(Page))); };
                  show("TabSheet_Adresses");
                  auto *name = control<QLineEdit>(Form, "Adr_Name");
                  auto *city = control<QLineEdit>(Form, "Adr_City");
                  auto *visiting = control<QToolButton>(Form, "sbAdr1");
                  // The colour is read anew on each call, since the button changes it with the
                  // state of its address: dark green while one is stored, red after it is gone.
                  const auto buttonColour = [&] { return visiting->palette().color(QPalette::ButtonText); };
                  // The list belongs to the level and is used through this one reference to the
                  // end, so the later searches see what the page has added to it and removed from
                  // it.
                  TAdressList &list = *levels[0]->GetAdressList();
                  // Browsing without an address of the kind: Add, no Delete.
                  EXPECT_TRUE(Form.GetAddEnabled());
                  EXPECT_FALSE(Form.DeleteButton()->isEnabled());

                  // An address needs a name before it can be saved. With just the city filled in,
                  // OK is disabled and CanSavePage(1) agrees; the name then enables OK. The button
                  // and the question whether the page may be saved have to give the same answer.
                  city->setText(QStringLiteral("Aarhus"));
                  EXPECT_FALSE(Form.OKButton()->isEnabled()) << "no name yet";
                  EXPECT_FALSE(Form.CanSavePage(1));
                  name->setText(QStringLiteral("Head office"));
                  EXPECT_TRUE(Form.OKButton()->isEnabled());
                  // Leaving the page saves the address as OK would.
                  show("TabSheet_KeyInfo");
                  EXPECT_EQ(Form.GetEditState(), 0);
                  ASSERT_NE(list.FindAdress(1), nullptr);
                  EXPECT_EQ(list.FindAdress(1)->GetCity(), QStringLiteral("Aarhus"));
                  // A kind has at most one address on this page, so Add and Delete exclude each
                  // other while browsing: with a stored address Add is off and Delete on, without
                  // one it is the other way round.
                  show("TabSheet_Adresses");
                  EXPECT_FALSE(Form.GetAddEnabled());
                  EXPECT_TRUE(Form.DeleteButton()->isEnabled());
                  EXPECT_EQ(buttonColour(), QColor(Qt::darkGreen));

                  // Emptied of every field and saved: deleted, the button red.
                  name->clear();
                  city->clear();
                  Form.SavePropertyPage(1);
                  EXPECT_EQ(list.FindAdress(1), nullptr);
                  EXPECT_EQ(buttonColour(), QColor(Qt::red));
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_TRUE(Form.GetAddEnabled());

                  // "Delete Selected" asks, No first (the default), then Yes.
                  name->setText(QStringLiteral("Branch"));
                  Form.btnOKClick();
                  ASSERT_NE(list.FindAdress(1), nullptr);
                  // The answers are used up in order, one for each click on Delete. The first
                  // click gets No and must leave the address where it is, the second gets Yes and
                  // removes it.
                  prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
                  // Earlier steps may already have shown prompts, so the number so far is kept and
                  // the click has to add exactly one. Only then is the last entry known to be the
                  // question asked by this click.
                  const qsizetype asked = prompt.Shown.size();
                  Form.DeleteButton()->click();
                  EXPECT_NE(list.FindAdress(1), nullptr);
                  ASSERT_EQ(prompt.Shown.size(), asked + 1);
                  EXPECT_EQ(prompt.Shown.back().Caption, QStringLiteral("DELETING"));
                  EXPECT_EQ(prompt.Shown.back().Text, QStringLiteral("Are you sure that you want to delete this adress?"));
                  EXPECT_EQ(prompt.Shown.back().DefaultButton, TMsgDlgBtn::mbNo);
                  Form.DeleteButton()->click();
                  EXPECT_EQ(list.FindAdress(1), nullptr);
                  EXPECT_TRUE(name->text().isEmpty());
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_FALSE(Form.DeleteButton()->isEnabled());
              }),
              0);
}

TEST_F(PropertyWindow, ISOCodesAndInstructionsOpenForOneReadableLevelAndConfirmedCodesBecomeItsOwnRecord)
{
    // Takes the place of the dialogs for ISO codes and level instructions. It opens no window,
    // notes what it was given, and answers at once, so a test can tell whether a dialog was
    // reached and with which level.
    struct TFakeMasterData : IMasterDataEditors {
        bool EditISOCodes(QWidget *, TISOInfo &Info, bool ViewOnly) override
        {
            // The code is noted before it is overwritten, so Shown holds what the caller passed
            // in. Entry i of Shown and of ViewOnlyShown come from the same call.
            Shown.push_back(Info.GetISOCode(1));
            ViewOnlyShown.push_back(ViewOnly);
            // The fake writes "A1" even when it was opened to view only, and then returns false.
            // The caller must drop whatever was written to the record unless the answer is true;
            // the check on the locked room depends on this.
            Info.SetISOCode(1, QStringLiteral("A1"));
            return !ViewOnly;
        }
        void ShowLevelInstructions(QWidget *, TLevel *Level) override { Instructions.push_back(Level); }
        std::vector<QString> Shown;
        std::vector<bool> ViewOnlyShown;
        std::vector<TLevel *> Instructions;
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto owned = std::make_unique<TFakeMasterData>();
                  // The reference is taken before the pointer is moved into the doors, which own
                  // the object from then on. It stays valid as long as this door is not replaced.
                  TFakeMasterData &dialogs = *owned;
                  Form.Doors().MasterData = std::move(owned);
                  const auto run = [&](const char *Name) {
                      // The actions are brought up to date for the present selection first;
                      // otherwise isEnabled would report the state of the levels selected before.
                      // The action is then triggered in either case, since a disabled QAction
                      // ignores trigger, so a false answer is joined by proof that no dialog was
                      // called.
                      Form.UpdateLevelDialogActions();
                      QAction *a = Form.MenuAction(QString::fromLatin1(Name));
                      EXPECT_NE(a, nullptr) << Name;
                      const bool enabled = a && a->isEnabled();
                      if (a)
                          a->trigger();
                      return enabled;
                  };
                  std::vector<TLevel *> levels = select(Form, {0});
                  // This is the record the room refers to before any code is confirmed. Confirming
                  // gives the room another record with "A1" and leaves this one empty, so whatever
                  // else refers to it keeps its codes.
                  TISOInfo *shared = levels[0]->GetISOInfo();
                  EXPECT_TRUE(run("acISOCodes"));
                  EXPECT_EQ(levels[0]->GetISOInfo()->GetISOCode(1), QStringLiteral("A1"));
                  EXPECT_NE(levels[0]->GetISOInfo(), shared) << "a record of the level's own";
                  EXPECT_TRUE(shared->GetISOCode(1).isEmpty());
                  flush();
                  // The second opening has to pass "A1" to the dialog. As the fake notes the code
                  // before writing its own, the value can only come from the record kept after the
                  // first opening.
                  EXPECT_TRUE(run("acISOCodes"));
                  EXPECT_EQ(dialogs.Shown.back(), QStringLiteral("A1"));

                  // A locked room shows its codes read-only and keeps them.
                  levels = select(Form, {1});
                  EXPECT_TRUE(run("acISOCodes"));
                  EXPECT_TRUE(dialogs.ViewOnlyShown.back());
                  EXPECT_TRUE(levels[0]->GetISOInfo()->GetISOCode(1).isEmpty());

                  // Several marked levels: neither dialog.
                  select(Form, {0, 2});
                  const size_t shown = dialogs.Shown.size();
                  EXPECT_FALSE(run("acISOCodes"));
                  EXPECT_FALSE(run("acLevelInstructions"));
                  EXPECT_EQ(dialogs.Shown.size(), shown);
                  EXPECT_TRUE(dialogs.Instructions.empty());

                  levels = select(Form, {2});
                  EXPECT_TRUE(run("acLevelInstructions"));
                  ASSERT_EQ(dialogs.Instructions.size(), 1u);
                  EXPECT_EQ(dialogs.Instructions[0], levels[0]);
                  // Not while a level is being added; ISO codes still.
                  Form.acAddExecute();
                  EXPECT_FALSE(run("acLevelInstructions"));
                  EXPECT_EQ(dialogs.Instructions.size(), 1u);
                  EXPECT_TRUE(Form.CanShowLevelDialog(false));
                  Form.CancelLevelEdit();
              }),
              0);
}

TEST_F(PropertyWindow, OtherOffersTheLevelDialogsAndAGridBoxNamesAMissingObject)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  select(Form, {0});
                  auto *other = control<QMenu>(Form, "pmOtherLevelData");
                  // The names are collected in menu order and compared as a whole, so an action
                  // that is added, removed or moved fails the test. A separator would count too,
                  // as an entry with its own object name.
                  QStringList offered;
                  for (QAction *a : other->actions())
                      offered << a->objectName();
                  EXPECT_EQ(offered, (QStringList{"acObjectDetails", "acISOCodes", "acLevelInstructions"}));
                  ASSERT_TRUE(Form.OtherButton()->isEnabled());
                  // The menu opens without holding up the click: the next line can already ask
                  // whether it is visible. It is hidden by hand, or it would stay open over the
                  // controls used below.
                  Form.OtherButton()->click();
                  EXPECT_TRUE(other->isVisible());
                  other->hide();

                  auto *floor = control<components::TGridBox>(Form, "cbFloor");
                  auto *floorText = control<QLineEdit>(Form, "edFloorTypeTxt");
                  // No floor type has the ID "ZZ", so the text beside the box says that the object
                  // does not exist. An empty box means that nothing is chosen, which is different
                  // from an unknown ID, and leaves the text blank.
                  floor->setText(QStringLiteral("ZZ"));
                  EXPECT_EQ(floorText->text(), QStringLiteral("<< The object do not exists! >>"));
                  floor->clear();
                  EXPECT_TRUE(floorText->text().isEmpty());
                  // Typing into the floor box has begun an edit; it is cancelled so that nothing
                  // is pending when the program ends.
                  Form.CancelLevelEdit();
              }),
              0);
}

TEST_F(PropertyWindow, AreasAndLengthsFollowTheUsersUnitsAndAreWrittenInMetres)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TDMTimeFormats &formats = *DMTimeFormats();
                  // The formats are reached through a global function and not made by this test,
                  // so the changed units could outlast it. The guard sets metric, square metres
                  // and metres again on leaving the function, also when an ASSERT returns early.
                  const auto restore = OnScopeExit([&] {
                      for (components::TZVRNumEditAs *units : {&formats.AreaEditAs, &formats.LengthEditAs})
                          units->SetUnitSystem(TUnitSystem::usMetric);
                      formats.AreaEditAs.SetEnterAs(TEnterAs::eaM2);
                      formats.LengthEditAs.SetEnterAs(TEnterAs::eaMeters);
                  });
                  std::vector<TLevel *> levels = select(Form, {0});
                  auto *net = control<components::TZVRNumEdit>(Form, "neAreaNetto");
                  auto *circumference = control<components::TZVRNumEdit>(Form, "neCircumference");
                  for (components::TZVRNumEditAs *units : {&formats.AreaEditAs, &formats.LengthEditAs})
                      units->SetUnitSystem(TUnitSystem::usImperial);
                  formats.AreaEditAs.SetEnterAs(TEnterAs::eaSqFt);
                  formats.LengthEditAs.SetEnterAs(TEnterAs::eaFeet);
                  // The units are changed after the room was shown, and the controls must report
                  // them without a new selection or refresh.
                  EXPECT_EQ(net->GetEnterAs(), TEnterAs::eaSqFt);
                  EXPECT_EQ(control<components::TZVRNumEdit>(Form, "neAreaTotalNetto")->GetEnterAs(), TEnterAs::eaSqFt);
                  EXPECT_EQ(circumference->GetEnterAs(), TEnterAs::eaFeet);
                  // The expected captions are built from the formats' own unit texts, so the test
                  // does not fix their wording. On its own that would also pass if the units had
                  // stayed metric, which is why the length unit must differ from "m" as well.
                  EXPECT_EQ(control<QLabel>(Form, "lblArea")->text(), QStringLiteral("Area (%1)").arg(formats.GetAreaUnitText()));
                  EXPECT_EQ(control<QLabel>(Form, "lblLengthC")->text(), formats.GetLengthUnitText());
                  EXPECT_NE(formats.GetLengthUnitText(), QStringLiteral("m"));

                  // 100 square feet typed, 9.290304 m² stored.
                  net->setText(QStringLiteral("100"));
                  Form.btnOKClick();
                  EXPECT_NEAR(levels[0]->GetAreaNetto(), 9.290304, 1e-6);
              }),
              0);
}

TEST_F(PropertyWindow, TheSharedControlsTakeTheirTabPlacesOnEachPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  select(Form, {0});
                  // The place among the parent's controls that Tab reaches.
                  const auto place = [](QWidget *Control) {
                      QWidget *parent = Control->parentWidget();
                      int n = 0;
                      for (QWidget *w = parent->nextInFocusChain(); w != parent; w = w->nextInFocusChain())
                          if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus)) {
                              if (w == Control)
                                  return n;
                              ++n;
                          }
                      return -1;
                  };
                  QTabWidget &pages = *Form.PageControl_Properties();
                  // The floor page has no control before the floor box: place 1 becomes the first once
                  // the furnish level, placed after it, takes place 2.
                  const struct {
                      // Place is counted inside the control's direct parent and not over the whole
                      // page. On the key information page the service profile box sits in a small
                      // panel of its own, which is why its place there is 0 while the floor box
                      // has 6.
                      const char *Page, *Control;
                      int Place;
                  } table[] = {{"TabSheet_KeyInfo", "cbBasisModel", 3},        {"TabSheet_KeyInfo", "cbFloor", 6},
                               {"TabSheet_KeyInfo", "seFurnishLevel", 7},      {"TabSheet_KeyInfo", "cbServProfID", 0},
                               {"TabSheet_SecondaryInfo", "cbBasisModel", 0}, {"TabSheet_FloorAndMethods", "cbFloor", 0},
                               {"TabSheet_FloorAndMethods", "seFurnishLevel", 2}, {"TabSheet_ServiceProfile", "cbServProfID", 0},
                               {"TabSheet_ServiceProfile", "cbQualProfID", 3}, {"TabSheet_ServiceProfile", "gbHygienicRoomType", 4},
                               {"TabSheet_ServiceProfile", "cbWinFreqID", 9},  {"TabSheet_Quality", "cbQualProfID", 0},
                               {"TabSheet_Quality", "gbHygienicRoomType", 1}, {"TabSheet_WindowCleaning", "cbWinFreqID", 0}};
                  // The rows are worked through in order and the page is brought to the front
                  // before measuring, since a shared control takes its parent and its tab place
                  // from the page that is current. The message names page and control, as one loop
                  // checks them all.
                  for (const auto &row : table) {
                      Form.SetPageShown(QString::fromLatin1(row.Page), true);
                      pages.setCurrentWidget(Form.Page(QString::fromLatin1(row.Page)));
                      EXPECT_EQ(place(control<QWidget>(Form, row.Control)), row.Place) << row.Page << " " << row.Control;
                  }
              }),
              0);
}

// The controls a person reads or uses on a page, in the panel's coordinates: labels with text,
// edits, boxes, spin edits and buttons, without the parts inside another control.
std::vector<std::pair<QWidget *, QRect>> pageControls(QWidget *Panel)
{
    // A label counts only when it has text: an empty one shows nothing, so it may lie behind
    // another control without harm to the reader.
    const auto isControl = [](QWidget *w) {
        auto *label = qobject_cast<QLabel *>(w);
        return (label && !label->text().isEmpty()) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
               qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w);
    };
    std::vector<std::pair<QWidget *, QRect>> out;
    // The search goes through nested panels too. isVisibleTo asks whether a widget would be seen
    // if the panel were, so the result does not depend on the window being on screen, yet controls
    // hidden on purpose are left out.
    for (QWidget *w : Panel->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(Panel) || !isControl(w))
            continue;
        // Climbs from the widget to the panel and looks for a control on the way. The line edit
        // inside a spin box is found this way and left out; counted on its own it would always
        // seem to be covered by its spin box.
        bool inner = false;
        for (QWidget *up = w->parentWidget(); up && up != Panel; up = up->parentWidget())
            inner = inner || isControl(up);
        // Position and size are converted to the panel's coordinates, so controls from different
        // nested panels can be compared with each other.
        if (!inner)
            out.emplace_back(w, QRect(w->mapTo(Panel, QPoint(0, 0)), w->size()));
    }
    return out;
}

TEST_F(PropertyWindow, TheServiceLevelPageNamesEachFrequencyRowAndNoControlCoversAnother)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  select(Form, {0});
                  QTabWidget &pages = *Form.PageControl_Properties();
                  Form.SetPageShown(QStringLiteral("TabSheet_ServiceProfile"), true);
                  pages.setCurrentWidget(Form.Page(QStringLiteral("TabSheet_ServiceProfile")));
                  QWidget *panel = control<QWidget>(Form, "Panel_ServiceProfile");
                  // Collected after the page has been brought to the front, because the shared
                  // boxes are placed by that change. The rectangles are a snapshot and would not
                  // follow a later one.
                  const auto controls = pageControls(panel);
                  for (size_t i = 0; i < controls.size(); ++i) {
                      EXPECT_TRUE(panel->rect().contains(controls[i].second)) << qPrintable(controls[i].first->objectName());
                      // Each pair is compared once, as j starts after i. Rectangles that touch
                      // without sharing a pixel do not intersect, so controls may stand edge to
                      // edge.
                      for (size_t j = i + 1; j < controls.size(); ++j)
                          EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                              << qPrintable(controls[i].first->objectName()) << " covers " << qPrintable(controls[j].first->objectName());
                  }
                  // The caption a person reads left of each frequency box, on its row.
                  const struct {
                      const char *Box, *Caption;
                  } rows[] = {{"cbFloFreqID", "Flo"}, {"cbInvFreqID", "Inv"}, {"cbWalFreqID", "Wal"}, {"cbCeiFreqID", "Cei"},
                              {"cbSupFreqID", "Sup"}, {"cbWinFreqID", "Win"}, {"cbOutFreqID", "Out"}};
                  for (const auto &row : rows) {
                      // geometry is relative to the box's direct parent, while the collected
                      // places are relative to the panel. The two can be compared only for boxes
                      // that lie directly on the panel, which is checked below for the shared
                      // window box.
                      const QRect box = control<QWidget>(Form, row.Box)->geometry();
                      QString caption;
                      // A caption is a label with the same top as the box that ends 1 to 7 pixels
                      // before it. For a box whose left edge is at 100, a label with its right
                      // edge at 93 fits and one at 92 does not. If no label fits, the caption
                      // stays empty and the comparison names the box.
                      for (const auto &[w, place] : controls)
                          if (auto *label = qobject_cast<QLabel *>(w); label && place.right() < box.left() &&
                                                                       place.top() == box.top() && box.left() - place.right() < 8)
                              caption = label->text();
                      EXPECT_EQ(caption, QString::fromLatin1(row.Caption)) << row.Box;
                  }
                  EXPECT_EQ(control<QWidget>(Form, "cbWinFreqID")->parentWidget(), panel);
                  // The window-cleaning page gives the shared box its own width back.
                  Form.SetPageShown(QStringLiteral("TabSheet_WindowCleaning"), true);
                  pages.setCurrentWidget(Form.Page(QStringLiteral("TabSheet_WindowCleaning")));
                  EXPECT_EQ(control<QWidget>(Form, "cbWinFreqID")->width(), 108);
              }),
              0);
}

// Runs on plain grids without a window, since the next pattern is worked out by a static function
// from the state of the boxes alone. The following test covers the same steps on real check boxes.
TEST(TrimRoundCycle, ThePatternAfterEachStateOfTheGrid)
{
    using R = TMainForm::TTrimRow;
    // Round 8 of every period disabled; a row is built from its wanted value.
    const auto grid = [](std::array<R, 3> Rows) {
        // A row wanted as All has eight checked boxes, one wanted as Enabled has the first seven,
        // and None has none. The disabled eighth box is what makes All and Enabled two different
        // states.
        TMainForm::TTrimGrid g{};
        for (size_t p = 0; p < 3; ++p)
            for (size_t r = 0; r < 8; ++r) {
                g[p][r].Enabled = r < 7;
                g[p][r].Checked = Rows[p] == R::All || (Rows[p] == R::Enabled && r < 7);
            }
        return g;
    };
    // Each entry must lead to the one after it. The list holds thirteen different patterns and
    // repeats the first at its end, so the thirteen steps also show that the cycle closes.
    const std::array<R, 3> walk[] = {{R::None, R::None, R::None},       {R::Enabled, R::Enabled, R::Enabled},
                                     {R::All, R::All, R::None},         {R::Enabled, R::Enabled, R::None},
                                     {R::All, R::None, R::All},         {R::Enabled, R::None, R::Enabled},
                                     {R::All, R::None, R::None},        {R::Enabled, R::None, R::None},
                                     {R::None, R::All, R::None},        {R::None, R::Enabled, R::None},
                                     {R::None, R::None, R::All},        {R::None, R::None, R::Enabled},
                                     {R::All, R::All, R::All},          {R::None, R::None, R::None}};
    // The loop stops one entry early, because walk[i + 1] is the expected result for entry i and
    // the last entry has none after it.
    for (size_t i = 0; i + 1 < std::size(walk); ++i)
        EXPECT_EQ(TMainForm::NextTrimRoundPattern(grid(walk[i])), walk[i + 1]) << i;
    // An irregular grid jumps to all checked.
    TMainForm::TTrimGrid irregular = grid({R::None, R::None, R::None});
    // One checked box, round 3 of period 1, fits none of the patterns for a row. The function has
    // to cope with such a grid too, since a user can check the boxes one by one.
    irregular[0][2].Checked = true;
    EXPECT_EQ(TMainForm::NextTrimRoundPattern(irregular), (std::array<R, 3>{R::All, R::All, R::All}));
    // Every box enabled: "all" and "where enabled" are one state, so the button only toggles.
    TMainForm::TTrimGrid open{};
    EXPECT_EQ(TMainForm::NextTrimRoundPattern(open), (std::array<R, 3>{R::Enabled, R::Enabled, R::Enabled}));
    // With all boxes enabled and checked, the grid fits (All, All, All) and (Enabled, Enabled,
    // Enabled) alike. The expected answer is to clear it; going on as from the second entry of the
    // walk would change only part of the grid.
    for (auto &row : open)
        for (auto &box : row)
            box = {true, true};
    EXPECT_EQ(TMainForm::NextTrimRoundPattern(open), (std::array<R, 3>{R::None, R::None, R::None}));
}

TEST_F(PropertyWindow, ThePButtonStepsTheUsedRoundsAndRecordsEveryChangedBox)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  std::vector<TLevel *> levels = select(Form, {0});
                  std::vector<QCheckBox *> boxes;
                  // The boxes are stored period by period, so period p and round r are found at (p
                  // - 1) * 8 + r - 1. Round 8 of period 1 is index 7, and round 1 of period 3 is
                  // index 16; the checks below use both.
                  for (int p = 1; p <= 3; ++p)
                      for (int r = 1; r <= 8; ++r)
                          boxes.push_back(control<QCheckBox>(Form, QStringLiteral("cbUsedTrimRoundP%1R%2").arg(p).arg(r).toLatin1().constData()));
                  // Shown from the level (every round used), then unchecked by hand.
                  for (QCheckBox *box : boxes)
                      box->setChecked(false);
                  // One disabled box is enough to tell "every enabled box" from "every box": the
                  // first step must leave it unchecked, the second must check it.
                  boxes[7]->setEnabled(false); // period 1, round 8
                  // Looks the button up just to prove that it exists under this name; the steps
                  // are made by calling the form directly. With the argument 0 they change the
                  // used rounds, as the values read after OK show.
                  control<QToolButton>(Form, "SpeedButton10");
                  const auto cycle = [&] { Form.CycleTrimRoundGrid(0); };
                  cycle();
                  // (2, 2, 2): every enabled box checked.
                  for (size_t i = 0; i < boxes.size(); ++i)
                      EXPECT_EQ(boxes[i]->isChecked(), i != 7) << i;
                  cycle();
                  // (1, 1, 0): the disabled box too.
                  EXPECT_TRUE(boxes[7]->isChecked());
                  EXPECT_FALSE(boxes[16]->isChecked());
                  Form.btnOKClick();
                  // GetRound takes period and round, both counted from 1. The room started with
                  // its rounds all used, so the false value for period 3 shows that clearing a box
                  // is recorded and written just as checking one is.
                  TTrimInfo &used = *levels[0]->GetUsedTrimRounds();
                  EXPECT_TRUE(used.GetRound(1, 8));
                  EXPECT_TRUE(used.GetRound(2, 1));
                  EXPECT_FALSE(used.GetRound(3, 1));
              }),
              0);
}

TEST_F(PropertyWindow, AContactOfTheFifthKindIsNamedByTheDatabaseAndOffersTheStoredTitles)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto *names = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
                  ASSERT_NE(names, nullptr);
                  // The name for kind 5 is stored before the contact page is opened and its button
                  // clicked, so header and hint can already show it.
                  names->GetContact()->SetUseOwnNames(true);
                  names->GetContact()->SetStoredName(5, QStringLiteral("Caretaker"));
                  std::vector<TLevel *> levels = select(Form, {2});
                  // The titles are put on R3 in contacts of kind 1, while the test edits kind 5 on
                  // R1. If they are offered there, the list is drawn from other levels and other
                  // kinds too. "Prof." occurs twice to see that it is offered once.
                  for (const char *title : {"Prof.", "Dr.", "Prof."}) {
                      auto *other = static_cast<TContact *>(levels[0]->GetContactList()->Add());
                      other->SetContactType(1);
                      other->SetTitle(QString::fromLatin1(title));
                  }
                  flush();
                  // The second select moves the form from R3, which only served to hold the
                  // titles, to R1, and levels[0] means R1 from here on.
                  levels = select(Form, {0});
                  Form.SetPageShown(QStringLiteral("TabSheet_Contacts"), true);
                  Form.PageControl_Properties()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Contacts")));
                  control<QToolButton>(Form, "sbContact5")->click();
                  EXPECT_EQ(control<QLabel>(Form, "PanelHeaderContacts")->text(), QStringLiteral("Caretaker"));
                  EXPECT_EQ(control<QToolButton>(Form, "sbContact5")->toolTip(), QStringLiteral("Caretaker"));

                  auto *title = control<QComboBox>(Form, "Contact_Title");
                  QFocusEvent in(QEvent::FocusIn);
                  // The titles are filled in when the box gets the focus. Three contacts give two
                  // entries, sorted, so "Dr." comes first although it was added second.
                  QApplication::sendEvent(title, &in);
                  ASSERT_EQ(title->count(), 2);
                  EXPECT_EQ(title->itemText(0), QStringLiteral("Dr."));
                  EXPECT_EQ(title->itemText(1), QStringLiteral("Prof."));
                  EXPECT_EQ(Form.GetEditState(), 0) << "offering titles begins no edit";

                  title->setEditText(QStringLiteral("Dr."));
                  control<QLineEdit>(Form, "Contact_LastName")->setText(QStringLiteral("Berg"));
                  control<QLineEdit>(Form, "Contact_Email")->setText(QStringLiteral("berg@example.org"));
                  control<QPlainTextEdit>(Form, "Contact_ContactMemo")->setPlainText(QStringLiteral("keys"));
                  EXPECT_EQ(Form.StatusPanelText(3), QStringLiteral("Status: Create"));
                  EXPECT_TRUE(control<QPushButton>(Form, "btnSendContactEmail")->isEnabled());
                  // Page 2 is the contact page. The save creates a record of kind 5, and the memo
                  // typed on the page is found again as the contact's comment.
                  Form.SavePropertyPage(2);
                  EXPECT_EQ(Form.GetEditState(), 0);
                  TContact *stored = levels[0]->GetContactList()->FindContact(5);
                  ASSERT_NE(stored, nullptr);
                  EXPECT_EQ(stored->GetTitle(), QStringLiteral("Dr."));
                  EXPECT_EQ(stored->GetLastName(), QStringLiteral("Berg"));
                  EXPECT_EQ(stored->GetComment(), QStringLiteral("keys"));
                  // R1 has no contact of kind 1; those with the titles belong to R3. Offering
                  // their titles must not bring the records along.
                  EXPECT_EQ(levels[0]->GetContactList()->FindContact(1), nullptr);
              }),
              0);
}

TEST_F(PropertyWindow, TheListviewPageListsTheSelectedRoomsFloorAndItsRowsSelectTheTree)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  Form.SetPageShown(QStringLiteral("tsListview"), true);
                  std::vector<TLevel *> levels = select(Form, {0});
                  // The level list is a page of the data page control, not of the property pages
                  // used in the other tests. It is opened after the selection, so the frame has a
                  // current level to start from.
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("tsListview")));
                  auto *frame = qobject_cast<TFrameLevelList *>(Form.LevelListFrame());
                  ASSERT_NE(frame, nullptr);
                  // The frame works on the list that owns the room, here the floor's own list and
                  // not a copy, so a room added through the frame is added to the floor.
                  EXPECT_EQ(frame->LevelList(), levels[0]->GetOwnerList());
                  TLevelListModel &model = frame->Model();
                  EXPECT_EQ(model.rowCount(), 6) << "four rooms, the new-level row and the last row";
                  EXPECT_EQ(frame->Grid()->currentIndex().row(), model.RowOf(levels[0]));
                  EXPECT_EQ(frame->PathLine()->text().count(QStringLiteral(" > ")), 3) << "customer, building, floor";
                  // The locked room's row is salmon and takes no typing.
                  auto *locked = static_cast<TLevel *>(levels[0]->GetOwnerList()->GetItemByID(QStringLiteral("R2")));
                  // The row is looked up through the model and not derived from the room number,
                  // since the order of the rows is up to the list.
                  const int lockedRow = model.RowOf(locked);
                  EXPECT_EQ(model.index(lockedRow, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 170, 172));
                  EXPECT_FALSE(model.flags(model.index(lockedRow, 1)) & Qt::ItemIsEditable);

                  // Another row selects its tree node.
                  auto *third = static_cast<TLevel *>(levels[0]->GetOwnerList()->GetItemByID(QStringLiteral("R3")));
                  // Selecting runs in both directions: opening the page put the grid on the row of
                  // the tree's level, and a new current row in the grid now has to move the tree
                  // to R3.
                  frame->Grid()->setCurrentIndex(model.index(model.RowOf(third), 1));
                  EXPECT_EQ(TLevelTreeModel::NodeOf(Form.MainTree()->currentIndex())->Data.Level, third);

                  // A room typed into the new-level row is stored, and its insert does not add it twice.
                  const int newRow = frame->NewLevelRow();
                  // The new-level row is made current first, then the ID is set as an editor would
                  // do it, and CommitPendingEdit ends the entry without a move to another row.
                  frame->Grid()->setCurrentIndex(model.index(newRow, frame->IDColumnIndex()));
                  ASSERT_TRUE(model.setData(model.index(newRow, frame->IDColumnIndex()), QStringLiteral("R5"), Qt::EditRole));
                  frame->CommitPendingEdit();
                  flush();
                  // Five rooms and the two extra rows make 7. Had the insert been answered with a
                  // second row for R5, there would be 8. The new-level row itself has moved down
                  // by one and is ready for the next room.
                  EXPECT_EQ(model.rowCount(), 7);
                  EXPECT_NE(model.RowOf(levels[0]->GetOwnerList()->GetItemByID(QStringLiteral("R5"))), -1);
                  EXPECT_EQ(frame->NewLevelRow(), newRow + 1);
              }),
              0);
}

// A display-settings refresh rebuilds the level list's columns, changed user options sort its rows
// again and a plan-type change reads its list again; without a level list the calls go nowhere.
TEST_F(PropertyWindow, TheMainWindowsRefreshesReachTheLevelList)
{
    using Call = IPropertyPages::TLevelListCall;
    // A local class cannot use the automatic variables of the function around it, so the list of
    // calls is static. It therefore outlives the test body and is cleared at the start, for the
    // case that the test runs more than once in one process.
    static std::vector<Call> calls;
    calls.clear();
    class RecordingPages : public TPropertyPages {
    public:
        using TPropertyPages::TPropertyPages;
        // The call is noted and then passed on to the real pages. The checks on columns, widths
        // and rows need the work to be done as well, not just requested.
        void CallLevelList(QWidget &Frame, TLevelListCall Kind) override
        {
            calls.push_back(Kind);
            TPropertyPages::CallLevelList(Frame, Kind);
        }
    };
    class Accepting : public IOptionsDialogs {
    public:
        // Answers as if the user had closed the options with OK, so the form goes on to apply them
        // without a window being opened.
        bool ShowUserOptions(QWidget *, int, bool) override { return true; }
    };
    // Replaces the function that SetUp put here, before the program of this test starts. The
    // recording pages derive from the real ones, so the form gets working property pages all the
    // same.
    installDoors = [](TMainForm &Form) {
        Form.Doors().PropertyPages = std::make_unique<RecordingPages>(Form);
        Form.Doors().Options = std::make_unique<Accepting>();
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  select(Form, {0});
                  // The level list page has not been opened yet, so there is no frame to pass the
                  // call to. Nothing may be recorded, and the two calls have to come back without
                  // failing.
                  Form.acPlanTypeExecute(1);
                  Form.ApplyTimeFormats();
                  EXPECT_TRUE(calls.empty()) << "no level list yet";

                  Form.SetPageShown(QStringLiteral("tsListview"), true);
                  std::vector<TLevel *> levels = select(Form, {0});
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("tsListview")));
                  auto *frame = qobject_cast<TFrameLevelList *>(Form.LevelListFrame());
                  ASSERT_NE(frame, nullptr);
                  TLevelListModel &model = frame->Model();

                  // A column placed since the last build shows after the refresh.
                  props::TColumnList &columns = frame->PropManager()->Columns();
                  props::TColumn *hidden = nullptr;
                  // Takes the first column that is not shown; the loop ends as soon as one is
                  // found. The assertion below stops the test if the list has no such column.
                  for (int i = 0; i < columns.Count() && !hidden; ++i)
                      if (!columns.Items(i)->IsShown())
                          hidden = columns.Items(i);
                  ASSERT_NE(hidden, nullptr);
                  const int shown = model.columnCount();
                  // Placing the column behind the last shown one does not change the model yet,
                  // which keeps the columns of its last build. Only the refresh brings their
                  // number from shown to shown + 1.
                  hidden->SetPosition(shown + 1);
                  Form.ApplyTimeFormats();
                  // The whole list is compared, so this also shows that opening the level list
                  // page made no such call and that the refresh makes just one.
                  EXPECT_EQ(calls, (std::vector<Call>{Call::BuildColumns}));
                  EXPECT_EQ(model.columnCount(), shown + 1);

                  calls.clear();
                  Form.acUserOptionsExecute(0);
                  // The order counts too: the columns are rebuilt before the rows are sorted.
                  EXPECT_EQ(calls, (std::vector<Call>{Call::BuildColumns, Call::SortRows}));

                  // Reading the list again keeps the widths the user gave the columns.
                  calls.clear();
                  // The width is made 37 more than it is, so it cannot be mistaken for the width
                  // the column had before. If reading the list again rebuilt the columns, this
                  // width could be lost.
                  const int width = model.Column(0)->GetWidth() + 37;
                  frame->Grid()->setColumnWidth(0, width);
                  Form.acPlanTypeExecute(2);
                  EXPECT_EQ(calls, (std::vector<Call>{Call::ReloadList}));
                  EXPECT_EQ(model.Column(0)->GetWidth(), width);
                  EXPECT_EQ(frame->LevelList(), levels[0]->GetOwnerList());
                  EXPECT_EQ(model.rowCount(), 6);
              }),
              0);
}

// The "..." button of department I opens the selection window over the customer's I tree: nothing
// chosen at first, a double click on a department with sub-departments keeps it open, one on a leaf
// takes it, Enter takes a parent, Escape changes nothing, F1 names the help topic.
TEST_F(PropertyWindow, DepartmentSelectionTakesALeafByDoubleClickAndAnyNodeByEnter)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  ASSERT_EQ(select(Form, {0}).size(), 1u);
                  TCustomer *customer = Form.GetCurrentCustomer();
                  ASSERT_NE(customer, nullptr);
                  auto *inspectors = static_cast<TDepartment *>(customer->DepartmentList(TDepartmentType::dtDepI)->Add());
                  inspectors->SetUserID(QStringLiteral("I1"));
                  inspectors->SetText(QStringLiteral("Inspectors"));
                  auto *night = static_cast<TDepartment *>(inspectors->GetDepartmentList()->Add());
                  night->SetUserID(QStringLiteral("I2"));
                  night->SetText(QStringLiteral("Night inspectors"));
                  flush();
                  auto *box = control<components::TGridBox>(Form, "gbDepI");
                  auto *name = control<QLineEdit>(Form, "edDepI");
                  // Runs Steps on the window once it is shown, then opens it by its button.
                  const auto pick = [&](const std::function<void(TDepartmentSelectionForm &, QTreeWidget &)> &Steps) {
                      bool ran = false;
                      QTimer::singleShot(0, [&] {
                          // An ASSERT in here leaves just this function and not the test. ran
                          // stays false in that case, and the check after the click reports that
                          // the steps were not carried out.
                          auto *window = qobject_cast<TDepartmentSelectionForm *>(QApplication::activeModalWidget());
                          ASSERT_NE(window, nullptr);
                          ran = true;
                          Steps(*window, *window->treeviewDepartments);
                          // Closes a window that the steps have left open; otherwise the click
                          // would wait for ever and the test with it.
                          if (window->isVisible())
                              window->reject();
                      });
                      control<QToolButton>(Form, "sbDepI")->click();
                      EXPECT_TRUE(ran);
                  };
                  const auto itemAt = [](QTreeWidget &Tree, const QString &Caption) {
                      // Searches the whole tree, sub-departments included, for the full caption,
                      // which is the ID, a comma and the name. It gives nullptr when there is no
                      // such item, so a caller that goes on to use the item has to be sure of it.
                      const QList<QTreeWidgetItem *> found = Tree.findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
                      return found.isEmpty() ? nullptr : found.first();
                  };
                  const auto doubleClick = [](QTreeWidget &Tree, QTreeWidgetItem *Item) {
                      // The place to click is the middle of the item as it is drawn now. An item
                      // under a collapsed parent has no place on screen, so its parents have to be
                      // expanded before this is called.
                      const QPoint at = Tree.visualItemRect(Item).center();
                      QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, at);
                      QTest::mouseDClick(Tree.viewport(), Qt::LeftButton, {}, at);
                  };

                  // Escape: nothing chosen, nothing changed; F1 reaches the help topic.
                  QString topic;
                  pick([&](TDepartmentSelectionForm &Window, QTreeWidget &Tree) {
                      // The hook takes the topic out of the window into a variable that is read
                      // after the window has closed.
                      Window.OnHelp = [&](const QString &Topic) { topic = Topic; };
                      EXPECT_EQ(Window.windowTitle(), QStringLiteral("Department Selection"));
                      // With nothing chosen there is nothing to take, so Select is disabled at
                      // first; in the next run a click on an item enables it.
                      EXPECT_FALSE(Window.BitBtnSelect->isEnabled());
                      EXPECT_FALSE(Window.BitBtnHelp->isVisible());
                      ASSERT_NE(itemAt(Tree, QStringLiteral("I2, Night inspectors")), nullptr);
                      EXPECT_TRUE(itemAt(Tree, QStringLiteral("I1, Inspectors"))->isExpanded());
                      QTest::keyClick(&Tree, Qt::Key_F1);
                      QTest::keyClick(&Tree, Qt::Key_Escape);
                      EXPECT_FALSE(Window.isVisible());
                  });
                  EXPECT_EQ(topic, QStringLiteral("DepartmentSelectionForm"));
                  EXPECT_TRUE(box->text().isEmpty());
                  EXPECT_EQ(Form.ChangeList().Count(), 0);

                  // A double click on the parent keeps the window; one on the leaf takes the leaf.
                  pick([&](TDepartmentSelectionForm &Window, QTreeWidget &Tree) {
                      doubleClick(Tree, itemAt(Tree, QStringLiteral("I1, Inspectors")));
                      EXPECT_TRUE(Window.BitBtnSelect->isEnabled());
                      EXPECT_TRUE(Window.isVisible()) << "a department with sub-departments is no choice by double click";
                      QTreeWidgetItem *leaf = itemAt(Tree, QStringLiteral("I2, Night inspectors"));
                      // By default a double click also collapses or expands a parent in a tree
                      // view. Expanding the tree again makes sure that the leaf is drawn and can
                      // be hit; the item pointer found before stays the same.
                      Tree.expandAll();
                      doubleClick(Tree, leaf);
                      EXPECT_FALSE(Window.isVisible());
                      // The result is read while the steps are still running, when the window is
                      // already closed but still exists. It tells a choice from a cancel, which
                      // closes the window as well.
                      EXPECT_EQ(Window.result(), QDialog::Accepted);
                  });
                  EXPECT_EQ(box->text(), QStringLiteral("I2"));
                  EXPECT_EQ(name->text(), QStringLiteral("Night inspectors"));

                  // Enter takes the parent.
                  pick([&](TDepartmentSelectionForm &Window, QTreeWidget &Tree) {
                      QTreeWidgetItem *parent = itemAt(Tree, QStringLiteral("I1, Inspectors"));
                      // A single click just makes the parent the current item; Enter then takes
                      // it. So a department with sub-departments can be chosen, and the box
                      // changes from I2 to I1 together with the name beside it.
                      QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, Tree.visualItemRect(parent).center());
                      QTest::keyClick(&Tree, Qt::Key_Return);
                      EXPECT_EQ(Window.result(), QDialog::Accepted);
                  });
                  EXPECT_EQ(box->text(), QStringLiteral("I1"));
                  EXPECT_EQ(name->text(), QStringLiteral("Inspectors"));
              }),
              0);
}

} // namespace
} // namespace kv::test
