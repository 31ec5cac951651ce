// The departments page and the personnel and team pages over the calculable customer on SQLite,
// with the editors' door scripted: where New and New Sub add, the AutoCreate and Page Down /
// Page Up chains, moves by drop (never under the moved department itself), the summed displays,
// the reading user's captions, and the team rows.
#include "app/properties/tests/PagesFixture.h"

#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/properties/DepartmentsPage.h"
#include "app/properties/PageTabPopup.h"
#include "app/properties/StaffPages.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/DepartmentTree.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/users/UserSettingsParts.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "domain/planning/TimeCosts.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QMenu>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Tests the departments, personnel and team pages, the tab popup and the basis set box inside the
// running main window, with the edit dialogs replaced by scripted ones. The DepartmentsPage
// fixture puts a script and a spy behind two of the form's doors and builds a tree of five
// departments. Its tests queue answers, call the page, and compare the recorded calls, the domain
// lists and the tree nodes. flush() runs the proxy list's update between a change and the checks
// that depend on it. The later suites are plain aliases of TPagesFixture under names of their own.
void flush() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }

// The editors as the pages call them: each call takes the next answer (OK or not, and how it was
// confirmed); a new department gets the ID "N" and the call's number. No answer left: Cancel.
class TScriptedEditors : public IWorkPlanning {
public:
    // The defaults make {} a plain OK. {false} is a cancel, and {true, TEditNavigation::enNext} an
    // OK given with Page Down.
    struct TAnswer {
        bool Ok = true;
        TEditNavigation Navigation = TEditNavigation::enNone;
    };
    // What the page passed in. A null Edited means a new record was asked for; for staff calls
    // AddTo stays null and AsChild false.
    struct TCall {
        TBaseObject *Edited = nullptr;
        TDepartmentList *AddTo = nullptr;
        bool AsChild = false;
    };
    std::vector<TAnswer> Answers;
    std::vector<TCall> Calls;

    // The call is noted before it is answered, so a cancelled call counts too. An OK without a
    // Department adds the record to AddTo, as the dialog would, and AddTo must then not be null.
    // The ID uses the number of calls so far with this one included: N1 for the first after Calls
    // was cleared.
    bool EditDepartment(QWidget *, TCustomer *, TDepartmentType, TDepartmentList *AddTo, TDepartment *Department, bool AsChild,
                        bool &Recalc, TEditNavigation &Navigation) override
    {
        Recalc = false;
        Calls.push_back({Department, AddTo, AsChild});
        if (!answer(Navigation))
            return false;
        if (!Department) {
            auto *added = static_cast<TDepartment *>(AddTo->Add());
            added->SetUserID(QStringLiteral("N%1").arg(Calls.size()));
        }
        return true;
    }
    // Shares the queue of answers with the departments but creates no record. An OK for a null
    // Record thus leaves the lists as they were.
    bool EditStaff(QWidget *, TCustomer *, TBaseObject *Record, bool, TEditNavigation &Navigation) override
    {
        Calls.push_back({Record, nullptr, false});
        return answer(Navigation);
    }

private:
    // The caller has already noted its call, so Calls.size() - 1 is the index of the answer: the
    // second call takes Answers[1]. Clearing Calls alone would start again at the first answer,
    // which is why the tests set both. Running out of answers counts as a cancel, so a page that
    // keeps reopening its editor comes to an end instead of looping.
    bool answer(TEditNavigation &Navigation)
    {
        // Reset before the answer is looked up, so that a cancel reports no navigation, whatever
        // the caller's variable held from the round before.
        Navigation = TEditNavigation::enNone;
        if (Calls.size() > Answers.size() || !Answers[Calls.size() - 1].Ok)
            return false;
        Navigation = Answers[Calls.size() - 1].Navigation;
        return true;
    }
};

// Takes the place of the time details window: it counts the calls and keeps the arguments of the
// last one for comparison. Typed is true only if both typed flags were passed as true.
class TDetailsSpy : public IRecalcViews {
public:
    void ShowTimeDetails(QWidget *, TTimeCostList *Own, TTimeCostList *Total, TPlanType Plan, bool ShowTotal, bool OwnTyped,
                         bool TotalTyped) override
    {
        ++Opened;
        this->Own = Own;
        this->Total = Total;
        this->Plan = Plan;
        this->ShowTotal = ShowTotal;
        Typed = OwnTyped && TotalTyped;
    }
    int Opened = 0;
    TTimeCostList *Own = nullptr, *Total = nullptr;
    TPlanType Plan = TPlanType::ptNoPlanType;
    bool ShowTotal = false, Typed = false;
};

