// The inspection-tree manager: customers with their sampling schemes, plans and inspections, keys
// that never collide across kinds, the state filter, the lock picture and the removal of customers
// without plans.
#include "app/components/trees/INSTATreeManager.h"
#include "app/components/trees/tests/TreeFixture.h"
#include "domain/levels/Customers.h"
#include "platform/ui/Ports.h"

namespace kv::test {
namespace {

using LT = TLevelType;
using S = TInspectionState;

// The fixture's manager reads from a domain of its own, pd, whose level list is filled by hand.
// Tests pass a null level to load what stands in that list, or a level of their own to load just
// that one.
class INSTATreeManagerTest : public TreeFixture {
protected:
    INSTATreeManagerTest()
    {
        mappers.AddProxy(TSamplingScheme::StaticClassInfo(), &TSamplingSchemeList::StaticClassInfo());
        mappers.AddProxy(TSamplingPlan::StaticClassInfo(), &TSamplingPlanList::StaticClassInfo());
        mappers.AddProxy(TInspection::StaticClassInfo(), &TInspectionList::StaticClassInfo());
        manager.SetTree(tree.get());
        manager.SetProblemDomain(&pd);
        pd.GetLevelList()->SetLoaded(true);
        // Counts each reported end, whether the load succeeded or failed; one test relies on the
        // failed one being counted too.
        manager.ThreadEnded = [this](QObject *) { ++ended; };
    }
    // A customer under Owner; none: one of the domain's top levels.
    TCustomer *customer(TLevel *Owner, std::int32_t OID)
    {
        // The cast holds because level() creates a TCustomer whenever the type is ltCustomer. The
        // domain's list is used only when Owner is null.
        return static_cast<TCustomer *>(level(Owner, LT::ltCustomer, OID, pd.GetLevelList()));
    }
    TSamplingScheme *scheme(TCustomer *Owner, std::int32_t OID)
    {
        return item<TSamplingScheme>(Owner->GetSamplingSchemeList(), OID);
    }
    TSamplingPlan *plan(TSamplingScheme *Owner, std::int32_t OID)
    {
        return item<TSamplingPlan>(Owner->GetSamplingPlanList(), OID);
    }
    TInspection *inspection(TSamplingPlan *Owner, std::int32_t OID, S State)
    {
        // The state is set after the object has joined its list, which is early enough because the
        // tests build their data before they load.
        auto *result = item<TInspection>(Owner->GetInspectionList(), OID);
        result->SetSampleState(State);
        return result;
    }
    void load(TLevel *Level)
    {
        manager.LoadLevel(Level, false);
        // Runs the load to its end, so a test can look at the nodes right after this call.
        manager.WaitForThread();
    }

