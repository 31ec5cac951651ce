// The date grid offscreen: its layout of months and week days, marking and unmarking, and the
// weekend boxes as they come out on a rendered picture.

#include "quality/windows/DateGrid.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::quality {
namespace {

using dategrid::TCell;

// Drives a 600 by 700 grid that starts with four months in view and reads the result back in two
// ways: as cell texts and marks, and as pixels of a picture rendered from the widget. Column 0
// holds the week-day labels and row 0 the month headings, so days begin at cell (1, 1).
// FindDateCell turns a date into a column and row, and cellRect turns those into picture
// coordinates. A position holds just for the view it was found in: changing the months can shift
// the rows, after which the date has to be looked up again.
class DateGridTest : public testing::Test {
protected:
    DateGridTest()
    {
        grid.resize(600, 700);
        grid.SetMonthCount(4);
    }
    // The grid as it is drawn.
    QImage picture()
    {
        // A new QImage holds undefined pixels, so it is filled before the widget draws itself into
        // it.
        QImage image(grid.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        grid.render(&image);
        return image;
    }
    QRect cellRect(int Col, int Row) const
    {
        // visualRect answers in viewport coordinates, while picture() draws the whole widget;
        // adding the viewport's position makes the two agree. The model takes the row first, the
        // reverse of this helper's parameters.
        return grid.visualRect(grid.model()->index(Row, Col)).translated(grid.viewport()->pos());
    }
    QStringList headers() const
    {
        QStringList texts;
        // Starts at 1 because column 0 carries the week-day labels and no month.
        for (int c = 1; c < grid.columnCount(); ++c)
            texts << grid.CellText(c, 0);
        return texts;
    }
    int rowOf(TDateTime Date)
    {
        int col = 0, row = 0;
        grid.FindDateCell(Date, col, row);
        return row;
    }

    TDateGrid grid;
};

TEST_F(DateGridTest, MonthsRunAcrossTheYearEndAndDaysSitOnTheirWeekDayRows)
{
    grid.SetYear(2024);
    grid.SetStartMonth(11);
    EXPECT_EQ(headers(), (QStringList{"Nov 2024", "Des 2024", "Jan 2025", "Feb 2025"}));
    // Every day sits in its month's column on the row labelled with its week day.
    for (TDateTime d = EncodeDate(2024, 11, 1); d <= EncodeDate(2025, 2, 28); d += 1) {
        int col = 0, row = 0;
        grid.FindDateCell(d, col, row);
        // Row 0 is the heading row, so a day has to land below it. The assertion ends the test
        // before a wrong position is used to read cells.
        ASSERT_GT(row, 0) << DateToStr(d).toStdString();
        // Counts months from November 2024 as column 1: November gives 0 + 11 - 10 = 1, February
        // 2025 gives 12 + 2 - 10 = 4.
        EXPECT_EQ(col, (YearOf(d) - 2024) * 12 + MonthOf(d) - 10);
        // DayOfTheWeek runs from Monday 1 to Sunday 7, while DayName is asked with Sunday as 0;
        // the remainder maps 7 to 0 and leaves the other days alone.
        EXPECT_EQ(grid.CellText(0, row), grid.DayNames().DayName(DayOfTheWeek(d) % 7)) << DateToStr(d).toStdString();
        EXPECT_EQ(grid.CellText(col, row), QString::number(DayOf(d)));
    }
    EXPECT_EQ(grid.GetMonthCount(), 4) << "no date outside the view was asked for";
}

TEST_F(DateGridTest, EmptyRowsAreTrimmedAtBothEnds)
{
    // January 2025 starts on a Wednesday, February and March 2025 on a Saturday.
    grid.SetMonthCount(3);
    // With these three months the rows run from Wednesday, 1 January, in row 1. 1 March is a
    // Saturday in row 4, which puts 31 March in row 34, three rows below the last day of January
    // and of February.
    grid.SetYear(2025);
    grid.SetStartMonth(1);
    EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("We"));
    EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("1"));
    // The last row is the last week day any month reaches: 31 March 2025, a Monday.
    const int last = grid.rowCount() - 1;
    EXPECT_EQ(grid.CellText(3, last), QStringLiteral("31"));
    EXPECT_EQ(grid.CellText(0, last), QStringLiteral("Mo"));
}