class DepartmentsPage : public TPagesFixture {
protected:
    void SetUp() override
    {
        TPagesFixture::SetUp();
        // Assigned here but run later, with the form. The doors take ownership of both objects;
        // editors and details are plain pointers to them and last no longer than the doors do.
        installDoors = [this](TMainForm &Form) {
            InstallPropertyPages(Form);
            auto scripted = std::make_unique<TScriptedEditors>();
            editors = scripted.get();
            Form.Doors().WorkPlanning = std::move(scripted);
            auto spy = std::make_unique<TDetailsSpy>();
            details = spy.get();
            Form.Doors().RecalcViews = std::move(spy);
        };
    }
    // The customer's grouping A: D1 (with D11 and D12 under it), D2, D3; the tree shown.
    void build(TMainForm &Form)
    {
        buildCustomer(Form);
        showTree();
        // A room is selected first because that makes its customer the current one, which the next
        // line reads.
        select(room(0));
        cu = Form.GetCurrentCustomer();
        // On failure this leaves build() early with the departments still null, while the test
        // that called it goes on.
        ASSERT_NE(cu, nullptr);
        TDepartmentList *top = cu->DepartmentList(TDepartmentType::dtDepA);
        const auto add = [](TDepartmentList *List, const char *ID) {
            auto *d = static_cast<TDepartment *>(List->Add());
            d->SetUserID(QLatin1String(ID));
            d->SetText(QStringLiteral("Dep ") + QLatin1String(ID));
            return d;
        };
        d1 = add(top, "D1");
        d11 = add(d1->GetDepartmentList(), "D11");
        d12 = add(d1->GetDepartmentList(), "D12");
        d2 = add(top, "D2");
        d3 = add(top, "D3");
        flush();
        // Filled after the flush, when the five departments exist. node() finds nothing for a
        // department without a node, and selectOnly() uses its result unchecked.
        page().FillTree();
    }
    TDepartmentsPage &page() const { return pages().DepartmentsPage(); }
    QTreeWidgetItem *node(TDepartment *D) const { return form->DepartmentTree().NodeOf(D); }
    // Replaces the selection. Each item becomes current with the Select flag, which adds to the
    // selection instead of starting a new one, so several departments can be chosen and the last
    // is the current one. An empty list clears the selection but does not move the current item.
    void selectOnly(std::initializer_list<TDepartment *> Departments)
    {
        page().Tree().clearSelection();
        for (TDepartment *d : Departments) {
            page().Tree().setCurrentItem(node(d), 0, QItemSelectionModel::Select);
            node(d)->setSelected(true);
        }
    }
    void setAutoCreate(bool On) { TUserList::GetActiveUser()->GetSettings()->SetAutoCreate(On); }
    // Compares the whole text of the action and returns null if the menu has no such item.
    QAction *popupItem(const char *Text) const
    {
        for (QAction *a : DMNewMain()->pmDepartments()->actions())
            if (a->text() == QLatin1String(Text))
                return a;
        return nullptr;
    }
    // The access levels: level data and work planning read-only for the active user (level 9).
    void readOnly()
    {
        auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
        ASSERT_NE(access, nullptr);
        // Writing now needs level 10 and access ends at level 1. The user's level 9 lies between
        // them: enough to see the data, not enough to change it.
        for (TAccess *area : {access->GetLevelData(), access->GetWorkPlanning()}) {
            area->SetReadWrite(10);
            area->SetNoAccess(1);
        }
        form->ApplyAccessRights();
    }

    TScriptedEditors *editors = nullptr;
    TDetailsSpy *details = nullptr;
    TCustomer *cu = nullptr;
    TDepartment *d1 = nullptr, *d11 = nullptr, *d12 = nullptr, *d2 = nullptr, *d3 = nullptr;
};

TEST_F(DepartmentsPage, NewAddsBesideTheSelectionNewSubUnderItAndAutoCreateRepeatsUntilCancelled)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  ASSERT_EQ(page().Tree().topLevelItemCount(), 3);
                  EXPECT_EQ(node(d11)->parent(), node(d1));
                  TDepartmentList *top = cu->DepartmentList(TDepartmentType::dtDepA);
                  struct TCase {
                      const char *Name;
                      TDepartment *Selected;
                      bool Sub;
                      TDepartmentList *Expected;
                  };
                  // The list that receives the new department depends on the button and the
                  // selection together. New beside D11 goes into D1's list, where D11 itself
                  // stands; New Sub with nothing selected has no parent to use and falls back to
                  // the top list.
                  const TCase cases[] = {{"New, nothing selected", nullptr, false, top},
                                         {"New, a top department selected", d2, false, top},
                                         {"New, a sub-department selected", d11, false, d1->GetDepartmentList()},
                                         {"New Sub, nothing selected", nullptr, true, top},
                                         {"New Sub, a department selected", d1, true, d1->GetDepartmentList()}};
                  setAutoCreate(false);
                  for (const TCase &c : cases) {
                      editors->Calls.clear();
                      // Each case is cancelled, so no department is added and the next case meets
                      // the tree as build() made it.
                      editors->Answers = {{false}};
                      // The selection is cleared on its own first, as c.Selected may be null and
                      // selectOnly() cannot take a null department.
                      selectOnly({});
                      if (c.Selected)
                          selectOnly({c.Selected});
                      page().NewDepartment(c.Sub);
                      ASSERT_EQ(editors->Calls.size(), 1u) << c.Name;
                      EXPECT_EQ(editors->Calls[0].AddTo, c.Expected) << c.Name;
                      // AsChild follows the button and not the outcome: it is true for New Sub
                      // with nothing selected as well, although the department would go into the
                      // top list.
                      EXPECT_EQ(editors->Calls[0].AsChild, c.Sub) << c.Name;
                  }

                  // AutoCreate: the editor opens again after each OK until it is cancelled; the
                  // new departments' nodes come from the observer, under their parent's node.
                  setAutoCreate(true);
                  editors->Calls.clear();
                  // Two OKs and a cancel make three calls and two departments. D1 had D11 and D12,
                  // so it ends with 2 + 2 = 4, and index 2 is the first one added.
                  editors->Answers = {{}, {}, {false}};
                  selectOnly({d1});
                  page().NewDepartment(true);
                  EXPECT_EQ(editors->Calls.size(), 3u);
                  // The new records are flushed before their nodes are looked for, and FillTree()
                  // is not called again: the nodes have to come from the update itself.
                  flush();
                  EXPECT_EQ(d1->GetDepartmentList()->GetCount(), 4);
                  TDepartment *added = d1->GetDepartmentList()->GetItems(2);
                  ASSERT_NE(node(added), nullptr);
                  EXPECT_EQ(node(added)->parent(), node(d1));
                  setAutoCreate(false);
                  editors->Calls.clear();
                  // A second OK is left in the queue on purpose. If the page opened the editor
                  // again it would be answered, so a count of 1 shows that the page stopped and
                  // not the script.
                  editors->Answers = {{}, {}};
                  page().NewDepartment(false);
                  EXPECT_EQ(editors->Calls.size(), 1u) << "without AutoCreate one editor only";
              }),
              0);
}

