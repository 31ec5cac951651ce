/*
 * Keeps a list of owned items, each pointing to a level, along with the plan type and period type
 * that select the plan to read from a level. SetWorkPlan supplies both types and the work list
 * that SortByTime measures with, so it comes before the queries and the sort. The common queries
 * compare the levels' values and give an empty result as soon as two of them differ.
 */
#include "app/planning/ListOfLevels.h"

#include "app/calc/UCalcRoom.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"

#include <algorithm>

namespace kv::planning {

TListOfLevelsItem::TListOfLevelsItem(TListOfLevels &List) : m_list(&List) {}
TListOfLevelsItem::~TListOfLevelsItem() = default;

void TListOfLevelsItem::PrepareCalcRoom(TPlanType PlanType)
{
    if (!Level)
        return;
    // The room is built at the first call and reused later, hence the Clear before each load.
    // Calculating on change is switched on last, once the level and plan type are in place.
    if (!m_calcRoom)
        m_calcRoom = std::make_unique<calc::TCalcRoom>(Level->GetCustomerLevel());
    m_calcRoom->Clear();
    m_calcRoom->LoadLevel(Level, false);
    m_calcRoom->SetSelectedPlanType(PlanType);
    m_calcRoom->SetCalcOnChange(true);
}

TListOfLevels::TListOfLevels() = default;
TListOfLevels::~TListOfLevels() = default;

void TListOfLevels::SetWorkPlan(TWorkPlan *WorkPlan)
{
    m_workPlan = WorkPlan;
    // Without a plan, both types keep their earlier values.
    if (!WorkPlan)
        return;
    PlanType = WorkPlan->GetPlanType();
    PeriodType = WorkPlan->GetPeriodType();
}

TListOfLevelsItem &TListOfLevels::Add(TLevel *Level)
{
    auto item = std::make_unique<TListOfLevelsItem>(*this);
    item->Level = Level;
    m_items.push_back(std::move(item));
    // The items live on the heap, so this reference stays valid when the vector grows or is
    // sorted.
    return *m_items.back();
}

bool TListOfLevels::Contains(const TLevel &Level) const
{
    // Compares by OID, so two objects standing for the same stored level count as one.
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const auto &Item) { return Item->Level && Item->Level->GetOID() == Level.GetOID(); });
}

std::unique_ptr<TPgmCode> TListOfLevels::CommonPgmCode() const
{
    const TPgmCode *last = nullptr;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        TPlan *plan = m_items[i]->Level ? m_items[i]->Level->GetPlanList()->FindPlan(PlanType) : nullptr;
        const TPgmCode *code = plan ? plan->GetProgramInfo()->GetPgmCode(PeriodType) : nullptr;
        if (!code) {
            if (i == 0)
                return nullptr;
            continue;
        }
        // Comparing with the previous code is enough, since each code accepted so far equals the
        // one before it. Just these three values are compared; the result copies the last code.
        if (last && !(code->GetDays() == last->GetDays() && code->GetThoFlo() == last->GetThoFlo() &&
                      code->GetThoInv() == last->GetThoInv()))
            return nullptr;
        last = code;
    }
    if (!last)
        return nullptr;
    auto result = std::make_unique<TPgmCode>();
    result->Assign(*last);
    return result;
}

TDays TListOfLevels::commonDays(TRow Row, TDateTime StartDate) const
{
    bool first = true;
    TDays common;
    for (const auto &item : m_items) {
        TPlan *plan = item->Level ? item->Level->GetPlanList()->FindPlan(PlanType) : nullptr;
        if (!plan)
            continue;
        const TCleaningDays &days = *plan->GetCleaningDays();
        const TDays set = Row == TRow::Cleaning ? days.CleaningDaysFromStartWeekDate(PeriodType, StartDate)
                          : Row == TRow::ThoFlo ? days.ThoFloDaysFromStartWeekDate(PeriodType, StartDate)
                                                : days.ThoInvDaysFromStartWeekDate(PeriodType, StartDate);
        // The flag tells "nothing read yet" from "read an empty set". Were an empty set taken as
        // unread, an empty first level followed by one with Monday would wrongly give Monday. An
        // empty result can thus mean differing days, no days or no plans.
        if (first) {
            common = set;
            first = false;
        } else if (set != common) {
            return {};
        }
    }
    return common;
}

TDays TListOfLevels::CommonCleaningDays(TDateTime StartDate) const { return commonDays(TRow::Cleaning, StartDate); }
TDays TListOfLevels::CommonThoFloDays(TDateTime StartDate) const { return commonDays(TRow::ThoFlo, StartDate); }
TDays TListOfLevels::CommonThoInvDays(TDateTime StartDate) const { return commonDays(TRow::ThoInv, StartDate); }

void TListOfLevels::SortByTime()
{
    // Without a plan or work list the order stays as it was.
    TWorkList *work = m_workPlan ? m_workPlan->GetWorkList() : nullptr;
    if (!work)
        return;
    // Each level's time once, not once per comparison.
    std::vector<std::pair<double, std::unique_ptr<TListOfLevelsItem>>> keyed;
    keyed.reserve(m_items.size());
    for (auto &item : m_items)
        keyed.emplace_back(item->Level ? work->GetTime(*item->Level) : 0.0, std::move(item));
    // Largest time first; levels with equal times come out in no guaranteed order. Items without a
    // level count as 0.
    std::sort(keyed.begin(), keyed.end(), [](const auto &A, const auto &B) { return A.first > B.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_items[i] = std::move(keyed[i].second);
}

} // namespace kv::planning
