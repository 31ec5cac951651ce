/*
 * Implements the mapper variants on top of TProxyObject, which differ in where a row's key comes
 * from and in when the row is written. Mappers with a given key and link tables share one write
 * path: a plain update first, then the same write in forced-insert mode if no row was hit. Link
 * changes travel from InsertItem or UpdateItem through the mapper list's queue and come back to
 * InternalUpdate, while DeleteItem acts at once. During a link write or delete, m_currentItem and
 * m_currentList hold the pair that GetOID turns into the key, so they must be set before any call
 * that needs the key and cleared afterwards.
 */
#include "persistence/mapping/ProxyVariants.h"

#include "domain/core/BaseLists.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

KV_IMPLEMENT_CLASS(TProxyNotifyer, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TProxyUser, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TNoOwnerProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TNotAutoOID, TNoOwnerProxy, nullptr)
KV_IMPLEMENT_CLASS(TContainerItem, TCustomPersistent, nullptr)
KV_IMPLEMENT_CLASS(TContainerProxy, TProxyObject, nullptr)

namespace {

// The row of an object with its own key may not exist yet: retry the write as an insert.
template <typename Base>
bool updateOrInsert(TProxyObject &mapper, TCustomPersistent *Obj, Base &&baseUpdate)
{
    // The first try is an ordinary update; false is taken to mean that no row was hit. For an
    // object with OID 7 and no row yet, it gives false and the second call below inserts the row
    // under 7.
    bool written = baseUpdate(Obj);
    auto *o = ClassCast<TBaseObject>(Obj);
    if (!written && o && o->GetOID() > 0) {
        mapper.SetForceInsert(o, true);
        // The guard takes the insert mode back even when the second write throws; otherwise later
        // saves of this object would still be forced inserts.
        const auto finish = OnScopeExit([&] { mapper.SetForceInsert(o, false); });
        written = baseUpdate(Obj);
    }
    return written;
}

} // namespace

void TProxyUser::SetProperties()
{
    TProxyObject::SetProperties();
    IncludeOption(TProxyOption::poUserData);
}

std::int32_t TNoOwnerProxy::LoadOID(const QString &UserID, TBaseObject *, TBaseObject *)
{
    TMapperLock lock(*this);
    const TCustomAttribute *uid = Attributes().AttByName(GetUserIDName());
    if (!uid)
        return 0;
    // The search uses an attribute list of its own, with the column's name, type and size copied,
    // so the values in the mapper's own attributes stay as they are.
    TAttributeList criteria;
    TCustomAttribute *c = criteria.GetItem(criteria.AddAttribute(uid->Name(), uid->GetFieldType(), uid->GetSize()));
    c->SetValue(GetUserIDValue(UserID));
    // Preset to -1, and a null result is turned into -1 as well, because toInt on a null value
    // would give 0.
    QVariant value = -1;
    GetDataManager().GetValue(&criteria, QStringLiteral("IDX"), value, this);
    return value.isNull() ? -1 : value.toInt();
}

bool TNotAutoOID::UpdateObject(TCustomPersistent *Obj)
{
    // The base class is named in the lambda on purpose: a plain virtual call would land in this
    // override again and recurse without end.
    return updateOrInsert(*this, Obj, [this](TCustomPersistent *o) { return TNoOwnerProxy::UpdateObject(o); });
}

bool TNotAutoOID::Validate(TCustomPersistent *Obj)
{
    auto *o = ClassCast<TBaseObject>(Obj);
    return o && o->GetOID() > 0;
}

TCustomAttribute *SuppliedAutoIncKey(TProxyObject *Mapper)
{
    if (!ClassCast<TNotAutoOID>(Mapper))
        return nullptr;
    TWhereClauseList &keys = Mapper->Attributes().KeyList();
    // A supplied key needs exactly one key column; a composite key such as (owner, item) yields
    // nullptr.
    if (keys.GetCount() != 1)
        return nullptr;
    TCustomAttribute *key = keys.GetItem(0);
    return key->GetFieldType() == TFieldType::ftAutoInc && key->GetAsInteger() > 0 ? key : nullptr;
}

TContainerItem::TContainerItem(TContainerList *List, TBaseObject *Item, bool Insert)
    : m_list(List), m_item(Item), m_insert(Insert)
{
}

void TContainerProxy::InsertItem(TContainerList *Container, TBaseObject *Item)
{
    sendLink(MakeOwned<TContainerItem>(Container, Item, true));
    NotifyObservers(Container->OwnerRef(), TUpdateType::utUpdate);
}

void TContainerProxy::UpdateItem(TContainerList *Container, TBaseObject *Item)
{
    sendLink(MakeOwned<TContainerItem>(Container, Item, false));
}

