/*
 * Builds the time, cost and area displays of the main window and fills them from the marked
 * levels' sum lists or, while an edit is pending, from the preview. Construction runs in a fixed
 * order, because later steps use widgets that earlier ones made. A refresh adds each level into
 * one shared figures object, whose contents are then written to the displays; the first level of a
 * run clears what the previous run left. The trim rounds, work type, area kind and page are read
 * anew at each refresh.
 */
#include "app/recalc/TimeCostViews.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowValue.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/recalc/AccumulatedParameters.h"
#include "app/recalc/MessagePump.h"
#include "app/recalc/TimeRepresentation.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/users/Users.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/FnpNumericEdit.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <bit>
#include <QBoxLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace kv {

namespace {

// The sums of Level with everything below it (a level with nothing below keeps them in its own
// sums); the level's sum lists are all period-type lists.
TTimeCostPTList *totalSums(TLevel &Level)
{
    // The cast has no run-time check, so it holds only while GetTotalSums returns a period-type
    // list.
    return static_cast<TTimeCostPTList *>(Level.GetTotalSums());
}

using components::TZVRShowCost;
using components::TZVRShowTime;
using components::TZVRShowValue;

// Captions of the rows, and part of the names of their displays.
constexpr const char *kObjectNames[8] = {KV_TR_NOOP("Flo"), KV_TR_NOOP("Inv"), KV_TR_NOOP("Wal"), KV_TR_NOOP("Cei"),
                                         KV_TR_NOOP("Win"), KV_TR_NOOP("Sup"), KV_TR_NOOP("Out"), KV_TR_NOOP("SUM")};

// The period part of a display's name and whether it carries the normal + trim suffix.
struct TColumnName {
    TPreviewColumn Column;
    // Details and Key spell the same period for two naming schemes: Details for the object rows of
    // the notebook, Key for the own and total figures. A sum column repeats the names of its
    // normal column and differs by the Plus flag alone.
    const char *Details;
    const char *Key;
    bool Plus;
};
// Each column needs an entry here: the displays are created by walking this table, while the write
// loops run from 0 to pcCount - 1 and use the time and cost pointers without a test.
constexpr TColumnName kColumns[pcCount] = {
    {pcP1, "Period1", "P1", false},           {pcP1Trim, "Period1T", "P1T", false}, {pcP1Plus, "Period1", "P1", true},
    {pcP2, "Period2", "P2", false},           {pcP2Trim, "Period2T", "P2T", false}, {pcP2Plus, "Period2", "P2", true},
    {pcP3, "Period3", "P3", false},           {pcP3Trim, "Period3T", "P3T", false}, {pcP3Plus, "Period3", "P3", true},
    {pcPeriodic1, "Periodic1", "Periodic1", false}, {pcPeriodic2, "Periodic2", "Periodic2", false},
    {pcSpring, "Spring", "Spring", false}};

bool isAreaColumn(TPreviewColumn Column)
{
    for (TPreviewColumn c : TTimeCostFigures::AreaColumns)
        if (c == Column)
            return true;
    return false;
}

// The time of trim period 1 on the floor row becomes "Sum_Period1T_Flo"; the cost of period 2 with
// trim on the last row becomes "Cost_Period2_SUMPLUS".
QString detailsName(const char *Kind, std::size_t Row, const TColumnName &C)
{
    return QStringLiteral("%1_%2_%3%4")
        .arg(QLatin1String(Kind), QLatin1String(C.Details), QLatin1String(kObjectNames[Row]),
             C.Plus ? QStringLiteral("PLUS") : QString());
}

// "Total" goes before "PLUS", as in "ceCostP1TotalPLUS". Other code finds displays by these names,
// for example "stTimeP1T" and "stTimeP1TTotal" in buildTrimRounds and eventFilter, so the pattern
// must not change on its own.
QString keyName(const char *Kind, const TColumnName &C, bool Total)
{
    QString name = QLatin1String(Kind) + QLatin1String(C.Key);
    if (Total)
        name += QStringLiteral("Total");
    if (C.Plus)
        name += QStringLiteral("PLUS");
    return name;
}

// The page is the parent and so owns the display; the object name lets findChild reach it from the
// form.
template <typename W> W *display(QWidget *Page, QGridLayout *Grid, const QString &Name, int Row, int Column)
{
    auto *w = new W(Page);
    w->setObjectName(Name);
    w->setReadOnly(true);
    Grid->addWidget(w, Row, Column);
    return w;
}

// Caption is translated here, which is why callers pass it through KV_TR_NOOP. The group is
// exclusive by Qt's default, so pressing one of its buttons releases the others.
QToolButton *button(QWidget *Parent, QLayout *Layout, const char *Name, const char *Caption, QButtonGroup *Group)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setText(ResourceString(Caption));
    b->setCheckable(true);
    Group->addButton(b);
    Layout->addWidget(b);
    return b;
}

// The pages of the details notebook and the columns each shows.
constexpr const char *kDetailPages[7] = {"Time Period 1,2,3",   "Cost Period 1,2,3",    "Time Periodic/Spring",
                                         "Time representation", "Area Period 1,2,3",    "Area Periodic/Spring",
                                         "Other"};

// Relies on the periodic and spring columns coming last in the enumeration. Their grid lines are
// counted as the distance from pcPeriodic1, which also has to match the order of kPeriodicNames.
bool isPeriodic(TPreviewColumn Column) { return Column >= pcPeriodic1; }

// The grid columns before the figures: the period header and the trim header.
constexpr int kFirstFigureColumn = 2;

constexpr const char *kPeriodicNames[3] = {KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring")};

// The key information's own figures, then the total ones, of the pages' grids.
constexpr int kOwnColumn = kFirstFigureColumn, kTotalColumn = kFirstFigureColumn + 1;
// The key information's grids: the strip of the captions above them, the widths of the period
// and trim header columns, the spacing, and the rows below the header (periods 1 to 3 with trim
// and sum; periodic times and costs).
constexpr int kKeyCaptionHeight = 18, kKeyPeriodWidth = 62, kKeyTrimWidth = 28, kKeySpacing = 4, kKeyRows = 10;

// The Details pages with figures under the object captions: time, cost, periodic and the two area
// pages.
constexpr int kFigurePages[5] = {0, 1, 2, 4, 5};

// The header columns of a figures grid keep one width on every page, and a long header is cut
// rather than widening its column, so the figures stand under the captions above the grid.
void keepHeaderWidths(QGridLayout *Grid)
{
    Grid->setHorizontalSpacing(kKeySpacing);
    Grid->setColumnMinimumWidth(0, kKeyPeriodWidth);
    Grid->setColumnMinimumWidth(1, kKeyTrimWidth);
    // Covers only items already in the grid, so this has to run after the headers have been added.
    for (int i = 0; i < Grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        Grid->getItemPosition(i, &row, &column, &rows, &columns);
        QWidget *w = Grid->itemAt(i)->widget();
        // Columns from 2 on hold figures and may grow with the page.
        if (!w || column > 1)
            continue;
        // A header over both columns gets 62 + 4 + 28 = 94 pixels, the two widths with the gap
        // between them; a header in one column gets that column's width.
        const int width = column + columns > 1 && column == 0 ? kKeyPeriodWidth + kKeySpacing + kKeyTrimWidth
                          : column == 0                      ? kKeyPeriodWidth
                                                             : kKeyTrimWidth;
        w->setMaximumWidth(width);
    }
}

} // namespace

QComboBox *AddWorkTypeBox(QWidget *Parent, QBoxLayout *Bar)
{
    auto *box = new components::TZVRComboBox(Parent);
    box->setObjectName(QStringLiteral("cbWorkType"));
    QStringList names;
    // The entries' positions matter as well as their texts, since WorkTypeIndex hands out the
    // position.
    TSFObjFuncs::FillWorkTypeNames(names, 0);
    box->addItems(names);
    box->setCurrentIndex(0);
    Bar->addWidget(box);
    return box;
}

