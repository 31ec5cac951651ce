/*
 * Loads and serves a set's catalogue of methods and, for each object, the rows that refer to it
 * with five times, a cost, frequencies and furnish records by level. A bulk load walks the method
 * rows of one object in key order, attaches furnish records and the catalogue method, then has the
 * frequency rows read from a range that moves along with it. Row cursors live in the shared table
 * object, so objects loaded in key order continue where the one before ended. A later read of a
 * level time may resolve its furnish record and write back an automatic time; whatever changes its
 * inputs must drop the remembered level times.
 */
#include "domain/timestandards/Methods.h"

#include "domain/core/BulkPooled.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/ObjectFreqRows.h"
#include "domain/timestandards/ObjectRowTables.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <cstddef>

namespace kv {

// The columns after the keys, at their places in the tables.
KV_IMPLEMENT_CLASS(TMethod, TBaseObject, KV_FACTORY(TMethod),
                   kv::Published("UserID", &TMethod::GetUserID, &TMethod::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TMethod::GetText, &TMethod::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 150).ColumnAt(2),
                   kv::Published("Comment", &TMethod::GetComment, &TMethod::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(3))
KV_IMPLEMENT_CLASS(TMethodList, TBaseList, KV_FACTORY(TMethodList))
KV_IMPLEMENT_CLASS(TObjectMethod, TObjectsetRef, KV_FACTORY(TObjectMethod),
                   kv::Published<TObjectMethod, QString, const QString &>("UserID", &TObjectMethod::GetUserID, &TObjectMethod::SetUserID)
                       .StoredAs("MethodID"),
                   kv::Published<TObjectMethod, QString, const QString &>("Text", &TObjectMethod::GetText, &TObjectMethod::SetText),
                   kv::Published("Comment", &TObjectMethod::GetComment, &TObjectMethod::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(17),
                   kv::Published("Method", &TObjectMethod::GetMethod, &TObjectMethod::SetMethod),
                   kv::Published("StandardMethod", &TObjectMethod::GetStandardMethod, &TObjectMethod::SetStandardMethod)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(14),
                   kv::Published("Time1", &TObjectMethod::GetTime1, &TObjectMethod::SetTime1)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(2),
                   kv::Published("Time2", &TObjectMethod::GetTime2, &TObjectMethod::SetTime2)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(5),
                   kv::Published("Time3", &TObjectMethod::GetTime3, &TObjectMethod::SetTime3)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(6),
                   kv::Published("Time4", &TObjectMethod::GetTime4, &TObjectMethod::SetTime4)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(4),
                   kv::Published("Time5", &TObjectMethod::GetTime5, &TObjectMethod::SetTime5)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(3),
                   kv::Published("Cost", &TObjectMethod::GetCost, &TObjectMethod::SetCost)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(7),
                   kv::Published("WorkType", &TObjectMethod::GetWorkType, &TObjectMethod::SetWorkType)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(13),
                   kv::PublishedReadOnly("ObjectFreqList", &TObjectMethod::GetTObjectFreqList),
                   kv::Published("FurnishTime1", &TObjectMethod::GetFurnishTime1, &TObjectMethod::SetFurnishTime1),
                   kv::Published("FurnishTime2", &TObjectMethod::GetFurnishTime2, &TObjectMethod::SetFurnishTime2),
                   kv::Published("FurnishTime3", &TObjectMethod::GetFurnishTime3, &TObjectMethod::SetFurnishTime3),
                   kv::Published("FurnishTime4", &TObjectMethod::GetFurnishTime4, &TObjectMethod::SetFurnishTime4),
                   kv::Published("FurnishTime5", &TObjectMethod::GetFurnishTime5, &TObjectMethod::SetFurnishTime5))
KV_IMPLEMENT_CLASS(TObjectMethodList, TBaseList, KV_FACTORY(TObjectMethodList))

QString BaseMethodID()
{
    return ResourceString("_STD");
}

// Both sides are turned to upper case, so the base method is recognised in whatever case a row
// spells its ID.
bool IsBaseMethodID(const QString &ID)
{
    return ID.toUpper() == BaseMethodID().toUpper();
}

namespace {

// Translated at the time of the call; a method created with the text keeps what it was given then.
QString standardMethodText()
{
    return TPDList::GetInstance()->TranslateText(ResourceString("Standard Method"));
}

// The default branch answers for 5 and for any other number, so callers must keep TimeSet within 1
// to 5 themselves.
const TClassInfo &furnishClass(int TimeSet)
{
    switch (TimeSet) {
    case 1: return TFurnishTime1::StaticClassInfo();
    case 2: return TFurnishTime2::StaticClassInfo();
    case 3: return TFurnishTime3::StaticClassInfo();
    case 4: return TFurnishTime4::StaticClassInfo();
    default: return TFurnishTime5::StaticClassInfo();
    }
}

} // namespace

// --- TMethod -------------------------------------------------------------------------------------

TObjectType TMethod::GetObjectType() const
{
    // A method whose owner is not an object set counts as valid for all object types.
    auto *set = dynamic_cast<TObjectBaseSet *>(GetOwner());
    return set ? set->GetObjectType() : TObjectType::otAllObjects;
}

bool TMethod::IsBaseMethod() const
{
    return IsBaseMethodID(GetUserID());
}

// --- TMethodList ---------------------------------------------------------------------------------

TMethodList::~TMethodList()
{
    // The base method is held beside the items, not among them, so it needs its own release here.
    // That happens when both the list and its owner are persistent. The member is cleared before
    // Free, so nothing called during the release can reach the dying method through this list.
    if (m_baseMethod && GetPersistent() && OwnerRef() && OwnerRef()->GetPersistent()) {
        TMethod *base = m_baseMethod;
        m_baseMethod = nullptr;
        try {
            base->Free();
        } catch (...) {
            // A list being freed cannot report the mapper's failure; the memory is freed all the same.
        }
    }
}

// Init comes first so that a persistent list can take its stored base method from the table;
// without it a new one would be made beside the stored one. A list that still has none creates it,
// so the result does not depend on a row existing.
TMethod *TMethodList::GetBaseMethod()
{
    if (GetPersistent())
        Init();
    if (!m_baseMethod)
        m_baseMethod = CreateBaseMethod();
    return m_baseMethod;
}

// Replaces and frees the previous base method. The early return for the same pointer is essential,
// as the code below would otherwise free the very method it is about to keep.
void TMethodList::SetBaseMethod(TMethod *Value)
{
    if (Value == m_baseMethod)
        return;
    if (TMethod *old = m_baseMethod) {
        m_baseMethod = nullptr;
        old->Free();
    }
    m_baseMethod = Value;
    if (Value)
        Value->SetOwnerList(this);
    Update();
}

// Builds the base method with owner and list set before ID and text, all inside one
// initialisation, and marks it loaded before Update. It is not added as an item: the caller keeps
// it in m_baseMethod.
TMethod *TMethodList::CreateBaseMethod()
{
    auto *method = static_cast<TMethod *>(TBaseObject::CreateInstance(TMethod::StaticClassInfo(), nullptr, 0));
    method->BeginInit();
    method->SetOwner(OwnerRef());
    method->SetOwnerList(this);
    method->SetUserIDEx(BaseMethodID().toUpper());
    method->SetTextEx(standardMethodText());
    method->EndInit();
    method->SetLoaded(true);
    method->Update();
    return method;
}

// An item that already carries the row's IDX is filled again in place, so pointers to it held
// elsewhere stay valid when the table is read a second time. Otherwise the instance is requested
// under that IDX.
void TMethodList::AddMethodFromDbTable(TDataBaseTable &Table, int Row)
{
    const QString id = Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("ID")));
    const std::int32_t idx = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("IDX")));
    auto *method = static_cast<TMethod *>(TBaseList::GetItemByID(idx, true));
    if (!method)
        method = static_cast<TMethod *>(TBaseObject::CreateInstance(TMethod::StaticClassInfo(), nullptr, idx));
    method->BeginInit();
    method->SetOwner(OwnerRef());
    method->SetOwnerList(this);
    method->SetUserIDEx(id);
    method->SetTextEx(Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("Name"))));
    method->SetComment(Table.GetFieldAsString(Row, Table.FieldIndexByName(QStringLiteral("Comment"))));
    method->EndInit();
    method->SetLoaded(true);
    // The base method goes to its own slot and never becomes an item here; that is why lookups for
    // it must use GetBaseMethod. Other methods are added once, however often their row is read.
    if (IsBaseMethodID(id))
        SetBaseMethod(method);
    else if (!ItemExists(method))
        Add(method, false);
}

