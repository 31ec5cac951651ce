#pragma once
// Lists of persistent objects. A TBaseList refers to its items without owning them (stored items
// belong to their mapper's identity map, see BaseObjects.h); it loads itself through its mapper on
// first access, sorts lazily by one of nine sort types or a caller's comparison, finds items by OID
// through its integer index, by user ID by binary search, and by unique ID. A TContainerList refers
// to objects owned elsewhere; each reference is a link row that may carry extra values.

#include "domain/core/BTree.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/BulkAllocator.h"
#include "domain/core/OIDIndex.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kv {

class TCustomModifyer;

// A sort strategy: compares two objects like a comparison event.
class TSortDirector {
public:
    explicit TSortDirector(bool AFreeAfterSort = false) : m_freeAfterSort(AFreeAfterSort) {}
    virtual ~TSortDirector() = default;
    // Negative, zero or positive as Item1 sorts before, with or after Item2.
    virtual int Sort(TBaseObject *Item1, TBaseObject *Item2) = 0;
    bool GetFreeAfterSort() const { return m_freeAfterSort; }

private:
    bool m_freeAfterSort;
};

class TBaseList : public TCustomPersistent {
    KV_CLASS(TBaseList)
public:
    // The item sequence; its array comes from the bulk pool (a tree load makes seven small lists
    // per level).
    using TItems = std::vector<TBaseObject *, TBulkAllocator<TBaseObject *>>;

    // An empty list of AOwner (not owned; the owner must outlive its lists).
    explicit TBaseList(TBaseObject *AOwner = nullptr);

    // Sort types.
    static constexpr int stUserID = 0, stText = 1, stOnCompare = 2, stUserNumber = 3, stUniqueID = 4,
                         stDecendingUserID = 5, stDecendingText = 6, stDecendingUserNumber = 7,
                         stDecendingUniqueID = 8;

