/*
 * Shows a customer's work plans as rows of times, areas, persons and parameters, with commands and
 * a filter bar beside them. SetCustomer hands over the list; AddListItem asks the filter whether a
 * plan gets a row, and UpdateListItem writes its cells, also after a command has changed the plan.
 * The filter lives in process-wide variables, not in the frame: a change takes a copy with
 * Current, alters it and stores it with MakeCurrent, and only then are rows and bar renewed.
 * Several commands open their windows through replaceable functions and do nothing where these are
 * empty.
 */
#include "app/planning/FraWorkPlanList.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/planning/WorkPlanningDoor.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/Teams.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

namespace {

using PT = TPeriodType;

// Column positions, in the order of the captions in buildColumns: a column added here needs its
// caption at the same place there. Nine parameter columns start at colP1, which is 20, so colCount
// is 29.
enum TColumn {
    colID, colName, colPT, colPeriodType, colNorm, colOwn, colAssBasis, colAssTrim, colTotal, colRemain, colSpaces,
    colActiveArea, colTotalArea, colAreaPerHour, colAreaPerNorm, colSupervisor, colAssistant, colTeam, colGroupA, colGroupB,
    colP1, colCount = colP1 + 9
};

// The filter panels in their order; the optional ones from Supervisor on.
enum TPanel { fpPlanType, fpPeriodType, fpSupervisor, fpAssistant, fpTeam, fpGroupA, fpGroupB };
// Indexed by TPanel, like the two caption tables below; the three have to be changed together.
const char *const panelNames[] = {"pnPlanType", "pnPeriodType", "pnSupervisor", "pnAssistant", "pnTeam", "pnGroupA", "pnGroupB"};
// KV_TR_NOOP leaves the text as it is; it goes through ResourceString where it is shown.
const char *const emptyCaptions[] = {KV_TR_NOOP("[Plan Type]"), KV_TR_NOOP("[Period Type]"), KV_TR_NOOP("[Supervisor]"), KV_TR_NOOP("[Assistant]"), KV_TR_NOOP("[Team]"), KV_TR_NOOP("[Group A]"), KV_TR_NOOP("[Group B]")};
// The first two are empty because addFilterMenu starts at fpSupervisor.
const char *const addCaptions[] = {"", "", KV_TR_NOOP("Supervisor"), KV_TR_NOOP("Assistant"), KV_TR_NOOP("Team"), KV_TR_NOOP("Group A"), KV_TR_NOOP("Group B")};
const char *const kUnassigned = KV_TR_NOOP("[Unassigned Filter]");
// The period filter's entries: a value and its standard caption.
const std::pair<int, const char *> periodEntries[] = {{1, KV_TR_NOOP("Period 1")},   {3, KV_TR_NOOP("Period 2")},   {5, KV_TR_NOOP("Period 3")}, {7, KV_TR_NOOP("Periodic 1")},
                                                      {8, KV_TR_NOOP("Periodic 2")}, {9, KV_TR_NOOP("Spring Cleaning")}, {10, KV_TR_NOOP("Periodic 1, 2 && Spring Cleaning")}};
// The filter bar's colour while filtering is off.
const char *const kOffStyle = "QToolButton { background-color: #E3E3E3; }";

// The formats can be absent; the value is then written plainly with two decimals and the period is
// ignored.
QString roomTime(PT Period, double Value)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return formats ? formats->FormatTime(2, Period, Value) : QString::number(Value, 'f', 2);
}

QString clock(TDateTime Time)
{
    // Only the fraction of the day counts: 45000.75 gives 64800000 ms and "18:00". Rounding keeps
    // a fraction slightly too small from showing the minute before, and the remainder turns a
    // fraction rounded up to a full day into 00:00, where QTime would be invalid.
    return QTime::fromMSecsSinceStartOfDay(int(std::llround((Time - std::floor(Time)) * 86400000.0)) % 86400000).toString(QStringLiteral("hh:mm"));
}

QString optionalText(const TBaseObject *Object) { return Object ? Object->GetText() : QString(); }

// Returns a reference into F, so a caller can set the filter through it, and F has to outlive it.
// Meant for the panels from fpSupervisor on: the first two would fall into the default and give
// GroupB.
QString &filterText(TWorkPlanFilters &F, int Panel)
{
    switch (Panel) {
    case fpSupervisor: return F.Supervisor;
    case fpAssistant: return F.Assistant;
    case fpTeam: return F.Team;
    case fpGroupA: return F.GroupA;
    default: return F.GroupB;
    }
}

} // namespace

// ---- filters ----------------------------------------------------------------------------------------

TWorkPlanFilters TWorkPlanFilters::Current()
{
    // A copy: changing it has no effect on the list until MakeCurrent stores it.
    TWorkPlanFilters f;
    f.Active = varRuntimeWPFiltersActive;
    f.PlanType = varRuntimeWPFilterPlanType;
    f.PeriodType = int(varRuntimeWPFilterPeriodType);
    f.Supervisor = varRuntimeWPFilterSupervisor;
    f.Assistant = varRuntimeWPFilterAssistant;
    f.Team = varRuntimeWPFilterTeam;
    f.GroupA = varRuntimeWPFilterGroupA;
    f.GroupB = varRuntimeWPFilterGroupB;
    return f;
}

