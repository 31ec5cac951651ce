/*
 * Saves are deferred here: a saved object waits in a single pending slot and is written when a
 * different object is saved or a flush (Update with nullptr) comes along. While a transaction
 * layer is open, saves go into that layer's queue instead and are written when the layer ends,
 * inside a write batch of the data interface. WriteObject is the common way to the database: it
 * finds the object's mapper and lets it write the rows. A background thread writes nothing itself;
 * it posts a flush request to a receiver object, whose thread carries it out. The queues hold
 * plain pointers, so an object has to be taken out with Delete before it is freed, while link
 * records are owned by the list or by the layer that wrote them.
 */
#include "persistence/mapping/ProxyList.h"

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/BoundSelect.h"
#include "domain/core/MapperTransaction.h"
#include "persistence/data/DBErrorLog.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/ProxyVariants.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/TypInfo.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

namespace kv {

KV_IMPLEMENT_CLASS(TProxyList, TProxyListBase, nullptr)

namespace {

// A local static is built at the first call, so a factory can be installed before this source's
// own globals would have been set up.
TMapperFactory &mapperFactory()
{
    static TMapperFactory factory;
    return factory;
}

// Each queue holds an object once, and the one asked for was mostly queued last: searched from
// the back, the write of a recalculation's unstored plans no longer walks the whole queue.
void eraseFrom(std::vector<TCustomPersistent *> &v, const TCustomPersistent *obj)
{
    const auto last = std::find(v.rbegin(), v.rend(), obj);
    // A reverse iterator's base() lies one element further on, hence the next() first. With {a, b,
    // c} and obj b, last points at b, next(last) at a, and its base() is b again, the element to
    // erase.
    if (last != v.rend())
        v.erase(std::next(last).base());
}

} // namespace

// ---- TTransactionLayer ---------------------------------------------------------------------------

TTransactionLayer::TTransactionLayer(TProxyList *mapperList) : m_mapperList(mapperList) {}

TTransactionLayer::~TTransactionLayer() = default;

void TTransactionLayer::AddTransaction(TCustomPersistent *Obj)
{
    if (!Obj || m_queued.contains(Obj))
        return;
    // Empty instances stand for "no object" and have no row to write, so they are dropped silently
    // here.
    if (auto *o = ClassCast<TBaseObject>(Obj); o && o->GetEmptyInstance())
        return;
    m_queued.insert(Obj);
    m_queue.push_back(Obj);
}

void TTransactionLayer::DeleteTransaction(TCustomPersistent *Obj)
{
    m_mapperList->DataEnterMutex();
    if (m_queued.remove(Obj))
        eraseFrom(m_queue, Obj);
    // The record of a finished write goes too, since TakeWritten would otherwise reach through the
    // pointer after a failed commit.
    std::erase_if(m_written, [Obj](const TWritten &w) { return w.Obj == Obj; });
    m_mapperList->DataExitMutex();
}

void TTransactionLayer::ExecuteTransactions()
{
    while (!m_queue.empty()) {
        TCustomPersistent *obj = m_queue.back();
        if (m_mapperList->HoldsLinkRecord(obj)) {
            // A link record leaves the queue before its write, unlike other objects below: if the
            // write throws, the local owner frees the record, and a queue entry would point at
            // freed memory.
            m_queue.pop_back();
            m_queued.remove(obj);
            // Freed when its write fails; kept after a write until the layer ends, since a failed
            // commit undoes its row.
            TOwned<TContainerItem> record = m_mapperList->TakeLinkRecord(obj);
            // The record was taken out of the list beforehand, so the erase at the end of
            // WriteObject finds nothing and the pointer stays valid for the two lines that follow.
            m_mapperList->WriteObject(obj);
            m_written.push_back({obj, false, 0});
            m_writtenLinks.emplace(obj, std::move(record));
            continue;
        }
        auto *o = ClassCast<TBaseObject>(obj);
        const std::int32_t before = o ? o->GetOID() : 0;
        // Unqueued only after the write has returned: when it throws, the object is still queued
        // and EndTransaction can pass it on to a later save.
        m_mapperList->WriteObject(obj);
        m_queue.pop_back();
        m_queued.remove(obj);
        const std::int32_t after = o ? o->GetOID() : 0;
        // The key before and after tells what the write did: 0 then 7 is an insert (WasNew), 7
        // then 0 a deletion (DeletedOID 7), 7 then 7 an update, which needs no repair after a
        // rollback. Objects that are no TBaseObject count as 0 both times.
        m_written.push_back({obj, before == 0 && after > 0, before > 0 && after == 0 ? before : 0});
    }
}

void TTransactionLayer::WriteNow(TCustomPersistent *Obj)
{
    // Taken out of the queue first, so that the end of the layer does not write the object a
    // second time without a new change.
    if (m_queued.remove(Obj))
        eraseFrom(m_queue, Obj);
    auto *o = ClassCast<TBaseObject>(Obj);
    const std::int32_t before = o ? o->GetOID() : 0;
    {
        // A failed write stays queued, to be written when the layer ends.
        const auto requeue = OnScopeFailure([this, Obj] { AddTransaction(Obj); });
        m_mapperList->WriteObject(Obj);
    }
    const std::int32_t after = o ? o->GetOID() : 0;
    if (o && after == 0) {
        AddTransaction(Obj); // not stored yet (its owner has no row yet, or it is empty): later
        return;
    }
    // Reached with a key present, or for an object that has none by its type, so no deleted key is
    // recorded here.
    m_written.push_back({Obj, before == 0 && after > 0, 0});
}

std::vector<TCustomPersistent *> TTransactionLayer::TakeWritten()
{
    std::vector<TCustomPersistent *> written;
    // Walked backwards to restore queue order: a queue A, B, C is written as C, B, A and handed
    // back as A, B, C, so a layer that takes the objects over writes them in the same order again.
    for (auto it = m_written.rbegin(); it != m_written.rend(); ++it) {
        if (const auto link = m_writtenLinks.find(it->Obj); link != m_writtenLinks.end()) {
            // The record must be back in the list's keeping before the layer dies, as the layer's
            // map would free it while the returned vector still names it.
            m_mapperList->KeepLinkRecord(std::move(link->second));
            m_writtenLinks.erase(link);
        }
        if (it->WasNew || it->DeletedOID > 0)
            if (TProxyObject *mapper = m_mapperList->MapperOf(it->Obj)) {
                // The plain cast holds because WasNew and DeletedOID are set only for objects that
                // ClassCast had recognised as TBaseObject.
                auto *o = static_cast<TBaseObject *>(it->Obj);
                if (it->WasNew)
                    mapper->SetForceInsert(o, true); // its row was undone
                else
                    mapper->RestoreOID(o, it->DeletedOID); // its deletion was undone
            }
        written.push_back(it->Obj);
    }
    m_written.clear();
    return written;
}

// The marks are cleared together with the queue; a mark left behind would make AddTransaction
// ignore the object from then on.
std::vector<TCustomPersistent *> TTransactionLayer::TakeQueue()
{
    std::vector<TCustomPersistent *> rest;
    rest.swap(m_queue);
    m_queued.clear();
    return rest;
}

// ---- update thread -------------------------------------------------------------------------------

void TUpdateReceiver::SynUpdate()
{
    // Cleared before the flush, so that a request made while the flush is running is posted again
    // instead of being swallowed.
    m_requested = false;
    if (!m_mapperList)
        return;
    try {
        // While a transaction layer is open this does nothing: Update hands the nullptr to the
        // layer, which ignores it. The background flush therefore does not write a transaction's
        // objects early.
        m_mapperList->Update(nullptr);
    } catch (...) {
        // Nobody waits for the background flush: log it; the next save raises it to its caller.
        m_mapperList->LogFailure(QStringLiteral("Error in the background save: ") + HandledFailureMessage());
    }
}

TUpdateThread::TUpdateThread(TUpdateReceiver *receiver, std::chrono::milliseconds nap) : m_receiver(receiver), m_nap(nap)
{
    // Started in the body, when the members that run() reads have been initialised.
    start(QThread::LowestPriority);
}

TUpdateThread::~TUpdateThread()
{
    Terminate();
    // The wait has to end before the members go, because run() uses the mutex, the condition
    // variable and the receiver until it returns.
    wait();
}

void TUpdateThread::Terminate()
{
    {
        // The flag is set under the lock so that the change cannot fall between the sleeper's test
        // of it and its going to sleep, which would lose the wake-up for a whole nap.
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_terminated = true;
    }
    m_wake.notify_all();
}

void TUpdateThread::run()
{
    while (!m_terminated) {
        // Posted, not blocking: the main thread may be waiting for this thread to end. A request
        // still waiting to run is not repeated.
        if (!m_receiver->m_requested.exchange(true))
            QMetaObject::invokeMethod(m_receiver, "SynUpdate", Qt::QueuedConnection);
        // With the default nap, nine times 1123 ms make about 10.1 seconds between two requests.
        // The first request is posted at once, before any nap.
        for (int i = 0; i < 9 && !m_terminated; ++i) {
            std::unique_lock<std::mutex> lock(m_wakeLock);
            // The predicate sends a spurious wake-up back to sleep and lets Terminate cut the nap
            // short.
            m_wake.wait_for(lock, m_nap, [this] { return m_terminated.load(); });
        }
    }
}

// ---- TProxyList ----------------------------------------------------------------------------------

TProxyList::TProxyList(TDataInterface *dataInterface, bool autoUpdate, std::chrono::milliseconds nap)
    : m_dataInterface(dataInterface), m_nap(nap)
{
    SetProxyList();
    // The domain's bulk loaders select with bound values through the mappers of this list.
    SetBoundSelect([](TProxyBase &Mapper, const QString &Join, const QString &Where, TDataBaseTable &Table,
                      const QVariantList &Params) {
        auto *mapper = ClassCast<TProxyObject>(&Mapper);
        if (!mapper)
            throw EBaseError(QStringLiteral("A mapper without bound values was asked for a select with values"));
        mapper->SelectAllWhere(Join, Where, Table, Params);
    });
    // The domain's all-or-nothing operations run in this list's transactions.
    SetTransactionRunner([](TProxyListBase &List, const std::function<void()> &Work) {
        // The handler captures no list and uses the one passed in. A list of another class runs
        // Work directly, without a transaction and so without an undo.
        if (auto *mappers = ClassCast<TProxyList>(&List))
            mappers->RunInTransaction(Work);
        else
            Work();
    });
    if (autoUpdate)
        BeginAutoUpdate();
}

TProxyList::~TProxyList()
{
    // The thread is stopped before anything is taken apart. The remembered entries are cleared
    // before the maps, since they point into the maps' nodes, and the mappers go last, the latest
    // registered first.
    EndAutoUpdate();
    m_layers.clear();
    for (std::atomic<const TRegistration *> &recent : m_recentFound)
        recent.store(nullptr);
    m_byObjectClass.clear();
    m_byListClass.clear();
    while (!m_mappers.empty())
        m_mappers.pop_back();
}

void TProxyList::SetMapperFactory(TMapperFactory factory) { mapperFactory() = std::move(factory); }

void TProxyList::SetProxyList()
{
    if (mapperFactory())
        mapperFactory()(*this);
}

void TProxyList::Add(std::unique_ptr<TProxyObject> Mapper)
{
    // The plain pointer is fetched before the move, which leaves Mapper empty.
    TProxyObject *m = Mapper.get();
    m_mappers.push_back(std::move(Mapper));
    m->Setup();
    // A class found among the list classes may now have a mapper of its objects, which wins.
    for (std::atomic<const TRegistration *> &recent : m_recentFound)
        recent.store(nullptr, std::memory_order_release);
    // emplace leaves an existing entry alone, so of two mappers for the same class the one
    // registered first keeps answering.
    if (m->GetObjectClass())
        m_byObjectClass.emplace(m->GetObjectClass(), m);
    if (m->GetListClass())
        m_byListClass.emplace(m->GetListClass(), m);
}

// Looks in the small table of recent finds, then among the object classes, then among the list
// classes; nullptr when none fits. Unknown classes are not remembered and search both maps each
// time.
TProxyBase *TProxyList::GetProxy(const TClassInfo *AClass)
{
    // Class descriptions are static objects apart from each other: the bits of their addresses
    // above the lowest few tell them apart.
    std::atomic<const TRegistration *> &recent = m_recentFound[(reinterpret_cast<std::uintptr_t>(AClass) >> 5) % kRecentFound];
    // Different classes can share a slot, hence the comparison: addresses 0x1000 and 0x1100 give
    // 128 and 136 after the shift, both slot 0 of 8, while 0x1020 gives slot 1. The later find
    // simply replaces the earlier one. The acquire pairs with the release below.
    if (const TRegistration *last = recent.load(std::memory_order_acquire); last && last->first == AClass)
        return last->second;
    const TRegistration *found = nullptr;
    if (const auto it = m_byObjectClass.find(AClass); it != m_byObjectClass.end())
        found = &*it;
    else if (const auto it = m_byListClass.find(AClass); it != m_byListClass.end())
        found = &*it;
    if (!found)
        return nullptr;
    recent.store(found, std::memory_order_release);
    return found->second;
}

// Only object classes are searched: the name of a list class gives nullptr here, although GetProxy
// would find its mapper.
TProxyBase *TProxyList::GetProxyByName(const QString &AClassName)
{
    const TClassInfo *cls = TClassRegistry::Find(AClassName);
    if (!cls)
        return nullptr;
    const auto it = m_byObjectClass.find(cls);
    return it == m_byObjectClass.end() ? nullptr : it->second;
}

std::vector<TProxyObject *> TProxyList::ExtractList() const
{
    std::vector<TProxyObject *> result;
    for (const auto &m : m_mappers)
        result.push_back(m.get());
    return result;
}

void TProxyList::ExtractTranslateFile(QStringList &Names) const
{
    for (const auto &m : m_mappers) {
        const TClassInfo *cls = m->GetObjectClass();
        if (!cls || !cls->InheritsFrom(&TBaseObject::StaticClassInfo()))
            continue;
        for (const TPropInfo *p : cls->Properties())
            if (!Names.contains(p->Name))
                Names << p->Name;
    }
    // Names already in the caller's list stay and are sorted in with the new ones.
    Names.sort();
}

// Enter and exit each look at m_dataInterface, so it must not be changed in between, or a
// different lock would be released than was taken. Update calls itself through UpdateList while
// holding the lock, so the lock must allow re-entry, as m_ownLock does.
void TProxyList::DataEnterMutex()
{
    if (m_dataInterface)
        m_dataInterface->EnterMutex();
    else
        m_ownLock.lock();
}

void TProxyList::DataExitMutex()
{
    if (m_dataInterface)
        m_dataInterface->ExitMutex();
    else
        m_ownLock.unlock();
}

TProxyObject *TProxyList::MapperOf(TCustomPersistent *Obj) const
{
    // A link record is written by the mapper of the list it belongs to, not by one of its own. The
    // result is nullptr when that proxy is no TProxyObject.
    if (auto *record = ClassCast<TContainerItem>(Obj))
        return ClassCast<TProxyObject>(&record->GetList()->GetProxyBase());
    return ClassCast<TProxyObject>(&Obj->GetProxyBase());
}

void TProxyList::WriteObject(TCustomPersistent *Obj)
{
    // Runs on each way out, also when no mapper is found. For a link record still kept by the list
    // this frees Obj, so callers must not touch it afterwards; for other objects the erase finds
    // nothing.
    const auto freeLinkRecord = OnScopeExit([this, Obj] { m_linkRecords.erase(Obj); });
    TProxyObject *mapper = MapperOf(Obj);
    if (!mapper)
        throw EDBError(QStringLiteral("No table mapper writes ") + Obj->ClassName());
    if (!m_dataInterface) {
        mapper->InternalUpdate(Obj);
        return;
    }
    // The rows of one object (its own, its records', its details') are one database transaction:
    // one sync to disk for the object instead of one per row.
    TWriteBatch batch(*m_dataInterface);
    mapper->InternalUpdate(Obj);
    // Reached only when the mapper did not throw, so a half-written object is not committed from
    // here.
    batch.Commit();
}

// Makes Obj the pending object and writes the one that was pending before. Saving the same object
// repeatedly costs one write: Update(A), Update(A), Update(B) writes A once, in the third call,
// and leaves B pending.
void TProxyList::Update(TCustomPersistent *Obj)
{
    if (m_currentLayer) {
        m_currentLayer->AddTransaction(Obj);
        return;
    }
    DataEnterMutex();
    const auto unlock = OnScopeExit([this] { DataExitMutex(); });
    // A save made by the write in progress arrives here, as the lock lets the same thread in
    // again. It is only queued, each object once, and UpdateList picks it up after the write.
    if (m_busy) {
        if (Obj && std::find(m_queue.begin(), m_queue.end(), Obj) == m_queue.end())
            m_queue.push_back(Obj);
        return;
    }
    m_busy = true;
    TCustomPersistent *pending = m_pending;
    std::exception_ptr failure;
    if (pending && pending != Obj) {
        try {
            WriteObject(pending);
        } catch (...) {
            // The error is held back until Obj is pending and m_busy is cleared. Otherwise the
            // failure of an older object would lose the new save and leave later ones stuck in the
            // queue.
            failure = std::current_exception();
        }
    }
    eraseFrom(m_queue, Obj);
    m_pending = Obj;
    m_busy = false;
    if (failure) {
        UpdateList();
        std::rethrow_exception(failure);
    }
    UpdateList();
}

void TProxyList::UpdateLink(TOwned<TContainerItem> Record)
{
    TContainerItem *record = Record.get();
    if (!record)
        return;
    DataEnterMutex();
    // Stored before Update, so that the list already owns the record whenever a view names it.
    m_linkRecords.emplace(record, std::move(Record));
    DataExitMutex();
    Update(record);
}

bool TProxyList::HoldsLinkRecord(const TCustomPersistent *Obj) const
{
    return m_linkRecords.count(Obj) != 0;
}

TOwned<TContainerItem> TProxyList::TakeLinkRecord(const TCustomPersistent *Obj)
{
    DataEnterMutex();
    const auto unlock = OnScopeExit([this] { DataExitMutex(); });
    const auto it = m_linkRecords.find(Obj);
    if (it == m_linkRecords.end())
        return nullptr;
    // From here the caller alone decides how long the record lives, and WriteObject no longer
    // frees it.
    TOwned<TContainerItem> record = std::move(it->second);
    m_linkRecords.erase(it);
    return record;
}

void TProxyList::KeepLinkRecord(TOwned<TContainerItem> Record)
{
    if (!Record)
        return;
    DataEnterMutex();
    TContainerItem *record = Record.get();
    m_linkRecords.emplace(record, std::move(Record));
    DataExitMutex();
}

// Needed after queues were dropped, as a waiting record is otherwise freed by its write. A record
// stays if it is pending, in the write-behind queue or in the queue of a layer.
void TProxyList::dropUnqueuedLinkRecords()
{
    DataEnterMutex();
    const auto unlock = OnScopeExit([this] { DataExitMutex(); });
    for (auto it = m_linkRecords.begin(); it != m_linkRecords.end();) {
        const TCustomPersistent *record = it->first;
        const bool viewed = record == m_pending || std::find(m_queue.begin(), m_queue.end(), record) != m_queue.end()
            || std::any_of(m_layers.begin(), m_layers.end(), [record](const auto &l) { return l->Contains(record); });
        it = viewed ? std::next(it) : m_linkRecords.erase(it);
    }
}

void TProxyList::UpdateList()
{
    // Works through the queue by recursion, as Update removes the object it makes pending and
    // calls back here. With P pending and X, Y queued, Update(N) writes P, N and X in turn and
    // leaves Y pending.
    if (!m_queue.empty())
        Update(m_queue.front());
}

// To be called before Obj is freed: afterwards no layer, nor the write-behind queue, nor the
// pending slot names it. The flush comes first and, outside a transaction, still writes Obj if it
// is pending.
void TProxyList::Delete(TCustomPersistent *Obj)
{
    Update(nullptr);
    std::lock_guard<std::recursive_mutex> lock(m_layerLock);
    for (const auto &layer : m_layers)
        layer->DeleteTransaction(Obj);
    eraseFrom(m_queue, Obj);
    if (m_pending == Obj)
        m_pending = nullptr;
}

void TProxyList::BeginTransaction() { beginLayer(false); }

TTransactionLayer *TProxyList::beginLayer(bool undoable)
{
    // Outside a transaction the pending object is written before the batch begins, so that undoing
    // the new layer does not undo that earlier save.
    Update(nullptr);
    std::lock_guard<std::recursive_mutex> lock(m_layerLock);
    auto layer = std::make_unique<TTransactionLayer>(this);
    if (m_dataInterface) {
        if (undoable)
            m_dataInterface->BeginUndoableWriteBatch();
        else
            m_dataInterface->BeginWriteBatch();
        // Set only once the batch has begun. If beginning it throws, the layer is freed without
        // having entered m_layers.
        layer->SetBatch(m_dataInterface, undoable);
    }
    m_layers.push_back(std::move(layer));
    m_currentLayer = m_layers.back().get();
    return m_currentLayer;
}

void TProxyList::endBatchOf(TTransactionLayer *Layer, bool rollback)
{
    TDataInterface *batch = Layer->Batch();
    // Both conditions are needed: a layer from BeginTransaction is committed even when rollback is
    // asked for, and only one from RunInTransaction is undone.
    const bool undo = rollback && Layer->Undoable();
    // Forgotten before the call that may throw, so the batch is ended once and a second call for
    // the same layer returns at once.
    Layer->SetBatch(nullptr, false);
    if (!batch)
        return;
    if (undo)
        batch->RollbackWriteBatch();
    else
        batch->EndWriteBatch();
}

// Outside a transaction Obj itself is not passed on; the flush writes whatever is pending, so an
// Update(Obj) has to come first.
void TProxyList::WriteNew(TCustomPersistent *Obj)
{
    if (m_currentLayer)
        m_currentLayer->WriteNow(Obj);
    else
        Update(nullptr);
}

void TProxyList::EndTransaction()
{
    TTransactionLayer *layer = m_currentLayer;
    if (!layer)
        return;
    std::exception_ptr failure;
    try {
        layer->ExecuteTransactions();
    } catch (...) {
        failure = std::current_exception();
    }
    bool commitFailed = false;
    try {
        // Committed even after a failed write: the objects written before the failure keep their
        // rows, and only the rest is saved again.
        endBatchOf(layer, false);
    } catch (...) {
        commitFailed = true;
        if (!failure)
            failure = std::current_exception();
    }
    // What a failing write left unwritten stays to be saved: by the enclosing transaction, or by
    // the write-behind queue, in the order the layer would have written it. A failed commit undid
    // the writes that had succeeded too, so those objects are saved again as well.
    std::vector<TCustomPersistent *> rest = layer->TakeQueue();
    if (commitFailed) {
        const std::vector<TCustomPersistent *> written = layer->TakeWritten();
        rest.insert(rest.end(), written.begin(), written.end());
    }
    // Removed before the rest is handed on, so that m_currentLayer is the enclosing layer, or
    // nullptr when there is none.
    RemoveTransactionLayer(layer);
    if (!failure)
        return;
    if (m_currentLayer) {
        for (TCustomPersistent *obj : rest)
            m_currentLayer->AddTransaction(obj);
    } else {
        DataEnterMutex();
        // A layer writes from the back and the write-behind queue from the front, so the order is
        // turned round: A, B, C is appended as C, B, A, and C is still written first.
        for (auto it = rest.rbegin(); it != rest.rend(); ++it)
            if (std::find(m_queue.begin(), m_queue.end(), *it) == m_queue.end())
                m_queue.push_back(*it);
        DataExitMutex();
    }
    try {
        std::rethrow_exception(failure);
    } catch (const EDBError &) {
        // This handler stands first so that a database error leaves with its own type and
        // contents; the two below turn other errors into EDBError with the same message.
        throw;
    } catch (const Exception &e) {
        throw EDBError(e.Message());
    } catch (const std::exception &e) {
        throw EDBError(QString::fromLocal8Bit(e.what()));
    }
}

void TProxyList::RunInTransaction(const std::function<void()> &Work)
{
    TTransactionLayer *layer = beginLayer(true);
    // Compares addresses without reaching through layer, since a Reset inside Work may already
    // have freed it.
    const auto isOpen = [this, layer] {
        return std::any_of(m_layers.begin(), m_layers.end(), [layer](const auto &l) { return l.get() == layer; });
    };
    std::exception_ptr failure;
    try {
        Work();
        if (isOpen()) {
            // Inner transactions Work left open are ended as EndTransaction would.
            while (m_currentLayer != layer)
                EndTransaction();
            layer->ExecuteTransactions();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!isOpen()) { // ended from inside Work (Reset): nothing of it is left to undo here
        if (failure)
            std::rethrow_exception(failure);
        return;
    }
    // True when Work or a write failed and the batch is still open to be rolled back. It stays
    // false for a failed commit, whose batch has already ended.
    bool undone = failure != nullptr;
    if (!failure) {
        try {
            endBatchOf(layer, false);
        } catch (...) {
            failure = std::current_exception(); // the failed commit undid the writes
        }
    }
    // Inner transactions that a failure left open go with this one, unwritten.
    while (m_currentLayer && m_currentLayer != layer) {
        // Inner batches lie on top of this layer's batch and are ended first, the innermost before
        // the others; an error is logged so that the outer rollback still takes place.
        TTransactionLayer *inner = m_currentLayer;
        inner->TakeQueue();
        inner->TakeWritten();
        try {
            endBatchOf(inner, false);
        } catch (...) {
            LogFailure(QStringLiteral("Error ending an inner transaction of a failed one: ") + HandledFailureMessage());
        }
        RemoveTransactionLayer(inner);
    }
    if (undone)
        endBatchOf(layer, true);
    if (failure) {
        layer->TakeQueue();
        // Called for its effects, the result is dropped: inserted objects are marked for a new
        // insert, deleted keys come back, and link records return to the list, where
        // dropUnqueuedLinkRecords frees those not waiting elsewhere.
        layer->TakeWritten();
    }
    RemoveTransactionLayer(layer);
    if (!failure)
        return;
    dropUnqueuedLinkRecords();
    std::rethrow_exception(failure);
}

void TProxyList::EndTransactions()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_layerLock);
        // The writes already made (new objects, deletions) are committed, or undone for a
        // transaction that stores all or nothing.
        while (!m_layers.empty()) {
            TTransactionLayer *layer = m_layers.back().get();
            try {
                endBatchOf(layer, true);
            } catch (...) {
                LogFailure(QStringLiteral("Error ending a transaction: ") + HandledFailureMessage());
            }
            // Popped even when ending the batch failed, so the loop comes to an end and the layers
            // below are still closed.
            m_layers.pop_back();
        }
        m_currentLayer = nullptr;
    }
    dropUnqueuedLinkRecords();
}

