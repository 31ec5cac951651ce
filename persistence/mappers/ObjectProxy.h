#pragma once
// The mappers of the time-standard library's object sets (ObjectSets), objects and groups
// (Objects) and group members (ObjectGrpItems). One mapper per kind; the sets of all kinds share
// the floor-set mapper's identity map, and a kind's groups share the map of its plain objects, as
// each family shares one key space.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

// Sets of one kind per subclass; the kind is stored in ObjectType and is part of every lookup by
// UserID, so that sets of different kinds may carry the same UserID.
class TObjectBaseSetProxy : public TNoOwnerProxy {
    KV_CLASS(TObjectBaseSetProxy)
public:
    using TNoOwnerProxy::TNoOwnerProxy;

    // The kind of a set or set list from its class: floor 2, wall 3, ceiling 4, supplementary
    // time 5, window 6, outdoor 7, anything else 1.
    static TObjectType ObjToObjectType(const TCustomPersistent *Obj);
    // The kind this mapper serves.
    TObjectType SelfToObjectType() const;
    // The set class of a kind (nullptr outside 1 … 7).
    static const TClassInfo *SetClassOf(int Kind);
    // The mapper registered for TFloorObjectSet (looked up once).
    TObjectBaseSetProxy *GetFloorObjectSetProxy();

    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    // The published properties by the generic moves, then the kind of the set's class.
    void SetValues(TCustomPersistent *Obj) override;
    // A set list answers its kind, so that a list load selects the rows of that kind.
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // (UserID, this mapper's kind).
    QVariant GetUserIDValue(const QString &UserID) override;
    // The IDX of the row with that ID and the kind of Obj (this mapper's kind without a set); -1
    // when none.
    std::int32_t LoadOID(const QString &UserID, TBaseObject *Obj, TBaseObject *Owner) override;
    // The kind number, which follows the UserID in the codes.
    QLatin1StringView UserIDCodeSuffix(TBaseObject *Owner) override;
    // The class of the set of that OID: the loaded set's, else the one its row's kind names;
    // nullptr without a row.
    const TClassInfo *GetObjectType(int AOID) override;
    // The floor-set mapper's map, with this mapper as its owner while it is used.
    TProxyObjectList &GetObjectList() override;

private:
    TObjectBaseSetProxy *m_floorSets = nullptr;
};

#define KV_OBJECT_SET_PROXY(Proxy)                                                                 \
    class Proxy : public TObjectBaseSetProxy {                                                     \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TObjectBaseSetProxy::TObjectBaseSetProxy;                                            \
        void SetProperties() override;                                                             \
    };
KV_OBJECT_SET_PROXY(TInventoryObjectSetProxy)
KV_OBJECT_SET_PROXY(TFloorObjectSetProxy)
KV_OBJECT_SET_PROXY(TWallObjectSetProxy)
KV_OBJECT_SET_PROXY(TCeilingObjectSetProxy)
KV_OBJECT_SET_PROXY(TWindowObjectSetProxy)
KV_OBJECT_SET_PROXY(TSuppTimeObjectSetProxy)
KV_OBJECT_SET_PROXY(TOutdoorObjectSetProxy)
#undef KV_OBJECT_SET_PROXY

// Plain objects and groups of every kind in one table; a row's class is chosen by NormalType and
// ObjectType when a list loads it.
class TCustomObjectProxy : public TProxyObject {
    KV_CLASS(TCustomObjectProxy)
public:
    using TProxyObject::TProxyObject;

    // The plain-object class of a kind (TInventoryObject for anything but 2 … 7).
    static const TClassInfo &GetObjectClass(int Kind);
    // The group class of a kind; nullptr for floors and anything outside 1 … 7.
    static const TClassInfo *GetGroupClass(int Kind);
    // The kind of an object or object list: the list that holds the object decides; where no
    // list tells (none, or one of another class), the object's own class does.
    static TObjectType ExtractObjectType(const TCustomPersistent *Obj);
    using TProxyObject::GetObjectClass;

    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    // Name, ID, Comment (and a kind's own columns) by the published properties; the hooks move
    // the set key, the unit with its kind and the note in one store, and the kind columns.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    TBaseObject *AddElement() override;
    // The loaded object's class, else the plain class of its row's kind; nullptr without a row.
    const TClassInfo *GetObjectType(int AOID) override;
    // The map of the kind's plain objects, with this mapper as its owner while it is used.
    TProxyObjectList &GetObjectList() override;

protected:
    // The map this mapper's objects live in (the plain-object mapper's own).
    virtual TProxyObjectList &SharedObjectList() { return TProxyObject::GetObjectList(); }
};

