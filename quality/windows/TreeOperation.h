#pragma once
// The twelve groupings of a customer's rooms on the room-selection pages (the level tree,
// programmes, frequency profiles, departments, work plans, work-plan leaders, quality profiles,
// basis models, service profiles, floor types, hygienic room types, hygiene profiles), each built
// into a tree view by one tree operation that TOperationFactory makes from the page index.
//
// A run has two halves. DoExecute walks the domain and writes the nodes it wants into a plan
// (text, parent, object, font, state picture, expansion); groups that stay empty are never
// planned. Execute then returns at once and a zero-delay timer adds the planned nodes in batches,
// the tree's updates off during each batch, so the window keeps answering without a nested event
// loop. Stop ends a run between two batches and leaves the nodes added so far; a second Execute
// while one runs is refused. Each node carries the object it stands for (TreeNodes.h, nrObject)
// and, for the hygiene profiles, the slot it fills as its state picture (nrStateIndex).
//
// Ownership: the operation never owns the tree, the level or the objects; the tree owns its
// nodes. The page may free an operation at any time outside Execute (a run then just ends).

#include <QFont>
#include <QObject>
#include <QString>

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class TBaseObject;
class TCustomer;
class TLevel;
class TProgramInfo;
} // namespace kv

namespace kv::quality {

// The text of a programme value: 0-31 the number, -1 empty, -2 "-", -3 … -12 the active user's
// programme symbols, anything else "?".
QString ProgramValueText(int Value);
// The programme of one period (Kind 0, 2 or 4 for periods 1-3): days, then thorough floor and
// inventory, joined by "." when the days exceed 9; empty without programme or with days -1 or -2.
QString ProgramInfoText(const TProgramInfo *Info, int Kind);

class TTreeOperation : public QObject {
    Q_OBJECT
public:
    TTreeOperation();
    ~TTreeOperation() override;

    // Tree := Value (not owned), emptied.
    void SetTree(QTreeWidget *Value);
    QTreeWidget *Tree() const { return m_tree; }
    // The level the grouping starts from (as a rule the customer); not owned.
    TLevel *Level = nullptr;
    // Mark rooms without quality profile / hygienic room type in italics (level tree only).
    bool CheckQualityProfile = false;
    bool CheckHygienicRoomType = false;

    // Plans the nodes and starts adding them; false (nothing done) while a run is going on.
    bool Execute();
    // Ends a run at its next batch; the nodes added so far stay.
    void Stop();
    bool IsRunning() const { return !m_finished; }
    // Nodes added per batch.
    static constexpr int BatchSize = 500;

    // --- What DoExecute plans ---------------------------------------------------------------------
    struct TPlannedNode {
        int Parent = -1; // index into the plan; -1: a root node
        QString Text;
        TBaseObject *Object = nullptr;
        bool Bold = false, Italic = false, StrikeOut = false;
        int StateImage = -1;
        bool Expand = false;     // one level
        bool ExpandAll = false;  // with every descendant
    };
    // A node of Text under Parent (-1: root); its index.
    int AddNode(const QString &Text, int Parent);
    // A node for Object under Parent: a level shows the user's node text, anything else its
    // identifier, ", " and its name; its index.
    int AddObjectNode(TBaseObject *Object, int Parent);
    TPlannedNode &Node(int Index) { return m_plan[size_t(Index)]; }
    int ChildCount(int Index) const;
    // Takes the node and its descendants out of the plan again (only the last planned ones).
    void DeleteNode(int Index);
    // The customer above Level (or Level itself); nullptr when none.
    TCustomer *Customer() const;

    // Called when a run has ended (finished or stopped).
    std::function<void()> OnFinished;

protected:
    // Fills the plan from Level.
    virtual void DoExecute() = 0;

private:
    void addBatch();
    void finish(bool Completed);

    QPointer<QTreeWidget> m_tree;
    bool m_finished = true;
    bool m_destroying = false;
    std::vector<TPlannedNode> m_plan;
    std::vector<QTreeWidgetItem *> m_items;
    size_t m_next = 0;
    QTimer *m_timer = nullptr;
};

// The kinds by page index (see the .cpp for what each plans).
// The base of the kinds that list objects under group nodes.
class TSimpleTreeOperation : public TTreeOperation {};

#define KV_TREE_OPERATION(Name, Base)                                                              \
    class Name : public Base {                                                           \
    protected:                                                                                     \
        void DoExecute() override;                                                                 \
    };
KV_TREE_OPERATION(TLevelOperation, TTreeOperation)       // 0: the level tree below Level
KV_TREE_OPERATION(TProgOperation, TTreeOperation)        // 1: programmes, six groups
KV_TREE_OPERATION(TFreqOperation, TTreeOperation)        // 2: frequency profiles per object set
KV_TREE_OPERATION(TDepaOperation, TSimpleTreeOperation)        // 3: departments A to J
KV_TREE_OPERATION(TWorkOperation, TSimpleTreeOperation)        // 4: work plans per plan type and period type
KV_TREE_OPERATION(TBossOperation, TSimpleTreeOperation)        // 5: work-plan leaders
KV_TREE_OPERATION(TQualOperation, TSimpleTreeOperation)        // 6: quality profiles
KV_TREE_OPERATION(TBasisModelOperation, TSimpleTreeOperation)  // 7: basis models
KV_TREE_OPERATION(TServiceProfilesOperation, TSimpleTreeOperation) // 8: service profiles
KV_TREE_OPERATION(TFloorTypesOperation, TSimpleTreeOperation)  // 9: floor types
KV_TREE_OPERATION(THygienicRoomTypeOperation, TSimpleTreeOperation) // 10: hygienic room types
KV_TREE_OPERATION(TNIRProfilesOperation, TSimpleTreeOperation) // 11: hygiene profiles
#undef KV_TREE_OPERATION

class TOperationFactory {
public:
    // The operation of page index 0-11; nullptr for any other index. The caller owns it.
    static std::unique_ptr<TTreeOperation> CreateOperation(int Index);
};

} // namespace kv::quality
