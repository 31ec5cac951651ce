/*
 * Opens the option and property dialogs of the pattern kinds and hands the choices back through
 * reference parameters. In the options dialogs, data goes from the caller's variables into the
 * dialog, is edited while exec runs, and is read back afterwards; the returned bool says whether
 * the user accepted. RegisterPatternDialogs must run before the registered ports can lead to these
 * dialogs.
 */
#include "app/cad/patterns/PatternDialogs.h"

#include "app/cad/patterns/FraWorkPlanMarks.h"
#include "app/cad/patterns/FrmFreqSel.h"
#include "app/cad/patterns/FrmGridDialog.h"
#include "app/cad/patterns/FrmInspectSel.h"
#include "app/cad/patterns/FrmWPSelect.h"
#include "app/cad/patterns/FrmWorkPlanSel.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/Levels.h"

#include <QApplication>

namespace kv {

bool TPatternOptionsDialogs::SelectWorkPlanOptions(TCustomer *Customer, TPeriodType Period, TBasisTrimType &BasisTrim,
                                                   TTrimRoundTypes &TrimRounds,
                                                   UObjectWorkType::TObjectWorkType &WorkTypes)
{
    TFormWorkPlanSel dialog;
    dialog.SetCustomer(Customer);
    dialog.SetBasisTrim(BasisTrim);
    dialog.SetPeriodType(Period);
    dialog.SetTrimRounds(TrimRounds);
    dialog.FrameWorkPlanMark->LoadFrom(WorkTypes);
    // Cancelling leaves all three references as the caller passed them, because the copying back
    // starts only after this test.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    BasisTrim = dialog.GetBasisTrim();
    TrimRounds = dialog.GetTrimRounds();
    dialog.FrameWorkPlanMark->SaveTo(WorkTypes);
    return true;
}

bool TPatternOptionsDialogs::SelectInspections(TBaseObject *Owner, std::vector<TInspection *> &Inspections,
                                               std::uint8_t &StatisticsType)
{
    TFormInspectSel dialog(QApplication::activeWindow());
    // The dialog gets the address of the caller's own list, so no selection is copied back
    // afterwards.
    dialog.Inspections = &Inspections;
    dialog.SetStatisticsType(StatisticsType);
    dialog.SetLevel(ClassCast<TLevel>(Owner));
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Read back even after a cancel, unlike the other options dialogs: a caller must not take
    // false to mean that StatisticsType is unchanged.
    StatisticsType = dialog.GetStatisticsType();
    return ok;
}

bool TPatternOptionsDialogs::SelectFreqObjectTypes(std::uint8_t &ObjectTypes)
{
    TFormFreqSel dialog;
    dialog.SetObjectTypes(ObjectTypes);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ObjectTypes = dialog.GetObjectTypes();
    return true;
}

bool TPatternOptionsDialogs::SelectWeekPlanOptions(TWeekPlanningThoroughTxt &ThoroughText, TDisplayModes &DisplayMode)
{
    TFormWPSelect dialog(QApplication::activeWindow());
    dialog.SetDisplayMode(DisplayMode);
    dialog.SetThoroughText(ThoroughText);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    DisplayMode = dialog.GetDisplayMode();
    ThoroughText = dialog.GetThoroughText();
    return true;
}

void RegisterPatternDialogs(TProblemDomain *Domain)
{
    static TPatternOptionsDialogs options;
    static TPatternPropertyDialog property(nullptr);
    // A static is initialised only once, so this assignment is what gives a later call's Domain to
    // the dialog. The registered address stays the same.
    property = TPatternPropertyDialog(Domain);
    IPatternOptionsDialogs::Register(&options);
    IPatternPropertyDialog::Register(&property);
}

} // namespace kv
