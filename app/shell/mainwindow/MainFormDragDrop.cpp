// Drag and drop on the main window's level tree: levels dragged inside the tree move under a new
// parent (or are copied to another customer), and departments, quality and service profiles and
// basis models dragged from their lists are assigned to the room-type levels they are dropped on, and
// a work plan dropped there takes the rooms' work.
#include "app/shell/mainwindow/MainForm.h"

#include "app/components/values/DragKeys.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace kv {

namespace {
const QString kLevelsMime = QStringLiteral("application/x-kalvora-levels");

// A null level counts as locked, so callers may pass the level of a node that has none. A lock on
// a parent blocks the level too.
bool unlocked(TLevel *Level) { return Level && !Level->LockStateSelfOrParent(); }
// The bound is exclusive: type 13 passes, type 12 does not.
bool unlockedRoomType(TLevel *Level) { return unlocked(Level) && int(Level->GetLevelType()) > 12; }

// The level tree while its drag is in progress, for the key filter of the drag.
class TTreeDragSource : public components::TDragSource {
public:
    explicit TTreeDragSource(bool Several) : m_several(Several) {}
    // Nothing to end here, because QDrag runs the drag and finishes it by itself.
    void EndDrag(bool) override {}
    bool DragsSeveral() const override { return m_several; }
    components::TDragCursor GetDragCursor() const override { return m_cursor; }
    void SetDragCursor(components::TDragCursor Cursor) override { m_cursor = Cursor; }

private:
    bool m_several;
    // MainTreeDragOver replaces this cursor only for drags from other sources; the tree's own drag
    // keeps the start value unless the key filter changes it.
    components::TDragCursor m_cursor = components::TDragCursor::crDrag;
};

// Starts a drag of the selected row of a list frame's view; the tree takes the drop.
class TListDrags : public QObject {
public:
    // The list is the parent and so owns the filter. The filter itself is installed on the list's
    // viewport, where the mouse events of an item view arrive.
    explicit TListDrags(QTreeWidget *List) : QObject(List), m_list(List) {}
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::MouseButtonPress) {
            m_pressed = static_cast<QMouseEvent *>(Event)->position().toPoint();
            // The press is only noted and passed on, so the list still selects the row that a
            // following drag will carry.
            return false;
        }
        if (Event->type() != QEvent::MouseMove)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(Event);
        // A drag needs the left button held, the platform's minimum distance from the press and a
        // current row. Until then the moves go on to the list.
        if (!(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - m_pressed).manhattanLength() < QApplication::startDragDistance()
            || !m_list->currentItem())
            return false;
        // The source can live on the stack because exec returns only when the drag is over. The
        // guard is declared after it and so runs first, clearing the global pointer before the
        // object is gone.
        TTreeDragSource source(false);
        components::SetDragInProgress(&source);
        const auto done = OnScopeExit([] { components::SetDragInProgress(nullptr); });
        auto *drag = new QDrag(m_list);
        // QDrag does not start without mime data, but it may be empty: the drop recognises the
        // drag by its source widget and asks the registered handler for the object.
        drag->setMimeData(new QMimeData);
        drag->exec(Qt::LinkAction | Qt::CopyAction);
        // The move is consumed, so the list does not also treat it as a selection by mouse.
        return true;
    }

private:
    QTreeWidget *m_list;
    QPoint m_pressed;
};

