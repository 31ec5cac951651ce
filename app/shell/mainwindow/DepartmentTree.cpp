/*
 * Mirrors departments in a tree widget, with a hash from department to item beside it. Notify
 * turns an observer's message into Add, Remove or a new caption. Each item carries its
 * department's address as user data, which leads back from a node to its department. The hash and
 * the widget must change together, since the hash holds bare item pointers.
 */
#include "app/shell/mainwindow/DepartmentTree.h"

#include "domain/levels/Departments.h"

#include <QTreeWidget>

#include <functional>

namespace kv {

namespace {
// The department whose sub-department list holds Department; nullptr at the top of a customer.
TDepartment *ownerDepartment(TDepartment &Department)
{
    // The owner chain can pass through objects that are not departments, so the walk goes on to
    // the nearest one that is.
    for (TBaseObject *owner = Department.OwnerRef(); owner; owner = owner->OwnerRef())
        if (auto *department = dynamic_cast<TDepartment *>(owner))
            return department;
    return nullptr;
}
} // namespace

TDepartmentTree::TDepartmentTree(QTreeWidget &Tree) : QObject(&Tree), m_tree(Tree) {}

QString TDepartmentTree::Caption(TDepartment &Department) { return Department.GetUserID() + QStringLiteral(", ") + Department.GetText(); }

TDepartment *TDepartmentTree::DepartmentOf(const QTreeWidgetItem *Node)
{
    return Node ? static_cast<TDepartment *>(Node->data(0, Qt::UserRole).value<void *>()) : nullptr;
}

QTreeWidgetItem *TDepartmentTree::Add(TDepartment &Department)
{
    QTreeWidgetItem *parent = nullptr;
    // The owner's node has to exist already; without it the new node lands at the top level.
    if (TDepartment *owner = ownerDepartment(Department))
        parent = NodeOf(owner);
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&m_tree);
    node->setText(0, Caption(Department));
    node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(&Department)));
    m_nodes.insert(&Department, node);
    return node;
}

void TDepartmentTree::Remove(const TObject *Department)
{
    QTreeWidgetItem *node = m_nodes.take(Department);
    if (!node)
        return;
    // The nodes below go with it.
    std::function<void(QTreeWidgetItem *)> forget = [&](QTreeWidgetItem *Item) {
        // The whole subtree leaves the index before the delete, which frees the child items too
        // and would leave dangling pointers in the hash.
        for (int i = 0; i < Item->childCount(); ++i) {
            m_nodes.remove(DepartmentOf(Item->child(i)));
            forget(Item->child(i));
        }
    };
    forget(node);
    delete node;
}

void TDepartmentTree::Clear()
{
    m_nodes.clear();
    m_tree.clear();
}

void TDepartmentTree::Notify(TObject *Obj, TUpdateType Kind)
{
    auto *department = dynamic_cast<TDepartment *>(Obj);
    if (!department)
        return;
    switch (Kind) {
    case TUpdateType::utUpdate:
        if (QTreeWidgetItem *node = NodeOf(department))
            node->setText(0, Caption(*department));
        break;
    case TUpdateType::utInsert:
        // A repeated insert must not make a second item, as the index can refer to only one.
        if (!NodeOf(department))
            Add(*department);
        m_tree.viewport()->update();
        break;
    case TUpdateType::utDelete: Remove(department); break;
    default: break;
    }
}

} // namespace kv
