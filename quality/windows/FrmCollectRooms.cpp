/*
 * Builds the dialog in which rooms are chosen for a sampling scheme: filter pages on the left, the
 * tree of selected rooms on the right. Changing the page starts an operation that fills the
 * visible filter tree in the background. Adding or subtracting turns the selected filter nodes
 * into matching levels below the customer, and these become nodes of the room tree or leave it.
 * Both sides share m_roomNodes, which maps a level to its room node and must change together with
 * that tree. The scheme, customer and room list have to be set before the first show, and
 * StoreSelection writes the result back from the tree.
 */
#include "quality/windows/FrmCollectRooms.h"

#include "quality/windows/TreeNodes.h"
#include "quality/windows/TreeOperation.h"

#include "app/shell/Messages.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WorkList.h"
#include "domain/planning/Personnel.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace kv::quality {

namespace {

// A chosen room's LoadAll rides on its node unseen: the dialog neither shows nor edits it.
constexpr int nrLoadAll = nrStateIndex + 1;

// Yields null for a node that holds no object or an object of another class, so callers can pass
// in nodes of whatever page is open and test the result.
TLevel *levelOf(const QTreeWidgetItem *Node) { return dynamic_cast<TLevel *>(NodeObject(Node)); }

// Accepts null, so the result of levelOf can go straight in.
bool isRoom(const TLevel *Level) { return Level && Level->GetLevelType() == TLevelType::ltRoom; }

// Sibling order of both level trees: user IDs, then texts.
class TLevelItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // A negative comparison means this item sorts first; equal IDs fall through to the node texts.
    // If one of the two nodes has no object, the standard item order decides.
    bool operator<(const QTreeWidgetItem &Other) const override
    {
        // Items of this kind hold levels only: no checked cast on every comparison of a sort.
        const auto *a = static_cast<const TLevel *>(NodeObject(this));
        const auto *b = static_cast<const TLevel *>(NodeObject(&Other));
        if (!a || !b)
            return QTreeWidgetItem::operator<(Other);
        const int byID = CompareTextEx(a->GetUserID(), b->GetUserID());
        return byID != 0 ? byID < 0 : CompareTextEx(text(0), Other.text(0)) < 0;
    }
};

// The active user's settings decide the wording. Without a user or settings the text is ID and
// name, for instance "101, Office" for ID "101" and name "Office".
QString nodeText(TLevel *Level)
{
    TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() ? user->GetSettings()->GetNodeText(Level)
                                       : Level->GetUserID() + QStringLiteral(", ") + Level->GetText();
}

QTreeWidget *makeTree(QWidget *Parent, const char *Name)
{
    auto *tree = new QTreeWidget(Parent);
    tree->setObjectName(QLatin1String(Name));
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return tree;
}

// The panel starts hidden; showWait shows it and finds the animation again as a child of the
// panel, so no pointer to it has to be kept.
QWidget *waitPanel(QWidget *Parent, const QString &Text)
{
    auto *panel = new QWidget(Parent);
    panel->setObjectName(QStringLiteral("pnInfo"));
    auto *layout = new QHBoxLayout(panel);
    auto *clip = new TLoadAnimation(panel);
    clip->setObjectName(QStringLiteral("AnimateLoading2"));
    layout->addWidget(clip);
    layout->addWidget(new QLabel(Text, panel));
    panel->hide();
    return panel;
}

void showWait(QWidget *Panel, bool Visible)
{
    if (auto *clip = Panel->findChild<TLoadAnimation *>())
        Visible ? clip->Play() : clip->Stop();
    Panel->setVisible(Visible);
}

// The position in this array is the page number. applyFilter's switch, the factory call in
// pcSelectChange and the tests on currentIndex rely on the same numbers, so reordering titles
// means changing those as well.
const char *const pageTitles[TFraPages::PageCount] = {
    "Buildings", "Program codes", "Frequencie", "Departments", "Work Plans", "Leader", "Qualityprofiles",
    "Basis Models", "Serviceprofiles", "Floor types", "Hygienic Roomtype", "_list_NIR Hygiene Profile"};

// The index is also the offset from dtDepA in applyFilter: entry 2 belongs to the department type
// dtDepA + 2.
const char *const departmentTitles[DepartmentDimensionCount] = {
    "_list_Department A", "_list_Department B", "_list_Department C", "_list_Department D", "_list_Department E",
    "_list_Department F", "_list_Department G", "_list_Department H", "_list_Department I", "_list_Department J"};

// The programme kind of the groups in the order the programme page lists them.
const int programKinds[6] = {0, 2, 4, 1, 3, 5};

