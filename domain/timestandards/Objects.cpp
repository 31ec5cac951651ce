/*
 * Implements the cleaning objects of seven kinds, their groups with member amounts, and the
 * per-kind lists that load them from table rows and import lines. A list creates its objects and
 * keeps a side index of its groups; each object owns a lazily created method list, and a floor
 * object also points from twelve named slots to methods. Row loading runs in a fixed order: common
 * fields, then methods, then floor slots, because slots are resolved by searching the methods
 * already present. Group members are linked afterwards, once both the group and its member are in
 * the list. Bulk changes sit between BeginInit and EndInit, and SetLoaded then marks the data as
 * present.
 */
#include "domain/timestandards/Objects.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/BulkPooled.h"
#include "domain/core/ClassCast.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/core/RowBinding.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectRowTables.h"
#include "domain/timestandards/ObjectSet.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>

namespace kv {

// The columns every kind's object and group keeps in the shared table, at their places; the
// columns a mapper adds after its own (a floor object's slots) follow them.
KV_IMPLEMENT_CLASS(TCustomObject, TGridObject, nullptr,
                   kv::Published("Comment", &TCustomObject::GetComment, &TCustomObject::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120)
                       .ColumnAt(8),
                   kv::Published("UserID", &TCustomObject::GetUserID, &TCustomObject::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TCustomObject::GetText, &TCustomObject::SetText)
                       .StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 150)
                       .ColumnAt(2),
                   kv::PublishedReadOnly("ObjectMethodList", &TCustomObject::GetObjectMethodList),
                   kv::Published("UnitText", &TCustomObject::GetUnitText, &TCustomObject::SetUnitText)
                       .StoredAs("Unit")
                       .StoredThrough(&TCustomObject::GetUnitText, &TCustomObject::LoadUnitText)
                       .StoredIn(TFieldType::ftString, 12)
                       .ColumnAt(3),
                   kv::Published("UnitType", &TCustomObject::GetUnitType, &TCustomObject::SetUnitType)
                       .StoredThrough(&TCustomObject::GetUnitType, &TCustomObject::LoadUnitType)
                       .OutOfRangeAs(TUnitType::utUnitBased)
                       .StoredIn(TFieldType::ftSmallint)
                       .ColumnAt(7),
                   kv::Published("ObejctType", &TCustomObject::GetObejctType, &TCustomObject::SetObejctType),
                   kv::Published("Note", &TCustomObject::GetNote, &TCustomObject::SetNote)
                       .StoredThrough(&TCustomObject::GetNote, &TCustomObject::LoadNote)
                       .StoredIn(TFieldType::ftMemo, 1)
                       .ColumnAt(9),
                   kv::Published("InternalMarking", &TCustomObject::GetInternalMarking, &TCustomObject::SetInternalMarking))
KV_IMPLEMENT_CLASS(TInventoryObject, TCustomObject, KV_FACTORY(TInventoryObject),
                   kv::Published("FloorArea", &TInventoryObject::GetFloorArea, &TInventoryObject::SetFloorArea)
                       .StoredIn(TFieldType::ftFloat)
                       .ColumnAt(12),
                   kv::Published("FloorBound", &TInventoryObject::GetFloorBound, &TInventoryObject::SetFloorBound)
                       .StoredIn(TFieldType::ftBoolean)
                       .ColumnAt(10),
                   kv::Published("HorizontalArea", &TInventoryObject::GetHorizontalArea, &TInventoryObject::SetHorizontalArea)
                       .StoredIn(TFieldType::ftFloat)
                       .ColumnAt(14),
                   kv::Published("Perimeter", &TInventoryObject::GetPerimeter, &TInventoryObject::SetPerimeter)
                       .StoredIn(TFieldType::ftFloat)
                       .ColumnAt(13),
                   kv::Published("SubtractFromArea", &TInventoryObject::GetSubtractFromArea, &TInventoryObject::SetSubtractFromArea)
                       .StoredAs("SubtractFromObjArea")
                       .StoredIn(TFieldType::ftBoolean)
                       .ColumnAt(11))
KV_IMPLEMENT_CLASS(TFloorObject, TCustomObject, KV_FACTORY(TFloorObject),
                   kv::Published("NormalMet1", &TFloorObject::GetNormalMet1, &TFloorObject::SetNormalMet1),
                   kv::Published("NormalMet2", &TFloorObject::GetNormalMet2, &TFloorObject::SetNormalMet2),
                   kv::Published("Periodic1Met1", &TFloorObject::GetPeriodic1Met1, &TFloorObject::SetPeriodic1Met1),
                   kv::Published("Periodic1Met2", &TFloorObject::GetPeriodic1Met2, &TFloorObject::SetPeriodic1Met2),
                   kv::Published("Periodic2Met1", &TFloorObject::GetPeriodic2Met1, &TFloorObject::SetPeriodic2Met1),
                   kv::Published("Periodic2Met2", &TFloorObject::GetPeriodic2Met2, &TFloorObject::SetPeriodic2Met2),
                   kv::Published("SpringMet1", &TFloorObject::GetSpringMet1, &TFloorObject::SetSpringMet1),
                   kv::Published("SpringMet2", &TFloorObject::GetSpringMet2, &TFloorObject::SetSpringMet2),
                   kv::Published("ThoroughMet1", &TFloorObject::GetThoroughMet1, &TFloorObject::SetThoroughMet1),
                   kv::Published("ThoroughMet2", &TFloorObject::GetThoroughMet2, &TFloorObject::SetThoroughMet2),
                   kv::Published("TrimMet1", &TFloorObject::GetTrimMet1, &TFloorObject::SetTrimMet1),
                   kv::Published("TrimMet2", &TFloorObject::GetTrimMet2, &TFloorObject::SetTrimMet2))

