/*
 * Runs the dialog that lists a calculation's elements in a grid, lets the user add, edit, delete,
 * import and print them, and sums time and cost for three periods. Edit, insert and delete
 * commands from the menu, the buttons, a double click or the event filter meet in FormKeyDown,
 * which turns the sheet row into an element index and picks the editor. Changes go to the model or
 * its element list first; then RefillSheet rewrites the sheet and RefreshSums the fields. The
 * actions must exist before the controls, which borrow their texts and tool tips.
 */
#include "app/calc/FrmRoomElementList.h"

#include "app/calc/FrmFactorInfo.h"
#include "app/calc/RoomElementListParts.h"
#include "app/calc/SheetPrinter.h"
#include "app/calc/UCalcModel.h"
#include "app/components/grid/XLEditHost.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/core/ProcessVariables.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::calc {

namespace {

// The active user's settings; nullptr without one.
const TUserSettings *activeUserSettings()
{
    // The active user is asked for only when a user list exists. Either gap, no list or no active
    // user, ends as nullptr, so the callers test the pointer before they read a setting.
    const TUser *user = TUserList::GlobalList() ? TUserList::GetActiveUser() : nullptr;
    return user ? user->GetSettings() : nullptr;
}

QString deleteQuestion(const TCalcElement &E)
{
    // Method and group rows are named by their item type, so this must be tested before the object
    // type. A method on a wall gets the method question, not the wall one.
    if (E.ItemType == TItemType::itMethod)
        return ResourceString("Are you sure that you want to delete this method?");
    if (E.ItemType == TItemType::itGroup)
        return ResourceString("Are you sure that you want to delete this group?");
    switch (E.ObjectType) {
    case TObjectType::otInventory: return ResourceString("Are you sure that you want to delete this inventory element?");
    case TObjectType::otFloor: return ResourceString("Are you sure that you want to delete this floor element?");
    case TObjectType::otWall: return ResourceString("Are you sure that you want to delete this wall element?");
    case TObjectType::otCeiling: return ResourceString("Are you sure that you want to delete this ceiling element?");
    case TObjectType::otSuppTime:
        return ResourceString("Are you sure that you want to delete this supplementary time element?");
    case TObjectType::otWindow: return ResourceString("Are you sure that you want to delete this window element?");
    case TObjectType::otOutdoor: return ResourceString("Are you sure that you want to delete this outdoor element?");
    default: return ResourceString("Are you sure that you want to delete this undefined element?");
    }
}

void showUsedTasksHint()
{
    // FormKeyDown and cellDoubleClicked both show this in place of a change while only the used
    // tasks are listed.
    MessageDlgCaption(ResourceString("Hint"),
                      ResourceString("You must select ''Show All'' tasks, before\r\nyou change change/modify tasks or "
                                     "methods"),
                      TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

QToolButton *speedButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Text);
    b->setCheckable(true);
    return b;
}

QPushButton *button(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *b = new QPushButton(Text, Parent);
    b->setObjectName(Name);
    return b;
}

} // namespace

bool IRoomElementListParts::AcceptDelete() const
{
    // True means that rows are deleted without a question. Without settings the answer is false,
    // so deleteRow asks first.
    const TUserSettings *s = activeUserSettings();
    return s && s->GetAcceptDelete();
}

bool IRoomElementListParts::AutoCreate() const
{
    // Without settings the answer is false and runNewRowEditor stops after one accepted row.
    const TUserSettings *s = activeUserSettings();
    return s && s->GetAutoCreate();
}

bool IRoomElementListParts::ChoosePrinter(QWidget *Owner, QPrinter &Printer)
{
    // The dialog works on the caller's printer, so an accepted choice is still in Printer after
    // the return. False means the user cancelled and nothing is to be printed.
    QPrintDialog dialog(&Printer, Owner);
    return dialog.exec() == QDialog::Accepted;
}

bool IRoomElementListParts::SetUpPage(QWidget *Owner, QPrinter &Printer)
{
    QPageSetupDialog dialog(&Printer, Owner);
    return dialog.exec() == QDialog::Accepted;
}

// --- Creation ---------------------------------------------------------------------------------------

TfrRoomElementList::TfrRoomElementList(QWidget *Owner, bool PeriodicView, bool LevelMode, TCalcModel &Model,
                                       IRoomElementListParts &Parts)
    : TDialogMainBase(QStringLiteral("frRoomElementList"), Owner), m_model(Model), m_elements(Model.GetElements()),
      m_parts(Parts), m_levelMode(LevelMode), m_periodicView(PeriodicView)
{
    setWindowTitle(ResourceString("Object Details"));
    // The order matters: buildControls reads texts and tool tips from the actions, and the steps
    // after it read the buttons and the grid.
    buildActions();
    buildControls();
    // buildControls has pressed the first round button only, so the model starts with round 1
    // alone. This brings the model in line with the buttons before the first sheet is written.
    m_model.SetSelectedTrimRoundsShown(GetShownTrimRounds());
    // Just one of the two import actions is visible, chosen by the kind of model; both stand in
    // the same popup menu.
    acImportObjectsBM->setVisible(!m_model.IsWorkPlanModel());
    acImportObjectsWP->setVisible(m_model.IsWorkPlanModel());
    // The fields share the format objects of the formats module, one pair for rooms in level mode
    // and one for basis models otherwise. Cost decimals follow the room format in level mode and
    // are fixed at 2 in the other.
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        for (int n = 0; n < 3; ++n) {
            TimeSums[std::size_t(n)]->SetZVRShowTimeAs(m_levelMode ? &formats->ShowTimeAsRoom : &formats->ShowTimeAsBM);
            components::TZVRCurrencyEditAs &costs = m_levelMode ? formats->CurrencyEditAsRoom : formats->CurrencyEditAsBM;
            CostSums[std::size_t(n)]->SetZVRCurrencyEditAs(&costs);
            CostSums[std::size_t(n)]->SetDecimals(m_levelMode ? costs.GetDecimals() : 2);
        }
        // The module has one handler slot, so the handler found there is kept and called first by
        // TimeFormatChanged(true). The new one captures this and must not outlive the window;
        // m_handlerInstalled tells the destructor that there is something to put back.
        m_previousTimeFormatHandler = formats->OnChange;
        formats->OnChange = [this] { TimeFormatChanged(true); };
        m_handlerInstalled = true;
    }
    // Called with false because no format has changed yet: this sets the header text, shows either
    // the time or the cost fields and writes the first sheet. The sums themselves are first
    // computed in showEvent.
    TimeFormatChanged(false);
    SetPeriodCaptions();
    updateActions();
}

