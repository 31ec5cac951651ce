/*
 * Offers the kinds of master data that can go with a basis set and turns the ticks into decisions
 * for the base class. AddDependencies() puts the stored object sets into the work list, while
 * FilterObject() decides class by class about the objects met during both passes.
 */
#include "import/engine/FrmExportBasisSet.h"

#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kv {

TFormExportBasisSet::TFormExportBasisSet(QWidget *Owner)
    : TFormExport(QStringLiteral("FormExportBasisSet"), QStringLiteral("Export Basis set"),
                  QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ExportFiles\\Basis Sets"), Owner)
{
    auto *panel = new QGroupBox(QStringLiteral("Data Selection"), OptionsPanel());
    auto *layout = new QVBoxLayout(panel);
    // Shown ticked and greyed because the basis set is what is being exported. No member keeps it,
    // FilterObject() has no branch for it, and it is not stored.
    QCheckBox *basisSet = AddCheckBox(panel, layout, "cbBasisSet", QStringLiteral("Basis set"), false);
    basisSet->setEnabled(false);
    cbBasisModels = AddCheckBox(panel, layout, "cbBasisModels", QStringLiteral("Basis models"));
    cbObjectSet = AddCheckBox(panel, layout, "cbObjectSet", QStringLiteral("Object set"));
    cbServiceProfiles = AddCheckBox(panel, layout, "cbServiceProfiles", QStringLiteral("Service profiles"));
    cbQualityProfiles = AddCheckBox(panel, layout, "cbQualityProfiles", QStringLiteral("Quality profiles"));
    cbRoomGrp = AddCheckBox(panel, layout, "cbRoomGrp", QStringLiteral("Room groups"));
    cbAdditionalRequirements = AddCheckBox(panel, layout, "cbAdditionalRequirements", QStringLiteral("Additional Requirements"));
    // The doubled ampersand shows as a single one; Qt would take a lone one as a shortcut mark.
    cbNIRObjects = AddCheckBox(panel, layout, "cbNIRObjects", QStringLiteral("NIR Profiles, Inpurities && Risc Points"));
    layout->addStretch(1);
    OptionsLayout()->addWidget(panel, 1);
}

void TFormExportBasisSet::FilterObject(TObject *Obj, bool &Include)
{
    // A matching branch overwrites Include with its box; an object of any other class keeps the
    // value it came with.
    if (IsOfClass(Obj, "TBasisModel"))
        Include = cbBasisModels->isChecked();
    else if (IsOfClass(Obj, "TServiceProfile"))
        Include = cbServiceProfiles->isChecked();
    else if (IsOfClass(Obj, "TQualityProfile"))
        Include = cbQualityProfiles->isChecked();
    else if (IsOfClass(Obj, "TRoomGrp"))
        Include = cbRoomGrp->isChecked();
    else if (IsOfClass(Obj, "TAdditionalRequirement"))
        Include = cbAdditionalRequirements->isChecked();
    else if (IsOfClass(Obj, "TNIRHygieneProfile") || IsOfClass(Obj, "TNIRImpurity") || IsOfClass(Obj, "TNIRRiscPoint"))
        Include = cbNIRObjects->isChecked();
    // Called last, since the base counts progress only for objects still included.
    TFormExport::FilterObject(Obj, Include);
}

void TFormExportBasisSet::AddDependencies(TObject *Obj, std::vector<TObject *> &Work)
{
    auto *basisSet = dynamic_cast<TBasisSet *>(Obj);
    if (!basisSet || !cbObjectSet->isChecked())
        return;
    // Types without a set, and sets whose OID is not above 0, are passed over: with floor 12, no
    // ceiling and wall 0, only the floor set is added.
    for (TObjectType type : {TObjectType::otFloor, TObjectType::otCeiling, TObjectType::otWall, TObjectType::otWindow,
                             TObjectType::otOutdoor, TObjectType::otSuppTime, TObjectType::otInventory})
        if (TObjectBaseSet *set = basisSet->ObjectSet(type); set && set->GetOID() > 0)
            Work.push_back(set);
}

} // namespace kv
