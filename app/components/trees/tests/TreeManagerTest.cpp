// The level-tree manager: a load that returns at once and fills the tree breadth first from the
// event loop, a second load or a stop that replaces the first, keeping the expanded nodes.
#include "app/components/trees/tests/TreeFixture.h"

namespace kv::test {
namespace {

using LT = TLevelType;

// The manager sits behind a pointer so that a test can destroy it in the middle of a load. The
// tree belongs to the base class and therefore outlives the manager at the end of a test.
class TreeManagerTest : public TreeFixture {
protected:
    TreeManagerTest()
    {
        manager->SetTree(tree.get());
        manager->ThreadEnded = [this](QObject *Sender) {
            EXPECT_EQ(Sender, manager.get());
            ++ended;
        };
    }
    // Root with Wide children, each with Deep grandchildren.
    TLevel *wideTree(int Wide, int Deep)
    {
        // The root gets no node of its own, so a full load gives Wide + Wide * Deep nodes: 100 +
        // 100 * 99 = 10 000 for the largest tree here.
        TLevel *top = root();
        for (int i = 0; i < Wide; ++i) {
            TLevel *child = level(top, LT::ltBuilding, ++nextOID);
            for (int j = 0; j < Deep; ++j)
                level(child, LT::ltFloor, ++nextOID);
        }
        return top;
    }

    std::unique_ptr<TTreeManager> manager = std::make_unique<TTreeManager>();
    int ended = 0;
};

TEST_F(TreeManagerTest, LoadsBreadthFirstInSlicesAfterReturningAtOnce)
{
    TLevel *top = wideTree(100, 99); // 10 000 levels below the root
    std::vector<int> depths;
    // The handler runs once a node is complete enough to be found: its object is set and FindNode
    // already knows it.
    manager->OnAddNode = [&](QObject *, QTreeWidgetItem *Node, TBaseObject *Object) {
        EXPECT_EQ(TTreeManager::NodeObject(Node), Object);
        EXPECT_EQ(manager->FindNode(Object), Node);
        depths.push_back(Node->parent() ? 1 : 0);
    };
    manager->LoadLevel(top, false);
    // Nothing may be added before the event loop runs; the call only starts the load.
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(manager->Loading());
    oneSlice();
    EXPECT_GT(depths.size(), 0u);
    EXPECT_LT(depths.size(), 10000u) << "one slice took the whole load";

    manager->WaitForThread();
    EXPECT_FALSE(manager->Loading());
    EXPECT_TRUE(tree->updatesEnabled());
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(depths.size(), 10000u);
    // Two depths occur, so breadth first means 100 zeros followed by 9 900 ones. A floor added
    // before the last building would break the order.
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end())) << "a depth-2 node came before a depth-1 one";
    ASSERT_EQ(tree->topLevelItemCount(), 100);
    QTreeWidgetItem *first = tree->topLevelItem(0);
    auto *firstLevel = static_cast<TLevel *>(TTreeManager::NodeObject(first));
    EXPECT_EQ(firstLevel, top->GetLevelList()->GetItem(0));
    EXPECT_EQ(first->text(0), firstLevel->GetText());
    EXPECT_EQ(TTreeManager::NodePicture(first, nrImageIndex), int(LT::ltBuilding));
    ASSERT_EQ(first->childCount(), 99);
    EXPECT_EQ(TTreeManager::NodeObject(first->child(98)), firstLevel->GetLevelList()->GetItem(98));
}

TEST_F(TreeManagerTest, ASecondLoadReplacesTheFirstAndOnlyItEnds)
{
    // The first tree has 40 + 40 * 40 = 1 640 nodes, enough to be unfinished after one slice; the
    // second has 3 + 3 * 2 = 9.
    TLevel *a = wideTree(40, 40), *b = wideTree(3, 2);
    manager->LoadLevel(a, false);
    oneSlice();
    ASSERT_GT(tree->topLevelItemCount(), 0);
    manager->LoadLevel(b, false);
    manager->WaitForThread();
    for (int i = 0; i < 20; ++i)
        oneSlice(); // a stopped load that still ran would add here
    EXPECT_EQ(ended, 1);
    const auto all = nodes();
    ASSERT_EQ(all.size(), 9u);
    for (const auto &[object, depth] : all) {
        auto *owner = static_cast<TLevel *>(object->GetOwner());
        // A building's owner is b itself and a floor's owner is a building under b, so no node of
        // the first load can pass.
        EXPECT_EQ(depth == 0 ? owner : owner->GetParentLevel(), b);
    }
}

