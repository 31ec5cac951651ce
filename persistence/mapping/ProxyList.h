#pragma once
// The mapper list: the registry of all table mappers, the write-behind of saved objects (one object
// pending at a time), nestable transaction layers and the update thread that asks the main thread
// to flush the pending object about every ten seconds.
//
// Ownership: the list owns its mappers, its transaction layers, the update thread and the link
// records waiting to be written (TContainerItem, in m_linkRecords); the pending slot, the queue and
// the transaction layers are views that own nothing, except that a layer keeps the link records it
// wrote until its batch is committed. The data interface and the domain objects
// in the views are not owned (the identity maps own them).

#include "domain/core/BaseObjects.h"
#include "domain/core/Proxies.h"
#include "persistence/data/DataManagerBase.h"

#include <QObject>
#include <QSet>
#include <QThread>

#include <array>
#include <atomic>
#include <condition_variable>
#include <unordered_map>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace kv {

class TBaseObject;
class TContainerItem;
class TCustomPersistent;
class TProxyObject;
class TProxyList;

// The queue of one transaction: objects to write at its end, each once (a view of the objects; it
// owns only the link records it wrote, until the layer ends).
class TTransactionLayer {
public:
    // Both out of line: the kept link records' class is complete only there.
    explicit TTransactionLayer(TProxyList *mapperList);
    ~TTransactionLayer();
    TTransactionLayer(const TTransactionLayer &) = delete;
    TTransactionLayer &operator=(const TTransactionLayer &) = delete;
    // Queues obj unless it is nullptr, an empty instance or already queued.
    void AddTransaction(TCustomPersistent *Obj);
    // Takes obj out of the queue (under the data lock).
    void DeleteTransaction(TCustomPersistent *Obj);
    // Writes the queue from the last queued object to the first. A failing write stops the run:
    // the unwritten objects stay queued and the first error is raised.
    void ExecuteTransactions();
    void SetInTransaction(bool Value) { m_inTransaction = Value; }
    // The data interface whose write batch the layer opened; nullptr when none.
    void SetBatch(TDataInterface *Batch, bool Undoable) { m_batch = Batch; m_undoable = Undoable; }
    TDataInterface *Batch() const { return m_batch; }
    bool Undoable() const { return m_undoable; }
    bool Contains(const TCustomPersistent *Obj) const { return m_queued.contains(Obj); }
    const std::vector<TCustomPersistent *> &Queue() const { return m_queue; }
    // Writes a new object at once, so that it has its key for the rows referring to it (inside the
    // layer's write batch); its later changes are queued as usual.
    void WriteNow(TCustomPersistent *Obj);
    // Hands over the objects still queued and empties the layer.
    std::vector<TCustomPersistent *> TakeQueue();
    // Hands over the objects written, in queue order, for a batch whose commit failed; each one
    // that was new is marked to be inserted again, one whose row the batch deleted gets its key
    // back (the rollback restored the row, so the next write deletes it again), and the link
    // records go back to the mapper list.
    std::vector<TCustomPersistent *> TakeWritten();

private:
    struct TWritten {
        TCustomPersistent *Obj;
        bool WasNew; // inserted by this write
        std::int32_t DeletedOID; // the key of the row this write deleted; 0 when none
    };
    std::vector<TCustomPersistent *> m_queue;
    std::vector<TWritten> m_written; // in the order written
    // The link records written: a failed commit undoes their rows too, so they are kept until then.
    std::unordered_map<const TCustomPersistent *, TOwned<TContainerItem>> m_writtenLinks;
    // The queued mark. Each object written in a layer is marked and unmarked once: an
    // open-addressing set does it without a node allocated and freed per object.
    QSet<const TCustomPersistent *> m_queued;
    bool m_inTransaction = true;
    TProxyList *m_mapperList;
    TDataInterface *m_batch = nullptr; // whose write batch the layer opened (not owned)
    bool m_undoable = false;
};

