// The date page over the stored schemes of the quality-window fixture: the months of a scheme's
// period, the light red band of its excluded week days, the marks of a plan's inspections, the
// add and remove answers, the label bar, zoom and docking back home.

#include "quality/windows/FrameDate.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::test {
namespace {

// Shows schemes and plans on a date page that sits in a home window, then reads the grid's texts
// and pixels and asks the page what may be added or removed. Both schemes get the same period, 15
// March to 10 June 2025, which spans four month columns. The answers depend on the object shown,
// the selected cell, the keyboard focus and the state of the inspections, so a test shows an
// object first, clicks a day next and asks last. Cells travel as a QPoint with the column in x and
// the row in y.
class DatePage : public TQualityWindowFixture {
protected:
    DatePage()
    {
        for (TSamplingScheme *scheme : {s1, s2}) {
            scheme->SetInspectStart(EncodeDate(2025, 3, 15));
            scheme->SetInspectStop(EncodeDate(2025, 6, 10));
        }
        home.resize(560, 640);
        auto *layout = new QVBoxLayout(&home);
        page = new quality::TFraDate(&home);
        layout->addWidget(page);
        // This is the widget the page returns to when it is closed while floating.
        page->HomePanel = &home;
        // Colours are stored with blue in the high byte: 0xC00000 is a medium blue and 0x00C000 a
        // medium green.
        page->OnGetPlanColor = [this](TSamplingPlan *Plan, TColor &Colour) { Colour = Plan == p1b ? 0x00C000 : 0xC00000; };
        home.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&home));
    }
    quality::TDateGrid &grid() const { return *page->DateGrid; }
    QRect cellRect(int Col, int Row) const
    {
        // Stays in viewport coordinates, which suits both users: picture() grabs the viewport, and
        // clicks are sent to it.
        return grid().visualRect(grid().model()->index(Row, Col));
    }
    // The grid's viewport as drawn.
    QImage picture() const { return grid().viewport()->grab().toImage(); }
    bool carries(const QImage &Image, const QRect &Rect, const QColor &Colour) const
    {
        // right() and bottom() of a QRect name its last pixels, so both loops include them. The
        // search ends at the first exact match.
        for (int y = Rect.top(); y <= Rect.bottom(); ++y)
            for (int x = Rect.left(); x <= Rect.right(); ++x)
                if (Image.pixelColor(x, y) == Colour)
                    return true;
        return false;
    }
    QPoint cellOf(TDateTime Date) const
    {
        int col = 0, row = 0;
        grid().FindDateCell(Date, col, row);
        return {col, row};
    }
    void clickCell(QPoint Cell)
    {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cellRect(Cell.x(), Cell.y()).center());
    }

    QWidget home;
    quality::TFraDate *page = nullptr;
};

TEST_F(DatePage, ASchemeShowsTheMonthsOfItsPeriodWithItsExcludedDaysBandedRed)
{
    // 192 is 64 + 128, the bits of Saturday and Sunday, and here the set names the days to leave
    // out.
    s2->SetInspectDays(192);
    page->ShowScheme(s2);
    ASSERT_EQ(grid().GetMonthCount(), 4);
    EXPECT_EQ(grid().CellText(1, 0), QStringLiteral("Mar 2025"));
    EXPECT_EQ(grid().CellText(4, 0), QStringLiteral("Jun 2025"));
    const QImage image = picture();
    const QColor band(255, 96, 96);
    int saturdays = 0, sundays = 0;
    for (int r = 1; r < grid().rowCount(); ++r) {
        const QString day = grid().CellText(0, r);
        for (int c = 1; c <= 4; ++c) {
            const bool excluded = day == QLatin1String("Sa") || day == QLatin1String("Su");
            // Checks both directions: weekend cells must contain the band colour, and cells of
            // other days must not.
            EXPECT_EQ(carries(image, cellRect(c, r), band), excluded) << day.toStdString() << " col " << c;
            saturdays += excluded && day == QLatin1String("Sa");
            sundays += excluded && day == QLatin1String("Su");
        }
    }
    // Guards the loop above, which would also pass if no weekend row had been found.
    EXPECT_GT(saturdays, 0);
    EXPECT_GT(sundays, 0);

    s2->SetInspectDays(0);
    grid().viewport()->update();
    const QImage plain = picture();
    for (int r = 1; r < grid().rowCount(); ++r)
        EXPECT_FALSE(carries(plain, cellRect(1, r), band));
}

