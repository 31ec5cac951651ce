/*
 * Registers the object set classes and their lists, and implements what the seven kinds of set
 * share. The base constructor makes the method catalogue, each kind's constructor installs its
 * object list through SetObjectList, and the profile list is made on first read. Modifying with
 * details, assigning and adding children are then passed on to these three lists. A changed time
 * factor or a reload is also announced through TObjectMethod::OtherTimesChanged, since it affects
 * times computed outside the set.
 */
#include "domain/timestandards/ObjectSet.h"

#include "domain/core/TreeModifyers.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The columns after the key and user ID, at their places in the table every kind of set shares.
KV_IMPLEMENT_CLASS(TObjectBaseSet, TBaseObject, nullptr,
                   kv::Published("Comment", &TObjectBaseSet::GetComment, &TObjectBaseSet::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120)
                       .ColumnAt(3),
                   kv::Published<TObjectBaseSet, QString, const QString &>("UserID", &TObjectBaseSet::GetUserID, &TObjectBaseSet::SetUserID)
                       .StoredAs("ID"),
                   kv::Published("Text", &TObjectBaseSet::GetText, &TObjectBaseSet::SetText)
                       .StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50)
                       .ColumnAt(2),
                   kv::PublishedReadOnly("FreqProfileList", &TObjectBaseSet::GetFreqProfileList),
                   kv::PublishedReadOnly("MethodList", &TObjectBaseSet::GetMethodList),
                   kv::PublishedReadOnly("ObjectList", &TObjectBaseSet::GetObjectList),
                   kv::PublishedReadOnly("ObjectType", &TObjectBaseSet::GetObjectType),
                   kv::Published("TimeDiffFactor", &TObjectBaseSet::GetTimeDiffFactor, &TObjectBaseSet::SetTimeDiffFactor)
                       .StoredIn(TFieldType::ftFloat)
                       .ColumnAt(4))

#define KV_OBJECT_SET_IMPL(Set, ObjectList, FreqList, Type)                                        \
    KV_IMPLEMENT_CLASS(Set, TObjectBaseSet, KV_FACTORY(Set))                                       \
    Set::Set(TBaseObject *AOwner, std::int32_t AOID) : TObjectBaseSet(AOwner, AOID)                \
    {                                                                                              \
        SetObjectList(new ObjectList(this), TObjectType::Type);                                    \
    }                                                                                              \
    const TClassInfo &Set::FreqProfileListClass() const { return FreqList::StaticClassInfo(); }

KV_OBJECT_SET_IMPL(TInventoryObjectSet, TInventoryObjectList, TInventoryFreqList, otInventory)
KV_OBJECT_SET_IMPL(TFloorObjectSet, TFloorObjectList, TFloorFreqList, otFloor)
KV_OBJECT_SET_IMPL(TWallObjectSet, TWallObjectList, TWallFreqList, otWall)
KV_OBJECT_SET_IMPL(TCeilingObjectSet, TCeilingObjectList, TCeilingFreqList, otCeiling)
KV_OBJECT_SET_IMPL(TWindowObjectSet, TWindowObjectList, TWindowFreqList, otWindow)
KV_OBJECT_SET_IMPL(TSuppTimeObjectSet, TSuppTimeObjectList, TSuppTimeFreqList, otSuppTime)
KV_OBJECT_SET_IMPL(TOutdoorObjectSet, TOutdoorObjectList, TOutDoorFreqList, otOutdoor)
#undef KV_OBJECT_SET_IMPL

KV_IMPLEMENT_CLASS(TObjectBaseSetList, TBaseList, KV_FACTORY(TObjectBaseSetList))
KV_IMPLEMENT_CLASS(TInventoryObjectSetList, TObjectBaseSetList, KV_FACTORY(TInventoryObjectSetList))
KV_IMPLEMENT_CLASS(TFloorObjectSetList, TObjectBaseSetList, KV_FACTORY(TFloorObjectSetList))
KV_IMPLEMENT_CLASS(TWallObjectSetList, TObjectBaseSetList, KV_FACTORY(TWallObjectSetList))
KV_IMPLEMENT_CLASS(TCeilingObjectSetList, TObjectBaseSetList, KV_FACTORY(TCeilingObjectSetList))
KV_IMPLEMENT_CLASS(TWindowObjectSetList, TObjectBaseSetList, KV_FACTORY(TWindowObjectSetList))
KV_IMPLEMENT_CLASS(TSuppTimeObjectSetList, TObjectBaseSetList, KV_FACTORY(TSuppTimeObjectSetList))
KV_IMPLEMENT_CLASS(TOutdoorObjectSetList, TObjectBaseSetList, KV_FACTORY(TOutdoorObjectSetList))