TfrRoomElementList::~TfrRoomElementList()
{
    // Puts back the handler that was found at creation, if the formats module still exists. As
    // each window restores what it found, windows that hook in on top of each other have to go in
    // reverse order.
    if (m_handlerInstalled)
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->OnChange = m_previousTimeFormatHandler;
    // The sheet is a member and dies before the child widgets, which the QObject base deletes
    // later. Without this the grid would hold a pointer to a destroyed sheet for that time.
    if (m_grid)
        m_grid->SetSheet(nullptr);
}

// Creates the actions and the popup menu. Edit, insert and delete do no work of their own but call
// FormKeyDown with the matching key, so a menu entry passes the same checks as the key press.
// Needs no control to exist yet, since the lambdas touch the controls only when triggered.
void TfrRoomElementList::buildActions()
{
    const auto action = [this](const QString &Name, const QString &Text) {
        auto *a = new QAction(Text, this);
        a->setObjectName(Name);
        return a;
    };
    // The shortcuts are shown only; the keys themselves go through FormKeyDown.
    acNewObject = action(QStringLiteral("acNewObject"), ResourceString("Add object"));
    acNewObject->setShortcut(QKeySequence(Qt::Key_Insert));
    acNewMethod = action(QStringLiteral("acNewMethod"), ResourceString("Add method"));
    acNewMethod->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    acEdit = action(QStringLiteral("acEdit"), ResourceString("Edit"));
    acEdit->setShortcut(QKeySequence(Qt::Key_F2));
    acDelete = action(QStringLiteral("acDelete"), ResourceString("Delete"));
    acDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    // With this context a shortcut fires only while a widget that carries the action has the
    // focus, which here is the popup menu. A wider context would let Qt take the key before the
    // event filter hands it to FormKeyDown.
    for (QAction *a : {acNewObject, acNewMethod, acEdit, acDelete})
        a->setShortcutContext(Qt::WidgetShortcut);
    connect(acNewObject, &QAction::triggered, this, [this] { FormKeyDown(Qt::Key_Insert, Qt::NoModifier); });
    connect(acNewMethod, &QAction::triggered, this, [this] { FormKeyDown(Qt::Key_Insert, Qt::ShiftModifier); });
    connect(acEdit, &QAction::triggered, this, [this] { FormKeyDown(Qt::Key_Space, Qt::NoModifier); });
    connect(acDelete, &QAction::triggered, this, [this] { FormKeyDown(Qt::Key_Delete, Qt::NoModifier); });

    acImportObjectsBM = action(QStringLiteral("acImportObjectsBM"), ResourceString("Import Basismodel Object Details"));
    connect(acImportObjectsBM, &QAction::triggered, this, &TfrRoomElementList::ImportBasisModels);
    acImportObjectsWP = action(QStringLiteral("acImportObjectsWP"), ResourceString("Import WorkPlan Object Details"));
    connect(acImportObjectsWP, &QAction::triggered, this, &TfrRoomElementList::ImportWorkPlans);

    acShowAllTasks = action(QStringLiteral("acShowAllTasks"), ResourceString("All"));
    acShowAllTasks->setToolTip(ResourceString("Show all tasks"));
    acShowUsedTasks = action(QStringLiteral("acShowUsedTasks"), ResourceString("Used"));
    acShowUsedTasks->setToolTip(ResourceString("Show only used tasks"));
    for (QAction *a : {acShowAllTasks, acShowUsedTasks})
        a->setCheckable(true);
    acShowAllTasks->setChecked(true);
    // An action group is exclusive by default, so checking one of the two unchecks the other.
    auto *tasks = new QActionGroup(this);
    tasks->addAction(acShowAllTasks);
    tasks->addAction(acShowUsedTasks);
    connect(acShowAllTasks, &QAction::triggered, this, [this] { setShownTasks(TTasksShownType::tsAll); });
    connect(acShowUsedTasks, &QAction::triggered, this, [this] { setShownTasks(TTasksShownType::tsUsed); });

    acPeriodChange = action(QStringLiteral("acPeriodChange"), QStringLiteral("< >"));
    // The captions step also gives the fields their new period types, so it comes before the new
    // values. The sheet does not depend on this switch here and is left as it is.
    connect(acPeriodChange, &QAction::triggered, this, [this] {
        m_periodicView = !m_periodicView;
        SetPeriodCaptions();
        RefreshSums();
    });
    acShowAllShiftRounds = action(QStringLiteral("acShowAllShiftRounds"), ResourceString("Shift Rounds"));
    // Multiselect must be on first: pressRounds finishes by setting the group's exclusivity from
    // it, and an exclusive group is not meant to hold eight pressed buttons. Checking buttons from
    // code emits no click, hence the explicit trimRoundsChanged.
    connect(acShowAllShiftRounds, &QAction::triggered, this, [this] {
        SetTrimRoundMultiSelect(true);
        pressRounds([](int) { return true; });
        trimRoundsChanged();
    });
    // Index n stands for round n + 1 here and in the other round loops: acTrim[0] is named acTrim1
    // and shows 1. The action does not carry a pressed state; trimRoundsChanged reads that from
    // the buttons.
    for (int n = 0; n < 8; ++n) {
        acTrim[std::size_t(n)] = action(QStringLiteral("acTrim%1").arg(n + 1), QString::number(n + 1));
        acTrim[std::size_t(n)]->setToolTip(ResourceString("Shown trim round\r\n(Use [Shift]+button to multiselect)"));
        connect(acTrim[std::size_t(n)], &QAction::triggered, this, &TfrRoomElementList::trimRoundsChanged);
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({acNewObject, acNewMethod, acEdit, acDelete});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({acImportObjectsBM, acImportObjectsWP});
    QMenu *priorities = PopupMenu1->addMenu(ResourceString("Prioritizing Task(s)"));
    miPrioritizing = priorities->menuAction();
    for (const char *text : {KV_TR_NOOP("Unprioritized Task"), KV_TR_NOOP("Priority 1 Task"), KV_TR_NOOP("Priority 2 Task"),
                             KV_TR_NOOP("Priority 3 Task")})
        priorities->addAction(ResourceString(text));
    miPrioritizing->setEnabled(false); // its entries have no effect
    PopupMenu1->addSeparator();
    pmiPrint = PopupMenu1->addAction(ResourceString("Print"));
    pmiPrint->setObjectName(QStringLiteral("pmiPrint"));
    connect(pmiPrint, &QAction::triggered, this, &TfrRoomElementList::PrintSheet);
    pmiPrinterSetup = PopupMenu1->addAction(ResourceString("Printer Setup"));
    pmiPrinterSetup->setObjectName(QStringLiteral("pmiPrinterSetup"));
    connect(pmiPrinterSetup, &QAction::triggered, this, &TfrRoomElementList::PrinterSetup);
    miFactorInfo = PopupMenu1->addAction(ResourceString("Factor info"));
    miFactorInfo->setObjectName(QStringLiteral("miFactorInfo"));
    // Stays hidden until the middle mouse button is pressed in the grid; see eventFilter.
    miFactorInfo->setVisible(false);
    connect(miFactorInfo, &QAction::triggered, this, &TfrRoomElementList::ShowFactorInfo);
    // The page count is asked for each time the menu opens, since rows and column widths may have
    // changed since the last time.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        pmiPrint->setText(ResourceString("Print") + QStringLiteral(" [ ") + QString::number(m_sheet.GetPrintPageCount()) +
                          QLatin1Char(' ') + ResourceString("page(s)") + QStringLiteral(" ]"));
    });
}

