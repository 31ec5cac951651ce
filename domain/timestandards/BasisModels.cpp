#include "domain/timestandards/BasisModels.h"

#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TBasisModel, TRelation, KV_FACTORY(TBasisModel),
                   kv::Published("UserID", &TBasisModel::GetUserID, &TBasisModel::SetUserID),
                   kv::Published("Text", &TBasisModel::GetText, &TBasisModel::SetText),
                   kv::Published("FurnishLevel", &TBasisModel::GetFurnishLevel, &TBasisModel::SetFurnishLevel),
                   kv::Published("ServiceInfo", &TBasisModel::GetServiceInfo, &TBasisModel::SetServiceInfo))

} // namespace kv
