#include "domain/core/DataBaseTable.h"
#include "domain/core/TextOrder.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

using namespace kv;

namespace {

// A one-column table "K" (plus "IDX" = insertion order) holding the given values.
TDataBaseTable makeTable(const QVariantList &values)
{
    TDataBaseTable t;
    t.AddField("K", 0);
    t.AddField("IDX", 1);
    for (int i = 0; i < values.size(); ++i) {
        t.AddRow();
        t.SetField(i, 0, values[i]);
        t.SetField(i, 1, i + 1);
    }
    return t;
}

} // namespace

TEST(DataBaseTable, TypedReadersOfOddValues)
{
    TDataBaseTable t = makeTable({QVariant(), QString("12"), QString("12.5"), 1, true, QString("abc")});
    EXPECT_EQ(t.GetFieldAsInteger(0, 0), 0);
    EXPECT_EQ(t.GetFieldAsInteger(1, 0), 12);
    EXPECT_EQ(t.GetFieldAsInteger(2, 0), 0);
    EXPECT_EQ(t.GetFieldAsInteger(1, -1), 0);
    EXPECT_FALSE(t.GetFieldAsBoolean(3, 0)) << "an integer 1 is not a Boolean";
    EXPECT_TRUE(t.GetFieldAsBoolean(4, 0));
    EXPECT_DOUBLE_EQ(t.GetFieldAsFloat(2, 0), 12.5);
    EXPECT_DOUBLE_EQ(t.GetFieldAsFloat(5, 0), 0);
    EXPECT_EQ(t.GetFieldAsString(0, 0), QString());
    EXPECT_EQ(t.GetField(99, 0), QVariant(QString()));
    EXPECT_EQ(t.GetFieldAsVariant(0, 0), QVariant(QString()));
    EXPECT_EQ(t.FieldIndexByName("k"), -1) << "column names match case-sensitively";
}

TEST(DataBaseTable, FindFirstAndNextWalkOneKey)
{
    TDataBaseTable t = makeTable({"A", "B", "B", "B", "C"});
    t.SortDBTable("K");
    const int first = t.FindFirstRow(QString("b"), {}, {}, "K");
    ASSERT_EQ(first, 1);
    EXPECT_EQ(t.FindNextRow(first, QString("b"), {}, {}, "K"), 2);
    EXPECT_EQ(t.FindNextRow(2, QString("b"), {}, {}, "K"), 3);
    EXPECT_EQ(t.FindNextRow(3, QString("b"), {}, {}, "K"), -1);
}

TEST(DataBaseTable, FindRowOnEmptyOrOutOfRange)
{
    TDataBaseTable empty = makeTable({});
    EXPECT_EQ(empty.FindRow(1, "K"), -1);
    TDataBaseTable t = makeTable({5, 6, 7});
    EXPECT_EQ(t.FindRow(4, "K"), -1);
    EXPECT_EQ(t.FindRow(8, "K"), -1);
    EXPECT_EQ(t.GetFieldAsInteger(t.FindRow(6, "K"), 0), 6);
}

TEST(DataBaseTable, MakeIDXListStr)
{
    TDataBaseTable t = makeTable({5, 0, 7});
    EXPECT_EQ(t.MakeIDXListStr("K"), "5,7");
    EXPECT_EQ(t.MakeIDXListStr("K", "IDX", 3), "7");
    EXPECT_EQ(makeTable({0, -1}).MakeIDXListStr("K"), QString());
    EXPECT_TRUE(makeTable({0, -1}).MakeIDXListStr("K").isNull());
    // Every width of key, the largest included, and a key held as text.
    EXPECT_EQ(makeTable({2147483647, QString("42"), 1000000, 9, qlonglong(10)}).MakeIDXListStr("K"), "2147483647,42,1000000,9,10");
}

TEST(DataBaseTable, DigitTextsSortNumerically)
{
    TDataBaseTable t = makeTable({QString("10"), QString("9")});
    t.SortDBTable("K");
    EXPECT_EQ(t.GetFieldAsString(0, 0), "9");
}

// Sorting and every search must agree, whatever order the rows arrive in: negative integers,
// mixed-case texts, digit-led texts and numbers searched by text.
TEST(DataBaseTable, SortAndSearchAgree)
{
    struct Case { const char *name; QVariantList values; };
    const std::vector<Case> cases = {
        {"negative integers", {-50, -5, -10, 0, 3, -2, 100, -15, 7}},
        {"floats", {-0.5, 2.25, -10.75, 1e6, 0.0}},
        {"mixed texts", {"room 9", "Room 10", "b", "A", "a10", "10", "9", "-5", "-50", "Zeta"}},
    };
    std::mt19937 rng(7);
    for (const Case &c : cases) {
        QVariantList shuffled = c.values;
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        TDataBaseTable t = makeTable(shuffled); // unsorted: the searches must sort first
        for (const QVariant &v : c.values) {
            const int row = t.FindRow(v, "K");
            ASSERT_GE(row, 0) << c.name << ": " << v.toString().toStdString();
            EXPECT_EQ(TDataBaseTable::CompareValues(t.GetField(row, 0), v), 0) << c.name;
            EXPECT_EQ(t.FindFirstRow(v, {}, {}, "K"), row) << c.name;
        }
        for (int r = 1; r < t.RowCount(); ++r)
            EXPECT_LE(TDataBaseTable::CompareValues(t.GetField(r - 1, 0), t.GetField(r, 0)), 0) << c.name;
    }
    TDataBaseTable t = makeTable({-5, -50, 3});
    EXPECT_GE(t.FindRow(QString("-50"), "K"), 0) << "a text key meets a numeric column as a number";
}

