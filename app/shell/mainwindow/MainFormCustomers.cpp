// The Customer and Plan menus of the main window: the customer's options with the tip that follows
// them, recalculation and end calculation, the active plan type, the planning pages, the
// departments page and quality control, with the update handler that enables them.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/MessageDialog.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/DepartmentTree.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "persistence/collector/ICollector.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QActionGroup>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// Puts the customer commands into the menus, keeps their enabled states in step with the tree, and
// runs them. Selection changes queue one UpdateCustomerActions for when control is back in the
// event loop, while an opening menu calls it directly. Recalculation and end calculation share
// runRecalcWindow, where each window can ask for the other on closing. Clicks on state images are
// caught by an application-wide event filter and end in the same actions, so they obey the same
// enabled states. The plan type commands number the types from 0 to PlanTypeCount - 1 and convert
// to TPlanType when they reach the customer.
constexpr int PlanTypeCount = 5;

// Builds the object name by which the plan type actions are created and later looked up: 3 gives
// "acPlanType3". Creation, update and execution all go through it, so the names cannot drift
// apart.
QString planTypeAction(int Number) { return QStringLiteral("acPlanType") + QString::number(Number); }

// Clicks on the state images of the property pages' header, which come with the pages later:
// found by name among the window's widgets as they are pressed.
class TStateImageClicks : public QObject {
public:
    // The window becomes the QObject parent and so deletes the filter with itself; Qt then drops
    // it from the application's filter list.
    TStateImageClicks(QWidget *Window, std::function<void(const QString &)> OnClick)
        : QObject(Window), m_window(Window), m_onClick(std::move(OnClick))
    {
        // Installed on the application, the filter sees events of every widget, including pages
        // created after it. This is why eventFilter has to narrow them down itself.
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The event type is tested first, since this runs for each event in the application.
        // isWidgetType must stand before isAncestorOf, because it is what makes the static_cast
        // valid. The ancestor test keeps out widgets of other windows with similar names.
        if ((Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) && Watched->isWidgetType()
            && Watched->objectName().startsWith(QLatin1String("im")) && m_window->isAncestorOf(static_cast<QWidget *>(Watched))) {
            m_onClick(Watched->objectName());
            // A double click is consumed after the callback, while a single press goes on to the
            // widget as usual.
            return Event->type() == QEvent::MouseButtonDblClick;
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void(const QString &)> m_onClick;
};
} // namespace

void TMainForm::buildCustomerCommands()
{
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    QMenu *customer = menus::SubMenu(menuBar(), "miCustomer");
    // Everything below hangs on this menu. Without it the method ends here, before the state image
    // clicks, the department tree and the selection connections are set up.
    if (!customer)
        return;
    customer->addSeparator();
    on(menus::AddItem(customer, QStringLiteral("acCustomerOptions"), ResourceString("&Options ..."), QKeySequence(Qt::Key_F10)),
       [this] { acCustomerOptionsExecute(); });
    on(menus::AddItem(customer, QStringLiteral("acRecalculate"), ResourceString("&Recalculate ..."), QKeySequence(Qt::CTRL | Qt::Key_G)),
       [this] { acRecalculateExecute(); });
    on(menus::AddItem(customer, QStringLiteral("acEndcalculation"), ResourceString("&Endcalculation ..."),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)),
       [this] { acEndcalculationExecute(); });
    on(menus::AddItem(customer, QStringLiteral("acRecalcCurLevel"), ResourceString("Recalculate Actual &Level ...")), [this] {
        TLevel *level = GetCurrentLevel();
        if (!level)
            return;
        {
            // The inner block ends the busy cursor as soon as the level is calculated, before the
            // views are refreshed.
            TBusyCursor busy;
            RecalculateLevel(*level);
        }
        RefreshTimeCostViews();
    });
    QMenu *planTypes = customer->addMenu(ResourceString("&Active Plantype"));
    planTypes->menuAction()->setObjectName(QStringLiteral("miActivePlanTypeHead"));
    auto *group = new QActionGroup(planTypes);
    for (int n = 0; n < PlanTypeCount; ++n) {
        // The number serves as mnemonic, caption and key: n = 2 gives "&2: Plantype 2" with Alt+2.
        // The caption is a placeholder until UpdateCustomerActions sets the customer's own name.
        QAction *a = menus::AddItem(planTypes, planTypeAction(n), ResourceString("&%1: Plantype %1").arg(n),
                                    QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + n)));
        a->setCheckable(true);
        group->addAction(a);
        on(a, [this, n] { acPlanTypeExecute(n); });
    }
    // Checked by the customer's active plan type when the menu opens, nothing else.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    connect(planTypes, &QMenu::aboutToShow, this, [this] {
        TCustomer *current = GetCurrentCustomer();
        // The customer's enum value lies 2 above the menu number, so a value of 4 ticks
        // acPlanType2. Without a customer no entry is ticked. The lookups need no null test, as
        // the loop above created the actions.
        for (int n = 0; n < PlanTypeCount; ++n)
            MenuAction(planTypeAction(n))->setChecked(current && int(current->GetActivePlanType()) - 2 == n);
    });
    customer->addSeparator();
    on(menus::AddItem(customer, QStringLiteral("acWorkingPlans"), ResourceString("Work&plans"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)),
       [this] {
           // The inner page is chosen first, so that tsPlans comes to the front already showing
           // the work plans. The explicit dataPageChanged covers the case where tsPlans was in
           // front before: setCurrentWidget then emits no change signal.
           m_pagePlans->setCurrentWidget(Page(QStringLiteral("TabSheet_WorkPlans")));
           m_pageData->setCurrentWidget(Page(QStringLiteral("tsPlans")));
           dataPageChanged(m_pageData->currentIndex());
       });
    on(menus::AddItem(customer, QStringLiteral("acPersonnel"), ResourceString("&Personel")), [this] {
        m_pagePlans->setCurrentWidget(Page(QStringLiteral("TabSheet_Personnel")));
        m_pageData->setCurrentWidget(Page(QStringLiteral("tsPlans")));
    });
    on(menus::AddItem(customer, QStringLiteral("acDepartments"), ResourceString("&Departments"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)),
       [this] { acDepartmentsExecute(); });
    // The rights' menu item and the action are one command: the item stays as the rights' switch
    // but leaves the menu, so the menu shows "&Departments" once (hiding it would disable it).
    if (QAction *older = MenuAction(QStringLiteral("miDepartments"))) {
        customer->removeAction(older);
        on(older, [this] { acDepartmentsExecute(); });
    }
    if (QAction *button = MenuAction(QStringLiteral("toolbtnOptionsCustomer")))
        on(button, [this] { acCustomerOptionsExecute(); });
    if (QMenu *quality = menus::SubMenu(menuBar(), "miQualityControl"))
        on(menus::AddItem(quality, QStringLiteral("acQualityControlManagement"), ResourceString("&Quality Control"),
                          QKeySequence(Qt::Key_F11)),
           [this] { acQualityControlManagementExecute(); });

    new TStateImageClicks(this, [this](const QString &Image) {
        // The two calculation images share one handler, and its flag tells which action to
        // trigger: imRecalc passes false, imEndCalcFactor true. Names that match no branch do
        // nothing, although the filter reports each widget whose name starts with "im".
        if (Image == QLatin1String("imRecalc") || Image == QLatin1String("imEndCalcFactor"))
            StateImageClick(Image == QLatin1String("imEndCalcFactor"));
        else if (Image == QLatin1String("imWorkState") || Image == QLatin1String("imInActive") || Image == QLatin1String("imLocked"))
            PopupStateMenu(Image);
        else if (Image == QLatin1String("imLevelInstructions"))
            acLevelInstructionsExecute();
    });
    buildDepartmentTree();
    for (QMenu *menu : {customer, planTypes})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCustomerActions(); });
    // After a selection change once the tree has settled: a change inside a delete may still
    // point at levels being freed.
    const auto queueUpdate = [this] {
        // One click in the tree can raise both selectionChanged and currentChanged. The flag folds
        // them into a single update.
        if (m_customerActionsQueued)
            return;
        m_customerActionsQueued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the update, so that a selection change raised during it can queue
            // another one.
            m_customerActionsQueued = false;
            UpdateCustomerActions();
        });
    };
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, queueUpdate);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, queueUpdate);
}

