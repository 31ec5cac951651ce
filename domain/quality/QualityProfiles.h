#pragma once
// The quality profiles of a basis set and the standard hygienic room types; the additional
// requirements and the NIR catalogue of a basis set have units of their own
// (AdditionalRequirements, NIRImpurities, NIRHygieneProfiles).

#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/GridObjects.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <array>
#include <cstdint>

namespace kv {

// A quality class or list without behaviour of its own (also used by the inspection model).
#define KV_QUALITY_CLASS(Class, Base)                                                              \
    class Class : public Base {                                                                    \
        KV_CLASS(Class)                                                                            \
    public:                                                                                        \
        using Base::Base;                                                                          \
                                                                                                   \
    protected:                                                                                     \
        ~Class() override = default;                                                               \
    };
#define KV_QUALITY_LIST(List, Item)                                                                \
    class List : public TBaseList {                                                                \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TBaseList::TBaseList;                                                                \
        Item *GetItems(int Index) { return static_cast<Item *>(GetItem(Index)); }                  \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };

// A quality profile: the AQL of the sampling and the required INSTA 800 quality level (1-5, -1 not
// set) for dust and spots on equipment, floor, walls and loft.
class TQualityProfileList;

class TQualityProfile : public TGridObject {
    KV_CLASS(TQualityProfile)
public:
    using TGridObject::TGridObject;
    enum TLevelKind { EquipmentDust, EquipmentSpot, FloorDust, FloorSpot, WallDust, WallSpot, LoftDust, LoftSpot,
                      LevelKindCount };
    std::int32_t GetLevel(TLevelKind Kind) const { EnsureInit(); return m_levels[std::size_t(Kind)]; }
    // Stores the profile when the value changes.
    void SetLevel(TLevelKind Kind, std::int32_t Value);
    // The smallest of the eight levels (so -1 when any is not set).
    std::int32_t GetLowestLevel() const;
    double GetAQL() const { EnsureInit(); return m_aql; }
    void SetAQL(double Value);

    // The eight levels by name, over the same storage.
    std::int32_t GetEquipmentDustLevel() const { return GetLevel(EquipmentDust); }
    void SetEquipmentDustLevel(std::int32_t Value) { SetLevel(EquipmentDust, Value); }
    std::int32_t GetEquipmentSpotLevel() const { return GetLevel(EquipmentSpot); }
    void SetEquipmentSpotLevel(std::int32_t Value) { SetLevel(EquipmentSpot, Value); }
    std::int32_t GetFloorDustLevel() const { return GetLevel(FloorDust); }
    void SetFloorDustLevel(std::int32_t Value) { SetLevel(FloorDust, Value); }
    std::int32_t GetFloorSpotLevel() const { return GetLevel(FloorSpot); }
    void SetFloorSpotLevel(std::int32_t Value) { SetLevel(FloorSpot, Value); }
    std::int32_t GetLoftDustLevel() const { return GetLevel(LoftDust); }
    void SetLoftDustLevel(std::int32_t Value) { SetLevel(LoftDust, Value); }
    std::int32_t GetLoftSpotLevel() const { return GetLevel(LoftSpot); }
    void SetLoftSpotLevel(std::int32_t Value) { SetLevel(LoftSpot, Value); }
    std::int32_t GetWallDustLevel() const { return GetLevel(WallDust); }
    void SetWallDustLevel(std::int32_t Value) { SetLevel(WallDust, Value); }
    std::int32_t GetWallSpotLevel() const { return GetLevel(WallSpot); }
    void SetWallSpotLevel(std::int32_t Value) { SetLevel(WallSpot, Value); }

