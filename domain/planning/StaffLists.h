#pragma once

// What the person and the team lists do alike. Both hold the staff of one customer, or of every
// customer for the global list, and differ only in their item class, the key an item is found by
// and the text columns of their rows.

#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "platform/rtl/ScopeGuard.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstddef>

namespace kv::staff {

// The first item in list order whose key is Key and, unless OID is -1, whose OID is OID.
template <typename TItem, typename TKeyOf>
TItem *Find(TBaseList &List, const QString &Key, std::int32_t OID, TKeyOf KeyOf)
{
    List.Init();
    for (TBaseObject *item : List.RawItems())
        if (auto *t = static_cast<TItem *>(item); KeyOf(*t) == Key && (OID == -1 || t->GetOID() == OID))
            return t;
    return nullptr;
}

// From Index on; on a hit Index becomes its position, otherwise it stays.
template <typename TItem, typename TKeyOf>
TItem *FindNext(TBaseList &List, const QString &Key, int &Index, TKeyOf KeyOf)
{
    List.Init();
    const auto &items = List.RawItems();
    for (int i = std::max(Index, 0), n = int(items.size()); i < n; ++i)
        if (auto *t = static_cast<TItem *>(items[std::size_t(i)]); KeyOf(*t) == Key) {
            Index = i;
            return t;
        }
    return nullptr;
}

// A person or team is named by the global list and, when a customer owns it, by that customer's
// list too, but only one of them is its owner list. The mapper's identity map frees it: then it
// leaves both, so that neither list keeps a freed item (which each used when cleared or freed).
template <typename TListOf>
void LeaveLists(TBaseObject &Item, TListOf CustomerList, TGlobalListKind Global)
{
    if (auto *customer = dynamic_cast<TCustomer *>(Item.OwnerRef()); customer && !customer->GetDestroying())
        CustomerList(*customer)->Forget(&Item);
    if (TPDList *facade = TPDList::GetInstance(); facade && !facade->GetDestroying())
        if (TBaseList *global = facade->GetList(Global))
            global->Forget(&Item);
}

// A customer's loaded list takes its items out of the global list and out of itself, deleting
// none; any other list clears as usual.
inline void Clear(TBaseList &List, TBaseList *Global)
{
    if (!dynamic_cast<TCustomer *>(List.OwnerRef()) || !List.GetLoaded()) {
        List.TBaseList::Clear();
        return;
    }
    while (!List.RawItems().empty()) {
        TBaseObject *item = List.RawItems().front();
        if (Global && Global != &List && Global->ItemExists(item))
            Global->Remove(item);
        List.Remove(item);
    }
}

// A customer's list only clears (nothing leaves storage); the global list deletes every item.
inline void DeleteAll(TBaseList &List)
{
    if (dynamic_cast<TCustomer *>(List.OwnerRef()))
        List.Clear();
    else
        List.TBaseList::DeleteAll();
}

template <typename TItem> struct TTextColumn {
    const char *Column;
    void (TItem::*Set)(const QString &);
};

// The items of the list's owner (CustomerIDX = its OID, 0 for the global list) from a result table
// in ascending CustomerIDX; a column the table lacks leaves its text empty.
template <typename TItem, std::size_t N>
void AddFromDbTable(TBaseList &List, TDataBaseTable &Table, const TTextColumn<TItem> (&Texts)[N])
{
    List.BeginInit();
    const auto finish = OnScopeExit([&List] {
        List.SetLoaded(true);
        List.EndInit();
    });
    if (Table.RowCount() == 0)
        return;
    TBaseObject *owner = List.OwnerRef();
    const std::int32_t ownerKey = owner ? owner->GetOID() : 0;
    int columns[N];
    for (std::size_t i = 0; i < N; ++i)
        columns[i] = Table.FieldIndexByName(QLatin1String(Texts[i].Column));
    const int idx = Table.FieldIndexByName(QStringLiteral("IDX"));
    for (int row = Table.FindFirstRow(ownerKey, {}, {}, QStringLiteral("CustomerIDX")); row >= 0;
         row = Table.FindNextRow(row, ownerKey, {}, {}, QStringLiteral("CustomerIDX"))) {
        auto *item = dynamic_cast<TItem *>(List.GetProxyBase().CreateInstance(Table.GetFieldAsInteger(row, idx)));
        if (!item)
            continue;
        {
            item->BeginInit();
            const auto done = OnScopeExit([item] {
                item->SetLoaded(true);
                item->EndInit();
            });
            item->SetOwner(owner);
            item->SetOwnerList(&List);
            for (std::size_t i = 0; i < N; ++i)
                if (columns[i] >= 0)
                    (item->*Texts[i].Set)(Table.GetFieldAsString(row, columns[i]));
        }
        List.Add(item, true);
    }
}

} // namespace kv::staff
