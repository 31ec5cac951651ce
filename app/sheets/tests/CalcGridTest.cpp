// The formula grid offscreen, driven by mouse and keys on its viewport and editor and read back from
// its painted picture: titles, the editor's walk, title selection, spilling texts, the selection
// frame and the comma-text export against a golden file. The last picture is saved beside the
// results as "calcgrid.png".

#include "app/sheets/CalcGrid.h"

#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sheets::TCalcGrid;

class CalcGrid : public testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(640, 360);
        grid.SetColCount(15);
        grid.SetRowCount(20);
        grid.OnEnterCell = [this](TCalcGrid *, int Col, int Row, bool Editor) {
            events << QStringLiteral("enter %1,%2%3").arg(Col).arg(Row).arg(Editor ? QStringLiteral(" editing") : QString());
        };
        grid.OnExitCell = [this](TCalcGrid *, int Col, int Row, bool Editor) {
            events << QStringLiteral("exit %1,%2%3").arg(Col).arg(Row).arg(Editor ? QStringLiteral(" editing") : QString());
        };
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.setFocus();
    }
    void TearDown() override
    {
        picture().save(QDir::current().filePath(QStringLiteral("calcgrid.png")));
    }
    QImage picture() { return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QPoint centre(int Col, int Row) const { return grid.CellRect(Col, Row).center(); }
    void click(int Col, int Row, Qt::KeyboardModifiers Modifiers = {})
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Modifiers, centre(Col, Row));
    }
    // Keys as a person types them: each to the widget that has the focus then.
    static void typeText(const QString &Text)
    {
        for (QChar c : Text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static bool dark(QRgb Pixel) { return qGray(Pixel) < 100; }
    // Whether any pixel of the rectangle is dark (text or frame).
    static bool anyDark(const QImage &Image, const QRect &Rect)
    {
        for (int y = Rect.top(); y <= Rect.bottom(); ++y)
            for (int x = Rect.left(); x <= Rect.right(); ++x)
                if (dark(Image.pixel(x, y)))
                    return true;
        return false;
    }

    TCalcGrid grid;
    QStringList events;
};

TEST_F(CalcGrid, TitlesCarryColumnLettersAndRowNumbers)
{
    grid.SetColCount(31);
    EXPECT_EQ(grid.Cells(30, 0), QStringLiteral("AD"));
    EXPECT_EQ(grid.Cells(27, 0), QStringLiteral("AA"));
    EXPECT_EQ(grid.Cells(0, 19), QStringLiteral("19"));
    grid.SetRowCount(5);
    EXPECT_EQ(grid.Cells(0, 4), QStringLiteral("4"));
    EXPECT_EQ(grid.ColWidth(0), TCalcGrid::TitleColWidth);
    EXPECT_EQ(grid.RowHeight(3), TCalcGrid::DefaultRowHeight);
    // The letters are on the screen: the title over column 1 shows dark text.
    EXPECT_TRUE(anyDark(picture(), grid.CellRect(1, 0)));
}

TEST_F(CalcGrid, TypingOpensTheEditorAndEnterGoesOnEditingOneRowLower)
{
    click(3, 4);
    events.clear();
    typeText(QStringLiteral("42"));
    ASSERT_TRUE(grid.Editing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("42"));
    EXPECT_EQ(events, (QStringList{"exit 3,4", "enter 3,4 editing"}));
    // A capital letter, Shift held: the typed text stays and no cell event comes.
    QTest::keyClick(grid.Editor(), 'C', Qt::ShiftModifier);
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("42C"));
    EXPECT_EQ(events.size(), 2);
    QTest::keyClick(grid.Editor(), Qt::Key_Backspace);
    events.clear();
    QTest::keyClick(grid.Editor(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(3, 4), QStringLiteral("42"));
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 3);
    ASSERT_TRUE(grid.Editing());
    EXPECT_EQ(grid.Editor()->geometry(), grid.CellRect(3, 5));
    EXPECT_EQ(events, (QStringList{"exit 3,4 editing", "enter 3,5 editing"}));

    // In the last column Enter stays in the cell.
    grid.SetColCount(6);
    click(5, 2);
    typeText(QStringLiteral("x"));
    QTest::keyClick(grid.Editor(), Qt::Key_Return);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Cells(5, 2), QStringLiteral("x"));
}