TTimeCostViews::TTimeCostViews(TMainForm &Form) : QObject(&Form), m_form(Form)
{
    auto *panel = Form.findChild<QWidget *>(QStringLiteral("Panel_TimeCost"));
    if (!panel) {
        // Without the property pages the displays still exist, unseen.
        panel = new QWidget(&Form);
        panel->setObjectName(QStringLiteral("Panel_TimeCost"));
        panel->hide();
    }
    // The order is binding. buildDetails makes the panel's layout and the first notebook, and
    // buildKeyInformation the second one. buildHeaders puts labels into the grids of both, and
    // buildTrimRounds inserts into the panel's layout and uses the key information's trim displays
    // without testing for null.
    buildDetails(panel);
    buildKeyInformation();
    buildHeaders();
    buildTrimRounds(panel);
    // ShowTrimTimeCosts returns at once when its value does not change, so the flag starts at the
    // opposite. The call then really hides the normal + trim columns, and it comes after
    // buildHeaders because it also switches the trim labels.
    m_showTrimSeparately = false;
    ShowTrimTimeCosts(true);
    // The rounds shown before in this run, the buttons showing them.
    const std::uint8_t kept = TUserList::GetTemporaryBehaviours().ShownTrimRounds;
    if (kept != 0) {
        // Bit r stands for button r + 1: a kept byte of 5 presses buttons 1 and 3, and its two set
        // bits turn the several-rounds mode on.
        for (std::size_t r = 0; r < 8; ++r)
            m_trimDown[r] = (kept >> r) & 1;
        m_trim.SetMulti(std::popcount(kept) > 1);
        showTrimButtons();
    }
    m_trim.SetByte(kept);
    // The main window's accumulated-sums timer runs the refreshes; the views only learn here that
    // the selection shrinks under a running loop.
    if (QItemSelectionModel *selection = Form.MainTree() ? Form.MainTree()->selectionModel() : nullptr) {
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this, selection] {
            // RefreshOwnTimeCosts handles pending events inside its loop and compares this count
            // with its own position, so the count has to be updated from the signal and not from
            // the loop.
            m_markedNow = int(selection->selectedRows().size());
            EnableTrimRoundChecks();
        });
    }
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        formats->SetMainWindow(this);
        // Remembered so that the destructor takes back only a registration that was really made.
        m_registered = true;
        m_areaHeader->setText(formats->GetAreaTypeCaption(m_areaKind));
    }
}

TTimeCostViews::~TTimeCostViews()
{
    // Asked for again instead of kept from the constructor; if there is no formats object now,
    // there is nothing to take back.
    if (TDMTimeFormats *formats = DMTimeFormats(); formats && m_registered)
        formats->SetMainWindow(nullptr);
}

void TTimeCostViews::buildDetails(QWidget *Panel)
{
    auto *layout = new QVBoxLayout(Panel);
    m_header = new QLabel(ResourceString("Details"), Panel);
    m_header->setObjectName(QStringLiteral("PanelHeaderDetails"));
    layout->addWidget(m_header);

    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);
    auto *detailGroup = new QButtonGroup(this);
    m_timeCost = button(Panel, bar, "sbTimeCostDetails", KV_TR_NOOP("Time/Cost"), detailGroup);
    m_timeCost->setChecked(true);
    m_area = button(Panel, bar, "sbAreaDetails", KV_TR_NOOP("Area"), detailGroup);
    m_representation = button(Panel, bar, "sbRepresentationDetails", KV_TR_NOOP("Represent."), detailGroup);
    m_keyFigures = button(Panel, bar, "sbKeyFigureDetails", KV_TR_NOOP("Key Figures"), detailGroup);
    // buttonClicked comes from clicks and not from setChecked, so pressing a button in code, as
    // done above and in UpdateDetailsView, starts no refresh of its own.
    connect(detailGroup, &QButtonGroup::buttonClicked, this, [this] { UpdateDetailsView(); });
    auto *details = new QToolButton(Panel);
    details->setObjectName(QStringLiteral("sbDetails"));
    details->setText(QStringLiteral(" »"));
    details->setToolTip(ResourceString("Switch between periods and time/cost."));
    bar->addWidget(details);
    connect(details, &QToolButton::clicked, this, &TTimeCostViews::DetailsClicked);
    m_details = details;
    // The sums, work type, period and area switches on a line of their own: one line would cut
    // the buttons' captions on the page's width.
    bar = new QHBoxLayout;
    layout->addLayout(bar);
    auto *sumGroup = new QButtonGroup(this);
    m_totals = button(Panel, bar, "sbTotalDetails", KV_TR_NOOP("Totals"), sumGroup);
    m_totals->setChecked(true);
    m_own = button(Panel, bar, "sbOwnDetails", KV_TR_NOOP("Own"), sumGroup);
    m_workTypeCaption = new QLabel(ResourceString("Work type"), Panel);
    m_workTypeCaption->setObjectName(QStringLiteral("lbWorkTypeOrPeriod"));
    bar->addWidget(m_workTypeCaption);
    m_workType = AddWorkTypeBox(Panel, bar);
    auto *periods = new QToolButton(Panel);
    periods->setObjectName(QStringLiteral("btPeriodSelection1"));
    periods->setText(QStringLiteral("..."));
    periods->setToolTip(ResourceString("Shown time period"));
    bar->addWidget(periods);
    // The area kind shows on the area pages only.
    m_areaHeader = new QLabel(Panel);
    m_areaHeader->setObjectName(QStringLiteral("pnHeaderArea"));
    m_areaHeader->hide();
    bar->addWidget(m_areaHeader);
    auto *areaTypes = new QToolButton(Panel);
    areaTypes->setObjectName(QStringLiteral("btAreaSelection"));
    areaTypes->setText(QStringLiteral("..."));
    areaTypes->hide();
    bar->addWidget(areaTypes);
    // One handler serves both menu buttons: it is given the getter of the menu. The formats object
    // and the menu are looked up at the click, and if either is missing nothing opens.
    const auto popup = [](QMenu *(TDMTimeFormats::*Menu)() const) {
        if (TDMTimeFormats *formats = DMTimeFormats(); formats && (formats->*Menu)())
            (formats->*Menu)()->popup(QCursor::pos());
    };
    connect(periods, &QToolButton::clicked, this, [popup] { popup(&TDMTimeFormats::pmShowTimePeriod2); });
    connect(areaTypes, &QToolButton::clicked, this, [popup] { popup(&TDMTimeFormats::pmShownAreaTypes); });

    // The captions' strip starts where the pages' figure columns do, after the two header
    // columns, and shares their spacing; captions and figure columns take equal shares of the rest.
    auto *labels = new QHBoxLayout;
    // 62 + 4 + 28 + 4 = 98 pixels: both header columns, the gap between them and the gap before
    // the first figure. A change to these widths moves captions and figures together.
    labels->setContentsMargins(kKeyPeriodWidth + kKeySpacing + kKeyTrimWidth + kKeySpacing, 0, 0, 0);
    labels->setSpacing(kKeySpacing);
    layout->addLayout(labels);
    for (std::size_t row = 0; row < 8; ++row) {
        m_columnLabels[row] = new QLabel(ResourceString(kObjectNames[row]), Panel);
        m_columnLabels[row]->setObjectName(QStringLiteral("lbDetails") + QLatin1String(kObjectNames[row]));
        m_columnLabels[row]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Ignored keeps a caption's text length out of the layout, so the eight labels get equal
        // widths through their equal stretch.
        m_columnLabels[row]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        labels->addWidget(m_columnLabels[row], 1);
    }
    m_notebook = new QStackedWidget(Panel);
    m_notebook->setObjectName(QStringLiteral("Notebook_TimeCost"));
    layout->addWidget(m_notebook);
    // The index is the page number used throughout: 0 time, 1 cost, 2 periodic, 3 representation,
    // 4 and 5 areas. ShowDetailsPage and the cycle of the " »" button depend on this order.
    std::array<QGridLayout *, 7> grids{};
    for (std::size_t p = 0; p < grids.size(); ++p) {
        auto *page = new QWidget(m_notebook);
        page->setObjectName(QLatin1String(kDetailPages[p]));
        grids[p] = new QGridLayout(page);
        m_notebook->addWidget(page);
    }
    for (int p : kFigurePages) {
        QGridLayout *grid = grids[std::size_t(p)];
        const QMargins margins = grid->contentsMargins();
        // Side margins would shift the figures away from the caption strip, which starts from the
        // panel's layout and not from the page; top and bottom margins are kept.
        grid->setContentsMargins(0, margins.top(), 0, margins.bottom());
        for (int c = 0; c < 8; ++c)
            grid->setColumnStretch(kFirstFigureColumn + c, 1);
    }
    m_representationPage = new TTimeRepresentationPage(m_notebook->widget(3));
    grids[3]->addWidget(m_representationPage, 0, 0);
    // A new period on the sheet takes the same way as the other switches, so the sheet is filled
    // again for the current choice of own or total.
    m_representationPage->OnPeriodChange = [this] { RefreshDetailsHeader(); };
    // Periods are the rows (under a header row), the object types the columns (after the period
    // and trim headers); the periodic page holds the times above the costs.
    for (std::size_t row = 0; row < 8; ++row) {
        const int column = kFirstFigureColumn + int(row);
        for (const TColumnName &c : kColumns) {
            const bool periodic = isPeriodic(c.Column);
            // The line follows the column's number, so normal, trim and sum of a period stand on
            // neighbouring lines. buildHeaders counts on that with its fixed rows 1, 4 and 7.
            const int line = 1 + (periodic ? c.Column - pcPeriodic1 : c.Column);
            QGridLayout *time = grids[periodic ? 2 : 0];
            QGridLayout *cost = grids[periodic ? 2 : 1];
            m_times[row][c.Column] = display<TZVRShowTime>(m_notebook->widget(periodic ? 2 : 0), time,
                                                           detailsName("Sum", row, c), line, column);
            m_costs[row][c.Column] = display<TZVRShowCost>(m_notebook->widget(periodic ? 2 : 1), cost,
                                                           detailsName("Cost", row, c), periodic ? line + 3 : line, column);
            // The normal + trim columns get no area display; writeDetails tests the pointer before
            // it writes an area.
            if (isAreaColumn(c.Column)) {
                const int page = periodic ? 5 : 4;
                m_areas[row][c.Column] = display<TZVRShowValue>(m_notebook->widget(page), grids[std::size_t(page)],
                                                                detailsName("Area", row, c), line, column);
            }
        }
    }
    // Connected after the box has its entries and index and after the displays exist, so filling
    // the box cannot start a refresh that would write to unset pointers.
    connect(m_workType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { RefreshDetailsHeader(); });
    connect(sumGroup, &QButtonGroup::buttonClicked, this, [this] { RefreshDetailsHeader(); });
}

