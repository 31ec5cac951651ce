/*
 * Drives the recalculation of one or more customers and reports everything it does to a view.
 * Construction prepares the customers, plan-type boxes and end-calculation markers; Activate
 * counts the work once; Start checks rights and warnings and then enters run. For each customer
 * run goes through an optional cost reload, the levels and the work plans, in that order, and a
 * failure ends the run. The engines call back into calcInstance, which lets window messages
 * through, tells them whether to continue and advances the bars. The stop flag is the shared link:
 * it is read by the counting, the callbacks and the result.
 */
#include "app/recalc/RecalcController.h"

#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/recalc/MessagePump.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/core/Proxies.h"
#include "persistence/mappers/CustomerRows.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <cmath>
#include <optional>
#include <exception>

namespace kv::recalc {

using PT = TPlanType;

namespace {

constexpr PT kPlanTypes[] = {PT::ptPlanType0, PT::ptPlanType1, PT::ptPlanType2, PT::ptPlanType3, PT::ptPlanType4};
constexpr TDepartmentType kDepartmentTypes[] = {
    TDepartmentType::dtDepA, TDepartmentType::dtDepB, TDepartmentType::dtDepC, TDepartmentType::dtDepD,
    TDepartmentType::dtDepE, TDepartmentType::dtDepF, TDepartmentType::dtDepG, TDepartmentType::dtDepH,
    TDepartmentType::dtDepI, TDepartmentType::dtDepJ};
// Columns 0 to 4 of a customer row belong to the plan types, numbered by boxOf; the work plans
// take the one after them.
constexpr int kWorkPlanColumn = 5;

// Position of a plan type among the boxes and row columns: ptPlanType0 gives 0, ptPlanType3 gives
// 3. A value outside the five gives an index outside 0 to 4, so callers with an arbitrary type
// must check it.
int boxOf(PT PlanType) { return Ord(PlanType) - Ord(PT::ptPlanType0); }

const QString kCounting = ResourceString("Please wait... counting...");

bool mayWriteLevelData() { return TUserRights::MayWrite(TRightArea::raLevelData); }

int workPlanCount(TCustomer &Customer)
{
    TWorkPlanList *plans = Customer.GetWorkPlanList();
    return plans ? plans->GetCount() : 0;
}

// Goes depth first through the departments and their sub-departments. A null list is the end of a
// branch and counts as success. The first failure ends the whole walk, with the departments before
// it already updated.
bool reloadDepartmentCosts(TDepartmentList *List)
{
    if (!List)
        return true;
    for (int i = 0, n = List->GetCount(); i < n; ++i) {
        TDepartment &department = *List->GetItems(i);
        if (!department.UpdateCosts() || !reloadDepartmentCosts(department.GetDepartmentList()))
            return false;
    }
    return true;
}

// The count walks, and so loads, every level of a customer's tree before the engine does: its rows
// are read in bulk for the walk, as the engine reads them, instead of one select per level, child
// list and department slot (ten times the statements of the run itself).
class TTreeRows {
public:
    // The rows are held as long as this object lives, so callers keep it as a local for the whole
    // walk. A level without a customer leaves m_rows empty, and the walk then runs without bulk
    // rows.
    explicit TTreeRows(TLevel &Level)
    {
        if (TCustomer *customer = Level.GetCustomerLevel())
            m_rows.emplace(dynamic_cast<TProxyList *>(ProcessProxyList()), customer->GetOID());
    }

private:
    std::optional<TCustomerRows> m_rows;
};

} // namespace

// The view is called from in here (StateChanged, RowsChanged), so it must be able to take calls
// before the constructor returns. The order counts: the mixed flag is needed by the boxes, and the
// markers by the end-calculation note. Without a given customer the first of the list is used;
// with an empty list the header and boxes are not set up.
TRecalcController::TRecalcController(TCustomer *Customer, const TListOfCustomers &Customers, IRecalcView &View)
    : m_customers(Customers), m_view(View)
{
    prepareCustomers();
    // Comparing with the first customer is enough: active types 1, 1, 2 differ at the third. The
    // body does not run for an empty list, so GetCustomer(0) is asked only when it exists.
    for (TCustomer *customer : m_customers.Customers())
        if (customer->GetActivePlanType() != m_customers.GetCustomer(0)->GetActivePlanType())
            m_mixedActivePlanTypes = true;
    m_customer = Customer ? Customer : (m_customers.GetCount() > 0 ? m_customers.GetCustomer(0) : nullptr);
    if (m_customer) {
        setHeader();
        setupPlanTypeBoxes();
        addEndCalcMarkers();
        showEndCalcInfo();
    }
    fillCustomerInfo();
}

TRecalcController::~TRecalcController() = default;

// --- Construction ------------------------------------------------------------------------------------

void TRecalcController::prepareCustomers()
{
    // On SQL Server the department lists are loaded here, ahead of the counting and the run. The
    // work plans are corrected for either connection type.
    for (TCustomer *customer : m_customers.Customers()) {
        if (CurrConnectionType == TConnectionType::ctSQLServer)
            customer->LoadAllDepartmentList();
        if (TWorkPlanList *plans = customer->GetWorkPlanList())
            for (int i = 0, n = plans->GetCount(); i < n; ++i)
                plans->GetItems(i)->CorrectObject();
    }
}

void TRecalcController::setHeader()
{
    if (m_customers.GetCount() > 1)
        m_header = ResourceString("Recalculate (%1 Customers)").arg(m_customers.GetCount());
    else
        m_header = ResourceString("Recalculate   (%1  %2)").arg(m_customer->GetUserID(), m_customer->GetText());
}

void TRecalcController::setupPlanTypeBoxes()
{
    // Comes first because the bold mark below and the default box both read the customer's active
    // plan type.
    TErrorCorrection::CorrectActivePlanType(m_customer);
    const int most = m_customers.GetMaxPlanTypesUsed();
    TPlanTypeBox &active = m_boxes[ActiveBox];
    active.Caption = ResourceString("[Active Plantype]");
    // The box for "whatever is active" is offered only when the customers differ in their active
    // type; otherwise the box of the common type serves, and it is shown bold.
    active.Visible = m_mixedActivePlanTypes;
    for (PT code : kPlanTypes) {
        TPlanTypeBox &box = m_boxes[std::size_t(boxOf(code))];
        box.Caption = m_customers.GetPlanTypeName(code);
        // Same threshold as in IsPlanTypeToCalculate, but against the highest amount used by any
        // selected customer. A visible box may thus be of no use to some of them; those customers
        // leave the type out.
        box.Visible = most >= Ord(code) - 1;
        box.Bold = !active.Visible && code == m_customer->GetActivePlanType();
        box.Some = m_customers.GetPlanTypeUsage(code) == 1;
    }
    // Makes sure that the boxes start with a selection.
    afterBoxClick();
}

// Gives at most one marker per plan type, in the order of kPlanTypes: the first customer with a
// correction is enough, hence the break. The write right is read once and kept in the marker,
// where ClickEndCalcMarker looks it up.
void TRecalcController::addEndCalcMarkers()
{
    const bool mayToggle = mayWriteLevelData();
    for (PT code : kPlanTypes)
        for (TCustomer *customer : m_customers.Customers())
            if (customer->AnyEndCalcFactorCorrection(code)) {
                m_markers.push_back({code, false, mayToggle});
                break;
            }
}

void TRecalcController::showEndCalcInfo() { m_endCalcNote = !m_markers.empty(); }

QString TRecalcController::EndCalcNoteText() const
{
    if (m_customers.GetCount() > 1)
        return ResourceString("Please note that one or more of the selected customers has one or more active endcalculation factors.");
    return ResourceString("Please note that the selected customer has one or more active endcalculation factors.   "
                          "Click here to enter \"End Calculation\".");
}

// Rebuilds the rows with all marks pending, so it also serves as the reset before a run. Row j
// belongs to customer j of the list, which run and markResult rely on. The -1 tells the view that
// no single row is meant.
void TRecalcController::fillCustomerInfo()
{
    m_rows.clear();
    for (TCustomer *customer : m_customers.Customers()) {
        TCustomerRow row;
        row.Caption = customer->GetText();
        row.Row = TRunMark::rmPending;
        // Only columns for plan types in use become pending: an amount of 3 marks columns 0 to 2.
        // The cap of 5 keeps the loop out of the work-plan column, which is set separately.
        for (int c = 0, n = std::min<int>(customer->GetPlanTypeAmountUsed(), 5); c < n; ++c)
            row.Columns[std::size_t(c)] = TRunMark::rmPending;
        row.Columns[kWorkPlanColumn] = TRunMark::rmPending;
        m_rows.push_back(row);
    }
    m_view.RowsChanged(-1);
}

// --- Plan-type boxes -------------------------------------------------------------------------------

void TRecalcController::checkDefaultBox()
{
    // With differing active types no single plan type would suit all customers, so the active box
    // is the default.
    if (m_boxes[ActiveBox].Visible) {
        m_boxes[ActiveBox].Checked = true;
        return;
    }
    const PT active = m_customer ? m_customer->GetActivePlanType() : PT::ptPlanType0;
    // ptPlanType1 to ptPlanType4 check the box of the same number, for example ptPlanType3 box 3.
    // Plan type 0 and anything unexpected end at box 0.
    if (active == PT::ptNoPlanType)
        m_boxes[ActiveBox].Checked = true;
    else if (active > PT::ptPlanType0 && active <= PT::ptPlanType4)
        m_boxes[std::size_t(boxOf(active))].Checked = true;
    else
        m_boxes[0].Checked = true;
}

// Keeps the rule that something is selected: unchecking the last box brings the default back. If
// the only customer has plan type 2 active, clearing the last box checks box 2.
void TRecalcController::afterBoxClick()
{
    bool any = false;
    for (int b = 0; b <= ActiveBox; ++b)
        any = any || boxChecked(b);
    if (!any)
        checkDefaultBox();
    idleButtons();
}

// A completed run leaves the start button disabled. A box click comes through here and enables it
// again.
void TRecalcController::idleButtons()
{
    m_startEnabled = true;
    m_view.StateChanged();
}

void TRecalcController::ClickPlanTypeBox(int Box, bool Checked)
{
    if (Box < 0 || Box > ActiveBox)
        return;
    m_boxes[std::size_t(Box)].Checked = Checked;
    afterBoxClick();
}

void TRecalcController::SelectAllPlanTypes()
{
    for (TPlanTypeBox &box : m_boxes)
        if (box.Visible)
            box.Checked = true;
    m_view.StateChanged();
}

// Ends in afterBoxClick, so the result is the default selection and not an empty one.
void TRecalcController::UnselectAllPlanTypes()
{
    for (TPlanTypeBox &box : m_boxes)
        if (box.Visible)
            box.Checked = false;
    afterBoxClick();
}

// Selects everything if at least one visible plan type is unchecked, otherwise clears. The active
// box has no say in that test, but both actions include it when it is visible.
void TRecalcController::TogglePlanTypes()
{
    if (m_running)
        return;
    bool all = true;
    for (int b = 0; b < ActiveBox; ++b)
        if (m_boxes[std::size_t(b)].Visible && !m_boxes[std::size_t(b)].Checked)
            all = false;
    if (all)
        UnselectAllPlanTypes();
    else
        SelectAllPlanTypes();
}

// A type is chosen by its own box or through the active box. With only the active box checked, a
// customer whose active type is 1 gets type 1 and another with type 3 gets type 3, which is why
// the active type is a parameter.
bool TRecalcController::IsPlanTypeSelected(TPlanType PlanType, TPlanType Active) const
{
    const int box = boxOf(PlanType);
    if (box < 0 || box >= ActiveBox)
        return false;
    return boxChecked(box) || (boxChecked(ActiveBox) && PlanType == Active);
}

bool TRecalcController::IsPlanTypeToCalculate(TPlanType PlanType, const TCustomer &Customer) const
{
    return IsPlanTypeSelected(PlanType, Customer.GetActivePlanType()) && Customer.GetPlanTypeAmountUsed() >= Ord(PlanType) - 1;
}

// The set is per customer, since both the active type and the amount used differ between them. An
// empty set makes run skip the customer.
TPlanTypes TRecalcController::GetSelectedPlanTypes(const TCustomer &Customer) const
{
    TPlanTypes types;
    for (PT code : kPlanTypes)
        if (IsPlanTypeToCalculate(code, Customer))
            types.Include(code);
    return types;
}

// --- End-calculation markers -------------------------------------------------------------------------

void TRecalcController::ClickEndCalcMarker(TPlanType PlanType)
{
    for (TEndCalcMarker &marker : m_markers) {
        if (marker.PlanType != PlanType)
            continue;
        // The right is tested before the running state, so a user without it gets the message
        // during a run as well, while others find the click ignored.
        if (!marker.MayToggle) {
            m_view.ShowNotAllowed(PlanType);
            return;
        }
        if (m_running)
            return;
        marker.Deactivated = !marker.Deactivated;
        // The set repeats the marker's flag because it is what the level engine receives and what
        // Start consults for its warning. Both must change together.
        if (marker.Deactivated)
            m_deactivatedEndCalcPlanTypes.Include(PlanType);
        else
            m_deactivatedEndCalcPlanTypes.Exclude(PlanType);
        m_view.StateChanged();
        return;
    }
}

// Only records the wish and returns true; the caller does the closing. It is refused during a run,
// while closing is not possible, and for several customers, where it would be unclear whose end
// calculation to open.
bool TRecalcController::ClickEndCalcNote()
{
    if (m_running || m_customers.GetCount() != 1 || !CloseEnabled())
        return false;
    m_openEndCalcOnClose = true;
    return true;
}

// --- Counting --------------------------------------------------------------------------------------

int TRecalcController::countTree(TLevel &Level, bool Pump)
{
    // The level itself counts as one: a level with two childless children gives 3. A level without
    // a child list gives 1.
    int count = 1;
    TLevelList *children = Level.GetLevelList();
    for (int i = 0, n = children ? children->GetCount() : 0; i < n; ++i) {
        count += countTree(*children->GetItems(i), Pump);
        if (Pump) {
            // The bar follows the count whenever the window gets to show it.
            m_stepMax = std::max(m_stepMax, count);
            // Letting messages through may bring in a stop request, so m_stopped is tested right
            // after it. Each enclosing call then breaks off too, and the count returned is only
            // partial.
            if (TMessagePump::Pump())
                m_view.BarsChanged();
        }
        if (m_stopped)
            break;
    }
    return count;
}

// During the walk the step maximum is a growing guess, the largest subtree counted so far. The
// exact number replaces it at the end.
int TRecalcController::CountLevelTree(TLevel &Level)
{
    const TTreeRows rows(Level);
    m_stepMax = 0;
    const int count = countTree(Level, true);
    m_stepMax = count;
    m_view.BarsChanged();
    return count;
}

// One unit of work per level plus one per work plan, matching the steps of the run: 40 levels and
// 3 plans give 43. Without Pump the bars are left alone.
int TRecalcController::countCustomer(TCustomer &Customer, bool Pump)
{
    const TTreeRows rows(Customer);
    const int levels = Pump ? CountLevelTree(Customer) : countTree(Customer, false);
    return levels + workPlanCount(Customer);
}

int TRecalcController::countAll(bool FirstActivation)
{
    int total = 0;
    const int n = m_customers.GetCount();
    for (int i = 0; i < n && !m_stopped; ++i) {
        if (FirstActivation && n > 1)
            setInfo(kCounting + QString::number(i + 1) + QLatin1Char('/') + QString::number(n));
        // The running total goes to the bar after each customer, so its maximum grows while
        // counting.
        total += countCustomer(*m_customers.GetCustomer(i), true);
        m_maxTotal = total;
        m_view.BarsChanged();
        // PumpNow instead of Pump: the 50 ms limit could otherwise swallow the "2/5" of a customer
        // that is counted quickly.
        if (FirstActivation)
            TMessagePump::PumpNow();
    }
    return total;
}

// Acts only on the first call. Synchronisation is paused before the count and stays so until a run
// ends or the window is closed, even if no run is started.
void TRecalcController::Activate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    fillCustomerInfo();
    pause();
    setInfo(kCounting);
    const bool server = CurrConnectionType == TConnectionType::ctSQLServer;
    // The busy state is shown only for SQL Server. It is cleared before idleButtons, whose
    // StateChanged makes the view see the end of it.
    if (server) {
        m_countingBusy = true;
        m_view.StateChanged();
    }
    const int total = countAll(true);
    setInfo(QString());
    m_overallPos = 0;
    m_overallMax = m_maxTotal = total;
    m_view.BarsChanged();
    m_countingBusy = false;
    idleButtons();
}

