// The room collection offscreen over the fixture customer C1 stored on SQLite, with a building of
// two floors: adding a floor from the buildings page, adding twice, subtracting, deleting a
// building node, the room count, and OK rewriting the scheme's room list without an inactive room.

#include "quality/windows/tests/QualityWindowFixture.h"

#include "quality/windows/FrmCollectRooms.h"
#include "quality/windows/FrmQualControlManagement.h"
#include "quality/windows/TreeNodes.h"

#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"
#include "domain/quality/SchemeLevelLists.h"
#include "platform/ui/Ports.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kv::test {
namespace {

using quality::TFormRoomCollection;

// Opens the room collection for scheme S1 over one building: floor F1 with rooms R1 and R2, where
// R2 has a room part, and floor F2 with room R3. The helpers work through real clicks and read the
// result from two trees, the buildings page on one side and the selected rooms on the other.
class RoomCollection : public TQualityWindowFixture {
protected:
    RoomCollection()
    {
        s1->SetINSTA800Inspection(false);
        s1->SetHygienicInspection(false);
        building = level(c1, TLevelType::ltBuilding, "B1", "Main house");
        floor1 = level(building, TLevelType::ltFloor, "F1", "Ground floor");
        floor2 = level(building, TLevelType::ltFloor, "F2", "First floor");
        r1 = level(floor1, TLevelType::ltRoom, "R1", "Hall");
        r2 = level(floor1, TLevelType::ltRoom, "R2", "Office");
        // The part's text contains that of its room. nodeOf takes the first match from the top,
        // and a parent comes before its children, so a search for "Office" finds the room.
        part = level(r2, TLevelType::ltRoomPart, "RP", "Office corner");
        r3 = level(floor2, TLevelType::ltRoom, "R3", "Archive");
        flush();
    }
    // Leaves the new level unflushed; the constructor flushes once after the whole tree is built.
    TLevel *level(TLevel *Owner, TLevelType Type, const char *ID, const char *Text)
    {
        TLevel *l = Owner->GetLevelList()->Add(Type);
        l->SetUserID(QLatin1String(ID));
        l->SetText(QLatin1String(Text));
        return l;
    }
    TFormRoomCollection &openDialog()
    {
        // Customer and room list are set before the dialog is shown. The returned reference is
        // valid until the dialog member is reset or openDialog is called again.
        dialog = std::make_unique<TFormRoomCollection>(nullptr, s1);
        dialog->SetCustomer(c1);
        dialog->SetRoomList(s1->GetAvailableRoomListBowl());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // The buildings page fills in batches; wait until the last room is there.
        EXPECT_TRUE(QTest::qWaitFor([this] { return buildingsNode(r3) != nullptr; }, 5000));
        return *dialog;
    }
    // Matches any node whose first column contains Text and returns the first in depth-first
    // order, or null. Texts in the test data must therefore be chosen so that the wanted node
    // comes first.
    static QTreeWidgetItem *nodeOf(QTreeWidget *Tree, const QString &Text)
    {
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            if ((*it)->text(0).contains(Text))
                return *it;
        return nullptr;
    }
    QTreeWidgetItem *buildingsNode(const TLevel *Level) const
    {
        return nodeOf(dialog->FraPages1->tvBuildings, Level->GetText());
    }
    QTreeWidgetItem *selectedNode(const TLevel *Level) const { return nodeOf(dialog->trSelRooms, Level->GetText()); }
    void clickIn(QTreeWidget *Tree, QTreeWidgetItem *Node)
    {
        // An ASSERT in a helper returns from the helper only, so after a missing node the calling
        // test goes on with nothing clicked.
        ASSERT_NE(Node, nullptr);
        // A row outside the visible area could not be hit, so the tree scrolls first. The
        // rectangle is in viewport coordinates, which is why the click goes to the viewport and
        // not to the tree widget.
        Tree->scrollToItem(Node);
        const QRect row = Tree->visualItemRect(Node);
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 30, row.center().y()));
    }
    void button(const char *Action)
    {
        // The tool buttons are found by object name, "Button" followed by the action's name:
        // ActionAddRoom is looked up as ButtonActionAddRoom.
        auto *b = dialog->findChild<QToolButton *>(QStringLiteral("Button") + QLatin1String(Action));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool marked(const TLevel *Level) const
    {
        // A chosen level is shown in bold in the buildings tree. A level without a node counts as
        // not marked, which is why openDialog waits for the last room before any test looks at
        // marks.
        QTreeWidgetItem *n = buildingsNode(Level);
        return n && n->font(0).bold();
    }
    QString count() const { return dialog->findChild<QLabel *>(QStringLiteral("stCount"))->text(); }
    // The texts in the selected-rooms tree, depth first, indented by depth.
    QStringList selectedTree() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(dialog->trSelRooms); *it; ++it) {
            // The depth is counted by walking up the parents, so the expected lists show the
            // nesting too: a room under a floor under a building reads "--Hall". The text comes
            // from the object behind the node and not from the displayed label.
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            texts << QString(depth, QLatin1Char('-')) + quality::NodeObject(*it)->GetText();
        }
        return texts;
    }

    TLevel *building = nullptr, *floor1 = nullptr, *floor2 = nullptr, *r1 = nullptr, *r2 = nullptr, *r3 = nullptr, *part = nullptr;
    // Declared in the derived class, so the dialog is destroyed before the base fixture and the
    // stored data it shows.
    std::unique_ptr<TFormRoomCollection> dialog;
};