TEST_F(DateGridTest, EndDateCountsTheMonthsBothIncluded)
{
    // Both end months count, so November 2024 to February 2025 gives 12 + 2 - 11 + 1 = 4. An end
    // on or before the start gives 0, even within the same month. One grid runs through the cases
    // in turn, so a count of 0 must not hinder the next case.
    struct {
        TDateTime Start, End;
        int Months;
    } const cases[] = {
        {EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 20), 1},
        {EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 15), 0},
        {EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 1), 0},
        {EncodeDate(2024, 3, 15), EncodeDate(2024, 6, 10), 4},
        {EncodeDate(2024, 11, 15), EncodeDate(2025, 2, 1), 4},
    };
    for (const auto &c : cases) {
        grid.SetStartDate(c.Start);
        grid.SetEndDate(c.End);
        EXPECT_EQ(grid.GetMonthCount(), c.Months) << DateToStr(c.Start).toStdString() << " " << DateToStr(c.End).toStdString();
        EXPECT_EQ(grid.GetStartMonth(), MonthOf(c.Start));
        EXPECT_EQ(grid.GetYear(), YearOf(c.Start));
    }
}

TEST_F(DateGridTest, MarkingTwiceShowsMoreInspectionsWithTheMultiColourDot)
{
    grid.SetYear(2024);
    grid.SetStartMonth(3);
    grid.SetSelectedColor(0x00FF00);
    // The fraction is the time of day, here noon. It is kept in the mark and compared again
    // further down.
    const TDateTime day = EncodeDate(2024, 3, 12) + 0.5;
    grid.MarkDate(day);
    int col = 0, row = 0;
    grid.FindDateCell(day, col, row);
    EXPECT_EQ(grid.CellText(col, row), QStringLiteral("12  Inspection"));
    TCell *mark = grid.Marks().FindCell(col, row);
    ASSERT_NE(mark, nullptr);
    // A cell with a single mark answers with that mark's own colour; the multi colour passed in
    // counts once there are more.
    EXPECT_EQ(mark->DotColor(grid.GetMultiColor()), 0x00FF00);
    const QRect cell = cellRect(col, row);
    // The point lies 6 pixels inside the cell's right edge at mid height, which is within the dot.
    const QPoint dot(cell.right() - 13 + 7, cell.center().y());
    EXPECT_EQ(picture().pixelColor(dot), QColor(0, 255, 0));

    grid.SetSelectedColor(0x0000FF);
    // The second mark is at 18:00 on the same day and in another colour. It joins the existing
    // cell, so the count stays at 1, and the dot turns black instead of taking either mark's
    // colour.
    grid.MarkDate(EncodeDate(2024, 3, 12) + 0.75);
    EXPECT_EQ(grid.CellText(col, row), QStringLiteral("12  More inspections"));
    EXPECT_EQ(grid.Marks().Count(), 1);
    EXPECT_EQ(grid.Marks().FindCell(col, row)->DotColor(grid.GetMultiColor()), clBlack);
    EXPECT_EQ(picture().pixelColor(dot), QColor(0, 0, 0));
    // The day keeps the date and time of its first mark.
    grid.setCurrentCell(row, col);
    EXPECT_DOUBLE_EQ(grid.SelectedDate(), day);

    // One call clears the day although it was marked twice: the text falls back to the bare day
    // number and the cell has no mark left.
    grid.UnmarkCurrent();
    EXPECT_EQ(grid.CellText(col, row), QStringLiteral("12"));
    EXPECT_EQ(grid.MarkedCellAtCurrent(), nullptr);
    EXPECT_NE(picture().pixelColor(dot), QColor(0, 0, 0));
}

TEST_F(DateGridTest, MarksOutsideTheViewMoveItAndKeepEveryMarkOnItsDay)
{
    grid.SetMonthCount(1);
    grid.SetYear(2025);
    grid.SetStartMonth(1); // January 2025 starts on a Wednesday: Monday and Tuesday rows trimmed
    const TDateTime jan = EncodeDate(2025, 1, 8);
    grid.MarkDate(jan);
    // September 2025 starts on a Monday: the rows come back and the January mark moves with them.
    const TDateTime sep = EncodeDate(2025, 9, 1);
    // The view grows from one month to nine, January to September, to reach this date. With Monday
    // and Tuesday back on top, 8 January moves from row 8 to row 10, so its mark has to be placed
    // anew.
    grid.MarkDate(sep);
    EXPECT_EQ(grid.GetMonthCount(), 9);
    EXPECT_EQ(grid.CellText(9, 0), QStringLiteral("Sep 2025"));
    for (const TDateTime d : {jan, sep}) {
        int col = 0, row = 0;
        grid.FindDateCell(d, col, row);
        ASSERT_NE(grid.Marks().FindCell(col, row), nullptr) << DateToStr(d).toStdString();
        EXPECT_EQ(grid.CellText(col, row), QString::number(DayOf(d)) + QStringLiteral("  Inspection"));
    }
    // A date before the first month moves the view back; the marks are placed again.
    grid.MarkDate(EncodeDate(2024, 12, 24));
    EXPECT_EQ(grid.GetYear(), 2024);
    EXPECT_EQ(grid.GetStartMonth(), 12);
    EXPECT_EQ(grid.Marks().Count(), 3);
    for (int i = 0; i < grid.Marks().Count(); ++i) {
        const TCell *mark = grid.Marks().Items(i);
        // CellDate is the way back from a position to a date. A mark left at its old row or column
        // would give a different day here.
        EXPECT_DOUBLE_EQ(grid.CellDate(mark->Col, mark->Row), mark->Date);
        // The text before the first space is the day number, for example "24" from "24
        // Inspection".
        EXPECT_EQ(grid.CellText(mark->Col, mark->Row).section(QLatin1Char(' '), 0, 0), QString::number(DayOf(mark->Date)));
    }
}

