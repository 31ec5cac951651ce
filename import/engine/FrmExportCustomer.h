#pragma once
// The export of customers as an exchange file: which customer data and which related master data
// (basis set, profiles, object sets, program codes, instructions) go with them.

#include "import/engine/FrmExport.h"

namespace kv {

class TFormExportCustomer : public TFormExport {
    Q_OBJECT
public:
    explicit TFormExportCustomer(QWidget *Owner = nullptr);

    void FilterObject(TObject *Obj, bool &Include) override;
    // The customer's profiles, basis set with its object sets, and the domain's program codes and
    // instructions, each stored one put in front of the work list: the last added comes first.
    void AddDependencies(TObject *Obj, std::vector<TObject *> &Work) override;

protected:
    void ReadFormSettings(TRegistry &Registry) override;

private:
    void basisSetClicked();
    bool on(QCheckBox *Box) const;

    QCheckBox *cbLevels, *cbExternalDrawings, *cbDepartments, *cbWorkPlans, *cbAssignedWork, *cbPersonnel,
        *cbEndCalculationInfo, *cbSamplingScheme, *cbSheets, *cbGrids;
    QCheckBox *cbBasisSet, *cbBasisModels, *cbServiceProfiles, *cbRoomGroups, *cbQualityProfiles, *cbAddReqs,
        *cbNIRObjects, *cbObjectSet, *cbCalendarProfile, *cbPeriodProfile, *cbPgmCodeDef, *cbInstructionDefs;
};

} // namespace kv