// Starts the tree's own drag and takes the drops of the tree and of the registered sources.
class TTreeDrops : public QObject {
public:
    TTreeDrops(TMainForm *Form, QObject *Parent) : QObject(Parent), m_form(Form) {}
    bool eventFilter(QObject *, QEvent *Event) override
    {
        // Only the drag's own events reach the window: others come also while it is destroyed.
        switch (Event->type()) {
        case QEvent::MouseButtonPress: m_pressed = static_cast<QMouseEvent *>(Event)->position().toPoint(); break;
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(Event);
            QTreeView *tree = m_form->MainTree();
            // Here a selection is required instead of a current row, because the selected levels
            // are what gets moved.
            if (!(mouse->buttons() & Qt::LeftButton)
                || (mouse->position().toPoint() - m_pressed).manhattanLength() < QApplication::startDragDistance()
                || !tree->selectionModel()->hasSelection())
                return false;
            TTreeDragSource source(m_form->GetSelectionCount() > 1);
            components::SetDragInProgress(&source);
            const auto done = OnScopeExit([] { components::SetDragInProgress(nullptr); });
            auto *drag = new QDrag(tree);
            auto *data = new QMimeData;
            // The format carries no content. MainTreeDragOver and moveDraggedLevels read the
            // levels from the tree's selection, which must therefore stay unchanged until the drop
            // has been handled.
            data->setData(kLevelsMime, QByteArray());
            drag->setMimeData(data);
            drag->exec(Qt::MoveAction);
            return true;
        }
        case QEvent::DragEnter:
            // Entering is always taken, or the moves over the nodes that do accept never come.
            static_cast<QDragEnterEvent *>(Event)->acceptProposedAction();
            return true;
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(Event);
            // The decision is made anew for each move, since it depends on the node under the
            // pointer.
            const bool accept = m_form->MainTreeDragOver(drag->source(), nodeAt(drag->position().toPoint()));
            drag->setAccepted(accept);
            if (accept)
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(Event);
            TLevelTreeModel::TNode *target = nodeAt(drop->position().toPoint());
            // The same test as for the moves runs once more, so a drop cannot reach a node that a
            // move would have refused. The event is accepted before the work starts, as that may
            // open message boxes.
            if (m_form->MainTreeDragOver(drop->source(), target)) {
                drop->acceptProposedAction();
                m_form->MainTreeDragDrop(drop->source(), target);
            }
            // Also true for a refused drop: the tree view's own drop handling must not run on the
            // model.
            return true;
        }
        default: return false;
        }
        return false;
    }

private:
    // Beside the rows indexAt gives an invalid index, so both window methods called with the
    // result test it for null.
    TLevelTreeModel::TNode *nodeAt(QPoint Pos) const { return TLevelTreeModel::NodeOf(m_form->MainTree()->indexAt(Pos)); }
    TMainForm *m_form;
    QPoint m_pressed;
};
} // namespace

void TMainForm::buildDragDrop()
{
    m_tree->setDragEnabled(false); // the filter starts the drag itself
    m_tree->setAcceptDrops(true);
    m_tree->viewport()->setAcceptDrops(true);
    // Drop and mouse events of an item view go to its viewport, so a filter on the tree itself
    // would miss them. The tree owns the filter.
    m_tree->viewport()->installEventFilter(new TTreeDrops(this, m_tree));
}

// Selected is called at the drop to fetch the object, Dropped after the assignment so that the
// source can refresh its row. Either may be empty.
void TMainForm::RegisterDropSource(QWidget *Source, TDropKind Kind, std::function<TBaseObject *()> Selected,
                                   std::function<void(TBaseObject *)> Dropped)
{
    // Frames come and go with their pages: the entries of destroyed ones go first.
    std::erase_if(m_dropSources, [](const TDropSource &s) { return !s.Widget; });
    // A widget registered twice has two entries, and dropSource finds the earlier one.
    m_dropSources.push_back({Source, Kind, std::move(Selected), std::move(Dropped)});
}

void TMainForm::RegisterListFrameDrops(TFrameStdList &Frame, TDropKind Kind)
{
    QTreeWidget *list = Frame.lvList;
    // The handlers are kept in the window's list and can outlast the frame, so they hold a guarded
    // pointer and test it at each call.
    const QPointer<TFrameStdList> frame(&Frame);
    RegisterDropSource(
        list, Kind, [frame] { return frame ? frame->GetSelectedItem() : nullptr; },
        [frame](TBaseObject *Obj) {
            if (frame)
                frame->UpdateListItem(Obj);
        });
    // Registering only makes the tree take the drop; this filter is what lets the drag start in
    // the list.
    list->viewport()->installEventFilter(new TListDrags(list));
}

