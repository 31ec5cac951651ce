// Tree operations of the room selection over a stored customer: the programme texts, the level
// tree with its marks, programmes listed once, flattened departments, leaders, the basis-set
// kinds, the factory, and a run that is stopped or asked to start twice.
#include "quality/windows/TreeOperation.h"
#include "quality/windows/TreeNodes.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "domain/levels/Departments.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"

#include <QTreeWidget>

namespace kv::test {
namespace {

using quality::TOperationFactory;
using quality::TTreeOperation;

// Gives each test a tree of its own and helpers to build levels under the stored customer c1, run
// an operation by index and read the resulting nodes as texts.
class TreeOperations : public TQualityWindowFixture {
protected:
    TreeOperations()
    {
        RegisterStaffLists();
        // ASSERT macros cannot be used in a constructor, so a missing user is reported here and
        // the branch below avoids the null pointer.
        TUser *user = TUserList::GetActiveUser();
        EXPECT_NE(user, nullptr);
        // "3P" is what the programme text tests expect for the day value -5.
        if (user)
            user->GetSettings()->GetProgramSymbols()->SetEvery3rdPeriod(QStringLiteral("3P"));
        tree.resize(300, 400);
    }
    // ID and text are set to the same string. Without a profile the service info is left
    // untouched, which is how the tests make a room that has no quality profile.
    TLevel *level(TLevel *Parent, TLevelType Type, const QString &ID, TQualityProfile *Profile = nullptr)
    {
        TLevel *l = Parent->GetLevelList()->Add(Type);
        l->SetUserID(ID);
        l->SetText(ID);
        if (Profile)
            l->GetServiceInfo()->SetQualityProfile(Profile);
        return l;
    }
    // Runs the operation of Index over c1 to its end.
    std::unique_ptr<TTreeOperation> run(int Index, bool CheckQuality = false)
    {
        std::unique_ptr<TTreeOperation> op = TOperationFactory::CreateOperation(Index);
        EXPECT_NE(op, nullptr);
        if (!op)
            return op;
        // The check, the tree and the level are all set before Execute, which starts the run.
        op->CheckQualityProfile = CheckQuality;
        op->SetTree(&tree);
        op->Level = c1;
        EXPECT_TRUE(op->Execute());
        // Execute returns while the run is still going, and the batches need the event loop.
        // qWaitFor keeps processing events until the run ends, or fails after ten seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !op->IsRunning(); }, 10000));
        // Most callers drop the returned operation at once. The nodes stay in the tree and are
        // read after the operation is gone.
        return op;
    }
    QTreeWidgetItem *find(const QString &Text) const
    {
        // Searches all depths for the exact text and gives the first hit, or null when there is
        // none.
        const QList<QTreeWidgetItem *> found = tree.findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static QStringList children(const QTreeWidgetItem *Node)
    {
        QStringList texts;
        // A null node gives an empty list, so the result of find can be passed straight in.
        for (int i = 0; Node && i < Node->childCount(); ++i)
            texts << Node->child(i)->text(0);
        return texts;
    }
    QStringList roots() const
    {
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            texts << tree.topLevelItem(i)->text(0);
        return texts;
    }
    // Every text contains the empty string, so this matches each node at every depth and counts
    // the whole tree.
    int nodeCount() const { return int(tree.findItems(QString(), Qt::MatchContains | Qt::MatchRecursive).size()); }

    // Runs within one test share this tree. Each run starts it afresh, which the checks over all
    // nodes after a second run depend on.
    QTreeWidget tree;
};

TEST_F(TreeOperations, ProgrammeTextsFollowTheDayValueAndTheUsersSymbols)
{
    // Day values from 0 to 31 read as numbers. Some negative values have a text of their own, such
    // as -5 with the user's symbol, and values outside the known ones, such as 32, give a question
    // mark.
    EXPECT_EQ(quality::ProgramValueText(0), "0");
    EXPECT_EQ(quality::ProgramValueText(31), "31");
    EXPECT_EQ(quality::ProgramValueText(-1), "");
    EXPECT_EQ(quality::ProgramValueText(-2), "-");
    EXPECT_EQ(quality::ProgramValueText(-5), "3P");
    EXPECT_EQ(quality::ProgramValueText(32), "?");
    EXPECT_EQ(quality::ProgramValueText(-13), "?");

    TLevel *room = level(c1, TLevelType::ltRoom, QStringLiteral("R"));
    flush();
    TProgramInfo *info = room->GetProgramInfo();
    ASSERT_NE(info, nullptr);
    info->SetP2Days(0); // the record is made at its first write
    // The three values are joined without separators while the day part is a single digit, so 5,
    // 2, 1 gives "521". Day 12 gets dots, "12.2.1", since "1221" could be read in other ways. The
    // symbol "3P" is joined without dots too. Days of -1 or -2 leave the whole text empty, even
    // with the other two values set.
    struct Case {
        int Days;
        const char *Text;
    } cases[] = {{12, "12.2.1"}, {5, "521"}, {-5, "3P21"}, {-1, ""}, {-2, ""}, {0, "021"}};
    for (const Case &c : cases) {
        info->SetP2Days(std::int8_t(c.Days));
        info->SetP2ThoFlo(2);
        info->SetP2ThoInv(1);
        // Kind 2 reads the P2 values written just above.
        EXPECT_EQ(quality::ProgramInfoText(info, 2), QLatin1String(c.Text)) << "days " << c.Days;
    }
    EXPECT_EQ(quality::ProgramInfoText(nullptr, 0), "");
    EXPECT_EQ(quality::ProgramInfoText(info, 1), "") << "not a period kind";
}

// Two buildings hold the same pair of rooms, one with a profile and one without. Only the first
// building is inactive, so the two marks can be seen apart and together.
TEST_F(TreeOperations, TheLevelTreeMarksInactiveLevelsAndRoomsWithoutProfile)
{
    TLevel *closed = level(c1, TLevelType::ltBuilding, QStringLiteral("B1"));
    TLevel *floor = level(closed, TLevelType::ltFloor, QStringLiteral("F1"));
    level(floor, TLevelType::ltRoom, QStringLiteral("R1"));
    level(floor, TLevelType::ltRoom, QStringLiteral("R2"), q1);
    TLevel *open = level(c1, TLevelType::ltBuilding, QStringLiteral("B2"));
    level(open, TLevelType::ltRoom, QStringLiteral("R3"));
    level(open, TLevelType::ltRoom, QStringLiteral("R4"), q2);
    // Only the building is made inactive. The floor and rooms below it are expected to be struck
    // out as well, so the mark follows the parents and not just the level's own flag.
    closed->SetInActive(true);
    flush();

    run(0, true);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *customer = tree.topLevelItem(0);
    EXPECT_EQ(quality::NodeObject(customer), c1);
    EXPECT_EQ(customer->childCount(), 2);
    EXPECT_FALSE(customer->isExpanded()) << "nodes stay collapsed";
    struct Mark {
        const TLevel *Level;
        bool Italic, StrikeOut;
    };
    TLevel *r1 = floor->GetLevelList()->GetItems(0), *r2 = floor->GetLevelList()->GetItems(1);
    TLevel *r3 = open->GetLevelList()->GetItems(0), *r4 = open->GetLevelList()->GetItems(1);
    // R1 gets both marks, R2 only the strike-out, R3 only the italics and R4 neither. The
    // buildings and the floor have no profile either but are not italic, because that check
    // concerns rooms.
    for (const Mark &m : {Mark{closed, false, true}, Mark{floor, false, true}, Mark{r1, true, true},
                          Mark{r2, false, true}, Mark{open, false, false}, Mark{r3, true, false}, Mark{r4, false, false}}) {
        QTreeWidgetItem *node = nullptr;
        // The node is looked up by its object and not by its text, since the text depends on the
        // user's settings and is itself checked below.
        for (QTreeWidgetItem *n : tree.findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
            if (quality::NodeObject(n) == m.Level)
                node = n;
        ASSERT_NE(node, nullptr) << m.Level->GetUserID().toStdString();
        EXPECT_EQ(node->font(0).italic(), m.Italic) << m.Level->GetUserID().toStdString();
        EXPECT_EQ(node->font(0).strikeOut(), m.StrikeOut) << m.Level->GetUserID().toStdString();
        EXPECT_EQ(node->text(0), TUserList::GetActiveUser()->GetSettings()->GetNodeText(m.Level));
    }
    // Without the check no room is italic.
    run(0, false);
    for (QTreeWidgetItem *n : tree.findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
        EXPECT_FALSE(n->font(0).italic());
}

TEST_F(TreeOperations, EachProgrammeIsListedOnceUnderItsGroup)
{
    TLevel *building = level(c1, TLevelType::ltBuilding, QStringLiteral("B"));
    // Ten rooms with the same programme, 5, 2, 1, must end up as the single entry "521".
    for (int i = 0; i < 10; ++i) {
        TLevel *room = level(building, TLevelType::ltRoom, QStringLiteral("R%1").arg(i), q1);
        room->GetProgramInfo()->SetP1Days(5);
        room->GetProgramInfo()->SetP1ThoFlo(2);
        room->GetProgramInfo()->SetP1ThoInv(1);
    }
    // This room has an alternative programme for P2 and no P1 values, so it must appear under the
    // alternative group alone.
    TLevel *alternative = level(building, TLevelType::ltRoom, QStringLiteral("RA"), q1);
    alternative->GetProgramInfo()->SetAltPgmP2(QStringLiteral("Every other Friday"));
    // Its programme differs from that of the other rooms, so if the room were counted, a second
    // entry, "311", would show up beside "521".
    TLevel *unprofiled = level(building, TLevelType::ltRoom, QStringLiteral("RN"));
    unprofiled->GetProgramInfo()->SetP1Days(3);
    unprofiled->GetProgramInfo()->SetP1ThoFlo(1);
    unprofiled->GetProgramInfo()->SetP1ThoInv(1);
    flush();

    run(1);
    // All six groups are present, including those that stay empty, such as Program P3.
    EXPECT_EQ(roots(), QStringList({"Program P1", "Program P2", "Program P3", "Alternative Program P1",
                                    "Alternative Program P2", "Alternative Program P3"}));
    EXPECT_EQ(children(find(QStringLiteral("Program P1"))), QStringList({"521"})) << "a room without profile is not counted";
    EXPECT_EQ(children(find(QStringLiteral("Alternative Program P2"))), QStringList({"Every other Friday"}));
    EXPECT_EQ(children(find(QStringLiteral("Program P3"))), QStringList());
    EXPECT_TRUE(find(QStringLiteral("Program P1"))->isExpanded());
    // The shared entry carries the programme info of the first room that has it, here R0.
    EXPECT_EQ(quality::NodeObject(find(QStringLiteral("521"))), building->GetLevelList()->GetItems(0)->GetProgramInfo());
}

TEST_F(TreeOperations, DepartmentsShowOnOneLevelAndEmptyListsLeaveNoGroup)
{
    // Three departments are nested in list A, one below the other, and a single one goes into list
    // C.
    auto *top = static_cast<TDepartment *>(c1->GetDepartmentListA()->Add());
    top->SetUserID(QStringLiteral("D1"));
    top->SetText(QStringLiteral("Care"));
    auto *sub = static_cast<TDepartment *>(top->GetDepartmentList()->Add());
    sub->SetUserID(QStringLiteral("D11"));
    sub->SetText(QStringLiteral("Ward"));
    auto *subsub = static_cast<TDepartment *>(sub->GetDepartmentList()->Add());
    subsub->SetUserID(QStringLiteral("D111"));
    subsub->SetText(QStringLiteral("Bed"));
    auto *other = static_cast<TDepartment *>(c1->GetDepartmentListC()->Add());
    other->SetUserID(QStringLiteral("C1"));
    other->SetText(QStringLiteral("Kitchen"));
    flush();

    run(3);
    // Only the two filled lists produce a group.
    ASSERT_EQ(tree.topLevelItemCount(), 2) << roots().join(QLatin1Char('|')).toStdString();
    // Each department comes before its own subdepartments, and all three become direct children of
    // the group in spite of their nesting.
    EXPECT_EQ(children(tree.topLevelItem(0)), QStringList({"D1, Care", "D11, Ward", "D111, Bed"}));
    EXPECT_EQ(children(tree.topLevelItem(1)), QStringList({"C1, Kitchen"}));
    EXPECT_TRUE(tree.topLevelItem(0)->font(0).bold());
    EXPECT_EQ(quality::NodeObject(tree.topLevelItem(0)->child(2)), subsub);
}

TEST_F(TreeOperations, LeadersWithInitialsAreListedOnce)
{
    TBaseList *persons = TPDList::GetInstance()->GetPersonnelList();
    auto person = [persons](const char *Inits, const char *Name) {
        auto *p = static_cast<TPersonnel *>(persons->Add());
        p->SetInits(QLatin1String(Inits));
        p->SetText(QLatin1String(Name));
        return p;
    };
    TPersonnel *anna = person("AB", "Anna Berg");
    TPersonnel *nobody = person("", "No Initials");
    // Three plans with two leaders. The one without initials is left out, and the second plan of
    // Anna Berg adds no second entry, so one line remains.
    for (TPersonnel *leader : {anna, nobody, anna}) {
        auto *plan = static_cast<TWorkPlan *>(c1->GetWorkPlanList()->Add());
        plan->SetLeader(leader);
    }
    flush();

    run(5);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), c1->GetText());
    EXPECT_EQ(children(tree.topLevelItem(0)), QStringList({"AB, Anna Berg"}));
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
}

TEST_F(TreeOperations, BasisSetKindsNeedTheCustomersBasisSet)
{
    // c1 has no basis set yet. These kinds still start and finish normally, but they leave the
    // tree without even a root node.
    for (int index : {2, 6, 7, 8, 9, 10, 11}) {
        run(index);
        EXPECT_EQ(tree.topLevelItemCount(), 0) << "index " << index;
    }
    // The basis set is reached through its profile: the owner of q1 is taken to be the set, and
    // the cast relies on that.
    auto *set = static_cast<TBasisSet *>(q1->GetOwner());
    ASSERT_NE(set, nullptr);
    c1->SetBasisSet(set);
    flush();
    run(6);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(quality::NodeObject(tree.topLevelItem(0)), set);
    // Each profile of the set gives one direct child under the set's node.
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), set->GetQualityProfileList()->GetCount());
    EXPECT_TRUE(children(tree.topLevelItem(0)).contains(q1->GetUserID() + QStringLiteral(", ") + q1->GetText()));

