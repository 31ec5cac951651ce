#pragma once
// The common shapes of table mappers: the plain customer-database mapper, the user-database
// mapper, the mapper of root objects without owner, the mapper whose key the object gives, and the
// mapper of link tables that store the members of a list of references.

#include "persistence/mapping/ProxyObject.h"

#include <functional>

namespace kv {

class TContainerList;

// The plain mapper of a customer-database table.
class TProxyNotifyer : public TProxyObject {
    KV_CLASS(TProxyNotifyer)
public:
    using TProxyObject::TProxyObject;
};

// A mapper whose table lives in the user database.
class TProxyUser : public TProxyObject {
    KV_CLASS(TProxyUser)
public:
    using TProxyObject::TProxyObject;
    // The inherited declaration, then poUserData.
    void SetProperties() override;
};

// A mapper of root objects: user IDs are looked up in the whole table.
class TNoOwnerProxy : public TProxyObject {
    KV_CLASS(TNoOwnerProxy)
public:
    using TProxyObject::TProxyObject;
    // The IDX of the first row with that user ID, whatever its owner; -1 when none.
    std::int32_t LoadOID(const QString &UserID, TBaseObject *Obj, TBaseObject *Owner) override;
};

// A mapper whose key is the object's own OID: a first save inserts the row with that key.
class TNotAutoOID : public TNoOwnerProxy {
    KV_CLASS(TNotAutoOID)
public:
    using TNoOwnerProxy::TNoOwnerProxy;
    // Updates the row; when none was updated and the OID is above 0, inserts it with that key.
    bool UpdateObject(TCustomPersistent *Obj) override;
    // True exactly for a TBaseObject whose OID is above 0.
    bool Validate(TCustomPersistent *Obj) override;
};

// The auto-increment key of a TNotAutoOID mapper when its value (the object's OID) is above 0: the
// back ends insert such a row under that key instead of a generated one. nullptr otherwise.
TCustomAttribute *SuppliedAutoIncKey(TProxyObject *Mapper);

// One pending link operation of a container list; the mapper list keeps it until it is written.
class TContainerItem : public TCustomPersistent {
    KV_CLASS(TContainerItem)
public:
    TContainerItem(TContainerList *List, TBaseObject *Item, bool Insert);
    bool AnyData() const override { return true; }
    void Export(TExportModifyer &) override {}
    void Import(TImportModifyer &) override {}
    void Init() override {}
    TContainerList *GetList() const { return m_list; }
    TBaseObject *GetItem() const { return m_item; }
    bool GetInsert() const { return m_insert; }

protected:
    ~TContainerItem() override = default;

private:
    TContainerList *m_list;
    TBaseObject *m_item;
    bool m_insert;
};

static_assert(FreedByFreeOnly<TContainerItem>);

// Looks up the object that the import walk read under an export number; nullptr when none.
using TImportedItems = std::function<TBaseObject *(int ExportNumber)>;

// The mapper of a link table: one row per (owner of the list, referenced object).
class TContainerProxy : public TProxyObject {
    KV_CLASS(TContainerProxy)
public:
    using TProxyObject::TProxyObject;
    // Link rows have no user ID: the empty text.
    QString GetUserIDName() override { return {}; }
    // Queues the link row of Item for writing and tells the observers of the list's owner.
    void InsertItem(TContainerList *Container, TBaseObject *Item) override;
    // Queues the link row of Item for rewriting.
    void UpdateItem(TContainerList *Container, TBaseObject *Item) override;
    // Deletes the link row at once (nothing for an unsaved Item) and tells the observers.
    void DeleteItem(TContainerList *Container, TBaseObject *Item) override;
    // Writes a TContainerItem (the mapper list frees it afterwards).
    void InternalUpdate(TCustomPersistent *Obj) override;
    // Updates the link row; inserts it when there was none.
    bool UpdateObject(TCustomPersistent *Obj) override;
    // Link rows get no generated key.
    void UpdateKeys(TCustomPersistent *) override {}
    // While a link is written: (owner OID, item OID); else the list owner's OID.
    QVariant GetOID(TCustomPersistent *Obj) override;
    // `"<list class>","IDs:<refs>"` with the owner item and number; empty without owner.
    QString ExportObject(TCustomPersistent *Obj) override;
    // Links the members named by export numbers in the line (references "O…" are skipped);
    // raises Exception "Error importing <class> with message: …" on failure.
    void ImportList(TContainerList *List, const QString &Line, const TImportedItems &Items);
    // ImportList for the import walk's current list and selected line.
    void Import(TImportModifyer &Modifyer) override;

    TBaseObject *CurrentItem() const { return m_currentItem; }
    TContainerList *CurrentList() const { return m_currentList; }

private:
    // Hands a new link record to the mapper list's write-behind.
    void sendLink(TOwned<TContainerItem> Record);

    TBaseObject *m_currentItem = nullptr;
    TContainerList *m_currentList = nullptr;
};

} // namespace kv