void TWorkPlanFilters::MakeCurrent() const
{
    varRuntimeWPFiltersActive = Active;
    varRuntimeWPFilterPlanType = PlanType;
    // The combined value 10 goes through TPeriodType as well: it is cast here and back to int in
    // Current.
    varRuntimeWPFilterPeriodType = TPeriodType(PeriodType);
    varRuntimeWPFilterSupervisor = Supervisor;
    varRuntimeWPFilterAssistant = Assistant;
    varRuntimeWPFilterTeam = Team;
    varRuntimeWPFilterGroupA = GroupA;
    varRuntimeWPFilterGroupB = GroupB;
}

// A plan has to meet each filter that is set. Active is not looked at here; AddListItem checks it
// before asking.
bool TWorkPlanFilters::Passes(const TWorkPlan &Plan) const
{
    // Stored values below 2 mean that no plan type is chosen. The types shown as 0 to 4 are stored
    // as 2 to 6, here and throughout this code.
    if (int(PlanType) > 1 && Plan.GetPlanType() != PlanType)
        return false;
    const int period = int(Plan.GetPeriodType());
    // 1 to 9 asks for exactly that period type, 10 below for one of three, and 0 passes both
    // checks.
    if (PeriodType >= 1 && PeriodType <= 9 && period != PeriodType)
        return false;
    if (PeriodType == 10 && period != int(PT::ptPeriodic1) && period != int(PT::ptPeriodic2) && period != int(PT::ptSpring))
        return false;
    // A plan without that person or team (an empty user ID: no link, or the empty placeholder) passes.
    const auto person = [](const QString &Filter, const QString &ID) { return Filter.isEmpty() || ID.isEmpty() || ID == Filter; };
    if (!person(Supervisor, Plan.LeaderID()) || !person(Assistant, Plan.AssistantID()) || !person(Team, Plan.TeamID()))
        return false;
    // Stricter than the person filters above: a plan with an empty grouping does not pass when a
    // grouping is set.
    if (!GroupA.isEmpty() && Plan.GetGroupingA() != GroupA)
        return false;
    return GroupB.isEmpty() || Plan.GetGroupingB() == GroupB;
}

// ---- the frame ----------------------------------------------------------------------------------------

TFrameWorkPlanList::TFrameWorkPlanList(QWidget *Parent) : TFrameStdList(QStringLiteral("TFrameWorkPlanList"), Parent)
{
    setObjectName(QStringLiteral("TFrameWorkPlanList"));
    pnHeader->setText(ResourceString("Work Plans"));
    obGen->SetPDClassName(QStringLiteral("TWorkPlan"));
    SetWriteArea(TRightArea::raWorkPlanning);
    // CopyObjectDetails works on all selected plans, while commands for one plan use
    // GetSelectedItem.
    lvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    buildColumns();

    auto *extras = new QWidget(pnBack);
    // placeExtras finds the panel by this name, so both places have to use the same one.
    extras->setObjectName(QStringLiteral("pnExtras"));
    auto *column = new QVBoxLayout(extras);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    btnAssignment = new QPushButton(ResourceString("Assignment"), extras);
    btnAssignment->setObjectName(QStringLiteral("btnAssignment"));
    btnAssignment->setToolTip(ResourceString("Assign Work"));
    btnWeekPlan = new QPushButton(ResourceString("Week Plan."), extras);
    btnWeekPlan->setObjectName(QStringLiteral("btnWeekPlan"));
    btnWeekPlan->setToolTip(ResourceString("Week Planning"));
    btnTimeDetails = new QPushButton(ResourceString("Time details"), extras);
    btnTimeDetails->setObjectName(QStringLiteral("btnTimeDetails"));
    sbAverage = new QToolButton(extras);
    sbAverage->setObjectName(QStringLiteral("sbAverage"));
    sbAverage->setText(ResourceString("Average Calc."));
    sbAverage->setCheckable(true);
    for (QWidget *w : std::initializer_list<QWidget *>{btnAssignment, btnWeekPlan, btnTimeDetails, sbAverage})
        column->addWidget(w);

    // Asked at the moment of use, since selection and rows change. Null means that nothing is
    // selected or that the object is no work plan.
    const auto selectedPlan = [this] { return dynamic_cast<TWorkPlan *>(GetSelectedItem()); };
    connect(btnAssignment, &QPushButton::clicked, this, [this, selectedPlan] {
        if (!ShowAreaPlanning || !m_customer)
            return;
        // Taken before the window opens, so that the row renewed afterwards belongs to the plan
        // that was handed over, even if the selection has moved. Null is allowed: the window then
        // opens without a plan.
        TWorkPlan *plan = selectedPlan();
        {
            // The inner block ends the busy cursor before the row is written.
            TBusyCursor busy;
            ShowAreaPlanning(this, m_customer, plan);
        }
        if (plan)
            UpdateListItem(plan);
    });
    connect(btnWeekPlan, &QPushButton::clicked, this, [this, selectedPlan] {
        if (ShowWeekPlanning && m_customer)
            ShowWeekPlanning(this, m_customer, selectedPlan());
    });
    connect(btnTimeDetails, &QPushButton::clicked, this, [this, selectedPlan] {
        if (TWorkPlan *plan = selectedPlan(); plan && ShowTimeDetails)
            ShowTimeDetails(this, *plan);
    });
    connect(sbAverage, &QToolButton::toggled, this, [this](bool On) { SetAverage(On); });

    buildFilterBar();
    // buildFilterBar makes the bar a child of the frame; adding it to this layout moves it into
    // the extras panel.
    column->addWidget(pnFilters);

    pnDeveloper = new QWidget(extras);
    pnDeveloper->setObjectName(QStringLiteral("pnDeveloper"));
    auto *developer = new QVBoxLayout(pnDeveloper);
    developer->setContentsMargins(0, 7, 0, 0);
    btnDevOptions = new QPushButton(ResourceString("Dev. options"), pnDeveloper);
    btnDevOptions->setObjectName(QStringLiteral("btnDevOptions"));
    btnDevOptions->setToolTip(ResourceString("Developer related options"));
    developer->addWidget(btnDevOptions);
    pmDeveloper = new QMenu(this);
    pmDeveloper->setObjectName(QStringLiteral("pmDeveloper"));
    QAction *change = pmDeveloper->addAction(ResourceString("Change Plantype Connection (Be aware)"));
    change->setObjectName(QStringLiteral("acChangePlanType"));
    connect(change, &QAction::triggered, this, [this] { changePlanTypeOfSelected(); });
    connect(btnDevOptions, &QPushButton::clicked, this, [this] { pmDeveloper->popup(btnDevOptions->mapToGlobal(QPoint(0, btnDevOptions->height()))); });
    column->addWidget(pnDeveloper);
    column->addStretch();

    // The context menu's additions.
    pmStd->addSeparator();
    QMenu *assign = pmStd->addMenu(ResourceString("Assign Selected Workplan(s)"));
    assign->menuAction()->setObjectName(QStringLiteral("miAssignSelected"));
    // The menu entry clicks the button, so both run the same code.
    connect(assign->addAction(ResourceString("Assignment")), &QAction::triggered, btnAssignment, &QPushButton::click);
    for (const char *grouping : {KV_TR_NOOP("Assign To Grouping A"), KV_TR_NOOP("Assign To Grouping B")})
        assign->addMenu(ResourceString(grouping))->addAction(ResourceString("[Unassigned]"));
    QAction *copy = pmStd->addAction(ResourceString("Copy Object Details From Workplan"));
    copy->setObjectName(QStringLiteral("acCopyObjectDetails"));
    connect(copy, &QAction::triggered, this, [this] { copyFromPicked(); });
    connect(pmStd, &QMenu::aboutToShow, this, [this, copy, change, selectedPlan] {
        // Worked out as the menu opens, so that it fits the selection of that moment.
        copy->setEnabled(selectedPlan() != nullptr);
        change->setEnabled(selectedPlan() != nullptr);
    });
    connect(lvList, &QTreeWidget::itemSelectionChanged, this, [this, selectedPlan] { btnTimeDetails->setEnabled(selectedPlan() != nullptr); });
    // Nothing is selected yet, and the signal above comes only when the selection changes.
    btnTimeDetails->setEnabled(false);

    if (const TDMTimeFormats *formats = DMTimeFormats())
        SetAreaFormat(&formats->AreaEditAs);
    // buildColumns left the area captions empty, as they depend on the area unit and on the
    // average switch.
    columnCaptions();
    // The extras stay below the standard buttons whatever they stack to.
    pnButtons->installEventFilter(this);
    // The event filter reports only what happens from now on, so the first placement is done by
    // hand.
    placeExtras();
}

