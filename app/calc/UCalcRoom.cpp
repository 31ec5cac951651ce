#include "app/calc/UCalcRoom.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/LookupScope.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "persistence/mappers/CustomerRows.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <exception>

namespace kv::calc {

using P = TPeriodType;
using PT = TPlanType;

namespace {

constexpr TDepartmentType kDepartmentTypes[] = {
    TDepartmentType::dtDepA, TDepartmentType::dtDepB, TDepartmentType::dtDepC, TDepartmentType::dtDepD,
    TDepartmentType::dtDepE, TDepartmentType::dtDepF, TDepartmentType::dtDepG, TDepartmentType::dtDepH,
    TDepartmentType::dtDepI, TDepartmentType::dtDepJ};

constexpr PT kPlanTypes[] = {PT::ptPlanType0, PT::ptPlanType1, PT::ptPlanType2, PT::ptPlanType3, PT::ptPlanType4};

// The period types a level keeps from the customer's: every one but the trim rounds.
TPeriodTypes withoutTrimRounds(TPeriodTypes Types)
{
    TPeriodTypes kept;
    for (P p : {P::ptNone, P::ptPeriod1, P::ptPeriod2, P::ptPeriod3, P::ptPeriodic1, P::ptPeriodic2, P::ptSpring})
        if (Types.Contains(p))
            kept.Include(p);
    if (Types.Bits() & (std::uint64_t(1) << 31))
        kept += TPeriodTypes::FromBits(std::uint64_t(1) << 31);
    return kept;
}

// Undoes what an unfinished calculation did to a bracketed list: every sum (and week planning)
// gets the values it had when the bracket opened, so the closing bracket writes nothing.
void restoreOldValues(TTimeCostPTList &List)
{
    for (int i = 0, n = List.GetCount(); i < n; ++i) {
        TTimeCostPT *sum = List.GetItems(i);
        sum->RestoreOldValues();
        if (auto *levelSum = dynamic_cast<TLevelSum *>(sum)) {
            TWeekPlanningList *plannings = levelSum->GetWeekPlanningList();
            for (int k = 0, m = plannings->GetCount(); k < m; ++k)
                static_cast<TWeekPlanning *>(plannings->GetItem(k))->RestoreOldValues();
        }
    }
}

// TSFObjFuncs::ObjectTypeHasWorkType from a table made once: the sums of every level and
// department ask it per key, and the table is a read where the question is a call into the shell.
bool hasWorkType(int ObjectType, int WorkType)
{
    constexpr int kObjectTypes = 8, kWorkTypes = 12;
    static const auto table = [] {
        std::array<std::array<bool, kWorkTypes>, kObjectTypes> t{};
        for (int o = 0; o < kObjectTypes; ++o)
            for (int w = 0; w < kWorkTypes; ++w)
                t[std::size_t(o)][std::size_t(w)] = TSFObjFuncs::ObjectTypeHasWorkType(o, w);
        return t;
    }();
    if (ObjectType < 0 || ObjectType >= kObjectTypes || WorkType < 0 || WorkType >= kWorkTypes)
        return TSFObjFuncs::ObjectTypeHasWorkType(ObjectType, WorkType);
    return table[std::size_t(ObjectType)][std::size_t(WorkType)];
}

// The totals a level passes up: its own sums for a level without children, else its total list.
TTimeCostPTList &totalsOf(TLevel &Level)
{
    TLevelList *children = Level.LevelListRef();
    if (children && children->GetCount() > 0)
        return *Level.GetSumTotalList();
    return *Level.GetSumList();
}

} // namespace

// --- Write batches -------------------------------------------------------------------------------

// The writes of a customer recalculation reach the database through the mapper list's
// transactions: one transaction for every LevelsPerBatch levels finished, so that a large
// customer is neither written one commit per row nor held in memory as a whole.
class TCalcRoom::TWriteBatch {
public:
    static constexpr int LevelsPerBatch = 200;

    TWriteBatch() : m_list(dynamic_cast<TProxyList *>(ProcessProxyList())) { begin(); }
    ~TWriteBatch()
    {
        if (!m_open)
            return;
        try {
            m_list->EndTransaction();
        } catch (...) {
            LogHandledFailure(QStringLiteral("Recalculation"));
        }
    }
    TWriteBatch(const TWriteBatch &) = delete;
    TWriteBatch &operator=(const TWriteBatch &) = delete;

    void LevelFinished()
    {
        if (++m_levels < LevelsPerBatch)
            return;
        Finish();
        begin();
    }
    // Writes the batch; raises what the write raised.
    void Finish()
    {
        if (!m_open)
            return;
        m_open = false;
        m_levels = 0;
        m_list->EndTransaction();
    }

private:
    void begin()
    {
        if (!m_list)
            return;
        m_list->BeginTransaction();
        m_open = true;
    }

