/*
 * Turns an area into its number and looks it up in the current access levels; if the access object
 * is missing or of another class, or no area comes back, both questions answer no.
 */
#include "app/shell/bases/UserRights.h"

#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

namespace kv {

namespace {
const TAccess *areaAccess(TRightArea Area)
{
    const auto *levels = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return levels ? levels->GetArea(int(Area)) : nullptr;
}
} // namespace

bool TUserRights::MayWrite(TRightArea Area)
{
    const TAccess *access = areaAccess(Area);
    return access && access->GetReadWriteEnabled();
}

bool TUserRights::MayRead(TRightArea Area)
{
    const TAccess *access = areaAccess(Area);
    return access && access->GetReadEnabled();
}

} // namespace kv
