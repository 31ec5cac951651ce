#pragma once
// Persistent base classes of the domain model: life-cycle state, identity (OID, UserID, UniqueID),
// lazy loading through the class's mapper, write-through with nested update brackets, deletion
// through the delete walk, mutual notification links and placeholders.
//
// OWNERSHIP (one rule, followed by every domain class):
// - The identity map of each mapper owns the stored objects it registered; it frees them when the
//   mapper list is reset with all objects. That is every instance a mapper made with
//   CreateInstance(AOID >= 0), stored or new, until it is freed through Free (Delete, FreeObject),
//   whose DestroyInstance drops it from the map.
// - Lists (TBaseList and its kinds), Owner, CurrentParent and OwnerList hold non-owning pointers
//   (a child never frees its owner). A reference field is a TRef (domain/core/References.h), and
//   its type says what it holds: a view, or a private placeholder (OID -1, registered nowhere) that
//   a maker handed to it as an owning TRefValue (CreateEmptyObject, ChangeAssociation, a mapper's
//   GetAssociation, a loader's Load... setter). A field frees exactly what it owns, once, through
//   FreeObject: when it lets go, takes another value, or its holder is freed. A view never frees
//   (a registered object, the shared empty instance, another field's placeholder). Published
//   setters take plain pointers, so they make views; a mapper that keeps a placeholder itself
//   takes its ownership out of the value. Every reference to another TBaseObject is a notification link
//   (FreeNotification): when the partner is destroyed the holder is told (Notification with
//   opRemove) and replaces its pointer; when the partner is not persistent (bulk teardown) the
//   holder's DropReference clears the pointer without any other action. A class with reference
//   fields overrides both.
// - A domain object owns its own relation lists and the one-to-one records and other sub-objects
//   it constructs itself; hold them in TOwned<T> (std::unique_ptr with TFreeDeleter). Records that
//   come from a mapper (aggregates) stay the identity map's; the shared empty instance of a class
//   belongs to its mapper.
// - Delete frees the deleted object. Free a TBaseObject with Free() (or TOwned): Free runs the
//   destruction protocol while the full class is still alive (mapper DestroyInstance, opRemove to
//   partners). The destructors of TCustomPersistent and of every descendant are protected, as is
//   the root TObject's, so a plain delete (also through a TObject pointer) or an object on the
//   stack does not compile; FreedByFreeOnly<T> checks a class. TObjectDeleter frees them by Free.

#include "domain/core/DomainExceptions.h"
#include "domain/core/References.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/ChangeStamp.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Set.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace kv {

class TBaseObject;
class TBaseList;
class TProxyBase;
class TDataBaseTable;
class TCustomModifyer;
class TDeleteModifyer;
class TExportModifyer;
class TImportModifyer;

// Members of the life-cycle state; member n at bit n.
enum class TBaseStateMember : std::uint8_t {
    bsInitializing = 0,    // loading by the mapper, or inside BeginInit/EndInit
    bsUpdating = 1,        // inside BeginUpdate/EndUpdate, or while Update hands it to the mapper
    bsLoaded = 2,          // loaded by the mapper, or written once
    bsDestroying = 3,      // destruction or deletion has begun
    bsDeleting = 4,        // set by DoDelete during a delete walk
    bsNotPersistent = 5,   // transient copy, probe or placeholder: no mapper calls, no notifications
    bsUpdatingInternal = 6, // lets SetOID change the OID of a loaded object
    bsClearing = 7,        // inside Clear
};
using TBaseState = TSet<TBaseStateMember>;

// Notifications between linked objects (ordinals are fixed).
enum class TOperation : std::uint8_t { opInsert = 0, opRemove = 1, opUserIDChange = 2, opAccChange = 3 };
// One per tree walk.
enum class TChangeType : std::uint8_t { ctDelete, ctExport, ctImport, ctCount };
// What happened to a list item.
enum class TListNotification : std::uint8_t { lnAdded, lnExtracted, lnDeleted };

