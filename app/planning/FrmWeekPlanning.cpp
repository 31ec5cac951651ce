/*
 * Shows one work plan's week planning for the levels picked in a tree and writes changes of
 * cleaning days and frequencies straight back to those levels. Choosing a plan fills the tree from
 * a hidden tree of the whole customer, and each settled selection becomes one shared list of
 * levels that the day grid, the frequency grid and the sums read through bare pointers. The grids
 * store a click and then signal the window, which redraws the tree nodes and starts a timer that
 * recomputes the sums once changes pause. All panels count their day columns from the same start
 * date, a Monday. A plan has to be bound before headers, rows or sums mean anything, and edits are
 * stored only with the write right for work planning.
 */
#include "app/planning/FrmWeekPlanning.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLEditHost.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/trees/TreeManager.h"
#include "app/planning/FrmObjectWorkType.h"
#include "app/planning/FrmProgramKey.h"
#include "app/planning/FrmWorkPlans.h"
#include "app/planning/FraWorkPlans.h"
#include "app/planning/KeyAndEvenPlanning.h"
#include "app/planning/WeekPlanningRules.h"
#include "app/planning/WorkPlanBox.h"
#include "app/calc/UCalcRoom.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <unordered_set>

namespace kv {

namespace planning {

namespace {

constexpr TColor clGrey = 0x808080;
// Both day panels are this wide at most. The frequency grid adds one column in front for the
// average, so there day i stands in column i + 1, while in the day grid it stands in column i.
constexpr int DayColumns = 31;

// Indexed by weekdayOf, so the order has to stay Monday to Sunday.
const char *const WeekdayLetters[] = {"_CharDay_Monday", "_CharDay_Tuesday", "_CharDay_Wednesday", "_CharDay_Thursday",
                                      "_CharDay_Friday", "_CharDay_Saturday", "_CharDay_Sunday"};

// Gives null for a null plan and also when the plan's owner is not a customer, so callers have to
// test the result.
TCustomer *customerOf(const TWorkPlan *Plan) { return Plan ? dynamic_cast<TCustomer *>(Plan->GetOwner()) : nullptr; }
TPeriodProfile *profileOf(const TWorkPlan *Plan)
{
    TCustomer *c = customerOf(Plan);
    return c ? c->GetPeriodProfile() : nullptr;
}

// Weekday 0 (Monday) … 6 of the column's date.
int weekdayOf(TDateTime Date) { return DayOfTheWeek(Date) - 1; }

// Day headers from Start: letters in title row -1, week captions in row -2.
void writeDayHeaders(TXLSheet &Sheet, TDateTime Start, int FirstCol, int Count, bool Letters)
{
    // Column i stands for Start + i, whatever weekday Start is. With a Monday as Start, i = 9 is
    // the Wednesday of the second week, so weekday is 2. The frequency grid passes FirstCol 1,
    // because its column 0 is the average.
    for (int i = 0; i < Count; ++i) {
        const TDateTime date = Start + i;
        const int weekday = weekdayOf(date);
        Sheet.SetCellValue(FirstCol + i, -1,
                           Letters ? ResourceString(WeekdayLetters[weekday]) : WeekDaysPartlyShortToStr(weekday));
        Sheet.SetCellValue(FirstCol + i, -2, WeekCaption(date));
    }
}

// Puts a new cell only where there is none or where it has another class, so a cell that already
// is a check box stays the same object. The day grid depends on this replacement when a day
// changes from protected text back to a tick.
void makeCheckBox(TXLSheet &Sheet, int Col, int Row)
{
    if (TXLCell *cell = Sheet.FindCell(Col, Row); !cell || &cell->CellClass() != &TXLCBoolean::Class())
        Sheet.PutCell(Col, Row, &TXLCBoolean::Class())->SetFormat(QString());
}

// Gives a frequency cell its look and its lock together. The csProtect style set here is what
// xlgFreqsCellClick tests before it toggles a cell, so a kind that must not be clicked needs this
// style and not just the grey colour.
void styleCell(TXLSheet &Sheet, int Col, int Row, TFreqCellKind Kind)
{
    TXLCell *cell = Sheet.GetCell(Col, Row);
    TXLCellStyles styles;
    if (Kind == TFreqCellKind::HiddenGrey)
        styles.Include(TXLCellStyle::csHidden);
    if (Kind != TFreqCellKind::Editable) {
        styles.Include(TXLCellStyle::csProtect);
        styles.Include(TXLCellStyle::csReadOnly);
    }
    cell->SetStyles(styles);
    cell->SetColor(Kind == TFreqCellKind::Editable ? clWhite : clGrey);
    cell->SetHorzAlign(THorzAlign::haCenter);
}

// The result is null when the level has no plan of that type; every caller tests for it before
// use.
TPlan *planOf(TLevel *Level, TPlanType PlanType) { return Level->GetPlanList()->FindPlan(PlanType); }

// The level's sum of the frequency's pair in the plan, when the plan holds it.
TLevelSum *planSum(TLevel *Level, const TObjWorkTypeFreq &Freq, TWorkPlan *Plan)
{
    // A sum of the same pair and period can belong to another work plan of the same plan type.
    // Comparing the plan's OID keeps the panels from showing or changing the hours of that other
    // plan.
    auto *sum = dynamic_cast<TLevelSum *>(
        Level->GetSumList()->GetSum(Freq.ObjectType, Freq.WorkType, Freq.PeriodType, Plan->GetPlanType()));
    if (!sum || !sum->GetWorkPlan() || sum->GetWorkPlan()->GetOID() != Plan->GetOID())
        return nullptr;
    return sum;
}

// Finds the week planning by the frequency's number and period kind. Sum must not be null; the
// result is null when no planning is listed for that frequency, and callers test for that.
TWeekPlanning *planningOf(TLevelSum *Sum, const TObjWorkTypeFreq &Freq)
{
    return Sum->GetWeekPlanningList()->Find(std::int8_t(Freq.MultiplyDivide), Freq.FreqPeriodType);
}

} // namespace

// --- Day grid --------------------------------------------------------------------------------------

TFrWeekPlanningDays::TFrWeekPlanningDays(QWidget *Parent)
    : QWidget(Parent), m_pattern(std::make_unique<TCleanAndThoDays>()), m_sheet(std::make_unique<TXLSheet>())
{
    // Builds three rows: cleaning days, thorough floor and thorough inventory. Of the four title
    // columns, -4 carries the green or red mark of the row and -3 its name. The grid works on the
    // sheet that this object owns.
    setObjectName(QStringLiteral("FrWeekPlanningDays"));
    m_sheet->SetTitleCols(4);
    m_sheet->SetTitleRows(2);
    m_sheet->SetRowCount(3);
    m_sheet->SetColCount(DayColumns);
    m_sheet->SetColDefWidth(20);
    m_sheet->SetLineSize(-3, TXLAxis::sCols, 60);
    xlgDays = new TXLGrid(this);
    xlgDays->setObjectName(QStringLiteral("xlgDays"));
    xlgDays->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oHorzLines});
    xlgDays->SetSheet(m_sheet.get());
    m_sheet->OnCellClick = [this](TXLSheet *, TXLPoint Cell) { xlgDaysCellClick(Cell); };
    m_sheet->OnCellDblClick = [this](TXLSheet *, TXLPoint Cell) { xlgDaysCellDblClick(Cell); };
    btShiftLeft = new QPushButton(QStringLiteral("<"), this);
    btShiftLeft->setObjectName(QStringLiteral("btShiftLeft"));
    btShiftRight = new QPushButton(QStringLiteral(">"), this);
    btShiftRight->setObjectName(QStringLiteral("btShiftRight"));
    // The keys are read at the moment of the click and choose which rows are shifted: Shift for
    // floor, Ctrl for inventory, both for both, none for the cleaning days. The Rotation menu
    // passes the same combinations without a key being held.
    connect(btShiftLeft, &QPushButton::clicked, this,
            [this] { ShiftLevels(false, QGuiApplication::queryKeyboardModifiers()); });
    connect(btShiftRight, &QPushButton::clicked, this,
            [this] { ShiftLevels(true, QGuiApplication::queryKeyboardModifiers()); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Three rows under two title rows.
    xlgDays->setMinimumHeight(5 * 19 + 20);
    layout->addWidget(xlgDays, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btShiftLeft);
    buttons->addWidget(btShiftRight);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Presses and keys reach the grid's inner views and not this widget, so the filter has to sit
    // on each of them. A sector's view or the editor host can be null and is then passed over.
    for (TXLSector sector : {TXLSector::sRows, TXLSector::sTitle})
        if (TXLView *view = xlgDays->View(sector))
            view->installEventFilter(this);
    xlgDays->ClientView()->installEventFilter(this);
    if (QWidget *host = xlgDays->EditorHost())
        host->installEventFilter(this);
    // Starts with no levels, which disables the shift buttons and paints the row marks before a
    // plan is known.
    SetLevels(nullptr);
}

bool TFrWeekPlanningDays::eventFilter(QObject *Watched, QEvent *Event)
{
    // Space on the current cell is a click (the cell alone would tick without the pattern).
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Space) {
        // CurPos can lie outside the three rows or on a day that does not belong to the plan;
        // xlgDaysCellClick refuses such cells. Returning true ends the key press here, so the cell
        // does not handle the same key as well.
        xlgDaysCellClick(xlgDays->CurPos());
        return true;
    }
    // Tabbing into the day grid lands on the right-shift button; a click keeps the grid focused.
    if (Event->type() == QEvent::FocusIn && Watched == xlgDays->ClientView()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(Event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            btShiftRight->setFocus(reason);
            // The focus has already moved on, but the view still receives its own event, since
            // false lets it pass.
            return false;
        }
    }
    // The shift arrows are drawn in the row titles; the grid still handles the press.
    if (Event->type() == QEvent::MouseButtonPress)
        if (auto *view = qobject_cast<QWidget *>(Watched))
            xlgDaysMouseDown(view->mapTo(xlgDays, static_cast<QMouseEvent *>(Event)->position().toPoint()));
    return QWidget::eventFilter(Watched, Event);
}

// The sheet is a member and would be destroyed before the base class deletes the child widgets.
// Deleting the grid here keeps it from referring to a sheet that is gone. The other panels with a
// sheet do the same.
TFrWeekPlanningDays::~TFrWeekPlanningDays() { delete xlgDays; }

// The number of day columns to show, held between 1 and 31. A profile of 14 days gives 14, one of
// 42 days gives 31, and 0 days still gives one column. Without a plan or profile all 31 are shown.
int TFrWeekPlanningDays::cycleDays() const
{
    TPeriodProfile *profile = profileOf(m_workPlan);
    return profile ? std::clamp(profile->PeriodDefDays(), 1, DayColumns) : DayColumns;
}

// Rebuilds the cells for the plan's cycle. The pattern has to learn its period days first, as they
// decide for each column whether it gets check boxes or locked text. The ticks are filled by
// showPattern at the end, once the cells have their class.
void TFrWeekPlanningDays::SetWorkPlan(TWorkPlan *Plan)
{
    m_workPlan = Plan;
    m_pattern->SetPeriodDays(profileOf(Plan), Plan ? Plan->GetPeriodType() : TPeriodType::ptNone);
    m_sheet->BeginUpdate();
    m_sheet->SetColCount(cycleDays());
    for (int d = 0; d < cycleDays(); ++d)
        for (int r = 0; r < 3; ++r) {
            if (m_pattern->PeriodDays.Contains(EnumValue<TDay>(d))) {
                makeCheckBox(*m_sheet, d, r);
                m_sheet->SetCellValue(d, r, false);
                m_sheet->GetCell(d, r)->SetStyles({});
            } else {
                // A day outside the plan's period type becomes a protected text cell, so there is
                // no box to tick. showPattern passes over these columns and does not write a
                // boolean into them.
                m_sheet->PutCell(d, r, &TXLCString::Class());
                TXLCellStyles protect;
                protect.Include(TXLCellStyle::csProtect);
                m_sheet->GetCell(d, r)->SetStyles(protect);
            }
        }
    m_sheet->EndUpdate();
    showPattern();
}

// Writes over the present column count, so it has to run after SetWorkPlan when the cycle length
// changes; otherwise new columns stay without a caption.
void TFrWeekPlanningDays::UpdateHeaders()
{
    m_sheet->SetCellValue(-1, -1, ResourceString("Type"));
    m_sheet->SetCellValue(-3, 0, ResourceString("Clean.days"));
    m_sheet->SetCellValue(-3, 1, ResourceString("Th. floor"));
    m_sheet->SetCellValue(-3, 2, ResourceString("Th. inv."));
    writeDayHeaders(*m_sheet, m_startDate, 0, m_sheet->ColCount(), true);
}

// Takes the selected levels and shows what they have in common. Only the pointer is kept: the list
// belongs to the window, which has to fill it before this call, because the common days are read
// here and not later. A null or empty list clears the pattern.
void TFrWeekPlanningDays::SetLevels(TListOfLevels *Levels)
{
    m_levels = Levels;
    const bool any = Levels && Levels->Count() > 0;
    if (!any) {
        m_pattern->SetPgmCode(nullptr);
        m_pattern->CleaningDays = m_pattern->ThoFloDays = m_pattern->ThoInvDays = {};
    } else {
        m_pattern->SetPgmCode(Levels->CommonPgmCode().get());
        m_pattern->CleaningDays = Levels->CommonCleaningDays(m_startDate);
        m_pattern->ThoFloDays = Levels->CommonThoFloDays(m_startDate);
        m_pattern->ThoInvDays = Levels->CommonThoInvDays(m_startDate);
    }
    btShiftLeft->setEnabled(any);
    btShiftRight->setEnabled(any);
    // The grid can be clicked only when the pattern holds a programme code, while the shift
    // buttons need no more than one level, since they move the days of each level by itself.
    xlgDays->setEnabled(m_pattern->GetPgmCode() != nullptr);
    showPattern();
}

// True only if all three rows are valid. The window asks this before it stores, so a half-finished
// pattern is shown with red marks but does not reach the levels.
bool TFrWeekPlanningDays::PatternValid() const
{
    return m_pattern->CleaningDaysValid() && m_pattern->ThoFloValid() && m_pattern->ThoInvValid();
}

// Writes the pattern into the sheet and paints the mark of each row: lime when valid, red when
// not. The row numbers 0, 1 and 2 for cleaning, floor and inventory are the same ones that
// ApplyDayClick and the arrow rows use.
void TFrWeekPlanningDays::showPattern()
{
    const TDays rows[] = {m_pattern->CleaningDays, m_pattern->ThoFloDays, m_pattern->ThoInvDays};
    const bool valid[] = {m_pattern->CleaningDaysValid(), m_pattern->ThoFloValid(), m_pattern->ThoInvValid()};
    for (int r = 0; r < 3; ++r) {
        for (int d = 0; d < m_sheet->ColCount(); ++d)
            if (m_pattern->PeriodDays.Contains(EnumValue<TDay>(d)))
                m_sheet->SetCellValue(d, r, rows[r].Contains(EnumValue<TDay>(d)));
        m_sheet->GetCell(-4, r)->SetColor(valid[r] ? clLime : clRed);
    }
    m_sheet->InvalidateSector(TXLSector::sClient);
    m_sheet->InvalidateSector(TXLSector::sRows);
}

// Flips the tick and then hands over to the double-click handler, which takes the value in the
// cell as the wanted state. The flip therefore has to come first. Title cells, rows below the
// third and days outside the period are ignored.
void TFrWeekPlanningDays::xlgDaysCellClick(TXLPoint Cell)
{
    if (Cell.X < 0 || Cell.Y < 0 || Cell.Y > 2 || !m_pattern->PeriodDays.Contains(EnumValue<TDay>(Cell.X)))
        return;
    m_sheet->SetCellValue(Cell.X, Cell.Y, !m_sheet->GetCellValue(Cell.X, Cell.Y).toBool());
    xlgDaysCellDblClick(Cell);
}

void TFrWeekPlanningDays::xlgDaysCellDblClick(TXLPoint Cell)
{
    if (Cell.X < 0 || Cell.X >= DayColumns || !m_pattern->PeriodDays.Contains(EnumValue<TDay>(Cell.X)))
        return;
    // The cell's present value is applied to the pattern, and then all three rows are drawn again
    // from it, so the sheet shows what the pattern holds and not just the cell that was clicked.
    // PatternChanged makes the window store it.
    ApplyDayClick(*m_pattern, Cell.Y, Cell.X, m_sheet->GetCellValue(Cell.X, Cell.Y).toBool());
    showPattern();
    emit PatternChanged();
}

// Finds the arrow under the mouse from fixed pixel positions inside the grid; Position has to be
// in grid coordinates, which is why the event filter maps it. The numbers depend on the title
// widths and row heights, so a change to those has to be made here too.
void TFrWeekPlanningDays::xlgDaysMouseDown(QPoint Position)
{
    const int x = Position.x(), y = Position.y();
    if (x < 74 || x > 93 || y < 31 || y > 75)
        return;
    const bool right = x >= 84;
    // Each row is 15 pixels high. A press at x = 80, y = 50 gives (50 - 31) / 15 = 1 and lies left
    // of 84, so the floor row shifts left. The last accepted y, 75, gives 44 / 15 = 2, the
    // inventory row.
    switch ((y - 31) / 15) {
    case 0:
        right ? m_pattern->ShiftRight() : m_pattern->ShiftLeft();
        break;
    case 1:
        right ? m_pattern->ShiftRightThoFlo() : m_pattern->ShiftLeftThoFlo();
        break;
    default:
        right ? m_pattern->ShiftRightThoInv() : m_pattern->ShiftLeftThoInv();
        break;
    }
    // The arrows shift the common pattern, which the window then stores on all selected levels
    // alike. ShiftLevels works differently: it moves the stored days of each level.
    showPattern();
    emit PatternChanged();
}

// Moves the stored days of each listed level by one day, so levels with different patterns keep
// their differences. It does nothing without levels, without a plan or without the write right,
// and levels that have no plan of this type are skipped.
void TFrWeekPlanningDays::ShiftLevels(bool Right, Qt::KeyboardModifiers Rows)
{
    if (!m_levels || !m_workPlan || !TUserRights::MayWrite(TRightArea::raWorkPlanning))
        return;
    const bool floor = Rows.testFlag(Qt::ShiftModifier), inventory = Rows.testFlag(Qt::ControlModifier);
    const TPeriodType period = m_workPlan->GetPeriodType();
    for (int i = 0; i < m_levels->Count(); ++i) {
        TPlan *plan = planOf(m_levels->GetItem(i).Level, m_workPlan->GetPlanType());
        if (!plan)
            continue;
        TCleaningDays *days = plan->GetCleaningDays();
        if (floor && inventory)
            Right ? days->ShiftRightTho(period, 1) : days->ShiftLeftTho(period, 1);
        else if (floor)
            Right ? days->ShiftRightThoFlo(period, 1) : days->ShiftLeftThoFlo(period, 1);
        else if (inventory)
            Right ? days->ShiftRightThoInv(period, 1) : days->ShiftLeftThoInv(period, 1);
        else
            Right ? days->ShiftRight(period, 1) : days->ShiftLeft(period, 1);
    }
    // The levels changed behind the pattern, so the common days are read again before the signal
    // goes out; the window's handler asks PatternValid, which has to see the new days.
    SetLevels(m_levels);
    emit LevelsShifted();
}

// --- Frequency grid --------------------------------------------------------------------------------

TFrWeekPlanningFreqs::TFrWeekPlanningFreqs(QWidget *Parent) : QWidget(Parent), m_sheet(std::make_unique<TXLSheet>())
{
    // Each row is one frequency. Title column -3 names the object and work type, -2 is the narrow
    // mark for valid or not, and -1 holds the frequency text. Column 0 is the tick for an average
    // without fixed days; columns 1 to 31 are the dates.
    setObjectName(QStringLiteral("FrWeekPlanningFreqs"));
    m_sheet->SetTitleCols(3);
    m_sheet->SetTitleRows(2);
    m_sheet->SetColCount(DayColumns + 1);
    m_sheet->SetColDefWidth(20);
    m_sheet->SetLineSize(-3, TXLAxis::sCols, 110);
    m_sheet->SetLineSize(-2, TXLAxis::sCols, 8);
    m_sheet->SetLineSize(-1, TXLAxis::sCols, 60);
    m_sheet->SetLineSize(0, TXLAxis::sCols, 30);
    xlgFreqs = new TXLGrid(this);
    xlgFreqs->setObjectName(QStringLiteral("xlgFreqs"));
    xlgFreqs->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oHorzLines});
    xlgFreqs->SetSheet(m_sheet.get());
    m_sheet->OnCellClick = [this](TXLSheet *, TXLPoint Cell) { xlgFreqsCellClick(Cell); };
    m_sheet->OnCellDblClick = [this](TXLSheet *, TXLPoint Cell) { xlgFreqsCellDblClick(Cell); };
    sbAllAvg = new QPushButton(ResourceString("All avg."), this);
    sbAllAvg->setObjectName(QStringLiteral("sbAllAvg"));
    connect(sbAllAvg, &QPushButton::clicked, this, &TFrWeekPlanningFreqs::sbAllAvgClick);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(xlgFreqs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(sbAllAvg);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

TFrWeekPlanningFreqs::~TFrWeekPlanningFreqs() { delete xlgFreqs; }

// Drops the rows and the list pointer together, since the old list was made for the former plan.
// The grid stays empty until SetFreqList hands over a new list.
void TFrWeekPlanningFreqs::SetWorkPlan(TWorkPlan *Plan)
{
    m_workPlan = Plan;
    m_freqs = nullptr;
    m_sheet->SetRowCount(0);
}

void TFrWeekPlanningFreqs::UpdateHeaders()
{
    m_sheet->SetCellValue(-1, -1, ResourceString("Freq."));
    m_sheet->SetCellValue(-3, -1, ResourceString("Type"));
    m_sheet->SetCellValue(0, -1, ResourceString("_DayPartlyShort_Average"));
    writeDayHeaders(*m_sheet, m_startDate, 1, DayColumns, true);
}

// Keeps a bare pointer to the window's list and rebuilds all rows. For each row formatRow has to
// run before showRow, because it makes the check boxes that showRow then fills. A null list gives
// an empty grid.
void TFrWeekPlanningFreqs::SetFreqList(TObjWorkTypeFreqList *List)
{
    m_freqs = List;
    m_sheet->BeginUpdate();
    const int rows = List ? List->Count() : 0;
    m_sheet->SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const TObjWorkTypeFreq &f = *List->GetItems(r);
        const TObjWorkTypeFreq *prev = r > 0 ? List->GetItems(r - 1) : nullptr;
        // The name is written only on the first row of a run with the same object and work type.
        // This needs a sorted list: for two frequencies of one pair the second row has an empty
        // title, but if the rows were apart the name would appear twice.
        const bool sameRun = prev && prev->ObjectType == f.ObjectType && prev->WorkType == f.WorkType;
        m_sheet->SetCellValue(-3, r,
                              sameRun ? QString()
                                      : TSFObjFuncs::GetObjectTypeName(int(f.ObjectType)) + QLatin1Char('/') +
                                            TSFObjFuncs::GetWorkTypeName(int(f.WorkType)));
        m_sheet->SetCellValue(-1, r, TStdFunctions::FormatFrequencyText(f.MultiplyDivide, f.FreqPeriodType));
        formatRow(r);
        showRow(r);
    }
    m_sheet->EndUpdate();
    xlgFreqs->update();
}

