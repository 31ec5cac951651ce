#include "app/planning/AreaPlanning.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <unordered_set>

namespace kv::planning {

namespace {

constexpr int LastTrimRound = 8;

bool includesBasis(TBasisTrimType B) { return B == TBasisTrimType::btBasis || B == TBasisTrimType::btBasisAndTrim; }
bool includesTrim(TBasisTrimType B) { return B == TBasisTrimType::btTrim || B == TBasisTrimType::btBasisAndTrim; }

bool periodicPeriod(TPeriodType Period)
{
    return Period == TPeriodType::ptPeriodic1 || Period == TPeriodType::ptPeriodic2 || Period == TPeriodType::ptSpring;
}

TObjectWorkTypeRecArray allPairs()
{
    TObjectWorkTypeRecArray pairs;
    for (int o = 1; o <= 7; ++o)
        for (int w = 1; w <= TimeGridWorkTypes; ++w)
            pairs.push_back({EnumValue<TObjectType>(o), EnumValue<TWorkType>(w)});
    return pairs;
}

// "-" for free work without time, the free time for free work with time, nothing without free work.
QString freeText(int Status, double Time, const TAreaPlanning &Planning)
{
    switch (Status) {
    case 1: return QStringLiteral("-");
    case 2: return Planning.FormatTime(Time);
    default: return {};
    }
}

void collect(TLevelList *List, std::vector<TLevel *> &Order)
{
    if (!List)
        return;
    for (int i = 0; i < List->GetCount(); ++i) {
        TLevel *level = List->GetItems(i);
        Order.push_back(level);
        collect(level->GetLevelList(), Order);
    }
}


bool isAncestor(const TLevel *Ancestor, const TLevel *Level)
{
    for (const TLevel *p = Level ? Level->GetParentLevel() : nullptr; p; p = p->GetParentLevel())
        if (p == Ancestor)
            return true;
    return false;
}

} // namespace

TAreaPlanning::TAreaPlanning(TCustomer *Customer)
    : m_customer(Customer), m_model(std::make_unique<calc::TCalcWorkPlan>(Customer))
{
}

TAreaPlanning::~TAreaPlanning() = default;

void TAreaPlanning::SetWorkPlan(TWorkPlan *Plan)
{
    m_plan = Plan;
    m_planPairs.clear();
    m_recalcPending = false;
    ForgetRows();
    if (!Plan) {
        m_planned.clear();
        return;
    }
    m_model->Clear();
    m_model->LoadWorkPlan(Plan);
    m_model->LoadElements(Plan);
    m_planPairs = Plan->GetObjectWorkType()->GetValues();
    readWorkList();
}

void TAreaPlanning::readWorkList()
{
    m_planned.clear();
    TWorkList *list = m_plan->GetWorkList();
    for (int i = 0, n = list->GetCount(); i < n; ++i) {
        TLevelSum *item = list->GetItems(i);
        if (auto *level = dynamic_cast<TLevel *>(item->OwnerRef())) {
            TPlannedLevel &entry = m_planned[level->GetOID()];
            entry.Level = level;
            entry.Periods.Include(item->GetPeriodType());
        }
    }
}

// The level's entry again from its own sums: the ones the plan holds are its work-list items.
void TAreaPlanning::reindex(TLevel &Level)
{
    TPeriodTypes periods;
    TLevelSumList *sums = Level.GetSumList();
    for (int i = 0, n = sums->GetCount(); i < n; ++i)
        if (auto *sum = static_cast<TLevelSum *>(sums->GetItem(i)); sum->GetWorkPlan() == m_plan)
            periods.Include(sum->GetPeriodType());
    if (periods.Empty())
        m_planned.erase(Level.GetOID());
    else
        m_planned[Level.GetOID()] = {&Level, periods};
}

void TAreaPlanning::touched(TLevel &Level)
{
    reindex(Level);
    ForgetRow(Level);
}

// --- Choices ---------------------------------------------------------------------------------------

void TAreaPlanning::SetChosenKind(TBasisTrimType Kind)
{
    m_kind = Kind;
    ForgetRows();
}

bool TAreaPlanning::periodicPlan() const { return m_plan && periodicPeriod(m_plan->GetPeriodType()); }
bool TAreaPlanning::PeriodicPlan() const { return periodicPlan(); }

TBasisTrimType TAreaPlanning::Kind() const { return periodicPlan() ? TBasisTrimType::btBasis : m_kind; }

void TAreaPlanning::SetAssignAll(bool All)
{
    m_assignAll = All;
    ForgetRows();
}

const TObjectWorkTypeRecArray &TAreaPlanning::Pairs() const
{
    static const TObjectWorkTypeRecArray all = allPairs();
    return m_assignAll ? all : m_planPairs;
}

bool TAreaPlanning::ownPair(TObjectType Object, TWorkType Work) const
{
    return m_plan && m_plan->GetObjectWorkType()->GetValue(Object, Work);
}

// --- Trim rounds -----------------------------------------------------------------------------------

bool TAreaPlanning::RoundDown(int Round) const { return m_rounds.Contains(EnumValue<TTrimRoundType>(Round)); }

void TAreaPlanning::normaliseRounds()
{
    if (m_rounds.Empty())
        m_rounds.Include(TTrimRoundType::trTrimRound1);
    ForgetRows();
}

void TAreaPlanning::PressTrimRound(int Round, bool Shift)
{
    if (Round < 1 || Round > LastTrimRound)
        return;
    const auto round = EnumValue<TTrimRoundType>(Round);
    if (!Shift)
        m_rounds = TTrimRoundTypes{round};
    else if (m_rounds.Contains(round))
        m_rounds.Exclude(round);
    else
        m_rounds.Include(round);
    normaliseRounds();
}

void TAreaPlanning::PressAllRounds()
{
    for (int r = 1; r <= LastTrimRound; ++r)
        m_rounds.Include(EnumValue<TTrimRoundType>(r));
    normaliseRounds();
}

void TAreaPlanning::PressUsedRounds()
{
    if (!m_customer || !m_plan)
        return;
    m_rounds = {};
    for (int r = 1; r <= LastTrimRound; ++r)
        if (RoundUsed(r))
            m_rounds.Include(EnumValue<TTrimRoundType>(r));
    normaliseRounds();
}

bool TAreaPlanning::RoundUsed(int Round) const
{
    return m_customer && m_plan && m_customer->UsedTrimRound(EnumValue<TTrimRoundType>(Round), m_plan->GetPeriodType());
}

TPeriodTypes TAreaPlanning::ShiftPeriodTypes() const
{
    return m_plan ? TrimRoundsToPeriodTypes(m_rounds, m_plan->GetPeriodType()) : TPeriodTypes{};
}

TPeriodType TAreaPlanning::FirstShiftPeriodType() const
{
    if (!m_plan)
        return TPeriodType::ptNone;
    for (int r = 1; r <= LastTrimRound; ++r)
        if (RoundDown(r))
            return TrimRoundToPeriodType(EnumValue<TTrimRoundType>(r), m_plan->GetPeriodType());
    return EnumValue<TPeriodType>(int(m_plan->GetPeriodType()) + 1);
}

// --- Rows ------------------------------------------------------------------------------------------

QString TAreaPlanning::FormatTime(double Time) const
{
    return DMTimeFormats()->FormatTime(2, m_plan ? m_plan->GetPeriodType() : TPeriodType::ptPeriod1, Time);
}

bool TAreaPlanning::StruckOut(TLevel &Level, std::optional<bool> ParentStruck) const
{
    if (!ParentStruck)
        return m_plan ? Level.InActiveSelfOrParent(m_plan->GetPlanType()) : Level.InActiveSelfOrParent();
    if (m_plan ? Level.GetInActiveByPlanType(m_plan->GetPlanType()) : Level.GetInActive())
        return true;
    // As the walk up in InActiveParent: it goes on only through stored ancestors.
    const TLevel *parent = Level.GetParentLevel();
    return parent && parent->GetOID() >= 0 && *ParentStruck;
}

const TAreaRow &TAreaPlanning::LeftRow(TLevel &Level, std::optional<bool> ParentStruck)
{
    if (auto found = m_leftRows.find(Level.GetOID()); found != m_leftRows.end())
        return found->second;
    TAreaRow row;
    row.StruckOut = StruckOut(Level, ParentStruck);
    if (!m_plan)
        return m_leftRows[Level.GetOID()] = row;
    const TPlanType planType = m_plan->GetPlanType();
    const TPeriodType period = m_plan->GetPeriodType();
    const TObjectWorkTypeRecArray &pairs = Pairs();
    const int basis = Level.AnyWorkAvalible(pairs, TPeriodTypes{period}, planType);
    row.Basis = freeText(basis, basis == 2 ? Level.TimeAvalible(period, planType, pairs) : 0, *this);
    if (!periodicPlan()) {
        const TPeriodTypes shift = ShiftPeriodTypes();
        const int trim = Level.AnyWorkAvalible(pairs, shift, planType);
        row.Trim = freeText(trim, trim == 2 ? Level.TimeAvalible(shift, planType, pairs) : 0, *this);
    }
    return m_leftRows[Level.GetOID()] = row;
}

void TAreaPlanning::ForgetRows() { m_leftRows.clear(); }
void TAreaPlanning::ForgetRow(const TLevel &Level) { m_leftRows.erase(Level.GetOID()); }

bool TAreaPlanning::Planned(const TLevel &Level) const { return m_plan && m_planned.contains(Level.GetOID()); }

bool TAreaPlanning::PlannedIn(const TLevel &Level, TPeriodTypes Periods) const
{
    const auto found = m_planned.find(Level.GetOID());
    return m_plan && found != m_planned.end() && !(found->second.Periods * Periods).Empty();
}

TAreaRow TAreaPlanning::RightRow(TLevel &Level, std::optional<bool> ParentStruck) const
{
    TAreaRow row;
    if (!m_plan)
        return row;
    row.StruckOut = StruckOut(Level, ParentStruck);
    TLevelSumList *sums = Level.GetSumList();
    if (PlannedIn(Level, TPeriodTypes{m_plan->GetPeriodType()}))
        row.Basis = FormatTime(sums->GetBasisTrimTime(m_plan, TBasisTrimType::btBasis));
    if (!periodicPlan() && PlannedIn(Level, ShiftPeriodTypes()))
        row.Trim = FormatTime(sums->GetAssignedTime(m_plan, ShiftPeriodTypes()));
    return row;
}

void TAreaPlanning::collectRightRows(TLevelList *List, const std::unordered_set<const TLevel *> &Above,
                                     std::vector<TLevel *> &Rows) const
{
    for (int i = 0, n = List ? List->GetCount() : 0; i < n; ++i) {
        TLevel *level = List->GetItems(i);
        const bool inner = Above.contains(level);
        if (inner || Planned(*level))
            Rows.push_back(level);
        if (inner)
            collectRightRows(level->GetLevelList(), Above, Rows);
    }
}

std::vector<TLevel *> TAreaPlanning::RightTreeLevels() const
{
    std::vector<TLevel *> rows;
    if (!m_plan || !m_customer || m_planned.empty())
        return rows;
    // The ancestors of the planned levels up to the customer; a walk up ends at a level already in.
    std::unordered_set<const TLevel *> above;
    for (const auto &[oid, entry] : m_planned)
        for (const TLevel *l = entry.Level->GetParentLevel(); l && l != m_customer && above.insert(l).second;)
            l = l->GetParentLevel();
    // Down from the customer into those ancestors only, so that siblings keep their list order.
    collectRightRows(m_customer->GetLevelList(), above, rows);
    return rows;
}

// --- Moves -----------------------------------------------------------------------------------------

bool TAreaPlanning::Assign(TLevel &Level)
{
    if (!m_plan)
        return false;
    const bool any = m_plan->AddWork(Level, Pairs(), Kind(), m_rounds, m_onlyWithTime);
    touched(Level);
    return any;
}

void TAreaPlanning::Unassign(TLevel &Level)
{
    if (!m_plan)
        return;
    m_plan->DeleteWork(Level, Kind(), m_rounds, true);
    touched(Level);
}

void TAreaPlanning::Reassign(TLevel &Level)
{
    Unassign(Level);
    Assign(Level);
}

void TAreaPlanning::Recalculate()
{
    if (!m_plan)
        return;
    m_model->SetCalcOnChange(false);
    m_model->LoadWorkListTotals(m_plan);
    m_model->SetCalcOnChange(true);
    m_model->StoreSums(m_plan);
    m_recalcPending = false;
}

// --- Figures ---------------------------------------------------------------------------------------

TAreaPlanFigures TAreaPlanning::PlanFigures() const
{
    TAreaPlanFigures f;
    if (!m_plan)
        return f;
    f.OwnTime = m_plan->GetOwnTime();
    f.Assigned = m_plan->GetPlannedTime();
    f.Free = m_plan->GetFreeTime();
    f.Area = m_plan->GetPlannedAreaOverall();
    f.AreaHint = ResourceString("%1 m²/hour").arg(QString::number(AreaPerHour(f.Area, f.Assigned), 'f', 2));
    return f;
}

double TAreaPlanning::freeBasis(TLevel &Level, const TObjectWorkTypeRecArray &Pairs) const
{
    return Level.TimeAvalible(m_plan->GetPeriodType(), m_plan->GetPlanType(), Pairs);
}

double TAreaPlanning::freeShift(TLevel &Level, const TObjectWorkTypeRecArray &Pairs) const
{
    return periodicPlan() ? 0 : Level.TimeAvalible(ShiftPeriodTypes(), m_plan->GetPlanType(), Pairs);
}

TAreaSelectionFigures TAreaPlanning::LeftFigures(const std::vector<TLevel *> &Levels) const
{
    TAreaSelectionFigures f;
    f.Count = int(Levels.size());
    const TObjectWorkTypeRecArray &pairs = Pairs();
    for (TLevel *level : Levels) {
        f.Area += level->GetAreaNetto();
        if (!m_plan)
            continue;
        f.Basis += freeBasis(*level, pairs);
        f.Trim += freeShift(*level, pairs);
    }
    return f;
}

TAreaSelectionFigures TAreaPlanning::RightFigures(const std::vector<TLevel *> &Levels) const
{
    TAreaSelectionFigures f;
    f.Count = int(Levels.size());
    for (TLevel *level : Levels) {
        f.Area += level->GetAreaNetto();
        if (!m_plan)
            continue;
        f.Basis += level->GetSumList()->GetBasisTrimTime(m_plan, TBasisTrimType::btBasis);
        if (!periodicPlan())
            f.Trim += level->GetSumList()->GetBasisTrimTime(m_plan, TBasisTrimType::btTrim);
    }
    return f;
}

// --- Automatic selection ---------------------------------------------------------------------------

std::vector<TLevel *> TAreaPlanning::TreeOrder() const
{
    std::vector<TLevel *> order;
    if (m_customer)
        collect(m_customer->GetLevelList(), order);
    return order;
}

std::vector<TLevel *> TAreaPlanning::PassRange(const std::vector<TLevel *> &Order, TLevel *Current, TPassRange Range)
{
    if (Range == TPassRange::prFromTop || Order.empty())
        return Order;
    auto at = std::find(Order.begin(), Order.end(), Current);
    if (at == Order.end())
        at = Order.begin();
    if (Range == TPassRange::prFromCurrent)
        return {at, Order.end()};
    // The descendants follow their ancestor in tree order without a gap.
    const TLevel *top = *at;
    auto end = std::find_if(at + 1, Order.end(), [top](const TLevel *L) { return !isAncestor(top, L); });
    return {at + 1, end};
}

TAreaPlanning::TSelectionPass::TSelectionPass(TAreaPlanning &Planning, bool WithTime, std::vector<TLevel *> Range)
    : m_planning(Planning), m_withTime(WithTime), m_range(std::move(Range))
{
}

bool TAreaPlanning::TSelectionPass::Step()
{
    TWorkPlan *plan = m_planning.WorkPlan();
    if (m_stopped || !plan || ReachedEnd())
        return false;
    TLevel &level = *m_range[m_next++];
    if (!m_withTime) {
        // This pass always looks at the plan's own pairs.
        if (level.AnyWorkAvalible(plan, m_planning.Kind()) > 0)
            m_selected.push_back(&level);
        return !ReachedEnd();
    }
    const TObjectWorkTypeRecArray &pairs = m_planning.Pairs();
    const TBasisTrimType kind = m_planning.ChosenKind();
    double t = 0;
    if (includesBasis(kind))
        t += m_planning.freeBasis(level, pairs);
    if (includesTrim(kind))
        t += m_planning.freeShift(level, pairs);
    if (t <= 0)
        return !ReachedEnd();
    if (plan->GetFreeTime() <= m_accumulated + t) {
        // The first level that no longer fits ends the pass; smaller ones after it are not tried.
        m_stopped = true;
        return false;
    }
    m_accumulated += t;
    m_selected.push_back(&level);
    return !ReachedEnd();
}

// --- Work-type popup -------------------------------------------------------------------------------

TColor TAreaPlanning::popupColour(TPopupMode Mode, const std::vector<TLevel *> &Levels, TObjectType Object,
                                  TWorkType Work, QString *Hint) const
{
    const TPlanType planType = m_plan->GetPlanType();
    const TPeriodType basis = m_plan->GetPeriodType();
    const TPeriodType shift = FirstShiftPeriodType();
    const TBasisTrimType kind = Kind();
    if (Mode == TPopupMode::pmLeftTree) {
        std::size_t taken = 0;
        for (TLevel *level : Levels) {
            const bool b = level->TimeUsed(Object, basis, planType, Work);
            const bool s = level->TimeUsed(Object, shift, planType, Work);
            if (kind == TBasisTrimType::btBasis ? b : kind == TBasisTrimType::btTrim ? s : b && s)
                ++taken;
        }
        const bool own = ownPair(Object, Work);
        if (taken == 0)
            return own ? clLime : clWhite;
        if (taken == Levels.size())
            return clRed;
        return own ? ColourLightGreen : ColourRed;
    }
    bool here = false, elsewhere = false, partial = false;
    std::vector<TBaseObject *> lastOthers;
    for (TLevel *level : Levels) {
        std::vector<TBaseObject *> holders;
        if (includesBasis(kind))
            holders.push_back(level->TimeUsedBy(Object, basis, planType, Work));
        if (includesTrim(kind))
            holders.push_back(level->TimeUsedBy(Object, shift, planType, Work));
        lastOthers.clear();
        for (TBaseObject *by : holders) {
            if (!by)
                partial = true;
            else if (by->GetOID() == m_plan->GetOID())
                here = true;
            else {
                elsewhere = true;
                lastOthers.push_back(by);
            }
        }
        if (holders.size() == 2 && holders[0] != holders[1])
            partial = true;
    }
    if (!here && !elsewhere)
        return clWhite;
    if (!elsewhere)
        return partial ? ColourLightGreen : clLime;
    if (Hint && !lastOthers.empty()) {
        QStringList lines{ResourceString("Used by:")};
        for (TBaseObject *by : lastOthers)
            lines << by->GetUserID() + QStringLiteral(": ") + by->GetText();
        *Hint = lines.join(QStringLiteral("\r\n"));
    }
    return partial || here ? ColourRed : clRed;
}

TPopupCell TAreaPlanning::PopupCell(TPopupMode Mode, const std::vector<TLevel *> &Levels, int Column, int WorkType) const
{
    TPopupCell cell;
    if (!m_plan || !TimeGridShowsPair(Column, WorkType))
        return cell;
    const TObjectType object = TimeGridTypes[Column];
    const auto work = EnumValue<TWorkType>(WorkType);
    const TPlanType planType = m_plan->GetPlanType();
    double time = 0;
    for (TLevel *level : Levels) {
        TLevelSumList *sums = level->GetSumList();
        if (includesBasis(Kind()))
            time += sums->GetTime(object, work, m_plan->GetPeriodType(), planType);
        if (includesTrim(Kind()))
            time += sums->GetTime(object, work, ShiftPeriodTypes(), planType);
    }
    cell.Text = FormatTime(time);
    cell.Colour = popupColour(Mode, Levels, object, work, Mode == TPopupMode::pmRightTree ? &cell.Hint : nullptr);
    return cell;
}

bool TAreaPlanning::togglePair(const std::vector<TLevel *> &Levels, TObjectType Object, TWorkType Work, bool Add)
{
    for (TLevel *level : Levels) {
        if (Add)
            m_plan->AddWork(*level, Object, Work, Kind(), m_rounds, false);
        else
            m_plan->DeleteWorkPart(*level, Object, Work, Kind(), m_rounds);
        touched(*level);
    }
    return !Levels.empty();
}

bool TAreaPlanning::PopupPress(TPopupMode Mode, const std::vector<TLevel *> &Levels, int Column, int WorkType)
{
    if (Mode != TPopupMode::pmRightTree || !m_plan || !TimeGridShowsPair(Column, WorkType))
        return false;
    const TObjectType object = TimeGridTypes[Column];
    const auto work = EnumValue<TWorkType>(WorkType);
    const TColor colour = popupColour(Mode, Levels, object, work, nullptr);
    if (colour == clRed || colour == ColourRed)
        return false;
    const bool changed = togglePair(Levels, object, work, colour != clLime);
    Recalculate();
    return changed;
}

bool TAreaPlanning::PopupHeaderPress(TPopupMode Mode, const std::vector<TLevel *> &Levels, int Column, int WorkType,
                                     bool Add)
{
    if (Mode != TPopupMode::pmRightTree || !m_plan)
        return false;
    bool changed = false;
    for (int c = 0; c < TimeGridColumns; ++c)
        for (int w = 1; w <= TimeGridWorkTypes; ++w) {
            if ((Column >= 0 && c != Column) || (WorkType >= 0 && w != WorkType) || !TimeGridShowsPair(c, w))
                continue;
            const TObjectType object = TimeGridTypes[c];
            const auto work = EnumValue<TWorkType>(w);
            const TColor colour = popupColour(Mode, Levels, object, work, nullptr);
            if (colour == clRed || colour == ColourRed)
                continue;
            changed = togglePair(Levels, object, work, Add) || changed;
        }
    m_recalcPending = m_recalcPending || changed;
    return changed;
}

void TAreaPlanning::PopupClosed()
{
    if (m_recalcPending)
        Recalculate();
}

} // namespace kv::planning