void TTimeCostViews::buildKeyInformation()
{
    // The key information's displays sit in the notebook the pages share; their pages are made
    // here when the notebook has fewer.
    auto *notebook = m_form.findChild<QStackedWidget *>(QStringLiteral("Notebook_TimeCost2"));
    if (!notebook) {
        notebook = new QStackedWidget(&m_form);
        notebook->setObjectName(QStringLiteral("Notebook_TimeCost2"));
        notebook->hide();
    }
    const char *pages[] = {"Average daily time", "Average daily cost", "Periodic/Spring"};
    // Pages already in the notebook are used first, and blank ones are appended up to three. More
    // than three are left alone, as the code below touches just the first three.
    while (notebook->count() < 3)
        notebook->addWidget(new QWidget(notebook));
    m_levelSums = notebook;
    std::array<QGridLayout *, 3> grids{};
    for (int p = 0; p < 3; ++p) {
        QWidget *page = notebook->widget(p);
        page->setObjectName(QLatin1String(pages[p]));
        QGridLayout *grid = new QGridLayout(page);
        // The top strip carries the captions "Own" and "Total", which the pages place over it.
        grid->setContentsMargins(0, kKeyCaptionHeight, 0, 0);
        grid->setSpacing(kKeySpacing);
        // The header columns keep their width on every page, so the own and total figures stand
        // under the captions "Own" and "Total" whichever page shows.
        grid->setColumnMinimumWidth(0, kKeyPeriodWidth);
        grid->setColumnMinimumWidth(1, kKeyTrimWidth);
        grid->setColumnStretch(kOwnColumn, 1);
        grid->setColumnStretch(kTotalColumn, 1);
        grid->setRowStretch(kKeyRows, 1);
        grids[std::size_t(p)] = grid;
    }
    // Own and total side by side; the periodic page holds its times above its costs, as the
    // Details page does, since four figures in a row would not be readable in the notebook.
    for (const TColumnName &c : kColumns) {
        const bool periodic = isPeriodic(c.Column);
        const int row = 1 + (periodic ? c.Column - pcPeriodic1 : c.Column);
        QWidget *timePage = notebook->widget(periodic ? 2 : 0);
        QWidget *costPage = notebook->widget(periodic ? 2 : 1);
        QGridLayout *time = grids[periodic ? 2 : 0];
        QGridLayout *cost = grids[periodic ? 2 : 1];
        const int costRow = periodic ? row + 3 : row;
        m_ownTimes[c.Column] = display<TZVRShowTime>(timePage, time, keyName("stTime", c, false), row, kOwnColumn);
        m_totalTimes[c.Column] = display<TZVRShowTime>(timePage, time, keyName("stTime", c, true), row, kTotalColumn);
        m_ownCosts[c.Column] = display<TZVRShowCost>(costPage, cost, keyName("ceCost", c, false), costRow, kOwnColumn);
        m_totalCosts[c.Column] = display<TZVRShowCost>(costPage, cost, keyName("ceCost", c, true), costRow, kTotalColumn);
    }
    // A label of this name that the form already has is taken over with its text; otherwise one is
    // made beside the notebook. RefreshOwnTimeCosts and RefreshTotalTimeCosts later add the number
    // of levels to the two captions.
    const auto caption = [&](const QString &Name, const QString &Text) {
        auto *label = m_form.findChild<QLabel *>(Name);
        if (!label) {
            label = new QLabel(Text, notebook->parentWidget());
            label->setObjectName(Name);
        }
        return label;
    };
    m_ownCaption = caption(QStringLiteral("lbOwnTime"), ResourceString("Own"));
    m_totalCaption = caption(QStringLiteral("lbTotalTime"), ResourceString("Total"));
}

