// The main window's view commands and small page operations: the check marks of the View menu
// and its time-format and shown-step menus, the headers' captions after a time-format change, the
// plan-type pop-up, the print actions' enabling, the drawing's period menu, the tool-bar docking
// rule and the comment box's list of stored comments.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "domain/core/Proxies.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

namespace kv {

namespace {
using menus::AddItem;

// Menu items counted from 1 in menu order, separators left out.
QList<QAction *> menuItems(QMenu *Menu)
{
    // A null menu gives an empty list, so checkItem then has nothing to mark.
    QList<QAction *> items;
    if (Menu)
        for (QAction *a : Menu->actions())
            if (!a->isSeparator())
                items << a;
    return items;
}

// Marks the item at place Item and unmarks the other checkable ones. Places count from 1, so 0
// fits no item and clears the marks. Items that can't be checked still take up a place in the
// count.
void checkItem(QMenu *Menu, int Item)
{
    const QList<QAction *> items = menuItems(Menu);
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isCheckable())
            items[i]->setChecked(i + 1 == Item);
}

// The plan-type pop-up opens on a left click of these controls, wherever the pages put them.
class TPlanTypeClicks : public QObject {
public:
    // The form is also the QObject parent and so deletes the filter; no one else has to keep the
    // pointer.
    TPlanTypeClicks(TMainForm *Form) : QObject(Form), m_form(Form) {}
    // Being installed on the application, this sees the events of every widget in the main thread
    // and must stay cheap. It returns true, which swallows the click, only when the pop-up was
    // really opened. Without a current customer the click goes on to the control as usual.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The type test has to come first: the cast to QMouseEvent is valid only for mouse events.
        // The names are compared last, after the cheaper tests have failed for nearly all events.
        if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton
            && (Watched->objectName() == QLatin1String("pnPlanType") || Watched->objectName() == QLatin1String("pnPlanType2")
                || Watched->objectName() == QLatin1String("sbPlanType")))
            return m_form->ShowPlanTypePopup(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint());
        return false;
    }

private:
    TMainForm *m_form;
};
} // namespace

