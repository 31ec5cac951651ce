// The levels of the tree's selection reach the command lists in the order the user clicked them.
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/mainwindow/LevelTreeModel.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "persistence/mapping/ProxyList.h"

namespace kv::test {
namespace {

using SelectionOrder = TProgramFixture;

// The first start makes three customers and notes their OIDs, the second clicks them in a fresh
// tree.
TEST_F(SelectionOrder, CtrlClicksReachTheCustomerListInClickOrder)
{
    prompt.DefaultResult = TModalResult::mrOk;
    std::vector<std::int32_t> oids;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelList *top = Form.PD().GetLevelList();
                  for (const char *id : {"CU1", "CU2", "CU3"}) {
                      TLevel *customer = top->Add(TLevelType::ltCustomer);
                      customer->SetUserID(QLatin1String(id));
                      customer->SetText(QLatin1String(id));
                  }
                  // The new customers pass through the proxy list's update before their OIDs are
                  // read, since the second start looks them up by those numbers.
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  // The prefix leaves out levels not made here. The OIDs are kept in list order,
                  // which the clicks below depart from.
                  for (int i = 0; i < top->GetCount(); ++i)
                      if (top->GetItems(i)->GetUserID().startsWith(QStringLiteral("CU")))
                          oids.push_back(top->GetItems(i)->GetOID());
              }),
              0);
    // Guards the fixed indexes 0 to 2 used below.
    ASSERT_EQ(oids.size(), 3u);
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel &model = *Form.TreeModel();
                  QTreeView &tree = *Form.MainTree();
                  const auto click = [&](std::int32_t OID, Qt::KeyboardModifiers Keys) {
                      TLevelTreeModel::TNode *node = model.FindByOID(OID);
                      ASSERT_NE(node, nullptr);
                      const QModelIndex index = model.IndexOf(node);
                      // The row has to be scrolled into view first, or its centre could lie
                      // outside the viewport and the click would miss it. The rectangle is in
                      // viewport coordinates, so the click goes to the viewport too.
                      tree.scrollTo(index);
                      QTest::mouseClick(tree.viewport(), Qt::LeftButton, Keys, tree.visualRect(index).center());
                  };
                  // The third, then the first, then the second.
                  click(oids[2], Qt::NoModifier);
                  // Ctrl adds to the selection that the plain click began. The order 2, 0, 1 is
                  // neither the list's order nor its reverse, so a list sorted either way fails
                  // the checks.
                  click(oids[0], Qt::ControlModifier);
                  click(oids[1], Qt::ControlModifier);
                  TListOfCustomers customers;
                  customers.FillFromTree(Form.GetSelectedLevels());
                  // Asserted before the customers are fetched by index.
                  ASSERT_EQ(customers.GetCount(), 3);
                  EXPECT_EQ(customers.GetCustomer(0)->GetOID(), oids[2]);
                  EXPECT_EQ(customers.GetCustomer(1)->GetOID(), oids[0]);
                  EXPECT_EQ(customers.GetCustomer(2)->GetOID(), oids[1]);
                  EXPECT_TRUE(customers.GetOnlyCustomersMarked());
              }),
              0);
}

} // namespace
} // namespace kv::test
