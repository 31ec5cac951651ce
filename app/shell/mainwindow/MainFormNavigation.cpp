// The tree's own observers (levels, persons, plans and the objects whose changes refresh the
// property pages), the navigation buttons and pop-up items that move the focus through the tree,
// and the level list of the "Listview" page.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/Personnel.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMenu>
#include <QToolBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace kv {

namespace {
// Gives null both for a null Obj and for an object outside the TBaseObject hierarchy, so callers
// need just one test on the result.
TBaseObject *baseOf(TObject *Obj) { return dynamic_cast<TBaseObject *>(Obj); }

// The active user's settings decide how a level is labelled. With no active user, or a user
// without settings, the level's own text is used.
QString nodeTextOf(TLevel *Level)
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    return settings ? settings->GetNodeText(Level) : Level->GetText();
}
} // namespace

// Runs as the last step of createObservers, which has made sure by then that a collector exists.
// Each observer is bound to a domain class name and is found later by its object name.
void TMainForm::createLevelObservers()
{
    const auto add = [this](const QString &Name, const QString &ClassName, TObserverHandler OnUpdate) {
        return addObserver(Name, ClassName, std::move(OnUpdate));
    };
    for (const auto &[name, className] : {std::pair{QStringLiteral("obLevel"), QStringLiteral("TLevel")},
                                          std::pair{QStringLiteral("obRoom"), QStringLiteral("TRoom")},
                                          std::pair{QStringLiteral("obCustomer"), QStringLiteral("TCustomer")}}) {
        shell::TObserver *observer = add(name, className, [this](TObject *Obj, TUpdateType Kind) { obLevelUpdate(Obj, Kind); });
        observer->SetAssociateControl(m_tree);
        observer->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) { obLevelGetSelected(List); };
        observer->OnGetOwner = [this] { return obLevelGetOwner(); };
        observer->OnSetSelected = [this](QObject *, std::vector<TObject *> &List) { obLevelSetSelected(List); };
        observer->OnCanPaste = [this](TObject *Owner, TProxyObject *Mapper, const QString &Line) {
            return obLevelCanPaste(Owner, Mapper, Line);
        };
    }
    shell::TObserver *personnel = add(QStringLiteral("obPersonnel"), QStringLiteral("TPersonnel"),
                                      [this](TObject *Obj, TUpdateType Kind) { obPersonnelUpdate(Obj, Kind); });
    personnel->SetAssociateControl(m_personnel);
    // Persons count as selected only while the plans page and its personnel tab are both in front.
    // Otherwise List stays as it came, and marks left in the hidden list play no part.
    personnel->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        if (m_pageData->currentWidget() != Page(QStringLiteral("tsPlans"))
            || m_pagePlans->currentWidget() != Page(QStringLiteral("TabSheet_Personnel")))
            return;
        // showPerson stores a void pointer made from a TPersonnel pointer, so the cast must name
        // exactly that type; a base class could give a shifted address.
        for (QTreeWidgetItem *item : m_personnel->selectedItems())
            List.push_back(static_cast<TPersonnel *>(item->data(0, TFrameStdList::ObjectRole).value<void *>()));
    };
    personnel->OnGetOwner = [this]() -> TObject * { return GetCurrentCustomer(); };
    add(QStringLiteral("obPlan"), QStringLiteral("TPlan"), [this](TObject *Obj, TUpdateType Kind) { obPlanUpdate(Obj, Kind); });
    add(QStringLiteral("obFactorInfo"), QStringLiteral("TFactorInfo"), [this](TObject *, TUpdateType) {
        if (!IsBusy(9))
            RequestPropertyRefresh(true);
    });
    // Service and program information refresh the pages when a plan owns them.
    for (const auto &[name, className] : {std::pair{QStringLiteral("obServiceInfo"), QStringLiteral("TServiceInfo")},
                                          std::pair{QStringLiteral("obProgramInfo"), QStringLiteral("TProgramInfo")}})
        add(name, className, [this](TObject *Obj, TUpdateType) {
            TBaseObject *object = baseOf(Obj);
            if (!IsBusy(9) && object && dynamic_cast<TPlan *>(object->GetOwner()))
                RequestPropertyRefresh(true);
        });
    add(QStringLiteral("obParameterInfo"), QStringLiteral("TParameterInfo"), [this](TObject *Obj, TUpdateType) {
        TBaseObject *object = baseOf(Obj);
        // Yields null when the owner is no level or the level has no node, and then no refresh
        // follows. A parameter of an unselected level is ignored too.
        TNode *node = object ? FindTreeNode(dynamic_cast<TLevel *>(object->GetOwner())) : nullptr;
        if (!IsBusy(9) && node && m_tree->selectionModel()->isSelected(m_model->IndexOf(node)))
            RequestPropertyRefresh(true);
    });
    add(QStringLiteral("obDefaultRoomTexts"), QStringLiteral("TDefaultRoomTexts"),
        [this](TObject *Obj, TUpdateType Kind) { obDefaultRoomTextsUpdate(Obj, Kind); });
}

