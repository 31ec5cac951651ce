#pragma once
// The recall field catalogue that the recall windows share (fields 0 to 90: what each recalls from
// a level's basis model, and whether onto the level or onto its plan of each target plan type) and
// the recall of a basis model's present values onto a level.

#include "app/masterdata/BatchRun.h"
#include "app/masterdata/CopyPlanTypeInfo.h"
#include "domain/vocabulary/DomainEnums.h"

#include <functional>
#include <vector>

namespace kv {

class TBasisModel;
class TCustomer;
class TLevel;
class TPlan;

inline constexpr int kRecallFieldCount = 91;

enum class TRecallKind {
    Level,    // written to the level
    PlanType, // written to the level's plan of each target plan type
    None      // not offered (the number of persons)
};

struct TRecallField {
    int Field;
    TRecallKind Kind;
    // Level fields: the basis model's value onto the level.
    std::function<void(TLevel &, TBasisModel &)> ToLevel;
};

// The catalogue by field number (entry n is field n).
const std::vector<TRecallField> &RecallFields();
// The floor-method slot of fields 8 to 31 (field - 6); mftNo for other fields.
TModelFloorType RecallSlot(int Field);
// The record value of fields 32 to 49 (service, program, quality and frequency information) with
// its index (period or object kind); false for other fields.
bool RecallRecordValue(int Field, TRelationValue &Value, int &Index);
// The checked fields 32 to 49 from the records of From onto To, in the catalogue's order: the
// service profile, program ids, program codes, alternative ids, quality and frequency profiles.
void RecallRecordFields(const TRecordValues &From, TPlan &To, const TBatchItems &Fields);
// Fields 2 to 4 take drawing-related units from the basis model: a run asks first.
bool IsSpecialRecallField(int Field);

// The level's basis model (none for the empty placeholder).
TBasisModel *RecalledBasisModel(TLevel &Level);
// The checked level fields onto Level in the catalogue's order (0-5, 7, 6, 50-90).
void RecallLevelFields(TLevel &Level, TBasisModel &Model, const TBatchItems &Fields);
// Marks Customer for recalculation of PlanType, then the checked plan-type fields onto Level's plan
// of PlanType (made when Customer uses it): floor methods first, then 32-49. Errors propagate.
void RecallPlanTypeFields(TLevel &Level, TCustomer &Customer, TBasisModel &Model, TPlanType PlanType, const TBatchItems &Fields);

} // namespace kv