TEST_F(RoomCollection, AFloorAddsItsRoomsWithContainersOnceAndSubtractingUnmarks)
{
    TFormRoomCollection &d = openDialog();
    QTreeWidget *buildings = d.FraPages1->tvBuildings;
    EXPECT_EQ(d.FraPages1->pcSelect->count(), 12);
    EXPECT_EQ(d.FraPages1->pcSelect->tabPosition(), QTabWidget::West);
    clickIn(buildings, buildingsNode(floor1));
    button("ActionAddRoom");
    const QStringList added{QStringLiteral("Main house"), QStringLiteral("-Ground floor"), QStringLiteral("--Hall"),
                            QStringLiteral("--Office")};
    // Choosing the floor brings in its two rooms together with the building and floor that contain
    // them. The other floor and the room part are left out.
    EXPECT_EQ(selectedTree(), added);
    // Only rooms are counted. The tree holds four nodes at this point, and the label and the
    // header both say 2.
    EXPECT_EQ(count(), QStringLiteral("Assigned: 2"));
    EXPECT_EQ(d.pnSelectedRoomsHeader->text(), QStringLiteral("Selected Rooms (2)"));
    // The containers of a chosen room are marked as well, so the building is bold although it was
    // not clicked itself.
    EXPECT_TRUE(marked(r1) && marked(r2) && marked(building));
    EXPECT_FALSE(marked(r3));
    // Adding the floor again, or one of its rooms, changes nothing.
    button("ActionAddRoom");
    clickIn(buildings, buildingsNode(r1));
    button("ActionAddRoom");
    // The repeated additions must create neither a second room node nor a second set of
    // containers, so the whole tree is compared and not only the count.
    EXPECT_EQ(selectedTree(), added);

    // Subtracting the floor takes its rooms and their marks; the containers stay.
    clickIn(buildings, buildingsNode(floor1));
    button("ActionSubtractRelatedRooms");
    EXPECT_EQ(selectedTree(), (QStringList{QStringLiteral("Main house"), QStringLiteral("-Ground floor")}));
    EXPECT_EQ(count(), QStringLiteral("Assigned: 0"));
    EXPECT_FALSE(marked(r1));
    EXPECT_FALSE(marked(r2));
}

