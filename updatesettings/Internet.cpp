#include "updatesettings/Internet.h"

#include "app/shell/StdFunctions.h"
#include "domain/helpers/ProgramSwitches.h"
#include "persistence/settings/SecretKeys.h"
#include "updatesettings/UpdateServerKeys.h"

namespace kv {

namespace {

// A password of the installation settings in the clear. One still stored in the clear (written by
// hand) is enciphered in place, so that the settings hold it in the stored-secret form only.
// Empty when the machine settings cannot be read: no operation of the settings fails.
QString storedPassword(const QString &Key)
{
    try {
        const QString stored = InstallationSetting(Key);
        const QString secretKey = TSecretKeys::StoredSecretKey();
        if (!stored.isEmpty() && !TSecretKeys::IsMarked(stored) && !secretKey.isEmpty())
            SetInstallationSetting(Key, TSecretKeys::EncodeMarked(stored, secretKey));
        return TSecretKeys::DecodeMarked(stored, secretKey);
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

QString TInternet::GetFTPServer() { return InstallationSetting(updateserver::HostKey); }

QString TInternet::GetFTPUserName() { return InstallationSetting(updateserver::UserNameKey); }

QString TInternet::GetFTPPassword() { return storedPassword(updateserver::PasswordKey); }

QString TInternet::GetFTPProxyUserName() { return InstallationSetting(updateserver::ProxyUserNameKey); }

QString TInternet::GetFTPProxyPassword() { return storedPassword(updateserver::ProxyPasswordKey); }

QString TInternet::GetVersionsFolder() { return QStringLiteral("/Vadoz/V400x/"); }

QString TInternet::GetOnlineUpdateFolder() { return QStringLiteral("/Vadoz/OnlineUpdate/"); }

QString TInternet::GetDownloadInfoFileName() { return QStringLiteral("DownloadInfo.INI"); }

QString TInternet::GetVersionInfoFileName()
{
    return TestingPhaseUpdatePgm() ? QStringLiteral("VersionInfoTest.INI") : QStringLiteral("VersionInfo.INI");
}

QString TInternet::GetSystemInfoFileName() { return QStringLiteral("SystemInfo.INI"); }

QString TInternet::GetLogOnLogFileName() { return {}; }

QString TInternet::GetLogFolder() { return {}; }

} // namespace kv
