/*
 * Looks up work plans by user, plan type and period, replaces them on import, and adds up their
 * used time and daily working hours. FindWorkPlan remembers its last hit in m_lastFound, and the
 * methods that take plans out of the list reset that pointer before it can outlive its plan.
 * Import empties the list first; GetImportObject then picks the plan for an imported line, reusing
 * one that FindWorkPlan finds among those already read. The remaining methods only read the plans.
 */
#include "domain/levels/WorkPlans.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/MapperTransaction.h"
#include "domain/core/Proxies.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// The first trim round of a basis period is planned with the basis period.
TPeriodType foldFirstTrim(TPeriodType Period)
{
    // Only the first trim round folds: type 4 (ptPeriod2Trim) becomes ptPeriod2, while later
    // rounds, 10 to 30, pass unchanged.
    switch (Period) {
    case TPeriodType::ptPeriod1Trim: return TPeriodType::ptPeriod1;
    case TPeriodType::ptPeriod2Trim: return TPeriodType::ptPeriod2;
    case TPeriodType::ptPeriod3Trim: return TPeriodType::ptPeriod3;
    default: return Period;
    }
}

// Gives -1 for an empty or non-numeric field. GetImportObject accepts values from 0 up, so 0
// remains a valid number and -1 means unusable.
int importedNumber(const TImportModifyer &Modifyer, const char *Field)
{
    bool ok = false;
    const int value = Modifyer.GetValue(QLatin1String(Field)).toInt(&ok);
    return ok ? value : -1;
}

} // namespace

TWorkPlan *TWorkPlanList::FindWorkPlan(const QString &UserID, TPlanType PlanType, TPeriodType PeriodType)
{
    const TPeriodType period = foldFirstTrim(PeriodType);
    const QString id = UserID.toUpper();
    const auto matches = [&](TWorkPlan *Plan) {
        return Plan->GetPlanType() == PlanType && Plan->GetPeriodType() == period && Plan->GetUserID().toUpper() == id;
    };
    // The remembered plan is compared again on each call, because its keys may have changed or
    // another plan may be wanted. This reads through the pointer, so it must not refer to a plan
    // that is gone.
    if (m_lastFound && matches(m_lastFound))
        return m_lastFound;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TWorkPlan *plan = GetItems(i); matches(plan))
            return m_lastFound = plan;
    return nullptr;
}

void TWorkPlanList::Notify(TBaseObject *Item, TListNotification Action)
{
    // Any action but adding may mean that the plan leaves the list, so the remembered pointer is
    // dropped before the base class goes on.
    if (Action != TListNotification::lnAdded && Item == m_lastFound)
        m_lastFound = nullptr;
    TBaseList::Notify(Item, Action);
}

void TWorkPlanList::Remove(TBaseObject *Item)
{
    if (Item == m_lastFound)
        m_lastFound = nullptr;
    TBaseList::Remove(Item);
}

void TWorkPlanList::Clear()
{
    m_lastFound = nullptr;
    TBaseList::Clear();
}

void TWorkPlanList::Import(TImportModifyer &Modifyer)
{
    // The plans are replaced in one transaction, with the imported lines read here: a failure gives
    // the old plans back instead of leaving the customer with none.
    RunListInTransaction(*this, [&] {
        DeleteAll();
        m_lastFound = nullptr;
        ImportReplacingItems(*this, Modifyer, false);
    });
}

// Lines with the same user, plan type and period share one plan. With PeriodType 2 (ptPeriod1Trim)
// the search finds the ptPeriod1 plan, as first trim rounds fold. A line lacking one of the three
// keys gets a new plan.
TBaseObject *TWorkPlanList::GetImportObject(TImportModifyer &Modifyer)
{
    const QString userID = Modifyer.GetValue(GetProxyBase().GetUserIDName());
    const int period = importedNumber(Modifyer, "PeriodType");
    const int planType = importedNumber(Modifyer, "PlanType");
    if (!userID.isEmpty() && period >= 0 && planType >= 0)
        if (TWorkPlan *plan = FindWorkPlan(userID, static_cast<TPlanType>(planType), static_cast<TPeriodType>(period)))
            return plan;
    return Add();
}

