/*
 * Shows which work types apply to which object types as a grid of check boxes and copies the state
 * to and from a TObjectWorkType matrix. The sheet holds the values while the user edits: LoadFrom
 * fills it, clicks and title presses change it, and the matrix sees the result only when SaveTo
 * runs. Nearly all access goes through valid(), so pairs the domain rejects get no check cell and
 * no value. Title presses are caught by an event filter, turned into one pixel system and passed
 * to setCells, which does every bulk change.
 */
#include "app/cad/patterns/FraWorkPlanMarks.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "platform/rtl/Translate.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace kv {

namespace {

// The index is the grid column, and ColumnTitles uses the same index. Changing the order here
// without changing it there would put values under the wrong heading.
constexpr TObjectType ColumnObjects[TFrameWorkPlanMark::Columns] = {
    TObjectType::otFloor, TObjectType::otInventory, TObjectType::otWall, TObjectType::otCeiling,
    TObjectType::otWindow, TObjectType::otOutdoor, TObjectType::otSuppTime};
constexpr const char *ColumnTitles[TFrameWorkPlanMark::Columns] = {KV_TR_NOOP("Floor_x"), KV_TR_NOOP("Inv."), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                                                                   KV_TR_NOOP("Win."), KV_TR_NOOP("Outdoor_x"), KV_TR_NOOP("Supp.")};
// Entry r names work type r + 1, so "Cleaning" is work type 1. An entry left out at the end would
// become a null pointer, not a compile error.
constexpr const char *RowTitles[TFrameWorkPlanMark::Rows] = {
    KV_TR_NOOP("Cleaning"), KV_TR_NOOP("Technical"), KV_TR_NOOP("Service"), KV_TR_NOOP("Window cleaning"), KV_TR_NOOP("Outdoor work"), KV_TR_NOOP("Machine"), KV_TR_NOOP("Inspection"),
    KV_TR_NOOP("Quality inspection"), KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other work, type 2"), KV_TR_NOOP("Other work, type 3")};

// Both arguments index without a range check: callers must pass a column of 0-6 and a row of 0-10.
bool valid(int Column, int Row)
{
    return UObjectWorkType::TObjectWorkType::ValidType(ColumnObjects[Column], TFrameWorkPlanMark::WorkOf(Row));
}

} // namespace

TObjectType TFrameWorkPlanMark::ObjectOf(int Column) { return ColumnObjects[Column]; }

TFrameWorkPlanMark::TFrameWorkPlanMark(QWidget *Parent) : QWidget(Parent), SheetWorkTypes(std::make_unique<TXLSheet>())
{
    setObjectName(QStringLiteral("FrameWorkPlanMark"));
    SheetWorkTypes->SetColCount(Columns);
    SheetWorkTypes->SetRowCount(Rows);
    SheetWorkTypes->SetTitleCols(1);
    SheetWorkTypes->SetTitleRows(1);
    SheetWorkTypes->SetColDefWidth(ColWidth);
    SheetWorkTypes->SetRowDefHeight(RowHeight);
    SheetWorkTypes->SetLineSize(-1, TXLAxis::sCols, TitleColWidth);
    SheetWorkTypes->SetLineSize(-1, TXLAxis::sRows, TitleRowHeight);
    for (int c = 0; c < Columns; ++c)
        SheetWorkTypes->SetCellValue(c, -1, ResourceString(ColumnTitles[c]));
    for (int r = 0; r < Rows; ++r)
        SheetWorkTypes->SetCellValue(-1, r, ResourceString(RowTitles[r]));
    GridWorkTypes = new TXLGrid(this);
    GridWorkTypes->setObjectName(QStringLiteral("GridWorkTypes"));
    GridWorkTypes->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oHorzLines});
    GridWorkTypes->SetSheet(SheetWorkTypes.get());
    // With the present sizes this is 103 + 7 * 43 + 24 = 428 by 15 + 11 * 15 + 24 = 204 pixels.
    GridWorkTypes->setMinimumSize(TitleColWidth + Columns * ColWidth + 24, TitleRowHeight + Rows * RowHeight + 24);
    // A click in a check cell toggles it.
    SheetWorkTypes->OnCellClick = [this](TXLSheet *, TXLPoint At) {
        // Invalid pairs get no check cell from SetUpCells, so a click on one ends here.
        if (TXLCell *cell = SheetWorkTypes->FindCell(At.X, At.Y); cell && &cell->CellClass() == &TXLCBoolean::Class())
            cell->DblClick();
    };
    // The client sector gets no filter: its presses must reach the grid, which reports them
    // through OnCellClick.
    for (TXLSector sector : {TXLSector::sCols, TXLSector::sRows, TXLSector::sTitle})
        if (TXLView *view = GridWorkTypes->View(sector))
            view->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GridWorkTypes);
}

