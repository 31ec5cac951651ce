#pragma once
// The read-only columns of a level's calculated time and cost per period type, as the last
// calculation summed them into the level's total sums. Plan type 0 means the customer's active
// plan type; a level above the customer then shows 0. Formatting goes to the manager's hooks.

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv::props {

// What the time and cost columns share: the period and plan type fields.
class TSumColumn : public TRecalcColumn {
public:
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value) { m_periodType = Value; }
    TPlanType GetPlanType() const { return m_planType; }
    void SetPlanType(TPlanType Value) { m_planType = Value; }

protected:
    explicit TSumColumn(TPropManager &Manager);
    // The plan type whose sums the column shows; false for plan type 0 without a customer.
    bool PlanTypeOf(TLevel &Level, TPlanType &PlanType) const;

private:
    TPeriodType m_periodType = TPeriodType::ptNone;
    TPlanType m_planType = TPlanType::ptNoPlanType;
};

// The time of the column's period type, through the manager's FormatTime.
class TTimeColumn : public TSumColumn {
public:
    explicit TTimeColumn(TPropManager &Manager) : TSumColumn(Manager) {}
    QString GetText(TBaseObject *Row) override;

protected:
    virtual double TimeOf(TLevel &Level, TPlanType PlanType);
};

// The cost of the column's period type, through the manager's FormatCost.
class TCostColumn : public TSumColumn {
public:
    explicit TCostColumn(TPropManager &Manager) : TSumColumn(Manager) {}
    QString GetText(TBaseObject *Row) override;

protected:
    virtual double CostOf(TLevel &Level, TPlanType PlanType);
};

// Basis plus trim time of period 1, 2 or 3.
class TPeriodTotalTimeColumn : public TTimeColumn {
protected:
    TPeriodTotalTimeColumn(TPropManager &Manager, TPeriodType Basis, TPeriodType Trim)
        : TTimeColumn(Manager), m_basis(Basis), m_trim(Trim)
    {
    }
    double TimeOf(TLevel &Level, TPlanType PlanType) override;

private:
    TPeriodType m_basis, m_trim;
};
// Basis plus trim cost of period 1, 2 or 3.
class TPeriodTotalCostColumn : public TCostColumn {
protected:
    TPeriodTotalCostColumn(TPropManager &Manager, TPeriodType Basis, TPeriodType Trim)
        : TCostColumn(Manager), m_basis(Basis), m_trim(Trim)
    {
    }
    double CostOf(TLevel &Level, TPlanType PlanType) override;

private:
    TPeriodType m_basis, m_trim;
};

class TP1TotalTimeColumn : public TPeriodTotalTimeColumn {
public:
    explicit TP1TotalTimeColumn(TPropManager &Manager)
        : TPeriodTotalTimeColumn(Manager, TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim) {}
};
class TP2TotalTimeColumn : public TPeriodTotalTimeColumn {
public:
    explicit TP2TotalTimeColumn(TPropManager &Manager)
        : TPeriodTotalTimeColumn(Manager, TPeriodType::ptPeriod2, TPeriodType::ptPeriod2Trim) {}
};
class TP3TotalTimeColumn : public TPeriodTotalTimeColumn {
public:
    explicit TP3TotalTimeColumn(TPropManager &Manager)
        : TPeriodTotalTimeColumn(Manager, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim) {}
};
class TP1TotalCostColumn : public TPeriodTotalCostColumn {
public:
    explicit TP1TotalCostColumn(TPropManager &Manager)
        : TPeriodTotalCostColumn(Manager, TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim) {}
};
class TP2TotalCostColumn : public TPeriodTotalCostColumn {
public:
    explicit TP2TotalCostColumn(TPropManager &Manager)
        : TPeriodTotalCostColumn(Manager, TPeriodType::ptPeriod2, TPeriodType::ptPeriod2Trim) {}
};
class TP3TotalCostColumn : public TPeriodTotalCostColumn {
public:
    explicit TP3TotalCostColumn(TPropManager &Manager)
        : TPeriodTotalCostColumn(Manager, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim) {}
};

// The single-period columns only set their period type.
template <typename Base, TPeriodType P> class TPeriodColumn : public Base {
public:
    explicit TPeriodColumn(TPropManager &Manager) : Base(Manager) { this->SetPeriodType(P); }
};
using TP1TimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriod1>;
using TP1TrimTimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriod1Trim>;
using TP2TimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriod2>;
using TP2TrimTimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriod2Trim>;
using TP3TimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriod3>;
using TP3TrimTimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriod3Trim>;
using TPeriodic1TimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriodic1>;
using TPeriodic2TimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptPeriodic2>;
using TSpringCleaningTimeColumn = TPeriodColumn<TTimeColumn, TPeriodType::ptSpring>;
using TP1CostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriod1>;
using TP1TrimCostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriod1Trim>;
using TP2CostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriod2>;
using TP2TrimCostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriod2Trim>;
using TP3CostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriod3>;
using TP3TrimCostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriod3Trim>;
using TPeriodic1CostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriodic1>;
using TPeriodic2CostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptPeriodic2>;
using TSpringCleaningCostColumn = TPeriodColumn<TCostColumn, TPeriodType::ptSpring>;

} // namespace kv::props