// --- Synchronisation ---------------------------------------------------------------------------------

void TRecalcController::pause()
{
    // The flag goes with every pause and resume, so that Closed knows whether a resume is still
    // owed.
    m_sync.Pause();
    m_syncPaused = true;
}

void TRecalcController::resume()
{
    m_sync.Resume();
    m_syncPaused = false;
}

// After a run the synchronisation is already resumed; the flag prevents a second Resume.
void TRecalcController::Closed()
{
    if (m_syncPaused)
        resume();
}

// --- The run -------------------------------------------------------------------------------------------

void TRecalcController::Start()
{
    // ptNoPlanType tells the view that the refusal concerns the start as a whole and not one
    // marker.
    if (!mayWriteLevelData()) {
        m_view.ShowNotAllowed(PT::ptNoPlanType);
        return;
    }
    // The first press only warns and returns; the flag then lets the second press through. Run
    // clears it at the end, so the next run warns again. Plan types whose correction has been
    // deactivated by its marker do not cause the warning.
    if (!m_endCalcWarned) {
        for (PT code : kPlanTypes)
            for (TCustomer *customer : m_customers.Customers())
                if (IsPlanTypeSelected(code, customer->GetActivePlanType()) &&
                    !m_deactivatedEndCalcPlanTypes.Contains(code) && customer->AnyNeedForEndCalculation(code))
                    m_endCalcWarned = true;
        if (m_endCalcWarned) {
            m_view.ShowStartWarning(
                ResourceString("Warning!"),
                ResourceString("One or more plantypes have endcalc corrections factors added.\r\n"
                               "Therefore, this calculation will not result in any useful time and cost data.\r\n"
                               "You can still start this recalculation by pressing the [START]-button again,\r\n"
                               "but please be aware of the variation of the result.\r\n\r\n"
                               "Press the [START]-button again to start the recalculation."));
            return;
        }
    }
    // A refusal leaves the warning flag set, so the next press asks about the program codes again
    // but does not repeat the warning.
    if (ValidateProgramCodes && !ConfirmProgramCodeCorrection())
        return;
    run();
}