    TProxyList *m_list;
    bool m_open = false;
    int m_levels = 0;
};

// --- Creation and binding ------------------------------------------------------------------------

TCalcRoom::TCalcRoom(TCustomer *Customer)
    : m_loadedTimeAndCosts(std::make_unique<TTimeAndCostList>()),
      m_loadedTimeAndCostTotals(std::make_unique<TTimeAndCostList>()), m_customer(Customer)
{
    if (Customer) {
        SetBasisSet(Customer->GetBasisSet());
        SetPeriodProfile(Customer->GetPeriodProfile());
        SetCalendarData(Customer->GetCalendarData());
    }
    SetShownDBTime(TDBType::dbLevel);
    CalcSplitFactors(Customer);
}

TCalcRoom::~TCalcRoom() = default;

TCustomer *TCalcRoom::GetCustomer() const
{
    if (m_level)
        return m_level->GetCustomerLevel();
    return m_customer;
}

void TCalcRoom::SetCustomer(TCustomer *Customer)
{
    if (Customer != m_customer) {
        m_customer = Customer;
        if (Customer) {
            SetBasisSet(Customer->GetBasisSet());
            SetPeriodProfile(nullptr);
            SetPeriodProfile(Customer->GetPeriodProfile());
            SetCalendarData(Customer->GetCalendarData());
            SetCalcPeriodTypes(withoutTrimRounds(GetCalcPeriodTypes()) + Customer->UsedTrimRoundsAsPeriodTypes());
        }
    }
    CalcSplitFactors(m_customer);
    if (m_customer)
        m_customer->Init();
}

void TCalcRoom::CalcSplitFactors(TCustomer *Customer)
{
    if (!Customer) {
        SetSplitFactorPeriodic1(0);
        SetSplitFactorPeriodic2(0);
        SetSplitFactorSpringClean(0);
        SetRoundsPerYearFactorPeriodic1(0);
        SetRoundsPerYearFactorPeriodic2(0);
        SetRoundsPerYearFactorSpringClean(0);
        return;
    }
    const double yearlyPerDay = GetDailyFrequency(TFreqPeriodType::fptYearly, 0);
    double p1 = GetDailyFrequency(Customer->GetFreqSplitFreqPeriodTypePeriodic1(),
                                  Customer->GetFreqSplitMultiplyDividePeriodic1());
    double p2 = GetDailyFrequency(Customer->GetFreqSplitFreqPeriodTypePeriodic2(),
                                  Customer->GetFreqSplitMultiplyDividePeriodic2());
    const double spring = GetDailyFrequency(Customer->GetFreqSplitFreqPeriodTypeSpring(),
                                            Customer->GetFreqSplitMultiplyDivideSpring());
    if (p1 == p2 || p1 == spring)
        p1 = 0;
    if (p2 == p1 || p2 == spring)
        p2 = 0;
    SetSplitFactorPeriodic1(p1);
    SetSplitFactorPeriodic2(p2);
    SetSplitFactorSpringClean(spring);
    const auto rounds = [yearlyPerDay](double Split) { return TCalc::SafeDivide(yearlyPerDay, Split); };
    if (Customer->GetRoundsPerYearPeriodic1() < rounds(p1))
        Customer->SetRoundsPerYearPeriodic1(rounds(p1));
    if (Customer->GetRoundsPerYearPeriodic2() < rounds(p2))
        Customer->SetRoundsPerYearPeriodic2(rounds(p2));
    if (Customer->GetRoundsPerYearSpring() < rounds(spring))
        Customer->SetRoundsPerYearSpring(rounds(spring));
    SetRoundsPerYearFactorPeriodic1(GetDailyFrequency(TFreqPeriodType::fptNoPeriodType, Customer->GetRoundsPerYearPeriodic1()));
    SetRoundsPerYearFactorPeriodic2(GetDailyFrequency(TFreqPeriodType::fptNoPeriodType, Customer->GetRoundsPerYearPeriodic2()));
    SetRoundsPerYearFactorSpringClean(GetDailyFrequency(TFreqPeriodType::fptNoPeriodType, Customer->GetRoundsPerYearSpring()));
}

void TCalcRoom::AssignLevel(TLevel *Level)
{
    if (Level && Level == m_level)
        return;
    Clear();
    m_level = Level;
    if (Level)
        SetCustomer(Level->GetCustomerLevel());
    SetBasisSet(nullptr);
    TCustomer *customer = GetCustomer();
    if (!customer)
        return;
    SetBasisSet(customer->GetBasisSet());
    SetPeriodProfile(customer->GetPeriodProfile());
    SetCalendarData(customer->GetCalendarData());
    SetSelectedPlanType(customer->GetActivePlanType());
    LoadLevel(Level, false);
}

void TCalcRoom::Clear()
{
    TCalcModel::Clear();
    m_level = nullptr;
    m_customer = nullptr;
    m_loadedTimeAndCosts->Clear();
    m_loadedTimeAndCostTotals->Clear();
    GetOwnerDBs().SetOwnerID(TDBType::dbLevel, -1);
    LoadFreqRelation(nullptr);
    LoadProgramInfo(nullptr);
}

void TCalcRoom::SetSelectedPlanType(TPlanType Value)
{
    // The level's factors and the end calculation are those of the new plan type.
    StoreSelectedPlanType(Value);
    applyPlanType(Value);
    TCalcModel::SetSelectedPlanType(Value);
}

void TCalcRoom::applyPlanType(TPlanType PlanType)
{
    if (!m_level)
        return;
    SetInActive(m_level->GetInActiveByPlanType(PlanType));
    TPlan *plan = m_level->GetPlanList()->FindPlan(PlanType);
    LoadFreqRelation(plan ? plan->GetServiceInfo() : nullptr);
    LoadProgramInfo(plan ? plan->GetProgramInfo() : nullptr);
    applyLevelFactors();
}

namespace {

constexpr int kMaxFactorDepth = 32;

// The factors of the object types 1-7 of Level's own record, as parts (100 % is 1).
std::array<double, 8> ownFactors(TLevel &Level)
{
    std::array<double, 8> own{};
    const TFactorInfo *factors = Level.GetFactorInfo();
    for (int t = 1; t <= 7; ++t)
        own[std::size_t(t)] = (factors ? double(factors->GetFactor(TObjectType(t))) : 100) / 100;
    return own;
}

// The walk of TLevel::AccuFactor for the object types 1-7 at once, reading at most MaxDepth
// levels up from Level: each level's factor record is read once instead of once per object type,
// and the product is taken in the same order (the * 100 left out).
struct TFactorWalk {
    std::array<double, 8> Product{};
    int Depth = 0;    // the levels read
    bool Top = false; // whether the last level read is a customer (its factor counts)
};
TFactorWalk walkFactors(TLevel &Level, int MaxDepth)
{
    std::array<std::array<double, 8>, kMaxFactorDepth> own; // rows 0 … Depth - 1 are written before use
    TFactorWalk walk;
    for (TLevel *level = &Level; level && walk.Depth < MaxDepth;) {
        own[std::size_t(walk.Depth++)] = ownFactors(*level);
        if (Ord(level->GetLevelType()) <= Ord(TLevelType::ltCustomer)) {
            walk.Top = true;
            break;
        }
        TLevel *owner = level->GetParentLevel();
        if (!owner || owner->GetOID() < 0)
            break;
        level = owner;
    }
    for (int t = 1; t <= 7; ++t) {
        // A customer's own factor, else 1 above the highest stored level, times each level below.
        double product = walk.Top ? own[std::size_t(walk.Depth - 1)][std::size_t(t)] : 1;
        for (int d = walk.Depth - 2; d >= 0; --d)
            product = product * own[std::size_t(d)][std::size_t(t)];
        walk.Product[std::size_t(t)] = product;
    }
    return walk;
}

// TLevel::AccuFactor of the object types 1-7 at once.
std::array<double, 8> accuFactors(TLevel &Level)
{
    const TFactorWalk walk = walkFactors(Level, kMaxFactorDepth);
    std::array<double, 8> result{};
    for (int t = 1; t <= 7; ++t)
        result[std::size_t(t)] = walk.Depth == kMaxFactorDepth && !walk.Top
                                     ? Level.AccuFactor(TObjectType(t), TPlanType::ptNoPlanType) // deeper than any tree
                                     : walk.Product[std::size_t(t)] * 100;
    return result;
}

} // namespace

std::array<double, 8> TCalcRoom::levelFactors(TLevel &Level)
{
    TCustomer *customer = Level.GetCustomerLevel();
    if (!m_keepProducts || !customer)
        return accuFactors(Level);
    // The walk from Level is Level's own factors, then the walk from its stored parent: the
    // parent's product, taken once per plan type, times Level's own gives the same product.
    const std::array<double, 8> own = ownFactors(Level);
    if (Ord(Level.GetLevelType()) <= Ord(TLevelType::ltCustomer))
        return accuFactors(Level);
    TLevel *owner = Level.GetParentLevel();
    if (!owner || owner->GetOID() < 0)
        return accuFactors(Level);
    const TPlanType active = customer->GetActivePlanType();
    auto kept = std::find_if(m_keptProducts.rbegin(), m_keptProducts.rend(), [&](const TKeptProduct &K) {
        return K.Level == owner && K.ActivePlanType == active;
    });
    if (kept == m_keptProducts.rend()) {
        // Level is one more level: the parent's walk may read one level fewer than Level's, and
        // a walk that reads all of them may have been cut.
        const TFactorWalk walk = walkFactors(*owner, kMaxFactorDepth - 2);
        m_keptProducts.push_back({owner, active, walk.Top || walk.Depth < kMaxFactorDepth - 2, walk.Product});
        kept = m_keptProducts.rbegin();
    }
    if (!kept->Complete)
        return accuFactors(Level);
    std::array<double, 8> result{};
    for (int t = 1; t <= 7; ++t)
        result[std::size_t(t)] = kept->Product[std::size_t(t)] * own[std::size_t(t)] * 100;
    return result;
}

void TCalcRoom::applyLevelFactors()
{
    using O = TObjectType;
    const PT plan = GetSelectedPlanType();
    const std::array<double, 8> factors = levelFactors(*m_level);
    const auto of = [&factors](O Type) { return factors[std::size_t(Ord(Type))]; };
    SetFactorFlo(of(O::otFloor));
    SetFactorInv(of(O::otInventory));
    SetFactorWal(of(O::otWall));
    SetFactorCei(of(O::otCeiling));
    SetFactorWin(of(O::otWindow));
    SetFactorSup(of(O::otSuppTime));
    SetFactorOut(of(O::otOutdoor));
    ApplyEndCalcFactors(GetCustomer(), plan);
}

// --- Loading -------------------------------------------------------------------------------------

void TCalcRoom::LoadLevel(TLevel *Level, bool RecalcInactive)
{
    if (!Level)
        return;
    try {
        GetOwnerDBs().SetOwnerID(TDBType::dbLevel, Level->GetOID());
        m_level = Level;
        SetCustomer(Level->GetCustomerLevel());
        SetAreaNetto(Level->GetAreaNetto());
        m_areaBrutto = Level->GetAreaBrutto();
        SetCircumference(Level->GetCircumference());
        SetHeight(Level->GetHeight());

        SetCalcObjectBasedTime(Level->GetCOBT());
        SetCalcAreaBasedTime(Level->GetCABT());
        SetCalcSimpleBasedTime(Level->GetCSBT());
        SetCalcTrimBasedTime(Level->GetCTBT());
        SetCalcCustomerBasedCosts(Level->GetCalcCustomerBasedCosts());
        SetCalcWorkPlanBasedCosts(Level->GetCalcWorkPlanBasedCosts());
        SetCalcDepartmentBasedCosts(Level->GetCalcDepartmentBasedCosts());
        SetCalcObjectAndMethodBasedCosts(Level->GetCalcObjectAndMethodBasedCosts());
        SetIncludePeriodic1Calculation(Level->GetIncludePeriodic1Calc());
        SetIncludePeriodic2Calculation(Level->GetIncludePeriodic2Calc());
        SetIncludeSpringCleaningCalculation(Level->GetIncludeSpringCleaningCalc());
        SetInclDailyFreqsP1(Level->GetIDFIP1());
        SetInclDailyFreqsP2(Level->GetIDFIP2());
        SetInclDailyFreqsP3(Level->GetIDFIP3());

        SetDepartmentA(Level->GetDepartmentA());
        SetDepartmentB(Level->GetDepartmentB());
        SetDepartmentC(Level->GetDepartmentC());
        SetDepartmentD(Level->GetDepartmentD());
        SetDepartmentE(Level->GetDepartmentE());
        SetDepartmentF(Level->GetDepartmentF());
        SetDepartmentG(Level->GetDepartmentG());
        SetDepartmentH(Level->GetDepartmentH());
        SetDepartmentI(Level->GetDepartmentI());
        SetDepartmentJ(Level->GetDepartmentJ());

        LoadParameterInfo(Level->GetParameterInfo());
        LoadWPParameterInfo(Level->GetWPParameterInfo());
        SetFurnishLevel(Level->GetFurnishLevel());

        LoadPersonalFactors(Level->GetCustomerLevel());

        if (RecalcInactive)
            SetInActive(Level->InActiveSelfOrParent(GetSelectedPlanType()));
        SetCalcPeriodTypes(withoutTrimRounds(GetCalcPeriodTypes()) + Level->UsedTrimRoundsAsPeriodTypes());
        const TTrimInfo2 *stdTrim = Level->GetDoStdOnTrimRounds();
        for (int period = 1; period <= 3; ++period)
            for (int round = 1; round <= 8; ++round)
                SetDoStdTrim(period, round,
                             stdTrim && stdTrim->GetTrimRoundValue(TPeriodType(2 * period - 1), TTrimRoundType(round)));

        if (!GetInActive()) {
            LoadBasisModel(dynamic_cast<TBasisModel *>(Level->GetBasisModel()));
            LoadWPBasisModel(dynamic_cast<TBasisModel *>(Level->GetWPBasisModel()));
            loadLevelElements();
        }
    } catch (const Exception &E) {
        RaiseRecalcError(E, ResourceString("Error asigning data"), Level);
    }
}

void TCalcRoom::loadLevelElements()
{
    for (int t = 1; t <= 7; ++t)
        LoadRelationList(TDBType::dbLevel, TObjectType(t), m_level->ObjectRelationList(TObjectType(t)), true, false,
                         false, TDBType::dbNone);
}

// --- Cost sources and trace columns --------------------------------------------------------------

double TCalcRoom::GetCustomerCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    const TCustomer *customer = GetCustomer();
    const ObjectWorkTypes::TCostInfo *cost = customer ? customer->GetCostInfo() : nullptr;
    return cost ? cost->GetValueCost(PeriodType, ObjectType, WorkType) : 0;
}