TEST_F(CalcGrid, TheEditorKeysStopAtTheEdgesAndHandOnInside)
{
    click(2, 1);
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.Editing());
    QTest::keyClicks(grid.Editor(), QStringLiteral("hello"));
    grid.Editor()->setCursorPosition(2);
    QTest::keyClick(grid.Editor(), Qt::Key_Up);
    EXPECT_TRUE(grid.Editing());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Editor()->cursorPosition(), 2);
    // Left in the middle of the text moves the caret; at its start it moves to the cell before.
    QTest::keyClick(grid.Editor(), Qt::Key_Left);
    EXPECT_EQ(grid.Editor()->cursorPosition(), 1);
    EXPECT_EQ(grid.Col(), 2);
    grid.Editor()->setCursorPosition(0);
    QTest::keyClick(grid.Editor(), Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("hello"));
    // Escape leaves the grid's text as it was.
    click(2, 1);
    typeText(QStringLiteral("z"));
    QTest::keyClick(grid.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("hello"));
}

TEST_F(CalcGrid, TitleClicksSelectWholeRowsAndColumnsAndShiftGrowsThem)
{
    click(0, 3);
    EXPECT_TRUE(grid.WholeRows());
    click(0, 6, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), QRect(QPoint(1, 3), QPoint(14, 6)));
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.Col(), 14);
    // On the screen: the row titles 3 to 6 are mid grey, 2 and 7 are not; the cells are highlighted.
    const QImage image = picture();
    for (int row = 2; row <= 7; ++row) {
        const QRect title = grid.CellRect(0, row);
        EXPECT_EQ(image.pixelColor(title.left() + 3, title.top() + 3) == QColor(128, 128, 128), row >= 3 && row <= 6) << row;
    }
    const QRect cell = grid.CellRect(4, 4);
    EXPECT_EQ(image.pixelColor(cell.right() - 2, cell.bottom() - 2), grid.palette().color(QPalette::Highlight));

    click(5, 0);
    EXPECT_TRUE(grid.WholeCols());
    EXPECT_FALSE(grid.WholeRows());
    click(3, 0, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), QRect(QPoint(3, 1), QPoint(5, 19)));
    // A right click keeps the mode, a left click in a cell ends it.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, centre(2, 2));
    EXPECT_TRUE(grid.WholeCols());
    click(2, 2);
    EXPECT_FALSE(grid.WholeCols());
    EXPECT_EQ(grid.Selection(), QRect(2, 2, 1, 1));
}

TEST_F(CalcGrid, DraggingATitleLineSizesTheColumnOrRowAndSelectsNothing)
{
    click(2, 2);
    const QRect b = grid.CellRect(2, 0);
    const QPoint line(b.right() + 1, b.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, line);
    QTest::mouseMove(grid.viewport(), line + QPoint(30, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, line + QPoint(30, 0));
    EXPECT_EQ(grid.ColWidth(2), TCalcGrid::DefaultColWidth + 30);
    EXPECT_FALSE(grid.WholeCols());
    EXPECT_EQ(grid.Selection(), QRect(2, 2, 1, 1));
    const QRect four = grid.CellRect(0, 4);
    const QPoint under(four.center().x(), four.bottom() + 1);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, under);
    QTest::mouseMove(grid.viewport(), under + QPoint(0, 10));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, under + QPoint(0, 10));
    EXPECT_EQ(grid.RowHeight(4), TCalcGrid::DefaultRowHeight + 10);
    EXPECT_EQ(grid.CellRect(2, 5).top(), grid.CellRect(2, 4).bottom() + 2);
}

TEST_F(CalcGrid, ShiftClickAndDragSpanTheSelectionAndTheFrameIsTwoPixels)
{
    click(2, 2);
    click(4, 5, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), QRect(QPoint(2, 2), QPoint(4, 5)));
    EXPECT_EQ(grid.Col(), 2); // the current cell stays
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, centre(6, 3));
    QTest::mouseMove(grid.viewport(), centre(8, 7));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centre(8, 7));
    EXPECT_EQ(grid.Selection(), QRect(QPoint(6, 3), QPoint(8, 7)));

    const QImage image = picture();
    const QRect first = grid.CellRect(6, 3), last = grid.CellRect(8, 7);
    const int midY = (first.top() + last.bottom()) / 2, midX = (first.left() + last.right()) / 2;
    // Left, right, top and bottom edges: two black pixels outside the cells, none inside.
    for (const auto &[x, y] : {std::pair{first.left() - 1, midY}, {first.left() - 2, midY}, {last.right() + 1, midY},
                               {last.right() + 2, midY}, {midX, first.top() - 1}, {midX, first.top() - 2},
                               {midX, last.bottom() + 1}, {midX, last.bottom() + 2}})
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    for (const auto &[x, y] : {std::pair{first.left() - 3, midY}, {last.right() + 3, midY}, {midX, first.top() - 3}})
        EXPECT_NE(image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    EXPECT_NE(image.pixelColor(first.left() + 1, midY), QColor(Qt::black));
}

