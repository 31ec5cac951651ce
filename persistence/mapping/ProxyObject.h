#pragma once
// The base table mapper: one mapper per domain class declares its table (columns, keys, indexes,
// owner class, options), keeps the identity map of the objects it loaded, moves values between a
// domain object and its attribute list, and leaves every database access to the data interface.
// Saving is deferred through the mapper list (write-behind, ProxyList.h).
//
// Ownership: the mapper owns its attribute list, its identity map and its empty instance; the
// identity map owns the stored objects it registered (they are freed by Reset(true)). Data sets
// belong to the data interface; the mapper keeps a pointer until Reset.

#include "domain/core/BaseObjects.h"
#include "domain/core/HashList.h"
#include "domain/core/Proxies.h"
#include "persistence/data/DataManagerBase.h"
#include "persistence/mapping/Attributes.h"
#include "persistence/mapping/OIDIndex.h"
#include "persistence/mapping/UserIDCodeIndex.h"
#include "persistence/mapping/PropertyBinding.h"
#include "platform/rtl/Set.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kv {

class TBaseList;
class TProxyList;
class TProxyObject;

// A call of the caller's lambda, borrowed for one call and never stored: it runs once per row, so
// it goes through a plain function pointer rather than a std::function.
template <typename Signature> class TBorrowedCall;
template <typename R, typename... Args> class TBorrowedCall<R(Args...)> {
public:
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, TBorrowedCall>)
    TBorrowedCall(const F &Call) // NOLINT(google-explicit-constructor): a lambda is passed as it is
        : m_target(&Call), m_call([](const void *T, Args... A) { return R((*static_cast<const F *>(T))(A...)); })
    {
    }
    R operator()(Args... A) const { return m_call(m_target, A...); }

private:
    const void *m_target;
    R (*m_call)(const void *, Args...);
};
// A test of the current row.
using TRowTest = TBorrowedCall<bool()>;
// A move of row Row into the attributes.
using TRowMove = TBorrowedCall<void(int)>;

// Options of a mapper (values above 7 are ignored).
enum class TProxyOption : std::uint8_t {
    poListLoadAll = 0,    // a list load reads every row of the table
    poAllAttribute = 1,   // a list load reads all columns of each row
    poUserData = 2,       // the table lives in the user database
    poUpdateOwner = 3,    // a new or changed OID saves the owner as well
    poNoRemoteNotify = 4, // changes are not announced to other users
};
using TProxyOptions = TSet<TProxyOption>;

// The identity map of one mapper: objects by OID (a flat index) and by user-ID code
// (case-insensitive), saved and unsaved objects apart.
class TProxyObjectList {
public:
    explicit TProxyObjectList(TProxyObject *owner);
    TProxyObjectList(const TProxyObjectList &) = delete;
    TProxyObjectList &operator=(const TProxyObjectList &) = delete;

    // Registers obj (nothing for nullptr, an empty instance or an object already registered).
    void Add(TBaseObject *obj);
    // Removes obj's entries.
    void Remove(TBaseObject *obj);
    // Moves a registered obj from oldOID to its OID; an unregistered one is added.
    void ChangeOID(std::int32_t oldOID, TBaseObject *obj);
    // Moves a registered obj from the code of (oldUserID, its owner) to its current code.
    void ChangeUserID(const QString &oldUserID, TBaseObject *obj);
    // Add and then ChangeUserID from no user ID, for an obj being filled whose first user ID was
    // just set.
    void AddLoadedUserID(TBaseObject *obj);
    // The object of that OID; nullptr when none.
    TBaseObject *Find(std::int32_t oid) const;
    // The object under the code of (userID, owner) in the saved or the unsaved index; nullptr when none.
    TBaseObject *Find(const QString &userID, TBaseObject *owner, bool saved) const;
    // The saved index first, then the unsaved one.
    TBaseObject *FindAssociation(const QString &userID, TBaseObject *owner) const;
    // With freeObjects every object of the OID index is marked not persistent and freed; then all
    // indexes are emptied. Errors stop the clearing and are reported, not raised.
    void Clear(bool freeObjects);
    // Number of objects registered by OID.
    int Count() const { return int(m_hash.Size()); }
    // Makes room for Count more objects (a load that knows its number of rows).
    void Reserve(std::size_t Count);
    // The mapper whose user-ID codes the map uses (mappers that share one map take it in turn).
    void SetOwner(TProxyObject *owner) { m_owner = owner; }
    TProxyObject *GetOwner() const { return m_owner; }

private:
    TUserIDCode codeOf(const TBaseObject *obj) const;
    bool publishesUserID(const TBaseObject *obj) const;

