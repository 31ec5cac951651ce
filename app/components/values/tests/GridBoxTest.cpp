// Grid box: items by row and by cell, typing, picking from the drop-down, sizing.
#include "app/components/values/GridBox.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::components {
namespace {

// Works a TGridBox through its item list, the keyboard and the mouse, and checks that items,
// cells, selected index and text agree. The fixture starts with two comma-text rows, whose parts
// become the columns and whose objects are two tags told apart by address. Items and Cells show
// the same content, so the tests change it through the one and read it back through the other. The
// tests of the drop-down show the box, call DropDown and then reach the grid through
// DropDownWindow.
class Tag : public TObject {};

class GridBox : public testing::Test {
protected:
    GridBox()
    {
        box.resize(120, 22);
        box.Items().AddObject(QStringLiteral("A,Alpha"), &a);
        box.Items().AddObject(QStringLiteral("B,Beta"), &b);
    }
    TGridBox box;
    Tag a, b;
};

TEST_F(GridBox, RowItemsAreCommaTextsWithTheObjectOfTheFirstCell)
{
    EXPECT_EQ(box.Items().Count(), 2);
    EXPECT_EQ(box.Items().Get(1), "B,Beta");
    EXPECT_EQ(box.Cells().Cell(1, 1), "Beta");
    EXPECT_EQ(box.Items().GetObject(0), &a);
    // Put replaces the text of a row and keeps its object. The quotes hold the blank inside one
    // cell: the cell reads A 1, while Get writes the quotes back.
    box.Items().Put(0, QStringLiteral("\"A 1\",First"));
    EXPECT_EQ(box.Cells().Cell(0, 0), "A 1");
    EXPECT_EQ(box.Items().GetObject(0), &a);
    // Objects move with their rows: the tag of row 0 is found at row 1 afterwards, and the
    // inserted row has none.
    box.Items().Insert(0, QStringLiteral("Z,Zeta"));
    EXPECT_EQ(box.Items().Get(1), "\"A 1\",First");
    EXPECT_EQ(box.Items().GetObject(1), &a);
    EXPECT_EQ(box.Items().GetObject(0), nullptr);
    box.Items().Delete(0);
    EXPECT_EQ(box.Items().GetObject(0), &a);
    EXPECT_EQ(box.Cells().Rows(), 2);
}

TEST_F(GridBox, TypingSelectsTheRowWhoseFirstColumnMatches)
{
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    // The match ignores case, and the text stays as typed instead of taking the spelling of the
    // item.
    QTest::keyClicks(&box, QStringLiteral("b"));
    EXPECT_EQ(box.GetItemIndex(), 1);
    EXPECT_EQ(box.text(), "b");
    EXPECT_EQ(box.GetSelectedObject(), &b);
    EXPECT_EQ(changes, 1);
    box.clear();
    // Alpha stands in the second column, which is not searched. The A typed first equals the first
    // cell of row 0, but the finished text must leave nothing selected.
    QTest::keyClicks(&box, QStringLiteral("Alpha"));
    EXPECT_EQ(box.GetItemIndex(), -1);
    EXPECT_EQ(box.GetSelectedObject(), nullptr);
}

TEST_F(GridBox, SelectionByIndexObjectAndKeys)
{
    QLineEdit associated;
    box.SetAssociatedEdit(&associated);
    // The handler rewrites the text meant for the associated edit. The box already has its new
    // text by then, so B becomes B! there while the box itself keeps B.
    box.OnEditText = [](TCustomGridBox *Sender, QString &Text) { Text = Sender->text() + "!"; };
    box.SetItemIndex(1);
    EXPECT_EQ(box.text(), "B");
    EXPECT_EQ(associated.text(), "B!");
    box.SetItemIndex(5); // out of range: ignored
    EXPECT_EQ(box.GetItemIndex(), 1);
    box.SelectObject(&a);
    EXPECT_EQ(box.GetItemIndex(), 0);
    EXPECT_EQ(box.text(), "B"); // the text stays
    // Changing the style drops the selection, so the key checks have to select row 1 again.
    box.SetStyle(TGBStyle::gsDropDownList);
    EXPECT_EQ(box.GetItemIndex(), -1);
    box.SetItemIndex(1);
    QTest::keyClick(&box, Qt::Key_Down); // the last item: nothing, and the key is swallowed
    EXPECT_EQ(box.GetItemIndex(), 1);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.GetItemIndex(), 0);
    // Deleting the selected last item selects the new last one; the only item clears the box.
    box.SetItemIndex(1);
    box.Items().Delete(1);
    EXPECT_EQ(box.GetItemIndex(), 0);
    box.Items().Delete(0);
    EXPECT_EQ(box.Items().Count(), 0);
    EXPECT_EQ(box.GetItemIndex(), -1);
}

