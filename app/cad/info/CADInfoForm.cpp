/*
 * Shows the figures and texts of one room in a tool window and, on a second page, the week
 * planning of the marked rooms under a chosen work plan. Rooms arrive from the engine's marked
 * list or from under the mouse, and both ways end in ShowLevel, which fills the displays and
 * rebuilds the list of rooms for the planning. A plan arrives from the box, the host's picker or
 * the assigned plans, and these ways meet in workPlanChosen. Both paths share m_workPlan and
 * m_planLevels, which the week frame reads and the day shifts work on. Rooms and plans are held as
 * plain pointers, so customerCheck has to run before new rooms are taken in.
 */
#include "app/cad/info/CADInfoForm.h"

#include "app/cad/engine/EngineState.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/ListOfLevels.h"
#include "app/planning/WorkPlanBox.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Formulas.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Hands the widget back so that creating and naming fit in one expression. The names are more than
// labels: eventFilter compares them and the time page's first period heading is looked up by its
// name.
template <class T>
T *named(T *Widget, const char *Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

QLabel *label(QWidget *Parent, const char *Name, const QString &Text)
{
    return named(new QLabel(Text, Parent), Name);
}

// List items and box rows carry the object's address as a quintptr. A row without data reads as 0
// and so gives a null pointer, which callers test for. The item doesn't own the object.
TLevel *levelOf(const QVariant &Data) { return reinterpret_cast<TLevel *>(Data.value<quintptr>()); }
TWorkPlan *planOf(const QVariant &Data) { return reinterpret_cast<TWorkPlan *>(Data.value<quintptr>()); }

// The displays of one daily page: per period the period figure with, in the same cell, the
// period + trim figure, and below them the trim figure.
template <class T>
void dailyFigures(QGridLayout *Grid, const char *Prefix, T *(&Period)[3], T *(&Trim)[3], T *(&Plus)[3])
{
    for (int n = 0; n < 3; ++n) {
        // With the prefix "stTime" the first column yields stTimeP1, stTimeP1PLUS and stTimeP1T.
        const QString name = QLatin1String(Prefix) + QStringLiteral("P%1").arg(n + 1);
        Period[n] = new T(Grid->parentWidget());
        Period[n]->setObjectName(name);
        Plus[n] = new T(Grid->parentWidget());
        Plus[n]->setObjectName(name + QStringLiteral("PLUS"));
        Trim[n] = new T(Grid->parentWidget());
        Trim[n]->setObjectName(name + QStringLiteral("T"));
        Grid->addWidget(Period[n], 1, n + 1);
        // Shares the cell with the period figure, so one of the two has to be hidden;
        // trimVisibility sees to that.
        Grid->addWidget(Plus[n], 1, n + 1);
        Grid->addWidget(Trim[n], 2, n + 1);
    }
}

// Periods and Trims run in parallel: the same index is the same period, and also the column of the
// displays in showFigures.
constexpr TPeriodType Periods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
constexpr TPeriodType Trims[3] = {TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod2Trim, TPeriodType::ptPeriod3Trim};

} // namespace

// The host may be null, and the methods that use it test for that. The pages are built before
// anything else is set up, since the rest of the constructor reaches into their widgets.
TCAD_InfoForm::TCAD_InfoForm(QWidget *Owner, std::unique_ptr<ICADInfoHost> Host)
    : TFormMainBase(QStringLiteral("CAD_InfoForm"), Owner), m_host(std::move(Host)),
      m_planLevels(std::make_unique<planning::TListOfLevels>())
{
    setWindowFlags(Qt::Tool);
    setWindowTitle(ResourceString("Room info"));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *layout = new QVBoxLayout(central);

    auto *shown = named(new QWidget(central), "pnShownData");
    auto *shownRow = new QHBoxLayout(shown);
    shownRow->setContentsMargins(0, 0, 0, 0);
    shownRow->addWidget(new QLabel(ResourceString("Shown data:"), shown));
    sbAuto = named(new QToolButton(shown), "sbAuto");
    sbAuto->setText(ResourceString("Auto"));
    sbMouseOver = named(new QToolButton(shown), "sbMouseOver");
    sbMouseOver->setText(ResourceString("Mouse over"));
    // A button group is exclusive by default, so one of the two buttons stays down, as
    // MouseOverMode expects. The signal comes from clicks, not from the setChecked above it.
    auto *group = new QButtonGroup(this);
    for (QToolButton *b : {sbAuto, sbMouseOver}) {
        b->setCheckable(true);
        b->setAutoRaise(true);
        group->addButton(b);
        shownRow->addWidget(b);
    }
    sbAuto->setChecked(true);
    shownRow->addStretch(1);
    connect(group, &QButtonGroup::buttonClicked, this, [this] {
        listVisibility();
        RefreshSelection();
    });
    layout->addWidget(shown);

    PageControl1 = named(new QTabWidget(central), "PageControl1");
    auto *tsRoomInfo = named(new QWidget, "tsRoomInfo");
    auto *tsWeekPlanning = named(new QWidget, "tsWeekPlanning");
    PageControl1->addTab(tsRoomInfo, ResourceString("Room info"));
    PageControl1->addTab(tsWeekPlanning, ResourceString("Weekplanning"));
    layout->addWidget(PageControl1, 1);
    buildRoomInfoPage(tsRoomInfo);
    buildWeekPlanningPage(tsWeekPlanning);

    // Without the time formats the displays keep their own settings and no handler is hooked,
    // which m_timeFormatHooked tells the destructor.
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        for (int n = 0; n < 3; ++n)
            for (components::TZVRShowTime *t : {stTimeP[n], stTimePT[n], stTimePPlus[n]})
                t->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
        for (components::TZVRShowTime *t : {stTimePeriodic1, stTimePeriodic2, stTimeSpring})
            t->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
        for (int n = 0; n < 3; ++n)
            for (components::TZVRShowCost *c : {ceCostP[n], ceCostPT[n], ceCostPPlus[n]})
                c->SetZVRCurrencyEditAs(&formats->CurrencyEditAsRoom);
        for (components::TZVRShowCost *c : {ceCostPeriodic1, ceCostPeriodic2, ceCostSpring})
            c->SetZVRCurrencyEditAs(&formats->CurrencyEditAsRoom);
        // The handler found here is kept and called from ours, so whoever listened before still
        // hears of a change.
        m_previousTimeFormatHandler = formats->OnChange;
        formats->OnChange = TTimeFormatHandler{this};
        m_timeFormatHooked = true;
    }
    // Fills the two headers now; later changes come through the handler.
    timeFormatChanged();

    FrWeekPlanningSums->SetStartDate(TDateFuncs::StartOfCurrentWeek());
    // The frame laid its days out before it had a start date.
    FrWeekPlanningSums->UpdateLayout();
    FrWeekPlanningSums->SetWorkPlan(nullptr);
    // The frame gets the address of the list, which stays the same object for the form's life.
    // Later code changes its contents and then tells the frame to recalculate.
    FrWeekPlanningSums->SetLevels(m_planLevels.get());
    PageControl1->setCurrentWidget(tsRoomInfo);
    planLevelsFromList();
    trimVisibility();
    ShowLevel(nullptr);
    // Registered last, when the widgets exist that a call through the port would touch.
    CAD_SetRoomInfoPort(this);
}

