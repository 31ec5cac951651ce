#pragma once
// The settings of the online update, as the update-settings library hands them out.

#include <QString>

namespace kv {

class IInternet {
public:
    virtual ~IInternet() = default;
    // FTP server of the online update.
    virtual QString GetFTPServer() = 0;
    virtual QString GetFTPUserName() = 0;
    // Passed through to the update client only; never logged or shown.
    virtual QString GetFTPPassword() = 0;
    // Log-in at the transparent FTP proxy before the account above; both empty: no proxy.
    virtual QString GetFTPProxyUserName() = 0;
    // Passed through to the update client only; never logged or shown.
    virtual QString GetFTPProxyPassword() = 0;
    // Folder of the program versions on the server.
    virtual QString GetVersionsFolder() = 0;
    // Folder of the online update.
    virtual QString GetOnlineUpdateFolder() = 0;
    virtual QString GetDownloadInfoFileName() = 0;
    virtual QString GetVersionInfoFileName() = 0;
    virtual QString GetSystemInfoFileName() = 0;
    virtual QString GetLogOnLogFileName() = 0;
    // Folder of the log files.
    virtual QString GetLogFolder() = 0;
};

} // namespace kv