using TNotificationEvent = std::function<void(TBaseObject *BaseObject, TOperation Operation)>;
using TChangeEvent = std::function<void(TListNotification Action, TBaseObject *Item)>;
using TCompareEvent = std::function<int(TBaseObject *Instance1, TBaseObject *Instance2)>;

// Base of objects and lists: state, owner (not owned) and the cached mapper.
class TCustomPersistent : public TObject {
    KV_CLASS(TCustomPersistent)
public:
    explicit TCustomPersistent(TBaseObject *AOwner = nullptr);
    TCustomPersistent(const TCustomPersistent &) = delete;
    TCustomPersistent &operator=(const TCustomPersistent &) = delete;

    // Runs the destruction protocol with the full class alive, then frees the object. A wrapped
    // mapper failure (EBaseError) is raised after the memory is freed.
    void Free();

    // The owner; TBaseObject loads first when none is set.
    virtual TBaseObject *GetOwner() const;
    // Sets the owner (TBaseObject links to it and writes through).
    virtual void SetOwner(TBaseObject *Value);
    // The owner as stored, without loading.
    TBaseObject *OwnerRef() const { return m_owner; }
    // Changes whenever any owner link changes anywhere, so that a walk up the owners can be cached.
    static TChangeStamp OwnerLinkStamp() { return s_ownerLinks.Stamp(); }
    // True when the object or list holds data worth keeping (loads first).
    virtual bool AnyData() const = 0;
    // True when the selected import line is meant for this object or list; false here.
    virtual bool CheckObject(TImportModifyer &Modifyer);
    // True when Text names the mapper's object class in double quotes (the form of export lines);
    // kinds that accept lines of related classes widen it.
    virtual bool ContainClassName(const QString &Text) const;
    // Hooks of the export and import walks.
    virtual void Export(TExportModifyer &Modifyer) = 0;
    virtual void Import(TImportModifyer &Modifyer) = 0;
    // Lazy load through the mapper.
    virtual void Init() = 0;
    // Hands the object to the visitor (the visitor's Modify).
    virtual void Modify(TCustomModifyer &Modifyer);
    // Visits the owned lists and records; nothing here.
    virtual void ModifyChildren(TCustomModifyer &Modifyer);

    // The mapper of this object's class, cached; raises EBaseError "There are no Proxy assigned to "
    // + class name when the mapper list has none.
    TProxyBase &GetProxyBase() const;

    std::int32_t GetExchangeIndex() const { return m_exchangeIndex; }
    void SetExchangeIndex(std::int32_t Value) { m_exchangeIndex = Value; }

    TBaseState GetState() const { return TBaseState::FromBits(m_state.Bits()); }
    void SetState(TBaseState Value) { m_state = TCompactState::FromBits(Value.Bits()); }
    void ClearState() { m_state = {}; }
    bool HasState(TBaseStateMember m) const { return m_state.Contains(m); }
    void IncludeState(TBaseStateMember m) { m_state.Include(m); }
    void ExcludeState(TBaseStateMember m) { m_state.Exclude(m); }
    // Persistent = bsNotPersistent absent.
    bool GetPersistent() const { return !HasState(TBaseStateMember::bsNotPersistent); }
    void SetPersistent(bool Value);
    bool GetInitializing() const { return HasState(TBaseStateMember::bsInitializing); }
    bool GetUpdating() const { return HasState(TBaseStateMember::bsUpdating); }
    bool GetLoaded() const { return HasState(TBaseStateMember::bsLoaded); }
    bool GetDestroying() const { return HasState(TBaseStateMember::bsDestroying); }
    bool GetDeleting() const { return HasState(TBaseStateMember::bsDeleting); }
    bool GetClearing() const { return HasState(TBaseStateMember::bsClearing); }
    void SetInitializing(bool Value) { setMember(TBaseStateMember::bsInitializing, Value); }
    void SetUpdating(bool Value) { setMember(TBaseStateMember::bsUpdating, Value); }
    void SetLoaded(bool Value) { setMember(TBaseStateMember::bsLoaded, Value); }
    void SetDestroying(bool Value) { setMember(TBaseStateMember::bsDestroying, Value); }
    void SetDeleting(bool Value) { setMember(TBaseStateMember::bsDeleting, Value); }
    void SetClearing(bool Value) { setMember(TBaseStateMember::bsClearing, Value); }

protected:
    // Only Free destroys (see the ownership rule above).
    ~TCustomPersistent() override;
    // Held through the root type (TObjectPtr) the object is freed all the same.
    void Destroy() override { Free(); }
    // Work of the destructor that needs the full class (virtual calls); run once by Free, else by
    // the destructor of the class that overrides it. May raise EBaseError.
    virtual void BeforeDestruction() {}
    bool BeforeDestructionDone() const { return m_destructionDone; }
    // The mapper if one was looked up already; nullptr otherwise.
    TProxyBase *cachedProxy() const { return m_proxy; }
    // Calls f and re-raises an ordinary failure as EBaseError Prefix + class + Suffix + LF CR +
    // "With the message: " + message; EZVRException and non-exceptions pass unchanged.
    template <typename F> void WrapMapperCall(const QString &Prefix, const QString &Suffix, F &&f) const;
    [[noreturn]] void RaiseWrapped(const QString &Prefix, const QString &Suffix, const QString &Message) const;

