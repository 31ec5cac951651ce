#include "app/properties/columns/ParameterColumns.h"

#include "domain/levels/Levels.h"
#include "domain/levels/Relations.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/WPParameterInfos.h"

namespace kv::props {

double TParameterColumn::ParseValue(TBaseObject *Row, const QVariant &Value)
{
    if (!Row)
        return -1;
    if (Value.typeId() != QMetaType::QString)
        return Value.toDouble();
    double number = -1;
    if (Value.toString().isEmpty() || !TryParseNumber(Value.toString(), number))
        return -1;
    return number;
}

QString TParameterColumn::GetText(TBaseObject *Row)
{
    return FormatNumber(Get(LevelRow(Row)));
}

bool TParameterColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    const double value = ParseValue(Row, Value);
    if (!(value > -1))
        return false;
    TLevel &level = LevelRow(Row);
    if (Get(level) == value)
        return false;
    Set(level, value);
    return true;
}

QString TParameterColumn::GetHint(TBaseObject *Row)
{
    const QString name = Name(LevelRow(Row));
    return name.isEmpty() ? TRecalcColumn::GetHint(Row) : name;
}

double TNumberedParameterColumn::Get(TLevel &Level) const
{
    return m_record == TRecord::rGeneral ? Level.GetParameterInfo()->GetParameterValue(m_n)
                                         : Level.GetWPParameterInfo()->GetParameterValue(m_n);
}

void TNumberedParameterColumn::Set(TLevel &Level, double Value) const
{
    if (m_record == TRecord::rGeneral)
        Level.GetParameterInfo()->SetParameterValue(m_n, Value);
    else
        Level.GetWPParameterInfo()->SetParameterValue(m_n, Value);
}

namespace {

// The basis model's name of parameter N of that record; empty without a model.
QString parameterName(TLevel &Level, TNumberedParameterColumn::TRecord Record, int N)
{
    const auto *model = dynamic_cast<TRelation *>(Level.GetBasisModel());
    if (!model)
        return {};
    const TParameterTextInfo *texts = Record == TNumberedParameterColumn::TRecord::rGeneral
                                          ? model->GetParameterTextInfo()
                                          : model->GetWPParameterTextInfo();
    return texts ? texts->GetParameterText(N) : QString();
}

} // namespace

QString TNumberedParameterColumn::Name(TLevel &Level) const
{
    return parameterName(Level, m_record, m_n);
}

TParameterTextColumn::TParameterTextColumn(TPropManager &Manager, TRecord Record, int N)
    : TColumn(Manager), m_record(Record), m_n(N)
{
    SetReadOnly(true);
}

QString TParameterTextColumn::GetText(TBaseObject *Row)
{
    return parameterName(LevelRow(Row), m_record, m_n);
}

double TWindowsAmountColumn::Get(TLevel &Level) const
{
    return Level.GetWPParameterInfo()->GetAmount();
}

void TWindowsAmountColumn::Set(TLevel &Level, double Value) const
{
    Level.GetWPParameterInfo()->SetAmount(Value);
}

} // namespace kv::props
