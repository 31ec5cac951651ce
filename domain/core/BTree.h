#pragma once
// Integer index: a 2-3 tree from positive 32-bit keys to object references. Every list keeps one
// from OID to item, every bucket of the hash list is one. All leaves stay at one depth, so a lookup
// visits one node per level (at most 20 levels for a million keys).
//
// The tree owns its nodes; it never owns the objects it maps to.

#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace kv {

class TBTree;

// One node: one key (slot 1, children LNode and MNode) or two keys (all three children).
// A key of 0 marks an empty slot; a leaf has no children.
class TBTreeNode {
public:
    TBTreeNode() = default;
    TBTreeNode(const TBTreeNode &) = delete;
    TBTreeNode &operator=(const TBTreeNode &) = delete;

    // Children in key order; nullptr when absent.
    TBTreeNode *GetLNode() const { return m_child[0].get(); }
    TBTreeNode *GetMNode() const { return m_child[1].get(); }
    TBTreeNode *GetRNode() const { return m_child[2].get(); }
    // The parent node; nullptr for the root.
    TBTreeNode *GetParent() const { return m_parent; }
    // Smaller key and its object (slot 1), larger key and its object (slot 2); key 0 = empty slot.
    std::int32_t GetKey1() const { return m_key[0]; }
    std::int32_t GetKey2() const { return m_key[1]; }
    TObject *GetData1() const { return m_data[0]; }
    TObject *GetData2() const { return m_data[1]; }
    // True for a node without children.
    bool IsLeaf() const { return !m_child[0]; }
    // Number of ancestors (the root is at level 0).
    int GetLevel() const;
    // Appends the objects of this subtree in post order (children L, M, R, then Data1, Data2).
    void InsertData(std::vector<TObject *> &List) const;
    // Memory held by this subtree's nodes in bytes.
    std::size_t Size() const;

private:
    friend class TBTree;
    int keyCount() const { return m_key[1] > 0 ? 2 : (m_key[0] > 0 ? 1 : 0); }
    void setChild(int i, std::unique_ptr<TBTreeNode> c);
    int childIndex(const TBTreeNode *c) const;

    std::int32_t m_key[2] = {0, 0};
    TObject *m_data[2] = {nullptr, nullptr};
    std::unique_ptr<TBTreeNode> m_child[3];
    TBTreeNode *m_parent = nullptr;
};

class TBTree {
public:
    TBTree() = default;
    ~TBTree();
    TBTree(const TBTree &) = delete;
    TBTree &operator=(const TBTree &) = delete;

    // 1 when ID1 < ID2, -1 when ID1 > ID2, 0 when equal (positive means the first key is smaller).
    static int DefaultCompare(std::int32_t ID1, std::int32_t ID2);

    // Maps Key to Data; keys of 0 or below and keys already held are ignored (the first object stays).
    void Add(std::int32_t Key, TObject *Data);
    // Removes Key; false when the key is not held.
    bool Delete(std::int32_t Key);
    // The object mapped to Key; nullptr when absent or Key <= 0.
    TObject *GetData(std::int32_t Key) const;
    // Frees all nodes (waiting for a running Add to end); the objects are not freed.
    void Clear();
    // Appends every held object, node by node in post order.
    void ExtractData(std::vector<TObject *> &List) const;
    // Calls f(key, object) for every held pair, node by node in post order.
    template <typename F> void ForEach(F &&f) const { forEach(m_root.get(), f); }
    // Memory held by the nodes in bytes.
    std::size_t Size() const;

    // Number of keys held.
    int GetCount() const { return m_count; }
    // Root node; nullptr when empty.
    TBTreeNode *GetRoot() const { return m_root.get(); }
    // Name for diagnostics.
    const QString &GetName() const { return m_name; }
    void SetName(const QString &Name) { m_name = Name; }

private:
    TBTreeNode *findNode(std::int32_t Key) const;
    void insertUp(TBTreeNode *Node, std::int32_t Key, TObject *Data, std::unique_ptr<TBTreeNode> Right);
    void fixTree(TBTreeNode *Node);
    template <typename F> static void forEach(const TBTreeNode *n, F &f)
    {
        if (!n)
            return;
        for (const auto &c : n->m_child)
            forEach(c.get(), f);
        for (int i = 0; i < 2; ++i)
            if (n->m_key[i] > 0)
                f(n->m_key[i], n->m_data[i]);
    }

    std::unique_ptr<TBTreeNode> m_root;
    int m_count = 0;
    QString m_name;
    // Held for the whole of Add and of Clear: a background loader may fill a tree while the main
    // thread clears it, and Clear must never free nodes under a running Add.
    std::mutex m_busy;
};

} // namespace kv
