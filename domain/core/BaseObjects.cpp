#include "domain/core/BaseObjects.h"

#include "domain/core/BaseLists.h"
#include "domain/core/LookupScope.h"
#include "domain/core/BulkAllocator.h"
#include "domain/core/DomainThread.h"
#include "domain/core/LinkPositions.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/core/TreeModifyers.h"
#include "domain/helpers/UniqueIDs.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kv {

using S = TBaseStateMember;

KV_IMPLEMENT_CLASS(TCustomPersistent, TObject, nullptr)
KV_IMPLEMENT_CLASS(TBaseObject, TCustomPersistent, KV_FACTORY(TBaseObject),
                   kv::Published("OID", &TBaseObject::GetOID, &TBaseObject::SetOID),
                   kv::Published("Owner", &TBaseObject::GetOwner, &TBaseObject::SetOwner))
KV_IMPLEMENT_CLASS(TBaseObjectEx, TBaseObject, KV_FACTORY(TBaseObjectEx))
KV_IMPLEMENT_CLASS(TSingleObject, TBaseObject, KV_FACTORY(TSingleObject))

// The mutual links of one object: link order kept for the last-to-first walk, the partners' back
// slots (and a hash for the rest) for membership, so that an owner with thousands of children
// links and unlinks in constant time. Removed entries leave a gap until the next compaction, which
// never runs during a walk.
namespace {

// The link order of one object: the first few partners (an object's owner, an owner's first
// children) inline, so that linking a freshly loaded object allocates nothing beyond its links.
// Longer orders lie in the bulk pool with their tables (TNotifyLinks).
class TLinkOrder {
public:
    TLinkOrder() = default;
    TLinkOrder(const TLinkOrder &) = delete;
    TLinkOrder &operator=(const TLinkOrder &) = delete;
    ~TLinkOrder()
    {
        if (m_data != m_inline)
            TBulkAllocator<TBaseObject *>().deallocate(m_data, m_capacity);
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    TBaseObject *&operator[](std::size_t i) { return m_data[i]; }
    TBaseObject *operator[](std::size_t i) const { return m_data[i]; }
    TBaseObject *back() const { return m_data[m_size - 1]; }
    void push_back(TBaseObject *p)
    {
        if (m_size == m_capacity)
            grow(m_capacity * 2);
        m_data[m_size++] = p;
    }
    void pop_back() { --m_size; }
    TLinkOrder &operator=(const std::vector<TBaseObject *> &Items)
    {
        if (Items.size() > m_capacity)
            grow(Items.size());
        std::copy(Items.begin(), Items.end(), m_data);
        m_size = Items.size();
        return *this;
    }
    TBaseObject *const *begin() const { return m_data; }
    TBaseObject *const *end() const { return m_data + m_size; }

private:
    static constexpr std::size_t kInline = 4;
    // One pointer and size whether inline or in the pool: every link asks for the size and an
    // item, and asked through a form flag each cost a branch. The storage only grows (as the
    // vector it replaces did).
    [[gnu::noinline]] void grow(std::size_t Capacity)
    {
        TBaseObject **data = TBulkAllocator<TBaseObject *>().allocate(Capacity);
        std::copy(m_data, m_data + m_size, data);
        if (m_data != m_inline)
            TBulkAllocator<TBaseObject *>().deallocate(m_data, m_capacity);
        m_data = data;
        m_capacity = Capacity;
    }

    TBaseObject **m_data = m_inline;
    std::size_t m_size = 0;
    std::size_t m_capacity = kInline;
    TBaseObject *m_inline[kInline] = {};
};

} // namespace

struct TBaseObject::TNotifyLinks {
    // Most objects link a few partners, found by a scan. Past kHashFrom live links (a library
    // object that every line refers to) a partner's position is found in one step: each object
    // carries one back slot naming the many-link table that holds it and where, and only partners
    // whose slot another table took go into a hash. So a line linking the object it names reads
    // its own slot rather than a table shared by thousands of lines, and links without a block.
    static constexpr std::size_t kHashFrom = 16;
    static constexpr std::size_t npos = std::size_t(-1);
    explicit TNotifyLinks(TBaseObject *AHost) : host(AHost) {}
    // A loaded method or object links its owner and its children, so a load makes tables by the
    // ten thousand and a reset frees them all: in the pool, whose chunks are kept, the next
    // load does not fault their pages in again as it does for heap blocks the heap gave back.
    static void *operator new(std::size_t Size) { return TBulkPool::Take(Size); }
    static void operator delete(void *Block, std::size_t Size) noexcept { TBulkPool::Give(Block, Size); }
    TBaseObject *const host; // the object whose links these are
    TLinkOrder order; // link order; nullptr where a link was removed
    // The positions of the partners whose back slot names another table.
    internal::TLinkPositions pos;
    std::size_t live = 0;
    bool hashed = false;
    int walking = 0;
    // The partner asked for last: reads ask again and again for the same link.
    mutable TBaseObject *last = nullptr;