bool TFrameWorkPlanList::eventFilter(QObject *Watched, QEvent *Event)
{
    // Show and Hide matter as well as size and place, because the extras move up into the space of
    // hidden buttons.
    if (Watched == pnButtons && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move || Event->type() == QEvent::Show
                                 || Event->type() == QEvent::Hide))
        placeExtras();
    // The events are only watched: the base class still gets each one and decides whether it goes
    // on.
    return TFrameStdList::eventFilter(Watched, Event);
}

void TFrameWorkPlanList::buildColumns()
{
    // The order has to match TColumn. The four empty texts hold the places of the area columns,
    // which columnCaptions fills.
    QStringList captions{ResourceString("ID"),      ResourceString("Name"),      ResourceString("PT"),      ResourceString("Period type"),
                         ResourceString("Norm"),    ResourceString("Own"),       ResourceString("Ass. Basis"), ResourceString("Ass. Trim"),
                         ResourceString("Total"),   ResourceString("Remain."),   ResourceString("Spaces"),  QString(),
                         QString(),                 QString(),                   QString(),                 ResourceString("Supervisor"),
                         ResourceString("Assistant"), ResourceString("Team"),    ResourceString("Grouping A"), ResourceString("Grouping B")};
    for (int n = 1; n <= 9; ++n)
        captions << ResourceString("P%1").arg(n);
    lvList->setColumnCount(colCount);
    lvList->setHeaderLabels(captions);
}

void TFrameWorkPlanList::columnCaptions()
{
    const TDMTimeFormats *formats = DMTimeFormats();
    // The fallback fits UpdateListItem, which shows square metres unconverted when there are no
    // formats.
    const QString unit = formats ? formats->GetAreaUnitText() : QStringLiteral("m²");
    QTreeWidgetItem *header = lvList->headerItem();
    header->setText(colActiveArea, (m_average ? ResourceString("Avg. Active %1") : ResourceString("Active %1")).arg(unit));
    header->setText(colTotalArea, (m_average ? ResourceString("Avg. Total %1") : ResourceString("Total %1")).arg(unit));
    header->setText(colAreaPerHour, (m_average ? ResourceString("Avg. %1/hour") : ResourceString("%1/hour")).arg(unit));
    header->setText(colAreaPerNorm, (m_average ? ResourceString("Avg. %1/norm.") : ResourceString("%1/norm.")).arg(unit));
}