// Texts that begin with a digit mixed with bracketed and plain names: a sorted table must find
// every row again, whatever pairs the values form.
TEST(DataBaseTable, DigitLedAndOtherTextsAreFoundAfterSorting)
{
    TDataBaseTable rooms = makeTable({QString("(Cellar)"), QString("Hall"), QString("2nd floor"), QString("(Annex building)")});
    rooms.SortDBTable("K");
    QStringList order;
    for (int r = 0; r < rooms.RowCount(); ++r)
        order << rooms.GetFieldAsString(r, 0);
    EXPECT_EQ(order, (QStringList{"(Annex building)", "(Cellar)", "2nd floor", "Hall"}));
    EXPECT_EQ(rooms.FindRow(QString("(Cellar)"), "K"), 1);

    for (unsigned seed = 1; seed <= 20; ++seed) {
        QVariantList values;
        for (const QString &text : kv::test::RandomSortTexts(seed, 60))
            values << text;
        TDataBaseTable t = makeTable(values);
        for (const QVariant &v : values) {
            const int row = t.FindRow(v, "K");
            ASSERT_GE(row, 0) << "seed " << seed << ": " << v.toString().toStdString();
            EXPECT_EQ(TDataBaseTable::CompareValues(t.GetField(row, 0), v), 0);
        }
    }
}

TEST(DataBaseTable, ThreeKeySearch)
{
    TDataBaseTable t;
    t.AddField("SetID", 0);
    t.AddField("ObjectID", 0);
    const QVariantList rows[] = {{2, "b"}, {1, "B"}, {1, "a"}, {2, "a"}, {1, "b"}};
    for (const auto &r : rows) {
        t.AddRow();
        t.SetField(t.RowCount() - 1, 0, r[0]);
        t.SetField(t.RowCount() - 1, 1, r[1]);
    }
    t.SortDBTable("SetID", "ObjectID");
    const int first = t.FindFirstRow(1, QString("B"), {}, "SetID", "ObjectID");
    ASSERT_EQ(first, 1);
    EXPECT_EQ(t.FindNextRow(first, 1, QString("b"), {}, "SetID", "ObjectID"), 2);
    EXPECT_EQ(t.FindNextRow(2, 1, QString("b"), {}, "SetID", "ObjectID"), -1);
    EXPECT_EQ(t.FindFirstRow(3, QString("a"), {}, "SetID", "ObjectID"), -1);
}

// Rows share cell blocks: values must stay with their rows across blocks filled without and
// beyond a reservation, a column added after the rows, a sort that moves the rows, a search that
// sorts by a prefix of the keys, and a move of the table (the moved-from table is empty and usable).
TEST(DataBaseTable, RowsKeepTheirValuesThroughBlocksWideningSortingAndMoves)
{
    TDataBaseTable t;
    t.AddField("K", 0);
    t.AddField("Text", 0);
    t.ReserveRows(10); // fewer than come: the rest go to further blocks
    static constexpr int N = 1000;
    for (int i = 0; i < N; ++i) {
        TDataBaseRow &row = t.AddRow();
        ASSERT_EQ(row.Values.size(), 2u);
        row.Values[0].Value = (i * 7919) % N; // every key once, out of order
        t.SetField(i, 1, QString::number(i));
    }
    t.AddField("Late", 0);
    ASSERT_EQ(t.Row(N - 1).Values.size(), 3u);
    EXPECT_TRUE(t.GetField(N - 1, 2).isNull());
    for (int i = 0; i < N; ++i)
        t.SetField(i, 2, -i);

    const auto check = [](const TDataBaseTable &T, const char *When) {
        ASSERT_EQ(T.RowCount(), N) << When;
        for (int r = 0; r < N; ++r) {
            const int i = T.GetFieldAsString(r, 1).toInt();
            EXPECT_EQ(T.GetFieldAsInteger(r, 0), (i * 7919) % N) << When << " row " << r;
            EXPECT_EQ(T.GetFieldAsInteger(r, 2), -i) << When << " row " << r;
        }
    };
    check(t, "filled");
    t.SortDBTable("K", "Text");
    check(t, "sorted");
    for (int r = 0; r < N; ++r)
        ASSERT_EQ(t.GetFieldAsInteger(r, 0), r);
    // Sorted by (K, Text): a search by K alone needs no new sort and finds the row.
    EXPECT_EQ(t.FindRow(417, "K"), 417);
    EXPECT_EQ(t.FindFirstRow(QString("x"), {}, {}, "Text"), -1);
    EXPECT_EQ(t.GetFieldAsInteger(t.FindRow(QString("417"), "Text"), 1), 417);
    check(t, "sorted by text");

    TDataBaseTable moved(std::move(t));
    check(moved, "moved");
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.FieldCount(), 0);
    t.AddField("A", 0);
    t.AddRow().Values[0].Value = 5;
    EXPECT_EQ(t.GetFieldAsInteger(0, 0), 5);
    moved = std::move(t);
    EXPECT_EQ(moved.RowCount(), 1);
    EXPECT_EQ(moved.GetFieldAsInteger(0, 0), 5);

    // A table without columns still counts its rows.
    TDataBaseTable bare;
    bare.AddRow();
    EXPECT_EQ(bare.RowCount(), 1);
    EXPECT_TRUE(bare.Row(0).Values.empty());
    EXPECT_EQ(bare.GetField(0, 0), QVariant(QString()));
}

