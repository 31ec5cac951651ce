#pragma once
// What a node of the quality-control windows' tree carries beside its text (column 0): the domain
// object it shows (never owned by the node) and its picture numbers.

#include <QTreeWidgetItem>

namespace kv {
class TBaseObject;
}

namespace kv::quality {

enum TNodeRole : int {
    nrObject = Qt::UserRole, // the domain object (TBaseObject *) as quintptr
    nrImageIndex,            // the picture number of the tree's image list
    nrStateIndex,            // the picture number of the state images; -1: none
};

// The object a node shows; nullptr for no node.
inline TBaseObject *NodeObject(const QTreeWidgetItem *Node)
{
    return Node ? reinterpret_cast<TBaseObject *>(Node->data(0, nrObject).value<quintptr>()) : nullptr;
}

} // namespace kv::quality
