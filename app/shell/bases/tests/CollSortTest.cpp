// Column sorting of list views: the per-view memory and the numbered slots.
#include "app/shell/bases/CollSort.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Gives each test a fresh sorter and an empty three-column view under a marked owner, so no
// remembered column or direction passes from one test to the next.
class ColumnSort : public testing::Test {
protected:
    ColumnSort()
    {
        owner.setObjectName(QStringLiteral("FrameA"));
        // The mark makes this widget's name part of the view's key, here lvListFrameA.
        owner.setProperty("componentOwner", true);
        // The owner deletes the view, and the view its rows, so the fixture frees nothing itself.
        view = new QTreeWidget(&owner);
        view->setObjectName(QStringLiteral("lvList"));
        view->setColumnCount(3);
    }
    void rows(const QList<QStringList> &Rows)
    {
        // A list shorter than three texts makes a row that lacks the later columns; the tests on
        // missing columns rely on this.
        for (const QStringList &r : Rows)
            new QTreeWidgetItem(view, r);
    }
    QStringList column(int C) const
    {
        QStringList out;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            out << view->topLevelItem(i)->text(C);
        return out;
    }

    TCollSort sort;
    QWidget owner;
    QTreeWidget *view;
};

TEST_F(ColumnSort, ANewColumnSortsAscendingAndTheSameColumnAgainReverses)
{
    // The third column separates number order from text order: compared as plain text, "10" and
    // "100" would both come before "9".
    rows({{"a", "x", "10"}, {"b", "z", "9"}, {"c", "y", "100"}});
    sort.SortByColumn(view, 2);
    EXPECT_EQ(column(2), QStringList({"9", "10", "100"}));
    EXPECT_FALSE(sort.IsDescending(view));
    sort.SortByColumn(view, 2);
    EXPECT_EQ(column(2), QStringList({"100", "10", "9"}));
    EXPECT_TRUE(sort.IsDescending(view));
    // Another column starts ascending again, although the view was last sorted descending.
    sort.SortByColumn(view, 1);
    EXPECT_EQ(column(1), QStringList({"x", "y", "z"}));
    EXPECT_FALSE(sort.IsDescending(view));
}

TEST_F(ColumnSort, AViewSortedBeforeAnyClickSortsByCaptionAscending)
{
    // Expected are numbers by value, then words regardless of case; by character code "Hall" would
    // precede "annex".
    rows({{"10"}, {"Hall"}, {"9"}, {"annex"}});
    EXPECT_EQ(sort.FindItem(view), nullptr);
    EXPECT_FALSE(sort.IsDescending(view));
    sort.Sort(view);
    EXPECT_EQ(column(0), QStringList({"9", "10", "annex", "Hall"}));
    ASSERT_NE(sort.FindItem(view), nullptr);
    EXPECT_EQ(sort.FindItem(view)->Column, 0);
    // The registration counts as the first click: column 0 again reverses.
    sort.SortByColumn(view, 0);
    EXPECT_EQ(column(0), QStringList({"Hall", "annex", "10", "9"}));
}

TEST_F(ColumnSort, ARowWithoutTheSortedColumnKeepsItsPlace)
{
    // The row "short" has one column. It stays at index 1 while the other three are ordered around
    // it in places 0, 2 and 3, in both directions.
    rows({{"c", "3"}, {"short"}, {"a", "1"}, {"b", "2"}});
    sort.SortByColumn(view, 1);
    EXPECT_EQ(column(0), QStringList({"a", "short", "b", "c"}));
    sort.SortByColumn(view, 1);
    EXPECT_EQ(column(0), QStringList({"c", "short", "b", "a"}));

    // 7 is a marker no comparison would be expected to give, so finding it again shows that the
    // result was left untouched.
    int compare = 7;
    sort.CompareItems(view->topLevelItem(0), view->topLevelItem(1), compare);
    EXPECT_EQ(compare, 7); // the row without it: Compare kept
    sort.CompareItems(view->topLevelItem(0), view->topLevelItem(2), compare);
    EXPECT_LT(compare, 0); // descending: "3" before "2"
}