// Decides which dates of the row can be ticked. The cycle length comes from the frequency, and the
// seven flags tell which days of the week belong to the plan's period type; FreqRowCellKinds turns
// both into one kind per date.
void TFrWeekPlanningFreqs::formatRow(int Row)
{
    const TObjWorkTypeFreq &f = *m_freqs->GetItems(Row);
    const int cycle = FreqRowCycle(TStdFunctions::GetPeriodKindDays(f.FreqPeriodType, customerOf(m_workPlan)),
                                   f.MultiplyDivide);
    std::array<bool, 7> planWeekday{};
    TPeriodProfile *profile = profileOf(m_workPlan);
    for (int w = 0; w < 7; ++w) {
        // The flags are ordered from the start date and not from Monday by name; as the start date
        // is a Monday, both orders agree. Without a plan or profile every weekday counts as a
        // planning day.
        const int weekday = weekdayOf(m_startDate + w);
        planWeekday[std::size_t(w)] = !profile || !m_workPlan ||
            profile->GetWeekdayPeriodType(EnumValue<TDayInWeek>(weekday)) == m_workPlan->GetPeriodType();
    }
    // The average column is made editable in every row, whatever the cycle is.
    makeCheckBox(*m_sheet, 0, Row);
    styleCell(*m_sheet, 0, Row, TFreqCellKind::Editable);
    const auto kinds = FreqRowCellKinds(f.FreqPeriodType, cycle, planWeekday);
    for (int i = 1; i <= DayColumns; ++i) {
        makeCheckBox(*m_sheet, i, Row);
        styleCell(*m_sheet, i, Row, kinds[std::size_t(i - 1)]);
    }
}

