#include "domain/core/BaseLists.h"
#include "domain/core/TextOrder.h"

#include "domain/core/Proxies.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/TreeModifyers.h"
#include "domain/helpers/UniqueIDs.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QHash>

#include <algorithm>
#include <cassert>
#include <utility>

namespace kv {

using S = TBaseStateMember;

KV_IMPLEMENT_CLASS(TBaseList, TCustomPersistent, KV_FACTORY(TBaseList))
KV_IMPLEMENT_CLASS(TContainerList, TBaseList, KV_FACTORY(TContainerList))
KV_IMPLEMENT_CLASS(TAssociation, TObject, KV_FACTORY(TAssociation))

namespace {

const char *const kMissingObject = "<< The object do not exists! >>";

// One of the list's comparisons as a plain function (the virtual call still picks a subclass's).
template <int (TBaseList::*Method)(TBaseObject *, TBaseObject *)>
int callCompare(TBaseList *List, TBaseObject *A, TBaseObject *B)
{
    return (List->*Method)(A, B);
}

int compareTexts(const QString &a, const QString &b)
{
    // Upper-casing changes neither the length nor the case-blind order of ASCII texts: they are
    // compared as they stand, without two copies per comparison (sorts and searches run it
    // log n times per look-up).
    int order = 0;
    if (AsciiTextOrder(a, b, order))
        return order;
    return CompareTextEx(a.toUpper(), b.toUpper());
}

// The user ID an item is ordered by: in place where its class keeps GetUserID's answer as it is
// stored, else GetUserID's answer held in Scratch.
const QString &orderUserID(const TBaseObject *Item, QString &Scratch)
{
    if (const QString *stored = Item->StoredUserID())
        return *stored;
    Scratch = Item->GetUserID();
    return Scratch;
}

} // namespace

// --- Construction, loading -----------------------------------------------------------------------

TBaseList::TBaseList(TBaseObject *AOwner) : TCustomPersistent(AOwner) {}

TBaseList::~TBaseList()
{
    IncludeState(S::bsDestroying);
    for (TBaseObject *item : m_items)
        if (item && item->GetOwnerList() == this)
            item->SetOwnerList(nullptr);
}

void TBaseList::Init()
{
    const TBaseState state = GetState();
    if (!(state.Empty() || state == TBaseState{S::bsUpdating}))
        return;
    // The children of a new or placeholder owner are never read. Inside the owner's update
    // bracket, and for the observers told of a write the mapper has made, they load as anywhere
    // else: an empty answer there would pass for a list without items. Only while the mapper
    // writes the owner's row is the list not read, and nothing may ask for it then.
    if (m_owner && m_owner->GetOID() <= 0)
        return;
    if (m_owner && m_owner->HasState(S::bsUpdatingInternal)) {
        assert(!"a list is asked for while the mapper writes its owner");
        return;
    }
    BeginInit();
    const auto finish = OnScopeExit([this] {
        IncludeState(S::bsLoaded);
        EndInit();
        m_needSort = true;
    });
    WrapMapperCall(QStringLiteral("Error initializing "), QStringLiteral(" in PD."), [&] {
        GetProxyBase().Init(this);
        DoInit();
    });
}

void TBaseList::Reload()
{
    ExcludeState(S::bsLoaded);
}

bool TBaseList::AnyData() const
{
    return const_cast<TBaseList *>(this)->GetCount() > 0;
}

void TBaseList::Export(TExportModifyer &) {}
void TBaseList::Import(TImportModifyer &) {}

bool TBaseList::CheckObject(TImportModifyer &Modifyer)
{
    if (!ContainClassName(Modifyer.GetSelected()))
        return false;
    bool isNumber = false;
    int ownerIndex = Modifyer.GetValue(QStringLiteral("Owner")).toInt(&isNumber, 10);
    if (!isNumber)
        ownerIndex = -1; // missing or not a number
    if (ownerIndex == 0)
        return true;
    return OwnerRef() && OwnerRef()->GetExchangeIndex() == ownerIndex;
}

TBaseObject *TBaseList::GetImportObject(TImportModifyer &Modifyer)
{
    const QString userID = Modifyer.GetValue(GetProxyBase().GetUserIDName());
    if (!userID.isEmpty() && FindFirst(userID))
        return GetActiveItem();
    return Add();
}

void TBaseList::ModifyChildren(TCustomModifyer &Modifyer)
{
    Init();
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->Modify(Modifyer);
}

// --- Access --------------------------------------------------------------------------------------

int TBaseList::GetCount()
{
    if (GetPersistent())
        Init();
    if (m_needSort)
        SortList();
    return int(m_items.size());
}

TBaseObject *TBaseList::GetItem(int Index)
{
    if (m_needSort)
        SortList();
    TBaseObject *item = m_items.at(std::size_t(Index));
    item->Init();
    return item;
}

void TBaseList::SetItem(int Index, TBaseObject *Item)
{
    m_items.at(std::size_t(Index)) = Item;
}

void TBaseList::SetCount(int N)
{
    m_items.resize(std::size_t(std::max(0, N)), nullptr);
}

int TBaseList::GetIndex(const TBaseObject *Item)
{
    if (m_needSort)
        SortList();
    auto it = std::find(m_items.begin(), m_items.end(), Item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

bool TBaseList::ItemExists(const TBaseObject *Item) const
{
    return std::find(m_items.begin(), m_items.end(), Item) != m_items.end();
}

TBaseObject *TBaseList::GetItemByID(std::int32_t AOID, bool ANoInit)
{
    if (!ANoInit)
        GetCount();
    return m_oidIndex.Find(AOID);
}

TBaseObject *TBaseList::GetItemByID(const QString &UserID)
{
    if (UserID.isEmpty() || GetCount() == 0)
        return nullptr;
    SetSortType(stUserID);
    PrepareCompare();
    TBaseObject *found = nullptr;
    if (HasComparison()) {
        TOwned<TBaseObject> spare;
        TBaseObject *probe = probeFor(UserID, spare);
        const auto release = OnScopeExit([this, &spare] { releaseProbe(spare); });
        int L = 0, R = int(m_items.size()) - 1;
        // Binary search: the found item has that user ID, not necessarily the first of several.
        while (!found) {
            if (L >= R) {
                if (L == R && compareItems(probe, m_items[std::size_t(L)]) == 0)
                    found = m_items[std::size_t(L)];
                break;
            }
            const int mid = L + (R - L) / 2;
            const int c = compareItems(probe, m_items[std::size_t(mid)]);
            if (c == 0)
                found = m_items[std::size_t(mid)];
            else if (c < 0)
                R = mid - 1;
            else
                L = mid + 1;
        }
    }
    FinalizeCompare();
    return found;
}

TBaseObject *TBaseList::GetItemByItem(const TBaseObject *Item)
{
    Init();
    if (!Item)
        return nullptr;
    const QString userID = Item->GetUserID();
    if (userID.isEmpty())
        return nullptr;
    for (TBaseObject *it : m_items)
        if (it && it->GetUserID().compare(userID, Qt::CaseInsensitive) == 0 && it->ClassName() == Item->ClassName())
            return it;
    return nullptr;
}

QString TBaseList::GetName(const QString &UserID)
{
    if (UserID.isEmpty())
        return {};
    TBaseObject *item = GetItemByID(UserID);
    if (!item || item->GetText().isEmpty())
        return QString::fromLatin1(kMissingObject);
    return item->GetText();
}

QString TBaseList::GetName(std::int32_t AOID)
{
    if (AOID < 0)
        return {};
    TBaseObject *item = GetItemByID(AOID);
    return item ? item->GetText() : ResourceString(kMissingObject);
}

bool TBaseList::FindFirst(const QString &UserID)
{
    setActiveIndex(-1);
    TBaseObject *item = GetItemByID(UserID);
    if (!item)
        return false;
    int idx = int(std::find(m_items.begin(), m_items.end(), item) - m_items.begin());
    PrepareCompare();
    if (HasComparison())
        while (idx > 0 && compareItems(m_items[std::size_t(idx - 1)], m_items[std::size_t(idx)]) == 0)
            --idx;
    FinalizeCompare();
    setActiveIndex(idx);
    return true;
}

TBaseObject *TBaseList::GetActiveItem()
{
    const int a = GetActiveIndex();
    return a >= 0 && a < int(m_items.size()) ? m_items[std::size_t(a)] : nullptr;
}

void TBaseList::Next()
{
    Init();
    if (GetActiveIndex() < 0)
        return;
    PrepareCompare();
    const std::size_t a = std::size_t(m_extras->ActiveIndex);
    if (HasComparison() && a + 1 < m_items.size() && compareItems(m_items[a + 1], m_items[a]) == 0)
        ++m_extras->ActiveIndex;
    else
        m_extras->ActiveIndex = -1;
    FinalizeCompare();
}

void TBaseList::Prew()
{
    Init();
    const int a = GetActiveIndex();
    if (a > 0 && a < int(m_items.size()) &&
        m_items[std::size_t(a - 1)]->GetUserID().compare(m_items[std::size_t(a)]->GetUserID(), Qt::CaseInsensitive) == 0)
        --m_extras->ActiveIndex;
    else
        setActiveIndex(-1);
}

void TBaseList::setActiveIndex(int Value)
{
    if (Value >= 0 || m_extras)
        extras().ActiveIndex = Value;
}

int TBaseList::UserIDIndex(TBaseObject *Item)
{
    Init();
    if (!Item || !FindFirst(Item->GetUserID()))
        return -1;
    if (GetActiveItem() == Item)
        Next();
    return GetActiveIndex();
}

TBaseObject *TBaseList::FindUniqID(const QString &Text)
{
    for (TBaseObject *it : m_items)
        if (it && it->UniqUserID() == Text)
            return it;
    return nullptr;
}

TBaseObject *TBaseList::FindViaUniqueID(const QString &UniqueID, int &Pos)
{
    for (int i = std::max(0, Pos); i < int(m_items.size()); ++i)
        if (m_items[std::size_t(i)]->GetUniqueID() == UniqueID) {
            Pos = i + 1;
            return m_items[std::size_t(i)];
        }
    return nullptr;
}

void TBaseList::FindAllObjectsByUniqueID(const TBaseObject *, bool, std::vector<TBaseObject *> &) {}

bool TBaseList::LocateEqualUniqueIDs(TBaseObject *&A, TBaseObject *&B)
{
    // The pair the nested scan (i, then j > i) meets first: the smallest i that has a later twin.
    QHash<QString, std::vector<int>> positions;
    for (int i = 0; i < int(m_items.size()); ++i) {
        const QString id = m_items[std::size_t(i)]->GetUniqueID();
        if (!id.isEmpty())
            positions[id].push_back(i);
    }
    for (int i = 0; i < int(m_items.size()); ++i) {
        const QString id = m_items[std::size_t(i)]->GetUniqueID();
        if (id.isEmpty())
            continue;
        const auto &pos = positions[id];
        if (pos.size() > 1 && pos.front() == i) {
            A = m_items[std::size_t(i)];
            B = m_items[std::size_t(pos[1])];
            return true;
        }
    }
    return false;
}

QString TBaseList::advance(QString ID, int N) const
{
    for (int i = 0; i < N; ++i)
        if (!IncreseID(ID))
            break;
    return ID;
}

QString TBaseList::lastUserID()
{
    const int saved = m_sortType;
    SetSortType(stUserID);
    const QString last = m_items.empty() ? QString() : m_items.back()->GetUserID();
    SetSortType(saved);
    return last;
}

QString TBaseList::FindNextFree(int N)
{
    if (GetCount() == 0)
        return QStringLiteral("??");
    const QString last = lastUserID();
    bool ok = false;
    const qlonglong value = last.toLongLong(&ok);
    if (ok && QString::number(value) == last)
        return QString::number(value + N);
    return advance(last, N);
}

QString TBaseList::FindNextFreeFromID(const QString &Start, int N)
{
    const QString next = advance(Start, N);
    Init();
    for (TBaseObject *it : m_items)
        if (it && it->GetUserID() == next)
            return FindNextFree(N);
    return next;
}

// --- Comparisons and sorting ---------------------------------------------------------------------

int TBaseList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 == Item2 ? 0 : (Item1 ? 1 : -1);
    QString held1, held2;
    return compareTexts(orderUserID(Item1, held1), orderUserID(Item2, held2));
}

int TBaseList::DecendingUserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 == Item2 ? 0 : (Item1 ? -1 : 1);
    QString held1, held2;
    return compareTexts(orderUserID(Item2, held2), orderUserID(Item1, held1));
}

int TBaseList::TextCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 == Item2 ? 0 : (Item1 ? 1 : -1);
    return compareTexts(Item1->GetText(), Item2->GetText());
}

