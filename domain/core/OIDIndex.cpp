#include "domain/core/OIDIndex.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

namespace kv {

namespace {
constexpr std::size_t MinimumCapacity = 16;

// Slots for Count entries at most half full (linear probing stays short).
std::size_t capacityFor(std::size_t Count)
{
    return std::max(MinimumCapacity, std::bit_ceil(Count * 2));
}
} // namespace

void TOIDIndex::releaseArray()
{
    if (m_capacity != 0)
        delete[] m_slots;
    m_capacity = 0;
    m_inline = {};
}

void TOIDIndex::rehash(std::size_t Capacity)
{
    // The entries move straight from where they are, in the order they stand there: a list of 30
    // lines grows three times while it loads, and a copy of its entries cost a heap block each
    // time. The new array is made first, so that a failure leaves the index as it was.
    TSlot *fresh = new TSlot[Capacity]();
    const auto place = [this](std::int32_t Key, TBaseObject *Obj) {
        std::size_t i = home(Key);
        while (m_slots[i].Key != 0)
            i = (i + 1) & mask();
        m_slots[i] = {Key, Obj};
    };
    if (m_capacity == 0) { // the inline entries move into the first array
        const TInline held = m_inline;
        m_slots = fresh;
        m_capacity = std::uint32_t(Capacity);
        for (std::size_t i = 0; i < m_count; ++i)
            place(held.Keys[i], held.Objs[i]);
        return;
    }
    TSlot *old = m_slots;
    const std::size_t oldCapacity = m_capacity;
    m_slots = fresh;
    m_capacity = std::uint32_t(Capacity);
    for (std::size_t i = 0; i < oldCapacity; ++i)
        if (old[i].Key != 0)
            place(old[i].Key, old[i].Obj);
    delete[] old;
}

void TOIDIndex::Reserve(std::size_t Count)
{
    if (m_capacity == 0 && m_count + Count <= InlineCount)
        return;
    const std::size_t wanted = capacityFor(m_count + Count);
    if (wanted > m_capacity)
        rehash(wanted);
}

bool TOIDIndex::Insert(std::int32_t OID, TBaseObject *Obj)
{
    if (OID <= 0 || !Obj)
        return false;
    if (m_capacity == 0) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_inline.Keys[i] == OID)
                return false;
        if (m_count < InlineCount) {
            m_inline.Keys[m_count] = OID;
            m_inline.Objs[m_count] = Obj;
            ++m_count;
            return true;
        }
    }
    if ((std::size_t(m_count) + 1) * 2 > m_capacity)
        rehash(capacityFor(std::size_t(m_count) + 1));
    std::size_t i = home(OID);
    for (; m_slots[i].Key != 0; i = (i + 1) & mask())
        if (m_slots[i].Key == OID)
            return false;
    m_slots[i] = {OID, Obj};
    ++m_count;
    return true;
}

TBaseObject *TOIDIndex::Erase(std::int32_t OID)
{
    if (OID <= 0)
        return nullptr;
    if (m_capacity == 0) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_inline.Keys[i] == OID) {
                TBaseObject *obj = m_inline.Objs[i];
                std::copy(m_inline.Keys + i + 1, m_inline.Keys + m_count, m_inline.Keys + i);
                std::copy(m_inline.Objs + i + 1, m_inline.Objs + m_count, m_inline.Objs + i);
                --m_count;
                m_inline.Keys[m_count] = 0;
                m_inline.Objs[m_count] = nullptr;
                return obj;
            }
        return nullptr;
    }
    std::size_t i = home(OID);
    while (m_slots[i].Key != OID) {
        if (m_slots[i].Key == 0)
            return nullptr;
        i = (i + 1) & mask();
    }
    TBaseObject *obj = m_slots[i].Obj;
    // Backward shift: later entries of the run move up into the gap unless the gap lies before
    // their home, so that every entry stays reachable from its home without markers.
    for (std::size_t j = (i + 1) & mask(); m_slots[j].Key != 0; j = (j + 1) & mask()) {
        const std::size_t h = home(m_slots[j].Key);
        const bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
        if (!stays) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = TSlot{};
    --m_count;
    return obj;
}

void TOIDIndex::Clear()
{
    releaseArray();
    m_count = 0;
}

void TOIDIndex::ClearEntries()
{
    if (m_capacity == 0)
        m_inline = {};
    else
        std::fill(m_slots, m_slots + m_capacity, TSlot{});
    m_count = 0;
}

std::vector<TBaseObject *> TOIDIndex::Objects() const
{
    std::vector<TSlot> held;
    held.reserve(m_count);
    if (m_capacity == 0)
        for (std::size_t i = 0; i < m_count; ++i)
            held.push_back({m_inline.Keys[i], m_inline.Objs[i]});
    for (std::size_t i = 0; i < m_capacity; ++i)
        if (m_slots[i].Key != 0)
            held.push_back(m_slots[i]);
    std::sort(held.begin(), held.end(), [](const TSlot &a, const TSlot &b) { return a.Key < b.Key; });
    std::vector<TBaseObject *> objects;
    objects.reserve(held.size());
    for (const TSlot &s : held)
        objects.push_back(s.Obj);
    return objects;
}

} // namespace kv