#define KV_PLAIN_OBJECT_IMPL(Class, Type)                                                          \
    KV_IMPLEMENT_CLASS(Class, TCustomObject, KV_FACTORY(Class))                                    \
    Class::Class(TBaseObject *AOwner, std::int32_t AOID) : TCustomObject(AOwner, AOID)             \
    {                                                                                              \
        SetObejctType(TObjectType::Type);                                                          \
    }
KV_PLAIN_OBJECT_IMPL(TWallObject, otWall)
KV_PLAIN_OBJECT_IMPL(TCeilingObject, otCeiling)
KV_PLAIN_OBJECT_IMPL(TSuppTimeObject, otSuppTime)
KV_PLAIN_OBJECT_IMPL(TWindowObject, otWindow)
KV_PLAIN_OBJECT_IMPL(TOutdoorObject, otOutdoor)
#undef KV_PLAIN_OBJECT_IMPL

KV_IMPLEMENT_CLASS(TAmount, TAssociation, KV_FACTORY(TAmount))
KV_IMPLEMENT_CLASS(TGroupBaseList, TContainerList, KV_FACTORY(TGroupBaseList))
KV_IMPLEMENT_CLASS(TInventoryGroupList, TGroupBaseList, KV_FACTORY(TInventoryGroupList))
KV_IMPLEMENT_CLASS(TWallGroupList, TGroupBaseList, KV_FACTORY(TWallGroupList))
KV_IMPLEMENT_CLASS(TCeilingGroupList, TGroupBaseList, KV_FACTORY(TCeilingGroupList))
KV_IMPLEMENT_CLASS(TSuppTimeGroupList, TGroupBaseList, KV_FACTORY(TSuppTimeGroupList))
KV_IMPLEMENT_CLASS(TWindowGroupList, TGroupBaseList, KV_FACTORY(TWindowGroupList))
KV_IMPLEMENT_CLASS(TOutDoorGroupList, TGroupBaseList, KV_FACTORY(TOutDoorGroupList))
KV_IMPLEMENT_CLASS(TGroupObject, TCustomObject, nullptr)

#define KV_GROUP_IMPL(Group, MemberList, Object)                                                   \
    KV_IMPLEMENT_CLASS(Group, TGroupObject, KV_FACTORY(Group))                                     \
    Group::Group(TBaseObject *AOwner, std::int32_t AOID) : TGroupObject(AOwner, AOID)              \
    {                                                                                              \
        SetMemberList(new MemberList(this, &Object::StaticClassInfo()));                           \
    }
KV_GROUP_IMPL(TInventoryGroup, TInventoryGroupList, TInventoryObject)
KV_GROUP_IMPL(TWallGroup, TWallGroupList, TWallObject)
KV_GROUP_IMPL(TCeilingGroup, TCeilingGroupList, TCeilingObject)
KV_GROUP_IMPL(TSuppTimeGroup, TSuppTimeGroupList, TSuppTimeObject)
KV_GROUP_IMPL(TWindowGroup, TWindowGroupList, TWindowObject)
KV_GROUP_IMPL(TOutDoorGroup, TOutDoorGroupList, TOutdoorObject)
#undef KV_GROUP_IMPL

KV_IMPLEMENT_CLASS(TCustomObjectList, TBaseList, nullptr)

#define KV_OBJECT_LIST_IMPL(List, Object, Group)                                                   \
    KV_IMPLEMENT_CLASS(List, TCustomObjectList, KV_FACTORY(List))                                  \
    const TClassInfo &List::GetObjectClass() const { return Object::StaticClassInfo(); }           \
    const TClassInfo *List::GetGroupClass() const { return Group; }
KV_OBJECT_LIST_IMPL(TInventoryObjectList, TInventoryObject, &TInventoryGroup::StaticClassInfo())
KV_OBJECT_LIST_IMPL(TFloorObjectList, TFloorObject, nullptr)
KV_OBJECT_LIST_IMPL(TWallObjectList, TWallObject, &TWallGroup::StaticClassInfo())
KV_OBJECT_LIST_IMPL(TCeilingObjectList, TCeilingObject, &TCeilingGroup::StaticClassInfo())
KV_OBJECT_LIST_IMPL(TSuppTimeObjectList, TSuppTimeObject, &TSuppTimeGroup::StaticClassInfo())
KV_OBJECT_LIST_IMPL(TWindowObjectList, TWindowObject, &TWindowGroup::StaticClassInfo())
KV_OBJECT_LIST_IMPL(TOutdoorObjectList, TOutdoorObject, &TOutDoorGroup::StaticClassInfo())
#undef KV_OBJECT_LIST_IMPL

namespace {

QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// The plain object classes, without groups. IsObjectClass tests against this table, and
// CheckObject uses it to recognise a line of another kind that can be turned into the list's own
// class.
const char *const kObjectClasses[] = {"TInventoryObject", "TFloorObject", "TWallObject", "TCeilingObject",
                                      "TSuppTimeObject", "TWindowObject", "TOutdoorObject"};
// There are six groups for seven kinds, because floor objects have no group class;
// TFloorObjectList accordingly returns nullptr from GetGroupClass.
const char *const kGroupClasses[] = {"TInventoryGroup", "TWallGroup", "TCeilingGroup", "TSuppTimeGroup",
                                     "TWindowGroup", "TOutDoorGroup"};
// The classes an object accepts import lines of (supplementary times only their own).
const char *const kImportableClasses[] = {"TCeilingObject", "TFloorObject", "TWallObject", "TOutdoorObject",
                                          "TWindowObject", "TInventoryObject", "TCeilingGroup", "TWallGroup",
                                          "TOutDoorGroup", "TWindowGroup", "TInventoryGroup"};

// Looks for each name with its quotation marks, so a longer name that merely starts with a listed
// one does not match: a line with "TWallObjectList" in quotes is no hit for TWallObject. The name
// may stand anywhere in the line, and case matters.
bool namesAny(const QString &line, const char *const *names, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (line.contains(quoted(QLatin1String(names[i]))))
            return true;
    return false;
}

// Resolves a column name on each call and keeps only a reference to the table, so an instance must
// not outlive it. TObjectColumns is the variant that looks the positions up once for reading many
// rows.
struct TColumns {
    explicit TColumns(const TDataBaseTable &t) : table(t) {}
    int operator()(const QString &name) const { return table.FieldIndexByName(name); }
    const TDataBaseTable &table;
};

} // namespace