// Members are destroyed before the QWidget base deletes its children. Left to the base, the grid
// would outlive its sheet.
TFrameWorkPlanMark::~TFrameWorkPlanMark()
{
    // The grid refers to the sheet.
    delete GridWorkTypes;
}

// Cells that exist already are skipped, so a second call keeps their values.
void TFrameWorkPlanMark::SetUpCells()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (valid(c, r) && !SheetWorkTypes->FindCell(c, r))
                SheetWorkTypes->PutCell(c, r, &TXLCBoolean::Class())->SetFormat(QString());
}

bool TFrameWorkPlanMark::Cell(TObjectType ObjectType, TWorkType WorkType) const
{
    for (int c = 0; c < Columns; ++c)
        if (ColumnObjects[c] == ObjectType) {
            // Work type 1 gives row 0 and 11 gives row 10; 0 or 12 falls outside the range and
            // reads as unchecked. The range tests must stay ahead of valid().
            const int r = int(WorkType) - 1;
            return r >= 0 && r < Rows && valid(c, r) && SheetWorkTypes->GetCellValue(c, r).toBool();
        }
    return false;
}

void TFrameWorkPlanMark::LoadFrom(const UObjectWorkType::TObjectWorkType &Matrix)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (valid(c, r))
                SheetWorkTypes->SetCellValue(c, r, Matrix.GetValue(ColumnObjects[c], WorkOf(r)));
    SheetWorkTypes->InvalidateSector(TXLSector::sClient);
}

// Entries of the matrix for invalid pairs are left as they were.
void TFrameWorkPlanMark::SaveTo(UObjectWorkType::TObjectWorkType &Matrix) const
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (valid(c, r))
                Matrix.SetValue(ColumnObjects[c], WorkOf(r), SheetWorkTypes->GetCellValue(c, r).toBool());
}

// A negative Column or Row stands for all of them, so setCells(2, -1, true) checks every valid
// cell of the wall column.
void TFrameWorkPlanMark::setCells(int Column, int Row, bool Value)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if ((Column < 0 || c == Column) && (Row < 0 || r == Row) && valid(c, r))
                SheetWorkTypes->SetCellValue(c, r, Value);
    SheetWorkTypes->InvalidateSector(TXLSector::sClient);
}

void TFrameWorkPlanMark::SetAll(bool Value) { setCells(-1, -1, Value); }

void TFrameWorkPlanMark::SetWorkTypeRow(TWorkType WorkType, bool Value)
{
    // Without this test work type 0 would become row -1, which setCells takes as every row.
    if (int(WorkType) >= 1 && int(WorkType) <= Rows)
        setCells(-1, int(WorkType) - 1, Value);
}

void TFrameWorkPlanMark::SetObjectTypeColumn(TObjectType ObjectType, bool Value)
{
    for (int c = 0; c < Columns; ++c)
        if (ColumnObjects[c] == ObjectType)
            setCells(c, -1, Value);
}

void TFrameWorkPlanMark::GridWorkTypesMouseDown(Qt::MouseButtons Buttons, int X, int Y)
{
    const bool value = (Buttons & Qt::LeftButton) != 0;
    if (X <= TitleColWidth - 1 && Y >= 1 && Y <= TitleRowHeight)
        SetAll(value);
    else if (X < TitleColWidth) {
        // Rows start one pixel below the title: Y = 16 to 30 is row 0, and Y = 46 gives 30 / 15 =
        // 2. The test on Y keeps out a negative row at Y = 0.
        const int row = (Y - TitleRowHeight - 1) / RowHeight;
        if (Y > TitleRowHeight && row < Rows)
            SetWorkTypeRow(WorkOf(row), value);
    } else if (Y >= 1 && Y <= TitleRowHeight) {
        // X = 103 to 145 is column 0 and X = 200 gives 97 / 43 = 2, the wall. From X = 404 on the
        // result is 7 or more.
        const int column = (X - TitleColWidth) / ColWidth;
        // Past the last column the floor column is meant.
        SetObjectTypeColumn(ColumnObjects[column >= 0 && column < Columns ? column : 0], value);
    }
}

bool TFrameWorkPlanMark::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress) {
        if (auto *view = qobject_cast<TXLView *>(Watched)) {
            auto *mouse = static_cast<QMouseEvent *>(Event);
            // Each title view reports positions from its own corner. Going through the grid and
            // subtracting the title corner's origin puts all three into the one system
            // GridWorkTypesMouseDown expects.
            const QPoint at = view->mapTo(GridWorkTypes, mouse->position().toPoint()) -
                              GridWorkTypes->View(TXLSector::sTitle)->mapTo(GridWorkTypes, QPoint(0, 0));
            GridWorkTypesMouseDown(mouse->buttons(), at.x(), at.y());
            // The press is consumed, so the title view does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv
