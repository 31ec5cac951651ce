// Marking in the main window's level tree: the keys and clicks that move the focus or mark
// branches, the commands that mark nodes by rule, the debounced sums of the marked levels and the
// find commands that open the level search window.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCursor>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <set>

namespace kv {

namespace {
// A status text for Target: panel 3 or 4, or 2 for panel 4 with the loading animation.
void postStatus(int Target, const QString &Text) { StatusSink().PostStatus(WM_STATUSTEXT, Text, Target); }

// Compares the numeric enum value, so a type inserted into TLevelType before the limit changes
// what counts as a room here. A null level is never a room.
bool isRoomType(const TLevel *Level) { return Level && int(Level->GetLevelType()) > 12; }

// Hands the tree's key and mouse events to the window before the tree acts on them.
class TTreeEvents : public QObject {
public:
    // The tree is passed as Parent and therefore owns the filter; the form is only referenced.
    TTreeEvents(TMainForm *Form, QObject *Parent) : QObject(Parent), m_form(Form) {}
    // Returning true swallows an event. Only a key press can do that, when MainTreeKeyDown reports
    // it as handled; the other events are acted on and then still reach the tree.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::KeyPress: return m_form->MainTreeKeyDown(*static_cast<QKeyEvent *>(Event));
        case QEvent::KeyRelease: m_form->MainTreeKeyUp(); break;
        case QEvent::MouseButtonPress:
            // The filter sits on both the tree and its viewport. Mouse positions are used in
            // viewport coordinates, so only events sent to the viewport count.
            if (Watched == m_form->MainTree()->viewport())
                m_form->MainTreeMouseDown(*static_cast<QMouseEvent *>(Event));
            break;
        case QEvent::MouseButtonRelease:
            if (Watched == m_form->MainTree()->viewport())
                m_form->MainTreeKeyUp();
            break;
        case QEvent::MouseButtonDblClick:
            if (Watched == m_form->MainTree()->viewport() && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton)
                m_form->MainTreeDblClick();
            break;
        default: break;
        }
        return false;
    }

private:
    TMainForm *m_form;
};
} // namespace