// --- TCustomObject -------------------------------------------------------------------------------

KV_BULK_POOLED(TCustomObject)

TCustomObject::~TCustomObject() = default;

// The list is created on first use and owned by this object, so callers never get nullptr and must
// not delete the result. The const_cast is needed because the list takes a non-const owner, while
// getters that reach the list are const.
TObjectMethodList *TCustomObject::GetObjectMethodList() const
{
    if (!m_methodList)
        m_methodList.reset(new TObjectMethodList(const_cast<TCustomObject *>(this)));
    return m_methodList.get();
}

TObjectMethod *TCustomObject::GetBaseMethod() const { return GetObjectMethodList()->GetBaseMethod(); }
// The five times and the work type are not kept in the object: each read goes through the method
// list to its base method, so a change of base method changes all of them at once.
double TCustomObject::GetTime1() const { return GetBaseMethod()->GetTime1(); }
double TCustomObject::GetTime2() const { return GetBaseMethod()->GetTime2(); }
double TCustomObject::GetTime3() const { return GetBaseMethod()->GetTime3(); }
double TCustomObject::GetTime4() const { return GetBaseMethod()->GetTime4(); }
double TCustomObject::GetTime5() const { return GetBaseMethod()->GetTime5(); }
TWorkType TCustomObject::GetWorkType() const { return GetBaseMethod()->GetWorkType(); }

QString TCustomObject::GetUnitText() const { EnsureInit(); return m_unitText; }
void TCustomObject::SetUnitText(const QString &Value) { SetStringField(m_unitText, Value); }
TUnitType TCustomObject::GetUnitType() const { EnsureInit(); return m_unitType; }
// Init comes first so that the comparison runs against the stored value and a later lazy load
// cannot overwrite the new one. Update follows only when the value really changed, so setting the
// same unit type again writes nothing.
void TCustomObject::SetUnitType(TUnitType Value) { Init(); if (assignChanged(m_unitType, Value)) Update(); }
QString TCustomObject::GetNote() const { EnsureInit(); return m_note; }
void TCustomObject::SetNote(const QString &Value) { SetStringField(m_note, Value); }

// Compares the methods of the owning set with this object's own list and stops at the first one
// the object lacks. An object whose owner is not a TObjectBaseSet, or whose set has no methods,
// gives false.
bool TCustomObject::AnyUnassignedMethods() const
{
    auto *set = dynamic_cast<TObjectBaseSet *>(GetOwner());
    if (!set)
        return false;
    TMethodList *methods = set->GetMethodList();
    const int n = methods->GetCount();
    for (int i = 0; i < n; ++i)
        if (!GetObjectMethodList()->FindItem(methods->GetItems(i)))
            return true;
    return false;
}

// Compares exact class names, not inheritance, so a group class or a class derived from a listed
// one gives false.
bool TCustomObject::IsObjectClass(const TClassInfo &Class)
{
    for (const char *name : kObjectClasses)
        if (Class.ClassName == QLatin1String(name))
            return true;
    return false;
}

// The base class is asked first, which covers what it accepts itself; the table then widens the
// answer to lines of other kinds, which the object list can convert in CheckObject.
bool TCustomObject::ContainClassName(const QString &Text) const
{
    return TGridObject::ContainClassName(Text) ||
           namesAny(Text, kImportableClasses, std::size(kImportableClasses));
}

// Methods are routed to the method list, so they never become ordinary children of the base class;
// anything else takes the base path.
void TCustomObject::AddChild(TBaseObject *Child)
{
    if (dynamic_cast<TObjectMethod *>(Child))
        GetObjectMethodList()->Add(Child, true);
    else
        TGridObject::AddChild(Child);
}

// Despite its name this copies from Source into this object. The base call runs for a source of
// any class, so a source that is no TCustomObject still hands over what the base class can copy.
void TCustomObject::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TCustomObject *>(Source)) {
        Init();
        // The unit, its kind and the kind's own columns (an inventory object's areas and switches);
        // the name and comment come with every object's copy, the note stays the target's own.
        CopyStoredProperties(*src, *this, {"Text", "Comment", "Note"});
        // The methods are copied into this object's own list, so the two objects do not end up
        // sharing one list.
        GetObjectMethodList()->Assign(src->GetObjectMethodList());
    }
    TGridObject::AssignTo(Source);
}

// The methods are visited only when the modifyer asks for details; without them the pass stops at
// what the base class handles.
void TCustomObject::ModifyChildren(TCustomModifyer &Modifyer)
{
    TGridObject::ModifyChildren(Modifyer);
    if (Modifyer.GetWithDetails())
        GetObjectMethodList()->Modify(Modifyer);
}

// --- TInventoryObject ----------------------------------------------------------------------------

TInventoryObject::TInventoryObject(TBaseObject *AOwner, std::int32_t AOID) : TCustomObject(AOwner, AOID)
{
    SetObejctType(TObjectType::otInventory);
}

// These five setters keep one order: load, compare, write. Setting 12.5 over a stored 12.5 leaves
// assignChanged false and skips Update; 12.5 over 10 stores the value and then updates.
void TInventoryObject::SetFloorArea(double Value) { Init(); if (assignChanged(m_floorArea, Value)) Update(); }
void TInventoryObject::SetFloorBound(bool Value) { Init(); if (assignChanged(m_floorBound, Value)) Update(); }
void TInventoryObject::SetHorizontalArea(double Value) { Init(); if (assignChanged(m_horizontalArea, Value)) Update(); }
void TInventoryObject::SetPerimeter(double Value) { Init(); if (assignChanged(m_perimeter, Value)) Update(); }
void TInventoryObject::SetSubtractFromArea(bool Value) { Init(); if (assignChanged(m_subtractFromArea, Value)) Update(); }

