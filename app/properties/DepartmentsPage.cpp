/*
 * Runs the departments tab of the main window: a tree of the customer's departments for one of ten
 * groupings, buttons to change it, and rows of own and total sums below it. build makes the
 * widgets around the form's existing tree and connects them; SetGrouping and FillTree then load
 * the tree through the form's DepartmentTree. The selection drives the rest, since UpdateButtons,
 * RefreshSums and the edit commands start from the selected nodes. The popup and the keys press
 * the same buttons, so the enabled state of a button governs these ways too. Moves by dragging are
 * done in Drop, first in the domain's lists and then in the tree.
 */
#include "app/properties/DepartmentsPage.h"

#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/Messages.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/DepartmentTree.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/planning/TimeCosts.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

using components::TZVRShowCost;
using components::TZVRShowTime;

namespace {

// The display columns: period types 1 to 9, then periods 1 to 3 plus their trim.
constexpr std::array<const char *, 12> kColumnKeys = {"P1", "P1T", "P2", "P2T", "P3", "P3T", "Periodic1", "Periodic2", "Spring",
                                                      "P1PLUS", "P2PLUS", "P3PLUS"};
// The height of a row of sums, the distance the page's layout keeps between its rows.
constexpr int kSumRowHeight = 22;

// Matches kColumnKeys index by index; both also set the column numbers that showSum and showSums
// use.
constexpr std::array<const char *, 12> kColumnCaptions = {
    KV_TR_NOOP("Period 1"),   KV_TR_NOOP("Trim"),       KV_TR_NOOP("Period 2"),        KV_TR_NOOP("Trim"),
    KV_TR_NOOP("Period 3"),   KV_TR_NOOP("Trim"),       KV_TR_NOOP("Periodic 1"),      KV_TR_NOOP("Periodic 2"),
    KV_TR_NOOP("Spring"),     KV_TR_NOOP("Period 1 + trim"), KV_TR_NOOP("Period 2 + trim"), KV_TR_NOOP("Period 3 + trim")};

// Takes the 1-based grouping as it is, whereas the typeOf of TDepartmentPage adds 1 to a 0-based
// index.
TDepartmentType typeOf(int Grouping) { return TDepartmentType(Grouping); }

// The department whose sub-department list holds Department; nullptr at the top of a customer.
TDepartment *ownerDepartment(TDepartment &Department)
{
    // Owners that are no departments are stepped over, so the nearest department above is found.
    for (TBaseObject *owner = Department.OwnerRef(); owner; owner = owner->OwnerRef())
        if (auto *department = dynamic_cast<TDepartment *>(owner))
            return department;
    return nullptr;
}

// Department itself or one of the departments below it.
bool isSelfOrBelow(TDepartment &Department, TDepartment *Candidate)
{
    // Climbs from the candidate to the top. In a chain A, B, C, C is below A, but A is not below
    // C. A null candidate gives false.
    for (TDepartment *d = Candidate; d; d = ownerDepartment(*d))
        if (d == &Department)
            return true;
    return false;
}

// Null without an active user; callers then behave as if the option they ask for were off.
TUserSettings *userSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

} // namespace

TDepartmentsPage::TDepartmentsPage(TMainForm &Form) : QObject(&Form), m_form(Form) { build(); }

