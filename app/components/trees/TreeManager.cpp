#include "app/components/trees/TreeManager.h"

#include "domain/core/BaseLists.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/ui/Ports.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kv {

namespace {
// Objects visited per slice: small enough to keep the window responsive while child lists load from
// the database, large enough that the timer costs little beside the nodes.
constexpr int kSliceObjects = 512;
} // namespace

// --- TLoadThread ---------------------------------------------------------------------------------

TLoadThread::TLoadThread(TTreeManager &Manager, bool KeepExpanded)
    : QObject(&Manager), m_manager(&Manager), m_topList(Manager.m_topList), m_keepExpanded(KeepExpanded),
      m_timer(new QTimer(this))
{
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] { slice(); });
}

TLoadThread::~TLoadThread()
{
    thaw();
}

void TLoadThread::Start()
{
    // The tree is painted once, when the load ends: a repaint between slices costs a full layout
    // and paint of the view each time. The rest of the window keeps answering meanwhile.
    if (QTreeWidget *tree = Tree(); tree && tree->updatesEnabled()) {
        m_frozen = tree;
        tree->setUpdatesEnabled(false);
    }
    m_timer->start();
}

void TLoadThread::Terminate()
{
    m_manager = nullptr;
    m_timer->stop();
    thaw();
}

void TLoadThread::thaw()
{
    if (m_frozen)
        m_frozen->setUpdatesEnabled(true);
    m_frozen = nullptr;
}

QTreeWidget *TLoadThread::Tree() const
{
    return m_manager ? m_manager->Tree() : nullptr;
}

void TLoadThread::slice()
{
    // A handler called from here may stop this load or destroy the manager (and with it this load).
    QPointer<TLoadThread> self(this);
    m_inSlice = true;
    struct TSliceEnd {
        QPointer<TLoadThread> &Load;
        ~TSliceEnd()
        {
            if (Load)
                Load->m_inSlice = false;
        }
    } sliceEnd{self};
    try {
        if (!m_started) {
            m_started = true;
            LoadTopList();
            if (!self || Terminated())
                return;
        }
        for (int budget = kSliceObjects; budget > 0;) {
            if (m_list >= m_tier.size()) {
                if (m_next.empty()) {
                    finish(false);
                    return;
                }
                m_tier.swap(m_next);
                m_next.clear();
                m_list = 0;
                m_item = 0;
                ++m_depth;
                continue;
            }
            TBaseList *list = m_tier[m_list];
            if (m_item == 0)
                BeginList(list, m_depth);
            if (m_item >= list->GetCount()) {
                ++m_list;
                m_item = 0;
                continue;
            }
            VisitObject(list->GetItem(m_item++), m_depth, m_next);
            if (!self || Terminated())
                return;
            --budget;
        }
    } catch (const std::exception &) {
        if (self && !Terminated())
            finish(true);
    }
}

void TLoadThread::finish(bool Failed)
{
    m_timer->stop();
    TTreeManager *manager = m_manager;
    if (!Failed)
        FinishLoad();
    thaw();
    if (Failed) {
        // The nodes added so far stay; the window hears of the end as after a normal one.
        ShowErrorBox(EThreadError(QCoreApplication::translate("TLoadThread", "Error in load thread")).Message());
    }
    if (manager && manager->m_current == this)
        manager->threadTerminated(this);
}

void TLoadThread::LoadTopList()
{
    SaveExpanded();
    if (m_topList)
        m_tier.push_back(m_topList);
}

void TLoadThread::BeginList(TBaseList *, int) {}

void TLoadThread::VisitObject(TBaseObject *Object, int, std::vector<TBaseList *> &Next)
{
    if (!Indexed(Object))
        AddNode(Object);
    if (auto *level = ClassCast<TLevel>(Object)) {
        TLevelList *children = level->GetLevelList();
        if (children && children->GetCount() > 0)
            Next.push_back(children);
    }
}

void TLoadThread::FinishLoad()
{
    RestoreExpanded();
}

