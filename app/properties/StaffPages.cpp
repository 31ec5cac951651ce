/*
 * Drives two staff lists, persons and teams, through one set of handlers in which a bool picks the
 * list, its three action buttons and its reload path. The constructor builds the team list, the
 * time-kind buttons and the action buttons, then wires selection, double click, keys and page
 * showing to them. Key presses and double clicks end in a button click, so the enabled state set
 * by UpdateActions governs them too. Editing and deleting go through the main form, after which
 * the list is reloaded. Team rows carry a pointer to their TTeam, and the observer uses it to find
 * the row to refresh or remove.
 */
#include "app/properties/StaffPages.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/bases/CollSort.h"
#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Teams.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

namespace kv {

namespace {
// The first index is 0 for personnel and 1 for teams, the second is New, Edit, Delete. m_buttons
// and the captions in buildButtons use the same order, so all three must change together.
constexpr std::array<const char *, 3> kActionNames[2] = {{"btnPersonnel_New", "btnPersonnel_Edit", "btnPersonnel_Delete"},
                                                         {"btnTeams_New", "btnTeams_Edit", "btnTeams_Delete"}};
// Monday comes first because the position in this array also gives the column: showTeam writes day
// d to column d + 3, under the weekday headers set in the constructor.
constexpr std::array<TDayInWeek, 7> kDays = {TDayInWeek::dwMonday,   TDayInWeek::dwTuesday, TDayInWeek::dwWednesday,
                                             TDayInWeek::dwThursday, TDayInWeek::dwFriday,  TDayInWeek::dwSaturday,
                                             TDayInWeek::dwSunday};

// A null row, or one without an object stored under ObjectRole, gives null, so callers test the
// result and not the row.
void *dataOf(const QTreeWidgetItem *Row) { return Row ? Row->data(0, TFrameStdList::ObjectRole).value<void *>() : nullptr; }
} // namespace

// When the personnel list or the teams page is not found, the constructor leaves early and m_teams
// stays null. UpdateActions and FillTeamList test for exactly that.
TStaffPages::TStaffPages(TMainForm &Form) : QObject(&Form), m_form(Form)
{
    QWidget *personnel = Form.Page(QStringLiteral("TabSheet_Personnel"));
    QWidget *teams = Form.Page(QStringLiteral("TabSheet_Teams"));
    m_personnel = personnel ? personnel->findChild<QTreeWidget *>(QStringLiteral("lstviewPersonnel")) : nullptr;
    if (!m_personnel || !teams)
        return;
    m_personnel->setHeaderLabels({ResourceString("Init."), ResourceString("Name")});

    auto *kinds = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    const std::array<std::array<const char *, 3>, 3> kindButtons = {{{"sbTeamFree", KV_TR_NOOP("Free time"), KV_TR_NOOP("Show free/available time")},
                                                                     {"sbTeamUsed", KV_TR_NOOP("Used time"), KV_TR_NOOP("Show used/planned time")},
                                                                     {"sbTeamDisp", KV_TR_NOOP("Norm time"), KV_TR_NOOP("Show fixed/paid time")}}};
    for (std::size_t k = 0; k < kindButtons.size(); ++k) {
        auto *b = new QToolButton(teams);
        b->setObjectName(QLatin1String(kindButtons[k][0]));
        b->setText(ResourceString(kindButtons[k][1]));
        b->setToolTip(ResourceString(kindButtons[k][2]));
        b->setCheckable(true);
        // The button's ID is its index, which must equal the TTimeKind value: the click handler
        // casts the ID straight back, and SetTimeKind indexes m_timeKinds with the enum.
        group->addButton(b, int(k));
        kinds->addWidget(b);
        m_timeKinds[k] = b;
    }
    // Matches the initial m_timeKind, tkFree. setChecked does not emit idClicked, so no rows are
    // redrawn here.
    m_timeKinds[0]->setChecked(true);
    kinds->addStretch();
    connect(group, &QButtonGroup::idClicked, this, [this](int Id) { SetTimeKind(TTimeKind(Id)); });
    teams->layout()->addItem(kinds);
    m_teams = new QTreeWidget(teams);
    m_teams->setObjectName(QStringLiteral("lstViewTeams"));
    m_teams->setRootIsDecorated(false);
    m_teams->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_teams->setHeaderLabels({ResourceString("Init."), ResourceString("Name"), ResourceString("Time/week"), ResourceString("Monday"),
                              ResourceString("Tuesday"), ResourceString("Wednesday"), ResourceString("Thursday"),
                              ResourceString("Friday"), ResourceString("Saturday"), ResourceString("Sunday")});
    teams->layout()->addWidget(m_teams);
    // Both button rows must exist before the loop below, because UpdateActions dereferences them
    // for each list.
    buildButtons(false, *personnel);
    buildButtons(true, *teams);
    for (bool team : {false, true}) {
        QTreeWidget *list = &List(team);
        list->installEventFilter(this);
        list->header()->setSectionsClickable(true);
        connect(list->header(), &QHeaderView::sectionClicked, this,
                [list, team](int Column) { CollSort().SortBySlot(team ? TeamSlot : PersonnelSlot, list, Column); });
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, team] { UpdateActions(team); });
        // Going through the button keeps a double click from opening the editor when Edit is
        // disabled for lack of the read right.
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, team] {
            if (EditButton(team)->isEnabled())
                EditButton(team)->click();
        });
        UpdateActions(team);
    }
    // The rights may have changed since the buttons were last set (the pages are made before the
    // log-on): each page sets them again when it shows.
    personnel->installEventFilter(this);
    teams->installEventFilter(this);
    m_personnelPage = personnel;
    createTeamsObserver(*teams);
}

