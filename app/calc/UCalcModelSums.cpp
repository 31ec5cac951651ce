// The sums of a calculation model and the owners of its rows (unit UCalcModel).

#include "app/calc/UCalcModel.h"

#include "app/calc/CalcModelPeriodBits.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"
#include "platform/rtl/ScopeGuard.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace kv::calc {

namespace {

// The period types in the order the rows' results are summed: each period, its trim rounds, then
// the periodic and spring cleanings. Each group ascends, so the groups as bit masks of period types
// give that order when each mask's bits are taken from the lowest.
constexpr std::uint64_t periodBits(std::initializer_list<int> Periods)
{
    // Bit p stands for period type p, so {1, 2} gives binary 110, which is 6. A period has to lie
    // between 0 and 63, or the shift is undefined.
    std::uint64_t bits = 0;
    for (int p : Periods)
        bits |= std::uint64_t(1) << p;
    return bits;
}
// The groups decide the order of booking: a row with time in periods 1, 3 and 10 is booked as 1,
// 10, 3, because 10 belongs to the first group. New items are created in that order too.
constexpr std::uint64_t RowPeriodGroups[] = {
    periodBits({1, 2, 10, 11, 12, 13, 14, 15, 16}), periodBits({3, 4, 17, 18, 19, 20, 21, 22, 23}),
    periodBits({5, 6, 24, 25, 26, 27, 28, 29, 30}), periodBits({7, 8, 9})};
// Proves at compile time that the groups together cover exactly the bits 1 to 30. It cannot show a
// period listed in two groups, which would book a row's time twice, so keep the groups disjoint.
static_assert((RowPeriodGroups[0] | RowPeriodGroups[1] | RowPeriodGroups[2] | RowPeriodGroups[3]) ==
              (((std::uint64_t(1) << 31) - 1) & ~std::uint64_t(1)));

} // namespace

// --- TCalcSums -----------------------------------------------------------------------------------

TCalcSumItem *TCalcSums::Find(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    // The index stays empty until the first booking, so it must be tested before it is read.
    // Afterwards it holds an item's position for each key, or -1 for a key without an item.
    const int at = m_index.empty() ? -1 : m_index[keyOf(PeriodType, ObjectType, WorkType)];
    return at < 0 ? nullptr : m_items[std::size_t(at)].get();
}

// Time decides whether anything is booked: a cost that comes with a near-zero time is dropped.
// Rounding first is what makes the exact comparison with 0 sufficient.
void TCalcSums::AddSum(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType, double Time, double Cost)
{
    NearZeroSetToZero(Cost);
    NearZeroSetToZero(Time);
    if (Time == 0)
        return;
    book(keyOf(PeriodType, ObjectType, WorkType), PeriodType, ObjectType, WorkType, Time, Cost);
}

// Adds to the key's item or opens a new one, without testing for zero; callers have to screen the
// values first.
void TCalcSums::book(std::size_t Key, TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType, double Time,
                     double Cost)
{
    if (m_index.empty())
        m_index.assign(kKeys, -1);
    int &at = m_index[Key];
    if (at >= 0) {
        TCalcSumItem &item = *m_items[std::size_t(at)];
        item.Time += Time;
        item.Cost += Cost;
        return;
    }
    // The new item's position is the count before it is raised. The key is remembered so that
    // Clear can find this index entry again.
    at = int(m_count);
    m_keys.push_back(Key);
    // Items left over from before a Clear are used again; one is allocated only when all existing
    // ones are taken.
    if (m_count == m_items.size())
        m_items.push_back(std::make_unique<TCalcSumItem>());
    TCalcSumItem &item = *m_items[m_count++];
    // A reused item still carries its former values, including the working areas, which are not
    // set here.
    item = TCalcSumItem();
    item.PeriodType = PeriodType;
    item.ObjectType = ObjectType;
    item.WorkType = WorkType;
    item.Time = Time;
    item.Cost = Cost;
}

TCalcSumItem *TCalcSums::GetItem(int Index) const
{
    // The limit is the count in use, not the size of m_items, which may hold leftover items beyond
    // it.
    if (Index < 0 || std::size_t(Index) >= m_count)
        throw std::out_of_range("TCalcSums::GetItem");
    return m_items[std::size_t(Index)].get();
}

void TCalcSums::Clear()
{
    // Resets just the index entries that were used instead of the whole table, so this has to run
    // before the keys are cleared. The items stay allocated, and a pointer obtained earlier may
    // later show another key's sum.
    for (const std::size_t key : m_keys)
        m_index[key] = -1;
    m_keys.clear();
    m_count = 0;
}