// Lives on the main thread: runs the flush that the update thread asks for.
class TUpdateReceiver : public QObject {
    Q_OBJECT
public:
    explicit TUpdateReceiver(TProxyList *mapperList) : m_mapperList(mapperList) {}
    // Set by the update thread while its request waits to run.
    std::atomic<bool> m_requested{false};
public slots:
    // Flushes the mapper list; a failure goes to the error log (the next save raises it again).
    void SynUpdate();

private:
    TProxyList *m_mapperList;
};

// Lowest-priority thread that asks the main thread to flush, then sleeps nine naps.
class TUpdateThread : public QThread {
    Q_OBJECT
public:
    // Starts at once; nap is the length of one of the nine sleeps between two requests.
    TUpdateThread(TUpdateReceiver *receiver, std::chrono::milliseconds nap);
    // Stops the thread and waits for it.
    ~TUpdateThread() override;
    void Terminate();

protected:
    void run() override;

private:
    TUpdateReceiver *m_receiver;
    std::chrono::milliseconds m_nap;
    std::atomic<bool> m_terminated{false};
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
};

// Observer hook of the collector: told after a save (update, insert) or a delete.
using TNotifyObservers = std::function<void(TBaseObject *Obj, TUpdateType UpdateType)>;
// Creates and registers the concrete mappers (the table-mapper library installs it).
using TMapperFactory = std::function<void(TProxyList &List)>;

class TProxyList : public TProxyListBase {
    KV_CLASS(TProxyList)
public:
    // One nap of the update thread by default; nine naps lie between two flushes.
    static constexpr std::chrono::milliseconds DefaultNap{1123};

    // A mapper list on dataInterface (not owned; may be nullptr until the collector sets it).
    // Creates the mappers through the installed factory and starts the update thread when
    // autoUpdate is set.
    explicit TProxyList(TDataInterface *dataInterface, bool autoUpdate = true,
                        std::chrono::milliseconds nap = DefaultNap);
    // Stops the update thread and frees the mappers.
    ~TProxyList() override;

    // The factory SetProxyList runs (process-wide; nullptr creates no mapper).
    static void SetMapperFactory(TMapperFactory factory);
    // Creates the mappers through the factory.
    void SetProxyList();
    // Registers mapper (the list takes it) under its object class and its list class; runs its Setup.
    void Add(std::unique_ptr<TProxyObject> Mapper);

    TProxyBase *GetProxy(const TClassInfo *AClass) override;
    TProxyBase *GetProxyByName(const QString &AClassName) override;
    // Flushes, ends all transactions unwritten and, when AResetMappers, resets the mappers from the
    // last registered to the first (user-database mappers only with AAll); a mapper's failure goes to
    // the error log and does not keep the others from resetting.
    void Reset(bool AResetMappers, bool AAll) override;
    // While the mappers are reset together, a mapper's empty instance is kept here and freed after
    // the last mapper: objects of other mappers refer to it without a free notification. False
    // outside such a reset (the caller frees it).
    bool ParkEmptyInstance(TBaseObject *Empty);
    // Write-behind; nullptr flushes. Raises the error of writing the previously pending object.
    void Update(TCustomPersistent *Obj) override;
    // Appends Text to the data interface's error log (the default folder's log without one).
    void LogFailure(const QString &Text) override;
    // Write-behind of a link record: the list keeps it until it is written (also when the write
    // fails) or dropped unwritten by Reset or EndTransactions.
    void UpdateLink(TOwned<TContainerItem> Record);
    // True while Obj is a link record the list keeps.
    bool HoldsLinkRecord(const TCustomPersistent *Obj) const;
    // Hands a kept link record over to the caller (nullptr when Obj is none), and takes one back.
    TOwned<TContainerItem> TakeLinkRecord(const TCustomPersistent *Obj);
    void KeepLinkRecord(TOwned<TContainerItem> Record);
    // The mappers in registration order (not owned by the caller).
    std::vector<TProxyObject *> ExtractList() const;