TCAD_InfoForm::~TCAD_InfoForm()
{
    // Another form may have registered itself since, and its registration must stay.
    if (CAD_RoomInfoPort() == this)
        CAD_SetRoomInfoPort(nullptr);
    // The kept handler goes back only while ours is the one installed: the main window drops the
    // chain before its children go.
    if (TDMTimeFormats *formats = DMTimeFormats(); formats && m_timeFormatHooked)
        if (const auto *ours = formats->OnChange.target<TTimeFormatHandler>(); ours && ours->Form == this)
            formats->OnChange = m_previousTimeFormatHandler;
    // The frame is a child widget and is deleted by the base class, after m_planLevels has already
    // gone with the members. Without this it would hold a dead pointer in between.
    FrWeekPlanningSums->SetLevels(nullptr);
}

// A named type instead of a lambda, so that the destructor can recognise its own handler by
// target() and compare the form. The kept handler runs first, then our headers are renewed.
void TCAD_InfoForm::TTimeFormatHandler::operator()() const
{
    if (Form->m_previousTimeFormatHandler)
        Form->m_previousTimeFormatHandler();
    Form->timeFormatChanged();
}

// --- Building ------------------------------------------------------------------------------------

void TCAD_InfoForm::buildRoomInfoPage(QWidget *Page)
{
    auto *layout = new QVBoxLayout(Page);
    auto *Panel9 = label(Page, "Panel9", ResourceString("Room information"));
    // A double-click on this caption shows or hides the three formula fields; see eventFilter.
    Panel9->installEventFilter(this);
    layout->addWidget(Panel9);

    auto *values = new QGridLayout;
    const auto value = [Page](const char *Name) { return label(Page, Name, QStringLiteral("(-)")); };
    ObjectName2 = value("ObjectName2");
    ObjectIndex2 = value("ObjectIndex2");
    ObjectNumber2 = value("ObjectNumber2");
    ObjectArea2 = value("ObjectArea2");
    ObjectCircumference2 = value("ObjectCircumference2");
    ObjectQuality2 = value("ObjectQuality2");
    values->addWidget(new QLabel(ResourceString("Name"), Page), 0, 0);
    values->addWidget(ObjectName2, 0, 1, 1, 2);
    values->addWidget(new QLabel(ResourceString("Index/Number"), Page), 1, 0);
    values->addWidget(ObjectIndex2, 1, 1);
    values->addWidget(ObjectNumber2, 1, 2);
    values->addWidget(new QLabel(ResourceString("Area/Circumf."), Page), 2, 0);
    values->addWidget(ObjectArea2, 2, 1);
    values->addWidget(ObjectCircumference2, 2, 2);
    values->addWidget(new QLabel(ResourceString("Quality"), Page), 3, 0);
    values->addWidget(ObjectQuality2, 3, 1, 1, 2);
    values->setColumnStretch(1, 1);
    values->setColumnStretch(2, 1);
    layout->addLayout(values);

    lbMarkedRooms = label(Page, "lbMarkedRooms", ResourceString("Selected room(s) (on drawing)"));
    lbLevels = named(new QListWidget(Page), "lbLevels");
    lbLevels->setMaximumHeight(80);
    lbMarkedRooms->hide();
    lbLevels->hide();
    // A click shows the room without changing what is marked on the drawing.
    connect(lbLevels, &QListWidget::itemClicked, this, [this](QListWidgetItem *Item) {
        if (!MouseOverMode() && Item)
            ShowLevel(levelOf(Item->data(Qt::UserRole)));
    });
    layout->addWidget(lbMarkedRooms);
    layout->addWidget(lbLevels);

    Edit1 = named(new QLineEdit(Page), "Edit1");
    Edit2 = named(new QLineEdit(Page), "Edit2");
    Edit3 = named(new QLineEdit(Page), "Edit3");
    for (QLineEdit *e : {Edit1, Edit2, Edit3}) {
        e->hide();
        layout->addWidget(e);
    }
    // The fields form a chain: a change in Edit1 writes Edit2, whose own signal then writes Edit3.
    // If Edit2 comes out with the same text, it sends no signal and Edit3 stays as it is.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { formulaChanged(1); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { formulaChanged(2); });

    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(ResourceString("Time details"), Page));
    sbLevelSums = named(new QToolButton(Page), "sbLevelSums");
    sbLevelSums->setText(QStringLiteral("…"));
    sbLevelSums->setToolTip(ResourceString("Periodic/Spring"));
    connect(sbLevelSums, &QToolButton::clicked, this, [this] {
        // Whatever page other than 0 is showing, the click leads to 0. Starting from the cost page
        // at 2 the order is 0, 1, 0, so the button doesn't lead back to the costs.
        Notebook_TimeCost2->setCurrentIndex(Notebook_TimeCost2->currentIndex() == 0 ? 1 : 0);
    });
    timeRow->addWidget(sbLevelSums);
    auto *SpeedButton2 = named(new QToolButton(Page), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("▾"));
    connect(SpeedButton2, &QToolButton::clicked, this, [] {
        if (TDMTimeFormats *formats = DMTimeFormats(); formats && formats->pmShowTimePeriod2())
            formats->pmShowTimePeriod2()->popup(QCursor::pos());
    });
    timeRow->addWidget(SpeedButton2);
    timeRow->addStretch(1);
    layout->addLayout(timeRow);

    Notebook_TimeCost2 = named(new QStackedWidget(Page), "Notebook_TimeCost2");
    // The daily pages: a header row with the period panels, the period (or period + trim) row and
    // the trim row.
    const auto dailyPage = [this](const char *Name, const char *Title, int Group, QLabel *&Header) {
        auto *page = named(new QWidget, Name);
        page->setWindowTitle(ResourceString(Title));
        auto *grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        Header = new QLabel(ResourceString(Title), page);
        grid->addWidget(Header, 0, 0);
        grid->addWidget(new QLabel(ResourceString("Normal"), page), 1, 0);
        grid->addWidget(new QLabel(ResourceString("Trim"), page), 2, 0);
        for (int n = 0; n < 3; ++n) {
            auto *period = new QLabel(ResourceString("'Period %1'").arg(n + 1), page);
            // For group 2 the first heading becomes pnPeriod1_2, the name eventFilter waits for.
            // The cost page uses group 3, so its headings have other names.
            period->setObjectName(QStringLiteral("pnPeriod%1_%2").arg(n + 1).arg(Group));
            period->setAlignment(Qt::AlignCenter);
            grid->addWidget(period, 0, n + 1);
        }
        // The order of adding sets the page index: daily time 0, periodic 1, daily cost 2. The
        // button and the start page depend on these numbers.
        Notebook_TimeCost2->addWidget(page);
        return grid;
    };
    QGridLayout *times = dailyPage("pgAverageDailyTime", KV_TR_NOOP("Average daily time"), 2, pnTimeHeader1);
    pnTimeHeader1->setObjectName(QStringLiteral("pnTimeHeader1"));
    pnTimeHeader1->installEventFilter(this);
    dailyFigures(times, "stTime", stTimeP, stTimePT, stTimePPlus);
    // A click on this heading switches between separate and added trim figures. It is found by
    // name because dailyPage hands back just the grid and the header.
    if (QWidget *period1 = times->parentWidget()->findChild<QWidget *>(QStringLiteral("pnPeriod1_2")))
        period1->installEventFilter(this);

    auto *periodic = named(new QWidget, "pgPeriodicSpring");
    periodic->setWindowTitle(ResourceString("Periodic/Spring"));
    auto *periodicGrid = new QGridLayout(periodic);
    periodicGrid->setContentsMargins(0, 0, 0, 0);
    const auto periodicRow = [periodic, periodicGrid](int Row, const char *Caption, const char *TimeName, const char *CostName,
                                                      components::TZVRShowTime *&Time, components::TZVRShowCost *&Cost) {
        periodicGrid->addWidget(new QLabel(ResourceString(Caption), periodic), Row, 0);
        Time = named(new components::TZVRShowTime(periodic), TimeName);
        Cost = named(new components::TZVRShowCost(periodic), CostName);
        periodicGrid->addWidget(Time, Row, 1);
        periodicGrid->addWidget(Cost, Row, 2);
    };
    periodicRow(0, KV_TR_NOOP("Periodic 1"), "stTimePeriodic1", "ceCostPeriodic1", stTimePeriodic1, ceCostPeriodic1);
    periodicRow(1, KV_TR_NOOP("Periodic 2"), "stTimePeriodic2", "ceCostPeriodic2", stTimePeriodic2, ceCostPeriodic2);
    periodicRow(2, KV_TR_NOOP("Spring"), "stTimeSpring", "ceCostSpring", stTimeSpring, ceCostSpring);
    Notebook_TimeCost2->addWidget(periodic);

    QGridLayout *costs = dailyPage("pgAverageDailyCost", KV_TR_NOOP("Average daily cost"), 3, pnCostHeader1);
    pnCostHeader1->setObjectName(QStringLiteral("pnCostHeader1"));
    dailyFigures(costs, "ceCost", ceCostP, ceCostPT, ceCostPPlus);
    // The designed start page; the button then cycles the first two.
    Notebook_TimeCost2->setCurrentIndex(2);
    layout->addWidget(Notebook_TimeCost2);

    layout->addWidget(new QLabel(ResourceString("Assigned workplans"), Page));
    lvWorkplansPassover = named(new QTreeWidget(Page), "lvWorkplansPassover");
    lvWorkplansPassover->setRootIsDecorated(false);
    lvWorkplansPassover->setHeaderLabels(
        {ResourceString("ID"), ResourceString("Name"), ResourceString("Periodtype"), ResourceString("Note")});
    // Reacts to the keyboard as well as to clicks. The signal can also come without an item, when
    // the current row goes away, and assignedPlanSelected then does nothing.
    connect(lvWorkplansPassover, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *Item) { assignedPlanSelected(Item); });
    layout->addWidget(lvWorkplansPassover, 1);
    auto *Label3 = label(Page, "Label3", ResourceString("Pgm. codes"));
    layout->addWidget(Label3);
}