TEST_F(RoomCollection, AFilledBuildingsTreeMarksTheChosenLevels)
{
    // On opening, the list's rooms are chosen before the buildings page has its nodes.
    TSchemeLevelList *bowl = s1->GetAvailableRoomListBowl();
    bowl->Add(r3, true);
    flush();
    TFormRoomCollection &d = openDialog();
    // Nodes can exist while the page is still filling, so the marks are read only after filling
    // has ended.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->FraPages1->Filling(); }, 5000));
    // One chosen room marks its whole chain of containers, here floor F2 and the building, but not
    // the rooms of the other floor.
    EXPECT_TRUE(marked(r3) && marked(floor2) && marked(building));
    EXPECT_FALSE(marked(r1));
    // Another page and back refills the tree.
    clickIn(d.FraPages1->tvBuildings, buildingsNode(floor1));
    button("ActionAddRoom");
    // Leaving the page and coming back builds new nodes, so the bold marks have to be set again
    // from the chosen rooms. Waiting for r3 and for the end of filling makes sure the new nodes
    // are the ones checked.
    d.FraPages1->pcSelect->setCurrentIndex(1);
    d.FraPages1->pcSelect->setCurrentIndex(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return buildingsNode(r3) && !dialog->FraPages1->Filling(); }, 5000));
    for (const TLevel *l : {building, floor1, floor2, r1, r2, r3})
        EXPECT_TRUE(marked(l)) << l->GetText().toStdString();
}

TEST_F(RoomCollection, DeletingABuildingNodeUnmarksItAndItsRooms)
{
    TFormRoomCollection &d = openDialog();
    button("ActionAddAll");
    // Three rooms are assigned; the part of R2 is not counted as a room.
    EXPECT_EQ(count(), QStringLiteral("Assigned: 3"));
    EXPECT_TRUE(marked(r3));
    clickIn(d.trSelRooms, selectedNode(building));
    QTest::keyClick(d.trSelRooms, Qt::Key_Delete);
    // Deleting the building node takes its whole branch with it, containers included. Subtracting
    // a floor, as tested above, leaves the building and the floor standing.
    EXPECT_TRUE(selectedTree().isEmpty());
    EXPECT_EQ(count(), QStringLiteral("Assigned: 0"));
    for (const TLevel *l : {building, floor1, r1, r2, r3})
        EXPECT_FALSE(marked(l)) << l->GetText().toStdString();
}

TEST_F(RoomCollection, OkRewritesTheListKeepingLoadAllAndDroppingAnInactiveRoom)
{
    TSchemeLevelList *bowl = s1->GetAvailableRoomListBowl();
    // Add returns the position that SetLoadAll needs. The two rooms get different values, so the
    // check at the end can tell that R1 kept its own.
    bowl->SetLoadAll(bowl->Add(r1, true), true);
    bowl->SetLoadAll(bowl->Add(r3, true), false);
    flush();
    // The room becomes inactive after it was put in the list, so the stored list still names it
    // when the dialog opens. The dialog leaves it out, which is why the count is 1.
    r3->SetInActive(true);
    flush();
    TFormRoomCollection &d = openDialog();
    EXPECT_EQ(count(), QStringLiteral("Assigned: 1"));
    EXPECT_EQ(selectedNode(r3), nullptr);
    // LoadAll is kept, not shown: no tick box on the chosen rooms.
    EXPECT_FALSE(selectedNode(r1)->data(0, Qt::CheckStateRole).isValid());
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The accepted choice goes back into the same list it was read from. Afterwards the list holds
    // R1 alone: the inactive R3 is gone, and the LoadAll value of R1 has survived the rewriting.
    d.StoreSelection(bowl);
    flush();
    ASSERT_EQ(bowl->GetCount(), 1);
    EXPECT_EQ(bowl->GetLevel(0), r1);
    EXPECT_TRUE(bowl->GetLoadAll(0));
}