void TTimeCostViews::buildTrimRounds(QWidget *Panel)
{
    auto *bar = new QHBoxLayout;
    // Index 1 is directly below the header label, the first thing buildDetails adds. The cast
    // holds because buildDetails gave the panel a vertical box layout.
    static_cast<QVBoxLayout *>(Panel->layout())->insertLayout(1, bar);
    auto *header = new QPushButton(ResourceString("Shift Rounds"), Panel);
    header->setObjectName(QStringLiteral("pnTrimHeader"));
    header->setToolTip(ResourceString("Shown trim round"));
    header->setFlat(true);
    bar->addWidget(header);
    connect(header, &QPushButton::clicked, this, &TTimeCostViews::ShowAllTrimRounds);
    for (int r = 1; r <= 8; ++r) {
        auto *b = new QToolButton(Panel);
        b->setObjectName(QStringLiteral("sbTrimRound%1").arg(r));
        b->setText(QString::number(r));
        // The tag is the round's bit in the shown byte: round 1 has 1, round 4 has 8, round 8 has
        // 128.
        b->setProperty("Tag", 1 << (r - 1));
        b->setToolTip(ResourceString("Shown trim round\r\n(Use [Shift]+button to multiselect)"));
        b->setCheckable(true);
        b->setChecked(r == 1);
        bar->addWidget(b);
        // Shift is read when the click arrives, not when the button is built; it decides between
        // adding a round and choosing a single one.
        connect(b, &QToolButton::clicked, this,
                [this, r] { TrimRoundClicked(r, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
        m_trimButtons[std::size_t(r - 1)] = b;
    }
    // A left press on the own or total trim time of period 1 steps to the next round; eventFilter
    // recognises the two by name.
    for (const char *name : {"stTimeP1T", "stTimeP1TTotal"})
        m_form.findChild<QWidget *>(QLatin1String(name))->installEventFilter(this);

    const char *families[] = {"cbUsedTrimRoundP%1R%2", "cbDoStdOnTrimRoundP%1R%2", "cbSpecialTrimRoundP%1R%2"};
    const char *captions[] = {KV_TR_NOOP("Used trim rounds"), KV_TR_NOOP("Standard work on trim rounds"),
                              KV_TR_NOOP("Special trim rounds")};
    // Boxes the "Other" page has not made go onto it, a family under its caption, a period a line.
    QWidget *other = m_form.findChild<QWidget *>(QStringLiteral("TabSheet_Other"));
    QGridLayout *grid = nullptr;
    if (other && other->layout()) {
        grid = new QGridLayout;
        other->layout()->addItem(grid);
    }
    for (std::size_t f = 0; f < 3; ++f)
        for (int p = 1; p <= 3; ++p)
            for (int r = 1; r <= 8; ++r) {
                const QString name = QString::fromLatin1(families[f]).arg(p).arg(r);
                auto *box = m_form.findChild<QCheckBox *>(name);
                if (!box) {
                    box = pageControl<QCheckBox>(name, grid ? "TabSheet_Other" : "Panel_Other");
                    box->setText(QString::number(r));
                    if (grid) {
                        // A family takes four grid rows, its caption and three periods. Round 3 of
                        // period 2 in the second family lands in row 4 + 2 = 6, column 2. The
                        // caption is added once, with the first box that has to be made.
                        const int top = int(f) * 4;
                        if (!grid->itemAtPosition(top, 0))
                            grid->addWidget(new QLabel(ResourceString(captions[f]), other), top, 0, 1, 8);
                        grid->addWidget(box, top + p, r - 1);
                    }
                }
                // Stored by family, period and round, each counted from 0; doStdClicked reaches
                // the do-standard family as index 1.
                m_trimChecks[f][std::size_t(p - 1)][std::size_t(r - 1)] = box;
                // The special boxes share the do-standard boxes' handlers.
                if (f > 0)
                    connect(box, &QCheckBox::clicked, this, [this, p, r] { doStdClicked(p, r); });
            }
    // Has to follow the loops, because it uses all 72 boxes without testing them.
    EnableTrimRoundChecks();
}

void TTimeCostViews::TrimRoundClicked(int Round, bool Shift)
{
    m_trim.ClickButton(Round, Shift, m_trimDown);
    // Qt has already toggled the clicked button. Setting all eight from m_trimDown makes them
    // match the state again, for instance when a plain click on the pressed button has just
    // released it.
    showTrimButtons();
    trimRoundsChanged();
}

void TTimeCostViews::ShowAllTrimRounds()
{
    // Sets all eight bits, so the byte becomes 255 and SetMulti(false) will later leave it as it
    // is.
    m_trim.ShowAllRounds(m_trimDown);
    showTrimButtons();
    trimRoundsChanged();
}

void TTimeCostViews::SetTrimRoundMultiSelect(bool On)
{
    // Switching off several rounds may change the byte to round 1; the buttons are then brought
    // into line. With all eight shown, byte and buttons stay.
    m_trim.SetMulti(On);
    // One round: exactly one button down, the round the state fell back to.
    if (!On && m_trim.Byte() != TShownTrimRounds::kAllRounds) {
        m_trimDown.fill(false);
        m_trimDown[0] = true;
    }
    showTrimButtons();
    // Stores the result without starting a refresh, unlike the click handlers, which go through
    // trimRoundsChanged.
    SetShownTrimRounds(m_trim.Byte());
}

void TTimeCostViews::trimRoundsChanged()
{
    // Stored before the refresh, since the sums are built with the rounds held in m_trim.
    SetShownTrimRounds(m_trim.Byte());
    m_form.RefreshTimeCostViews();
}

void TTimeCostViews::showTrimButtons()
{
    for (std::size_t r = 0; r < 8; ++r)
        m_trimButtons[r]->setChecked(m_trimDown[r]);
    // The main window's round actions show the same rounds, several at once if need be.
    QAction *first = m_form.MenuAction(QStringLiteral("acShownTrimRound1"));
    QActionGroup *group = first ? first->actionGroup() : nullptr;
    const auto policy = group ? group->exclusionPolicy() : QActionGroup::ExclusionPolicy::None;
    // In an exclusive group, ticking one round clears the one before, so just the last of several
    // would stay ticked. The policy is lifted for the loop and then put back, so clicks on the
    // actions behave as before.
    if (group)
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (std::size_t r = 0; r < 8; ++r)
        if (QAction *round = m_form.MenuAction(QStringLiteral("acShownTrimRound%1").arg(r + 1)))
            round->setChecked(m_trimDown[r]);
    if (group)
        group->setExclusionPolicy(policy);
}

void TTimeCostViews::ShowNextTrimRound()
{
    // In the several-rounds mode the first step only leaves that mode: rounds 1 and 3 become round
    // 1, and the next step gives round 2. All eight stay at 255, and the step after that wraps to
    // round 1.
    if (m_trim.Multi())
        m_trim.SetMulti(false);
    else
        m_trim.SetByte(TShownTrimRounds::NextRound(m_trim.Byte()));
    trimRoundsChanged();
}

bool TTimeCostViews::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    // Releases are let through as well as presses, because the cleaning days end when the right
    // button comes up.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(Watched, Event);
    const bool press = type == QEvent::MouseButtonPress;
    const bool right = static_cast<QMouseEvent *>(Event)->button() == Qt::RightButton;
    const QString name = Watched->objectName();
    if (Watched == m_totals || Watched == m_own || name == QLatin1String("btPeriodSelection1")) {
        // Other buttons pass on, so Totals, Own and the period button still work as buttons. The
        // right button is taken on press and release, which switch the cleaning days on and off.
        if (!right)
            return false;
        ShowCleaningDays(press);
        return true;
    }
    // Everything below reacts to the press alone; a release goes on to the widget.
    if (!press)
        return false;
    if (name == QLatin1String("stTimeP1T") || name == QLatin1String("stTimeP1TTotal")) {
        // A right press is left to the display itself.
        if (right)
            return false;
        ShowNextTrimRound();
        return true;
    }
    if (name.startsWith(QLatin1String("pnTimeHeader")) || name.startsWith(QLatin1String("pnCostHeader"))) {
        // The right button steps back and any other steps forward. The press is used up even
        // without a formats object.
        if (TDMTimeFormats *formats = DMTimeFormats())
            right ? formats->ShowPreviousTimePeriod() : formats->ShowNextTimePeriod();
        return true;
    }
    if (Watched == m_areaHeader) {
        // Steps the same way as the period headers; both functions end in SetAreaDetailKind, which
        // also refreshes.
        right ? PreviousAreaKind() : NextAreaKind();
        return true;
    }
    if (std::find(m_trimLabels.begin(), m_trimLabels.end(), Watched) != m_trimLabels.end()) {
        // Any of the period and trim labels toggles the two forms. The period headers stay visible
        // in both, so there is still something to press once the trim labels are hidden.
        ShowTrimTimeCosts(!m_showTrimSeparately);
        return true;
    }
    return false;
}

QLabel *TTimeCostViews::periodHeader(QWidget *Page, QGridLayout *Grid, const QString &Name, const QString &Text, int Row,
                                     int Column, int RowSpan)
{
    // A header another page made already stays where it is.
    if (m_form.findChild<QLabel *>(Name))
        return nullptr;
    // A null result tells the caller there is no new label to track. The new one gets the event
    // filter here, but reacts to a press only once the caller has put it into m_trimLabels.
    auto *label = new QLabel(Text, Page);
    label->setObjectName(Name);
    Grid->addWidget(label, Row, Column, RowSpan, 1);
    label->installEventFilter(this);
    return label;
}

void TTimeCostViews::buildHeaders()
{
    const auto gridOf = [](QStackedWidget *Book, int Page) { return static_cast<QGridLayout *>(Book->widget(Page)->layout()); };
    // The period headers of the Details time (5), cost (6) and area (10) pages and of the key
    // information's time (2) and cost (3) pages; each period's rows are normal, trim and their sum.
    struct TGroup {
        QStackedWidget *Book;
        // Group is the number at the end of the label names, as in "pnPeriod2_5", and Rows is how
        // many lines the period header covers: 2 for the areas, which have no sum line, otherwise
        // 3.
        int Page, Group, Rows;
    };
    for (const TGroup &g : {TGroup{m_notebook, 0, 5, 3}, TGroup{m_notebook, 1, 6, 3}, TGroup{m_notebook, 4, 10, 2},
                            TGroup{m_levelSums, 0, 2, 3}, TGroup{m_levelSums, 1, 3, 3}}) {
        QWidget *page = g.Book->widget(g.Page);
        QGridLayout *grid = gridOf(g.Book, g.Page);
        for (int p = 1; p <= 3; ++p) {
            // Periods 1, 2 and 3 start at rows 1, 4 and 7, and their trim labels stand at 2, 5 and
            // 8. The area page keeps the same steps, since its displays are placed by the same
            // column numbers.
            const int row = 1 + 3 * (p - 1);
            if (QLabel *period = periodHeader(page, grid, QStringLiteral("pnPeriod%1_%2").arg(p).arg(g.Group),
                                              ResourceString("Period %1").arg(p), row, 0, g.Rows))
                m_trimLabels.push_back(period);
            auto *trim = new QLabel(ResourceString("Trim"), page);
            trim->setObjectName(QStringLiteral("Trim_%1_%2").arg(p).arg(g.Group));
            grid->addWidget(trim, row + 1, 1);
            trim->installEventFilter(this);
            m_trimLabels.push_back(trim);
        }
    }
    // The periodic rows: Details times above costs, the areas, the key information.
    const auto periodic = [](QGridLayout *Grid, QWidget *Page, int First) {
        for (int n = 0; n < 3; ++n)
            Grid->addWidget(new QLabel(ResourceString(kPeriodicNames[n]), Page), First + n, 0, 1, 2);
    };
    // First has to match the lines the displays were given: 1 for the times and the areas, 4 for
    // the costs on the same page.
    periodic(gridOf(m_notebook, 2), m_notebook->widget(2), 1);
    periodic(gridOf(m_notebook, 2), m_notebook->widget(2), 4);
    periodic(gridOf(m_notebook, 5), m_notebook->widget(5), 1);
    periodic(gridOf(m_levelSums, 2), m_levelSums->widget(2), 1);
    periodic(gridOf(m_levelSums, 2), m_levelSums->widget(2), 4);

    // The shown time period's headers, captioned by the main window after the time formats; a
    // press steps the period.
    const auto header = [this](QStackedWidget *Book, int Page, const char *Name, int Column, int Span) {
        auto *label = new QLabel(Book->widget(Page));
        label->setObjectName(QLatin1String(Name));
        static_cast<QGridLayout *>(Book->widget(Page)->layout())->addWidget(label, 0, Column, 1, Span);
        label->installEventFilter(this);
    };
    // The names must begin with "pnTimeHeader" or "pnCostHeader", because eventFilter finds these
    // labels by that prefix. The spans cover the eight object columns or the own and total pair.
    header(m_notebook, 0, "pnTimeHeader2", kFirstFigureColumn, 8);
    header(m_notebook, 1, "pnCostHeader2", kFirstFigureColumn, 8);
    header(m_levelSums, 0, "pnTimeHeader1", kOwnColumn, 2);
    header(m_levelSums, 1, "pnCostHeader1", kOwnColumn, 2);
    // " »" on each page of the key information's notebook.
    const char *sums[3] = {"sbLevelSums", "sbLevelSums2", "sbLevelSums3"};
    for (int p = 0; p < 3; ++p) {
        auto *next = new QToolButton(m_levelSums->widget(p));
        next->setObjectName(QLatin1String(sums[p]));
        next->setText(QStringLiteral(" »"));
        gridOf(m_levelSums, p)->addWidget(next, 0, 0);
        connect(next, &QToolButton::clicked, this, &TTimeCostViews::NextLevelSumsPage);
    }
    auto *periods = new QToolButton(m_levelSums->widget(0));
    periods->setObjectName(QStringLiteral("btPeriodSelection2"));
    periods->setText(QStringLiteral("..."));
    gridOf(m_levelSums, 0)->addWidget(periods, 0, 1);
    // A long period name is cut rather than pushing the figures out of line with their captions.
    for (int p = 0; p < 3; ++p)
        keepHeaderWidths(gridOf(m_levelSums, p));
    for (int p : kFigurePages)
        keepHeaderWidths(gridOf(m_notebook, p));
    // Looked up at the click, so a formats object or menu that appears later still works and a
    // missing one opens nothing.
    connect(periods, &QToolButton::clicked, this, [] {
        if (TDMTimeFormats *formats = DMTimeFormats(); formats && formats->pmShowTimePeriod2())
            formats->pmShowTimePeriod2()->popup(QCursor::pos());
    });
    // The filter gives the three buttons their right-button function and lets a press on the area
    // header step the area kind.
    for (QObject *held : {static_cast<QObject *>(m_totals), static_cast<QObject *>(m_own),
                          static_cast<QObject *>(m_form.findChild<QWidget *>(QStringLiteral("btPeriodSelection1"))),
                          static_cast<QObject *>(m_areaHeader)})
        held->installEventFilter(this);
}

void TTimeCostViews::SetAreaDetailKind(int Kind)
{
    // Values outside 0 … 3 are moved to the nearest end. There is no early return for an unchanged
    // kind: SetAreaCaption passes the current one just to have caption and figures written again.
    m_areaKind = std::clamp(Kind, 0, 3);
    TDMTimeFormats *formats = DMTimeFormats();
    m_areaHeader->setText(formats ? formats->GetAreaTypeCaption(m_areaKind) : QString());
    RefreshDetailsHeader();
}

void TTimeCostViews::NextAreaKind() { SetAreaDetailKind((m_areaKind + 1) % 4); }

// Adding 3 modulo 4 goes one back without a negative number: 0 becomes 3, and 3 becomes 2.
void TTimeCostViews::PreviousAreaKind() { SetAreaDetailKind((m_areaKind + 3) % 4); }

// The kind is used directly as the enumeration's number, so the steps 0 to 3 have to match the
// order of TAreaType.
TAreaType TTimeCostViews::ShownAreaType() const { return EnumValue<TAreaType>(m_areaKind); }

void TTimeCostViews::ShowAreaType(TAreaType AreaType) { SetAreaDetailKind(Ord(AreaType)); }

// The unit changed: the header names it, the areas are shown in it.
void TTimeCostViews::SetAreaCaption(const QString &) { SetAreaDetailKind(m_areaKind); }

void TTimeCostViews::ShowCleaningDays(bool On)
{
    TDMTimeFormats *formats = DMTimeFormats();
    // The kept period doubles as the "on" flag: a second press finds it set and a stray release
    // finds it empty, and both return. Without this, a second press would keep the cleaning days
    // themselves as the period to go back to.
    if (!formats || On == m_keptCalcPeriod.has_value())
        return;
    if (!On) {
        const TCalcPeriod kept = *m_keptCalcPeriod;
        m_keptCalcPeriod.reset();
        formats->SetShownCalcPeriod(kept);
        return;
    }
    m_keptCalcPeriod = formats->GetShownCalcPeriod();
    TLevel *level = m_form.GetCurrentLevel();
    TProgramInfo *program = level ? level->GetProgramInfo() : nullptr;
    // Takes the getter of one period's program code. Without a current level, a program or a code
    // for that period, the result is 0 days.
    const auto days = [program](TPgmCode *(TProgramInfo::*Code)() const) -> std::int8_t {
        TPgmCode *code = program ? (program->*Code)() : nullptr;
        return code ? code->GetDays() : 0;
    };
    // The days of the current level are filled in before the switch, so the displays do not change
    // over with the previous level's days.
    components::TZVRShowPeriod &room = formats->ShowPeriodRoom;
    room.SetPeriod1CleaningDays(days(&TProgramInfo::GetP1));
    room.SetPeriod2CleaningDays(days(&TProgramInfo::GetP2));
    room.SetPeriod3CleaningDays(days(&TProgramInfo::GetP3));
    formats->SetShownCalcPeriod(TCalcPeriod::cpCleaningDays);
}

void TTimeCostViews::EnableTrimRoundChecks()
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    // The customer's used rounds decide for all boxes. Without a customer or without that
    // information, none is enabled.
    const TTrimInfo *used = customer ? customer->GetUsedTrimRounds() : nullptr;
    for (const auto &family : m_trimChecks)
        for (std::size_t p = 0; p < 3; ++p)
            for (std::size_t r = 0; r < 8; ++r)
                family[p][r]->setEnabled(used && used->GetRound(int(p) + 1, int(r) + 1));
}

void TTimeCostViews::doStdClicked(int Period, int Round)
{
    QAbstractButton *box = m_trimChecks[1][std::size_t(Period - 1)][std::size_t(Round - 1)];
    // The standard work of period 1, round 1 is always done: its box cannot be cleared.
    if (Period == 1 && Round == 1) {
        box->setChecked(true);
        return;
    }
    // The tick is read when the change is applied, not at the click, and the level is the one the
    // change list names at that time. Several clicks on one box therefore end in its last state.
    TChangeList::TApply apply = [this, box, Period, Round](QObject *) {
        if (TLevel *level = m_form.ChangeList().GetLevel())
            if (TTrimInfo *rounds = level->GetDoStdOnTrimRounds())
                rounds->SetRound(Period, Round, box->isChecked());
    };
    // Recorded as an edit of the do-standard box, whichever of the two was clicked; OK replays it
    // onto every selected level.
    m_form.NoteEditedControl(box, true, std::move(apply));
}

void TTimeCostViews::DetailsClicked()
{
    ++m_detailsCycle;
    // The cycle runs 0, 1, 2 for time, cost and periodic. The area view has just two pages and
    // shows the same one for 0 and 1, so 1 is skipped there: from 0 a click goes to 2, and the
    // next one back to 0.
    if (m_area->isChecked() && m_detailsCycle == 1)
        m_detailsCycle = 2;
    if (m_detailsCycle > 2)
        m_detailsCycle = 0;
    UpdateDetailsView();
}

void TTimeCostViews::UpdateDetailsView()
{
    const auto labels = [this](bool Shown) {
        for (QLabel *l : m_columnLabels)
            l->setVisible(Shown);
        m_details->setVisible(Shown);
    };
    int page = -1;
    if (m_timeCost->isChecked() || m_keyFigures->isChecked()) {
        labels(true);
        m_details->setToolTip(ResourceString("Switch between periods and time/cost."));
        // The cycle value is the page number itself. Key figures use the same pages; the division
        // happens when the figures are written.
        page = m_detailsCycle;
    } else if (m_area->isChecked()) {
        labels(true);
        m_details->setToolTip(ResourceString("Switch between periods."));
        // A cycle of 1 can be left over from the cost page, so it counts as the period page here.
        page = m_detailsCycle < 2 ? 4 : 5;
    } else if (m_representation->isChecked()) {
        labels(false);
        m_details->setToolTip(QString());
        // The sheet opens with the own figures. The press is made in code and sends no click
        // signal, so the one refresh is the one ShowDetailsPage makes below.
        m_own->setChecked(true);
        page = 3;
    }
    if (page >= 0)
        ShowDetailsPage(page);
    m_form.TimeFormatsChanged();
}

void TTimeCostViews::ShowDetailsPage(int Page)
{
    // Changed before the refresh at the end, because the refresh asks for the current page to
    // decide whether the representation sheet has to be filled.
    m_notebook->setCurrentIndex(Page);
    const bool representation = Page == 3;
    for (QLabel *l : m_columnLabels)
        l->setVisible(!representation);
    m_workType->setVisible(!representation);
    m_workTypeCaption->setText(representation ? ResourceString("Period") : ResourceString("Work type"));
    const bool areas = Page == 4 || Page == 5;
    m_areaHeader->setVisible(areas);
    // Found by name, as the button is kept in no member; it is shown together with the area
    // header.
    if (auto *types = m_form.findChild<QWidget *>(QStringLiteral("btAreaSelection")))
        types->setVisible(areas);
    RefreshDetailsHeader();
}

int TTimeCostViews::GetTimeCostPage() const { return m_notebook->currentIndex(); }

void TTimeCostViews::ShowTrimTimeCosts(bool Separately)
{
    // The flag mirrors what is visible, so a repeated call costs nothing. Nothing is recalculated
    // here: both forms are kept filled and one of them is hidden.
    if (Separately == m_showTrimSeparately)
        return;
    m_showTrimSeparately = Separately;
    // Generic, since the time and cost arrays hold different display types. Periodic and spring
    // columns have no trim part and stay visible; in the others the sum shows exactly when normal
    // and trim do not.
    const auto apply = [Separately](auto &Columns) {
        for (const TColumnName &c : kColumns)
            if (c.Column != pcPeriodic1 && c.Column != pcPeriodic2 && c.Column != pcSpring)
                if (QWidget *w = Columns[c.Column])
                    w->setVisible(c.Plus ? !Separately : Separately);
    };
    for (std::size_t row = 0; row < 8; ++row) {
        apply(m_times[row]);
        apply(m_costs[row]);
    }
    apply(m_ownTimes);
    apply(m_totalTimes);
    apply(m_ownCosts);
    apply(m_totalCosts);
    // The list also holds the period headers, which must stay, so only labels named "Trim_" are
    // switched.
    for (QLabel *label : m_trimLabels)
        if (label->objectName().startsWith(QLatin1String("Trim_")))
            label->setVisible(Separately);
    // The Departments page's displays, where that page has them.
    for (int p = 1; p <= 3; ++p)
        for (const char *kind : {"stDepTimeP%1%2", "ceDepCostP%1%2"}) {
            // Builds names such as "stDepTimeP1T" or "ceDepCostP2TotalPLUS" and passes over those
            // the form does not have.
            const auto show = [&](const char *Suffix, bool Visible) {
                if (QWidget *w = m_form.findChild<QWidget *>(QString::fromLatin1(kind).arg(p).arg(QLatin1String(Suffix))))
                    w->setVisible(Visible);
            };
            for (const char *apart : {"", "T", "Total", "TTotal"})
                show(apart, Separately);
            for (const char *combined : {"PLUS", "TotalPLUS"})
                show(combined, !Separately);
        }
}

void TTimeCostViews::NextLevelSumsPage() { m_levelSums->setCurrentIndex((m_levelSums->currentIndex() + 1) % 3); }

// A box without a selection reports -1, which is taken as the first entry.
int TTimeCostViews::WorkTypeIndex() const { return std::max(0, m_workType->currentIndex()); }

void TTimeCostViews::SetShownTrimRounds(std::uint8_t Byte)
{
    m_trim.SetByte(Byte);
    // The copy in the user's temporary behaviours is what the constructor reads, so a choice
    // stored here comes back when the views are built again in the same run.
    TUserList::GetTemporaryBehaviours().ShownTrimRounds = Byte;
}

void TTimeCostViews::ReadTrimRoundButtons()
{
    m_trim.ReadButtons(m_trimDown);
    SetShownTrimRounds(m_trim.Byte());
}

TTimeCostFigures::TAreaSelection TTimeCostViews::shownAreas() const
{
    const TDMTimeFormats *formats = DMTimeFormats();
    // Without a formats object the areas are shown in square metres.
    return {ShownAreaType(), formats ? formats->AreaEditAs.GetEnterAs() : TEnterAs::eaM2};
}

bool TTimeCostViews::keyFiguresDown() const { return m_keyFigures->isChecked(); }
bool TTimeCostViews::ownDown() const { return m_own->isChecked(); }

std::vector<TLevel *> TTimeCostViews::markedLevels() const
{
    std::vector<TLevel *> levels = m_form.GetSelectedLevels();
    // With nothing marked, the current level stands in. The result is still empty when there is no
    // current level, and the refresh loops then do nothing.
    if (levels.empty())
        if (TLevel *current = m_form.GetCurrentLevel())
            levels.push_back(current);
    return levels;
}

// --- the details refresh -------------------------------------------------------------------------

void TTimeCostViews::RefreshDetailsHeader()
{
    // The caption counts the marked levels themselves, without the fallback to the current level
    // that markedLevels makes.
    const std::vector<TLevel *> marked = m_form.GetSelectedLevels();
    m_header->setText(marked.size() > 1 ? ResourceString("Details  [%1 Marked]").arg(marked.size())
                                        : ResourceString("Details"));
    if (m_form.GetCurrentLevel()) {
        if (ownDown())
            ShowDetailOwn();
        else
            ShowDetailTotals();
    }
    // Outside the test for a level: which rows are enabled depends on the work type alone, so it
    // is kept up to date without a level too.
    EnableTimeCostDisplays();
}

void TTimeCostViews::ShowDetailTotals()
{
    // While an edit is pending the stored sums do not contain it yet, so the figures come from the
    // preview's room.
    if (m_form.GetEditState() != 0) {
        ShowRoomTimeCosts();
        return;
    }
    const std::vector<TLevel *> levels = markedLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The first level clears the figures and the others add to them. The displays are written
        // after each level and end up with the sum.
        ShowLevelTotalTimeCosts(*levels[i], i == 0);
        if (SpecialFeature08())
            break;
    }
}