// The event filter and the selection and timer connections come before the menu lookup, so marking
// by mouse and keyboard still works if there is no Edit menu.
void TMainForm::buildMarkingCommands()
{
    auto *events = new TTreeEvents(this, m_tree);
    m_tree->installEventFilter(events);
    m_tree->viewport()->installEventFilter(events);
    // The tree must already have its model at this point. Giving a view another model also gives
    // it a new selection model, and this connection would stay with the old one.
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { MainTreeSelectionChanged(); });
    connect(m_timerAccumulatedSums, &QTimer::timeout, this, &TMainForm::AccumulatedSumsTimerTimer);

    QMenu *edit = menus::SubMenu(menuBar(), "miEdit");
    if (!edit)
        return;
    // Adds one Edit menu entry. An empty key sequence leaves it without a shortcut.
    const auto add = [this, edit](const char *Name, const char *Caption, QKeySequence Keys, std::function<void()> Run) {
        QAction *a = menus::AddItem(edit, QString::fromLatin1(Name), ResourceString(Caption), Keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, std::move(Run));
        return a;
    };
    edit->addSeparator();
    add("edtSelectAll", KV_TR_NOOP("&Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { edtSelectAllExecute(); });
    add("edtSelectAllVisibleRooms", KV_TR_NOOP("Select All &Visible Rooms"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A),
        [this] { markByRule(TMarkRule::VisibleRooms); });
    add("edtInvertSelection", KV_TR_NOOP("&Invert Selection"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { markByRule(TMarkRule::Invert); });
    add("edtInvertSelectionOnlyRooms", KV_TR_NOOP("Invert Selection (&Only Rooms)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
        [this] { markByRule(TMarkRule::InvertRooms); });
    add("edtSelectOnlyRoomsInSelection", KV_TR_NOOP("Select Only Rooms (Reduce Current Selection)"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I),
        [this] { markByRule(TMarkRule::ReduceRooms); });
    add("edtSelectOnlyActiveRoomsInSelection", KV_TR_NOOP("Select Only ACTIVE Rooms (Reduce Current Selection)"), {},
        [this] { markByRule(TMarkRule::ReduceActive); });
    add("edtSelectOnlyInactiveRoomsInSelection", KV_TR_NOOP("Select Only INACTIVE Rooms (Reduce Current Selection)"), {},
        [this] { markByRule(TMarkRule::ReduceInactive); });
    const std::pair<const char *, const char *> nested[] = {
        {"acSelectNestedCustomersFromSelected", KV_TR_NOOP("Select Nested Customers From Current Selection")},
        {"acSelectNestedBuildingsFromSelected", KV_TR_NOOP("Select Nested Buildings From Current Selection")},
        {"acSelectNestedBuildingFloorsFromSelected", KV_TR_NOOP("Select Nested Building Floors From Current Selection")},
        {"acSelectNestedRoomsFromSelected", KV_TR_NOOP("Select Nested Spaces From Current Selection")}};
    // Runs parallel to the captions above: entry i of one belongs to entry i of the other, so
    // "Nested Spaces" marks ltRoom.
    const TLevelType types[] = {TLevelType::ltCustomer, TLevelType::ltBuilding, TLevelType::ltFloor, TLevelType::ltRoom};
    for (int i = 0; i < 4; ++i)
        add(nested[i].first, nested[i].second, {}, [this, type = types[i]] { markNested(type); });
    edit->addSeparator();
    QAction *find = add("acFind", KV_TR_NOOP("&Find ..."), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { acFindExecute(); });
    // The numbers 0 to 3 go unchanged to SearchStep as all, first, next and previous.
    add("acFindAll", KV_TR_NOOP("Find &All"), QKeySequence(Qt::ALT | Qt::Key_F3), [this] { findAgain(0); });
    add("acFindFirst", KV_TR_NOOP("Find F&irst"), QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { findAgain(1); });
    add("acFindNext", KV_TR_NOOP("Find &Next"), QKeySequence(Qt::Key_F3), [this] { findAgain(2); });
    add("acFindPrevious", KV_TR_NOOP("Find Pr&evious"), QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findAgain(3); });
    // Find, and with it Ctrl+F, is available only while the tree has the keyboard focus. The
    // direct call below sets the first state, as the signal reports only later changes.
    const auto updateFind = [this, find] { find->setEnabled(QApplication::focusWidget() == m_tree); };
    connect(qApp, &QApplication::focusChanged, find, updateFind);
    updateFind();
}

// ---- queries ----------------------------------------------------------------------------------------

int TMainForm::GetSelectionCount() const { return int(m_tree->selectionModel()->selectedRows().size()); }

// The focused node and the marked nodes are separate in Qt: a Ctrl+click can unmark a node that
// stays current.
bool TMainForm::FocusedNodeMarked() const
{
    const QModelIndex current = m_tree->currentIndex();
    for (const QModelIndex &index : m_tree->selectionModel()->selectedRows())
        if (index == current)
            return true;
    return false;
}

// Gathers the customers behind the marked levels and counts them. Without a focused node the
// answer is 0.
int TMainForm::markedCustomerCount() const
{
    if (!m_tree->currentIndex().isValid())
        return 0;
    TListOfCustomers customers;
    customers.FillFromTree(GetSelectedLevels());
    return customers.GetCount();
}

bool TMainForm::SeveralCustomersMarked() const { return markedCustomerCount() > 1; }

bool TMainForm::AnyCustomerMarked() const { return markedCustomerCount() > 0; }

// ---- keys and mouse ---------------------------------------------------------------------------------

bool TMainForm::MainTreeKeyDown(const QKeyEvent &Key)
{
    // Arrow keys can carry the keypad modifier, on macOS as a rule; removing it lets the exact
    // comparisons below treat them as plain keys.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    TNode *node = TLevelTreeModel::NodeOf(m_tree->currentIndex());
    switch (Key.key()) {
    case Qt::Key_Asterisk: return true; // the tree's own expand-all would load every customer
    // Escape cancels a running drawing action but is still passed on to the tree.
    case Qt::Key_Escape:
        if (IsDrawingActive())
            m_doors.Drawing->CancelCurrentAction();
        return false;
    case Qt::Key_Insert: {
        if (m_pageData->currentIndex() != 0)
            return false;
        // Only Shift alone selects the child variant; Ctrl+Shift+Insert, for example, runs acAdd.
        ExecuteInsertAction(mods == Qt::ShiftModifier);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Exactly one of the two keys must be held. Ctrl+Alt with an arrow matches neither case
        // and goes to the tree.
        const bool altOrCtrl = mods == Qt::AltModifier || mods == Qt::ControlModifier;
        if (!node)
            return altOrCtrl;
        const QModelIndex index = m_model->IndexOf(node);
        // Collapses the whole loaded branch, not just the focused node, so that opening it again
        // shows one tier instead of the earlier depth.
        if (altOrCtrl && Key.key() == Qt::Key_Left) {
            m_tree->collapse(index);
            std::function<void(const TNode &)> collapse = [&](const TNode &N) {
                for (const auto &child : N.Children) {
                    m_tree->collapse(m_model->IndexOf(child.get()));
                    collapse(*child);
                }
            };
            collapse(*node);
            return true;
        }
        if (altOrCtrl) {
            // A node without a parent is the root, where expanding loads every customer, hence the
            // question. Declining still returns true, so the tree does not act on the key.
            if (!node->Parent
                && MessageDlgCaption(ResourceString("EXPAND ALL"), ResourceString("Are you sure that you want expand ALL customers?"),
                                     TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                       != TModalResult::mrYes)
                return true;
            ExpandNodeWithStatus(index);
            return true;
        }
        if (Key.key() == Qt::Key_Right && mods == Qt::NoModifier) {
            // The next node in tree order; the tree's own Right would then act on it a second time.
            const TNode *next = nullptr;
            // A first child wins, even when the node is collapsed, since scrollTo opens the
            // parents of its target. Only children already in memory are seen.
            if (!node->Children.empty())
                next = node->Children.front().get();
            // Without children, the search climbs until an ancestor or the node itself has a
            // following sibling. With A holding B and C, and D after A: A leads to B, B to C, and
            // C, the last child, climbs to A and finds D.
            for (const TNode *n = node; !next && n->Parent; n = n->Parent) {
                const auto &siblings = n->Parent->Children;
                for (std::size_t i = 0; i + 1 < siblings.size(); ++i)
                    if (siblings[i].get() == n)
                        next = siblings[i + 1].get();
            }
            // On the last node of the tree there is no next one; the focus stays and the key is
            // swallowed all the same.
            if (next) {
                const QModelIndex target = m_model->IndexOf(const_cast<TNode *>(next));
                m_tree->scrollTo(target);
                // Moves the focus and reduces the marks to this one node, so
                // MainTreeSelectionChanged takes its direct path for a single mark.
                m_tree->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
            }
            return true;
        }
        return false;
    }
    default: return false;
    }
}

// Also called when a mouse button is released over the tree, so both ways of moving the focus end
// with a repaint.
void TMainForm::MainTreeKeyUp() { RepaintDrawing(false); }

void TMainForm::ExecuteInsertAction(bool Shift)
{
    if (m_pageData->currentIndex() != 0)
        return;
    // The command runs through its menu action, so a disabled action blocks the Insert key as
    // well.
    QAction *action = MenuAction(Shift ? QStringLiteral("acAddChild") : QStringLiteral("acAdd"));
    if (action && action->isEnabled())
        action->trigger();
}

void TMainForm::ExpandNodeWithStatus(const QModelIndex &Index)
{
    // The text is cleared on scope exit, so it also disappears when loading throws.
    postStatus(2, ResourceString("Loading Related Room Data..."));
    const auto cleared = OnScopeExit([] { postStatus(2, QString()); });
    // The children come from the database as the nodes are opened; all of them are loaded first.
    if (TNode *node = TLevelTreeModel::NodeOf(Index))
        LoadSubtreeChildren(node);
    m_tree->expandRecursively(Index);
}

// Runs before the tree handles the press. Plain clicks are left entirely to the tree; Shift or
// Ctrl adds a repaint, and holding Alt as well marks everything below the clicked node.
void TMainForm::MainTreeMouseDown(const QMouseEvent &Mouse)
{
    const Qt::KeyboardModifiers mods = Mouse.modifiers();
    if (Mouse.button() != Qt::LeftButton || !(mods & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    if (mods & Qt::AltModifier)
        if (TNode *node = TLevelTreeModel::NodeOf(m_tree->indexAt(Mouse.position().toPoint()))) {
            // The node is taken from the mouse position because the focus has not moved yet. Its
            // descendants are gathered first and marked in one call, so a large branch raises one
            // selection change rather than one per node. Existing marks stay.
            QItemSelection marks;
            std::function<void(const TNode &)> walk = [&](const TNode &N) {
                for (const auto &child : N.Children) {
                    const QModelIndex index = m_model->IndexOf(child.get());
                    marks.select(index, index);
                    walk(*child);
                }
            };
            walk(*node);
            m_tree->selectionModel()->select(marks, QItemSelectionModel::Select);
        }
    RepaintDrawing(false);
}

void TMainForm::MainTreeDblClick()
{
    const TNode *node = TLevelTreeModel::NodeOf(m_tree->currentIndex());
    IDrawingEngine &drawing = *m_doors.Drawing;
    // Starts the wall tool only from a node without children, with a current customer, and while
    // the drawing is in its draw state with no step under way; the tool must also agree. In any
    // other case the double click is left to the tree.
    if (!IsDrawingActive() || !node || m_model->hasChildren(m_tree->currentIndex()) || !GetCurrentCustomer()
        || drawing.GeneralState() != TCAD_GeneralStates::gsDraw || drawing.DrawState() != TCAD_DrawStates::dsNone
        || !m_doors.DrawingTools->CanDrawPlusWalls())
        return;
    // The pointer goes where the tool's button is, as if the user had taken the tool there.
    if (auto *button = findChild<QWidget *>(QStringLiteral("toolbtnDrawAdd")); button && button->isVisible())
        QCursor::setPos(button->mapToGlobal(QPoint(0, 0)));
    m_doors.DrawingTools->DrawPlusWalls();
}

// ---- the debounced sums -----------------------------------------------------------------------------

void TMainForm::MainTreeSelectionChanged()
{
    // Changes made by a marking command or by AfterSelectionChange itself are ignored here; the
    // command reports once when it is finished.
    if (m_selectingByCommand || m_markingByProgram)
        return;
    // A single mark is handled at once. If the timer is still running from an earlier change,
    // AfterSelectionChange stops short of the sums and the timer brings them later.
    if (GetSelectionCount() == 1) {
        AfterSelectionChange();
        return;
    }
    if (!m_timerAccumulatedSums->isActive()) {
        // No real count is -100, so the first tick can only record the count and the sums come
        // with the second tick at the earliest.
        m_sumsCountSeen = -100;
        m_timerAccumulatedSums->start();
    }
}

void TMainForm::AccumulatedSumsTimerTimer()
{
    // The timer is not stopped here, so the check is repeated at the next tick.
    if (IsBusy(3))
        return;
    const int count = GetSelectionCount();
    // Two ticks in a row must see the same count. With ticks seeing 5, 9 and 9 marks, the first
    // two only record and the third goes on to the sums. This needs a timer that repeats.
    if (count != m_sumsCountSeen) {
        m_sumsCountSeen = count;
        return;
    }
    // Must come before the call, because AfterSelectionChange leaves without calculating while the
    // timer is active.
    m_timerAccumulatedSums->stop();
    AfterSelectionChange();
}

// Works in two stages: it first tidies marks and focus, then refreshes the property pages and cost
// views. The second stage is left out while more changes are expected.
void TMainForm::AfterSelectionChange()
{
    // Prevents nested runs, which the selection changes or refreshes made below could otherwise
    // start.
    if (m_afterSelectionRunning || m_markingByProgram || IsBusy(0))
        return;
    m_afterSelectionRunning = true;
    const auto done = OnScopeExit([this] { m_afterSelectionRunning = false; });
    {
        // Held only for this block: the adjustments raise selectionChanged, and the flag keeps
        // MainTreeSelectionChanged from answering them.
        m_markingByProgram = true;
        const auto program = OnScopeExit([this] { m_markingByProgram = false; });
        QItemSelectionModel *selection = m_tree->selectionModel();
        // The root does not count within a multiple selection: root plus three customers leaves
        // three marks. Marked alone, it stays.
        if (GetSelectionCount() > 1 && m_model->Root()) {
            const QModelIndex root = m_model->IndexOf(m_model->Root());
            selection->select(root, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
        const QModelIndexList marked = selection->selectedRows();
        // Puts the focus on a marked node when it rests on an unmarked one. NoUpdate moves the
        // focus without touching the marks.
        if (!marked.isEmpty() && !FocusedNodeMarked())
            selection->setCurrentIndex(marked.front(), QItemSelectionModel::NoUpdate);
    }
    // The tidying above has been done by now; only the costly refresh waits for the timer, the end
    // of a marking command or the end of a search.
    if (m_timerAccumulatedSums->isActive() || m_selectingByCommand || m_doors.CostSheets->SearchRunning())
        return;
    postStatus(2, ResourceString("Calculate Accumulated Sums..."));
    RequestPropertyRefresh(false);
    // Read after the root was unmarked, and shared by both cost views so that they show the same
    // levels.
    const std::vector<TLevel *> levels = GetSelectedLevels();
    m_doors.RecalcViews->RefreshOwnTimeCosts(levels);
    m_doors.RecalcViews->RefreshTotalTimeCosts(levels);
    m_doors.RecalcViews->RefreshDetailsHeader();
    postStatus(2, QString());
}

// ---- marking commands -------------------------------------------------------------------------------

std::vector<TMainForm::TNode *> TMainForm::nodesInTreeOrder() const
{
    // Filled parent first, then its children in order, so the root is entry 0; markNodes relies on
    // that. Without a root the list is empty.
    std::vector<TNode *> nodes;
    std::function<void(TNode *)> walk = [&](TNode *N) {
        nodes.push_back(N);
        for (const auto &child : N->Children)
            walk(child.get());
    };
    if (m_model->Root())
        walk(m_model->Root());
    return nodes;
}

// Visible means that every ancestor is expanded, whether or not the node is scrolled into view.
// The node's own expansion plays no part.
bool TMainForm::nodeVisible(const TNode *Node) const
{
    for (const TNode *n = Node->Parent; n; n = n->Parent)
        if (!m_tree->isExpanded(m_model->IndexOf(const_cast<TNode *>(n))))
            return false;
    return true;
}

// Wraps a whole command so that its many selection changes lead to a single update.
void TMainForm::runMarkingCommand(const std::function<void()> &Mark)
{
    m_selectingByCommand = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto done = OnScopeExit([this] {
        QApplication::restoreOverrideCursor();
        // The flag has to fall before the next call, which would otherwise return at once. Being
        // on scope exit, this also runs when Mark throws, so cursor and flag are restored.
        m_selectingByCommand = false;
        MainTreeSelectionChanged();
    });
    Mark();
}

// Replaces all marks by the nodes for which Keep answers true. Keep also learns whether the node
// was marked before, which is what the invert and reduce rules are built on.
void TMainForm::markNodes(const std::function<bool(TNode &, bool WasMarked)> &Keep)
{
    QItemSelectionModel *selection = m_tree->selectionModel();
    // Snapshot of the old marks, kept as a set because it is asked once for every node.
    std::set<const TNode *> before;
    for (const QModelIndex &index : selection->selectedRows())
        before.insert(TLevelTreeModel::NodeOf(index));
    const std::vector<TNode *> nodes = nodesInTreeOrder();
    QItemSelection marks;
    QModelIndex first;
    // Starts at 1 to leave out the root, which these commands never mark.
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (Keep(*nodes[i], before.count(nodes[i]) > 0)) {
            const QModelIndex index = m_model->IndexOf(nodes[i]);
            marks.select(index, index);
            if (!first.isValid())
                first = index;
        }
    // One call swaps the old marks for the new ones. If Keep accepted nothing, the selection
    // becomes empty and the focus stays where it was.
    selection->select(marks, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (first.isValid())
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

void TMainForm::edtSelectAllExecute()
{
    if (IsDrawingActive())
        return;
    // The command follows the keyboard focus, so Ctrl+A in another control selects that control's
    // content instead of tree nodes.
    QWidget *control = QApplication::focusWidget();
    try {
        if (control == m_tree) {
            runMarkingCommand([this] {
                TNode *root = m_model->Root();
                if (root && !root->Children.empty())
                    m_tree->selectionModel()->setCurrentIndex(m_model->IndexOf(root->Children.front().get()),
                                                              QItemSelectionModel::NoUpdate);
                // Accepts every visible node of whatever type; branches hidden under a collapsed
                // node are not marked.
                markNodes([this](TNode &N, bool) { return nodeVisible(&N); });
            });
        } else if (m_personnel && control == m_personnel) {
            m_personnel->selectAll();
        } else if (control) {
            // Calls selectAll by name, which reaches any widget offering it as a slot, such as a
            // line edit, without knowing its class. For other widgets the call has no effect.
            QMetaObject::invokeMethod(control, "selectAll");
        }
    } catch (const std::exception &e) {
        MessageDlg(ResourceString("Select all failed: %1").arg(QString::fromUtf8(e.what())), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

// Each rule is a test on one node and its old mark; markNodes does the rest.
void TMainForm::markByRule(TMarkRule Rule)
{
    runMarkingCommand([this, Rule] {
        if (Rule == TMarkRule::VisibleRooms)
            m_tree->setFocus();
        markNodes([this, Rule](TNode &N, bool Was) {
            TLevel *level = N.Data.Level;
            // This comes before all rules, so a marked node inside a collapsed branch loses its
            // mark, even under the reduce rules.
            if (!nodeVisible(&N) || !level)
                return false;
            switch (Rule) {
            case TMarkRule::VisibleRooms: return isRoomType(level);
            // With A marked and B and C not, the result is B and C.
            case TMarkRule::Invert: return !Was;
            // The type test also drops marked nodes that are not rooms: a marked floor with rooms
            // R1 marked and R2 unmarked leaves just R2.
            case TMarkRule::InvertRooms: return !Was && isRoomType(level);
            case TMarkRule::ReduceRooms: return Was && isRoomType(level);
            // A room also counts as inactive when only one of its parents is.
            case TMarkRule::ReduceActive: return Was && isRoomType(level) && !level->InActiveSelfOrParent();
            case TMarkRule::ReduceInactive: return Was && isRoomType(level) && level->InActiveSelfOrParent();
            }
            return false;
        });
    });
}

// Walks down from the marked nodes, opening branches on the way, and then marks the nodes of the
// wanted type it came across.
void TMainForm::markNested(TLevelType Type)
{
    runMarkingCommand([this, Type] {
        // A set, because a node can be reached twice, for instance when a customer and one of its
        // buildings are both marked.
        std::set<const TNode *> collected;
        std::function<void(TNode &)> walk = [&](TNode &N) {
            const TLevelType type = N.Data.Level ? N.Data.Level->GetLevelType() : TLevelType::ltNone;
            // A match ends the descent, so nothing below it is loaded or opened.
            if (type == Type) {
                collected.insert(&N);
                return;
            }
            // Relies on TLevelType growing with depth: looking for floors, a marked room lies too
            // deep and ends here, while a marked building is opened and searched.
            if (int(type) > int(Type))
                return;
            // Expanding loads the tier below the children, so the walk always finds them loaded.
            if (!N.Data.ChildrenLoaded && N.Parent)
                LoadNodeChildren(N.Parent);
            MainTreeExpanding(&N);
            // Opening the branch is part of the result: the final test accepts only visible nodes,
            // so matches under a collapsed node would be lost.
            m_tree->expand(m_model->IndexOf(&N));
            for (const auto &child : N.Children)
                walk(*child);
        };
        // The old marks are read here as starting points, so this loop must finish before
        // markNodes replaces them.
        for (const QModelIndex &index : m_tree->selectionModel()->selectedRows())
            if (TNode *node = TLevelTreeModel::NodeOf(index))
                walk(*node);
        markNodes([&](TNode &N, bool) { return nodeVisible(&N) && N.Data.Level && collected.count(&N); });
    });
}

// ---- find ---------------------------------------------------------------------------------------------

void TMainForm::acFindExecute()
{
    // The question about searching all customers comes only when no search window exists and the
    // root is focused. A yes is remembered until ForgetSearchWindow; a no ends the command before
    // a window is created.
    TNode *focused = TLevelTreeModel::NodeOf(m_tree->currentIndex());
    const bool rootFocused = focused && !focused->Parent;
    ICostSheets &search = *m_doors.CostSheets;
    if (!search.SearchWindowExists() && rootFocused && !m_searchAllConfirmed) {
        m_searchAllConfirmed = MessageDlgCaption(ResourceString("SEARCH ALL"),
                                                 ResourceString("Are you sure that you want do search (and expand) on ALL customers?"),
                                                 TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                               == TModalResult::mrYes;
        if (!m_searchAllConfirmed)
            return;
    }
    // The window is created once and the problem domain's three search callbacks are set along
    // with it. Later calls only show the window.
    if (!search.SearchWindowExists()) {
        search.CreateSearchWindow(this);
        m_pd->SetOnSearchMatchEvent([this](TObject *Obj) { return m_doors.CostSheets->SearchMatches(Obj); });
        // The last argument tells the two text callbacks apart: false asks for the filter on a
        // single line, true for several lines.
        m_pd->SetOnSearchFilterAsTextSingleLineEvent([this](QString &Text) { m_doors.CostSheets->SearchFilterText(Text, false); });
        m_pd->SetOnSearchFilterAsTextMultiLineEvent([this](QString &Text) { m_doors.CostSheets->SearchFilterText(Text, true); });
    }
    search.ShowSearchWindow();
}

void TMainForm::findAgain(int Step)
{
    ICostSheets &search = *m_doors.CostSheets;
    // With a window, the step goes to the running search. Without one, every find key acts like
    // Find itself and the step is dropped.
    if (search.SearchWindowExists()) {
        search.SearchStep(Step);
        return;
    }
    QAction *find = MenuAction(QStringLiteral("acFind"));
    // acFindExecute is called directly, past the action, so the enabled state that limits Find to
    // the focused tree has to be tested here.
    if (find && find->isEnabled())
        acFindExecute();
}

void TMainForm::ForgetSearchWindow()
{
    // The earlier consent is withdrawn together with the window, so the next search from the root
    // asks again.
    m_searchAllConfirmed = false;
    m_doors.CostSheets->FreeSearchWindow();
}

} // namespace kv
