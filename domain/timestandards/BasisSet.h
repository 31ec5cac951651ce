#pragma once
// Basis sets: the library of time standards a customer works with. For each object type it
// chooses an object set and one of the five time sets of the object methods; it fixes the calendar
// and the period profile, the rounds per year and the frequency splits of the periodic kinds, and
// it owns the lists of its model rooms, room groups, service profiles and quality data.
//
// Ownership: the basis set owns its eight lists (freed with it); their stored items belong to the
// mappers' identity maps. The calendar and the period profile are linked, not owned.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>

namespace kv {

class TAdditionalRequirementList;
class TBasisModel;
class TBasisModelList;
class TCalendarData;
class TCalendarProfile;
class TNIRHygieneProfileList;
class TNIRImpurityList;
class TNIRRiscPointList;
class TObjectBaseSet;
class TPeriodProfile;
class TQualityProfileList;
class TRoomGrpList;
class TServiceProfileList;

class TBasisSet : public TBaseObject {
    KV_CLASS(TBasisSet)
public:
    explicit TBasisSet(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The object set of an object type (1 … 7), resolved by user ID among all sets; nullptr for
    // another type or when none is set or found.
    TObjectBaseSet *ObjectSet(TObjectType Type) const;
    void SetObjectSet(TObjectType Type, TObjectBaseSet *Value);
    // The same with the value's ownership (a loader's placeholder for the set).
    void LoadObjectSet(TObjectType Type, TRefValue Value);
    // The user ID the link of that type names, also when no set has it (a placeholder); empty
    // when there is no link.
    QString ObjectSetID(TObjectType Type) const;
    // Sets the one of the seven that matches the set's object type.
    void SetObjecSet(TObjectBaseSet *Value);
#define KV_OBJECT_SET(Prefix, Type)                                                                \
    TObjectBaseSet *Get##Prefix##ObjectSet() const { return ObjectSet(TObjectType::Type); }       \
    void Set##Prefix##ObjectSet(TObjectBaseSet *V) { SetObjectSet(TObjectType::Type, V); }
    KV_OBJECT_SET(Inv, otInventory)
    KV_OBJECT_SET(Flo, otFloor)
    KV_OBJECT_SET(Wal, otWall)
    KV_OBJECT_SET(Cei, otCeiling)
    KV_OBJECT_SET(Sup, otSuppTime)
    KV_OBJECT_SET(Win, otWindow)
    KV_OBJECT_SET(Out, otOutdoor)
#undef KV_OBJECT_SET

    // The time set (1 … 5) of an object type; 0 for another type or while none is chosen.
    std::uint8_t GetTimeID(TObjectType Type) const;
    void SetTimeID(TObjectType Type, std::uint8_t Value);
#define KV_TIME_SET(Prefix, Type)                                                                  \
    std::uint8_t GetTimeSetID_##Prefix() const { return GetTimeID(TObjectType::Type); }           \
    void SetTimeSetID_##Prefix(std::uint8_t V) { SetTimeID(TObjectType::Type, V); }
    KV_TIME_SET(Inv, otInventory)
    KV_TIME_SET(Flo, otFloor)
    KV_TIME_SET(Wal, otWall)
    KV_TIME_SET(Cei, otCeiling)
    KV_TIME_SET(Sup, otSuppTime)
    KV_TIME_SET(Win, otWindow)
    KV_TIME_SET(Out, otOutdoor)
#undef KV_TIME_SET

    // The calendar (linked, not owned); nullptr when none.
    TCalendarProfile *GetCalendarProfile() const;
    void SetCalendarProfile(TCalendarProfile *Value);
    std::int32_t GetCalendarYear() const;
    void SetCalendarYear(std::int32_t Value);
    // The calendar data of CalendarYear; nullptr without calendar profile or year.
    TCalendarData *GetCalendarData() const;
    // The period profile as this basis set sees it: its days per year are those of the basis
    // set's calendar year (recalculated on every read, written nowhere); nullptr when none.
    TPeriodProfile *GetPeriodProfile() const;
    void SetPeriodProfile(TPeriodProfile *Value);

    // Rounds per year and frequency splits of the periodic kinds (1, 2, spring clean).
    double GetRoundsPerYearPeriodic1() const { return real(0); }
    void SetRoundsPerYearPeriodic1(double V) { setReal(0, V); }
    double GetRoundsPerYearPeriodic2() const { return real(1); }
    void SetRoundsPerYearPeriodic2(double V) { setReal(1, V); }
    double GetRoundsPerYearSpring() const { return real(2); }
    void SetRoundsPerYearSpring(double V) { setReal(2, V); }
#define KV_FREQ_SPLIT(Name, I)                                                                     \
    std::int16_t GetFreqSplitMultiplyDivide##Name() const { EnsureInit(); return m_splitMD[I]; }   \
    void SetFreqSplitMultiplyDivide##Name(std::int16_t V) { setSplitMD(I, V); }                    \
    TFreqPeriodType GetFreqSplitFreqPeriodType##Name() const { EnsureInit(); return m_splitType[I]; } \
    void SetFreqSplitFreqPeriodType##Name(TFreqPeriodType V) { setSplitType(I, V); }
    KV_FREQ_SPLIT(Periodic1, 0)
    KV_FREQ_SPLIT(Periodic2, 1)
    KV_FREQ_SPLIT(Spring, 2)
#undef KV_FREQ_SPLIT

    // The owned lists, made on first read.
    TBasisModelList *GetBasisModelList() const;
    TQualityProfileList *GetQualityProfileList() const;
    TAdditionalRequirementList *GetAdditionalRequirementList() const;
    TRoomGrpList *GetRoomGrpList() const;
    TServiceProfileList *GetServiceProfileList() const;
    TNIRImpurityList *GetNIRImpurityList() const;
    TNIRRiscPointList *GetNIRRiscPointList() const;
    TNIRHygieneProfileList *GetNIRHygieneProfileList() const;
    // The facade's standard hygienic room types (not owned); nullptr when not available.
    TBaseList *GetHygienicRoomTypeList() const;
    // The owned list of that class; nullptr for any other class.
    TBaseList *GetObjectListByClass(const TClassInfo &ListClass) const;
    bool CommentExists() const { return !GetComment().isEmpty(); }

    void AddChild(TBaseObject *Child) override;
    void AssignTo(TBaseObject *Source) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TBasisSet() override;

private:
    enum TListKind { lkBasisModel, lkQualityProfile, lkAdditionalRequirement, lkRoomGrp, lkServiceProfile,
                     lkNIRImpurity, lkNIRRiscPoint, lkNIRHygieneProfile, ListCount };
    TBaseList *list(TListKind Kind) const;
    double real(int I) const { EnsureInit(); return m_rounds[std::size_t(I)]; }
    void setReal(int I, double Value);
    void setSplitMD(int I, std::int16_t Value);
    void setSplitType(int I, TFreqPeriodType Value);
    void setLinked(TBaseObject *&Ref, TBaseObject *Value);

    mutable std::array<TRef, 7> m_objectSets{}; // associations, by object type - 1
    std::array<std::uint8_t, 7> m_timeSets{};            // by object type - 1
    TBaseObject *m_calendarProfile = nullptr;            // linked, not owned
    TBaseObject *m_periodProfile = nullptr;              // linked, not owned
    std::int32_t m_calendarYear = 0;
    std::array<double, 3> m_rounds{};
    std::array<std::int16_t, 3> m_splitMD{};
    std::array<TFreqPeriodType, 3> m_splitType{};
    mutable std::array<TOwned<TBaseList>, ListCount> m_lists;
};

class TBasisSetList : public TBaseList {
    KV_CLASS(TBasisSetList)
public:
    using TBaseList::TBaseList;

    TBasisSet *GetItems(int Index) { return static_cast<TBasisSet *>(GetItem(Index)); }
    void SetItems(int Index, TBasisSet *Value) { SetItem(Index, Value); }
    // The index of the first set with that OID / user ID (ignoring case); -1 when none.
    int FindPos(std::int32_t OID);
    int FindPos(const QString &UserID);
    TBasisSet *GetBasisSet(const QString &UserID);
    // Its OID; -1 when none.
    std::int32_t GetIDX(const QString &UserID);
    bool IDExists(const QString &UserID) { return FindPos(UserID) >= 0; }
    // The first model room with that OID in the sets' model lists, in list order; nullptr when none.
    TBasisModel *FindBasisModel(std::int32_t OID);

protected:
    ~TBasisSetList() override = default;
};

} // namespace kv
