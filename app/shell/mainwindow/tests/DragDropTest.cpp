// Drag and drop on the main window's level tree, stored in the SQLite customer database: the
// tree of TTreeFixture, a second customer with a floor, and a region holding a third customer.
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QListWidget>

namespace kv::test {
namespace {

// Drives the main window's drop handling directly, without mouse events: a test marks levels with
// select, asks MainTreeDragOver whether a target is acceptable, then calls MainTreeDragDrop. Each
// test body runs inside start, which hands it the form, and builds its tree before using the level
// pointers. Questions raised by a drop are answered from prompt.Answers, set beforehand, and
// recorded in prompt.Shown. Drags from outside the tree use plain list widgets registered as drop
// sources, each with a kind and a callback giving the dragged object. Results are read from the
// levels, the tree nodes or the stored rows.
class TreeDragDrop : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        SetClipboardPort(&clipboard);
    }
    void TearDown() override
    {
        // The port holds a pointer to a member of this fixture, so it is cleared before the member
        // is destroyed.
        SetClipboardPort(nullptr);
        TTreeFixture::TearDown();
    }
    // Adds customer CV with building BW and floor H1, and region RG holding customer CW, beside
    // the tree of build. Sets otherFloor and nested, which stay null in tests that call build
    // alone.
    void buildMore(TMainForm &Form)
    {
        build(Form, [this](TLevelList *Top) {
            TLevel *other = addLevel(Top, TLevelType::ltCustomer, QStringLiteral("CV"));
            TLevel *building = addLevel(other->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BW"));
            otherFloor = addLevel(building->GetLevelList(), TLevelType::ltFloor, QStringLiteral("H1"));
            TLevel *region = addLevel(Top, TLevelType::ltRegion, QStringLiteral("RG"));
            nested = addLevel(region->GetLevelList(), TLevelType::ltCustomer, QStringLiteral("CW"));
        });
        Form.MainTree()->expandAll();
    }
    // Looked up anew at each use, since a drop or a reload can rebuild the tree and leave an older
    // node pointer dangling.
    TLevelTreeModel::TNode *node(TLevel *Level) const { return form->FindTreeNode(Level); }
    TLevelTreeModel::TNode *root() const { return form->TreeModel()->Root(); }
    // Drags the marked levels onto Target as the drop of the tree does: refused drops drop nothing.
    bool drag(TLevelTreeModel::TNode *Target)
    {
        if (!form->MainTreeDragOver(form->MainTree(), Target))
            return false;
        form->MainTreeDragDrop(form->MainTree(), Target);
        return true;
    }

    TRecordingClipboard clipboard;
    TLevel *otherFloor = nullptr, *nested = nullptr;
};

TEST_F(TreeDragDrop, LevelsMoveWithinACustomerAndAreCopiedToAnother)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  buildMore(Form);
                  TLevel *r1 = room(floor1, "R1");

                  select({r1});
                  EXPECT_FALSE(drag(node(floor1))) << "its own parent";
                  EXPECT_FALSE(drag(root())) << "a room at the top";
                  EXPECT_FALSE(drag(node(room(floor1, "R2")))) << "a room under a room";
                  // A move inside one customer takes a single answer; a drop on another customer's
                  // floor further down takes two.
                  prompt.Answers = {TModalResult::mrYes};
                  EXPECT_TRUE(drag(node(floor2)));
                  EXPECT_EQ(storedRooms(floor2), QStringList{"R1"});
                  EXPECT_EQ(storedRooms(floor1), (QStringList{"R2", "R3"}));
                  EXPECT_EQ(node(r1)->Parent, node(floor2)) << "the node follows";

                  // To another customer: both questions, then a copy; the room stays.
                  prompt.Shown.clear();
                  prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
                  // R1 sits on floor2 by now, so floor2 is where the original must remain after
                  // the copy.
                  select({r1});
                  EXPECT_TRUE(drag(node(otherFloor)));
                  EXPECT_EQ(prompt.Shown.size(), 2);
                  EXPECT_TRUE(shown(QStringLiteral("Moving (copying) room(s) etc.")));
                  EXPECT_EQ(storedRooms(otherFloor), QStringList{"R1"});
                  EXPECT_EQ(storedRooms(floor2), QStringList{"R1"});

