#pragma once
// Basis models: the model rooms of a basis set, furnished by relation lines like a room and
// calculated with the basis set's time standards.

#include "domain/levels/Relations.h"

namespace kv {

class TBasisModel : public TRelation {
    KV_CLASS(TBasisModel)
public:
    using TRelation::TRelation;

    TDBType GetRelationOwnerKind() const override { return TDBType::dbBasisModel; }

protected:
    ~TBasisModel() override = default;
};

} // namespace kv
