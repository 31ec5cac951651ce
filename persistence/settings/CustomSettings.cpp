#include "persistence/settings/CustomSettings.h"

#include "platform/typinfo/ComponentStream.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSettings, TObject, nullptr)

TSettings::~TSettings() = default;

void TSettings::SaveToFile(const QString &fileName) const { WriteComponentResFile(fileName, *this); }

void TSettings::LoadFromFile(const QString &fileName) { ReadComponentResFile(fileName, *this); }

} // namespace kv
