/*
 * Builds the main window of quality control around a tree of customers, schemes, plans and
 * inspections, and joins the tree to page frames, calendar, toolbars, timers and the device
 * manager. A selected node decides in ShowPageFrame which extra tabs are visible, while
 * RefreshNode and a five-second timer bring captions, pictures and colours up to date. Inspections
 * outside the filter are greyed and may be handed to FHideTimers, whose callback removes their
 * nodes. Tree keys and mouse presses pass through eventFilter, so an edited page can refuse the
 * change first. The constructor's build steps depend on one another and must keep their order.
 */
#include "quality/windows/FrmQualControlManagement.h"

#include "quality/windows/FraCustomer.h"
#include "quality/windows/FrameDate.h"
#include "quality/windows/FrameInspection.h"
#include "quality/windows/FramePlan.h"
#include "quality/windows/FrameSampleList.h"
#include "quality/windows/FrameScheme.h"
#include "quality/windows/FrmSelectHBTInspectionProps.h"
#include "quality/windows/HandPCDoor.h"
#include "quality/windows/InspectionFilterActions.h"
#include "quality/windows/InspectionOutsideFilterTimer.h"
#include "quality/windows/TreeNodes.h"

#include "app/shell/Messages.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <cmath>

namespace kv::quality {

namespace {

// The pictures are free; each number gets a shape and colour of its own so that they differ.
QIcon picture(const QColor &Colour, int Shape)
{
    // The figure comes from Shape % 3, so shape 4 gives 4 % 3 = 1, a square, and shape 5 gives a
    // triangle. Neighbouring numbers therefore differ in outline as well as in colour.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Colour.darker(160));
    painter.setBrush(Colour);
    switch (Shape % 3) {
    case 0: painter.drawEllipse(QRectF(2.5, 2.5, 11, 11)); break;
    case 1: painter.drawRect(QRectF(2.5, 2.5, 11, 11)); break;
    default: painter.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 14), QPointF(2, 14)})); break;
    }
    return QIcon(pixmap);
}

// Positions in this list are the image indexes that nodes use, so a colour may be replaced but not
// moved, inserted or dropped in the middle.
std::vector<QIcon> nodePictures()
{
    // 0 customer, 1 scheme, 2 plan, 3 … 16 inspections by state and sync path.
    const std::vector<QColor> colours{QColor(70, 110, 200), QColor(40, 150, 150), QColor(120, 90, 180), QColor(200, 200, 200),
                                      QColor(240, 200, 60), QColor(60, 180, 70),  QColor(220, 60, 50),  QColor(255, 128, 0),
                                      QColor(130, 130, 130), QColor(80, 160, 230), QColor(40, 110, 200), QColor(200, 40, 160),
                                      QColor(90, 200, 200), QColor(150, 200, 90),  QColor(100, 170, 60),  QColor(200, 80, 80),
                                      QColor(250, 160, 200)};
    std::vector<QIcon> icons;
    // The first three pictures are squares. From 3 on the index itself picks the figure: 3 gives a
    // circle, 4 a square, 5 a triangle, then the cycle repeats.
    for (size_t i = 0; i < colours.size(); ++i)
        icons.push_back(picture(colours[i], i < 3 ? 1 : int(i)));
    return icons;
}

// The list is indexed by the number that InspectionStateImageIndex returns. Shape 0 makes them all
// circles centred on pixel (8, 8), and planColour relies on that when it samples the middle of the
// picture.
std::vector<QIcon> statePictures()
{
    // 1 … 4 plan modes reduced, normal, tightened, cancelled; 5 … 9 printed and exported marks;
    // 10 a scheme with properties.
    const std::vector<QColor> colours{QColor(255, 255, 255), QColor(60, 180, 70), QColor(80, 120, 220), QColor(220, 60, 50),
                                      QColor(120, 120, 120), QColor(250, 220, 90), QColor(190, 120, 40), QColor(60, 170, 200),
                                      QColor(200, 200, 60),  QColor(150, 60, 200), QColor(240, 150, 60)};
    std::vector<QIcon> icons;
    for (size_t i = 0; i < colours.size(); ++i)
        icons.push_back(picture(colours[i], 0));
    return icons;
}

std::vector<TFormMain::TPageMaker> pageMakers()
{
    // Each lambda names TFraBase * as its return type so that four different frames fit one maker
    // signature. A frame comes into being when its maker is called, with the given sheet as its
    // parent.
    return {[](QWidget *Sheet) -> TFraBase * { return new TFraScheme(Sheet); },
            [](QWidget *Sheet) -> TFraBase * { return new TFraPlan(Sheet); },
            [](QWidget *Sheet) -> TFraBase * { return new TFraInspection(Sheet); },
            [](QWidget *Sheet) -> TFraBase * { return new TFrameCustomer(Sheet); }};
}

void setBranchExpanded(QTreeWidgetItem *Node, bool Expanded)
{
    // Children go first, at every depth. Closing a branch thus closes its inner nodes too, and
    // opening its top node later shows one level instead of the former state.
    for (int i = 0; i < Node->childCount(); ++i)
        setBranchExpanded(Node->child(i), Expanded);
    Node->setExpanded(Expanded);
}

// An expanded node whose children are all expanded or without children of their own.
bool fullyOpen(const QTreeWidgetItem *Node)
{
    // The node's own state is not tested, since the caller has already dealt with a closed one.
    // The look goes one level deep: a closed grandchild does not count, and a node without
    // children gives true.
    for (int i = 0; i < Node->childCount(); ++i) {
        const QTreeWidgetItem *child = Node->child(i);
        if (child->childCount() > 0 && !child->isExpanded())
            return false;
    }
    return true;
}

// Tells for which states UpdateInspectionNode fills the third column with the sync reference; in
// other states that column is emptied.
bool activeState(TInspectionState State)
{
    return State == TInspectionState::sSendToManualInput || State == TInspectionState::sSendToDevice ||
           State == TInspectionState::sReopenedForManualInput;
}