void TTimeCostViews::ShowDetailOwn()
{
    // While an edit is pending the preview fills the own figures itself.
    if (m_form.GetEditState() != 0)
        return;
    const std::vector<TLevel *> levels = markedLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ShowLevelOwnTimeCosts(*levels[i], i == 0);
        // With this switch on, just the first marked level is shown.
        if (SpecialFeature08())
            break;
    }
}

void TTimeCostViews::ShowLevelOwnTimeCosts(TLevel &Level, bool First)
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (GetTimeCostPage() == 3) {
        // The sheet reads the current level's own sums, whichever marked level asked.
        if (TLevel *current = m_form.GetCurrentLevel(); current && customer)
            m_representationPage->ShowOwn(*current, *customer);
        return;
    }
    if (!customer)
        return;
    // Own figures take the level's net area as divisor and the level's own plan type; the total
    // figures use the total net area and the customer's plan type. The pairs must not be mixed, or
    // the key figures would divide by an area that does not belong to the sums.
    m_figures.AddSumList(*Level.GetSumList(), m_form.GetSelectedWorkType(), First, Level.GetAreaNetto(),
                         Level.GetActivePlanType(), m_trim, shownAreas());
    writeDetails();
}

void TTimeCostViews::ShowLevelTotalTimeCosts(TLevel &Level, bool First)
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (GetTimeCostPage() == 3)
        m_representationPage->ShowTotal(Level, customer);
    if (!customer)
        return;
    // The sums here include everything below the level, so the divisor has to be the total net
    // area.
    m_figures.AddSumList(*totalSums(Level), m_form.GetSelectedWorkType(), First, Level.GetAreaTotalNetto(),
                         customer->GetActivePlanType(), m_trim, shownAreas());
    writeDetails();
}

