// The main window's data pages, menus and tree observers on a customer database with a customer,
// a building with two floors and rooms: the frames made and freed as pages change, the personnel
// list, the plan frame's loads, nodes of inserted and deleted levels, the navigation buttons, the
// room-text layout menus, the bar switches in the form's key and the small commands.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace kv::test {
namespace {

// The planning door, counting the loads of its plan frame.
struct TCountingPlanning : IWorkPlanning {
    // Both vectors keep one entry per call in call order, so comparing them with a one-element
    // vector checks the customer and also that no second call came.
    std::vector<TCustomer *> Loads, ProgramKeys;
    // The plan notifications the frame's own observer handler received.
    int Heard = 0;
    // The frame is still made by the base door, and only its observer handler is replaced
    // afterwards. A test that invokes the frame's handler therefore reaches the counter here and
    // not what the base installed.
    TFrameStdList *CreatePlanListFrame(QWidget *Parent) override
    {
        TFrameStdList *frame = IWorkPlanning::CreatePlanListFrame(Parent);
        // The handler captures this door, so the door has to live as long as the handler can be
        // called. The form owns the door through its Doors().
        frame->obGen->OnUpdate = [this](QObject *, TObject *, QObject *, TUpdateType) { ++Heard; };
        return frame;
    }
    // Loading is recorded but not done: the frame gets no plans, and the tests judge loads by the
    // calls alone.
    void LoadWorkPlans(TFrameStdList &, TCustomer *Customer) override { Loads.push_back(Customer); }
    void ShowProgramKeys(QWidget *, TCustomer *Customer) override { ProgramKeys.push_back(Customer); }
};

// The master-data door, recording the level type its chooser is prepared for.
struct TRecordingMasterData : IMasterDataEditors {
    std::vector<TLevelType> Chooser;
    // Returning false leaves the chosen object, passed by reference, as it was. The caller goes on
    // as if nothing had been picked, and the recorded type is all that a test reads.
    bool ChooseBasisModel(TLevelType Type, TBasisSet *, TBaseObject *, TBaseObject *&) override
    {
        Chooser.push_back(Type);
        return false;
    }
};

// The levels that the tests address directly. Room R1 is stored under Floor1 too but is not handed
// out, so a test that needs a room at hand adds its own.
struct TFixtureLevels {
    TLevel *Customer, *Building, *Floor1, *Floor2;
};

// The text is derived from the ID, "CU" giving "CU text", so the two never coincide and a check on
// the text cannot pass by showing the ID. The level exists in its list from here on, but it is
// written only by a later storeAll().
TLevel *addLevel(TLevelList *List, TLevelType Type, const QString &ID)
{
    TLevel *l = List->Add(Type);
    l->SetUserID(ID);
    l->SetText(ID + QStringLiteral(" text"));
    return l;
}

// Call it after adding or changing objects and before the form rebuilds, reloads or is notified.
// The tests keep to that order throughout.
void storeAll() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }

// Builds CU > BU > (F1 > R1, F2) and returns pointers into those lists. F2 is left without rooms,
// which lets the observer test insert the first room under a floor that has no children.
TFixtureLevels makeLevels(TMainForm &Form)
{
    TLevel *cu = addLevel(Form.PD().GetLevelList(), TLevelType::ltCustomer, QStringLiteral("CU"));
    TLevel *bu = addLevel(cu->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BU"));
    TLevel *f1 = addLevel(bu->GetLevelList(), TLevelType::ltFloor, QStringLiteral("F1"));
    TLevel *f2 = addLevel(bu->GetLevelList(), TLevelType::ltFloor, QStringLiteral("F2"));
    addLevel(f1->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R1"));
    storeAll();
    // The rebuild comes after the store, so the tree is filled when the four levels and the room
    // have already been written.
    Form.RebuildLevelTree();
    return {cu, bu, f1, f2};
}

// A null level means the root, where no customer is focused. Tests use that to reach the form's
// state without a customer.
void focus(TMainForm &Form, TLevel *Level)
{
    if (Level)
        Form.SelectLevelNode(Level);
    else
        Form.SelectNode(Form.TreeModel()->Root());
}

using DataPages = TProgramFixture;

// The whole scenario runs inside the callback given to start(), and start() itself has to return
// 0. An ASSERT that fails in the callback leaves the callback only. The steps build on each other:
// the page and the focus left by one block are the starting point of the next.
TEST_F(DataPages, KeyFigurePlanAndEconomyPagesMakeTheirFramesForTheFocusedCustomer)
{
    // Message boxes that a step may raise are answered with OK, so none of them waits for a user.
    prompt.DefaultResult = TModalResult::mrOk;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const TFixtureLevels levels = makeLevels(Form);
                  auto planning = std::make_unique<TCountingPlanning>();
                  // The reference is taken before ownership moves to the form. Moving a unique_ptr
                  // does not move the object, so the reference holds until the door is replaced or
                  // destroyed.
                  TCountingPlanning &plans = *planning;
                  Form.Doors().WorkPlanning = std::move(planning);
                  auto master = std::make_unique<TRecordingMasterData>();
                  // Same pattern as for the planning door: keep a reference, then hand over the
                  // object.
                  TRecordingMasterData &chooser = *master;
                  Form.Doors().MasterData = std::move(master);
                  auto *basisModels = Form.findChild<QTabWidget *>(QStringLiteral("PageControl_BasisModels"));

                  // "Basis Models" and "Room Groups": one frame at a time, a new one at each switch.
                  focus(Form, nullptr);
                  Form.ShowModelPage(QStringLiteral("tsBasisModels"));
                  // ShowModelPage() names an inner page, yet the outer data page must have
                  // switched along with it.
                  EXPECT_EQ(Form.PageControl_Data()->currentWidget(), Form.Page(QStringLiteral("TabSheet_KeyFigures")));
                  // A QPointer turns null when its object is destroyed. The later checks thus tell
                  // a freed frame from one that is merely hidden, and a deletion still pending in
                  // the event loop would fail them.
                  QPointer<TFrameStdList> models = Form.BasisModelFrame();
                  ASSERT_TRUE(models);
                  EXPECT_EQ(models->objectName(), QStringLiteral("TFrameBasisModels"));
                  EXPECT_EQ(models->property("Title").toString(), QStringLiteral("Basis Models"));
                  EXPECT_EQ(models->property("SubTitle").toString(), QString()) << "no customer, no subtitle";
                  // Here the tab is switched directly, further down by the menu command. Both ways
                  // have to free the old frame and make the new one.
                  basisModels->setCurrentWidget(Form.Page(QStringLiteral("tsRoomGroups")));
                  EXPECT_FALSE(models) << "the basis-model frame is freed";
                  QPointer<TFrameStdList> groups = Form.BasisModelFrame();
                  ASSERT_TRUE(groups);
                  EXPECT_EQ(groups->objectName(), QStringLiteral("TFrameRoomGrpList"));
                  // The new frame must sit in its own page, as a frame left under the previous
                  // page would not be seen.
                  EXPECT_EQ(groups->parentWidget(), Form.Page(QStringLiteral("tsRoomGroups")));
                  // Going back by the menu makes a new basis-model frame, since the first one was
                  // destroyed at the previous switch.
                  Form.MenuAction(QStringLiteral("miBasisModels"))->trigger();
                  EXPECT_FALSE(groups);
                  ASSERT_TRUE(Form.BasisModelFrame());
                  EXPECT_EQ(Form.BasisModelFrame()->objectName(), QStringLiteral("TFrameBasisModels"));
                  // The focused customer's text becomes the subtitle.
                  focus(Form, levels.Customer);
                  // The frame is fetched again from the form, so the check holds whether the focus
                  // change updates the frame or replaces it.
                  EXPECT_EQ(Form.BasisModelFrame()->property("SubTitle").toString(), levels.Customer->GetText());

                  // The chooser is prepared for the level being added, else for the selected level.
                  Form.SetNewLevelType(TLevelType::ltRoom);
                  // A bare line edit that is never shown serves as the double-clicked box.
                  QLineEdit box;
                  // The new-level type is already ltRoom, but the edit state is not yet 1. The
                  // selected level decides, and the first entry is ltCustomer.
                  Form.cbBasisModelDblClick(&box);
                  // State 1 makes the form count as adding a level, so the same click now yields
                  // ltRoom. State 0 afterwards ends the adding before the next steps change pages.
                  Form.SetEditState(1);
                  Form.cbBasisModelDblClick(&box);
                  Form.SetEditState(0);
                  EXPECT_EQ(chooser.Chooser, (std::vector<TLevelType>{TLevelType::ltCustomer, TLevelType::ltRoom}));

                  // The floor time table: the object-set page with its time table and the floor down.
                  Form.MenuAction(QStringLiteral("acFloTimeTable"))->trigger();
                  // Leaving the basis-model page by this command frees that frame, while the
                  // object-set frame is made for the page now shown.
                  EXPECT_EQ(Form.BasisModelFrame(), nullptr);
                  ASSERT_NE(Form.ObjectSetFrame(), nullptr);
                  EXPECT_EQ(Form.PageControl_KeyFigures()->currentWidget(), Form.Page(QStringLiteral("TabSheet_Objects")));
                  EXPECT_EQ(Form.ObjectSetFrame()->findChild<QTabWidget *>(QStringLiteral("pcObjects"))->currentIndex(), 4);
                  EXPECT_TRUE(Form.ObjectSetFrame()->findChild<QAbstractButton *>(QStringLiteral("btnFloor"))->isChecked());
                  // Floor and wall exclude each other, so each command is checked on both buttons
                  // and not just on the one it presses.
                  EXPECT_FALSE(Form.ObjectSetFrame()->findChild<QAbstractButton *>(QStringLiteral("btnWall"))->isChecked());
                  // The object-set frame already exists here. The command has to move it from tab
                  // 4 back to tab 0 and swap the pressed button.
                  Form.MenuAction(QStringLiteral("acWalObjects"))->trigger();
                  EXPECT_EQ(Form.ObjectSetFrame()->findChild<QTabWidget *>(QStringLiteral("pcObjects"))->currentIndex(), 0);
                  EXPECT_TRUE(Form.ObjectSetFrame()->findChild<QAbstractButton *>(QStringLiteral("btnWall"))->isChecked());
                  EXPECT_FALSE(Form.ObjectSetFrame()->findChild<QAbstractButton *>(QStringLiteral("btnFloor"))->isChecked());
                  // Index 0 is another key-figure page, so the objects page is hidden and its
                  // frame must go.
                  Form.PageControl_KeyFigures()->setCurrentIndex(0);
                  EXPECT_EQ(Form.ObjectSetFrame(), nullptr);

                  // "Economy": the customer's sheets, at the root the master system sheets; freed on hide.
                  Form.MenuAction(QStringLiteral("acSheets"))->trigger();
                  ASSERT_NE(Form.SheetsFrame(), nullptr);
                  // The lists are compared by address after both sides are cast to TBaseList, so
                  // the frame must hold the customer's own list and not a copy with equal content.
                  EXPECT_EQ(Form.SheetsFrame()->GetList(), static_cast<TBaseList *>(static_cast<TCustomer *>(levels.Customer)->GetSheetList()));
                  // The focus change happens while the page stays open, so the frame has to follow
                  // it and change its list.
                  focus(Form, nullptr);
                  EXPECT_EQ(Form.SheetsFrame()->GetList(), static_cast<TBaseList *>(Form.PD().GetMasterSystemSheetList()));
                  // isVisibleTo() asks whether the button would show if the frame did, which makes
                  // the check independent of the window's own state.
                  EXPECT_TRUE(Form.SheetsFrame()->findChild<QWidget *>(QStringLiteral("Button1"))->isVisibleTo(Form.SheetsFrame()));

                  // "Plans": the plan frame exists while the page shows and loads a customer once.
                  focus(Form, levels.Customer);
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("tsPlans")));
                  // Changing the outer page is enough to free the sheets frame. The plan frame
                  // takes over on the new page.
                  EXPECT_EQ(Form.SheetsFrame(), nullptr);
                  ASSERT_NE(Form.PlanListFrame(), nullptr);
                  // The building belongs to the same customer, so neither going there nor coming
                  // back may cause a second load. With a repeated load the vector would hold the
                  // customer twice.
                  focus(Form, levels.Building);
                  focus(Form, levels.Customer);
                  EXPECT_EQ(plans.Loads, std::vector<TCustomer *>{static_cast<TCustomer *>(levels.Customer)});
                  // It hears of plans only while "Work Plans" shows.
                  auto *plansPages = Form.findChild<QTabWidget *>(QStringLiteral("PageControl_Plans"));
                  // Calls whatever handler the frame's observer has at that moment, looked up anew
                  // each time, because the form may exchange it when pages change. The frame must
                  // exist, as the pointer is used unchecked.
                  const auto notify = [&] { Form.PlanListFrame()->obGen->OnUpdate(nullptr, nullptr, nullptr, TUpdateType::utInsert); };
                  notify();
                  EXPECT_EQ(plans.Heard, 1);
                  // An inner page change keeps the plan frame alive, unlike leaving "Plans"
                  // altogether. What changes is only whether its handler reaches the door.
                  plansPages->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Personnel")));
                  ASSERT_NE(Form.PlanListFrame(), nullptr);
                  notify();
                  EXPECT_EQ(plans.Heard, 1) << "not on \"Personnel\"";
                  // Coming back restores the handler. The count goes 1, 1, 2 over the three
                  // notifications.
                  plansPages->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_WorkPlans")));
                  notify();
                  EXPECT_EQ(plans.Heard, 2);
                  // Leaving the data page for "Properties" destroys the plan frame, so notify must
                  // not be called after this line.
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
                  EXPECT_EQ(Form.PlanListFrame(), nullptr);
                  // "Distribution Key ..." hands the planning door the current customer.
                  Form.MenuAction(QStringLiteral("acProgramKey"))->trigger();
                  // The command works with the plan page closed, as it takes the customer from the
                  // focus and not from a plan frame.
                  EXPECT_EQ(plans.ProgramKeys, std::vector<TCustomer *>{static_cast<TCustomer *>(levels.Customer)});

                  // A customer's person hides the global one of the same initials.
                  const auto person = [](TBaseList *List, const char *Inits, const char *Text) {
                      // The list's Add() returns its general item type, so the cast relies on the
                      // caller passing a personnel list.
                      auto *p = static_cast<TPersonnel *>(List->Add());
                      p->SetInits(QString::fromLatin1(Inits));
                      p->SetText(QString::fromLatin1(Text));
                      return p;
                  };
                  // "AB" exists twice, globally and at the customer, while "CD" is global only.
                  // That covers one hidden and one remaining global person.
                  person(Form.PD().GetPersonnelList(), "AB", "Global AB");
                  person(Form.PD().GetPersonnelList(), "CD", "Global CD");
                  TPersonnel *own = person(static_cast<TCustomer *>(levels.Customer)->GetPersonnelList(), "AB", "Customer AB");
                  storeAll();
                  // The personnel page is not the current one here, so the reload is asked for
                  // directly and fills the list without being shown.
                  Form.ReloadPersonnelPage();
                  QStringList shown;
                  for (int i = 0; i < Form.PersonnelList()->topLevelItemCount(); ++i) {
                      const QTreeWidgetItem *item = Form.PersonnelList()->topLevelItem(i);
                      // Each row becomes "initials=text/role data", for example "AB=Customer
                      // AB/0", so one string comparison covers both columns and the stored number.
                      shown << item->text(0) + QLatin1Char('=') + item->text(1) + QLatin1Char('/') + item->data(0, Qt::UserRole).toString();
                  }
                  // Sorting takes the row order out of the comparison, which is about the rows
                  // present and not their sequence.
                  shown.sort();
                  // "Global AB" must be missing. The stored number is 0 on the customer's own
                  // person and 2 on the global one.
                  EXPECT_EQ(shown, (QStringList{QStringLiteral("AB=Customer AB/0"), QStringLiteral("CD=Global CD/2")}));
                  // The row can also be found from the person object, which is a separate way to
                  // the same item.
                  EXPECT_NE(Form.FindPersonnelItem(own), nullptr);
                  // Pictures of the two pages, to look at.
                  Form.resize(1000, 650);
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("tsPlans")));
                  Form.findChild<QTabWidget *>(QStringLiteral("PageControl_Plans"))->setCurrentIndex(1);
                  // The wait lets pending layout and paint events run, as the grab would otherwise
                  // show the page before it has settled.
                  QTest::qWait(50);
                  // The picture goes to the working directory, and save() returns false when it
                  // cannot be written, so the test needs a writable directory.
                  EXPECT_TRUE(Form.grab().save(QDir::current().filePath(QStringLiteral("MainWindowPersonnel.png"))));
                  Form.ShowModelPage(QStringLiteral("tsBasisModels"));
                  QTest::qWait(50);
                  EXPECT_TRUE(Form.grab().save(QDir::current().filePath(QStringLiteral("MainWindowKeyFigures.png"))));

                  // Busy reasons stop at 15.
                  const bool before = Form.IsBusy(15);
                  // Reason 16 is one past the limit. Setting and clearing it must leave no trace,
                  // neither on 16 itself nor on its neighbour 15, whose value was read beforehand
                  // because it may be set or not.
                  Form.SetBusyFlag(16);
                  Form.ClearBusyFlag(16);
                  EXPECT_FALSE(Form.IsBusy(16));
                  EXPECT_EQ(Form.IsBusy(15), before);
              }),
              0);
}