TEST_F(DepartmentsPage, PageDownAndPageUpWalkTheSiblingsAndEndAtEitherEnd)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Gives the records in the order in which the editor was opened for them, so one
                  // comparison covers both the path and the length of the chain.
                  const auto edited = [&] {
                      std::vector<TBaseObject *> all;
                      for (const auto &call : editors->Calls)
                          all.push_back(call.Edited);
                      return all;
                  };
                  // Three answers for two expected calls. D2 leads to D3, and there the chain has
                  // to stop for want of a next sibling while an answer is still left.
                  editors->Answers = {{true, TEditNavigation::enNext}, {true, TEditNavigation::enNext}, {true, TEditNavigation::enNext}};
                  selectOnly({d2});
                  page().EditSelected();
                  EXPECT_EQ(edited(), (std::vector<TBaseObject *>{d2, d3})) << "Page Down on the last sibling ends the chain";
                  // The selection moves along with the chain and stays on the department edited
                  // last.
                  EXPECT_EQ(page().SelectedDepartment(), d3);

                  editors->Calls.clear();
                  // From D12 the way leads to D11 and no further. A step up to the parent D1 would
                  // show as a third call, since calls are noted even when no answer is left for
                  // them.
                  editors->Answers = {{true, TEditNavigation::enPrevious}, {true, TEditNavigation::enPrevious}};
                  selectOnly({d12});
                  page().EditSelected();
                  EXPECT_EQ(edited(), (std::vector<TBaseObject *>{d12, d11})) << "siblings only, the first ends it";

                  editors->Calls.clear();
                  // The cancel falls on D2. D3 would be next, but a Page Down counts only together
                  // with an OK.
                  editors->Answers = {{true, TEditNavigation::enNext}, {false}};
                  selectOnly({d1});
                  page().EditSelected();
                  EXPECT_EQ(edited(), (std::vector<TBaseObject *>{d1, d2})) << "a cancel ends it";
              }),
              0);
}

TEST_F(DepartmentsPage, ThePanelsHeightPlacesTheTreeAndTheSumsFromItsFoot)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The page as the idle update shows it for a room.
                  Form.SetPageShown(QStringLiteral("tsDepartments"), true);
                  // The tab has to be the current one for its panel to become visible, and the
                  // wait lets the event loop show it. Without a shown panel the resizes below
                  // would not be handled at once.
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("tsDepartments")));
                  QWidget *panel = Form.findChild<QWidget *>(QStringLiteral("Panel_Dep_Tabsheet_A"));
                  ASSERT_NE(panel, nullptr);
                  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 2000));
                  const auto top = [&](const char *Name) { return panel->findChild<QWidget *>(QLatin1String(Name))->y(); };
                  // The page's own height first, then panels too low for the sums. A shown panel
                  // hears of its new size at once; the page's layout gives it its own back later.
                  for (int h : {panel->height(), 300, 120, 100, 60, 1}) {
                      // Positions count from the panel's foot and stop at 0. At 300 the tree is
                      // 300 - 108 = 192 high and the sums start at 207, 210, 233 and 255. At 100
                      // the tree has no height left, while Label29 still stands at 55. At 1
                      // everything is 0; a negative height or position must not come out.
                      panel->resize(panel->width(), h);
                      EXPECT_EQ(page().Tree().height(), std::max(0, h - 108)) << h;
                      EXPECT_EQ(top("scbDepartmentSums"), std::max(0, h - 93)) << h;
                      EXPECT_EQ(top("Shape46"), std::max(0, h - 90)) << h;
                      EXPECT_EQ(top("Label31"), std::max(0, h - 67)) << h;
                      EXPECT_EQ(top("Label29"), std::max(0, h - 45)) << h;
                  }
                  EXPECT_GT(page().Tree().width(), 0);
              }),
              0);
}

TEST_F(DepartmentsPage, ADropMovesTheDepartmentButNeverUnderItself)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // With this setting on, a drop asks nothing, so the results below depend on the
                  // rules for the target alone.
                  TUserList::GetActiveUser()->GetSettings()->SetAutoAcceptDragDropDepartments(true);
                  TDepartmentList *top = cu->DepartmentList(TDepartmentType::dtDepA);

                  // Onto itself or one of its sub-departments: refused, the tree and lists intact.
                  selectOnly({d1});
                  for (TDepartment *target : {d1, d11, d12}) {
                      // Both calls are checked because Drop() has to refuse by itself, not rely on
                      // CanDrop() having been asked. Were D1 put under D11, the two would hold
                      // each other and neither would hang on the top list any more.
                      EXPECT_FALSE(page().CanDrop(node(target), 40)) << target->GetUserID().toStdString();
                      EXPECT_FALSE(page().Drop(node(target), 40));
                  }
                  EXPECT_EQ(d1->GetDepartmentList()->GetCount(), 2);
                  EXPECT_EQ(node(d11)->parent(), node(d1));
                  EXPECT_EQ(top->GetIndex(d1), 0);
                  EXPECT_FALSE(page().CanDrop(nullptr, 40)) << "no node and off the margin";

                  // Onto another department: the last of its sub-departments.
                  selectOnly({d2});
                  EXPECT_TRUE(page().Drop(node(d11), 40));
                  // The department has to leave its old list as it enters the new one: index 0
                  // under D11, and -1 in the top list, where it no longer stands.
                  EXPECT_EQ(d11->GetDepartmentList()->GetIndex(d2), 0);
                  EXPECT_EQ(top->GetIndex(d2), -1);
                  EXPECT_EQ(node(d2)->parent(), node(d11));

                  // On the left margin: top-level, whatever lies under the mouse.
                  selectOnly({d2});
                  // One less than LeftMargin is still on the margin, so the node of D3 is passed
                  // but ignored. Dropped on D3 at 40, the department would become its
                  // sub-department instead.
                  EXPECT_TRUE(page().Drop(node(d3), TDepartmentsPage::LeftMargin - 1));
                  EXPECT_GE(top->GetIndex(d2), 0);
                  EXPECT_EQ(d11->GetDepartmentList()->GetCount(), 0);
                  EXPECT_EQ(node(d2)->parent(), nullptr);
                  // The moved node goes behind the other top-level nodes and not back to its
                  // former place between D1 and D3.
                  EXPECT_EQ(page().Tree().indexOfTopLevelItem(node(d2)), page().Tree().topLevelItemCount() - 1);

                  // A "No" to the question moves nothing.
                  TUserList::GetActiveUser()->GetSettings()->SetAutoAcceptDragDropDepartments(false);
                  // With the setting off the drop asks first. The scripted "No" has to make Drop()
                  // return false and leave D3 in the top list.
                  prompt.Answers = {TModalResult::mrNo};
                  selectOnly({d3});
                  EXPECT_FALSE(page().Drop(node(d1), 40));
                  EXPECT_EQ(top->GetIndex(d3) >= 0, true);
                  EXPECT_TRUE(shown(QStringLiteral("and its connected elements?")));

                  // The fill after a refused drop still ends: every department once.
                  page().FillTree();
                  // The iterator goes through all levels of the tree, so the count is D1, D11,
                  // D12, D2 and D3. A department listed twice, or lost in one of the moves, would
                  // change it.
                  int nodes = 0;
                  for (QTreeWidgetItemIterator it(&page().Tree()); *it; ++it)
                      ++nodes;
                  EXPECT_EQ(nodes, 5);
              }),
              0);
}

