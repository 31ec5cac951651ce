// The preview of the focused level's edits: the pages' values go into the window's own room
// calculation, whose result the time and cost displays show at once; nothing is stored.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/FrmRoomElementList.h"
#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcRoom.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QPushButton>
#include <QTreeView>

namespace kv {

namespace {

// The object-details window's parts until the editors and pickers are installed: it opens none.
class TNoRoomElementParts : public calc::IRoomElementListParts {
public:
    std::unique_ptr<calc::IRoomElementObjectEditor> CreateObjectEditor(QWidget *, bool, int, calc::TCalcElements &,
                                                                       calc::TCalcModel &) override
    {
        return nullptr;
    }
    std::unique_ptr<calc::IRoomElementMethodEditor> CreateMethodEditor(QWidget *, bool, int, calc::TCalcElements &,
                                                                       calc::TCalcModel &) override
    {
        return nullptr;
    }
    // A false result adds nothing to the output vector, and the same holds for the work plans
    // below.
    bool PickBasisModels(QWidget *, TLevelType, TBasisModelList *, std::vector<TBasisModel *> &) override { return false; }
    bool PickWorkPlans(QWidget *, calc::TCalcModel &, std::vector<TWorkPlan *> &) override { return false; }
    calc::IFactorInfoFrame *CreateFactorInfoFrame(QWidget *) override { return nullptr; }
};

} // namespace

// False without a selected level. The type test compares enum positions, so ltCustomerPart and the
// types declared after it qualify, and reordering TLevelType would change which levels open the
// window.
bool TMainForm::CanShowObjectDetails() const
{
    const TLevel *level = GetCurrentLevel();
    return level && int(level->GetLevelType()) >= int(TLevelType::ltCustomerPart) && UserCanRead() && !HasMultipleSelection() &&
           !IsAddingLevel();
}

void TMainForm::acObjectDetailsExecute()
{
    if (!CanShowObjectDetails())
        return;
    TLevel *level = GetCurrentLevel();
    BeginBusyCursor();
    // Tracks whether the busy cursor is on, so each begin gets one end. The cursor is taken off
    // before the modal window and put back for the saving; the guard then ends it only on the
    // exits where it is still shown.
    bool cursorShown = true;
    const auto cursor = OnScopeExit([this, &cursorShown] {
        if (cursorShown)
            EndBusyCursor();
    });
    // An enabled OK button means the pages hold unsaved edits. The state is read before the window
    // opens and kept for the decisions on the compact view and on a cancelled window.
    const bool pending = m_btnOK->isEnabled();
    RecalcRoomFromEdits(level);
    // Declared before the dialog, which receives it by reference, so it is destroyed after the
    // dialog.
    TNoRoomElementParts noParts;
    calc::IRoomElementListParts *parts = m_doors.RecalcViews->RoomElementParts();
    auto dialog = std::make_unique<calc::TfrRoomElementList>(this, false, false, *m_previewCalc, parts ? *parts : noParts);
    const TTrimRoundTypes rounds = GetPressedTrimRounds();
    dialog->ShowTrimRounds(rounds);
    m_previewCalc->SetSelectedTrimRoundsShown(rounds);
    dialog->SetCompactView(!pending);
    // Without the write right, or with a lock on the level or a parent, the window still opens for
    // reading and only its editing buttons are turned off.
    if (!UserCanWrite() || level->LockStateSelfOrParent())
        for (QPushButton *b : {dialog->btnOK, dialog->btnNewObject, dialog->btnNewMethod, dialog->btnEdit, dialog->btnDelete})
            if (b)
                b->setEnabled(false);
    // Runs on every exit from here on, the cancelled one included. Being the last guard declared,
    // it runs first, while the dialog still exists and before the busy cursor is ended.
    const auto refresh = OnScopeExit([this] { m_doors.PropertyPages->RefreshLevelProperties(true); });
    EndBusyCursor();
    cursorShown = false;
    const bool confirmed = RunModal(*dialog) == QDialog::Accepted;
    // Only a cancelled window with no pending page edits ends here; the level is detached from the
    // preview calculation that RecalcRoomFromEdits attached it to.
    if (!confirmed && !pending) {
        m_previewCalc->AssignLevel(nullptr);
        return;
    }
    repaint();
    BeginBusyCursor();
    cursorShown = true;
    try {
        // A level still being added and an inactive level are neither recalculated nor saved.
        if (!IsAddingLevel() && !level->GetInActive()) {
            m_previewCalc->Recalculate(true);
            m_previewCalc->SaveAll();
        }
        m_previewCalc->AssignLevel(nullptr);
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

// Silences the calculation, sets level, customer, plan type, page inputs, factors and switches,
// then turns it on again. The order matters: an input set after the last step would start a
// calculation of its own.
void TMainForm::RecalcRoomFromEdits(TLevel *Level)
{
    if (m_shuttingDown)
        return;
    calc::TCalcRoom &preview = *m_previewCalc;
    // Quiet while the inputs change: the last step recalculates once.
    preview.SetOnCalculated({});
    preview.SetCalcOnChange(false);
    TCustomer *customer = GetCurrentCustomer();
    // While adding, the selected level is not the one being edited, so the calculation gets no
    // level and takes the customer directly.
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
    // Installed before calculation on change is turned back on, so the result of that last step
    // already reaches the displays.
    preview.SetOnCalculated([this](calc::TCalcModel &Model) { ShowPreviewTimeCosts(Model); });
    preview.SetCalcOnChange(true);
}

void TMainForm::ApplyEditedFactors()
{
    // The factors start from the accumulated factors of the level the edited one hangs under: its
    // owner while it is edited or a sibling is added, itself while a child is added.
    TLevel *current = GetCurrentLevel();
    TLevel *base = nullptr;
    // In any other edit state, or without a parent level, the base stays null and every factor
    // below becomes 100, whatever the pages hold.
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
        // Factors are percentages, 100 being neutral. An accumulated 120 with a page entry of 50
        // gives 120 * 50 / 100 = 60; without a page entry it stays 120.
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
    // The callback delivers the general model type, while the time and cost computation needs a
    // room; any other model leaves the displays as they are.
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