void TTimeCostViews::EnableTimeCostDisplays()
{
    const int work = Ord(m_form.GetSelectedWorkType());
    // The loop stops before the last row: SUM stays enabled for any work type, while an object row
    // is disabled when its type has no such work.
    for (std::size_t row = 0; row + 1 < 8; ++row) {
        const bool enabled = TSFObjFuncs::ObjectTypeHasWorkType(Ord(TPreviewTimeCosts::RowObjectTypes[row]), work);
        for (std::size_t c = 0; c < pcCount; ++c) {
            m_times[row][c]->setEnabled(enabled);
            m_costs[row][c]->setEnabled(enabled);
        }
    }
}

void TTimeCostViews::writeDetails()
{
    // The division is made here and not in the stored figures, so switching key figures on or off
    // needs no new sums. Areas are written undivided in both cases.
    const bool keyFigures = keyFiguresDown();
    for (std::size_t row = 0; row < 8; ++row) {
        for (std::size_t c = 0; c < pcCount; ++c) {
            const auto column = TPreviewColumn(c);
            m_times[row][c]->SetValue(m_figures.ShownTime(row, column, keyFigures));
            m_costs[row][c]->SetValue(m_figures.ShownCost(row, column, keyFigures));
            if (m_areas[row][c])
                m_areas[row][c]->SetValue(m_figures.Area(row, column));
        }
    }
}

