#include "domain/core/BTree.h"

#include <utility>

namespace kv {

int TBTreeNode::GetLevel() const
{
    int level = 0;
    for (const TBTreeNode *p = m_parent; p; p = p->m_parent)
        ++level;
    return level;
}

void TBTreeNode::InsertData(std::vector<TObject *> &List) const
{
    for (const auto &c : m_child)
        if (c)
            c->InsertData(List);
    for (int i = 0; i < 2; ++i)
        if (m_key[i] > 0)
            List.push_back(m_data[i]);
}

std::size_t TBTreeNode::Size() const
{
    std::size_t s = sizeof(TBTreeNode);
    for (const auto &c : m_child)
        if (c)
            s += c->Size();
    return s;
}

void TBTreeNode::setChild(int i, std::unique_ptr<TBTreeNode> c)
{
    if (c)
        c->m_parent = this;
    m_child[i] = std::move(c);
}

int TBTreeNode::childIndex(const TBTreeNode *c) const
{
    for (int i = 0; i < 3; ++i)
        if (m_child[i].get() == c)
            return i;
    return -1;
}

TBTree::~TBTree()
{
    Clear();
}

int TBTree::DefaultCompare(std::int32_t ID1, std::int32_t ID2)
{
    return ID1 < ID2 ? 1 : (ID1 > ID2 ? -1 : 0);
}

// The node holding Key, or the leaf where Key belongs.
TBTreeNode *TBTree::findNode(std::int32_t Key) const
{
    TBTreeNode *n = m_root.get();
    while (n) {
        if (n->m_key[0] == Key || n->m_key[1] == Key)
            return n;
        TBTreeNode *next;
        if (Key < n->m_key[0])
            next = n->m_child[0].get();
        else if (n->m_key[1] <= 0 || Key < n->m_key[1])
            next = n->m_child[1].get();
        else
            next = n->m_child[2].get();
        if (!next)
            return n;
        n = next;
    }
    return nullptr;
}

void TBTree::Add(std::int32_t Key, TObject *Data)
{
    if (Key <= 0)
        return;
    std::lock_guard<std::mutex> busy(m_busy);
    if (!m_root) {
        m_root = std::make_unique<TBTreeNode>();
        m_root->m_key[0] = Key;
        m_root->m_data[0] = Data;
        ++m_count;
        return;
    }
    TBTreeNode *n = findNode(Key);
    if (n->m_key[0] == Key || n->m_key[1] == Key)
        return;
    insertUp(n, Key, Data, nullptr);
    ++m_count;
}

// Inserts Key into Node; Right (when given) is the new node right of Key, produced by a split of
// the child just left of it. A full node splits: it keeps the smallest key, a new node takes the
// largest and the middle key moves up.
void TBTree::insertUp(TBTreeNode *Node, std::int32_t Key, TObject *Data, std::unique_ptr<TBTreeNode> Right)
{
    for (;;) {
        if (Node->m_key[1] <= 0) {
            if (Key < Node->m_key[0]) {
                Node->m_key[1] = Node->m_key[0];
                Node->m_data[1] = Node->m_data[0];
                Node->m_key[0] = Key;
                Node->m_data[0] = Data;
                if (Right) {
                    Node->setChild(2, std::move(Node->m_child[1]));
                    Node->setChild(1, std::move(Right));
                }
            } else {
                Node->m_key[1] = Key;
                Node->m_data[1] = Data;
                if (Right)
                    Node->setChild(2, std::move(Right));
            }
            return;
        }
        // Three keys and (for inner nodes) four children in order.
        std::int32_t k[3];
        TObject *d[3];
        std::unique_ptr<TBTreeNode> c[4];
        const bool inner = !Node->IsLeaf();
        int pos = Key < Node->m_key[0] ? 0 : (Key < Node->m_key[1] ? 1 : 2);
        for (int i = 0, j = 0; i < 3; ++i) {
            if (i == pos) {
                k[i] = Key;
                d[i] = Data;
            } else {
                k[i] = Node->m_key[j];
                d[i] = Node->m_data[j];
                ++j;
            }
        }
        if (inner) {
            for (int i = 0, j = 0; i < 4; ++i) {
                if (i == pos + 1)
                    c[i] = std::move(Right);
                else
                    c[i] = std::move(Node->m_child[j++]);
            }
        }
        auto right = std::make_unique<TBTreeNode>();
        right->m_key[0] = k[2];
        right->m_data[0] = d[2];
        Node->m_key[0] = k[0];
        Node->m_data[0] = d[0];
        Node->m_key[1] = 0;
        Node->m_data[1] = nullptr;
        if (inner) {
            Node->setChild(0, std::move(c[0]));
            Node->setChild(1, std::move(c[1]));
            Node->m_child[2].reset();
            right->setChild(0, std::move(c[2]));
            right->setChild(1, std::move(c[3]));
        }
        TBTreeNode *parent = Node->m_parent;
        if (!parent) {
            auto root = std::make_unique<TBTreeNode>();
            root->m_key[0] = k[1];
            root->m_data[0] = d[1];
            root->setChild(0, std::move(m_root));
            root->setChild(1, std::move(right));
            m_root = std::move(root);
            return;
        }
        // Continue in the parent with the middle key, the new node right of Node.
        const int idx = parent->childIndex(Node);
        Key = k[1];
        Data = d[1];
        Right = std::move(right);
        if (parent->m_key[1] <= 0) {
            // One key: idx 0 means the middle key goes before the parent's key.
            if (idx == 0) {
                parent->m_key[1] = parent->m_key[0];
                parent->m_data[1] = parent->m_data[0];
                parent->m_key[0] = Key;
                parent->m_data[0] = Data;
                parent->setChild(2, std::move(parent->m_child[1]));
                parent->setChild(1, std::move(Right));
            } else {
                parent->m_key[1] = Key;
                parent->m_data[1] = Data;
                parent->setChild(2, std::move(Right));
            }
            return;
        }
        Node = parent;
    }
}

bool TBTree::Delete(std::int32_t Key)
{
    if (!m_root || Key <= 0)
        return false;
    TBTreeNode *n = findNode(Key);
    int slot = n->m_key[0] == Key ? 0 : (n->m_key[1] == Key ? 1 : -1);
    if (slot < 0)
        return false;
    if (!n->IsLeaf()) {
        // Exchange with the in-order predecessor (slot 1) or successor (slot 2), a leaf key.
        TBTreeNode *leaf;
        int leafSlot;
        if (slot == 0) {
            leaf = n->m_child[0].get();
            while (!leaf->IsLeaf())
                leaf = (leaf->m_key[1] > 0 ? leaf->m_child[2] : leaf->m_child[1]).get();
            leafSlot = leaf->m_key[1] > 0 ? 1 : 0;
        } else {
            leaf = n->m_child[2].get();
            while (!leaf->IsLeaf())
                leaf = leaf->m_child[0].get();
            leafSlot = 0;
        }
        std::swap(n->m_key[slot], leaf->m_key[leafSlot]);
        std::swap(n->m_data[slot], leaf->m_data[leafSlot]);
        n = leaf;
        slot = leafSlot;
    }
    if (slot == 0) {
        n->m_key[0] = n->m_key[1];
        n->m_data[0] = n->m_data[1];
    }
    n->m_key[1] = 0;
    n->m_data[1] = nullptr;
    if (n->m_key[0] <= 0)
        fixTree(n);
    --m_count;
    return true;
}

// Node has no key left and at most one child (in slot 0 or 1): borrow from a sibling or merge,
// repeating upwards while a parent runs empty.
void TBTree::fixTree(TBTreeNode *Node)
{
    for (;;) {
        std::unique_ptr<TBTreeNode> only = std::move(Node->m_child[0] ? Node->m_child[0] : Node->m_child[1]);
        TBTreeNode *p = Node->m_parent;
        if (!p) {
            if (only)
                only->m_parent = nullptr;
            m_root = std::move(only); // frees the empty root
            return;
        }
        const int i = p->childIndex(Node);
        TBTreeNode *left = i > 0 ? p->m_child[i - 1].get() : nullptr;
        TBTreeNode *mid = p->m_child[1].get();
        auto fullNode = [](TBTreeNode *x) { return x && x->m_key[1] > 0; };
        auto takeLast = [](TBTreeNode *x, std::int32_t &k, TObject *&d) {
            k = x->m_key[1]; d = x->m_data[1];
            x->m_key[1] = 0; x->m_data[1] = nullptr;
            return std::move(x->m_child[2]);
        };
        auto takeFirst = [](TBTreeNode *x, std::int32_t &k, TObject *&d) {
            k = x->m_key[0]; d = x->m_data[0];
            x->m_key[0] = x->m_key[1]; x->m_data[0] = x->m_data[1];
            x->m_key[1] = 0; x->m_data[1] = nullptr;
            auto c = std::move(x->m_child[0]);
            x->m_child[0] = std::move(x->m_child[1]);
            x->m_child[1] = std::move(x->m_child[2]);
            return c;
        };
        std::int32_t k;
        TObject *d;
        if (i == 1 && fullNode(left)) {
            auto c = takeLast(left, k, d);
            Node->m_key[0] = p->m_key[0]; Node->m_data[0] = p->m_data[0];
            p->m_key[0] = k; p->m_data[0] = d;
            Node->setChild(1, std::move(only));
            Node->setChild(0, std::move(c));
            return;
        }
        if ((i == 0 && fullNode(mid)) || (i == 2 && fullNode(mid))) {
            if (i == 0) {
                auto c = takeFirst(mid, k, d);
                Node->m_key[0] = p->m_key[0]; Node->m_data[0] = p->m_data[0];
                p->m_key[0] = k; p->m_data[0] = d;
                Node->setChild(0, std::move(only));
                Node->setChild(1, std::move(c));
            } else {
                auto c = takeLast(mid, k, d);
                Node->m_key[0] = p->m_key[1]; Node->m_data[0] = p->m_data[1];
                p->m_key[1] = k; p->m_data[1] = d;
                Node->setChild(1, std::move(only));
                Node->setChild(0, std::move(c));
            }
            return;
        }
        if (i == 2 && fullNode(p->m_child[0].get())) {
            // The key passes through the middle child.
            TBTreeNode *l = p->m_child[0].get();
            auto c = takeLast(l, k, d);
            Node->m_key[0] = p->m_key[1]; Node->m_data[0] = p->m_data[1];
            p->m_key[1] = mid->m_key[0]; p->m_data[1] = mid->m_data[0];
            auto midLast = std::move(mid->m_child[1]);
            mid->m_key[0] = p->m_key[0]; mid->m_data[0] = p->m_data[0];
            mid->setChild(1, std::move(mid->m_child[0]));
            mid->setChild(0, std::move(c));
            p->m_key[0] = k; p->m_data[0] = d;
            Node->setChild(1, std::move(only));
            Node->setChild(0, std::move(midLast));
            return;
        }
        // Merge.
        if (i == 0) {
            // Node with the middle sibling: the sibling takes the parent's first key.
            mid->m_key[1] = mid->m_key[0]; mid->m_data[1] = mid->m_data[0];
            mid->m_key[0] = p->m_key[0]; mid->m_data[0] = p->m_data[0];
            mid->setChild(2, std::move(mid->m_child[1]));
            mid->setChild(1, std::move(mid->m_child[0]));
            mid->setChild(0, std::move(only));
            p->m_key[0] = p->m_key[1]; p->m_data[0] = p->m_data[1];
            p->m_key[1] = 0; p->m_data[1] = nullptr;
            p->m_child[0] = std::move(p->m_child[1]); // frees Node
            p->m_child[1] = std::move(p->m_child[2]);
        } else if (i == 1) {
            left->m_key[1] = p->m_key[0]; left->m_data[1] = p->m_data[0];
            left->setChild(2, std::move(only));
            p->m_key[0] = p->m_key[1]; p->m_data[0] = p->m_data[1];
            p->m_key[1] = 0; p->m_data[1] = nullptr;
            p->m_child[1] = std::move(p->m_child[2]); // frees Node
        } else {
            mid->m_key[1] = p->m_key[1]; mid->m_data[1] = p->m_data[1];
            mid->setChild(2, std::move(only));
            p->m_key[1] = 0; p->m_data[1] = nullptr;
            p->m_child[2].reset(); // frees Node
        }
        if (p->m_key[0] > 0)
            return;
        Node = p;
    }
}

TObject *TBTree::GetData(std::int32_t Key) const
{
    if (!m_root || Key <= 0)
        return nullptr;
    const TBTreeNode *n = m_root.get();
    while (n) {
        if (n->m_key[0] == Key)
            return n->m_data[0];
        if (n->m_key[1] == Key)
            return n->m_data[1];
        if (Key < n->m_key[0])
            n = n->m_child[0].get();
        else if (n->m_key[1] <= 0 || Key < n->m_key[1])
            n = n->m_child[1].get();
        else
            n = n->m_child[2].get();
    }
    return nullptr;
}

void TBTree::Clear()
{
    std::lock_guard<std::mutex> busy(m_busy);
    m_root.reset();
    m_count = 0;
}

void TBTree::ExtractData(std::vector<TObject *> &List) const
{
    if (m_root)
        m_root->InsertData(List);
}

std::size_t TBTree::Size() const
{
    return m_root ? m_root->Size() : 0;
}

} // namespace kv