void TMainForm::obLevelGetSelected(std::vector<TObject *> &List)
{
    if (m_pageData->currentWidget() == Page(QStringLiteral("TabSheet_Properties")))
        for (TLevel *level : GetSelectedLevels())
            List.push_back(level);
}

// Takes the first entry of what obLevelGetSelected reports, so the two cannot disagree. Null means
// that the property page is hidden or no level is selected.
TObject *TMainForm::obLevelGetOwner()
{
    std::vector<TObject *> selected;
    obLevelGetSelected(selected);
    return selected.empty() ? nullptr : selected.front();
}

// The nodes are added to the existing selection, since Select does not clear it, and the last one
// found becomes current. Objects without a node are passed over.
void TMainForm::obLevelSetSelected(const std::vector<TObject *> &List)
{
    for (TObject *obj : List)
        if (TNode *node = FindTreeNode(baseOf(obj))) {
            const QModelIndex index = m_model->IndexOf(node);
            m_tree->scrollTo(index);
            m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
        }
}

bool TMainForm::obLevelCanPaste(TObject *Owner, TProxyObject *Mapper, const QString &Line)
{
    return CanPasteLevel(dynamic_cast<TLevel *>(Owner), Mapper, Line);
}

// During busy reason 9 nothing is done, so code that sets it has to bring the nodes up to date
// itself.
void TMainForm::obLevelUpdate(TObject *Obj, TUpdateType Kind)
{
    auto *level = dynamic_cast<TLevel *>(baseOf(Obj));
    if (IsBusy(9) || !level)
        return;
    switch (Kind) {
    case TUpdateType::utUpdate: RefreshLevelNode(level); break;
    case TUpdateType::utInsert: AddLevelNode(level); break;
    case TUpdateType::utDelete: RemoveLevelNode(level); break;
    default: break;
    }
}

void TMainForm::obPersonnelUpdate(TObject *Obj, TUpdateType Kind)
{
    auto *person = dynamic_cast<TPersonnel *>(baseOf(Obj));
    if (!person)
        return;
    switch (Kind) {
    case TUpdateType::utUpdate: UpdatePersonnelItem(person); break;
    case TUpdateType::utInsert: AddPersonnelItem(person); break;
    case TUpdateType::utDelete: RemovePersonnelItem(person); break;
    default: break;
    }
}

// A stored plan shows through its owner: the owning level's node is refreshed, and the pages
// follow if that node is selected. Insertions and deletions are left alone.
void TMainForm::obPlanUpdate(TObject *Obj, TUpdateType Kind)
{
    TBaseObject *plan = baseOf(Obj);
    if (IsBusy(9) || Kind != TUpdateType::utUpdate || !plan)
        return;
    if (TNode *node = FindTreeNode(dynamic_cast<TLevel *>(plan->GetOwner()))) {
        RefreshNodeState(node, false);
        if (m_tree->selectionModel()->isSelected(m_model->IndexOf(node)))
            RequestPropertyRefresh(true);
    }
}

// ---- nodes of inserted and deleted levels -------------------------------------------------------------