// Lays out the left button panel, the header, the bar with the mode and round buttons, the grid
// and the three sum columns. It also wires the event filter, which feeds keys and mouse presses to
// the handlers. It ends by focusing the grid, so keys work at once.
void TfrRoomElementList::buildControls()
{
    resize(1000, 600);
    auto *main = new QHBoxLayout(this);

    // The left panel: OK and Cancel under the button panel, which covers them unless compact.
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("paLeft"));
    left->setFixedWidth(130);
    paCancel = new QWidget(left);
    paCancel->setObjectName(QStringLiteral("paCancel"));
    paCancel->setGeometry(0, 0, 130, 120);
    btnOK = button(paCancel, QStringLiteral("btnOK"), ResourceString("OK"));
    btnOK->setGeometry(10, 20, 110, 28);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = button(paCancel, QStringLiteral("btnCancel"), ResourceString("Cancel"));
    btnCancel->setGeometry(10, 60, 110, 28);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Panel02 = new QWidget(left);
    Panel02->setObjectName(QStringLiteral("Panel02"));
    // This panel is made after paCancel and so lies above it. A plain child widget does not paint
    // a background by itself; without the fill, OK and Cancel would show through.
    Panel02->setAutoFillBackground(true);
    Panel02->setGeometry(0, 0, 130, 299);
    auto *buttons = new QVBoxLayout(Panel02);
    btnNewObject = button(Panel02, QStringLiteral("btnNewObject"), acNewObject->text());
    btnNewMethod = button(Panel02, QStringLiteral("btnNewMethod"), acNewMethod->text());
    btnEdit = button(Panel02, QStringLiteral("btnEdit"), acEdit->text());
    btnDelete = button(Panel02, QStringLiteral("btnDelete"), acDelete->text());
    const std::pair<QPushButton *, QAction *> bound[] = {
        {btnNewObject, acNewObject}, {btnNewMethod, acNewMethod}, {btnEdit, acEdit}, {btnDelete, acDelete}};
    // The buttons trigger the actions instead of calling the editors, so a click takes the same
    // path as the menu entry.
    for (auto [b, a] : bound) {
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        buttons->addWidget(b);
    }
    btnTimeFormat = button(Panel02, QStringLiteral("btnTimeFormat"), QStringLiteral("50/0:30"));
    btnTimeFormat->setToolTip(ResourceString("Change time format (settings can be changed in usersettings)"));
    if (TDMTimeFormats *formats = DMTimeFormats())
        btnTimeFormat->setMenu(formats->pmShowTimePeriod());
    connect(btnTimeFormat, &QPushButton::clicked, this, [this] {
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->ShowNextTimeFormat();
        RefillSheet(true);
    });
    buttons->addWidget(btnTimeFormat);
    btnClose = button(Panel02, QStringLiteral("btnClose"), ResourceString("&Closex"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(btnClose);
    main->addWidget(left);

    auto *right = new QVBoxLayout;
    pnHeader = button(this, QStringLiteral("pnHeader"), ResourceString("Object Details"));
    pnHeader->setFlat(true);
    connect(pnHeader, &QPushButton::clicked, this, &TfrRoomElementList::ShowTraceRow);
    right->addWidget(pnHeader);

    auto *bar = new QHBoxLayout;
    sbTimeDetails = speedButton(this, QStringLiteral("sbTimeDetails"), ResourceString("Time"));
    sbCostDetails = speedButton(this, QStringLiteral("sbCostDetails"), ResourceString("Cost"));
    auto *details = new QButtonGroup(this);
    details->addButton(sbTimeDetails);
    details->addButton(sbCostDetails);
    sbTimeDetails->setChecked(true);
    // The mode is whatever button is down, so the fields and the header text are switched first
    // and the sheet is written in the new mode. No format has changed, so the previous handler is
    // not called. The sums need no refresh because RefreshSums fills the time and the cost fields
    // together.
    for (QToolButton *b : {sbTimeDetails, sbCostDetails})
        connect(b, &QToolButton::clicked, this, [this] {
            TimeFormatChanged(false);
            RefillSheet(true);
        });
    bar->addWidget(sbTimeDetails);
    bar->addWidget(sbCostDetails);
    bar->addWidget(new QLabel(ResourceString("Shown tasks"), this));
    sbShowAllTasks = speedButton(this, QStringLiteral("sbShowAllTasks"), QString());
    // The default action gives the button its text, tool tip and checked state, so these two
    // buttons follow the actions, also when showEvent sets them.
    sbShowAllTasks->setDefaultAction(acShowAllTasks);
    sbShowUSedTasks = speedButton(this, QStringLiteral("sbShowUSedTasks"), QString());
    sbShowUSedTasks->setDefaultAction(acShowUsedTasks);
    bar->addWidget(sbShowAllTasks);
    bar->addWidget(sbShowUSedTasks);
    pnShiftRounds = button(this, QStringLiteral("pnShiftRounds"), ResourceString("Shift Rounds"));
    pnShiftRounds->setFlat(true);
    connect(pnShiftRounds, &QPushButton::clicked, acShowAllShiftRounds, &QAction::trigger);
    bar->addWidget(pnShiftRounds);
    m_roundGroup = new QButtonGroup(this);
    m_roundGroup->setExclusive(true);
    for (int n = 0; n < 8; ++n) {
        QToolButton *b = speedButton(this, QStringLiteral("sbTrimRound%1").arg(n + 1), QString::number(n + 1));
        b->setToolTip(acTrim[std::size_t(n)]->toolTip());
        connect(b, &QToolButton::clicked, acTrim[std::size_t(n)], &QAction::trigger);
        // The filter has to see the press before the button does, because Shift decides there
        // whether the group is exclusive when the click arrives on release.
        b->installEventFilter(this);
        m_roundGroup->addButton(b, n + 1);
        sbTrimRound[std::size_t(n)] = b;
        bar->addWidget(b);
    }
    sbTrimRound[0]->setChecked(true);
    SpeedButton2 = speedButton(this, QStringLiteral("SpeedButton2"), ResourceString("Multiselect"));
    SpeedButton2->setVisible(false);
    connect(SpeedButton2, &QToolButton::toggled, this, [this](bool Down) {
        TXLOptions options = m_grid->Options();
        if (Down)
            options.Include(TXLOption::oRangeSelect);
        else
            options.Exclude(TXLOption::oRangeSelect);
        m_grid->SetOptions(options);
    });
    bar->addStretch();
    right->addLayout(bar);

    m_sheet.SetColCount(17);
    m_sheet.SetTitleRows(1);
    m_sheet.SetTitleCols(0);
    m_sheet.SetRowCount(30);
    m_sheet.SetColDefWidth(60);
    m_sheet.SetColMaxWidth(600);
    m_sheet.SetRowDefHeight(15);
    m_sheet.SetRowMaxHeight(20);
    m_sheet.SetReadOnly(false);
    m_sheet.SetPrintGridLines(false);
    // Widths for single columns. A column that is not in the list, such as 6, keeps the default of
    // 60 set above.
    for (auto [col, width] : {std::pair{0, 30}, {1, 80}, {2, 110}, {3, 40}, {4, 220}, {5, 40}, {7, 45}})
        m_sheet.SetLineSize(col, TXLAxis::sCols, width);
    // Only notes that a column is being dragged. The sheet is written once, when eventFilter sees
    // the mouse button released, and not at each step of the drag. Row sizing is ignored.
    m_sheet.OnSizing = [this](TXLSheet *, TXLAxis Axis, int, int &) {
        if (Axis == TXLAxis::sCols)
            m_sizing = true;
    };
    m_grid = new TXLGrid(this);
    m_grid->setObjectName(QStringLiteral("XLGridObjectsAndMethods"));
    m_grid->SetOptions({TXLOption::oRowSelect, TXLOption::oTitleCols, TXLOption::oDrawFocus, TXLOption::oColSizing,
                        TXLOption::oTitleRows, TXLOption::oHorzLines, TXLOption::oVertLines});
    m_grid->SetSheet(&m_sheet);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { PopupMenu1->popup(m_grid->mapToGlobal(At)); });
    connect(m_grid, &TXLGrid::CellDblClick, this, [this](TXLPoint) { cellDoubleClicked(); });
    connect(m_grid, &TXLGrid::EditModeChanged, this, [this] {
        // The test keeps this from running in circles: should resetting the mode raise the signal
        // again, the mode is 0 by then and nothing more happens.
        if (m_grid->EditMode() != 0)
            m_grid->SetEditMode(0); // the sheet is never edited in place
    });
    // Whether a method may be added or a row deleted depends on the current row, so each move of
    // the cursor updates the actions.
    connect(m_grid, &TXLGrid::CurChanged, this, [this] { updateActions(); });
    // Keys and mouse events reach the widget inside the grid that has the focus or lies under the
    // mouse, so these are filtered as well as the grid. Only children that exist at this moment
    // are found; one created later would need its own filter.
    for (QWidget *w : m_grid->findChildren<QWidget *>())
        w->installEventFilter(this);
    m_grid->installEventFilter(this);
    right->addWidget(m_grid, 1);

    auto *sums = new QHBoxLayout;
    pnSumHeader = button(this, QStringLiteral("pnSumHeader"), ResourceString("Average daily time"));
    pnSumHeader->setFlat(true);
    // A push button reports a click for the left button only. The filter catches the press itself,
    // so the right button can step backwards.
    pnSumHeader->installEventFilter(this);
    sums->addWidget(pnSumHeader);
    for (int n = 0; n < 3; ++n) {
        auto *box = new QVBoxLayout;
        pnPeriod[std::size_t(n)] = new QLabel(this);
        pnPeriod[std::size_t(n)]->setObjectName(QStringLiteral("pnPeriod%1").arg(n + 1));
        TimeSums[std::size_t(n)] = new components::TZVRShowTime(this);
        TimeSums[std::size_t(n)]->setObjectName(QStringLiteral("Time_Period%1Plus_SUM").arg(n + 1));
        CostSums[std::size_t(n)] = new components::TZVRShowCost(this);
        CostSums[std::size_t(n)]->setObjectName(QStringLiteral("Cost_Period%1Plus_SUM").arg(n + 1));
        CostSums[std::size_t(n)]->SetDecimals(2);
        box->addWidget(pnPeriod[std::size_t(n)]);
        box->addWidget(TimeSums[std::size_t(n)]);
        box->addWidget(CostSums[std::size_t(n)]);
        sums->addLayout(box);
    }
    SpeedButton1 = speedButton(this, QStringLiteral("SpeedButton1"), QString());
    SpeedButton1->setCheckable(false);
    SpeedButton1->setDefaultAction(acPeriodChange);
    sums->addWidget(SpeedButton1);
    right->addLayout(sums);
    main->addLayout(right, 1);

    installEventFilter(this);
    m_grid->setFocus();
}

