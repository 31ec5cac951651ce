#pragma once
// The export of basis sets as an exchange file, with the master data chosen to go with them.

#include "import/engine/FrmExport.h"

namespace kv {

class TFormExportBasisSet : public TFormExport {
    Q_OBJECT
public:
    explicit TFormExportBasisSet(QWidget *Owner = nullptr);

    void FilterObject(TObject *Obj, bool &Include) override;
    // With "Object set": the stored object sets of the basis set, behind it.
    void AddDependencies(TObject *Obj, std::vector<TObject *> &Work) override;

private:
    QCheckBox *cbBasisModels, *cbObjectSet, *cbServiceProfiles, *cbQualityProfiles, *cbRoomGrp,
        *cbAdditionalRequirements, *cbNIRObjects;
};

} // namespace kv