    // A transient probe for searches (not persistent; the caller owns it).
    virtual TBaseObject *CreateCompareObject(const QString &UserID);
    // Loads (when persistent), sorts when needed, the number of items.
    virtual int GetCount();
    virtual int TextCompare(TBaseObject *Item1, TBaseObject *Item2);
    virtual int DecendingTextCompare(TBaseObject *Item1, TBaseObject *Item2);
    // User-number and unique-ID orders; the base list has none and compares all items equal.
    virtual int UserNumberCompare(TBaseObject *Item1, TBaseObject *Item2);
    virtual int DecendingUserNumberCompare(TBaseObject *Item1, TBaseObject *Item2);
    virtual int UniqueIDCompare(TBaseObject *Item1, TBaseObject *Item2);
    virtual int DecendingUniqueIDCompare(TBaseObject *Item1, TBaseObject *Item2);
    virtual int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2);
    virtual int DecendingUserIDCompare(TBaseObject *Item1, TBaseObject *Item2);
    // Calls OnChange and marks the order stale.
    virtual void DoChange(TListNotification Action, TBaseObject *Item);
    // Hook after the mapper filled the list; nothing here.
    virtual void DoInit() {}
    // Clears a temporary comparison and NeedSort.
    virtual void FinalizeCompare();
    // Change event and OID index upkeep for an added or deleted item; raises EBaseError "Error Notify …".
    virtual void Notify(TBaseObject *Item, TListNotification Action);
    // Appends Item (prepared as this list's item when APrepare); returns its position.
    virtual int Add(TBaseObject *Item, bool APrepare);
    // Appends a new item from the mapper (CreateInstance(0)) and returns it.
    virtual TBaseObject *Add();
    // The item an import line is read into: the item with the line's user ID, else a new item.
    virtual TBaseObject *GetImportObject(TImportModifyer &Modifyer);
    // The first item (raw order) whose UniqUserID equals Text; nullptr when none.
    virtual TBaseObject *FindUniqID(const QString &Text);
    // From position Pos on, the first item with UniqueID; Pos is then the position after it.
    virtual TBaseObject *FindViaUniqueID(const QString &UniqueID, int &Pos);
    // Items sharing Item's unique ID in the structure; nothing in the base list.
    virtual void FindAllObjectsByUniqueID(const TBaseObject *Item, bool All, std::vector<TBaseObject *> &List);
    // An item with UserID (binary search; the list stays sorted by user ID); nullptr when none.
    virtual TBaseObject *GetItemByID(const QString &UserID);
    // The item with AOID through the index (loads and sorts first unless ANoInit); nullptr when none.
    virtual TBaseObject *GetItemByID(std::int32_t AOID, bool ANoInit = false);
    // The first item with Item's user ID (ignoring case) and class; nullptr when none.
    virtual TBaseObject *GetItemByItem(const TBaseObject *Item);
    // Text of the item with UserID, "<< The object do not exists! >>" when none or empty text.
    virtual QString GetName(const QString &UserID);
    // Text of the item with AOID, the translated missing-object text when none; empty for AOID < 0.
    virtual QString GetName(std::int32_t AOID);
    // Position of the first other item with Item's user ID, or -1.
    virtual int UserIDIndex(TBaseObject *Item);
    // Takes over Source's items (matching by user ID, new ones from the mapper), each written once.
    virtual void Assign(TBaseList *Source);
    // Empties the list (a persistent list deletes its items from itself first); items are not freed.
    virtual void Clear();
    // Deletes the rows of all items at once, then deletes and frees every item.
    virtual void DeleteAll();
    // Forgets the loaded state; the next access loads again.
    virtual void Reload();
    // Takes Item out of the list and its index, without a change event; Item is not freed.
    virtual void Remove(TBaseObject *Item);
    // Takes Item out without loading or writing the list: for an item that is being freed while
    // another list than its owner list still names it.
    void Forget(TBaseObject *Item);

    // Lazy load through the mapper (never for an owner that is new, a placeholder or updating).
    void Init() override;
    bool AnyData() const override;
    // True when the import line names the item class and its "Owner" value is 0 or the exchange
    // index of the list's owner.
    bool CheckObject(TImportModifyer &Modifyer) override;
    void Export(TExportModifyer &Modifyer) override;
    void Import(TImportModifyer &Modifyer) override;
    // Loads, then visits every item in order.
    void ModifyChildren(TCustomModifyer &Modifyer) override;

    void BeginInit() { IncludeState(TBaseStateMember::bsInitializing); }
    void EndInit() { ExcludeState(TBaseStateMember::bsInitializing); }
    // Nested bracket over the list and every item; the outermost EndUpdate writes when pending.
    void BeginUpdate();
    void EndUpdate();
    void IncUpdateCount() { ++m_updateCount; }
    void DecUpdateCount() { --m_updateCount; }
    // Hands the list to the mapper (nothing when not loaded and the state is not empty).
    void Update();
    // Enters (leaves) the list's own updating state without touching the items; leaving answers
    // whether a write was asked for meanwhile.
    void OpenUpdateState();
    bool CloseUpdateState();

    // Sorts when needed, the item at Index then loaded; raises std::out_of_range outside the list.
    TBaseObject *GetItem(int Index);
    // Replaces the item at Index without side effects.
    void SetItem(int Index, TBaseObject *Item);
    // Sets the number of positions (new ones are nullptr).
    void SetCount(int N);
    // Sorts when needed, the position of Item or -1.
    int GetIndex(const TBaseObject *Item);
    // Position >= 0 without sorting.
    bool ItemExists(const TBaseObject *Item) const;
    // Makes room for Count more items and their OIDs, for a load that knows its row count.
    void Reserve(std::size_t Count);
    // Removes the position (after the deleted notification); the item is not freed.
    void Delete(int Index);

    // Positions ActiveIndex on the first item with UserID; true when found.
    bool FindFirst(const QString &UserID);
    // The item at ActiveIndex; nullptr at -1.
    TBaseObject *GetActiveItem();
    // Moves to the following item when it compares equal; ActiveIndex -1 otherwise.
    void Next();
    // Moves back when the previous item has the same user ID (ignoring case); -1 otherwise.
    void Prew();
    int GetActiveIndex() const { return m_extras ? m_extras->ActiveIndex : -1; }
    // The first pair (A before B) of items with equal non-empty unique IDs; false when none.
    bool LocateEqualUniqueIDs(TBaseObject *&A, TBaseObject *&B);
    // The next free user ID N steps past the highest one; "??" for an empty list.
    QString FindNextFree(int N);
    // Start advanced N steps, or FindNextFree(N) when an item already has that user ID.
    QString FindNextFreeFromID(const QString &Start, int N);

    bool GetNeedSort() const { return m_needSort; }
    void SetNeedSort(bool Value) { m_needSort = Value; }
    int GetSortType() const { return m_sortType; }
    // Sets the sort type and sorts now when it changed.
    void SetSortType(int T);
    // The assigned comparison (a caller's event); an empty one when none is assigned, also while
    // the sort type's own comparison is in use.
    const TCompareEvent &GetOnCompare() const;
    // Caller's comparison: sort type 2 while assigned, 0 when cleared.
    void SetOnCompare(TCompareEvent Event);
    // True while a comparison is in place: an assigned one, or the sort type's own between
    // PrepareCompare and FinalizeCompare (or kept by StartNilCompare).
    bool HasComparison() const { return m_sortCompare || (m_extras && m_extras->Compare); }
    // The change event; an empty one when none is set.
    const TChangeEvent &GetOnChange() const;
    void SetOnChange(TChangeEvent Event);
    TBaseObject *GetContextCustomer() const { return m_extras ? m_extras->ContextCustomer : nullptr; }
    void SetContextCustomer(TBaseObject *Value);
    // Selects the sort type's comparison (temporary) when none is assigned.
    void PrepareCompare();
    // The next FinalizeCompare keeps / clears the comparison.
    void StartNilCompare() { m_keepCompare = true; }
    void EndNilCompare() { m_keepCompare = false; }
    // Loads, then sorts when needed (loaded, not initializing or destroying, more than one item).
    void SortList();
    // Sorts all items by Director now; frees it when its FreeAfterSort is set.
    void SortList(TSortDirector *Director);
    // -1 without a comparison, else the comparison of a probe with UserID against Item.
    int DoCompare(const QString &UserID, TBaseObject *Item);
    // The index from OID to item.
    const TOIDIndex &GetOIDIndex() const { return m_oidIndex; }
    // Raw item sequence (no load, no sort).
    const TItems &RawItems() const { return m_items; }

