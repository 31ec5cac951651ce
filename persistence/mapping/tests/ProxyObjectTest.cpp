// The base mapper and its variants over an in-memory data interface: the domain's mapper contract,
// loading and saving, empty records, object text, parameters and keys given by the object.
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/mapping/tests/MemoryDataInterface.h"
#include "persistence/mapping/tests/TestMappers.h"

#include "domain/CollectionModifyers.h"
#include "domain/DataBaseTable.h"
#include "domain/tests/support/ProxyContract.h"
#include "domain/tests/support/TestClasses.h"

#include <gtest/gtest.h>

namespace kv::test {

class TTestLinkList : public TContainerList {
    KV_CLASS(TTestLinkList)
public:
    using TContainerList::TContainerList;
};
KV_IMPLEMENT_CLASS(TTestLinkList, TContainerList, nullptr)

namespace {

using FT = TFieldType;

// The link table of TTestLinkList: one row per referenced item, keyed by the item.
class TLinkMapper : public TContainerProxy {
public:
    using TContainerProxy::TContainerProxy;
    void SetProperties() override
    {
        SetListClass(&TTestLinkList::StaticClassInfo());
        SetTableName("Links");
        Attributes().AddAttribute("ItemIDX", FT::ftInteger, 0, true);
        Attributes().AddAttribute("OwnerIDX", FT::ftInteger, 0, false, false, true);
    }
    void SetValues(TCustomPersistent *Obj) override
    {
        const QVariantList keys = GetOID(Obj).toList();
        if (keys.size() == 2) {
            Attributes().AttByName("OwnerIDX")->SetValue(keys[0]);
            Attributes().AttByName("ItemIDX")->SetValue(keys[1]);
        }
    }
};

class TMapperEnv : public TProxyContractEnv {
public:
    TMapperEnv()
    {
        auto items = std::make_unique<TItemMapper>(&List);
        Items = items.get();
        List.Add(std::move(items));
        auto records = std::make_unique<TRecordMapper>(&List);
        Records = records.get();
        List.Add(std::move(records));
        auto links = std::make_unique<TLinkMapper>(&List);
        Links = links.get();
        List.Add(std::move(links));
    }
    ~TMapperEnv() override { List.Reset(true, true); }
    TProxyListBase &ProxyList() override { return List; }
    std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) override
    {
        return Data.StoreRow("Items", {{"UserID", UserID}, {"Text", Text}, {"OwnerIDX", OwnerOID}});
    }
    bool ItemRowExists(std::int32_t OID) override { return Data.Table("Items").count(OID) != 0; }
    QString ItemRowText(std::int32_t OID) override { return Data.Table("Items")[OID].value("Text").toString(); }

    TMemoryDataInterface Data;
    TProxyList List{&Data, false};
    TItemMapper *Items = nullptr;
    TRecordMapper *Records = nullptr;
    TLinkMapper *Links = nullptr;
};

std::unique_ptr<TProxyContractEnv> MakeMapperEnv() { return std::make_unique<TMapperEnv>(); }

INSTANTIATE_TEST_SUITE_P(TableMapper, ProxyContractTest, testing::Values(&MakeMapperEnv),
                         [](const testing::TestParamInfo<TProxyContractFactory> &) { return std::string("Memory"); });

class MapperTest : public testing::Test {
protected:
    void SetUp() override { SetProcessProxyList(&env.List); }
    void TearDown() override { SetProcessProxyList(nullptr); }
    TMapperEnv env;
};

TEST_F(MapperTest, ObservedSavesAndLazyLoad)
{
    std::vector<std::pair<TBaseObject *, TUpdateType>> seen;
    env.List.OnNotifyObservers = [&](TBaseObject *o, TUpdateType t) { seen.push_back({o, t}); };
    const std::int32_t oid = env.StoreItemRow("R1", "first", 0);
    TBaseObject *item = env.Items->CreateInstance(oid);
    EXPECT_EQ(item->GetUserID(), "R1");
    item->SetText("second");
    EXPECT_EQ(env.ItemRowText(oid), "first"); // pending
    env.List.Update(nullptr);
    EXPECT_EQ(env.ItemRowText(oid), "second");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, TUpdateType::utUpdate);
    EXPECT_TRUE(env.Items->ObjectExists(oid));
    EXPECT_FALSE(env.Items->ObjectExists(oid + 50));
    item->Delete();
    EXPECT_EQ(seen.back().second, TUpdateType::utDelete);
}

TEST_F(MapperTest, OptionalRecordThatBecomesEmptyIsDeleted)
{
    TOwned<TBaseObject> record(env.Records->CreateInstance(0));
    record->SetOIDEx(42);
    record->SetText("note"); // the key is the object's: the first save inserts row 42
    env.List.Update(nullptr);
    ASSERT_EQ(env.Data.Table("Records").count(42), 1u);
    record->SetText("");
    env.List.Update(nullptr);
    EXPECT_EQ(env.Data.Table("Records").count(42), 0u);
    EXPECT_EQ(record->GetOID(), 0);
}