void TFrameWorkPlanList::SetCustomer(TCustomer *Customer)
{
    m_customer = Customer;
    SetList(Customer ? Customer->GetWorkPlanList() : nullptr);
    // Plan types and periods are named by the customer, so the bar is written again once
    // m_customer is set.
    refreshFilterBar();
    Reload();
}

// Null means that no row was made: the object is no work plan or the active filter keeps it out.
QTreeWidgetItem *TFrameWorkPlanList::AddListItem(TBaseObject *Obj)
{
    auto *plan = dynamic_cast<TWorkPlan *>(Obj);
    if (!plan)
        return nullptr;
    // Read again for each plan, so a fill goes by the filter stored at that time, also one set in
    // another frame.
    const TWorkPlanFilters filters = TWorkPlanFilters::Current();
    if (filters.Active && !filters.Passes(*plan))
        return nullptr;
    QTreeWidgetItem *row = TFrameStdList::AddListItem(Obj);
    // Comes after the base class has made the row, because UpdateListItem looks the row up and
    // does nothing without one.
    UpdateListItem(Obj);
    return row;
}

void TFrameWorkPlanList::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    auto *plan = dynamic_cast<TWorkPlan *>(Obj);
    QTreeWidgetItem *row = plan ? FindItem(plan) : nullptr;
    // A plan kept out by the filter has no row, so callers can pass a changed plan without
    // checking first.
    if (!row)
        return;
    const TDMTimeFormats *formats = DMTimeFormats();
    const QString loading = ResourceString("Loading:") + QStringLiteral("  [") + plan->GetUserID() + QStringLiteral("]  [") + plan->GetText() + QLatin1Char(']');
    // A status tip event climbs from the frame to the window around it, so the frame needs no link
    // to a status bar.
    QStatusTipEvent tip(loading);
    QApplication::sendEvent(this, &tip);
    const PT period = plan->GetPeriodType();
    // Whole areas are converted to the unit of the edit format, while the rates per hour and per
    // norm go through AreaToShownUnit in shownArea. Without formats both stay in square metres.
    const auto area = [&](double SquareMetres) {
        const double v = formats ? TDMTimeFormats::AreaToUnit(formats->AreaEditAs.GetEnterAs(), SquareMetres) : SquareMetres;
        return QString::number(v, 'f', 2);
    };
    const auto shownArea = [&](double SquareMetres) { return QString::number(formats ? formats->AreaToShownUnit(SquareMetres) : SquareMetres, 'f', 2); };
    // Monday's hours stand for the plan: a start of 0.25 and an end of 0.5 add "[06:00-12:00]" to
    // the name. Hours of other weekdays are not shown.
    row->setText(colName, plan->GetText() + QStringLiteral("  [") + clock(plan->GetStartTime(TDayInWeek::dwMonday)) + QLatin1Char('-')
                              + clock(plan->GetEndTime(TDayInWeek::dwMonday)) + QLatin1Char(']'));
    // A stored type of 2 reads 0 and one of 6 reads 4.
    row->setText(colPT, QString::number(int(plan->GetPlanType()) - 2));
    row->setText(colPeriodType, TStdFunctions::GetPeriodTypeName(m_customer, period, true, false, false));
    row->setText(colNorm, roomTime(period, plan->GetDispTimeOverall()));
    row->setText(colOwn, roomTime(period, plan->GetOwnTime()));
    row->setText(colAssBasis, roomTime(period, plan->GetPlannedTimeNormal()));
    row->setText(colAssTrim, roomTime(period, plan->GetPlannedTimeTrim()));
    row->setText(colTotal, roomTime(period, plan->GetUsedTime()));
    row->setText(colRemain, roomTime(period, plan->GetFreeTime()));
    row->setText(colSpaces, QString::number(plan->GetWorkList() ? plan->GetWorkList()->GetTotalLevelAmount() : 0));
    row->setText(colActiveArea, area(m_average ? plan->GetPlannedAreaWTimeOverallAverage() : plan->GetPlannedAreaWTimeOverall()));
    row->setText(colTotalArea, area(m_average ? plan->GetPlannedAreaOverallAverage() : plan->GetPlannedAreaOverall()));
    row->setText(colAreaPerHour, shownArea(m_average ? plan->GetSquareMetersPerHourAverage() : plan->GetSquareMetersPerHour()));
    row->setText(colAreaPerNorm, shownArea(m_average ? plan->GetSquareMetersPerHourNormAverage() : plan->GetSquareMetersPerHourNorm()));
    row->setText(colSupervisor, optionalText(plan->GetLeader()));
    row->setText(colAssistant, optionalText(plan->GetAssistant()));
    // The ID is taken only where a team is linked. With no team, or one with an empty ID, the cell
    // stays empty instead of showing a lone colon.
    const QString team = plan->GetTeam() ? plan->TeamID() : QString();
    row->setText(colTeam, team.isEmpty() ? QString() : team + QStringLiteral(": ") + plan->GetTeam()->GetText());
    row->setText(colGroupA, plan->GetGroupingA());
    row->setText(colGroupB, plan->GetGroupingB());
    const TParameterInfo *parameters = plan->GetParameterInfo();
    // Parameters count from 1: the first goes to colP1 and the ninth to colP1 + 8, the last
    // column.
    for (int n = 1; n <= 9; ++n)
        row->setText(colP1 + n - 1, QString::number(parameters ? parameters->GetParameterValue(n) : 0.0, 'f', 2));
}

