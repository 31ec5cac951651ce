#include "persistence/settings/ProxySettings.h"

#include <array>

namespace kv {

namespace {

struct FactoryState {
    std::function<TConnectionType()> connectionType;
    TSettingsFolders folders;
    std::array<TSettingsCreator, 4> creators;
    std::array<std::unique_ptr<TSettings>, 4> objects;
};

FactoryState &state()
{
    static FactoryState s;
    return s;
}

} // namespace

void TSettingsFactory::SetConnectionTypeProvider(std::function<TConnectionType()> provider)
{
    state().connectionType = std::move(provider);
}

void TSettingsFactory::SetFolders(TSettingsFolders folders) { state().folders = std::move(folders); }

namespace {
QString call(const std::function<QString()> &f) { return f ? f() : QString(); }
} // namespace

QString TSettingsFactory::UserPath() { return call(state().folders.UserPath); }
QString TSettingsFactory::DataPath() { return call(state().folders.DataPath); }
QString TSettingsFactory::SystemSettingsFilePath() { return call(state().folders.SystemSettingsFilePath); }

void TSettingsFactory::RegisterGroup(TSettingsGroup group, TSettingsCreator creator)
{
    state().creators[size_t(group)] = std::move(creator);
}

TSettings *TSettingsFactory::Get(TSettingsGroup group)
{
    FactoryState &s = state();
    std::unique_ptr<TSettings> &slot = s.objects[size_t(group)];
    if (slot)
        return slot.get();
    const TConnectionType type = s.connectionType ? s.connectionType() : TConnectionType::ctNotSet;
    if (type != TConnectionType::ctParadox && type != TConnectionType::ctSQLServer)
        return nullptr;
    if (const TSettingsCreator &create = s.creators[size_t(group)])
        slot = create(type);
    return slot.get();
}

void TSettingsFactory::Clear()
{
    for (std::unique_ptr<TSettings> &slot : state().objects)
        slot.reset();
}

void TSettingsFactory::Clear(TSettingsGroup group) { state().objects[size_t(group)].reset(); }

} // namespace kv