double TCalcRoom::GetDepartmentsCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    if (!m_level)
        return 0;
    double rate = 0;
    for (int d = 1; d <= 10; ++d)
        rate += GetDepartmentCostPerHour(d, PeriodType, ObjectType, WorkType);
    return rate;
}

double TCalcRoom::GetDepartmentCostPerHour(int Department, TPeriodType PeriodType, TObjectType ObjectType,
                                           TWorkType WorkType) const
{
    const TDepartment *department = GetDepartment(Department);
    const ObjectWorkTypes::TCostInfo *cost = department ? department->GetCostInfo() : nullptr;
    return cost && cost->GetOID() > 0 ? cost->GetValueCost(PeriodType, ObjectType, WorkType) : 0;
}

double TCalcRoom::GetWorkPlanCostPerHour(TPlanType PlanType, TPeriodType PeriodType, TObjectType ObjectType,
                                         TWorkType WorkType) const
{
    if (!m_level)
        return 0;
    auto *plan = dynamic_cast<TWorkPlan *>(m_level->TimeUsedBy(ObjectType, PeriodType, PlanType, WorkType));
    const ObjectWorkTypes::TCostInfo *cost = plan ? plan->GetCostInfo() : nullptr;
    return cost ? cost->GetValueCost(PeriodType, ObjectType, WorkType) : 0;
}