// Fills the ticks from the dates stored in the levels' week plannings and not from MarkedDays.
// There are three outcomes: no dates anywhere ticks the average, equal dates tick those days, and
// differing dates leave the whole row empty.
void TFrWeekPlanningFreqs::showRow(int Row)
{
    TObjWorkTypeFreq &f = *m_freqs->GetItems(Row);
    m_sheet->GetCell(-2, Row)->SetColor(f.ValidDays() ? clLime : clRed);
    // An invalid row gets its red mark and nothing else, so the ticks just clicked stay visible
    // and the user can go on until the row is valid.
    if (!m_levels || !m_workPlan || !f.ValidDays())
        return;
    m_sheet->SetCellValue(0, Row, true);
    for (int i = 1; i <= DayColumns; ++i)
        m_sheet->SetCellValue(i, Row, false);
    std::vector<std::unique_ptr<TDateList>> lists;
    // Levels without a sum or a planning for this frequency add no list and do not count as a
    // difference. If no level has a planning, the average tick set above stands.
    for (int l = 0; l < m_levels->Count(); ++l) {
        TLevelSum *sum = planSum(m_levels->GetItem(l).Level, f, m_workPlan);
        TWeekPlanning *planning = sum ? planningOf(sum, f) : nullptr;
        if (planning)
            lists.push_back(planning->ListOfDates(m_startDate, m_startDate + DayColumns - 1));
    }
    if (lists.empty())
        return;
    // Comparing each list with the first is enough, since lists equal to the first are equal to
    // each other. One difference clears the average tick too, as the row then has no common state.
    for (std::size_t i = 1; i < lists.size(); ++i)
        if (!lists[0]->CompareToDateList(lists[i].get())) {
            m_sheet->SetCellValue(0, Row, false);
            return;
        }
    m_sheet->SetCellValue(0, Row, lists[0]->Count() == 0);
    // Column i is the date m_startDate + i - 1: with a Monday start, column 3 is the Wednesday of
    // the first week.
    for (int i = 1; i <= DayColumns; ++i)
        m_sheet->SetCellValue(i, Row, lists[0]->Find(m_startDate + i - 1) != nullptr);
}

// Writes the row's marked days, with start date, time, cost and factor, into the week planning of
// every listed level. Plannings are changed but not created: a level without one is skipped. An
// invalid row or a missing write right stores nothing.
void TFrWeekPlanningFreqs::storeRow(int Row)
{
    TObjWorkTypeFreq &f = *m_freqs->GetItems(Row);
    if (!m_levels || !m_workPlan || !f.ValidDays() || !TUserRights::MayWrite(TRightArea::raWorkPlanning))
        return;
    for (int l = 0; l < m_levels->Count(); ++l) {
        TLevelSum *sum = planSum(m_levels->GetItem(l).Level, f, m_workPlan);
        TWeekPlanning *planning = sum ? planningOf(sum, f) : nullptr;
        if (!planning)
            continue;
        // The start date is stored along with the marked days, so the planning refers to the same
        // first day as the columns in which they were clicked.
        planning->SetWeekStart(m_startDate);
        planning->SetPlanningCode(f.MarkedDays);
        planning->SetTime(f.TimeSum);
        planning->SetCost(f.CostSum);
        planning->SetFactor(f.FreqValue);
    }
}

// Works like the click in the day grid: flip the tick, then let the double-click handler take the
// value over. Column 31 is still valid here, because column 0 is the average. Protected cells keep
// their value.
void TFrWeekPlanningFreqs::xlgFreqsCellClick(TXLPoint Cell)
{
    if (!m_freqs || Cell.X < 0 || Cell.X > DayColumns || Cell.Y < 0 || Cell.Y >= m_freqs->Count())
        return;
    if (m_sheet->GetCell(Cell.X, Cell.Y)->Styles().Contains(TXLCellStyle::csProtect))
        return;
    m_sheet->SetCellValue(Cell.X, Cell.Y, !m_sheet->GetCellValue(Cell.X, Cell.Y).toBool());
    xlgFreqsCellDblClick(Cell);
}

// Column 0 goes to ApplyFreqClick like a date column, so the rule for the average tick is decided
// there and not in this handler.
void TFrWeekPlanningFreqs::xlgFreqsCellDblClick(TXLPoint Cell)
{
    if (!m_freqs || Cell.X < 0 || Cell.X > DayColumns || Cell.Y < 0 || Cell.Y >= m_freqs->Count())
        return;
    TObjWorkTypeFreq &f = *m_freqs->GetItems(Cell.Y);
    f.MarkedDays = ApplyFreqClick(f.MarkedDays, f.MultiplyDivide, Cell.X, m_sheet->GetCellValue(Cell.X, Cell.Y).toBool());
    // Storing has to come before showing, because showRow reads the plannings back. In the other
    // order the new tick would be replaced by the old state. For a user without the write right, a
    // valid row falls back to what is stored.
    storeRow(Cell.Y);
    showRow(Cell.Y);
    m_sheet->InvalidateSector(TXLSector::sClient);
    emit FrequencyChanged();
}

// Clears the marked days of every row, which means an average without fixed days, and stores each
// row by itself. The signal is sent once at the end, so the window refreshes one time for the
// whole list.
void TFrWeekPlanningFreqs::sbAllAvgClick()
{
    if (!m_freqs)
        return;
    for (int r = 0; r < m_freqs->Count(); ++r) {
        m_freqs->GetItems(r)->MarkedDays = {};
        storeRow(r);
        showRow(r);
    }
    m_sheet->InvalidateSector(TXLSector::sClient);
    emit FrequencyChanged();
}

// --- Sums ------------------------------------------------------------------------------------------

TFrWeekPlanningSums::TFrWeekPlanningSums(QWidget *Parent) : QWidget(Parent), m_sheet(std::make_unique<TXLSheet>())
{
    setObjectName(QStringLiteral("FrWeekPlanningSums"));
    m_sheet->SetTitleCols(2);
    m_sheet->SetTitleRows(2);
    m_sheet->SetRowCount(5);
    m_sheet->SetColDefWidth(40);
    m_sheet->SetRowDefHeight(15);
    m_sheet->SetLineSize(-2, TXLAxis::sCols, 60);
    m_sheet->SetLineSize(-1, TXLAxis::sCols, 50);
    xlsWorkPlanSums = new TXLGrid(this);
    xlsWorkPlanSums->setObjectName(QStringLiteral("xlsWorkPlanSums"));
    xlsWorkPlanSums->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines,
                                 TXLOption::oHorzLines});
    xlsWorkPlanSums->SetSheet(m_sheet.get());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Five rows under two title rows, and the scroll bar.
    xlsWorkPlanSums->setMinimumHeight(7 * 16 + 24);
    layout->addWidget(xlsWorkPlanSums);
    // The layout sets the column count, and SetFontSize then goes through those columns, so this
    // order has to stay.
    UpdateLayout();
    SetFontSize(8);
}

TFrWeekPlanningSums::~TFrWeekPlanningSums() { delete xlsWorkPlanSums; }

// Day 0 is the start date. Without a plan the answer is false for each day, so the loops below
// leave all columns alone.
bool TFrWeekPlanningSums::planDay(int Day) const
{
    return m_workPlan && m_workPlan->IsDateInWorkPlan(m_startDate + Day);
}

// Layout, colours and values follow each other because each needs the one before: columns must
// exist to be coloured, and colouring empties the days outside the plan before the new times are
// written.
void TFrWeekPlanningSums::SetWorkPlan(TWorkPlan *Plan)
{
    if (Plan == m_workPlan)
        return;
    m_workPlan = Plan;
    UpdateLayout();
    colourDayColumns();
    Refresh();
}

// Index 0 to 3 shows one to four weeks, so index 1 gives 14 days, and index 4 gives 31 days. An
// index outside 0 to 4, such as the -1 of an empty box, changes nothing.
void TFrWeekPlanningSums::SetVisualWeeks(int Index)
{
    if (Index == m_shownWeeksIndex || Index < 0 || Index > 4)
        return;
    m_shownWeeksIndex = Index;
    m_shownDays = Index == 4 ? 31 : 7 * (Index + 1);
    UpdateLayout();
    colourDayColumns();
    Refresh();
}

void TFrWeekPlanningSums::TakePeriodDef()
{
    if (TPeriodProfile *profile = profileOf(m_workPlan))
        m_shownWeeksIndex = std::clamp(int(profile->GetPeriodDef()), 0, 3);
}

// The number follows the order of the window's grouping box: 0 none, 1 team, 2 grouping A, 3
// grouping B. writeGroupCaption and UpdatePlanTimes depend on the same order.
void TFrWeekPlanningSums::SetGrouping(int Grouping)
{
    if (Grouping == m_grouping)
        return;
    m_grouping = Grouping;
    writeGroupCaption();
    Refresh();
}

void TFrWeekPlanningSums::SetIncludeOwnPlan(bool Include)
{
    if (Include == m_includeOwnPlan)
        return;
    m_includeOwnPlan = Include;
    writeGroupCaption();
    Refresh();
}

// Size is in points and is turned into pixels at 96 per inch, stored as a negative height. For 8
// points this is 8 * 96 / 72 = 10.67, rounded to -11. The loop begins at -1, so the average column
// changes too, but the caption column does not.
void TFrWeekPlanningSums::SetFontSize(int Size)
{
    m_fontSize = Size;
    TXLFont font;
    font.Name = QStringLiteral("Arial Narrow");
    font.Height = -int(std::lround(Size * 96.0 / 72));
    for (int c = -1; c < m_shownDays; ++c)
        for (int r = 0; r < 5; ++r)
            m_sheet->GetCell(c, r)->SetFont(font);
    m_sheet->InvalidateSector(TXLSector::sClient);
}

// The mark "(-)" tells that the plan's own time is left out of the group row: grouping 2 without
// the own plan reads "Grp.A(-)" before translation.
void TFrWeekPlanningSums::writeGroupCaption()
{
    static const char *const captions[] = {"", KV_TR_NOOP("Team"), KV_TR_NOOP("Grp.A"), KV_TR_NOOP("Grp.B")};
    QString caption = ResourceString(captions[std::clamp(m_grouping, 0, 3)]);
    if (!m_includeOwnPlan)
        caption += QStringLiteral("(-)");
    m_sheet->SetCellValue(-2, RowGroup, caption);
}

// Sets the number of columns, the captions and the day headers, but no times. Callers that change
// the days have to follow with colourDayColumns and Refresh.
void TFrWeekPlanningSums::UpdateLayout()
{
    m_sheet->SetColCount(m_shownDays);
    m_sheet->SetCellValue(-2, RowNorm, ResourceString("Norm."));
    m_sheet->SetCellValue(-2, RowUsed, ResourceString("Used"));
    m_sheet->SetCellValue(-2, RowRoom, ResourceString("Room"));
    m_sheet->SetCellValue(-2, RowFree, ResourceString("Free"));
    m_sheet->SetCellValue(-1, -1, ResourceString("_DayPartlyShort_Average"));
    writeGroupCaption();
    writeDayHeaders(*m_sheet, m_startDate, 0, m_shownDays, false);
}

void TFrWeekPlanningSums::colourDayColumns()
{
    // Showing more weeks adds cells that do not have the chosen font yet. The font of the first
    // cell, which is there in every layout, is copied to all of them.
    const TXLFont font = m_sheet->GetCell(0, 0)->Font();
    for (int d = 0; d < m_shownDays; ++d) {
        const bool plan = planDay(d);
        for (int r = 0; r < 5; ++r) {
            TXLCell *cell = m_sheet->GetCell(d, r);
            cell->SetFont(font);
            // The update methods skip days outside the plan, so their texts have to be emptied
            // here. Otherwise the times of a former plan would remain on the grey columns.
            cell->SetColor(plan ? (r == RowFree ? ColourLightGreen : clWindow) : clBtnFace);
            if (!plan)
                m_sheet->SetCellValue(d, r, QString());
        }
    }
}

// Formats by the period type of the bound plan, so m_workPlan must not be null; the update methods
// test that first.
void TFrWeekPlanningSums::writeTime(int Col, int Row, double Value)
{
    m_sheet->SetCellValue(Col, Row, DMTimeFormats()->FormatTime(2, m_workPlan->GetPeriodType(), Value));
}

