#include "domain/tests/support/ProxyContract.h"

#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/TestClasses.h"

#include "domain/core/TreeModifyers.h"

namespace kv::test {

namespace {

class TMemoryContractEnv : public TProxyContractEnv {
public:
    TMemoryContractEnv()
        : m_items(m_list.AddProxy(TTestItem::StaticClassInfo(), &TTestItemList::StaticClassInfo()))
    {
        m_list.AddProxy(TTestRecord::StaticClassInfo());
    }
    TProxyListBase &ProxyList() override { return m_list; }
    std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) override
    {
        return m_items.AddRow({{"UserID", UserID}, {"Text", Text}, {"OwnerIDX", OwnerOID}});
    }
    bool ItemRowExists(std::int32_t OID) override { return m_items.Rows().contains(OID); }
    QString ItemRowText(std::int32_t OID) override { return m_items.Rows().value(OID).value("Text").toString(); }

private:
    TMemoryProxyList m_list;
    TMemoryProxy &m_items;
};

} // namespace

// Binaries that link this library for the in-memory mappers alone run no contract cases.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProxyContractTest);

std::string ProxyContractCaseName(const testing::TestParamInfo<TProxyContractFactory> &Info)
{
    return "Impl" + std::to_string(Info.index);
}

std::unique_ptr<TProxyContractEnv> MakeMemoryContractEnv()
{
    return std::make_unique<TMemoryContractEnv>();
}

void ProxyContractTest::SetUp()
{
    m_env = GetParam()();
    if (!m_env)
        GTEST_SKIP() << "this store is not available here";
    SetProcessProxyList(&m_env->ProxyList());
}

void ProxyContractTest::TearDown()
{
    m_env.reset(); // frees every object the mappers still hold
    SetProcessProxyList(nullptr);
}

TProxyBase &ProxyContractTest::ItemProxy()
{
    TProxyBase *proxy = Env().ProxyList().GetProxy(&TTestItem::StaticClassInfo());
    EXPECT_NE(proxy, nullptr);
    return *proxy;
}

TEST_P(ProxyContractTest, MapperListFindsMappersByClassListClassAndName)
{
    TProxyListBase &list = Env().ProxyList();
    TProxyBase *items = list.GetProxy(&TTestItem::StaticClassInfo());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(list.GetProxy(&TTestItemList::StaticClassInfo()), items);
    EXPECT_EQ(list.GetProxyByName(QStringLiteral("TTestItem")), items);
    EXPECT_EQ(list.GetProxy(&TBaseObject::StaticClassInfo()), nullptr);
    EXPECT_EQ(list.GetProxyByName(QStringLiteral("NoSuchClass")), nullptr);
    EXPECT_TRUE(items->IsClass(&TBaseObject::StaticClassInfo()));
}

TEST_P(ProxyContractTest, StoredInstancesAreRegisteredOnceAndLoadLazily)
{
    const std::int32_t oid = Env().StoreItemRow("A1", "first", 0);
    TBaseObject *a = ItemProxy().CreateInstance(oid);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ItemProxy().CreateInstance(oid), a);
    EXPECT_EQ(ItemProxy().FindSubject(oid), a);
    EXPECT_TRUE(a->GetRegisteret());
    EXPECT_TRUE(a->GetState().Empty());
    EXPECT_EQ(a->GetText(), "first");
    EXPECT_EQ(a->GetState(), TBaseState{TBaseStateMember::bsLoaded});
    EXPECT_EQ(ItemProxy().FindSubject(oid + 1000), nullptr);
}

TEST_P(ProxyContractTest, NewObjectIsInsertedOnFirstWriteWithUserID)
{
    TBaseObject *n = ItemProxy().CreateInstance(0);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->GetLoaded());
    EXPECT_GT(n->GetCreateDateTime(), 0.0);
    n->SetText("no id yet"); // not written without a user ID
    EXPECT_EQ(n->GetOID(), 0);
    n->SetUserID("N1");
    EXPECT_GT(n->GetOID(), 0);
    EXPECT_EQ(ItemProxy().FindSubject(n->GetOID()), n);
    n->SetText("changed");
    Env().ProxyList().Update(nullptr);
    EXPECT_EQ(Env().ItemRowText(n->GetOID()), "changed");
}

TEST_P(ProxyContractTest, ListLoadsTheRowsOfItsOwner)
{
    const std::int32_t ownerOID = Env().StoreItemRow("OWNER", "", 0);
    Env().StoreItemRow("C2", "", ownerOID);
    Env().StoreItemRow("C1", "", ownerOID);
    Env().StoreItemRow("OTHER", "", ownerOID + 1000);
    auto *owner = static_cast<TBaseObject *>(ItemProxy().CreateInstance(ownerOID));
    TOwned<TTestItemList> list(new TTestItemList(owner));
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItem(0)->GetUserID(), "C1");
    EXPECT_EQ(list->GetItem(1)->GetOwner(), owner);
    EXPECT_EQ(list->GetItem(1)->GetOwnerList(), list.get());
}