void TTimeCostViews::writeKeyInformation(bool Own, bool Totals)
{
    // The two flags let the own and the total refresh, which run one after the other, leave each
    // other's displays alone.
    for (std::size_t c = 0; c < pcCount; ++c) {
        if (Own) {
            m_ownTimes[c]->SetValue(m_figures.Own().Time[c]);
            m_ownCosts[c]->SetValue(m_figures.Own().Cost[c]);
        }
        if (Totals) {
            m_totalTimes[c]->SetValue(m_figures.Totals().Time[c]);
            m_totalCosts[c]->SetValue(m_figures.Totals().Cost[c]);
        }
    }
}

// --- the preview ---------------------------------------------------------------------------------

void TTimeCostViews::ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures)
{
    m_figures.ShowPreview(Figures);
    // The preview replaces rows, own and total figures in one go, so all three groups of displays
    // are written.
    writeDetails();
    writeKeyInformation(true, true);
}

void TTimeCostViews::ShowRoomTimeCosts()
{
    m_figures.ShowRoomTotals(m_form.PreviewCalc(), m_form.GetSelectedWorkType());
    writeDetails();
    // ShowRoomTotals does not touch the own figures, so they are not written again.
    writeKeyInformation(false, true);
}

// --- the key information of the marked levels ----------------------------------------------------

void TTimeCostViews::RefreshOwnTimeCosts()
{
    m_form.SaveCursor();
    m_form.BeginBusyCursor();
    const std::vector<TLevel *> levels = m_form.GetSelectedLevels();
    const int n = int(levels.size());
    // Set before the loop; from here on, the selection handler may change it while messages are
    // pumped.
    m_markedNow = n;
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        if (const std::optional<int> count = MarkedLevelProgress(i, n))
            PostStatus(WM_STATUSTEXT, ResourceString("Calculate Accumulated Sums... %1/%2").arg(*count).arg(n - 1), 4);
        recalc::TMessagePump::Pump();
        // Level i is added only while at least i + 1 levels are marked. At i = 4, a selection that
        // has shrunk to 3 ends the run.
        if (m_markedNow < i + 1) {
            ended = true;
            break;
        }
        TLevel *level = levels[std::size_t(i)];
        auto *customer = dynamic_cast<TCustomer *>(level->GetCustomer());
        // A level without a customer is passed without a sum list. An index above 0 adds, and
        // index 0 starts afresh.
        m_figures.AddOwn(customer ? level->GetSumList() : nullptr, i > 0, customer ? customer->GetActivePlanType()
                                                                                   : TPlanType::ptNoPlanType, m_trim);
        if (m_form.GetCurrentCustomer())
            m_figures.AddAreas(*level, i > 0);
        if (SpecialFeature08())
            break;
    }
    // After an ended run the displays keep their previous contents, as a partial sum would look
    // like a result. The two cursor calls at the end run in either case, so they stay paired with
    // those at the start.
    if (!ended) {
        RefreshAccumulatedParameters(levels);
        RefreshAccumulatedWPParameters(levels);
        writeKeyInformation(true, false);
        if (m_form.GetCurrentCustomer() && n > 0)
            writeAreas();
        markAccumulated(n > 1);
        m_ownCaption->setText(n > 1 ? ResourceString("Own [%1]").arg(n) : ResourceString("Own"));
    }
    m_form.EndBusyCursor();
    m_form.RestoreCursor();
}

namespace {

// Runs Each over the levels with the progress text of Caption; stops after the first with
// "Special Feature 09".
void parameterLoop(const std::vector<TLevel *> &Levels, const QString &Caption, const std::function<void(TLevel &)> &Each)
{
    const int n = int(Levels.size());
    for (int i = 0; i < n; ++i) {
        if (const std::optional<int> count = MarkedLevelProgress(i, n))
            PostStatus(WM_STATUSTEXT, QStringLiteral("%1 %2/%3").arg(Caption).arg(*count).arg(n - 1), 4);
        // An empty entry is skipped but still counts in the progress text.
        if (TLevel *level = Levels[std::size_t(i)])
            Each(*level);
        if (SpecialFeature09())
            break;
    }
}

} // namespace

template <typename W> W *TTimeCostViews::pageControl(const QString &Name, const char *Page)
{
    // The whole form is searched before anything is made, so a control on another page is used
    // where it is. A new control gets a parent but no place in a layout; callers that want it seen
    // must add it to one.
    if (auto *w = m_form.findChild<W *>(Name))
        return w;
    QWidget *page = m_form.findChild<QWidget *>(QLatin1String(Page));
    if (!page) {
        page = new QWidget(&m_form);
        page->setObjectName(QLatin1String(Page));
        page->hide();
    }
    auto *w = new W(page);
    w->setObjectName(Name);
    return w;
}

