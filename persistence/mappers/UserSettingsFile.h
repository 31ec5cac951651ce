#pragma once
// A user's personal settings as an INI file beside the user database (file-database flavour only):
// "User<N>.INI", with "UserStandard.INI" read, never written, for users who have no file yet.

#include <QString>

#include <cstdint>

namespace kv {

class TUserSettings;

class TUserSettingsFile {
public:
    TUserSettingsFile() = delete;

    // UserPath (a separator added when missing) + "User" + UserNumber + ".INI".
    static QString GetFileName(const QString &UserPath, std::int32_t UserNumber);
    // UserPath + "UserStandard.INI".
    static QString GetStandardFileName(const QString &UserPath);
    // Fills Settings from the user's file, else from the standard file, else with every key's
    // default. GridSnap is always cleared. Raises when a file exists but cannot be read.
    static void ReadSettings(const QString &UserPath, std::int32_t UserNumber, TUserSettings &Settings);
    // Writes every key into the user's file in the writer's order (other keys of the file stay);
    // raises EIniFileException when the file cannot be written.
    static void WriteSettings(const QString &UserPath, std::int32_t UserNumber, const TUserSettings &Settings);
};

} // namespace kv