// --- TFloorObject --------------------------------------------------------------------------------

const std::array<TModelFloorType, TFloorObject::SlotCount> &TFloorObject::SlotKinds()
{
    using M = TModelFloorType;
    // The position in this array is the slot index. SlotNames and the switch in GetMethodByType
    // use the same order, so adding or moving a slot means changing all three together. Where a
    // method has P1, P2 and P3 variants, P1 stands for the slot.
    static const std::array<M, SlotCount> kinds = {
        M::mftNormalMet1P1, M::mftNormalMet2P1, M::mftPeriodic1Met1, M::mftPeriodic1Met2,
        M::mftPeriodic2Met1, M::mftPeriodic2Met2, M::mftSpringMet1, M::mftSpringMet2,
        M::mftThoroughMet1P1, M::mftThoroughMet2P1, M::mftTrimMet1P1, M::mftTrimMet2P1};
    return kinds;
}

// The names double as the column names that TObjectColumns looks up, so renaming an entry changes
// which table column the slot is loaded from. Entry 4, for example, is "Periodic2Met1" and belongs
// to kind mftPeriodic2Met1 in SlotKinds.
const std::array<const char *, TFloorObject::SlotCount> &TFloorObject::SlotNames()
{
    static const std::array<const char *, SlotCount> names = {
        "NormalMet1", "NormalMet2", "Periodic1Met1", "Periodic1Met2", "Periodic2Met1", "Periodic2Met2",
        "SpringMet1", "SpringMet2", "ThoroughMet1", "ThoroughMet2", "TrimMet1", "TrimMet2"};
    return names;
}

TFloorObject::TFloorObject(TBaseObject *AOwner, std::int32_t AOID) : TCustomObject(AOwner, AOID)
{
    SetObejctType(TObjectType::otFloor);
}

// The slots are released here one by one, while the object is still a TFloorObject; the method
// list itself belongs to the base part and goes later.
TFloorObject::~TFloorObject()
{
    for (TRef &slot : m_slots)
        FreeObject(slot);
}

// Reading a slot has a side effect: the method found is stamped with the slot's kind. A method
// used in two slots therefore carries the kind of the slot read last, which Notification relies
// on. An index outside 0 to 11 throws std::out_of_range.
TObjectMethod *TFloorObject::GetSlot(int Index) const
{
    TRef &ref = m_slots.at(std::size_t(Index));
    // An empty slot must return before CreateAssociation, so that merely reading it does not ask
    // for a method to be made.
    if (!ref)
        return nullptr;
    const_cast<TFloorObject *>(this)->CreateAssociation(TObjectMethod::StaticClassInfo(), ref,
                                                        const_cast<TFloorObject *>(this));
    // The cast reads the reference only after CreateAssociation has worked on it; a referenced
    // object that is no TObjectMethod gives nullptr and is not stamped.
    auto *method = dynamic_cast<TObjectMethod *>(ref.get());
    if (method)
        method->SetModelFloorType(SlotKinds()[std::size_t(Index)]);
    return method;
}

void TFloorObject::SetSlot(int Index, TObjectMethod *Value)
{
    SetAssociation(m_slots.at(std::size_t(Index)), Value);
}

// Takes a key instead of an object: CreateEmptyObject supplies a TObjectMethod for that UserID,
// which is then set through the same SetAssociation path as in SetSlot.
void TFloorObject::SetSlotByID(int Index, const QString &UserID)
{
    SetAssociation(m_slots.at(std::size_t(Index)), CreateEmptyObject(&TObjectMethod::StaticClassInfo(), UserID));
}

// Used while a row is loaded. It replaces the reference directly instead of going through
// SetAssociation as SetSlot does, and it accepts an empty value, which leaves the slot empty.
void TFloorObject::LoadSlot(int Index, TRefValue Value)
{
    TRef &ref = m_slots.at(std::size_t(Index));
    // The old reference is released before the new one moves in; the other order would release the
    // value just loaded.
    FreeObject(ref);
    ref = std::move(Value);
    // Only a filled slot registers for notices about its method, since an empty one has nothing to
    // follow.
    if (ref)
        FreeNotification(ref);
}

// Maps a kind to its slot. The P1, P2 and P3 variants share one slot, so asking for mftTrimMet2P3
// reads slot 11 and returns a method stamped mftTrimMet2P1, not P3. A kind without a slot gives
// nullptr.
TObjectMethod *TFloorObject::GetMethodByType(TModelFloorType Type) const
{
    using M = TModelFloorType;
    switch (Type) {
    case M::mftNormalMet1P1: case M::mftNormalMet1P2: case M::mftNormalMet1P3: return GetSlot(0);
    case M::mftNormalMet2P1: case M::mftNormalMet2P2: case M::mftNormalMet2P3: return GetSlot(1);
    case M::mftPeriodic1Met1: return GetSlot(2);
    case M::mftPeriodic1Met2: return GetSlot(3);
    case M::mftPeriodic2Met1: return GetSlot(4);
    case M::mftPeriodic2Met2: return GetSlot(5);
    case M::mftSpringMet1: return GetSlot(6);
    case M::mftSpringMet2: return GetSlot(7);
    case M::mftThoroughMet1P1: case M::mftThoroughMet1P2: case M::mftThoroughMet1P3: return GetSlot(8);
    case M::mftThoroughMet2P1: case M::mftThoroughMet2P2: case M::mftThoroughMet2P3: return GetSlot(9);
    case M::mftTrimMet1P1: case M::mftTrimMet1P2: case M::mftTrimMet1P3: return GetSlot(10);
    case M::mftTrimMet2P1: case M::mftTrimMet2P2: case M::mftTrimMet2P3: return GetSlot(11);
    default: return nullptr;
    }
}

