#include "persistence/settings/SettingsRow.h"

#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "persistence/data/DataSet.h"
#include "platform/typinfo/TypInfo.h"

namespace kv {

ISettingsRowMapper &TSettingsRow::MapperOf(const TClassInfo &MapperClass)
{
    auto *mapper = dynamic_cast<ISettingsRowMapper *>(TPDList::GetInstance()->GetProxy(MapperClass));
    if (!mapper)
        throw EDBError(QStringLiteral("There is no settings table for %1: no database is open.").arg(MapperClass.ClassName));
    return *mapper;
}

bool TSettingsRow::Init(TSettings &Settings, const TClassInfo &MapperClass)
{
    return MapperOf(MapperClass).InitSettings(Settings);
}

void TSettingsRow::InternalUpdate(const TSettings &Settings, const TClassInfo &MapperClass)
{
    MapperOf(MapperClass).UpdateSettings(Settings);
}

} // namespace kv