void TCAD_InfoForm::buildWeekPlanningPage(QWidget *Page)
{
    auto *layout = new QVBoxLayout(Page);
    auto *planRow = new QHBoxLayout;
    cbWorkPlan = named(new QComboBox(Page), "cbWorkPlan");
    planning::SetUpWorkPlanBox(*cbWorkPlan);
    // An emptied box reports -1, which is no choice and leaves the present plan alone.
    connect(cbWorkPlan, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index >= 0)
            workPlanChosen();
    });
    planRow->addWidget(cbWorkPlan, 1);
    sbWorkplan = named(new QToolButton(Page), "sbWorkplan");
    sbWorkplan->setText(QStringLiteral("..."));
    connect(sbWorkplan, &QToolButton::clicked, this, [this] { pickWorkPlan(); });
    planRow->addWidget(sbWorkplan);
    layout->addLayout(planRow);

    auto *planInfo = new QGridLayout;
    stPeriodType = label(Page, "stPeriodType", QStringLiteral("[]"));
    edName = named(new QLineEdit(Page), "edName");
    edName->setReadOnly(true);
    planInfo->addWidget(stPeriodType, 0, 0, 1, 2);
    planInfo->addWidget(edName, 0, 2, 1, 4);
    // Puts the caption in the given column and the display in the one beside it, so the calls
    // below go up in steps of two.
    const auto timeBox = [&](int Column, const char *Caption, const char *Name) {
        planInfo->addWidget(new QLabel(ResourceString(Caption), Page), 1, Column);
        auto *t = named(new components::TZVRShowTime(Page), Name);
        if (TDMTimeFormats *formats = DMTimeFormats())
            t->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
        planInfo->addWidget(t, 1, Column + 1);
        return t;
    };
    stTotal = timeBox(0, KV_TR_NOOP("Norm:"), "stTotal");
    stTimeUsed = timeBox(2, KV_TR_NOOP("Assigned:"), "stTimeUsed");
    stTimeAvalible = timeBox(4, KV_TR_NOOP("Free:"), "stTimeAvalible");
    layout->addLayout(planInfo);

    auto *options = new QHBoxLayout;
    cbWPGrouping = named(new QComboBox(Page), "cbWPGrouping");
    cbWPGrouping->addItems({ResourceString("[None]"), ResourceString("Team"), ResourceString("Grouping A"),
                            ResourceString("Grouping B")});
    cbInclWPOwnInfo = named(new QComboBox(Page), "cbInclWPOwnInfo");
    cbInclWPOwnInfo->addItems({ResourceString("Include workplan"), ResourceString("Exclude workplan")});
    cbShownWeeks = named(new QComboBox(Page), "cbShownWeeks");
    cbShownWeeks->addItems({ResourceString("1 week"), ResourceString("2 weeks"), ResourceString("3 weeks"),
                            ResourceString("4 weeks"), ResourceString("1 month")});
    // Connected after the items are in: the first item added to an empty box becomes current and
    // sends this signal, and FrWeekPlanningSums is created further down. The row number itself is
    // passed on, so "2 weeks" sends 1.
    connect(cbShownWeeks, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index >= 0 && Index <= 4)
            FrWeekPlanningSums->SetVisualWeeks(Index);
    });
    for (QComboBox *box : {cbWPGrouping, cbInclWPOwnInfo, cbShownWeeks})
        options->addWidget(box);
    options->addStretch(1);
    layout->addLayout(options);

    FrWeekPlanningSums = new planning::TFrWeekPlanningSums(Page);
    layout->addWidget(FrWeekPlanningSums, 1);
    AnimateLoading = label(Page, "AnimateLoading", ResourceString("Loading..."));
    AnimateLoading->hide();
    layout->addWidget(AnimateLoading);

    // The shifts: one pair of buttons under each heading.
    auto *shifts = new QGridLayout;
    // One heading with its two buttons. The names and the shift of a side belong together, so a
    // new pair is a new row here and needs no further code.
    struct TShiftPair {
        const char *Heading;
        const char *LeftAction, *RightAction, *LeftButton, *RightButton;
        TCAD_DayShift Left, Right;
    };
    static constexpr TShiftPair pairs[] = {
        {KV_TR_NOOP("Cleaning"), "acShiftLeft", "acShiftRight", "btShiftLeft", "btShiftRight", TCAD_DayShift::Left, TCAD_DayShift::Right},
        {"Floor_x", "acShiftLeftFloor", "acShiftRightFloor", "btShiftLeftFloor", "btShiftRightFloor",
         TCAD_DayShift::LeftFloor, TCAD_DayShift::RightFloor},
        {KV_TR_NOOP("Inventory"), "acShiftLeftInventory", "acShiftRightInventory", "btShiftLeftInventory", "btShiftRightInventory",
         TCAD_DayShift::LeftInventory, TCAD_DayShift::RightInventory},
        {KV_TR_NOOP("Thorough\nDays"), "acShiftLeftThorough", "acShiftRightThorough", "btShiftLeftDays", "btShiftRightDays",
         TCAD_DayShift::LeftThorough, TCAD_DayShift::RightThorough},
    };
    int column = 0;
    for (const TShiftPair &pair : pairs) {
        auto *caption = new QLabel(ResourceString(pair.Heading), Page);
        caption->setAlignment(Qt::AlignCenter);
        shifts->addWidget(caption, 0, column, 1, 2);
        for (int side = 0; side < 2; ++side) {
            auto *action = new QAction(side == 0 ? QStringLiteral("<") : QStringLiteral(">"), this);
            action->setObjectName(QLatin1String(side == 0 ? pair.LeftAction : pair.RightAction));
            // A copy for this one side, which the lambda below takes by value because the loop
            // moves on.
            const TCAD_DayShift shift = side == 0 ? pair.Left : pair.Right;
            connect(action, &QAction::triggered, this, [this, shift] { this->shift(shift); });
            // Remembered so that updateShiftActions can switch the shifts on and off together.
            m_shiftActions.emplace_back(action, shift);
            auto *button = named(new QToolButton(Page), side == 0 ? pair.LeftButton : pair.RightButton);
            // The button takes its text and its enabled state from the action, so switching the
            // action is enough.
            button->setDefaultAction(action);
            shifts->addWidget(button, 1, column + side);
        }
        column += 2;
    }
    layout->addLayout(shifts);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *Name, const char *Text) {
        auto *b = named(new QPushButton(ResourceString(Text), Page), Name);
        buttons->addWidget(b);
        return b;
    };
    button("btSelect", KV_TR_NOOP("Select"));
    // Editing, area planning and week planning stay closed here: their actions are never enabled.
    const auto disabledAction = [&](const char *Name, const char *ButtonName, const char *Text) {
        auto *action = new QAction(ResourceString(Text), this);
        action->setObjectName(QLatin1String(Name));
        action->setEnabled(false);
        QPushButton *b = button(ButtonName, Text);
        // The button is not tied to the action, so each has to be disabled by itself.
        b->setEnabled(false);
        return action;
    };
    acEdit = disabledAction("acEdit", "btEdit", KV_TR_NOOP("Edit"));
    acAssignment = disabledAction("acAssignment", "btAssignment", KV_TR_NOOP("Assignment"));
    acWeekPlan = disabledAction("acWeekPlan", "btWeekPlan", KV_TR_NOOP("Weekplanning"));
    buttons->addStretch(1);
    button("btClose", KV_TR_NOOP("&Close"));
    layout->addLayout(buttons);
}

