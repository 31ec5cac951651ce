#pragma once
// The quality-inspection classes that basis sets, basis models and service profiles refer to:
// quality profiles, additional requirements, NIR impurities, risk points and hygiene profiles of
// a basis set, and the standard hygienic room types. Here they carry their identity and owner;
// the inspection model adds their contents.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <array>
#include <cstdint>

namespace kv {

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

// A quality profile: the required quality level (0-5, -1 not inspected) for dust and spots on
// equipment, floor, walls and loft.
class TQualityProfile : public TGridObject {
    KV_CLASS(TQualityProfile)
public:
    using TGridObject::TGridObject;
    enum TLevelKind { EquipmentDust, EquipmentSpot, FloorDust, FloorSpot, WallDust, WallSpot, LoftDust, LoftSpot,
                      LevelKindCount };
    std::int32_t GetLevel(TLevelKind Kind) const { EnsureInit(); return m_levels[std::size_t(Kind)]; }
    void SetLevel(TLevelKind Kind, std::int32_t Value);
    // The smallest of the eight levels (so -1 when any is not inspected).
    std::int32_t GetLowestLevel() const;

protected:
    ~TQualityProfile() override = default;

private:
    std::array<std::int32_t, LevelKindCount> m_levels{-1, -1, -1, -1, -1, -1, -1, -1};
};
KV_QUALITY_CLASS(TAdditionalRequirement, TBaseObject)
KV_QUALITY_CLASS(TNIRImpurity, TBaseObject)
KV_QUALITY_CLASS(TNIRRiscPoint, TBaseObject)
KV_QUALITY_CLASS(TNIRHygieneProfile, TGridObject)
KV_QUALITY_LIST(TQualityProfileList, TQualityProfile)
KV_QUALITY_LIST(TAdditionalRequirementList, TAdditionalRequirement)
KV_QUALITY_LIST(TNIRImpurityList, TNIRImpurity)
KV_QUALITY_LIST(TNIRRiscPointList, TNIRRiscPoint)
KV_QUALITY_LIST(TNIRHygieneProfileList, TNIRHygieneProfile)
#undef KV_QUALITY_CLASS

// A standard hygienic room type: its user ID is its number in decimal text.
class THygienicRoomType : public TBaseObject {
    KV_CLASS(THygienicRoomType)
public:
    using TBaseObject::TBaseObject;
    std::int32_t GetHygienicLevel() const { EnsureInit(); return m_hygienicLevel; }
    void SetHygienicLevel(std::int32_t Value);
    // Whether a quality profile whose lowest level is LowestLevel is too lax for this type: levels
    // 1-2 ask for 3 (a notice below), 3-4 for 4 and 5 for 5 (an error below).
    TQualityHygenicConnectionErrorType QualityHygenicConnectionError(std::int32_t LowestLevel) const;

protected:
    ~THygienicRoomType() override = default;

private:
    std::int32_t m_hygienicLevel = 0;
};

KV_QUALITY_LIST(THygienicRoomTypeList, THygienicRoomType)
#undef KV_QUALITY_LIST

} // namespace kv
