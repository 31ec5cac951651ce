/*
 * Keeps the values in one array indexed by the stored record's value enum: a bulk change leaves
 * the moment of recalculating to its caller, while a single set stores first and then
 * recalculates, so the model reads the new value.
 */
#include "app/calc/UAltCalcInfo.h"

#include "app/calc/UCalcModel.h"

namespace kv::calc {

TAltCalcInfo::TAltCalcInfo(TCalcModel *AModel) : m_model(AModel) {}

void TAltCalcInfo::AssignFrom(const kv::TAltCalcInfo &Source)
{
#define KV_ENGINE_ALT_CALC_COPY(Name) m_values[std::size_t(kv::TAltCalcInfo::av##Name)] = Source.Get##Name();
    KV_ALT_CALC_VALUES(KV_ENGINE_ALT_CALC_COPY)
#undef KV_ENGINE_ALT_CALC_COPY
}

void TAltCalcInfo::Clear()
{
    m_values.fill(0);
}

bool TAltCalcInfo::HasValues() const
{
    for (double v : m_values)
        if (v != 0)
            return true;
    return false;
}

void TAltCalcInfo::SetValue(TValue Value, double NewValue)
{
    m_values[std::size_t(Value)] = NewValue;
    if (m_model)
        m_model->Recalculate(false);
}

} // namespace kv::calc