// Fills the View menu, the plan-type pop-up and the drawing's period menu, and connects the
// updates of their marks. The round, plan-type and period actions are looked up by name and must
// exist by now: one that isn't found is left out of its menu and is not added later.
void TMainForm::buildViewCommands()
{
    QMenu *view = menus::SubMenu(menuBar(), "miView");
    // The window is the context object of the connection, so the lambda can't run after the window
    // is gone.
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    view->addSeparator();
    QAction *separate = AddItem(view, QStringLiteral("miSeperateTrimTime"), ResourceString("Seperate Tri&m Time"));
    separate->setCheckable(true);
    // The new value is the opposite of the state held by RecalcViews, not of the item's own mark.
    // miViewClick sets the mark from that state again when the menu opens.
    on(separate, [this] { m_doors.RecalcViews->ShowTrimTimeCosts(!m_doors.RecalcViews->ShowTrimSeparately()); });
    QMenu *rounds = view->addMenu(ResourceString("Shown Trim &Rounds"));
    rounds->menuAction()->setObjectName(QStringLiteral("miShownTrimRounds"));
    for (int r = 1; r <= 8; ++r)
        if (QAction *round = MenuAction(QStringLiteral("acShownTrimRound%1").arg(r)))
            rounds->addAction(round);
    rounds->addSeparator();
    QAction *total = AddItem(rounds, QStringLiteral("acShowTrimP1Total"), ResourceString("&All Rounds"));
    total->setCheckable(true);
    on(total, [this] { m_doors.RecalcViews->ShowAllTrimRounds(); });
    QAction *combined = AddItem(rounds, QStringLiteral("acShowTrimP1Combined"), ResourceString("&Several Rounds"));
    combined->setCheckable(true);
    // Qt flips a checkable action before it emits triggered, so isChecked() already gives the
    // state the user asked for.
    on(combined, [this, combined] { SetShownTrimRoundMulti(combined->isChecked()); });

    // The time-format module's items, in menus of the window's own captions.
    m_changeTimeFormat = view->addMenu(ResourceString("Change Time &Format"));
    m_changeTimeFormat->menuAction()->setObjectName(QStringLiteral("miChangeTimeFormat"));
    m_showTimeAs = view->addMenu(ResourceString("Show Time/&Costs As"));
    m_showTimeAs->menuAction()->setObjectName(QStringLiteral("miShowTimeAs"));
    // The menus receive the module's own QAction objects, not copies, so handlers and check marks
    // are shared with its pop-up. The first entry must be the format submenu and the second the
    // shown-step submenu. If the module, the pop-up or either submenu is missing, both menus stay
    // empty.
    if (TDMTimeFormats *formats = DMTimeFormats(); formats && formats->pmShowTimePeriod()) {
        const QList<QAction *> parts = formats->pmShowTimePeriod()->actions();
        if (parts.size() >= 2 && parts[0]->menu() && parts[1]->menu()) {
            m_changeTimeFormat->addActions(parts[0]->menu()->actions());
            m_showTimeAs->addActions(parts[1]->menu()->actions());
        }
    }
    // The marks are worked out anew when a menu opens, so code that changes the state elsewhere
    // need not touch the menu items.
    connect(view, &QMenu::aboutToShow, this, [this] { miViewClick(); });
    connect(m_changeTimeFormat, &QMenu::aboutToShow, this, [this] { miChangeTimeFormatClick(); });
    connect(m_showTimeAs, &QMenu::aboutToShow, this, [this] { miShowTimeAsClick(); });

    // The plan-type pop-up holds the customer menu's plan-type actions.
    m_planTypePopup = new QMenu(this);
    m_planTypePopup->setObjectName(QStringLiteral("pnSelectPlanType"));
    for (int n = 0; n < 5; ++n)
        if (QAction *a = MenuAction(QStringLiteral("acPlanType%1").arg(n)))
            m_planTypePopup->addAction(a);
    connect(m_planTypePopup, &QMenu::aboutToShow, this, [this] {
        TCustomer *current = GetCurrentCustomer();
        // The action numbers run two behind the plan-type values: acPlanType0 stands for value 2
        // and acPlanType4 for value 6. A customer with value 3 gets the mark on acPlanType1;
        // without a customer the marks are cleared.
        for (int n = 0; n < 5; ++n)
            if (QAction *a = MenuAction(QStringLiteral("acPlanType%1").arg(n)))
                a->setChecked(current && int(current->GetActivePlanType()) - 2 == n);
    });
    // One filter on the application covers controls on pages that are created later as well.
    qApp->installEventFilter(new TPlanTypeClicks(this));

    // The drawing's period menu holds the drawing tools' period actions (tags 1, 3, 5, 7, 8, 9).
    if (QMenu *drawing = menus::SubMenu(menuBar(), "miDrawing")) {
        m_activePeriod = drawing->addMenu(ResourceString("S&elect Period"));
        m_activePeriod->menuAction()->setObjectName(QStringLiteral("miActivePeriod"));
        m_activePeriod->menuAction()->setStatusTip(ResourceString("Select actual period"));
        for (int n = 1; n <= 6; ++n)
            if (QAction *period = MenuAction(QStringLiteral("acPeriod%1").arg(n)))
                m_activePeriod->addAction(period);
    }

    // Only the main tool bar docks at the top bar.
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea);

    // Entering the comment box of "Key info" refreshes its list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
        // In an editable combo box the focus can land on the inner line edit, so the walk goes up
        // the parents until it meets the box or the window. Now is null when the application loses
        // the focus, and then the loop doesn't start.
        for (QWidget *w = Now; w && w != this; w = w->parentWidget())
            if (w->objectName() == QLatin1String("KeyNote_Comment")) {
                KeyNote_CommentEnter();
                return;
            }
    });

    // Print and preview follow the focus, the page and the selection.
    if (QMenu *files = menus::SubMenu(menuBar(), "miFiles"))
        connect(files, &QMenu::aboutToShow, this, [this] { acPrintUpdate(); });
    // Queued, so that acPrintUpdate runs from the event loop after the focus change is finished
    // and not in the middle of it.
    connect(qApp, &QApplication::focusChanged, this, [this] { acPrintUpdate(); }, Qt::QueuedConnection);
    connect(m_pageData, &QTabWidget::currentChanged, this, [this] {
        acPrintUpdate();
        // Entering the drawing also applies the user's cursor setting, which ApplyDrawingCursor
        // reads afresh.
        if (IsDrawingActive())
            ApplyDrawingCursor();
    });
}