// Has to open a calculation that may follow an abort: as long as the abort flag is set, both
// update methods return at once and the old numbers stay.
void TFrWeekPlanningSums::BeginCalc()
{
    ++m_busyCount;
    m_abortRequested = false;
}

void TFrWeekPlanningSums::Refresh()
{
    UpdateRoomTimes();
    UpdatePlanTimes();
}

// Fills the room row with the time of the listed levels in this plan: the total in the average
// column and one value per plan day. It depends on the selection, unlike the other rows, so the
// window calls it alone when only the selection changed.
void TFrWeekPlanningSums::UpdateRoomTimes()
{
    if (m_abortRequested || !m_workPlan)
        return;
    // With nothing selected the row shows zero on the plan days, so the values of the former
    // selection do not stay.
    if (!m_levels || m_levels->Count() == 0) {
        writeTime(-1, RowRoom, 0);
        for (int d = 0; d < m_shownDays; ++d)
            if (planDay(d))
                writeTime(d, RowRoom, 0);
        return;
    }
    // The listed levels' sums of the work list, gathered once: each day's time is then computed
    // once, for the lightest day and the cells alike.
    std::unordered_set<std::int32_t> listed;
    // Levels are matched by OID, and a set keeps the look-up quick for a work list that is long. A
    // level listed twice counts once.
    for (int l = 0; l < m_levels->Count(); ++l)
        listed.insert(m_levels->GetItem(l).Level->GetOID());
    TWorkList *work = m_workPlan->GetWorkList();
    std::vector<TLevelSum *> sums;
    for (int i = 0; i < work->GetCount(); ++i) {
        TLevelSum *sum = work->GetItems(i);
        // The work list holds sums of all the plan's levels; those of levels not selected, or
        // whose owner is not a level, are left out.
        if (const auto *level = dynamic_cast<const TLevel *>(sum->OwnerRef()); level && listed.count(level->GetOID()))
            sums.push_back(sum);
    }
    std::vector<int> days;
    std::vector<double> times;
    double total = 0;
    for (TLevelSum *sum : sums)
        total += sum->GetTime();
    for (int d = 0; d < m_shownDays; ++d) {
        if (!planDay(d))
            continue;
        // The abort is tested for each day, and no cell has been written at this point. A stopped
        // run therefore leaves the whole row as it was.
        if (m_abortRequested)
            return;
        double r = 0;
        for (TLevelSum *sum : sums)
            r += sum->GetTimeSum(m_startDate + d);
        // Keeps the column beside each time, as days outside the plan leave gaps. For a plan from
        // Monday to Friday the sixth value, index 5, belongs to column 7, the next Monday.
        days.push_back(d);
        times.push_back(r);
    }
    writeTime(-1, RowRoom, total);
    // All times are passed together, because a cell's value can depend on the other days. The
    // result is taken in the same order, so cells[i] belongs to column days[i].
    const std::vector<TRoomCell> cells = RoomRowCells(times, ClassicRoomTime);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString text = DMTimeFormats()->FormatTime(2, m_workPlan->GetPeriodType(), cells[i].Value);
        m_sheet->SetCellValue(days[i], RowRoom, cells[i].Excess ? RoomExcessText(text) : text);
        m_sheet->GetCell(days[i], RowRoom)->SetColor(cells[i].Excess ? ColourHeatExcess : clWhite);
    }
    m_sheet->InvalidateSector(TXLSector::sClient);
}

// Fills the norm, used, free and group rows. None of them depends on the selected levels, only on
// the plan, the grouping and the shown days.
void TFrWeekPlanningSums::UpdatePlanTimes()
{
    if (m_abortRequested || !m_workPlan)
        return;
    const QString teamID = m_workPlan->GetTeam() ? m_workPlan->GetTeam()->GetUserID() : QString();
    // A grouping counts only when the plan has a value for it. Without this test, plans with no
    // team or an empty grouping would all match each other and be added up as one group.
    const bool groupActive = (m_grouping == 1 && !teamID.isEmpty()) ||
        (m_grouping == 2 && !m_workPlan->GetGroupingA().isEmpty()) ||
        (m_grouping == 3 && !m_workPlan->GetGroupingB().isEmpty());
    writeTime(-1, RowNorm, m_workPlan->GetDispTimeOverall());
    writeTime(-1, RowUsed, m_workPlan->GetUsedTime());
    writeTime(-1, RowFree, m_workPlan->GetFreeTime());
    TCustomer *customer = customerOf(m_workPlan);
    TWorkPlanList *plans = customer ? customer->GetWorkPlanList() : nullptr;
    for (int d = 0; d < m_shownDays; ++d) {
        // Cells are written day by day here, so a stopped run leaves the first days new and the
        // later ones old until the next refresh.
        if (m_abortRequested)
            return;
        if (!planDay(d))
            continue;
        const TDateTime date = m_startDate + d;
        const double disp = m_workPlan->DispTime(date);
        const double used = m_workPlan->UsedTimeDate(date, true, true);
        writeTime(d, RowNorm, disp);
        writeTime(d, RowUsed, used);
        m_sheet->GetCell(d, RowUsed)->SetColor(clWhite);
        // Free time is the norm less the used time and can be negative: 8 hours of norm with 6.5
        // used leave 1.5, with 9 used they leave -1.
        writeTime(d, RowFree, disp - used);
        m_sheet->GetCell(d, RowFree)->SetColor(ClassicFreeColouring ? ClassicFreeColour(disp - used)
                                                                    : FreeTimeColour(used, disp));
        double group = 0;
        if (groupActive && plans) {
            bool matched = false;
            // Adds the used time of the customer's other plans that share the team or grouping.
            // The plan itself is passed over here, so that its time is not counted twice when it
            // is added below.
            for (int i = 0; i < plans->GetCount(); ++i) {
                TWorkPlan *other = plans->GetItems(i);
                if (other->GetOID() == m_workPlan->GetOID())
                    continue;
                const bool same = m_grouping == 1 ? other->GetTeam() && other->GetTeam()->GetUserID() == teamID
                    : m_grouping == 2           ? other->GetGroupingA() == m_workPlan->GetGroupingA()
                                                : other->GetGroupingB() == m_workPlan->GetGroupingB();
                if (same) {
                    matched = true;
                    group += other->UsedTimeDate(date, true, true);
                }
            }
            // The own time is added only if another plan matched. With 3 hours of its own and
            // others of 2 and 1, the row shows 6, or 3 when the own plan is left out; a plan alone
            // in its group shows 0.
            if (m_includeOwnPlan && matched)
                group += used;
        }
        writeTime(d, RowGroup, group);
    }
    m_sheet->InvalidateSector(TXLSector::sClient);
}

// --- Time grid ------------------------------------------------------------------------------------

namespace {

constexpr int WorkTypeRows = TimeGridWorkTypes;
// Work types count from 1 and stand in row number - 1, so this one begins in row 8. From there on
// only the supplementary column carries times.
constexpr int FirstOtherWorkType = 9;
constexpr int SuppTimeColumn = 6;

} // namespace

// Looks the type up in the same table that FillTimes and FillColours go through by column. The
// result is -1 for a type that has no column, so it has to be tested before it is used as an
// index.
int TFrWorkPlanningTimeGrid::ColumnOf(TObjectType Type)
{
    for (int c = 0; c < 7; ++c)
        if (TimeGridTypes[c] == Type)
            return c;
    return -1;
}

// Lays out a separate tool window with seven object types across, the work types down, and the
// colour legend in the rows below them. Times and colours are filled in later by the Fill methods.
TFrWorkPlanningTimeGrid::TFrWorkPlanningTimeGrid(QWidget *Owner) : QDialog(Owner), m_sheet(std::make_unique<TXLSheet>())
{
    setObjectName(QStringLiteral("FrWorkPlanningTimeGrid"));
    setWindowTitle(ResourceString("Show connected work-/objecttypes"));
    setWindowFlag(Qt::Tool);
    m_sheet->SetTitleCols(1);
    m_sheet->SetTitleRows(1);
    m_sheet->SetColCount(7);
    m_sheet->SetRowCount(15);
    m_sheet->SetColDefWidth(60);
    m_sheet->SetLineSize(-1, TXLAxis::sCols, 120);
    static const char *const headers[] = {"_ObjShort_Flo", "_ObjShort_Inv", "_ObjShort_Wal", "_ObjShort_Cei",
                                          "_ObjShort_Win", "_ObjShort_Out", "_ObjShort_Sup"};
    for (int c = 0; c < 7; ++c)
        m_sheet->SetCellValue(c, -1, ResourceString(headers[c]));
    for (int r = 0; r < WorkTypeRows; ++r)
        m_sheet->SetCellValue(-1, r, TSFObjFuncs::GetWorkTypeName(r + 1));
    // The other work types carry no time for the object types but supplementary time.
    for (int r = FirstOtherWorkType - 1; r < WorkTypeRows; ++r)
        for (int c = 0; c < SuppTimeColumn; ++c)
            m_sheet->SetCellValue(c, r, QStringLiteral("x"));
    // Each legend text is one line in a cell as wide as six columns: in one column, wrapped, it
    // showed only its last word.
    for (int r = WorkTypeRows; r < m_sheet->RowCount(); ++r) {
        // Only the first cell of each legend row is set up, as its width covers the six columns
        // that stand before the supplementary one.
        TXLCell *legend = m_sheet->GetCell(0, r);
        legend->SetWidth(SuppTimeColumn);
        legend->SetWrapMode(TWrapMode::wmClip);
        legend->SetVertAlign(TVertAlign::vaCenter);
    }
    XLGridWorkTypes = new TXLGrid(this);
    XLGridWorkTypes->setObjectName(QStringLiteral("XLGridWorkTypes"));
    XLGridWorkTypes->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines,
                                 TXLOption::oHorzLines});
    XLGridWorkTypes->SetSheet(m_sheet.get());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(XLGridWorkTypes);
    resize(560, 330);
}

TFrWorkPlanningTimeGrid::~TFrWorkPlanningTimeGrid() { delete XLGridWorkTypes; }

// Escape only hides the window and does not reject the dialog. The planning window makes this
// window once and shows the same one again later.
void TFrWorkPlanningTimeGrid::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape)
        hide();
    else
        QDialog::keyPressEvent(Event);
}

// Adds up, for each shown pair, the time of all listed levels in the plan's type. Pairs that
// TimeGridShowsPair refuses are skipped, so the crosses set by the constructor stay in place.
void TFrWorkPlanningTimeGrid::FillTimes(TWorkPlan *Plan, TListOfLevels *Levels)
{
    if (!Plan || !Levels)
        return;
    const TPeriodType period = Plan->GetPeriodType();
    // This depends on the order of the enum: the value right after the plan's period type is taken
    // as its trim type, and both times are added into one cell. A new value put between them would
    // change the sums.
    const TPeriodType trim = EnumValue<TPeriodType>(int(period) + 1);
    for (int c = 0; c < 7; ++c)
        for (int w = 1; w <= WorkTypeRows; ++w) {
            if (!TimeGridShowsPair(c, w))
                continue;
            const TWorkType work = EnumValue<TWorkType>(w);
            double time = 0;
            for (int l = 0; l < Levels->Count(); ++l) {
                TLevelSumList *sums = Levels->GetItem(l).Level->GetSumList();
                time += sums->GetTime(TimeGridTypes[c], work, period, Plan->GetPlanType()) +
                    sums->GetTime(TimeGridTypes[c], work, trim, Plan->GetPlanType());
            }
            m_sheet->SetCellValue(c, w - 1, DMTimeFormats()->FormatTime(2, period, time));
        }
}