void TMainForm::buildDepartmentTree()
{
    QWidget *page = Page(QStringLiteral("tsDepartments"));
    auto *tree = new QTreeWidget(page);
    tree->setObjectName(QStringLiteral("tviewDepartments"));
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The page must already have a layout, which is used here without a test.
    page->layout()->addWidget(tree);
    m_departmentTree = new TDepartmentTree(*tree);
    // A department dragged onto rooms of the level tree is assigned to them.
    RegisterDropSource(tree, TDropKind::Department, [tree]() -> TBaseObject * { return TDepartmentTree::DepartmentOf(tree->currentItem()); });
    // Observers register with the collector; a window made without one has none.
    if (!m_pd->GetCollector())
        return;
    shell::TObserver *observer = addObserver(QStringLiteral("obDepartmentsA"), QStringLiteral("TDepartment"),
                                             [this](TObject *Obj, TUpdateType Kind) { m_departmentTree->Notify(Obj, Kind); });
    observer->SetAssociateControl(tree);
    observer->OnGetSelected = [this, tree](QObject *, std::vector<TObject *> &List) {
        // The observer reports selected departments only while the data page with index 3 is in
        // front; otherwise its list stays empty. Reordering the data pages changes which page this
        // means.
        if (m_pageData->currentIndex() != 3)
            return;
        for (QTreeWidgetItem *node : tree->selectedItems())
            if (TDepartment *department = TDepartmentTree::DepartmentOf(node))
                List.push_back(department);
    };
    observer->OnGetOwner = [this, tree]() -> TObject * {
        // The current department is the owner if there is one, else the current customer, which
        // may be null.
        if (TDepartment *department = TDepartmentTree::DepartmentOf(tree->currentItem()))
            return department;
        return GetCurrentCustomer();
    };
}

