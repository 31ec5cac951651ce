#pragma once
// In-memory mapper and mapper list for tests: they keep rows as maps of published property values,
// honour the mapper contracts the domain relies on and record every call they get.
//
// Ownership, as every mapper keeps it: each instance a mapper makes with CreateInstance(AOID >= 0)
// (stored rows and new objects) belongs to its identity map until DestroyInstance drops it (the
// object was freed through Free/Delete); Reset(true) frees the rest. Placeholders from
// CreateInstance(-1) belong to the caller; the empty instance to the mapper.

#include "domain/core/BaseObjects.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/Proxies.h"
#include "domain/tests/support/BlockArray.h"
#include "domain/tests/support/FlatTable.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace kv::test {

// One recorded mapper call.
struct TProxyCall {
    QString Op;                // "Init", "Update", "DeleteInstance", "Select", "SelectAllWhere", ...
    const void *Obj = nullptr; // the object or list the call was about
    QString Join;              // SelectAllWhere: the join text
    QString Where;             // Select, SelectAllWhere: the condition; DirectSQLStatement: the statement
};

class TMemoryProxyList;

// The identity maps of one mapper list in one set of pages of consecutive keys: keys come in runs
// (rows are keyed in order), and the classes of one table (the kinds of relation lines) share its
// keys, so that pages of each mapper's own would hold only every few keys of a run. An entry names
// the map that holds it by the number the map joined with; a key held by one map is held by any
// other in its own overflow.
class TOIDPages {
public:
    // The entry of one key: the number of the map that holds it (0: free) and its object; both
    // nullptr when the key's page was never made.
    struct TEntry {
        std::uint16_t *Holder = nullptr;
        TBaseObject **Obj = nullptr;
        explicit operator bool() const { return Holder != nullptr; }
    };
    // The entry of Key; empty when its page was never made (and for keys up to 0).
    TEntry Find(std::int32_t Key) const
    {
        if (Key <= 0)
            return {};
        TPage *page = pageAt(std::size_t(Key) >> kPageBits);
        if (!page)
            return {};
        const std::size_t i = std::size_t(Key) & kPageMask;
        return {&page->Holders[i], &page->Objects[i]};
    }
    // The entry of Key, its page made when there is none; Key above 0. Entries stay where they
    // are while pages are added.
    TEntry Slot(std::int32_t Key)
    {
        if (const TEntry entry = Find(Key))
            return entry;
        return addPage(Key);
    }
    // The number of a new map (from 1); throws std::length_error past the numbers an entry holds.
    std::uint16_t Join();
    // The page number of Key (Key above 0).
    static std::int32_t PageOf(std::int32_t Key) { return Key >> kPageBits; }
    // Frees the entries of page Page that map Holder holds.
    void Release(std::int32_t Page, std::uint16_t Holder);

private:
    static constexpr int kPageBits = 6;
    static constexpr std::size_t kPageMask = (std::size_t(1) << kPageBits) - 1;
    // The objects and their holders' numbers apart: two bytes of a page a key rather than a
    // pointer's eight, so that a load zeroes and touches less of them. An object slot holds a
    // value only while its holder is set.
    struct TPage {
        TBaseObject *Objects[std::size_t(1) << kPageBits];
        std::uint16_t Holders[std::size_t(1) << kPageBits];
    };
    std::uint16_t m_maps = 0;

    // The pages by number, in two steps: a run of keys finds its page in two reads, without a
    // hash. Each part of the directory covers kDirBits bits of keys and is made on first use.
    static constexpr int kDirBits = 16;
    static constexpr std::size_t kDirMask = (std::size_t(1) << (kDirBits - kPageBits)) - 1;
    using TDirPart = std::array<TPage *, kDirMask + 1>;
    std::vector<std::unique_ptr<TDirPart>> m_dir;
    TPage *pageAt(std::size_t Page) const
    {
        const std::size_t top = Page >> (kDirBits - kPageBits);
        return top < m_dir.size() && m_dir[top] ? (*m_dir[top])[Page & kDirMask] : nullptr;
    }
    // The pages in blocks of a few first, then of many: a load makes thousands of pages, each of
    // which would otherwise be a heap block of its own.
    std::vector<std::unique_ptr<TPage[]>> m_blocks;
    TPage *m_nextPage = nullptr, *m_blockEnd = nullptr; // the pages of the last block not given out yet
    static constexpr std::size_t kFirstBlock = 4, kLargestBlock = 64;

    TEntry addPage(std::int32_t Key);
};