    // Takes the AQL and the eight levels of Source, then the inherited fields.
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TQualityProfile() override = default;

private:
    double m_aql = 0;
    std::array<std::int32_t, LevelKindCount> m_levels{-1, -1, -1, -1, -1, -1, -1, -1};
};

// The quality profiles of one basis set.
class TQualityProfileList : public TBaseList {
    KV_CLASS(TQualityProfileList)
public:
    using TBaseList::TBaseList;
    TQualityProfile *GetItems(int Index) { return static_cast<TQualityProfile *>(GetItem(Index)); }
    TQualityProfile *GetQualityProfile(int Index) { return GetItems(Index); }
    // The profile with AOID; nullptr when none.
    TQualityProfile *GetQualityProfileByID(std::int32_t AOID);
    // Loads row Row of a profiles table ("IDX", "ID", "Name", "Comment", the level columns, "AQL",
    // "LinkRef1"-"LinkRef3") into the profile with that key in this list, made and added to List
    // (this list when nullptr) when there is none.
    void AddQualityProfileFromDbTable(const TDataBaseTable &Table, TBaseList *List, int Row);

protected:
    ~TQualityProfileList() override = default;
};

// A DS 2451 hygienic room type: built from the sample calculator's table and never stored. Its key
// is the type's code, its user ID the code as text. The values are read and written directly.
class THygienicRoomType : public TGridObject {
    KV_CLASS(THygienicRoomType)
public:
    explicit THygienicRoomType(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);
    std::int32_t GetHygienicLevel() const { return m_hygienicLevel; }
    void SetHygienicLevel(std::int32_t Value) { m_hygienicLevel = Value; }
    bool GetHumanBio() const { return m_humanBio; }
    void SetHumanBio(bool Value) { m_humanBio = Value; }
    // The standard's class (0-3, 0: plays no part) of ten kinds of hygiene-critical objects.
    enum TObjectValue { hvPatientLight, hvBedside, hvSinkAndFaucet, hvScreen, hvOtherSanitary, hvGrip, hvTable,
                        hvStands, hvTechInst, hvOtherTechInst, ObjectValueCount };
    std::int32_t GetPatientLight() const { return m_values[hvPatientLight]; }
    void SetPatientLight(std::int32_t Value) { m_values[hvPatientLight] = Value; }
    std::int32_t GetBedside() const { return m_values[hvBedside]; }
    void SetBedside(std::int32_t Value) { m_values[hvBedside] = Value; }
    std::int32_t GetSinkAndFaucet() const { return m_values[hvSinkAndFaucet]; }
    void SetSinkAndFaucet(std::int32_t Value) { m_values[hvSinkAndFaucet] = Value; }
    std::int32_t GetScreen() const { return m_values[hvScreen]; }
    void SetScreen(std::int32_t Value) { m_values[hvScreen] = Value; }
    std::int32_t GetOtherSanitary() const { return m_values[hvOtherSanitary]; }
    void SetOtherSanitary(std::int32_t Value) { m_values[hvOtherSanitary] = Value; }
    std::int32_t GetGrip() const { return m_values[hvGrip]; }
    void SetGrip(std::int32_t Value) { m_values[hvGrip] = Value; }
    std::int32_t GetTable() const { return m_values[hvTable]; }
    void SetTable(std::int32_t Value) { m_values[hvTable] = Value; }
    std::int32_t GetStands() const { return m_values[hvStands]; }
    void SetStands(std::int32_t Value) { m_values[hvStands] = Value; }
    std::int32_t GetTechInst() const { return m_values[hvTechInst]; }
    void SetTechInst(std::int32_t Value) { m_values[hvTechInst] = Value; }
    std::int32_t GetOtherTechInst() const { return m_values[hvOtherTechInst]; }
    void SetOtherTechInst(std::int32_t Value) { m_values[hvOtherTechInst] = Value; }
    // True when human-biological contamination belongs to the type or any object value is above 0.
    bool ValidData() const;
    // Whether a quality profile whose lowest level is LowestLevel is too lax for this type: levels
    // 1-2 ask for 3 (a notice below), 3-4 for 4 and 5 for 5 (an error below).
    TQualityHygenicConnectionErrorType QualityHygenicConnectionError(std::int32_t LowestLevel) const;

protected:
    ~THygienicRoomType() override = default;

private:
    std::int32_t m_hygienicLevel = 0;
    bool m_humanBio = false;
    std::array<std::int32_t, ObjectValueCount> m_values{};
};

KV_QUALITY_LIST(THygienicRoomTypeList, THygienicRoomType)

} // namespace kv