TEST_F(DepartmentsPage, SelectedDepartmentsSumTheirOwnAndTotalValues)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The sums are booked under the customer's active plan type, the one the page
                  // shows; figures under another type would not appear in the displays.
                  const TPlanType plan = cu->GetActivePlanType();
                  // Own sums of D11, D12 and D2; D1's total takes in its sub-departments.
                  d11->UpdateSum(100, 10, TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, plan);
                  d12->UpdateSum(200, 20, TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, plan);
                  d2->UpdateSum(400, 40, TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1, plan);
                  d2->UpdateSum(50, 5, TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1Trim, plan);
                  selectOnly({d11, d12, d2});
                  page().RefreshSums();
                  // Time 100 + 200 + 400 = 700 and cost 10 + 20 + 40 = 70. None of the three
                  // departments has sub-departments, so the total display shows the same as their
                  // own.
                  EXPECT_DOUBLE_EQ(page().TimeDisplay(1, false)->GetValue(), 700);
                  EXPECT_DOUBLE_EQ(page().CostDisplay(1, false)->GetValue(), 70);
                  EXPECT_DOUBLE_EQ(page().TimeDisplay(1, true)->GetValue(), 700);
                  EXPECT_DOUBLE_EQ(page().TimeDisplay(2, false)->GetValue(), 50);
                  // Column 10 adds the trim column to period 1: 700 + 50 = 750 for the time and 70
                  // + 5 = 75 for the cost. The trim part comes from D2 alone.
                  EXPECT_DOUBLE_EQ(page().TimeDisplay(10, false)->GetValue(), 750) << "period 1 plus trim";
                  EXPECT_DOUBLE_EQ(page().CostDisplay(10, true)->GetValue(), 75);

                  selectOnly({d1});
                  page().RefreshSums();
                  // D1 has nothing of its own, so its own display is 0, while the total takes in
                  // D11 and D12: 100 + 200 = 300. The 400 of D2 lies outside this branch.
                  EXPECT_DOUBLE_EQ(page().TimeDisplay(1, false)->GetValue(), 0) << "nothing assigned to D1 itself";
                  EXPECT_DOUBLE_EQ(page().TimeDisplay(1, true)->GetValue(), 300);

                  // "Sum details, total" opens the time details on the total list.
                  ASSERT_NE(popupItem("Sum details, total"), nullptr);
                  popupItem("Sum details, total")->trigger();
                  ASSERT_EQ(details->Opened, 1);
                  // The casts bring the department's lists to the type that the spy keeps, so that
                  // the same objects are compared by address.
                  EXPECT_EQ(details->Own, static_cast<TTimeCostList *>(d1->GetSumList()));
                  EXPECT_EQ(details->Total, static_cast<TTimeCostList *>(d1->GetSumTotalList()));
                  EXPECT_TRUE(details->ShowTotal);
                  EXPECT_TRUE(details->Typed);
                  EXPECT_EQ(details->Plan, plan);

                  selectOnly({});
                  page().RefreshSums();
                  // With nothing selected the twelve columns have to go back to 0. Otherwise the
                  // figures of D1 from the step before would remain on the page.
                  for (int c = 1; c <= 12; ++c) {
                      EXPECT_DOUBLE_EQ(page().TimeDisplay(c, false)->GetValue(), 0) << c;
                      EXPECT_DOUBLE_EQ(page().CostDisplay(c, true)->GetValue(), 0) << c;
                  }
              }),
              0);
}

TEST_F(DepartmentsPage, AReadingUserSeesShowAndCannotDragOrAdd)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  auto *newButton = Form.findChild<QPushButton *>(QStringLiteral("btnDepANew"));
                  auto *edit = Form.findChild<QPushButton *>(QStringLiteral("btnDepAEdit"));
                  auto *sub = Form.findChild<QPushButton *>(QStringLiteral("btnDepANewSub"));
                  selectOnly({d2});
                  // Asked once with write rights, so that the change of caption and state after
                  // readOnly() is seen to come from the rights. The selection stays on D2
                  // throughout.
                  page().UpdateButtons();
                  EXPECT_EQ(edit->text(), QStringLiteral("Edit"));
                  EXPECT_TRUE(sub->isEnabled());
                  readOnly();
                  page().UpdateButtons();
                  EXPECT_EQ(edit->text(), QStringLiteral("Show"));
                  // Edit stays enabled under its new caption, as a reading user may still open a
                  // department to look at it. New and New Sub have nothing to offer without the
                  // write right.
                  EXPECT_TRUE(edit->isEnabled());
                  EXPECT_FALSE(newButton->isEnabled());
                  EXPECT_FALSE(sub->isEnabled());
                  EXPECT_FALSE(page().Tree().dragEnabled());
                  // Two targets that need different things are tried: a department's node, and a
                  // place near the left edge with no node at all. Neither may let a reading user
                  // move something.
                  EXPECT_FALSE(page().CanDrop(node(d3), 40));
                  EXPECT_FALSE(page().CanDrop(nullptr, 2));

                  // The personnel and team pages: Show, and neither New nor Delete.
                  TStaffPages &staff = pages().StaffPages();
                  // A team is added and its row selected, so that Delete is off because of the
                  // rights and not for want of a selection. In these calls true means the team
                  // page and false the personnel page.
                  auto *team = static_cast<TTeam *>(Form.PD().GetTeamList()->Add());
                  team->SetUserID(QStringLiteral("T1"));
                  staff.FillTeamList();
                  staff.List(true).setCurrentItem(staff.List(true).topLevelItem(0));
                  staff.UpdateActions(true);
                  EXPECT_EQ(staff.EditButton(true)->text(), QStringLiteral("Show"));
                  EXPECT_TRUE(staff.EditButton(true)->isEnabled());
                  EXPECT_FALSE(staff.NewButton(true)->isEnabled());
                  EXPECT_FALSE(staff.DeleteButton(true)->isEnabled());
              }),
              0);
}