// Keeps the team rows in step with changes made elsewhere, without refilling the list, and reports
// the selected teams to whoever asks the observer.
void TStaffPages::createTeamsObserver(QWidget &Page)
{
    // Observers register with the collector; a window made without one has none.
    if (!m_form.PD().GetCollector())
        return;
    auto *observer = new shell::TObserver(&m_form);
    observer->setObjectName(QStringLiteral("obTeams"));
    observer->SetPDClassName(QStringLiteral("TTeam"));
    observer->SetAssociateControl(m_teams);
    observer->OnGetOwner = [this]() -> TObject * { return m_form.GetCurrentCustomer(); };
    // isVisibleTo ignores whether the window itself is shown and asks only whether the page is
    // hidden within it. While another tab is in front, the selection here therefore contributes
    // nothing.
    observer->OnGetSelected = [this, &Page](QObject *, std::vector<TObject *> &List) {
        if (!Page.isVisibleTo(&m_form))
            return;
        for (QTreeWidgetItem *row : m_teams->selectedItems())
            if (TTeam *team = TeamOf(row))
                List.push_back(team);
    };
    observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) {
        auto *team = dynamic_cast<TTeam *>(Obj);
        if (!team)
            return;
        switch (Kind) {
        case TUpdateType::utUpdate: RefreshTeamItem(*team); break;
        // A team that already has a row is skipped, so a repeated insert message does not list it
        // twice.
        case TUpdateType::utInsert:
            // Another customer's team is not listed here.
            if (!FindTeamItem(team) && (!team->CustomerRelated() || team->GetOwner() == m_form.GetCurrentCustomer()))
                AddTeamItem(*team);
            break;
        case TUpdateType::utDelete: RemoveTeamItem(team); break;
        default: break;
        }
    };
}

// Only the pointer is compared, the team itself is not read. Deleting the item takes it out of the
// tree, and for an unlisted team the delete of null does nothing.
void TStaffPages::RemoveTeamItem(const TTeam *Team) { delete FindTeamItem(Team); }

// Also fills m_buttons, through which NewButton, EditButton and DeleteButton find their button, so
// the connects must come after the loop.
void TStaffPages::buildButtons(bool Team, QWidget &Page)
{
    auto *bar = new QHBoxLayout;
    const std::array<const char *, 3> captions = {KV_TR_NOOP("New"), KV_TR_NOOP("Edit"), KV_TR_NOOP("Delete")};
    for (std::size_t i = 0; i < 3; ++i) {
        auto *b = new QPushButton(ResourceString(captions[i]), &Page);
        b->setObjectName(QLatin1String(kActionNames[Team ? 1 : 0][i]));
        bar->addWidget(b);
        m_buttons[Team ? 1 : 0][i] = b;
    }
    auto *help = new QPushButton(ResourceString("Help"), &Page);
    help->setObjectName(Team ? QStringLiteral("btnTeams_Help") : QStringLiteral("btnPersonnel_Help"));
    bar->addWidget(help);
    bar->addStretch();
    Page.layout()->addItem(bar);
    connect(NewButton(Team), &QPushButton::clicked, this, [this, Team] { New(Team); });
    connect(EditButton(Team), &QPushButton::clicked, this, [this, Team] { EditSelected(Team); });
    connect(DeleteButton(Team), &QPushButton::clicked, this, [this, Team] { Delete(Team); });
    connect(help, &QPushButton::clicked, this, [] { TMessages::NotImplemented(); });
}

