#include "persistence/mappers/MethodProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "persistence/mappers/CustomerRows.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/ObjectProxy.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyList.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "platform/rtl/HashMap.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <array>
#include <span>

namespace kv {

KV_IMPLEMENT_CLASS(TMethodProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSimpleObjectProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TObjectMethodProxy, TSimpleObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TObjectFreqProxy, TSimpleObjectProxy, nullptr)
KV_IMPLEMENT_CLASS(TFurnishTimeProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TFurnishTime1Proxy, TFurnishTimeProxy, nullptr)
KV_IMPLEMENT_CLASS(TFurnishTime2Proxy, TFurnishTimeProxy, nullptr)
KV_IMPLEMENT_CLASS(TFurnishTime3Proxy, TFurnishTimeProxy, nullptr)
KV_IMPLEMENT_CLASS(TFurnishTime4Proxy, TFurnishTimeProxy, nullptr)
KV_IMPLEMENT_CLASS(TFurnishTime5Proxy, TFurnishTimeProxy, nullptr)
KV_IMPLEMENT_CLASS(TObjectRelationProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TInventoryRelationProxy, TObjectRelationProxy, nullptr)
KV_IMPLEMENT_CLASS(TFloorRelationProxy, TObjectRelationProxy, nullptr)
KV_IMPLEMENT_CLASS(TWallRelationProxy, TObjectRelationProxy, nullptr)
KV_IMPLEMENT_CLASS(TCeilingRelationProxy, TObjectRelationProxy, nullptr)
KV_IMPLEMENT_CLASS(TSuppTimeRelationProxy, TObjectRelationProxy, nullptr)
KV_IMPLEMENT_CLASS(TWindowRelationProxy, TObjectRelationProxy, nullptr)
KV_IMPLEMENT_CLASS(TOutdoorRelationProxy, TObjectRelationProxy, nullptr)

namespace {

using F = TFieldType;

TIndexItem *addIndex(TAttributeList &A, const char *Name, std::initializer_list<int> Columns)
{
    TIndexItem *index = A.IndexList().Add();
    index->Name = QLatin1String(Name);
    for (int c : Columns)
        index->Attributes().Add(A.GetItem(c));
    return index;
}

void setOID(TBaseObject &Obj, const TCustomAttribute &IDX)
{
    if (const std::int32_t idx = IDX.GetAsInteger(); idx > 0 && idx != Obj.GetOID())
        Obj.SetOIDEx(idx);
}

TObjectBaseSetProxy *floorSetsOf(TProxyList *List)
{
    return List ? ClassCast<TObjectBaseSetProxy>(List->GetProxy(&TFloorObjectSet::StaticClassInfo())) : nullptr;
}

// The set of that OID through the mapper of the class its row has; nullptr without a row.
TObjectBaseSet *setOf(TProxyList *List, std::int32_t SetOID)
{
    TObjectBaseSetProxy *sets = floorSetsOf(List);
    const TClassInfo *cls = sets ? sets->GetObjectType(SetOID) : nullptr;
    auto *mapper = cls ? ClassCast<TProxyObject>(List->GetProxy(cls)) : nullptr;
    return mapper ? ClassCast<TObjectBaseSet>(mapper->CreateInstance(SetOID)) : nullptr;
}

// A single-value read of IDX under the given criteria; -1 when no row matches.
std::int32_t lookUpIDX(TProxyObject &Mapper, TAttributeList &Criteria)
{
    QVariant value = -1;
    Mapper.GetDataManager().GetValue(&Criteria, QStringLiteral("IDX"), value, &Mapper);
    return value.isNull() ? -1 : value.toInt();
}

// ID, Name and Comment are the method's published properties; the hooks move the kind and the set.
enum TMethodColumn { mIDX, mID, mObjectType = 4, mSetID };

// The times, cost, work type, standard mark, method ID and comment are the object method's published
// properties; the hooks move the owner keys and the furnish-time records.
enum TObjectMethodColumn { oIDX, oSetID, oFurnishTime1IDX = 8, oMethodID = 15, oObjectID };

// The furnish-time record's key, after its eight times and eight switches.
constexpr int kFurnishIDX = 16;

// The lock, factor, profile ID and both kinds are the frequency's published properties; the hooks move
// the owner keys.
enum TFreqColumn { fIDX, fFreqProfileID = 3, fSetID = 6, fObjectID, fMethodID };

// The key, user ID and owner columns; the line's class declares its other columns (the floor slot
// at rAppended, then ParameterType2 … Priority).
enum TRelationColumn { rIDX, rIDTxt = 3, rOwnerIDX = 12, rDBType, rObjectType, rAppended };
constexpr int kAppendedColumns = 8;

} // namespace

// ---- Methods ---------------------------------------------------------------------------------------

void TMethodProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TMethod::StaticClassInfo());
    SetListClass(&TMethodList::StaticClassInfo());
    SetOwnerClass(&TFloorObjectSet::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Methods"));
    TAttributeList &a = Attributes();
    // The key and the user ID the catalogue finds a method by (the key of its references).
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    const int id = a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The method declares its name and comment; they come in between later, so the indexes hold
    // the attributes themselves. The owner set's kind and the owner set, written by the hooks:
    const int objectType = a.AddAttribute(QStringLiteral("ObjectType"), F::ftSmallint);
    const int setID = a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    addIndex(a, "idxSetID", {setID, id});
    addIndex(a, "idxObjectTypeSetIDID", {objectType, setID, id});
    SetIndexName(QStringLiteral("idxSetID"));
}

void TMethodProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyObject::GetValues(Obj);
    if (auto *method = dynamic_cast<TMethod *>(Obj))
        GetOwner(method, Attributes().GetItem(mSetID)->GetAsInteger());
}

void TMethodProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *method = dynamic_cast<TMethod *>(Obj);
    if (!method)
        return;
    TAttributeList &a = Attributes();
    a.GetItem(mObjectType)->SetAsInteger(Ord(method->GetObjectType()));
    a.GetItem(mSetID)->SetAsInteger(method->OwnerRef() ? method->OwnerRef()->GetOID() : -1);
}

void TMethodProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID)
{
    if (OwnerOID <= 0 || Obj->OwnerRef())
        return;
    if (TObjectBaseSetProxy *sets = floorSetsOf(GetMapperList()))
        if (const TClassInfo *cls = sets->GetObjectType(OwnerOID))
            SetOwnerClass(cls);
    TProxyObject::GetOwner(Obj, OwnerOID);
}

bool TMethodProxy::CanAdd(TBaseObject *Obj, TBaseList *List)
{
    if (!Obj)
        return false;
    return !(Obj->GetLoaded() && List && List->GetItemByID(Obj->GetOID(), true));
}

TBaseObject *TMethodProxy::AddElement()
{
    auto *list = dynamic_cast<TMethodList *>(GetLoadingList());
    TBaseObject *owner = list ? list->OwnerRef() : nullptr;
    const bool base = IsBaseMethodID(Attributes().GetItem(mID)->GetAsString());
    // The catalogue's base method is the one the identity map knows for the set, else the row's.
    TBaseObject *known = base ? FindAssociation(Attributes().GetItem(mID)->GetAsString(), owner) : nullptr;
    TBaseObject *method = known ? known : CreateInstance(Attributes().GetItem(mIDX)->GetAsInteger());
    method->BeginInit();
    {
        const auto finish = OnScopeExit([method] { method->EndInit(); });
        if (owner && method->OwnerRef() != owner)
            method->SetOwner(owner);
        // The rest of the row is read on first use.
        InitValues(method);
        if (!base && list && CanAdd(method, list))
            list->Add(method, true);
    }
    if (base && list)
        list->SetBaseMethod(static_cast<TMethod *>(method));
    return method;
}

// ---- the object of a set ---------------------------------------------------------------------------

TCustomObject *TSimpleObjectProxy::GetCustomObject(const QString &ObjectID, std::int32_t SetOID)
{
    if (ObjectID.isEmpty() || SetOID <= 0)
        return nullptr;
    TObjectBaseSet *set = setOf(GetMapperList(), SetOID);
    TCustomObjectList *objects = set ? set->GetObjectList() : nullptr;
    if (!objects)
        return nullptr;
    if (auto *found = ClassCast<TCustomObject>(objects->GetItemByID(ObjectID)))
        return found;
    // The search by UserID may miss a group that shares its UserID with an object: the groups
    // follow the plain objects at the end of the list.
    for (int i = objects->GetCount() - 1; i >= 0; --i) {
        auto *group = ClassCast<TGroupObject>(objects->GetItems(i));
        if (!group)
            break;
        if (group->GetUserID() == ObjectID)
            return group;
    }
    return nullptr;
}

// ---- set-wide loads --------------------------------------------------------------------------------

namespace {

// The lists of a set-wide load by their keys (a set has thousands of lists): positions in the
// caller's vector of keys, the first list of a key holding it.
struct TSetKeys {
    static std::size_t Hash(const TSimpleObjectProxy::TSetKey &Key) noexcept
    {
        return std::size_t(qHash(Key[0]) * 31 ^ qHash(Key[1]));
    }
    static bool Same(const TSimpleObjectProxy::TSetKey &A, const TSimpleObjectProxy::TSetKey &B) { return A == B; }
};
using TKeyPositions = THashMap<TSimpleObjectProxy::TSetKey, std::size_t, TSetKeys>;

} // namespace

