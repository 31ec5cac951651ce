#include "domain/timestandards/ObjectSet.h"

#include "domain/core/TreeModifyers.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"

namespace kv {

KV_IMPLEMENT_CLASS(TObjectBaseSet, TBaseObject, nullptr,
                   kv::Published("Comment", &TObjectBaseSet::GetComment, &TObjectBaseSet::SetComment),
                   kv::Published<TObjectBaseSet, QString, const QString &>("UserID", &TObjectBaseSet::GetUserID, &TObjectBaseSet::SetUserID),
                   kv::Published("Text", &TObjectBaseSet::GetText, &TObjectBaseSet::SetText),
                   kv::PublishedReadOnly("FreqProfileList", &TObjectBaseSet::GetFreqProfileList),
                   kv::PublishedReadOnly("MethodList", &TObjectBaseSet::GetMethodList),
                   kv::PublishedReadOnly("ObjectList", &TObjectBaseSet::GetObjectList),
                   kv::PublishedReadOnly("ObjectType", &TObjectBaseSet::GetObjectType),
                   kv::Published("TimeDiffFactor", &TObjectBaseSet::GetTimeDiffFactor, &TObjectBaseSet::SetTimeDiffFactor))

#define KV_OBJECT_SET_IMPL(Set, ObjectList, FreqList)                                              \
    KV_IMPLEMENT_CLASS(Set, TObjectBaseSet, KV_FACTORY(Set))                                       \
    Set::Set(TBaseObject *AOwner, std::int32_t AOID) : TObjectBaseSet(AOwner, AOID)                \
    {                                                                                              \
        SetObjectList(new ObjectList(this));                                                       \
    }                                                                                              \
    const TClassInfo &Set::FreqProfileListClass() const { return FreqList::StaticClassInfo(); }

KV_OBJECT_SET_IMPL(TInventoryObjectSet, TInventoryObjectList, TInventoryFreqList)
KV_OBJECT_SET_IMPL(TFloorObjectSet, TFloorObjectList, TFloorFreqList)
KV_OBJECT_SET_IMPL(TWallObjectSet, TWallObjectList, TWallFreqList)
KV_OBJECT_SET_IMPL(TCeilingObjectSet, TCeilingObjectList, TCeilingFreqList)
KV_OBJECT_SET_IMPL(TWindowObjectSet, TWindowObjectList, TWindowFreqList)
KV_OBJECT_SET_IMPL(TSuppTimeObjectSet, TSuppTimeObjectList, TSuppTimeFreqList)
KV_OBJECT_SET_IMPL(TOutdoorObjectSet, TOutdoorObjectList, TOutDoorFreqList)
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

TObjectBaseSet::~TObjectBaseSet()
{
    m_objectList.reset();
    m_freqProfileList.reset();
    m_methodList.reset();
}

void TObjectBaseSet::SetObjectList(TCustomObjectList *List)
{
    m_objectList.reset(List);
}

TObjectType TObjectBaseSet::GetObjectType() const
{
    if (dynamic_cast<const TFloorObjectSet *>(this)) return TObjectType::otFloor;
    if (dynamic_cast<const TCeilingObjectSet *>(this)) return TObjectType::otCeiling;
    if (dynamic_cast<const TWallObjectSet *>(this)) return TObjectType::otWall;
    if (dynamic_cast<const TWindowObjectSet *>(this)) return TObjectType::otWindow;
    if (dynamic_cast<const TSuppTimeObjectSet *>(this)) return TObjectType::otSuppTime;
    if (dynamic_cast<const TOutdoorObjectSet *>(this)) return TObjectType::otOutdoor;
    return TObjectType::otInventory;
}

double TObjectBaseSet::GetTimeDiffFactor() const
{
    EnsureInit();
    return m_timeDiffFactor;
}

void TObjectBaseSet::SetTimeDiffFactor(double Value)
{
    Init();
    if (m_timeDiffFactor == Value)
        return;
    m_timeDiffFactor = Value;
    Update();
}

double TObjectBaseSet::GetFactorValue(int Level) const
{
    if (Level < 1 || Level > 9)
        return 0;
    return 100.0 + (Level - 5) * GetTimeDiffFactor();
}

double TObjectBaseSet::GetFactorTime(double PlainTime, int Level) const
{
    return GetFactorValue(Level) * PlainTime / 100.0;
}

TFreqProfileList *TObjectBaseSet::GetFreqProfileList() const
{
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
    if (auto *src = dynamic_cast<TObjectBaseSet *>(Source)) {
        SetTimeDiffFactor(src->GetTimeDiffFactor());
        GetFreqProfileList()->Assign(src->GetFreqProfileList());
        m_objectList->Assign(src->GetObjectList());
        m_methodList->Assign(src->GetMethodList());
    }
    TBaseObject::AssignTo(Source);
}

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