// Called once, from the constructor. Without the page or its tree nothing is made and m_tree stays
// null, which FillTree, UpdateButtons, SelectedDepartment and RefreshSums test for.
void TDepartmentsPage::build()
{
    QWidget *page = m_form.Page(QStringLiteral("tsDepartments"));
    m_tree = page ? page->findChild<QTreeWidget *>(QStringLiteral("tviewDepartments")) : nullptr;
    if (!m_tree)
        return;
    // The cast relies on the form giving this page a vertical box layout; insertWidget below needs
    // one.
    auto *layout = static_cast<QVBoxLayout *>(page->layout());

    // The ten captions can be long (a customer's own names): the row scrolls rather than widening
    // the main window beyond the screen.
    auto *row = new QScrollArea(page);
    row->setObjectName(QStringLiteral("scbDepartmentGroupings"));
    row->setFrameShape(QFrame::NoFrame);
    row->setWidgetResizable(true);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *buttonsRow = new QWidget(row);
    auto *bar = new QHBoxLayout(buttonsRow);
    bar->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(this);
    // Button, "Tag", group ID and grouping share the number k, 1 for A to 10 for J; the array
    // counts from 0.
    for (int k = 1; k <= 10; ++k) {
        auto *button = new QToolButton(buttonsRow);
        button->setObjectName(QStringLiteral("sbDepList") + QChar(QLatin1Char('A').unicode() + k - 1));
        button->setCheckable(true);
        button->setProperty("Tag", k);
        group->addButton(button, k);
        bar->addWidget(button);
        m_groupings[std::size_t(k - 1)] = button;
    }
    m_groupings[0]->setChecked(true);
    // idClicked reports clicks but not setChecked, so SetGrouping can press a button in code
    // without being called again.
    connect(group, &QButtonGroup::idClicked, this, [this](int Id) { SetGrouping(Id); });
    bar->addStretch();
    row->setWidget(buttonsRow);
    // The scroll bar's height is added so that the bar does not cover the buttons when the
    // captions need scrolling.
    row->setFixedHeight(buttonsRow->sizeHint().height() + row->horizontalScrollBar()->sizeHint().height());
    layout->insertWidget(0, row);
    m_header = new QLabel(page);
    m_header->setObjectName(QStringLiteral("Panel_Dep_Header"));
    layout->insertWidget(1, m_header);

    auto *buttons = new QHBoxLayout;
    const auto pushButton = [&](const char *Name, const char *Caption) {
        auto *b = new QPushButton(ResourceString(Caption), page);
        b->setObjectName(QLatin1String(Name));
        buttons->addWidget(b);
        return b;
    };
    m_new = pushButton("btnDepANew", KV_TR_NOOP("New"));
    m_newSub = pushButton("btnDepANewSub", KV_TR_NOOP("New Sub"));
    m_edit = pushButton("btnDepAEdit", KV_TR_NOOP("Edit"));
    m_delete = pushButton("btnDepADelete", KV_TR_NOOP("Delete"));
    auto *help = pushButton("BitBtn_Dep_Help_A", KV_TR_NOOP("Help"));
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_new, &QPushButton::clicked, this, [this] { NewDepartment(false); });
    connect(m_newSub, &QPushButton::clicked, this, [this] { NewDepartment(true); });
    connect(m_edit, &QPushButton::clicked, this, [this] { EditSelected(); });
    // The tree takes the focus from the button first, when it can have it. The deletion itself is
    // the main form's command.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (m_tree->focusPolicy() != Qt::NoFocus && m_tree->isVisible())
            m_tree->setFocus();
        m_form.edtDeleteExecute();
    });
    connect(help, &QPushButton::clicked, this, [] { TMessages::NotImplemented(); });

    // The tree and the sums share the panel that takes the page's height: the tree above, the
    // rows of own and total sums below it, placed by Panel_Dep_Tabsheet_AResize.
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("Panel_Dep_Tabsheet_A"));
    m_panel = panel;
    // The panel takes the tree's place in the layout, so the index is asked for while the tree is
    // still in it. A widget is hidden when it gets a new parent, hence the show afterwards.
    layout->insertWidget(layout->indexOf(m_tree), panel, 1);
    layout->removeWidget(m_tree);
    m_tree->setParent(panel);
    m_tree->show();
    auto *separator = new QFrame(panel);
    separator->setObjectName(QStringLiteral("Shape46"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_separator = separator;
    m_ownLabel = new QLabel(ResourceString("Own"), panel);
    m_ownLabel->setObjectName(QStringLiteral("Label31"));
    m_totalLabel = new QLabel(ResourceString("Total"), panel);
    m_totalLabel->setObjectName(QStringLiteral("Label29"));
    auto *sums = new QScrollArea(panel);
    sums->setObjectName(QStringLiteral("scbDepartmentSums"));
    sums->setWidgetResizable(true);
    sums->setFrameShape(QFrame::NoFrame);
    sums->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sums = sums;
    // One column per period type or period: its caption over the own and the total row, a time
    // and a cost in each.
    auto *inner = new QWidget;
    auto *grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    // Twelve columns, each two grid columns wide for time and cost: column 3 starts at grid column
    // 6. Row 0 holds the caption, row 1 the own sums and row 2 the totals.
    for (std::size_t c = 0; c < kColumnKeys.size(); ++c) {
        const int column = 2 * int(c);
        grid->addWidget(new QLabel(ResourceString(kColumnCaptions[c]), inner), 0, column, 1, 2);
        for (int total = 0; total < 2; ++total) {
            const QString suffix = QLatin1String(kColumnKeys[c]);
            // The names differ for the last three columns: index 0 gives P1 and P1Total, index 9
            // gives P1PLUS and P1TotalPLUS, where left(2) cuts PLUS off before Total goes in.
            const QString plain = c < 9 ? suffix : suffix.left(2);
            const QString name = total ? plain + (c < 9 ? QStringLiteral("Total") : QStringLiteral("TotalPLUS")) : suffix;
            auto *time = new TZVRShowTime(inner);
            time->setObjectName(QStringLiteral("stDepTime") + name);
            time->setReadOnly(true);
            auto *cost = new TZVRShowCost(inner);
            cost->setObjectName(QStringLiteral("ceDepCost") + name);
            cost->setReadOnly(true);
            // The first nine columns stand for period types 1 to 9. The last three add up two
            // columns and have no type of their own.
            if (c < 9) {
                time->SetPeriodType(TPeriodType(c + 1));
                cost->SetPeriodType(TPeriodType(c + 1));
            }
            for (QWidget *display : {static_cast<QWidget *>(time), static_cast<QWidget *>(cost)})
                display->setFixedHeight(kSumRowHeight);
            grid->addWidget(time, 1 + total, column);
            grid->addWidget(cost, 1 + total, column + 1);
            // First index 0 is the own row, 1 the total row; showSum and showSums rely on it.
            m_times[std::size_t(total)][c] = time;
            m_costs[std::size_t(total)][c] = cost;
        }
    }
    grid->setRowMinimumHeight(0, kSumRowHeight);
    sums->setWidget(inner);
    // The panel has no layout, so its resize events are caught to place the children.
    panel->installEventFilter(this);

    // Moves inside the tree; the drop is handled here, the widget never moves nodes itself.
    m_tree->setDragDropMode(QAbstractItemView::DragDrop);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setDragEnabled(true);
    // Drag and drop events of a scroll area arrive at its viewport, key events at the tree itself,
    // so the filter goes on both.
    m_viewport = m_tree->viewport();
    m_viewport->setAcceptDrops(true);
    m_viewport->installEventFilter(this);
    m_tree->installEventFilter(this);
    // FillTree and Drop block this signal while they rebuild nodes; FillTree makes the two calls
    // itself afterwards.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        UpdateButtons();
        RefreshSums();
    });
    // Just nodes without children are edited this way, because a double click on a parent folds or
    // unfolds it.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *Node) {
        if (Node && Node->childCount() == 0 && m_edit->isEnabled())
            m_edit->click();
    });
    // The data module's popup mirrors the buttons and opens the time details.
    if (QMenu *popup = DMNewMain() ? DMNewMain()->pmDepartments() : nullptr) {
        for (QAction *a : popup->actions()) {
            a->setVisible(true);
            // Actions are recognised by their translated text, so a caption in the popup must
            // equal the one used here; any other action is not connected.
            const QString text = a->text();
            const auto on = [&](auto Slot) { connect(a, &QAction::triggered, this, Slot); };
            if (text == ResourceString("New"))
                on([this] { m_new->click(); });
            else if (text == ResourceString("New Sub"))
                on([this] { m_newSub->click(); });
            else if (text == ResourceString("Edit"))
                on([this] { m_edit->click(); });
            else if (text == ResourceString("Delete"))
                on([this] { m_delete->click(); });
            else if (text == ResourceString("Sum details, own"))
                on([this] { ShowDetails(false); });
            else if (text == ResourceString("Sum details, total"))
                on([this] { ShowDetails(true); });
        }
        m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
        // The enabled states are copied from the buttons each time the popup opens. The two detail
        // actions have no button and need a selected department.
        connect(m_tree, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint &At) {
            const QList<QAction *> items = popup->actions();
            for (QAction *a : items) {
                const QString text = a->text();
                if (text == ResourceString("New"))
                    a->setEnabled(m_new->isEnabled());
                else if (text == ResourceString("New Sub"))
                    a->setEnabled(m_newSub->isEnabled());
                else if (text == ResourceString("Edit"))
                    a->setEnabled(m_edit->isEnabled());
                else if (text == ResourceString("Delete"))
                    a->setEnabled(m_delete->isEnabled());
                else if (text == ResourceString("Sum details, own") || text == ResourceString("Sum details, total"))
                    a->setEnabled(SelectedDepartment() != nullptr);
            }
            popup->exec(m_tree->viewport()->mapToGlobal(At));
        });
    }
    // The grouping buttons have no text until this call, and the command buttons no proper state
    // until the next.
    RefreshButtonCaptions();
    UpdateButtons();
}

