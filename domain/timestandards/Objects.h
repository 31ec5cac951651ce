#pragma once
// Objects: the things in a room that are cleaned (furniture, floor coverings, walls, ceilings,
// windows, outdoor surfaces, supplementary times), each with its methods and time standards;
// groups that bundle objects of one kind with an amount each; and the object list of an object
// set with its group index, export order, import class exchange and bulk loaders.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstddef>

namespace kv {

class TDataBaseTable;
class TFreqProfile;
class TObjectMethod;
class TObjectMethodList;
class TObjectRowTables;

// What the amount of an object is counted in.
KV_DECLARE_ENUM(TUnitType, utUnitBased, utAreaBased, utCircumBased, utHeightBased, utVolumeBased, utWallSpaceBased)

class TCustomObject : public TGridObject {
    KV_CLASS(TCustomObject)
public:
    using TGridObject::TGridObject;

    // From the bulk pool: a library load makes objects by the ten thousand, and the pool keeps
    // their blocks for the next load rather than the heap handing its pages back and taking them
    // again.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    // GetUserID is the base one: lists compare the stored user ID in place.
    const QString *StoredUserID() const override { return &LoadedUserID(); }

    // The object's methods, made on first read.
    TObjectMethodList *GetObjectMethodList() const;
    // The base object method (made on first read when the object has none).
    TObjectMethod *GetBaseMethod() const;
    double GetTime1() const;
    double GetTime2() const;
    double GetTime3() const;
    double GetTime4() const;
    double GetTime5() const;
    TWorkType GetWorkType() const;
    QString GetUnitText() const;
    void SetUnitText(const QString &Value);
    TUnitType GetUnitType() const;
    void SetUnitType(TUnitType Value);
    QString GetNote() const;
    void SetNote(const QString &Value);
    // Read and written directly (no load, no write); the name is the stored property's.
    TObjectType GetObejctType() const { return m_objectType; }
    void SetObejctType(TObjectType Value) { m_objectType = Value; }

    // True when some catalogue method of the owning set has no object method here.
    bool AnyUnassignedMethods() const;
    // True for the seven object classes, false for groups and anything else.
    static bool IsObjectClass(const TClassInfo &Class);
    // True when Text names this object's class or any object or group class but the
    // supplementary-time ones, in double quotes.
    bool ContainClassName(const QString &Text) const override;

    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;

    // The loaders' direct stores (inside BeginInit/EndInit).
    void LoadUnitText(const QString &Value) { m_unitText = Value; }
    void LoadUnitType(TUnitType Value) { m_unitType = Value; }
    void LoadNote(const QString &Value) { m_note = Value; }

protected:
    ~TCustomObject() override;

private:
    mutable TOwned<TObjectMethodList> m_methodList;
    QString m_unitText;
    TUnitType m_unitType = TUnitType::utUnitBased;
    TObjectType m_objectType = TObjectType::otAllObjects;
    QString m_note;
};

class TInventoryObject : public TCustomObject {
    KV_CLASS(TInventoryObject)
public:
    explicit TInventoryObject(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    double GetFloorArea() const { EnsureInit(); return m_floorArea; }
    void SetFloorArea(double Value);
    bool GetFloorBound() const { EnsureInit(); return m_floorBound; }
    void SetFloorBound(bool Value);
    double GetHorizontalArea() const { EnsureInit(); return m_horizontalArea; }
    void SetHorizontalArea(double Value);
    double GetPerimeter() const { EnsureInit(); return m_perimeter; }
    void SetPerimeter(double Value);
    bool GetSubtractFromArea() const { EnsureInit(); return m_subtractFromArea; }
    void SetSubtractFromArea(bool Value);

private:
    double m_floorArea = 0;
    bool m_floorBound = false;
    double m_horizontalArea = 0;
    double m_perimeter = 0;
    bool m_subtractFromArea = false;

protected:
    ~TInventoryObject() override = default;
};

// A floor type: twelve method slots, each one of the floor object's own object methods.
class TFloorObject : public TCustomObject {
    KV_CLASS(TFloorObject)
public:
    static constexpr int SlotCount = 12;
    // The floor-method kind of each slot, in slot order (NormalMet1 … TrimMet2).
    static const std::array<TModelFloorType, SlotCount> &SlotKinds();
    // The slot names, which are also the stored column names.
    static const std::array<const char *, SlotCount> &SlotNames();

