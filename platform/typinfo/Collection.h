#pragma once
// Collections of published items: a property whose value is a TCollection is streamed as its items,
// each with its own published properties, so owned lists of settings survive save and load.

#include "platform/typinfo/TypInfo.h"

#include <memory>
#include <vector>

namespace kv {

class TCollection;

class TCollectionItem : public TObject {
    KV_CLASS(TCollectionItem)
public:
    TCollectionItem() = default;
    TCollection *GetCollection() const { return m_collection; }
    // Position in the collection, -1 when not in one.
    int GetIndex() const;

private:
    friend class TCollection;
    TCollection *m_collection = nullptr;
};

// Owns its items.
class TCollection : public TObject {
    KV_CLASS(TCollection)
public:
    TCollection() = default;
    TCollection(const TCollection &) = delete;
    TCollection &operator=(const TCollection &) = delete;
    ~TCollection() override;

    int Count() const { return int(m_items.size()); }
    // nullptr when Index is out of range.
    TCollectionItem *Item(int Index) const;
    // Appends a new item of the collection's item class and returns it.
    TCollectionItem *Add();
    void Clear();
    void Delete(int Index);

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() const = 0;

private:
    std::vector<std::unique_ptr<TCollectionItem>> m_items;
};

} // namespace kv