// --- TObjectMethod -------------------------------------------------------------------------------

KV_BULK_POOLED(TObjectMethod)

TObjectMethod::~TObjectMethod()
{
    FreeObject(m_method);
    for (TRef &f : m_furnish)
        FreeObject(f);
}

bool TObjectMethod::IsFloorMethod() const
{
    // Compares the exact class, so a class derived from TFloorObject does not count. refreshTime
    // decides by the set's object type instead.
    return &GetObjectClass() == &TFloorObject::StaticClassInfo();
}

// Returns the time of level 5 as stored on the method itself. TimeSet counts from 1 and the array
// from 0, so time set 3 reads m_time[2]; a number outside 1 to 5 gives 0.
double TObjectMethod::plainTime(int TimeSet) const
{
    if (TimeSet < 1 || TimeSet > 5)
        return 0;
    EnsureInit();
    return m_time[std::size_t(TimeSet - 1)];
}

// Computes a level time through refreshTime and remembers it if the computation changed nothing.
// The tag is taken before and after: a difference means the read itself altered the state the tag
// describes, so the value is returned but not remembered.
double TObjectMethod::readTime(int TimeSet, int Level)
{
    const TLevelTag before = levelTag(TimeSet);
    const double time = refreshTime(TimeSet, Level);
    // The unsigned conversion makes one comparison cover both ends of the range: level 0 becomes a
    // huge number and fails the test for 9 just as level 10 does. Such a read is answered but not
    // remembered.
    const unsigned slot = unsigned(Level - 1);
    if (slot >= 9u || unsigned(TimeSet - 1) >= 5u)
        return time;
    const TLevelTag now = levelTag(TimeSet);
    // Remembered times are stored by level alone, so values belonging to another tag must go
    // before this one is entered.
    if (m_levelTag != now) {
        m_levelTag = now;
        forgetLevels();
    }
    // A read that stored, loaded or re-linked anything is kept only from the next read on.
    if (now == before) {
        // One bit for each level tells which entries are valid. Level 3 uses slot 2 and sets bit
        // value 4; an entry whose bit is clear must not be read.
        m_levelTimes[slot] = time;
        m_levelKnown = std::uint16_t(m_levelKnown | 1u << slot);
    }
    return time;
}