class TMemoryProxy : public TProxyBase {
public:
    TMemoryProxy(TMemoryProxyList *AProxyList, const TClassInfo &AObjectClass, const TClassInfo *AListClass);
    ~TMemoryProxy() override;

    TBaseObject *CreateInstance(std::int32_t AOID) override;
    TBaseObject *FindSubject(std::int32_t AOID) override;
    TRefValue GetAssociation(TRefValue &Obj, TBaseObject *AOwner) override;
    TBaseObject *GetEmpty() override;
    bool Init(TCustomPersistent *Obj) override;
    bool ObjectExists(std::int32_t AOID) override;
    void ChangeOID(TBaseObject *Obj, std::int32_t AOldOID) override;
    void ChangeUserID(TBaseObject *Obj, const QString &AOldUserID) override;
    void Clear(TBaseObject *Obj) override;
    void DeleteInstance(TCustomPersistent *Obj) override;
    void DeleteItem(TContainerList *Container, TBaseObject *Item) override;
    void DestroyInstance(TBaseObject *Obj) override;
    void InsertItem(TContainerList *Container, TBaseObject *Item) override;
    void Update(TCustomPersistent *Obj) override;
    void UpdateItem(TContainerList *Container, TBaseObject *Item) override;
    void RegisterSubject(TBaseObject *Obj) override;
    void UnRegisterSubject(TBaseObject *Obj) override;
    // Recorded with their texts; answered from the fixtures below (nothing is evaluated).
    void Select(const QString &AWhere, QStringList &Strings) override;
    void SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table) override;
    void DirectSQLStatement(const QString &AStatement) override;

    // The rows SelectAllWhere hands out: the fixture set for exactly that condition, else the one
    // set for every condition, else none. The table's columns and rows are copied into the caller's.
    void SetFixtureTable(TDataBaseTable Table);
    void SetFixtureTable(const QString &AWhere, TDataBaseTable Table);
    // The next SelectAllWhere for exactly AWhere receives Table itself, moved without copying a
    // cell (loads measured for the domain's work, not the mapper's); later calls get the fixtures
    // above.
    void HandOverFixtureTable(const QString &AWhere, TDataBaseTable Table);
    // The lines Select hands out, whatever the condition.
    void SetFixtureStrings(const QStringList &Strings) { m_fixtureStrings = Strings; }

    // Stores a row (published property values by name; "OwnerIDX" is the owner's OID) and returns
    // its new OID.
    std::int32_t AddRow(const QVariantMap &Values);
    // The stored rows by OID.
    const QHash<std::int32_t, QVariantMap> &Rows() const { return m_rows; }
    // Link rows written by containers: (owner OID, item OID).
    const std::set<std::pair<std::int32_t, std::int32_t>> &Links() const { return m_links; }
    // Writes Obj's row now (the mapper list's flush); a new object gets its OID here. OID -1 (the
    // default customer) is stored and registered as the row of that key.
    void WriteRow(TBaseObject *Obj);
    // Frees the identity map (every remaining object when AFreeObjects) and the empty instance.
    void Reset(bool AFreeObjects);
    // The two halves of Reset: the identity map (and its objects), then the empty instance.
    void ResetObjects(bool AFreeObjects);
    void FreeEmpty();

    // Recorded calls, oldest first (the reference holds the calls made until this read); the number
    // of calls of one operation; forget them.
    const std::vector<TProxyCall> &Calls() const;
    int CallCount(const QString &Op) const;
    int CallCount(const QString &Op, const void *Obj) const;
    void ClearCalls();
    // The next call of Op raises kv::Exception(Message).
    void FailNext(const QString &Op, const QString &Message);
    // Runs after each call is recorded (for looking at the domain while a mapper call is under way).
    void SetOnCall(std::function<void(const TProxyCall &Call)> Hook) { m_onCall = std::move(Hook); }
    // Off by default: import lines give no values. On: a line's values are read by field name
    // ("Name:value"), as a stored mapper reads them by column.
    void SetReadsLineValues(bool Value) { m_readsLineValues = Value; }
    void ExtractValue(const QString &Line, const QString &FieldName, QString &Value) override;
    // With line values on, the object being imported takes the line's user ID (the one column a
    // test needs read; a stored mapper reads them all).
    void Import(TImportModifyer &Modifyer) override;

