#pragma once
// Small domain classes for the core and mapper-contract tests: an item with a user ID, its list,
// a one-to-one record and a holder with an aggregate record and an association.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"

namespace kv::test {

// Counts the instances of the class that holds it, so tests can see that objects were freed.
template <class T>
class TInstanceCounter {
public:
    TInstanceCounter() { ++s_live; }
    TInstanceCounter(const TInstanceCounter &) { ++s_live; }
    ~TInstanceCounter() { --s_live; }
    TInstanceCounter &operator=(const TInstanceCounter &) = default;
    // The instances alive now.
    static int Live() { return s_live; }

private:
    static inline int s_live = 0;
};

// Publishes UserID, Text and Comment, as most domain classes do.
class TTestItem : public TBaseObject {
    KV_CLASS(TTestItem)
public:
    using TBaseObject::TBaseObject;
    // The items alive now (shared empty instances and placeholders included).
    static int Live() { return TInstanceCounter<TTestItem>::Live(); }

protected:
    ~TTestItem() override = default;

private:
    TInstanceCounter<TTestItem> m_counter;
};

class TTestItemList : public TBaseList {
    KV_CLASS(TTestItemList)
public:
    using TBaseList::TBaseList;

protected:
    ~TTestItemList() override = default;
};

// A group of references to items elsewhere (a link table).
class TTestGroup : public TContainerList {
    KV_CLASS(TTestGroup)
public:
    explicit TTestGroup(TBaseObject *AOwner = nullptr) : TContainerList(AOwner, &TTestItem::StaticClassInfo()) {}

protected:
    ~TTestGroup() override = default;
};

// A one-to-one record: publishes Text only (no user ID, so it is written without one).
class TTestRecord : public TSingleObject {
    KV_CLASS(TTestRecord)
public:
    using TSingleObject::TSingleObject;

protected:
    ~TTestRecord() override = default;
};

// Holds an aggregate record and an association to an item; frees neither (the mapper does).
class TTestHolder : public TBaseObject {
    KV_CLASS(TTestHolder)
public:
    using TBaseObject::TBaseObject;

    // The record (the shared empty record until one is typed into it).
    TTestRecord *GetRecord();
    // The associated item (the shared empty item when none).
    TTestItem *GetItem();
    void SetItem(TTestItem *Value);
    // Hands the item field a value with its ownership (as a loader hands it a placeholder).
    void LoadItem(TRefValue Value);
    // The field as stored, without resolving.
    TBaseObject *RecordRef() const { return m_record; }
    TBaseObject *ItemRef() const { return m_item; }

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;

private:
    TRef m_record;
    TRef m_item;

protected:
    ~TTestHolder() override;
};

static_assert(FreedByFreeOnly<TTestItem> && FreedByFreeOnly<TTestItemList> && FreedByFreeOnly<TTestGroup>
              && FreedByFreeOnly<TTestRecord> && FreedByFreeOnly<TTestHolder>);

} // namespace kv::test
