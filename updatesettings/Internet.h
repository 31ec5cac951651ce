#pragma once
// The update server's settings as the online update reads them: the host, the accounts of the server
// and of its proxy from the installation settings, the folders and file names as constants. Holds
// no state; every answer is read when asked.

#include "persistence/libraries/CodeInterfaceses.h"

namespace kv {

class TInternet : public IInternet {
public:
    QString GetFTPServer() override;
    QString GetFTPUserName() override;
    // In the clear, deciphered from the stored-secret form; empty when unset.
    QString GetFTPPassword() override;
    QString GetFTPProxyUserName() override;
    QString GetFTPProxyPassword() override;
    QString GetVersionsFolder() override;
    QString GetOnlineUpdateFolder() override;
    QString GetDownloadInfoFileName() override;
    // "VersionInfoTest.INI" while the program INI's "TestingPhaseUpdatePgm" is on.
    QString GetVersionInfoFileName() override;
    QString GetSystemInfoFileName() override;
    // The update server keeps no log-on log; both empty.
    QString GetLogOnLogFileName() override;
    QString GetLogFolder() override;
};

} // namespace kv