void TCalcRoom::AddTraceColumns(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType,
                                TPlanType PlanType, bool AddEmpty)
{
    TCalcModel::AddTraceColumns(PeriodTypes, ObjectType, WorkType, PlanType, AddEmpty);
    if (!m_level)
        return;
    TCustomer *customer = GetCustomer();
    const PT active = customer ? customer->GetActivePlanType() : PT::ptNoPlanType;
    TStringList &row = GetTraceRow();
    for (int p = 1; p <= 30; ++p) {
        const P period = P(p);
        TBaseObject *plan = PeriodTypes.Contains(period) ? m_level->TimeUsedBy(ObjectType, period, active, WorkType) : nullptr;
        if (plan) {
            row.Add(TStdFunctions::GetPeriodTypeName(customer, period, false, false, false));
            row.Add(plan->GetUserID());
            row.Add(plan->GetText());
        } else if (AddEmpty) {
            row.Add(TStdFunctions::GetPeriodTypeName(customer, period, false, false, false));
            row.Add(QString());
            row.Add(QString());
        }
    }
}

// --- Storing -------------------------------------------------------------------------------------

void TCalcRoom::storeSums()
{
    GetCalcSums().Calculate();
    GetCalcSums().StoreToLevel(*m_level);
}

void TCalcRoom::SaveAll()
{
    if (!m_level)
        return;
    SaveTimes(true);
    StoreElementsInOwner(*m_level, TDBType::dbLevel);
}