TEST_F(DepartmentsPage, TeamRowsMergeCustomerTeamsSumTheWeekAndPageDownEndsOnTheLastRow)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TStaffPages &staff = pages().StaffPages();
                  const auto addTeam = [](TBaseList *List, const char *ID, const char *Comment) {
                      auto *t = static_cast<TTeam *>(List->Add());
                      t->SetUserID(QLatin1String(ID));
                      t->SetText(QStringLiteral("Team ") + QLatin1String(ID));
                      t->SetComment(QLatin1String(Comment));
                      return t;
                  };
                  // Four teams make three rows: A is in both lists and shows once, as the
                  // customer's; B comes from the global list, C from the customer's.
                  TTeam *globalA = addTeam(Form.PD().GetTeamList(), "A", "");
                  TTeam *globalB = addTeam(Form.PD().GetTeamList(), "B", "note");
                  TTeam *ownA = addTeam(cu->GetTeamList(), "A", "");
                  TTeam *ownC = addTeam(cu->GetTeamList(), "C", "note");
                  staff.FillTeamList();
                  QTreeWidget &list = staff.List(true);
                  ASSERT_EQ(list.topLevelItemCount(), 3) << "the customer's A replaces the global A";
                  EXPECT_EQ(staff.FindTeamItem(globalA), nullptr);
                  struct TRow {
                      TTeam *Team;
                      int Image;
                  };
                  // The image tells where a team comes from and whether it has a comment: 0 for
                  // the customer's A without one, 1 for the customer's C with one, 3 for the
                  // global B with one.
                  for (const TRow &r : {TRow{ownA, 0}, TRow{ownC, 1}, TRow{globalB, 3}}) {
                      QTreeWidgetItem *row = staff.FindTeamItem(r.Team);
                      ASSERT_NE(row, nullptr);
                      EXPECT_EQ(row->data(0, Qt::UserRole).toInt(), r.Image) << r.Team->GetUserID().toStdString();
                  }
                  // Every time kind: the week column is the sum of the seven days (no plans: all 0).
                  for (auto kind : {TStaffPages::TTimeKind::tkNorm, TStaffPages::TTimeKind::tkUsed, TStaffPages::TTimeKind::tkFree}) {
                      staff.SetTimeKind(kind);
                      // The row is looked up anew after each change of the time kind and not kept,
                      // so the test holds even if the list builds its rows again.
                      QTreeWidgetItem *row = staff.FindTeamItem(ownC);
                      EXPECT_EQ(row->text(0), QStringLiteral("C"));
                      EXPECT_EQ(row->text(2), row->text(3));
                  }
                  // A plan of team C: its norm, used and free time of this week's days.
                  auto *plan = static_cast<TWorkPlan *>(cu->GetWorkPlanList()->Add());
                  plan->SetUserID(QStringLiteral("WC"));
                  plan->SetPeriodType(TPeriodType::ptPeriod1);
                  plan->SetTeam(ownC);
                  // The same 600 goes on the five weekdays and nothing is set for the weekend.
                  // Monday and Friday must then read alike, Saturday and Sunday too, and the week
                  // has to differ from a single day.
                  for (auto set : {&TWorkPlan::SetDispTimeMonday, &TWorkPlan::SetDispTimeTuesday, &TWorkPlan::SetDispTimeWednesday,
                                   &TWorkPlan::SetDispTimeThursday, &TWorkPlan::SetDispTimeFriday})
                      (plan->*set)(600);
                  plan->GetSumList()->SetLoaded(true);
                  // These 120 are the one used time of the plan. They make the used row differ
                  // from the norm and from what is left free.
                  auto *ownTime = static_cast<TWorkPlanSum *>(plan->GetSumList()->Add());
                  ownTime->SetObjectType(TObjectType::otFloor);
                  ownTime->SetWorkType(TWorkType::wtCleaning);
                  ownTime->SetPeriodType(TPeriodType::ptPeriod1);
                  ownTime->SetTime(120);
                  // Returns columns 2 to 9 as indexes 0 to 7: index 0 is the week, 1 to 5 are
                  // Monday to Friday, 6 and 7 the weekend.
                  const auto weekRow = [&](TStaffPages::TTimeKind Kind) {
                      staff.SetTimeKind(Kind);
                      QStringList texts;
                      for (int c = 2; c < 10; ++c)
                          texts << staff.FindTeamItem(ownC)->text(c);
                      return texts;
                  };
                  const QStringList norm = weekRow(TStaffPages::TTimeKind::tkNorm);
                  const QStringList used = weekRow(TStaffPages::TTimeKind::tkUsed);
                  const QStringList free = weekRow(TStaffPages::TTimeKind::tkFree);
                  EXPECT_EQ(norm[1], norm[5]) << "Monday as Friday";
                  EXPECT_NE(norm[0], norm[1]) << "the week sums five days";
                  EXPECT_EQ(norm[6], norm[7]) << "nothing at the weekend";
                  EXPECT_NE(used, norm);
                  EXPECT_NE(free, used);
                  // Used and free time of a day add up to what was set for it, 600. Were the
                  // plan's Monday outside its period, neither part would count and the sum would
                  // fall short.
                  EXPECT_EQ(ownC->GetUsedTimeWeek(1, TDayInWeek::dwMonday) + ownC->GetFreeTimeWeek(1, TDayInWeek::dwMonday), 600)
                      << "the plan's Monday is in its period";
                  plan->SetTeam(nullptr);

                  // The same column twice: the other direction.
                  list.header()->sectionClicked(1);
                  // The names are kept as texts, because sorting moves the rows. Which direction
                  // the first click gives is left open; the second has to exchange the two ends of
                  // the three rows.
                  const QString firstName = list.topLevelItem(0)->text(1), lastName = list.topLevelItem(2)->text(1);
                  EXPECT_NE(firstName, lastName);
                  list.header()->sectionClicked(1);
                  EXPECT_EQ(list.topLevelItem(0)->text(1), lastName);
                  EXPECT_EQ(list.topLevelItem(2)->text(1), firstName);

                  // Page Down on the last row ends the chain; on the others the next row opens.
                  editors->Calls.clear();
                  // Again more answers than calls: starting on the last row but one, the second
                  // call is on the last row and must end the chain with one answer unused.
                  editors->Answers = {{true, TEditNavigation::enNext}, {true, TEditNavigation::enNext}, {true, TEditNavigation::enNext}};
                  const int rows = list.topLevelItemCount();
                  // Both teams are read from the rows before the chain starts, in the order the
                  // sorting has just left. The expected path follows what the list shows and not
                  // the order of the team lists.
                  TBaseObject *second = TStaffPages::TeamOf(list.topLevelItem(rows - 2));
                  TBaseObject *last = TStaffPages::TeamOf(list.topLevelItem(rows - 1));
                  staff.EditAt(true, rows - 2);
                  ASSERT_EQ(editors->Calls.size(), 2u);
                  EXPECT_EQ(editors->Calls[0].Edited, second);
                  EXPECT_EQ(editors->Calls[1].Edited, last);

                  // New through the door, for a person too, with the write right on work planning.
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  ASSERT_NE(access, nullptr);
                  // With writing from level 1 and no access at 0, the user's level 9 may write
                  // again.
                  access->GetWorkPlanning()->SetNoAccess(0);
                  access->GetWorkPlanning()->SetReadWrite(1);
                  // The button takes up the new right here. It has to come before the click, since
                  // click() on a disabled button does nothing and no call would be noted.
                  staff.UpdateActions(false);
                  editors->Calls.clear();
                  editors->Answers = {{false}};
                  staff.NewButton(false)->click();
                  ASSERT_EQ(editors->Calls.size(), 1u);
                  // A null record asks for a new person. The answer is a cancel, so none is
                  // created.
                  EXPECT_EQ(editors->Calls[0].Edited, nullptr);
              }),
              0);
}

