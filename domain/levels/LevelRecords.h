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
// the instruction's identifier: the instructions' catalogue links them by it. The work-type set is
// kept and shown with the record but decides nothing; a work plan takes the instruction when its
// period type is in the period-type set.
class TInstruction;

class TInstructionInfo : public TBaseObject {
    KV_CLASS(TInstructionInfo)
public:
    using TBaseObject::TBaseObject;
    static TInstructionInfo *AddFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
    {
        return static_cast<TInstructionInfo *>(AddRecordFromDBTable(StaticClassInfo(), Table, IDX, AOwner));
    }

    // The linked instruction: a placeholder carrying an identifier (the link's, else the record's
    // user ID) becomes the catalogue's instruction of that identifier when there is one; an unset
    // link the empty instruction. Without a mapper of instructions the link as it stands.
    TInstruction *GetInstruction() const;
    // Links Value; a change writes the record.
    void SetInstruction(TInstruction *Value);
    TWorkTypes GetWorkTypeSet() const;
    // A different set is stored and written.
    void SetWorkTypeSet(TWorkTypes Value);
    TPeriodTypes GetPeriodTypeSet() const;
    void SetPeriodTypeSet(TPeriodTypes Value);
    // The sets as their columns hold them. The work types as the signed 16-bit word of a
    // small-integer column, all 16 bits kept: the connection dialog leaves the bits without a check
    // box (0 and 12) as they are, so a store must not drop them. The period types as a 32-bit mask,
    // bit i for element i; bits above the last element are ignored.
    static std::int32_t WorkTypeWord(TWorkTypes Value);
    static TWorkTypes WorkTypesOfWord(std::int32_t Value);
    static std::int32_t PeriodTypeMask(TPeriodTypes Value);
    static TPeriodTypes PeriodTypesOfMask(std::int32_t Value);
    // The stored forms of WorkTypeSet and PeriodTypeSet.
    std::int32_t StoredWorkTypeWord() const { return WorkTypeWord(GetWorkTypeSet()); }
    void LoadWorkTypeWord(std::int32_t Value) { SetWorkTypeSet(WorkTypesOfWord(Value)); }
    std::int32_t StoredPeriodTypeMask() const { return PeriodTypeMask(GetPeriodTypeSet()); }
    void LoadPeriodTypeMask(std::int32_t Value) { SetPeriodTypeSet(PeriodTypesOfMask(Value)); }
    // Every period type (work type) in the set, or none.
    void SetAllPeriodTypeSet(bool Value);
    void SetAllWorkTypeSet(bool Value);
    // A new identifier (ignoring letter case) detaches a real instruction for a placeholder that
    // carries it, or renames a placeholder; then stores it as the user ID.
    void SetUserID(const QString &Value) override;
    // The sets, then the source's instruction when it is not a placeholder.
    void AssignTo(TBaseObject *Source) override;
    // An instruction child becomes the link and joins the catalogue.
    void AddChild(TBaseObject *Child) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TInstructionInfo() override;

private:
    mutable TRef m_instruction; // association
    TWorkTypes m_workTypes;
    TPeriodTypes m_periodTypes;
};

} // namespace kv