TMainForm::TNode *TMainForm::AddLevelNode(TLevel *Level)
{
    // The result is the node already present, a new one, or null when the parent has no node or
    // has not loaded its children. Callers must accept null even for a valid level.
    if (!Level)
        return nullptr;
    // A second insert message for the same level finds the first node here and adds no duplicate.
    TNode *node = FindTreeNode(Level);
    if (!node) {
        TLevel *owner = Level->GetParentLevel();
        // An owner with OID -1 counts as no owner. A level without one goes below the root, unless
        // its type is ltBuilding or a later one: then the owner's node is required, and without it
        // nothing is added.
        TNode *parent = (owner && owner->GetOID() != -1) || int(Level->GetLevelType()) >= int(TLevelType::ltBuilding)
                            ? FindTreeNode(owner)
                            : m_model->Root();
        // A parent whose children were never loaded gets its new child with the others when it is.
        if (parent && parent->Data.ChildrenLoaded) {
            // The node carries 0 for an owner that is missing or has a negative OID: an owner with
            // OID 12 gives 12, one with OID -1 gives 0.
            const std::int32_t ownerOID = owner && owner->GetOID() >= 0 ? owner->GetOID() : 0;
            node = m_model->AddChild(parent, NewLevelNode(Level->GetOID(), ownerOID, false, Level), nodeTextOf(Level));
            RefreshNodeState(node, false);
            LoadNodeChildren(parent);
            m_tree->viewport()->update();
        }
    }
    if (TNode *root = m_model->Root(); root && !m_tree->isExpanded(m_model->IndexOf(root)))
        m_tree->expand(m_model->IndexOf(root));
    RepaintDrawing(false);
    return node;
}

// Drawings and remembered nodes are dealt with while the node still exists; it leaves the model at
// the very end.
void TMainForm::RemoveLevelNode(TLevel *Level)
{
    TNode *node = FindTreeNode(Level);
    if (!node)
        return;
    // A node inside a collapsed branch has no valid rectangle, and its removal then causes no
    // repaint here.
    if (m_tree->visualRect(m_model->IndexOf(node)).isValid())
        RepaintDrawing(false);
    if (Level->HasExternalDrawings())
        if (TExternalDrawingList *drawings = Level->GetExternalDrawings())
            for (int i = 0; i < drawings->GetCount(); ++i)
                m_doors.Drawing->RemoveExternalDrawing(drawings->GetItem(i));
    // No remembered node outlives its node.
    for (TNode *&remembered : m_rememberedNodes)
        for (const TNode *n = remembered; n; n = n->Parent)
            if (n == node) {
                // The walk climbs from the remembered node, so a hit means that it is the removed
                // node or lies below it. GetRememberedNode then returns null for that depth.
                remembered = nullptr;
                break;
            }
    m_model->RemoveNode(node);
}

// Pasting works only downwards in the type order: a line of type 5 fits below a target of type 4
// but not below one of type 5.
bool TMainForm::CanPasteLevel(TLevel *Target, TProxyBase *Mapper, const QString &Line) const
{
    QString value;
    if (Mapper)
        Mapper->ExtractValue(Line, QStringLiteral("LevelType"), value);
    bool ok = false;
    int type = value.toInt(&ok);
    // A missing mapper, an empty value and text that is no number all end as type 0.
    if (!ok)
        type = 0;
    if (!Target)
        return type <= int(TLevelType::ltBuildingGrp);
    return type > int(Target->GetLevelType());
}

// ---- navigation -----------------------------------------------------------------------------------------

TMainForm::TNode *TMainForm::GetRememberedNode(int Depth) const
{
    // The test is made on signed numbers, so a negative Depth is caught before size_t would turn
    // it into a huge index.
    return Depth >= 0 && Depth < int(m_rememberedNodes.size()) ? m_rememberedNodes[size_t(Depth)] : nullptr;
}