                  // Refused at the second question: nothing.
                  prompt.Answers = {TModalResult::mrYes, TModalResult::mrNo};
                  // The target itself is acceptable, so drag returns true; the No to the second
                  // question is what keeps R2 off the other floor, which still lists R1 alone.
                  select({room(floor1, "R2")});
                  EXPECT_TRUE(drag(node(otherFloor)));
                  EXPECT_EQ(storedRooms(otherFloor), QStringList{"R1"});

                  // A customer under a region goes to the top; the tree is rebuilt with it there.
                  prompt.Answers = {TModalResult::mrYes};
                  select({nested});
                  EXPECT_TRUE(drag(root()));
                  // The same object is found in the top list, so the customer was moved rather
                  // than copied.
                  EXPECT_EQ(Form.PD().GetLevelList()->Find(QStringLiteral("CW")), nested);
                  // An ASSERT inside the lambda leaves the lambda only; start then still returns
                  // to the outer ASSERT_EQ.
                  ASSERT_NE(node(nested), nullptr);
                  EXPECT_EQ(node(nested)->Parent, root());
                  // A stored Previous of 0 shows that the link to the region is gone from the
                  // database as well, not just from the tree.
                  EXPECT_EQ(stored(nested->GetOID(), "Previous").toInt(), 0);

                  // With read-only level data nothing is accepted.
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  access->GetLevelData()->SetReadWrite(10);
                  Form.LoadSubtreeChildren(root());
                  // R3 to floor2 is the same kind of move that R1 made at the beginning, so the
                  // changed access is what makes it fail here.
                  select({room(floor1, "R3")});
                  EXPECT_FALSE(drag(node(floor2)));
              }),
              0);
}

// Rooms are handled from the last marked to the first, with one question each. With R1, R2 and R3
// marked, Yes answers 1/3 for R3 and Cancel answers 2/3 for R2. Cancel ends the run, so R1 is
// never asked about, while the assignment already made to R3 is kept.
TEST_F(TreeDragDrop, ADepartmentOnMarkedRoomsAsksPerRoom)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  auto *department = static_cast<TDepartment *>(
                      static_cast<TCustomer *>(customer)->DepartmentList(TDepartmentType::dtDepA)->Add());
                  department->SetUserID(QStringLiteral("D1"));
                  QListWidget departments; // stands in for the department tree
                  // The widget's address identifies the source when it is later passed to the drag
                  // calls; the callback supplies the department being dragged.
                  Form.RegisterDropSource(&departments, TMainForm::TDropKind::Department, [department] { return department; });
                  TLevel *r1 = room(floor1, "R1"), *r2 = room(floor1, "R2"), *r3 = room(floor1, "R3");

                  select({r1, r2, r3});
                  ASSERT_TRUE(Form.MainTreeDragOver(&departments, node(r2)));
                  prompt.Shown.clear();
                  prompt.Answers = {TModalResult::mrYes, TModalResult::mrCancel};
                  Form.MainTreeDragDrop(&departments, node(r2));
                  // Two questions rather than three prove that Cancel stopped the loop. This is an
                  // ASSERT because the next lines index both entries.
                  ASSERT_EQ(prompt.Shown.size(), 2);
                  EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("\r\n\r\n1/3\r\nAssign department:  D1")));
                  EXPECT_TRUE(prompt.Shown[1].Text.contains(QStringLiteral("2/3")));
                  EXPECT_EQ(r3->Department(TDepartmentType::dtDepA), department) << "the last marked comes first";
                  EXPECT_NE(r2->Department(TDepartmentType::dtDepA), department);
                  EXPECT_NE(r1->Department(TDepartmentType::dtDepA), department);

                  // A basis model goes on unlocked rooms only.
                  QListWidget models;
                  // The callback yields no object, yet the unlocked room is accepted below:
                  // drag-over judges this kind by the target room.
                  Form.RegisterDropSource(&models, TMainForm::TDropKind::BasisModel, [] { return nullptr; });
                  EXPECT_FALSE(Form.MainTreeDragOver(&models, node(floor1)));
                  EXPECT_TRUE(Form.MainTreeDragOver(&models, node(r1)));
                  r1->SetLockState(true);
                  EXPECT_FALSE(Form.MainTreeDragOver(&models, node(r1)));

                  // A source the tree does not know drops nothing.
                  QListWidget stranger;
                  EXPECT_FALSE(Form.MainTreeDragOver(&stranger, node(r1)));
              }),
              0);
}

