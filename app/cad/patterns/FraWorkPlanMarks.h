#pragma once
// The work-type check grid of the work-plan pattern options: object types across, work types down,
// a check cell for every valid pair. A press on a title sets a whole row, column or (in the corner)
// every cell: checked with the left button, cleared otherwise.

#include "domain/timestandards/UObjectWorkType.h"

#include <QWidget>

#include <memory>

class QMouseEvent;

namespace kv {

class TXLGrid;
class TXLSheet;

class TFrameWorkPlanMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 7, Rows = 11;
    static constexpr int TitleColWidth = 103, TitleRowHeight = 15, ColWidth = 43, RowHeight = 15;

    explicit TFrameWorkPlanMark(QWidget *Parent = nullptr);
    ~TFrameWorkPlanMark() override;

    // The object type of a grid column (0-6) and the work type of a row (0-10).
    static TObjectType ObjectOf(int Column);
    static TWorkType WorkOf(int Row) { return TWorkType(Row + 1); }

    void SetUpCells();
    void LoadFrom(const UObjectWorkType::TObjectWorkType &Matrix);
    void SaveTo(UObjectWorkType::TObjectWorkType &Matrix) const;
    void SetAll(bool Value);
    void SetWorkTypeRow(TWorkType WorkType, bool Value);
    void SetObjectTypeColumn(TObjectType ObjectType, bool Value);
    bool Cell(TObjectType ObjectType, TWorkType WorkType) const;
    // A press at (X, Y) in grid pixels, the title corner at the origin.
    void GridWorkTypesMouseDown(Qt::MouseButtons Buttons, int X, int Y);

    TXLGrid *GridWorkTypes = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void setCells(int Column, int Row, bool Value);

    std::unique_ptr<TXLSheet> SheetWorkTypes;
};

} // namespace kv
