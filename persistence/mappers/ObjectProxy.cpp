/*
 * Stores sets, their objects and groups, and the groups' memberships in the tables ObjectSets,
 * Objects and ObjectGrpItems. A kind number from 1 to 7 ties it together: it is kept in the
 * ObjectType column of the first two tables and picks the domain classes through one class table.
 * The SetProperties methods run base first, declaring the shared columns, and the concrete mapper
 * then puts in its own classes; the hooks afterwards reach columns by fixed position, so the order
 * of declaration matters. Mappers on the same table also share an object map: the set mappers use
 * the floor mapper's, a group mapper that of its kind's plain objects. A membership row creates no
 * object but finds its member in the set that owns the group.
 */
#include "persistence/mappers/ObjectProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyList.h"

#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/ScopeGuard.h"

#include <array>

namespace kv {

KV_IMPLEMENT_CLASS(TObjectBaseSetProxy, TNoOwnerProxy, nullptr)
KV_IMPLEMENT_CLASS(TInventoryObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TFloorObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TWallObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TCeilingObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TWindowObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TSuppTimeObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TOutdoorObjectSetProxy, TObjectBaseSetProxy, nullptr)
KV_IMPLEMENT_CLASS(TCustomObjectProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TInventoryObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TFloorObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TWallObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TCeilingObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TWindowObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TSuppTimeObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TOutdoorObjectProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TCustomGrpObjProxy, TCustomObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TInventoryGroupProxy, TCustomGrpObjProxy, nullptr)
KV_IMPLEMENT_CLASS(TWallGroupProxy, TCustomGrpObjProxy, nullptr)
KV_IMPLEMENT_CLASS(TCeilingGroupProxy, TCustomGrpObjProxy, nullptr)
KV_IMPLEMENT_CLASS(TWindowGroupProxy, TCustomGrpObjProxy, nullptr)
KV_IMPLEMENT_CLASS(TSuppTimeGroupProxy, TCustomGrpObjProxy, nullptr)
KV_IMPLEMENT_CLASS(TOutdoorGroupProxy, TCustomGrpObjProxy, nullptr)
KV_IMPLEMENT_CLASS(TGroupBaseProxy, TContainerProxy, nullptr)
KV_IMPLEMENT_CLASS(TInventoryGroupListProxy, TGroupBaseProxy, nullptr)
KV_IMPLEMENT_CLASS(TWallGroupListProxy, TGroupBaseProxy, nullptr)
KV_IMPLEMENT_CLASS(TCeilingGroupListProxy, TGroupBaseProxy, nullptr)
KV_IMPLEMENT_CLASS(TWindowGroupListProxy, TGroupBaseProxy, nullptr)
KV_IMPLEMENT_CLASS(TSuppTimeGroupListProxy, TGroupBaseProxy, nullptr)
KV_IMPLEMENT_CLASS(TOutdoorGroupListProxy, TGroupBaseProxy, nullptr)

namespace {

using F = TFieldType;
using O = TObjectType;

// The classes of one kind; groups and group lists are nullptr for floors.
struct TKindClasses {
    const TClassInfo *Set, *SetList, *Object, *ObjectList, *Group, *GroupList;
};

// Gives the class row of a kind. A kind outside 1 to 7 gets row 0, whose pointers are all null, so
// callers test for null or bring the kind into range first.
const TKindClasses &kindClasses(int Kind)
{
    // A row's position is the numeric value of its TObjectType, because callers index with
    // Ord(Kind) and kindOfClass turns the position back into the enum. Supplementary time is
    // therefore row 5 and window row 6; swapping rows would load and store objects under the wrong
    // kind.
    static const std::array<TKindClasses, 8> kinds{{
        {},
        {&TInventoryObjectSet::StaticClassInfo(), &TInventoryObjectSetList::StaticClassInfo(),
         &TInventoryObject::StaticClassInfo(), &TInventoryObjectList::StaticClassInfo(),
         &TInventoryGroup::StaticClassInfo(), &TInventoryGroupList::StaticClassInfo()},
        {&TFloorObjectSet::StaticClassInfo(), &TFloorObjectSetList::StaticClassInfo(),
         &TFloorObject::StaticClassInfo(), &TFloorObjectList::StaticClassInfo(), nullptr, nullptr},
        {&TWallObjectSet::StaticClassInfo(), &TWallObjectSetList::StaticClassInfo(), &TWallObject::StaticClassInfo(),
         &TWallObjectList::StaticClassInfo(), &TWallGroup::StaticClassInfo(), &TWallGroupList::StaticClassInfo()},
        {&TCeilingObjectSet::StaticClassInfo(), &TCeilingObjectSetList::StaticClassInfo(),
         &TCeilingObject::StaticClassInfo(), &TCeilingObjectList::StaticClassInfo(),
         &TCeilingGroup::StaticClassInfo(), &TCeilingGroupList::StaticClassInfo()},
        {&TSuppTimeObjectSet::StaticClassInfo(), &TSuppTimeObjectSetList::StaticClassInfo(),
         &TSuppTimeObject::StaticClassInfo(), &TSuppTimeObjectList::StaticClassInfo(),
         &TSuppTimeGroup::StaticClassInfo(), &TSuppTimeGroupList::StaticClassInfo()},
        {&TWindowObjectSet::StaticClassInfo(), &TWindowObjectSetList::StaticClassInfo(),
         &TWindowObject::StaticClassInfo(), &TWindowObjectList::StaticClassInfo(), &TWindowGroup::StaticClassInfo(),
         &TWindowGroupList::StaticClassInfo()},
        {&TOutdoorObjectSet::StaticClassInfo(), &TOutdoorObjectSetList::StaticClassInfo(),
         &TOutdoorObject::StaticClassInfo(), &TOutdoorObjectList::StaticClassInfo(),
         &TOutDoorGroup::StaticClassInfo(), &TOutDoorGroupList::StaticClassInfo()},
    }};
    // The range check comes before at(), so a stray number read from a row ends at the empty row
    // instead of throwing.
    return kinds.at(Kind >= 1 && Kind <= 7 ? std::size_t(Kind) : 0);
}

// Null on either side counts as no match, which lets kindOfClass run over the missing floor group
// classes and take a null class.
bool inherits(const TClassInfo *Class, const TClassInfo *Base) { return Class && Base && Class->InheritsFrom(Base); }

// The kind whose classes (picked by Member) Class belongs to; otAllObjects when none.
O kindOfClass(const TClassInfo *Class, std::initializer_list<const TClassInfo *TKindClasses::*> Members)
{
    // Starts at 1 to pass over the empty row. The first match wins, and derived classes match as
    // well as the listed ones.
    for (int kind = 1; kind <= 7; ++kind)
        for (auto member : Members)
            if (inherits(Class, kindClasses(kind).*member))
                return EnumValue<O>(kind);
    return O::otAllObjects;
}

// otAllObjects serves as "no kind found" inside the look-ups; this turns it into inventory, so
// that a concrete kind leaves them.
O orInventory(O Kind) { return Kind == O::otAllObjects ? O::otInventory : Kind; }

// The single value Column of the row whose IDX is OID; null without such a row.
QVariant rowValue(TProxyObject &Mapper, std::int32_t OID, const char *Column)
{
    // Held until the return, so that the whole look-up runs under the mapper's lock.
    TMapperLock lock(Mapper);
    TAttributeList criteria; // the look-up's condition, no column of the table
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("IDX"), F::ftInteger))->SetAsInteger(OID);
    QVariant value = -1;
    Mapper.GetDataManager().GetValue(&criteria, QLatin1String(Column), value, &Mapper);
    return value;
}

