#pragma once
// Moments formatted with the process's short patterns (see TPlatformUpgrUtils).

#include "platform/rtl/DateUtils.h"

#include <QString>

namespace kv {

class TSimpleUtils {
public:
    static QString FormatShortDate(TDateTime Moment);
    // Short date pattern + " - " + short time pattern.
    static QString FormatShortDateAndTime(TDateTime Moment);
};

} // namespace kv
