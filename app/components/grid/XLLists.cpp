/*
 * Keeps sparse lists of items indexed by int, stored in blocks that are allocated on the first
 * write, with zero meaning absent. Writes go through Slot, which can only raise m_last, so code
 * that zeroes an item calls RecalcLast afterwards to lower it. Slot and Clear also call Touch, and
 * the position lists compare Version with the one they last summed to decide whether their prefix
 * sums are stale. Other lists build on the same storage to hold values with a default, owned
 * objects, or whole lists created on demand.
 */
#include "app/components/grid/XLLists.h"

#include <algorithm>
#include <atomic>

namespace kv {

namespace {
// Lists of all kinds start with 16 items per block; kind 1 only arrives through a stream.
constexpr std::uint8_t kDefaultKind = 0;
}

// The counter starts at 0 and the result is one more, so the first stamp is 1. Relaxed ordering is
// enough because a stamp only has to be unique and orders no other memory.
std::uint64_t NewListStamp()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

TSList::TSList()
{
    SetKind(kDefaultKind);
}

TSList::~TSList() = default;

// Shift 4 gives 16 items and mask 15, so index 37 is item 5 of block 2; kind 1 gives 256 items and
// mask 255. Blocks already allocated would be misaddressed under another shift, so the list must
// be empty when the kind changes.
void TSList::SetKind(std::uint8_t kind)
{
    m_kind = kind;
    m_shift = kind == 1 ? 8 : 4;
    m_mask = (1 << m_shift) - 1;
}

// Gives write access, allocating the block if needed. The pointer survives later growth, since
// resizing m_blocks moves only the block owners, but not Clear.
TSList::TItem *TSList::Slot(int index)
{
    if (index < 0 || index > MaxIndex())
        throw EXLGridError(QStringLiteral("Sparse list index out of range (%1)!").arg(index));
    const size_t number = size_t(index >> m_shift);
    if (number >= m_blocks.size())
        m_blocks.resize(number + 1);
    auto &block = m_blocks[number];
    if (!block)
        block = std::make_unique<TItem[]>(size_t(m_mask + 1)); // value-initialised: zeros
    if (index > m_last)
        m_last = index;
    m_cachedIndex = -1;
    Touch();
    return &block[size_t(index & m_mask)];
}

void TSList::Put(int index, TItem item)
{
    if (index < 0)
        return;
    // Zeroing an absent item stops here, otherwise Slot would allocate a block just to hold zeros.
    if (item == 0 && Get(index) == 0)
        return;
    *Slot(index) = item;
    if (item == 0)
        RecalcLast();
}

// Visits non-zero items in ascending order; a non-zero callback result stops the walk and is
// returned. The callback must not clear the list, as the walk holds a raw block pointer.
int TSList::ForEach(const std::function<int(int, TItem)> &callback) const
{
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        const TItem *block = m_blocks[b].get();
        if (!block)
            continue;
        for (int i = 0; i <= m_mask; ++i) {
            const int index = int(b << m_shift) + i;
            if (index > m_last)
                return 0;
            if (block[i] != 0)
                if (const int r = callback(index, block[i]))
                    return r;
        }
    }
    return 0;
}

// With 16 items per block, m_last 20 and a span of 40, stored is 21: items 0-15 and 16-20 come
// from two blocks and 21-39 are filled with zero.
void TSList::GetItems(std::span<TItem> items) const
{
    const int n = int(items.size());
    const int perBlock = m_mask + 1;
    const int stored = std::min(n, m_last + 1);
    int i = 0;
    for (int start = 0; start < stored; start += perBlock) {
        const TItem *block = Block(start >> m_shift);
        const int end = std::min(stored, start + perBlock);
        if (block)
            std::copy(block, block + (end - start), items.begin() + start);
        else
            std::fill(items.begin() + start, items.begin() + end, TItem(0));
        i = end;
    }
    std::fill(items.begin() + i, items.end(), TItem(0));
}

// Searches downwards only, so m_last must already be at or above the real last item. An empty list
// ends at -1.
void TSList::RecalcLast()
{
    int index = std::min(m_last, int(m_blocks.size() << m_shift) - 1);
    while (index >= 0) {
        const TItem *block = m_blocks[size_t(index >> m_shift)].get();
        if (!block) {
            // With shift 4, index 37 in a missing block 2 jumps to 31, the end of block 1.
            index = ((index >> m_shift) << m_shift) - 1; // skip the whole missing block
            continue;
        }
        if (block[index & m_mask] != 0)
            break;
        --index;
    }
    m_last = index;
    m_cachedIndex = -1;
}

void TSList::SetCount(int n)
{
    m_count = n;
    // Each pass frees and zeroes the topmost item, and RecalcLast then jumps to the next non-zero
    // one, so the gaps cost no FreeItem calls.
    while (m_last >= 0 && m_last >= n) {
        const int index = m_last;
        FreeItem(Get(index));
        *Slot(index) = 0;
        RecalcLast();
    }
}