// The pages are made before the log-on: each sets its buttons by the rights again when it shows.
TEST_F(DepartmentsPage, ThePersonnelAndTeamPagesSetTheirButtonsByTheRightsWhenTheyShow)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TStaffPages &staff = pages().StaffPages();
                  readOnly();
                  staff.UpdateActions(false);
                  staff.UpdateActions(true);
                  // The starting point: both pages have been updated under the reading rights. The
                  // rights are then raised without a further UpdateActions(), so whatever changes
                  // afterwards comes from the show event.
                  ASSERT_FALSE(staff.NewButton(false)->isEnabled());
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  ASSERT_NE(access, nullptr);
                  access->GetWorkPlanning()->SetNoAccess(0);
                  access->GetWorkPlanning()->SetReadWrite(1);
                  for (const char *name : {"TabSheet_Personnel", "TabSheet_Teams"}) {
                      // A show event sent by hand takes the place of opening the page. sendEvent()
                      // delivers it before it returns, so the buttons can be checked right after
                      // the loop.
                      QShowEvent shown;
                      QCoreApplication::sendEvent(Form.Page(QLatin1String(name)), &shown);
                  }
                  for (bool team : {false, true}) {
                      EXPECT_TRUE(staff.NewButton(team)->isEnabled()) << team;
                      EXPECT_EQ(staff.EditButton(team)->text(), QStringLiteral("Edit")) << team;
                  }
              }),
              0);
}

// The teams observer: inserted, stored and deleted teams keep their rows; the selection counts
// only while the teams page shows.
TEST_F(DepartmentsPage, TheTeamsObserverKeepsTheRowsAndReportsTheSelectionOnlyOnTheTeamsPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TStaffPages &staff = pages().StaffPages();
                  shell::TObserver *observer = Form.Observer(QStringLiteral("obTeams"));
                  ASSERT_NE(observer, nullptr);
                  EXPECT_EQ(observer->GetOwner(), cu);
                  staff.FillTeamList();
                  QTreeWidget &list = staff.List(true);
                  const int before = list.topLevelItemCount();
                  auto *team = static_cast<TTeam *>(cu->GetTeamList()->Add());
                  team->SetUserID(QStringLiteral("N"));
                  observer->Update(team, TUpdateType::utInsert);
                  // The same notice twice: the second has to find the row that is already there
                  // instead of adding another.
                  observer->Update(team, TUpdateType::utInsert);
                  ASSERT_EQ(list.topLevelItemCount(), before + 1) << "one row per team";
                  team->SetText(QStringLiteral("Nights"));
                  // A changed text reaches the row through the update notice; the observer takes
                  // the row it has and rewrites it.
                  observer->Update(team, TUpdateType::utUpdate);
                  EXPECT_EQ(staff.FindTeamItem(team)->text(1), QStringLiteral("Nights"));

                  staff.FindTeamItem(team)->setSelected(true);
                  std::vector<TObject *> selected;
                  observer->GetSelected(selected);
                  EXPECT_TRUE(selected.empty()) << "only while the page shows";
                  QWidget *teamsPage = Form.Page(QStringLiteral("TabSheet_Teams"));
                  // Goes up from the page to the form and makes each tab page on the way the
                  // current one. The parent of a page in a QTabWidget is an inner stack and the
                  // tab widget is the parent of that, hence two steps up. indexOf() sorts out
                  // widgets that merely have a tab widget at that distance.
                  for (QWidget *w = teamsPage; w; w = w->parentWidget())
                      if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                          tabs && tabs->indexOf(w) >= 0)
                          tabs->setCurrentWidget(w);
                  // Asks whether the page would be visible if the form were, so the result does
                  // not depend on the form being on the screen.
                  ASSERT_TRUE(teamsPage->isVisibleTo(&Form));
                  // The vector is still empty from the check above, so it can be compared with the
                  // one selected team.
                  observer->GetSelected(selected);
                  EXPECT_EQ(selected, (std::vector<TObject *>{team}));

                  // Just the notice is sent here: the row goes because of it, without the team
                  // being deleted from the customer's list first.
                  observer->Update(team, TUpdateType::utDelete);
                  EXPECT_EQ(staff.FindTeamItem(team), nullptr);
                  EXPECT_EQ(list.topLevelItemCount(), before);
              }),
              0);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