// Level 5, and any level outside a floor set, is the plain time. The other floor levels come from
// the furnish record: a manual time is returned as stored, an automatic one is derived from the
// plain time by the set's factor. If the factor gives 12 and the record holds 12, nothing is
// written; if it holds 11, 12 is stored first. A read can therefore write.
double TObjectMethod::refreshTime(int TimeSet, int Level)
{
    const TObjectBaseSet *set = GetObjectSet();
    if (Level == 5 || !set || set->GetObjectType() != TObjectType::otFloor)
        return plainTime(TimeSet);
    if (TimeSet < 1 || TimeSet > 5)
        return 0;
    TFurnishTime *furnish = GetFurnishTime(TimeSet);
    if (!furnish)
        return 0;
    const double stored = furnish->GetTime(Level);
    if (!furnish->GetAutoTime(Level))
        return stored;
    const double automatic = set->GetFactorTime(plainTime(TimeSet), Level);
    if (!TFurnishTime::CompareFloat(automatic, stored))
        return stored; // the steady state: nothing to write
    // The result is read back from the record, not taken from the computed value, so the caller
    // sees what is really held after the write.
    furnish->SetTime(Level, automatic);
    // A first changing write replaces the shared empty record by a stored one of this method.
    furnish = GetFurnishTime(TimeSet);
    return furnish ? furnish->GetTime(Level) : 0;
}

// The order of the tests matters: a method that is not a floor method answers true even for level
// 5, a floor method answers false there because level 5 is the entered time the others derive
// from. A floor method without a record counts as automatic.
bool TObjectMethod::GetAutoTime(int TimeSet, int Level)
{
    if (!IsFloorMethod())
        return true;
    if (Level == 5)
        return false;
    TFurnishTime *furnish = GetFurnishTime(TimeSet);
    return !furnish || furnish->GetAutoTime(Level);
}

// Level 5 is written to the method's own field for any kind of object. Other levels exist for
// floor methods alone and go to the furnish record; for other methods the call is ignored without
// notice.
void TObjectMethod::SetTime(double Value, int TimeSet, int Level)
{
    if (TimeSet < 1 || TimeSet > 5)
        return;
    if (Level == 5) {
        setTimeField(TimeSet - 1, Value);
        return;
    }
    if (!IsFloorMethod())
        return;
    if (TFurnishTime *furnish = GetFurnishTime(TimeSet))
        furnish->SetTime(Level, Value);
}

// Level 5 has no automatic mark, so the call does nothing there, matching the false that
// GetAutoTime gives for it on a floor method.
void TObjectMethod::SetAutoTime(bool Value, int TimeSet, int Level)
{
    if (Level == 5 || TimeSet < 1 || TimeSet > 5 || !IsFloorMethod())
        return;
    if (TFurnishTime *furnish = GetFurnishTime(TimeSet))
        furnish->SetAutoTime(Level, Value);
}

// Index counts from 0, unlike TimeSet. Init runs before the comparison so that the new value is
// measured against the loaded one and not against a default. The remembered levels are dropped
// because automatic times are derived from this value; an equal value causes no Update.
void TObjectMethod::setTimeField(int Index, double Value)
{
    Init();
    if (m_time[std::size_t(Index)] == Value)
        return;
    m_time[std::size_t(Index)] = Value;
    forgetLevels();
    Update();
}

// Unlike a change of time, a change of cost leaves the remembered level times alone, since
// refreshTime does not use the cost.
void TObjectMethod::SetCost(double Value)
{
    Init();
    if (m_cost == Value)
        return;
    m_cost = Value;
    Update();
}

void TObjectMethod::SetStandardMethod(bool Value)
{
    Init();
    if (m_standardMethod == Value)
        return;
    m_standardMethod = Value;
    Update();
}

void TObjectMethod::SetWorkType(TWorkType Value)
{
    Init();
    if (m_workType == Value)
        return;
    m_workType = Value;
    Update();
}

// Resolves the link on reading, within this object's set, which is why a const getter has to
// change members. A partner with OID -1 that is not an empty instance takes over this object's
// user ID, so the two keep the same key.
TMethod *TObjectMethod::GetMethod() const
{
    auto *self = const_cast<TObjectMethod *>(this);
    self->CreateAssociation(TMethod::StaticClassInfo(), m_method, GetObjectSet());
    if (m_method && m_method->GetOID() == -1 && !m_method->GetEmptyInstance()) {
        self->BeginInit();
        m_method->SetUserIDEx(GetUserIDEx());
        self->EndInit();
    }
    return static_cast<TMethod *>(m_method);
}

// The user ID follows the linked method and becomes empty when the link is removed. The ID is the
// key GetMethod works with, so it is set before the association.
void TObjectMethod::SetMethod(TMethod *Value)
{
    Init();
    SetUserIDEx(Value ? Value->GetUserID() : QString());
    SetAssociation(m_method, Value);
}

// The variant for loading: it sets the pointer directly, without the Init and SetAssociation of
// SetMethod. FreeNotification is needed because the pointer would otherwise outlive the catalogue
// method; DropReference clears it.
void TObjectMethod::LoadMethod(TMethod *Value)
{
    SetUserIDEx(Value ? Value->GetUserID() : QString());
    FreeObject(m_method);
    m_method = Value;
    if (Value)
        FreeNotification(Value);
}

// Time set 3 uses m_furnish[2]. The record is looked up again while it is missing, the shared
// empty one or not loaded. When the lookup puts a different record in the slot, level times taken
// from the old one no longer hold and are dropped.
TFurnishTime *TObjectMethod::GetFurnishTime(int TimeSet) const
{
    if (TimeSet < 1 || TimeSet > 5)
        return nullptr;
    TRef &ref = m_furnish[std::size_t(TimeSet - 1)];
    // A stored record of this method needs no lookup.
    if (!ref || ref->GetEmptyInstance() || !ref->GetLoaded()) {
        const TBaseObject *before = ref;
        const_cast<TObjectMethod *>(this)->CreateAggregation(furnishClass(TimeSet), ref, true);
        if (ref != before)
            forgetLevels();
    }
    return static_cast<TFurnishTime *>(ref);
}

void TObjectMethod::SetFurnishTime(int TimeSet, TFurnishTime *Value)
{
    if (TimeSet < 1 || TimeSet > 5)
        return;
    forgetLevels();
    SetAggregation(m_furnish[std::size_t(TimeSet - 1)], Value);
}

// The variant for loading: it takes the record over directly and makes this method its owner.
// TimeSet is not checked, so it must be 1 to 5; the loader passes 1 to 5 from its loop.
void TObjectMethod::LoadFurnishTime(int TimeSet, TFurnishTime *Value)
{
    TRef &ref = m_furnish[std::size_t(TimeSet - 1)];
    forgetLevels();
    FreeObject(ref);
    ref = Value;
    if (Value) {
        Value->SetOwner(this);
        FreeNotification(Value);
    }
}

// Fills the fields directly, without Init or Update, since the values come from the row being
// loaded and are no change to be written. The remembered levels still have to go, because the
// plain times are replaced.
void TObjectMethod::LoadTimes(const std::array<double, 5> &Times, double Cost, TWorkType WorkType, bool StandardMethod)
{
    m_time = Times;
    forgetLevels();
    m_cost = Cost;
    m_workType = WorkType;
    m_standardMethod = StandardMethod;
}

// The list is made on first use and owned by this method, so callers can use the result without
// testing for null.
TObjectFreqList *TObjectMethod::GetTObjectFreqList() const
{
    if (!m_freqList)
        m_freqList.reset(new TObjectFreqList(const_cast<TObjectMethod *>(this)));
    return m_freqList.get();
}

// The text is that of the linked method, so reading it may resolve the link; without a link it is
// empty.
QString TObjectMethod::GetText() const
{
    TMethod *method = GetMethod();
    return method ? method->GetText() : QString();
}

// Frequencies take part when the modifier asks for details, furnish times in either case. Going
// through GetFurnishTime means records not yet looked up are resolved on the way.
void TObjectMethod::ModifyChildren(TCustomModifyer &Modifyer)
{
    TObjectsetRef::ModifyChildren(Modifyer);
    if (Modifyer.GetWithDetails())
        GetTObjectFreqList()->Modify(Modifyer);
    for (int t = 1; t <= 5; ++t)
        if (TFurnishTime *f = GetFurnishTime(t))
            f->Modify(Modifyer);
}

void TObjectMethod::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TObjectMethod *>(Source)) {
        // The times, cost, standard mark and work type; the comment comes with every object's copy.
        CopyStoredProperties(*src, *this, {"Comment"});
        // A method of another set is resolved within this method's set on the next read.
        TMethod *method = src->GetMethod();
        // A partner with a negative OID is not linked here; the user ID is then left to the base
        // class copy at the end.
        if (method && method->GetOID() >= 0)
            SetMethod(method);
        GetTObjectFreqList()->Assign(src->GetTObjectFreqList());
    }
    TObjectsetRef::AssignTo(Source);
}

void TObjectMethod::Notification(TBaseObject *Partner, TOperation Operation)
{
    for (int i = 0; i < 5; ++i) {
        TRef &ref = m_furnish[std::size_t(i)];
        if (Partner && Partner == ref) {
            forgetLevels();
            // Noted before ChangeAggregation, which may replace the slot; the answer is needed
            // afterwards to decide whether Partner has to be cleared.
            const bool wasEmpty = Partner->GetEmptyInstance();
            ChangeAggregation(ref, Partner, Operation, this);
            if (Operation == TOperation::opAccChange) {
                if (wasEmpty) // the shared empty record gave its values away: back to the defaults
                    static_cast<TFurnishTime *>(Partner)->Clear();
                if (ref)
                    Update(); // the method refers to its new record
            }
        }
    }
    // The method link reacts to removal and to replacement of the partner, nothing else. The base
    // class is told in any case.
    if (Partner && Partner == m_method && (Operation == TOperation::opRemove || Operation == TOperation::opAccChange))
        ChangeAssociation(m_method, Partner, Operation, GetObjectSet());
    TObjectsetRef::Notification(Partner, Operation);
}

