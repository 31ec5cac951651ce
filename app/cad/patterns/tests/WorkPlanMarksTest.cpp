// The work-type check grid of the work-plan options, pressed on its titles.

#include "app/cad/patterns/FraWorkPlanMarks.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLView.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// A press at (X, Y) in grid pixels (the title corner at the origin), on the view under it.
void pressGrid(TFrameWorkPlanMark &Frame, Qt::MouseButton Button, int X, int Y)
{
    TXLGrid *grid = Frame.GridWorkTypes;
    const QPoint inGrid = grid->View(TXLSector::sTitle)->mapTo(grid, QPoint(X, Y));
    for (TXLSector sector : {TXLSector::sTitle, TXLSector::sCols, TXLSector::sRows}) {
        TXLView *view = grid->View(sector);
        const QPoint local = view->mapFrom(grid, inGrid);
        if (view->rect().contains(local)) {
            QTest::mousePress(view, Button, {}, local);
            QTest::mouseRelease(view, Button, {}, local);
            return;
        }
    }
    FAIL() << "no title view at " << X << "," << Y;
}

TEST(WorkPlanMarks, TitlePressesSetRowsColumnsAndAllOfTheValidCellsOnly)
{
    TFrameWorkPlanMark frame;
    frame.SetUpCells();
    frame.resize(500, 260);
    frame.show();
    // "Machine" (work type 6): floor, outdoor and supplementary time only.
    pressGrid(frame, Qt::LeftButton, 50, 16 + 5 * 15 + 7);
    for (int c = 0; c < TFrameWorkPlanMark::Columns; ++c) {
        const TObjectType type = TFrameWorkPlanMark::ObjectOf(c);
        const bool expected = type == TObjectType::otFloor || type == TObjectType::otOutdoor || type == TObjectType::otSuppTime;
        EXPECT_EQ(frame.Cell(type, TWorkType::wtMachine), expected) << c;
    }
    EXPECT_FALSE(frame.Cell(TObjectType::otFloor, TWorkType::wtCleaning));
    // The corner sets every valid pair, a right press on "Win." clears the six window cells.
    pressGrid(frame, Qt::LeftButton, 50, 8);
    UObjectWorkType::TObjectWorkType all;
    frame.SaveTo(all);
    EXPECT_EQ(all.HowMany(), 2);
    pressGrid(frame, Qt::RightButton, 103 + 4 * 43 + 20, 8);
    int window = 0;
    for (int w = 1; w <= 11; ++w)
        window += frame.Cell(TObjectType::otWindow, TWorkType(w));
    EXPECT_EQ(window, 0);
    EXPECT_TRUE(frame.Cell(TObjectType::otWall, TWorkType::wtWindowCleaning));
    // Below the last row no row is meant.
    UObjectWorkType::TObjectWorkType before;
    frame.SaveTo(before);
    pressGrid(frame, Qt::RightButton, 50, 16 + 11 * 15 + 3);
    UObjectWorkType::TObjectWorkType after;
    frame.SaveTo(after);
    EXPECT_EQ(before.GetValues(), after.GetValues());

    UObjectWorkType::TObjectWorkType one;
    one.SetValue(TObjectType::otWall, TWorkType::wtTechnical, true);
    frame.LoadFrom(one);
    UObjectWorkType::TObjectWorkType back;
    frame.SaveTo(back);
    EXPECT_EQ(back.GetValues(), one.GetValues());
}

} // namespace
} // namespace kv::test