// A number outside 1 to 10 changes nothing. The grouping is stored before FillTree, which picks
// the department type and the header from it.
void TDepartmentsPage::SetGrouping(int Grouping)
{
    if (Grouping < 1 || Grouping > 10)
        return;
    m_grouping = Grouping;
    m_form.SetDepartmentGrouping(Grouping);
    if (!m_groupings[std::size_t(Grouping - 1)]->isChecked())
        m_groupings[std::size_t(Grouping - 1)]->setChecked(true);
    FillTree();
}

// Add gets the department alone and no parent node, so a department is handed over before the
// departments below it.
void TDepartmentsPage::addNodes(TDepartmentList &List)
{
    for (int i = 0; i < List.GetCount(); ++i) {
        TDepartment *department = List.GetItems(i);
        if (!department)
            continue;
        m_form.DepartmentTree().Add(*department);
        if (TDepartmentList *children = department->GetDepartmentList())
            addNodes(*children);
    }
}

void TDepartmentsPage::FillTree()
{
    if (!m_tree)
        return;
    {
        // Clearing the tree can change the selection, which would refresh buttons and sums from a
        // half-filled tree. The block ends with this scope, and the refreshes follow once the tree
        // is complete. Without a customer the tree stays empty.
        const QSignalBlocker block(m_tree);
        m_form.DepartmentTree().Clear();
        if (TCustomer *customer = m_form.GetCurrentCustomer())
            if (TDepartmentList *list = customer->DepartmentList(typeOf(m_grouping)))
                addNodes(*list);
        m_tree->expandAll();
    }
    RefreshHeader();
    RefreshButtonCaptions();
    UpdateButtons();
    RefreshSums();
}