// The partner is going away, so pointers are set to null and nothing is freed. Losing a furnish
// record also drops the remembered levels; losing the method does not, since no level time is
// computed from it.
void TObjectMethod::DropReference(TBaseObject *Partner)
{
    TObjectsetRef::DropReference(Partner);
    if (Partner == m_method)
        m_method = nullptr;
    for (TRef &f : m_furnish)
        if (f == Partner) {
            f = nullptr;
            forgetLevels();
        }
}

// Keeps the link in step with a changed ID; "abc" to "ABC" is no change. A partner with a negative
// OID that is not an empty instance is renamed in place. Any other partner belongs to the old ID
// and gives way to an empty object carrying the new one. This must precede the base class call,
// because the comparison needs the old ID.
void TObjectMethod::SetUserID(const QString &Value)
{
    if (!GetInitializing() && Value.compare(GetUserIDEx(), Qt::CaseInsensitive) != 0 && m_method) {
        if (m_method->GetOID() < 0 && !m_method->GetEmptyInstance()) {
            m_method->SetUserIDEx(Value);
        } else {
            FreeObject(m_method);
            m_method = CreateEmptyObject(&TMethod::StaticClassInfo(), Value);
        }
    }
    TObjectsetRef::SetUserID(Value);
}

// The exact class of a furnish record tells its time set: a TFurnishTime3 goes to time set 3.
// Frequencies go to the frequency list, anything else to the base class.
void TObjectMethod::AddChild(TBaseObject *Child)
{
    for (int t = 1; t <= 5; ++t)
        if (Child && Child->ClassType() == &furnishClass(t)) {
            SetFurnishTime(t, static_cast<TFurnishTime *>(Child));
            return;
        }
    if (auto *freq = dynamic_cast<TObjectFreq *>(Child)) {
        GetTObjectFreqList()->Add(freq, true);
        return;
    }
    TObjectsetRef::AddChild(Child);
}

void TObjectMethod::ClearAssociations()
{
    TObjectsetRef::ClearAssociations();
    FreeObject(m_method);
}

void TObjectMethod::DoReload()
{
    // The next read loads the row again.
    forgetLevels();
    TObjectsetRef::DoReload();
}

// --- TObjectMethodList ---------------------------------------------------------------------------

KV_BULK_POOLED(TObjectMethodList)

TObjectMethod *TObjectMethodList::FindItem(const TMethod *Method)
{
    // Matches by user ID and not by pointer, so a method of another set with the same ID is found
    // too.
    return Method ? FindItem(Method->GetUserID()) : nullptr;
}

// The comparison is exact, including case, unlike FindBaseMethod; the first match in list order
// wins.
TObjectMethod *TObjectMethodList::FindItem(const QString &UserID)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItems(i)->GetUserID() == UserID)
            return GetItems(i);
    return nullptr;
}

TObjectMethod *TObjectMethodList::FindBaseMethod()
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (IsBaseMethodID(GetItems(i)->GetUserID()))
            return GetItems(i);
    return nullptr;
}

// The remembered pointer is trusted only while it is still an item. After that the list is
// searched, and a base method is created as the last resort, so a search always precedes creation
// and no second one is added beside an existing item.
TObjectMethod *TObjectMethodList::GetBaseMethod()
{
    if (m_baseMethod && !ItemExists(m_baseMethod))
        m_baseMethod = nullptr;
    if (!m_baseMethod)
        m_baseMethod = FindBaseMethod();
    if (!m_baseMethod)
        m_baseMethod = CreateBaseMethod();
    return m_baseMethod;
}

TObjectMethod *TObjectMethodList::CreateBaseMethod()
{
    auto *method = static_cast<TObjectMethod *>(Add());
    method->SetUserID(BaseMethodID().toUpper());
    method->SetText(standardMethodText());
    method->SetStandardMethod(false);
    // Links to the catalogue's base method, which is created there if the set has none. SetMethod
    // also takes over its user ID, so it comes after the ID set above. Without a set the object
    // keeps just the ID.
    if (TObjectBaseSet *set = method->GetObjectSet())
        method->SetMethod(set->GetMethodList()->GetBaseMethod());
    return method;
}

void TObjectMethodList::DeleteFreqProfile(TFreqProfile *Profile)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        GetItems(i)->GetTObjectFreqList()->DeleteFreqProfile(Profile);
}

// An import replaces the methods: the present ones are deleted first, so nothing is merged with
// the imported lines.
void TObjectMethodList::Import(TImportModifyer &Modifyer)
{
    DeleteAll();
    TBaseList::Import(Modifyer);
}

// Forgets the remembered base method as soon as it is deleted, before the base class acts, so that
// no later call meets a dangling pointer.
void TObjectMethodList::Notify(TBaseObject *Item, TListNotification Action)
{
    if (Action == TListNotification::lnDeleted && Item == m_baseMethod)
        m_baseMethod = nullptr;
    TBaseList::Notify(Item, Action);
}

