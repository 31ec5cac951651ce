/*
 * Draws a grid of object types against work types that ticks where a level has time and colours
 * how far that time is assigned to work plans. The sheet is prepared once with a boolean cell for
 * each valid pair, and the fill functions then only rewrite those cells from a sum list. Showing a
 * level also remembers it with its plan type, and a later click uses both to list the work plans
 * behind a cell in a modal window. Columns, rows, clicks and tooltips share one mapping between
 * grid positions and types, so a change to the layout has to be made in all of them.
 */
#include "app/recalc/TimeRepresentation.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// The upper bound of the "all periods" scans, which run from 1 to 30. The period box lists only
// nine single periods, so a sum with a period type above 9 can show up only under "All Periods".
constexpr int kAllPeriodTypes = 30;
// The sheet's object columns in order.
constexpr TObjectType kColumns[] = {TObjectType::otFloor,  TObjectType::otInventory, TObjectType::otWall,    TObjectType::otCeiling,
                                    TObjectType::otWindow, TObjectType::otOutdoor,   TObjectType::otSuppTime};

// A stored work plan the sum is assigned to; nullptr for none or the placeholder.
TWorkPlan *carrier(TTimeCost *Sum)
{
    // The cast yields null both for a null Sum and for a sum that is not a TLevelSum, so a missing
    // sum needs no check before this call.
    auto *sum = dynamic_cast<TLevelSum *>(Sum);
    TWorkPlan *plan = sum ? sum->GetWorkPlan() : nullptr;
    return plan && plan->GetOID() != -1 ? plan : nullptr;
}

// The one test for which cells exist: preparing, filling, clicking and listing all ask it, so they
// agree on which cells stay grey and inert.
bool validPair(TObjectType Object, TWorkType Work) { return TSFObjFuncs::ObjectTypeHasWorkType(int(Object), int(Work)); }

// Same order as kColumns, as the index is the sheet column. The texts are only marked here and
// translated when the sheet is prepared.
constexpr const char *kColumnTitles[] = {KV_TR_NOOP("Floor"), KV_TR_NOOP("Inv."), KV_TR_NOOP("Wall"), KV_TR_NOOP("Cei."),
                                         KV_TR_NOOP("Win."),  KV_TR_NOOP("Out."), KV_TR_NOOP("Supp.")};
// Row r stands for work type r + 1, so "Cleaning" is work type 1 and the last title is work type
// 11.
constexpr const char *kRowTitles[] = {KV_TR_NOOP("Cleaning"),           KV_TR_NOOP("Technical"),
                                      KV_TR_NOOP("Service"),            KV_TR_NOOP("Window cleaning"),
                                      KV_TR_NOOP("Outdoor work"),       KV_TR_NOOP("Machine"),
                                      KV_TR_NOOP("Inspection"),         KV_TR_NOOP("Quality inspection"),
                                      KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other work, type 2"),
                                      KV_TR_NOOP("Other work, type 3")};
// The stored colours of the three states (blue-green-red).
constexpr TColor kStateColours[] = {0xC8FFFF, 0xC8FFC8, 0x00FF00};
// Indexed by state 0 to 2, like the colours.
constexpr const char *kLegend[] = {KV_TR_NOOP("Time represented."), KV_TR_NOOP("Partly assigned to workplans."),
                                   KV_TR_NOOP("All assigned to workplans.")};

// Calls Do for the valid pairs only, which keeps the fills away from the grey cells that never
// received a boolean cell.
template <typename F> void forEachPair(F &&Do)
{
    for (TObjectType o : kColumns)
        for (int w = 1; w <= 11; ++w)
            if (validPair(o, TWorkType(w)))
                Do(o, TWorkType(w));
}
} // namespace

// Default is returned for a type without a column, so a caller can pass a value outside 0 to 6 to
// detect that case.
int RepresentationColumnOfObjectType(TObjectType Type, int Default)
{
    for (int c = 0; c < 7; ++c)
        if (kColumns[c] == Type)
            return c;
    return Default;
}

// Work types 1 to 11 become rows 0 to 10; a value outside that range gives Default.
int RepresentationRowOfWorkType(TWorkType Type, int Default)
{
    const int w = int(Type);
    return w >= 1 && w <= 11 ? w - 1 : Default;
}