// ---- ObjectSets ------------------------------------------------------------------------------------

// The key columns; the others are the set's published properties.
enum TSetColumn { sID = 1, sObjectType = 5 };

// ---- Objects ---------------------------------------------------------------------------------------

// Name, ID, the unit, its kind, Comment and Note are the object's published properties; the hooks
// move the rest.
enum TObjectColumn { cObjectType = 1, cNormalType = 4, cID, cSetID, cExtra = 10 };

// ---- ObjectGrpItems --------------------------------------------------------------------------------

enum TMemberColumn { mIDX, mSetID, mObjectGrpID, mObjectID, mAmount };

} // namespace

// ---- TObjectBaseSetProxy ---------------------------------------------------------------------------

TObjectType TObjectBaseSetProxy::ObjToObjectType(const TCustomPersistent *Obj)
{
    // Takes a set or a list of sets. Null and classes of no kind both count as inventory.
    return Obj ? orInventory(kindOfClass(Obj->ClassType(), {&TKindClasses::Set, &TKindClasses::SetList}))
               : O::otInventory;
}

// The mapper's kind is not stored but derived from its object class, so it is right only once the
// concrete SetProperties has set that class.
TObjectType TObjectBaseSetProxy::SelfToObjectType() const
{
    return orInventory(kindOfClass(GetObjectClass(), {&TKindClasses::Set}));
}

