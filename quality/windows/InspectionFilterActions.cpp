/*
 * Turns user clicks into changes of the window's inspection filter and shows the filter's values
 * as checks and captions on actions and popup menus. The filter holds the state: triggers call its
 * setters, and Update copies its values back onto the actions, so Qt's own toggling of a checked
 * action is never taken as the truth. Period and switch actions are built once and kept in two
 * maps that Update walks, while the status, send-to and inspector menus are refilled just before
 * each opening. Construction order matters, since the selectors need their menus and Update needs
 * the complete set of actions.
 */
#include "quality/windows/InspectionFilterActions.h"

#include "quality/windows/FrmINSTAMain.h"
#include "quality/windows/FrmSelectUserDefinedDateRangeDlg.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <memory>

namespace kv::quality {

namespace {

using TRange = TPeriodRangeGlobalType;

// One period action. Kind is both the value handed to SetFilterPeriod and the key in m_periods;
// Name becomes the object name. Kind 13 has no row because its caption changes with the stored
// range, so buildPeriodMenu creates it separately.
struct TPeriodRow {
    int Kind;
    const char *Name;
    const char *Caption;
};

// The period actions; kinds 0, 14, 15, 17, 18, 19, 21 and 23 have none.
const TPeriodRow kPeriods[] = {
    {1, "acFilterPeriodInfinite", "[Infinite]"},
    {2, "acFilterPeriodToday", "Today"},
    {3, "acFilterPeriodTomorrow", "Tomorrow"},
    {4, "acFilterPeriodThisWeek", "This Week"},
    {5, "acFilterPeriodNextWeek", "Next Week"},
    {6, "acFilterPeriodThisAndNextWeek", "This And Next Week"},
    {7, "acFilterPeriodThisMonth", "This Month"},
    {8, "acFilterPeriodNextMonth", "Next Month"},
    {9, "acFilterPeriodThisAndNextMonth", "This And Next Month"},
    {10, "acFilterPeriodThisYear", "This Year"},
    {11, "acFilterPeriodNextYear", "Next Year"},
    {12, "acFilterPeriodLastYear", "Last Year"},
    {16, "acFilterPeriod3Weeks", "3 Weeks"},
    {20, "acFilterPeriod3Months", "Next 3 Months"},
    {22, "acFilterPeriod6Months", "Next 6 Months"},
    {24, "acFilterPeriodFinishedToday", "Finished Today"},
    {25, "acFilterPeriodFinishedYesterday", "Finished Yesterday"},
    {26, "acFilterPeriodFinishedLastWeek", "Finished Last Week"},
    {27, "acFilterPeriodFinishedThisWeek", "Finished This Week"},
    {28, "acFilterPeriodFinishedLastAndThisWeek", "Finished Last And This Week"},
    {29, "acFilterPeriodFinishedThisMonth", "Finished This Month"},
    {30, "acFilterPeriodFinishedLastMonth", "Finished Last Month"},
    {31, "acFilterPeriodFinishedLast30Days", "Finished Last 30 Days"},
    {32, "acFilterPeriodFinishedLast3Months", "Finished Last 3 Months"},
    {33, "acFilterPeriodFinishedThisYear", "Finished This Year"},
    {34, "acFilterPeriodFinishedUserDefined", "Finished User Defined"},
    {35, "acFilterPeriodFinishedSinceLastExport", "Finished Since Last Export"},
    {36, "acFilterPeriodFinishedSinceLastPrintedResult", "Finished Since Last Printed Result"},
};

// The two submenus in the form's order; 0 stands for a separator.
const int kPlanned[] = {2, 3, 0, 4, 5, 6, 16, 0, 7, 8, 9, 20, 22, 0, 12, 10, 11};
// A nonzero entry here or in kPlanned must have a row in kPeriods, because the menus are filled
// through m_periods.at, which does not tolerate an absent kind.
const int kFinished[] = {24, 25, 0, 26, 27, 28, 0, 29, 30, 31, 32, 0, 33, 0, 36, 35};

// The owner deletes the action. Putting the action into a menu later does not change that, so
// menus can be cleared or destroyed without taking it along.
QAction *makeAction(QObject *Owner, const char *Name, const QString &Caption, bool Checkable)
{
    auto *action = new QAction(Caption, Owner);
    action->setObjectName(QLatin1String(Name));
    action->setCheckable(Checkable);
    return action;
}

// The title matters for a submenu, where it is the text of the entry in the parent menu; a menu
// opened by popup can go without.
QMenu *makeMenu(QWidget *Owner, const char *Name, const QString &Title = {})
{
    auto *menu = new QMenu(Title, Owner);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

} // namespace

// Being a QObject child of the window, this object and the actions it owns are deleted with the
// window. The popup menus belong to the window itself.
TInspectionFilterActions::TInspectionFilterActions(TFormMain &Window) : QObject(&Window), m_window(Window)
{
    setObjectName(QStringLiteral("FilterActions"));
    TInspectionFilter &f = m_window.Filter;

    acFiltersActive = makeAction(this, "acFiltersActive", QStringLiteral("Filters Active [On/Off]"), true);
    // Flips the filter's own value instead of using the checked state that triggered delivers. f
    // names the window's Filter, so the captured reference stays valid after the constructor
    // returns.
    connect(acFiltersActive, &QAction::triggered, this, [&f] { f.SetFiltersActive(!f.GetFiltersActive()); });

    // The selectors check themselves while their menu is up; Update sets the true state after.
    PopupMenuFilterStatus = makeMenu(&Window, "PopupMenuFilterStatus");
    PopupMenuFilterSendTo = makeMenu(&Window, "PopupMenuFilterSendTo");
    PopupMenuFilterInspector = makeMenu(&Window, "PopupMenuFilterInspector");
    PopupMenuFilterSpecials = makeMenu(&Window, "PopupMenuFilterSpecials");
    // Makes an action that opens a popup menu. Build, if given, refills the menu first; nullptr
    // means its entries are fixed. The specials selector is the one case that yields a
    // non-checkable action: it has no Build and its menu is PopupMenuFilterSpecials, so that
    // pointer must be set before the first call.
    const auto selector = [this](const char *Name, const QString &Caption, QMenu *Menu, void (TInspectionFilterActions::*Build)()) {
        QAction *action = makeAction(this, Name, Caption, Build != nullptr || Menu != PopupMenuFilterSpecials);
        connect(action, &QAction::triggered, this, [this, action, Menu, Build] {
            // Qt has already toggled a checkable action when triggered arrives, so a selector
            // whose filter was set would now appear unchecked; this forces the check on while the
            // menu is open.
            if (action->isCheckable())
                action->setChecked(true);
            if (Build)
                (this->*Build)();
            // popup returns at once, without waiting for a choice. That is why the true state is
            // restored from aboutToHide and not on the next line.
            Menu->popup(QCursor::pos());
        });
        connect(Menu, &QMenu::aboutToHide, this, &TInspectionFilterActions::Update);
        return action;
    };
    // Has to come before the period selector is made: it creates PopupMenuFilterPeriod, and the
    // selector takes the pointer by value and connects to that menu at once.
    buildPeriodMenu();
    acFilterPeriodSelect = selector("acFilterPeriodSelect", QStringLiteral("Filter, Period Selection"), PopupMenuFilterPeriod, nullptr);
    acFilterStatus = selector("acFilterStatus", QStringLiteral("Filter, Status"), PopupMenuFilterStatus,
                              &TInspectionFilterActions::BuildStatusMenu);
    acFilterSendTo = selector("acFilterSendTo", QStringLiteral("Filter, Send To"), PopupMenuFilterSendTo,
                              &TInspectionFilterActions::BuildSendToMenu);
    acFilterInspector = selector("acFilterInspector", QStringLiteral("Filter, Inspector"), PopupMenuFilterInspector,
                                 &TInspectionFilterActions::BuildInspectorMenu);
    acFilterSpecials = selector("acFilterSpecials", QStringLiteral("Filter, Special Conditions"), PopupMenuFilterSpecials, nullptr);

    acFilterShowStartedInspections = toggle(
        "acFilterShowStartedInspections", QStringLiteral("Always Show Ongoing Inspections (Unaffected By Period Filter)"),
        [](const TFormMain &W) { return W.Filter.GetIncludeAlwaysStarted(); },
        [](TFormMain &W, bool V) { W.Filter.SetIncludeAlwaysStarted(V); });
    acFilterShowAwaitingResultInspections = toggle(
        "acFilterShowAwaitingResultInspections",
        QStringLiteral("Always Show \"Awaiting Results\" Inspections (Unaffected By Period Filter)"),
        [](const TFormMain &W) { return W.Filter.GetIncludeAlwaysAwaitingResults(); },
        [](TFormMain &W, bool V) { W.Filter.SetIncludeAlwaysAwaitingResults(V); });
    acFilterAlwaysShowNotStartedInspections = toggle(
        "acFilterAlwaysShowNotStartedInspections",
        QStringLiteral("Always Show \"Not Started\" Inspections (Unaffected By Period Filter)"),
        [](const TFormMain &W) { return W.Filter.GetIncludeAlwaysNotStarted(); },
        [](TFormMain &W, bool V) { W.Filter.SetIncludeAlwaysNotStarted(V); });
    acFilterSpecialsHidePrintedFinishedInspections = toggle(
        "acFilterSpecialsHidePrintedFinishedInspections", QStringLiteral("Hide Inspections, Finished and Printed Results"),
        [](const TFormMain &W) { return W.Filter.GetHideFinishedAndPrinted(); },
        [](TFormMain &W, bool V) { W.Filter.SetHideFinishedAndPrinted(V); });
    acFilterSpecialsHideInspectionsAllreadyExportedToCSV = toggle(
        "acFilterSpecialsHideInspectionsAllreadyExportedToCSV", QStringLiteral("Hide Inspections, Allready Exported To CSV"),
        [](const TFormMain &W) { return W.Filter.GetHideExportedToCSV(); },
        [](TFormMain &W, bool V) { W.Filter.SetHideExportedToCSV(V); });
    acShowingManualHiddenInspections = toggle(
        "acShowingManualHiddenInspections", QStringLiteral("Show \"Manual Hidden Inspections\""),
        [](const TFormMain &W) { return W.Filter.GetShowHiddenDone(); },
        [](TFormMain &W, bool V) { W.Filter.SetShowHiddenDone(V); });
    PopupMenuFilterSpecials->addActions({acFilterShowStartedInspections, acFilterShowAwaitingResultInspections,
                                         acFilterAlwaysShowNotStartedInspections});
    PopupMenuFilterSpecials->addSeparator();
    PopupMenuFilterSpecials->addActions(
        {acFilterSpecialsHidePrintedFinishedInspections, acFilterSpecialsHideInspectionsAllreadyExportedToCSV});

    acShowInfoBoxAfterSync = toggle(
        "acShowInfoBoxAfterSync", QStringLiteral("Show Info Box After Synchronization"),
        [](const TFormMain &W) { return W.Filter.GetShowInfoBoxAfterSync(); },
        [](TFormMain &W, bool V) { W.Filter.SetShowInfoBoxAfterSync(V); });
    acShowInfoBoxAfterExport = toggle(
        "acShowInfoBoxAfterExport", QStringLiteral("Show Info Box After Exported  Result"),
        [](const TFormMain &W) { return W.Filter.GetShowInfoBoxAfterExport(); },
        [](TFormMain &W, bool V) { W.Filter.SetShowInfoBoxAfterExport(V); });
    acHideInspectionsOutOfFilterScope = toggle(
        "acHideInspectionsOutOfFilterScope", QStringLiteral("Hide Inspections (After 15 Seconds), If Outside Filter Scope"),
        [](const TFormMain &W) { return W.Filter.GetHideOutOfFilterScope(); },
        [](TFormMain &W, bool V) { W.Filter.SetHideOutOfFilterScope(V); });
    acNoAutoSyncWhileSendingInspections = toggle(
        "acNoAutoSyncWhileSendingInspections", QStringLiteral("No Auto Syncronization While Sending Inspections"),
        [](const TFormMain &W) { return W.Filter.GetNoAutoSyncWhileSending(); },
        [](TFormMain &W, bool V) { W.Filter.SetNoAutoSyncWhileSending(V); });
    acAutoAcceptOverwritingOfCustomerInfoFiles = toggle(
        "acAutoAcceptOverwritingOfCustomerInfoFiles", QStringLiteral("Auto Accept Overwriting Of Customer Info-Files"),
        [](const TFormMain &W) { return W.Filter.GetAutoAcceptOverwriting(); },
        [](TFormMain &W, bool V) { W.Filter.SetAutoAcceptOverwriting(V); });
    // The action stays in m_toggles and follows its setting like the others; it is merely not
    // displayed wherever it is added.
    acAutoAcceptOverwritingOfCustomerInfoFiles->setVisible(false);
    for (QAction *setting : {acShowInfoBoxAfterSync, acShowInfoBoxAfterExport, acHideInspectionsOutOfFilterScope,
                             acNoAutoSyncWhileSendingInspections, acAutoAcceptOverwritingOfCustomerInfoFiles})
        setting->setProperty("category", QStringLiteral("Functions"));
    // Only possible at the end, as Update dereferences the selectors and the period actions
    // without a null check.
    Update();
}

// Makes a checkable action tied to one switch of the filter. Get and Set are plain function
// pointers, so the lambdas passed in cannot capture anything and receive the window as an
// argument. Get is also stored in m_toggles, which lets Update renew the check without knowing the
// switch.
QAction *TInspectionFilterActions::toggle(const char *Name, const QString &Caption, bool (*Get)(const TFormMain &),
                                          void (*Set)(TFormMain &, bool))
{
    QAction *action = makeAction(this, Name, Caption, true);
    m_toggles[action] = Get;
    connect(action, &QAction::triggered, this, [this, Get, Set] {
        // The new value is derived from the filter, not from the action: a stored false becomes
        // true even if the check on screen was out of step, and Update then aligns the two.
        Set(m_window, !Get(m_window));
        Update();
    });
    return action;
}

// Creates the period actions first and the menus after, since the menus are filled from m_periods.
// A kind that has an action but is in neither list must be added to a menu explicitly, as kind 1
// is at the top and kind 13 near the bottom.
void TInspectionFilterActions::buildPeriodMenu()
{
    for (const TPeriodRow &row : kPeriods) {
        QAction *action = makeAction(this, row.Name, QLatin1String(row.Caption), true);
        connect(action, &QAction::triggered, this, [this, kind = row.Kind] {
            m_window.Filter.SetFilterPeriod(kind);
            Update(); // a checked item clicked again stays checked
        });
        m_periods[row.Kind] = action;
    }
    // Not checkable, because it opens the dialog instead of standing for a period. The action
    // after it selects kind 13 with the range already stored, without asking.
    acFilterPeriodUserDefined = makeAction(this, "acFilterPeriodUserDefined", QStringLiteral("[Change User Defined]"), false);
    connect(acFilterPeriodUserDefined, &QAction::triggered, this, &TInspectionFilterActions::acFilterPeriodUserDefinedExecute);
    acFilterPeriodLastUserDefined = makeAction(this, "acFilterPeriodLastUserDefined", ResourceString("User Defined:"), true);
    connect(acFilterPeriodLastUserDefined, &QAction::triggered, this,
            [this] {
                m_window.Filter.SetFilterPeriod(FilterPeriodUserDefined);
                Update();
            });
    // Registered under 13 so that Update checks it like any other period and PeriodAction finds
    // it.
    m_periods[FilterPeriodUserDefined] = acFilterPeriodLastUserDefined;

    PopupMenuFilterPeriod = makeMenu(&m_window, "PopupMenuFilterPeriod");
    PopupMenuFilterPeriodPlanned = makeMenu(PopupMenuFilterPeriod, "PlannedInspectionDate1", QStringLiteral("Planned Inspection Date"));
    PopupMenuFilterPeriodFinished = makeMenu(PopupMenuFilterPeriod, "InspectionFinishedDate1", QStringLiteral("Inspection Finished Date"));
    // Generic in Kinds because the two arrays differ in length and are passed by reference to keep
    // their size for the loop.
    const auto fill = [this](QMenu *Menu, const auto &Kinds) {
        for (const int kind : Kinds) {
            if (kind == 0)
                Menu->addSeparator();
            else
                Menu->addAction(m_periods.at(kind));
        }
    };
    PopupMenuFilterPeriod->addAction(m_periods.at(1));
    PopupMenuFilterPeriod->addSeparator();
    fill(PopupMenuFilterPeriodPlanned, kPlanned);
    fill(PopupMenuFilterPeriodFinished, kFinished);
    // addMenu returns the submenu's own entry in the parent menu. Made checkable, it can show
    // which submenu holds the current period while that submenu is still closed.
    PopupMenuFilterPeriod->addMenu(PopupMenuFilterPeriodPlanned)->setCheckable(true);
    PopupMenuFilterPeriod->addMenu(PopupMenuFilterPeriodFinished)->setCheckable(true);
    PopupMenuFilterPeriod->addSeparator();
    PopupMenuFilterPeriod->addAction(acFilterPeriodLastUserDefined);
    PopupMenuFilterPeriod->addAction(acFilterPeriodUserDefined);
    connect(PopupMenuFilterPeriod, &QMenu::aboutToShow, this, &TInspectionFilterActions::PopupMenuFilterPeriodPopup);
}

// Update renews the period items but not the two submenu entries, so these are set here each time
// the menu is about to show. The tests mirror the lists: kind 16 checks the planned entry, kind 27
// the finished one, and kinds 1 and 13 neither. A kind added to kPlanned needs its place in the
// condition too.
void TInspectionFilterActions::PopupMenuFilterPeriodPopup()
{
    Update();
    const int kind = m_window.Filter.GetFilterPeriod();
    PopupMenuFilterPeriodPlanned->menuAction()->setChecked((kind >= 2 && kind <= 12) || kind == 16 || kind == 20 || kind == 22);
    PopupMenuFilterPeriodFinished->menuAction()->setChecked(kind >= 24 && kind <= 36);
}

// Gives nullptr for a kind without an action, such as 14, so callers have to test the result. Kind
// 13 gives the action for the stored user-defined range.
QAction *TInspectionFilterActions::PeriodAction(int Kind) const
{
    const auto it = m_periods.find(Kind);
    return it == m_periods.end() ? nullptr : it->second;
}

// Copies the filter's values onto the actions and never writes to the filter. setChecked does not
// emit triggered, so no handler runs from here and calling it repeatedly does no harm.
void TInspectionFilterActions::Update()
{
    const TInspectionFilter &f = m_window.Filter;
    acFiltersActive->setChecked(f.GetFiltersActive());
    acFiltersActive->setProperty("imageIndex", f.GetFiltersActive() ? 33 : 32);
    // Kinds 0 and 1 count as no period restriction, so the selector shows as set from kind 2 on.
    acFilterPeriodSelect->setChecked(f.GetFilterPeriod() > 1);
    acFilterStatus->setChecked(f.GetFilterState() != TInspectionStateFilter::isfNoFilter);
    acFilterSendTo->setChecked(!f.GetFilterSendTo().isEmpty());
    acFilterInspector->setChecked(!f.GetFilterInspector().isEmpty());
    // There is no action group; comparing each key with the current kind is what keeps at most one
    // period checked. A kind without an action leaves them all unchecked.
    for (const auto &[kind, action] : m_periods)
        action->setChecked(f.GetFilterPeriod() == kind);
    for (const auto &[action, get] : m_toggles)
        action->setChecked(get(m_window));
    acFilterPeriodLastUserDefined->setEnabled(true);
    acFilterPeriodLastUserDefined->setText(LastUserDefinedCaption());
}

// Builds one of three forms: the head with "[Nothing]" if no range was chosen, the two stored
// dates with the date type in brackets for a free range, or the name of a predefined period with
// the date type.
QString TInspectionFilterActions::LastUserDefinedCaption() const
{
    const TInspectionFilter &f = m_window.Filter;
    const QString head = ResourceString("User Defined:");
    const TRange range = f.GetFilterUserDefinedPeriod();
    const QString dateType = PeriodRangeUserDefinedDateTypeToStr(f.GetFilterDateType());
    if (range == TRange::prxNone)
        return head + QStringLiteral(" ") + ResourceString("[Nothing]");
    if (range == TRange::prxUserDefined)
        return head + QStringLiteral("  ") + DateToStr(f.GetFilterStartDate()) + QStringLiteral(" - ")
            + DateToStr(f.GetFilterEndDate()) + QStringLiteral(" (") + dateType + QStringLiteral(")");
    return head + QStringLiteral(" ") + PeriodRangeText(range) + QStringLiteral(" (") + dateType + QStringLiteral(")");
}

// Lets the user edit the stored range, then makes it the current period. The dialog starts from
// the filter's values, and cancelling leaves the filter untouched.
void TInspectionFilterActions::acFilterPeriodUserDefinedExecute()
{
    TInspectionFilter &f = m_window.Filter;
    const auto dialog = std::make_unique<TFormSelectUserDefinedDateRangeDlg>(&m_window);
    dialog->SetDates(f.GetFilterStartDate(), f.GetFilterEndDate());
    dialog->SetPredefinedPeriod(f.GetFilterUserDefinedPeriod());
    dialog->SetDateType(f.GetFilterDateType());
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The range is stored before the period kind, because changing the kind may refresh the tree
    // at once and that fill must already see the new dates.
    f.SetFilterStartDate(dialog->FromDate());
    f.SetFilterEndDate(dialog->ToDate());
    f.SetFilterDateType(dialog->DateType());
    f.SetFilterUserDefinedPeriod(dialog->PredefinedPeriod());
    f.SetFilterPeriod(FilterPeriodUserDefined);
    // Needed when the kind was already 13: SetFilterPeriod then finds no change, and the range
    // setters only store, so new dates alone would not refill the tree.
    m_window.RefreshTree(true);
}

void TInspectionFilterActions::BuildStatusMenu()
{
    TInspectionFilter &f = m_window.Filter;
    // clear also deletes the items, as addAction with a text makes the menu their owner; their old
    // connections go with them.
    PopupMenuFilterStatus->clear();
    const QString current = InspectionStateFilterToStr(f.GetFilterState());
    for (int i = 0; i < EnumCount<TInspectionStateFilter>; ++i) {
        const auto value = EnumValue<TInspectionStateFilter>(i);
        QAction *item = PopupMenuFilterStatus->addAction(InspectionStateFilterToStr(value));
        item->setData(i);
        item->setCheckable(true);
        // Matches by displayed text, so the check relies on each state having a text of its own.
        item->setChecked(item->text() == current);
        connect(item, &QAction::triggered, this, [&f, value] { f.SetFilterState(value); });
    }
}

// Fills a menu with one item per name below a fixed "[Unassigned]" entry. Names is taken by value
// so that sorting leaves the caller's list alone. The order ignores case but the check does not:
// with Current "ab", an item "AB" stays unchecked. If Current is no longer among the names,
// nothing is checked.
void TInspectionFilterActions::buildNameMenu(QMenu *Menu, QStringList Names, const QString &Current,
                                             void (*Set)(TFormMain &, const QString &))
{
    Names.sort(Qt::CaseInsensitive);
    Menu->clear();
    QAction *none = Menu->addAction(ResourceString("[Unassigned]"));
    none->setCheckable(true);
    none->setChecked(Current.isEmpty());
    // Choosing this entry stores an empty string, which Update reads as no filter of this sort.
    connect(none, &QAction::triggered, this, [this, Set] { Set(m_window, QString()); });
    for (const QString &name : Names) {
        QAction *item = Menu->addAction(name);
        item->setCheckable(true);
        item->setChecked(name == Current);
        // name is captured by copy, since the local list is gone by the time an item is clicked.
        connect(item, &QAction::triggered, this, [this, Set, name] { Set(m_window, name); });
    }
}

void TInspectionFilterActions::BuildSendToMenu()
{
    buildNameMenu(PopupMenuFilterSendTo, m_window.SendToUnits(), m_window.Filter.GetFilterSendTo(),
                  [](TFormMain &W, const QString &V) { W.Filter.SetFilterSendTo(V); });
}

void TInspectionFilterActions::BuildInspectorMenu()
{
    // Gathers the names afresh at each opening; Inspectors only returns the list held by the
    // filter, so reading it first would show an earlier state of the plans.
    m_window.Filter.CollectInspectors();
    buildNameMenu(PopupMenuFilterInspector, m_window.Filter.Inspectors(), m_window.Filter.GetFilterInspector(),
                  [](TFormMain &W, const QString &V) { W.Filter.SetFilterInspector(V); });
}

} // namespace kv::quality
