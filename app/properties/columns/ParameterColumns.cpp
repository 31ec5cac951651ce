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

double TGeneralParameterColumn::Get(TLevel &Level) const
{
    return Level.GetParameterInfo()->GetParameterValue(m_n);
}

void TGeneralParameterColumn::Set(TLevel &Level, double Value) const
{
    Level.GetParameterInfo()->SetParameterValue(m_n, Value);
}

QString TGeneralParameterColumn::Name(TLevel &Level) const
{
    const auto *model = dynamic_cast<TRelation *>(Level.GetBasisModel());
    const TParameterTextInfo *texts = model ? model->GetParameterTextInfo() : nullptr;
    return texts ? texts->GetParameterText(m_n) : QString();
}

double TWindowsParameterColumn::Get(TLevel &Level) const
{
    return Level.GetWPParameterInfo()->GetParameterValue(m_n);
}

void TWindowsParameterColumn::Set(TLevel &Level, double Value) const
{
    Level.GetWPParameterInfo()->SetParameterValue(m_n, Value);
}

QString TWindowsParameterColumn::Name(TLevel &Level) const
{
    const auto *model = dynamic_cast<TRelation *>(Level.GetBasisModel());
    const TParameterTextInfo *texts = model ? model->GetWPParameterTextInfo() : nullptr;
    return texts ? texts->GetParameterText(m_n) : QString();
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