// The result points into the vector, so it is valid only until the next registration; null means
// the drag comes from an unregistered widget.
const TMainForm::TDropSource *TMainForm::dropSource(const QObject *Source) const
{
    for (const TDropSource &s : m_dropSources)
        if (s.Widget && s.Widget == Source)
            return &s;
    return nullptr;
}

// Answers whether the node takes the drag and, for drags from other sources, also sets the cursor.
// It changes no data, as it runs on each move and again at the drop.
bool TMainForm::MainTreeDragOver(QObject *Source, TNode *Target)
{
    if (!UserCanRead() || !UserCanWrite())
        return false;
    TLevel *targetLevel = Target ? Target->Data.Level : nullptr;
    if (components::TDragSource *drag = components::DragInProgress(); drag && Source != m_tree) {
        // The multiple cursor announces what MainTreeDragDrop does with a drop on one of several
        // marked nodes: it offers the object to all suitable ones.
        const bool several = targetLevel && GetSelectionCount() > 1 && m_tree->selectionModel()->isSelected(m_model->IndexOf(Target));
        drag->SetDragCursor(several ? components::TDragCursor::crMultiDrag : components::TDragCursor::crDrag);
    }
    if (Source == m_tree) {
        if (!Target)
            return false;
        m_tree->viewport()->update();
        TListOfDraggedLevels dragged;
        dragged.FillFromTree(GetSelectedLevels());
        if (dragged.GetCount() == 0 || dragged.GetAnyLocked())
            return false;
        const TNode *focused = TLevelTreeModel::NodeOf(m_tree->currentIndex());
        // A drop on the parent the focused node already has would change nothing. Only the focused
        // node is compared, not each dragged one.
        if (focused && focused->Parent == Target)
            return false;
        // A parent must have a smaller type than its children, so comparing the target with the
        // smallest dragged type covers all dragged levels.
        const int lowest = int(dragged.GetMinLevelType());
        // The node without a parent is the root; it takes the drag if the smallest dragged type is
        // 5 or less.
        if (!Target->Parent)
            return lowest <= 5;
        if (!targetLevel)
            return false;
        const int type = int(targetLevel->GetLevelType());
        // From type 6 on, the target must also be above 4. Smallest type 7 goes under type 5 or 6
        // but not under 4, while type 4 may go under any smaller one.
        return unlocked(targetLevel) && type < lowest && (lowest < 6 || type > 4);
    }
    const TDropSource *source = dropSource(Source);
    if (!source)
        return false;
    // For departments the target is not examined here; MainTreeDragDrop leaves out a missing node
    // and locked levels. The other kinds need an unlocked level above type 12.
    return source->Kind == TDropKind::Department || unlockedRoomType(targetLevel);
}

// The page condition holds even for users whose settings accept moves automatically; that setting
// only saves them the question. Without an active user or settings the question is asked.
bool TMainForm::confirmLevelMove()
{
    if (m_pageData->currentWidget() != Page(QStringLiteral("TabSheet_Properties"))) {
        MessageDlg(ResourceString("You must be on the \"properties\" tabsheet to perform this action !"), TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbOK});
        return false;
    }
    TUser *user = TUserList::GetActiveUser();
    if (user && user->GetSettings() && user->GetSettings()->GetAutoAcceptDragDropLevels())
        return true;
    return MessageDlgCaption(ResourceString("Moving Object(s)"),
                             ResourceString("Are you sure that you want to move this object\r\nand its connected elements?"),
                             TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        == TModalResult::mrYes;
}