// Every slot is checked, without stopping at the first hit, because one method can fill several
// slots. The base class hears of the notice last, after the slots have been dealt with.
void TFloorObject::Notification(TBaseObject *Partner, TOperation Operation)
{
    for (int i = 0; i < SlotCount; ++i) {
        TRef &ref = m_slots[std::size_t(i)];
        if (!Partner || Partner != ref)
            continue;
        auto *method = dynamic_cast<TObjectMethod *>(Partner);
        // A removal clears every slot that holds the method. Any other operation reaches only the
        // slot whose kind the method carries now: a method in slots 0 and 2 that was last read
        // through slot 2 is handled for slot 2 alone.
        if (Operation == TOperation::opRemove || (method && method->GetModelFloorType() == SlotKinds()[std::size_t(i)]))
            ChangeAssociation(ref, Partner, Operation, this);
    }
    TCustomObject::Notification(Partner, Operation);
}

// The loop goes on after a match, since the same method may stand in more than one slot and no
// slot may keep pointing at it.
void TFloorObject::DropReference(TBaseObject *Partner)
{
    TCustomObject::DropReference(Partner);
    for (TRef &slot : m_slots)
        if (slot == Partner)
            slot = nullptr;
}

void TFloorObject::ClearAssociations()
{
    TCustomObject::ClearAssociations();
    for (TRef &slot : m_slots)
        FreeObject(slot);
}

// Copies from Source into this object. Only slots filled on both sides are handled, and there the
// content of the source's method goes into this object's own method; the reference stays. A slot
// empty on either side is left as it is.
void TFloorObject::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TFloorObject *>(Source))
        for (int i = 0; i < SlotCount; ++i) {
            TObjectMethod *mine = GetSlot(i);
            TObjectMethod *theirs = src->GetSlot(i);
            if (mine && theirs)
                mine->Assign(theirs);
        }
    // The base call also copies the unit, the kind's columns and the whole method list, and it
    // runs even when the source is not a floor object.
    TCustomObject::AssignTo(Source);
}

// --- TGroupBaseList ------------------------------------------------------------------------------

TGroupBaseList::TGroupBaseList(TBaseObject *AOwner, const TClassInfo *AMemberClass)
    : TContainerList(AOwner, AMemberClass)
{
    // Makes TAmount the record attached to each member, which is why the results of AddAssociation
    // and of the association lookup are cast to TAmount throughout this class.
    SetAssociationClass(&TAmount::StaticClassInfo());
}

int TGroupBaseList::ItemIndex(const TBaseObject *Object)
{
    return GetIndex(Object);
}

// The item is fetched before Delete, because afterwards the same index names the next member or
// none. Its amount record is removed last, so no amount stays behind for a member that has left.
void TGroupBaseList::DeleteGroupItem(int Index)
{
    TBaseObject *item = GetItem(Index);
    Delete(Index);
    DeleteAssociation(item);
}

// Removes a member by pointer when the object itself is going away; an object that is no member is
// ignored. It works on the items directly instead of calling Delete as DeleteGroupItem does.
void TGroupBaseList::DropMember(TBaseObject *Member)
{
    const auto it = std::find(m_items.begin(), m_items.end(), Member);
    if (it == m_items.end())
        return;
    // The search tree entry goes first, while the member is still in the list; then the item and
    // its amount follow, so that all three stay in step.
    DeleteFromBTree(Member);
    m_items.erase(it);
    DeleteAssociation(Member);
}

// A member without an amount record counts once, so the result is 1, not 0. ExportItem applies the
// same default.
std::int32_t TGroupBaseList::GetAmount(int Index)
{
    auto *amount = dynamic_cast<TAmount *>(Associations().GetItems(GetItem(Index)));
    return amount ? amount->Amount : 1;
}

// AddAssociation supplies the amount record if the member has none yet. An equal amount returns
// early, so UpdateItem runs only for a real change.
void TGroupBaseList::SetAmounts(int Index, std::int32_t Amount)
{
    TBaseObject *item = GetItem(Index);
    auto *amount = dynamic_cast<TAmount *>(AddAssociation(item));
    if (!amount || amount->Amount == Amount)
        return;
    amount->Amount = Amount;
    UpdateItem(item);
}

// Rebuilds this group from another one, matching members by UserID. The objects are taken from
// this group's own set and not from the source, so a copy between two sets never links to foreign
// objects. A source of another class changes nothing.
void TGroupBaseList::Assign(TBaseList *Source)
{
    auto *source = dynamic_cast<TGroupBaseList *>(Source);
    if (!source)
        return;
    // The members come from the set that owns this group.
    TBaseObject *group = OwnerRef();
    // Without an owning set there are no candidates: the old members are still removed and the
    // group ends up empty.
    auto *set = group ? dynamic_cast<TObjectBaseSet *>(group->GetOwner()) : nullptr;
    TCustomObjectList *objects = set ? set->GetObjectList() : nullptr;
    BeginInit();
    {
        // The guard closes the BeginInit above however the block is left, before the list is
        // marked as loaded.
        const auto endInit = OnScopeExit([this] { EndInit(); });
        // Deleting from the end keeps the remaining indexes valid and takes each member's amount
        // record along.
        while (GetCount() > 0)
            DeleteGroupItem(GetCount() - 1);
        const int n = source->GetCount();
        for (int i = 0; i < n; ++i) {
            TCustomObject *member = source->GetItems(i);
            // The first plain object with the same UserID wins. The group itself and all other
            // groups are passed over, so a group cannot become a member here. The comparison
            // respects case, unlike the row loaders below.
            TCustomObject *own = nullptr;
            if (objects)
                for (TBaseObject *candidate : objects->RawItems())
                    if (candidate != group && !dynamic_cast<TGroupObject *>(candidate) &&
                        candidate->GetUserID() == member->GetUserID()) {
                        own = static_cast<TCustomObject *>(candidate);
                        break;
                    }
            // A member unknown to this set is left out together with its amount. If the source
            // holds A with 2 and B with 3 and the set has only A, the result is A with 2.
            if (!own)
                continue;
            Add(own, true);
            // Each member keeps its amount.
            if (auto *amount = dynamic_cast<TAmount *>(AddAssociation(own)))
                amount->Amount = source->GetAmount(i);
        }
    }
    // Marks the copied members as the list's content, so that a later lazy load does not replace
    // them.
    SetLoaded(true);
}