// The customer's data seen from the frequency, department, work-plan, leader and floor-type pages:
// each adds the rooms its selection matches and no other.
class RoomCollectionPages : public RoomCollection {
protected:
    // Gives each filter page something to find and ties it to one room: the frequency to R2, the
    // floor type to R1, one department each to R3 and R1, and the two work plans to R1 and R3. A
    // page that matched too much would bring in a second room and fail.
    RoomCollectionPages()
    {
        // Registers the staff lists before the personnel list and the work plans are used further
        // down.
        RegisterStaffLists();
        // The basis set is reached as the owner of q1 and then given to customer C1, so the new
        // frequency and floor object belong to the set the customer uses.
        auto *set = static_cast<TBasisSet *>(q1->GetOwner());
        floors = db.Make<TFloorObjectSet>();
        floors->SetUserID(QStringLiteral("FLO"));
        set->SetFloObjectSet(floors);
        c1->SetBasisSet(set);
        flush();
        auto *weekly = static_cast<TFreqProfile *>(floors->GetFreqProfileList()->Add());
        weekly->SetUserID(QStringLiteral("FW"));
        weekly->SetText(QStringLiteral("Weekly"));
        auto *vinyl = floors->GetObjectList()->Add(TFloorObject::StaticClassInfo());
        vinyl->SetUserID(QStringLiteral("PVC"));
        vinyl->SetText(QStringLiteral("Vinyl"));
        flush();
        r2->GetServiceInfo()->SetFloorFreq(weekly);
        auto *line = static_cast<TFloorRelation *>(r1->GetFloorRelationList()->Add());
        line->SetItemType(TItemType::itObject);
        line->SetFloorRelatedType(TModelFloorType::mftFloor);
        line->SetRelation(vinyl);

        // The two departments sit in different lists, A and C, and each is assigned to its room
        // under the matching type. They are later found on the same page, so that page has to
        // cover both kinds.
        auto *care = static_cast<TDepartment *>(c1->GetDepartmentListA()->Add());
        care->SetUserID(QStringLiteral("D1"));
        care->SetText(QStringLiteral("Care"));
        auto *kitchen = static_cast<TDepartment *>(c1->GetDepartmentListC()->Add());
        kitchen->SetUserID(QStringLiteral("K1"));
        kitchen->SetText(QStringLiteral("Kitchen"));
        flush();
        r3->SetDepartment(TDepartmentType::dtDepA, care);
        r1->SetDepartment(TDepartmentType::dtDepC, kitchen);

        auto *anna = static_cast<TPersonnel *>(TPDList::GetInstance()->GetPersonnelList()->Add());
        anna->SetInits(QStringLiteral("AB"));
        anna->SetText(QStringLiteral("Anna Berg"));
        // This plan has no leader, so a search by leader can reach only R3 through the other plan.
        morning = workPlan("W1", "Morning round", nullptr, r1);
        workPlan("W2", "Evening round", anna, r3);
        flush();
    }
    TWorkPlan *workPlan(const char *ID, const char *Name, TPersonnel *Leader, TLevel *Room)
    {
        auto *plan = static_cast<TWorkPlan *>(c1->GetWorkPlanList()->Add());
        plan->SetUserID(QLatin1String(ID));
        plan->SetText(QLatin1String(Name));
        plan->SetLeader(Leader);
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        plan->GetWorkList()->SetLoaded(true);
        // The plan is flushed before the room's sum refers to it. The sum itself is left for the
        // flush at the end of the constructor.
        flush();
        // A room is tied to a work plan through an entry in its own sum list; the plan is not
        // given a list of rooms here.
        auto *sum = static_cast<TLevelSum *>(Room->GetSumList()->Add());
        sum->SetWorkPlan(plan);
        return plan;
    }
    // Shows the page by its tab and waits until its filter tree holds Text.
    QTreeWidgetItem *showPage(int Index, const QString &Text)
    {
        QTabBar *tabs = dialog->FraPages1->pcSelect->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(Index).center());
        EXPECT_EQ(dialog->FraPages1->pcSelect->currentIndex(), Index);
        QTreeWidget *filter = dialog->FraPages1->TreeSelected;
        // Both conditions are needed, since the tree may hold the text while it is still filling.
        // After five seconds without success the check fails and the return value is null, which
        // clickIn then reports.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->FraPages1->Filling() && nodeOf(filter, Text); }, 5000));
        return nodeOf(filter, Text);
    }
    QStringList selectedRooms() const
    {
        // Rooms are recognised by an ID that starts with R, which leaves out building B1 and the
        // floors F1 and F2. The room part RP would pass the filter, so a part added by mistake
        // would show up.
        QStringList rooms;
        for (QTreeWidgetItemIterator it(dialog->trSelRooms); *it; ++it)
            if (quality::NodeObject(*it)->GetUserID().startsWith(QLatin1Char('R')))
                rooms << quality::NodeObject(*it)->GetUserID();
        return rooms;
    }

    TFloorObjectSet *floors = nullptr;
    TWorkPlan *morning = nullptr;
};

