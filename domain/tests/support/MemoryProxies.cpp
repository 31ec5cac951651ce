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

bool isReference(const QString &name)
{
    return name.compare(QLatin1String("OID"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Owner"), Qt::CaseInsensitive) == 0;
}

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

TMemoryProxy::TMemoryProxy(TMemoryProxyList *AProxyList, const TClassInfo &AObjectClass, const TClassInfo *AListClass)
    : TProxyBase(AProxyList), m_list(AProxyList), m_byOID(AProxyList ? &AProxyList->m_oidPages : nullptr)
{
    SetObjectClass(&AObjectClass);
    SetListClass(AListClass);
}

TMemoryProxy::~TMemoryProxy()
{
    Reset(true);
}

namespace {

// The names of TMemoryProxy::TCallOp, in its order.
const QString &opName(std::size_t Op)
{
    static const QString names[] = {
        QStringLiteral("Init"), QStringLiteral("Update"), QStringLiteral("DeleteInstance"), QStringLiteral("Select"),
        QStringLiteral("SelectAllWhere"), QStringLiteral("DirectSQLStatement"), QStringLiteral("CreateInstance"),
        QStringLiteral("GetAssociation"), QStringLiteral("ChangeOID"), QStringLiteral("ChangeUserID"),
        QStringLiteral("Clear"), QStringLiteral("DeleteItem"), QStringLiteral("InsertItem"), QStringLiteral("UpdateItem"),
        QStringLiteral("DestroyInstance"), QString()};
    return names[Op];
}

// The position of the operation named Op among those names; the last (no operation) when none.
std::size_t opIndex(const QString &Op)
{
    std::size_t op = 0;
    while (!opName(op).isNull() && opName(op) != Op)
        ++op;
    return op;
}

} // namespace

void TMemoryProxy::record(TCallOp op, const void *obj)
{
    m_log.push_back(TCallRecord{obj, -1, op});
    if (m_onCall || m_failOp == op)
        afterRecord(op);
}

void TMemoryProxy::record(TCallOp op, const void *obj, const QString &join, const QString &where)
{
    m_callTexts.emplace_back(join, where);
    m_log.push_back(TCallRecord{obj, std::int32_t(m_callTexts.size() - 1), op});
    afterRecord(op);
}

void TMemoryProxy::afterRecord(TCallOp op)
{
    if (m_onCall)
        m_onCall(callOf(m_log.back()));
    if (m_failOp == op) {
        m_failOp = TCallOp::None;
        throw Exception(m_failMessage);
    }
}

TProxyCall TMemoryProxy::callOf(const TCallRecord &r) const
{
    TProxyCall call{opName(std::size_t(r.Op)), r.Obj, {}, {}};
    if (r.Texts >= 0) {
        call.Join = m_callTexts[std::size_t(r.Texts)].first;
        call.Where = m_callTexts[std::size_t(r.Texts)].second;
    }
    return call;
}

const std::vector<TProxyCall> &TMemoryProxy::Calls() const
{
    m_calls.reserve(m_log.size());
    m_log.visitFrom(m_calls.size(), [this](const TCallRecord &r) { m_calls.push_back(callOf(r)); });
    return m_calls;
}

void TMemoryProxy::ClearCalls()
{
    m_log.clear();
    m_callTexts.clear();
    m_calls.clear();
}

void TMemoryProxy::FailNext(const QString &Op, const QString &Message)
{
    m_failOp = TCallOp(opIndex(Op));
    m_failMessage = Message;
}

int TMemoryProxy::CallCount(const QString &Op) const
{
    const std::size_t op = opIndex(Op);
    return m_log.count([&](const TCallRecord &c) { return std::size_t(c.Op) == op; });
}

int TMemoryProxy::CallCount(const QString &Op, const void *Obj) const
{
    const std::size_t op = opIndex(Op);
    return m_log.count([&](const TCallRecord &c) { return std::size_t(c.Op) == op && c.Obj == Obj; });
}

// Inline in CreateInstance, which makes every object of a load.
[[gnu::always_inline]] inline TBaseObject *TMemoryProxy::newObject(std::int32_t AOID)
{
    // The class is checked once, not for each of the many thousand objects of a load.
    const TClassInfo *cls = GetObjectClass();
    if (cls != m_madeClass) {
        m_madeClass = cls;
        m_factory = ObjectFactoryOf(cls);
    }
    TBaseObject *obj = m_factory ? static_cast<TBaseObject *>(m_factory()) : nullptr; // the identity map takes it
    if (!obj)
        throw Exception(QStringLiteral("Cannot create ") + GetObjectClass()->ClassName);
    obj->SetOIDEx(AOID);
    return obj;
}

TBaseObject *TMemoryProxy::CreateInstance(std::int32_t AOID)
{
    record(TCallOp::CreateInstance, nullptr);
    if (AOID > 0) {
        // One look-up finds the key's object or the entry a new one takes (what RegisterSubject
        // does for a new key); the pages stay where they are while the object is made.
        TBaseObject *&known = m_byOID.Slot(AOID);
        if (known)
            return known;
        TBaseObject *obj = newObject(AOID);
        m_owned.Add(obj);
        known = obj;
        obj->SetRegisteret(true);
        return obj;
    }
    TBaseObject *obj = newObject(AOID);
    if (AOID == 0) {
        obj->SetCreateDateTime(Now());
        obj->SetChangeDateTime(Now());
        obj->IncludeState(S::bsLoaded);
        m_owned.Add(obj);
    }
    return obj;
}

TBaseObject *TMemoryProxy::FindSubject(std::int32_t AOID)
{
    return m_byOID.Find(AOID);
}

TRefValue TMemoryProxy::GetAssociation(TRefValue &Obj, TBaseObject *AOwner)
{
    record(TCallOp::GetAssociation, Obj.get());
    const QString userID = Obj->GetUserIDEx();
    if (userID.isEmpty() || (Obj->GetRegisteret() && (Obj->GetOID() > 0 || !AOwner)))
        return std::move(Obj);
    const std::int32_t ownerOID = AOwner ? AOwner->GetOID() : 0;
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
        if (it.value().value(QStringLiteral("UserID")).toString() == userID &&
            it.value().value(QStringLiteral("OwnerIDX")).toInt() == ownerOID && ownerOID >= 0)
            return TRefValue::View(CreateInstance(it.key()));
    TBaseObject *placeholder = newObject(-1);
    placeholder->SetPersistent(false);
    placeholder->SetUserIDEx(userID);
    return TRefValue::Take(placeholder);
}

TBaseObject *TMemoryProxy::GetEmpty()
{
    if (!m_empty) {
        m_empty = newObject(-1);
        m_empty->SetEmptyInstance(true);
    }
    return m_empty;
}

void TMemoryProxy::readRow(TBaseObject *Obj, const QVariantMap &Row)
{
    for (auto it = Row.constBegin(); it != Row.constEnd(); ++it)
        if (!isReference(it.key()))
            if (const TPropInfo *p = Obj->ClassType()->FindProperty(it.key()); p && !p->ReadOnly())
                p->Set(*Obj, it.value());
}

bool TMemoryProxy::Init(TCustomPersistent *Obj)
{
    record(TCallOp::Init, Obj);
    if (auto *list = dynamic_cast<TBaseList *>(Obj)) {
        const std::int32_t ownerOID = list->OwnerRef() ? list->OwnerRef()->GetOID() : 0;
        std::vector<std::int32_t> keys;
        for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
            if (it.value().value(QStringLiteral("OwnerIDX")).toInt() == ownerOID)
                keys.push_back(it.key());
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

bool TMemoryProxy::ObjectExists(std::int32_t AOID)
{
    return FindSubject(AOID) || m_rows.contains(AOID);
}

void TMemoryProxy::ChangeOID(TBaseObject *Obj, std::int32_t AOldOID)
{
    record(TCallOp::ChangeOID, Obj);
    if (m_byOID.Find(AOldOID) == Obj)
        m_byOID.Erase(AOldOID);
    if (Obj->GetOID() > 0) {
        m_byOID.Insert(Obj->GetOID(), Obj);
        Obj->SetRegisteret(true);
    }
}

void TMemoryProxy::ChangeUserID(TBaseObject *Obj, const QString &)
{
    record(TCallOp::ChangeUserID, Obj);
}

void TMemoryProxy::Clear(TBaseObject *Obj)
{
    record(TCallOp::Clear, Obj);
    for (const TPropInfo *p : Obj->ClassType()->Properties())
        if (!isReference(p->Name) && !p->ReadOnly())
            p->Set(*Obj, emptyValue(p->Kind));
    Obj->SetOIDEx(-1);
}

void TMemoryProxy::DeleteInstance(TCustomPersistent *Obj)
{
    record(TCallOp::DeleteInstance, Obj);
    m_list->Delete(Obj); // before the rows go, or a pending item would write its row back
    if (auto *list = dynamic_cast<TBaseList *>(Obj)) {
        const std::int32_t ownerOID = list->OwnerRef() ? list->OwnerRef()->GetOID() : 0;
        if (dynamic_cast<TContainerList *>(list)) {
            for (auto it = m_links.begin(); it != m_links.end();)
                it = it->first == ownerOID ? m_links.erase(it) : std::next(it);
            return;
        }
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            if (it.value().value(QStringLiteral("OwnerIDX")).toInt() != ownerOID) {
                ++it;
                continue;
            }
            m_rowKeys.erase(it.key());
            it = m_rows.erase(it);
        }
        return;
    }
    auto *obj = static_cast<TBaseObject *>(Obj);
    TBaseObject *owner = obj->OwnerRef();
    if (obj->GetOID() > 0 && (dynamic_cast<TSingleObject *>(obj) || !owner || !owner->GetDeleting())) {
        m_rows.remove(obj->GetOID());
        m_rowKeys.erase(obj->GetOID());
    }
}

void TMemoryProxy::DeleteItem(TContainerList *Container, TBaseObject *Item)
{
    record(TCallOp::DeleteItem, Item);
    const std::int32_t ownerOID = Container->OwnerRef() ? Container->OwnerRef()->GetOID() : 0;
    m_links.erase({ownerOID, Item->GetOID()});
}

void TMemoryProxy::InsertItem(TContainerList *Container, TBaseObject *Item)
{
    record(TCallOp::InsertItem, Item);
    const std::int32_t ownerOID = Container->OwnerRef() ? Container->OwnerRef()->GetOID() : 0;
    m_links.insert({ownerOID, Item->GetOID()});
}

void TMemoryProxy::UpdateItem(TContainerList *, TBaseObject *Item)
{
    record(TCallOp::UpdateItem, Item);
}

void TMemoryProxy::DestroyInstance(TBaseObject *Obj)
{
    m_list->Update(nullptr);
    UnRegisterSubject(Obj);
    m_owned.Remove(Obj);
    record(TCallOp::DestroyInstance, Obj); // after the work: a failure still drops Obj
}

void TMemoryProxy::Update(TCustomPersistent *Obj)
{
    record(TCallOp::Update, Obj);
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
    for (const TPropInfo *p : Obj->ClassType()->Properties())
        if (!isReference(p->Name) && p->Kind != TTypeKind::tkClass)
            row.insert(p->Name, p->Get(*Obj));
    row.insert(QStringLiteral("OwnerIDX"), Obj->OwnerRef() ? Obj->OwnerRef()->GetOID() : 0);
    if (Obj->GetOID() == 0) {
        GiveKey(Obj, AddRow(row));
        RegisterSubject(Obj);
    } else if (Obj->GetOID() > 0 || Obj->GetOID() == -1) { // -1: the one stored row of that key
        putRow(Obj->GetOID(), row);
        if (Obj->GetOID() == -1)
            RegisterSubject(Obj);
    }
}

std::int32_t TMemoryProxy::AddRow(const QVariantMap &Values)
{
    const std::int32_t oid = m_rowKeys.empty() ? 1 : *m_rowKeys.rbegin() + 1;
    putRow(oid, Values);
    return oid;
}

void TMemoryProxy::putRow(std::int32_t Key, const QVariantMap &Row)
{
    m_rows.insert(Key, Row);
    m_rowKeys.insert(Key);
}

void TMemoryProxy::RegisterSubject(TBaseObject *Obj)
{
    if (Obj->GetEmptyInstance() || Obj->GetOID() == 0 || Obj->GetOID() < -1 ||
        (Obj->GetOID() == -1 && !Obj->GetPersistent()))
        return;
    m_byOID.Insert(Obj->GetOID(), Obj); // OID -1 is registered but not indexed: only keys above 0 are
    Obj->SetRegisteret(true);
}

void TMemoryProxy::UnRegisterSubject(TBaseObject *Obj)
{
    if (Obj->GetOID() != 0 && m_byOID.Find(Obj->GetOID()) == Obj)
        m_byOID.Erase(Obj->GetOID());
    Obj->SetRegisteret(false);
}

void TMemoryProxy::Reset(bool AFreeObjects)
{
    ResetObjects(AFreeObjects);
    FreeEmpty();
}

void TMemoryProxy::ResetObjects(bool AFreeObjects)
{
    if (AFreeObjects) {
        std::vector<TBaseObject *> owned = m_owned.Take();
        FreeOwned(owned);
    }
    m_byOID.Clear();
}

void TMemoryProxy::FreeEmpty()
{
    if (m_empty) {
        TBaseObject *empty = m_empty;
        m_empty = nullptr;
        empty->Free();
    }
}

void TMemoryProxy::Select(const QString &AWhere, QStringList &Strings)
{
    record(TCallOp::Select, nullptr, QString(), AWhere);
    Strings = m_fixtureStrings;
}

void TMemoryProxy::SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table)
{
    record(TCallOp::SelectAllWhere, &Table, AJoin, AWhere);
    if (auto once = m_handOverByWhere.find(AWhere); once != m_handOverByWhere.end()) {
        // What the caller chose to select stays the caller's; rows and columns are the fixture's.
        QStringList selectFields = std::move(Table.SelectFields);
        const bool distinct = Table.Distinct;
        Table = std::move(*once->second);
        m_handOverByWhere.erase(once);
        Table.SelectFields = std::move(selectFields);
        Table.Distinct = distinct;
        return;
    }
    Table.Clear();
    auto exact = m_fixtureByWhere.find(AWhere);
    const TDataBaseTable *source = exact != m_fixtureByWhere.end() ? exact->second.get() : m_fixtureAll.get();
    if (!source)
        return;
    for (int c = 0; c < source->FieldCount(); ++c)
        Table.AddField(source->Field(c).Name, source->Field(c).FieldType);
    Table.ReserveRows(source->RowCount());
    for (int r = 0; r < source->RowCount(); ++r)
        std::copy(source->Row(r).Values.begin(), source->Row(r).Values.end(), Table.AddRow().Values.begin());
}

void TMemoryProxy::DirectSQLStatement(const QString &AStatement)
{
    record(TCallOp::DirectSQLStatement, nullptr, QString(), AStatement);
}

void TMemoryProxy::SetFixtureTable(TDataBaseTable Table)
{
    m_fixtureAll = std::make_unique<TDataBaseTable>(std::move(Table));
}

void TMemoryProxy::SetFixtureTable(const QString &AWhere, TDataBaseTable Table)
{
    m_fixtureByWhere[AWhere] = std::make_unique<TDataBaseTable>(std::move(Table));
}

void TMemoryProxy::HandOverFixtureTable(const QString &AWhere, TDataBaseTable Table)
{
    m_handOverByWhere[AWhere] = std::make_unique<TDataBaseTable>(std::move(Table));
}

std::uint16_t TOIDPages::Join()
{
    if (m_maps == std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many identity maps in one set of pages");
    return ++m_maps;
}

TOIDPages::TEntry TOIDPages::addPage(std::int32_t Key)
{
    if (m_nextPage == m_blockEnd) {
        const std::size_t pages = std::min(kLargestBlock, kFirstBlock << std::min<std::size_t>(m_blocks.size(), 8));
        // Only the holders start cleared: an object slot is written when its key is taken, so a
        // load does not write every slot twice.
        m_blocks.push_back(std::make_unique_for_overwrite<TPage[]>(pages));
        m_nextPage = m_blocks.back().get();
        m_blockEnd = m_nextPage + pages;
        for (TPage *page = m_nextPage; page != m_blockEnd; ++page)
            std::fill(std::begin(page->Holders), std::end(page->Holders), std::uint16_t(0));
    }
    const std::size_t top = std::size_t(Key) >> kDirBits;
    if (top >= m_dir.size())
        m_dir.resize(top + 1);
    if (!m_dir[top])
        m_dir[top] = std::make_unique<TDirPart>(); // every page of the part not made yet
    TPage *page = m_nextPage++;
    (*m_dir[top])[(std::size_t(Key) >> kPageBits) & kDirMask] = page;
    const std::size_t i = std::size_t(Key) & kPageMask;
    return {&page->Holders[i], &page->Objects[i]};
}

void TOIDPages::Release(std::int32_t Page, std::uint16_t Holder)
{
    if (TPage *page = pageAt(std::size_t(Page)))
        for (std::size_t i = 0; i <= kPageMask; ++i)
            if (page->Holders[i] == Holder) {
                page->Holders[i] = 0;
                page->Objects[i] = nullptr;
            }
}

TMemoryProxy::TOIDMap::TOIDMap(TOIDPages *Shared)
    : m_ownPages(Shared ? nullptr : std::make_unique<TOIDPages>()), m_pages(Shared ? Shared : m_ownPages.get()),
      m_id(m_pages->Join())
{
}

TBaseObject *&TMemoryProxy::TOIDMap::slot(std::int32_t Key)
{
    const TOIDPages::TEntry entry = m_pages->Slot(Key);
    if (*entry.Holder == m_id)
        return *entry.Obj;
    if (!m_overflow.empty())
        if (const auto it = m_overflow.find(Key); it != m_overflow.end())
            return it->second;
    if (!*entry.Holder)
        return take(entry, Key);
    return m_overflow[Key];
}

bool TMemoryProxy::TOIDMap::Insert(std::int32_t Key, TBaseObject *Obj)
{
    if (Key <= 0 || !Obj)
        return false;
    TBaseObject *&slot = Slot(Key);
    if (slot)
        return false;
    slot = Obj;
    return true;
}

void TMemoryProxy::TOIDMap::Erase(std::int32_t Key)
{
    if (const TOIDPages::TEntry entry = m_pages->Find(Key); entry && *entry.Holder == m_id) {
        *entry.Holder = 0; // free for any map of the list
        *entry.Obj = nullptr;
    }
    else if (!m_overflow.empty())
        m_overflow.erase(Key);
}

void TMemoryProxy::TOIDMap::Clear()
{
    for (const std::int32_t page : m_heldPages)
        m_pages->Release(page, m_id);
    m_heldPages.clear();
    m_overflow.clear();
}

void TMemoryProxy::TOwnedObjects::index()
{
    // Kept once each: an address made again after its object was freed unseen is one entry.
    const std::vector<TBaseObject *> held = objects();
    m_objects.clear();
    m_indexed = true;
    for (TBaseObject *obj : held)
        Add(obj);
}

void TMemoryProxy::TOwnedObjects::addIndexed(TBaseObject *Obj)
{
    if (m_at.Insert(Obj, m_objects.size())) // else held already
        m_objects.push_back(Obj);
}

std::vector<TBaseObject *> TMemoryProxy::TOwnedObjects::objects() const
{
    std::vector<TBaseObject *> held;
    held.reserve(m_objects.size());
    m_objects.forEach([&](TBaseObject *obj) { held.push_back(obj); });
    return held;
}

void TMemoryProxy::TOwnedObjects::Remove(TBaseObject *Obj)
{
    if (!m_indexed)
        index();
    const std::size_t *at = m_at.Find(Obj);
    if (!at)
        return;
    const std::size_t i = *at;
    m_at.Erase(Obj);
    if (i + 1 != m_objects.size()) {
        m_objects[i] = m_objects.back();
        m_at.Erase(m_objects[i]);
        m_at.Insert(m_objects[i], i);
    }
    m_objects.pop_back();
}

std::vector<TBaseObject *> TMemoryProxy::TOwnedObjects::Take()
{
    if (!m_indexed)
        index();
    std::vector<TBaseObject *> held = objects();
    m_objects.clear();
    m_at.Clear();
    m_indexed = false;
    return held;
}

// --- TMemoryProxyList ------------------------------------------------------------------------

TMemoryProxyList::~TMemoryProxyList()
{
    Reset(true, true);
    while (!m_proxies.empty())
        m_proxies.pop_back();
}

TMemoryProxy &TMemoryProxyList::AddProxy(const TClassInfo &AObjectClass, const TClassInfo *AListClass)
{
    m_proxies.push_back(std::make_unique<TMemoryProxy>(this, AObjectClass, AListClass));
    m_byClass.Clear(); // a class asked for before may be served from now on
    return *m_proxies.back();
}

TProxyBase *TMemoryProxyList::GetProxy(const TClassInfo *AClass)
{
    // Every object a load makes asks for its mapper: answer from the cache, not by a search.
    if (TMemoryProxy *const *known = m_byClass.Find(AClass))
        return *known;
    TMemoryProxy *found = FindProxyOf(m_proxies, AClass);
    m_byClass.Insert(AClass, found); // not for no class: that one is searched every time
    return found;
}

TProxyBase *TMemoryProxyList::GetProxyByName(const QString &AClassName)
{
    return GetProxy(TClassRegistry::Find(AClassName));
}

void TMemoryProxyList::Reset(bool AResetMappers, bool AAll)
{
    Update(nullptr);
    if (AResetMappers)
        ResetProxies(m_proxies, AAll);
}

void TMemoryProxyList::Update(TCustomPersistent *Obj)
{
    WriteBehind(m_pending, Obj, [this](TBaseObject *Written) {
        ++m_writes;
        static_cast<TMemoryProxy &>(Written->GetProxyBase()).WriteRow(Written);
    });
}

void TMemoryProxyList::Delete(TCustomPersistent *Obj)
{
    if (m_pending == Obj)
        m_pending = nullptr;
    Update(nullptr);
}

void TMemoryProxy::ExtractValue(const QString &Line, const QString &FieldName, QString &Value)
{
    Value = m_readsLineValues ? ExportLineValue(Line, FieldName) : QString();
}

void TMemoryProxy::Import(TImportModifyer &Modifyer)
{
    if (!m_readsLineValues)
        return;
    if (auto *object = dynamic_cast<TBaseObject *>(Modifyer.GetSubject()))
        object->SetUserIDEx(ExportLineValue(Modifyer.GetSelected(), GetUserIDName()));
}

} // namespace kv::test