// Keys by which the tree moves its focus or selection, or opens and closes branches.
bool treeMovingKey(const QKeyEvent *Event)
{
    // Modifiers play no part for the keys listed here, so Ctrl+Left counts as moving just like
    // Left. In the default case they do: "a" counts, Ctrl+A counts as Select All, but Ctrl+C does
    // not, and neither does a function key, which has no text.
    switch (Event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        // Typed text looks for a node by its caption.
        return Event->matches(QKeySequence::SelectAll) ||
               (!(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !Event->text().isEmpty() &&
                Event->text().at(0).isPrint());
    }
}

// The control is an edit whose selection start and end differ.
bool editWithSelection(QWidget *Control)
{
    // The three edit classes share no base that offers the selection, so each is tried in turn. A
    // null control fails all the casts and gives false.
    if (auto *line = qobject_cast<QLineEdit *>(Control))
        return line->hasSelectedText();
    if (auto *text = qobject_cast<QTextEdit *>(Control))
        return text->textCursor().hasSelection();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(Control))
        return plain->textCursor().hasSelection();
    return false;
}

// A selected object that is out on a device or awaited keeps its branch from being deleted.
bool blocksDeletion(TBaseObject *Object)
{
    // The answer depends on the type: an inspection speaks for itself, a plan or scheme for the
    // inspections below it, and a customer blocks in any case. A null object passes through all
    // the casts and blocks nothing.
    if (auto *inspection = dynamic_cast<TInspection *>(Object))
        return inspection->Status_Distributed();
    if (auto *plan = dynamic_cast<TSamplingPlan *>(Object))
        return plan->AnyInspectionsDistributed();
    if (auto *scheme = dynamic_cast<TSamplingScheme *>(Object))
        return scheme->AnyInspectionsDistributed();
    return dynamic_cast<TCustomer *>(Object) != nullptr;
}

} // namespace

// The action belongs to Owner, which deletes it. Its shortcut has no effect until the action is
// also added to a widget, such as the window, a menu or a toolbar.
QAction *MakeWindowAction(QObject *Owner, const char *Name, const QString &Caption, const QKeySequence &Keys)
{
    auto *action = new QAction(Caption, Owner);
    action->setObjectName(QLatin1String(Name));
    action->setShortcut(Keys);
    return action;
}

TfrQualControlManagement::TfrQualControlManagement(QWidget *Owner)
    : TFormMain(QStringLiteral("frQualControlManagement"), Owner, pageMakers())
{
    setWindowTitle(QStringLiteral("Quality Control Management"));
    setMinimumSize(785, 555);
    resize(900, 620);
    // The two lists give meaning to the picture numbers that SetNodePictures receives, so they are
    // set before any node is decorated.
    SetTreeImages(nodePictures(), statePictures());
    FSyncingNecessary = false;
    // The caption shows the same constant that UpdateInspectionNode passes to StartTimer, so the
    // text cannot drift from the real delay.
    FilterActions->acHideInspectionsOutOfFilterScope->setText(
        QStringLiteral("Hide Inspections (After XX Seconds), If Outside Filter Scope").replace(QStringLiteral("XX"), QString::number(HideDelaySeconds)));
    FClosing = false;
    FHideTimers = std::make_unique<TInspectionOutsideFilterTimerList>([this](TInspection *Inspection) { RemoveNode(Inspection); });
    FPauseCount = 0;
    FEvaluating = false;
    FRemindSyncOnClose = true;
    FFirstPaint = true;
    // Read before the pages and edit actions are built, because buildPages and UpdateEditActions
    // both depend on it. It is not read again in this code, so a right changed later does not show
    // here.
    FWriteAccess = TUserRights::MayWrite(TRightArea::raQualityInspec);

    TimerSyncro = new QTimer(this);
    TimerSyncro->setObjectName(QStringLiteral("TimerSyncro"));
    TimerSyncro->setInterval(5000);
    TimerIntervalStateChange = new QTimer(this);
    TimerIntervalStateChange->setObjectName(QStringLiteral("TimerIntervalStateChange"));
    TimerIntervalStateChange->setInterval(5000);
    connect(TimerIntervalStateChange, &QTimer::timeout, this, &TfrQualControlManagement::TimerIntervalStateChangeTimer);
    // This is the one timer started during construction. TimerSyncro only gets its interval here
    // and is started from paintEvent.
    TimerIntervalStateChange->start();
    TimerSyncNessesaryDevices = new QTimer(this);
    TimerSyncNessesaryDevices->setObjectName(QStringLiteral("TimerSyncNessesaryDevices"));
    TimerSyncNessesaryDevices->setInterval(1000);

    // Menus and bars take up actions made in the step before them, so the actions must exist
    // first. The pages come before buildEditActions below, which connects to the calendar's grid.
    buildActions();
    buildMenusAndBars();
    buildPages();
    buildInspectionActions();
    buildDeviceActions();

    // The hidden box holds the device names and the chosen index. It must exist before
    // SetDeviceManager, which fills it at once.
    cbDevices = new QComboBox(PanelBottom);
    cbDevices->setObjectName(QStringLiteral("cbDevices"));
    cbDevices->hide();
    SetDeviceManager(MakeHandPCManeger(this));

    // Two filters are needed: key presses arrive at the tree itself, mouse presses at its
    // viewport.
    TreeView->installEventFilter(this);
    TreeView->viewport()->installEventFilter(this);
    buildEditActions();
    TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so the viewport has to do
    // the mapping. Mapping through TreeView would shift the menu by the frame and header.
    connect(TreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { PopupMenuTree->popup(TreeView->viewport()->mapToGlobal(At)); });
    // The sample list is rebuilt when its tab is opened, so stepping through inspections with
    // another tab in front does not run this rebuild. The busy cursor lasts until the handler
    // returns.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int Index) {
        if (Index != pgResultDetails)
            return;
        const TBusyCursor busy;
        FraSampleList->Rebuild();
    });
    connect(FilterActions->acFiltersActive, &QAction::triggered, this, [this] { ExpandAllNodes(); });
    rebuildDateOptions();
}

TfrQualControlManagement::~TfrQualControlManagement()
{
    const TBusyCursor busy;
    // The base saves at its destruction too, but by then only its own values.
    SaveFormSettings();
    // Pending delays are dropped while the tree they act on is still there. After the reset
    // NodeForgotten finds a null pointer and does nothing.
    FHideTimers->ClearAll();
    FHideTimers.reset();
    // The manager was made with this window as its argument, so it is released while the window is
    // still whole.
    FDeviceManager.reset();
}