void TCalcRoom::SaveTimes(bool WithTotals)
{
    if (!m_level)
        return;
    const PT plan = GetSelectedPlanType();
    try {
        if (WithTotals) {
            // The level's sums leave the totals above it and come back changed: one transaction,
            // and a failure in between puts back what the level holds, so no parent stays short.
            auto *mappers = dynamic_cast<TProxyList *>(ProcessProxyList());
            if (mappers)
                mappers->BeginTransaction();
            try {
                m_level->SubtractTotals(plan, true);
                try {
                    storeSums();
                } catch (...) {
                    m_level->UpdateTotals(plan, true);
                    throw;
                }
                m_level->UpdateTotals(plan, true);
            } catch (...) {
                if (mappers) {
                    try {
                        mappers->EndTransaction();
                    } catch (...) {
                        LogHandledFailure(QStringLiteral("Error saving times"));
                    }
                }
                throw;
            }
            if (mappers)
                mappers->EndTransaction();
        } else {
            storeSums();
            rebuildTotals();
        }
        if (TPlan *levelPlan = m_level->GetPlanList()->FindPlan(plan))
            levelPlan->CheckOrSetAsPgmKey();
    } catch (const Exception &E) {
        RaiseRecalcError(E, ResourceString("Error saving times"), m_level);
    }
}

void TCalcRoom::rebuildTotals()
{
    TLevelList *children = m_level->LevelListRef();
    if (!children || children->GetCount() == 0)
        return;
    const PT plan = GetSelectedPlanType();
    TLevelTotalSumList &totals = *m_level->GetSumTotalList();
    totals.BeginCalc(true);
    const auto close = OnScopeExit([&totals] { totals.EndCalc(); });
    for (int i = 0, n = children->GetCount(); i < n; ++i)
        totals.AddSums(totalsOf(*children->GetItems(i)), plan);
    totals.AddSums(*m_level->GetSumList(), plan);
}

std::unique_ptr<TTimeAndCost> TCalcRoom::GetTotalTimeAndCost(TObjectType ObjectType, TWorkType WorkType,
                                                            TPeriodType PeriodType) const
{
    const TTimeAndCost zero;
    const TTimeAndCost *loaded = m_loadedTimeAndCosts->Find(ObjectType, WorkType, PeriodType, GetPlanType());
    const TTimeAndCost *loadedTotal = m_loadedTimeAndCostTotals->Find(ObjectType, WorkType, PeriodType, GetPlanType());
    if (!loaded)
        loaded = &zero;
    if (!loadedTotal)
        loadedTotal = &zero;
    auto result = std::make_unique<TTimeAndCost>();
    result->ObjectType = ObjectType;
    result->WorkType = WorkType;
    result->PeriodType = PeriodType;
    if (m_level && !m_level->GetInActiveByPlanType(GetSelectedPlanType())) {
        result->Time = GetPeriodTime(PeriodType, ObjectType, WorkType) + (loadedTotal->Time - loaded->Time);
        result->Cost = GetPeriodCost(PeriodType, ObjectType, WorkType) + (loadedTotal->Cost - loaded->Cost);
    }
    if (!(result->Time >= 0))
        result->Time = 0;
    if (!(result->Cost >= 0))
        result->Cost = 0;
    return result;
}

