/*
 * Keeps objects by OID in a small inline array and moves them all to a hash map when a fifth is
 * added. Whether the map is empty decides which store is in use, so entries must never be in both;
 * spill keeps to this by emptying the array after copying it.
 */
#include "domain/core/OIDIndex.h"

#include <algorithm>
#include <utility>

namespace kv {

void TOIDIndex::spill(std::size_t Count)
{
    m_map.Reserve(Count);
    for (std::size_t i = 0; i < m_inlineCount; ++i)
        m_map.Insert(m_inline.Keys[i], m_inline.Objs[i]);
    m_inline = {};
    m_inlineCount = 0;
}

void TOIDIndex::Reserve(std::size_t Count)
{
    // With 3 inline entries, Count 1 still fits and Count 2 spills. On an empty index spill only
    // reserves map room, and the next entries still go inline.
    if (!m_map.Empty())
        m_map.Reserve(m_map.Size() + Count);
    else if (m_inlineCount + Count > InlineCount)
        spill(m_inlineCount + Count);
}

bool TOIDIndex::Insert(std::int32_t OID, TBaseObject *Obj)
{
    if (OID <= 0 || !Obj || Find(OID))
        return false;
    if (m_map.Empty()) {
        if (m_inlineCount < InlineCount) {
            m_inline.Keys[m_inlineCount] = OID;
            m_inline.Objs[m_inlineCount] = Obj;
            ++m_inlineCount;
            return true;
        }
        spill(m_inlineCount + 1);
    }
    return m_map.Insert(OID, Obj).second;
}

TBaseObject *TOIDIndex::Erase(std::int32_t OID)
{
    TBaseObject *obj = Find(OID);
    if (!obj)
        return nullptr;
    // When this takes the last map entry, the map is empty again and new entries go back to the
    // inline array.
    if (!m_map.Empty()) {
        m_map.Erase(OID);
        return obj;
    }
    // Find has shown that the OID is held, so i is within range. Erasing 8 from 5, 8, 9 closes the
    // gap to 5, 9 and clears the freed slot.
    const std::size_t i = std::size_t(std::find(m_inline.Keys, m_inline.Keys + m_inlineCount, OID) - m_inline.Keys);
    std::copy(m_inline.Keys + i + 1, m_inline.Keys + m_inlineCount, m_inline.Keys + i);
    std::copy(m_inline.Objs + i + 1, m_inline.Objs + m_inlineCount, m_inline.Objs + i);
    --m_inlineCount;
    m_inline.Keys[m_inlineCount] = 0;
    m_inline.Objs[m_inlineCount] = nullptr;
    return obj;
}

void TOIDIndex::Clear()
{
    m_inline = {};
    m_inlineCount = 0;
    m_map.Clear();
}

void TOIDIndex::ClearEntries()
{
    // The size must be read before Clear; up to four entries need no room in the map.
    const std::size_t held = Size();
    Clear();
    if (held > InlineCount)
        m_map.Reserve(held);
}

std::vector<TBaseObject *> TOIDIndex::Objects() const
{
    std::vector<std::pair<std::int32_t, TBaseObject *>> held;
    held.reserve(Size());
    for (std::size_t i = 0; i < m_inlineCount; ++i)
        held.emplace_back(m_inline.Keys[i], m_inline.Objs[i]);
    m_map.ForEach([&](std::int32_t OID, TBaseObject *Obj) { held.emplace_back(OID, Obj); });
    // The OIDs are unique, so the order never depends on the pointers.
    std::sort(held.begin(), held.end());
    std::vector<TBaseObject *> objects;
    objects.reserve(held.size());
    for (const auto &entry : held)
        objects.push_back(entry.second);
    return objects;
}

} // namespace kv