class TSimpleObjectProxy::TSetRows {
public:
    TSetRows(TSimpleObjectProxy &Mapper, std::int32_t SetOID, const std::vector<int> &KeyColumns, const QString &Order)
        : m_mapper(Mapper), m_setOID(SetOID), m_keyColumns(KeyColumns),
          m_rows(Mapper.GetDataManager().OpenRows(&Mapper, QStringLiteral("SetID = ? ORDER BY ") + Order, {SetOID}))
    {
        // The key columns are texts: their values are compared in place, row after row.
        for (std::size_t k = 0; k < m_keyColumns.size() && k < m_keyTexts.size(); ++k)
            m_keyTexts[k] = ClassCast<TStringAttribute>(m_mapper.Attributes().GetItem(m_keyColumns[k]));
        m_rows->Next();
    }
    std::int32_t SetOID() const { return m_setOID; }
    bool OnRow() const { return m_rows->OnRow(); }
    // The key of the current row; false for a row with a NULL key column, which equals no value a
    // list's own select binds.
    bool KeyOf(TSetKey &Key) const
    {
        for (std::size_t k = 0; k < m_keyColumns.size() && k < Key.size(); ++k) {
            if (m_rows->IsNull(m_keyColumns[k]))
                return false;
            Key[k] = valueOf(k);
        }
        return true;
    }
    // Whether the current row has exactly that key, as the list's own select compares it.
    bool Matches(const TSetKey &Key) const
    {
        for (std::size_t k = 0; k < m_keyColumns.size() && k < Key.size(); ++k) {
            if (const TStringAttribute *text = m_keyTexts[k]) {
                const QString &value = text->Text();
                // Rows of one key share their key's string: equal without a look at the letters.
                if (value.size() != Key[k].size() || (value.constData() != Key[k].constData() && value != Key[k]))
                    return false;
                // NULL reads as an empty text: only an empty one needs the look at the column.
                if (value.isEmpty() && m_rows->IsNull(m_keyColumns[k]))
                    return false;
                continue;
            }
            const QString value = valueOf(k);
            if (value != Key[k] || (value.isEmpty() && m_rows->IsNull(m_keyColumns[k])))
                return false;
        }
        return true;
    }
    // Loads List from the rows of Key from here on; false when the current row has another key.
    bool Take(TBaseList &List, const TSetKey &Key)
    {
        // The rows of one key share its strings: matched against the first row's own key, the
        // rows after it are told by the strings' addresses.
        TSetKey rowKey;
        if (!OnRow() || !Matches(Key) || !KeyOf(rowKey))
            return false;
        return m_mapper.InitListFromCursor(&List, *m_rows, [&] { return Matches(rowKey); });
    }
    // Passes over the rows of the current row's key.
    void Skip()
    {
        TSetKey key;
        if (!KeyOf(key)) {
            m_rows->Next();
            return;
        }
        while (m_rows->Next() && Matches(key)) {
        }
    }
    // Loads Other, whose rows the stream has reached (or, past the last row, has none).
    void Hand(TBaseList &Other)
    {
        const auto restore = OnScopeExit([this, old = m_handing] { m_handing = old; });
        m_handing = &Other;
        Other.Init();
    }
    bool Handing(const TBaseList &List) const { return m_handing == &List; }

private:
    QString valueOf(std::size_t k) const
    {
        return m_keyTexts[k] ? m_keyTexts[k]->Text() : m_mapper.Attributes().GetItem(m_keyColumns[k])->GetAsString();
    }

    TSimpleObjectProxy &m_mapper;
    std::int32_t m_setOID;
    const std::vector<int> &m_keyColumns;
    std::array<const TStringAttribute *, std::tuple_size_v<TSetKey>> m_keyTexts{};
    std::unique_ptr<TRowCursor> m_rows;
    const TBaseList *m_handing = nullptr; // the list the stream is loading
};

bool TSimpleObjectProxy::InitSetWide(TBaseList &List, const TSetKey &Key, std::int32_t SetOID,
                                     const std::vector<int> &KeyColumns, const QString &Order,
                                     const std::function<void(const TListVisitor &)> &OtherLists)
{
    // A list the stream has reached: its rows are the current one and those after it.
    if (m_setRows && m_setRows->SetOID() == SetOID && m_setRows->Handing(List))
        return m_setRows->Take(List, Key);
    Attributes().ClearValues();
    // A list of another set, or one asked for while the rows of its set stream past: its own select.
    if (m_setRows)
        return InitList(&List);
    // The lists the rows are to reach, in the order named; one that shares its key with a list
    // named before it reads its own select afterwards, as its rows went to the first.
    // The list loaded here goes first (as no list to hand rows to), so that a list sharing its
    // key reads its own select.
    // (In the room the last load left; a load nested in this one while it runs makes its own.)
    std::vector<std::pair<TSetKey, TBaseList *>> others = std::exchange(m_listRoom, {});
    const auto keepRoom = OnScopeExit([&] {
        others.clear();
        m_listRoom = std::move(others);
    });
    others.emplace_back(Key, nullptr);
    OtherLists([&](TBaseList &Other, TSetKey &&OtherKey) {
        if (&Other != &List)
            others.emplace_back(std::move(OtherKey), &Other);
    });
    std::vector<TBaseList *> sharing;
    TKeyPositions byKey;
    byKey.Reserve(others.size());
    for (std::size_t i = 0; i < others.size(); ++i)
        if (!byKey.Insert(others[i].first, i).second)
            sharing.push_back(std::exchange(others[i].second, nullptr));
    // Room for an object per list the rows are to reach (nearly every list has rows); once the
    // first lists are in, their rows per list tell the room the others need, so that the identity
    // map grows once rather than doubling its way up.
    TProxyObjectList &map = GetObjectList();
    map.Reserve(others.size());
    const std::size_t before = std::size_t(map.Count());
    const std::size_t probe = std::max<std::size_t>(16, others.size() / 64);
    std::size_t loaded = 0;
    const auto reserveAfter = [&] {
        if (++loaded != probe || loaded >= others.size())
            return;
        // (Objects freed on the way may leave fewer than before: then nothing is told.)
        const std::size_t now = std::size_t(map.Count());
        if (now > before + loaded)
            map.Reserve((now - before) * (others.size() - loaded) / loaded);
    };
    TSetRows rows(*this, SetOID, KeyColumns, Order);
    m_setRows = &rows;
    const auto done = OnScopeExit([this] { m_setRows = nullptr; });
    bool found = false;
    TSetKey key;
    std::size_t next = 1; // past the list loaded here
    while (rows.OnRow()) {
        if (!rows.KeyOf(key)) {
            rows.Skip();
            continue;
        }
        if (key == Key) {
            found = rows.Take(List, Key) || found;
            reserveAfter();
            continue;
        }
        // The rows mostly reach the lists in the order they were named: the one after the list
        // loaded last is asked before the table (a list not loaded yet is the one its key holds).
        const bool nextInLine = next < others.size() && others[next].second && others[next].first == key;
        const std::size_t *held = nextInLine ? &next : byKey.Find(key);
        if (const std::size_t at = held ? *held : others.size(); at < others.size())
            if (TBaseList *other = std::exchange(others[at].second, nullptr)) {
                next = at + 1;
                rows.Hand(*other);
                reserveAfter();
            }
        // Rows that no list took (no list has their key, or it was loaded already).
        if (rows.OnRow() && rows.Matches(key))
            rows.Skip();
    }
    for (auto &[otherKey, other] : others)
        if (other)
            rows.Hand(*other); // no rows for it
    for (TBaseList *other : sharing)
        other->Init();
    return found;
}

