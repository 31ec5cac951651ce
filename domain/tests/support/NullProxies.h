#pragma once
// A mapper and mapper list that store nothing, for benchmarks of domain code that writes: the
// writes go behind by one object as in the real mapper list, a new object gets the next key when
// it is written, and nothing else happens (no rows, no call log). Counts the writes. Per object it
// does what the table mappers do around their rows: one look-up and one entry in an identity map
// of the same index, so that a benchmark's figure is the domain's and a table mapper's, not this
// store's.
//
// Ownership, as the table mappers keep it: the identity map owns every stored object registered
// in it; an instance made with CreateInstance(0) belongs to the mapper's set of new objects until
// its write gives it a key. DestroyInstance drops an object; Reset(true) frees the rest.
// Placeholders from CreateInstance(-1) belong to the caller; the empty instance to the mapper.

#include "domain/core/BaseObjects.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/OIDIndex.h"
#include "domain/core/Proxies.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kv::test {

class TNullProxyList;

class TNullProxy : public TProxyBase {
public:
    TNullProxy(TNullProxyList *AProxyList, const TClassInfo &AObjectClass, const TClassInfo *AListClass);
    ~TNullProxy() override;

    TBaseObject *CreateInstance(std::int32_t AOID) override;
    TBaseObject *FindSubject(std::int32_t AOID) override;
    TBaseObject *GetEmpty() override;
    bool ObjectExists(std::int32_t AOID) override { return FindSubject(AOID) != nullptr; }
    void ChangeOID(TBaseObject *Obj, std::int32_t AOldOID) override;
    void DeleteInstance(TCustomPersistent *Obj) override;
    void DestroyInstance(TBaseObject *Obj) override;
    void Update(TCustomPersistent *Obj) override;
    void UpdateBatch(std::span<TBaseObject *const> Objs) override;
    void RegisterSubject(TBaseObject *Obj) override;
    void UnRegisterSubject(TBaseObject *Obj) override;

    // The next SelectAllWhere for exactly AWhere receives Table, moved (a bulk load fed with its
    // rows); every other select gets none.
    void HandOverTable(const QString &AWhere, TDataBaseTable Table);
    void SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table) override;

    // The mapper list's write of Obj: a new object gets the next key.
    void Write(TBaseObject *Obj);
    // Frees the identity map (every remaining object when AFreeObjects); the empty instance apart.
    void ResetObjects(bool AFreeObjects);
    void FreeEmpty();

private:
    TBaseObject *newObject(std::int32_t AOID);
    // Obj to the mapper list's write-behind (inline: it is all a write costs here).
    inline void handOver(TBaseObject *Obj);
    // Obj is an object, not a list: the type asked about last is remembered, since a mapper is
    // asked about the same type again and again.
    bool isObject(const TCustomPersistent &Obj);

    TNullProxyList *m_list;
    const std::type_info *m_seenType = nullptr;
    bool m_seenObject = false;
    TOIDIndex m_byOID; // stored keys (above 0); owns its objects
    // Its objects outside the identity map: made without a key and not written yet, or kept
    // by a reset that did not free them.
    std::unordered_set<TBaseObject *> m_new;
    std::int32_t m_lastOID = 0;
    TBaseObject *m_empty = nullptr;
    std::map<QString, std::unique_ptr<TDataBaseTable>> m_handOver; // see TakeHandedOver
};

class TNullProxyList : public TProxyListBase {
public:
    TNullProxyList() = default;
    // Resets every mapper with all objects, then frees the mappers.
    ~TNullProxyList() override;

    // A new mapper for AObjectClass (and its list class), owned by this list.
    TNullProxy &AddProxy(const TClassInfo &AObjectClass, const TClassInfo *AListClass = nullptr);

    TProxyBase *GetProxy(const TClassInfo *AClass) override;
    TProxyBase *GetProxyByName(const QString &AClassName) override;
    void Reset(bool AResetMappers, bool AAll) override;
    void Update(TCustomPersistent *Obj) override;
    void LogFailure(const QString &) override { ++m_failures; }

    // The writes of objects so far; the failures logged.
    std::int64_t WriteCount() const { return m_writes; }
    int FailureCount() const { return m_failures; }
    // Drops Obj's pending write and writes any other pending object.
    void Delete(TCustomPersistent *Obj);
    // Update of an object (a mapper has told it from a list already); Proxy, when known, is the
    // object's mapper.
    void UpdateObject(TBaseObject *Obj, TNullProxy *Proxy = nullptr);
    // Obj waits for its write, handed over by Proxy.
    bool Pends(const TBaseObject *Obj, const TNullProxy *Proxy) const
    {
        return m_pending == Obj && m_pendingProxy == Proxy;
    }
    // What Count more updates through Proxy leave when each wrote the one waiting before it: Count
    // writes more, Last waiting.
    void PassedOn(TBaseObject *Last, TNullProxy *Proxy, std::int64_t Count)
    {
        m_writes += Count;
        m_pending = Last;
        m_pendingProxy = Proxy;
    }

private:
    std::vector<std::unique_ptr<TNullProxy>> m_proxies;
    std::unordered_map<const TClassInfo *, TNullProxy *> m_byClass; // GetProxy's answers so far
    TBaseObject *m_pending = nullptr;
    TNullProxy *m_pendingProxy = nullptr; // m_pending's mapper, when known
    std::int64_t m_writes = 0;
    int m_failures = 0;
};

inline void TNullProxyList::UpdateObject(TBaseObject *Obj, TNullProxy *Proxy)
{
    // Write-behind: the pending object is written when another one comes (or nullptr).
    if (m_pending && m_pending != Obj) {
        TBaseObject *written = std::exchange(m_pending, nullptr);
        TNullProxy *proxy = std::exchange(m_pendingProxy, nullptr);
        ++m_writes;
        (proxy ? *proxy : static_cast<TNullProxy &>(written->GetProxyBase())).Write(written);
    }
    if (Obj && Obj != m_pending) {
        m_pending = Obj;
        m_pendingProxy = Proxy;
    }
}

[[gnu::always_inline]] inline void TNullProxy::handOver(TBaseObject *Obj)
{
    m_list->UpdateObject(Obj, this);
    if (Obj->TBaseObject::GetOID() == 0) // the key without the virtual call, which no class overrides
        m_list->UpdateObject(nullptr); // a new object is inserted at once and gets its key
}

} // namespace kv::test
