#include "domain/core/OIDIndex.h"

#include <algorithm>
#include <bit>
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

void TOIDIndex::rehash(std::size_t Capacity)
{
    std::vector<TSlot> old = std::move(m_slots);
    if (old.empty()) // the inline entries move into the first array
        old.assign(m_inline, m_inline + m_count);
    m_slots.assign(Capacity, TSlot{});
    m_mask = Capacity - 1;
    m_shift = 64u - unsigned(std::countr_zero(Capacity));
    for (const TSlot &s : old)
        if (s.Key != 0) {
            std::size_t i = home(s.Key);
            while (m_slots[i].Key != 0)
                i = (i + 1) & m_mask;
            m_slots[i] = s;
        }
}

void TOIDIndex::Reserve(std::size_t Count)
{
    if (m_slots.empty() && m_count + Count <= InlineCount)
        return;
    const std::size_t wanted = capacityFor(m_count + Count);
    if (wanted > m_slots.size())
        rehash(wanted);
}

bool TOIDIndex::Insert(std::int32_t OID, TBaseObject *Obj)
{
    if (OID <= 0 || !Obj)
        return false;
    if (m_slots.empty()) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_inline[i].Key == OID)
                return false;
        if (m_count < InlineCount) {
            m_inline[m_count++] = {OID, Obj};
            return true;
        }
    }
    if ((m_count + 1) * 2 > m_slots.size())
        rehash(capacityFor(m_count + 1));
    std::size_t i = home(OID);
    for (; m_slots[i].Key != 0; i = (i + 1) & m_mask)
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
    if (m_slots.empty()) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_inline[i].Key == OID) {
                TBaseObject *obj = m_inline[i].Obj;
                std::copy(m_inline + i + 1, m_inline + m_count, m_inline + i);
                m_inline[--m_count] = TSlot{};
                return obj;
            }
        return nullptr;
    }
    std::size_t i = home(OID);
    while (m_slots[i].Key != OID) {
        if (m_slots[i].Key == 0)
            return nullptr;
        i = (i + 1) & m_mask;
    }
    TBaseObject *obj = m_slots[i].Obj;
    // Backward shift: later entries of the run move up into the gap unless the gap lies before
    // their home, so that every entry stays reachable from its home without markers.
    for (std::size_t j = (i + 1) & m_mask; m_slots[j].Key != 0; j = (j + 1) & m_mask) {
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
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_mask = 0;
    m_shift = 64;
    m_count = 0;
    std::fill(std::begin(m_inline), std::end(m_inline), TSlot{});
}

std::vector<TBaseObject *> TOIDIndex::Objects() const
{
    std::vector<TSlot> held;
    held.reserve(m_count);
    if (m_slots.empty())
        held.assign(m_inline, m_inline + m_count);
    for (const TSlot &s : m_slots)
        if (s.Key != 0)
            held.push_back(s);
    std::sort(held.begin(), held.end(), [](const TSlot &a, const TSlot &b) { return a.Key < b.Key; });
    std::vector<TBaseObject *> objects;
    objects.reserve(held.size());
    for (const TSlot &s : held)
        objects.push_back(s.Obj);
    return objects;
}

} // namespace kv
