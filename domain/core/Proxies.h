#pragma once
// The mapper interfaces the domain model talks to instead of a database. The persistence library
// implements them (one mapper per domain class, one mapper list holding them all) and installs its
// mapper list for the process with SetProcessProxyList when a database is opened.
//
// Obj arguments are a TBaseObject or a TBaseList (dynamic_cast to tell them apart). The base
// operations do nothing and return the empty result; implementations override what they serve.

#include "domain/core/References.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kv {

class TBaseObject;
class TContainerList;
class TCustomPersistent;
class TDataBaseTable;
class TExportModifyer;
class TImportModifyer;
class TProxyListBase;

// Hands key values from a mapper implementation.
using TSetObject = std::function<void(const std::vector<QVariant> &ID)>;

// The table mapper of one domain class.
class TProxyBase : public TObject {
    KV_CLASS(TProxyBase)
public:
    // A mapper created by AProxyList (not owned).
    explicit TProxyBase(TProxyListBase *AProxyList = nullptr);
    ~TProxyBase() override;
    TProxyBase(const TProxyBase &) = delete;
    TProxyBase &operator=(const TProxyBase &) = delete;

    // Name of the published property holding the user ID; "UserID" here.
    virtual QString GetUserIDName();
    // AOID > 0: the registered instance or a new registered one; -1: a new private placeholder
    // (the caller owns it); 0: a new object (date-times now, loaded, the caller owns it).
    virtual TBaseObject *CreateInstance(std::int32_t AOID);
    // The export line of the visitor's current object; empty when it exports nothing.
    virtual void Export(TExportModifyer &Modifyer, QString &Line);
    // The trimmed value of FieldName in an export line; empty when absent.
    virtual void ExtractValue(const QString &Line, const QString &FieldName, QString &Value);
    // The registered instance with AOID, without database access; nullptr when none.
    virtual TBaseObject *FindSubject(std::int32_t AOID);
    // Resolves the reference Obj by user ID within AOwner and answers what the field should hold,
    // with its ownership: Obj itself (moved out of Obj), a found or stored object (a view), or a
    // placeholder (owned when private; a view when the mapper keeps it). A mapper that keeps Obj
    // itself takes Obj's ownership (Obj is left a view). Obj unchanged otherwise.
    virtual TRefValue GetAssociation(TRefValue &Obj, TBaseObject *AOwner);
    // The class's shared empty instance (owned by the mapper); nullptr here.
    virtual TBaseObject *GetEmpty();
    // Width of a text column, 5 small integer, 10 integer, 0 otherwise or unknown.
    virtual int GetFieldSize(const QString &FieldName);
    // Width of the user-ID column; 0 when none.
    virtual int GetUserIDLength();
    // Loads an object's row or fills a list through its Add; true here.
    virtual bool Init(TCustomPersistent *Obj);
    // True when a registered instance or a stored row with AOID exists.
    virtual bool ObjectExists(std::int32_t AOID);
    // Re-keys Obj in the identity map after its OID changed.
    virtual void ChangeOID(TBaseObject *Obj, std::int32_t AOldOID);
    // Re-keys Obj's user-ID registration.
    virtual void ChangeUserID(TBaseObject *Obj, const QString &AOldUserID);
    // Registers the first user ID of Obj, registered by OID and being filled from its row: what
    // RegisterSubject and then ChangeUserID from no user ID do, which a mapper does in one step.
    virtual void RegisterLoadedUserID(TBaseObject *Obj);
    // Resets Obj's published properties to empty values and its OID to -1.
    virtual void Clear(TBaseObject *Obj);
    // Deletes an object's row, or all rows belonging to a list's owner.
    virtual void DeleteInstance(TCustomPersistent *Obj);
    // Deletes the link row of Item in Container.
    virtual void DeleteItem(TContainerList *Container, TBaseObject *Item);
    // Flushes pending writes and removes Obj from the identity map.
    virtual void DestroyInstance(TBaseObject *Obj);
    // Replaces the user-ID field's value in an export line.
    virtual void ExchageUserID(const QString &AUserID, QString &Line);
    // Sets the visitor's current object's published properties from the current import line.
    virtual void Import(TImportModifyer &Modifyer);
    // Writes the link row of Item in Container.
    virtual void InsertItem(TContainerList *Container, TBaseObject *Item);
    // Re-reads the mapper's cached table state.
    virtual void Refresh();
    // Fills Strings with the rows satisfying the comma-separated condition list.
    virtual void Select(const QString &AWhere, QStringList &Strings);
    // Fills Table with all columns of the rows satisfying AWhere after the join AJoin.
    virtual void SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table);
    // Runs a statement against the mapper's table.
    virtual void DirectSQLStatement(const QString &AStatement);
    // Hands Obj to the mapper list for writing; nullptr flushes.
    virtual void Update(TCustomPersistent *Obj);
    // Hands Objs to the mapper list for writing, in order, as one Update each would: the rows a
    // calculation changed in one list come in one call. A loop over Update here.
    virtual void UpdateBatch(std::span<TBaseObject *const> Objs);
    // Writes the extra values of Item's link row.
    virtual void UpdateItem(TContainerList *Container, TBaseObject *Item);
    // Registers Obj in the identity map by OID and user ID (sets Registeret).
    virtual void RegisterSubject(TBaseObject *Obj);
    // The reverse of RegisterSubject.
    virtual void UnRegisterSubject(TBaseObject *Obj);

    // True when AClass is ObjectClass or one of its ancestors.
    bool IsClass(const TClassInfo *AClass) const;

    const TClassInfo *GetObjectClass() const { return m_objectClass; }
    // Sets the served class and registers it by name.
    void SetObjectClass(const TClassInfo *Value);
    // Serves Value for a moment without touching the registry: a mapper making one row's object
    // of a subclass (a level mapper making a room) and then serving its own class again. Only for
    // classes their library registers (KV_IMPLEMENT_CLASS), which the registry finds either way.
    void ServeObjectClass(const TClassInfo *Value) { m_objectClass = Value; }
    const TClassInfo *GetListClass() const { return m_listClass; }
    // Sets the list class and registers it by name.
    void SetListClass(const TClassInfo *Value);
    TProxyListBase *GetProxyList() const { return m_proxyList; }

