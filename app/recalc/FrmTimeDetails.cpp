/*
 * Builds a read-only grid of object types by period types twice, once for times and once for
 * costs, and fills both from one of two sum lists. The constructor creates the widgets and cells;
 * the numbers arrive in showEvent and again when the Own/Total buttons or the work-type box
 * change. Cells and the fixed tables share their indexes: row r belongs to kRowTypes[r], column c
 * to period type c + 1. FillValues therefore needs the finished cell arrays. The captions take
 * their own path: a timer copies them from the shared time formats, and without those the initial
 * texts stay.
 */
#include "app/recalc/FrmTimeDetails.h"

#include "app/recalc/TimeCostViews.h"

#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/planning/TimeCosts.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

using components::TZVRShowCost;
using components::TZVRShowTime;

namespace {
// Column part of the cell object names. The index is the period type less one, so "Period2T" at
// index 3 names the cells of period type 4; another order here would name cells after a period
// they do not show.
constexpr std::array<const char *, TTimeDetailsForm::ColumnCount> kColumnParts = {
    "Period1", "Period1T", "Period2", "Period2T", "Period3", "Period3T", "Periodic1", "Periodic2", "Spring"};
// Parallel to kColumnParts, index by index. The texts stay untranslated here and go through
// ResourceString when the labels are built.
constexpr std::array<const char *, TTimeDetailsForm::ColumnCount> kColumnTitles = {
    KV_TR_NOOP("Period 1"), KV_TR_NOOP("Trim_x"),      KV_TR_NOOP("Period 2"),      KV_TR_NOOP("Trim_x"), KV_TR_NOOP("Period 3"),
    KV_TR_NOOP("Trim_x"),   KV_TR_NOOP("Periodic\n1"), KV_TR_NOOP("Periodic\n2"), KV_TR_NOOP("Spring")};
// Parallel to kRowTitles and kRowTypes. A new row needs an entry in all three and a higher
// RowCount; an entry left out still compiles and leaves a null pointer or a zero object type.
constexpr std::array<const char *, TTimeDetailsForm::RowCount> kRowParts = {"Flo", "Inv", "Wal", "Cei", "Win", "Sup", "Out", "SUM"};
constexpr std::array<const char *, TTimeDetailsForm::RowCount> kRowTitles = {
    KV_TR_NOOP("Floor_x"), KV_TR_NOOP("Inventory"),   KV_TR_NOOP("Wall"),    KV_TR_NOOP("Ceiling"),
    KV_TR_NOOP("Window"),  KV_TR_NOOP("Suppl. time"), KV_TR_NOOP("Outdoor"), KV_TR_NOOP("SUM")};
// The object type of each row.
constexpr std::array<TObjectType, TTimeDetailsForm::RowCount> kRowTypes = {
    TObjectType::otFloor,  TObjectType::otInventory, TObjectType::otWall,    TObjectType::otCeiling,
    TObjectType::otWindow, TObjectType::otSuppTime,  TObjectType::otOutdoor, TObjectType::otAllObjects};

// Creates one checkable button and puts it into Group. A QButtonGroup is exclusive by default, so
// checking one button releases the other without further code. Parent owns the button.
QToolButton *radio(QWidget *Parent, QLayout *Layout, QButtonGroup *Group, const char *Name, const char *Caption)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setText(ResourceString(Caption));
    b->setCheckable(true);
    Group->addButton(b);
    Layout->addWidget(b);
    return b;
}
} // namespace