using PageTabs = TPagesFixture;

TEST_F(PageTabs, LeftOnThePropertiesSetsTabsIsStoredForTheUserAndAnUnknownStoredPositionReadsAsTop)
{
    // Three starts follow one another on the same stored user settings. The first sets the tabs,
    // the second finds them restored and then stores unknown numbers, and the third has to come up
    // with usable tabs all the same.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto &pages = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages);
                  TPageTabPopup &popup = pages.TabPopup();
                  QTabWidget &properties = *Form.PageControl_Properties();
                  popup.SetStyle(properties, 2);
                  EXPECT_TRUE(properties.documentMode());
                  // One menu serves several tab controls, so it has to be prepared for a control
                  // before its entries are read or triggered. The first entry holds the positions,
                  // the second the styles.
                  popup.Prepare(properties);
                  QMenu *positions = popup.Menu().actions().first()->menu();
                  // The third entry is the left side, which Qt calls West.
                  positions->actions()[2]->trigger();
                  EXPECT_EQ(properties.tabPosition(), QTabWidget::West);
                  EXPECT_FALSE(properties.documentMode()) << "a position change sets the tabs style";
                  // Prepared again because the checked and enabled states date from the last
                  // Prepare(). The submenu fetched before is still used afterwards and shows the
                  // new check mark.
                  popup.Prepare(properties);
                  EXPECT_FALSE(popup.Menu().actions()[1]->isEnabled()) << "styles only with the tabs on top";
                  EXPECT_TRUE(positions->actions()[2]->isChecked());
                  // The data pages still have their tabs on top, so their styles can be chosen:
                  // position and style belong to one control and do not carry over to the other.
                  popup.Prepare(*Form.PageControl_Data());
                  EXPECT_TRUE(popup.Menu().actions()[1]->isEnabled());
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  EXPECT_EQ(Form.PageControl_Properties()->tabPosition(), QTabWidget::West) << "restored at the next start";
                  EXPECT_EQ(Form.PageControl_Data()->tabPosition(), QTabWidget::North);
                  TUserSettings *settings = TUserList::GetActiveUser()->GetSettings();
                  // The casts put numbers into the settings that the menu does not offer, and
                  // Update() stores them for the third start.
                  settings->GetPageControlPos()->SetProperties(TTabPosition(7));
                  settings->GetPageControlStyle()->SetProperties(TTabStyle(5));
                  settings->Update();
              }),
              0);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // Both unknown numbers fall back to the defaults, tabs on top and style 0, and
                  // are not handed on to the tab widget.
                  EXPECT_EQ(Form.PageControl_Properties()->tabPosition(), QTabWidget::North);
                  EXPECT_FALSE(Form.PageControl_Properties()->documentMode());
                  EXPECT_EQ(TPageTabPopup::StyleOf(*Form.PageControl_Properties()), 0);
              }),
              0);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

using BasisSetBox = TPagesFixture;

// The current basis set chosen again leaves the tree and the set but shows its name; another set
// leaves the customer (whose own set would win) for the first node and becomes current.
TEST_F(BasisSetBox, ChoosingTheCurrentSetKeepsTheSelectionAndAnotherBecomesCurrentAtTheFirstNode)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TBasisSet *own = buildCustomer(Form);
                  ASSERT_NE(own, nullptr);
                  showTree();
                  auto *box = Form.findChild<QComboBox *>(QStringLiteral("cboxCurBasMdlSet"));
                  auto *name = Form.findChild<QLineEdit *>(QStringLiteral("edtBasisSetName"));
                  ASSERT_NE(box, nullptr);
                  ASSERT_NE(name, nullptr);
                  const auto newSet = [&](const char *ID, const char *Text) {
                      // The two sets go into the database's list and not to the customer, whose
                      // own set is therefore missing from the box: two entries, B1 and B2.
                      auto *set = static_cast<TBasisSet *>(Form.PD().GetBasisSetList()->Add());
                      set->SetUserID(QLatin1String(ID));
                      set->SetText(QLatin1String(Text));
                      return set;
                  };
                  TBasisSet *first = newSet("B1", "First set");
                  TBasisSet *second = newSet("B2", "Second set");
                  // At the database root no customer's set is current: the first set is made so.
                  select(nullptr);
                  Form.SetCurrentBasisSet(first);
                  // Sends the show event by hand, so that the page fills its box again without the
                  // tab being opened.
                  const auto showPage = [&] {
                      QShowEvent shown;
                      QCoreApplication::sendEvent(Form.Page(QStringLiteral("tsBasisModelsEtc")), &shown);
                  };
                  showPage();
                  ASSERT_EQ(box->count(), 2);
                  EXPECT_EQ(box->currentText(), QStringLiteral("B1"));
                  EXPECT_EQ(name->text(), QStringLiteral("First set"));
                  // An empty selection serves as the marker here. If choosing the same set went to
                  // the first node, the tree would have a selection again.
                  Form.MainTree()->selectionModel()->clearSelection();
                  // QComboBox emits activated for a user's choice and not for an index set in
                  // code, so the test emits it itself. The handler has to notice that the set has
                  // not changed.
                  emit box->activated(box->currentIndex());
                  EXPECT_FALSE(Form.MainTree()->selectionModel()->hasSelection()) << "the same set: the tree is left alone";
                  EXPECT_EQ(Form.GetCurrentBasisSet(), first);
                  // The busy state has to be off again on this path too, where the choice leads to
                  // nothing.
                  EXPECT_FALSE(Form.IsBusy(5));

                  // With a room selected its customer's set is current; another set leaves it.
                  select(room(0));
                  ASSERT_EQ(Form.GetCurrentBasisSet(), own);
                  showPage();
                  // Index -1 is an empty box. Showing B1 or B2 instead would name a set that is
                  // not the current one.
                  EXPECT_EQ(box->currentIndex(), -1) << "the customer's set is not listed here";
                  EXPECT_TRUE(name->text().isEmpty());
                  // Done in two steps, as setCurrentIndex() alone does not count as a choice:
                  // first the box shows B2, then the signal reports it.
                  box->setCurrentIndex(1);
                  emit box->activated(1);
                  // Row 0 alone would fit the first child of any node. Together with the invalid
                  // parent checked next it means the first node of the top level.
                  EXPECT_EQ(Form.MainTree()->currentIndex().row(), 0);
                  EXPECT_FALSE(Form.MainTree()->currentIndex().parent().isValid()) << "the first node";
                  EXPECT_EQ(Form.GetCurrentBasisSet(), second);
                  EXPECT_EQ(name->text(), QStringLiteral("Second set"));
                  EXPECT_FALSE(Form.IsBusy(5));
              }),
              0);
}