TEST_F(RoomCollectionPages, EachPageAddsTheRoomsItsSelectionMatchesAndSubtractsThemAgain)
{
    struct TCase {
        int Page;
        const char *Node;
        QStringList Rooms;
    };
    // Each entry holds a page index, the text of the node to click and the rooms expected. Page 3
    // appears twice because departments of both lists are shown there, and R1 and R3 recur because
    // different pages reach them by different properties.
    const TCase cases[] = {
        {2, "Weekly", {QStringLiteral("R2")}},
        {3, "Care", {QStringLiteral("R3")}},
        {3, "Kitchen", {QStringLiteral("R1")}},
        {4, "Morning round", {QStringLiteral("R1")}},
        {5, "Anna Berg", {QStringLiteral("R3")}},
        {9, "Vinyl", {QStringLiteral("R1")}},
    };
    for (const TCase &c : cases) {
        // Adds the page and node to any failure message, as all cases share the same lines below.
        SCOPED_TRACE(std::string("page ") + std::to_string(c.Page) + " " + c.Node);
        TFormRoomCollection &d = openDialog();
        QTreeWidgetItem *node = showPage(c.Page, QLatin1String(c.Node));
        clickIn(d.FraPages1->TreeSelected, node);
        button("ActionAddRoom");
        EXPECT_EQ(selectedRooms(), c.Rooms);
        // The marks belong to the buildings page, which is not the page on show here. They must
        // follow the selection whichever page it was made on.
        for (const QString &id : c.Rooms)
            EXPECT_TRUE(marked(c1->GetLevelList()->GetItemByID(id, TLevelType::ltRoom, true)));
        button("ActionSubtractRelatedRooms");
        EXPECT_TRUE(selectedRooms().isEmpty());
        // The selection is never stored, so the scheme's list is unchanged and the next case opens
        // a new dialog with nothing chosen.
        dialog.reset();
    }
}

TEST_F(RoomCollectionPages, AGroupTitleAloneSelectsNothingAndAPlanOutsideTheTreeIsNotAdded)
{
    TFormRoomCollection &d = openDialog();
    // The department group itself is no department: no level has it.
    clickIn(d.FraPages1->TreeSelected, showPage(3, ResourceString("_list_Department A")));
    button("ActionAddRoom");
    EXPECT_TRUE(selectedRooms().isEmpty());
    // The work-plan page's period groups hold the customer, not a plan.
    QTreeWidgetItem *plan = showPage(4, QStringLiteral("Morning round"));
    // The parent is taken from this node in the next step, so the test must stop here when the
    // plan was not found.
    ASSERT_NE(plan, nullptr);
    // The parent of a plan is its period group. Choosing that group must add nothing, not even the
    // rooms of the plan below it.
    clickIn(d.FraPages1->TreeSelected, plan->parent());
    button("ActionAddRoom");
    EXPECT_TRUE(selectedRooms().isEmpty());
}

// Runs the quality-control window with both fixture customers and drives it by keyboard. It keeps
// its own window pointer and openQc.
class MakingActions : public TQualityWindowFixture {
protected:
    // The window was given a pointer to the customers list, so it is destroyed here while the list
    // and the stored data still exist.
    ~MakingActions() override { qc.reset(); }
    quality::TfrQualControlManagement &openQc()
    {
        qc = std::make_unique<quality::TfrQualControlManagement>();
        customers = {c1, c2};
        qc->SetCustomers(&customers);
        // All nodes are expanded so that a scheme below its customer has a row on screen that can
        // be clicked.
        qc->ExpandAllNodes();
        qc->show();
        qc->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(qc.get()));
        return *qc;
    }
    std::unique_ptr<quality::TfrQualControlManagement> qc;
};