// A name of the customer's own for this grouping wins over the built-in one; without a customer
// the built-in one is shown.
void TDepartmentsPage::RefreshHeader()
{
    if (!m_header)
        return;
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (customer && customer->GetGridTypeSubNameUseOwn(TGridType::gtDepartment, m_grouping))
        m_header->setText(customer->GetGridTypeSubNameUsed(TGridType::gtDepartment, m_grouping));
    else
        m_header->setText(DepartmentResourceString(typeOf(m_grouping)));
}

// Uses the short built-in names where the header uses the long ones. The labels are found by name:
// lbDepA to lbDepJ are those that TDepartmentPage gives to its labels, so renaming them there
// breaks the link here. The buttons are still null when build made nothing.
void TDepartmentsPage::RefreshButtonCaptions()
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    for (int k = 1; k <= 10; ++k) {
        QAbstractButton *button = m_groupings[std::size_t(k - 1)];
        if (!button)
            continue;
        const bool own = customer && customer->GetGridTypeSubNameUseOwn(TGridType::gtDepartment, k);
        button->setText(own ? customer->GetGridTypeSubNameUsed(TGridType::gtDepartment, k) : DepartmentResourceStringShort(typeOf(k)));
        // The property page's labels of the department boxes follow the buttons.
        if (auto *label = m_form.findChild<QLabel *>(QStringLiteral("lbDep") + QChar(QLatin1Char('A').unicode() + k - 1)))
            label->setText(button->text());
    }
}

