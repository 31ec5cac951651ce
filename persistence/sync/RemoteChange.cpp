/*
 * Forwards log-in, log-out and exchange to a web service, opening a new connection for each call
 * at the address built from Path.
 */
#include "persistence/sync/RemoteChange.h"

#include "persistence/sync/ZVRChange.h"

namespace kv {

QString TRemoteChanger::ServiceAddress(const QString &Server)
{
    const bool hasScheme = Server.contains(QLatin1String("http://"), Qt::CaseInsensitive)
                           || Server.contains(QLatin1String("https://"), Qt::CaseInsensitive);
    return (hasScheme ? Server : QStringLiteral("http://") + Server) + QStringLiteral("/ZVRNotifyer.dll/soap/IZVRChange");
}

std::unique_ptr<IZVRChange> TRemoteChanger::GetConnection(const QString &Server)
{
    return GetIZVRChange(ServiceAddress(Server));
}

void TRemoteChanger::Exchange()
{
    // The list serves as request and reply: the call overwrites the sent changes with the received
    // ones, which then fill the queue.
    TChangeList list = Changes.Extract();
    GetConnection(Path)->Exchange(UserID, DataID, list);
    Changes.Assign(list);
}

void TRemoteChanger::LogIn() { GetConnection(Path)->LogIn(UserID, DataID); }

void TRemoteChanger::LogOut() { GetConnection(Path)->LogOut(UserID, DataID); }

} // namespace kv