TEST_F(MakingActions, NoInspectionsExcludesTheOtherDateOptions)
{
    using quality::TDateOption;
    quality::TfrQualControlManagement &w = openQc();
    // The date options follow Ctrl+1 for the same dates, Ctrl+2 for random and Ctrl+3 for no
    // inspections. Choosing the last clears the others, and choosing the same dates clears it in
    // turn.
    QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(w.ActionRandom->isChecked());
    QTest::keyClick(&w, Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(w.ActionNoInspections->isChecked());
    EXPECT_FALSE(w.ActionRandom->isChecked());
    EXPECT_FALSE(w.ActionSameDates->isChecked());
    EXPECT_EQ(w.GetDateOptions(), quality::TDateOptions{TDateOption::doNoInspections});
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(w.ActionNoInspections->isChecked());
    EXPECT_EQ(w.GetDateOptions(), quality::TDateOptions{TDateOption::doSameDates});
    // Pressing the same shortcut again switches the option off, so the set of options may be
    // empty.
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(w.GetDateOptions(), quality::TDateOptions{});
}

TEST_F(MakingActions, ShiftInsertOnACustomerAddsASchemeNode)
{
    quality::TfrQualControlManagement &w = openQc();
    window.reset();
    QTreeWidgetItem *customerNode = w.FindNode(c1);
    ASSERT_NE(customerNode, nullptr);
    const int before = customerNode->childCount();
    // The insert shortcut acts on the tree, so the customer is made the current node and selected,
    // and the tree gets the keyboard focus before the key is sent.
    w.TreeView->setCurrentItem(customerNode);
    customerNode->setSelected(true);
    w.TreeView->setFocus();
    QTest::keyClick(w.TreeView, Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(customerNode->childCount(), before + 1);
    QStringList texts;
    for (int i = 0; i < customerNode->childCount(); ++i)
        texts << customerNode->child(i)->text(0);
    // Exactly one child carries this text, so it comes from the new scheme and not from the two
    // that C1 had before.
    EXPECT_TRUE(texts.filter(QStringLiteral("Sampling Scheme")).size() == 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(c1->GetSamplingSchemeList()->GetCount(), 3);
}

TEST_F(MakingActions, GenerationOverATooShortPeriodShowsTheError)
{
    TScriptedPrompt prompts;
    // The port keeps a pointer to a local object, so it must be taken back before the function
    // ends.
    SetPromptPort(&prompts);
    TLevel *building = c1->GetLevelList()->Add(TLevelType::ltBuilding);
    TLevel *room = building->GetLevelList()->Add(TLevelType::ltRoom);
    s2->GetAvailableRoomListBowl()->Add(room, true);
    // Fourteen days without weekends hold ten inspection days, not eleven.
    s2->SetInspectStart(EncodeDate(2026, 1, 5));
    // 5 January 2026 is a Monday and 18 January a Sunday. The range counts both ends and holds two
    // weekends, so 14 days minus 4 leave 10.
    s2->SetInspectStop(EncodeDate(2026, 1, 18));
    // Days count from Sunday as 1 to Saturday as 7, and the bits name the days to leave out.
    s2->SetInspectDays(WeekDayBit(7) | WeekDayBit(1));
    // One more than the ten days that fit, so this is the smallest count that must fail.
    s2->SetInspectCount(11);
    flush();
    quality::TfrQualControlManagement &w = openQc();
    window.reset();
    QTreeWidgetItem *schemeNode = w.FindNode(s2);
    ASSERT_NE(schemeNode, nullptr);
    w.TreeView->scrollToItem(schemeNode);
    const QRect row = w.TreeView->visualItemRect(schemeNode);
    QTest::mouseClick(w.TreeView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 40, row.center().y()));
    QTest::keyClick(w.TreeView, Qt::Key_G, Qt::ControlModifier);
    // The port is reset before the ASSERT below, which would return from the test on a wrong count
    // and leave the prompt object behind.
    SetPromptPort(nullptr);
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Text, QStringLiteral("The date interval is to small in compared to the inspection count!"));
    // The generation stops before it creates anything, so no half-made plan remains in the scheme.
    EXPECT_EQ(s2->GetSamplingPlanList()->GetCount(), 0);
}

} // namespace
} // namespace kv::test