// ---- check marks ------------------------------------------------------------------------------

void TMainForm::miViewClick()
{
    IRecalcViews &views = *m_doors.RecalcViews;
    if (QAction *separate = MenuAction(QStringLiteral("miSeperateTrimTime")))
        separate->setChecked(views.ShowTrimSeparately());
    // Bit r-1 stands for round r, and 255 stands for all rounds together. The value 5, binary 101,
    // marks rounds 1 and 3. With 255 the single rounds stay unmarked although their bits are set,
    // and only "All Rounds" gets the mark.
    const std::uint8_t shown = views.ShownTrimRoundByte();
    // Marks by bits, several or none at once: the group must not keep one of them checked.
    const QActionGroup::ExclusionPolicy policy = m_trimRoundGroup->exclusionPolicy();
    m_trimRoundGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (int r = 1; r <= 8; ++r)
        if (QAction *round = MenuAction(QStringLiteral("acShownTrimRound%1").arg(r)))
            round->setChecked(shown != 255 && (shown >> (r - 1)) & 1);
    // The former policy returns only after the last mark is set; any earlier, an exclusive group
    // would uncheck one round as the next is checked.
    m_trimRoundGroup->setExclusionPolicy(policy);
    if (QAction *total = MenuAction(QStringLiteral("acShowTrimP1Total")))
        total->setChecked(shown == 255);
    if (QAction *combined = MenuAction(QStringLiteral("acShowTrimP1Combined")))
        combined->setChecked(views.ShownTrimRoundsCombined());
}

void TMainForm::miChangeTimeFormatClick()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    // The result is the place of the item in the menu, counted from 1. A format without a case
    // leaves 0, which clears the marks. The places depend on the order of the items in the
    // time-format module's menu.
    int item = 0;
    switch (formats->GetShowAs()) {
    case TShowAs::saCMin: item = 1; break;
    case TShowAs::saMinSecs: item = 2; break;
    case TShowAs::saHours: item = 3; break;
    case TShowAs::saMins: item = 4; break;
    case TShowAs::saFTE: item = 5; break;
    default: break;
    }
    checkItem(m_changeTimeFormat, item);
}

void TMainForm::miShowTimeAsClick()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    // The menu order differs from the step order: step 0 is item 1, step 9 is item 2, and steps 1
    // to 8 follow as items 3 to 10. Step 4 therefore marks item 6. Another value leaves 0 and so
    // no mark.
    const int step = Ord(formats->GetShownCalcPeriod());
    int item = 0;
    if (step == 0)
        item = 1;
    else if (step >= 1 && step <= 8)
        item = step + 2;
    else if (step == 9)
        item = 2;
    checkItem(m_showTimeAs, item);
}

// ---- captions after a time-format change --------------------------------------------------------

void TMainForm::TimeFormatsChanged()
{
    // Repainting the viewport is enough to have the visible rows drawn again; the tree's nodes are
    // not rebuilt.
    if (m_tree)
        m_tree->viewport()->update();
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    // The button is searched by name and may not exist; that counts the same as not pressed.
    auto *keyFigures = findChild<QAbstractButton *>(QStringLiteral("sbKeyFigureDetails"));
    const QString suffix = keyFigures && keyFigures->isChecked() ? QStringLiteral("  (") + ResourceString("Key Figures") + QLatin1Char(')')
                                                                 : QString();
    // Three pairs of headers share the two captions, and only the second pair carries the
    // key-figures suffix. A label that isn't found is passed over.
    for (int n = 1; n <= 3; ++n) {
        if (auto *time = findChild<QLabel *>(QStringLiteral("pnTimeHeader%1").arg(n)))
            time->setText(formats->GetTimeCaption() + (n == 2 ? suffix : QString()));
        if (auto *cost = findChild<QLabel *>(QStringLiteral("pnCostHeader%1").arg(n)))
            cost->setText(formats->GetCostCaption() + (n == 2 ? suffix : QString()));
    }
    // The team list is filled only while it is in view, which takes both the outer page and the
    // inner tab.
    if (m_pageData->currentWidget() == Page(QStringLiteral("tsPlans")) && m_pagePlans->currentWidget() == Page(QStringLiteral("TabSheet_Teams")))
        m_doors.WorkPlanning->FillTeamList();
}

