#include "app/planning/UserAdministration.h"

#include "app/shell/StdFunctions.h"
#include "app/shell/UserLogOn.h"
#include "domain/core/Proxies.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/ComponentStream.h"

namespace kv {

TUserAdministration::TUserAdministration(TUserList &Users, TAccessLevels &Access) : m_users(Users), m_access(Access) {}

int TUserAdministration::ActiveLevel() const
{
    TUser *active = m_users.GetUser();
    return active ? active->GetAccessLevel() : 0;
}

std::int32_t TUserAdministration::ActiveUserID() const
{
    TUser *active = m_users.GetUser();
    return active ? active->GetID() : 0;
}

std::vector<TUser *> TUserAdministration::ListedUsers(bool Reload)
{
    std::vector<TUser *> result;
    // A write still pending (write-behind) would be lost by reading the row again.
    if (Reload)
        if (TProxyListBase *mappers = ProcessProxyList())
            mappers->Update(nullptr);
    for (int i = 0; i < m_users.GetCount(); ++i) {
        TUser *user = m_users.GetItems(i);
        if (!user || user->GetID() == SettingsTemplateID)
            continue;
        if (Reload)
            user->ForceReload();
        result.push_back(user);
    }
    return result;
}

TUser *TUserAdministration::Find(std::int32_t ID) { return ID >= 1 ? m_users.Find(ID) : nullptr; }

QString TUserAdministration::LevelText(int Level) { return TAccessLevels::GetAccessLevelIDAsStr(Level); }

bool TUserAdministration::CanEdit(std::int32_t ID)
{
    TUser *user = Find(ID);
    const int active = ActiveLevel();
    return user && active != 0 && active >= user->GetAccessLevel();
}

bool TUserAdministration::CanDelete(std::int32_t ID)
{
    TUser *user = Find(ID);
    return CanEdit(ID) && !user->GetOnline();
}

bool TUserAdministration::CanResetPassword(std::int32_t ID) { return ActiveLevel() == 9 && CanDelete(ID); }

bool TUserAdministration::CanChangeLevel(std::int32_t ID) { return CanEdit(ID) && ID != ActiveUserID(); }

bool TUserAdministration::CanGiveLevel(int Level) const
{
    const int active = ActiveLevel();
    if (active < 1)
        return false;
    if (Level >= 1 && Level <= 9)
        return Level <= active;
    if (Level >= -3 && Level <= -1)
        return m_access.GetGuest(-Level)->Check();
    return false;
}

std::vector<TUserAdministration::TLevelItem> TUserAdministration::LevelItems() const
{
    std::vector<TLevelItem> items;
    for (int n = std::min(ActiveLevel(), 9); n >= 1; --n)
        items.push_back({QString::number(n) + QStringLiteral(":  ") + m_access.GetAccessLevelName(n), n});
    for (int g = 1; g <= 3; ++g)
        if (CanGiveLevel(-g))
            items.push_back({ResourceString("G%1:  Guest Type %1").arg(g), -g});
    return items;
}

bool TUserAdministration::IDAvailable(std::int32_t ID)
{
    return ID >= 1 && ID <= MaxUserID && !m_users.UserExist(ID);
}

TUser *TUserAdministration::settingsTemplate()
{
    if (TUser *user = m_users.Find(SettingsTemplateID))
        return user;
    return m_users.AddNewUser(SettingsTemplateID);
}

QString TUserAdministration::DefaultPassword() { return InstallationSetting(QStringLiteral("DefaultPassword")); }

TUserAdmResult TUserAdministration::AddUser(const TUserData &Data)
{
    if (ActiveLevel() == 0 || !Data.Level || !CanGiveLevel(*Data.Level))
        return TUserAdmResult::uaNotAllowed;
    if (!IDAvailable(Data.ID) || Data.Name.trimmed().isEmpty())
        return TUserAdmResult::uaInvalid;
    const QString databasePath = m_users.GetUser()->GetSettings()->GetDatabasePath();
    TUser *source = settingsTemplate();
    TUser *user = m_users.AddNewUser(Data.ID);
    user->BeginUpdate();
    user->SetPassword(EncodeUserPassword(DefaultPassword()));
    user->SetAccessLevel(*Data.Level);
    user->SetText(Data.Name.left(30));
    user->SetInits(Data.Inits.left(3).toUpper());
    user->SetDepartment(Data.Department.left(30));
    user->SetTelephone(Data.Telephone);
    user->SetEmail(Data.Email);
    const TDateTime now = UserNow();
    user->SetCreationDateTime(now);
    user->SetUpdateDateTime(now);
    user->SetOnline(false);
    ReadComponentStream(WriteComponentStream(*source->GetSettings()), *user->GetSettings());
    user->GetSettings()->SetDatabasePath(databasePath);
    user->GetSettings()->Update();
    user->EndUpdate();
    return TUserAdmResult::uaDone;
}

TUserAdmResult TUserAdministration::ModifyUser(const TUserData &Data)
{
    TUser *user = Find(Data.ID);
    if (!user || !CanEdit(Data.ID))
        return TUserAdmResult::uaNotAllowed;
    const bool levelChanges = Data.Level && *Data.Level != user->GetAccessLevel();
    if (levelChanges && (!CanChangeLevel(Data.ID) || !CanGiveLevel(*Data.Level)))
        return TUserAdmResult::uaNotAllowed;
    if (Data.Name.trimmed().isEmpty())
        return TUserAdmResult::uaInvalid;
    user->BeginUpdate();
    if (levelChanges)
        user->SetAccessLevel(*Data.Level);
    user->SetText(Data.Name.left(30));
    user->SetInits(Data.Inits.left(3).toUpper());
    user->SetDepartment(Data.Department.left(30));
    user->SetTelephone(Data.Telephone);
    user->SetEmail(Data.Email);
    user->SetUpdateDateTime(UserNow());
    user->EndUpdate();
    return TUserAdmResult::uaDone;
}

TUserAdmResult TUserAdministration::DeleteUser(std::int32_t ID)
{
    if (!CanDelete(ID))
        return TUserAdmResult::uaNotAllowed;
    Find(ID)->Delete();
    return TUserAdmResult::uaDone;
}

TUserAdmResult TUserAdministration::ResetPassword(std::int32_t ID)
{
    if (!CanResetPassword(ID))
        return TUserAdmResult::uaNotAllowed;
    Find(ID)->SetPassword(EncodeUserPassword(DefaultPassword()));
    return TUserAdmResult::uaDone;
}

} // namespace kv
