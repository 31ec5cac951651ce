/*
 * Takes a salary's name and cost over into a cost group and marks a cost that deviates.
 */
#include "app/planning/CostGroupLink.h"

#include "domain/planning/SheetCosts.h"
#include "platform/rtl/Translate.h"

namespace kv::planning {

void TCostGroupLink::Link(const TCost *Salary, bool Reload)
{
    double reference = Cost;
    SalaryName.clear();
    if (!SalaryID.isEmpty()) {
        if (Salary) {
            SalaryName = Salary->GetText();
            reference = Salary->GetCost();
        } else {
            SalaryName = ResourceString("<< The object do not exists! >>");
        }
        if (!Locked || Reload)
            Cost = reference;
    }
    // A locked 30 against a salary of 32 turns red; without a salary, reference still equals Cost.
    Red = Cost != reference;
}

} // namespace kv::planning