void TContainerProxy::DeleteItem(TContainerList *Container, TBaseObject *Item)
{
    {
        // The lock covers the shared attributes and the current pair. Its block ends before
        // NotifyObservers, so observers run after this lock is released. The guard is declared
        // after the lock and therefore clears the pair while the lock is still held.
        TMapperLock lock(*this);
        const auto forget = OnScopeExit([this] {
            m_currentItem = nullptr;
            m_currentList = nullptr;
        });
        m_currentItem = Item;
        m_currentList = Container;
        Attributes().ClearValues();
        SetValues(Container);
        if (Item && Item->GetOID() > 0)
            GetDataManager().DeleteObject(this, false);
    }
    NotifyObservers(Container->OwnerRef(), TUpdateType::utUpdate);
}

void TContainerProxy::sendLink(TOwned<TContainerItem> Record)
{
    if (TProxyList *list = GetMapperList())
        list->UpdateLink(std::move(Record));
}

void TContainerProxy::InternalUpdate(TCustomPersistent *Obj)
{
    const auto *record = ClassCast<TContainerItem>(Obj);
    if (!record)
        return;
    // Clears the pair on every way out, exceptions included; a pair left behind would make GetOID
    // answer later calls with a stale key.
    const auto forget = OnScopeExit([this] {
        m_currentItem = nullptr;
        m_currentList = nullptr;
    });
    m_currentItem = record->GetItem();
    m_currentList = record->GetList();
    Attributes().ClearValues();
    SetValues(m_currentList);
    // The item is passed on, not the record, so the insert fallback tests the item's OID: a link
    // to an item without an OID above 0 is not inserted by force.
    UpdateObject(m_currentItem);
}

bool TContainerProxy::UpdateObject(TCustomPersistent *Obj)
{
    return updateOrInsert(*this, Obj, [this](TCustomPersistent *o) { return TProxyObject::UpdateObject(o); });
}

QVariant TContainerProxy::GetOID(TCustomPersistent *Obj)
{
    if (m_currentItem) {
        // Owner 12 and item 40 give the key (12, 40); a list without owner gives (-1, 40).
        TBaseObject *owner = m_currentList ? m_currentList->OwnerRef() : nullptr;
        return QVariantList{owner ? owner->GetOID() : -1, m_currentItem->GetOID()};
    }
    return TProxyObject::GetOID(Obj);
}

QString TContainerProxy::ExportObject(TCustomPersistent *Obj)
{
    auto *list = ClassCast<TContainerList>(Obj);
    if (!list || !list->OwnerRef())
        return {};
    DoBeforExport(list);
    QStringList refs;
    for (TBaseObject *item : list->RawItems()) {
        QString text;
        list->ExportItem(item, text);
        refs << text;
    }
    // Items exported as 3 and 8 make the value part IDs:3,8 inside one pair of quotes, which
    // ImportList later splits at the commas.
    QString line = QLatin1Char('"') + list->ClassName() + QStringLiteral("\",\"IDs:") + refs.join(QLatin1Char(','))
        + QLatin1Char('"');
    DoAfterExport(line, list);
    InsertOwnerIndex(line, list);
    return line;
}

void TContainerProxy::Import(TImportModifyer &Modifyer)
{
    if (auto *list = ClassCast<TContainerList>(Modifyer.GetSubject()))
        ImportList(list, Modifyer.GetSelected(), [&Modifyer](int n) { return Modifyer.GetItems(n); });
}

void TContainerProxy::ImportList(TContainerList *List, const QString &Line, const TImportedItems &Items)
{
    try {
        QString ids;
        ExtractValue(Line, QStringLiteral("IDs"), ids);
        // For the entries 12, O5 and 7, the first and last are looked up and O5 is passed over.
        // Text that is no number, an unknown number or an object of the wrong class is skipped
        // without an error; a list without item class takes any object.
        for (const QString &entry : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString ref = entry.section(QLatin1Char(':'), 0, 0);
            if (ref.contains(QLatin1Char('O')))
                continue; // not exported in the same walk
            bool ok = false;
            const int number = ref.trimmed().toInt(&ok);
            TBaseObject *obj = ok && Items ? Items(number) : nullptr;
            if (obj && (!List->GetItemClass() || obj->ClassType()->InheritsFrom(List->GetItemClass())))
                List->ImportItem(obj, entry);
        }
    } catch (const std::exception &e) {
        // Exception carries its text in Message; other standard exceptions are read through what()
        // as local 8-bit text. Members linked before the failure are not unlinked here.
        const auto *k = dynamic_cast<const Exception *>(&e);
        throw Exception(QStringLiteral("Error importing ") + List->ClassName() + QStringLiteral(" with message: ")
                        + (k ? k->Message() : QString::fromLocal8Bit(e.what())));
    }
}

} // namespace kv