// --- Modes and captions ---------------------------------------------------------------------------

void TfrRoomElementList::SetCompactView(bool Value)
{
    // Moves the button panel down by the height of paCancel, which uncovers OK and Cancel. The
    // lower edge stays in place: 120 + 179 = 299, the height the panel had at y = 0. False moves
    // nothing.
    if (Value)
        Panel02->setGeometry(0, 120, Panel02->width(), 179);
}

bool TfrRoomElementList::TimeMode() const { return sbTimeDetails->isChecked(); }

// Brings the header text, the visible fields and the sheet in line with the current format and
// mode. WithSender is true when the formats module reports a change; then the handler that was
// installed before this one runs first. Calls from inside the window pass false, so that handler
// is not told of a change that did not happen.
void TfrRoomElementList::TimeFormatChanged(bool WithSender)
{
    if (WithSender && m_previousTimeFormatHandler)
        m_previousTimeFormatHandler();
    if (TDMTimeFormats *formats = DMTimeFormats())
        pnSumHeader->setText(TimeMode() ? formats->GetTimeShortCaption() : formats->GetCostShortCaption());
    for (int n = 0; n < 3; ++n) {
        TimeSums[std::size_t(n)]->setVisible(TimeMode());
        CostSums[std::size_t(n)]->setVisible(!TimeMode());
    }
    showHiddenSums();
    RefillSheet(false);
}

