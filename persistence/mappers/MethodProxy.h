#pragma once
// The mappers of the time standards below the objects: the method catalogues of the sets
// (Methods), the methods of one object (ObjectMethods) with their furnish-time records
// (FurnishTimes) and frequencies (ObjectFreqs), and the furnishing relations of levels, basis
// models, work plans and relations (ObjectRelations). Object methods and frequencies find their
// owners by the set's OID and UserIDs, as the rows name them.

#include "persistence/mapping/ProxyVariants.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace kv {

class TBaseRelation;
class TCustomObject;

// The catalogue of a set; its "_STD" row is the catalogue's base method, never one of its items.
class TMethodProxy : public TProxyObject {
    KV_CLASS(TMethodProxy)
public:
    using TProxyObject::TProxyObject;

    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The set of that OID, made with the class its row has.
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) override;
    TBaseObject *AddElement() override;
    // False for none, or for a loaded method List already holds by OID.
    bool CanAdd(TBaseObject *Obj, TBaseList *List);
};

// What object methods and frequencies share: the object of a set by UserID.
class TSimpleObjectProxy : public TProxyObject {
    KV_CLASS(TSimpleObjectProxy)
public:
    using TProxyObject::TProxyObject;

    // The object (or a group of the set's trailing groups) with UserID ObjectID in the set of
    // that OID; nullptr when there is none.
    TCustomObject *GetCustomObject(const QString &ObjectID, std::int32_t SetOID);

protected:
public:
    // A list's key: the texts of the (one or two) key columns its own select compares.
    using TSetKey = std::array<QString, 2>;

protected:
    // The rows of one set, streamed from one select ordered by the key columns of a list.
    class TSetRows;
    // Calls the visitor with each list the set-wide load is to fill and the list's key (which the
    // visitor keeps).
    using TListVisitor = std::function<void(TBaseList &, TSetKey &&)>;
    // Loads List, whose key (the texts of KeyColumns its own select compares) is Key, and the
    // lists OtherLists names (the set's other lists of this mapper) from one select of the set's
    // rows ordered by Order: one scan of the table for a whole set, not one select per list. Each
    // list is loaded when the rows reach its key, so that no row is held longer than its object
    // takes to make.
    bool InitSetWide(TBaseList &List, const TSetKey &Key, std::int32_t SetOID, const std::vector<int> &KeyColumns,
                     const QString &Order, const std::function<void(const TListVisitor &)> &OtherLists);

private:
    TSetRows *m_setRows = nullptr; // while a set-wide load hands its rows out
    // The room of the last set-wide load's lists (empty while a load uses it), kept for the next:
    // a set has thousands of lists, and room given back to the heap is faulted in afresh by the
    // next load.
    std::vector<std::pair<TSetKey, TBaseList *>> m_listRoom;
};

class TObjectMethodProxy : public TSimpleObjectProxy {
    KV_CLASS(TObjectMethodProxy)
public:
    using TSimpleObjectProxy::TSimpleObjectProxy;

    QString GetUserIDName() override { return QStringLiteral("MethodID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The object named by the row's ObjectID in the set of that OID.
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) override;
    // For the list of an object: (set OID, object UserID).
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // The IDX of the row of Owner's set and UserID with that method ID; -1 when none.
    std::int32_t LoadOID(const QString &UserID, TBaseObject *Obj, TBaseObject *Owner) override;
    // The method list of an object of a stored set loads with those of the set's other objects.
    bool DoInit(TCustomPersistent *Obj) override;
    // An exported object method carries no furnish-time keys.
    void DoBeforExport(TCustomPersistent *Obj) override;
};

class TObjectFreqProxy : public TSimpleObjectProxy {
    KV_CLASS(TObjectFreqProxy)
public:
    using TSimpleObjectProxy::TSimpleObjectProxy;

