/*
 * Keeps the objects' rows in memory instead of a database, while acting towards the domain objects
 * as a mapper does. CreateInstance finds or makes the object of a key, Init fills it from its row
 * or a list from the rows of its owner, and Update passes it to the proxy list, which ends in
 * WriteRow. The list holds one pending object for all its mappers, and Update(nullptr) writes it
 * out; code that deletes, destroys or resets does this first. Most mapper calls go through record,
 * which logs them and can raise a prepared failure. SQL selects do not look at the rows: they
 * answer from fixtures set by the test.
 */
#include "domain/tests/support/MemoryProxies.h"

#include "domain/core/BaseLists.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/ExportLines.h"
#include "domain/tests/support/ProxyListSteps.h"
#include "platform/rtl/DateUtils.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace kv::test {

using S = TBaseStateMember;

namespace {

// These two never travel as row values: the key is the row's own index, and the owner is stored as
// OwnerIDX plus its table name.
bool isReference(const QString &name)
{
    return name.compare(QLatin1String("OID"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Owner"), Qt::CaseInsensitive) == 0;
}

// The value Clear gives a property of this kind; kinds not named here get an integer zero.
QVariant emptyValue(TTypeKind kind)
{
    switch (kind) {
    case TTypeKind::tkString: return QString();
    case TTypeKind::tkBoolean: return false;
    case TTypeKind::tkFloat: case TTypeKind::tkDateTime: return 0.0;
    case TTypeKind::tkSet: return qulonglong(0);
    case TTypeKind::tkClass: return QVariant::fromValue(static_cast<TObject *>(nullptr));
    default: return qlonglong(0);
    }
}

} // namespace

// Mappers of one list with the same table name share one set of keys, so a new row in one gets a
// key that is free in the others too. The pointer into the list's map is kept for life, so that
// entry must stay in place. Without a list the mapper counts by its own keys.
TMemoryProxy::TMemoryProxy(TMemoryProxyList *AProxyList, const TClassInfo &AObjectClass, const TClassInfo *AListClass,
                           const QString &ATable)
    : TProxyBase(AProxyList), m_list(AProxyList), m_table(ATable.isEmpty() ? AObjectClass.ClassName : ATable),
      m_tableKeys(AProxyList ? &AProxyList->m_tableKeys[m_table] : &m_ownKeys)
{
    SetObjectClass(&AObjectClass);
    SetListClass(AListClass);
}

TMemoryProxy::~TMemoryProxy()
{
    Reset(true);
}

// The call is logged and the hook run before the failure is raised, so a failed call counts in
// CallCount as well. The failure is disarmed before the throw and so strikes once.
void TMemoryProxy::record(const QString &op, const void *obj, const QString &join, const QString &where)
{
    m_calls.push_back(TProxyCall{op, obj, join, where});
    if (m_onCall)
        m_onCall(m_calls.back());
    if (!m_failOp.isEmpty() && m_failOp == op) {
        m_failOp.clear();
        throw Exception(m_failMessage);
    }
}

// Holds one failure at a time: a second call replaces the first. It waits through calls of other
// operations until Op is recorded.
void TMemoryProxy::FailNext(const QString &Op, const QString &Message)
{
    m_failOp = Op;
    m_failMessage = Message;
}

int TMemoryProxy::CallCount(const QString &Op) const
{
    return int(std::count_if(m_calls.begin(), m_calls.end(), [&](const TProxyCall &c) { return c.Op == Op; }));
}

// Compares addresses without following them, so it can be asked about an object that is already
// destroyed.
int TMemoryProxy::CallCount(const QString &Op, const void *Obj) const
{
    return int(std::count_if(m_calls.begin(), m_calls.end(),
                             [&](const TProxyCall &c) { return c.Op == Op && c.Obj == Obj; }));
}

TBaseObject *TMemoryProxy::newObject(std::int32_t AOID)
{
    TBaseObject *obj = MakeObjectOf(GetObjectClass()).release(); // the identity map takes it
    if (!obj)
        throw Exception(QStringLiteral("Cannot create ") + GetObjectClass()->ClassName);
    obj->SetOIDEx(AOID);
    return obj;
}

// A positive key gives the same object each time until it is unregistered or the mapper is reset.
// The row is not read here; Init does that. Key 0 makes a new object, which is owned but not found
// by key until WriteRow has given it one. A negative key makes an object that is neither owned nor
// registered, so the caller has to take it.
TBaseObject *TMemoryProxy::CreateInstance(std::int32_t AOID)
{
    record(QStringLiteral("CreateInstance"), nullptr);
    if (AOID > 0)
        if (TBaseObject *known = FindSubject(AOID))
            return known;
    TBaseObject *obj = newObject(AOID);
    if (AOID > 0) {
        // The running number keeps the order of creation, which ResetObjects needs for freeing.
        m_owned.emplace(obj, m_made++);
        RegisterSubject(obj);
    } else if (AOID == 0) {
        obj->SetCreateDateTime(Now());
        obj->SetChangeDateTime(Now());
        obj->IncludeState(S::bsLoaded);
        m_owned.emplace(obj, m_made++);
    }
    return obj;
}

TBaseObject *TMemoryProxy::FindSubject(std::int32_t AOID)
{
    const auto it = m_byOID.find(AOID);
    return it == m_byOID.end() ? nullptr : it->second;
}

// Resolves a reference by its user ID. Obj comes back unchanged when it has no user ID, or is
// registered and has a positive key or no AOwner to look under. Otherwise a row with that user ID
// under the owner gives the mapper's own object as a view. If none matches, the result owns a
// placeholder with key -1 that carries the user ID; being not persistent, it is refused by
// RegisterSubject.
TRefValue TMemoryProxy::GetAssociation(TRefValue &Obj, TBaseObject *AOwner)
{
    record(QStringLiteral("GetAssociation"), Obj.get());
    const QString userID = Obj->GetUserIDEx();
    if (userID.isEmpty() || (Obj->GetRegisteret() && (Obj->GetOID() > 0 || !AOwner)))
        return std::move(Obj);
    const std::int32_t ownerOID = AOwner ? AOwner->GetOID() : 0;
    const QString ownerTable = m_list ? m_list->TableOf(AOwner) : QString();
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
        if (it.value().value(QStringLiteral("UserID")).toString() == userID && ownerOID >= 0 &&
            ownedBy(it.key(), it.value(), ownerOID, ownerTable))
            return TRefValue::View(CreateInstance(it.key()));
    TBaseObject *placeholder = newObject(-1);
    placeholder->SetPersistent(false);
    placeholder->SetUserIDEx(userID);
    return TRefValue::Take(placeholder);
}

// One shared instance, made on first use and kept until FreeEmpty. The empty mark keeps
// RegisterSubject from taking it in.
TBaseObject *TMemoryProxy::GetEmpty()
{
    if (!m_empty) {
        m_empty = newObject(-1);
        m_empty->SetEmptyInstance(true);
    }
    return m_empty;
}

// A column with no property of that name, or with a read-only one, is passed over.
void TMemoryProxy::readRow(TBaseObject *Obj, const QVariantMap &Row)
{
    for (auto it = Row.constBegin(); it != Row.constEnd(); ++it)
        if (!isReference(it.key()))
            if (const TPropInfo *p = Obj->ClassType()->FindProperty(it.key()); p && !p->ReadOnly())
                p->Set(*Obj, it.value());
}

// An object whose key has no row stays as it is, and the result is still true. What is not a list
// must be a TBaseObject, as the cast below is unchecked.
bool TMemoryProxy::Init(TCustomPersistent *Obj)
{
    record(QStringLiteral("Init"), Obj);
    if (auto *list = dynamic_cast<TBaseList *>(Obj)) {
        const std::int32_t ownerOID = list->OwnerRef() ? list->OwnerRef()->GetOID() : 0;
        const QString ownerTable = m_list ? m_list->TableOf(list->OwnerRef()) : QString();
        std::vector<std::int32_t> keys;
        for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
            if (ownedBy(it.key(), it.value(), ownerOID, ownerTable))
                keys.push_back(it.key());
        // Gives the list its items in key order.
        std::sort(keys.begin(), keys.end());
        // A list read again keeps the items it holds, as the stored mappers do.
        for (std::int32_t key : keys)
            if (TBaseObject *item = CreateInstance(key); !list->ItemExists(item))
                list->Add(item, true);
        return true;
    }
    auto *obj = static_cast<TBaseObject *>(Obj);
    auto row = m_rows.constFind(obj->GetOID());
    if (row != m_rows.constEnd())
        readRow(obj, row.value());
    return true;
}

// An object registered under the key counts even when no row has been written for it yet.
bool TMemoryProxy::ObjectExists(std::int32_t AOID)
{
    return FindSubject(AOID) || m_rows.contains(AOID);
}

// Obj already carries its new key here. The old entry goes only if it still points to Obj, so
// another object found under that key stays.
void TMemoryProxy::ChangeOID(TBaseObject *Obj, std::int32_t AOldOID)
{
    record(QStringLiteral("ChangeOID"), Obj);
    if (FindSubject(AOldOID) == Obj)
        m_byOID.erase(AOldOID);
    if (Obj->GetOID() > 0) {
        m_byOID.emplace(Obj->GetOID(), Obj);
        Obj->SetRegisteret(true);
    }
}

void TMemoryProxy::ChangeUserID(TBaseObject *Obj, const QString &)
{
    record(QStringLiteral("ChangeUserID"), Obj);
}

void TMemoryProxy::Clear(TBaseObject *Obj)
{
    record(QStringLiteral("Clear"), Obj);
    for (const TPropInfo *p : Obj->ClassType()->Properties())
        if (!isReference(p->Name) && !p->ReadOnly())
            p->Set(*Obj, emptyValue(p->Kind));
    Obj->SetOIDEx(-1);
}

// Removes rows and links, not objects. A container list loses its links while the rows of its
// items stay; another list loses the rows stored under its owner.
void TMemoryProxy::DeleteInstance(TCustomPersistent *Obj)
{
    record(QStringLiteral("DeleteInstance"), Obj);
    m_list->Delete(Obj); // before the rows go, or a pending item would write its row back
    if (auto *list = dynamic_cast<TBaseList *>(Obj)) {
        const std::int32_t ownerOID = list->OwnerRef() ? list->OwnerRef()->GetOID() : 0;
        if (dynamic_cast<TContainerList *>(list)) {
            for (auto it = m_links.begin(); it != m_links.end();)
                it = it->first == ownerOID ? m_links.erase(it) : std::next(it);
            return;
        }
        const QString ownerTable = m_list ? m_list->TableOf(list->OwnerRef()) : QString();
        // The keys are collected first because removeRow changes the map being walked.
        std::vector<std::int32_t> keys;
        for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
            if (ownedBy(it.key(), it.value(), ownerOID, ownerTable))
                keys.push_back(it.key());
        for (const std::int32_t key : keys)
            removeRow(key);
        return;
    }
    auto *obj = static_cast<TBaseObject *>(Obj);
    TBaseObject *owner = obj->OwnerRef();
    // An item whose owner is being deleted leaves its row alone here, unless it is a
    // TSingleObject.
    if (obj->GetOID() > 0 && (dynamic_cast<TSingleObject *>(obj) || !owner || !owner->GetDeleting()))
        removeRow(obj->GetOID());
}

void TMemoryProxy::DeleteItem(TContainerList *Container, TBaseObject *Item)
{
    record(QStringLiteral("DeleteItem"), Item);
    const std::int32_t ownerOID = Container->OwnerRef() ? Container->OwnerRef()->GetOID() : 0;
    m_links.erase({ownerOID, Item->GetOID()});
}

// The link is a pair of owner key and item key as they stand now, so both should have been written
// and have their keys before this call.
void TMemoryProxy::InsertItem(TContainerList *Container, TBaseObject *Item)
{
    record(QStringLiteral("InsertItem"), Item);
    const std::int32_t ownerOID = Container->OwnerRef() ? Container->OwnerRef()->GetOID() : 0;
    m_links.insert({ownerOID, Item->GetOID()});
}

void TMemoryProxy::UpdateItem(TContainerList *, TBaseObject *Item)
{
    record(QStringLiteral("UpdateItem"), Item);
}

// Flushing first means that no pending write can reach Obj once it is gone. Taking it out of
// m_owned keeps a later reset from freeing it a second time.
void TMemoryProxy::DestroyInstance(TBaseObject *Obj)
{
    m_list->Update(nullptr);
    UnRegisterSubject(Obj);
    m_owned.erase(Obj);
    record(QStringLiteral("DestroyInstance"), Obj); // after the work: a failure still drops Obj
}

void TMemoryProxy::Update(TCustomPersistent *Obj)
{
    record(QStringLiteral("Update"), Obj);
    auto *obj = dynamic_cast<TBaseObject *>(Obj);
    if (!obj)
        return; // lists write nothing
    m_list->Update(obj);
    if (obj->GetOID() == 0)
        m_list->Update(nullptr); // a new object is inserted at once and gets its key
}

void TMemoryProxy::WriteRow(TBaseObject *Obj)
{
    QVariantMap row;
    // References to other objects are not values of the row: a pointer read back later may be gone.
    // Read-only values are computed, never read back, and some judge the object as they are read.
    for (const TPropInfo *p : Obj->ClassType()->Properties())
        if (!isReference(p->Name) && p->Kind != TTypeKind::tkClass && !p->ReadOnly())
            row.insert(p->Name, p->Get(*Obj));
    row.insert(QStringLiteral("OwnerIDX"), Obj->OwnerRef() ? Obj->OwnerRef()->GetOID() : 0);
    const QString ownerTable = m_list ? m_list->TableOf(Obj->OwnerRef()) : QString();
    if (Obj->GetOID() == 0) {
        // The order matters: AddRow finds the key, GiveKey puts it on the object, and
        // RegisterSubject would refuse an object still at key 0.
        const std::int32_t key = AddRow(row);
        m_ownerTables.insert(key, ownerTable);
        GiveKey(Obj, key);
        RegisterSubject(Obj);
    } else if (Obj->GetOID() > 0 || Obj->GetOID() == -1) { // -1: the one stored row of that key
        putRow(Obj->GetOID(), row, ownerTable);
        if (Obj->GetOID() == -1)
            RegisterSubject(Obj);
    }
}

// One above the highest key of the table, and at least 1: keys 3 and 7 give 8, a lone -1 gives 1.
// If the highest row is removed, its key is handed out again.
std::int32_t TMemoryProxy::AddRow(const QVariantMap &Values)
{
    const std::int32_t oid = m_tableKeys->empty() ? 1 : std::max(*m_tableKeys->rbegin() + 1, 1);
    putRow(oid, Values);
    return oid;
}

void TMemoryProxy::putRow(std::int32_t Key, const QVariantMap &Row, const QString &OwnerTable)
{
    // Writing over a row must not enter its key a second time.
    if (!m_rows.contains(Key))
        m_tableKeys->insert(Key);
    m_rows.insert(Key, Row);
    // A null name means that the owner's table is not known; ownedBy then goes by the owner's key
    // alone.
    if (OwnerTable.isNull())
        m_ownerTables.remove(Key);
    else
        m_ownerTables.insert(Key, OwnerTable);
}

void TMemoryProxy::removeRow(std::int32_t Key)
{
    // Erasing through the iterator takes out a single entry, and only if a row was there, in step
    // with putRow.
    if (m_rows.remove(Key))
        m_tableKeys->erase(m_tableKeys->find(Key));
    m_ownerTables.remove(Key);
}

// Keys are unique within a table only, so owner 5 of one table must not get the rows of owner 5 of
// another; the table name tells them apart.
bool TMemoryProxy::ownedBy(std::int32_t Key, const QVariantMap &Row, std::int32_t OwnerOID, const QString &OwnerTable) const
{
    if (Row.value(QStringLiteral("OwnerIDX")).toInt() != OwnerOID)
        return false;
    const auto table = m_ownerTables.constFind(Key);
    return table == m_ownerTables.constEnd() || table.value() == OwnerTable;
}

// Passes over the empty instance, objects without a key, keys below -1 and placeholders. If the
// key is already indexed, the object found under it stays.
void TMemoryProxy::RegisterSubject(TBaseObject *Obj)
{
    if (Obj->GetEmptyInstance() || Obj->GetOID() == 0 || Obj->GetOID() < -1 ||
        (Obj->GetOID() == -1 && !Obj->GetPersistent()))
        return;
    if (Obj->GetOID() > 0) // OID -1 is registered but not indexed
        m_byOID.emplace(Obj->GetOID(), Obj);
    Obj->SetRegisteret(true);
}

void TMemoryProxy::UnRegisterSubject(TBaseObject *Obj)
{
    if (Obj->GetOID() != 0 && FindSubject(Obj->GetOID()) == Obj)
        m_byOID.erase(Obj->GetOID());
    Obj->SetRegisteret(false);
}

void TMemoryProxy::Reset(bool AFreeObjects)
{
    ResetObjects(AFreeObjects);
    FreeEmpty();
}

// Without AFreeObjects the objects live on in m_owned and are merely no longer found by key.
void TMemoryProxy::ResetObjects(bool AFreeObjects)
{
    if (AFreeObjects) {
        std::vector<std::pair<std::uint64_t, TBaseObject *>> made;
        for (const auto &[obj, number] : m_owned)
            made.emplace_back(number, obj);
        // Frees in order of creation; the order of m_owned itself says nothing about it.
        std::sort(made.begin(), made.end());
        std::vector<TBaseObject *> owned;
        for (const auto &[number, obj] : made)
            owned.push_back(obj);
        // Emptied before the freeing, so that an object calling back into the mapper does not
        // alter a map in use.
        m_owned.clear();
        FreeOwned(owned);
    }
    m_byOID.clear();
}

void TMemoryProxy::FreeEmpty()
{
    if (m_empty) {
        TBaseObject *empty = m_empty;
        // Cleared before Free, so that the mapper never holds a pointer to a freed instance.
        m_empty = nullptr;
        empty->Free();
    }
}

void TMemoryProxy::Select(const QString &AWhere, QStringList &Strings)
{
    record(QStringLiteral("Select"), nullptr, QString(), AWhere);
    Strings = m_fixtureStrings;
}

// Looks for a handed-over table first, then a fixture for exactly this AWhere, then the general
// one. With none of them the table is left cleared, without fields. AJoin is recorded but plays no
// part in the choice.
void TMemoryProxy::SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table)
{
    record(QStringLiteral("SelectAllWhere"), &Table, AJoin, AWhere);
    if (TakeHandedOver(m_handOverByWhere, AWhere, Table))
        return;
    Table.Clear();
    auto exact = m_fixtureByWhere.find(AWhere);
    const TDataBaseTable *source = exact != m_fixtureByWhere.end() ? exact->second.get() : m_fixtureAll.get();
    if (!source)
        return;
    // The fields come before the rows, because the copy below writes into values that AddRow must
    // already have sized.
    for (int c = 0; c < source->FieldCount(); ++c)
        Table.AddField(source->Field(c).Name, source->Field(c).FieldType);
    Table.ReserveRows(source->RowCount());
    for (int r = 0; r < source->RowCount(); ++r)
        std::copy(source->Row(r).Values.begin(), source->Row(r).Values.end(), Table.AddRow().Values.begin());
}

void TMemoryProxy::DirectSQLStatement(const QString &AStatement)
{
    record(QStringLiteral("DirectSQLStatement"), nullptr, QString(), AStatement);
}

void TMemoryProxy::SetFixtureTable(TDataBaseTable Table)
{
    m_fixtureAll = std::make_unique<TDataBaseTable>(std::move(Table));
}

void TMemoryProxy::SetFixtureTable(const QString &AWhere, TDataBaseTable Table)
{
    m_fixtureByWhere[AWhere] = std::make_unique<TDataBaseTable>(std::move(Table));
}

// Unlike the two fixtures above, which are copied for each select and stay for the next, this one
// is kept apart and tried before them.
void TMemoryProxy::HandOverFixtureTable(const QString &AWhere, TDataBaseTable Table)
{
    m_handOverByWhere[AWhere] = std::make_unique<TDataBaseTable>(std::move(Table));
}

// --- TMemoryProxyList ------------------------------------------------------------------------

TMemoryProxyList::~TMemoryProxyList()
{
    // Pending writes and the freeing of objects need the mappers, so both happen while all of them
    // exist. The mappers then go last to first, before the key sets they point into.
    Reset(true, true);
    while (!m_proxies.empty())
        m_proxies.pop_back();
}

// The reference stays good when more mappers are added, since the vector holds pointers.
TMemoryProxy &TMemoryProxyList::AddProxy(const TClassInfo &AObjectClass, const TClassInfo *AListClass,
                                         const QString &ATable)
{
    m_proxies.push_back(std::make_unique<TMemoryProxy>(this, AObjectClass, AListClass, ATable));
    return *m_proxies.back();
}

TProxyBase *TMemoryProxyList::GetProxy(const TClassInfo *AClass)
{
    return FindProxyOf(m_proxies, AClass);
}

// A class without a mapper in this list goes by its class name, the same default the mapper's
// constructor uses.
QString TMemoryProxyList::TableOf(const TBaseObject *Obj)
{
    if (!Obj)
        return QString(QLatin1String(""));
    if (const TMemoryProxy *mapper = FindProxyOf(m_proxies, Obj->ClassType()))
        return mapper->Table();
    return Obj->ClassType()->ClassName;
}

TProxyBase *TMemoryProxyList::GetProxyByName(const QString &AClassName)
{
    return GetProxy(TClassRegistry::Find(AClassName));
}

void TMemoryProxyList::Reset(bool AResetMappers, bool AAll)
{
    // Written out even when the mappers are not reset, and before any object is freed.
    Update(nullptr);
    if (AResetMappers)
        ResetProxies(m_proxies, AAll);
}

void TMemoryProxyList::Update(TCustomPersistent *Obj)
{
    WriteBehind(m_pending, Obj, [this](TBaseObject *Written) {
        ++m_writes;
        // The pending object may belong to another mapper than the caller's, so the row is written
        // by its own. The cast requires that mapper to be a TMemoryProxy.
        static_cast<TMemoryProxy &>(Written->GetProxyBase()).WriteRow(Written);
    });
}

// Obj itself is dropped unwritten if it is pending; a different pending object is written.
void TMemoryProxyList::Delete(TCustomPersistent *Obj)
{
    if (m_pending == Obj)
        m_pending = nullptr;
    Update(nullptr);
}

// Value is always overwritten; with line reading off it becomes a null string.
void TMemoryProxy::ExtractValue(const QString &Line, const QString &FieldName, QString &Value)
{
    Value = m_readsLineValues ? ExportLineValue(Line, FieldName) : QString();
}

// Takes over the user ID alone, and does nothing when the subject is not a TBaseObject.
void TMemoryProxy::Import(TImportModifyer &Modifyer)
{
    if (!m_readsLineValues)
        return;
    if (auto *object = dynamic_cast<TBaseObject *>(Modifyer.GetSubject()))
        object->SetUserIDEx(ExportLineValue(Modifyer.GetSelected(), GetUserIDName()));
}

} // namespace kv::test