    explicit TFloorObject(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The method of slot Index (0 … 11), resolved among this object's methods and tagged with
    // the slot's kind; nullptr when the slot is empty.
    TObjectMethod *GetSlot(int Index) const;
    void SetSlot(int Index, TObjectMethod *Value);
    // Slot Index refers to a method by its user ID, resolved among this object's methods on use
    // (a method the object does not have yet stays a reference by that ID).
    void SetSlotByID(int Index, const QString &UserID);
    // The method that serves a floor-method kind (periods 1 … 3 share one pair); nullptr for
    // mftNo and mftFloor.
    TObjectMethod *GetMethodByType(TModelFloorType Type) const;

    TObjectMethod *GetNormalMet1() const { return GetSlot(0); }
    TObjectMethod *GetNormalMet2() const { return GetSlot(1); }
    TObjectMethod *GetPeriodic1Met1() const { return GetSlot(2); }
    TObjectMethod *GetPeriodic1Met2() const { return GetSlot(3); }
    TObjectMethod *GetPeriodic2Met1() const { return GetSlot(4); }
    TObjectMethod *GetPeriodic2Met2() const { return GetSlot(5); }
    TObjectMethod *GetSpringMet1() const { return GetSlot(6); }
    TObjectMethod *GetSpringMet2() const { return GetSlot(7); }
    TObjectMethod *GetThoroughMet1() const { return GetSlot(8); }
    TObjectMethod *GetThoroughMet2() const { return GetSlot(9); }
    TObjectMethod *GetTrimMet1() const { return GetSlot(10); }
    TObjectMethod *GetTrimMet2() const { return GetSlot(11); }
    void SetNormalMet1(TObjectMethod *V) { SetSlot(0, V); }
    void SetNormalMet2(TObjectMethod *V) { SetSlot(1, V); }
    void SetPeriodic1Met1(TObjectMethod *V) { SetSlot(2, V); }
    void SetPeriodic1Met2(TObjectMethod *V) { SetSlot(3, V); }
    void SetPeriodic2Met1(TObjectMethod *V) { SetSlot(4, V); }
    void SetPeriodic2Met2(TObjectMethod *V) { SetSlot(5, V); }
    void SetSpringMet1(TObjectMethod *V) { SetSlot(6, V); }
    void SetSpringMet2(TObjectMethod *V) { SetSlot(7, V); }
    void SetThoroughMet1(TObjectMethod *V) { SetSlot(8, V); }
    void SetThoroughMet2(TObjectMethod *V) { SetSlot(9, V); }
    void SetTrimMet1(TObjectMethod *V) { SetSlot(10, V); }
    void SetTrimMet2(TObjectMethod *V) { SetSlot(11, V); }
    // The loader's direct store of a slot (inside BeginInit/EndInit), with the value's ownership
    // (the placeholder the loader made for it, or a view of one of the methods).
    void LoadSlot(int Index, TRefValue Value);

    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TFloorObject() override;

private:
    mutable std::array<TRef, SlotCount> m_slots{}; // associations among the own methods
};

#define KV_PLAIN_OBJECT_KIND(Class)                                                                \
    class Class : public TCustomObject {                                                           \
        KV_CLASS(Class)                                                                            \
    public:                                                                                        \
        explicit Class(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);                      \
    };
KV_PLAIN_OBJECT_KIND(TWallObject)
KV_PLAIN_OBJECT_KIND(TCeilingObject)
KV_PLAIN_OBJECT_KIND(TSuppTimeObject)
KV_PLAIN_OBJECT_KIND(TWindowObject)
KV_PLAIN_OBJECT_KIND(TOutdoorObject)
#undef KV_PLAIN_OBJECT_KIND

// The amount of one group member.
class TAmount : public TAssociation {
    KV_CLASS(TAmount)
public:
    using TAssociation::TAssociation;
    std::int32_t Amount = 1;

protected:
    ~TAmount() override = default;
};

// Members of a group: references to objects of the same object set, each with an amount.
class TGroupBaseList : public TContainerList {
    KV_CLASS(TGroupBaseList)
public:
    explicit TGroupBaseList(TBaseObject *AOwner = nullptr, const TClassInfo *AMemberClass = nullptr);

