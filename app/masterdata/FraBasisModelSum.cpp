/*
 * Builds and fills the tables of times, costs and areas by period and object kind. The base class
 * lays out the grid once through BuildTable, with cells made by the detail frame, and later walks
 * it through ForEachCell. Each frame's RefreshView sets the row states, reads a value per cell
 * from the calculation model or, without one, from the stored sums, and hands it to the cell for
 * formatting. The time and cost frames take their header captions from the shared time-format
 * module, where a click on the header changes the shown step. The host must set the source before
 * it triggers a refresh.
 */
#include "app/masterdata/FraBasisModelSum.h"

#include "app/calc/UCalcModel.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/ShowValue.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/planning/TimeCosts.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace kv {

using PT = TPeriodType;
using OT = TObjectType;

// The four tables here are parallel: an index means the same column or row in the period or object
// table and in the name table. The headings in BuildTable are laid out for this same column order,
// so a change of order has to be made there too.
const std::array<TPeriodType, TFrBasisModelSum::ColumnCount> TFrBasisModelSum::ColumnPeriods = {
    PT::ptPeriod1, PT::ptPeriod1Trim, PT::ptPeriod2,   PT::ptPeriod2Trim, PT::ptPeriod3,
    PT::ptPeriod3Trim, PT::ptPeriodic1, PT::ptPeriodic2, PT::ptSpring};
const std::array<const char *, TFrBasisModelSum::ColumnCount> TFrBasisModelSum::ColumnNames = {
    "Period1", "Period1T", "Period2", "Period2T", "Period3", "Period3T", "Periodic1", "Periodic2", "Spring"};
// The sum must stay last, because UpdateCellStates skips the last row and BuildTable puts the gap
// before it.
const std::array<TObjectType, TFrBasisModelSum::RowCount> TFrBasisModelSum::RowObjects = {
    OT::otFloor, OT::otInventory, OT::otWall, OT::otCeiling, OT::otWindow, OT::otSuppTime, OT::otOutdoor, OT::otAllObjects};
const std::array<const char *, TFrBasisModelSum::RowCount> TFrBasisModelSum::RowNames = {
    "Flo", "Inv", "Wal", "Cei", "Win", "Sup", "Out", "SUM"};