// Null tells the caller that the number names no kind; there is no fallback to inventory here,
// unlike in the other direction.
const TClassInfo *TObjectBaseSetProxy::SetClassOf(int Kind)
{
    return Kind >= 1 && Kind <= 7 ? kindClasses(Kind).Set : nullptr;
}

TObjectBaseSetProxy *TObjectBaseSetProxy::GetFloorObjectSetProxy()
{
    // Looked up on first use and then kept. While there is no mapper list, or no fitting mapper in
    // it, the pointer stays null and the next call tries again.
    if (!m_floorSets && GetMapperList())
        m_floorSets = dynamic_cast<TObjectBaseSetProxy *>(GetMapperList()->GetProxy(&TFloorObjectSet::StaticClassInfo()));
    return m_floorSets;
}

// The sets of all kinds lie in one table and share its IDX numbers, so the mappers share one map,
// the floor mapper's. Without a floor mapper each falls back to its own.
TProxyObjectList &TObjectBaseSetProxy::GetObjectList()
{
    TObjectBaseSetProxy *floor = GetFloorObjectSetProxy();
    // The qualified call passes over this override on the floor mapper, which would make the floor
    // mapper the map's owner. The owner is whichever mapper asked last, so fetch the map anew for
    // each use instead of keeping the reference.
    TProxyObjectList &map = floor && floor != this ? floor->TNoOwnerProxy::GetObjectList() : TNoOwnerProxy::GetObjectList();
    // Codes of UserIDs carry the kind of the mapper that owns the map.
    map.SetOwner(this);
    return map;
}

void TObjectBaseSetProxy::SetProperties()
{
    TNoOwnerProxy::SetProperties();
    // The floor and base list classes are only defaults; the concrete mappers below replace both
    // after calling this method.
    SetObjectClass(&TFloorObjectSet::StaticClassInfo());
    SetListClass(&TObjectBaseSetList::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ObjectSets"));
    TAttributeList &a = Attributes();
    // The key and the user ID the sets are found by.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    const int id = a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The set declares its name, comment and time factor; they come in between later, so the
    // index holds the attributes themselves. The kind of the set's class, written by the hook:
    const int objectType = a.AddAttribute(QStringLiteral("ObjectType"), F::ftSmallint, 0, false, false, true);
    // The empty property name keeps the property transfer away from this column. The local index
    // is good only here: the column is added at 2 and moves to 5, the value of sObjectType, once
    // the name, comment and time factor have come in before it.
    a.GetItem(objectType)->SetPropertyName(QString());
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxObjectType");
    // The kind comes before the user ID because sets are looked up by both, and lists by the kind
    // alone.
    index->Attributes().Add(a.GetItem(objectType));
    index->Attributes().Add(a.GetItem(id));
}

// The base call must come first, since it sets default classes that the two lines after it
// override. The list class is formed from the set's name, so each set class needs a list class
// called the same with "List" added.
#define KV_OBJECT_SET_PROXY_CLASSES(Proxy, Set)                                                    \
    void Proxy::SetProperties()                                                                    \
    {                                                                                              \
        TObjectBaseSetProxy::SetProperties();                                                      \
        SetObjectClass(&Set::StaticClassInfo());                                                   \
        SetListClass(&Set##List::StaticClassInfo());                                               \
    }
KV_OBJECT_SET_PROXY_CLASSES(TInventoryObjectSetProxy, TInventoryObjectSet)
KV_OBJECT_SET_PROXY_CLASSES(TFloorObjectSetProxy, TFloorObjectSet)
KV_OBJECT_SET_PROXY_CLASSES(TWallObjectSetProxy, TWallObjectSet)
KV_OBJECT_SET_PROXY_CLASSES(TCeilingObjectSetProxy, TCeilingObjectSet)
KV_OBJECT_SET_PROXY_CLASSES(TWindowObjectSetProxy, TWindowObjectSet)
KV_OBJECT_SET_PROXY_CLASSES(TSuppTimeObjectSetProxy, TSuppTimeObjectSet)
KV_OBJECT_SET_PROXY_CLASSES(TOutdoorObjectSetProxy, TOutdoorObjectSet)
#undef KV_OBJECT_SET_PROXY_CLASSES

void TObjectBaseSetProxy::SetValues(TCustomPersistent *Obj)
{
    // The inherited part moves the published properties; the key and the kind are no such
    // properties and are filled in afterwards.
    TNoOwnerProxy::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    // The kind comes from the object's class, so a row always says which class to create for it.
    // An object that is no set leaves the column as it was.
    if (auto *set = dynamic_cast<TObjectBaseSet *>(Obj))
        Attributes().GetItem(sObjectType)->SetAsInteger(Ord(ObjToObjectType(set)));
}

QVariant TObjectBaseSetProxy::GetOID(TCustomPersistent *Obj)
{
    // Sets have no owner whose key could select a list's rows, so the kind takes that place: a
    // list of wall sets answers 3. A single set answers with its ordinary key.
    if (dynamic_cast<TBaseList *>(Obj))
        return Ord(ObjToObjectType(Obj));
    return TNoOwnerProxy::GetOID(Obj);
}

void TObjectBaseSetProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    TNoOwnerProxy::SetForeingKeys(Obj);
    // The counterpart of GetOID for lists: the kind is put in the column where an owned object
    // would have its owner's key.
    Attributes().GetItem(sObjectType)->SetAsInteger(Ord(ObjToObjectType(Obj)));
}

QVariant TObjectBaseSetProxy::GetUserIDValue(const QString &UserID)
{
    // A user ID is unique only together with the kind. For "A1" the wall mapper gives the pair
    // ("A1", 3), which LoadOID takes apart again in this order.
    return QVariantList{UserID, Ord(SelfToObjectType())};
}

// Finds the IDX of a set by user ID and kind, or -1 when there is none.
std::int32_t TObjectBaseSetProxy::LoadOID(const QString &UserID, TBaseObject *Obj, TBaseObject *)
{
    TMapperLock lock(*this);
    const QVariantList pair = GetUserIDValue(UserID).toList();
    const auto *set = dynamic_cast<const TObjectBaseSet *>(Obj);
    // A set passed in decides the kind itself; the mapper's own kind is used only without one.
    const int kind = set ? Ord(set->GetObjectType()) : pair.value(1).toInt();
    TAttributeList criteria; // the look-up's conditions, no columns of the table
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("ID"), F::ftString, 12))->SetAsString(pair.value(0).toString());
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("ObjectType"), F::ftSmallint))->SetAsInteger(kind);
    QVariant value = -1;
    GetDataManager().GetValue(&criteria, QStringLiteral("IDX"), value, this);
    // A null answer becomes -1, because toInt would turn it into 0, which could not be told from a
    // key.
    return value.isNull() ? -1 : value.toInt();
}