// Rows and alternative calculations are booked first; the working areas follow because they derive
// from each item's complete time.
void TCalcSums::Calculate()
{
    Clear();
    const TCalcElements &rows = m_model.GetElements();
    for (int i = 0, n = rows.Count(); i < n; ++i) {
        const TCalcElement *row = rows.GetElement(i);
        if (!row || row->ItemType == TItemType::itHeader)
            continue;
        // Most rows have time in a few periods or in none: one walk over the times without a branch
        // per period finds them, and only those are visited.
        const std::uint64_t withTime = internal::PeriodsNotNearZero(row->Times);
        if (withTime == 0)
            continue;
        const TObjectType object = row->ObjectType;
        const TWorkType work = row->WorkType;
        // Clearing the lowest set bit with due & (due - 1) moves to the next period: 110 becomes
        // 100, then 0.
        for (const std::uint64_t group : RowPeriodGroups)
            for (std::uint64_t due = withTime & group; due != 0; due &= due - 1) {
                // AddSum's checks once for the four keys, in line.
                const auto p = std::size_t(std::countr_zero(due));
                const double time = row->Times[p];
                const double cost = NearZeroSetResToZero(row->Costs[p]);
                const TPeriodType period = TPeriodType(p);
                // One row feeds its own sum and three totals: a time of 2 adds 2 to the object
                // with its work type, to all objects with that work type, to the object with all
                // work types, and to the grand total of the period.
                book(keyOf(period, object, work), period, object, work, time, cost);
                book(keyOf(period, TObjectType::otAllObjects, work), period, TObjectType::otAllObjects, work, time,
                     cost);
                book(keyOf(period, object, TWorkType::wtAllTypes), period, object, TWorkType::wtAllTypes, time, cost);
                book(keyOf(period, TObjectType::otAllObjects, TWorkType::wtAllTypes), period,
                     TObjectType::otAllObjects, TWorkType::wtAllTypes, time, cost);
            }
    }
    // The alternative calculations are booked on inventory cleaning.
    const auto addAlternative = [this](TPeriodType P, double Time, double Cost) {
        // These values have not passed the near-zero mask the rows went through, so they go
        // through AddSum.
        AddSum(P, TObjectType::otInventory, TWorkType::wtCleaning, Time, Cost);
        AddSum(P, TObjectType::otInventory, TWorkType::wtAllTypes, Time, Cost);
        AddSum(P, TObjectType::otAllObjects, TWorkType::wtCleaning, Time, Cost);
        AddSum(P, TObjectType::otAllObjects, TWorkType::wtAllTypes, Time, Cost);
    };
    for (int p = 1; p <= 30; ++p) {
        const TPeriodType period = TPeriodType(p);
        const TCalcModel::TAltSums alt = m_model.GetAltSums(period);
        // Area and simple results are tested separately: with an area time of 0 and a simple time
        // of 3, only the 3 is booked, along with its cost.
        addAlternative(period, alt.AreaTime, alt.AreaCost);
        addAlternative(period, alt.SimpleTime, alt.SimpleCost);
    }
    // The average working areas' factors of all items in one walk over the rows.
    std::vector<TCalcElements::TFactorKey> &keys = m_factorKeys;
    std::vector<TCalcSumItem *> &withArea = m_withArea;
    keys.clear();
    withArea.clear();
    for (const auto &item : used()) {
        item->WorkingArea = m_model.GetWorkingArea(item->Time);
        if (item->WorkingArea != 0) {
            // Key and item are pushed together, so position i means the same item in both lists
            // and in the factors returned below. Items without a working area take no part and
            // keep their initial average.
            keys.push_back({item->PeriodType, item->ObjectType, item->WorkType});
            withArea.push_back(item.get());
        }
    }
    const std::vector<double> factors = rows.GetMaxAvgDailyFactors(keys);
    for (std::size_t i = 0; i < withArea.size(); ++i)
        withArea[i]->AvgWorkingArea = m_model.GetWorkingArea(withArea[i]->Time) * factors[i];
}

// Replaces the level's sums for the selected plan type, then derives the week plannings from them.
void TCalcSums::StoreToLevel(TLevel &Level, const TObjWorkTypeFreqList &Frequencies)
{
    const TPlanType plan = m_model.GetSelectedPlanType();
    TLevelSumList &sums = *Level.GetSumList();
    sums.BeginCalc(false);
    sums.ClearSums(plan);
    {
        // The guard closes the calculation bracket when the block is left, also by an exception,
        // and therefore after the week plannings are updated.
        const auto close = OnScopeExit([&sums] { sums.EndCalc(); });
        for (const auto &item : used()) {
            // An item can exist and still total 0, for instance when times of 2 and -2 were booked
            // on it.
            if (item->Time == 0)
                continue;
            auto *sum = static_cast<TLevelSum *>(sums.GetSum(item->ObjectType, item->WorkType, item->PeriodType, plan));
            if (!sum) {
                sum = static_cast<TLevelSum *>(sums.Add());
                // A new sum joins the open bracket: its setters only mark it pending.
                sum->SetUpdating(true);
                sum->SetLoaded(true);
                // The identifying fields are needed only for a new sum; one that was found already
                // matches them.
                sum->SetObjectType(item->ObjectType);
                sum->SetWorkType(item->WorkType);
                sum->SetPeriodType(item->PeriodType);
                sum->SetPlanType(plan);
            }
            sum->SetTime(item->Time);
            sum->SetCost(item->Cost);
            sum->SetWorkingArea(item->WorkingArea);
            sum->SetAvgWorkingArea(item->AvgWorkingArea);
        }
        // Has to follow the loop, since it walks the level's sums and would miss those not yet
        // added.
        m_model.GetElements().UpdateWeekPlannings(sums, Frequencies);
    }
}