protected:
    // Marks the list destroying; frees the index, never the items.
    ~TBaseList() override;
    // Makes Item this list's item (owning list, owner) and writes a new item.
    void PrepareItem(TBaseObject *Item);
    // Removes Item from the index only when the index maps its OID to Item itself.
    void DeleteFromBTree(TBaseObject *Item);
    // Adds Item to the index under its OID (> 0).
    void AddToBTree(TBaseObject *Item);
    TBaseObject *FindUserID(const QString &UserID, int L, int R);
    void QuickSort(int L, int R);
    // True when the items already follow the comparison in place.
    bool inOrder();
    // The comparison in place (only while HasComparison).
    int compareItems(TBaseObject *a, TBaseObject *b)
    {
        return m_sortCompare ? m_sortCompare(this, a, b) : m_extras->Compare(a, b);
    }
    bool ensureLoadedFor() const;

private:
    // The two flags every sort and write asks for fill the base's tail padding.
    bool m_needSort = true;
    bool m_updatePending = false;

protected:
    TItems m_items;
    TOIDIndex m_oidIndex;

private:
    friend class TBaseObject; // SetOID re-indexes its owning list
    // A destroyed item leaves its owning list without notifications.
    void detachItem(TBaseObject *Item);
    QString lastUserID();
    QString advance(QString ID, int N) const;
    // The kept probe carrying UserID; a nested search gets a fresh one in Spare.
    TBaseObject *probeFor(const QString &UserID, TOwned<TBaseObject> &Spare);
    // Marks the kept probe free again after a search that used it (Spare empty).
    void releaseProbe(const TOwned<TBaseObject> &Spare);
    void setActiveIndex(int Value);
    void setAssignedCompare(TCompareEvent Event);

    // One of the list's comparisons as a plain function (the virtual call still picks a subclass's).
    using TListCompare = int (*)(TBaseList *, TBaseObject *, TBaseObject *);
    // What few lists use, made when first set: a tree load makes seven lists per level that are
    // neither searched nor watched, and a list's size is what it pays for in memory.
    struct TListExtras {
        // The assigned comparison: a caller's event, or a director's while it sorts.
        TCompareEvent Compare;
        TChangeEvent OnChange;
        // The search probe, made by the first search by user ID and kept for the next ones.
        TOwned<TBaseObject> Probe;
        bool ProbeInUse = false;
        int ActiveIndex = -1;
        TBaseObject *ContextCustomer = nullptr;
    };
    TListExtras &extras();

    // The sort type's own comparison while PrepareCompare has made it (temporary).
    TListCompare m_sortCompare = nullptr;
    std::unique_ptr<TListExtras> m_extras;
    int m_sortType = 0;
    int m_updateCount = 0;
    bool m_keepCompare = false;
};