// A user without write access can still open the selected department, with the button reading
// "Show". New needs no selection, as a department can go to the top of the tree.
void TDepartmentsPage::UpdateButtons()
{
    if (!m_tree || m_form.GetShuttingDown())
        return;
    const bool write = m_form.UserCanWrite();
    const bool selected = SelectedDepartment() != nullptr;
    m_new->setEnabled(write);
    m_edit->setText(write ? ResourceString("Edit") : ResourceString("Show"));
    m_newSub->setEnabled(selected && write);
    // Takes over the state just set for New Sub, so that line has to come first.
    m_delete->setEnabled(m_newSub->isEnabled());
    m_edit->setEnabled(selected);
    m_tree->setDragEnabled(write);
}

// Several nodes can be selected, and the current node need not be one of them. The current one
// counts when it is selected, otherwise the first selected one; the answer is nullptr with no
// selection.
TDepartment *TDepartmentsPage::SelectedDepartment() const
{
    if (!m_tree)
        return nullptr;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    QTreeWidgetItem *node = m_tree->currentItem() && m_tree->currentItem()->isSelected() ? m_tree->currentItem()
                            : selected.isEmpty()                                      ? nullptr
                                                                                      : selected.first();
    return TDepartmentTree::DepartmentOf(node);
}

// With D selected below C, a sibling goes into C's list and a child into D's. For a sibling of a
// top department there is no owner, and the customer's list of the grouping is used, as it is when
// nothing is selected. Without a customer either, the result is nullptr.
TDepartmentList *TDepartmentsPage::TargetList(bool AsSibling) const
{
    TDepartment *department = SelectedDepartment();
    if (department && AsSibling)
        department = ownerDepartment(*department);
    if (department)
        return department->GetDepartmentList();
    TCustomer *customer = m_form.GetCurrentCustomer();
    return customer ? customer->DepartmentList(typeOf(m_grouping)) : nullptr;
}

void TDepartmentsPage::NewDepartment(bool AsChild)
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    // With the user's auto-create setting on, the window opens again after every department
    // stored, until EditDepartment returns false. The target is worked out anew in each round from
    // the selection as it is then.
    for (;;) {
        TDepartmentList *target = TargetList(!AsChild);
        if (!target) {
            if (!AsChild)
                TMessages::Impossible(ResourceString("Department adding"));
            return;
        }
        bool recalc = false;
        TEditNavigation navigation = TEditNavigation::enNone;
        // The new department's node comes from the observer of the stored department.
        if (!m_form.Doors().WorkPlanning->EditDepartment(&m_form, customer, typeOf(m_grouping), target, nullptr, AsChild, recalc,
                                                         navigation))
            return;
        TUserSettings *settings = userSettings();
        if (!settings || !settings->GetAutoCreate())
            return;
    }
}

