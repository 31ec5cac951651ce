#pragma once
// Object sets: a library of time standards for one object type (its objects, its catalogue of
// methods, its frequency profiles and the percentage step between furnishing levels). The facade
// holds one global list of sets per object type.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TCustomObjectList;
class TFreqProfileList;
class TMethodList;

class TObjectBaseSet : public TBaseObject {
    KV_CLASS(TObjectBaseSet)
public:
    // The catalogue is made here; each kind's constructor makes its object list.
    explicit TObjectBaseSet(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The object type of the set's class (inventory for anything but the six other kinds).
    TObjectType GetObjectType() const { return m_objectType; }
    double GetTimeDiffFactor() const { EnsureInit(); return m_timeDiffFactor; }
    void SetTimeDiffFactor(double Value);
    // Percentage of the plain time that furnishing Level (1 … 9) stands for; 0 for other levels.
    double GetFactorValue(int Level) const
    { return Level < 1 || Level > 9 ? 0.0 : 100.0 + (Level - 5) * GetTimeDiffFactor(); }
    // GetFactorValue(Level) × PlainTime / 100.
    double GetFactorTime(double PlainTime, int Level) const { return GetFactorValue(Level) * PlainTime / 100.0; }

    TMethodList *GetMethodList() const { return m_methodList.get(); }
    TCustomObjectList *GetObjectList() const { return m_objectList.get(); }
    // The frequency profiles, made on first read as the kind's list class.
    TFreqProfileList *GetFreqProfileList() const;

    QString GetUserID() const override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;
    void DoReload() override;

protected:
    ~TObjectBaseSet() override;
    // The kind's profile list class.
    virtual const TClassInfo &FreqProfileListClass() const = 0;
    // Installs the kind's object list and names its object type (constructors of the kinds).
    void SetObjectList(TCustomObjectList *List, TObjectType Type);

private:
    TObjectType m_objectType = TObjectType::otInventory;
    TOwned<TMethodList> m_methodList;
    double m_timeDiffFactor = 0;
    TOwned<TCustomObjectList> m_objectList;
    mutable TOwned<TFreqProfileList> m_freqProfileList;
};

#define KV_OBJECT_SET_KIND(Set)                                                                    \
    class Set : public TObjectBaseSet {                                                            \
        KV_CLASS(Set)                                                                              \
    public:                                                                                        \
        explicit Set(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);                        \
                                                                                                   \
    protected:                                                                                     \
        const TClassInfo &FreqProfileListClass() const override;                                   \
    };

KV_OBJECT_SET_KIND(TInventoryObjectSet)
KV_OBJECT_SET_KIND(TFloorObjectSet)
KV_OBJECT_SET_KIND(TWallObjectSet)
KV_OBJECT_SET_KIND(TCeilingObjectSet)
KV_OBJECT_SET_KIND(TWindowObjectSet)
KV_OBJECT_SET_KIND(TSuppTimeObjectSet)
KV_OBJECT_SET_KIND(TOutdoorObjectSet)
#undef KV_OBJECT_SET_KIND

// A list of object sets (refers to them; the mapper owns them).
class TObjectBaseSetList : public TBaseList {
    KV_CLASS(TObjectBaseSetList)
public:
    using TBaseList::TBaseList;
    TObjectBaseSet *GetItems(int Index) { return static_cast<TObjectBaseSet *>(GetItem(Index)); }

protected:
    ~TObjectBaseSetList() override = default;
};

class TInventoryObjectSetList : public TObjectBaseSetList { KV_CLASS(TInventoryObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TInventoryObjectSetList() override = default; };
class TFloorObjectSetList : public TObjectBaseSetList { KV_CLASS(TFloorObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TFloorObjectSetList() override = default; };
class TWallObjectSetList : public TObjectBaseSetList { KV_CLASS(TWallObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TWallObjectSetList() override = default; };
class TCeilingObjectSetList : public TObjectBaseSetList { KV_CLASS(TCeilingObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TCeilingObjectSetList() override = default; };
class TWindowObjectSetList : public TObjectBaseSetList { KV_CLASS(TWindowObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TWindowObjectSetList() override = default; };
class TSuppTimeObjectSetList : public TObjectBaseSetList { KV_CLASS(TSuppTimeObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TSuppTimeObjectSetList() override = default; };
class TOutdoorObjectSetList : public TObjectBaseSetList { KV_CLASS(TOutdoorObjectSetList) public: using TObjectBaseSetList::TObjectBaseSetList;
protected: ~TOutdoorObjectSetList() override = default; };

} // namespace kv
