#pragma once
// Frequency profiles: named profiles of an object set (standard, intensive …) and, for every object
// method, one frequency per profile that says how often and in which period the method is done.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"
#include "domain/timestandards/ObjectSetRef.h"
#include "domain/vocabulary/DomainEnums.h"

#include <cstddef>

namespace kv {

class TDataBaseTable;

class TFreqProfile : public TGridObject {
    KV_CLASS(TFreqProfile)
public:
    using TGridObject::TGridObject;

protected:
    ~TFreqProfile() override = default;
};

class TInventoryFreq : public TFreqProfile { KV_CLASS(TInventoryFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TInventoryFreq() override = default; };
class TFloorFreq : public TFreqProfile { KV_CLASS(TFloorFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TFloorFreq() override = default; };
class TWallFreq : public TFreqProfile { KV_CLASS(TWallFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TWallFreq() override = default; };
class TCeilingFreq : public TFreqProfile { KV_CLASS(TCeilingFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TCeilingFreq() override = default; };
class TWindowFreq : public TFreqProfile { KV_CLASS(TWindowFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TWindowFreq() override = default; };
class TSuppTimeFreq : public TFreqProfile { KV_CLASS(TSuppTimeFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TSuppTimeFreq() override = default; };
class TOutDoorFreq : public TFreqProfile { KV_CLASS(TOutDoorFreq) public: using TFreqProfile::TFreqProfile;
protected: ~TOutDoorFreq() override = default; };

// The profile class of an object type (TInventoryFreq for anything but the six other kinds).
const TClassInfo &FreqProfileClassOf(TObjectType Type);

class TFreqProfileList : public TBaseList {
    KV_CLASS(TFreqProfileList)
public:
    using TBaseList::TBaseList;

    TFreqProfile *GetItems(int Index) { return static_cast<TFreqProfile *>(GetItem(Index)); }
    // Accepts a line of this kind's profile class, or of any other profile class, which is then
    // rewritten to this kind's class; refuses every other line.
    bool CheckObject(TImportModifyer &Modifyer) override;
    // Bulk load of one profile row into this list (List is not used).
    void AddFreqProfileFromDbTable(TDataBaseTable &Table, TBaseList *List, int Row);

protected:
    ~TFreqProfileList() override = default;
};

class TInventoryFreqList : public TFreqProfileList { KV_CLASS(TInventoryFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TInventoryFreqList() override = default; };
class TFloorFreqList : public TFreqProfileList { KV_CLASS(TFloorFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TFloorFreqList() override = default; };
class TWallFreqList : public TFreqProfileList { KV_CLASS(TWallFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TWallFreqList() override = default; };
class TCeilingFreqList : public TFreqProfileList { KV_CLASS(TCeilingFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TCeilingFreqList() override = default; };
class TWindowFreqList : public TFreqProfileList { KV_CLASS(TWindowFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TWindowFreqList() override = default; };
class TSuppTimeFreqList : public TFreqProfileList { KV_CLASS(TSuppTimeFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TSuppTimeFreqList() override = default; };
class TOutDoorFreqList : public TFreqProfileList { KV_CLASS(TOutDoorFreqList) public: using TFreqProfileList::TFreqProfileList;
protected: ~TOutDoorFreqList() override = default; };

class TObjectFreq : public TObjectsetRef {
    KV_CLASS(TObjectFreq)
public:
    using TObjectsetRef::TObjectsetRef;

    // From the bulk pool: a library load makes frequencies by the ten thousand, and the pool keeps
    // their blocks for the next load rather than the heap handing its pages back and taking them
    // again.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    // The profile, resolved within the object set.
    TFreqProfile *GetFreqProfile() const;
    // Sets the profile and takes its user ID (empty for nullptr).
    void SetFreqProfile(TFreqProfile *Value);
    // The profile class of the set's kind.
    const TClassInfo &GetFreqClass() const;
    TFreqPeriodType GetFrequencyType() const { EnsureInit(); return m_frequencyType; }
    void SetFrequencyType(TFreqPeriodType Value);
    bool GetLocked() const { EnsureInit(); return m_locked; }
    void SetLocked(bool Value);
    // Positive n: n times per period; negative -n: once every n periods.
    std::int32_t GetMultiplyDivide() const { EnsureInit(); return m_multiplyDivide; }
    void SetMultiplyDivide(std::int32_t Value);
    TPeriodType GetPeriodType() const { EnsureInit(); return m_periodType; }
    void SetPeriodType(TPeriodType Value);
    // The loader's direct stores (inside BeginInit/EndInit).
    void LoadFreqProfile(TFreqProfile *Value);
    void LoadFields(bool Locked, std::int32_t MultiplyDivide, TFreqPeriodType FrequencyType, TPeriodType PeriodType);

    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void SetUserID(const QString &Value) override;
    void ClearAssociations() override;

protected:
    ~TObjectFreq() override;

private:
    mutable TRef m_freqProfile; // association
    TFreqPeriodType m_frequencyType = TFreqPeriodType::fptNoPeriodType;
    bool m_locked = false;
    std::int32_t m_multiplyDivide = 0;
    TPeriodType m_periodType = TPeriodType::ptNone;
};

class TObjectFreqList : public TBaseList {
    KV_CLASS(TObjectFreqList)
public:
    using TBaseList::TBaseList;

    // From the bulk pool: a library load makes frequency lists by the ten thousand, and the pool keeps
    // their blocks for the next load rather than the heap handing its pages back and taking them
    // again.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    TObjectFreq *GetItems(int Index) { return static_cast<TObjectFreq *>(GetItem(Index)); }
    // The frequency of Profile (by user ID); nullptr for nullptr or when none.
    TObjectFreq *FindItem(const TFreqProfile *Profile);
    // Deletes every frequency of Profile, last to first.
    void DeleteFreqProfile(TFreqProfile *Profile);
    // Bulk load of the frequencies of this list's object method of Object.
    void AddObjectFreqObjectsFromDbTable(TBaseObject *Object, TDataBaseTable &Table);

protected:
    ~TObjectFreqList() override = default;
};

} // namespace kv