void TGroupBaseList::Clear()
{
    TContainerList::Clear();
}

// Appends the amount after the base text as the last colon-separated part: a member with amount 3
// ends in ":3", one without a record in ":1". ImportItem reads the same form back.
void TGroupBaseList::ExportItem(TBaseObject *Item, QString &Text)
{
    TContainerList::ExportItem(Item, Text);
    auto *amount = dynamic_cast<TAmount *>(Associations().GetItems(Item));
    Text += QLatin1Char(':') + QString::number(amount ? amount->Amount : 1);
}

void TGroupBaseList::ImportItem(TBaseObject *Item, const QString &Text)
{
    // Takes the part after the last colon, so colons earlier in the text do no harm. "AB:3" gives
    // 3; "AB:" or "AB:x" cannot be read as a number and gives 1.
    const QString number = Text.section(QLatin1Char(':'), -1);
    bool ok = false;
    const int value = number.trimmed().toInt(&ok, 10);
    if (auto *amount = dynamic_cast<TAmount *>(AddAssociation(Item)))
        amount->Amount = ok ? value : 1;
    TContainerList::ImportItem(Item, Text);
}

// --- TGroupObject --------------------------------------------------------------------------------

TGroupObject::~TGroupObject() = default;

// A vanishing object must also leave the member list, otherwise the group would keep a dangling
// pointer. The check is needed because the list is supplied by the constructor of each concrete
// group, not by this class.
void TGroupObject::DropReference(TBaseObject *Partner)
{
    TCustomObject::DropReference(Partner);
    if (m_members)
        m_members->DropMember(Partner);
}

// Takes ownership of List and destroys the list held before, so a caller must not delete it or
// keep a pointer to the old one.
void TGroupObject::SetMemberList(TGroupBaseList *List)
{
    m_members.reset(List);
}

void TGroupObject::ModifyChildren(TCustomModifyer &Modifyer)
{
    TCustomObject::ModifyChildren(Modifyer);
    if (Modifyer.GetWithDetails() && m_members)
        m_members->Modify(Modifyer);
}

// Copies from Source into this group. The members are taken over only when both sides are groups
// with a member list; the remaining fields follow from the base class in any case.
void TGroupObject::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TGroupObject *>(Source); src && m_members && src->m_members)
        m_members->Assign(src->m_members.get());
    TCustomObject::AssignTo(Source);
}

// --- TCustomObjectList ---------------------------------------------------------------------------

int TCustomObjectList::Add(TBaseObject *Item, bool APrepare)
{
    // The item is first added by the base class and then, if it is a group, entered in the group
    // index as well. Notify takes it out again on deletion, so the index mirrors the groups in the
    // list.
    const int pos = TBaseList::Add(Item, APrepare);
    if (auto *group = ClassCast<TGroupObject>(Item))
        m_groups.push_back(group);
    return pos;
}

// Class must derive from TCustomObject, because the cast is unchecked. Init loads the list before
// the new object, created with identifier 0, is added; the list holds the returned object.
TCustomObject *TCustomObjectList::Add(const TClassInfo &Class)
{
    Init();
    auto *object = static_cast<TCustomObject *>(TBaseObject::GetProxy(Class).CreateInstance(0));
    Add(object, true);
    return object;
}

// Gives nullptr for a kind without groups, which is the case for floor objects, so callers have to
// check the result.
TCustomObject *TCustomObjectList::AddGrpObj()
{
    const TClassInfo *group = GetGroupClass();
    return group ? Add(*group) : nullptr;
}

// Only takes the group out of the index; the object itself is not deleted and stays in the list.
// An unknown group is ignored.
void TCustomObjectList::DeleteGroupObj(const TGroupObject *Group)
{
    auto it = std::find(m_groups.begin(), m_groups.end(), Group);
    if (it != m_groups.end())
        m_groups.erase(it);
}

void TCustomObjectList::DeleteAll()
{
    // The index is emptied before the base class removes the items, so it cannot be left with
    // pointers to groups that are gone.
    m_groups.clear();
    TBaseList::DeleteAll();
}

// The group index is updated before the base class handles the deletion, while the item can still
// be examined as a group.
void TCustomObjectList::Notify(TBaseObject *Item, TListNotification Action)
{
    if (Action == TListNotification::lnDeleted)
        if (auto *group = ClassCast<TGroupObject>(Item))
            DeleteGroupObj(group);
    TBaseList::Notify(Item, Action);
}

void TCustomObjectList::DeleteFreqProfile(TFreqProfile *Profile)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        GetItems(i)->GetObjectMethodList()->DeleteFreqProfile(Profile);
}

void TCustomObjectList::Assign(TBaseList *Source)
{
    TBaseList::Assign(Source);
}

// Puts plain objects before groups, so the members are written ahead of the groups that refer to
// them. Within each part the UserID decides, ignoring case: object "b" comes before object "C",
// and both before a group "A".
int TCustomObjectList::ExportCompare(TBaseObject *A, TBaseObject *B)
{
    const bool groupA = dynamic_cast<TGroupObject *>(A) != nullptr;
    const bool groupB = dynamic_cast<TGroupObject *>(B) != nullptr;
    if (groupA != groupB)
        return groupA ? 1 : -1;
    return CompareTextEx(A->GetUserID().toUpper(), B->GetUserID().toUpper());
}

