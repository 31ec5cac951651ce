#pragma once
// The columns of a level's yes/no calculation switches and of its active state, each shown as one
// of two choice texts. Any text but the first entry's means the second; every write asks for a
// recalculation.

#include "app/properties/columns/PropManagers.h"
#include "domain/levels/Levels.h"

namespace kv::props {

// Choices "True" (entry 0) and "False" (entry 1).
class TBooleanColumn : public TRecalcColumn {
public:
    explicit TBooleanColumn(TPropManager &Manager);

protected:
    // Entry 0 when Value, else entry 1.
    QString EntryText(bool Value);
    // True when Value is entry 0's text.
    bool IsFirstEntry(const QVariant &Value);
};

// A boolean level property through its getter and setter.
class TLevelSwitchColumn : public TBooleanColumn {
public:
    using TGetter = bool (TLevel::*)() const;
    using TSetter = void (TLevel::*)(bool);
    QString GetText(TBaseObject *Row) override;
    // Always true: choosing the shown entry again still recalculates.
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TLevelSwitchColumn(TPropManager &Manager, TGetter Get, TSetter Set)
        : TBooleanColumn(Manager), m_get(Get), m_set(Set)
    {
    }

private:
    TGetter m_get;
    TSetter m_set;
};

using TInclDailyFreqInPeriod1Column = TFixedColumn<TLevelSwitchColumn, &TLevel::GetIDFIP1, &TLevel::SetIDFIP1>;
using TInclDailyFreqInPeriod2Column = TFixedColumn<TLevelSwitchColumn, &TLevel::GetIDFIP2, &TLevel::SetIDFIP2>;
using TInclDailyFreqInPeriod3Column = TFixedColumn<TLevelSwitchColumn, &TLevel::GetIDFIP3, &TLevel::SetIDFIP3>;
using TCalcObjectBasedTimeColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCOBT, &TLevel::SetCOBT>;
using TCalcAreaBasedTimeColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCABT, &TLevel::SetCABT>;
using TCalcSimpleBasedTimeColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCSBT, &TLevel::SetCSBT>;
using TCalcTrimBasedTimeColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCTBT, &TLevel::SetCTBT>;

// The cost bases and the periodic and spring cleaning the level's calculation includes.
using TCalcCustomerBasedCostsColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCalcCustomerBasedCosts, &TLevel::SetCalcCustomerBasedCosts>;
using TCalcWorkPlanBasedCostsColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCalcWorkPlanBasedCosts, &TLevel::SetCalcWorkPlanBasedCosts>;
using TCalcDepartmentBasedCostsColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCalcDepartmentBasedCosts, &TLevel::SetCalcDepartmentBasedCosts>;
using TCalcObjectAndMethodBasedCostsColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetCalcObjectAndMethodBasedCosts, &TLevel::SetCalcObjectAndMethodBasedCosts>;
using TIncludePeriodic1CalcColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetIncludePeriodic1Calc, &TLevel::SetIncludePeriodic1Calc>;
using TIncludePeriodic2CalcColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetIncludePeriodic2Calc, &TLevel::SetIncludePeriodic2Calc>;
using TIncludeSpringCleaningCalcColumn = TFixedColumn<TLevelSwitchColumn, &TLevel::GetIncludeSpringCleaningCalc, &TLevel::SetIncludeSpringCleaningCalc>;

// "Active" / "Inactive": inactive when the level or an owner is; a write sets the level's own flag.
class TActiveInactiveStateColumn : public TBooleanColumn {
public:
    explicit TActiveInactiveStateColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
};

} // namespace kv::props