// Edit needs only the read right, while New and Delete need the write right. With read but no
// write and one row selected, Edit is enabled and reads "Show", and the other two are disabled.
void TStaffPages::UpdateActions(bool Team)
{
    if (!m_teams)
        return;
    const bool write = TUserRights::MayWrite(TRightArea::raWorkPlanning);
    const bool read = TUserRights::MayRead(TRightArea::raWorkPlanning);
    const bool selected = !List(Team).selectedItems().isEmpty();
    NewButton(Team)->setEnabled(write);
    EditButton(Team)->setEnabled(read && selected);
    EditButton(Team)->setText(write ? ResourceString("Edit") : ResourceString("Show"));
    DeleteButton(Team)->setEnabled(write && selected);
}

void TStaffPages::reload(bool Team)
{
    if (Team)
        FillTeamList();
    else
        m_form.ReloadPersonnelPage();
    // The team branch has already done this at the end of FillTeamList; the call here serves the
    // personnel branch.
    UpdateActions(Team);
}

// The null record is what sets this apart from EditAt, which passes the row's object. The list is
// reloaded only when the editor returns true.
void TStaffPages::New(bool Team)
{
    TEditNavigation navigation = TEditNavigation::enNone;
    if (m_form.Doors().WorkPlanning->EditStaff(&m_form, m_form.GetCurrentCustomer(), nullptr, Team, navigation))
        reload(Team);
}

// The reload waits until the loop has ended, since refilling would replace the rows that Index
// counts. With three rows and Index 1, "next" moves to 2; another "next" there ends the loop, as 2
// is the last row. An index out of range opens no editor and only reloads.
void TStaffPages::EditAt(bool Team, int Index)
{
    QTreeWidget &list = List(Team);
    while (Index >= 0 && Index < list.topLevelItemCount()) {
        auto *record = static_cast<TBaseObject *>(dataOf(list.topLevelItem(Index)));
        // Reset on each pass, so that an earlier Page Down cannot carry over into the next row's
        // editor.
        TEditNavigation navigation = TEditNavigation::enNone;
        if (!record || !m_form.Doors().WorkPlanning->EditStaff(&m_form, m_form.GetCurrentCustomer(), record, Team, navigation))
            break;
        if (navigation == TEditNavigation::enNext && Index < list.topLevelItemCount() - 1)
            ++Index;
        else if (navigation == TEditNavigation::enPrevious && Index > 0)
            --Index;
        else
            break;
    }
    reload(Team);
}

void TStaffPages::EditSelected(bool Team)
{
    QTreeWidget &list = List(Team);
    // The current row can be unselected in an extended-selection list, for example after a
    // Ctrl+click on it. In that case the first selected row is edited instead.
    QTreeWidgetItem *row = list.currentItem() && list.currentItem()->isSelected()
                               ? list.currentItem()
                               : (list.selectedItems().isEmpty() ? nullptr : list.selectedItems().first());
    if (!row)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EditAt(Team, list.indexOfTopLevelItem(row));
    QApplication::restoreOverrideCursor();
}

void TStaffPages::Delete(bool Team)
{
    QTreeWidget &list = List(Team);
    if (list.isVisible())
        list.setFocus();
    m_form.edtDeleteExecute();
    // edtDeleteExecute reports no result here, so the list is reloaded whatever came of it.
    reload(Team);
}

// The cast holds only for rows filled by showTeam, which stores a TTeam pointer. Rows of the
// personnel list must not be passed.
TTeam *TStaffPages::TeamOf(const QTreeWidgetItem *Row) { return static_cast<TTeam *>(dataOf(Row)); }

// Rewrites the whole row from the team, so it serves new rows and refreshes alike. The week column
// is the sum of the seven day values: five days of 8 and two of 0 give 40.
void TStaffPages::showTeam(QTreeWidgetItem &Row, TTeam &Team)
{
    std::array<double, 7> days{};
    // The current week (week 1) for free and used time.
    for (std::size_t d = 0; d < kDays.size(); ++d)
        switch (m_timeKind) {
        case TTimeKind::tkFree: days[d] = Team.GetFreeTimeWeek(1, kDays[d]); break;
        case TTimeKind::tkUsed: days[d] = Team.GetUsedTimeWeek(1, kDays[d]); break;
        case TTimeKind::tkNorm: days[d] = Team.GetDispTime(kDays[d]); break;
        default: break;
        }
    double week = 0;
    for (double d : days)
        week += d;
    TDMTimeFormats *formats = DMTimeFormats();
    // Without a format object the bare number is shown.
    const auto text = [formats](double Value) {
        return formats ? formats->FormatTime(2, TPeriodType(0), Value) : QString::number(Value);
    };
    Row.setText(0, Team.GetUserID());
    Row.setText(1, Team.GetText());
    Row.setText(2, text(week));
    for (std::size_t d = 0; d < days.size(); ++d)
        Row.setText(int(d) + 3, text(days[d]));
    for (int c = 2; c < 10; ++c)
        Row.setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // The row only refers to the team and does not own it, so the row has to go when the team is
    // deleted; the observer's utDelete case does this.
    Row.setData(0, TFrameStdList::ObjectRole, QVariant::fromValue(static_cast<void *>(&Team)));
    // 0 customer's, 1 customer's with a comment, 2 global, 3 global with a comment.
    Row.setData(0, Qt::UserRole, (Team.CustomerRelated() ? 0 : 2) + (Team.CommentExists() ? 1 : 0));
}

