/*
 * Maps persistent objects to table rows and back through one shared set of attributes, and keeps
 * an index that yields one object per OID. On loading, a row lands in the attributes, AddElement
 * finds or makes its object, and GetValues moves the columns into the properties. On storing,
 * SetValues fills the attributes, the data interface writes them, and UpdateKeys takes the key
 * back into the object. Each of these steps overwrites the attributes, so a row has to be used up
 * before the next one is moved in. Objects with a positive OID belong to the OID index, unstored
 * ones to the new-object set, and Reset empties both.
 */
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/RowMoves.h"

#include "domain/core/BaseLists.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <charconv>

#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TProxyObject, TProxyBase, nullptr)

namespace {

using S = TBaseStateMember;

// Walks up the parent chain, the class itself included, and compares names; a null class gives
// false.
bool inheritsFromName(const TClassInfo *c, const QString &name)
{
    for (; c; c = c->Parent)
        if (c->ClassName == name)
            return true;
    return false;
}

// Sets members of a state set for a scope and takes away again only those it added.
class TStateScope {
public:
    // A member the object already has is not recorded, so a nested scope leaves the outer one's
    // states alone: UpdateKeys names bsUpdatingInternal again inside InternalUpdate, adds nothing
    // and takes nothing away. A member beyond the four slots would not be set at all, since the
    // room is tested before the state is included.
    TStateScope(TCustomPersistent *obj, std::initializer_list<S> members) : m_obj(obj)
    {
        for (S m : members)
            if (!obj->HasState(m) && m_count < m_added.size()) {
                obj->IncludeState(m);
                m_added[m_count++] = m;
            }
    }
    ~TStateScope()
    {
        for (std::size_t i = 0; i < m_count; ++i)
            m_obj->ExcludeState(m_added[i]);
    }
    // A copy would take the same states away a second time, perhaps while an enclosing scope still
    // counts on them.
    TStateScope(const TStateScope &) = delete;
    TStateScope &operator=(const TStateScope &) = delete;

private:
    // Not owned; the object has to outlive the scope, because the destructor still writes to it.
    TCustomPersistent *m_obj;
    std::array<S, 4> m_added{}; // no allocation: this runs for every object written or imported
    std::size_t m_count = 0;
};

// An Exception hands over its text as a QString; what() of other exceptions is bytes, read in the
// local 8-bit encoding.
QString messageOf(const std::exception &e)
{
    if (auto *k = dynamic_cast<const Exception *>(&e))
        return k->Message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// Columns are matched by position: value i goes to attribute i, so the query has to deliver its
// columns in attribute order. The shortest of the three counts wins: 12 attributes, a FieldCount
// of 10 and 11 values move 10 columns, and the last two attributes keep what they held. A value
// that cannot be set is logged, and the rest of the row still goes in.
void MoveRowIntoAttributes(TAttributeList &Attributes, const TRowFields &Values, int FieldCount, TDataInterface &Log)
{
    const int columns = std::min({Attributes.GetCount(), FieldCount, int(Values.size())});
    for (int i = 0; i < columns; ++i) {
        TCustomAttribute *a = Attributes.GetItem(i);
        try {
            a->SetValue(Values[std::size_t(i)].Value);
        } catch (const std::exception &e) {
            Log.AddErrorToLog(QStringLiteral("Error setting attribut ") + a->Name() + QStringLiteral(", ") + messageOf(e), 3);
        }
    }
}

// ---- TProxyObjectList ----------------------------------------------------------------------------

TProxyObjectList::TProxyObjectList(TProxyObject *owner) : m_owner(owner) {}

// Remembers the answer for the last class asked, so a run of objects of one class costs a single
// property look-up. Class and answer have to change together.
bool TProxyObjectList::publishesUserID(const TBaseObject *obj) const
{
    const TClassInfo *cls = obj->ClassType();
    if (cls != m_lastClass) {
        m_lastPublishes = cls->FindProperty(QStringLiteral("UserID")) != nullptr;
        m_lastClass = cls;
    }
    return m_lastPublishes;
}

// Builds the code from the user ID and owner the object has now. Once either has changed, the old
// entry can no longer be found this way, which is why ChangeUserID is handed the old user ID.
TUserIDCode TProxyObjectList::codeOf(const TBaseObject *obj) const
{
    return m_owner->UserIDCode(obj->GetUserIDEx(), obj->OwnerRef());
}

// Registering again only completes what is missing (the user-ID entry once the ID is known), so
// a stored object counts as registered from the moment it is in the OID index.
void TProxyObjectList::Add(TBaseObject *obj)
{
    // The mark serves the ChangeUserID that follows the Add which set it; another registration in
    // between makes it void.
    m_justIndexed = nullptr;
    if (!obj || obj->GetEmptyInstance())
        return;
    const std::int32_t oid = obj->GetOID();
    // Without a key the object is merely made findable by user ID: it is neither marked as
    // registered nor owned by an index. The registered test keeps a placeholder, flagged by
    // GetEmptyAssociation after its first Add, from being entered again.
    if (oid <= 0) {
        if (!obj->GetRegisteret() && !obj->GetUserIDEx().isEmpty() && publishesUserID(obj))
            m_unsaved.Insert(codeOf(obj), obj);
        return;
    }
    // Another object under the same key (an imported line naming a used OID): the index cannot
    // take this one, so the new-object set keeps owning it and frees it at the reset.
    // A registered object (its user ID set while it is filled) is found, not inserted again.
    const bool indexed =
        (obj->GetRegisteret() && m_hash.Find(oid) == obj) || m_hash.Insert(oid, obj) || m_hash.Find(oid) == obj;
    if (!indexed)
        return;
    if (!m_owner->m_newInstances.isEmpty())
        m_owner->m_newInstances.remove(obj); // the OID index owns it now
    obj->SetRegisteret(true);
    // An object made for an OID but not yet filled is indexed by OID alone; its user-ID entry
    // follows when it is registered again during or after filling.
    if (obj->GetLoaded() || obj->GetInitializing())
        if (QString userID = obj->GetUserIDEx(); !userID.isEmpty() && publishesUserID(obj)) {
            queueUserID(obj, std::move(userID));
            m_justIndexed = obj;
        }
}

// The entry waits in m_pending instead of going straight into m_saved, so a load of many rows can
// grow that index once. An object that was unsaved until now leaves the unsaved index under the
// same code, so it does not stand in both.
void TProxyObjectList::queueUserID(TBaseObject *obj, QString userID)
{
    TUserIDCode code = m_owner->UserIDCode(std::move(userID), obj->OwnerRef());
    if (!m_unsaved.Empty())
        m_unsaved.Erase(code, obj);
    m_pending.push_back({std::move(code), obj});
}

// Has to run before m_saved is searched or an entry is erased from it, as Find, Remove and
// ChangeUserID do; otherwise entries still waiting would be missed. It is const because Find is.
void TProxyObjectList::indexPending() const
{
    if (m_pending.empty())
        return;
    m_saved.Reserve(m_pending.size());
    for (TPending &p : m_pending)
        m_saved.Insert(std::move(p.Code), p.Obj);
    m_pending.clear();
}

void TProxyObjectList::Reserve(std::size_t Count)
{
    m_hash.Reserve(Count);
    // Loaded objects with a user ID wait for their codes.
    m_pending.reserve(m_pending.size() + Count);
}

// The waiting entries are indexed first: one left in the queue would later put a pointer to the
// removed object into m_saved.
void TProxyObjectList::Remove(TBaseObject *obj)
{
    if (!obj)
        return;
    if (m_justIndexed == obj)
        m_justIndexed = nullptr;
    indexPending();
    // The object's present OID decides which indexes are searched, so Remove has to run before the
    // OID is changed, as TProxyObject::SetOID does.
    if (obj->GetOID() > 0) {
        // Another object may hold this OID, since Add refuses a second one under the same key;
        // that object's entry must stay.
        if (m_hash.Find(obj->GetOID()) == obj) {
            m_hash.Erase(obj->GetOID());
            if (publishesUserID(obj))
                m_saved.Erase(codeOf(obj), obj);
        }
    } else {
        m_unsaved.Erase(codeOf(obj), obj);
    }
}

// Called when the object already has its new OID. Going from 7 to 9 erases entry 7, if it is this
// object's, and inserts entry 9; going from 7 to 0 just erases. The user-ID entry stays as it is,
// because its code holds the owner's OID and not the object's own.
void TProxyObjectList::ChangeOID(std::int32_t oldOID, TBaseObject *obj)
{
    if (!obj->GetRegisteret()) {
        Add(obj);
        return;
    }
    if (m_hash.Find(oldOID) == obj)
        m_hash.Erase(oldOID);
    if (obj->GetOID() > 0)
        m_hash.Insert(obj->GetOID(), obj);
}

// Called when the object already has its new user ID, so the old one has to come in as a parameter
// for the old entry to be found.
void TProxyObjectList::ChangeUserID(const QString &oldUserID, TBaseObject *obj)
{
    if (!obj->GetRegisteret() || !publishesUserID(obj)) {
        Add(obj);
        return;
    }
    // The exchange spends the mark whatever object it named, so a second change of the same object
    // goes the full way below.
    if (oldUserID.isEmpty() && std::exchange(m_justIndexed, nullptr) == obj)
        return; // Add has just indexed it under its new user ID
    indexPending();
    // An empty user ID is never indexed, so there is nothing to take out.
    if (!oldUserID.isEmpty())
        m_saved.Erase(m_owner->UserIDCode(oldUserID, obj->OwnerRef()), obj);
    m_saved.Insert(codeOf(obj), obj);
}

// A short way for loaded rows. An object not yet in the OID index goes through Add and then
// ChangeUserID with an empty old ID; if Add has queued the user ID, its mark stops ChangeUserID
// from entering it twice.
void TProxyObjectList::AddLoadedUserID(TBaseObject *obj)
{
    const std::int32_t oid = obj->GetOID();
    if (oid <= 0 || obj->GetEmptyInstance() || m_hash.Find(oid) != obj) {
        Add(obj);
        ChangeUserID(QString(), obj);
        return;
    }
    // In the OID index already: only its user-ID entry is missing, and it waits as Add's would.
    m_justIndexed = nullptr;
    if (!m_owner->m_newInstances.isEmpty())
        m_owner->m_newInstances.remove(obj);
    if (QString userID = obj->GetUserIDEx(); !userID.isEmpty() && publishesUserID(obj))
        queueUserID(obj, std::move(userID));
}

TBaseObject *TProxyObjectList::Find(std::int32_t oid) const
{
    return m_hash.Find(oid);
}

// Stored and unsaved objects have separate indexes under the same kind of code. Waiting entries
// concern stored objects, so a search among unsaved ones leaves the queue alone.
TBaseObject *TProxyObjectList::Find(const QString &userID, TBaseObject *owner, bool saved) const
{
    if (saved)
        indexPending();
    return (saved ? m_saved : m_unsaved).Find(m_owner->UserIDCode(userID, owner));
}

// A stored object wins over an unsaved one with the same code.
TBaseObject *TProxyObjectList::FindAssociation(const QString &userID, TBaseObject *owner) const
{
    if (TBaseObject *o = Find(userID, owner, true))
        return o;
    return Find(userID, owner, false);
}

void TProxyObjectList::Clear(bool freeObjects)
{
    m_justIndexed = nullptr;
    try {
        // The pointers are copied out and the indexes emptied before the first Free, so a removal
        // set off by a dying object meets empty indexes and not one that is being walked. With
        // freeObjects false the objects live on, and whoever asked for that has to know who frees
        // them.
        const std::vector<TBaseObject *> objects = freeObjects ? m_hash.Objects() : std::vector<TBaseObject *>{};
        // The index keeps its array and the waiting codes their room for the next load of as many
        // rows: a large block given back is mapped afresh, and faulting its pages in cost a reload
        // more than filling them.
        m_hash.ClearEntries();
        m_pending.clear();
        m_saved.Clear();
        m_unsaved.Clear();
        for (TBaseObject *obj : objects) {
            obj->SetPersistent(false);
            obj->Free();
        }
    } catch (const std::exception &e) {
        qWarning("%s", qPrintable(QStringLiteral("Error clearing: ") + m_owner->ClassName() + QLatin1Char(' ') + messageOf(e)));
    }
}

// ---- TProxyObject --------------------------------------------------------------------------------

TProxyObject::TProxyObject(TProxyList *mapperList)
    : TProxyBase(mapperList), m_attributes(std::make_unique<TAttributeList>()), m_mapperList(mapperList)
{
}

// Frees the shared empty instance if no Reset has done away with it. Stored and new objects are
// not freed here; Reset(true) does that.
TProxyObject::~TProxyObject()
{
    if (m_emptyInstance)
        m_emptyInstance->Free();
}

// The flag is set before the work, so a nested call returns at once. SetProperties has to come
// first, because addDeclaredColumns leaves out the columns that it finds already there.
void TProxyObject::Setup()
{
    if (m_setUp)
        return;
    m_setUp = true;
    SetProperties();
    addDeclaredColumns();
}

// Collects the properties with a declared column, ancestors before descendants, starting at
// m_columnsFrom or at the root if that class is not on the chain. Classes in m_columnsOf follow
// with those ancestors not yet taken. For a chain A, B, C with m_columnsFrom at B and an extra
// class D derived from B, the order is B, C, D.
std::vector<const TPropInfo *> TProxyObject::DeclaredColumns() const
{
    const TClassInfo *cls = GetObjectClass();
    std::vector<const TClassInfo *> classes; // ancestors first
    for (const TClassInfo *c = cls; c; c = c->Parent) {
        classes.insert(classes.begin(), c);
        if (c == m_columnsFrom)
            break;
    }
    for (const TClassInfo *d : m_columnsOf) {
        // The position stays fixed while the loop climbs, so each parent is inserted in front of
        // its child.
        const std::size_t at = classes.size();
        for (const TClassInfo *c = d; c && c != cls && std::find(classes.begin(), classes.end(), c) == classes.end();
             c = c->Parent)
            classes.insert(classes.begin() + std::ptrdiff_t(at), c);
    }
    // A ColumnType of 0 marks a property that declares no column.
    std::vector<const TPropInfo *> props;
    for (const TClassInfo *c : classes)
        for (const TPropInfo &p : c->OwnProps)
            if (p.ColumnType != 0)
                props.push_back(&p);
    return props;
}

void TProxyObject::addDeclaredColumns()
{
    if (!GetObjectClass())
        return;
    // Columns without a place follow the mapper's own in declaration order; then each placed one
    // goes to its place, lowest first, so that every place is the column's final position.
    const auto add = [this](const TPropInfo &p) {
        const QString column = p.StoredColumn();
        // The property name is handed over where the declaration gives the column a name of its
        // own; otherwise the attribute is added without one.
        const QString bound = p.Column.isEmpty() ? QString() : p.Name;
        TCustomAttribute *a = p.ColumnOrdinal >= 0
                                  ? m_attributes->InsertItem(p.ColumnOrdinal, column, bound, TFieldType(p.ColumnType), p.ColumnSize)
                                  : m_attributes->AddItem(column, bound, TFieldType(p.ColumnType), p.ColumnSize);
        if (p.ColumnDirectLoad)
            a->SetDirectLoad(true);
        if (p.ColumnNull)
            a->SetNullValue(*p.ColumnNull);
        if (p.ColumnDefault.isValid())
            a->SetDefaultValue(p.ColumnDefault);
    };
    std::vector<const TPropInfo *> placed;
    for (const TPropInfo *p : DeclaredColumns()) {
        // A column the mapper has set up itself, found by column or by property name, takes
        // precedence over the declaration.
        if (m_attributes->AttByName(p->StoredColumn()) || m_attributes->AttByPropName(p->Name))
            continue;
        if (p->ColumnOrdinal >= 0)
            placed.push_back(p);
        else
            add(*p);
    }
    // With columns X and Y present and places 0 and 2 to fill, inserting 0 first gives P0, X, Y
    // and then P0, X, P2, Y. The other way round P2 would be pushed on to position 3.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const TPropInfo *l, const TPropInfo *r) { return l->ColumnOrdinal < r->ColumnOrdinal; });
    for (const TPropInfo *p : placed)
        add(*p);
}

// Throws instead of returning null, so callers use the reference unchecked. Code that may run
// without an open database, such as Refresh, asks the mapper list itself.
TDataInterface &TProxyObject::GetDataManager() const
{
    TDataInterface *dm = m_mapperList ? m_mapperList->GetDataInterface() : nullptr;
    if (!dm)
        throw EDBError(QStringLiteral("No database is open for ") + ClassName());
    return *dm;
}

void TProxyObject::EnterMutex()
{
    if (m_mapperList)
        m_mapperList->DataEnterMutex();
}

void TProxyObject::ExitMutex()
{
    if (m_mapperList)
        m_mapperList->DataExitMutex();
}

void TProxyObject::SendUpdate(TCustomPersistent *Obj)
{
    if (m_mapperList)
        m_mapperList->Update(Obj);
}

void TProxyObject::NotifyObservers(TBaseObject *Obj, TUpdateType UpdateType)
{
    if (Obj && m_mapperList && m_mapperList->OnNotifyObservers)
        m_mapperList->OnNotifyObservers(Obj, UpdateType);
}

bool TProxyObject::Publishes(const TObject *Obj, const QString &Name)
{
    return Obj && Obj->ClassType()->FindProperty(Name) != nullptr;
}

// An option numbered above 7 is silently ignored; ExcludeOption has to keep the same limit.
void TProxyObject::IncludeOption(TProxyOption Option)
{
    if (int(Option) <= 7)
        m_options.Include(Option);
}

void TProxyObject::ExcludeOption(TProxyOption Option)
{
    if (int(Option) <= 7)
        m_options.Exclude(Option);
}

// Marks an object that UpdateObject must insert although it already has an OID. The set holds bare
// pointers, so an entry has to go before its object dies; DestroyInstance and Reset see to that.
void TProxyObject::SetForceInsert(const TBaseObject *Obj, bool Value)
{
    if (Value)
        m_forceInsert.insert(Obj);
    else
        m_forceInsert.erase(Obj);
}

QString TProxyObject::GetUserIDName() { return QStringLiteral("UserID"); }

void TProxyObject::ensureObjectList()
{
    if (!m_objectList)
        m_objectList = std::make_unique<TProxyObjectList>(this);
}

TProxyObjectList &TProxyObject::GetObjectList()
{
    ensureObjectList();
    return *m_objectList;
}

// The OID decides the case. 0 makes a new object, stamped, marked as loaded and kept in the
// new-object set. A positive OID returns the indexed object or registers a fresh, still unfilled
// one. A negative one is registered but gets no place in the OID index, so the caller has to
// arrange its keeping, as GetEmptyAssociation does.
TBaseObject *TProxyObject::CreateInstance(std::int32_t AOID)
{
    if (AOID != 0) {
        // Taken at the first ask: a nested or later one looks the OID up again.
        const bool missed = AOID == m_missedOID;
        m_missedOID = 0;
        if (!missed)
            if (TBaseObject *found = GetObjectList().Find(AOID))
                return found;
    }
    const TClassInfo *cls = GetObjectClass();
    // The factory is looked up again when GetObjectClass names another class than last time.
    if (cls != m_madeClass) {
        m_madeFactory = ObjectFactoryOf(cls);
        m_madeClass = cls;
    }
    // The identity map (or the new-object set) takes the object.
    TBaseObject *obj = m_madeFactory ? static_cast<TBaseObject *>(m_madeFactory()) : nullptr;
    if (!obj)
        throw EBaseError(QStringLiteral("Cannot create an instance of ") + (cls ? cls->ClassName : ClassName()));
    // The OID has to stand before RegisterSubject, because Add indexes the object under the OID it
    // then has.
    obj->SetOIDEx(AOID);
    if (AOID != 0) {
        RegisterSubject(obj);
    } else {
        // One reading of the clock serves both dates, so a new object starts with equal creation
        // and change times.
        const double t = Now();
        obj->SetCreateDateTime(t);
        obj->SetChangeDateTime(t);
        obj->SetLoaded(true);
        m_newInstances.insert(obj);
    }
    return obj;
}

// One instance per mapper stands for "no object" and is shared by those who ask, so nobody may
// write values into it. OID -1 makes Validate refuse it, and the flag makes the object list refuse
// it. The result is null when the class cannot be instantiated.
TBaseObject *TProxyObject::GetEmptyInstance()
{
    if (!m_emptyInstance) {
        m_emptyInstance = MakeObjectOf(GetObjectClass()).release(); // freed by Reset
        if (!m_emptyInstance)
            return nullptr;
        m_emptyInstance->SetOIDEx(-1);
        m_emptyInstance->SetEmptyInstance(true);
    }
    return m_emptyInstance;
}

TBaseObject *TProxyObject::FindSubject(std::int32_t AOID) { return GetObjectList().Find(AOID); }

TBaseObject *TProxyObject::FindSubject(const QString &UserID, TBaseObject *Owner)
{
    return GetObjectList().Find(UserID, Owner, true);
}

TBaseObject *TProxyObject::FindAssociation(const QString &UserID, TBaseObject *Owner)
{
    return GetObjectList().FindAssociation(UserID, Owner);
}

void TProxyObject::RegisterSubject(TBaseObject *Obj) { GetObjectList().Add(Obj); }

// Takes the object out of the indexes without freeing it; the caller has to find it a new owner or
// free it. SetOID, for example, moves it to the new-object set.
void TProxyObject::UnRegisterSubject(TBaseObject *Obj)
{
    if (!Obj)
        return;
    GetObjectList().Remove(Obj);
    if (Obj->GetOID() > 0)
        Obj->SetRegisteret(false);
}

void TProxyObject::ChangeOID(TBaseObject *Obj, std::int32_t AOldOID) { GetObjectList().ChangeOID(AOldOID, Obj); }

void TProxyObject::RegisterLoadedUserID(TBaseObject *Obj) { GetObjectList().AddLoadedUserID(Obj); }

void TProxyObject::ChangeUserID(TBaseObject *Obj, const QString &AOldUserID)
{
    GetObjectList().ChangeUserID(AOldUserID, Obj);
    // An object being filled from its row changes nothing stored: the table being read is not
    // refreshed under the reader and nothing waits to be flushed because of it.
    if (Obj->GetInitializing())
        return;
    Refresh();
    Update(nullptr);
}

// The owner's OID is part of the code, so user ID "A1" under owner 5 and "A1" under owner 6 are
// two entries. As an example of the upper-casing, "abc" stays as it is and the index matches it
// with "ABC", whereas "Maß" becomes "MASS".
TUserIDCode TProxyObject::UserIDCode(QString UserID, TBaseObject *Owner)
{
    // Runs for every registration and look-up by user ID: an ASCII user ID (nearly all) is shared
    // as it is, since the index compares letters case-blind; another is upper-cased as the written
    // code has it (toUpper may lengthen it, which folding alone would not match).
    const std::int64_t owner = Owner ? std::int64_t(Owner->GetOID()) : TUserIDCode::NoOwner;
    const bool ascii = std::all_of(UserID.cbegin(), UserID.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return TUserIDCode{owner, ascii ? std::move(UserID) : UserID.toUpper(), UserIDCodeSuffix(Owner)};
}

QLatin1StringView TProxyObject::UserIDCodeSuffix(TBaseObject *)
{
    return {};
}

// Swaps a loose object that carries a user ID for the one the mapper knows: first from the
// indexes, then from the database, else as a placeholder. A hit is returned as a view, and Obj
// stays with the caller's reference; when there is nothing to resolve, the reference goes back as
// it came.
TRefValue TProxyObject::GetAssociation(TRefValue &Obj, TBaseObject *AOwner)
{
    if (!Obj)
        return std::move(Obj);
    const QString userID = Obj->GetUserIDEx();
    // A registered object counts as resolved, with one exception: a placeholder with OID -1 is
    // tried again as soon as an owner is given, because LoadOID cannot search without one.
    if (userID.isEmpty() || (Obj->GetRegisteret() && (Obj->GetOID() != -1 || !AOwner)))
        return std::move(Obj);
    if (TBaseObject *found = FindAssociation(userID, AOwner))
        return TRefValue::View(found);
    if (TBaseObject *stored = GetAssociationOID(userID, Obj.get(), AOwner))
        return TRefValue::View(stored);
    // CreateEmpty returns Obj itself unless Obj is a shared empty instance; then it makes a new
    // object, and Obj must not be released.
    TBaseObject *kept = GetEmptyAssociation(Obj.get(), AOwner);
    // Registered, the placeholder is the mapper's now (it keeps it until it is stored or freed).
    if (kept == Obj.get())
        Obj.Release();
    return TRefValue::View(kept);
}

// LoadOID answers 0 or -1 when there is no row, so an object is made from 1 upwards.
TBaseObject *TProxyObject::GetAssociationOID(const QString &UserID, TBaseObject *Obj, TBaseObject *Owner)
{
    const std::int32_t oid = LoadOID(UserID, Obj, Owner);
    return oid >= 1 ? CreateInstance(oid) : nullptr;
}

TBaseObject *TProxyObject::GetEmptyAssociation(TBaseObject *Obj, TBaseObject *Owner)
{
    TBaseObject *result = CreateEmpty(Obj, Owner);
    // Set after CreateEmpty has run Add: that call enters just unregistered objects by user ID, so
    // an earlier flag would leave the placeholder impossible to find.
    result->SetRegisteret(true);
    if (result->GetOID() <= 0)
        m_newInstances.insert(result);
    return result;
}

TBaseObject *TProxyObject::CreateEmpty(TBaseObject *Obj, TBaseObject *Owner)
{
    TBaseObject *result = Obj;
    // The shared empty instance must not take an owner or a user ID, so its own mapper makes a
    // separate object with OID -1 to carry them.
    if (Obj->GetEmptyInstance()) {
        auto &mapper = static_cast<TProxyObject &>(Obj->GetProxyBase());
        result = mapper.CreateInstance(-1);
        result->BeginInit(); // a placeholder given an owner must not turn into a new object
        result->SetOwner(Owner);
        result->EndInit();
        result->SetUserIDEx(Obj->GetUserIDEx());
    }
    // Comes after owner and user ID are set, since the code for the entry is built from both.
    GetObjectList().Add(result);
    return result;
}

// Makes a loose object that holds just a user ID and belongs to the caller; nothing is registered
// here. The mapper's object class goes before Class, so the result is of the type the mapper
// itself makes. GetAssociation can later swap it for the real object.
TOwned<TBaseObject> TProxyObject::CreateAssociation(const TClassInfo &Class, const QString &UserID)
{
    auto *mapper = m_mapperList ? ClassCast<TProxyObject>(m_mapperList->GetProxy(&Class)) : nullptr;
    const TClassInfo *cls = mapper ? mapper->GetObjectClass() : &Class;
    TOwned<TBaseObject> obj = MakeObjectOf(cls);
    if (!obj)
        throw EBaseError(QStringLiteral("Cannot create an instance of ") + cls->ClassName);
    obj->SetOIDEx(-1);
    obj->SetUserIDEx(UserID);
    return obj;
}

namespace {

// Copies of the given columns with their values: the criteria of a value look-up.
std::unique_ptr<TAttributeList> criteriaOf(std::initializer_list<const TCustomAttribute *> columns)
{
    // The criteria are copies, separate from the mapper's own attributes. A null column is
    // skipped, which lets LoadOID pass a foreign key that the table does not have.
    auto criteria = std::make_unique<TAttributeList>();
    for (const TCustomAttribute *c : columns) {
        if (!c)
            continue;
        TCustomAttribute *copy = criteria->GetItem(criteria->AddAttribute(c->Name(), c->GetFieldType(), c->GetSize()));
        copy->Assign(*c);
    }
    return criteria;
}

} // namespace

// Searches for the row with this user ID under the given owner and returns its IDX. The result is
// 0 when no search is possible (no owner, an owner with a negative OID, no user-ID column) and -1
// when the search finds nothing. The shared attributes for foreign key and user ID are overwritten
// on the way.
std::int32_t TProxyObject::LoadOID(const QString &UserID, TBaseObject *, TBaseObject *Owner)
{
    TMapperLock lock(*this);
    if (!Owner || Owner->GetOID() < 0)
        return 0;
    TCustomAttribute *fk = m_attributes->ForeignKeyList().GetCount() > 0 ? m_attributes->ForeignKeyList().GetItem(0) : nullptr;
    if (fk)
        fk->SetAsInteger(Owner->GetOID());
    TCustomAttribute *uid = m_attributes->AttByName(GetUserIDName());
    if (!uid)
        return 0;
    uid->SetValue(GetUserIDValue(UserID));
    const auto criteria = criteriaOf({fk, uid});
    QVariant value = -1;
    GetDataManager().GetValue(criteria.get(), QStringLiteral("IDX"), value, this);
    return value.isNull() ? -1 : value.toInt();
}

// 0 stands for an unknown column as well as for a type that has no size here.
int TProxyObject::GetFieldSize(const QString &FieldName)
{
    const TCustomAttribute *a = m_attributes->AttByName(FieldName);
    if (!a)
        return 0;
    switch (a->GetFieldType()) {
    case TFieldType::ftString: case TFieldType::ftMemo: case TFieldType::ftFmtMemo: return a->GetSize();
    case TFieldType::ftSmallint: return 5;
    case TFieldType::ftInteger: return 10;
    default: return 0;
    }
}

int TProxyObject::GetUserIDLength()
{
    const TCustomAttribute *a = m_attributes->AttByName(GetUserIDName());
    return a ? a->GetSize() : 0;
}

int TProxyObject::GetFieldIndex(const QString &Name) { return m_attributes->IndexOfName(Name); }

// The first empty answer clears m_ownerKeys, and later calls return at once. The columns therefore
// have to be complete before the first call; owner keys added afterwards would not be noticed.
QString TProxyObject::GetOwnerKeyNames()
{
    if (!m_ownerKeys)
        return {};
    const QString names = m_attributes->GetOwnerKeyNames();
    if (names.isEmpty())
        m_ownerKeys = false;
    return names;
}

// The first index that takes in the attributes wins, so the order of the index list matters;
// without a match the name is empty.
QString TProxyObject::GetIndexName(const TCustomAttributeList &Attributes) const
{
    const TIndexList &indexes = m_attributes->IndexList();
    for (int i = 0; i < indexes.GetCount(); ++i)
        if (indexes.GetItem(i)->InIndex(Attributes))
            return indexes.GetItem(i)->Name;
    return {};
}

bool TProxyObject::IsAssociation(TBaseObject *Obj, const QString &) { return Publishes(Obj, QStringLiteral("UserID")); }

bool TProxyObject::IsSingleObject(const TCustomPersistent *Obj)
{
    return Obj && (inheritsFromName(Obj->ClassType(), QStringLiteral("TSingleObject"))
                   || inheritsFromName(Obj->ClassType(), QStringLiteral("TServiceInfo")));
}

// An indexed object of exactly the mapper's class answers without a query; one of a derived class
// does not count, and the database is asked.
bool TProxyObject::ObjectExists(std::int32_t AOID)
{
    if (TBaseObject *o = GetObjectList().Find(AOID))
        if (o->ClassType() == GetObjectClass())
            return true;
    TCustomAttribute *key = m_attributes->AttByName(GetKeyFieldName());
    if (!key)
        return false;
    TMapperLock lock(*this);
    key->SetAsInteger(AOID);
    const auto criteria = criteriaOf({key});
    QVariant value = -1;
    GetDataManager().GetValue(criteria.get(), key->Name(), value, this);
    // The query reads the key column itself, so an existing row 15 gives 15. The starting value -1
    // or a null means there is no such row.
    return !value.isNull() && value.toInt() > -1;
}

// A list stands for its owner and gives the owner's OID; whatever has no OID gives -1.
QVariant TProxyObject::GetOID(TCustomPersistent *Obj)
{
    if (auto *o = ClassCast<TBaseObject>(Obj))
        return o->GetOID();
    if (auto *l = ClassCast<TBaseList>(Obj))
        if (l->OwnerRef())
            return l->OwnerRef()->GetOID();
    return -1;
}

// Clears the keys and fills a single one from the object. With several key columns, or a list as
// Obj, they stay cleared.
void TProxyObject::SetKeys(TCustomPersistent *Obj)
{
    TWhereClauseList &keys = m_attributes->KeyList();
    for (int i = 0; i < keys.GetCount(); ++i)
        keys.GetItem(i)->Clear();
    auto *o = ClassCast<TBaseObject>(Obj);
    if (keys.GetCount() == 1 && o)
        keys.GetItem(0)->SetAsInteger(o->GetOID());
}

// Unlike SetKeys this clears nothing: InternalUpdate calls it after SetValues, and further key
// columns have to keep the values just taken from the properties.
void TProxyObject::SetOIDValues(TBaseObject *Obj)
{
    if (m_attributes->KeyList().GetCount() > 0 && Obj)
        m_attributes->KeyList().GetItem(0)->SetAsInteger(Obj->GetOID());
}

// Fills a single foreign key with the owner's OID. With several foreign keys or no owner they stay
// cleared.
void TProxyObject::SetForeingKeys(TCustomPersistent *Obj)
{
    TWhereClauseList &fks = m_attributes->ForeignKeyList();
    for (int i = 0; i < fks.GetCount(); ++i)
        fks.GetItem(i)->Clear();
    TBaseObject *owner = Obj ? Obj->OwnerRef() : nullptr;
    if (fks.GetCount() == 1 && owner)
        fks.GetItem(0)->SetAsInteger(owner->GetOID());
}

// Refuses what can have no row: lists, placeholders with a negative OID, and objects whose owner
// has a negative OID. An object with OID 0 under an owner with OID 0 passes, under an owner with
// -1 it does not, unless it is just being filled.
bool TProxyObject::Validate(TCustomPersistent *Obj)
{
    auto *o = ClassCast<TBaseObject>(Obj);
    if (!o || o->GetOID() < 0)
        return false;
    return o->GetInitializing() || !o->OwnerRef() || o->OwnerRef()->GetOID() >= 0;
}

bool TProxyObject::Init(TCustomPersistent *Obj)
{
    TMapperLock lock(*this);
    return DoInit(Obj);
}

bool TProxyObject::DoInit(TCustomPersistent *Obj)
{
    if (dbDoNotInitList)
        return false;
    // Columns the next row does not set would otherwise still show the previous row's values.
    m_attributes->ClearValues();
    if (auto *list = ClassCast<TBaseList>(Obj))
        return InitList(list);
    if (!Validate(Obj))
        return false;
    SetKeys(Obj);
    const bool found = GetDataManager().InitObject(this, true);
    if (found)
        GetValues(Obj);
    return found;
}

bool TProxyObject::InitList(TBaseList *List)
{
    DoBeforInitList(List);
    // Filling an item may load another list through this same mapper. The outer list is put back
    // afterwards, on an exception too, so that AddElement goes on adding to the right one.
    const auto restore = OnScopeExit([this, old = m_loadingList] { m_loadingList = old; });
    m_loadingList = List;
    SetForeingKeys(List);
    return GetDataManager().InitList(this);
}

// Fills the list from rows fetched beforehand: MoveRow puts one row into the attributes and
// AddElement makes its object before the next is moved. Rows that are not whole may lack the
// foreign key, so it is then set from the list's owner.
bool TProxyObject::InitListFromRows(TBaseList *List, std::span<const int> RowIndexes, TRowMove MoveRow, bool WholeRows)
{
    DoBeforInitList(List);
    const auto restore = OnScopeExit([this, old = m_loadingList] { m_loadingList = old; });
    m_loadingList = List;
    // The keys would be overwritten by the first row, and nothing reads them before it.
    if (!WholeRows || RowIndexes.empty())
        SetForeingKeys(List);
    if (List)
        List->Reserve(RowIndexes.size());
    for (const int row : RowIndexes) {
        MoveRow(row);
        AddElement();
    }
    return !RowIndexes.empty();
}

// Expects the cursor on the first row of this list and leaves it on the first row that no longer
// belongs to it, where the next list can begin. The rows of one list therefore have to lie next to
// each other. A false result leaves the cursor where it was.
bool TProxyObject::InitListFromCursor(TBaseList *List, TRowCursor &Rows, TRowTest InList)
{
    if (!Rows.OnRow() || !InList())
        return false;
    DoBeforInitList(List);
    const auto restore = OnScopeExit([this, old = m_loadingList] { m_loadingList = old; });
    m_loadingList = List;
    // The row is in the attributes already: every column of it, keys included.
    do
        AddElement();
    while (Rows.Next() && InList());
    return true;
}

TBaseObject *TProxyObject::AddElement()
{
    const TWhereClauseList &keys = m_attributes->KeyList();
    // The first key column identifies the row; without a key or with 0, CreateInstance makes a new
    // object.
    const std::int32_t oid = keys.GetCount() > 0 ? keys.GetItem(0)->GetAsInteger() : 0;
    const TBaseObject *known = oid != 0 ? GetObjectList().Find(oid) : nullptr;
    TBaseObject *obj = nullptr;
    {
        // A mapper that makes its objects otherwise (another mapper's map) never takes the mark.
        m_missedOID = known ? 0 : oid;
        // Takes the mark back if CreateInstance has not consumed it, so that it cannot mislead a
        // later call.
        const auto clear = OnScopeExit([this] { m_missedOID = 0; });
        obj = CreateInstance(oid);
    }
    {
        // Owner and values are set between BeginInit and EndInit, and the guard closes the pair
        // even when a setter throws.
        obj->BeginInit();
        const auto finish = OnScopeExit([obj] { obj->EndInit(); });
        if (m_loadingList && m_loadingList->OwnerRef() && obj->OwnerRef() != m_loadingList->OwnerRef())
            obj->SetOwner(m_loadingList->OwnerRef());
        // With poAllAttribute the whole row goes into the object, which then counts as loaded.
        // Otherwise it gets no more than its user ID, and the remaining columns are left for a
        // later load.
        if (HasOption(TProxyOption::poAllAttribute)) {
            GetValues(obj);
            obj->SetLoaded(true);
        } else {
            InitValues(obj);
        }
    }
    // An object made for this row cannot be in the list yet; a known one is looked up by OID first
    // (a list indexes its items by OID), so loading stays linear in the number of rows.
    if (m_loadingList && (obj != known || (m_loadingList->GetItemByID(oid, true) != obj && !m_loadingList->ItemExists(obj))))
        m_loadingList->Add(obj, true);
    return obj;
}

// Registers after the user ID is set, so the object can be found by it although its other values
// have not been read.
void TProxyObject::InitValues(TBaseObject *Obj)
{
    if (const TCustomAttribute *uid = m_attributes->AttByName(GetUserIDName()))
        Obj->SetUserIDEx(uid->GetAsString());
    RegisterSubject(Obj);
}

// Gives the object its owner from a foreign-key value, without replacing one it has. If the owner
// is not indexed yet, CreateInstance makes it with nothing but its OID.
void TProxyObject::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID)
{
    if (OwnerOID <= 0 || Obj->OwnerRef() || !m_ownerClass || !m_mapperList)
        return;
    if (auto *mapper = ClassCast<TProxyObject>(m_mapperList->GetProxy(m_ownerClass)))
        Obj->SetOwner(mapper->CreateInstance(OwnerOID));
}

// Keeps one binding of properties to columns per class and builds it anew when the attributes no
// longer match it. The result is a shared pointer, so a caller that is still looping keeps the old
// binding alive when a nested call replaces the entry or the vector grows.
std::shared_ptr<const TClassBinding> TProxyObject::BindingOf(const TClassInfo &Class)
{
    for (std::shared_ptr<const TClassBinding> &b : m_bindings)
        if (b->Class() == &Class) {
            if (!b->Current(*m_attributes))
                b = std::make_shared<const TClassBinding>(Class, *m_attributes);
            return b;
        }
    return m_bindings.emplace_back(std::make_shared<const TClassBinding>(Class, *m_attributes));
}

// Puts the object for this OID in place of the empty instance, made by the mapper responsible for
// the empty instance's class. Without such a mapper, or with a read-only property, the empty
// instance stays.
void TProxyObject::loadReference(const TPropInfo &Prop, TCustomPersistent &Obj, TBaseObject &Empty, std::int32_t OID)
{
    auto *mapper = m_mapperList ? ClassCast<TProxyObject>(m_mapperList->GetProxy(Empty.ClassType())) : nullptr;
    if (mapper && !Prop.ReadOnly())
        Prop.Set(Obj, QVariant::fromValue(static_cast<TObject *>(mapper->CreateInstance(OID))));
}

void TProxyObject::GetValues(TCustomPersistent *Obj)
{
    using M = TClassBinding::TMove;
    try {
        // Held for the loop: a setter that loads another object of this class must not free it.
        const std::shared_ptr<const TClassBinding> binding = BindingOf(*Obj->ClassType());
        for (const TClassBinding::TBoundProperty &b : binding->Properties()) {
            const TPropInfo &p = *b.Prop;
            TCustomAttribute *a = b.Column;
            switch (b.ToObject) {
            case M::None:
                break;
            case M::Ordinal:
                p.SetOrdinal(*Obj, a->GetAsInteger());
                break;
            case M::Boolean:
                p.SetOrdinal(*Obj, a->GetAsInteger() != 0);
                break;
            case M::Float:
                p.SetFloat(*Obj, a->GetAsFloat());
                break;
            case M::Text:
                p.SetText(*Obj, a->GetAsString());
                break;
            case M::Reference: {
                // A foreign-key column names the owner, so it goes through GetOwner and not into
                // the property's object.
                if (a->GetForeinKey()) {
                    if (auto *o = ClassCast<TBaseObject>(Obj))
                        GetOwner(o, a->GetAsInteger());
                    break;
                }
                // The column changes the object the property already refers to. Where the class is
                // associated by user ID, a text such as "K7" becomes its user ID. Otherwise 12
                // becomes its OID, or, if it is the shared empty instance, object 12 takes its
                // place; 0 or -1 changes nothing.
                auto *ref = ClassCast<TBaseObject>(TClassBinding::ObjectOf(p, *Obj));
                if (!ref)
                    break;
                if (binding->PublishesUserID(ref->ClassType()) && IsAssociation(ref, p.Name))
                    ref->SetUserID(a->GetAsString());
                else if (const std::int32_t oid = a->GetAsInteger(); oid <= 0)
                    break;
                else if (ref->GetEmptyInstance())
                    loadReference(p, *Obj, *ref, oid); // the shared empty instance never takes a key
                else
                    ref->SetOIDEx(oid);
                break;
            }
            // Boolean values are read as integers, where anything but 0 is true; other types take
            // the column's value as it is.
            case M::Variant:
                if (p.Kind == TTypeKind::tkBoolean)
                    p.Set(*Obj, a->GetAsInteger() != 0);
                else
                    p.Set(*Obj, a->GetValue());
                break;
            }
        }
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error writing ") + ClassName() + QStringLiteral(" with message: ") + messageOf(e));
    }
}

// The reverse of GetValues, over the same binding. It does not clear the attributes, so callers
// run ClearValues first.
void TProxyObject::SetValues(TCustomPersistent *Obj)
{
    using M = TClassBinding::TMove;
    try {
        const std::shared_ptr<const TClassBinding> binding = BindingOf(*Obj->ClassType());
        for (const TClassBinding::TBoundProperty &b : binding->Properties()) {
            const TPropInfo &p = *b.Prop;
            TCustomAttribute *a = b.Column;
            switch (b.ToColumn) {
            case M::None:
                break;
            case M::Ordinal: {
                const qlonglong v = p.GetOrdinal(*Obj);
                // The value arrives with 64 bits: 3000000000 does not fit an int, whose largest
                // value is 2147483647, and is passed on as a qlonglong instead of being cut off.
                if (p.Kind == TTypeKind::tkEnumeration || std::in_range<int>(v))
                    a->SetAsInteger(int(v));
                else
                    a->SetValue(v);
                break;
            }
            case M::Boolean:
                a->SetAsBoolean(p.GetOrdinal(*Obj) != 0);
                break;
            case M::Float:
                a->SetAsFloat(p.GetFloat(*Obj));
                break;
            case M::Text:
                a->SetAsString(p.GetText(*Obj));
                break;
            case M::Reference: {
                // A missing object is written as -1. A foreign-key column takes the OID even when
                // the object publishes a user ID, because GetValues reads that column as the
                // owner's number.
                auto *ref = ClassCast<TBaseObject>(TClassBinding::ObjectOf(p, *Obj));
                if (!ref)
                    a->SetAsInteger(-1);
                else if (!a->GetForeinKey() && binding->PublishesUserID(ref->ClassType()) && IsAssociation(ref, p.Name))
                    a->SetAsString(ref->GetUserID());
                else
                    a->SetAsInteger(ref->GetOID());
                break;
            }
            case M::Variant: {
                const QVariant v = p.Get(*Obj);
                // An invalid value leaves the column as ClearValues has left it.
                if (!v.isValid())
                    break;
                if (p.Kind == TTypeKind::tkEnumeration || p.Kind == TTypeKind::tkSet)
                    a->SetAsInteger(v.toInt());
                else if (p.Kind == TTypeKind::tkCurrency)
                    a->SetAsFloat(v.value<Currency>().ToDouble());
                else
                    a->SetValue(v);
                break;
            }
            }
        }
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error reading ") + ClassName() + QStringLiteral(" with message: ") + messageOf(e));
    }
}

bool TProxyObject::IsEmpty(TCustomPersistent *) { return m_attributes->IsEmpty(); }

// Sends a change on and tells the observers. An object with OID 0 is new: if WriteNew gives it key
// 15, it is indexed under 15 and reported as an insert; if it still has 0 afterwards, nobody is
// notified. A null Obj comes down to SendUpdate(nullptr), since NotifyObservers ignores null.
void TProxyObject::Update(TCustomPersistent *Obj)
{
    if (auto *list = ClassCast<TBaseList>(Obj)) {
        UpdateList(list);
        return;
    }
    auto *o = ClassCast<TBaseObject>(Obj);
    const bool isNew = o && o->GetOID() == 0;
    // Inside a transaction a new object is written below at once, which takes it off the
    // transaction's queue: queueing it first would only be undone.
    if (!isNew || !m_mapperList || !m_mapperList->CurrentLayer())
        SendUpdate(Obj);
    TUpdateType kind = TUpdateType::utUpdate;
    if (isNew) {
        // InternalUpdate writes nothing for an object that is not loaded, so a new one is marked
        // first.
        o->SetLoaded(true);
        // A new object is inserted at once, inside a transaction too: rows made after it (its
        // children, lines under it) need its key.
        if (m_mapperList)
            m_mapperList->WriteNew(o);
        // Follows WriteNew, so that the object is indexed under the key it has just received.
        RegisterSubject(o);
        kind = o->GetOID() > 0 ? TUpdateType::utInsert : TUpdateType::utNone;
    }
    if (kind != TUpdateType::utNone)
        NotifyObservers(o, kind);
}

// Writes the object's row, or deletes it when nothing is left to store. Objects that are not
// loaded or that Validate refuses are passed over without an error.
void TProxyObject::InternalUpdate(TCustomPersistent *Obj)
{
    TStateScope scope(Obj, {S::bsUpdating, S::bsUpdatingInternal});
    if (!Obj->GetLoaded() || !Validate(Obj))
        return;
    auto *o = ClassCast<TBaseObject>(Obj);
    // A new object with an empty row has nothing to insert or delete: it only takes the stamp.
    // Unstored plans and their cleaning days come here several times in every recalculation.
    if (o && o->GetOID() == 0 && HoldsNoRow(Obj)) {
        o->SetChangeDateTime(Now());
        return;
    }
    m_attributes->ClearValues();
    // The stamp comes before SetValues, so a mapped change date carries the time of this write.
    if (o)
        o->SetChangeDateTime(Now());
    SetValues(Obj);
    // Comes after SetValues, so the key column holds the object's OID whatever the properties have
    // put there.
    if (o)
        SetOIDValues(o);
    // An empty row is not stored. If object 15 has become empty, row 15 is deleted while the key
    // is still in the attributes, and then the object goes back to OID 0 as a new one.
    if (!IsEmpty(Obj)) {
        UpdateObject(Obj);
    } else if (o && o->GetOID() > 0) {
        GetDataManager().DeleteObject(this, true);
        SetOID(o, 0);
    }
}

bool TProxyObject::UpdateObject(TCustomPersistent *Obj)
{
    if (dbDoNotUpdate)
        return false;
    auto *o = ClassCast<TBaseObject>(Obj);
    TDataInterface &dm = GetDataManager();
    const bool forced = o && GetForceInsert(o);
    // OID 0 or a force-insert mark leads to an insert, another OID to an update; a subject that is
    // no TBaseObject is updated.
    const bool written = (o && (o->GetOID() == 0 || forced)) ? dm.InsertObject(this) : dm.UpdateObject(this);
    if (written) {
        // Runs after a successful write alone, since the IDX attribute is then taken over as the
        // object's key.
        UpdateKeys(Obj);
        if (forced)
            SetForceInsert(o, false); // the row exists now
    }
    return written;
}

// Compares the object with the IDX attribute of the row just written and takes over a new key, for
// instance 15 in place of 0. When both agree, as after an ordinary update, it returns early and
// the owner is not updated either.
void TProxyObject::UpdateKeys(TCustomPersistent *Obj)
{
    auto *o = ClassCast<TBaseObject>(Obj);
    const TCustomAttribute *idx = m_attributes->AttByName(QStringLiteral("IDX"));
    if (!o || !idx || o->GetOID() == idx->GetAsInteger())
        return;
    TStateScope scope(o, {S::bsUpdatingInternal});
    o->SetOID(idx->GetAsInteger());
    UpdateOwner(o);
}

void TProxyObject::UpdateOwner(TBaseObject *Obj)
{
    if (HasOption(TProxyOption::poUpdateOwner) && Obj && Obj->OwnerRef())
        Obj->OwnerRef()->Update();
}

void TProxyObject::SetOID(TBaseObject *Obj, const QVariant &Value)
{
    // A list of values stands for its first element, so (15, 3) gives 15; an empty list is
    // converted as it is.
    const QVariant first = Value.metaType().id() == QMetaType::QVariantList && !Value.toList().isEmpty()
        ? Value.toList().first() : Value;
    const std::int32_t v = first.toInt();
    if (v == Obj->GetOID())
        return;
    // Has to happen before SetOIDEx: the object list finds the entry by the OID the object still
    // has.
    if (v == 0) {
        UnRegisterSubject(Obj);
        // A stored object that lost its row is new again: the mapper keeps it until it is stored or freed.
        m_newInstances.insert(Obj);
    }
    Obj->SetOIDEx(v);
    UpdateOwner(Obj);
}

// Undoes a change to OID 0. An object that already has another OID is left alone, and so is a call
// with an OID that is not positive. Registering also takes the object out of the new-object set.
void TProxyObject::RestoreOID(TBaseObject *Obj, std::int32_t OID)
{
    if (!Obj || OID <= 0 || Obj->GetOID() != 0)
        return;
    Obj->SetOIDEx(OID);
    RegisterSubject(Obj); // the OID index owns it again
}

// Takes the object or list out of the waiting changes first and then deletes the rows under the
// lock. The object itself stays alive and registered here.
void TProxyObject::DeleteInstance(TCustomPersistent *Obj)
{
    if (m_mapperList)
        m_mapperList->Delete(Obj);
    TMapperLock lock(*this);
    if (auto *list = ClassCast<TBaseList>(Obj)) {
        DeleteList(list);
        return;
    }
    auto *o = ClassCast<TBaseObject>(Obj);
    if (!o)
        return;
    SetKeys(o);
    TBaseObject *owner = o->OwnerRef();
    // A child whose owner is being deleted does not send a delete of its own, unless it is a
    // single object. The observers hear of the deletion in both cases.
    if (o->GetOID() > 0 && (IsSingleObject(o) || !owner || !owner->GetDeleting()))
        GetDataManager().DeleteObject(this, true);
    NotifyObservers(o, TUpdateType::utDelete);
}

// Deletes by foreign key in one call, without going through the items, so what gets reported is an
// update of the owner.
void TProxyObject::DeleteList(TBaseList *List)
{
    SetForeingKeys(List);
    GetDataManager().DeleteList(this);
    NotifyObservers(List->OwnerRef(), TUpdateType::utUpdate);
}

void TProxyObject::DestroyInstance(TBaseObject *Obj)
{
    // Flush and take the object out of every queue, so that nothing refers to it once it is freed.
    if (m_mapperList)
        m_mapperList->Delete(Obj);
    // The indexes, the force-insert set and the new-object set hold bare pointers. A further
    // container of that kind in the mapper needs its erase here too, because a later object may
    // get the same address.
    UnRegisterSubject(Obj);
    m_forceInsert.erase(Obj);
    m_newInstances.remove(Obj);
}

// Moves cleared attributes into the properties, so the object takes on the values of an empty row.
// OID -1 then makes Validate refuse to load or store it.
void TProxyObject::Clear(TBaseObject *Obj)
{
    m_attributes->ClearValues();
    GetValues(Obj);
    Obj->SetOIDEx(-1);
}

void TProxyObject::DeleteItem(TContainerList *, TBaseObject *) {}
void TProxyObject::InsertItem(TContainerList *, TBaseObject *) {}
void TProxyObject::UpdateItem(TContainerList *, TBaseObject *) {}

// Does nothing without an open database, whereas GetDataManager would throw.
void TProxyObject::Refresh()
{
    if (TDataInterface *dm = m_mapperList ? m_mapperList->GetDataInterface() : nullptr)
        dm->RefreshProxy(this);
}

void TProxyObject::Select(const QString &AWhere, QStringList &Strings)
{
    TMapperLock lock(*this);
    QStringList names;
    // Empty parts are dropped, so "A,,B" asks for A and B.
    for (const QString &n : TAttributeList::SplitCommaText(AWhere))
        if (!n.isEmpty())
            names << n;
    Update(nullptr);
    GetDataManager().Select(this, names, Strings);
}

void TProxyObject::SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table)
{
    SelectAllWhere(AJoin, AWhere, Table, {});
}

void TProxyObject::SelectAllWhere(const QString &AJoin, const QString &AWhere, TDataBaseTable &Table,
                                  const QVariantList &params)
{
    TMapperLock lock(*this);
    GetDataManager().SelectAllWhere(this, AJoin, AWhere, &Table, params);
}

void TProxyObject::DirectSQLStatement(const QString &AStatement) { DirectSQLStatement(AStatement, {}); }

void TProxyObject::DirectSQLStatement(const QString &AStatement, const QVariantList &params)
{
    TMapperLock lock(*this);
    GetDataManager().DirectSQLStatement(this, AStatement, params);
}

// Empties the mapper for the next load. With FreeObjects false the objects are let go without
// being freed, and someone else has to own them.
void TProxyObject::Reset(bool FreeObjects)
{
    const auto forget = OnScopeExit([this] { m_dataSet = nullptr; });
    if (FreeObjects)
        m_forceInsert.clear();
    if (m_emptyInstance) {
        TBaseObject *e = m_emptyInstance;
        // Cleared before the instance goes, so code reached through Free does not pick up the
        // dying one. If ParkEmptyInstance returns true, the mapper list has taken the instance
        // over.
        m_emptyInstance = nullptr;
        if (!m_mapperList || !m_mapperList->ParkEmptyInstance(e))
            e->Free();
    }
    // Emptied in place, so that its room serves the next load; an object freed on the way finds
    // nothing of itself left in it.
    if (m_objectList)
        m_objectList->Clear(FreeObjects);
    QSet<TBaseObject *> unsaved;
    // The set is swapped out before the loop, so a dying object that calls DestroyInstance changes
    // the empty member and not the set being walked.
    unsaved.swap(m_newInstances);
    if (FreeObjects)
        for (TBaseObject *obj : unsaved) {
            obj->SetPersistent(false);
            obj->Free();
        }
    m_forceInsert.clear();
    m_verified = false;
}

// ---- object text -------------------------------------------------------------------------------

void TProxyObject::DoBeforExport(TCustomPersistent *) {}
void TProxyObject::DoAfterExport(QString &, TCustomPersistent *) {}
void TProxyObject::DoBeforInitList(TBaseList *) {}

void TProxyObject::Export(TExportModifyer &Modifyer, QString &Line)
{
    Line = ExportObject(Modifyer.GetSubject());
}

void TProxyObject::Import(TImportModifyer &Modifyer)
{
    if (TCustomPersistent *subject = Modifyer.GetSubject())
        ImportObject(subject, Modifyer.GetSelected());
}

// Builds the text line in a fixed order: DoBeforExport can still change the attributes, while
// DoAfterExport sees the line before owner and index are added.
QString TProxyObject::ExportObject(TCustomPersistent *Obj)
{
    if (!Obj)
        return {};
    m_attributes->ClearValues();
    SetValues(Obj);
    DoBeforExport(Obj);
    QString line = QLatin1Char('"') + Obj->ClassName() + QLatin1Char('"') + m_attributes->Export(0);
    DoAfterExport(line, Obj);
    InsertOwnerIndex(line, Obj);
    return TAttributeList::RemoveTerminaterNEW(line);
}

// Puts the object's exchange index in front and the owner's at the end: index 3 under an owner
// with index 1 turns "TItem" into 3 "TItem","Owner:1". An owner with a negative OID is left out,
// and a TCustomer also goes without one if the owner's OID or its own exchange index is 0.
void TProxyObject::InsertOwnerIndex(QString &Line, TCustomPersistent *Obj)
{
    if (Line.isEmpty())
        return;
    TBaseObject *owner = Obj->OwnerRef();
    if (owner && owner->GetOID() >= 0
        && !(Obj->ClassName() == QLatin1String("TCustomer") && (owner->GetOID() == 0 || Obj->GetExchangeIndex() == 0)))
        Line += QStringLiteral(",\"Owner:") + QString::number(owner->GetExchangeIndex()) + QLatin1Char('"');
    Line = QString::number(Obj->GetExchangeIndex()) + QLatin1Char(' ') + Line;
}

// Looks at the last item alone. If that is "#C:~" in quotes, the quote and the three characters
// after it are cut off and ~ is returned; any other last item gives an empty string.
QString TProxyObject::GetConverterChar(const QString &Line)
{
    const int comma = int(Line.lastIndexOf(QLatin1Char(',')));
    const QString last = comma < 0 ? QString() : Line.mid(comma + 1);
    if (!last.startsWith(QLatin1String("\"#C:")))
        return {};
    const QString rest = last.mid(4);
    const int quote = int(rest.indexOf(QLatin1Char('"')));
    return quote < 0 ? rest : rest.left(quote);
}

void TProxyObject::ImportObject(TCustomPersistent *Obj, const QString &Line)
{
    {
        TMapperLock lock(*this);
        Update(nullptr);
    }
    Obj->SetLoaded(true);
    // While the object counts as initializing, a user ID set by the import is re-indexed by
    // ChangeUserID without a refresh or an update.
    TStateScope scope(Obj, {S::bsInitializing, S::bsUpdating});
    const QString conv = GetConverterChar(Line);
    auto *o = ClassCast<TBaseObject>(Obj);
    // Kept because the line may carry a key of its own. Afterwards an object with OID 15 has 15
    // again even if the line said 99, and one with -1 ends at 0 and so counts as new.
    const std::int32_t oid = o ? o->GetOID() : 0;
    // The owner is set before the values, since a user-ID code formed during the import includes
    // the owner's OID.
    if (o && o->GetOwnerList() && o->GetOwnerList()->OwnerRef())
        o->SetOwner(o->GetOwnerList()->OwnerRef());
    DoImport(Line, conv, Obj);
    if (o)
        o->SetOIDEx(oid == -1 ? 0 : oid);
}

void TProxyObject::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    // Columns the line does not mention then count as cleared and do not keep values from the line
    // before.
    m_attributes->ClearValues();
    m_attributes->Import(Line, ConverterChar, 0);
    GetValues(Obj);
}