// Gives the code of a level for one programme kind, in the form the programme page is compared
// with. Kinds 1, 3 and 5 read the alternative codes, the others go through ProgramInfoText. For
// example, the fourth group (index 3) has kind 1 and so compares with GetAltPgmP1.
QString programCode(TLevel *Level, int Kind)
{
    TProgramInfo *info = Level->GetProgramInfo();
    if (!info)
        return {};
    switch (Kind) {
    case 1: return info->GetAltPgmP1();
    case 3: return info->GetAltPgmP2();
    case 5: return info->GetAltPgmP3();
    default: return ProgramInfoText(info, Kind);
    }
}

} // namespace

// --- TFraPages --------------------------------------------------------------------------------------

TFraPages::TFraPages(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FraPages1"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pcSelect = new QTabWidget(this);
    pcSelect->setObjectName(QStringLiteral("pcSelect"));
    pcSelect->setTabPosition(QTabWidget::West);
    pcSelect->setUsesScrollButtons(true);
    tvBuildings = makeTree(this, "tvBuildings");
    tvBuildings->setSortingEnabled(false);
    TreeSelected = makeTree(this, "TreeSelected");
    // The pages are tabs only: one tree beside them shows what the active page holds.
    for (int i = 0; i < PageCount; ++i) {
        auto *sheet = new QWidget(pcSelect);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        // Titles of pages 0, 1, 2 and 5 are shown as written here; the others are names that
        // ResourceString looks up.
        pcSelect->addTab(sheet, i == 0 || i == 1 || i == 2 || i == 5 ? QString::fromLatin1(pageTitles[i]) : ResourceString(pageTitles[i]));
    }
    // The sheets are empty, so the tab widget is held to the width of its tab bar and the trees
    // get the remaining space.
    pcSelect->setMaximumWidth(pcSelect->tabBar()->sizeHint().width() + 4);
    layout->addWidget(pcSelect);
    auto *trees = new QVBoxLayout;
    trees->addWidget(tvBuildings);
    trees->addWidget(TreeSelected);
    pnInfo = waitPanel(this, QStringLiteral("Please wait, while loading\r\nand expanding data."));
    trees->addWidget(pnInfo);
    layout->addLayout(trees, 1);
    TreeSelected->hide();
    // Connected after the tabs were added, because adding the first tab already changes the
    // current index and would start a fill without scheme or customer. The first fill comes from
    // FormActivate.
    connect(pcSelect, &QTabWidget::currentChanged, this, [this] { pcSelectChange(); });
    // Selecting a child raises this signal again, so the selection moves down one level per call
    // until the whole branch is selected. It ends there, since selecting a node that is already
    // selected raises no signal.
    connect(TreeSelected, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Departments: a selected group below the top takes its children along.
        if (pcSelect->currentIndex() != 3)
            return;
        for (QTreeWidgetItem *node : TreeSelected->selectedItems())
            if (node->parent())
                for (int i = 0; i < node->childCount(); ++i)
                    node->child(i)->setSelected(true);
    });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The wait panel and the tabs are updated by polling twice a second, so a fill that ends
    // between two ticks never shows the panel.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFraPages::Timer1Timer);
    Timer1->start();
}

// The trees are child widgets and are destroyed later, by the base class, so the operation is
// stopped while the tree it fills still exists.
TFraPages::~TFraPages() { StopOperation(); }

// Without a scheme no level is accepted, and AddRoomNode then adds nothing.
bool TFraPages::SchemeAccepts(TLevel *Level) const { return m_scheme && Level && m_scheme->MeetsTheRequirementsForInspection(Level); }

// Page 0 has its own tree; the other pages share TreeSelected, which is filled anew at a page
// change.
QTreeWidget *TFraPages::VisibleTree() const { return pcSelect->currentIndex() == 0 ? tvBuildings : TreeSelected; }

bool TFraPages::Filling() const { return m_operation && m_operation->IsRunning(); }

void TFraPages::StopOperation()
{
    // The fill adds its nodes from timer batches, so it is never on the stack here.
    if (m_operation)
        m_operation->Stop();
    m_operation.reset();
}