// The shared map holds sets of every kind, so two sets with the same user ID but different kinds
// need different codes. The kind's digit keeps them apart.
QLatin1StringView TObjectBaseSetProxy::UserIDCodeSuffix(TBaseObject *)
{
    // The returned view does not own its text, so it must point to literals that outlive the call.
    static constexpr const char *kinds[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // A new kind beyond the tenth value stops the build here instead of reading past the array.
    static_assert(std::size(kinds) >= std::size_t(EnumCount<TObjectType>));
    return QLatin1StringView(kinds[std::size_t(Ord(SelfToObjectType()))]);
}

const TClassInfo *TObjectBaseSetProxy::GetObjectType(int AOID)
{
    // A set already in the map answers without a query. Otherwise the row's kind decides, and a
    // missing row or a number that is no kind gives null.
    if (TBaseObject *known = GetObjectList().Find(AOID))
        return known->ClassType();
    const QVariant kind = rowValue(*this, AOID, "ObjectType");
    return kind.isNull() ? nullptr : SetClassOf(kind.toInt());
}

// ---- TCustomObjectProxy ----------------------------------------------------------------------------

const TClassInfo &TCustomObjectProxy::GetObjectClass(int Kind)
{
    // The result is a reference, so every number must lead to a class: 1 and all values out of
    // range give the inventory object.
    return *kindClasses(Kind >= 2 && Kind <= 7 ? Kind : 1).Object;
}

const TClassInfo *TCustomObjectProxy::GetGroupClass(int Kind)
{
    // Null has two causes: the number is no kind, or the kind is floor, which has no groups.
    return Kind >= 1 && Kind <= 7 ? kindClasses(Kind).Group : nullptr;
}

// Finds the kind of an object or of a list, trusting the list an object lies in before the
// object's own class.
TObjectType TCustomObjectProxy::ExtractObjectType(const TCustomPersistent *Obj)
{
    if (!Obj)
        return O::otInventory;
    const auto *obj = dynamic_cast<const TBaseObject *>(Obj);
    // Whatever is no TBaseObject is taken to be the list itself.
    const TCustomPersistent *list = obj ? obj->GetOwnerList() : Obj;
    const O byList = list ? kindOfClass(list->ClassType(), {&TKindClasses::ObjectList, &TKindClasses::GroupList})
                          : O::otAllObjects;
    // A list of a known kind settles it. Without an object there is no second source, so an
    // unknown list ends as inventory.
    if (byList != O::otAllObjects || !obj)
        return orInventory(byList);
    // An object in no list of its kind would otherwise come back as an inventory object.
    return orInventory(kindOfClass(obj->ClassType(), {&TKindClasses::Object, &TKindClasses::Group}));
}

TProxyObjectList &TCustomObjectProxy::GetObjectList()
{
    // SharedObjectList is the point where group mappers put in the map of their plain objects. The
    // owner is set after it, so it is this mapper even when the map belongs to another.
    TProxyObjectList &map = SharedObjectList();
    // Whoever registers through the map takes its new objects over from this mapper.
    map.SetOwner(this);
    return map;
}

void TCustomObjectProxy::SetProperties()
{
    TProxyObject::SetProperties();
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Objects"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The kind and whether the row is a plain object or a group: they pick the row's class.
    const int objectType = a.AddAttribute(QStringLiteral("ObjectType"), F::ftSmallint, 0, false, true);
    // The object declares its name, unit, unit kind, comment and note; they come in between later,
    // so the indexes hold the attributes themselves.
    a.AddAttribute(QStringLiteral("NormalType"), F::ftBoolean, 0, false, true);
    // The user ID the set's objects are found by, and the owner set.
    const int id = a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // These indexes hold only within this method. SetID is added at 4 but ends at 6 (cSetID),
    // because two declared columns come in before NormalType; three more follow SetID, so a kind's
    // own columns start at 10 (cExtra).
    const int setID = a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    // The columns are added in the order given, and that order is the index's sort order.
    auto index = [&](const char *Name, std::initializer_list<int> Columns) {
        TIndexItem *item = a.IndexList().Add();
        item->Name = QLatin1String(Name);
        for (int c : Columns)
            item->Attributes().Add(a.GetItem(c));
    };
    index("idxSetIDID", {setID, id});
    index("idxObjectTypeSetIDID", {objectType, setID, id});
    // Chosen as the mapper's index because objects are read set by set and found in a set by user
    // ID.
    SetIndexName(QStringLiteral("idxSetIDID"));
}

// For the kinds without extra columns. The base call declares the shared columns first; then the
// object, list and owner classes are taken from one row of the class table, so they cannot belong
// to different kinds.
#define KV_OBJECT_PROXY_CLASSES(Proxy, Kind)                                                       \
    void Proxy::SetProperties()                                                                    \
    {                                                                                              \
        TCustomObjectProxy::SetProperties();                                                       \
        SetObjectClass(kindClasses(Ord(Kind)).Object);                                             \
        SetListClass(kindClasses(Ord(Kind)).ObjectList);                                           \
        SetOwnerClass(kindClasses(Ord(Kind)).Set);                                                 \
    }
KV_OBJECT_PROXY_CLASSES(TWallObjectProxy, O::otWall)
KV_OBJECT_PROXY_CLASSES(TCeilingObjectProxy, O::otCeiling)
KV_OBJECT_PROXY_CLASSES(TWindowObjectProxy, O::otWindow)
KV_OBJECT_PROXY_CLASSES(TSuppTimeObjectProxy, O::otSuppTime)
KV_OBJECT_PROXY_CLASSES(TOutdoorObjectProxy, O::otOutdoor)
#undef KV_OBJECT_PROXY_CLASSES

void TCustomObjectProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyObject::GetValues(Obj);
    auto *object = ClassCast<TCustomObject>(Obj);
    if (!object)
        return;
    const TAttributeList &a = Attributes();
    // SetID is no property of the object, so the inherited transfer does not set the owner; it is
    // obtained from the column here.
    GetOwner(object, a.GetItem(cSetID)->GetAsInteger());
}

void TCustomObjectProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *object = dynamic_cast<TCustomObject *>(Obj);
    if (!object)
        return;
    TAttributeList &a = Attributes();
    // True for a plain object, false for a group. AddElement reads it together with the kind to
    // choose the class again.
    a.GetItem(cNormalType)->SetAsBoolean(!dynamic_cast<TGroupObject *>(object));
    // -1 stands for an object without an owner set.
    a.GetItem(cSetID)->SetAsInteger(object->OwnerRef() ? object->OwnerRef()->GetOID() : -1);
    // The object's list has the first say on the kind, as ExtractObjectType describes.
    a.GetItem(cObjectType)->SetAsInteger(Ord(ExtractObjectType(object)));
}

// Creates the object for the current row in the class that the row names, since one table holds
// plain objects and groups.
TBaseObject *TCustomObjectProxy::AddElement()
{
    // Only the low seven bits hold the kind: a stored 131 (0x83) is read as 3, a wall.
    const int kind = Attributes().GetItem(cObjectType)->GetAsInteger() & 0x7F;
    // A floor row marked as a group has no group class: it loads as a plain floor object.
    const TClassInfo *group = GetGroupClass(kind);
    // Kind 3 with NormalType true gives a wall object, with false a wall group. Kind 2 gives a
    // floor object in both cases.
    const TClassInfo *cls = Attributes().GetItem(cNormalType)->GetAsBoolean() || !group ? &GetObjectClass(kind) : group;
    const TClassInfo *own = GetObjectClass();
    // The inherited AddElement works with the mapper's object class, so that class is exchanged
    // for the length of the call. The guard puts it back on every way out, exceptions included;
    // otherwise the next user of this mapper would get the class of the last row.
    SetObjectClass(cls);
    const auto restore = OnScopeExit([this, own] { SetObjectClass(own); });
    return TProxyObject::AddElement();
}