// --- Refreshing ----------------------------------------------------------------------------------

bool TCAD_InfoForm::MouseOverMode() const
{
    // Auto follows the mouse as long as no room is marked and changes to the list once there is
    // one. The answer depends on the filled list, so RefreshSelection fills lbLevels before it
    // asks.
    return sbMouseOver->isChecked() || (sbAuto->isChecked() && lbLevels->count() == 0);
}

// Brings the form over to the host's current customer. It is called at each refresh and each
// report of a room under the mouse, so the unchanged case returns at once.
void TCAD_InfoForm::customerCheck()
{
    TCustomer *current = m_host ? m_host->CurrentCustomer() : nullptr;
    if (current == m_customer)
        return;
    m_customer = current;
    // The refill comes before the reset below: whatever selection it leaves behind in the box,
    // m_workPlan ends up null.
    planning::FillWorkPlanBox(*cbWorkPlan, m_customer, CAD_InfoPlanOffered);
    // A plan of the customer before is no plan of this one's rooms, and its lists may be gone with
    // a database that was closed: the week planning starts without a plan.
    m_workPlan = nullptr;
    m_planLevels->Clear();
    m_planLevels->SetWorkPlan(nullptr);
    FrWeekPlanningSums->SetWorkPlan(nullptr);
    FrWeekPlanningSums->UpdateLayout();
    stPeriodType->setText(QStringLiteral("[]"));
    edName->clear();
    for (components::TZVRShowTime *t : {stTotal, stTimeUsed, stTimeAvalible})
        t->SetValue(0);
    // Without a plan the shift buttons go grey.
    updateShiftActions();
}