void TMainForm::MainTreeDragDrop(QObject *Source, TNode *Target)
{
    if (!Target)
        return;
    if (Source == m_tree) {
        moveDraggedLevels(Target);
        return;
    }
    const TDropSource *source = dropSource(Source);
    TBaseObject *object = source && source->Selected ? source->Selected() : nullptr;
    if (!object)
        return;
    // A drop on one of several marked rooms goes to all of them.
    const bool targetMarked = m_tree->selectionModel()->isSelected(m_model->IndexOf(Target));
    // Marked rows that are locked or not above type 12 drop out without a message: of five marked
    // rooms with two locked, three remain.
    std::vector<TNode *> receivers;
    if (targetMarked)
        for (const QModelIndex &index : m_tree->selectionModel()->selectedRows())
            if (TNode *node = TLevelTreeModel::NodeOf(index); unlockedRoomType(node->Data.Level))
                receivers.push_back(node);
    // Copied because the source entry may move or vanish when another source registers while the
    // message boxes below are open.
    const TDropKind kind = source->Kind;
    // Leaving the switch by break marks the customer for recalculation; leaving by return skips
    // that, as for quality profiles and for a plan of another customer.
    const auto assign = [this, kind, object](TLevel &Level) {
        TServiceInfo *service = Level.GetServiceInfo();
        switch (kind) {
        case TDropKind::Department:
            if (auto *department = dynamic_cast<TDepartment *>(object))
                Level.DepartmentAssign(department);
            break;
        case TDropKind::QualityProfile:
            if (service)
                service->SetQualityProfile(dynamic_cast<TQualityProfile *>(object));
            return; // the calculation does not use it
        case TDropKind::ServiceProfile:
            if (auto *profile = dynamic_cast<TServiceProfile *>(object); service && profile) {
                // The user's temporary behaviour decides which of the two setters applies the
                // profile.
                if (TUserList::GetTemporaryBehaviours().SetDataOnLevelFromServiceProfile)
                    service->SetNewServiceProfile(profile);
                else
                    service->SetServiceProfile(profile);
            }
            break;
        case TDropKind::BasisModel: Level.SetNewBasisModel(object); break;
        case TDropKind::WorkPlan: {
            // A plan takes work of its own customer's rooms only.
            auto *plan = dynamic_cast<TWorkPlan *>(object);
            if (!plan || plan->OwnerRef() != Level.GetCustomerLevel())
                return;
            plan->AddWork(Level, plan->GetObjectWorkType()->GetValues(), TBasisTrimType::btBasis, {}, true);
            break;
        }
        }
        if (TCustomer *customer = Level.GetCustomerLevel())
            MarkCustomerNeedsRecalc(*customer);
    };
    // A copy: the boxes of the walk run events that may register sources.
    const auto dropped = [heard = source->Dropped, object] {
        if (heard)
            heard(object);
    };
    // An unmarked target, or fewer than two suitable rows, means that only the node under the
    // pointer is considered, without a question. Here a department may go to any unlocked level,
    // while the list of receivers holds room types only.
    if (!targetMarked || receivers.size() < 2) {
        if (unlocked(Target->Data.Level) && (kind == TDropKind::Department || unlockedRoomType(Target->Data.Level)))
            assign(*Target->Data.Level);
        dropped();
        return;
    }
    struct TLines {
        const char *What, *Assign;
    };
    // Rows are picked by int(kind), so they must stand in the order of the TDropKind values, and a
    // new kind needs a row here. The texts are only marked for translation and are translated when
    // picked.
    static const TLines lines[] = {
        {KV_TR_NOOP("More than one room are selected as reciever of the dragged department."), KV_TR_NOOP("Assign department:")},
        {KV_TR_NOOP("More than one room are selected as reciever of the dragged quality profile."), KV_TR_NOOP("Assign quality profile:")},
        {KV_TR_NOOP("More than one room are selected as reciever of the dragged serviceprofile."), KV_TR_NOOP("Assign serviceprofile:")},
        {KV_TR_NOOP("More than one room are selected as reciever of the dragged basismodel."), KV_TR_NOOP("Assign basismodel:")},
        {KV_TR_NOOP("More than one room are selected as reciever of the dragged workplan."), KV_TR_NOOP("Assign workplan:")}};
    const TLines &text = lines[int(kind)];
    const QString line1 = ResourceString(text.What);
    const QString line2 = ResourceString(text.Assign);
    bool toAll = false;
    int k = 0;
    // Goes from the last collected receiver to the first while k counts upwards, so with three
    // rooms the box for the last one shows "1/3".
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it) {
        ++k;
        if (!toAll) {
            const TModalResult answer = MessageDlg(
                line1 + QStringLiteral("\r\n\r\n") + QString::number(k) + QLatin1Char('/') + QString::number(receivers.size())
                    + QStringLiteral("\r\n") + line2 + QStringLiteral("  ") + object->GetUserID() + QLatin1Char(' ') + object->GetText()
                    + ResourceString("To room:") + (*it)->Text,
                TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbYesToAll});
            // Cancel ends the walk but keeps the assignments already made, No leaves out this room
            // only, and Yes to all stops the asking from this room on.
            if (answer == TModalResult::mrCancel)
                break;
            if (answer == TModalResult::mrNo)
                continue;
            toAll = answer == TModalResult::mrYesToAll;
        }
        assign(*(*it)->Data.Level);
    }
    // Told once for the whole walk, also after Cancel, since earlier rooms may already have the
    // object.
    dropped();
}

