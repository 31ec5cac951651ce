#pragma once
// The steps the test mapper lists share: finding a mapper, writing behind by one object, handing
// a new object its key, resetting the mappers, freeing what a mapper owns and handing a select a
// table given for it.

#include "domain/core/BaseObjects.h"
#include "domain/core/ClassCast.h"
#include "domain/core/DataBaseTable.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kv::test {

// The mapper serving AClass as object or list class; nullptr when none.
template <typename P> P *FindProxyOf(const std::vector<std::unique_ptr<P>> &Proxies, const TClassInfo *AClass)
{
    for (const auto &p : Proxies)
        if (p->GetObjectClass() == AClass || (AClass && p->GetListClass() == AClass))
            return p.get();
    return nullptr;
}

// Write-behind: writes the pending object (Write(obj)) when it differs from Obj; Obj becomes
// pending; nullptr writes the pending object. Lists are never written.
template <typename Write> void WriteBehind(TCustomPersistent *&Pending, TCustomPersistent *Obj, Write W)
{
    if (Pending && Pending != Obj) {
        TCustomPersistent *writing = std::exchange(Pending, nullptr);
        if (auto *obj = ClassCast<TBaseObject>(writing))
            W(obj);
    }
    if (Obj)
        Pending = Obj;
}

// Gives a new object the key OID; its own write that SetOID asks for is the one under way.
inline void GiveKey(TBaseObject *Obj, std::int32_t OID)
{
    const bool wasUpdating = Obj->GetUpdating();
    Obj->IncludeState(TBaseStateMember::bsUpdating);
    Obj->SetOID(OID);
    if (!wasUpdating)
        Obj->ExcludeState(TBaseStateMember::bsUpdating);
}

// Every object before any empty instance: objects of one class may refer to another's.
template <typename P> void ResetProxies(const std::vector<std::unique_ptr<P>> &Proxies, bool AAll)
{
    for (auto it = Proxies.rbegin(); it != Proxies.rend(); ++it)
        (*it)->ResetObjects(AAll);
    for (auto it = Proxies.rbegin(); it != Proxies.rend(); ++it)
        (*it)->FreeEmpty();
}

// Frees the objects a mapper owned, all made not persistent first: no notifications or mapper
// calls between objects all being freed.
template <typename C> void FreeOwned(C &Owned)
{
    const std::vector<TBaseObject *> objects(Owned.begin(), Owned.end());
    for (TBaseObject *obj : objects)
        obj->SetPersistent(false);
    Owned.clear();
    for (TBaseObject *obj : objects)
        obj->Free();
}

// The tables handed over for the next select of a condition, each handed out once.
using THandedOverTables = std::map<QString, std::unique_ptr<TDataBaseTable>>;

// Moves the table handed over for exactly Where into Table and forgets it; false when there is
// none. What the caller chose to select stays the caller's; rows and columns are the table's.
inline bool TakeHandedOver(THandedOverTables &Tables, const QString &Where, TDataBaseTable &Table)
{
    const auto once = Tables.find(Where);
    if (once == Tables.end())
        return false;
    QStringList selectFields = std::move(Table.SelectFields);
    const bool distinct = Table.Distinct;
    Table = std::move(*once->second);
    Tables.erase(once);
    Table.SelectFields = std::move(selectFields);
    Table.Distinct = distinct;
    return true;
}

} // namespace kv::test