private:
    const TClassInfo *m_objectClass = nullptr;
    const TClassInfo *m_listClass = nullptr;
    TProxyListBase *m_proxyList;
};

// The registry of all mappers.
class TProxyListBase : public TObject {
    KV_CLASS(TProxyListBase)
public:
    TProxyListBase() = default;
    TProxyListBase(const TProxyListBase &) = delete;
    TProxyListBase &operator=(const TProxyListBase &) = delete;

    // The mapper of AClass (objects or lists), or nullptr.
    virtual TProxyBase *GetProxy(const TClassInfo *AClass) = 0;
    // The mapper of the class registered under AClassName, or nullptr.
    virtual TProxyBase *GetProxyByName(const QString &AClassName) = 0;
    // Flushes, ends transactions and, when AResetMappers, resets the mappers (all when AAll).
    virtual void Reset(bool AResetMappers, bool AAll) = 0;
    // Write-behind: writes the pending object when it differs from Obj; Obj becomes pending;
    // nullptr writes the pending object.
    virtual void Update(TCustomPersistent *Obj) = 0;
    // Records a failure that is handled without raising (the database error log); never raises.
    virtual void LogFailure(const QString &Text) = 0;
};

// The mapper list of the process, as the domain facade holds it (TPDList::GetProxyList); nullptr
// while no database is open.
TProxyListBase *ProcessProxyList();
// Installs the mapper list of the process through the facade (not owned); nullptr removes it and
// frees the default customer.
void SetProcessProxyList(TProxyListBase *AProxyList);
// Inside a catch block: hands Context and the message of the failure being handled to the process
// mapper list's LogFailure (nothing while there is none); never raises.
void LogHandledFailure(const QString &Context);
// The message of the failure being handled (inside a catch block).
QString HandledFailureMessage();

} // namespace kv