void TCAD_InfoForm::listVisibility()
{
    const bool listed = !MouseOverMode();
    lbMarkedRooms->setVisible(listed);
    lbLevels->setVisible(listed);
}

void TCAD_InfoForm::trimVisibility()
{
    // Without a host the trim is added to the period. For a period of 10 and a trim of 2 the
    // separate view shows 10 and 2, the other one 12. showFigures fills both sets of displays, so
    // switching needs no new calculation.
    const bool separately = m_host && m_host->ShowTrimSeparately();
    for (int n = 0; n < 3; ++n) {
        for (QWidget *w : std::initializer_list<QWidget *>{stTimeP[n], stTimePT[n], ceCostP[n], ceCostPT[n]})
            w->setVisible(separately);
        stTimePPlus[n]->setVisible(!separately);
        ceCostPPlus[n]->setVisible(!separately);
    }
}

void TCAD_InfoForm::timeFormatChanged()
{
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        pnTimeHeader1->setText(formats->GetTimeCaption());
        pnCostHeader1->setText(formats->GetCostCaption());
    }
}

void TCAD_InfoForm::RefreshSelection()
{
    // A hidden form skips the work; showEvent calls again and catches up.
    if (!isVisible())
        return;
    // Has to come first, as the figures and the assigned plans below are worked out for
    // m_customer.
    customerCheck();
    lbLevels->setUpdatesEnabled(false);
    lbLevels->clear();
    for (TLevel *level : CAD_InfoMarkedRooms(CAD_Engine().MarkedList)) {
        auto *item = new QListWidgetItem(level->GetUserID() + QStringLiteral(", ") + level->GetUserNumber()
                                             + QStringLiteral(", ") + level->GetText(),
                                         lbLevels);
        // The address is good until the list is rebuilt, which happens at each refresh.
        item->setData(Qt::UserRole, QVariant::fromValue(quintptr(level)));
    }
    lbLevels->setUpdatesEnabled(true);
    listVisibility();
    // In list mode the first marked room is shown. With "Mouse over" chosen the list is still
    // filled and its first row made current, but the shown room is left to the mouse.
    // setCurrentRow doesn't send itemClicked, so the room isn't shown twice.
    if (lbLevels->count() > 0) {
        if (!MouseOverMode())
            ShowLevel(levelOf(lbLevels->item(0)->data(Qt::UserRole)));
        lbLevels->setCurrentRow(0);
    } else if (!MouseOverMode()) {
        ShowLevel(nullptr);
    }
}