TObjectBaseSet::TObjectBaseSet(TBaseObject *AOwner, std::int32_t AOID)
    : TBaseObject(AOwner, AOID), m_methodList(new TMethodList(this))
{
}

// The resets fix the order: objects go first, while the profiles and the catalogue still exist.
// Left to the reverse order of declaration, the profile list would go before the objects.
TObjectBaseSet::~TObjectBaseSet()
{
    m_objectList.reset();
    m_freqProfileList.reset();
    m_methodList.reset();
}

// The set takes ownership of List and destroys a list installed before. ModifyChildren, AssignTo
// and AddChild use m_objectList without a null check, so each kind's constructor has to call this.
void TObjectBaseSet::SetObjectList(TCustomObjectList *List, TObjectType Type)
{
    m_objectList.reset(List);
    m_objectType = Type;
}

// Loads the set before comparing, so that Value is measured against the stored factor. An equal
// value ends here, without a notice or a write. The factor is the step per level around level 5:
// with 10, level 7 gives 100 + (7 - 5) × 10 = 120 percent, so a plain time of 50 becomes 60.
void TObjectBaseSet::SetTimeDiffFactor(double Value)
{
    Init();
    if (m_timeDiffFactor == Value)
        return;
    m_timeDiffFactor = Value;
    TObjectMethod::OtherTimesChanged();
    Update();
}

void TObjectBaseSet::DoReload()
{
    // The next time read loads the row again.
    TObjectMethod::OtherTimesChanged();
    TBaseObject::DoReload();
}


TFreqProfileList *TObjectBaseSet::GetFreqProfileList() const
{
    // FreqProfileListClass is pure virtual and cannot be called from the base constructor, hence
    // the creation here. The class factory takes no owner, so the owner is set before the list is
    // handed out.
    if (!m_freqProfileList) {
        const TClassInfo &cls = FreqProfileListClass();
        auto *list = static_cast<TFreqProfileList *>(cls.Factory());
        list->SetOwner(const_cast<TObjectBaseSet *>(this));
        m_freqProfileList.reset(list);
    }
    return m_freqProfileList.get();
}

QString TObjectBaseSet::GetUserID() const
{
    EnsureInit();
    return TBaseObject::GetUserID();
}

// Without details the three lists stay untouched. With them, the profile list is reached through
// its getter, which makes it if nobody has read it yet.
void TObjectBaseSet::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    if (!Modifyer.GetWithDetails())
        return;
    GetFreqProfileList()->Modify(Modifyer);
    m_objectList->Modify(Modifyer);
    m_methodList->Modify(Modifyer);
}

void TObjectBaseSet::AssignTo(TBaseObject *Source)
{
    // The cast accepts a set of any kind, and the object type stays the one this set was
    // constructed with. Another class, or null, skips the block and reaches only the base.
    if (auto *src = dynamic_cast<TObjectBaseSet *>(Source)) {
        // The time factor; the name and comment come with every object's copy.
        CopyStoredProperties(*src, *this, {"Text", "Comment"});
        GetFreqProfileList()->Assign(src->GetFreqProfileList());
        m_objectList->Assign(src->GetObjectList());
        m_methodList->Assign(src->GetMethodList());
    }
    TBaseObject::AssignTo(Source);
}

// Sorts Child into the list for its class. The first matching test decides, and a child of no
// known class is left to the base.
void TObjectBaseSet::AddChild(TBaseObject *Child)
{
    if (dynamic_cast<TFreqProfile *>(Child))
        GetFreqProfileList()->Add(Child, true);
    else if (dynamic_cast<TCustomObject *>(Child))
        m_objectList->Add(Child, true);
    else if (dynamic_cast<TMethod *>(Child))
        m_methodList->Add(Child, true);
    else
        TBaseObject::AddChild(Child);
}

} // namespace kv
