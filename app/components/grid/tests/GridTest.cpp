// The grid control under the offscreen platform: keys, editing through the host, mouse
// operations, scale and wheel, scroll bars and linked grids.
#include "app/components/grid/XLEditHost.h"
#include "app/components/grid/XLGrid.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QMainWindow>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace kv;

namespace {

// Shows a sheet of default size in a 420 × 200 grid. The default cells are 60 × 15 pixels, and the
// tests turn pixel positions into cells and back with those sizes.
struct GridFixture : ::testing::Test {
    void SetUp() override
    {
        grid.resize(420, 200);
        grid.SetSheet(&sheet);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // The client view needs the focus before the first key() call, because key() sends to
        // whatever widget holds the focus and not to the grid itself.
        client()->setFocus();
    }
    TXLView *client() const { return grid.ClientView(); }
    // Looks the focus widget up on each call: once a cell is being edited, the same helper types
    // into the editor and its Return ends the edit.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods); }
    void wheel(int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF at(50, 50);
        // The pixel delta stays null and the angle delta carries the movement; 120 is one notch of
        // a common wheel, and a negative value turns towards the user.
        QWheelEvent e(at, grid.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &e);
    }
    // Declared before the grid that points to it, so that the grid is destroyed first and never
    // holds a sheet that is gone.
    TXLSheet sheet;
    TXLGrid grid;
};

using GridKeys = GridFixture;

TEST_F(GridKeys, ArrowsAndEnterMoveWithoutWrappingAtTheEdge)
{
    EXPECT_EQ(grid.CurPos(), (TXLPoint{0, 0}));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(grid.CurPos(), (TXLPoint{1, 1}));
    key(Qt::Key_Return); // the last move went down
    EXPECT_EQ(grid.CurPos(), (TXLPoint{1, 2}));
    // Column 4 is the last of five, so Right has nowhere to go and the position stays. With
    // oWrapKeys the same key goes on to the first cell of the next row, (0, 1).
    grid.SetCurPos(4, 0);
    key(Qt::Key_Right);
    EXPECT_EQ(grid.CurPos(), (TXLPoint{4, 0}));
    grid.SetOptions(grid.Options() + TXLOptions{TXLOption::oWrapKeys});
    key(Qt::Key_Right);
    EXPECT_EQ(grid.CurPos(), (TXLPoint{0, 1}));
}

TEST_F(GridKeys, EnterWalksTheSelectedRangeAndFollowsTheLastDirection)
{
    // Both keys extend the range from (0, 0) to (1, 1). Right and bottom of a TXLRect lie one past
    // the last cell, which gives {0, 0, 2, 2}.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(client()->SelectionRect(), (TXLRect{0, 0, 2, 2}));
    // The last arrow went down, so Enter runs down column 0, then down column 1, and starts again
    // at (0, 0) after the last cell instead of leaving the range.
    const TXLPoint walk[] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    for (const TXLPoint &p : walk) {
        key(Qt::Key_Return);
        EXPECT_EQ(grid.CurPos(), p);
        EXPECT_EQ(client()->SelectionRect(), (TXLRect{0, 0, 2, 2})); // the range stays
    }
    // Setting the position drops the range. Left goes from (2, 2) to (1, 2), Enter repeats that
    // direction to (0, 2), and Shift+Enter steps the opposite way, back to (1, 2).
    grid.SetCurPos(2, 2);
    key(Qt::Key_Left);
    key(Qt::Key_Return);
    EXPECT_EQ(grid.CurPos(), (TXLPoint{0, 2}));
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(grid.CurPos(), (TXLPoint{1, 2}));
}

TEST_F(GridKeys, TheCurrentCellShowsAsAnInvertedFocusRing)
{
    grid.SetCurPos(1, 1);
    QApplication::processEvents();
    const QImage shot = client()->grab().toImage();
    // Cell (1, 1) spans x 60 … 119, y 15 … 29: the ring lies just inside the inner frame.
    EXPECT_LT(qGray(shot.pixel(61, 16)), 128);
    // The middle of the cell must stay light: the current cell is marked by a ring and not by a
    // fill.
    EXPECT_GT(qGray(shot.pixel(90, 20)), 128);
    EXPECT_GT(qGray(shot.pixel(61 + 60, 16)), 128); // the next cell is not marked
}

TEST_F(GridKeys, TheTitleLinesOfTheSelectedRangeStandOutRaised)
{
    // Dark and Shadow get colours of their own, so that one pixel tells a marked title from an
    // ordinary one.
    QPalette pal = grid.palette();
    pal.setColor(QPalette::Dark, Qt::blue);
    pal.setColor(QPalette::Shadow, Qt::red);
    grid.setPalette(pal);
    TXLView *cols = grid.View(TXLSector::sCols);
    TXLView *rows = grid.View(TXLSector::sRows);
    // The bottom-right pixel of a column title: the raised ring's dark side, or with the raised
    // deep frame the shadow.
    auto marked = [&](int col) {
        QApplication::processEvents();
        const QImage shot = cols->grab().toImage();
        // Each title is 60 pixels wide and 15 high, so the last pixel of column 1, for instance,
        // is (119, 14).
        return QColor(shot.pixel(60 * col + 59, 14)) == QColor(Qt::red);
    };
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(cols->MarkedLines(), (TXLRect{0, 0, 2, 1}));
    EXPECT_EQ(rows->MarkedLines(), (TXLRect{0, 0, 1, 1}));
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
    // A plain arrow gives up the range: the position moves from (0, 0) to (1, 0), and column 1
    // alone is marked.
    key(Qt::Key_Right);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
    grid.EditorHost()->MoveToView(cols); // the band that holds the editor marks nothing
    EXPECT_TRUE(cols->MarkedLines().IsEmpty());
}

TEST_F(GridKeys, TitleSelectionGrowsThroughTheClientsAndItsOwnUnions)
{
    sheet.SetColCount(8);
    sheet.Section(TXLSector::sClient)->Merge({1, 2, 3, 3}); // columns 1 … 2 in the client
    sheet.Section(TXLSector::sCols)->Merge({2, 0, 4, 1});   // columns 2 … 3 in the band
    TXLView *cols = grid.View(TXLSector::sCols);
    // Column 1 is asked for. The client's union adds column 2, and the band's union, which starts
    // at column 2, then adds column 3, so growth has to go on until neither view adds a line. The
    // client selects the resulting columns over all five rows.
    cols->SetSelection({1, 0, 2, 1}, {});
    EXPECT_EQ(cols->SelectionRect(), (TXLRect{1, 0, 4, 1}));
    EXPECT_EQ(client()->SelectionRect(), (TXLRect{1, 0, 4, 5}));
    TXLView *rows = grid.View(TXLSector::sRows);
    sheet.Section(TXLSector::sClient)->Merge({5, 0, 6, 2}); // rows 0 … 1
    sheet.Section(TXLSector::sClient)->Merge({6, 1, 7, 3}); // rows 1 … 2
    // The same chain along the rows: row 0 brings in row 1 through the first union, and row 1
    // brings in row 2 through the second. The unions stand in different columns, but a title
    // selection spans all eight.
    rows->SetSelection({0, 0, 1, 1}, {});
    EXPECT_EQ(rows->SelectionRect(), (TXLRect{0, 0, 1, 3}));
    EXPECT_EQ(client()->SelectionRect(), (TXLRect{0, 0, 8, 3}));
}

TEST_F(GridKeys, TheClientTilesTheSheetsBackgroundScrolledWithItsCells)
{
    // One red pixel at the even position of a 2 × 2 tile makes a shift by a single pixel visible.
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.fill(Qt::green);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    sheet.SetRowCount(40);
    sheet.SetBackground(tile);
    QApplication::processEvents();
    QImage shot = client()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(30, 6)), QColor(Qt::red)); // an empty cell, even pixel of the tile
    EXPECT_EQ(QColor(shot.pixel(31, 6)), QColor(Qt::green));
    EXPECT_NE(QColor(grid.View(TXLSector::sCols)->grab().toImage().pixel(30, 6)), QColor(Qt::red));
    client()->ScrollTo(0, 47); // an odd origin: the tile moves with the cells
    QApplication::processEvents();
    shot = client()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(30, 6)), QColor(Qt::green));
    EXPECT_EQ(QColor(shot.pixel(30, 7)), QColor(Qt::red));
}