    // Every change of m_owner goes through here (keeps OwnerLinkStamp true).
    void linkOwner(TBaseObject *Value)
    {
        if (m_owner == Value)
            return;
        m_owner = Value;
        s_ownerLinks.Changed();
    }
    TBaseObject *m_owner = nullptr;

private:
    static inline TChangeCounter s_ownerLinks;
    void setMember(TBaseStateMember m, bool on) { on ? IncludeState(m) : ExcludeState(m); }
    using TCompactState = TSet<TBaseStateMember, std::uint8_t>;
    static_assert(unsigned(TBaseStateMember::bsClearing) < 8, "the state is kept in one byte");

    // The pointer first, the small members together: every object and list carries these, and
    // the state in the one byte its members need (bit n for member n) rather than a whole set's
    // eight, so that what follows starts a word earlier.
    mutable TProxyBase *m_proxy = nullptr;
    std::int32_t m_exchangeIndex = 0;
    TCompactState m_state;
    bool m_destructionDone = false;
};

// A class whose objects only Free may destroy: its destructor is not public, so neither a plain
// delete nor an automatic or static object of it compiles.
template <typename T>
concept FreedByFreeOnly = std::derived_from<T, TCustomPersistent> && !std::is_destructible_v<T>
                          && !requires(T *p) { delete p; };

// Deleter for owned domain objects and lists: calls Free.
struct TFreeDeleter {
    template <FreedByFreeOnly T> void operator()(T *p) const { if (p) p->Free(); }
};
template <typename T> using TOwned = std::unique_ptr<T, TFreeDeleter>;
// A new T owned by the caller (T's constructor arguments).
template <FreedByFreeOnly T, typename... A> TOwned<T> MakeOwned(A &&...args)
{
    return TOwned<T>(new T(std::forward<A>(args)...));
}

static_assert(FreedByFreeOnly<TCustomPersistent>);