private:
    // The operations the log knows, in the order of their names in the .cpp.
    enum class TCallOp : std::uint8_t {
        Init, Update, DeleteInstance, Select, SelectAllWhere, DirectSQLStatement, CreateInstance,
        GetAssociation, ChangeOID, ChangeUserID, Clear, DeleteItem, InsertItem, UpdateItem, DestroyInstance,
        None // no operation of that name
    };
    // A call as the log keeps it: loads make hundreds of thousands, so texts are made only when
    // a test reads the log, and only the calls that carry a condition keep one.
    struct TCallRecord {
        const void *Obj;
        std::int32_t Texts; // index into m_callTexts; -1: none
        TCallOp Op;
    };
    void record(TCallOp op, const void *obj);
    void record(TCallOp op, const void *obj, const QString &join, const QString &where);
    void afterRecord(TCallOp op);
    TProxyCall callOf(const TCallRecord &r) const;
    TBaseObject *newObject(std::int32_t AOID);
    void putRow(std::int32_t Key, const QVariantMap &Row);
    void readRow(TBaseObject *Obj, const QVariantMap &Row);

    TMemoryProxyList *m_list;
    const TClassInfo *m_madeClass = nullptr; // the class newObject checked, and its factory (nullptr: none)
    TObjectFactory m_factory = nullptr;
    QHash<std::int32_t, QVariantMap> m_rows;
    std::set<std::int32_t> m_rowKeys; // m_rows' keys in order: AddRow's next key without a scan
    std::set<std::pair<std::int32_t, std::int32_t>> m_links;
    // The identity map: stored keys (above 0) only, the first object of a key stays. Its entries
    // lie in the pages the mappers of its list share (its own pages without a list).
    class TOIDMap {
    public:
        explicit TOIDMap(TOIDPages *Shared);
        TBaseObject *Find(std::int32_t Key) const
        {
            if (const TOIDPages::TEntry entry = m_pages->Find(Key); entry && *entry.Holder == m_id)
                return *entry.Obj;
            if (m_overflow.empty())
                return nullptr;
            const auto it = m_overflow.find(Key);
            return it == m_overflow.end() ? nullptr : it->second;
        }
        // The entry of Key, made empty when there is none; Key above 0. It stays where it is while
        // other keys are added.
        TBaseObject *&Slot(std::int32_t Key)
        {
            // A load's case, inline: the key's page is made, and no other map holds a key here.
            if (m_overflow.empty())
                if (const TOIDPages::TEntry entry = m_pages->Find(Key)) {
                    if (*entry.Holder == m_id)
                        return *entry.Obj;
                    if (!*entry.Holder)
                        return take(entry, Key);
                }
            return slot(Key);
        }
        bool Insert(std::int32_t Key, TBaseObject *Obj);
        void Erase(std::int32_t Key);
        void Clear();

    private:
        TBaseObject *&slot(std::int32_t Key);
        // Entry, free, becomes Key's entry of this map, empty (a free entry's object slot is
        // undefined).
        TBaseObject *&take(TOIDPages::TEntry Entry, std::int32_t Key)
        {
            *Entry.Holder = m_id;
            if (const std::int32_t page = TOIDPages::PageOf(Key); m_heldPages.empty() || m_heldPages.back() != page)
                notePage(page);
            return *Entry.Obj = nullptr;
        }
        // Out of line: a run of keys notes its page once.
        [[gnu::noinline]] void notePage(std::int32_t Page) { m_heldPages.push_back(Page); }
        std::unique_ptr<TOIDPages> m_ownPages; // without a mapper list
        TOIDPages *m_pages;
        std::uint16_t m_id; // this map's number in m_pages
        // The pages of the keys taken in shared entries, for Clear: a load takes keys in order, so
        // a page once for a run of its keys rather than every key.
        std::vector<std::int32_t> m_heldPages;
        std::unordered_map<std::int32_t, TBaseObject *> m_overflow; // keys another map holds there
    };
    TOIDMap m_byOID;
    // Everything made with AOID >= 0 and not yet destroyed, in the order made. A load makes
    // hundreds of thousands and frees none, so the positions that removal needs are indexed only
    // from the first removal on, and the objects lie in blocks that growing does not copy.
    class TOwnedObjects {
    public:
        void Add(TBaseObject *Obj)
        {
            if (m_indexed)
                addIndexed(Obj);
            else
                m_objects.push_back(Obj);
        }
        void Remove(TBaseObject *Obj);
        // Every object held, each once; the set is empty afterwards.
        std::vector<TBaseObject *> Take();

    private:
        void index();
        void addIndexed(TBaseObject *Obj);
        std::vector<TBaseObject *> objects() const;
        TBlockArray<TBaseObject *, 4096> m_objects;
        TFlatTable<TBaseObject *, std::size_t> m_at; // position in m_objects, once m_indexed
        bool m_indexed = false;
    };
    TOwnedObjects m_owned;
    TBaseObject *m_empty = nullptr;
    // The calls in order, in blocks that stay where they are: a load records hundreds of
    // thousands, which a growing array would copy again at every doubling. A call like the one
    // before it (a load's run of CreateInstance) only counts one more in that call's entry.
    class TCallLog {
    public:
        void push_back(const TCallRecord &Record)
        {
            ++m_size;
            if (!m_entries.empty()) {
                TEntry &last = m_entries.back();
                if (last.More != kMostMore && last.Record.Obj == Record.Obj && last.Record.Texts == Record.Texts &&
                    last.Record.Op == Record.Op) {
                    ++last.More;
                    return;
                }
            }
            m_entries.push_back(TEntry{Record, 0});
        }
        // The last record; the log is not empty.
        const TCallRecord &back() const { return m_entries.back().Record; }
        std::size_t size() const { return m_size; }
        void clear()
        {
            m_entries.clear();
            m_size = 0;
        }
        // Calls Visit with every record from position From on, in order.
        template <typename F> void visitFrom(std::size_t From, F &&Visit) const
        {
            std::size_t at = 0;
            m_entries.forEach([&](const TEntry &e) {
                const std::size_t end = at + e.More + std::size_t(1);
                for (std::size_t i = std::max(at, From); i < end; ++i)
                    Visit(e.Record);
                at = end;
            });
        }
        // The number of records for which Match holds.
        template <typename F> int count(F &&Match) const
        {
            int n = 0;
            m_entries.forEach([&](const TEntry &e) {
                if (Match(e.Record))
                    n += int(e.More) + 1;
            });
            return n;
        }

    private:
        struct TEntry {
            TCallRecord Record;
            std::uint32_t More; // the records like Record that follow it
        };
        static constexpr std::uint32_t kMostMore = std::numeric_limits<std::uint32_t>::max();
        TBlockArray<TEntry, 4096> m_entries;
        std::size_t m_size = 0;
    };
    TCallLog m_log;
    std::vector<std::pair<QString, QString>> m_callTexts; // join and condition of the calls that have them
    mutable std::vector<TProxyCall> m_calls;               // the log as Calls() hands it out, made on reading
    std::unique_ptr<TDataBaseTable> m_fixtureAll;
    std::map<QString, std::unique_ptr<TDataBaseTable>> m_fixtureByWhere;
    std::map<QString, std::unique_ptr<TDataBaseTable>> m_handOverByWhere; // handed out once, by moving
    QStringList m_fixtureStrings;
    std::function<void(const TProxyCall &)> m_onCall;
    TCallOp m_failOp = TCallOp::None;
    QString m_failMessage;
    bool m_readsLineValues = false;
};

