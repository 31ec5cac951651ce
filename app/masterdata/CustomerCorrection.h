#pragma once
// The customer correction centre's step: invalid connections to service profiles and floor types
// cleared (or asked about level by level), and the furnish level, the floor methods and the service
// information recalled from each level's basis model as the basis-model recall does.
//
// Its items are fields of the recall field catalogue: 6 (the floor-type connection), 7 (furnish
// level), 8 to 31 (floor methods), 32 (the service-profile connection) and 33 to 49 (program
// codes, quality and frequency profiles).

#include "app/masterdata/BatchRun.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TCustomer;
class TLevel;
class TPlan;

class TCustomerCorrection {
public:
    // What an invalid connection gets: cleared, or a question per level (Yes, No, Yes to All).
    enum class TInvalid { Delete, Ask };

    TCustomerCorrection(const TBatchItems &Fields, TInvalid ServiceProfiles, TInvalid FloorTypes)
        : m_fields(Fields), m_treatment{ServiceProfiles, FloorTypes}
    {
    }

    // The level's own corrections: its floor-type connection, then the furnish level from its basis
    // model. Errors propagate.
    void CorrectLevel(TLevel &Level);
    // Level's plan of PlanType (made when Customer uses it): its service-profile connection, then
    // the recall of the checked floor methods and service information from the basis model (which
    // marks Customer for recalculation of PlanType). Errors propagate.
    void CorrectPlanType(TLevel &Level, TCustomer &Customer, TPlanType PlanType);

    // A floor line naming a floor type that the level's object set does not hold.
    static bool InvalidFloorType(TLevel &Level);
    // A service profile named by the plan that its basis set does not hold.
    static bool InvalidServiceProfile(TPlan &Plan);

private:
    enum TKind { ServiceProfile, FloorType };
    // Whether Level's invalid connection of Kind is cleared: always when deleting, else as the user
    // answers (once per level; Yes to All answers for the rest of the run).
    bool clears(TLevel &Level, TKind Kind, const QString &UserID);

    TBatchItems m_fields;
    std::array<TInvalid, 2> m_treatment;
    std::array<bool, 2> m_yesToAll{};
    std::array<TLevel *, 2> m_askedLevel{};
    std::array<bool, 2> m_answer{};
};

} // namespace kv