void TFraPages::pcSelectChange()
{
    // The old operation has to end before the trees are switched and a new one starts, or two
    // fills could write into TreeSelected at once.
    StopOperation();
    const int page = pcSelect->currentIndex();
    tvBuildings->setVisible(page == 0);
    TreeSelected->setVisible(page > 0);
    m_operation = TOperationFactory::CreateOperation(page);
    if (!m_operation) {
        MessageDlg(QStringLiteral("Error in handling OperationType for room selection."), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return;
    }
    // Checks, tree, level and the finish handler are set before Execute, so that they are in place
    // when the fill begins.
    if (m_scheme) {
        m_operation->CheckQualityProfile = m_scheme->GetINSTA800Inspection() || m_scheme->GetLevel1To5Inspection();
        m_operation->CheckHygienicRoomType = m_scheme->GetHygienicInspection();
    }
    m_operation->SetTree(VisibleTree());
    m_operation->Level = m_customer;
    if (page == 0) {
        // The map holds pointers to nodes of the tree that is about to be filled, so it may not be
        // used again without a rebuild.
        m_buildingMapStale = true;
        // A refilled tree marks the chosen levels again: a mark stands for a node in the selected rooms.
        m_operation->OnFinished = [this] {
            // Nodes may have been added since the map was last built. It is rebuilt at the first
            // lookup in the loop below; the fill may still count as running at that moment, so the
            // flag is set here in any case.
            m_buildingMapStale = true;
            for (auto it = m_roomNodes.cbegin(); it != m_roomNodes.cend(); ++it)
                markLevel(it.key(), true);
        };
    }
    m_operation->Execute();
}

void TFraPages::Timer1Timer()
{
    const bool filling = Filling();
    // Tabs are locked while a fill runs, so the user can't switch pages in the middle of it.
    pcSelect->setEnabled(m_operation && !filling);
    if (filling && !pnInfo->isVisible())
        showWait(pnInfo, true);
    else if (!filling && pnInfo->isVisible())
        showWait(pnInfo, false);
}

void TFraPages::serveEvents()
{
    // Served by elapsed time: a call per level would cost more than the walk itself.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastServed < 50)
        return;
    // The time is noted before events are handled, so a nested call from one of the handlers
    // returns at once unless 50 ms have gone by.
    m_lastServed = now;
    // Timers and repaints run here, which keeps the wait animation moving and lets a fill go on.
    // Clicks and keys stay queued, so the user can't start a second change while a walk is under
    // way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Finds the node of a level in the buildings tree through a map built on demand, in place of a
// search through the tree for each level marked. The result is null while the level has no node
// yet.
QTreeWidgetItem *TFraPages::buildingNode(const TLevel *Level)
{
    // If a level occurs at several nodes, the first one in tree order is kept.
    if (m_buildingMapStale) {
        m_buildingNodes.clear();
        for (QTreeWidgetItemIterator it(tvBuildings); *it; ++it)
            if (TLevel *level = levelOf(*it); level && !m_buildingNodes.contains(level))
                m_buildingNodes.insert(level, *it);
        // During a fill the map stays stale, because nodes added after this lookup would be
        // missing from it. Lookups then rebuild it each time until the fill has ended.
        m_buildingMapStale = Filling();
    }
    return m_buildingNodes.value(Level);
}

// A marked level is bold and ticked in the buildings tree. A level without a node there is passed
// over; the finish handler set in pcSelectChange marks it once the tree is full.
void TFraPages::markLevel(const TLevel *Level, bool Marked)
{
    QTreeWidgetItem *node = buildingNode(Level);
    if (!node)
        return;
    QFont font = node->font(0);
    font.setBold(Marked);
    node->setFont(0, font);
    // Setting Unchecked alone would leave an empty box at the node. The lines below clear the
    // role's value, and then no box is drawn.
    node->setCheckState(0, Marked ? Qt::Checked : Qt::Unchecked);
    if (!Marked)
        node->setData(0, Qt::CheckStateRole, QVariant());
}

// Creates the node of a level together with the nodes of its owners, from the top down through
// recursion. Returns null if the scheme refuses the level or if it already has a node, so callers
// may offer the same level repeatedly.
QTreeWidgetItem *TFraPages::AddRoomNode(TLevel *Level, QTreeWidget *Rooms)
{
    // The map lookup prevents duplicates. It is also why a node must never be deleted without
    // removing its entry.
    if (!SchemeAccepts(Level) || m_roomNodes.contains(Level))
        return nullptr;
    QTreeWidgetItem *parent = nullptr;
    TLevel *owner = Level->GetParentLevel();
    // The customer and owners with a negative OID get no node, so levels directly below them stand
    // at the top of the tree.
    if (owner && owner->GetOID() >= 0 && owner != m_customer) {
        // An existing owner node is reused. If there is none and the scheme refuses the owner,
        // parent stays null and the level is placed at the top.
        parent = m_roomNodes.value(owner);
        if (!parent)
            parent = AddRoomNode(owner, Rooms);
    }
    auto *node = parent ? new TLevelItem(parent) : new TLevelItem(Rooms);
    node->setText(0, nodeText(Level));
    node->setData(0, nrObject, QVariant::fromValue(quintptr(Level)));
    // A parent node stands for a stored owner and shows whether it is inactive through its own
    // owners: asking them again for every level would walk the chain once per node.
    if (Level->GetInActive() || (parent ? parent->font(0).strikeOut() : Level->InActiveParent())) {
        QFont font = node->font(0);
        font.setStrikeOut(true);
        node->setFont(0, font);
    }
    // Entered before the next level is handled, so siblings that follow find this node as their
    // parent.
    m_roomNodes.insert(Level, node);
    markLevel(Level, true);
    return node;
}

// Deletes a node with its whole branch and drops the map entries. Marks in the buildings tree are
// not touched here, so callers run UnmarkSubtree first, while the nodes can still be read.
void TFraPages::DeleteRoomNode(QTreeWidgetItem *Node)
{
    const std::function<void(QTreeWidgetItem *)> forget = [&](QTreeWidgetItem *N) {
        for (int i = 0; i < N->childCount(); ++i)
            forget(N->child(i));
        m_roomNodes.remove(levelOf(N));
    };
    // Must come before the delete: the levels are read from the nodes, and an entry left behind
    // would point to a destroyed node and keep the level from being added again.
    forget(Node);
    delete Node;
}

// Takes the level's whole branch out, including levels that did not match the filter themselves.
// Returns false if the level has no node, for instance because its owner was removed just before.
bool TFraPages::RemoveRoomNode(TLevel *Level, QTreeWidget * /*Rooms*/)
{
    QTreeWidgetItem *node = m_roomNodes.value(Level);
    if (!node)
        return false;
    // The removed levels lose their marks too: a mark stands for a node in the selected rooms.
    UnmarkSubtree(node);
    DeleteRoomNode(node);
    return true;
}

void TFraPages::UnmarkSubtree(QTreeWidgetItem *Node)
{
    for (int i = 0; i < Node->childCount(); ++i)
        UnmarkSubtree(Node->child(i));
    if (TLevel *level = levelOf(Node))
        markLevel(level, false);
}

// Visits the levels below the given one, parents before children; the starting level itself is not
// visited. Null or a level without a list ends the walk at once. With StopAtRooms a room is
// visited but nothing below it.
void TFraPages::walk(TLevel *Level, const std::function<void(TLevel *)> &Visit, bool StopAtRooms)
{
    TLevelList *children = Level ? Level->GetLevelList() : nullptr;
    for (int i = 0; children && i < children->GetCount(); ++i) {
        auto *level = static_cast<TLevel *>(children->GetItem(i));
        serveEvents();
        Visit(level);
        if (!(StopAtRooms && isRoom(level)))
            walk(level, Visit, StopAtRooms);
    }
}

// The walks run over the level lists and not over the room tree, so nodes can be created or
// deleted here while a walk is in progress.
void TFraPages::apply(TLevel *Level, QTreeWidget *Rooms, TApply How)
{
    if (How == TApply::Add)
        AddRoomNode(Level, Rooms);
    else
        RemoveRoomNode(Level, Rooms);
}

// Work items without a level are skipped. A level that occurs in several items is harmless: the
// second add or removal finds nothing left to do.
void TFraPages::applyWorkList(TWorkPlan *Plan, QTreeWidget *Rooms, TApply How)
{
    TWorkList *work = Plan->GetWorkList();
    for (int i = 0; work && i < work->GetCount(); ++i) {
        serveEvents();
        if (TLevel *level = work->GetItems(i)->GetLevel())
            apply(level, Rooms, How);
    }
}

void TFraPages::AddFilterSelection(QTreeWidget *Rooms) { applyFilter(Rooms, TApply::Add); }

void TFraPages::SubtractFilterSelection(QTreeWidget *Rooms) { applyFilter(Rooms, TApply::Subtract); }

// Turns the selection of the current page into levels and adds or subtracts them. Most pages first
// collect the selected objects in sets and then test the levels below the customer against them,
// so the tree is read once and not per level.
void TFraPages::applyFilter(QTreeWidget *Rooms, TApply How)
{
    const int page = pcSelect->currentIndex();
    QTreeWidget *tree = VisibleTree();
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    // A set beside the list, because several pages ask for single nodes whether they are selected.
    const QSet<const QTreeWidgetItem *> chosen(selected.begin(), selected.end());
    // Tests levels of every type, not just rooms. When adding, the scheme's check in AddRoomNode
    // still decides which matches get a node.
    const auto applyWhere = [&](const std::function<bool(TLevel *)> &Matches) {
        walk(m_customer, [&](TLevel *Level) {
            if (Matches(Level))
                apply(Level, Rooms, How);
        });
    };
    // Nodes without a parent are headings and don't count. Null is never inserted, so a level
    // without the object in question can't match.
    const auto selectedObjects = [&] {
        QSet<const TBaseObject *> objects;
        for (const QTreeWidgetItem *node : selected)
            if (node->parent() && NodeObject(node))
                objects.insert(NodeObject(node));
        return objects;
    };
    switch (page) {
    case 0:
        // A selected room is taken directly; for a higher level the rooms below it are taken.
        // Selecting a building and one of its rooms is fine, as the second attempt on that room
        // does nothing.
        for (QTreeWidgetItem *node : selected) {
            TLevel *level = levelOf(node);
            if (isRoom(level))
                apply(level, Rooms, How);
            else if (level)
                walk(level, [&](TLevel *L) {
                    if (isRoom(L))
                        apply(L, Rooms, How);
                }, true);
        }
        break;
    case 1: {
        // Codes by programme kind: a selected group stands for all its codes.
        QSet<QString> codes[6];
        for (int g = 0; g < tree->topLevelItemCount() && g < 6; ++g) {
            QTreeWidgetItem *group = tree->topLevelItem(g);
            for (int c = 0; c < group->childCount(); ++c)
                if (chosen.contains(group) || chosen.contains(group->child(c)))
                    codes[programKinds[g]].insert(group->child(c)->text(0));
        }
        // One matching kind is enough. Kinds without a selected code are skipped, so they neither
        // match nor exclude a level.
        applyWhere([&](TLevel *Level) {
            for (int kind = 0; kind < 6; ++kind)
                if (!codes[kind].isEmpty() && codes[kind].contains(programCode(Level, kind)))
                    return true;
            return false;
        });
        break;
    }
    case 6: {
        const auto objects = selectedObjects();
        applyWhere([&](TLevel *Level) {
            TServiceInfo *info = Level->GetServiceInfo();
            return info && objects.contains(info->GetQualityProfile());
        });
        break;
    }
    case 7: {
        const auto objects = selectedObjects();
        applyWhere([&](TLevel *Level) { return Level->GetBasisModel() && objects.contains(Level->GetBasisModel()); });
        break;
    }
    case 8: {
        const auto objects = selectedObjects();
        applyWhere([&](TLevel *Level) {
            TServiceInfo *info = Level->GetServiceInfo();
            return info && info->GetServiceProfile() && objects.contains(info->GetServiceProfile());
        });
        break;
    }
    case 10: {
        const auto objects = selectedObjects();
        applyWhere([&](TLevel *Level) { return Level->GetHygienicRoomType() && objects.contains(Level->GetHygienicRoomType()); });
        break;
    }
    case 11: {
        // Slot 0 holds profiles that match at any rank, slots 1 to 3 those for ranks 0 to 2. A
        // profile whose parent node carries state 2 is put in slot 2 and matches only what
        // GetNIRProfile(1) returns. A parent without a state counts as 0.
        QSet<const TBaseObject *> bySlot[4];
        for (const QTreeWidgetItem *node : selected)
            if (node->parent() && NodeObject(node))
                bySlot[qBound(0, node->parent()->data(0, nrStateIndex).toInt(), 3)].insert(NodeObject(node));
        applyWhere([&](TLevel *Level) {
            for (int rank = 0; rank < 3; ++rank) {
                const TBaseObject *profile = Level->GetNIRProfile(rank);
                if (profile && (bySlot[0].contains(profile) || bySlot[rank + 1].contains(profile)))
                    return true;
            }
            return false;
        });
        break;
    }
    case 2: {
        // Per object type, the selected direct children of the first group that holds that type's set.
        QSet<const TBaseObject *> byType[8];
        bool found[8] = {};
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const auto *set = dynamic_cast<const TObjectBaseSet *>(NodeObject(*it));
            // Nodes that hold no set get type 0 and are dropped by the range check below.
            const int type = set ? int(set->GetObjectType()) : 0;
            if (type < 1 || type > 7 || found[type])
                continue;
            found[type] = true;
            for (int c = 0; c < (*it)->childCount(); ++c)
                if (chosen.contains((*it)->child(c)) && NodeObject((*it)->child(c)))
                    byType[type].insert(NodeObject((*it)->child(c)));
        }
        applyWhere([&](TLevel *Level) {
            // A level needs service information with an OID of at least 0; after that, one
            // matching frequency profile among the seven types suffices.
            TServiceInfo *info = Level->GetServiceInfo();
            if (!info || info->GetOID() < 0)
                return false;
            for (int type = 1; type <= 7; ++type)
                if (!byType[type].isEmpty() && byType[type].contains(info->GetFreqProfile(static_cast<TObjectType>(type))))
                    return true;
            return false;
        });
        break;
    }
    case 3: {
        // Per letter, the departments selected anywhere below the letter's group (the first node
        // with its exact title); a letter without any takes no part.
        QSet<const TBaseObject *> byLetter[DepartmentDimensionCount];
        for (int d = 0; d < DepartmentDimensionCount; ++d) {
            const QString title = ResourceString(departmentTitles[d]);
            QTreeWidgetItem *group = nullptr;
            for (QTreeWidgetItemIterator it(tree); *it && !group; ++it)
                if ((*it)->text(0) == title)
                    group = *it;
            if (!group)
                continue;
            // Descends the whole branch, so a selected department counts even if the nodes between
            // it and the group are not selected.
            const std::function<void(QTreeWidgetItem *)> below = [&](QTreeWidgetItem *Node) {
                for (int c = 0; c < Node->childCount(); ++c) {
                    QTreeWidgetItem *child = Node->child(c);
                    if (chosen.contains(child) && NodeObject(child))
                        byLetter[d].insert(NodeObject(child));
                    below(child);
                }
            };
            below(group);
        }
        // Letters are joined by "or": with departments chosen under A and C, a level matches
        // through either one.
        applyWhere([&](TLevel *Level) {
            for (int d = 0; d < DepartmentDimensionCount; ++d)
                if (!byLetter[d].isEmpty()
                    && byLetter[d].contains(Level->Department(static_cast<TDepartmentType>(int(TDepartmentType::dtDepA) + d))))
                    return true;
            return false;
        });
        break;
    }
    case 4:
        // Nodes that hold something other than a work plan are skipped by the cast.
        for (const QTreeWidgetItem *node : selected)
            if (auto *plan = dynamic_cast<TWorkPlan *>(NodeObject(node)))
                applyWorkList(plan, Rooms, How);
        break;
    case 5: {
        // The first node holds the customer, its direct children the leaders.
        QTreeWidgetItem *root = tree->topLevelItem(0);
        TWorkPlanList *plans = m_customer ? m_customer->GetWorkPlanList() : nullptr;
        for (int c = 0; root && plans && c < root->childCount(); ++c) {
            if (!chosen.contains(root->child(c)))
                continue;
            // A leader node without an object is skipped, otherwise plans that have no leader
            // would match it.
            const TBaseObject *leader = NodeObject(root->child(c));
            for (int i = 0; leader && i < plans->GetCount(); ++i)
                if (TWorkPlan *plan = plans->GetItems(i); plan->GetLeader() == leader)
                    applyWorkList(plan, Rooms, How);
        }
        break;
    }
    case 9: {
        const auto objects = selectedObjects();
        applyWhere([&](TLevel *Level) {
            TFloorRelation *floor = Level->GetFloorRelation();
            TBaseObject *object = floor ? floor->GetRelation() : nullptr;
            return object && objects.contains(object);
        });
        break;
    }
    default:
        break;
    }
}

void TFraPages::AddAll(QTreeWidget *Rooms)
{
    // clear() destroys the nodes, so the map has to be emptied with it before the walk adds new
    // ones.
    Rooms->clear();
    m_roomNodes.clear();
    walk(m_customer, [&](TLevel *Level) { AddRoomNode(Level, Rooms); });
}

// On the buildings page this selects the levels the scheme accepts, on the other pages also every
// node below a heading. Nodes that don't qualify are deselected, so an earlier selection does not
// remain.
void TFraPages::SelectAllInFilter()
{
    const int page = pcSelect->currentIndex();
    QTreeWidget *tree = VisibleTree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *node = *it;
        TLevel *level = levelOf(node);
        const bool select = (level && SchemeAccepts(level)) || (page > 0 && node->parent());
        node->setSelected(select);
        if (select)
            tree->expandRecursively(tree->indexFromItem(node));
    }
}