class TMemoryProxyList : public TProxyListBase {
public:
    TMemoryProxyList() = default;
    // Resets every mapper with all objects, then frees the mappers.
    ~TMemoryProxyList() override;

    // A new mapper for AObjectClass (and its list class), owned by this list.
    TMemoryProxy &AddProxy(const TClassInfo &AObjectClass, const TClassInfo *AListClass = nullptr);

    TProxyBase *GetProxy(const TClassInfo *AClass) override;
    TProxyBase *GetProxyByName(const QString &AClassName) override;
    void Reset(bool AResetMappers, bool AAll) override;
    void Update(TCustomPersistent *Obj) override;
    // Keeps Text in Failures.
    void LogFailure(const QString &Text) override { Failures << Text; }

    // The failures logged, in order.
    QStringList Failures;
    // The object whose write is pending; nullptr when none.
    TCustomPersistent *Pending() const { return m_pending; }
    // The mapper list's writes of rows, in order.
    int WriteCount() const { return m_writes; }
    // Drops Obj's pending write and writes any other pending object, so that nothing written later
    // refers to rows being deleted.
    void Delete(TCustomPersistent *Obj);

private:
    friend class TMemoryProxy; // its identity map lies in the shared pages
    TOIDPages m_oidPages; // before the mappers, whose maps clear their entries as they go
    std::vector<std::unique_ptr<TMemoryProxy>> m_proxies;
    TFlatTable<const TClassInfo *, TMemoryProxy *> m_byClass; // GetProxy's answers so far (nullptr: none)
    TCustomPersistent *m_pending = nullptr;
    int m_writes = 0;
};

} // namespace kv::test