// Sets caption and period type of the three sum columns for the current view. In the period view
// the names come from the model's profile, with fixed texts when there is none; the periodic view
// does not use the profile. The values are not touched, so a change of view needs RefreshSums
// afterwards.
void TfrRoomElementList::SetPeriodCaptions()
{
    static const TPeriodType periodic[] = {TPeriodType::ptPeriodic1, TPeriodType::ptPeriodic2, TPeriodType::ptSpring};
    static const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    static const char *const periodicTexts[] = {KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spr.Clean")};
    static const char *const periodTexts[] = {KV_TR_NOOP("'Period 1'"), KV_TR_NOOP("'Period 2'"), KV_TR_NOOP("'Period 3'")};
    const TPeriodProfile *profile = m_model.GetPeriodProfile();
    for (int n = 0; n < 3; ++n) {
        const TPeriodType type = m_periodicView ? periodic[n] : periods[n];
        if (m_periodicView)
            pnPeriod[std::size_t(n)]->setText(ResourceString(periodicTexts[n]));
        else
            pnPeriod[std::size_t(n)]->setText(profile ? profile->GetName(type) : ResourceString(periodTexts[n]));
        TimeSums[std::size_t(n)]->SetPeriodType(type);
        CostSums[std::size_t(n)]->SetPeriodType(type);
    }
}

// Recomputes the three time and the three cost sums from the model, whichever of them is visible,
// so that a switch between time and cost finds both up to date. Without the right to read key
// figures nothing is computed and the fields get the hidden text instead.
void TfrRoomElementList::RefreshSums()
{
    static const TPeriodType periodic[] = {TPeriodType::ptPeriodic1, TPeriodType::ptPeriodic2, TPeriodType::ptSpring};
    static const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    if (m_elements.KeyFiguresReadable()) {
        const TObjectType all = TObjectType::otAllObjects;
        const TWorkType every = TWorkType::wtAllTypes;
        for (int n = 0; n < 3; ++n) {
            double time = 0, cost = 0;
            if (m_periodicView) {
                time = m_model.GetPeriodTime(periodic[n], all, every);
                cost = m_model.GetPeriodCost(periodic[n], all, every);
            } else {
                // The selected rounds are translated into the period types that belong to this
                // period, and their sum is added to the period's own. With 40 for the period and 5
                // for its shown rounds the field gets 45. The periodic view has no rounds to add.
                const TPeriodTypes trims = TrimRoundsToPeriodTypes(m_model.GetSelectedTrimRoundsShown(), periods[n]);
                time = m_model.GetPeriodTime(periods[n], all, every) + m_model.GetPeriodsTime(trims, all, every);
                cost = m_model.GetPeriodCost(periods[n], all, every) + m_model.GetPeriodsCost(trims, all, every);
            }
            TimeSums[std::size_t(n)]->SetValue(time);
            CostSums[std::size_t(n)]->SetValue(cost);
        }
    }
    // Has to come last so that no value written above stays in a field that should be hidden.
    showHiddenSums();
}

void TfrRoomElementList::showHiddenSums()
{
    // The sums show what the sheet hides: without the right to read key figures no figure at all.
    if (m_elements.KeyFiguresReadable())
        return;
    const QString hidden = ResourceString("[Hidden]");
    for (int n = 0; n < 3; ++n) {
        TimeSums[std::size_t(n)]->setText(hidden);
        CostSums[std::size_t(n)]->setText(hidden);
    }
}

// Writes titles and rows with the same mode, so that the headings match the figures below them.
// The actions follow because another row may now lie under the cursor. Pass true for Focus where a
// button or another window may have taken it, so that the next key goes to the grid again. The
// sums are not part of this.
void TfrRoomElementList::RefillSheet(bool Focus)
{
    m_elements.WriteSheetTitles(m_sheet, TimeMode());
    m_elements.WriteToSheet(m_sheet, TimeMode());
    updateActions();
    if (Focus)
        m_grid->setFocus();
}

void TfrRoomElementList::setShownTasks(TTasksShownType Value)
{
    // The model must know the choice first: the row mapping and the enabled actions in RefillSheet
    // both read it from there.
    m_model.SetSelectedTasksShown(Value);
    RefillSheet(true);
}

void TfrRoomElementList::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // The choice may already stand in the model when the window opens, so the actions are set from
    // it. Setting the checked state from code does not emit triggered, so setShownTasks is not
    // run.
    const bool used = m_model.GetSelectedTasksShown() == TTasksShownType::tsUsed;
    acShowUsedTasks->setChecked(used);
    acShowAllTasks->setChecked(!used);
    m_sheet.BaseClientStyle().SetWrapMode(TWrapMode::wmClip);
    RefreshSums();
    RefillSheet(true);
}