// --- TFormRoomCollection -----------------------------------------------------------------------------

TFormRoomCollection::TFormRoomCollection(QWidget *Owner, TSamplingScheme *Scheme) : QDialog(Owner), m_scheme(Scheme)
{
    setObjectName(QStringLiteral("FormRoomCollection"));
    setWindowTitle(QStringLiteral("Room collection"));
    setMinimumSize(780, 473);
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("Room collection"), this);
    header->setObjectName(QStringLiteral("fraBaseHeader"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(1);
    auto *filter = new QVBoxLayout;
    auto *filterHeader = new QLabel(QStringLiteral("Selection/Deselection Filter"), this);
    filterHeader->setObjectName(QStringLiteral("Panel1x"));
    filter->addWidget(filterHeader);
    FraPages1 = new TFraPages(this);
    FraPages1->SetScheme(Scheme);
    filter->addWidget(FraPages1, 1);
    columns->addLayout(filter, 1);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel2"));
    buttons->setFixedWidth(29);
    auto *buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    // Creates an action and its tool button in one go. Adding the action to the dialog makes its
    // shortcut work there; an empty key sequence gives an action without shortcut.
    const auto action = [this, buttons, buttonColumn](const char *Name, const char *Glyph, const QString &Hint,
                                                      const QKeySequence &Keys, void (TFormRoomCollection::*Run)()) {
        auto *a = new QAction(QString::fromUtf8(Glyph), this);
        a->setObjectName(QLatin1String(Name));
        a->setToolTip(Hint);
        a->setStatusTip(Hint);
        a->setShortcut(Keys);
        connect(a, &QAction::triggered, this, Run);
        addAction(a);
        auto *button = new QToolButton(buttons);
        button->setObjectName(QStringLiteral("Button") + QLatin1String(Name));
        button->setDefaultAction(a);
        buttonColumn->addWidget(button);
        return a;
    };
    ActionSelectAll = action("ActionSelectAll", "\u2261", QStringLiteral("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A),
                             &TFormRoomCollection::ActionSelectAllExecute);
    ActionAddAll = action("ActionAddAll", "\u00bb", QStringLiteral("Add all room(s)"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
                          &TFormRoomCollection::ActionAddAllExecute);
    ActionAddRoom = action("ActionAddRoom", "\u203a", QStringLiteral("Add selected room(s) from filter selection"),
                           QKeySequence(Qt::Key_Insert), &TFormRoomCollection::ActionAddRoomExecute);
    ActionSubtractRelatedRooms = action("ActionSubtractRelatedRooms", "\u2039", QStringLiteral("Subtract related room(s) from filter selection"),
                                        {}, &TFormRoomCollection::ActionSubtractRelatedRoomsExecute);
    ActionDelete = action("ActionDelete", "\u00d7", QStringLiteral("Delete selected rooms"), QKeySequence(Qt::Key_Delete),
                          &TFormRoomCollection::ActionDeleteExecute);
    buttonColumn->addStretch();
    columns->addWidget(buttons);

    auto *selectedPanel = new QWidget(this);
    selectedPanel->setObjectName(QStringLiteral("PanelSelectedRooms"));
    selectedPanel->setMinimumSize(230, 375);
    auto *selected = new QVBoxLayout(selectedPanel);
    selected->setContentsMargins(0, 0, 0, 0);
    pnSelectedRoomsHeader = new QLabel(QStringLiteral("Selected Rooms"), selectedPanel);
    pnSelectedRoomsHeader->setObjectName(QStringLiteral("pnSelectedRoomsHeader"));
    selected->addWidget(pnSelectedRoomsHeader);
    trSelRooms = makeTree(selectedPanel, "trSelRooms");
    selected->addWidget(trSelRooms, 1);
    pnInfo = waitPanel(selectedPanel, QStringLiteral("Please wait, while relevant data\r\nis found and assigned to list."));
    selected->addWidget(pnInfo);
    columns->addWidget(selectedPanel, 1);
    layout->addLayout(columns, 1);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    box->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    box->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("ButtonHelp"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    stCollect = new QStatusBar(this);
    stCollect->setObjectName(QStringLiteral("stCollect"));
    stHint = new QLabel(stCollect);
    stHint->setMinimumWidth(150);
    stCustomer = new QLabel(QStringLiteral("Customer:"), stCollect);
    stCustomer->setMinimumWidth(400);
    stCount = new QLabel(QStringLiteral("Selected amount: 0"), stCollect);
    stCount->setObjectName(QStringLiteral("stCount"));
    stCount->setMinimumWidth(200);
    stCollect->addWidget(stHint);
    stCollect->addWidget(stCustomer);
    stCollect->addWidget(stCount);
    layout->addWidget(stCollect);

    // The add and subtract actions need a current node in the filter tree.
    const auto updateEnabled = [this] {
        QTreeWidget *tree = FraPages1->VisibleTree();
        const bool current = tree->currentItem() != nullptr;
        ActionAddRoom->setEnabled(current);
        ActionSubtractRelatedRooms->setEnabled(current);
        ActionDelete->setEnabled(!trSelRooms->selectedItems().isEmpty());
    };
    // The buttons follow selection changes in the three trees and the page change, since the add
    // and subtract actions look at whichever filter tree is visible.
    for (QTreeWidget *tree : {FraPages1->tvBuildings, FraPages1->TreeSelected, trSelRooms})
        connect(tree, &QTreeWidget::itemSelectionChanged, this, updateEnabled);
    connect(FraPages1->pcSelect, &QTabWidget::currentChanged, this, updateEnabled);
    connect(FraPages1->TreeSelected, &QTreeWidget::itemDoubleClicked, this, [this] { ActionAddRoomExecute(); });
    updateEnabled();
}

// Stops the fill while the dialog's own members still exist; its child widgets are destroyed
// afterwards by the base class.
TFormRoomCollection::~TFormRoomCollection() { FraPages1->StopOperation(); }

void TFormRoomCollection::SetCustomer(TCustomer *Customer)
{
    FraPages1->SetCustomer(Customer);
    // Reads the customer back from the pages, so the status bar shows the one the filters work
    // with. Without a customer the label keeps its text.
    if (FraPages1->Customer())
        stCustomer->setText(FraPages1->Customer()->GetText());
}

void TFormRoomCollection::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FormActivate();
}

void TFormRoomCollection::done(int Result)
{
    // OK, Cancel and closing the window all end here. The room tree is left as it is, so
    // StoreSelection can still read it after the dialog has closed.
    FraPages1->Timer1->stop();
    FraPages1->StopOperation();
    QDialog::done(Result);
}

void TFormRoomCollection::FormActivate()
{
    // A dialog can receive several show events. Loading the list again would bring back rooms the
    // user has removed in the meantime.
    if (!m_firstActivation)
        return;
    const TBusyCursor busy;
    // Starts the fill before the rooms are loaded. Their marks may find no building node yet,
    // which the finish handler makes up for.
    FraPages1->pcSelectChange();
    trSelRooms->setUpdatesEnabled(false);
    for (int i = 0; m_roomList && i < m_roomList->GetCount(); ++i) {
        TLevel *level = m_roomList->GetLevel(i);
        if (QTreeWidgetItem *node = FraPages1->AddRoomNode(level, trSelRooms))
            node->setData(0, nrLoadAll, m_roomList->GetLoadAll(i));
    }
    resortAndExpand(true);
    trSelRooms->setUpdatesEnabled(true);
    UpdateCounts();
    m_firstActivation = false;
}

// Sorts once after a bulk change instead of at each insertion. A tree that was empty before and
// now has a single top node is opened one level; otherwise the user's expanded state is left
// alone.
void TFormRoomCollection::resortAndExpand(bool WasEmpty)
{
    trSelRooms->sortItems(0, Qt::AscendingOrder);
    if (WasEmpty && trSelRooms->topLevelItemCount() == 1)
        trSelRooms->topLevelItem(0)->setExpanded(true);
}

// Common frame for the changes that walk many levels: wait panel on, repainting of the room tree
// off, then the work, then sorting and counting.
void TFormRoomCollection::runChange(const std::function<void()> &Work)
{
    const TBusyCursor busy;
    // Has to be read before the work, which may fill or clear the tree.
    const bool wasEmpty = trSelRooms->topLevelItemCount() == 0;
    showWait(pnInfo, true);
    trSelRooms->setUpdatesEnabled(false);
    // Its destructor restores painting, counts and panel on leaving the function, also when the
    // work throws, so the tree can't stay frozen.
    struct TEnd {
        TFormRoomCollection *Form;
        ~TEnd()
        {
            Form->trSelRooms->setUpdatesEnabled(true);
            Form->UpdateCounts();
            showWait(Form->pnInfo, false);
        }
    } end{this};
    Work();
    resortAndExpand(wasEmpty);
}

void TFormRoomCollection::ActionAddRoomExecute()
{
    runChange([this] { FraPages1->AddFilterSelection(trSelRooms); });
}

void TFormRoomCollection::ActionSubtractRelatedRoomsExecute()
{
    runChange([this] { FraPages1->SubtractFilterSelection(trSelRooms); });
}

void TFormRoomCollection::ActionAddAllExecute()
{
    runChange([this] { FraPages1->AddAll(trSelRooms); });
}

void TFormRoomCollection::ActionDeleteExecute()
{
    const TBusyCursor busy;
    trSelRooms->setUpdatesEnabled(false);
    // The selection is fetched again in each round, because deleting a node also deletes selected
    // nodes below it; a list taken once would then hold pointers to destroyed nodes.
    while (!trSelRooms->selectedItems().isEmpty()) {
        QTreeWidgetItem *node = trSelRooms->selectedItems().first();
        FraPages1->UnmarkSubtree(node);
        FraPages1->DeleteRoomNode(node);
    }
    trSelRooms->setUpdatesEnabled(true);
    UpdateCounts();
}

void TFormRoomCollection::ActionSelectAllExecute()
{
    const TBusyCursor busy;
    // The tree with the keyboard focus decides what is selected. With the focus elsewhere nothing
    // happens.
    QWidget *focus = QApplication::focusWidget();
    if (focus == FraPages1->tvBuildings || focus == FraPages1->TreeSelected) {
        FraPages1->SelectAllInFilter();
    } else if (focus == trSelRooms) {
        trSelRooms->selectAll();
        trSelRooms->expandAll();
    }
}

// Counts rooms only, not the owner nodes above them: a building with one floor and three rooms
// gives 3.
void TFormRoomCollection::UpdateCounts()
{
    int rooms = 0;
    for (QTreeWidgetItemIterator it(trSelRooms); *it; ++it)
        if (isRoom(levelOf(*it)))
            ++rooms;
    stCount->setText(QStringLiteral("Assigned:") + QLatin1Char(' ') + QString::number(rooms));
    pnSelectedRoomsHeader->setText(QStringLiteral("Selected Rooms") + QStringLiteral(" (") + QString::number(rooms) + QLatin1Char(')'));
}

// Replaces the contents of the list with the levels in the room tree, in the order the tree shows
// them.
void TFormRoomCollection::StoreSelection(TSchemeLevelList *List)
{
    List->DeleteAll();
    List->BeginUpdate();
    for (QTreeWidgetItemIterator it(trSelRooms); *it; ++it) {
        TLevel *level = levelOf(*it);
        // Levels up to and including ltRoomGrp are in the tree to show where a room belongs and
        // are not stored, which relies on the order of the level type values.
        if (!level || level->GetLevelType() <= TLevelType::ltRoomGrp)
            continue;
        const int index = List->Add(level, true);
        // A negative index means there is no entry to set the flag on. Nodes added in the dialog
        // carry no value for nrLoadAll, which reads as false; those loaded from the list hand back
        // the value they came with.
        if (index >= 0)
            List->SetLoadAll(index, (*it)->data(0, nrLoadAll).toBool());
    }
    List->EndUpdate();
}

} // namespace kv::quality