// Only an export needs its own order; any other modifyer walks the list as it stands. For an
// export the list is loaded, sorted with ExportCompare and then walked.
void TCustomObjectList::ModifyChildren(TCustomModifyer &Modifyer)
{
    if (!dynamic_cast<TExportModifyer *>(&Modifyer)) {
        TBaseList::ModifyChildren(Modifyer);
        return;
    }
    struct TExportOrder : TSortDirector {
        explicit TExportOrder(TCustomObjectList &L) : list(L) {}
        int Sort(TBaseObject *A, TBaseObject *B) override { return list.ExportCompare(A, B); }
        TCustomObjectList &list;
    } order(*this);
    Init();
    SortList(&order);
    // The export order is not the list's own: it sorts again on the next search.
    const auto resort = OnScopeExit([this] { SetNeedSort(true); });
    TBaseList::ModifyChildren(Modifyer);
}

// Decides whether an import line belongs to this list and adapts it if needed. A line of the
// list's own class goes to the base check. Another kind's object is renamed to the own class: in a
// wall list "TCeilingObject" becomes "TWallObject". Groups are converted likewise, but a list
// without a group class refuses them.
bool TCustomObjectList::CheckObject(TImportModifyer &Modifyer)
{
    const QString line = Modifyer.GetSelected();
    const QString own = GetObjectClass().ClassName;
    if (line.contains(QLatin1Char('"') + own))
        return TBaseList::CheckObject(Modifyer);
    if (namesAny(line, kObjectClasses, std::size(kObjectClasses))) {
        Modifyer.ExchangeClass(own);
        return true;
    }
    if (GetGroupClass() && namesAny(line, kGroupClasses, std::size(kGroupClasses))) {
        Modifyer.ExchangeClass(GetGroupClass()->ClassName);
        return true;
    }
    return false;
}

// Finds or creates the object for an import line. An existing object with the line's UserID is
// reused, so importing the same key twice updates one object instead of adding a second; a missing
// key always leads to creation.
TBaseObject *TCustomObjectList::GetImportObject(TImportModifyer &Modifyer)
{
    const QString userID = Modifyer.GetValue(GetProxyBase().GetUserIDName());
    if (!userID.isEmpty() && FindFirst(userID))
        return GetActiveItem();
    const QString line = Modifyer.GetSelected();
    const int first = line.indexOf(QLatin1Char('"'));
    // Without two quotation marks there is no class name to read, and the line yields no object.
    const int second = first >= 0 ? line.indexOf(QLatin1Char('"'), first + 1) : -1;
    if (second < 0)
        return nullptr;
    // Cuts out the text between the first two quotation marks. With the marks at positions 0 and
    // 12 this takes 11 characters from position 1, such as TWallObject.
    const QString className = line.mid(first + 1, second - first - 1);
    // Only this list's own classes may be made from an import line; any other name is refused.
    const TClassInfo *cls = nullptr;
    if (className == GetObjectClass().ClassName)
        cls = &GetObjectClass();
    else if (GetGroupClass() && className == GetGroupClass()->ClassName)
        cls = GetGroupClass();
    if (!cls)
        return nullptr;
    // The class must also be registered under this name, and the registered proxy must stand for
    // exactly the same class; otherwise nothing is created.
    TProxyBase *proxy = TPDList::GetInstance()->GetProxyByName(className);
    if (!proxy || proxy->GetObjectClass() != cls)
        return nullptr;
    return Add(*cls);
}