// Colours each pair by who does the work. For every level it collects the periods in use and sorts
// them by whether this plan or another takes the time; the flags of all levels are then joined, so
// one cell speaks for the whole selection.
void TFrWorkPlanningTimeGrid::FillColours(TWorkPlan *Plan, TListOfLevels *Levels)
{
    if (!Plan || !Levels)
        return;
    for (int c = 0; c < 7; ++c)
        for (int w = 1; w <= WorkTypeRows; ++w) {
            if (!TimeGridShowsPair(c, w))
                continue;
            const TWorkType work = EnumValue<TWorkType>(w);
            TTaskFlags flags;
            for (int l = 0; l < Levels->Count(); ++l) {
                TLevel *level = Levels->GetItem(l).Level;
                // The plan's own period is always in use. For each of the trim rounds 1 to 8 that
                // the level uses, the matching trim period is added.
                TPeriodTypes used, own, other;
                used.Include(Plan->GetPeriodType());
                for (int t = 1; t <= 8; ++t)
                    if (const auto round = EnumValue<TTrimRoundType>(t);
                        level->UsedTrimRoundOverAll(Plan->GetPeriodType(), round))
                        used.Include(TrimRoundToPeriodType(round, Plan->GetPeriodType()));
                for (int p = 0; p <= int(TPeriodType::ptPeriod3Trim8); ++p) {
                    const auto period = EnumValue<TPeriodType>(p);
                    if (!used.Contains(period))
                        continue;
                    // A period whose time no plan takes goes into neither set. LevelTaskFlags also
                    // gets the set of used periods, so it can tell such open work from work that
                    // is fully taken.
                    TBaseObject *by = level->TimeUsedBy(TimeGridTypes[c], period, Plan->GetPlanType(), work);
                    if (!by)
                        continue;
                    by->GetOID() == Plan->GetOID() ? own.Include(period) : other.Include(period);
                }
                flags |= LevelTaskFlags(used, own, other);
            }
            m_sheet->GetCell(c, w - 1)->SetColor(TaskColour(flags));
        }
}

// Writes the four legend lines into rows 11 to 14, directly below the work types. The colours are
// listed here separately, so a change to what TaskColour returns has to be made here as well.
void TFrWorkPlanningTimeGrid::FillLegend()
{
    const std::pair<const char *, TColor> legend[] = {{KV_TR_NOOP("Selected tasks."), clLime},
                                                      {KV_TR_NOOP("Partly selected tasks."), ColourLightGreen},
                                                      {KV_TR_NOOP("Tasks selected by other workplans."), ColourLightRed},
                                                      {KV_TR_NOOP("Tasks partly selected by other workplans."), ColourRed}};
    for (int i = 0; i < 4; ++i) {
        m_sheet->SetCellValue(0, 11 + i, ResourceString(legend[i].first));
        m_sheet->GetCell(0, 11 + i)->SetColor(legend[i].second);
    }
}

} // namespace planning

// --- The window ------------------------------------------------------------------------------------

namespace {

// One clock shared by all windows. It is empty unless SetClock was called, and startOfWeek then
// takes the current week. The window reads it once, in its constructor, so a clock has to be set
// before the window is made.
std::function<TDateTime()> &weekPlanningClock()
{
    static std::function<TDateTime()> clock;
    return clock;
}

// The Monday of the clock's week.
TDateTime startOfWeek()
{
    if (!weekPlanningClock())
        return TDateFuncs::StartOfCurrentWeek();
    // Cutting off the time of day keeps the result a whole date. Wednesday 14:30 becomes
    // Wednesday, DayOfTheWeek gives 3, and two days less is the Monday.
    const TDateTime now = std::floor(weekPlanningClock()());
    return now - (DayOfTheWeek(now) - 1);
}

// Orders the nodes below Parent, and below each of them, as the level tree orders their levels.
void sortByLevel(QTreeWidgetItem &Parent, TDisplayedGroupingState Grouping, bool EmptyFirst)
{
    // The children are taken out, sorted and put back, level by level of the tree. The sort is
    // stable, so nodes that compare as equal keep the order they had.
    QList<QTreeWidgetItem *> children = Parent.takeChildren();
    // Serves both trees: nodes of the hidden tree lead to their level through the tree manager,
    // while nodes of the visible tree carry the level's address in their user data.
    const auto levelOf = [](const QTreeWidgetItem *Node) {
        if (auto *level = dynamic_cast<TLevel *>(TTreeManager::NodeObject(Node)))
            return level;
        return reinterpret_cast<TLevel *>(Node->data(0, Qt::UserRole).value<quintptr>());
    };
    std::stable_sort(children.begin(), children.end(), [&](const QTreeWidgetItem *A, const QTreeWidgetItem *B) {
        return TLevel::CompareLevel(levelOf(A), levelOf(B), Grouping, EmptyFirst) < 0;
    });
    Parent.addChildren(children);
    for (QTreeWidgetItem *child : children)
        sortByLevel(*child, Grouping, EmptyFirst);
}

// These plans are kept out of the plan box and have basis time only, so formatNode and
// showSelectedItems ask for no trim time with them.
bool periodicPlan(TPeriodType Period)
{
    return Period == TPeriodType::ptPeriodic1 || Period == TPeriodType::ptPeriodic2 || Period == TPeriodType::ptSpring;
}

// For nodes of the visible tree only, which carry the level's address as a number. A null node or
// one without the number gives null. The node does not own the level.
TLevel *nodeLevel(const QTreeWidgetItem *Node)
{
    return Node ? reinterpret_cast<TLevel *>(Node->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

constexpr int ColName = 0, ColGroup = 1, ColPgm = 2, ColFreqs = 3;

// The lowest byte is red, then green, then blue. So 255 is pure red, 65535 is red and green
// together, which is yellow, and 32768 is a middle green.
QColor fromColor(int Color) { return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF); }

// Null when nobody is active. Callers then use the level's plain text and the built-in picture
// colours.
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

// The first week of the cycle: per day an upper box for inventory, a lower one for floor; days
// without work greyed.
QPixmap weekPictogram(const TWeekPlanWorkArray &Work, const TPictoColor *Colours)
{
    QPixmap picture(55, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Each day is 7 pixels wide, with 3 extra before the weekend and 7 between weeks. Friday
    // starts at 28, Saturday at 35 + 3 = 38, Sunday at 45, and the next Monday at 49 + 7 = 56.
    // That is past the width of 55, so just one week is drawn.
    const auto x = [](int Day) { return 7 * Day + 7 * (Day / 7) + (Day % 7 >= 5 ? 3 : 0); };
    const QColor frame(102, 102, 102);
    for (int i = 0; i < int(Work.size()); ++i)
        if (Work[std::size_t(i)] == TWeekPlanWorkType::wpNoWorkDay && x(i) < 55) {
            painter.setPen(frame);
            painter.setBrush(QColor(221, 221, 221));
            painter.drawRect(x(i), 0, 7, 14);
            painter.drawLine(x(i) + 3, 7, x(i) + 5, 7);
        }
    const int none = Colours ? Colours->GetNoCleaning() : 16777215;
    const int inventory[] = {none, Colours ? Colours->GetLtInv() : 65535, Colours ? Colours->GetThoInv() : 32768};
    const int floor[] = {none, Colours ? Colours->GetLtFlo() : 65535, Colours ? Colours->GetThoFlo() : 255};
    painter.setPen(Qt::black);
    for (int i = 0; i < int(Work.size()); ++i) {
        // One number holds both kinds of work: divided by 3 it gives the inventory colour, and the
        // remainder gives the floor colour. Code 5 is inventory 1 and floor 2, so the upper box
        // takes the Lt colour and the lower one the Tho colour. A day with value 0 gives -1 and
        // gets no boxes.
        const int code = int(Work[std::size_t(i)]) - 1;
        if (code < 0 || x(i) >= 55)
            continue;
        painter.setBrush(fromColor(inventory[code / 3]));
        painter.drawRect(x(i), 0, 7, 7);
        painter.setBrush(fromColor(floor[code % 3]));
        painter.drawRect(x(i), 7, 7, 7);
    }
    return picture;
}

} // namespace

void TFrWeekPlanning::SetClock(std::function<TDateTime()> Clock) { weekPlanningClock() = std::move(Clock); }

// Builds the menus, both trees, the three panels and the timers, but binds no plan; that waits for
// the first showEvent. Customer may be null, in which case no plan can be picked and the hidden
// tree is not loaded. PickModal can be replaced to run the plan picker in another way than exec.
TFrWeekPlanning::TFrWeekPlanning(QWidget *Owner, TCustomer *Customer)
    : TDialogMainBase(QStringLiteral("FrWeekPlanning"), Owner), PickModal([](QDialog &D) { return D.exec(); }),
      m_customer(Customer),
      m_levels(std::make_unique<planning::TListOfLevels>()), m_freqList(std::make_unique<TObjWorkTypeFreqList>()),
      m_objWorkTypes(std::make_unique<ObjectWorkTypes::TObjectWorkType>())
{
    setWindowTitle(ResourceString("Weekplanning"));
    // Read before the panels are made, since all of them get this same date further down.
    // storePattern writes it to the levels as their week start.
    m_startDate = startOfWeek();
    auto *main = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    main->setMenuBar(menuBar);
    QMenu *files = menuBar->addMenu(ResourceString("Files"));
    acSelectWorkPlan = files->addAction(ResourceString("Select workplan..."));
    connect(acSelectWorkPlan, &QAction::triggered, this, &TFrWeekPlanning::SelectWorkPlan);
    mnRotation = menuBar->addMenu(ResourceString("Rotation"));
    struct Rotation {
        const char *Left, *Right;
        Qt::KeyboardModifiers Rows;
    };
    // The key combinations have the same meaning as those held while a shift button is clicked, so
    // menu and buttons end in the same branches of ShiftLevels.
    const Rotation rotations[] = {
        {KV_TR_NOOP("Rotate cleaningdays left"), KV_TR_NOOP("Rotate cleaningdays right"), Qt::NoModifier},
        {KV_TR_NOOP("Rotate thorough floor left"), KV_TR_NOOP("Rotate thorough floor right"), Qt::ShiftModifier},
        {KV_TR_NOOP("Rotate thorough inventory left"), KV_TR_NOOP("Rotate thorough inventory right"), Qt::ControlModifier},
        {KV_TR_NOOP("Rotate thorough floor/inventory left"), KV_TR_NOOP("Rotate thorough floor/inventory right"),
         Qt::ShiftModifier | Qt::ControlModifier},
    };
    for (const Rotation &r : rotations) {
        const Qt::KeyboardModifiers rows = r.Rows;
        connect(mnRotation->addAction(ResourceString(r.Left)), &QAction::triggered, this,
                [this, rows] { RotateAction(false, rows); });
        connect(mnRotation->addAction(ResourceString(r.Right)), &QAction::triggered, this,
                [this, rows] { RotateAction(true, rows); });
    }
    mnPlanning = menuBar->addMenu(ResourceString("Planning"));
    connect(mnPlanning->addAction(ResourceString("Even planning, all")), &QAction::triggered, this,
            [this] { PlanningAction(true, true); });
    connect(mnPlanning->addAction(ResourceString("Even planning, selected")), &QAction::triggered, this,
            [this] { PlanningAction(true, false); });
    connect(mnPlanning->addAction(ResourceString("Key planning, all")), &QAction::triggered, this,
            [this] { PlanningAction(false, true); });
    connect(mnPlanning->addAction(ResourceString("Key planning, selected")), &QAction::triggered, this,
            [this] { PlanningAction(false, false); });
    acKeyPlanningSetup = mnPlanning->addAction(ResourceString("Key Planning Setup"));
    connect(acKeyPlanningSetup, &QAction::triggered, this, &TFrWeekPlanning::KeyPlanningSetup);
    QMenu *view = menuBar->addMenu(ResourceString("View"));
    connect(view->addAction(ResourceString("Change timeformat")), &QAction::triggered, this, [this] {
        DMTimeFormats()->ShowNextTimeFormat();
        StartSumsRefresh();
    });
    connect(view->addAction(ResourceString("Font Size Change (Planning Sums)")), &QAction::triggered, this,
            &TFrWeekPlanning::FontSizeChange);
    acClassicRoomTime = view->addAction(ResourceString("Show Classic Room Time Representation"));
    acClassicRoomTime->setCheckable(true);
    // This runs for a click as well as when ReadFormSettings sets the saved state, so the panel's
    // flag follows the menu item in both cases. The new form appears when the refresh timer fires.
    connect(acClassicRoomTime, &QAction::toggled, this, [this](bool On) {
        FrWeekPlanningSums->ClassicRoomTime = On;
        StartSumsRefresh();
    });
    acClassicFreeColouring = view->addAction(ResourceString("Show Classic Free Time Coloring"));
    acClassicFreeColouring->setCheckable(true);
    connect(acClassicFreeColouring, &QAction::toggled, this, [this](bool On) {
        FrWeekPlanningSums->ClassicFreeColouring = On;
        StartSumsRefresh();
    });

    auto *body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto *left = new QVBoxLayout;
    body->addLayout(left, 1);
    cbWorkPlan = new QComboBox(this);
    cbWorkPlan->setObjectName(QStringLiteral("cbWorkPlan"));
    planning::SetUpWorkPlanBox(*cbWorkPlan);
    left->addWidget(cbWorkPlan);
    stPeriodType = new QLabel(this);
    edName = new QLabel(this);
    left->addWidget(stPeriodType);
    left->addWidget(edName);
    auto *totals = new QHBoxLayout;
    stTotal = new QLabel(this);
    stTimeUsed = new QLabel(this);
    stTimeAvalible = new QLabel(this);
    neArea = new QLabel(this);
    for (auto [caption, label] : {std::pair{KV_TR_NOOP("Norm:"), stTotal}, std::pair{KV_TR_NOOP("Assigned:"), stTimeUsed},
                                  std::pair{KV_TR_NOOP("Free:"), stTimeAvalible}, std::pair{KV_TR_NOOP("Area:"), neArea}}) {
        totals->addWidget(new QLabel(ResourceString(caption), this));
        totals->addWidget(label);
    }
    left->addLayout(totals);
    auto *options = new QHBoxLayout;
    options->addWidget(new QLabel(ResourceString("Team/Group Information"), this));
    cbWPGrouping = new QComboBox(this);
    cbWPGrouping->addItems({ResourceString("[None]"), ResourceString("Team"), ResourceString("Grouping A"),
                            ResourceString("Grouping B")});
    cbInclWPOwnInfo = new QComboBox(this);
    cbInclWPOwnInfo->addItems({ResourceString("Include workplan"), ResourceString("Exclude workplan")});
    cbShownWeeks = new QComboBox(this);
    cbShownWeeks->addItems({ResourceString("1 week"), ResourceString("2 weeks"), ResourceString("3 weeks"),
                            ResourceString("4 weeks"), ResourceString("1 month")});
    options->addWidget(cbWPGrouping);
    options->addWidget(cbInclWPOwnInfo);
    options->addWidget(new QLabel(ResourceString("Visual Week(s):"), this));
    options->addWidget(cbShownWeeks);
    left->addLayout(options);
    left->addWidget(new QLabel(ResourceString("Assigned work"), this));
    treeWPLevels = new QTreeWidget(this);
    treeWPLevels->setObjectName(QStringLiteral("treeWPLevels"));
    treeWPLevels->setColumnCount(4);
    treeWPLevels->setHeaderLabels({QString(), ResourceString("Group"), ResourceString("Pgm"), ResourceString("Freqs")});
    treeWPLevels->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeWPLevels->setColumnWidth(ColName, 165);
    treeWPLevels->setColumnWidth(ColGroup, 0);
    treeWPLevels->setColumnWidth(ColPgm, 35);
    treeWPLevels->setColumnWidth(ColFreqs, 40);
    treeWPLevels->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *avg = new QAction(ResourceString("Set all freqs to avg. daily operations"), treeWPLevels);
    connect(avg, &QAction::triggered, this, &TFrWeekPlanning::SetAllFreqsToAvg);
    treeWPLevels->addAction(avg);
    auto *connected = new QAction(ResourceString("Show connected work-/objecttypes"), treeWPLevels);
    connect(connected, &QAction::triggered, this, &TFrWeekPlanning::ShowConnectedWorkTypes);
    treeWPLevels->addAction(connected);
    left->addWidget(treeWPLevels, 1);
    treeLevels = new QTreeWidget(this);
    treeLevels->setObjectName(QStringLiteral("treeLevels"));
    // Stays hidden: it holds all levels of the customer as the tree manager loads them and is the
    // source from which rebuildTree picks the levels of the chosen plan.
    treeLevels->hide();
    FrWeekPlanningSums = new planning::TFrWeekPlanningSums(this);
    left->addWidget(FrWeekPlanningSums);

    auto *right = new QVBoxLayout;
    body->addLayout(right, 2);
    right->addWidget(new QLabel(ResourceString("Weekplanning and frequencies"), this));
    auto *owt = new QHBoxLayout;
    owt->addWidget(new QLabel(ResourceString("Object-/worktype:"), this));
    edObjectWorkTypeText = new QLabel(this);
    btnObjectWorkType = new QPushButton(QStringLiteral("..."), this);
    btnObjectWorkType->setObjectName(QStringLiteral("btnObjectWorkType"));
    connect(btnObjectWorkType, &QPushButton::clicked, this, &TFrWeekPlanning::btnObjectWorkTypeClick);
    owt->addWidget(edObjectWorkTypeText, 1);
    owt->addWidget(btnObjectWorkType);
    right->addLayout(owt);
    FrWeekPlanningDays = new planning::TFrWeekPlanningDays(this);
    FrWeekPlanningFreqs = new planning::TFrWeekPlanningFreqs(this);
    right->addWidget(FrWeekPlanningDays);
    right->addWidget(FrWeekPlanningFreqs, 1);
    auto *selected = new QHBoxLayout;
    gbSelectedItems = new QLabel(this);
    fnWPLevelArea = new QLabel(this);
    stWPLevelTimeB = new QLabel(this);
    stWPLevelTimeT = new QLabel(this);
    stWPLevelTimeBT = new QLabel(this);
    selected->addWidget(gbSelectedItems);
    for (auto [caption, label] : {std::pair{KV_TR_NOOP("Area:"), fnWPLevelArea}, std::pair{KV_TR_NOOP("Basis:"), stWPLevelTimeB},
                                  std::pair{KV_TR_NOOP("Trim:"), stWPLevelTimeT}, std::pair{KV_TR_NOOP("Sum:"), stWPLevelTimeBT}}) {
        selected->addWidget(new QLabel(ResourceString(caption), this));
        selected->addWidget(label);
    }
    right->addLayout(selected);
    auto *bottom = new QHBoxLayout;
    auto *btnTimeFormat = new QPushButton(QStringLiteral("50/0:30"), this);
    btnTimeFormat->setToolTip(ResourceString("Change time format (settings can be changed in usersettings)"));
    connect(btnTimeFormat, &QPushButton::clicked, this, [this] {
        DMTimeFormats()->ShowNextTimeFormat();
        StartSumsRefresh();
    });
    auto *btnClose = new QPushButton(ResourceString("&Closex"), this);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(btnTimeFormat);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);
    main->addLayout(bottom);
    StatusBar = new QStatusBar(this);
    // The loading animation of panel 0: a busy bar, shown while a plan is being bound.
    AnimateLoading = new QProgressBar(this);
    AnimateLoading->setObjectName(QStringLiteral("AnimateLoading"));
    // A range from 0 to 0 makes the bar run without showing a percentage.
    AnimateLoading->setRange(0, 0);
    AnimateLoading->setTextVisible(false);
    AnimateLoading->setFixedWidth(60);
    AnimateLoading->hide();
    StatusBar->addWidget(AnimateLoading);
    auto *hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("pnStatusHint"));
    StatusBar->addWidget(hint, 1);
    main->addWidget(StatusBar);