TEST_F(MapperTest, ObjectTextRoundTripKeepsTheTargetsOID)
{
    const std::int32_t ownerOID = env.StoreItemRow("SITE", "", 0);
    TBaseObject *owner = env.Items->CreateInstance(ownerOID);
    TBaseObject *item = env.Items->CreateInstance(env.StoreItemRow("K1", "a \"quote\"\tand tab", ownerOID));
    item->GetText();
    item->BeginInit();
    item->SetOwner(owner);
    item->EndInit();
    owner->SetExchangeIndex(4);
    item->SetExchangeIndex(5);
    const QString line = env.Items->ExportObject(item);
    EXPECT_EQ(line, R"(5 "TTestItem","1:K1","2:a #34quote#34#09and tab","3:0","Owner:4","#C:#")");

    QString value;
    env.Items->ExtractValue(line, "Text", value);
    EXPECT_EQ(value, "a \"quote\"\tand tab");
    env.Items->ExtractValue(line, "Owner", value);
    EXPECT_EQ(value, "4");
    env.Items->ExtractValue(line, "Nothing", value);
    EXPECT_EQ(value, "");
    QString renamed = line;
    env.Items->ExchageUserID("K2", renamed);
    EXPECT_TRUE(renamed.contains(R"("1:K2")"));

    TExportModifyer walk; // the export walk numbers the object and asks its mapper for the line
    walk.Modify(owner);
    ASSERT_EQ(walk.Count(), 1);
    EXPECT_EQ(walk.Lines()[0], QString::number(owner->GetExchangeIndex()) + R"( "TTestItem","1:SITE","3:0")");

    TOwned<TBaseObject> copy(env.Items->CreateInstance(-1));
    env.Items->ImportObject(copy.get(), line.mid(2));
    EXPECT_EQ(copy->GetUserIDEx(), "K1");
    EXPECT_EQ(copy->GetText(), "a \"quote\"\tand tab");
    EXPECT_EQ(copy->GetOID(), 0); // saved later as a new row
    copy->SetPersistent(false);
}

TEST_F(MapperTest, ValuesFromUsersTravelAsParameters)
{
    TDataBaseTable table;
    const QString hostile = "x' OR '1'='1";
    env.StoreItemRow(hostile, "", 0);
    env.Items->SelectAllWhere({}, R"("UserID" = ?)", table, {hostile});
    ASSERT_EQ(env.Data.Parameters.size(), 1);
    EXPECT_EQ(env.Data.Parameters[0], QVariantList{hostile});
    EXPECT_EQ(env.Data.Statements[0], R"("UserID" = ?)");
    EXPECT_EQ(table.RowCount(), 1);
    env.Items->DirectSQLStatement(R"(Update "Items" Set Text = :text)", {QString("t")});
    EXPECT_EQ(env.Data.Parameters[1], QVariantList{QString("t")});
    // A user ID found only in the table resolves to a new registered instance.
    TBaseObject *found = env.Items->GetAssociation(env.Items->CreateAssociation(TTestItem::StaticClassInfo(), "x' or '1'='1"),
                                                   nullptr);
    EXPECT_EQ(found->GetOID(), -1); // no owner scope: nothing is looked up
    if (!found->GetEmptyInstance())
        found->Free();
}

TEST_F(MapperTest, LinkRowsAreInsertedWhenMissingDeletedAtOnceAndExported)
{
    TBaseObject *owner = env.Items->CreateInstance(env.StoreItemRow("OWNER", "", 0));
    TBaseObject *a = env.Items->CreateInstance(env.StoreItemRow("A", "", 0));
    TBaseObject *b = env.Items->CreateInstance(env.StoreItemRow("B", "", 0));
    owner->GetUserID();
    auto &rows = env.Data.Table("Links");
    {
        TOwned<TTestLinkList> links(new TTestLinkList(owner, &TTestItem::StaticClassInfo()));
        links->Add(a, false);
        links->Add(b, false);
        env.List.Update(nullptr);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[a->GetOID()].value("OwnerIDX").toInt(), owner->GetOID());
        env.Links->UpdateItem(links.get(), a); // the row exists now: updated, not inserted twice
        env.List.Update(nullptr);
        EXPECT_EQ(rows.size(), 2u);

        owner->SetExchangeIndex(6);
        a->SetExchangeIndex(3);
        links->SetExchangeIndex(7);
        const QString line = env.Links->ExportObject(links.get());
        EXPECT_EQ(line, QStringLiteral("7 \"TTestLinkList\",\"IDs:3,O%1\",\"Owner:6\"").arg(b->GetOID()));

        TBaseObject *other = env.Items->CreateInstance(env.StoreItemRow("OTHER", "", 0));
        other->GetUserID();
        TOwned<TTestLinkList> imported(new TTestLinkList(other, &TTestItem::StaticClassInfo()));
        env.Links->ImportList(imported.get(), line, [a](int n) { return n == 3 ? a : nullptr; });
        EXPECT_EQ(imported->RawItems(), std::vector<TBaseObject *>({a}));
        env.List.Update(nullptr);

        links->Delete(links->GetIndex(b));
        EXPECT_EQ(rows.count(b->GetOID()), 0u);
    }
    EXPECT_EQ(env.Links->ExportObject(nullptr), "");
}

} // namespace
} // namespace kv::test