bool TProxyList::GetInTransaction() const { return !m_layers.empty(); }

void TProxyList::RemoveTransactionLayer(TTransactionLayer *Layer)
{
    std::lock_guard<std::recursive_mutex> lock(m_layerLock);
    const auto it = std::find_if(m_layers.begin(), m_layers.end(), [Layer](const auto &l) { return l.get() == Layer; });
    if (it != m_layers.end())
        m_layers.erase(it);
    // Layer is freed by the erase and must not be used afterwards. An unknown pointer removes
    // nothing, and the current layer is simply set to the top one.
    m_currentLayer = m_layers.empty() ? nullptr : m_layers.back().get();
}

void TProxyList::Reset(bool AResetMappers, bool AAll)
{
    std::exception_ptr failure;
    try {
        Update(nullptr);
    } catch (...) {
        // Kept until the end, so that a failed flush does not stop the reset; it is raised after
        // everything has been cleared.
        failure = std::current_exception();
    }
    EndTransactions();
    DataEnterMutex();
    // The views are emptied before the records they may point at are freed in the same locked
    // stretch.
    m_queue.clear();
    m_pending = nullptr;
    m_linkRecords.clear(); // no view holds a record any more
    DataExitMutex();
    if (AResetMappers) {
        m_parkingEmpties = true;
        for (auto it = m_mappers.rbegin(); it != m_mappers.rend(); ++it) {
            if ((*it)->HasOption(TProxyOption::poUserData) && !AAll)
                continue;
            try {
                (*it)->Reset(true);
            } catch (...) {
                // one mapper's failure does not keep the others from resetting
                LogFailure(QStringLiteral("Error resetting ") + (*it)->ClassName() + QStringLiteral(": ")
                           + HandledFailureMessage());
            }
        }
        m_parkingEmpties = false;
        std::vector<TBaseObject *> parked;
        // Swapped out and parking switched off before the first Free, so the list holds no pointer
        // to an instance that is being freed.
        parked.swap(m_parkedEmpties);
        for (TBaseObject *empty : parked) {
            try {
                empty->Free();
            } catch (...) {
                LogFailure(QStringLiteral("Error freeing an empty instance: ") + HandledFailureMessage());
            }
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool TProxyList::ParkEmptyInstance(TBaseObject *Empty)
{
    if (!m_parkingEmpties)
        return false;
    m_parkedEmpties.push_back(Empty);
    // True means the list has taken the instance over and frees it at the end of the reset, so the
    // caller must not.
    return true;
}

void TProxyList::BeginAutoUpdate()
{
    if (m_updateThread)
        return;
    // The receiver belongs to the thread that first calls this, and the posted flushes run there,
    // which needs that thread's event loop.
    if (!m_receiver)
        m_receiver = std::make_unique<TUpdateReceiver>(this);
    m_updateThread = std::make_unique<TUpdateThread>(m_receiver.get(), m_nap);
}

void TProxyList::EndAutoUpdate()
{
    // The receiver stays, so a request posted earlier may still flush after the thread has ended,
    // and a later BeginAutoUpdate uses the same one.
    m_updateThread.reset();
}

void TProxyList::LogFailure(const QString &Text)
{
    if (m_dataInterface)
        m_dataInterface->AddErrorToLog(Text, 0);
    else
        TDBErrorLog().Add(Text, 0, {}, {});
}

} // namespace kv