namespace {

// The frequency rows of one object, walked once for all its methods: the rows are sorted by set,
// object and method, so each method's rows follow those of the methods before it.
// One lookup for the method rows of every object: the loads of a set's objects follow one another.
TUserIDLookup &catalogueLookup()
{
    // One lookup per thread, so loads on different threads do not disturb one another. Check must
    // be called with the set's method list before Find, as the loader does once for each object.
    thread_local TUserIDLookup lookup;
    return lookup;
}

// TDataBaseTable::CompareValues, without its text rule for the same text (most rows a bulk load
// compares hold the very key it looks for).
int compareCells(const QVariant &A, const QVariant &B)
{
    // The casts are valid only because both type IDs were tested first. Equal strings end here
    // with 0; everything else, including differing strings, keeps the order of CompareValues that
    // the table is sorted by.
    if (A.typeId() == QMetaType::QString && B.typeId() == QMetaType::QString &&
        *static_cast<const QString *>(A.constData()) == *static_cast<const QString *>(B.constData()))
        return 0;
    return TDataBaseTable::CompareValues(A, B);
}

// Holds the object's rows as a half-open range from m_first to m_last, with m_cursor at the next
// row to look at. For rows 10 and 11 of method A and 12 to 14 of C, loading A leaves the cursor at
// 12, B finds nothing and leaves it there, and C reads 12 to 14. It keeps references into Tables,
// which must outlive it.
class TObjectFreqRows {
public:
    TObjectFreqRows(TObjectRowTables &Tables, TObjectBaseSet *Set, const QString &ObjectID)
        : m_tables(Tables), m_table(Tables.Freqs), m_columns(Tables.FreqColumns),
          m_profiles(Set ? Set->GetFreqProfileList() : nullptr), m_set(Set ? Set->GetOID() : 0), m_object(ObjectID)
    {
    }