// The typed flags say what the two lists really are: FillValues casts a list on the strength of
// its flag, without a check of its own. Either list may be null.
TTimeDetailsForm::TTimeDetailsForm(QWidget *Owner, TTimeCostList *OwnList, TTimeCostList *TotalList, TPlanType PlanType,
                                   bool ShowTotal, bool OwnListPlanTyped, bool TotalListPlanTyped)
    : TDialogMainBase(QStringLiteral("TimeDetailsForm"), Owner), m_ownList(OwnList), m_totalList(TotalList), m_planType(PlanType),
      m_showTotal(ShowTotal), m_ownTyped(OwnListPlanTyped), m_totalTyped(TotalListPlanTyped)
{
    setWindowTitle(ResourceString("Time/Cost details"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(ResourceString("Time & Cost Details"), this);
    title->setObjectName(QStringLiteral("pnHeader"));
    layout->addWidget(title);

    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);
    m_selector = new QWidget(this);
    m_selector->setObjectName(QStringLiteral("pnSumListSelect"));
    auto *selectorLayout = new QHBoxLayout(m_selector);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    auto *sumGroup = new QButtonGroup(this);
    m_own = radio(m_selector, selectorLayout, sumGroup, "sbOwn", KV_TR_NOOP("Own"));
    m_total = radio(m_selector, selectorLayout, sumGroup, "sbTotal", KV_TR_NOOP("Total"));
    (ShowTotal ? m_total : m_own)->setChecked(true);
    // With only one list there is nothing to choose, so the selector is hidden and ShowTotal alone
    // decides which list is read.
    m_selector->setVisible(OwnList && TotalList);
    bar->addWidget(m_selector);
    // Bound to clicked, which setChecked does not emit. SetShowTotal can therefore set the buttons
    // itself without calling itself again.
    connect(m_own, &QToolButton::clicked, this, [this] { SetShowTotal(false); });
    connect(m_total, &QToolButton::clicked, this, [this] { SetShowTotal(true); });
    auto *pageGroup = new QButtonGroup(this);
    QToolButton *timeButton = radio(this, bar, pageGroup, "SpeedButton1", KV_TR_NOOP("Time"));
    QToolButton *costButton = radio(this, bar, pageGroup, "SpeedButton2", KV_TR_NOOP("Costs"));
    timeButton->setChecked(true);
    m_workType = AddWorkTypeBox(this, bar);
    // The cells do not exist yet at this point. An index change between here and the end of the
    // page loop would send FillValues through null cell pointers, so the box must not be preset in
    // between.
    connect(m_workType, &QComboBox::currentIndexChanged, this, [this] { FillValues(); });
    auto *format = new QPushButton(QStringLiteral("50/0:30"), this);
    format->setObjectName(QStringLiteral("btnTimeFormat"));
    bar->addWidget(format);
    bar->addStretch();
    // The button only advances the shared format; the captions of this window follow at the next
    // timer tick.
    connect(format, &QPushButton::clicked, this, [] {
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->ShowNextTimeFormat();
    });

    m_notebook = new QStackedWidget(this);
    layout->addWidget(m_notebook);
    TDMTimeFormats *formats = DMTimeFormats();
    // Page 0 holds the times, page 1 the costs. Both are laid out by the same code, so a cell has
    // the same grid position on either page.
    for (int page = 0; page < 2; ++page) {
        auto *sheet = new QWidget(m_notebook);
        auto *grid = new QGridLayout(sheet);
        auto *header = new QLabel(page ? ResourceString("Average daily costs") : ResourceString("Average daily time"), sheet);
        header->setObjectName(page ? QStringLiteral("pnCostHeader1") : QStringLiteral("pnTimeHeader1"));
        (page ? m_costHeader : m_timeHeader) = header;
        grid->addWidget(header, 0, 0);
        auto *step = new QToolButton(sheet);
        step->setObjectName(page ? QStringLiteral("SpeedButton3") : QStringLiteral("btPeriodSelection1"));
        step->setText(QStringLiteral("..."));
        grid->addWidget(step, 0, 1);
        // exec returns only when the menu is closed, so the headers are refreshed after the choice
        // has been made and need not wait for the timer.
        connect(step, &QToolButton::clicked, this, [this] {
            if (TDMTimeFormats *f = DMTimeFormats(); f && f->pmShowTimePeriod())
                f->pmShowTimePeriod()->exec(QCursor::pos());
            ShowHeaders();
        });
        // Grid row 0 holds the caption and the "..." button, row 1 the column titles, column 0 the
        // row titles. Cell (r, c) therefore sits at grid position (r + 2, c + 1).
        for (int c = 0; c < ColumnCount; ++c)
            grid->addWidget(new QLabel(ResourceString(kColumnTitles[std::size_t(c)]), sheet), 1, c + 1);
        for (int r = 0; r < RowCount; ++r) {
            grid->addWidget(new QLabel(ResourceString(kRowTitles[std::size_t(r)]), sheet), r + 2, 0);
            for (int c = 0; c < ColumnCount; ++c) {
                // For c = 1 and r = 2 this gives "Period1T_Wal", and with the prefixes below
                // "Sum_Period1T_Wal" and "Cost_Period1T_Wal".
                const QString name = QLatin1String(kColumnParts[std::size_t(c)]) + QLatin1Char('_') + QLatin1String(kRowParts[std::size_t(r)]);
                const auto period = TPeriodType(c + 1);
                // A generic lambda, because the time and cost cells are different classes that
                // merely offer the same setters. It returns the cell with its own type, which the
                // two arrays need.
                const auto place = [&](auto *Cell, const char *Prefix) {
                    Cell->setObjectName(QLatin1String(Prefix) + name);
                    Cell->setReadOnly(true);
                    Cell->SetPeriodType(period);
                    Cell->SetShownNullChar(QLatin1Char('-'));
                    Cell->SetShowNullChar(true);
                    grid->addWidget(Cell, r + 2, c + 1);
                    return Cell;
                };
                if (page == 0) {
                    TZVRShowTime *cell = place(new TZVRShowTime(sheet), "Sum_");
                    // The cell receives the address of the shared format object, not a copy made
                    // here, so that object has to outlive the cell.
                    if (formats)
                        cell->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
                    m_times[std::size_t(r)][std::size_t(c)] = cell;
                } else {
                    TZVRShowCost *cell = place(new TZVRShowCost(sheet), "Cost_");
                    if (formats)
                        cell->SetZVRCurrencyEditAs(&formats->CurrencyEditAsRoom);
                    m_costs[std::size_t(r)][std::size_t(c)] = cell;
                }
            }
        }
        // The order of adding fixes the page index: the Time and Costs buttons switch to 0 and 1
        // by number.
        m_notebook->addWidget(sheet);
    }
    connect(timeButton, &QToolButton::clicked, this, [this] { m_notebook->setCurrentIndex(0); });
    connect(costButton, &QToolButton::clicked, this, [this] { m_notebook->setCurrentIndex(1); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(ResourceString("&Closex"), this);
    ok->setObjectName(QStringLiteral("bitbtnOK"));
    ok->setToolTip(ResourceString("Save supplementary time informations."));
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The headers follow the display step while the window is open.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] { ShowHeaders(); });
    m_timer->start();
    // The first tick comes only after 100 ms; this call gives the headers their proper text before
    // the window appears.
    ShowHeaders();
}

// Filling on show keeps the constructor free of list access and reads the sums afresh each time
// the window is shown again.
void TTimeDetailsForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    FillValues();
}

