#pragma once
// The result tables of one bulk load of a customer's work plans (server type): filled by a fixed
// number of selects, read while the plans are built, freed together when the load ends. The
// relation lines go to the domain facade's work-plan scratch tables instead, where the plans'
// relation lists find them.

#include "domain/core/DataBaseTable.h"

#include <vector>

namespace kv {

class TWorkPlanListDBTables {
public:
    TDataBaseTable LevelSumTable;          // the customer's level sums assigned to a work plan
    TDataBaseTable WorkPlanTable;          // the customer's work plans
    TDataBaseTable ParameterTextInfoTable; // the plans' parameter-text records
    TDataBaseTable TrimInfoTable;          // the plans' trim-round records
    TDataBaseTable ISOInfoTable;           // the plans' ISO records
    TDataBaseTable ServiceInfoTable;       // the plans' service records
    TDataBaseTable ParameterInfoTable;     // the plans' parameter records
    TDataBaseTable SumTotalTable;          // the plans' total sums
    TDataBaseTable SumTable;               // the plans' own sums
    // The positions in WorkPlanTable of the plan columns that are no one property each, found at
    // the first plan built from it.
    std::vector<int> PlanColumns;
};

} // namespace kv