// The legend's version of kStateColours, with red first here and blue first there: 0xC8FFFF is the
// light yellow of state 0. Change both together or the legend stops matching the cells. Other
// states give an invalid colour.
QColor RepresentationColour(int State)
{
    switch (State) {
    case 0: return QColor(0xFF, 0xFF, 0xC8); // light yellow
    case 1: return QColor(0xC8, 0xFF, 0xC8); // light green
    case 2: return QColor(0x00, 0xFF, 0x00); // lime
    default: return {};
    }
}

// With a single period the cell reflects one sum; with PeriodItem 0 it condenses the sums of all
// period types into one tick, one state and one hint line per assigned sum.
TRepresentationCell OwnRepresentationCell(TTimeCostPTList &Own, TObjectType Object, TWorkType Work, int PeriodItem, TPlanType Plan,
                                          const TPeriodNamer &Name)
{
    TRepresentationCell cell;
    // The item number is used directly as the period type. Here a work plan alone gives state 2,
    // even if the sum has no time; the tick still depends on the time.
    if (PeriodItem > 0) {
        TTimeCost *sum = Own.GetSum(Object, Work, TPeriodType(PeriodItem), Plan);
        if (!sum)
            return cell;
        cell.Ticked = sum->GetTime() != 0;
        if (TWorkPlan *plan = carrier(sum)) {
            cell.State = 2;
            cell.Hint = plan->GetUserID() + QStringLiteral(": ") + plan->GetText();
        }
        return cell;
    }
    // Assigned sums are counted apart by whether they have time, because a work plan on a sum
    // without time must not make the cell look fully assigned.
    int withTime = 0, assignedWithTime = 0, assignedNoTime = 0;
    QStringList lines;
    for (int m = 1; m <= kAllPeriodTypes; ++m) {
        TTimeCost *sum = Own.GetSum(Object, Work, TPeriodType(m), Plan);
        if (!sum)
            continue;
        TWorkPlan *plan = carrier(sum);
        // An unset Name leaves the period part empty instead of being called.
        const QString line = plan ? plan->GetUserID() + QStringLiteral(": ") + plan->GetText() + QStringLiteral(" \t ")
                                        + (Name ? Name(TPeriodType(m)) : QString())
                                  : QString();
        if (sum->GetTime() != 0) {
            ++withTime;
            cell.Ticked = true;
            if (plan) {
                ++assignedWithTime;
                lines << line;
            }
        } else if (plan) {
            ++assignedNoTime;
            lines << ResourceString("%1 \t (No Time)").arg(line);
        }
    }
    cell.Hint = lines.join(QStringLiteral("\r\n"));
    // State 2 needs every sum with time to be assigned. Three sums with time and two of them
    // assigned give 1; three of three give 2, even if a further assigned sum has no time. If only
    // sums without time are assigned the result is 1, and with no assignment at all it is 0.
    cell.State = assignedWithTime == 0 && assignedNoTime == 0 ? 0 : assignedWithTime == 0 ? 1 : withTime == assignedWithTime ? 2 : 1;
    return cell;
}

// Ticks on the existence of a sum, whereas the own figures tick on a time other than zero.
bool TotalRepresentationTicked(TTimeCostPTList &Total, TObjectType Object, TWorkType Work, int PeriodItem, TPlanType Plan)
{
    if (PeriodItem > 0)
        return Total.SumExists(Object, Work, TPeriodType(PeriodItem), Plan);
    for (int m = 1; m <= kAllPeriodTypes; ++m)
        if (Total.SumExists(Object, Work, TPeriodType(m), Plan))
            return true;
    return false;
}

// Turns a point, counted from the corner of the title cell, into its pair of types, or nothing for
// the titles and the area outside. The pair may still be an invalid combination, which callers
// check themselves.
std::optional<std::pair<TObjectType, TWorkType>> RepresentationCellAt(int X, int Y)
{
    // The title area needs its own case: integer division rounds towards zero, so a point just
    // left of the first column would otherwise count as column 0. The same holds for the rows.
    const int column = X < RepresentationTitleWidth ? -1 : (X - RepresentationTitleWidth) / RepresentationColumnWidth;
    const int row = Y < RepresentationRowHeight ? -1 : (Y - RepresentationRowHeight) / RepresentationRowHeight;
    // The last column reaches one pixel further (285-316).
    const int lastColumnEnd = RepresentationTitleWidth + 7 * RepresentationColumnWidth;
    // X equal to lastColumnEnd is still accepted although the division gives column 7 there.
    if (column < 0 || X > lastColumnEnd || row < 0 || row > 10)
        return std::nullopt;
    // The minimum brings that extra pixel back to column 6 and keeps the index inside kColumns.
    return std::pair{kColumns[std::min(column, 6)], TWorkType(row + 1)};
}