// Editing is possible only while all tasks are listed. In level mode a method can be added only to
// a row of the level itself, so without a current row, or on a row of another origin, that action
// is off. Delete is off on a locked row. NewObject and NewMethod test these states again.
void TfrRoomElementList::updateActions()
{
    const bool all = m_model.GetSelectedTasksShown() == TTasksShownType::tsAll;
    const TCalcElement *e = m_elements.GetElement(CurrentElementIndex());
    acNewObject->setEnabled(all);
    acEdit->setEnabled(all);
    acImportObjectsBM->setEnabled(all);
    acImportObjectsWP->setEnabled(all);
    acNewMethod->setEnabled(all && (!m_levelMode || (e && e->DBType == TDBType::dbLevel)));
    acDelete->setEnabled(all && !(e && e->Locked));
}

// --- Trim rounds ----------------------------------------------------------------------------------

TTrimRoundTypes TfrRoomElementList::GetShownTrimRounds() const
{
    // Collects the pressed buttons as a set: buttons 0 and 2 down give rounds 1 and 3. With none
    // pressed the set is empty.
    TTrimRoundTypes rounds;
    for (int n = 0; n < 8; ++n)
        if (sbTrimRound[std::size_t(n)]->isChecked())
            rounds.Include(EnumValue<TTrimRoundType>(n + 1));
    return rounds;
}

void TfrRoomElementList::SetTrimRoundMultiSelect(bool Value)
{
    // Changes only what the next click does; buttons that are down now stay down. Turning
    // multiselect off therefore needs pressRounds as well when a single round is to remain.
    m_multiSelect = Value;
    m_roundGroup->setExclusive(!Value);
}

void TfrRoomElementList::ShowTrimRounds(TTrimRoundTypes Rounds)
{
    // Presses the buttons for the given rounds and turns multiselect on only if there is more than
    // one. Rounds 1 and 3 give a count of 2 and a free group; one round or none gives an exclusive
    // group. Neither the model nor the sheet is told here, that is the work of trimRoundsChanged.
    int count = 0;
    for (int n = 0; n < 8; ++n)
        count += Rounds.Contains(EnumValue<TTrimRoundType>(n + 1)) ? 1 : 0;
    pressRounds([&](int N) { return Rounds.Contains(EnumValue<TTrimRoundType>(N + 1)); });
    SetTrimRoundMultiSelect(count > 1);
}

void TfrRoomElementList::pressRounds(const std::function<bool(int)> &Pressed)
{
    // An exclusive group keeps its pressed button: set the states outside it.
    m_roundGroup->setExclusive(false);
    for (int n = 0; n < 8; ++n)
        sbTrimRound[std::size_t(n)]->setChecked(Pressed(n));
    m_roundGroup->setExclusive(!m_multiSelect);
}

void TfrRoomElementList::trimRoundsChanged()
{
    // The model takes the set from the buttons before sums and sheet are written, as RefreshSums
    // reads the rounds back from it.
    m_model.SetSelectedTrimRoundsShown(GetShownTrimRounds());
    RefreshSums();
    RefillSheet(true);
}

// --- Keys -----------------------------------------------------------------------------------------

int TfrRoomElementList::ElementIndexOfRow(int SheetRow) const
{
    // Turns a sheet row into an index of the element list, or -1 when there is no such row.
    // FormKeyDown and updateActions look up the element with the result and test the pointer
    // before use.
    if (SheetRow < 0 || SheetRow >= m_elements.Count())
        return -1;
    // With all tasks listed the sheet has one row per element, so row and index are the same
    // number.
    if (m_model.GetSelectedTasksShown() != TTasksShownType::tsUsed)
        return SheetRow;
    const std::vector<bool> shown = m_elements.GetShownTimeFlags();
    int row = -1;
    for (int i = 0; i < m_elements.Count(); ++i) {
        const TItemType item = m_elements.GetElement(i)->ItemType;
        const bool task = item == TItemType::itObject || item == TItemType::itMethod || item == TItemType::itGrpObj;
        // Only objects, methods and group objects can be left out of the sheet; headers, spaces
        // and groups count in any case. The && order matters, as row may grow only for an element
        // that is listed. Take a header, an unused object and a used object: the header is row 0,
        // the unused one is skipped and the used one is row 1, so sheet row 1 gives index 2.
        if ((!task || shown[std::size_t(i)]) && ++row == SheetRow)
            return i;
    }
    return -1;
}

int TfrRoomElementList::CurrentElementIndex() const { return ElementIndexOfRow(m_grid->CurRow()); }

// Carries out an edit, insert or delete command on the current row and returns true when the key
// is used up, which makes eventFilter stop it. Space and F2 both edit. Escape closes the window in
// either list mode.
bool TfrRoomElementList::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    const bool space = Key == Qt::Key_Space || Key == Qt::Key_F2;
    const bool ins = Key == Qt::Key_Insert;
    const bool del = Key == Qt::Key_Delete;
    // In the short list the editing keys end in the hint and other keys go on to the grid; only
    // Escape continues below.
    if (m_model.GetSelectedTasksShown() == TTasksShownType::tsUsed) {
        if (space || ins || del) {
            showUsedTasksHint();
            return true;
        }
        if (Key != Qt::Key_Escape)
            return false;
    }
    // Runs on every way out from here on, after the editor or the deletion has finished. This is
    // why EditObject, EditMethod and deleteRow do not refresh the sums themselves.
    const auto sums = OnScopeExit([this] { RefreshSums(); });
    if (Key == Qt::Key_Escape) {
        close();
        return true;
    }
    const int index = CurrentElementIndex();
    const TCalcElement *e = m_elements.GetElement(index);
    // Without an element the editing keys are still used up, so the grid does not act on them; the
    // rest pass on.
    if (!e)
        return space || ins || del;
    if (space) {
        switch (e->ItemType) {
        case TItemType::itObject:
        case TItemType::itGroup:
        case TItemType::itGrpObj: EditObject(index); break;
        case TItemType::itMethod: EditMethod(index); break;
        // These rows hold nothing to edit, so the edit key adds an object there instead.
        case TItemType::itHeader:
        case TItemType::itSpace: NewObject(index); break;
        default: break;
        }
        return true;
    }
    if (ins) {
        // The mask drops other modifiers, such as the keypad flag, so Shift with Insert on the
        // keypad counts as Shift alone. Shift together with Ctrl or Alt does not, and adds an
        // object like the plain key.
        const bool shiftOnly = (Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                               Qt::ShiftModifier;
        if (!shiftOnly) {
            NewObject(index);
        } else if (e->ItemType == TItemType::itObject || e->ItemType == TItemType::itMethod ||
                   e->ItemType == TItemType::itGrpObj) {
            if (!m_levelMode || e->DBType == TDBType::dbLevel)
                NewMethod(index);
            else
                Beep();
        }
        return true;
    }
    if (del) {
        // Locked rows and item types whose ordinal lies outside 1 to 4 are not deleted. The key is
        // used up all the same.
        if (!e->Locked && Ord(e->ItemType) >= 1 && Ord(e->ItemType) <= 4)
            deleteRow(index);
        return true;
    }
    return false;
}

