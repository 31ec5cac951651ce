#pragma once
// Reads a number of a one-to-one record by its published name ("ParameterValue7", "Floor"), so that
// the level tree needs no more of the calculation model's records than their published form.

#include "domain/core/BaseObjects.h"
#include "platform/typinfo/TypInfo.h"

namespace kv::detail {

// The value of property Name of Record; Default without a record or such a property.
inline double RecordValue(const TBaseObject *Record, const QString &Name, double Default = 0)
{
    if (!Record || !IsPublishedProp(*Record, Name))
        return Default;
    return GetPropValue(*Record, Name).toDouble();
}

} // namespace kv::detail