void TFrameWorkPlanList::EditItem()
{
    auto *plan = dynamic_cast<TWorkPlan *>(GetSelectedItem());
    if (!plan || !m_customer)
        return;
    TBusyCursor busy;
    // The row is written again only when EditWorkPlan returns true.
    if (TWorkPlanningDoor().EditWorkPlan(this, m_customer, plan))
        UpdateListItem(plan);
}

void TFrameWorkPlanList::NewItem()
{
    if (!MayWrite() || !m_customer)
        return;
    // The null plan is what tells a new plan from an edit.
    TWorkPlanningDoor().EditWorkPlan(this, m_customer, nullptr);
}

// ---- average switch -----------------------------------------------------------------------------------

void TFrameWorkPlanList::SetAverage(bool Value)
{
    // Runs both from the button's toggled signal and when called from code. In the second case the
    // button has to follow, and without the blocker its signal would run this method once more.
    if (sbAverage->isChecked() != Value) {
        const QSignalBlocker quiet(sbAverage);
        sbAverage->setChecked(Value);
    }
    // Set before the next two calls, since captions and cells both choose between average and
    // total by it.
    m_average = Value;
    columnCaptions();
    UpdateAllItems();
    // The balloon points at the middle of "m²/hour", else of "Active m²", else at the list's right edge.
    QHeaderView *header = lvList->header();
    // The position counts from the visible left edge, so it changes with scrolling. A column at
    // 700 that is 80 wide gives 740; in a list 600 wide that lies out of sight, and the next
    // choice is tried.
    int x = header->sectionViewportPosition(colAreaPerHour) + header->sectionSize(colAreaPerHour) / 2;
    if (x > lvList->width())
        x = header->sectionViewportPosition(colActiveArea) + header->sectionSize(colActiveArea) / 2;
    if (x > lvList->width())
        x = lvList->width();
    // The balloon needs a widget to point at. This hidden one of a single pixel is made on the
    // first call and found again by its name later.
    auto *marker = findChild<QWidget *>(QStringLiteral("pnBalloonMarker"));
    if (!marker) {
        marker = new QWidget(lvList);
        marker->setObjectName(QStringLiteral("pnBalloonMarker"));
        marker->resize(1, 1);
        marker->hide();
    }
    marker->move(x, header->height());
    TMessages::ShowBalloon(marker, ResourceString("Area and Time columns"),
                           Value ? ResourceString("Shown as average daily area and time.") : ResourceString("Shown as total daily area and time."), false);
}

// ---- filter bar ---------------------------------------------------------------------------------------

void TFrameWorkPlanList::buildFilterBar()
{
    pnFilters = new QWidget(this);
    pnFilters->setObjectName(QStringLiteral("pnFilters"));
    auto *layout = new QVBoxLayout(pnFilters);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    auto *title = new QWidget(pnFilters);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(new QLabel(ResourceString("Filter"), title));
    BitBtnFilterOnOff = new QToolButton(title);
    BitBtnFilterOnOff->setObjectName(QStringLiteral("BitBtnFilterOnOff"));
    BitBtnFilterOnOff->setCheckable(true);
    titleRow->addWidget(BitBtnFilterOnOff);
    layout->addWidget(title);
    for (int p = 0; p < 7; ++p) {
        pnFilter[p] = new QToolButton(pnFilters);
        pnFilter[p]->setObjectName(QString::fromLatin1(panelNames[p]));
        pnFilter[p]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pnFilter[p]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        layout->addWidget(pnFilter[p]);
        // p is captured by value, so each button keeps its own panel number after the loop.
        connect(pnFilter[p], &QToolButton::clicked, this, [this, p] { showFilterMenu(p); });
    }
    sbAddFilter = new QToolButton(pnFilters);
    sbAddFilter->setObjectName(QStringLiteral("sbAddFilter"));
    sbAddFilter->setText(QStringLiteral("+"));
    layout->addWidget(sbAddFilter);
    connect(sbAddFilter, &QToolButton::clicked, this, [this] { addFilterMenu(); });
    connect(BitBtnFilterOnOff, &QToolButton::clicked, this, [this] {
        // The click has already switched the checkable button, but the stored filter decides: it
        // is inverted, and refreshFilterBar then sets the button to match it.
        SetFiltersActive(!TWorkPlanFilters::Current().Active);
        pnFilter[fpPlanType]->setFocus();
    });
    // The optional panels of filters already set show from the start (a second frame shows the
    // first one's).
    for (int p = fpSupervisor; p <= fpGroupB; ++p)
        pnFilter[p]->setVisible(false);
    refreshFilterBar();
}