    TProxyObject *m_owner;
    // The class publishesUserID answered for last: a mapper's objects are nearly always of one class.
    mutable const TClassInfo *m_lastClass = nullptr;
    mutable bool m_lastPublishes = false;
    // Stored objects whose user-ID code is not in m_saved yet, each with the code it had when it
    // was registered: a load registers thousands of objects that nobody looks up by user ID, so
    // their codes are hashed in at the first look-up or change (in registration order, so that the
    // first object of a code still stays).
    struct TPending {
        TUserIDCode Code;
        TBaseObject *Obj;
    };
    void indexPending() const;
    // A stored object's user-ID entry under userID (its own), left waiting in m_pending (its
    // unsaved entry dropped).
    void queueUserID(TBaseObject *obj, QString userID);

    TOIDIndex m_hash;
    mutable TUserIDCodeIndex m_saved;
    TUserIDCodeIndex m_unsaved;
    mutable std::vector<TPending> m_pending;
    // The object whose user-ID entry the last Add made: a first user ID set while an object is
    // filled registers it, and the change notice that follows has nothing left to do.
    const TBaseObject *m_justIndexed = nullptr;
};

class TProxyObject : public TProxyBase {
    KV_CLASS(TProxyObject)
public:
    // A mapper of mapperList (not owned). The table is declared by Setup (the mapper list calls it).
    explicit TProxyObject(TProxyList *mapperList);
    // Frees the attribute list, the identity map (not its objects) and the empty instance.
    ~TProxyObject() override;

    // Runs SetProperties once, then adds the columns the properties of the table's classes declare
    // themselves (StoredIn, see DeclaredColumns) and the mapper did not; later calls do nothing.
    void Setup();
    // The properties whose declared columns the table takes, each class's in declaration order,
    // ancestors first. The table's classes: the object class with its ancestors (up to the class
    // named by SetColumnsFrom, when one is), then each descendant named by AddColumnsOf with its
    // ancestors below the object class. A class's own columns are those of the properties it
    // declares itself, so that an inherited property is stored in the table of the class that
    // declares it.
    std::vector<const TPropInfo *> DeclaredColumns() const;