namespace {
QLabel *headerLabel(QWidget *Parent, const char *Name, const QString &Caption)
{
    auto *l = new QLabel(Caption, Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setAutoFillBackground(true);
    return l;
}
} // namespace

TFrBasisModelSum::TFrBasisModelSum(QWidget *Parent) : TFrameBase(Parent) {}

// Grid rows 0 to 2 hold the headings, rows 3 to 9 the seven object kinds, row 10 the gap and row
// 11 the sum. It is called once, from the constructor of a detail frame, since it installs the
// frame's layout.
void TFrBasisModelSum::BuildTable(const QString &Kind, const QString &Header, const QString &PeriodicCaption,
                                  bool PeriodButton, const std::function<QLineEdit *(TPeriodType)> &MakeCell)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);

    auto *headerRow = new QWidget(this);
    auto *headerBox = new QHBoxLayout(headerRow);
    headerBox->setContentsMargins(0, 0, 0, 0);
    headerBox->setSpacing(1);
    pnHeader = headerLabel(headerRow, "pnHeader", Header);
    // A QLabel has no click signal, so presses on the header are picked up in eventFilter.
    pnHeader->installEventFilter(this);
    headerBox->addWidget(pnHeader, 1);
    if (PeriodButton) {
        btPeriodSelection1 = new QToolButton(headerRow);
        btPeriodSelection1->setObjectName(QStringLiteral("btPeriodSelection1"));
        btPeriodSelection1->setArrowType(Qt::DownArrow);
        btPeriodSelection1->setFixedSize(16, 16);
        headerBox->addWidget(btPeriodSelection1);
    }
    grid->addWidget(headerRow, 0, 0, 1, 6);
    pnPeriodic = headerLabel(this, "pnPeriodic", PeriodicCaption);
    grid->addWidget(pnPeriodic, 0, 6, 1, 3);

    pnPeriod1 = headerLabel(this, "pnPeriod1", ResourceString("Period 1"));
    pnPeriod2 = headerLabel(this, "pnPeriod2", ResourceString("Period 2"));
    pnPeriod3 = headerLabel(this, "pnPeriod3", ResourceString("Period 3"));
    grid->addWidget(pnPeriod1, 1, 0, 1, 2);
    grid->addWidget(pnPeriod2, 1, 2, 1, 2);
    grid->addWidget(pnPeriod3, 1, 4, 1, 2);
    grid->addWidget(headerLabel(this, "pnPeriodicGroup", ResourceString("Periodic")), 1, 6, 1, 2);
    // Spring has no subdivision, so its heading spans rows 1 and 2. That is why only eight
    // captions follow for nine columns.
    grid->addWidget(headerLabel(this, "pnSpring", ResourceString("Spring")), 1, 8, 2, 1);
    const QString trim = ResourceString("Trim_x");
    const std::array<QString, 8> subs = {QString(), trim, QString(), trim, QString(), trim, QStringLiteral("1"), QStringLiteral("2")};
    for (int c = 0; c < 8; ++c)
        grid->addWidget(headerLabel(this, "pnSub", subs[size_t(c)]), 2, c);

    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            QLineEdit *cell = MakeCell(ColumnPeriods[size_t(c)]);
            // MakeCell returns a widget without a parent; from here on the frame owns it.
            cell->setParent(this);
            cell->setObjectName(Kind + QLatin1Char('_') + QLatin1String(ColumnNames[size_t(c)]) + QLatin1Char('_') +
                                QLatin1String(RowNames[size_t(r)]));
            cell->setReadOnly(true);
            cell->setMinimumWidth(56);
            if (RowObjects[size_t(r)] == OT::otAllObjects) {
                // The sum row: the info background.
                QPalette pal = cell->palette();
                pal.setColor(QPalette::Base, QColor(255, 255, 225));
                cell->setPalette(pal);
            }
            // Cells are stored row by row: Time_Period2T_Wal is column 3 of row 2, so its index is
            // 2 * 9 + 3 = 21. Cell uses the same formula.
            m_cells[size_t(r * ColumnCount + c)] = cell;
            // A gap before the sum row.
            grid->addWidget(cell, 3 + r + (r == RowCount - 1 ? 1 : 0), c);
        }
    // Row 10 holds no widget, so its minimum height makes the gap. The empty row 12 takes the
    // spare height and keeps the table at the top.
    grid->setRowMinimumHeight(3 + RowCount - 1, 6);
    grid->setRowStretch(4 + RowCount, 1);
}

QLineEdit *TFrBasisModelSum::Cell(int Column, int Row) const
{
    if (Column < 0 || Column >= ColumnCount || Row < 0 || Row >= RowCount)
        return nullptr;
    return m_cells[size_t(Row * ColumnCount + Column)];
}

// The loop stops before the sum row, which is never disabled. Disabled cells are still filled by
// ForEachCell.
void TFrBasisModelSum::UpdateCellStates()
{
    for (int r = 0; r < RowCount - 1; ++r) {
        const bool has = TSFObjFuncs::ObjectTypeHasWorkType(int(RowObjects[size_t(r)]), int(WorkType));
        for (int c = 0; c < ColumnCount; ++c)
            Cell(c, r)->setEnabled(has);
    }
}

void TFrBasisModelSum::ForEachCell(const std::function<void(QLineEdit *, TPeriodType, TObjectType)> &Fill) const
{
    // Without a source no cell is touched, so the table keeps what it showed before.
    if (!CalcModel && !SumList)
        return;
    // The sum row is passed on like the others, with otAllObjects as its kind. Its value comes
    // from the source and is not added up from the rows above.
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            Fill(Cell(c, r), ColumnPeriods[size_t(c)], RowObjects[size_t(r)]);
}

TTimeCost *TFrBasisModelSum::StoredSum(TObjectType Object, TPeriodType Period) const
{
    if (!SumList)
        return nullptr;
    SumList->GetCount(); // a lookup alone does not load the list
    // The plan-typed list needs the plan type as part of its key, so the list's real type decides
    // which lookup is used.
    if (auto *planned = dynamic_cast<TTimeCostPTList *>(SumList))
        return planned->GetSum(Object, WorkType, Period, PlanType);
    return SumList->GetSum(Object, WorkType, Period);
}

// Changes the shared module and not this frame, so the caller has to renew its own caption
// afterwards. Buttons other than left, middle and right do nothing.
void TFrBasisModelSum::StepShownPeriod(Qt::MouseButton Button)
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    if (Button == Qt::RightButton)
        formats->ShowPreviousTimePeriod();
    else if (Button == Qt::LeftButton || Button == Qt::MiddleButton)
        formats->ShowNextTimePeriod();
}