void TfrQualControlManagement::buildActions()
{
    ActionSameDates = MakeWindowAction(this, "ActionSameDates", QStringLiteral("Parallel dates"), QKeySequence(Qt::CTRL | Qt::Key_1));
    ActionRandom = MakeWindowAction(this, "ActionRandom", QStringLiteral("Random date pick"), QKeySequence(Qt::CTRL | Qt::Key_2));
    ActionNoInspections = MakeWindowAction(this, "ActionNoInspections", QStringLiteral("No inspections"), QKeySequence(Qt::CTRL | Qt::Key_3));
    // The signal toggled also fires when code sets the check mark, so FDateOptions follows
    // restored settings and the mutual switching below, not just clicks.
    for (QAction *option : {ActionSameDates, ActionRandom, ActionNoInspections}) {
        option->setCheckable(true);
        connect(option, &QAction::toggled, this, &TfrQualControlManagement::DateActionChanged);
    }
    // "No inspections" excludes the other two, and either of them excludes it.
    connect(ActionNoInspections, &QAction::triggered, this, [this](bool Checked) {
        if (Checked) {
            ActionSameDates->setChecked(false);
            ActionRandom->setChecked(false);
        }
    });
    // Unchecking either option leaves the others as they are, so it is possible that none of the
    // three is checked.
    for (QAction *option : {ActionSameDates, ActionRandom})
        connect(option, &QAction::triggered, this, [this](bool Checked) {
            if (Checked)
                ActionNoInspections->setChecked(false);
        });
    buildMakingActions();
    buildPrintActions();
    // Done after the connections and once all three actions exist, because the toggled signal runs
    // rebuildDateOptions, which reads every one of them.
    ActionSameDates->setChecked(true);
    acEditablePropertyDefinitions =
        MakeWindowAction(this, "acEditablePropertyDefinitions", QStringLiteral("Editable Property Definitions"));
    connect(acEditablePropertyDefinitions, &QAction::triggered, this, &TfrQualControlManagement::acEditablePropertyDefinitionsExecute);
    acExpandCollapseAutomatic = MakeWindowAction(this, "acExpandCollapseAutomatic", QStringLiteral("Expand/Collapse"));
    connect(acExpandCollapseAutomatic, &QAction::triggered, this, &TfrQualControlManagement::acExpandCollapseAutomaticExecute);
    // Adding the three to the window itself keeps Ctrl+1 to Ctrl+3 working independently of the
    // menus and bars that show them.
    addActions({ActionSameDates, ActionRandom, ActionNoInspections});
}

