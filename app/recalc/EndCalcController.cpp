#include "app/recalc/EndCalcController.h"

#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/recalc/MessagePump.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/WorkPlans.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <exception>

namespace kv::recalc {

TEndCalcController::TEndCalcController(TCustomer *Customer, IEndCalcView &View)
    : m_model(Customer, Customer ? Customer->GetActivePlanType() : TPlanType::ptNoPlanType), m_view(View)
{
    m_model.LoadFromPlan();
    m_lockOptions = Customer && Customer->LockStateSelfOrChild();
}

QString TEndCalcController::Header() const
{
    const TCustomer *customer = GetCustomer();
    if (!customer)
        return ResourceString("Endcalculation");
    return ResourceString("Endcalculation   (%1  %2)  [Active Plantype]").arg(customer->GetUserID(), customer->GetText());
}

void TEndCalcController::IdleButtons()
{
    m_startEnabled = true;
    m_view.StateChanged();
}

void TEndCalcController::SetSelectedGroup(int Group)
{
    m_selectedGroup = Group;
    m_view.GroupShown(Group);
}

void TEndCalcController::Start()
{
    if (!TUserRights::MayWrite(TRightArea::raLevelData)) {
        m_view.ShowNotAllowed();
        return;
    }
    if (ValidateProgramCodes && !ConfirmProgramCodeCorrection())
        return;
    const bool single = !CalcSeveralTimes;
    m_sync.Pause();
    m_view.LevelsResult(false, false);
    m_view.LogCleared();
    m_stopped = false;
    m_running = true;
    m_startEnabled = false;
    m_view.StateChanged();
    m_runStart = m_customerStart = m_clock();
    const int shown = m_selectedGroup;
    m_passes = 0;
    try {
        for (int pass = 1;; ++pass) {
            recalculateRound();
            m_passes = pass;
            // The factors follow the new sums: each group's targets are entered again. A value
            // of 0 gives nothing to derive a factor from, so it is left out rather than turning
            // the factor back to 1.
            for (int g = 0; g < TEndCalcModel::GroupCount; ++g) {
                SetSelectedGroup(g);
                const TEndCalcModel::TGroup &values = m_model.Group(g);
                if (values.Time != 0)
                    m_model.SetTime(g, values.Time);
                if (values.Production != 0)
                    m_model.SetProduction(g, values.Production);
                if (values.AvgProduction != 0)
                    m_model.SetAvgProduction(g, values.AvgProduction);
            }
            SetSelectedGroup(0);
            const bool changed = m_model.FactorsChanged();
            log(ResourceString("Recalculation loop finished (%1)").arg(pass));
            if (m_stopped || single || pass >= MaxPasses || !changed)
                break;
        }
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
    log(ResourceString("Total time used: %1").arg(FormatMinSec(m_runStart.msecsTo(m_clock()))));
    m_running = false;
    m_startEnabled = m_stopped;
    m_sync.Resume();
    m_model.ConvertTimeModes();
    m_view.StateChanged();
    SetSelectedGroup(shown);
}

bool TEndCalcController::recalculateRound()
{
    TCustomer *customer = GetCustomer();
    m_model.SaveToPlan();
    if (!customer)
        return false;
    log(ResourceString("Recalculating %1: %2").arg(customer->GetUserID(), customer->GetText()));
    logStepStart(ResourceString("Starting levels recalc."));
    bool success = recalculateLevels();
    if (success) {
        m_view.LevelsResult(true, false);
        logStepEnd(ResourceString("Levels recalculated."));
        logStepStart(ResourceString("Starting workplan recalc."));
        success = recalculateWorkPlans();
        if (success)
            logStepEnd(ResourceString("Workplans recalculated."));
        else
            log(ResourceString("Error recalculating workplans."));
        // The levels step marked the plan type done; work plans left unfinished undo that.
        if (!success)
            customer->SetNeedsRecalcPT(true, m_model.GetPlanType());
    } else {
        m_view.LevelsResult(false, true);
        log(ResourceString("Error recalculating levels."));
    }
    const QDateTime now = m_clock();
    for (const QString &line : CustomerEndLines(m_customerStart.msecsTo(now)))
        log(line);
    m_customerStart = now;
    return success;
}

int TEndCalcController::countLevels(TLevel &Level)
{
    int count = 1;
    TLevelList *children = Level.GetLevelList();
    for (int i = 0, n = children ? children->GetCount() : 0; i < n && !m_stopped; ++i) {
        TMessagePump::Pump();
        count += countLevels(*children->GetItems(i));
        m_maximum = m_stepCount = count;
    }
    return count;
}

bool TEndCalcController::recalculateLevels()
{
    TCustomer &customer = *GetCustomer();
    bool success = false;
    try {
        setProgressText(ResourceString("Please wait... counting..."));
        m_maximum = m_stepCount = 0;
        setStepMax(countLevels(customer));
        calc::TCalcRoom room(&customer);
        room.SetPreventCalcOfLockedLevels(DoNotRecalculateLocked);
        room.SetValidateProgramCode(ValidateProgramCodes);
        room.SetOnCalcInstance([this](TBaseObject *Instance, calc::TCalcState State, bool Ping, bool &Continue) {
            calcInstance(Instance, int(State), Ping, Continue);
        });
        TPlanTypes planTypes;
        planTypes.Include(m_model.GetPlanType());
        room.RecalculateCustomer(planTypes, {});
        success = !m_stopped;
    } catch (const std::exception &e) {
        MessageDlgCaption(ResourceString("Error!"), QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    resetProgress();
    return success;
}

bool TEndCalcController::recalculateWorkPlans()
{
    TCustomer &customer = *GetCustomer();
    bool success = false;
    try {
        calc::TCalcWorkPlan model(&customer);
        TWorkPlanList *plans = customer.GetWorkPlanList();
        setStepMax(plans ? plans->GetCount() : 0);
        model.SetOnCalcInstance([this](TBaseObject *Instance, calc::TCalcState State, bool Ping, bool &Continue) {
            calcInstance(Instance, int(State), Ping, Continue);
        });
        TPlanTypes planTypes;
        planTypes.Include(m_model.GetPlanType());
        model.RecalculateCustomerPlans(false, planTypes);
        success = !m_stopped;
    } catch (...) {
        success = false;
    }
    resetProgress();
    return success;
}

void TEndCalcController::setStepMax(int Maximum)
{
    m_maximum = m_stepCount = Maximum;
    m_position = 0;
    m_view.BarChanged(m_position, m_maximum);
}

void TEndCalcController::resetProgress()
{
    m_progressText = ResourceString("Recalculation progress info");
    m_view.ProgressTextChanged(m_progressText, true);
    m_position = m_maximum = 0;
    m_view.BarChanged(0, 0);
}

void TEndCalcController::setProgressText(const QString &Text)
{
    if (Text == m_progressText)
        return;
    m_progressText = Text;
    m_view.ProgressTextChanged(Text, false);
}

void TEndCalcController::logStepStart(const QString &Text)
{
    m_stepStart = m_clock();
    log(StepStartLine(m_stepStart, Text));
}

void TEndCalcController::logStepEnd(const QString &Text)
{
    const QDateTime now = m_clock();
    log(StepEndLine(now, Text, m_stepCount, FormatMinSecHundredths(m_stepStart.msecsTo(now))));
}

void TEndCalcController::calcInstance(TBaseObject *Instance, int Kind, bool Ping, bool &Continue)
{
    Continue = !m_stopped;
    if (Kind == int(calc::TCalcState::csContinue))
        return;
    TMessagePump::Pump();
    if (Instance && Continue)
        setProgressText(InstanceText(Kind, Instance, GetCustomer()));
    if (Ping)
        stepProgress();
}

void TEndCalcController::stepProgress()
{
    ++m_position;
    m_view.BarChanged(m_position, m_maximum);
    const qint64 elapsed = m_runStart.msecsTo(m_clock());
    const double seconds = elapsed / 1000.0;
    m_view.InfoChanged(QString::number(Percent(m_position, m_maximum)) + QStringLiteral("%   ") + FormatMinSec(elapsed) +
                       QStringLiteral("   (") + QString::number(seconds > 0 ? m_position / seconds : 0, 'f', 1) +
                       QStringLiteral("/sek.)"));
}

} // namespace kv::recalc