// Lists the stored work plans behind one cell, a row per assigned sum. It reads the level's own
// sum list, also when the page is showing totals. A null level or an invalid pair gives an empty
// list.
std::vector<TRepresentationRow> WorkPlanRepresentation(TLevel *Level, TPlanType Plan, TObjectType Object, TWorkType Work,
                                                       int PeriodType, const TPeriodNamer &Name)
{
    std::vector<TRepresentationRow> rows;
    if (!Level || !validPair(Object, Work))
        return rows;
    TTimeCostPTList &own = *Level->GetSumList();
    // AllTypes only controls the "(No Time)" note: with one chosen period the note stays empty.
    const auto add = [&](int P, bool AllTypes) {
        TTimeCost *sum = own.GetSum(Object, Work, TPeriodType(P), Plan);
        TWorkPlan *plan = sum ? carrier(sum) : nullptr;
        if (!plan)
            return;
        const QString note = AllTypes && sum->GetTime() == 0 ? ResourceString("(No Time)") : QString();
        rows.push_back({plan->GetUserID(), plan->GetText(), Name ? Name(TPeriodType(P)) : QString(), note});
    };
    if (PeriodType != 0)
        add(PeriodType, false);
    else
        for (int p = 1; p <= kAllPeriodTypes; ++p)
            add(p, true);
    return rows;
}

// Has to run before the fills, which expect the boolean cells created here. Index -1 addresses the
// title row or title column.
void PrepareTimeRepresentationSheet(TXLSheet &Sheet)
{
    Sheet.BeginUpdate();
    Sheet.SetTitleCols(1);
    Sheet.SetTitleRows(1);
    Sheet.SetColCount(7);
    Sheet.SetRowCount(11);
    Sheet.SetColDefWidth(RepresentationColumnWidth);
    Sheet.SetRowDefHeight(RepresentationRowHeight);
    Sheet.SetLineSize(-1, TXLAxis::sCols, RepresentationTitleWidth);
    Sheet.SetLineSize(-1, TXLAxis::sRows, RepresentationRowHeight);
    Sheet.SetReadOnly(true);
    for (int c = 0; c < 7; ++c)
        Sheet.SetCellValue(c, -1, ResourceString(kColumnTitles[c]));
    for (int r = 0; r < 11; ++r)
        Sheet.SetCellValue(-1, r, ResourceString(kRowTitles[r]));
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 11; ++r) {
            // Invalid pairs only get the button-face colour and no boolean cell, so they show no
            // tick box.
            if (!validPair(kColumns[c], TWorkType(r + 1))) {
                Sheet.GetCell(c, r)->SetColor(clBtnFace);
                continue;
            }
            TXLCell *cell = Sheet.PutCell(c, r, &TXLCBoolean::Class());
            cell->SetFormat(QString());
            cell->SetHorzAlign(THorzAlign::haCenter);
            cell->SetAsBoolean(false);
            cell->SetColor(kStateColours[0]);
        }
    Sheet.EndUpdate();
}

// Writes tick, colour and hint of one prepared cell; a type without a column or row is ignored.
void SetRepresentationCell(TXLSheet &Sheet, TObjectType Object, TWorkType Work, const QString &Hint, int State, bool Ticked)
{
    // 255 lies outside both the 7 columns and the 11 rows, so it can serve as the "not found"
    // mark.
    const int col = RepresentationColumnOfObjectType(Object, 255), row = RepresentationRowOfWorkType(Work, 255);
    if (col == 255 || row == 255)
        return;
    TXLCell *cell = Sheet.GetCell(col, row);
    cell->SetAsBoolean(Ticked);
    // A state outside 0 to 2 leaves the colour as it is, and the check also protects the array
    // index.
    if (State >= 0 && State <= 2 && cell->Color() != kStateColours[State])
        cell->SetColor(kStateColours[State]);
    cell->SetHint(Hint);
}

void FillOwnRepresentation(TXLSheet &Sheet, TTimeCostPTList &Own, int PeriodItem, TPlanType Plan, const TPeriodNamer &Name)
{
    Sheet.BeginUpdate();
    forEachPair([&](TObjectType O, TWorkType W) {
        const TRepresentationCell cell = OwnRepresentationCell(Own, O, W, PeriodItem, Plan, Name);
        SetRepresentationCell(Sheet, O, W, cell.Hint, cell.State, cell.Ticked);
    });
    Sheet.EndUpdate();
}