#define KV_OBJECT_PROXY(Proxy)                                                                     \
    class Proxy : public TCustomObjectProxy {                                                      \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TCustomObjectProxy::TCustomObjectProxy;                                              \
        void SetProperties() override;                                                             \
    };
KV_OBJECT_PROXY(TWallObjectProxy)
KV_OBJECT_PROXY(TCeilingObjectProxy)
KV_OBJECT_PROXY(TWindowObjectProxy)
KV_OBJECT_PROXY(TSuppTimeObjectProxy)
KV_OBJECT_PROXY(TOutdoorObjectProxy)
#undef KV_OBJECT_PROXY

// Inventory objects: five columns of their own after the common ones, their published properties.
class TInventoryObjectProxy : public TCustomObjectProxy {
    KV_CLASS(TInventoryObjectProxy)
public:
    using TCustomObjectProxy::TCustomObjectProxy;
    void SetProperties() override;
};

// Floor objects: the UserIDs of the twelve slot methods after the common columns.
class TFloorObjectProxy : public TCustomObjectProxy {
    KV_CLASS(TFloorObjectProxy)
public:
    using TCustomObjectProxy::TCustomObjectProxy;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

// Groups: the rows of their kind's plain objects, in the same identity map.
class TCustomGrpObjProxy : public TCustomObjectProxy {
    KV_CLASS(TCustomGrpObjProxy)
public:
    using TCustomObjectProxy::TCustomObjectProxy;
    // The mapper registered for the kind's plain-object class (looked up once).
    TCustomObjectProxy *GetObjectProxy();

protected:
    // Declares the group class of Kind; groups have no list class of their own.
    void SetGroupClasses(TObjectType Kind);
    TProxyObjectList &SharedObjectList() override;

private:
    const TClassInfo *m_plainClass = nullptr;
    TCustomObjectProxy *m_objects = nullptr;
};

#define KV_GROUP_PROXY(Proxy)                                                                      \
    class Proxy : public TCustomGrpObjProxy {                                                      \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TCustomGrpObjProxy::TCustomGrpObjProxy;                                              \
        void SetProperties() override;                                                             \
    };
KV_GROUP_PROXY(TInventoryGroupProxy)
KV_GROUP_PROXY(TWallGroupProxy)
KV_GROUP_PROXY(TCeilingGroupProxy)
KV_GROUP_PROXY(TWindowGroupProxy)
KV_GROUP_PROXY(TSuppTimeGroupProxy)
KV_GROUP_PROXY(TOutdoorGroupProxy)
#undef KV_GROUP_PROXY

// The members of a group with their counts: one link row per member, keyed by the set's OID and
// the UserIDs of group and member. IDX is numbered by the table alone.
class TGroupBaseProxy : public TContainerProxy {
    KV_CLASS(TGroupBaseProxy)
public:
    using TContainerProxy::TContainerProxy;

    void SetProperties() override;
    void SetValues(TCustomPersistent *Obj) override;
    // While a member is current: (set OID, group UserID, member UserID); for a member list:
    // (set OID, group UserID); 0 otherwise.
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // Adds the row's member (found by UserID among the set's objects) with its count; a row whose
    // member is not in the set is skipped.
    TBaseObject *AddElement() override;
};

#define KV_GROUP_LIST_PROXY(Proxy)                                                                 \
    class Proxy : public TGroupBaseProxy {                                                         \
        KV_CLASS(Proxy)                                                                            \
    public:                                                                                        \
        using TGroupBaseProxy::TGroupBaseProxy;                                                    \
        void SetProperties() override;                                                             \
    };
KV_GROUP_LIST_PROXY(TInventoryGroupListProxy)
KV_GROUP_LIST_PROXY(TWallGroupListProxy)
KV_GROUP_LIST_PROXY(TCeilingGroupListProxy)
KV_GROUP_LIST_PROXY(TWindowGroupListProxy)
KV_GROUP_LIST_PROXY(TSuppTimeGroupListProxy)
KV_GROUP_LIST_PROXY(TOutdoorGroupListProxy)
#undef KV_GROUP_LIST_PROXY

} // namespace kv
