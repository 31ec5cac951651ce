/*
 * Builds a large family of columns by stacking small templates on two parallel hierarchies, one
 * for time and one for cost. Two settings define a column: its period, given by TPeriodColumn or
 * as a basis and trim pair, and its plan type, left open or pinned by TPlanTypeColumn.
 * Constructors store these settings, and each GetText call reads them again, resolves the plan
 * type for the row and queries the level's sums. The plan type aliases wrap the period aliases, so
 * a new combination of existing settings needs just another alias and no new code.
 */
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
    // Ignores the row and the value and reports that nothing was written, so a write that gets
    // past the read-only flag still leaves the level alone. It does not call the base version
    // either, so whatever a recalculating column does on a write does not happen here.
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }
    // GetText passes this value to the formatter as an ordinal, and the default TimeOf and CostOf
    // use it as the period to query. The period total classes do not set it in their own
    // constructors, because their sums depend on the basis and trim pair instead.
    TPeriodType GetPeriodType() const { return m_periodType; }
    // Only stores the value; the next GetText call picks it up. On a period total column it
    // changes the ordinal given to the formatter but not the sum.
    void SetPeriodType(TPeriodType Value) { m_periodType = Value; }
    // Returns the stored setting, not the plan type in effect for a row. While it is ptNoPlanType,
    // the cells may show sums of a different plan type for each customer; PlanTypeOf gives the
    // resolved one.
    TPlanType GetPlanType() const { return m_planType; }
    // The setting belongs to the column and so applies to all its rows. Passing ptNoPlanType makes
    // the column follow each customer's active plan type again; any other value pins it.
    void SetPlanType(TPlanType Value) { m_planType = Value; }

protected:
    // Marks the column read-only and numeric, so the time and cost classes get both flags without
    // setting them. It leaves the period and plan type at their defaults, which derived
    // constructors may then replace.
    explicit TSumColumn(TPropManager &Manager);
    // The plan type whose sums the column shows; false for plan type 0 without a customer.
    bool PlanTypeOf(TLevel &Level, TPlanType &PlanType) const;

private:
    // Stays ptNone until a TPeriodColumn constructor or a caller replaces it. A TTimeColumn or
    // TCostColumn used directly therefore needs SetPeriodType before its cells can show the sums
    // of another period type.
    TPeriodType m_periodType = TPeriodType::ptNone;
    // ptNoPlanType is the marker for following the customer, and it is the plan type 0 that the
    // comments speak of. It must not be mixed up with ptPlanType0, which is one of the fixed plan
    // types: PlanTypeOf tests for ptNoPlanType alone, so a PT0 column never looks up the customer.
    TPlanType m_planType = TPlanType::ptNoPlanType;
};

// The time of the column's period type, through the manager's FormatTime.
class TTimeColumn : public TSumColumn {
public:
    // Public, unlike the constructor of the period total class, so this class can serve directly
    // as the Base of TPeriodColumn. It sets no period itself.
    explicit TTimeColumn(TPropManager &Manager) : TSumColumn(Manager) {}
    // Holds the steps common to the time columns: resolve the plan type, fetch the number through
    // TimeOf, format it. The period total columns inherit it and replace only the fetch, so a
    // change to the zero case or the formatting reaches them and the plan type variants as well.
    QString GetText(TBaseObject *Row) override;

protected:
    // The default sums over all object types and all work types for the column's single period
    // type. An override receives the plan type that PlanTypeOf settled and is not called when
    // there is none, so it needs no customer check of its own. It returns the bare number and
    // leaves formatting to GetText.
    virtual double TimeOf(TLevel &Level, TPlanType PlanType);
};

// The cost of the column's period type, through the manager's FormatCost.
class TCostColumn : public TSumColumn {
public:
    // Time and cost have separate classes because both the query and the formatting hook differ.
    // Their structure is otherwise the same, so a change to the shared steps in one usually needs
    // its counterpart in the other.
    explicit TCostColumn(TPropManager &Manager) : TSumColumn(Manager) {}
    // Follows the same steps as the time version, with CostOf and FormatCost. A row without a plan
    // type still goes through FormatCost with 0, so its cell looks like that of a level whose cost
    // is zero.
    QString GetText(TBaseObject *Row) override;

protected:
    // Overrides must cover all object types and all work types, as the default does, or their
    // columns would no longer be comparable with the single-period ones. The plan type passed in
    // can differ from GetPlanType, so use the argument.
    virtual double CostOf(TLevel &Level, TPlanType PlanType);
};

