#pragma once
// Index from OID (> 0) to object, for the identity maps and the lists: its first few entries are
// held inline and scanned (most lists hold a handful of items, and then no allocation is made);
// past them a hash map. The index owns nothing.

#include "platform/rtl/HashMap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

class TBaseObject;

class TOIDIndex {
public:
    TOIDIndex() = default;
    TOIDIndex(const TOIDIndex &) = delete;
    TOIDIndex &operator=(const TOIDIndex &) = delete;

    // The object under OID; nullptr when none (and for OID <= 0).
    TBaseObject *Find(std::int32_t OID) const
    {
        if (OID <= 0)
            return nullptr;
        if (m_map.Empty()) {
            for (std::size_t i = 0; i < m_inlineCount; ++i)
                if (m_inline.Keys[i] == OID)
                    return m_inline.Objs[i];
            return nullptr;
        }
        TBaseObject *const *obj = m_map.Find(OID);
        return obj ? *obj : nullptr;
    }
    // Stores Obj under OID; false for OID <= 0, a null Obj or an OID already held (the first stays).
    bool Insert(std::int32_t OID, TBaseObject *Obj);
    // Removes OID and returns its object; nullptr when absent.
    TBaseObject *Erase(std::int32_t OID);
    // Makes room for Count more objects without growing on the way.
    void Reserve(std::size_t Count);
    std::size_t Size() const { return m_map.Empty() ? m_inlineCount : m_map.Size(); }
    // Drops every entry.
    void Clear();
    // Drops every entry and keeps room for as many again.
    void ClearEntries();
    // The objects held, by ascending OID.
    std::vector<TBaseObject *> Objects() const;

private:
    static constexpr std::size_t InlineCount = 4;
    // The entries while the map is empty (m_inlineCount of them, in insertion order), keys apart
    // from objects so that no padding is held: every list has one of these.
    struct TInline {
        std::int32_t Keys[InlineCount] = {};
        TBaseObject *Objs[InlineCount] = {};
    };
    // Moves the inline entries into the map, with room for Count entries in all.
    void spill(std::size_t Count);

    TInline m_inline;
    std::uint32_t m_inlineCount = 0;
    THashMap<std::int32_t, TBaseObject *> m_map; // every entry once the inline ones are outgrown
};

} // namespace kv