// Brings captions, panels and colours in line with the stored filter. It reads the filter but does
// not change it, so it can be called when only the customer or the panels have changed.
void TFrameWorkPlanList::refreshFilterBar()
{
    TWorkPlanFilters f = TWorkPlanFilters::Current();
    {
        const QSignalBlocker quiet(BitBtnFilterOnOff);
        BitBtnFilterOnOff->setChecked(f.Active);
    }
    BitBtnFilterOnOff->setText(f.Active ? ResourceString("On") : ResourceString("Off"));
    QString planType = ResourceString(emptyCaptions[fpPlanType]);
    // Without a customer there is no name for the type, so its number is shown: a stored 4 gives
    // "Plan Type 2".
    if (int(f.PlanType) > 1)
        planType = m_customer ? m_customer->PlanTypeToStr(f.PlanType) : ResourceString("Plan Type %1").arg(int(f.PlanType) - 2);
    pnFilter[fpPlanType]->setText(QLatin1Char(' ') + planType);
    QString period = ResourceString(emptyCaptions[fpPeriodType]);
    if (f.PeriodType == 10)
        period = ResourceString("Per.1,2+Spring");
    else if (f.PeriodType > 0) {
        const QString name = TStdFunctions::GetPeriodTypeName(m_customer, PT(f.PeriodType), false, true, true);
        // "[]" is a pair of brackets with no name in it; the placeholder caption is kept then.
        period = name == QLatin1String("[]") ? period : name;
    }
    pnFilter[fpPeriodType]->setText(QLatin1Char(' ') + period);
    for (int p = fpSupervisor; p <= fpGroupB; ++p) {
        const QString &value = filterText(f, p);
        pnFilter[p]->setText(QLatin1Char(' ') + (value.isEmpty() ? ResourceString(emptyCaptions[p]) : value));
        // A filter that is set brings its panel into view, but clearing it does not hide the panel
        // again, so one opened with "+" stays.
        if (!value.isEmpty())
            pnFilter[p]->setVisible(true);
    }
    bool allShown = true;
    // isHidden tells whether the panel itself was hidden. isVisible would also be false for shown
    // panels as long as the frame is not on screen.
    for (int p = fpSupervisor; p <= fpGroupB; ++p)
        allShown = allShown && !pnFilter[p]->isHidden();
    sbAddFilter->setVisible(!allShown);
    // The values stay readable while filtering is off; the grey shows that they have no effect.
    for (QToolButton *panel : pnFilter)
        panel->setStyleSheet(f.Active ? QString() : QString::fromLatin1(kOffStyle));
}

void TFrameWorkPlanList::reloadRows()
{
    // Painting is held back while the rows are made anew, so that the list is redrawn once and
    // does not flicker.
    lvList->setUpdatesEnabled(false);
    FillList();
    lvList->setUpdatesEnabled(true);
}

void TFrameWorkPlanList::SetFiltersActive(bool Value)
{
    TWorkPlanFilters f = TWorkPlanFilters::Current();
    f.Active = Value;
    // Stored before the rows are filled, because AddListItem reads the stored filter and not f.
    f.MakeCurrent();
    reloadRows();
    refreshFilterBar();
}

void TFrameWorkPlanList::SetFilters(const TWorkPlanFilters &Filters)
{
    const TWorkPlanFilters before = TWorkPlanFilters::Current();
    TWorkPlanFilters next = Filters;
    // The Active of the argument is ignored: switching on and off is left to SetFiltersActive, and
    // choosing a value does not turn filtering on.
    next.Active = before.Active;
    const bool changed = next.PlanType != before.PlanType || next.PeriodType != before.PeriodType || next.Supervisor != before.Supervisor
                         || next.Assistant != before.Assistant || next.Team != before.Team || next.GroupA != before.GroupA
                         || next.GroupB != before.GroupB;
    if (changed) {
        next.MakeCurrent();
        // While filtering is off the rows do not depend on these values, so they are stored
        // without a new fill.
        if (next.Active)
            reloadRows();
    }
    refreshFilterBar();
}