// Null is accepted and changes nothing, which lets Navigate pass on a target it did not find. The
// former selection is replaced, unlike in obLevelSetSelected.
void TMainForm::SelectNode(TNode *Node)
{
    if (!Node)
        return;
    const QModelIndex index = m_model->IndexOf(Node);
    m_tree->scrollTo(index);
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// Picks one target from the current node and leaves the move to SelectNode. At an edge, such as
// the first sibling or the root's parent, the target is null and the focus stays put.
void TMainForm::Navigate(TNavigation Button, bool Shift)
{
    const QModelIndex current = m_tree->currentIndex();
    TNode *node = TLevelTreeModel::NodeOf(current);
    if (!node)
        return;
    // Neighbours come from the parent's child list, so the step skips whatever is open between two
    // siblings and does not leave the parent.
    const auto sibling = [node](int Step) -> TNode * {
        if (!node->Parent)
            return nullptr;
        const auto &siblings = node->Parent->Children;
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == node) {
                // Signed arithmetic matters: index 0 with Step -1 gives -1 and is refused, where
                // size_t would wrap round. With three siblings, index 2 and Step 1 give 3, which
                // is refused too.
                const long at = long(i) + Step;
                return at >= 0 && at < long(siblings.size()) ? siblings[size_t(at)].get() : nullptr;
            }
        return nullptr;
    };
    TNode *target = nullptr;
    switch (Button) {
    // indexAbove and indexBelow follow the rows as displayed, across parents and without entering
    // closed branches.
    case TNavigation::PrevItem: target = TLevelTreeModel::NodeOf(m_tree->indexAbove(current)); break;
    case TNavigation::NextItem: target = TLevelTreeModel::NodeOf(m_tree->indexBelow(current)); break;
    case TNavigation::PrevGroup: target = sibling(-1); break;
    case TNavigation::NextGroup: target = sibling(1); break;
    case TNavigation::Parent: target = node->Parent; break;
    case TNavigation::ChildOrRemembered:
        // Shift goes to the remembered node one level further down: from depth 2 it reads slot 3.
        // Without Shift the first child is taken, and a node without children leaves target null.
        if (Shift)
            target = GetRememberedNode(TLevelTreeModel::Depth(node) + 1);
        else if (!node->Children.empty())
            target = node->Children.front().get();
        break;
    }
    SelectNode(target);
}

// The position in items must equal the value of the TTreeSort entry, because the check marks are
// set by comparing the two.
void TMainForm::SortTree(TTreeSort Sort)
{
    static const char *const items[] = {"miSortByName", "miSortByIndex", "miSortByNumber"};
    for (int i = 0; i < 3; ++i)
        if (QAction *item = MenuAction(QString::fromLatin1(items[i])))
            item->setChecked(i == int(Sort));
    if (Sort == TTreeSort::ByNumber)
        return;
    // A std::function is needed because the lambda calls itself by name for the children.
    const std::function<void(TNode *)> sortBelow = [&](TNode *Node) {
        m_model->SortChildren(Node, [Sort](const TNode *A, const TNode *B) {
            if (Sort == TTreeSort::ByName)
                return A->Text < B->Text;
            // A node without a level compares as an empty text and so comes before those with an
            // identification.
            const QString a = A->Data.Level ? A->Data.Level->GetIdentification() : QString();
            const QString b = B->Data.Level ? B->Data.Level->GetIdentification() : QString();
            return a < b;
        });
        for (const auto &child : Node->Children)
            sortBelow(child.get());
    };
    if (TNode *root = m_model->Root())
        sortBelow(root);
}

void TMainForm::FullCollapse()
{
    TNode *root = m_model->Root();
    if (!root)
        return;
    // The selection moves to the root before anything closes, so the focus is not left in a closed
    // branch.
    SelectNode(root);
    m_tree->collapseAll();
    m_tree->expand(m_model->IndexOf(root));
    // Called directly, because selecting a root that was current already emits no change of the
    // current index.
    MainTreeChange(root);
}

void TMainForm::CollapseFocused()
{
    const QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return;
    // Children are closed before their parent, so reopening the focused node later shows one level
    // and not the old expansion.
    const std::function<void(const QModelIndex &)> collapse = [&](const QModelIndex &Index) {
        for (int row = 0; row < m_model->rowCount(Index); ++row)
            collapse(m_model->index(row, 0, Index));
        m_tree->collapse(Index);
    };
    collapse(current);
}

// Holds for each level type ordered after ltCustomerGrp, so it is not limited to customers. No
// current level gives false.
bool TMainForm::CustomerLevelFocused() const
{
    TLevel *level = GetCurrentLevel();
    return level && int(level->GetLevelType()) > int(TLevelType::ltCustomerGrp);
}

TMainForm::TNode *TMainForm::SelectCustomerNode(TCustomer *Customer)
{
    SelectLevelNode(Customer);
    return FindTreeNode(Customer);
}

