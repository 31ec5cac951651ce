/*
 * Holds the level tree as nodes that own their children and offers it to Qt's views through the
 * item model interface. An index carries its node's address, so a node keeps its identity when its
 * row changes. Structural changes run between Qt's begin and end calls, and the OID hash is
 * updated inside the same bracket. The hash does not own anything, so an entry has to go before
 * its node is freed.
 */
#include "app/shell/mainwindow/LevelTreeModel.h"

#include "domain/levels/Levels.h"

#include <QFont>
#include <QIcon>

#include <algorithm>

namespace kv {

TLevelTreeModel::TLevelTreeModel(QObject *Parent) : QAbstractItemModel(Parent) {}

TLevelTreeModel::~TLevelTreeModel() = default;

void TLevelTreeModel::Clear()
{
    beginResetModel();
    // The hash goes first, as its raw pointers would dangle once the root has freed the tree.
    m_index.clear();
    m_root.reset();
    endResetModel();
}

TLevelTreeModel::TNode *TLevelTreeModel::AddRoot(const TLevelNode &Data, const QString &Text)
{
    // The model has a single root: when one exists it is returned as it is, and the arguments are
    // ignored.
    if (!m_root) {
        beginInsertRows({}, 0, 0);
        m_root = std::make_unique<TNode>();
        m_root->Data = Data;
        m_root->Text = Text;
        endInsertRows();
    }
    return m_root.get();
}

TLevelTreeModel::TNode *TLevelTreeModel::AddChild(TNode *Parent, const TLevelNode &Data, const QString &Text)
{
    const int row = int(Parent->Children.size());
    beginInsertRows(IndexOf(Parent), row, row);
    auto node = std::make_unique<TNode>();
    node->Data = Data;
    node->Text = Text;
    node->Parent = Parent;
    TNode *added = node.get();
    Parent->Children.push_back(std::move(node));
    // The first node of an OID keeps the entry; a later node with the same OID, or one without a
    // level, is in the tree but cannot be found by OID.
    if (Data.Level && Data.OID > 0 && !m_index.contains(Data.OID))
        m_index.insert(Data.OID, added);
    endInsertRows();
    return added;
}

TLevelTreeModel::TNode *TLevelTreeModel::FindLevelNode(const TBaseObject *Object) const
{
    if (!Object || Object->GetOID() < 0)
        return nullptr;
    TNode *node = m_index.value(Object->GetOID(), nullptr);
    // An equal OID is not enough, since an object of another kind may carry the same number; the
    // node's level must be this very object.
    return node && static_cast<const TBaseObject *>(node->Data.Level) == Object ? node : nullptr;
}

void TLevelTreeModel::SortChildren(TNode *Parent, const std::function<bool(const TNode *, const TNode *)> &Less)
{
    if (Parent->Children.size() < 2)
        return;
    emit layoutAboutToBeChanged({IndexOf(Parent)});
    // Views hold persistent indexes with row numbers. The nodes behind them are noted before the
    // sort, and afterwards each index is rebuilt from its node's new row, so selection and
    // expanded branches stay with their nodes.
    const QModelIndexList before = persistentIndexList();
    std::vector<const TNode *> nodes;
    nodes.reserve(size_t(before.size()));
    for (const QModelIndex &i : before)
        nodes.push_back(NodeOf(i));
    std::stable_sort(Parent->Children.begin(), Parent->Children.end(),
                     [&Less](const std::unique_ptr<TNode> &A, const std::unique_ptr<TNode> &B) { return Less(A.get(), B.get()); });
    QModelIndexList after;
    after.reserve(before.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        after.push_back(createIndex(rowOf(nodes[i]), before[int(i)].column(), nodes[i]));
    changePersistentIndexList(before, after);
    emit layoutChanged({IndexOf(Parent)});
}

void TLevelTreeModel::RemoveNode(TNode *Node)
{
    TNode *parent = Node ? Node->Parent : nullptr;
    if (!parent)
        return;
    const int row = rowOf(Node);
    beginRemoveRows(IndexOf(parent), row, row);
    const std::function<void(const TNode *)> unindex = [&](const TNode *N) {
        // The entry goes only if it points to this node, so removing a duplicate leaves the first
        // node findable.
        if (m_index.value(N->Data.OID, nullptr) == N)
            m_index.remove(N->Data.OID);
        for (const auto &child : N->Children)
            unindex(child.get());
    };
    // Must run before the erase, which frees the whole subtree.
    unindex(Node);
    parent->Children.erase(parent->Children.begin() + row);
    endRemoveRows();
}

void TLevelTreeModel::MoveNode(TNode *Node, TNode *NewParent)
{
    TNode *old = Node->Parent;
    if (!old || old == NewParent)
        return;
    const int from = rowOf(Node);
    const int to = int(NewParent->Children.size());
    // The target row is the end of the new parent's list, counted before the move. NewParent must
    // not lie inside Node's own subtree.
    beginMoveRows(IndexOf(old), from, from, IndexOf(NewParent), to);
    std::unique_ptr<TNode> owned = std::move(old->Children[size_t(from)]);
    old->Children.erase(old->Children.begin() + from);
    owned->Parent = NewParent;
    NewParent->Children.push_back(std::move(owned));
    endMoveRows();
}

void TLevelTreeModel::NodeChanged(TNode *Node)
{
    const QModelIndex i = IndexOf(Node);
    emit dataChanged(i, i);
}

int TLevelTreeModel::Depth(const TNode *Node)
{
    int depth = 0;
    for (const TNode *n = Node ? Node->Parent : nullptr; n; n = n->Parent)
        ++depth;
    return depth;
}

// Searches the siblings one by one, so the cost grows with their number; -1 means that the parent
// does not list the node.
int TLevelTreeModel::rowOf(const TNode *Node) const
{
    if (!Node->Parent)
        return 0;
    const auto &siblings = Node->Parent->Children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == Node)
            return int(i);
    return -1;
}

QModelIndex TLevelTreeModel::IndexOf(const TNode *Node) const
{
    if (!Node)
        return {};
    return createIndex(rowOf(Node), 0, const_cast<TNode *>(Node));
}

QModelIndex TLevelTreeModel::index(int Row, int Column, const QModelIndex &Parent) const
{
    if (Column != 0 || Row < 0)
        return {};
    if (!Parent.isValid())
        return Row == 0 && m_root ? createIndex(0, 0, m_root.get()) : QModelIndex();
    const TNode *p = NodeOf(Parent);
    if (Row >= int(p->Children.size()))
        return {};
    return createIndex(Row, 0, p->Children[size_t(Row)].get());
}

QModelIndex TLevelTreeModel::parent(const QModelIndex &Child) const
{
    if (!Child.isValid())
        return {};
    // The root has a null parent, for which IndexOf gives the invalid index Qt expects at the top
    // level.
    return IndexOf(NodeOf(Child)->Parent);
}

int TLevelTreeModel::rowCount(const QModelIndex &Parent) const
{
    if (!Parent.isValid())
        return m_root ? 1 : 0;
    return int(NodeOf(Parent)->Children.size());
}

int TLevelTreeModel::columnCount(const QModelIndex &) const { return 1; }

bool TLevelTreeModel::hasChildren(const QModelIndex &Parent) const { return rowCount(Parent) > 0; }

QVariant TLevelTreeModel::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid())
        return {};
    const TNode *node = NodeOf(Index);
    switch (Role) {
    case Qt::DisplayRole: return node->Text;
    case Qt::DecorationRole: return m_pictures ? QVariant(m_pictures(node->Look.Image)) : QVariant();
    case Qt::FontRole: {
        QFont font;
        if (node->FontSize > 0)
            font.setPointSize(node->FontSize);
        font.setStrikeOut(node->Look.StrikeOut);
        font.setItalic(node->Look.Italic);
        font.setUnderline(node->Look.Underline);
        return font;
    }
    case StateIndexRole: return node->Look.StateIndex;
    case OverlayRole: return node->Look.Overlay;
    case ImageRole: return node->Look.Image;
    default: return {};
    }
}

} // namespace kv