TEST_F(ColumnSort, TheSelectionAndTheCurrentRowSurviveASort)
{
    rows({{"c"}, {"a"}, {"b"}});
    // The rows are held by pointer because their indexes change: the selection has to follow the
    // row, not the place.
    QTreeWidgetItem *c = view->topLevelItem(0), *b = view->topLevelItem(2);
    // Needed before the two selections below; in the default single mode selecting c would
    // deselect b.
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setCurrentItem(b);
    c->setSelected(true);
    sort.SortByColumn(view, 0);
    EXPECT_EQ(column(0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(view->currentItem(), b);
    EXPECT_TRUE(c->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(view->selectedItems().size(), 2);
}

TEST_F(ColumnSort, TwoOwnersKeepTheirOwnStatesForViewsOfOneName)
{
    QWidget other;
    other.setObjectName(QStringLiteral("FrameB"));
    other.setProperty("componentOwner", true);
    auto *second = new QTreeWidget(&other);
    second->setObjectName(QStringLiteral("lvList"));
    EXPECT_EQ(TCollSort::ViewKey(view), QStringLiteral("lvListFrameA"));
    // Two clicks turn the first view to descending. The second view has the same object name but
    // another owner, so it must still report its untouched state.
    sort.SortByColumn(view, 0);
    sort.SortByColumn(view, 0);
    EXPECT_TRUE(sort.IsDescending(view));
    EXPECT_FALSE(sort.IsDescending(second));
    // A view without a marked owner takes its window's name.
    QWidget window;
    window.setObjectName(QStringLiteral("FormX"));
    auto *panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("pnBack"));
    auto *inner = new QTreeWidget(panel);
    inner->setObjectName(QStringLiteral("lvItems"));
    // The panel in between has a name but no mark, so it is passed over and the window's name is
    // used.
    EXPECT_EQ(TCollSort::ViewKey(inner), QStringLiteral("lvItemsFormX"));
}

TEST_F(ColumnSort, ASlotsFirstClickOnColumnZeroSortsDescendingOtherColumnsAscending)
{
    rows({{"9", "b"}, {"10", "a"}, {"2", "c"}});
    // An unused slot holds 0, which also means column 0 ascending, so the first click on column 0
    // already counts as a repeat. Descending is stored as -(column + 10): column 0 gives -10,
    // column 1 gives -11.
    sort.SortBySlot(3, view, 0);
    EXPECT_EQ(sort.GetSlot(3), -10);
    EXPECT_EQ(column(0), QStringList({"10", "9", "2"}));
    sort.SortBySlot(3, view, 1);
    EXPECT_EQ(sort.GetSlot(3), 1);
    EXPECT_EQ(column(1), QStringList({"a", "b", "c"}));
    sort.SortBySlot(3, view, 1);
    EXPECT_EQ(sort.GetSlot(3), -11);
    EXPECT_EQ(column(1), QStringList({"c", "b", "a"}));
    EXPECT_EQ(sort.GetSlot(4), 0); // slots are separate
}

TEST_F(ColumnSort, ASlotSortsARowWithoutTheColumnAsAnEmptyText)
{
    // Unlike SortByColumn, which leaves such a row in place, a slot moves it: the missing text
    // counts as empty and comes before "1".
    rows({{"c", "3"}, {"short"}, {"a", "1"}});
    sort.SortBySlot(0, view, 1);
    EXPECT_EQ(column(0), QStringList({"short", "a", "c"}));
    int compare = 5;
    sort.CompareBySlot(0, view->topLevelItem(1), view->topLevelItem(0), compare);
    EXPECT_GT(compare, 0);
}

TEST_F(ColumnSort, ColumnFortyFiveTwiceStoresMinusFiftyFiveAndKeepsTheOrder)
{
    rows({{"b"}, {"c"}, {"a"}});
    // The view has three columns, so in column 45 every row reads as empty and all compare equal;
    // the order must survive both directions. The repeat stores -(45 + 10) = -55.
    sort.SortBySlot(22, view, 45);
    EXPECT_EQ(sort.GetSlot(22), 45);
    sort.SortBySlot(22, view, 45);
    EXPECT_EQ(sort.GetSlot(22), -55);
    EXPECT_EQ(column(0), QStringList({"b", "c", "a"}));
    int compare = 3;
    sort.CompareBySlot(22, view->topLevelItem(0), view->topLevelItem(1), compare);
    EXPECT_EQ(compare, 0);
    // Outside the slots: nothing is stored and the order stays.
    sort.SortBySlot(23, view, 0);
    // 22 is the last slot accepted; 23 and -1 fall just outside either end.
    sort.SortBySlot(-1, view, 0);
    EXPECT_EQ(column(0), QStringList({"b", "c", "a"}));
    compare = 3;
    sort.CompareBySlot(23, view->topLevelItem(0), view->topLevelItem(1), compare);
    // Within the slots equal rows set the result to 0; outside them the caller's value stays as it
    // was.
    EXPECT_EQ(compare, 3);
}

} // namespace
} // namespace kv::test