TEST_F(CalcGrid, TheCurrentCellOfALargerSelectionShowsItsTextOnItsOwnColour)
{
    grid.SetCells(2, 2, QStringLiteral("WWW"));
    grid.SetCells(3, 2, QStringLiteral("WWW"));
    click(2, 2);
    click(3, 3, Qt::ShiftModifier);
    ASSERT_TRUE(grid.hasFocus());
    const QImage image = picture();
    // The current cell keeps the grid's colour and dark text; its selected neighbour is highlighted
    // with white text.
    const QRect current = grid.CellRect(2, 2).adjusted(1, 2, -1, -2), neighbour = grid.CellRect(3, 2).adjusted(1, 2, -1, -2);
    EXPECT_EQ(image.pixelColor(current.right(), current.bottom()), grid.palette().color(QPalette::Base));
    EXPECT_TRUE(anyDark(image, current));
    EXPECT_EQ(image.pixelColor(neighbour.right(), neighbour.bottom()), grid.palette().color(QPalette::Highlight));
    bool white = false;
    for (int x = neighbour.left(); x <= neighbour.right(); ++x)
        for (int y = neighbour.top(); y <= neighbour.bottom(); ++y)
            white = white || image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(white);
}

TEST_F(CalcGrid, ALeftTextSpillsOverEmptyCellsAndStopsAtTheFirstFilledOne)
{
    click(1, 12);
    grid.SetCells(2, 3, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    grid.SetCells(5, 3, QStringLiteral("I"));
    grid.SetCells(2, 6, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    grid.SetCells(3, 6, QStringLiteral("I"));
    const QImage image = picture();
    const auto inner = [&](int Col, int Row) { return grid.CellRect(Col, Row).adjusted(1, 2, -1, -2); };
    EXPECT_TRUE(anyDark(image, inner(3, 3)));
    EXPECT_TRUE(anyDark(image, inner(4, 3)));
    // The filled cell shows its own short text only: its right half stays light.
    QRect right = inner(5, 3);
    right.setLeft(right.center().x());
    EXPECT_FALSE(anyDark(image, right));
    EXPECT_FALSE(anyDark(image, inner(6, 3)));
    // A filled neighbour at once: the long text stays in its own cell.
    right = inner(3, 6);
    right.setLeft(right.center().x());
    EXPECT_FALSE(anyDark(image, right));
    EXPECT_FALSE(anyDark(image, inner(4, 6)));
}

TEST_F(CalcGrid, ARightTextSpillsToTheLeftAndACentredOneToBothSides)
{
    click(1, 12);
    grid.OnDrawFont = [](QFont &, int Col, int, int &Alignment) {
        Alignment = Col == 5 ? TCalcGrid::caRight : Col == 9 ? TCalcGrid::caCenter : TCalcGrid::caLeft;
    };
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    grid.SetCells(5, 3, wide);
    grid.SetCells(3, 3, QStringLiteral("I"));
    grid.SetCells(9, 3, wide);
    const QImage image = picture();
    const auto inner = [&](int Col) { return grid.CellRect(Col, 3).adjusted(1, 2, -1, -2); };
    EXPECT_TRUE(anyDark(image, inner(4)));  // right text over the empty cell on its left
    EXPECT_FALSE(anyDark(image, inner(6))); // and nothing on its right
    QRect filled = inner(3);
    filled.setLeft(filled.center().x());
    EXPECT_FALSE(anyDark(image, filled)); // stopped at the filled cell
    EXPECT_TRUE(anyDark(image, inner(8)));
    EXPECT_TRUE(anyDark(image, inner(10)));
}

TEST_F(CalcGrid, APasteOpensTheEditorAndPutsTheClipboardIntoTheCell)
{
    click(2, 2);
    ClipboardPort().SetText(QStringLiteral("= [1]"));
    events.clear();
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(grid.Editing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("= [1]"));
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("= [1]"));
    // Ctrl alone raises the cell events too; the paste enters the cell with the editor open.
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"exit 2,2", "enter 2,2 editing"}));
}

TEST_F(CalcGrid, TheCsvHoldsWhatTheGridShowsWithoutTheTitleColumn)
{
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetCells(1, 1, QStringLiteral("a b"));
    grid.SetCells(2, 1, QStringLiteral("2.5"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.csv"));
    ASSERT_TRUE(grid.SaveToCsv(path));
    QFile written(path), golden(QStringLiteral(KALVORA_SHEETS_TEST_DATA "/grid-two-rows.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());

    // A folder that is not there: false with the reason, and nothing written.
    QString error;
    EXPECT_FALSE(grid.SaveToCsv(dir.filePath(QStringLiteral("missing/sheet.csv")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace kv::test
