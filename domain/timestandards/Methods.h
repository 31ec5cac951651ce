#pragma once
// Cleaning methods: the catalogue of an object set (TMethod in TMethodList, with the standard
// method "_STD" held apart) and the methods as used by one object (TObjectMethod), which carry the
// time standards of the five time sets, the frequencies per profile and, for floor objects, the
// times per furnishing level. TObjectMethod::GetTime is the time standard every calculation reads.

#include "domain/core/BaseLists.h"
#include "domain/timestandards/ObjectSetRef.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kv {

class TDataBaseTable;
class TFreqProfile;
class TFurnishTime;
class TObjectFreqList;
class TObjectRowTables;

// The user ID of every catalogue's base method ("_STD", compared ignoring case).
QString BaseMethodID();
// True when ID names the base method.
bool IsBaseMethodID(const QString &ID);

class TMethod : public TBaseObject {
    KV_CLASS(TMethod)
public:
    using TBaseObject::TBaseObject;

    // The object type of the owning set; otAllObjects without owner.
    TObjectType GetObjectType() const;
    // True for the base method.
    bool IsBaseMethod() const;

protected:
    ~TMethod() override = default;
};

class TMethodList : public TBaseList {
    KV_CLASS(TMethodList)
public:
    using TBaseList::TBaseList;

    TMethod *GetItems(int Index) { return static_cast<TMethod *>(GetItem(Index)); }
    TMethod *GetItemByID(const QString &UserID) override
    { return static_cast<TMethod *>(TBaseList::GetItemByID(UserID)); }
    TMethod *GetItemByID(std::int32_t AOID, bool ANoInit = false) override
    { return static_cast<TMethod *>(TBaseList::GetItemByID(AOID, ANoInit)); }

    // The base method (not an item), made and stored on first use.
    TMethod *GetBaseMethod();
    // Installs Value as the base method, freeing the previous one.
    void SetBaseMethod(TMethod *Value);
    // A new stored base method of this list's owner.
    TMethod *CreateBaseMethod();
    // Bulk load of one catalogue row; a "_STD" row becomes the base method.
    void AddMethodFromDbTable(TDataBaseTable &Table, int Row);

protected:
    ~TMethodList() override;

private:
    TMethod *m_baseMethod = nullptr; // the mapper's; freed here only when replaced or when persistent
};

class TObjectMethod : public TObjectsetRef {
    KV_CLASS(TObjectMethod)
public:
    using TObjectsetRef::TObjectsetRef;

    // From the bulk pool: object methods are cut side by side in the order they are made, so that a
    // calculation walking them reads memory in one stream, and their blocks are kept for the next
    // load.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    // To be told of every change that can alter a time read from objects other than the method
    // itself: furnish-time values and flags, an object set's level step, reloads of either.
    static void OtherTimesChanged() { s_otherTimes.Changed(); }

    // Time standard of TimeSet (1 … 5) at furnishing Level (1 … 9, 5 plain); 0 outside. A floor
    // method's automatic levels are refreshed (and saved when they changed).
    double GetTime(int TimeSet, int Level)
    {
        // Every calculation reads here: a level read before without a change since is answered from
        // the method itself, without touching its furnish time or set.
        const unsigned slot = unsigned(Level - 1);
        if (slot < 9u && unsigned(TimeSet - 1) < 5u && m_levelTag == levelTag(TimeSet) && (m_levelKnown >> slot & 1u))
            return m_levelTimes[slot];
        return readTime(TimeSet, Level);
    }
    // Whether the time of TimeSet at Level follows the plain time.
    bool GetAutoTime(int TimeSet, int Level);
    void SetTime(double Value, int TimeSet, int Level);
    void SetAutoTime(bool Value, int TimeSet, int Level);

    double GetTime1() const { EnsureInit(); return m_time[0]; }
    double GetTime2() const { EnsureInit(); return m_time[1]; }
    double GetTime3() const { EnsureInit(); return m_time[2]; }
    double GetTime4() const { EnsureInit(); return m_time[3]; }
    double GetTime5() const { EnsureInit(); return m_time[4]; }
    void SetTime1(double V) { setTimeField(0, V); }
    void SetTime2(double V) { setTimeField(1, V); }
    void SetTime3(double V) { setTimeField(2, V); }
    void SetTime4(double V) { setTimeField(3, V); }
    void SetTime5(double V) { setTimeField(4, V); }
    double GetCost() const { EnsureInit(); return m_cost; }
    void SetCost(double Value);
    bool GetStandardMethod() const { EnsureInit(); return m_standardMethod; }
    void SetStandardMethod(bool Value);
    TWorkType GetWorkType() const { EnsureInit(); return m_workType; }
    void SetWorkType(TWorkType Value);