int TBaseList::DecendingTextCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 == Item2 ? 0 : (Item1 ? -1 : 1);
    return compareTexts(Item2->GetText(), Item1->GetText());
}

int TBaseList::UserNumberCompare(TBaseObject *, TBaseObject *) { return 0; }
int TBaseList::DecendingUserNumberCompare(TBaseObject *, TBaseObject *) { return 0; }
int TBaseList::UniqueIDCompare(TBaseObject *, TBaseObject *) { return 0; }
int TBaseList::DecendingUniqueIDCompare(TBaseObject *, TBaseObject *) { return 0; }

void TBaseList::SetSortType(int T)
{
    if (T != m_sortType)
        m_needSort = true;
    m_sortType = T;
    if (m_needSort)
        SortList();
}

const TCompareEvent &TBaseList::GetOnCompare() const
{
    static const TCompareEvent none;
    return m_extras ? m_extras->Compare : none;
}

void TBaseList::SetOnCompare(TCompareEvent Event)
{
    m_sortType = Event ? stOnCompare : stUserID;
    setAssignedCompare(std::move(Event));
    m_needSort = true;
}

void TBaseList::setAssignedCompare(TCompareEvent Event)
{
    m_sortCompare = nullptr;
    if (Event || m_extras)
        extras().Compare = std::move(Event);
}