// Edits the node and then, as long as the user asks for next or previous, its siblings; parents
// and children are not visited. Among four siblings, next from index 2 goes to 3, next from 3
// gives 4 and ends, and previous from 0 gives -1 and ends.
bool TDepartmentsPage::editNode(QTreeWidgetItem *Node)
{
    while (Node) {
        TDepartment *department = TDepartmentTree::DepartmentOf(Node);
        if (!department)
            return false;
        bool recalc = false;
        TEditNavigation navigation = TEditNavigation::enNone;
        if (!m_form.Doors().WorkPlanning->EditDepartment(&m_form, m_form.GetCurrentCustomer(), typeOf(m_grouping), nullptr,
                                                         department, false, recalc, navigation))
            return false;
        // Collected over all the nodes visited, so that one later change without influence does
        // not cancel an earlier one.
        m_sumsChanged = m_sumsChanged || recalc;
        // The department may have been renamed, so the node takes its caption again from the
        // department.
        Node->setText(0, TDepartmentTree::Caption(*department));
        QTreeWidgetItem *parent = Node->parent();
        const int index = parent ? parent->indexOfChild(Node) : m_tree->indexOfTopLevelItem(Node);
        const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
        const int next = navigation == TEditNavigation::enNext       ? index + 1
                         : navigation == TEditNavigation::enPrevious ? index - 1
                                                                     : -1;
        if (next < 0 || next >= count)
            return true;
        Node = parent ? parent->child(next) : m_tree->topLevelItem(next);
        // The selection moves along, so buttons and sums follow the department being edited.
        m_tree->setCurrentItem(Node, 0, QItemSelectionModel::ClearAndSelect);
    }
    return true;
}

// The flag is cleared first and read after the whole run through the siblings, so the question
// about recalculating comes at most once for each call.
void TDepartmentsPage::EditSelected()
{
    m_sumsChanged = false;
    TDepartment *department = SelectedDepartment();
    if (!department)
        return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        editNode(m_form.DepartmentTree().NodeOf(department));
        QApplication::restoreOverrideCursor();
    }
    if (!m_sumsChanged)
        return;
    if (MessageDlg(ResourceString("Changes that have influence on the total calulation have been made.\r\nRecalculate customer ?"),
                   TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        != TModalResult::mrYes)
        return;
    // The recalculation is the main form's menu action and runs just when that action exists and
    // is enabled.
    if (QAction *recalculate = m_form.MenuAction(QStringLiteral("acRecalculate")); recalculate && recalculate->isEnabled())
        recalculate->trigger();
}

// Left of LeftMargin means the top of the tree, whatever node lies there, and is accepted. Further
// right a node is needed. With B below A and C below B, B may not go onto C, but C may go onto A.
bool TDepartmentsPage::CanDrop(QTreeWidgetItem *Target, int X) const
{
    if (!m_form.UserCanWrite())
        return false;
    TDepartment *dragged = SelectedDepartment();
    if (!dragged)
        return false;
    if (!Target)
        return X < LeftMargin;
    // Onto itself or below itself the department would become its own ancestor.
    return X < LeftMargin || !isSelfOrBelow(*dragged, TDepartmentTree::DepartmentOf(Target));
}

// Returns true once the department has moved in the domain, false when the move is refused, not
// confirmed or has no destination. One department moves, that of SelectedDepartment, even when
// several nodes are selected.
bool TDepartmentsPage::Drop(QTreeWidgetItem *Target, int X)
{
    if (!CanDrop(Target, X))
        return false;
    TUserSettings *settings = userSettings();
    // The question is skipped when the user's settings accept department moves; without settings
    // it is asked.
    if (!(settings && settings->GetAutoAcceptDragDropDepartments())
        && MessageDlgCaption(ResourceString("Moving Object(s)"),
                             ResourceString("Are you sure that you want to move this object\r\nand its connected elements?"),
                             TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
               != TModalResult::mrYes)
        return false;
    TDepartment *dragged = SelectedDepartment();
    TDepartment *target = Target && X > LeftMargin ? TDepartmentTree::DepartmentOf(Target) : nullptr;
    TCustomer *customer = m_form.GetCurrentCustomer();
    TDepartmentList *destination = target ? target->GetDepartmentList()
                                   : customer ? customer->DepartmentList(typeOf(m_grouping))
                                              : nullptr;
    if (!dragged || !destination)
        return false;
    // The department leaves its old list before it joins the new one, so it is never in two lists
    // at once.
    if (TBaseList *source = dragged->GetOwnerList())
        source->Remove(dragged);
    destination->Add(dragged, true);
    QTreeWidgetItem *node = m_form.DepartmentTree().NodeOf(dragged);
    // The domain has changed already, so a missing node still counts as a successful move.
    if (!node)
        return true;
    // Taking the node out would move the selection to another node for a moment. The block lasts
    // to the end of the method, so the handler does not run for that nor for the final selection.
    const QSignalBlocker block(m_tree);
    QTreeWidgetItem *parent = node->parent();
    if (parent)
        parent->removeChild(node);
    else
        m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(node));
    // Null for a drop at the top of the tree, where the node becomes a top-level item. As a child
    // or at the top, it goes behind the existing nodes.
    QTreeWidgetItem *targetNode = target ? m_form.DepartmentTree().NodeOf(target) : nullptr;
    if (targetNode) {
        targetNode->addChild(node);
        targetNode->setExpanded(true);
    } else {
        m_tree->addTopLevelItem(node);
    }
    m_tree->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
    return true;
}