TEST_F(GridKeys, F2EditsEscapeKeepsTheValueTypingReplacesIt)
{
    sheet.SetCellValue(0, 0, QStringLiteral("old"));
    key(Qt::Key_F2);
    EXPECT_EQ(grid.EditMode(), 2);
    EXPECT_TRUE(grid.EditorHost()->isVisible());
    key(Qt::Key_X);
    key(Qt::Key_Escape);
    EXPECT_EQ(grid.EditMode(), 0);
    EXPECT_EQ(sheet.GetCellValue(0, 0).toString(), QStringLiteral("old"));

    // The first character opens the editor and takes the place of the old text. It is sent to the
    // client; the next key goes to the editor, which has the focus by then, so the cell ends up
    // with "ne".
    QTest::keyClicks(client(), QStringLiteral("n"));
    EXPECT_EQ(grid.EditMode(), 1); // typing edits in navigation mode
    key(Qt::Key_E);
    key(Qt::Key_Return);
    EXPECT_EQ(grid.EditMode(), 0);
    EXPECT_EQ(sheet.GetCellValue(0, 0).toString(), QStringLiteral("ne"));
    EXPECT_EQ(grid.CurPos(), (TXLPoint{0, 1}));
}

TEST_F(GridKeys, ARefusedNumberLeavesTheCellAsItWas)
{
    // The integer class is what brings up a TXLNumEdit as the editor; the cast below depends on
    // it.
    sheet.PutCell(0, 0, &TXLCInteger::Class());
    sheet.SetCellValue(0, 0, 3);
    key(Qt::Key_F2);
    auto *edit = dynamic_cast<TXLNumEdit *>(grid.EditorHost()->Editor());
    ASSERT_NE(edit, nullptr);
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    // 150 lies outside 0 … 100. Return still ends the edit, but the refused text is not written
    // and the cell keeps 3.
    edit->setText(QStringLiteral("150"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.EditMode(), 0);
    EXPECT_EQ(sheet.GetCellValue(0, 0).toInt(), 3);
}

TEST_F(GridKeys, ReadOnlyCellsAndGridsDoNotEdit)
{
    sheet.GetCell(0, 0)->SetStyles({TXLCellStyle::csReadOnly});
    key(Qt::Key_F2);
    EXPECT_EQ(grid.EditMode(), 0);
    // Moves to a cell without the read-only style, so that the grid's option alone has to stop the
    // second F2.
    grid.SetCurPos(1, 0);
    grid.SetOptions(grid.Options() + TXLOptions{TXLOption::oReadOnly});
    key(Qt::Key_F2);
    EXPECT_EQ(grid.EditMode(), 0);
}

// Qt offers a key to the focus widget as a shortcut override before it triggers a matching
// shortcut. The editor has to claim Delete there, or the window's action would run and the text
// would stay as it was.
TEST(GridHost, DeleteReachesTheEditorBeforeAWindowAction)
{
    QMainWindow window;
    auto *grid = new TXLGrid(&window);
    window.setCentralWidget(grid);
    int deletes = 0;
    QAction *action = window.addAction(QStringLiteral("Delete"));
    action->setShortcut(QKeySequence::Delete);
    QObject::connect(action, &QAction::triggered, [&] { ++deletes; });
    TXLSheet sheet;
    sheet.SetCellValue(0, 0, QStringLiteral("abc"));
    grid->SetSheet(&sheet);
    window.resize(400, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    grid->SetEditMode(2);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Home puts the cursor before the "a", so that Delete removes that character and leaves "bc".
    QTest::keyClick(focus, Qt::Key_Home);
    QTest::keyClick(focus, Qt::Key_Delete);
    EXPECT_EQ(deletes, 0);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(sheet.GetCellValue(0, 0).toString(), QStringLiteral("bc"));
    // The sheet is declared after the window and is destroyed before it, while the grid lives on
    // as the window's child. The grid therefore has to let go of the sheet first.
    grid->SetSheet(nullptr);
}

using GridMouse = GridFixture;

TEST_F(GridMouse, TheGridsMenuOpensOverTheCellsOnly)
{
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy requested(&grid, &QWidget::customContextMenuRequested);
    // Five columns of 60 pixels end at x 300, so x 320 is inside the view but over no cell, and
    // that event must not raise the grid's signal.
    for (const QPoint at : {QPoint(30, 20), QPoint(320, 20)}) { // a cell, then beyond the last column
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, client()->mapToGlobal(at));
        QApplication::sendEvent(client(), &e);
    }
    EXPECT_EQ(requested.count(), 1);
}

TEST_F(GridMouse, BorderHitsBelongToTheLineBeforeAndSizingStopsAtFive)
{
    TXLView *band = grid.View(TXLSector::sCols);
    int line = -1;
    // Column 1 begins at x 60, yet x 61 still counts as the border of column 0: the grab zone
    // reaches into the line after the border. In the client the same x is just a cell.
    EXPECT_EQ(band->SizingHitTest(QPoint(61, 5), &line), TXLHit::hColBorder);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(band->SizingHitTest(QPoint(90, 5)), TXLHit::hCell);
    EXPECT_EQ(band->SizingHitTest(QPoint(1, 5)), TXLHit::hCell); // no border before the first line
    EXPECT_EQ(client()->SizingHitTest(QPoint(61, 5)), TXLHit::hCell);

    grid.SetOptions(grid.Options() + TXLOptions{TXLOption::oColSizing});
    // Takes hold of the right border of column 1, which spans x 60 … 119. Dragging to 61 takes 58
    // from its 60 pixels and would leave 2, so the lower limit of 5 applies.
    QTest::mousePress(band, Qt::LeftButton, {}, QPoint(119, 5));
    QTest::mouseMove(band, QPoint(80, 5));
    QTest::mouseMove(band, QPoint(61, 5));
    QTest::mouseRelease(band, Qt::LeftButton, {}, QPoint(61, 5));
    EXPECT_EQ(sheet.GetLineSize(1, TXLAxis::sCols), 5);
    EXPECT_EQ(client()->Extent().width(), 4 * 60 + 5);
}

TEST_F(GridMouse, PressAndDragSelectAndClickFiresInOrder)
{
    std::vector<TXLPoint> clicks;
    QObject::connect(&grid, &TXLGrid::CellClick, [&](TXLPoint p) { clicks.push_back(p); });
    // The press falls in cell (1, 1), as 70 / 60 and 20 / 15 both give 1, and the release in (2,
    // 2). The position stays where the button went down, the range covers both cells, and the one
    // click signal names the cell of the release.
    QTest::mousePress(client(), Qt::LeftButton, {}, QPoint(70, 20));
    QTest::mouseMove(client(), QPoint(130, 35));
    QTest::mouseRelease(client(), Qt::LeftButton, {}, QPoint(130, 35));
    EXPECT_EQ(grid.CurPos(), (TXLPoint{1, 1}));
    EXPECT_EQ(client()->SelectionRect(), (TXLRect{1, 1, 3, 3}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (TXLPoint{2, 2}));
}

TEST_F(GridMouse, ScaleAndControlWheelStayInTheirLimits)
{
    // Values below the range are raised to 25. At the other end, a notch up from 190 stops at 200,
    // and a further notch changes nothing.
    grid.SetScale(10);
    EXPECT_EQ(grid.Scale(), 25);
    grid.SetScale(100);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(grid.Scale(), 125);
    grid.SetScale(100);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(grid.Scale(), 85);
    grid.SetScale(190);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(grid.Scale(), 200);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(grid.Scale(), 200);
    grid.SetScale(200);
    // Line sizes in the view are scaled: a column of 60 is 120 pixels wide at 200 percent.
    EXPECT_EQ(client()->Lines(TXLAxis::sCols).GetValue(0), 120);
}

TEST_F(GridMouse, OneNotchScrollsFiveRowsAndAZeroRowHeightDoesNotDivideByZero)
{
    sheet.SetRowCount(100);
    // One notch towards the user scrolls down five rows, 75 pixels, and the row titles must move
    // along with the client.
    wheel(-120);
    EXPECT_EQ(client()->Origin().y(), 5 * 15);
    EXPECT_EQ(grid.View(TXLSector::sRows)->Origin().y(), 5 * 15);
    wheel(120);
    EXPECT_EQ(client()->Origin().y(), 0);
    // A step counted in rows has no size to go by when rows are 0 high; the test passes if the
    // call returns.
    sheet.SetRowDefHeight(0);
    wheel(-120);
    SUCCEED();
}

TEST_F(GridMouse, LargeExtentsKeepTheBarRangeAndMapTheThumbBack)
{
    // Gives 6667 rows of 15, an extent of 100005 pixels. The bar's range is held to 32000, so one
    // bar unit stands for several pixels: 100005 / 32000 is a little over 3 and is rounded up to
    // 4.
    sheet.SetRowCount(100000 / 15 + 1);
    QScrollBar *bar = grid.ScrollBar(TXLAxis::sRows);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_GE(client()->Extent().height(), 100000);
    EXPECT_LE(bar->maximum() + bar->pageStep(), 32000);
    const int factor = client()->ScrollFactor(TXLAxis::sRows);
    EXPECT_EQ(factor, 4);
    // Moves the thumb as a drag would. Position 10000 stands for about 40000 pixels, and the
    // origin may differ from it by no more than one bar unit.
    bar->setSliderPosition(10000);
    bar->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_LE(std::abs(client()->Origin().y() - 10000 * factor), factor);
    // The end of the bar has to show the exact end of the sheet, even where that origin is not a
    // multiple of the factor.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(client()->Origin().y(), client()->Extent().height() - client()->height());
}

TEST(GridLinks, RelinkingUnlinksTheFormerPartnerAndLinkedGridsScrollTogether)
{
    TXLSheet sa, sb, sc;
    // Two hundred rows make each sheet 3000 pixels high, so that no scroll below is cut short by
    // the end of a sheet.
    for (TXLSheet *s : {&sa, &sb, &sc})
        s->SetRowCount(200);
    TXLGrid a, b, c;
    for (auto [g, s] : {std::pair{&a, &sa}, {&b, &sb}, {&c, &sc}}) {
        g->resize(300, 150);
        g->SetSheet(s);
        g->show();
    }
    // A link is mutual: setting it on one grid sets it on the other, and linking a to c must clear
    // b's side as well, or b would still name a as its partner.
    a.SetVertLink(&b);
    EXPECT_EQ(b.VertLink(), &a);
    a.SetVertLink(&c);
    EXPECT_EQ(b.VertLink(), nullptr);
    EXPECT_EQ(c.VertLink(), &a);
    a.ClientView()->ScrollTo(0, 150);
    EXPECT_EQ(c.ClientView()->Origin().y(), 150);
    EXPECT_EQ(b.ClientView()->Origin().y(), 0);
    c.SetScale(200); // sheet units, not pixels, are shared
    // Thirty pixels at scale 100 are two rows; at 200 the same two rows take 60 pixels in the
    // linked grid.
    a.ClientView()->ScrollTo(0, 30);
    EXPECT_EQ(c.ClientView()->Origin().y(), 60);
}

TEST(GridHost, EditedCellFreedByTheSheetEndsEditing)
{
    TXLSheet sheet;
    TXLGrid grid;
    grid.resize(300, 150);
    grid.SetSheet(&sheet);
    grid.show();
    grid.SetEditMode(2);
    ASSERT_EQ(grid.EditMode(), 2);
    // The editor works on a cell the sheet is about to delete, so the grid has to end the edit as
    // the cell goes and must not write to it afterwards.
    sheet.SetColCount(0); // frees every client cell, the edited one too
    EXPECT_EQ(grid.EditMode(), 0);
    grid.SetSheet(nullptr);
    EXPECT_EQ(grid.Selection(), nullptr);
}

} // namespace