// Per-link values of one container reference; subclasses add fields.
class TAssociation : public TObject {
    KV_CLASS(TAssociation)
public:
    explicit TAssociation(TBaseObject *Obj = nullptr) : m_object(Obj) {}
    TBaseObject *GetObject() const { return m_object; }
    void SetObject(TBaseObject *Obj) { m_object = Obj; }

private:
    TBaseObject *m_object;
};

// Owning list of associations.
class TAssociationList {
public:
    // The class of the associations Add creates (a registered TAssociation subclass); nullptr: none.
    const TClassInfo *GetAssociationClass() const { return m_associationClass; }
    void SetAssociationClass(const TClassInfo *Value) { m_associationClass = Value; }
    // Creates an association for Obj and appends it; nullptr without an association class.
    TAssociation *Add(TBaseObject *Obj);
    // Removes and frees the first association of Obj.
    void Delete(TBaseObject *Obj);
    // The first association of Obj; nullptr when none.
    TAssociation *GetItems(const TBaseObject *Obj) const;
    int Count() const { return int(m_items.size()); }
    // Frees all associations.
    void Clear()
    {
        m_first.clear();
        m_items.clear();
    }

private:
    const TClassInfo *m_associationClass = nullptr;
    std::vector<std::unique_ptr<TAssociation>> m_items;
    // Each object's first association: a container adding its n references looks each one up, and a
    // walk of m_items per lookup made a large scheme's load quadratic.
    std::unordered_map<const TBaseObject *, TAssociation *> m_first;
};

// A list of references to objects owned elsewhere; each reference is a link row.
class TContainerList : public TBaseList {
    KV_CLASS(TContainerList)
public:
    // A container of AOwner referring to objects of AItemClass; takes over AOwner's OnNotification
    // (a destroyed referenced object leaves the container).
    explicit TContainerList(TBaseObject *AOwner = nullptr, const TClassInfo *AItemClass = nullptr);

    // Adds a reference (no preparation); -1 when Item is already referenced.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // Association and link upkeep, link rows through the mapper; no change event.
    void Notify(TBaseObject *Item, TListNotification Action) override;
    // Drops the references without touching the referenced objects.
    void Clear() override;
    // Deletes all link rows, then drops the references.
    void DeleteAll() override;
    // A delete walk removes the link rows only; other walks but counting visit the referenced objects.
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // A plain transient probe.
    TBaseObject *CreateCompareObject(const QString &UserID) override;
    void Export(TExportModifyer &Modifyer) override;
    // Drops the old references (the import rebuilds them).
    void Import(TImportModifyer &Modifyer) override;
    // The item's ExchangeIndex in decimal when not 0, else "O" and its OID.
    virtual void ExportItem(TBaseObject *Item, QString &Text);
    // Adds Item and links it with the container's owner.
    virtual void ImportItem(TBaseObject *Item, const QString &Text);

    // On opRemove of an object of ItemClass: Remove it.
    void DoNotification(TBaseObject *Obj, TOperation Operation);
    // The association of Obj, or a new one when an association class is set; nullptr otherwise.
    TAssociation *AddAssociation(TBaseObject *Obj);
    void DeleteAssociation(TBaseObject *Obj);
    const TClassInfo *GetAssociationClass() const { return m_associations.GetAssociationClass(); }
    void SetAssociationClass(const TClassInfo *Value) { m_associations.SetAssociationClass(Value); }
    TAssociationList &Associations() { return m_associations; }
    const TClassInfo *GetItemClass() const { return m_itemClass; }
    // Writes Item's link-row values (nothing when not loaded and the state is not empty).
    void UpdateItem(TBaseObject *Item);

protected:
    ~TContainerList() override;

private:
    TAssociationList m_associations;
    const TClassInfo *m_itemClass;
};

static_assert(FreedByFreeOnly<TBaseList> && FreedByFreeOnly<TContainerList>);

} // namespace kv