    // Loads the frequencies of the method whose key is MethodID (upper case) into List.
    void Load(TObjectFreqList &List, const QString &MethodID)
    {
        List.BeginInit();
        const auto endInit = OnScopeExit([&List] { List.EndInit(); });
        if (m_table.RowCount() == 0)
            return; // nothing read: the list stays to be loaded
        // Without profiles the rows are not read, yet the list counts as loaded and empty, unlike
        // the case of an empty table above.
        if (!m_profiles.Empty())
            loadRows(List, MethodID);
        List.SetLoaded(true);
    }

private:
    int compareMethod(int Row, const QVariant &MethodID) const
    {
        return compareCells(m_table.Row(Row).Values[std::size_t(m_columns.MethodID)].Value, MethodID);
    }
    bool sameObject(int Row) const
    {
        const auto &values = m_table.Row(Row).Values;
        return compareCells(values[std::size_t(m_columns.SetID)].Value, m_set) == 0 &&
               compareCells(values[std::size_t(m_columns.ObjectID)].Value, m_object) == 0;
    }
    // The object's rows, found on the first method: where the rows of the object loaded before
    // ended, else by a search that also sorts the table by the three keys unless it is sorted so.
    void findObject(const QVariant &MethodID)
    {
        // Set before anything can return, so the search runs once per object even when a key
        // column is missing. The range then stays empty and no method gets rows.
        m_found = true;
        if (m_columns.SetID < 0 || m_columns.ObjectID < 0 || m_columns.MethodID < 0)
            return;
        // The cursor is accepted only if it stands on the object's first row: that row must match
        // and the one before it must not. Otherwise rows before it would be lost.
        const int cursor = m_tables.FreqCursor();
        int first = cursor;
        if (cursor < 0 || cursor >= m_table.RowCount() || !sameObject(cursor) || (cursor > 0 && sameObject(cursor - 1)))
            first = searchObject(MethodID);
        int last = first;
        while (last < m_table.RowCount() && sameObject(last))
            ++last;
        m_first = m_cursor = first;
        m_last = last;
        // An object without rows leaves the cursor where it was, so the next object can still
        // continue from it. Rows 10 to 14 move it to 15.
        if (last > first)
            m_tables.SetFreqCursor(last);
    }
    int searchObject(const QVariant &MethodID)
    {
        const int hit = m_table.FindFirstRow(m_set, m_object, MethodID, QStringLiteral("SetID"), QStringLiteral("ObjectID"),
                                             QStringLiteral("MethodID"));
        int first = hit;
        if (first < 0) {
            // No row of this method: the object's rows lie where it would stand.
            int lo = 0, hi = m_table.RowCount();
            // Finds the first row whose set and object are not below the wanted ones; it relies on
            // the order left by FindFirstRow. With the object in rows 3 and 4 of 6, mid is 3 and
            // hi becomes 3, then mid 1 gives lo 2, mid 2 gives lo 3, and the search ends at 3.
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                const auto &values = m_table.Row(mid).Values;
                int c = TDataBaseTable::CompareValues(values[std::size_t(m_columns.SetID)].Value, m_set);
                if (c == 0)
                    c = TDataBaseTable::CompareValues(values[std::size_t(m_columns.ObjectID)].Value, m_object);
                if (c < 0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            first = lo;
        }
        // A hit is the first row of one method, and rows of the object's earlier methods may stand
        // before it, so step back to the object's start.
        while (first > 0 && sameObject(first - 1))
            --first;
        return first;
    }
    void loadRows(TObjectFreqList &List, const QString &MethodID)
    {
        const QVariant method(MethodID);
        if (!m_found)
            findObject(method);
        // A method before the cursor's (a repeated or an unsorted method row) walks again from the start.
        if (m_cursor > m_first && compareMethod(m_cursor - 1, method) >= 0)
            m_cursor = m_first;
        // Passes rows of methods that sort before this one and have no method row of their own;
        // without this they would block the walk.
        while (m_cursor < m_last && compareMethod(m_cursor, method) < 0)
            ++m_cursor;
        const int first = m_cursor;
        while (m_cursor < m_last && compareMethod(m_cursor, method) == 0)
            ++m_cursor;
        if (m_cursor > first)
            LoadObjectFreqRows(List, m_table, m_columns, first, m_cursor, m_profiles);
    }

    TObjectRowTables &m_tables;
    TDataBaseTable &m_table;
    const TObjectFreqColumns &m_columns;
    TFreqProfileLookup m_profiles;
    const QVariant m_set, m_object;
    bool m_found = false;
    int m_first = 0, m_last = 0, m_cursor = 0;
};

} // namespace

// Column positions are looked up once so that the row loop need not search by name. The loop
// counts from 0 and the names from 1: t = 2 gives "Time3" and "FurnishTime3IDX".
TObjectMethodColumns::TObjectMethodColumns(const TDataBaseTable &Table)
{
    auto col = [&Table](const QString &Name) { return Table.FieldIndexByName(Name); };
    IDX = col(QStringLiteral("IDX"));
    SetID = col(QStringLiteral("SetID"));
    ObjectID = col(QStringLiteral("ObjectID"));
    MethodID = col(QStringLiteral("MethodID"));
    Cost = col(QStringLiteral("Cost"));
    WorkType = col(QStringLiteral("WorkType"));
    Standard = col(QStringLiteral("StandardMethod"));
    Comment = col(QStringLiteral("Comment"));
    for (int t = 0; t < 5; ++t) {
        Time[std::size_t(t)] = col(QStringLiteral("Time%1").arg(t + 1));
        FurnishIDX[std::size_t(t)] = col(QStringLiteral("FurnishTime%1IDX").arg(t + 1));
    }
}

// The tables are held by reference and must outlive this object. Method and frequency column
// positions are taken here once, so the columns of those tables must not change afterwards.
TObjectRowTables::TObjectRowTables(TDataBaseTable &MethodTable, TDataBaseTable &FreqTable, TDataBaseTable &FurnishTable)
    : Methods(MethodTable), Freqs(FreqTable), Furnish(FurnishTable), MethodColumns(MethodTable), FreqColumns(FreqTable)
{
}

// Rebuilt when another table or a different number of fields is seen. A reference returned earlier
// is no longer valid after such a rebuild.
const TObjectColumns &TObjectRowTables::ObjectColumns(const TDataBaseTable &ObjectTable)
{
    if (!m_objectColumns || m_objectTable != &ObjectTable || m_objectFields != ObjectTable.FieldCount()) {
        m_objectColumns = std::make_unique<TObjectColumns>(ObjectTable);
        m_objectTable = &ObjectTable;
        m_objectFields = ObjectTable.FieldCount();
    }
    return *m_objectColumns;
}

// The range check lets callers pass a row just before the start or past the end, such as Row + 1
// after the last row, and get false.
bool TObjectRowTables::sameMethodKeys(int Row, const QVariant &SetID, const QVariant &ObjectID) const
{
    if (Row < 0 || Row >= Methods.RowCount() || MethodColumns.SetID < 0 || MethodColumns.ObjectID < 0)
        return false;
    const TRowFields &values = Methods.Row(Row).Values;
    return compareCells(values[std::size_t(MethodColumns.SetID)].Value, SetID) == 0 &&
           compareCells(values[std::size_t(MethodColumns.ObjectID)].Value, ObjectID) == 0;
}

// If the previous object's rows were 0 to 2, the cursor is 3, and when row 3 starts the wanted
// keys it is returned without a search. Otherwise the table is searched; a negative result means
// there is no row.
int TObjectRowTables::FirstMethodRow(const QVariant &SetID, const QVariant &ObjectID)
{
    // The cursor is good once a search has sorted the table by the keys: the first row of these
    // keys then follows a row of others.
    if (m_methodsSearched && sameMethodKeys(m_methodCursor, SetID, ObjectID) &&
        (m_methodCursor == 0 || !sameMethodKeys(m_methodCursor - 1, SetID, ObjectID)))
        return m_methodCursor;
    m_methodsSearched = true;
    return Methods.FindFirstRow(SetID, ObjectID, {}, QStringLiteral("SetID"), QStringLiteral("ObjectID"));
}

// Relies on rows with equal keys standing together. The cursor moves only when the walk ends with
// -1, so a caller that stops early costs the next object a search.
int TObjectRowTables::NextMethodRow(int Row, const QVariant &SetID, const QVariant &ObjectID)
{
    if (Row >= 0 && sameMethodKeys(Row + 1, SetID, ObjectID))
        return Row + 1;
    m_methodCursor = Row + 1;
    return -1;
}

// Convenience for a single object: columns and cursors are built for this call and thrown away.
// When loading many objects, pass one TObjectRowTables to the other overload so that they carry
// over.
void TObjectMethodList::AddObjectMethodsFromDbTable(TBaseObject *Object, TDataBaseTable &MethodTable,
                                                    TDataBaseTable &FreqTable, TDataBaseTable &FurnishTable)
{
    TObjectRowTables tables(MethodTable, FreqTable, FurnishTable);
    AddObjectMethodsFromDbTable(Object, tables);
}

void TObjectMethodList::AddObjectMethodsFromDbTable(TBaseObject *Object, TObjectRowTables &Tables)
{
    BeginInit();
    const auto endInit = OnScopeExit([this] { EndInit(); });
    TDataBaseTable &MethodTable = Tables.Methods;
    TDataBaseTable &FurnishTable = Tables.Furnish;
    // Leaves before SetLoaded, so the list is not marked loaded; the scope guard still ends the
    // initialisation.
    if (MethodTable.RowCount() == 0 || !Object)
        return;
    const TObjectMethodColumns &c = Tables.MethodColumns;
    auto *set = dynamic_cast<TObjectBaseSet *>(Object->GetOwner());
    const std::int32_t setOID = Object->OwnerRef() ? Object->OwnerRef()->GetOID() : 0;
    // The keys are compared in upper case, so the object ID is converted once here and shared by
    // the method and frequency searches.
    const QString objectID = Object->GetUserID().toUpper();
    const QString baseID = BaseMethodID().toUpper();
    TObjectFreqRows freqs(Tables, set, objectID);
    if (set)
        catalogueLookup().Check(*set->GetMethodList());

    const QVariant setKey(setOID), objectKey(objectID);
    for (int row = Tables.FirstMethodRow(setKey, objectKey); row >= 0; row = Tables.NextMethodRow(row, setKey, objectKey)) {
        const std::int32_t idx = MethodTable.GetFieldAsInteger(row, c.IDX);
        auto *method = static_cast<TObjectMethod *>(
            TBaseObject::CreateInstance(TObjectMethod::StaticClassInfo(), nullptr, idx));
        method->BeginInit();
        method->SetOwner(OwnerRef());
        method->SetOwnerList(this);
        std::array<double, 5> times{};
        for (int t = 0; t < 5; ++t)
            times[std::size_t(t)] = MethodTable.GetFieldAsFloat(row, c.Time[std::size_t(t)]);
        method->LoadTimes(times, MethodTable.GetFieldAsFloat(row, c.Cost),
                          EnumValue<TWorkType>(MethodTable.GetFieldAsInteger(row, c.WorkType)),
                          MethodTable.GetFieldAsBoolean(row, c.Standard));
        for (int t = 0; t < 5; ++t) {
            const int column = c.FurnishIDX[std::size_t(t)];
            const std::int32_t fidx = column >= 0 ? MethodTable.GetFieldAsInteger(row, column) : 0;
            // No reference, or one whose row is missing, leaves the slot empty, and GetFurnishTime
            // looks the record up when it is first needed.
            if (fidx <= 0)
                continue;
            const int frow = FurnishTable.FindRow(fidx, QStringLiteral("IDX"));
            if (frow < 0)
                continue;
            auto *furnish = static_cast<TFurnishTime *>(TBaseObject::CreateInstance(furnishClass(t + 1), nullptr, fidx));
            furnish->BeginInit();
            // Level 5 is left out because it is the plain time already passed to LoadTimes.
            for (int level : {1, 2, 3, 4, 6, 7, 8, 9}) {
                const QString n = QString::number(level);
                furnish->SetTime(level, FurnishTable.GetFieldAsFloat(frow, FurnishTable.FieldIndexByName(QStringLiteral("Time") + n)));
                furnish->SetAutoTime(level, FurnishTable.GetFieldAsBoolean(frow, FurnishTable.FieldIndexByName(QStringLiteral("AutoTime") + n)));
            }
            furnish->EndInit();
            furnish->SetLoaded(true);
            method->LoadFurnishTime(t + 1, furnish);
        }
        const QString methodID = MethodTable.GetFieldAsString(row, c.MethodID);
        TMethod *catalogue = nullptr;
        // The base method is not among the catalogue's items, so the lookup would miss it and it
        // is fetched by its own getter, which creates it if needed.
        if (set)
            catalogue = methodID.toUpper() == baseID
                            ? set->GetMethodList()->GetBaseMethod()
                            : static_cast<TMethod *>(catalogueLookup().Find(*set->GetMethodList(), methodID));
        // A method ID unknown to the catalogue is kept as text, so the row is not lost and
        // GetMethod can try to resolve it later.
        if (catalogue)
            method->LoadMethod(catalogue);
        else
            method->SetUserIDEx(methodID);
        method->SetComment(MethodTable.GetFieldAsString(row, c.Comment));
        // Taken after the link is set, because LoadMethod replaces the ID by that of the catalogue
        // method. Upper case is what the frequency walk expects.
        const QString key = method->GetUserIDEx().toUpper();
        freqs.Load(*method->GetTObjectFreqList(), key);
        method->EndInit();
        method->SetLoaded(true);
        // The instance requested for this IDX may already be an item, for example when the rows
        // are read again; it must not be listed twice.
        if (!ItemExists(method))
            Add(method, false);
        if (key == baseID)
            m_baseMethod = method;
    }
    // Also reached when the object has no method rows: an empty list is then a loaded result.
    SetLoaded(true);
}

} // namespace kv
