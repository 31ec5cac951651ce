#pragma once
// The quality-inspection classes that basis sets, basis models and service profiles refer to:
// quality profiles, additional requirements, NIR impurities, risk points and hygiene profiles of
// a basis set, and the standard hygienic room types. Here they carry their identity and owner;
// the inspection model adds their contents.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"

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

KV_QUALITY_CLASS(TQualityProfile, TGridObject)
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

protected:
    ~THygienicRoomType() override = default;

private:
    std::int32_t m_hygienicLevel = 0;
};

KV_QUALITY_LIST(THygienicRoomTypeList, THygienicRoomType)
#undef KV_QUALITY_LIST

} // namespace kv
