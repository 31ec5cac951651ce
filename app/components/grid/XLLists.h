#pragma once
// Sparse, block-allocated lists indexed by line number: line sizes, rows of a section, cells of a
// row and per-line formatting values. Items are pointer-sized; value lists hold 32-bit values and
// stream them as such; a zero item counts as absent.

#include "app/components/grid/XLStream.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kv {

// Base of everything a list may own.
class TSObject {
public:
    virtual ~TSObject() = default;
};

// A stamp never handed out before in this process (never 0).
std::uint64_t NewListStamp();

class TSList : public TSObject {
public:
    using TItem = std::intptr_t;
    // The block number is held in 16 bits.
    static constexpr int MaxBlocks = 65536;

    TSList();
    ~TSList() override;
    TSList(const TSList &) = delete;
    TSList &operator=(const TSList &) = delete;

    // Nil for Index < 0, above Last, or in a missing block. Inline: every cell look-up goes through it.
    TItem Get(int index) const
    {
        if (index < 0 || index > m_last)
            return 0;
        if (index == m_cachedIndex)
            return m_cachedItem;
        const TItem *block = Block(index >> m_shift);
        const TItem item = block ? block[index & m_mask] : 0;
        m_cachedIndex = index;
        m_cachedItem = item;
        return item;
    }
    // Get without remembering the index (for a look ahead that must not displace it).
    TItem Peek(int index) const
    {
        if (index < 0 || index > m_last)
            return 0;
        const TItem *block = Block(index >> m_shift);
        return block ? block[index & m_mask] : 0;
    }
    // Get of the indexes 0 … items.size() − 1, block by block.
    void GetItems(std::span<TItem> items) const;
    // Calls visit(item) for every non-nil item, ascending, block by block; visit must not change
    // the list.
    template <typename Visit> void VisitItems(Visit &&visit) const
    {
        const int perBlock = m_mask + 1;
        for (int start = 0, b = 0; start <= m_last; start += perBlock, ++b)
            if (const TItem *items = Block(b))
                for (int k = 0, end = std::min(perBlock, m_last + 1 - start); k < end; ++k)
                    if (items[k])
                        visit(items[k]);
    }
    // Asks the processor early for the block table (level 0) or the blocks (level 1), so that a
    // later reader finds them in cache; level 1 reads the table, best asked for a while before.
    void Prefetch(int level) const
    {
        if (level == 0) {
            __builtin_prefetch(m_blocks.data());
            return;
        }
        for (const auto &block : m_blocks)
            if (const TItem *items = block.get())
                for (int k = 0; k <= m_mask; k += 8)
                    __builtin_prefetch(items + k);
    }
    // Storage of the item at index (block allocated on demand); raises EXLGridError above the
    // highest usable index.
    TItem *Slot(int index);
    // Ignores index < 0; nil where nothing is stored allocates nothing.
    void Put(int index, TItem item);
    // Visits every non-nil item ascending; stops at the first non-zero result and returns it.
    int ForEach(const std::function<int(int index, TItem item)> &callback) const;
    void RecalcLast();
    bool IsEmpty() const { return m_last < 0; }
    // Count = n; every item at an index >= n is freed.
    void SetCount(int n);
    virtual void Clear();
    virtual void FreeItem(TItem) {}
    virtual void LoadFromStream(TXLReader &stream);
    virtual void SaveToStream(TXLWriter &stream) const;

    int Last() const { return m_last; }
    int Count() const { return m_count; }
    std::uint8_t BlockKind() const { return m_kind; }
    int ItemsPerBlock() const { return m_mask + 1; }
    int MaxIndex() const { return (MaxBlocks - 1) * ItemsPerBlock() + m_mask; }
    int UsedBlocks() const;
    int BlockCount() const { return int(m_blocks.size()); }
    // A fresh stamp on creation and on every structural or item change, never shared with another
    // list: a list and version seen once name one state, so a reader's copy of what it saw stays
    // good while the version is unchanged.
    std::uint64_t Version() const { return m_version; }
    // A new version for a change the list itself does not see (of what its items own).
    void Touch() { m_version = NewListStamp(); }

protected:
    void SetKind(std::uint8_t kind);
    const TItem *Block(int number) const
    {
        return number < int(m_blocks.size()) ? m_blocks[size_t(number)].get() : nullptr;
    }

private:
    // Beside the blocks: a reader checking the version finds them in the same cache line.
    std::uint64_t m_version = NewListStamp();
    std::vector<std::unique_ptr<TItem[]>> m_blocks;
    int m_mask = 15;
    int m_shift = 4;
    std::uint8_t m_kind = 0;
    int m_last = -1;
    int m_count = 0;
    mutable int m_cachedIndex = -1;
    mutable TItem m_cachedItem = 0;
};

// Integer line values stored as (value − Default); Position and IndexAt lay lines end to end.
class TProZeroSList : public TSList {
public:
    int Default() const { return m_default; }
    virtual void SetDefault(int value);
    int GetValue(int index) const { return int(std::int32_t(Get(index))) + m_default; }
    void SetValue(int index, int value) { Put(index, TItem(std::int32_t(std::uint32_t(value) - std::uint32_t(m_default)))); }
    // Sum of the values of lines 0 … n−1 (0 for n <= 0).
    std::int64_t Position(int n) const;
    // The line whose span holds pos; pos becomes that line's start.
    int IndexAt(std::int64_t &pos) const;

private:
    void Rebuild() const;
    int m_default = 0;
    // Per block: the sum of its stored differences before it (prefix), rebuilt after changes.
    mutable std::vector<std::int64_t> m_prefix;
    mutable std::uint64_t m_prefixVersion = ~std::uint64_t(0);
};

// As TProZeroSList; changing Default drops every individual value.
class TZeroSList : public TProZeroSList {
public:
    void SetDefault(int value) override;
};

// Values stored as (value + 1); an absent item reads as Default.
class TDefSList : public TProZeroSList {
public:
    int GetValue(int index) const
    {
        const TItem item = Get(index);
        return item == 0 ? Default() : int(std::uint32_t(std::int32_t(item)) - 1u);
    }
    // GetValue of the indexes 0 … values.size() − 1, block by block.
    void GetValues(std::span<std::int32_t> values) const;
    void SetValue(int index, int value);
};

// Owns its items (TSObject), freeing them when removed or cleared.
class TObjectSList : public TSList {
public:
    ~TObjectSList() override;
    void FreeItem(TItem item) override;
    void Clear() override;
    TSObject *Object(int index) const { return reinterpret_cast<TSObject *>(Get(index)); }
    // Stores object (owned) at index, freeing what was there.
    void PutObject(int index, TSObject *object);
    // Removes the object at index without freeing it.
    void Extract(int index) { Put(index, 0); }
};

// Owned sub-lists created on demand by a factory.
class TListSList : public TObjectSList {
public:
    using TFactory = std::function<TSList *()>;
    explicit TListSList(TFactory itemFactory);

    TSList *List(int index) const { return static_cast<TSList *>(Object(index)); }
    TSList *GetList(int index);
    void LoadFromStream(TXLReader &stream) override;
    void SaveToStream(TXLWriter &stream) const override;
    // Number of non-empty sub-lists.
    int NonEmptyCount() const;

protected:
    virtual void ListCreated(TSList *, int) {}

private:
    TFactory m_factory;
};

} // namespace kv