void TfrQualControlManagement::buildMenusAndBars()
{
    // Both menus are looked up by object name. If one is not found, its entries are skipped and
    // the rest is still built.
    QMenu *file = findChild<QMenu *>(QStringLiteral("File1"));
    QMenu *help = findChild<QMenu *>(QStringLiteral("Help1"));
    if (file) {
        // The first entry serves as the anchor: inserting everything before it keeps the order of
        // the calls. In an empty menu value(0) is null, and inserting before null appends.
        QAction *close = file->actions().value(0);
        file->insertActions(close, {ActionExportResults, ActionExportResultsOnlyStrata, ActionExportResultsAddReqOnly,
                                    ActionExportAddReqSpecial, ActionExportInspections, ActionExportInspectionsAndResults});
        file->insertSeparator(close);
        file->insertAction(close, acEditablePropertyDefinitions);
        file->insertActions(close, {ActionPrint, ActionPreview});
        miTest = new QAction(QStringLiteral("Test"), file);
        miTest->setObjectName(QStringLiteral("miTest"));
        connect(miTest, &QAction::triggered, this, [this] { ExportInspectionResults(true, true, false, false, true, true); });
        file->insertAction(close, miTest);
        file->insertSeparator(close);
    }
    // New menus go in front of the Help menu, in the order of the calls. Without a Help menu the
    // null anchor puts them at the end of the menu bar.
    const auto menuBefore = [this, help](const char *Name, const QString &Caption) {
        auto *menu = new QMenu(Caption, this);
        menu->setObjectName(QLatin1String(Name));
        menuBar()->insertMenu(help ? help->menuAction() : nullptr, menu);
        return menu;
    };
    TInspectionFilterActions &f = *FilterActions;
    Filter1 = menuBefore("Filter1", QStringLiteral("F&ilter"));
    Filter1->addActions({f.acFiltersActive, f.acFilterPeriodSelect, f.acFilterStatus, f.acFilterSendTo, f.acFilterInspector,
                         f.acFilterSpecials});
    Functions1 = menuBefore("Functions1", QStringLiteral("F&unctions"));
    Functions1->addActions({ActionNew, ActionAddRooms, ActionAutoGenNew});
    Functions1->addSeparator();
    Functions1->addActions({ActionSameDates, ActionRandom, ActionNoInspections});
    Settings1 = menuBefore("Settings1", QStringLiteral("&Settings"));
    QMenu *sync = Settings1->addMenu(QStringLiteral("Syncronization"));
    sync->addActions({f.acNoAutoSyncWhileSendingInspections, f.acShowInfoBoxAfterSync});
    Settings1->addActions({f.acShowInfoBoxAfterExport, f.acAutoAcceptOverwritingOfCustomerInfoFiles,
                           f.acShowingManualHiddenInspections, f.acHideInspectionsOutOfFilterScope});
    f.acAutoAcceptOverwritingOfCustomerInfoFiles->setVisible(true);
    if (help) {
        DeveloperFunctions1 = new QMenu(QStringLiteral("Developer Functions"), help);
        DeveloperFunctions1->setObjectName(QStringLiteral("DeveloperFunctions1"));
        help->insertMenu(help->actions().value(0), DeveloperFunctions1);
        DeveloperFunctions1->addAction(miTESTER);
    }
    // Shown only to developers who switch them on in the program's INI file.
    const bool developer = DeveloperFunctions();
    // Both this menu and miTest are made only when their parent menu was found, hence the tests
    // before use.
    if (DeveloperFunctions1)
        DeveloperFunctions1->menuAction()->setVisible(developer);
    if (miTest)
        miTest->setVisible(developer);

    ToolBarMain = new QToolBar(QStringLiteral("Main"), this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->addActions({ActionPrint, ActionPreview});
    ToolBarMain->addAction(acExpandCollapseAutomatic);
    ToolBarMain->addSeparator();
    ToolBarMain->addActions({ActionNew, ActionAddRooms, ActionAutoGenNew});
    ToolBarMain->addSeparator();
    ToolBarMain->addActions({ActionSameDates, ActionRandom});
    ToolBarMain->addSeparator();
    ToolBarMain->addActions({f.acFiltersActive, f.acFilterPeriodSelect, f.acFilterStatus, f.acFilterSendTo, f.acFilterInspector,
                             f.acFilterSpecials});
    // The bar stays empty here; this method adds no buttons to it, though it already gets its
    // place and style below.
    ToolBarInspection = new QToolBar(QStringLiteral("Inspection"), this);
    ToolBarInspection->setObjectName(QStringLiteral("ToolBarInspection"));
    // Buttons show pictures; an action without one gets a picture of its own.
    int shape = 0;
    for (QAction *action : ToolBarMain->actions())
        if (!action->isSeparator() && action->icon().isNull()) {
            // The hue moves on by 47 degrees per picture and wraps at 360: shape 8 gives 376 % 360
            // = 16. The icon is set on the action, so wherever the action appears it carries the
            // same picture.
            action->setIcon(picture(QColor::fromHsv((shape * 47) % 360, 150, 210), shape));
            ++shape;
        }
    for (QToolBar *bar : {ToolBarMain, ToolBarInspection}) {
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        addToolBar(Qt::TopToolBarArea, bar);
    }

    // Must exist before buildEditActions, which connects to its aboutToShow signal so that Cut,
    // Copy, Paste and Delete are judged anew each time it opens.
    PopupMenuTree = new QMenu(this);
    PopupMenuTree->setObjectName(QStringLiteral("PopupMenuTree"));
    PopupMenuTree->addActions({EditCut, EditCopy, EditPaste, EditDelete});
    PopupMenuTree->addSeparator();
    PopupMenuTree->addActions({acSelectAllExpandedInspections, acExpandCollapseAutomatic});
    QMenu *advanced = PopupMenuTree->addMenu(QStringLiteral("Advanced Options"));
    advanced->addActions({acSetManualHiddenInspection, acRemoveManualHiddenInspectionFlag});
}

// Later code addresses the tabs by the pg constants, so the order of the addTab calls has to match
// those numbers. A new page in between shifts all that follow.
void TfrQualControlManagement::buildPages()
{
    TabSheetCalender = new QWidget;
    TabSheetCalender->setObjectName(QStringLiteral("TabSheetCalender"));
    PageControl->addTab(TabSheetCalender, QStringLiteral("Calender"));
    auto *calendarLayout = new QVBoxLayout(TabSheetCalender);
    calendarLayout->setContentsMargins(0, 0, 0, 0);
    paDock = new QWidget(TabSheetCalender);
    paDock->setObjectName(QStringLiteral("paDock"));
    calendarLayout->addWidget(paDock);
    auto *dockLayout = new QVBoxLayout(paDock);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    FraDate = new TFraDate(paDock);
    FraDate->HomePanel = paDock;
    dockLayout->addWidget(FraDate);
    FDockedFrameBounds = FraDate->geometry();
    // Without write access the calendar can still be looked at, but it takes no input.
    FraDate->setEnabled(FWriteAccess);
    // The calendar asks here for the colour of a plan. planColour leaves the passed value
    // untouched when it finds none, so the caller's own colour then stands.
    FraDate->OnGetPlanColor = [this](TSamplingPlan *Plan, TColor &Colour) { planColour(Plan, Colour); };
    // Docked back in its panel the page gets its bounds there again.
    connect(FraDate, &QDockWidget::topLevelChanged, this, [this](bool Floating) {
        if (!Floating)
            FraDate->setGeometry(FDockedFrameBounds);
    });

    TabSheetResultDetails = new QWidget;
    TabSheetResultDetails->setObjectName(QStringLiteral("TabSheetResultDetails"));
    PageControl->addTab(TabSheetResultDetails, QStringLiteral("Inspection Result Details"));
    auto *detailsLayout = new QVBoxLayout(TabSheetResultDetails);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    FraSampleList = new TFraSampleList(TabSheetResultDetails);
    detailsLayout->addWidget(FraSampleList);
    for (const char *name : {"Inspection List", "Awaiting results", "Statistics"})
        PageControl->addTab(new QWidget, QLatin1String(name));
    PageControl->setTabText(pgMain, QStringLiteral("Main data"));
    // Hiding a tab keeps its index, unlike removing it, so the pg constants stay valid.
    // ShowPageFrame later shows the calendar or the details, depending on the selected object.
    for (int page = pgCalender; page <= pgStatistics; ++page)
        PageControl->setTabVisible(page, false);
}

// The window takes ownership, and the assignment destroys the former manager. Device list and
// menus are rebuilt straight after, so that neither shows targets of the old one.
void TfrQualControlManagement::SetDeviceManager(std::unique_ptr<IHandPCManeger> Manager)
{
    FDeviceManager = std::move(Manager);
    fillDeviceList();
    BuildDeviceMenus();
}

void TfrQualControlManagement::fillDeviceList()
{
    cbDevices->clear();
    if (FDeviceManager)
        cbDevices->addItems(FDeviceManager->TargetNames());
    // A remembered index beyond the list selects nothing: with index 3 and two devices, 3 < 2
    // fails and -1 is set. FSelectedDeviceIndex itself is kept, so a longer list filled later can
    // still honour it.
    cbDevices->setCurrentIndex(FSelectedDeviceIndex < cbDevices->count() ? FSelectedDeviceIndex : -1);
}

void TfrQualControlManagement::planColour(TSamplingPlan *Plan, std::int32_t &Colour) const
{
    // The colour is read from the node's picture instead of being worked out again, so calendar
    // and tree agree. A plan without a node or without a state picture leaves Colour unchanged.
    QTreeWidgetItem *node = FindNode(Plan);
    if (!node)
        return;
    const QIcon state = node->icon(0);
    const int index = node->data(0, nrStateIndex).toInt();
    if (index < 0 || state.isNull())
        return;
    // The state picture stands at the left of the node's icon.
    const QColor c = state.pixmap(32, 16).toImage().pixelColor(8, 8);
    // Red goes into the lowest byte and blue into the third. For red 60, green 180, blue 70 the
    // result is 70 * 65536 + 180 * 256 + 60 = 4633660, or 0x46B43C.
    Colour = std::int32_t(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// --- Settings ------------------------------------------------------------------------------------

void TfrQualControlManagement::ReadFormSettings(TRegistry &Registry)
{
    TFormMain::ReadFormSettings(Registry);
    // The first read that throws ends the block. Values read by then stay, the others keep what
    // they had, and the list and options below are rebuilt in either case.
    try {
        if (Registry.ValueExists(QStringLiteral("ExportInspectionResultsPath")))
            SaveTextFileDialog1.InitialDir = Registry.ReadString(QStringLiteral("ExportInspectionResultsPath"));
        if (Registry.ValueExists(QStringLiteral("SelctedPocketPC")))
            FSelectedDeviceIndex = Registry.ReadInteger(QStringLiteral("SelctedPocketPC"));
        // The three options were written together: without the first the others are not read.
        if (Registry.ValueExists(QStringLiteral("SameDates"))) {
            ActionSameDates->setChecked(Registry.ReadBool(QStringLiteral("SameDates")));
            if (Registry.ValueExists(QStringLiteral("Random")))
                ActionRandom->setChecked(Registry.ReadBool(QStringLiteral("Random")));
            if (Registry.ValueExists(QStringLiteral("NoInspect")))
                ActionNoInspections->setChecked(Registry.ReadBool(QStringLiteral("NoInspect")));
        }
    } catch (const ERegistryException &) {
    }
    // The device box may have been filled before the saved index was known, so it is filled again
    // to select the right entry.
    fillDeviceList();
    rebuildDateOptions();
}

void TfrQualControlManagement::WriteFormSettings(TRegistry &Registry)
{
    TFormMain::WriteFormSettings(Registry);
    // With an empty list the box has no index worth saving, so the remembered one is written back
    // and the user's choice survives a run without devices. With a filled list the box decides,
    // even when nothing is selected (-1).
    Registry.WriteInteger(QStringLiteral("SelctedPocketPC"), cbDevices->count() > 0 ? cbDevices->currentIndex() : FSelectedDeviceIndex);
    Registry.WriteBool(QStringLiteral("SameDates"), ActionSameDates->isChecked());
    Registry.WriteBool(QStringLiteral("Random"), ActionRandom->isChecked());
    Registry.WriteBool(QStringLiteral("NoInspect"), ActionNoInspections->isChecked());
    Registry.WriteString(QStringLiteral("ExportInspectionResultsPath"), SaveTextFileDialog1.InitialDir);
}

void TfrQualControlManagement::DateActionChanged() { rebuildDateOptions(); }

void TfrQualControlManagement::rebuildDateOptions()
{
    // "No inspections" wins over the other two, so the set never holds it together with one of
    // them, even if all three actions are checked. With none checked the set is empty.
    if (ActionNoInspections->isChecked()) {
        FDateOptions = {TDateOption::doNoInspections};
        return;
    }
    FDateOptions = {};
    if (ActionSameDates->isChecked())
        FDateOptions.Include(TDateOption::doSameDates);
    if (ActionRandom->isChecked())
        FDateOptions.Include(TDateOption::doRandomDates);
}

// --- Nodes ---------------------------------------------------------------------------------------

int TfrQualControlManagement::InspectionStateImageIndex(TInspection *Inspection)
{
    // The order of the tests is the ranking: the export and print marks hide the earlier print
    // mark, and any of these hides the plan mode. An inspection both exported and printed gives 9,
    // not 7 or 6.
    const bool exported = Inspection->GetBeenExportedToCSV(), printed = Inspection->GetBeenPrintedResult();
    if (exported && printed)
        return 9;
    if (exported)
        return 7;
    if (printed)
        return 6;
    if (Inspection->GetBeenPrintedBeforeInspection())
        return 5;
    TSamplingScheme *scheme = Inspection->SamplingScheme();
    // The plan mode is of interest only where the scheme uses switching. Without a scheme, with
    // switching off or in any other mode the result is -1, which stands for no state picture.
    if (scheme && !scheme->GetSwitchingNotUsed()) {
        switch (Inspection->GetActivePlanMode()) {
        case TPlanMode::pmReduced:
        case TPlanMode::pmNormal:
        case TPlanMode::pmTightened:
        case TPlanMode::pmCanceled:
            return int(Inspection->GetActivePlanMode()) - 1;
        default:
            break;
        }
    }
    return -1;
}

void TfrQualControlManagement::UpdateInspectionNode(TInspection *Inspection)
{
    // An inspection may have no node, for instance after its hide delay has run out. There is then
    // nothing to update, and no timer is started or cancelled.
    QTreeWidgetItem *node = FindInspectionNode(Inspection);
    if (!node)
        return;
    node->setText(0, Inspection->GetText());
    SetNodePictures(node, InspectionImageIndex(Inspection), InspectionStateImageIndex(Inspection));
    QString status = StateToStrExt(Inspection->GetSampleState());
    if (Inspection->GetBeenHidden())
        status += QStringLiteral(" ") + QStringLiteral("[Hidden]");
    node->setText(1, status);
    node->setText(2, activeState(Inspection->GetSampleState()) ? Inspection->GetSyncReferenceName() : QString());
    const bool inside = InspectionPassesFilter(Inspection);
    // The palette's disabled text colour greys an inspection outside the filter while its node
    // remains usable. Taking both colours from the palette lets them suit the active theme.
    const QColor colour = palette().color(inside ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    for (int column = 0; column < 3; ++column)
        node->setForeground(column, colour);
    // The delay is tied to the filter result: coming back inside cancels it, being outside starts
    // it if hiding is switched on. Periodic refreshes pass through here too, so StartTimer can be
    // called repeatedly for one inspection.
    try {
        if (inside)
            FHideTimers->CancelTimer(Inspection);
        else if (Filter.GetHideOutOfFilterScope())
            FHideTimers->StartTimer(Inspection, HideDelaySeconds);
    } catch (...) {
        // The node keeps its colour; the delay is only a convenience.
    }
}

bool TfrQualControlManagement::AddInspectionNode(TInspection *Inspection, QTreeWidgetItem *Parent)
{
    // The base decides whether the inspection passes and reports it. Texts, pictures and colours
    // are added only then, and the result is handed on unchanged.
    const bool passes = TFormMain::AddInspectionNode(Inspection, Parent);
    if (passes)
        UpdateInspectionNode(Inspection);
    return passes;
}

void TfrQualControlManagement::RefreshNode(TBaseObject *Object)
{
    TFormMain::RefreshNode(Object);
    if (auto *inspection = dynamic_cast<TInspection *>(Object))
        UpdateInspectionNode(inspection);
}

// Drops a pending delay together with the node, so that the timer's callback is not later called
// for an inspection that has left the tree.
void TfrQualControlManagement::NodeForgotten(const TBaseObject *Object)
{
    if (FHideTimers)
        if (auto *inspection = dynamic_cast<const TInspection *>(Object))
            FHideTimers->Forget(inspection);
}

void TfrQualControlManagement::FillTree(const TObjectPointers *Customers)
{
    // Painting is held back while the nodes are replaced, so the half-filled tree is not drawn.
    TreeView->setUpdatesEnabled(false);
    // Cleared before the base fills the tree, not after: the delays belong to the old nodes, and
    // clearing later would also wipe out those started during the fill.
    FHideTimers->ClearAll();
    TFormMain::FillTree(Customers);
    TreeView->setUpdatesEnabled(true);
    TreeView->viewport()->update();
}

void TfrQualControlManagement::TimerIntervalStateChangeTimer()
{
    if (TimersPaused())
        return;
    // Each object is looked up again before its refresh, because refreshing an earlier one may
    // have taken this one's node away. Walking the tree directly would leave the iterator on a
    // removed item.
    std::vector<TBaseObject *> objects;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        if (TBaseObject *object = NodeObject(*it))
            objects.push_back(object);
    // A refresh may hide nodes: the objects are collected first.
    for (TBaseObject *object : objects)
        if (FindNode(object))
            RefreshNode(object);
}

// --- Pages ---------------------------------------------------------------------------------------

void TfrQualControlManagement::ShowPageFrame(TFraBase *Page)
{
    TFormMain::ShowPageFrame(Page);
    TBaseObject *object = SelectedObject();
    // Both flags start out false, so a customer or an empty selection ends with the calendar and
    // details tabs hidden.
    bool calendar = false, details = false;
    if (auto *inspection = dynamic_cast<TInspection *>(object)) {
        // An inspected inspection gets its sample list and the details tab. One not yet inspected
        // has no results to show, and its plan mode is brought up to date instead.
        details = inspection->GetInspected();
        PageControl->setTabVisible(pgInspectionList, false);
        if (details)
            FraSampleList->SetInspection(inspection);
        else
            inspection->UpdatePlanModeForInspection();
    } else if (auto *scheme = dynamic_cast<TSamplingScheme *>(object)) {
        calendar = true;
        FraDate->ShowScheme(scheme);
        if (auto *page = dynamic_cast<TFraScheme *>(Page)) {
            // The customer is handed over before the population info is updated, so that the
            // update can work with the right one.
            page->SetCustomer(SelectedCustomer());
            page->UpdatePopulationInfo();
        }
    } else if (auto *plan = dynamic_cast<TSamplingPlan *>(object)) {
        calendar = true;
        FraDate->ShowPlan(plan);
    }
    // The tabs are shown last, when calendar and sample list already hold the selected object.
    PageControl->setTabVisible(pgCalender, calendar);
    PageControl->setTabVisible(pgResultDetails, details);
}

void TfrQualControlManagement::ShowToolBarTitles(bool Value)
{
    for (QToolBar *bar : {ToolBarMain, ToolBarInspection}) {
        bar->setToolButtonStyle(Value ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // The arranged bar has buttons of the picture's size; with titles they take their text's.
        for (QAction *action : bar->actions())
            if (QWidget *button = bar->widgetForAction(action)) {
                // Fixed sizes left by the arranged bar would keep the button small, so both limits
                // are lifted before adjustSize measures it again.
                button->setMinimumSize(0, 0);
                button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                button->adjustSize();
            }
        if (Value)
            FitToolBarWidth(bar);
        else
            ArrangeToolBar(bar, this);
    }
}

// --- Tree ----------------------------------------------------------------------------------------

void TfrQualControlManagement::acExpandCollapseAutomaticExecute()
{
    enum class TStep { Open, Close, OpenAll };
    // With a parent and its child both selected, opening the parent's branch would change what is
    // found for the child. Collecting the steps first makes the result independent of the
    // selection order.
    std::vector<std::pair<QTreeWidgetItem *, TStep>> steps;
    // Every node is judged before any changes.
    for (QTreeWidgetItem *node : TreeView->selectedItems())
        steps.emplace_back(node, !node->isExpanded() ? TStep::Open : fullyOpen(node) ? TStep::Close : TStep::OpenAll);
    // Branches only close when the shown page gives up its edits; opening goes on regardless.
    const bool mayClose = std::none_of(steps.begin(), steps.end(), [](const auto &Step) { return Step.second == TStep::Close; }) ||
                          TreeMayChange();
    // A closed node opens by one level, a partly open one opens throughout, a fully open one
    // closes throughout. A node whose children have closed branches of their own thus goes from
    // open by one level to all open and then closed. The page was asked only if at least one step
    // closes a branch.
    for (const auto &[node, step] : steps) {
        if (step == TStep::Close && !mayClose)
            continue;
        if (step == TStep::Open)
            node->setExpanded(true);
        else
            setBranchExpanded(node, step == TStep::OpenAll);
    }
}

bool TfrQualControlManagement::treeKey(QKeyEvent *Event)
{
    if (Event->key() != Qt::Key_Left && Event->key() != Qt::Key_Right)
        return false;
    // Arrow keys of the numeric pad carry the keypad modifier. Without removing it, Ctrl with such
    // an arrow would not equal exactly Ctrl and would do nothing.
    const Qt::KeyboardModifiers held = Event->modifiers() & ~Qt::KeypadModifier;
    // Plain arrows and Shift with an arrow are left to the tree's own handling.
    if (!(held & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Exactly Ctrl or exactly Alt opens or closes the branch; with more keys held nothing happens.
    if (held == Qt::ControlModifier || held == Qt::AltModifier)
        if (QTreeWidgetItem *node = TreeView->currentItem(); node && (Event->key() == Qt::Key_Right || TreeMayChange()))
            setBranchExpanded(node, Event->key() == Qt::Key_Right);
    // The key counts as used up even if the branch was not changed, so Ctrl+Shift+Right or a
    // refused close does not reach the tree's own handling.
    return true;
}

// A press on the tree that may move its selection or close a branch asks the shown page first;
// only a plain press inside the caption of the one selected node in focus changes nothing.
bool TfrQualControlManagement::treeMouse(QMouseEvent *Event)
{
    // True means that the press is swallowed. Without an edit in progress nothing can be lost, so
    // the press goes straight through.
    if (!PageIsEditing())
        return false;
    QTreeWidgetItem *node = TreeView->itemAt(Event->position().toPoint());
    const QModelIndex index = TreeView->indexAt(Event->position().toPoint());
    const bool onCaption = index.isValid() && TreeView->visualRect(index).contains(Event->position().toPoint());
    // Every condition must hold for the press to be harmless. The branch arrow lies outside the
    // caption's rectangle, Ctrl or Shift can alter the selection, and a double click on an
    // expanded node closes it.
    const bool unchanged = node && node == TreeView->currentItem() && onCaption && Event->modifiers() == Qt::NoModifier &&
                           TreeView->selectedItems() == QList<QTreeWidgetItem *>{node} &&
                           !(Event->type() == QEvent::MouseButtonDblClick && node->isExpanded());
    return !unchanged && !TreeMayChange();
}

bool TfrQualControlManagement::TreeMayChange()
{
    if (!PageIsEditing())
        return true;
    // ConfirmPage reports no result here; whether the page gave up its edits is read from its
    // state afterwards. If it is still editing, the caller must leave the tree as it is.
    ConfirmPage();
    return !PageIsEditing();
}

bool TfrQualControlManagement::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == TreeView && Event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(Event);
        // The page is asked before the key is handled at all. A refusal swallows the key, so the
        // selection stays on the object being edited.
        if (treeMovingKey(key) && !TreeMayChange())
            return true;
        if (treeKey(key))
            return true;
    }
    if (Watched == TreeView->viewport() &&
        (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) &&
        treeMouse(static_cast<QMouseEvent *>(Event)))
        return true;
    return TFormMain::eventFilter(Watched, Event);
}

// --- Edit actions --------------------------------------------------------------------------------

void TfrQualControlManagement::buildEditActions()
{
    // The base's own handling of the four is replaced by the domain door's.
    const std::pair<QAction *, void (TfrQualControlManagement::*)()> edits[] = {
        {EditCut, &TfrQualControlManagement::EditCutExecute},
        {EditCopy, &TfrQualControlManagement::EditCopyExecute},
        {EditPaste, &TfrQualControlManagement::EditPasteExecute},
        {EditDelete, &TfrQualControlManagement::EditDeleteExecute}};
    for (const auto &[action, execute] : edits) {
        // Removes every connection from this action's triggered signal to the window; otherwise
        // one click would run both handlers. It must come before the connect below, which it would
        // undo as well.
        disconnect(action, &QAction::triggered, this, nullptr);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, execute);
    }
    // The states follow the focus, the tree's selection and an edit's selected text. Queued: a
    // widget that loses the focus by being destroyed is still among the window's children meanwhile.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
        // An edit that gets the focus again is already connected, and the unique connection keeps
        // the update from running once more per visit. A null Now, when no widget has the focus,
        // fails all three casts.
        if (auto *line = qobject_cast<QLineEdit *>(Now))
            connect(line, &QLineEdit::selectionChanged, this, &TfrQualControlManagement::UpdateEditActions, Qt::UniqueConnection);
        else if (auto *text = qobject_cast<QTextEdit *>(Now))
            connect(text, &QTextEdit::selectionChanged, this, &TfrQualControlManagement::UpdateEditActions, Qt::UniqueConnection);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(Now))
            connect(plain, &QPlainTextEdit::selectionChanged, this, &TfrQualControlManagement::UpdateEditActions,
                    Qt::UniqueConnection);
        QMetaObject::invokeMethod(this, &TfrQualControlManagement::UpdateEditActions, Qt::QueuedConnection);
    });
    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, &TfrQualControlManagement::UpdateEditActions);
    connect(TreeView, &QTreeWidget::currentItemChanged, this, &TfrQualControlManagement::UpdateEditActions);
    connect(FraDate->DateGrid, &QTableWidget::currentCellChanged, this, &TfrQualControlManagement::UpdateEditActions);
    connect(PopupMenuTree, &QMenu::aboutToShow, this, &TfrQualControlManagement::UpdateEditActions);
    if (QMenu *edit = findChild<QMenu *>(QStringLiteral("Edit1")))
        connect(edit, &QMenu::aboutToShow, this, &TfrQualControlManagement::UpdateEditActions);
    // Gives the actions their first states, since none of the signals above needs to have fired
    // yet.
    UpdateEditActions();
}

