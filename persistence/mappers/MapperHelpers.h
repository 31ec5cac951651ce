#pragma once
// Small helpers the table mappers share.

#include "domain/core/BaseObjects.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/rtl/Exception.h"

#include <exception>
#include <initializer_list>
#include <vector>

namespace kv {

// Sets state members of an object for a scope and takes away again only those it added.
class TMapperStateScope {
public:
    TMapperStateScope(TCustomPersistent *Obj, std::initializer_list<TBaseStateMember> Members) : m_obj(Obj)
    {
        for (TBaseStateMember m : Members)
            if (!Obj->HasState(m)) {
                Obj->IncludeState(m);
                m_added.push_back(m);
            }
    }
    ~TMapperStateScope()
    {
        for (TBaseStateMember m : m_added)
            m_obj->ExcludeState(m);
    }
    TMapperStateScope(const TMapperStateScope &) = delete;
    TMapperStateScope &operator=(const TMapperStateScope &) = delete;

private:
    TCustomPersistent *m_obj;
    std::vector<TBaseStateMember> m_added;
};

// The message of a failure, for the mappers' "Error reading/writing" texts.
inline QString MapperFailureText(const std::exception &e)
{
    if (auto *k = dynamic_cast<const Exception *>(&e))
        return k->Message();
    return QString::fromLocal8Bit(e.what());
}

// Runs Body and raises a failure in it as Verb + the mapper's class + " with message: " + text.
template <typename Fn> void GuardedMapperCall(const TProxyObject &M, const char *Verb, Fn &&Body)
{
    try {
        Body();
    } catch (const std::exception &e) {
        throw Exception(QLatin1String(Verb) + M.ClassName() + QStringLiteral(" with message: ") + MapperFailureText(e));
    }
}

// The owner's OID for an owner column; -1 without owner.
inline std::int32_t OwnerOIDOrNone(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : -1; }

// Writes the object's OID into its row's key column (IDX), as the hand-written moves did: the
// generic moves write no key, and the exchange lines carry it.
inline void StoreOwnKey(TProxyObject &M, const TCustomPersistent *Obj)
{
    if (auto *o = dynamic_cast<const TBaseObject *>(Obj))
        M.Attributes().AttByName(QStringLiteral("IDX"))->SetAsInteger(o->GetOID());
}

// The hooks of a table whose columns other than its keys move by property: the row's key (the
// first column, IDX) read into the OID, the owner key in Column giving an owner-less object its
// owner, and the owner's OID (-1 without owner) written into Column. The reads raise as
// "Error writing …" of the mapper.
inline void LoadOwnKey(TProxyObject &M, TBaseObject &Obj)
{
    GuardedMapperCall(M, "Error writing ", [&] { M.SetOID(&Obj, M.Attributes().GetItem(0)->GetValue()); });
}
inline void LoadOwnerKey(TProxyObject &M, TBaseObject &Obj, int Column)
{
    GuardedMapperCall(M, "Error writing ", [&] { M.GetOwner(&Obj, M.Attributes().GetItem(Column)->GetAsInteger()); });
}
inline void StoreOwnerKey(TProxyObject &M, const TBaseObject &Obj, int Column)
{
    M.Attributes().GetItem(Column)->SetAsInteger(OwnerOIDOrNone(Obj));
}

// Moves a row whose key (IDX) is the first column and whose owner key is in OwnerColumn: the two
// keys by hand (the owner before the values), every other column by the property of its name.
inline void LoadOwnedRow(TProxyObject &M, TCustomPersistent *Obj, int OwnerColumn)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    if (!o)
        return;
    LoadOwnKey(M, *o);
    LoadOwnerKey(M, *o, OwnerColumn);
    M.TProxyObject::GetValues(Obj);
}
inline void StoreOwnedRow(TProxyObject &M, TCustomPersistent *Obj, int OwnerColumn)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    if (!o)
        return;
    M.TProxyObject::SetValues(Obj);
    StoreOwnKey(M, Obj);
    StoreOwnerKey(M, *o, OwnerColumn);
}

// The "ID" key column's value as the OID after a write (tables whose key is named ID).
inline void KeyToOID(TProxyObject &M, TCustomPersistent *Obj)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    const std::int32_t id = M.Attributes().AttByName(QStringLiteral("ID"))->GetAsInteger();
    if (o && id > 0 && o->GetOID() != id)
        o->SetOIDEx(id);
}

// Whether List has a mapper for Class: records whose mappers come later are skipped until then.
inline bool HasMapper(TProxyList *List, const TClassInfo &Class) { return List && List->GetProxy(&Class); }

// Gives Holder its stored record of that OID through Set: the record mapper's registered (lazy)
// instance, so that the record is never the shared empty instance. Nothing for an OID of 0 or less
// or while the record class has no mapper.
template <typename T, typename H, typename C>
void LoadRecord(TProxyList *List, C &Holder, void (H::*Set)(T *), std::int32_t OID)
{
    if (OID <= 0 || !List)
        return;
    if (TProxyBase *mapper = List->GetProxy(&T::StaticClassInfo()))
        (Holder.*Set)(static_cast<T *>(mapper->CreateInstance(OID)));
}

// The OID of Holder's record read through Get when it is stored (OID above 0), else -1; -1 also
// while the record class has no mapper (the record is then never made).
template <typename T, typename H, typename C>
std::int32_t StoredRecordOID(TProxyList *List, const C &Holder, T *(H::*Get)() const)
{
    if (!HasMapper(List, T::StaticClassInfo()))
        return -1;
    const T *record = (Holder.*Get)();
    return record && record->GetOID() > 0 ? record->GetOID() : -1;
}

// Writes a record that its holder's row refers to, here and now and before that row, so that the
// row can carry the record's key (a save sent through the mapper list while it writes the holder
// would only be queued). A new record is inserted once it has data, a read one written again (an
// emptied one loses its row). Answers the key for the holder's row: the record's OID when
// stored, else -1.
inline std::int32_t StoreHeldRecord(TProxyList *List, TBaseObject *Record)
{
    if (!List || !Record || Record->GetEmptyInstance())
        return -1;
    auto *mapper = dynamic_cast<TProxyObject *>(List->GetProxy(Record->ClassType()));
    if (!mapper)
        return -1;
    const bool isNew = Record->GetOID() == 0;
    if (isNew && Record->AnyData())
        Record->SetLoaded(true);
    if (Record->GetOID() >= 0 && Record->GetLoaded()) {
        mapper->InternalUpdate(Record);
        if (isNew && Record->GetOID() > 0)
            mapper->RegisterSubject(Record);
    }
    return Record->GetOID() > 0 ? Record->GetOID() : -1;
}

} // namespace kv