const TClassInfo *TCustomObjectProxy::GetObjectType(int AOID)
{
    // The map is asked first, which saves the query and gives the object's actual class. For an
    // object not in it the row's kind decides, masked as in AddElement.
    if (TBaseObject *known = GetObjectList().Find(AOID))
        return known->ClassType();
    const QVariant kind = rowValue(*this, AOID, "ObjectType");
    return kind.isNull() ? nullptr : &GetObjectClass(kind.toInt() & 0x7F);
}

// ---- the two kinds with columns of their own --------------------------------------------------------

void TInventoryObjectProxy::SetProperties()
{
    TCustomObjectProxy::SetProperties();
    SetObjectClass(&TInventoryObject::StaticClassInfo());
    SetListClass(&TInventoryObjectList::StaticClassInfo());
    SetOwnerClass(&TInventoryObjectSet::StaticClassInfo());
    // The inventory object declares its own columns after the shared ones.
}

void TFloorObjectProxy::SetProperties()
{
    // Written out, not made by the macro, because the slot columns have to follow the shared ones.
    // SlotNames must keep the order of the slot numbers, since the hooks find slot i at cExtra +
    // i.
    TCustomObjectProxy::SetProperties();
    SetObjectClass(&TFloorObject::StaticClassInfo());
    SetListClass(&TFloorObjectList::StaticClassInfo());
    SetOwnerClass(&TFloorObjectSet::StaticClassInfo());
    // The slots hold their methods' user IDs and are resolved by the hooks, not as references;
    // the object's declared columns are placed before them.
    for (const char *slot : TFloorObject::SlotNames())
        Attributes().GetItem(Attributes().AddAttribute(QLatin1String(slot), F::ftString, 12))->SetPropertyName(QString());
}

void TFloorObjectProxy::GetValues(TCustomPersistent *Obj)
{
    TCustomObjectProxy::GetValues(Obj);
    auto *floor = dynamic_cast<TFloorObject *>(Obj);
    if (!floor)
        return;
    for (int i = 0; i < TFloorObject::SlotCount; ++i) {
        // Slot 0 is column 10, slot 1 column 11, and so on.
        const QString id = Attributes().GetItem(cExtra + i)->GetAsString();
        // A slot holds a reference by UserID that the floor object resolves among its methods on
        // use. An empty first normal method keeps what the slot held; every other empty slot is
        // cleared.
        if (!id.isEmpty())
            floor->LoadSlot(i, floor->CreateEmptyObject(&TObjectMethod::StaticClassInfo(), id));
        else if (i > 0)
            floor->LoadSlot(i, nullptr);
    }
}

void TFloorObjectProxy::SetValues(TCustomPersistent *Obj)
{
    TCustomObjectProxy::SetValues(Obj);
    auto *floor = dynamic_cast<TFloorObject *>(Obj);
    if (!floor)
        return;
    for (int i = 0; i < TFloorObject::SlotCount; ++i) {
        const TObjectMethod *method = floor->GetSlot(i);
        // An empty slot is stored as an empty user ID, which GetValues takes as "no method" for
        // every slot but the first.
        Attributes().GetItem(cExtra + i)->SetAsString(method ? method->GetUserID() : QString());
    }
}