TDepartmentTree &TMainForm::DepartmentTree() const { return *m_departmentTree; }

void TMainForm::SetDepartmentGrouping(int Grouping)
{
    // The number is kept for acDepartmentsExecute, which presses the matching button when the page
    // is opened again, and is passed on so that the reports use the same grouping.
    m_departmentGrouping = Grouping;
    m_doors.Reports->SetActiveDepartmentType(Grouping);
}

void TMainForm::UpdateCustomerActions()
{
    if (m_shuttingDown)
        return;
    // Names without an action are skipped, so commands built elsewhere may be absent when this
    // runs.
    const auto set = [this](const QString &Name, bool On) {
        if (QAction *a = MenuAction(Name))
            a->setEnabled(On);
    };
    // Two different conditions are used below: focused looks at the current level, anyCustomer at
    // the marked ones. Recalculation accepts either, the options need the focus, and quality
    // control needs a marked customer.
    const bool focused = CustomerLevelFocused();
    TCustomer *current = GetCurrentCustomer();
    const bool anyCustomer = AnyCustomerMarked();
    const bool editable = focused && UserCanWrite();
    for (const char *name : {"acRecalculate", "acRecalcCurLevel"})
        set(QString::fromLatin1(name), focused || anyCustomer);
    // The older menu item was taken out of the menu but still carries the department right in its
    // enabled state. If it does not exist, the right counts as given.
    const QAction *departmentsRight = MenuAction(QStringLiteral("miDepartments"));
    set(QStringLiteral("acDepartments"), (focused || anyCustomer) && (!departmentsRight || departmentsRight->isEnabled()));
    set(QStringLiteral("acEndcalculation"), current && !SeveralCustomersMarked());
    // The planning pages need the read right for work planning in addition to a focused customer
    // level.
    const bool planning = focused && TUserRights::MayRead(TRightArea::raWorkPlanning);
    for (const char *name : {"acWorkingPlans", "acPersonnel"})
        set(QString::fromLatin1(name), planning);
    set(QStringLiteral("acCustomerOptions"), focused);
    set(QStringLiteral("acCopyPlanTypes"), focused);
    set(QStringLiteral("acQualityControlManagement"), anyCustomer);
    for (int n = 0; n < PlanTypeCount; ++n)
        if (QAction *a = MenuAction(planTypeAction(n))) {
            // With an amount of 3 the types 0, 1 and 2 are enabled, and 3 and 4 are not. Without a
            // customer all are disabled.
            a->setEnabled(current && current->GetPlanTypeAmountUsed() > n);
            a->setText(GetPlanTypeName(n));
        }
    // The work-state and maintenance commands of the marked levels.
    for (QAction *a : findChildren<QAction *>())
        if (a->objectName().startsWith(QLatin1String("acWorkstate")) && a->objectName() != QLatin1String("acWorkstateOverroolInfo"))
            a->setEnabled(editable);
    // These change the levels themselves, so they need the write right on top of the focus.
    for (const char *name : {"acInactiveLevel", "acLockStateLevel"})
        set(QString::fromLatin1(name), editable);
    set(QStringLiteral("acResetIconState"), focused);
    for (const char *name : {"acAddNoteTextPart", "acAddFreeTextPart", "acDeleteNoteTextPart", "acDeleteFreeTextPart"})
        set(QString::fromLatin1(name), UserCanWrite());
    set(QStringLiteral("acCopyLevelIDtoNumber"), m_editState == 0);
    for (const char *name : {"acChangeConnectionInfo", "acRecallBasisModelInfo", "acRecallServiceProfileInfo", "acRecallFloorTypeInfo"})
        set(QString::fromLatin1(name), focused);
}