// Leaves m_count and the block kind as they were, and does not call FreeItem; lists that own their
// items must collect them first.
void TSList::Clear()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_last = -1;
    m_cachedIndex = -1;
    Touch();
}

int TSList::UsedBlocks() const
{
    return int(std::count_if(m_blocks.begin(), m_blocks.end(), [](const auto &b) { return bool(b); }));
}

void TSList::SaveToStream(TXLWriter &stream) const
{
    stream.WriteByte(m_kind);
    WriteInteger(stream, m_count);
    WriteInteger(stream, UsedBlocks());
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        if (!m_blocks[b])
            continue;
        WriteInteger(stream, std::int32_t(b));
        for (int i = 0; i <= m_mask; ++i)
            WriteInteger(stream, std::int32_t(m_blocks[b][size_t(i)]));
    }
}

void TSList::LoadFromStream(TXLReader &stream)
{
    Clear();
    const std::uint8_t kind = stream.ReadByte();
    if (kind > 1)
        throw EXLGridError(QStringLiteral("Unknown sparse list block kind %1!").arg(kind));
    const std::int32_t count = ReadInteger(stream);
    // Must come after Clear, and before the block loop, which takes its block size from the new
    // mask.
    SetKind(kind);
    if (count < 0 || std::int64_t(count) > std::int64_t(MaxIndex()) + 1)
        throw EXLGridError(QStringLiteral("Sparse list count out of range!"));
    m_count = count;
    const std::int32_t used = ReadInteger(stream);
    const int itemsPerBlock = m_mask + 1;
    // A block record is its number plus its items: 4 + 4 * 16 = 68 bytes for kind 0, 1028 for kind
    // 1.
    stream.Need(used, 4 + 4 * std::int64_t(itemsPerBlock));
    if (used > MaxBlocks)
        throw EXLGridError(QStringLiteral("Sparse list block count out of range!"));
    int last = -1;
    for (std::int32_t k = 0; k < used; ++k) {
        const std::int32_t number = ReadInteger(stream);
        if (number < 0 || number >= MaxBlocks)
            throw EXLGridError(QStringLiteral("Sparse list block number out of range!"));
        TItem *items = Slot(number << m_shift);
        for (int i = 0; i < itemsPerBlock; ++i)
            items[i] = TItem(ReadInteger(stream));
        // Slot raised m_last only to the first item of the block. Block 2 of kind 0 gives 47 here,
        // and RecalcLast walks down from there to the real last item.
        last = std::max(last, ((number + 1) << m_shift) - 1);
    }
    m_last = last;
    RecalcLast();
}

// Items are signed differences from the default size. Entry b sums the items before block b, and
// the extra final entry holds the total.
void TProZeroSList::Rebuild() const
{
    const int blocks = BlockCount();
    m_prefix.assign(size_t(blocks) + 1, 0);
    for (int b = 0; b < blocks; ++b) {
        std::int64_t sum = 0;
        if (const TItem *block = Block(b))
            for (int i = 0; i < ItemsPerBlock(); ++i)
                sum += std::int32_t(block[i]);
        m_prefix[size_t(b) + 1] = m_prefix[size_t(b)] + sum;
    }
    m_prefixVersion = Version();
}

std::int64_t TProZeroSList::Position(int n) const
{
    if (n <= 0)
        return 0;
    if (m_prefixVersion != Version())
        Rebuild();
    const int perBlock = ItemsPerBlock();
    const int blocks = BlockCount();
    std::int64_t pos = std::int64_t(n) * m_default;
    const int block = n / perBlock;
    if (block >= blocks)
        return pos + m_prefix[size_t(blocks)];
    pos += m_prefix[size_t(block)];
    if (const TItem *items = Block(block))
        for (int i = 0; i < n % perBlock; ++i)
            pos += std::int32_t(items[i]);
    return pos;
}

int TProZeroSList::IndexAt(std::int64_t &pos) const
{
    if (pos <= 0 || m_default <= 0) {
        pos = 0;
        return 0;
    }
    if (m_prefixVersion != Version())
        Rebuild();
    const std::int64_t perBlock = ItemsPerBlock();
    const int blocks = BlockCount();
    auto blockStart = [&](int b) { return b * perBlock * m_default + m_prefix[size_t(b)]; };
    // Past the stored blocks every line is Default long.
    const std::int64_t storedEnd = blockStart(blocks);
    if (pos >= storedEnd) {
        const std::int64_t line = (pos - storedEnd) / m_default;
        const std::int64_t index = blocks * perBlock + line;
        pos = storedEnd + line * m_default;
        return int(std::min<std::int64_t>(index, INT32_MAX));
    }
    // The last block starting at or before pos (lines are never negative in length).
    int lo = 0, hi = blocks - 1;
    while (lo < hi) {
        // Rounds up, because lo = mid would otherwise repeat forever once hi is lo + 1.
        const int mid = (lo + hi + 1) / 2;
        if (blockStart(mid) <= pos)
            lo = mid;
        else
            hi = mid - 1;
    }
    std::int64_t start = blockStart(lo);
    const TItem *items = Block(lo);
    for (int i = 0; i < perBlock; ++i) {
        const std::int64_t size = m_default + (items ? std::int32_t(items[i]) : 0);
        // The strict comparison steps over lines of zero length, whose item cancels the default.
        if (pos < start + size) {
            pos = start;
            return int(lo * perBlock + i);
        }
        start += size;
    }
    pos = start; // only reached with negative sizes in the list
    return int((lo + 1) * perBlock);
}