TEST_F(GridBox, SelectTypeClearsTheItemsAndCellsAreItems)
{
    box.SetSelectType(TGBSelectType::stCell);
    EXPECT_EQ(box.Items().Count(), 0);
    for (const char *t : {"1", "2", "3"})
        box.Items().Add(QString::fromLatin1(t));
    // With single cells as items the rows fill from left to right: 1 and 2 take the first row, 3
    // opens the second. Cell takes the column before the row, so Cell(0, 1) is the first cell of
    // the second row.
    EXPECT_EQ(box.Cells().Rows(), 2);
    EXPECT_EQ(box.Cells().Cell(0, 1), "3");
    // Items 1 and 2 still fill the first row, and the emptied second row goes.
    box.Items().Delete(2);
    EXPECT_EQ(box.Cells().Rows(), 1);
}

TEST_F(GridBox, ARefusedClickKeepsTheDropDownOpen)
{
    box.show();
    bool allow = false;
    int clicks = 0;
    box.OnClickItem = [&](TCustomGridBox *, int Index, int Col, bool &CanSelect) {
        ++clicks;
        EXPECT_EQ(Index, 1);
        EXPECT_GE(Col, 0);
        CanSelect = allow;
    };
    box.DropDown();
    ASSERT_TRUE(box.DroppedDown());
    TGridBoxGrid *grid = box.DropDownWindow()->Grid();
    // visualRect answers in viewport coordinates, so the clicks must go to the viewport and not to
    // the grid. QModelIndex takes the row first, unlike Cell.
    const QPoint second = grid->visualRect(box.Cells().index(1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box.DroppedDown());
    EXPECT_EQ(box.GetItemIndex(), -1);
    // The same click is now allowed, which closes the drop-down and takes the row over into index
    // and text.
    allow = true;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_FALSE(box.DroppedDown());
    EXPECT_EQ(box.GetItemIndex(), 1);
    EXPECT_EQ(box.text(), "B");
}

TEST_F(GridBox, TheDropDownShowsAtMostDropDownRows)
{
    for (int i = 0; i < 6; ++i)
        box.Items().Add(QStringLiteral("C%1,Item number %1").arg(i));
    box.show();
    box.DropDown();
    // The fixture's 2 rows and the 6 added here make 8, more than the 5 that are shown at once, so
    // a scroll bar is needed.
    EXPECT_EQ(box.VisibleRows(), 5);
    EXPECT_TRUE(box.HasScrollBar());
    TGridBoxGrid *grid = box.DropDownWindow()->Grid();
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    // Counts the rows that really fit into the grid, as a check on the computed size of the
    // window.
    const int rows = grid->viewport()->height() / grid->rowHeight(0);
    EXPECT_EQ(rows, 5);
    // Widths from the texts: the second column is wider than the first.
    EXPECT_GT(box.GetColWidth(1), box.GetColWidth(0));
    EXPECT_LE(box.GetColWidth(0), 200);
    box.CloseUp();
    // Deleting from the highest index down keeps the lower indexes valid. The 5 rows left fit
    // exactly, so the scroll bar goes.
    box.Items().Delete(7);
    box.Items().Delete(6);
    box.Items().Delete(5);
    box.DropDown();
    EXPECT_EQ(box.VisibleRows(), 5);
    EXPECT_FALSE(box.HasScrollBar());
}

} // namespace
} // namespace kv::components
