#pragma once
// The tree managers fill a picker's tree with domain objects (each node carrying its object), keep an
// index from objects to their nodes, can keep the nodes' expanded state over a reload and tell the
// window when a load has ended.
//
// A load runs on the main thread in slices driven by the event loop (a zero-interval timer, a
// bounded batch of objects per tick): the domain lists it reads load from the database on first use
// and belong to the main thread, so no second thread may touch them. The window stays responsive
// and LoadLevel still returns at once; the tree itself is painted when the load ends.
//
// Ownership: the manager owns its node index and its loads (QObject children; a load whose slice is
// on the stack when the manager goes frees itself from the event loop); the tree and the domain
// objects are the window's. A stopped load, or one whose manager is gone, adds nothing more.

#include "app/components/trees/ZVRDefaultCom.h"
#include "domain/core/DomainExceptions.h"

#include <QPointer>
#include <QTreeWidget>

#include <compare>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <set>
#include <vector>

class QTimer;

namespace kv {

class TBaseList;
class TBaseObject;
class TLevel;
class TLevelList;
class TTreeManager;

KV_DECLARE_EXCEPTION(EThreadError, Exception)

// What a node stands for; with the OID it keys the node index and the expanded state, so objects
// of different kinds never share a key whatever their OIDs.
enum class TNodeKind : std::uint8_t { nkLevel, nkSamplingScheme, nkSamplingPlan, nkInspection, nkSampleLevel };

struct TNodeKey {
    TNodeKind Kind = TNodeKind::nkLevel;
    std::int32_t OID = 0;
    auto operator<=>(const TNodeKey &) const = default;
};

struct TNodeKeyHash {
    std::size_t operator()(const TNodeKey &Key) const noexcept
    {
        return std::hash<std::uint64_t>()((std::uint64_t(Key.Kind) << 32) | std::uint32_t(Key.OID));
    }
};

// The data roles of a node (column 0) beside its text.
enum TNodeRole : int {
    nrObject = 0x0100, // Qt::UserRole: the domain object (TBaseObject *) as quintptr
    nrKey,             // the node's key as it was when the node was added (see TTreeManager::NodeKey)
    nrImageIndex,      // picture numbers the window maps to its images (the selected picture is the
    nrStateIndex,      // image's); see TTreeManager::NodePicture
};

// One load of a manager's tree: breadth first, every object of depth 1 before any of depth 2.
class TLoadThread : public QObject {
    Q_OBJECT
public:
    TLoadThread(TTreeManager &Manager, bool KeepExpanded);
    ~TLoadThread() override;

    // Starts the slices; the first runs once the event loop is reached.
    void Start();
    // No node is added after this, and the end is not reported.
    void Terminate();
    bool Terminated() const { return m_manager == nullptr; }
    // True while a slice runs: the load is then further up the stack.
    bool InSlice() const { return m_inSlice; }
    TLevelList *TopList() const { return m_topList; }

protected:
    // Sets the node's picture numbers for Object.
    virtual void SetNodeImages(TBaseObject *Object, QTreeWidgetItem *Node);
    // The first step: records the expanded nodes and sets the first tier to the top list.
    virtual void LoadTopList();
    // Called once for each list of a tier before its objects are visited.
    virtual void BeginList(TBaseList *List, int Depth);
    // Adds Object when it belongs in the tree and appends the child lists to walk to Next.
    virtual void VisitObject(TBaseObject *Object, int Depth, std::vector<TBaseList *> &Next);
    // The last step after the walk: restores the expanded nodes.
    virtual void FinishLoad();

    // Adds a node for Object under the node of its owner (a top node when the owner has none).
    // nullptr when the load is stopped or the tree gone.
    QTreeWidgetItem *AddNode(TBaseObject *Object);
    bool Indexed(const TBaseObject *Object) const;
    // Deletes Node with its subtree and drops them from the index.
    void DeleteNode(QTreeWidgetItem *Node);
    void SaveExpanded();
    void RestoreExpanded();
    QTreeWidget *Tree() const;
    TTreeManager *Manager() const { return m_manager; }
    std::vector<TBaseList *> &FirstTier() { return m_tier; }
    std::vector<TBaseList *> &SecondTier() { return m_next; }

private:
    void slice();
    void finish(bool Failed);
    void thaw();