// Index must belong to an existing element, since the pointer is used without a test; FormKeyDown
// has checked it. The question is skipped if the user's settings say so. Otherwise No is the
// default button, and any answer but Yes leaves the row alone.
void TfrRoomElementList::deleteRow(int Index)
{
    const TCalcElement &e = *m_elements.GetElement(Index);
    if (!m_parts.AcceptDelete()) {
        const TPrompt prompt{ResourceString("DELETING"), deleteQuestion(e), TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo};
        if (PromptPort().Show(prompt) != TModalResult::mrYes)
            return;
    }
    // The reference e is not to be used after this line, as its element is gone from the list.
    m_elements.DeleteElement(Index);
    RefillSheet(false);
}

void TfrRoomElementList::cellDoubleClicked()
{
    // Returns before the mouse operation is cancelled, as no editor has been opened in this case.
    if (m_model.GetSelectedTasksShown() == TTasksShownType::tsUsed) {
        showUsedTasksHint();
        return;
    }
    FormKeyDown(Qt::Key_Space, Qt::NoModifier);
    // The editor took the release of the double click.
    m_grid->CancelMouseOperation();
}

// --- Editors --------------------------------------------------------------------------------------

// --- Printing -------------------------------------------------------------------------------------

void TfrRoomElementList::PrintSheet()
{
    // The printer is created at first use and then kept, here and in PrinterSetup. Page settings
    // made in one therefore hold for later printing in the same window.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The calc:: prefix is needed because the member function of the same name would hide the free
    // one.
    if (m_parts.ChoosePrinter(this, *m_printer))
        calc::PrintSheet(m_sheet, *m_printer);
}

void TfrRoomElementList::PrinterSetup()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_parts.SetUpPage(this, *m_printer);
}

// Repeats one editor for new rows until the user cancels or, with AutoCreate off, after the first
// accepted row. Before prepares the editor anew on each pass, always from the row where the
// command started. With AutoCreate on, two accepted rows and a cancel mean three calls of Before
// and two refreshes.
template <typename Editor, typename Prepare>
void TfrRoomElementList::runNewRowEditor(Editor &E, TObjectType Type, Prepare Before)
{
    do {
        Before();
        if (!E.Execute())
            return;
        // The order is fixed: the list is refreshed and written to the sheet before the cursor can
        // go to the added row. AddedIndex serves as a sheet row without mapping because new rows
        // are made only while all tasks are listed.
        m_elements.RefreshFromBasisSet(Type);
        RefillSheet(false);
        m_grid->SetCurRow(E.AddedIndex());
        RefreshSums();
    } while (m_parts.AutoCreate());
}

