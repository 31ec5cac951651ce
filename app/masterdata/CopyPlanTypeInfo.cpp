/*
 * Copies selected groups of data from one plan type of a level to another. CopyPlanTypeInfo finds
 * both plans, handles the floor methods and the active mark itself, and sends each other chosen
 * group through CopyRelationValue to CopyRecordValue. That method picks the getter and setter by
 * value kind and index, reading from plain record pointers so that the source need not be a
 * relation. Afterwards the level is updated and the customer's target plan type marked for
 * recalculation.
 */
#include "app/masterdata/CopyPlanTypeInfo.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

namespace {

using TTextGet = QString (TProgramInfo::*)() const;
using TTextSet = void (TProgramInfo::*)(const QString &);
// The text and code tables are indexed by period 0 to 2 and must stay in the same order as
// kPeriods.
constexpr TTextGet kProgramTextGet[3] = {&TProgramInfo::GetPgmP1, &TProgramInfo::GetPgmP2, &TProgramInfo::GetPgmP3};
constexpr TTextSet kProgramTextSet[3] = {&TProgramInfo::SetPgmP1, &TProgramInfo::SetPgmP2, &TProgramInfo::SetPgmP3};
constexpr TTextGet kAltCodeGet[3] = {&TProgramInfo::GetAltPgmP1, &TProgramInfo::GetAltPgmP2, &TProgramInfo::GetAltPgmP3};
constexpr TTextSet kAltCodeSet[3] = {&TProgramInfo::SetAltPgmP1, &TProgramInfo::SetAltPgmP2, &TProgramInfo::SetAltPgmP3};
constexpr TPeriodType kPeriods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
// The factor setters in the order of kCopyObjectKinds.
using TFactorSet = void (TFactorInfo::*)(std::int32_t);
// Getters take the object kind while setters are picked by position, so a changed order would
// write a factor to the wrong kind.
constexpr TFactorSet kFactorSet[7] = {&TFactorInfo::SetFloor,   &TFactorInfo::SetInventory,         &TFactorInfo::SetWall,
                                      &TFactorInfo::SetCeiling, &TFactorInfo::SetWindow, &TFactorInfo::SetSupplementaryTime,
                                      &TFactorInfo::SetOutdoor};

void copyFloorMethods(TLevel &Level, TPlanType Source, TPlanType Target)
{
    // The slots' methods are the lines below the level's floor line.
    TFloorRelation *floor = Level.GetFloorRelation();
    TFloorRelationList *lines = floor ? floor->GetFloorRelationList() : nullptr;
    if (!lines)
        return;
    // Every slot is handled, the empty ones too: a slot without a source method loses its target
    // method, so the target ends up mirroring the source.
    for (TModelFloorType slot : TFloorRelation::Slots()) {
        if (TMethod *method = lines->GetMethod(slot, Source))
            lines->Add(method, slot, Target);
        else
            lines->DeleteMethod(slot, Target);
    }
}

} // namespace

void CopyRelationValue(TRelation &From, TRelation &To, TRelationValue Value, int Index)
{
    CopyRecordValue({From.GetServiceInfo(), From.GetProgramInfo(), From.GetFactorInfo()}, To, Value, Index);
}

