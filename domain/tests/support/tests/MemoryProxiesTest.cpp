#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/TestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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

// Keys side by side, far apart and at the top of the range are each found, made once, moved by a
// key change and dropped alone.
TEST_F(MemoryProxiesTest, TheIdentityMapFindsEveryKeyAcrossPagesAndFollowsKeyChanges)
{
    const std::int32_t keys[] = {1, 511, 512, 513, 1023, 1024, 70000, 900000, 2147483647};
    std::map<std::int32_t, TBaseObject *> made;
    for (std::int32_t key : keys)
        made[key] = items.CreateInstance(key);
    for (std::int32_t key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(made[key]->GetOID(), key);
        EXPECT_EQ(items.FindSubject(key), made[key]);
        EXPECT_EQ(items.CreateInstance(key), made[key]);
    }
    for (std::int32_t absent : {0, -1, 2, 510, 514, 1025, 69999, 2147483646})
        EXPECT_EQ(items.FindSubject(absent), nullptr) << absent;

    TBaseObject *moved = made[512];
    moved->SetOIDEx(5000);
    items.ChangeOID(moved, 512);
    EXPECT_EQ(items.FindSubject(512), nullptr);
    EXPECT_EQ(items.FindSubject(5000), moved);
    EXPECT_EQ(items.FindSubject(511), made[511]);
    EXPECT_EQ(items.FindSubject(513), made[513]);
    items.UnRegisterSubject(made[1023]);
    EXPECT_EQ(items.FindSubject(1023), nullptr);
    EXPECT_EQ(items.FindSubject(1024), made[1024]);
    EXPECT_NE(items.CreateInstance(1023), made[1023]); // the key is free again: a new object

    // A few hundred keys spread wide: each key its own object.
    std::vector<std::int32_t> spread;
    for (std::int32_t page = 2000; page < 2300; ++page)
        spread.push_back(page * 64 + page % 64);
    for (std::int32_t key : spread)
        EXPECT_EQ(items.CreateInstance(key)->GetOID(), key);
    for (std::int32_t key : spread)
        ASSERT_EQ(items.FindSubject(key)->GetOID(), key);
}

// A key two mappers of one list hold is each one's own object, in either order of making, found,
// dropped, made again and reset apart; a mapper without a list keeps its own.
TEST_F(MemoryProxiesTest, MappersOfOneListHoldTheSameKeysApart)
{
    TMemoryProxy &holders = mappers.AddProxy(TTestHolder::StaticClassInfo());
    TMemoryProxy alone(nullptr, TTestItem::StaticClassInfo(), nullptr);
    const struct {
        std::int32_t Key;
        bool ItemsFirst;
    } cases[] = {{7, true}, {8, false}, {63, true}, {64, false}, {70000, true}, {70001, false}};
    std::map<std::int32_t, std::pair<TBaseObject *, TBaseObject *>> made; // the item, the holder
    for (const auto &c : cases) {
        TBaseObject *first = (c.ItemsFirst ? items : holders).CreateInstance(c.Key);
        TBaseObject *second = (c.ItemsFirst ? holders : items).CreateInstance(c.Key);
        made[c.Key] = c.ItemsFirst ? std::pair{first, second} : std::pair{second, first};
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Key);
        const auto [item, holder] = made[c.Key];
        EXPECT_TRUE(dynamic_cast<TTestItem *>(item));
        EXPECT_TRUE(dynamic_cast<TTestHolder *>(holder));
        EXPECT_EQ(items.FindSubject(c.Key), item);
        EXPECT_EQ(holders.FindSubject(c.Key), holder);
        EXPECT_EQ(alone.FindSubject(c.Key), nullptr);
    }

    // Dropped by the mapper that made it first, then by the other: the other keeps its own.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Key);
        const auto [item, holder] = made[c.Key];
        (c.ItemsFirst ? items : holders).UnRegisterSubject(c.ItemsFirst ? item : holder);
        EXPECT_EQ(items.FindSubject(c.Key), c.ItemsFirst ? nullptr : item);
        EXPECT_EQ(holders.FindSubject(c.Key), c.ItemsFirst ? holder : nullptr);
        (c.ItemsFirst ? items : holders).RegisterSubject(c.ItemsFirst ? item : holder);
        EXPECT_EQ(items.FindSubject(c.Key), item);
        EXPECT_EQ(holders.FindSubject(c.Key), holder);
    }
    TBaseObject *own = alone.CreateInstance(7);
    EXPECT_EQ(alone.FindSubject(7), own);
    EXPECT_EQ(items.FindSubject(7), made[7].first);

    holders.ResetObjects(true);
    for (const auto &c : cases) {
        EXPECT_EQ(holders.FindSubject(c.Key), nullptr) << c.Key;
        EXPECT_EQ(items.FindSubject(c.Key), made[c.Key].first) << c.Key;
    }
    TBaseObject *again = holders.CreateInstance(8);
    EXPECT_TRUE(dynamic_cast<TTestHolder *>(again));
    EXPECT_EQ(items.FindSubject(8), made[8].first);
    EXPECT_EQ(alone.FindSubject(7), own);
}

