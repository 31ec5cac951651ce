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

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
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

class TMemoryProxy : public TProxyBase {
public:
    // ATable names the table the rows go to (empty: the class name); mappers of one list that
    // share a table number their rows in one sequence, as a stored table does.
    TMemoryProxy(TMemoryProxyList *AProxyList, const TClassInfo &AObjectClass, const TClassInfo *AListClass,
                 const QString &ATable = {});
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
    // The next SelectAllWhere for exactly AWhere receives Table itself, moved; later calls get the
    // fixtures above.
    void HandOverFixtureTable(const QString &AWhere, TDataBaseTable Table);
    // The lines Select hands out, whatever the condition.
    void SetFixtureStrings(const QStringList &Strings) { m_fixtureStrings = Strings; }

    // Stores a row (published property values by name; "OwnerIDX" is the owner's OID, of any
    // table) and returns its new OID, the next key of the mapper's table.
    std::int32_t AddRow(const QVariantMap &Values);
    // The table the rows go to.
    const QString &Table() const { return m_table; }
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

    // Recorded calls, oldest first; the number of calls of one operation; forget them.
    const std::vector<TProxyCall> &Calls() const { return m_calls; }
    int CallCount(const QString &Op) const;
    int CallCount(const QString &Op, const void *Obj) const;
    void ClearCalls() { m_calls.clear(); }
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
    void record(const QString &op, const void *obj, const QString &join = {}, const QString &where = {});
    TBaseObject *newObject(std::int32_t AOID);
    void putRow(std::int32_t Key, const QVariantMap &Row, const QString &OwnerTable = {});
    void removeRow(std::int32_t Key);
    void readRow(TBaseObject *Obj, const QVariantMap &Row);
    // Whether the row of Key belongs to the owner of OwnerOID in OwnerTable: a row written by an
    // object names its owner's table, a fixture row only the owner's key.
    bool ownedBy(std::int32_t Key, const QVariantMap &Row, std::int32_t OwnerOID, const QString &OwnerTable) const;

    TMemoryProxyList *m_list;
    QString m_table;
    QHash<std::int32_t, QVariantMap> m_rows;
    QHash<std::int32_t, QString> m_ownerTables; // the table of each written row's owner
    std::multiset<std::int32_t> m_ownKeys;      // the table's keys, for a mapper without a list
    std::multiset<std::int32_t> *m_tableKeys;   // the keys of every row of the table
    std::set<std::pair<std::int32_t, std::int32_t>> m_links;
    // The identity map: stored keys (above 0) only, the first object of a key stays.
    std::unordered_map<std::int32_t, TBaseObject *> m_byOID;
    // Everything made with AOID >= 0 and not yet destroyed, with the number of its making: a reset
    // frees them in the order made.
    std::unordered_map<TBaseObject *, std::uint64_t> m_owned;
    std::uint64_t m_made = 0;
    TBaseObject *m_empty = nullptr;
    std::vector<TProxyCall> m_calls;
    std::unique_ptr<TDataBaseTable> m_fixtureAll;
    std::map<QString, std::unique_ptr<TDataBaseTable>> m_fixtureByWhere;
    std::map<QString, std::unique_ptr<TDataBaseTable>> m_handOverByWhere; // handed out once, by moving
    QStringList m_fixtureStrings;
    std::function<void(const TProxyCall &)> m_onCall;
    QString m_failOp;
    QString m_failMessage;
    bool m_readsLineValues = false;
};

class TMemoryProxyList : public TProxyListBase {
public:
    TMemoryProxyList() = default;
    // Resets every mapper with all objects, then frees the mappers.
    ~TMemoryProxyList() override;

    // A new mapper for AObjectClass (and its list class) writing to ATable (empty: the class
    // name), owned by this list.
    TMemoryProxy &AddProxy(const TClassInfo &AObjectClass, const TClassInfo *AListClass = nullptr,
                           const QString &ATable = {});
    // The table of Obj's rows: its mapper's, else its class name; empty for no object.
    QString TableOf(const TBaseObject *Obj);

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
    friend class TMemoryProxy; // takes its table's keys from here
    std::vector<std::unique_ptr<TMemoryProxy>> m_proxies;
    std::map<QString, std::multiset<std::int32_t>> m_tableKeys; // the keys of each table's rows
    TCustomPersistent *m_pending = nullptr;
    int m_writes = 0;
};

} // namespace kv::test
