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
constexpr TTextGet kProgramTextGet[3] = {&TProgramInfo::GetPgmP1, &TProgramInfo::GetPgmP2, &TProgramInfo::GetPgmP3};
constexpr TTextSet kProgramTextSet[3] = {&TProgramInfo::SetPgmP1, &TProgramInfo::SetPgmP2, &TProgramInfo::SetPgmP3};
constexpr TTextGet kAltCodeGet[3] = {&TProgramInfo::GetAltPgmP1, &TProgramInfo::GetAltPgmP2, &TProgramInfo::GetAltPgmP3};
constexpr TTextSet kAltCodeSet[3] = {&TProgramInfo::SetAltPgmP1, &TProgramInfo::SetAltPgmP2, &TProgramInfo::SetAltPgmP3};
constexpr TPeriodType kPeriods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
// The factor setters in the order of kCopyObjectKinds.
using TFactorSet = void (TFactorInfo::*)(std::int32_t);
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
    for (TModelFloorType slot : TFloorRelation::Slots()) {
        if (TMethod *method = lines->GetMethod(slot, Source))
            lines->Add(method, slot, Target);
        else
            lines->DeleteMethod(slot, Target);
    }
}

} // namespace

TBatchItems AllCopyGroups()
{
    TBatchItems all;
    for (int group = 0; group < copygroups::Count; ++group)
        all.Set(group, true);
    return all;
}

bool CopyPlanTypeInfo(TLevel &Level, TCustomer &Customer, TPlanType Source, TPlanType Target, const TBatchItems &Groups)
{
    TPlanList *plans = Level.GetPlanList();
    TPlan *from = plans && Source != Target ? plans->FindPlan(Source) : nullptr;
    TPlan *to = from ? plans->GetPlan(Target) : nullptr;
    if (!from || !to)
        return false;
    using namespace copygroups;
    if (Groups.Contains(FloorMethods))
        copyFloorMethods(Level, Source, Target);
    if (Groups.Contains(Active))
        to->SetInActive(from->GetInActive());
    // A plan without a record of its own hands out the class's shared empty record, and the first
    // change gives the plan its own: every value is read first and written through a fresh getter.
    if (Groups.Contains(ServiceProfile)) {
        TServiceProfile *profile = from->GetServiceInfo()->GetServiceProfile();
        to->GetServiceInfo()->SetServiceProfile(profile);
    }
    if (Groups.Contains(QualityProfile)) {
        TQualityProfile *profile = from->GetServiceInfo()->GetQualityProfile();
        to->GetServiceInfo()->SetQualityProfile(profile);
    }
    for (int p = 0; p < 3; ++p)
        if (Groups.Contains(ProgramTexts + p)) {
            const QString text = (from->GetProgramInfo()->*kProgramTextGet[p])();
            (to->GetProgramInfo()->*kProgramTextSet[p])(text);
        }
    for (int p = 0; p < 3; ++p)
        if (Groups.Contains(ProgramCodes + p)) {
            // Days and both thorough values go together: they make one code.
            std::int8_t days = 0, floor = 0, inventory = 0;
            from->GetProgramInfo()->GetValues(kPeriods[p], days, floor, inventory);
            to->GetProgramInfo()->SetValues(kPeriods[p], days, floor, inventory);
        }
    for (int p = 0; p < 3; ++p)
        if (Groups.Contains(AltProgramCodes + p)) {
            const QString code = (from->GetProgramInfo()->*kAltCodeGet[p])();
            (to->GetProgramInfo()->*kAltCodeSet[p])(code);
        }
    for (int k = 0; k < 7; ++k)
        if (Groups.Contains(FreqProfiles + k)) {
            TFreqProfile *profile = from->GetServiceInfo()->GetFreqProfile(kCopyObjectKinds[k]);
            to->GetServiceInfo()->SetFreqProfile(kCopyObjectKinds[k], profile);
        }
    for (int k = 0; k < 7; ++k)
        if (Groups.Contains(Factors + k)) {
            const std::int32_t factor = from->GetFactorInfo()->GetFactor(kCopyObjectKinds[k]);
            (to->GetFactorInfo()->*kFactorSet[k])(factor);
        }
    Level.Update();
    // Programs, frequencies and factors changed: the sums of the plan type are stale.
    Customer.SetNeedsRecalcPT(true, Target);
    return true;
}

} // namespace kv