    // Waits until the selection has settled; see treeSelectionChanged. The second timer gathers
    // changes before the sums are computed again.
    AccumulatedSumsTimer = new QTimer(this);
    AccumulatedSumsTimer->setInterval(50);
    connect(AccumulatedSumsTimer, &QTimer::timeout, this, &TFrWeekPlanning::accumulatedSumsTick);
    TimerSumUpdate = new QTimer(this);
    TimerSumUpdate->setInterval(200);
    connect(TimerSumUpdate, &QTimer::timeout, this, &TFrWeekPlanning::SumsRefreshTick);

    m_treeManager = new TTreeManager(this);
    m_timeGrid = new planning::TFrWorkPlanningTimeGrid(this);
    m_treeManager->SetTree(treeLevels);
    // The hidden tree in the order of the plan being bound (the chosen one), each time its load has
    // ended.
    m_treeManager->ThreadEnded = [this](QObject *) {
        const auto *plan = reinterpret_cast<TWorkPlan *>(cbWorkPlan->currentData().value<quintptr>());
        sortByLevel(*treeLevels->invisibleRootItem(),
                    plan ? plan->GetDisplayedGroupingState() : TDisplayedGroupingState::dgsNone,
                    plan && plan->GetBlankGroupFirst());
    };

    FrWeekPlanningDays->SetStartDate(m_startDate);
    FrWeekPlanningFreqs->SetStartDate(m_startDate);
    FrWeekPlanningSums->SetStartDate(m_startDate);
    FrWeekPlanningDays->SetWorkPlan(nullptr);
    FrWeekPlanningFreqs->SetWorkPlan(nullptr);
    FrWeekPlanningSums->SetFontSize(m_sumsFontSize);

    // The box is filled before its signal is connected, so adding the first entry does not start
    // to bind a plan while the window is still being built.
    fillWorkPlanBox();
    connect(cbWorkPlan, &QComboBox::currentIndexChanged, this, [this] { cbWorkPlanChange(); });
    connect(treeWPLevels, &QTreeWidget::itemSelectionChanged, this, &TFrWeekPlanning::treeSelectionChanged);
    connect(FrWeekPlanningDays, &planning::TFrWeekPlanningDays::PatternChanged, this, &TFrWeekPlanning::storePattern);
    // The levels are already changed when this signal arrives. Nodes and sums are refreshed here
    // only if the common days form a valid pattern; RotateAction refreshes them in each case.
    connect(FrWeekPlanningDays, &planning::TFrWeekPlanningDays::LevelsShifted, this, [this] {
        if (FrWeekPlanningDays->PatternValid()) {
            refreshSelectedNodes();
            StartSumsRefresh();
        }
    });
    connect(FrWeekPlanningFreqs, &planning::TFrWeekPlanningFreqs::FrequencyChanged, this, [this] {
        refreshSelectedNodes();
        StartSumsRefresh();
    });
    connect(cbWPGrouping, &QComboBox::currentIndexChanged, this,
            [this](int Index) { FrWeekPlanningSums->SetGrouping(Index); });
    // The first entry of the box, index 0, is the one that includes the work plan.
    connect(cbInclWPOwnInfo, &QComboBox::currentIndexChanged, this,
            [this](int Index) { FrWeekPlanningSums->SetIncludeOwnPlan(Index == 0); });
    connect(cbShownWeeks, &QComboBox::currentIndexChanged, this,
            [this](int Index) { FrWeekPlanningSums->SetVisualWeeks(Index); });
    setEnabledStates();
}

TFrWeekPlanning::~TFrWeekPlanning()
{
    AccumulatedSumsTimer->stop();
    TimerSumUpdate->stop();
    // The tree manager refers to the hidden tree and its nodes.
    delete m_treeManager;
}

bool TFrWeekPlanning::mayWrite() const { return TUserRights::MayWrite(TRightArea::raWorkPlanning); }

void TFrWeekPlanning::fillWorkPlanBox()
{
    // Periodic and spring plans have no week planning.
    planning::FillWorkPlanBox(*cbWorkPlan, m_customer, [](const TWorkPlan &P) { return !periodicPlan(P.GetPeriodType()); });
}

// Offers all plans of the customer, with the present one preselected. The choice only moves the
// plan box, whose signal then does the binding, so picking here and picking in the box follow one
// path.
void TFrWeekPlanning::SelectWorkPlan()
{
    if (!m_customer)
        return;
    TFormWorkPlans picker(this);
    picker.SetSelectionMode();
    picker.SetWorkPlanList(m_customer->GetWorkPlanList());
    if (TWorkPlan *current = m_workPlan)
        picker.FrameWorkPlans->SelectObject(current);
    if (PickModal(picker) != QDialog::Accepted)
        return;
    TWorkPlan *chosen = picker.GetSelectedWorkPlan();
    // Periodic and spring plans have no week planning: they are not in the plan box.
    const int index = chosen ? cbWorkPlan->findData(QVariant::fromValue(quintptr(chosen))) : -1;
    // The index is -1 when nothing was chosen or the plan is not in the box, and the present plan
    // then stays bound.
    if (index >= 0)
        cbWorkPlan->setCurrentIndex(index);
}

// Names the plan to work on and starts loading the hidden tree, which happens only while that tree
// is empty. It does not fill the panels: cbWorkPlanChange does so, at the first show or when the
// user picks a plan.
void TFrWeekPlanning::SetWorkPlan(TWorkPlan *Plan)
{
    m_workPlan = Plan;
    if (m_customer && treeLevels->topLevelItemCount() == 0)
        m_treeManager->LoadLevel(m_customer, false);
    if (Plan) {
        // Moving the box would otherwise call cbWorkPlanChange at once, and that method itself
        // calls this one while it is binding.
        QSignalBlocker block(cbWorkPlan);
        cbWorkPlan->setCurrentIndex(cbWorkPlan->findData(QVariant::fromValue(quintptr(Plan))));
    }
    setEnabledStates();
    FrWeekPlanningDays->UpdateHeaders();
    FrWeekPlanningFreqs->UpdateHeaders();
    FrWeekPlanningSums->TakePeriodDef();
    FrWeekPlanningSums->UpdateLayout();
}