// ---- ObjectMethods ---------------------------------------------------------------------------------

void TObjectMethodProxy::SetProperties()
{
    TSimpleObjectProxy::SetProperties();
    SetObjectClass(&TObjectMethod::StaticClassInfo());
    SetListClass(&TObjectMethodList::StaticClassInfo());
    SetOwnerClass(&TFloorObjectSet::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ObjectMethods"));
    TAttributeList &a = Attributes();
    // The key and the owner set.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    const int setID = a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    // The object method declares its times, cost, work type, standard mark and comment; they come
    // in between later, so the index holds the attributes themselves. The furnish-time records by
    // their keys:
    for (int i = 1; i <= 5; ++i)
        a.AddAttribute(QStringLiteral("FurnishTime%1IDX").arg(i), F::ftInteger);
    // The catalogue method's user ID (the method's key in its object) and the owner object's.
    const int methodID = a.AddAttribute(QStringLiteral("MethodID"), F::ftString, 12, false, true);
    const int objectID = a.AddAttribute(QStringLiteral("ObjectID"), F::ftString, 12, false, false, true);
    addIndex(a, "idxSetIDObjectID", {setID, objectID, methodID});
    SetIndexName(QStringLiteral("idxSetIDObjectID"));
}

void TObjectMethodProxy::GetValues(TCustomPersistent *Obj)
{
    auto *method = ClassCast<TObjectMethod>(Obj);
    if (!method)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(method, a.GetItem(oSetID)->GetAsInteger());
    TSimpleObjectProxy::GetValues(Obj);
    // A stored record is its mapper's lazy instance: it is read on use.
    static const std::array<const TClassInfo *, 5> records{
        &TFurnishTime1::StaticClassInfo(), &TFurnishTime2::StaticClassInfo(), &TFurnishTime3::StaticClassInfo(),
        &TFurnishTime4::StaticClassInfo(), &TFurnishTime5::StaticClassInfo()};
    for (int i = 0; i < 5; ++i) {
        const std::int32_t oid = a.GetItem(oFurnishTime1IDX + i)->GetAsInteger();
        if (oid <= 0 || !GetMapperList())
            continue;
        if (auto *mapper = ClassCast<TProxyObject>(GetMapperList()->GetProxy(records[std::size_t(i)])))
            method->SetFurnishTime(i + 1, static_cast<TFurnishTime *>(mapper->CreateInstance(oid)));
    }
}

void TObjectMethodProxy::SetValues(TCustomPersistent *Obj)
{
    auto *method = ClassCast<TObjectMethod>(Obj);
    if (!method)
        return;
    TAttributeList &a = Attributes();
    StoreOwnKey(*this, Obj);
    if (TBaseObject *object = method->OwnerRef()) {
        if (TBaseObject *set = object->OwnerRef())
            a.GetItem(oSetID)->SetAsInteger(set->GetOID());
        a.GetItem(oObjectID)->SetAsString(object->GetUserID());
    }
    TSimpleObjectProxy::SetValues(Obj);
    for (int i = 0; i < 5; ++i) {
        const TFurnishTime *record = method->GetFurnishTime(i + 1);
        a.GetItem(oFurnishTime1IDX + i)->SetAsInteger(record && record->GetOID() > 0 ? record->GetOID() : -1);
    }
}

void TObjectMethodProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID)
{
    if (Obj->OwnerRef())
        return;
    if (TCustomObject *object = GetCustomObject(Attributes().GetItem(oObjectID)->GetAsString(), OwnerOID))
        Obj->SetOwner(object);
}