// Basis plus trim time of period 1, 2 or 3.
class TPeriodTotalTimeColumn : public TTimeColumn {
protected:
    // Protected, so columns of this kind are made through a derived class; the aliases below use
    // TFixedColumn and name the pair as template arguments. Both arguments must belong to the same
    // period, as ptPeriod1 and ptPeriod1Trim do. The compiler would accept a mixed pair, and the
    // total would then span two periods.
    TPeriodTotalTimeColumn(TPropManager &Manager, TPeriodType Basis, TPeriodType Trim)
        : TTimeColumn(Manager), m_basis(Basis), m_trim(Trim)
    {
    }
    // Replaces the query for one period type with a query for the set of both, so the result does
    // not depend on GetPeriodType. The inherited GetText still does the plan type lookup and the
    // formatting.
    double TimeOf(TLevel &Level, TPlanType PlanType) override;

private:
    // Held apart from the inherited period type, which has room for one value only. There are no
    // setters, so a column keeps its pair for life.
    TPeriodType m_basis, m_trim;
};
// Basis plus trim cost of period 1, 2 or 3.
class TPeriodTotalCostColumn : public TCostColumn {
protected:
    // Takes the pair in the same order as the time class, basis first. An alias for a total cost
    // should name the same two period types as its time counterpart, so that both columns describe
    // the same work.
    TPeriodTotalCostColumn(TPropManager &Manager, TPeriodType Basis, TPeriodType Trim)
        : TCostColumn(Manager), m_basis(Basis), m_trim(Trim)
    {
    }
    // Asks for each period type separately and adds the answers: a basis cost of 250 and a trim
    // cost of 50 show as 300. If one part has no cost, the total equals the other part.
    double CostOf(TLevel &Level, TPlanType PlanType) override;

private:
    // Read only by CostOf. Calling SetPeriodType on the column leaves these two, and with them the
    // total, unchanged.
    TPeriodType m_basis, m_trim;
};

using TP1TotalTimeColumn = TFixedColumn<TPeriodTotalTimeColumn, TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim>;
using TP2TotalTimeColumn = TFixedColumn<TPeriodTotalTimeColumn, TPeriodType::ptPeriod2, TPeriodType::ptPeriod2Trim>;
using TP3TotalTimeColumn = TFixedColumn<TPeriodTotalTimeColumn, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim>;
using TP1TotalCostColumn = TFixedColumn<TPeriodTotalCostColumn, TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim>;
using TP2TotalCostColumn = TFixedColumn<TPeriodTotalCostColumn, TPeriodType::ptPeriod2, TPeriodType::ptPeriod2Trim>;
using TP3TotalCostColumn = TFixedColumn<TPeriodTotalCostColumn, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim>;

