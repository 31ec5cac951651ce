#pragma once
// The exchange through the change service: Path holds the server.

#include "persistence/sync/Change.h"

namespace kv {

class IZVRChange;

class TRemoteChanger : public TChanger {
public:
    // The service address of Server: Server itself when it names its scheme ("http://", "https://"),
    // else "http://" + Server, then "/ZVRNotifyer.dll/soap/IZVRChange".
    static QString ServiceAddress(const QString &Server);
    // A new connection to the service of Server (the caller owns it).
    static std::unique_ptr<IZVRChange> GetConnection(const QString &Server);

    // Sends the queue and replaces it by the changes received (equal class and key merged).
    void Exchange() override;
    void LogIn() override;
    void LogOut() override;
};

} // namespace kv