class TBaseObject : public TCustomPersistent {
    KV_CLASS(TBaseObject)
public:
    // An object with owner AOwner (plain assignment, no link, no write) and OID AOID; gets a new
    // 19-character unique ID, stamped now and drawn when first read (loads overwrite most).
    explicit TBaseObject(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // --- Class-level access to the mapper ---------------------------------------------------------
    // The mapper of AClass; raises EBaseError "There are no Proxy assigned to " + class name.
    static TProxyBase &GetProxy(const TClassInfo &AClass);
    // The mapper's instance for AOID (the registered one for a stored row), given AOwner by plain
    // assignment; raises EBaseError when there is no mapper. Stored objects belong to the mapper.
    static TBaseObject *CreateInstance(const TClassInfo &AClass, TBaseObject *AOwner, std::int32_t AOID);
    // The mapper's Select, SelectAllWhere and DirectSQLStatement for AClass.
    static void Select(const TClassInfo &AClass, const QString &Where, QStringList &Strings);
    static void SelectAllWhere(const TClassInfo &AClass, const QString &Join, const QString &Where, TDataBaseTable &Table);
    static void DirectSQLStatement(const TClassInfo &AClass, const QString &Statement);
    // True for the properties a generic list can sort by ("UserID", "Text").
    static bool SortProperty(const QString &Name);

    // --- Identity -------------------------------------------------------------------------------
    virtual std::int32_t GetOID() const { return m_oid; }
    // Changes the OID (ignored on a loaded stored object unless bsUpdatingInternal), re-indexes the
    // owning list while updating, re-keys the identity map and writes through.
    virtual void SetOID(std::int32_t Value);
    // Writes the OID without any side effect (mappers).
    void SetOIDEx(std::int32_t Value) { m_oid = Value; }
    // The user ID; loads first when empty.
    virtual QString GetUserID() const;
    // Changes the user ID (a change of a-z letter case alone is ignored), writes, re-registers.
    virtual void SetUserID(const QString &Value);
    QString GetUserIDEx() const { return m_userID; }
    // The user ID in place for comparisons, which would otherwise copy GetUserID's answer twice
    // per step; nullptr (ask GetUserID) unless a class whose GetUserID is the base one says so.
    virtual const QString *StoredUserID() const { return nullptr; }
    // What the base GetUserID answers, in place (loads first when empty).
    const QString &LoadedUserID() const;
    void SetUserIDEx(const QString &Value) { m_userID = Value; }
    virtual QString GetText() const;
    virtual void SetText(const QString &Value);
    void SetTextEx(const QString &Value) { m_text = Value; }
    virtual QString GetUniqueID() const;
    void SetUniqueID(const QString &Value);
    // A fresh identifier through SetUniqueID (writes).
    void SetNewUniqueID();
    // SetNewUniqueID only when the unique ID is empty.
    void SetNewUniqueIDIfNeeded();
    // Store a fresh / the given identifier without writing.
    void SetNewUniqueIDInternally();
    void SetUniqueIDInternally(const QString &Value) { m_uniqueIDMade = kNoMoment; m_uniqueID = Value; }
    // User ID followed by ":" and the user ID of each owner up the chain that publishes UserID.
    QString UniqUserID() const;
    // True when X is found walking up the owner chain (stops at an owner with a negative OID).
    bool IsOwner(const TBaseObject *X) const;
    // True when both user IDs are equal (case-sensitive).
    bool CompareWithOtherBaseObject(const TBaseObject *Other) const;
    // After loading: false only for a placeholder (OID -1) carrying a user ID (target not found).
    bool ValidObjectExists() const;
    // OID is not -1 and the user ID is not empty.
    bool ValidObjectExistsNew() const;
    // The class name passed through the translation.
    QString ClassNameTranslated() const;
    // Objects of the owning list with this object's unique ID (none from the base list).
    std::vector<TBaseObject *> FindDubletsInStructure(bool All) const;
    int FindDubletsInStructureCount() const { return int(FindDubletsInStructure(false).size()); }
    int FindDubletsInStructureCountALL() const { return int(FindDubletsInStructure(true).size()); }

    // --- Plain fields with write-through setters (getters load first) ----------------------------
    QString GetComment() const;
    virtual void SetComment(const QString &Value);
    QString GetShortNote() const;
    virtual void SetShortNote(const QString &Value);
    TDateTime GetChangeDateTime() const;
    void SetChangeDateTime(TDateTime Value) { m_changeDateTime = Value; }
    TDateTime GetCreateDateTime() const;
    void SetCreateDateTime(TDateTime Value) { m_createDateTime = Value; }
    TAttentionStates GetAttentionStates() const;
    void SetAttentionStates(TAttentionStates Value);
    bool GetFlagPossibleUniqueIDError() const;
    void SetFlagPossibleUniqueIDError(bool Value);
    QString GetActionHistory() const;
    virtual void SetActionHistory(const QString &Value);
    // Prepends "<now>#0<ordinal>" TAB Text CRLF to the action history (writes).
    void ActionHistory_AddingAction(TActionHistoryPropertyType Type, const QString &Text);
    // Prepends "<now>" TAB Text CRLF to the action history (writes).
    void ActionHistory_AddingActionFreeTextx(const QString &Text);
    QString GetLinkRef1() const;
    virtual void SetLinkRef1(const QString &Value);
    QString GetLinkRef2() const;
    virtual void SetLinkRef2(const QString &Value);
    QString GetLinkRef3() const;
    virtual void SetLinkRef3(const QString &Value);
    // Read and written without loading or writing.
    TInternalMarkingTypes GetInternalMarking() const { return TInternalMarkingTypes::FromBits(m_internalMarking.Bits()); }
    void SetInternalMarking(TInternalMarkingTypes Value) { m_internalMarking = decltype(m_internalMarking)::FromBits(Value.Bits()); }
    // True when the class publishes InternalMarking.
    bool InternalMarkingIsAvailable() const;

    // --- Plain flags and references -------------------------------------------------------------
    TBaseList *GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(TBaseList *Value) { m_ownerList = Value; }
    bool GetImportInProgress() const { return m_importInProgress; }
    void SetImportInProgress(bool Value) { m_importInProgress = Value; }
    bool GetRegisteret() const { return m_registeret; }
    void SetRegisteret(bool Value) { m_registeret = Value; }
    bool GetReloading() const { return m_reloading; }
    bool GetEmptyInstance() const { return m_emptyInstance; }
    // True also marks the object not persistent.
    void SetEmptyInstance(bool Value);
    TBaseObject *GetCurrentParent() const { return m_currentParent; }
    void SetCurrentParent(TBaseObject *Value) { m_currentParent = Value; }
    const TNotificationEvent &GetOnNotification() const;
    void SetOnNotification(TNotificationEvent Value);
    bool CalcRelatedChangesMade() const { return m_calcRelatedChangesMade; }
    void SetCalcRelatedChangesMade(bool Value) { m_calcRelatedChangesMade = Value; }
    void ResetCalcRelatedChangesMade() { m_calcRelatedChangesMade = false; }
    bool GetRegisterCalcRelatedChanges() const { return m_registerCalcRelatedChanges; }
    void SetRegisterCalcRelatedChanges(bool Value) { m_registerCalcRelatedChanges = Value; }
    int GetUpdateCount() const { return m_updateCount; }
    bool GetUpdatePending() const { return m_updatePending; }

    // --- Life cycle ----------------------------------------------------------------------------
    TBaseObject *GetOwner() const override;
    // Unlinks the old owner, links the new one, writes through.
    void SetOwner(TBaseObject *Value) override;
    // Loads, then OID > 0.
    bool AnyData() const override;
    void Export(TExportModifyer &Modifyer) override;
    void Import(TImportModifyer &Modifyer) override;
    // Lazy load: once, when the state is empty and OID > 0; raises EBaseError "Error initializing …"
    // on a mapper failure (the object is still marked loaded).
    void Init() override;
    void BeginInit();
    void EndInit();
    // True outside any load and BeginInit/EndInit bracket: a bracket opened now and closed again
    // leaves the object as it was.
    bool OutsideInit() const { return !GetInitializing() && m_initCount == 0; }
    // Write-through: hands the object to the mapper when its state is exactly {bsLoaded}; true when
    // handed over; raises EBaseError "Error updating …" on a mapper failure.
    virtual bool Update();
    // Update of each of Objects (of classes that keep the base Update), in order, handing the runs
    // of objects that share a mapper to it in one call; raises as Update does.
    static void UpdateAll(std::span<TBaseObject *const> Objects);
    // Opens the update bracket, or nests it one deeper. Inline, as are the two closings below it:
    // every sum of a recalculated level's ancestors opens and closes one.
    void BeginUpdate()
    {
        if (GetUpdating()) {
            ++m_updateCount;
            return;
        }
        Init();
        OpenUpdate();
    }
    // At the outermost level writes once when a change happened inside the bracket.
    void EndUpdate();
    // Leaves the update bracket at once without writing; true when a change was pending.
    bool CloseUpdate()
    {
        m_updateCount = 0;
        ExcludeState(TBaseStateMember::bsUpdating);
        return std::exchange(m_updatePending, false);
    }
    // Forgets the loaded state (only when loaded); the next getter reads the row again.
    void Reload();
    // Releases the references and lets the mapper reset the published values.
    void Clear();
    // Copies Source's fields into this object with one write.
    virtual void Assign(TBaseObject *Source);
    // Subclass fields of Assign; nothing here.
    virtual void AssignTo(TBaseObject *Source);
    // Deletes the object with a new delete visitor (frees it unless vetoed).
    virtual void Delete();
    // Deletes the row and frees the object unless the visitor's OnModify vetoes; after a veto the
    // object stays with the state {bsDeleting}.
    void Delete(TDeleteModifyer &Modifyer);
    // Marks the object deleting ({bsDeleting}) unless it is the empty instance.
    virtual void DoDelete(TDeleteModifyer &Modifyer);
    virtual void DoReload() {}
    virtual void AddChild(TBaseObject *Child);
    virtual void DoAfterImport() {}

    // --- Links and placeholders ----------------------------------------------------------------
    // Links Partner mutually (sends opInsert to it); nothing when it is linked as the only partner.
    void FreeNotification(TBaseObject *Partner)
    {
        if (m_links != reinterpret_cast<std::uintptr_t>(Partner))
            linkPartner(Partner);
    }
    // Drops Partner from this object's links.
    void RemoveNotification(TBaseObject *Partner);
    // Drops the link in both directions.
    void RemoveFreeNotification(TBaseObject *Partner);
    // Sends Operation to every linked partner, last to first; a failing partner is dropped.
    void NotifyObjects(TOperation Operation);
    // Receives a notification from a partner (clears Owner on its opRemove, writes on opAccChange).
    virtual void Notification(TBaseObject *Partner, TOperation Operation);
    // Partner is being freed without notifications (it is not persistent): clear every pointer to
    // it (Owner, CurrentParent here; subclasses their reference fields) and do nothing else.
    virtual void DropReference(TBaseObject *Partner);
    // For the empty instance with a current parent: asks the parent to swap in a real object.
    void NotifyEmptyChange();
    // Releases a reference field: frees the object when the field owns it (a private placeholder),
    // else drops the link to it; the field is empty afterwards. A failure goes to the log.
    void FreeObject(TRef &Ref);
    // A placeholder for AClass, linked to this object (empty while this object or the facade is
    // being destroyed): a private one carrying AUserID, owned by the value (by the field that
    // stores it), or without a user ID the class's shared empty instance, not owned.
    TRefValue CreateEmptyObject(const TClassInfo *AClass, const QString &AUserID);
    // Makes Ref usable as an aggregate of this object (the empty instance when unset); what the
    // mapper hands in its place is a view.
    void CreateAggregation(const TClassInfo &AClass, TRef &Ref, bool ASetOwner);
    // Makes Ref usable as an association, resolving a placeholder by user ID within AOwner (the
    // mapper's answer comes with its ownership; a replaced placeholder is released).
    void CreateAssociation(const TClassInfo &AClass, TRef &Ref, TBaseObject *AOwner);
    // Makes this object Value's owner, then SetAssociation.
    bool SetAggregation(TRef &Ref, TBaseObject *Value);
    // Releases Ref and makes it a view of Value (OnChange told of deleted/added), writes; false when
    // equal.
    bool SetAssociation(TRef &Ref, TBaseObject *Value, const TChangeEvent &OnChange = {});
    // The same with Value's ownership (a loader handing over the placeholder it made for Ref).
    bool SetAssociation(TRef &Ref, TRefValue Value, const TChangeEvent &OnChange = {});
    // Sets an aggregate field after Partner's notification: empty on its removal, the real record
    // in place of an empty instance that received data, unchanged otherwise.
    void ChangeAggregation(TRef &Ref, TBaseObject *Partner, TOperation Operation, TBaseObject *AOwner);
    // Sets an association field after Partner's notification: a private placeholder with Partner's
    // user ID (owned) on its removal, the mapper's answer in place of an empty instance that
    // received data, unchanged otherwise.
    void ChangeAssociation(TRef &Ref, TBaseObject *Partner, TOperation Operation, TBaseObject *AOwner);
    // A new real instance of this placeholder's class for AOwner, linked to it (the mapper's).
    virtual TBaseObject *InitEmptyAggregation(TBaseObject *AOwner, bool ACopy);
    // Resets a shared empty instance (no user ID, OID -1, no owner, no current parent).
    void ClearEmptyInstance(TBaseObject *Obj);
    // Releases the owner reference (when owned and not reloading); subclasses add their fields.
    virtual void ClearAssociations();

    // Linked partners in link order (not owned).
    std::vector<TBaseObject *> NotifyList() const;
    // Number of linked partners.
    int NotifyCount() const;

protected:
    ~TBaseObject() override;
    void BeforeDestruction() override;
    // Marks the owning list for a re-sort and tells the empty-instance parent.
    void DoUserIDChange();
    // Calls Init on a const object (the lazy load is not a visible change). Inline, as every getter
    // passes here: only an object in no state yet can need loading; the key test stays Init's own, as
    // a class may load under a key of its own (the default customer's -1).
    void EnsureInit() const
    {
        if (GetState().Empty())
            const_cast<TBaseObject *>(this)->Init();
    }
    // What the base Update does inside the update bracket, without the call: marks the write for
    // the bracket's end. Only for an object that is updating and whose class keeps the base Update.
    void MarkUpdatePending() { m_updatePending = true; }
    // The outermost BeginUpdate after its Init, for a class that calls its own (final) Init first
    // and so spares the virtual call: opens the bracket of an object outside one.
    void OpenUpdate()
    {
        m_updatePending = false;
        m_updateCount = 1;
        IncludeState(TBaseStateMember::bsUpdating);
    }
    // True when this object is exactly a TBaseObject (probes and anonymous placeholders).
    bool IsPlainBaseObject() const { return ClassType() == &TBaseObject::StaticClassInfo(); }
    // Sets a string field with write-through (loads first, writes only on a change).
    void SetStringField(QString &Field, const QString &Value);

private:
    struct TNotifyLinks;
    // Fields most objects never set, made on their first write (a load of empty columns makes none).
    struct TRareFields;
    enum TRareText : int { rtComment, rtShortNote, rtActionHistory, rtLinkRef1, rtLinkRef2, rtLinkRef3, rtCount };
    // Out of line, so that FreeNotification stays one comparison in its callers: most of its calls
    // find the partner linked already, and the inlined table work made each of them save and
    // restore registers for nothing.
    [[gnu::noinline]] void linkPartner(TBaseObject *Partner);
    // Adds Partner (not this, not nullptr, not the sole partner) to this object's links alone;
    // false when it is linked already.
    bool addLink(TBaseObject *Partner);
    // The links as a table (made from the sole partner when there is one); nullptr when m_links is 0.
    TNotifyLinks *linkTable() const;
    TNotifyLinks &ensureLinkTable();
    void dropLinkTable();
    // The load of Init, apart: nearly every call of Init finds the object loaded, and the frame of
    // the load with its failure handling cost more than that test.
    [[gnu::noinline]] void loadFromMapper();
    // The same for Update's write: most calls find nothing to write.
    [[gnu::noinline]] void handToMapper();
    void destroyProtocol(bool fullClass);
    // Drops the owner link (the owner is never owned by its child).
    void releaseOwner();
    bool publishesUserID() const;
    // Update would hand the object to its mapper now.
    bool writableNow() const;
    QString rareText(TRareText Which) const;
    // The unique ID is drawn when first read, stamped with the time the object was made: a load
    // overwrites it unread.
    static constexpr TDateTime kNoMoment = std::numeric_limits<double>::quiet_NaN();
    bool uniqueIDPending() const { return !std::isnan(m_uniqueIDMade); }
    void drawUniqueID() const;
    void setRareText(TRareText Which, const QString &Value);

    // Every loaded row becomes one of these, and what a bulk load's first reads and every write
    // and update bracket touch comes first, in the cache lines of the base's state: the flags fill
    // the base's tail padding, then the key, the bracket's count, the links and the user ID that a
    // write asks for (a recalculation writes tens of sums). The rest follow, paired so that padding
    // stays small.
    bool m_importInProgress = false;
    bool m_registeret = false;
    bool m_reloading = false;
    bool m_emptyInstance = false;
    bool m_updatePending = false;
    bool m_calcRelatedChangesMade = false;
    bool m_registerCalcRelatedChanges = false;
    // The two sets in the bits their members need (bit n for member n), in the padding.
    TSet<TInternalMarkingType, std::uint16_t> m_internalMarking;
    static_assert(EnumCount<TInternalMarkingType> <= 16 && EnumCount<TAttentionState> <= 32);
    std::int32_t m_oid = 0;
    int m_updateCount = 0;
    // The linked partners: 0 for none, the partner itself when it is the only one (a loaded row
    // links just its owner, so that costs no block), else a TNotifyLinks address with bit 0 set.
    std::uintptr_t m_links = 0;
    // The back slot: the object whose many-link table holds this one, at m_linkPos (a table
    // past a few partners asks its partners where they stand rather than hashing them).
    TBaseObject *m_linkHost = nullptr;
    QString m_userID;
    TBaseList *m_ownerList = nullptr;
    int m_initCount = 0;
    std::uint32_t m_linkPos = 0;
    TBaseObject *m_currentParent = nullptr;
    std::unique_ptr<TRareFields> m_rare;
    TDateTime m_changeDateTime = 0;
    TDateTime m_createDateTime = 0;
    QString m_text;
    mutable QString m_uniqueID;
    // When the object was made, while its unique ID is not drawn yet; NaN once drawn or set.
    mutable TDateTime m_uniqueIDMade = kNoMoment;
    TSet<TAttentionState, std::uint32_t> m_attentionStates;
};

// Base of the grid objects.
class TBaseObjectEx : public TBaseObject {
    KV_CLASS(TBaseObjectEx)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TBaseObjectEx() override = default;
};

// One-to-one information record owned by another object.
class TSingleObject : public TBaseObject {
    KV_CLASS(TSingleObject)
public:
    using TBaseObject::TBaseObject;
    // The inherited visit; a delete walk then deletes the record itself (unless the empty instance).
    void Modify(TCustomModifyer &Modifyer) override;
    // With ACopy the new record takes this placeholder's values and the placeholder is cleared;
    // the shared empty instance instead goes back to its class's defaults.
    TBaseObject *InitEmptyAggregation(TBaseObject *AOwner, bool ACopy) override;
    // Inside a bracket only marks pending; the empty instance asks its parent for a real record.
    bool Update() override;

protected:
    ~TSingleObject() override = default;

private:
    void takeClassDefaults();
};

static_assert(FreedByFreeOnly<TBaseObject> && FreedByFreeOnly<TBaseObjectEx> && FreedByFreeOnly<TSingleObject>);
static_assert(alignof(TBaseObject) > 1, "a TRef keeps its ownership in the lowest bit of the address");

// The factory that makes objects of AClass; nullptr when AClass has none or is no TBaseObject class.
TObjectFactory ObjectFactoryOf(const TClassInfo *AClass);
// A new object of AClass made by its factory (the caller owns it); nullptr when ObjectFactoryOf
// has none.
TOwned<TBaseObject> MakeObjectOf(const TClassInfo *AClass);

template <typename F>
void TCustomPersistent::WrapMapperCall(const QString &Prefix, const QString &Suffix, F &&f) const
{
    try {
        f();
    } catch (const EZVRException &) {
        throw;
    } catch (const Exception &e) {
        RaiseWrapped(Prefix, Suffix, e.Message());
    } catch (const std::exception &e) {
        RaiseWrapped(Prefix, Suffix, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace kv
