#include "persistence/settings/SettingsRow.h"

#include "persistence/settings/CustomSettings.h"
#include "platform/typinfo/ComponentStream.h"

#include <map>

namespace kv {

namespace {
std::map<QString, QByteArray> &row()
{
    static std::map<QString, QByteArray> r;
    return r;
}
} // namespace

bool TSettingsRow::Init(TSettings &Settings, const QString &Column)
{
    const auto it = row().find(Column);
    if (it == row().end() || it->second.isEmpty())
        return false;
    if (it->second.size() > MaxComponentFileSize)
        throw EReadError(QStringLiteral("Stream too large"));
    ReadComponentStream(it->second, Settings);
    return true;
}

void TSettingsRow::InternalUpdate(const TSettings &Settings, const QString &Column)
{
    row()[Column] = WriteComponentStream(Settings);
}

void TSettingsRow::Clear() { row().clear(); }

} // namespace kv