void TfrQualControlManagement::UpdateEditActions()
{
    QWidget *control = QApplication::focusWidget();
    const bool treeFocused = control == TreeView;
    // With no focused widget Cut and Copy keep their last state; Paste and Delete are worked out
    // in any case.
    if (control) {
        const bool cut = !treeFocused && FWriteAccess && editWithSelection(control);
        EditCut->setEnabled(cut);
        EditCopy->setEnabled(cut);
    }
    EditPaste->setEnabled(!treeFocused && ProblemDomain->CanPaste(control));

    QTreeWidgetItem *focused = TreeView->currentItem();
    // Deleting from the tree needs write access, the focus on the tree and a current node that is
    // not a customer. The loop below adds that no selected object may block it.
    bool blocked = !FWriteAccess || !treeFocused || !focused || dynamic_cast<TCustomer *>(NodeObject(focused));
    for (QTreeWidgetItem *node : TreeView->selectedItems())
        blocked = blocked || blocksDeletion(NodeObject(node));
    // The calendar is a second way to enable Delete: it counts even when the tree's conditions
    // fail, and EditDeleteExecute makes the matching distinction by focus.
    EditDelete->setEnabled(!blocked || FraDate->CanRemoveInspection());
}

void TfrQualControlManagement::EditCutExecute() { ProblemDomain->CutToClipboard(QApplication::focusWidget()); }

