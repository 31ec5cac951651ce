// The preview of the focused level's edits: the pages' values go into the window's own room
// calculation, whose result the time and cost displays show at once; nothing is stored.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"

namespace kv {

void TMainForm::RecalcRoomFromEdits(TLevel *Level)
{
    if (m_shuttingDown)
        return;
    calc::TCalcRoom &preview = *m_previewCalc;
    // Quiet while the inputs change: the last step recalculates once.
    preview.SetOnCalculated({});
    preview.SetCalcOnChange(false);
    TCustomer *customer = GetCurrentCustomer();
    if (IsAddingLevel()) {
        preview.AssignLevel(nullptr);
        preview.SetCustomer(customer);
    } else {
        preview.AssignLevel(Level);
    }
    if (customer)
        preview.SetPlanType(customer->GetActivePlanType());
    m_doors.PropertyPages->FeedPreviewLevelInputs(preview);
    ApplyEditedFactors();
    m_doors.PropertyPages->FeedPreviewSwitches(preview);
    preview.SetOnCalculated([this](calc::TCalcModel &Model) { ShowPreviewTimeCosts(Model); });
    preview.SetCalcOnChange(true);
}

void TMainForm::ApplyEditedFactors()
{
    // The factors start from the accumulated factors of the level the edited one hangs under: its
    // owner while it is edited or a sibling is added, itself while a child is added.
    TLevel *current = GetCurrentLevel();
    TLevel *base = nullptr;
    if (current && (m_editState == 0 || m_editState == 1 || m_editState == 3))
        base = current->GetParentLevel();
    else if (current && m_editState == 2)
        base = current;
    TCustomer *customer = GetCurrentCustomer();
    const TPlanType planType = customer ? customer->GetActivePlanType() : TPlanType::ptPlanType0;
    using TSetter = void (calc::TCalcModel::*)(double);
    static constexpr std::pair<TObjectType, TSetter> factors[] = {
        {TObjectType::otFloor, &calc::TCalcModel::SetFactorFlo},    {TObjectType::otInventory, &calc::TCalcModel::SetFactorInv},
        {TObjectType::otWall, &calc::TCalcModel::SetFactorWal},     {TObjectType::otCeiling, &calc::TCalcModel::SetFactorCei},
        {TObjectType::otWindow, &calc::TCalcModel::SetFactorWin},   {TObjectType::otSuppTime, &calc::TCalcModel::SetFactorSup},
        {TObjectType::otOutdoor, &calc::TCalcModel::SetFactorOut}};
    for (const auto &[type, set] : factors) {
        double factor = 100;
        if (base) {
            factor = base->AccuFactor(type, planType);
            if (const std::optional<double> edit = m_doors.PropertyPages->FactorEdit(type))
                factor = factor * *edit / 100;
        }
        (m_previewCalc.get()->*set)(factor);
    }
}

void TMainForm::ShowPreviewTimeCosts(calc::TCalcModel &Model)
{
    const auto *room = dynamic_cast<const calc::TCalcRoom *>(&Model);
    if (!room)
        return;
    m_doors.RecalcViews->ShowPreviewTimeCosts(
        ComputePreviewTimeCosts(*room, GetSelectedWorkType(), m_doors.RecalcViews->ShownTrimRounds()));
}

TWorkType TMainForm::GetSelectedWorkType()
{
    return EnumValue<TWorkType>(TSFObjFuncs::WorkTypeFromBoxIndex(0, m_doors.RecalcViews->WorkTypeIndex()));
}

} // namespace kv
