#pragma once
// The pattern dialogs the program installs: the options dialogs of the planning and inspection
// kinds and the pattern property dialog of the legend.

#include "app/cad/patterns/PlanningKinds.h"

namespace kv {

class TProblemDomain;

class TPatternOptionsDialogs : public IPatternOptionsDialogs {
public:
    bool SelectWorkPlanOptions(TCustomer *Customer, TPeriodType Period, TBasisTrimType &BasisTrim,
                               TTrimRoundTypes &TrimRounds, UObjectWorkType::TObjectWorkType &WorkTypes) override;
    bool SelectInspections(TBaseObject *Owner, std::vector<TInspection *> &Inspections,
                           std::uint8_t &StatisticsType) override;
    bool SelectFreqObjectTypes(std::uint8_t &ObjectTypes) override;
    bool SelectWeekPlanOptions(TWeekPlanningThoroughTxt &ThoroughText, TDisplayModes &DisplayMode) override;
};

// Registers both dialog ports for the program's lifetime; Domain (not owned) gives the system patterns.
void RegisterPatternDialogs(TProblemDomain *Domain);

} // namespace kv