QVariant TObjectMethodProxy::GetOID(TCustomPersistent *Obj)
{
    if (auto *list = ClassCast<TBaseList>(Obj))
        if (auto *object = ClassCast<TCustomObject>(list->OwnerRef()))
            return QVariantList{object->OwnerRef() ? object->OwnerRef()->GetOID() : -1, object->GetUserID()};
    return TSimpleObjectProxy::GetOID(Obj);
}

void TObjectMethodProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    auto *list = ClassCast<TBaseList>(Obj);
    TBaseObject *object = list ? list->OwnerRef() : nullptr;
    if (!object || !object->OwnerRef())
        return;
    TAttributeList &a = Attributes();
    for (int i = 0; i < a.ForeignKeyList().GetCount(); ++i)
        a.ForeignKeyList().GetItem(i)->Clear();
    a.GetItem(oSetID)->SetAsInteger(object->OwnerRef()->GetOID());
    a.GetItem(oObjectID)->SetAsString(object->GetUserID());
}

std::int32_t TObjectMethodProxy::LoadOID(const QString &UserID, TBaseObject *, TBaseObject *Owner)
{
    TMapperLock lock(*this);
    TBaseObject *set = Owner ? Owner->OwnerRef() : nullptr;
    if (!set)
        return -1;
    TAttributeList criteria; // the look-up's conditions, no columns of the table
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("SetID"), F::ftInteger))->SetAsInteger(set->GetOID());
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("ObjectID"), F::ftString, 12))->SetAsString(Owner->GetUserID());
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("MethodID"), F::ftString, 12))->SetAsString(UserID);
    return lookUpIDX(*this, criteria);
}

bool TObjectMethodProxy::DoInit(TCustomPersistent *Obj)
{
    auto *list = ClassCast<TObjectMethodList>(Obj);
    auto *object = list ? ClassCast<TCustomObject>(list->OwnerRef()) : nullptr;
    auto *set = object ? ClassCast<TObjectBaseSet>(object->OwnerRef()) : nullptr;
    if (dbDoNotInitList || !set || set->GetOID() <= 0)
        return TSimpleObjectProxy::DoInit(Obj);
    static const std::vector<int> keyColumns{oObjectID};
    return InitSetWide(*list, {object->GetUserID(), QString()}, set->GetOID(), keyColumns,
                       QStringLiteral("ObjectID, MethodID, IDX"), [set](const TListVisitor &Visit) {
                           TCustomObjectList *objects = set->GetObjectList();
                           if (!objects)
                               return;
                           // Visiting changes no list: the items are read in place.
                           for (TBaseObject *item : objects->RawItems())
                               if (auto *other = ClassCast<TCustomObject>(item))
                                   if (TObjectMethodList *methods = other->GetObjectMethodList(); !methods->GetLoaded())
                                       Visit(*methods, {other->GetUserID(), QString()});
                       });
}

void TObjectMethodProxy::DoBeforExport(TCustomPersistent *)
{
    for (int i = 0; i < 5; ++i)
        Attributes().GetItem(oFurnishTime1IDX + i)->SetAsInteger(0);
}

// ---- ObjectFreqs -----------------------------------------------------------------------------------

void TObjectFreqProxy::SetProperties()
{
    TSimpleObjectProxy::SetProperties();
    SetObjectClass(&TObjectFreq::StaticClassInfo());
    SetListClass(&TObjectFreqList::StaticClassInfo());
    SetOwnerClass(&TObjectMethod::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ObjectFreqs"));
    TAttributeList &a = Attributes();
    // The key and the profile's user ID, the frequency's key in its method (its setter re-points
    // the profile reference).
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    const int profileID = a.AddAttribute(QStringLiteral("FreqProfileID"), F::ftString, 12, false, true);
    // The frequency declares its lock, factor and kinds; they come in between later, so the index
    // holds the attributes themselves. The owner set, object and method:
    const int setID = a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    const int objectID = a.AddAttribute(QStringLiteral("ObjectID"), F::ftString, 12, false, false, true);
    const int methodID = a.AddAttribute(QStringLiteral("MethodID"), F::ftString, 12, false, false, true);
    addIndex(a, "idxSetIDObjectIDMethodID", {setID, objectID, methodID, profileID});
    SetIndexName(QStringLiteral("idxSetIDObjectIDMethodID"));
}

void TObjectFreqProxy::GetValues(TCustomPersistent *Obj)
{
    auto *freq = ClassCast<TObjectFreq>(Obj);
    if (!freq)
        return;
    TSimpleObjectProxy::GetValues(Obj);
    GetOwner(freq, Attributes().GetItem(fSetID)->GetAsInteger());
}

void TObjectFreqProxy::SetValues(TCustomPersistent *Obj)
{
    auto *freq = ClassCast<TObjectFreq>(Obj);
    if (!freq)
        return;
    TSimpleObjectProxy::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    TAttributeList &a = Attributes();
    TBaseObject *method = freq->OwnerRef();
    if (!method)
        return;
    if (TBaseObject *object = method->OwnerRef()) {
        if (TBaseObject *set = object->OwnerRef())
            a.GetItem(fSetID)->SetAsInteger(set->GetOID());
        a.GetItem(fObjectID)->SetAsString(object->GetUserID());
    }
    a.GetItem(fMethodID)->SetAsString(method->GetUserID());
}

void TObjectFreqProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID)
{
    if (Obj->OwnerRef())
        return;
    GetObjectMethod(Obj, Attributes().GetItem(fObjectID)->GetAsString(), Attributes().GetItem(fMethodID)->GetAsString(),
                    OwnerOID);
}