TEST_F(DateGridTest, RedWeekendLabelsBoxTheirRowsAndDefaultColoursBoxNone)
{
    grid.SetYear(2024);
    grid.SetStartMonth(3);
    int col = 0, saturday = 0, friday = 0;
    grid.FindDateCell(EncodeDate(2024, 3, 9), col, saturday);
    grid.FindDateCell(EncodeDate(2024, 3, 8), col, friday);
    // Both helpers render a new picture at each call, so they see the day colours as they are at
    // that moment. They sample the middle of the cell's edge, away from its corners.
    const auto bottomLine = [&](int Row) { return picture().pixelColor(cellRect(col, Row).center().x(), cellRect(col, Row).bottom()); };
    const auto topLine = [&](int Row) { return picture().pixelColor(cellRect(col, Row).center().x(), cellRect(col, Row).top()); };
    EXPECT_FALSE(grid.WeekendRow(saturday));
    EXPECT_EQ(bottomLine(saturday), QColor(192, 192, 192));
    EXPECT_EQ(bottomLine(saturday + 1), QColor(192, 192, 192));

    // Days are numbered from Monday 1 here, so 6 is Saturday and 7 is Sunday.
    grid.DayNames().SetDayColor(6, clRed);
    grid.DayNames().SetDayColor(7, clRed);
    grid.viewport()->update();
    EXPECT_TRUE(grid.WeekendRow(saturday));
    EXPECT_TRUE(grid.WeekendRow(saturday + 1));
    EXPECT_FALSE(grid.WeekendRow(friday));
    EXPECT_EQ(bottomLine(saturday), QColor(255, 0, 0));      // between Saturday and Sunday
    EXPECT_EQ(bottomLine(saturday + 1), QColor(255, 0, 0));  // below Sunday
    EXPECT_EQ(topLine(saturday + 2), QColor(255, 0, 0));     // the Monday below the box
    // Friday borders the box from above, yet the line at its own bottom edge keeps the grey of the
    // plain grid.
    EXPECT_EQ(bottomLine(friday), QColor(192, 192, 192));
    // The bit is 1 shifted by the day number: 1 << 6 = 64 for Saturday and 1 << 7 = 128 for
    // Sunday.
    EXPECT_EQ(grid.RowDayBit(saturday), 64);
    EXPECT_EQ(grid.RowDayBit(saturday + 1), 128);
}

TEST_F(DateGridTest, CtrlClicksMarkTheSelectedDaysWhenMultiSelectIsOn)
{
    grid.SetYear(2024);
    grid.SetStartMonth(3);
    grid.show();
    // The clicks below need a window that is really on screen, so the test stops here if it does
    // not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    std::vector<TDateTime> told;
    grid.OnCellSelected = [&](TCell *Cell) { told.push_back(Cell->Date); };
    int col = 0, row = 0;
    grid.FindDateCell(EncodeDate(2024, 3, 5), col, row);
    // cellRect includes the viewport's offset; it is taken off again because the click goes to the
    // viewport itself.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellRect(col, row).center() - grid.viewport()->pos());
    EXPECT_TRUE(told.empty()) << "without MultiSelect a click only selects";

    grid.SetMultiSelect(true);
    int col2 = 0, row2 = 0;
    grid.FindDateCell(EncodeDate(2024, 3, 6), col2, row2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellRect(col2, row2).center() - grid.viewport()->pos());
    EXPECT_NE(grid.Marks().FindCell(col2, row2), nullptr);
    EXPECT_EQ(grid.CellText(col2, row2), QStringLiteral("6  Inspection"));
    ASSERT_FALSE(told.empty());
    // The callback gets the marked cell, whose date is the clicked day at midnight.
    EXPECT_DOUBLE_EQ(told.back(), EncodeDate(2024, 3, 6));
}

} // namespace
} // namespace kv::quality
