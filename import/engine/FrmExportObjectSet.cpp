/*
 * Narrows an object set export by three check boxes: a candidate's class picks the box that
 * decides on it, and the base class filter then gets the result.
 */
#include "import/engine/FrmExportObjectSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kv {

TFormExportObjectSet::TFormExportObjectSet(QWidget *Owner)
    : TFormExport(QStringLiteral("FormExportObjectSet"), QStringLiteral("Export Object set"),
                  QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ExportFiles\\Object Sets"), Owner)
{
    auto *panel = new QGroupBox(QStringLiteral("Data Selection"), OptionsPanel());
    auto *layout = new QVBoxLayout(panel);
    cbObjects = AddCheckBox(panel, layout, "cbObjects", QStringLiteral("Objects"));
    cbMethods = AddCheckBox(panel, layout, "cbMethods", QStringLiteral("Methods"));
    cbFrequencyProfiles = AddCheckBox(panel, layout, "cbFrequencyProfiles", QStringLiteral("Frequency profiles"));
    layout->addStretch(1);
    OptionsLayout()->addWidget(panel, 1);
}

void TFormExportObjectSet::FilterObject(TObject *Obj, bool &Include)
{
    // A TObjectFreq needs all three boxes: with methods unticked it stays out even if the other
    // two are ticked. A class not named here keeps the Include value passed in.
    if (IsOfClass(Obj, "TCustomObject"))
        Include = cbObjects->isChecked();
    else if (IsOfClass(Obj, "TMethod"))
        Include = cbMethods->isChecked();
    else if (IsOfClass(Obj, "TFreqProfile"))
        Include = cbFrequencyProfiles->isChecked();
    else if (IsOfClass(Obj, "TObjectFreq"))
        Include = cbObjects->isChecked() && cbMethods->isChecked() && cbFrequencyProfiles->isChecked();
    // Runs last and takes Include by reference, so the base may still change the choice.
    TFormExport::FilterObject(Obj, Include);
}

} // namespace kv