void TFrWeekPlanning::ShowHint(const QString &Hint)
{
    if (auto *panel = StatusBar->findChild<QLabel *>(QStringLiteral("pnStatusHint")))
        panel->setText(Hint);
}

// The plan is bound on the first show only; showing the window again keeps its state.
void TFrWeekPlanning::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    TWorkPlan *chosen = m_workPlan;
    // Forgetting the plan makes cbWorkPlanChange treat it as newly chosen, so everything is
    // filled. The plan is kept in the box, with signals blocked so that it is bound once by the
    // call below and not twice. If none was set, the box's present entry is bound.
    m_workPlan = nullptr;
    if (chosen) {
        QSignalBlocker block(cbWorkPlan);
        cbWorkPlan->setCurrentIndex(cbWorkPlan->findData(QVariant::fromValue(quintptr(chosen))));
    }
    cbWorkPlanChange();
}

// Binds the plan that the box shows: tree, totals, panels and group captions, and last the
// selection. An empty box does nothing. The guard hides the bar and gives the cursor back on every
// way out, the early return included.
void TFrWeekPlanning::cbWorkPlanChange()
{
    if (cbWorkPlan->currentIndex() < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AnimateLoading->show();
    const auto done = qScopeGuard([this] {
        AnimateLoading->hide();
        QApplication::restoreOverrideCursor();
    });
    // The hidden tree may still be loading in the background; it must be complete and sorted
    // before it is read.
    m_treeManager->WaitForThread();
    auto *plan = reinterpret_cast<TWorkPlan *>(cbWorkPlan->currentData().value<quintptr>());
    if (plan == m_workPlan && treeWPLevels->topLevelItemCount() > 0)
        return;
    m_workPlan = plan;
    FrWeekPlanningSums->hide();
    // The first binding without an earlier SetWorkPlan has no tree yet, so it is loaded now and
    // waited for.
    if (treeLevels->topLevelItemCount() == 0) {
        SetWorkPlan(plan);
        m_treeManager->WaitForThread();
    }
    stPeriodType->setText(planning::WorkPlanBoxPeriodText(*cbWorkPlan));
    edName->setText(plan->GetText());
    const auto fmt = [plan](double V) { return DMTimeFormats()->FormatTime(2, plan->GetPeriodType(), V); };
    stTotal->setText(fmt(plan->GetDispTimeOverall()));
    // For a writer, rebuilding the tree can bring stored days in line with the programme code. The
    // used and free times are therefore read after it.
    rebuildTree();
    stTimeUsed->setText(fmt(plan->GetUsedTime()));
    stTimeAvalible->setText(fmt(plan->GetFreeTime()));
    const double area = plan->GetPlannedAreaOverall();
    neArea->setText(QString::number(area, 'f', 2));
    neArea->setToolTip(ResourceString("%1 m² per hour").arg(QString::number(planning::AreaPerHour(area, plan->GetUsedTime()), 'f', 2)));
    FrWeekPlanningSums->SetFontSize(m_sumsFontSize);
    if (treeWPLevels->topLevelItemCount() > 0)
        treeWPLevels->setCurrentItem(treeWPLevels->topLevelItem(0));
    // The window works on its own copy, so a choice in the object and work type dialog does not
    // reach the plan through this object.
    m_objWorkTypes->Assign(*plan->GetObjectWorkType());
    static const char *const howMany[] = {KV_TR_NOOP("[None]"), KV_TR_NOOP("[Some]"), KV_TR_NOOP("[All]")};
    edObjectWorkTypeText->setText(ResourceString(howMany[std::clamp(m_objWorkTypes->HowMany(), 0, 2)]));
    // The headers are written after the panels have the plan, because the day grid gets its column
    // count from the plan's cycle.
    FrWeekPlanningFreqs->SetWorkPlan(plan);
    FrWeekPlanningDays->SetWorkPlan(plan);
    FrWeekPlanningSums->SetWorkPlan(plan);
    FrWeekPlanningDays->UpdateHeaders();
    FrWeekPlanningFreqs->UpdateHeaders();
    TTeam *team = plan->GetTeam();
    cbWPGrouping->setItemText(1, team ? ResourceString("Team: [%1] %2").arg(team->GetUserID(), team->GetText())
                                      : ResourceString("Team"));
    cbWPGrouping->setItemText(2, plan->GetGroupingA().isEmpty() ? ResourceString("Grouping A")
                                                                 : ResourceString("Grouping A: %1").arg(plan->GetGroupingA()));
    cbWPGrouping->setItemText(3, plan->GetGroupingB().isEmpty() ? ResourceString("Grouping B")
                                                                 : ResourceString("Grouping B: %1").arg(plan->GetGroupingB()));
    FrWeekPlanningSums->show();
    setEnabledStates();
    // Has to come last: the frequency panel dropped its rows when it got the plan, and the levels,
    // patterns and frequencies are filled again from the selection here.
    HandleSelectionChange();
}

// Without a plan or the write right, the tree is disabled along with the menus and the type
// button. The trim and sum fields are enabled only for the three plain period types.
void TFrWeekPlanning::setEnabledStates()
{
    const bool bound = m_workPlan != nullptr;
    const bool write = bound && mayWrite();
    treeWPLevels->setEnabled(write);
    btnObjectWorkType->setEnabled(write);
    edObjectWorkTypeText->setEnabled(write);
    mnRotation->setEnabled(write);
    mnPlanning->setEnabled(write);
    acKeyPlanningSetup->setEnabled(write);
    const TPeriodType period = bound ? m_workPlan->GetPeriodType() : TPeriodType::ptNone;
    const bool trim = period == TPeriodType::ptPeriod1 || period == TPeriodType::ptPeriod2 ||
        period == TPeriodType::ptPeriod3;
    stWPLevelTimeT->setEnabled(trim);
    stWPLevelTimeBT->setEnabled(trim);
}

void TFrWeekPlanning::rebuildTree()
{
    // Clearing and filling the tree can change its selection. With this flag set,
    // treeSelectionChanged does nothing, so no panel is filled from a half-built tree.
    m_rebuilding = true;
    treeWPLevels->hide();
    treeWPLevels->clear();
    std::unordered_map<const TLevel *, QTreeWidgetItem *> added;
    const bool write = mayWrite();
    // Adds a level after its parents, calling itself upwards, so the visible tree keeps the shape
    // of the hidden one. A parent that the plan does not use still gets a node, and formatNode
    // colours it grey. The map gives each level one node, however many children ask for it.
    std::function<QTreeWidgetItem *(QTreeWidgetItem *)> add = [&](QTreeWidgetItem *Hidden) -> QTreeWidgetItem * {
        auto *level = dynamic_cast<TLevel *>(TTreeManager::NodeObject(Hidden));
        if (!level)
            return nullptr;
        if (auto found = added.find(level); found != added.end())
            return found->second;
        QTreeWidgetItem *parent = Hidden->parent() ? add(Hidden->parent()) : nullptr;
        auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(treeWPLevels);
        node->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(level)));
        TUserSettings *settings = activeSettings();
        node->setText(ColName, settings ? settings->GetNodeText(level) : level->GetText());
        added.emplace(level, node);
        formatNode(node);
        return node;
    };
    std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *Hidden) {
        auto *level = dynamic_cast<TLevel *>(TTreeManager::NodeObject(Hidden));
        // Only levels with work in this plan start a branch. Their stored days are adjusted before
        // the node is added, because adding it draws the week picture from those days.
        if (level && level->GetSumList()->WorkPlanUsed(m_workPlan)) {
            // Only a writer brings the stored days in line with the programme code.
            if (TPlan *plan = planning::planOf(level, m_workPlan->GetPlanType()); plan && write)
                plan->CheckOrSetAsPgmKey();
            add(Hidden);
        }
        for (int i = 0; i < Hidden->childCount(); ++i)
            walk(Hidden->child(i));
    };
    for (int i = 0; i < treeLevels->topLevelItemCount(); ++i)
        walk(treeLevels->topLevelItem(i));
    sortByLevel(*treeWPLevels->invisibleRootItem(), TDisplayedGroupingState::dgsNone, false);
    // Expanding comes after the sort, since sorting takes the nodes out of the tree and they would
    // lose their open state.
    treeWPLevels->expandAll();
    treeWPLevels->show();
    m_rebuilding = false;
}

// Draws one node from the present data, so it has to be called again after each change to its
// level. Grey means that the plan has no work here, blue that there is time, and black that there
// is work with zero time.
void TFrWeekPlanning::formatNode(QTreeWidgetItem *Node)
{
    TLevel *level = nodeLevel(Node);
    if (!level || !m_workPlan)
        return;
    const TBasisTrimType kind = periodicPlan(m_workPlan->GetPeriodType()) ? TBasisTrimType::btBasis
                                                                           : TBasisTrimType::btBasisAndTrim;
    TLevelSumList *sums = level->GetSumList();
    QColor colour = Qt::gray;
    if (sums->WorkPlanUsed(m_workPlan))
        colour = sums->GetBasisTrimTime(m_workPlan, kind) > 0 ? QColor(Qt::blue) : QColor(Qt::black);
    Node->setForeground(ColName, colour);
    // A level without a plan of this type, such as one that is only a parent, keeps its code,
    // frequency mark and picture empty.
    if (TPlan *plan = planning::planOf(level, m_workPlan->GetPlanType())) {
        TPgmCode *code = plan->GetProgramInfo()->GetPgmCode(m_workPlan->GetPeriodType());
        Node->setText(ColPgm, code ? code->GetStr() : QString());
        Node->setText(ColFreqs, sums->AnyFreqsSet(m_workPlan) ? ResourceString("True") : QString());
        TWeekPlanWorkArray work;
        level->GetWeekPlanWorkArrayPlanType(m_workPlan->GetPeriodType(), m_workPlan->GetPlanType(), false, work);
        TUserSettings *settings = activeSettings();
        Node->setIcon(ColName, QIcon(weekPictogram(work, settings ? settings->GetPictoColor() : nullptr)));
    }
    // Struck out when the level or one above it is inactive; with a plan the question is asked for
    // that plan type, otherwise in general.
    QFont font = Node->font(ColName);
    font.setStrikeOut(planning::planOf(level, m_workPlan->GetPlanType()) ? level->InActiveSelfOrParent(m_workPlan->GetPlanType())
                                                              : level->InActiveSelfOrParent());
    Node->setFont(ColName, font);
}

void TFrWeekPlanning::refreshSelectedNodes()
{
    for (QTreeWidgetItem *node : treeWPLevels->selectedItems())
        formatNode(node);
}

void TFrWeekPlanning::refreshAllNodes()
{
    for (QTreeWidgetItemIterator it(treeWPLevels); *it; ++it)
        formatNode(*it);
}

// Calls HandleSelectionChange at once in most cases, but waits when the selection became empty or
// lost one item, as such a state can be a step on the way to the next selection.
void TFrWeekPlanning::treeSelectionChanged()
{
    if (m_rebuilding)
        return;
    const int count = int(treeWPLevels->selectedItems().size());
    if (count == 0 || count == m_selectionCount - 1) {
        // No count can equal -100, so the first tick always differs. After a drop to 0, tick one
        // stores 0, tick two finds 0 again, stops the timer and handles the selection, about 100
        // ms later.
        m_selectionCount = -100;
        AccumulatedSumsTimer->start();
    }
    // While the timer runs, further changes are left to it, so the panels are filled once.
    if (!AccumulatedSumsTimer->isActive())
        HandleSelectionChange();
}

// The selection counts as settled when two ticks in a row see the same number of items; the number
// is compared, not the items themselves.
void TFrWeekPlanning::accumulatedSumsTick()
{
    const int count = int(treeWPLevels->selectedItems().size());
    if (count == m_selectionCount) {
        AccumulatedSumsTimer->stop();
        HandleSelectionChange();
    } else {
        m_selectionCount = count;
    }
}

