#pragma once
// The level tree's own model: one root node for the customer database and below it the level
// nodes as far as they are loaded. Every node carries a TLevelNode; nodes are indexed by the OID of
// their level, so finding the node of a level never walks the tree.
//
// OWNERSHIP: the model owns its nodes and their TLevelNode data; the levels belong to the domain
// lists and are only referred to.

#include "app/shell/mainwindow/NodeLook.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TBaseObject;
class TLevel;

// The data of one node.
struct TLevelNode {
    bool ChildrenLoaded = false;
    std::int32_t ParentOID = 0;
    std::int32_t OID = 0;
    TLevel *Level = nullptr;
};

class TLevelTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Roles { StateIndexRole = Qt::UserRole + 1, OverlayRole, ImageRole };

    struct TNode {
        TLevelNode Data;
        QString Text;
        TNodeLook Look;
        int FontSize = 0; // 0: the view's font size
        TNode *Parent = nullptr;
        std::vector<std::unique_ptr<TNode>> Children;
    };
    // Gives the picture of an image index (null for none).
    using TPictures = std::function<QIcon(int Index)>;

    explicit TLevelTreeModel(QObject *Parent = nullptr);
    ~TLevelTreeModel() override;

    void SetPictures(TPictures Pictures) { m_pictures = std::move(Pictures); }
    // Frees every node.
    void Clear();
    // The root node (made when missing); its data as given.
    TNode *AddRoot(const TLevelNode &Data, const QString &Text);
    TNode *Root() const { return m_root.get(); }
    // Appends a node under Parent; the node of a level is indexed by the level's OID.
    TNode *AddChild(TNode *Parent, const TLevelNode &Data, const QString &Text);
    // Sorts the children of Parent (stable).
    void SortChildren(TNode *Parent, const std::function<bool(const TNode *, const TNode *)> &Less);
    // Frees a node (not the root) with its subtree.
    void RemoveNode(TNode *Node);
    // Moves Node to the end of NewParent's children.
    void MoveNode(TNode *Node, TNode *NewParent);
    // The node whose level has that OID; nullptr when none is loaded.
    TNode *FindByOID(std::int32_t OID) const { return m_index.value(OID, nullptr); }
    // The node of that level; none for no object or an object with a negative OID.
    TNode *FindLevelNode(const TBaseObject *Object) const;
    int NodeCount() const { return int(m_index.size()) + (m_root ? 1 : 0); }
    // Repaint after a node's text or look changed.
    void NodeChanged(TNode *Node);
    // Depth of a node (root 0).
    static int Depth(const TNode *Node);

    QModelIndex IndexOf(const TNode *Node) const;
    static TNode *NodeOf(const QModelIndex &Index) { return static_cast<TNode *>(Index.internalPointer()); }

    QModelIndex index(int Row, int Column, const QModelIndex &Parent = {}) const override;
    QModelIndex parent(const QModelIndex &Child) const override;
    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role) const override;
    bool hasChildren(const QModelIndex &Parent = {}) const override;

private:
    int rowOf(const TNode *Node) const;

    std::unique_ptr<TNode> m_root;
    QHash<std::int32_t, TNode *> m_index;
    TPictures m_pictures;
};

} // namespace kv