    TProblemDomain pd;
    TINSTATreeManager manager;
    int ended = 0;
};

// The number 5 is used by a scheme, a plan, an inspection and a customer at once, so a lookup by
// OID alone would mix up their nodes.
TEST_F(INSTATreeManagerTest, ObjectsOfDifferentKindsWithLikeNumbersAllGetTheirNodes)
{
    TLevel *top = nullptr; // the domain's top levels
    TCustomer *c1005 = customer(top, 1005);
    TSamplingScheme *s5 = scheme(c1005, 5);
    TSamplingPlan *p5 = plan(s5, 5);          // the same OID as the scheme above it
    TInspection *i5 = inspection(p5, 5, S::sAccepted);
    TCustomer *c5 = customer(top, 5);         // and as the inspection
    TSamplingScheme *big = scheme(c5, 2147483647); // its old key had no room for the prefix
    load(top);
    EXPECT_EQ(ended, 1);
    const auto all = nodes();
    // nodes() walks each parent before its children, so the depth climbs from 0 to 3 along the
    // first customer's branch and falls back to 0 at c5.
    const std::vector<std::pair<TBaseObject *, int>> expected = {
        {c1005, 0}, {s5, 1}, {p5, 2}, {i5, 3}, {c5, 0}, {big, 1}};
    EXPECT_EQ(all, expected);
    EXPECT_NE(TTreeManager::KeyOf(c1005), TTreeManager::KeyOf(s5));
    EXPECT_NE(TTreeManager::KeyOf(s5), TTreeManager::KeyOf(p5));

    QTreeWidgetItem *node = manager.FindNode(i5);
    EXPECT_EQ(TTreeManager::NodePicture(node, nrImageIndex), TINSTATreeManager::InspectionImage);
    // The state picture is the state's number plus one; a customer's node has no state picture and
    // gives -1, as the next test shows.
    EXPECT_EQ(TTreeManager::NodePicture(node, nrStateIndex), int(S::sAccepted) + 1);
    EXPECT_EQ(TTreeManager::NodePicture(manager.FindNode(p5), nrImageIndex), TINSTATreeManager::PlanImage);
    EXPECT_EQ(TTreeManager::NodePicture(manager.FindNode(s5), nrImageIndex), TINSTATreeManager::SchemeImage);
}

TEST_F(INSTATreeManagerTest, ACustomerGivenToTheLoadHeadsItsTreeAndAnotherLevelFailsTheLoad)
{
    // This customer hangs under a country outside the domain's list. Finding it at depth 0 shows
    // that the load starts at the given object and leaves out its owner.
    TCustomer *given = customer(root(), ++nextOID);
    TSamplingScheme *s = scheme(given, 7);
    given->SetUserLocked(42); // locked by another user than this one (0)
    load(given);
    EXPECT_EQ(nodes(), (std::vector<std::pair<TBaseObject *, int>>{{given, 0}, {s, 1}}));
    EXPECT_EQ(TTreeManager::NodePicture(manager.FindNode(given), nrImageIndex), TINSTATreeManager::LockedCustomerImage);
    EXPECT_EQ(TTreeManager::NodePicture(manager.FindNode(given), nrStateIndex), -1);
    // Once the manager's user is the one holding the lock, the customer gets the ordinary picture
    // of its level type again.
    manager.SetLockUser(42);
    load(given);
    EXPECT_EQ(TTreeManager::NodePicture(manager.FindNode(given), nrImageIndex), int(LT::ltCustomer));

    TLevel *building = level(root(), LT::ltBuilding, ++nextOID);
    level(building, LT::ltFloor, ++nextOID);
    // The load reports its failure through the prompt port, so a scripted one catches the message.
    // It is a local object, hence the port is cleared straight after the load.
    TScriptedPrompt prompts;
    SetPromptPort(&prompts);
    load(building);
    SetPromptPort(nullptr);
    // Two good loads and the failed one make three ends.
    EXPECT_EQ(ended, 3) << "a failed load ends as a normal one";
    EXPECT_TRUE(nodes().empty());
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Text, QStringLiteral("Error in load thread"));
    // Updates left off after a failure would keep the widget from painting again.
    EXPECT_TRUE(tree->updatesEnabled());
}

TEST_F(INSTATreeManagerTest, TheStateFilterHidesInspectionsButNotTheirPlans)
{
    TLevel *top = nullptr;
    TSamplingPlan *p = plan(scheme(customer(top, ++nextOID), ++nextOID), ++nextOID);
    TInspection *accepted = inspection(p, ++nextOID, S::sAccepted);
    TInspection *rejected = inspection(p, ++nextOID, S::sRejected);
    load(top);
    EXPECT_NE(manager.FindNode(accepted), nullptr) << "sNone admits every state";
    EXPECT_NE(manager.FindNode(rejected), nullptr);

    // The new filter is followed by a fresh load, and the checks hold for the nodes of that load.
    // The plan stays though one of its two inspections is filtered out.
    manager.SetSampleStates({S::sRejected});
    load(top);
    EXPECT_NE(manager.FindNode(p), nullptr);
    EXPECT_EQ(manager.FindNode(accepted), nullptr);
    EXPECT_NE(manager.FindNode(rejected), nullptr);
}

// Of the four customers only withPlan has a plan, and a plan without inspections is enough to keep
// it. Two of the others have no scheme and one has a scheme without plans; they stand before and
// after the one that stays.
TEST_F(INSTATreeManagerTest, RemoveNodesDropsCustomersWithoutPlans)
{
    TLevel *top = nullptr;
    TCustomer *bare = customer(top, ++nextOID);
    TCustomer *schemeOnly = customer(top, ++nextOID);
    scheme(schemeOnly, ++nextOID);
    TCustomer *withPlan = customer(top, ++nextOID);
    TSamplingPlan *p = plan(scheme(withPlan, ++nextOID), ++nextOID); // no inspections
    TCustomer *last = customer(top, ++nextOID);
    load(top);
    EXPECT_EQ(tree->topLevelItemCount(), 4) << "kept without RemoveNodes";

    manager.SetRemoveNodes(true);
    load(top);
    // Stops the test on a wrong count, since the next line reads the first node's object.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(TTreeManager::NodeObject(tree->topLevelItem(0)), withPlan);
    EXPECT_NE(manager.FindNode(p), nullptr);
    // Removal must reach the lookup as well: a removed customer may not be found through FindNode
    // any more.
    for (TBaseObject *gone : {static_cast<TBaseObject *>(bare), static_cast<TBaseObject *>(schemeOnly),
                              static_cast<TBaseObject *>(last)})
        EXPECT_EQ(manager.FindNode(gone), nullptr) << gone->GetOID();
}

} // namespace
} // namespace kv::test