void TObjectFreqProxy::GetObjectMethod(TBaseObject *Obj, const QString &ObjectID, const QString &MethodID,
                                       std::int32_t SetOID)
{
    if (ObjectID.isEmpty() || MethodID.isEmpty())
        return;
    TCustomObject *object = GetCustomObject(ObjectID, SetOID);
    if (!object)
        return;
    TBaseObject *method = IsBaseMethodID(MethodID)
        ? static_cast<TBaseObject *>(object->GetBaseMethod())
        : object->GetObjectMethodList()->GetItemByID(MethodID);
    if (method)
        Obj->SetOwner(method);
}

QVariant TObjectFreqProxy::GetOID(TCustomPersistent *Obj)
{
    if (auto *list = ClassCast<TObjectFreqList>(Obj))
        if (auto *method = ClassCast<TObjectMethod>(list->OwnerRef())) {
            TBaseObject *object = method->OwnerRef();
            TBaseObject *set = object ? object->OwnerRef() : nullptr;
            return QVariantList{set ? set->GetOID() : -1, object ? object->GetUserID() : QString(), method->GetUserID()};
        }
    return TSimpleObjectProxy::GetOID(Obj);
}

void TObjectFreqProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    auto *list = ClassCast<TBaseList>(Obj);
    TBaseObject *method = list ? list->OwnerRef() : nullptr;
    TBaseObject *object = method ? method->OwnerRef() : nullptr;
    if (!object)
        return;
    TAttributeList &a = Attributes();
    for (int i = 0; i < a.ForeignKeyList().GetCount(); ++i)
        a.ForeignKeyList().GetItem(i)->Clear();
    if (TBaseObject *set = object->OwnerRef())
        a.GetItem(fSetID)->SetAsInteger(set->GetOID());
    a.GetItem(fObjectID)->SetAsString(object->GetUserID());
    a.GetItem(fMethodID)->SetAsString(method->GetUserID());
}

bool TObjectFreqProxy::DoInit(TCustomPersistent *Obj)
{
    auto *list = ClassCast<TObjectFreqList>(Obj);
    auto *method = list ? ClassCast<TObjectMethod>(list->OwnerRef()) : nullptr;
    auto *object = method ? ClassCast<TCustomObject>(method->OwnerRef()) : nullptr;
    auto *set = object ? ClassCast<TObjectBaseSet>(object->OwnerRef()) : nullptr;
    if (dbDoNotInitList || !set || set->GetOID() <= 0)
        return TSimpleObjectProxy::DoInit(Obj);
    static const std::vector<int> keyColumns{fObjectID, fMethodID};
    return InitSetWide(*list, {object->GetUserID(), method->GetUserID()}, set->GetOID(), keyColumns,
                       QStringLiteral("ObjectID, MethodID, FreqProfileID, IDX"), [set](const TListVisitor &Visit) {
                           TCustomObjectList *objects = set->GetObjectList();
                           if (!objects)
                               return;
                           // Only methods already loaded: their lists are not read for this. Visiting
                           // changes no list (it makes frequency lists): the items are read in place.
                           for (TBaseObject *item : objects->RawItems()) {
                               auto *object = ClassCast<TCustomObject>(item);
                               TObjectMethodList *methods = object ? object->GetObjectMethodList() : nullptr;
                               if (!methods || !methods->GetLoaded())
                                   continue;
                               for (TBaseObject *m : methods->RawItems()) {
                                   auto *other = ClassCast<TObjectMethod>(m);
                                   // Keyed as the list's own load keys it: by the object that owns the method.
                                   auto *owner = other ? ClassCast<TCustomObject>(other->OwnerRef()) : nullptr;
                                   if (owner && !other->GetTObjectFreqList()->GetLoaded())
                                       Visit(*other->GetTObjectFreqList(), {owner->GetUserID(), other->GetUserID()});
                               }
                           }
                       });
}

// ---- FurnishTimes ----------------------------------------------------------------------------------

void TFurnishTimeProxy::SetProperties()
{
    TProxyObject::SetProperties();
    IncludeOption(TProxyOption::poUpdateOwner);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("FurnishTimes"));
    // The last column; the times and switches before it are declared by the record's properties
    // (FurnishTimes.cpp).
    Attributes().AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

#define KV_FURNISH_TIME_PROXY_CLASS(Proxy, Record)                                                 \
    void Proxy::SetProperties()                                                                    \
    {                                                                                              \
        TFurnishTimeProxy::SetProperties();                                                        \
        SetObjectClass(&Record::StaticClassInfo());                                                \
    }
KV_FURNISH_TIME_PROXY_CLASS(TFurnishTime1Proxy, TFurnishTime1)
KV_FURNISH_TIME_PROXY_CLASS(TFurnishTime2Proxy, TFurnishTime2)
KV_FURNISH_TIME_PROXY_CLASS(TFurnishTime3Proxy, TFurnishTime3)
KV_FURNISH_TIME_PROXY_CLASS(TFurnishTime4Proxy, TFurnishTime4)
KV_FURNISH_TIME_PROXY_CLASS(TFurnishTime5Proxy, TFurnishTime5)
#undef KV_FURNISH_TIME_PROXY_CLASS