// Totals carry no assignment, so the empty hint and state 0 also wipe what an earlier fill with
// own figures left in the cells.
void FillTotalRepresentation(TXLSheet &Sheet, TTimeCostPTList &Total, int PeriodItem, TPlanType Plan)
{
    Sheet.BeginUpdate();
    forEachPair([&](TObjectType O, TWorkType W) {
        SetRepresentationCell(Sheet, O, W, QString(), 0, TotalRepresentationTicked(Total, O, W, PeriodItem, Plan));
    });
    Sheet.EndUpdate();
}

TTimeRepresentationPage::TTimeRepresentationPage(QWidget *Page) : QWidget(Page), m_sheet(std::make_unique<TXLSheet>())
{
    setObjectName(QStringLiteral("TimeRepresentationPage"));
    // MouseDown opens its window through this function, so replacing it changes how the window is
    // run without touching the click logic.
    ModalRunner = [](QDialog &Window) { return Window.exec(); };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QLabel(ResourceString("Time representation"), this);
    header->setObjectName(QStringLiteral("Panel54"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(header);
    auto *period = new components::TZVRComboBox(this);
    period->setObjectName(QStringLiteral("cbPeriod"));
    period->setMaxVisibleItems(15);
    // The order matters: an item's index is passed on as the period type, so "Period 2, trim" at
    // index 4 means TPeriodType(4). Index 0 means all types.
    period->addItems({ResourceString("All Periods"), ResourceString("Period 1"), ResourceString("Period 1, trim"),
                      ResourceString("Period 2"), ResourceString("Period 2, trim"), ResourceString("Period 3"),
                      ResourceString("Period 3, trim"), ResourceString("Periodic 1"), ResourceString("Periodic 2"),
                      ResourceString("Spring cleaning")});
    period->setCurrentIndex(0);
    m_period = period;
    bar->addWidget(period);
    bar->addStretch(1);
    layout->addLayout(bar);
    // Connected after the box is filled, so building it triggers nothing. The page does not refill
    // itself on a change; whoever sets OnPeriodChange has to call ShowOwn or ShowTotal again.
    connect(period, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (OnPeriodChange)
            OnPeriodChange();
    });

    PrepareTimeRepresentationSheet(*m_sheet);
    m_grid = new TXLGrid(this);
    m_grid->setObjectName(QStringLiteral("XLGridTimeRepresentation"));
    m_grid->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oHorzLines,
                        TXLOption::oRangeSelect, TXLOption::oTracking, TXLOption::oDrawFocus, TXLOption::oReadOnly});
    m_grid->SetScrolls({});
    m_grid->SetSheet(m_sheet.get());
    // The cells, the frame and the views' outer lines, so that nothing scrolls or is cut off.
    const int frame = 2 * m_grid->frameWidth() + 6;
    // Twelve row heights: the title row and the 11 work types.
    m_grid->setFixedSize(RepresentationTitleWidth + 7 * RepresentationColumnWidth + frame, 12 * RepresentationRowHeight + frame);
    layout->addWidget(m_grid);
    // Mouse and tooltip events arrive at the grid's sector views and not at the grid itself, so
    // the filter goes on each view that exists.
    for (int s = 0; s < 4; ++s)
        if (TXLView *view = m_grid->View(TXLSector(s))) {
            view->installEventFilter(this);
            view->setMouseTracking(true);
        }

    auto *legend = new QHBoxLayout;
    for (int state = 0; state < 3; ++state) {
        auto *mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("lbLegendState%1").arg(state));
        mark->setFixedSize(14, 14);
        mark->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(RepresentationColour(state).name()));
        legend->addWidget(mark);
        auto *text = new QLabel(ResourceString(kLegend[state]), this);
        text->setObjectName(QStringLiteral("lbLegend%1").arg(state));
        legend->addWidget(text);
    }
    legend->addStretch(1);
    layout->addLayout(legend);
    layout->addStretch(1);
}

// Members are destroyed before the QWidget base deletes its children, so without the explicit
// delete the grid would outlive m_sheet while still pointing to it.
TTimeRepresentationPage::~TTimeRepresentationPage()
{
    // The grid lets go of the sheet before the sheet goes.
    delete m_grid;
}

// A combo box without a selection reports -1, which is treated as "All Periods".
int TTimeRepresentationPage::PeriodItem() const { return std::max(0, m_period->currentIndex()); }