// In list mode the room under the mouse is ignored, but a change of customer is still taken up.
void TCAD_InfoForm::ShowLevelUnderMouse(TLevel *Level)
{
    customerCheck();
    if (MouseOverMode())
        ShowLevel(Level);
}

// The way in for showing a room, whichever source it came from. A null room is allowed and gives
// dashes in the texts. m_shown is also the room the formula fields calculate with.
void TCAD_InfoForm::ShowLevel(TLevel *Level)
{
    m_shown = Level;
    showFigures(Level, m_customer);
    showTexts(Level, m_customer);
    planLevelsFromMarked(Level);
}

void TCAD_InfoForm::showFigures(TLevel *Level, TCustomer *Customer)
{
    const TPeriodType shownTrim = m_host ? m_host->ShownTrimPeriodType() : TPeriodType::ptPeriod1Trim;
    for (int n = 0; n < 3; ++n) {
        const TCAD_InfoFigure period = CAD_InfoRoomFigure(Level, Customer, Periods[n]);
        // In the first column the trim time follows the type the host has chosen, while the trim
        // cost stays with the first period's own trim. The other columns use their own trim for
        // both.
        const TPeriodType timeTrim = n == 0 ? shownTrim : Trims[n];
        const double trimTime = CAD_InfoRoomFigure(Level, Customer, timeTrim).Time;
        const double trimCost = CAD_InfoRoomFigure(Level, Customer, Trims[n]).Cost;
        stTimeP[n]->SetPeriodType(Periods[n]);
        stTimeP[n]->SetValue(period.Time);
        stTimePT[n]->SetPeriodType(timeTrim);
        stTimePT[n]->SetValue(trimTime);
        stTimePPlus[n]->SetPeriodType(Periods[n]);
        // The sum uses the same trim time as the separate display, so the two views agree after a
        // switch.
        stTimePPlus[n]->SetValue(period.Time + trimTime);
        ceCostP[n]->SetPeriodType(Periods[n]);
        ceCostP[n]->SetValue(period.Cost);
        ceCostPT[n]->SetPeriodType(Trims[n]);
        ceCostPT[n]->SetValue(trimCost);
        ceCostPPlus[n]->SetPeriodType(Periods[n]);
        ceCostPPlus[n]->SetValue(period.Cost + trimCost);
    }
    // Pairs the remaining period types with their displays. These have no trim and are filled in
    // the same way.
    const struct {
        TPeriodType Period;
        components::TZVRShowTime *Time;
        components::TZVRShowCost *Cost;
    } periodic[] = {{TPeriodType::ptPeriodic1, stTimePeriodic1, ceCostPeriodic1},
                    {TPeriodType::ptPeriodic2, stTimePeriodic2, ceCostPeriodic2},
                    {TPeriodType::ptSpring, stTimeSpring, ceCostSpring}};
    for (const auto &row : periodic) {
        const TCAD_InfoFigure figure = CAD_InfoRoomFigure(Level, Customer, row.Period);
        row.Time->SetPeriodType(row.Period);
        row.Time->SetValue(figure.Time);
        row.Cost->SetPeriodType(row.Period);
        row.Cost->SetValue(figure.Cost);
    }
}

