#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/TestClasses.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class MemoryProxiesTest : public testing::Test {
protected:
    MemoryProxiesTest() : items(mappers.AddProxy(TTestItem::StaticClassInfo(), &TTestItemList::StaticClassInfo()))
    {
        SetProcessProxyList(&mappers);
    }
    ~MemoryProxiesTest() override
    {
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    static TDataBaseTable table(int Rows, int First)
    {
        TDataBaseTable t;
        t.AddField(QStringLiteral("IDX"), 0);
        t.AddField(QStringLiteral("Name"), 0);
        for (int r = 0; r < Rows; ++r) {
            t.AddRow();
            t.SetField(r, 0, First + r);
            t.SetField(r, 1, QStringLiteral("row %1").arg(First + r));
        }
        return t;
    }

    TMemoryProxyList mappers;
    TMemoryProxy &items;
};

// A table handed over goes to the next select of its condition only, with every cell; the
// caller's choice of columns stays; later selects get the fixtures kept for every call.
TEST_F(MemoryProxiesTest, AHandedOverTableServesOneSelectThenTheKeptFixturesServe)
{
    const QString where = QStringLiteral("IDX > 0");
    items.SetFixtureTable(where, table(1, 100));
    items.HandOverFixtureTable(where, table(3, 1));

    TDataBaseTable first;
    first.SelectFields = QStringList{QStringLiteral("IDX")};
    first.Distinct = true;
    items.SelectAllWhere(QString(), where, first);
    ASSERT_EQ(first.RowCount(), 3);
    ASSERT_EQ(first.FieldCount(), 2);
    EXPECT_EQ(first.GetFieldAsInteger(2, 0), 3);
    EXPECT_EQ(first.GetFieldAsString(2, 1), QStringLiteral("row 3"));
    EXPECT_EQ(first.SelectFields, QStringList{QStringLiteral("IDX")});
    EXPECT_TRUE(first.Distinct);

    for (int call = 0; call < 2; ++call) {
        TDataBaseTable again;
        items.SelectAllWhere(QString(), where, again);
        ASSERT_EQ(again.RowCount(), 1) << call;
        EXPECT_EQ(again.GetFieldAsInteger(0, 0), 100);
    }
    TDataBaseTable other; // another condition never sees the handed-over rows
    items.HandOverFixtureTable(where, table(2, 1));
    items.SelectAllWhere(QString(), QStringLiteral("IDX > 1"), other);
    EXPECT_EQ(other.RowCount(), 0);
    EXPECT_EQ(items.CallCount(QStringLiteral("SelectAllWhere")), 4);
}

// Objects the mapper made stay its own until freed: freeing some (first, middle, last made) in
// any order leaves exactly the others for the reset, each freed once.
TEST_F(MemoryProxiesTest, TheResetFreesWhatIsLeftOfTheObjectsMadeEachOnce)
{
    const int before = TTestItem::Live();
    std::vector<TBaseObject *> made;
    for (int i = 1; i <= 6; ++i)
        made.push_back(items.CreateInstance(i));
    made.push_back(items.CreateInstance(0)); // a new object, owned too
    EXPECT_EQ(items.CreateInstance(3), made[2]); // the identity map answers, nothing is made
    ASSERT_EQ(TTestItem::Live(), before + 7);

    for (int i : {2, 0, 6})
        made[std::size_t(i)]->Free();
    EXPECT_EQ(TTestItem::Live(), before + 4);
    EXPECT_EQ(items.FindSubject(3), nullptr);
    EXPECT_EQ(items.FindSubject(4), made[3]);
    made.push_back(items.CreateInstance(9)); // made after a removal
    items.ResetObjects(true);
    EXPECT_EQ(TTestItem::Live(), before);
    EXPECT_EQ(items.FindSubject(4), nullptr);
}

} // namespace
} // namespace kv::test