// Fills the shared level list from the selected nodes and rebuilds all that depends on it. A
// selected parent that the plan does not use is left out of the list. The list must be complete
// before SetLevels, because the day grid reads the common days right then.
void TFrWeekPlanning::HandleSelectionChange()
{
    m_levels->Clear();
    const QList<QTreeWidgetItem *> selected = treeWPLevels->selectedItems();
    if (m_workPlan) {
        m_levels->SetWorkPlan(m_workPlan);
        for (QTreeWidgetItem *node : selected)
            if (TLevel *level = nodeLevel(node); level && level->GetSumList()->WorkPlanUsed(m_workPlan))
                m_levels->Add(level);
    }
    FrWeekPlanningDays->SetLevels(m_levels.get());
    FrWeekPlanningFreqs->SetLevels(m_levels.get());
    FrWeekPlanningSums->SetLevels(m_levels.get());
    // The old list ends here while the frequency panel still holds its address. SetFreqList below
    // has to hand over the new one before that panel is used again.
    m_freqList = std::make_unique<TObjWorkTypeFreqList>();
    if (m_workPlan) {
        for (int i = 0; i < m_levels->Count(); ++i) {
            planning::TListOfLevelsItem &item = m_levels->GetItem(i);
            // The level's own sums of the plan: asking the plan's work list scanned all of it
            // for every level.
            calc::TObjWorkTypePairs pairs;
            TLevelSumList *sums = item.Level->GetSumList();
            for (int s = 0; s < sums->GetCount(); ++s)
                if (TLevelSum *sum = sums->GetItems(s); sum->GetWorkPlan() == m_workPlan)
                    pairs.emplace_back(sum->GetObjectType(), sum->GetWorkType());
            // The calculation has to be prepared for the plan type before CalcRoom is used. Each
            // level adds its frequencies to the same list.
            item.PrepareCalcRoom(m_workPlan->GetPlanType());
            item.CalcRoom()->FillObjWorkTypeFreqList(m_freqList.get(), pairs, m_workPlan->GetPeriodType());
        }
        // Puts rows of the same object and work type next to each other, which SetFreqList needs
        // to show their name only once.
        m_freqList->SortIt();
        // Marked days: the week plannings' common code, empty when the levels differ.
        for (int f = 0; f < m_freqList->Count(); ++f) {
            TObjWorkTypeFreq &freq = *m_freqList->GetItems(f);
            bool first = true;
            for (int i = 0; i < m_levels->Count(); ++i) {
                TLevelSum *sum = planning::planSum(m_levels->GetItem(i).Level, freq, m_workPlan);
                if (!sum)
                    continue;
                // A level with a sum but no planning counts as having no marked days. If two
                // levels have days 0 and 3 and a third has day 0 alone, the codes differ and the
                // row ends up empty; a later level cannot fill it again.
                TWeekPlanning *planning = planning::planningOf(sum, freq);
                const TDays code = planning ? planning->GetPlanningCode() : TDays{};
                if (first)
                    freq.MarkedDays = code;
                else if (freq.MarkedDays != code)
                    freq.MarkedDays = {};
                first = false;
            }
        }
    }
    FrWeekPlanningFreqs->SetFreqList(m_freqList.get());
    // Only the room row depends on the selection, so the other rows are not computed again.
    FrWeekPlanningSums->UpdateRoomTimes();
    showSelectedItems();
    FrWeekPlanningFreqs->setEnabled(!selected.isEmpty());
}

// Adds up the selected nodes themselves, not the shared list, so the area of a selected parent
// without work in the plan is counted too. With nothing selected all values are zero.
void TFrWeekPlanning::showSelectedItems()
{
    const QList<QTreeWidgetItem *> selected = treeWPLevels->selectedItems();
    gbSelectedItems->setText(ResourceString("(%1) Selected elements").arg(selected.size()));
    double area = 0, basis = 0, trim = 0;
    for (QTreeWidgetItem *node : selected) {
        TLevel *level = nodeLevel(node);
        if (!level)
            continue;
        area += level->GetAreaNetto();
        if (m_workPlan) {
            TLevelSumList *sums = level->GetSumList();
            basis += sums->GetBasisTrimTime(m_workPlan, TBasisTrimType::btBasis);
            if (!periodicPlan(m_workPlan->GetPeriodType()))
                trim += sums->GetBasisTrimTime(m_workPlan, TBasisTrimType::btTrim);
        }
    }
    fnWPLevelArea->setText(QString::number(area, 'f', 2));
    const TPeriodType period = m_workPlan ? m_workPlan->GetPeriodType() : TPeriodType::ptNone;
    stWPLevelTimeB->setText(DMTimeFormats()->FormatTime(2, period, basis));
    stWPLevelTimeT->setText(DMTimeFormats()->FormatTime(2, period, trim));
    stWPLevelTimeBT->setText(DMTimeFormats()->FormatTime(2, period, basis + trim));
}

// Stores the common pattern on all selected levels. Each value is written only where it differs,
// and nodes and sums are refreshed only if something was written. An invalid pattern is not
// stored, so the levels keep their last valid one.
void TFrWeekPlanning::storePattern()
{
    if (!m_workPlan || !FrWeekPlanningDays->PatternValid() || !mayWrite())
        return;
    const planning::TCleanAndThoDays &pattern = FrWeekPlanningDays->Pattern();
    const TPeriodType period = m_workPlan->GetPeriodType();
    bool changed = false;
    for (int i = 0; i < m_levels->Count(); ++i) {
        TPlan *plan = planning::planOf(m_levels->GetItem(i).Level, m_workPlan->GetPlanType());
        if (!plan)
            continue;
        TCleaningDays *days = plan->GetCleaningDays();
        // The days count from the week start, so both are brought in line with the grid that shows
        // them.
        if (days->GetWeekStartDate(period) != m_startDate) {
            days->SetWeekStartDate(period, m_startDate);
            changed = true;
        }
        if (days->GetDays(period) != pattern.CleaningDays) {
            days->SetDays(period, pattern.CleaningDays);
            changed = true;
        }
        if (days->GetThoFlo(period) != pattern.ThoFloDays) {
            days->SetThoFlo(period, pattern.ThoFloDays);
            changed = true;
        }
        if (days->GetThoInv(period) != pattern.ThoInvDays) {
            days->SetThoInv(period, pattern.ThoInvDays);
            changed = true;
        }
    }
    if (changed) {
        refreshSelectedNodes();
        StartSumsRefresh();
    }
}

// Starting a running timer begins its 200 ms anew, so a quick row of clicks leads to one
// calculation after the last of them.
void TFrWeekPlanning::StartSumsRefresh() { TimerSumUpdate->start(); }

// If a calculation is still running, it is asked to stop and the timer goes on, so the next tick
// tries again. Otherwise the timer stops first, which makes this a single run for each request.
void TFrWeekPlanning::SumsRefreshTick()
{
    if (FrWeekPlanningSums->IsBusy()) {
        FrWeekPlanningSums->Abort();
        return;
    }
    TimerSumUpdate->stop();
    // Clears an abort asked for by an earlier tick; without it the two updates would return
    // without writing.
    FrWeekPlanningSums->BeginCalc();
    FrWeekPlanningSums->UpdateRoomTimes();
    FrWeekPlanningSums->UpdatePlanTimes();
    FrWeekPlanningSums->EndCalc();
}

// Used by the Rotation menu. ShiftLevels changes the stored days and reads them back into the
// grid; the nodes and sums are then refreshed here even if the common pattern is not valid.
void TFrWeekPlanning::RotateAction(bool Right, Qt::KeyboardModifiers Rows)
{
    if (!m_workPlan || !mayWrite())
        return;
    FrWeekPlanningDays->ShiftLevels(Right, Rows);
    refreshSelectedNodes();
    StartSumsRefresh();
}

void TFrWeekPlanning::PlanningAction(bool Even, bool All)
{
    if (!m_workPlan || !mayWrite())
        return;
    // A null list stands for all levels of the plan, otherwise only the selected ones are planned.
    planning::TListOfLevels *levels = All ? nullptr : m_levels.get();
    if (Even)
        planning::EvenPlanning(m_workPlan, levels, m_startDate);
    else
        planning::KeyPlanning(m_workPlan, levels, m_startDate);
    // The planning changed days and frequencies outside the panels, so the selection is handled
    // again to read them back. Then the nodes that may have changed get their new pictures.
    HandleSelectionChange();
    All ? refreshAllNodes() : refreshSelectedNodes();
    StartSumsRefresh();
}

void TFrWeekPlanning::KeyPlanningSetup()
{
    TFormProgramKey keys(this, m_customer);
    keys.exec();
}

// The dialog edits its own copy, which is taken over only after OK; on cancel the window's
// selection stays as it was. The text then shows none, some or all by the number that HowMany
// gives.
void TFrWeekPlanning::btnObjectWorkTypeClick()
{
    TFrObjectWorkType dialog(this);
    dialog.Selection().Assign(*m_objWorkTypes);
    dialog.ShowSelection();
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.StoreSelection();
    m_objWorkTypes->Assign(dialog.Selection());
    static const char *const howMany[] = {KV_TR_NOOP("[None]"), KV_TR_NOOP("[Some]"), KV_TR_NOOP("[All]")};
    edObjectWorkTypeText->setText(ResourceString(howMany[std::clamp(m_objWorkTypes->HowMany(), 0, 2)]));
}

// Works on every selected node with a level, one level at a time through the plan's work list, and
// redraws each node so that its frequency mark follows.
void TFrWeekPlanning::SetAllFreqsToAvg()
{
    if (!m_workPlan || !mayWrite())
        return;
    for (QTreeWidgetItem *node : treeWPLevels->selectedItems())
        if (TLevel *level = nodeLevel(node)) {
            m_workPlan->GetWorkList()->SetAllFreqsToAvg(*level);
            formatNode(node);
        }
    StartSumsRefresh();
}

// The window is filled when it is opened, from the levels selected at that moment. It does not
// follow later changes until this command is chosen again.
void TFrWeekPlanning::ShowConnectedWorkTypes()
{
    m_timeGrid->FillTimes(m_workPlan, m_levels.get());
    m_timeGrid->FillColours(m_workPlan, m_levels.get());
    m_timeGrid->FillLegend();
    m_timeGrid->show();
}

void TFrWeekPlanning::FontSizeChange()
{
    m_sumsFontSize = planning::NextSumsFontSize(m_sumsFontSize);
    FrWeekPlanningSums->SetFontSize(m_sumsFontSize);
}

// The boxes and menu items are set through their normal calls, so their signals pass the values on
// to the sums panel. The font size has no such control and is applied at the end.
void TFrWeekPlanning::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // A value that is missing or of another type keeps its default.
    const auto readInt = [&Registry](const char *Name, int Low, int High, auto Apply) {
        try {
            if (!Registry.ValueExists(QString::fromLatin1(Name)))
                return;
            const int v = Registry.ReadInteger(QString::fromLatin1(Name));
            // A number outside the range is ignored like a missing one, so a box does not get an
            // index it has no entry for.
            if (v >= Low && v <= High)
                Apply(v);
        } catch (const ERegistryException &) {
        }
    };
    readInt("cbWPGrouping", 0, 3, [this](int V) { cbWPGrouping->setCurrentIndex(V); });
    readInt("cbInclWPOwnInfo", 0, 1, [this](int V) { cbInclWPOwnInfo->setCurrentIndex(V); });
    // The value 0 stands for the default of 8, and 7 to 9 are taken as they are. Values from 1 to
    // 6 pass the range test but are ignored, which keeps the present size.
    readInt("PlanningSumFontSize", 0, 9, [this](int V) {
        if (V == 0 || V >= 7)
            m_sumsFontSize = V == 0 ? 8 : V;
    });
    readInt("ShowClassicRoomTimeRep", 0, 1, [this](int V) { acClassicRoomTime->setChecked(V != 0); });
    readInt("ShowClassicFreeTimeColoring", 0, 1, [this](int V) { acClassicFreeColouring->setChecked(V != 0); });
    readInt("ShownWeeks", 0, 4, [this](int V) { cbShownWeeks->setCurrentIndex(V); });
    FrWeekPlanningSums->SetFontSize(m_sumsFontSize);
}

// The names have to match those in ReadFormSettings, and the boxes are saved by index, so a new
// entry put between the others would change what a saved value means.
void TFrWeekPlanning::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    Registry.WriteInteger(QStringLiteral("pnTree Width"), treeWPLevels->width());
    Registry.WriteInteger(QStringLiteral("cbWPGrouping"), cbWPGrouping->currentIndex());
    Registry.WriteInteger(QStringLiteral("cbInclWPOwnInfo"), cbInclWPOwnInfo->currentIndex());
    Registry.WriteInteger(QStringLiteral("PlanningSumFontSize"), m_sumsFontSize);
    Registry.WriteBool(QStringLiteral("ShowClassicRoomTimeRep"), acClassicRoomTime->isChecked());
    Registry.WriteBool(QStringLiteral("ShowClassicFreeTimeColoring"), acClassicFreeColouring->isChecked());
    Registry.WriteInteger(QStringLiteral("ShownWeeks"), cbShownWeeks->currentIndex());
}

} // namespace kv