void TMainForm::buildNavigation()
{
    QMenu *popup = new QMenu(m_tree);
    popup->setObjectName(QStringLiteral("pmnuMainTreePopup"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position relative to its viewport, so the viewport has to do the
    // mapping; the tree's own mapping would be off by the header and frame.
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint &At) {
        popup->popup(m_tree->viewport()->mapToGlobal(At));
    });
    QAction *allow = popup->addAction(ResourceString("&Allow Level Changes"));
    allow->setObjectName(QStringLiteral("miAllowlLevelChange"));
    // Decided anew at each opening, since the focus moves in between. Without a current node, or
    // on the root, the item stays disabled.
    connect(popup, &QMenu::aboutToShow, this, [this, allow] {
        const TNode *node = TLevelTreeModel::NodeOf(m_tree->currentIndex());
        allow->setEnabled(node && node->Parent);
    });
    connect(allow, &QAction::triggered, this, [this] {
        SetBusyFlag(1);
        m_doors.PropertyPages->EnableFloorMethodEditors();
    });
    popup->addSeparator();
    connect(popup->addAction(ResourceString("Full Collaps")), &QAction::triggered, this, [this] { FullCollapse(); });
    connect(popup->addAction(ResourceString("Collapse")), &QAction::triggered, this, [this] { CollapseFocused(); });
    popup->addSeparator();
    // The names are those SortTree looks up, and their order must follow TTreeSort, since the loop
    // index is cast to the sort kind.
    const std::pair<const char *, const char *> sorts[] = {
        {"miSortByName", KV_TR_NOOP("Sort by &Name")}, {"miSortByIndex", KV_TR_NOOP("Sort by &Index")}, {"miSortByNumber", KV_TR_NOOP("Sort by &Number")}};
    for (int i = 0; i < 3; ++i) {
        QAction *item = popup->addAction(ResourceString(sorts[i].second));
        item->setObjectName(QString::fromLatin1(sorts[i].first));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { SortTree(TTreeSort(i)); });
    }

    const std::tuple<const char *, const char *, const char *, TNavigation> buttons[] = {
        {"sbPrevItem", "<", KV_TR_NOOP("Previous visible item"), TNavigation::PrevItem},
        {"sbNextItem", ">", KV_TR_NOOP("Next visible item"), TNavigation::NextItem},
        {"sbPrevGroup", "<<", KV_TR_NOOP("Previous group"), TNavigation::PrevGroup},
        {"sbNextGroup", ">>", KV_TR_NOOP("Next group"), TNavigation::NextGroup},
        {"sbParent", "^", KV_TR_NOOP("Previous level"), TNavigation::Parent},
        {"sbChildOrPrevSel", "v", KV_TR_NOOP("Next level"), TNavigation::ChildOrRemembered}};
    QToolBar *bar = m_toolBar;
    bar->addSeparator();
    for (const auto &[name, caption, hint, button] : buttons) {
        QAction *action = bar->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(ResourceString(hint));
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const TNavigation target = button;
        connect(action, &QAction::triggered, this, [this, target] {
            Navigate(target, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        });
    }
}

// ---- the "Listview" page ---------------------------------------------------------------------------------

void TMainForm::ShowLevelList(TNode *Node)
{
    QWidget *page = Page(QStringLiteral("tsListview"));
    // The frame is made on first need and kept until FreeListViewFrame deletes it, so later calls
    // refill the same one.
    if (!m_levelListFrame) {
        m_levelListFrame = m_doors.PropertyPages->CreateLevelListFrame(page);
        m_levelListFrame->setGeometry(2, 4, page->width() - 4, page->height() - 6);
        page->layout()->addWidget(m_levelListFrame);
        m_levelListFrame->show();
    }
    if (!Node)
        return;
    TLevel *level = Node->Data.Level;
    if (!level) {
        // The list is emptied before the page changes: leaving the "Listview" page runs
        // tsListviewHide, which deletes the frame, so nothing may touch it after the switch.
        m_doors.PropertyPages->ShowLevelListIn(*m_levelListFrame, nullptr, nullptr);
        m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
        return;
    }
    TLevel *owner = level->GetParentLevel();
    // The list comes from the level's owner, or from the problem domain when there is no owner or
    // its OID is negative. The casts give both branches one common type.
    TBaseList *list = owner && owner->GetOID() >= 0 ? static_cast<TBaseList *>(owner->GetLevelList())
                                                    : static_cast<TBaseList *>(m_pd->GetLevelList());
    m_doors.PropertyPages->ShowLevelListIn(*m_levelListFrame, list, level);
}

void TMainForm::CallLevelList(IPropertyPages::TLevelListCall Call)
{
    if (m_levelListFrame)
        m_doors.PropertyPages->CallLevelList(*m_levelListFrame, Call);
}

} // namespace kv
