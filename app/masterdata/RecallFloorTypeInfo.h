#pragma once
// The recall of floor methods: chosen floor-method slots of a level set back to the methods its own
// floor type names, for one target plan type.

#include "app/masterdata/BatchRun.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TCustomer;
class TLevel;

// When Level has a plan of PlanType (made when Customer uses it): marks Customer for recalculation
// of PlanType and, when the level's floor line names a stored floor type, sets each checked slot
// (fields 8 to 31) of PlanType to the floor type's method of that slot; a line of a slot the floor
// type leaves empty is left without a method (none is made for it). Errors propagate.
void RecallFloorTypeMethods(TLevel &Level, TCustomer &Customer, TPlanType PlanType, const TBatchItems &Fields);

} // namespace kv