void TfrRoomElementList::NewObject(int Index)
{
    const TCalcElement *e = m_elements.GetElement(Index);
    // The Insert key comes through FormKeyDown and not through the action, so the enabled state is
    // tested here once more.
    if (!e || !btnNewObject->isEnabled() || !acNewObject->isEnabled())
        return;
    // Copied now because the list is refreshed between the passes of the loop; the element pointer
    // is not used after this.
    const TObjectType type = e->ObjectType;
    std::unique_ptr<IRoomElementObjectEditor> editor =
        m_parts.CreateObjectEditor(this, true, kEditorNewRow, m_elements, m_model);
    if (!editor)
        return;
    runNewRowEditor(*editor, type, [&] {
        editor->SetObjectType(type);
        editor->SetCurrentColumn(0);
        editor->SetRowIndex(Index);
        editor->InitNewObject(true);
        const TBasisSet *basis = m_model.GetBasisSet();
        // Without a linked object set the user is warned on each pass, but the editor still opens
        // afterwards.
        if (!basis || !basis->ObjectSet(type))
            MessageDlgCaption(ResourceString("Error info..."),
                              ResourceString("There is no valid link between this basismodels set and the objects "
                                             "set!\r\nChange settings in the Basisset."),
                              TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    });
}

void TfrRoomElementList::NewMethod(int Index)
{
    const TCalcElement *e = m_elements.GetElement(Index);
    if (!e || !btnNewMethod->isEnabled() || !acNewMethod->isEnabled())
        return;
    const TObjectType type = e->ObjectType;
    const bool ownRow = e->ItemType == TItemType::itObject || e->ItemType == TItemType::itGrpObj;
    // The owner of a new method is an object. On an object or group object it is the row itself,
    // on a method row the object that this method belongs to. An object with OID 7 and a method
    // with RelationIndex 7 both give owner 7, so the new method becomes a sibling of the old one.
    const std::int32_t owner = ownRow ? e->OID : e->RelationIndex;
    std::unique_ptr<IRoomElementMethodEditor> editor =
        m_parts.CreateMethodEditor(this, true, kEditorNewRow, m_elements, m_model);
    if (!editor)
        return;
    // The fields are cleared before the owner is loaded, so nothing from the previous pass remains
    // in the editor.
    runNewRowEditor(*editor, type, [&] {
        editor->SetOwnerOID(owner);
        editor->SetObjectType(type);
        editor->SetCurrentColumn(0);
        editor->SetRowIndex(Index);
        editor->ClearFields();
        editor->LoadOwnerObject(Index);
    });
}

void TfrRoomElementList::EditObject(int Index)
{
    const TCalcElement *e = m_elements.GetElement(Index);
    if (!e)
        return;
    const TObjectType type = e->ObjectType;
    // A locked row still opens, but the editor gets false where a new row passes true.
    std::unique_ptr<IRoomElementObjectEditor> editor =
        m_parts.CreateObjectEditor(this, !e->Locked, kEditorExistingRow, m_elements, m_model);
    if (!editor)
        return;
    // Type, column and row are set before LoadElement, which comes last so that the initialisation
    // cannot overwrite what it has loaded. After a cancel neither the list nor the sheet is
    // touched.
    editor->SetObjectType(type);
    editor->SetCurrentColumn(m_grid->CurCol());
    editor->SetRowIndex(Index);
    editor->InitNewObject(false);
    editor->LoadElement();
    if (editor->Execute()) {
        m_elements.RefreshFromBasisSet(type);
        RefillSheet(false);
    }
}

void TfrRoomElementList::EditMethod(int Index)
{
    const TCalcElement *e = m_elements.GetElement(Index);
    if (!e)
        return;
    const TObjectType type = e->ObjectType;
    std::unique_ptr<IRoomElementMethodEditor> editor =
        m_parts.CreateMethodEditor(this, !e->Locked, kEditorExistingRow, m_elements, m_model);
    if (!editor)
        return;
    // An existing method names its owner in RelationIndex, so the case distinction of NewMethod is
    // not needed. The owner is loaded before the method's own values.
    editor->SetOwnerOID(e->RelationIndex);
    editor->SetObjectType(type);
    editor->SetCurrentColumn(m_grid->CurCol());
    editor->SetRowIndex(Index);
    editor->ClearFields();
    editor->LoadOwnerObject(Index);
    editor->LoadElement();
    if (editor->Execute()) {
        m_elements.RefreshFromBasisSet(type);
        RefillSheet(false);
    }
}

// --- Imports, factor information, trace -----------------------------------------------------------

void TfrRoomElementList::afterImport()
{
    // An import can bring rows of different object types, so the refresh covers all of them and
    // not one type as after an editor.
    m_elements.RefreshFromBasisSet(TObjectType::otAllObjects);
    RefreshSums();
    RefillSheet(true);
}

void TfrRoomElementList::ImportBasisModels()
{
    // Set up before the selection, so the refresh also runs when the user cancels or picks
    // nothing. Then it just writes the same state again.
    const auto cleanup = OnScopeExit([this] { afterImport(); });
    TBasisSet *basis = m_model.GetBasisSet();
    std::vector<TBasisModel *> picked;
    if (!m_parts.PickBasisModels(this, TLevelType::ltRoom, basis ? basis->GetBasisModelList() : nullptr, picked))
        return;
    // repaint draws at once, while update would wait for the event loop, which does not run during
    // the import. It removes the traces of the closed selection window.
    if (QWidget *main = TFormBase::ApplicationMainForm())
        main->repaint();
    for (TBasisModel *model : picked) {
        // In level mode the rows go to the level, otherwise to the model itself. Work plans have
        // no such distinction below.
        if (m_levelMode)
            m_model.ImportBasisModelRowsToLevel(model);
        else
            m_model.ImportBasisModelRows(model);
    }
}

void TfrRoomElementList::ImportWorkPlans()
{
    const auto cleanup = OnScopeExit([this] { afterImport(); });
    std::vector<TWorkPlan *> picked;
    if (!m_parts.PickWorkPlans(this, m_model, picked))
        return;
    if (QWidget *main = TFormBase::ApplicationMainForm())
        main->repaint();
    for (TWorkPlan *plan : picked)
        m_model.ImportWorkPlanRows(plan);
}

void TfrRoomElementList::ShowFactorInfo()
{
    // The window lives on the stack and is modal, so the model and the parts outlast it. Without a
    // current row the index passed on is -1.
    TFormFactorInfo info(this, CurrentElementIndex(), m_model, m_parts);
    info.exec();
}

void TfrRoomElementList::ShowTraceRow()
{
    const TStringList &row = m_elements.GetTraceRow();
    QStringList lines;
    for (int i = 0; i < row.Count(); ++i)
        lines << row.Strings(i);
    // The same text goes to the message and, once that is closed, to the clipboard, where it
    // replaces the former content.
    const QString text = lines.join(WinListSeparator);
    MessageDlg(text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    ClipboardPort().SetText(text);
}

// --- Events ---------------------------------------------------------------------------------------

void TfrRoomElementList::sumHeaderPressed(Qt::MouseButton Button)
{
    // The right button goes back one time period, any other goes forward. The sheet is written
    // again even without a formats module, which also returns the focus to the grid.
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        if (Button == Qt::RightButton)
            formats->ShowPreviousTimePeriod();
        else
            formats->ShowNextTimePeriod();
    }
    RefillSheet(true);
}

// Sees the events of the window, the grid with its inner widgets, the round buttons and the sum
// header before they do. Returning true stops an event there; only used keys and presses on the
// sum header end that way. The rest is passed to the base class.
bool TfrRoomElementList::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(Event);
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        if (Watched == pnSumHeader) {
            sumHeaderPressed(mouse->button());
            return true;
        }
        // Only prepares the group; the press goes on to the button, whose click then calls
        // trimRoundsChanged. With Shift the group is free and the click flips this one button,
        // which may leave none pressed. Without Shift only button n is put down, and since an
        // exclusive group does not release its pressed button, the click leaves it down.
        for (int n = 0; n < 8; ++n)
            if (Watched == sbTrimRound[std::size_t(n)] && mouse->button() == Qt::LeftButton) {
                if (mouse->modifiers() & Qt::ShiftModifier) {
                    SetTrimRoundMultiSelect(true);
                } else {
                    SetTrimRoundMultiSelect(false);
                    pressRounds([n](int N) { return N == n; });
                }
            }
        // The press itself is not used up. Once shown, the menu entry stays visible for as long as
        // the window exists.
        if (mouse->button() == Qt::MiddleButton && Watched != this &&
            (Watched == m_grid || m_grid->isAncestorOf(qobject_cast<QWidget *>(Watched))))
            miFactorInfo->setVisible(true);
        break;
    }
    case QEvent::MouseButtonRelease:
        // The flag is cleared before the refill, so one drag leads to one rewrite.
        if (m_sizing && Watched != this && m_grid->isAncestorOf(qobject_cast<QWidget *>(Watched))) {
            m_sizing = false;
            RefillSheet(true); // names fitted to the new widths
        }
        break;
    default:
        break;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv::calc
