#pragma once
// The read-only columns of who carries a level's work, per period, under the plan type active at
// the level's customer: the work plans, their supervisors, teams and grouping values, and whether
// work of the period is left unassigned. A level without a customer shows empty cells.
//
// The column object serves every row: the plan type a hint uses is the one the column's last
// GetText stored (the level list fills a row's texts before it shows hints, and its rows share one
// customer).

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {
class TWorkPlan;
}

namespace kv::props {

// The work plans of the level's list in the column's period and plan type: their user IDs joined
// by "; ", and with exactly one plan ": " and its text.
class TUsedWorkplansColumn : public TColumn {
public:
    explicit TUsedWorkplansColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
    TPlanType GetPlanType() const { return m_planType; }
    void SetPlanType(TPlanType Value) { m_planType = Value; }
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value) { m_periodType = Value; }

protected:
    // The plans of Level in the column's period and plan type, in list order.
    std::vector<TWorkPlan *> MatchingPlans(TLevel &Level) const;
    // Stores the customer's active plan type; false (nothing stored) without a customer.
    bool TakeActivePlanType(TLevel &Level);

private:
    TPlanType m_planType = TPlanType::ptNoPlanType;
    TPeriodType m_periodType = TPeriodType::ptNone;
};

// The same for the customer's active plan type; the hint lists "ID: text" per plan.
class TUsedWorkplansActivePlanTypeColumn : public TUsedWorkplansColumn {
public:
    using TUsedWorkplansColumn::TUsedWorkplansColumn;
    QString GetText(TBaseObject *Row) override;
    QString GetHint(TBaseObject *Row) override;
};

template <TPeriodType P> class TUsedWorkplansPeriodColumn : public TUsedWorkplansActivePlanTypeColumn {
public:
    explicit TUsedWorkplansPeriodColumn(TPropManager &Manager) : TUsedWorkplansActivePlanTypeColumn(Manager)
    {
        SetPeriodType(P);
    }
};
using TUsedWorkplansPeriod1Column = TUsedWorkplansPeriodColumn<TPeriodType::ptPeriod1>;
using TUsedWorkplansPeriod2Column = TUsedWorkplansPeriodColumn<TPeriodType::ptPeriod2>;
using TUsedWorkplansPeriod3Column = TUsedWorkplansPeriodColumn<TPeriodType::ptPeriod3>;

// "Unassigned work!" while the level has work of the period that no plan has taken.
class TUnassignedWorkColumn : public TColumn {
public:
    explicit TUnassignedWorkColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value) { m_periodType = Value; }

private:
    TPeriodType m_periodType = TPeriodType::ptPeriod1;
};

template <TPeriodType P> class TUnassignedWorkPeriodColumn : public TUnassignedWorkColumn {
public:
    explicit TUnassignedWorkPeriodColumn(TPropManager &Manager) : TUnassignedWorkColumn(Manager) { SetPeriodType(P); }
};
using TUnassignedWorkPeriod1Column = TUnassignedWorkPeriodColumn<TPeriodType::ptPeriod1>;
using TUnassignedWorkPeriod2Column = TUnassignedWorkPeriodColumn<TPeriodType::ptPeriod2>;
using TUnassignedWorkPeriod3Column = TUnassignedWorkPeriodColumn<TPeriodType::ptPeriod3>;

// What a staffing column lists of a matching plan, and whether a lone match adds its name.
enum class TStaffingKind : std::uint8_t { skSupervisor, skTeam, skGroupingA, skGroupingB };

// The supervisors, teams or grouping values of the level's plans in the column's period, for the
// customer's active plan type; plans without that item are left out. Items are joined by "; ";
// a lone supervisor or team adds ": " and its name; grouping values never do.
class TStaffingColumn : public TUsedWorkplansColumn {
public:
    QString GetText(TBaseObject *Row) override;
    // One line per item ("ID: name", or the grouping value), CR LF between; no caption.
    QString GetHint(TBaseObject *Row) override;
    TStaffingKind GetKind() const { return m_kind; }

protected:
    TStaffingColumn(TPropManager &Manager, TStaffingKind Kind, TPeriodType Period);

private:
    struct TItem {
        QString ID;
        QString Name; // empty for grouping values
    };
    std::vector<TItem> items(TLevel &Level) const;
    TStaffingKind m_kind;
};

template <TStaffingKind K, TPeriodType P> using TStaffingPeriodColumn = TFixedColumn<TStaffingColumn, K, P>;
using TSupervisorsPeriod1Column = TStaffingPeriodColumn<TStaffingKind::skSupervisor, TPeriodType::ptPeriod1>;
using TSupervisorsPeriod2Column = TStaffingPeriodColumn<TStaffingKind::skSupervisor, TPeriodType::ptPeriod2>;
using TSupervisorsPeriod3Column = TStaffingPeriodColumn<TStaffingKind::skSupervisor, TPeriodType::ptPeriod3>;
using TUsedTeamsPeriod1Column = TStaffingPeriodColumn<TStaffingKind::skTeam, TPeriodType::ptPeriod1>;
using TUsedTeamsPeriod2Column = TStaffingPeriodColumn<TStaffingKind::skTeam, TPeriodType::ptPeriod2>;
using TUsedTeamsPeriod3Column = TStaffingPeriodColumn<TStaffingKind::skTeam, TPeriodType::ptPeriod3>;
using TUsedGroupingAPeriod1Column = TStaffingPeriodColumn<TStaffingKind::skGroupingA, TPeriodType::ptPeriod1>;
using TUsedGroupingAPeriod2Column = TStaffingPeriodColumn<TStaffingKind::skGroupingA, TPeriodType::ptPeriod2>;
using TUsedGroupingAPeriod3Column = TStaffingPeriodColumn<TStaffingKind::skGroupingA, TPeriodType::ptPeriod3>;
using TUsedGroupingBPeriod1Column = TStaffingPeriodColumn<TStaffingKind::skGroupingB, TPeriodType::ptPeriod1>;
using TUsedGroupingBPeriod2Column = TStaffingPeriodColumn<TStaffingKind::skGroupingB, TPeriodType::ptPeriod2>;
using TUsedGroupingBPeriod3Column = TStaffingPeriodColumn<TStaffingKind::skGroupingB, TPeriodType::ptPeriod3>;

} // namespace kv::props