// Constructing the item with the tree as parent appends it. Duplicates are not checked here: the
// observer looks first, and FillTeamList starts from an empty list.
QTreeWidgetItem *TStaffPages::AddTeamItem(TTeam &Team)
{
    auto *row = new QTreeWidgetItem(m_teams);
    showTeam(*row, Team);
    return row;
}

// Matches by object identity, not by ID, so a global team and a customer's team with the same ID
// are not confused.
QTreeWidgetItem *TStaffPages::FindTeamItem(const TTeam *Team) const
{
    for (int i = 0; i < m_teams->topLevelItemCount(); ++i)
        if (TeamOf(m_teams->topLevelItem(i)) == Team)
            return m_teams->topLevelItem(i);
    return nullptr;
}

void TStaffPages::RefreshTeamItem(TTeam &Team)
{
    if (QTreeWidgetItem *row = FindTeamItem(&Team))
        showTeam(*row, Team);
}

void TStaffPages::SetTimeKind(TTimeKind Kind)
{
    m_timeKind = Kind;
    // Needed when the call does not come from a click. The group is exclusive, so checking this
    // button releases the other one.
    if (!m_timeKinds[std::size_t(Kind)]->isChecked())
        m_timeKinds[std::size_t(Kind)]->setChecked(true);
    // Rows are rewritten in place, which keeps the selection.
    for (int i = 0; i < m_teams->topLevelItemCount(); ++i)
        if (TTeam *team = TeamOf(m_teams->topLevelItem(i)))
            showTeam(*m_teams->topLevelItem(i), *team);
}

// Global teams come first, then the customer's. With global A and B and a customer's own A, the
// rows are global B and own A. Without a customer only the global teams are listed.
void TStaffPages::FillTeamList()
{
    if (!m_teams)
        return;
    m_teams->clear();
    TCustomer *customer = m_form.GetCurrentCustomer();
    TBaseList *own = customer ? static_cast<TBaseList *>(customer->GetTeamList()) : nullptr;
    // Collected before any row is added, because the global teams are filtered against it and they
    // are listed first.
    QSet<QString> ownIDs;
    if (own)
        for (int i = 0; i < own->GetCount(); ++i)
            if (auto *team = dynamic_cast<TTeam *>(own->GetItem(i)))
                ownIDs.insert(team->GetUserID());
    if (TBaseList *global = m_form.PD().GetTeamList())
        for (int i = 0; i < global->GetCount(); ++i)
            if (auto *team = dynamic_cast<TTeam *>(global->GetItem(i)); team && !ownIDs.contains(team->GetUserID()))
                AddTeamItem(*team);
    if (own)
        for (int i = 0; i < own->GetCount(); ++i)
            if (auto *team = dynamic_cast<TTeam *>(own->GetItem(i)))
                AddTeamItem(*team);
    // The cleared list has lost its selection, so Edit and Delete must be set again.
    UpdateActions(true);
}

// Watches both pages for Show and both lists for key releases. It returns false on each path, so
// the watched widget still handles the event itself.
bool TStaffPages::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Show && (Watched == m_personnelPage || Watched == m_teams->parentWidget())) {
        UpdateActions(Watched != m_personnelPage);
        return false;
    }
    if (Event->type() != QEvent::KeyRelease || (Watched != m_personnel && Watched != m_teams))
        return false;
    const bool team = Watched == m_teams;
    const int key = static_cast<QKeyEvent *>(Event)->key();
    // Space edits, Insert creates and Delete deletes; other keys give no button and pass through.
    QPushButton *button = key == Qt::Key_Space    ? EditButton(team)
                          : key == Qt::Key_Insert ? NewButton(team)
                          : key == Qt::Key_Delete ? DeleteButton(team)
                                                  : nullptr;
    if (button && button->isEnabled())
        button->click();
    return false;
}

} // namespace kv