TEST_P(ProxyContractTest, DeleteRemovesTheRowAndTheRegistration)
{
    const std::int32_t oid = Env().StoreItemRow("D1", "", 0);
    TBaseObject *d = ItemProxy().CreateInstance(oid);
    d->Delete();
    EXPECT_FALSE(Env().ItemRowExists(oid));
    EXPECT_EQ(ItemProxy().FindSubject(oid), nullptr);
}

TEST_P(ProxyContractTest, DeleteWalkOverAListLeavesNoRowOfAnItemWithAPendingChange)
{
    const std::int32_t ownerOID = Env().StoreItemRow("OWNER", "", 0);
    const std::int32_t first = Env().StoreItemRow("C1", "", ownerOID);
    const std::int32_t second = Env().StoreItemRow("C2", "", ownerOID);
    auto *owner = static_cast<TBaseObject *>(ItemProxy().CreateInstance(ownerOID));
    TOwned<TTestItemList> list(new TTestItemList(owner));
    ASSERT_EQ(list->GetCount(), 2);
    list->GetItem(1)->SetText("edited"); // waits in the write-behind
    TDeleteModifyer deleter;
    list->Modify(deleter);
    Env().ProxyList().Update(nullptr); // whatever is still pending is written now
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(Env().ItemRowExists(first));
    EXPECT_FALSE(Env().ItemRowExists(second));
    EXPECT_EQ(ItemProxy().FindSubject(second), nullptr);
}

TEST_P(ProxyContractTest, EmptyInstanceIsSharedAndPlaceholdersArePrivate)
{
    TBaseObject *e = ItemProxy().GetEmpty();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ItemProxy().GetEmpty(), e);
    EXPECT_TRUE(e->GetEmptyInstance());
    EXPECT_FALSE(e->GetPersistent());
    EXPECT_EQ(e->GetOID(), -1);
    TOwned<TBaseObject> p(ItemProxy().CreateInstance(-1));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p.get(), e);
    EXPECT_EQ(p->GetOID(), -1);
    EXPECT_FALSE(p->GetRegisteret());
}

TEST_P(ProxyContractTest, AssociationResolvesUserIDWithinOwner)
{
    const std::int32_t ownerOID = Env().StoreItemRow("SCOPE", "", 0);
    const std::int32_t targetOID = Env().StoreItemRow("T1", "target", ownerOID);
    TBaseObject *scope = ItemProxy().CreateInstance(ownerOID);
    TRefValue ref = TRefValue::Take(ItemProxy().CreateInstance(-1));
    ref->SetUserIDEx("T1");
    TRefValue resolved = ItemProxy().GetAssociation(ref, scope);
    ASSERT_NE(resolved.get(), nullptr);
    EXPECT_EQ(resolved->GetOID(), targetOID);
    EXPECT_FALSE(resolved.Owns()); // the stored object is the mapper's
    TRefValue missing = TRefValue::Take(ItemProxy().CreateInstance(-1));
    missing->SetUserIDEx("NOPE");
    TRefValue none = ItemProxy().GetAssociation(missing, scope);
    ASSERT_NE(none.get(), nullptr);
    EXPECT_EQ(none->GetOID(), -1);
    // A placeholder the mapper keeps is freed by whoever frees it (here the test), one it hands out
    // by the value; the caller's own is freed with its value unless the mapper took it.
    EXPECT_FALSE(missing.Owns() && none.get() == missing.get());
    if (!none.Owns() && !none->GetEmptyInstance())
        none.Release()->Free();
    none = nullptr;
    // A placeholder freed by its holder leaves nothing behind: the next look-up must not meet it.
    missing = nullptr;
    TRefValue again = TRefValue::Take(ItemProxy().CreateInstance(-1));
    again->SetUserIDEx("NOPE");
    TRefValue second = ItemProxy().GetAssociation(again, nullptr);
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(second->GetOID(), -1);
    if (!second.Owns() && !second->GetEmptyInstance())
        second.Release()->Free();
}

TEST_P(ProxyContractTest, UnwrittenNewObjectsAreFreedByTheMapperReset)
{
    // Nothing frees these but the mapper.
    const int before = TTestItem::Live();
    ItemProxy().CreateInstance(0);
    ItemProxy().CreateInstance(0)->SetText("never written");
    EXPECT_EQ(TTestItem::Live(), before + 2);
    Env().ProxyList().Reset(true, true);
    EXPECT_EQ(TTestItem::Live(), 0);
}

} // namespace kv::test
