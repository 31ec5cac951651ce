#include "app/masterdata/RecallFloorTypeInfo.h"

#include "app/masterdata/RecallBasisModelInfo.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

namespace kv {

void RecallFloorTypeMethods(TLevel &Level, TCustomer &Customer, TPlanType PlanType, const TBatchItems &Fields)
{
    if (!Level.GetPlanList()->GetPlan(PlanType))
        return;
    Customer.SetNeedsRecalcPT(true, PlanType);
    TFloorRelation *line = Level.GetFloorRelation();
    auto *floor = line ? dynamic_cast<TFloorObject *>(line->GetRelation()) : nullptr;
    // A floor type the object set does not hold (its placeholder) names no methods: recalling from
    // it would empty every checked slot.
    if (!floor || floor->GetOID() == -1)
        return;
    TFloorRelationList *lines = line->GetFloorRelationList();
    TObjectBaseSet *set = line->GetObjectSet();
    for (int field = 8; field <= 31; ++field) {
        if (!Fields.Contains(field))
            continue;
        const TModelFloorType slot = RecallSlot(field);
        TObjectMethod *own = floor->GetMethodByType(slot);
        if (!own) {
            // The floor type names no method: a line of the slot is left without one, none is added.
            lines->Add(nullptr, slot, PlanType);
            continue;
        }
        TMethod *method = own->GetMethod();
        // A reference the floor type has not bound yet is looked up in the level's object set; one
        // that names nothing there leaves the slot alone rather than emptying it.
        if ((!method || method->GetOID() == -1) && set)
            method = dynamic_cast<TMethod *>(set->GetMethodList()->GetItemByID(own->GetUserID()));
        if (method && method->GetOID() != -1)
            lines->Add(method, slot, PlanType);
    }
}

} // namespace kv