void TLoadThread::SetNodeImages(TBaseObject *Object, QTreeWidgetItem *Node)
{
    if (auto *level = ClassCast<TLevel>(Object))
        Node->setData(0, nrImageIndex, int(level->GetLevelType()));
}

bool TLoadThread::Indexed(const TBaseObject *Object) const
{
    return m_manager && m_manager->m_index.contains(TTreeManager::KeyOf(Object));
}

QTreeWidgetItem *TLoadThread::AddNode(TBaseObject *Object)
{
    QTreeWidget *tree = Tree();
    if (!tree || !Object)
        return nullptr;
    QTreeWidgetItem *parent = nullptr;
    TBaseObject *owner = Object->GetOwner();
    if (owner && owner->GetOID() >= 0)
        parent = m_manager->FindNode(owner);
    // Filled before it joins the tree: each change of a node in the tree is an update of the view.
    QTreeWidgetItem *node = m_manager->MakeNode ? m_manager->MakeNode(Object) : new QTreeWidgetItem;
    const TNodeKey key = TTreeManager::KeyOf(Object);
    node->setText(0, Object->GetText());
    node->setData(0, nrObject, QVariant::fromValue(reinterpret_cast<quintptr>(Object)));
    node->setData(0, nrKey, (qint64(key.Kind) << 32) | quint32(key.OID));
    SetNodeImages(Object, node);
    if (parent)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    m_manager->m_index[key] = node;
    if (m_manager->OnAddNode)
        m_manager->OnAddNode(m_manager, node, Object);
    return node;
}

void TLoadThread::DeleteNode(QTreeWidgetItem *Node)
{
    if (m_manager)
        m_manager->DeleteNode(Node);
}

void TTreeManager::DeleteNode(QTreeWidgetItem *Node)
{
    if (!Node)
        return;
    std::vector<QTreeWidgetItem *> pending{Node};
    while (!pending.empty()) {
        QTreeWidgetItem *item = pending.back();
        pending.pop_back();
        auto it = m_index.find(TTreeManager::NodeKey(item));
        if (it != m_index.end() && it->second == item)
            m_index.erase(it);
        for (int i = 0; i < item->childCount(); ++i)
            pending.push_back(item->child(i));
    }
    delete Node;
}

void TLoadThread::SaveExpanded()
{
    QTreeWidget *tree = Tree();
    if (!m_keepExpanded || !tree)
        return;
    // The keys were stored with the nodes: the objects of the old nodes may be gone by now.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->isExpanded())
            m_expanded.insert(TTreeManager::NodeKey(*it));
    tree->clear();
}

void TLoadThread::RestoreExpanded()
{
    QTreeWidget *tree = Tree();
    if (!m_keepExpanded || !tree || m_expanded.empty())
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (m_expanded.contains(TTreeManager::NodeKey(*it)))
            (*it)->setExpanded(true);
}

// --- TTreeManager --------------------------------------------------------------------------------

TTreeManager::TTreeManager(QObject *Owner) : TZVRDefaultCom(Owner) {}

TTreeManager::~TTreeManager()
{
    // A load whose slice called the code that destroys this manager is still on the stack: it
    // outlives the manager and goes from the event loop.
    for (TLoadThread *load : findChildren<TLoadThread *>(Qt::FindDirectChildrenOnly))
        if (load->InSlice())
            load->setParent(nullptr);
    StopThread();
    SetTree(nullptr);
}

void TTreeManager::SetTree(QTreeWidget *Value)
{
    if (Value == m_tree)
        return;
    forgetTree();
    m_tree = Value;
    if (!Value)
        return;
    m_expandHook = connect(Value, &QTreeWidget::itemExpanded, this, &TTreeManager::treeExpanded);
    m_treeGone = connect(Value, &QObject::destroyed, this, [this] {
        forgetTree();
        m_tree = nullptr;
    });
}

void TTreeManager::forgetTree()
{
    disconnect(m_expandHook);
    disconnect(m_treeGone);
    m_index.clear(); // its nodes belong to that tree
}