// ---- groups ----------------------------------------------------------------------------------------

TCustomObjectProxy *TCustomGrpObjProxy::GetObjectProxy()
{
    // Found on first use and kept. There is nothing to look for until SetGroupClasses has set the
    // plain class, so an earlier call returns null and a later one tries again.
    if (!m_objects && m_plainClass && GetMapperList())
        m_objects = dynamic_cast<TCustomObjectProxy *>(GetMapperList()->GetProxy(m_plainClass));
    return m_objects;
}

// Groups and plain objects of a kind are rows of the same table with IDX numbers from one
// sequence, so they belong in one map: an IDX then finds its object whichever of the two it is.
TProxyObjectList &TCustomGrpObjProxy::SharedObjectList()
{
    TCustomObjectProxy *objects = GetObjectProxy();
    // The comparison with this prevents endless recursion, as GetObjectList calls this method
    // again. With no plain mapper at hand the group mapper uses a map of its own.
    return objects && objects != this ? objects->GetObjectList() : TCustomObjectProxy::SharedObjectList();
}

// Expects a kind that has groups; for floor the object class would be null. The plain class noted
// here is what GetObjectProxy looks up later.
void TCustomGrpObjProxy::SetGroupClasses(TObjectType Kind)
{
    const TKindClasses &classes = kindClasses(Ord(Kind));
    SetObjectClass(classes.Group);
    SetOwnerClass(classes.Set);
    m_plainClass = classes.Object;
}

// The classes are set last, after the base call has declared the columns.
#define KV_GROUP_PROXY_CLASSES(Proxy, Kind)                                                        \
    void Proxy::SetProperties()                                                                    \
    {                                                                                              \
        TCustomGrpObjProxy::SetProperties();                                                       \
        SetGroupClasses(Kind);                                                                     \
    }
KV_GROUP_PROXY_CLASSES(TInventoryGroupProxy, O::otInventory)
KV_GROUP_PROXY_CLASSES(TWallGroupProxy, O::otWall)
KV_GROUP_PROXY_CLASSES(TCeilingGroupProxy, O::otCeiling)
KV_GROUP_PROXY_CLASSES(TWindowGroupProxy, O::otWindow)
KV_GROUP_PROXY_CLASSES(TSuppTimeGroupProxy, O::otSuppTime)
KV_GROUP_PROXY_CLASSES(TOutdoorGroupProxy, O::otOutdoor)
#undef KV_GROUP_PROXY_CLASSES

// ---- group members ---------------------------------------------------------------------------------

void TGroupBaseProxy::SetProperties()
{
    TContainerProxy::SetProperties();
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ObjectGrpItems"));
    // The columns are added in the order of TMemberColumn, by which the hooks address them, so a
    // new column needs its place in both.
    TAttributeList &a = Attributes();
    // Numbered by the table; the key is the member's place in its group (the set, the group's and
    // the member's user IDs). The amount is the group list's value for the member, no property of it.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, false, true);
    a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, true, false, true);
    a.AddAttribute(QStringLiteral("ObjectGrpID"), F::ftString, 12, true, false, true);
    a.AddAttribute(QStringLiteral("ObjectID"), F::ftString, 12, true, true);
    a.AddAttribute(QStringLiteral("Amount"), F::ftInteger, 0, false, true);
    TIndexItem *index = a.IndexList().Add();
    // Covers the three key columns in key order, so the members of one group lie together.
    index->Name = QStringLiteral("IdxSetIdObjGrpIDObjID");
    for (int c : {mSetID, mObjectGrpID, mObjectID})
        index->Attributes().Add(a.GetItem(c));
}

// Object and list class are the same: what this mapper stores is the group list itself, one row
// for each member.
#define KV_GROUP_LIST_PROXY_CLASSES(Proxy, Kind)                                                   \
    void Proxy::SetProperties()                                                                    \
    {                                                                                              \
        TGroupBaseProxy::SetProperties();                                                          \
        SetObjectClass(kindClasses(Ord(Kind)).GroupList);                                          \
        SetListClass(kindClasses(Ord(Kind)).GroupList);                                            \
    }