    TCustomObject *GetItems(int Index) { return static_cast<TCustomObject *>(GetItem(Index)); }
    // Position of Object, or -1.
    int ItemIndex(const TBaseObject *Object);
    // Deletes the member entry at Index.
    void DeleteGroupItem(int Index);
    // Forgets a member that is being freed without notice (no link row changes).
    void DropMember(TBaseObject *Member);
    std::int32_t GetAmount(int Index);
    // Stores the amount and writes the member's link row when it changed.
    void SetAmounts(int Index, std::int32_t Amount);

    // Takes over Source's members that exist (by user ID) in this group's own set, with their
    // amounts.
    void Assign(TBaseList *Source) override;
    void Clear() override;
    // Reference text, ":" and the amount.
    void ExportItem(TBaseObject *Item, QString &Text) override;
    // Adds the member with the amount read from Text.
    void ImportItem(TBaseObject *Item, const QString &Text) override;

protected:
    ~TGroupBaseList() override = default;
};

#define KV_GROUP_MEMBER_LIST(List)                                                                 \
    class List : public TGroupBaseList {                                                           \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TGroupBaseList::TGroupBaseList;                                                      \
    };
KV_GROUP_MEMBER_LIST(TInventoryGroupList)
KV_GROUP_MEMBER_LIST(TWallGroupList)
KV_GROUP_MEMBER_LIST(TCeilingGroupList)
KV_GROUP_MEMBER_LIST(TSuppTimeGroupList)
KV_GROUP_MEMBER_LIST(TWindowGroupList)
KV_GROUP_MEMBER_LIST(TOutDoorGroupList)
#undef KV_GROUP_MEMBER_LIST

class TGroupObject : public TCustomObject {
    KV_CLASS(TGroupObject)
public:
    using TCustomObject::TCustomObject;

    // The member list (made by the kind's constructor).
    TGroupBaseList *GetMemberList() const { return m_members.get(); }

    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    // A member freed without notice (the identity maps' reset) leaves the member list.
    void DropReference(TBaseObject *Partner) override;

protected:
    ~TGroupObject() override;
    void SetMemberList(TGroupBaseList *List);

private:
    TOwned<TGroupBaseList> m_members;
};

#define KV_GROUP_KIND(Group, MemberList)                                                           \
    class Group : public TGroupObject {                                                            \
        KV_CLASS(Group)                                                                            \
    public:                                                                                        \
        explicit Group(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);                      \
        MemberList *GetObjectList() const { return static_cast<MemberList *>(GetMemberList()); }   \
    };
KV_GROUP_KIND(TInventoryGroup, TInventoryGroupList)
KV_GROUP_KIND(TWallGroup, TWallGroupList)
KV_GROUP_KIND(TCeilingGroup, TCeilingGroupList)
KV_GROUP_KIND(TSuppTimeGroup, TSuppTimeGroupList)
KV_GROUP_KIND(TWindowGroup, TWindowGroupList)
KV_GROUP_KIND(TOutDoorGroup, TOutDoorGroupList)
#undef KV_GROUP_KIND

// The objects and groups of one object set, with an index of its groups.
class TCustomObjectList : public TBaseList {
    KV_CLASS(TCustomObjectList)
public:
    using TBaseList::TBaseList;

    // The object class and group class of the kind; the group class is nullptr for floors.
    virtual const TClassInfo &GetObjectClass() const = 0;
    virtual const TClassInfo *GetGroupClass() const = 0;

