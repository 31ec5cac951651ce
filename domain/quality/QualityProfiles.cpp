#include "domain/quality/QualityProfiles.h"

#include "domain/core/AssignChanged.h"

#include <algorithm>

namespace kv {

#define KV_QUALITY_IMPLEMENT(Class, Base)                                                          \
    KV_IMPLEMENT_CLASS(Class, Base, KV_FACTORY(Class),                                             \
                       kv::Published("UserID", &Class::GetUserID, &Class::SetUserID),              \
                       kv::Published("Text", &Class::GetText, &Class::SetText),                    \
                       kv::Published("Comment", &Class::GetComment, &Class::SetComment))
KV_QUALITY_IMPLEMENT(TQualityProfile, TGridObject)
KV_QUALITY_IMPLEMENT(TAdditionalRequirement, TBaseObject)
KV_QUALITY_IMPLEMENT(TNIRImpurity, TBaseObject)
KV_QUALITY_IMPLEMENT(TNIRRiscPoint, TBaseObject)
KV_QUALITY_IMPLEMENT(TNIRHygieneProfile, TGridObject)
#undef KV_QUALITY_IMPLEMENT
KV_IMPLEMENT_CLASS(THygienicRoomType, TBaseObject, KV_FACTORY(THygienicRoomType),
                   kv::Published("UserID", &THygienicRoomType::GetUserID, &THygienicRoomType::SetUserID),
                   kv::Published("Text", &THygienicRoomType::GetText, &THygienicRoomType::SetText),
                   kv::Published("HygienicLevel", &THygienicRoomType::GetHygienicLevel,
                                 &THygienicRoomType::SetHygienicLevel))
KV_IMPLEMENT_CLASS(TQualityProfileList, TBaseList, KV_FACTORY(TQualityProfileList))
KV_IMPLEMENT_CLASS(TAdditionalRequirementList, TBaseList, KV_FACTORY(TAdditionalRequirementList))
KV_IMPLEMENT_CLASS(TNIRImpurityList, TBaseList, KV_FACTORY(TNIRImpurityList))
KV_IMPLEMENT_CLASS(TNIRRiscPointList, TBaseList, KV_FACTORY(TNIRRiscPointList))
KV_IMPLEMENT_CLASS(TNIRHygieneProfileList, TBaseList, KV_FACTORY(TNIRHygieneProfileList))
KV_IMPLEMENT_CLASS(THygienicRoomTypeList, TBaseList, KV_FACTORY(THygienicRoomTypeList))

void THygienicRoomType::SetHygienicLevel(std::int32_t Value)
{
    Init();
    if (assignChanged(m_hygienicLevel, Value))
        Update();
}

TQualityHygenicConnectionErrorType THygienicRoomType::QualityHygenicConnectionError(std::int32_t LowestLevel) const
{
    using E = TQualityHygenicConnectionErrorType;
    switch (GetHygienicLevel()) {
    case 1: case 2: return LowestLevel < 3 ? E::qhcNotice : E::qhcNone;
    case 3: case 4: return LowestLevel < 4 ? E::qhcError : E::qhcNone;
    case 5: return LowestLevel < 5 ? E::qhcError : E::qhcNone;
    default: return E::qhcNone;
    }
}

void TQualityProfile::SetLevel(TLevelKind Kind, std::int32_t Value)
{
    Init();
    if (assignChanged(m_levels[std::size_t(Kind)], Value))
        Update();
}

std::int32_t TQualityProfile::GetLowestLevel() const
{
    EnsureInit();
    return *std::min_element(m_levels.begin(), m_levels.end());
}

} // namespace kv