void TBaseList::PrepareCompare()
{
    if (HasComparison())
        return;
    TListCompare method = nullptr;
    switch (m_sortType) {
    case stUserID: method = &callCompare<&TBaseList::UserIDCompare>; break;
    case stText: method = &callCompare<&TBaseList::TextCompare>; break;
    case stUserNumber: method = &callCompare<&TBaseList::UserNumberCompare>; break;
    case stUniqueID: method = &callCompare<&TBaseList::UniqueIDCompare>; break;
    case stDecendingUserID: method = &callCompare<&TBaseList::DecendingUserIDCompare>; break;
    case stDecendingText: method = &callCompare<&TBaseList::DecendingTextCompare>; break;
    case stDecendingUserNumber: method = &callCompare<&TBaseList::DecendingUserNumberCompare>; break;
    case stDecendingUniqueID: method = &callCompare<&TBaseList::DecendingUniqueIDCompare>; break;
    default: break; // 2 without an event, or an unknown type: no comparison
    }
    m_sortCompare = method;
}

void TBaseList::FinalizeCompare()
{
    if (!m_keepCompare)
        m_sortCompare = nullptr;
    m_needSort = false;
}

void TBaseList::SortList()
{
    Init();
    if (!m_needSort || !GetLoaded() || GetInitializing() || GetDestroying())
        return;
    if (m_items.size() > 1) {
        PrepareCompare();
        if (HasComparison() && !inOrder())
            QuickSort(0, int(m_items.size()) - 1);
        FinalizeCompare();
    } else {
        m_needSort = false; // nothing to order until an item comes
    }
}

