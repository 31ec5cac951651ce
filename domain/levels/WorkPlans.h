#pragma once
// Work plans: a customer's plans of who cleans what; a work plan is furnished by relation lines
// of its own and covers the object and work types its table marks.

#include "domain/levels/Relations.h"
#include "domain/timestandards/ObjectWorkTypes.h"

#include <memory>

namespace kv {

class TWorkPlan : public TRelation {
    KV_CLASS(TWorkPlan)
public:
    explicit TWorkPlan(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The object and work types the plan covers (owned).
    ObjectWorkTypes::TObjectWorkType *GetObjectWorkType() const { return m_objectWorkType.get(); }
    TDBType GetRelationOwnerKind() const override { return TDBType::dbWorkPlan; }

protected:
    ~TWorkPlan() override = default;

private:
    std::unique_ptr<ObjectWorkTypes::TObjectWorkType> m_objectWorkType;
};

} // namespace kv