    // ---- TProxyBase --------------------------------------------------------------------------
    QString GetUserIDName() override;
    // The registered object of that OID, else a new one (registered unless 0; OID 0: loaded, dated now).
    TBaseObject *CreateInstance(std::int32_t AOID) override;
    // The line of the export walk's current object (ExportObject); empty without one.
    void Export(TExportModifyer &Modifyer, QString &Line) override;
    void ExtractValue(const QString &Line, const QString &FieldName, QString &Value) override;
    TBaseObject *FindSubject(std::int32_t AOID) override;
    TRefValue GetAssociation(TRefValue &Obj, TBaseObject *AOwner) override;
    TBaseObject *GetEmpty() override { return GetEmptyInstance(); }
    int GetFieldSize(const QString &FieldName) override;
    int GetUserIDLength() override;
    // Under the data lock, DoInit; errors of the data interface pass through.
    bool Init(TCustomPersistent *Obj) override;
    bool ObjectExists(std::int32_t AOID) override;
    void ChangeOID(TBaseObject *Obj, std::int32_t AOldOID) override;
    void ChangeUserID(TBaseObject *Obj, const QString &AOldUserID) override;
    void RegisterLoadedUserID(TBaseObject *Obj) override;
    void Clear(TBaseObject *Obj) override;
    void DeleteInstance(TCustomPersistent *Obj) override;
    void DeleteItem(TContainerList *Container, TBaseObject *Item) override;
    void DestroyInstance(TBaseObject *Obj) override;
    void ExchageUserID(const QString &AUserID, QString &Line) override;
    // Reads the import walk's current object from its selected line (ImportObject).
    void Import(TImportModifyer &Modifyer) override;
    void InsertItem(TContainerList *Container, TBaseObject *Item) override;
    void Refresh() override;
    void Select(const QString &AWhere, QStringList &Strings) override;
    void SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table) override;
    // As SelectAllWhere with the '?' or ':name' placeholders of AWhere bound to params in order.
    void SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table, const QVariantList &params);
    void DirectSQLStatement(const QString &AStatement) override;
    // As DirectSQLStatement with the placeholders bound to params in order.
    void DirectSQLStatement(const QString &AStatement, const QVariantList &params);
    // Saves obj write-behind and notifies the observers; nullptr flushes.
    void Update(TCustomPersistent *Obj) override;
    void UpdateItem(TContainerList *Container, TBaseObject *Item) override;
    void RegisterSubject(TBaseObject *Obj) override;
    void UnRegisterSubject(TBaseObject *Obj) override;

    // ---- hooks of the mappers ------------------------------------------------------------------
    // Loads one object (by key) or one list (the owner's rows); false when nothing was read.
    virtual bool DoInit(TCustomPersistent *Obj);
    virtual int GetFieldIndex(const QString &Name);
    virtual TProxyObjectList &GetObjectList();
    virtual QVariant GetUserIDValue(const QString &UserID) { return UserID; }
    virtual bool IsAssociation(TBaseObject *Obj, const QString &PropertyName);
    // The OID of the row with that user ID under owner; 0 without a stored owner, -1 when none.
    virtual std::int32_t LoadOID(const QString &UserID, TBaseObject *Obj, TBaseObject *Owner);
    // Inserts (new or forced) or updates the row; true when a row was written.
    virtual bool UpdateObject(TCustomPersistent *Obj);
    // "<owner OID>:<USERID><suffix>", or "X:<USERID><suffix>" without owner (the text of UserIDCode).
    QString UserIDStrCode(const QString &UserID, TBaseObject *Owner) { return UserIDCode(UserID, Owner).ToString(); }
    // The identity map's code of UserID under Owner, the user ID shared rather than copied.
    TUserIDCode UserIDCode(QString UserID, TBaseObject *Owner);
    // What a mapper appends to the user ID in its codes (mappers that share one identity map tell
    // their kinds apart by it); static text, empty here.
    virtual QLatin1StringView UserIDCodeSuffix(TBaseObject *Owner);
    // Whether the object may be loaded or saved.
    virtual bool Validate(TCustomPersistent *Obj);
    virtual void DeleteList(TBaseList *List);
    virtual void DoAfterExport(QString &Line, TCustomPersistent *Obj);
    virtual void DoBeforExport(TCustomPersistent *Obj);
    virtual void DoBeforInitList(TBaseList *List);
    virtual void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj);
    // Gives an owner-less object its owner by OID through the owner class's mapper.
    virtual void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID);
    virtual void InitValues(TBaseObject *Obj);
    virtual void SetForeingKeys(TCustomPersistent *Obj);
    virtual void SetOID(TBaseObject *Obj, const QVariant &Value);
    // Gives back the key of an object whose row deletion was rolled back (SetOID had made it new):
    // registered again, it is stored again, and its next write deletes the row once more.
    void RestoreOID(TBaseObject *Obj, std::int32_t OID);
    virtual void SetOIDValues(TBaseObject *Obj);
    // Declares the table; every mapper overrides it and calls the inherited one first.
    virtual void SetProperties() {}
    virtual void UpdateKeys(TCustomPersistent *Obj);
    virtual void UpdateList(TBaseList *) {}
    // Makes the object of the data interface's current row while a list loads.
    virtual TBaseObject *AddElement();
    virtual const TClassInfo *GetObjectType(int) { return GetObjectClass(); }
    virtual QVariant GetOID(TCustomPersistent *Obj);
    virtual bool IsEmpty(TCustomPersistent *Obj);
    // The row of Obj would be empty (IsEmpty once SetValues has filled the columns), told from the
    // object alone; false where only the columns tell. A new object found empty so costs no column work.
    virtual bool HoldsNoRow(TCustomPersistent *) { return false; }
    // Columns to published properties; raises Exception "Error writing …" on failure.
    virtual void GetValues(TCustomPersistent *Obj);
    // Writes one object now (the mapper list and transactions call it).
    virtual void InternalUpdate(TCustomPersistent *Obj);
    // Forgets the empty instance, the identity map (freeing its objects with FreeObjects) and the data set.
    virtual void Reset(bool FreeObjects);
    // Published properties to columns; raises Exception "Error reading …" on failure.
    virtual void SetValues(TCustomPersistent *Obj);

    // ---- the rest ---------------------------------------------------------------------------
    static int IncEx(int &I) { return ++I; }
    TDataSet *GetDataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet *DataSet) { m_dataSet = DataSet; }
    TProxyList *GetMapperList() const { return m_mapperList; }
    // The mapper list's data interface; raises EDBError when none is set.
    TDataInterface &GetDataManager() const;
    QString Get_SQL_SP_VersionStr() const { return m_spVersion.isEmpty() ? QString() : QLatin1Char('_') + m_spVersion; }
    void SetSPVersion(const QString &Tag) { m_spVersion = Tag; }
    QString GetTableName() const { return m_attributes->GetTableName(); }
    void SetTableName(const QString &Name) { m_attributes->SetTableName(Name); }
    QString GetKeyFieldName() const { return m_attributes->GetKeyFieldNames(); }
    QString GetOwnerKeyNames();
    // The first declared index holding every given attribute; empty when none.
    QString GetIndexName(const TCustomAttributeList &Attributes) const;
    QString GetIndexName() const { return m_indexName; }
    void SetIndexName(const QString &Name) { m_indexName = Name; }
    // Loads the owner's rows into List; true when a row was found.
    bool InitList(TBaseList *List);
    // Loads List from rows read beforehand by one select of this mapper's table (every column in
    // declaration order, as SelectAllWhere gives them): MoveRow moves each of the given rows into
    // the attributes as a row of the list's own select would be moved. With WholeRows the first
    // row sets every attribute, none refusing its value, so the owner's keys are not set before
    // it (the caller need not clear the attributes either). True when a row was given.
    bool InitListFromRows(TBaseList *List, std::span<const int> RowIndexes, TRowMove MoveRow, bool WholeRows = false);
    // Loads List from Rows, a cursor this mapper opened on its table: the current row and the ones
    // after it while InList answers true for the row in the attributes, each moved as a row of the
    // list's own select would be. Rows is left on the first row that does not belong, or past the
    // last. True when a row was taken.
    bool InitListFromCursor(TBaseList *List, TRowCursor &Rows, TRowTest InList);
    TBaseList *GetLoadingList() const { return m_loadingList; }
    void SetKeys(TCustomPersistent *Obj);
    void UpdateOwner(TBaseObject *Obj);
    static bool IsSingleObject(const TCustomPersistent *Obj);
    TBaseObject *FindSubject(const QString &UserID, TBaseObject *Owner);
    TBaseObject *FindAssociation(const QString &UserID, TBaseObject *Owner);
    TBaseObject *GetAssociationOID(const QString &UserID, TBaseObject *Obj, TBaseObject *Owner);
    TBaseObject *GetEmptyAssociation(TBaseObject *Obj, TBaseObject *Owner);
    // A new placeholder of Class's mapper with the user ID, OID -1, not registered (the caller owns it).
    TOwned<TBaseObject> CreateAssociation(const TClassInfo &Class, const QString &UserID);
    TBaseObject *CreateEmpty(TBaseObject *Obj, TBaseObject *Owner);
    // The one empty instance (OID -1, not persistent), made at first use.
    TBaseObject *GetEmptyInstance();
    void EnterMutex();
    void ExitMutex();
    // Hands obj to the mapper list's write-behind.
    void SendUpdate(TCustomPersistent *Obj);
    // The converter text of an encoded line (its last item "#C:…"); empty when none.
    static QString GetConverterChar(const QString &Line);
    // Appends the owner item and puts the export number in front.
    void InsertOwnerIndex(QString &Line, TCustomPersistent *Obj);
    // The name up to its first ";" (column names become their position).
    QString PreparField(const QString &Name);
    void IncludeOption(TProxyOption Option);
    void ExcludeOption(TProxyOption Option);
    bool HasOption(TProxyOption Option) const { return m_options.Contains(Option); }
    TProxyOptions GetOptions() const { return m_options; }

    // The line of obj in the object text (the export walk's current object); empty for nullptr.
    virtual QString ExportObject(TCustomPersistent *Obj);
    // Reads obj from its line of object text (the import walk's selected line, number removed).
    virtual void ImportObject(TCustomPersistent *Obj, const QString &Line);

    TAttributeList &Attributes() { return *m_attributes; }
    const TAttributeList &Attributes() const { return *m_attributes; }
    const TClassInfo *GetOwnerClass() const { return m_ownerClass; }
    void SetOwnerClass(const TClassInfo *Class) { m_ownerClass = Class; }
    bool GetVerified() const { return m_verified; }
    void SetVerified(bool Value) { m_verified = Value; }
    // Whether the next write of obj inserts its row whatever its OID.
    bool GetForceInsert(const TBaseObject *Obj) const { return m_forceInsert.count(Obj) != 0; }
    void SetForceInsert(const TBaseObject *Obj, bool Value);