bool TBaseList::inOrder()
{
    // A list loaded from a table usually arrives in key order: one pass spares the sort.
    for (std::size_t i = 1; i < m_items.size(); ++i)
        if (compareItems(m_items[i - 1], m_items[i]) > 0)
            return false;
    return true;
}

void TBaseList::SortList(TSortDirector *Director)
{
    if (!Director)
        return;
    setAssignedCompare([Director](TBaseObject *a, TBaseObject *b) { return Director->Sort(a, b); });
    if (m_items.size() > 1)
        QuickSort(0, int(m_items.size()) - 1);
    setAssignedCompare(nullptr);
    if (Director->GetFreeAfterSort())
        delete Director;
}

void TBaseList::QuickSort(int L, int R)
{
    int i;
    do {
        i = L;
        int j = R;
        TBaseObject *pivot = m_items[std::size_t(L + (R - L) / 2)];
        do {
            while (compareItems(m_items[std::size_t(i)], pivot) < 0)
                ++i;
            while (compareItems(m_items[std::size_t(j)], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(m_items[std::size_t(i)], m_items[std::size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (L < j)
            QuickSort(L, j);
        L = i;
    } while (i < R);
}

TBaseObject *TBaseList::CreateCompareObject(const QString &UserID)
{
    TBaseObject *probe = GetPersistent() ? GetProxyBase().CreateInstance(-1) : nullptr;
    if (!probe)
        probe = new TBaseObject(nullptr, -1);
    probe->SetPersistent(false);
    probe->SetUserIDEx(UserID);
    return probe;
}

TBaseObject *TBaseList::probeFor(const QString &UserID, TOwned<TBaseObject> &Spare)
{
    TListExtras &x = extras();
    if (x.ProbeInUse) {
        Spare.reset(CreateCompareObject(UserID));
        return Spare.get();
    }
    if (x.Probe)
        x.Probe->SetUserIDEx(UserID);
    else
        x.Probe.reset(CreateCompareObject(UserID));
    x.ProbeInUse = true;
    return x.Probe.get();
}

void TBaseList::releaseProbe(const TOwned<TBaseObject> &Spare)
{
    if (!Spare)
        m_extras->ProbeInUse = false;
}

int TBaseList::DoCompare(const QString &UserID, TBaseObject *Item)
{
    if (!HasComparison())
        return -1;
    TOwned<TBaseObject> spare;
    TBaseObject *probe = probeFor(UserID, spare);
    const auto release = OnScopeExit([this, &spare] { releaseProbe(spare); });
    return compareItems(probe, Item);
}

// --- Changing the list ---------------------------------------------------------------------------

void TBaseList::PrepareItem(TBaseObject *Item)
{
    Item->BeginInit();
    Item->SetOwnerList(this);
    Item->SetOwner(m_owner);
    Item->EndInit();
    if (!GetInitializing() && !GetUpdating())
        Item->Update();
}

void TBaseList::AddToBTree(TBaseObject *Item)
{
    if (Item->GetOID() > 0)
        m_oidIndex.Insert(Item->GetOID(), Item);
}

void TBaseList::DeleteFromBTree(TBaseObject *Item)
{
    if (Item->GetOID() > 0 && m_oidIndex.Find(Item->GetOID()) == Item)
        m_oidIndex.Erase(Item->GetOID());
}

int TBaseList::Add(TBaseObject *Item, bool APrepare)
{
    if (GetPersistent() && APrepare)
        PrepareItem(Item);
    Init();
    // Most lists hold a few items: room for them at once rather than growing 1, 2, 4.
    if (m_items.capacity() == 0)
        m_items.reserve(4);
    m_items.push_back(Item);
    const int pos = int(m_items.size()) - 1;
    Notify(Item, TListNotification::lnAdded);
    AddToBTree(Item);
    if (!GetInitializing())
        Update();
    return pos;
}

void TBaseList::Reserve(std::size_t Count)
{
    // The index grows as Add would let it (to the same size), but at once rather than three times
    // for a room's thirty lines.
    m_items.reserve(std::max<std::size_t>(m_items.size() + Count, 4));
    m_oidIndex.Reserve(Count);
}

TBaseObject *TBaseList::Add()
{
    Init();
    TBaseObject *item = GetProxyBase().CreateInstance(0);
    Add(item, true);
    return item;
}

void TBaseList::Delete(int Index)
{
    TBaseObject *item = m_items.at(std::size_t(Index));
    Notify(item, TListNotification::lnDeleted);
    m_items.erase(m_items.begin() + Index);
    if (item && item->GetOwnerList() == this)
        item->SetOwnerList(nullptr);
}

void TBaseList::Remove(TBaseObject *Item)
{
    Init();
    if (!Item)
        return;
    DeleteFromBTree(Item);
    auto it = std::find(m_items.begin(), m_items.end(), Item);
    if (it != m_items.end()) {
        m_items.erase(it);
        if (Item->GetOwnerList() == this)
            Item->SetOwnerList(nullptr);
    }
    Update();
}

void TBaseList::Forget(TBaseObject *Item)
{
    if (Item && ItemExists(Item))
        detachItem(Item);
}

void TBaseList::detachItem(TBaseObject *Item)
{
    DeleteFromBTree(Item);
    // From the end, as TBaseObject::Delete seeks: freeing the items last first stays linear.
    if (const auto it = std::find(m_items.rbegin(), m_items.rend(), Item); it != m_items.rend())
        m_items.erase(std::next(it).base());
    if (Item->GetOwnerList() == this)
        Item->SetOwnerList(nullptr);
}

void TBaseList::Clear()
{
    m_oidIndex.Clear();
    if (GetPersistent() && (!m_owner || m_owner->GetPersistent())) {
        if (m_items.empty()) { // nothing to delete: no failure text to prepare
            ExcludeState(S::bsLoaded);
            return;
        }
        const QString suffix = QStringLiteral(" in PD. ObjectID: ") +
                               QString::number(m_items.empty() ? 0 : m_items.front()->GetOID()) +
                               QStringLiteral(" Count: ") + QString::number(m_items.size());
        WrapMapperCall(QStringLiteral("Error clearing "), suffix, [&] {
            while (!m_items.empty()) {
                m_items.back()->IncludeState(S::bsDestroying);
                Delete(int(m_items.size()) - 1);
            }
        });
        ExcludeState(S::bsLoaded);
    } else {
        for (TBaseObject *item : m_items)
            if (item && item->GetOwnerList() == this)
                item->SetOwnerList(nullptr);
        m_items.clear();
    }
}

void TBaseList::DeleteAll()
{
    if (GetCount() == 0)
        return;
    {
        IncludeState(S::bsDeleting);
        const auto finish = OnScopeExit([this] { ExcludeState(S::bsDeleting); });
        // Items a delete walk has not visited yet have their children deleted first: below, with
        // their OID gone, the children would find no rows and be left behind.
        TDeleteModifyer walk;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (!m_items[i]->GetDeleting())
                m_items[i]->Modify(walk);
        TProxyBase &proxy = GetProxyBase();
        proxy.DeleteInstance(this);
        m_oidIndex.Clear();
        // Last first: each item then leaves the list from its end, so a long list goes in linear time.
        while (!m_items.empty()) {
            TBaseObject *item = m_items.back();
            proxy.DestroyInstance(item);
            item->SetOIDEx(0);
            item->Delete();
            // An item that did not name this list as its own is taken out here.
            if (!m_items.empty() && m_items.back() == item)
                m_items.pop_back();
        }
    }
    m_items.clear();
}

void TBaseList::Assign(TBaseList *Source)
{
    if (!Source)
        return;
    const int n = Source->GetCount();
    for (int i = 0; i < n; ++i) {
        TBaseObject *sourceItem = Source->GetItem(i);
        TBaseObject *target = GetItemByItem(sourceItem);
        if (!target) {
            target = GetProxyBase().CreateInstance(0);
            const bool listPersistent = GetPersistent();
            const bool itemPersistent = target->GetPersistent();
            SetPersistent(false);
            target->SetPersistent(false);
            target->SetOwnerList(this);
            target->SetOwner(m_owner);
            Add(target, true);
            target->SetPersistent(itemPersistent);
            SetPersistent(listPersistent);
        }
        target->Assign(sourceItem);
    }
    IncludeState(S::bsLoaded);
}

void TBaseList::Update()
{
    if (GetUpdating())
        m_updatePending = true;
    if (!GetLoaded() && !GetState().Empty())
        return;
    GetProxyBase().Update(this);
}

void TBaseList::OpenUpdateState()
{
    m_updatePending = false;
    IncludeState(S::bsUpdating);
}

bool TBaseList::CloseUpdateState()
{
    ExcludeState(S::bsUpdating);
    return std::exchange(m_updatePending, false);
}

void TBaseList::BeginUpdate()
{
    if (m_updateCount++ > 0)
        return;
    Init();
    for (TBaseObject *item : m_items)
        item->BeginUpdate();
    m_updatePending = false;
    IncludeState(S::bsUpdating);
}

void TBaseList::EndUpdate()
{
    if (--m_updateCount > 0)
        return;
    m_updateCount = 0;
    for (TBaseObject *item : m_items)
        item->EndUpdate();
    ExcludeState(S::bsUpdating);
    if (m_updatePending) {
        m_updatePending = false;
        Update();
    }
}

const TChangeEvent &TBaseList::GetOnChange() const
{
    static const TChangeEvent none;
    return m_extras ? m_extras->OnChange : none;
}

void TBaseList::SetOnChange(TChangeEvent Event)
{
    if (Event || m_extras)
        extras().OnChange = std::move(Event);
}

void TBaseList::SetContextCustomer(TBaseObject *Value)
{
    if (Value || m_extras)
        extras().ContextCustomer = Value;
}

TBaseList::TListExtras &TBaseList::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<TListExtras>();
    return *m_extras;
}

void TBaseList::DoChange(TListNotification Action, TBaseObject *Item)
{
    if (m_extras && m_extras->OnChange)
        m_extras->OnChange(Action, Item);
    m_needSort = true;
}

namespace {

// Made once, at start-up rather than behind a guard: a load notifies once per line it adds, and
// the texts are read only on a failure.
const QString kNotifyFailurePrefix = QStringLiteral("Error Notify "), kNotifyFailureSuffix = QStringLiteral(" in PD.");

} // namespace

void TBaseList::Notify(TBaseObject *Item, TListNotification Action)
{
    WrapMapperCall(kNotifyFailurePrefix, kNotifyFailureSuffix, [&] {
        DoChange(Action, Item);
        if (Action == TListNotification::lnDeleted && GetPersistent() && (!m_owner || m_owner->GetPersistent()) &&
            Item && Item->GetPersistent())
            DeleteFromBTree(Item);
    });
}

// --- Associations --------------------------------------------------------------------------------

TAssociation *TAssociationList::Add(TBaseObject *Obj)
{
    if (!m_associationClass || !m_associationClass->Factory)
        return nullptr;
    TObjectPtr<> made(m_associationClass->Factory());
    auto *association = dynamic_cast<TAssociation *>(made.get());
    if (!association)
        return nullptr;
    made.release();
    association->SetObject(Obj);
    m_items.emplace_back(association);
    m_first.emplace(Obj, association); // keeps an earlier one of Obj
    return association;
}

void TAssociationList::Delete(TBaseObject *Obj)
{
    const auto first = m_first.find(Obj);
    if (first == m_first.end())
        return;
    TAssociation *gone = first->second;
    m_first.erase(first);
    auto it = std::find_if(m_items.begin(), m_items.end(), [gone](const auto &a) { return a.get() == gone; });
    it = m_items.erase(it);
    // A later association of the same object becomes its first.
    const auto next = std::find_if(it, m_items.end(), [Obj](const auto &a) { return a->GetObject() == Obj; });
    if (next != m_items.end())
        m_first.emplace(Obj, next->get());
}

TAssociation *TAssociationList::GetItems(const TBaseObject *Obj) const
{
    const auto it = m_first.find(Obj);
    return it == m_first.end() ? nullptr : it->second;
}

// --- TContainerList ------------------------------------------------------------------------------

TContainerList::TContainerList(TBaseObject *AOwner, const TClassInfo *AItemClass)
    : TBaseList(AOwner), m_itemClass(AItemClass)
{
    if (AOwner)
        AOwner->SetOnNotification([this](TBaseObject *Obj, TOperation Operation) { DoNotification(Obj, Operation); });
}

TContainerList::~TContainerList()
{
    // The owner outlives its lists; it must not call back into a freed container.
    if (m_owner)
        m_owner->SetOnNotification({});
}

int TContainerList::Add(TBaseObject *Item, bool)
{
    if (ItemExists(Item))
        return -1;
    return TBaseList::Add(Item, false);
}

void TContainerList::Notify(TBaseObject *Item, TListNotification Action)
{
    if (!GetPersistent())
        return;
    if (Action == TListNotification::lnAdded) {
        AddAssociation(Item);
        if (m_owner)
            Item->FreeNotification(m_owner);
        if (!GetInitializing())
            GetProxyBase().InsertItem(this, Item);
    } else if (Action == TListNotification::lnDeleted) {
        GetProxyBase().DeleteItem(this, Item);
        DeleteAssociation(Item);
        // The index must not keep a reference that left the container.
        DeleteFromBTree(Item);
    }
}

void TContainerList::DoNotification(TBaseObject *Obj, TOperation Operation)
{
    if (Operation == TOperation::opRemove && Obj && (!m_itemClass || Obj->InheritsFrom(*m_itemClass)) && ItemExists(Obj)) {
        Remove(Obj);
        DeleteAssociation(Obj);
    }
}

TAssociation *TContainerList::AddAssociation(TBaseObject *Obj)
{
    if (TAssociation *existing = m_associations.GetItems(Obj))
        return existing;
    return m_associations.Add(Obj);
}

void TContainerList::DeleteAssociation(TBaseObject *Obj)
{
    m_associations.Delete(Obj);
}

void TContainerList::UpdateItem(TBaseObject *Item)
{
    if (!GetLoaded() && !GetState().Empty())
        return;
    GetProxyBase().UpdateItem(this, Item);
}

void TContainerList::Clear()
{
    {
        const bool persistent = GetPersistent();
        SetPersistent(false);
        const auto restore = OnScopeExit([this, persistent] { SetPersistent(persistent); });
        TBaseList::Clear();
    }
    // Associations of dropped references would otherwise outlive their objects.
    m_associations.Clear();
}

void TContainerList::DeleteAll()
{
    if (GetCount() == 0)
        return;
    GetProxyBase().DeleteInstance(this);
    Clear();
}

void TContainerList::ModifyChildren(TCustomModifyer &Modifyer)
{
    if (dynamic_cast<TDeleteModifyer *>(&Modifyer)) {
        DeleteAll();
        return;
    }
    if (Modifyer.GetModifyerIdent() == QLatin1String("counting"))
        return;
    TBaseList::ModifyChildren(Modifyer);
}

TBaseObject *TContainerList::CreateCompareObject(const QString &UserID)
{
    auto *probe = new TBaseObject(nullptr, -1);
    probe->SetPersistent(false);
    probe->SetUserIDEx(UserID);
    return probe;
}

void TContainerList::Export(TExportModifyer &) {}

void TContainerList::Import(TImportModifyer &)
{
    DeleteAll();
}

void TContainerList::ExportItem(TBaseObject *Item, QString &Text)
{
    Text = Item->GetExchangeIndex() != 0 ? QString::number(Item->GetExchangeIndex())
                                         : QStringLiteral("O") + QString::number(Item->GetOID());
}

void TContainerList::ImportItem(TBaseObject *Item, const QString &)
{
    Add(Item, true);
    if (m_owner)
        m_owner->FreeNotification(Item);
}

} // namespace kv