void TTreeManager::LoadLevel(TLevel *Level, bool KeepExpanded)
{
    if (!m_tree)
        throw Exception(tr("The component tree is missing!"));
    StopThread();
    if (!KeepExpanded)
        m_tree->clear();
    m_index.clear();
    m_fullLoadRunning = true;
    if (Level)
        m_topList = Level->GetLevelList();
    else
        m_topList = ProblemDomain() ? ProblemDomain()->GetLevelList() : nullptr;
    StartThread(KeepExpanded);
}

void TTreeManager::StartThread(bool KeepExpanded)
{
    Begin(new TLoadThread(*this, KeepExpanded));
}

void TTreeManager::Begin(TLoadThread *Load)
{
    m_current = Load;
    Load->Start();
}

void TTreeManager::WaitForThread()
{
    QPointer<TTreeManager> self(this);
    try {
        while (self && m_current)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } catch (...) {
        // The waiting ends quietly; the window reads what the tree holds.
    }
}

void TTreeManager::StopThread()
{
    if (!m_current)
        return;
    TLoadThread *load = m_current;
    m_current = nullptr;
    load->Terminate();
    load->deleteLater(); // it may be the caller, inside its own slice
}

void TTreeManager::threadTerminated(TLoadThread *Load)
{
    if (Load != m_current)
        return;
    m_onDemandRunning = false;
    m_fullLoadRunning = false;
    m_loadEnded = true;
    m_current = nullptr;
    Load->Terminate();
    Load->deleteLater();
    if (ThreadEnded)
        ThreadEnded(this);
}

void TTreeManager::treeExpanded(QTreeWidgetItem *Node)
{
    // Before any load has ended, expanding a node loads its root level's children on demand.
    if (m_loadEnded || m_fullLoadRunning || !Node)
        return;
    QTreeWidgetItem *top = Node;
    while (top->parent())
        top = top->parent();
    auto *root = ClassCast<TLevel>(NodeObject(top));
    if (!root)
        return;
    TLevelList *list = root->GetLevelList();
    if (m_current && m_current->TopList() == list)
        return;
    if (m_onDemandRunning)
        StopThread();
    m_index.try_emplace(KeyOf(root), top); // the children go below the node the window added
    m_onDemandRunning = true;
    m_topList = list;
    StartThread(false);
}

QTreeWidgetItem *TTreeManager::FindNode(const TBaseObject *Object) const
{
    if (!Object)
        return nullptr;
    auto it = m_index.find(KeyOf(Object));
    return it == m_index.end() ? nullptr : it->second;
}

TNodeKey TTreeManager::KeyOf(const TBaseObject *Object)
{
    TNodeKind kind = TNodeKind::nkLevel;
    if (ClassCast<const TLevel>(Object)) // most nodes are levels: asked first
        kind = TNodeKind::nkLevel;
    else if (ClassCast<const TSamplingScheme>(Object))
        kind = TNodeKind::nkSamplingScheme;
    else if (ClassCast<const TSamplingPlan>(Object))
        kind = TNodeKind::nkSamplingPlan;
    else if (ClassCast<const TInspection>(Object))
        kind = TNodeKind::nkInspection;
    else if (ClassCast<const TSampleLevel>(Object))
        kind = TNodeKind::nkSampleLevel;
    return {kind, Object ? Object->GetOID() : 0};
}

TNodeKey TTreeManager::NodeKey(const QTreeWidgetItem *Node)
{
    const qint64 key = Node ? Node->data(0, nrKey).toLongLong() : 0;
    return {TNodeKind(key >> 32), std::int32_t(quint32(key))};
}

int TTreeManager::NodePicture(const QTreeWidgetItem *Node, TNodeRole Role)
{
    const QVariant value = Node ? Node->data(0, Role) : QVariant();
    return value.isValid() ? value.toInt() : -1;
}

TBaseObject *TTreeManager::NodeObject(const QTreeWidgetItem *Node)
{
    return Node ? reinterpret_cast<TBaseObject *>(Node->data(0, nrObject).value<quintptr>()) : nullptr;
}

} // namespace kv