void TFurnishTimeProxy::GetValues(TCustomPersistent *Obj)
{
    auto *record = ClassCast<TFurnishTime>(Obj);
    if (!record)
        return;
    TProxyObject::GetValues(Obj);
    setOID(*record, *Attributes().GetItem(kFurnishIDX));
}

void TFurnishTimeProxy::SetValues(TCustomPersistent *Obj)
{
    auto *record = ClassCast<TFurnishTime>(Obj);
    if (!record)
        return;
    TProxyObject::SetValues(Obj);
    Attributes().GetItem(kFurnishIDX)->SetAsInteger(record->GetOID());
}

// ---- ObjectRelations -------------------------------------------------------------------------------

int TObjectRelationProxy::GetRelationType(const TCustomPersistent *Obj, bool OfOwner)
{
    const TCustomPersistent *subject = Obj;
    if (auto *list = ClassCast<const TBaseList>(Obj))
        subject = list->OwnerRef();
    else if (OfOwner)
        subject = Obj ? Obj->OwnerRef() : nullptr;
    if (!subject)
        return 0;
    const TClassInfo *cls = subject->ClassType();
    // Asked for every list a load fills and every line written: the classes are looked up once.
    static const std::pair<const TClassInfo *, TDBType> kinds[] = {
        {&TLevel::StaticClassInfo(), TDBType::dbLevel},       {&TBasisModel::StaticClassInfo(), TDBType::dbBasisModel},
        {&TBaseRelation::StaticClassInfo(), TDBType::dbRelation}, {&TWorkPlan::StaticClassInfo(), TDBType::dbWorkPlan},
        {&TCustomObject::StaticClassInfo(), TDBType::dbObject}};
    for (const auto &[base, kind] : kinds)
        if (cls->InheritsFrom(base))
            return Ord(kind);
    return 0;
}

int TObjectRelationProxy::GetCustomObjectType(const TCustomPersistent *Obj)
{
    // By the class chain: a failed dynamic_cast across the libraries compares type names.
    if (auto *relation = ClassCast<const TBaseRelation>(Obj))
        return Ord(relation->GetObjectType());
    if (auto *list = ClassCast<const TRelationList>(Obj)) {
        // A list's object type follows from its class alone (TRelationList::GetObjectType): the
        // classes are looked up once, as every list a load fills asks.
        constexpr std::size_t kinds = std::size_t(Ord(TObjectType::otOutdoor) - Ord(TObjectType::otInventory) + 1);
        static const std::array<const TClassInfo *, kinds> lists = [] {
            std::array<const TClassInfo *, kinds> classes{};
            for (int t = Ord(TObjectType::otInventory); t <= Ord(TObjectType::otOutdoor); ++t)
                classes[std::size_t(t - Ord(TObjectType::otInventory))] = TRelationList::ListClassOf(TObjectType(t));
            return classes;
        }();
        const TClassInfo *cls = list->ClassType();
        for (std::size_t i = 0; i < lists.size(); ++i)
            if (lists[i] == cls)
                return Ord(TObjectType::otInventory) + int(i);
        return Ord(TObjectType::otAllObjects);
    }
    return 0;
}

const TClassInfo *TObjectRelationProxy::GetRelationClass(int DBType) const
{
    switch (DBType) {
    case Ord(TDBType::dbRelation): return GetObjectClass();
    case Ord(TDBType::dbLevel): return &TLevel::StaticClassInfo();
    case Ord(TDBType::dbBasisModel): return &TBasisModel::StaticClassInfo();
    case Ord(TDBType::dbWorkPlan): return &TWorkPlan::StaticClassInfo();
    default: return nullptr;
    }
}

void TObjectRelationProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerIDX, int DBType)
{
    const TClassInfo *cls = OwnerIDX >= 0 ? GetRelationClass(DBType) : nullptr;
    if (!cls)
        return;
    SetOwnerClass(cls);
    if (DBType == Ord(TDBType::dbLevel)) {
        // Rooms and customers are levels too: the owner is made with the class of its row.
        if (OwnerIDX <= 0 || Obj->OwnerRef())
            return;
        if (TLevelProxy *levels = LevelProxyOf(GetMapperList()))
            if (const TClassInfo *own = levels->GetObjectType(OwnerIDX))
                Obj->SetOwner(levels->CreateInstanceOf(*own, OwnerIDX));
        return;
    }
    TProxyObject::GetOwner(Obj, OwnerIDX);
}

void TObjectRelationProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TBaseRelation::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ObjectRelations"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The user ID, whose setter re-points the line's reference; the only column with a null value:
    // a line without UserID is no row.
    a.GetItem(a.AddAttribute(QStringLiteral("IDTxt"), F::ftString, 12))->SetNullValue(QString());
    // The owner's key, its kind and the line's object kind.
    const int owner = a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    const int dbType = a.AddAttribute(QStringLiteral("DBType"), F::ftInteger, 0, false, false, true);
    const int objectType = a.AddAttribute(QStringLiteral("ObjectType"), F::ftInteger, 0, false, false, true);
    // The declared columns come in between later; the indexes hold the attributes themselves.
    addIndex(a, "idxOwnerIDXDBTypeObjType", {owner, dbType, objectType});
    addIndex(a, "idxDBTypeOwnerIDXObjType", {dbType, owner, objectType});
    SetIndexName(QStringLiteral("idxOwnerIDXDBTypeObjType"));
}

