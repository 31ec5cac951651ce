#include "domain/tests/support/NullProxies.h"
#include "domain/tests/support/TestClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

// What a store saw of a sequence: its writes after the sequence, after the next object came, and
// the objects' keys.
struct TSeen {
    std::int64_t Writes = 0, WritesAfterNext = 0;
    std::vector<std::int32_t> Keys;
    bool operator==(const TSeen &) const = default;
};

// The sequence names objects by index: stored ones (keys above 0) and new ones (0), the one at
// WaitingBefore handed over first, waiting in the write-behind (-1 for none).
TSeen handOver(const std::vector<std::int32_t> &Keys, const std::vector<int> &Sequence, int WaitingBefore, bool Batched)
{
    TNullProxyList mappers;
    TNullProxy &proxy = mappers.AddProxy(TTestItem::StaticClassInfo());
    SetProcessProxyList(&mappers);
    std::vector<TBaseObject *> objects;
    for (const std::int32_t key : Keys)
        objects.push_back(proxy.CreateInstance(key));
    if (WaitingBefore >= 0)
        proxy.Update(objects[std::size_t(WaitingBefore)]);
    std::vector<TBaseObject *> sequence;
    for (const int at : Sequence)
        sequence.push_back(objects[std::size_t(at)]);
    if (Batched)
        proxy.UpdateBatch(sequence);
    else
        for (TBaseObject *obj : sequence)
            proxy.Update(obj);
    TSeen seen;
    seen.Writes = mappers.WriteCount();
    proxy.Update(proxy.CreateInstance(99)); // writes what waits
    seen.WritesAfterNext = mappers.WriteCount();
    for (const TBaseObject *obj : objects)
        seen.Keys.push_back(obj->GetOID());
    mappers.Reset(true, true);
    SetProcessProxyList(nullptr);
    return seen;
}

TEST(NullProxiesTest, ABatchWritesWhatHandingItsObjectsOverOneByOneWrites)
{
    struct Case {
        const char *Name;
        std::vector<std::int32_t> Keys;
        std::vector<int> Sequence;
        int WaitingBefore;
    };
    const std::vector<Case> cases{
        {"stored ones in a row", {5, 6, 7, 8}, {0, 1, 2, 3}, -1},
        {"the first waits already", {5, 6, 7}, {0, 1, 2}, 0},
        {"another waits", {5, 6, 7}, {1, 2}, 0},
        {"one twice in a row", {5, 6, 7}, {0, 1, 1, 2}, -1},
        {"a new one between", {5, 0, 6, 7}, {0, 1, 2, 3}, -1},
        {"new ones first and last", {0, 5, 6, 0}, {0, 1, 2, 3}, 2},
        {"one again later", {5, 6, 7}, {0, 1, 0, 2, 1}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const TSeen single = handOver(c.Keys, c.Sequence, c.WaitingBefore, false);
        EXPECT_EQ(handOver(c.Keys, c.Sequence, c.WaitingBefore, true), single);
        EXPECT_GT(single.Writes, 0);
    }
}

// A table handed over goes, whole, to the next select of its condition only; the caller's choice of
// columns stays.
TEST(NullProxiesTest, AHandedOverTableServesOneSelectOfItsCondition)
{
    TNullProxyList mappers;
    TNullProxy &proxy = mappers.AddProxy(TTestItem::StaticClassInfo());
    const QString where = QStringLiteral("IDX > 0");
    TDataBaseTable rows;
    rows.AddField(QStringLiteral("IDX"), 0);
    for (int r = 0; r < 3; ++r) {
        rows.AddRow();
        rows.SetField(r, 0, r + 1);
    }
    proxy.HandOverTable(where, std::move(rows));

    TDataBaseTable other;
    proxy.SelectAllWhere(QString(), QStringLiteral("IDX > 1"), other);
    EXPECT_EQ(other.RowCount(), 0);
    TDataBaseTable first;
    first.SelectFields = QStringList{QStringLiteral("IDX")};
    proxy.SelectAllWhere(QString(), where, first);
    ASSERT_EQ(first.RowCount(), 3);
    EXPECT_EQ(first.GetFieldAsInteger(2, 0), 3);
    EXPECT_EQ(first.SelectFields, QStringList{QStringLiteral("IDX")});
    TDataBaseTable again;
    proxy.SelectAllWhere(QString(), where, again);
    EXPECT_EQ(again.RowCount(), 0);
    mappers.Reset(true, true);
}

} // namespace
} // namespace kv::test