// The button is set here too, since a caller may switch the list without a click.
void TTimeDetailsForm::SetShowTotal(bool Value)
{
    m_showTotal = Value;
    (Value ? m_total : m_own)->setChecked(true);
    FillValues();
}

// Reads one sum per cell and writes its time and cost in the same pass, so the hidden page is
// current as well and switching pages needs no refill.
void TTimeDetailsForm::FillValues()
{
    const auto workType = TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, m_workType->currentIndex()));
    TTimeCostList *list = m_showTotal ? m_totalList : m_ownList;
    const bool typed = m_showTotal ? m_totalTyped : m_ownTyped;
    // A list not given leaves the shown values alone.
    if (!list)
        return;
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            const auto period = TPeriodType(c + 1);
            // Only the plan-typed list can be asked for one plan type; the plain list has a GetSum
            // without it. The static_cast is unchecked, so a flag that does not match the list is
            // undefined behaviour.
            TTimeCost *sum = typed ? static_cast<TTimeCostPTList *>(list)->GetSum(kRowTypes[std::size_t(r)], workType, period, m_planType)
                                   : list->GetSum(kRowTypes[std::size_t(r)], workType, period);
            // No sum for this combination is written as 0. Skipping the cell instead would leave
            // the number of the previously chosen list or work type standing.
            m_times[std::size_t(r)][std::size_t(c)]->SetValue(sum ? sum->GetTime() : 0.0);
            m_costs[std::size_t(r)][std::size_t(c)]->SetValue(sum ? sum->GetCost() : 0.0);
        }
}

// Runs ten times a second from the timer, so it should stay cheap: it copies two captions and does
// not touch the cells.
void TTimeDetailsForm::ShowHeaders()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    m_timeHeader->setText(formats->GetTimeCaption());
    m_costHeader->setText(formats->GetCostCaption());
}

} // namespace kv