// Either gives the levels a new owner or, where links would be lost, copies them through the
// clipboard and leaves the originals. Both ways ask first, unless the user's settings waive the
// general question.
void TMainForm::moveDraggedLevels(TNode *Target)
{
    TLevel *targetLevel = Target->Data.Level;
    const bool toRoot = !Target->Parent;
    if (!toRoot && !targetLevel)
        return;
    TListOfDraggedLevels dragged;
    dragged.FillFromTree(GetSelectedLevels());
    if (dragged.GetCount() == 0)
        return;
    if (!toRoot) {
        // A single level staying with its customer keeps its links and is simply moved. Two levels
        // count as a possible change of relation even within one customer, and are copied if they
        // reach above type 5 and have connected levels of type 14.
        const bool oneOfTheCustomer = dragged.GetCount() == 1 && dragged.GetLevel(0)->GetCustomerLevel() == targetLevel->GetCustomerLevel();
        if (!oneOfTheCustomer && int(dragged.GetMaxLevelType()) > 5 && dragged.HasConnectedLevelType14()) {
            // Department and work-plan links do not survive a move to another customer: copy instead.
            if (!confirmLevelMove()
                || MessageDlgCaption(ResourceString("Moving (copying) room(s) etc."),
                                     ResourceString("Data is moved to another customer or another relation.\r\nRelation to Department and workplan data will be lost !!!\r\n\r\nDATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.\r\nPlease delete the original data afterwards.\r\n\r\nAre you sure that you want to move this data\r\nand its connected elements?"),
                                     TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                       != TModalResult::mrYes)
                return;
            TBusyCursor busy;
            // Both clipboard calls are given only the tree, so the copy must be taken before the
            // selection goes to the target. A failed copy stops here with the selection unchanged.
            if (!m_pd->CopyToClipboard(m_tree))
                return;
            SelectLevelNode(targetLevel);
            MainTreeExpanding(Target);
            m_tree->expand(m_model->IndexOf(Target));
            m_pd->PasteFromClipboard(m_tree);
            return;
        }
    }
    TBusyCursor busy;
    if (!confirmLevelMove())
        return;
    bool rebuild = false;
    TLevelList *into = toRoot ? m_pd->GetLevelList() : targetLevel->GetLevelList();
    for (int i = 0; i < dragged.GetCount(); ++i) {
        TLevel *level = dragged.GetLevel(i);
        // Directly under the root a user ID may occur once. A level whose ID is already there is
        // reported and left in place, and the remaining ones are still moved.
        if (toRoot && into->Find(level->GetUserID())) {
            ShowErrorBox(ResourceString("Can not move the selected level. Has the same User ID as another under \"New Parent\"."));
            continue;
        }
        // Must come before SetOwnerList, after which the level would name the new list and its
        // entry in the old one would remain.
        if (auto *from = dynamic_cast<TLevelList *>(level->GetOwnerList()))
            from->Remove(level);
        level->SetOwner(toRoot ? nullptr : targetLevel);
        level->SetOwnerList(into);
        into->Add(level, false);
        // For the root the tree is rebuilt once after the loop; otherwise each node is moved
        // singly. A level without a node changes only its owner and list.
        if (toRoot)
            rebuild = true;
        else if (TNode *node = FindTreeNode(level))
            MoveNodeToOwner(node);
    }
    if (rebuild)
        RebuildLevelTree();
}

} // namespace kv