TEST_F(DatePage, APlanMarksItsInspectionsAndAnswersForTheFirstOfADay)
{
    const TDateTime day = EncodeDate(2025, 4, 8);
    // The fractions put the two inspections at 09:00 and 15:00 of one day, so they share a cell.
    TInspection *first = inspection(p1a, "A1", "Morning", day + 0.375);
    TInspection *second = inspection(p1a, "A2", "Afternoon", day + 0.625);
    inspection(p1a, "A3", "Later", EncodeDate(2025, 5, 20) + 0.5);
    page->ShowPlan(p1a);
    EXPECT_EQ(page->ShownObject(), p1a);
    const QPoint cell = cellOf(day);
    EXPECT_EQ(grid().CellText(cell.x(), cell.y()), QStringLiteral("8  More inspections"));
    const QRect rect = cellRect(cell.x(), cell.y());
    EXPECT_EQ(picture().pixelColor(rect.right() - 6, rect.center().y()), QColor(0, 0, 0)) << "two marks: black dot";
    const QPoint single = cellOf(EncodeDate(2025, 5, 20));
    const QRect singleRect = cellRect(single.x(), single.y());
    EXPECT_EQ(picture().pixelColor(singleRect.right() - 6, singleRect.center().y()), QColor(0, 0, 0xC0)) << "plan colour";

    clickCell(cell);
    // The click must bring the focus to the grid, since the page's answers are about the cell the
    // user is working in.
    ASSERT_TRUE(grid().hasFocus());
    EXPECT_EQ(page->paTop->text(), QStringLiteral("More inspections "));
    // Of the two inspections the cell answers with the start of the first, 8 April at 09:00.
    EXPECT_DOUBLE_EQ(grid().SelectedDate(), first->GetStartDate());
    EXPECT_TRUE(page->CanRemoveInspection());
    // The first inspection of the day decides, though the second could go.
    first->SetSampleState(TInspectionState::sSendToDevice);
    EXPECT_FALSE(page->CanRemoveInspection());
    EXPECT_EQ(second->GetSampleState(), TInspectionState::sNotStarted);
    // Put back to not started, so that the refusal below comes from the scheme being shown and not
    // from the state.
    first->SetSampleState(TInspectionState::sNotStarted);
    page->ShowScheme(s1);
    clickCell(cellOf(day));
    EXPECT_FALSE(page->CanRemoveInspection()) << "never with a scheme shown";

    // An unmarked day shows nothing on the bar.
    page->ShowPlan(p1a);
    clickCell(cellOf(EncodeDate(2025, 4, 9)));
    EXPECT_EQ(page->paTop->text(), QString());
    EXPECT_FALSE(page->CanRemoveInspection());
}

TEST_F(DatePage, AnInspectionMayBeAddedOnAnUnmarkedDayWhileThePlanHasRoom)
{
    inspection(p1a, "A1", "One", EncodeDate(2025, 4, 8));
    inspection(p1a, "A2", "Two", EncodeDate(2025, 4, 15));
    page->ShowPlan(p1a);
    const QPoint free = cellOf(EncodeDate(2025, 4, 10));
    clickCell(free);
    // The plan already holds two inspections, so a count of 2 leaves no room and 3 leaves one
    // place. The count is changed while the plan is shown and is taken into account at the next
    // question.
    s1->SetInspectCount(2);
    EXPECT_FALSE(page->CanAddInspection()) << "the scheme's count is reached";
    EXPECT_FALSE(page->PlanHasRoom(p1a));
    s1->SetInspectCount(3);
    EXPECT_TRUE(page->CanAddInspection());
    clickCell(cellOf(EncodeDate(2025, 4, 8)));
    EXPECT_FALSE(page->CanAddInspection()) << "the day is marked";
    // Returns to the free day first; the lost focus is then the one thing that differs from the
    // accepted case.
    clickCell(free);
    page->btnZoomIn->setFocus();
    EXPECT_FALSE(page->CanAddInspection()) << "the grid has no focus";

    // A scheme has room while any of its plans has.
    EXPECT_TRUE(quality::TFraDate::SchemeHasRoom(s1));
    // A count of 0 leaves no room in the scheme; it does not mean unlimited.
    s1->SetInspectCount(0);
    EXPECT_FALSE(quality::TFraDate::SchemeHasRoom(s1));
}

TEST_F(DatePage, ZoomSwapsTheSizesAndClosingTheFloatingPageDocksItHome)
{
    page->ShowScheme(s2);
    QTest::mouseClick(page->btnZoomIn, Qt::LeftButton);
    // Zooming switches between two fixed sizes, 90 and 120 for the month columns and 21 and 30 for
    // the label column. The button of the size in use is disabled.
    EXPECT_EQ(grid().horizontalHeader()->defaultSectionSize(), 120);
    EXPECT_EQ(grid().columnWidth(0), 30);
    EXPECT_FALSE(page->btnZoomIn->isEnabled());
    EXPECT_TRUE(page->btnZoomOut->isEnabled());
    QTest::mouseClick(page->btnZoomOut, Qt::LeftButton);
    EXPECT_EQ(grid().horizontalHeader()->defaultSectionSize(), 90);
    EXPECT_EQ(grid().columnWidth(0), 21);
    EXPECT_TRUE(page->btnZoomIn->isEnabled());

    page->setFloating(true);
    ASSERT_TRUE(page->isFloating());
    // Closing a floating page does not hide it: it docks again and stays visible.
    page->close();
    EXPECT_FALSE(page->isFloating());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->parentWidget(), &home);
    // indexOf gives -1 for a widget outside the layout, so this shows the page is back in the
    // layout and not merely a child of the window.
    EXPECT_GE(home.layout()->indexOf(page), 0);
}

} // namespace
} // namespace kv::test
