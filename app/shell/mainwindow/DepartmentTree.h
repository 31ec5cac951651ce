#pragma once
// The departments of the "Departments" page as a tree: each department's node under the node of
// the department that owns it, kept up to date by the page's observers. Nodes are found by their
// department through an index, so a notification costs the same however many nodes there are.
//
// OWNERSHIP: the tree widget owns its items and this index (a child of it); the index refers to
// the items and forgets one when it is removed. The departments belong to the domain lists.

#include "domain/vocabulary/StateEnums.h"

#include <QHash>
#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TDepartment;
class TObject;

class TDepartmentTree : public QObject {
public:
    // A child of Tree.
    explicit TDepartmentTree(QTreeWidget &Tree);

    // A notification of the observers: re-captions (update), adds (insert) or removes (delete)
    // the department's node; other objects are left alone.
    void Notify(TObject *Obj, TUpdateType Kind);
    // The node of a department; nullptr when it has none.
    QTreeWidgetItem *NodeOf(const TObject *Department) const { return m_nodes.value(Department); }
    // The department of a node; nullptr for none.
    static TDepartment *DepartmentOf(const QTreeWidgetItem *Node);
    // A node for the department under its owner department's node, or at the top.
    QTreeWidgetItem *Add(TDepartment &Department);
    void Remove(const TObject *Department);
    void Clear();
    // The caption of a department's node.
    static QString Caption(TDepartment &Department);

private:
    QTreeWidget &m_tree;
    QHash<const TObject *, QTreeWidgetItem *> m_nodes;
};

} // namespace kv