void TProZeroSList::SetDefault(int value)
{
    if (value == m_default)
        return;
    m_default = value;
    Touch(); // every absent item reads the new value
}

// Stored items are dropped even when the value equals the current default.
void TZeroSList::SetDefault(int value)
{
    TProZeroSList::SetDefault(value);
    Clear();
}

void TDefSList::GetValues(std::span<std::int32_t> values) const
{
    const int n = int(values.size());
    const int items = ItemsPerBlock();
    const std::int32_t fallback = Default();
    // Nothing is stored past Last: there every value is the default.
    const int stored = std::min(n, Last() + 1);
    int i = 0;
    for (int start = 0; start < stored; start += items) {
        const TItem *block = Block(start / items);
        const int end = std::min(stored, start + items);
        if (!block) {
            std::fill(values.begin() + i, values.begin() + end, fallback);
            i = end;
            continue;
        }
        for (; i < end; ++i) {
            const TItem item = block[i - start];
            // Undoes the plus one of SetValue; unsigned arithmetic lets the largest int wrap and
            // return without signed overflow.
            values[size_t(i)] = item == 0 ? fallback : std::int32_t(std::uint32_t(std::int32_t(item)) - 1u);
        }
    }
    std::fill(values.begin() + i, values.end(), fallback);
}

// Stores value plus one so that a value of 0 differs from an absent item: 7 is kept as 8, 0 as 1.
// A value equal to the default removes the item, which then follows later default changes.
void TDefSList::SetValue(int index, int value)
{
    Put(index, value == Default() ? 0 : TItem(std::int32_t(std::uint32_t(value) + 1u)));
}

TObjectSList::~TObjectSList()
{
    // Must run here, since the base destructor frees no items and can no longer reach this class's
    // FreeItem.
    TObjectSList::Clear();
}

void TObjectSList::FreeItem(TItem item)
{
    delete reinterpret_cast<TSObject *>(item);
}

void TObjectSList::Clear()
{
    // Detach every item before freeing it, so an item's destructor never sees itself listed.
    std::vector<TItem> items;
    ForEach([&](int, TItem item) { items.push_back(item); return 0; });
    TSList::Clear();
    for (TItem item : items)
        FreeItem(item);
}

// Takes ownership and frees the replaced object only after the new one is in place; storing the
// same pointer again frees nothing. An object may sit at one index only, or it would be deleted
// twice.
void TObjectSList::PutObject(int index, TSObject *object)
{
    const TItem old = Get(index);
    Put(index, reinterpret_cast<TItem>(object));
    if (old && old != reinterpret_cast<TItem>(object))
        FreeItem(old);
}

TListSList::TListSList(TFactory itemFactory) : m_factory(std::move(itemFactory)) {}

TSList *TListSList::GetList(int index)
{
    if (TSList *list = List(index))
        return list;
    // Owned locally until Put has stored it, so an exception from Slot or Put still frees the new
    // list.
    auto created = std::unique_ptr<TSList>(m_factory());
    Slot(index); // raises above the highest usable index before anything is stored
    Put(index, reinterpret_cast<TItem>(created.get()));
    TSList *list = created.release();
    ListCreated(list, index);
    return list;
}

// Uses the same IsEmpty test as SaveToStream, so the count written equals the number of records
// that follow.
int TListSList::NonEmptyCount() const
{
    int n = 0;
    ForEach([&](int, TItem item) {
        n += reinterpret_cast<TSList *>(item)->IsEmpty() ? 0 : 1;
        return 0;
    });
    return n;
}

void TListSList::SaveToStream(TXLWriter &stream) const
{
    WriteInteger(stream, NonEmptyCount());
    ForEach([&](int index, TItem item) {
        const auto *list = reinterpret_cast<TSList *>(item);
        if (!list->IsEmpty()) {
            WriteInteger(stream, index);
            list->SaveToStream(stream);
        }
        return 0;
    });
}

void TListSList::LoadFromStream(TXLReader &stream)
{
    const std::int32_t count = ReadInteger(stream);
    // The 9 is one kind byte, a 4-byte count and a 4-byte number of used blocks.
    stream.Need(count, 4 + 9); // index plus the smallest list record
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t index = ReadInteger(stream);
        if (index < 0 || index > MaxIndex())
            throw EXLGridError(QStringLiteral("Sparse list index out of range (%1)!").arg(index));
        // Lists at indexes not in the stream stay, and a repeated index loads into the same list
        // again.
        GetList(index)->LoadFromStream(stream);
    }
}

} // namespace kv