// Level and plan type are kept for later clicks, so the level must stay alive as long as the page
// can be clicked. The customer is used only for the period names during this call.
void TTimeRepresentationPage::ShowOwn(TLevel &Current, TCustomer &Customer)
{
    m_level = &Current;
    m_plan = Current.GetActivePlanType();
    TCustomer *customer = &Customer;
    const TPeriodNamer name = [customer](TPeriodType P) { return TStdFunctions::GetPeriodTypeName(customer, P, false, true, false); };
    TTimeCostPTList &own = *Current.GetSumList();
    FillOwnRepresentation(*m_sheet, own, PeriodItem(), m_plan, name);
}

// The plan type comes from the customer here and not from the level; without a customer it is
// ptPlanType0.
void TTimeRepresentationPage::ShowTotal(TLevel &Level, TCustomer *Customer)
{
    m_level = &Level;
    m_plan = Customer ? Customer->GetActivePlanType() : TPlanType::ptPlanType0;
    FillTotalRepresentation(*m_sheet, *Level.GetSumTotalList(), PeriodItem(), m_plan);
}

// Returns true only if a window was shown. A title, an invalid pair, a page without a level or a
// cell without work plans gives false, and the press then goes on to the grid.
bool TTimeRepresentationPage::MouseDown(QPoint Point)
{
    const auto pair = RepresentationCellAt(Point.x(), Point.y());
    if (!pair || !m_level || !validPair(pair->first, pair->second))
        return false;
    TFrWPRepresentationInfo info(window());
    // Filled before it is run, so that an empty list never opens a window.
    info.Fill(m_level, m_plan, pair->first, pair->second, PeriodItem());
    if (!info.HasItems())
        return false;
    ModalRunner(info);
    return true;
}

bool TTimeRepresentationPage::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *view = qobject_cast<TXLView *>(Watched);
    if (!view)
        return QWidget::eventFilter(Watched, Event);
    // Points of the grid counted from its corner, where the click bands start.
    const auto gridPoint = [&](QPoint P) {
        // Subtracting the title view's corner removes the grid's frame, so the point fits the
        // bands of RepresentationCellAt whichever view received the event.
        return view->mapTo(m_grid, P) - m_grid->View(TXLSector::sTitle)->geometry().topLeft();
    };
    if (Event->type() == QEvent::MouseButtonPress) {
        // Handled here so the grid runs no selection behind the modal window.
        if (MouseDown(gridPoint(static_cast<QMouseEvent *>(Event)->position().toPoint())))
            return true;
    } else if (Event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(Event);
        const auto pair = RepresentationCellAt(gridPoint(help->pos()).x(), gridPoint(help->pos()).y());
        // The default 0 is never used here, since the pair itself came from a valid column and
        // row.
        const TXLCell *cell = pair ? m_sheet->FindCell(RepresentationColumnOfObjectType(pair->first, 0),
                                                       RepresentationRowOfWorkType(pair->second, 0))
                                   : nullptr;
        if (cell && !cell->Hint().isEmpty())
            QToolTip::showText(help->globalPos(), cell->Hint(), view);
        else
            QToolTip::hideText();
        // Consumed even without a hint, so no other tooltip handling follows in the view.
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

TFrWPRepresentationInfo::TFrWPRepresentationInfo(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("FrWPRepresentationInfo"));
    setWindowTitle(ResourceString("Information"));
    // With CustomizeWindowHint only the named parts of the title bar are requested, so there is a
    // title but no close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Periodtype"), ResourceString("Note")});
    for (const auto &[column, width] : {std::pair{0, 70}, std::pair{1, 160}, std::pair{2, 100}, std::pair{3, 100}})
        m_list->setColumnWidth(column, width);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(ResourceString("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(460, 240);
}

// Adds rows without clearing the list, so it is meant to be called once per window. A null level
// adds nothing, and the null customer then never reaches the period names.
void TFrWPRepresentationInfo::Fill(TLevel *Level, TPlanType Plan, TObjectType Object, TWorkType Work, int PeriodType)
{
    TCustomer *customer = Level ? Level->GetCustomerLevel() : nullptr;
    const TPeriodNamer name = [customer](TPeriodType P) { return TStdFunctions::GetPeriodTypeName(customer, P, false, false, false); };
    // Each item is created with the list as its parent, which shows it and also takes ownership.
    for (const TRepresentationRow &row : WorkPlanRepresentation(Level, Plan, Object, Work, PeriodType, name))
        new QTreeWidgetItem(m_list, {row.ID, row.Name, row.PeriodType, row.Note});
}

bool TFrWPRepresentationInfo::HasItems() const { return m_list->topLevelItemCount() > 0; }

} // namespace kv