// --- Whole customer ------------------------------------------------------------------------------

bool TCalcRoom::accepted(TBaseObject *Instance, TCalcState State, bool Ping)
{
    if (CalcInstanceAccepted(Instance, State, Ping))
        return true;
    m_runComplete = false;
    return false;
}

void TCalcRoom::RecalculateCustomer(TPlanTypes PlanTypes, TPlanTypes ResetPlanTypes)
{
    TCustomer *customer = m_customer;
    if (!customer)
        return;
    // The tree's rows come in bulk, a few statements per table, before any write of the run.
    const TCustomerRows rows(dynamic_cast<TProxyList *>(ProcessProxyList()), customer->GetOID());
    // Everything of the customer's own that the run reads is read before its update bracket
    // opens: its plans (with its factors), relation lines, sums, customer plans and departments.
    customer->GetLevelList()->GetCount();
    customer->GetPlanList()->GetCount();
    for (int t = 1; t <= 7; ++t)
        if (TRelationList *lines = customer->ObjectRelationList(TObjectType(t)))
            lines->GetCount();
    customer->GetSumList()->GetCount();
    customer->GetSumTotalList()->GetCount();
    customer->GetCustomerPlanList()->GetCount();
    for (TDepartmentType type : kDepartmentTypes)
        if (TDepartmentList *list = customer->DepartmentList(type))
            list->GetCount();
    // The tree and the library are read, not re-linked, while the customer is worked through: the
    // lines keep what they look up for the run.
    const TLookupScope lookups;
    customer->BeginUpdate();
    // The library stays as it is while the customer is worked through: its lookups are kept, and
    // so are the factor products of the levels above the rooms.
    SetKeepLookups(true);
    m_keepProducts = true;
    m_keptProducts.clear();
    const auto forgetLookups = OnScopeExit([this] {
        SetKeepLookups(false);
        m_keepProducts = false;
        m_keptProducts.clear();
    });
    m_runComplete = true;
    m_openDepartments.clear();
    std::exception_ptr failure;
    {
        TWriteBatch batch;
        m_batch = &batch;
        const auto noBatch = OnScopeExit([this] { m_batch = nullptr; });
        try {
            for (PT plan : kPlanTypes)
                if (PlanTypes.Contains(plan) && ResetPlanTypes.Contains(plan) && customer->AnyEndCalcFactorCorrection(plan))
                    customer->ResetEndCalcFactorCorrection(plan);
            for (TDepartmentType type : kDepartmentTypes)
                beginDepartmentSums(customer->DepartmentList(type), PlanTypes);
            recalculateLevelTree(*customer, PlanTypes);
        } catch (...) {
            failure = std::current_exception();
            m_runComplete = false;
        }
        // Exactly the department lists opened are closed, also after a failure.
        try {
            for (TDepartmentType type : kDepartmentTypes)
                endDepartmentSums(customer->DepartmentList(type), PlanTypes);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
            m_runComplete = false;
        }
        m_openDepartments.clear();
        // A run that did not finish leaves the customer to be recalculated.
        for (PT plan : kPlanTypes)
            if (PlanTypes.Contains(plan))
                customer->SetNeedsRecalcPT(!m_runComplete, plan);
        customer->EndUpdate();
        if (!failure) {
            try {
                batch.Finish();
            } catch (...) {
                failure = std::current_exception();
            }
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TCalcRoom::beginDepartmentSums(TDepartmentList *List, TPlanTypes PlanTypes)
{
    if (!List)
        return;
    for (int i = 0, n = List->GetCount(); i < n; ++i) {
        TDepartment *department = List->GetItems(i);
        if (!accepted(department, TCalcState::csDeleting, false))
            return;
        TTimeCostPTList &sums = *department->GetSumList();
        TTimeCostPTList &totals = *department->GetSumTotalList();
        sums.BeginCalc(false);
        totals.BeginCalc(false);
        m_openDepartments.insert(department);
        for (PT plan : kPlanTypes)
            if (PlanTypes.Contains(plan)) {
                sums.ClearSums(plan);
                totals.ClearSums(plan);
            }
        beginDepartmentSums(department->GetDepartmentList(), PlanTypes);
    }
}

void TCalcRoom::endDepartmentSums(TDepartmentList *List, TPlanTypes PlanTypes)
{
    if (!List)
        return;
    for (int i = 0, n = List->GetCount(); i < n; ++i) {
        TDepartment *department = List->GetItems(i);
        // A veto skips the totalling, never the closing of a list that was opened.
        if (m_runComplete)
            accepted(department, TCalcState::csRecalculate, false);
        endDepartmentSums(department->DepartmentListRef(), PlanTypes);
        if (!m_openDepartments.count(department))
            continue;
        TTimeCostPTList &sums = *department->GetSumList();
        TTimeCostPTList &totals = *department->GetSumTotalList();
        if (m_runComplete) {
            for (PT plan : kPlanTypes)
                if (PlanTypes.Contains(plan))
                    totalDepartment(*department, plan);
        } else {
            restoreOldValues(sums);
            restoreOldValues(totals);
        }
        totals.EndCalc();
        sums.EndCalc();
    }
}

void TCalcRoom::totalDepartment(TDepartment &Department, TPlanType PlanType)
{
    TTimeCostPTList &own = *Department.GetSumList();
    TTimeCostPTList &totals = *Department.GetSumTotalList();
    TDepartmentList *subs = Department.DepartmentListRef();
    // The keys any of the lists holds for the plan type: the others have nothing to total.
    constexpr int kWorkTypes = 12, kPeriods = 31, kObjectTypes = 8;
    std::bitset<std::size_t(kWorkTypes * kPeriods * kObjectTypes)> present;
    const auto keyOf = [](int w, int p, int o) { return std::size_t((w * kPeriods + p) * kObjectTypes + o); };
    const auto mark = [&](TTimeCostPTList &List) {
        for (int i = 0, n = List.GetCount(); i < n; ++i) {
            const TTimeCostPT *sum = List.GetItems(i);
            const int o = Ord(sum->GetObjectType()), w = Ord(sum->GetWorkType()), p = Ord(sum->GetPeriodType());
            if (sum->GetPlanType() == PlanType && o >= 0 && o < kObjectTypes && w >= 0 && w < kWorkTypes && p >= 0 &&
                p < kPeriods)
                present.set(keyOf(w, p, o));
        }
    };
    mark(own);
    mark(totals);
    for (int i = 0, n = subs ? subs->GetCount() : 0; i < n; ++i)
        mark(*subs->GetItems(i)->GetSumTotalList());
    for (int w = 0; w < kWorkTypes; ++w)
        for (int p = 0; p < kPeriods; ++p)
            for (int o = kObjectTypes - 1; o >= 0; --o) {
                if (!present.test(keyOf(w, p, o)) || !hasWorkType(o, w))
                    continue;
                const auto ot = TObjectType(o);
                const auto wt = TWorkType(w);
                const auto pt = P(p);
                double time = 0, cost = 0, area = 0, avgArea = 0;
                const auto add = [&](const TTimeCost *Sum) {
                    if (!Sum)
                        return;
                    time += Sum->GetTime();
                    cost += Sum->GetCost();
                    area += Sum->GetWorkingArea();
                    avgArea += Sum->GetAvgWorkingArea();
                };
                add(own.GetSum(ot, wt, pt, PlanType));
                for (int i = 0, n = subs ? subs->GetCount() : 0; i < n; ++i)
                    add(subs->GetItems(i)->GetSumTotalList()->GetSum(ot, wt, pt, PlanType));
                TTimeCostPT *total = totals.GetSum(ot, wt, pt, PlanType);
                if (!total) {
                    if (time == 0)
                        continue;
                    total = static_cast<TTimeCostPT *>(totals.Add());
                    total->BeginCalc(true);
                    total->SetObjectType(ot);
                    total->SetWorkType(wt);
                    total->SetPeriodType(pt);
                    total->SetPlanType(PlanType);
                }
                total->SetTime(time);
                total->SetCost(cost);
                total->SetWorkingArea(area);
                total->SetAvgWorkingArea(avgArea);
            }
}

void TCalcRoom::recalculateLevelTree(TLevel &Level, TPlanTypes PlanTypes)
{
    if (!accepted(&Level, TCalcState::csContinue, false))
        return;
    if (m_preventCalcOfLockedLevels && Level.LockStateSelfOrParent()) {
        addLockedSubtreeToDepartments(Level, PlanTypes);
        return;
    }
    TTimeCostPTList &totals = *Level.GetSumTotalList();
    TTimeCostPTList &sums = *Level.GetSumList();
    totals.BeginCalc(false);
    sums.BeginCalc(false);
    const auto close = [&](bool Finished) {
        if (!Finished) {
            restoreOldValues(totals);
            restoreOldValues(sums);
        }
        totals.EndCalc();
        sums.EndCalc();
    };
    bool finished = false;
    try {
        for (PT plan : kPlanTypes)
            if (PlanTypes.Contains(plan)) {
                totals.ClearSums(plan);
                sums.ClearSums(plan);
            }
        TLevelList *children = Level.GetLevelList();
        for (int i = 0; i < children->GetCount(); ++i)
            recalculateLevelTree(*children->GetItems(i), PlanTypes);
        finished = recalculateLevel(Level, PlanTypes);
    } catch (...) {
        close(false);
        throw;
    }
    close(finished);
    if (m_batch)
        m_batch->LevelFinished();
}

bool TCalcRoom::recalculateLevel(TLevel &Level, TPlanTypes PlanTypes)
{
    if (!accepted(&Level, TCalcState::csRecalculate, true))
        return false;
    TCustomer *customer = Level.GetCustomerLevel();
    // The customer is in its update bracket for the whole run: switching its plan type for each
    // calculation and back leaves its row unwritten.
    const PT remembered = customer ? customer->GetActivePlanType() : PT::ptNoPlanType;
    const auto finally = [&] {
        if (customer)
            customer->SwitchActivePlanType(remembered);
        if (GetAcceptWriteToTestFile()) {
            writeLevelPath(Level);
            WriteTraceRows();
        }
    };
    bool finished = true;
    try {
        for (PT planType : kPlanTypes) {
            if (!accepted(&Level, TCalcState::csContinue, false)) {
                finished = false;
                break;
            }
            if (!PlanTypes.Contains(planType))
                continue;
            if (customer)
                customer->SwitchActivePlanType(planType);
            TPlan *plan = Level.GetPlanList()->FindPlan(planType);
            if (plan)
                plan->BeginUpdate();
            const auto endPlan = OnScopeExit([plan] {
                if (plan)
                    plan->EndUpdate();
            });
            Clear();
            SetSelectedPlanType(planType);
            LoadLevel(&Level, true);
            SetSelectedPlanType(planType);
            // The rows' calculation and the frequencies of the sums it stores read the same
            // inputs: their occurrences, rates and factors are worked out once for both.
            WithRecalcCaches([this] {
                SetCalcOnChange(true);
                SaveTimes(false);
            });
            calcDepartments(Level, planType, true);
        }
        if (finished)
            updateAreaTotals(Level);
    } catch (...) {
        finally();
        throw;
    }
    finally();
    return finished;
}

void TCalcRoom::calcDepartments(TLevel &Level, TPlanType PlanType, bool Loaded)
{
    try {
        for (int d = 0; d < int(std::size(kDepartmentTypes)); ++d)
            addSumsToDepartment(Level, Loaded ? GetDepartment(d + 1) : Level.Department(kDepartmentTypes[d]), PlanType);
    } catch (const Exception &E) {
        RaiseRecalcError(E, ResourceString("Error calculate departments times"), &Level);
    }
}

void TCalcRoom::addSumsToDepartment(TLevel &Level, TDepartment *Department, TPlanType PlanType)
{
    // A department whose lists were not opened (a veto) is left as stored.
    if (!Department || Department->GetOID() == -1 || !m_openDepartments.count(Department))
        return;
    TTimeCostPTList &target = *Department->GetSumList();
    TLevelSumList &sums = *Level.GetSumList();
    for (int i = 0, n = sums.GetCount(); i < n; ++i) {
        const TLevelSum *sum = sums.GetItems(i);
        if (!(sum->GetTime() > 0) || sum->GetPlanType() != PlanType ||
            !hasWorkType(Ord(sum->GetObjectType()), Ord(sum->GetWorkType())))
            continue;
        TTimeCostPT *departmentSum = target.GetSum(sum->GetObjectType(), sum->GetWorkType(), sum->GetPeriodType(), PlanType);
        if (!departmentSum) {
            departmentSum = static_cast<TTimeCostPT *>(target.Add());
            departmentSum->BeginCalc(true);
            departmentSum->SetObjectType(sum->GetObjectType());
            departmentSum->SetWorkType(sum->GetWorkType());
            departmentSum->SetPeriodType(sum->GetPeriodType());
            departmentSum->SetPlanType(PlanType);
        }
        departmentSum->SetTime(departmentSum->GetTime() + sum->GetTime());
        departmentSum->SetCost(departmentSum->GetCost() + sum->GetCost());
        departmentSum->SetWorkingArea(departmentSum->GetWorkingArea() + sum->GetWorkingArea());
        departmentSum->SetAvgWorkingArea(departmentSum->GetAvgWorkingArea() + sum->GetAvgWorkingArea());
    }
}

void TCalcRoom::addLockedSubtreeToDepartments(TLevel &Level, TPlanTypes PlanTypes)
{
    for (PT plan : kPlanTypes)
        if (PlanTypes.Contains(plan))
            calcDepartments(Level, plan, false);
    TLevelList *children = Level.GetLevelList();
    for (int i = 0; i < children->GetCount(); ++i)
        addLockedSubtreeToDepartments(*children->GetItems(i), PlanTypes);
}

void TCalcRoom::updateAreaTotals(TLevel &Level)
{
    try {
        double netto = Level.GetAreaNetto(), brutto = Level.GetAreaBrutto();
        TLevelList *children = Level.GetLevelList();
        for (int i = 0, n = children->GetCount(); i < n; ++i) {
            netto += children->GetItems(i)->GetAreaTotalNetto();
            brutto += children->GetItems(i)->GetAreaTotalBrutto();
        }
        if (netto == Level.GetAreaTotalNetto() && brutto == Level.GetAreaTotalBrutto())
            return;
        Level.BeginInit();
        {
            const auto done = OnScopeExit([&Level] { Level.EndInit(); });
            Level.SetAreaTotalNetto(netto);
            Level.SetAreaTotalBrutto(brutto);
        }
        Level.Update();
    } catch (const Exception &E) {
        RaiseRecalcError(E, ResourceString("Error updating Area totals"), &Level);
    }
}

void TCalcRoom::writeLevelPath(TLevel &Level)
{
    TStringList &prefix = GetTracePrefix();
    prefix.Clear();
    QStringList path;
    for (TLevel *level = &Level; level; level = level->GetParentLevel()) {
        path.prepend(level->GetText());
        path.prepend(level->GetIdentification());
        TLevel *parent = level->GetParentLevel();
        if (!parent || Ord(parent->GetLevelType()) <= 4)
            break;
    }
    for (const QString &cell : path)
        prefix.Add(cell);
}

} // namespace kv::calc