void TObjectRelationProxy::SetRelationClasses(const TClassInfo &Object, const TClassInfo &List, bool FloorRelated)
{
    SetObjectClass(&Object);
    SetListClass(&List);
    SetSPVersion(QStringLiteral("Vx03"));
    m_floorRelated = FloorRelated;
}

#define KV_RELATION_PROXY_CLASSES(Proxy, Relation, Floor)                                          \
    void Proxy::SetProperties()                                                                    \
    {                                                                                              \
        TObjectRelationProxy::SetProperties();                                                     \
        SetRelationClasses(Relation::StaticClassInfo(), Relation##List::StaticClassInfo(), Floor); \
    }
KV_RELATION_PROXY_CLASSES(TInventoryRelationProxy, TInventoryRelation, false)
KV_RELATION_PROXY_CLASSES(TFloorRelationProxy, TFloorRelation, true)
KV_RELATION_PROXY_CLASSES(TWallRelationProxy, TWallRelation, false)
KV_RELATION_PROXY_CLASSES(TCeilingRelationProxy, TCeilingRelation, false)
KV_RELATION_PROXY_CLASSES(TSuppTimeRelationProxy, TSuppTimeRelation, false)
KV_RELATION_PROXY_CLASSES(TWindowRelationProxy, TWindowRelation, false)
KV_RELATION_PROXY_CLASSES(TOutdoorRelationProxy, TOutdoorRelation, false)
#undef KV_RELATION_PROXY_CLASSES

// The line's stored fields (and the floor line's slot, last, as its load derives the line's period
// and frequency kind from them) move through the published properties; the hooks move the owner
// keys, the key and the user ID, whose setter re-points the line's reference.
void TObjectRelationProxy::GetValues(TCustomPersistent *Obj)
{
    auto *relation = ClassCast<TBaseRelation>(Obj);
    if (!relation)
        return;
    const TAttributeList &a = Attributes();
    // A column list short of the line's columns raises, as the read of its first missing column:
    // a line is never read half.
    if (const int columns = rAppended + (m_floorRelated ? 1 : 0) + kAppendedColumns; a.GetCount() < columns)
        a.GetItem(a.GetCount());
    GetOwner(relation, a.GetItem(rOwnerIDX)->GetAsInteger(), a.GetItem(rDBType)->GetAsInteger());
    setOID(*relation, *a.GetItem(rIDX));
    TProxyObject::GetValues(Obj);
    relation->SetUserID(a.GetItem(rIDTxt)->GetAsString());
}

void TObjectRelationProxy::SetValues(TCustomPersistent *Obj)
{
    auto *relation = dynamic_cast<TBaseRelation *>(Obj);
    if (!relation)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    a.GetItem(rIDX)->SetAsInteger(relation->GetOID());
    a.GetItem(rIDTxt)->SetAsString(relation->GetUserID());
    a.GetItem(rOwnerIDX)->SetAsInteger(relation->OwnerRef() ? relation->OwnerRef()->GetOID() : -1);
    a.GetItem(rDBType)->SetAsInteger(GetRelationType(relation, true));
    a.GetItem(rObjectType)->SetAsInteger(GetCustomObjectType(relation));
}

QVariant TObjectRelationProxy::GetOID(TCustomPersistent *Obj)
{
    if (auto *list = ClassCast<TBaseList>(Obj)) {
        TBaseObject *owner = list->OwnerRef();
        return QVariantList{owner ? owner->GetOID() : -1, GetRelationType(list, true), GetCustomObjectType(list)};
    }
    return TProxyObject::GetOID(Obj);
}

bool TObjectRelationProxy::DoInit(TCustomPersistent *Obj)
{
    bool found = false;
    return TCustomerRows::InitList(*this, Obj, found) ? found : TProxyObject::DoInit(Obj);
}

void TObjectRelationProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    TAttributeList &a = Attributes();
    for (int i = 0; i < a.ForeignKeyList().GetCount(); ++i)
        a.ForeignKeyList().GetItem(i)->Clear();
    auto *list = ClassCast<TBaseList>(Obj);
    TBaseObject *owner = list ? list->OwnerRef() : nullptr;
    a.GetItem(rOwnerIDX)->SetAsInteger(owner ? owner->GetOID() : -1);
    a.GetItem(rDBType)->SetAsInteger(GetRelationType(owner, false));
    a.GetItem(rObjectType)->SetAsInteger(GetCustomObjectType(list));
}

bool TObjectRelationProxy::Validate(TCustomPersistent *Obj)
{
    auto *relation = dynamic_cast<TBaseRelation *>(Obj);
    if (!relation)
        return false;
    if (relation->GetInitializing())
        return true;
    TBaseObject *owner = relation->OwnerRef();
    return owner && owner->GetOID() > 0 && GetRelationType(relation, true) != 0;
}

} // namespace kv