// Needs the displays that build makes; RefreshSums tests m_tree before it calls this.
void TDepartmentsPage::clearSums()
{
    for (auto &row : m_times)
        for (TZVRShowTime *d : row)
            d->SetValue(0);
    for (auto &row : m_costs)
        for (TZVRShowCost *d : row)
            d->SetValue(0);
}

// Column runs from 0 to 8 and stands for period type Column + 1. Without a list or a sum the
// displays keep what they show, so a department lacking one does not erase what others have added.
// With Accumulate, a shown 2.5 and a sum of 1.5 become 4.0.
void TDepartmentsPage::showSum(std::size_t Column, bool Total, TTimeCostPTList *List, TPlanType Plan, bool Accumulate)
{
    TTimeCostPT *sum = List ? List->GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType(Column + 1), Plan) : nullptr;
    if (!sum)
        return;
    TZVRShowTime *time = m_times[Total ? 1 : 0][Column];
    TZVRShowCost *cost = m_costs[Total ? 1 : 0][Column];
    time->SetPeriodType(sum->GetPeriodType());
    cost->SetPeriodType(sum->GetPeriodType());
    time->SetValue(sum->GetTime() + (Accumulate ? time->GetValue() : 0.0));
    cost->SetValue(sum->GetCost() + (Accumulate ? cost->GetValue() : 0.0));
}

// Takes the sums of the customer's active plan type. Returning early leaves the zeros from
// clearSums.
void TDepartmentsPage::showSums(TDepartment &Department, bool Accumulate)
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (!customer || m_form.GetEditState() == 5)
        return;
    const TPlanType plan = customer->GetActivePlanType();
    for (std::size_t c = 0; c < 9; ++c) {
        showSum(c, false, Department.GetSumList(), plan, Accumulate);
        showSum(c, true, Department.GetSumTotalList(), plan, Accumulate);
    }
    // The last three columns are read from the displays, so the loop above has to be done: column
    // 9 is 0 + 1, column 10 is 2 + 3, column 11 is 4 + 5. With 10 in Period 1 and 2 in its trim,
    // column 9 shows 12. They are set and not added to, so a further department is not counted
    // twice.
    for (std::size_t total = 0; total < 2; ++total)
        for (std::size_t n = 0; n < 3; ++n) {
            m_times[total][9 + n]->SetValue(m_times[total][2 * n]->GetValue() + m_times[total][2 * n + 1]->GetValue());
            m_costs[total][9 + n]->SetValue(m_costs[total][2 * n]->GetValue() + m_costs[total][2 * n + 1]->GetValue());
        }
}

void TDepartmentsPage::RefreshSums()
{
    if (!m_tree)
        return;
    clearSums();
    int i = 0;
    // The first department replaces the zeros and the later ones are added to it. Nodes without a
    // department are passed over and do not count as the first.
    for (QTreeWidgetItem *node : m_tree->selectedItems())
        if (TDepartment *department = TDepartmentTree::DepartmentOf(node))
            showSums(*department, i++ > 0);
}