void TCAD_InfoForm::showTexts(TLevel *Level, TCustomer *Customer)
{
    TDMTimeFormats *formats = DMTimeFormats();
    const QString areaUnit = formats ? formats->GetAreaUnitText() : QString();
    const QString lengthUnit = formats ? formats->GetLengthUnitText() : QString();
    // Cleared before the test for a room, so that the plans of the room shown before don't stay
    // behind.
    lvWorkplansPassover->clear();
    if (!Level) {
        const QString none = QStringLiteral("-");
        for (QLabel *l : {ObjectIndex2, ObjectNumber2, ObjectName2, ObjectQuality2})
            l->setText(none);
        // The unit stays beside the dash, as it does beside a number.
        ObjectArea2->setText(none + QLatin1Char(' ') + areaUnit);
        ObjectCircumference2->setText(none + QLatin1Char(' ') + lengthUnit);
        return;
    }
    ObjectIndex2->setText(Level->GetUserID());
    ObjectNumber2->setText(Level->GetUserNumber());
    ObjectName2->setText(Level->GetText());
    // Without the time formats the plain number is shown, and the unit is then empty.
    const QString area = formats ? formats->FormatArea(Level->GetAreaNetto()) : QString::number(Level->GetAreaNetto());
    const QString length =
        formats ? formats->FormatLength(Level->GetCircumference()) : QString::number(Level->GetCircumference());
    ObjectArea2->setText(area + QLatin1Char(' ') + areaUnit);
    ObjectCircumference2->setText(length + QLatin1Char(' ') + lengthUnit);
    // A room without a drawing has no quality to tell.
    const TCAD_CADObjectsRec *drawing = Level->HasDrawing() ? Level->GetDrawing() : nullptr;
    ObjectQuality2->setText(!drawing ? QStringLiteral("-")
                                     : drawing->Quality == TCAD_QualityType::qlDraft ? ResourceString("Draft")
                                                                                      : ResourceString("Professional"));
    // The assigned plans are looked up per customer. Without one the texts above are filled and
    // the list stays empty.
    if (!Customer)
        return;
    // Filling the list must not look like a selection: assignedPlanSelected would choose a plan
    // and turn to the planning page.
    const QSignalBlocker quiet(lvWorkplansPassover);
    for (const TCAD_AssignedPlan &assigned : CAD_InfoAssignedPlans(Level, Customer)) {
        auto *row = new QTreeWidgetItem(lvWorkplansPassover,
                                        {assigned.Plan->GetUserID(), assigned.Plan->GetText(),
                                         TStdFunctions::GetPeriodTypeName(Customer, assigned.PeriodType, false, false, true),
                                         QString()});
        // Kept in column 0, where assignedPlanSelected reads it back.
        row->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(assigned.Plan)));
    }
}

// Rebuilds the planning's rooms from the engine's marked list. With a plan, the rooms that use it
// go in; without one, the marked rooms do, provided a room is shown. With three marked rooms of
// which two use the plan, the list holds two, and without a plan three. Shown is asked just for
// being null or not, so the shown room itself needn't be in the list.
void TCAD_InfoForm::planLevelsFromMarked(TLevel *Shown)
{
    m_planLevels->Clear();
    if (isVisible())
        for (const TCAD_SelectionEntry &entry : CAD_Engine().MarkedList) {
            TLevel *level = entry.Level;
            // A marked entry may have no room, and a room may be marked more than once; it goes in
            // a single time.
            if (!level || m_planLevels->Contains(*level))
                continue;
            if (m_workPlan) {
                m_planLevels->SetWorkPlan(m_workPlan);
                if (level->GetSumList() && level->GetSumList()->WorkPlanUsed(m_workPlan))
                    m_planLevels->Add(level);
            } else if (Shown) {
                m_planLevels->SetWorkPlan(nullptr);
                m_planLevels->Add(level);
            }
        }
    // The frame is given plan and list again and recalculates, because the contents changed behind
    // the pointer it holds.
    FrWeekPlanningSums->SetWorkPlan(m_workPlan);
    FrWeekPlanningSums->SetLevels(m_planLevels.get());
    FrWeekPlanningSums->UpdateRoomTimes();
    // The shifts depend on both the plan and the number of rooms, and the latter has just changed.
    updateShiftActions();
}

// The counterpart of planLevelsFromMarked for a newly chosen plan: it reads the rooms from
// lbLevels rather than from the engine, and prepares them for the plan's type before the room
// times are updated. Without a plan the list ends up empty.
void TCAD_InfoForm::planLevelsFromList()
{
    m_planLevels->Clear();
    m_planLevels->SetWorkPlan(m_workPlan);
    if (m_workPlan)
        for (int i = 0; i < lbLevels->count(); ++i) {
            TLevel *level = levelOf(lbLevels->item(i)->data(Qt::UserRole));
            if (level && level->GetSumList() && level->GetSumList()->WorkPlanUsed(m_workPlan) && !m_planLevels->Contains(*level))
                m_planLevels->Add(level);
        }
    FrWeekPlanningSums->SetLevels(m_planLevels.get());
    if (m_workPlan)
        for (int i = 0; i < m_planLevels->Count(); ++i)
            m_planLevels->GetItem(i).PrepareCalcRoom(m_workPlan->GetPlanType());
    FrWeekPlanningSums->UpdateRoomTimes();
    updateShiftActions();
}

// Plan times and room times are both renewed, since a new plan and a day shift can alter either.
void TCAD_InfoForm::RefreshWeekPlanningSums()
{
    FrWeekPlanningSums->UpdatePlanTimes();
    FrWeekPlanningSums->UpdateRoomTimes();
}

// --- The work plan -------------------------------------------------------------------------------

void TCAD_InfoForm::workPlanChosen()
{
    // A row without a plan changes nothing, and the plan chosen before stays in force.
    TWorkPlan *plan = planOf(cbWorkPlan->currentData());
    if (!plan)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AnimateLoading->show();
    // The animation stops and the cursor comes back whatever the loading meets.
    struct TStop {
        QLabel *Animation;
        ~TStop()
        {
            Animation->hide();
            QApplication::restoreOverrideCursor();
        }
    } stop{AnimateLoading};
    // Set before planLevelsFromList runs, which picks the rooms by m_workPlan.
    m_workPlan = plan;
    FrWeekPlanningSums->UpdateLayout();
    // Read from the box's current row, not from the plan, so callers have to put the box on the
    // plan first.
    stPeriodType->setText(planning::WorkPlanBoxPeriodText(*cbWorkPlan));
    edName->setText(plan->GetText());
    stTotal->SetValue(plan->GetDispTimeOverall());
    stTimeUsed->SetValue(plan->GetUsedTime());
    stTimeAvalible->SetValue(plan->GetFreeTime());
    FrWeekPlanningSums->SetWorkPlan(plan);
    planLevelsFromList();
    RefreshWeekPlanningSums();
}