void CopyRecordValue(const TRecordValues &From, TRelation &To, TRelationValue Value, int Index)
{
    // A relation without a record of its own hands out the class's shared empty record, which the
    // first change replaces by its own: every value is read first and written through a fresh getter.
    const TObjectType kind = kCopyObjectKinds[std::size_t(Index) % 7];
    // One index serves both readings, and the value kind decides which applies: index 2 means the
    // third period for a programme code and the third object kind for a frequency profile. The
    // remainders keep non-negative indexes within the tables.
    const int period = Index % 3;
    const bool program = Value == TRelationValue::ProgramText || Value == TRelationValue::ProgramCode
                         || Value == TRelationValue::AltProgramCode;
    const bool factor = Value == TRelationValue::Factor;
    // Tests just the record this value is read from; when it is absent the target keeps what it
    // had.
    if (!(program ? From.Program != nullptr : factor ? From.Factors != nullptr : From.Service != nullptr))
        return;
    switch (Value) {
    case TRelationValue::ServiceProfile: {
        // A record that is not a TServiceInfo yields a null profile, which is still passed on to
        // the target.
        const auto *service = dynamic_cast<const TServiceInfo *>(From.Service);
        TServiceProfile *profile = service ? service->GetServiceProfile() : nullptr;
        To.GetServiceInfo()->SetServiceProfile(profile);
        break;
    }
    case TRelationValue::QualityProfile: {
        TQualityProfile *profile = From.Service->GetQualityProfile();
        To.GetServiceInfo()->SetQualityProfile(profile);
        break;
    }
    case TRelationValue::ProgramText: {
        const QString text = (From.Program->*kProgramTextGet[period])();
        (To.GetProgramInfo()->*kProgramTextSet[period])(text);
        break;
    }
    case TRelationValue::ProgramCode: {
        std::int8_t days = 0, floor = 0, inventory = 0;
        // The three numbers of a period are read and written together, so days, floor and
        // inventory cannot end up mixed between source and target.
        From.Program->GetValues(kPeriods[period], days, floor, inventory);
        To.GetProgramInfo()->SetValues(kPeriods[period], days, floor, inventory);
        break;
    }
    case TRelationValue::AltProgramCode: {
        const QString code = (From.Program->*kAltCodeGet[period])();
        (To.GetProgramInfo()->*kAltCodeSet[period])(code);
        break;
    }
    case TRelationValue::FreqProfile: {
        TFreqProfile *profile = From.Service->GetFreqProfile(kind);
        To.GetServiceInfo()->SetFreqProfile(kind, profile);
        break;
    }
    case TRelationValue::Factor: {
        const std::int32_t factor = From.Factors->GetFactor(kind);
        (To.GetFactorInfo()->*kFactorSet[std::size_t(Index) % 7])(factor);
        break;
    }
    }
}

TBatchItems AllCopyGroups()
{
    TBatchItems all;
    // Sets bits 0 to Count - 1, which relies on the groups being numbered without gaps from zero.
    for (int group = 0; group < copygroups::Count; ++group)
        all.Set(group, true);
    return all;
}

bool CopyPlanTypeInfo(TLevel &Level, TCustomer &Customer, TPlanType Source, TPlanType Target, const TBatchItems &Groups)
{
    TPlanList *plans = Level.GetPlanList();
    // Equal source and target count as nothing to copy. The target plan is asked for only once the
    // source is found, so a level without the source plan returns false unchanged.
    TPlan *from = plans && Source != Target ? plans->FindPlan(Source) : nullptr;
    TPlan *to = from ? plans->GetPlan(Target) : nullptr;
    if (!from || !to)
        return false;
    using namespace copygroups;
    // Floor methods hang on the level's floor relation and not on the plans, so they bypass the
    // relation copy used for the other groups.
    if (Groups.Contains(FloorMethods))
        copyFloorMethods(Level, Source, Target);
    if (Groups.Contains(Active))
        to->SetInActive(from->GetInActive());
    // Group is the bit tested in the selection and Index the place within its family: k = 2 in the
    // frequency loop tests FreqProfiles + 2 and copies the third object kind.
    const auto copy = [&](int Group, TRelationValue Value, int Index) {
        if (Groups.Contains(Group))
            CopyRelationValue(*from, *to, Value, Index);
    };
    copy(ServiceProfile, TRelationValue::ServiceProfile, 0);
    copy(QualityProfile, TRelationValue::QualityProfile, 0);
    for (int p = 0; p < 3; ++p)
        copy(ProgramTexts + p, TRelationValue::ProgramText, p);
    for (int p = 0; p < 3; ++p)
        copy(ProgramCodes + p, TRelationValue::ProgramCode, p);
    for (int p = 0; p < 3; ++p)
        copy(AltProgramCodes + p, TRelationValue::AltProgramCode, p);
    for (int k = 0; k < 7; ++k)
        copy(FreqProfiles + k, TRelationValue::FreqProfile, k);
    for (int k = 0; k < 7; ++k)
        copy(Factors + k, TRelationValue::Factor, k);
    // Comes after all the copies, so one call covers the whole set of changes.
    Level.Update();
    // Programs, frequencies and factors changed: the sums of the plan type are stale.
    Customer.SetNeedsRecalcPT(true, Target);
    // True says that both plans were there, not that something was copied: an empty selection also
    // gets this far.
    return true;
}

} // namespace kv