void TTimeCostViews::showParameters(const TAccumulatedParameters &Sums, const char *Text, const char *Number,
                                    const char *Panel, int Marked)
{
    // Text, Number and Panel are name patterns with %1 for the parameter's number, counted from 1,
    // such as "eParam3Txt" for the third.
    for (int n = 1; n <= Sums.Size(); ++n) {
        const QString i = QString::number(n);
        auto *text = pageControl<QLineEdit>(QLatin1String(Text).arg(i));
        text->setToolTip(Sums.Texts(n).Hint());
        text->setProperty("Tag", Sums.Texts(n).Count());
        // With this switch on, the loop over the levels stopped at the first one, so sums and
        // panels are left as they are and just the text's hint and count are updated.
        if (SpecialFeature09())
            continue;
        auto *panel = pageControl<QLabel>(QLatin1String(Panel).arg(i));
        const bool visible = Sums.PanelVisible(n, Marked);
        panel->setVisible(visible);
        if (visible) {
            // The sum is both the number's tool tip and the panel's text, and it is written only
            // where the panel is visible.
            pageControl<QLineEdit>(QLatin1String(Number).arg(i))->setToolTip(Sums.SumText(n));
            panel->setText(Sums.SumText(n));
        }
    }
}

void TTimeCostViews::RefreshAccumulatedParameters(const std::vector<TLevel *> &Levels)
{
    QStringList headings;
    for (int n = 1; n <= TParameterInfo::ValueCount; ++n)
        headings << ResourceString("Parameter %1").arg(n);
    TAccumulatedParameters sums(headings);
    for (const char *nir : {"edNIRPrimaryInfo", "edNIRSecondaryInfo", "edNIRTertiaryInfo"})
        if (auto *w = m_form.findChild<QWidget *>(QLatin1String(nir))) {
            // Hint and count from an earlier selection are removed before the loop starts.
            w->setToolTip(QString());
            w->setProperty("Tag", 0);
        }
    parameterLoop(Levels, ResourceString("Calculate Accumulated Parameters..."), [&](TLevel &Level) {
        const TParameterInfo *info = Level.GetParameterInfo();
        // A level without parameter information adds 0 as its value, but its text is still passed
        // on.
        for (int n = 1; n <= sums.Size(); ++n)
            sums.Add(n, info ? info->GetParameterValue(n) : 0, Level.GetParameterText(n));
    });
    showParameters(sums, "eParam%1Txt", "fnParam%1", "lbParam%1MultiCount", int(Levels.size()));
}

void TTimeCostViews::RefreshAccumulatedWPParameters(const std::vector<TLevel *> &Levels)
{
    QStringList headings;
    for (int n = 1; n <= 8; ++n)
        headings << ResourceString(QStringLiteral("_list_WP_Parameter, type %1").arg(n).toUtf8().constData());
    TAccumulatedParameters sums(headings);
    parameterLoop(Levels, ResourceString("Calculate Accumulated Parameters..."), [&](TLevel &Level) {
        const TWPParameterInfo *info = Level.GetWPParameterInfo();
        for (int n = 1; n <= sums.Size(); ++n)
            sums.Add(n, info ? info->GetParameterValue(n) : 0, Level.GetWPParameterText(n));
    });
    // The same display code as for the other parameters; the name patterns pick the controls.
    showParameters(sums, "eWPParam%1Txt", "fnWPParam%1", "pnWPSumW%1", int(Levels.size()));
}

void TTimeCostViews::RefreshTotalTimeCosts()
{
    // Works on the tree's rows instead of the level list, because the test for a marked parent
    // needs the row's place in the tree.
    QItemSelectionModel *selection = m_form.MainTree()->selectionModel();
    const QModelIndexList marked = selection->selectedRows();
    const int n = int(marked.size());
    bool warn = false;
    for (int i = 0; i < n; ++i) {
        const QModelIndex index = marked[i];
        // A parent's total already contains the levels below it, so marking both counts the child
        // twice. The sum is left like that and the caption warns: with two rows marked it reads
        // "Total [2 !!]".
        if (index.parent().isValid() && selection->isSelected(index.parent()))
            warn = true;
        TLevel *level = TLevelTreeModel::NodeOf(index)->Data.Level;
        auto *customer = level ? dynamic_cast<TCustomer *>(level->GetCustomer()) : nullptr;
        m_figures.AddTotals(customer ? totalSums(*level) : nullptr, i > 0,
                            customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType, m_trim);
        if (SpecialFeature08())
            break;
    }
    writeKeyInformation(false, true);
    m_totalCaption->setText(n <= 1 ? ResourceString("Total")
                                       : ResourceString("Total [%1%2]").arg(n).arg(warn ? QStringLiteral(" !!") : QString()));
}

void TTimeCostViews::AddLevelTotalTimes(TLevel &Level, bool Add)
{
    auto *customer = dynamic_cast<TCustomer *>(Level.GetCustomer());
    // For callers that run their own loop over levels: Add false starts a new sum, Add true
    // continues it, and the displays are written after each call.
    m_figures.AddTotals(customer ? totalSums(Level) : nullptr, Add,
                        customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType, m_trim);
    writeKeyInformation(false, true);
}

void TTimeCostViews::writeAreas()
{
    // The edits' change handlers must not take the sums for an edit.
    m_form.SetBusyFlag(3);
    // The flag is cleared on whichever way the function is left, so the edits do not stay deaf to
    // real input.
    const auto done = OnScopeExit([this] { m_form.ClearBusyFlag(3); });
    const TLevelAreas &a = m_figures.LevelAreas();
    const auto write = [this](const char *Name, double Value) {
        QWidget *w = m_form.findChild<QWidget *>(QLatin1String(Name));
        // The edits come in two classes with the same setter but no shared one used here, so each
        // is tried. A control that is missing or of another class is passed over, tool tip
        // included.
        if (auto *edit = dynamic_cast<components::TZVRNumEdit *>(w))
            edit->SetValue(Value);
        else if (auto *fnp = dynamic_cast<TFnpNumericEdit *>(w))
            fnp->SetValue(Value);
        else
            return;
        w->setToolTip(QString::number(Value, 'g', 15) + QStringLiteral(" m"));
    };
    write("neCircumference", a.Circumference);
    write("neAreaBrutto", a.Brutto);
    write("neAreaNetto", a.Netto);
    write("neAreaNettox", a.Netto);
    // Called once gross and net areas are both written, so a difference taken from the edits uses
    // values of the same run.
    m_form.Doors().PropertyPages->RefreshAreaDifference();
    write("neAreaTotalNetto", a.TotalNetto);
    write("neAreaWall", a.Wall);
}

void TTimeCostViews::markAccumulated(bool Several)
{
    const QColor info(0xFF, 0xFF, 0xE1);
    const auto colour = [](QWidget *W, const QColor &Colour) {
        // Controls looked up by name may not exist; those are skipped.
        if (!W)
            return;
        QPalette p = W->palette();
        p.setColor(QPalette::Base, Colour);
        W->setPalette(p);
    };
    // Figures summed over several levels get the pale yellow of a hint. For one level the displays
    // go back to the form's button colour, while the three area edits at the end go back to white.
    const QColor face = Several ? info : m_form.palette().color(QPalette::Button);
    for (const TColumnName &c : kColumns) {
        colour(m_ownTimes[c.Column], face);
        colour(m_ownCosts[c.Column], face);
        // The normal + trim totals keep their colour.
        if (!c.Plus) {
            colour(m_totalTimes[c.Column], face);
            colour(m_totalCosts[c.Column], face);
        }
    }
    for (const char *name : {"neAreaTotalNetto", "neAreaWall"})
        colour(m_form.findChild<QWidget *>(QLatin1String(name)), face);
    for (const char *name : {"neCircumference", "neAreaBrutto", "neAreaNetto"})
        colour(m_form.findChild<QWidget *>(QLatin1String(name)), Several ? info : QColor(Qt::white));
}

void TTimeCostViews::RefreshTimeCostViews()
{
    // With unsaved changes the displays show the preview, and stored sums would overwrite it with
    // figures that lack the edit.
    if (m_form.ChangeList().Count() != 0)
        return;
    // The own refresh pumps messages, so the selection may change during it; the two calls after
    // it read the selection again and do not rely on the levels it started with.
    RefreshOwnTimeCosts();
    RefreshTotalTimeCosts();
    RefreshDetailsHeader();
}

} // namespace kv
