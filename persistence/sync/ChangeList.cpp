/*
 * Keeps a queue of changes in which each pair of class name and key occurs once. The vector holds
 * the order and the hash map gives the vector position of a key, so both must change together. All
 * filling goes through Add; Assign from a TChangeList clears the queue first, the other two merge
 * into it.
 */
#include "persistence/sync/ChangeList.h"

namespace kv {

void TChangeCollection::Add(int OID, const QString &Name, TUpdateType UpdateType)
{
    // An update followed by a delete stays one entry, now a delete, at the place of the update.
    const auto [it, added] = m_index.try_emplace(TKey{OID, Name}, m_items.size());
    if (!added) {
        TChange &queued = m_items[it->second];
        queued.UpdateType = MergedUpdateType(queued.UpdateType, UpdateType);
        return;
    }
    m_items.push_back(TChange{OID, Name, UpdateType});
}

const TChange *TChangeCollection::FindItem(int OID, const QString &Name) const
{
    const auto it = m_index.find(TKey{OID, Name});
    return it == m_index.end() ? nullptr : &m_items[it->second];
}

void TChangeCollection::Assign(const TChangeCollection &Other)
{
    for (const TChange &c : Other.m_items)
        Add(c.OID, c.Name, c.UpdateType);
}

void TChangeCollection::Assign(const std::vector<TFileChange> &Elements)
{
    for (const TFileChange &e : Elements)
        Add(e.OID, e.Name, e.UpdateType);
}

void TChangeCollection::Assign(TChangeList &List)
{
    Clear();
    for (const TChangeItem &item : List)
        Add(item.OID, item.Name, item.UpdateType);
    List.clear();
}

TChangeList TChangeCollection::Extract() const
{
    TChangeList list;
    list.reserve(m_items.size());
    for (const TChange &c : m_items)
        list.push_back(TChangeItem{c.OID, c.Name, c.UpdateType});
    return list;
}

void TChangeCollection::Clear()
{
    m_items.clear();
    m_index.clear();
}

} // namespace kv
