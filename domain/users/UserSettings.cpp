#include "domain/users/UserSettings.h"

#include "domain/users/Users.h"

namespace kv {

KV_IMPLEMENT_CLASS(TUserSettingsPart, TObject, nullptr)
KV_IMPLEMENT_CLASS(TBehaviour, TUserSettingsPart, KV_FACTORY(TBehaviour),
                   Published("HintWait", &TBehaviour::GetHintWait, &TBehaviour::SetHintWait),
                   Published("HintShow", &TBehaviour::GetHintShow, &TBehaviour::SetHintShow),
                   Published("DBUpdate", &TBehaviour::GetDBUpdate, &TBehaviour::SetDBUpdate),
                   Published("HintInListView", &TBehaviour::GetHintInListView, &TBehaviour::SetHintInListView))
KV_IMPLEMENT_CLASS(TUserSettings, TObject, KV_FACTORY(TUserSettings),
                   PublishedReadOnly("Behaviour", &TUserSettings::GetBehaviour))

void TUserSettingsPart::changed()
{
    if (m_settings)
        m_settings->Update();
}

TUserSettings::TUserSettings(TUser *AUser) : m_user(AUser) {}

TUserSettings::~TUserSettings() = default;

void TUserSettings::Update()
{
    if (!m_user || !m_user->GetInitializing())
        m_changed = true;
}

TBehaviour *TUserSettings::GetBehaviour() const
{
    if (!m_behaviour)
        m_behaviour = std::make_unique<TBehaviour>(const_cast<TUserSettings *>(this));
    return m_behaviour.get();
}

} // namespace kv