void TDepartmentsPage::ShowDetails(bool Total)
{
    TDepartment *department = SelectedDepartment();
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (!department || !customer)
        return;
    // Both lists go to the window, and Total tells it which of the two popup entries was chosen.
    m_form.Doors().RecalcViews->ShowTimeDetails(&m_form, department->GetSumList(), department->GetSumTotalList(),
                                                customer->GetActivePlanType(), Total, true, true);
}

// Presses the buttons instead of calling their methods, so keys obey the same enabled states as
// the mouse.
void TDepartmentsPage::keyUp(int Key, Qt::KeyboardModifiers Modifiers)
{
    const auto press = [](QPushButton *Button) {
        if (Button->isEnabled())
            Button->click();
    };
    // Other modifier bits are dropped, so Insert and Delete on the numeric keypad, which carry a
    // keypad bit, still count as keys without a modifier.
    const Qt::KeyboardModifiers mods = Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier) {
        if (Key == Qt::Key_Space || Key == Qt::Key_F2)
            press(m_edit);
        else if (Key == Qt::Key_Insert)
            press(m_new);
        else if (Key == Qt::Key_Delete)
            press(m_delete);
    } else if (mods == Qt::ShiftModifier && Key == Qt::Key_Insert) {
        press(m_newSub);
    }
}

// With a height of 400 the tree takes 292, the sums start at 307 and the two labels at 333 and
// 355. The labels are 22 apart to stay beside their rows, so a new kSumRowHeight needs new
// distances here. With a height of 80 the tree shrinks to nothing and the sums take the whole
// panel.
void TDepartmentsPage::Panel_Dep_Tabsheet_AResize()
{
    if (!m_panel)
        return;
    const int h = m_panel->height(), w = m_panel->width();
    // Every distance from the panel's foot; none may reach above the panel.
    const auto fromFoot = [h](int Distance) { return std::max(0, h - Distance); };
    constexpr int labelsWidth = 48;
    m_tree->setGeometry(0, 0, w, fromFoot(108));
    const int sumsTop = fromFoot(93);
    m_sums->setGeometry(labelsWidth, sumsTop, std::max(0, w - labelsWidth), h - sumsTop);
    m_separator->setGeometry(0, fromFoot(90), labelsWidth - 2, 2);
    m_ownLabel->setGeometry(4, fromFoot(67), labelsWidth - 6, 20);
    m_totalLabel->setGeometry(4, fromFoot(45), labelsWidth - 6, 20);
}

// Returning false lets the watched widget go on with the event; returning true keeps drag and drop
// events from the tree's own handling.
bool TDepartmentsPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == m_panel) {
        if (Event->type() == QEvent::Resize)
            Panel_Dep_Tabsheet_AResize();
        return false;
    }
    if (Watched == m_tree && Event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(Event);
        keyUp(key->key(), key->modifiers());
        return false;
    }
    // Compared by address only: the filter also sees the events of the viewport's destruction.
    if (Watched != m_viewport)
        return false;
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The events for entering and moving derive from QDropEvent, which has the position and
        // source used here, so one cast serves both.
        auto *drag = static_cast<QDropEvent *>(Event);
        const QPoint at = drag->position().toPoint();
        // Drags that began in another widget are refused. CanDrop is asked on each move, so the
        // cursor shows whether the node under it would take the department.
        if (drag->source() == m_tree && CanDrop(m_tree->itemAt(at), at.x()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(Event);
        const QPoint at = drop->position().toPoint();
        // CanDrop is tested again inside Drop. A drop from another source moves nothing, yet the
        // event ends here.
        if (drop->source() == m_tree)
            Drop(m_tree->itemAt(at), at.x());
        // The tree's own move would take the node a second time.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    default: return false;
    }
}

} // namespace kv
