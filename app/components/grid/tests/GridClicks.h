#pragma once
// A mouse click on the view of a grid that shows a sheet cell, as a person would click it (column
// 0 and row 0 are the titles of sheets with one title column and row).

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLView.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kv::test {

inline void ClickGridCell(TXLGrid &Grid, int Col, int Row, Qt::MouseButton Button)
{
    for (TXLView *view : Grid.findChildren<TXLView *>())
        for (int y = 1; y < view->height(); y += 3)
            for (int x = 1; x < view->width(); x += 7) {
                TXLPoint cell;
                if (view->CellAt(QPoint(x, y), false, cell) && cell.X == Col && cell.Y == Row) {
                    QTest::mouseClick(view, Button, {}, QPoint(x, y));
                    return;
                }
            }
    ADD_FAILURE() << "no view shows cell " << Col << "/" << Row;
}

} // namespace kv::test