QString TMainForm::GetPlanTypeName(int Number)
{
    TCustomer *customer = GetCurrentCustomer();
    // Number counts from ptPlanType0, so 0 is that type itself. With no customer or an empty name
    // the result is the generic text, for example "Plantype 2".
    const QString name = customer ? customer->GetPlanTypeName(TPlanType(int(TPlanType::ptPlanType0) + Number)) : QString();
    return name.isEmpty() ? ResourceString("Plantype %1").arg(Number) : name;
}

// ---- customer options ---------------------------------------------------------------------------

bool TMainForm::askTip(const QString &Text, bool (TUserSettings::*Get)() const, void (TUserSettings::*Set)(bool))
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    // Without a user, without settings, or once the tip is switched off, the answer is no and no
    // dialog appears. Callers therefore cannot tell a "No" from a question that was not asked.
    if (!settings || !(settings->*Get)())
        return false;
    TfmMessage dialog(this, Text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true);
    const int answer = RunModal(dialog);
    (settings->*Set)(!dialog.DontShowAgain());
    // The choice about showing the tip again is stored whatever the answer was, the settings first
    // and then the user.
    settings->Update();
    user->Update();
    return answer == int(TModalResult::mrYes);
}

bool TMainForm::AskRecalcAfterOptionChange()
{
    return askTip(ResourceString("You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.\r\n\r\nDo you want to recalculate now?"),
                  &TUserSettings::GetTipCustomerOptionFactors, &TUserSettings::SetTipCustomerOptionFactors);
}