// Counts first, then recalculates customer by customer. Everything after the try block runs on
// success, stop and error alike: it resumes synchronisation, ends the running state and arms the
// warning again. An early return in between would leave the window in the running state.
void TRecalcController::run()
{
    fillCustomerInfo();
    pause();
    m_view.LogCleared();
    m_stopped = false;
    m_running = true;
    m_endCalcNote = false;
    m_runStart = m_customerStart = m_clock();
    m_view.StateChanged();

    bool lastSucceeded = false;
    try {
        m_view.AnimationChanged(true, true);
        std::vector<int> levelCounts;
        int total = 0;
        for (int i = 0, n = m_customers.GetCount(); i < n && !m_stopped; ++i) {
            const int levels = CountLevelTree(*m_customers.GetCustomer(i));
            // Kept for the step bar of each customer. A stop while counting leaves this list
            // shorter than the customer list, but the loop below is then not entered, so
            // levelCounts[j] exists there.
            levelCounts.push_back(levels);
            total += levels + workPlanCount(*m_customers.GetCustomer(i));
        }
        m_view.AnimationChanged(true, false);
        m_overallPos = 0;
        m_overallMax = m_maxTotal = total;
        m_view.BarsChanged();
        m_totalPoints = 0;
        m_lastTotalPercent = 0;
        m_view.SeriesCleared(TotalSeries);
        if (!m_stopped) {
            // The clocks start again here, so the time spent counting enters neither the rates nor
            // the total time reported.
            m_runStart = m_customerStart = m_clock();
            m_view.AnimationChanged(false, true);
            const int n = m_customers.GetCount();
            for (int j = 0; j < n; ++j) {
                m_currentIndex = j;
                // Follows the loop because calcInstance needs the customer at work for its
                // progress text.
                m_customer = m_customers.GetCustomer(j);
                const QString line = ResourceString("Recalculate customer %1/%2").arg(j + 1).arg(n);
                // A customer without a selected plan type is marked done and counts as success, so
                // it neither stops the run nor turns the result into an error.
                if (GetSelectedPlanTypes(*m_customer).Empty()) {
                    log(ResourceString("Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)").arg(j + 1).arg(n));
                    m_rows[std::size_t(j)].Row = TRunMark::rmDone;
                    m_view.RowsChanged(j);
                    lastSucceeded = true;
                    continue;
                }
                log(line);
                m_stepCount = levelCounts[std::size_t(j)];
                // One failed or stopped customer ends the loop; the rows after it stay pending.
                lastSucceeded = recalculateOneCustomer(j);
                if (!lastSucceeded)
                    break;
            }
        }
    } catch (const std::exception &e) {
        lastSucceeded = false;
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
    m_view.AnimationChanged(false, false);
    log(ResourceString("Total time used: %1").arg(FormatMinSec(m_runStart.msecsTo(m_clock()))));
    showRunResult(lastSucceeded);
    m_overallPos = 0;
    m_view.BarsChanged();
    m_running = false;
    // Only a stopped run can be started again at once. After any other end a box click is needed,
    // see idleButtons.
    m_startEnabled = m_stopped;
    resume();
    m_endCalcWarned = false;
    m_view.StateChanged();
}

// Puts the outcome in place of the percentage and keeps the rest of the last progress text: "87%"
// followed by time and rate becomes "User break" followed by the same time and rate. Without a
// percent sign the whole text is kept.
void TRecalcController::showRunResult(bool LastSucceeded)
{
    const QString head = m_stopped ? ResourceString("User break") : LastSucceeded ? ResourceString("Finished") : ResourceString("Error!");
    const int percent = m_info.indexOf(QLatin1Char('%'));
    setInfo(head + (percent >= 0 ? m_info.mid(percent + 1) : m_info));
}

bool TRecalcController::recalculateOneCustomer(int Index)
{
    TCustomer &customer = *m_customers.GetCustomer(Index);
    const TPlanTypes planTypes = GetSelectedPlanTypes(customer);
    QStringList numbers;
    for (PT code : kPlanTypes)
        if (planTypes.Contains(code))
            numbers << QString::number(boxOf(code));
    log(ResourceString("Recalculating \t%1: %2").arg(customer.GetUserID(), customer.GetText()));
    log(ResourceString("Plantypes: \t%1").arg(numbers.join(QStringLiteral(" / "))));
    log(QStringLiteral("================="));

    TTimeCostPTList &totals = *customer.GetSumTotalList();
    TTimeCostPTList &sums = *customer.GetSumList();
    // Both sum lists stay in calculation mode for the whole customer. Each BeginCalc needs its
    // EndCalc, so an exception ends them too before it goes on to run, which shows it. A new
    // return inside the try block would break the pairing.
    totals.BeginCalc(true);
    sums.BeginCalc(true);
    bool success = false;
    try {
        if (!ReloadCostValues || reloadCosts(customer)) {
            logStepStart(ResourceString("Starting levels recalc."));
            // The work plans are started only after the levels have succeeded; a failure or stop
            // there leaves their column pending.
            if (recalculateLevels(customer)) {
                logStepEnd(ResourceString("Levels recalculated."));
                logStepStart(ResourceString("Starting workplan recalc."));
                success = recalculateWorkPlans(customer);
                if (success)
                    logStepEnd(ResourceString("Workplans recalculated."));
                else
                    log(ResourceString("Error recalculating workplans."));
                markResult(kWorkPlanColumn, success);
                // The levels step marked the plan types done; work plans left unfinished undo that.
                if (!success)
                    for (PT code : kPlanTypes)
                        if (planTypes.Contains(code))
                            customer.SetNeedsRecalcPT(true, code);
            } else {
                log(ResourceString("Error recalculating levels."));
            }
        }
    } catch (...) {
        totals.EndCalc();
        sums.EndCalc();
        throw;
    }
    totals.EndCalc();
    sums.EndCalc();
    // One reading serves as the end of this customer and the start of the next, so no time is lost
    // or counted twice between them.
    const QDateTime now = m_clock();
    for (const QString &line : CustomerEndLines(m_customerStart.msecsTo(now)))
        log(line);
    m_customerStart = now;
    return success;
}

// Covers the customer, its work plans and the department lists of the ten types with their
// sub-departments. An exception becomes false like any other failure, so the caller skips levels
// and work plans and the run ends.
bool TRecalcController::reloadCosts(TCustomer &Customer)
{
    try {
        if (!Customer.UpdateCosts())
            return false;
        if (TWorkPlanList *plans = Customer.GetWorkPlanList())
            for (int i = 0, n = plans->GetCount(); i < n; ++i)
                plans->GetItems(i)->UpdateCosts();
        for (TDepartmentType type : kDepartmentTypes)
            if (!reloadDepartmentCosts(Customer.DepartmentList(type)))
                return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool TRecalcController::recalculateLevels(TCustomer &Customer)
{
    // m_stepCount was set by run to this customer's level count, so the step bar matches the
    // engine's callbacks.
    setStepMax(m_stepCount);
    m_workPlanPhase = false;
    // Each customer draws its own curve. The index counts down and wraps from 0 to TotalSeries -
    // 1, so it does not hit the total curve; a curve used earlier is cleared first.
    m_currentSeries = m_currentSeries - 1 < 0 ? TotalSeries - 1 : m_currentSeries - 1;
    m_view.SeriesCleared(m_currentSeries);
    bool success = false;
    try {
        calc::TCalcRoom room(&Customer);
        room.SetPreventCalcOfLockedLevels(DoNotRecalculateLocked);
        room.SetValidateProgramCode(ValidateProgramCodes);
        room.SetOnCalcInstance([this](TBaseObject *Instance, calc::TCalcState State, bool Ping, bool &Continue) {
            calcInstance(Instance, int(State), Ping, Continue);
        });
        room.RecalculateCustomer(GetSelectedPlanTypes(Customer), m_deactivatedEndCalcPlanTypes);
        // A stop makes the engine return normally, without an exception, so success has to be read
        // from the flag.
        success = !m_stopped;
    } catch (const std::exception &e) {
        MessageDlgCaption(ResourceString("Error!"), QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    // Levels are calculated for all selected plan types in one go, so they share one result. The
    // marks are set after the catch so that a failure shows as well.
    const TPlanTypes planTypes = GetSelectedPlanTypes(Customer);
    for (PT code : kPlanTypes)
        if (planTypes.Contains(code))
            markResult(boxOf(code), success);
    resetProgressText();
    return success;
}

bool TRecalcController::recalculateWorkPlans(TCustomer &Customer)
{
    bool success = false;
    try {
        calc::TCalcWorkPlan model(&Customer);
        // Switches off the customer curve in stepProgress, whose rate is meant for levels only.
        m_workPlanPhase = true;
        setStepMax(workPlanCount(Customer));
        model.SetOnCalcInstance([this](TBaseObject *Instance, calc::TCalcState State, bool Ping, bool &Continue) {
            calcInstance(Instance, int(State), Ping, Continue);
        });
        model.RecalculateCustomerPlans(false, GetSelectedPlanTypes(Customer));
        // A stopped step left plans as they were: they are not recalculated.
        success = !m_stopped;
    } catch (...) {
        // No message here: the caller logs the error and marks the column as failed.
        success = false;
    }
    resetProgressText();
    return success;
}

// Failure sticks to the row: once one column has failed, a later success marks its own column but
// leaves the row failed.
void TRecalcController::markResult(int Column, bool Success)
{
    if (m_currentIndex < 0 || m_currentIndex >= int(m_rows.size()))
        return;
    TCustomerRow &row = m_rows[std::size_t(m_currentIndex)];
    const TRunMark mark = Success ? TRunMark::rmDone : TRunMark::rmFailed;
    row.Columns[std::size_t(Column)] = mark;
    if (row.Row != TRunMark::rmFailed)
        row.Row = mark;
    m_view.RowsChanged(m_currentIndex);
}

// --- Progress ---------------------------------------------------------------------------------------

void TRecalcController::setStepMax(int Maximum)
{
    // m_stepCount is set along with the bar because logStepEnd reports it: 40 after the levels
    // step, 3 after a step with 3 work plans.
    m_stepMax = m_stepCount = Maximum;
    m_stepPos = 0;
    m_lastStepPercent = 0;
    m_view.BarsChanged();
}

void TRecalcController::resetProgressText()
{
    m_progressText = ResourceString("Recalculation progress info");
    m_view.ProgressTextChanged(m_progressText, true);
    // m_stepCount is deliberately left out: both steps come through here before logStepEnd writes
    // the number of items.
    m_stepMax = m_stepPos = 0;
    m_view.BarsChanged();
}

void TRecalcController::setProgressText(const QString &Text)
{
    // The engine may report the same item repeatedly; the view is called only when the text
    // differs.
    if (Text == m_progressText)
        return;
    m_progressText = Text;
    m_view.ProgressTextChanged(Text, false);
}

void TRecalcController::setInfo(const QString &Text)
{
    m_info = Text;
    m_view.InfoChanged(Text);
}

void TRecalcController::log(const QString &Line) { m_view.LogAdded(Line); }

void TRecalcController::logStepStart(const QString &Text)
{
    m_stepStart = m_clock();
    log(StepStartLine(m_stepStart, Text));
}

void TRecalcController::logStepEnd(const QString &Text)
{
    const QDateTime now = m_clock();
    log(StepEndLine(now, Text, m_stepCount, FormatMinSec(m_stepStart.msecsTo(now))));
}

double TRecalcController::secondsSince(const QDateTime &Start) const { return Start.msecsTo(m_clock()) / 1000.0; }

void TRecalcController::calcInstance(TBaseObject *Instance, int Kind, bool Ping, bool &Continue)
{
    // Set before anything else, so the engine gets its answer on each path. A stop that arrives
    // during the pump below is therefore passed on with the next callback.
    Continue = !m_stopped;
    // This kind only asks whether to go on: no messages are let through and no progress is
    // counted.
    if (Kind == int(calc::TCalcState::csContinue))
        return;
    TMessagePump::Pump();
    if (Instance && Continue)
        setProgressText(InstanceText(Kind, Instance, m_customer));
    if (Ping)
        stepProgress();
}

// Rounds the estimated total more coarsely the more time remains, so the shown figure does not
// change with every item. With 25 s remaining 47 becomes 47 / 5 * 5 + 5 = 50; with 90 s remaining
// 200 becomes 200 / 15 * 15 + 20 = 215. Below 10 s the total is shown as it is.
int TRecalcController::AdjustedTotal(int Remaining, int Total)
{
    if (Remaining >= 10 && Remaining < 20)
        return Total / 2 * 2 + 1;
    if (Remaining >= 20 && Remaining < 30)
        return Total / 5 * 5 + 5;
    if (Remaining >= 30 && Remaining < 60)
        return Total / 10 * 10 + 10;
    if (Remaining >= 60 && Remaining < 1000000)
        return Total / 15 * 15 + 20;
    return Total;
}

// Called once per finished item; advances both bars and derives the curves and the info text from
// them.
void TRecalcController::stepProgress()
{
    ++m_overallPos;
    ++m_stepPos;
    const int p = Percent(m_overallPos, m_overallMax);
    const int q = Percent(m_stepPos, m_stepMax);
    const QDateTime now = m_clock();
    const qint64 elapsedMs = m_runStart.msecsTo(now);
    const double e = elapsedMs / 1000.0;
    // The percentage must stay at the front: showRunResult cuts the text at the first percent
    // sign.
    const QString head = QString::number(p) + QStringLiteral("%   ") + FormatMinSec(elapsedMs);
    const double perItem = m_overallPos > 0 ? e / m_overallPos : 0;
    // Held far below the integer range: an estimate of days still shows and ends nothing.
    const auto seconds = [](double Value) { return int(std::min(std::floor(std::abs(Value)), 1e9)); };
    // The difference is negative until the end, which the abs in seconds evens out. With 200 of
    // 1000 items after 10 s an item takes 0.05 s, so 40 s remain of 50 s, and AdjustedTotal makes
    // 50 / 10 * 10 + 10 = 60 of it.
    const int remaining = seconds((m_overallPos - m_overallMax) * perItem);
    const int total = AdjustedTotal(remaining, seconds(m_overallMax * perItem));

    // One point per 5 % of the step. Several items can share a percentage, so the last one drawn
    // is remembered; as it starts at 0, nothing is drawn before the first 5 %.
    if (!m_workPlanPhase && q % 5 == 0 && q != m_lastStepPercent) {
        m_view.SeriesColourChanged(m_currentSeries, q == 100 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xFF, 0x80, 0x00));
        // Measured from the start of this step, so the customer curve shows its own speed while
        // the total curve below averages over the whole run.
        const double stepSeconds = m_stepStart.msecsTo(now) / 1000.0;
        const double rate = stepSeconds > 0 ? m_stepPos / stepSeconds : 0;
        // The first rate is drawn at 0 as well, so the curve begins at the left edge. The total
        // curve does the same at 4 %.
        if (q == 5)
            m_view.PointAdded(m_currentSeries, 0, rate);
        m_view.PointAdded(m_currentSeries, q, rate);
        m_lastStepPercent = q;
    }
    const double rate = e > 0 ? m_overallPos / e : 0;
    if (p % 4 == 0 && p != m_lastTotalPercent) {
        if (m_totalPoints > 50) {
            m_view.PointRemoved(TotalSeries, p / 2);
            --m_totalPoints;
        }
        // The axis is only ever raised here, so a slower stretch does not rescale the chart.
        if (m_axisMaximum < rate) {
            m_axisMaximum = rate;
            m_view.AxisMaximumRaised(rate);
        }
        if (p == 4) {
            m_view.PointAdded(TotalSeries, 0, rate);
            ++m_totalPoints;
        }
        m_view.PointAdded(TotalSeries, p, rate);
        ++m_totalPoints;
        m_lastTotalPercent = p;
    }
    QString info = ResourceString("%1   (%2/sec.)").arg(head, QString::number(rate, 'f', 0));
    // The estimate appears from 4 % on; before that the time per item rests on too few items.
    if (p > 3)
        info = ResourceString("%1   (%2/sec.)      Estimated total time:  %3")
                   .arg(head, QString::number(rate, 'f', 0), FormatSeconds(total));
    setInfo(info);
}

} // namespace kv::recalc
