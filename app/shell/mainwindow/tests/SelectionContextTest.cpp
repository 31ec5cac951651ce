// The level tree's events around the selection: expansion refused while an edit is pending or the
// domain loads a list, a customer marked for recalculation refreshed once, and the property
// pages refreshed once after the selection rests for a tick of the delayed refresh.
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "domain/core/ProcessVariables.h"
#include "platform/rtl/ScopeGuard.h"

#include <QItemSelectionModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace kv::test {
namespace {

// Stands in for the property pages and keeps the flag of each refresh in order, so one comparison
// checks both how often the pages were refreshed and with which flag.
struct TCountingPages : IPropertyPages {
    std::vector<bool> Refreshes;
    void RefreshLevelProperties(bool Flag) override { Refreshes.push_back(Flag); }
};

// Each case runs on a second start: SetUp builds the customer in a first one and closes it. Nodes
// and levels of that first window are gone by then, so the cases find theirs again by OID.
class SelectionContext : public TProgramFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since start needs its INI file, registered lists and prompt port.
        TProgramFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        ASSERT_EQ(start([&](TMainForm &Form) { customer.Build(Form); }), 0);
    }
    // A member, so that the OIDs noted while building outlive the first window.
    TCalculableCustomer customer;
};

// A database opened at the start rebuilds the tree while the window is loading: the root still
// opens on its customers.
TEST_F(SelectionContext, ARebuildWhileTheDatabaseOpensLeavesTheRootExpanded)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The busy flag imitates the loading window; it has to be set around the rebuild
                  // and cleared before the tree is asked.
                  Form.SetBusyFlag(0);
                  Form.RebuildLevelTree();
                  Form.ClearBusyFlag(0);
                  EXPECT_TRUE(Form.MainTree()->isExpanded(Form.MainTree()->model()->index(0, 0)));
              }),
              0);
}

TEST_F(SelectionContext, ExpansionIsRefusedWhileAnEditIsPendingOrTheDomainLoadsAList)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel::TNode *node = Form.TreeModel()->FindByOID(customer.Customer);
                  ASSERT_NE(node, nullptr);
                  // A non-zero edit state is enough to refuse the expansion; going back to 0
                  // removes this cause before the second one is tried.
                  Form.SetEditState(3);
                  EXPECT_FALSE(Form.MainTreeExpanding(node));
                  Form.SetEditState(0);
                  dbLoadingListFromDbTable = true;
                  // Resets the global flag even if the lambda is left early, so it cannot reach
                  // the closing of the window or a later case. The explicit reset below comes
                  // sooner because the last expansion needs it.
                  const auto loaded = OnScopeExit([] { dbLoadingListFromDbTable = false; });
                  EXPECT_FALSE(Form.MainTreeExpanding(node));
                  // A refused expansion must not leave the loading flag set.
                  EXPECT_FALSE(Form.IsBusy(9));
                  dbLoadingListFromDbTable = false;
                  EXPECT_TRUE(Form.MainTreeExpanding(node));
                  EXPECT_FALSE(Form.IsBusy(9)) << "the loading bracket ends with the expansion";
                  // Both indexes yield null instead of a node.
                  EXPECT_EQ(Form.GetRememberedNode(16), nullptr);
                  EXPECT_EQ(Form.GetRememberedNode(-1), nullptr);
              }),
              0);
}

TEST_F(SelectionContext, ACustomerAlreadyMarkedForRecalculationIsNotRefreshedAgain)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel::TNode *node = Form.TreeModel()->FindByOID(customer.Customer);
                  ASSERT_NE(node, nullptr);
                  auto &cu = static_cast<TCustomer &>(*node->Data.Level);
                  cu.SetNeedsRecalc(false);
                  // A marker value: if the node is refreshed it is overwritten, and if not it is
                  // still there afterwards.
                  node->Look.StateIndex = 99;
                  // The result tells whether the customer was marked before the call: false here,
                  // true on the second call.
                  EXPECT_FALSE(Form.MarkCustomerNeedsRecalc(cu));
                  EXPECT_TRUE(cu.GetNeedsRecalc());
                  EXPECT_NE(node->Look.StateIndex, 99) << "the node shows the new flag";
                  node->Look.StateIndex = 99;
                  EXPECT_TRUE(Form.MarkCustomerNeedsRecalc(cu));
                  EXPECT_EQ(node->Look.StateIndex, 99) << "refreshed only when the flag was new";
              }),
              0);
}

TEST_F(SelectionContext, ASelectionChangeRefreshesThePagesOnceAfterTheDelayedRefreshTick)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The rooms need nodes in the tree before FindByOID can give them to the
                  // selection.
                  Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                  Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                  auto pages = std::make_unique<TCountingPages>();
                  // The reference is taken before the pointer moves into the doors. The object
                  // stays where it is, but from then on the window's doors own it.
                  TCountingPages &counted = *pages;
                  Form.Doors().PropertyPages = std::move(pages);
                  QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
                  for (std::int32_t oid : customer.Rooms)
                      selection.setCurrentIndex(Form.TreeModel()->IndexOf(Form.TreeModel()->FindByOID(oid)),
                                                QItemSelectionModel::ClearAndSelect);
                  // The refresh hangs on a timer, so it needs the event loop, which the wait below
                  // runs.
                  EXPECT_TRUE(counted.Refreshes.empty()) << "nothing while the selection moves";
                  // The timer going idle marks the end of the delayed refresh. Several selected
                  // rooms must then have led to a single entry, with the flag true.
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form.LoadNodeDataTimer()->isActive(); }, 10000));
                  EXPECT_EQ(counted.Refreshes, std::vector<bool>{true});
              }),
              0);
}

} // namespace
} // namespace kv::test