void TFrBasisModelSum::PopupStepMenu()
{
    if (TDMTimeFormats *formats = DMTimeFormats())
        formats->pmShowTimePeriod2()->popup(QCursor::pos());
}

void TFrBasisModelSum::NudgeRoomDisplays()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    // The setting ends where it began, for example 2, then 3, then 2 again; the change in between
    // is what makes the linked displays redraw.
    const int decimals = formats->CurrencyEditAsRoom.GetDecimals();
    formats->CurrencyEditAsRoom.SetDecimals(decimals + 1);
    formats->CurrencyEditAsRoom.SetDecimals(decimals);
}

bool TFrBasisModelSum::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == pnHeader && Event->type() == QEvent::MouseButtonPress)
        pnHeaderMouseDown(static_cast<QMouseEvent *>(Event)->button());
    // The press is not consumed: the base class still gets the event and decides on the result.
    return TFrameBase::eventFilter(Watched, Event);
}

// ---- time ----------------------------------------------------------------------------------------

TFrTimeDetailsBasisModel::TFrTimeDetailsBasisModel(QWidget *Parent) : TFrBasisModelSum(Parent)
{
    setObjectName(QStringLiteral("FrTimeDetailsBasisModel"));
    BuildTable(QStringLiteral("Time"), ResourceString("Average daily time"), ResourceString("Periodic/Spring cleaning"), true,
               [](TPeriodType Period) -> QLineEdit * {
                   // The cell gets its period because a time is shown according to the period it
                   // belongs to. The settings made here are its own; the link made below ties it
                   // to the basis-model time settings until UseRoomFormats relinks it.
                   auto *cell = new components::TZVRShowTime;
                   cell->SetPeriodType(Period);
                   cell->SetShowAs(TShowAs::saCMin);
                   cell->SetCminDecimals(2);
                   cell->SetMinDecimals(2);
                   cell->SetFTEDecimals(2);
                   cell->SetHoursDecimals(4);
                   cell->SetMinSecSeparator(QLatin1Char(':'));
                   cell->SetMinSecSecs(true);
                   cell->SetMinSecHours(false);
                   cell->SetFTEHours(1.0);
                   cell->SetShownNullChar(QLatin1Char('-'));
                   cell->SetShowNullChar(true);
                   cell->SetShowTextsAsHint(true);
                   cell->SetShowHint(true);
                   if (TDMTimeFormats *formats = DMTimeFormats())
                       cell->SetZVRShowTimeAs(&formats->ShowTimeAsBM);
                   cell->Refresh();
                   return cell;
               });
    connect(btPeriodSelection1, &QToolButton::clicked, this, [this] { btPeriodSelection1Click(); });
    // Entering and leaving the frame chain and unchain the format-change handler.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
        // isAncestorOf is false for the frame itself, so only widgets inside it count. Moving from
        // one cell to another gives true for both and leaves the chain alone. Either pointer is
        // null when focus comes from or goes to no widget of the application.
        const bool wasIn = Old && isAncestorOf(Old);
        const bool nowIn = Now && isAncestorOf(Now);
        if (nowIn && !wasIn)
            FrameEnter();
        else if (wasIn && !nowIn)
            FrameExit();
    });
}

// The installed handler captures this frame, so it must be taken out of the module before the
// frame is gone.
TFrTimeDetailsBasisModel::~TFrTimeDetailsBasisModel() { FrameExit(); }

void TFrTimeDetailsBasisModel::RefreshView()
{
    UpdateCellStates();
    ForEachCell([this](QLineEdit *Cell, TPeriodType Period, TObjectType Object) {
        double value = 0;
        if (CalcModel) {
            value = CalcModel->GetPeriodTime(Period, Object, WorkType);
            if (KeyFigureMode) {
                // A key figure is the time divided by the net area: 120 over an area of 40 gives
                // 3. An area of zero gives 0 instead of a division by zero. The area is the same
                // for every cell, so the sum row stays consistent with the others.
                const double area = CalcModel->GetAreaNetto();
                value = area == 0 ? 0 : value / area;
            }
        } else {
            const TTimeCost *sum = StoredSum(Object, Period);
            value = sum ? sum->GetTime() : 0;
        }
        // The cast relies on BuildTable having filled the table with cells from this class's own
        // MakeCell. The cost and area frames depend on the same rule.
        static_cast<components::TZVRShowTime *>(Cell)->SetValue(value);
    });
    UpdateTimeFormat(nullptr);
}