// The call log in order and counted, over thousands of calls.
TEST_F(MemoryProxiesTest, TheCallLogKeepsEveryCallInOrder)
{
    const int objects = 5000;
    for (int i = 1; i <= objects; ++i) {
        TBaseObject *obj = items.CreateInstance(i);
        if (i % 1000 == 0)
            items.ChangeUserID(obj, QString());
    }
    EXPECT_EQ(items.CallCount(QStringLiteral("CreateInstance")), objects);
    EXPECT_EQ(items.CallCount(QStringLiteral("ChangeUserID")), objects / 1000);
    const std::vector<TProxyCall> &calls = items.Calls();
    ASSERT_EQ(calls.size(), std::size_t(objects + objects / 1000));
    EXPECT_EQ(calls[4095].Op, QStringLiteral("CreateInstance"));
    EXPECT_EQ(calls[4003].Op, QStringLiteral("ChangeUserID")); // the 4000th object's
    EXPECT_EQ(calls[4003].Obj, items.FindSubject(4000));
    EXPECT_EQ(calls[4096].Op, QStringLiteral("CreateInstance"));
    EXPECT_EQ(calls.back().Op, QStringLiteral("ChangeUserID"));
    items.ClearCalls();
    EXPECT_EQ(items.CallCount(QStringLiteral("CreateInstance")), 0);
    items.CreateInstance(objects + 1);
    ASSERT_EQ(items.Calls().size(), 1u);
    EXPECT_EQ(items.Calls()[0].Op, QStringLiteral("CreateInstance"));
}

// Calls like the one before them read back one by one and in order, also when the log is read in
// the middle of such a run that then goes on.
TEST_F(MemoryProxiesTest, RepeatedCallsReadBackOneByOneInOrder)
{
    std::vector<std::pair<QString, const void *>> expected;
    std::vector<std::pair<QString, const void *>> hooked; // what the hook saw of each call as it came
    items.SetOnCall([&](const TProxyCall &Call) { hooked.emplace_back(Call.Op, Call.Obj); });
    auto create = [&](int From, int To) {
        for (int key = From; key <= To; ++key) {
            items.CreateInstance(key);
            expected.emplace_back(QStringLiteral("CreateInstance"), nullptr);
        }
    };
    auto touch = [&](int From, int To, int Times) {
        for (int key = From; key <= To; ++key)
            for (int t = 0; t < Times; ++t) {
                TBaseObject *obj = items.FindSubject(key);
                items.ChangeUserID(obj, QString());
                expected.emplace_back(QStringLiteral("ChangeUserID"), obj);
            }
    };
    auto readBack = [&](const char *Phase) {
        SCOPED_TRACE(Phase);
        const std::vector<TProxyCall> &calls = items.Calls();
        ASSERT_EQ(calls.size(), expected.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            ASSERT_EQ(std::make_pair(calls[i].Op, calls[i].Obj), expected[i]) << i;
        EXPECT_EQ(hooked, expected);
    };
    create(1, 10);
    readBack("a run of creations");
    create(11, 20);
    readBack("the run gone on after a read");
    touch(1, 5000, 1);
    readBack("distinct calls");
    touch(7, 8, 3);
    create(5001, 5003);
    readBack("runs of one object's calls");
    EXPECT_EQ(items.CallCount(QStringLiteral("CreateInstance")), 23);
    EXPECT_EQ(items.CallCount(QStringLiteral("ChangeUserID")), 5006);
    EXPECT_EQ(items.CallCount(QStringLiteral("ChangeUserID"), items.FindSubject(7)), 4);
    EXPECT_EQ(items.CallCount(QStringLiteral("ChangeUserID"), items.FindSubject(9)), 1);
    items.SetOnCall({});
}

// Rows written by owners of two tables with the same key each go to their own owner's list, as the
// stored tables keep them apart; the classes of one table number their rows in one sequence.
TEST_F(MemoryProxiesTest, AnOwnersRowsAreToldApartByItsTableAndKey)
{
    TMemoryProxy &holders = mappers.AddProxy(TTestHolder::StaticClassInfo(), nullptr, QStringLiteral("Holders"));
    TMemoryProxy &sameTable = mappers.AddProxy(TTestRecord::StaticClassInfo(), nullptr, QStringLiteral("Holders"));
    EXPECT_EQ(holders.AddRow({}), 1);
    EXPECT_EQ(sameTable.AddRow({}), 2);
    EXPECT_EQ(holders.AddRow({}), 3);
    EXPECT_EQ(items.AddRow({}), 1); // a table of its own

    // An item and a holder of key 5: each owner's item written under it.
    TBaseObject *itemOwner = items.CreateInstance(5);
    TBaseObject *holderOwner = holders.CreateInstance(5);
    std::vector<TBaseObject *> written;
    const auto writeUnder = [&](TBaseObject *Owner, const QString &Name) {
        TBaseObject *item = items.CreateInstance(0);
        item->SetOwner(Owner);
        item->SetUserIDEx(Name);
        items.WriteRow(item);
        written.push_back(item);
        return item->GetOID();
    };
    const std::int32_t ofItem = writeUnder(itemOwner, QStringLiteral("of the item"));
    const std::int32_t ofHolder = writeUnder(holderOwner, QStringLiteral("of the holder"));
    EXPECT_NE(ofItem, ofHolder);
    const auto listOf = [&](TBaseObject *Owner) {
        TOwned<TTestItemList> list = MakeOwned<TTestItemList>(Owner);
        std::vector<std::int32_t> keys;
        for (int i = 0; i < list->GetCount(); ++i)
            keys.push_back(list->GetItem(i)->GetOID());
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(listOf(itemOwner), std::vector<std::int32_t>{ofItem});
    EXPECT_EQ(listOf(holderOwner), std::vector<std::int32_t>{ofHolder});

    // A fixture row names its owner's key only: every owner of that key sees it.
    const std::int32_t fixture = items.AddRow({{QStringLiteral("OwnerIDX"), 5}});
    EXPECT_EQ(listOf(holderOwner), (std::vector<std::int32_t>{ofHolder, fixture}));
    for (TBaseObject *item : written) { // the owners may go first
        item->SetPersistent(false);
        item->SetOwner(nullptr);
    }
}

} // namespace
} // namespace kv::test
