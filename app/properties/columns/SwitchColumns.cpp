#include "app/properties/columns/SwitchColumns.h"

#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

namespace kv::props {

TBooleanColumn::TBooleanColumn(TPropManager &Manager) : TRecalcColumn(Manager)
{
    TStringList &choices = GetChoices();
    choices.Clear();
    choices.Add(ResourceString("True"));
    choices.Add(ResourceString("False"));
}

QString TBooleanColumn::EntryText(bool Value)
{
    return GetChoices().Strings(Value ? 0 : 1);
}

bool TBooleanColumn::IsFirstEntry(const QVariant &Value)
{
    return Value.toString() == GetChoices().Strings(0);
}

QString TLevelSwitchColumn::GetText(TBaseObject *Row)
{
    return EntryText((LevelRow(Row).*m_get)());
}

bool TLevelSwitchColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    (LevelRow(Row).*m_set)(IsFirstEntry(Value));
    return true;
}

TInclDailyFreqInPeriod1Column::TInclDailyFreqInPeriod1Column(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetIDFIP1, &TLevel::SetIDFIP1)
{
}
TInclDailyFreqInPeriod2Column::TInclDailyFreqInPeriod2Column(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetIDFIP2, &TLevel::SetIDFIP2)
{
}
TInclDailyFreqInPeriod3Column::TInclDailyFreqInPeriod3Column(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetIDFIP3, &TLevel::SetIDFIP3)
{
}
TCalcObjectBasedTimeColumn::TCalcObjectBasedTimeColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCOBT, &TLevel::SetCOBT)
{
}
TCalcAreaBasedTimeColumn::TCalcAreaBasedTimeColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCABT, &TLevel::SetCABT)
{
}
TCalcSimpleBasedTimeColumn::TCalcSimpleBasedTimeColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCSBT, &TLevel::SetCSBT)
{
}
TCalcTrimBasedTimeColumn::TCalcTrimBasedTimeColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCTBT, &TLevel::SetCTBT)
{
}

TCalcCustomerBasedCostsColumn::TCalcCustomerBasedCostsColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCalcCustomerBasedCosts, &TLevel::SetCalcCustomerBasedCosts)
{
}
TCalcWorkPlanBasedCostsColumn::TCalcWorkPlanBasedCostsColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCalcWorkPlanBasedCosts, &TLevel::SetCalcWorkPlanBasedCosts)
{
}
TCalcDepartmentBasedCostsColumn::TCalcDepartmentBasedCostsColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCalcDepartmentBasedCosts, &TLevel::SetCalcDepartmentBasedCosts)
{
}
TCalcObjectAndMethodBasedCostsColumn::TCalcObjectAndMethodBasedCostsColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetCalcObjectAndMethodBasedCosts, &TLevel::SetCalcObjectAndMethodBasedCosts)
{
}
TIncludePeriodic1CalcColumn::TIncludePeriodic1CalcColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetIncludePeriodic1Calc, &TLevel::SetIncludePeriodic1Calc)
{
}
TIncludePeriodic2CalcColumn::TIncludePeriodic2CalcColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetIncludePeriodic2Calc, &TLevel::SetIncludePeriodic2Calc)
{
}
TIncludeSpringCleaningCalcColumn::TIncludeSpringCleaningCalcColumn(TPropManager &Manager)
    : TLevelSwitchColumn(Manager, &TLevel::GetIncludeSpringCleaningCalc, &TLevel::SetIncludeSpringCleaningCalc)
{
}

TActiveInactiveStateColumn::TActiveInactiveStateColumn(TPropManager &Manager) : TBooleanColumn(Manager)
{
    TStringList &choices = GetChoices();
    choices.Clear();
    choices.Add(ResourceString("Active"));
    choices.Add(ResourceString("Inactive"));
}

QString TActiveInactiveStateColumn::GetText(TBaseObject *Row)
{
    return EntryText(!LevelRow(Row).InActiveSelfOrParent());
}

bool TActiveInactiveStateColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    LevelRow(Row).SetInActive(Value.toString() == GetChoices().Strings(1));
    return true;
}

} // namespace kv::props