void TFrTimeDetailsBasisModel::UpdateTimeFormat(QObject *)
{
    // While chained, this frame stands in for the former handler, so that one has to be called
    // from here or its owner would miss format changes. A refresh or a header click passes through
    // here as well and therefore also runs it.
    if (m_chained && m_savedHandler)
        m_savedHandler();
    QString caption = DMTimeFormats() ? DMTimeFormats()->GetTimeCaption() : pnHeader->text();
    // Stored sums are never key figures, so their header does not say so either.
    if (KeyFigureMode && CalcModel)
        caption += QStringLiteral("  (") + ResourceString("Key Figures") + QLatin1Char(')');
    pnHeader->setText(caption);
}

void TFrTimeDetailsBasisModel::UseRoomFormats()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            static_cast<components::TZVRShowTime *>(Cell(c, r))->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
    NudgeRoomDisplays();
}

void TFrTimeDetailsBasisModel::FrameEnter()
{
    TDMTimeFormats *formats = DMTimeFormats();
    // Chaining twice would save this frame's own handler as the former one, and UpdateTimeFormat
    // would then call itself without end.
    if (m_chained || !formats)
        return;
    m_savedHandler = formats->OnChange;
    formats->OnChange = [this] { UpdateTimeFormat(nullptr); };
    m_chained = true;
}

void TFrTimeDetailsBasisModel::FrameExit()
{
    if (!m_chained)
        return;
    m_chained = false;
    // If the module no longer exists there is nothing to restore, and the kept handler is just
    // dropped.
    if (TDMTimeFormats *formats = DMTimeFormats())
        formats->OnChange = std::move(m_savedHandler);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    m_savedHandler = {};
}

void TFrTimeDetailsBasisModel::pnHeaderMouseDown(Qt::MouseButton Button)
{
    StepShownPeriod(Button);
    UpdateTimeFormat(nullptr);
}

void TFrTimeDetailsBasisModel::btPeriodSelection1Click() { PopupStepMenu(); }

// ---- cost ----------------------------------------------------------------------------------------

TFrCostDetailsBasisModel::TFrCostDetailsBasisModel(QWidget *Parent) : TFrBasisModelSum(Parent)
{
    setObjectName(QStringLiteral("FrCostDetailsBasisModel"));
    BuildTable(QStringLiteral("Cost"), ResourceString("Average Daily Costs"), ResourceString("Costs"), true,
               [](TPeriodType Period) -> QLineEdit * {
                   auto *cell = new components::TZVRShowCost;
                   cell->SetPeriodType(Period);
                   cell->SetDecimals(2);
                   cell->SetShownNullChar(QLatin1Char('-'));
                   cell->SetShowNullChar(true);
                   // Amounts are both entered and shown in the same currency by default; the link
                   // to the room settings follows after these defaults.
                   cell->SetValueEnteredAs(components::TCurrency::cDKK);
                   cell->SetValueShowAs(components::TCurrency::cDKK);
                   if (TDMTimeFormats *formats = DMTimeFormats())
                       cell->SetZVRCurrencyEditAs(&formats->CurrencyEditAsRoom);
                   return cell;
               });
    connect(btPeriodSelection1, &QToolButton::clicked, this, [this] { btPeriodSelection1Click(); });
}

void TFrCostDetailsBasisModel::RefreshView()
{
    UpdateCellStates();
    ForEachCell([this](QLineEdit *Cell, TPeriodType Period, TObjectType Object) {
        // The stored sum is looked up only without a model. A key missing from the list gives a
        // cost of 0.
        const TTimeCost *sum = CalcModel ? nullptr : StoredSum(Object, Period);
        const double value = CalcModel ? CalcModel->GetPeriodCost(Period, Object, WorkType) : sum ? sum->GetCost() : 0;
        static_cast<components::TZVRShowCost *>(Cell)->SetValue(value);
    });
    UpdateCostFormat();
}

// Without the format module the header keeps the caption given to BuildTable.
void TFrCostDetailsBasisModel::UpdateCostFormat()
{
    if (TDMTimeFormats *formats = DMTimeFormats())
        pnHeader->setText(formats->GetCostCaption());
}