    TCustomObject *GetItems(int Index) { return static_cast<TCustomObject *>(GetItem(Index)); }
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // A new object of Class from its mapper, added.
    TCustomObject *Add(const TClassInfo &Class);
    // A new group of the kind; nullptr for a kind without groups.
    TCustomObject *AddGrpObj();
    int GetGroupCount() const { return int(m_groups.size()); }
    TGroupObject *GetGroupObject(int Index) const { return m_groups.at(std::size_t(Index)); }
    // Removes Group from the group index.
    void DeleteGroupObj(const TGroupObject *Group);
    // Deletes every frequency of Profile from the methods of every item.
    void DeleteFreqProfile(TFreqProfile *Profile);
    // Orders plain objects before groups, each by upper-cased user ID.
    int ExportCompare(TBaseObject *A, TBaseObject *B);

    bool CheckObject(TImportModifyer &Modifyer) override;
    // The item with the line's user ID; else a new object of the line's class when it is this
    // list's object or group class; nullptr (line skipped) for any other class.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void Notify(TBaseObject *Item, TListNotification Action) override;
    void Assign(TBaseList *Source) override;
    void DeleteAll() override;

    // Bulk load of one object or group row with its methods, frequencies and furnish times.
    void AddObjectFromDbTable(TDataBaseTable &ObjectTable, TDataBaseTable &MethodTable, TDataBaseTable &FreqTable,
                              TDataBaseTable &FurnishTable, TCustomObjectList *List, TObjectType ObjectType, int Row);
    // The same into this list, the tables shared with the loads of the other rows of ObjectTable
    // (and of further object tables).
    void AddObjectFromDbTable(TDataBaseTable &ObjectTable, TObjectRowTables &Tables, int Row);
    // Bulk load of one member row ("ObjectGrpID", "ObjectID", "Amount").
    void AddGroupObjectFromDbTable(TDataBaseTable &MemberTable, TCustomObjectList *List, TObjectType ObjectType, int Row);

protected:
    // One object row without methods (the lists of inventory and floor objects offer it).
    void addObjectRow(TDataBaseTable &ObjectTable, TCustomObjectList *List, int Row);

private:
    std::vector<TGroupObject *> m_groups; // not owned

protected:
    ~TCustomObjectList() override = default;
};

#define KV_OBJECT_LIST_KIND(List, Object)                                                          \
    class List : public TCustomObjectList {                                                        \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TCustomObjectList::TCustomObjectList;                                                \
        const TClassInfo &GetObjectClass() const override;                                         \
        const TClassInfo *GetGroupClass() const override;                                          \
        Object *GetItems(int Index) { return static_cast<Object *>(GetItem(Index)); }              \
        KV_OBJECT_LIST_EXTRA                                                                       \
    };
#define KV_OBJECT_LIST_EXTRA
KV_OBJECT_LIST_KIND(TWallObjectList, TWallObject)
KV_OBJECT_LIST_KIND(TCeilingObjectList, TCeilingObject)
KV_OBJECT_LIST_KIND(TSuppTimeObjectList, TSuppTimeObject)
KV_OBJECT_LIST_KIND(TWindowObjectList, TWindowObject)
KV_OBJECT_LIST_KIND(TOutdoorObjectList, TOutdoorObject)
#undef KV_OBJECT_LIST_EXTRA
// One row of the object table without methods, looked up or made by OID = "IDX".
#define KV_OBJECT_LIST_EXTRA                                                                       \
    void AddObject(TDataBaseTable &ObjectTable, TDataBaseTable &, TDataBaseTable &, TDataBaseTable &, \
                   TCustomObjectList *List, TObjectType, int Row) { addObjectRow(ObjectTable, List, Row); }
KV_OBJECT_LIST_KIND(TInventoryObjectList, TInventoryObject)
KV_OBJECT_LIST_KIND(TFloorObjectList, TFloorObject)
#undef KV_OBJECT_LIST_EXTRA
#undef KV_OBJECT_LIST_KIND

} // namespace kv