// The levels come from makeLevels(), and changes are announced by hand through the collector that
// the form's observers listen to. Later blocks rely on nodes and rooms made by earlier ones: R3,
// for example, is inserted in the second block and deleted in the fourth.
TEST_F(DataPages, TreeObserversNavigationLayoutsAndBars)
{
    prompt.DefaultResult = TModalResult::mrOk;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  const TFixtureLevels levels = makeLevels(Form);
                  TLevelTreeModel &model = *Form.TreeModel();
                  // Existing() is asked for the collector already in use. A null result would make
                  // the notifications below impossible, hence the ASSERT that follows.
                  ICollector *collector = TCollectorFactory::Existing();
                  ASSERT_NE(collector, nullptr);

                  // A room inserted under a floor whose children were never loaded gets its node when
                  // the floor's children are loaded.
                  Form.MainTree()->expand(model.IndexOf(Form.FindTreeNode(levels.Customer)));
                  // Expanding the customer has already given the floors their nodes, though the
                  // building is still collapsed. The floors' own children are not loaded at this
                  // point, which is the state this block needs.
                  ASSERT_NE(Form.FindTreeNode(levels.Floor2), nullptr);
                  TLevel *r2 = addLevel(levels.Floor2->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R2"));
                  // The room is stored before it is announced, so that a later load of the floor's
                  // children finds it.
                  storeAll();
                  collector->NotifyObservers(r2, TUpdateType::utInsert);
                  // The notification must not make a node under an unloaded floor. The room would
                  // otherwise risk appearing twice once the children are loaded.
                  EXPECT_EQ(Form.FindTreeNode(r2), nullptr);
                  Form.MainTree()->expand(model.IndexOf(Form.FindTreeNode(levels.Building)));
                  // The building is expanded before the floor, going down the path one level at a
                  // time.
                  Form.MainTree()->expand(model.IndexOf(Form.FindTreeNode(levels.Floor2)));
                  ASSERT_NE(Form.FindTreeNode(r2), nullptr);
                  EXPECT_EQ(Form.FindTreeNode(r2)->Parent, Form.FindTreeNode(levels.Floor2));
                  // Under a loaded floor the node comes at once, and only once.
                  TLevel *r3 = addLevel(levels.Floor2->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R3"));
                  storeAll();
                  collector->NotifyObservers(r3, TUpdateType::utInsert);
                  // The second, identical notification checks that a node already present is
                  // recognised.
                  collector->NotifyObservers(r3, TUpdateType::utInsert);
                  ASSERT_NE(Form.FindTreeNode(r3), nullptr);
                  // The two children are R2 and R3. A duplicate node for R3 would make it three.
                  EXPECT_EQ(Form.FindTreeNode(levels.Floor2)->Children.size(), 2u);

                  // Shift+"Next level" goes back down to the node last visited at that depth.
                  focus(Form, levels.Floor2);
                  Form.Navigate(TMainForm::TNavigation::Parent);
                  EXPECT_EQ(Form.GetCurrentLevel(), levels.Building);
                  // The flag true asks for the remembered node. Floor1 is the first child, so
                  // landing on Floor2 proves that the memory was used.
                  Form.Navigate(TMainForm::TNavigation::ChildOrRemembered, true);
                  EXPECT_EQ(Form.GetCurrentLevel(), levels.Floor2);
                  Form.Navigate(TMainForm::TNavigation::Parent);
                  // With false the first child is taken although Floor2 is still the one last
                  // visited.
                  Form.Navigate(TMainForm::TNavigation::ChildOrRemembered, false);
                  EXPECT_EQ(Form.GetCurrentLevel(), levels.Floor1);
                  Form.Navigate(TMainForm::TNavigation::NextGroup);
                  EXPECT_EQ(Form.GetCurrentLevel(), levels.Floor2);
                  Form.Navigate(TMainForm::TNavigation::NextGroup);
                  EXPECT_EQ(Form.GetCurrentLevel(), levels.Floor2) << "no next sibling, no move";
                  // A deleted level's node goes, and no remembered node outlives it.
                  focus(Form, r3);
                  // The depth is read while the node still exists, as it cannot be asked for after
                  // the deletion.
                  const int depth = TLevelTreeModel::Depth(Form.FindTreeNode(r3));
                  // Visiting R3 made it the remembered node at its depth. The focus then moves up
                  // to Floor2, so the deleted node is remembered but not current.
                  focus(Form, levels.Floor2);
                  collector->NotifyObservers(r3, TUpdateType::utDelete);
                  EXPECT_EQ(Form.FindTreeNode(r3), nullptr);
                  // A remembered node that survived here would be a dangling pointer for the next
                  // shifted "Next level".
                  EXPECT_EQ(Form.GetRememberedNode(depth), nullptr);
                  // With nothing remembered at that depth the command does not move, even though
                  // R2 is still a child of Floor2. It does not fall back to the first child.
                  Form.Navigate(TMainForm::TNavigation::ChildOrRemembered, true);
                  EXPECT_EQ(Form.GetCurrentLevel(), levels.Floor2);

                  // Pasting: up to building groups at the top; below a level only deeper types.
                  TProxyBase *mapper = TPDList::GetInstance()->GetProxy(TLevel::StaticClassInfo());
                  ASSERT_NE(mapper, nullptr);
                  // Exports a level to the text form that CanPasteLevel() takes. The cast requires
                  // the mapper for levels to be a TProxyObject.
                  const auto line = [mapper](TLevel *Level) { return static_cast<TProxyObject *>(mapper)->ExportObject(Level); };
                  // A null target stands for the top of the tree. A customer may go there and a
                  // building may not.
                  EXPECT_TRUE(Form.CanPasteLevel(nullptr, mapper, line(levels.Customer)));
                  EXPECT_FALSE(Form.CanPasteLevel(nullptr, mapper, line(levels.Building)));
                  // Target and pasted level are both rooms, and equal types are refused. The same
                  // goes for floor under floor below, while a room under a floor passes.
                  EXPECT_FALSE(Form.CanPasteLevel(r2, mapper, line(r2)));
                  EXPECT_TRUE(Form.CanPasteLevel(levels.Floor1, mapper, line(r2)));
                  EXPECT_FALSE(Form.CanPasteLevel(levels.Floor1, mapper, line(levels.Floor2)));
                  EXPECT_TRUE(Form.CanPasteLevel(nullptr, mapper, QString())) << "no level type counts as 0";

                  // "&Data Properties" on the root shows nothing.
                  focus(Form, nullptr);
                  // Earlier steps may have shown boxes, so the count before the command is
                  // compared with the count after it.
                  const auto boxesBefore = prompt.Shown.size();
                  Form.MenuAction(QStringLiteral("miDataProperties"))->trigger();
                  EXPECT_EQ(prompt.Shown.size(), boxesBefore);
                  EXPECT_TRUE(Form.DataPropertiesText().isEmpty());

                  // Room-text layouts: one item per set in both menus; a deleted set leaves both.
                  TDefaultRoomTextsList *sets = Form.PD().GetDefaultRoomTextsList();
                  ASSERT_NE(sets, nullptr);
                  // "B layout" is added first and "A layout" second, so finding A ahead of B in
                  // the menu shows that the order is not simply that of insertion.
                  auto *first = static_cast<TDefaultRoomTexts *>(sets->Add());
                  first->SetUserID(QStringLiteral("B layout"));
                  first->SetText(QStringLiteral("B layout"));
                  auto *second = static_cast<TDefaultRoomTexts *>(sets->Add());
                  second->SetUserID(QStringLiteral("A layout"));
                  second->SetText(QStringLiteral("A layout"));
                  // The sets are stored before the menus are built from them.
                  storeAll();
                  Form.BuildRoomTextLayoutMenus();
                  // Lists a menu's captions and marks disabled items in the text. contains()
                  // compares whole strings, so finding "A layout" also proves the item enabled,
                  // and "A layout (disabled)" proves the opposite.
                  const auto captions = [&Form](int Which) {
                      QStringList all;
                      for (QAction *a : Form.LayoutMenu(Which)->actions())
                          all << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
                      return all;
                  };
                  const QStringList existing = captions(0);
                  EXPECT_TRUE(existing.contains(QStringLiteral("A layout")));
                  EXPECT_LT(existing.indexOf(QStringLiteral("A layout")), existing.indexOf(QStringLiteral("B layout")));
                  // The position found in menu 0 is used in menu 1, which works only as long as
                  // both menus hold the same items in the same order.
                  Form.ChooseRoomTextLayout(Form.LayoutMenu(1)->actions().at(existing.indexOf(QStringLiteral("B layout"))));
                  // The item leads back to the set object itself, and "B layout" belongs to the
                  // first one added.
                  EXPECT_EQ(Form.GetSelectedRoomTextLayout(), first);
                  // The set is announced as deleted while it is the selected layout, and the menus
                  // must drop it without being rebuilt here.
                  collector->NotifyObservers(first, TUpdateType::utDelete);
                  for (int which : {0, 1}) {
                      EXPECT_FALSE(captions(which).contains(QStringLiteral("B layout"))) << which;
                      EXPECT_TRUE(captions(which).contains(QStringLiteral("A layout"))) << which;
                  }
                  // Without the drawing's read/write right the items are disabled.
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  access->GetCADDrawing()->SetReadWrite(10);
                  access->GetCADDrawing()->SetNoAccess(1);
                  // The menus are built again after the rights change, and it is the state of
                  // these new items that is read.
                  Form.BuildRoomTextLayoutMenus();
                  EXPECT_TRUE(captions(0).contains(QStringLiteral("A layout (disabled)")));
                  EXPECT_TRUE(captions(1).contains(QStringLiteral("A layout (disabled)")));

                  // Bars: the design without values in the form's key, the stored states with them.
                  QAction *toolBar = Form.MenuAction(QStringLiteral("acShowToolbar"));
                  QAction *bigButtons = Form.MenuAction(QStringLiteral("acShowText"));
                  // These are the states before any settings are read, and they serve as the
                  // design values for the checks below.
                  EXPECT_TRUE(toolBar->isChecked());
                  EXPECT_FALSE(bigButtons->isChecked());
                  {
                      TRegistry reg;
                      // The second argument true creates the key if needed. It is a key of its own
                      // below the settings root, so the form's usual values are not mixed in.
                      ASSERT_TRUE(reg.OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\BarCase"), true));
                      reg.WriteInteger(QStringLiteral("WindowState"), 0);
                      // The form's present size and position are written, so reading the settings
                      // back does not move or resize the window.
                      reg.WriteInteger(QStringLiteral("Width"), Form.width());
                      reg.WriteInteger(QStringLiteral("Height"), Form.height());
                      reg.WriteInteger(QStringLiteral("Left"), Form.x());
                      reg.WriteInteger(QStringLiteral("Top"), Form.y());
                      reg.WriteBool(QStringLiteral("ShowTitle"), false);
                      // The first read finds a key without bar values. Missing values must leave
                      // the design state and must not count as false.
                      Form.ReadFormSettings(reg);
                      EXPECT_TRUE(toolBar->isChecked()) << "no values, the design";
                      // Both values are the opposite of the design, so a read that ignored either
                      // of them would be noticed.
                      reg.WriteBool(QStringLiteral("ToolBar"), false);
                      reg.WriteBool(QStringLiteral("BigButtons"), true);
                      Form.ReadFormSettings(reg);
                  }
                  EXPECT_FALSE(toolBar->isChecked());
                  // isHidden() reports that the bar itself was hidden, whatever the state of its
                  // window. The check covers the bar in addition to its menu item.
                  EXPECT_TRUE(Form.findChild<QToolBar *>(QStringLiteral("ToolBarMain"))->isHidden());
                  EXPECT_TRUE(bigButtons->isChecked());
                  // No StatusBar value was written, so that bar keeps its design state even though
                  // the other two were present.
                  EXPECT_TRUE(Form.MenuAction(QStringLiteral("acShowStatusBar"))->isChecked());
                  // The trigger turns the toolbar from off to on, so the value written next
                  // differs from the false still in the key.
                  toolBar->trigger();
                  {
                      TRegistry reg;
                      // With false the key is not created, so this opens the one from the block
                      // above, whose registry object has already ended with its scope.
                      ASSERT_TRUE(reg.OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\BarCase"), false));
                      Form.WriteFormSettings(reg);
                      EXPECT_TRUE(reg.ReadBool(QStringLiteral("ToolBar")));
                      EXPECT_TRUE(reg.ReadBool(QStringLiteral("BigButtons")));
                      // This value was never in the key before, so it can only come from
                      // WriteFormSettings().
                      EXPECT_TRUE(reg.ReadBool(QStringLiteral("StatusBar")));
                  }
                  // Only the beginning is compared, because the amount that follows changes from
                  // run to run.
                  EXPECT_TRUE(TMainForm::HeapStatusText().startsWith(QStringLiteral("Allocated: ")));
              }),
              0);
}

} // namespace
} // namespace kv::test