// The single-period columns only set their period type.
template <typename Base, TPeriodType P> class TPeriodColumn : public Base {
public:
    // The call needs this-> because Base is a template parameter: an unqualified name would not be
    // looked up in it, and the template would not compile. The body runs after Base is complete,
    // so P replaces the default ptNone. Base should be a class whose query uses GetPeriodType,
    // such as TTimeColumn or TCostColumn; around a period total class P would not affect the sum.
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

// The same sums for a fixed plan type, whatever plan type the customer has active (also above
// the customer).
template <typename Base, TPlanType T> class TPlanTypeColumn : public Base {
public:
    // Runs after Base has stored its own settings and touches only the plan type, so it can wrap a
    // single-period column as well as a period total. TP1TimePT2Column, for example, ends up with
    // ptPeriod1 from its base and ptPlanType2 from here. PlanTypeOf then returns at its first test
    // without asking for a customer, which is why levels above the customer show sums too. T must
    // not be ptNoPlanType, since that would leave the column following the customer.
    explicit TPlanTypeColumn(TPropManager &Manager) : Base(Manager) { this->SetPlanType(T); }
};
using TP1TimePT0Column = TPlanTypeColumn<TP1TimeColumn, TPlanType::ptPlanType0>;
using TP1TrimTimePT0Column = TPlanTypeColumn<TP1TrimTimeColumn, TPlanType::ptPlanType0>;
using TP1TotalTimePT0Column = TPlanTypeColumn<TP1TotalTimeColumn, TPlanType::ptPlanType0>;
using TP2TimePT0Column = TPlanTypeColumn<TP2TimeColumn, TPlanType::ptPlanType0>;
using TP2TrimTimePT0Column = TPlanTypeColumn<TP2TrimTimeColumn, TPlanType::ptPlanType0>;
using TP2TotalTimePT0Column = TPlanTypeColumn<TP2TotalTimeColumn, TPlanType::ptPlanType0>;
using TP3TimePT0Column = TPlanTypeColumn<TP3TimeColumn, TPlanType::ptPlanType0>;
using TP3TrimTimePT0Column = TPlanTypeColumn<TP3TrimTimeColumn, TPlanType::ptPlanType0>;
using TP3TotalTimePT0Column = TPlanTypeColumn<TP3TotalTimeColumn, TPlanType::ptPlanType0>;
using TPeriodic1TimePT0Column = TPlanTypeColumn<TPeriodic1TimeColumn, TPlanType::ptPlanType0>;
using TPeriodic2TimePT0Column = TPlanTypeColumn<TPeriodic2TimeColumn, TPlanType::ptPlanType0>;
using TSpringCleaningTimePT0Column = TPlanTypeColumn<TSpringCleaningTimeColumn, TPlanType::ptPlanType0>;
using TP1TimePT1Column = TPlanTypeColumn<TP1TimeColumn, TPlanType::ptPlanType1>;
using TP1TrimTimePT1Column = TPlanTypeColumn<TP1TrimTimeColumn, TPlanType::ptPlanType1>;
using TP1TotalTimePT1Column = TPlanTypeColumn<TP1TotalTimeColumn, TPlanType::ptPlanType1>;
using TP2TimePT1Column = TPlanTypeColumn<TP2TimeColumn, TPlanType::ptPlanType1>;
using TP2TrimTimePT1Column = TPlanTypeColumn<TP2TrimTimeColumn, TPlanType::ptPlanType1>;
using TP2TotalTimePT1Column = TPlanTypeColumn<TP2TotalTimeColumn, TPlanType::ptPlanType1>;
using TP3TimePT1Column = TPlanTypeColumn<TP3TimeColumn, TPlanType::ptPlanType1>;
using TP3TrimTimePT1Column = TPlanTypeColumn<TP3TrimTimeColumn, TPlanType::ptPlanType1>;
using TP3TotalTimePT1Column = TPlanTypeColumn<TP3TotalTimeColumn, TPlanType::ptPlanType1>;
using TPeriodic1TimePT1Column = TPlanTypeColumn<TPeriodic1TimeColumn, TPlanType::ptPlanType1>;
using TPeriodic2TimePT1Column = TPlanTypeColumn<TPeriodic2TimeColumn, TPlanType::ptPlanType1>;
using TSpringCleaningTimePT1Column = TPlanTypeColumn<TSpringCleaningTimeColumn, TPlanType::ptPlanType1>;
using TP1TimePT2Column = TPlanTypeColumn<TP1TimeColumn, TPlanType::ptPlanType2>;
using TP1TrimTimePT2Column = TPlanTypeColumn<TP1TrimTimeColumn, TPlanType::ptPlanType2>;
using TP1TotalTimePT2Column = TPlanTypeColumn<TP1TotalTimeColumn, TPlanType::ptPlanType2>;
using TP2TimePT2Column = TPlanTypeColumn<TP2TimeColumn, TPlanType::ptPlanType2>;
using TP2TrimTimePT2Column = TPlanTypeColumn<TP2TrimTimeColumn, TPlanType::ptPlanType2>;
using TP2TotalTimePT2Column = TPlanTypeColumn<TP2TotalTimeColumn, TPlanType::ptPlanType2>;
using TP3TimePT2Column = TPlanTypeColumn<TP3TimeColumn, TPlanType::ptPlanType2>;
using TP3TrimTimePT2Column = TPlanTypeColumn<TP3TrimTimeColumn, TPlanType::ptPlanType2>;
using TP3TotalTimePT2Column = TPlanTypeColumn<TP3TotalTimeColumn, TPlanType::ptPlanType2>;
using TPeriodic1TimePT2Column = TPlanTypeColumn<TPeriodic1TimeColumn, TPlanType::ptPlanType2>;
using TPeriodic2TimePT2Column = TPlanTypeColumn<TPeriodic2TimeColumn, TPlanType::ptPlanType2>;
using TSpringCleaningTimePT2Column = TPlanTypeColumn<TSpringCleaningTimeColumn, TPlanType::ptPlanType2>;
using TP1TimePT3Column = TPlanTypeColumn<TP1TimeColumn, TPlanType::ptPlanType3>;
using TP1TrimTimePT3Column = TPlanTypeColumn<TP1TrimTimeColumn, TPlanType::ptPlanType3>;
using TP1TotalTimePT3Column = TPlanTypeColumn<TP1TotalTimeColumn, TPlanType::ptPlanType3>;
using TP2TimePT3Column = TPlanTypeColumn<TP2TimeColumn, TPlanType::ptPlanType3>;
using TP2TrimTimePT3Column = TPlanTypeColumn<TP2TrimTimeColumn, TPlanType::ptPlanType3>;
using TP2TotalTimePT3Column = TPlanTypeColumn<TP2TotalTimeColumn, TPlanType::ptPlanType3>;
using TP3TimePT3Column = TPlanTypeColumn<TP3TimeColumn, TPlanType::ptPlanType3>;
using TP3TrimTimePT3Column = TPlanTypeColumn<TP3TrimTimeColumn, TPlanType::ptPlanType3>;
using TP3TotalTimePT3Column = TPlanTypeColumn<TP3TotalTimeColumn, TPlanType::ptPlanType3>;
using TPeriodic1TimePT3Column = TPlanTypeColumn<TPeriodic1TimeColumn, TPlanType::ptPlanType3>;
using TPeriodic2TimePT3Column = TPlanTypeColumn<TPeriodic2TimeColumn, TPlanType::ptPlanType3>;
using TSpringCleaningTimePT3Column = TPlanTypeColumn<TSpringCleaningTimeColumn, TPlanType::ptPlanType3>;
using TP1TimePT4Column = TPlanTypeColumn<TP1TimeColumn, TPlanType::ptPlanType4>;
using TP1TrimTimePT4Column = TPlanTypeColumn<TP1TrimTimeColumn, TPlanType::ptPlanType4>;
using TP1TotalTimePT4Column = TPlanTypeColumn<TP1TotalTimeColumn, TPlanType::ptPlanType4>;
using TP2TimePT4Column = TPlanTypeColumn<TP2TimeColumn, TPlanType::ptPlanType4>;
using TP2TrimTimePT4Column = TPlanTypeColumn<TP2TrimTimeColumn, TPlanType::ptPlanType4>;
using TP2TotalTimePT4Column = TPlanTypeColumn<TP2TotalTimeColumn, TPlanType::ptPlanType4>;
using TP3TimePT4Column = TPlanTypeColumn<TP3TimeColumn, TPlanType::ptPlanType4>;
using TP3TrimTimePT4Column = TPlanTypeColumn<TP3TrimTimeColumn, TPlanType::ptPlanType4>;
using TP3TotalTimePT4Column = TPlanTypeColumn<TP3TotalTimeColumn, TPlanType::ptPlanType4>;
using TPeriodic1TimePT4Column = TPlanTypeColumn<TPeriodic1TimeColumn, TPlanType::ptPlanType4>;
using TPeriodic2TimePT4Column = TPlanTypeColumn<TPeriodic2TimeColumn, TPlanType::ptPlanType4>;
using TSpringCleaningTimePT4Column = TPlanTypeColumn<TSpringCleaningTimeColumn, TPlanType::ptPlanType4>;
using TP1CostPT0Column = TPlanTypeColumn<TP1CostColumn, TPlanType::ptPlanType0>;
using TP1TrimCostPT0Column = TPlanTypeColumn<TP1TrimCostColumn, TPlanType::ptPlanType0>;
using TP1TotalCostPT0Column = TPlanTypeColumn<TP1TotalCostColumn, TPlanType::ptPlanType0>;
using TP2CostPT0Column = TPlanTypeColumn<TP2CostColumn, TPlanType::ptPlanType0>;
using TP2TrimCostPT0Column = TPlanTypeColumn<TP2TrimCostColumn, TPlanType::ptPlanType0>;
using TP2TotalCostPT0Column = TPlanTypeColumn<TP2TotalCostColumn, TPlanType::ptPlanType0>;
using TP3CostPT0Column = TPlanTypeColumn<TP3CostColumn, TPlanType::ptPlanType0>;
using TP3TrimCostPT0Column = TPlanTypeColumn<TP3TrimCostColumn, TPlanType::ptPlanType0>;
using TP3TotalCostPT0Column = TPlanTypeColumn<TP3TotalCostColumn, TPlanType::ptPlanType0>;
using TPeriodic1CostPT0Column = TPlanTypeColumn<TPeriodic1CostColumn, TPlanType::ptPlanType0>;
using TPeriodic2CostPT0Column = TPlanTypeColumn<TPeriodic2CostColumn, TPlanType::ptPlanType0>;
using TSpringCleaningCostPT0Column = TPlanTypeColumn<TSpringCleaningCostColumn, TPlanType::ptPlanType0>;
using TP1CostPT1Column = TPlanTypeColumn<TP1CostColumn, TPlanType::ptPlanType1>;
using TP1TrimCostPT1Column = TPlanTypeColumn<TP1TrimCostColumn, TPlanType::ptPlanType1>;
using TP1TotalCostPT1Column = TPlanTypeColumn<TP1TotalCostColumn, TPlanType::ptPlanType1>;
using TP2CostPT1Column = TPlanTypeColumn<TP2CostColumn, TPlanType::ptPlanType1>;
using TP2TrimCostPT1Column = TPlanTypeColumn<TP2TrimCostColumn, TPlanType::ptPlanType1>;
using TP2TotalCostPT1Column = TPlanTypeColumn<TP2TotalCostColumn, TPlanType::ptPlanType1>;
using TP3CostPT1Column = TPlanTypeColumn<TP3CostColumn, TPlanType::ptPlanType1>;
using TP3TrimCostPT1Column = TPlanTypeColumn<TP3TrimCostColumn, TPlanType::ptPlanType1>;
using TP3TotalCostPT1Column = TPlanTypeColumn<TP3TotalCostColumn, TPlanType::ptPlanType1>;
using TPeriodic1CostPT1Column = TPlanTypeColumn<TPeriodic1CostColumn, TPlanType::ptPlanType1>;
using TPeriodic2CostPT1Column = TPlanTypeColumn<TPeriodic2CostColumn, TPlanType::ptPlanType1>;
using TSpringCleaningCostPT1Column = TPlanTypeColumn<TSpringCleaningCostColumn, TPlanType::ptPlanType1>;
using TP1CostPT2Column = TPlanTypeColumn<TP1CostColumn, TPlanType::ptPlanType2>;
using TP1TrimCostPT2Column = TPlanTypeColumn<TP1TrimCostColumn, TPlanType::ptPlanType2>;
using TP1TotalCostPT2Column = TPlanTypeColumn<TP1TotalCostColumn, TPlanType::ptPlanType2>;
using TP2CostPT2Column = TPlanTypeColumn<TP2CostColumn, TPlanType::ptPlanType2>;
using TP2TrimCostPT2Column = TPlanTypeColumn<TP2TrimCostColumn, TPlanType::ptPlanType2>;
using TP2TotalCostPT2Column = TPlanTypeColumn<TP2TotalCostColumn, TPlanType::ptPlanType2>;
using TP3CostPT2Column = TPlanTypeColumn<TP3CostColumn, TPlanType::ptPlanType2>;
using TP3TrimCostPT2Column = TPlanTypeColumn<TP3TrimCostColumn, TPlanType::ptPlanType2>;
using TP3TotalCostPT2Column = TPlanTypeColumn<TP3TotalCostColumn, TPlanType::ptPlanType2>;
using TPeriodic1CostPT2Column = TPlanTypeColumn<TPeriodic1CostColumn, TPlanType::ptPlanType2>;
using TPeriodic2CostPT2Column = TPlanTypeColumn<TPeriodic2CostColumn, TPlanType::ptPlanType2>;
using TSpringCleaningCostPT2Column = TPlanTypeColumn<TSpringCleaningCostColumn, TPlanType::ptPlanType2>;
using TP1CostPT3Column = TPlanTypeColumn<TP1CostColumn, TPlanType::ptPlanType3>;
using TP1TrimCostPT3Column = TPlanTypeColumn<TP1TrimCostColumn, TPlanType::ptPlanType3>;
using TP1TotalCostPT3Column = TPlanTypeColumn<TP1TotalCostColumn, TPlanType::ptPlanType3>;
using TP2CostPT3Column = TPlanTypeColumn<TP2CostColumn, TPlanType::ptPlanType3>;
using TP2TrimCostPT3Column = TPlanTypeColumn<TP2TrimCostColumn, TPlanType::ptPlanType3>;
using TP2TotalCostPT3Column = TPlanTypeColumn<TP2TotalCostColumn, TPlanType::ptPlanType3>;
using TP3CostPT3Column = TPlanTypeColumn<TP3CostColumn, TPlanType::ptPlanType3>;
using TP3TrimCostPT3Column = TPlanTypeColumn<TP3TrimCostColumn, TPlanType::ptPlanType3>;
using TP3TotalCostPT3Column = TPlanTypeColumn<TP3TotalCostColumn, TPlanType::ptPlanType3>;
using TPeriodic1CostPT3Column = TPlanTypeColumn<TPeriodic1CostColumn, TPlanType::ptPlanType3>;
using TPeriodic2CostPT3Column = TPlanTypeColumn<TPeriodic2CostColumn, TPlanType::ptPlanType3>;
using TSpringCleaningCostPT3Column = TPlanTypeColumn<TSpringCleaningCostColumn, TPlanType::ptPlanType3>;
using TP1CostPT4Column = TPlanTypeColumn<TP1CostColumn, TPlanType::ptPlanType4>;
using TP1TrimCostPT4Column = TPlanTypeColumn<TP1TrimCostColumn, TPlanType::ptPlanType4>;
using TP1TotalCostPT4Column = TPlanTypeColumn<TP1TotalCostColumn, TPlanType::ptPlanType4>;
using TP2CostPT4Column = TPlanTypeColumn<TP2CostColumn, TPlanType::ptPlanType4>;
using TP2TrimCostPT4Column = TPlanTypeColumn<TP2TrimCostColumn, TPlanType::ptPlanType4>;
using TP2TotalCostPT4Column = TPlanTypeColumn<TP2TotalCostColumn, TPlanType::ptPlanType4>;
using TP3CostPT4Column = TPlanTypeColumn<TP3CostColumn, TPlanType::ptPlanType4>;
using TP3TrimCostPT4Column = TPlanTypeColumn<TP3TrimCostColumn, TPlanType::ptPlanType4>;
using TP3TotalCostPT4Column = TPlanTypeColumn<TP3TotalCostColumn, TPlanType::ptPlanType4>;
using TPeriodic1CostPT4Column = TPlanTypeColumn<TPeriodic1CostColumn, TPlanType::ptPlanType4>;
using TPeriodic2CostPT4Column = TPlanTypeColumn<TPeriodic2CostColumn, TPlanType::ptPlanType4>;
using TSpringCleaningCostPT4Column = TPlanTypeColumn<TSpringCleaningCostColumn, TPlanType::ptPlanType4>;

} // namespace kv::props