// Looks up the column positions by name once, so that reading many rows needs no name search per
// field. The positions belong to this table and must not be used with another.
TObjectColumns::TObjectColumns(const TDataBaseTable &Table)
{
    auto col = [&Table](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    IDX = col("IDX");
    NormalType = col("NormalType");
    ObjectType = col("ObjectType");
    Name = col("Name");
    ID = col("ID");
    for (int i = 0; i < TFloorObject::SlotCount; ++i)
        Slots[std::size_t(i)] = col(TFloorObject::SlotNames()[std::size_t(i)]);
}

namespace {

// The fields every object and group row sets. The published properties move through the row
// binding; the key and the text are stored as they are, without the published setters' registration
// and notices, and the kind column is the list's kind (the published kind is not stored by name).
void loadCommonFields(TCustomObject &Object, const TDataBaseTable &Table, const TObjectColumns &Col, int Row,
                      TCustomObjectList &List)
{
    // The object belongs to the owner of the list, not to the list, which is recorded separately
    // as its owner list.
    Object.SetOwner(List.OwnerRef());
    Object.SetOwnerList(&List);
    Object.SetObejctType(EnumValue<TObjectType>(Table.GetFieldAsInteger(Row, Col.ObjectType)));
    Object.SetTextEx(Table.GetFieldAsString(Row, Col.Name));
    Object.SetUserIDEx(Table.GetFieldAsString(Row, Col.ID));
    // "ID" and "Name" are left out because the two lines above have stored them already; loading
    // them through the binding would run the published setters after all.
    Table.Binding(*Object.ClassType(), {"ID", "Name"}).Load(Table, Row, Object);
}

// Resolves the method keys in a floor object's row to methods the object already holds, so its
// methods have to be in the list first. Objects of other kinds are passed over.
void loadFloorSlots(TCustomObject &Object, const TDataBaseTable &Table, const TObjectColumns &Col, int Row)
{
    auto *floor = dynamic_cast<TFloorObject *>(&Object);
    if (!floor)
        return;
    for (int i = 0; i < TFloorObject::SlotCount; ++i) {
        const QString id = Table.GetFieldAsString(Row, Col.Slots[std::size_t(i)]);
        TObjectMethod *method = nullptr;
        // Stored keys match ignoring case.
        if (!id.isEmpty())
            for (TBaseObject *item : floor->GetObjectMethodList()->RawItems())
                if (item->GetUserID().compare(id, Qt::CaseInsensitive) == 0) {
                    method = static_cast<TObjectMethod *>(item);
                    break;
                }
        // Runs for every slot, also with nullptr: an empty key or one that matches no method
        // clears the slot, so nothing from an earlier load remains.
        floor->LoadSlot(i, TRefValue::View(method));
    }
}

} // namespace

void TCustomObjectList::AddObjectFromDbTable(TDataBaseTable &ObjectTable, TDataBaseTable &MethodTable,
                                             TDataBaseTable &FreqTable, TDataBaseTable &FurnishTable,
                                             TCustomObjectList *List, TObjectType, int Row)
{
    if (!List)
        return;
    // The table bundle lives for this one row only. A caller that reads many rows can build it
    // once and use the overload below directly.
    TObjectRowTables tables(MethodTable, FreqTable, FurnishTable);
    List->AddObjectFromDbTable(ObjectTable, tables, Row);
}

// Loads one row with its methods and, for a floor object, its slots. A group comes out with no
// members; AddGroupObjectFromDbTable links those later.
void TCustomObjectList::AddObjectFromDbTable(TDataBaseTable &ObjectTable, TObjectRowTables &Tables, int Row)
{
    BeginInit();
    // Runs on every return, early ones included, so the list is never left in its init state and
    // counts as loaded even when the row adds nothing.
    const auto finish = OnScopeExit([this] {
        EndInit();
        SetLoaded(true);
    });
    const TObjectColumns &col = Tables.ObjectColumns(ObjectTable);
    const std::int32_t idx = ObjectTable.GetFieldAsInteger(Row, col.IDX);
    const bool plain = ObjectTable.GetFieldAsBoolean(Row, col.NormalType);
    // The NormalType column chooses the class: true makes the list's plain object, false its
    // group.
    const TClassInfo *cls = plain ? &GetObjectClass() : GetGroupClass();
    if (!cls)
        return; // a group row of a kind without groups
    TBaseObject *present = GetItemByID(idx, true);
    // An object of the right class that is already present is kept unchanged; this method does not
    // read its row again.
    if (present && present->InheritsFrom(*cls))
        return;
    auto *object = static_cast<TCustomObject *>(TBaseObject::CreateInstance(*cls, nullptr, idx));
    object->BeginInit();
    loadCommonFields(*object, ObjectTable, col, Row, *this);
    if (auto *group = dynamic_cast<TGroupObject *>(object)) {
        // The members come from a separate table, so the list starts empty and is marked loaded;
        // otherwise its lazy load could run in between.
        group->GetMemberList()->Clear();
        group->GetMemberList()->SetLoaded(true);
    }
    TObjectMethodList *methods = object->GetObjectMethodList();
    methods->Clear();
    methods->AddObjectMethodsFromDbTable(object, Tables);
    methods->SetLoaded(true);
    // Has to follow the loading of the methods: with an empty method list no key would match and
    // all twelve slots would be cleared.
    loadFloorSlots(*object, ObjectTable, col, Row);
    object->EndInit();
    object->SetLoaded(true);
    // The list finds its items by OID: an object it did not find there is not one of them.
    if (!present || !ItemExists(object))
        Add(object, false);
}

// Links one stored member row to its group. Both must already be in List, so the object rows have
// to be loaded first; a row whose group or object is not found is skipped.
void TCustomObjectList::AddGroupObjectFromDbTable(TDataBaseTable &MemberTable, TCustomObjectList *List, TObjectType,
                                                  int Row)
{
    if (!List)
        return;
    const TColumns col(MemberTable);
    const QString groupID = MemberTable.GetFieldAsString(Row, col(QStringLiteral("ObjectGrpID")));
    const QString objectID = MemberTable.GetFieldAsString(Row, col(QStringLiteral("ObjectID")));
    const std::int32_t amount = MemberTable.GetFieldAsInteger(Row, col(QStringLiteral("Amount")));
    TGroupObject *group = nullptr;
    TCustomObject *object = nullptr;
    for (TBaseObject *item : List->RawItems()) {
        auto *g = dynamic_cast<TGroupObject *>(item);
        // The first match of each kind wins, and keys match ignoring case. Only a group can answer
        // to the group key and only a plain object to the member key, so equal keys on both sides
        // cannot be confused.
        if (g && !group && g->GetUserID().compare(groupID, Qt::CaseInsensitive) == 0)
            group = g;
        else if (!g && !object && item->GetUserID().compare(objectID, Qt::CaseInsensitive) == 0)
            object = static_cast<TCustomObject *>(item);
    }
    if (!group || !object || !group->GetMemberList())
        return;
    TGroupBaseList *members = group->GetMemberList();
    // Loading writes nothing: the link row and its amount are stored already.
    members->BeginInit();
    members->Add(object, true);
    // The amount is set on the record directly, because SetAmounts would call UpdateItem for a
    // value that was just read.
    if (auto *a = dynamic_cast<TAmount *>(members->AddAssociation(object)))
        a->Amount = amount;
    members->EndInit();
}

// Reads one row into its object, whether or not that object exists already. Unlike
// AddObjectFromDbTable it refreshes a present object, creates only the list's plain class, loads
// no methods and does not mark the list as loaded.
void TCustomObjectList::addObjectRow(TDataBaseTable &ObjectTable, TCustomObjectList *List, int Row)
{
    if (!List)
        return;
    const TObjectColumns col(ObjectTable);
    const std::int32_t idx = ObjectTable.GetFieldAsInteger(Row, col.IDX);
    auto *object = dynamic_cast<TCustomObject *>(List->GetItemByID(idx, true));
    if (!object) {
        object = static_cast<TCustomObject *>(TBaseObject::CreateInstance(List->GetObjectClass(), nullptr, idx));
        // The list is in its init state only while the new object is added; the object's own
        // fields are filled under its own BeginInit below.
        List->BeginInit();
        List->Add(object, false);
        List->EndInit();
    }
    object->BeginInit();
    object->SetOIDEx(idx);
    loadCommonFields(*object, ObjectTable, col, Row, *List);
    // The slots are matched against the methods the object holds at this moment, since none are
    // read here.
    loadFloorSlots(*object, ObjectTable, col, Row);
    object->EndInit();
    object->SetLoaded(true);
}

} // namespace kv
