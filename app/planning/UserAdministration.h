#pragma once
// The rules of the user administration, without widgets: who may edit, delete, reset or change
// the password of which user, which levels and guest types a user may give, and the writes of
// new, changed, deleted and reset users. The windows only mirror these answers; every call checks
// them again, and a refused call changes nothing.
//
// Three users are named apart: SettingsTemplateID (-1) supplies the settings of new users and is
// never listed nor created; FirstStartUserID (9999) is the user an empty user database gets at the
// first start (TUserList::CreateDefaultUser); and "no active user" (nobody logged on, level 0),
// for whom every change is refused.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kv {

class TAccessLevels;
class TUser;
class TUserList;

enum class TUserAdmResult { uaDone, uaNotAllowed, uaInvalid };

class TUserAdministration {
public:
    static constexpr std::int32_t SettingsTemplateID = -1;
    static constexpr std::int32_t FirstStartUserID = 9999;
    static constexpr std::int32_t MaxUserID = 9999;

    // What the user dialog hands over; Level empty keeps the user's level.
    struct TUserData {
        std::int32_t ID = 0;
        QString Name;
        QString Inits;
        QString Department;
        QString Telephone;
        QString Email;
        std::optional<int> Level;
    };
    struct TLevelItem {
        QString Text;
        int Value;
    };

    // Both are the process's (not owned).
    TUserAdministration(TUserList &Users, TAccessLevels &Access);

    TAccessLevels &GetAccess() const { return m_access; }
    // The active user's level; 0 when nobody is logged on.
    int ActiveLevel() const;
    std::int32_t ActiveUserID() const;
    // The users in list order without the settings template; with Reload each is read again first.
    std::vector<TUser *> ListedUsers(bool Reload);
    TUser *Find(std::int32_t ID);

    // "G1" … "G3" for the guest types, the number otherwise.
    static QString LevelText(int Level);
    bool CanEdit(std::int32_t ID);
    bool CanChangePassword(std::int32_t ID) { return CanEdit(ID); }
    // As CanEdit, and the user is not marked online.
    bool CanDelete(std::int32_t ID);
    // As CanDelete, at level 9 only.
    bool CanResetPassword(std::int32_t ID);
    // Nobody changes his own level.
    bool CanChangeLevel(std::int32_t ID);
    // Levels up to the active user's own, guest types when TAccessGuest::Check passes.
    bool CanGiveLevel(int Level) const;
    // The level box: the active level down to 1, then the guest types that may be given.
    std::vector<TLevelItem> LevelItems() const;
    // A new user may take this ID (1 … 9999, not in use).
    bool IDAvailable(std::int32_t ID);

    // A new user with the installation's default password (encoded) and the template's settings.
    TUserAdmResult AddUser(const TUserData &Data);
    // Name, initials, department, telephone, e-mail and, when given and changed, the level.
    TUserAdmResult ModifyUser(const TUserData &Data);
    TUserAdmResult DeleteUser(std::int32_t ID);
    // The encoded default password.
    TUserAdmResult ResetPassword(std::int32_t ID);

    // The installation's default password, for the two boxes that show it.
    static QString DefaultPassword();

private:
    TUser *settingsTemplate();

    TUserList &m_users;
    TAccessLevels &m_access;
};

} // namespace kv
