#pragma once
// What the engine needs from the display side to show times, costs, units and amounts: the
// user's time, cost and unit formats, and whether the active user may read key figures. The
// window that owns a model gives it both; the engine does not own them.

#include "domain/vocabulary/ParameterTypes.h"

#include <QString>

namespace kv::calc {

class ICalcDisplayFormats {
public:
    virtual ~ICalcDisplayFormats() = default;
    virtual QString FormatTime(double Value, TDBType Shown) const = 0;
    virtual QString FormatCost(double Value, TDBType Shown) const = 0;
    virtual QString LocalizeUnitText(const QString &Unit) const = 0;
    virtual double AreaToShownUnit(double Value) const = 0;
    virtual double LengthToShownUnit(double Value) const = 0;
    // Cubic metres in the shown cubic unit.
    virtual double VolumeToShownUnit(double Value) const = 0;
};

class IKeyFigureAccess {
public:
    virtual ~IKeyFigureAccess() = default;
    // False without an active user.
    virtual bool KeyFiguresReadable() const = 0;
};

// The logged-on user's access: true when the access levels give read access to key figures; false
// without access levels or without a logged-on user.
const IKeyFigureAccess &SessionKeyFigureAccess();

} // namespace kv::calc