    // Flush, then removes obj from every transaction layer.
    void Delete(TCustomPersistent *Obj);
    // Flush, then a new transaction layer on top. The layer's writes, also those made at once (new
    // objects, deletions), reach the database as one write batch of the data interface, begun here
    // and committed when the layer ends.
    void BeginTransaction();
    // Writes the top layer's queue and removes the layer. A failing write ends the layer, keeps the
    // unwritten objects for a later save and raises the first error (EDBError for database errors).
    void EndTransaction();
    // Runs Work in a transaction of its own that stores all or nothing: when Work, a write or the
    // commit fails, every write since the begin is undone (inner transactions of Work included),
    // the changes not yet written are dropped, the objects inserted are marked to be inserted again
    // and the failure propagates; the caller reads again what it changed.
    void RunInTransaction(const std::function<void()> &Work);
    // A new object saved inside a transaction is written at once (see TTransactionLayer::WriteNow);
    // outside one the write-behind writes it now.
    void WriteNew(TCustomPersistent *Obj);
    // Removes every layer without writing its queue; what was written at once is committed, or
    // undone for a transaction that stores all or nothing.
    void EndTransactions();
    bool GetInTransaction() const;
    void RemoveTransactionLayer(TTransactionLayer *Layer);
    TTransactionLayer *CurrentLayer() const { return m_currentLayer; }

    // Starts the update thread when there is none.
    void BeginAutoUpdate();
    // Stops and frees the update thread.
    void EndAutoUpdate();
    bool AutoUpdateRunning() const { return m_updateThread != nullptr; }

    void DataEnterMutex();
    void DataExitMutex();
    // Adds to names every published property name of the mapped TBaseObject classes, each once, sorted.
    void ExtractTranslateFile(QStringList &Names) const;
    // When objects were queued during a write, saves the first of them.
    void UpdateList();

    TDataInterface *GetDataInterface() const { return m_dataInterface; }
    void SetDataInterface(TDataInterface *DataInterface) { m_dataInterface = DataInterface; }
    TCustomPersistent *GetPendingObject() const { return m_pending; }
    // Writes obj through its mapper now; a link record is freed afterwards, also on failure.
    void WriteObject(TCustomPersistent *Obj);
    // The mapper that writes obj (its list's for a link record).
    TProxyObject *MapperOf(TCustomPersistent *Obj) const;

    TNotifyObservers OnNotifyObservers;

private:
    // Frees the link records that no view holds any more.
    void dropUnqueuedLinkRecords();
    // A new layer on top, its write batch begun (undoable when asked).
    TTransactionLayer *beginLayer(bool undoable);
    // Ends the layer's write batch: commits, or undoes with rollback. Raises a failed commit.
    void endBatchOf(TTransactionLayer *Layer, bool rollback);

    // Declared first: freed after every view that may still point at a record.
    std::unordered_map<const TCustomPersistent *, TOwned<TContainerItem>> m_linkRecords;
    std::recursive_mutex m_layerLock;
    std::vector<TCustomPersistent *> m_queue;
    bool m_busy = false;
    std::vector<std::unique_ptr<TProxyObject>> m_mappers; // registration order
    std::unordered_map<const TClassInfo *, TProxyObject *> m_byObjectClass;
    std::unordered_map<const TClassInfo *, TProxyObject *> m_byListClass; // the first registered keeps it
    // The entries of either map GetProxy found lately, by their class's address: every object and
    // list made asks once for the mapper of its class, a load's few classes in turn. An entry stays
    // where it is while its map grows and is never changed; Add forgets them, as a new mapper may
    // answer a class first.
    using TRegistration = std::pair<const TClassInfo *const, TProxyObject *>;
    static constexpr std::size_t kRecentFound = 8;
    std::array<std::atomic<const TRegistration *>, kRecentFound> m_recentFound{};
    TDataInterface *m_dataInterface;
    TCustomPersistent *m_pending = nullptr;
    std::unique_ptr<TUpdateReceiver> m_receiver;
    std::unique_ptr<TUpdateThread> m_updateThread;
    std::chrono::milliseconds m_nap;
    TTransactionLayer *m_currentLayer = nullptr;
    std::vector<std::unique_ptr<TTransactionLayer>> m_layers;
    bool m_parkingEmpties = false;
    std::vector<TBaseObject *> m_parkedEmpties;
    std::recursive_mutex m_ownLock; // the data lock while no data interface is set
};

} // namespace kv