protected:
    // Tells the observers of the mapper list.
    void NotifyObservers(TBaseObject *Obj, TUpdateType UpdateType);
    // True when obj's class publishes a property of that name.
    static bool Publishes(const TObject *Obj, const QString &Name);

    // For SetProperties: the table takes the columns declared from First down (First is the object
    // class or one of its ancestors), not those of First's ancestors, which another table keeps (a
    // customer's settings are a table of their own beside its row in the level table).
    void SetColumnsFrom(const TClassInfo &First) { m_columnsFrom = &First; }
    // For SetProperties: the table also holds rows of Descendant, which this mapper loads, so it
    // takes the columns Descendant and its ancestors below the object class declare (rooms are rows
    // of the level table).
    void AddColumnsOf(const TClassInfo &Descendant) { m_columnsOf.push_back(&Descendant); }

    // The binding of Class's properties to this mapper's columns, built at first use and again
    // after the column layout changed.
    std::shared_ptr<const TClassBinding> BindingOf(const TClassInfo &Class);

private:
    void ensureObjectList();
    void addDeclaredColumns();
    // Installs the registered object of OID of Empty's class through Prop (a loaded reference
    // whose holder still has the class's empty instance).
    void loadReference(const TPropInfo &Prop, TCustomPersistent &Obj, TBaseObject &Empty, std::int32_t OID);

    std::unique_ptr<TProxyObjectList> m_objectList;
    std::unique_ptr<TAttributeList> m_attributes;
    std::vector<std::shared_ptr<const TClassBinding>> m_bindings; // one per class moved so far
    TBaseObject *m_emptyInstance = nullptr;
    // The class CreateInstance made its last object of, and that class's factory (a class's
    // factory never changes): looking it up walked the class chain once a row.
    const TClassInfo *m_madeClass = nullptr;
    TObjectFactory m_madeFactory = nullptr;
    // The OID AddElement just found no registered object of, while it asks CreateInstance for
    // one: the base CreateInstance of this mapper then makes it without looking again. 0 otherwise.
    std::int32_t m_missedOID = 0;
    QString m_indexName;
    bool m_verified = false;
    TDataSet *m_dataSet = nullptr;
    bool m_ownerKeys = true;
    TBaseList *m_loadingList = nullptr;
    TProxyOptions m_options;
    QString m_spVersion;
    const TClassInfo *m_ownerClass = nullptr;
    TProxyList *m_mapperList;
    bool m_setUp = false;
    const TClassInfo *m_columnsFrom = nullptr;
    std::vector<const TClassInfo *> m_columnsOf;
    std::unordered_set<const TBaseObject *> m_forceInsert;
    // New objects made by CreateInstance(0), and placeholders registered as empty associations,
    // that were neither stored nor freed yet: Reset frees them. Every new object is taken out when
    // it is stored: an open-addressing set does that without freeing a node per object.
    QSet<TBaseObject *> m_newInstances;
    friend class TProxyObjectList;
};

// Holds the data lock for a scope.
class TMapperLock {
public:
    explicit TMapperLock(TProxyObject &mapper) : m_mapper(mapper) { m_mapper.EnterMutex(); }
    ~TMapperLock() { m_mapper.ExitMutex(); }
    TMapperLock(const TMapperLock &) = delete;
    TMapperLock &operator=(const TMapperLock &) = delete;

private:
    TProxyObject &m_mapper;
};

} // namespace kv