// A drop gives the plan to a room's sums when they match it, carry time and belong to the plan's
// customer. Three rooms separate these conditions: R1 has 60 and is taken, R2 has 0 and stays
// free, R9 has 45 but lies under the other customer.
TEST_F(TreeDragDrop, AWorkPlanTakesTheTimedWorkOfItsOwnCustomersRooms)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  buildMore(Form);
                  auto *plan = static_cast<TWorkPlan *>(static_cast<TCustomer *>(customer)->GetWorkPlanList()->Add());
                  plan->SetUserID(QStringLiteral("WP"));
                  plan->SetPlanType(TPlanType::ptPlanType0);
                  plan->SetPeriodType(TPeriodType::ptPeriod1);
                  plan->GetObjectWorkType()->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
                  plan->GetWorkList()->SetLoaded(true);
                  // Builds a sum whose object, work, period and plan type all equal the plan's
                  // settings above, so the tests differ just in time and customer.
                  const auto floorSum = [](TLevel *Level, double Time) {
                      auto *sum = static_cast<TLevelSum *>(Level->GetSumList()->Add());
                      sum->SetObjectType(TObjectType::otFloor);
                      sum->SetWorkType(TWorkType::wtCleaning);
                      sum->SetPeriodType(TPeriodType::ptPeriod1);
                      sum->SetPlanType(TPlanType::ptPlanType0);
                      sum->SetTime(Time);
                      return sum;
                  };
                  TLevel *r1 = room(floor1, "R1"), *r2 = room(floor1, "R2");
                  TLevelSum *timed = floorSum(r1, 60), *untimed = floorSum(r2, 0);
                  QListWidget plans; // stands in for the plan list frame's view
                  std::vector<TBaseObject *> refreshed;
                  // The optional last callback receives the object whose row needs redrawing after
                  // a drop; it is collected here to check that exactly one call came, with the
                  // plan.
                  Form.RegisterDropSource(&plans, TMainForm::TDropKind::WorkPlan, [plan] { return plan; },
                                          [&refreshed](TBaseObject *Obj) { refreshed.push_back(Obj); });

                  select({r1});
                  EXPECT_FALSE(Form.MainTreeDragOver(&plans, node(floor1)));
                  ASSERT_TRUE(Form.MainTreeDragOver(&plans, node(r1)));
                  Form.MainTreeDragDrop(&plans, node(r1));
                  EXPECT_EQ(timed->GetWorkPlan(), plan);
                  EXPECT_EQ(refreshed, std::vector<TBaseObject *>{plan}) << "the plan's row follows";
                  select({r2});
                  // Called without asking drag-over first, so the check falls on what the drop
                  // itself does with a sum of time 0.
                  Form.MainTreeDragDrop(&plans, node(r2));
                  EXPECT_NE(untimed->GetWorkPlan(), plan) << "work without time stays free";

                  // Another customer's room never joins the plan.
                  TLevel *stranger = addLevel(otherFloor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R9"));
                  TLevelSum *foreign = floorSum(stranger, 45);
                  // R9 was added after the tree was built, so the tree is reloaded before node and
                  // select can find the room.
                  Form.LoadSubtreeChildren(root());
                  Form.MainTree()->expandAll();
                  select({stranger});
                  Form.MainTreeDragDrop(&plans, node(stranger));
                  EXPECT_NE(foreign->GetWorkPlan(), plan);
              }),
              0);
}