void TCAD_InfoForm::pickWorkPlan()
{
    // Without a host, or when nothing is picked, the plan is null and the index -1, and the form
    // stays as it was. The same goes for a plan that isn't in the box.
    TWorkPlan *plan = m_host ? m_host->PickWorkPlan(this, m_customer) : nullptr;
    const int index = plan ? cbWorkPlan->findData(QVariant::fromValue(quintptr(plan))) : -1;
    if (index < 0)
        return;
    // The signal is held back and workPlanChosen called directly, so that the loading runs once.
    // Relying on the signal would do nothing when the picked plan is already the current row.
    const QSignalBlocker quiet(cbWorkPlan);
    cbWorkPlan->setCurrentIndex(index);
    workPlanChosen();
}

// Takes a plan from the room's list into the week planning and turns to that page, which is index
// 1. A plan the box doesn't offer is passed over, and the page stays.
void TCAD_InfoForm::assignedPlanSelected(QTreeWidgetItem *Item)
{
    TWorkPlan *plan = Item ? planOf(Item->data(0, Qt::UserRole)) : nullptr;
    const int index = plan ? cbWorkPlan->findData(QVariant::fromValue(quintptr(plan))) : -1;
    if (index < 0)
        return;
    {
        const QSignalBlocker quiet(cbWorkPlan);
        cbWorkPlan->setCurrentIndex(index);
    }
    workPlanChosen();
    PageControl1->setCurrentIndex(1);
}

// --- Shifting ------------------------------------------------------------------------------------

bool TCAD_InfoForm::shiftsEnabled() const { return m_workPlan && m_planLevels->Count() > 0; }

// To be called after each change of m_workPlan or m_planLevels, as the actions don't watch them.
void TCAD_InfoForm::updateShiftActions()
{
    const bool on = shiftsEnabled();
    for (const auto &[action, shift] : m_shiftActions)
        action->setEnabled(on);
}

void TCAD_InfoForm::shift(TCAD_DayShift Shift)
{
    // Tested again here because the plan is dereferenced below, whatever the state of the buttons.
    if (!shiftsEnabled())
        return;
    CAD_InfoShiftDays(*m_planLevels, *m_workPlan, Shift);
    // The shift changes the days in the rooms, so the sums are renewed before the host repaints
    // the drawing.
    RefreshWeekPlanningSums();
    if (m_host)
        m_host->RepaintDrawing(false);
}

// --- Events --------------------------------------------------------------------------------------

void TCAD_InfoForm::formulaChanged(int Step)
{
    // The bracket exchange and the calculation need a room; without one the edits stay as they are.
    if (!m_shown)
        return;
    // Writing Edit2 sends its own signal, which runs step 2, so step 1 doesn't have to call it.
    if (Step == 1)
        Edit2->setText(ExchangeBrachetsToReal(Edit1->text(), *m_shown));
    else
        Edit3->setText(CalculateFormula(Edit2->text(), *m_shown));
}

void TCAD_InfoForm::ReadFormSettings(TRegistry &Registry)
{
    // Comes first, because the window state is looked at after the settings have been read. Just
    // the minimized flag is then taken out, and the others stay.
    TFormMainBase::ReadFormSettings(Registry);
    // The Drawing page brings it back beside the drawing: coming back minimized it would stay out of
    // sight, and window managers that minimize a tool window's whole group would take the main window along.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TCAD_InfoForm::showEvent(QShowEvent *Event)
{
    TFormMainBase::showEvent(Event);
    // The host's trim setting may have changed while the form was hidden.
    trimVisibility();
    RefreshSelection();
}

void TCAD_InfoForm::changeEvent(QEvent *Event)
{
    TFormMainBase::changeEvent(Event);
    // The event comes on gaining and on losing the focus, and the refresh is for gaining it. The
    // list is rebuilt then, so in list mode the form goes back to the first marked room, even if
    // another one had been clicked.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) {
        trimVisibility();
        RefreshSelection();
    }
}

void TCAD_InfoForm::closeEvent(QCloseEvent *Event)
{
    // Closed by the user: the drawing page no longer brings it back until it is asked for again.
    setEnabled(false);
    TFormMainBase::closeEvent(Event);
}

bool TCAD_InfoForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // The watched labels are told apart by their object names, so renaming one in the building
    // code disables its click here.
    const QString name = Watched->objectName();
    if (Event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (name == QLatin1String("pnPeriod1_2") && m_host) {
            // Asks the host for the opposite of the present setting, and trimVisibility then reads
            // it back from the host. The form keeps no copy of its own.
            m_host->ShowTrimTimeCosts(!m_host->ShowTrimSeparately());
            trimVisibility();
        } else if (name == QLatin1String("pnTimeHeader1")) {
            // The right button goes back one time period, another button goes forward.
            if (TDMTimeFormats *formats = DMTimeFormats())
                mouse->button() == Qt::RightButton ? formats->ShowPreviousTimePeriod() : formats->ShowNextTimePeriod();
        }
    } else if (Event->type() == QEvent::MouseButtonDblClick && name == QLatin1String("Panel9")) {
        // The state of Edit1 decides for the three fields, so they appear and disappear together.
        const bool show = Edit1->isHidden();
        for (QLineEdit *e : {Edit1, Edit2, Edit3})
            e->setVisible(show);
    }
    // The click is passed on rather than swallowed, so the labels still get it.
    return TFormMainBase::eventFilter(Watched, Event);
}

} // namespace kv