    // The catalogue method, resolved within the object set.
    TMethod *GetMethod() const;
    // Sets the method and takes its user ID (empty for nullptr).
    void SetMethod(TMethod *Value);
    // The furnish time of TimeSet 1 … 5 (the shared empty record until one is stored); nullptr outside.
    TFurnishTime *GetFurnishTime(int TimeSet) const;
    void SetFurnishTime(int TimeSet, TFurnishTime *Value);
    TFurnishTime *GetFurnishTime1() const { return GetFurnishTime(1); }
    TFurnishTime *GetFurnishTime2() const { return GetFurnishTime(2); }
    TFurnishTime *GetFurnishTime3() const { return GetFurnishTime(3); }
    TFurnishTime *GetFurnishTime4() const { return GetFurnishTime(4); }
    TFurnishTime *GetFurnishTime5() const { return GetFurnishTime(5); }
    void SetFurnishTime1(TFurnishTime *V) { SetFurnishTime(1, V); }
    void SetFurnishTime2(TFurnishTime *V) { SetFurnishTime(2, V); }
    void SetFurnishTime3(TFurnishTime *V) { SetFurnishTime(3, V); }
    void SetFurnishTime4(TFurnishTime *V) { SetFurnishTime(4, V); }
    void SetFurnishTime5(TFurnishTime *V) { SetFurnishTime(5, V); }
    // The frequencies, one per profile; made on first read.
    TObjectFreqList *GetTObjectFreqList() const;
    // True when the set is a floor set (decided by the set's kind, not by the owning object).
    bool IsFloorMethod() const;
    // The floor-method kind of the floor object's slot that resolved this method last.
    TModelFloorType GetModelFloorType() const { return m_modelFloorType; }
    void SetModelFloorType(TModelFloorType Value) { m_modelFloorType = Value; }

    void ModifyChildren(TCustomModifyer &Modifyer) override;
    QString GetText() const override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void SetUserID(const QString &Value) override;
    void AddChild(TBaseObject *Child) override;
    void ClearAssociations() override;
    void DoReload() override;

    // The loader's direct stores (inside BeginInit/EndInit).
    void LoadTimes(const std::array<double, 5> &Times, double Cost, TWorkType WorkType, bool StandardMethod);
    void LoadFurnishTime(int TimeSet, TFurnishTime *Value);
    void LoadMethod(TMethod *Value);

protected:
    ~TObjectMethod() override;

private:
    void setTimeField(int Index, double Value);
    double plainTime(int TimeSet) const;
    // The time standard as the stored records give it, refreshing a stale automatic level.
    double refreshTime(int TimeSet, int Level);
    // refreshTime, keeping the answer for the next read when it stored nothing.
    double readTime(int TimeSet, int Level);
    // Forgets the kept levels (a field they rest on changed).
    void forgetLevels() const { m_levelKnown = 0; }
    // Names the state the kept levels rest on beyond this method's own fields.
    struct TLevelTag {
        TChangeStamp OwnerLinks, OtherTimes;
        int TimeSet = 0;
        bool operator==(const TLevelTag &) const = default;
    };
    static TLevelTag levelTag(int TimeSet) { return {OwnerLinkStamp(), s_otherTimes.Stamp(), TimeSet}; }

    static inline TChangeCounter s_otherTimes;

    // The levels 1 … 9 of one time set as last read, good while m_levelTag names the time set and
    // the present state, bit n - 1 of m_levelKnown set for each level n kept.
    TLevelTag m_levelTag;
    mutable std::uint16_t m_levelKnown = 0;
    std::array<double, 9> m_levelTimes{};
    std::array<double, 5> m_time{}; // time sets 1 … 5
    double m_cost = 0;
    bool m_standardMethod = false;
    mutable TRef m_method; // association
    TWorkType m_workType = TWorkType::wtCleaning;
    mutable TOwned<TObjectFreqList> m_freqList;
    mutable std::array<TRef, 5> m_furnish{}; // aggregations
    TModelFloorType m_modelFloorType = TModelFloorType::mftNo;
};

class TObjectMethodList : public TBaseList {
    KV_CLASS(TObjectMethodList)
public:
    using TBaseList::TBaseList;

    // From the bulk pool: a library load makes method lists by the ten thousand, and the pool keeps
    // their blocks for the next load rather than the heap handing its pages back and taking them
    // again.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    TObjectMethod *GetItems(int Index) { return static_cast<TObjectMethod *>(GetItem(Index)); }
    // The item for Method (by user ID); nullptr for nullptr or when none.
    TObjectMethod *FindItem(const TMethod *Method);
    TObjectMethod *FindItem(const QString &UserID);
    // The first "_STD" item; nullptr when none.
    TObjectMethod *FindBaseMethod();
    // The base object method: cached, found, or made.
    TObjectMethod *GetBaseMethod();
    // Adds a new "_STD" item bound to the set's base method.
    TObjectMethod *CreateBaseMethod();
    // Deletes every frequency of Profile from every item.
    void DeleteFreqProfile(TFreqProfile *Profile);
    // Bulk load of the object methods of Object from the sorted method, frequency and furnish-time
    // tables.
    void AddObjectMethodsFromDbTable(TBaseObject *Object, TDataBaseTable &MethodTable, TDataBaseTable &FreqTable,
                                     TDataBaseTable &FurnishTable);
    // The same from tables shared with the loads of other objects.
    void AddObjectMethodsFromDbTable(TBaseObject *Object, TObjectRowTables &Tables);

    void Import(TImportModifyer &Modifyer) override;
    void Notify(TBaseObject *Item, TListNotification Action) override;

private:
    TObjectMethod *m_baseMethod = nullptr; // one of the items

protected:
    ~TObjectMethodList() override = default;
};

} // namespace kv
