/*
 * Implements an owning, ordered list whose items point back to it: Add makes an item through
 * CreateItem, links it and appends it, and GetIndex finds an item's position by scanning the list.
 */
#include "platform/typinfo/Collection.h"

#include <algorithm>

namespace kv {

KV_IMPLEMENT_CLASS(TCollectionItem, TObject, nullptr)
KV_IMPLEMENT_CLASS(TCollection, TObject, nullptr)

int TCollectionItem::GetIndex() const
{
    if (!m_collection)
        return -1;
    for (int i = 0; i < m_collection->Count(); ++i)
        if (m_collection->Item(i) == this)
            return i;
    return -1;
}

TCollection::~TCollection() = default;

TCollectionItem *TCollection::Item(int Index) const
{
    return Index >= 0 && Index < Count() ? m_items[std::size_t(Index)].get() : nullptr;
}

TCollectionItem *TCollection::Add()
{
    std::unique_ptr<TCollectionItem> item = CreateItem();
    // Set before the item is handed out, because GetIndex returns -1 without it.
    item->m_collection = this;
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

void TCollection::Clear() { m_items.clear(); }

void TCollection::Delete(int Index)
{
    if (Index >= 0 && Index < Count())
        m_items.erase(m_items.begin() + Index);
}

} // namespace kv
