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

#include <cstdint>

namespace kv {

class TDataBaseTable;

// The row of Table whose "IDX" is IDX as the mapper's instance of AClass owned by AOwner, its
// published values read from the columns of the same names inside BeginInit/EndInit, marked
// loaded; nullptr for IDX <= 0 or when no row has that IDX.
TBaseObject *AddRecordFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t IDX,
                                  TBaseObject *AOwner);

#define KV_LEVEL_RECORD(Class, Base)                                                               \
    class Class : public Base {                                                                    \
        KV_CLASS(Class)                                                                            \
    public:                                                                                        \
        using Base::Base;                                                                          \
        static Class *AddFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner) \
        {                                                                                          \
            return static_cast<Class *>(AddRecordFromDBTable(StaticClassInfo(), Table, IDX, AOwner)); \
        }                                                                                          \
                                                                                                   \
    protected:                                                                                     \
        ~Class() override = default;                                                               \
    };

KV_LEVEL_RECORD(TInstructionInfo, TBaseObject)
#undef KV_LEVEL_RECORD

} // namespace kv