void TFrameWorkPlanList::showFilterMenu(int Panel)
{
    // The menu works on this copy: an entry changes one value in it and gives the whole to
    // SetFilters. The entries refer to local variables, which works because menu.exec returns only
    // after the choice was handled. Closing the menu without a choice changes nothing.
    TWorkPlanFilters f = TWorkPlanFilters::Current();
    QMenu menu(this);
    const auto entry = [&menu](const QString &Caption, bool Checked, bool Enabled, std::function<void()> Set) {
        QAction *a = menu.addAction(Caption);
        a->setCheckable(true);
        a->setChecked(Checked);
        a->setEnabled(Enabled);
        QObject::connect(a, &QAction::triggered, &menu, std::move(Set));
    };
    const auto apply = [this](const TWorkPlanFilters &Next) { SetFilters(Next); };
    if (Panel == fpPlanType) {
        // Both stored values below 2 count as unassigned, so either one ticks this entry.
        entry(ResourceString(kUnassigned), int(f.PlanType) < 2, true, [&] { f.PlanType = TPlanType::ptNoPlanType; apply(f); });
        for (int n = 0; n <= 4; ++n) {
            const TPlanType type = TPlanType(n + 2);
            // Type 0 can always be chosen, 1 to 4 only if the customer uses them; without a
            // customer all are open.
            entry(ResourceString("Plan Type %1").arg(n), f.PlanType == type, n == 0 || !m_customer || m_customer->PlanTypeUsed(type),
                  [&, type] { f.PlanType = type; apply(f); });
        }
    } else if (Panel == fpPeriodType) {
        entry(ResourceString(kUnassigned), f.PeriodType == 0, true, [&] { f.PeriodType = 0; apply(f); });
        const TPeriodProfile *profile = m_customer ? m_customer->GetPeriodProfile() : nullptr;
        for (int i = 0; i < int(std::size(periodEntries)); ++i) {
            const int value = periodEntries[i].first;
            const char *caption = periodEntries[i].second;
            bool enabled = true;
            QString text = ResourceString(caption);
            // Only the first three entries follow the customer's profile. Entry 1 asks for period
            // 2 of the profile but sets the filter value 3, so index and value must not be mixed
            // up. A period without days is disabled and keeps its standard caption.
            if (profile && i < 3) {
                enabled = profile->GetPeriodDaysN(i + 1) > 0;
                if (enabled)
                    text = profile->GetPeriodNameN(i + 1);
            }
            entry(QLatin1Char(' ') + text, f.PeriodType == value, enabled, [&, value] { f.PeriodType = value; apply(f); });
        }
    } else {
        // A reference into f, so setting value changes the copy that apply then hands on.
        QString &value = filterText(f, Panel);
        entry(ResourceString(kUnassigned), value.isEmpty(), true, [&] { value.clear(); apply(f); });
        QStringList choices;
        if (Panel == fpSupervisor || Panel == fpAssistant) {
            if (PD)
                if (TBaseList *staff = PD->GetPersonnelList())
                    for (int i = 0; i < staff->GetCount(); ++i)
                        choices << staff->GetItem(i)->GetUserID();
            // The mark becomes a separator line below, between the IDs from PD and those of the
            // customer. It is left out when the first group is empty, so the line does not follow
            // the unassigned entry directly.
            if (!choices.isEmpty())
                choices << QStringLiteral("-");
            if (m_customer && m_customer->GetPersonnelList())
                for (int i = 0; i < m_customer->GetPersonnelList()->GetCount(); ++i)
                    choices << m_customer->GetPersonnelList()->GetItem(i)->GetUserID();
        } else if (Panel == fpTeam) {
            if (m_customer && m_customer->GetTeamList())
                for (int i = 0; i < m_customer->GetTeamList()->GetCount(); ++i)
                    choices << m_customer->GetTeamList()->GetItem(i)->GetUserID();
        } else if (m_customer) {
            TWorkPlanList *plans = m_customer->GetWorkPlanList();
            for (int i = 0; plans && i < plans->GetCount(); ++i) {
                const QString text = Panel == fpGroupA ? plans->GetItems(i)->GetGroupingA() : plans->GetItems(i)->GetGroupingB();
                // The choices are the groupings in use, each text once and in the order of the
                // plans. Empty ones are left out, as the first entry stands for no filter.
                if (!text.isEmpty() && !choices.contains(text))
                    choices << text;
            }
        }
        for (const QString &choice : choices) {
            if (choice == QLatin1String("-")) {
                menu.addSeparator();
                continue;
            }
            entry(choice, value == choice, true, [&, choice] { value = choice; apply(f); });
        }
    }
    menu.exec(pnFilter[Panel]->mapToGlobal(QPoint(20, pnFilter[Panel]->height() - 5)));
}

void TFrameWorkPlanList::addFilterMenu()
{
    QMenu menu(this);
    for (int p = fpSupervisor; p <= fpGroupB; ++p) {
        QAction *a = menu.addAction(ResourceString(addCaptions[p]));
        // An entry is made for each optional panel, but only those for panels still hidden can be
        // seen.
        a->setVisible(pnFilter[p]->isHidden());
        connect(a, &QAction::triggered, &menu, [this, p] {
            // Shown before the refresh, which counts the hidden panels to decide whether "+" is
            // still needed.
            pnFilter[p]->setVisible(true);
            refreshFilterBar();
            // Put off until control is back in the event loop: showFilterMenu blocks in its own
            // exec, and this menu should have closed by then. With the frame as context the call
            // is dropped if the frame is destroyed first.
            QTimer::singleShot(0, this, [this, p] { showFilterMenu(p); });
        });
    }
    menu.exec(QCursor::pos());
}

void TFrameWorkPlanList::placeExtras()
{
    auto *extras = findChild<QWidget *>(QStringLiteral("pnExtras"));
    if (!extras)
        return;
    // isVisibleTo tells whether the buttons would show along with the frame, so it also works
    // before the frame is on screen. Buttons at 30 with a height of 100 put the extras at 134;
    // hidden ones leave them at 30.
    const int top = pnButtons->isVisibleTo(this) ? pnButtons->y() + pnButtons->height() + 4 : pnButtons->y();
    const int bottom = lbCountCaption->y() - 4;
    // In a very low frame the bottom lies above the top; the height is then 0 and not negative.
    extras->setGeometry(pnButtons->x(), top, pnButtons->width(), std::max(0, bottom - top));
}

void TFrameWorkPlanList::resizeEvent(QResizeEvent *Event)
{
    // The base class goes first, since placeExtras reads the places of its buttons and of the
    // count caption.
    TFrameStdList::resizeEvent(Event);
    placeExtras();
}

// ---- copying object details ---------------------------------------------------------------------------

void TFrameWorkPlanList::copyFromPicked()
{
    if (!GetSelectedItem() || !PickWorkPlan || !m_customer)
        return;
    // A null source means that no plan was picked, and the selected plans stay as they are.
    if (TWorkPlan *source = PickWorkPlan(this, m_customer))
        CopyObjectDetails(*source);
}