// Covers three outcomes: a quality profile on one room without a question, a service profile on
// three rooms with one answer for all, and a service profile whose data is not carried over to the
// room.
TEST_F(TreeDragDrop, QualityAndServiceProfilesGoOnTheRoomsTheyAreDroppedOn)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The customer's basis set: a weekly inventory frequency "W1", a quality profile
                  // "Q1" and a service profile "SP" choosing both.
                  using C = TCalculableCustomer;
                  auto *set = C::make<TBasisSet>();
                  set->SetUserID(QStringLiteral("BS"));
                  auto *objects = C::make<TInventoryObjectSet>();
                  objects->SetUserID(QStringLiteral("INV"));
                  // Objects are flushed before another object is made to refer to them, here and
                  // at the later flush calls; keep that order when adding more.
                  C::flush();
                  set->SetObjectSet(TObjectType::otInventory, objects);
                  static_cast<TCustomer *>(customer)->SetBasisSet(set);
                  auto *weekly = static_cast<TFreqProfile *>(objects->GetFreqProfileList()->Add());
                  weekly->SetUserID(QStringLiteral("W1"));
                  auto *quality = static_cast<TQualityProfile *>(set->GetQualityProfileList()->Add());
                  quality->SetUserID(QStringLiteral("Q1"));
                  C::flush();
                  auto *profile = static_cast<TServiceProfile *>(set->GetServiceProfileList()->Add());
                  profile->SetUserID(QStringLiteral("SP"));
                  C::flush();
                  profile->SetFreqProfile(TObjectType::otInventory, weekly);
                  profile->SetQualityProfile(quality);
                  C::flush();
                  QListWidget qualities, services; // stand in for the profile lists of the key-figure pages
                  Form.RegisterDropSource(&qualities, TMainForm::TDropKind::QualityProfile, [quality] { return quality; });
                  Form.RegisterDropSource(&services, TMainForm::TDropKind::ServiceProfile, [profile] { return profile; });
                  TLevel *r1 = room(floor1, "R1"), *r2 = room(floor1, "R2"), *r3 = room(floor1, "R3");
                  const auto info = [](TLevel *Room) { return Room->GetServiceInfo(); };

                  // Onto one room, unasked; never onto a floor.
                  EXPECT_FALSE(Form.MainTreeDragOver(&qualities, node(floor1)));
                  // With a single room marked, the drop assigns at once, so no answer is prepared
                  // and the list of shown questions must stay empty.
                  select({r1});
                  prompt.Shown.clear();
                  ASSERT_TRUE(Form.MainTreeDragOver(&qualities, node(r1)));
                  Form.MainTreeDragDrop(&qualities, node(r1));
                  EXPECT_EQ(info(r1)->GetQualityProfile(), quality);
                  EXPECT_TRUE(prompt.Shown.empty());

                  // Onto one of three marked rooms: "Yes to all" at the first question takes the
                  // profile, its frequencies and its quality profile onto every one.
                  select({r1, r2, r3});
                  // One answer serves all three rooms: the sole question is numbered 1/3, and 2/3
                  // and 3/3 never appear.
                  prompt.Answers = {TModalResult::mrYesToAll};
                  Form.MainTreeDragDrop(&services, node(r2));
                  ASSERT_EQ(prompt.Shown.size(), 1);
                  EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("1/3\r\nAssign serviceprofile:  SP")));
                  for (TLevel *r : {r1, r2, r3}) {
                      EXPECT_EQ(info(r)->GetServiceProfile(), profile) << r->GetUserID().toStdString();
                      // The frequency and the quality profile were set on the service profile, not
                      // on the rooms, so finding them here shows that the drop copied its choices
                      // down.
                      EXPECT_EQ(info(r)->GetFreqProfile(TObjectType::otInventory), weekly) << r->GetUserID().toStdString();
                      EXPECT_EQ(info(r)->GetQualityProfile(), quality) << r->GetUserID().toStdString();
                  }

                  // Without "set data on level" only the profile is chosen.
                  TTemporaryBehaviours &behaviours = TUserList::GetTemporaryBehaviours();
                  // The behaviours are reached by reference and outlive this test, so the old
                  // value is put back right after the drop, before the checks. An ASSERT placed in
                  // between could leave early and skip that.
                  const bool kept = behaviours.SetDataOnLevelFromServiceProfile;
                  behaviours.SetDataOnLevelFromServiceProfile = false;
                  // A new room is needed because R1 to R3 already hold the weekly frequency from
                  // the previous drop, which would hide whether this one set it.
                  TLevel *r4 = addLevel(floor2->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R4"));
                  flush();
                  Form.LoadSubtreeChildren(root());
                  Form.MainTree()->expandAll();
                  select({r4});
                  Form.MainTreeDragDrop(&services, node(r4));
                  behaviours.SetDataOnLevelFromServiceProfile = kept;
                  EXPECT_EQ(info(r4)->GetServiceProfile(), profile);
                  // Null shows that the profile was recorded without its inventory frequency, in
                  // contrast to the three rooms above.
                  EXPECT_EQ(info(r4)->GetFreqProfile(TObjectType::otInventory), nullptr);
              }),
              0);
}

} // namespace
} // namespace kv::test
