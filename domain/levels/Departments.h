#pragma once
// Department relations: relation owners that carry a department of each of the ten dimensions.

#include "domain/levels/ObjectRelations.h"

namespace kv {

class TDepartmentRelation : public TObjectRelation {
    KV_CLASS(TDepartmentRelation)
public:
    using TObjectRelation::TObjectRelation;

protected:
    ~TDepartmentRelation() override = default;
};

} // namespace kv
