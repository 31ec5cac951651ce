#include "domain/tests/support/NullProxies.h"

#include "domain/tests/support/ProxyListSteps.h"
#include "platform/rtl/DateUtils.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace kv::test {

using S = TBaseStateMember;

TNullProxy::TNullProxy(TNullProxyList *AProxyList, const TClassInfo &AObjectClass, const TClassInfo *AListClass)
    : TProxyBase(AProxyList), m_list(AProxyList)
{
    SetObjectClass(&AObjectClass);
    SetListClass(AListClass);
}

TNullProxy::~TNullProxy()
{
    ResetObjects(true);
    FreeEmpty();
}

TBaseObject *TNullProxy::newObject(std::int32_t AOID)
{
    TBaseObject *obj = MakeObjectOf(GetObjectClass()).release();
    if (!obj)
        throw Exception(QStringLiteral("Cannot create ") + GetObjectClass()->ClassName);
    obj->SetOIDEx(AOID);
    return obj;
}

TBaseObject *TNullProxy::CreateInstance(std::int32_t AOID)
{
    if (AOID > 0)
        if (TBaseObject *known = FindSubject(AOID))
            return known;
    TBaseObject *obj = newObject(AOID);
    if (AOID < 0)
        return obj; // a placeholder: the caller's
    if (AOID > 0) {
        RegisterSubject(obj);
    } else {
        m_new.insert(obj);
        obj->SetCreateDateTime(Now());
        obj->SetChangeDateTime(Now());
        obj->IncludeState(S::bsLoaded);
    }
    return obj;
}

TBaseObject *TNullProxy::FindSubject(std::int32_t AOID)
{
    return m_byOID.Find(AOID);
}

TBaseObject *TNullProxy::GetEmpty()
{
    if (!m_empty) {
        m_empty = newObject(-1);
        m_empty->SetEmptyInstance(true);
    }
    return m_empty;
}

void TNullProxy::ChangeOID(TBaseObject *Obj, std::int32_t AOldOID)
{
    if (FindSubject(AOldOID) == Obj)
        m_byOID.Erase(AOldOID);
    RegisterSubject(Obj);
}

void TNullProxy::DeleteInstance(TCustomPersistent *Obj)
{
    m_list->Delete(Obj);
}

void TNullProxy::DestroyInstance(TBaseObject *Obj)
{
    m_list->Update(nullptr);
    UnRegisterSubject(Obj);
    m_new.erase(Obj);
}

bool TNullProxy::isObject(const TCustomPersistent &Obj)
{
    // The dynamic type is read without a call; the class only for a type not seen last.
    const std::type_info *type = &typeid(Obj);
    if (type != m_seenType) {
        m_seenType = type;
        m_seenObject = Obj.ClassType()->InheritsFrom(&TBaseObject::StaticClassInfo());
    }
    return m_seenObject;
}

void TNullProxy::Update(TCustomPersistent *Obj)
{
    if (!Obj || !isObject(*Obj))
        return; // lists write nothing
    handOver(static_cast<TBaseObject *>(Obj));
}

void TNullProxy::UpdateBatch(std::span<TBaseObject *const> Objs)
{
    // As handing each over in turn. Once one waits in the write-behind, each stored object after
    // it (another one) writes the one before and waits in its place: a stretch of those is written
    // here straight, the write-behind set once at its end.
    const std::size_t n = Objs.size();
    for (std::size_t i = 0; i < n;) {
        TBaseObject *waiting = Objs[i++];
        handOver(waiting);
        if (!m_list->Pends(waiting, this))
            continue;
        std::size_t end = i;
        while (end < n && Objs[end] != Objs[end - 1] && Objs[end]->TBaseObject::GetOID() > 0)
            ++end;
        for (std::size_t k = i; k < end; ++k)
            Write(Objs[k - 1]); // a stored object: the key is only noted
        m_list->PassedOn(Objs[end - 1], this, std::int64_t(end - i));
        i = end;
    }
}

void TNullProxy::HandOverTable(const QString &AWhere, TDataBaseTable Table)
{
    m_handOver[AWhere] = std::make_unique<TDataBaseTable>(std::move(Table));
}

void TNullProxy::SelectAllWhere(const QString &, const QString &AWhere, TDataBaseTable &Table)
{
    if (!TakeHandedOver(m_handOver, AWhere, Table))
        Table.Clear();
}

void TNullProxy::Write(TBaseObject *Obj)
{
    if (const std::int32_t oid = Obj->TBaseObject::GetOID(); oid == 0) {
        GiveKey(Obj, ++m_lastOID);
        RegisterSubject(Obj);
    } else if (oid > m_lastOID) {
        m_lastOID = oid;
    }
}

void TNullProxy::RegisterSubject(TBaseObject *Obj)
{
    const std::int32_t oid = Obj->GetOID();
    if (Obj->GetEmptyInstance() || oid <= 0)
        return;
    // Another object under the key: the first stays, and Obj stays with whoever owns it.
    if (!m_byOID.Insert(oid, Obj) && m_byOID.Find(oid) != Obj)
        return;
    if (!m_new.empty())
        m_new.erase(Obj); // the identity map owns it now
    m_lastOID = std::max(m_lastOID, oid);
    Obj->SetRegisteret(true);
}

void TNullProxy::UnRegisterSubject(TBaseObject *Obj)
{
    if (Obj->GetOID() != 0 && FindSubject(Obj->GetOID()) == Obj)
        m_byOID.Erase(Obj->GetOID());
    Obj->SetRegisteret(false);
}

void TNullProxy::ResetObjects(bool AFreeObjects)
{
    // Kept objects are no longer found by key, but still the mapper's to free.
    for (TBaseObject *obj : m_byOID.Objects())
        m_new.insert(obj);
    m_byOID.Clear();
    if (AFreeObjects)
        FreeOwned(m_new);
}

void TNullProxy::FreeEmpty()
{
    if (TBaseObject *empty = std::exchange(m_empty, nullptr))
        empty->Free();
}

// --- TNullProxyList --------------------------------------------------------------------------

TNullProxyList::~TNullProxyList()
{
    Reset(true, true);
    while (!m_proxies.empty())
        m_proxies.pop_back();
}

TNullProxy &TNullProxyList::AddProxy(const TClassInfo &AObjectClass, const TClassInfo *AListClass)
{
    m_proxies.push_back(std::make_unique<TNullProxy>(this, AObjectClass, AListClass));
    m_byClass.clear(); // a class asked for before may be served from now on
    return *m_proxies.back();
}

TProxyBase *TNullProxyList::GetProxy(const TClassInfo *AClass)
{
    if (const auto known = m_byClass.find(AClass); known != m_byClass.end())
        return known->second;
    TNullProxy *found = FindProxyOf(m_proxies, AClass);
    m_byClass.emplace(AClass, found);
    return found;
}

TProxyBase *TNullProxyList::GetProxyByName(const QString &AClassName)
{
    return GetProxy(TClassRegistry::Find(AClassName));
}

void TNullProxyList::Reset(bool AResetMappers, bool AAll)
{
    Update(nullptr);
    if (AResetMappers)
        ResetProxies(m_proxies, AAll);
}

void TNullProxyList::Update(TCustomPersistent *Obj)
{
    auto *obj = ClassCast<TBaseObject>(Obj);
    // A list is never written: it only writes what was pending.
    UpdateObject(obj);
}

void TNullProxyList::Delete(TCustomPersistent *Obj)
{
    if (m_pending == Obj) {
        m_pending = nullptr;
        m_pendingProxy = nullptr;
    }
    Update(nullptr);
}

} // namespace kv::test