// Takes the part before the first semicolon and turns a known column name into its position, since
// the items of a line are numbered: a column at position 3 gives "3". An unknown name is returned
// as it is.
QString TProxyObject::PreparField(const QString &Name)
{
    QString key = Name.section(QLatin1Char(';'), 0, 0);
    const int index = GetFieldIndex(key);
    if (index >= 0)
        key = QString::number(index);
    return key;
}

void TProxyObject::ExtractValue(const QString &Line, const QString &FieldName, QString &Value)
{
    Value.clear();
    // The opening quote belongs to the search text, so looking for item 3 does not hit item 13.
    // From "3:Smith" in quotes the value is Smith; without a closing quote it runs to the end of
    // the line.
    const QString probe = QLatin1Char('"') + PreparField(FieldName) + QLatin1Char(':');
    const int at = int(Line.indexOf(probe));
    if (at < 0)
        return;
    const QString rest = Line.mid(at + probe.size());
    const int quote = int(rest.indexOf(QLatin1Char('"')));
    // The converter item is the line's last; a "#C:" inside a value (a user ID) is data.
    Value = TAttributeList::InsertTerminaterNEW((quote < 0 ? rest : rest.left(quote)).trimmed(), GetConverterChar(Line));
}

// Replaces the text between the colon and the closing quote, so item "2:A1" becomes "2:B7". A line
// without the item stays unchanged. AUserID goes in as it stands and therefore has to be in the
// line's own form already.
void TProxyObject::ExchageUserID(const QString &AUserID, QString &Line)
{
    const QString probe = QLatin1Char('"') + PreparField(GetUserIDName()) + QLatin1Char(':');
    const int at = int(Line.indexOf(probe));
    if (at < 0)
        return;
    const int start = at + int(probe.size());
    const int end = int(Line.indexOf(QLatin1Char('"'), start));
    Line.replace(start, (end < 0 ? int(Line.size()) : end) - start, AUserID);
}

} // namespace kv
