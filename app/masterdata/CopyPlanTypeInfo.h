#pragma once
// Copying plan-type data of a level from one plan type to another: the 27 copy groups (active
// state, floor methods, service and quality profile, program texts, codes and alternative codes
// per period, frequency profiles and factors per object kind) and the per-plan-type step of the
// copy window's run.

#include "app/masterdata/BatchRun.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TLevel;
class TCustomer;
class TFactorInfo;
class TFreqRelation;
class TProgramInfo;
class TRelation;

namespace copygroups {
inline constexpr int Active = 0;
inline constexpr int FloorMethods = 1;
inline constexpr int ServiceProfile = 2;
inline constexpr int QualityProfile = 3;
inline constexpr int ProgramTexts = 4;     // periods 1-3: 4, 5, 6
inline constexpr int ProgramCodes = 7;     // 7, 8, 9
inline constexpr int AltProgramCodes = 10; // 10, 11, 12
inline constexpr int FreqProfiles = 13;    // floor, inventory, wall, ceiling, window, supplementary time, outdoor: 13-19
inline constexpr int Factors = 20;         // the same kinds: 20-26
inline constexpr int Count = 27;
} // namespace copygroups

// The object kinds of the frequency-profile and factor groups, in group order.
inline constexpr TObjectType kCopyObjectKinds[7] = {TObjectType::otFloor,  TObjectType::otInventory, TObjectType::otWall,
                                                    TObjectType::otCeiling, TObjectType::otWindow,   TObjectType::otSuppTime,
                                                    TObjectType::otOutdoor};

// The values of a relation's records that the copy and the recalls carry over.
enum class TRelationValue { ServiceProfile, QualityProfile, ProgramText, ProgramCode, AltProgramCode, FreqProfile, Factor };
// The records a value is read from: a relation's, or a service profile's own (no factors; its
// service profile value is none).
struct TRecordValues {
    const TFreqRelation *Service = nullptr;
    const TProgramInfo *Program = nullptr;
    const TFactorInfo *Factors = nullptr;
};
// One value of From onto To's records (see CopyRelationValue); a value whose record is missing
// is left alone.
void CopyRecordValue(const TRecordValues &From, TRelation &To, TRelationValue Value, int Index = 0);
// One value of From's records onto To's (a plan or a basis model onto a plan). Index: the period
// (0-2) of the program values, the object kind (index into kCopyObjectKinds) of the others. A
// program code carries its days and both thorough values together.
void CopyRelationValue(TRelation &From, TRelation &To, TRelationValue Value, int Index = 0);

// Every group checked: the selection the program starts with.
TBatchItems AllCopyGroups();

// Copies the checked groups of Level's plan of Source onto its plan of Target (made when Customer
// uses that plan type) and marks Customer for recalculation of Target. False, with nothing
// changed, when either plan is missing or Source is Target. Errors propagate.
bool CopyPlanTypeInfo(TLevel &Level, TCustomer &Customer, TPlanType Source, TPlanType Target, const TBatchItems &Groups);

} // namespace kv