// The page's head has one caption, with its "..." button and then the box and the set's name.
TEST_F(BasisSetBox, TheBoxStandsInThePagesHeadAfterItsOneCaptionAndItsButton)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  QWidget *page = Form.Page(QStringLiteral("tsBasisModelsEtc"));
                  ASSERT_NE(page, nullptr);
                  QList<QLabel *> captions;
                  // The search goes through all depths of the page and collects each match, so a
                  // second caption elsewhere on the page would be found as well.
                  for (QLabel *l : page->findChildren<QLabel *>())
                      if (l->text() == QStringLiteral("Current basis model set:"))
                          captions << l;
                  ASSERT_EQ(captions.size(), 1);
                  auto *box = page->findChild<QComboBox *>(QStringLiteral("cboxCurBasMdlSet"));
                  auto *button = page->findChild<QToolButton *>(QStringLiteral("sbBasisSets"));
                  ASSERT_NE(box, nullptr);
                  ASSERT_NE(button, nullptr);
                  // As the label's buddy the box gets the focus from the caption's shortcut, if it
                  // has one.
                  EXPECT_EQ(captions[0]->buddy(), box);
                  EXPECT_EQ(button->text(), QStringLiteral("..."));
                  const auto *name = page->findChild<QLineEdit *>(QStringLiteral("edtBasisSetName"));
                  ASSERT_NE(name, nullptr);
                  // One row of the page, in this order.
                  QBoxLayout *head = nullptr;
                  // Looks through the page layout's direct entries for the row that holds the
                  // caption. An entry that is a widget has no layout, the cast then gives null and
                  // the entry is passed over.
                  for (int i = 0; i < page->layout()->count() && !head; ++i)
                      if (auto *row = qobject_cast<QBoxLayout *>(page->layout()->itemAt(i)->layout());
                          row && row->indexOf(captions[0]) >= 0)
                          head = row;
                  ASSERT_NE(head, nullptr);
                  const int at = head->indexOf(captions[0]);
                  // The offsets 1, 2 and 3 leave no room for a spacer or another widget between
                  // the four.
                  EXPECT_EQ(head->indexOf(button), at + 1);
                  EXPECT_EQ(head->indexOf(box), at + 2);
                  EXPECT_EQ(head->indexOf(name), at + 3);
              }),
              0);
}

// Stored, added and deleted sets reach the box at once; the set it shows stays chosen until it
// is deleted itself.
TEST_F(BasisSetBox, StoredAddedAndDeletedSetsRefillTheBoxKeepingItsChoice)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  buildCustomer(Form);
                  auto *box = Form.findChild<QComboBox *>(QStringLiteral("cboxCurBasMdlSet"));
                  ASSERT_NE(box, nullptr);
                  const auto items = [&] {
                      QStringList l;
                      for (int i = 0; i < box->count(); ++i)
                          l << box->itemText(i);
                      return l;
                  };
                  // Update() stores the new set, and the box has to take it up from there: no show
                  // event is sent in this test.
                  const auto newSet = [&](const char *ID) {
                      auto *set = static_cast<TBasisSet *>(Form.PD().GetBasisSetList()->Add());
                      set->SetUserID(QLatin1String(ID));
                      set->SetText(QLatin1String(ID));
                      set->Update();
                      return set;
                  };
                  // Counted first and compared with later, so the test does not depend on how many
                  // sets the database already lists.
                  const int before = box->count();
                  TBasisSet *first = newSet("ZB1");
                  EXPECT_EQ(box->count(), before + 1) << "an added set is listed without showing the page again";
                  TBasisSet *second = newSet("ZB2");
                  ASSERT_EQ(box->count(), before + 2);
                  // The entry is looked up by its text, as the place of a new set in the box is
                  // not taken for granted.
                  box->setCurrentIndex(int(items().indexOf(QStringLiteral("ZB1"))));
                  ASSERT_EQ(box->currentText(), QStringLiteral("ZB1"));

                  // The renaming concerns the set that is not shown. The box is filled again,
                  // which must neither lose the choice nor move it to another entry.
                  second->SetUserID(QStringLiteral("ZB2-renamed"));
                  second->Update();
                  EXPECT_TRUE(items().contains(QStringLiteral("ZB2-renamed")));
                  EXPECT_EQ(box->currentText(), QStringLiteral("ZB1")) << "the shown set stays chosen";

                  // First the other set is deleted, then the shown one. The first deletion may
                  // change the index of ZB1 but not the choice itself, so the text is compared and
                  // not the index.
                  second->Delete();
                  EXPECT_FALSE(items().contains(QStringLiteral("ZB2-renamed")));
                  EXPECT_EQ(box->count(), before + 1);
                  EXPECT_EQ(box->currentText(), QStringLiteral("ZB1"));

                  first->Delete();
                  EXPECT_EQ(box->count(), before);
                  // No other set takes the place of the deleted one: the box stays without a
                  // choice until somebody makes one.
                  EXPECT_EQ(box->currentIndex(), -1) << "the chosen set is gone";
              }),
              0);
}

} // namespace
} // namespace kv::test