void TFrCostDetailsBasisModel::UseRoomFormats()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            static_cast<components::TZVRShowCost *>(Cell(c, r))->SetZVRCurrencyEditAs(&formats->CurrencyEditAsRoom);
    NudgeRoomDisplays();
}

void TFrCostDetailsBasisModel::pnHeaderMouseDown(Qt::MouseButton Button)
{
    StepShownPeriod(Button);
    UpdateCostFormat();
}

void TFrCostDetailsBasisModel::btPeriodSelection1Click() { PopupStepMenu(); }

// ---- area ----------------------------------------------------------------------------------------

TFrAreaDetailsBasisModel::TFrAreaDetailsBasisModel(QWidget *Parent) : TFrBasisModelSum(Parent)
{
    setObjectName(QStringLiteral("FrAreaDetailsBasisModel"));
    // No step button is made, so btPeriodSelection1 stays null here. The header does not react to
    // clicks either, because this class leaves pnHeaderMouseDown as the empty base version. The
    // cells ignore the period, as areas are shown without conversion to a time step.
    BuildTable(QStringLiteral("Area"), ResourceString("Cleaning Areal"), ResourceString("Periodic/Spring Cleaning"), false,
               [](TPeriodType) -> QLineEdit * {
                   auto *cell = new components::TZVRShowValue;
                   cell->SetDecimals(1);
                   cell->SetThousandSeparator(true);
                   cell->SetShownNullChar(QLatin1Char('-'));
                   cell->SetShowNullChar(true);
                   return cell;
               });
}

void TFrAreaDetailsBasisModel::RefreshView()
{
    UpdateCellStates();
    ForEachCell([this](QLineEdit *Cell, TPeriodType Period, TObjectType Object) {
        double value = 0;
        if (CalcModel) {
            // The view numbers mean the same in both switches and in AreaViewCaption, so a new
            // view has to be added in all three and in the modulus of NextAreaView.
            switch (m_areaView) {
            case 0: value = CalcModel->GetWorkingArea(Period, Object, WorkType); break;
            case 1: value = CalcModel->GetAvgWorkingArea(Period, Object, WorkType); break;
            case 2: value = CalcModel->GetProductionArea(Period, Object, WorkType); break;
            case 3: value = CalcModel->GetAvgProductionArea(Period, Object, WorkType); break;
            default: break;
            }
        } else if (const TTimeCost *sum = StoredSum(Object, Period)) {
            switch (m_areaView) {
            case 0: value = sum->GetWorkingArea(); break;
            case 1: value = sum->GetAvgWorkingArea(); break;
            case 2: value = sum->GetProductionArea(); break;
            case 3: value = sum->GetAvgProductionArea(); break;
            default: break;
            }
        }
        // The conversion is applied in all four views, including the productions per hour. Without
        // the module the value is shown as it was read.
        if (TDMTimeFormats *formats = DMTimeFormats())
            value = formats->AreaToShownUnit(value);
        static_cast<components::TZVRShowValue *>(Cell)->SetValue(value);
    });
}

QString TFrAreaDetailsBasisModel::AreaViewCaption(int View)
{
    switch (View) {
    case 0: return ResourceString("Working area");
    case 1: return ResourceString("Average daily working area");
    case 2: return ResourceString("Production, area/hour");
    case 3: return ResourceString("Production, area/hour (average daily)");
    default: return QString();
    }
}

// The view is stored before the refresh, which reads it. A number outside 0 to 3 gives an empty
// caption and zeros in the cells once a source is set.
void TFrAreaDetailsBasisModel::SetAreaView(int View)
{
    m_areaView = View;
    pnHeader->setText(AreaViewCaption(View));
    RefreshView();
}

// The modulus closes the circle: from view 3, (3 + 1) % 4 gives 0.
void TFrAreaDetailsBasisModel::NextAreaView() { SetAreaView((m_areaView + 1) % 4); }

void TFrAreaDetailsBasisModel::UseAreaDecimals()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    // The decimals are read once and copied into the cells, so a later change of the setting shows
    // only after another call.
    const int decimals = formats->AreaEditAs.GetUnitDecimals(TEnterAs::eaM2);
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            static_cast<components::TZVRShowValue *>(Cell(c, r))->SetDecimals(decimals);
}

} // namespace kv