    std::size_t find(TBaseObject *p) const
    {
        if (!p)
            return npos;
        if (hashed) {
            if (p->m_linkHost == host && p->m_linkPos < order.size() && order[p->m_linkPos] == p)
                return p->m_linkPos;
            return pos.Find(p);
        }
        for (std::size_t i = order.size(); i-- > 0;)
            if (order[i] == p)
                return i;
        return npos;
    }
    bool contains(TBaseObject *p) const
    {
        if (p && p == last)
            return true;
        if (find(p) == npos)
            return false;
        last = p;
        return true;
    }
    bool empty() const { return live == 0; }
    // Records that p stands at position i of a hashed table: in its back slot when that is free,
    // names this table already or names a smaller table, else in the positions. Each partner is
    // found in exactly one of them. A line's slot goes to the library object it names rather than
    // to its room: the room's few positions stay in the cache while the room loads, the library
    // object's thousands would be probed once per line at random. Held tells whether p may stand in
    // the positions already (a compaction places its partners again); a new partner does not.
    // Made part of its callers: a many-link table places every partner it takes.
    [[gnu::always_inline]] void place(TBaseObject *p, std::size_t i, bool held)
    {
        if (!p->m_linkHost || p->m_linkHost == host) {
            p->m_linkHost = host;
            p->m_linkPos = std::uint32_t(i);
            return;
        }
        if (TNotifyLinks *other = p->m_linkHost->linkTable(); other && other->live < live
            && p->m_linkPos < other->order.size() && other->order[p->m_linkPos] == p) {
            other->pos.Set(p, p->m_linkPos);
            if (held)
                pos.Erase(p);
            p->m_linkHost = host;
            p->m_linkPos = std::uint32_t(i);
            return;
        }
        pos.Set(p, i);
    }
    // A table of a few partners, nothing to compact and no hash to make, just appends (inline, as
    // most links are to such tables); the rest goes out of line.
    void add(TBaseObject *p)
    {
        if (hashed || live >= kHashFrom || (walking == 0 && order.size() > 2 * live + 16)) {
            addSlow(p);
            return;
        }
        order.push_back(p);
        ++live;
        last = p;
    }
    [[gnu::noinline]] void addSlow(TBaseObject *p)
    {
        if (walking == 0 && order.size() > 2 * live + 16)
            compact();
        if (hashed)
            place(p, order.size(), false);
        order.push_back(p);
        ++live;
        last = p;
        if (!hashed && live > kHashFrom) {
            hashed = true;
            for (std::size_t i = 0; i < order.size(); ++i)
                if (order[i])
                    place(order[i], i, false);
        }
    }
    void remove(TBaseObject *p)
    {
        if (p == last)
            last = nullptr;
        const std::size_t i = find(p);
        if (i == npos)
            return;
        order[i] = nullptr;
        if (p->m_linkHost == host && p->m_linkPos == i)
            p->m_linkHost = nullptr;
        else if (hashed)
            pos.Erase(p);
        --live;
        while (!order.empty() && !order.back())
            order.pop_back();
    }
    void compact()
    {
        order = Partners();
        if (hashed)
            for (std::size_t i = 0; i < order.size(); ++i) {
                TBaseObject *p = order[i];
                // A hashed partner whose slot came free meanwhile moves to its slot.
                if (!p->m_linkHost || p->m_linkHost == host)
                    pos.Erase(p);
                place(p, i, true);
            }
    }
    // The table goes: the partners still in it no longer name it.
    void release()
    {
        if (hashed)
            for (TBaseObject *p : order)
                if (p && p->m_linkHost == host)
                    p->m_linkHost = nullptr;
    }
    std::vector<TBaseObject *> Partners() const
    {
        std::vector<TBaseObject *> partners;
        partners.reserve(live);
        for (TBaseObject *p : order)
            if (p)
                partners.push_back(p);
        return partners;
    }
};

// --- TCustomPersistent -------------------------------------------------------------------------

// A plain heap block each: blocks pooled by size class were measured slower for the bulk loads
// than the general allocator, whose blocks of one load lie together with their strings and lists.
TCustomPersistent::TCustomPersistent(TBaseObject *AOwner) : m_owner(AOwner) {}

TCustomPersistent::~TCustomPersistent() = default;

void TCustomPersistent::Free()
{
    std::exception_ptr failure;
    if (!m_destructionDone) {
        m_destructionDone = true;
        try {
            BeforeDestruction();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    delete this;
    if (failure)
        std::rethrow_exception(failure);
}

TBaseObject *TCustomPersistent::GetOwner() const
{
    return m_owner;
}

void TCustomPersistent::SetOwner(TBaseObject *Value)
{
    linkOwner(Value);
}

bool TCustomPersistent::CheckObject(TImportModifyer &)
{
    return false;
}

bool TCustomPersistent::ContainClassName(const QString &Text) const
{
    const TClassInfo *cls = GetProxyBase().GetObjectClass();
    return cls && Text.contains(QLatin1Char('"') + cls->ClassName + QLatin1Char('"'));
}

void TCustomPersistent::Modify(TCustomModifyer &Modifyer)
{
    Modifyer.Modify(this);
}

void TCustomPersistent::ModifyChildren(TCustomModifyer &) {}

TProxyBase &TCustomPersistent::GetProxyBase() const
{
    if (!m_proxy)
        m_proxy = &TBaseObject::GetProxy(*ClassType());
    return *m_proxy;
}

void TCustomPersistent::SetPersistent(bool Value)
{
    setMember(S::bsNotPersistent, !Value);
}

void TCustomPersistent::RaiseWrapped(const QString &Prefix, const QString &Suffix, const QString &Message) const
{
    throw EBaseError(Prefix + ClassName() + Suffix + QStringLiteral("\n\r") + QStringLiteral("With the message: ") + Message);
}

// --- TBaseObject: construction and class-level access -------------------------------------------

struct TBaseObject::TRareFields {
    std::array<QString, rtCount> texts;
    TNotificationEvent onNotification;
};

TBaseObject::TBaseObject(TBaseObject *AOwner, std::int32_t AOID)
    : TCustomPersistent(AOwner), m_oid(AOID), m_uniqueIDMade(UniqueIDNow())
{
    AssertDomainThread();
}

TBaseObject::~TBaseObject()
{
    const auto links = OnScopeExit([this] { dropLinkTable(); });
    if (BeforeDestructionDone())
        return;
    // Freed by a plain delete: the subclass parts are gone, so only what the base knows can run.
    try {
        destroyProtocol(false);
    } catch (...) {
    }
}

void TBaseObject::BeforeDestruction()
{
    destroyProtocol(true);
}

void TBaseObject::destroyProtocol(bool fullClass)
{
    IncludeState(S::bsDestroying);
    std::exception_ptr failure;
    // A registered placeholder (OID -1, indexed by its user ID) is dropped from its mapper as well.
    if (GetPersistent() && (m_oid >= 0 || m_registeret) && (fullClass ? !IsPlainBaseObject() : cachedProxy() != nullptr)) {
        try {
            WrapMapperCall(QStringLiteral("Error destroying "), QStringLiteral(" in PD. OID: ") + QString::number(m_oid),
                           [&] { GetProxyBase().DestroyInstance(this); });
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (m_links) {
        if (GetPersistent())
            NotifyObjects(TOperation::opRemove);
        // Partners still linked (a non-persistent object, a failing partner) forget us silently.
        for (TBaseObject *p : NotifyList()) {
            p->RemoveNotification(this);
            p->DropReference(this);
        }
        dropLinkTable();
    }
    if (m_ownerList)
        m_ownerList->detachItem(this);
    if (failure)
        std::rethrow_exception(failure);
}

TObjectFactory ObjectFactoryOf(const TClassInfo *AClass)
{
    return AClass && AClass->Factory && AClass->InheritsFrom(&TBaseObject::StaticClassInfo()) ? AClass->Factory
                                                                                                : nullptr;
}

TOwned<TBaseObject> MakeObjectOf(const TClassInfo *AClass)
{
    const TObjectFactory factory = ObjectFactoryOf(AClass);
    // The factory of a TBaseObject class makes an object of that class.
    return TOwned<TBaseObject>(factory ? static_cast<TBaseObject *>(factory()) : nullptr);
}

TProxyBase &TBaseObject::GetProxy(const TClassInfo &AClass)
{
    TProxyListBase *list = ProcessProxyList();
    TProxyBase *proxy = list ? list->GetProxy(&AClass) : nullptr;
    if (!proxy)
        throw EBaseError(QStringLiteral("There are no Proxy assigned to ") + AClass.ClassName);
    return *proxy;
}

TBaseObject *TBaseObject::CreateInstance(const TClassInfo &AClass, TBaseObject *AOwner, std::int32_t AOID)
{
    TBaseObject *obj = GetProxy(AClass).CreateInstance(AOID);
    if (obj)
        obj->linkOwner(AOwner);
    return obj;
}

void TBaseObject::Select(const TClassInfo &AClass, const QString &Where, QStringList &Strings)
{
    GetProxy(AClass).Select(Where, Strings);
}

void TBaseObject::SelectAllWhere(const TClassInfo &AClass, const QString &Join, const QString &Where, TDataBaseTable &Table)
{
    GetProxy(AClass).SelectAllWhere(Join, Where, Table);
}

void TBaseObject::DirectSQLStatement(const TClassInfo &AClass, const QString &Statement)
{
    GetProxy(AClass).DirectSQLStatement(Statement);
}

bool TBaseObject::SortProperty(const QString &Name)
{
    return Name == QLatin1String("UserID") || Name == QLatin1String("Text");
}

bool TBaseObject::publishesUserID() const
{
    // Asked at every write: the answer is kept per dynamic type (read from the object without a
    // call), looking the property up by name only when a type is first seen. One word per entry,
    // the type record's address with the answer in bit 0 (type records are aligned), so that
    // threads share the table without a lock; a thread that finds another type in the entry just
    // looks the property up itself.
    static std::array<std::atomic<std::uintptr_t>, 64> known{};
    const auto address = reinterpret_cast<std::uintptr_t>(&typeid(*this));
    std::atomic<std::uintptr_t> &entry = known[(address >> 4) % known.size()];
    const std::uintptr_t held = entry.load(std::memory_order_relaxed);
    if ((held & ~std::uintptr_t(1)) == address)
        return (held & 1u) != 0;
    static_assert(alignof(std::type_info) > 1, "bit 0 of a type record's address carries the answer");
    const bool publishes = ClassType()->FindProperty(QStringLiteral("UserID")) != nullptr;
    entry.store(address | (publishes ? 1u : 0u), std::memory_order_relaxed);
    return publishes;
}

// --- Identity ----------------------------------------------------------------------------------

void TBaseObject::SetOID(std::int32_t Value)
{
    if (Value == m_oid)
        return;
    if (!HasState(S::bsUpdatingInternal) && ((GetLoaded() && m_oid >= 1) || GetInitializing()))
        return;
    if ((GetUpdating() || GetDestroying()) && m_ownerList) {
        const bool wasUpdating = GetUpdating();
        IncludeState(S::bsUpdating);
        m_ownerList->DeleteFromBTree(this);
        if (Value > 0)
            m_ownerList->m_oidIndex.Insert(Value, this);
        if (!wasUpdating)
            ExcludeState(S::bsUpdating);
    }
    const std::int32_t oldOID = m_oid;
    m_oid = Value;
    if (uniqueIDPending() || !m_uniqueID.isEmpty())
        m_attentionStates.Include(TAttentionState::asUniqueIDPossibleNotUnique);
    else
        m_uniqueID = GetUniqueIDStr19();
    if (!IsPlainBaseObject() && !m_emptyInstance && GetPersistent())
        GetProxyBase().ChangeOID(this, oldOID);
    NotifyEmptyChange();
    Update();
}

QString TBaseObject::GetUserID() const
{
    return LoadedUserID();
}

const QString &TBaseObject::LoadedUserID() const
{
    if (m_userID.isEmpty())
        EnsureInit();
    return m_userID;
}

void TBaseObject::SetUserID(const QString &Value)
{
    EnsureInit();
    // Only the letters a to z are folded: a change of their case alone is no change.
    auto fold = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.unicode() - 'a' + 'A' : c.unicode(); };
    if (m_userID.size() == Value.size()
        && std::equal(m_userID.cbegin(), m_userID.cend(), Value.cbegin(), [&](QChar a, QChar b) { return fold(a) == fold(b); }))
        return;
    const QString oldUserID = m_userID;
    if (!oldUserID.isEmpty() && !GetInitializing())
        TLookupScope::ReportRepointing("a user ID changed");
    m_userID = Value;
    if (m_oid >= 0 && (GetLoaded() || GetInitializing()) && GetPersistent()) {
        Update();
        // A load sets the user ID of every object it makes, each already registered by its OID.
        if (oldUserID.isEmpty() && m_registeret && GetInitializing()) {
            GetProxyBase().RegisterLoadedUserID(this);
            DoUserIDChange();
            return;
        }
        GetProxyBase().RegisterSubject(this);
    }
    if (m_registeret)
        GetProxyBase().ChangeUserID(this, oldUserID);
    DoUserIDChange();
}

void TBaseObject::DoUserIDChange()
{
    if (m_ownerList)
        m_ownerList->SetNeedSort(true);
    NotifyEmptyChange();
}

QString TBaseObject::GetText() const
{
    EnsureInit();
    if (m_oid == -1 && !m_userID.isEmpty())
        return ResourceString("<< The object do not exists! >>");
    return m_text;
}

void TBaseObject::SetText(const QString &Value)
{
    SetStringField(m_text, Value);
}

void TBaseObject::SetStringField(QString &Field, const QString &Value)
{
    // Load first: a later load would overwrite the new value with the stored one.
    Init();
    if (Field == Value)
        return;
    Field = Value;
    Update();
    NotifyEmptyChange();
}

QString TBaseObject::GetUniqueID() const
{
    EnsureInit();
    if (uniqueIDPending())
        drawUniqueID();
    return m_uniqueID;
}

void TBaseObject::SetUniqueID(const QString &Value)
{
    Init();
    // A load overwrites the identifier nobody has read yet; a change compares with it.
    if (GetInitializing())
        m_uniqueIDMade = kNoMoment;
    else if (uniqueIDPending())
        drawUniqueID();
    SetStringField(m_uniqueID, Value);
}

void TBaseObject::drawUniqueID() const
{
    m_uniqueID = GetUniqueIDStr19Made(m_uniqueIDMade);
    m_uniqueIDMade = kNoMoment;
}

void TBaseObject::SetNewUniqueID()
{
    SetUniqueID(GetUniqueIDStr19());
}

void TBaseObject::SetNewUniqueIDIfNeeded()
{
    if (GetUniqueID().isEmpty())
        SetNewUniqueID();
}

void TBaseObject::SetNewUniqueIDInternally()
{
    m_uniqueIDMade = kNoMoment;
    m_uniqueID = GetUniqueIDStr19();
}

QString TBaseObject::UniqUserID() const
{
    QString result = GetUserID();
    for (const TBaseObject *o = GetOwner(); o; o = o->GetOwner())
        if (o->publishesUserID())
            result += QLatin1Char(':') + o->GetUserID();
    return result;
}

bool TBaseObject::IsOwner(const TBaseObject *X) const
{
    for (const TBaseObject *o = GetOwner(); o; o = o->GetOwner()) {
        if (o == X)
            return true;
        if (o->m_oid < 0)
            break;
    }
    return false;
}

bool TBaseObject::CompareWithOtherBaseObject(const TBaseObject *Other) const
{
    return Other && GetUserID() == Other->GetUserID();
}

bool TBaseObject::ValidObjectExists() const
{
    EnsureInit();
    return !(m_oid == -1 && !m_userID.isEmpty());
}

bool TBaseObject::ValidObjectExistsNew() const
{
    return m_oid != -1 && !GetUserID().isEmpty();
}

QString TBaseObject::ClassNameTranslated() const
{
    return ResourceString(ClassName().toUtf8().constData());
}

std::vector<TBaseObject *> TBaseObject::FindDubletsInStructure(bool All) const
{
    std::vector<TBaseObject *> list;
    if (m_ownerList)
        m_ownerList->FindAllObjectsByUniqueID(this, All, list);
    return list;
}

// --- Plain fields --------------------------------------------------------------------------------

QString TBaseObject::GetComment() const { EnsureInit(); return rareText(rtComment); }
void TBaseObject::SetComment(const QString &Value) { setRareText(rtComment, Value); }
QString TBaseObject::GetShortNote() const { EnsureInit(); return rareText(rtShortNote); }
void TBaseObject::SetShortNote(const QString &Value) { setRareText(rtShortNote, Value); }
TDateTime TBaseObject::GetChangeDateTime() const { EnsureInit(); return m_changeDateTime; }
TDateTime TBaseObject::GetCreateDateTime() const { EnsureInit(); return m_createDateTime; }
QString TBaseObject::GetActionHistory() const { EnsureInit(); return rareText(rtActionHistory); }
void TBaseObject::SetActionHistory(const QString &Value) { setRareText(rtActionHistory, Value); }
QString TBaseObject::GetLinkRef1() const { EnsureInit(); return rareText(rtLinkRef1); }
void TBaseObject::SetLinkRef1(const QString &Value) { setRareText(rtLinkRef1, Value); }
QString TBaseObject::GetLinkRef2() const { EnsureInit(); return rareText(rtLinkRef2); }
void TBaseObject::SetLinkRef2(const QString &Value) { setRareText(rtLinkRef2, Value); }
QString TBaseObject::GetLinkRef3() const { EnsureInit(); return rareText(rtLinkRef3); }
void TBaseObject::SetLinkRef3(const QString &Value) { setRareText(rtLinkRef3, Value); }

QString TBaseObject::rareText(TRareText Which) const
{
    return m_rare ? m_rare->texts[std::size_t(Which)] : QString();
}

void TBaseObject::setRareText(TRareText Which, const QString &Value)
{
    // Load first: the load may bring the record.
    Init();
    if (!m_rare) {
        if (Value.isEmpty())
            return; // equal to the unset field: no change, no write
        m_rare = std::make_unique<TRareFields>();
    }
    SetStringField(m_rare->texts[std::size_t(Which)], Value);
}

const TNotificationEvent &TBaseObject::GetOnNotification() const
{
    static const TNotificationEvent none;
    return m_rare ? m_rare->onNotification : none;
}

void TBaseObject::SetOnNotification(TNotificationEvent Value)
{
    if (!m_rare) {
        if (!Value)
            return;
        m_rare = std::make_unique<TRareFields>();
    }
    m_rare->onNotification = std::move(Value);
}

TAttentionStates TBaseObject::GetAttentionStates() const
{
    EnsureInit();
    return TAttentionStates::FromBits(m_attentionStates.Bits());
}

void TBaseObject::SetAttentionStates(TAttentionStates Value)
{
    Init();
    if (m_attentionStates.Bits() == Value.Bits())
        return;
    m_attentionStates = decltype(m_attentionStates)::FromBits(Value.Bits());
    Update();
}

bool TBaseObject::GetFlagPossibleUniqueIDError() const
{
    return GetAttentionStates().Contains(TAttentionState::asUniqueIDPossibleNotUnique);
}

void TBaseObject::SetFlagPossibleUniqueIDError(bool Value)
{
    TAttentionStates states = GetAttentionStates();
    Value ? states.Include(TAttentionState::asUniqueIDPossibleNotUnique)
          : states.Exclude(TAttentionState::asUniqueIDPossibleNotUnique);
    SetAttentionStates(states);
}

void TBaseObject::ActionHistory_AddingAction(TActionHistoryPropertyType Type, const QString &Text)
{
    const QString entry = DateTimeToStr(Now()) + QStringLiteral("#0") + QString::number(int(Type)) +
                          QLatin1Char('\t') + Text + QStringLiteral("\r\n");
    SetActionHistory(entry + GetActionHistory());
}

void TBaseObject::ActionHistory_AddingActionFreeTextx(const QString &Text)
{
    const QString entry = DateTimeToStr(Now()) + QLatin1Char('\t') + Text + QStringLiteral("\r\n");
    SetActionHistory(entry + GetActionHistory());
}

bool TBaseObject::InternalMarkingIsAvailable() const
{
    return ClassType()->FindProperty(QStringLiteral("InternalMarking")) != nullptr;
}

void TBaseObject::SetEmptyInstance(bool Value)
{
    m_emptyInstance = Value;
    if (Value)
        SetPersistent(false);
}

// --- Life cycle ----------------------------------------------------------------------------------

TBaseObject *TBaseObject::GetOwner() const
{
    if (!m_owner)
        EnsureInit();
    return m_owner;
}

void TBaseObject::SetOwner(TBaseObject *Value)
{
    if (Value == m_owner)
        return;
    if (m_owner)
        TLookupScope::ReportRepointing("an object moved to another owner");
    releaseOwner();
    linkOwner(Value);
    if (Value)
        FreeNotification(Value);
    Update();
    NotifyEmptyChange();
}

bool TBaseObject::AnyData() const
{
    EnsureInit();
    return m_oid > 0;
}

void TBaseObject::Export(TExportModifyer &) {}
void TBaseObject::Import(TImportModifyer &) {}

void TBaseObject::Init()
{
    if (!GetState().Empty() || m_oid <= 0)
        return;
    loadFromMapper();
}

void TBaseObject::loadFromMapper()
{
    IncludeState(S::bsInitializing);
    // Loaded also after a failure, so that a failing row is not read again at every getter.
    const auto finish = OnScopeExit([this] {
        IncludeState(S::bsLoaded);
        ExcludeState(S::bsInitializing);
    });
    WrapMapperCall(QStringLiteral("Error initializing "), QStringLiteral(" in PD."), [&] { GetProxyBase().Init(this); });
}

void TBaseObject::BeginInit()
{
    if (GetInitializing()) {
        ++m_initCount;
    } else {
        IncludeState(S::bsInitializing);
        m_initCount = 1;
    }
}

void TBaseObject::EndInit()
{
    if (--m_initCount <= 0) {
        m_initCount = 0;
        ExcludeState(S::bsInitializing);
    }
}

namespace {

// The texts around a failed write's message, made once: every write hands them on.
const QString &updatingPrefix()
{
    static const QString text = QStringLiteral("Error updating ");
    return text;
}

const QString &inPDSuffix()
{
    static const QString text = QStringLiteral(" in PD.");
    return text;
}

} // namespace

bool TBaseObject::Update()
{
    if (GetState().Empty()) {
        if (m_oid >= 0)
            Init();
        else if (m_owner)
            m_oid = 0; // a placeholder that received data while owned becomes a new object
    }
    if (GetUpdating())
        m_updatePending = true;
    if (!writableNow())
        return false;
    handToMapper();
    return true;
}

void TBaseObject::handToMapper()
{
    IncludeState(S::bsUpdating);
    const auto finish = OnScopeExit([this] { ExcludeState(S::bsUpdating); });
    WrapMapperCall(updatingPrefix(), inPDSuffix(), [&] { GetProxyBase().Update(this); });
    IncludeState(S::bsLoaded);
}

bool TBaseObject::writableNow() const
{
    // The class first: it is known from the object's first cache line, and the sums, written most
    // often, publish no user ID, so that their writes never read the user ID's line.
    return m_oid != -1 && GetState() == TBaseState{S::bsLoaded} && !(publishesUserID() && m_userID.isEmpty());
}

void TBaseObject::UpdateAll(std::span<TBaseObject *const> Objects)
{
    for (std::size_t i = 0, n = Objects.size(); i < n;) {
        TBaseObject *first = Objects[i];
        // writableNow, with the class's answer kept for the run.
        const bool needsUserID = first->publishesUserID();
        if (first->m_oid == -1 || first->GetState() != TBaseState{S::bsLoaded} ||
            (needsUserID && first->m_userID.isEmpty())) {
            first->Update(); // what Update does to an object it does not hand over
            ++i;
            continue;
        }
        // A run: the objects after the first that share its mapper and can be written now. One of
        // the first's class (as the rows of one list are) needs only its own state, user ID and
        // cached mapper read. Each object of the run is in its write state for the whole call, as
        // Update keeps it during its own: it enters it as it joins.
        TProxyBase &proxy = first->GetProxyBase();
        const std::type_info &type = typeid(*first);
        const std::size_t from = i;
        std::size_t end = i + 1;
        bool written = false;
        first->IncludeState(S::bsUpdating);
        const auto finish = OnScopeExit([&Objects, from, &end, &written] {
            for (TBaseObject *o : Objects.subspan(from, end - from)) {
                o->ExcludeState(S::bsUpdating);
                if (written)
                    o->IncludeState(S::bsLoaded);
            }
        });
        for (; end < n; ++end) {
            TBaseObject &o = *Objects[end];
            const bool sameClass = &typeid(o) == &type;
            const bool writable = sameClass ? o.m_oid != -1 && o.GetState() == TBaseState{S::bsLoaded} &&
                                                  !(needsUserID && o.m_userID.isEmpty())
                                            : o.writableNow();
            if (!writable || (!(sameClass && o.cachedProxy() == &proxy) && &o.GetProxyBase() != &proxy))
                break;
            o.IncludeState(S::bsUpdating);
        }
        const std::span<TBaseObject *const> run = Objects.subspan(i, end - i);
        first->WrapMapperCall(updatingPrefix(), inPDSuffix(),
                              [&] { proxy.UpdateBatch(run); });
        written = true;
        i = end;
    }
}

void TBaseObject::EndUpdate()
{
    if (--m_updateCount > 0)
        return;
    m_updateCount = 0;
    ExcludeState(S::bsUpdating);
    if (m_updatePending) {
        m_updatePending = false;
        Update();
    }
}

void TBaseObject::Reload()
{
    if (!GetLoaded())
        return;
    m_reloading = true;
    const auto finish = OnScopeExit([this] { m_reloading = false; });
    DoReload();
    ClearAssociations();
    ExcludeState(S::bsLoaded);
}

void TBaseObject::Clear()
{
    IncludeState(S::bsClearing);
    const auto finish = OnScopeExit([this] { ExcludeState(S::bsClearing); });
    ClearAssociations();
    GetProxyBase().Clear(this);
}

void TBaseObject::Assign(TBaseObject *Source)
{
    if (!Source || (m_emptyInstance && Source->m_emptyInstance))
        return;
    BeginUpdate();
    m_updatePending = true;
    {
        // A failed copy closes the bracket without writing the half-copied values.
        const auto abandon = OnScopeFailure([this] {
            m_updatePending = false;
            EndUpdate();
        });
        Source->Init();
        AssignTo(Source);
        if (m_oid == -1 && !m_emptyInstance)
            m_oid = 0;
        SetComment(Source->GetComment());
        SetShortNote(Source->GetShortNote());
        SetText(Source->m_text);
        SetUserID(Source->GetUserID());
        SetExchangeIndex(Source->GetExchangeIndex());
        SetActionHistory(Source->GetActionHistory());
        if (!m_emptyInstance)
            IncludeState(S::bsLoaded);
    }
    EndUpdate();
}

void TBaseObject::AssignTo(TBaseObject *) {}

void TBaseObject::Delete()
{
    TDeleteModifyer modifyer;
    Delete(modifyer);
}

void TBaseObject::Delete(TDeleteModifyer &Modifyer)
{
    if (GetPersistent())
        GetProxyBase().Update(nullptr);
    bool Continue = true;
    IncludeState(S::bsDestroying);
    if (GetPersistent()) {
        DoDelete(Modifyer);
        ModifyChildren(Modifyer);
        if (Modifyer.GetOnModify())
            Modifyer.GetOnModify()(this, Continue);
    }
    if (!Continue)
        return;
    if (GetPersistent())
        GetProxyBase().DeleteInstance(this);
    if (m_ownerList) {
        // Sought from the end: a list emptied item by item goes last first, and then this finds
        // its item at once and takes it off without moving the others.
        const auto &items = m_ownerList->RawItems();
        if (const auto it = std::find(items.rbegin(), items.rend(), this); it != items.rend())
            m_ownerList->Delete(int(items.rend() - it) - 1);
    }
    Free();
}

void TBaseObject::DoDelete(TDeleteModifyer &)
{
    if (!m_emptyInstance)
        SetState({S::bsDeleting});
}

void TBaseObject::AddChild(TBaseObject *) {}

// --- TSingleObject -------------------------------------------------------------------------------

void TSingleObject::Modify(TCustomModifyer &Modifyer)
{
    TBaseObject::Modify(Modifyer);
    if (auto *deleting = dynamic_cast<TDeleteModifyer *>(&Modifyer); deleting && !GetEmptyInstance()) {
        ClearState();
        Delete(*deleting);
    }
}

bool TSingleObject::Update()
{
    if (GetUpdating()) {
        // Inside a bracket only remember the change; EndUpdate writes.
        TBaseObject::Update();
        return false;
    }
    if (GetEmptyInstance() && GetCurrentParent()) {
        NotifyEmptyChange();
        return false;
    }
    return TBaseObject::Update();
}

} // namespace kv

// --- Links and placeholders ----------------------------------------------------------------------

namespace kv {

TBaseObject::TNotifyLinks *TBaseObject::linkTable() const
{
    return (m_links & 1u) ? reinterpret_cast<TNotifyLinks *>(m_links & ~std::uintptr_t(1)) : nullptr;
}

TBaseObject::TNotifyLinks &TBaseObject::ensureLinkTable()
{
    if (TNotifyLinks *table = linkTable())
        return *table;
    auto table = std::make_unique<TNotifyLinks>(this);
    if (m_links)
        table->add(reinterpret_cast<TBaseObject *>(m_links));
    m_links = reinterpret_cast<std::uintptr_t>(table.release()) | 1u;
    return *linkTable();
}

void TBaseObject::dropLinkTable()
{
    if (TNotifyLinks *table = linkTable()) {
        table->release();
        delete table;
    }
    m_links = 0;
}

std::vector<TBaseObject *> TBaseObject::NotifyList() const
{
    if (const TNotifyLinks *table = linkTable())
        return table->Partners();
    if (m_links)
        return {reinterpret_cast<TBaseObject *>(m_links)};
    return {};
}

int TBaseObject::NotifyCount() const
{
    if (const TNotifyLinks *table = linkTable())
        return int(table->live);
    return m_links ? 1 : 0;
}

// Made part of linkPartner, which asks it for both sides: half of the calls find the partner
// linked already, and the call cost as much as the answer.
[[gnu::always_inline]] inline bool TBaseObject::addLink(TBaseObject *Partner)
{
    if (!m_links) {
        m_links = reinterpret_cast<std::uintptr_t>(Partner);
        return true;
    }
    // A sole partner other than this one (the callers' inline test passed), or a table.
    TNotifyLinks *table = linkTable();
    if (table && table->contains(Partner))
        return false;
    ensureLinkTable().add(Partner);
    return true;
}

void TBaseObject::linkPartner(TBaseObject *Partner)
{
    if (!Partner || Partner == this)
        return;
    static_assert(alignof(TBaseObject) > 1, "bit 0 of a partner's address tags the link table");
    // The partner's FreeNotification back to this object and this object's to the partner again,
    // written out: a new pair's link then costs one call, not three. The order of the links and
    // notifications is the nested calls' own (a handler may have dropped a link meanwhile).
    if (!addLink(Partner))
        return;
    Partner->Notification(this, TOperation::opInsert);
    if (Partner->m_links == reinterpret_cast<std::uintptr_t>(this) || !Partner->addLink(this))
        return;
    Notification(Partner, TOperation::opInsert);
    if (m_links == reinterpret_cast<std::uintptr_t>(Partner))
        return;
    // What contains answers at once (the partner just added is the one asked for last); anything
    // else goes the full way.
    if (const TNotifyLinks *table = linkTable(); table && table->last == Partner)
        return;
    linkPartner(Partner);
}

void TBaseObject::RemoveNotification(TBaseObject *Partner)
{
    TNotifyLinks *table = linkTable();
    if (!table) {
        if (Partner && m_links == reinterpret_cast<std::uintptr_t>(Partner))
            m_links = 0;
        return;
    }
    table->remove(Partner);
    if (table->empty() && table->walking == 0)
        dropLinkTable();
}

void TBaseObject::RemoveFreeNotification(TBaseObject *Partner)
{
    RemoveNotification(Partner);
    if (Partner)
        Partner->RemoveNotification(this);
}

void TBaseObject::DropReference(TBaseObject *Partner)
{
    if (m_owner == Partner)
        linkOwner(nullptr);
    if (m_currentParent == Partner)
        m_currentParent = nullptr;
}

void TBaseObject::NotifyObjects(TOperation Operation)
{
    if (!m_links)
        return;
    if (!linkTable()) {
        // The sole partner: what the walk below does for one link, without making a table.
        TBaseObject *partner = reinterpret_cast<TBaseObject *>(m_links);
        try {
            partner->Notification(this, Operation);
        } catch (...) {
            LogHandledFailure(QStringLiteral("Error notifying ") + partner->ClassName() + QStringLiteral(" of ")
                              + ClassName() + QStringLiteral(" OID: ") + QString::number(m_oid));
            RemoveNotification(partner);
            partner->RemoveNotification(this);
        }
        return;
    }
    TNotifyLinks &links = *linkTable();
    ++links.walking;
    for (std::size_t i = links.order.size(); i-- > 0;) {
        if (i >= links.order.size())
            continue;
        TBaseObject *partner = links.order[i];
        if (!partner)
            continue;
        try {
            partner->Notification(this, Operation);
        } catch (...) {
            // A failing partner is dropped, in both directions so that it keeps no stale link.
            LogHandledFailure(QStringLiteral("Error notifying ") + partner->ClassName() + QStringLiteral(" of ")
                              + ClassName() + QStringLiteral(" OID: ") + QString::number(m_oid));
            links.remove(partner);
            partner->RemoveNotification(this);
        }
    }
    --links.walking;
    if (links.empty() && links.walking == 0)
        dropLinkTable();
}

void TBaseObject::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Operation == TOperation::opRemove && Partner) {
        if (m_owner == Partner)
            linkOwner(nullptr);
        if (m_currentParent == Partner)
            m_currentParent = nullptr;
        RemoveNotification(Partner);
    }
    if (m_rare && m_rare->onNotification) {
        const TNotificationEvent handler = m_rare->onNotification;
        handler(Partner, Operation);
    }
    if (Operation == TOperation::opAccChange && GetState() == TBaseState{S::bsLoaded})
        Update();
}

void TBaseObject::NotifyEmptyChange()
{
    if (m_emptyInstance && m_currentParent && !GetClearing())
        m_currentParent->Notification(this, TOperation::opAccChange);
}

TRefValue::TRefValue(TOwned<TBaseObject> Owned) : m_obj(Owned.release()), m_owned(m_obj != nullptr) {}

TRefValue &TRefValue::operator=(TRefValue &&Other) noexcept
{
    if (this != &Other) {
        if (m_owned)
            freeOwned();
        m_obj = Other.m_obj;
        m_owned = Other.m_owned;
        Other.forget();
    }
    return *this;
}

void TRefValue::freeOwned() noexcept
{
    TBaseObject *placeholder = m_obj;
    forget();
    try {
        placeholder->IncludeState(S::bsDestroying);
        placeholder->Free();
    } catch (...) {
        LogHandledFailure(QStringLiteral("Error freeing a placeholder of ") + placeholder->ClassName());
    }
}

void TBaseObject::releaseOwner()
{
    if (!m_owner)
        return;
    if (!m_emptyInstance)
        RemoveFreeNotification(m_owner);
    linkOwner(nullptr);
}

void TBaseObject::FreeObject(TRef &Ref)
{
    if (!Ref.get())
        return;
    // The field is empty before its object goes, so that the object's release cannot reach a field
    // that still names it.
    TRefValue held = Ref.Take();
    try {
        // A shared empty instance keeps no links of its own to drop.
        if (!m_emptyInstance)
            RemoveFreeNotification(held.get());
    } catch (...) {
        LogHandledFailure(QStringLiteral("Error releasing a reference of ") + ClassName() + QStringLiteral(" OID: ")
                          + QString::number(m_oid));
    }
    // An owned placeholder is freed here, when held goes.
}

namespace {

// A private placeholder of Proxy's class carrying AUserID; not persistent (no mapper calls), owned
// by the value.
TRefValue newPlaceholder(TProxyBase &Proxy, const QString &AUserID)
{
    TBaseObject *p = Proxy.CreateInstance(-1);
    if (p) {
        p->SetPersistent(false);
        p->SetUserIDEx(AUserID);
    }
    return TRefValue::Take(p);
}

} // namespace

TRefValue TBaseObject::CreateEmptyObject(const TClassInfo *AClass, const QString &AUserID)
{
    // While the program shuts down the mappers may already be gone: nothing may be made then.
    if (GetDestroying() || TPDList::GetInstance()->GetDestroying())
        return nullptr;
    TRefValue result;
    if (!AClass || AClass == &TBaseObject::StaticClassInfo()) {
        auto *plain = new TBaseObject(nullptr, -1);
        plain->SetPersistent(false);
        plain->SetUserIDEx(AUserID);
        result = TRefValue::Take(plain);
    } else if (!AUserID.isEmpty()) {
        result = newPlaceholder(GetProxy(*AClass), AUserID);
    } else {
        result = TRefValue::View(GetProxy(*AClass).GetEmpty());
    }
    if (result)
        FreeNotification(result.get());
    return result;
}

void TBaseObject::CreateAggregation(const TClassInfo &AClass, TRef &Ref, bool ASetOwner)
{
    Init();
    if (!Ref)
        Ref = GetProxy(AClass).GetEmpty();
    else if (Ref->m_oid > 0 && !Ref->GetLoaded()) {
        TBaseObject *registered = GetProxy(AClass).CreateInstance(Ref->m_oid);
        // Only a stored object has a positive OID: the field names another view.
        if (registered && registered != Ref)
            Ref = registered;
    }
    if (!Ref)
        return;
    if (ASetOwner && !Ref->m_emptyInstance && Ref->m_owner != this)
        Ref->linkOwner(this);
    Ref->m_currentParent = this;
    FreeNotification(Ref);
}

void TBaseObject::CreateAssociation(const TClassInfo &AClass, TRef &Ref, TBaseObject *AOwner)
{
    Init();
    if (!Ref)
        Ref = GetProxy(AClass).GetEmpty();
    if (!Ref)
        return;
    if (!Ref->m_emptyInstance && (Ref->m_oid == -1 || (AOwner && Ref->m_owner != AOwner))) {
        // The field is empty while the mapper resolves and names the answer before the old object
        // is released: that release must not reach this object's Notification while a field still
        // points at it (that put a new placeholder there, overwritten and lost here).
        TRefValue held = Ref.Take();
        const auto restore = OnScopeFailure([&] {
            if (!Ref)
                Ref = std::move(held);
        });
        TRefValue resolved = GetProxy(AClass).GetAssociation(held, AOwner);
        if (!resolved || resolved.get() == held.get()) {
            // No answer, or the same object: the field keeps it with the ownership it has left
            // (a mapper that keeps it took that out of held).
            resolved.Release();
            resolved = std::move(held);
        } else if (held) {
            RemoveFreeNotification(held.get());
        }
        Ref = std::move(resolved);
        // An owned placeholder that was replaced is freed when held goes.
        if (!Ref)
            return;
    }
    Ref->m_currentParent = this;
    if (!Ref->m_emptyInstance)
        FreeNotification(Ref);
}

bool TBaseObject::SetAggregation(TRef &Ref, TBaseObject *Value)
{
    if (Value)
        Value->SetOwner(this);
    return SetAssociation(Ref, Value);
}

bool TBaseObject::SetAssociation(TRef &Ref, TBaseObject *Value, const TChangeEvent &OnChange)
{
    return SetAssociation(Ref, TRefValue::View(Value), OnChange);
}

bool TBaseObject::SetAssociation(TRef &Ref, TRefValue Held, const TChangeEvent &OnChange)
{
    Init();
    TBaseObject *Value = Held.get();
    if (Ref == Value)
        return false;
    if (Ref && !Ref->m_emptyInstance && Ref->m_oid != -1)
        TLookupScope::ReportRepointing("a link set to another object");
    if (OnChange)
        OnChange(TListNotification::lnDeleted, Ref);
    FreeObject(Ref);
    Ref = std::move(Held);
    // The link lets this object drop the reference when Value is destroyed.
    if (Value && !Value->m_emptyInstance)
        FreeNotification(Value);
    if (OnChange)
        OnChange(TListNotification::lnAdded, Value);
    Update();
    return true;
}

void TBaseObject::ChangeAggregation(TRef &Ref, TBaseObject *Partner, TOperation Operation, TBaseObject *AOwner)
{
    switch (Operation) {
    case TOperation::opRemove:
        RemoveFreeNotification(Partner);
        Ref = nullptr;
        return;
    case TOperation::opAccChange: {
        // The real record is the mapper's.
        TBaseObject *result = Partner->InitEmptyAggregation(AOwner, !GetInitializing());
        if (Partner->m_emptyInstance) {
            ClearEmptyInstance(Partner);
            RemoveFreeNotification(Partner);
        }
        Ref = result;
        return;
    }
    default:
        return;
    }
}

void TBaseObject::ChangeAssociation(TRef &Ref, TBaseObject *Partner, TOperation Operation, TBaseObject *AOwner)
{
    switch (Operation) {
    case TOperation::opRemove: {
        TRefValue result;
        if (!GetDestroying())
            result = newPlaceholder(GetProxy(*Partner->ClassType()), Partner->m_userID);
        RemoveFreeNotification(Partner);
        Ref = std::move(result);
        return;
    }
    case TOperation::opAccChange: {
        TRefValue partner = TRefValue::View(Partner);
        TRefValue result = GetProxy(*Partner->ClassType()).GetAssociation(partner, AOwner);
        if (Partner->m_emptyInstance) {
            ClearEmptyInstance(Partner);
            RemoveFreeNotification(Partner);
        }
        Ref = std::move(result);
        return;
    }
    default:
        return;
    }
}

TBaseObject *TBaseObject::InitEmptyAggregation(TBaseObject *AOwner, bool)
{
    // A placeholder (OID -1) turns into a new record; a stored OID gives the mapper's instance.
    TBaseObject *result = GetProxyBase().CreateInstance(m_oid < 0 ? 0 : m_oid);
    if (result) {
        result->linkOwner(AOwner);
        if (AOwner)
            result->FreeNotification(AOwner);
    }
    return result;
}

TBaseObject *TSingleObject::InitEmptyAggregation(TBaseObject *AOwner, bool ACopy)
{
    TBaseObject *result = TBaseObject::InitEmptyAggregation(AOwner, ACopy);
    if (ACopy && result) {
        result->Assign(this);
        // Other owners still read the shared empty instance: it takes back its class's defaults
        // (the mapper's cleared values would read as a record of its own).
        if (GetEmptyInstance())
            takeClassDefaults();
        else
            Clear();
    }
    return result;
}

void TSingleObject::takeClassDefaults()
{
    TOwned<TBaseObject> defaults = MakeObjectOf(ClassType());
    if (!defaults)
        return;
    defaults->SetOIDEx(-1);
    IncludeState(S::bsClearing); // no change notice to the owner that is leaving
    const auto finish = OnScopeExit([this] { ExcludeState(S::bsClearing); });
    Assign(defaults.get());
}

void TBaseObject::ClearEmptyInstance(TBaseObject *Obj)
{
    if (!Obj)
        return;
    Obj->m_userID.clear();
    Obj->m_oid = -1;
    Obj->linkOwner(nullptr);
    Obj->m_currentParent = nullptr;
}

void TBaseObject::ClearAssociations()
{
    if (GetPersistent() && m_owner && !m_owner->GetDestroying() && !m_reloading)
        releaseOwner();
}

} // namespace kv