TEST_F(TreeManagerTest, AStoppedOrDestroyedLoadAddsAndReportsNothing)
{
    TLevel *top = wideTree(40, 40);
    // The stopped case comes first because the destroyed case leaves no manager for another pass.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        manager->LoadLevel(top, false);
        oneSlice();
        const int added = int(nodes().size());
        ASSERT_GT(added, 0);
        if (destroy)
            manager.reset();
        else
            manager->StopThread();
        for (int i = 0; i < 20; ++i)
            oneSlice();
        // The count taken after one slice must survive twenty more rounds of the event loop, so
        // the nodes already added stay and no new ones come.
        EXPECT_EQ(int(nodes().size()), added);
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(tree->updatesEnabled()) << "the tree paints again";
    }
}

// The manager is destroyed while it is still calling its own handler. The count must stay at
// three, so the load may not go on to a fourth node.
TEST_F(TreeManagerTest, AWindowClosedFromItsOwnNodeHandlerEndsTheLoad)
{
    TLevel *top = wideTree(5, 5);
    int added = 0;
    manager->OnAddNode = [&](QObject *, QTreeWidgetItem *, TBaseObject *) {
        if (++added == 3)
            manager.reset();
    };
    manager->LoadLevel(top, false);
    // The loop is driven by hand because there is no manager left to wait on after the third node.
    for (int i = 0; i < 10; ++i)
        oneSlice();
    EXPECT_EQ(added, 3);
    EXPECT_EQ(ended, 0);
}

TEST_F(TreeManagerTest, KeepExpandedReopensTheSameObjectsOneLevelEach)
{
    TLevel *top = wideTree(3, 2);
    manager->LoadLevel(top, false);
    manager->WaitForThread();
    TLevel *building = static_cast<TLevel *>(top->GetLevelList()->GetItem(1));
    // The middle building is opened, so the reload has to find it by its object and leave the
    // neighbours on both sides closed.
    manager->FindNode(building)->setExpanded(true);
    level(building, LT::ltFloor, ++nextOID); // one more floor comes with the reload

    manager->LoadLevel(top, true);
    manager->WaitForThread();
    EXPECT_EQ(ended, 2);
    // The first load gave 3 + 3 * 2 = 9 nodes; the added floor makes ten.
    ASSERT_EQ(nodes().size(), 10u);
    for (const auto &[object, depth] : nodes())
        EXPECT_EQ(manager->FindNode(object)->isExpanded(), object == building) << object->GetOID();
    EXPECT_EQ(manager->FindNode(building)->childCount(), 3);
}

TEST_F(TreeManagerTest, BeforeAnyLoadExpandingANodeLoadsItsRootsChildren)
{
    TLevel *top = wideTree(2, 3);
    auto *building = static_cast<TLevel *>(top->GetLevelList()->GetItem(0));
    auto *node = new QTreeWidgetItem(tree.get()); // a node the window added itself
    // The object is stored under the same role and in the same form as in the manager's nodes, so
    // the manager can tell what to load when the node opens.
    node->setData(0, nrObject, QVariant::fromValue(reinterpret_cast<quintptr>(building)));
    node->setExpanded(true);
    ASSERT_TRUE(manager->Loading());
    manager->WaitForThread();
    EXPECT_EQ(ended, 1);
    // The window's own node and the three floors below it; the second building is not loaded.
    EXPECT_EQ(nodes().size(), 4u);
    EXPECT_EQ(node->childCount(), 3);
    EXPECT_EQ(TTreeManager::NodeObject(node->child(2)), building->GetLevelList()->GetItem(2));

    manager->LoadLevel(top, false);
    manager->WaitForThread();
    tree->topLevelItem(0)->setExpanded(true); // once a load has ended, expanding loads nothing
    EXPECT_FALSE(manager->Loading());
}

// A manager that never had a tree and one whose tree has been destroyed must refuse in the same
// way, with an exception.
TEST_F(TreeManagerTest, WithoutATreeTheLoadIsRefused)
{
    TTreeManager bare;
    EXPECT_THROW(bare.LoadLevel(root(), false), Exception);
    tree.reset(); // a destroyed tree is forgotten
    EXPECT_EQ(manager->Tree(), nullptr);
    EXPECT_THROW(manager->LoadLevel(root(), false), Exception);
}

} // namespace
} // namespace kv::test
