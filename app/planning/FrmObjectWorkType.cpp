#include "app/planning/FrmObjectWorkType.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "app/planning/WorkPlanCostGroups.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/rtl/Translate.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kv {

namespace {

using planning::TWorkPlanCostGroups;

constexpr int Columns = TWorkPlanCostGroups::ColumnCount, Rows = TWorkPlanCostGroups::RowCount;
constexpr const char *ObjShort[Columns] = {"_ObjShort_Flo", "_ObjShort_Inv", "_ObjShort_Wal", "_ObjShort_Cei",
                                           "_ObjShort_Win", "_ObjShort_Out", "_ObjShort_Sup"};

} // namespace

TFrObjectWorkType::TFrObjectWorkType(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FrObjectWorkType"), Owner),
      m_selection(std::make_unique<ObjectWorkTypes::TObjectWorkType>()), m_sheet(std::make_unique<TXLSheet>())
{
    setWindowTitle(ResourceString("Object-/worktype"));
    setToolTip(ResourceString("Help (F1)"));
    auto *main = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Object-/worktype"), this);
    header->setObjectName(QStringLiteral("pnHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    main->addWidget(header);

    m_sheet->SetColCount(Columns);
    m_sheet->SetRowCount(Rows);
    m_sheet->SetTitleCols(1);
    m_sheet->SetTitleRows(1);
    m_sheet->SetColDefWidth(43);
    m_sheet->SetRowDefHeight(15);
    m_sheet->SetLineSize(-1, TXLAxis::sCols, 103);
    m_sheet->SetLineSize(-1, TXLAxis::sRows, 16);
    for (int c = 0; c < Columns; ++c)
        m_sheet->SetCellValue(c, -1, ResourceString(ObjShort[c]));
    for (int r = 0; r < Rows; ++r) {
        m_sheet->SetCellValue(-1, r, TSFObjFuncs::GetWorkTypeName(r + 1));
        for (int c = 0; c < Columns; ++c)
            if (TWorkPlanCostGroups::Valid(c, r))
                m_sheet->PutCell(c, r, &TXLCBoolean::Class())->SetFormat(QString()); // a check box, not a text
    }
    XLGridWorkTypes = new TXLGrid(this);
    XLGridWorkTypes->setObjectName(QStringLiteral("XLGridWorkTypes"));
    XLGridWorkTypes->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oHorzLines});
    XLGridWorkTypes->SetSheet(m_sheet.get());
    XLGridWorkTypes->setMinimumSize(103 + Columns * 43 + 40, 16 + Rows * 15 + 40);
    // A single click ticks a cell as the grid's own double click does.
    m_sheet->OnCellClick = [this](TXLSheet *, TXLPoint Cell) {
        if (TXLCell *cell = m_sheet->FindCell(Cell.X, Cell.Y); cell && &cell->CellClass() == &TXLCBoolean::Class())
            cell->DblClick();
    };
    for (TXLSector sector : {TXLSector::sCols, TXLSector::sRows, TXLSector::sTitle})
        if (TXLView *view = XLGridWorkTypes->View(sector))
            view->installEventFilter(this);
    main->addWidget(XLGridWorkTypes, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancelx"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    main->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrObjectWorkType::~TFrObjectWorkType()
{
    // The grid refers to the sheet.
    delete XLGridWorkTypes;
}

bool TFrObjectWorkType::Cell(int Column, int Row) const
{
    return TWorkPlanCostGroups::Valid(Column, Row) && m_sheet->GetCellValue(Column, Row).toBool();
}

void TFrObjectWorkType::ShowSelection()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (TWorkPlanCostGroups::Valid(c, r))
                m_sheet->SetCellValue(c, r, m_selection->GetValue(TWorkPlanCostGroups::ObjectOf(c), TWorkPlanCostGroups::WorkOf(r)));
    XLGridWorkTypes->update();
}

void TFrObjectWorkType::StoreSelection()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (TWorkPlanCostGroups::Valid(c, r))
                m_selection->SetValue(TWorkPlanCostGroups::ObjectOf(c), TWorkPlanCostGroups::WorkOf(r), Cell(c, r));
}

void TFrObjectWorkType::SetCells(int Column, int Row, bool Value)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if ((Column < 0 || c == Column) && (Row < 0 || r == Row) && TWorkPlanCostGroups::Valid(c, r))
                m_sheet->SetCellValue(c, r, Value);
    m_sheet->InvalidateSector(TXLSector::sClient);
}

void TFrObjectWorkType::XLGridWorkTypesMouseDown(QObject *View, QMouseEvent *Event)
{
    auto *view = qobject_cast<TXLView *>(View);
    TXLPoint cell;
    if (!view || !view->CellAt(Event->position().toPoint(), false, cell))
        return;
    const TXLPoint pos = m_sheet->ToSheet(view->Sector(), cell);
    const bool value = (Event->buttons() & Qt::LeftButton) != 0;
    // Titles lie at negative sheet positions.
    if (pos.X < 0 && pos.Y < 0)
        SetCells(-1, -1, value);
    else if (pos.Y < 0 && pos.X < Columns)
        SetCells(pos.X, -1, value);
    else if (pos.X < 0 && pos.Y < Rows)
        SetCells(-1, pos.Y, value);
}

bool TFrObjectWorkType::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress && qobject_cast<TXLView *>(Watched)) {
        XLGridWorkTypesMouseDown(Watched, static_cast<QMouseEvent *>(Event));
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TFrObjectWorkType::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F1) {
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

} // namespace kv
