#pragma once
// The columns of a level's yes/no calculation switches and of its active state, each shown as one
// of two choice texts. Any text but the first entry's means the second; every write asks for a
// recalculation.

#include "app/properties/columns/PropManagers.h"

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

class TInclDailyFreqInPeriod1Column : public TLevelSwitchColumn {
public:
    explicit TInclDailyFreqInPeriod1Column(TPropManager &Manager);
};
class TInclDailyFreqInPeriod2Column : public TLevelSwitchColumn {
public:
    explicit TInclDailyFreqInPeriod2Column(TPropManager &Manager);
};
class TInclDailyFreqInPeriod3Column : public TLevelSwitchColumn {
public:
    explicit TInclDailyFreqInPeriod3Column(TPropManager &Manager);
};
class TCalcObjectBasedTimeColumn : public TLevelSwitchColumn {
public:
    explicit TCalcObjectBasedTimeColumn(TPropManager &Manager);
};
class TCalcAreaBasedTimeColumn : public TLevelSwitchColumn {
public:
    explicit TCalcAreaBasedTimeColumn(TPropManager &Manager);
};
class TCalcSimpleBasedTimeColumn : public TLevelSwitchColumn {
public:
    explicit TCalcSimpleBasedTimeColumn(TPropManager &Manager);
};
class TCalcTrimBasedTimeColumn : public TLevelSwitchColumn {
public:
    explicit TCalcTrimBasedTimeColumn(TPropManager &Manager);
};

// The cost bases and the periodic and spring cleaning the level's calculation includes.
class TCalcCustomerBasedCostsColumn : public TLevelSwitchColumn {
public:
    explicit TCalcCustomerBasedCostsColumn(TPropManager &Manager);
};
class TCalcWorkPlanBasedCostsColumn : public TLevelSwitchColumn {
public:
    explicit TCalcWorkPlanBasedCostsColumn(TPropManager &Manager);
};
class TCalcDepartmentBasedCostsColumn : public TLevelSwitchColumn {
public:
    explicit TCalcDepartmentBasedCostsColumn(TPropManager &Manager);
};
class TCalcObjectAndMethodBasedCostsColumn : public TLevelSwitchColumn {
public:
    explicit TCalcObjectAndMethodBasedCostsColumn(TPropManager &Manager);
};
class TIncludePeriodic1CalcColumn : public TLevelSwitchColumn {
public:
    explicit TIncludePeriodic1CalcColumn(TPropManager &Manager);
};
class TIncludePeriodic2CalcColumn : public TLevelSwitchColumn {
public:
    explicit TIncludePeriodic2CalcColumn(TPropManager &Manager);
};
class TIncludeSpringCleaningCalcColumn : public TLevelSwitchColumn {
public:
    explicit TIncludeSpringCleaningCalcColumn(TPropManager &Manager);
};

// "Active" / "Inactive": inactive when the level or an owner is; a write sets the level's own flag.
class TActiveInactiveStateColumn : public TBooleanColumn {
public:
    explicit TActiveInactiveStateColumn(TPropManager &Manager);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;
};

} // namespace kv::props