    TTreeManager *m_manager; // nullptr once stopped
    TLevelList *m_topList;
    bool m_keepExpanded;
    std::set<TNodeKey> m_expanded;
    QTimer *m_timer;
    QPointer<QTreeWidget> m_frozen; // the tree whose painting waits for the end of the load
    bool m_started = false;
    bool m_inSlice = false;
    // The walk: the lists of the current tier, the next tier collected so far, the position.
    std::vector<TBaseList *> m_tier, m_next;
    std::size_t m_list = 0;
    int m_item = 0;
    int m_depth = 0;
};

class TTreeManager : public TZVRDefaultCom {
    Q_OBJECT
public:
    explicit TTreeManager(QObject *Owner = nullptr);
    // Stops a running load (it adds nothing and reports nothing afterwards) and unhooks the tree.
    ~TTreeManager() override;

    // The tree to fill; not owned. Setting it hooks its expansion, a destroyed tree is forgotten.
    QTreeWidget *Tree() const { return m_tree; }
    void SetTree(QTreeWidget *Value);

    // Fills the tree with Level's child levels and, breadth first, their descendants; a nullptr
    // Level loads the domain door's top levels. Returns at once, the load runs from the event loop.
    // Raises Exception "The component tree is missing!" without a tree.
    void LoadLevel(TLevel *Level, bool KeepExpanded);
    // Processes events until no load is current. An exception raised meanwhile ends the waiting.
    void WaitForThread();
    // Stops the current load, if any, and forgets it.
    void StopThread();
    bool Loading() const { return m_current != nullptr; }
    // Deletes Node with its children and forgets them (FindNode no longer answers them).
    void DeleteNode(QTreeWidgetItem *Node);
    // The node of Object; nullptr when it has none.
    QTreeWidgetItem *FindNode(const TBaseObject *Object) const;

    // The key of Object's node (its kind and OID).
    static TNodeKey KeyOf(const TBaseObject *Object);
    // The object a node carries; nullptr for none.
    static TBaseObject *NodeObject(const QTreeWidgetItem *Node);
    // The key stored with a node, readable after its object is gone.
    static TNodeKey NodeKey(const QTreeWidgetItem *Node);
    // A node's picture number of Role (nrImageIndex or nrStateIndex); -1 for none.
    static int NodePicture(const QTreeWidgetItem *Node, TNodeRole Role);

    // Fired with the manager when the current load has ended (also after a failed one).
    std::function<void(QObject *Sender)> ThreadEnded;
    // Makes the node for Object before it is filled and joins the tree (the tree owns it); unset, a
    // plain node.
    std::function<QTreeWidgetItem *(TBaseObject *Object)> MakeNode;
    // Fired after every node added, with the manager, the node and its object.
    std::function<void(QObject *Sender, QTreeWidgetItem *Node, TBaseObject *Object)> OnAddNode;

protected:
    // Makes the load for the top list and starts it.
    virtual void StartThread(bool KeepExpanded);
    // Makes Load the current load and starts it.
    void Begin(TLoadThread *Load);

private:
    friend class TLoadThread;
    void treeExpanded(QTreeWidgetItem *Node);
    void threadTerminated(TLoadThread *Load);
    void forgetTree();

    QPointer<QTreeWidget> m_tree;
    std::unordered_map<TNodeKey, QTreeWidgetItem *, TNodeKeyHash> m_index;
    TLevelList *m_topList = nullptr;
    TLoadThread *m_current = nullptr;
    bool m_onDemandRunning = false, m_loadEnded = false, m_fullLoadRunning = false;
    QMetaObject::Connection m_expandHook, m_treeGone;
};

} // namespace kv