KV_GROUP_LIST_PROXY_CLASSES(TInventoryGroupListProxy, O::otInventory)
KV_GROUP_LIST_PROXY_CLASSES(TWallGroupListProxy, O::otWall)
KV_GROUP_LIST_PROXY_CLASSES(TCeilingGroupListProxy, O::otCeiling)
KV_GROUP_LIST_PROXY_CLASSES(TWindowGroupListProxy, O::otWindow)
KV_GROUP_LIST_PROXY_CLASSES(TSuppTimeGroupListProxy, O::otSuppTime)
KV_GROUP_LIST_PROXY_CLASSES(TOutdoorGroupListProxy, O::otOutdoor)
#undef KV_GROUP_LIST_PROXY_CLASSES

void TGroupBaseProxy::SetValues(TCustomPersistent *Obj)
{
    auto *list = dynamic_cast<TGroupBaseList *>(Obj);
    TBaseObject *member = CurrentItem();
    if (!list || !member)
        return;
    TAttributeList &a = Attributes();
    a.GetItem(mIDX)->SetAsInteger(member->GetOID());
    a.GetItem(mSetID)->SetAsInteger(member->OwnerRef() ? member->OwnerRef()->GetOID() : -1);
    // The user ID of a group that is not loaded is not used; the column then keeps what it held
    // before.
    if (TBaseObject *group = list->OwnerRef(); group && group->GetLoaded())
        a.GetItem(mObjectGrpID)->SetAsString(group->GetUserID());
    a.GetItem(mObjectID)->SetAsString(member->GetUserID());
    // The amount belongs to the membership, not to the member, so it is read from the list at the
    // member's position.
    a.GetItem(mAmount)->SetAsInteger(list->GetAmount(list->ItemIndex(member)));
}

// Builds a key of varying length. With a current member it names one row, for example (7, "G1",
// "A1") for set, group and member; for a list alone it is (7, "G1"), which covers all rows of the
// group.
QVariant TGroupBaseProxy::GetOID(TCustomPersistent *Obj)
{
    if (TBaseObject *member = CurrentItem()) {
        TBaseObject *group = CurrentList() ? CurrentList()->OwnerRef() : nullptr;
        return QVariantList{member->OwnerRef() ? member->OwnerRef()->GetOID() : QVariant(),
                            group ? group->GetUserID() : QString(), member->GetUserID()};
    }
    if (auto *list = dynamic_cast<TGroupBaseList *>(Obj)) {
        TBaseObject *group = list->OwnerRef();
        // Without a group the key keeps its two parts, both null, so its shape stays the same for
        // the caller.
        if (!group)
            return QVariantList{QVariant(), QVariant()};
        return QVariantList{group->OwnerRef() ? QVariant(group->OwnerRef()->GetOID()) : QVariant(), group->GetUserID()};
    }
    return 0;
}

void TGroupBaseProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    TContainerProxy::SetForeingKeys(Obj);
    auto *list = dynamic_cast<TGroupBaseList *>(Obj);
    // The list's owner is the group, and the group's owner is the set; these two give the columns
    // that select the group's rows. Without a group the columns stay as the inherited call left
    // them.
    TBaseObject *group = list ? list->OwnerRef() : nullptr;
    if (!group)
        return;
    Attributes().GetItem(mSetID)->SetAsInteger(group->OwnerRef() ? group->OwnerRef()->GetOID() : -1);
    Attributes().GetItem(mObjectGrpID)->SetAsString(group->GetUserID());
}

// Turns a membership row into an entry of the list being loaded. The member is the set's own
// object, not a new one, so group and set refer to the same instance.
TBaseObject *TGroupBaseProxy::AddElement()
{
    auto *list = dynamic_cast<TGroupBaseList *>(GetLoadingList());
    TBaseObject *group = list ? list->OwnerRef() : nullptr;
    // The way leads from the list over the group to the set; if any link is missing there is
    // nowhere to look for members, and the row is passed over.
    auto *set = group ? dynamic_cast<TObjectBaseSet *>(group->OwnerRef()) : nullptr;
    if (!set)
        return nullptr;
    TBaseObject *member = set->GetObjectList()->GetItemByID(Attributes().GetItem(mObjectID)->GetAsString());
    if (!member)
        return nullptr; // no longer in the set: the row stays, the member is dropped
    const int index = list->Add(member, false);
    // A negative index means that the list did not take the member, so there is no position to
    // hold an amount.
    if (index >= 0)
        list->SetAmounts(index, Attributes().GetItem(mAmount)->GetAsInteger());
    return member;
}

} // namespace kv