// ---- plan types, printing, tool bars --------------------------------------------------------------

bool TMainForm::ShowPlanTypePopup(const QPoint &At)
{
    // The result tells the click filter whether to swallow the click. popup() returns at once and
    // does not wait for a choice, so true means opened, not chosen.
    if (!GetCurrentCustomer())
        return false;
    m_planTypePopup->popup(At);
    return true;
}

void TMainForm::acPrintUpdate()
{
    // Stays false when the drawing isn't active and nothing is selected, so both actions are then
    // disabled.
    bool enabled = false;
    if (IsDrawingActive())
        enabled = m_doors.DrawingTools->CanPrint();
    else if (TObject *selected = m_pd->FirstSelectedObject()) {
        // An object that isn't a level can be printed without a check of rights. A level needs the
        // read right, and if the access settings or their level part are missing, the answer is
        // no.
        auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
        enabled = !dynamic_cast<TLevel *>(selected) || (access && access->GetLevelData() && access->GetLevelData()->GetReadEnabled());
    }
    for (const char *name : {"acPrint", "acPreview"})
        if (QAction *a = MenuAction(QString::fromLatin1(name)))
            a->setEnabled(enabled);
}

// Returns the data value of the first checked period action, not its place in the menu. The result
// is 1 when the menu was never built or no item is checked.
int TMainForm::GetShownDrawingPeriod() const
{
    if (m_activePeriod)
        for (QAction *item : m_activePeriod->actions())
            if (item->isChecked())
                return item->data().toInt();
    return 1;
}

void TMainForm::ApplyDrawingCursor()
{
    TUser *user = TUserList::GetActiveUser();
    if (!user || !user->GetSettings())
        return;
    // The stored setting is an index into this table: 0 gives 5 and 3 gives -3. A setting outside
    // 0 to 3 is ignored and the cursor stays as it was, so the bound in the test must grow with
    // the table.
    static constexpr int cursors[] = {5, 6, 7, -3};
    if (const int setting = user->GetSettings()->GetCAD()->GetDrawingCursor(); setting >= 0 && setting < 4)
        m_doors.Drawing->SetDrawingCursor(cursors[setting]);
}

// Only shows the bar and never hides it, so repeated calls do no harm.
void TMainForm::ShowDesignToolBar()
{
    if (auto *design = findChild<QToolBar *>(QStringLiteral("CADToolBar03")))
        design->setVisible(true);
}

// ---- small page operations ------------------------------------------------------------------------

void TMainForm::KeyNote_CommentEnter()
{
    auto *box = findChild<QComboBox *>(QStringLiteral("KeyNote_Comment"));
    if (!box)
        return;
    QStringList comments;
    // The list is read again on each entry to the box, so comments stored since the last visit
    // turn up in it.
    TBaseObject::GetProxy(TLevel::StaticClassInfo()).Select(QStringLiteral("Comment"), comments);
    // The list changes, the level's comment stays as it is shown (and unedited).
    const QSignalBlocker blocker(box);
    // The text has to be read before clear(), which also empties the edit field. It is put back
    // last, because adding items to an empty box can select the first one and show its text.
    const QString text = box->currentText();
    box->clear();
    box->addItems(comments);
    box->setEditText(text);
}

// Types 1, 2 and 3 give the level's address, postal address and invoice address. A null level or
// another type gives null, so callers have to test the result.
TAdress *TMainForm::GetLevelAddress(TLevel *Level, int Type)
{
    if (!Level)
        return nullptr;
    switch (Type) {
    case 1: return Level->GetAdress();
    case 2: return Level->GetAdressPost();
    case 3: return Level->GetAdressInvoice();
    default: return nullptr;
    }
}

} // namespace kv