    // The valid indexes end at 11. An index outside the range gives null, so callers have to test
    // the result before using it.
    EXPECT_EQ(TOperationFactory::CreateOperation(12), nullptr);
    EXPECT_EQ(TOperationFactory::CreateOperation(-1), nullptr);
    // The created operation lives only until the end of this statement. The cast pointer may be
    // compared here but not kept.
    EXPECT_NE(dynamic_cast<quality::TNIRProfilesOperation *>(TOperationFactory::CreateOperation(11).get()), nullptr);
    EXPECT_NE(dynamic_cast<quality::TSimpleTreeOperation *>(TOperationFactory::CreateOperation(3).get()), nullptr);
    EXPECT_EQ(dynamic_cast<quality::TSimpleTreeOperation *>(TOperationFactory::CreateOperation(0).get()), nullptr);
}

TEST_F(TreeOperations, StopLeavesAPartialTreeAndASecondExecuteIsRefused)
{
    TLevel *building = level(c1, TLevelType::ltBuilding, QStringLiteral("B"));
    // With three batches' worth of rooms the run cannot finish in its first batch, so there is
    // time to stop it halfway whatever the batch size is.
    const int rooms = 3 * TTreeOperation::BatchSize;
    for (int i = 0; i < rooms; ++i)
        level(building, TLevelType::ltRoom, QStringLiteral("R%1").arg(i));
    flush();

    std::unique_ptr<TTreeOperation> op = TOperationFactory::CreateOperation(0);
    op->SetTree(&tree);
    op->Level = c1;
    int finished = 0;
    op->OnFinished = [&finished] { ++finished; };
    ASSERT_TRUE(op->Execute());
    EXPECT_TRUE(op->IsRunning());
    // The refused call must leave the current run alone, which then goes on to add its first
    // nodes.
    EXPECT_FALSE(op->Execute()) << "one run at a time";
    // The window answers between batches; one batch later the user stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return nodeCount() > 0; }, 5000));
    op->Stop();
    // Stop takes effect before it returns: the operation is no longer running, and OnFinished has
    // been called once, for a stopped run as for a finished one.
    EXPECT_FALSE(op->IsRunning());
    EXPECT_EQ(finished, 1);
    const int shown = nodeCount();
    EXPECT_GT(shown, 0);
    // A complete tree has one node for each room plus the building and the customer, hence the two
    // extra.
    EXPECT_LT(shown, rooms + 2);
    // Waiting processes events, so a batch still scheduled after the stop would run here and
    // change the count.
    QTest::qWait(50);
    EXPECT_EQ(nodeCount(), shown) << "nothing is added after the stop";

    // Runs again to its end; freeing it right after is safe.
    ASSERT_TRUE(op->Execute());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !op->IsRunning(); }, 10000));
    // The exact total shows that the second run replaced the partial tree instead of adding to it.
    EXPECT_EQ(nodeCount(), rooms + 2);
    ASSERT_TRUE(op->Execute());
    // The operation is destroyed while its third run is still under way. The short wait afterwards
    // lets the event loop turn, so a batch left behind would be called now.
    op.reset();
    QTest::qWait(20);
}

} // namespace
} // namespace kv::test