// A reader that keeps what it found about a table's rows trusts it while the layout stands: every
// change that adds, drops or moves rows or columns gives a new one, a change of the cells' values
// or a search that moves nothing keeps it, and a table made where another stood (its rows and
// columns perhaps where the other's were) is told apart.
TEST(DataBaseTable, LayoutChangesWithEveryRowOrColumnAddedDroppedOrMoved)
{
    std::optional<TDataBaseTable> place(std::in_place);
    TDataBaseTable &t = *place;
    const auto fill = [](TDataBaseTable &T) {
        T.AddField("K", 0);
        for (int i = 0; i < 4; ++i)
            T.AddRow().Values[0].Value = i;
    };
    fill(t);
    struct TStep {
        const char *Name;
        std::function<void(TDataBaseTable &)> Change;
        bool Moves;
    };
    const TStep steps[] = {
        {"values set", [](TDataBaseTable &T) { T.SetField(0, 0, -1); T.SetField(0, 0, QVariant(0)); }, false},
        {"read and searched in order", [](TDataBaseTable &T) { (void)T.GetFieldAsInteger(2, 0); (void)T.FindRow(2, "K"); }, false},
        {"sorted in order", [](TDataBaseTable &T) { T.SortDBTable("K"); }, false},
        {"sorted out of order", [](TDataBaseTable &T) { T.SetField(0, 0, 9); T.SortDBTable("K"); }, true},
        {"searched out of order", [](TDataBaseTable &T) { T.SetField(0, 0, 9); (void)T.FindRow(9, "K"); }, true},
        {"row added", [](TDataBaseTable &T) { T.AddRow(); }, true},
        {"rows reserved", [](TDataBaseTable &T) { T.ReserveRows(100); }, true},
        {"column added", [](TDataBaseTable &T) { T.AddField("L", 0); }, true},
        {"cleared", [](TDataBaseTable &T) { T.Clear(); }, true},
        {"refilled alike", [&fill](TDataBaseTable &T) { T.Clear(); fill(T); }, true},
        {"another moved in", [&fill](TDataBaseTable &T) { TDataBaseTable other; fill(other); T = std::move(other); }, true},
    };
    for (const TStep &step : steps) {
        const TDataBaseTable::TLayout before = t.Layout();
        step.Change(t);
        EXPECT_EQ(t.Layout() == before, !step.Moves) << step.Name;
    }
    TDataBaseTable source;
    fill(source);
    const TDataBaseTable::TLayout given = source.Layout();
    TDataBaseTable taker(std::move(source));
    EXPECT_FALSE(taker.Layout() == given);
    EXPECT_FALSE(source.Layout() == given);

    const TDataBaseTable::TLayout old = place->Layout();
    const void *where = &*place;
    place.reset();
    place.emplace();
    ASSERT_EQ(static_cast<const void *>(&*place), where);
    fill(*place);
    EXPECT_FALSE(place->Layout() == old);
}

TEST(TextOrder, AsciiOrderIsTheGeneralTextOrder)
{
    // Every pair of a small set of ASCII texts (digit-led of unequal length, letters in both
    // cases, prefixes, marks between the upper and lower letters, empty) in both orders.
    const QStringList texts = {"", "0", "9", "10", "010", "9a", "A", "a", "Ab", "aB", "abc", "ab",
                               "_", "[", "`", "{", "Z", "z", "M1", "m10", " 1", "-5", "P0", "P1"};
    const auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const QString &a : texts)
        for (const QString &b : texts) {
            int order = 7;
            ASSERT_TRUE(kv::AsciiTextOrder(a, b, order));
            EXPECT_EQ(order, sign(kv::CompareTextEx(a, b))) << qPrintable(a) << " / " << qPrintable(b);
        }
    // A text with a character beyond ASCII anywhere, in either text, also after the first
    // difference, is left to CompareTextEx.
    const char *beyond[][2] = {{"\xC3\xA4", "a"}, {"a", "\xC3\xA4"}, {"b", "a\xC3\xA4"},
                               {"abc\xC3\xA4", "abd"}, {"P0", "P1\xE2\x82\xAC"}};
    for (const auto &pair : beyond) {
        int order = 7;
        EXPECT_FALSE(kv::AsciiTextOrder(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]), order))
            << pair[0] << " / " << pair[1];
    }
}