void TMainForm::acCustomerOptionsExecute()
{
    TCustomer *customer = GetCurrentCustomer();
    if (!customer) {
        MessageDlgCaption(ResourceString("Missing Customer"),
                          ResourceString("The selected level have no customer connection.\r\nPossibly because the data is importet from an old importfile\r\n(from an earlier version of Kalvora).\r\n\r\nPlease create a customer, and drag the building(s) onto it.\r\nThen it will be possible to change the customer settings."),
                          TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return;
    }
    // Read before the dialog opens, because the question afterwards depends on the change. A flag
    // going from false to true brings up the question; one that was already true and stays true
    // does not.
    const bool neededRecalc = customer->GetNeedsRecalc();
    // What follows the dialog runs also when it failed, before the error goes on.
    const auto afterwards = [this, neededRecalc](bool AskRecalc) {
        m_doors.PropertyPages->RefreshContactCaptions();
        m_doors.RecalcViews->EnableTrimRoundChecks();
        // The customer is fetched again after the dialog instead of being captured, and may be
        // null by then. The refreshes above do not need one; what follows does.
        TCustomer *current = GetCurrentCustomer();
        if (!current)
            return;
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->SetPeriodDefinition(current->GetPeriodProfile(), current->GetCalendarData(), current->GetRoundsPerYearPeriodic1(),
                                         current->GetRoundsPerYearPeriodic2(), current->GetRoundsPerYearSpring(), 2);
        if (AskRecalc && current->GetNeedsRecalc() != neededRecalc && AskRecalcAfterOptionChange()) {
            // Brings the action states up to date first, as the next line lets acRecalculate's
            // enabled state decide whether the recalculation may start.
            UpdateCustomerActions();
            if (QAction *recalc = MenuAction(QStringLiteral("acRecalculate")); recalc && recalc->isEnabled())
                acRecalculateExecute();
        }
    };
    bool confirmed = false;
    try {
        confirmed = m_doors.Settings->EditCustomerOptions(this, *customer);
    } catch (...) {
        // False suppresses the recalculation question, so no second dialog opens ahead of the
        // error. The bare throw passes on the original exception.
        afterwards(false);
        throw;
    }
    // The forced refresh is requested only after a confirmed dialog, and before the common steps,
    // which may start a recalculation at once.
    if (confirmed)
        if (TDMNewMain *dm = DMNewMain())
            dm->SetForceRefresh(true);
    afterwards(true);
}

// ---- recalculation and end calculation -----------------------------------------------------------

void TMainForm::runRecalcWindow(bool End)
{
    if (!m_tree->currentIndex().isValid())
        return;
    // If the work plans are in front, the property page replaces them before the window opens.
    // Other pages stay where they are.
    if (m_pageData->currentWidget() == Page(QStringLiteral("tsPlans"))
        && m_pagePlans->currentWidget() == Page(QStringLiteral("TabSheet_WorkPlans")))
        m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    // Lives outside the block so that it survives the guard. The guard has thus reset the flags
    // and refreshed the views before the other window opens, and that window starts from a clean
    // state. The call at the end flips End, so the two windows can alternate until one returns
    // false.
    bool followUp = false;
    {
        // Declared ahead of the guard and therefore destroyed after it, so the list still exists
        // during the refreshes. It is filled only for the recalculation; the end calculation works
        // on the current customer.
        TListOfCustomers customers;
        // The recalculation is a batch: the pages do not refresh while its window runs.
        m_recalcRunning = !End;
        m_batchRunning = !End;
        const auto finally = OnScopeExit([this] {
            RefreshAllNodeStates();
            // Both flags must fall before the property refresh below, since pages hold back while
            // a batch runs. Being in a guard, this also happens when the window throws.
            m_recalcRunning = false;
            m_batchRunning = false;
            // While the OK button is enabled the property pages are not reloaded.
            if (!m_btnOK->isEnabled())
                m_doors.PropertyPages->RefreshLevelProperties(true);
            RefreshTimeCostViews();
        });
        if (End) {
            followUp = m_doors.RecalcViews->EndCalculate(this, GetCurrentCustomer());
        } else {
            customers.FillFromTree(GetSelectedLevels());
            followUp = m_doors.RecalcViews->Recalculate(this, GetCurrentCustomer(), customers);
        }
    }
    // The window asked for the other one on closing.
    if (followUp)
        runRecalcWindow(!End);
}

void TMainForm::acRecalculateExecute() { RecalculateSelectedCustomers(); }

void TMainForm::RecalculateSelectedCustomers() { runRecalcWindow(false); }

void TMainForm::acEndcalculationExecute() { runRecalcWindow(true); }

void TMainForm::StateImageClick(bool End)
{
    // The queued update may not have run yet when the image is clicked, so the states are computed
    // now. A disabled action is then left alone, just as in the menu.
    UpdateCustomerActions();
    QAction *action = MenuAction(End ? QStringLiteral("acEndcalculation") : QStringLiteral("acRecalculate"));
    if (action && action->isEnabled())
        action->trigger();
}

// ---- plan types, departments, quality control ------------------------------------------------------

void TMainForm::acPlanTypeExecute(int Number)
{
    // Switching the plan type reloads the property pages, so it is refused while m_editState is
    // not 0.
    if (m_editState != 0) {
        TMessages::EditModeOperationRefused();
        return;
    }
    TCustomer *customer = GetCurrentCustomer();
    if (!customer || Number < 0 || Number >= PlanTypeCount)
        return;
    // The group enforces no exclusivity, so the old tick has to be removed by hand. Clicking a
    // checkable action also toggles it, and setting all of them explicitly overrides that.
    for (int n = 0; n < PlanTypeCount; ++n)
        MenuAction(planTypeAction(n))->setChecked(false);
    customer->SetActivePlanType(TPlanType(int(TPlanType::ptPlanType0) + Number));
    MenuAction(planTypeAction(Number))->setChecked(true);
    // The customer already has the new type here. The tree node, property pages, level list, time
    // and cost sums and drawing are refreshed after it so that they show the new type.
    RefreshCustomerNode(customer);
    m_doors.PropertyPages->RefreshLevelProperties(true);
    CallLevelList(IPropertyPages::TLevelListCall::ReloadList);
    m_doors.RecalcViews->RefreshOwnTimeCosts(GetSelectedLevels());
    RepaintDrawing(false);
}

void TMainForm::acDepartmentsExecute()
{
    m_pageData->setCurrentWidget(Page(QStringLiteral("tsDepartments")));
    // Groupings 1 to 10 map to the letters A to J: 3 gives 'A' + 3 - 1, so the button is
    // "sbDepListC". Any other value leaves the name empty and presses nothing.
    const QString button = m_departmentGrouping >= 1 && m_departmentGrouping <= 10
                               ? QStringLiteral("sbDepList") + QChar(QLatin1Char('A').unicode() + m_departmentGrouping - 1)
                               : QString();
    if (!button.isEmpty())
        if (auto *pressed = findChild<QAbstractButton *>(button))
            pressed->click();
}

void TMainForm::acQualityControlManagementExecute()
{
    // The status bar timer rests while the window is shown. The guard starts it again on every way
    // out, also when ShowCustomers throws.
    m_timerStatusbar->stop();
    const auto restart = OnScopeExit([this] { m_timerStatusbar->start(); });
    TListOfCustomers customers;
    customers.FillFromTree(GetSelectedLevels());
    // The vector holds plain pointers to the customers of the marked levels, converted to the base
    // type the window expects. If nothing is marked, the list built here depends on what
    // FillFromTree makes of an empty selection.
    std::vector<TObject *> list(customers.Customers().begin(), customers.Customers().end());
    Doors().QualityControl->ShowCustomers(list);
}

} // namespace kv