void TCalcSums::StoreToLevel(TLevel &Level)
{
    const std::unique_ptr<TObjWorkTypeFreqList> frequencies = m_model.GetObjWorkTypeFreqList();
    StoreToLevel(Level, *frequencies);
}

// --- Week plannings of the stored sums -----------------------------------------------------------

void TCalcElements::UpdateWeekPlannings(TLevelSumList &SumList, const TObjWorkTypeFreqList &Frequencies) const
{
    const TPlanType plan = m_model->GetSelectedPlanType();
    for (int i = 0, n = SumList.GetCount(); i < n; ++i) {
        TLevelSum *sum = SumList.GetItems(i);
        // Totals over all objects or all work types get no plannings, nor do sums of other plan
        // types.
        if (sum->GetPlanType() != plan || sum->GetObjectType() == TObjectType::otAllObjects ||
            sum->GetWorkType() == TWorkType::wtAllTypes)
            continue;
        TWeekPlanningList *plannings = sum->GetWeekPlanningList();
        // Several frequencies can match one sum; each updates the planning with its own multiplier
        // and frequency period.
        for (const TObjWorkTypeFreq *e = Frequencies.FindFirst(sum->GetObjectType(), sum->GetWorkType(), sum->GetPeriodType());
             e; e = Frequencies.FindNext(e, sum->GetObjectType(), sum->GetWorkType(), sum->GetPeriodType())) {
            const auto multiplyDivide = std::int8_t(e->MultiplyDivide);
            TWeekPlanning *wp = plannings->Find(multiplyDivide, e->FreqPeriodType);
            // A planning is created only for a positive time, but an existing one is always
            // updated, so a time that fell to 0 replaces the old value.
            if (!wp && e->TimeSum > 0) {
                wp = static_cast<TWeekPlanning *>(plannings->Add());
                wp->BeginCalc();
                wp->SetMultiplyDivide(multiplyDivide);
                wp->SetFreqPeriodType(e->FreqPeriodType);
            }
            if (wp) {
                wp->SetTime(e->TimeSum);
                wp->SetCost(e->CostSum);
                wp->SetFactor(e->FreqValue);
            }
        }
    }
}

// --- TOwnerDBsList -------------------------------------------------------------------------------

TOwnerDBs *TOwnerDBsList::FindOwner(TDBType Kind) const
{
    for (const auto &item : m_items)
        if (item->DBType == Kind)
            return item.get();
    return nullptr;
}

// Does not look for an existing entry of this kind; the setters call FindOwner first, which keeps
// one entry per kind.
TOwnerDBs *TOwnerDBsList::AddOwner(TDBType Kind)
{
    auto item = std::make_unique<TOwnerDBs>();
    item->DBType = Kind;
    m_items.push_back(std::move(item));
    // The local pointer is empty after the move, so the address is taken from the list.
    return m_items.back().get();
}

std::int32_t TOwnerDBsList::GetOwnerID(TDBType Kind) const
{
    const TOwnerDBs *owner = FindOwner(Kind);
    // -1 means that the kind has no entry. An entry made by SetOwnerLoaded alone returns the ID a
    // new TOwnerDBs starts with.
    return owner ? owner->OwnerID : -1;
}

bool TOwnerDBsList::GetOwnerLoaded(TDBType Kind) const
{
    const TOwnerDBs *owner = FindOwner(Kind);
    return owner && owner->Loaded;
}

void TOwnerDBsList::SetOwnerID(TDBType Kind, std::int32_t OwnerID)
{
    // The first value set for a kind creates its entry, so ID and loaded flag can be set in either
    // order.
    TOwnerDBs *owner = FindOwner(Kind);
    (owner ? owner : AddOwner(Kind))->OwnerID = OwnerID;
}

void TOwnerDBsList::SetOwnerLoaded(TDBType Kind, bool Loaded)
{
    TOwnerDBs *owner = FindOwner(Kind);
    (owner ? owner : AddOwner(Kind))->Loaded = Loaded;
}

} // namespace kv::calc
