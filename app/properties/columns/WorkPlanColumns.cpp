/*
 * Lists the work plans of a level, or the people, teams and groupings behind them, as cell text
 * and as a longer hint. MatchingPlans filters the level's plans by the column's period and plan
 * type, and the staffing columns build their items from that same result. Where the customer's
 * active plan type counts, GetText first stores it in the column through TakeActivePlanType and
 * then filters. A separate column flags unassigned work and uses none of this.
 */
#include "app/properties/columns/WorkPlanColumns.h"

#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "platform/rtl/Translate.h"

namespace kv::props {

namespace {

// Can be null, so callers test the result before going on.
TCustomer *customerOf(TLevel &Level)
{
    return ClassCast<TCustomer>(Level.GetCustomer());
}

// The user IDs joined by "; "; with exactly one and NameLoneOne, ": " and its name.
QString joined(const std::vector<QString> &IDs, bool NameLoneOne, const QString &LoneName)
{
    QString text = QStringList(IDs.begin(), IDs.end()).join(QStringLiteral("; "));
    // Two IDs 12 and 15 give "12; 15" without names; a lone 12 named North gives "12: North".
    if (IDs.size() == 1 && NameLoneOne)
        text += QStringLiteral(": ") + LoneName;
    return text;
}

} // namespace

// --- Used work plans -----------------------------------------------------------------------------

TUsedWorkplansColumn::TUsedWorkplansColumn(TPropManager &Manager) : TColumn(Manager)
{
    SetReadOnly(true);
}

std::vector<TWorkPlan *> TUsedWorkplansColumn::MatchingPlans(TLevel &Level) const
{
    std::vector<TWorkPlan *> plans;
    TLevelWorkPlanList *list = Level.GetWorkPlanList();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto *plan = ClassCast<TWorkPlan>(list->GetItems(i));
        // Entries that are not work plans come back null from the cast and are skipped. The rest
        // keep their list order.
        if (plan && plan->GetPeriodType() == m_periodType && plan->GetPlanType() == m_planType)
            plans.push_back(plan);
    }
    return plans;
}

// Stores the plan type in the column, not per row, so it has to run before MatchingPlans whenever
// the row may belong to another customer. On false the previous value stays.
bool TUsedWorkplansColumn::TakeActivePlanType(TLevel &Level)
{
    const TCustomer *customer = customerOf(Level);
    if (!customer)
        return false;
    m_planType = customer->GetActivePlanType();
    return true;
}

QString TUsedWorkplansColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    if (!customerOf(level))
        return {};
    const std::vector<TWorkPlan *> plans = MatchingPlans(level);
    std::vector<QString> ids;
    for (const TWorkPlan *plan : plans)
        ids.push_back(plan->GetUserID());
    // The size test keeps front() from being called on an empty vector.
    return joined(ids, true, plans.size() == 1 ? plans.front()->GetText() : QString());
}

QString TUsedWorkplansActivePlanTypeColumn::GetText(TBaseObject *Row)
{
    if (!TakeActivePlanType(LevelRow(Row)))
        return {};
    return TUsedWorkplansColumn::GetText(Row);
}

QString TUsedWorkplansActivePlanTypeColumn::GetHint(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    if (!customerOf(level))
        return {};
    QStringList lines;
    for (const TWorkPlan *plan : MatchingPlans(level))
        lines << plan->GetUserID() + QStringLiteral(": ") + plan->GetText();
    return lines.join(QStringLiteral("\r\n"));
}

// --- Unassigned work -----------------------------------------------------------------------------

TUnassignedWorkColumn::TUnassignedWorkColumn(TPropManager &Manager) : TColumn(Manager)
{
    SetReadOnly(true);
}

QString TUnassignedWorkColumn::GetText(TBaseObject *Row)
{
    return LevelRow(Row).UnassignedWork(m_periodType) ? ResourceString("Unassigned work!") : QString();
}

// --- Staffing ------------------------------------------------------------------------------------

TStaffingColumn::TStaffingColumn(TPropManager &Manager, TStaffingKind Kind, TPeriodType Period)
    : TUsedWorkplansColumn(Manager), m_kind(Kind)
{
    // The period is fixed for the column; the plan type is taken anew for each row in GetText.
    SetPeriodType(Period);
}

// Gives at most one item per plan and does not merge duplicates: two plans with team 7 give "7;
// 7", and no name, since there are two entries.
std::vector<TStaffingColumn::TItem> TStaffingColumn::items(TLevel &Level) const
{
    std::vector<TItem> result;
    for (const TWorkPlan *plan : MatchingPlans(Level)) {
        const TBaseObject *item = nullptr;
        switch (m_kind) {
        case TStaffingKind::skSupervisor:
            item = plan->GetLeader();
            break;
        case TStaffingKind::skTeam:
            item = plan->GetTeam();
            break;
        case TStaffingKind::skGroupingA:
        case TStaffingKind::skGroupingB: {
            const QString value =
                (m_kind == TStaffingKind::skGroupingA ? plan->GetGroupingA() : plan->GetGroupingB()).trimmed();
            // Trimmed first, so a grouping of blanks adds no entry.
            if (!value.isEmpty())
                result.push_back({value, QString()});
            // Moves on to the next plan, past the reference check below, because a grouping is
            // plain text with no object behind it.
            continue;
        }
        }
        // A plan's empty reference is a placeholder without an identifier.
        if (item && !item->GetUserID().isEmpty())
            result.push_back({item->GetUserID(), item->GetText()});
    }
    return result;
}

QString TStaffingColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    if (!TakeActivePlanType(level))
        return {};
    const std::vector<TItem> found = items(level);
    std::vector<QString> ids;
    for (const TItem &item : found)
        ids.push_back(item.ID);
    // Groupings carry an empty name; treating them as named would leave a dangling ": " after a
    // lone value.
    const bool named = m_kind == TStaffingKind::skSupervisor || m_kind == TStaffingKind::skTeam;
    return joined(ids, named, found.size() == 1 ? found.front().Name : QString());
}

QString TStaffingColumn::GetHint(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    if (!customerOf(level))
        return {};
    const bool named = m_kind == TStaffingKind::skSupervisor || m_kind == TStaffingKind::skTeam;
    QStringList lines;
    for (const TItem &item : items(level))
        lines << (named ? item.ID + QStringLiteral(": ") + item.Name : item.ID);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace kv::props
