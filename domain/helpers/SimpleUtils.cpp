/*
 * Hands the moment to FormatDateTime with patterns fetched from TPlatformUpgrUtils on each call,
 * so both texts share one date pattern.
 */
#include "domain/helpers/SimpleUtils.h"

#include "domain/helpers/PlatformUpgrUtils.h"

namespace kv {

QString TSimpleUtils::FormatShortDate(TDateTime Moment)
{
    return FormatDateTime(TPlatformUpgrUtils::ShortDateFmt(), Moment);
}

QString TSimpleUtils::FormatShortDateAndTime(TDateTime Moment)
{
    return FormatDateTime(TPlatformUpgrUtils::ShortDateFmt() + QStringLiteral(" - ") + TPlatformUpgrUtils::ShortTimeFmt(),
                          Moment);
}

} // namespace kv