void TfrQualControlManagement::EditCopyExecute() { ProblemDomain->CopyToClipboard(QApplication::focusWidget()); }

void TfrQualControlManagement::EditPasteExecute()
{
    // A failed paste ends in a message box. The exception must not leave this method, which runs
    // as a slot, because Qt does not support exceptions passing through its event loop.
    try {
        ProblemDomain->PasteFromClipboard(QApplication::focusWidget());
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

void TfrQualControlManagement::EditDeleteExecute()
{
    if (FraDate->DateGrid->hasFocus()) {
        // The calendar's Delete takes the selected day's inspections off, as the making actions do.
        RemoveInspectionsOnCalendarDay();
        UpdateEditActions();
        return;
    }
    TUser *user = TUserList::GetActiveUser();
    // The question is skipped only if an active user has settings that say so. Without a user or
    // without settings it is asked.
    const bool noQuestion = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
    ProblemDomain->DeleteSelected(noQuestion, QApplication::focusWidget());
    UpdateEditActions();
}

// Returns the selected inspections and leaves out other selected nodes. An empty selection gives
// an empty list.
std::vector<TInspection *> TfrQualControlManagement::GetSelectedInspections() const
{
    std::vector<std::pair<QTreeWidgetItem *, TInspection *>> taken;
    int lastRow = -1;
    // The tree is flattened from top to bottom so that a node's position in this list can serve as
    // its row, across all branches.
    std::vector<QTreeWidgetItem *> order;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        order.push_back(*it);
    const auto rowOf = [&order](QTreeWidgetItem *Node) {
        return int(std::find(order.begin(), order.end(), Node) - order.begin());
    };
    std::vector<TInspection *> inspections;
    for (QTreeWidgetItem *node : TreeView->selectedItems()) {
        auto *inspection = dynamic_cast<TInspection *>(NodeObject(node));
        if (!inspection)
            continue;
        const int row = rowOf(node);
        // Each row is compared with the one taken just before it. Selections made downwards (2, 3,
        // 5) or upwards (5, 3, 2) both give 2, 3, 5, while a mixed order such as 2, 5, 3 gives 3,
        // 2, 5. The starting value -1 makes the first one an append.
        if (row > lastRow)
            inspections.push_back(inspection);
        else
            inspections.insert(inspections.begin(), inspection);
        lastRow = row;
    }
    return inspections;
}

// --- Timers, balloons, painting and closing -----------------------------------------------------

void TfrQualControlManagement::PauseTimers()
{
    // Pauses nest: only the outermost one records which timers ran and stops them. An inner call
    // that recorded again would note them as stopped, and they would never be resumed.
    if (FPauseCount++ == 0) {
        m_syncroWasOn = TimerSyncro->isActive();
        m_stateWasOn = TimerIntervalStateChange->isActive();
        TimerSyncro->stop();
        TimerIntervalStateChange->stop();
    }
}

void TfrQualControlManagement::ResumeTimers()
{
    // A resume without a matching pause is ignored, so the count cannot fall below zero.
    if (FPauseCount == 0)
        return;
    // After two pauses the first resume leaves the timers stopped and the second brings them back.
    // Only those that ran before are started, each with its full interval.
    if (--FPauseCount > 0)
        return;
    if (m_syncroWasOn)
        TimerSyncro->start();
    if (m_stateWasOn)
        TimerIntervalStateChange->start();
}

void TfrQualControlManagement::ShowBalloon(QWidget *Button, const QString &Title, const QString &Text)
{
    // A caller may pass the result of widgetForAction, which is null if the bar has no widget for
    // the action; the balloon then points at the main panel.
    TMessages::ShowBalloon(Button ? Button : static_cast<QWidget *>(PanelMain), Title, Text, true);
}

void TfrQualControlManagement::acEditablePropertyDefinitionsExecute()
{
    TFormSelectHBTInspectionProps editor(this);
    editor.exec();
}

void TfrQualControlManagement::showEvent(QShowEvent *Event)
{
    // All of this is repeated at every show event, not only the first, so the steps must bear
    // being run again.
    TFormMain::showEvent(Event);
    ShowToolBarTitles(ActionShowTitle->isChecked());
    RelocateMissingInspectionFiles();
    UpdateInspectionActions();
    UpdateDeviceActions();
}

void TfrQualControlManagement::paintEvent(QPaintEvent *Event)
{
    TFormMain::paintEvent(Event);
    const bool first = FFirstPaint;
    if (FFirstPaint && Filter.GetFiltersActive()) {
        FFirstPaint = false;
        // The balloon is shown from painting rather than from the constructor, as the button it
        // points to has its place on the screen by then.
        ShowBalloon(ToolBarMain->widgetForAction(FilterActions->acFiltersActive), QStringLiteral("Filter is ON/Active"),
                    QStringLiteral("Please notice that the filter is turned on.\r\nSome information is possibly hidden, due to the active filter."));
        ExpandAllNodes();
    }
    // A server database is read more slowly: its returned files are looked at less often.
    if (CurrConnectionType == TConnectionType::ctSQLServer)
        TimerSyncro->setInterval(15000);
    if (first && !TimersPaused())
        TimerSyncro->start();
}

void TfrQualControlManagement::closeEvent(QCloseEvent *Event)
{
    FClosing = true;
    // A running synchronisation shows its tiles in this window and runs inside its handlers: the
    // close waits until it is over.
    if (FSyncingNecessary || (FDeviceManager && FDeviceManager->DeviceTilesInUse() > 0)) {
        Event->ignore();
        return;
    }
    // The reminder stops the close once: the flag is cleared first, so closing again goes on even
    // if the sync is still pending.
    if (FDeviceManager && FDeviceManager->AnySyncPending() && FRemindSyncOnClose) {
        FRemindSyncOnClose = false;
        Event->ignore();
        ShowBalloon(ToolBarInspection, QStringLiteral("Needs FTP Sync"),
                    QStringLiteral("Some inspections, with relation to a FTP-site, have been created or deleted.\r\n"
                                   "Please remember to syncronize with FTP-size to ensure updated data on the terminals."));
        return;
    }
    // The base may refuse the close as well, so Closed is emitted only after the event has come
    // back accepted.
    TFormMain::closeEvent(Event);
    if (Event->isAccepted())
        emit Closed();
}

} // namespace kv::quality
