#pragma once
// One-to-one information records of levels and plans: the instruction record, which the
// instructions complete, and the records of the calculation and planning model.

#include "domain/core/BaseObjects.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/vocabulary/DomainEnums.h"

#include <cstdint>

namespace kv {

class TDataBaseTable;

// The row of Table whose "IDX" is IDX as the mapper's instance of AClass owned by AOwner, its
// published values read from the columns of the same names inside BeginInit/EndInit, marked
// loaded; nullptr for IDX <= 0 or when no row has that IDX.
TBaseObject *AddRecordFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t IDX,
                                  TBaseObject *AOwner);

// An instruction attached to a level for some work types and period types. The record's user ID is
// the instruction's identifier (empty when none is attached): the instructions' catalogue links
// them by it.
class TInstructionInfo : public TBaseObject {
    KV_CLASS(TInstructionInfo)
public:
    using TBaseObject::TBaseObject;
    static TInstructionInfo *AddFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
    {
        return static_cast<TInstructionInfo *>(AddRecordFromDBTable(StaticClassInfo(), Table, IDX, AOwner));
    }

    TWorkTypes GetWorkTypeSet() const;
    // A different set is stored and written.
    void SetWorkTypeSet(TWorkTypes Value);
    TPeriodTypes GetPeriodTypeSet() const;
    void SetPeriodTypeSet(TPeriodTypes Value);

protected:
    ~TInstructionInfo() override = default;

private:
    TWorkTypes m_workTypes;
    TPeriodTypes m_periodTypes;
};

} // namespace kv