bool TWorkPlanList::WorkplansInDifferentPlanTypes()
{
    const int n = GetCount();
    if (n == 0)
        return false;
    const TPlanType first = GetItems(0)->GetPlanType();
    for (int i = 1; i < n; ++i)
        if (GetItems(i)->GetPlanType() != first)
            return true;
    return false;
}

// Shared sum behind the three UsedTimeFor methods, which differ only in their test; without a
// match it is 0.
template <typename Pred> double TWorkPlanList::usedTime(Pred Match, TDateTime Date, bool Normal, bool Trim)
{
    double sum = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TWorkPlan *plan = GetItems(i); Match(*plan))
            sum += plan->UsedTimeDate(Date, Normal, Trim);
    return sum;
}

double TWorkPlanList::UsedTimeForTeam(const QString &TeamID, TDateTime Date, bool Normal, bool Trim)
{
    // A plan without a team matches no TeamID, not even an empty one.
    return usedTime([&](const TWorkPlan &P) { return P.GetTeam() && P.GetTeam()->GetUserID() == TeamID; }, Date, Normal, Trim);
}

double TWorkPlanList::UsedTimeForGroupingA(const QString &Text, TDateTime Date, bool Normal, bool Trim)
{
    return usedTime([&](const TWorkPlan &P) { return P.GetGroupingA() == Text; }, Date, Normal, Trim);
}

double TWorkPlanList::UsedTimeForGroupingB(const QString &Text, TDateTime Date, bool Normal, bool Trim)
{
    return usedTime([&](const TWorkPlan &P) { return P.GetGroupingB() == Text; }, Date, Normal, Trim);
}

// Derives one daily working span from all matching plans: counts for each hour how many plan days
// cover it, then reads start and end around the busiest hour. Without any work both results are 0.
void TWorkPlanList::StartAndEndWorkTime(TPlanType PlanType, TPeriodType PeriodType, int &StartHour, int &EndHour)
{
    std::array<int, 24> count{};
    for (int i = 0, n = GetCount(); i < n; ++i) {
        const TWorkPlan &plan = *GetItems(i);
        if ((PlanType != TPlanType::ptAllPlanTypes && plan.GetPlanType() != PlanType) ||
            (PeriodType != TPeriodType::ptNone && plan.GetPeriodType() != PeriodType))
            continue;
        for (int d = 0; d < 7; ++d) {
            const auto day = EnumValue<TDayInWeek>(d);
            if (plan.DispTime(day) <= 0)
                continue;
            const int s = plan.GetStartHour(day), e = plan.GetEndHour(day);
            const auto mark = [&](int From, int To) {
                // Both ends count, and hours outside 0 to 23 are cut off, so 16 to 24 marks 16 to
                // 23 and stays inside the array.
                for (int h = std::max(From, 0); h <= std::min(To, 23); ++h)
                    ++count[std::size_t(h)];
            };
            if (s <= e) {
                mark(s, e);
            } else { // past midnight
                mark(s, 23);
                mark(0, e);
            }
        }
    }
    // The earliest of equally busy hours wins. A single shift from 22 to 6 peaks at 0, so the walk
    // starts at 23 and stops at the gap at 21, giving StartHour 22.
    const int peak = int(std::max_element(count.begin(), count.end()) - count.begin());
    // Down from the peak (round the clock from 23 when the peak is midnight) while there is work.
    StartHour = peak;
    for (int h = peak == 0 ? 23 : peak; h >= 0 && count[std::size_t(h)] > 0; --h)
        StartHour = h;
    const auto highestWithWork = [&](int From, int DownTo) {
        for (int h = From; h >= DownTo; --h)
            if (count[std::size_t(h)] != 0)
                return h;
        return -1;
    };
    if (StartHour == 0) {
        EndHour = std::max(highestWithWork(23, 0), 0);
        return;
    }
    // Work before StartHour is taken as the part after midnight: for 22 to 6 the search down from
    // 21 gives 6. For 7 to 15 it finds nothing below 7, and the search from 23 down gives 15.
    EndHour = highestWithWork(StartHour - 1, 0);
    if (EndHour < 0)
        EndHour = highestWithWork(23, StartHour);
}

} // namespace kv