void TFrameWorkPlanList::CopyObjectDetails(TWorkPlan &Source)
{
    if (!MayWrite())
        return;
    // Collected before the first question, so that the loop does not depend on the selection
    // staying the same while dialogs open and rows are rewritten.
    std::vector<TWorkPlan *> targets;
    for (int i = 0; i < GetSelectedCount(); ++i)
        if (auto *plan = dynamic_cast<TWorkPlan *>(GetSelectedObject(i)))
            targets.push_back(plan);
    // Once "Yes to all" was answered, the remaining plans are copied to without asking; those
    // refused before stay refused.
    bool all = false;
    const int count = int(targets.size());
    for (int i = 0; i < count; ++i) {
        TWorkPlan &target = *targets[std::size_t(i)];
        if (!all) {
            const QString text = ResourceString("Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).") + QStringLiteral("\r\n\r\n")
                                 + QString::number(i + 1) + QLatin1Char('/') + QString::number(count) + QStringLiteral("\r\n") + ResourceString("From Workplan:")
                                 + QStringLiteral("  ") + Source.GetUserID() + QLatin1Char(' ') + Source.GetText() + QStringLiteral("\r\n")
                                 + ResourceString("To Workplan:") + QStringLiteral("  ") + target.GetUserID() + QLatin1Char(' ') + target.GetText();
            const TModalResult answer =
                MessageDlg(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbYesToAll});
            // Cancel ends the run, but plans already copied to keep their new details.
            if (answer == TModalResult::mrCancel)
                return;
            // No leaves out this plan alone and goes on to the next.
            if (answer == TModalResult::mrNo)
                continue;
            all = answer == TModalResult::mrYesToAll;
        }
        target.CopyObjectRelationLists(Source);
        calc::TCalcWorkPlan calc(m_customer);
        // The plan is calculated on its copied lists before its row is written, since the row
        // shows its times and areas.
        calc.AssignWorkPlan(&target);
        if (m_customer)
            m_customer->SetNeedsRecalc(true);
        UpdateListItem(&target);
    }
}

// ---- plan type ----------------------------------------------------------------------------------------

void TFrameWorkPlanList::changePlanTypeOfSelected()
{
    auto *plan = dynamic_cast<TWorkPlan *>(GetSelectedItem());
    if (!plan)
        return;
    const int current = int(plan->GetPlanType()) - 2;
    // The box starts with the current number; confirming it unchanged does nothing, because
    // ChangePlanType returns when the type stays the same.
    QString text = QString::number(current);
    if (InputQuery(ResourceString("Skift plantype"), ResourceString("Skift fra nuværende plantype %1").arg(current), text))
        ChangePlanType(*plan, text);
}

// Moves the plan and its work entries from one plan type to another. True means that the change
// was made; false that the write right is missing, the text is not accepted, the type is the same
// or the question was declined, and then nothing has been altered.
bool TFrameWorkPlanList::ChangePlanType(TWorkPlan &Plan, const QString &Text)
{
    if (!MayWrite())
        return false;
    const TPlanType old = Plan.GetPlanType();
    bool ok = false;
    // A text that is no number gives 0, which is a valid plan type, so ok has to be checked as
    // well.
    const int number = Text.trimmed().toInt(&ok);
    const TPlanType next = TPlanType(number + 2);
    // A plan type outside 0 … 4 or one the customer does not use would leave the plan where no
    // window shows it.
    if (!ok || number < 0 || number > 4 || (number > 0 && m_customer && !m_customer->PlanTypeUsed(next))) {
        MessageDlgCaption(ResourceString("Skift plantype"),
                          ResourceString("\"%1\" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.").arg(Text),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    if (next == old)
        return false;
    if (MessageDlg(ResourceString("Are you sure that you want to change workplans plantype\r\nfrom plantype %1 to %2").arg(int(old) - 2).arg(number),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel})
        != TModalResult::mrOk)
        return false;
    TWorkList *work = Plan.GetWorkList();
    // A plan without a work list simply gets the new type below.
    if (work) {
        const PT period = Plan.GetPeriodType();
        // Runs backwards, so that an entry appended during the loop is not visited and one removed
        // at i does not shift those still to come.
        for (int i = work->GetCount() - 1; i >= 0; --i) {
            auto *sum = dynamic_cast<TLevelSum *>(work->GetItem(i));
            TLevel *level = sum ? sum->GetLevel() : nullptr;
            // Entries without a level and those of another plan type stay untouched.
            if (!level || sum->GetPlanType() != old)
                continue;
            // The level is entered under the new type with the same object, period and work type
            // while the old entry is still there to read them from.
            Plan.AddWorkForce(*level, sum->GetObjectType(), sum->GetPeriodType(), sum->GetWorkType(), next, false);
            if (TPlanList *relations = level->GetPlanList()) {
                TPlan *from = relations->FindPlan(old);
                // Looked up after AddWorkForce, so that a plan which that call adds to the level
                // is found too. Cleaning days are carried over only for the plan's own period, and
                // only if both plans have them.
                TPlan *to = relations->FindPlan(next);
                if (from && to && from->GetCleaningDays() && to->GetCleaningDays())
                    to->GetCleaningDays()->AssignPart(*from->GetCleaningDays(), period);
            }
        }
        // The old entries go in one step after the loop, which still needed them as the source.
        work->DeleteWithPlanType(old);
    }
    // Set once the entries are moved, and before UpdateListItem, which writes the new number into
    // the PT column.
    Plan.SetPlanType(next);
    UpdateListItem(&Plan);
    return true;
}

} // namespace kv