    // Gives Obj the method MethodID ("_STD": the base method) of the object ObjectID in the set
    // of that OID; nothing when an ID is empty or the object is missing.
    void GetObjectMethod(TBaseObject *Obj, const QString &ObjectID, const QString &MethodID, std::int32_t SetOID);

    QString GetUserIDName() override { return QStringLiteral("FreqProfileID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) override;
    // For the list of an object method: (set OID, object UserID, method UserID).
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // The frequency list of an object method loads with those of the set's other loaded methods.
    bool DoInit(TCustomPersistent *Obj) override;
};

// The five furnish-time records of an object method share one table; a record whose times are
// all 0 and whose flags are all set has no row.
class TFurnishTimeProxy : public TProxyObject {
    KV_CLASS(TFurnishTimeProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

#define KV_FURNISH_TIME_PROXY(Proxy)                                                               \
    class Proxy : public TFurnishTimeProxy {                                                       \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TFurnishTimeProxy::TFurnishTimeProxy;                                                \
        void SetProperties() override;                                                             \
    };
KV_FURNISH_TIME_PROXY(TFurnishTime1Proxy)
KV_FURNISH_TIME_PROXY(TFurnishTime2Proxy)
KV_FURNISH_TIME_PROXY(TFurnishTime3Proxy)
KV_FURNISH_TIME_PROXY(TFurnishTime4Proxy)
KV_FURNISH_TIME_PROXY(TFurnishTime5Proxy)
#undef KV_FURNISH_TIME_PROXY

// Relation lines of one object kind per subclass. The owner is stored as (OwnerIDX, DBType); a
// line without UserID has no row.
class TObjectRelationProxy : public TProxyObject {
    KV_CLASS(TObjectRelationProxy)
public:
    using TProxyObject::TProxyObject;

    // The owner kind (TDBType ordinal) of Obj, or of its owner with OfOwner (a list's owner
    // either way): level 2, basis model 7, relation 1, work plan 15, object 19, else 0.
    static int GetRelationType(const TCustomPersistent *Obj, bool OfOwner);
    // The object kind of a relation or relation list; 0 for anything else.
    static int GetCustomObjectType(const TCustomPersistent *Obj);
    // The owner class of a stored DBType: 1 this mapper's class, 2 TLevel, 7 TBasisModel,
    // 15 TWorkPlan; nullptr for any other (the list being loaded gives the owner).
    const TClassInfo *GetRelationClass(int DBType) const;
    // Attaches the owner of that OID and kind (levels made with the class of their row).
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerIDX, int DBType);

    QString GetUserIDName() override { return QStringLiteral("IDTxt"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // For a list: (owner OID, owner kind, object kind).
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // While initializing always; else only with a stored owner of a known kind.
    bool Validate(TCustomPersistent *Obj) override;
    // A level's or line's lines from the open customer scope (CustomerRows.h), else selected.
    bool DoInit(TCustomPersistent *Obj) override;

    using TProxyObject::GetOwner;

protected:
    // The kind's classes and version tag; FloorRelated: the lines carry the floor slot.
    void SetRelationClasses(const TClassInfo &Object, const TClassInfo &List, bool FloorRelated);

private:
    bool m_floorRelated = false;
};

#define KV_RELATION_PROXY(Proxy)                                                                   \
    class Proxy : public TObjectRelationProxy {                                                    \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TObjectRelationProxy::TObjectRelationProxy;                                          \
        void SetProperties() override;                                                             \
    };
KV_RELATION_PROXY(TInventoryRelationProxy)
KV_RELATION_PROXY(TFloorRelationProxy)
KV_RELATION_PROXY(TWallRelationProxy)
KV_RELATION_PROXY(TCeilingRelationProxy)
KV_RELATION_PROXY(TSuppTimeRelationProxy)
KV_RELATION_PROXY(TWindowRelationProxy)
KV_RELATION_PROXY(TOutdoorRelationProxy)
#undef KV_RELATION_PROXY

} // namespace kv
